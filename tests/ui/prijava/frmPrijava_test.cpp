/*
 * Drives the sign-in form through its own controls against a test database and checks what it
 * leaves in the session, the sign-in log and the open windows. The fixture replaces the clock, the
 * handler of modal windows and the firm services, so a dialog opened by the program comes back to
 * the fixture, which answers it from its fields and notes its name. A test therefore sets those
 * fields first, then signs in or calls the program's start-up functions. The session is shared
 * state, so its ids are cleared before a test, and hooks and main windows are removed after it. A
 * derived fixture serves the tests that open the database again on its connection string.
 */
#include "ui/prijava/frmPrijava.h"
#include "core/Modalno.h"
#include "core/PromenaKomitenta.h"
#include "core/Sat.h"
#include "core/UdaljenaBaza.h"
#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/modStart.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/prijava/F_Korisnici_Izbor.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

// The fake clock starts here and moves by whole seconds, so expected times are exact: 600 seconds
// later is 08:10, and three hours later is 11:00 on the same date.
const QDateTime kPocetak(QDate(2011, 3, 5), QTime(8, 0, 0));

// Finds a child by object name and type. A miss is reported with the name through EXPECT, because
// ASSERT cannot be used in a function that returns a value.
template <class T = QWidget>
T* detePrijava(QObject* f, const char* ime) {
    T* w = f->findChild<T*>(QString::fromLatin1(ime));
    EXPECT_NE(w, nullptr) << ime;
    return w;
}

// A closed window can still be in the list of top-level widgets, so visibility is checked too. The
// result nullptr means that no main window is open.
QWidget* glavni() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmGlavni") && w->isVisible()) return w;
    return nullptr;
}

// The hooks hold `this` and read the fields at the moment of the call, so a test may change the
// clock, user or firm between two steps.
class PrijavaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, because the statements below need db().
        BazaTest::SetUp();
        Sesija& s = sesija();
        // Ids left by an earlier test would look like a user already signed in.
        s.lngKorId = 0;
        s.lngKomId = 0;
        s.lngLogId = 0;
        // The clock returns sada at the time it is asked, so assigning to sada moves the program's
        // time.
        Sat::postavi([this] { return sada; });
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovori(f); });
        UslugeFirme::Usluge u;
        // Records the arguments instead of opening a window; a test can then check which legal
        // person was asked for and in what mode.
        u.prikaziPravnoLice = [this](int editMod, int plId) {
            pravnoLice.push_back({editMod, plId});
        };
        // Answers yes for a positive firm id, so the session's flag turning true shows that the
        // settings of a chosen firm were loaded.
        u.postojeSerijskiBrojevi = [](int komId) { return komId > 0; };
        UslugeFirme::postavi(u);
        // Firm 1's legal person has its own name, so no set-up question follows a sign-in.
        Sql::izvrsi(db(), QStringLiteral(
                              "UPDATE Pravna_Lica SET Pl_Naziv = 'Firma d.o.o.' WHERE Pl_Id = 1"));
        pera = clsKorisnik_BUS().Dodaj(QStringLiteral("02"), QStringLiteral("Peri\u0107"),
                                       QStringLiteral("Pera"), QStringLiteral("pera"),
                                       QStringLiteral("tajna"), QString(), true, 0);
        // A fatal failure here makes the test framework skip the test body, which could do nothing
        // without this user.
        ASSERT_GT(pera, 0);
        firme = {dodajFirmu(QStringLiteral("Alfa")), dodajFirmu(QStringLiteral("Beta")),
                 dodajFirmu(QStringLiteral("Gama"))};
    }
    // Undoes SetUp in an order that keeps the database open while windows are still being
    // destroyed.
    void TearDown() override {
        // Windows are gathered before the first delete, since deleting changes the list. A
        // QPointer becomes null if its window goes with another one, and deleting null does
        // nothing. Hidden windows are taken as well, unlike in glavni().
        QList<QPointer<QWidget>> prozori;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmGlavni")) prozori << w;
        for (const auto& p : prozori) delete p.data();
        // Both hooks hold a pointer to this fixture and must be gone before it is destroyed.
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        BazaTest::TearDown();
    }

    // Adds an active firm of legal person 1, without a business unit and not marked as default,
    // and returns the id given by the database.
    int dodajFirmu(const QString& naziv) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Komitenti (Pl_Id, Pj_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan, "
                       "Kom_Default) VALUES (1, NULL, :s, :n, -1, 0) RETURNING Kom_Id"),
                   {{QStringLiteral("s"), naziv.left(5)}, {QStringLiteral("n"), naziv}})
            .toInt();
    }
    // The user's firms: the first `broj` of firme, the one at `podrazumevana` marked default.
    void firmeKorisnika(int broj, int podrazumevana = -1) {
        // The old links go first, so a test can call this again for the next case without adding
        // the same pair twice.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Komitenti_Korisnici WHERE Kor_Id = :k"),
                    {{QStringLiteral("k"), pera}});
        // Goes over the three firms whatever `broj` is, so a default mark from an earlier case is
        // cleared. The mark belongs to the firm and not to its link with the user; -1 matches no
        // index and clears them all.
        for (int i = 0; i < 3; ++i) {
            Sql::izvrsi(db(),
                        QStringLiteral("UPDATE Komitenti SET Kom_Default = :d WHERE Kom_Id = :id"),
                        {{QStringLiteral("d"), i == podrazumevana ? 1 : 0},
                         {QStringLiteral("id"), firme[i]}});
            if (i < broj)
                Sql::izvrsi(db(),
                            QStringLiteral(
                                "INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:f, :k)"),
                            {{QStringLiteral("f"), firme[i]}, {QStringLiteral("k"), pera}});
        }
    }

    // The choosers, answered through their controls and public values.
    int odgovori(QObject* f) {
        // The object name decides the answer. The returned number serves as the result of the
        // modal window.
        const QString ime = f->objectName();
        // Noted before the name is examined, so a window that has no answer below is counted too.
        prikazani << ime;
        if (ime == QLatin1String("F_Korisnici_Izbor")) {
            // An empty korisnik stands for a user who cancels the chooser.
            if (korisnik.isEmpty()) {
                detePrijava<QPushButton>(f, "cmdOdustani")->click();
            } else {
                // The text filters the list and the button takes the row, so the choice runs
                // through the window's own code and its own result is returned.
                detePrijava<QLineEdit>(f, "txtNaziv")->setText(korisnik);
                detePrijava<QPushButton>(f, "cmdOdaberi")->click();
            }
            return static_cast<QDialog*>(f)->result();
        }
        if (ime == QLatin1String("frmPrijava")) {  // the sign-in of a remote site
            // Only the password is typed; the user name stays as the form itself filled it in.
            detePrijava<QLineEdit>(f, "txtPassword")->setText(QStringLiteral("tajna"));
            detePrijava<QPushButton>(f, "cmdOK")->click();
            return static_cast<QDialog*>(f)->result();
        }
        if (ime == QLatin1String("F_Komitenti_Izbor")) {
            // The firm id is handed over as a property, without touching the list. With firma at 0
            // the answer is 0, a cancelled choice.
            f->setProperty("Kom_Id", firma);
            return firma > 0 ? 1 : 0;
        }
        // An unexpected window is answered like a rejected dialog, so the test goes on instead of
        // waiting for input.
        return 0;
    }
    int brojPrikaza(const char* ime) const {
        return int(prikazani.count(QString::fromLatin1(ime)));
    }

    // Loads the form with the user chosen, types the password and presses "Ulaz".
    std::unique_ptr<frmPrijava> prijavi(const QString& lozinka) {
        // The form is handed to the caller, who can go on reading its flags and controls after the
        // attempt.
        auto f = std::make_unique<frmPrijava>();
        // True means that the form has to wait for a password. A user without one must not be
        // given to this helper, as Ucitaj() then signs in and returns false.
        EXPECT_TRUE(f->Ucitaj());
        EXPECT_EQ(detePrijava<QLineEdit>(f.get(), "txtKorisnickoIme")->text(), korisnik);
        detePrijava<QLineEdit>(f.get(), "txtPassword")->setText(lozinka);
        // The click runs the whole attempt, with the choice of firm and any message, before the
        // next line.
        detePrijava<QPushButton>(f.get(), "cmdOK")->click();
        return f;
    }
    // Sorted by id, so the rows come in the order in which the sign-ins were written.
    RecordSet log() {
        return Sql::upit(
            db(), QStringLiteral("SELECT Log_Id, Kor_Id, Kom_Id, Log_Datum_Ulaza, Log_Vreme_Ulaza, "
                                 "Log_Datum_Izlaza, Log_Vreme_Izlaza, Log_Odabran_Kom_Id "
                                 "FROM Korisnici_Log ORDER BY Log_Id"));
    }

    // Time given to the program by the clock hook.
    QDateTime sada = kPocetak;
    // Collects the messages the program shows; tests count them and compare their type, title and
    // text.
    test::TestRukovalac poruke;
    // Name typed into the user chooser; empty cancels it.
    QString korisnik = QStringLiteral("pera");
    // Firm id answered by the firm chooser; 0 cancels it.
    int firma = 0;
    // Names of the modal windows met so far, in order and with repeats.
    QStringList prikazani;
    // Pairs of edit mode and legal person id, one for a call of the replaced service.
    std::vector<std::pair<int, int>> pravnoLice;
    int pera = 0;
    // Firm ids in order of insertion; the tests refer to firms by their index here.
    std::vector<int> firme;
    // The program's firm calls are back after the fixture's.
    test::ZameniKuku<UslugeFirme::Usluge> usluge_{&UslugeFirme::zameni};
};

// Sign-in or change of firm, by the number of the user's firms and the default one.
TEST_F(PrijavaDb, IzborFirme) {
    // A single firm is taken without asking. Of three firms with the second as default, `postavi`
    // true takes that default silently, while false shows the chooser and takes its answer, index
    // 2. No default, or two of them, also leads to the chooser.
    const struct {
        bool postavi;
        int firmi;
        int podrazumevana;  // index into firme, -1 none, 9 two of them
        int izabrana;       // index the chooser answers, -1 cancels
        int rezultat;       // index, or -1 (no firm at all) / -2 (none chosen)
        bool izbor;         // the chooser was shown
    } slucajevi[] = {
        {true, 0, -1, -1, -1, false}, {false, 0, -1, -1, -1, false}, {true, 1, -1, -1, 0, false},
        {false, 1, -1, -1, 0, false}, {true, 3, 1, -1, 1, false},    {false, 3, 1, 2, 2, true},
        {true, 3, -1, 0, 0, true},    {true, 3, -1, -1, -2, true},   {false, 3, -1, -1, -2, true},
        {true, 3, 9, 2, 2, true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(testing::Message()
                     << c.postavi << " " << c.firmi << " " << c.podrazumevana << " " << c.izabrana);
        // The value 9 is not an index: the helper marks firme[0], and the update below marks
        // firme[1] as well. With two defaults neither is taken by itself.
        firmeKorisnika(c.firmi, c.podrazumevana == 9 ? 0 : c.podrazumevana);
        if (c.podrazumevana == 9)
            Sql::izvrsi(db(),
                        QStringLiteral("UPDATE Komitenti SET Kom_Default = 1 WHERE Kom_Id = :id"),
                        {{QStringLiteral("id"), firme[1]}});
        // Cleared for the case at hand, so that the count below is 0 or 1.
        prikazani.clear();
        // The index -1 becomes id 0, which odgovori() answers as a cancelled choice.
        firma = c.izabrana >= 0 ? firme[c.izabrana] : 0;
        sesija().lngKorId = pera;
        // A marker for the firm active before the call, to show whether the call replaced it.
        sesija().lngKomId = 77;
        sesija().blnSerijskiBrojevi = false;
        // Turns the table's code into the returned value: an index gives that firm's id, -1 stays
        // -1 for a user without firms, and -2 becomes 0 for a cancelled choice.
        const int ocekivano = c.rezultat >= 0 ? firme[c.rezultat] : c.rezultat == -1 ? -1 : 0;
        EXPECT_EQ(modStart::IzaberiKomitenta(c.postavi), ocekivano);
        EXPECT_EQ(brojPrikaza("F_Komitenti_Izbor"), c.izbor ? 1 : 0);
        // With `postavi` false the chosen id is only returned and 77 stays, although the firm's
        // flags are loaded.
        EXPECT_EQ(sesija().lngKomId, c.postavi && ocekivano > 0 ? ocekivano : 77);
        // A cancelled choice leaves the firm's flags as they were.
        EXPECT_EQ(sesija().blnSerijskiBrojevi, ocekivano > 0);
        if (ocekivano > 0) {
            // The shared firm object must hold the record of the firm that was returned.
            EXPECT_EQ(clsKomitent::deljeni().rsJedno.value(QStringLiteral("Kom_Id")).toInt(),
                      ocekivano);
        }
    }
    // Checked after the loop, so it covers every case: even a user without firms gets no message
    // from this function.
    EXPECT_TRUE(poruke.poruke.empty());
}

// The active firm's own settings: its business unit and pictures folder.
TEST_F(PrijavaDb, IzborFirmePostavljaSesiju) {
    firmeKorisnika(1);
    sesija().strSlikePath = QStringLiteral("/slike");
    sesija().lngKorId = pera;
    EXPECT_EQ(modStart::IzaberiKomitenta(true), firme[0]);
    EXPECT_FALSE(sesija().blnPoslovnaJedinica);
    // The firm has no pictures folder of its own yet, so the one already in the session stays.
    EXPECT_EQ(sesija().strSlikePath, QStringLiteral("/slike"));
    const int pj =
        Sql::skalar(db(),
                    QStringLiteral("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                                   "VALUES (1, 3, 'Radnja') RETURNING Pj_Id"))
            .toInt();
    // The spaces around the path are deliberate: the session is expected to get it trimmed, as
    // "/firma".
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "UPDATE Komitenti SET Pj_Id = :pj, Kom_Path_Za_Slike = ' /firma ' WHERE Kom_Id = :id"),
        {{QStringLiteral("pj"), pj}, {QStringLiteral("id"), firme[0]}});
    // Called with false this time, to show that the firm's settings reach the session even when
    // its id is not set there.
    EXPECT_EQ(modStart::IzaberiKomitenta(false), firme[0]);
    EXPECT_TRUE(sesija().blnPoslovnaJedinica);
    EXPECT_EQ(sesija().strSlikePath, QStringLiteral("/firma"));
}

TEST_F(PrijavaDb, PogresnaPaIspravnaLozinka) {
    firmeKorisnika(1);
    auto f = prijavi(QStringLiteral("pogresna"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    EXPECT_EQ(poruke.poruke[0].ikona, 4);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Prijava"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Ne valja lozinka ili korisni~ko ime!"));
    // The rejected password stays in the box selected, so the next typing replaces it.
    EXPECT_EQ(detePrijava<QLineEdit>(f.get(), "txtPassword")->selectedText(),
              QStringLiteral("pogresna"));
    // A wrong password keeps the form loaded for another attempt, with no user in the session and
    // no main window.
    EXPECT_FALSE(f->istovarena());
    EXPECT_EQ(sesija().lngKorId, 0);
    EXPECT_EQ(glavni(), nullptr);

    // The second attempt uses the same form, and the user name is still in it.
    detePrijava<QLineEdit>(f.get(), "txtPassword")->setText(QStringLiteral("tajna"));
    detePrijava<QPushButton>(f.get(), "cmdOK")->click();
    EXPECT_TRUE(f->istovarena());
    EXPECT_TRUE(f->PrijavaUspesna);
    EXPECT_EQ(sesija().lngKorId, pera);
    EXPECT_EQ(sesija().strKorisnickoIme, QStringLiteral("pera"));
    EXPECT_EQ(sesija().lngKomId, firme[0]);
    EXPECT_GT(sesija().lngLogId, 0);
    EXPECT_NE(glavni(), nullptr);
    EXPECT_EQ(clsKorisnik_BUS::deljeni().rsJedan.value(QStringLiteral("Kor_Id")).toInt(), pera);
    RecordSet r = log();
    // Two attempts were made but the log has one row, that of the successful one, and the session
    // holds its id.
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value(QStringLiteral("Log_Id")).toInt(), sesija().lngLogId);
    EXPECT_EQ(r.value(QStringLiteral("Kom_Id")).toInt(), firme[0]);
    // Still the message of the first attempt; success shows none.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// Each failed sign-in leaves one row: the name as typed, the user it names (none for a name of
// nobody), the time; never the password. A good sign-in adds none.
TEST_F(PrijavaDb, NeuspelaPrijavaSeBelezi) {
    firmeKorisnika(1);
    // Runs the query anew at each call, so it sees rows added since the last one.
    const auto neuspele = [&] {
        return Sql::upit(db(), QStringLiteral("SELECT * FROM Korisnici_Neuspele_Prijave ORDER BY "
                                              "Knp_Id"));
    };
    // The wrong password is wrapped in a mode letter and the service suffix. The search below
    // looks for its middle part, which would also be found if those had been cut off before
    // storing.
    auto f = prijavi(QStringLiteral("qpogresna5083"));
    // The second attempt joins a name nobody has with a password that does belong to a user.
    detePrijava<QLineEdit>(f.get(), "txtKorisnickoIme")->setText(QStringLiteral("niko"));
    detePrijava<QLineEdit>(f.get(), "txtPassword")->setText(QStringLiteral("tajna"));
    detePrijava<QPushButton>(f.get(), "cmdOK")->click();
    RecordSet r = neuspele();
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.value(QStringLiteral("Knp_Korisnicko_Ime")).toString(), QStringLiteral("pera"));
    EXPECT_EQ(r.value(QStringLiteral("Kor_Id")).toInt(), pera);
    EXPECT_TRUE(r.value(QStringLiteral("Knp_Datum_Vreme")).isValid());
    // Goes through all the columns by index, so a column added to the table later is covered too.
    for (int i = 0; i < r.FieldCount(); ++i)
        EXPECT_FALSE(r.value(i).toString().contains(QStringLiteral("pogresna")));
    r.MoveNext();
    EXPECT_EQ(r.value(QStringLiteral("Knp_Korisnicko_Ime")).toString(), QStringLiteral("niko"));
    // The row keeps the typed name but no user id, since no user matches it.
    EXPECT_TRUE(r.value(QStringLiteral("Kor_Id")).isNull());

    detePrijava<QLineEdit>(f.get(), "txtKorisnickoIme")->setText(QStringLiteral("pera"));
    detePrijava<QLineEdit>(f.get(), "txtPassword")->setText(QStringLiteral("tajna"));
    detePrijava<QPushButton>(f.get(), "cmdOK")->click();
    EXPECT_TRUE(f->PrijavaUspesna);
    EXPECT_EQ(neuspele().RecordCount(), 2);
}

// The service suffix and the prefix letters switch modes; the password is checked every time.
TEST_F(PrijavaDb, SufiksIPrefiksi) {
    firmeKorisnika(1);
    // This user's password begins with a mode letter. Typed as it is, it must match whole, with
    // the letter not taken as a switch.
    clsKorisnik_BUS().Dodaj(QStringLiteral("03"), QStringLiteral("Q"), QStringLiteral("Q"),
                            QStringLiteral("qera"), QStringLiteral("qwerty"), QString(), true, 0);
    // A password of its own that ends in the service suffix.
    clsKorisnik_BUS().Dodaj(QStringLiteral("04"), QStringLiteral("S"), QStringLiteral("S"),
                            QStringLiteral("sufa"), QStringLiteral("abc5083"), QString(), true, 0);
    // Both new users get one firm, so their sign-ins end without the firm chooser.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) SELECT :f, Kor_Id FROM Korisnici "
            "WHERE Kor_Korisnicko_Ime IN ('qera', 'sufa')"),
        {{QStringLiteral("f"), firme[0]}});
    const QString ini = folder() + QStringLiteral("/klijent.ini");
    {
        // The inner block closes the file, so its contents are written out before a form reads
        // them.
        QFile fajl(ini);
        ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
        fajl.write("[Prijava]\nServisniSufiks=1234\nPrviPrefiks=a\nDrugiPrefiks=b\n");
    }
    // The password as typed has precedence: one that itself ends in the suffix signs in without
    // service mode, and needs a second suffix to turn it on. A prefix changes its mode only when
    // the rest matches, so the failed rows keep `prisutan` true and `tajnoviti` false. The suffix
    // typed alone fails, yet service mode is expected on.
    const struct {
        const char* ini;  // nullptr: the defaults
        const char* korisnik;
        const char* lozinka;
        bool uspeh, servisni, prisutan, tajnoviti;
    } slucajevi[] = {
        {nullptr, "pera", "tajna", true, false, true, false},
        {nullptr, "pera", "tajna5083", true, true, true, false},
        {nullptr, "pera", "5083", false, true, true, false},
        {nullptr, "pera", "qtajna", true, false, false, false},
        {nullptr, "pera", "xtajna", true, false, true, true},
        {nullptr, "pera", "qtajna5083", true, true, false, false},
        {nullptr, "pera", "ztajna", false, false, true, false},
        {nullptr, "pera", "qpogresna", false, false, true, false},
        {nullptr, "qera", "qwerty", true, false, true, false},
        {nullptr, "sufa", "abc5083", true, false, true, false},
        {nullptr, "sufa", "abc50835083", true, true, true, false},
        {nullptr, "sufa", "abc", false, false, true, false},
        {"da", "pera", "tajna1234", true, true, true, false},
        {"da", "pera", "tajna5083", false, false, true, false},
        {"da", "pera", "atajna", true, false, false, false},
        {"da", "pera", "qtajna", false, false, true, false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(testing::Message() << c.korisnik << " " << c.lozinka << (c.ini ? " ini" : ""));
        sesija().strIniFile = c.ini ? ini : QString();
        sesija().lngKorId = 0;
        // A marker that is neither the reset value 0 nor changed by an ordinary sign-in.
        sesija().lngZlgIdNasLager = 5;
        korisnik = QString::fromLatin1(c.korisnik);
        poruke.poruke.clear();
        auto f = prijavi(QString::fromLatin1(c.lozinka));
        EXPECT_EQ(f->PrijavaUspesna, c.uspeh);
        EXPECT_EQ(poruke.poruke.size(), c.uspeh ? 0u : 1u);
        EXPECT_EQ(sesija().blnServisniRezim, c.servisni);
        EXPECT_EQ(sesija().blnPrisutan, c.prisutan);
        EXPECT_EQ(sesija().blnVidetiTajnovite, c.tajnoviti);
        // The reset to 0 needs a successful sign-in with a prefix. The first row has none and
        // keeps 5; the row with the first prefix letter gets 0.
        EXPECT_EQ(sesija().lngZlgIdNasLager, c.uspeh && (!c.prisutan || c.tajnoviti) ? 0 : 5);
        if (c.servisni) {  // one suffix is cut off in the box
            EXPECT_EQ(detePrijava<QLineEdit>(f.get(), "txtPassword")->text(),
                      QString::fromLatin1(c.lozinka).chopped(4));
        }
        // A successful row opens a main window; it is removed so the next row starts without one.
        if (QWidget* g = glavni()) delete g;
    }
}

// A user without a password is signed in while the form loads; the form is never shown.
TEST_F(PrijavaDb, KorisnikBezLozinke) {
    // SetUp renamed the firm to avoid the set-up question; this puts back the name that brings it
    // up.
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Pravna_Lica SET Pl_Naziv = 'Moja firma' WHERE Pl_Id = 1"));
    korisnik = QStringLiteral("Admin");
    frmPrijava f;
    // False tells the caller that there is nothing left to show, as the sign-in is already done.
    EXPECT_FALSE(f.Ucitaj());
    EXPECT_TRUE(f.blnKorisnikNemaLozinku);
    EXPECT_TRUE(f.istovarena());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(brojPrikaza("F_Korisnici_Izbor"), 1);
    EXPECT_EQ(brojPrikaza("F_Komitenti_Izbor"), 0);  // Admin works in firm 1 alone
    EXPECT_EQ(sesija().lngKorId, 1);
    EXPECT_EQ(sesija().strKorisnickoIme, QStringLiteral("Admin"));
    EXPECT_EQ(sesija().lngKomId, 1);
    EXPECT_NE(glavni(), nullptr);
    // Firm 1 still under the seed's name: the user is asked for the firm's data.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 1);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Setup"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Trebalo bi da unesete podatke o firmi!"));
    ASSERT_EQ(pravnoLice.size(), 1u);
    // Edit mode 1 for legal person 1, requested after the message.
    EXPECT_EQ(pravnoLice[0], std::make_pair(1, 1));
}

// The "..." button offers the chooser again; a cancelled chooser keeps the name.
TEST_F(PrijavaDb, DugmeZaIzborKorisnika) {
    // Cancels the chooser that opens while the form loads.
    korisnik.clear();
    frmPrijava f;
    EXPECT_TRUE(f.Ucitaj());
    EXPECT_EQ(detePrijava<QLineEdit>(&f, "txtKorisnickoIme")->text(), QStringLiteral("Admin"));
    // The name in the box belongs to a user without a password, but a cancelled chooser signs
    // nobody in, so the form stays open.
    EXPECT_FALSE(f.blnKorisnikNemaLozinku);
    korisnik = QStringLiteral("pera");
    detePrijava<QPushButton>(&f, "cmdKorisnickoIme")->click();
    EXPECT_EQ(detePrijava<QLineEdit>(&f, "txtKorisnickoIme")->text(), QStringLiteral("pera"));
    // One from loading, though it was cancelled, and one from the button.
    EXPECT_EQ(brojPrikaza("F_Korisnici_Izbor"), 2);
}

TEST_F(PrijavaDb, OdustajanjeOdFirmeZavrsavaProgram) {
    // Two firms and no default, so the choice cannot be made without the chooser.
    firmeKorisnika(2);
    firma = 0;
    auto f = prijavi(QStringLiteral("tajna"));
    EXPECT_EQ(brojPrikaza("F_Komitenti_Izbor"), 1);
    EXPECT_TRUE(f->istovarena());
    // The password was right, but without a firm the sign-in does not count.
    EXPECT_FALSE(f->PrijavaUspesna);
    EXPECT_TRUE(modStart::ProgramZavrsen());
    // Ending the program closes the connection, so this test cannot read the log afterwards.
    EXPECT_FALSE(modBaza::cnBaza().isOpen());
    EXPECT_EQ(sesija().lngKorId, 0);
    EXPECT_EQ(sesija().lngLogId, 0);
    EXPECT_EQ(glavni(), nullptr);
}

TEST_F(PrijavaDb, IzlazSaFormeZavrsavaProgram) {
    frmPrijava f;
    EXPECT_TRUE(f.Ucitaj());
    // Leaving the form before signing in ends the program in the same way as refusing a firm.
    detePrijava<QPushButton>(&f, "cmdCancel")->click();
    EXPECT_TRUE(f.istovarena());
    EXPECT_TRUE(modStart::ProgramZavrsen());
    EXPECT_FALSE(modBaza::cnBaza().isOpen());
}

// Signing in and changing the firm twice: three rows, each closed when the next begins, the
// last when the main window closes. Firm choices are noted in the row being left.
TEST_F(PrijavaDb, PrijavniLogPosleDvePromeneFirme) {
    // The default firm is taken at sign-in without a question, so the two choosers counted later
    // come from the changes of firm.
    firmeKorisnika(3, 0);
    auto f = prijavi(QStringLiteral("tajna"));
    ASSERT_TRUE(f->PrijavaUspesna);
    EXPECT_EQ(brojPrikaza("F_Komitenti_Izbor"), 0);
    for (int i : {1, 2}) {
        // The clock moves before the change, since the same moment closes the old row and opens
        // the new one: 09:00 for the first change.
        sada = kPocetak.addSecs(3600 * i);
        firma = firme[i];
        modOpsti::PromeniKomitenta();
        EXPECT_EQ(sesija().lngKomId, firme[i]);
        // A fatal check, because the window is closed through this pointer after the loop.
        ASSERT_NE(glavni(), nullptr);
    }
    EXPECT_EQ(brojPrikaza("F_Komitenti_Izbor"), 2);
    sada = kPocetak.addSecs(3 * 3600);
    // Closing the window stamps the last row at 11:00 and leaves the database readable for log().
    glavni()->close();

    using modStandardneFunkcije::DajDatumPolja;
    RecordSet r = log();
    ASSERT_EQ(r.RecordCount(), 3);
    // The index and the record move together, so row i is compared with firm i.
    for (int i = 0; i < 3; ++i, r.MoveNext()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.value(QStringLiteral("Kor_Id")).toInt(), pera);
        EXPECT_EQ(r.value(QStringLiteral("Kom_Id")).toInt(), firme[i]);
        // Row 1, for example, runs from 09:00 to 10:00, and its end is the start of row 2.
        const QDateTime ulaz = kPocetak.addSecs(3600 * i), izlaz = kPocetak.addSecs(3600 * (i + 1));
        // Date and time are in separate columns: the date is compared at midnight, the time
        // without its date.
        EXPECT_EQ(DajDatumPolja(r.value(QStringLiteral("Log_Datum_Ulaza"))),
                  QDateTime(ulaz.date(), QTime(0, 0)));
        EXPECT_EQ(DajDatumPolja(r.value(QStringLiteral("Log_Vreme_Ulaza"))).time(), ulaz.time());
        EXPECT_EQ(DajDatumPolja(r.value(QStringLiteral("Log_Datum_Izlaza"))),
                  QDateTime(izlaz.date(), QTime(0, 0)));
        EXPECT_EQ(DajDatumPolja(r.value(QStringLiteral("Log_Vreme_Izlaza"))).time(), izlaz.time());
        const QVariant odabran = r.value(QStringLiteral("Log_Odabran_Kom_Id"));
        if (i < 2) {
            // The row being left names the firm chosen next, so row 0 holds the id of firme[1].
            // The last row has no next firm.
            EXPECT_EQ(odabran.toInt(), firme[i + 1]);
        } else {
            EXPECT_TRUE(!odabran.isValid() || odabran.isNull());
        }
        if (i == 2) {
            EXPECT_EQ(r.value(QStringLiteral("Log_Id")).toInt(), sesija().lngLogId);
        }
    }
}

// These tests need the data to outlive a connection, because they open the database again by its
// connection string.
class PrijavaFajlDb : public PrijavaDb {
  protected:
    bool uFajlu() const override { return true; }
};

// Leaving through "Izlaz" stamps the exit time, as closing the main window does.
TEST_F(PrijavaFajlDb, IzlazBeleziVremeIzlaska) {
    firmeKorisnika(1);
    auto f = prijavi(QStringLiteral("tajna"));
    ASSERT_TRUE(f->PrijavaUspesna);
    // Ten minutes after the sign-in, hence the 08:10 expected in the log.
    sada = kPocetak.addSecs(600);
    modStart::ZavrsiProgram();
    EXPECT_TRUE(modStart::ProgramZavrsen());
    EXPECT_NE(glavni(), nullptr);  // the main window is not unloaded on this path
    // The end of the program closed this connection; it is opened again under the same name so
    // that log() can read the stamped row.
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
    RecordSet r = log();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(
        modStandardneFunkcije::DajDatumPolja(r.value(QStringLiteral("Log_Vreme_Izlaza"))).time(),
        QTime(8, 10));
}

// The sign-in in another database writes its own row; the row left behind is not touched
// there, and the form opens no main window of its own. The switch is for a user with the
// administration right.
TEST_F(PrijavaFajlDb, PrijavaNaUdaljeniServer) {
    firmeKorisnika(3, 0);
    // The role must be there before the sign-in, and the rights are reset after the insert so that
    // none worked out earlier are used.
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (:k, 1)"),
                {{QStringLiteral("k"), pera}});
    PravaSesije::Ponisti();
    auto f = prijavi(QStringLiteral("tajna"));
    // Kept to show that the second sign-in gets a newer log row.
    const int prvi = sesija().lngLogId;
    QWidget* g = glavni();
    {
        // The chosen location leads to the same database, so both sign-ins can be read from one
        // log. The hook is put back at the end of the block.
        const test::ZameniKuku izbor{&modBaza::postaviIzborLokacije, [this] {
                                         return std::optional(modBaza::IzabranaLokacija{
                                             konString(), QStringLiteral("Filijala")});
                                     }};
        EXPECT_TRUE(modBaza::PoveziNaUdaljeniServer());
    }
    EXPECT_EQ(brojPrikaza("frmPrijava"), 1);
    EXPECT_GT(sesija().lngLogId, prvi);
    EXPECT_EQ(sesija().lngKorId, pera);
    // The same pointer as before, so the window was kept and not opened anew.
    EXPECT_EQ(glavni(), g);
    RecordSet r = log();
    ASSERT_EQ(r.RecordCount(), 2);
    // The record is on its first row, the one left behind, which must have neither a next firm nor
    // an exit time.
    EXPECT_TRUE(r.Fields(QStringLiteral("Log_Odabran_Kom_Id")).isNull());
    EXPECT_TRUE(r.Fields(QStringLiteral("Log_Vreme_Izlaza")).isNull());
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: Filijala"));

    // Back to the start-up database, so the status of the site does not outlive the test.
    {
        // The sign-in is answered with true here, so going back shows no form.
        const test::ZameniKuku prijava{&modBaza::postaviPrijavuNaUdaljenuBazu, [] { return true; }};
        EXPECT_TRUE(modBaza::PoveziNaLokalniServer());
    }
    EXPECT_EQ(modBaza::StatusServera(), QStringLiteral("Server: lokalni"));
}

// The chooser by its controls: only active users, filtered while typing, Up and Down.
TEST_F(PrijavaDb, IzborKorisnika) {
    // The inactive user must be missing from the list, which leaves two rows.
    clsKorisnik_BUS().Dodaj(QStringLiteral("04"), QStringLiteral("N"), QStringLiteral("N"),
                            QStringLiteral("neaktivan"), QString(), QString(), false, 0);
    IzborOkvir c(F_Korisnici_Izbor());
    auto* grid = detePrijava<QTableView>(&c, "Z_Grid");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Admin"));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral("pera"));
    auto* naziv = detePrijava<QLineEdit>(&c, "txtNaziv");
    // The keys go to the text box, not to the grid, and still move the grid's current row. Three
    // presses over two rows end on the last one.
    QKeyEvent dole(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    for (int i = 0; i < 3; ++i) QApplication::sendEvent(naziv, &dole);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    detePrijava<QPushButton>(&c, "cmdOdaberi")->click();
    EXPECT_EQ(c.property("Kor_Id").toInt(), pera);
    EXPECT_EQ(c.property("Kor_Korisnicko_Ime").toString(), QStringLiteral("pera"));
    EXPECT_TRUE(c.property("blnImaLozinku").toBool());

    // These letters stand inside "Admin", so the filter matches within a name and not just at its
    // start.
    naziv->setText(QStringLiteral("dm"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    detePrijava<QPushButton>(&c, "cmdOdaberi")->click();
    EXPECT_EQ(c.property("Kor_Korisnicko_Ime").toString(), QStringLiteral("Admin"));
    EXPECT_FALSE(c.property("blnImaLozinku").toBool());

    naziv->setText(QStringLiteral("nema"));
    EXPECT_EQ(grid->model()->rowCount(), 0);
    detePrijava<QPushButton>(&c, "cmdOdaberi")->click();  // nothing to choose
    // With an empty list the button changes nothing, and the earlier choice stays.
    EXPECT_EQ(c.property("Kor_Korisnicko_Ime").toString(), QStringLiteral("Admin"));
    detePrijava<QPushButton>(&c, "cmdOdustani")->click();
    // Cancelling clears the earlier choice: id 0, an empty name and no password flag.
    EXPECT_EQ(c.property("Kor_Id").toInt(), 0);
    EXPECT_TRUE(c.property("Kor_Korisnicko_Ime").toString().isEmpty());
    EXPECT_FALSE(c.property("blnImaLozinku").toBool());
}

}  // namespace
