// The book of incoming invoices as its register lists it: the row test over the selection, the
// build merging cost rows (shares, marks, rates, deductible VAT by rate, currency values, the
// order of invoices with one ordinal) and the book query on both engines with cents.
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using RedKnjige = std::map<std::string, QVariant>;

// These names serve twice in knjiga(): they define the fields and they give the order of the
// values in each row. A test row's key that is missing from this list is dropped without a
// message, so a new column has to be added here before a test can set it.
const char* const kPoljaKnjige[] = {"Zur_Id",
                                    "Zur_Red_Br",
                                    "Zur_Br_Dok",
                                    "Pl_Id",
                                    "Pl_Naziv",
                                    "Pl_PIB",
                                    "Mes_Naziv",
                                    "Fl_Naziv",
                                    "Oj_Id",
                                    "Znl_Id",
                                    "Kor_Id",
                                    "Ugo_Id",
                                    "Npl_Id",
                                    "Pod_Id",
                                    "Zur_Datum",
                                    "Zur_Datum_Knjizenja",
                                    "Zur_Datum_PDV",
                                    "Zur_Ino",
                                    "INOSTRANI",
                                    "Val_Oznaka",
                                    "Zur_Kurs",
                                    "Zur_PDV",
                                    "Zur_Obracunat_PDV",
                                    "Zur_Reeksport",
                                    "Robni",
                                    "Zur_Vrednost",
                                    "Zur_Porez",
                                    "Zur_Placeno",
                                    "Zur_Placeno_Dev",
                                    "Odobreno",
                                    "Zatvoreno",
                                    "Broj_Troskova",
                                    "Por_Id",
                                    "Por_Stopa",
                                    "Tur_Oznaka",
                                    "Tur_Odbija_PDV",
                                    "Odbitna_Osnovica",
                                    "Odbitni_Porez",
                                    "tPor_Id",
                                    "tPor_Stopa",
                                    "tTur_Odbija_PDV",
                                    "Ttur_Oznaka",
                                    "Tr_Id",
                                    "Tr_Oznaka",
                                    "Ut_Iznos",
                                    "Ut_Porez",
                                    "Zur_Ino_Osnovica",
                                    "Zur_Delovodni_Broj",
                                    "Zupr_Br_Dok",
                                    "Oj_Oznaka",
                                    "Fl_Id",
                                    "Pj_Red_Br_Dobavljaca",
                                    "Pj_Red_Br_Komitenta",
                                    "Zur_Datum_Prijema",
                                    "Zur_Valuta",
                                    "Zur_Proknjizeno_Fin"};

RecordSet knjiga(const std::vector<RedKnjige>& redovi) {
    QVector<PoljeDefinicija> polja;
    for (const char* p : kPoljaKnjige) {
        const QString ime = QLatin1String(p);
        // The type follows from the name, and the order of the tests matters. Zur_Datum_PDV is a
        // date because the date test runs before the search for "PDV", and Zur_Ino_Osnovica stays
        // a number because "Osnovica" takes it out of the booleans. The search is case-sensitive,
        // hence both "Ino" and "INO". Whatever matches nothing, ids included, becomes a double, so
        // a new text column needs a matching name or its own condition.
        const auto tip =
            ime.contains(s("Oznaka")) || ime.contains(s("Naziv")) || ime == s("Zur_Br_Dok") ||
                    ime == s("Pl_PIB")
                ? AdoTip::adVarWChar
            : ime.startsWith(s("Zur_Datum")) ? AdoTip::adDate
            : (ime.contains(s("PDV")) || ime.contains(s("Ino")) || ime.contains(s("INO")) ||
               ime == s("Zur_Reeksport") || ime == s("Robni")) &&
                    !ime.contains(s("Osnovica"))
                ? AdoTip::adBoolean
                : AdoTip::adDouble;
        polja.push_back({ime, tip, tip == AdoTip::adVarWChar ? 300 : 8});
    }
    RecordSet rs = RecordSet::napravi(polja);
    for (const RedKnjige& r : redovi) {
        QVector<QVariant> v;
        for (const char* p : kPoljaKnjige) {
            const auto it = r.find(p);
            // A column the test did not set goes in as null, not as 0 or an empty text. Several
            // cases depend on it, such as the empty VAT date in TestRedaPoUslovima.
            v.push_back(it == r.end() ? QVariant() : it->second);
        }
        rs.dodajRed(v);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// An invoice row of the book: the domestic series, supplier 7, value and tax.
RedKnjige racun(int id, int redBr, double vrednost, double porez, int troskova = 0) {
    // Rates, deductibility, payments and dates are left out and so read as null until a test adds
    // them. The last argument fills only the count in Broj_Troskova; the cost rows themselves come
    // from trosak().
    return {{"Zur_Id", id},
            {"Zur_Red_Br", redBr},
            {"Zur_Br_Dok", s("R-%1").arg(id)},
            {"Pl_Id", 7},
            {"Pl_Naziv", s("Dobavljac")},
            {"Zur_Ino", false},
            {"Zur_Vrednost", vrednost},
            {"Zur_Porez", porez},
            {"Broj_Troskova", troskova}};
}

// Takes the invoice row by value and returns a copy with the cost columns filled, so one invoice
// can be the base of several rows. That is the shape of the joined list: the invoice's data
// repeated on each of its cost rows. The rate goes into the columns with the "t" prefix, while the
// invoice's own Por_Id stays as it was. The rate is a QVariant so that a cost row can have none.
RedKnjige trosak(RedKnjige r, double iznos, double porez, int porId, const QVariant& stopa,
                 bool odbija, const char* oznaka) {
    r["Ut_Iznos"] = iznos;
    r["Ut_Porez"] = porez;
    r["tPor_Id"] = porId;
    r["tPor_Stopa"] = stopa;
    r["tTur_Odbija_PDV"] = odbija;
    r["Ttur_Oznaka"] = QString::fromLatin1(oznaka);
    return r;
}

QVariant polje(const RecordSet& rs, const char* p) { return rs.value(QLatin1String(p)); }
// A null reads as 0 here, so a comparison with 0 cannot tell an empty column from a zero amount.
// Where the difference matters the tests ask polje(...).isNull().
double iznos(const RecordSet& rs, const char* p) { return polje(rs, p).toDouble(); }

TEST(KnjigaUlaznih, RedBezRaspodeleSaCentima) {
    // 1,234.56 with 205.76 of VAT at the general rate, paid 617.29: 617.27 left to pay.
    RedKnjige r = racun(1, 1, 1234.56, 205.76);
    // Paid and closed amounts are separate: Razlika takes off only the paid 617.29, while
    // Zatvoreno below drives the advance VAT.
    r["Zur_Placeno"] = 617.29;
    r["Por_Id"] = 4;
    r["Por_Stopa"] = 20;
    r["Tur_Odbija_PDV"] = true;
    r["Odbitna_Osnovica"] = 1234.56;
    r["Odbitni_Porez"] = 205.76;
    // Exactly half of 1234.56, so half of the VAT, 102.88, is expected as the advance VAT.
    r["Zatvoreno"] = 617.28;
    // Lies on the half cent and is expected as 10.01, so the build rounds this base up to two
    // decimals.
    r["Zur_Ino_Osnovica"] = 10.005;
    r["Mes_Naziv"] = s("Novi Sad");
    r["Pl_PIB"] = s("100200300");
    // The last argument is the general rate. With 20 given, the tax of a 20 % row is expected in
    // PDV_18 and that of a 10 % row in PDV_8, whatever the numbers in the column names say.
    RecordSet z = knjigaUlaznih::NapuniKnjigu(knjiga({r}), {}, 20);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_NEAR(iznos(z, "Razlika"), 617.27, 1e-9);
    EXPECT_NEAR(iznos(z, "PDV_18"), 205.76, 1e-9);
    EXPECT_EQ(iznos(z, "PDV_8"), 0);
    // The column changes its kind in the build: a boolean in the list, a mark in the book. "*"
    // means all deductible, "x" only a part, and "-" a split with nothing deductible.
    EXPECT_EQ(polje(z, "Tur_Odbija_PDV").toString(), s("*"));
    EXPECT_EQ(polje(z, "Por_Stopa").toString(), s("20"));
    EXPECT_NEAR(iznos(z, "Iznos_Avansnog_Poreza"), 205.76 * 617.28 / 1234.56, 1e-9);
    EXPECT_NEAR(iznos(z, "Obracunska_Vrednost"), 617.28, 1e-9);
    EXPECT_EQ(polje(z, "Val_Oznaka").toString(), s("rsd"));
    // A domestic invoice gets "rsd" as its currency, but its currency amounts stay null rather
    // than repeat the dinar value.
    EXPECT_TRUE(polje(z, "Zur_Vrednost_Dev").isNull());
    EXPECT_NEAR(iznos(z, "Zur_Ino_Osnovica"), 10.01, 1e-9);
    EXPECT_EQ(polje(z, "Pl_Naziv").toString(), s("Dobavljac\nPIB:100200300\nNovi Sad"));
}

// The build of split invoices: rates, the rate choice with scaled shares, nothing taken,
// value 0, marks and deductibility.
struct SlucajRaspodele {
    const char* naziv;
    // One tuple for each cost row: amount with tax, tax, rate id, rate, whether the VAT is
    // deductible, and the mark. The fields after it are the chosen rate, 0 for all, and then the
    // one book row expected.
    std::vector<std::tuple<double, double, int, QVariant, bool, const char*>> troskovi;
    int porId;
    double vrednost, porez, placeno, avansi, pdv18, pdv8;
    const char* oznake;
    const char* stope;
    const char* odbija;
    // Set when the chosen rate takes none of the cost rows; the paid amount and the remainder are
    // then expected to be null, not 0.
    bool prazno = false;
};

TEST(KnjigaUlaznih, RaspodelaUJedanRed) {
    // In the first case the 20 % row is not deductible, so PDV_18 is 0 and only the 10 of the
    // other row counts. In the second, rate 4 takes 120 + 60 of 200, a share of 0.9: paid 100
    // becomes 90 and the closed 20 becomes 18. In the third no row has rate 5, yet the invoice
    // stays in the book with value 0. In the last, a repeated mark or rate is written once and a
    // missing rate shows as "-".
    const std::vector<SlucajRaspodele> slucajevi = {
        {"20 i 10 odbitni",
         {{120, 20, 4, 20, false, "A"}, {110, 10, 5, 10, true, "B"}},
         0,
         230,
         30,
         115,
         23,
         0,
         10,
         "A,B",
         "20,10",
         "x"},
        {"izabrana stopa uzima dva od tri",
         {{120, 20, 4, 20, true, "A"}, {60, 10, 4, 20, true, "A"}, {20, 0, 1, 0, true, "C"}},
         4,
         180,
         30,
         90,
         18,
         30,
         0,
         "A",
         "20",
         "*"},
        {"ni jedan uzet",
         {{120, 20, 4, 20, true, "A"}, {60, 10, 4, 20, true, "A"}},
         5,
         0,
         0,
         0,
         0,
         0,
         0,
         "",
         "",
         "",
         true},
        {"oznake A B A, stope 18 - 18",
         {{10, 1, 3, 18, false, "A"},
          {10, 0, 1, QVariant(), false, "B"},
          {10, 1, 3, 18, false, "A"}},
         0,
         30,
         2,
         15,
         3,
         0,
         0,
         "A,B",
         "18,-",
         "-"},
    };
    for (const SlucajRaspodele& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        double ukupno = 0;
        for (const auto& t : c.troskovi) ukupno += std::get<0>(t);
        std::vector<RedKnjige> redovi;
        RedKnjige r = racun(1, 1, ukupno, 0, int(c.troskovi.size()));
        // Differs on purpose from the sum of the cost rows' taxes, 30 in the first case, so the
        // test fails if the build takes the tax from the invoice instead of from its split.
        r["Zur_Porez"] = 1.0;
        // Half paid and a tenth closed make the share easy to read in the results: for a total of
        // 230 these are 115 and 23, and a chosen rate scales both.
        r["Zur_Placeno"] = ukupno / 2;
        r["Zatvoreno"] = ukupno / 10;
        for (const auto& [iz, po, por, st, od, oz] : c.troskovi)
            redovi.push_back(trosak(r, iz, po, por, st, od, oz));
        SelekcijaKnjigeUR sel;
        sel.lngPorId = c.porId;
        // The row test of a split invoice with several rows leaves the rate to the build.
        RecordSet z = knjigaUlaznih::NapuniKnjigu(knjiga(redovi), sel, 20);
        // The cost rows of one invoice always merge into one book row, also when the chosen rate
        // takes none of them.
        ASSERT_EQ(z.RecordCount(), 1);
        EXPECT_NEAR(iznos(z, "Zur_Vrednost"), c.vrednost, 1e-9);
        EXPECT_NEAR(iznos(z, "Zur_Porez"), c.porez, 1e-9);
        EXPECT_EQ(polje(z, "Tur_Oznaka").toString(), QLatin1String(c.oznake));
        EXPECT_EQ(polje(z, "Por_Stopa").toString(), QLatin1String(c.stope));
        EXPECT_EQ(polje(z, "Tur_Odbija_PDV").toString(), QLatin1String(c.odbija));
        if (c.prazno) {
            EXPECT_TRUE(polje(z, "Zur_Placeno").isNull());
            EXPECT_TRUE(polje(z, "Razlika").isNull());
            continue;
        }
        EXPECT_NEAR(iznos(z, "Zur_Placeno"), c.placeno, 1e-9);
        EXPECT_NEAR(iznos(z, "Iznos_Avansa"), c.avansi, 1e-9);
        EXPECT_NEAR(iznos(z, "PDV_18"), c.pdv18, 1e-9);
        EXPECT_NEAR(iznos(z, "PDV_8"), c.pdv8, 1e-9);
        // The deductible VAT is the sum of the two rate columns, so tax from a row that is not
        // deductible may appear in neither.
        EXPECT_NEAR(iznos(z, "Odbitni_Porez"), c.pdv18 + c.pdv8, 1e-9);
    }
}

TEST(KnjigaUlaznih, VrednostNulaIDeviznaVrednostCelogRacuna) {
    // Value 0: share 0 and no advance VAT.
    RedKnjige nula = racun(1, 1, 0, 0, 2);
    // A closed amount on an invoice worth 0 would make the share a division by zero. The build has
    // to give plain zeros here, since an infinity or a NaN would fail both comparisons.
    nula["Zatvoreno"] = 5.0;
    RecordSet z = knjigaUlaznih::NapuniKnjigu(
        knjiga({trosak(nula, 0, 0, 4, 20, true, "A"), trosak(nula, 0, 0, 4, 20, true, "A")}), {},
        20);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(iznos(z, "Iznos_Avansa"), 0);
    EXPECT_EQ(iznos(z, "Iznos_Avansnog_Poreza"), 0);

    // A foreign invoice at 117.5: its whole value in the currency though one row is shown;
    // at rate 0 the currency columns stay empty.
    RedKnjige ino = racun(2, 1, 1175, 0, 2);
    // The currency value comes from the whole invoice: 1175 / 117.5 = 10, and 10 - 2.5 paid leaves
    // 7.5. Had it come from the shown row of 1000, it would be about 8.51.
    ino["Zur_Ino"] = true;
    ino["Val_Oznaka"] = s("EUR");
    ino["Zur_Kurs"] = 117.5;
    ino["Zur_Placeno_Dev"] = 2.5;
    SelekcijaKnjigeUR sel;
    // The series is always part of the row test: without this the selection asks for the domestic
    // book and the foreign invoice would drop out.
    sel.blnInostrani = true;
    sel.lngPorId = 4;
    z = knjigaUlaznih::NapuniKnjigu(
        knjiga({trosak(ino, 1000, 0, 4, 20, true, "A"), trosak(ino, 175, 0, 5, 10, true, "B")}),
        sel, 20);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_NEAR(iznos(z, "Zur_Vrednost"), 1000, 1e-9);
    EXPECT_NEAR(iznos(z, "Zur_Vrednost_Dev"), 10, 1e-9);
    EXPECT_NEAR(iznos(z, "Razlika_Dev"), 7.5, 1e-9);
    EXPECT_EQ(polje(z, "Val_Oznaka").toString(), s("EUR"));
    // With no exchange rate there is nothing to divide by. The paid currency amount is emptied
    // too, though the invoice still carries 2.5.
    ino["Zur_Kurs"] = 0.0;
    z = knjigaUlaznih::NapuniKnjigu(knjiga({trosak(ino, 1000, 0, 4, 20, true, "A")}), sel, 20);
    EXPECT_TRUE(polje(z, "Zur_Vrednost_Dev").isNull());
    EXPECT_TRUE(polje(z, "Zur_Placeno_Dev").isNull());
}

TEST(KnjigaUlaznih, DvaRacunaIstogRednogBrojaSeNeMesaju) {
    // Ordinal 5 twice (two years), rows as the list may give them interleaved.
    const RedKnjige a = racun(10, 5, 300, 0, 2);
    const RedKnjige b = racun(11, 5, 50.5, 0, 0);
    // Invoice 11 stands between the two cost rows of invoice 10, so a build that starts a new book
    // row whenever the id changes would split 10 in two. The rows must be gathered by invoice: 100
    // + 200 = 300. Invoice 12 comes last in the list but has ordinal 4, so it is expected first.
    RecordSet z = knjigaUlaznih::NapuniKnjigu(
        knjiga({trosak(a, 100, 0, 1, 0, false, "A"), b, trosak(a, 200, 0, 1, 0, false, "B"),
                racun(12, 4, 1, 0)}),
        {}, 20);
    ASSERT_EQ(z.RecordCount(), 3);
    std::vector<std::pair<int, double>> redovi;
    for (z.MoveFirst(); !z.Eof(); z.MoveNext())
        redovi.push_back({polje(z, "Zur_ID").toInt(), iznos(z, "Zur_Vrednost")});
    EXPECT_EQ(redovi, (std::vector<std::pair<int, double>>{{12, 1}, {10, 300}, {11, 50.5}}));
}

// The second builder over a list of one row per invoice, its cost rows and cost-type groups
// read per invoice: rates, marks, deductible amounts, the remainder from the invoice's whole
// value, and an invoice left at 0 by the chosen rate dropped.
RecordSet troskovi(const std::vector<std::tuple<int, const char*, const char*, double, double,
                                                QVariant, bool, const char*>>& redovi) {
    // One layout serves both sets the second builder reads for an invoice: its cost rows and its
    // cost-type groups. The groups fill only the type name and the deductible flag and leave the
    // rest empty or 0.
    RecordSet rs = RecordSet::napravi({{s("Por_Id"), AdoTip::adInteger, 4},
                                       {s("Tur_Oznaka"), AdoTip::adVarWChar, 30},
                                       {s("Tr_Oznaka"), AdoTip::adVarWChar, 30},
                                       {s("Ut_Iznos"), AdoTip::adDouble, 8},
                                       {s("Ut_Porez"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Tur_Odbija_PDV"), AdoTip::adBoolean, 1},
                                       {s("Tur_NAZIV"), AdoTip::adVarWChar, 50},
                                       {s("Tr_Id"), AdoTip::adInteger, 4}});
    // Tuple order: rate id, type mark, second mark, amount, tax, rate, deductible, type name. The
    // two marks end up joined, so "A" and "R" give "AR" in the book.
    for (const auto& [por, tur, tr, iz, po, stopa, odbija, naziv] : redovi)
        rs.dodajRed({por, QString::fromLatin1(tur), QString::fromLatin1(tr), iz, po, stopa, odbija,
                     QString::fromLatin1(naziv), 0});
    rs.zavrsiUcitavanje();
    return rs;
}

TEST(KnjigaUlaznih, DrugiGraditeljIzListeRacuna) {
    RedKnjige bez = racun(1, 1, 1234.56, 205.76);
    bez["Por_Id"] = 4;
    bez["Por_Stopa"] = 20;
    bez["Tur_Odbija_PDV"] = true;
    bez["Tur_Oznaka"] = s("USL");
    bez["Zur_Placeno"] = 617.29;
    bez["Znl_Id"] = 9;
    RedKnjige nula = racun(2, 2, 333.27, 0);  // 3.333 @ 99.99, no VAT, no rate
    RedKnjige jedan = racun(3, 3, 120.5, 20.08, 1);
    // The split below adds up to this invoice: 500.00 + 250.01 + 250.00 = 1000.01 and 100.00 +
    // 25.00 + 26.67 = 151.67. The remainder also takes off the approved amount: 1000.01 - 100.01 -
    // 0.50 = 899.50.
    RedKnjige tri = racun(4, 4, 1000.01, 151.67, 3);
    tri["Zur_Placeno"] = 100.01;
    tri["Odobreno"] = 0.5;
    // Both of its cost rows are at rate 5, so choosing rate 4 leaves it at 0 and the builder drops
    // it. NapuniKnjigu keeps such an invoice as an empty row.
    RedKnjige van = racun(5, 5, 77, 0, 2);
    // Belongs to the foreign series: absent from both domestic cases and the only row left once
    // blnInostrani is set at the end.
    RedKnjige ino = racun(6, 6, 10, 0);
    ino["Zur_Ino"] = true;
    // The first set holds an invoice's cost rows, the second one row for each type name among
    // them. The names must match between the two sets.
    const std::map<int, knjigaUlaznih::TroskoviKnjige> poRacunu{
        {3,
         {troskovi({{4, "A", "R", 120.5, 20.08, 20, false, ""}}),
          troskovi({{0, "", "", 0, 0, {}, false, ""}})}},
        {4,
         {troskovi({{4, "A", "", 500.00, 100.00, 20, true, "Usluge"},
                    {5, "B", "", 250.01, 25.00, 10, false, "Zakup"},
                    {4, "A", "", 250.00, 26.67, 20, false, "Zakup"}}),
          troskovi(
              {{0, "", "", 0, 0, {}, true, "Usluge"}, {0, "", "", 0, 0, {}, false, "Zakup"}})}},
        {5,
         {troskovi(
              {{5, "B", "", 70, 0, 10, false, "Zakup"}, {5, "B", "", 7, 0, 10, false, "Zakup"}}),
          troskovi({{0, "", "", 0, 0, {}, false, "Zakup"}})}}};
    // The builder asks for costs one invoice at a time through this function. An invoice with no
    // split gets an empty pair, and its amounts and rate then come from the list row itself.
    const auto citaj = [&](int zurId) {
        const auto it = poRacunu.find(zurId);
        return it == poRacunu.end() ? knjigaUlaznih::TroskoviKnjige{} : it->second;
    };
    const RecordSet lista = knjiga({bez, nula, jedan, tri, van, ino});

    struct Ocekivano {
        int id;
        double vrednost, porez, odbOsnovica, odbPorez, bezPoreza, razlika;
        const char *stopa, *oznaka, *odbija;
    };
    // Unlike NapuniKnjigu, this builder repeats equal rates and marks, as "20,10,20" shows. With
    // rate 4 invoice 4 keeps 500 + 250 = 750 and the tax 126.67, but its marks stay "A,B,A" and
    // its remainder 899.50, both taken from the whole invoice. Invoice 2 has no rate of its own
    // and so fails the choice.
    const struct {
        int porId;
        std::vector<Ocekivano> redovi;
    } slucajevi[] = {
        {0,
         {{1, 1234.56, 205.76, 1234.56, 205.76, 0, 617.27, "20", "USL", "*"},
          {2, 333.27, 0, 0, 0, 333.27, 333.27, "", "", ""},
          {3, 120.5, 20.08, 120.5, 20.08, 0, 120.5, "20", "AR", "*"},
          {4, 1000.01, 151.67, 500, 100, 0, 899.5, "20,10,20", "A,B,A", "x"},
          {5, 77, 0, 0, 0, 77, 77, "10,10", "B,B", ""}}},
        // Rate 4 chosen: the invoice without a split passes by its own rate, the split ones
        // keep that rate's rows, the one left at 0 goes.
        {4,
         {{1, 1234.56, 205.76, 1234.56, 205.76, 0, 617.27, "20", "USL", "*"},
          {3, 120.5, 20.08, 120.5, 20.08, 0, 120.5, "20", "AR", "*"},
          {4, 750, 126.67, 500, 100, 0, 899.5, "20,20", "A,B,A", "x"}}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.porId);
        SelekcijaKnjigeUR sel;
        sel.lngPorId = c.porId;
        RecordSet z = knjigaUlaznih::NapuniKnjiguIzListe(lista, sel, citaj);
        ASSERT_EQ(z.RecordCount(), int(c.redovi.size()));
        EXPECT_EQ(polje(z, "Zur_ID").toInt(), c.redovi.back().id);  // ends on the last row
        z.MoveFirst();
        for (const Ocekivano& o : c.redovi) {
            SCOPED_TRACE(o.id);
            ASSERT_FALSE(z.Eof());
            EXPECT_EQ(polje(z, "Zur_ID").toInt(), o.id);
            EXPECT_NEAR(iznos(z, "Zur_Vrednost"), o.vrednost, 1e-9);
            EXPECT_NEAR(iznos(z, "Zur_Porez"), o.porez, 1e-9);
            EXPECT_NEAR(iznos(z, "Odbitna_Osnovica"), o.odbOsnovica, 1e-9);
            EXPECT_NEAR(iznos(z, "Odbitni_Porez"), o.odbPorez, 1e-9);
            EXPECT_NEAR(iznos(z, "Bez_Poreza"), o.bezPoreza, 1e-9);
            EXPECT_NEAR(iznos(z, "Razlika"), o.razlika, 1e-9);
            EXPECT_EQ(polje(z, "Por_Stopa").toString(), QLatin1String(o.stopa));
            EXPECT_EQ(polje(z, "Tur_Oznaka").toString(), QLatin1String(o.oznaka));
            EXPECT_EQ(polje(z, "Tur_Odbija_PDV").toString(), QLatin1String(o.odbija));
            // This builder does not spread the VAT by rate; the column exists but stays null, so a
            // report that needs those amounts has to use the first builder.
            EXPECT_TRUE(polje(z, "PDV_18").isNull());
            EXPECT_EQ(polje(z, "Val_Oznaka").toString(), s("rsd"));
            z.MoveNext();
        }
    }
    SelekcijaKnjigeUR sel;
    RecordSet z = knjigaUlaznih::NapuniKnjiguIzListe(lista, sel, citaj);
    z.MoveFirst();
    EXPECT_EQ(polje(z, "Znl_ID").toInt(), 9);
    // With neither tax number nor town the label and both line breaks remain, so the name cell
    // always has three lines.
    EXPECT_EQ(polje(z, "Pl_Naziv").toString(), s("Dobavljac\nPIB:\n"));
    sel.blnInostrani = true;
    z = knjigaUlaznih::NapuniKnjiguIzListe(lista, sel, citaj);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(polje(z, "Zur_ID").toInt(), 6);

    // Marks joined up to 49 characters: a piece that would pass it is skipped, the first kept.
    const std::string dugo(30, 'X');
    // The second mark would bring the text to 30 + 1 + 30 = 61 characters and is left out, but
    // joining goes on: ",KR" makes 33 and fits. It is left out for its length and not as a repeat,
    // since this function keeps repeated marks.
    const RecordSet oznake = troskovi({{0, dugo.c_str(), "", 0, 0, {}, false, ""},
                                       {0, dugo.c_str(), "", 0, 0, {}, false, ""},
                                       {0, "K", "R", 0, 0, {}, false, ""}});
    EXPECT_EQ(knjigaUlaznih::OznakeTroskova(oznake), QString::fromStdString(dugo) + s(",KR"));
}

// The row test, one case per condition: the row passes the empty selection, and fails the
// selection changed as given.
TEST(KnjigaUlaznih, TestRedaPoUslovima) {
    // The time of day is there on purpose: the date bounds are compared as days, and the last
    // check below would fail if 13:00 counted as later than midnight of the same day.
    const QDateTime jan(QDate(2027, 1, 10), QTime(13, 0));
    RedKnjige r = racun(1, 1, 100.00, 16.67);
    // insert() does not replace a key that is already there, so a column racun() sets, such as
    // Zur_Ino, cannot be changed in this list. Zur_Datum_PDV is left out so that the row has no
    // VAT date, and a bound on that date must then reject it.
    r.insert({{"Oj_Id", 2},
              {"Znl_Id", 3},
              {"Kor_Id", 4},
              {"Ugo_Id", 5},
              {"Npl_Id", 6},
              {"Pod_Id", 8},
              {"Zur_Datum", jan},
              {"Zur_Datum_Knjizenja", jan},
              {"Zur_PDV", true},
              {"Zur_Obracunat_PDV", true},
              {"Por_Id", 4},
              {"Tur_Odbija_PDV", true},
              {"Zur_Placeno", 100.004},
              {"Robni", true}});
    const RecordSet rs = knjiga({r});
    // The unchanged row has to pass first; otherwise the rejections below would prove nothing
    // about their own condition.
    ASSERT_TRUE(knjigaUlaznih::ZadovoljavaSelekciju(rs, {}));
    using P = void (*)(SelekcijaKnjigeUR&);
    // Each function changes one field of a fresh selection, so a failure points to one condition.
    // The parameter s hides the helper s(), which is why the texts here use QStringLiteral. The
    // paid amount 100.004 counts as 100.00, so the invoice is paid in full and the choice of
    // unpaid ones rejects it.
    const std::vector<std::pair<const char*, P>> slucajevi = {
        {"dobavljac", [](SelekcijaKnjigeUR& s) { s.lngPlId = 9; }},
        {"org. jed.", [](SelekcijaKnjigeUR& s) { s.lngOjId = 9; }},
        {"radni nalog", [](SelekcijaKnjigeUR& s) { s.lngZnlId = 9; }},
        {"odgovorno lice", [](SelekcijaKnjigeUR& s) { s.lngKorIdOdgLice = 9; }},
        {"ugovor", [](SelekcijaKnjigeUR& s) { s.lngUgoId = 9; }},
        {"nacin placanja", [](SelekcijaKnjigeUR& s) { s.lngNplId = 9; }},
        {"datum od", [](SelekcijaKnjigeUR& s) { s.dtOd = QDate(2027, 1, 11).startOfDay(); }},
        {"knjizenje do", [](SelekcijaKnjigeUR& s) { s.dtDoKnj = QDate(2027, 1, 9).startOfDay(); }},
        {"prazan datum PDV",
         [](SelekcijaKnjigeUR& s) { s.dtOdPDV = QDate(2027, 1, 1).startOfDay(); }},
        {"serija", [](SelekcijaKnjigeUR& s) { s.blnInostrani = true; }},
        {"podrucje", [](SelekcijaKnjigeUR& s) { s.lngPodId = 9; }},
        {"dobavljac u PDV", [](SelekcijaKnjigeUR& s) { s.strPDV = QStringLiteral("bez"); }},
        {"iznos PDV", [](SelekcijaKnjigeUR& s) { s.strPDVIznos = QStringLiteral("bez"); }},
        {"stopa", [](SelekcijaKnjigeUR& s) { s.lngPorId = 5; }},
        {"odbitni", [](SelekcijaKnjigeUR& s) { s.strOdbitniPDV = QStringLiteral("ne"); }},
        {"obracunat", [](SelekcijaKnjigeUR& s) { s.strObracunatPDV = QStringLiteral("ne"); }},
        {"neplaceni (100.00 placeno na 2 decimale)",
         [](SelekcijaKnjigeUR& s) { s.bytPlaceno = 0; }},
        {"reeksport", [](SelekcijaKnjigeUR& s) { s.bytReeksport = 1; }},
        {"troskovni", [](SelekcijaKnjigeUR& s) { s.bytVrsta = 0; }},
    };
    for (const auto& [naziv, promena] : slucajevi) {
        SelekcijaKnjigeUR sel;
        promena(sel);
        EXPECT_FALSE(knjigaUlaznih::ZadovoljavaSelekciju(rs, sel)) << naziv;
    }
    // The bounds on the same day pass whatever the time; "svi" of the calculated VAT is all.
    SelekcijaKnjigeUR sel;
    // Both bounds are midnight of the invoice's own day, so the upper one has to take in the whole
    // day. The settings that follow are the ones this row meets: paid, rate 4, deductible.
    sel.dtOd = sel.dtDo = QDate(2027, 1, 10).startOfDay();
    sel.strObracunatPDV = s("svi");
    sel.bytPlaceno = 1;
    sel.lngPorId = 4;
    sel.strOdbitniPDV = s("da");
    EXPECT_TRUE(knjigaUlaznih::ZadovoljavaSelekciju(rs, sel));
}

// The selection: presets in, the supplier's "..." clearing it, "Da" showing the rate's button
// and "Ne" clearing the rate, dates back as bare days, the choices encoded.
TEST(KnjigaUlaznih, SelekcijaPrekidaciIStopa) {
    F_Ur_Knjiga_Sel1 d;
    d.sel.lngPlId = 7;
    d.sel.strPlNaziv = s("Dobavljac");
    d.sel.lngPorId = 4;
    d.sel.strPorez = s("20%:Opsta");
    d.sel.dblStopa = 20;
    d.sel.strPDV = s("sa");
    d.sel.strOdbitniPDV = s("ne");
    d.sel.bytPlaceno = 0;
    d.sel.bytVrsta = 1;
    d.sel.dtOdKnj = QDateTime(QDate(2027, 1, 1), QTime(9, 15));
    // The presets are read from sel here, so they must be set before this call. The button
    // cmdPorez is checked only after it.
    d.Ucitaj();
    ASSERT_TRUE(d.cmdPorez);
    // The dialog is never shown, so isVisible() would be false for each of its widgets. isHidden()
    // tells whether this button itself was hidden.
    EXPECT_FALSE(d.cmdPorez->isHidden());
    EXPECT_EQ(d.rezultat().id("lblPorez"), 4);
    d.dugme("lblPL")->click();  // a chosen supplier is cleared, no chooser opened
    EXPECT_EQ(d.rezultat().id("lblPL"), 0);
    // setChecked() emits toggled() but not clicked(), so hiding the button and clearing the rate
    // must not depend on a mouse click.
    d.findChild<QRadioButton*>(s("optPDVbez"))->setChecked(true);
    EXPECT_TRUE(d.cmdPorez->isHidden());
    EXPECT_EQ(d.rezultat().id("lblPorez"), 0);
    // Writes the choices back into sel and sets blnSelektovati, the flag that says the selection
    // was confirmed.
    d.cmdSelektuj_Click();
    ASSERT_TRUE(d.blnSelektovati);
    EXPECT_EQ(d.sel.lngPlId, 0);
    EXPECT_EQ(d.sel.lngPorId, 0);
    EXPECT_EQ(d.sel.dblStopa, 0);
    EXPECT_EQ(d.sel.strPDV, s("bez"));
    EXPECT_EQ(d.sel.strOdbitniPDV, s("ne"));
    EXPECT_EQ(d.sel.strPDVIznos, QString());
    EXPECT_EQ(d.sel.bytPlaceno, 0);
    // 2 is the choice with no limit, as bytVrsta = 2 is in the database test below, and is what an
    // untouched group returns.
    EXPECT_EQ(d.sel.bytReeksport, 2);
    EXPECT_EQ(d.sel.bytVrsta, 1);
    // The preset had 09:15 and comes back as midnight, so the row test and the query get bare
    // days. A date that was never set stays invalid instead of becoming some default day.
    EXPECT_EQ(d.sel.dtOdKnj, QDate(2027, 1, 1).startOfDay());
    EXPECT_FALSE(d.sel.dtOd.isValid());

    // "Svi" as the preset empties the rate at once.
    F_Ur_Knjiga_Sel1 e;
    e.sel.lngPorId = 4;
    e.sel.strPorez = s("20%:Opsta");
    e.Ucitaj();
    EXPECT_TRUE(e.cmdPorez->isHidden());
    EXPECT_EQ(e.rezultat().id("lblPorez"), 0);
}

class KnjigaUlaznihDb : public test::BazaTest {
  protected:
    // The firm comes from the session and not from an argument, so it must be set before any list
    // is read, and the rows inserted below use the same Kom_Id 1. TearDown puts it back to 0 so
    // that it does not carry over into later tests.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Runs any statement and returns its first value as a number. With INSERT ... RETURNING it
    // therefore both adds the row and gives its id.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
};

TEST_F(KnjigaUlaznihDb, ListaKnjigeSaCentimaIRobnimRacunom) {
    const int pl =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('D', "
             "'Dobavljac', '123') RETURNING Pl_Id"));
    const int tur =
        id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
             "Tur_Odbija_PDV) VALUES ('Usluge', 'USL', -1) RETURNING Tur_Id"));
    // The document date and the posting date are the same day at 10:30, and rate 4 is fixed. The
    // test adds no rates itself: it expects ids 4 and 5 to be in the database already as 20 and
    // 10.
    const auto racunUBazi = [&](int redBr, double vrednost, double porez, const char* datum) {
        return id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Tur_Id, Por_Id, Zur_Red_Br, Zur_Br_Dok, "
                    "Zur_Datum, Zur_Datum_Knjizenja, Zur_Vrednost, Zur_Porez) VALUES (1, :p, :t, "
                    "4, :r, 'R', :d, :d, :v, :o) RETURNING Zur_Id"),
                  {{s("p"), pl},
                   {s("t"), tur},
                   {s("r"), redBr},
                   {s("d"),
                    QDateTime(QDate::fromString(QLatin1String(datum), Qt::ISODate), QTime(10, 30))},
                   {s("v"), vrednost},
                   {s("o"), porez}});
    };
    // A goods invoice: 3.333 @ 99.99 at its stored value 333.27, VAT 66.65.
    const int robni = racunUBazi(1, 399.92, 66.65, "2027-02-01");
    const int rob =
        id(s("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_Naziv) VALUES (1, 'A', 'Artikal') "
             "RETURNING Rob_Id"));
    // The invoice total is this goods value plus the VAT: 333.27 + 66.65 = 399.92. This row also
    // lets the choice of goods invoices find it later, as its own record is made like the others.
    Sql::izvrsi(db(),
                s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Kolicina, Sur_Neto_Cen, "
                  "Sur_Vrednost) VALUES (:z, :r, 3.333, 99.99, 333.27)"),
                {{s("z"), robni}, {s("r"), rob}});
    // A split cost invoice with cents and one outside the posting dates.
    const int split = racunUBazi(2, 1234.56, 205.76, "2027-02-15");
    // The two parts add up to the invoice to the cent: 1000.00 + 234.56 = 1234.56 and 166.67 +
    // 39.09 = 205.76.
    for (const auto& [por, iznos, porez] : {std::tuple{4, 1000.00, 166.67}, {5, 234.56, 39.09}})
        Sql::izvrsi(
            db(),
            s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Por_Id, Ut_Iznos, Ut_Porez) "
              "VALUES (:z, :t, :p, :i, :o)"),
            {{s("z"), split}, {s("t"), tur}, {s("p"), por}, {s("i"), iznos}, {s("o"), porez}});
    // One day before the lower posting bound, so it must appear in none of the lists that follow.
    // Its id is not needed.
    racunUBazi(3, 10, 0, "2026-12-31");

    clsZurKnjiga k;
    // The upper bound is midnight of 15 February while the split invoice is posted that day at
    // 10:30, so the query has to include the whole last day. The raw list still has one row for
    // each cost row; merging them is the builder's work.
    k.Izlistaj({}, {}, QDate(2027, 1, 1).startOfDay(), QDate(2027, 2, 15).startOfDay(), {}, {});
    ASSERT_TRUE(k.rsLista.IsOpen());
    EXPECT_EQ(k.rsLista.RecordCount(), 3);  // one row and two cost rows

    SelekcijaKnjigeUR sel;
    sel.dtOdKnj = QDate(2027, 1, 1).startOfDay();
    sel.dtDoKnj = QDate(2027, 2, 15).startOfDay();
    RecordSet z = knjigaUlaznih::Lista(sel);
    ASSERT_EQ(z.RecordCount(), 2);
    z.MoveFirst();
    EXPECT_EQ(z.value(s("Zur_ID")).toInt(), robni);
    EXPECT_NEAR(z.value(s("Zur_Vrednost")).toDouble(), 399.92, 1e-9);
    EXPECT_NEAR(z.value(s("PDV_18")).toDouble(), 66.65, 1e-9);
    EXPECT_EQ(z.value(s("Pl_Naziv")).toString(), s("Dobavljac\nPIB:123\n"));
    z.MoveNext();
    EXPECT_NEAR(z.value(s("Zur_Vrednost")).toDouble(), 1234.56, 1e-9);
    // Both cost rows have a deductible type, so each one's tax goes to the column of its rate.
    // Nothing is paid, which leaves the whole value as the remainder below.
    EXPECT_NEAR(z.value(s("PDV_18")).toDouble(), 166.67, 1e-9);
    EXPECT_NEAR(z.value(s("PDV_8")).toDouble(), 39.09, 1e-9);
    EXPECT_EQ(z.value(s("Por_Stopa")).toString(), s("20,10"));
    EXPECT_NEAR(z.value(s("Razlika")).toDouble(), 1234.56, 1e-9);

    // Goods and cost invoices apart.
    sel.bytVrsta = 1;
    z = knjigaUlaznih::Lista(sel);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(s("Zur_ID")).toInt(), robni);
    sel.bytVrsta = 0;
    z = knjigaUlaznih::Lista(sel);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(s("Zur_ID")).toInt(), split);

    // The second builder over the firm's book at rate 4: the goods invoice and the split
    // invoice's 20 % row, the remainder from the whole value.
    sel.bytVrsta = 2;
    sel.lngPorId = 4;
    z = knjigaUlaznih::ListaIzKnjige(sel);
    ASSERT_EQ(z.RecordCount(), 2);
    z.MoveFirst();
    EXPECT_EQ(z.value(s("Zur_ID")).toInt(), robni);
    EXPECT_NEAR(z.value(s("Odbitni_Porez")).toDouble(), 66.65, 1e-9);
    z.MoveNext();
    EXPECT_NEAR(z.value(s("Zur_Vrednost")).toDouble(), 1000.00, 1e-9);
    EXPECT_NEAR(z.value(s("Zur_Porez")).toDouble(), 166.67, 1e-9);
    EXPECT_NEAR(z.value(s("Razlika")).toDouble(), 1234.56, 1e-9);
    EXPECT_EQ(z.value(s("Tur_Odbija_PDV")).toString(), s("*"));
    sel.bytVrsta = 1;  // Robni read from the list
    z = knjigaUlaznih::ListaIzKnjige(sel);
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(s("Zur_ID")).toInt(), robni);
    sel = SelekcijaKnjigeUR{};

    // One invoice read again, whatever the selection.
    const RecordSet red = knjigaUlaznih::Red(split, SelekcijaKnjigeUR{});
    EXPECT_EQ(red.RecordCount(), 1);
    EXPECT_EQ(knjigaUlaznih::Red(0, {}).RecordCount(), 0);
}

}  // namespace
