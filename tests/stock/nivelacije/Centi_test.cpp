// Amounts with cents and fractional quantities through levellings, corrections and the
// average-price tool: each case posted, checked to the cent, unposted and checked against the
// digest of the positions as they were.
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/lager/PregledLagera.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"

#include <functional>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Runs a table of cases through one loop: each prepares an article and its position, posts, checks
// the figures, unposts and, unless it opts out, must give back the digest of positions taken
// before posting. The steps are lambdas sharing the test's local ids, so a case's preparation
// fills in what its later steps read. The fixture class adds short ways to write a one-line
// levelling or correction and to read stored values back. Expected amounts such as 18.548145 go
// beyond the cent and are compared with a tolerance far below it.
QDateTime danCenti(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

// The helpers only store a document and return its header id. The cases post through a fresh
// object, so posting has to work from the database rows and not from members left over in the
// object that wrote them.
class CentiDb : public test::LagerDb {
  protected:
    // Leaves the levelling unposted. A non-empty osnov with ident ties it to a source document,
    // which is how the first case finds it again when unposting; the defaults make a levelling
    // that stands alone.
    int nivelacija(int robId, double kolicina, double stara, double nova, double nab,
                   const QString& osnov = {}, int ident = 0) {
        clsNivelacija n;
        const int z = n.Dodaj(lager, 1, s("0001/26"), danCenti(5), danCenti(5), osnov, ident);
        EXPECT_GT(z, 0);
        EXPECT_GT(n.DodajStavku(z, robId, 1, kolicina, stara, nova, nab, false), 0);
        return z;
    }
    // Only the issued quantity and the two purchase values vary; the received quantity and both
    // selling values go in as 0. An issue can be given without its value, since posting works that
    // out from the average.
    int ispravka(int robId, double kolIzl, double vredUl, double vredIzl) {
        clsIspravka isp;
        const int z = isp.Dodaj(lager, 0, 1, s("1"), danCenti(5), s("napomena"), {}, 0);
        EXPECT_GT(z, 0);
        EXPECT_GT(isp.DodajStavku(z, robId, 1, 0, kolIzl, 0, vredUl, vredIzl, 0, 0), 0);
        return z;
    }
    // Reads a single value, so it suits headers with one line, as the ones made by ispravka() are.
    // Table and column names are joined into the SQL and must be literals; only the id is bound.
    double linija(const char* tabela, const char* kljuc, int z, const char* kolona) {
        return broj(s("SELECT ") + s(kolona) + s(" FROM ") + s(tabela) + s(" WHERE ") + s(kljuc) +
                        s(" = :z"),
                    {{s("z"), z}});
    }
    // Covers Stv_Lag alone, unlike otisak(), so the comparison does not depend on journal rows or
    // document headers. It takes in the rows of earlier cases too, so a posting that touched
    // another article's position would show.
    QString pozicije() { return test::otisakTabela(db(), {s("Stv_Lag")}); }
    // Changes the received purchase value but not Slg_Pros_Cen, which leaves a position whose
    // value no longer equals quantity times average.
    void vrednost(int slg, double nabUl) {
        Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = :v WHERE Slg_Id = :s"),
                    {{s("v"), nabUl}, {s("s"), slg}});
    }
    // Half a unit of the eleventh decimal: what the position's reader keeps.
    static constexpr double kTacno = 0.5e-10;
};

TEST_F(CentiDb, KnjizenjeIRasknjizavanjeSaCentima) {
    struct Slucaj {
        const char* opis;
        // Makes what the case posts; posts it; checks after the posting.
        std::function<void()> postavi;
        // A false result here or from rasknjizi ends the whole test, as the later steps and cases
        // build on it.
        std::function<bool()> proknjizi;
        std::function<void()> proveri;
        std::function<bool()> rasknjizi;
        // May be null when the digest comparison says enough; the loop tests for that before
        // calling.
        std::function<void()> proveriPosle;
        // The positions exactly as before; false where the starting position is inconsistent
        // and the unposting recomputes its average from the restored values.
        bool otisak = true;
    };
    // Captured by reference and reused by the cases in turn. The lambdas run only in the loop
    // below, so each case must set what it needs in postavi and not count on values from the case
    // before.
    int r = 0, slg = 0, z = 0, z2 = 0, stavki = 0;
    QString linijePre;
    const Slucaj slucajevi[] = {
        // The document first: its date comes before the levellings made by hand.
        {"nivelacija dokumenta 149,99 na 139,99, rasknjizena s dokumentom",
         [&] {
             r = roba(s("N3"));
             slg = pozicija(r, 2.5, 60.10, 149.99);
             dokument(3);
             // The levelling is created during the document's posting, under the document's code
             // and id, so that the unposting hook can look it up by the same pair.
             uKnjizenju = [&](int i) {
                 const int zz = nivelacija(r, 2.5, 149.99, 139.99, 60.10, kProba, i);
                 return clsNivelacija().Proknjizi(zz, true, 0);
             };
             uRasknjizavanju = [](int i) {
                 return clsNivelacija().RasknjiziVezanuNivelaciju(kProba, i);
             };
         },
         [&] {
             // The id has to be the 3 given to dokument() above, as the hooks receive it and store
             // it as the levelling's source.
             QString kod = kProba;
             int i = 3;
             return clsDnevnik().ProknjiziDokument(kod, i);
         },
         [&] {
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 139.99, kTacno);
             // 2.5 x 139.99 is 349.975, so a value rounded to the cent would fail here.
             EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 2.5 * 139.99, kTacno);
         },
         [&] {
             QString kod = kProba;
             int i = 3;
             return clsDnevnik().RasknjiziDokument(kod, i);
         },
         [&] {
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 149.99, kTacno);
             // Unposting the document also deletes its levelling. Counting the whole table works
             // only while no earlier case has written a levelling, so this case must stay first.
             EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Niv"), 0);
         }},
        {"nivelacija 7,5 po 80,00 na 92,40",
         [&] {
             r = roba(s("N1"));
             slg = pozicija(r, 7.5, 50, 80);
             z = nivelacija(r, 7.5, 80, 92.40, 50);
         },
         [&] { return clsNivelacija().Proknjizi(z, true, 0); },
         [&] {
             // The old value is 7.5 x 80 = 600 and the rise is 7.5 x 12.40 = 93.00, which together
             // equal 7.5 x 92.40 = 693.
             EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 600 + 93.00, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 92.40, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 7.5, kTacno);
         },
         [&] { return clsNivelacija().Rasknjizi(z); }, nullptr},
        {"linija 3,333 po 99,99 na 105,555, nabavna 49,75",
         [&] {
             r = roba(s("N2"));
             slg = pozicija(r, 3.333, 49.75, 99.99);
             z = nivelacija(r, 3.333, 99.99, 105.555, 49.75);
             // Taken after the line is written and before posting, so both later comparisons show
             // that neither posting nor unposting rewrites levelling lines.
             linijePre = test::otisakTabela(db(), {s("Stv_Niv")});
         },
         [&] { return clsNivelacija().Proknjizi(z, true, 0); },
         [&] {
             EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Niv")}), linijePre);  // line unchanged
             // 3.333 x 99.99 = 333.26667, and the rise of 5.565 a unit adds 3.333 x 5.565 =
             // 18.548145. The sum, 351.814815, is 3.333 x 105.555 with nothing rounded away.
             EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 333.26667 + 18.548145, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 105.555, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 49.75, kTacno);
         },
         [&] { return clsNivelacija().Rasknjizi(z); },
         [&] {
             EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Niv")}), linijePre);
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 99.99, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 333.26667, kTacno);
         }},
        // A receipt after a levelling keeps the levelling's fraction of a cent: unposting both
        // leaves the position exactly as it was.
        {"nivelacija 3,333 na 105,555, pa prijem 1,5 po 105,555",
         [&] {
             r = roba(s("N4"));
             slg = pozicija(r, 3.333, 49.75, 99.99);
             z = nivelacija(r, 3.333, 99.99, 105.555, 49.75);
         },
         [&] {
             // The receipt comes in at the levelled price and at the old purchase price, so
             // neither the selling price nor the average should move. If the levelling fails, the
             // receipt is not tried.
             return clsNivelacija().Proknjizi(z, true, 0) &&
                    clsSLG().ProknjiziUlaz(lager, 0, r, 1.5, 49.75, 105.555, 0, true, false, 0) > 0;
         },
         [&] {
             // The levelling's and the receipt's selling values whole: 1.5 x 105.555.
             EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 333.26667 + 18.548145 + 158.3325, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 105.555, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 4.833, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 49.75, kTacno);
         },
         [&] {
             // Undone in the reverse order of posting: the receipt leaves at 105.555 while that is
             // still the position's price, then the levelling takes the price back to 99.99.
             return clsSLG().RasknjiziUlaz(lager, 0, r, 1.5, 49.75, 105.555, s("PRI"), 1, 0, 0) >
                        0 &&
                    clsNivelacija().Rasknjizi(z);
         },
         [&] {
             EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul"), 333.26667, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), 99.99, kTacno);
         }},
        {"ispravka ulaza 12,34 na 10 po 10,00, pa izlaz 1,5",
         [&] {
             r = roba(s("I1"));
             slg = pozicija(r, 10, 10, 20);
             z = ispravka(r, 0, 12.34, 0);
             z2 = ispravka(r, 1.5, 0, 0);
         },
         [&] {
             // The order matters: z lifts the average from 10 to 11.234 before z2 issues at it.
             // The other way round, the issue would be valued at 10 a unit.
             return clsIspravka().Proknjizi(z, true, 0) && clsIspravka().Proknjizi(z2, true, 0);
         },
         [&] {
             // 100 + 12.34 = 112.34 over 10 units gives 11.234, and issuing 1.5 of them costs 1.5
             // x 11.234 = 16.851.
             EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), 112.34, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 11.234, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Kol_Izl"), 1.5, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 16.851, kTacno);
             EXPECT_NEAR(linija("Stv_Ispravka", "Zispr_Id", z, "Sispr_Pros_Cena"), 11.234, kTacno);
             // The line was stored with an issue value of 0; posting writes the computed value
             // back to it.
             EXPECT_NEAR(linija("Stv_Ispravka", "Zispr_Id", z2, "Sispr_Vred_Izl"), 16.851, kTacno);
             EXPECT_NEAR(linija("Stv_Ispravka", "Zispr_Id", z2, "Sispr_Kol_Izl"), 1.5, kTacno);
         },
         [&] { return clsIspravka().Rasknjizi(z2) && clsIspravka().Rasknjizi(z); },
         [&] {
             EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"), 10, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul") - polje(slg, "Slg_Nab_Vred_Izl"), 100,
                         kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 10, kTacno);
         }},
        {"ispravka za prosecne cene: 10 po 12,50 vredi 125,02; 10 po 14 vredi 141,40",
         [&] {
             r = roba(s("P1"));
             slg = pozicija(r, 10, 12.50, 20);
             vrednost(slg, 125.02);
             // In this case z2 holds the second position's id, not a document header as in the
             // case above.
             z2 = pozicija(roba(s("P2")), 10, 14, 20);
             vrednost(z2, 141.40);
             const RecordSet redovi =
                 Sql::upit(db(), s("SELECT * FROM Stv_Lag WHERE Slg_Id IN (:a, :b) ORDER BY 1"),
                           {{s("a"), slg}, {s("b"), z2}});
             const PregledLagera::Ispravka isp = PregledLagera::NapraviIspravku(
                 PregledLagera::VrstaIspravke::ProsecneCene, lager, redovi, danCenti(30));
             z = isp.zisprId;
             // Checked in the next step before posting: both positions must have produced a line.
             stavki = isp.stavki;
         },
         [&] { return stavki == 2 && clsIspravka().Proknjizi(z, true, 0); },
         [&] {
             // The check is on received less issued, so it holds whichever side the correction
             // books the 0.02 on. The second position loses 1.40 in the same way.
             EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul") - polje(slg, "Slg_Nab_Vred_Izl"), 125.00,
                         kTacno);
             EXPECT_NEAR(polje(z2, "Slg_Nab_Vred_Ul") - polje(z2, "Slg_Nab_Vred_Izl"), 140.00,
                         kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 12.50, kTacno);
             EXPECT_NEAR(polje(z2, "Slg_Pros_Cen"), 14, kTacno);
         },
         [&] { return clsIspravka().Rasknjizi(z); },
         [&] {
             EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul"), 125.02, kTacno);
             EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Izl"), 0, kTacno);
             // Not the starting 12.50: the average is worked out again as 125.02 / 10, which is
             // why this case turns the digest comparison off.
             EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 12.502, kTacno);
             EXPECT_NEAR(polje(z2, "Slg_Nab_Vred_Ul") - polje(z2, "Slg_Nab_Vred_Izl"), 141.40,
                         kTacno);
         },
         false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        c.postavi();
        // Must follow postavi, which inserts the position; a digest taken earlier could not match
        // after unposting.
        const QString pre = pozicije();
        ASSERT_TRUE(c.proknjizi());
        c.proveri();
        ASSERT_TRUE(c.rasknjizi());
        if (c.otisak) {
            EXPECT_EQ(pozicije(), pre);
        }
        if (c.proveriPosle) c.proveriPosle();
    }
    // Covers the cases together: none may have raised a message, even one whose figures came out
    // right. The last message is printed on failure.
    EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
}

}  // namespace
