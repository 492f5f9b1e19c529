/*
 * Edits the header of one payment batch through the field declaration kZaglavljeIsplateFL, which
 * the forma functions use to move values between the boxes and a ZaglavljeIsplateFL. Procitaj
 * fills the form with proposals for an add or with the stored header. Snimi checks the ordinal
 * itself, leaves the other rules to the declaration and stores through isplate_. Zifl_Id carries
 * the result back to the caller and changes only after a successful save.
 */
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Det.h"

#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovIsplateDet = s("Isplata");
const QDate kBezDatumaZaglavljaFL(1899, 12, 30);

}  // namespace

F_Isplate_Fizickim_Licima_Det::F_Isplate_Fizickim_Licima_Det(QWidget* parent)
    : Detalj(s("F_Isplate_Fizickim_Licima_Det"), s(" Isplata"), parent) {
    auto* f = new QFormLayout(frmOsn);
    vrsta_ = forma::veza(kZaglavljeIsplateFL, "Vifl_Id", "cmdVrsta");
    vrsta_->naKlik(VezaPolje::Radnja::Izaberi);
    nacin_ = forma::veza(kZaglavljeIsplateFL, "Npl_Id", "cmdNacin");
    nacin_->naKlik(VezaPolje::Radnja::Izaberi);
    txtRbr = polje("txtRbr", 10);
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaZaglavljaFL);
    dtpDatumIsplate = new DatumPolje(s("dtpDatumIsplate"), kBezDatumaZaglavljaFL);
    txtNapomena = polje("txtNapomena", 150);
    f->addRow(s("Vrsta isplate:"), vrsta_);
    f->addRow(QStringLiteral("Način plaćanja:"), nacin_);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Datum isplate:"), dtpDatumIsplate);
    f->addRow(s("Napomena:"), txtNapomena);
    postaviTelo(frmOsn);
    snimiNaEnter(txtNapomena);
}

void F_Isplate_Fizickim_Licima_Det::Procitaj() {
    // An id of 0 is treated as an add whatever the mode. The proposals are put in a fresh z and
    // shown after the boxes are cleared, so nothing from an earlier reading remains.
    if (EditMod == 2 || Zifl_Id == 0) {
        ZaglavljeIsplateFL z;
        z.redBr = modOpsti::Prijavljeno(s("F_Isplate_Fizickim_Licima_Det"), "Form_Load", 0, [] {
            return DajSledeciBroj(s("Zag_Isplate_Fizickim_Licima"), s("Zifl_Red_Br"));
        });
        z.datum = z.datumIsplate = QDateTime(Sat::danas(), QTime(0, 0));
        forma::obrisi(*this, kZaglavljeIsplateFL);
        forma::prikazi(*this, kZaglavljeIsplateFL, z, false, true);
        return;
    }
    isplate_.VidiZaglavlje(Zifl_Id);
    const RecordSet& r = isplate_.rsZJedno;
    if (!r.IsOpen() || r.Eof()) return;
    forma::prikazi(*this, kZaglavljeIsplateFL, zapis::izReda(r, kZaglavljeIsplateFL), true, true,
                   {}, &r);
}

void F_Isplate_Fizickim_Licima_Det::Snimi() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovIsplateDet, QLatin1String(t));
    };
    // The ordinal is checked from its own text, before the rest of the form is read.
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty()) return greska("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    ZaglavljeIsplateFL z;
    forma::procitaj(*this, kZaglavljeIsplateFL, z, {"txtRbr"});
    const QString pravilo = forma::prvoPravilo(z, kZaglavljeIsplateFL);
    if (!pravilo.isEmpty()) return modOpsti::PrikaziGresku(kNaslovIsplateDet, pravilo);
    // Set only after prvoPravilo has run, so a declared rule on redBr would not see this number.
    z.redBr = TekstUCeoBroj(rbr);
    int id = 0;
    // Dodaj gives the new id, while the change gives success or failure, mapped here to the same
    // id or -1. The lines below can then treat both alike: -1 shows the error, another value under
    // 1 leaves the dialog open silently, and a positive one closes it.
    if (EditMod == 2)
        id = isplate_.DodajZaglavlje(z.viflId, z.nplId, z.redBr, z.datum, z.datumIsplate,
                                     z.napomena);
    else if (EditMod == 1)
        id = isplate_.IzmeniZaglavlje(Zifl_Id, z.viflId, z.nplId, z.redBr, z.datum, z.datumIsplate,
                                      z.napomena)
                 ? Zifl_Id
                 : -1;
    else
        return;
    if (id == -1) return greska("Greska pri unosu");
    if (id < 1) return;
    // The caller reads this member after the dialog closes. Without a save it keeps the value it
    // was given, so a cancelled add leaves 0.
    Zifl_Id = id;
    accept();
}

}  // namespace zorel
