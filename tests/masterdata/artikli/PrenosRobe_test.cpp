/*
 * Covers bringing articles into the active firm: copying them from another firm, and importing
 * names and prices from a worksheet. RadnaSveska::PrviList turns a workbook file into a table of
 * QVariant cells, clsRoba::RedoviSveske cuts that table down to import rows, and UveziRedove
 * writes them to Roba. The database tests share a fixture with two firms, while the tests of .xls
 * files and of sheet limits need no database and generate their workbooks with Python.
 */
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/RadnaSveska.h"
#include "masterdata/artikli/clsRoba.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <xlsxwriter.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <limits>

using namespace zorel;

namespace {

QString tPrenosRobe(const char* s) { return QString::fromUtf8(s); }

// Firm 1 is the active one, and firm 2 is added as the source to copy from.
class PrenosRobeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
    }
    int grupa(int komId, const char* naziv) {
        return Sql::skalar(
                   db(),
                   tPrenosRobe("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv, "
                               "Grp_Oznaka) VALUES (:k, 13, 1, :n, 'OZ') RETURNING Grp_Id"),
                   {{tPrenosRobe("k"), komId}, {tPrenosRobe("n"), tPrenosRobe(naziv)}})
            .toInt();
    }
    // A grpId of 0 is stored as NULL, and a null naziv becomes "Artikal " plus the code. The euro
    // price starts at 1, so a price set by an import shows up as a change.
    int artikal(int komId, const char* sifra, int grpId = 0, const char* dob = "",
                const char* naziv = nullptr) {
        return Sql::skalar(
                   db(),
                   tPrenosRobe(
                       "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Grp_Id, Rob_Sifra, "
                       "Rob_Sifra_Dob, Rob_NAZIV, Rob_Cena, Rob_Cena_Eur) VALUES (:k, 13, 4, "
                       "750, :g, :s, :d, :n, 10, 1) RETURNING Rob_Id"),
                   {{tPrenosRobe("k"), komId},
                    {tPrenosRobe("g"), grpId > 0 ? QVariant(grpId) : QVariant()},
                    {tPrenosRobe("s"), tPrenosRobe(sifra)},
                    {tPrenosRobe("d"), tPrenosRobe(dob)},
                    {tPrenosRobe("n"),
                     naziv ? tPrenosRobe(naziv)
                           : QString(tPrenosRobe("Artikal ") + tPrenosRobe(sifra))}})
            .toInt();
    }
    int broj(const char* sql) { return Sql::skalar(db(), tPrenosRobe(sql)).toInt(); }
    test::TestRukovalac poruke;
};

TEST_F(PrenosRobeDb, KopiranjeSifarnika) {
    const int g2 = grupa(2, "Pice");
    grupa(1, "Pice");  // the active firm's group of that name is linked
    artikal(2, "00001", g2);
    artikal(2, "00002");
    // Firm 1 has no group Hrana, so the copy has to create it there.
    artikal(2, "00003", grupa(2, "Hrana"));
    artikal(1, "00002");  // a code the active firm has: skipped
    clsRoba r;
    // Three source articles less the existing 00002 gives 2; with the one already present, firm 1
    // ends up with 3.
    EXPECT_EQ(r.KopiranjeSifarnika(2), 2);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Kom_Id = 1"), 3);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupe_Roba WHERE Kom_Id = 1 AND Grp_Naziv = 'Pice'"), 1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba r INNER JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
                   "WHERE r.Kom_Id = 1 AND g.Kom_Id = 1 AND g.Grp_Naziv = 'Hrana'"),
              1);
    // A copy that kept the source Grp_Id would be counted here. The inner join passes over
    // articles without a group, such as 00002.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba r INNER JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
                   "WHERE r.Kom_Id = 1 AND g.Kom_Id <> 1"),
              0);
    // A second run adds nothing; the active firm is the one it was.
    EXPECT_EQ(r.KopiranjeSifarnika(2), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Kom_Id = 1"), 3);
    EXPECT_EQ(sesija().lngKomId, 1);
}

TEST_F(PrenosRobeDb, UvozIzRadneSveske) {
    // Being the highest code, 99999 makes the next new article 100000.
    artikal(1, "99999", 0, "D1");
    artikal(1, "00005", 0, "", "Mleko");
    using T = std::vector<std::vector<QVariant>>;
    // The first row is the header. The nine rows after it are kept, bad prices included, because
    // prices are judged later in UveziRedove; the row without a name ends the list, so Y is not
    // reached.
    const T list = {
        {tPrenosRobe("Sifra"), tPrenosRobe("Naziv"), tPrenosRobe("Cena")},
        {tPrenosRobe("D1"), tPrenosRobe("Bilo sta"), 2.5},    // by supplier code
        {QVariant(), tPrenosRobe("Mleko"), 3.0},              // by name
        {tPrenosRobe("N7"), tPrenosRobe("Novi"), 4.0},        // new: 100000
        {tPrenosRobe("N7"), tPrenosRobe("Novi drugi"), 5.0},  // the same new code: found, priced
        {tPrenosRobe("N8"), tPrenosRobe("Los"), tPrenosRobe("abc")},  // not a number: left out
        {77.0, tPrenosRobe("Broj kao sifra"), QVariant()},  // a numeric code as text, no price: 0
        // No finite price, a negative one, one past what a price holds: left out.
        {tPrenosRobe("N9"), tPrenosRobe("Beskonacna"), std::numeric_limits<double>::infinity()},
        {tPrenosRobe("N10"), tPrenosRobe("Negativna"), -1.0},
        {tPrenosRobe("N11"), tPrenosRobe("Prevelika"), tPrenosRobe("1e300")},
        {tPrenosRobe("X"), QVariant(), 1.0},  // the end
        {tPrenosRobe("Y"), tPrenosRobe("Posle kraja"), 1.0},
    };
    const std::vector<RedUvozaRobe> redovi = clsRoba::RedoviSveske(list);
    ASSERT_EQ(redovi.size(), 9u);
    // Index 5 is the row with 77.0: the number becomes the text 77, without a decimal part.
    EXPECT_EQ(redovi[5].sifraDobavljaca, tPrenosRobe("77"));
    clsRoba r;
    // The result holds the worksheet row numbers of the refused rows, counted from 1 with the
    // header. N8 is at index 4 of redovi, and 4 + 2 gives row 6; N9 to N11 give 8 to 10. The row
    // with no price is accepted and so is not listed.
    EXPECT_EQ(r.UveziRedove(redovi, 0), (QVector<int>{6, 8, 9, 10}));
    // The condition is pasted into the SQL and one value is read, so it should match a single
    // article.
    auto eur = [&](const char* uslov) {
        return Sql::skalar(db(), QString(tPrenosRobe("SELECT Rob_Cena_Eur FROM Roba WHERE ") +
                                         tPrenosRobe(uslov)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(eur("Rob_Sifra = '99999'"), 2.5);
    EXPECT_DOUBLE_EQ(eur("Rob_Sifra = '00005'"), 3.0);
    // The first N7 row creates the article at 4.0 and the second finds it by supplier code and
    // sets 5.0.
    EXPECT_DOUBLE_EQ(eur("Rob_Sifra = '100000'"), 5.0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra_Dob = 'N7' AND Tr_Id = 13 AND "
                   "Por_Id = 4 AND Jm_Id = 750 AND Rob_Aktivna <> 0"),
              1);
    // N8 was refused between the two new articles, yet this one gets 100001, so a refused row uses
    // up no code.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra = '100001' AND Rob_Sifra_Dob = "
                   "'77'"),
              1);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra_Dob IN ('N8', 'N9', 'N10', "
                   "'N11')"),
              0);
    // A sheet whose second row has no name imports nothing.
    EXPECT_TRUE(
        clsRoba::RedoviSveske(T{{tPrenosRobe("a")}, {tPrenosRobe("b"), QVariant(), 1.0}}).empty());
}

TEST_F(PrenosRobeDb, CitanjeXlsx) {
    // Held in a variable because constData() points into it; the bytes of a temporary would be
    // gone after the statement.
    const QByteArray put = (folder() + tPrenosRobe("/roba.xlsx")).toUtf8();
    lxw_workbook* wb = workbook_new(put.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Roba");
    // libxlsxwriter counts rows and columns from 0, so these positions match the indexes of the
    // table read back.
    worksheet_write_string(ws, 0, 0, "Sifra", nullptr);
    worksheet_write_string(ws, 1, 0, "D-1", nullptr);
    worksheet_write_string(ws, 1, 1, "Čaj od nane", nullptr);
    worksheet_write_number(ws, 1, 2, 12.75, nullptr);
    worksheet_write_number(ws, 2, 0, 42, nullptr);
    worksheet_write_string(ws, 2, 1, "Kafa", nullptr);
    // libxlsxwriter writes the file when the workbook is closed, so reading has to wait for this.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    const RadnaSveska::Rezultat r = RadnaSveska::PrviList(QString::fromUtf8(put));
    ASSERT_TRUE(r.tabela) << r.greska.toStdString();
    // A reference into r, which must outlive it.
    const RadnaSveska::Tabela& tab = *r.tabela;
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab[1][1].toString(), tPrenosRobe("Čaj od nane"));
    EXPECT_DOUBLE_EQ(tab[1][2].toDouble(), 12.75);
    const std::vector<RedUvozaRobe> redovi = clsRoba::RedoviSveske(tab);
    ASSERT_EQ(redovi.size(), 2u);
    // The cell holds the number 42, and its price cell was not written, hence the 0 below.
    EXPECT_EQ(redovi[1].sifraDobavljaca, tPrenosRobe("42"));
    EXPECT_DOUBLE_EQ(redovi[1].cenaEur.toDouble(), 0);
    // Neither path exists, since the workbook was saved as roba.xlsx. A failed read leaves tabela
    // empty, which callers must test before using it.
    EXPECT_FALSE(RadnaSveska::PrviList(folder() + tPrenosRobe("/nema.xlsx")).tabela);
    EXPECT_FALSE(RadnaSveska::PrviList(folder() + tPrenosRobe("/roba.xls")).tabela);
}

// An .xls workbook written by python3-xlwt (installed by the setup script): texts with Serbian
// letters, whole and decimal numbers, an empty cell and a gap row; a crafted file is refused.
TEST(RadnaSveska, CitanjeXls) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString put = dir.filePath(tPrenosRobe("roba.xls"));
    static const char* kSkript = R"(
import sys, xlwt
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Roba")
ws.write(0, 0, "Sifra"); ws.write(0, 1, "Naziv"); ws.write(0, 2, "Cena")
ws.write(1, 0, "D-1"); ws.write(1, 1, u"\u010caj od nane \u0161\u0111\u017e"); ws.write(1, 2, 12.75)
ws.write(2, 0, 42); ws.write(2, 1, "Kafa")
ws.write(4, 1, "Posle praznog reda"); ws.write(4, 2, 3)
wb.save(sys.argv[1])
)";
    QProcess p;
    p.start(QFile::exists(tPrenosRobe("/usr/bin/python3")) ? tPrenosRobe("/usr/bin/python3")
                                                           : tPrenosRobe("python3"),
            {tPrenosRobe("-c"), QString::fromLatin1(kSkript), put});
    // waitForFinished also returns false when the process cannot start, so the exit code is looked
    // at only after a finished run. Python's error output becomes the failure message.
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0)
        << p.readAllStandardError().toStdString();

    const RadnaSveska::Rezultat r = RadnaSveska::PrviList(put);
    ASSERT_TRUE(r.tabela) << r.greska.toStdString();
    const RadnaSveska::Tabela& tab = *r.tabela;
    // The last written row has index 4, so 5 rows means the gap is kept as a row and indexes still
    // match the sheet.
    ASSERT_EQ(tab.size(), 5u);
    EXPECT_EQ(tab[1][1].toString(), tPrenosRobe("Čaj od nane šđž"));
    EXPECT_DOUBLE_EQ(tab[1][2].toDouble(), 12.75);
    // The row may end before the price column or hold an invalid QVariant there; both count as
    // empty. The size is tested first to keep the index in range.
    EXPECT_FALSE(tab[2].size() > 2 && tab[2][2].isValid());
    const std::vector<RedUvozaRobe> redovi = clsRoba::RedoviSveske(tab);
    // Rows 1 and 2 are taken and the gap at 3 stops the reading, so the named row after it is left
    // out.
    ASSERT_EQ(redovi.size(), 2u);  // ends at the first row without a name
    EXPECT_EQ(redovi[0].sifraDobavljaca, tPrenosRobe("D-1"));
    EXPECT_EQ(redovi[1].sifraDobavljaca, tPrenosRobe("42"));
    EXPECT_DOUBLE_EQ(redovi[1].cenaEur.toDouble(), 0);

    // Not a workbook, and a workbook cut short: an error, no rows.
    for (const QByteArray& sadrzaj : {QByteArray("nije radna sveska"), QByteArray()}) {
        // Both passes reuse one file name. Truncate clears the first text, so the second pass
        // leaves a file of zero bytes.
        QFile f(dir.filePath(tPrenosRobe("lose.xls")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sadrzaj);
        f.close();
        EXPECT_FALSE(RadnaSveska::PrviList(f.fileName()).tabela);
    }
    QFile cela(put);
    ASSERT_TRUE(cela.open(QIODevice::ReadOnly));
    const QByteArray bajtovi = cela.readAll();
    QFile pola(dir.filePath(tPrenosRobe("pola.xls")));
    ASSERT_TRUE(pola.open(QIODevice::WriteOnly));
    // The first half keeps a genuine beginning, so looking at the leading bytes alone would not be
    // enough to refuse it.
    pola.write(bajtovi.left(bajtovi.size() / 2));
    // Closing flushes QFile's buffer, so the reader sees all the bytes written.
    pola.close();
    EXPECT_FALSE(RadnaSveska::PrviList(pola.fileName()).tabela);
}

// A crafted .xlsx whose row or column reference lies beyond a sheet's limits is refused rather
// than allocated up to it; one inside them is read.
TEST(RadnaSveska, XlsxVanGranicaLista) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The archive holds a single sheet part and no workbook part, and the first case must still be
    // read from it. The text is inline, so no shared string table is needed. The arguments are the
    // path, the row reference and the cell reference.
    static const char* kSkript = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/worksheets/sheet1.xml",
        '<worksheet><sheetData><row r="%s"><c r="%s" t="inlineStr"><is><t>x</t></is></c></row>'
        '</sheetData></worksheet>' % (sys.argv[2], sys.argv[3]))
)";
    // An .xlsx sheet ends at row 1048576 and column XFD, so 1048577 and XFE are each the first
    // value past the limit. Twelve letters Z make a column number above 26 to the 12th power,
    // about 9.5e16, which does not fit in 32 bits.
    const struct {
        const char *red, *celija;
        bool cita;
    } slucajevi[] = {
        {"3", "B3", true},    {"2000000000", "A2000000000", false}, {"1048577", "A1048577", false},
        {"1", "XFE1", false}, {"1", "ZZZZZZZZZZZZ1", false},
    };
    for (const auto& c : slucajevi) {
        // The references are part of the name, so each case gets its own file, as in 3B3.xlsx.
        const QString put =
            dir.filePath(tPrenosRobe(c.red) + tPrenosRobe(c.celija) + tPrenosRobe(".xlsx"));
        QProcess p;
        p.start(QFile::exists(tPrenosRobe("/usr/bin/python3")) ? tPrenosRobe("/usr/bin/python3")
                                                               : tPrenosRobe("python3"),
                {tPrenosRobe("-c"), QString::fromLatin1(kSkript), put, tPrenosRobe(c.red),
                 tPrenosRobe(c.celija)});
        ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0)
            << p.readAllStandardError().toStdString();
        const RadnaSveska::Rezultat r = RadnaSveska::PrviList(put);
        EXPECT_EQ(bool(r.tabela), c.cita) << c.celija;
        // The table is opened only if it exists and was expected; a mismatch has already been
        // reported above, and the loop goes on to the next case.
        if (r.tabela && c.cita) {
            // B3 is row index 2 and column index 1, so the two rows before it must be present for
            // the indexes to match.
            ASSERT_EQ(r.tabela->size(), 3u);
            EXPECT_EQ((*r.tabela)[2][1].toString(), tPrenosRobe("x"));
        }
    }
}

}  // namespace
