// Purchase orders: the proposed ordinal and number, the items' stored value (quantity x price
// in cents) and the order's, the description kept whole by a change, the delete cascades, the
// closing records, the confirmations and the copy.
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/KopijaPorudzbenice.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "tests/stock/nivelacije/Lager.h"

using namespace zorel;

namespace {

QDateTime danPorudzbenice(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class PorudzbenicaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Adresa) VALUES ('Dobavlja~ d.o.o.', "
               "'Glavna 1') RETURNING Pl_Id");
        a = roba(s("A1"));
        b = roba(s("B2"));
    }
    int porudzbenica(int redBr, const QString& brDok,
                     const QDateTime& datum = danPorudzbenice(2026, 6, 1)) {
        const int z = cls.Dodaj(lager, dobavljac, redBr, brDok, datum, s("napomena"), false);
        EXPECT_GT(z, 0);
        return z;
    }
    double vrednost(int zuporId) {
        cls.Vidi(zuporId);
        return cls.rsZJedno.RecordCount() ? cls.Zaglavlje().vrednost : -1;
    }
    int redova(const char* tabela) {
        return id(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    }
    int stavkaRacuna() {
        const int zur = id("INSERT INTO Zu_Rac (Kom_Id) VALUES (1) RETURNING Zur_Id");
        return id(QStringLiteral("INSERT INTO Su_Rac (Zur_Id, Rob_Id) VALUES (:z, :r) RETURNING "
                                 "Sur_Id"),
                  {{s("z"), zur}, {s("r"), a}});
    }

    clsPorudzbenica cls;
    int dobavljac = 0, a = 0, b = 0;
};

// The first order of a year is 1 and "001/26" whatever earlier years hold; the number part is
// compared as a number, so "999/26" is followed by "1000/26"; the item ordinal counts per order.
TEST_F(PorudzbenicaDb, Numeracija) {
    porudzbenica(40, s("040/25"), danPorudzbenice(2025, 12, 31));
    EXPECT_EQ(clsPorudzbenica::SledeciRedniBroj(), 1);
    EXPECT_EQ(clsPorudzbenica::SledeciBrojDokumenta(), s("001/26"));
    porudzbenica(6, s("006/26"));
    EXPECT_EQ(clsPorudzbenica::SledeciRedniBroj(), 7);
    EXPECT_EQ(clsPorudzbenica::SledeciBrojDokumenta(), s("007/26"));
    const int z = porudzbenica(7, s("999/26"));
    EXPECT_EQ(clsPorudzbenica::SledeciBrojDokumenta(), s("1000/26"));

    EXPECT_EQ(clsPorudzbenica::SledeciRedniBrojStavke(z), 1);
    ASSERT_GT(cls.DodajStavku(z, a, 4, QString(), 1, 1), 0);
    EXPECT_EQ(clsPorudzbenica::SledeciRedniBrojStavke(z), 5);
    EXPECT_EQ(clsPorudzbenica::SledeciRedniBrojStavke(porudzbenica(8, s("x"))), 1);
}

// An item stores quantity x price rounded to cents, whatever the caller passes as its value;
// the order's value is the sum, and follows a change and a delete.
TEST_F(PorudzbenicaDb, VrednostSaParama) {
    const int z = porudzbenica(1, s("001/26"));
    const int s1 = cls.DodajStavku(z, a, 1, QString(), 2.5, 99.99);
    const int s2 = cls.DodajStavku(z, b, 2, s("opis"), 3.333, 99.99);
    ASSERT_GT(s1, 0);
    ASSERT_GT(s2, 0);
    cls.VidiStavku(s1);
    EXPECT_DOUBLE_EQ(cls.Stavka().vrednost, 249.98);
    EXPECT_DOUBLE_EQ(vrednost(z), 249.98 + 333.27);

    ASSERT_TRUE(cls.IzmeniStavku(s1, a, 1, QString(), 1.5, 10.01));
    cls.VidiStavku(s1);
    EXPECT_DOUBLE_EQ(cls.Stavka().vrednost, 15.02);  // 15.015 to the even cent
    EXPECT_DOUBLE_EQ(vrednost(z), 15.02 + 333.27);
    ASSERT_TRUE(cls.BrisiStavku(s2));
    EXPECT_DOUBLE_EQ(vrednost(z), 15.02);
    EXPECT_DOUBLE_EQ(vrednost(porudzbenica(2, s("002/26"))), 0);
}

// A description of 300 characters survives a change that saves the row's own description (as
// every grid edit does); a longer one is cut to 300 on both ways.
TEST_F(PorudzbenicaDb, OpisOstajeCeo) {
    const int z = porudzbenica(1, s("001/26"));
    const QString opis = QString(299, u'a') + u'\u0161';
    const int l = cls.DodajStavku(z, a, 1, opis + s("viska"), 1, 1);
    cls.VidiStavku(l);
    EXPECT_EQ(cls.Stavka().opis, opis);
    ASSERT_TRUE(cls.IzmeniStavku(l, a, 1, cls.Stavka().opis, 2, 1));
    cls.VidiStavku(l);
    EXPECT_EQ(cls.Stavka().opis, opis);
    ASSERT_TRUE(cls.IzmeniStavku(l, a, 1, QString(), 2, 1));
    EXPECT_TRUE(Sql::skalar(db(), s("SELECT Supor_Opis FROM Su_Por")).isNull());
}

// The received quantity sums the closings; deleting an item takes its closings, deleting an
// order its items and theirs; an invoice item's delete takes the closings that name it.
TEST_F(PorudzbenicaDb, ZatvaranjaIBrisanje) {
    const int z = porudzbenica(1, s("001/26"));
    const int l1 = cls.DodajStavku(z, a, 1, QString(), 10, 2);
    const int l2 = cls.DodajStavku(z, b, 2, QString(), 4, 2);
    const int sur = stavkaRacuna();
    const int pp = cls.DodajZatvaranje(l1, sur, 2.5);
    ASSERT_GT(pp, 0);
    ASSERT_GT(cls.DodajZatvaranje(l1, stavkaRacuna(), 1.25), 0);
    ASSERT_GT(cls.DodajZatvaranje(l2, stavkaRacuna(), 4), 0);
    cls.VidiStavku(l1);
    EXPECT_DOUBLE_EQ(cls.Stavka().primljenaKolicina, 3.75);
    ASSERT_TRUE(cls.IzmeniZatvaranje(pp, 3));
    cls.VidiZatvaranje(pp);
    EXPECT_DOUBLE_EQ(cls.rsSJedno.value(s("Pp_Kolicina")).toDouble(), 3);
    Sql::izvrsi(db(), s("DELETE FROM Su_Rac WHERE Sur_Id = :s"), {{s("s"), sur}});
    cls.VidiStavku(l1);
    EXPECT_DOUBLE_EQ(cls.Stavka().primljenaKolicina, 1.25);

    ASSERT_TRUE(cls.BrisiStavku(l2));
    EXPECT_EQ(redova("Poruceno_Primljeno"), 1);
    const int druga = porudzbenica(2, s("002/26"));
    ASSERT_GT(cls.DodajZatvaranje(cls.DodajStavku(druga, a, 1, QString(), 1, 1), stavkaRacuna(), 1),
              0);
    ASSERT_TRUE(cls.Brisi(z));
    EXPECT_EQ(redova("Zu_Por"), 1);
    EXPECT_EQ(redova("Su_Por"), 1);
    EXPECT_EQ(redova("Poruceno_Primljeno"), 1);
    EXPECT_TRUE(cls.BrisiZatvaranje(id("SELECT Pp_Id FROM Poruceno_Primljeno")));
    EXPECT_EQ(redova("Poruceno_Primljeno"), 0);
}

// Each confirmation sets its own flag, in either order, on a closed order too, and a change of
// the header keeps both; an order without supplier lists with an empty name.
TEST_F(PorudzbenicaDb, PotvrdeIBezDobavljaca) {
    const int z = porudzbenica(1, s("001/26"));
    ASSERT_TRUE(cls.Potvrdi_Porudzbu_2(z));
    cls.Vidi(z);
    EXPECT_FALSE(cls.Zaglavlje().potvrdjeno1);
    EXPECT_TRUE(cls.Zaglavlje().potvrdjeno2);
    ASSERT_TRUE(
        cls.Izmeni(z, 0, dobavljac, 1, s("001/26"), danPorudzbenice(2026, 6, 2), QString(), true));
    ASSERT_TRUE(cls.Potvrdi_Porudzbu_1(z));
    cls.Vidi(z);
    const Porudzbenica p = cls.Zaglavlje();
    EXPECT_TRUE(p.potvrdjeno1 && p.potvrdjeno2 && p.zatvorena);
    EXPECT_EQ(p.zlgId, 0);
    EXPECT_TRUE(p.napomena.isEmpty());

    const int bez = cls.Dodaj(0, 0, 2, s("002/26"), danPorudzbenice(2026, 6, 3), QString(), false);
    ASSERT_GT(bez, 0);
    EXPECT_TRUE(
        Sql::skalar(db(), s("SELECT Pl_Id FROM Zu_Por WHERE Zupor_Id = :z"), {{s("z"), bez}})
            .isNull());
    cls.Izlistaj();
    ASSERT_EQ(cls.rsZlista.RecordCount(), 2);
    ASSERT_TRUE(cls.rsZlista.Find(s("Zupor_Id = ") + QString::number(bez)));
    EXPECT_TRUE(cls.rsZlista.value(s("Pl_Naziv")).toString().isEmpty());

    EXPECT_FALSE(cls.RobaVecPostojiNaPorudzbi(z, a));
    cls.DodajStavku(z, a, 1, QString(), 1, 1);
    EXPECT_TRUE(cls.RobaVecPostojiNaPorudzbi(z, a));
    cls.IzlistajPoPeriodu(danPorudzbenice(2026, 6, 3), danPorudzbenice(2026, 6, 30));
    EXPECT_EQ(cls.rsZlista.RecordCount(), 1);
}

// A copy keeps date, remark and the closed flag and takes the next ordinal of the year of its
// date (an order of another year: of that year) and the next free number, numbers its items
// 1, 2, ... with their values, leaves the closings behind and is confirmed by nobody.
TEST_F(PorudzbenicaDb, KopijaBezPotvrda) {
    porudzbenica(5, s("005/26"));
    const QDateTime lani = danPorudzbenice(2025, 3, 4);
    const int z = cls.Dodaj(lager, dobavljac, 17, s("017/25"), lani, s("hitno"), true);
    const int l = cls.DodajStavku(z, a, 7, s("opis"), 2.5, 99.99);
    cls.DodajStavku(z, b, 9, QString(), 1, 3);
    cls.DodajZatvaranje(l, stavkaRacuna(), 1);
    cls.Potvrdi_Porudzbu_1(z);
    cls.Potvrdi_Porudzbu_2(z);

    const int k = KopijaPorudzbenice::Kopiraj(z);
    ASSERT_GT(k, 0);
    cls.Vidi(k);
    const Porudzbenica p = cls.Zaglavlje();
    EXPECT_EQ(p.redBr, 18);
    EXPECT_EQ(p.brDok, s("006/26"));
    EXPECT_EQ(p.datum.date(), lani.date());
    EXPECT_EQ(p.napomena, s("hitno"));
    EXPECT_TRUE(p.zatvorena);
    EXPECT_FALSE(p.potvrdjeno1);
    EXPECT_FALSE(p.potvrdjeno2);
    EXPECT_DOUBLE_EQ(p.vrednost, 249.98 + 3);
    cls.IzlistajStavke(k);
    ASSERT_EQ(cls.rsSlista.RecordCount(), 2);
    cls.rsSlista.MoveFirst();
    EXPECT_EQ(cls.rsSlista.value(s("Supor_Red_Br")).toInt(), 1);
    EXPECT_EQ(cls.rsSlista.value(s("Supor_Opis")).toString(), s("opis"));
    EXPECT_DOUBLE_EQ(cls.rsSlista.value(s("Primljena_Kolicina")).toDouble(), 0);
    cls.rsSlista.MoveNext();
    EXPECT_EQ(cls.rsSlista.value(s("Supor_Red_Br")).toInt(), 2);
    cls.Vidi(z);
    EXPECT_TRUE(cls.Zaglavlje().potvrdjeno1 && cls.Zaglavlje().potvrdjeno2);
}

}  // namespace
