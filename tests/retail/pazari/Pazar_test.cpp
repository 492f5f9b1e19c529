// The daily takings: the record with its collecting rows and lists, and the builder that makes
// a day's rows from the posted retail invoices.
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "retail/pazari/KnjigaPazara.h"
#include "retail/pazari/clsPazar.h"
#include "retail/racuni/PazarMaloprodaje.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

using namespace zorel;

namespace {

// Decodes the literal as UTF-8, so SQL, parameter names and expected texts may hold letters
// outside ASCII.
QString t(const char* x) { return QString::fromUtf8(x); }

// Services have the lower id, so the expected lists, which follow ORDER BY Tr_Id, put them before
// goods.
constexpr int kRoba = 13, kUsluge = 1;  // article types
// These are ids of the rates, not percentages. The 20 % rate has the lower id and comes first in
// ordered rows.
constexpr int kPdv20 = 4, kPdv10 = 5;   // tax rates
// Ids of the payment methods. Ordered by Npl_Id, a transfer comes first, then the card, then cash.
constexpr int kVirman = 1, kKartica = 3, kGotovina = 4;

// The day before the clock that SetUp pins, so the tests rebuild a day that is already past but in
// the same year.
const QDate kDan(2026, 6, 20);

// By default one piece of goods at 20 %. The line's value is not kept here: racun() works it out
// as kolicina times cena.
struct Linija {
    int trId = kRoba;
    double kolicina = 1, cena = 0, prosCena = 0;
    int porId = kPdv20;
};
// The payments need not add up to the value of the lines; PonovnoOsvezavanjeIAvansi pays 80 of an
// invoice of 100. An unset vreme is a null QTime, which QDateTime turns into midnight for a valid
// date.
struct Racun {
    std::vector<Linija> linije;
    std::vector<std::pair<int, double>> placanja;  // method, amount
    bool proknjizen = true;
    QTime vreme{};
    int smrId = 1;
};
// A takings row as the tests compare it.
struct Red {
    // The keys stand in the order in which redovi() sorts, so the expected vectors can be written
    // in the same order.
    int trId, porId, nplId;
    double vrednost;
    // The default comparison takes vrednost exactly, with no tolerance. It suits amounts read back
    // as stored to the cent; computed amounts go through EXPECT_NEAR.
    bool operator==(const Red&) const = default;
};
// GoogleTest finds this operator by the argument's type and uses it to print a row when a
// comparison fails.
std::ostream& operator<<(std::ostream& o, const Red& r) {
    return o << "{tr " << r.trId << ", por " << r.porId << ", npl " << r.nplId << ", " << r.vrednost
             << "}";
}

// Shared ground for the tests: one location, one article for each type, a fixed clock and a
// recorder of messages. GoogleTest makes a new fixture object for each test, so redBr starts from
// 0 and poruke starts empty every time.
class PazarDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The proposed ordinals depend on today's year. With a running clock the tests that expect
        // ordinals of 2026 would fail once the year changes.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(8, 0)); });
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        // Switches on the activity log, which otisak() compares and DodajIzmeniBrisi counts. It is
        // session state, so TearDown switches it off again.
        sesija().blnKorisnickeAktivnosti = true;
        // Deleted first so that the settings inserted next are the only ones for Pazar, whatever
        // the database was created with. The flags for adding, changing and deleting are set to
        // -1, this schema's value for true.
        Sql::izvrsi(db(), t("DELETE FROM Tabele WHERE Tab_Naziv = 'Pazar'"));
        Sql::izvrsi(db(), t("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, "
                            "Tab_Proknjizi) VALUES ('Pazar', -1, -1, -1, 0)"));
        // This location goes on every invoice line, and on hand rows unless they are given 0.
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
               "Zlg_Maloprodaja, Zlg_Prod_Cen) VALUES (1, 1, 'Prodavnica', -1, -1, -1) "
               "RETURNING Zlg_Id");
        // The articles are keyed by type, so a Linija names only the type. Both articles are
        // stored with the 20 % rate, while a line brings its own porId; a 10 % row therefore shows
        // that the builder reads the rate of the line.
        for (const int tr : {kRoba, kUsluge})
            artikli[tr] =
                id("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, "
                   "Rob_NAZIV) VALUES (1, :t, 4, 750, :s, :s) RETURNING Rob_Id",
                   {{t("t"), tr}, {t("s"), QString::number(tr)}});
    }
    // The test hook, the clock and the session flag are global and outlive the fixture. If they
    // were left set, the next test in the process would run under them.
    void TearDown() override {
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().blnKorisnickeAktivnosti = false;
        BazaTest::TearDown();
    }

    // Serves both SELECT and INSERT ... RETURNING. A null converts to 0 here, so the tests that
    // must tell null from 0 read the QVariant itself and ask isNull().
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), t(sql), v).toInt();
    }
    // A retail invoice of the day with its lines and payments; its value the lines' sum.
    int racun(const Racun& r, QDate dan = kDan) {
        // The sum is stored unrounded: 3.333 x 99.99 gives 333.26667, while the customer pays
        // 333.27. The builder has to cope with that difference.
        double vrednost = 0;
        for (const Linija& l : r.linije) vrednost += l.kolicina * l.cena;
        // The header goes in first, because the lines and payments need its id. The ordinal comes
        // from the counter, so the first invoice of a test has 1, the second 2; the advance rows
        // later carry it as their control number.
        const int z =
            id("INSERT INTO Zim_Rac (Kom_Id, Smr_Id, Zim_Red_Br, Zim_Datum, Zim_Vrednost, "
               "Zim_Proknjizeno) VALUES (1, :s, :rb, :d, :v, :p) RETURNING Zim_Id",
               {{t("s"), r.smrId},
                {t("rb"), ++redBr},
                {t("d"), QDateTime(dan, r.vreme)},
                {t("v"), vrednost},
                {t("p"), r.proknjizen ? -1 : 0}});
        // Sim_Porez is left out of the insert; PorezUVrednostiStavki fills it in itself. The
        // lookup in artikli needs a type that SetUp has stored, since operator[] would add an
        // unknown one with article id 0.
        for (const Linija& l : r.linije)
            Sql::izvrsi(db(),
                        t("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Kolicina, "
                          "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Vrednost) VALUES (:z, :l, :r, :p, :k, "
                          ":pc, :c, :v)"),
                        {{t("z"), z},
                         {t("l"), lager},
                         {t("r"), artikli[l.trId]},
                         {t("p"), l.porId},
                         {t("k"), l.kolicina},
                         {t("pc"), l.prosCena},
                         {t("c"), l.cena},
                         {t("v"), l.kolicina * l.cena}});
        // Payments are written as given, with no check against the invoice's value.
        for (const auto& [npl, iznos] : r.placanja)
            Sql::izvrsi(db(),
                        t("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, "
                          ":n, :i)"),
                        {{t("z"), z}, {t("n"), npl}, {t("i"), iznos}});
        return z;
    }
    // Each call makes an advance invoice of its own and ties it to the retail invoice. The amount
    // is given as a positive number; the builder stores it in the takings with a minus sign.
    void avans(int zimId, int porId, double iznos) {
        const int zia =
            id("INSERT INTO Zia_Rac (Kom_Id, Zia_Br_Dok, Zia_Datum) VALUES (1, "
               "'A1', :d) RETURNING Zia_Id",
               {{t("d"), QDateTime(kDan, QTime(0, 0))}});
        Sql::izvrsi(db(),
                    t("INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Por_Id, Zima_Iznos) VALUES (:a, "
                      ":z, :p, :i)"),
                    {{t("a"), zia}, {t("z"), zimId}, {t("p"), porId}, {t("i"), iznos}});
    }
    // The day's daily rows of goods and services (advances apart), by type, rate and method.
    std::vector<Red> redovi(QDate dan = kDan) {
        // The range runs from midnight up to but not including the next midnight, so a row with a
        // time of day is found as well. Status 6 marks the advances, which are checked apart.
        std::vector<Red> v;
        for (RecordSet rs = Sql::upit(
                 db(),
                 t("SELECT Tr_Id, Por_Id, Npl_Id, Paz_Vrednost FROM Pazar WHERE Paz_Za_Uplatu = "
                   "0 AND Smr_Id <> 6 AND Paz_Datum >= :d AND Paz_Datum < :k ORDER BY Tr_Id, "
                   "Por_Id, Npl_Id"),
                 {{t("d"), QDateTime(dan, QTime(0, 0))},
                  {t("k"), QDateTime(dan.addDays(1), QTime(0, 0))}});
             !rs.Eof(); rs.MoveNext())
            v.push_back({rs.value(t("Tr_Id")).toInt(), rs.value(t("Por_Id")).toInt(),
                         rs.value(t("Npl_Id")).toInt(), rs.value(t("Paz_Vrednost")).toDouble()});
        return v;
    }
    // Id, ordinal, control number of every daily row (advances included), by id.
    std::vector<std::tuple<int, int, QString>> oznake() {
        // Sorted by id, so a row that was deleted and made again moves to the end, while a kept
        // row holds its place.
        std::vector<std::tuple<int, int, QString>> v;
        for (RecordSet rs = Sql::upit(db(), t("SELECT Paz_Id, Paz_Red_Br, Paz_Kontrolni_Broj "
                                              "FROM Pazar WHERE Paz_Za_Uplatu = 0 ORDER BY "
                                              "Paz_Id"));
             !rs.Eof(); rs.MoveNext())
            v.emplace_back(rs.value(t("Paz_Id")).toInt(), rs.value(t("Paz_Red_Br")).toInt(),
                           rs.value(t("Paz_Kontrolni_Broj")).toString());
        return v;
    }
    // The log is part of the fingerprint, so a write that is rolled back but leaves a log entry
    // behind also counts as a change.
    QString otisak() { return test::otisakTabela(db(), {t("Pazar"), t("Korisnicke_Aktivnosti")}); }
    // A row typed by hand, as the detail dialog adds it.
    int rucni(int trId, int porId, int nplId, int smrId, QDate dan, int zlgId, double vrednost,
              const QString& kontrolni = {}) {
        // The initial values must be set first, since they bring the proposed ordinal, and the
        // caller's values then replace the rest. The proposal is made before datDatum is set, so
        // it follows today's year even for a row dated in another year. A zlgId of 0 means no
        // location. Returns the new id, or 0 when Dodaj refuses.
        clsPazar p;
        EXPECT_TRUE(p.PostaviInicijalneVrednosti(zlgId));
        p.datDatum = QDateTime(dan, QTime(0, 0));
        p.lngZlgId = zlgId;
        p.lngTrId = trId;
        p.lngPorId = porId;
        p.lngNplId = nplId;
        p.lngSmrId = smrId;
        p.dblVrednost = vrednost;
        p.strKontrolniBroj = kontrolni;
        return p.Dodaj();
    }
    // Counts the collecting rows of all years and locations, not only those of kDan.
    int zbirnih() { return id("SELECT COUNT(*) FROM Pazar WHERE Paz_Za_Uplatu <> 0"); }

    // redBr numbers the invoices of racun(), not the takings rows.
    int lager = 0, redBr = 0;
    std::map<int, int> artikli;
    // Records the messages instead of showing them. Many tests end by checking that it is empty,
    // so an unexpected message fails them.
    test::TestRukovalac poruke;
};

// The day's rows from its invoices: each invoice's group value shared over its payments as they
// pay its value, rounded to the cent (ties to even); unposted and zero-value invoices give
// nothing, a sale stamped with a time of day counts.
TEST_F(PazarDb, NapraviPazarIzRacuna) {
    // One day's invoices against the whole list of rows expected from them, sorted as redovi()
    // returns them.
    struct Slucaj {
        const char* naziv;
        std::vector<Racun> racuni;
        std::vector<Red> ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"60/40",
         {{.linije = {{.cena = 100}}, .placanja = {{kGotovina, 60}, {kKartica, 40}}}},
         {{kRoba, kPdv20, kKartica, 40}, {kRoba, kPdv20, kGotovina, 60}}},
        {"grupe 70/30",
         {{.linije = {{.cena = 70}, {.trId = kUsluge, .cena = 30}},
           .placanja = {{kGotovina, 60}, {kKartica, 40}}}},
         {{kUsluge, kPdv20, kKartica, 12},
          {kUsluge, kPdv20, kGotovina, 18},
          {kRoba, kPdv20, kKartica, 28},
          {kRoba, kPdv20, kGotovina, 42}}},
        {"3.333 x 99.99",
         {{.linije = {{.kolicina = 3.333, .cena = 99.99}},
           .placanja = {{kGotovina, 200}, {kKartica, 133.27}}}},
         {{kRoba, kPdv20, kKartica, 133.27}, {kRoba, kPdv20, kGotovina, 200}}},
        {"stope i stopa 10",
         {{.linije = {{.kolicina = 2.5, .cena = 10.01, .porId = kPdv10}, {.cena = 5}},
           .placanja = {{kVirman, 30.025}}}},
         {{kRoba, kPdv20, kVirman, 5}, {kRoba, kPdv10, kVirman, 25.02}}},
        {"nula i neproknjizen",
         {{.linije = {{.cena = 0}}, .placanja = {{kGotovina, 10}}},
          {.linije = {{.cena = 50}}, .placanja = {{kGotovina, 50}}, .proknjizen = false}},
         {}},
        {"u 14:35",
         {{.linije = {{.cena = 12.34}}, .placanja = {{kGotovina, 12.34}}, .vreme = QTime(14, 35)}},
         {{kRoba, kPdv20, kGotovina, 12.34}}},
        {"10.25 po 20 % i 10.25 po 10 %, pola gotovinom, pola karticom",
         {{.linije = {{.cena = 10.25}, {.cena = 10.25, .porId = kPdv10}},
           .placanja = {{kGotovina, 10.25}, {kKartica, 10.25}}}},
         {{kRoba, kPdv20, kKartica, 5.12},
          {kRoba, kPdv20, kGotovina, 5.13},
          {kRoba, kPdv10, kKartica, 5.13},
          {kRoba, kPdv10, kGotovina, 5.12}}},
    };
    // The cases share one day, so both tables are emptied first. Otherwise the earlier invoices
    // would be added into the next case, and a row left over could be taken over instead of made
    // new.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Sql::izvrsi(db(), t("DELETE FROM Pazar"));
        Sql::izvrsi(db(), t("DELETE FROM Zim_Rac"));
        for (const Racun& r : c.racuni) racun(r);
        // NapraviPazar returns false when the day was rebuilt and true when it was refused or
        // failed, the reverse of Dodaj and Brisi.
        EXPECT_FALSE(clsPazar().NapraviPazar(kDan));
        const std::vector<Red> dobijeno = redovi();
        // Stops here on a different count, because the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(dobijeno.size(), c.ocekivano.size());
        for (size_t i = 0; i < dobijeno.size(); ++i) {
            // The keys must match exactly; only the amount gets a tolerance, for the binary form
            // of decimal numbers.
            EXPECT_EQ(std::tie(dobijeno[i].trId, dobijeno[i].porId, dobijeno[i].nplId),
                      std::tie(c.ocekivano[i].trId, c.ocekivano[i].porId, c.ocekivano[i].nplId));
            EXPECT_NEAR(dobijeno[i].vrednost, c.ocekivano[i].vrednost, 1e-9) << dobijeno[i];
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The rows of one invoice paid several ways sum to its value, to its value at each rate and to
// each payment, in cents, however the shares round.
TEST_F(PazarDb, RedoviRacunaDajuZbir) {
    // In the second invoice the lines are 333.26667, 31.00 and 0.105, together 364.37167, and the
    // three payments add up to 364.37. At 20 % the goods and the services join in 333.37, at 10 %
    // stands 31.00, so the rounded rates also come to 364.37.
    const Racun slucajevi[] = {
        {.linije = {{.cena = 10.25}, {.cena = 10.25, .porId = kPdv10}},
         .placanja = {{kGotovina, 10.25}, {kKartica, 10.25}}},
        {.linije = {{.kolicina = 3.333, .cena = 99.99},
                    {.kolicina = 2.5, .cena = 12.40, .porId = kPdv10},
                    {.trId = kUsluge, .kolicina = 0.7, .cena = 0.15}},
         .placanja = {{kGotovina, 100}, {kKartica, 100.01}, {kVirman, 164.36}}},
    };
    for (const Racun& r : slucajevi) {
        // The number of payments, 2 or 3, tells the two invoices apart in a failure.
        SCOPED_TRACE(r.placanja.size());
        Sql::izvrsi(db(), t("DELETE FROM Pazar"));
        Sql::izvrsi(db(), t("DELETE FROM Zim_Rac"));
        racun(r);
        ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
        // The first two maps add up what the builder stored, by rate and by method; the other two
        // hold the same totals worked out from the invoice.
        std::map<int, double> poStopi, poNacinu, ocekivanoPoStopi, ocekivanoPoNacinu;
        double ukupno = 0, vrednost = 0;
        for (const Red& d : redovi()) {
            // A row must be whole cents by itself; a fraction could otherwise hide in a total that
            // happens to be right.
            EXPECT_NEAR(d.vrednost * 100, std::round(d.vrednost * 100), 1e-6) << d;
            poStopi[d.porId] += d.vrednost;
            poNacinu[d.nplId] += d.vrednost;
            ukupno += d.vrednost;
        }
        for (const Linija& l : r.linije) {
            ocekivanoPoStopi[l.porId] += l.kolicina * l.cena;
            vrednost += l.kolicina * l.cena;
        }
        for (const auto& [npl, iznos] : r.placanja) ocekivanoPoNacinu[npl] += iznos;
        // The total is rounded once for the whole rate, not line by line. The loop variable is a
        // reference, so the rounded total is written back and the tax check below starts from it.
        for (auto& [por, iznos] : ocekivanoPoStopi) {
            iznos = std::round(iznos * 100) / 100;
            EXPECT_NEAR(poStopi[por], iznos, 1e-9) << por;
        }
        for (const auto& [npl, iznos] : ocekivanoPoNacinu)
            EXPECT_NEAR(poNacinu[npl], iznos, 1e-9) << npl;
        EXPECT_NEAR(ukupno, std::round(vrednost * 100) / 100, 1e-9);
        // The ledger's tax at each rate is the tax of the day's takings at the rate (10.25 at
        // 20 %: 1.71, at 10 %: 0.93), not the sum of its rows' rounded taxes (0.47 + 0.47).
        const dokumenti::OpisDokumenta* opis = dokumenti::nadji(t("PAZ"));
        ASSERT_NE(opis, nullptr);
        // Adds the tax element of every daily row's booking, as the ledger would receive them one
        // row at a time.
        std::map<int, double> porezPoStopi;
        for (RecordSet rs = Sql::upit(db(), t("SELECT Paz_Id FROM Pazar WHERE Paz_Za_Uplatu = 0"));
             !rs.Eof(); rs.MoveNext())
            for (const dokumenti::KnjiznaVrednost& v :
                 opis->knjizneVrednosti(db(), rs.value(0).toInt()))
                if (v.element == t("PDV")) porezPoStopi[v.porId] += v.vrednost;
        // The tax is contained in the takings, so it is value x rate / (100 + rate). For the
        // second invoice that is 333.37 x 20 / 120 = 55.56 and 31.00 x 10 / 110 = 2.82.
        for (const auto& [por, iznos] : ocekivanoPoStopi) {
            const double stopa = por == kPdv20 ? 20 : 10;
            EXPECT_NEAR(porezPoStopi[por], std::round(iznos * stopa / (100 + stopa) * 100) / 100,
                        1e-9)
                << por;
        }
    }
}

// A receipt line's tax reaches the takings as the tax contained in its value, whatever the
// stored column holds (the rate times the value): the takings row in the book, the row read
// again and its booking value.
TEST_F(PazarDb, PorezUVrednostiStavki) {
    QVariant plId;
    PravnoLiceAktivneFirme(&plId);
    // Sets the flag Pl_PDV on the active firm's legal entity before any row is built or read, so
    // all three cases run under it.
    Sql::izvrsi(db(), t("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = :id"), {{t("id"), plId}});
    // The stored column would give another result: for 2 x 180 it holds 360 x 20 / 100 = 72, while
    // the contained tax is 360 x 20 / 120 = 60. For 3 x 88 at 10 % the two are 26.40 and 24. The
    // last value is a tie and goes to the even cent.
    const struct {
        Linija linija;
        double porez;
    } slucajevi[] = {
        {{.kolicina = 2, .cena = 180}, 60},
        {{.kolicina = 3, .cena = 88, .porId = kPdv10}, 24},
        {{.kolicina = 3.333, .cena = 99.99}, 55.54},  // 333.27 x 20 / 120 = 55.545
    };
    const dokumenti::OpisDokumenta* opis = dokumenti::nadji(t("PAZ"));
    ASSERT_NE(opis, nullptr);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.porez);
        Sql::izvrsi(db(), t("DELETE FROM Pazar"));
        Sql::izvrsi(db(), t("DELETE FROM Zim_Rac"));
        // The payment is the value in whole cents, 333.27 in the third case, and the expected base
        // is taken from the same number.
        const double vrednost = std::round(c.linija.kolicina * c.linija.cena * 100) / 100;
        const int z = racun({.linije = {c.linija}, .placanja = {{kGotovina, vrednost}}});
        // Overwrites the column with the rate times the value before the rebuild, so a builder
        // that copied it would fail the checks below.
        Sql::izvrsi(db(),
                    t("UPDATE Sim_Rac SET Sim_Porez = Sim_Vrednost * (SELECT p.Por_Stopa FROM "
                      "Porezi p WHERE p.Por_Id = Sim_Rac.Por_Id) / 100 WHERE Zim_Id = :z"),
                    {{t("z"), z}});
        ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
        // One line paid in one way gives one daily row, so this query has a single answer.
        const int pazId = id("SELECT Paz_Id FROM Pazar WHERE Paz_Za_Uplatu = 0");
        RecordSet knjiga = knjigaPazara::Lista({});
        // Find moves the record set to the row, and the value() calls that follow read from there.
        ASSERT_TRUE(knjiga.Find(t("Paz_ID = ") + QString::number(pazId)));
        EXPECT_NEAR(knjiga.value(t("Paz_Porez")).toDouble(), c.porez, 1e-9);
        // The base is what is left after the rounded tax, 333.27 - 55.54 = 277.73, so the two
        // always add up to the value.
        EXPECT_NEAR(knjiga.value(t("Osnovica")).toDouble(), vrednost - c.porez, 1e-9);
        EXPECT_NEAR(knjigaPazara::Red(pazId).value(t("Paz_Porez")).toDouble(), c.porez, 1e-9);
        double knjizeno = 0;
        // One row may give several booking values; only those of the tax element are added.
        for (const dokumenti::KnjiznaVrednost& v : opis->knjizneVrednosti(db(), pazId))
            if (v.element == t("PDV")) knjizeno += v.vrednost;
        EXPECT_NEAR(knjizeno, c.porez, 1e-9);
    }
}

// The purchase value follows the payments too; the rows carry the group's keys and get the
// next ordinals of today's year, their collecting rows with them.
TEST_F(PazarDb, NabavnaVrednostIKljucevi) {
    racun({.linije = {{.kolicina = 3.333, .cena = 99.99, .prosCena = 50.5}},
           .placanja = {{kGotovina, 200}, {kKartica, 133.27}}});
    ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
    RecordSet rs = Sql::upit(db(), t("SELECT * FROM Pazar WHERE Paz_Za_Uplatu = 0 ORDER BY "
                                     "Npl_Id"));
    // Sorted by method, the card row comes first with ordinal 1 and the cash row second with
    // ordinal 2. The purchase shares 67.31 and 101.01 add up to 168.32, the rounded purchase
    // value.
    ASSERT_EQ(rs.RecordCount(), 2);
    // 3.333 x 50.5 = 168.3165 shared 133.27 / 333.27 and 200 / 333.27 of 333.26667.
    EXPECT_NEAR(rs.value(t("Paz_Nabavna_Vrednost")).toDouble(), 67.31, 1e-9);
    EXPECT_EQ(rs.value(t("Zlg_Id")).toInt(), lager);
    EXPECT_EQ(rs.value(t("Smr_Id")).toInt(), 1);
    EXPECT_EQ(rs.value(t("Paz_Red_Br")).toInt(), 1);
    // Keys that the invoice does not have are stored as null, not as 0.
    EXPECT_TRUE(rs.value(t("Pj_Id")).isNull());
    EXPECT_TRUE(rs.value(t("Vpk_Id")).isNull());
    rs.MoveNext();
    EXPECT_NEAR(rs.value(t("Paz_Nabavna_Vrednost")).toDouble(), 101.01, 1e-9);
    EXPECT_EQ(rs.value(t("Paz_Red_Br")).toInt(), 2);
    // The two rows differ only in method, and each method has a collecting row of its own.
    EXPECT_EQ(zbirnih(), 2);
}

// A day with one posted row is refused with both messages and nothing changes.
TEST_F(PazarDb, ProknjizenDanSeOdbija) {
    // The posted row is for services and the invoice is for goods, so the rebuild would not touch
    // that row's group. The refusal therefore holds for the whole day, not only for posted groups.
    racun({.linije = {{.cena = 100}}, .placanja = {{kGotovina, 100}}});
    const int rucniRed = rucni(kUsluge, kPdv20, kGotovina, 1, kDan, lager, 5);
    // Marks the row as posted through plain SQL, before the fingerprint is taken.
    Sql::izvrsi(db(), t("UPDATE Pazar SET Paz_Proknjizeno_Fin = -1 WHERE Paz_Id = :i"),
                {{t("i"), rucniRed}});
    const QString pre = otisak();
    // True means refused here; the fingerprint that follows shows that neither the takings nor the
    // log were written.
    EXPECT_TRUE(clsPazar().NapraviPazar(kDan));
    EXPECT_EQ(otisak(), pre);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    EXPECT_EQ(poruke.poruke[0].ikona, 4);
    EXPECT_EQ(poruke.poruke[0].naslov, t("Pazari"));
    // The text is compared character for character, with the date written as day.month.year.
    EXPECT_EQ(poruke.poruke[0].tekst, t("Na dan 20.06.2026 ima proknji`enih pazara!!!"));
    EXPECT_EQ(poruke.poruke[1].tip, 1);
    EXPECT_EQ(poruke.poruke[1].ikona, 1);
    EXPECT_EQ(poruke.poruke[1].tekst, t(" Osve`avanje na dan 20.06.2026 nije izvr{eno."));
}

// A second rebuild keeps the rows it finds with their ordinals and control numbers; the
// advance rows go and come back with new ordinals: negative, status 6, the invoice's ordinal
// as control number, no location or method, no collecting row.
TEST_F(PazarDb, PonovnoOsvezavanjeIAvansi) {
    // Value 100 with only 80 paid: the takings are the 80. The two advances at 20 % join in one
    // row of 20, and the advance of the unposted invoice counts although its sale does not.
    const int z = racun({.linije = {{.cena = 100}}, .placanja = {{kGotovina, 80}}});
    avans(z, kPdv20, 12.5);
    avans(z, kPdv20, 7.5);
    const int neproknjizen =
        racun({.linije = {{.cena = 10}}, .placanja = {{kGotovina, 10}}, .proknjizen = false});
    avans(neproknjizen, kPdv10, 3.33);
    ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
    // Method 4 is cash, so this marks the cash row and its collecting row. The advance rows have
    // no method and stay unmarked.
    Sql::izvrsi(db(), t("UPDATE Pazar SET Paz_Kontrolni_Broj = 'K7' WHERE Npl_Id = 4"));
    const auto prvi = oznake();
    // One cash row and two advance rows, one for each rate.
    ASSERT_EQ(prvi.size(), 3u);
    const int zbirniPre = zbirnih();

    ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
    const auto drugi = oznake();
    ASSERT_EQ(drugi.size(), 3u);
    // The tuple compares id, ordinal and control number at once, so a row deleted and made again
    // with the same amounts would fail.
    EXPECT_EQ(drugi[0], prvi[0]);
    EXPECT_EQ(std::get<2>(drugi[0]), t("K7"));
    // The ordinals after the kept row's, the ids new.
    for (size_t i = 1; i < 3; ++i) {
        // An id above the highest of the first build proves that the advance was made anew. The
        // ordinals are 2 and 3 again, since deleting the old advances freed them.
        EXPECT_GT(std::get<0>(drugi[i]), std::get<0>(prvi[2]));
        EXPECT_EQ(std::get<1>(drugi[i]), int(i) + 1);
    }
    EXPECT_EQ(zbirnih(), zbirniPre);
    EXPECT_EQ(redovi(), (std::vector<Red>{{kRoba, kPdv20, kGotovina, 80}}));

    RecordSet a = Sql::upit(db(), t("SELECT * FROM Pazar WHERE Smr_Id = 6 ORDER BY Paz_Id"));
    ASSERT_EQ(a.RecordCount(), 2);
    // -20 is 12.5 + 7.5 joined at one rate and turned negative; -3.33 is the advance of the
    // unposted invoice.
    const std::pair<int, double> avansi[] = {{kPdv20, -20}, {kPdv10, -3.33}};
    // The numbers that racun() gave the two invoices.
    const int rb[] = {1, 2};
    for (int i = 0; i < 2; ++i, a.MoveNext()) {
        EXPECT_EQ(a.value(t("Por_Id")).toInt(), avansi[i].first);
        EXPECT_NEAR(a.value(t("Paz_Vrednost")).toDouble(), avansi[i].second, 1e-9);
        EXPECT_EQ(a.value(t("Paz_Kontrolni_Broj")).toString(), QString::number(rb[i]));
        // Null rather than 0: an advance belongs to no location and no method.
        EXPECT_TRUE(a.value(t("Zlg_Id")).isNull());
        EXPECT_TRUE(a.value(t("Npl_Id")).isNull());
        EXPECT_DOUBLE_EQ(a.value(t("Paz_Nabavna_Vrednost")).toDouble(), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A row typed by hand with a group's keys is taken over (its ordinal and control number kept,
// its amounts the builder's); once the invoice is unposted and the day rebuilt, the rows the
// builder wrote or took over go, while a hand row never taken over stays.
TEST_F(PazarDb, RucniRedIRasknjizenRacun) {
    const int z = racun(
        {.linije = {{.cena = 70}, {.trId = kUsluge, .cena = 30}}, .placanja = {{kGotovina, 100}}});
    // Type, rate, method, status and location all equal those of the goods group, so the builder
    // takes this row over. Its amount of 1 is replaced by the group's 70.
    const int preuzet = rucni(kRoba, kPdv20, kGotovina, 1, kDan, lager, 1, t("R-1"));
    // Differs from the goods group only in the rate, and that is enough for it to stay a row of
    // its own.
    const int ostaje = rucni(kRoba, kPdv10, kGotovina, 1, kDan, lager, 9.99, t("R-2"));
    ASSERT_GT(preuzet, 0);
    ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
    clsPazar p;
    ASSERT_TRUE(p.PostaviSvojstva(preuzet));
    EXPECT_EQ(p.lngRbr, 1);
    EXPECT_EQ(p.strKontrolniBroj, t("R-1"));
    EXPECT_NEAR(p.dblVrednost, 70, 1e-9);
    EXPECT_EQ(redovi(), (std::vector<Red>{{kUsluge, kPdv20, kGotovina, 30},
                                          {kRoba, kPdv20, kGotovina, 70},
                                          {kRoba, kPdv10, kGotovina, 9.99}}));

    // With the invoice unposted the day has no sales left. The row taken over is deleted although
    // it was first typed by hand; from the takeover on it counts as the builder's.
    Sql::izvrsi(db(), t("UPDATE Zim_Rac SET Zim_Proknjizeno = 0 WHERE Zim_Id = :z"), {{t("z"), z}});
    ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
    EXPECT_EQ(redovi(), (std::vector<Red>{{kRoba, kPdv10, kGotovina, 9.99}}));
    // PostaviSvojstva returns false when no row has the id, which shows that the row is gone and
    // not merely emptied.
    EXPECT_FALSE(p.PostaviSvojstva(preuzet));
    EXPECT_TRUE(p.PostaviSvojstva(ostaje));
}

// Whole or nothing: a rebuild that changes, deletes and adds rows leaves the day as it was at
// every failing call, and names the day.
TEST_F(PazarDb, OsvezavanjeUSvakojTacki) {
    // The first build writes goods 42 and 28 and services 18 and 12, in cash and by card, and an
    // advance row. The changes that follow leave the second rebuild cash rows to raise to 70 and
    // 30, card rows to delete and a transfer row of 333.27 to add.
    const int z = racun({.linije = {{.cena = 70}, {.trId = kUsluge, .cena = 30}},
                         .placanja = {{kGotovina, 60}, {kKartica, 40}}});
    avans(z, kPdv20, 5);
    ASSERT_FALSE(clsPazar().NapraviPazar(kDan));
    racun({.linije = {{.kolicina = 3.333, .cena = 99.99}}, .placanja = {{kVirman, 333.27}}});
    Sql::izvrsi(db(),
                t("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = 100 WHERE Zim_Id = :z AND "
                  "Npl_Id = 4"),
                {{t("z"), z}});
    Sql::izvrsi(db(), t("DELETE FROM Zim_Rac_Placanja WHERE Zim_Id = :z AND Npl_Id = 3"),
                {{t("z"), z}});
    // The action must return true on success, so the result of NapraviPazar is turned round. The
    // lambda asks for the fingerprint anew at each call.
    const int tacaka = test::uSvakojTacki([this] { return otisak(); },
                                          [] { return !clsPazar().NapraviPazar(kDan); });
    // Guards the test itself: with few points of failure, the mix of changes, deletes and adds
    // would not have been exercised.
    EXPECT_GT(tacaka, 5);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.front().naslov, t("Pazari"));
    // Only the start is compared, so text that follows the day does not matter here.
    EXPECT_TRUE(poruke.poruke.front().tekst.startsWith(
        t("Gre{ka pri osve`avanju pazara na dan 20.06.2026.")));
    // The last run goes through without a failure, so the day now shows the new state and not the
    // one the failures had to preserve.
    EXPECT_EQ(redovi(), (std::vector<Red>{{kUsluge, kPdv20, kGotovina, 30},
                                          {kRoba, kPdv20, kVirman, 333.27},
                                          {kRoba, kPdv20, kGotovina, 70}}));
}

// The retail posting's hook rebuilds the day.
TEST_F(PazarDb, KukaMaloprodaje) {
    // Nothing here sets the hook, so it must already be in place when the test starts; the call
    // below needs it.
    ASSERT_TRUE(PazarMaloprodaje::postavljen());
    racun({.linije = {{.cena = 10}}, .placanja = {{kGotovina, 10}}});
    PazarMaloprodaje::napravi(kDan);
    EXPECT_EQ(redovi(), (std::vector<Red>{{kRoba, kPdv20, kGotovina, 10}}));
}

// The checks, in their order; status 0 stored as 1 by Dodaj and as 0 by Izmeni; ids of 0 as
// Null; the activity log of the three writes.
TEST_F(PazarDb, DodajIzmeniBrisi) {
    // Both the ordinal and the date are missing at first, yet only the ordinal is reported:
    // checking stops at the first fault. With an ordinal given, the date is reported next.
    clsPazar p;
    p.lngRbr = 0;
    p.datDatum = {};
    EXPECT_EQ(p.Dodaj(), 0);
    p.lngRbr = 5;
    // 0 means a check refused the row. No row with id 1 exists, but the check comes first, so the
    // result is not the -1 of an unknown id.
    EXPECT_EQ(p.Izmeni(1), 0);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Redni broj je obavezan za unos!"));
    EXPECT_EQ(poruke.poruke[1].tekst, t("Datum je obavezan za unos!"));
    EXPECT_EQ(poruke.poruke[1].naslov, t("Dnevni pazar"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Pazar"), 0);

    // Status 0, no location and a tie in the amount, all in one row: 12.345 goes to the even cent,
    // 12.34.
    const int r = rucni(kRoba, kPdv20, kGotovina, 0, kDan, 0, 12.345);
    ASSERT_GT(r, 0);
    EXPECT_EQ(id("SELECT Smr_Id FROM Pazar WHERE Paz_Id = :i", {{t("i"), r}}), 1);
    EXPECT_TRUE(
        Sql::skalar(db(), t("SELECT Zlg_Id FROM Pazar WHERE Paz_Id = :i"), {{t("i"), r}}).isNull());
    EXPECT_NEAR(
        Sql::skalar(db(), t("SELECT Paz_Vrednost FROM Pazar WHERE Paz_Id = :i"), {{t("i"), r}})
            .toDouble(),
        12.34, 1e-9);
    ASSERT_TRUE(p.PostaviSvojstva(r));
    // The names and the rate come from the related tables with the load; the row itself holds only
    // their ids.
    EXPECT_EQ(p.strNpl, t("Gotovinski"));
    EXPECT_EQ(p.strTrOznaka, t("ROB"));
    EXPECT_DOUBLE_EQ(p.dblStopa, 20);
    p.lngSmrId = 0;
    // Izmeni rounds as Dodaj does: 333.26667 is stored as 333.27.
    p.dblVrednost = 3.333 * 99.99;
    EXPECT_EQ(p.Izmeni(r), r);
    EXPECT_EQ(id("SELECT Smr_Id FROM Pazar WHERE Paz_Id = :i", {{t("i"), r}}), 0);
    EXPECT_NEAR(
        Sql::skalar(db(), t("SELECT Paz_Vrednost FROM Pazar WHERE Paz_Id = :i"), {{t("i"), r}})
            .toDouble(),
        333.27, 1e-9);
    // An id without a row gives -1, apart from the 0 of a failed check, so a caller must not read
    // every nonzero result as success.
    EXPECT_EQ(p.Izmeni(r + 100), -1);
    EXPECT_TRUE(p.Brisi(r));
    // One entry each for the add, the change and the delete. The refused calls above left nothing
    // under this id.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Pazar' AND "
                 "Ka_Ident = :i",
                 {{t("i"), r}}),
              3);
}

// Collecting rows: one per key and year, none for advances; "no location" matches only no
// location; ordinals of today's year over every row.
TEST_F(PazarDb, ZbirniRedoviIRedniBrojevi) {
    // A row of 2025 whose ordinal is then raised to 99. The first row of 2026 still gets 1, which
    // shows that another year's ordinals do not count.
    const int starih = rucni(kRoba, kPdv20, kGotovina, 1, QDate(2025, 5, 1), lager, 1);
    Sql::izvrsi(db(), t("UPDATE Pazar SET Paz_Red_Br = 99 WHERE Paz_Id = :i"), {{t("i"), starih}});
    EXPECT_EQ(zbirnih(), 1);
    struct Slucaj {
        const char* naziv;
        int smrId, zlgId;
        QDate dan;
        int zbirnihPosle, redBr;
    };
    // Statuses 3 and 2 share one collecting row, so status is not part of its key. The advance
    // adds none but still uses ordinal 3. The rows without a location share a collecting row of
    // their own. The row dated 2024 gets 6, the next after the five of 2026; since it lies outside
    // 2026, the row dated 2027 is proposed 6 as well.
    const Slucaj slucajevi[] = {
        {"prvi ove godine", 3, 1, QDate(2026, 2, 1), 2, 1},
        {"isti kljuc", 2, 1, QDate(2026, 7, 1), 2, 2},
        {"avans", 6, 1, QDate(2026, 7, 1), 2, 3},
        {"bez lagera", 1, 0, QDate(2026, 7, 1), 3, 4},
        {"bez lagera opet", 1, 0, QDate(2026, 8, 1), 3, 5},
        {"ranija godina", 1, 1, QDate(2024, 3, 3), 4, 6},
        {"sledeca godina", 1, 1, QDate(2027, 3, 3), 5, 6},  // 6 is dated 2024
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // In the case table zlgId is only a yes or no: 1 stands for the fixture's location, whose
        // real id is known only at run time.
        const int r = rucni(kRoba, kPdv20, kGotovina, c.smrId, c.dan, c.zlgId ? lager : 0, 1);
        ASSERT_GT(r, 0);
        EXPECT_EQ(zbirnih(), c.zbirnihPosle);
        EXPECT_EQ(id("SELECT Paz_Red_Br FROM Pazar WHERE Paz_Id = :i", {{t("i"), r}}), c.redBr);
    }
    // The only takings row from 2027 on with the collecting mark is the one made along with the
    // last case.
    RecordSet z = Sql::upit(db(),
                            t("SELECT * FROM Pazar WHERE Paz_Za_Uplatu <> 0 AND "
                              "Paz_Datum >= :d"),
                            {{t("d"), QDateTime(QDate(2027, 1, 1), QTime(0, 0))}});
    ASSERT_EQ(z.RecordCount(), 1);
    // A collecting row is dated 1 January of its year, whatever the day of the daily row that
    // caused it.
    EXPECT_EQ(z.value(t("Paz_Datum")).toDateTime(), QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    // Ordinal 0 keeps collecting rows out of the numbering of the daily rows.
    EXPECT_EQ(z.value(t("Paz_Red_Br")).toInt(), 0);
    EXPECT_DOUBLE_EQ(z.value(t("Paz_Vrednost")).toDouble(), 0);
    EXPECT_EQ(z.value(t("Paz_Kontrolni_Broj")).toString(), t(""));
    EXPECT_TRUE(z.value(t("Smr_Id")).isNull());
    EXPECT_TRUE(z.value(t("Vpk_Id")).isNull());
    // No collecting row is logged.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Korisnicke_Aktivnosti WHERE Ka_Tabela = 'Pazar' AND "
                 "Ka_Ident IN (SELECT Paz_Id FROM Pazar WHERE Paz_Za_Uplatu <> 0)"),
              0);
}

// Adding is whole or nothing: the daily row and its collecting row, at every failing call.
TEST_F(PazarDb, DodajUSvakojTacki) {
    // Success here is a positive id, so a refusal with 0 and a failure both count as not done.
    int n = test::uSvakojTacki(
        [this] { return otisak(); },
        [this] { return rucni(kRoba, kPdv20, kGotovina, 1, kDan, lager, 1) > 0; });
    EXPECT_GT(n, 2);
    // Exactly one collecting row after the successful add: the failed attempts left none behind
    // and the last one did not repeat it.
    EXPECT_EQ(zbirnih(), 1);
}

// The load reports the payment links' sum and latest statement date; the list leaves the
// collecting rows out and its payment columns empty, and filters typed.
TEST_F(PazarDb, UplateIListe) {
    // The two rows differ in type, rate, method, status and day, so each filter below can match
    // only one of them.
    const int r = rucni(kRoba, kPdv20, kGotovina, 1, kDan, lager, 100);
    const int r2 = rucni(kUsluge, kPdv10, kKartica, 2, kDan.addDays(1), lager, 50);
    ASSERT_GT(r2, 0);
    // Two statement lines pay the same row, 40.01 + 59.99 = 100. The load must add the amounts but
    // take the later of the two dates.
    for (const auto& [dan, iznos] :
         {std::pair{QDate(2026, 6, 22), 40.01}, std::pair{QDate(2026, 6, 25), 59.99}}) {
        const int ziz =
            id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum) VALUES (1, "
               "'1', :d) RETURNING Ziz_Id",
               {{t("d"), QDateTime(dan, QTime(0, 0))}});
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id, Siz_Potrazuje) VALUES (:z, :i) "
               "RETURNING Siz_Id",
               {{t("z"), ziz}, {t("i"), iznos}});
        Sql::izvrsi(db(),
                    t("INSERT INTO Uplate (Siz_Id, Paz_Id, Upl_Potrazuje) VALUES (:s, :p, :i)"),
                    {{t("s"), siz}, {t("p"), r}, {t("i"), iznos}});
    }
    clsPazar p;
    ASSERT_TRUE(p.PostaviSvojstva(r));
    EXPECT_NEAR(p.dblIznosUplate, 100, 1e-9);
    EXPECT_EQ(p.datDatumUplate.date(), QDate(2026, 6, 25));
    ASSERT_TRUE(p.PostaviSvojstva(r2));
    // A row without payments loads an amount of 0, and nothing is carried over from the row that p
    // held before.
    EXPECT_DOUBLE_EQ(p.dblIznosUplate, 0);
    EXPECT_EQ(p.strSmrNaziv, t("Reprezentacija"));

    // Location 0 means every location. The collecting rows exist by now, so a count of 2 shows
    // that they are left out.
    p.NapuniListu(0);
    EXPECT_EQ(p.rsLista.RecordCount(), 2);
    for (p.rsLista.MoveFirst(); !p.rsLista.Eof(); p.rsLista.MoveNext()) {
        // Empty even for the row that has been paid; the sums come only with PostaviSvojstva.
        EXPECT_TRUE(p.rsLista.value(t("Siz_Potrazuje")).isNull());
        EXPECT_TRUE(p.rsLista.value(t("Ziz_Datum")).isNull());
    }
    // The location and the method must both match; a filter field that is not named does not
    // narrow the list.
    p.NapuniListu(lager, {.nplId = kKartica});
    ASSERT_EQ(p.rsLista.RecordCount(), 1);
    EXPECT_EQ(p.rsLista.value(t("Paz_Id")).toInt(), r2);
    // The day alone: the second row is dated one day later and drops out.
    p.NapuniListu(lager, {.dan = kDan});
    ASSERT_EQ(p.rsLista.RecordCount(), 1);
    EXPECT_EQ(p.rsLista.value(t("Paz_Id")).toInt(), r);
    p.NapuniListu(lager + 1);
    EXPECT_EQ(p.rsLista.RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The recapitulation by day: methods, statuses and the tax at 18 % and 8 %; a range over
// 1 January shows that day with the collecting rows' zero.
TEST_F(PazarDb, Rekapitulacija) {
    // Looked up by percentage, because the ids of these rates are not among the constants above.
    const int s18 = id("SELECT Por_Id FROM Porezi WHERE Por_Stopa = 18");
    const int s8 = id("SELECT Por_Id FROM Porezi WHERE Por_Stopa = 8");
    // The contained taxes are 118.01 x 18 / 118 = 18.0015 and 10.80 x 8 / 108 = 0.80.
    rucni(kRoba, s18, kGotovina, 1, QDate(2025, 12, 31), lager, 118.01);
    rucni(kRoba, s8, kKartica, 2, QDate(2025, 12, 31), lager, 10.8);
    rucni(kRoba, s18, kVirman, 5, QDate(2026, 1, 2), lager, -11.8);
    clsPazar p;
    // Both ends of the range count: rows dated on the first and on the last day are in the result.
    p.NapuniListuZaRekapitulaciju(lager, QDate(2025, 12, 31), QDate(2026, 1, 2));
    // A reference to the object's own list, so it follows p when the list is filled again.
    RecordSet& rs = p.rsLista;
    ASSERT_EQ(rs.RecordCount(), 3);  // 2025-01-01 is outside; 2026-01-01 holds a collecting row
    EXPECT_EQ(rs.value(t("Datum")).toDateTime().date(), QDate(2025, 12, 31));
    EXPECT_NEAR(rs.value(t("Iznos")).toDouble(), 128.81, 1e-9);
    EXPECT_NEAR(rs.value(t("Gotovina")).toDouble(), 118.01, 1e-9);
    EXPECT_NEAR(rs.value(t("Kartica")).toDouble(), 10.8, 1e-9);
    // A method without takings on the day gives null, not 0.
    EXPECT_TRUE(rs.value(t("Virman")).isNull());
    EXPECT_NEAR(rs.value(t("Reprezentacija")).toDouble(), 10.8, 1e-9);
    EXPECT_NEAR(rs.value(t("Porez_18")).toDouble(), 18.00, 1e-9);  // 18.0015 to the cent
    EXPECT_NEAR(rs.value(t("Porez_8")).toDouble(), 0.8, 1e-9);
    rs.MoveNext();
    EXPECT_EQ(rs.value(t("Datum")).toDateTime().date(), QDate(2026, 1, 1));
    // 1 January has no daily row; the day shows only because the collecting rows of 2026 are dated
    // there.
    EXPECT_DOUBLE_EQ(rs.value(t("Iznos")).toDouble(), 0);
    rs.MoveNext();
    EXPECT_EQ(rs.value(t("Datum")).toDateTime().date(), QDate(2026, 1, 2));
    // Status 5 goes to the Storno column with its sign kept.
    EXPECT_NEAR(rs.value(t("Storno")).toDouble(), -11.8, 1e-9);
}

// Today's rates: 20 % in the general column, 10 % in the special one (the classes of the
// rates), 0 % in neither; each the sum of the day's groups' taxes to the cent, as the ledger and
// the book take them (goods and services of 1.00 at 20 %: 0.17 + 0.17, not 0.33).
TEST_F(PazarDb, RekapitulacijaPoKlasiStope) {
    const auto stopa = [&](int s) {
        return id("SELECT Por_Id FROM Porezi WHERE Por_Stopa = :s", {{t("s"), s}});
    };
    const QDate dan(2026, 3, 2);
    // The contained taxes are 333.30 x 20 / 120 = 55.55 and 55.55 x 10 / 110 = 5.05. The 12.07 at
    // 0 % counts in the amount, 400.92, but in no tax column.
    rucni(kRoba, stopa(20), kGotovina, 1, dan, lager, 333.3);  // 3.333 x 99.99, rounded
    rucni(kRoba, stopa(10), kKartica, 1, dan, lager, 55.55);
    rucni(kRoba, stopa(0), kGotovina, 1, dan, lager, 12.07);
    clsPazar p;
    p.NapuniListuZaRekapitulaciju(lager, dan, dan);
    RecordSet& rs = p.rsLista;
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_NEAR(rs.value(t("Iznos")).toDouble(), 400.92, 1e-9);
    // The column names carry 18 and 8, yet they hold the general and the special class, today 20 %
    // and 10 %.
    EXPECT_NEAR(rs.value(t("Porez_18")).toDouble(), 55.55, 1e-9);
    EXPECT_NEAR(rs.value(t("Porez_8")).toDouble(), 5.05, 1e-9);

    const QDate drugi(2026, 3, 3);
    // Goods and services at one rate are two groups, so each tax of 0.1667 is rounded to 0.17
    // before they are added.
    rucni(kRoba, stopa(20), kGotovina, 1, drugi, lager, 1.00);
    rucni(kUsluge, stopa(20), kGotovina, 1, drugi, lager, 1.00);
    rucni(kRoba, stopa(10), kGotovina, 1, drugi, lager, 0.55);
    rucni(kRoba, stopa(10), kKartica, 1, drugi, lager, 0.55);
    p.NapuniListuZaRekapitulaciju(lager, drugi, drugi);
    // rs still refers to the list of p and now shows the second day.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_NEAR(rs.value(t("Porez_18")).toDouble(), 0.34, 1e-9);
    // One group paid two ways: the tax of its 1.10, 0.10, as the ledger books the two rows.
    EXPECT_NEAR(rs.value(t("Porez_8")).toDouble(), 0.10, 1e-9);
}

// "PAZ" booking values: the row's value against its base and tax at its rate, rounded rows
// that add up.
TEST_F(PazarDb, KnjizneVrednosti) {
    struct Slucaj {
        int porId;
        double vrednost, osnovica, porez;
    };
    // 333.26667 is stored as 333.27 and its tax of 55.545 goes to the even cent, 55.54, leaving a
    // base of 277.73. The two rows share the day but not the rate, so neither takes a part of the
    // other's tax.
    for (const Slucaj& c :
         {Slucaj{kPdv20, 3.333 * 99.99, 277.73, 55.54}, Slucaj{kPdv10, 100.01, 90.92, 9.09}}) {
        const int r = rucni(kRoba, c.porId, kGotovina, 1, kDan, lager, c.vrednost);
        const auto v = dokumenti::citajKnjizneVrednosti(t("PAZ"), r);
        // The result is optional, so it is checked before it is dereferenced.
        ASSERT_TRUE(v);
        std::map<QString, double> po;
        for (const dokumenti::KnjiznaVrednost& k : *v) {
            po[k.element] += k.vrednost;
            EXPECT_EQ(k.zlgId, lager);
            EXPECT_EQ(k.porId, c.porId);
        }
        EXPECT_NEAR(po[t("PAZAR")], std::round(c.vrednost * 100) / 100, 1e-9);
        EXPECT_NEAR(po[t("ROBA - PRODAJNA VREDNOST")], c.osnovica, 1e-9);
        EXPECT_NEAR(po[t("PDV")], c.porez, 1e-9);
        // Base and tax must add up to the value exactly in cents, or the posting would not
        // balance.
        EXPECT_NEAR(po[t("PAZAR")], po[t("ROBA - PRODAJNA VREDNOST")] + po[t("PDV")], 1e-9);
    }
}

// The VAT calculation takes the takings' output tax per rate as their postings book it: a day's
// rows of one rate split the tax of their sum (not each row's rounded on its own), the collecting
// rows and another period stay out.
TEST_F(PazarDb, ObracunPDV) {
    // 333.27 + 10.03 = 343.30 holds 57.22 of tax at 20 %. Rounded on their own, the rows would
    // give 55.54 + 1.67 = 57.21, so the pair tells the two ways of counting apart.
    const std::vector<int> redovi = {
        rucni(kRoba, kPdv20, kGotovina, 1, kDan, lager, 3.333 * 99.99),  // 333.27
        rucni(kRoba, kPdv20, kKartica, 1, kDan, lager, 10.03),
        rucni(kRoba, kPdv10, kGotovina, 1, kDan, lager, 100.01),
    };
    // Dated in July, outside the period below; it would raise the 20 % figures if the period were
    // not kept.
    rucni(kRoba, kPdv20, kGotovina, 1, kDan.addMonths(1), lager, 50);
    // Makes sure there are collecting rows to leave out.
    ASSERT_GT(zbirnih(), 0);
    std::map<int, std::pair<double, double>> knjizeno;  // by rate: base, tax
    for (const int r : redovi) {
        const auto v = dokumenti::citajKnjizneVrednosti(t("PAZ"), r);
        ASSERT_TRUE(v.has_value());
        for (const dokumenti::KnjiznaVrednost& k : *v) {
            // The pair holds the base first and the tax second, here and in obracun.
            if (k.element == t("PDV")) knjizeno[k.porId].second += k.vrednost;
            if (k.element == t("ROBA - PRODAJNA VREDNOST")) knjizeno[k.porId].first += k.vrednost;
        }
    }
    clsObracunPDV o;
    // Dodaj creates the calculation for the month and returns its id; NapraviStavke needs that id
    // to fill in the lines.
    const int zop = o.Dodaj(1, t("0001/26"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)),
                            QDateTime(QDate(2026, 6, 30), QTime(0, 0)),
                            QDateTime(QDate(2026, 6, 30), QTime(0, 0)), QString());
    ASSERT_GT(zop, 0);
    ASSERT_TRUE(o.NapraviStavke(zop));
    std::map<int, std::pair<double, double>> obracun;
    for (RecordSet r = Sql::upit(db(),
                                 t("SELECT Por_Id, Sop_Osnovica, Sop_Porez, Sop_Element "
                                   "FROM Stv_Obr_PDV WHERE Zop_Id = :z AND Sop_Dokument = "
                                   "'PAZ'"),
                                 {{t("z"), zop}});
         !r.Eof(); r.MoveNext()) {
        EXPECT_TRUE(r.value(3).toString().startsWith(t("PDV - OBRACUNATI POREZ")));
        // A rate may have more than one line, so the amounts are added up before they are
        // compared.
        obracun[r.value(0).toInt()].first += r.value(1).toDouble();
        obracun[r.value(0).toInt()].second += r.value(2).toDouble();
    }
    // The loop below walks only the rates that were booked, so a surplus rate in the calculation
    // would be missed without this count.
    ASSERT_EQ(obracun.size(), 2u);
    for (const auto& [porId, x] : knjizeno) {
        SCOPED_TRACE(porId);
        EXPECT_NEAR(obracun[porId].first, x.first, 1e-9);
        EXPECT_NEAR(obracun[porId].second, x.second, 1e-9);
    }
    // 343.30 at 20 % holds 57.22, 100.01 at 10 % 9.09.
    EXPECT_NEAR(obracun[kPdv20].second, 57.22, 1e-9);
    EXPECT_NEAR(obracun[kPdv10].second, 9.09, 1e-9);
}

// The trade book's takings (source 11) in each variant, and the bank payments of collecting and
// daily rows (20, 21): the day's discharge is the same whatever the split; the transfer row
// (method 1) only on a day without posted retail sales. The flat-rate book's takings by day.
TEST_F(PazarDb, IzvoriKnjiga) {
    const QDate drugi(2026, 6, 21);
    // Only its presence matters: no rebuild is run, so its value of 1 is in none of the sums
    // below.
    racun({.linije = {{.cena = 1}}, .placanja = {{kGotovina, 1}}});  // a posted sale on kDan
    const int r = rucni(kRoba, kPdv20, kGotovina, 1, kDan, lager, 333.27, t("K1"));
    rucni(kRoba, kPdv20, kKartica, 2, kDan, lager, 10.01);
    rucni(kRoba, kPdv20, kVirman, 1, kDan, lager, 5);  // in the book through the invoices
    rucni(kRoba, kPdv20, kVirman, 1, drugi, lager, 7.5);
    rucni(kUsluge, kPdv20, kGotovina, 1, drugi, lager, 2.25);
    // The lowest id belongs to the collecting row made together with r, the first row added.
    const int zbirni = id("SELECT MIN(Paz_Id) FROM Pazar WHERE Paz_Za_Uplatu <> 0");
    const int ziz =
        id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum) VALUES (1, '7', :d) "
           "RETURNING Ziz_Id",
           {{t("d"), QDateTime(drugi, QTime(0, 0))}});
    const int siz =
        id("INSERT INTO Stv_Izv (Ziz_Id, Siz_Napomena) VALUES (:z, 'N') RETURNING "
           "Siz_Id",
           {{t("z"), ziz}});
    // One statement line pays both a collecting row and a daily row, so each of the sources 20 and
    // 21 must pick out its own part.
    for (const auto& [paz, iznos] : {std::pair{zbirni, 100.5}, std::pair{r, 33.33}})
        Sql::izvrsi(db(),
                    t("INSERT INTO Uplate (Siz_Id, Paz_Id, Upl_Potrazuje) VALUES (:s, :p, :i)"),
                    {{t("s"), siz}, {t("p"), paz}, {t("i"), iznos}});

    IzvoriTK::Opcije o;
    o.motor = Dijalekt::motor(db());
    // The lambda holds o by reference, so a variant set in the loop below takes effect at the next
    // call.
    const auto citaj = [&](int broj) {
        const QString sql = IzvoriTK::nadji(broj)(o);
        Sql::Vezivanja v;
        // The sources use different parameters, so only the names found in the query are bound. A
        // source with a name not listed here would need another line.
        for (const QString& ime : IzvoriTK::imenaParametara(sql)) {
            if (ime == t("ZlgId")) v.push_back({ime, lager});
            if (ime == t("GodOd")) v.push_back({ime, QDateTime(QDate(2026, 1, 1), QTime(0, 0))});
            if (ime == t("GodDo")) v.push_back({ime, QDateTime(QDate(2027, 1, 1), QTime(0, 0))});
            if (ime == t("TipUsluga")) v.push_back({ime, kUsluge});
        }
        return Sql::upit(db(), sql, v);
    };
    using P = IzvoriTK::Pazari;
    struct Varijanta {
        P pazari;
        std::vector<const char*> opisi;
    };
    // The trailing spaces are part of the descriptions and are compared as well. Each list must be
    // written in sorted order, because only the descriptions read are sorted before the
    // comparison.
    const Varijanta varijante[] = {
        {P::Brem,
         {"Dnevni pazar (20.6.2026) ", "Dnevni pazar (20.6.2026) [K1]",
          "Dnevni pazar (21.6.2026) "}},
        {P::PoDanu,
         {"Dnevni pazar (20.6.2026) ", "Dnevni pazar (20.6.2026) (K1)", "Dnevni pazar (21.6.2026)",
          "Dnevni pazar (21.6.2026) "}},
        {P::PoNacinima,
         {"Dnevni pazar (20.6.2026) - Gotovinski (K1)",
          "Dnevni pazar (20.6.2026) - Platnom karticom ", "Dnevni pazar (21.6.2026) - Gotovinski ",
          "Dnevni pazar (21.6.2026) - virman"}},
        {P::PoNacinimaIStatusima,
         {"Dnevni pazar (20.6.2026) - Gotovinski (K1)Redovna prodaja",
          "Dnevni pazar (20.6.2026) - Platnom karticom Reprezentacija",
          "Dnevni pazar (21.6.2026) - Gotovinski Redovna prodaja",
          "Dnevni pazar (21.6.2026) - virmanRedovna prodaja"}},
    };
    for (const Varijanta& var : varijante) {
        SCOPED_TRACE(int(var.pazari));
        o.pazari = var.pazari;
        QStringList opisi;
        double razduzenje = 0;
        for (RecordSet rs = citaj(11); !rs.Eof(); rs.MoveNext()) {
            opisi << rs.value(t("Opis")).toString();
            // All rows come to 333.27 + 10.01 + 5 + 7.50 + 2.25 = 358.03; without the transfer of
            // 5 on the day with a posted sale it is 353.03.
            razduzenje += rs.value(t("Razduzenje")).toDouble();
        }
        QStringList ocekivano;
        for (const char* x : var.opisi) ocekivano << t(x);
        opisi.sort();
        EXPECT_EQ(opisi, ocekivano);
        // Brem takes the transfer of kDan too.
        EXPECT_NEAR(razduzenje, var.pazari == P::Brem ? 358.03 : 353.03, 1e-9);
    }
    RecordSet u = citaj(20);
    // One row only: the payment of the daily row must not show up among those of the collecting
    // rows.
    ASSERT_EQ(u.RecordCount(), 1);
    EXPECT_EQ(u.value(t("Opis")).toString(), t("Uplata pazara, izv.br. 7, N"));
    EXPECT_NEAR(u.value(t("Iznos_Uplate")).toDouble(), 100.5, 1e-9);
    u = citaj(21);
    ASSERT_EQ(u.RecordCount(), 1);
    EXPECT_EQ(u.value(t("Opis")).toString(), t("Uplata pazara od: 20.6.2026.g.; izv.br. 7, N"));
    // The description names the day of the takings, while the date is that of the bank statement,
    // one day later.
    EXPECT_EQ(u.value(t("Datum_Uplate")).toDateTime().date(), drugi);

    const QString kpo = IzvoriTK::unijaKPO(o);
    RecordSet k = Sql::upit(db(), kpo,
                            {{t("KomId"), 1},
                             {t("Od"), QDateTime(kDan, QTime(0, 0))},
                             {t("Do"), QDateTime(drugi.addDays(1), QTime(0, 0))}});
    // One row for each day, whatever the methods and statuses.
    ASSERT_EQ(k.RecordCount(), 2);
    // 333.27 + 10.01 + 5: unlike most variants of the trade book, this one counts the transfer on
    // the day with a posted sale too.
    EXPECT_NEAR(k.value(t("Prihod_Proizvodi")).toDouble(), 348.28, 1e-9);
    EXPECT_NEAR(k.value(t("Prihod_Usluge")).toDouble(), 0, 1e-9);
    k.MoveNext();
    EXPECT_EQ(k.value(t("Opis")).toString(), t("Dnevni pazar (21.6.2026)"));
    // On the second day goods and services are kept apart, 7.50 and 2.25, and the total joins
    // them.
    EXPECT_NEAR(k.value(t("Prihod_Proizvodi")).toDouble(), 7.5, 1e-9);
    EXPECT_NEAR(k.value(t("Prihod_Usluge")).toDouble(), 2.25, 1e-9);
    EXPECT_NEAR(k.value(t("Prihod_Ukupno")).toDouble(), 9.75, 1e-9);
}

}  // namespace
