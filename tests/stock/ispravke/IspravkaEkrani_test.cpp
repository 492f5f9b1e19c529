// The correction screens: the header dialog's proposal and checks, the register's refusals on a
// posted correction, typed line values, lines from the position chooser, the copy, posting,
// the forced commands and the old code before the article's name.
#include "core/Modalno.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "stock/ispravke/F_Ispravka_Det.h"
#include "stock/ispravke/F_Ispravka_Lista.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <tuple>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Drives the correction header dialog and the register over a test database, through their
// buttons, commands and grid model, then compares the stored rows with what the form holds.
// Corrections are made with clsIspravka, dated in June 2026, and where a test needs a posted one
// it is posted before the form loads it. Modal windows are answered by a handler that must be
// installed before the action that opens them. Messages gather in `poruke`, which is cleared
// before a step whose own message is checked.
QDateTime danIspravkaEkrani(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }

class IspravkaEkraniDb : public test::LagerDb {
  protected:
    // The handlers capture a test's local variables by reference, so one left installed would
    // point at dead variables in the next test.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        LagerDb::TearDown();
    }
    // A correction of the location with one line of the article (purchase value in `vredUl`).
    int ispravka(int robId, double vredUl, int redBr = 1, const QString& brDok = s("001/26")) {
        clsIspravka isp;
        const int z =
            isp.Dodaj(lager, 0, redBr, brDok, danIspravkaEkrani(5), s("napomena"), QString(), 0);
        EXPECT_GT(z, 0);
        // The line carries a value with zero quantity, so it corrects the value alone.
        EXPECT_GT(isp.DodajStavku(z, robId, 1, 0, 0, 10, vredUl, 0, 0, 0), 0);
        return z;
    }
    // A table name can't be bound as an SQL parameter, so it is joined into the text; pass only
    // fixed names.
    int redova(const char* tabela) {
        return id(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    }
    bool proknjizena(int z) {
        return id(QStringLiteral("SELECT Zispr_Proknjizeno FROM Zag_Ispravka WHERE Zispr_Id = :z"),
                  {{s("z"), z}}) != 0;
    }
    // Fetches the grid's model at each call, so a test can ask again after a command that may have
    // reloaded the lines.
    static RecordSetModel* stavke(F_Ispravka_Lista& f) { return modRs::ModelGrida(f.gridStavki()); }
    static QAction* akcija(QWidget& f, const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime));
    }
};

// The proposal of a new header, and the checks in their order: the first failing one speaks.
TEST_F(IspravkaEkraniDb, DetaljPredlogIProvere) {
    int magacinski =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Magacini, Zlg_Aktivan) "
           "VALUES (1, 2, 'Magacinski', -1, -1) RETURNING Zlg_Id");
    // Stores 001/26 to 011/26, so the next proposals must be 12 and 012/26, still padded to three
    // digits.
    for (int i = 1; i <= 11; ++i)
        ASSERT_GT(
            clsIspravka().Dodaj(lager, 0, i, QStringLiteral("%1/26").arg(i, 3, 10, QChar('0')),
                                danIspravkaEkrani(1), QString(), QString(), 0),
            0);
    {
        F_Ispravka_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QLineEdit*>(s("txtRbr"))->text(), s("12"));
        EXPECT_EQ(f.findChild<QLineEdit*>(s("txtBrDok"))->text(), s("012/26"));
        EXPECT_EQ(f.findChild<QDateEdit*>(s("dtpDatum"))->date(), QDate(2026, 6, 20));
    }
    // Each row opens a new form and gets one check further than the row before. A row may lack
    // several fields at once: "prazan broj pre lagera" has neither number nor location, and the
    // number's message must win.
    struct Slucaj {
        const char* opis;
        const char* rbr;
        const char* brDok;
        int lager;           // 0 none, 1 without warehouses, 2 with warehouses
        const char* poruka;  // nullptr: saved
    } const slucajevi[] = {
        {"prazan redni broj", "", "", 0, "Redni broj je obavezan za unos!"},
        {"redni broj 12a", "12a", "", 0, "Redni broj je neispravno une{en!"},
        {"prazan broj pre lagera", "12", " ", 0, "Broj dokumenta je obavezan za unos!"},
        {"bez lagera", "12", "012/26", 0, "Lager je obavezan za unos !"},
        {"lager sa magacinima", "12", "012/26", 2, "Obavezno je uneti magacin!"},
        {"lager bez magacina", "12", "012/26", 1, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Plays the location chooser: fills in the properties the header dialog reads back and
        // returns 1 as accepted. Other modal windows get 0.
        Modalno::postaviRukovaoca([&](QObject* o) {
            if (o->objectName() != QLatin1String("F_Zlg_Izbor")) return 0;
            o->setProperty("Zlg_Id", c.lager == 2 ? magacinski : lager);
            o->setProperty("Zlg_Naziv", s("L"));
            o->setProperty("Zlg_Magacini", c.lager == 2);
            return 1;
        });
        F_Ispravka_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        f.findChild<QLineEdit*>(s("txtRbr"))->setText(QLatin1String(c.rbr));
        f.findChild<QLineEdit*>(s("txtBrDok"))->setText(QLatin1String(c.brDok));
        if (c.lager) f.cmdZlg_Click();
        // The warehouse button goes away only for a location without warehouses; with no location
        // chosen yet it stays.
        EXPECT_EQ(f.findChild<QPushButton*>(s("cmdMagacin"))->isHidden(), c.lager == 1);
        poruke.poruke.clear();
        f.findChild<QPushButton*>(s("cmdSnimi"))->click();
        // A refused save leaves Zispr_Id at 0, which is how a caller can tell that no header was
        // stored.
        if (c.poruka) {
            EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
            EXPECT_EQ(f.Zispr_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f.Zispr_Id, 0);
        }
    }
    // The eleven stored at the start plus the one accepted case; a refused case that still wrote a
    // row would show here.
    EXPECT_EQ(redova("Zag_Ispravka"), 12);
}

// The warehouse button clears a chosen warehouse without opening the chooser; a posted
// correction shows no chooser buttons and still saves its other fields.
TEST_F(IspravkaEkraniDb, DetaljMagacinIProknjizena) {
    const int z = ispravka(roba(s("A1")), 50);
    ASSERT_TRUE(clsIspravka().Proknjizi(z, true, 0));
    test::ModalniOdgovori modalni;
    F_Ispravka_Det f;
    // EditMod 1 opens the correction named by Zispr_Id, while 2 starts a new one; both must be set
    // before Ucitaj.
    f.EditMod = 1;
    f.Zispr_Id = z;
    f.Ucitaj();
    EXPECT_TRUE(f.findChild<QPushButton*>(s("cmdZlg"))->isHidden());
    EXPECT_TRUE(f.findChild<QPushButton*>(s("cmdMagacin"))->isHidden());
    f.findChild<QLineEdit*>(s("txtNapomena"))->setText(s("nova"));
    f.findChild<QPushButton*>(s("cmdSnimi"))->click();
    EXPECT_EQ(f.Zispr_Id, z);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zispr_Napomena FROM Zag_Ispravka")).toString(),
              s("nova"));

    // The Tag is set by hand, as if warehouse 7 had been chosen. The click must empty it, and the
    // empty `prikazane` proves that no window opened.
    auto* mag = f.findChild<QLabel*>(s("lblMagacin"));
    mag->setProperty("Tag", s("7"));
    f.cmdMagacin_Click();
    EXPECT_TRUE(mag->property("Tag").toString().isEmpty());
    EXPECT_TRUE(modalni.prikazane.empty());
}

// A posted correction refuses every change with its message and writes nothing; the line grid
// takes no typing; posting again and unposting an unposted one only warn.
TEST_F(IspravkaEkraniDb, ProknjizenaOdbija) {
    const int r = roba(s("A1"));
    pozicija(r, 10, 10, 20);
    const int z = ispravka(r, 50);
    ASSERT_TRUE(clsIspravka().Proknjizi(z, true, 0));
    // Set before the register is built, so the form loads under full locking.
    sesija().blnPotpunoZakljucavanje = true;
    test::ModalniOdgovori modalni;
    poruke.odgovori = {6, 6, 6};
    F_Ispravka_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Taken once, before the first command, and compared after every step, so a step that writes
    // fails itself and not just the final count.
    const QString pre = otisak();
    struct Slucaj {
        const char* opis;
        std::function<void()> radnja;
        const char* poruka;
    } const slucajevi[] = {
        {"izmena zaglavlja", [&] { f.Komanda(s("Izmeni")); }, "Dokument je proknji`en"},
        {"brisanje", [&] { f.Komanda(s("Brisi")); }, "Dokument je proknji`en"},
        {"dodavanje stavke", [&] { f.DodajStavku(); }, "Ispravka je proknji`eno!"},
        {"brisanje stavke", [&] { f.BrisiStavku(); }, "Ispravka je proknji`ena"},
        {"zamena robe", [&] { f.ZameniRobu(); }, "Dokument je proknji`en"},
        {"kucanje u stavku",
         [&] {
             // Writing through the model goes round the grid's edit triggers, so this tests the
             // refusal behind the grid as well as the grid's own lock.
             RecordSetModel* m = stavke(f);
             m->setData(m->index(0, m->recordSet().indeksPolja(s("Sispr_Kol_Ul"))), 3.0);
         },
         "Dokument je proknji`en"},
        {"ponovno knjizenje", [&] { f.KnjizenjeURobno(); }, "Ispravka je ve} proknji`ena"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        c.radnja();
        EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
        EXPECT_EQ(otisak(), pre);
    }
    // Each refusal has to come before any dialog opens, so a user never fills in a form that can't
    // be saved.
    EXPECT_TRUE(modalni.prikazane.empty());
    // The refused 3.0 must not linger in the model either; the cell shows the stored 0 again.
    EXPECT_EQ(stavke(f)
                  ->index(0, stavke(f)->recordSet().indeksPolja(s("Sispr_Kol_Ul")))
                  .data(Qt::EditRole)
                  .toDouble(),
              0);

    // The unposting is done past the open register. The register's own command then only warns,
    // yet afterwards its grid must accept typing again.
    ASSERT_TRUE(clsIspravka().Rasknjizi(z));
    poruke.poruke.clear();
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(poslednja(), s("Ispravka nije proknji`ena"));
    EXPECT_NE(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// A typed value is saved at once and the header's totals follow; a line from the position
// chooser takes the next ordinal and the position's average; posting and unposting from the
// register switch the line grid.
TEST_F(IspravkaEkraniDb, StavkeIKnjizenje) {
    const int r1 = roba(s("A1")), r2 = roba(s("A2"));
    pozicija(r1, 10, 10, 20);
    pozicija(r2, 5, 7, 9);
    const int z = ispravka(r1, 0);
    // Stands in for the position chooser: checks that the register passed its location in, then
    // returns the article and the average 7. Every modal window is answered with 1.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
            EXPECT_EQ(izbor->ulaz.lngZlgId, lager);
            izbor->rez.Rob_Id = r2;
            izbor->rez.Pros_cen = 7;
        }
        return 1;
    });
    F_Ispravka_Lista f;
    f.Show();
    RecordSetModel* m = stavke(f);
    ASSERT_EQ(m->rowCount(), 1);
    // setData is itself the save; no further call follows before the table is read. With a single
    // line, the header's total must equal that line's 50.
    ASSERT_TRUE(m->setData(m->index(0, m->recordSet().indeksPolja(s("Sispr_Vred_Ul"))), 50.0));
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Sispr_Vred_Ul FROM Stv_Ispravka WHERE Rob_Id = :r"), {{s("r"), r1}}), 50);
    EXPECT_DOUBLE_EQ(f.vrednost(s("Vred_Ul")).toDouble(), 50);

    f.DodajStavku();
    // The model is fetched anew here; `m` was taken before the line was added.
    ASSERT_EQ(stavke(f)->rowCount(), 2);
    EXPECT_EQ(id(s("SELECT Sispr_Red_Br FROM Stv_Ispravka WHERE Rob_Id = :r"), {{s("r"), r2}}), 2);
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Sispr_Pros_Cena FROM Stv_Ispravka WHERE Rob_Id = :r"), {{s("r"), r2}}), 7);

    // Posting is checked in three places that must agree: the table, the register's current row
    // and the grid's edit triggers. Unposting must turn the table and the grid back.
    f.KnjizenjeURobno();
    EXPECT_TRUE(proknjizena(z));
    EXPECT_NE(f.vrednost(s("Zispr_Proknjizeno")).toInt(), 0);
    EXPECT_EQ(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);
    f.RasknjizavanjeIzRobnog();
    EXPECT_FALSE(proknjizena(z));
    EXPECT_NE(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);

    // One answer is queued for the question the delete asks; of the two lines one remains.
    poruke.odgovori = {6};
    f.findChild<QPushButton*>(s("cmdBrisiStavku"))->click();
    EXPECT_EQ(redova("Stv_Ispravka"), 1);
}

// The copy of a posted correction is unposted, has the lines, and opens in the header dialog.
TEST_F(IspravkaEkraniDb, KopijaNeproknjizenaUDijalogu) {
    const int r = roba(s("A1"));
    pozicija(r, 10, 10, 20);
    const int z = ispravka(r, 50);
    ASSERT_TRUE(clsIspravka().Proknjizi(z, true, 0));
    // The -1 can't be mistaken for a real mode, so a dialog that never opened would fail the check
    // for 1.
    int editMod = -1, otvoren = 0;
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        editMod = w.property("EditMod").toInt();
        otvoren = w.property("Zispr_Id").toInt();
    }});
    F_Ispravka_Lista f;
    f.Show();
    f.Kopiraj();
    // The register now lists the original and the copy, and the current row must have moved to the
    // copy, since the id is read from there.
    ASSERT_EQ(f.brojRedova(), 2);
    const int kopija = f.tekuciId();
    EXPECT_NE(kopija, z);
    EXPECT_FALSE(proknjizena(kopija));
    EXPECT_EQ(stavke(f)->rowCount(), 1);
    EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Ispravka_Det")});
    EXPECT_EQ(editMod, 1);
    EXPECT_EQ(otvoren, kopija);
}

// The forced commands show and act in service mode only and touch no position; unposting is
// off under "JEDNOSMERNO KNJIZENJE", even in service mode.
TEST_F(IspravkaEkraniDb, NasilneKomande) {
    // The cases share one correction, so each must begin with it unposted. Outside service mode
    // nothing posts it; in service mode the forced unposting at the end of the round restores
    // that.
    struct Slucaj {
        bool servisni, jednosmerno;
    } const slucajevi[] = {{false, false}, {true, false}, {true, true}, {false, true}};
    const int r = roba(s("A1"));
    const int slg = pozicija(r, 10, 10, 20);
    const int z = ispravka(r, 50);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(testing::Message() << c.servisni << c.jednosmerno);
        // Both flags are set before the form is built, because the commands' visibility and
        // enabled state are checked right after Show.
        sesija().blnServisniRezim = c.servisni;
        sesija().blnJednosmernoKnjizenje = c.jednosmerno;
        F_Ispravka_Lista f;
        f.Show();
        EXPECT_EQ(akcija(f, "mnuNasilnoKnjizenje")->isVisible(), c.servisni);
        EXPECT_EQ(akcija(f, "mnuNasilnoRasknjizavanje")->isVisible(), c.servisni);
        EXPECT_EQ(akcija(f, "mnuRasknjizavanje")->isEnabled(), !c.jednosmerno);
        // Fingerprint of the positions and the journal, compared after both forced commands. The
        // local name hides the fixture's pozicija() for the rest of the loop.
        const QString pozicija = test::otisakTabela(db(), {s("Stv_Lag"), s("Dnevnik")});
        // Triggered even when hidden: outside service mode the command must do nothing, not merely
        // be out of sight.
        akcija(f, "mnuNasilnoKnjizenje")->trigger();
        EXPECT_EQ(proknjizena(z), c.servisni);
        EXPECT_EQ(f.vrednost(s("Zispr_Proknjizeno")).toInt() != 0, c.servisni);
        // The method is called directly, past the disabled menu action, so the refusal has to sit
        // in the method too. The forced unposting below must still work in this case.
        if (c.servisni && c.jednosmerno) {
            f.RasknjizavanjeIzRobnog();  // disabled: not even the warning
            EXPECT_TRUE(proknjizena(z));
        }
        akcija(f, "mnuNasilnoRasknjizavanje")->trigger();
        EXPECT_FALSE(proknjizena(z));
        EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Lag"), s("Dnevnik")}), pozicija);
        EXPECT_DOUBLE_EQ(polje(slg, "Slg_Pros_Cen"), 10);
    }
}

// lngZisprId lists one correction; the article's old code goes before its name while
// "IR STARA SIFRA" is on.
TEST_F(IspravkaEkraniDb, JednaIspravkaIStaraSifra) {
    // This article gets the old code A12; "Matica" is given none here, so it shows what happens to
    // the name without one.
    const int vijak = roba(s("V1"));
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Stara_Sifra = 'A12', Rob_NAZIV = 'Vijak' WHERE "
                  "Rob_Id = :r"),
                {{s("r"), vijak}});
    const int matica = roba(s("Matica"));
    ispravka(vijak, 1, 1);
    const int druga = ispravka(matica, 2, 2, s("002/26"));
    // A zisprId of 0 lists both corrections. The last case has the option on but an article
    // without an old code, and its name must come out bare, with no leading colon.
    struct Slucaj {
        bool staraSifra;
        int zisprId;
        int redova;
        const char* naziv;
    } const slucajevi[] = {
        {true, 0, 2, "A12:Vijak"}, {false, 0, 2, "Vijak"}, {true, druga, 1, "Matica"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        sesija().blnIRStaraSifra = c.staraSifra;
        F_Ispravka_Lista f;
        f.lngZisprId = c.zisprId;
        f.Show();
        ASSERT_EQ(f.brojRedova(), c.redova);
        RecordSetModel* m = stavke(f);
        EXPECT_EQ(m->index(0, m->recordSet().indeksPolja(s("Rob_Naziv"))).data(Qt::EditRole),
                  QLatin1String(c.naziv));
    }
}

// A change is logged under the changed row's id, the header's and the line's (the log takes
// the first parameter).
TEST_F(IspravkaEkraniDb, IzmenaSeBeleziPodSvojimRedom) {
    // Each entry holds the table, the kind of action and the row id. The log is declared before
    // the hook that refers to it, so it is destroyed after it.
    std::vector<std::tuple<QString, int, int>> log;
    const test::ZameniKuku kuka{
        &Aktivnosti::postaviKuku,
        [&](const QString& t, int v, int, int id, const QString&) { log.emplace_back(t, v, id); }};
    // An extra article first, so that r's id is not the first one in its table. Together with the
    // ordinals 7 and 3, this makes a wrong id in the log less likely to match by chance.
    roba(s("A0"));
    const int r = roba(s("A1"));
    clsIspravka isp;
    const int z = isp.Dodaj(lager, 0, 7, s("001/26"), danIspravkaEkrani(5), s("n"), QString(), 0);
    ASSERT_GT(z, 0);
    // The value follows from the other two: 1.5 at 10.25 is 15.375, stored as 15.38. The change
    // below makes it 2.5, so 25.625 and 25.63.
    const int st = isp.DodajStavku(z, r, 3, 1.5, 0, 10.25, 15.38, 0, 0, 0);
    ASSERT_GT(st, 0);
    // Drops the entries of the two adds, so exactly the two changes are left to count.
    log.clear();
    ASSERT_TRUE(isp.Izmeni(z, lager, 0, 7, s("001/26"), danIspravkaEkrani(6), s("n")));
    ASSERT_TRUE(isp.IzmeniStavku(st, r, 3, 2.5, 0, 10.25, 25.63, 0, 0, 0));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], std::make_tuple(s("Zag_Ispravka"), 2, z));
    EXPECT_EQ(log[1], std::make_tuple(s("Stv_Ispravka"), 2, st));
    EXPECT_NEAR(
        broj(s("SELECT Sispr_Vred_Ul FROM Stv_Ispravka WHERE Sispr_Id = :i"), {{s("i"), st}}),
        25.63, 0.005);
}

}  // namespace
