/*
 * Runs the dialog for one internal goods receipt header, both for a new document and for a stored
 * one. Prikazi sets the mode and id and shows the dialog; Procitaj then fills it with a proposal
 * from novo or with the record read through cls_. Snimi lets ProveriUnos check the input, reads
 * the form into an InternaPrijemnica and passes it to cls_ to be changed or added. The
 * kInternaPrijemnica description ties controls to fields in both directions, so display and
 * reading stay in step. EditMod 2 means a new document, and 1 a change.
 */
#include "stock/interne/F_Interna_Prijemnica_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovInterneDet = QStringLiteral("Interna Prijemnica");

// Either session value is enough. The first is compared exactly, the second without regard to
// case.
bool izlazniLagerSeBira() {
    return sesija().strTipIR == QLatin1String("BRENVIK") ||
           sesija().strVrstaDelatnosti.compare(s("BREM"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Builds the fields this dialog adds to those of DetaljZaglavlja and lays them all out in one
// form. The outgoing location and the seller each join a label, a button and a chooser with its id
// and name columns.
F_Interna_Prijemnica_Det::F_Interna_Prijemnica_Det(QWidget* parent)
    : DetaljZaglavlja("F_Interna_Prijemnica_Det", " Interna prijemnica", "Zip_Id", parent) {
    lagerIzlaz_ =
        new VezaPolje("lblLagIzlaz", "cmdLagIzlaz", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    fl_ = new VezaPolje("lblFL", "cmdFL", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    lagerIzlaz_->naKlik(this, [this] { cmdLagIzlaz_Click(); });
    fl_->naKlik(this, [this] { cmdFL_Click(); });
    txtKepoRedBr = polje("txtKepoRedBr", 10);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Lager:"), lager_);
    f->addRow(s("Magacin:"), magacin_);
    auto* natpisIzlaza = new QLabel(s("Lager (izlazni):"));
    natpisIzlaza->setObjectName(s("lblIzlazniLager"));
    f->addRow(natpisIzlaza, lagerIzlaz_);
    f->addRow(s("Prodavac (FL):"), fl_);
    f->addRow(s("Red.br. u KEPO:"), txtKepoRedBr);
    dodajVrednostINapomenu(f);
    postaviTelo(frmOsn);
    // Label and field are hidden together so no half row remains. The field exists either way, so
    // Procitaj can reach its button without a null check.
    const bool izlaz = izlazniLagerSeBira();
    natpisIzlaza->setVisible(izlaz);
    lagerIzlaz_->setVisible(izlaz);
}

// Mode and id are set before the dialog runs, because Procitaj chooses between proposal and stored
// record by them. The id is read after closing, while the dialog object still exists.
int F_Interna_Prijemnica_Det::Prikazi(int editMod, int zipId, QWidget* parent) {
    F_Interna_Prijemnica_Det f(parent);
    f.EditMod = editMod;
    f.postaviId(zipId);
    Modalno::PrikaziModalno(&f);
    return f.id();
}

// The receiving location first (the chooser at once under per-location numbering, else the
// default one), then the firm's next ordinal and number outside its own location.
void F_Interna_Prijemnica_Det::novo() {
    const Predlog p = predlogPoLageru(s("INPRI"), s("Zint_Pri"), s("Zip_Red_Br"), s("Zip_Br_Dok"));
    // A proposal: the save takes it, or the next free one, under the numbering lock.
    cls_.strPredlozeniBrdok = p.brDok;
    predlozi(kInternaPrijemnica, p);
    // This visibility also decides a rule: ProveriUnos demands a warehouse only while the button
    // isn't hidden.
    magacin_->dugme()->setVisible(modLager::ImaMagacine());
}

void F_Interna_Prijemnica_Det::Procitaj() {
    if (EditMod == 2 || id() == 0) return novo();
    // Drops a proposal left by novo, so the number of a stored document isn't taken for a proposed
    // one.
    cls_.strPredlozeniBrdok.reset();
    // Emptied before the read, so a read that brings nothing can't show the previous record as
    // this one.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id());
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return;
    cls_.rsZJedno.MoveFirst();
    const RecordSet& r = cls_.rsZJedno;
    const InternaPrijemnica z = cls_.Zaglavlje();
    prikaziZapis(kInternaPrijemnica, z, &r);
    // Once the receipt is posted to stock, its outgoing location can no longer be chosen here.
    if (z.proknjizenoRob) lagerIzlaz_->dugme()->hide();
    // The total comes from the record set's own column. Up to 15 significant digits are shown
    // without padding zeros, so 1250.50 appears as "1250.5".
    lblVrednost->setText(QString::number(DajBrojPolja(r.value(s("Vrednost"))), 'g', 15));
}

// A chosen location keeps warehouses or loses its warehouse and the warehouse's button.
void F_Interna_Prijemnica_Det::izaberiLager() { IzaberiLagerIMagacin(*lager_, *magacin_); }
void F_Interna_Prijemnica_Det::cmdMagacin_Click() { magacin_->izaberiIliObrisi(); }
void F_Interna_Prijemnica_Det::cmdLagIzlaz_Click() { lagerIzlaz_->izaberiIliObrisi(); }
void F_Interna_Prijemnica_Det::cmdFL_Click() { fl_->izaberiIliObrisi(); }

// Returns the first message that applies, or an empty string when the input may be saved.
QString F_Interna_Prijemnica_Det::ProveriUnos() const {
    if (const QString g = proveriRedniIBroj(kInternaPrijemnica, false); !g.isEmpty()) return g;
    // Tested as typed text, since a converted number would no longer show what was entered. An
    // empty field is allowed.
    const QString kepo = forma::otkucano(*this, kInternaPrijemnica, "Zip_Kepo_Red_Br");
    if (!kepo.isEmpty() && !JeCeoBroj(kepo)) return s("Redni broj u KEPO je neispravno une{en!");
    InternaPrijemnica z;
    forma::procitaj(*this, kInternaPrijemnica, z, {"txtRbr", "txtKepoRedBr"});
    if (z.brDok.trimmed().isEmpty()) return s("Broj dokumenta je obavezan za unos!");
    if (z.zlgId <= 0) return s("Lager je obavezan za unos !");
    // isHidden tells whether the button itself was hidden; isVisible would also be false whenever
    // the dialog isn't on screen.
    if (!magacin_->dugme()->isHidden() && z.magId <= 0) return s("Obavezno je uneti magacin!");
    return {};
}

void F_Interna_Prijemnica_Det::Snimi() {
    if (const QString greska = ProveriUnos(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovInterneDet, greska);
    InternaPrijemnica z;
    z.id = EditMod == 2 ? 0 : id();
    forma::procitaj(*this, kInternaPrijemnica, z);
    // Adds the document and reports numbers that differ from the proposed ones. If "15" was
    // proposed and the class saved "16", the user is told of both and the form then shows 16. When
    // number and ordinal both changed, only the number is announced.
    const auto dodaj = [&] {
        const int novi = cls_.Dodaj(z);
        // A failed add leaves before the comparisons, so no replacement is announced and the typed
        // numbers stay.
        if (novi <= 0) return novi;
        // What another workstation took meanwhile was replaced by the next free one: said once.
        if (cls_.strBrdok != z.brDok)
            modOpsti::PrikaziPoruku(2, 2, kNaslovInterneDet,
                                    RedniBroj::PorukaZamenjenogBroja(z.brDok, cls_.strBrdok));
        else if (cls_.lngRedBr != z.redBr)
            modOpsti::PrikaziPoruku(2, 2, kNaslovInterneDet,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(z.redBr), QString::number(cls_.lngRedBr)));
        // Only the numbers on the form are refreshed, from a copy that carries what was really
        // saved.
        InternaPrijemnica dato = z;
        dato.redBr = cls_.lngRedBr;
        dato.brDok = cls_.strBrdok;
        prikaziBrojeve(kInternaPrijemnica, dato);
        return novi;
    };
    // A refused number was said by the class; the dialog stays open.
    if (EditMod == 1 && !cls_.Izmeni(z)) {
        if (!cls_.blnOdbijenBroj) modOpsti::PrikaziGresku(kNaslovInterneDet, s("Greska pri unosu"));
        return;
    }
    // A change was already written above, so the second function has nothing left to do and just
    // reports success.
    snimiZaglavlje(kNaslovInterneDet, dodaj, [] { return true; });
}

}  // namespace zorel
