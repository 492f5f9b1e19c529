// The partner card's frame "Kassa skonto": disabled without a partner, adding by business kind,
// the period rules of "Formiraj" and the groups it skips, cell edits, deletes and the print.
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/partneri/KassaSkontoOkvir.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <deque>

using namespace zorel;

namespace {

// Decodes the literal as UTF-8, so captions with letters such as "ć" compare correctly with the
// frame's texts.
QString tKassaSkonto(const char* s) { return QString::fromUtf8(s); }

using Periodi = std::vector<std::pair<int, int>>;

// The first period starts on day 0 and each later one on the day after the previous end, so period
// i (from 0) ends on day (i + 1) * l. For 3 x 15 the ends are 15, 30 and 45, and the starts 0, 16
// and 31.
TEST(KassaSkontoPeriodi, RangesFollowCountAndLength) {
    struct Slucaj {
        int n, l;
        Periodi ocekivano;
    };
    const Slucaj slucajevi[] = {
        {3, 15, {{0, 15}, {16, 30}, {31, 45}}},
        {2, 7, {{0, 7}, {8, 14}}},
        {1, 15, {{0, 15}}},
        {-4, 10, {{0, 10}}},  // one or less (not 0): one period
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(KassaSkontoOkvir::Periodi(s.n, s.l), s.ocekivano) << s.n << " x " << s.l;
}

// Puts one partner in the database and answers the dialogs in place of a user. A test fills
// brojevi, grupaIzbora or robaIzbora before it clicks, and reads prikazane and stampa afterwards.
class KassaSkontoDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        partner_ = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Apoteka') RETURNING Pl_Id");
        Modalno::postaviRukovaoca([this](QObject* o) {
            const QString ime = o->objectName();
            prikazane.push_back(ime);
            // Each number prompt takes the next text from the queue. "Formiraj" asks for the count
            // first and the length second, so {"3", "15"} means three periods of 15 days. With an
            // empty queue the prompt is confirmed with an empty text.
            if (ime == QLatin1String("Izb_Broj")) {
                auto* w = qobject_cast<QWidget*>(o);
                w->show();
                const QString broj = brojevi.empty() ? QString() : brojevi.front();
                if (!brojevi.empty()) brojevi.pop_front();
                w->findChild<QLineEdit*>(tKassaSkonto("txtBroj"))->setText(broj);
                w->findChild<QPushButton*>(tKassaSkonto("cmdOdaberi"))->click();
            } else if (ime == QLatin1String("F_Grp_Izbor")) {
                // The frame must open the group chooser for Tr_Id 13, the same value that the
                // groups meant to be found are inserted with.
                EXPECT_EQ(o->property("Tr_Id").toInt(), 13);
                o->setProperty("Grp_Id", grupaIzbora);
            } else if (auto* r = qobject_cast<F_Roba_Izbor*>(o)) {
                // No test sets robaIzbora, so it stays 0 and the article chooser counts as
                // cancelled.
                r->rez.Rob_Id = robaIzbora;
            } else if (auto* izv = qobject_cast<Izv_Opsti*>(o)) {
                // The shared pointer keeps the page model alive after the report dialog is gone,
                // so the test can still read it.
                stampa = izv->rptIzvor;
            }
            // The answer is the same for each dialog. A cancelled chooser is told by the id left
            // at 0, not by this value.
            return 1;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }

    // Serves inserts as well as reads: with RETURNING, the new key is the single value of the
    // statement.
    int id(const QString& sql) { return Sql::skalar(db(), sql).toInt(); }
    int id(const char* sql) { return id(tKassaSkonto(sql)); }
    // redBr matters to the tests of "Formiraj", which takes the groups by this number and not by
    // the order of insertion.
    int grupa(const char* naziv, int trId, int redBr, int komId = 1) {
        return id(
            tKassaSkonto(
                "INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv, Grp_Tip) VALUES "
                "(%1, %2, %3, '%4', 0) "
                "RETURNING Grp_Id")
                .arg(komId)
                .arg(trId)
                .arg(redBr)
                .arg(tKassaSkonto(naziv)));
    }
    // A grpId of 0 is stored as NULL, which makes a rule that belongs to no group.
    int pravilo(int grpId, int rokOd, int rokDo, int komId = 1) {
        return id(tKassaSkonto(
                      "INSERT INTO Kassas_Konto (Kom_Id, Pl_Id, Grp_Id, Ksk_Za_Valutu, Ksk_Rok_Od, "
                      "Ksk_Rok_Do, Ksk_Procenat) "
                      "VALUES (%1, %2, %3, 0, %4, %5, 0) RETURNING Ksk_Id")
                      .arg(komId)
                      .arg(partner_)
                      .arg(grpId > 0 ? QString::number(grpId) : tKassaSkonto("NULL"))
                      .arg(rokOd)
                      .arg(rokDo));
    }
    // "group:from-to" of the partner's rules of firm 1, in the order they were added.
    QStringList pravila() {
        // COALESCE turns a missing group into 0, so a rule without a group reads as "0:0-30".
        // Rules of firm 2 never show up here, even for the same partner.
        const RecordSet rs = Sql::upit(
            db(),
            tKassaSkonto(
                "SELECT COALESCE(Grp_Id, 0) AS G, Ksk_Rok_Od, Ksk_Rok_Do FROM Kassas_Konto "
                "WHERE Kom_Id = 1 AND Pl_Id = :Pl ORDER BY Ksk_Id"),
            {{tKassaSkonto("Pl"), partner_}});
        QStringList l;
        RecordSet r = rs;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            l << tKassaSkonto("%1:%2-%3")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toInt())
                     .arg(r.value(2).toInt());
        return l;
    }
    // The kind goes into the session before the frame is built, and the partner is set last, so
    // the returned frame is already enabled. The session outlives the frame: a second call changes
    // the kind for the whole test.
    std::unique_ptr<KassaSkontoOkvir> okvir(const char* vrsta) {
        sesija().strVrstaDelatnosti = tKassaSkonto(vrsta);
        auto f = std::make_unique<KassaSkontoOkvir>();
        f->postaviPlId(partner_);
        return f;
    }
    // The captions of the grid's visible columns.
    static QStringList vidljive(const KassaSkontoOkvir& f) {
        // Captions are collected in model order, so a comparison checks both which columns are
        // visible and how they follow each other.
        QStringList l;
        for (int k = 0; k < f.grid()->model()->columnCount(); ++k)
            if (!f.grid()->isColumnHidden(k))
                l << f.grid()->model()->headerData(k, Qt::Horizontal).toString();
        return l;
    }

    int partner_ = 0;
    std::deque<QString> brojevi;
    int grupaIzbora = 0;
    int robaIzbora = 0;
    std::vector<QString> prikazane;
    std::shared_ptr<report::StranicaModel> stampa;
};

TEST_F(KassaSkontoDb, DisabledUntilThePartnerHasAnId) {
    sesija().strVrstaDelatnosti = tKassaSkonto("AGENCIJA");
    KassaSkontoOkvir f;
    EXPECT_FALSE(f.isEnabled());
    f.cmdDodajKassu_Click();
    EXPECT_TRUE(pravila().isEmpty());
    // Counts the whole table, because pravila() filters by partner_ and would miss a row saved
    // with no partner or with id 0.
    EXPECT_EQ(Sql::skalar(db(), tKassaSkonto("SELECT COUNT(*) FROM Kassas_Konto")).toInt(), 0);
    f.postaviPlId(partner_);
    EXPECT_TRUE(f.isEnabled());
    // Going back to 0 must both disable the frame and drop the rows of the previous partner.
    f.postaviPlId(0);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(f.rsKassasKonto().RecordCount(), 0);
}

TEST_F(KassaSkontoDb, ColumnsAndAddFollowTheBusinessKind) {
    auto ostali = okvir("AGENCIJA");
    EXPECT_EQ(vidljive(*ostali),
              (QStringList{tKassaSkonto("Za valutu"), tKassaSkonto("Od (dana)"),
                           tKassaSkonto("Do (dana)"), tKassaSkonto("Procenat")}));
    // isHidden() is used because the frame itself is never shown: isVisible() would be false for
    // every child, whatever the business kind.
    EXPECT_TRUE(ostali->findChild<QPushButton*>(tKassaSkonto("cmdFormirajKassu"))->isHidden());
    ostali->cmdDodajKassu_Click();
    // A newly added rule has no group and both days at 0.
    EXPECT_EQ(pravila(), QStringList{tKassaSkonto("0:0-0")});
    EXPECT_EQ(ostali->rsKassasKonto().RecordCount(), 1);
    EXPECT_TRUE(prikazane.empty());  // no chooser

    auto farm = okvir("FARM");
    EXPECT_EQ(vidljive(*farm),
              (QStringList{tKassaSkonto("Grupa"), tKassaSkonto("Roba"), tKassaSkonto("Od (dana)"),
                           tKassaSkonto("Do (dana)"), tKassaSkonto("Procenat")}));
    EXPECT_FALSE(farm->findChild<QPushButton*>(tKassaSkonto("cmdFormirajKassu"))->isHidden());
    // Both choosers cancelled: nothing.
    farm->cmdDodajKassu_Click();
    EXPECT_EQ(prikazane,
              (std::vector<QString>{tKassaSkonto("F_Grp_Izbor"), tKassaSkonto("F_Roba_Izbor")}));
    // The one rule is the one added under "AGENCIJA" above. It belongs to the same partner, so the
    // count after the next add is 2 and not 1.
    EXPECT_EQ(pravila().size(), 1);
    // A group chosen: the article chooser is not asked.
    grupaIzbora = grupa("Lekovi", 13, 1);
    prikazane.clear();
    farm->cmdDodajKassu_Click();
    EXPECT_EQ(prikazane, std::vector<QString>{tKassaSkonto("F_Grp_Izbor")});
    EXPECT_EQ(pravila().last(), tKassaSkonto("%1:0-0").arg(grupaIzbora));
    EXPECT_EQ(farm->rsKassasKonto().RecordCount(), 2);
}

// Five groups cover the choices: two without rules that must get periods, one that already has a
// rule, one with another Tr_Id and one of another firm. "Druga" is inserted before "Prva" but has
// the higher number, so the expected order shows the sort by Grp_Red_Br.
TEST_F(KassaSkontoDb, FormirajAddsPeriodsForGroupsWithoutRulesOfThisFirm) {
    const int druga = grupa("Druga", 13, 2);
    const int prva = grupa("Prva", 13, 1);
    const int imaPravilo = grupa("Ima pravilo", 13, 3);
    grupa("Drugi tip", 1, 4);
    test::dodajFirmu(db(), 2);
    const int tudjaFirma = grupa("Druga firma", 13, 5, 2);
    pravilo(imaPravilo, 0, 10);
    pravilo(0, 0, 30);        // a rule without a group stops nothing
    pravilo(druga, 0, 5, 2);  // another firm's rule for the group does not count
    auto f = okvir("FARM");
    // Holds two entries, the rule of imaPravilo and the one without a group. The rule of firm 2 is
    // not among them.
    const QStringList pre = pravila();

    brojevi = {tKassaSkonto("3"), tKassaSkonto("15")};
    f->cmdFormirajKassu_Click();
    // Two groups with three periods each add six rules after the two existing ones, eight in all,
    // with one group finished before the next begins.
    QStringList ocekivano = pre;
    for (int g : {prva, druga})
        for (const char* opseg : {"0-15", "16-30", "31-45"})
            ocekivano << tKassaSkonto("%1:%2").arg(g).arg(tKassaSkonto(opseg));
    EXPECT_EQ(pravila(), ocekivano);
    EXPECT_FALSE(pravila().join(u' ').contains(tKassaSkonto("%1:").arg(tudjaFirma)));
    EXPECT_EQ(f->rsKassasKonto().RecordCount(), ocekivano.size());

    // A second run finds every group with rules.
    brojevi = {tKassaSkonto("2"), tKassaSkonto("10")};
    // Different numbers are given on purpose: the periods already formed are neither replaced nor
    // extended.
    f->cmdFormirajKassu_Click();
    EXPECT_EQ(pravila(), ocekivano);
}

TEST_F(KassaSkontoDb, FormirajStopsOnZeroAndGivesOnePeriodForOneOrLess) {
    const int g = grupa("Lekovi", 13, 1);
    auto f = okvir("FARM");
    struct Slucaj {
        const char* n;
        const char* l;
        QStringList ocekivano;
    };
    // Either number being 0 stops the run, and text that is not a number counts as 0. The count
    // 2.5 rounds to the even 2, giving 0-10 and 11-20; rounding up would add a third period,
    // 21-30.
    const Slucaj slucajevi[] = {
        {"0", "15", {}},
        {"abc", "15", {}},
        {"3", "0", {}},
        {"0.4", "15", {}},  // rounds to 0
        {"1", "20", {tKassaSkonto("%1:0-20").arg(g)}},
        {"2.5",
         "10",
         {tKassaSkonto("%1:0-10").arg(g), tKassaSkonto("%1:11-20").arg(g)}},  // half to even
    };
    for (const Slucaj& s : slucajevi) {
        // Without this the group would still have the rules of the previous case and be skipped,
        // so the next case would add nothing.
        Sql::izvrsi(db(), tKassaSkonto("DELETE FROM Kassas_Konto"));
        // The queue is replaced each time, so a number left over from a run that stopped early
        // cannot reach the next case.
        brojevi = {tKassaSkonto(s.n), tKassaSkonto(s.l)};
        f->cmdFormirajKassu_Click();
        EXPECT_EQ(pravila(), s.ocekivano) << s.n << " / " << s.l;
    }
}

// Two rules are needed here: with just one, the test could not tell whether the edited rule or
// simply the first one became current.
TEST_F(KassaSkontoDb, EditedCellIsSavedAndTheRuleStaysCurrent) {
    pravilo(0, 0, 10);
    const int drugo = pravilo(0, 11, 20);
    auto f = okvir("AGENCIJA");
    RecordSetModel* m = qobject_cast<RecordSetModel*>(f->grid()->model());
    ASSERT_NE(m, nullptr);
    // Model columns match the field positions of the record set, hidden ones included, so the
    // column is found by field name.
    const int k = m->recordSet().indeksPolja(tKassaSkonto("Ksk_Procenat"));
    int red = -1;
    // The row is looked up by Ksk_Id because the test does not rely on the order of rows in the
    // grid.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, m->recordSet().indeksPolja(tKassaSkonto("Ksk_Id")))
                .data(Qt::EditRole)
                .toInt() == drugo)
            red = r;
    ASSERT_GE(red, 0);
    // Setting the value in the model is enough to save it; no separate save call follows.
    ASSERT_TRUE(m->setData(m->index(red, k), 2.5, Qt::EditRole));
    EXPECT_EQ(f->tekuciKskId(), drugo);
    EXPECT_DOUBLE_EQ(
        Sql::skalar(
            db(),
            tKassaSkonto("SELECT Ksk_Procenat FROM Kassas_Konto WHERE Ksk_Id = %1").arg(drugo))
            .toDouble(),
        2.5);

    // The cell button flips the flag of the current rule.
    f->grdKassasKonto_ButtonClick();
    // True is stored as -1. The rule was inserted with 0, so one click has to give -1.
    EXPECT_EQ(
        Sql::skalar(
            db(),
            tKassaSkonto("SELECT Ksk_Za_Valutu FROM Kassas_Konto WHERE Ksk_Id = %1").arg(drugo))
            .toInt(),
        -1);
    // Neither the edit nor the flag may touch the other fields, so the last day is still the
    // inserted 20.
    EXPECT_EQ(
        Sql::skalar(
            db(), tKassaSkonto("SELECT Ksk_Rok_Do FROM Kassas_Konto WHERE Ksk_Id = %1").arg(drugo))
            .toInt(),
        20);
}

// The first click is answered with No and keeps the rule, the second with Yes. Both ask, so two
// messages are recorded and index 1 is the second question.
TEST_F(KassaSkontoDb, DeleteAsksAndEmptiesTheGrid) {
    test::TestRukovalac poruke;
    pravilo(0, 0, 10);
    auto f = okvir("AGENCIJA");
    poruke.odgovori = {modOpsti::IzlazNe};
    f->cmdBrisiKassu_Click();
    EXPECT_EQ(pravila().size(), 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    f->cmdBrisiKassu_Click();
    EXPECT_TRUE(pravila().isEmpty());
    EXPECT_EQ(f->rsKassasKonto().RecordCount(), 0);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].naslov, tKassaSkonto("Kassas konto"));
    EXPECT_EQ(poruke.poruke[1].tekst, tKassaSkonto("Jeste li sigurni?"));
    // Nothing to delete: no question.
    f->cmdBrisiKassu_Click();
    EXPECT_EQ(poruke.poruke.size(), 2u);
}

TEST_F(KassaSkontoDb, FailedDeleteIsReported) {
    test::TestRukovalac poruke;
    pravilo(0, 0, 10);
    auto f = okvir("AGENCIJA");
    // The table goes away only after the frame has loaded its rule. The frame therefore still has
    // something to delete and asks, and the failure comes from the database.
    Sql::izvrsi(db(), tKassaSkonto("DROP TABLE Kassas_Konto"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f->cmdBrisiKassu_Click();
    // The confirmation question is recorded too, so the failure is searched for among all messages
    // and not expected at a fixed place.
    bool prijavljeno = false;
    for (const auto& p : poruke.poruke)
        prijavljeno |= p.naslov == tKassaSkonto("Kassas konto") &&
                       p.tekst == tKassaSkonto("Neuspe{no brisanje");
    EXPECT_TRUE(prijavljeno);
}

// The only rule starts on day 0 and has a group but no article, so the print keeps "Grupa" and "Do
// (dana)" and drops the other two columns.
TEST_F(KassaSkontoDb, PrintLeavesOutFirstDayAndArticleWhenNoRuleNamesOne) {
    const int g = grupa("Lekovi", 13, 1);
    pravilo(g, 0, 15);
    auto f = okvir("FARM");
    // The name differs from the stored "Apoteka", so finding it in the print proves that it came
    // from this callback.
    f->postaviNazivPartnera([] { return tKassaSkonto("Apoteka Centar"); });
    f->cmdStampa_Click();
    ASSERT_TRUE(stampa);
    const auto strana = stampa->stranica(0);
    ASSERT_TRUE(strana);
    QStringList tekstovi;
    for (const report::Stavka& s : strana->stavke) tekstovi << s.tekst;
    // The list is searched for whole items, which suits column captions and cells. The joined text
    // also finds a title or partner name that is only part of a longer item.
    const QString sve = tekstovi.join(u'|');
    EXPECT_TRUE(tekstovi.contains(tKassaSkonto("Grupa")));
    EXPECT_TRUE(tekstovi.contains(tKassaSkonto("Do (dana)")));
    EXPECT_FALSE(tekstovi.contains(tKassaSkonto("Od (dana)")));
    EXPECT_FALSE(tekstovi.contains(tKassaSkonto("Roba")));
    EXPECT_TRUE(sve.contains(tKassaSkonto("Uslovi plaćanja - kassas konto")));
    EXPECT_TRUE(sve.contains(tKassaSkonto("Apoteka Centar")));
    EXPECT_TRUE(tekstovi.contains(tKassaSkonto("Lekovi")));
}

}  // namespace
