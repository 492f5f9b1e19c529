// The band engine on small in-memory sets: groups and totals, conditions, growing sections,
// page breaks with carries and "page N of M", keeping a group together.
#include "ui/report/Izvestaj.h"
#include "data/RecordSet.h"
#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <functional>

namespace zorel::report {
namespace {

RecordSet podaci(const std::vector<std::pair<QString, double>>& redovi) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Grupa"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8}});
    for (const auto& [g, i] : redovi) rs.dodajRed({g, i});
    rs.zavrsiUcitavanje();
    return rs;
}

// A page body of `telo` twips.
Izvestaj osnova(int telo) {
    Izvestaj r;
    r.strana.gore = 500;
    r.strana.dole = kA4Visina - 500 - telo;
    return r;
}

// "object=text" of every text item, page by page.
std::vector<QString> tekstovi(StranicaModel& m, int strana) {
    std::vector<QString> r;
    const auto s = m.stranica(strana);
    for (const Stavka& st : s->stavke)
        if (st.vrsta == Stavka::Tekst) r.push_back(st.objekat + u'=' + m.tekst(st));
    return r;
}

TEST(Izvestaj, GrupeZbiroviIUslovi) {
    Izvestaj r = osnova(10000);
    const int g = r.dodajGrupu(QStringLiteral("G"), QStringLiteral("Grupa"));
    r.zbir(QStringLiteral("ZbirGrupe"), QStringLiteral("Iznos"), Operacija::Suma, Opseg::Grupa, g);
    r.zbir(QStringLiteral("Ukupno"), QStringLiteral("Iznos"));
    r.zbir(QStringLiteral("Broj"), QStringLiteral("Iznos"), Operacija::Broj);
    r.formula(QStringLiteral("Dupli"),
              [](const Kontekst& k) { return k.vrednost(QStringLiteral("Iznos")).toDouble() * 2; });
    r.dodajSekciju(QStringLiteral("ZG"), Oblast::ZaglavljeGrupe, 200, g)
        .polje(QStringLiteral("fGrupa"), QStringLiteral("Grupa"), 0, 0, 1000, 200);
    Sekcija& d = r.dodajSekciju(QStringLiteral("D"), Oblast::Detalji, 200);
    d.polje(QStringLiteral("fIznos"), QStringLiteral("Iznos"), 0, 0, 1000, 200).format =
        QStringLiteral("#,##0.00");
    d.polje(QStringLiteral("fTekuci"), QStringLiteral("Ukupno"), 1000, 0, 1000, 200).format =
        QStringLiteral("0");
    d.polje(QStringLiteral("fDupli"), QStringLiteral("Dupli"), 2000, 0, 1000, 200);
    // The previous record's value, shown only when the group goes on.
    Objekat& pre = d.polje(QStringLiteral("fPre"), QStringLiteral("Iznos"), 3000, 0, 1000, 200);
    pre.uslov = [](const Kontekst& k) {
        return k.prethodna(QStringLiteral("Grupa")) == k.vrednost(QStringLiteral("Grupa"));
    };
    Sekcija& velik = r.dodajSekciju(QStringLiteral("Velik"), Oblast::Detalji, 200);
    velik.tekst(QStringLiteral("tVelik"), 0, 0, 1000, 200, QStringLiteral("veliki"));
    velik.uslov = [](const Kontekst& k) {
        return k.vrednost(QStringLiteral("Iznos")).toDouble() > 4;
    };
    r.dodajSekciju(QStringLiteral("PG"), Oblast::PodnozjeGrupe, 200, g)
        .polje(QStringLiteral("fZbirGrupe"), QStringLiteral("ZbirGrupe"), 0, 0, 1000, 200);
    Sekcija& kraj = r.dodajSekciju(QStringLiteral("PI"), Oblast::PodnozjeIzvestaja, 200);
    kraj.polje(QStringLiteral("fUkupno"), QStringLiteral("Ukupno"), 0, 0, 1000, 200);
    kraj.polje(QStringLiteral("fBroj"), QStringLiteral("Broj"), 1000, 0, 1000, 200);

    const auto m = r.slozi(podaci({{"A", 1}, {"A", 2}, {"B", 3}, {"B", 5}}));
    ASSERT_EQ(m->brojStrana(), 1);
    const std::vector<QString> ocekivano = {
        "fGrupa=A",     "fIznos=1,00", "fTekuci=1",    "fDupli=2",  "fIznos=2,00", "fTekuci=3",
        "fDupli=4",     "fPre=2",      "fZbirGrupe=3", "fGrupa=B",  "fIznos=3,00", "fTekuci=6",
        "fDupli=6",     "fIznos=5,00", "fTekuci=11",   "fDupli=10", "fPre=5",      "tVelik=veliki",
        "fZbirGrupe=8", "fUkupno=11",  "fBroj=4"};
    EXPECT_EQ(tekstovi(*m, 0), ocekivano);
    // Sections follow one another down the page.
    const auto s = m->stranica(0);
    EXPECT_EQ(s->prva(QStringLiteral("fGrupa"))->mesto.top(), 500);
    EXPECT_EQ(s->prva(QStringLiteral("fIznos"))->mesto.top(), 700);
}

// A total of amounts with half a cent adds their decimal values: 129 rows of 6.175 print
// 796,58, where the binary sum 796.57499... would print 796,57.
TEST(Izvestaj, ZbirPoladinara) {
    Izvestaj r = osnova(10000);
    r.zbir(QStringLiteral("Ukupno"), QStringLiteral("Iznos"));
    Sekcija& kraj = r.dodajSekciju(QStringLiteral("PI"), Oblast::PodnozjeIzvestaja, 200);
    kraj.polje(QStringLiteral("fUkupno"), QStringLiteral("Ukupno"), 0, 0, 2000, 200).format =
        QStringLiteral("#,##0.00");
    std::vector<std::pair<QString, double>> redovi(129, {QStringLiteral("A"), 6.175});
    const auto m = r.slozi(podaci(redovi));
    EXPECT_EQ(tekstovi(*m, m->brojStrana() - 1).back(), QStringLiteral("fUkupno=796,58"));
}

// Rows are laid out as the set shows them when the report is laid out: sorted, filtered,
// without deleted rows; the caller's set may change afterwards.
TEST(Izvestaj, RedoviKakoIhSkupPokazuje) {
    struct Slucaj {
        const char* opis;
        std::function<void(RecordSet&)> pripremi;
        std::vector<QString> ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"svi", [](RecordSet&) {}, {"f=1", "f=2", "f=3", "f=4"}},
        {"sortirano",
         [](RecordSet& rs) { rs.setSort(QStringLiteral("Iznos DESC")); },
         {"f=4", "f=3", "f=2", "f=1"}},
        {"filtrirano",
         [](RecordSet& rs) { rs.setFilter(QStringLiteral("Iznos > 2")); },
         {"f=3", "f=4"}},
        {"obrisan red",
         [](RecordSet& rs) {
             rs.MoveFirst();
             rs.MoveNext();
             rs.Delete();
         },
         {"f=1", "f=3", "f=4"}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Izvestaj r = osnova(10000);
        r.dodajSekciju(QStringLiteral("D"), Oblast::Detalji, 200)
            .polje(QStringLiteral("f"), QStringLiteral("Iznos"), 0, 0, 1000, 200);
        RecordSet rs = podaci({{"A", 1}, {"A", 2}, {"B", 3}, {"B", 4}});
        c.pripremi(rs);
        const auto m = r.slozi(rs);
        rs.setSort(QStringLiteral("Grupa DESC, Iznos"));
        rs.MoveLast();
        EXPECT_EQ(tekstovi(*m, 0), c.ocekivano);
    }
}

TEST(Izvestaj, StraneSaDonosomPrenosomIBrojemOd) {
    Izvestaj r = osnova(1000);
    r.zbir(QStringLiteral("Tekuci"), QStringLiteral("Iznos"));
    r.zbir(QStringLiteral("Strane"), QStringLiteral("Iznos"), Operacija::Suma, Opseg::Strana);
    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZS"), Oblast::ZaglavljeStrane, 200);
    zs.tekst(QStringLiteral("tNaslov"), 0, 0, 2000, 200, QStringLiteral("Naslov"));
    Sekcija& donos = r.dodajSekciju(QStringLiteral("Donos"), Oblast::ZaglavljeStrane, 200);
    donos.polje(QStringLiteral("fDonos"), QStringLiteral("Tekuci"), 0, 0, 1000, 200);
    donos.uslov = [](const Kontekst& k) { return k.strana() > 1; };
    r.dodajSekciju(QStringLiteral("D"), Oblast::Detalji, 100)
        .polje(QStringLiteral("fIznos"), QStringLiteral("Iznos"), 0, 0, 1000, 100);
    Sekcija& ps = r.dodajSekciju(QStringLiteral("PS"), Oblast::PodnozjeStrane, 200);
    ps.polje(QStringLiteral("fPrenos"), QStringLiteral("Tekuci"), 0, 0, 1000, 200);
    ps.polje(QStringLiteral("fStrane"), QStringLiteral("Strane"), 1000, 0, 1000, 200);
    ps.tekst(QStringLiteral("tStrana"), 2000, 0, 2000, 200, QStringLiteral("Strana {N} od {M}"));

    std::vector<std::pair<QString, double>> redovi;
    for (int i = 1; i <= 20; ++i) redovi.push_back({"A", i});
    const auto m = r.slozi(podaci(redovi));
    EXPECT_NE(m->stranica(0), nullptr);
    EXPECT_FALSE(m->prebrojano());
    // Body 1000 - 200 (footer) - 200 (header) = 600: six rows on the first page, then four
    // under the carry line.
    ASSERT_EQ(m->brojStrana(), 5);
    const unsigned redova[] = {6, 4, 4, 4, 2};
    double zbir = 0;
    for (int i = 0; i < 5; ++i) {
        const auto s = m->stranica(i);
        EXPECT_EQ(s->objekta(QStringLiteral("tNaslov")).size(), 1u);
        double naStrani = 0;
        for (const Stavka* st : s->objekta(QStringLiteral("fIznos")))
            naStrani += st->tekst.toDouble();
        EXPECT_EQ(s->objekta(QStringLiteral("fIznos")).size(), redova[i]);
        if (i > 0)
            EXPECT_EQ(s->prva(QStringLiteral("fDonos"))->tekst.toDouble(), zbir);
        else
            EXPECT_EQ(s->prva(QStringLiteral("fDonos")), nullptr);
        zbir += naStrani;
        EXPECT_EQ(s->prva(QStringLiteral("fPrenos"))->tekst.toDouble(), zbir);
        EXPECT_EQ(s->prva(QStringLiteral("fStrane"))->tekst.toDouble(), naStrani);
        EXPECT_EQ(m->tekst(*s->prva(QStringLiteral("tStrana"))),
                  QStringLiteral("Strana %1 od 5").arg(i + 1));
        // The footer sits at the foot of the body.
        EXPECT_EQ(s->prva(QStringLiteral("fPrenos"))->mesto.top(), 500 + 800);
    }
    EXPECT_EQ(zbir, 210);
    EXPECT_EQ(m->stranica(5), nullptr);
}

TEST(Izvestaj, RastZadrzavanjeINoviList) {
    Izvestaj r = osnova(1000);
    const int g = r.dodajGrupu(QStringLiteral("G"), QStringLiteral("Grupa"));
    r.grupa(g).zadrziZajedno = true;
    r.dodajSekciju(QStringLiteral("ZG"), Oblast::ZaglavljeGrupe, 100, g)
        .polje(QStringLiteral("fGrupa"), QStringLiteral("Grupa"), 0, 0, 1000, 100);
    Sekcija& d = r.dodajSekciju(QStringLiteral("D"), Oblast::Detalji, 100);
    d.polje(QStringLiteral("fIznos"), QStringLiteral("Iznos"), 0, 0, 1000, 100);
    Objekat& dug = d.tekst(QStringLiteral("tDug"), 1000, 0, 300, 100, QStringLiteral("a b c"));
    dug.mozeRasti = true;
    dug.uslov = [](const Kontekst& k) {
        return k.vrednost(QStringLiteral("Iznos")).toDouble() == 1;
    };
    Sekcija& kraj = r.dodajSekciju(QStringLiteral("PI"), Oblast::PodnozjeIzvestaja, 100);
    kraj.noviListPre = true;
    kraj.tekst(QStringLiteral("tKraj"), 0, 0, 1000, 100, QStringLiteral("kraj"));

    // A: 3 rows, the first one two lines high; B with its header 600 twips, which fit a page
    // but not the rest of the first one.
    const auto m = r.slozi(
        podaci({{"A", 1}, {"A", 2}, {"A", 3}, {"B", 4}, {"B", 5}, {"B", 6}, {"B", 7}, {"B", 8}}));
    ASSERT_EQ(m->brojStrana(), 3);
    const auto s1 = m->stranica(0);
    // The text of row 1 wraps, so row 2 stands lower than one row's height below it.
    ASSERT_EQ(s1->objekta(QStringLiteral("fIznos")).size(), 3u);
    const int y2 = s1->objekta(QStringLiteral("fIznos"))[0]->mesto.top();
    const int y3 = s1->objekta(QStringLiteral("fIznos"))[1]->mesto.top();
    EXPECT_GT(y3 - y2, 200);
    EXPECT_EQ(s1->prva(QStringLiteral("tDug"))->mesto.height(), y3 - y2);
    EXPECT_EQ(s1->objekta(QStringLiteral("fGrupa")).size(), 1u);
    const auto s2 = m->stranica(1);
    EXPECT_EQ(s2->prva(QStringLiteral("fGrupa"))->tekst, QStringLiteral("B"));
    EXPECT_EQ(s2->objekta(QStringLiteral("fIznos")).size(), 5u);
    EXPECT_NE(m->stranica(2)->prva(QStringLiteral("tKraj")), nullptr);
}

// A growing text takes the height its text needs, not the rest of its section: it stands over
// no object below it.
TEST(Izvestaj, RastuciTekstNePrekrivaDonje) {
    Izvestaj r = osnova(5000);
    Sekcija& zi = r.dodajSekciju(QStringLiteral("ZI"), Oblast::ZaglavljeIzvestaja, 1000);
    zi.tekst(QStringLiteral("tRaste"), 0, 0, 3000, 200, QStringLiteral("kratko")).mozeRasti = true;
    zi.tekst(QStringLiteral("tDole"), 0, 600, 3000, 200, QStringLiteral("dole"));
    const auto m = r.slozi(podaci({{"A", 1}}));
    const auto st = m->stranica(0);
    const report::Stavka* raste = st->prva(QStringLiteral("tRaste"));
    const report::Stavka* dole = st->prva(QStringLiteral("tDole"));
    ASSERT_NE(raste, nullptr);
    ASSERT_NE(dole, nullptr);
    EXPECT_FALSE(raste->mesto.intersects(dole->mesto));
    EXPECT_LT(raste->mesto.height(), 600);
}

TEST(Izvestaj, ObjektiPoImenuINaLicu) {
    Izvestaj r = osnova(5000);
    Sekcija& zi = r.dodajSekciju(QStringLiteral("ZI"), Oblast::ZaglavljeIzvestaja, 300);
    zi.tekst(QStringLiteral("txtNaslov"), 100, 0, 3000, 300, QStringLiteral("Dru{tvo"));
    zi.slika(QStringLiteral("pctLogo"), QStringLiteral("/nema/logo.bmp"), 0, 0, 100, 100);
    zi.linija(QStringLiteral("Crta"), 0, 300, 3000, 300);
    Objekat* o = r.objekat(QStringLiteral("TXTNASLOV"));
    ASSERT_NE(o, nullptr);
    o->levo = 400;
    o->font.velicina = 14;
    r.objekat(QStringLiteral("crta"))->vidljiv = false;
    const auto m = r.slozi(RecordSet());
    ASSERT_EQ(m->brojStrana(), 1);
    const auto s = m->stranica(0);
    const Stavka* t = s->prva(QStringLiteral("txtNaslov"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tekst, QStringLiteral("Dru\u0161tvo"));  // 7-bit text drawn in Unicode
    EXPECT_EQ(t->mesto.left(), r.strana.levo + 400);
    EXPECT_EQ(t->font.velicina, 14);
    EXPECT_EQ(s->prva(QStringLiteral("Crta")), nullptr);
    EXPECT_NE(s->prva(QStringLiteral("pctLogo")), nullptr);  // a missing file draws nothing
}

// A picture held in memory goes onto the page and is drawn where it stands, no file between.
TEST(Izvestaj, SlikaIzMemorije) {
    Izvestaj r = osnova(5000);
    QImage crvena(40, 20, QImage::Format_RGB32);
    crvena.fill(Qt::red);
    Sekcija& zi = r.dodajSekciju(QStringLiteral("ZI"), Oblast::ZaglavljeIzvestaja, 1600);
    zi.slika(QStringLiteral("imgGraf"), crvena, 300, 0, 1500, 1500);
    const auto m = r.slozi(RecordSet());
    const Stavka* st = m->stranica(0)->prva(QStringLiteral("imgGraf"));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->vrsta, Stavka::Slika);
    EXPECT_EQ(st->slika.size(), QSize(40, 20));
    EXPECT_EQ(st->mesto, QRect(r.strana.levo + 300, r.strana.gore, 1500, 1500));
    // At real size a twip is 1/15 of a pixel: the middle of the picture is red, beside it not.
    const QImage strana = Crtac::slika(*m, 0, 1.0);
    const int y = (r.strana.gore + 750) / 15;
    EXPECT_EQ(strana.pixelColor((r.strana.levo + 300 + 750) / 15, y), QColor(Qt::red));
    EXPECT_NE(strana.pixelColor((r.strana.levo + 300 + 1700) / 15, y), QColor(Qt::red));
}

TEST(Izvestaj, FormulaKojaCitaSvojeIme) {
    // A formula named like a column reads the column; one that reads itself through another
    // formula gets nothing instead of recursing; its previous row is still its own value.
    Izvestaj r = osnova(10000);
    r.formula(QStringLiteral("Iznos"),
              [](const Kontekst& k) { return k.vrednost(QStringLiteral("Iznos")).toDouble() + 1; });
    r.formula(QStringLiteral("A"), [](const Kontekst& k) {
        return k.vrednost(QStringLiteral("B")).isNull() ? QStringLiteral("prazno")
                                                        : QStringLiteral("puno");
    });
    r.formula(QStringLiteral("B"),
              [](const Kontekst& k) { return k.vrednost(QStringLiteral("A")); });
    r.formula(QStringLiteral("Tekuci"), [](const Kontekst& k) {
        return k.redniBroj() <= 1 ? k.vrednost(QStringLiteral("Iznos")).toDouble()
                                  : k.prethodna(QStringLiteral("Tekuci")).toDouble() +
                                        k.vrednost(QStringLiteral("Iznos")).toDouble();
    });
    Sekcija& d = r.dodajSekciju(QStringLiteral("D"), Oblast::Detalji, 200);
    d.polje(QStringLiteral("fIznos"), QStringLiteral("Iznos"), 0, 0, 1000, 200);
    d.polje(QStringLiteral("fA"), QStringLiteral("A"), 1000, 0, 1000, 200);
    d.polje(QStringLiteral("fTekuci"), QStringLiteral("Tekuci"), 2000, 0, 1000, 200);

    const auto m = r.slozi(podaci({{"A", 1}, {"A", 2}, {"B", 3}}));
    const std::vector<QString> ocekivano = {"fIznos=2", "fA=prazno", "fTekuci=2",
                                            "fIznos=3", "fA=prazno", "fTekuci=5",
                                            "fIznos=4", "fA=prazno", "fTekuci=9"};
    EXPECT_EQ(tekstovi(*m, 0), ocekivano);
}

TEST(Izvestaj, FormatBroja) {
    // The Serbian form whatever the desktop's: thousands with a point, decimals with a comma.
    const struct {
        double broj;
        const char* format;
        const char* tekst;
    } slucajevi[] = {
        {1234567.891, "##,##0.00", "1.234.567,89"},
        {-0.004, "##,##0.00", "0,00"},
        {-12.5, "##,##0.00", "-12,50"},
        {0.125, "##,##0.00", "0,12"},
        {1234.5, "0.000", "1234,500"},
        {1234.56, "##,##0.00", "1.234,56"},
        {0.4, "##,##0.00", "0,40"},
        {-1234567.891, "##,##0.000", "-1.234.567,891"},
        {1500, "##0", "1500"},
        {1500, "#,##0", "1.500"},
        {999.995, "#,##0.00", "1.000,00"},
        {2.345, "0.00", "2,34"},
        {100, "#,##0", "100"},
        {123456.7, "#,##0.00", "123.456,70"},
        {1e15, "#,##0.00", "1.000.000.000.000.000,00"},
        {-0.001, "0.00", "0,00"},
        // Optional decimals: printed only when the number has them.
        {3.333, "##,##0.00##", "3,333"},
        {1234.5, "##,##0.00##", "1.234,50"},
        {-2.3334, "##,##0.00##", "-2,3334"},
        {7, "0.##", "7"},
        {0.00004, "##,##0.00##", "0,00"},
        // No pattern: the decimals the number has, no grouping.
        {1234.5, "", "1234,5"},
        {0.1 + 0.2, "", "0,3"},
        {-0.0, "", "0"},
        {-7, "", "-7"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(formatirajBroj(c.broj, QString::fromLatin1(c.format)),
                  QString::fromLatin1(c.tekst))
            << c.broj << " " << c.format;
    // A field without a pattern: a fraction the same way, a whole number as it is.
    EXPECT_EQ(tekstVrednosti(2.5, QString()), QStringLiteral("2,5"));
    EXPECT_EQ(tekstVrednosti(1234567, QString()), QStringLiteral("1234567"));
    EXPECT_EQ(tekstVrednosti(1234567, QStringLiteral("#,##0.00")), QStringLiteral("1.234.567,00"));
    const QLocale prethodni;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatirajBroj(1234.56, QStringLiteral("##,##0.00")), QStringLiteral("1.234,56"));
    QLocale::setDefault(prethodni);
}

}  // namespace
}  // namespace zorel::report
