// clsSOOS_DAL: the calculations' lines through their procedures: the four views of a header's
// lines, the periodic sums of the active firm, the writers and the latest lines of both books.
// Dodaj (0) and Izmeni (false) report their errors under "DAL.Stavke_Obracuna_OS"; the others
// ignore theirs (a closed set, false, 0 or the zero date).
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

// A line's values as the writers take them.
struct StavkaObracunaOS {
    int lngOsId = 0, lngOjId = 0, lngAmpgrId = 0, lngRbr = 0;
    QDateTime dtOd, dtDo;
    int lngBrojMeseci = 0;
    double dblNabavnaVrednost = 0, dblOtpisanaVrednost = 0, dblAmortizacija = 0;
    int lngKolicina = 0;
    double dblStopa = 0, dblKoef = 0, dblRevNabavneVrednosti = 0, dblRevOtpisaneVrednosti = 0,
           dblEfekatRevalorizacije = 0, dblSadasnjaVrednost = 0, dblPocetniSaldo = 0,
           dblPribavljenaSredstva = 0, dblOtudjenaSredstva = 0;
};

class clsSOOS_DAL {
  public:
    RecordSet Izlistaj(int lngZoosId);
    RecordSet IzlistajPoKontima(int lngZoosId);
    RecordSet IzlistajPoGrupama(int lngZoosId);
    RecordSet IzlistajPoOJ(int lngZoosId);
    RecordSet IzlistajPoKontimaIOJ_Periodicni(const QDateTime& dtOd, const QDateTime& dtDo);
    RecordSet Vidi(int lngSoosId);
    int Dodaj(int lngZoosId, const StavkaObracunaOS& s);
    // The header, the tax group and the months stay.
    bool Izmeni(int lngSoosId, const StavkaObracunaOS& s);
    bool Brisi(int lngSoosId);
    // Every line of the header; false when it failed (reported).
    bool BrisiStavkeObracuna(int lngZoosId);
    QDateTime DajDatumZadnjegObracuna(int lngOsId);
    double DajVrednostZadnjegPoreskogObracuna(int lngAmpgrId);      // -1 when none
    int DajIdZadnjegPoreskogObracuna(int lngOsId, int lngAmpgrId);  // -1 when none
    QDateTime DajDatumZadnjegPoreskogObracuna(int lngOsId, int lngAmpgrId);
    int DajId(int lngZoosId, int lngOsId);  // -1 when none
    bool Proknjizi(int lngSoosId);
    bool Rasknjizi(int lngSoosId);
    // For the run over the active firm: each asset's latest accounting line's end (Os_Id,
    // Soos_Do), and every asset's state on a day per unit (Os_Id, Oj_Id, Kolicina, Nab, Otp,
    // unrounded). A failure is reported and gives a closed set.
    RecordSet IzlistajDatumeZadnjegObracuna();
    RecordSet IzlistajStanjeZaObracun(const QDateTime& dtDo);
    // The posted location changes (Os_Id, Plos_Datum) dated after the whole of dtPosle up to
    // the whole of dtDo.
    RecordSet IzlistajPromeneZaObracun(const QDateTime& dtPosle, const QDateTime& dtDo);
    // For the tax run: the firm's assets (Os_Id, Ampgr_Id, Os_Datum_Nabavke,
    // Os_Nabavna_Vrednost) in the calculation list's order; the tax view on a day
    // (clsOS_BUS.VidiPoreski's columns) of the assets of the groups of kind 1 (`grupe` 1), of the
    // other kinds (2, without Stos_Id) or of both (3); the asset tax lines (Os_Id, Soos_Do,
    // Soos_Otpisana_Vrednost, Soos_Amortizacija), each asset's latest first. A failure is
    // reported and gives a closed set.
    RecordSet IzlistajSredstvaPoreskihGrupa();
    RecordSet IzlistajPoreskoStanje(const QDateTime& dtDo, int grupe);
    RecordSet IzlistajPoreskeStavkeSredstava();

  private:
    RecordSet lista(const char* procedura, int lngZoosId);
    bool tiho(const char* procedura, int lngSoosId);
    DBAccess dba_;
};

}  // namespace zorel
