// clsStavkePlata_BUS: the value rows of a salary for the screens, and the element matrix in which
// the calculation works: a salary's rows are copied in (NapuniNiz), worked on, and copied back
// into the list or saved (IskopirajNizUrs). Errors are reported under "BUS.Plate".
//
// The matrix: kind 3 percent, 4 hours, 5 points, 6 dinars (the value columns of the editor's
// grid), sub-order 0 to 20 (the row's Sop_Pod_Red_Br, 0 at the top level), order 1 to 15 (the
// row's "Sort"). A row whose place lies outside it raises Greska.
//
// The calculation (ObracunZarade.h) reads the salary's inputs once, when a change is processed,
// and works on the matrix alone until it goes back.
#pragma once
#include "data/RecordSet.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/ObracunZarade.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "payroll/zaposleni/clsRadi.h"
#include "payroll/zarade/clsMesecniParametriOP.h"

#include <QString>
#include <optional>

namespace zorel {

class clsStavkePlata_BUS {
  public:
    static constexpr int kPrvaVrsta = 3, kPoslednjaVrsta = 6, kNajvisePodRedBr = 20,
                         kNajviseRedBr = 15;

    clsStavkePlata_BUS();
    ~clsStavkePlata_BUS();
    clsStavkePlata_BUS(const clsStavkePlata_BUS&) = delete;
    clsStavkePlata_BUS& operator=(const clsStavkePlata_BUS&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;
    // The salary, its run, its employment and the month's parameters of a calculation.
    clsPlata_BUS objPlata;
    clsObracunPlata_BUS objObracun;
    clsRadi objRadnik;
    clsMesecniParametriOP objMesPar;

    // -1; 0 after an error.
    int Izlistaj(int lngPltId);
    // Every salary's rows of the run into rsLista, by salary, each salary's as Izlistaj orders
    // them; -1, 0 after an error.
    int IzlistajObracuna(int lngOpId);
    int Vidi(int lngSpltId);
    // The data class's result; 0 after an error.
    int Izmeni(int lngSpltId, double dblProcenat, double dblCasova, double dblBodova,
               double dblDinara);
    int Brisi(int lngSpltId);
    int Formiraj(int lngPltId);
    double DajVrednostPoNazivu(int lngPltId, const QString& strElement);
    int UpisiVrednostPoNazivu(int lngPltId, const QString& strElement, double dblIznos);

    // The list's rows into the matrix, each value rounded to 4 decimals (Null as 0). The matrix
    // is cleared first, so one object used for several salaries in turn holds only the current
    // one's values; an empty list leaves it as it is. The list is left after its last row.
    void NapuniNiz(RecordSet& lista);
    // The matrix back into the list's rows (a cell of 0 as Null, each row committed), or with
    // bSnimiOdmah saved: the rows of the salary together, in one transaction, unrounded. False
    // when the save failed (nothing of it stays; the failure is reported).
    bool IskopirajNizUrs(RecordSet& lista, bool bSnimiOdmah);
    // The recalculation after a change of one cell of the list's current row; the matrix then
    // goes back to the list (or is saved) whatever the calculation returned. True only when the
    // calculation and the copy back succeeded; false, silently, on any error.
    bool ObradiIzmenuStavke(RecordSet& lista, int intKolona, bool bSnimiOdmah);

    // The calculation's steps on the matrix. objObracun, objPlata and objRadnik hold the run,
    // the salary and its employment. The change of one cell (column intKolona) recomputes the
    // earnings; lngSpltId, the salary's first row, asks for its minimum earnings. True.
    bool ObradiIzmenuJedneStavke(int intRedBr, int intPodRedBr, int intKolona, int lngSpltId);
    // The totals after it, with the inputs the step before read; its messages do not stop it.
    bool ObradiSveStavkeNakonIzmene(RecordSet& lista);
    // A new salary's starting values (the list positioned on any of its rows), its loan
    // instalments in the run recorded, copied back as IskopirajNizUrs does. False on an error
    // (reported) or when the copy back failed. Instalments go only to an employment without a
    // salary in another run of the same type and month; a loan's earlier instalments in the
    // run are deleted first, each once, and a loan whose row remains gets no new one (the row
    // is reported and counts into the total).
    bool PostaviInicijalneVrednosti(RecordSet& lista, bool bSnimiOdmah);

    // An employment's yearly and period lists into rsLista (payroll/plate/GodisnjeListe.cpp):
    // -1; 0 after an error (reported). Element rows: Sort (the top-level group's order), Sop_Id,
    // Sop_Red_Br, Sop_Pod_Red_Br, Sop_Element, Sop_Naziv, Sop_Procenat, Splt_Casova,
    // Splt_Bodova, Splt_Dinara, sorted by Sort, then sub-order. The yearly slip sums every
    // salary whose run's date (Op_Datum) falls in the year, posted or not.
    int IzlistajGodisnjiListic(int lngRadId, int intGodina);
    // The period widened to whole months; the posted salaries' sums of the runs whose month
    // lies in it, divided by the number of months that have a posted salary (none: no rows).
    int IzlistajProsecnuPlatu(int lngRadId, const QDateTime& dtOd, const QDateTime& dtDo);
    // Every active element of the first ten groups (a row without amounts too): Sort,
    // Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Januar ... Decembar, Ukupno: the posted salaries'
    // dinars of the employment in the active firm's runs of the year by their month, Null for a
    // month without any.
    int IzlistajM4Pomocni(int lngRadId, int intGodina);
    // The M-4 auxiliary summary of the active firm's year (payroll/plate/M4PomocniZbirni.h):
    // true; false after the failure is reported.
    bool IzlistajM4PomocniZbirni(int intGodina, bool blnOsnivaci);
    // The same rows through s_M4_Pomocni_Zbirni_Lista; -1 (a failure is reported by the data
    // access and leaves rsLista without a list).
    int IzlistajM4PomocniZbirni_Novi(int intGodina, bool blnOsnivaci);

    // The positions of the matrix that the calculation uses and the scheme lacks, and the
    // contribution and tax rates left at 0.
    static payroll::NalazSheme ProveriShemu();

    // A cell of the matrix; Greska outside it.
    double& Niz(int intVrsta, int intPodRedBr, int intRedBr);
    double Niz(int intVrsta, int intPodRedBr, int intRedBr) const;

  private:
    // The run, salary, employment and month as the objects hold them.
    payroll::UlazObracuna osnovaUlaza();
    // With the procedures' values for the salary of row lngSpltId.
    payroll::UlazObracuna ucitajUlaz(int lngSpltId);
    // The loans' instalments of the run; their total.
    double rateKredita(const payroll::UlazObracuna& u);

    payroll::NizObracuna niz_;
    std::optional<payroll::UlazObracuna> ulaz_;  // read by the change, for the totals after it
};

}  // namespace zorel
