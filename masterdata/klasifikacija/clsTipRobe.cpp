/*
 * Reads and changes the article types through their procedures and decides which type counts as a
 * service. Izlistaj and Vidi replace their set only after a successful read. Dodaj, Izmeni and
 * DajId report an error, while the reads and Brisi stay silent. The service rule is written once
 * for the program and once for SQL, and both forms must be changed together.
 */
#include "masterdata/klasifikacija/clsTipRobe.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorTipRobe = QStringLiteral("BUS.Tipovi_Roba");
}  // namespace

bool clsTipRobe::JeUsluga(const QString& naziv, const QString& oznaka) {
    // Either sign is enough: a mark of " usl " makes a service whatever the name is, and so does
    // the name "Usluge" with an empty mark.
    return oznaka.trimmed().compare(QLatin1String("USL"), Qt::CaseInsensitive) == 0 ||
           naziv.trimmed().compare(QLatin1String("USLUGE"), Qt::CaseInsensitive) == 0;
}

QString clsTipRobe::UslovUsluge(const QString& alias) {
    // COALESCE turns a type missing from an outer join into empty texts, so the condition is false
    // and not Null and can also be negated. The outer brackets keep the OR together when the
    // caller joins it with AND. The alias replaces both %1 markers.
    return QStringLiteral(
               "(UPPER(TRIM(COALESCE(%1.Tr_Oznaka, ''))) = 'USL' OR "
               "UPPER(TRIM(COALESCE(%1.Tr_Naziv, ''))) = 'USLUGE')")
        .arg(alias);
}

clsTipRobe::~clsTipRobe() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// A failed read keeps the set as it was.
void clsTipRobe::Izlistaj() {
    RecordSet rs = tiho(kIzvorTipRobe, "Izlistaj", RecordSet(),
                        [&] { return dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Roba_Lista")); });
    // The fallback of a failed call is an unopened set, so this test is what protects the earlier
    // list.
    if (rs.IsOpen()) rsLista = rs;
}

void clsTipRobe::Vidi(int trId) {
    RecordSet rs = tiho(kIzvorTipRobe, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Roba_Vidi"), {ceo("@TrId", trId)});
    });
    // Only the opening is tested, so an open set without rows still replaces rsJedno.
    if (rs.IsOpen()) rsJedno = rs;
}

int clsTipRobe::Dodaj(const QString& sifra, const QString& naziv, const QString& oznaka) {
    return prijavi(kIzvorTipRobe, "Dodaj", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Tipovi_Roba_Dodaj"),
            {tekst("@Sifra", 2, sifra), tekst("@Naziv", 70, naziv), tekst("@Oznaka", 15, oznaka)});
    });
}

bool clsTipRobe::Izmeni(int trId, const QString& sifra, const QString& naziv,
                        const QString& oznaka) {
    return prijavi(kIzvorTipRobe, "Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Tipovi_Roba_Izmeni"),
                          {ceo("@TrId", trId), tekst("@Sifra", 2, sifra),
                           tekst("@Naziv", 70, naziv), tekst("@Oznaka", 15, oznaka)});
    });
}

bool clsTipRobe::Brisi(int trId) {
    return tiho(kIzvorTipRobe, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Tipovi_Roba_Brisi"), {ceo("@TrId", trId)});
    });
}

int clsTipRobe::DajId(const QString& oznaka) {
    return prijavi(kIzvorTipRobe, "DajId", 0, [&] {
        // The procedure compares the mark with the stored one as given, without the trimming and
        // case folding of JeUsluga.
        return dba_.RunSPReturnInteger(QStringLiteral("s_Tipovi_Roba_Daj_Id"),
                                       {tekst("@Oznaka", 15, oznaka)});
    });
}

}  // namespace zorel
