// The stock card tests' fixture: a document whose lines are movements of any code, registered
// as the card's source of each code it stands in for.
#pragma once
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/PopravkeNivelacija.h"
#include "stock/kartica/ProveraLagera.h"
#include "stock/kartica/clsKartica.h"
#include "stock/modLager.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace zorel::test {
// Midnight of the day, with no time part, so a movement sits exactly on the day boundary that the
// period tests compare against.
inline QDateTime danKarticaTest(int g, int m, int d) {
    return QDateTime(QDate(g, m, d), QTime(0, 0));
}

// A fixture document whose lines are movements of any code: each line carries its code, journal
// ordinal and date, and one price column that the reconstruction writes on the sides the code
// has in the reconstruction's table.
class KarticaDb : public LagerDb {
  protected:
    // A true side makes SetUp name Kp_Cena as the price column for that side; a false one passes
    // an empty name, and the line's price then keeps the -1 it was inserted with.
    struct Strane {
        bool izlaz, ulaz, bezKolicine;
    };
    // The codes the fixture stands in for, with the sides their lines take the average on.
    static inline const std::map<QString, Strane> kKodovi{
        {QStringLiteral("PS"), {false, false, false}},
        {QStringLiteral("UR"), {false, false, true}},
        {QStringLiteral("IR"), {true, false, false}},
        {QStringLiteral("OTP"), {true, true, false}},
        {QStringLiteral("INOTP"), {true, false, false}},
        {QStringLiteral("VIS"), {false, true, false}},
        {QStringLiteral("ULPOV"), {false, true, false}},
        {QStringLiteral("ISPR"), {true, true, true}},
        {QStringLiteral("IPOV"), {true, false, false}},
        {QStringLiteral("PREN"), {true, false, false}},
    };

    // The order matters: the table must exist before the sources over it are registered, and the
    // card is renewed only once all ten codes point at the table. The location and the article
    // come last and are what the helpers use by default.
    void SetUp() override {
        LagerDb::SetUp();
        Shema::izvrsiDdl(
            db(), QStringLiteral(
                      "CREATE TABLE Kartica_Probe (Kp_Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                      "Kp_Dok VARCHAR(10), Kp_Red_Br INTEGER, Kp_Datum DATETIME, Kol_Ul DOUBLE "
                      "PRECISION, Kol_Izl DOUBLE PRECISION, Kp_Cena DOUBLE PRECISION, Nab_Vred_Ul "
                      "DOUBLE PRECISION, Nab_Vred_Izl DOUBLE PRECISION, Prod_Cen DOUBLE "
                      "PRECISION, Prod_Vred_Ul DOUBLE PRECISION, Prod_Vred_Izl DOUBLE "
                      "PRECISION);\n"));
        Sql::zaboraviKatalog();
        Zamene zamene;
        for (const auto& [kod, s] : kKodovi) {
            // The source found for a code is copied before it is replaced. A code that had none
            // leaves no entry, and TearDown reads that absence as an order to unregister.
            if (const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(kod)) ranije_[kod] = *i;
            const QString c = QStringLiteral("Kp_Cena");
            // All ten sources read the same table, so the filter on Kp_Dok is what keeps a line
            // from showing up once per code. The document, warehouse and plan ids are NULL because
            // the fixture has no real documents.
            IzvoriKartice::registruj(
                kod, {.upit = QStringLiteral(
                                  "SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kp_Id AS ID, Kp_Dok AS "
                                  "Dnev_Dok, Kp_Red_Br AS Dnev_Red_Br, 'Proba br. 1' AS "
                                  "Dnev_Opis, NULL AS Dok_Id, NULL AS Pl_Id, Kp_Datum AS Datum, "
                                  "'1' AS Br_Dok, Kol_Ul, Kol_Izl, Kp_Cena AS Pros_cen, "
                                  "Nab_Vred_Ul, Nab_Vred_Izl, Prod_Cen, Prod_Vred_Ul, "
                                  "Prod_Vred_Izl FROM Kartica_Probe WHERE Kp_Dok = '") +
                              kod + QStringLiteral("'"),
                      .rekonstrukcija = {.tabela = QStringLiteral("Kartica_Probe"),
                                         .kljuc = QStringLiteral("Kp_Id"),
                                         .cenaIzlaza = s.izlaz ? c : QString(),
                                         .cenaUlaza = s.ulaz ? c : QString(),
                                         .cenaBezKolicine = s.bezKolicine ? c : QString()}});
        }
        IzvoriKartice::obnovi(db());
        obican =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Veleprodaja, "
               "Zlg_Aktivan) VALUES (1, 2, 'Magacin', -1, -1) RETURNING Zlg_Id");
        artikal = roba(QStringLiteral("A1"));
    }
    // Undoes SetUp in reverse: the earlier sources return first, then the card is renewed so that
    // it no longer reads Kartica_Probe, and only then is the table dropped.
    void TearDown() override {
        Zamene zamene;
        for (const auto& [kod, s] : kKodovi) {
            const auto it = ranije_.find(kod);
            if (it != ranije_.end())
                IzvoriKartice::registruj(kod, it->second);
            else
                IzvoriKartice::odjavi(kod);
        }
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), QStringLiteral("DROP TABLE Kartica_Probe"));
        Sql::zaboraviKatalog();
        LagerDb::TearDown();
    }

    // An aggregate filled by position: {"IR", 2, d, 0, 4, 0, 480} is an issue of 4 with a purchase
    // value of 480. Numbers left out at the end are 0, stored as 0 and not as NULL.
    struct Pokret {
        const char* kod;
        int redBr;
        QDateTime datum;
        double kolUl = 0, kolIzl = 0, nabUl = 0, nabIzl = 0, prodCen = 0, prodUl = 0, prodIzl = 0;
    };
    // The last Kp_Id given out. Emptying the table does not reset it, so ids stay distinct across
    // the cases of one test.
    int sledeci_ = 0;
    // Writes one line and returns its Kp_Id for later checks. The price starts at -1, a value no
    // expected average takes, so an untouched line can be told from a rewritten one. A zlgId of 0
    // means the warehouse in obican.
    int pokret(const Pokret& p, int zlgId = 0) {
        const int i = ++sledeci_;
        Sql::izvrsi(db(),
                    QStringLiteral(
                        "INSERT INTO Kartica_Probe (Kp_Id, Zlg_Id, Rob_Id, Kp_Dok, Kp_Red_Br, "
                        "Kp_Datum, Kol_Ul, Kol_Izl, Kp_Cena, Nab_Vred_Ul, Nab_Vred_Izl, Prod_Cen, "
                        "Prod_Vred_Ul, Prod_Vred_Izl) VALUES (:i, :z, :r, :d, :rb, :dt, :ku, :ki, "
                        "-1, :nu, :ni, :pc, :pu, :pi)"),
                    {{QStringLiteral("i"), i},
                     {QStringLiteral("z"), zlgId > 0 ? zlgId : obican},
                     {QStringLiteral("r"), artikal},
                     {QStringLiteral("d"), QLatin1String(p.kod)},
                     {QStringLiteral("rb"), p.redBr},
                     {QStringLiteral("dt"), p.datum},
                     {QStringLiteral("ku"), p.kolUl},
                     {QStringLiteral("ki"), p.kolIzl},
                     {QStringLiteral("nu"), p.nabUl},
                     {QStringLiteral("ni"), p.nabIzl},
                     {QStringLiteral("pc"), p.prodCen},
                     {QStringLiteral("pu"), p.prodUl},
                     {QStringLiteral("pi"), p.prodIzl}});
        return i;
    }
    // Empties the tables between the cases of a test.
    void isprazni(std::initializer_list<const char*> tabele) {
        // The names are joined into the SQL as they stand and the tables are emptied in the order
        // given, so lines must be listed before their headers.
        for (const char* tabela : tabele)
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    }
    // Reads the stored price back; -1 means that the reconstruction wrote nothing to the line.
    double cenaLinije(int i) {
        return broj(QStringLiteral("SELECT Kp_Cena FROM Kartica_Probe WHERE Kp_Id = :i"),
                    {{QStringLiteral("i"), i}});
    }

    int obican = 0;  // a warehouse kept at purchase prices
    int artikal = 0;
    // The sources as they were before SetUp, by code, kept by value so that they outlive the
    // registration that replaces them.
    std::map<QString, IzvoriKartice::Izvor> ranije_;
};

}  // namespace zorel::test
