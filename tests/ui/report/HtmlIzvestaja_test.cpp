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

report::Izvestaj izgled() {
    report::Izvestaj r;
    r.poljaUYu = true;
    report::Sekcija& z = r.dodajSekciju(s("Zaglavlje"), report::Oblast::ZaglavljeStrane, 600);
    z.tekst(s("lblNaslov"), 0, 0, 5000, 300, s("Obra~un <zarada> & \"plate\""));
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
    EXPECT_EQ(html.count(s("<div class=\"s\"")), 2);
    EXPECT_TRUE(html.contains(s("<title>Listić</title>")));
    EXPECT_TRUE(html.contains(s("Obračun &lt;zarada&gt; &amp; &quot;plate&quot;")));
    for (const char* t : {"Čačak", "Đorđe", "Šabac", "str. 1 od 2", "str. 2 od 2"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(html.count(s("<line ")), 2);
    EXPECT_EQ(html.count(s("<rect ")), 2);

    QTemporaryDir dir;
    const QString put = dir.filePath(s("a.html"));
    ASSERT_TRUE(report::IzveziHtml(*m, put, QString::fromUtf8("Listić")));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), html);
    EXPECT_FALSE(report::IzveziHtml(*m, dir.filePath(s("nema/a.html"))));
}

}  // namespace
}  // namespace zorel
