// The page model of the generic list print: column placement, the lists of left-out and empty
// columns, totals, the 26-column cap, signatures, description lines and page breaks.
#include "ui/report/rptLista.h"
#include "data/Sesija.h"
#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <utility>

namespace zorel {
namespace {

using report::Stavka;
using report::StranicaModel;

// Drives the list print with small record sets and hand-made grid columns, then looks up named
// objects in the page model it returns. kolonaRptLista and listaRptLista build the input,
// NapraviListu turns it into pages, and proveri compares positions, measured from the left margin,
// on the first page. Later tests cover the document header: LabeleDokumenta turns a header record
// into numbered description lines, which reach the same list through ParametriListe::labele.
// Object numbers such as Polje3 follow the column's place in the grid, so a skipped column leaves
// a gap in the numbering.
modRs::KolonaGrida kolonaRptLista(const QString& polje, int sirina, bool vidljiva = true,
                                  int poravnanje = 3) {
    modRs::KolonaGrida k;
    k.polje = polje;
    k.naslov = polje;
    k.sirina = sirina;
    k.vidljiva = vidljiva;
    k.poravnanje = poravnanje;
    return k;
}

// Fields A (text), then B, C, X, H (numbers); rows a1..aN with B = 1000.25·i, C = i.
RecordSet listaRptLista(int redova) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("A"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("B"), AdoTip::adDouble, 8},
                                       {QStringLiteral("C"), AdoTip::adDouble, 8},
                                       {QStringLiteral("X"), AdoTip::adDouble, 8},
                                       {QStringLiteral("H"), AdoTip::adDouble, 8}});
    // Three rows give totals of 6001.50 in B (1000.25 times 1 + 2 + 3) and 6 in C; X and H stay
    // constant.
    for (int i = 1; i <= redova; ++i)
        rs.dodajRed({QStringLiteral("a%1").arg(i), 1000.25 * i, double(i), 7.0, 9.0});
    rs.zavrsiUcitavanje();
    return rs;
}

// Left edge inside the margin and width; levo -1: the object is not on the page.
struct Mesto {
    const char* ime;
    int levo;
    int sirina = 0;
};

// Looks at the first page only, and only at the objects named, so anything else on the page goes
// unnoticed. A failed ASSERT returns from here to the caller, which carries on with its next step.
void proveri(StranicaModel& m, const std::vector<Mesto>& mesta, const std::string& slucaj) {
    const auto s = m.stranica(0);
    ASSERT_TRUE(s);
    const int margina = m.podesavanje().levo;
    for (const Mesto& o : mesta) {
        const Stavka* st = s->prva(QString::fromLatin1(o.ime));
        if (o.levo < 0) {
            EXPECT_EQ(st, nullptr) << slucaj << ' ' << o.ime;
            continue;
        }
        ASSERT_NE(st, nullptr) << slucaj << ' ' << o.ime;
        if (st->vrsta == Stavka::Linija) {
            EXPECT_EQ(st->linija.x1() - margina, o.levo) << slucaj << ' ' << o.ime;
            EXPECT_EQ(st->linija.x2(), st->linija.x1()) << slucaj << ' ' << o.ime;
        } else {
            EXPECT_EQ(st->mesto.left() - margina, o.levo) << slucaj << ' ' << o.ime;
            EXPECT_EQ(st->mesto.width(), o.sirina) << slucaj << ' ' << o.ime;
        }
    }
}

TEST(rptLista, RasporedKolona) {
    struct Slucaj {
        std::string ime;
        modRs::KoloneGrida grid;
        // Comma-separated field names, copied into ParametriListe below. Matching ignores case:
        // the list 7 case passes b and drops field B.
        QString sume, izostavi, prazne;
        std::vector<Mesto> mesta;
    };
    // With widths 2000 + 3000 + 1000 = 6000 the scale is 1.825. The rule left of B comes at (2000
    // + 70) * 1.825 = 3778 rounded, B's field 30 further at 3808 and 5475 - 50 = 5425 wide. C's
    // total ends where its field ends: 8843 + 2215 = 9283 + 1775 = 11058.
    const modRs::KoloneGrida abc = {kolonaRptLista("A", 2000), kolonaRptLista("B", 3000),
                                    kolonaRptLista("C", 1000)};
    // What counts in G decides the scale. With the 60-twip column G is 5060, so the last heading
    // starts at 2080 * 10950 / 5060 = 4501; without hidden H it is 5000 and the heading starts at
    // 4555; without B it is 3000 and the heading starts at 7592. Each rule carries the number of
    // the column to its left, and the last printed column has none.
    const std::vector<Slucaj> slucajevi = {
        // G = 6000: every position scaled by 10950 / 6000; a field 30 twips right of its
        // column's rule, a total right-aligned with it.
        {"skaliranje",
         abc,
         "C",
         "",
         "",
         {{"txt1", 150, 3540},
          {"txt2", 3796, 5435},
          {"txt3", 9271, 1785},
          {"txt4", -1},
          {"Linija1", 3778},
          {"Linija2", 9253},
          {"Linija3", -1},
          {"Polje1", 160, 3500},
          {"Polje2", 3808, 5425},
          {"Polje3", 9283, 1775},
          {"Polje4", -1},
          {"Suma3", 8843, 2215},
          {"Suma1", -1},
          {"Suma2", -1},
          {"txtUkupno", 150, 1500},
          {"Box2", 70, 10950 + 205 - 70}}},
        // A column of 60 twips does not print but counts in G.
        {"60 twipsa",
         {kolonaRptLista("A", 2000), kolonaRptLista("X", 60), kolonaRptLista("B", 3000)},
         "",
         "",
         "",
         {{"txt2", -1},
          {"txt3", 4501, 6452},
          {"Linija1", 4480},
          {"Linija2", -1},
          {"Polje2", -1},
          {"Polje3", 4510, 6442},
          {"txtUkupno", -1}}},
        // A hidden column counts nowhere; the total sums its own column's field.
        {"skrivena",
         {kolonaRptLista("A", 2000), kolonaRptLista("H", 5000, false), kolonaRptLista("B", 3000)},
         "B",
         "",
         "",
         {{"txt2", -1},
          {"txt3", 4555, 6530},
          {"Linija1", 4533},
          {"Linija2", -1},
          {"Polje1", 160, 4230},
          {"Polje2", 4563, 6520},
          {"Polje3", -1},
          {"Suma3", 4123, 6960}}},
        // List 7: left out of G and of every position.
        {"lista 7",
         abc,
         "",
         "b",
         "",
         {{"txt2", -1},
          {"txt3", 7592, 3610},
          {"Linija1", 7556},
          {"Linija2", -1},
          {"Polje2", -1},
          {"Polje3", 7586, 3600}}},
        // List 8: heading and line stay, cells empty, fields and totals right of it close up.
        {"lista 8",
         abc,
         "C",
         "",
         "B",
         {{"txt2", 3796, 5435},
          {"Linija2", 9253},
          {"Polje2", -1},
          {"Polje3", 3808, 1775},
          {"Suma3", 3368, 2215}}},
    };
    for (const Slucaj& s : slucajevi) {
        modStampa::ParametriListe p;
        p.sume = s.sume;
        p.izostavi = s.izostavi;
        p.prazne = s.prazne;
        const auto m = modStampa::NapraviListu(listaRptLista(3), s.grid, p);
        ASSERT_TRUE(m) << s.ime;
        ASSERT_EQ(m->brojStrana(), 1) << s.ime;
        proveri(*m, s.mesta, s.ime);
    }
}

// Quantities 3.333 and 2.5 (at 99.99 and 40.02) print as typed, their total too, the amounts
// with two decimals; at a scale above 1 every number stands between its column's rules.
TEST(rptLista, KolicineUKolonama) {
    // The three columns ask for 4000 twips in all, so the scale is 10950 / 4000 = 2.7375.
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Sipor_Kolicina"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Sipor_Vrednost"), AdoTip::adDouble, 8}});
    rs.dodajRed({QStringLiteral("A"), 3.333, 3.333 * 99.99});
    rs.dodajRed({QStringLiteral("B"), 2.5, 2.5 * 40.02});
    rs.zavrsiUcitavanje();
    // Only the totals are requested and no decimal count is set, so the difference between the two
    // number columns has to come from the columns themselves.
    modStampa::ParametriListe p;
    p.sume = QStringLiteral("Sipor_Kolicina,Sipor_Vrednost");
    const auto m = modStampa::NapraviListu(
        rs,
        {kolonaRptLista("Rob_Naziv", 2000, true, 0), kolonaRptLista("Sipor_Kolicina", 900, true, 1),
         kolonaRptLista("Sipor_Vrednost", 1100, true, 1)},
        p);
    ASSERT_TRUE(m);
    const auto s = m->stranica(0);
    const auto tekstovi = [&](const char* ime) {
        QStringList t;
        for (const Stavka* x : s->objekta(QString::fromLatin1(ime))) t << x->tekst;
        return t;
    };
    // 2.5 gets a second decimal and 3.333 keeps its third: two decimals are the minimum for a
    // quantity, not the limit. The amounts 333.26667 and 100.05 are printed to two, and their
    // total as 433,32.
    EXPECT_EQ(tekstovi("Polje2"), QStringList({"3,333", "2,50"}));
    EXPECT_EQ(tekstovi("Polje3"), QStringList({"333,27", "100,05"}));
    EXPECT_EQ(tekstovi("Suma2"), QStringList({"5,833"}));
    EXPECT_EQ(tekstovi("Suma3"), QStringList({"433,32"}));
    // Rule 1 stands left of the quantities, rule 2 between quantities and amounts. The comparisons
    // below are strict, so a number box may not even touch a rule.
    const int pravilo1 = s->prva(QStringLiteral("Linija1"))->linija.x1();
    const int pravilo2 = s->prva(QStringLiteral("Linija2"))->linija.x1();
    for (const Stavka* x : s->objekta(QStringLiteral("Polje2"))) {
        EXPECT_GT(x->mesto.left(), pravilo1);
        EXPECT_LT(x->mesto.left() + x->mesto.width(), pravilo2);
    }
    for (const Stavka* x : s->objekta(QStringLiteral("Polje3")))
        EXPECT_GT(x->mesto.left(), pravilo2);
}

TEST(rptLista, ZbiroviITekstovi) {
    modStampa::ParametriListe p;
    // The names in sume may carry a prefix: Zup_B still totals field B.
    p.sume = QStringLiteral("Zup_B,C");
    // The brace is how the title text holds the letter š; the page must show the real letter.
    p.naslov = QStringLiteral("Spisak za Dru{tvo");
    const auto m =
        modStampa::NapraviListu(listaRptLista(3),
                                {kolonaRptLista("A", 2000, true, 0),
                                 kolonaRptLista("B", 3000, true, 1), kolonaRptLista("C", 1000)},
                                p);
    const auto s = m->stranica(0);
    EXPECT_EQ(s->prva(QStringLiteral("txtNaslov"))->tekst,
              QStringLiteral("Spisak za Dru\u0161tvo"));
    EXPECT_EQ(s->prva(QStringLiteral("txt2"))->tekst, QStringLiteral("B"));
    EXPECT_EQ(s->prva(QStringLiteral("Suma2"))->tekst, QStringLiteral("6.001,50"));
    EXPECT_EQ(s->prva(QStringLiteral("Suma3"))->tekst, QStringLiteral("6,00"));
    // Totals of neighbouring columns stand side by side, not over each other.
    EXPECT_FALSE(s->prva(QStringLiteral("Suma2"))
                     ->mesto.intersects(s->prva(QStringLiteral("Suma3"))->mesto));
    EXPECT_EQ(s->prva(QStringLiteral("txtUkupno"))->tekst, QStringLiteral("Ukupno:"));
    const auto b = s->objekta(QStringLiteral("Polje2"));
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[1]->tekst, QStringLiteral("2.000,50"));
    EXPECT_EQ(b[1]->poravnanje, report::Poravnanje::Desno);
    EXPECT_EQ(s->prva(QStringLiteral("Polje1"))->poravnanje, report::Poravnanje::Levo);
    EXPECT_EQ(s->prva(QStringLiteral("Polje3"))->poravnanje, report::Poravnanje::Podrazumevano);
    // No signatures, no note, no logo: their bands stay out; the print date is printed.
    for (const char* ime : {"tstPotpisLevo1", "tstPotpisDesno1", "txtNapomena", "pctLogo"})
        EXPECT_EQ(s->prva(QString::fromLatin1(ime)), nullptr) << ime;
    // QRect::right() is the last position inside the rectangle, left + width - 1, so 1 is added to
    // reach the true edge of the 10950-wide print area.
    EXPECT_EQ(s->prva(QStringLiteral("dtDatumStampe"))->mesto.right() + 1 - m->podesavanje().levo,
              10950);
    // A list without rows gives no page model at all, so a caller has to test the pointer before
    // using it.
    EXPECT_EQ(modStampa::NapraviListu(listaRptLista(0), {kolonaRptLista("A", 2000)}, p), nullptr);

    // Three decimals: rows and totals of fractional quantities in full (2.5 + 0.125).
    RecordSet kg = RecordSet::napravi({{QStringLiteral("A"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("B"), AdoTip::adDouble, 8}});
    kg.dodajRed({QStringLiteral("a"), 2.5});
    kg.dodajRed({QStringLiteral("b"), 0.125});
    kg.zavrsiUcitavanje();
    // p keeps the title set above; only the totals list and the decimal count change. At two
    // decimals 0.125 and 2.625 would lose their last digit.
    p.sume = QStringLiteral("B");
    p.decimala = 3;
    const auto t =
        modStampa::NapraviListu(kg, {kolonaRptLista("A", 2000), kolonaRptLista("B", 3000)}, p);
    EXPECT_EQ(t->stranica(0)->objekta(QStringLiteral("Polje2"))[1]->tekst, QStringLiteral("0,125"));
    EXPECT_EQ(t->stranica(0)->prva(QStringLiteral("Suma2"))->tekst, QStringLiteral("2,625"));
}

// A number is never cut: a column too narrow for its widest amount widens and the others give
// way, a page too narrow for them all turns to landscape, then the rows' type steps down; a
// caption keeps its longest word whole and wraps at its blanks.
TEST(rptLista, BrojNikadNijeOdsecen) {
    struct Slucaj {
        int kolona;  // amount columns after the name
        int sirinaStrane;
        bool manjiFont;
    };
    // The cases step through the ways of making room: 3 amounts fit a portrait page, 10 need the
    // landscape width of 15500, and 14 need smaller type on top of that.
    for (const Slucaj& c :
         {Slucaj{3, 10950, false}, Slucaj{10, 15500, false}, Slucaj{14, 15500, true}}) {
        SCOPED_TRACE(c.kolona);
        QVector<PoljeDefinicija> polja{{QStringLiteral("A"), AdoTip::adVarWChar, 40}};
        modRs::KoloneGrida grid{kolonaRptLista("A", 4000, true, 0)};
        QVector<QVariant> red{QStringLiteral("Trgovina Šumadija d.o.o.")};
        for (int i = 0; i < c.kolona; ++i) {
            const QString ime = QStringLiteral("K%1").arg(i);
            polja.push_back({ime, AdoTip::adDouble, 8});
            // 500 twips is far too narrow for 123.456.789,12, so the requested widths cannot be
            // used as they stand. Only the first amount column gets a caption of several words,
            // the one checked for wrapping below.
            modRs::KolonaGrida k = kolonaRptLista(ime, 500, true, 1);
            k.naslov = i == 0 ? QStringLiteral("Količina u komadima") : ime;
            grid.push_back(k);
            red.push_back(123456789.12 + i);
        }
        RecordSet rs = RecordSet::napravi(polja);
        rs.dodajRed(red);
        // The second row fills only the name and leaves the amounts null; the vector still holds
        // one entry per field.
        QVector<QVariant> prazan(red.size());
        prazan[0] = QStringLiteral("b");
        rs.dodajRed(prazan);
        rs.zavrsiUcitavanje();
        // No orientation is set, so a landscape page here results from the width of the columns
        // alone.
        const auto m = modStampa::NapraviListu(rs, grid, modStampa::ParametriListe{});
        ASSERT_TRUE(m);
        const auto s = m->stranica(0);
        EXPECT_EQ(
            s->prva(QStringLiteral("dtDatumStampe"))->mesto.right() + 1 - m->podesavanje().levo,
            c.sirinaStrane);
        for (int i = 0; i < c.kolona; ++i) {
            // Column 1 is the name, so amount i is object i + 2. Objects 14 and 15 are spelled
            // with a small p and the lookup name has to follow; this matters only in the 14-amount
            // case, where i reaches 13.
            const QString polje =
                (i + 2 == 14 || i + 2 == 15 ? QStringLiteral("polje") : QStringLiteral("Polje")) +
                QString::number(i + 2);
            const report::Stavka* st = s->prva(polje);
            ASSERT_TRUE(st) << polje.toStdString();
            EXPECT_EQ(m->tekst(*st),
                      report::formatirajBroj(123456789.12 + i, QStringLiteral("##,##0.00")));
            EXPECT_EQ(st->font.velicina < 8, c.manjiFont);
            // Measured with the font that Crtac builds from the same description, so the width
            // belongs to the type actually drawn. A box narrower than this would cut the number.
            const QFontMetricsF mere(report::Crtac::qfont(st->font));
            EXPECT_LE(mere.horizontalAdvance(m->tekst(*st)), st->mesto.width())
                << polje.toStdString();
        }
        // The caption's longest word fits its box; the caption wraps below it.
        const report::Stavka* naslov = s->prva(QStringLiteral("txt2"));
        ASSERT_TRUE(naslov);
        EXPECT_TRUE(naslov->prelom);
        const QFontMetricsF mereNaslova(report::Crtac::qfont(naslov->font));
        EXPECT_LE(mereNaslova.horizontalAdvance(QStringLiteral("komadima")), naslov->mesto.width());
        // The name column gave way and still prints its text.
        EXPECT_EQ(m->tekst(*s->prva(QStringLiteral("Polje1"))),
                  QStringLiteral("Trgovina Šumadija d.o.o."));
    }
}

TEST(rptLista, NajviseDvadesetSestKolona) {
    modRs::KoloneGrida grid;
    QVector<PoljeDefinicija> polja;
    for (int i = 1; i <= 30; ++i) {
        grid.push_back(kolonaRptLista(QStringLiteral("F%1").arg(i), 500));
        polja.push_back({QStringLiteral("F%1").arg(i), AdoTip::adVarWChar, 10});
    }
    RecordSet rs = RecordSet::napravi(polja);
    QVector<QVariant> red;
    for (int i = 1; i <= 30; ++i) red.push_back(QStringLiteral("v%1").arg(i));
    rs.dodajRed(red);
    rs.zavrsiUcitavanje();
    // Only the first 26 columns count: G = 26 * 500 = 13000, the scale is 10950 / 13000 = 0.8423,
    // and heading 26 starts at (12500 + 80) * 0.8423 = 10596. With all 30 in G it would start at
    // 9183 and leave the right side of the page empty.
    const auto m = modStampa::NapraviListu(rs, grid, {});
    // G counts the 26 printable positions only, so the table spans the page.
    proveri(*m, {{"txt26", 10596, 381}, {"Linija25", 10588}, {"Polje26", 10618, 371}}, "26");
    const auto s = m->stranica(0);
    // Headings are named txt plus a number. toInt() gives 0 for names such as txtNaslov, which
    // keeps the other texts out of the count.
    int naslova = 0;
    for (const Stavka& st : s->stavke)
        if (st.objekat.startsWith(u"txt") && st.objekat.mid(3).toInt() > 0) ++naslova;
    EXPECT_EQ(naslova, 26);
    EXPECT_EQ(s->prva(QStringLiteral("Polje26"))->tekst, QStringLiteral("v26"));
}

TEST(rptLista, PotpisiUspravnoIPolozeno) {
    // 0 prints upright, 2 sideways. The wider page moves the right-hand signatures by 4000 twips
    // and leaves the left-hand one at 500.
    for (const int orijentacija : {0, 2}) {
        modStampa::ParametriListe p;
        p.orijentacija = orijentacija;
        p.potpisLevo1 = QStringLiteral("Primio");
        p.potpisDesno1 = QStringLiteral("Predao");
        p.potpisDesno3 = QStringLiteral("Odobrio");
        const auto m = modStampa::NapraviListu(listaRptLista(2), {kolonaRptLista("A", 2000)}, p);
        const bool polozeno = orijentacija == 2;
        EXPECT_EQ(m->sirinaPapira(), polozeno ? report::kA4Visina : report::kA4Sirina);
        const int pomak = polozeno ? 4000 : 0;
        const int pw = polozeno ? 15500 : 10950;
        // Signature places are independent: Desno2 is unset and absent while Desno3 still prints.
        // The single column of 2000 is stretched over the page, so its heading is the page width
        // less 110.
        proveri(*m,
                {{"tstPotpisLevo1", 500, 3200},
                 {"tstPotpisDesno1", 7000 + pomak, 3200},
                 {"tstPotpisDesno2", -1},
                 {"tstPotpisDesno3", 7000 + pomak, 3200},
                 {"txtNaslov", 150, polozeno ? 15300 : 10800},
                 {"fldStrana", pw - 1000, 1000},
                 {"lblStrana", pw - 1300, 300},
                 {"txt1", 150, pw - 110}},
                polozeno ? "polozeno" : "uspravno");
        const auto s = m->stranica(0);
        EXPECT_EQ(s->prva(QStringLiteral("tstPotpisDesno1"))->tekst, QStringLiteral("Predao"));
    }
}

TEST(rptLista, OpisneLinije) {
    RecordSet labele = modStampa::NoviRsLabele();
    // The rows try the edge cases of line numbers: 6 comes twice and the first one wins, 13 lies
    // beyond the twelve places and is dropped, and 7 comes after 13, so the set need not be
    // sorted.
    const struct {
        int rbr;
        const char* labela;
        const char* tekst;
    } redovi[] = {{1, "Iznos:", "1234,5"},     {2, "Aktivan:", "True ;"},
                  {3, "Zatvoren:", "False ;"}, {4, "Partner:", "Petrović ;"},
                  {6, "Prvi:", "jedan ;"},     {6, "Drugi:", "dva ;"},
                  {13, "Van:", "x"},           {7, "Broj:", "15;"}};
    for (const auto& r : redovi) {
        labele.AddNew();
        labele.setValue(0, r.rbr);
        labele.setValue(1, QString::fromUtf8(r.labela));
        labele.setValue(2, QString::fromUtf8(r.tekst));
        labele.Update();
    }
    modStampa::ParametriListe p;
    p.labele = labele;
    const auto m = modStampa::NapraviListu(listaRptLista(1), {kolonaRptLista("A", 2000)}, p);
    const auto s = m->stranica(0);
    // The text decides the object: 1234,5 reads as a number and goes to lblBroj1 with two
    // decimals, while 15; is no number because of its semicolon and stays text. True and False
    // print as Da and Ne.
    const std::map<QString, QString> ocekivano = {
        {"lblBroj1", "1.234,50"}, {"lblTekst2", "Da;"},
        {"lblTekst3", "Ne;"},     {"lblTekst4", QString::fromUtf8("Petrović ;")},
        {"lblLabela6", "Prvi:"},  {"lblTekst6", "jedan ;"},
        {"lblTekst7", "15;"},     {"lblLabela1", "Iznos:"}};
    for (const auto& [ime, tekst] : ocekivano) {
        ASSERT_NE(s->prva(ime), nullptr) << ime.toStdString();
        EXPECT_EQ(s->prva(ime)->tekst, tekst) << ime.toStdString();
    }
    // The number stands where its text would; lines never filled hide their band.
    EXPECT_EQ(s->prva(QStringLiteral("lblBroj1"))->mesto.left(),
              s->prva(QStringLiteral("lblTekst2"))->mesto.left());
    for (const char* ime :
         {"lblTekst1", "lblBroj2", "lblLabela5", "lblTekst5", "lblLabela8", "lblLabela12"})
        EXPECT_EQ(s->prva(QString::fromLatin1(ime)), nullptr) << ime;
    EXPECT_EQ(s->objekta(QStringLiteral("lblLabela6")).size(), 1u);
    // Bands close up: line 7 follows line 6 directly, line 5 taking no room.
    EXPECT_EQ(s->prva(QStringLiteral("lblLabela4"))->mesto.top() + 290,
              s->prva(QStringLiteral("lblLabela6"))->mesto.top());

    // No set at all: no line.
    const auto bez = modStampa::NapraviListu(listaRptLista(1), {kolonaRptLista("A", 2000)}, {});
    for (const Stavka& st : bez->stranica(0)->stavke)
        EXPECT_FALSE(st.objekat.startsWith(u"lblLabela") || st.objekat.startsWith(u"lblTekst") ||
                     st.objekat.startsWith(u"lblBroj"))
            << st.objekat.toStdString();
}

// Totals read the cells back in the form they print; the C form is no number.
TEST(rptLista, BrojIzTeksta) {
    // A point may stand only before groups of three digits and the comma is the decimal sign, so
    // 12.5 and 1.23,4 are refused rather than read as something else. Blanks around the number and
    // a sign are allowed, as is a missing whole part, but a lone sign or comma is not a number.
    const std::pair<const char*, std::optional<double>> slucajevi[] = {
        {"1.234,50", 1234.5},       {" -12,25 ", -12.25},
        {"1500", 1500.0},           {"+0,5", 0.5},
        {"1.234.567", 1234567.0},   {",5", 0.5},
        {"1,234.50", std::nullopt}, {"12.5", std::nullopt},
        {"1.23,4", std::nullopt},   {"-", std::nullopt},
        {",", std::nullopt},        {"", std::nullopt},
        {"15;", std::nullopt}};
    for (const auto& [tekst, broj] : slucajevi) {
        const auto d = rptLista::BrojIzTeksta(QString::fromLatin1(tekst));
        ASSERT_EQ(d.has_value(), broj.has_value()) << tekst;
        if (broj) {
            EXPECT_NEAR(*d, *broj, 1e-9) << tekst;
        }
    }
}

TEST(rptLista, PrelomStranaSaZaglavljemIBrojevima) {
    modStampa::ParametriListe p;
    p.sume = QStringLiteral("C");
    p.naslov = QStringLiteral("Naslov");
    const auto m = modStampa::NapraviListu(
        listaRptLista(150), {kolonaRptLista("A", 2000), kolonaRptLista("C", 1000)}, p);
    // The number of rows per page is left open; three pages guarantee a middle one that is neither
    // first nor last.
    const int strana = m->brojStrana();
    ASSERT_GE(strana, 3);
    int redova = 0;
    // prethodni counts the rows on earlier pages, so each page must open with row prethodni + 1; a
    // row lost or repeated at a break shows up there.
    int prethodni = 0;
    for (int i = 0; i < strana; ++i) {
        const auto s = m->stranica(i);
        const bool prva = i == 0;
        const bool poslednja = i == strana - 1;
        // Title and firm name print on the first page alone, column headings on each page and the
        // totals on the last.
        EXPECT_EQ(s->prva(QStringLiteral("txtNaslov")) != nullptr, prva) << i;
        EXPECT_EQ(s->prva(QStringLiteral("txtNaziv")) != nullptr, prva) << i;
        ASSERT_NE(s->prva(QStringLiteral("txt1")), nullptr) << i;
        EXPECT_EQ(s->prva(QStringLiteral("txt1"))->tekst, QStringLiteral("A"));
        EXPECT_EQ(s->prva(QStringLiteral("fldStrana"))->tekst, QString::number(i + 1));
        EXPECT_EQ(s->prva(QStringLiteral("lblStrana"))->tekst, QStringLiteral("Str."));
        EXPECT_EQ(s->prva(QStringLiteral("txtUkupno")) != nullptr, poslednja) << i;
        const auto polja = s->objekta(QStringLiteral("Polje1"));
        ASSERT_FALSE(polja.empty());
        // Rows go on in order from page to page, below the heading.
        EXPECT_EQ(polja.front()->tekst, QStringLiteral("a%1").arg(prethodni + 1));
        EXPECT_GT(polja.front()->mesto.top(), s->prva(QStringLiteral("txt1"))->mesto.top());
        prethodni += int(polja.size());
        redova += int(polja.size());
        // Nothing runs into the page footer.
        EXPECT_LT(polja.back()->mesto.bottom(), s->prva(QStringLiteral("fldStrana"))->mesto.top());
    }
    EXPECT_EQ(redova, 150);
    // C is the second column of this grid, so its total is Suma2, and it covers the rows of all
    // pages: 150 * 151 / 2 = 11325.
    EXPECT_EQ(m->stranica(strana - 1)->prva(QStringLiteral("Suma2"))->tekst,
              QStringLiteral("11.325,00"));
}

TEST(rptLista, LogoIDatumStampe) {
    QTemporaryDir dir;
    const QString stara = sesija().strSlikePath;
    sesija().strSlikePath = dir.path();
    modStampa::ParametriListe p;
    p.logo = true;
    p.datumStampe = false;
    // Asking for a logo while its file is absent leaves the picture out and still prints the list.
    const auto bez = modStampa::NapraviListu(listaRptLista(1), {kolonaRptLista("A", 2000)}, p);
    EXPECT_EQ(bez->stranica(0)->prva(QStringLiteral("pctLogo")), nullptr);  // no file
    QImage slika(20, 10, QImage::Format_RGB32);
    slika.fill(Qt::red);
    ASSERT_TRUE(slika.save(dir.filePath(QStringLiteral("internilogo.jpg"))));
    for (const int orijentacija : {0, 2}) {
        p.orijentacija = orijentacija;
        const auto m = modStampa::NapraviListu(listaRptLista(1), {kolonaRptLista("A", 2000)}, p);
        proveri(*m,
                {{"pctLogo", orijentacija == 2 ? 6000 : 4500, 2000},
                 {"dtDatumStampe", -1},
                 {"lblDatumStampe", -1}},
                "logo");
        EXPECT_EQ(m->stranica(0)->prva(QStringLiteral("pctLogo"))->putanja,
                  dir.filePath(QStringLiteral("internilogo.jpg")));
    }
    // The session outlives this test, while the temporary folder is deleted at its end.
    sesija().strSlikePath = stara;
}

TEST(rptLista, VelicinaFontaIBrem) {
    modStampa::ParametriListe p;
    p.velicinaFonta = 14;
    const auto m = modStampa::NapraviListu(listaRptLista(2), {kolonaRptLista("A", 2000)}, p);
    const Stavka* polje = m->stranica(0)->prva(QStringLiteral("Polje1"));
    EXPECT_EQ(polje->font.velicina, 14);
    // 14 points are 14 * 20 = 280 twips, so a lower field could not hold the type.
    EXPECT_GE(polje->mesto.height(), 280);  // the row makes room for the larger type
}

// ---- Document printing

RecordSet zaglavlje(int dodatnih) {
    // One record with the kinds of value that the description lines treat differently, and three
    // kinds of nothing: 0 is a value and prints, a string of blanks and a null do not. red must
    // follow the order of polja, so the extra D fields are added to both together.
    QVector<PoljeDefinicija> polja = {{QStringLiteral("Broj"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Datum"), AdoTip::adDBTimeStamp, 8},
                                      {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                      {QStringLiteral("Kupac"), AdoTip::adVarWChar, 50},
                                      {QStringLiteral("Nula"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Prazno"), AdoTip::adVarWChar, 50},
                                      {QStringLiteral("Nista"), AdoTip::adVarWChar, 50},
                                      {QStringLiteral("Placeno"), AdoTip::adBoolean, 2}};
    QVector<QVariant> red = {15,         QDateTime(QDate(2024, 3, 1), QTime()),
                             1234.5,     QString::fromUtf8("Čačak d.o.o."),
                             0,          QStringLiteral("  "),
                             QVariant(), true};
    for (int i = 1; i <= dodatnih; ++i) {
        polja.push_back({QStringLiteral("D%1").arg(i), AdoTip::adVarWChar, 10});
        red.push_back(QStringLiteral("d%1").arg(i));
    }
    RecordSet rs = RecordSet::napravi(polja);
    rs.dodajRed(red);
    rs.zavrsiUcitavanje();
    return rs;
}

modRs::KoloneGrida koloneZaglavlja(const RecordSet& rs) {
    modRs::KoloneGrida k;
    for (int i = 0; i < rs.FieldCount(); ++i)
        k.push_back(kolonaRptLista(rs.definicija(i).ime, 1000));
    return k;
}

// Joins number, label and text with bars so that the exact blanks and semicolons take part in the
// comparison.
std::vector<QString> linijeLabela(RecordSet l) {
    std::vector<QString> linije;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        linije.push_back(l.value(0).toString() + u'|' + l.value(1).toString() + u'|' +
                         l.value(2).toString());
    return linije;
}

TEST(modStampa, LabeleDokumentaSaSufiksima) {
    const RecordSet z = zaglavlje(0);
    const std::vector<QString> linije =
        linijeLabela(modStampa::LabeleDokumenta(z, koloneZaglavlja(z), QStringLiteral("Hitno")));
    // Eight fields give six lines, numbered without gaps, since Prazno and Nista are skipped. The
    // ending depends on the type: a semicolon after whole numbers, a blank and semicolon after
    // text and truth values, .g. and a blank after dates, nothing after decimals. The letter Č is
    // still in its coded form here (^a~ak); the page turns it back, as DvanaestLinijaDokumenta
    // checks.
    const std::vector<QString> ocekivano = {
        "1|Broj: |15;", "2|Datum: |01.03.2024.g. ", "3|Iznos: |1234,5", "4|Kupac: |^a~ak d.o.o. ;",
        "5|Nula: |0;",  "6|Placeno: |True ;",       "7|Napomena:|Hitno"};
    EXPECT_EQ(linije, ocekivano);
    // A field the header record lacks stops the print.
    modRs::KoloneGrida losa = {kolonaRptLista("Nepostoji", 1000)};
    EXPECT_ANY_THROW(modStampa::LabeleDokumenta(z, losa, QString()));
}

// Print and export take their lines from the visible header columns alone, in column order,
// and end with the note: hidden ids, hidden fields the record lacks and unbound columns give
// nothing, so the note is never pushed off the twelve places.
TEST(modStampa, LabeleDokumentaSamoVidljiveKolone) {
    RecordSet z = RecordSet::napravi({{QStringLiteral("Zur_ID"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Zur_Br_Dok"), AdoTip::adVarWChar, 30},
                                      {QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Zur_Vrednost"), AdoTip::adDouble, 8}});
    z.dodajRed({1, QStringLiteral("R-7"), 2, 1234.56});
    z.zavrsiUcitavanje();
    // Of these six columns only Zur_Br_Dok and Zur_Vrednost are both visible and bound. Nepostoji
    // is not in the record, but being hidden it raises no error, unlike the visible one in the
    // test above.
    modRs::KoloneGrida k = {
        kolonaRptLista("Zur_ID", 0, false), kolonaRptLista("Zur_Br_Dok", 1000),
        kolonaRptLista("Pl_Id", 0, false),  kolonaRptLista("Nepostoji", 0, false),
        kolonaRptLista(QString(), 1000),    kolonaRptLista("Zur_Vrednost", 1000)};
    k[1].naslov = QStringLiteral("Br.dok.");
    for (int i = 1; i <= 12; ++i) k.push_back(kolonaRptLista(QStringLiteral("Zur_ID"), 0, false));
    EXPECT_EQ(linijeLabela(modStampa::LabeleDokumenta(z, k, QStringLiteral("Hitno"))),
              (std::vector<QString>{"1|Br.dok.: |R-7 ;", "2|Zur_Vrednost: |1234,56",
                                    "3|Napomena:|Hitno"}));
    // The last argument gives the plain form: no colon or blank after a field's label, no closing
    // semicolon, and a decimal point instead of the comma. The note line is the same in both
    // forms.
    EXPECT_EQ(
        linijeLabela(modStampa::LabeleDokumenta(z, k, QStringLiteral("Hitno"), true)),
        (std::vector<QString>{"1|Br.dok.|R-7", "2|Zur_Vrednost|1234.56", "3|Napomena:|Hitno"}));
    // No note, no line for it.
    EXPECT_EQ(linijeLabela(modStampa::LabeleDokumenta(z, k, QString())).size(), 2u);
    // On the page: the note in its place, no hidden id.
    modStampa::ParametriListe p;
    p.labele = modStampa::LabeleDokumenta(z, k, QStringLiteral("Hitno"));
    const auto m = modStampa::NapraviListu(listaRptLista(1), {kolonaRptLista("A", 2000)}, p);
    QStringList tekstovi;
    for (const Stavka& st : m->stranica(0)->stavke) tekstovi << st.tekst;
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Napomena:")));
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Hitno")));
    EXPECT_FALSE(tekstovi.contains(QStringLiteral("Zur_ID: ")));
    EXPECT_FALSE(tekstovi.contains(QStringLiteral("Pl_Id: ")));
}

TEST(modStampa, DvanaestLinijaDokumenta) {
    const RecordSet z = zaglavlje(8);  // 6 filled fields + 8 more, then the note as line 15
    modStampa::ParametriListe p;
    p.labele = modStampa::LabeleDokumenta(z, koloneZaglavlja(z), QStringLiteral("Napomena"));
    EXPECT_EQ(p.labele.RecordCount(), 15);
    const auto m = modStampa::NapraviListu(listaRptLista(1), {kolonaRptLista("A", 2000)}, p);
    const auto s = m->stranica(0);
    EXPECT_EQ(s->prva(QStringLiteral("lblLabela12"))->tekst, QStringLiteral("D6: "));
    EXPECT_EQ(s->prva(QStringLiteral("lblBroj3"))->tekst, QStringLiteral("1.234,50"));
    EXPECT_EQ(s->prva(QStringLiteral("lblTekst6"))->tekst, QStringLiteral("Da;"));
    EXPECT_EQ(s->prva(QStringLiteral("lblTekst4"))->tekst, QString::fromUtf8("Čačak d.o.o. ;"));
    for (const Stavka& st : s->stavke)
        EXPECT_NE(st.tekst, QStringLiteral("Napomena")) << "the note falls beyond line 12";
}

TEST(modStampa, PromenaVelicineFonta) {
    report::Izvestaj r;
    report::Sekcija& s = r.dodajSekciju(QStringLiteral("S"), report::Oblast::Detalji, 300);
    s.tekst(QStringLiteral("a"), 0, 0, 100, 200, QString(), {QStringLiteral("Arial"), 8.25});
    s.polje(QStringLiteral("b"), QStringLiteral("X"), 0, 0, 100, 200,
            {QStringLiteral("Arial"), 10});
    s.linija(QStringLiteral("c"), 0, 0, 100, 0).visina = 0;
    // The second argument selects objects by their present size: a goes from 8.25 to 12 and its
    // height from 200 to 233, less than in proportion, which would be about 291. b, at 10, keeps
    // both size and height.
    modStampa::PromeniVelicinuFonta(r, 8.25, 12);
    EXPECT_EQ(r.objekat(QStringLiteral("a"))->font.velicina, 12);
    EXPECT_EQ(r.objekat(QStringLiteral("a"))->visina, 233);
    EXPECT_EQ(r.objekat(QStringLiteral("b"))->font.velicina, 10);
    EXPECT_EQ(r.objekat(QStringLiteral("b"))->visina, 200);
}

TEST(modStampa, PostavljanjeStampaca) {
    const QString pre = modStampa::TrenutniStampac();
    EXPECT_FALSE(modStampa::PostaviStampac(QString()));
    // The result does not tell whether such a printer exists: an unknown name, here with a quote
    // in it, returns true and the current printer stays as it was. Only the empty name gives
    // false.
    EXPECT_TRUE(modStampa::PostaviStampac(QStringLiteral("Nepostojeci ' stampac")));
    EXPECT_EQ(modStampa::TrenutniStampac(), pre);
    // These are the codes that the poravnanje argument of kolonaRptLista takes; 3, its default
    // there, maps to Podrazumevano.
    const std::pair<int, report::Poravnanje> poravnanja[] = {
        {0, report::Poravnanje::Levo},
        {1, report::Poravnanje::Desno},
        {2, report::Poravnanje::Centar},
        {3, report::Poravnanje::Podrazumevano}};
    for (const auto& [g, r] : poravnanja) EXPECT_EQ(modStampa::PoravnanjeIzGrida(g), r);
}

}  // namespace
}  // namespace zorel
