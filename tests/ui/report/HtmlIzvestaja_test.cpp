// The page model as an HTML file: every page, texts in Unicode and escaped, lines and boxes,
// the page count, and a file that cannot be written.
#include "ui/report/HtmlIzvestaja.h"
#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace zorel {
namespace {

// A small layout for the first test: a page header with two texts, a line and a box, and one field
// for a record. The detail section is 6000 high, so three records do not fit on one page.
report::Izvestaj izgled() {
    report::Izvestaj r;
    // The record texts write some letters as ASCII signs; with this flag "^a~ak" is expected to
    // come out as "Čačak".
    r.poljaUYu = true;
    report::Sekcija& z = r.dodajSekciju(s("Zaglavlje"), report::Oblast::ZaglavljeStrane, 600);
    z.tekst(s("lblNaslov"), 0, 0, 5000, 300, s("Obra~un <zarada> & \"plate\""));
    // The marks are replaced by the page number and the page count, giving "str. 1 od 2" on the
    // first page.
    z.tekst(s("lblStrana"), 6000, 0, 2000, 300, s("str. {N} od {M}"));
    z.linija(s("lin"), 0, 400, 9000, 400);
    z.okvir(s("box"), 0, 450, 1500, 100);
    report::Sekcija& d = r.dodajSekciju(s("Detalji"), report::Oblast::Detalji, 6000);
    d.polje(s("fldIme"), s("Ime"), 0, 0, 5000, 300);
    return r;
}

TEST(HtmlIzvestaja, StraneTekstoviICrte) {
    RecordSet rs = RecordSet::napravi({{s("Ime"), AdoTip::adVarChar, 50}});
    for (const char* ime : {"^a~ak", "\\or|e", "[abac"}) rs.dodajRed({QString::fromLatin1(ime)});
    rs.zavrsiUcitavanje();
    const auto m = izgled().slozi(rs);
    const QString html = report::HtmlIzvestaja(*m, QString::fromUtf8("Listić"));
    EXPECT_EQ(m->brojStrana(), 2);
    // A page is one such block, so the count matches the two pages of the model.
    EXPECT_EQ(html.count(s("<div class=\"s\"")), 2);
    EXPECT_TRUE(html.contains(s("<title>Listić</title>")));
    EXPECT_TRUE(html.contains(s("Obračun &lt;zarada&gt; &amp; &quot;plate&quot;")));
    for (const char* t : {"Čačak", "Đorđe", "Šabac", "str. 1 od 2", "str. 2 od 2"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    // The line and the box stand in the page header, which repeats, so two pages give two of each.
    EXPECT_EQ(html.count(s("<line ")), 2);
    EXPECT_EQ(html.count(s("<rect ")), 2);

    QTemporaryDir dir;
    const QString put = dir.filePath(s("a.html"));
    ASSERT_TRUE(report::IzveziHtml(*m, put, QString::fromUtf8("Listić")));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must hold the same text as the string, encoded as UTF-8.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), html);
    // The folder does not exist, and the export reports that by returning false.
    EXPECT_FALSE(report::IzveziHtml(*m, dir.filePath(s("nema/a.html"))));
}

// Each text's style as its font, colour and alignment give it, also when styles alternate, and
// its line breaks, escapes and letters outside ASCII (one outside the 16-bit range) in UTF-8.
TEST(HtmlIzvestaja, StiloviIPrelomi) {
    // One text with its style and the HTML expected for it. Sizes are in layout units, 15 to a
    // pixel: 1500 becomes 100.00px, 1000 becomes 66.67px and the height 300 becomes 20.00px.
    struct Slucaj {
        const char* tekst;
        report::Font font;
        QColor boja;
        report::Poravnanje poravnanje;
        int sirina;
        const char* html;  // from the width on
    };
    const report::Font obican{s("Arial"), 8, false, false};
    // In the first text CR LF is one break, a lone CR or LF is one each, and the closing LF CR
    // counts as two. The last case returns to the first one's style after two others.
    const std::vector<Slucaj> slucajevi{
        {"a\r\nb\rc\nd\n\r", obican, Qt::black, report::Poravnanje::Podrazumevano, 1500,
         "width:100.00px;height:20.00px;font-family:'Liberation Sans';font-size:8pt;"
         "font-weight:normal;font-style:normal;color:#000000;text-align:left;white-space:pre\">"
         "a<br>b<br>c<br>d<br><br></div>"},
        {"Žuta <&> \"ć\" \xF0\x9F\x98\x80!",
         {s("Tahoma"), 6.5, true, true},
         QColor(0x12, 0x34, 0x56),
         report::Poravnanje::Desno,
         1000,
         "width:66.67px;height:20.00px;font-family:'DejaVu Sans';font-size:6.5pt;"
         "font-weight:bold;font-style:italic;color:#123456;text-align:right;white-space:pre\">"
         "Žuta &lt;&amp;&gt; &quot;ć&quot; \xF0\x9F\x98\x80!</div>"},
        {"x", obican, Qt::black, report::Poravnanje::Centar, 1500,
         "width:100.00px;height:20.00px;font-family:'Liberation Sans';font-size:8pt;"
         "font-weight:normal;font-style:normal;color:#000000;text-align:center;white-space:pre\">"
         "x</div>"},
        {"y", obican, Qt::black, report::Poravnanje::Podrazumevano, 1500,
         "width:100.00px;height:20.00px;font-family:'Liberation Sans';font-size:8pt;"
         "font-weight:normal;font-style:normal;color:#000000;text-align:left;white-space:pre\">"
         "y</div>"},
    };
    report::Izvestaj r;
    report::Sekcija& z = r.dodajSekciju(s("Zaglavlje"), report::Oblast::ZaglavljeStrane, 3000);
    int vrh = 0;
    // The tops are 400 apart and the texts 300 high, so four of them fit into the header without
    // overlapping.
    for (size_t i = 0; i < slucajevi.size(); ++i, vrh += 400) {
        const Slucaj& c = slucajevi[i];
        report::Objekat& o = z.tekst(s("t") + QString::number(i), 0, vrh, c.sirina, 300,
                                     QString::fromUtf8(c.tekst), c.font);
        o.boja = c.boja;
        o.poravnanje = c.poravnanje;
    }
    // The data has no rows; the texts still appear because they belong to the page header.
    RecordSet rs = RecordSet::napravi({{s("Ime"), AdoTip::adVarChar, 50}});
    rs.zavrsiUcitavanje();
    const auto m = r.slozi(rs);
    QTemporaryDir dir;
    const QString put = dir.filePath(s("b.html"));
    ASSERT_TRUE(report::IzveziHtml(*m, put));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Kept as bytes, so the search below compares the UTF-8 of the file itself with the expected
    // pieces.
    const QByteArray html = f.readAll();
    EXPECT_EQ(QString::fromUtf8(html), report::HtmlIzvestaja(*m));
    for (const Slucaj& c : slucajevi) EXPECT_TRUE(html.contains(c.html)) << c.tekst;
}

}  // namespace
}  // namespace zorel
