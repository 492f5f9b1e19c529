/*
 * Checks the payment order report by laying out made-up orders and reading back the page model. A
 * record set with numbered debtors and amounts goes through rptVirman::napravi and slozi, and the
 * tests then look up named objects on the pages for their positions, texts and separator lines.
 * The first test covers placement in both layouts, the second the captions and values of the drawn
 * one.
 */
#include "finance/virmani/rptVirman.h"
#include "finance/virmani/clsVirman.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>

using namespace zorel;

namespace {

QString tRptVirman(const char* s) { return QString::fromUtf8(s); }

// Order i carries the amount 100 * i, and only order 2 is marked urgent. The values must follow
// the column order of Formiraj_Rs_Za_Virman, because dodajRed gets them by position. The backtick
// in the debtor's name is expected as "ž" in the finished report.
RecordSet virmani(int n) {
    RecordSet rs = clsVirman::Formiraj_Rs_Za_Virman();
    for (int i = 1; i <= n; ++i)
        rs.dodajRed({tRptVirman("Du`nik %1").arg(i), tRptVirman("Svrha"), tRptVirman("Primalac"),
                     tRptVirman("Beograd"), tRptVirman("254"), tRptVirman("RSD"), 100.0 * i,
                     tRptVirman("265-1-89"), tRptVirman("97"), tRptVirman("1"),
                     tRptVirman("160-2-78"), tRptVirman("97"), tRptVirman("2"),
                     tRptVirman("17.12.2026"), i == 2});
    rs.zavrsiUcitavanje();
    return rs;
}

// The orders three to a page: where each order's debtor stands (page, top), in both layouts,
// with and without a letterhead; the separator lines of the drawn layout.
TEST(rptVirman, TriNaStrani) {
    struct Mesto {
        int strana, vrh;
    };
    struct Slucaj {
        int naloga;
        bool saLinijama;
        int zaglavlje;
        std::vector<Mesto> mesta;  // of the value box at 340 twips into each order
        int linija;
    };
    // In the plain layout the orders start 5720 and then 5740 apart, in the drawn one 5350 apart.
    // A letterhead of 500 moves each box down by 500, on the second page too (340 becomes 840).
    // Four drawn orders still give two lines, since the fourth stands alone on its page.
    const Slucaj slucajevi[] = {
        {2, false, 0, {{0, 340}, {0, 6060}}, 0},
        {3, false, 0, {{0, 340}, {0, 6060}, {0, 11800}}, 0},
        {4, false, 0, {{0, 340}, {0, 6060}, {0, 11800}, {1, 340}}, 0},
        {4, false, 500, {{0, 840}, {0, 6560}, {0, 12300}, {1, 840}}, 0},
        {2, true, 0, {{0, 340}, {0, 5690}}, 1},
        {3, true, 0, {{0, 340}, {0, 5690}, {0, 11040}}, 2},
        {4, true, 0, {{0, 340}, {0, 5690}, {0, 11040}, {1, 340}}, 2},
        {4, true, 500, {{0, 840}, {0, 6190}, {0, 11540}, {1, 840}}, 2},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(testing::Message() << c.naloga << (c.saLinijama ? " sa linijama" : " obican")
                                        << " zaglavlje " << c.zaglavlje);
        const auto model =
            rptVirman::napravi(c.saLinijama, c.zaglavlje, c.naloga).slozi(virmani(c.naloga));
        const QString duznik = c.saLinijama ? tRptVirman("fldDuznik2") : tRptVirman("fldDuznik");
        const QString drugi = c.saLinijama ? tRptVirman("fldDuznik") : tRptVirman("fldDuznik2");
        std::vector<Mesto> mesta;
        int linija = 0;
        QStringList hitno;
        // The page pointer is null past the last page, which ends the loop.
        for (int s = 0; auto st = model->stranica(s); ++s) {
            for (const report::Stavka* x : st->objekta(duznik))
                mesta.push_back({s, x->mesto.top()});
            EXPECT_TRUE(st->objekta(drugi).empty());
            linija += int(st->objekta(tRptVirman("linRazdelnik")).size());
            for (const report::Stavka& x : st->stavke)
                if (x.objekat.startsWith(tRptVirman("txtHitno"))) hitno << x.tekst;
        }
        ASSERT_EQ(mesta.size(), c.mesta.size());
        for (std::size_t i = 0; i < mesta.size(); ++i) {
            EXPECT_EQ(mesta[i].strana, c.mesta[i].strana) << "nalog " << i + 1;
            EXPECT_EQ(mesta[i].vrh, c.mesta[i].vrh) << "nalog " << i + 1;
        }
        EXPECT_EQ(linija, c.linija);
        EXPECT_EQ(hitno, QStringList{tRptVirman("*")});  // only the second order is urgent
    }
}

// The drawn form's captions print in Unicode Cyrillic; the values keep their letters.
TEST(rptVirman, CirilicniNatpisi) {
    const auto model = rptVirman::napravi(true, 0, 2).slozi(virmani(2));
    auto st = model->stranica(0);
    ASSERT_TRUE(st);
    const auto tekst = [&](const char* ime) {
        // A missing object gives an empty text, so the test reports a plain mismatch instead of
        // reading through a null pointer.
        const report::Stavka* s = st->prva(tRptVirman(ime));
        return s ? model->tekst(*s) : QString();
    };
    EXPECT_EQ(tekst("lblNalog"), tRptVirman("НАЛОГ ЗА ПРЕНОС"));
    EXPECT_EQ(tekst("lblDuznik"), tRptVirman("дужник - налогодавац"));
    EXPECT_EQ(tekst("lblSvrha"), tRptVirman("сврха плаћања"));
    EXPECT_EQ(tekst("lblZaduzenje"), tRptVirman(" модел и позив на број (задужење)"));
    EXPECT_EQ(tekst("fldDuznik2"), tRptVirman("Dužnik 1"));
    EXPECT_EQ(tekst("fldIznos2"), tRptVirman("100,00"));
}

}  // namespace
