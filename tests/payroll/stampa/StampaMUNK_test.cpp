// The contribution reports on paper: M-UNK of a batch by the number of persons (one gives M-UN;
// fifteen lines a page with numbered fillers; the totals on the last page), its header (the
// payer's boxes, the title with the municipality, the category, the basis code by form), the
// line boxes (amounts, decimals, a JMBG of 12), the older layout and the list by period, and the
// M-UN boxes of one person (letters, amounts, the date, the basis code, long amounts).
#include "data/modFont.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/rptMUN.h"
#include "tests/payroll/isplate/MUNK.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;

namespace {

using test::danIsplate;

class StampaMUNKDb : public test::MUNKDb {
  protected:
    void SetUp() override {
        MUNKDb::SetUp();
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        MUNKDb::TearDown();
    }
    // A batch of `n` persons not employed: 10,000.00 each, the first 12,345.67.
    int obracunOsoba(int n, int opj = 2) {
        const int tip = vrsta(1.25, 20, 22, 0, 0, opj);
        const int z = obracun(tip, danIsplate(2026, 6, 1), danIsplate(2026, 6, 3));
        for (int i = 1; i <= n; ++i)
            isplata(z, tip,
                    osoba("Osoba", qPrintable(QString::number(i)), bg,
                          i == 2 ? "020298571002" : "0101990710011"),
                    i == 1 ? 12345.67 : 10000);
        return z;
    }
    static QStringList tekstovi(report::StranicaModel& m, int strana, const char* ime) {
        QStringList l;
        for (const report::Stavka* st : m.stranica(strana)->objekta(s(ime))) l << m.tekst(*st);
        return l;
    }
    static QString tekst(report::StranicaModel& m, int strana, const char* ime) {
        const report::Stavka* st = m.stranica(strana)->prva(s(ime));
        return st ? m.tekst(*st) : s("<nema>");
    }
    // Boxes prefix<od> down to prefix<do> (left to right) of line `red` of the page.
    static QString kutije(report::StranicaModel& m, int strana, const char* prefiks, int od,
                          int red = 0) {
        QString t;
        for (int n = od; n >= 1; --n) {
            const QStringList l = tekstovi(m, strana, qPrintable(s(prefiks) + QString::number(n)));
            t += l.size() > red ? (l[red].isEmpty() ? s("_") : l[red]) : s("?");
        }
        return t;
    }
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
};

// Pages, fillers and totals by the number of persons; one person prints M-UN.
TEST_F(StampaMUNKDb, StraneIPopuna) {
    const struct {
        int osoba, strana;
        const char* poslednji;
    } slucajevi[] = {{15, 1, "15"}, {16, 2, "30"}, {30, 2, "30"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.osoba);
        predato.clear();
        const int z = obracunOsoba(c.osoba);
        clsStampa().Odstampaj_MUN_K_Opsti(z, bg, s("Beograd"), 0);
        ASSERT_EQ(predato.size(), 1u);
        report::StranicaModel& m = *predato[0];
        ASSERT_EQ(m.brojStrana(), c.strana);
        const int zadnja = c.strana - 1;
        EXPECT_EQ(tekstovi(m, zadnja, "fldRed_Br").size(), 15);
        EXPECT_EQ(tekstovi(m, zadnja, "fldRed_Br").last(), s(c.poslednji));
        int popuna = 0;
        for (const QString& n : tekstovi(m, zadnja, "fldNaziv")) popuna += n.isEmpty();
        EXPECT_EQ(popuna, c.strana * 15 - c.osoba);
        // The basis code on person lines only.
        EXPECT_EQ(tekstovi(m, zadnja, "txtOsnov1").size(), 15 - popuna);
        const double oporezivo = 12345.67 + (c.osoba - 1) * 10000;
        EXPECT_EQ(tekst(m, zadnja, "txtUkupno"), rptMUN::TekstBroja(oporezivo));
        EXPECT_EQ(tekst(m, zadnja, "lblUkupno"), s("Ukupno:"));
        if (zadnja > 0) {
            EXPECT_EQ(tekst(m, 0, "txtUkupno"), s("<nema>"));
            EXPECT_EQ(tekstovi(m, 1, "fldRed_Br").first(), s("16"));
        }
        EXPECT_EQ(tekst(m, 0, "fldUkupnoStrana"), QString::number(c.strana));
    }
    EXPECT_EQ(rptMUN::TekstBroja(162345.67), s(" 162345.67"));
    EXPECT_EQ(rptMUN::TekstBroja(-2.5), s("-2.5"));

    predato.clear();
    clsStampa().Odstampaj_MUN_K_Opsti(obracunOsoba(1), bg, s("Beograd"), 0);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(tekst(*predato[0], 0, "txtPrezime1"), s("O"));
    EXPECT_EQ(tekst(*predato[0], 0, "txtDatum8"), s("0"));  // 03.06.2026
    EXPECT_EQ(kutije(*predato[0], 0, "txtDatum", 8), s("03062026"));
    EXPECT_EQ(kutije(*predato[0], 0, "txtOsnov", 2), s("02"));  // form 2
    EXPECT_EQ(tekst(*predato[0], 0, "txtOsnov"), s("Ugovor 4"));

    predato.clear();
    clsStampa().Odstampaj_MUN_K_Opsti(obracun(vrsta(1, 0, 10), danIsplate(2026, 6, 1)), bg,
                                      s("Beograd"), 0);
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(brojGresaka(), 0);
}

// The header of a batch's report: the payer's boxes from the right, the title with the
// municipality, the date, the chosen category bold and marked, the basis code by form.
TEST_F(StampaMUNKDb, ZaglavljeIKategorija) {
    const struct {
        int opj, zaposleni;
        const char* osnov;
    } slucajevi[] = {{6, 0, "01"}, {2, 1, "02"}, {3, 0, "03"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opj);
        predato.clear();
        const int z = obracunOsoba(2, c.opj);
        if (c.zaposleni)
            Sql::izvrsi(db(), s("UPDATE Isplate_Fizickim_Licima SET Ifl_Zaposlen = -1"));
        clsStampa().Odstampaj_MUN_K_Opsti(z, bg, s("Beograd"), c.zaposleni);
        ASSERT_EQ(predato.size(), 1u);
        report::StranicaModel& m = *predato[0];
        EXPECT_EQ(kutije(m, 0, "txtOsnov", 2), s(c.osnov));
        EXPECT_EQ(tekst(m, 0, "txtPeriod"), s(" NA DAN: 01.06.2026"));
        EXPECT_TRUE(tekst(m, 0, "txtNaslov").endsWith(s("GODINI  ( Opština: Beograd )")));
        EXPECT_EQ(kutije(m, 0, "txtRB", 10), s("___1234567"));
        EXPECT_EQ(kutije(m, 0, "txtMB", 8), s("07654321"));
        EXPECT_EQ(kutije(m, 0, "txtPIB", 9), s("100200300"));
        EXPECT_EQ(tekst(m, 0, "txtNaziv"), s("Alfa d.o.o."));
        EXPECT_EQ(tekst(m, 0, "txtAdresa"), s("Glavna 1 Zemun"));
        EXPECT_EQ(tekst(m, 0, "txtOpstina"), s("  "));
        const report::Stavka* a = m.stranica(0)->prva(s("txtZaposleni"));
        const report::Stavka* b = m.stranica(0)->prva(s("txtNezaposleni"));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->font.podebljan, c.zaposleni == 1);
        EXPECT_EQ(b->font.podebljan, c.zaposleni != 1);
        EXPECT_EQ(m.tekst(*b), s("b)  samostalne delatnosti"));
        EXPECT_EQ(m.stranica(0)->prva(s("txtZaposleniCHK")) != nullptr, c.zaposleni == 1);
        EXPECT_EQ(m.stranica(0)->prva(s("txtNeZaposleniCHK")) != nullptr, c.zaposleni != 1);
        // The lines: 12,345.67 x 1.25 less 20 % is 12,345.67, its contribution 2,716.05.
        EXPECT_EQ(kutije(m, 0, "txtOsnovica", 8), s("00012345"));
        EXPECT_EQ(kutije(m, 0, "txtOsnovicaPara", 2), s("67"));
        EXPECT_EQ(kutije(m, 0, "txtDoprinos", 8, 1), s("00002200"));
        EXPECT_EQ(kutije(m, 0, "txtDoprinosPara", 2, 1), s("00"));
        EXPECT_EQ(kutije(m, 0, "txtJMBG", 13, 1), s("0020298571002"));
        EXPECT_EQ(kutije(m, 0, "txtJMBG", 13, 2), s("_____________"));  // a filler
        EXPECT_EQ(kutije(m, 0, "txtDoprinos", 8, 2), s("________"));
    }
}

// The line boxes over a list of their own: a contribution of 0 blank with "0" decimals, the next
// line its own digits, an empty amount blank, amounts of nine digits their last eight.
TEST(RptMUNK, KutijeLinije) {
    RecordSet rs = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                       {s("Naziv"), AdoTip::adVarWChar, 500},
                                       {s("JMBG"), AdoTip::adVarWChar, 15},
                                       {s("Oporezivi_Iznos"), AdoTip::adDouble, 8},
                                       {s("Doprinos"), AdoTip::adDouble, 8}});
    rs.dodajRed({1, s("A"), s(" 0101990710011 "), 333.27, 0.0});
    rs.dodajRed({2, s("B"), s("1"), 123456789.99, 2200.0});
    rs.dodajRed({3, QString(), QString(), QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    report::Izvestaj r = rptMUN::rptMUN_K(3);
    const auto m = r.slozi(rs);
    ASSERT_EQ(m->brojStrana(), 1);
    const auto red = [&](const char* prefiks, int od, int i) {
        QString t;
        for (int n = od; n >= 1; --n) {
            const auto l = m->stranica(0)->objekta(s(prefiks) + QString::number(n));
            const QString x = l.size() > size_t(i) ? m->tekst(*l[size_t(i)]) : s("?");
            t += x.isEmpty() ? s("_") : x;
        }
        return t;
    };
    EXPECT_EQ(red("txtDoprinos", 8, 0), s("________"));
    EXPECT_EQ(red("txtDoprinosPara", 2, 0), s("00"));
    EXPECT_EQ(red("txtOsnovica", 8, 0), s("00000333"));
    EXPECT_EQ(red("txtOsnovicaPara", 2, 0), s("27"));
    EXPECT_EQ(red("txtJMBG", 13, 0), s("0101990710011"));
    EXPECT_EQ(red("txtDoprinos", 8, 1), s("00002200"));
    EXPECT_EQ(red("txtOsnovica", 8, 1), s("23456789"));
    EXPECT_EQ(red("txtOsnovicaPara", 2, 1), s("99"));
    EXPECT_EQ(red("txtJMBG", 13, 1), s("0000000000001"));
    EXPECT_EQ(red("txtOsnovicaPara", 2, 2), s("__"));
    EXPECT_EQ(red("txtJMBG", 13, 2), s("_____________"));
}

// M-UN of one person: letters from the left, numbers from the right, amounts with "0" filled,
// the date's eight digits, the basis code of form 2 only, long texts and amounts cut.
TEST_F(StampaMUNKDb, JednaOsoba) {
    const struct {
        const char* prezime;
        double naknada, doprinos;
        int opj;
        const char* kNaknada;
        const char* kPara;
        const char* kDoprinos;
        const char* osnov;
    } slucajevi[] = {
        {"Ili}", 1234.56, 2200, 6, "00001234", "56", "00002200", "__"},
        {"Jovanovi}-Popovi}-Markovi}", 0, 0, 2, "00000000", "00", "00000000", "02"},
        {"X", 123456789.99, 333.27, 1, "23456789", "99", "00000333", "__"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prezime);
        predato.clear();
        clsStampa().Odstampaj_MUN_Opsti(s(c.prezime), s("Ana"), s("020298571002"), c.naknada,
                                        c.doprinos, danIsplate(2011, 3, 5), 0, s("Ugovor o delu"),
                                        c.opj);
        ASSERT_EQ(predato.size(), 1u);
        report::StranicaModel& m = *predato[0];
        EXPECT_EQ(m.brojStrana(), 1);
        EXPECT_EQ(kutije(m, 0, "txtNaknada", 8), s(c.kNaknada));
        EXPECT_EQ(kutije(m, 0, "txtNaknadaPara", 2), s(c.kPara));
        EXPECT_EQ(kutije(m, 0, "txtDoprinos", 8), s(c.kDoprinos));
        EXPECT_EQ(kutije(m, 0, "txtOsnov", 2), s(c.osnov));
        EXPECT_EQ(kutije(m, 0, "txtDatum", 8), s("05032011"));
        EXPECT_EQ(tekst(m, 0, "txtGodina"), s("2011"));
        EXPECT_EQ(kutije(m, 0, "txtJMBG", 13), s("_020298571002"));
        EXPECT_EQ(kutije(m, 0, "txtRbIN", 10), s("___1234567"));
        EXPECT_EQ(kutije(m, 0, "txtMBR", 8), s("07654321"));
        EXPECT_EQ(tekst(m, 0, "txtNazivIsplatioca"), s("Alfa d.o.o."));
        EXPECT_EQ(tekst(m, 0, "txtOsnov"), s("Ugovor o delu"));
        QString prezime;
        for (int n = 1; n <= 20; ++n) {
            const QString x = tekst(m, 0, qPrintable(s("txtPrezime") + QString::number(n)));
            prezime += x.isEmpty() ? s("_") : x;
        }
        EXPECT_EQ(prezime, QString(modFont::ZaPrikaz(s(c.prezime)) + QString(20, u'_')).left(20));
        EXPECT_EQ(tekst(m, 0, "txtIme3"), s("a"));
        EXPECT_EQ(tekst(m, 0, "txtIme4"), QString());
    }
}

// The older layout: one person as a list with fourteen fillers, the payer as whole texts and
// the municipality beside them; by period an empty list still prints, one person M-UN.
TEST_F(StampaMUNKDb, StaraIPoRazdoblju) {
    obracunOsoba(1);
    const QDateTime od = danIsplate(2026, 6, 1), doDana = danIsplate(2026, 6, 30);
    clsStampa().Odstampaj_MUN_K_stara(od, doDana, bg, s("Beograd"), 0);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekstovi(m, 0, "fldRed_Br").size(), 15);
    EXPECT_EQ(tekst(m, 0, "txtOpstina"), s("Opština: Beograd"));
    EXPECT_EQ(tekst(m, 0, "txtPIB"), s("100200300"));
    EXPECT_EQ(tekst(m, 0, "txtMaticniBroj"), s("07654321"));
    EXPECT_EQ(tekst(m, 0, "txtRegistarskiBroj"), s("Registarski broj"));
    EXPECT_EQ(tekst(m, 0, "txtRB1"), QString());
    EXPECT_TRUE(tekst(m, 0, "txtNaslov").endsWith(s("GODINI ")));
    EXPECT_EQ(tekst(m, 0, "txtPeriod"), s(" U PERIODU OD: 01.06.2026, DO: 30.06.2026"));
    // Whole units by period: 12,345.67 x 1.25 x 0.8 is 12,346, its contribution 2,716.
    EXPECT_EQ(kutije(m, 0, "txtOsnovica", 8), s("00012346"));
    EXPECT_EQ(kutije(m, 0, "txtOsnovicaPara", 2), s("00"));

    predato.clear();
    clsStampa().Odstampaj_MUN_K(od, doDana, bg, s("Beograd"), 0);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(kutije(*predato[0], 0, "txtDatum", 8), s("30062026"));
    EXPECT_EQ(kutije(*predato[0], 0, "txtOsnov", 2), s("02"));
    EXPECT_EQ(tekst(*predato[0], 0, "txtOsnov"), QString());

    predato.clear();
    clsStampa().Odstampaj_MUN_K(od, od, ni, s("Ni{"), 0);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(predato[0]->brojStrana(), 1);
    EXPECT_TRUE(tekstovi(*predato[0], 0, "fldRed_Br").isEmpty());
    EXPECT_EQ(tekst(*predato[0], 0, "txtPeriod"), s(" NA DAN: 01.06.2026"));
    EXPECT_TRUE(tekst(*predato[0], 0, "txtNaslov").endsWith(s(" ( Opština: Niš )")));
    EXPECT_EQ(brojGresaka(), 0);
}

}  // namespace
