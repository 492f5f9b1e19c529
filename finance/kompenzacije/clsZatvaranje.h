// clsZatvaranje: the special closings of a firm (Zatvaranja), each an open item of its own that
// payment links close. It has no posted state.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZatvaranje {
  public:
    ~clsZatvaranje();

    RecordSet rsLista;
    RecordSet rsJedno;

    void Izlistaj(int lngKomId, int lngZurId, int lngZirId);
    void Vidi(int lngZatvId);
    // The new Zatv_Id; -1 when none came back; 0 after a reported error.
    int Dodaj(int lngKomId, int lngPlId, int lngZurId, int lngZirId, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QDateTime& dtValuta,
              double dblDuguje, double dblPotrazuje, bool blnDobavljac, bool blnKupac,
              const QString& strNapomena);
    bool Izmeni(int lngZatvId, int lngPlId, int lngZurId, int lngZirId, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, const QDateTime& dtValuta,
                double dblDuguje, double dblPotrazuje, bool blnDobavljac, bool blnKupac,
                const QString& strNapomena);
    // The closing with the payment links that close it.
    bool Brisi(int lngZatvId);

    // The proposed ordinal of a new closing: this year's, per firm.
    static int SledeciRedniBroj();

  private:
    DBAccess dba_;
};

}  // namespace zorel
