/*
 * Drives the main window through its own widgets against a test database and checks what the user
 * sees, what gets started and what ends up in the session and the tables. The tests share the
 * GlavniDb fixture, which fills the global session, replaces the clock and the program launcher,
 * and undoes this in TearDown. A test usually writes rows with proces or klasa, builds the window
 * with otvori, finds nodes by process id with cvor, then clicks or triggers actions and looks at
 * the recorded messages and starts. Order matters: a process or right changed after the window is
 * open is expected in the tree only after NapuniMeni or a rebuild, and direct writes to the rights
 * must be followed by PravaSesije::Ponisti.
 */
#include "ui/glavni/frmGlavni.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/UdaljenaBaza.h"
#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"
#include "core/glavni/Pratilac.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

using namespace zorel;

namespace {

// A form the dispatcher starts: it notes the class ids it is handed.
class TestForma : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngKlsIdBUS MEMBER lngKlsIdBUS)
    Q_PROPERTY(int lngKlsIdBaza MEMBER lngKlsIdBaza)
  public:
    // Q_PROPERTY with MEMBER lets code that holds only a QObject set this by name. It stays 0
    // until someone does, which is how PokretanjeProcesa tells a start that hands class ids from
    // one that does not.
    int lngKlsIdBUS = 0;
    int lngKlsIdBaza = 0;
};

// The receipt register, handed the business unit.
class TestPrenos : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngPjId MEMBER lngPjId)
  public:
    // StalniMeni expects 0 here for the agency's entry and 7 for the unit's, so the default
    // doubles as "no unit".
    int lngPjId = 0;
};

// One string serves as class name in Klase, as key in the dispatcher and as object name of the
// open form; the three must stay equal or the started process no longer reaches the test's form.
const QString kTestForma = QStringLiteral("F_Test_Glavni");
// The starting time of the fixture's clock. Expected exit times are counted from it: 3600 seconds
// later is 10:30, 600 seconds later is 9:40.
const QDateTime kSada(QDate(2012, 4, 2), QTime(9, 30, 0));

// Layout distances are given in twips, 15 to a pixel. Add the twips first and convert once:
// px(1000 + 3 * 825) is 3475 / 15 = 231.67, so 232, while rounding the parts one by one could end
// a pixel off.
int px(int twips) { return qRound(twips / 15.0); }

// Searches children at any depth and gives nullptr when none has both the name and the type T.
// Tests also use that nullptr to show that a control is absent.
template <class T = QWidget>
T* dete(QObject* f, const QString& ime) {
    return f->findChild<T*>(ime);
}

// EXPECT_NE records a failure with the action's name but does not leave the function, so the null
// pointer still reaches the caller.
QAction* akcija(QObject* f, const char* ime) {
    QAction* a = f->findChild<QAction*>(QString::fromLatin1(ime));
    EXPECT_NE(a, nullptr) << ime;
    return a;
}

// Asks the menu's own action, because a QMenu itself counts as visible only while it is popped up;
// the action tells whether the menu bar shows the entry.
bool menuVidljiv(QObject* f, const char* ime) {
    QMenu* m = f->findChild<QMenu*>(QString::fromLatin1(ime));
    EXPECT_NE(m, nullptr) << ime;
    return m && m->menuAction()->isVisible();
}

// Nodes carry the key "K" plus the process id in the user role of column 0, so process 15 is
// looked up as "K15". The iterator goes through all levels, and nullptr means the tree does not
// hold the process.
QTreeWidgetItem* cvor(QTreeWidget* t, int procId) {
    const QString kljuc = QStringLiteral("K%1").arg(procId);
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == kljuc) return *it;
    return nullptr;
}

class GlavniDb : public test::BazaTest {
  protected:
    // The base class goes first, since the sign-in and the loads below need its database.
    void SetUp() override {
        BazaTest::SetUp();
        Sesija& s = sesija();
        // The copy must be taken before the first assignment below, or TearDown would put test
        // values back.
        staro_ = s;
        // The lambda reads the member at each call, so a test moves time just by assigning sada,
        // even with the window already open.
        Sat::postavi([this] { return sada; });
        s.lngKorId = 1;
        s.strKorisnickoIme = QStringLiteral("Admin");
        s.lngKomId = 1;
        s.strPrenos.clear();
        s.blnPoslovnaJedinica = false;
        // The companion program is looked for in the test's own folder, so it is there only once a
        // test creates the file.
        s.strProgramPath = folder();
        s.strPratilac = QStringLiteral("ZorelC.exe");
        // The id of a real sign-in row is kept in the session; the closing and language tests read
        // the exit time back from that row.
        s.lngLogId = clsKorisnik_BUS().EvidentirajUlazak(1);
        // The shared user and firm objects keep what they have read. A test that changes the
        // firm's row directly has to call Vidi again or go through glavni::OsveziFirmu.
        clsKorisnik_BUS::deljeni().Vidi(1);
        clsKomitent::deljeni().Vidi(1);
        // No program is started: the launcher only notes the program and its arguments, joined by
        // spaces, and reports success. The third argument is ignored.
        glavni::postaviPokretac(
            [this](const QString& program, const QStringList& args, const QString&) {
                pokrenuto << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
                return true;
            });
    }
    // Windows go first, while the database, the session and the hooks they may use are still in
    // place; the base class goes last.
    void TearDown() override {
        // The windows are collected before the first one is deleted. QPointer covers the case
        // where deleting one takes another with it: the pointer turns null and deleting null does
        // nothing.
        QList<QPointer<QWidget>> prozori;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmGlavni*>(w) || qobject_cast<TestForma*>(w)) prozori << w;
        for (const auto& p : prozori) delete p.data();
        modMetod::odjavi(kTestForma);
        // Both the launcher and the clock capture this fixture, which is destroyed after the test,
        // so neither may stay installed.
        glavni::postaviPokretac({});
        Sat::postavi({});
        Sesija& s = sesija();
        // The session is restored field by field, not as a whole. A test that changes a session
        // field missing from this list has to add it, or the value leaks into the next test.
        s.lngKorId = staro_.lngKorId;
        s.strKorisnickoIme = staro_.strKorisnickoIme;
        s.lngKomId = staro_.lngKomId;
        s.lngLogId = staro_.lngLogId;
        s.lngProcId = staro_.lngProcId;
        s.strPrenos = staro_.strPrenos;
        s.blnPoslovnaJedinica = staro_.blnPoslovnaJedinica;
        s.blnServisniRezim = staro_.blnServisniRezim;
        s.strProgramPath = staro_.strProgramPath;
        s.strPratilac = staro_.strPratilac;
        s.lngJzId = staro_.lngJzId;
        s.strJezik = staro_.strJezik;
        BazaTest::TearDown();
    }

    // The same name goes into both name columns, and RETURNING hands back the new id within the
    // one statement.
    int klasa(const QString& ime) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Klase (Kls_Ime, Kls_NAZIV) VALUES (:i, :i) RETURNING Kls_Id"),
                   {{QStringLiteral("i"), ime}})
            .toInt();
    }
    // A process the administrators' role may use.
    int proces(const QString& naziv, int roditelj, int rbr, int klsId = 0,
               const QString& metod = QString(), bool pratilac = false, int bus = 0, int baza = 0) {
        // NULLIF turns a class id of 0 into NULL, so a process made with the defaults has no class
        // and acts as a folder. Parent 0 puts it at the top level. Flags are stored as -1 for
        // true, hence -1 for the companion's processes in Proc_CSharp.
        const int id =
            Sql::skalar(
                db(),
                QStringLiteral("INSERT INTO Procesi (Proc_Sistemsko_Ime, Proc_Naziv, Proc_Metod, "
                               "Proc_Meni_Rbr, Proc_ToolBar_Rbr, Kls_Id, Kls_Id_BUS, Kls_Id_Baza, "
                               "Proc_Id_Roditelj, Proc_Vidljiv_U_Meniju, Proc_CSharp) VALUES "
                               "(:n, :n, :m, :r, 0, NULLIF(:k, 0), NULLIF(:b, 0), NULLIF(:z, 0), "
                               ":p, -1, :c) RETURNING Proc_Id"),
                {{QStringLiteral("n"), naziv},
                 {QStringLiteral("m"), metod},
                 {QStringLiteral("r"), rbr},
                 {QStringLiteral("k"), klsId},
                 {QStringLiteral("b"), bus},
                 {QStringLiteral("z"), baza},
                 {QStringLiteral("p"), roditelj},
                 {QStringLiteral("c"), pratilac ? -1 : 0}})
                .toInt();
        // Only the listing right is given, to role 1. That is enough for the node to appear; a
        // test that needs other rights updates this row, as pravo does in KomitentiPoSvomProcesu.
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista) "
                                   "VALUES (:p, 1, 0, -1)"),
                    {{QStringLiteral("p"), id}});
        PravaSesije::Ponisti();  // written past the classes that clear the rights kept per sign-in
        return id;
    }
    // Takes the process away from all roles but leaves its row in Procesi. A window already open
    // keeps its node until the menu is filled again.
    void oduzmi(int procId) {
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Prava_Pristupa WHERE Proc_Id = :p"),
                    {{QStringLiteral("p"), procId}});
        PravaSesije::Ponisti();
    }

    // The caller owns the window and it is destroyed with the pointer, which is why some tests put
    // it in a block of its own before opening the next one.
    std::unique_ptr<frmGlavni> otvori() {
        auto g = std::make_unique<frmGlavni>();
        g->Ucitaj();
        g->show();
        return g;
    }

    Sesija staro_;
    QDateTime sada = kSada;
    // Collects the message boxes and answers them from odgovori, so a test sets the answer before
    // the click that brings the question up.
    test::TestRukovalac poruke;
    // One entry for each start, as "program argument argument".
    QStringList pokrenuto;
};

// The module buttons a user has no right on are hidden and the rest move up; a button narrows
// the tree to its module, "Ceo meni" brings the whole menu back.
TEST_F(GlavniDb, ModuliIStatus) {
    // Process 15 is the root of the second module button: its children are what a click on
    // lblCool_2 is expected to bring to the top level.
    const int robni = proces(QStringLiteral("Robni proces"), 15, 1);
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Pravna_Lica SET Pl_Naziv = 'Firma d.o.o.' WHERE Pl_Id = 1"));
    // The row was changed past the shared firm object, so it is read again before the window takes
    // the name from it.
    clsKomitent::deljeni().Vidi(1);
    {
        auto g = otvori();
        EXPECT_TRUE(g->windowTitle().endsWith(QStringLiteral(" - ZOREL")));
        // With all rights in place nothing has moved up, so button 4 stands in the fourth place,
        // 3475 twips or 232 pixels down.
        EXPECT_EQ(dete<QWidget>(g.get(), QStringLiteral("imgCool_4"))->y(), px(1000 + 3 * 825));
        EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("Panel1"))->text(),
                  QStringLiteral("Korisnik:Admin"));
        EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("Panel2"))->text(),
                  QStringLiteral("Firma:Firma d.o.o."));
        // The firm saved under a new name: the status bar shows it.
        sesija().lngKomId = 1;
        Sql::izvrsi(
            db(), QStringLiteral("UPDATE Pravna_Lica SET Pl_Naziv = 'Nova firma' WHERE Pl_Id = 1"));
        // The call is given neither the window nor the name: it has to pick up the changed row and
        // reach the open status bar by itself.
        glavni::OsveziFirmu();
        EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("Panel2"))->text(),
                  QStringLiteral("Firma:Nova firma"));
        Sql::izvrsi(db(), QStringLiteral(
                              "UPDATE Pravna_Lica SET Pl_Naziv = 'Firma d.o.o.' WHERE Pl_Id = 1"));
        glavni::OsveziFirmu();
        EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("Panel3"))->text(),
                  QStringLiteral("Server: lokalni"));
        EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("lblMeni"))->text(),
                  QStringLiteral("Ceo meni"));
    }
    // Process 116 holds the right behind the third module button, the one expected to be hidden
    // below.
    oduzmi(116);
    auto g = otvori();
    // The empty first entry keeps the index equal to the number in the control names, which start
    // at 1.
    const char* const nazivi[] = {
        "",          "Opšti matični podaci", "Robno",          "Proizvodnja",   "Maloprodaja",
        "Finansije", "Osnovna sredstva",     "Obračun zarada", "Glavna  knjiga"};
    // Counts only the buttons that are shown, so it falls behind i after the hidden one: button 4
    // gets place 2, at 1000 + 1650 = 2650 twips or 177 pixels, instead of 232.
    int mesto = 0;
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        auto* slika = dete<QLabel>(g.get(), QStringLiteral("imgCool_%1").arg(i));
        auto* labela = dete<QLabel>(g.get(), QStringLiteral("lblCool_%1").arg(i));
        ASSERT_TRUE(slika && labela);
        EXPECT_EQ(labela->text(), QString::fromUtf8(nazivi[i]));
        EXPECT_EQ(slika->isHidden(), i == 3);
        EXPECT_EQ(labela->isHidden(), i == 3);
        // Leaves before mesto is raised, so the hidden button takes up no place.
        if (i == 3) continue;
        EXPECT_EQ(slika->y(), px(1000 + 825 * mesto));
        EXPECT_EQ(labela->palette().color(QPalette::Window), QColor(162, 141, 104));
        EXPECT_EQ(labela->palette().color(QPalette::WindowText), QColor(255, 255, 192));
        ++mesto;
    }
    auto* tree = dete<QTreeWidget>(g.get(), QStringLiteral("treeMeni"));
    // Whole menu: both module roots are there. After the click on button 2 neither may remain.
    EXPECT_NE(cvor(tree, 1), nullptr);
    EXPECT_NE(cvor(tree, 15), nullptr);

    QTest::mouseClick(dete<QLabel>(g.get(), QStringLiteral("lblCool_2")), Qt::LeftButton);
    EXPECT_EQ(g->lngCoolIndeks, 2);
    ASSERT_NE(cvor(tree, robni), nullptr);
    EXPECT_EQ(cvor(tree, robni)->parent(), nullptr);  // the module's children are the top level
    // An ordinal stands before the name, so only the end of the text is compared.
    EXPECT_TRUE(cvor(tree, robni)->text(0).endsWith(QStringLiteral(". Robni proces")));
    EXPECT_EQ(cvor(tree, 15), nullptr);
    EXPECT_EQ(cvor(tree, 1), nullptr);
    EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("lblMeni"))->text(), QStringLiteral("Robno"));
    EXPECT_TRUE(dete<QLabel>(g.get(), QStringLiteral("lblCool_2"))->font().bold());
    EXPECT_FALSE(dete<QLabel>(g.get(), QStringLiteral("lblCool_1"))->font().bold());
    EXPECT_EQ(
        dete<QLabel>(g.get(), QStringLiteral("lblCeoMeni"))->palette().color(QPalette::WindowText),
        QColor(Qt::white));

    QTest::mouseClick(dete<QLabel>(g.get(), QStringLiteral("imgCeoMeni")), Qt::LeftButton);
    // Index 0 means that no module is chosen and the whole menu is shown.
    EXPECT_EQ(g->lngCoolIndeks, 0);
    EXPECT_NE(cvor(tree, 15), nullptr);
    EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("lblMeni"))->text(), QStringLiteral("Ceo meni"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The administration and settings menus follow their permission processes, service mode or not.
TEST_F(GlavniDb, AdministracijaPoTokenu) {
    // Service mode is switched on for both halves, so the menu vanishing below can only come from
    // the lost right.
    sesija().blnServisniRezim = true;
    {
        auto g = otvori();
        EXPECT_TRUE(menuVidljiv(g.get(), "mnuAdministracija"));
        EXPECT_TRUE(menuVidljiv(g.get(), "mnuPodesavanje"));
    }
    // The permission process is told from others of that name by its menu ordinal 0. The settings
    // menu hangs on a process of its own and has to stay visible.
    Sql::izvrsi(
        db(),
        QStringLiteral("DELETE FROM Prava_Pristupa WHERE Proc_Id IN (SELECT Proc_Id FROM Procesi "
                       "WHERE Proc_Naziv = 'Administracija' AND Proc_Meni_Rbr = 0)"));
    PravaSesije::Ponisti();
    auto g = otvori();
    EXPECT_FALSE(menuVidljiv(g.get(), "mnuAdministracija"));
    EXPECT_TRUE(menuVidljiv(g.get(), "mnuPodesavanje"));
}

// The service tools are open only with the right that opens "Administracija", in service mode
// or not: without it the menu items are disabled and a direct call is refused with a message,
// before a file, a site or a form is asked for.
TEST_F(GlavniDb, ServisniAlatiSamoSaPravomAdministracije) {
    // The replaced choosers only count how often they are asked and give back no file and no site,
    // so a tool that is let through shows up in the counters without doing its work.
    int izboraFajla = 0, izboraLokacije = 0;
    modBaza::postaviIzborFajla([&](bool, const QString&, const QString&) {
        ++izboraFajla;
        return QString();
    });
    // This hook is held by an object for the length of the test, while the file chooser above has
    // to be put back by hand on the last line. Both capture the local counters by reference.
    const test::ZameniKuku izbor{&modBaza::postaviIzborLokacije,
                                 [&]() -> std::optional<modBaza::IzabranaLokacija> {
                                     ++izboraLokacije;
                                     return std::nullopt;
                                 }};
    const char* const alati[] = {"mnuSkript", "mnuBekap", "mnuRestore", "mnuSredjivanjeAvansa",
                                 "mnuPovezivanjeNaServer"};
    // A new window is built for each check, so the items are enabled or disabled under the rights
    // of that moment. ASSERT_TRUE leaves only this lambda, not the test.
    const auto otvoreni = [&](bool ocekivano) {
        auto g = otvori();
        for (const char* ime : alati) {
            SCOPED_TRACE(ime);
            ASSERT_TRUE(akcija(g.get(), ime));
            EXPECT_EQ(akcija(g.get(), ime)->isEnabled(), ocekivano);
        }
    };
    // Calls the five tools directly, past the disabled menu items, and returns how many were
    // refused. Old messages are cleared first so that one round does not count another's.
    const auto pozovi = [&] {
        poruke.poruke.clear();
        modBaza::BekapBaze();
        modBaza::VratiBazu();
        modMetod::OtvoriFormu(QStringLiteral("F_Skript"), false);
        glavni::SredjivanjeAvansa();
        modBaza::PoveziNaUdaljeniServer();
        int odbijeno = 0;
        for (const auto& p : poruke.poruke)
            if (p.tekst == QLatin1String("Nemate pravo na ovu opciju!")) ++odbijeno;
        return odbijeno;
    };
    // The script form is opened without blocking and outlives the call; left open, it would fail
    // the visibility check in the refused rounds.
    const auto zatvoriSkript = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Skript")) w->close();
    };

    // Admin holds the right: every tool goes on to its own dialog.
    otvoreni(true);
    EXPECT_EQ(pozovi(), 0);
    // Backup and restore each ask for a file, which makes two; only the remote server asks for a
    // site.
    EXPECT_EQ(izboraFajla, 2);
    EXPECT_EQ(izboraLokacije, 1);
    zatvoriSkript();

    Sql::izvrsi(
        db(),
        QStringLiteral("DELETE FROM Prava_Pristupa WHERE Proc_Id IN (SELECT Proc_Id FROM Procesi "
                       "WHERE Proc_Naziv = 'Administracija' AND Proc_Meni_Rbr = 0)"));
    PravaSesije::Ponisti();
    // The counters start again from zero, so any request in the refused rounds shows that the
    // right was checked too late.
    izboraFajla = izboraLokacije = 0;
    for (const bool servis : {false, true}) {
        SCOPED_TRACE(servis);
        sesija().blnServisniRezim = servis;
        otvoreni(false);
        EXPECT_EQ(pozovi(), 5);
        // The total is compared as well as the refusals, so no tool may add a message of its own.
        EXPECT_EQ(int(poruke.poruke.size()), 5);
        EXPECT_EQ(izboraFajla, 0);
        EXPECT_EQ(izboraLokacije, 0);
        // Visibility is tested and not mere existence, because closing the form in the first round
        // need not have destroyed it.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->objectName() == QLatin1String("F_Skript") && w->isVisible());
    }
    modBaza::postaviIzborFajla({});
}

// The rows pin three independent rules: the menu shows once a transfer role is set; AGENCIJA
// disables sending to the agency and KOMITENT disables the agency's receipt; and the unit flag
// swaps the last four entries. A unit may send and pass code lists to the central, while a
// non-unit may receive and pass code lists to a unit.
TEST_F(GlavniDb, DistribuiranaObrada) {
    const struct {
        const char* prenos;
        bool pj;
        bool vidljiv;
        // agency sending, agency receipt, unit sending, unit receipt, code lists to a unit, to the
        // central
        bool slanjeUAgenciju, prijemOdKomitenta, slanjeIzPJ, prijemIzPJ, sifarnikNaPJ,
            sifarnikUCentralu;
    } slucajevi[] = {
        {"", false, false, true, true, false, true, true, false},
        {"AGENCIJA", false, true, false, true, false, true, true, false},
        {"KOMITENT", false, true, true, false, false, true, true, false},
        {"KOMITENT", true, true, true, false, true, false, false, true},
        {"AGENCIJA", true, true, false, true, true, false, false, true},
    };
    // One window serves all rows, so NapuniMeni must be able to enable and show entries again, not
    // only to switch them off.
    auto g = otvori();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(testing::Message() << c.prenos << " " << c.pj);
        sesija().strPrenos = QString::fromLatin1(c.prenos);
        sesija().blnPoslovnaJedinica = c.pj;
        g->NapuniMeni();
        EXPECT_EQ(menuVidljiv(g.get(), "mnuDistribuiranaObrada"), c.vidljiv);
        // The two agency entries are compared only when their menu is shown; the four unit entries
        // are compared in all rows.
        if (c.vidljiv) {
            EXPECT_EQ(akcija(g.get(), "mnuSlanjeUAgenciju")->isEnabled(), c.slanjeUAgenciju);
            EXPECT_EQ(akcija(g.get(), "mnuPrijemOdKomitenta")->isEnabled(), c.prijemOdKomitenta);
        }
        EXPECT_EQ(akcija(g.get(), "mnuSlanjeIzPJ")->isEnabled(), c.slanjeIzPJ);
        EXPECT_EQ(akcija(g.get(), "mnuPrijemIzPJ")->isEnabled(), c.prijemIzPJ);
        EXPECT_EQ(akcija(g.get(), "mnuSifarnikNaPJ")->isEnabled(), c.sifarnikNaPJ);
        EXPECT_EQ(akcija(g.get(), "mnuSifarnikUCentralu")->isEnabled(), c.sifarnikUCentralu);
    }
}

// Added for the selected node, listed by ordinal, removed after a Yes.
TEST_F(GlavniDb, PreciceDodajIUkloni) {
    // The spaces around the name are deliberate: the shortcut's label is expected without them.
    const int id =
        proces(QStringLiteral("  Moja prečica "), 0, 90, klasa(kTestForma), QStringLiteral("Show"));
    auto g = otvori();
    auto* tree = dete<QTreeWidget>(g.get(), QStringLiteral("treeMeni"));
    QTreeWidgetItem* it = cvor(tree, id);
    ASSERT_NE(it, nullptr);
    // The menu action works on the tree's current node, so a node has to be selected first.
    tree->setCurrentItem(it);
    akcija(g.get(), "mnuDodajPrecicu")->trigger();
    auto* labela = dete<QLabel>(g.get(), QStringLiteral("lblPrecice_1"));
    auto* slika = dete<QLabel>(g.get(), QStringLiteral("imgPrecice_1"));
    ASSERT_TRUE(labela && slika);
    EXPECT_EQ(labela->text(), QStringLiteral("Moja prečica"));
    // The first shortcut sits at 300 twips, 20 pixels, and its label 135 twips lower, at 435 or 29
    // pixels.
    EXPECT_EQ(slika->y(), px(550 - 250));
    EXPECT_EQ(labela->y(), px(550 - 250 + 135));
    // Picture and label carry the same shortcut id in Tag, so a click on either one can find the
    // shortcut.
    const int prcId = slika->property("Tag").toInt();
    EXPECT_GT(prcId, 0);
    EXPECT_EQ(labela->property("Tag").toInt(), prcId);
    EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("lblPrecice_2")), nullptr);
    // Index 0 exists as a control but stays hidden; listed shortcuts are numbered from 1.
    EXPECT_TRUE(dete<QLabel>(g.get(), QStringLiteral("lblPrecice_0"))->isHidden());

    // The first right click is answered No: one question, and the very same label object must
    // still be there.
    poruke.odgovori = {modOpsti::IzlazNe};
    QTest::mouseClick(labela, Qt::RightButton);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 3);
    EXPECT_EQ(poruke.poruke[0].ikona, 3);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Pre~ice"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("@elite li ukloniti pre~icu?"));
    EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("lblPrecice_1")), labela);

    poruke.odgovori = {modOpsti::IzlazDa};
    // This time the picture is clicked and the answer is Yes. The shortcut's controls go with it,
    // so labela and slika must not be used after this line.
    QTest::mouseClick(slika, Qt::RightButton);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(dete<QLabel>(g.get(), QStringLiteral("lblPrecice_1")), nullptr);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Precice")).toInt(), 0);
    // Right clicks ask about removal only and must not start the process as well.
    EXPECT_TRUE(pokrenuto.isEmpty());
}

// Nodes and shortcuts start their processes: forms through the dispatcher, the companion's
// processes through the companion program; folders and withdrawn processes start nothing.
TEST_F(GlavniDb, PokretanjeProcesa) {
    modMetod::zameni(kTestForma, {[] { return new TestForma; }, {QStringLiteral("Show")}});
    // The form has no parent and no owner here; TearDown finds it among the top-level widgets and
    // deletes it. Checks on this very object prove that the dispatcher took the open form and did
    // not make a second one.
    auto* forma = new TestForma;  // found by name, as an open form is
    forma->setObjectName(kTestForma);
    const int kls = klasa(kTestForma);
    const int fascikla = proces(QStringLiteral("Fascikla"), 0, 90);
    // Ids 7 and 8 differ from each other and from the default 0, so swapped or missing class ids
    // would be noticed.
    const int obrazac =
        proces(QStringLiteral("Obrazac"), fascikla, 1, kls, QStringLiteral("Show"), false, 7, 8);
    // Same class and method as the process above; only the companion flag differs, so the flag
    // alone decides which way the start goes.
    const int pratilac =
        proces(QStringLiteral("Pratilac"), fascikla, 2, kls, QStringLiteral("Show"), true);
    auto g = otvori();
    auto* tree = dete<QTreeWidget>(g.get(), QStringLiteral("treeMeni"));
    // Emits the tree's signal directly, which needs no screen position for the node and works for
    // nodes in a collapsed folder too.
    const auto klikni = [&](int procId) {
        QTreeWidgetItem* it = cvor(tree, procId);
        ASSERT_NE(it, nullptr) << procId;
        Q_EMIT tree->itemDoubleClicked(it, 0);
    };

    klikni(fascikla);
    EXPECT_FALSE(forma->isVisible());
    // A single click only selects the node; Enter starts the selected one.
    tree->setCurrentItem(cvor(tree, obrazac));
    Q_EMIT tree->itemClicked(cvor(tree, obrazac), 0);
    EXPECT_FALSE(forma->isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be checked on the next line.
    QCoreApplication::sendEvent(tree, &enter);
    EXPECT_TRUE(forma->isVisible());
    // Hidden again so that the next start has something visible to change.
    forma->hide();
    klikni(obrazac);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(forma->lngKlsIdBUS, 7);
    EXPECT_EQ(forma->lngKlsIdBaza, 8);
    EXPECT_EQ(sesija().lngProcId, obrazac);

    // Without the program file the launcher must not even be called, so nothing is noted.
    klikni(pratilac);  // no companion program in the folder
    EXPECT_TRUE(pokrenuto.isEmpty());
    {
        // An empty file is enough: only its presence counts, since the replaced launcher never
        // runs it.
        QFile f(folder() + QStringLiteral("/ZorelC.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    klikni(pratilac);
    ASSERT_EQ(pokrenuto.size(), 1);
    // The folder in front of the program name changes with the test folder, so only the end is
    // compared.
    EXPECT_TRUE(
        pokrenuto[0].endsWith(QStringLiteral("ZorelC.exe Kom_Id=1 Proc_Id=%1").arg(pratilac)))
        << qPrintable(pokrenuto[0]);
    EXPECT_EQ(sesija().lngProcId, pratilac);

    akcija(g.get(), "Pregledi")->trigger();
    // This process comes with the database and not from proces, so its id is looked up by system
    // name.
    const int izvestaji =
        Sql::skalar(db(),
                    QStringLiteral(
                        "SELECT Proc_Id FROM Procesi WHERE Proc_Sistemsko_Ime = 'procIzvestaji'"))
            .toInt();
    ASSERT_EQ(pokrenuto.size(), 2);
    EXPECT_TRUE(pokrenuto[1].endsWith(QStringLiteral("Proc_Id=%1").arg(izvestaji)))
        << qPrintable(pokrenuto[1]);

    // A shortcut: the label hands no class ids, the picture does; never the companion.
    for (int id : {obrazac, pratilac}) {
        tree->setCurrentItem(cvor(tree, id));
        akcija(g.get(), "mnuDodajPrecicu")->trigger();
    }
    forma->hide();
    // The double click above left 7 and 8 behind; without the reset the label's click could not be
    // seen to hand over nothing.
    forma->lngKlsIdBUS = forma->lngKlsIdBaza = 0;
    QTest::mouseClick(dete<QLabel>(g.get(), QStringLiteral("lblPrecice_1")), Qt::LeftButton);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(forma->lngKlsIdBUS, 0);
    // The form is already open from the label's click, so the class ids are what shows that the
    // picture worked.
    QTest::mouseClick(dete<QLabel>(g.get(), QStringLiteral("imgPrecice_1")), Qt::LeftButton);
    EXPECT_EQ(forma->lngKlsIdBUS, 7);
    EXPECT_EQ(forma->lngKlsIdBaza, 8);
    forma->hide();
    // Shortcut 2 belongs to a companion process, yet the form opens and the number of launches
    // stays at 2.
    QTest::mouseClick(dete<QLabel>(g.get(), QStringLiteral("lblPrecice_2")), Qt::LeftButton);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(pokrenuto.size(), 2);

    // Withdrawn from the user: the shortcut stays listed but starts nothing.
    forma->hide();
    oduzmi(obrazac);
    g->NapuniMeni();
    EXPECT_EQ(cvor(tree, obrazac), nullptr);
    // Cleared so that a start would be seen in the session even if the form failed to show.
    sesija().lngProcId = 0;
    QTest::mouseClick(dete<QLabel>(g.get(), QStringLiteral("imgPrecice_1")), Qt::LeftButton);
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(sesija().lngProcId, 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Closing stamps the exit time on the sign-in row and closes every other window.
TEST_F(GlavniDb, ZatvaranjeBeleziIzlazak) {
    auto g = otvori();
    auto* drugi = new TestForma;
    drugi->setObjectName(QStringLiteral("F_Drugi"));
    drugi->show();
    // Time moves on an hour after the sign-in, so the stamp expected below is 10:30 and cannot be
    // mistaken for the 9:30 of the start.
    sada = kSada.addSecs(3600);
    EXPECT_TRUE(g->close());
    EXPECT_FALSE(drugi->isVisible());
    // The stamp is read from the row itself, found by the sign-in id that SetUp put into the
    // session.
    const QVariant izlaz = Sql::skalar(
        db(), QStringLiteral("SELECT Log_Vreme_Izlaza FROM Korisnici_Log WHERE Log_Id = :l"),
        {{QStringLiteral("l"), sesija().lngLogId}});
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(izlaz).time(), QTime(10, 30));
}

// A new language: the window is built anew in place, the exit time is written into the
// current sign-in row and every other window is closed.
TEST_F(GlavniDb, PromenaJezika) {
    // Prikazi makes the window and otvoren returns it, so no unique_ptr holds it here; TearDown
    // deletes it.
    frmGlavni::Prikazi();
    frmGlavni* g = frmGlavni::otvoren();
    ASSERT_NE(g, nullptr);
    auto* izbor = new TestForma;  // the chooser, found by name as an open form
    izbor->setObjectName(QStringLiteral("F_Jezici_Izbor"));
    QStringList modalne;
    // Takes the place of running a modal form: it notes name and title, fills in what the user
    // would have chosen and returns at once. For the language chooser the choice is written as
    // properties, which are created on the object if not declared.
    Modalno::postaviRukovaoca([&](QObject* f) {
        modalne << f->objectName() + QLatin1Char('|') + f->property("windowTitle").toString();
        if (f == izbor) {
            f->setProperty("Jz_Id", 3);
            f->setProperty("Jz_Naziv", QStringLiteral("Engleski"));
        } else if (auto* p = f->findChild<QLabel*>(QStringLiteral("lblProizvodjac"))) {
            modalne << (p->isHidden() ? QStringLiteral("skriven") : QStringLiteral("vidljiv"));
        }
        return 1;
    });
    auto* drugi = new TestForma;
    drugi->show();
    // Written after the window was built, so its node can be in the tree only if the menu was
    // really filled again.
    const int id = proces(QStringLiteral("Novi"), 0, 90);
    sada = kSada.addSecs(600);
    akcija(g, "mnuPromenaJezika")->trigger();
    // The action is looked up anew, because the language change rebuilds what the window holds.
    akcija(g, "mnuOProgramu")->trigger();
    // The handler captures local variables by reference and must be gone before the test returns.
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(modalne,
              (QStringList{QStringLiteral("F_Jezici_Izbor|"),
                           QStringLiteral("frmOProgramu| O programu"), QStringLiteral("vidljiv")}));
    EXPECT_EQ(sesija().lngJzId, 3);
    EXPECT_EQ(sesija().strJezik, QStringLiteral("Engleski"));
    // The same address is expected: the rebuild replaces the contents, so pointers to the window
    // itself stay valid while those to its children may not.
    EXPECT_EQ(frmGlavni::otvoren(), g);
    EXPECT_FALSE(drugi->isVisible());
    EXPECT_NE(cvor(dete<QTreeWidget>(g, QStringLiteral("treeMeni")), id), nullptr);
    const QVariant izlaz = Sql::skalar(
        db(), QStringLiteral("SELECT Log_Vreme_Izlaza FROM Korisnici_Log WHERE Log_Id = :l"),
        {{QStringLiteral("l"), sesija().lngLogId}});
    // 600 seconds after 9:30, the moment of the language change.
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(izlaz).time(), QTime(9, 40));
}

}  // namespace

#include "core/modOpsti.h"
#include "frmGlavni_test.moc"

// Every fixed entry is there: the repair of advance links runs without a word, the firm
// register opens, and both receipts open the receipt register, the unit's with the chosen unit.
TEST_F(GlavniDb, StalniMeni) {
    // With this role and no unit flag both receipt entries are enabled. That is needed further
    // down, since triggering a disabled action does nothing.
    sesija().strPrenos = QStringLiteral("AGENCIJA");
    auto g = otvori();
    poruke.poruke.clear();
    akcija(g.get(), "mnuSredjivanjeAvansa")->trigger();
    EXPECT_TRUE(poruke.poruke.empty());

    // The fixed menus open their forms by name; the modal ones (and the choosers the
    // registers ask at load) are answered by closing them.
    QStringList modalne;
    // Answers each modal form with 0 and keeps its name, so no dialog can stop the test and the
    // names can be checked after the loop.
    Modalno::postaviRukovaoca([&](QObject* f) {
        modalne << f->objectName();
        return 0;
    });
    poruke.poruke.clear();
    for (const auto& [meni, forma] :
         {std::pair{"mnuEvidencijaKomitenata", "F_Komitenti_List"},
          std::pair{"mnuKlase", "F_Klase_List"}, std::pair{"mnuKorisnici", "F_Korisnici_Lista"},
          std::pair{"mnuUloge", "F_Uloge_List"}, std::pair{"mnuProcesi", "F_Procesi_List"},
          std::pair{"mnuAktivnostiDefinicija", "F_Tabele_Lista"},
          std::pair{"mnuAktivnostiHronologija", "Pre_Korisnicke_Aktivnosti"},
          std::pair{"mnuRacunari", "F_Racunari_Lista"}, std::pair{"mnuPrevodi", "F_Prevodi_Lista"},
          std::pair{"mnuSkript", "F_Skript"}, std::pair{"tlbExcel", "F_Excel_List"},
          std::pair{"tlbWordObrasci", "F_Templates_List"},
          std::pair{"tlbWordDokumenti", "F_Docs_List"}}) {
        SCOPED_TRACE(meni);
        akcija(g.get(), meni)->trigger();
        // A null QPointer after the search means the entry opened no form of that name, and the
        // assertion below stops the test.
        QPointer<QWidget> registar;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(forma)) registar = w;
        ASSERT_TRUE(registar);
        EXPECT_TRUE(registar->isVisible());
        // Deleted before the next entry, so that open registers do not pile up among the top-level
        // widgets.
        delete registar.data();
    }
    // These two open modal forms, which leave nothing to find among the windows; only the names
    // kept by the handler show that they were opened.
    for (const char* meni : {"mnuPrinter", "mnuPromenaJezika"}) akcija(g.get(), meni)->trigger();
    Modalno::postaviRukovaoca({});
    EXPECT_TRUE(modalne.contains(QStringLiteral("F_Promena_Prinera")));
    EXPECT_TRUE(modalne.contains(QStringLiteral("F_Jezici_Izbor")));
    EXPECT_TRUE(modalne.contains(QStringLiteral("Izb_Dana")));
    EXPECT_TRUE(poruke.poruke.empty());

    // -1 is no firm's id, so the final check for 1 proves that the unit chooser was asked, and for
    // the session's firm.
    int trazenoZa = -1;
    {
        // Starts from the current services and changes just one, so the rest keep working as
        // before.
        UslugeFirme::Usluge u = UslugeFirme::trenutne();
        u.izaberiPoslovnuJedinicu = [&](int plId) {
            trazenoZa = plId;
            return UslugeFirme::Izbor{7, QStringLiteral("Prodavnica")};
        };
        const test::ZameniKuku usluge{&UslugeFirme::zameni, u};
        // The factory gives the form its object name itself, because the form is later sought by
        // type and the name is not set elsewhere in this test.
        const test::ZameniKuku prenos{&modMetod::zameni,
                                      QStringLiteral("F_Prenos_Lista"),
                                      {[] {
                                           auto* f = new TestPrenos;
                                           f->setObjectName(QStringLiteral("F_Prenos_Lista"));
                                           return f;
                                       },
                                       {QStringLiteral("Show")}}};
        // The agency's entry opens the receipt register for no unit, the unit's for the one
        // chosen.
        for (const auto& [meni, pj] :
             {std::pair{"mnuPrijemOdKomitenta", 0}, std::pair{"mnuPrijemIzPJ", 7}}) {
            SCOPED_TRACE(meni);
            akcija(g.get(), meni)->trigger();
            TestPrenos* prenos = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<TestPrenos*>(w)) prenos = t;
            ASSERT_NE(prenos, nullptr);
            EXPECT_TRUE(prenos->isVisible());
            EXPECT_EQ(prenos->lngPjId, pj);
            // The next entry must get a newly made form with lngPjId back at 0, not this one with
            // its old unit.
            delete prenos;
        }
    }
    EXPECT_EQ(trazenoZa, 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The firm register of the menu bar obeys the rights of its own process, whichever process the
// tree started last, and leaves that process as the last one started.
TEST_F(GlavniDb, KomitentiPoSvomProcesu) {
    // The parent 0 picks out the register's own permission process, since the system name alone is
    // not relied on to be unique.
    const int token = Sql::skalar(db(), QStringLiteral("SELECT Proc_Id FROM Procesi WHERE "
                                                       "Proc_Sistemsko_Ime = 'F_Komitenti_List' "
                                                       "AND Proc_Id_Roditelj = 0"))
                          .toInt();
    ASSERT_GT(token, 0);
    const int mesta = proces(QStringLiteral("Mesta"), 0, 1);
    // Updates the existing row of role 1 and adds none, so the process must already have one;
    // proces makes it for mesta. Only the delete right varies, the others are all granted.
    const auto pravo = [&](int procId, bool brisi) {
        Sql::izvrsi(db(),
                    QStringLiteral("UPDATE Prava_Pristupa SET Pp_Lista = -1, Pp_Dodaj = -1, "
                                   "Pp_Izmeni = -1, Pp_Vidi = -1, Pp_Brisi = :b WHERE Proc_Id = :p "
                                   "AND Ulo_Id = 1"),
                    {{QStringLiteral("b"), brisi ? -1 : 0}, {QStringLiteral("p"), procId}});
        PravaSesije::Ponisti();
    };
    auto g = otvori();
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    for (const bool brisiKomitente : {false, true}) {
        SCOPED_TRACE(brisiKomitente);
        pravo(token, brisiKomitente);
        // The two processes get opposite delete rights in both rounds, so the state of the Brisi
        // action shows which process the register obeyed.
        pravo(mesta, !brisiKomitente);
        // Stands for mesta having been started last from the tree. The register must not take its
        // rights from this value, and must leave it unchanged.
        sesija().lngProcId = mesta;
        akcija(g.get(), "mnuEvidencijaKomitenata")->trigger();
        QPointer<QWidget> registar;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Komitenti_List")) registar = w;
        ASSERT_TRUE(registar);
        EXPECT_EQ(akcija(registar, "Brisi")->isEnabled(), brisiKomitente);
        // The right to add is granted in both rounds, so a disabled Brisi cannot be put down to a
        // register with no rights at all.
        EXPECT_TRUE(akcija(registar, "Dodaj")->isEnabled());
        EXPECT_EQ(sesija().lngProcId, mesta);
        delete registar.data();
    }
    Modalno::postaviRukovaoca({});
    EXPECT_TRUE(poruke.poruke.empty());
}
