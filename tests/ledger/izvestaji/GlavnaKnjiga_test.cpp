// The general ledger overview's rows: the prefix walk, the roll-up, the filter of levels and
// range, the totals, and the account selection by period, date basis and voucher type.
#include "ledger/izvestaji/GlavnaKnjiga.h"
#include "data/Sql.h"
#include "ledger/nalozi/RedBilansa.h"
#include "tests/ledger/konta/KontaTest.h"

#include <cmath>

using namespace zorel;

namespace {

struct Konto {
    const char* konto;
    double psD, ukD;
};
RecordSet izbor(const std::vector<Konto>& konta) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Kon_Konto"), AdoTip::adVarWChar, 8},
                                       {QStringLiteral("Kon_Naziv"), AdoTip::adVarWChar, 200},
                                       {QStringLiteral("PS_Duguje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("PS_Potrazuje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Uku_Duguje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Uku_Potrazuje"), AdoTip::adDouble, 8}});
    for (const Konto& k : konta)
        rs.dodajRed({QString::fromLatin1(k.konto),
                     QString(QStringLiteral("N") + QLatin1String(k.konto)),
                     k.psD ? QVariant(k.psD) : QVariant(), QVariant(),
                     k.ukD ? QVariant(k.ukD) : QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

// "konto koji izveden ps/prom/uku" per row, empty amounts as 0.
QStringList opis(RecordSet rs) {
    QStringList l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        l << QStringLiteral("%1 %2 %3 %4/%5/%6")
                 .arg(rs.value(QStringLiteral("KON_KONTO")).toString())
                 .arg(rs.value(QStringLiteral("Koji")).toInt())
                 .arg(rs.value(QStringLiteral("Izveden")).toInt())
                 .arg(rs.value(QStringLiteral("PS_DUGUJE")).toDouble())
                 .arg(rs.value(QStringLiteral("PROM_DUGUJE")).toDouble())
                 .arg(rs.value(QStringLiteral("UKU_DUGUJE")).toDouble());
    return l;
}
QStringList konta(RecordSet rs) {
    QStringList l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.value(0).toString();
    return l;
}

// Prefix rows before the first account that has them; an account with postings of its own
// keeps them while its parent gathers it and its sub-account; a prefix and an account without
// postings below them disappear; the selection's order does not matter.
const std::vector<Konto> kKonta{{"200", 0, 0}, {"1001", 0, 7}, {"0211", 0, 10},
                                {"1", 0, 0},   {"100", 5, 20}, {"12", 0, 0}};

TEST(GlavnaKnjiga, PrefiksiISabiranje) {
    EXPECT_EQ(
        opis(GlavnaKnjiga::Redovi(izbor(kKonta))),
        QStringList({"0 1 1 0/10/10", "02 2 1 0/10/10", "021 3 1 0/10/10", "0211 4 0 0/10/10",
                     "1 1 1 5/22/27", "10 2 1 5/22/27", "100 3 0 5/15/20", "1001 4 0 0/7/7"}));
}

TEST(GlavnaKnjiga, FilterISume) {
    const RecordSet redovi = GlavnaKnjiga::Redovi(izbor(kKonta));
    struct Slucaj {
        std::vector<int> nivoi;
        const char *od, *doKonta;
        QStringList konta;
        double ukupnoDuguje;
    };
    const std::vector<Slucaj> slucajevi{
        {{}, "", "", {"0", "02", "021", "0211", "1", "10", "100", "1001"}, 37},
        {{1}, "", "", {"0", "1"}, 37},
        {{1, 4}, "", "", {"0", "0211", "1", "1001"}, 37},
        // 100 has postings of its own: its sub-account is shown but not added again.
        {{3, 4}, "", "", {"021", "0211", "100", "1001"}, 30},
        {{2}, "", "02", {"02"}, 10},
        {{}, "", "02", {"0", "02", "021", "0211"}, 10},
        // As text, 1 lies after every completed bound that begins with 0 and before 10.
        {{}, "03", "1", {"1", "10", "100", "1001"}, 27},
        {{}, "1", "", {"1", "10", "100", "1001"}, 27},
        {{4}, "1", "  ", {"1001"}, 7},
        {{}, "10019", "10019999", {}, 0},
    };
    for (const Slucaj& s : slucajevi) {
        GlavnaKnjiga::Filter f;
        for (int n : s.nivoi) f.nivoi[n - 1] = true;
        f.od = QLatin1String(s.od);
        f.doKonta = QLatin1String(s.doKonta);
        const RecordSet prikazani = GlavnaKnjiga::Filtriraj(redovi, f);
        EXPECT_EQ(konta(prikazani), s.konta) << s.od << "-" << s.doKonta;
        EXPECT_DOUBLE_EQ(GlavnaKnjiga::Sume(prikazani)[4], s.ukupnoDuguje) << s.od;
    }
    EXPECT_EQ(GlavnaKnjiga::DopunjenDo(QStringLiteral("02")), QStringLiteral("02999999"));
    EXPECT_EQ(GlavnaKnjiga::DopunjenDo(QStringLiteral("123456789")), QStringLiteral("123456789"));
}

class GlavnaKnjigaDb : public test::KontaTest {};

// Every account, with or without lines; the period on the chosen date; the voucher type on the
// voucher or, for "BREM", on the line; every voucher counts, posted or not.
TEST_F(GlavnaKnjigaDb, IzborKonta) {
    const int k1 = konto("2020", "Kupci");
    konto("2030", "Bez prometa");
    const int t1 = Sql::skalar(db(), QStringLiteral("INSERT INTO Tipovi_Knjiznih_Naloga "
                                                    "(Tkn_NAZIV) VALUES ('A') RETURNING Tkn_Id"))
                       .toInt();
    const int ps = nalog(1, QDate(2026, 1, 1), {{k1, 10, 0}});
    const int z = nalog(2, QDate(2026, 3, 1), {{k1, 5, 2}}, QDate(2027, 1, 2));
    nalog(2, QDate(2025, 12, 31), {{k1, 100, 0}});
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Kn SET Tkn_Id = :t WHERE Zkn_Id = :z"),
                {{QStringLiteral("t"), t1}, {QStringLiteral("z"), ps}});
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Kn SET Tkn_Id = :t WHERE Zkn_Id = :z"),
                {{QStringLiteral("t"), t1}, {QStringLiteral("z"), z}});
    struct Slucaj {
        bool knj;
        int tkn;
        bool stavke;
        QString red;  // 2020: ps/uku debit, uku credit
    };
    for (const Slucaj& s : std::vector<Slucaj>{{false, 0, false, "10/15/2"},
                                               {true, 0, false, "10/10/0"},
                                               {false, t1, false, "10/10/0"},
                                               {false, t1, true, "0/5/2"}}) {
        RecordSet rs = GlavnaKnjiga::IzborKonta(
            {QDate(2026, 1, 1), QDate(2026, 12, 31), s.knj, s.tkn, s.stavke});
        ASSERT_EQ(brojevi(rs), QStringList({"2020", "2030"}));
        rs.MoveFirst();
        EXPECT_EQ(QStringLiteral("%1/%2/%3")
                      .arg(rs.value(QStringLiteral("PS_Duguje")).toDouble())
                      .arg(rs.value(QStringLiteral("Uku_Duguje")).toDouble())
                      .arg(rs.value(QStringLiteral("Uku_Potrazuje")).toDouble()),
                  s.red)
            << s.knj << s.tkn << s.stavke;
        rs.MoveNext();
        EXPECT_TRUE(rs.value(QStringLiteral("Uku_Duguje")).isNull());
    }
}

// Sums in cents (a line of 3.333 x 99.99), the opening balance apart, the last second of the
// period in and the first after it out; another firm's voucher on the account left out.
TEST_F(GlavnaKnjigaDb, IzborKontaCenti) {
    const int k1 = konto("2020", "Kupci");
    konto("2030", "Bez prometa");
    test::dodajFirmu(db(), 2);
    const double red = std::round(3.333 * 99.99 * 100) / 100;  // 333.27
    nalog(1, QDate(2026, 1, 1), {{k1, 1234.56, 0}});
    nalog(2, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), {{k1, red, 0.10}});
    nalog(2, QDate(2027, 1, 1), {{k1, 0.01, 0}});
    nalog(2, QDate(2026, 6, 1), {{k1, 50.05, 0}}, QDate(), 2);
    RecordSet rs =
        GlavnaKnjiga::IzborKonta({QDate(2026, 1, 1), QDate(2026, 12, 31), false, 0, false});
    ASSERT_EQ(brojevi(rs), QStringList({"2020", "2030"}));
    rs.MoveFirst();
    EXPECT_NEAR(rs.value(QStringLiteral("PS_Duguje")).toDouble(), 1234.56, 1e-9);
    EXPECT_EQ(rs.value(QStringLiteral("PS_Potrazuje")).toDouble(), 0.0);
    EXPECT_NEAR(rs.value(QStringLiteral("Uku_Duguje")).toDouble(), 1567.83, 1e-9);
    EXPECT_NEAR(rs.value(QStringLiteral("Uku_Potrazuje")).toDouble(), 0.10, 1e-9);
    rs.MoveNext();
    EXPECT_TRUE(rs.value(QStringLiteral("PS_Duguje")).isNull());
}

}  // namespace
