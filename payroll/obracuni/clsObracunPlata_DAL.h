// clsObracunPlata_DAL: each member runs one procedure of the payroll runs through its DBAccess.
// Dodaj, Izmeni and IzmeniNajmanjuZarade report an error ("DAL.Obracun plata") and give 0
// (false); the others show nothing of their own and give an empty result (-1 for the average
// hour values and the other scalar members). DodajDoprinos and IzmeniDoprinos report an error
// and give 0 (false); PostojiPenzionerNaObracunu reports one and gives false.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "payroll/obracuni/ObracunPlata.h"

#include <optional>

namespace zorel {

class clsObracunPlata_DAL {
  public:
    RecordSet Izlistaj();
    // The active firm's runs (Op_Id, Op_Mesec) whose month lies between the two days.
    RecordSet IzlistajZaPeriod(const QDateTime& datOd, const QDateTime& datDo);
    RecordSet Vidi(int lngOpId);
    RecordSet VidiNajnoviju();
    // The run of the active firm, its month taken as the first day of that month.
    int Dodaj(const ObracunPlata& o);
    bool Izmeni(int lngOpId, const ObracunPlata& o);
    bool Brisi(int lngOpId);
    RecordSet IzlistajTOP();
    RecordSet IzlistajNajmanjeZarade(int lngOpId);
    bool IzmeniNajmanjuZarade(int lngNzId, double dblIznos);
    // The employment's average hour value for the run; -1 when the procedure gives none.
    double DajProsecnuVrednostCasa(int lngOpId, int lngRadId);
    double DajProsecnuVrednostCasaZaDrzavu(int lngOpId, int lngRadId);

    // The firm's chamber contributions.
    RecordSet IzlistajDoprinose();
    // The new Dop_Id; -1 when the procedure gave none.
    int DodajDoprinos(int intRedBr, const QString& strNaziv, const QString& strTekuciRacun,
                      double dblProcenat);
    bool IzmeniDoprinos(int lngDopId, int intRedBr, const QString& strNaziv,
                        const QString& strTekuciRacun, double dblProcenat, bool blnAktivan);
    bool BrisiDoprinos(int lngDopId);
    // The run's payable contribution and tax lines for the active firm.
    RecordSet IzlistajUplatneDoprinose(int lngOpId);

    // The run's payments: salaries by bank and by employee of one bank row, loan instalments
    // by creditor, by group loan of one creditor row and by employee, self-contributions.
    RecordSet IzlistajZbirnoVirmaneZaPlate(int lngOpId);
    RecordSet IzlistajVirmaneZaPlate(int lngOpId, int lngBankaId, bool blnKnjizica);
    RecordSet IzlistajRateKreditaZbirnoPoKreditorima(int lngOpId);
    RecordSet IzlistajRateKreditaZbirnoPoGrupama(int lngOpId, int lngPlId, int lngTrId);
    RecordSet IzlistajRateKredita(int lngOpId, int lngTrId, int lngGkrId);
    RecordSet IzlistajMesneSamodoprinose(int lngOpId);
    // The element's dinars over the run (0 when the run has none of it).
    double SumirajStavku(int lngOpId, const QString& strNazivStavke);
    // The net pay of the run paid in cash (true) or to accounts (false).
    double NetoZaIsplatuRadnicima(int lngOpId, bool blnGotovina);
    RecordSet IzlistajZbirniObracun(int lngOpId);
    RecordSet IzlistajNZ1(int lngOpId);
    RecordSet IzlistajM4(int intGodina, bool blnOsnivaci);
    RecordSet IzlistajPPP2(int intGodina);
    RecordSet IzlistajPPP3(int intGodina);
    RecordSet IzlistajPPP3_Za_Pojedinacni(int intGodina, int lngFlId, int intOPJ, int intGrupa);
    int DajBrojPrimalacaPPP(int intGodina);
    RecordSet Izlistaj_PPP_Primaoce(int intGodina);
    double DajProcenatElementa(int lngOpId, const QString& strNazivStavke);
    // DajProcenatElementa of the elements in one read: a row (Sop_Element, Procenat) for each
    // element the scheme has; a failed read is reported and gives none.
    RecordSet IzlistajProcenteElemenata(int lngOpId, const QStringList& elementi);
    // clsTekuciRacun::DajId and VidiUplatniRacun of the elements in one read: a row
    // (Sop_Element, Utr_Id, Tr_Broj) for each element with a payee account of the subkind and
    // flags; a failed read is reported and gives none.
    RecordSet IzlistajUplatneRacuneElemenata(const QStringList& elementi, int vprId, bool osnivac,
                                             bool radnik, bool trudnica, bool bolovanje);
    bool PostojiPenzionerNaObracunu(int lngOpId);
    RecordSet Izlistaj_OPJ_Specifikaciju(int lngOpId);
    RecordSet Izlistaj_OD_Specifikaciju(int lngOpId, bool blnRadnici, bool blnOsnivaci);
    // The OPJ return's data over the run's posted salaries, its selections made by the caller;
    // an error is thrown to the caller. The elements' amounts by municipality, element and the
    // flags as 0 or 1 (Ops_Id, Sop_Element, Bez_Poreza, Priv_Pov, Pripravnik, Mladji, Invalid,
    // Doprinosi_100, Doprinosi_80, Iznos, Pozitivnih, Stavki), the salaries by the two flags
    // (Bez_Poreza, Priv_Pov, Plata), the voluntary pension premiums against the cap (Ispod,
    // Na_Granici, Pozitivnih).
    RecordSet IzlistajIznoseOPJ(int lngOpId);
    RecordSet IzlistajBrojPlataOPJ(int lngOpId);
    RecordSet DajPremijeOPJ(int lngOpId, double dblGranica);

  private:
    DBAccess& dba();
    RecordSet lista(const char* clan, const char* procedura, const DBAccess::Lista& parametri);
    std::optional<DBAccess> dba_;
};

}  // namespace zorel
