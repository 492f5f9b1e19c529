#include "ledger/nalozi/clsFin.h"

#include "core/DBAccess.h"
#include "core/modStandardneFunkcije.h"
#include "ledger/nalozi/Clanovi.h"

namespace zorel {
namespace {
using namespace nalozi;
const QString kIzvor = QStringLiteral("BUS.PK");
}  // namespace

clsFin::clsFin() : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsFin::~clsFin() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

int clsFin::DodajTipKnjiznogNaloga(const QString& strNaziv, const QString& strOznaka) {
    return prijavi(kIzvor, "DodajTipKnjiznogNaloga", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Dodaj"),
                                      {tekst("@Naziv", 150, strNaziv), tekst("@Oznaka", 10, strOznaka)});
    });
}

bool clsFin::IzmeniTipKnjiznogNaloga(int lngTknId, const QString& strNaziv, const QString& strOznaka) {
    return prijavi(kIzvor, "IzmeniTipKnjiznogNaloga", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Izmeni"),
                         {ceo("@TknId", lngTknId), tekst("@Naziv", 150, strNaziv), tekst("@Oznaka", 10, strOznaka)});
    });
}

bool clsFin::BrisiTipKnjiznogNaloga(int lngTknId) {
    return tiho(kIzvor, "BrisiTipKnjiznogNaloga", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Brisi"), {ceo("@TknId", lngTknId)});
    });
}

bool clsFin::VidiTipKnjiznogNaloga(int lngTknId) {
    return tiho(kIzvor, "VidiTipKnjiznogNaloga", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Vidi"), {ceo("@TknId", lngTknId)});
        return rsJedno.IsOpen();
    });
}

bool clsFin::IzlistajTipoveKnjiznihNaloga() {
    return tiho(kIzvor, "IzlistajTipoveKnjiznihNaloga", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Lista"));
        return rsLista.IsOpen();
    });
}

}  // namespace zorel
