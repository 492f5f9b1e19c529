// Every registered layout, made and laid out on a fresh database over its sample rows and over
// none, asks only for objects and sections it has; a lookup by name that misses is recorded.
#include "core/Promasaji.h"
#include "data/RecordSet.h"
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

// A field, formula, total or group over a name the data and the layout lack reads nothing, as
// before, and is recorded once however many rows read it; the same read through
// vrednostAkoPostoji, declared in koloneAkoPostoje or over no data set at all, records nothing.
TEST(ImenaIzgleda, KolonaKojeNemaSeBelezi) {
    promasaji::ocisti();
    report::Izvestaj r;
    r.ime = s("rptKolone");
    r.formula(s("fxNema"), [](const report::Kontekst& k) { return k.vrednost(s("Fali2")); });
    r.formula(s("fxTiho"),
              [](const report::Kontekst& k) { return k.vrednostAkoPostoji(s("Tiho")); });
    // Reads its own name: the column of that name, which the data lacks.
    r.formula(s("Sam"), [](const report::Kontekst& k) { return k.vrednost(s("Sam")); });
    r.zbir(s("zbFali"), s("Fali3"));
    r.dodajGrupu(s("grp"), s("Fali4"));
    report::Sekcija& d = r.dodajSekciju(s("Detalji"), report::Oblast::Detalji, 300);
    d.polje(s("fldA"), s("A"), 0, 0, 1000, 300);
    d.polje(s("fldFali"), s("Fali1"), 1000, 0, 1000, 300);
    d.polje(s("fldFx"), s("fxNema"), 2000, 0, 1000, 300);
    d.polje(s("fldTiho"), s("fxTiho"), 3000, 0, 1000, 300);
    d.polje(s("fldSam"), s("Sam"), 4000, 0, 1000, 300);
    d.polje(s("fldZb"), s("zbFali"), 5000, 0, 1000, 300);
    d.polje(s("fldStr"), report::Izvor::Strana, 6000, 0, 1000, 300);

    RecordSet rs = RecordSet::napravi({{s("A"), AdoTip::adDouble, 8}});
    for (double v : {1.25, 2.5, 3.75}) rs.dodajRed({v});
    rs.zavrsiUcitavanje();
    const auto m = r.slozi(rs);
    ASSERT_TRUE(m->stranica(0));
    const std::vector<const report::Stavka*> a = m->stranica(0)->objekta(s("fldA"));
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[1]->tekst, s("2,5"));
    for (const char* ime : {"fldFali", "fldFx", "fldTiho", "fldSam", "fldZb"})
        for (const report::Stavka* st : m->stranica(0)->objekta(s(ime)))
            EXPECT_TRUE(st->tekst.isEmpty() || st->tekst == s("0")) << ime;

    std::vector<promasaji::Promasaj> svi = promasaji::svi();
    QStringList imena;
    for (const promasaji::Promasaj& p : svi) {
        EXPECT_EQ(p.gde, s("rptKolone"));
        EXPECT_EQ(p.sta, s("kolona"));
        imena << p.ime;
    }
    imena.sort(Qt::CaseInsensitive);
    EXPECT_EQ(imena, (QStringList{s("Fali1"), s("Fali2"), s("Fali3"), s("Fali4"), s("Sam")}));
    promasaji::ocisti();

    // Declared as a column only some callers have: nothing either.
    r.koloneAkoPostoje << s("fali1") << s("FALI2") << s("Fali3") << s("Fali4") << s("Sam");
    const auto dopusteno = r.slozi(rs);
    for (int i = 0; dopusteno->stranica(i); ++i) {
    }
    EXPECT_TRUE(promasaji::svi().empty()) << promasaji::opis().toStdString();
    r.koloneAkoPostoje.clear();

    // No data set: nothing to miss.
    const auto bez = r.slozi(RecordSet());
    for (int i = 0; bez->stranica(i); ++i) {
    }
    EXPECT_TRUE(promasaji::svi().empty()) << promasaji::opis().toStdString();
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
