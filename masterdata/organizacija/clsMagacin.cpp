#include "masterdata/organizacija/clsMagacin.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

namespace zorel {
namespace {
using modOpsti::NapraviParametar;
const QString kIzvor = QStringLiteral("BUS.Magacini");

modOpsti::Parametar ceo(const char* ime, int v) {
    return NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, v);
}

modOpsti::ListaParametara podaci(int mesId, int ojId, int redBr, const QString& naziv,
                                 const QString& opis) {
    return {ceo("@KomId", sesija().lngKomId),
            ceo("@MesId", mesId),
            ceo("@OjId", ojId),
            ceo("@RedBr", redBr),
            NapraviParametar(QStringLiteral("@Naziv"), AdoTip::adVarWChar, 50, naziv),
            NapraviParametar(QStringLiteral("@Opis"), AdoTip::adVarWChar, 250, opis)};
}
}  // namespace

clsMagacin::~clsMagacin() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsMagacin::Izlistaj() {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Magacini_Lista"),
                                     {ceo("@KomId", sesija().lngKomId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Izlistaj"));
        rsLista = RecordSet();
    }
    return rsLista.IsOpen();
}

bool clsMagacin::Vidi(int lngMagId) {
    try {
        rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_Magacini_Vidi"), {ceo("@MagId", lngMagId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Vidi"));
        rsJedno = RecordSet();
    }
    return rsJedno.IsOpen();
}

int clsMagacin::Dodaj(int lngMesId, int lngOjId, int lngRedBr, const QString& strNaziv,
                      const QString& strOpis) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Magacini_Dodaj"),
                                       podaci(lngMesId, lngOjId, lngRedBr, strNaziv, strOpis));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsMagacin::Izmeni(int lngMagId, int lngMesId, int lngOjId, int lngRedBr,
                        const QString& strNaziv, const QString& strOpis) {
    try {
        modOpsti::ListaParametara l = podaci(lngMesId, lngOjId, lngRedBr, strNaziv, strOpis);
        l.prepend(ceo("@MagId", lngMagId));
        return dba_.RunSP(QStringLiteral("s_Magacini_Izmeni"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsMagacin::Brisi(int lngMagId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Magacini_Brisi"), {ceo("@MagId", lngMagId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Brisi"));
        return false;
    }
}

int clsMagacin::DajIdPoRednomBroju(int lngRedBr) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Magacini_Daj_Id_Po_Rednom_Broju"),
                                       {ceo("@KomId", sesija().lngKomId), ceo("@RedBr", lngRedBr)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("DajIdPoRednomBroju"));
        return 0;
    }
}

}  // namespace zorel
