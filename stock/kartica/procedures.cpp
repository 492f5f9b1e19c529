// The procedures of the stock card: the card's selections from the card views and the price
// writes of the reconstruction.
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "stock/kartica/IzvoriKartice.h"

#include <QDate>
#include <algorithm>

namespace zorel::stock::kartica {
namespace {

void regKarticaProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The location (or warehouse) and article, and the year as a bound date range.
Sql::Vezivanja godinaKarticaProcedures(const PozivProcedure& p, const char* mesto, int g) {
    return {{QStringLiteral("mesto"), p.pInt(QLatin1String(mesto))},
            {QStringLiteral("rob"), p.pInt(QStringLiteral("@RobId"))},
            {QStringLiteral("od"), QDate(g, 1, 1).startOfDay()},
            {QStringLiteral("do"), QDate(g + 1, 1, 1).startOfDay()}};
}
int godinaIliTekuca(const PozivProcedure& p) {
    const int g = p.pInt(QStringLiteral("@Godina"));
    return g > 0 ? g : Sat::danas().year();
}
const QString kGodine = QStringLiteral(" AND k.Datum >= :od AND k.Datum < :do ");

// Checks a column name the registering folder gave before it goes into a statement.
QString ime(const QString& i) {
    if (!Dijalekt::jeIme(i))
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Neispravno ime kolone: ") + i);
    return Dijalekt::navedi(i);
}

}  // namespace

void registrujProcedure() {
    // The full card: one year, or every year with only the first year's opening stock. In no
    // order: the card puts the movements in posting order itself (clsKartica::NapuniListu).
    regKarticaProcedures("s_Kartica_Lista", [](PozivProcedure& p) {
        const int g = p.pInt(QStringLiteral("@Godina"));
        // The columns the card shows; the location and article are the caller's.
        const QString izbor = QStringLiteral(
            "SELECT k.Dnev_Red_Br, k.Datum, k.Dnev_Opis, k.Kol_Ul, k.Kol_Izl, k.Pros_cen, "
            "k.Prod_Cen, k.Dnev_Dok, k.ID, k.Nab_Vred_Ul, k.Nab_Vred_Izl, k.Prod_Vred_Ul, "
            "k.Prod_Vred_Izl FROM Q_Kartica k WHERE k.Zlg_Id = :mesto AND k.Rob_Id = :rob");
        if (g >= 1) {
            p.vratiSkup(p.upit(izbor + kGodine, godinaKarticaProcedures(p, "@ZlgId", g)));
            return;
        }
        const QVariant prvi = p.skalar(
            QStringLiteral("SELECT MIN(k.Datum) FROM Q_Kartica k WHERE k.Zlg_Id = :mesto AND "
                           "k.Rob_Id = :rob"),
            {{QStringLiteral("mesto"), p.pInt(QStringLiteral("@ZlgId"))},
             {QStringLiteral("rob"), p.pInt(QStringLiteral("@RobId"))}});
        const QDateTime d = prvi.toDateTime();
        const int prva = d.isValid() ? d.date().year() : 0;
        p.vratiSkup(p.upit(izbor + QStringLiteral(" AND (COALESCE(k.Dnev_Dok, '') <> 'PS' OR "
                                                  "(k.Datum >= :od AND k.Datum < :do))"),
                           godinaKarticaProcedures(p, "@ZlgId", std::max(prva, 1))));
    });
    // One year (0: the current one) of a card view for a location or warehouse and article.
    struct GodisnjaLista {
        const char* ime;
        const char* pogled;
        const char* mesto;  // the view's column and the procedure's parameter
        const char* parametar;
        const char* redosled;
        const char* kolone = "k.*";
    };
    static const GodisnjaLista liste[] = {
        // What the replay reads, in posting order.
        {"s_Kartica_Za_Rekonstrukciju", "Q_Kartica", "Zlg_Id", "@ZlgId",
         "k.Dnev_Red_Br, k.Kol_Izl, k.Nab_Vred_Izl, k.ID",
         "k.Zlg_Id, k.Rob_Id, k.ID, k.Dnev_Dok, k.Dnev_Red_Br, k.Datum, k.Kol_Ul, k.Kol_Izl, "
         "k.Nab_Vred_Ul, k.Nab_Vred_Izl, k.Prod_Cen, k.Prod_Vred_Ul, k.Prod_Vred_Izl"},
        {"s_Kartica_Lista_Za_Magacionera", "Q_Kartica_Magacina", "Zlg_Id", "@ZlgId",
         "k.Datum, k.Kol_Izl, k.Dnev_Red_Br, k.ID"},
        {"s_Kartica_Magacina", "Q_Kartica", "Mag_Id", "@MagId", "k.Dnev_Red_Br, k.Kol_Izl, k.ID"},
        // The average refresh of the financial view: what it reads, in the reconstruction's
        // order.
        {"s_Kartica_Za_Osvezavanje", "Q_Kartica", "Zlg_Id", "@ZlgId",
         "k.Dnev_Red_Br, k.Kol_Izl, k.Nab_Vred_Izl, k.ID",
         "k.ID, k.Dnev_Dok, k.Dnev_Opis, k.Kol_Ul, k.Kol_Izl, k.Nab_Vred_Ul, k.Nab_Vred_Izl"},
    };
    for (const GodisnjaLista& l : liste)
        regKarticaProcedures(l.ime, [l](PozivProcedure& p) {
            p.vratiSkup(Sql::upitOpstimPlanom(
                p.db(),
                QStringLiteral("SELECT %3 FROM %1 k WHERE k.%2 = :mesto AND "
                               "k.Rob_Id = :rob")
                        .arg(QLatin1String(l.pogled), QLatin1String(l.mesto),
                             QLatin1String(l.kolone)) +
                    kGodine + QStringLiteral("ORDER BY ") + QLatin1String(l.redosled),
                godinaKarticaProcedures(p, l.parametar, godinaIliTekuca(p))));
        });
    regKarticaProcedures("s_Kartica_Komision", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT k.* FROM Q_Komitent_Kartica k WHERE k.Zlg_Id = :mesto AND "
                           "k.Rob_Id = :rob ORDER BY k.Datum"),
            {{QStringLiteral("mesto"), p.pInt(QStringLiteral("@ZlgId"))},
             {QStringLiteral("rob"), p.pInt(QStringLiteral("@RobId"))}}));
    });
    // The price of the movement with the highest journal ordinal below the last one (the
    // latest such movement when several share it).
    const auto prethodna = [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "SELECT k.Pros_cen FROM Q_Kartica k WHERE k.Zlg_Id = :mesto AND k.Rob_Id = :rob "
                "AND k.Dnev_Red_Br < (SELECT MAX(m.Dnev_Red_Br) FROM Q_Kartica m WHERE m.Zlg_Id = "
                ":mesto2 AND m.Rob_Id = :rob2) ORDER BY k.Dnev_Red_Br DESC, k.Datum DESC, k.ID "
                "DESC "
                "LIMIT 1"),
            {{QStringLiteral("mesto"), p.pInt(QStringLiteral("@ZlgId"))},
             {QStringLiteral("rob"), p.pInt(QStringLiteral("@RobId"))},
             {QStringLiteral("mesto2"), p.pInt(QStringLiteral("@ZlgId"))},
             {QStringLiteral("rob2"), p.pInt(QStringLiteral("@RobId"))}}));
    };
    regKarticaProcedures("s_Kartica_Zadnja_Prosecna_Cena_Stara", prethodna);
    regKarticaProcedures("s_Stv_Lag_Daj_Prethodnu_Prosecnu_Cenu", prethodna);
    // Positions of a location out of agreement (@Vrsta: 1 quantities, 2 purchase values,
    // 3 selling values against the card of @Godina; 4 selling value against balance x selling
    // price, 5 purchase value against balance x average). Every position is joined to its card
    // sums, a missing sum counting as 0.
    regKarticaProcedures("s_Stv_Lag_Lista_Za_Kontrolu", [](PozivProcedure& p) {
        const auto m = Dijalekt::motor(p.db());
        const auto z = [m](const QString& izraz, int d) -> QString {
            return Dijalekt::zaokruzi(m, izraz, d);
        };
        const auto razlika = [&](const char* pozicija, const char* kartica, int d) -> QString {
            return QStringLiteral("ABS(") +
                   z(QStringLiteral("COALESCE(s.%1, 0)").arg(QLatin1String(pozicija)), d) +
                   QStringLiteral(" - ") +
                   z(QStringLiteral("COALESCE(c.%1, 0)").arg(QLatin1String(kartica)), d) +
                   QStringLiteral(") > 0.5");
        };
        const QString stanje =
            QStringLiteral("(COALESCE(s.Slg_Kol_Ul, 0) - COALESCE(s.Slg_Kol_Izl, 0))");
        QString uslov, sume;
        switch (p.pInt(QStringLiteral("@Vrsta"))) {
            case 1:
                uslov = razlika("Slg_Kol_Ul", "Ku", 2) + QStringLiteral(" OR ") +
                        razlika("Slg_Kol_Izl", "Ki", 2);
                break;
            case 2:
                uslov = razlika("Slg_Nab_Vred_Ul", "Nu", 1) + QStringLiteral(" OR ") +
                        razlika("Slg_Nab_Vred_Izl", "Ni", 1);
                sume = QStringLiteral(", ") + z(QStringLiteral("COALESCE(c.Nu, 0)"), 1) +
                       QStringLiteral(" AS NBVU, ") + z(QStringLiteral("COALESCE(c.Ni, 0)"), 1) +
                       QStringLiteral(" AS NBVI");
                break;
            case 3:
                uslov = razlika("Slg_Prod_Vred_Ul", "Pu", 1) + QStringLiteral(" OR ") +
                        razlika("Slg_Prod_Vred_Izl", "Pi", 1);
                sume = QStringLiteral(", ") + z(QStringLiteral("COALESCE(c.Pu, 0)"), 1) +
                       QStringLiteral(" AS NBVU, ") + z(QStringLiteral("COALESCE(c.Pi, 0)"), 1) +
                       QStringLiteral(" AS NBVI");
                break;
            case 4:
                uslov = z(QStringLiteral(
                              "COALESCE(s.Slg_Prod_Vred_Ul, 0) - COALESCE(s.Slg_Prod_Vred_Izl, 0)"),
                          3) +
                        QStringLiteral(" <> ") +
                        z(stanje + QStringLiteral(" * COALESCE(s.Slg_Prod_Cen, 0)"), 3);
                break;
            case 5:
                uslov = z(QStringLiteral(
                              "COALESCE(s.Slg_Nab_Vred_Ul, 0) - COALESCE(s.Slg_Nab_Vred_Izl, 0)"),
                          2) +
                        QStringLiteral(" <> ") +
                        z(stanje + QStringLiteral(" * COALESCE(s.Slg_Pros_Cen, 0)"), 2);
                break;
            default:
                uslov = QStringLiteral("1 = 0");
        }
        const int g = godinaIliTekuca(p);
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT 0 AS Slg_Id, s.Zlg_Id, s.Rob_Id, r.Rob_Sifra, r.Rob_Naziv, j.Jm_Oznaka AS "
                "Rob_Jm, s.Slg_Kol_Ul, s.Slg_Kol_Izl, ") +
                stanje +
                QStringLiteral(
                    " AS Stanje, 0 AS Slg_Pros_Cen, s.Slg_Nab_Vred_Ul, s.Slg_Nab_Vred_Izl, "
                    "COALESCE(s.Slg_Nab_Vred_Ul, 0) - COALESCE(s.Slg_Nab_Vred_Izl, 0) AS NabVred, "
                    "s.Slg_Prod_Cen, s.Slg_Prod_Vred_Ul, s.Slg_Prod_Vred_Izl, "
                    "COALESCE(s.Slg_Prod_Vred_Ul, 0) - COALESCE(s.Slg_Prod_Vred_Izl, 0) AS "
                    "ProdVred, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Por_Id, r.Rob_Cena") +
                sume +
                QStringLiteral(
                    " FROM Stv_Lag s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere j "
                    "ON j.Jm_Id = r.Jm_Id LEFT JOIN (SELECT k.Rob_Id, SUM(k.Kol_Ul) AS Ku, "
                    "SUM(k.Kol_Izl) AS Ki, SUM(k.Nab_Vred_Ul) AS Nu, SUM(k.Nab_Vred_Izl) AS Ni, "
                    "SUM(k.Prod_Vred_Ul) AS Pu, SUM(k.Prod_Vred_Izl) AS Pi FROM Q_Kartica k "
                    "WHERE k.Zlg_Id = :mesto") +
                kGodine +
                QStringLiteral("GROUP BY k.Rob_Id) c ON c.Rob_Id = s.Rob_Id WHERE s.Zlg_Id = "
                               ":mesto2 AND (") +
                uslov + QStringLiteral(") ORDER BY r.Rob_Sifra"),
            {{QStringLiteral("mesto"), p.pInt(QStringLiteral("@ZlgId"))},
             {QStringLiteral("od"), QDate(g, 1, 1).startOfDay()},
             {QStringLiteral("do"), QDate(g + 1, 1, 1).startOfDay()},
             {QStringLiteral("mesto2"), p.pInt(QStringLiteral("@ZlgId"))}}));
    });
    // Every position of the location re-summed from the year's card: quantities and selling
    // values as they are, purchase values at 11 decimals, the average 0 when the balance rounds
    // to 0 at 2 decimals. The location's positions are set to 0, then those with card rows in
    // the year take their article's sums, the card read once and summed per article.
    regKarticaProcedures("s_Slg_Sumiranje", [](PozivProcedure& p) {
        const auto m = Dijalekt::motor(p.db());
        const int g = godinaIliTekuca(p);
        const int zlg = p.pInt(QStringLiteral("@ZlgId"));
        struct Suma {
            const char* kolona;
            const char* izraz;
            bool zaokruzi;
        };
        const Suma sume[] = {{"Slg_Kol_Ul", "k.Kol_Ul", false},
                             {"Slg_Kol_Izl", "k.Kol_Izl", false},
                             {"Slg_Nab_Vred_Ul", "k.Nab_Vred_Ul", true},
                             {"Slg_Nab_Vred_Izl", "k.Nab_Vred_Izl", true},
                             {"Slg_Prod_Vred_Ul", "k.Prod_Vred_Ul", false},
                             {"Slg_Prod_Vred_Izl", "k.Prod_Vred_Izl", false}};
        QStringList skup, nule, zbirovi;
        // The i-th sum of the article's card rows, 0 without them.
        const auto zbir = [](int i) { return QStringLiteral("COALESCE(c.S%1, 0)").arg(i); };
        int i = 0;
        for (const Suma& s : sume) {
            const QString n = QStringLiteral("S") + QString::number(++i);
            const QString izraz =
                s.zaokruzi
                    ? Dijalekt::zaokruzi(
                          m, QStringLiteral("COALESCE(%1, 0)").arg(QLatin1String(s.izraz)), 11)
                    : QLatin1String(s.izraz);
            zbirovi << QStringLiteral("SUM(") + izraz + QStringLiteral(") AS ") + n;
            skup << QLatin1String(s.kolona) + QStringLiteral(" = ") + zbir(i);
            nule << QLatin1String(s.kolona) + QStringLiteral(" = 0");
        }
        const QString stanje = zbir(1) + QStringLiteral(" - ") + zbir(2);
        skup << QStringLiteral("Slg_Pros_Cen = CASE WHEN ") + Dijalekt::zaokruzi(m, stanje, 2) +
                    QStringLiteral(" = 0 THEN 0 ELSE (") + zbir(3) + QStringLiteral(" - ") +
                    zbir(4) + QStringLiteral(") / (") + stanje + QStringLiteral(") END");
        nule << QStringLiteral("Slg_Pros_Cen = 0");
        const QDateTime od = QDate(g, 1, 1).startOfDay(), doDana = QDate(g + 1, 1, 1).startOfDay();
        p.izvrsi(QStringLiteral("UPDATE Stv_Lag SET ") + nule.join(QStringLiteral(", ")) +
                     QStringLiteral(" WHERE Zlg_Id = :mesto"),
                 {{QStringLiteral("mesto"), zlg}});
        p.izvrsi(QStringLiteral("UPDATE Stv_Lag SET ") + skup.join(QStringLiteral(", ")) +
                     QStringLiteral(" FROM (SELECT k.Rob_Id, ") +
                     zbirovi.join(QStringLiteral(", ")) +
                     QStringLiteral(" FROM Q_Kartica k WHERE k.Zlg_Id = :mesto") + kGodine +
                     QStringLiteral("GROUP BY k.Rob_Id) c WHERE Stv_Lag.Zlg_Id = :mesto2 AND "
                                    "Stv_Lag.Rob_Id = c.Rob_Id"),
                 {{QStringLiteral("mesto"), zlg},
                  {QStringLiteral("od"), od},
                  {QStringLiteral("do"), doDana},
                  {QStringLiteral("mesto2"), zlg}});
    });
    // Kept for their callers: no meaning is given to them, so they return empty results.
    for (const char* ime : {"s_Prodaja_Zelvica", "s_Akviziteri_Stanje"})
        regKarticaProcedures(ime, [](PozivProcedure& p) { p.vratiSkup(RecordSet::napravi({})); });
    // The reconstruction's write onto one document line: @Strana 1 issue, 2 receipt, 0 a row
    // without quantity; the table and columns come from the code's registered source, the
    // prices are bound. @ProdCena Null: the selling price column is left alone.
    regKarticaProcedures("s_Kartica_Upisi_Cenu", [](PozivProcedure& p) {
        const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(p.pText(QStringLiteral("@Dok")));
        if (!i) return;
        const IzvoriKartice::Rekonstrukcija& r = i->rekonstrukcija;
        const int strana = p.pInt(QStringLiteral("@Strana"));
        const QString cena = strana == 1   ? r.cenaIzlaza
                             : strana == 2 ? r.cenaUlaza
                                           : r.cenaBezKolicine;
        if (r.tabela.isEmpty() || cena.isEmpty()) return;
        QString skup = ime(cena) + QStringLiteral(" = :cena");
        Sql::Vezivanja v{{QStringLiteral("cena"), p.p(QStringLiteral("@Cena"))},
                         {QStringLiteral("id"), p.pInt(QStringLiteral("@Id"))}};
        const QVariant prod = p.p(QStringLiteral("@ProdCena"));
        if (strana == 1 && !r.prodCenaIzlaza.isEmpty() && prod.isValid() && !prod.isNull()) {
            skup += QStringLiteral(", ") + ime(r.prodCenaIzlaza) + QStringLiteral(" = :prod");
            v.push_back({QStringLiteral("prod"), prod});
        }
        const QString& vred = strana == 1 ? r.vrednostIzlaza : r.vrednostUlaza;
        const QString& kol = strana == 1 ? r.kolicinaIzlaza : r.kolicinaUlaza;
        if (strana != 0 && !vred.isEmpty() && !kol.isEmpty()) {
            v.push_back({QStringLiteral("cena2"), p.p(QStringLiteral("@Cena"))});
            skup += QStringLiteral(", ") + ime(vred) + QStringLiteral(" = ") + ime(kol) +
                    QStringLiteral(" * :cena2");
        }
        // Nobody reads the count: in a transaction on PostgreSQL the write goes with the next
        // statement waited for, its failure raised there.
        Sql::posalji(p.db(),
                     QStringLiteral("UPDATE ") + ime(r.tabela) + QStringLiteral(" SET ") + skup +
                         QStringLiteral(" WHERE ") + ime(r.kljuc) + QStringLiteral(" = :id"),
                     v);
    });
}

}  // namespace zorel::stock::kartica
