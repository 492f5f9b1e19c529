/*
 * Shows one person on a tabbed card and writes the changes back through clsFizickaLica_BUS. Tables
 * of fields drive both directions: the same rows move values from a FizickoLice to the controls
 * and back, while the two option pairs are handled by hand. Procitaj chooses between a blank and a
 * stored person by EditMod and Fl_Id, which must be set before it runs. Snimi checks the required
 * fields, then adds or changes. Accounts and phones are left to kontakti_, which works on the same
 * Fl_Id.
 */
#include "masterdata/osobe/F_FL_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/KontaktiOsobe.h"
#include "masterdata/osobe/PoljaOsobe.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The first day of the picker stands for "no date".
const QDate kBezDatumaFLDet(1899, 12, 30);

using forma::Celija;
const forma::KolonaGrida kKoloneRacuna[] = {{"Banka", "Banka"},
                                            {"Tr_Broj", "Broj", Celija::Izmena},
                                            {"Tr_Podracun", "Podra~un", Celija::Prekidac},
                                            {"Za_Platu", "Za isplatu", Celija::Prekidac}};
const forma::KolonaGrida kKoloneTelefona[] = {{"Tt_Naziv", "Tip"},
                                              {"Tel_Broj", "Broj", Celija::Izmena},
                                              {"Tel_Napomena", "Napomena", Celija::Izmena}};

using forma::Prikaz;
// The card's own controls beside the person's shared ones; sex and marital status are option
// pairs.
const forma::PoljeForme kPoljaFLDet[] = {
    {"chkZaposlen", "FL_Zaposlen"},
    {"lblPL", "Pl_Id_Firma", Prikaz::Kako, "Pl_Naziv"},
    {"txtEmail", "Fl_Email"},
};

}  // namespace

// The controls are made first, then placed in rows, then the tabs are put together, because each
// step uses pointers set by the one before. The field tables name their controls as text
// ("chkZaposlen", "lblPL"), so a control renamed here must be renamed there too.
F_FL_Det::F_FL_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_FL_Det"), QStringLiteral("Fizicko lice"), parent) {
    txtSifra = polje("txtSifra", 5);
    txtPrezime = polje("txtPrezime", 50);
    txtImeOca = polje("txtImeOca", 30);
    txtIme = polje("txtIme", 30);
    // Place, SUP and place of birth open the same chooser, F_Mesta_Izbor, and read the same two
    // columns; they differ in the button's name and in the handler it calls.
    lblMesto = new VezaPolje("lblMesto", "cmdMesto",
                             {QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV"}, this,
                             &F_FL_Det::cmdMesto_Click);
    lblOpstina = new VezaPolje("lblOpstina", "cmdOpstina",
                               {QStringLiteral("F_Opstine_Izbor"), "Ops_Id", "Ops_NAZIV"}, this,
                               &F_FL_Det::cmdOpstina_Click);
    txtAdresa = polje("txtAdresa", 50);
    txtMaticniBroj = polje("txtMaticniBroj", 13);
    txtBrojLK = polje("txtBrojLK", 15);
    lblSUP =
        new VezaPolje("lblSUP", "cmdSUP", {QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV"},
                      this, &F_FL_Det::cmdSUP_Click);
    dtpDatRodj = new DatumPolje(QStringLiteral("dtpDatRodj"), kBezDatumaFLDet);
    lblMestoRodjenja = new VezaPolje("lblMestoRodjenja", "cmdMestoRodjenja",
                                     {QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV"}, this,
                                     &F_FL_Det::cmdMestoRodjenja_Click);
    optMuski = new QRadioButton(QStringLiteral("Muški"));
    optMuski->setObjectName(QStringLiteral("optMuski"));
    optZenski = new QRadioButton(QStringLiteral("Ženski"));
    optZenski->setObjectName(QStringLiteral("optZenski"));
    optUBraku = new QRadioButton(QStringLiteral("Da"));
    optUBraku->setObjectName(QStringLiteral("optUBraku"));
    optVanBraka = new QRadioButton(QStringLiteral("Ne"));
    optVanBraka->setObjectName(QStringLiteral("optVanBraka"));
    // A button group lets only one of its buttons be checked. With a group for each pair, choosing
    // the sex never disturbs the marital status, wherever the buttons sit in the layout. The card
    // is the parent of the groups and deletes them.
    for (auto [a, b] : {std::pair{optMuski, optZenski}, std::pair{optUBraku, optVanBraka}}) {
        auto* grupa = new QButtonGroup(this);
        grupa->addButton(a);
        grupa->addButton(b);
    }
    chkZaposlen = new QCheckBox(QStringLiteral("(u bilo kojoj firmi)"));
    chkZaposlen->setObjectName(QStringLiteral("chkZaposlen"));
    lblPL = new VezaPolje("lblPL", "cmdPL", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"},
                          this, &F_FL_Det::cmdPL_Click);
    txtTel = polje("txtTel", 30);
    txtMob = polje("txtMob", 30);
    txtEmail = polje("txtEmail", 100);
    txtNapomena = polje("txtNapomena", 255);

    // Tab 0: the person's own data, one label per row.
    RedoviForme g(frmOsn);
    g.imenujNatpise("lblDet");
    // Puts two widgets side by side in one form row. The layout makes them children of the new
    // widget, and the stretch at the end keeps them together on the left.
    const auto par = [](QWidget* a, QWidget* b) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(b);
        l->addStretch();
        return w;
    };
    g.red(QStringLiteral("Šifra:"), txtSifra);
    g.red(QStringLiteral("Prezime:"), txtPrezime);
    g.red(QStringLiteral("Ime roditelja:"), txtImeOca);
    g.red(QStringLiteral("Ime:"), txtIme);
    g.red(QStringLiteral("Mesto:"), lblMesto);
    g.red(QStringLiteral("Opština:"), lblOpstina);
    g.red(QStringLiteral("Adresa:"), txtAdresa);
    g.red(QStringLiteral("Matični broj:"), txtMaticniBroj);
    g.red(QStringLiteral("Broj lične karte:"), txtBrojLK);
    g.red(QStringLiteral("SUP:"), lblSUP);
    g.red(QStringLiteral("Datum rođenja:"), dtpDatRodj);
    g.red(QStringLiteral("Mesto rođenja:"), lblMestoRodjenja);
    g.red(QStringLiteral("Pol:"), par(optMuski, optZenski));
    g.red(QStringLiteral("Bračno stanje:"), par(optUBraku, optVanBraka));
    g.red(QStringLiteral("Zaposlen:"), chkZaposlen);
    g.red(QStringLiteral("Firma:"), lblPL);
    g.red(QStringLiteral("Telefon:"), txtTel);
    g.red(QStringLiteral("Mobilni:"), txtMob);
    g.red(QStringLiteral("E-mail:"), txtEmail);
    g.red(QStringLiteral("Napomena:"), txtNapomena);

    // Tabs 1 and 2: the accounts (the number typed in the grid, the two flags cell buttons) and
    // the phones.
    kontakti_ = new KontaktiOsobe(this, {.koloneRacuna = kKoloneRacuna,
                                         .koloneTelefona = kKoloneTelefona,
                                         .dodajRacun = "Dodaj račun",
                                         .brisiRacun = "Briši račun",
                                         .okvirTelefona = "Frame2"});

    // The order of the tabs is part of the logic: Procitaj shows and hides the accounts and the
    // phones by the indexes 1 and 2, so a tab put in front of them must change those numbers.
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(kontakti_->okvirRacuna(), QStringLiteral("Tekući računi"));
    SSTab1->addTab(kontakti_->okvirTelefona(), QStringLiteral("Telefoni"));
    postaviTelo(SSTab1);
}

// ---- reading

void F_FL_Det::Procitaj() {
    // An earlier call in add mode may have hidden these tabs, so they are shown again before the
    // mode is looked at.
    SSTab1->setTabVisible(1, true);
    SSTab1->setTabVisible(2, true);
    if (EditMod == 2) {
        novaOsoba();
        // Accounts and phones hang off a saved person.
        SSTab1->setTabVisible(1, false);
        SSTab1->setTabVisible(2, false);
        return;
    }
    ucitajOsobu();
    // napuni takes no argument, so the person has to be set on kontakti_ before it is called.
    kontakti_->Fl_Id = Fl_Id;
    kontakti_->napuni();
}

// Showing a default FizickoLice through the field tables clears what an earlier person left on the
// card. The proposed code and the checked options come after that pass, so it cannot overwrite
// them.
void F_FL_Det::novaOsoba() {
    for (auto polja : {forma::kPoljaOsobe, std::span<const forma::PoljeForme>(kPoljaFLDet)})
        forma::prikazi(*this, polja, kFizickoLice, FizickoLice());
    txtSifra->setText(DajSledecuSifru(QStringLiteral("Fizicka_Lica"), QStringLiteral("Fl_Sifra"),
                                      {}, 5, QString(), QString(), QStringLiteral("0"), true));
    optMuski->setChecked(true);
    optUBraku->setChecked(true);
}

void F_FL_Det::ucitajOsobu() {
    clsFizickaLica_BUS fl;
    // The tests run from left to right and stop at the first that holds: with no id there is no
    // query, and the current row is looked for only after a read that succeeded. If the person
    // cannot be read the card is shown blank, but EditMod stays as it was, so Snimi still takes
    // the path of a change and reads the person again.
    if (Fl_Id == 0 || !fl.Vidi(Fl_Id) || !ImaTekuciSlog(fl.rsJedno)) {
        novaOsoba();
        return;
    }
    const FizickoLice z = FizickoLice::izReda(fl.rsJedno);
    // The record set goes along with the values because a reference shows a name beside its id:
    // for lblPL the id is Pl_Id_Firma and the text comes under Pl_Naziv.
    for (auto polja : {forma::kPoljaOsobe, std::span<const forma::PoljeForme>(kPoljaFLDet)})
        forma::prikazi(*this, polja, kFizickoLice, z, &fl.rsJedno);
    (z.blnPol ? optMuski : optZenski)->setChecked(true);
    (z.blnBracnoStanje ? optUBraku : optVanBraka)->setChecked(true);
}

// ---- references

void F_FL_Det::cmdMesto_Click() { lblMesto->izaberi(); }
// These three references may be left empty, so their buttons can also clear them. The place is
// required by Snimi, and its button only chooses.
void F_FL_Det::cmdSUP_Click() { lblSUP->izaberiIliObrisi(); }
void F_FL_Det::cmdMestoRodjenja_Click() { lblMestoRodjenja->izaberiIliObrisi(); }
void F_FL_Det::cmdOpstina_Click() { lblOpstina->izaberiIliObrisi(); }

void F_FL_Det::cmdPL_Click() {
    // The button works as a switch. With no firm set it opens the chooser, and choosing firm 15
    // sets that id; the next click only clears it, and a third is needed to choose another.
    if (lblPL->id() != 0) return lblPL->obrisi();
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    // Without a positive id the field stays as it was. The name is converted by UnicodeUWin before
    // it is shown.
    if (r.Pl_Id > 0) lblPL->postavi(r.Pl_Id, modFont::UnicodeUWin(r.Pl_Naziv));
}

// ---- saving

void F_FL_Det::Snimi() {
    // Blanks alone count as empty. The checks below stop at the first missing value and return
    // without accept or reject, so the card stays open with what was typed.
    const auto prazno = [](const QLineEdit* t) { return t->text().trimmed().isEmpty(); };
    if (prazno(txtSifra))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko lice"),
                                       QStringLiteral("[ifru niste uneli !"));
    if (lblMesto->id() == 0)
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko"),
                                       QStringLiteral("Mesto niste uneli !"));
    if (prazno(txtPrezime))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko lice"),
                                       QStringLiteral("Prezime niste uneli !"));
    if (prazno(txtIme))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko lice"),
                                       QStringLiteral("Ime niste uneli !"));

    FizickoLice z;
    for (auto polja : {forma::kPoljaOsobe, std::span<const forma::PoljeForme>(kPoljaFLDet)})
        forma::procitaj(*this, polja, kFizickoLice, z);
    // These two lines mirror the end of ucitajOsobu: true stands for optMuski and for optUBraku.
    // Turning one side round without the other would swap the value at the next save.
    z.blnPol = optMuski->isChecked();
    z.blnBracnoStanje = optUBraku->isChecked();
    clsFizickaLica_BUS fl;
    if (EditMod == 2) {
        // Three outcomes: -1 shows the message and leaves the card open with Fl_Id unchanged; 0
        // goes into Fl_Id and closes the card as rejected; a new id such as 42 goes into Fl_Id and
        // closes it as accepted.
        const int id = fl.Dodaj(z);
        if (id == -1)
            return modOpsti::PrikaziGresku(QStringLiteral("Fizicko lice"),
                                           QStringLiteral("Greska pri unosu"));
        Fl_Id = id;
        return id > 0 ? accept() : reject();
    }
    // The local community and the health insurance number are not on the card: they are
    // written back as stored, so a change from here never clears them.
    if (!fl.Vidi(Fl_Id) || !ImaTekuciSlog(fl.rsJedno))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizicko lice"),
                                       QStringLiteral("Greska pri unosu"));
    // The person is read again right before the change, since z was filled from the card alone and
    // holds only defaults in the two fields copied below. Another field that the card does not
    // show would need the same treatment.
    const FizickoLice sacuvano = FizickoLice::izReda(fl.rsJedno);
    z.lngMzId = sacuvano.lngMzId;
    z.strLBO = sacuvano.strLBO;
    z.dtDatumRodjenja = DatumBezVremena(z.dtDatumRodjenja);
    // When the change does not succeed the card stays open, so the entered data are not lost.
    const bool ok = fl.Izmeni(Fl_Id, z);
    if (ok) accept();
}

// ---- accounts and phones

void F_FL_Det::cmdDodaj_Click() { kontakti_->cmdDodaj_Click(); }
// The card's invokable methods are found by name on the card itself, so these stay here as thin
// forwards although kontakti_ does the work.
void F_FL_Det::cmdBrisi_Click() { kontakti_->cmdBrisi_Click(); }
void F_FL_Det::grdRacuni_ButtonClick(int red, const QString& polje) {
    kontakti_->grdRacuni_ButtonClick(red, polje);
}
void F_FL_Det::cmdDodajTelefon_Click() { kontakti_->cmdDodajTelefon_Click(); }
void F_FL_Det::cmdBrisiTelefon_Click() { kontakti_->cmdBrisiTelefon_Click(); }

}  // namespace zorel

namespace zorel::masterdata::osobe {

void registrujKarticu() {
    // Ties the card's name to a factory that makes a new card without a parent on each call, so no
    // state is carried from one to the next.
    modMetod::registruj(QStringLiteral("F_FL_Det"),
                        {[] { return new F_FL_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::osobe
