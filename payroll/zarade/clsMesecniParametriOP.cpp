#include "payroll/zarade/clsMesecniParametriOP.h"

#include "data/DBAccess.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorMesecniParametri = QStringLiteral("BUS.Mesecni_Parametri_Obracuna_Zarada");

modOpsti::ListaParametara vrednostiMeseca(const clsMesecniParametriOP::Vrednosti& v) {
    return {broj("@ProsecnaZaradaUPrivredi", v.prosecnaZaradaUPrivredi),
            broj("@ProsecnaZaradaURepublici", v.prosecnaZaradaURepublici),
            ceo("@BrojRadnihDana", v.brojRadnihDana),
            ceo("@BrojRadnihSati", v.brojRadnihSati),
            broj("@MinimalnaVrednostCasa", v.minimalnaVrednostCasa),
            broj("@MinimalnaOsnovica", v.minimalnaOsnovica),
            broj("@NeoporeziviIznos", v.neoporeziviIznos),
            ceo("@BrojSatiPraznika", v.brojSatiPraznika),
            broj("@NeoporeziviPIO", v.neoporeziviPIO)};
}

modOpsti::ListaParametara mesec(int godina, int mesec) {
    return {ceo("@Godina", godina), ceo("@Mesec", mesec)};
}
}  // namespace

clsMesecniParametriOP::clsMesecniParametriOP()
    : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsMesecniParametriOP::~clsMesecniParametriOP() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsMesecniParametriOP::Izlistaj() {
    return tiho(kIzvorMesecniParametri, "Izlistaj", false, [&] {
        rsLista =
            DBAccess().RunSPReturnRS(QStringLiteral("s_Mesecni_Parametri_Obracuna_Zarada_Lista"));
        return rsLista.IsOpen();
    });
}

int clsMesecniParametriOP::Dodaj(const QDate& datMesec, int lngRedBr, const Vrednosti& v) {
    return prijavi(kIzvorMesecniParametri, "Dodaj", 0, [&] {
        modOpsti::ListaParametara l = vrednostiMeseca(v);
        l.prepend(ceo("@RedBr", lngRedBr));
        l.prepend(datum("@Mesec", datMesec));
        return DBAccess().RunSPReturnInteger(
            QStringLiteral("s_Mesecni_Parametri_Obracuna_Zarada_Dodaj"), l);
    });
}

bool clsMesecniParametriOP::Izmeni(int lngMpozId, const Vrednosti& v) {
    return prijavi(kIzvorMesecniParametri, "Izmeni", false, [&] {
        modOpsti::ListaParametara l = vrednostiMeseca(v);
        l.prepend(ceo("@MpozId", lngMpozId));
        return DBAccess().RunSP(QStringLiteral("s_Mesecni_Parametri_Obracuna_Zarada_Izmeni"), l);
    });
}

bool clsMesecniParametriOP::PostojiProcenat(int intGodina, int intMesec) {
    return prijavi(kIzvorMesecniParametri, "PostojiProcenat", false, [&] {
        return DBAccess().RunSPReturnInteger(
                   QStringLiteral("s_Mesecni_Parametri_Obracuna_Zarada_Postoji_Procenat"),
                   mesec(intGodina, intMesec)) != 0;
    });
}

bool clsMesecniParametriOP::VidiPoDatumu(int intGodina, int intMesec) {
    return prijavi(kIzvorMesecniParametri, "VidiPoDatumu", false, [&] {
        rsJedno = DBAccess().RunSPReturnRS(
            QStringLiteral("s_Mesecni_Parametri_Obracuna_Zarada_Vidi_Po_Datumu"),
            mesec(intGodina, intMesec));
        return rsJedno.IsOpen();
    });
}

}  // namespace zorel
