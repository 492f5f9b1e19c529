// clsZatvaranje: the special closings of a firm (Zatvaranja), each an open item of its own that
// payment links close. It has no posted state.
#pragma once
#include "core/RedniBroj.h"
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
    // The ordinal the last add stored: the one given, or the next free one when another closing
    // of the firm and the year had it meanwhile (the dialog tells the change).
    int lngRedBr = 0;
    // The last change was refused with a message already shown (a taken ordinal).
    bool blnOdbijeno = false;

    void Izlistaj(int lngKomId, int lngZurId, int lngZirId);
    void Vidi(int lngZatvId);
    // The new Zatv_Id; -1 when none came back; 0 after a reported error. The ordinal is taken
    // under the lock of the firm and the year of the date: a taken one becomes the next free one.
    int Dodaj(int lngKomId, int lngPlId, int lngZurId, int lngZirId, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QDateTime& dtValuta,
              double dblDuguje, double dblPotrazuje, bool blnDobavljac, bool blnKupac,
              const QString& strNapomena);
    // A changed ordinal, or one moved into another year, that another closing has is refused
    // ("Redni broj ve} postoji !", blnOdbijeno), nothing written.
    bool Izmeni(int lngZatvId, int lngPlId, int lngZurId, int lngZirId, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, const QDateTime& dtValuta,
                double dblDuguje, double dblPotrazuje, bool blnDobavljac, bool blnKupac,
                const QString& strNapomena);
    // The closing with the payment links that close it.
    bool Brisi(int lngZatvId);

    // The proposed ordinal of a new closing: this year's, per firm.
    static int SledeciRedniBroj();
    // The ordinal's scope: the firm, the year of Zatv_Datum; the closing itself left out.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZatvId = 0);

  private:
    DBAccess dba_;
};

}  // namespace zorel
