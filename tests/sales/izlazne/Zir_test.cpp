// The outgoing invoice header: numbering, the checks, saving and loading, the delete with what
// hangs on an invoice, the supply date, tax totals and revenue lines; posting to stock with the
// automatic levelling, the shortage check and whole or nothing, and the invoice's booking values.
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "sales/izlazne/PrikazManjka.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/sales/izlazne/Racun.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/izvoz/Pre_Sume.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

using namespace zorel;

namespace {

QString tZir(const char* s) { return QString::fromUtf8(s); }
QDateTime danZir(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class IzlazniRacunDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', 'Kupac', "
               "'101') RETURNING Pl_Id");
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        IzvoriKartice::obnovi(db());
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().blnProveravatiLager = false;
        LagerDb::TearDown();
    }

    // A new invoice of firm 1 through the class, dated d.
    int racun(int zlgId, const QDateTime& d = danZir(2026, 6, 10), bool imaPorez = true) {
        return test::NoviRacun(zlgId, kupac, d, imaPorez);
    }
    int stavka(int zirId, int robId, int porId, double kolicina, double cena, double rabat = 0) {
        return test::NovaStavka(zirId, robId, porId, kolicina, cena, rabat);
    }
    int usluga(const QString& sifra) {
        return id(
            tZir("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 4, "
                 "1, :s, :s) RETURNING Rob_Id"),
            {{tZir("s"), sifra}});
    }
    int broj(const char* sql, int zirId) { return id(QLatin1String(sql), {{tZir("z"), zirId}}); }
    double iznos(const char* sql, int zirId) {
        return LagerDb::broj(QLatin1String(sql), {{tZir("z"), zirId}});
    }
    int nivelacija(int zirId) {
        return broj("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'IR' AND Zniv_Ident = :z",
                    zirId);
    }
    int redDnevnika(const char* kod, int ident) {
        return id(tZir("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = :k AND Dnev_Ident = :i"),
                  {{tZir("k"), QLatin1String(kod)}, {tZir("i"), ident}});
    }
    QStringList tabeleRacuna() const {
        return {tZir("Zi_Rac"), tZir("Si_Rac"), tZir("Ir_Prihodi")};
    }
    // A position whose values received are in cents.
    int pozicijaUParama(int robId, double kolicina, double pros, double prod, int zlgId) {
        const int slg = pozicija(robId, kolicina, pros, prod, zlgId);
        Sql::izvrsi(db(),
                    tZir("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = :n, Slg_Prod_Vred_Ul = :p WHERE "
                         "Slg_Id = :i"),
                    {{tZir("n"), ZaokruziNaParno(kolicina * pros, 2)},
                     {tZir("p"), ZaokruziNaParno(kolicina * prod, 2)},
                     {tZir("i"), slg}});
        return slg;
    }
    // The invoice's booking values: their sums per element, each row checked to be in cents.
    std::map<QString, double> knjizneVrednosti(int zirId) {
        RecordSet v = Sql::upit(db(), tZir("SELECT 1"));
        {
            DBAccess dba;
            v = dba.RunSPReturnRS(
                KnjizneVrednosti::imeProcedure(tZir("IR")),
                {parametri::tekst("@DokOznaka", 10, tZir("IR")), parametri::ceo("@Id", zirId)});
        }
        std::map<QString, double> suma;
        for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
            const double x = v.value(tZir("Vrednost")).toDouble();
            EXPECT_NEAR(x * 100, std::round(x * 100), 1e-6) << "a row in cents";
            suma[v.value(tZir("Element")).toString()] += x;
        }
        return suma;
    }

    int kupac = 0;
    int veleprodaja = 0;
};

// The ordinal counts per firm, today's year and series; the number too, and per location when
// asked, only over numbers that end in this year's suffix.
TEST_F(IzlazniRacunDb, Numeracija) {
    struct Red {
        int kom, zlg, redBr;
        const char* brDok;
        QDateTime datum;
        bool ino;
    };
    const auto unesi = [&](const Red& r) {
        Sql::izvrsi(
            db(),
            tZir("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                 "Zir_Ino) VALUES (:k, :l, :p, :r, :b, :d, :i)"),
            {{tZir("k"), r.kom},
             {tZir("l"), r.zlg},
             {tZir("p"), kupac},
             {tZir("r"), r.redBr},
             {tZir("b"), QLatin1String(r.brDok)},
             {tZir("d"), r.datum},
             {tZir("i"), r.ino ? -1 : 0}});
    };
    test::dodajFirmu(db(), 2);
    struct Slucaj {
        const char* opis;
        std::vector<Red> novi;
        bool ino;
        int zlgZaBroj;
        int redBr;
        const char* brDok;
    };
    const QDateTime jun = danZir(2026, 6, 1);
    const Slucaj slucajevi[] = {
        {"prvi u godini", {}, false, 0, 1, "00001/26"},
        {"dva domaca",
         {{1, lager, 1, "00001/26", jun, false}, {1, lager, 2, "00002/26", jun, false}},
         false,
         0,
         3,
         "00003/26"},
        {"devizna serija zasebno", {{1, lager, 1, "00001/26", jun, true}}, true, 0, 2, "00002/26"},
        {"druga firma se ne broji",
         {{2, lager, 9, "00009/26", jun, false}},
         false,
         0,
         3,
         "00003/26"},
        {"prosla godina se ne broji",
         {{1, lager, 40, "00040/25", danZir(2025, 12, 30), false}},
         false,
         0,
         3,
         "00003/26"},
        {"rucni broj bez sufiksa", {{1, lager, 3, "00077", jun, false}}, false, 0, 4, "00003/26"},
        {"po lageru: svoj broj, zajednicki redni broj",
         {{1, veleprodaja, 5, "00001/26", jun, false}},
         false,
         veleprodaja,
         6,
         "00002/26"},
        {"po lageru: prvi lager", {}, false, lager, 6, "00003/26"},
    };
    for (const Slucaj& c : slucajevi) {
        for (const Red& r : c.novi) unesi(r);
        clsZir z;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(c.ino, c.zlgZaBroj)) << c.opis;
        EXPECT_EQ(z.lngRedBr, c.redBr) << c.opis;
        EXPECT_EQ(z.strBrdok, QLatin1String(c.brDok)) << c.opis;
        EXPECT_EQ(z.blnIno, c.ino) << c.opis;
        EXPECT_EQ(z.datValuta, danZir(2026, 6, 30)) << c.opis;
        EXPECT_EQ(z.lngPlId, -1) << c.opis;
    }
}

// The number read through the index on the leading number is the one the scan of every number
// of the series gives (the reference query below), for every form a stored number takes; a
// number with no next one in 64 bits fails the proposal on both engines.
TEST_F(IzlazniRacunDb, BrojPoIndeksuKaoPoSvimBrojevima) {
    const auto unesi = [&](int kom, const QVariant& brDok, const QDateTime& d, bool ino) {
        Sql::izvrsi(db(),
                    tZir("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
                         "Zir_Datum, Zir_Ino) VALUES (:k, :l, :p, "
                         "(SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac), :b, :d, :i)"),
                    {{tZir("k"), kom},
                     {tZir("l"), lager},
                     {tZir("p"), kupac},
                     {tZir("b"), brDok},
                     {tZir("d"), d},
                     {tZir("i"), ino ? -1 : 0}});
    };
    // The leading number of every number of firm 1's domestic series this year that ends in
    // "/26", taken before the suffix; empty when the engine fails on it.
    const auto referenca = [&]() -> std::optional<QVariant> {
        const auto m = Dijalekt::motor(db());
        try {
            return Sql::skalar(
                db(),
                tZir("SELECT MAX(") +
                    Dijalekt::vodeciBroj(m, tZir("SUBSTR(Zir_Br_Dok, 1, LENGTH(Zir_Br_Dok) - 3)")) +
                    tZir(") FROM Zi_Rac WHERE Kom_Id = 1 AND Zir_Ino = 0 AND Zir_Datum >= :od AND "
                         "Zir_Datum < :do AND Zir_Br_Dok ") +
                    Dijalekt::likeBezVelicine(m) +
                    tZir(" :s ESCAPE '\\' AND LENGTH(Zir_Br_Dok) > 3"),
                {{tZir("od"), danZir(2026, 1, 1)},
                 {tZir("do"), danZir(2027, 1, 1)},
                 {tZir("s"), tZir("%/26")}});
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    test::dodajFirmu(db(), 2);
    // Larger numbers that do not count: another firm, year and series.
    unesi(2, tZir("00900/26"), danZir(2026, 3, 1), false);
    unesi(1, tZir("00800/26"), danZir(2025, 12, 31), false);
    unesi(1, tZir("00700/26"), danZir(2026, 3, 1), true);
    const QVariant nista;
    const std::vector<std::vector<QVariant>> slucajevi = {
        {},
        {tZir("00012/26")},
        {tZir("00099/26"), tZir("00100/26"), tZir("00012/26")},
        {tZir("000000000000000000000042/26")},
        {tZir("A-17/26"), tZir("R17/26")},
        {tZir("17A/26"), tZir("3/26")},
        {tZir("ABC/26")},
        {tZir("")},
        {nista},
        {tZir("/26"), tZir("7/2026")},
        {tZir("12/26/26")},
        {tZir(" 7/26"), tZir("-5/26"), tZir("+6/26")},
        {tZir("12e5/26"), tZir("1.9/26")},
        {tZir("00012/25"), tZir("00013/26x"), tZir("00014/26 ")},
        {tZir("00012/26"), tZir("00040/26 ")},
        {QString::fromUtf8("\u0661\u0662/26"), tZir("\u00bd/26")},
        {tZir("9223372036854775806/26")},
        {tZir("9223372036854775807/26")},
        {tZir("9223372036854775808/26")},
        {tZir("99999999999999999999/26")},
        {tZir("00050/26"), tZir("1234567890123456789012345/26")},
        {tZir("00000009223372036854775806/26")},
        {tZir("00000009223372036854775807/26")},
    };
    for (const auto& brojevi : slucajevi) {
        QStringList opis;
        for (const QVariant& b : brojevi) opis << (b.isNull() ? tZir("NULL") : b.toString());
        const std::string o = opis.join(tZir(", ")).toStdString();
        Sql::izvrsi(db(),
                    tZir("DELETE FROM Zi_Rac WHERE Kom_Id = 1 AND Zir_Ino = 0 AND Zir_Datum "
                         ">= :od"),
                    {{tZir("od"), danZir(2026, 1, 1)}});
        for (const QVariant& b : brojevi) unesi(1, b, danZir(2026, 6, 1), false);
        const std::optional<QVariant> maks = referenca();
        clsZir z;
        const bool predlog = z.PostaviInicijalneVrednosti(false);
        if (!maks || maks->toLongLong() == std::numeric_limits<qlonglong>::max()) {
            EXPECT_FALSE(predlog) << o;
            continue;
        }
        ASSERT_TRUE(predlog) << o;
        const QString sledeci = QString::number(maks->isNull() ? 1 : maks->toLongLong() + 1);
        EXPECT_EQ(z.strBrdok, sledeci.rightJustified(5, QLatin1Char('0')) + tZir("/26")) << o;
    }
}

// The checks in order, each refusing before anything is written; Izmeni checks the same way.
TEST_F(IzlazniRacunDb, ProvereUnosa) {
    struct Slucaj {
        int zlg, pl, fl;
        QDateTime datum;
        const char* brDok;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {0, -1, 0, QDateTime(), "", "Izlazni lager je obavezan za unos!"},
        {lager, -1, 0, danZir(2026, 6, 1), "1", "Kupac je obavezan za unos!"},
        {lager, kupac, 0, QDateTime(), "1", "Datum je obavezan za unos!"},
        {lager, 0, 0, danZir(1899, 12, 30), "1", "Kupac je obavezan za unos!"},
        {lager, kupac, 0, danZir(1899, 12, 30), "1", "Datum je obavezan za unos!"},
        {lager, kupac, 0, danZir(2026, 6, 1), "", "Broj ra~una je obavezan za unos!"},
    };
    const int postojeci = racun(lager);
    ASSERT_GT(postojeci, 0);
    const QString pre = otisak(tabeleRacuna());
    for (const Slucaj& c : slucajevi) {
        for (bool izmena : {false, true}) {
            poruke.poruke.clear();
            clsZir z;
            z.PostaviInicijalneVrednosti(false);
            z.lngZlgId = c.zlg;
            z.lngPlId = c.pl;
            z.lngFlId = c.fl;
            z.datDatum = c.datum;
            z.strBrdok = QLatin1String(c.brDok);
            EXPECT_EQ(izmena ? z.Izmeni(postojeci) : z.Dodaj(), 0) << c.poruka;
            ASSERT_EQ(poruke.poruke.size(), 1u) << c.poruka;
            EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(c.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, tZir("Izlazni ra~un"));
        }
    }
    EXPECT_EQ(otisak(tabeleRacuna()), pre);

    // The posting saves the header after the same checks: without its number the invoice
    // stays as it was.
    const int rob = roba(QStringLiteral("P1"), 4);
    pozicija(rob, 10, 80, 120, lager);
    const int z = racun(lager);
    ASSERT_GT(stavka(z, rob, 4, 1, 130, 0), 0);
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zi_Rac SET Zir_Br_Dok = '' WHERE Zir_Id = :z"),
                {{QStringLiteral("z"), z}});
    const QString preKnjizenja = otisak(tabeleRacuna());
    poruke.poruke.clear();
    EXPECT_FALSE(clsZir().Proknjizi(z));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Broj ra~una je obavezan za unos!"));
    EXPECT_EQ(otisak(tabeleRacuna()), preKnjizenja);
}

// Optional ids of 0 or -1 are stored as Null and load as none; a new invoice loads tax 0, not
// posted to the ledger and not cancelled; a change keeps the firm and the series.
TEST_F(IzlazniRacunDb, SnimanjeIUcitavanje) {
    clsZir z;
    z.PostaviInicijalneVrednosti(true);
    z.lngZlgId = lager;
    z.lngPlId = kupac;
    z.lngMagId = 0;
    z.lngPjIdKupca = -1;
    z.lngFlIdVozac = 0;
    z.datDPO = QDateTime();
    z.dblPorez = 55;
    z.dblVrednost = 100.125;
    z.strNapomena = tZir("Napomena");
    const int id_ = z.Dodaj();
    ASSERT_GT(id_, 0);
    EXPECT_TRUE(
        Sql::skalar(db(), tZir("SELECT Mag_Id FROM Zi_Rac WHERE Zir_Id = :z"), {{tZir("z"), id_}})
            .isNull());
    EXPECT_TRUE(Sql::skalar(db(), tZir("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"),
                            {{tZir("z"), id_}})
                    .isNull());
    EXPECT_DOUBLE_EQ(iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", id_), 100.125);

    clsZir u;
    ASSERT_TRUE(u.PostaviSvojstva(id_));
    EXPECT_EQ(u.lngZirId, id_);
    EXPECT_EQ(u.lngPlId, kupac);
    EXPECT_EQ(u.strPL, tZir("Kupac"));
    EXPECT_EQ(u.strPiBKupca, tZir("101"));
    EXPECT_EQ(u.strLager, tZir("Prodavnica"));
    EXPECT_TRUE(u.blnZlgProdCen);
    EXPECT_LE(u.lngMagId, 0);
    EXPECT_LE(u.lngPjIdKupca, 0);
    EXPECT_LE(u.lngFlId, 0);
    EXPECT_EQ(u.dblPorez, 0);
    EXPECT_FALSE(u.blnKnjFin);
    EXPECT_FALSE(u.blnStorno);
    EXPECT_TRUE(u.blnIno);
    EXPECT_EQ(u.strNapomena, tZir("Napomena"));
    EXPECT_EQ(u.strTekuciRacun, tZir(":"));
    EXPECT_EQ(u.lngBrojStavki, 0);

    // A change rounds the value to 2 and writes the tax; firm and series stay.
    u.blnIno = false;
    u.dblVrednost = 100.125;
    u.dblPorez = 16.6875;
    EXPECT_EQ(u.Izmeni(id_), id_);
    clsZir e;
    ASSERT_TRUE(e.PostaviElementarnaSvojstva(id_));
    EXPECT_EQ(e.lngFlIdVozac, -1);
    EXPECT_DOUBLE_EQ(iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", id_), 100.12);
    EXPECT_DOUBLE_EQ(iznos("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", id_), 16.6875);
    EXPECT_NE(broj("SELECT Zir_Ino FROM Zi_Rac WHERE Zir_Id = :z", id_), 0);
    EXPECT_EQ(broj("SELECT Kom_Id FROM Zi_Rac WHERE Zir_Id = :z", id_), 1);
    EXPECT_EQ(clsZir().Izmeni(id_ + 1000), 0);  // refused by the checks (no location)
}

// The delete takes the header with its lines, revenue lines, own rules, schedule lines, serial
// movements and journal rows, and unties its delivery notes; another invoice keeps its own.
TEST_F(IzlazniRacunDb, BrisanjeSaZavisnim) {
    const int rob = roba(tZir("R1"), 4, 100);
    const auto napravi = [&] {
        const int z = racun(veleprodaja);
        EXPECT_GT(stavka(z, rob, 4, 2, 100), 0);
        clsZir zir;
        EXPECT_TRUE(zir.IzracunajPrihode(z));
        EXPECT_GT(zir.DodajKassu(0, z, 0, 0, false, 0, 10, 2), 0);
        EXPECT_GT(zir.DodajVremenskuOdrednicuPlacanja(z, 0, tZir("Avans 50%"), 50), 0);
        Sql::izvrsi(db(),
                    tZir("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                         "Dnev_Ident) SELECT 1, Dok_Id, 7, '2026-06-10', 'IR', :z FROM Dokument "
                         "WHERE Dok_Oznaka = 'IR'"),
                    {{tZir("z"), z}});
        Sql::izvrsi(db(),
                    tZir("INSERT INTO Zi_Otp (Kom_Id, Zir_Id, Zo_Datum) VALUES (1, :z, "
                         "'2026-06-09')"),
                    {{tZir("z"), z}});
        return z;
    };
    const int brisan = napravi(), ostaje = napravi();
    const int sirId = broj("SELECT MIN(Sir_Id) FROM Si_Rac WHERE Zir_Id = :z", brisan);
    Sql::izvrsi(db(),
                tZir("INSERT INTO Si_Rac_Nalozi (Sir_Id, Znl_Id, Sirn_Kolicina) SELECT :s, "
                     "Znl_Id, 1 FROM Zag_Nal"),
                {{tZir("s"), sirId}});
    ASSERT_TRUE(clsZir().Brisi(brisan));
    for (const char* sql :
         {"SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z",
          "SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z",
          "SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z",
          "SELECT COUNT(*) FROM Kassas_Konto WHERE Zir_Id = :z",
          "SELECT COUNT(*) FROM Vremenske_Odrednice_Placanja WHERE Zir_Id = :z",
          "SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'IR' AND Dnev_Ident = :z",
          "SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id = :z"}) {
        EXPECT_EQ(broj(sql, brisan), 0) << sql;
        EXPECT_EQ(broj(sql, ostaje), 1) << sql;
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NULL"), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Si_Rac_Nalozi WHERE Sir_Id = :z", sirId), 0);
}

// The supply date: the delivery notes' dates (first and last, or each that differs), else the
// header's date of supply, else one blank.
TEST_F(IzlazniRacunDb, DatumPrometa) {
    const int z = racun(veleprodaja);
    clsZir zir;
    EXPECT_EQ(zir.DajDatumPrometa(z, false), tZir(" "));
    Sql::izvrsi(db(), tZir("UPDATE Zi_Rac SET Zir_DPO = '2026-06-02' WHERE Zir_Id = :z"),
                {{tZir("z"), z}});
    EXPECT_EQ(zir.DajDatumPrometa(z, true), tZir("02.06.2026"));
    for (int d : {7, 3, 3})
        Sql::izvrsi(db(), tZir("INSERT INTO Zi_Otp (Kom_Id, Zir_Id, Zo_Datum) VALUES (1, :z, :d)"),
                    {{tZir("z"), z}, {tZir("d"), danZir(2026, 6, d)}});
    EXPECT_EQ(zir.DajDatumPrometa(z, false), tZir("03.06.2026 - 07.06.2026"));
    EXPECT_EQ(zir.DajDatumPrometa(z, true), tZir("03.06.2026, 07.06.2026"));
    Sql::izvrsi(db(), tZir("DELETE FROM Zi_Otp WHERE Zo_Datum < :d"),
                {{tZir("d"), danZir(2026, 6, 7)}});
    EXPECT_EQ(zir.DajDatumPrometa(z, false), tZir("07.06.2026"));
}

// Tax totals and revenue lines per rate and goods type: the lines' tax on the whole-number rate,
// the revenue lines at the stored rate, an invoice without tax carrying none; the booking values
// carry the lines' tax and total.
TEST_F(IzlazniRacunDb, PorezIPrihodi) {
    const int stopa185 =
        id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('85', "
           "18.5, '18,5%') RETURNING Por_Id");
    const int a = roba(tZir("A"), 4), b = roba(tZir("B"), 4), c = usluga(tZir("U"));
    struct Linija {
        int rob, por;
        double kol, cena, rabat;
    };
    struct Grupa {
        int tr, por;
        double iznos, porez;
    };
    struct Slucaj {
        const char* opis;
        bool imaPorez;
        std::vector<Linija> linije;
        std::vector<Grupa> grupe;
        double zaUplatu, nominalni;
    };
    const Slucaj slucajevi[] = {
        {"jedan tip i stopa",
         true,
         {{a, 4, 3, 100, 10}, {b, 4, 1, 30, 0}},
         {{13, 4, 360, 60}},
         60,
         60},
        {"dve stope",
         true,
         {{a, 4, 1, 100, 0}, {b, 2, 1, 50, 0}},
         {{13, 2, 54, 4}, {13, 4, 120, 20}},
         24,
         24},
        {"bez poreza", false, {{a, 4, 3, 100, 10}}, {{13, 4, 270, 0}}, 0, 54},
        {"decimalna stopa",
         true,
         {{a, stopa185, 2, 100, 0}, {c, 4, 1, 10, 0}},
         {{13, stopa185, 237, 37}, {1, 4, 12, 2}},
         38,
         39},
    };
    for (const Slucaj& s : slucajevi) {
        const int z = racun(veleprodaja, danZir(2026, 6, 10), s.imaPorez);
        for (const Linija& l : s.linije)
            ASSERT_GT(stavka(z, l.rob, l.por, l.kol, l.cena, l.rabat), 0) << s.opis;
        clsZir zir;
        ASSERT_TRUE(zir.IzracunajPrihode(z)) << s.opis;
        RecordSet rs = Sql::upit(db(),
                                 tZir("SELECT Tr_Id, Por_Id, Ip_Iznos, Ip_Porez FROM Ir_Prihodi "
                                      "WHERE Zir_Id = :z ORDER BY Tr_Id DESC, Por_Id"),
                                 {{tZir("z"), z}});
        ASSERT_EQ(rs.RecordCount(), int(s.grupe.size())) << s.opis;
        for (const Grupa& g : s.grupe) {
            EXPECT_EQ(rs.value(tZir("Tr_Id")).toInt(), g.tr) << s.opis;
            EXPECT_EQ(rs.value(tZir("Por_Id")).toInt(), g.por) << s.opis;
            EXPECT_NEAR(rs.value(tZir("Ip_Iznos")).toDouble(), g.iznos, 1e-9) << s.opis;
            EXPECT_NEAR(rs.value(tZir("Ip_Porez")).toDouble(), g.porez, 1e-9) << s.opis;
            rs.MoveNext();
        }
        zir.IzracunajPorez(z);
        EXPECT_NEAR(zir.dblIznosPorezaZaUplatu, s.zaUplatu, 1e-9) << s.opis;
        EXPECT_NEAR(zir.dblUkupanIznosPoreza, s.nominalni, 1e-9) << s.opis;
        EXPECT_NEAR(zir.dblPorez17, 0.85 * s.nominalni, 1e-9) << s.opis;
        EXPECT_NEAR(zir.dblPorez3, 0.15 * s.nominalni, 1e-9) << s.opis;
        // The ledger books the tax the lines carry, and the buyer their total.
        std::map<QString, double> v = knjizneVrednosti(z);
        EXPECT_NEAR(v[tZir("PDV")], s.zaUplatu, 0.005) << s.opis;
        EXPECT_NEAR(v[tZir("KUPAC")], zir.dblIznosBezPoreza + zir.dblIznosPorezaZaUplatu, 0.005)
            << s.opis;
        EXPECT_NEAR(v[tZir("ROBA - PRODAJNA VREDNOST")], zir.dblIznosBezPoreza, 0.005) << s.opis;
    }
    // Without lines: the revenue lines stay, the amounts are not loaded.
    const int prazan = racun(veleprodaja);
    Sql::izvrsi(db(),
                tZir("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos) VALUES (:z, "
                     "13, 4, 5)"),
                {{tZir("z"), prazan}});
    clsZir zir;
    zir.dblVrednost = 9;
    EXPECT_TRUE(zir.IzracunajPrihode(prazan));
    EXPECT_FALSE(zir.PostaviSvojstvaVrednosti(prazan));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z", prazan), 1);
}

// Each revenue line is the sum of its stored lines and they add up to the header's totals,
// 477.94 and 69.65: 3.333 x 99.99 less 7.5 % at 20 % is stored as 308.27 + 61.65, 2.5 x 40.01
// at 8 % as 100.02 + 8.00 (100.025 half to even), where the rounded sums of the unrounded lines
// are 477.95 and 69.66. A line's save gives the same figures as the full rebuild and keeps a
// revenue line of no goods group.
TEST_F(IzlazniRacunDb, PrihodiNaPare) {
    const int a = roba(tZir("A"), 4), b = roba(tZir("B"), 4);
    const int z = racun(veleprodaja, danZir(2026, 6, 10), true);
    Sql::izvrsi(db(),
                tZir("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez) VALUES "
                     "(:z, 1, 4, 12.34, 2.06)"),
                {{tZir("z"), z}});
    ASSERT_GT(stavka(z, a, 4, 3.333, 99.99, 7.5), 0);
    ASSERT_GT(stavka(z, b, 2, 2.5, 40.01, 0), 0);
    const struct {
        int tr, por;
        double iznos, porez;
    } grupe[] = {{1, 4, 12.34, 2.06}, {13, 2, 108.02, 8.00}, {13, 4, 369.92, 61.65}};
    const auto proveri = [&](size_t od) {
        RecordSet rs = Sql::upit(db(),
                                 tZir("SELECT Tr_Id, Por_Id, Ip_Iznos, Ip_Porez FROM Ir_Prihodi "
                                      "WHERE Zir_Id = :z ORDER BY Tr_Id, Por_Id"),
                                 {{tZir("z"), z}});
        ASSERT_EQ(rs.RecordCount(), int(std::size(grupe) - od));
        for (size_t i = od; i < std::size(grupe); ++i, rs.MoveNext()) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rs.value(tZir("Tr_Id")).toInt(), grupe[i].tr);
            EXPECT_EQ(rs.value(tZir("Por_Id")).toInt(), grupe[i].por);
            EXPECT_NEAR(rs.value(tZir("Ip_Iznos")).toDouble(), grupe[i].iznos, 1e-9);
            EXPECT_NEAR(rs.value(tZir("Ip_Porez")).toDouble(), grupe[i].porez, 1e-9);
        }
    };
    {
        SCOPED_TRACE("line by line");
        proveri(0);
    }
    EXPECT_NEAR(iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), 477.94, 1e-9);
    EXPECT_NEAR(iznos("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", z), 69.65, 1e-9);
    ASSERT_TRUE(clsZir().IzracunajPrihode(z));
    SCOPED_TRACE("rebuilt");
    proveri(1);
}

// Posting at a selling-price location levels the positions whose price differs from a line's
// net price first (a discount counts); another location never levels. The issue takes the
// average into the line, the header gets its totals, and unposting restores everything.
TEST_F(IzlazniRacunDb, KnjizenjeINivelacija) {
    struct Slucaj {
        const char* opis;
        bool prodajneCene;
        double cena, rabat;
        bool nivelacija;
    };
    const Slucaj slucajevi[] = {
        {"druga cena", true, 130, 0, true},
        {"ista cena", true, 120, 0, false},
        {"ista cena sa rabatom", true, 120, 10, true},
        {"lager bez prodajnih cena", false, 130, 0, false},
    };
    int k = 0;
    for (const Slucaj& c : slucajevi) {
        const int zlg = c.prodajneCene ? lager : veleprodaja;
        const int rob = roba(QStringLiteral("N%1").arg(++k), 4);
        const int slg = pozicija(rob, 10, 80, 120, zlg);
        const int z = racun(zlg);
        const int sir = stavka(z, rob, 4, 4, c.cena, c.rabat);
        ASSERT_GT(sir, 0);
        clsZir zir;
        ASSERT_TRUE(zir.Proknjizi(z)) << c.opis;
        EXPECT_EQ(nivelacija(z), c.nivelacija ? 1 : 0) << c.opis;
        const double neto = c.cena * (100 - c.rabat) / 100;
        // The posting leaves the header's totals and purchase value as they are stored.
        EXPECT_EQ(zir.dblVrednost, iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z));
        EXPECT_DOUBLE_EQ(zir.dblNabavnaVrednost, 4 * 80) << c.opis;
        EXPECT_DOUBLE_EQ(polje(slg, "Slg_Kol_Izl"), 4) << c.opis;
        // The levelling moves the selling value to the net price (the card price stays); the
        // issue takes the selling value out at that price.
        if (c.prodajneCene) {
            EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 10 * 120 + (neto - 120) * 4, 1e-9)
                << c.opis;
            EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Izl"), 4 * neto, 1e-9) << c.opis;
        }
        EXPECT_DOUBLE_EQ(iznos("SELECT Sir_Pros_Cen FROM Si_Rac WHERE Sir_Id = :z", sir), 80);
        EXPECT_NEAR(iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), neto * 4 * 1.2,
                    0.005)
            << c.opis;
        EXPECT_NEAR(iznos("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", z), neto * 4 * 0.2,
                    1e-9);
        EXPECT_NE(broj("SELECT Zir_Proknjizeno FROM Zi_Rac WHERE Zir_Id = :z", z), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z", z), 1);
        EXPECT_FALSE(clsZir().Proknjizi(z)) << "already posted";
        EXPECT_EQ(nivelacija(z), c.nivelacija ? 1 : 0) << "a refused posting keeps the levelling";
        // Posted: the line refuses changes.
        EXPECT_EQ(stavka(z, rob, 4, 1, 1), -1);

        ASSERT_TRUE(clsZir().Rasknjizi(z)) << c.opis;
        EXPECT_EQ(nivelacija(z), 0) << c.opis;
        EXPECT_DOUBLE_EQ(polje(slg, "Slg_Kol_Izl"), 0) << c.opis;
        EXPECT_DOUBLE_EQ(polje(slg, "Slg_Prod_Cen"), 120) << c.opis;
        EXPECT_DOUBLE_EQ(polje(slg, "Slg_Prod_Vred_Izl"), 0) << c.opis;
        EXPECT_DOUBLE_EQ(polje(slg, "Slg_Prod_Vred_Ul"), 10 * 120) << c.opis;
        EXPECT_EQ(broj("SELECT Zir_Proknjizeno FROM Zi_Rac WHERE Zir_Id = :z", z), 0);
        EXPECT_GT(stavka(z, rob, 4, 1, 1), 0) << "unposted: lines can change again";
        // The next case's invoice may post only when no earlier one waits unposted.
        ASSERT_TRUE(clsZir().Brisi(z));
    }
}

// Cents and fractional quantities: 3.333 @ 99.99 at 20 % and 7.5 @ 12.40 at 8 %, at a
// selling-price location (levelled where the net price differs, a discount counts) and at a
// wholesale one. The stored totals, the positions, the levelling lines and the booking values to
// the cent (the buyer is the invoice's total, a rounding difference goes to the largest value
// without tax); unposting gives the positions and the levellings back exactly.
TEST_F(IzlazniRacunDb, KnjizenjeSaParama) {
    struct Linija {
        int por;
        double kolicina, cena, rabat;
        double pros, prodCen;  // of the article's position, which holds 10
        bool nivelisana;
        double nabVredIzl, prodVredUl, prodVredIzl;  // of the position after posting
    };
    struct Iznosi {
        double vrednost, porez;                // the header, to the cent
        double kupac, prodajna, pdv, nabavna;  // the booking values
    };
    struct Slucaj {
        const char* opis;
        bool prodajneCene;
        std::vector<Linija> linije;
        Iznosi iznosi;
    };
    // 3.333 @ 99.99 at 20 % from a position at 109.99, at a selling-price location or not.
    const Linija nivelisana{4, 3.333, 99.99, 0, 61.37, 109.99, true, 204.54621, 1066.57, 333.26667};
    const Linija bezNivelacije{4, 3.333, 99.99, 0, 61.37, 109.99, false, 204.54621, 1099.9, 0};
    // The cost is rounded once, as the stock issued it: 204.54621 + 58.275 is 262.82, not
    // 204.55 + 58.28; 5.55 + 460.275 is 465.82.
    const Slucaj slucajevi[] = {
        {"maloprodaja, jedna nivelisana",
         true,
         {nivelisana, {2, 7.5, 12.40, 0, 7.77, 12.40, false, 58.275, 124, 93}},
         {500.36, 74.09, 500.36, 426.27, 74.09, 262.82}},
        {"maloprodaja, rabat nivelisan",
         true,
         {nivelisana, {2, 7.5, 12.40, 12.5, 7.77, 12.40, true, 58.275, 112.375, 81.375}},
         {487.81, 73.16, 487.81, 414.65, 73.16, 262.82}},
        {"veleprodaja sa rabatom",
         false,
         {bezNivelacije, {2, 7.5, 12.40, 12.5, 7.77, 12.40, false, 58.275, 124, 0}},
         {487.81, 73.16, 487.81, 414.65, 73.16, 262.82}},
        {"veleprodaja, razlika zaokruzivanja na najvecoj",
         false,
         {{4, 1, 9.99, 0, 5.55, 9.99, false, 5.55, 99.9, 0},
          {2, 7.5, 99.99, 0, 61.37, 99.99, false, 460.275, 999.9, 0}},
         // 749.925 is stored as 749.92 (half to even), the lines' sums are booked; the cost
         // 5.55 + 460.275 is rounded once.
         {821.90, 61.99, 821.90, 9.99 + 749.92, 2 + 59.99, 465.82}},
    };
    const QStringList pozicijeINivelacije{tZir("Stv_Lag"), tZir("Zag_Niv"), tZir("Stv_Niv")};
    int k = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zlg = c.prodajneCene ? lager : veleprodaja;
        const int z = racun(zlg);
        std::vector<int> pozicije, stavke;
        for (const Linija& l : c.linije) {
            const int rob = roba(QStringLiteral("P%1").arg(++k), l.por);
            pozicije.push_back(pozicijaUParama(rob, 10, l.pros, l.prodCen, zlg));
            stavke.push_back(stavka(z, rob, l.por, l.kolicina, l.cena, l.rabat));
            ASSERT_GT(stavke.back(), 0);
        }
        const QString pre = test::otisakTabela(db(), pozicijeINivelacije);
        ASSERT_TRUE(clsZir().Proknjizi(z));

        EXPECT_NEAR(iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z),
                    c.iznosi.vrednost, 0.005);
        EXPECT_NEAR(iznos("SELECT Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z", z), c.iznosi.porez,
                    1e-9);
        int nivelisanih = 0;
        for (size_t i = 0; i < c.linije.size(); ++i) {
            const Linija& l = c.linije[i];
            const int slg = pozicije[i];
            EXPECT_NEAR(iznos("SELECT Sir_Pros_Cen FROM Si_Rac WHERE Sir_Id = :z", stavke[i]),
                        l.pros, 1e-9);
            EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), l.kolicina, 1e-9) << i;
            EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), l.pros, 1e-9) << i;
            EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), l.nabVredIzl, 1e-9) << i;
            EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), l.prodVredUl, 1e-9) << i;
            EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Izl"), l.prodVredIzl, 1e-9) << i;
            EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), l.prodCen, 1e-9) << "the card price stays";
            RecordSet n = Sql::upit(
                db(),
                tZir("SELECT s.Sniv_Kolicina, s.Sniv_Stara_Cena, s.Sniv_Nova_Cena, s.Sniv_Nab_Cena "
                     "FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id JOIN Stv_Lag p ON "
                     "p.Rob_Id = s.Rob_Id WHERE z.Zniv_Ident = :z AND p.Slg_Id = :s"),
                {{tZir("z"), z}, {tZir("s"), slg}});
            ASSERT_EQ(n.RecordCount(), l.nivelisana ? 1 : 0) << i;
            if (!l.nivelisana) continue;
            ++nivelisanih;
            EXPECT_NEAR(n.value(0).toDouble(), l.kolicina, 1e-9);
            EXPECT_NEAR(n.value(1).toDouble(), l.prodCen, 1e-9);
            EXPECT_NEAR(n.value(2).toDouble(), l.cena * (100 - l.rabat) / 100, 1e-9);
            EXPECT_NEAR(n.value(3).toDouble(), l.pros, 1e-9);
        }
        EXPECT_EQ(nivelacija(z), nivelisanih > 0 ? 1 : 0);

        std::map<QString, double> v = knjizneVrednosti(z);
        EXPECT_NEAR(v[tZir("KUPAC")], c.iznosi.kupac, 0.005);
        EXPECT_NEAR(v[tZir("ROBA - PRODAJNA VREDNOST")], c.iznosi.prodajna, 0.005);
        EXPECT_NEAR(v[tZir("PDV")], c.iznosi.pdv, 0.005);
        EXPECT_NEAR(v[tZir("ROBA - NABAVNA VREDNOST")], c.iznosi.nabavna, 0.005);

        ASSERT_TRUE(clsZir().Rasknjizi(z));
        EXPECT_EQ(test::otisakTabela(db(), pozicijeINivelacije), pre);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'NIV'"), 0);
        ASSERT_TRUE(clsZir().Brisi(z));
    }
}

// The levelling's journal number: none yet gives the next free one (the invoice the one after);
// posted again, the invoice keeps its row and the levelling takes the number just below it.
TEST_F(IzlazniRacunDb, BrojDnevnikaNivelacije) {
    const int rob = roba(tZir("D1"), 4);
    pozicija(rob, 10, 80, 120);
    const int z = racun(lager);
    ASSERT_GT(stavka(z, rob, 4, 1, 150), 0);
    ASSERT_TRUE(clsZir().Proknjizi(z));
    const int zniv =
        id(tZir("SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Ident = :z"), {{tZir("z"), z}});
    const int nivBroj = redDnevnika("NIV", zniv), irBroj = redDnevnika("IR", z);
    EXPECT_EQ(irBroj, nivBroj + 1);
    ASSERT_TRUE(clsZir().Rasknjizi(z));
    ASSERT_TRUE(clsZir().Proknjizi(z));
    const int zniv2 =
        id(tZir("SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Ident = :z"), {{tZir("z"), z}});
    EXPECT_EQ(redDnevnika("IR", z), irBroj);
    EXPECT_EQ(redDnevnika("NIV", zniv2), irBroj - 1);
}

// Services only: no stock touched, no levelling, the journal row and the totals written.
TEST_F(IzlazniRacunDb, SamoUsluge) {
    const int u = usluga(tZir("USL1"));
    const int z = racun(lager);
    ASSERT_GT(stavka(z, u, 4, 2, 50), 0);
    const int pozicije = id("SELECT COUNT(*) FROM Stv_Lag");
    ASSERT_TRUE(clsZir().Proknjizi(z));
    EXPECT_EQ(nivelacija(z), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Lag"), pozicije);
    EXPECT_GT(redDnevnika("IR", z), 0);
    EXPECT_DOUBLE_EQ(iznos("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z", z), 120);
    ASSERT_TRUE(clsZir().Rasknjizi(z));
}

// Each line alone fits the balance, both together do not: the check passes, the issue refuses,
// and nothing stays (no levelling either). A line over the balance shows the shortage window.
TEST_F(IzlazniRacunDb, NedovoljneKolicine) {
    const int rob = roba(tZir("M1"), 4);
    pozicija(rob, 5, 80, 120);
    const int z = racun(lager);
    ASSERT_GT(stavka(z, rob, 4, 3, 130), 0);
    ASSERT_GT(stavka(z, rob, 4, 3, 130), 0);
    QStringList prozori;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prozori << o->objectName();
        return 0;
    });
    const QString pre = otisak(tabeleRacuna());
    EXPECT_FALSE(clsZir().Proknjizi(z));
    EXPECT_TRUE(prozori.isEmpty());
    EXPECT_EQ(otisak(tabeleRacuna()), pre);
    EXPECT_EQ(nivelacija(z), 0);

    QString naslov;
    QString naziv;
    double manjak = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* f = qobject_cast<Pre_Sume*>(o)) {
            naslov = f->windowTitle();
            naziv = f->rsZbir.value(tZir("Naziv")).toString();
            manjak = f->rsZbir.value(tZir("Vrednost")).toDouble();
        }
        return 0;
    });
    const int z2 = racun(lager);
    ASSERT_GT(stavka(z2, rob, 4, 6, 130), 0);
    const QString pre2 = otisak(tabeleRacuna());
    clsZir zir2;
    EXPECT_FALSE(ProknjiziUzPrikazManjka(zir2, z2));
    EXPECT_EQ(naslov, tZir("Nedovoljne kolicine na lageru!"));
    EXPECT_EQ(naziv, tZir("M1"));
    EXPECT_DOUBLE_EQ(manjak, -1);
    EXPECT_EQ(otisak(tabeleRacuna()), pre2);
    EXPECT_EQ(nivelacija(z2), 0);

    // The posting itself shows nothing: it leaves the shortage list to its caller.
    naslov.clear();
    clsZir zir3;
    EXPECT_FALSE(zir3.Proknjizi(z2));
    EXPECT_TRUE(naslov.isEmpty());
    ASSERT_EQ(zir3.rsManjak.RecordCount(), 1);
    zir3.rsManjak.MoveFirst();
    EXPECT_EQ(zir3.rsManjak.value(tZir("Naziv")).toString(), tZir("M1"));
    EXPECT_DOUBLE_EQ(zir3.rsManjak.value(tZir("Vrednost")).toDouble(), -1);
    EXPECT_EQ(otisak(tabeleRacuna()), pre2);
    // A refusal by the issue itself leaves no list behind.
    EXPECT_FALSE(zir3.Proknjizi(z));
    EXPECT_FALSE(zir3.rsManjak.IsOpen());
}

// Whole or nothing: a levelled posting and its unposting, with any one data call failing,
// leave the database exactly as before.
TEST_F(IzlazniRacunDb, SvakaTackaKnjizenja) {
    const int rob = roba(tZir("F1"), 4);
    pozicija(rob, 10, 80, 120);
    const int z = racun(lager);
    ASSERT_GT(stavka(z, rob, 4, 2, 135, 0), 0);
    ASSERT_GT(stavka(z, usluga(tZir("FU")), 4, 1, 10), 0);
    uSvakojTacki([&] { return clsZir().Proknjizi(z); }, tabeleRacuna());
    EXPECT_EQ(nivelacija(z), 1);
    uSvakojTacki([&] { return clsZir().Rasknjizi(z); }, tabeleRacuna());
    EXPECT_EQ(nivelacija(z), 0);
}

// The card's movements of a posted invoice are the positions' issues; the booking values of an
// invoice at two rates balance: the buyer equals goods and tax.
TEST_F(IzlazniRacunDb, KarticaIKnjizneVrednosti) {
    const int a = roba(tZir("KA"), 4), b = roba(tZir("KB"), 2);
    const int sa = pozicija(a, 10, 80, 100, veleprodaja), sb = pozicija(b, 10, 40, 60, veleprodaja);
    const int z = racun(veleprodaja);
    ASSERT_GT(stavka(z, a, 4, 2, 100), 0);
    ASSERT_GT(stavka(z, b, 2, 3, 50, 10), 0);
    ASSERT_TRUE(clsZir().Proknjizi(z));
    RecordSet k = Sql::upit(db(), tZir("SELECT Rob_Id, Kol_Izl, Nab_Vred_Izl FROM Q_Kartica WHERE "
                                       "Dnev_Dok = 'IR' ORDER BY Rob_Id"));
    ASSERT_EQ(k.RecordCount(), 2);
    for (int slg : {sa, sb}) {
        EXPECT_DOUBLE_EQ(k.value(tZir("Kol_Izl")).toDouble(), polje(slg, "Slg_Kol_Izl"));
        EXPECT_NEAR(k.value(tZir("Nab_Vred_Izl")).toDouble(), polje(slg, "Slg_Nab_Vred_Izl"), 1e-9);
        k.MoveNext();
    }

    std::map<QString, double> suma = knjizneVrednosti(z);
    EXPECT_NEAR(suma[tZir("KUPAC")], 240 + 145.8, 1e-9);
    EXPECT_NEAR(suma[tZir("ROBA - PRODAJNA VREDNOST")], 200 + 135, 1e-9);
    EXPECT_NEAR(suma[tZir("PDV")], 40 + 10.8, 1e-9);
    EXPECT_NEAR(suma[tZir("ROBA - NABAVNA VREDNOST")], 160 + 120, 1e-9);
}

}  // namespace
