/*
 * Opens, checks and saves the header of one customer order. Prikazi sets the mode and the id
 * before the dialog is shown; Procitaj then loads the stored order, or falls through to predlog,
 * which fills the controls with a proposal. Snimi goes the other way: it checks what was typed,
 * reads the controls into a ZaglavljePorudzbe and adds or changes the order through cls_. EditMod
 * and Zipor_Id steer both directions, and predlozeniBrDok_ carries the proposed number from the
 * opening to the save.
 */
#include "sales/porudzbe/F_Porudzba_Kupca_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPorudzbaDet = QStringLiteral("Porud`ba");
const QDate kBezDatumaPorudzbe(1899, 12, 30);

// A najvise of 0 or less leaves Qt's own length limit in place.
QLineEdit* tekstPorudzbeDet(const char* ime, int najvise) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    if (najvise > 0) e->setMaxLength(najvise);
    return e;
}

QCheckBox* kvacicaPorudzbe(const char* ime) {
    auto* c = new QCheckBox;
    c->setObjectName(QLatin1String(ime));
    return c;
}

// A reference whose chooser names its result differently from the column the list shows.
VezaPolje* vezaPorudzbe(const char* natpis, const char* dugme, const char* izbor, const char* id,
                        const char* naziv) {
    return new VezaPolje(natpis, dugme, {QLatin1String(izbor), id, naziv});
}

}  // namespace

F_Porudzba_Kupca_Det::F_Porudzba_Kupca_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Porudzba_Kupca_Det"), QStringLiteral(" Porudzba kupca"), parent) {
    // Nine digits keep the ordinal within an int: 999,999,999 is below 2,147,483,647, so toInt in
    // Snimi can't overflow.
    txtRbr = tekstPorudzbeDet("txtRbr", 9);
    txtBrDok = tekstPorudzbeDet("txtBrDok", 20);
    dtpDatum = new DatumPolje(QStringLiteral("dtpDatum"), kBezDatumaPorudzbe);
    dtpValuta = new DatumPolje(QStringLiteral("dtpValuta"), kBezDatumaPorudzbe);
    pl_ = forma::veza(kZipor, "Pl_Id", "cmdPL");
    pj_ = forma::veza(kZipor, "Pj_Id", "cmdPJKupca");
    prodavac_ = vezaPorudzbe("lblProdavac", "cmdProdavac", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    mesto_ = vezaPorudzbe("lblMesto", "cmdMesto", "F_Mesta_Izbor", "Mes_Id", "MES_NAZIV");
    vozac_ = vezaPorudzbe("lblVozac", "cmdVozac", "F_FL_Izbor", "Fl_Id", "Fl_Naziv");
    txtOznakaVozila = tekstPorudzbeDet("txtOznakaVozila", 50);
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(QStringLiteral("lblVrednost"));
    auto* vrednost = new QHBoxLayout;
    vrednost->setContentsMargins(0, 0, 0, 0);
    vrednost->addWidget(lblVrednost);
    vrednost->addWidget(new QLabel(QStringLiteral("din (sa porezom)")));
    vrednost->addStretch();
    auto* vrednostOkvir = new QWidget;
    vrednostOkvir->setLayout(vrednost);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(QStringLiteral("txtNapomena"));
    // Without this, Tab would type a tab character into the note instead of moving to the next
    // control.
    txtNapomena->setTabChangesFocus(true);
    txtNapomena->setMaximumHeight(60);
    chkAktivna = kvacicaPorudzbe("chkAktivna");
    chkRealizovana = kvacicaPorudzbe("chkRealizovana");
    chkRezervacija = kvacicaPorudzbe("chkRezervacija");

    RedoviForme osn(frmOsn);
    osn.red(QStringLiteral("Redni broj:"), txtRbr);
    osn.red(QStringLiteral("Broj dokumenta:"), txtBrDok);
    osn.red(QString::fromUtf8("Datum računa:"), dtpDatum);
    osn.red(QString::fromUtf8("Rok plaćanja:"), dtpValuta);
    osn.red(QStringLiteral("Kupac:"), pl_);
    osn.red(QStringLiteral("PJ kupca:"), pj_);
    osn.red(QStringLiteral("Komercijalista:"), prodavac_);
    osn.red(QStringLiteral("Mesto isporuke:"), mesto_);
    osn.red(QString::fromUtf8("Vozač:"), vozac_);
    osn.red(QStringLiteral("Oznaka vozila:"), txtOznakaVozila);
    osn.red(QStringLiteral("Vrednost:"), vrednostOkvir);
    osn.red(QStringLiteral("Napomena:"), txtNapomena);
    osn.red(QStringLiteral("Aktivna:"), chkAktivna);
    osn.red(QStringLiteral("Realizovana:"), chkRealizovana);
    osn.red(QStringLiteral("Rezervacija:"), chkRezervacija);
    osn.zavrsi();
    postaviTelo(frmOsn);
    snimiNaEnter(txtNapomena);

    // Buyer and unit need handlers of their own because the unit depends on the buyer; the other
    // three references stand alone and use the built-in choose-or-clear action.
    pl_->naKlik(this, [this] { cmdPL_Click(); });
    pj_->naKlik(this, [this] { cmdPJKupca_Click(); });
    for (VezaPolje* v : {prodavac_, mesto_, vozac_}) v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
}

// The id is read from the dialog object after it closes. A cancelled add gives 0, as Snimi sets
// the id only after a successful insert; a change gives back the id it was opened with, saved or
// not, as long as the order could be read.
int F_Porudzba_Kupca_Det::Prikazi(int editMod, int ziporId, QWidget* parent) {
    F_Porudzba_Kupca_Det f(parent);
    f.EditMod = editMod;
    f.Zipor_Id = ziporId;
    Modalno::PrikaziModalno(&f);
    return f.Zipor_Id;
}

// ---- Opening

void F_Porudzba_Kupca_Det::Procitaj() {
    // An add, an id of 0, and an order whose read gives no row all end in predlog below.
    if (EditMod != 2 && Zipor_Id != 0) {
        cls_.Vidi(Zipor_Id);
        RecordSet& rs = cls_.rsZJedno;
        if (rs.IsOpen() && rs.RecordCount() > 0) {
            rs.MoveFirst();
            const ZaglavljePorudzbe z = zapis::izReda(rs, kZipor);
            forma::prikazi(*this, kZipor, z, true, true, {}, &rs);
            lblVrednost->setText(
                modRs::Formatiraj(DajBrojPolja(rs.value(s("Vrednost"))), s("##,##0.00")));
            return;
        }
    }
    predlog();
}

// When the order couldn't be read, a change (1) becomes an add (2), so saving creates a new order;
// a view (0) stays a view, which Snimi doesn't save.
void F_Porudzba_Kupca_Det::predlog() {
    if (EditMod != 0) EditMod = 2;
    Zipor_Id = 0;
    ZaglavljePorudzbe z;
    clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
    // Kept apart from the text box, which the user may change, so that Snimi can hand Dodaj both
    // the proposed number and the typed one.
    predlozeniBrDok_ = z.predlozeniBrDok;
    for (VezaPolje* v : {pl_, pj_, prodavac_, mesto_, vozac_}) v->obrisi();
    forma::prikazi(*this, kZipor, z, false, true);
    lblVrednost->clear();
    // The signed-in user's natural person sells, when he has one.
    clsKorisnik_BUS k;
    // The tests run from left to right: the user is looked up only for an id above 0, and the
    // record set is touched only after the lookup succeeded. If one fails, the salesperson stays
    // empty.
    if (sesija().lngKorId > 0 && k.Vidi(sesija().lngKorId) && k.rsJedan.IsOpen() &&
        k.rsJedan.RecordCount() > 0) {
        k.rsJedan.MoveFirst();
        const int fl = int(DajBrojPolja(k.rsJedan.value(s("Fl_Id"))));
        if (fl > 0)
            prodavac_->postavi(fl,
                               prodavac_->zaPrikaz(DajTekstPolja(k.rsJedan.value(s("Fl_Naziv")))));
    }
}

// ---- Choosers

void F_Porudzba_Kupca_Det::cmdPL_Click() {
    // Clearing the buyer leaves the unit as it is. Snimi refuses an order without a buyer, and
    // choosing one here empties the unit, so a unit of the former buyer isn't carried over. A
    // cancelled choice changes neither.
    if (pl_->id() > 0) return pl_->obrisi();
    if (pl_->izaberi()) pj_->obrisi();
}

void F_Porudzba_Kupca_Det::cmdPJKupca_Click() {
    if (pj_->id() > 0) return pj_->obrisi();
    // The unit chooser is narrowed to the buyer's units, so without a buyer the click does
    // nothing.
    if (pl_->id() <= 0) return;
    pj_->izaberi("Pl_Id", pl_->id());
}

// ---- Saving

void F_Porudzba_Kupca_Det::Snimi() {
    if (EditMod == 0) return;
    const auto odbij = [](const QString& t) { modOpsti::PrikaziGresku(kNaslovPorudzbaDet, t); };
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kZipor, kolona);
    };
    // The first failed check ends the save with its message, before anything is written and
    // without reaching accept, so the dialog stays open for a correction.
    if (otkucano("Zipor_Br_Dok").isEmpty()) return odbij(forma::poruka(kZipor, "Zipor_Br_Dok"));
    if (dtpDatum->jePrazan()) return odbij(forma::poruka(kZipor, "Zipor_Datum"));
    if (pl_->id() <= 0) return odbij(forma::poruka(kZipor, "Pl_Id"));
    // Must come before toInt below, which would turn text that is no number into 0 without a word.
    if (!JeCeoBroj(otkucano("Zipor_Red_Br"))) return odbij(s("Redni broj je neispravno une{en!"));
    ZaglavljePorudzbe z;
    forma::procitaj(*this, kZipor, z);
    z.ziporId = Zipor_Id;
    z.redBr = otkucano("Zipor_Red_Br").toInt();
    // A reference without a choice may come back negative; it is sent as 0, so -1 becomes 0.
    for (int* id : {&z.plId, &z.pjId, &z.flIdProdavac, &z.mesIdIstovara, &z.flIdVozaca})
        if (*id < 0) *id = 0;
    // The dialog has no controls for these fields, so it sends 0 for them, on an add and on a
    // change alike.
    z.flId = z.stolId = z.korId = z.valId = 0;
    z.kurs = 0;
    if (EditMod == 2) {
        z.predlozeniBrDok = predlozeniBrDok_;
        // Dodaj may replace the number and the ordinal inside z, so what was typed is copied
        // first. If 12 was typed and 13 stored, the two differ and the user is told below.
        const QString broj = z.brDok;
        const int redBr = z.redBr;
        const int id = cls_.Dodaj(z);
        // Of the results that mean no new order, -1 gets its message here.
        if (id == -1) return modOpsti::PrikaziGresku(s("Izlazni ra~un"), s("Greska pri unosu"));
        if (id <= 0) return;  // refused; the class has said why
        Zipor_Id = id;
        // What another workstation took meanwhile was replaced by the next free one: said once.
        forma::prikaziVrednost(*this, kZipor, "Zipor_Red_Br", z.redBr);
        forma::prikaziVrednost(*this, kZipor, "Zipor_Br_Dok", z.brDok);
        // One message at most: when both were replaced, the number is named and the ordinal is
        // just shown in its box.
        if (z.brDok != broj)
            modOpsti::PrikaziPoruku(2, 2, kNaslovPorudzbaDet,
                                    RedniBroj::PorukaZamenjenogBroja(broj, z.brDok));
        else if (z.redBr != redBr)
            modOpsti::PrikaziPoruku(
                2, 2, kNaslovPorudzbaDet,
                RedniBroj::PorukaZamenjenogBroja(QString::number(redBr), QString::number(z.redBr)));
        return accept();
    }
    if (cls_.Izmeni(Zipor_Id, z)) accept();
}

}  // namespace zorel
