// The assembled program on a fresh database, with the start-up registrations of every folder
// (the test program runs the same function as the program): every process of the seeded menu,
// started as the main window starts it, opens its window or says "Meni nije definisan", never
// silence and never an exception; every name reached by name is built or announced; no folder
// of the menu repeats a caption.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStart.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Whether a name is built: a supplied form or class (for "klasa.metod", a declared entry point
// of it) or a code list's chooser.
bool izgradjeno(const QString& ime) {
    const qsizetype tacka = ime.indexOf(u'.');
    if (tacka > 0) return modMetod::Ulazi(ime.left(tacka)).contains(ime.mid(tacka + 1));
    return modMetod::jeRegistrovana(ime) || sifarnici::imaIzbor(ime);
}

// What the dispatcher's registry yields for a menu name: its class, or empty.
QString klasaImena(const QString& ime) {
    for (const modMetod::Unos& u : modMetod::Registar())
        if (u.ime == ime) return u.nacin == modMetod::Nacin::Nijedna ? QString() : u.klasa;
    return ime;
}

using test::kModuli;
using test::Modul;
using test::Proces;
using test::procesi;

class ProgramMeniDb : public test::BazaTest, public ::testing::WithParamInterface<Modul> {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::OdbijajDijaloge(modalnih);
    }
    void TearDown() override {
        zatvoriProzore();
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    static void zatvoriProzore() { test::ZatvoriProzore(); }
    static QSet<QWidget*> vidljivi() { return test::VidljiviProzori(); }

    int modalnih = 0;
    test::TestRukovalac poruke;
};

TEST_P(ProgramMeniDb, SvakiProcesOtvaraIliOdgovara) {
    const std::vector<Proces> svi = procesi(db(), GetParam().procId);
    ASSERT_FALSE(svi.empty());
    for (const Proces& p : svi) {
        SCOPED_TRACE(QStringLiteral("%1: %2.%3 (%4)")
                         .arg(p.naziv, p.klasa, p.metod)
                         .arg(p.id)
                         .toStdString());
        const QSet<QWidget*> pre = vidljivi();
        const std::size_t porukaPre = poruke.poruke.size();
        modalnih = 0;
        sesija().lngProcId = p.id;
        EXPECT_NO_THROW(modMetod::PokreniMetod(p.klasa, p.metod, p.bus, p.baza));
        const bool prozor = !(vidljivi() - pre).isEmpty();
        const bool poruka = poruke.poruke.size() > porukaPre;
        // The entries the statutory forms keep that do nothing stay silent.
        // So do the sendings outside their role (no "KOMITENT", no business unit).
        static const QSet<QString> kBezOdziva{
            QStringLiteral("clsStampa.PrikaziGradjevinskiIzvod"),
            QStringLiteral("clsStampa.PrikaziPoslatuPostu"),
            QStringLiteral("clsPrenos.PrenosOdKomitentaNaServer"),
            QStringLiteral("clsPrenos.PrenosOdPoslovneJediniceNaServerZaPrenos")};
        if (kBezOdziva.contains(p.klasa + u'.' + p.metod))
            EXPECT_FALSE(prozor || poruka || modalnih > 0) << "an entry that does nothing";
        else
            EXPECT_TRUE(prozor || poruka || modalnih > 0) << "no window, dialog or message";
        // What is not built says so, and is announced; what is built does not say it.
        const QString klasa = klasaImena(p.klasa);
        const bool gradjeno =
            !klasa.isEmpty() && izgradjeno(klasa) &&
            (p.metod == QLatin1String("Show") || izgradjeno(klasa + u'.' + p.metod));
        const bool nijeDefinisan =
            poruka && poruke.poruke.back().tekst == QLatin1String("Meni nije definisan");
        if (!gradjeno) {
            EXPECT_TRUE(nijeDefinisan);
            const QString najava =
                klasa.isEmpty() || !izgradjeno(klasa) ? p.klasa : klasa + u'.' + p.metod;
            EXPECT_TRUE(modMetod::NajavljenaImena().contains(najava))
                << "not announced: " << najava.toStdString();
        }
        zatvoriProzore();
    }
}

INSTANTIATE_TEST_SUITE_P(Moduli, ProgramMeniDb, ::testing::ValuesIn(kModuli),
                         [](const ::testing::TestParamInfo<Modul>& i) {
                             return std::string(i.param.ime);
                         });

class ProgramDb : public test::BazaTest {};

// No folder of the menu holds two entries of one caption; no entry names what the registry
// says yields nothing.
TEST_F(ProgramDb, MeniBezPonovljenihNaziva) {
    RecordSet rs = Sql::upit(
        db(), s("SELECT a.Proc_Naziv, a.Proc_Id, b.Proc_Id AS Drugi FROM Procesi a JOIN Procesi b "
                "ON b.Proc_Id_Roditelj = a.Proc_Id_Roditelj AND b.Proc_Naziv = a.Proc_Naziv AND "
                "b.Proc_Id > a.Proc_Id AND b.Proc_Meni_Rbr <> 0 WHERE a.Proc_Meni_Rbr <> 0"));
    for (; !rs.Eof(); rs.MoveNext())
        ADD_FAILURE() << rs.value(0).toString().toStdString() << " " << rs.value(1).toInt() << " / "
                      << rs.value(2).toInt();
    RecordSet klase = Sql::upit(
        db(), s("SELECT DISTINCT k.Kls_Ime FROM Procesi p JOIN Klase k ON k.Kls_Id = p.Kls_Id"));
    for (; !klase.Eof(); klase.MoveNext()) {
        const QString ime = klase.value(0).toString();
        for (const modMetod::Unos& u : modMetod::Registar())
            EXPECT_FALSE(u.ime == ime && u.nacin == modMetod::Nacin::Nijedna) << ime.toStdString();
    }
}

// "Blagajna bonova" of the menu, started through the dispatcher as the main window starts it,
// opens the cash-desk register on the voucher cash desk, without a message.
TEST_F(ProgramDb, BlagajnaBonovaIzMenija) {
    test::TestRukovalac poruke;
    bool pokrenut = false;
    EXPECT_NO_THROW(pokrenut = test::PokreniIzMenija(db(), s("Blagajna bonova")));
    ASSERT_TRUE(pokrenut);
    EXPECT_TRUE(poruke.poruke.empty()) << poruke.poruke.back().tekst.toStdString();
    QWidget* prozor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() &&
            QLatin1String(w->metaObject()->className()) == QLatin1String("zorel::F_Blagajna_Lista"))
            prozor = w;
    ASSERT_NE(prozor, nullptr);
    EXPECT_TRUE(prozor->property("blnBlagajnaBonova").toBool());
    prozor->close();
}

// The names that built code opens or calls by name (forms, choosers, classes, methods), and the
// choosers that reference fields and declarations open: each is built or announced; an announced
// name that is built is taken off the list.
TEST(Program, ImenaPozivanaPoImenu) {
    static const QRegularExpression poziv(s(
        R"re(\b(NapraviFormu|OtvoriFormu|otvoriFormu|otvori|prikaziKarticu|napraviIzbor|DajObjekat|PokreniMetod|VezaPolje|Izbor)\s*[({])re"));
    // A name in quotes; after a class name, a method in quotes as the next argument.
    static const QRegularExpression literal(s(
        R"re("((?:F|Pre|Izb)_\w+|cls\w+|frm\w+)"(?:\s*\)?\s*,\s*(?:s|S|QStringLiteral)?\(?\s*"(\w+)")?)re"));
    // A declared field's or code list's chooser (`izbor`, `veza.izbor`).
    static const QRegularExpression izbor(s(
        R"re(\.izbor\s*=\s*(?:\{\s*\.ime\s*=\s*)?(?:s|S|QStringLiteral|QLatin1String)?\(?\s*"(\w+)")re"));
    QSet<QString> imena;
    int fajlova = 0;
    for (const char* folder :
         {"core", "ui", "masterdata", "stock", "ledger", "sales", "purchasing", "finance",
          "production", "retail", "payroll", "assets", "exchange", "reports"}) {
        QDirIterator it(s(ZOREL_IZVORI) + u'/' + s(folder), {s("*.cpp"), s("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            ++fajlova;
            const QString tekst = QString::fromUtf8(f.readAll());
            for (auto m = poziv.globalMatch(tekst); m.hasNext();) {
                const auto p = m.next();
                // The call's arguments (a reference field's braces too), to their closing one.
                qsizetype i = p.capturedEnd(), dubina = 1;
                while (i < tekst.size() && dubina > 0) {
                    if (tekst[i] == u'(' || tekst[i] == u'{') ++dubina;
                    if (tekst[i] == u')' || tekst[i] == u'}') --dubina;
                    ++i;
                }
                const QString argumenti = tekst.mid(p.capturedEnd(), i - p.capturedEnd());
                const bool metod = p.captured(1) == QLatin1String("PokreniMetod");
                for (auto l = literal.globalMatch(argumenti); l.hasNext();) {
                    const auto x = l.next();
                    imena.insert(metod && !x.captured(2).isEmpty()
                                     ? x.captured(1) + u'.' + x.captured(2)
                                     : x.captured(1));
                }
            }
            for (auto m = izbor.globalMatch(tekst); m.hasNext();)
                imena.insert(m.next().captured(1));
        }
    }
    ASSERT_GT(fajlova, 100);
    ASSERT_GT(imena.size(), 20);
    for (const QString& ime : imena)
        EXPECT_TRUE(izgradjeno(ime) || modMetod::NajavljenaImena().contains(ime))
            << "not built, not announced: " << ime.toStdString();
    QSet<QString> jednom;
    for (const QString& ime : modMetod::NajavljenaImena()) {
        EXPECT_FALSE(izgradjeno(ime)) << "built, still announced: " << ime.toStdString();
        EXPECT_FALSE(jednom.contains(ime)) << "announced twice: " << ime.toStdString();
        jednom.insert(ime);
    }
}

}  // namespace

class ProgramIzlazDb : public ProgramMeniDb {
  protected:
    bool uFajlu() const override { return true; }
};

// Leaving the program with every window of the menu open (and the parameter editor, which
// reads the settings as it closes): each window closes while the connection is still open, so
// none reports a closed connection; then the connection is closed.
TEST_F(ProgramIzlazDb, IzlazSaSvimOtvorenimProzorima) {
    int otvoreno = 0;
    for (const Modul& m : kModuli)
        for (const Proces& p : procesi(db(), m.procId)) {
            sesija().lngProcId = p.id;
            const QSet<QWidget*> pre = vidljivi();
            EXPECT_NO_THROW(modMetod::PokreniMetod(p.klasa, p.metod, p.bus, p.baza));
            otvoreno += int((vidljivi() - pre).size());
        }
    EXPECT_NO_THROW(modMetod::PokreniMetod(s("F_Parametri"), s("Show"), 0, 0));
    EXPECT_GT(otvoreno, 50);
    poruke.poruke.clear();
    modStart::ZavrsiProgram();
    for (const auto& p : poruke.poruke)
        ADD_FAILURE() << p.naslov.toStdString() << ": " << p.tekst.toStdString();
    EXPECT_TRUE(vidljivi().isEmpty());
    EXPECT_FALSE(modBaza::cnBaza().isOpen());
    modBaza::otvori(QLatin1String(modBaza::kCnBaza), konString());
}
