// The procedures of the partner pick lists (s_PL_Izbor*, s_PLFL_Izbor*, s_PL_Najveci_ID) and of
// the copy of new legal persons into the selection database.
//
// A partner without a place, or whose place has no country, is still listed (left joins).
// Domestic: the country of the partner's place is the home country (Drz_Maticna); foreign: any
// other partner. A bank: a legal person whose kind is a kind of banks (Vpl_Banka).
// The lists of legal and natural persons carry, on a natural person's row, Pl_Id 0 (no legal
// person has that id) and the person's Fl_Id; a legal person's row carries Fl_Id 0.
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"

namespace zorel::masterdata::partneri {
namespace {

const QString kPlIzMesta = QStringLiteral(
    "FROM Pravna_Lica p LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
    "LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id ");
const QString kPlKolone = QStringLiteral(
    "SELECT p.Pl_Id, p.Pl_Sifra, p.Pl_Stara_Sifra, p.Pl_Naziv, m.MES_NAZIV AS Mes_Naziv, p.Pl_PIB");
const QString kTrKolone = QStringLiteral(", t.Tr_Id, t.Tr_Broj ");
const QString kDomaci = QStringLiteral("COALESCE(d.Drz_Maticna, 0) <> 0");
const QString kBanka = QStringLiteral(
    "p.Vpl_Id IN (SELECT v.Vpl_Id FROM Vrste_Pravnih_Lica v WHERE COALESCE(v.Vpl_Banka, 0) <> 0)");

enum class Koji { Svi, Domaci, Inostrani };

QString uslov(Koji koji) {
    switch (koji) {
        case Koji::Domaci:
            return kDomaci;
        case Koji::Inostrani:
            return QStringLiteral("NOT (") + kDomaci + QLatin1Char(')');
        case Koji::Svi:
            break;
    }
    return QString();
}

// Legal persons, optionally banks only, optionally one row per bank account.
QString pravnaLica(Koji koji, bool banke, bool saTR) {
    QString sql = kPlKolone + (saTR ? kTrKolone : QStringLiteral(" ")) + kPlIzMesta;
    if (saTR) sql += QStringLiteral("JOIN Tekuci_Racuni t ON t.Pl_Id = p.Pl_Id ");
    QStringList uslovi;
    if (banke) uslovi << kBanka;
    if (koji != Koji::Svi) uslovi << uslov(koji);
    if (!uslovi.isEmpty())
        sql += QStringLiteral("WHERE ") + uslovi.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    return sql + (saTR ? QStringLiteral("ORDER BY p.Pl_Naziv, t.Tr_Broj")
                       : QStringLiteral("ORDER BY p.Pl_Naziv"));
}

bool imaKolonuIzborProcedure(const QSqlDatabase& db, const QString& tabela, const QString& kolona) {
    for (const QString& k : Sql::kolone(db, tabela))
        if (k.compare(kolona, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Legal and natural persons together; the persons' code and place when their table has them.
QString pravnaIFizickaLica(const QSqlDatabase& db, Koji koji, bool saTR) {
    const QString tr = saTR ? QStringLiteral(", t.Tr_Id, t.Tr_Broj ") : QStringLiteral(" ");
    QString pl =
        QStringLiteral(
            "SELECT p.Pl_Id, 0 AS Fl_Id, p.Pl_Sifra AS Sifra, p.Pl_Stara_Sifra AS Stara_Sifra, "
            "p.Pl_Naziv AS Naziv, m.MES_NAZIV AS Mes_Naziv, p.Pl_PIB AS Mat_Broj, "
            "COALESCE(p.Pl_PDV, 0) AS PDV") +
        tr + kPlIzMesta;
    if (saTR) pl += QStringLiteral("JOIN Tekuci_Racuni t ON t.Pl_Id = p.Pl_Id ");
    if (koji != Koji::Svi) pl += QStringLiteral("WHERE ") + uslov(koji) + QLatin1Char(' ');

    const bool flMesto =
        imaKolonuIzborProcedure(db, QStringLiteral("Fizicka_Lica"), QStringLiteral("Mes_Id"));
    const bool flSifra =
        imaKolonuIzborProcedure(db, QStringLiteral("Fizicka_Lica"), QStringLiteral("FL_Sifra"));
    QString fl =
        QStringLiteral("SELECT 0 AS Pl_Id, f.Fl_Id, ") +
        (flSifra ? QStringLiteral("f.FL_Sifra") : QStringLiteral("NULL")) +
        QStringLiteral(
            ", NULL, TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')), ") +
        (flMesto ? QStringLiteral("m.MES_NAZIV") : QStringLiteral("NULL")) +
        QStringLiteral(", f.Fl_JMBG, 0") + tr + QStringLiteral("FROM Fizicka_Lica f ");
    if (flMesto)
        fl += QStringLiteral(
            "LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id ");
    if (saTR) fl += QStringLiteral("JOIN Tekuci_Racuni t ON t.Fl_Id = f.Fl_Id ");
    if (koji == Koji::Domaci)
        fl += flMesto ? QStringLiteral("WHERE ") + uslov(koji) + QLatin1Char(' ')
                      : QStringLiteral("WHERE 1 = 0 ");
    else if (koji == Koji::Inostrani && flMesto)
        fl += QStringLiteral("WHERE ") + uslov(koji) + QLatin1Char(' ');
    return pl + QStringLiteral("UNION ALL ") + fl + QStringLiteral("ORDER BY 5") +
           (saTR ? QStringLiteral(", 10") : QString());
}

void listaIzborProcedure(const char* ime, std::function<QString(const QSqlDatabase&)> sql) {
    KatalogProcedura::registruj(QLatin1String(ime), [sql = std::move(sql)](PozivProcedure& p) {
        p.vratiSkup(p.upit(sql(p.db())));
    });
}

}  // namespace

void registrujProcedureIzbora() {
    const auto pl = [](Koji koji, bool banke, bool saTR) {
        return [=](const QSqlDatabase&) { return pravnaLica(koji, banke, saTR); };
    };
    const auto plfl = [](Koji koji, bool saTR) {
        return [=](const QSqlDatabase& db) { return pravnaIFizickaLica(db, koji, saTR); };
    };
    listaIzborProcedure("s_PL_Izbor_Banaka", pl(Koji::Svi, true, false));
    listaIzborProcedure("s_PL_Izbor", pl(Koji::Svi, false, false));
    listaIzborProcedure("s_PL_Izbor_Domacih", pl(Koji::Domaci, false, false));
    listaIzborProcedure("s_PL_Izbor_Inostranih", pl(Koji::Inostrani, false, false));
    listaIzborProcedure("s_PL_Izbor_Inostranih_Banaka", pl(Koji::Inostrani, true, false));
    listaIzborProcedure("s_PL_Izbor_Banaka_Sa_TR", pl(Koji::Svi, true, true));
    listaIzborProcedure("s_PL_Izbor_Sa_TR", pl(Koji::Svi, false, true));
    listaIzborProcedure("s_PLFL_Izbor_Domaci", plfl(Koji::Domaci, false));
    listaIzborProcedure("s_PLFL_Izbor_Inostrani", plfl(Koji::Inostrani, false));
    listaIzborProcedure("s_PLFL_Izbor", plfl(Koji::Svi, false));
    listaIzborProcedure("s_PLFL_Izbor_Sa_TR", plfl(Koji::Svi, true));

    // The largest Pl_Id; none when the table is empty.
    KatalogProcedura::registruj(QStringLiteral("s_PL_Najveci_ID"), [](PozivProcedure& p) {
        const QVariant v = p.skalar(QStringLiteral("SELECT MAX(Pl_Id) FROM Pravna_Lica"));
        p.postaviIzlaz(v.isNull() ? QVariant() : QVariant(v.toInt()));
    });

    // The legal persons above @PlId with their kind, place and country, for the selection
    // database.
    KatalogProcedura::registruj(QStringLiteral("s_PL_Izbor_Novi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT p.Pl_Id, p.Vpl_Id, v.Vpl_NAZIV AS Vpl_Naziv, v.Vpl_Banka, p.Pl_Sifra, "
                "p.Pl_Stara_Sifra, p.Pl_Naziv, p.Pl_Adresa, "
                "p.Pl_PIB, p.Mes_Id, m.Mes_Sifra, m.MES_NAZIV AS Mes_Naziv, m.Mes_Postanski_Broj, "
                "d.Drz_Id, d.Drz_NAZIV AS Drz_Naziv, d.Drz_Oznaka, d.Drz_Maticna ") +
                kPlIzMesta +
                QStringLiteral("LEFT JOIN Vrste_Pravnih_Lica v ON v.Vpl_Id = p.Vpl_Id "
                               "WHERE p.Pl_Id > :PlId ORDER BY p.Pl_Id"),
            {{QStringLiteral("PlId"), p.pInt(QStringLiteral("@PlId"))}}));
    });

    // One legal person into the selection database with its id; before it its kind, its country
    // and its place when that database lacks them, so that references hold at every step.
    KatalogProcedura::registruj(QStringLiteral("s_PL_Izbor_Prenesi"), [](PozivProcedure& p) {
        const auto v = [&](const char* ime) {
            return p.pNull(QLatin1Char('@') + QLatin1String(ime));
        };
        const QVariant drzId = v("DrzId"), mesId = v("MesId"), vplId = v("VplId");
        const auto nema = [&](const char* sql, const QVariant& id) {
            return !p.skalar(QLatin1String(sql), {{QStringLiteral("id"), id}}).isValid();
        };
        if (!vplId.isNull() && nema("SELECT 1 FROM Vrste_Pravnih_Lica WHERE Vpl_Id = :id", vplId)) {
            p.izvrsi(QStringLiteral("INSERT INTO Vrste_Pravnih_Lica (Vpl_Id, Vpl_NAZIV, Vpl_Banka) "
                                    "VALUES (:id, :n, :b)"),
                     {{QStringLiteral("id"), vplId},
                      {QStringLiteral("n"), v("VplNaziv")},
                      {QStringLiteral("b"), p.p(QStringLiteral("@VplBanka"))}});
            Dijalekt::uskladiIdentitet(p.db(), QStringLiteral("Vrste_Pravnih_Lica"),
                                       QStringLiteral("Vpl_Id"));
        }
        if (!drzId.isNull() && nema("SELECT 1 FROM Drzave WHERE Drz_Id = :id", drzId)) {
            // The home-country flag comes along: the domestic pick lists read it.
            p.izvrsi(
                QStringLiteral("INSERT INTO Drzave (Drz_Id, Drz_NAZIV, Drz_Oznaka, Drz_Maticna) "
                               "VALUES (:id, :n, :o, :m)"),
                {{QStringLiteral("id"), drzId},
                 {QStringLiteral("n"), v("DrzNaziv")},
                 {QStringLiteral("o"), v("DrzOznaka")},
                 {QStringLiteral("m"), v("DrzMaticna")}});
            Dijalekt::uskladiIdentitet(p.db(), QStringLiteral("Drzave"), QStringLiteral("Drz_Id"));
        }
        if (!mesId.isNull() && nema("SELECT 1 FROM Mesta WHERE Mes_Id = :id", mesId)) {
            p.izvrsi(QStringLiteral("INSERT INTO Mesta (Mes_Id, Drz_Id, Mes_Sifra, MES_NAZIV, "
                                    "Mes_Postanski_Broj) VALUES (:id, :d, :s, :n, :b)"),
                     {{QStringLiteral("id"), mesId},
                      {QStringLiteral("d"), drzId},
                      {QStringLiteral("s"), v("MesSifra")},
                      {QStringLiteral("n"), v("MesNaziv")},
                      {QStringLiteral("b"), v("PostanskiBroj")}});
            Dijalekt::uskladiIdentitet(p.db(), QStringLiteral("Mesta"), QStringLiteral("Mes_Id"));
        }
        p.izvrsi(QStringLiteral(
                     "INSERT INTO Pravna_Lica (Pl_Id, Mes_Id, Vpl_Id, Pl_Sifra, Pl_Stara_Sifra, "
                     "Pl_Naziv, Pl_Adresa, Pl_PIB) VALUES (:id, :m, :v, :s, :ss, :n, :a, :pib)"),
                 {{QStringLiteral("id"), p.pInt(QStringLiteral("@PlId"))},
                  {QStringLiteral("m"), mesId},
                  {QStringLiteral("v"), vplId},
                  {QStringLiteral("s"), v("Sifra")},
                  {QStringLiteral("ss"), v("StaraSifra")},
                  {QStringLiteral("n"), v("Naziv")},
                  {QStringLiteral("a"), v("Adresa")},
                  {QStringLiteral("pib"), v("PIB")}});
        Dijalekt::uskladiIdentitet(p.db(), QStringLiteral("Pravna_Lica"), QStringLiteral("Pl_Id"));
    });
}

}  // namespace zorel::masterdata::partneri
