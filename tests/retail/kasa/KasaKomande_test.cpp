// The cash-register screen's commands: the deposit over the device types, the device menu by
// type, the day closing and reports with their case rules, the BMCP32 opening and closing,
// posting with instalments (cents, a fractional quantity, the month ends, a failed posting),
// unposting, opening by ordinal, the register state window and the import of a sale from the
// exchange file (a damaged file refused whole). The devices' folders are temporary; the clocks
// and the dialogs are the test's.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/modFont.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "retail/kasa/F_Kasa_Stanje.h"
#include "retail/kasa/clsKasa.h"
#include "retail/racuni/RateRacuna.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/retail/kasa/OtvorenaKasa.h"
#include "tests/retail/racuni/Kupci.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/report/StranicaModel.h"

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <optional>

using namespace zorel;
using test::tMlp;

namespace {

// One instalment as the substituted instalment service received it. KnjizenjeIRate uses the same
// type for the expected plan, so captured and expected rows compare field by field.
struct RataKasaKomande {
    int redBr;
    QDate datum;
    double iznos;
};

// The fixture is also the dialog handler: it registers itself in SetUp, so a number or period
// dialog opened by the window lands in the prikazi overloads below instead of on screen. Tests
// steer it through brojevi and poruke.odgovori, and read back dijalozi, rate and the files in the
// device folders.
class KasaKomandeDb : public test::MaloprodajaKupciDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        MaloprodajaKupciDb::SetUp();
        ASSERT_TRUE(koren.isValid());
        for (const char* d : {"temp", "to", "from", "fiskal/UKasu"})
            ASSERT_TRUE(QDir(koren.path()).mkpath(tMlp(d)));
        // sesija() is shared by the whole process, so each setting changed here or in a test has
        // to be put back. TearDown does that from the copies staro and parametri.
        Sesija& se = sesija();
        se.strFiskalTemp = koren.filePath(tMlp("temp"));
        se.strFiskalTo = koren.filePath(tMlp("to"));
        se.strFiskalFrom = koren.filePath(tMlp("from"));
        se.strFiskalPath = koren.filePath(tMlp("fiskal"));
        se.lngFiskalLoop = 0;
        se.strTipKase = tMlp("NEPOZNAT");
        // The clock runs with the waits, so a name still in To gets the next second's id.
        Sat::postavi([this] { return pocetak.addMSecs(mikro / 1000); });
        // Waiting costs no real time: the first function reads the simulated microseconds, the
        // second moves them 1000 on, that is 1 ms per step. A six-second pause is therefore 6000
        // quick steps, and the clock set above advances with it.
        kasa::postaviCekanje({[this] { return mikro; }, [this] { mikro += 1000; }});
        prikazPre = izbori::postaviPrikaz(this);
        // This name is what the BMCP32 sign-on carries as the operator while strFiskalOperater is
        // not set; OtvaranjeBMCP32 expects it as "90;01;12345;Moja firma".
        Sql::izvrsi(db(), tMlp("UPDATE Pravna_Lica SET Pl_Naziv = 'Moja firma' WHERE Pl_Id = "
                               "(SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1)"));
        artikal = roba("00012");
        // The exchange file's rows in the import tests refer to the article by this barcode.
        Sql::izvrsi(db(), tMlp("UPDATE Roba SET Rob_Bar_Kod = '8600012' WHERE Rob_Id = :r"),
                    {{tMlp("r"), artikal}});
        // Flags in these tables are stored as -1 for true and 0 for false, here and in the updates
        // and expectations further down.
        Sql::izvrsi(db(), tMlp("UPDATE Zag_Lag SET Zlg_Lokalni = -1 WHERE Zlg_Id = :z"),
                    {{tMlp("z"), lager}});
        // Gives the article 100 pieces at 99.99 in the retail location, so that a sale rung up by
        // barcode finds stock and a price there.
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                         "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                         "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (:z, :r, 100, 0, 50, "
                         "99.99, 0, 0, 0, 0)"),
                    {{tMlp("z"), lager}, {tMlp("r"), artikal}});
        RateRacuna::Usluge u;
        // Stands in for storing an instalment: it files the row under its invoice and ignores the
        // remaining amounts and the text. The result is the count so far, 1 for the first, so the
        // caller gets a positive number for each row added.
        u.dodaj = [this](int zimId, int redBr, const QDateTime& datum, double iznos, double, double,
                         double, const QString&) {
            rate[zimId].push_back({redBr, datum.date(), iznos});
            return int(rate[zimId].size());
        };
        ratePre = RateRacuna::postavi(u);
    }
    void TearDown() override {
        // The instalment, dialog and wait hooks all point into this fixture, so they are taken out
        // before it is destroyed. The database part goes down last.
        RateRacuna::postavi(std::move(ratePre));
        izbori::postaviPrikaz(prikazPre);
        kasa::postaviCekanje({});
        // Each assignment writes back just one base part of the session object. Both are needed,
        // because the settings the tests change are spread over the two.
        static_cast<KlijentPodesavanja&>(sesija()) = staro;
        static_cast<SistemskiParametri&>(sesija()) = parametri;
        MaloprodajaKupciDb::TearDown();
    }

    // The number dialog: the next answer (none: cancelled); the Izb_Dana: a fixed period.
    void prikazi(izbori::Broj& b) override {
        // Caption and label are logged even when the answer is a cancel, so a test can tell "asked
        // and cancelled" from "not asked at all".
        dijalozi.push_back(b.Caption + u'|' + b.strLabela);
        // An empty queue counts as a cancel, just like a queued nullopt. dblBroj is then left as
        // the caller set it. Each answer is used up by one dialog, so a second, unexpected
        // question does not get the first one's number.
        b.Izbor = !brojevi.empty() && brojevi.front().has_value();
        if (b.Izbor) b.dblBroj = *brojevi.front();
        if (!brojevi.empty()) brojevi.pop_front();
    }
    // The period 1 to 20 June 2026 comes back in the HCP periodic report as "010626-200626".
    void prikazi(izbori::Dana& d) override {
        d.blnIzbor = true;
        d.dtOd = QDateTime(QDate(2026, 6, 1), QTime(0, 0));
        d.dtDo = QDateTime(QDate(2026, 6, 20), QTime(0, 0));
    }
    // The remaining dialog kinds are left exactly as the caller filled them; the overloads exist
    // because the interface asks for them.
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

    // The menu and the BMCP32 opening depend on the register type at the time the window opens, so
    // strTipKase has to be set before this call.
    static std::unique_ptr<F_Kasa_Bar_Kod> otvori() { return test::OtvorenaKasa(); }
    // What the device got: folder/name (digits taken out)=text, sorted.
    QStringList predato() const {
        // Reads the three folders a device command can land in, "from" excluded. A file that
        // cannot be opened is left out of the result rather than reported.
        QStringList r;
        for (const char* folder : {"temp", "to", "fiskal/UKasu"}) {
            QDir d(koren.filePath(tMlp(folder)));
            for (const QString& ime : d.entryList(QDir::Files)) {
                QFile f(d.filePath(ime));
                if (!f.open(QIODevice::ReadOnly)) continue;
                QString bez = ime;
                // Some names carry an id taken from the clock. Without the digits, several
                // commands of one type share a name and are told apart by their text alone.
                bez.remove(QRegularExpression(tMlp("[0-9]")));
                r << tMlp(folder) + u'/' + bez + u'=' + QString::fromLatin1(f.readAll());
            }
        }
        // Sorting makes the list independent of the ids but gives up the sending order: the GALEB
        // day closing is expected as 110, 120, 90 because that is their order as text.
        r.sort();
        return r;
    }
    // Usually called right after otvori(), to drop what the opening itself sent. It also deletes
    // the BMCP32 marker from Temp, so the next opening of that type sends its commands again.
    void isprazni() {
        for (const char* folder : {"temp", "to", "from", "fiskal/UKasu"}) {
            QDir d(koren.filePath(tMlp(folder)));
            for (const QString& ime : d.entryList(QDir::Files)) d.remove(ime);
        }
    }
    // Reading empties the list, so a second call returns only newer messages. Tests also call it
    // just to discard what came before the step they check.
    QStringList tekstovi() {
        QStringList t;
        for (const auto& p : poruke.poruke) t << p.naslov + u'|' + p.tekst;
        poruke.poruke.clear();
        return t;
    }
    // The cash rows: their number and the sum paid in (a withdrawal is a negative payment).
    std::pair<int, double> uplate() {
        // On an empty table SUM gives null, which COALESCE turns into 0, so no deposit reads as
        // {0, 0}.
        return {vrednost("SELECT COUNT(*) FROM Kasa").toInt(),
                vrednost("SELECT COALESCE(SUM(Ksa_Uplata - Ksa_Isplata), 0) "
                         "FROM Kasa")
                    .toDouble()};
    }
    int linija(int zimId) {
        return vrednost("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :z", {{tMlp("z"), zimId}})
            .toInt();
    }
    // While this file exists, opening the BMCP32 register sends nothing; closing the register
    // deletes it.
    QString marker() const { return koren.filePath(tMlp("temp/KasaOtvorena.txt")); }
    // The deposit of 150.55 with the device's folder missing (nema) or not writable.
    void depozitBezUredjaja(bool nema) {
        for (const char* tip : {"WINGS", "GALEB", "BMCP32", "SC"}) {
            SCOPED_TRACE(tip);
            sesija().strTipKase = tMlp(tip);
            // The database lives through all the types of the loop, so the cash rows of the
            // previous one must go before the final count.
            Sql::izvrsi(db(), tMlp("DELETE FROM Kasa"));
            // The window is opened while the folders are still in order. BMCP32 already writes
            // into To at opening, and that must not be mixed up with the failure of the deposit.
            auto f = otvori();
            isprazni();
            tekstovi();
            // WINGS writes in Temp, the others hand over to To.
            const bool wings = tMlp(tip) == u"WINGS";
            const QString folder = koren.filePath(tMlp(wings ? "temp" : "to"));
            // A reference to the session's own setting, so that one piece of code can redirect and
            // restore whichever folder this type uses.
            QString& postavka = wings ? sesija().strFiskalTemp : sesija().strFiskalTo;
            if (nema)
                postavka = koren.filePath(tMlp("nema"));
            else
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            brojevi = {150.55};
            // Answer 6 is yes and 7 is no; the deposit asks for confirmation before it sends
            // anything.
            poruke.odgovori = {6};
            f->Depozit();
            // Permissions and setting are restored before the checks. The ASSERT below leaves the
            // function on failure, and a folder without write permission could not be emptied by
            // the cleanup of the temporary folder.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            postavka = folder;
            const QStringList t = tekstovi();
            // The first message is the confirmation question, the second the failure. The ASSERT
            // also guards the access to t[1].
            ASSERT_EQ(t.size(), 2);
            // The folder that is missing, or the file that could not be written, is named.
            if (nema)
                EXPECT_EQ(t[1],
                          QString::fromUtf8("Kasa|Folder '%1' fiskalnog uređaja ne postoji: %2")
                              .arg(wings ? tMlp("Temp") : tMlp("To"),
                                   QDir::toNativeSeparators(koren.filePath(tMlp("nema")))));
            else
                EXPECT_TRUE(t[1].startsWith(tMlp("Kasa|Fajl "))) << t[1].toStdString();
            // The cash row must follow a successful handover: money booked here without the device
            // knowing would make the two balances differ.
            EXPECT_EQ(uplate().first, 0);
            f->close();
        }
    }
    // Finds an action at any depth by its object name. The result is null for an unknown name, and
    // the callers use it without a check.
    static QAction* akcija(QWidget& f, const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime));
    }

    // Declared first, so the Serbian number format is in force before the other members are built
    // and lasts until after they are gone. Expected texts such as "1.299,75" rely on it.
    const test::SrpskiLokalUTestu lokal;
    // These two copies are taken while the fixture is constructed, that is before SetUp changes
    // the session. Taking them later would save the test's values as the originals.
    KlijentPodesavanja staro = sesija();
    SistemskiParametri parametri = sesija();
    // Removes itself with its contents when the fixture is destroyed, which is after TearDown.
    QTemporaryDir koren;
    // The zero point of the test clock, and so "today" for the window: the EPSON daily report is
    // expected with 200626 and opening by ordinal searches 2026.
    QDateTime pocetak{QDate(2026, 6, 20), QTime(9, 30, 15)};
    // Simulated microseconds since pocetak. Only waiting, or a test setting it, moves them.
    qint64 mikro = 0;
    int artikal = 0;
    izbori::Prikaz* prikazPre = nullptr;
    RateRacuna::Usluge ratePre;
    // Answers for the number dialogs in the order they are asked; nullopt is a cancel.
    std::deque<std::optional<double>> brojevi;
    // Grows with each number dialog shown, so a test that compares it clears it first.
    QStringList dijalozi;
    // Instalments by invoice id. Looking up an invoice without any creates an empty list, which
    // the tests read as no instalments.
    std::map<int, std::vector<RataKasaKomande>> rate;
    // It has the same name as the namespace izbori. The two can live together because a name
    // followed by :: is looked up among namespaces and types only, so izbori::Broj still means the
    // namespace.
    test::OdgovoriIzbora izbori;
};

// The deposit by device type: the amount text without sign and to two decimals, the minus of a
// WINGS withdrawal, GALEB's text unquoted, BMCP32's ";G"; every type records it, also one no
// row names; a cancel, 0 and "Ne" send and record nothing.
TEST_F(KasaKomandeDb, Depozit) {
    // The mixed-case rows show that the deposit recognises WINGS and GALEB in any case, unlike the
    // menu. The sign picks the command: GALEB gets 60 for a withdrawal and 50 for a payment,
    // BMCP32 gets 160 and 170.
    const struct Slucaj {
        const char* tip;
        std::optional<double> iznos;
        int odgovor;
        QStringList predato;
        int redova;
        double uplata;
    } slucajevi[] = {
        {"WINGS", -200.75, 6, {tMlp("temp/Depozit.wng=#NOVAC\r\n-200.75")}, 1, -200.75},
        {"wings", 1500.5, 6, {tMlp("temp/Depozit.wng=#NOVAC\r\n1500.5")}, 1, 1500.5},
        {"GALEB", -200.75, 6, {tMlp("to/CMD_.csv=60,200.75\r\n")}, 1, -200.75},
        {"Galeb", 1500.5, 6, {tMlp("to/CMD_.csv=50,1500.5\r\n")}, 1, 1500.5},
        {"BMCP32", -200.75, 6, {tMlp("to/cmd.txt=160;200.75;G\r\n")}, 1, -200.75},
        {"BMCP32", 99.99, 6, {tMlp("to/cmd.txt=170;99.99;G\r\n")}, 1, 99.99},
        {"SC", -200.75, 6, {}, 1, -200.75},
        {"NEPOZNAT", 12.34, 6, {}, 1, 12.34},
        {"GALEB", std::nullopt, 6, {}, 0, 0},
        {"GALEB", 0.0, 6, {}, 0, 0},
        {"GALEB", -200.75, 7, {}, 0, 0},
    };
    for (const Slucaj& c : slucajevi) {
        // The -1 is just a label for the cancelled dialog in the trace; no row uses it as an
        // amount.
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.iznos.value_or(-1)));
        sesija().strTipKase = tMlp(c.tip);
        Sql::izvrsi(db(), tMlp("DELETE FROM Kasa"));
        auto f = otvori();
        // A BMCP32 window has already sent its opening commands, which would otherwise be taken
        // for the deposit's.
        isprazni();
        tekstovi();
        brojevi = {c.iznos};
        dijalozi.clear();
        poruke.odgovori = {c.odgovor};
        f->Depozit();
        // The amount is asked for exactly once in each row, also for a type that has no deposit
        // command.
        EXPECT_EQ(dijalozi, QStringList{tMlp("Kasa|Depozit")});
        const QStringList t = tekstovi();
        // A cancel and an amount of 0 end before the confirmation, so no message at all may
        // appear.
        if (c.iznos && *c.iznos != 0) {
            ASSERT_FALSE(t.isEmpty());
            EXPECT_EQ(t.front(), tMlp("Kasa|Jeste li sigurni da `elite da polo`ite depozit: ") +
                                     QString::number(*c.iznos) + tMlp(" dinara ?"));
        } else {
            EXPECT_TRUE(t.isEmpty());
        }
        // The SC file holds more text than the table states, so only its start and the amount are
        // checked. The amount appears as 200.75, without the minus of the withdrawal.
        if (tMlp(c.tip) == u"SC" && c.odgovor == 6) {
            const QStringList p = predato();
            ASSERT_EQ(p.size(), 1);
            EXPECT_TRUE(p.front().startsWith(tMlp("to/CMD_.inp=I,"))) << p.front().toStdString();
            EXPECT_TRUE(p.front().contains(tMlp("1;200.75"))) << p.front().toStdString();
        } else {
            EXPECT_EQ(predato(), c.predato);
        }
        EXPECT_EQ(uplate().first, c.redova);
        // The cash keeps the sign even where the device text drops it: -200.75 is one row that
        // lowers the balance by 200.75.
        EXPECT_NEAR(uplate().second, c.uplata, 1e-9);
        f->close();
    }
}

// A deposit the device never got is not recorded, whatever the type: the missing folder named
// and no cash row.
TEST_F(KasaKomandeDb, DepozitBezFolderaUredjaja) { depozitBezUredjaja(true); }

TEST_F(KasaKomandeDb, DepozitUFolderBezPisanja) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder without write permission";
    depozitBezUredjaja(false);
}

// The entries by type: exactly "BMCP32" shows its own instead of "Alati" and "Izvestaji";
// exactly "EPSON" has no "Depozit".
TEST_F(KasaKomandeDb, MeniUredjaja) {
    // The types are compared exactly here: "bmcp32" gets the ordinary menus and "Epson" keeps its
    // deposit entry, although other commands accept these spellings.
    const struct {
        const char* tip;
        bool velmon, depozit;
    } slucajevi[] = {{"BMCP32", true, true},
                     {"bmcp32", false, true},
                     {"EPSON", false, false},
                     {"Epson", false, true},
                     {"GALEB", false, true}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        sesija().strTipKase = tMlp(c.tip);
        auto f = otvori();
        // A menu is shown or hidden through its menuAction, so that is what is asked. The flag can
        // be read without the window being drawn.
        for (const char* m : {"mnuFpAlati", "mnuFpIzvestaji"})
            EXPECT_EQ(f->findChild<QMenu*>(QLatin1String(m))->menuAction()->isVisible(), !c.velmon)
                << m;
        for (const char* a : {"mnuVelmonOtvaranje", "mnuVelmonDepozit", "mnuVelmonCrta",
                              "mnuVelmonArtikli", "mnuVelmonPeriodicniPregled"})
            EXPECT_EQ(akcija(*f, a)->isVisible(), c.velmon) << a;
        EXPECT_EQ(akcija(*f, "mnuFpDepozit")->isVisible(), c.depozit);
        // The receipt entry serves as the control: it stays visible for each type of the table, so
        // the hidden ones are not merely the effect of an empty menu.
        EXPECT_TRUE(akcija(*f, "mnuFpFiskalniIsecak")->isVisible());
        f->close();
    }
}

// The day closing and the reports per type, each test exact or upper-cased as its table says.
TEST_F(KasaKomandeDb, ZatvaranjeIIzvestaji) {
    using Komanda = void (F_Kasa_Bar_Kod::*)();
    // Pointers to members let one table drive four commands with the same set-up and the same
    // checks.
    const Komanda zatvaranje = &F_Kasa_Bar_Kod::ZatvaranjeDana,
                  presek = &F_Kasa_Bar_Kod::PresekStanja, dnevni = &F_Kasa_Bar_Kod::DnevniPromet,
                  periodicni = &F_Kasa_Bar_Kod::PeriodicniPregled;
    // Neighbouring rows pin down the case rule of each command. Closing knows "GALEB" and
    // "Kolibri" only as written and does nothing for "galeb" and "KOLIBRI", yet it takes "epson";
    // the state report takes "galeb", "kolibri" and "bmcp32" in lower case.
    const struct Slucaj {
        const char* opis;
        const char* tip;
        Komanda komanda;
        QStringList predato;
    } slucajevi[] = {
        {"zatvaranje galeb",
         "GALEB",
         zatvaranje,
         {tMlp("to/CMD_.csv=110,\"\"\r\n"), tMlp("to/CMD_.csv=120,\"\"\r\n"),
          tMlp("to/CMD_.csv=90,\"\"\r\n")}},
        {"zatvaranje galeb malim", "galeb", zatvaranje, {}},
        {"zatvaranje bmcp32", "BMCP32", zatvaranje, {tMlp("to/cmd.txt=10")}},
        {"zatvaranje hcp", "HCP", zatvaranje, {tMlp("to/CMD_.DAT=\"90\"")}},
        {"zatvaranje Kolibri",
         "Kolibri",
         zatvaranje,
         {tMlp("fiskal/UKasu/di.sys=\"\""), tMlp("fiskal/UKasu/ik.sys=\"\"")}},
        {"zatvaranje KOLIBRI", "KOLIBRI", zatvaranje, {}},
        {"zatvaranje epson", "epson", zatvaranje, {tMlp("to/KOM_.txt=051\r\n")}},
        {"presek galeb malim", "galeb", presek, {tMlp("to/CMD_.csv=80,\"\"\r\n")}},
        {"presek kolibri", "kolibri", presek, {tMlp("fiskal/UKasu/ps.sys=\"\"")}},
        {"presek epson", "Epson", presek, {tMlp("to/KOM_.txt=052\r\n")}},
        {"presek bmcp32", "bmcp32", presek, {tMlp("to/cmd.txt=20")}},
        {"dnevni hcp", "HCP", dnevni, {}},
        {"dnevni bmcp32", "bmcp32", dnevni, {tMlp("to/cmd.txt=10")}},
        {"dnevni epson", "epson", dnevni, {tMlp("to/KOM_.txt=053200626,200626\r\n")}},
        {"periodicni hcp", "hcp", periodicni, {tMlp("to/CMD_.DAT=\"100\",\"010626-200626\"\r\n")}},
        {"periodicni nepoznat", "NEPOZNAT", periodicni, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().strTipKase = tMlp(c.tip);
        auto f = otvori();
        isprazni();
        tekstovi();
        // Taken after the opening, so that any waiting done there does not count towards the
        // pauses of the command.
        const qint64 pre = mikro;
        ((*f).*c.komanda)();
        EXPECT_EQ(predato(), c.predato);
        // A type without the command is passed over in silence: "NEPOZNAT" and the HCP daily
        // report send nothing and show no message.
        EXPECT_TRUE(tekstovi().isEmpty());
        // GALEB's two pauses of the day end.
        if (c.predato.size() == 3) EXPECT_GE(mikro - pre, 6000000);
        f->close();
    }
}

// BMCP32: the opening sends 140 and the sign-on once while the marker lies in Temp; the closing
// deletes it and sends 110, after which the next opening sends both again. Without a password
// no sign-on is sent and the cashier is told; "Ne" closes nothing.
TEST_F(KasaKomandeDb, OtvaranjeBMCP32) {
    sesija().strTipKase = tMlp("BMCP32");
    sesija().strFiskalLozinka = tMlp("12345");
    // Listed in the sorted order predato() returns: "temp" before "to", then 140 before 90 by
    // their text. The marker itself is an empty file.
    const QStringList otvaranje{tMlp("temp/KasaOtvorena.txt="), tMlp("to/cmd.txt=140"),
                                tMlp("to/cmd.txt=90;01;12345;Moja firma\r\n")};
    auto f = otvori();
    EXPECT_EQ(predato(), otvaranje);
    EXPECT_TRUE(tekstovi().isEmpty());
    f->close();
    // Only To is emptied here. isprazni() would delete the marker in Temp as well, and the second
    // opening could then no longer show that the marker holds the commands back.
    QDir(koren.filePath(tMlp("to"))).removeRecursively();
    QDir(koren.path()).mkpath(tMlp("to"));
    f = otvori();
    EXPECT_EQ(predato(), QStringList{tMlp("temp/KasaOtvorena.txt=")});

    // After a "Ne" the marker must remain, otherwise the next opening would send the opening
    // commands to a register that is already open.
    poruke.odgovori = {7};
    akcija(*f, "mnuVelmonZatvaranje")->trigger();
    EXPECT_EQ(tekstovi(), QStringList{tMlp("Kasa|Zorel }e sada zatvoriti kasu?")});
    EXPECT_TRUE(QFile::exists(marker()));
    poruke.odgovori = {6};
    akcija(*f, "mnuVelmonZatvaranje")->trigger();
    // One comparison shows two things: 110 was sent, and the marker is gone, since it would be
    // listed under temp.
    EXPECT_EQ(predato(), QStringList{tMlp("to/cmd.txt=110")});
    f->close();
    isprazni();
    // Once an operator name is set, it takes the place of the firm's name in the sign-on.
    sesija().strFiskalOperater = tMlp("Prodavnica 1");
    f = otvori();
    EXPECT_EQ(predato(), (QStringList{tMlp("temp/KasaOtvorena.txt="), tMlp("to/cmd.txt=140"),
                                      tMlp("to/cmd.txt=90;01;12345;Prodavnica 1\r\n")}));
    f->close();

    // The previous opening left its marker. Unless it is removed, this opening would send nothing
    // and the missing password would go unnoticed.
    isprazni();
    sesija().strFiskalLozinka.clear();
    tekstovi();
    f = otvori();
    // The missing password holds back only the sign-on; 140 is still sent and the marker is still
    // written.
    EXPECT_EQ(predato(), (QStringList{tMlp("temp/KasaOtvorena.txt="), tMlp("to/cmd.txt=140")}));
    EXPECT_EQ(tekstovi(), QStringList{tMlp("Kasa|Lozinka operatera nije pode{ena.")});
}

// Posting: the invoice moved to today, posted, and a natural person's instalments from a month
// after, the last taking the remainder; a day past a month's end is its last day. Zeros, a
// posted invoice and a failed posting add none; a legal person gets no question.
TEST_F(KasaKomandeDb, KnjizenjeIRate) {
    // Shares are rounded to four decimals: 1000 in three gives 333.3333 twice, and the last is
    // 1000 - 666.6666 = 333.3334. Each date counts from the one before, so 31 January leads to 28
    // February and then to 28 March, not 31 March.
    const struct Slucaj {
        const char* opis;
        QDateTime sada;
        double kolicina, cena;
        bool fizicko, vecProknjizen;
        std::optional<double> brojRata;
        // Null means that the text is not checked, not that silence is demanded.
        const char* poruka;
        bool proknjizen;
        std::vector<RataKasaKomande> rate;
    } slucajevi[] = {
        {"1000 na 31. januar",
         QDateTime(QDate(2026, 1, 31), QTime(10, 5)),
         1,
         1000,
         true,
         false,
         3.0,
         nullptr,
         true,
         {{1, QDate(2026, 2, 28), 333.3333},
          {2, QDate(2026, 3, 28), 333.3333},
          {3, QDate(2026, 4, 28), 333.3334}}},
        {"2,5 x 40,06",
         QDateTime(QDate(2026, 6, 20), QTime(9, 30)),
         2.5,
         40.06,
         true,
         false,
         2.5,  // halves to even: 2
         nullptr,
         true,
         {{1, QDate(2026, 7, 20), 50.075}, {2, QDate(2026, 8, 20), 50.075}}},
        {"2,5 x 40,06 u tri",
         QDateTime(QDate(2026, 6, 20), QTime(9, 30)),
         2.5,
         40.06,
         true,
         false,
         3.0,
         nullptr,
         true,
         {{1, QDate(2026, 7, 20), 33.3833},
          {2, QDate(2026, 8, 20), 33.3833},
          {3, QDate(2026, 9, 20), 33.3834}}},
        {"pravno lice", pocetak, 3.333, 99.99, false, false, 3.0, nullptr, true, {}},
        {"bez rata", pocetak, 3.333, 99.99, true, false, std::nullopt, nullptr, true, {}},
        {"nula",
         pocetak,
         0,
         99.99,
         true,
         false,
         3.0,
         "Ra~un|Imate neke nule na ra~unu!!!",
         false,
         {}},
        {"vec proknjizen",
         pocetak,
         3.333,
         99.99,
         true,
         true,
         3.0,
         "Ra~un|Ra~un je ve} proknji`en",
         true,
         {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Moves the test clock for this row. The rows that name pocetak took a copy when the table
        // was built, so overwriting it here does not change them.
        pocetak = c.sada;
        // Waiting in the previous row moved the simulated time; from 0 the clock reads exactly
        // c.sada.
        mikro = 0;
        // Dated 2 January, different from each row's own day, so that moving the invoice to today
        // can be seen.
        const int z = racun(QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
        stavka(z, artikal, 4, c.kolicina, c.cena);
        // The buyer is either a natural person (Fl_Id) or a legal one (Pl_Id), and the other
        // column is set to null. Only the first kind is asked about instalments.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Fl_Id = :f, Pl_Id = :p WHERE Zim_Id = :z"),
                    {{tMlp("f"), c.fizicko ? QVariant(fl) : QVariant()},
                     {tMlp("p"), c.fizicko ? QVariant() : QVariant(pl)},
                     {tMlp("z"), z}});
        if (c.vecProknjizen) proknjizi(z);
        auto f = otvori();
        f->Zim_Id = z;
        // Setting Zim_Id alone does not load the invoice; this call fills the window with its
        // lines before the command is triggered.
        f->NapuniStavke();
        tekstovi();
        brojevi = {c.brojRata};
        dijalozi.clear();
        f->findChild<QAction*>(tMlp("mnuProknjizi"))->trigger();
        const QStringList t = tekstovi();
        if (c.poruka) EXPECT_EQ(t, QStringList{tMlp(c.poruka)});
        EXPECT_EQ(
            vrednost("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}})
                .toInt(),
            c.proknjizen ? -1 : 0);
        // The question comes only when this very call has posted the invoice. One already posted
        // ends with posted set too, and must still not be asked about.
        const bool pitano = c.fizicko && c.proknjizen && !c.vecProknjizen;
        EXPECT_EQ(dijalozi, pitano ? QStringList{tMlp("Kasa|Broj rata: ")} : QStringList{});
        if (pitano)
            EXPECT_EQ(vrednost("SELECT Zim_Datum FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}})
                          .toDateTime()
                          .date(),
                      c.sada.date());
        const std::vector<RataKasaKomande>& r = rate[z];
        // An ASSERT, because the loop below indexes both lists with the same i.
        ASSERT_EQ(r.size(), c.rate.size());
        double zbir = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].redBr, c.rate[i].redBr);
            EXPECT_EQ(r[i].datum, c.rate[i].datum);
            EXPECT_NEAR(r[i].iznos, c.rate[i].iznos, 1e-9);
            zbir += r[i].iznos;
        }
        // The rounded shares must add up to the invoice exactly. For 100.15 in three that is
        // 33.3833 + 33.3833 + 33.3834.
        if (!r.empty()) EXPECT_NEAR(zbir, ukupno(z), 1e-9);
        EXPECT_EQ(f->Zim_Id, z);
        f->close();
    }
}

// A posting that fails at any data call asks for no instalments and adds none; the run that
// succeeds adds the one plan, and a further attempt ("already posted") adds no second one.
TEST_F(KasaKomandeDb, NeuspeloKnjizenjeBezRata) {
    // Each run needs a fresh invoice, because one that has been posted is refused the next time.
    const auto novi = [&] {
        const int z = racun();
        stavka(z, artikal, 4, 2.5, 40.06);
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Fl_Id = :f WHERE Zim_Id = :z"),
                    {{tMlp("f"), fl}, {tMlp("z"), z}});
        return z;
    };
    auto f = otvori();
    // Posts through the menu with data call number n made to fail; 0 lets all of them pass.
    // Returns how many such calls were counted. Inside this test the lambda hides the fixture's
    // function of the same name.
    const auto proknjizi = [&](int z, int n) {
        f->Zim_Id = z;
        f->NapuniStavke();
        brojevi = {3.0};
        dijalozi.clear();
        // Reset only after the lines are loaded, so the numbering starts with the posting and not
        // with filling the window.
        TestKuka::resetuj();
        TestKuka::postavi(n);
        f->findChild<QAction*>(tMlp("mnuProknjizi"))->trigger();
        // Read before the reset below clears the count.
        const int tacaka = TestKuka::brojTacaka();
        TestKuka::resetuj();
        return tacaka;
    };
    // An undisturbed run measures how many calls there are; the loop then makes each of them fail
    // in turn, and grows by itself when the posting gains calls.
    const int ukupnoTacaka = proknjizi(novi(), 0);
    int neuspelih = 0;
    for (int n = 1; n <= ukupnoTacaka; ++n) {
        SCOPED_TRACE(n);
        const int z = novi();
        proknjizi(z, n);
        // Read from the database instead of assumed: a call may also fail after the invoice is
        // already posted. The rule checked is that question and plan go together with the posting.
        const bool proknjizen =
            vrednost("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :z", {{tMlp("z"), z}})
                .toInt() != 0;
        if (!proknjizen) ++neuspelih;
        EXPECT_EQ(dijalozi.size(), proknjizen ? 1 : 0);
        EXPECT_EQ(rate[z].size(), proknjizen ? 3u : 0u);
    }
    // Shows that the failures really reached the posting. If none did, the loop would pass without
    // testing anything.
    EXPECT_GT(neuspelih, 0);
    // A further attempt on a posted invoice adds no second plan.
    const int z = novi();
    proknjizi(z, 0);
    // Drops the messages of the first posting, so that only the refusal of the second is compared.
    poruke.poruke.clear();
    // An answer of 3 is queued this time too. If the question did appear, the plan would grow from
    // 3 rows to 6 and the next check would show it.
    proknjizi(z, 0);
    EXPECT_EQ(rate[z].size(), 3u);
    EXPECT_EQ(tekstovi(), QStringList{tMlp("Ra~un|Ra~un je ve} proknji`en")});
    f->close();
}

// Unposting: a posted invoice comes back unposted, its printed flag as it was; one not posted
// answers the message.
TEST_F(KasaKomandeDb, Rasknjizavanje) {
    const int z = racun();
    stavka(z, artikal, 4, 3.333, 99.99);
    bool transakcija = true, datum = false;
    // Proknjizi works on a copy, so z stays the test's own id for the queries below.
    int zz = z;
    ASSERT_TRUE(clsZaglavljeMLPracuna().Proknjizi(zz, transakcija, datum));
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                {{tMlp("z"), z}});
    auto f = otvori();
    f->Zim_Id = z;
    tekstovi();
    f->RasknjiziRacun();
    EXPECT_TRUE(tekstovi().isEmpty());
    // Both flags are read in one value: 0 for no longer posted, -1 for still printed.
    EXPECT_EQ(vrednost("SELECT Zim_Proknjizeno || ':' || Zim_Odstampan FROM Zim_Rac WHERE "
                       "Zim_Id = :z",
                       {{tMlp("z"), z}})
                  .toString(),
              tMlp("0:-1"));
    // The invoice is now unposted, so the same call becomes the case that must be refused.
    f->RasknjiziRacun();
    // The message kind is available only here, since tekstovi() returns caption and text and then
    // empties the list.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_EQ(tekstovi(), QStringList{tMlp("Maloprodajni|Ra~un nije proknji`en")});
}

// Opening by ordinal: the active firm's invoice of that ordinal in the current year only; an
// ordinal with none and a cancel change nothing.
TEST_F(KasaKomandeDb, OtvaranjePoRednomBroju) {
    const int firma2 =
        id("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', "
           "'Druga') RETURNING Kom_Id",
           {{tMlp("p"), pl}});
    // Makes a complete invoice, then overwrites firm, date and ordinal. This allows several with
    // the same ordinal that differ only in firm or year.
    const auto napravi = [&](int komId, const QDate& datum, int redBr) {
        const int z = racun();
        stavka(z, artikal, 4, 3.333, 99.99);
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac SET Kom_Id = :k, Zim_Datum = :d, Zim_Red_Br = :r WHERE "
                         "Zim_Id = :z"),
                    {{tMlp("k"), komId},
                     {tMlp("d"), QDateTime(datum, QTime(0, 0))},
                     {tMlp("r"), redBr},
                     {tMlp("z"), z}});
        return z;
    };
    // Three decoys surround the wanted invoice, all with ordinal 15: the last day of the year
    // before, another firm in the same year, and the first day of the year after. The wanted one
    // lies on 1 January, the edge of the year.
    napravi(1, QDate(2025, 12, 31), 15);
    napravi(firma2, QDate(2026, 3, 1), 15);
    const int trazeni = napravi(1, QDate(2026, 1, 1), 15);
    napravi(1, QDate(2027, 1, 1), 15);
    auto f = otvori();
    // The order of the rows matters. The first opens the invoice; the others, a number without an
    // invoice, a cancel and 0, must leave that one open.
    const struct {
        std::optional<double> broj;
        int zimId;
    } slucajevi[] = {{15.0, trazeni}, {16.0, trazeni}, {std::nullopt, trazeni}, {0.0, trazeni}};
    for (const auto& c : slucajevi) {
        brojevi = {c.broj};
        dijalozi.clear();
        f->findChild<QAction*>(tMlp("mnuOtvoriStariRacun"))->trigger();
        EXPECT_EQ(dijalozi, QStringList{tMlp("Izbor racuna|Broj ra~una")});
        EXPECT_EQ(f->Zim_Id, c.zimId);
    }
    EXPECT_EQ(f->grid()->model()->rowCount(), 1);
    // 3.333 x 99.99 = 333.26667, shown as 333,27.
    EXPECT_EQ(f->findChild<QLabel*>(tMlp("lblVrednost"))->text(), tMlp("333,27"));
    EXPECT_TRUE(tekstovi().isEmpty());
}

// Choosing from the list makes the chosen invoice current and shows it; a cancel keeps the one
// shown.
TEST_F(KasaKomandeDb, IzborSaListe) {
    const int z = racun();
    stavka(z, artikal, 4, 3.333, 99.99);
    auto f = otvori();
    // The first turn chooses the invoice, the second returns 0, which is what a cancelled list
    // leaves. Both must end with z shown.
    for (const int izabran : {z, 0}) {
        // Plays the list form by writing the chosen id into its Zim_Id property, from where the
        // window takes it.
        izbori.izbori[tMlp("F_MLP_IR_Izbor")] = {
            [izabran](QObject* o) { o->setProperty("Zim_Id", izabran); }};
        f->findChild<QAction*>(tMlp("mnuIzborAktivnih"))->trigger();
        EXPECT_EQ(f->Zim_Id, z);
        EXPECT_EQ(f->grid()->model()->rowCount(), 1);
        EXPECT_EQ(f->findChild<QLabel*>(tMlp("lblVrednost"))->text(), tMlp("333,27"));
    }
    // The list was really shown both times, so the second result is that of a cancel and not of a
    // list that never opened.
    EXPECT_EQ(izbori.prikazane,
              (std::vector<QString>{tMlp("F_MLP_IR_Izbor"), tMlp("F_MLP_IR_Izbor")}));
}

// The register state: today's cash balance and today's printed turnover.
TEST_F(KasaKomandeDb, StanjeKase) {
    // The balance counts only the day's rows: 1500.5 - 200.75 = 1299.75. The 1000 of 21 June must
    // stay out.
    clsKasa k;
    k.Dodaj(QDate(2026, 6, 20), 1500.5, 0);
    k.Dodaj(QDate(2026, 6, 20), -200.75, 0);
    k.Dodaj(QDate(2026, 6, 21), 1000, 0);
    const int z = racun();
    stavka(z, artikal, 4, 3.333, 99.99);
    // The turnover is that of printed invoices, so without this flag the 333,27 would not be in
    // it.
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Odstampan = -1 WHERE Zim_Id = :z"),
                {{tMlp("z"), z}});
    F_Kasa_Stanje f;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), tMlp("Stanje kase"));
    EXPECT_EQ(f.findChild<QLabel*>(tMlp("lblDepozit"))->text(), tMlp("1.299,75"));
    EXPECT_EQ(f.findChild<QLabel*>(tMlp("lblPromet"))->text(), tMlp("333,27"));
}

// Printing by the layout value: "TIP n" in any case, the others exactly; a line from a
// consignment location prints the consignment invoice outside "KNJIZARA"; F10 prints as the
// menu does; an empty list prints nothing.
TEST_F(KasaKomandeDb, StampaPoIzgledu) {
    std::vector<std::shared_ptr<report::StranicaModel>> predati;
    // Finished pages are collected here instead of being sent on to a preview or printer.
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { predati.push_back(std::move(m)); });
    // The printout by its title.
    const auto vrsta = [](report::StranicaModel& m) {
        // The page holds text already converted for display, so the title goes through the same
        // conversion before it is compared, and must match a whole item.
        const auto ima = [&m](const char* t) {
            const QString tekst = modFont::ZaPrikaz(tMlp(t));
            for (const report::Stavka& st : m.stranica(0)->stavke)
                if (st.tekst == tekst) return true;
            return false;
        };
        if (ima("Maloprodajni ra~un br:")) return "abrel";
        if (ima("Komisioni ra~un broj:")) return "komisioni";
        if (ima("Maloprodajni ra~un broj:")) return "standardni";
        return "drugi";
    };
    const int komisija = id(
        "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja, "
        "Zlg_Prod_Cen, Zlg_Komision) VALUES (1, 7, 'Komision', -1, -1, -1, -1) RETURNING Zlg_Id");
    const int drugiArtikal = roba("00013");
    // The layout decides first by spelling: "tip 2" prints like "TIP 2", but "abrel" falls back to
    // the standard invoice. A consignment line then overrides "ABREL" and the unknown layout,
    // except when the activity is "KNJIZARA".
    const struct Slucaj {
        const char* tip;
        bool komision;
        const char* delatnost;
        bool f10;
        const char* stampano;
    } slucajevi[] = {
        {"TIP 2", false, "", false, "abrel"},         {"tip 2", false, "", true, "abrel"},
        {"tip 1", false, "", false, "drugi"},         {"ABREL", false, "", false, "abrel"},
        {"abrel", false, "", false, "standardni"},    {"ABREL", true, "", false, "komisioni"},
        {"ABREL", true, "KNJIZARA", false, "abrel"},  {"Tip 3", false, "", true, "standardni"},
        {"NEPOZNAT", false, "", false, "standardni"}, {"NEPOZNAT", true, "", false, "komisioni"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.tip) + (c.komision ? " komision" : "") + c.delatnost);
        sesija().strTipIR = tMlp(c.tip);
        sesija().strVrstaDelatnosti = tMlp(c.delatnost);
        const int z = racun();
        stavka(z, artikal, 4, 3.333, 99.99);
        // The second line is there in each row, so the printouts differ by its location and not by
        // the number of lines. One consignment line out of two is enough to change the layout.
        const int druga = stavka(z, drugiArtikal, 4, 2.5, 40.06);
        if (c.komision)
            Sql::izvrsi(db(), tMlp("UPDATE Sim_Rac SET Zlg_Id = :z WHERE Sim_Id = :s"),
                        {{tMlp("z"), komisija}, {tMlp("s"), druga}});
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Pl_Id = :p WHERE Zim_Id = :z"),
                    {{tMlp("p"), pl}, {tMlp("z"), z}});
        auto f = otvori();
        f->Zim_Id = z;
        f->NapuniStavke();
        predati.clear();
        if (c.f10)
            QTest::keyClick(f->kutija(0), Qt::Key_F10);
        else
            f->findChild<QAction*>(tMlp("mnuStampa"))->trigger();
        // Exactly one printout per command; the ASSERT also protects the front() below.
        ASSERT_EQ(predati.size(), 1u);
        EXPECT_STREQ(vrsta(*predati.front()), c.stampano);
        f->close();
    }
    auto f = otvori();
    predati.clear();
    // This window has no invoice, so nothing may be handed over.
    f->StampajRacunPoIzgledu();
    EXPECT_TRUE(predati.empty());
    // The hook refers to the local list predati, so it must be removed before the test returns.
    okvirStampe::postaviPredaju({});
}

// The import: the exchange file's sale rung up on the invoice within the firm's first location
// by PIB, quantity and discount set on each line, Racun emptied; unknown first barcodes stop it
// with the rows kept; an empty Firma looks up without a location.
class KasaUvozDb : public KasaKomandeDb {
  protected:
    void SetUp() override {
        // The base comes first: the file path below needs the temporary folder, and the session
        // settings must already be prepared.
        KasaKomandeDb::SetUp();
        // Despite its extension the tests write it as an SQLite database.
        fajl = koren.filePath(tMlp("Export.mdb"));
        sesija().strKasaUvozAccess = fajl;
        // The exchange file names its firm only by this PIB, through which the import finds the
        // supplier and then that supplier's location.
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Dobavljac', "
               "'101202303') RETURNING Pl_Id");
    }
    void TearDown() override {
        // An ASSERT that fails while the file is being written or read can leave the named
        // connection behind, and the next test would collide with it.
        if (QSqlDatabase::contains(tMlp("uvozTest")))
            QSqlDatabase::removeDatabase(tMlp("uvozTest"));
        KasaKomandeDb::TearDown();
    }
    // Writes the exchange file anew, one Racun row per list of four values. The inner block is
    // needed: the database and query objects must be gone before removeDatabase, or Qt reports the
    // connection as still in use.
    void pisi(const std::vector<QStringList>& racun, const QString& pib) {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(tMlp("QSQLITE"), tMlp("uvozTest"));
            d.setDatabaseName(fajl);
            ASSERT_TRUE(d.open());
            QSqlQuery q(d);
            // The cases of one test share the file, so the tables of the previous one are dropped
            // first.
            q.exec(tMlp("DROP TABLE IF EXISTS Racun"));
            q.exec(tMlp("DROP TABLE IF EXISTS Firma"));
            ASSERT_TRUE(
                q.exec(tMlp("CREATE TABLE Racun (Barkod TEXT, Cena REAL, kol REAL, Pop "
                            "REAL)")));
            ASSERT_TRUE(q.exec(tMlp("CREATE TABLE Firma (PIB TEXT)")));
            for (const QStringList& r : racun) {
                q.prepare(tMlp("INSERT INTO Racun VALUES (?, ?, ?, ?)"));
                // Values are bound as text. SQLite turns "99.99" into a number for a REAL column
                // but keeps "inf" or "12,5 din" as text, which is how the damaged rows get into
                // the file.
                for (int i = 0; i < 4; ++i) q.addBindValue(r[i]);
                ASSERT_TRUE(q.exec());
            }
            // An empty pib leaves the Firma table present but without rows.
            if (!pib.isEmpty()) {
                q.prepare(tMlp("INSERT INTO Firma VALUES (?)"));
                q.addBindValue(pib);
                ASSERT_TRUE(q.exec());
            }
            d.close();
        }
        QSqlDatabase::removeDatabase(tMlp("uvozTest"));
    }
    int redovaUFajlu() {
        // -1 stays when the file or table cannot be read, so an unreadable file is not mistaken
        // for an emptied one.
        int n = -1;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(tMlp("QSQLITE"), tMlp("uvozTest"));
            d.setDatabaseName(fajl);
            if (d.open()) {
                QSqlQuery q(d);
                if (q.exec(tMlp("SELECT COUNT(*) FROM Racun")) && q.next()) n = q.value(0).toInt();
            }
            d.close();
        }
        QSqlDatabase::removeDatabase(tMlp("uvozTest"));
        return n;
    }
    QString fajl;
    int dobavljac = 0;
};

TEST_F(KasaUvozDb, Uvoz) {
    // The supplier's location holds the article at its own price.
    const int njegov =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Maloprodaja, "
           "Zlg_Prod_Cen, Zlg_Lokalni, Pl_Id) VALUES (1, 5, 'Dobavljacev', -1, -1, -1, -1, :p) "
           "RETURNING Zlg_Id",
           {{tMlp("p"), dobavljac}});
    // The supplier's location holds the same article, so the line's Zlg_Id shows which of the two
    // locations the import chose.
    Sql::izvrsi(db(),
                tMlp("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                     "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                     "Slg_Prod_Vred_Izl) VALUES (:z, :r, 100, 0, 50, 99.99, 0, 0, 0, 0)"),
                {{tMlp("z"), njegov}, {tMlp("r"), artikal}});
    // In the first case an unknown barcode after a good row is only reported, the empty one is
    // passed over silently, and the file is emptied. In the second the unknown barcode comes
    // first: the import stops, both rows stay, and the good row behind it is not sold.
    const struct Slucaj {
        const char* opis;
        std::vector<QStringList> racun;
        const char* pib;
        QStringList poruke;
        int ostaloUFajlu;
        int linija;
        int lager;  // 1: the supplier's, 0: none
    } slucajevi[] = {
        {"dobar",
         {{tMlp("8600012"), tMlp("99.99"), tMlp("3.333"), tMlp("10")},
          {tMlp("999"), tMlp("5"), tMlp("1"), tMlp("0")},
          {tMlp(""), tMlp("5"), tMlp("1"), tMlp("0")}},
         "101202303",
         {tMlp("Roba|Roba nije prona|ena"), tMlp("Kasa - Merasa|Bar-kod: 999 nepostoji. ")},
         0,
         1,
         1},
        {"nepoznati prvi",
         {{tMlp("998"), tMlp("5"), tMlp("1"), tMlp("0")},
          {tMlp("8600012"), tMlp("99.99"), tMlp("3.333"), tMlp("10")}},
         "101202303",
         {tMlp("Roba|Roba nije prona|ena"), tMlp("Kasa - Merasa|Bar-kod: 998 nepostoji. ")},
         2,
         0,
         0},
        {"prazna firma",
         {{tMlp("8600012"), tMlp("99.99"), tMlp("3.333"), tMlp("10")}},
         "",
         {},
         0,
         1,
         0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        pisi(c.racun, tMlp(c.pib));
        // Without a location the article's locations are offered: the retail one is taken.
        izbori.prikazane.clear();
        // Plays the location chooser by returning the retail location. It is prepared for each
        // case but should be needed only when Firma is empty.
        izbori.izbori[tMlp("F_Slg_Izbor_Za_MLP_Po_Robi")] = {
            [this](QObject* o) { o->setProperty("lngZlgId", lager); }};
        auto f = otvori();
        // A leftover entry in the window. It must not reach the line, whose quantity is expected
        // as 3.333 from the file, and the box must be empty afterwards.
        f->kutija(2)->setText(tMlp("7"));
        tekstovi();
        f->findChild<QAction*>(tMlp("mnuUvozIzAccessa"))->trigger();
        EXPECT_EQ(tekstovi(), c.poruke);
        // Even the import that stops at its first row leaves an invoice open, just without lines.
        EXPECT_GT(f->Zim_Id, 0);
        EXPECT_EQ(redovaUFajlu(), c.ostaloUFajlu);
        // The chooser may appear only where a line was sold without a known location; with the
        // supplier found it must not disturb the cashier.
        EXPECT_EQ(izbori.prikazane.size(), c.linija == 1 && c.lager == 0 ? 1u : 0u);
        EXPECT_EQ(linija(f->Zim_Id), c.linija);
        if (c.linija == 1) {
            const auto kolona = [&](const char* k) {
                return vrednost(
                    (std::string("SELECT ") + k + " FROM Sim_Rac WHERE Zim_Id = :z").c_str(),
                    {{tMlp("z"), f->Zim_Id}});
            };
            EXPECT_NEAR(kolona("Sim_Kolicina").toDouble(), 3.333, 1e-9);
            EXPECT_NEAR(kolona("Sim_Popust").toDouble(), 10, 1e-9);
            EXPECT_EQ(kolona("Zlg_Id").toInt(), c.lager ? njegov : lager);
            // 3.333 at 99.99 less 10 %.
            EXPECT_NEAR(ukupno(f->Zim_Id), 299.94, 0.006);
            EXPECT_EQ(f->findChild<QLabel*>(tMlp("lblVrednost"))->text(), tMlp("299,94"));
            EXPECT_EQ(f->kutija(2)->text(), QString());
            // The cursor returns to the first box, ready for the next entry.
            EXPECT_EQ(QApplication::focusWidget(), f->kutija(0));
        }
        f->close();
    }
    // A missing file is reported and changes nothing.
    QFile::remove(fajl);
    auto f = otvori();
    tekstovi();
    f->findChild<QAction*>(tMlp("mnuUvozIzAccessa"))->trigger();
    // Only the number of messages is fixed here, not the wording.
    EXPECT_EQ(poruke.poruke.size(), 1u);
    // The import must not leave a new, empty file in place of the missing one.
    EXPECT_FALSE(QFile::exists(fajl));
}

// A file with a value the sale cannot hold is refused naming its row before anything is
// written: no invoice, no line, the exchange rows kept; a good first row changes nothing.
TEST_F(KasaUvozDb, NeispravanRedNistaNeUpisuje) {
    // Put before each damaged row. If the import wrote row by row, this one would already be sold
    // by the time the second is refused.
    const QStringList dobar{tMlp("8600012"), tMlp("99.99"), tMlp("1"), tMlp("0")};
    // Rows are counted from 1, hence "Red 2". The last case passes field by field, price 1e12 and
    // quantity 1e9, and is refused only for the product of 1e21.
    const struct Slucaj {
        QStringList red;
        const char* poruka;
    } slucajevi[] = {
        {{tMlp("8600012"), tMlp("99.99"), tMlp("1"), tMlp("inf")},
         "Red 2: neispravan broj u polju popust: inf"},
        {{tMlp("8600012"), tMlp("99.99"), tMlp("nan"), tMlp("0")},
         "Red 2: neispravan broj u polju koli~ina: nan"},
        {{tMlp("8600012"), tMlp("99.99"), tMlp("1"), tMlp("150")},
         "Red 2: neispravan broj u polju popust: 150 (mora biti od 0 do 100)"},
        {{tMlp("8600012"), tMlp("99.99"), tMlp("-5"), tMlp("0")},
         "Red 2: neispravan broj u polju koli~ina: -5 (ne sme biti negativan)"},
        {{tMlp("8600012"), tMlp("99.99"), tMlp("1e12"), tMlp("0")},
         "Red 2: neispravan broj u polju koli~ina: 1000000000000 (van dozvoljenog opsega)"},
        {{tMlp("8600012"), tMlp("12,5 din"), tMlp("1"), tMlp("0")},
         "Red 2: neispravan broj u polju cena: 12,5 din"},
        {{tMlp("8600012"), tMlp("1e12"), tMlp("1e9"), tMlp("0")},
         "Red 2: neispravan iznos u polju vrednost: 1e+21 (van dozvoljenog opsega)"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        pisi({dobar, c.red}, tMlp("101202303"));
        // Counted before the import, so the comparison does not depend on invoices that are
        // already in the database.
        const int racuna = vrednost("SELECT COUNT(*) FROM Zim_Rac").toInt();
        auto f = otvori();
        tekstovi();
        f->findChild<QAction*>(tMlp("mnuUvozIzAccessa"))->trigger();
        EXPECT_EQ(tekstovi(), QStringList{tMlp("Kasa - Merasa|") + tMlp(c.poruka)});
        // The window too stays without an invoice, unlike after an unknown barcode, where one has
        // already been opened.
        EXPECT_EQ(f->Zim_Id, 0);
        EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Zim_Rac").toInt(), racuna);
        EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Sim_Rac").toInt(), 0);
        EXPECT_EQ(redovaUFajlu(), 2);
        f->close();
    }
}

}  // namespace
