// clsObracunPlata_BUS: the payroll runs of the active firm. Each member makes a
// clsObracunPlata_DAL, calls its member of the same name and keeps the result in its set
// (rsListaTOP run types, rsLista runs, rsJedno one run, rsNZ the run's minimum wages) or
// returns it. An error is reported ("BUS.Obracun plata"); the listing members then give false,
// Dodaj 0, those returning a set a closed one. Dodaj gives the new Op_Id, -1 when the procedure
// gave none.
//
// The lines to pay of a run or a period (Redbr, Doprinos, Procenat, Racun, Iznos,
// V_Sifra_Placanja, V_Broj_Modela, V_Poziv_Na_Broj): the payable contribution and tax lines
// ("253", each amount nudged by 0.0001 before the rounding) and, for one run, the active chamber
// contributions ("290", only above 0, no nudge); whole dinars or cents, a half to even. A
// reference that would only say the firm has no municipality stays empty.
#pragma once
#include "data/RecordSet.h"
#include "payroll/obracuni/ObracunPlata.h"

#include <QDateTime>

namespace zorel {

class clsObracunPlata_BUS {
  public:
    clsObracunPlata_BUS();
    ~clsObracunPlata_BUS();
    clsObracunPlata_BUS(const clsObracunPlata_BUS&) = delete;
    clsObracunPlata_BUS& operator=(const clsObracunPlata_BUS&) = delete;

    RecordSet rsListaTOP;
    RecordSet rsLista;
    RecordSet rsJedno;
    RecordSet rsStampa;
    RecordSet rsOPJ;
    RecordSet rsOD;
    RecordSet rsNZ;
    RecordSet rsPotvrda;
    RecordSet rsFL;
    double dblUkupnoZ = 0;
    double dblUkupnoP = 0;

    bool IzlistajNajmanjeZarade(int lngOpId);
    bool IzlistajTOP();
    bool Izlistaj();
    bool Vidi(int lngOpId);
    // The newest run (by month, then ordinal) of the active firm.
    bool VidiNajnoviju();
    // The run's payment date invalid: none. Its minimum wages are made with it, one per degree.
    int Dodaj(const ObracunPlata& o);
    bool Izmeni(int lngOpId, const ObracunPlata& o);
    bool IzmeniNajmanjuZarade(int lngNzId, double dblIznos);
    // The run with its salaries, their elements, its loan instalment rows and its minimum
    // wages, whole or nothing; a run posted to the ledger is refused.
    bool Brisi(int lngOpId);

    // The lines to pay of the run; a closed set after an error.
    RecordSet ObracunajDoprinose(int lngOpId, bool blnCeoBroj);
    // The contribution and tax lines of every run whose month lies in the period (both days
    // given), merged by name: the first row of a name gives its percent, account and reference.
    RecordSet ObracunajSveDoprinose(const QDateTime& datOd, const QDateTime& datDo,
                                    bool blnCeoBroj);
    // The sum of the active chamber contributions' percentages.
    double UkupanProcenatDoprinosa();

    RecordSet IzlistajZbirnoVirmaneZaPlate(int lngOpId);
    // The employees of one bank row (bank 0: none is current).
    RecordSet IzlistajVirmaneZaPlate(int lngOpId, int lngBankaId, bool blnKnjizica);
    RecordSet IzlistajRateKreditaZbirnoPoKreditorima(int lngOpId);
    RecordSet IzlistajRateKreditaZbirnoPoGrupama(int lngOpId, int lngPlId, int lngTrId);
    RecordSet IzlistajRateKredita(int lngOpId, int lngTrId, int lngGkrId);
    RecordSet IzlistajMesneSamodoprinose(int lngOpId);
    // Into rsStampa.
    bool IzlistajZbirniObracun(int lngOpId);
    // The yearly forms into rsLista (the one recipient's into rsPotvrda); each gives 0. Their
    // procedures come with the forms that print them.
    int IzlistajM4(int intGodina, bool blnOsnivaci);
    int IzlistajPPP2(int intGodina);
    int IzlistajPPP3(int intGodina);
    int IzlistajPPP3_Za_Pojedinacni(int intGodina, int lngFlId, int intOPJ, int intGrupa);
    // Into rsFL.
    bool IzlistajPPPPrimaoce(int intGodina);

    // rsLista the procedure's rows, rsOPJ their tax in whole dinars, the rounding difference
    // spread a dinar a row from the first; the exact total in whole dinars (0 after an error).
    double Izlistaj_OPJ_Specifikaciju(int lngOpId);
    // The persons the caller asked for (IzaberiOsobeOD): 1 employees, 2 founders, 3 both, 0
    // neither. rsLista the procedure's rows, rsOD by branch code with both columns corrected as
    // above, dblUkupnoZ and dblUkupnoP the exact totals; gives 0.
    double Izlistaj_OD_Specifikaciju(int lngOpId, int intOpcija);

    // The 24 lines of the OPJ return (in force from January 2005) into rsOPJ (Red_br, Opis,
    // Broj_Zaposlenih, Iznos in whole dinars, a half to even), the run into rsJedno; false after
    // the reported error (no monthly parameters for the run's month, no RADNIK_POREZ element in
    // the scheme, a failed read), rsOPJ then holding the lines built before it.
    bool IzlistajOPJ_Januar_2005(int lngOpId);
};

}  // namespace zorel
