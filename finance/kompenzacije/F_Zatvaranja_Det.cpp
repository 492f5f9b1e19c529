/*
 * Fills, checks and saves the dialog of one closing. Procitaj loads the stored record or proposes
 * defaults, the button handlers keep the partner and the two invoice links consistent, and Snimi
 * checks the typed text before it reads the controls into a Zatvaranje for cls_. Controls and
 * record columns are matched through kZatvaranje in both directions. EditMod decides what saving
 * does: 2 adds, 1 changes, and with another value nothing is written.
 */
#include "finance/kompenzacije/F_Zatvaranja_Det.h"

#include "finance/PrazanDatum.h"
#include "finance/kompenzacije/Zatvaranje.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovProvere = QStringLiteral("Zatvaranja");
const QString kNaslovZatvaranjaDet = QStringLiteral("Zatvaranje");
// The zero day of OLE dates, given to both date boxes for "no date"; Snimi passes their values
// through datumIliNista before saving.
const QDate kBezDatumaZatvaranjaDet(1899, 12, 30);

// An empty box counts as a number (0); a decimal comma or point.
bool brojZatvaranjaDet(const QString& t) {
    return t.trimmed().isEmpty() || unos::Broj(t).has_value();
}
// Unreadable text also gives 0, so the result means something only after brojZatvaranjaDet has
// accepted the same text.
double iznosZatvaranjaDet(const QString& t) { return unos::Broj(t).value_or(0); }

}  // namespace

F_Zatvaranja_Det::F_Zatvaranja_Det(QWidget* parent)
    : Detalj(s("F_Zatvaranja_Det"),
             s(" Posebna zatvaranja dugovanja i potrazivanja poslovnih partnera"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtRbr = polje("txtRbr", 9);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    // The link boxes carry the chooser's form name and its id and text fields; for the invoices
    // the same names are passed to racun by the click handlers, so both places must change
    // together.
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    ur_ = new VezaPolje("lblUR", "cmdUR", {s("F_UR_Izbor"), "Zur_Id", "Zur_Br_Dok"});
    ir_ = new VezaPolje("lblIR", "cmdIR", {s("F_IR_Izbor"), "Zir_Id", "Zir_Br_Dok"});
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaZatvaranjaDet);
    dtpValuta = new DatumPolje(s("dtpValuta"), kBezDatumaZatvaranjaDet);
    txtDuguje = polje("txtDuguje", 20);
    txtPotrazuje = polje("txtPotrazuje", 20);
    optKupac = new QRadioButton(s("Kupac:"));
    optKupac->setObjectName(s("optKupac"));
    optDobavljac = new QRadioButton(QStringLiteral("Dobavljač:"));
    optDobavljac->setObjectName(s("optDobavljac"));
    // Both options sit in one parent widget, where Qt lets only one radio button be checked.
    // Procitaj can therefore set just one of them, and Snimi needs to read just one.
    auto* opcije = new QWidget;
    auto* h = new QHBoxLayout(opcije);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(optKupac);
    h->addWidget(optDobavljac);
    txtNapomena = polje("txtNapomena", 250);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj-oznaka:"), txtBrDok);
    f->addRow(s("Poslovni partner:"), pl_);
    f->addRow(QStringLiteral("Ulazni račun:"), ur_);
    f->addRow(QStringLiteral("Izlazni račun:"), ir_);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Valuta:"), dtpValuta);
    f->addRow(s("Duguje:"), txtDuguje);
    f->addRow(QStringLiteral("Potražuje:"), txtPotrazuje);
    f->addRow(QString(), opcije);
    f->addRow(s("Napomena:"), txtNapomena);
    connect(pl_->dugme(), &QPushButton::clicked, this, &F_Zatvaranja_Det::cmdPL_Click);
    connect(ur_->dugme(), &QPushButton::clicked, this, &F_Zatvaranja_Det::cmdUR_Click);
    connect(ir_->dugme(), &QPushButton::clicked, this, &F_Zatvaranja_Det::cmdIR_Click);
    postaviTelo(frmOsn);
}

// Works on plain text and is static, so it can run without a dialog. The invoices are not checked:
// a closing may name none.
QString F_Zatvaranja_Det::Provera(const QString& rbr, const QString& brDok, const QString& partner,
                                  const QString& duguje, const QString& potrazuje) {
    if (rbr.trimmed().isEmpty()) return s("Redni broj niste uneli !");
    if (!JeCeoBroj(rbr.trimmed())) return s("Redni broj niste ispravno uneli !");
    if (brDok.trimmed().isEmpty()) return s("Broj niste uneli !");
    if (partner.trimmed().isEmpty()) return s("Poslovnog partnera niste uneli !");
    if (!brojZatvaranjaDet(duguje)) return s("Iznos duguje niste dobro uneli !");
    if (!brojZatvaranjaDet(potrazuje)) return s("Iznos potra`uje niste dobro uneli !");
    // Must follow the two number checks, because unreadable text would count as 0 here. "100" with
    // an empty box passes, "100" with "50" is refused, and two empty boxes pass as 0 and 0.
    if (iznosZatvaranjaDet(duguje) != 0 && iznosZatvaranjaDet(potrazuje) != 0)
        return s("Ili duguje ili potra`uje !");
    return {};
}

// The button is a toggle: with a partner set it only clears, and a second click opens the chooser.
// The invoices are cleared along with the partner, since they were chosen among that partner's.
void F_Zatvaranja_Det::cmdPL_Click() {
    if (pl_->id() > 0) {
        pl_->obrisi();
        ur_->obrisi();
        ir_->obrisi();
        return;
    }
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    pl_->postavi(r.Pl_Id, pl_->zaPrikaz(r.Pl_Naziv));
    ur_->obrisi();
    ir_->obrisi();
}

void F_Zatvaranja_Det::racun(VezaPolje* polje, VezaPolje* drugi, const char* forma, const char* id,
                             const char* brDok) {
    if (pl_->id() <= 0) return;
    if (polje->id() > 0) return polje->obrisi();
    // The chooser is opened by name with lngPlId set beforehand, and its result is read back
    // through properties, so id and brDok must be the exact property names of that form.
    const auto f = modMetod::PrikaziIzbor(QLatin1String(forma), {{"lngPlId", pl_->id()}});
    if (!f) return;
    const int izabran = f->property(id).toInt();
    if (izabran <= 0) return;
    polje->postavi(izabran, modFont::UnicodeUWin(f->property(brDok).toString()));
    // Cleared only after a real choice, so leaving the chooser without one keeps the other
    // invoice. With incoming invoice 12 set, choosing issued invoice 34 leaves only 34.
    drugi->obrisi();
}

void F_Zatvaranja_Det::cmdUR_Click() { racun(ur_, ir_, "F_UR_Izbor", "Zur_Id", "Zur_Br_Dok"); }
void F_Zatvaranja_Det::cmdIR_Click() { racun(ir_, ur_, "F_IR_Izbor", "Zir_Id", "Zir_Br_Dok"); }

void F_Zatvaranja_Det::Procitaj() {
    if (EditMod != 2 && Zatv_Id != 0) {
        cls_.Vidi(Zatv_Id);
        const RecordSet& r = cls_.rsJedno;
        // When the record cannot be read the controls stay as they were.
        if (!r.IsOpen() || r.Eof()) return;
        const Zatvaranje z = zapis::izReda(r, kZatvaranje);
        forma::prikazi(*this, kZatvaranje, z, true, true, {}, &r);
        (z.kupac ? optKupac : optDobavljac)->setChecked(true);
        return;
    }
    Zatvaranje z;
    // Only a proposal: the number is not reserved, and Snimi deals with it being taken before the
    // save.
    z.redBr = clsZatvaranje::SledeciRedniBroj();
    z.datum = z.valuta = QDateTime(Sat::danas(), QTime(0, 0));
    forma::prikazi(*this, kZatvaranje, z);
    optKupac->setChecked(true);
}

void F_Zatvaranja_Det::Snimi() {
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kZatvaranje, kolona);
    };
    const QString greska =
        Provera(otkucano("Zatv_Red_Br"), otkucano("Zatv_Br_Dok"), pl_->natpis()->text(),
                otkucano("Zatv_Duguje"), otkucano("Zatv_Potrazuje"));
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovProvere, greska);
    Zatvaranje z;
    forma::procitaj(*this, kZatvaranje, z);
    z.datum = datumIliNista(z.datum);
    z.valuta = datumIliNista(z.valuta);
    z.dobavljac = optDobavljac->isChecked();
    // Exactly one flag is set on each saved closing. The open-item query in Izvori.cpp picks the
    // side by these flags, so a row with both would be listed for buyers and suppliers alike.
    z.kupac = !z.dobavljac;
    if (EditMod == 2) {
        const int id =
            cls_.Dodaj(sesija().lngKomId, z.plId, z.zurId, z.zirId, z.redBr, z.brDok, z.datum,
                       z.valuta, z.duguje, z.potrazuje, z.dobavljac, z.kupac, z.napomena);
        // After a failed insert the dialog stays open with the typed values; only -1 gets a
        // message here.
        if (id == -1) return modOpsti::PrikaziGresku(kNaslovZatvaranjaDet, s("Greska pri unosu"));
        if (id <= 0) return;
        // An ordinal another workstation took meanwhile was replaced by the next free one.
        if (cls_.lngRedBr != z.redBr) {
            forma::prikaziVrednost(*this, kZatvaranje, "Zatv_Red_Br", cls_.lngRedBr);
            modOpsti::PrikaziPoruku(2, 2, kNaslovZatvaranjaDet,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(z.redBr), QString::number(cls_.lngRedBr)));
        }
        // Set before accept, because the caller takes an id above 0 as the sign that a closing was
        // added; after a cancel it is still 0.
        Zatv_Id = id;
        return accept();
    }
    if (EditMod != 1) return;
    if (!cls_.Izmeni(Zatv_Id, z.plId, z.zurId, z.zirId, z.redBr, z.brDok, z.datum, z.valuta,
                     z.duguje, z.potrazuje, z.dobavljac, z.kupac, z.napomena)) {
        if (cls_.blnOdbijeno) return;  // the class has said why
        return modOpsti::PrikaziGresku(kNaslovZatvaranjaDet, s("Greska pri unosu"));
    }
    accept();
}

}  // namespace zorel
