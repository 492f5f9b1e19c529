#include "finance/blagajna/clsBlagajnaVP.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"

#include <exception>

namespace zorel {
namespace {

const QString kIzvor = QStringLiteral("BUS.Vrste_Blagajnickih_Promena");

using parametri::ceo;
using parametri::tekst;

}  // namespace

clsBlagajnaVP::clsBlagajnaVP() = default;
clsBlagajnaVP::~clsBlagajnaVP() = default;

bool clsBlagajnaVP::Izlistaj() {
    try {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Vrste_Blagajnickih_Promena_Lista"),
                                          {ceo("@KomId", sesija().lngKomId)});
        if (!rs.IsOpen()) return false;
        rsLista = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Izlistaj"));
        return false;
    }
}

bool clsBlagajnaVP::Vidi(int lngVbpId) {
    try {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Vrste_Blagajnickih_Promena_Vidi"),
                                          {ceo("@VbpId", lngVbpId)});
        if (!rs.IsOpen()) return false;
        rsJedan = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Vidi"));
        return false;
    }
}

int clsBlagajnaVP::Dodaj(const QString& strNaziv, const QString& strOznaka) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Vrste_Blagajnickih_Promena_Dodaj"),
            {ceo("@KomId", sesija().lngKomId), tekst("@Naziv", 150, strNaziv),
             tekst("@Oznaka", 5, strOznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

int clsBlagajnaVP::NadjiUAgenciji(const QString& strNaziv, const QString& strOznaka) {
    try {
        const int id = dba_.RunSPReturnInteger(
            QStringLiteral("s_Vrste_Blagajnickih_Promena_Daj_Id"),
            {ceo("@KomId", sesija().lngKomId), tekst("@Oznaka", 5, strOznaka)});
        if (id > 0) return id;
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Vrste_Blagajnickih_Promena_Dodaj"),
            {ceo("@KomId", sesija().lngKomId), tekst("@Naziv", 150, strNaziv),
             tekst("@Oznaka", 5, strOznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("NadjiUAgenciji"));
        return 0;
    }
}

}  // namespace zorel
