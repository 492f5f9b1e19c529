// The yearly prints of clsStampa on a fixture employee: the yearly slip and the average pay
// (the choosers and their presets, "Ne" to the employer's elements, zero element lines dropped
// and group lines kept, bold and indented, the employee's objects, seniority and account), and
// the M-4 auxiliary lists in viewers of their own (landscape, the seniority with blanks, the
// dot and the indent, no account, the founders' question, a year without rows).
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QApplication>

using namespace zorel;

namespace {

#define S QStringLiteral

class StampaGodisnjihDb : public test::PlateDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        pre_ = izbori::postaviPrikaz(this);
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            ASSERT_TRUE(p);
            predato.push_back(std::move(m));
        });
        rad = radnik("Perić", QDate(2016, 7, 31));
        izaberiRadnika();
        const int mart = plata(obracun(QDate(2026, 3, 1)), rad, true);
        const int maj = plata(obracun(QDate(2026, 5, 1)), rad, true);
        // A group line without amounts, an element with cents and 3.333 hours, a zero one, the
        // employer's pension and the net.
        Sql::izvrsi(db(),
                    S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id) SELECT :p, Sop_Id FROM "
                      "Shema_Obracuna_Plata WHERE Sop_Naziv = 'Redovan rad'"),
                    {{S("p"), mart}});
        element(mart, "PO_VREMENU", 333.27, 3.333);
        element(maj, "PO_VREMENU", 99.99, 1.0);
        element(mart, "RADNIK_PIO", 0.0);
        element(mart, "POSLODAVAC_PIO", 1234.56);
        element(mart, "UKUPNA_NETO_ZARADA", 45678.91);
    }
    void TearDown() override {
        for (Izv_Opsti* p : pregledi()) p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        okvirStampe::postaviPredaju({});
        izbori::postaviPrikaz(pre_);
        PlateDb::TearDown();
    }
    void prikazi(izbori::Dana& d) override {
        prikazaniDani = d;
        d.dtOd = od.startOfDay();
        d.dtDo = doDana.startOfDay();
        d.blnIzbor = true;
    }
    void prikazi(izbori::Godine& g) override {
        predlozenaGodina = g.lngGodina;
        g.lngGodina = godina;
        g.Izbor = godina > 0;
    }
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

    // The viewers shown without waiting.
    static std::vector<Izv_Opsti*> pregledi() {
        std::vector<Izv_Opsti*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Izv_Opsti*>(w); p && p->isVisible()) v.push_back(p);
        return v;
    }
    static QStringList tekstovi(report::StranicaModel& m, const char* ime) {
        QStringList l;
        for (const report::Stavka* st : m.stranica(0)->objekta(s(ime))) l << m.tekst(*st);
        return l;
    }
    static QString tekst(report::StranicaModel& m, const char* ime) {
        const report::Stavka* st = m.stranica(0)->prva(s(ime));
        return st ? m.tekst(*st) : S("<nema>");
    }
    static const report::Stavka* stavka(report::StranicaModel& m, const char* ime,
                                        const QString& t) {
        for (const report::Stavka* st : m.stranica(0)->objekta(s(ime)))
            if (m.tekst(*st) == t) return st;
        return nullptr;
    }
    // The employee is chosen at the next showing of the chooser.
    void izaberiRadnika() {
        izbori.izbori[S("F_Radnici_Izbor")].push_back([this](QObject* f) {
            istorija = f->property("blnIstorija").toBool();
            f->setProperty("Rad_Id", rad);
        });
    }
    void racun() {
        const int banka =
            id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka A') RETURNING Pl_Id");
        Sql::izvrsi(db(),
                    S("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj, Tr_Za_Platu) SELECT "
                      ":b, Fl_Id, '160-123-45', -1 FROM Radi WHERE Rad_Id = :r"),
                    {{S("b"), banka}, {S("r"), rad}});
    }

    test::OdgovoriIzbora izbori;
    izbori::Prikaz* pre_ = nullptr;
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    int rad = 0, godina = 2026, predlozenaGodina = 0;
    bool istorija = false;
    QDate od{2026, 3, 15}, doDana{2026, 5, 10};
    izbori::Dana prikazaniDani;
};

// "Ne" leaves the employer's lines out and "Da" keeps them; a zero element line is dropped,
// the group line kept, bold, its name 500 twips left of an element's; the employee's objects.
TEST_F(StampaGodisnjihDb, GodisnjiListic) {
    racun();
    for (const bool poslodavac : {false, true}) {
        SCOPED_TRACE(poslodavac);
        predato.clear();
        poruke.poruke.clear();
        poruke.odgovori = {poslodavac ? 6 : 7};
        if (poslodavac) izaberiRadnika();
        clsStampa().StampaGodisnjegListica();
        ASSERT_EQ(predato.size(), 1u);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, S("Listi}"));
        EXPECT_EQ(poruke.poruke[0].tekst,
                  S("@elite li da se prika`u i doprinosi na teret poslodavca?"));
        EXPECT_EQ(predlozenaGodina, Sat::danas().year());
        EXPECT_FALSE(istorija);
        report::StranicaModel& m = *predato[0];
        const QStringList el = tekstovi(m, "txtElement");
        QStringList ocekivano{S("Redovan rad"), S("Rad po vremenu"), S("Ukupna neto zarada")};
        if (poslodavac) ocekivano << S("PIO - poslodavac");
        EXPECT_EQ(el, ocekivano);
        EXPECT_EQ(tekstovi(m, "fldDinara").join(u'|'),
                  poslodavac ? S("|433,26|45.678,91|1.234,56") : S("|433,26|45.678,91"));
        EXPECT_EQ(tekstovi(m, "fldCasova").first(), QString());
        EXPECT_EQ(tekstovi(m, "fldCasova")[1], S("4,33"));  // 3.333 + 1
        const report::Stavka* g = stavka(m, "txtElement", S("Redovan rad"));
        const report::Stavka* e = stavka(m, "txtElement", S("Rad po vremenu"));
        ASSERT_TRUE(g && e);
        EXPECT_EQ(e->mesto.left() - g->mesto.left(), 500);
        EXPECT_TRUE(g->font.podebljan);
        EXPECT_FALSE(e->font.podebljan);
        EXPECT_EQ(tekstovi(m, "fldRedBr"), (QStringList{S("1"), S("10")}));
        EXPECT_EQ(tekstovi(m, "fldPodRedBr").first(), S("1"));
        EXPECT_EQ(tekst(m, "txtNaslov"), S("Godišnja obračunska lista zarade radnika za "));
        EXPECT_EQ(tekst(m, "txtGodina"), S("2026 godinu "));
        EXPECT_EQ(tekst(m, "txtIme"), S("Perić Ana"));
        EXPECT_EQ(tekst(m, "txtRadniStaz"), S("10 godina i 5 meseci"));  // 125 months
        EXPECT_EQ(tekst(m, "txtTR"), S("160-123-45:Banka A"));
        EXPECT_EQ(tekst(m, "txtStart"), S("3,333"));
        EXPECT_EQ(tekst(m, "txtKoeficijent"), S("0,00"));
    }
}

// The period chooser from the first day three months back to today; the title with the
// period; the sums of March and May divided by 2; no account, an empty line.
TEST_F(StampaGodisnjihDb, ProsecnaPlata) {
    poruke.odgovori = {7};
    clsStampa().StampaProsecnePlate();
    ASSERT_EQ(predato.size(), 1u);
    const QDate danas = Sat::danas();
    EXPECT_EQ(prikazaniDani.strTip, S("1100"));
    EXPECT_EQ(prikazaniDani.dtOd.date(), QDate(danas.year(), danas.month(), 1).addMonths(-3));
    EXPECT_EQ(prikazaniDani.dtDo.date(), danas);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "txtNaslov"),
              S("Prosečna mesečna zarada radnika za razdoblje: 15.03.2026-10.05.2026"));
    EXPECT_EQ(tekst(m, "txtGodina"), S(" "));
    EXPECT_EQ(tekstovi(m, "fldDinara").join(u'|'), S("|216,63|22.839,46"));  // 433.26 / 2
    EXPECT_EQ(tekst(m, "txtTR"), QString());
}

// No employee, or the year chooser cancelled: nothing printed and nothing asked.
TEST_F(StampaGodisnjihDb, BezIzbora) {
    izbori.izbori[S("F_Radnici_Izbor")] = {{}, {}, {}};
    clsStampa st;
    st.StampaGodisnjegListica();
    st.StampaProsecnePlate();
    st.StampaM4Pomocni();
    godina = 0;
    st.StampaM4PomocniZbirni();
    izaberiRadnika();
    izaberiRadnika();
    st.StampaGodisnjegListica();
    st.StampaM4Pomocni();
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(pregledi().empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// The employee's M-4 list: ended employments offered, a viewer of its own not modal,
// landscape; a sub-element after a main one shows the dot and stands 500 twips right, the next
// main one is back; the seniority with blanks; no account.
TEST_F(StampaGodisnjihDb, M4Pomocni) {
    Sql::izvrsi(db(), S("UPDATE Radi SET Rad_Od = :d WHERE Rad_Id = :r"),
                {{S("d"), QDate(2021, 9, 30).startOfDay()}, {S("r"), rad}});
    clsStampa().StampaM4Pomocni();
    EXPECT_TRUE(istorija);
    EXPECT_TRUE(predato.empty());
    const std::vector<Izv_Opsti*> v = pregledi();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_FALSE(v[0]->isModal());
    ASSERT_TRUE(v[0]->rptIzvor);
    report::StranicaModel& m = *v[0]->rptIzvor;
    EXPECT_EQ(m.podesavanje().orijentacija, report::Orijentacija::Polozeno);
    EXPECT_EQ(tekst(m, "txtRadniStaz"), S(" 5 godina i  3 meseci"));  // 63 months
    EXPECT_EQ(tekst(m, "txtTR"), QString());
    EXPECT_EQ(tekst(m, "txtGodina"), S("2026 godinu "));
    const QStringList nazivi = tekstovi(m, "txtNaziv");
    ASSERT_GE(nazivi.size(), 3);
    EXPECT_EQ(nazivi.mid(0, 3),
              (QStringList{S("Redovan rad"), S("Rad po vremenu"), S("Rad sa uvećanjem 1")}));
    const report::Stavka* glavni = stavka(m, "txtNaziv", S("Redovan rad"));
    const report::Stavka* pod = stavka(m, "txtNaziv", S("Rad po vremenu"));
    const report::Stavka* sledeci = stavka(m, "txtNaziv", S("Dodaci"));
    ASSERT_TRUE(glavni && pod && sledeci);
    EXPECT_EQ(pod->mesto.left() - glavni->mesto.left(), 500);
    EXPECT_EQ(sledeci->mesto.left(), glavni->mesto.left());
    // One dot per row that is not a main element; main orders bold.
    const int glavnih = tekstovi(m, "fldRedBr").size();
    EXPECT_EQ(tekstovi(m, "txtTacka").size(), nazivi.size() - glavnih);
    EXPECT_TRUE(m.stranica(0)->prva(S("fldRedBr"))->font.podebljan);
    EXPECT_EQ(tekstovi(m, "fldMart").at(1), S("333,27"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The summary asks "Osniva~i?" under "M4": "Ne" the employees; a year without rows shows
// nothing and says nothing.
TEST_F(StampaGodisnjihDb, M4PomocniZbirni) {
    element(plata(obracun(QDate(2026, 6, 1)), rad, true), "OSNOVICA_DOPRINOSI", 3.333 * 99.99);
    poruke.odgovori = {7};
    clsStampa().StampaM4PomocniZbirni();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("M4"));
    EXPECT_EQ(poruke.poruke[0].tekst, S("Osniva~i?"));
    std::vector<Izv_Opsti*> v = pregledi();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_FALSE(v[0]->isModal());
    report::StranicaModel& m = *v[0]->rptIzvor;
    EXPECT_EQ(m.podesavanje().orijentacija, report::Orijentacija::Polozeno);
    EXPECT_EQ(tekstovi(m, "txtNaziv"), QStringList{S("Perić Ana")});
    EXPECT_EQ(tekst(m, "fldJun_Bruto"), S("333,27"));
    EXPECT_EQ(tekst(m, "fldSuma_Ukupno_Bruto"), S("333,27"));
    EXPECT_TRUE(tekst(m, "txtMaticniBroj").startsWith(S("Matični broj: ")));
    EXPECT_EQ(tekst(m, "txtGodina"), S("2026 godinu "));
    v[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    poruke.poruke.clear();
    poruke.odgovori = {6};  // founders: none
    clsStampa().StampaM4PomocniZbirni();
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(pregledi().empty());
}

}  // namespace
