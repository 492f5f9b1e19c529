#include "finance/kompenzacije/clsZatvaranje.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekst;

const QString kIzvorKompenzacijeZatvaranje = QStringLiteral("BUS.Zatvaranja");

modOpsti::ListaParametara vrednostiKompenzacijeZatvaranje(int plId, int zurId, int zirId, int redBr,
                                                          const QString& brDok, const QDateTime& d,
                                                          const QDateTime& val, double duguje,
                                                          double potrazuje, bool dob, bool kup,
                                                          const QString& napomena) {
    return {
        ceo("@PlId", plId),         ceo("@ZurId", zurId),       ceo("@ZirId", zirId),
        ceo("@RedBr", redBr),       tekst("@BrDok", 15, brDok), datum("@Datum", d),
        datum("@Valuta", val),      broj("@Duguje", duguje),    broj("@Potrazuje", potrazuje),
        logicki("@Dobavljac", dob), logicki("@Kupac", kup),     tekst("@Napomena", 250, napomena)};
}

}  // namespace

clsZatvaranje::~clsZatvaranje() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

void clsZatvaranje::Izlistaj(int komId, int zurId, int zirId) {
    Tiho(kIzvorKompenzacijeZatvaranje, "Izlistaj", 0, [&] {
        rsLista =
            dba_.RunSPReturnRS(s("s_Zatvaranja_Lista"),
                               {ceo("@KomId", komId), ceo("@ZurId", zurId), ceo("@ZirId", zirId)});
        return 0;
    });
}

void clsZatvaranje::Vidi(int zatvId) {
    Tiho(kIzvorKompenzacijeZatvaranje, "Vidi", 0, [&] {
        rsJedno = dba_.RunSPReturnRS(s("s_Zatvaranja_Vidi"), {ceo("@ZatvId", zatvId)});
        return 0;
    });
}

int clsZatvaranje::Dodaj(int komId, int plId, int zurId, int zirId, int redBr, const QString& brDok,
                         const QDateTime& d, const QDateTime& val, double duguje, double potrazuje,
                         bool dob, bool kup, const QString& napomena) {
    return Prijavljeno(kIzvorKompenzacijeZatvaranje, "Dodaj", 0, [&] {
        modOpsti::ListaParametara l = vrednostiKompenzacijeZatvaranje(
            plId, zurId, zirId, redBr, brDok, d, val, duguje, potrazuje, dob, kup, napomena);
        l.prepend(ceo("@KomId", komId));
        const int id = dba_.RunSPReturnInteger(s("s_Zatvaranja_Dodaj"), l);
        return id > 0 ? id : -1;
    });
}

bool clsZatvaranje::Izmeni(int zatvId, int plId, int zurId, int zirId, int redBr,
                           const QString& brDok, const QDateTime& d, const QDateTime& val,
                           double duguje, double potrazuje, bool dob, bool kup,
                           const QString& napomena) {
    return Prijavljeno(kIzvorKompenzacijeZatvaranje, "Izmeni", false, [&] {
        modOpsti::ListaParametara l = vrednostiKompenzacijeZatvaranje(
            plId, zurId, zirId, redBr, brDok, d, val, duguje, potrazuje, dob, kup, napomena);
        l.prepend(ceo("@ZatvId", zatvId));
        return dba_.RunSP(s("s_Zatvaranja_Izmeni"), l);
    });
}

bool clsZatvaranje::Brisi(int zatvId) {
    return Tiho(kIzvorKompenzacijeZatvaranje, "Brisi", false,
                [&] { return dba_.RunSP(s("s_Zatvaranja_Brisi"), {ceo("@ZatvId", zatvId)}); });
}

int clsZatvaranje::SledeciRedniBroj() {
    return modStandardneFunkcije::DajSledeciBroj(s("Zatvaranja"), s("Zatv_Red_Br"));
}

}  // namespace zorel
