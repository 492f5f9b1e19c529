// Incoming goods invoices: numbering and the supplier check, item amounts, the cost split,
// input VAT, the delete and its refusals, posting to stock with levelling and return
// corrections (whole or nothing) and unposting, and the purchase calculation numbers.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/Etikete.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/knjiga/rptKnjigaUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/kartica/clsKartica.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QRadioButton>
#include <QScopeGuard>

#include <cmath>
#include <functional>

using namespace zorel;

namespace {

QString tZur(const char* s) { return QString::fromUtf8(s); }
QDateTime danZur(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class UlazniRacunDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') "
               "RETURNING Pl_Id");
    }

    int racun(bool pdv = true, int zlgId = 0, const QDateTime& d = danZur(2026, 6, 10)) {
        clsZur z;
        bool ino = false;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngPlId = dobavljac;
        z.lngZlgId = zlgId > 0 ? zlgId : lager;
        z.datDatum = z.datDatumKnjizenja = d;
        z.blnPDV = pdv;
        return z.Dodaj();
    }
    // An item saved through the class as the item dialog does: added, then changed.
    int stavka(int zurId, int robId, double kol, double nab, double prod, double rabat = 0,
               double zavTr = 0, int porId = 4, bool odbija = true, double vrednost = 0) {
        clsSur s;
        EXPECT_TRUE(s.PostaviInicijalneVrednosti(zurId));
        s.lngZurId = zurId;
        s.lngRobId = robId;
        s.lngPorId = porId;
        s.dblKolicina = kol;
        s.dblNabCen = nab;
        s.dblProdCen = prod;
        s.dblRabat = rabat;
        const int surId = s.Dodaj(zurId, false);
        EXPECT_GT(surId, 0);
        if (zavTr != 0 || !odbija || kol == 0) {
            EXPECT_TRUE(s.PostaviSvojstva(surId));
            s.dblZavTr = zavTr;
            s.blnOdbijaPDV = odbija;
            s.dblVrednost = vrednost;
            EXPECT_EQ(s.Izmeni(surId, false), surId);
        }
        return surId;
    }
    double polje(const char* sql, int i) { return broj(QLatin1String(sql), {{tZur("i"), i}}); }
    // As the register posts: its questions first.
    bool proknjizi(int zurId) {
        clsZur z;
        return Potvrdi(z.PitanjaPreKnjizenja(zurId)) && z.Proknjizi(zurId);
    }
    bool rasknjizi(int zurId) { return clsZur().Rasknjizi(zurId); }
    QStringList tabele() const { return {tZur("Zu_Rac"), tZur("Su_Rac"), tZur("UR_Troskovi")}; }
    // The active firm's own VAT status.
    void firmaUPdvSistemu(bool pdv) {
        Sql::izvrsi(db(),
                    tZur("UPDATE Pravna_Lica SET Pl_PDV = :p WHERE Pl_Id = (SELECT Pl_Id FROM "
                         "Komitenti WHERE Kom_Id = 1)"),
                    {{tZur("p"), pdv ? -1 : 0}});
    }

    int dobavljac = 0;
};

TEST_F(UlazniRacunDb, BrojIDobavljac) {
    Sql::izvrsi(db(),
                tZur("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Ino, "
                     "Zur_Datum_Knjizenja) VALUES (1, :p, :l, 7, 0, '2026-03-01'), "
                     "(1, :p, :l, 30, 0, '2025-12-31'), (1, :p, :l, 4, -1, '2026-02-01')"),
                {{tZur("p"), dobavljac}, {tZur("l"), lager}});
    clsZur z;
    for (const auto& [ino, broj] : {std::pair{false, 8}, std::pair{true, 5}}) {
        bool i = ino;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(i));
        EXPECT_EQ(z.lngRedBr, broj) << ino;
    }
    // No supplier: the message, nothing written.
    const int pre = int(broj(tZur("SELECT COUNT(*) FROM Zu_Rac")));
    z.lngPlId = z.lngFlId = -1;
    EXPECT_EQ(z.Dodaj(), 0);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poslednja(), tZur("Dobavlja~ je obavezan za unos!"));
    EXPECT_EQ(poruke.poruke.back().naslov, tZur("Ulazni ra~un"));
    EXPECT_EQ(int(broj(tZur("SELECT COUNT(*) FROM Zu_Rac"))), pre);
    // A natural person passes; an empty posting date stores none in both dates.
    const int fl =
        id("INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime) VALUES ('P', 'I') RETURNING "
           "Fl_Id");
    z.lngFlId = fl;
    z.lngZlgId = lager;
    z.datDatumKnjizenja = QDateTime();
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Id = :i AND Zur_Datum_Knjizenja IS "
                        "NULL AND Zur_Datum_Prijema IS NULL AND Npl_Id = 1",
                        zurId)),
              1);
}

// The header saved and loaded through its declaration: amounts with cents and ids as they are,
// the document numbers stored as '' when empty, the statement and the note as Null; the view
// gives the names and the counts.
TEST_F(UlazniRacunDb, ZaglavljeKrozDeklaraciju) {
    const int val = id("INSERT INTO Valute (Val_NAZIV) VALUES ('EUR') RETURNING Val_Id");
    clsZur z;
    bool ino = false;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
    z.lngPlId = dobavljac;
    z.lngZlgId = lager;
    z.lngValId = val;
    z.strBrdok = z.strDelovodniBroj = QString();
    z.strBrIzjave = z.strNapomena = tZur("");
    z.dblKurs = 117.5349;
    z.dblRabat = 2.5;
    z.dblZavTr = 12.34;
    z.dblVrednost = 1234.56;
    z.datDatumPDV = danZur(2026, 6, 15);
    const int zurId = z.Dodaj();
    ASSERT_GT(zurId, 0);
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Id = :i AND Zur_Br_Dok = '' AND "
                        "Zur_Delovodni_Broj = '' AND Zur_Br_Izj IS NULL AND Zur_Napomena IS NULL "
                        "AND Mag_Id IS NULL AND Ugo_Id IS NULL AND Zur_Ino = 0 AND Kom_Id = 1",
                        zurId)),
              1);
    clsZur u;
    ASSERT_TRUE(u.PostaviSvojstva(zurId));
    EXPECT_EQ(u.lngZurId, zurId);
    EXPECT_EQ(u.lngValId, val);
    EXPECT_EQ(u.strValuta, tZur("EUR"));
    EXPECT_EQ(u.strPL, tZur("Dobavljac"));
    EXPECT_NEAR(u.dblKurs, 117.5349, 1e-9);
    EXPECT_NEAR(u.dblRabat, 2.5, 1e-9);
    EXPECT_NEAR(u.dblZavTr, 12.34, 1e-9);
    EXPECT_NEAR(u.dblVrednost, 1234.56, 1e-9);
    EXPECT_EQ(u.datDatumPDV, danZur(2026, 6, 15));
    EXPECT_EQ(u.lngBrojStavki, 0);
    // Changed: the texts and a second rate; the series stays as added.
    u.strBrdok = tZur("F-7");
    u.strNapomena = tZur("Napomena");
    u.strBrIzjave = tZur("I-1");
    u.blnInostrani = true;
    ASSERT_EQ(u.Izmeni(zurId), zurId);
    clsZur v;
    ASSERT_TRUE(v.PostaviSvojstva(zurId));
    EXPECT_EQ(v.strBrdok, tZur("F-7"));
    EXPECT_EQ(v.strNapomena, tZur("Napomena"));
    EXPECT_EQ(v.strBrIzjave, tZur("I-1"));
    EXPECT_FALSE(v.blnInostrani);
    EXPECT_NEAR(v.dblKurs, 117.5349, 1e-9);
}

TEST_F(UlazniRacunDb, IznosiStavki) {
    const int r = roba(tZur("A"));
    const int zurId = racun();
    struct Slucaj {
        const char* opis;
        double kol, nab, rabat, zavTr, vrednost;
        double zav, neto, vr;
    };
    const Slucaj slucajevi[] = {
        {"rabat i trosak", 10, 100, 10, 50, 0, 50, 95, 950},
        {"povrat", -2, 100, 0, 10, 0, -10, 105, -210},
        {"samo vrednost", 0, 100, 10, 0, 500, 0, 90, 500},
        // The value to the cent: 324.93500325 + 12.34, 308.27166975 and 100.025 half to even.
        {"centi", 3.333, 99.99, 2.5, 12.34, 0, 12.34, 97.49025 + 12.34 / 3.333, 337.28},
        {"rabat 7.5", 3.333, 99.99, 7.5, 0, 0, 0, 92.49075, 308.27},
        {"pola centa", 2.5, 40.01, 0, 0, 0, 0, 40.01, 100.02},
        {"povrat sa centima", -1.5, 12.40, 0, 0.77, 0, -0.77, 12.40 + 0.77 / 1.5, -19.37},
        {"samo vrednost sa centima", 0, 12.40, 2.5, 0, 123.45, 0, 12.09, 123.45},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        const int surId =
            stavka(zurId, r, sl.kol, sl.nab, 0, sl.rabat, sl.zavTr, 4, true, sl.vrednost);
        // Saved again as loaded: the amounts stay.
        for (int i = 0; i < 2; ++i) {
            clsSur s;
            ASSERT_TRUE(s.PostaviSvojstva(surId));
            EXPECT_NEAR(s.dblZavTr, sl.zav, 1e-9);
            EXPECT_NEAR(s.dblNetoCen, sl.neto, 1e-9);
            EXPECT_NEAR(s.dblVrednost, sl.vr, 1e-9);
            ASSERT_EQ(s.Izmeni(surId, false), surId);
        }
    }
    // A new rate rescales the purchase prices and the hand rows; 0 or less changes nothing.
    const int rucni = clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 117.5, 0);
    Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Kurs = 117.5 WHERE Zur_Id = :i"),
                {{tZur("i"), zurId}});
    for (double kurs : {0.0, 118.0}) {
        clsZur z;
        ASSERT_TRUE(z.PostaviSvojstva(zurId));
        z.dblKurs = kurs;
        ASSERT_EQ(z.Izmeni(zurId), zurId);
        Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Kurs = 117.5 WHERE Zur_Id = :i"),
                    {{tZur("i"), zurId}});
    }
    EXPECT_NEAR(polje("SELECT SUM(Sur_Nab_Cen) FROM Su_Rac WHERE Zur_Id = :i", zurId),
                (3 * 100 + 2 * 99.99 + 40.01 + 2 * 12.40) * 118 / 117.5, 1e-9);
    EXPECT_NEAR(polje("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", rucni), 118, 1e-9);
}

TEST_F(UlazniRacunDb, RaspodelaTroskova) {
    // Where no cost type is found the chooser opens; here it is cancelled.
    QStringList izbori;
    Modalno::postaviRukovaoca([&izbori](QObject* f) {
        izbori << f->objectName();
        return 0;
    });
    const auto vratiRukovaoca = qScopeGuard([] { Modalno::postaviRukovaoca({}); });
    const int a = roba(tZur("A")), b = roba(tZur("B"));
    const int zurId = racun(true);
    stavka(zurId, a, 1, 100, 0);
    stavka(zurId, b, 1, 50, 0);
    const int rucni = clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 12, 2);
    clsZur z;
    ASSERT_TRUE(z.IzracunajTroskove(zurId));
    // Two rebuilds: the goods row is replaced, the hand row stays.
    ASSERT_TRUE(z.IzracunajTroskove(zurId));
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :i", zurId)), 2);
    EXPECT_NEAR(polje("SELECT Ut_Iznos FROM UR_Troskovi WHERE Zur_Id = :i AND Tr_Id = 13", zurId),
                180, 1e-9);
    EXPECT_NEAR(polje("SELECT Ut_Porez FROM UR_Troskovi WHERE Zur_Id = :i AND Tr_Id = 13", zurId),
                30, 1e-9);
    EXPECT_NEAR(polje("SELECT Ut_Iznos FROM UR_Troskovi WHERE Ut_Id = :i", rucni), 12, 1e-9);
    // The invoice's value: the goods and the hand row.
    EXPECT_NEAR(polje("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i", zurId), 180 + 12, 1e-9);

    // A non-deductible group without a cost type: both messages, no row, the value counts it.
    const int c = stavka(zurId, roba(tZur("C")), 1, 10.123456, 0, 0, 0, 4, false);
    poruke.poruke.clear();
    ASSERT_TRUE(z.IzracunajTroskove(zurId));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poslednja(), tZur("Niste odabrali tip tro{kai ra~un nije ispravno zaklju~en."));
    EXPECT_EQ(izbori, QStringList{tZur("F_Ur_Tip_Izbor")});
    // 10.123456 with 20 %: the base 10.12 and the tax 2.02, each to the cent.
    EXPECT_NEAR(polje("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i", zurId), 180 + 12 + 12.14,
                1e-9);
    // With a cost type for the goods type's mark, it gets its row, to the cent.
    const int tur =
        id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV, "
           "Tur_Neodbitni_Tr_Oznaka) VALUES ('Neodbitni', 0, 'ROB') RETURNING Tur_Id");
    ASSERT_TRUE(z.IzracunajTroskove(zurId));
    ASSERT_TRUE(z.IzracunajTroskove(zurId));
    EXPECT_EQ(
        int(broj(tZur("SELECT COUNT(*) FROM UR_Troskovi WHERE Tur_Id = :t"), {{tZur("t"), tur}})),
        1);
    EXPECT_NEAR(
        broj(tZur("SELECT Ut_Iznos FROM UR_Troskovi WHERE Tur_Id = :t"), {{tZur("t"), tur}}), 12.14,
        1e-12);
    (void)c;
    // Without VAT the amount is the base; a total of 0 leaves the invoice value.
    const int bez = racun(false);
    stavka(bez, a, 1, 100, 0);
    stavka(bez, b, 1, 50, 0);
    ASSERT_TRUE(z.IzracunajTroskove(bez));
    EXPECT_NEAR(polje("SELECT Ut_Iznos FROM UR_Troskovi WHERE Zur_Id = :i", bez), 150, 1e-9);
    const int nula = racun();
    stavka(nula, a, 1, 0, 0);
    Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Vrednost = 77 WHERE Zur_Id = :i"),
                {{tZur("i"), nula}});
    ASSERT_TRUE(z.IzracunajTroskove(nula));
    EXPECT_NEAR(polje("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i", nula), 77, 1e-9);
}

// The receipts carrying VAT give the input VAT whatever the order of their rows; without
// them, the items less their dependent cost.
TEST_F(UlazniRacunDb, UlazniPorez) {
    const int a = roba(tZur("A"));
    for (bool prvaSaPdv : {true, false}) {
        SCOPED_TRACE(prvaSaPdv);
        const int zurId = racun(true);
        stavka(zurId, a, 1, 100, 0, 0, 10);
        clsZur z;
        ASSERT_TRUE(z.IzracunajPorez(zurId));
        EXPECT_NEAR(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), 20, 1e-9);
        for (bool pdv : {prvaSaPdv, !prvaSaPdv}) {
            const int zup =
                id(tZur("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_PDV) VALUES (1, "
                        ":z, :l, :p) RETURNING Zup_Id"),
                   {{tZur("z"), zurId}, {tZur("l"), lager}, {tZur("p"), pdv ? -1 : 0}});
            Sql::izvrsi(db(),
                        tZur("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Kolicina, "
                             "Sup_Neto_Cen) VALUES (:z, :r, 4, 2, 50)"),
                        {{tZur("z"), zup}, {tZur("r"), a}});
        }
        ASSERT_TRUE(z.IzracunajPorez(zurId));
        EXPECT_NEAR(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), 20, 1e-9);
        Sql::izvrsi(db(), tZur("UPDATE Su_Pri SET Sup_Neto_Cen = 60"));
        ASSERT_TRUE(z.IzracunajPorez(zurId));
        EXPECT_NEAR(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), 24, 1e-9);
    }
    // Cents: 20 % of 333.26667 and 93 (the dependent cost apart), 85.253334 to the cent.
    const int zurId = racun(true);
    stavka(zurId, a, 3.333, 99.99, 0, 0, 1.23);
    stavka(zurId, a, 7.5, 12.40, 0);
    ASSERT_TRUE(clsZur().IzracunajPorez(zurId));
    EXPECT_DOUBLE_EQ(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), 85.25);
}

// Three goods invoices of 1 x 1.675 at 20 %: each stores its split row, its value and its VAT
// to the cent (base 1.68, VAT 0.34, value 2.02), so the tax-calculation book prints rows of
// 1,68 and 0,34 and footers that are their sums, 5,04 and 1,02, the VAT the ledger books.
TEST_F(UlazniRacunDb, KnjigaUlaznihNaPare) {
    const int a = roba(tZur("A"));
    std::vector<int> racuni;
    for (int i = 0; i < 3; ++i) {
        const int zurId = racun(true);
        stavka(zurId, a, 1, 1.675, 0);
        clsZur z;
        ASSERT_TRUE(z.IzracunajTroskove(zurId));
        ASSERT_TRUE(z.IzracunajPorez(zurId));
        EXPECT_DOUBLE_EQ(
            polje("SELECT Ut_Iznos FROM UR_Troskovi WHERE Zur_Id = :i AND Tr_Id = 13", zurId),
            2.02);
        EXPECT_DOUBLE_EQ(
            polje("SELECT Ut_Porez FROM UR_Troskovi WHERE Zur_Id = :i AND Tr_Id = 13", zurId),
            0.34);
        EXPECT_DOUBLE_EQ(polje("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i", zurId), 2.02);
        EXPECT_DOUBLE_EQ(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), 0.34);
        racuni.push_back(zurId);
    }
    const RecordSet rs = Sql::upit(
        db(), tZur("SELECT Zur_Id AS ZUR_ID, Zur_Red_Br AS ZUR_RED_BR, Zur_Br_Dok AS ZUR_BR_DOK, "
                   "Zur_Datum AS ZUR_DATUM, 'Dobavljac' AS PL_NAZIV, Zur_Vrednost AS "
                   "ZUR_VREDNOST, Zur_Porez AS ZUR_POREZ, '20' AS POR_STOPA, '*' AS "
                   "Tur_Odbija_PDV, Zur_Vrednost AS Odbitna_Osnovica, Zur_Porez AS Odbitni_Porez, "
                   "0 AS Bez_Poreza, 0 AS PDV_18, 0 AS PDV_8 FROM Zu_Rac ORDER BY Zur_Id"));
    ASSERT_EQ(rs.RecordCount(), 3);
    const auto m = rptKnjigaUR::napravi().slozi(rs);
    const auto st = m->stranica(0);
    const auto osnovice = st->objekta(tZur("fldOsnovica"));
    ASSERT_EQ(osnovice.size(), 3u);
    for (const auto* o : osnovice) EXPECT_EQ(o->tekst, tZur("1,68"));
    EXPECT_EQ(st->prva(tZur("fldSuma_Vrednost"))->tekst, tZur("6,06"));
    EXPECT_EQ(st->prva(tZur("fldSuma_Osnovica"))->tekst, tZur("5,04"));
    EXPECT_EQ(st->prva(tZur("fldSuma_Porez"))->tekst, tZur("1,02"));
}

TEST_F(UlazniRacunDb, BrisanjeIOdbijanja) {
    const int a = roba(tZur("A"));
    struct Slucaj {
        const char* opis;
        const char* priprema;  // :i the invoice, :d another invoice
    };
    const Slucaj odbijanja[] = {
        {"proknjizen", "UPDATE Zu_Rac SET Zur_Proknjizeno = -1 WHERE Zur_Id = :i OR :d = 0"},
        {"u knjizi", "UPDATE Zu_Rac SET Zur_Proknjizeno_Fin = -1 WHERE Zur_Id = :i OR :d = 0"},
        {"zavisni trosak", "INSERT INTO Zavisni_Troskovi (Zur_Id, Zur_Id_Trosak) VALUES (:d, :i)"},
    };
    for (const Slucaj& sl : odbijanja) {
        SCOPED_TRACE(sl.opis);
        const int zurId = racun(), drugi = racun();
        stavka(zurId, a, 1, 10, 0);
        Sql::izvrsi(db(), QLatin1String(sl.priprema), {{tZur("i"), zurId}, {tZur("d"), drugi}});
        EXPECT_FALSE(clsZur().Brisi(zurId));
        EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :i", zurId)), 1);
    }
    // Deleted with its items, split, own cost links and journal rows; receipts untied.
    const int zurId = racun(), trosak = racun();
    stavka(zurId, a, 1, 10, 0);
    ASSERT_TRUE(clsZur().IzracunajTroskove(zurId));
    Sql::izvrsi(db(), tZur("INSERT INTO Zavisni_Troskovi (Zur_Id, Zur_Id_Trosak) VALUES (:i, :d)"),
                {{tZur("i"), zurId}, {tZur("d"), trosak}});
    const int zup = id(tZur("INSERT INTO Zu_Pri (Kom_Id, Zur_Id) VALUES (1, :z) RETURNING Zup_Id"),
                       {{tZur("z"), zurId}});
    ASSERT_TRUE(clsZur().Brisi(zurId));
    for (const char* sql : {"SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Id = :i",
                            "SELECT COUNT(*) FROM Su_Rac WHERE Zur_Id = :i",
                            "SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :i",
                            "SELECT COUNT(*) FROM Zavisni_Troskovi WHERE Zur_Id = :i",
                            "SELECT COUNT(*) FROM Zu_Pri WHERE Zur_Id = :i"})
        EXPECT_EQ(int(polje(sql, zurId)), 0) << sql;
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zu_Pri WHERE Zup_Id = :i", zup)), 1);
}

// The purchase price for stock by the firm's and the invoice's VAT status.
TEST_F(UlazniRacunDb, CenaZaLager) {
    struct Slucaj {
        bool firmaPdv, racunPdv;
        double cena;
    };
    const Slucaj slucajevi[] = {{false, true, 120}, {true, true, 100}, {false, false, 100}};
    int n = 0;
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(n);
        firmaUPdvSistemu(sl.firmaPdv);
        const int r = roba(tZur("V") + QString::number(n++));
        const int zurId = racun(sl.racunPdv);
        stavka(zurId, r, 1, 100, 150);
        ASSERT_TRUE(proknjizi(zurId));
        EXPECT_NEAR(
            broj(tZur("SELECT Slg_Pros_Cen FROM Stv_Lag WHERE Rob_Id = :r"), {{tZur("r"), r}}),
            sl.cena, 1e-9);
    }
}

// Levelling of the stock on hand, the correction of a return, the calculation numbers, and the
// reverse.
TEST_F(UlazniRacunDb, KnjizenjeIRasknjizavanje) {
    const int a = roba(tZur("A")), b = roba(tZur("B")), c = roba(tZur("C"));
    pozicija(a, 5, 80, 100);  // a new selling price: levels the 5 on hand
    pozicija(b, 10, 100, 130);
    const int zurId = racun();
    stavka(zurId, a, 10, 90, 120);
    stavka(zurId, b, -4, 95, 130);  // a return under the average
    stavka(zurId, c, 2, 50, 70);    // new in the location
    Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Datum = :d WHERE Zur_Id = :i"),
                {{tZur("d"), danZur(2026, 6, 5)}, {tZur("i"), zurId}});
    ASSERT_TRUE(proknjizi(zurId));
    EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", zurId)), 1);
    EXPECT_EQ(int(polje("SELECT Zur_Proknjizeno FROM Zu_Rac WHERE Zur_Id = :i", zurId)), -1);
    EXPECT_NEAR(polje("SELECT s.Sniv_Kolicina FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = "
                      "s.Zniv_Id WHERE z.Zniv_Ident = :i",
                      zurId),
                5, 1e-9);
    EXPECT_NEAR(polje("SELECT s.Sispr_Vred_Ul FROM Stv_Ispravka s JOIN Zag_Ispravka z ON "
                      "z.Zispr_Id = s.Zispr_Id WHERE z.Zispr_Ident = :i",
                      zurId),
                4 * (95 * 1.2 - 100), 1e-9);  // outside the VAT system at 95 + 20 % VAT
    // The return leaves 6 at the average 100.
    EXPECT_NEAR(broj(tZur("SELECT Slg_Nab_Vred_Ul - Slg_Nab_Vred_Izl FROM Stv_Lag WHERE Rob_Id = "
                          ":r"),
                     {{tZur("r"), b}}),
                600, 1e-6);
    EXPECT_NEAR(broj(tZur("SELECT Slg_Prod_Cen FROM Stv_Lag WHERE Rob_Id = :r"), {{tZur("r"), a}}),
                120, 1e-9);
    // The journal row takes the invoice date.
    EXPECT_EQ(Sql::skalar(db(),
                          tZur("SELECT Dnev_Datum FROM Dnevnik WHERE Dnev_Dok = 'UR' AND "
                               "Dnev_Ident = :i"),
                          {{tZur("i"), zurId}})
                  .toDateTime()
                  .date(),
              QDate(2026, 6, 5));
    EXPECT_FALSE(proknjizi(zurId));  // already posted

    ASSERT_TRUE(rasknjizi(zurId));
    EXPECT_EQ(
        int(polje("SELECT Zur_Rbr_Kalk + Zur_Proknjizeno FROM Zu_Rac WHERE Zur_Id = :i", zurId)),
        0);
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :i", zurId)), 0);
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zag_Ispravka WHERE Zispr_Ident = :i", zurId)), 0);
    EXPECT_NEAR(broj(tZur("SELECT Slg_Prod_Cen FROM Stv_Lag WHERE Rob_Id = :r"), {{tZur("r"), a}}),
                100, 1e-9);

    // While it is unposted the journal takes no other document; the repost numbers its
    // calculation again and its levelling takes the journal number just below the invoice's;
    // the next invoice's calculation follows.
    const int drugi = racun();
    stavka(drugi, c, 1, 50, 70);
    EXPECT_FALSE(proknjizi(drugi));
    ASSERT_TRUE(proknjizi(zurId));
    EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", zurId)), 1);
    ASSERT_TRUE(proknjizi(drugi));
    EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", drugi)), 2);
    const int dnev = int(
        polje("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = 'UR' AND Dnev_Ident = :i", zurId));
    EXPECT_EQ(int(polje("SELECT d.Dnev_Red_Br FROM Dnevnik d JOIN Zag_Niv z ON z.Zniv_Id = "
                        "d.Dnev_Ident WHERE d.Dnev_Dok = 'NIV' AND z.Zniv_Ident = :i",
                        zurId)),
              dnev - 1);
}

// A line that fails the check leaves the question to the screen: "Ne" posts nothing, "Da" posts;
// the posting itself asks nothing, and an invoice that passes the check has no question.
TEST_F(UlazniRacunDb, PitanjePreKnjizenja) {
    const int a = roba(tZur("A"));
    const int zurId = racun();
    stavka(zurId, a, 0, 99.99, 120);
    stavka(zurId, a, 3.333, 99.99, 120);
    const std::vector<Pitanje> pitanja = clsZur().PitanjaPreKnjizenja(zurId);
    ASSERT_EQ(pitanja.size(), 1u);
    EXPECT_EQ(pitanja[0].naslov, tZur("Ulazni ra~un"));
    EXPECT_EQ(pitanja[0].tekst, tZur("Ho}ete li SVEJEDNO da proknji`ite ra~un?"));
    EXPECT_FALSE(pitanja[0].samoDa);
    EXPECT_EQ(poslednja(), tZur("Imate stavku sa 0 koli~inom!!!"));
    for (const int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        SCOPED_TRACE(odgovor);
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazKlikni, odgovor};  // the notice, then the question
        EXPECT_EQ(proknjizi(zurId), odgovor == modOpsti::IzlazDa);
        EXPECT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(int(polje("SELECT Zur_Proknjizeno FROM Zu_Rac WHERE Zur_Id = :i", zurId)),
                  odgovor == modOpsti::IzlazDa ? -1 : 0);
    }
    ASSERT_TRUE(rasknjizi(zurId));
    poruke.poruke.clear();
    int id = zurId;
    ASSERT_TRUE(clsZur().Proknjizi(id));
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
    const int bez = racun();
    stavka(bez, a, 3.333, 99.99, 120);
    EXPECT_TRUE(clsZur().PitanjaPreKnjizenja(bez).empty());
}

// Cents and fractional quantities through the posting: each case posts an invoice (its split
// built as the item entry builds it), checks to the cent the invoice's totals, the positions, the
// levelling and correction lines, unposts it and finds the touched tables as they were.
TEST_F(UlazniRacunDb, KnjizenjeSaCentima) {
    struct Pocetna {
        int artikal;
        double kol, pros, prod, nabVred, prodVred;
    };
    struct Linija {
        int artikal;
        double kol, nab, prod, rabat = 0, zavTr = 0, vrednost = 0;
    };
    // A row of one of the case's articles (the first or the second) with its amounts.
    struct Red {
        int artikal;
        std::vector<double> iznosi;
    };
    struct Slucaj {
        const char* opis;
        bool firmaPdv;
        std::vector<Pocetna> pocetne;
        std::vector<Linija> linije;
        double vrednost, porez;  // the invoice's stored totals, to the cent
        // The positions: balance, its purchase value, average, selling price, selling value.
        std::vector<Red> posle;
        std::vector<Red> nivelacija;  // quantity, old and new price, purchase price
        std::vector<Red> ispravka;    // value received, average price
        // Unposted, the positions are as they were; an article received for the first time keeps
        // a position (with its selling price), so the case checks it instead.
        bool otisak = true;
        std::vector<Red> vraceno = {};
        QStringList upozorenja = {};  // what the posting shows
    };
    const Slucaj slucajevi[] = {
        // 3.333 at 99.99 less 2.5 % is 324.93500325, stored and taken into stock as 324.94; 7.5
        // at 12.40 with 4.65 of dependent cost is 97.65, whose base is 93.
        {"u PDV-u, rabat i zavisni trosak, iste prodajne cene",
         true,
         {{0, 2, 95.50, 139.99, 191.00, 279.98}, {1, 10, 12, 19.90, 120, 199}},
         {{0, 3.333, 99.99, 139.99, 2.5}, {1, 7.5, 12.40, 19.90, 0, 4.65}},
         501.53,
         83.59,
         {{0, {5.333, 515.94, 515.94 / 5.333, 139.99, 279.98 + 466.58667}},
          {1, {17.5, 217.65, 217.65 / 17.5, 19.90, 348.25}}},
         {},
         {}},
        {"van PDV-a, nivelacija zaliha sa centima",
         false,
         {{0, 2.5, 60.10, 149.99, 150.25, 374.98}, {1, 4, 11.111, 18.49, 44.444, 73.96}},
         {{0, 3.333, 99.99, 139.95}, {1, 7.5, 12.40, 19.90}},
         511.52,
         85.25,
         // At 99.99 and 12.40 with 20 % VAT; the levelling moves 2.5 x -10.04 and 4 x 1.41, the
         // receipt's line whole: 374.98 - 25.10 + 466.45335.
         {{0, {5.833, 550.170004, 550.170004 / 5.833, 139.95, 816.33335}},
          {1, {11.5, 156.044, 156.044 / 11.5, 19.90, 228.85}}},
         {{0, {2.5, 149.99, 139.95, 60.10}}, {1, {4, 18.49, 19.90, 11.111}}},
         {}},
        {"u PDV-u, povrat ispod proseka",
         true,
         {{0, 10, 100.1234, 130, 1001.234, 1300}},
         {{0, -1.5, 95.55, 130}},
         -171.98,
         -28.66,
         // The return leaves at its stored value, -143.32 (143.325 half to even); the correction
         // brings back 1.5 x (95.55 - 100.1234) to the cent, -6.86.
         {{0, {8.5, 851.054, 851.054 / 8.5, 130, 1105}}},
         {},
         {{0, {-6.86, 99.4374}}}},
        {"nova roba",
         true,
         {},
         {{0, 7.5, 12.40, 19.90}, {1, 3.333, 99.99, 139.99}},
         511.52,
         85.25,
         {{0, {7.5, 93, 12.40, 19.90, 149.25}},
          {1, {3.333, 333.27, 333.27 / 3.333, 139.99, 466.58667}}},
         {},
         {},
         false,
         {{0, {0, 0, 0, 19.90, 0}}, {1, {0, 0, 0, 139.99, 0}}}},
        // A value of 12.34 without goods, outside the VAT system: never raised by the VAT.
        {"van PDV-a, samo vrednost",
         false,
         {{0, 4, 25.25, 40, 101, 160}},
         {{0, 0, 12.34, 40, 0, 0, 12.34}},
         14.81,
         2.47,
         {{0, {4, 113.34, 28.335, 40, 160}}},
         {},
         {},
         true,
         {},
         {tZur("Imate stavku sa 0 koli~inom!!!"),
          tZur("Ho}ete li SVEJEDNO da proknji`ite ra~un?")}},
    };
    // The journal row stays, its posted mark cleared; the split's goods row is written anew.
    const auto dotaknuto = [&]() -> QString {
        QString raspodela;
        for (RecordSet r =
                 Sql::upit(db(), tZur("SELECT Zur_Id, Tur_Id, Tr_Id, Oj_Id, Por_Id, "
                                      "Ut_Iznos, Ut_Porez FROM UR_Troskovi ORDER BY 1, 3"));
             !r.Eof(); r.MoveNext())
            for (int i = 0; i < r.FieldCount(); ++i) raspodela += r.value(i).toString() + u'|';
        return test::otisakTabela(
                   db(), {tZur("Stv_Lag"), tZur("Zag_Niv"), tZur("Stv_Niv"), tZur("Zag_Ispravka"),
                          tZur("Stv_Ispravka"), tZur("Zu_Rac"), tZur("Su_Rac")}) +
               raspodela;
    };
    int n = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        firmaUPdvSistemu(c.firmaPdv);
        std::vector<int> artikli;
        for (int i = 0; i < 2; ++i) artikli.push_back(roba(tZur("C") + QString::number(n++)));
        // The rows an SQL gives (the article first, then the amounts) as the case expects them.
        const auto redovi = [&](const char* sql, const Sql::Vezivanja& v,
                                const std::vector<Red>& ocekivano) {
            RecordSet r = Sql::upit(db(), QLatin1String(sql), v);
            EXPECT_EQ(r.RecordCount(), int(ocekivano.size())) << sql;
            for (const Red& o : ocekivano) {
                SCOPED_TRACE(sql);
                ASSERT_FALSE(r.Eof());
                EXPECT_EQ(r.value(0).toInt(), artikli[o.artikal]);
                for (size_t i = 0; i < o.iznosi.size(); ++i)
                    EXPECT_NEAR(r.value(int(i) + 1).toDouble(), o.iznosi[i], 1e-9) << i;
                r.MoveNext();
            }
        };
        const auto pozicije = [&](const std::vector<Red>& ocekivano) {
            redovi(
                "SELECT Rob_Id, Slg_Kol_Ul - Slg_Kol_Izl, Slg_Nab_Vred_Ul - Slg_Nab_Vred_Izl, "
                "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Prod_Vred_Ul - Slg_Prod_Vred_Izl FROM Stv_Lag "
                "WHERE Rob_Id IN (:a, :b) ORDER BY Rob_Id",
                {{tZur("a"), artikli[0]}, {tZur("b"), artikli[1]}}, ocekivano);
        };
        for (const Pocetna& p : c.pocetne) {
            const int slg = pozicija(artikli[p.artikal], p.kol, p.pros, p.prod);
            Sql::izvrsi(db(),
                        tZur("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = :n, Slg_Prod_Vred_Ul = :p WHERE "
                             "Slg_Id = :s"),
                        {{tZur("n"), p.nabVred}, {tZur("p"), p.prodVred}, {tZur("s"), slg}});
        }
        const int zurId = racun(true);
        for (const Linija& l : c.linije)
            stavka(zurId, artikli[l.artikal], l.kol, l.nab, l.prod, l.rabat, l.zavTr, 4, true,
                   l.vrednost);
        clsZur z;
        ASSERT_TRUE(z.IzracunajTroskove(zurId));
        z.SabiranjeTroskova(zurId);
        const QString pre = dotaknuto();

        poruke.poruke.clear();
        ASSERT_TRUE(proknjizi(zurId));
        QStringList prikazano;
        for (const auto& p : poruke.poruke) prikazano << p.tekst;
        EXPECT_EQ(prikazano, c.upozorenja);
        poruke.poruke.clear();
        EXPECT_NEAR(polje("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i", zurId), c.vrednost,
                    1e-9);
        EXPECT_NEAR(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId), c.porez, 1e-9);
        pozicije(c.posle);
        redovi(
            "SELECT s.Rob_Id, s.Sniv_Kolicina, s.Sniv_Stara_Cena, s.Sniv_Nova_Cena, "
            "s.Sniv_Nab_Cena FROM Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id WHERE "
            "z.Zniv_Dok_Osnov = 'UR' AND z.Zniv_Ident = :i ORDER BY s.Sniv_Red_Br",
            {{tZur("i"), zurId}}, c.nivelacija);
        redovi(
            "SELECT s.Rob_Id, s.Sispr_Vred_Ul, s.Sispr_Pros_Cena FROM Stv_Ispravka s JOIN "
            "Zag_Ispravka z ON z.Zispr_Id = s.Zispr_Id WHERE z.Zispr_Ident = :i ORDER BY "
            "s.Sispr_Red_Br",
            {{tZur("i"), zurId}}, c.ispravka);

        ASSERT_TRUE(rasknjizi(zurId));
        if (c.otisak) {
            EXPECT_EQ(dotaknuto(), pre);
        }
        if (!c.vraceno.empty()) pozicije(c.vraceno);
        // The next case's invoice is the last in the journal.
        ASSERT_TRUE(clsZur().Brisi(zurId));
    }
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

// A refused journal check is heard once, in its order, with the invoice's own refusal, and
// writes nothing: a posting behind an unposted row, an unposting under a later posted row, and
// the unposting of an invoice never posted.
TEST_F(UlazniRacunDb, OdbijenaProveraDnevnika) {
    const int a = roba(tZur("A"));
    pozicija(a, 5, 80, 100);
    const int prvi = racun(), drugi = racun();
    stavka(prvi, a, 1, 80, 100);
    stavka(drugi, a, 1, 80, 100);
    const auto tekstovi = [&] {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        poruke.poruke.clear();
        return l;
    };
    const QString rasknjizavanje = tZur("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik.");
    ASSERT_TRUE(proknjizi(prvi));
    ASSERT_TRUE(rasknjizi(prvi));
    tekstovi();
    QString pre = otisak(tabele());
    EXPECT_FALSE(proknjizi(drugi));
    EXPECT_EQ(tekstovi(), QStringList({tZur("Dokument nije poslednji neproknji`eni!"),
                                       tZur("Knji`enje nije dozvoljeno. Otvorite dnevnik "
                                            "knji`enja(Robno->Izve{taji->Dnevnik knji`enja).")}));
    EXPECT_EQ(otisak(tabele()), pre);
    EXPECT_FALSE(rasknjizi(drugi));
    EXPECT_EQ(tekstovi(), QStringList({rasknjizavanje}));

    ASSERT_TRUE(proknjizi(prvi));
    ASSERT_TRUE(proknjizi(drugi));
    tekstovi();
    pre = otisak(tabele());
    EXPECT_FALSE(rasknjizi(prvi));
    EXPECT_EQ(tekstovi(), QStringList({rasknjizavanje}));
    EXPECT_EQ(otisak(tabele()), pre);
    EXPECT_EQ(int(polje("SELECT Zur_Proknjizeno FROM Zu_Rac WHERE Zur_Id = :i", prvi)), -1);
}

// Whole or nothing: posting and unposting an invoice with a levelling and a correction, with
// each data call failing in turn.
TEST_F(UlazniRacunDb, SvakaTacka) {
    const int a = roba(tZur("A")), b = roba(tZur("B"));
    pozicija(a, 5, 80, 100);
    pozicija(b, 10, 100, 130);
    const int zurId = racun();
    stavka(zurId, a, 10, 90, 120);
    stavka(zurId, b, -4, 95, 130);
    // The split is rebuilt after the commit; the digest covers what the posting writes.
    const QStringList dodatne{tZur("Zu_Rac"), tZur("Su_Rac")};
    // Every failure before the commit leaves the database as it was; the first run that
    // succeeds has committed (a failure past the commit, in the split's rebuild, keeps it).
    const auto celoIliNista = [&](const std::function<bool()>& radnja) {
        const QString pre = otisak(dodatne);
        for (int n = 1; n < 800; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool rezultat = radnja();
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (rezultat) return true;
            EXPECT_TRUE(palo) << "tacka " << n;
            EXPECT_EQ(otisak(dodatne), pre) << "tacka " << n;
            if (!palo || otisak(dodatne) != pre) return false;
        }
        return false;
    };
    ASSERT_TRUE(celoIliNista([&] { return proknjizi(zurId); }));
    EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", zurId)), 1);
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zag_Ispravka WHERE Zispr_Ident = :i", zurId)), 1);
    ASSERT_TRUE(celoIliNista([&] { return rasknjizi(zurId); }));
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Zag_Niv WHERE Zniv_Ident = :i", zurId)), 0);
}

// The split rebuilt after the commit and its totals in the header stand or fall together: with
// each data call failing in turn, a posting that stands has either the split and totals it found
// or the rebuilt goods row beside the hand-entered one, totalled.
TEST_F(UlazniRacunDb, RaspodelaPosleKnjizenja) {
    const int a = roba(tZur("A"));
    const int zurId = racun();
    stavka(zurId, a, 10, 90, 120);
    ASSERT_GT(clsTroskovi().Dodaj(zurId, 0, 0, 0, 4, 50, 10), 0);
    const auto vrati = [&] {
        Sql::izvrsi(db(), tZur("DELETE FROM UR_Troskovi WHERE Zur_Id = :i AND Tr_Id IS NOT NULL"),
                    {{tZur("i"), zurId}});
        Sql::izvrsi(db(),
                    tZur("UPDATE Zu_Rac SET Zur_Vrednost = 1, Zur_Porez = 2 WHERE Zur_Id = :i"),
                    {{tZur("i"), zurId}});
    };
    const auto stanje = [&] {
        return QStringList{
            QString::number(polje("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :i", zurId)),
            QString::number(polje("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :i", zurId)),
            QString::number(polje("SELECT Zur_Porez FROM Zu_Rac WHERE Zur_Id = :i", zurId))}
            .join(tZur(" "));
    };
    vrati();
    const QString pre = stanje(), posle = tZur("2 1130 190");  // 900 + 20 % VAT, and 50 + 10
    bool sve = false;
    for (int n = 1; n < 400 && !sve; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const bool proknjizeno = proknjizi(zurId);
        sve = TestKuka::brojTacaka() < n;
        TestKuka::resetuj();
        if (!proknjizeno) continue;
        const QString s = stanje();
        EXPECT_TRUE(s == pre || s == posle) << "tacka " << n << ": " << qPrintable(s);
        if (sve) break;
        ASSERT_TRUE(rasknjizi(zurId));
        vrati();
    }
    EXPECT_TRUE(sve);
    EXPECT_EQ(stanje(), posle);
}

// One sequence per location and year across the kinds; the first numbering runs once.
TEST_F(UlazniRacunDb, BrojeviKalkulacija) {
    const int a = roba(tZur("A"));
    clsUlaznaKalkulacija k;
    EXPECT_EQ(k.NadjiSledeciRedniBroj(lager, 2026), 1);
    const int zurId = racun();
    stavka(zurId, a, 1, 10, 20);
    ASSERT_TRUE(proknjizi(zurId));
    Sql::izvrsi(db(),
                tZur("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Datum, Zup_Proknjizeno, "
                     "Zup_Rbr_Kalk) VALUES (1, :l, '2026-06-15', -1, 2)"),
                {{tZur("l"), lager}});
    EXPECT_EQ(k.NadjiSledeciRedniBroj(lager, 2026), 3);
    EXPECT_EQ(k.NadjiSledeciRedniBroj(lager, 2025), 1);
    // A higher number of another year stays in its year.
    const int stari =
        Sql::skalar(db(),
                    tZur("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Datum_Knjizenja, "
                         "Zur_Rbr_Kalk) VALUES (1, :l, '2025-12-31', 7) RETURNING Zur_Id"),
                    {{tZur("l"), lager}})
            .toInt();
    EXPECT_EQ(k.NadjiSledeciRedniBroj(lager, 2026), 3);
    EXPECT_EQ(k.NadjiSledeciRedniBroj(lager, 2025), 8);
    Sql::izvrsi(db(), tZur("DELETE FROM Zu_Rac WHERE Zur_Id = :i"), {{tZur("i"), stari}});

    // Everything unnumbered: the first numbering numbers the year by date, once.
    Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 0"));
    Sql::izvrsi(db(), tZur("UPDATE Zu_Pri SET Zup_Rbr_Kalk = 0"));
    // A numbering cut off anywhere leaves nothing numbered, so the next run numbers them all.
    for (int n = 1; n < 40; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        k.NapuniRbrAkoTreba();
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) break;
        EXPECT_EQ(int(broj(tZur("SELECT (SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Rbr_Kalk > 0) + "
                                "(SELECT COUNT(*) FROM Zu_Pri WHERE Zup_Rbr_Kalk > 0)"))),
                  0)
            << "tacka " << n;
        Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 0"));
        Sql::izvrsi(db(), tZur("UPDATE Zu_Pri SET Zup_Rbr_Kalk = 0"));
    }
    k.NapuniRbrAkoTreba();
    EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", zurId)), 1);
    EXPECT_EQ(int(broj(tZur("SELECT MAX(Zup_Rbr_Kalk) FROM Zu_Pri"))), 2);
    Sql::izvrsi(db(), tZur("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 9"));
    k.NapuniRbrAkoTreba();
    EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", zurId)), 9);
    k.Izlistaj(lager, 2026);
    EXPECT_EQ(k.rsZlista.RecordCount(), 2);
    // A transfer into the location posted without a number yet (a retail invoice's) is one of
    // its calculations all the same.
    Sql::izvrsi(db(),
                tZur("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Datum, "
                     "Zpren_Proknjizeno_Rob) VALUES (1, :i, :p, '2026-06-16', -1)"),
                {{tZur("i"), lager}, {tZur("p"), lager}});
    k.Izlistaj(lager, 2026);
    EXPECT_EQ(k.rsZlista.RecordCount(), 3);
}

// Two workstations: the other one posts the same invoice after this one loaded it, at each
// transaction start of this one's call in turn; the flag is read again under the journal lock,
// the second posting is refused and leaves exactly what the other one wrote, its calculation
// number included.
class UlazniRacunDveStaniceDb : public UlazniRacunDb {
  protected:
    bool uFajlu() const override { return true; }
};

TEST_F(UlazniRacunDveStaniceDb, IstiRacunSamoJednom) {
    const int a = roba(tZur("A"));
    pozicija(a, 1, 10, 20);
    bool pre = true;
    int k = 1;
    for (; pre && k < 60; ++k) {
        SCOPED_TRACE(k);
        const int zurId = racun();
        stavka(zurId, a, 1, 10, 20);
        QString posleDruge;
        int preostalo = k;
        std::function<void()> druga = [&] {
            if (Transakcija::uToku(db()) || --preostalo > 0) {
                TestKuka::postaviRadnju("pocetak transakcije", druga);
                return;
            }
            // After this one's commit (the split's rebuild) the other one has nothing to post.
            if (polje("SELECT Zur_Proknjizeno FROM Zu_Rac WHERE Zur_Id = :i", zurId) != 0) return;
            const QString ime = tZur("druga_stanica");
            {
                QSqlDatabase d = modBaza::otvori(ime, konString(), false);
                Sql::izvrsi(d,
                            tZur("UPDATE Zu_Rac SET Zur_Proknjizeno = -1, Zur_Rbr_Kalk = 77 WHERE "
                                 "Zur_Id = :i"),
                            {{tZur("i"), zurId}});
                Sql::izvrsi(
                    d, tZur("UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul + 1 WHERE Rob_Id = :r"),
                    {{tZur("r"), a}});
            }
            modBaza::zatvori(ime);
            posleDruge = otisak(tabele());
        };
        TestKuka::postaviRadnju("pocetak transakcije", druga);
        const bool uspelo = proknjizi(zurId);
        TestKuka::resetuj();
        pre = !posleDruge.isEmpty();
        if (!pre) {
            EXPECT_TRUE(uspelo);
            break;
        }
        EXPECT_FALSE(uspelo);
        EXPECT_EQ(otisak(tabele()), posleDruge);
        EXPECT_EQ(int(polje("SELECT Zur_Rbr_Kalk FROM Zu_Rac WHERE Zur_Id = :i", zurId)), 77);
    }
    EXPECT_GT(k, 2);
}

// A posted invoice's items are the card's receipts, so the stock check finds the location in
// order; its labels are every item at its selling price, or the lines of the levellings it made.
// The card reconstruction writes the average in force into an item without quantity (a value
// only item raises the average by its value): 10 at 90.25, then 50.5 of value, is 95.30.
TEST_F(UlazniRacunDb, RekonstrukcijaStavkeBezKolicine) {
    const int veleprodaja =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Veleprodaja', -1) RETURNING Zlg_Id");
    const int a = roba(tZur("RB1"));
    const int zurId = racun(false, veleprodaja);
    stavka(zurId, a, 10, 90.25, 0);
    const int vrednost = stavka(zurId, a, 0, 0, 0, 0, 0, 4, true, 50.5);
    ASSERT_TRUE(proknjizi(zurId));
    Sql::izvrsi(db(), tZur("UPDATE Su_Rac SET Sur_Neto_Cen = 0 WHERE Sur_Id = :i"),
                {{tZur("i"), vrednost}});
    ASSERT_TRUE(clsKartica().Rekonstrukcija(veleprodaja, a, 2026));
    EXPECT_NEAR(polje("SELECT Sur_Neto_Cen FROM Su_Rac WHERE Sur_Id = :i", vrednost), 95.3, 1e-9);
    EXPECT_NEAR(broj(tZur("SELECT Slg_Pros_Cen FROM Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
                     {{tZur("z"), veleprodaja}, {tZur("r"), a}}),
                95.3, 1e-9);
}

TEST_F(UlazniRacunDb, KarticaIEtikete) {
    const int a = roba(tZur("UA1")), c = roba(tZur("UC2"));
    const int zurId = racun();
    stavka(zurId, a, 10, 90, 120);
    stavka(zurId, c, 2, 50, 70);
    ASSERT_TRUE(proknjizi(zurId));
    EXPECT_EQ(int(polje("SELECT COUNT(*) FROM Q_Testiranje_Kartica WHERE Zlg_Id = :i", lager)), 0);
    EXPECT_NEAR(broj(tZur("SELECT SUM(Kol_Ul) + SUM(Nab_Vred_Ul) FROM Q_Kartica WHERE Dnev_Dok = "
                          "'UR' AND Zlg_Id = :l"),
                     {{tZur("l"), lager}}),
                12 + 1200, 1e-6);  // outside the VAT system the input VAT is stock value

    const auto opcija = [](int i) {
        return [i](QWidget& f) {
            f.findChild<QRadioButton*>(QStringLiteral("optIzbor_%1").arg(i - 1))->setChecked(true);
            f.findChild<QAbstractButton*>(QStringLiteral("cmdOdaberi"))->click();
        };
    };
    QStringList tekstovi;
    test::ModalniOdgovori m({opcija(2),
                             [&](QWidget& f) {
                                 if (auto* v = qobject_cast<Izv_Opsti*>(&f))
                                     for (int i = 0; auto st = v->rptIzvor->stranica(i); ++i)
                                         for (const report::Stavka& x : st->stavke)
                                             tekstovi << x.tekst;
                             },
                             opcija(1)});
    modStampa::StampajEtikete(0, 0, zurId, 0, 0);
    const QString sve = tekstovi.join(u'|');
    EXPECT_TRUE(tekstovi.contains(tZur("UA1")) && tekstovi.contains(tZur("UC2")))
        << sve.toStdString();
    EXPECT_TRUE(sve.contains(tZur("120")) && sve.contains(tZur("70"))) << sve.toStdString();
    // No levelling was made: the changed prices give nothing to show.
    modStampa::StampajEtikete(0, 0, zurId, 0, 0);
    EXPECT_EQ(m.prikazane.size(), 3u);
}

}  // namespace

namespace {

// An incoming invoice's ordinal when it is added: free, kept; taken in the firm, series and
// posting year of its invoice date, the next one; kept as a repeat when the user chose so.
TEST_F(UlazniRacunDb, TaknutRedniBroj) {
    struct Slucaj {
        const char* opis;
        int redBr, godina;
        bool ino, ponovljen;
        int sacuvan;
    };
    const Slucaj slucajevi[] = {
        {"slobodan", 3, 2026, false, false, 3},         {"zauzet", 3, 2026, false, false, 4},
        {"zadrzan ponovljen", 3, 2026, false, true, 3}, {"druga serija", 3, 2026, true, false, 3},
        {"druga godina", 3, 2025, false, false, 3},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsZur z;
        bool ino = c.ino;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngPlId = dobavljac;
        z.lngZlgId = lager;
        z.datDatum = z.datDatumKnjizenja = danZur(c.godina, 4, 2);
        z.blnInostrani = c.ino;
        z.lngRedBr = c.redBr;
        z.blnPonovljenRedniBroj = c.ponovljen;
        const int id = z.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(int(polje("SELECT Zur_Red_Br FROM Zu_Rac WHERE Zur_Id = :i", id)), c.sacuvan);
    }
}

}  // namespace
