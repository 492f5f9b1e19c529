// The register's list printouts, its exports to Excel and to the exchange file, and the dBASE
// import.
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/register/IzvozUAccess.h"
#include "sales/register/StampaListe.h"
#include "sales/register/UvozIR.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"

#include <QTableView>
#include <algorithm>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Two steps, YU notation to the Windows code page and then to Unicode. The titles handed to
// modExcel go through here, while the message texts below are passed with s() alone.
QString unicode(const char* t) { return modFont::WinUUnicode(modFont::YuUWin(s(t))); }

}  // namespace

// The header list as shown, the lines kept still, then the first row.
void F_Ir_Lista::stampajZaglavlja(StampaListe::Vrsta v) {
    // Off before the shown rows are gathered and printed, so that a move of the current row does
    // not reload the lines each time.
    blnListaSpremna = false;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, modRs::Kolone(grid()),
                            StampaListe::Parametri(v, selekcija(), QString()));
    blnListaSpremna = true;
    // An empty list has no first row to go to, but PrikaziStavke still runs, so the lines below
    // match whatever is current.
    if (brojRedova() > 0) Prvi();
    PrikaziStavke();
}

// ExcelLista calls this virtually, so a register that overrides it gets its own description lines
// above the sheet.
void F_Ir_Lista::OpisFiltera(RecordSet& labele) { IrLista::OpisFiltera(selekcija(), labele); }

void F_Ir_Lista::StampajListuRacuna() { stampajZaglavlja(StampaListe::Vrsta::ListaRacuna); }

void F_Ir_Lista::StampajEvidenciju() { stampajZaglavlja(StampaListe::Vrsta::Evidencija); }

void F_Ir_Lista::StampajNalogMagacinu() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(gridStavki());
    modStampa::StampajListu(rs, modRs::Kolone(gridStavki()),
                            StampaListe::Parametri(StampaListe::Vrsta::NalogMagacinu, selekcija(),
                                                   DajTekstPolja(vrednost(s("Zir_Br_Dok")))));
    // A reference to the register's own line recordset, so MoveFirst moves the current line
    // itself; a closed or empty set is left alone.
    RecordSet& st = rsStavke();
    if (st.IsOpen() && st.RecordCount() > 0) st.MoveFirst();
}

void F_Ir_Lista::ExcelLista() {
    blnListaSpremna = false;
    RecordSet labele = modStampa::NoviRsLabele();
    OpisFiltera(labele);
    modExcel::IzveziListu(grid(), unicode("Lista izlaznih ra~una"), labele);
    blnListaSpremna = true;
    if (brojRedova() > 0) Prvi();
    PrikaziStavke();
}

void F_Ir_Lista::ExcelJedan() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    izveziJedan(unicode("Izlazni ra~un br. ") + DajTekstPolja(vrednost(s("Zir_Br_Dok"))), {});
}

void F_Ir_Lista::izveziJedan(const QString& naslov, const QStringList& prazna) {
    // Taken before the export, because the row is read again by this id at the end.
    const int id = tekuciId();
    // The current row alone, its fields by the header grid's columns.
    RecordSet jedan = RecordSet::napravi(rsZ().definicije());
    jedan.AddNew();
    for (int i = 0; i < jedan.FieldCount(); ++i) {
        const QString ime = jedan.definicija(i).ime;
        // Names match without regard to case: "otp" in prazna blanks a field Otp, which is then
        // written as null. ExcelJedan passes an empty list, so nothing is blanked.
        const bool prazno = std::any_of(prazna.cbegin(), prazna.cend(), [&](const QString& p) {
            return p.compare(ime, Qt::CaseInsensitive) == 0;
        });
        jedan.setValue(i, prazno ? QVariant() : vrednost(ime));
    }
    // The added row has to be stored before the cursor can be placed on it for the labels.
    jedan.Update();
    jedan.MoveFirst();
    const RecordSet labele = StampaListe::LabeleRacuna(jedan, modRs::Kolone(grid()));
    modExcel::IzveziListu(rsStavke(), modRs::Kolone(gridStavki()), naslov, labele);
    OsveziTekuciRed(id);
}

void F_Ir_Lista::IzvozAccess() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    try {
        IzvozUAccess::IzveziIzlazniRacun(tekuciId());
    } catch (const std::exception& e) {
        // A failed export is reported and ends here, so the closing message is not shown after an
        // error.
        modOpsti::PrijaviGresku(e, s("F_Ir_Lista"), s("IzvozAccess"));
        return;
    }
    // Done also when the user kept the earlier file.
    modOpsti::PrikaziPoruku(1, 1, s("Izlazni ra~un"), s("Gotovo."));
}

void F_Ir_Lista::UvozDbf() {
    // The list is read again only when the import returns true; otherwise the rows and the current
    // row stay as they are.
    if (UvozIR::Pokreni()) OsveziListu();
}

}  // namespace zorel
