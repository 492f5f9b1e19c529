#include "masterdata/sifarnici/clsSifarnik.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"

namespace zorel {

using sifarnici::Vrsta;

clsSifarnik::~clsSifarnik() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

modOpsti::Parametar clsSifarnik::kljuc(int id) const {
    return modOpsti::NapraviParametar(s_.parametarKljuca, AdoTip::adInteger, 4, id);
}

modOpsti::ListaParametara clsSifarnik::parametri(const QVariantMap& vrednosti) const {
    modOpsti::ListaParametara l;
    for (const sifarnici::Polje* p : s_.parametri()) {
        const QVariant v = vrednosti.value(p->kolona);
        switch (p->vrsta) {
            case Vrsta::Veza:
                l << modOpsti::NapraviParametar(p->parametar, AdoTip::adInteger, 4, v.toInt());
                break;
            case Vrsta::Broj:
                l << modOpsti::NapraviParametar(p->parametar, AdoTip::adDouble, 8, v.toDouble());
                break;
            default:
                // The column's width: a longer text is cut, as the parameter would.
                l << modOpsti::NapraviParametar(p->parametar, AdoTip::adVarWChar, p->duzina,
                                                v.toString().left(p->duzina));
        }
    }
    return l;
}

// Errors of the list and the view show nothing; the sets stay as they were read.
int clsSifarnik::Izlistaj() {
    try {
        rsLista = dba_.RunSPReturnRS(s_.procedura("Lista"), s_.argumentiListe);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s_.izvor, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsSifarnik::Vidi(int id) {
    try {
        rsJedno = dba_.RunSPReturnRS(s_.procedura("Vidi"), {kljuc(id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s_.izvor, QStringLiteral("Vidi"));
    }
    return 0;
}

int clsSifarnik::Dodaj(const QVariantMap& vrednosti) {
    try {
        return dba_.RunSPReturnInteger(s_.procedura("Dodaj"), parametri(vrednosti));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s_.izvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsSifarnik::Izmeni(int id, const QVariantMap& vrednosti) {
    try {
        modOpsti::ListaParametara l = parametri(vrednosti);
        l.prepend(kljuc(id));
        return dba_.RunSP(s_.procedura("Izmeni"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s_.izvor, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsSifarnik::Brisi(int id) {
    try {
        return dba_.RunSP(s_.procedura("Brisi"), {kljuc(id)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s_.izvor, QStringLiteral("Brisi"));
        return false;
    }
}

}  // namespace zorel
