// Group loans: the class and its procedures (the firm's list, by creditor; a group loan named
// by loans or payment orders refused on delete), the dialog's checks in order, the proposed
// ordinal per year, Enter in the note, and the register's period selection over the list read.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/krediti/F_Krediti_Grupni_Det.h"
#include "payroll/krediti/F_Krediti_Grupni_List.h"
#include "payroll/krediti/clsGrupniKrediti.h"
#include "tests/payroll/krediti/Krediti.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/VezaPolje.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace zorel;

namespace {

// Runs the group-loan class, dialog and register against a test database and checks the rows
// stored, the rows listed and the messages raised. Tests seed creditors and group loans through
// the inherited row helpers, then act through g, d or r. Messages collect in the inherited poruke,
// which also holds the answers given to questions. Seeding comes before a window is loaded, since
// its rows and its proposed ordinal are read at that moment.
class GrupniKreditiDb : public test::KreditiDb {
  protected:
    // Counts are read through the same inherited id() as keys; the second name only marks calls
    // whose number is a COUNT(*) and not a key.
    int broj(const char* sql) { return id(sql); }
};

// "Tudji" belongs to firm 2 but names creditor a, so only the firm condition can keep it out of
// the full list.
TEST_F(GrupniKreditiDb, ListaPoKreditoruIFirmi) {
    const int a = kreditor("Banka A"), b = kreditor("Banka B");
    grupni(a, 1, QDate(2026, 2, 1), "Prvi");
    grupni(b, 2, QDate(2026, 3, 1), "Drugi");
    grupni(a, 3, QDate(2026, 4, 1), "Tudji", 2);
    clsGrupniKrediti g;
    // Each call refills g.rsLista. Joining the name with Pl_Naziv lets one comparison cover the
    // rows, their order and the creditor joined to each.
    const auto nazivi = [&g](int plId) {
        g.Izlistaj(plId);
        QStringList n;
        for (g.rsLista.MoveFirst(); !g.rsLista.Eof(); g.rsLista.MoveNext())
            n << g.rsLista.value(s("Gkr_Naziv")).toString() + u'|' +
                     g.rsLista.value(s("Pl_Naziv")).toString();
        return n;
    };
    // Creditor 0 means no creditor condition: both loans of firm 1 come back.
    EXPECT_EQ(nazivi(0), (QStringList{s("Prvi|Banka A"), s("Drugi|Banka B")}));
    EXPECT_EQ(nazivi(b), QStringList{s("Drugi|Banka B")});

    const int id = g.Dodaj(b, 7, QDate(2026, 5, 6).startOfDay(), s("Novi"), s("napomena"));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(g.Izmeni(id, a, 8, QDate(2026, 5, 7).startOfDay(), s("Izmenjen"), s("n2")));
    g.Vidi(id);
    ASSERT_FALSE(g.rsJedan.Eof());
    EXPECT_EQ(g.rsJedan.value(s("Pl_Naziv")).toString(), s("Banka A"));
    EXPECT_EQ(g.rsJedan.value(s("Gkr_Red_Br")).toInt(), 8);
    EXPECT_EQ(g.rsJedan.value(s("Gkr_Napomena")).toString(), s("n2"));
    // Neither Dodaj nor Izmeni is given a firm, so the 1 read here was supplied by the class on
    // adding and left alone by the change.
    EXPECT_EQ(g.rsJedan.value(s("Kom_Id")).toInt(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Named by a loan or a payment order: refused with the in-use message, then "Neuspe{no
// brisanje"; a free one goes.
TEST_F(GrupniKreditiDb, BrisanjeImenovanogOdbijeno) {
    const int pl = kreditor("Banka A");
    const int fl = flRadnika(radnik("Petrovic", QDate(2025, 1, 1)));
    struct Slucaj {
        const char* naziv;
        std::function<void(int gkrId)> imenuj;
        const char* tabela;
    };
    // imenuj writes the row that names the loan, and tabela is the table the refusal must mention.
    // nullptr marks the loan nothing names, whose delete must succeed.
    const std::vector<Slucaj> slucajevi{
        {"kredit", [&](int g) { kredit(fl, pl, 1000.5, 500.25, g); }, "Krediti_Radnika"},
        {"virman",
         [&](int g) {
             Sql::izvrsi(db(), s("INSERT INTO Virmani (Gkr_Id) VALUES (:g)"), {{s("g"), g}});
         },
         "Virmani"},
        {"slobodan", [](int) {}, nullptr}};
    // Refused loans stay in the table for the next passes: the register opens with 1, 2 and then 3
    // rows, and the last delete brings 3 down to 2. Hence the row count is compared with pre and
    // not with a fixed number.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int g = grupni(pl, 1, QDate(2026, 1, 1), c.naziv);
        c.imenuj(g);
        poruke.poruke.clear();
        // Answers yes to the confirmation question; it is set anew for each case along with the
        // emptied message list.
        poruke.odgovori = {Poruke::IzlazDa};
        F_Krediti_Grupni_List r;
        r.Show();
        ASSERT_GT(r.brojRedova(), 0);
        // All loans here share ordinal, date and creditor, so the row is found by its key. Leaving
        // the loop early keeps the register on that row, which is the one "Brisi" acts on.
        for (int i = 0; i < r.brojRedova(); ++i) {
            r.PostaviRed(i);
            if (r.vrednost(s("Gkr_Id")).toInt() == g) break;
        }
        const int pre = r.brojRedova();
        r.Komanda(s("Brisi"));
        const bool ostao =
            id("SELECT COUNT(*) FROM Grupni_Krediti WHERE Gkr_Id = :g", {{s("g"), g}}) == 1;
        // The free case ends here, as the checks below concern only a refusal.
        if (!c.tabela) {
            EXPECT_FALSE(ostao);
            EXPECT_EQ(r.brojRedova(), pre - 1);
            continue;
        }
        EXPECT_TRUE(ostao);
        EXPECT_EQ(r.brojRedova(), pre);
        ASSERT_GE(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke.front().tekst, s("Jeste li sigurni?"));
        // The in-use text may stand in either field of any message between the question and the
        // closing one, so everything is joined before searching.
        QString sve;
        for (const auto& p : poruke.poruke) sve += p.tekst + p.prikaz + u'\n';
        EXPECT_TRUE(sve.contains(s("Grupni kredit se koristi (%1).").arg(s(c.tabela))))
            << sve.toStdString();
        EXPECT_EQ(poruke.poruke.back().tekst, s("Neuspe{no brisanje"));
        EXPECT_EQ(poruke.poruke.back().naslov, s("Grupni krediti"));
    }
}

// The first group loan of a year is proposed 1 whatever earlier years hold; then the year's
// highest plus one.
TEST_F(GrupniKreditiDb, PredlogRednogBrojaPoGodini) {
    const int pl = kreditor("Banka A");
    // Dates are taken relative to the clock the dialog proposes by, so "last year" and "this year"
    // hold whenever the test runs.
    const QDate danas = Sat::danas();
    grupni(pl, 7, danas.addYears(-1), "Lani");
    // A new dialog for each call, because the proposal is made while loading with EditMod 2 and
    // would not follow rows added later.
    const auto predlog = [] {
        F_Krediti_Grupni_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        return d.findChild<QLineEdit*>(s("txtRedBr"))->text();
    };
    EXPECT_EQ(predlog(), s("1"));
    grupni(pl, 4, danas, "Ove godine");
    grupni(pl, 9, danas, "Druge firme", 2);
    // The year's highest in firm 1 is 4, so 5 is proposed. The 9 of firm 2 would give 10 if firms
    // were counted together, and last year's 7 would give 8.
    EXPECT_EQ(predlog(), s("5"));
}

// Each case leaves the later fields unfilled too, and exactly one message is expected, so the
// dialog must stop at the first failing check. The first case lacks ordinal, creditor and name,
// yet only the ordinal is reported.
TEST_F(GrupniKreditiDb, ProvereRedom) {
    const int pl = kreditor("Banka A");
    struct Slucaj {
        const char* redBr;
        bool kreditor;
        const char* naziv;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {{"", false, "", "Redni broj niste uneli !"},
                                {"1,5", false, "", "Redni broj niste ispravno uneli !"},
                                {"3", false, "", "Kreditora niste uneli!"},
                                {"3", true, "", "Naziv niste uneli !"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        poruke.poruke.clear();
        F_Krediti_Grupni_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        // Set after Ucitaj, which puts a proposed ordinal in this field; the case with an empty
        // ordinal depends on overwriting it.
        d.findChild<QLineEdit*>(s("txtRedBr"))->setText(s(c.redBr));
        d.findChild<QLineEdit*>(s("txtNaziv"))->setText(s(c.naziv));
        if (c.kreditor) d.findChild<VezaPolje*>()->postavi(pl, s("Banka A"));
        test::klikni(d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Grupni kredit"));
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupni_Krediti"), 0);
    }
}

// Enter in the note starts a new line; in the name it saves.
TEST_F(GrupniKreditiDb, EnterUOpisuNovaLinija) {
    const int pl = kreditor("Banka A");
    F_Krediti_Grupni_Det d;
    d.EditMod = 2;
    // Showing the dialog also loads it: no ordinal is typed in this test, yet the row saved below
    // carries the proposed 1.
    d.show();
    d.findChild<QLineEdit*>(s("txtNaziv"))->setText(s("Stambeni 2026"));
    d.findChild<VezaPolje*>()->postavi(pl, s("Banka A"));
    auto* opis = d.findChild<QPlainTextEdit*>(s("txtOpis"));
    opis->setFocus();
    QTest::keyClicks(opis, s("prvi"));
    QTest::keyClick(opis, Qt::Key_Return);
    QTest::keyClicks(opis, s("drugi"));
    EXPECT_EQ(opis->toPlainText(), s("prvi\ndrugi"));
    // Still no row, so Return inside the note was taken as text and did not reach the save.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupni_Krediti"), 0);
    auto* naziv = d.findChild<QLineEdit*>(s("txtNaziv"));
    naziv->setFocus();
    QTest::keyClick(naziv, Qt::Key_Return);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Grupni_Krediti WHERE Gkr_Napomena = 'prvi\ndrugi' AND "
                   "Gkr_Red_Br = 1"),
              1);
    // After a successful add the dialog holds the key of the new row.
    EXPECT_GT(d.Gkr_Id, 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A change shows the stored group loan, letters and note whole, and writes what was typed.
TEST_F(GrupniKreditiDb, IzmenaPrikazujeISnima) {
    const int pl = kreditor("Banka A");
    const int drugi = kreditor("Banka B");
    const int gkr = grupni(pl, 4, QDate(2026, 3, 10), "Stambeni");
    // The helper writes no note, so it is added here. The name is bound as a parameter to carry a
    // letter outside ASCII into the stored row.
    Sql::izvrsi(db(),
                s("UPDATE Grupni_Krediti SET Gkr_Naziv = :n, Gkr_Napomena = 'rok 5 god.' "
                  "WHERE Gkr_Id = :g"),
                {{s("n"), QString::fromUtf8("Krediti Šabac")}, {s("g"), gkr}});
    F_Krediti_Grupni_Det d;
    // Mode and key must be set before show(), which reads the loan into the fields.
    d.EditMod = 1;
    d.Gkr_Id = gkr;
    d.show();
    auto* naziv = d.findChild<QLineEdit*>(s("txtNaziv"));
    EXPECT_EQ(d.findChild<QLineEdit*>(s("txtRedBr"))->text(), s("4"));
    EXPECT_EQ(d.findChild<QPlainTextEdit*>(s("txtOpis"))->toPlainText(), s("rok 5 god."));
    EXPECT_EQ(d.findChild<VezaPolje*>()->id(), pl);
    d.findChild<VezaPolje*>()->postavi(drugi, s("Banka B"));
    // Appending to the displayed text makes the stored name depend on the letters surviving both
    // the read and the write.
    naziv->setText(naziv->text() + s(" 2"));
    naziv->setFocus();
    QTest::keyClick(naziv, Qt::Key_Return);
    RecordSet r = Sql::upit(db(),
                            s("SELECT Pl_Id, Gkr_Naziv, Gkr_Red_Br FROM Grupni_Krediti "
                              "WHERE Gkr_Id = :g"),
                            {{s("g"), gkr}});
    EXPECT_EQ(r.value(0).toInt(), drugi);
    EXPECT_EQ(r.value(1).toString(), QString::fromUtf8("Krediti Šabac 2"));
    // The ordinal was not touched and stays 4; a change does not propose a new one.
    EXPECT_EQ(r.value(2).toInt(), 4);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The period narrows the rows read at load; one added meanwhile is not read; the print carries
// the period's line.
TEST_F(GrupniKreditiDb, PeriodBezPonovnogCitanja) {
    const int pl = kreditor("Banka A");
    grupni(pl, 1, QDate(2026, 1, 10), "Januar");
    grupni(pl, 2, QDate(2026, 3, 10), "Mart");
    grupni(pl, 3, QDate(2026, 6, 10), "Jun");
    izbori::InstalirajPrikaz();
    F_Krediti_Grupni_List r;
    r.Show();
    EXPECT_EQ(r.brojRedova(), 3);
    // Its date lies inside the period chosen below, so it would be listed if the selection read
    // the table again.
    grupni(pl, 4, QDate(2026, 3, 11), "Kasnije");
    // Answers the period window in place of a user: the choice is left in the shared
    // izbori::dana(), with blnIzbor marking it as confirmed.
    Modalno::postaviRukovaoca([](QObject* f) {
        EXPECT_EQ(f->objectName(), s("Izb_Dana"));
        izbori::Dana& d = izbori::dana();
        d.blnIzbor = true;
        d.dtOd = QDate(2026, 2, 1).startOfDay();
        d.dtDo = QDate(2026, 4, 30).startOfDay();
        return 0;
    });
    r.findChild<QAction*>(s("Selekcija"))->trigger();
    // The handler is set by a static call and not on r, so it is emptied once the selection is
    // done.
    Modalno::postaviRukovaoca({});
    // January 10 falls before February 1 and June 10 after April 30, which leaves only the row of
    // March 10.
    ASSERT_EQ(r.brojRedova(), 1);
    EXPECT_EQ(r.vrednost(s("Gkr_Naziv")).toString(), s("Mart"));
    Registar::IzlazListe izlaz;
    // Captures the print output instead of printing. izlaz is declared first because the hook
    // writes to it by reference and must be gone before it.
    test::ZameniKuku<Registar::Kuka> stampa{&Registar::postaviStampu,
                                            [&](const Registar::IzlazListe& i) { izlaz = i; }};
    r.Komanda(s("Stampa"));
    EXPECT_EQ(izlaz.naslov, s("Grupni krediti"));
    ASSERT_TRUE(izlaz.labele.IsOpen());
    izlaz.labele.MoveFirst();
    ASSERT_FALSE(izlaz.labele.Eof());
    EXPECT_EQ(izlaz.labele.value(s("Labela")).toString(), s("Za razdoblje:"));
    EXPECT_EQ(izlaz.labele.value(s("Tekst")).toString(), s("Od: 01.02.2026  Do: 30.04.2026"));
}

}  // namespace
