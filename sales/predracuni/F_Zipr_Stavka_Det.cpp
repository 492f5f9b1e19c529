/*
 * Edits one pre-invoice item in a modal dialog, with the price in the currency the caller chose.
 * Procitaj fills the fields or prepares them for a new item, the change handlers keep the prices
 * with and without VAT in step, and Snimi checks the input, turns the price back into dinars and
 * stores it. kSipr ties the input fields to item columns for showing, clearing and reading. The
 * handlers work only while veza_ is on, so it is switched off whenever code fills the price
 * fields.
 */
#include "sales/predracuni/F_Zipr_Stavka_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/predracuni/Predracun.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Undefined again at the end of the file, so the one-letter macro cannot reach code that follows
// in the same translation unit.
#define S QStringLiteral

const QString kNaslovZiprStavkaDet = S("Stavka predracuna");
const QString kGreskaZiprStavkaDet = S("Stavka predra~una");

// Empty text passes as a number because vrednostZiprStavkaDet reads it as 0; "12a" does not pass.
bool brojZiprStavkaDet(const QString& t) { return t.isEmpty() || JeBroj(t); }
// Text that is empty or not numeric gives 0, so TekstUBroj sees only text that JeBroj accepted.
double vrednostZiprStavkaDet(const QString& t) {
    return t.isEmpty() || !JeBroj(t) ? 0 : TekstUBroj(t);
}

}  // namespace

F_Zipr_Stavka_Det::F_Zipr_Stavka_Det(QWidget* parent)
    : Detalj(S("F_Zipr_Stavka_Det"), S(" Stavka racuna"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    roba_ = new VezaPolje("lblRoba", "cmdRoba", {S("F_Roba_Izbor"), "Rob_Id", "Rob_NAZIV"});
    lblJM = new QLabel(S("jm"));
    lblJM->setObjectName(S("lblJM"));
    txtKolicina = polje("txtKolicina", 20);
    txtCena = polje("txtCena", 30);
    txtCenaSaPDV = polje("txtCenaSaPDV", 30);
    txtRabat = polje("txtRabat", 20);
    stopa_ = new VezaPolje("lblStopa", "cmdStopa", {S("F_Porez_Izbor"), "Por_Id", "Por_Opis"});
    txtOpis = polje("txtOpis", 300);
    lblValuta = new QLabel(S("din"));
    lblValuta->setObjectName(S("lblValuta"));
    auto* label2 = new QLabel(S("din"));
    label2->setObjectName(S("Label2"));
    auto* label1 = new QLabel(S("%"));
    label1->setObjectName(S("Label1"));

    RedoviForme r(frmOsn);
    r.red(S("Redni broj:"), txtRedBr);
    r.red(S("Proizvod/usluga:"), roba_);
    r.red(S("Količina:"), txtKolicina, lblJM);
    r.red(S("Cena bez PDV:"), txtCena, lblValuta);
    r.red(S("Cena sa PDV:"), txtCenaSaPDV, label2);
    r.red(S("Rabat:"), txtRabat, label1);
    r.red(S("Stopa poreza:"), stopa_);
    r.red(S("Opis:"), txtOpis);
    r.zavrsi();
    postaviTelo(frmOsn);
    snimiNaEnter(txtOpis);

    connect(roba_->dugme(), &QPushButton::clicked, this, &F_Zipr_Stavka_Det::cmdRoba_Click);
    connect(stopa_->dugme(), &QPushButton::clicked, this, &F_Zipr_Stavka_Det::cmdStopa_Click);
    // textChanged fires for typing and for setText alike, which is why the handlers need veza_.
    // The flag starts as false, so they do nothing until Procitaj has run.
    connect(txtCena, &QLineEdit::textChanged, this, [this] { cenaPromenjena(); });
    connect(txtCenaSaPDV, &QLineEdit::textChanged, this, [this] { cenaSaPDVPromenjena(); });
}

// The same value divides on display and multiplies on saving, so a price survives the round trip.
// A rate of 0 or less becomes 1, which also rules out a division by zero.
double F_Zipr_Stavka_Det::kurs() const { return dblKurs > 0 ? dblKurs : 1; }

// The rate is read through clsPorez by id and not taken from the displayed text. When the result
// is false, st keeps the value the caller gave it.
bool F_Zipr_Stavka_Det::stopa(double& st) const {
    if (stopa_->id() <= 0) return false;
    clsPorez p;
    if (!p.PostaviSvojstva(stopa_->id())) return false;
    st = p.dblStopa;
    return true;
}

// A price of 100 at 20 % shows 120.00 with VAT. While the typed text is not a number, or no rate
// is chosen, the other price stays as it was.
void F_Zipr_Stavka_Det::cenaPromenjena() {
    double st = 0;
    const QString cena = forma::otkucano(*this, kSipr, "Sipr_Cena");
    if (!veza_ || !brojZiprStavkaDet(cena) || !stopa(st)) return;
    // Without this the setText below would trigger cenaSaPDVPromenjena, which would recompute the
    // typed price from a rounded one: 10.004 at 20 % shows 12.00, and that would turn the price
    // into 10.
    veza_ = false;
    txtCenaSaPDV->setText(
        modRs::Formatiraj(vrednostZiprStavkaDet(cena) * (1 + st / 100), S("##,##0.00")));
    veza_ = true;
}

void F_Zipr_Stavka_Det::cenaSaPDVPromenjena() {
    double st = 0;
    const QString saPdv = txtCenaSaPDV->text().trimmed();
    if (!veza_ || !brojZiprStavkaDet(saPdv) || !stopa(st)) return;
    veza_ = false;
    // Eight decimals keep the way back exact enough: 100 with VAT at 20 % gives 83.33333333, which
    // times 1.2 is 100.00 again, while 83.33 would give 99.996.
    forma::prikaziVrednost(*this, kSipr, "Sipr_Cena", vrednostZiprStavkaDet(saPdv) / (1 + st / 100),
                           "##,##0.00000000");
    veza_ = true;
}

void F_Zipr_Stavka_Det::Procitaj() {
    // Off for the whole load, since filling one price must not recompute the other from
    // half-filled fields.
    veza_ = false;
    if (EditMod == 2 || Sipr_Id == 0) {
        stopa_->obrisi();
        lblJM->clear();
        forma::obrisi(*this, kSipr, {"txtRabat"});
        // The suggested ordinal is the next one among the items of this pre-invoice, as the
        // Zipr_Id condition limits the search.
        forma::prikaziVrednost(
            *this, kSipr, "Sipr_Red_Br",
            DajSledeciBroj(S("Si_Pred"), S("Sipr_Red_Br"), {{S("Zipr_Id"), Zipr_Id}}, true));
        txtCenaSaPDV->clear();
    } else if (sipr_.PostaviSvojstva(Sipr_Id)) {
        stopa_->postavi(sipr_.lngPorId, modRs::Formatiraj(sipr_.dblStopa, S("##,##0.00")));
        lblJM->setText(modFont::UnicodeUWin(sipr_.strJm));
        // A stored 11720 at a rate of 117.2 is shown as 100. The result is written back into sipr_
        // because forma::prikazi takes its values from that object.
        const double cena = sipr_.dblCena / kurs();
        sipr_.dblCena = cena;
        forma::prikazi(*this, kSipr, sipr_);
        lblValuta->setText(strValOznaka);
        // The price with VAT in the display currency, as the price beside it.
        txtCenaSaPDV->setText(modRs::Formatiraj(cena * (1 + sipr_.dblStopa / 100), S("##,##0.00")));
    }
    // The object now holds a price in the display currency, so it is emptied and cannot be stored
    // by mistake. Snimi loads the item afresh.
    sipr_ = clsIzlazniPredracunStavke();
    veza_ = true;
}

void F_Zipr_Stavka_Det::cmdRoba_Click() {
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    // Leaving the picker without a choice changes nothing in the dialog.
    if (r.Rob_Id <= 0) return;
    roba_->postavi(r.Rob_Id, roba_->zaPrikaz(r.Rob_NAZIV));
    lblJM->setText(modFont::UnicodeUWin(r.Jm_Oznaka));
    // The rate has to be in place before the prices are set, because the change handlers read it
    // from stopa_.
    stopa_->postavi(r.Por_Id, QString::number(r.Por_Stopa));
    // The goods' dinar price in the display currency, its name as the description.
    const double cena = r.Rob_Cena / kurs();
    forma::prikaziVrednost(*this, kSipr, "Sipr_Cena", cena);
    forma::prikaziVrednost(*this, kSipr, "Sipr_Opis", roba_->natpis()->text());
    txtCenaSaPDV->setText(DajTekstPolja(cena * (1 + double(r.Por_Stopa) / 100)));
}

void F_Zipr_Stavka_Det::cmdStopa_Click() {
    if (!stopa_->izaberi()) return;
    // The price without VAT is kept and the other one follows the new rate: 100 goes from 120.00
    // at 20 % to 110.00 at 10 %.
    cenaPromenjena();
}

// Stops at the first failed check and shows its message. Ordinal, goods and tax rate are required,
// while an empty quantity, price or discount passes.
bool F_Zipr_Stavka_Det::proveri() {
    const auto odbij = [](const char* t) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovZiprStavkaDet, QLatin1String(t));
        return false;
    };
    const auto tekst = [this](const char* kolona) { return forma::otkucano(*this, kSipr, kolona); };
    const QString rbr = tekst("Sipr_Red_Br");
    if (rbr.isEmpty()) return odbij("Redni broj niste uneli !");
    if (!JeCeoBroj(rbr)) return odbij("Redni broj niste dobro uneli !");
    if (roba_->id() <= 0) return odbij("Robu niste uneli !");
    if (stopa_->id() <= 0) return odbij("Porez niste uneli !");
    if (!brojZiprStavkaDet(tekst("Sipr_Kolicina"))) return odbij("Koli~inu niste dobro uneli !");
    if (!brojZiprStavkaDet(tekst("Sipr_Cena"))) return odbij("Cenu niste dobro uneli !");
    // A discount that is not a number cannot be stored.
    if (!brojZiprStavkaDet(tekst("Sipr_Rabat"))) return odbij("Rabat niste dobro uneli !");
    return true;
}

void F_Zipr_Stavka_Det::Snimi() {
    if (!proveri()) return;
    clsIzlazniPredracunStavke st;
    const bool izmena = EditMod != 2;
    // A change starts from the stored item, so that its location, vehicle, engine type and
    // average price stay.
    if (izmena && !st.PostaviSvojstva(Sipr_Id)) {
        modOpsti::PrikaziGresku(kGreskaZiprStavkaDet, S("Gre{ka pri unosu"));
        return;
    }
    // The entered values go over the loaded item, so this must come after PostaviSvojstva, which
    // would otherwise overwrite them.
    forma::procitaj(*this, kSipr, st);
    st.lngZiprId = Zipr_Id;
    st.lngPorId = stopa_->id();
    // Back to dinars, 100 at a rate of 117.2 becoming 11720. It has to follow procitaj, which puts
    // the price as displayed into st.
    st.dblCena *= kurs();
    const int id = izmena ? st.Izmeni(Sipr_Id) : st.Dodaj(Zipr_Id);
    // A result below 1 means the item was not stored; the dialog stays open with the input intact.
    if (id < 1) {
        modOpsti::PrikaziGresku(kGreskaZiprStavkaDet, S("Gre{ka pri unosu"));
        return;
    }
    // The caller reads the new id from here after an add to make the item current, and takes a
    // value below 1 as nothing added.
    if (!izmena) Sipr_Id = id;
    accept();
}

}  // namespace zorel

#undef S
