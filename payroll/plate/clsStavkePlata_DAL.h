// clsStavkePlata_DAL: the value rows of salaries (s_Stavke_Plata_*) and the sums and counts over
// a run that the statutory forms and the calculation read. Errors are reported under
// "DAL.Stavke plata" or swallowed, as each member says; a reported or swallowed error gives 0
// (the lists no set). The scalar members give -1 when the procedure gives no value.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace zorel {

class clsStavkePlata_DAL {
  public:
    // One row's four values, as the rows of one salary are saved together.
    struct Vrednosti {
        int spltId = 0;
        double procenat = 0, casova = 0, bodova = 0, dinara = 0;
    };

    // Silent.
    RecordSet Izlistaj(int lngPltId);
    RecordSet IzlistajObracuna(int lngOpId);  // every salary's rows of a run, by salary
    RecordSet Vidi(int lngSpltId);
    // -1 when the procedure ran; 0 when it failed (reported).
    int Izmeni(int lngSpltId, double dblProcenat, double dblCasova, double dblBodova,
               double dblDinara);
    // Silent.
    int Brisi(int lngSpltId);
    int Formiraj(int lngPltId);
    // The dinars of the salary's element of that code; -1 when there is none (or it is empty).
    double DajVrednostPoNazivu(int lngPltId, const QString& strElement);
    int UpisiVrednostPoNazivu(int lngPltId, const QString& strElement, double dblIznos);
    double DajVrednostElementaPoObracunu(int lngOpId, const QString& strElement);
    int DajBrojRadnikaPoElementu(int lngOpId, const QString& strElement);
    int DajBrojZaposlenih(int lngOpId, int lngSssId, const QString& strElement,
                          double dblDonjaGranica, double dblGornjaGranica, bool blnOsnivaci);
    double DajVrednostPoStruci(int lngOpId, const QString& strElement, int lngSssId,
                               double dblDonjaGranica, double dblGornjaGranica, bool blnOsnivaci,
                               bool blnKumulativno);
    double DajOsnovicuPoStruci(int lngOpId, const QString& strElement, int lngSssId,
                               double dblDonjaGranica, double dblGornjaGranica, bool blnOsnivaci,
                               bool blnKumulativno);
    // With its paras; the forms round it.
    double DajVrednostDoprinosa(int lngOpId, const QString& strElement, double dblDonjaGranica,
                                double dblGornjaGranica, bool blnOsnivaci, bool blnKumulativno);
    double DajVrednostDoprinosaBezTekuceg(int lngOpId, const QString& strElement,
                                          double dblDonjaGranica, double dblGornjaGranica,
                                          bool blnOsnivaci, bool blnKumulativno);
    // Per salary of the runs its founders' flag and each element's sum, of the codes given
    // (none: every code; s_Stavke_Plata_Elementi_Po_Platama); a failure is reported and gives
    // no set.
    RecordSet IzlistajElementePoPlatama(int lngOpId, bool blnKumulativno, bool blnBezTekuceg,
                                        const QStringList& elementi = {});
    int DajBrojZaposlenihPoTipu(int lngOpId, bool bln80, bool bln100, bool blnNepotpuno,
                                bool blnOsnivac, bool blnPripravniciDo30, bool blnMladjiOd30,
                                bool blnInvalidi);
    // DajBrojZaposlenihPoTipu of each flag alone (and the founders' when given) in one read: a
    // row with the columns Doprinosi80, Doprinosi100, NepotpunoRadnoVreme, PripravniciDo30,
    // MladjiOd30 and Invalidi; a failure is reported and gives no set.
    RecordSet IzlistajBrojZaposlenihPoTipovima(int lngOpId, bool blnOsnivac);
    // Silent.
    double DajNajmanjuZaradu(int lngSpltId);
    double DajPrethodnuOsnovicuZaDoprinose(const QDateTime& datMesec, const QDateTime& datDatum,
                                           int lngRadId, int lngOpId);
    double DajPrethodniBruto(const QDateTime& datMesec, const QDateTime& datDatum, int lngRadId,
                             int lngOpId);
    // The active firm's M-4 auxiliary summary (s_M4_Pomocni_Zbirni_Lista); a failure is
    // reported by the data access and gives no set.
    RecordSet IzlistajM4PomocniZbirni(int intGodina, bool blnOsnivaci);
    // The employment's salaries in the other runs of the run's type and month; an error goes
    // to the caller.
    int DajBrojPlataIstogTipa(int lngOpId, int lngRadId);

    // The rows of one salary in one transaction: true when all were saved; a failure rolls
    // every row back and is reported once, after the rollback ("Izmeni").
    bool IzmeniZajedno(const std::vector<Vrednosti>& redovi);

  private:
    DBAccess dba_;
};

}  // namespace zorel
