// clsOpstine: the municipalities. The five members of the code list, the lists of the
// local-surtax returns, and the look-ups that find or create the same municipality, by its
// code, in the transfer database or here. The look-ups give the id, or 0: no municipality, no
// code, or a reported error (after which nothing is created).
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"

#include <QDateTime>

namespace zorel {

class clsOpstine : public clsSifarnik {
  public:
    clsOpstine();

    using clsSifarnik::Dodaj;
    using clsSifarnik::Izmeni;
    int Dodaj(int lngOpsIdFilijala, const QString& strSifra, const QString& strNaziv,
              double dblSamodoprinos, const QString& strTekuciRacun,
              const QString& strPozivNaBrojSufiks);
    bool Izmeni(int lngOpsId, int lngOpsIdFilijala, const QString& strSifra,
                const QString& strNaziv, double dblSamodoprinos, const QString& strTekuciRacun,
                const QString& strPozivNaBrojSufiks);

    int IzlistajZaMUNK(const QDateTime& dtOd, const QDateTime& dtDo, int lngZaposleni);
    int IzlistajZaMUNKPoObracunu(int lngZiflId, int lngZaposleni);
    int IzlistajZaOPJ(const QDateTime& dtOd, const QDateTime& dtDo, int lngOPJ, int lngZaposleni);

    // The matching municipality on the other side, made there when it has none; 0 for none.
    // `greska` (when given) tells a reported failure from none, so a transfer stops there.
    int NadjiOpsIdNaServeruZaPrenos(int lngOpsId, bool* greska = nullptr);
    // -1 when no municipality has the code, 0 after a reported error.
    int NadjiOpsIdPoSifri(const QString& strSifra, bool blnNaServeruZaPrenos);
    int NapraviOpstinuNaServeruZaPrenos(int lngOpsId);
    int NadjiOpsIdUAgenciji(int lngOpsIdPrenos, bool* greska = nullptr);
    // From rsJedno as the transfer-database view left it.
    int NapraviOpstinuUAgenciji();
    int VidiNaServeruZaPrenos(int lngOpsIdPrenos);

  private:
    void vidiNaPrenosu(int id);  // raises on an error
    DBAccess dba_;
};

}  // namespace zorel
