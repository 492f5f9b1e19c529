// clsSirAvansni: the goods lines of a goods advance (Sia_Rac). Saving a line computes its tax
// and value, rebuilds the advance's revenue lines and refreshes the header's totals, all in one
// transaction; deleting one refreshes the header's totals with it.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsSirAvansni {
  public:
    clsSirAvansni() = default;
    ~clsSirAvansni();
    clsSirAvansni(const clsSirAvansni&) = delete;
    clsSirAvansni& operator=(const clsSirAvansni&) = delete;

    int lngSiaId = 0, lngZiaId = 0;
    int lngRobId = -1;
    int lngPorId = -1;
    int lngRedBr = 0;
    QString strOpis;
    double dblKolicina = 0, dblCena = 0, dblRabat = 0, dblProsCen = 0;
    double dblPorez = 0, dblVrednost = 0;
    QString strRoba, strSifraDob, strJm, strTr;
    double dblStopa = 0;
    bool blnImaPorez = false;

    RecordSet rsLista;

    bool PostaviInicijalneVrednosti(int lngZiaId);
    bool PostaviSvojstva(int lngSiaId);
    void NapuniListu(int lngZiaId, const QString& strUslov = {});
    // The line's id; 0 when the header's check refused the refreshed totals (nothing saved);
    // -1 on an error (nothing saved).
    int Izmeni(int lngSiaId);
    bool Brisi(int lngSiaId);
    int Dodaj(int lngZiaId);
    static double SumirajVrednosti(int lngZiaId);
    // Every line's tax and value again at its whole-number rate, with tax or without; inside
    // the caller's transaction.
    static void PreracunajPorez(int lngZiaId, bool blnImaPorez);
    static double SumirajPorez(int lngZiaId);
    static int DajZiaID(int lngSiaId);

  private:
    int sacuvaj(int siaId);
};

}  // namespace zorel
