// The assembled program's main window: every entry of its menu bar, in a central database and in
// a business unit's, opens its window, asks (a dialog) or says something; what is not built says
// "Meni nije definisan". The repair of advance links stays silent.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/glavni/frmGlavni.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <functional>

using namespace zorel;

namespace {

// Entries left out of the walk, each with its reason.
const QSet<QString> kIzostavljeni{
    QStringLiteral("mnuIzlaz"),                // ends the program
    QStringLiteral("mnuBekap"),                // a file chooser of the desktop
    QStringLiteral("mnuRestore"),              // a file chooser of the desktop
    QStringLiteral("mnuUputstvo"),             // the desktop's viewer of the manual
    QStringLiteral("mnuSredjivanjeAvansa"),    // a silent repair, below
    QStringLiteral("mnuPovezivanjeNaServer"),  // another database
};
// The sendings do nothing outside their role: the client firm's outside "KOMITENT", the unit's
// for a firm that is no unit.
const QSet<QString> kBezOdzivaVanUloge{QStringLiteral("mnuSlanjeUAgenciju"),
                                       QStringLiteral("mnuSlanjeIzPJ")};

void skupi(QMenu* m, QList<QAction*>& r) {
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            skupi(a->menu(), r);
        else if (!a->objectName().isEmpty())
            r << a;
    }
}

QList<QAction*> stavkeTrake(QMainWindow& g) {
    QList<QAction*> r;
    for (QAction* a : g.menuBar()->actions()) {
        if (a->menu())
            skupi(a->menu(), r);
        else if (!a->objectName().isEmpty())
            r << a;
    }
    return r;
}

class MeniTrakaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::OdbijajDijaloge(modalnih);
        // A second firm of the user, so that a change of firm asks which.
        const int druga =
            Sql::skalar(db(), QStringLiteral("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, "
                                             "Kom_Aktivan) VALUES (1, '00002', 'Druga', -1) "
                                             "RETURNING Kom_Id"))
                .toInt();
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:k, "
                                   ":u)"),
                    {{QStringLiteral("k"), druga}, {QStringLiteral("u"), sesija().lngKorId}});
        drugaFirma = druga;
    }
    void TearDown() override {
        test::ZatvoriProzore();
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    static QSet<QWidget*> vidljivi() { return test::VidljiviProzori(); }
    // A main window that deletes itself on closing, as the program's own.
    static frmGlavni* otvoriGlavni() {
        auto* g = new frmGlavni;
        g->setAttribute(Qt::WA_DeleteOnClose);
        g->Ucitaj();
        g->show();
        return g;
    }
    // `posao` run in the event loop, as the program runs, with the last window closed ending
    // the program: 0 when something ended it, 7 when the test's own end came first.
    static int uPetlji(const std::function<void()>& posao) {
        const bool kraj = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(true);
        QTimer::singleShot(0, qApp, [posao] {
            posao();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
        });
        const int izlaz = QCoreApplication::exec();
        QApplication::setQuitOnLastWindowClosed(kraj);
        return izlaz;
    }
    static bool glavniVidljiv() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmGlavni*>(w) && w->isVisible()) return true;
        return false;
    }

    int modalnih = 0;
    int drugaFirma = 0;
    test::TestRukovalac poruke;
};

TEST_F(MeniTrakaDb, SvakaStavkaOtvaraIliOdgovara) {
    sesija().strPrenos = QStringLiteral("AGENCIJA");
    QSet<QString> probane;
    for (const bool jedinica : {false, true}) {
        SCOPED_TRACE(jedinica ? "poslovna jedinica" : "centrala");
        sesija().blnPoslovnaJedinica = jedinica;
        frmGlavni g;
        g.Ucitaj();
        g.show();
        const QList<QAction*> stavke = stavkeTrake(g);
        ASSERT_GT(stavke.size(), 20);
        for (QAction* a : stavke) {
            const QString ime = a->objectName();
            if (kIzostavljeni.contains(ime) || !a->isEnabled()) continue;
            SCOPED_TRACE(ime.toStdString());
            probane.insert(ime);
            const QSet<QWidget*> pre = vidljivi();
            const std::size_t porukaPre = poruke.poruke.size();
            modalnih = 0;
            a->trigger();
            QSet<QWidget*> novi = vidljivi() - pre;
            const bool poruka = poruke.poruke.size() > porukaPre;
            if (kBezOdzivaVanUloge.contains(ime))
                EXPECT_TRUE(novi.isEmpty() && !poruka && modalnih == 0) << "silent";
            else
                EXPECT_TRUE(!novi.isEmpty() || poruka || modalnih > 0)
                    << "no window, dialog or message";
            for (QWidget* w : novi)
                if (w != &g) w->close();
            ASSERT_TRUE(g.isVisible()) << "the main window closed";
        }
    }
    // The two entries of a business unit are reached, and say what they are.
    for (const char* ime : {"mnuSlanjeIzPJ", "mnuSifarnikUCentralu"})
        EXPECT_TRUE(probane.contains(QLatin1String(ime))) << ime;
}

// The code lists' entry of a business unit starts the copy into head office, which first asks
// for head office's computer, once; the sending, for a firm that is no unit, does nothing.
TEST_F(MeniTrakaDb, PrenosiPoslovneJedinice) {
    sesija().blnPoslovnaJedinica = true;
    frmGlavni g;
    g.Ucitaj();
    g.show();
    for (const char* ime : {"mnuSlanjeIzPJ", "mnuSifarnikUCentralu"}) {
        SCOPED_TRACE(ime);
        auto* a = g.findChild<QAction*>(QLatin1String(ime));
        ASSERT_TRUE(a && a->isEnabled());
        poruke.poruke.clear();
        a->trigger();
        if (QLatin1String(ime) == QLatin1String("mnuSlanjeIzPJ")) {
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Odaberite ra~unar centrale!!!"));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Prenos podataka."));
    }
}

// Cancelling the choice of another firm keeps the firm, the main window and the session.
TEST_F(MeniTrakaDb, OdustajanjeOdPromeneKomitentaZadrzavaFirmu) {
    frmGlavni g;
    g.Ucitaj();
    g.show();
    const int firma = sesija().lngKomId;
    poruke.poruke.clear();
    g.findChild<QAction*>(QStringLiteral("mnuPromenaKomitenta"))->trigger();
    EXPECT_GT(modalnih, 0);
    EXPECT_EQ(sesija().lngKomId, firma);
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(poruke.poruke.empty());
}

// Another firm chosen: every window closes, the main window opens again for that firm, and the
// program goes on (the last window closed does not end it).
TEST_F(MeniTrakaDb, PromenaKomitentaNeZavrsavaProgram) {
    frmGlavni* g = otvoriGlavni();
    Modalno::postaviRukovaoca([this](QObject* f) {
        f->setProperty("Kom_Id", drugaFirma);
        return 1;
    });
    EXPECT_EQ(
        uPetlji([g] { g->findChild<QAction*>(QStringLiteral("mnuPromenaKomitenta"))->trigger(); }),
        7)
        << "the program ended";
    EXPECT_EQ(sesija().lngKomId, drugaFirma);
    EXPECT_TRUE(glavniVidljiv());
}

// The firm chooser of a change, shown as the program shows it and closed by the user: the
// firm, the main window and the program stay.
TEST_F(MeniTrakaDb, ZatvorenIzborKomitentaZadrzavaProgram) {
    Modalno::postaviRukovaoca({});
    frmGlavni* g = otvoriGlavni();
    const int firma = sesija().lngKomId;
    bool zatvoren = false;
    const int izlaz = uPetlji([g, &zatvoren] {
        // The user closes the chooser once it is shown.
        QTimer::singleShot(0, qApp, [&zatvoren] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                zatvoren = true;
                m->close();
            }
        });
        g->findChild<QAction*>(QStringLiteral("mnuPromenaKomitenta"))->trigger();
    });
    EXPECT_TRUE(zatvoren);
    EXPECT_EQ(izlaz, 7) << "the program ended";
    EXPECT_EQ(sesija().lngKomId, firma);
    EXPECT_TRUE(glavniVidljiv());
}

}  // namespace

namespace {

// The shared firm record keeps the firm's letters whatever screen is opened: after every process
// of the menu the status bar still shows "Šumadija".
TEST_F(MeniTrakaDb, FirmaZadrzavaSlovaKrozSveProcese) {
    const QString naziv = QStringLiteral("Trgovina Šumadija");
    Sql::izvrsi(db(), QStringLiteral("UPDATE Pravna_Lica SET Pl_Naziv = :n WHERE Pl_Id = 1"),
                {{QStringLiteral("n"), naziv}});
    clsKomitent::deljeni().Vidi(sesija().lngKomId);
    frmGlavni* g = otvoriGlavni();
    const auto status = [g] { return g->findChild<QLabel*>(QStringLiteral("Panel2"))->text(); };
    ASSERT_EQ(status(), QStringLiteral("Firma:") + naziv);
    for (const test::Modul& m : test::kModuli)
        for (const test::Proces& p : test::procesi(db(), m.procId)) {
            sesija().lngProcId = p.id;
            modMetod::PokreniMetod(p.klasa, p.metod, p.bus, p.baza);
            for (QWidget* w : vidljivi())
                if (w != g) w->close();
            g->PrikaziStatus();
            ASSERT_EQ(status(), QStringLiteral("Firma:") + naziv)
                << p.naziv.toStdString() << ": " << p.klasa.toStdString() << "."
                << p.metod.toStdString();
        }
}

}  // namespace
