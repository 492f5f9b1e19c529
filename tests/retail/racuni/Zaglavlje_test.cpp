// The retail invoice header: the proposal of the number, adding and changing (what differs
// between them), the four loads with their Nulls and roundings, whole or nothing of an add,
// and workstations adding at once.
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/RadneStanice.h"

using namespace zorel;
using test::tMlp;

namespace {

const char* const kZadatakMlp = "ZOREL_RADNE_STANICE_MLP";

class ZaglavljeMLPDb : public test::MaloprodajaDb {
  protected:
    // A stored invoice of a firm with an ordinal and a date, as another day left it.
    void postojeci(int komId, int redBr, const QDate& dan) {
        test::dodajFirmu(db(), komId);
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum) VALUES "
                         "(:k, :r, 'X', :d)"),
                    {{tMlp("k"), komId}, {tMlp("r"), redBr}, {tMlp("d"), QDateTime(dan, QTime())}});
    }
    QVariant kolona(int zimId, const char* k) {
        return Sql::skalar(db(),
                           tMlp("SELECT ") + tMlp(k) + tMlp(" FROM Zim_Rac WHERE Zim_Id = :z"),
                           {{tMlp("z"), zimId}});
    }
};

// The next ordinal of the firm in the computer's year, and its number.
TEST_F(ZaglavljeMLPDb, PredlogBroja) {
    struct Slucaj {
        const char* opis;
        std::vector<std::tuple<int, int, QDate>> postojeci;  // firm, ordinal, date
        QDate danas;
        int redBr;
        const char* broj;
    };
    const Slucaj slucajevi[] = {
        {"prvi u godini", {}, QDate(2026, 6, 20), 1, "00001-M/26"},
        {"posle najveceg",
         {{1, 11, QDate(2026, 2, 1)}, {1, 4, QDate(2026, 3, 1)}},
         QDate(2026, 6, 20),
         12,
         "00012-M/26"},
        {"prosla godina se ne broji",
         {{1, 40, QDate(2025, 12, 31)}},
         QDate(2026, 1, 1),
         1,
         "00001-M/26"},
        {"godina racunara, ne datuma racuna",
         {{1, 7, QDate(2026, 12, 31)}},
         QDate(2027, 1, 2),
         1,
         "00001-M/27"},
        {"druga firma se ne broji",
         {{2, 50, QDate(2026, 5, 1)}},
         QDate(2026, 6, 20),
         1,
         "00001-M/26"},
        {"sesta cifra se ne sece",
         {{1, 99999, QDate(2026, 5, 1)}},
         QDate(2026, 6, 20),
         100000,
         "100000-M/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), tMlp("DELETE FROM Zim_Rac"));
        for (const auto& [kom, redBr, dan] : c.postojeci) postojeci(kom, redBr, dan);
        const QDateTime danas(c.danas, QTime(10, 0));
        Sat::postavi([danas] { return danas; });
        clsZaglavljeMLPracuna z;
        z.lngZimId = 77;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti());
        EXPECT_EQ(z.lngRedBr, c.redBr);
        EXPECT_EQ(z.strBrdok, tMlp(c.broj));
        EXPECT_EQ(z.datDatum.date(), c.danas);
        EXPECT_EQ(z.lngZimId, 77);  // left as it was
    }
    // The rest of the proposal.
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    EXPECT_EQ(z.lngKasId, kasa);
    EXPECT_EQ(z.lngKorOprId, 1);
    EXPECT_EQ(z.lngSmrId, 1);
    for (int v : {z.lngPazId, z.lngPlId, z.lngPjIdKomitenta, z.lngPjIdKupca, z.lngFlId,
                  z.lngFlIdProdavac, z.lngZuoID, z.lngZprenId, z.lngStolId, z.lngVpkId})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(z.lngFlIdVozaca, 0);
    EXPECT_EQ(z.lngZiprId, 0);
    EXPECT_EQ(z.datValuta.date(), modStandardneFunkcije::NultiDan());
}

// Adding and changing write the same row but for three columns; ids of 0 or less are Null,
// an empty note Null, an empty fiscal number or vehicle mark an empty text.
TEST_F(ZaglavljeMLPDb, DodajIIzmeni) {
    const int zipor =
        id("INSERT INTO Zi_Por (Kom_Id, Zipor_Red_Br, Zipor_Datum) VALUES (1, 1, '2026-06-01') "
           "RETURNING Zipor_Id");
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    z.datDatum = QDateTime();  // empty: today
    z.datVreme = QDateTime(QDate(2026, 1, 1), QTime(1, 2, 3));
    z.lngZiporId = zipor;
    z.dblVrednost = 333.27;
    z.lngRedBrKIF = 0;
    const int zimId = z.Dodaj();
    ASSERT_GT(zimId, 0);
    EXPECT_EQ(kolona(zimId, "Kom_Id").toInt(), 1);
    EXPECT_EQ(kolona(zimId, "Zim_Red_Br").toInt(), 1);
    EXPECT_EQ(kolona(zimId, "Zim_Br_Dok").toString(), tMlp("00001-M/26"));
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(kolona(zimId, "Zim_Datum")).date(),
              QDate(2026, 6, 20));
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(kolona(zimId, "Zim_Vreme")), sada());
    EXPECT_EQ(kolona(zimId, "Zipor_Id").toInt(), zipor);
    EXPECT_EQ(kolona(zimId, "Smr_Id").toInt(), 1);
    EXPECT_EQ(kolona(zimId, "Kas_Id").toInt(), kasa);
    for (const char* k : {"Pl_Id", "Fl_Id", "Fl_Id_Vozac", "Vpk_Id", "Stol_Id", "Zipr_Id",
                          "Zim_Red_Br_KIF", "Zim_Napomena", "Zim_Valuta", "Paz_Id"})
        EXPECT_TRUE(kolona(zimId, k).isNull()) << k;
    EXPECT_EQ(kolona(zimId, "Zim_Br_Fisk_Isecka").toString(), tMlp(""));
    EXPECT_FALSE(kolona(zimId, "Zim_Br_Fisk_Isecka").isNull());
    EXPECT_FALSE(kolona(zimId, "Zim_Oznaka_Vozila").isNull());
    EXPECT_NEAR(kolona(zimId, "Zim_Vrednost").toDouble(), 333.27, 1e-9);
    EXPECT_EQ(kolona(zimId, "Zim_Proknjizeno").toInt(), 0);
    EXPECT_EQ(kolona(zimId, "Zim_Odstampan").toInt(), 0);
    // One payment row per method, all 0.
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Zim_Rac_Placanja WHERE Zim_Id = :z AND Zrp_Iznos = 0",
                       {{tMlp("z"), zimId}})
                  .toInt(),
              vrednost("SELECT COUNT(*) FROM Nacin_Placanja").toInt());
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Zim_Rac' "
                       "AND Tka_Id = 1 AND Ka_Ident = :z",
                       {{tMlp("z"), zimId}})
                  .toInt(),
              1);

    // The change: the given time, an empty date as Null, the order not written, the flags.
    ASSERT_TRUE(z.PostaviElementarnaSvojstva(zimId));
    z.datDatum = QDateTime();
    z.datVreme = QDateTime(QDate(2026, 6, 20), QTime(11, 0));
    z.lngZiporId = -1;
    z.blnOdstampan = true;
    z.strNapomena = tMlp("Napomena");
    z.lngStolId = 0;
    EXPECT_EQ(z.Izmeni(zimId), zimId);
    EXPECT_TRUE(kolona(zimId, "Zim_Datum").isNull());
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(kolona(zimId, "Zim_Vreme")), z.datVreme);
    EXPECT_EQ(kolona(zimId, "Zipor_Id").toInt(), zipor);
    EXPECT_NE(kolona(zimId, "Zim_Odstampan").toInt(), 0);
    EXPECT_EQ(kolona(zimId, "Zim_Napomena").toString(), tMlp("Napomena"));
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Zim_Rac' "
                       "AND Tka_Id = 2 AND Ka_Ident = :z",
                       {{tMlp("z"), zimId}})
                  .toInt(),
              1);

    // A missing row: -1, nothing written.
    const QString pre = otisak();
    EXPECT_EQ(z.Izmeni(zimId + 100), -1);
    EXPECT_EQ(otisak(), pre);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The loads: the names with the full one, Nulls as each load reads them, the amounts rounded
// to 2 decimals but in the elementary load; the posting check fails at a Null status.
TEST_F(ZaglavljeMLPDb, Ucitavanja) {
    const int zimId = racun();
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Vrednost = 12.345 WHERE Zim_Id = :z"),
                {{tMlp("z"), zimId}});
    Sql::izvrsi(db(),
                tMlp("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = 10.125 WHERE Zim_Id = :z AND "
                     "Npl_Id = 4"),
                {{tMlp("z"), zimId}});
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviSvojstva(zimId));
    EXPECT_EQ(z.lngZimId, zimId);
    EXPECT_EQ(z.lngPlId, -1);
    EXPECT_EQ(z.lngFlId, -1);
    EXPECT_EQ(z.lngZiporId, -1);
    EXPECT_EQ(z.lngFlIdVozaca, 0);
    EXPECT_EQ(z.lngVpkId, 0);
    EXPECT_EQ(z.lngRedBrKIF, 0);
    EXPECT_EQ(z.strFl, QString());
    EXPECT_EQ(z.strKasa, tMlp("Kasa 1"));
    EXPECT_EQ(z.strSmrNaziv, tMlp("Redovna prodaja"));
    EXPECT_EQ(z.datValuta.date(), modStandardneFunkcije::NultiDan());
    EXPECT_DOUBLE_EQ(z.dblVrednost, 12.34);
    EXPECT_DOUBLE_EQ(z.dblPlaceno, 10.12);
    EXPECT_DOUBLE_EQ(z.dblNabVred, 0);

    clsZaglavljeMLPracuna k;
    ASSERT_TRUE(k.PostaviSvojstvaZaKasu(zimId));
    EXPECT_DOUBLE_EQ(k.dblVrednost, 12.34);
    EXPECT_EQ(k.strSmrOznaka, tMlp("P"));
    EXPECT_EQ(k.lngFlIdVozaca, 0);  // not loaded

    clsZaglavljeMLPracuna e;
    ASSERT_TRUE(e.PostaviElementarnaSvojstva(zimId));
    EXPECT_DOUBLE_EQ(e.dblVrednost, 12.345);
    EXPECT_EQ(e.lngFlIdVozaca, -1);
    EXPECT_EQ(e.lngVpkId, -1);
    EXPECT_EQ(e.lngPlId, -1);
    EXPECT_EQ(e.strKasa, QString());  // no names

    clsZaglavljeMLPracuna p;
    ASSERT_TRUE(p.PostaviSvojstvaZaProveruKnjizenja(zimId));
    EXPECT_EQ(p.lngSmrId, 1);
    EXPECT_EQ(p.lngRedBr, 1);
    EXPECT_DOUBLE_EQ(p.dblVrednost, 12.345);
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Smr_Id = NULL WHERE Zim_Id = :z"),
                {{tMlp("z"), zimId}});
    clsZaglavljeMLPracuna n;
    n.lngSmrId = 9;
    n.lngRedBr = 9;
    EXPECT_FALSE(n.PostaviSvojstvaZaProveruKnjizenja(zimId));
    EXPECT_EQ(n.lngSmrId, 9);
    EXPECT_EQ(n.lngRedBr, 9);

    // A missing invoice: every load false.
    EXPECT_FALSE(n.PostaviSvojstva(zimId + 1));
    EXPECT_FALSE(n.PostaviSvojstvaZaKasu(zimId + 1));
    EXPECT_FALSE(n.PostaviElementarnaSvojstva(zimId + 1));
    EXPECT_FALSE(n.PostaviSvojstvaZaProveruKnjizenja(zimId + 1));
    EXPECT_TRUE(poruke.poruke.empty());
}

// An add fails whole at every data call it makes: no row, no payment rows, no activity row.
TEST_F(ZaglavljeMLPDb, DodajCeloIliNista) {
    const int tacaka = uSvakojTacki([] {
        clsZaglavljeMLPracuna z;
        return z.PostaviInicijalneVrednosti() && z.Dodaj() > 0;
    });
    EXPECT_GE(tacaka, 3);
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Zim_Rac").toInt(), 1);
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Zim_Rac_Placanja").toInt(), 4);
}

// The proposal taken meanwhile: the next free ordinal, the proposed number rebuilt; a number
// typed by hand is kept.
TEST_F(ZaglavljeMLPDb, TaknutPredlog) {
    clsZaglavljeMLPracuna a, b;
    ASSERT_TRUE(a.PostaviInicijalneVrednosti());
    ASSERT_TRUE(b.PostaviInicijalneVrednosti());
    ASSERT_GT(a.Dodaj(), 0);
    const int drugi = b.Dodaj();
    ASSERT_GT(drugi, 0);
    EXPECT_EQ(b.lngRedBr, 2);
    EXPECT_EQ(kolona(drugi, "Zim_Br_Dok").toString(), tMlp("00002-M/26"));
    clsZaglavljeMLPracuna c;
    ASSERT_TRUE(c.PostaviInicijalneVrednosti());
    c.lngRedBr = 1;
    c.strBrdok = tMlp("R-1");
    const int treci = c.Dodaj();
    EXPECT_EQ(kolona(treci, "Zim_Red_Br").toInt(), 3);
    EXPECT_EQ(kolona(treci, "Zim_Br_Dok").toString(), tMlp("R-1"));
    // The index itself refuses a repeat in the firm and year.
    EXPECT_THROW(postojeci(1, 3, QDate(2026, 8, 1)), std::exception);
    postojeci(1, 3, QDate(2025, 8, 1));
}

// A workstation: its share of a round of invoices.
TEST(RadneStaniceMLP, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakMlp);
    if (!z) GTEST_SKIP() << "runs only as a child of ZaglavljeMLPFajlDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    for (int i = 0; i < z->dodatak.toInt(); ++i) {
        clsZaglavljeMLPracuna r;
        ASSERT_TRUE(r.PostaviInicijalneVrednosti());
        ASSERT_GT(r.Dodaj(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class ZaglavljeMLPFajlDb : public test::MaloprodajaDb {
  protected:
    bool uFajlu() const override { return true; }
};

// Workstations adding at once never store an ordinal twice.
TEST_F(ZaglavljeMLPFajlDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceMLP.Dete", kZadatakMlp, konString(), 100,
        tMlp("SELECT COUNT(*), COUNT(DISTINCT Zim_Red_Br), MIN(Zim_Red_Br), MAX(Zim_Red_Br) FROM "
             "Zim_Rac WHERE Kom_Id = 1"));
}

}  // namespace
