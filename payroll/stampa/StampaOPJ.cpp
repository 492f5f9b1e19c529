// The OPJ return of a payroll run with its breakdown of the tax by municipality, and the
// health-contribution breakdown of the OD form on the same layout relabelled.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/Izbori.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/rptObrasciPlata.h"
#include "ui/forma/modRs.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

namespace zorel {
namespace {

using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvorStampeOPJ = QStringLiteral("clsStampa");
constexpr int kPomakPoreza = 2000;

// Adds `za` to the `levo` of the object named `ime`; a name the layout does not have is passed
// over silently.
void pomeriUdesno(report::Izvestaj& r, const char* ime, int za) {
    if (report::Objekat* o = r.objekat(s(ime))) o->levo += za;
}

}  // namespace

void clsStampa::Odstampaj_OPJ_Jan_2005() { Odstampaj_OPJ_Jan_2005(0); }

// ResiObracun comes first and a false from it ends the print quietly. The object `o` then builds
// the return, leaving the run in rsJedno and the printed rows in rsOPJ, so both are read only
// after the build has succeeded.
void clsStampa::Odstampaj_OPJ_Jan_2005(int lngOpId) {
    okvirStampe::Stampaj(kIzvorStampeOPJ, s("Odstampaj_OPJ_Jan_2005"), [&] {
        if (!stampaPlata::ResiObracun(lngOpId)) return;
        clsObracunPlata_BUS o;
        // A build that failed has reported its error; a part of the return is not printed.
        if (!o.IzlistajOPJ_Januar_2005(lngOpId)) return;
        const RecordSet& op = o.rsJedno;
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
        report::Izvestaj r = rptObrasciPlata::rptOPJ_Jan_2005();
        Postavi(r, "txtIsplataZaMesec",
                s("Obra~un (") + UYu(Tekst(op, "Top_Oznaka").trimmed()) + s(") za mesec ") +
                    okvirStampe::Datum(stampaPlata::DatumPolja(op, "Mesec")) + s(" godine"));
        // A run without a payout date gets a blank line to be filled in by hand instead of a date.
        const QDateTime isplata = stampaPlata::DatumPolja(op, "Op_Datum_Isplate");
        Postavi(r, "txtIsplataIzvrsena",
                okvirStampe::ImaDatum(isplata)
                    ? s("Isplata izvr{ena: ") + okvirStampe::Datum(isplata) + s(". godine")
                    : s("Isplata izvr{ena: _______________ godine"));
        Postavi(r, "txtFirma", firma.naziv);
        Postavi(r, "txtMaticniBroj", firma.maticniBroj);
        Postavi(r, "txtPIB", firma.pib);
        Postavi(r, "txtSediste", firma.sediste);
        Postavi(r, "txtSifraDelatnosti", firma.sifraDelatnosti);
        okvirStampe::Predaj(r.slozi(o.rsOPJ), true);
    });
}

void clsStampa::Odstampaj_OPJ_Specifikaciju() { Odstampaj_OPJ_Specifikaciju(0); }

// The run is loaded into `o` before the breakdown is built from it. Izlistaj_OPJ_Specifikaciju
// returns the tax total and leaves the rows in rsOPJ, so nothing is summed here.
void clsStampa::Odstampaj_OPJ_Specifikaciju(int lngOpId) {
    okvirStampe::Stampaj(kIzvorStampeOPJ, s("Odstampaj_OPJ_Specifikaciju"), [&] {
        if (!stampaPlata::ResiObracun(lngOpId)) return;
        clsObracunPlata_BUS o;
        stampaPlata::UcitajObracun(o, lngOpId);
        const double ukupno = o.Izlistaj_OPJ_Specifikaciju(lngOpId);
        // Both sets must be open although only rsOPJ is printed; otherwise the print ends here,
        // before any layout is made.
        if (!o.rsLista.IsOpen() || !o.rsOPJ.IsOpen()) okvirStampe::Neuspeh("Specifikacija uz OPJ");
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
        const RecordSet redovi = modRs::KopirajRsUYu(o.rsOPJ);
        report::Izvestaj r = rptObrasciPlata::rptOPJ_Spec();
        Postavi(r, "txtPIB", s("PIB ISPLATIOCA: ") + firma.pib);
        Postavi(r, "txtUkupno", report::formatirajBroj(ukupno, s("##,##0")));
        // The caption, the field and the total of the tax move by the same amount, so the column
        // stays aligned. The OD breakdown below uses the same layout without this shift, as it
        // prints two amount columns.
        for (const char* ime : {"lblPorez", "fldPorez", "txtUkupno"})
            pomeriUdesno(r, ime, kPomakPoreza);
        okvirStampe::Predaj(r.slozi(redovi), true);
    });
}

void clsStampa::Odstampaj_OD_Specifikaciju() { Odstampaj_OD_Specifikaciju(0); }

// Follows the steps of the OPJ breakdown, but the rows come from rsOD and the totals from
// dblUkupnoZ and dblUkupnoP, because the contributions are split between employee and employer.
void clsStampa::Odstampaj_OD_Specifikaciju(int Op_Id) {
    okvirStampe::Stampaj(kIzvorStampeOPJ, s("Odstampaj_OD_Specifikaciju"), [&] {
        if (!stampaPlata::ResiObracun(Op_Id)) return;
        clsObracunPlata_BUS o;
        stampaPlata::UcitajObracun(o, Op_Id);
        // The persons are chosen after the run is loaded, as IzaberiOsobeOD is evaluated for this
        // call.
        o.Izlistaj_OD_Specifikaciju(Op_Id, IzaberiOsobeOD());
        if (!o.rsLista.IsOpen() || !o.rsOD.IsOpen()) okvirStampe::Neuspeh("Specifikacija uz OD");
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
        const RecordSet redovi = modRs::KopirajRsUYu(o.rsOD);
        // The layout is made anew for each print, so the texts replaced below do not carry over to
        // an OPJ breakdown.
        report::Izvestaj r = rptObrasciPlata::rptOPJ_Spec();
        Postavi(r, "Text3",
                s("Specifikacija doprinosa za zdravstveno osiguranje uz poresku prijavu"));
        Postavi(r, "Text2", s("PP OD"));
        Postavi(r, "txtSifraOpstine", s("[ifra filijale"));
        Postavi(r, "txtNazivOpstine", s("Naziv filijale"));
        Postavi(r, "txtPIB", s("PIB ISPLATIOCA: ") + firma.pib);
        // Both totals are valid only after Izlistaj_OD_Specifikaciju. The pattern prints whole
        // numbers with grouped thousands, and `lblPorez` heads the employee's column here.
        Postavi(r, "txtUkupno", report::formatirajBroj(o.dblUkupnoZ, s("##,##0")));
        Postavi(r, "txtUkupnoP", report::formatirajBroj(o.dblUkupnoP, s("##,##0")));
        Postavi(r, "lblPorez", s("Na teret zaposlenog"));
        Postavi(r, "lblNaTeretPoslodavca", s("Na teret poslodavca"));
        okvirStampe::Predaj(r.slozi(redovi), true);
    });
}

}  // namespace zorel
