// A takings row's ordinal is given at save under the numbering lock of the firm's year of its
// day: none is stored twice when several workstations add at once. A proposal another
// workstation took gives way to the next free ordinal (and the dialog says so), a typed taken
// one or a change to one is refused with nothing written, the builder takes free ordinals of the
// day's year, renumbering keeps the unique index, a repeat that comes another way is refused by
// the index, and an upgrade keeps and marks old repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "retail/pazari/F_Pazar_Det.h"
#include "retail/pazari/KnjigaPazara.h"
#include "retail/pazari/clsPazar.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>
#include <vector>

using namespace zorel;

namespace {

QString tBrPaz(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBrPaz = "ZOREL_RADNE_STANICE_PAZ";
constexpr int kRobaBrPaz = 13, kPdv20BrPaz = 4, kGotovinaBrPaz = 4;

int jedanBrPaz(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danBrPaz(int godina, int mesec = 6) {
    return QDateTime(QDate(godina, mesec, 2), QTime(0, 0));
}

// A row of goods paid in cash as the detail dialog makes it: the proposal, then the add.
int pazarBrKaoDijalog() {
    clsPazar p;
    if (!p.PostaviInicijalneVrednosti(0)) return -1;
    p.lngTrId = kRobaBrPaz;
    p.lngPorId = kPdv20BrPaz;
    p.lngNplId = kGotovinaBrPaz;
    p.lngSmrId = 1;
    p.dblVrednost = 1;
    return p.Dodaj();
}

// Today's sale on a location of its own, posted, then the day rebuilt as the retail posting
// does: one new row (the location's group) beside every other workstation's.
bool pazarBrIzRacuna() {
    const QDate dan = Sat::danas();
    const int lager = jedanBrPaz(
        tBrPaz("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja) VALUES (1, "
               "'Kasa', -1, -1) RETURNING Zlg_Id"));
    const int rob = jedanBrPaz(tBrPaz("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = 1"));
    const int zim = jedanBrPaz(
        tBrPaz("INSERT INTO Zim_Rac (Kom_Id, Smr_Id, Zim_Red_Br, Zim_Datum, Zim_Vrednost, "
               "Zim_Proknjizeno) VALUES (1, 1, :rb, :d, 10, -1) RETURNING Zim_Id"),
        {{tBrPaz("rb"), lager}, {tBrPaz("d"), dan.startOfDay()}});
    Sql::izvrsi(modBaza::cnBaza(),
                tBrPaz("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Kolicina, "
                       "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Vrednost) VALUES (:z, :l, :r, 4, 1, 5, "
                       "10, 10)"),
                {{tBrPaz("z"), zim}, {tBrPaz("l"), lager}, {tBrPaz("r"), rob}});
    Sql::izvrsi(modBaza::cnBaza(),
                tBrPaz("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, 4, "
                       "10)"),
                {{tBrPaz("z"), zim}});
    return !clsPazar().NapraviPazar(dan);
}

// Every fourth document comes from the builder, the others from the dialog.
TEST(RadneStanicePazara, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrPaz);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPazaraDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        if (i % 4 == 3)
            ASSERT_TRUE(pazarBrIzRacuna()) << i;
        else
            ASSERT_GT(pazarBrKaoDijalog(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPazaraDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(8, 0)); });
        lager = jedanBrPaz(
            tBrPaz("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                   "Zlg_Maloprodaja, Zlg_Prod_Cen) VALUES (1, 1, 'Prodavnica', -1, -1, -1) "
                   "RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A daily row through plain SQL ("another workstation" or an older program).
    int upisi(int redBr, int godina) {
        return jedanBrPaz(
            tBrPaz("INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Por_Id, Smr_Id, "
                   "Paz_Red_Br, Paz_Datum, Paz_Vrednost) VALUES (1, :z, 4, 13, 4, 1, :r, :d, 1) "
                   "RETURNING Paz_Id"),
            {{tBrPaz("z"), lager}, {tBrPaz("r"), redBr}, {tBrPaz("d"), danBrPaz(godina)}});
    }
    int redBr(int pazId) {
        return jedanBrPaz(tBrPaz("SELECT Paz_Red_Br FROM Pazar WHERE Paz_Id = :i"),
                          {{tBrPaz("i"), pazId}});
    }
    int redova() { return jedanBrPaz(tBrPaz("SELECT COUNT(*) FROM Pazar")); }
    int lager = 0;
};

// The dialog's adds and the builder's rebuilds of today at once: every row its own ordinal, one
// row per group of the day (no rebuild made another's row again) and one collecting row per
// location.
TEST_F(BrojeviPazaraDb, RadneStaniceIstovremeno) {
    jedanBrPaz(
        tBrPaz("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) "
               "VALUES (1, 13, 4, 750, 'A', 'A') RETURNING Rob_Id"));
    // Collecting rows carry 0 and stay outside the count.
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePazara.Dete", kZadatakBrPaz, konString(), 200,
        tBrPaz("SELECT COUNT(*), COUNT(DISTINCT Paz_Red_Br), MIN(Paz_Red_Br), MAX(Paz_Red_Br) "
               "FROM Pazar WHERE Kom_Id = 1 AND Paz_Za_Uplatu = 0"));
    EXPECT_EQ(jedanBrPaz(tBrPaz("SELECT COUNT(*) FROM Pazar WHERE Zlg_Id IS NOT NULL AND "
                                "Paz_Za_Uplatu = 0")),
              jedanBrPaz(tBrPaz("SELECT COUNT(*) FROM Zag_Lag WHERE Zlg_Naziv = 'Kasa'")));
    EXPECT_EQ(jedanBrPaz(tBrPaz("SELECT COUNT(*) FROM Pazar WHERE Paz_Za_Uplatu <> 0")),
              jedanBrPaz(tBrPaz("SELECT COUNT(DISTINCT COALESCE(Zlg_Id, 0)) FROM Pazar WHERE "
                                "Paz_Za_Uplatu = 0")));
}

// Adds through the detail dialog, in order (today is in 2026): the proposal kept; a proposal
// another workstation took replaced by the next free ordinal, said once and shown; a typed free
// one kept; a typed taken one refused with nothing written; the same ordinal in another year
// kept; a proposal of today's year taken in the row's earlier year replaced by the next one of
// that year. Then changes of the first row, and a repeat by plain SQL.
TEST_F(BrojeviPazaraDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        int godina;
        int kucan;    // 0: the proposal left as it is
        bool zauzmi;  // the ordinal to be saved is stored by plain SQL first
        int sacuvan;  // 0: refused
        int predlog;  // the dialog's proposal
    } dodavanja[] = {
        {"predlog slobodan", 2026, 0, false, 1, 1},
        {"predlog zauzet", 2026, 0, true, 3, 2},
        {"kucan slobodan", 2026, 10, false, 10, 4},
        {"kucan zauzet", 2026, 10, false, 0, 11},
        {"druga godina", 2025, 10, false, 10, 11},
        {"predlog zauzet u godini dana", 2025, 0, true, 12, 11},
    };
    int prvi = 0;
    for (const auto& c : dodavanja) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Pazar_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        ASSERT_EQ(d.txtRbr->text(), QString::number(c.predlog));
        d.dtpDatum->postavi(danBrPaz(c.godina));
        if (c.kucan) d.txtRbr->setText(QString::number(c.kucan));
        d.lblPorez->postavi(kPdv20BrPaz, tBrPaz("20"));
        d.lblNacinPlacanja->postavi(kGotovinaBrPaz, tBrPaz("Gotovina"));
        if (c.zauzmi) upisi(c.predlog, c.godina);
        const int pre = redova();
        d.findChild<QPushButton*>(tBrPaz("cmdSnimi"))->click();
        if (!c.sacuvan) {
            EXPECT_EQ(d.Paz_Id, 0);
            EXPECT_EQ(redova(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(poruke.poruke[0].naslov, tBrPaz("Dnevni pazar"));
            continue;
        }
        ASSERT_GT(d.Paz_Id, 0);
        EXPECT_EQ(redBr(d.Paz_Id), c.sacuvan);
        EXPECT_EQ(d.txtRbr->text(), QString::number(c.sacuvan));
        const int trazen = c.kucan ? c.kucan : c.predlog;
        if (trazen == c.sacuvan) {
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst,
                      RedniBroj::PorukaZamenjenogBroja(QString::number(trazen),
                                                       QString::number(c.sacuvan)));
        }
        if (!prvi) prvi = d.Paz_Id;
    }

    // The first row (1 in 2026): kept as it stands, to a taken ordinal, into a year where it is
    // taken, to a free one.
    const struct {
        int redBr, godina;
        bool dozvoljeno;
    } izmene[] = {{1, 2026, true}, {3, 2026, false}, {10, 2025, false}, {4, 2026, true}};
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.redBr);
        poruke.poruke.clear();
        clsPazar p;
        ASSERT_TRUE(p.PostaviSvojstva(prvi));
        const int bio = p.lngRbr;
        p.lngRbr = c.redBr;
        p.datDatum = danBrPaz(c.godina);
        EXPECT_EQ(p.Izmeni(prvi), c.dozvoljeno ? prvi : 0);
        if (c.dozvoljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(redBr(prvi), c.redBr);
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(redBr(prvi), bio);
        }
    }
    // A repeat by plain SQL is refused by the index, in the firm's year only; 0 is no ordinal.
    try {
        upisi(4, 2026);
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_GT(upisi(4, 2027), 0);
    EXPECT_GT(upisi(0, 2026), 0);
    EXPECT_GT(upisi(0, 2026), 0);
}

// The builder's new rows, a group's and an advance's, on a day of 2025 whose year holds the
// ordinals today's proposal (2026) gives: the next free ones of 2025.
TEST_F(BrojeviPazaraDb, GraditeljUzimaSlobodneGodineDana) {
    for (const int r : {1, 2, 3}) upisi(r, 2025);
    upisi(1, 2026);
    const int rob = jedanBrPaz(
        tBrPaz("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
               "13, 4, 750, 'A', 'A') RETURNING Rob_Id"));
    const QDate dan(2025, 3, 4);
    const int zim = jedanBrPaz(
        tBrPaz("INSERT INTO Zim_Rac (Kom_Id, Smr_Id, Zim_Red_Br, Zim_Datum, Zim_Vrednost, "
               "Zim_Proknjizeno) VALUES (1, 1, 7, :d, 10, -1) RETURNING Zim_Id"),
        {{tBrPaz("d"), dan.startOfDay()}});
    Sql::izvrsi(db(),
                tBrPaz("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Kolicina, "
                       "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Vrednost) VALUES (:z, :l, :r, 4, 1, 5, "
                       "10, 10)"),
                {{tBrPaz("z"), zim}, {tBrPaz("l"), lager}, {tBrPaz("r"), rob}});
    Sql::izvrsi(db(),
                tBrPaz("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, 4, "
                       "10)"),
                {{tBrPaz("z"), zim}});
    const int zia = jedanBrPaz(
        tBrPaz("INSERT INTO Zia_Rac (Kom_Id, Zia_Br_Dok, Zia_Datum) VALUES (1, 'A1', :d) "
               "RETURNING Zia_Id"),
        {{tBrPaz("d"), dan.startOfDay()}});
    Sql::izvrsi(db(),
                tBrPaz("INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Por_Id, Zima_Iznos) VALUES (:a, "
                       ":z, 4, 2)"),
                {{tBrPaz("a"), zia}, {tBrPaz("z"), zim}});
    test::TestRukovalac poruke;
    ASSERT_FALSE(clsPazar().NapraviPazar(dan));
    const auto dana = [&] {
        std::vector<int> v;  // the group's row, then the advance's
        for (RecordSet rs = Sql::upit(db(),
                                      tBrPaz("SELECT Paz_Red_Br FROM Pazar WHERE Paz_Datum = :d "
                                             "AND Paz_Za_Uplatu = 0 ORDER BY Smr_Id"),
                                      {{tBrPaz("d"), dan.startOfDay()}});
             !rs.Eof(); rs.MoveNext())
            v.push_back(rs.value(0).toInt());
        return v;
    };
    EXPECT_EQ(dana(), (std::vector<int>{4, 5}));
    // A second rebuild keeps the group's ordinal and gives the advance anew the next free one.
    ASSERT_FALSE(clsPazar().NapraviPazar(dan));
    EXPECT_EQ(dana(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Renumbering by date: rows that swap ordinals, rows of two years; a row outside the list that
// holds an ordinal given refuses the whole renumbering, every ordinal kept.
TEST_F(BrojeviPazaraDb, SlaganjePoDatumu) {
    const struct {
        const char* opis;
        std::vector<std::pair<int, int>> redovi;  // ordinal, year
        std::vector<int> lista;                   // indexes into redovi, in date order
        std::vector<int> posle;                   // every row's ordinal after
        bool uspeh;
    } slucajevi[] = {
        {"zamena", {{1, 2026}, {2, 2026}}, {1, 0}, {2, 1}, true},
        {"dve godine", {{7, 2025}, {7, 2026}}, {0, 1}, {1, 2}, true},
        {"van liste zauzet", {{1, 2026}, {2, 2026}, {3, 2026}}, {2, 1}, {1, 2, 3}, false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), tBrPaz("DELETE FROM Pazar"));
        test::TestRukovalac poruke;
        std::vector<int> id;
        for (const auto& [r, g] : c.redovi) id.push_back(upisi(r, g));
        std::vector<int> ids;
        for (const int i : c.lista) ids.push_back(id[i]);
        EXPECT_EQ(knjigaPazara::Slozi(ids), c.uspeh);
        std::vector<int> posle;
        for (const int i : id) posle.push_back(redBr(i));
        EXPECT_EQ(posle, c.posle);
        if (c.uspeh) {
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
        }
    }
}

// A database of the version before the index, with repeated ordinals: the upgrade keeps every
// row's ordinal and marks the repeats apart, then the index refuses a new repeat; an add takes
// the next free one; a repeat changed or renumbered to a free ordinal is guarded again; a user
// with the service right is told of the repeats once.
TEST_F(BrojeviPazaraDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Pazar_Red_Br", "ALTER TABLE Pazar DROP COLUMN Paz_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
          "'retail.pazari'"})
        Sql::izvrsi(db(), tBrPaz(sql));
    Sql::zaboraviKatalog();
    const struct {
        int redBr, godina;
        bool ponovljen;
    } redovi[] = {
        {4, 2026, false}, {4, 2026, true},  {4, 2026, true},  {4, 2025, false},
        {0, 2026, false}, {0, 2026, false}, {6, 2026, false},
    };
    std::vector<int> id;
    for (const auto& r : redovi) id.push_back(upisi(r.redBr, r.godina));
    Shema::primeni(db());
    for (size_t i = 0; i < id.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(redBr(id[i]), redovi[i].redBr);
        EXPECT_EQ(jedanBrPaz(tBrPaz("SELECT Paz_Red_Br_Ponovljen FROM Pazar WHERE Paz_Id = :i"),
                             {{tBrPaz("i"), id[i]}}),
                  redovi[i].ponovljen ? id[i] : 0);
    }
    EXPECT_THROW(upisi(4, 2026), std::exception);

    test::TestRukovalac poruke;
    // What the dialog adds takes the next free ordinal.
    EXPECT_GT(pazarBrKaoDijalog(), 0);
    EXPECT_EQ(jedanBrPaz(tBrPaz("SELECT MAX(Paz_Red_Br) FROM Pazar")), 7);
    // A kept repeat changed as it stands stays; changed to a free ordinal it is guarded again.
    clsPazar p;
    ASSERT_TRUE(p.PostaviSvojstva(id[1]));
    EXPECT_EQ(p.Izmeni(id[1]), id[1]);
    p.lngRbr = 8;
    EXPECT_EQ(p.Izmeni(id[1]), id[1]);
    EXPECT_THROW(upisi(8, 2026), std::exception);
    EXPECT_TRUE(poruke.poruke.empty());

    // A user with the service right is told once of the repeat still kept.
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrPaz("Dokumenti sa istim brojem: PAZ 4"));
    PravaSesije::Ponisti();

    // Renumbered, the other repeat is guarded too.
    ASSERT_TRUE(knjigaPazara::Slozi({id[0], id[2]}));
    EXPECT_EQ(redBr(id[2]), 2);
    EXPECT_THROW(upisi(2, 2026), std::exception);
}

}  // namespace
