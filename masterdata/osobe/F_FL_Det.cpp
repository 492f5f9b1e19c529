#include "masterdata/osobe/F_FL_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The first day of the picker stands for "no date".
const QDate kBezDatumaFLDet(1899, 12, 30);

const forma::PoljeKopije kPoljaRacuna[] = {
    {"Tr_Id", AdoTip::adInteger, 4},       {"Bank_Id", AdoTip::adInteger, 4},
    {"Banka", AdoTip::adVarWChar, 70},     {"Tr_Broj", AdoTip::adVarWChar, 30},
    {"TR_Knjizica", AdoTip::adBoolean, 1}, {"Za_Platu", AdoTip::adBoolean, 1},
    {"Tr_Podracun", AdoTip::adBoolean, 1}, {"Rad_Id", AdoTip::adInteger, 4},
};
const forma::PoljeKopije kPoljaTelefona[] = {
    {"Tel_Id", AdoTip::adInteger, 4},         {"Tt_Id", AdoTip::adInteger, 4},
    {"Tt_Naziv", AdoTip::adVarWChar, 30},     {"Tel_Broj", AdoTip::adVarWChar, 30},
    {"Tel_Napomena", AdoTip::adVarWChar, 70},
};

using forma::Celija;
const forma::KolonaGrida kKoloneRacuna[] = {{"Banka", "Banka"},
                                            {"Tr_Broj", "Broj", Celija::Izmena},
                                            {"Tr_Podracun", "Podra~un", Celija::Prekidac},
                                            {"Za_Platu", "Za isplatu", Celija::Prekidac}};
const forma::KolonaGrida kKoloneTelefona[] = {{"Tt_Naziv", "Tip"},
                                              {"Tel_Broj", "Broj", Celija::Izmena},
                                              {"Tel_Napomena", "Napomena", Celija::Izmena}};

using forma::Prikaz;
// The card's controls and the person's fields; sex and marital status are option pairs.
const forma::PoljeForme kPoljaFLDet[] = {
    {"txtSifra", "FL_Sifra"},
    {"txtPrezime", "FL_PREZIME", Prikaz::Unicode},
    {"txtImeOca", "Fl_Ime_Oca", Prikaz::Unicode},
    {"txtIme", "FL_IME", Prikaz::Unicode},
    {"lblMesto", "Mes_Id", Prikaz::Kako, "MES_NAZIV"},
    {"lblOpstina", "Ops_Id", Prikaz::Kako, "Ops_NAZIV"},
    {"txtAdresa", "Fl_Adresa", Prikaz::Unicode},
    {"txtMaticniBroj", "Fl_JMBG"},
    {"txtBrojLK", "Fl_Broj_LK"},
    {"lblSUP", "Mes_Id_SUP", Prikaz::Kako, "Sup"},
    {"dtpDatRodj", "FL_Datum_Rodjenja"},
    {"lblMestoRodjenja", "Mes_Id_Rodjenja", Prikaz::Kako, "MestoRodjenja"},
    {"chkZaposlen", "FL_Zaposlen"},
    {"lblPL", "Pl_Id_Firma", Prikaz::Kako, "Pl_Naziv"},
    {"txtTel", "Fl_Telefon"},
    {"txtMob", "Fl_Mobilni"},
    {"txtEmail", "Fl_Email"},
    {"txtNapomena", "Fl_Napomena", Prikaz::Unicode},
};

// The grid's current row's bookmark in the model's set; false when there is no current row.
bool tekuci(const QTableView* g, const RecordSetModel* m, RecordSet& red) {
    const QModelIndex i = g->currentIndex();
    if (!i.isValid() || i.row() >= m->rowCount()) return false;
    red = m->recordSet();
    red.setBookmark(m->bookmark(i.row()));
    return true;
}

}  // namespace

F_FL_Det::F_FL_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_FL_Det"), QStringLiteral("Fizicko lice"), parent) {
    txtSifra = polje("txtSifra", 5);
    txtPrezime = polje("txtPrezime", 50);
    txtImeOca = polje("txtImeOca", 30);
    txtIme = polje("txtIme", 30);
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

    const auto komanda = [this](const char* ime, const QString& natpis, void (F_FL_Det::*klik)()) {
        auto* b = new QPushButton(natpis);
        b->setObjectName(QLatin1String(ime));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    const auto strana = [](QGroupBox* okvir, QTableView* grid, QPushButton* a, QPushButton* b) {
        auto* l = new QVBoxLayout(okvir);
        l->addWidget(grid);
        auto* d = new QHBoxLayout;
        d->addStretch();
        d->addWidget(a);
        d->addWidget(b);
        l->addLayout(d);
        return okvir;
    };

    // Tab 1: the accounts. The number is typed in the grid, the two flags are cell buttons.
    racuni_ = new RecordSetModel(this);
    grdRacuni =
        forma::napraviGrid("grdRacuni", racuni_, kKoloneRacuna, QAbstractItemView::SelectRows);
    connect(grdRacuni, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (racuni_->jePrekidac(i.column()))
            grdRacuni_ButtonClick(i.row(), racuni_->imePolja(i.column()));
    });
    connect(racuni_, &RecordSetModel::izmenjeno, this, [this](int red, int) { snimiRacun(red); });
    auto* frmTekuciRacuni = new QGroupBox;
    frmTekuciRacuni->setObjectName(QStringLiteral("frmTekuciRacuni"));
    strana(frmTekuciRacuni, grdRacuni,
           komanda("cmdDodaj", QStringLiteral("Dodaj račun"), &F_FL_Det::cmdDodaj_Click),
           komanda("cmdBrisi", QStringLiteral("Briši račun"), &F_FL_Det::cmdBrisi_Click));

    // Tab 2: the phones; number and note are typed in the grid.
    telefoni_ = new RecordSetModel(this);
    grdTelefoni = forma::napraviGrid("grdTelefoni", telefoni_, kKoloneTelefona,
                                     QAbstractItemView::SelectRows);
    connect(telefoni_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { snimiTelefon(red); });
    auto* Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    strana(Frame2, grdTelefoni,
           komanda("cmdDodajTelefon", QStringLiteral("Dodaj telefon"),
                   &F_FL_Det::cmdDodajTelefon_Click),
           komanda("cmdBrisiTelefon", QStringLiteral("Briši telefon"),
                   &F_FL_Det::cmdBrisiTelefon_Click));

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(frmTekuciRacuni, QStringLiteral("Tekući računi"));
    SSTab1->addTab(Frame2, QStringLiteral("Telefoni"));
    postaviTelo(SSTab1);
}

// ---- reading

void F_FL_Det::Procitaj() {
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
    napuniRacune();
    napuniTelefone();
}

void F_FL_Det::novaOsoba() {
    forma::prikazi(*this, kPoljaFLDet, kFizickoLice, FizickoLice());
    txtSifra->setText(DajSledecuSifru(QStringLiteral("Fizicka_Lica"), QStringLiteral("Fl_Sifra"),
                                      {}, 5, QString(), QString(), QStringLiteral("0"), true));
    optMuski->setChecked(true);
    optUBraku->setChecked(true);
}

void F_FL_Det::ucitajOsobu() {
    clsFizickaLica_BUS fl;
    if (Fl_Id == 0 || !fl.Vidi(Fl_Id) || !ImaTekuciSlog(fl.rsJedno)) {
        novaOsoba();
        return;
    }
    const FizickoLice z = FizickoLice::izReda(fl.rsJedno);
    forma::prikazi(*this, kPoljaFLDet, kFizickoLice, z, &fl.rsJedno);
    (z.blnPol ? optMuski : optZenski)->setChecked(true);
    (z.blnBracnoStanje ? optUBraku : optVanBraka)->setChecked(true);
}

// ---- references

void F_FL_Det::cmdMesto_Click() { lblMesto->izaberi(); }
void F_FL_Det::cmdSUP_Click() { lblSUP->izaberiIliObrisi(); }
void F_FL_Det::cmdMestoRodjenja_Click() { lblMestoRodjenja->izaberiIliObrisi(); }
void F_FL_Det::cmdOpstina_Click() { lblOpstina->izaberiIliObrisi(); }

void F_FL_Det::cmdPL_Click() {
    if (lblPL->id() != 0) return lblPL->obrisi();
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id > 0) lblPL->postavi(r.Pl_Id, modFont::UnicodeUWin(r.Pl_Naziv));
}

// ---- saving

void F_FL_Det::Snimi() {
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
    forma::procitaj(*this, kPoljaFLDet, kFizickoLice, z);
    z.blnPol = optMuski->isChecked();
    z.blnBracnoStanje = optUBraku->isChecked();
    clsFizickaLica_BUS fl;
    if (EditMod == 2) {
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
    const FizickoLice sacuvano = FizickoLice::izReda(fl.rsJedno);
    z.lngMzId = sacuvano.lngMzId;
    z.strLBO = sacuvano.strLBO;
    z.dtDatumRodjenja = DatumBezVremena(z.dtDatumRodjenja);
    const bool ok = fl.Izmeni(Fl_Id, z);
    if (ok) accept();
}

// ---- accounts

void F_FL_Det::napuniRacune(int trId) {
    tekuciRacun_.Izlistaj(0, Fl_Id);
    racuni_->postavi(forma::prepisi(tekuciRacun_.rsLista, kPoljaRacuna));
    int red = racuni_->rowCount() > 0 ? 0 : -1;
    if (trId > 0) {
        RecordSet rs = racuni_->recordSet();
        for (int i = 0; i < racuni_->rowCount(); ++i) {
            rs.setBookmark(racuni_->bookmark(i));
            if (rs.value(QStringLiteral("Tr_Id")).toInt() == trId) red = i;
        }
    }
    if (red >= 0) grdRacuni->setCurrentIndex(racuni_->index(red, 3));  // on the number
}

void F_FL_Det::cmdDodaj_Click() {
    F_PL_Izbor::Ulaz ulaz;
    ulaz.blnBanka = true;
    ulaz.dodaj = false;
    const F_PL_Izbor::Rezultat banka = F_PL_Izbor::Izaberi(ulaz);
    if (banka.Pl_Id <= 0) return;
    const int trId = tekuciRacun_.Dodaj(banka.Pl_Id, 0, Fl_Id, QString(), -1);
    napuniRacune(trId);
}

void F_FL_Det::snimiRacun(int red) {
    if (red < 0 || red >= racuni_->rowCount()) return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    const int trId = rs.value(QStringLiteral("Tr_Id")).toInt();
    // Every value of the account is written; those the card does not show come from the store.
    tekuciRacun_.Vidi(trId);
    if (!ImaTekuciSlog(tekuciRacun_.rsJedan)) return;
    clsTekuciRacun::Racun r = clsTekuciRacun::Racun::izReda(tekuciRacun_.rsJedan);
    r.Bank_Id = int(DajBrojPolja0(rs.value(QStringLiteral("Bank_Id"))));
    r.Tr_Broj = DajTekstPolja(rs.value(QStringLiteral("Tr_Broj"))).trimmed();
    r.Tr_Knjizica = DajLogickoPolja(rs.value(QStringLiteral("TR_Knjizica")));
    r.Tr_Za_Platu = DajLogickoPolja(rs.value(QStringLiteral("Za_Platu")));
    r.Tr_PodRacun = DajLogickoPolja(rs.value(QStringLiteral("Tr_Podracun")));
    tekuciRacun_.Izmeni(r);
}

void F_FL_Det::grdRacuni_ButtonClick(int red, const QString& polje) {
    if (red < 0 || red >= racuni_->rowCount()) return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    const int trId = rs.value(QStringLiteral("Tr_Id")).toInt();
    rs.setValue(polje, !DajLogickoPolja(rs.value(polje)));
    rs.Update();
    snimiRacun(red);
    napuniRacune(trId);
}

void F_FL_Det::cmdBrisi_Click() {
    RecordSet rs;
    if (!tekuci(grdRacuni, racuni_, rs)) return;
    if (DajLogickoPolja(rs.value(QStringLiteral("TR_Knjizica"))) ||
        DajLogickoPolja(rs.value(QStringLiteral("Za_Platu"))))
        return modOpsti::PrikaziGresku(
            QStringLiteral("Teku}i ra~un"),
            QStringLiteral("Ovaj ra~un se mo`e obrisati iz evidencije zaposlenih!"));
    tekuciRacun_.Brisi(rs.value(QStringLiteral("Tr_Id")).toInt());
    napuniRacune();
}

// ---- phones

void F_FL_Det::napuniTelefone(int telId) {
    telefon_.Izlistaj(0, Fl_Id);
    telefoni_->postavi(forma::prepisi(telefon_.rsLista, kPoljaTelefona));
    int red = telefoni_->rowCount() > 0 ? 0 : -1;
    if (telId > 0) {
        RecordSet rs = telefoni_->recordSet();
        for (int i = 0; i < telefoni_->rowCount(); ++i) {
            rs.setBookmark(telefoni_->bookmark(i));
            if (rs.value(QStringLiteral("Tel_Id")).toInt() == telId) red = i;
        }
    }
    if (red >= 0) grdTelefoni->setCurrentIndex(telefoni_->index(red, 3));
}

void F_FL_Det::cmdDodajTelefon_Click() {
    const F_Telefoni_Izbor_Tipa::Rezultat tip = F_Telefoni_Izbor_Tipa::Izaberi();
    if (tip.Tt_Id <= 0) return;
    const int telId = telefon_.Dodaj(tip.Tt_Id, 0, Fl_Id, QString(), QString(), 0);
    napuniTelefone(telId);
}

void F_FL_Det::snimiTelefon(int red) {
    if (red < 0 || red >= telefoni_->rowCount()) return;
    RecordSet rs = telefoni_->recordSet();
    rs.setBookmark(telefoni_->bookmark(red));
    const int telId = rs.value(QStringLiteral("Tel_Id")).toInt();
    // The print flag is not on the card: it keeps its stored value.
    telefon_.Vidi(telId);
    if (!ImaTekuciSlog(telefon_.rsJedan)) return;
    telefon_.Izmeni(telId, int(DajBrojPolja0(rs.value(QStringLiteral("Tt_Id")))),
                    DajTekstPolja(rs.value(QStringLiteral("Tel_Broj"))).trimmed(),
                    DajTekstPolja(rs.value(QStringLiteral("Tel_Napomena"))).trimmed(),
                    DajLogickoPolja(telefon_.rsJedan.value(QStringLiteral("Tel_Za_Stampu"))), 0);
}

void F_FL_Det::cmdBrisiTelefon_Click() {
    RecordSet rs;
    if (!tekuci(grdTelefoni, telefoni_, rs)) return;
    telefon_.Brisi(rs.value(QStringLiteral("Tel_Id")).toInt());
    napuniTelefone();
}

}  // namespace zorel

namespace zorel::masterdata::osobe {

void registrujKarticu() {
    modMetod::registruj(QStringLiteral("F_FL_Det"),
                        {[] { return new F_FL_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::osobe
