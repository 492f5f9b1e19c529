/*
 * Exercises the exchange difference part of clsKurs: calculation headers, their lines, the lines
 * made from open invoices, and the look-up of the rate an invoice was last carried at. Two
 * in-memory invoice lists stand in for the registered sources of the kinds Izlazni and Ulazni, so
 * the amounts and rates are known here. The sources read those lists when they are called, so a
 * test changes what clsKurs sees by editing a vector. Results are read back through the record
 * sets of clsKurs and by direct SQL.
 */
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"
#include "masterdata/valute/clsKurs.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

using namespace zorel;

namespace {

QDateTime danKursneRazlike(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// One open invoice of each kind, in fixture sources standing for purchasing and sales.
struct Faktura {
    int plId, id;
    // The amount is in the invoice's own currency: a made line carries the amount times the change
    // in rate, so 1000 carried at 117.0 and revalued at 117.5 gives 500.
    double iznos, kurs;
    int redBr;
};

RecordSet otvorene(const std::vector<Faktura>& f) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Kurs"), AdoTip::adDouble, 8}});
    // Values go in by position, so their order must match the columns declared above.
    for (const Faktura& x : f) rs.dodajRed({x.plId, x.id, x.iznos, x.kurs});
    rs.zavrsiUcitavanje();
    return rs;
}

// The registry's entry of a kind, for a guard.
auto izvorVrste(KursneRazlike::Vrsta v) {
    return test::unosRegistra<KursneRazlike::Izvor>(
        v, &KursneRazlike::izvor, &KursneRazlike::registruj, &KursneRazlike::odjavi);
}

class KursneRazlikeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The sources read this member when called, not when built, so filling it here, after the
        // hooks were constructed, is early enough.
        eur =
            Sql::skalar(db(), QStringLiteral("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'"))
                .toInt();
        pl = Sql::skalar(
                 db(),
                 QStringLiteral(
                     "INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac doo') RETURNING Pl_Id"))
                 .toInt();
    }
    // Builds a source over the vector without copying it: both lambdas keep the pointer, so the
    // vector must outlive the hook, and later edits to it show at the next call.
    KursneRazlike::Izvor izvor(const std::vector<Faktura>* f) {
        return {.otvorene =
                    [this, f](const QSqlDatabase&, int komId, int valId, const QDateTime&) {
                        // Another firm or currency gets an empty list, so amounts appear only when
                        // firm 1 and the euro are asked for.
                        return otvorene(komId == 1 && valId == eur ? *f : std::vector<Faktura>{});
                    },
                .redniBroj = [f](const QSqlDatabase&, int id) -> QVariant {
                    for (const Faktura& x : *f)
                        if (x.id == id) return x.redBr;
                    // An unknown id gives an invalid QVariant rather than 0, so a missing invoice
                    // cannot be taken for one numbered 0.
                    return {};
                }};
    }
    // The lines of a calculation as "Zur/Zir:Duguje/Potrazuje".
    QStringList linije(clsKurs& k, int zokrId) {
        // The lines are loaded again on each call. Since toInt() turns Null into 0, a line without
        // an invoice starts with "0/0". The strings keep the order of the record set, and the
        // tests compare that order too.
        k.IzlistajStavkeKursnihRazlika(zokrId);
        QStringList r;
        RecordSet& rs = k.rsSokrLista;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1/%2:%3/%4")
                     .arg(rs.value(QStringLiteral("Zur_Id")).toInt())
                     .arg(rs.value(QStringLiteral("Zir_Id")).toInt())
                     .arg(rs.value(QStringLiteral("Sokr_Duguje")).toDouble())
                     .arg(rs.value(QStringLiteral("Sokr_Potrazuje")).toDouble());
        return r;
    }

    int eur = 0, pl = 0;
    // The partner is 0 because pl is not known until SetUp; a test that makes lines fills in plId
    // first.
    std::vector<Faktura> izlazne{{0, 501, 1000, 117.0, 7}};
    std::vector<Faktura> ulazne{{0, 601, 200, 118.0, 3}};
    test::TestRukovalac poruke;
    // The program's sources and statement date are back afterwards.
    test::ZameniKuku<std::optional<KursneRazlike::Izvor>> izlazni_{
        izvorVrste(KursneRazlike::Vrsta::Izlazni), izvor(&izlazne)};
    // Both source hooks hold pointers to the vectors above. Members are destroyed in reverse order
    // of declaration, so the hooks must stay declared after the vectors.
    test::ZameniKuku<std::optional<KursneRazlike::Izvor>> ulazni_{
        izvorVrste(KursneRazlike::Vrsta::Ulazni), izvor(&ulazne)};
    test::ZameniKuku<KursneRazlike::DatumIzvoda> datum_{&KursneRazlike::postaviDatumIzvoda};
};

// The list holds the active firm's calculations with the totals of their lines; a line added
// from the partner chooser starts at zeros.
TEST_F(KursneRazlikeDb, ZaglavljaIStavke) {
    clsKurs k;
    const int z =
        k.DodajZaglavljeKursneRazlike(eur, 1, QStringLiteral("1/26-duzi broj"),
                                      danKursneRazlike(2026, 3, 31), 117.5, QStringLiteral("Mart"));
    ASSERT_GT(z, 0);
    test::dodajFirmu(db(), 2);
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Val_Id, "
                               "Zokr_Red_Br) VALUES (2, :v, 1)"),
                {{QStringLiteral("v"), eur}});
    const int s1 = k.DodajStavkuKursneRazlike(z, pl, 0, 0, 0, 0);
    const int s2 = k.DodajStavkuKursneRazlike(z, pl, 0, 0, 0, 0);
    ASSERT_GT(s1, 0);
    // After the partner come the incoming invoice, the outgoing one, the debit and the credit: s1
    // points at outgoing 501, s2 at incoming 601.
    ASSERT_TRUE(k.IzmeniStavkuKursneRazlike(s1, pl, 0, 501, 40.5, 0));
    ASSERT_TRUE(k.IzmeniStavkuKursneRazlike(s2, pl, 601, 0, 0, 12.25));
    k.VidiStavkuKursneRazlike(s1);
    EXPECT_EQ(k.rsSokrJedan.value(QStringLiteral("Pl_Naziv")).toString(),
              QStringLiteral("Kupac doo"));
    // 7 is the redBr of invoice 501, supplied by the replaced source.
    EXPECT_EQ(k.rsSokrJedan.value(QStringLiteral("Zir_Red_Br")).toInt(), 7);
    EXPECT_TRUE(k.rsSokrJedan.value(QStringLiteral("Zur_Red_Br")).isNull());

    k.IzlistajZaglavljaKursnihRazlika();
    ASSERT_EQ(k.rsZokrLista.RecordCount(), 1);
    // The number was given with 14 characters and comes back as its first 8.
    EXPECT_EQ(k.rsZokrLista.value(QStringLiteral("Zokr_Br_Dok")).toString(),
              QStringLiteral("1/26-duz"));
    EXPECT_EQ(k.rsZokrLista.value(QStringLiteral("Val_NAZIV")).toString(), QStringLiteral("Evro"));
    // Totals run over both lines: 40.5 + 0 debit and 0 + 12.25 credit.
    EXPECT_DOUBLE_EQ(k.rsZokrLista.value(QStringLiteral("Duguje")).toDouble(), 40.5);
    EXPECT_DOUBLE_EQ(k.rsZokrLista.value(QStringLiteral("Potrazuje")).toDouble(), 12.25);
    // Deleting the calculation takes its lines.
    ASSERT_TRUE(k.BrisiZaglavljeKursneRazlike(z));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Stv_Obracuni_Kursnih_Razlika"))
                  .toInt(),
              0);
}

// Making the lines revalues each open invoice from the rate it was last carried at; a claim
// that gains is a debit, a debt that gains a credit; remaking replaces the made lines and keeps
// those entered by hand; the last rate of an invoice follows the statement's date.
TEST_F(KursneRazlikeDb, PravljenjeStavkiIPoslednjiKurs) {
    // The sources point at these vectors, so the partner set here reaches the lines made below.
    izlazne[0].plId = ulazne[0].plId = pl;
    clsKurs k;
    const int mart = k.DodajZaglavljeKursneRazlike(eur, 1, QStringLiteral("1/26"),
                                                   danKursneRazlike(2026, 3, 31), 117.5, {});
    const int april = k.DodajZaglavljeKursneRazlike(eur, 2, QStringLiteral("2/26"),
                                                    danKursneRazlike(2026, 4, 30), 118.0, {});
    ASSERT_GT(k.DodajStavkuKursneRazlike(mart, pl, 0, 0, 5, 0), 0);  // by hand
    // The second pass must give the same amounts, so a remake starts from the invoice's own rate
    // and not from the 117.5 of the lines it replaces. For 601 that is 200 * (117.5 - 118.0) =
    // -100: the debt shrinks, hence a debit of 100.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(k.NapraviStavkeObracunaKursnihRazlika(mart));
    EXPECT_EQ(linije(k, mart),
              (QStringList{QStringLiteral("0/0:5/0"), QStringLiteral("601/0:100/0"),
                           QStringLiteral("0/501:500/0")}));
    // April starts from March's 117.5, not from the invoice rates: 1000 * 0.5 = 500 debit, and 200
    // * 0.5 = 100 credit because the debt grows. From the invoice rates the results would be 1000
    // and 0.
    ASSERT_TRUE(k.NapraviStavkeObracunaKursnihRazlika(april));
    EXPECT_EQ(linije(k, april),
              (QStringList{QStringLiteral("601/0:0/100"), QStringLiteral("0/501:500/0")}));

    struct Slucaj {
        const char* opis;
        QDateTime izvod;  // invalid: the statement's date is unknown
        int zur, zir;
        double kurs;
    };
    // Without a statement date the latest calculation counts (118.0). With one, a calculation
    // counts up to and including that day: 15 April still sees March's 117.5, 30 April already
    // sees 118.0. When nothing fits the result is -1. The last case also shows that the line
    // entered by hand, which reads back as 0/0, is not matched when no invoice is given.
    const std::vector<Slucaj> slucajevi = {
        {"bez datuma izvoda", {}, 0, 501, 118.0},
        {"izvod u aprilu pre obracuna", danKursneRazlike(2026, 4, 15), 0, 501, 117.5},
        {"izvod na dan obracuna", danKursneRazlike(2026, 4, 30), 601, 0, 118.0},
        {"izvod pre svih", danKursneRazlike(2026, 1, 15), 601, 0, -1},
        {"faktura bez obracuna", {}, 0, 999, -1},
        {"bez fakture", {}, 0, 0, -1},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Each case installs its own hook, which holds a copy of the date and returns it whatever
        // integer it is passed.
        KursneRazlike::postaviDatumIzvoda([d = s.izvod](const QSqlDatabase&, int) { return d; });
        EXPECT_DOUBLE_EQ(k.DajPoslednjiKurs(12, s.zur, s.zir), s.kurs);
    }
    // A posted calculation keeps its lines.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "UPDATE Zag_Obracuni_Kursnih_Razlika SET Zokr_Proknjizeno_Fin = -1 WHERE Zokr_Id = :z"),
        {{QStringLiteral("z"), april}});
    // With the incoming list empty, a remake would leave only the line of 501, so the count of 2
    // proves that the old lines were not touched.
    ulazne.clear();
    EXPECT_FALSE(k.NapraviStavkeObracunaKursnihRazlika(april));
    EXPECT_EQ(linije(k, april).size(), 2);
}

}  // namespace
