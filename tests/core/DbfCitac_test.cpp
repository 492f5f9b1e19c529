// The dBASE reader: fields and rows of a table it wrote, deleted rows skipped, blank numbers
// and dates empty, and files cut short or corrupted refused with a reason, never a crash.
#include "core/DbfCitac.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QByteArray tabela() {
    return DbfCitac::Napravi(
        {{"NAZIV", 'C', 12}, {"KOL", 'N', 8, 2}, {"DAT", 'D', 8}, {"AKTIVAN", 'L', 1}},
        {{s("Čačak"), s("1.5"), s("20260105"), s("T")},
         {s("obrisan"), s("2"), s("20260106"), s("F")},
         {s("  prazno"), QString(), QString(), QString()}},
        {false, true, false});
}

TEST(DbfCitac, ReadsFieldsAndRows) {
    const DbfCitac::Rezultat r = DbfCitac::Procitaj(tabela());
    ASSERT_TRUE(r.ok()) << r.greska.toStdString();
    RecordSet rs = r.redovi;
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(r.obrisanih, 1);
    EXPECT_EQ(rs.value(s("naziv")).toString(), s("Čačak"));
    EXPECT_DOUBLE_EQ(rs.value(s("KOL")).toDouble(), 1.5);
    EXPECT_EQ(rs.value(s("DAT")).toDateTime().date(), QDate(2026, 1, 5));
    EXPECT_TRUE(rs.value(s("AKTIVAN")).toBool());
    rs.MoveNext();
    // Leading blanks stay; the padding goes; a blank number and date are empty.
    EXPECT_EQ(rs.value(s("NAZIV")).toString(), s("  prazno"));
    EXPECT_TRUE(rs.value(s("KOL")).isNull());
    EXPECT_TRUE(rs.value(s("DAT")).isNull());
    EXPECT_TRUE(rs.value(s("AKTIVAN")).isNull());
}

TEST(DbfCitac, RefusesBrokenFiles) {
    const QByteArray dobra = tabela();
    const int zaglavlje = 32 + 4 * 32 + 1;
    struct Slucaj {
        const char* naziv;
        std::function<void(QByteArray&)> pokvari;
    };
    const std::vector<Slucaj> slucajevi{
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"not dBASE III", [](QByteArray& b) { b[0] = 0x02; }},
        {"header longer than the file",
         [](QByteArray& b) {
             b[8] = char(0xFF);
             b[9] = char(0x7F);
         }},
        {"record length off", [](QByteArray& b) { b[10] = char(b[10] + 1); }},
        {"unknown field type", [](QByteArray& b) { b[32 + 11] = 'X'; }},
        {"field of length 0", [](QByteArray& b) { b[32 + 16] = 0; }},
        {"no header end", [&](QByteArray& b) { b[zaglavlje - 1] = 'A'; }},
        {"more rows than bytes", [](QByteArray& b) { b[4] = 100; }},
        {"bad row mark", [&](QByteArray& b) { b[zaglavlje] = 'X'; }},
        {"letters in a number", [&](QByteArray& b) { b[zaglavlje + 1 + 12 + 7] = 'x'; }},
        {"a month 13",
         [&](QByteArray& b) {
             b[zaglavlje + 1 + 20 + 4] = '1';
             b[zaglavlje + 1 + 20 + 5] = '3';
         }},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        QByteArray b = dobra;
        c.pokvari(b);
        const DbfCitac::Rezultat r = DbfCitac::Procitaj(b);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.redovi.IsOpen());
    }
}

// Every cut of the file and many random corruptions: refused or read, never a crash; a cut
// into the rows is always refused.
TEST(DbfCitac, FuzzedFiles) {
    const QByteArray dobra = tabela();
    for (int n = 0; n < dobra.size(); ++n) {
        const DbfCitac::Rezultat r = DbfCitac::Procitaj(dobra.left(n));
        // Only the end-of-file mark may go.
        EXPECT_EQ(r.ok(), n == dobra.size() - 1) << n;
    }
    std::mt19937 g(50);
    std::uniform_int_distribution<int> mesto(0, int(dobra.size()) - 1), bajt(0, 255), broj(1, 6);
    int procitanih = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray b = dobra;
        for (int k = broj(g); k > 0; --k) b[mesto(g)] = char(bajt(g));
        const DbfCitac::Rezultat r = DbfCitac::Procitaj(b);
        if (r.ok()) {
            ++procitanih;
            EXPECT_LE(r.redovi.RecordCount(), 3);
        } else {
            EXPECT_FALSE(r.greska.isEmpty());
        }
    }
    EXPECT_GT(procitanih, 0);
}

TEST(DbfCitac, OnlyExistingRegularFiles) {
    QTemporaryDir d;
    EXPECT_FALSE(DbfCitac::ProcitajFajl(d.path() + s("/nema.dbf")).ok());
    EXPECT_FALSE(DbfCitac::ProcitajFajl(d.path()).ok());
}

}  // namespace
