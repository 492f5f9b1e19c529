/*
 * Tests the price list class on a database: price arithmetic, headers and lines, the search for
 * the price that applies, filling from the article register, and printing for a location. The
 * methods of clsCenovnik leave what they read in its record sets, so the tests call a method and
 * then inspect rsZJedno or rsSlista. The fixture's helpers insert the articles, groups, partners
 * and lists each case needs. The last test goes through clsRoba and answers its chain of dialogs
 * with a queue of prepared steps.
 */
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/cenovnici/clsCenovnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QDate>
#include <QRadioButton>

using namespace zorel;

namespace {

QString tCenovnik(const char* s) { return QString::fromUtf8(s); }

// These are ids of tax rows, not percentages: a line saved with kPorez8 reads back a rate of 8.
constexpr int kPorez20 = 4;
constexpr int kPorez8 = 2;

TEST(CenovnikCene, SaIBezPdv) {
    struct Slucaj {
        double cena, stopa, saPdv;
    };
    // Prices with tax are rounded to two decimals, with an exact half going to the even digit:
    // 0.125 gives 0.12, not 0.13. 33.33 at 20 percent is 39.996 and becomes 40.
    for (const Slucaj& c : {Slucaj{100, 20, 120}, Slucaj{10, 8, 10.8}, Slucaj{0.125, 0, 0.12},
                            Slucaj{33.33, 20, 40.0}})
        EXPECT_DOUBLE_EQ(clsCenovnik::CenaSaPdv(c.cena, c.stopa), c.saPdv) << c.cena;
    EXPECT_DOUBLE_EQ(clsCenovnik::CenaBezPdv(120, 20), 100);
    // Not rounded the other way.
    EXPECT_DOUBLE_EQ(clsCenovnik::CenaBezPdv(10, 20), 100.0 * 10 / 120);
}

class CenovnikDb : public test::BazaTest {
  protected:
    // Inserts an article of firm 1 and returns its id. A grpId of 0 is stored as NULL, meaning no
    // group. The tax is fixed at 20 percent, so a line with another rate shows that the line's tax
    // is used.
    int artikal(const char* sifra, int trId = 13, int grpId = 0, double cena = 0) {
        return Sql::skalar(db(),
                           tCenovnik("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Grp_Id, Rob_Sifra, "
                                     "Rob_NAZIV, Rob_Cena) VALUES (1, :tr, :p, :g, :s, :n, :c) "
                                     "RETURNING Rob_Id"),
                           {{tCenovnik("tr"), trId},
                            {tCenovnik("p"), kPorez20},
                            {tCenovnik("g"), grpId > 0 ? QVariant(grpId) : QVariant()},
                            {tCenovnik("s"), tCenovnik(sifra)},
                            {tCenovnik("n"), QString(tCenovnik("Artikal ") + tCenovnik(sifra))},
                            {tCenovnik("c"), cena}})
            .toInt();
    }
    int grupa(const char* naziv, int rbr) {
        return Sql::skalar(
                   db(),
                   tCenovnik("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv) VALUES "
                             "(1, 13, :r, :n) RETURNING Grp_Id"),
                   {{tCenovnik("r"), rbr}, {tCenovnik("n"), tCenovnik(naziv)}})
            .toInt();
    }
    // The number defaults to 1, so the lists in the search test all share it and it cannot decide
    // which list wins.
    int lista(int zlgId, int plId, const QDate& datum, bool aktivan, int redBr = 1) {
        return c.Dodaj(zlgId, plId, redBr, QDateTime(datum, QTime(0, 0)), tCenovnik("Lista"),
                       aktivan);
    }
    int partner() {
        return Sql::skalar(db(), tCenovnik("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') "
                                           "RETURNING Pl_Id"))
            .toInt();
    }
    test::TestRukovalac poruke;
    clsCenovnik c;
};

TEST_F(CenovnikDb, ZaglavljeIStavke) {
    const int zc = lista(0, 0, QDate(2026, 3, 1), true, 7);
    ASSERT_GT(zc, 0);
    c.Vidi(zc);
    ASSERT_EQ(c.rsZJedno.RecordCount(), 1);
    // NULL in the table is read back as 0 through Vidi(), matching the 0 that was passed in.
    EXPECT_EQ(c.rsZJedno.value(tCenovnik("Zlg_Id")).toInt(), 0);
    EXPECT_EQ(c.rsZJedno.value(tCenovnik("Pl_Id")).toInt(), 0);
    EXPECT_EQ(c.rsZJedno.value(tCenovnik("Zc_Red_Br")).toInt(), 7);
    EXPECT_NE(c.rsZJedno.value(tCenovnik("Zc_Aktivan")).toInt(), 0);
    // Saved without location and partner: stored as none.
    EXPECT_TRUE(Sql::skalar(db(), tCenovnik("SELECT Zlg_Id FROM Zag_Cenovnik")).isNull());

    const int a = artikal("00001"), b = artikal("00002");
    // The article with the higher code is added first, so an order by code would put s2 in front
    // and fail the check below.
    const int s1 = c.DodajStavku(zc, b, kPorez20, 0, 0, 0);
    const int s2 = c.DodajStavku(zc, a, kPorez8, 0, 0, 0);
    ASSERT_GT(s1, 0);
    ASSERT_GT(s2, 0);
    // The last three arguments are price, discount and price with tax; 10 at 8 percent is 10.8.
    EXPECT_TRUE(c.IzmeniStavku(s2, a, kPorez8, 10, 5, 10.8));
    c.IzlistajStavke(zc);
    ASSERT_EQ(c.rsSlista.RecordCount(), 2);
    // In line order (numbered as added), with the line's rate.
    EXPECT_EQ(c.rsSlista.value(tCenovnik("Sc_Id")).toInt(), s1);
    c.rsSlista.MoveNext();
    EXPECT_DOUBLE_EQ(c.rsSlista.value(tCenovnik("Por_Stopa")).toDouble(), 8);
    EXPECT_DOUBLE_EQ(c.rsSlista.value(tCenovnik("Sc_Cena_Sa_Pdv")).toDouble(), 10.8);
    EXPECT_TRUE(c.BrisiStavku(s1));
    // Line s2 is still on the list here, so the zero count below shows that deleting the header
    // removes its lines too.
    EXPECT_TRUE(c.Brisi(zc));
    EXPECT_EQ(Sql::skalar(db(), tCenovnik("SELECT COUNT(*) FROM Stv_Cenovnik")).toInt(), 0);
}

TEST_F(CenovnikDb, PretragaPoRobi) {
    const int rob = artikal("00001");
    const int kupac = partner();
    struct Lista {
        int zlg, pl;
        QDate datum;
        bool aktivan;
        double cena;
    };
    // Inactive lists, other locations and older dates lose.
    const Lista liste[] = {
        {5, 0, QDate(2026, 1, 1), true, 10},     {5, 0, QDate(2026, 2, 1), true, 20},
        {5, 0, QDate(2026, 3, 1), false, 30},    {5, kupac, QDate(2025, 1, 1), true, 40.5},
        {6, kupac, QDate(2027, 1, 1), true, 50}, {0, 0, QDate(2026, 1, 1), true, 60},
    };
    for (const Lista& l : liste) {
        const int zc = lista(l.zlg, l.pl, l.datum, l.aktivan);
        c.DodajStavku(zc, rob, kPorez20, l.cena, 2, 0);
    }
    struct Slucaj {
        int zlg, pl;
        double cena;  // -1: none
    };
    // A partner's own list is not used for others, so location 6 without a partner finds nothing.
    // A partner without an own list gets the general one, as location 0 gives 60. The list without
    // a location is no fallback for location 7.
    const Slucaj slucajevi[] = {{5, 0, 20},     {5, kupac, 40.5}, {6, 0, -1},
                                {6, kupac, 50}, {0, kupac, 60},   {7, 0, -1}};
    for (const Slucaj& s : slucajevi) {
        c.DajStavkuCenovnika(s.zlg, s.pl, rob);
        if (s.cena < 0) {
            EXPECT_EQ(c.rsSlista.RecordCount(), 0) << s.zlg;
            // -1 tells the caller that no price was found.
            EXPECT_EQ(c.DajCenu(s.zlg, s.pl, rob), -1);
            continue;
        }
        ASSERT_EQ(c.rsSlista.RecordCount(), 1) << s.zlg << " " << s.pl;
        EXPECT_DOUBLE_EQ(c.rsSlista.value(tCenovnik("Sc_Cena")).toDouble(), s.cena);
        EXPECT_DOUBLE_EQ(c.rsSlista.value(tCenovnik("Sc_Rabat")).toDouble(), 2);
    }
    // A whole number: 40.5 to the even 40.
    EXPECT_EQ(c.DajCenu(5, kupac, rob), 40);
    EXPECT_EQ(c.DajCenu(5, 0, rob), 20);
    // Another firm's lists do not apply.
    test::dodajFirmu(db(), 2);
    // The search takes the firm from the session, so the same location and article now find no
    // list.
    sesija().lngKomId = 2;
    EXPECT_EQ(c.DajCenu(5, 0, rob), -1);
    sesija().lngKomId = 1;
}

// A failed read reports the error and leaves no line of the article read before.
TEST_F(CenovnikDb, NeuspeloCitanjeStavke) {
    const int rob = artikal("00001");
    const int zc = lista(5, 0, QDate(2026, 1, 1), true);
    c.DodajStavku(zc, rob, kPorez20, 10, 2, 0);
    // A successful read comes first, so that rsSlista holds a row the failed read could leave
    // behind.
    c.DajStavkuCenovnika(5, 0, rob);
    ASSERT_EQ(c.rsSlista.RecordCount(), 1);
    // Makes the one named procedure throw for as long as pada exists, which is until the end of
    // the test.
    const test::ZameniKuku pada{
        &KatalogProcedura::zameni, tCenovnik("s_Stv_Cenovnik_Po_Robi"),
        [](PozivProcedure&) { throw Greska(tCenovnik("Baza"), tCenovnik("veza prekinuta")); }};
    poruke.poruke.clear();
    c.DajStavkuCenovnika(5, 0, rob);
    EXPECT_FALSE(modStandardneFunkcije::ImaTekuciSlog(c.rsSlista));
    // Either a closed or an empty record set is accepted.
    EXPECT_FALSE(c.rsSlista.IsOpen() && c.rsSlista.RecordCount() > 0);
    EXPECT_FALSE(poruke.poruke.empty());
}

TEST_F(CenovnikDb, PunjenjeIStampa) {
    // Article 00003 is in group 1, 00001 in group 2 and 00002 in group 1 again. Only 00002 is of
    // type 2; the others are of type 13.
    const int g1 = grupa("Pica", 1), g2 = grupa("Hrana", 2);
    const int a = artikal("00003", 13, g1, 100);
    artikal("00001", 13, g2, 10);
    artikal("00002", 2, g1, 5);
    const int zc = lista(0, 0, QDate(2026, 1, 1), true);
    c.DodajStavku(zc, a, kPorez20, 1, 0, 1.2);
    // Type 13 only, the article already on the list not doubled.
    EXPECT_TRUE(c.PunjenjeIzSifarnika(zc, 13));
    c.IzlistajStavke(zc);
    ASSERT_EQ(c.rsSlista.RecordCount(), 2);
    c.rsSlista.MoveLast();
    EXPECT_EQ(c.rsSlista.value(tCenovnik("Rob_Sifra")).toString(), tCenovnik("00001"));
    // The register price of 10 is taken over and the tax added: 10 x 1.2 = 12.
    EXPECT_EQ(c.rsSlista.value(tCenovnik("Sc_Cena_Sa_Pdv")).toDouble(), 12);
    // Every type when none is given.
    EXPECT_TRUE(c.PunjenjeIzSifarnika(zc, 0));
    // Only 00002 was still absent, so the count goes from 2 to 3.
    c.IzlistajStavke(zc);
    EXPECT_EQ(c.rsSlista.RecordCount(), 3);

    struct Slucaj {
        int tr, grp;
        QStringList sifre;
    };
    // Rows are expected in the order they were added: 00003, 00001, 00002. Neither the code nor
    // the group number sorts them, and a filter by type or group only leaves rows out.
    const Slucaj slucajevi[] = {
        {0, 0, {tCenovnik("00003"), tCenovnik("00001"), tCenovnik("00002")}},
        {13, 0, {tCenovnik("00003"), tCenovnik("00001")}},
        {13, g1, {tCenovnik("00003")}},
        {0, g1, {tCenovnik("00003"), tCenovnik("00002")}}};
    for (const Slucaj& s : slucajevi) {
        RecordSet rs = c.ZaStampu(zc, s.tr, s.grp);
        QStringList sifre;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            sifre << rs.value(tCenovnik("Rob_Sifra")).toString();
        EXPECT_EQ(sifre, s.sifre) << s.tr << " " << s.grp;
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            EXPECT_EQ(rs.FieldCount(), 9);
            // Every case starts with 00003, which belongs to group number 1.
            EXPECT_EQ(rs.value(tCenovnik("Grp_Red_Br")).toInt(), 1);
        }
    }
}

// The location's price list: the stock and group questions, each cancellable, and the rows
// printed under each answer.
TEST_F(CenovnikDb, CenovnikLageraPitanja) {
    using test::ModalniOdgovori;
    const int g1 = grupa("Pica", 1), g2 = grupa("Hrana", 2);
    const int a = artikal("00001", 13, g1, 100), b = artikal("00002", 13, g2, 50);
    artikal("00003", 13, g1, 20);  // no position in the location
    const int zlg =
        Sql::skalar(db(), tCenovnik("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) "
                                    "VALUES (1, 1, 'Magacin') RETURNING Zlg_Id"))
            .toInt();
    // The first article has 5 in and 0 out, so it is in stock. The second has a position with
    // nothing on it, which is what separates the two stock answers.
    for (const auto& [rob, ul] : {std::pair{a, 5.0}, std::pair{b, 0.0}})
        Sql::izvrsi(
            db(),
            tCenovnik("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl) VALUES (:z, "
                      ":r, :u, 0)"),
            {{tCenovnik("z"), zlg}, {tCenovnik("r"), rob}, {tCenovnik("u"), ul}});
    // Builds the step that answers one question. 0 returns without choosing, which cancels; 1 and
    // up select the button with the index one lower, so 1 means optIzbor_0.
    const auto opcija = [](int i) -> ModalniOdgovori::Korak {
        return [i](QWidget& f) {
            if (i == 0) return;  // the close box
            test::deo<QRadioButton>(f, QStringLiteral("optIzbor_%1").arg(i - 1))->setChecked(true);
            test::klikni(f, "cmdOdaberi");
        };
    };
    struct Slucaj {
        const char* opis;
        int zaliha, grupe;
        QStringList sifre;  // empty: nothing printed
    };
    // Stock answer 1 keeps only articles in stock, and 2 takes those without stock as well. Group
    // answer 1 prints all groups, and 2 leads to the choice of one group.
    const Slucaj slucajevi[] = {
        {"sa zalihom, sve grupe", 1, 1, {tCenovnik("00001")}},
        {"i bez zalihe, sve grupe", 2, 1, {tCenovnik("00001"), tCenovnik("00002")}},
        {"i bez zalihe, grupa Pica", 2, 2, {tCenovnik("00001")}},
        {"odustao od zalihe", 0, 1, {}},
        {"odustao od grupa", 1, 0, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        QStringList tekstovi;
        std::deque<ModalniOdgovori::Korak> koraci{opcija(c.zaliha)};
        // Cancelling the stock question ends the chain, so no step is queued for a group question
        // that must not appear.
        if (c.zaliha != 0) koraci.push_back(opcija(c.grupe));
        if (c.grupe == 2)
            koraci.push_back([g1](QWidget& f) {
                // The chooser hands over its result in the Grp_Id property, so it is set before
                // the dialog is accepted.
                f.setProperty("Grp_Id", g1);
                if (auto* d = qobject_cast<QDialog*>(&f)) d->accept();
            });
        // The last step reads the preview, page after page until stranica() gives none, and
        // collects every printed text. After a cancelled question the preview does not open and
        // tekstovi stays empty.
        koraci.push_back([&](QWidget& f) {
            if (auto* v = qobject_cast<Izv_Opsti*>(&f))
                for (int i = 0; auto st = v->rptIzvor->stranica(i); ++i)
                    for (const report::Stavka& x : st->stavke) tekstovi << x.tekst;
        });
        ModalniOdgovori m(std::move(koraci));
        poruke.odgovori = {modOpsti::IzlazDa};
        clsRoba().OdstampajCenovnik(zlg);
        QStringList sifre;
        // Picks the article codes out of all printed texts. Names such as "Artikal 00001" do not
        // start with the digits and are not counted.
        for (const QString& x : tekstovi)
            if (x.startsWith(tCenovnik("0000"))) sifre << x;
        EXPECT_EQ(sifre, c.sifre);
        // The preview must be the last window shown exactly when codes are expected; an empty
        // report opened after a cancel would otherwise go unnoticed.
        EXPECT_EQ(m.prikazane.back() == tCenovnik("Izv_Opsti"), !c.sifre.isEmpty());
    }
}

}  // namespace
