// clsOJ: the organisational units of the active firm (a tree by OJ_Id_Roditelj), their types,
// and the units a user belongs to. List members, Vidi and Brisi show nothing on an error and
// return false; Dodaj, Izmeni and NadjiPoSifri report it (source "BUS.Organizacione_Jedinice").
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

class clsOJ {
  public:
    clsOJ() = default;
    ~clsOJ();
    clsOJ(const clsOJ&) = delete;
    clsOJ& operator=(const clsOJ&) = delete;

    RecordSet rsListaTOJ;          // IzlistajTOJ: Toj_Id, Toj_NAZIV
    RecordSet rsLista;             // Izlistaj: Oj_Id, OJ_Id_Roditelj, Oj_Sifra, Oj_Naziv, ...
    RecordSet rsJedan;             // Vidi
    RecordSet rsListaPoKorisniku;  // IzlistajPoKorisniku: Oj_Id, Oj_Naziv

    // "s_TOJ_Lista".
    bool IzlistajTOJ();
    // "s_OJ_Izbor" for lngKomId; blnSektori: only the units that have units under them.
    bool IzlistajZaIzbor(bool blnSektori);
    // "s_OJ_Lista" for lngKomId. On an error: silent, false, rsLista without rows.
    bool Izlistaj();
    bool IzlistajPoSektoru(int lngOjIdSektor);
    bool IzlistajPoSektoruZaPlanTroskova(int lngOjIdSektor, int lngGodina);
    bool IzlistajSektoreZaPlanTroskova(int lngGodina);
    // "s_OJ_Lista_Po_Korisniku". On an error: silent, false.
    bool IzlistajPoKorisniku(int korId);
    bool Vidi(int lngOjId);
    // The new id; -1 when the procedure gave none; 0 after a reported error. The caller
    // converts the texts.
    int Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOpis,
              const QString& strOznaka, int lngTojId, int lngOjIDRoditelj);
    // The name goes through modFont::WinUUnicode here. A change never moves the unit.
    bool Izmeni(int lngOjId, const QString& strSifra, const QString& strNaziv,
                const QString& strOpis, const QString& strOznaka, int lngTojId,
                int lngOjIDRoditelj);
    // False when the unit has units under it or is in use.
    bool Brisi(int lngOjId);
    // The id of the firm's unit with that code, on the transfer database when
    // blnNaDislociranojBazi; -1 when there is none; 0 after a reported error.
    int NadjiPoSifri(const QString& strSifra, bool blnNaDislociranojBazi);

  private:
    bool lista(const char* procedura, const char* clan, const modOpsti::ListaParametara& l,
               RecordSet& u);

    DBAccess dba_;
};

}  // namespace zorel
