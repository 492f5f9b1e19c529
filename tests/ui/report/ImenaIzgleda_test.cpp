// Every registered layout, made and laid out on a fresh database over its sample rows and over
// none, asks only for objects and sections it has; a lookup by name that misses is recorded.
#include "core/Promasaji.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

namespace zorel {
namespace {

class ImenaIzgledaDb : public test::BazaTest, public ::testing::WithParamInterface<QString> {};

TEST_P(ImenaIzgledaDb, SvaImenaPostoje) {
    const report::PrijavaIzvestaja* p = report::nadjiIzvestaj(GetParam());
    ASSERT_NE(p, nullptr);
    promasaji::ocisti();
    {
        const promasaji::Opseg opseg(p->ime);
        const report::Izvestaj r = p->napravi();
        EXPECT_EQ(r.ime, p->ime);
        const RecordSet primer = p->primer ? p->primer() : report::PrimerIzIzgleda(r);
        for (const RecordSet& podaci : {RecordSet::napravi(primer.definicije()), primer}) {
            const auto m = report::Izvestaj(r).slozi(podaci);
            for (int i = 0; m->stranica(i); ++i) {
            }
        }
    }
    const QString opis = promasaji::opis();
    promasaji::ocisti();
    EXPECT_TRUE(opis.isEmpty()) << opis.toStdString();
}

// The record itself: the layout's or the run's name, what was asked and its name; the
// ...AkoPostoji lookups and an expected miss record nothing.
TEST(ImenaIzgleda, PromasajSeBelezi) {
    promasaji::ocisti();
    report::Izvestaj r;
    r.ime = s("rptProba");
    r.dodajSekciju(s("Section1"), report::Oblast::Detalji, 300)
        .tekst(s("txtA"), 0, 0, 100, 100, s("a"));
    EXPECT_NE(r.objekat(s("TXTA")), nullptr);
    EXPECT_NE(r.sekcija(s("section1")), nullptr);
    EXPECT_TRUE(promasaji::svi().empty());
    EXPECT_EQ(r.objekatAkoPostoji(s("txtB")), nullptr);
    EXPECT_EQ(r.sekcijaAkoPostoji(s("Section9")), nullptr);
    EXPECT_EQ(r.sekcija(s("Section1"))->objekatAkoPostoji(s("txtB")), nullptr);
    {
        const promasaji::Ocekivani ocekivano;
        EXPECT_EQ(r.objekat(s("txtB")), nullptr);
    }
    EXPECT_TRUE(promasaji::svi().empty());

    EXPECT_EQ(r.objekat(s("txtB")), nullptr);
    EXPECT_EQ(r.objekat(s("TXTB")), nullptr);  // once
    EXPECT_EQ(r.sekcija(s("Section9")), nullptr);
    EXPECT_FALSE(r.postaviPodatke(s("subNema"), RecordSet()));
    {
        const promasaji::Opseg opseg(s("Stampa"));
        EXPECT_EQ(r.sekcija(s("Section1"))->objekat(s("txtC")), nullptr);
    }
    EXPECT_EQ(promasaji::tekuciOpseg(), QString());
    const std::vector<promasaji::Promasaj> svi = promasaji::svi();
    ASSERT_EQ(svi.size(), 4u);
    const char* const ocekivani[][3] = {{"rptProba", "objekat", "txtB"},
                                        {"rptProba", "sekcija", "Section9"},
                                        {"rptProba", "objekat", "subNema"},
                                        {"Stampa", "objekat", "Section1.txtC"}};
    for (std::size_t i = 0; i < svi.size(); ++i) {
        EXPECT_EQ(svi[i].gde, s(ocekivani[i][0]));
        EXPECT_EQ(svi[i].sta, s(ocekivani[i][1]));
        EXPECT_EQ(svi[i].ime, s(ocekivani[i][2]));
    }
    EXPECT_EQ(promasaji::opis().count(u'\n'), 3);
    promasaji::ocisti();
}

std::vector<QString> imenaIzgleda() {
    std::vector<QString> v;
    for (const report::PrijavaIzvestaja& p : report::izvestaji()) v.push_back(p.ime);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Izgledi, ImenaIzgledaDb, ::testing::ValuesIn(imenaIzgleda()),
                         [](const ::testing::TestParamInfo<QString>& i) {
                             QString ime = i.param;
                             for (QChar& c : ime)
                                 if (!c.isLetterOrNumber()) c = u'_';
                             return ime.toStdString();
                         });

}  // namespace
}  // namespace zorel
