// The procedures of the look-ups by key that match partners and business units across databases.
// Several rows with the same key give the first one; an empty key matches nothing.
#include "data/KatalogProcedura.h"

namespace zorel::masterdata::partneri {
namespace {

void regPrenosProcedure(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The first id of the query for a non-empty text key; none otherwise.
void poTekstu(PozivProcedure& p, const char* parametar, const char* sql) {
    const QString kljuc = p.pText(QLatin1String(parametar)).trimmed();
    if (kljuc.isEmpty()) return;
    p.postaviIzlaz(p.skalar(QLatin1String(sql), {{QStringLiteral("Kljuc"), kljuc}}));
}

}  // namespace

void registrujProcedurePrenosa() {
    regPrenosProcedure("s_PL_Daj_ID_Po_PIBu", [](PozivProcedure& p) {
        poTekstu(p, "@PIB", "SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_PIB = :Kljuc");
    });
    regPrenosProcedure("s_PL_Daj_ID_Po_Staroj_Sifri", [](PozivProcedure& p) {
        poTekstu(p, "@StaraSifra",
                 "SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Stara_Sifra = :Kljuc");
    });
    regPrenosProcedure("s_PL_Daj_Id_Banke_Po_Staroj_Sifri", [](PozivProcedure& p) {
        poTekstu(p, "@StaraSifra",
                 "SELECT MIN(p.Pl_Id) FROM Pravna_Lica p JOIN Vrste_Pravnih_Lica v ON v.Vpl_Id = "
                 "p.Vpl_Id "
                 "WHERE v.Vpl_Banka = -1 AND p.Pl_Stara_Sifra = :Kljuc");
    });
    regPrenosProcedure("s_Poslovne_Jedinice_Daj_ID_Po_Red_Br", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(QStringLiteral("SELECT MIN(Pj_Id) FROM Poslovne_Jedinice "
                                               "WHERE Pl_Id = :PlId AND Pj_Red_Br = :RedBr"),
                                {{QStringLiteral("PlId"), p.pInt(QStringLiteral("@PlId"))},
                                 {QStringLiteral("RedBr"), p.pInt(QStringLiteral("@RedBr"))}}));
    });
}

}  // namespace zorel::masterdata::partneri
