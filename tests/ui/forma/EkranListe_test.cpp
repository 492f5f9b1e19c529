// The list screen frame over one configuration per family point: the rows kept with every box
// empty and with the frame closed for each of the six screens' rules, heading sort on and off,
// F5 to F8 handled or not, totals, the "Stampa" drop-down and its single print, an empty list,
// and the opening selection confirmed, cancelled, or one that never closes the screen.
#include "ui/forma/EkranListe.h"

#include "core/Sat.h"
#include "data/Sesija.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "tests/ui/forma/KukeRegistra.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace zorel;

namespace {

using P = EkranListe::Porodica;

std::optional<modRs::Uslov> neprazan(const char* polje) {
    return modRs::Uslov{.polje = QLatin1String(polje), .vrsta = modRs::Uslov::Vrsta::Neprazan};
}
std::optional<modRs::Uslov> nenula(const char* polje) {
    return modRs::Uslov{.polje = QLatin1String(polje), .vrsta = modRs::Uslov::Vrsta::Nenula};
}

struct Konfiguracija {
    std::optional<modRs::Uslov> sviPrazni, zatvoren;
    bool sortZaglavlja = true, sortStavki = true, tasteri = true;
    P porodica;
    QString sume;
};

// A screen over five rows: Naziv, Vrednost and Tip each empty, Null or 0 somewhere.
class ProbniEkran : public EkranListe {
  public:
    explicit ProbniEkran(const Konfiguracija& k, int redova = 5)
        : EkranListe(opisProbe(k), k.porodica), redova_(redova) {}

    int ucitavanja = 0;
    std::vector<QString> komande;
    bool sopstveno = false;

    static Opis opisProbe(const Konfiguracija& k) {
        Opis o{
            .ime = QStringLiteral("Pre_Proba"),
            .naslov = QStringLiteral("Proba"),
            .kolone = {{"Id", "Id", 600},
                       {"Naziv", "Naziv", 2000},
                       {"Vrednost", "Vrednost", 1500, true, modRs::Poravnanje::Desno, "#,##0.00"},
                       {"Tip", "Tip", 900}},
            .filteri = {QStringLiteral("Naziv"), QStringLiteral("Tip")},
            .sume = k.sume,
            .dugmad = EkranListe::dugmad(!k.sume.isEmpty()),
            .stavke = true,
            .koloneStavki = {{"Opis", "Element", 2000}}};
        o.sviPrazni = k.sviPrazni;
        o.zatvoren = k.zatvoren;
        o.sortZaglavlja = k.sortZaglavlja;
        o.sortStavki = k.sortStavki;
        o.tasteriKomandi = k.tasteri;
        o.natpisStavki = QStringLiteral("Stavke (roba)");
        o.marginaStavki = 450;
        o.stavkeSkrivene = true;
        return o;
    }

  protected:
    RecordSet Lista() override {
        ++ucitavanja;
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Naziv"), AdoTip::adVarWChar, 50},
                                           {QStringLiteral("Vrednost"), AdoTip::adDouble, 8},
                                           {QStringLiteral("Tip"), AdoTip::adVarWChar, 10}});
        const QVariant nema;
        const std::vector<std::vector<QVariant>> redovi = {
            {1, QStringLiteral("Alfa"), 333.27, QStringLiteral("T1")},
            {2, QString(""), 0.01, QString("")},
            {3, nema, 0.0, QStringLiteral("T3")},
            {4, QStringLiteral("Beta"), 0.0, nema},
            {5, QStringLiteral("Gama"), 1234.56, QStringLiteral("T5")}};
        for (int i = 0; i < redova_ && i < int(redovi.size()); ++i)
            rs.dodajRed(QVector<QVariant>(redovi[size_t(i)].begin(), redovi[size_t(i)].end()));
        rs.zavrsiUcitavanje();
        return rs;
    }
    RecordSet Stavke() override {
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Opis"), AdoTip::adVarWChar, 50}});
        rs.dodajRed(
            {QString(QStringLiteral("Stavka ") + vrednost(QStringLiteral("Id")).toString())});
        rs.dodajRed({QStringLiteral("Druga")});
        rs.zavrsiUcitavanje();
        return rs;
    }
    bool IzaberiSopstveno() override { return sopstveno; }
    void Brisi() override { komande.push_back(QStringLiteral("Brisi")); }
    void Dodaj() override { komande.push_back(QStringLiteral("Dodaj")); }
    void Grupno() override { komande.push_back(QStringLiteral("Grupno")); }
    QString NaslovJednog() override {
        return QStringLiteral("Jedan ") + vrednost(QStringLiteral("Id")).toString();
    }

  private:
    int redova_;
};

std::vector<int> idoviEkrana(const Registar& r) {
    std::vector<int> v;
    const QAbstractItemModel* m = r.grid()->model();
    for (int i = 0; i < m->rowCount(); ++i) v.push_back(m->index(i, 0).data(Qt::EditRole).toInt());
    return v;
}

// Confirms the period dialog unless told otherwise.
class Period : public test::TihiIzbori {
  public:
    bool potvrdi = true;
    int prikaza = 0;
    QString tip;
    void prikazi(izbori::Dana& d) override {
        ++prikaza;
        tip = d.strTip;
        d.blnIzbor = potvrdi;
    }
};

class EkranListeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(12, 0)); });
    }
    void TearDown() override { Sat::postavi({}); }
    test::KukeRegistra kuke;
    test::TestRukovalac poruke;
    Period period;
};

// The six screens' rules over the same rows: showing the frame filters nothing until a box
// changes; a box filters literally (an apostrophe too, without a word); every box emptied keeps
// the rows of the empty-boxes rule; the closed frame keeps those of its own rule.
TEST_F(EkranListeTest, PravilaPorodice) {
    const std::vector<int> svi{1, 2, 3, 4, 5};
    struct Slucaj {
        const char* ekran;
        std::optional<modRs::Uslov> sviPrazni, zatvoren;
        std::vector<int> prazni, zatvoreni;
    };
    const std::vector<Slucaj> slucajevi = {
        {"Pre_Eko", neprazan("Naziv"), std::nullopt, {1, 4, 5}, svi},
        {"Pre_Struktura_Rashoda", nenula("Vrednost"), neprazan("Tip"), {1, 2, 5}, {1, 3, 5}},
        {"Pre_Struktura_Prihoda_I_Rashoda", std::nullopt, std::nullopt, svi, svi},
        {"Pre_DPU", neprazan("Naziv"), neprazan("Naziv"), {1, 4, 5}, {1, 4, 5}},
        {"F_Prenos_Lista", neprazan("Tip"), neprazan("Tip"), {1, 3, 5}, {1, 3, 5}},
        {"Pre_Prodavci", std::nullopt, std::nullopt, svi, svi},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ekran);
        ProbniEkran e({.sviPrazni = c.sviPrazni, .zatvoren = c.zatvoren});
        e.Show();
        EXPECT_EQ(idoviEkrana(e), svi);
        e.PrikaziFilter(true);
        EXPECT_EQ(idoviEkrana(e), svi);
        e.txtFilter(0)->setText(QStringLiteral("a"));
        EXPECT_EQ(idoviEkrana(e), (std::vector<int>{1, 4, 5}));
        e.txtFilter(0)->setText(QStringLiteral("a'"));
        EXPECT_TRUE(idoviEkrana(e).empty());
        e.txtFilter(0)->clear();
        EXPECT_EQ(idoviEkrana(e), c.prazni);
        QTest::keyClick(&e, Qt::Key_Escape);  // Esc closes the frame first
        EXPECT_FALSE(e.filterPrikazan());
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(idoviEkrana(e), c.zatvoreni);
        // Shown again: the closed frame's rule stays until a box changes.
        QTest::keyClick(&e, Qt::Key_F11);
        EXPECT_EQ(idoviEkrana(e), c.zatvoreni);
        EXPECT_TRUE(poruke.poruke.empty());
    }
}

// A heading click sorts its grid descending first, then ascending, where the screen sorts it;
// F5 to F8 reach the screen's commands only where it handles them; the items frame starts hidden
// under its caption and "Stavke" shows it.
TEST_F(EkranListeTest, SortTasteriIStavke) {
    for (const bool da : {true, false}) {
        SCOPED_TRACE(da);
        ProbniEkran e({.sortZaglavlja = da, .sortStavki = da, .tasteri = da});
        e.Show();
        EXPECT_FALSE(e.stavkePrikazane());
        EXPECT_EQ(e.findChild<QLabel*>(QStringLiteral("lblStavke"))->text(),
                  QStringLiteral("Stavke (roba)"));
        e.findChild<QAction*>(QStringLiteral("Stavke"))->trigger();
        EXPECT_TRUE(e.stavkePrikazane());
        e.grid()->horizontalHeader()->sectionClicked(0);
        const std::vector<int> prvi =
            da ? std::vector<int>{5, 4, 3, 2, 1} : std::vector<int>{1, 2, 3, 4, 5};
        EXPECT_EQ(idoviEkrana(e), prvi);
        e.grid()->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(idoviEkrana(e), (std::vector<int>{1, 2, 3, 4, 5}));
        e.Prvi();
        const QAbstractItemModel* s = e.gridStavki()->model();
        e.gridStavki()->horizontalHeader()->sectionClicked(0);
        e.gridStavki()->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(s->index(0, 0).data().toString(),
                  da ? QStringLiteral("Druga") : QStringLiteral("Stavka 1"));
        QTest::keyClick(&e, Qt::Key_F5);
        QTest::keyClick(&e, Qt::Key_F7);
        EXPECT_EQ(e.komande,
                  da ? (std::vector<QString>{QStringLiteral("Dodaj"), QStringLiteral("Brisi")})
                     : std::vector<QString>{});
    }
}

// Totals over 333.27, 0.01 and 1,234.56 (one row each with and without the cents of another
// rule); the list print leaves the first row current; the drop-down's entries by their keys,
// the single print taking the current row with its items under the screen's title.
TEST_F(EkranListeTest, SumeIStampa) {
    std::vector<Registar::IzlazListe> sume, liste;
    std::vector<Registar::IzlazJednog> jedni;
    Registar::postaviSume([&](const Registar::IzlazListe& l) { sume.push_back(l); });
    Registar::postaviStampu([&](const Registar::IzlazListe& l) { liste.push_back(l); });
    Registar::postaviStampuJednog([&](const Registar::IzlazJednog& j) { jedni.push_back(j); });
    P p;
    p.stampa = {{"tlbLista", "1. Lista", P::Radnja::Lista},
                {"tlbJedan", "2. Pojedinacno", P::Radnja::Jedan},
                {"tlbGrupno", "3. Grupno", P::Radnja::Grupno}};
    ProbniEkran e(
        {.sviPrazni = nenula("Vrednost"), .porodica = p, .sume = QStringLiteral("Vrednost")});
    e.Show();
    e.PrikaziFilter(true);
    e.txtFilter(0)->setText(QStringLiteral("x"));
    e.txtFilter(0)->clear();
    ASSERT_EQ(idoviEkrana(e), (std::vector<int>{1, 2, 5}));
    e.findChild<QAction*>(QStringLiteral("Sum"))->trigger();
    ASSERT_EQ(sume.size(), 1u);
    const RecordSet zbir = modRs::NapraviSume(sume[0].redovi, sume[0].kolone, sume[0].sume);
    ASSERT_EQ(zbir.RecordCount(), 1);
    EXPECT_EQ(modRs::FormatirajBroj(zbir.value(QStringLiteral("Vrednost")).toDouble(), 2, true),
              QStringLiteral("1.567,84"));

    QAction* stampa = e.findChild<QAction*>(QStringLiteral("Stampa"));
    ASSERT_TRUE(stampa && stampa->menu());
    QStringList natpisi;
    for (QAction* a : stampa->menu()->actions()) natpisi << a->objectName() + u'|' + a->text();
    EXPECT_EQ(natpisi, (QStringList{QStringLiteral("tlbLista|1. Lista"),
                                    QStringLiteral("tlbJedan|2. Pojedinacno"),
                                    QStringLiteral("tlbGrupno|3. Grupno")}));
    stampa->trigger();  // the button itself only opens its drop-down
    EXPECT_TRUE(liste.empty());
    e.Zadnji();
    EXPECT_TRUE(e.Pokreni(e.findChild<QAction*>(QStringLiteral("tlbLista"))));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].redovi.RecordCount(), 3);
    EXPECT_EQ(e.tekuciRed(), 0);
    e.Zadnji();
    e.findChild<QAction*>(QStringLiteral("tlbJedan"))->trigger();
    ASSERT_EQ(jedni.size(), 1u);
    EXPECT_EQ(jedni[0].naslov, QStringLiteral("Jedan 5"));
    ASSERT_EQ(jedni[0].zaglavlje.RecordCount(), 1);
    EXPECT_EQ(jedni[0].zaglavlje.value(QStringLiteral("Naziv")).toString(), QStringLiteral("Gama"));
    EXPECT_EQ(jedni[0].koloneZaglavlja.size(), 4);
    EXPECT_EQ(jedni[0].stavke.RecordCount(), 2);
    e.findChild<QAction*>(QStringLiteral("tlbGrupno"))->trigger();
    EXPECT_EQ(e.komande, std::vector<QString>{QStringLiteral("Grupno")});
}

// An empty list: no status, no move, totals and the single print do nothing.
TEST_F(EkranListeTest, PraznaLista) {
    int sume = 0, jedni = 0;
    Registar::postaviSume([&](const Registar::IzlazListe&) { ++sume; });
    Registar::postaviStampuJednog([&](const Registar::IzlazJednog&) { ++jedni; });
    P p;
    p.stampa = {{"tlbLista", "1. Lista", P::Radnja::Lista},
                {"tlbJedan", "2. Pojedinacno", P::Radnja::Jedan}};
    ProbniEkran e({.porodica = p, .sume = QStringLiteral("Vrednost")}, 0);
    e.Show();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(&e, k);
        EXPECT_EQ(e.tekuciRed(), -1);
        EXPECT_TRUE(e.tekstStatusa().isEmpty());
    }
    e.findChild<QAction*>(QStringLiteral("Sum"))->trigger();
    e.findChild<QAction*>(QStringLiteral("tlbJedan"))->trigger();
    EXPECT_EQ(sume, 0);
    EXPECT_EQ(jedni, 0);
}

// The opening selection: the period of this year, both dates only where asked; a cancel closes
// the screen unseen (nothing loaded), unless the screen reloads whatever the answer; its own
// dialog in place of the period; F10 selects again and reloads.
TEST_F(EkranListeTest, SelekcijaOtvaranja) {
    {
        ProbniEkran e({.porodica = {.selekcija = P::Selekcija::PeriodDatumi}});
        EXPECT_EQ(e.dtOd, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        EXPECT_EQ(e.dtDo, QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
        e.Show();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(period.tip, QStringLiteral("1100"));
        EXPECT_EQ(e.ucitavanja, 1);
        EXPECT_EQ(e.tekstStatusa(), QStringLiteral("1-i od 5"));
        QTest::keyClick(&e, Qt::Key_F10);
        EXPECT_EQ(period.prikaza, 2);
        EXPECT_EQ(e.ucitavanja, 2);
        period.potvrdi = false;  // a later cancel keeps the data
        e.findChild<QAction*>(QStringLiteral("Selekcija"))->trigger();
        EXPECT_EQ(e.ucitavanja, 2);
        EXPECT_TRUE(e.isVisible());
    }
    period.potvrdi = false;
    {
        ProbniEkran e({});
        e.Show();
        EXPECT_FALSE(e.isVisible());
        EXPECT_EQ(e.ucitavanja, 0);
        EXPECT_TRUE(sesija().blnOdustao);
    }
    {
        ProbniEkran e({.porodica = {.ucitajPosleOdustajanja = true}});
        e.Show();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.ucitavanja, 1);
        EXPECT_FALSE(sesija().blnOdustao);
    }
    for (const bool potvrdjeno : {false, true}) {
        ProbniEkran e({.porodica = {.selekcija = P::Selekcija::Sopstvena}});
        e.sopstveno = potvrdjeno;
        const int prikaza = period.prikaza;
        e.Show();
        EXPECT_EQ(period.prikaza, prikaza);
        EXPECT_EQ(e.isVisible(), potvrdjeno);
    }
}

}  // namespace
