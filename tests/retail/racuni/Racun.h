// The start of the retail invoice tests: firm 1, user 1 and a cash register, the clock on a
// fixed morning, a retail location and goods; headers and lines added through the classes.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <functional>

namespace zorel::test {

inline QString tMlp(const char* s) { return QString::fromUtf8(s); }

// Fixture for tests that store retail invoices through the real classes and then check the rows
// with plain SQL. SetUp fills the shared session and leaves the ids of the register and the
// location in kasa and lager. A test then usually calls roba, racun and stavka in that order,
// since a line needs the ids of both an article and an invoice.
class MaloprodajaDb : public BazaTest {
  protected:
    static QDateTime sada() { return QDateTime(QDate(2026, 6, 20), QTime(9, 30, 15)); }

    void SetUp() override {
        BazaTest::SetUp();
        // The base set-up comes first because the statements below already write through db().
        Sat::postavi([] { return sada(); });
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        sesija().blnKorisnickeAktivnosti = true;
        // Every write of the retail tables is logged.
        for (const char* t : {"Zim_Rac", "Sim_Rac", "Zim_Rac_Placanja"}) {
            // Deleting first leaves one row per table with the flags below, whether or not a row
            // was there before.
            Sql::izvrsi(db(), tMlp("DELETE FROM Tabele WHERE Tab_Naziv = :n"),
                        {{tMlp("n"), tMlp(t)}});
            Sql::izvrsi(db(),
                        tMlp("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, "
                             "Tab_Proknjizi) VALUES (:n, -1, -1, -1, 0)"),
                        {{tMlp("n"), tMlp(t)}});
        }
        kasa = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 1') RETURNING Kas_Id");
        sesija().lngKasId = kasa;
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja, "
               "Zlg_Prod_Cen) VALUES (1, 1, 'Prodavnica', -1, -1, -1) RETURNING Zlg_Id");
    }
    // Session and clock outlive the fixture object, so what tests change is put back here,
    // including values SetUp never sets, such as the serial-number flag.
    void TearDown() override {
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().lngKasId = 0;
        sesija().blnKorisnickeAktivnosti = false;
        sesija().blnSerijskiBrojevi = false;
        sesija().strVrstaDelatnosti.clear();
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }

    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        // A NULL result turns into 0, so use vrednost where the two must be told apart.
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) { return id(tMlp(sql), v); }
    QVariant vrednost(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), tMlp(sql), v);
    }
    // Goods of the firm, in pieces; goods type 13 (goods) or 1 (services).
    int roba(const char* sifra, int trId = 13, int porId = 4) {
        // The code doubles as the name: roba("A") is later listed as "A".
        return id(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) VALUES "
            "(1, :t, :p, 750, :s, :s) RETURNING Rob_Id",
            {{tMlp("t"), trId}, {tMlp("p"), porId}, {tMlp("s"), tMlp(sifra)}});
    }
    int stopa(double s) {
        return id(
            "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES (:s, :v, 'P') "
            "RETURNING Por_Id",
            {{tMlp("s"), QStringLiteral("T%1").arg(++stopa_)}, {tMlp("v"), s}});
    }
    // A new invoice as the cash register makes it; the id.
    int racun(const QDateTime& datum = {}) {
        clsZaglavljeMLPracuna z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti());
        // Without a valid date the one proposed by the initial values stays.
        if (datum.isValid()) z.datDatum = datum;
        const int zimId = z.Dodaj();
        // EXPECT, not ASSERT: a fatal assertion can't be used in a function that returns a value.
        EXPECT_GT(zimId, 0);
        return zimId;
    }
    // A line added and, as the register does, changed at once (its total then follows).
    int stavka(int zimId, int robId, int porId, double kolicina, double cena, bool izmeni = true) {
        clsStavkeMLPracuna s;
        EXPECT_TRUE(s.PostaviInicijalneVrednosti(zimId));
        s.lngRobId = robId;
        s.lngPorId = porId;
        s.lngZlgId = lager;
        s.dblKolicina = kolicina;
        s.dblProdCen = cena;
        const int simId = s.Dodaj(zimId);
        EXPECT_GT(simId, 0);
        // Dodaj alone leaves the invoice total and the line's tax untouched. With izmeni false,
        // 3.333 x 99.99 is stored as 333.27 while a new invoice's total still reads 0.
        if (izmeni) {
            EXPECT_TRUE(s.PostaviElementarnaSvojstva(simId));
            EXPECT_EQ(s.Izmeni(simId), simId);
        }
        return simId;
    }
    double ukupno(int zimId) {
        return vrednost("SELECT Zim_Vrednost FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), zimId}})
            .toDouble();
    }
    double zbirStavki(int zimId) {
        // With no lines the sum is 0, not NULL. It is a sum of doubles, so round it to 2 places
        // before comparing.
        return vrednost("SELECT COALESCE(SUM(Sim_Vrednost), 0) FROM Sim_Rac WHERE Zim_Id = :z",
                        {{tMlp("z"), zimId}})
            .toDouble();
    }
    void proknjizi(int zimId, bool da = true) {
        // Sets only the flag, -1 for posted and 0 for open; no other posting step runs.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Proknjizeno = :p WHERE Zim_Id = :z"),
                    {{tMlp("p"), da ? -1 : 0}, {tMlp("z"), zimId}});
    }
    QString otisak() {
        // Log and serial-number movements are included, so a refused change that left a row there
        // would show too.
        return otisakTabela(db(),
                            {tMlp("Zim_Rac"), tMlp("Sim_Rac"), tMlp("Zim_Rac_Placanja"),
                             tMlp("Serijski_Brojevi_Promene"), tMlp("Korisnicke_Aktivnosti")});
    }
    // Whole or nothing of an action over the retail tables.
    int uSvakojTacki(const std::function<bool()>& radnja) {
        // The qualifier is needed: this member hides the free function of the same name.
        return test::uSvakojTacki([this] { return otisak(); }, radnja);
    }

    int kasa = 0, lager = 0, stopa_ = 0;
    TestRukovalac poruke;
};

}  // namespace zorel::test
