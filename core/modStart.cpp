/*
 * Runs the program's start-up, the firm choice and the orderly end, with the session object as the
 * state the steps share. Other folders install the parameter loading, sign-in, main window and
 * firm chooser as functions held here, so this code calls them without knowing their forms; one
 * not installed is passed over. Main reads the settings first, then connects, and runs the
 * language, parameter and sign-in steps only on a live connection. ZavrsiProgram may be called
 * from inside the sign-in step, so it leaves a flag that Main tests before it reports success.
 */
#include "core/modStart.h"

#include "core/KlijentIni.h"
#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"
#include "core/jezici/clsJezici.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace zorel::modStart {
namespace {
std::function<void()> ucitavanjeParametara_;
std::function<void()> prijava_Start;
std::function<void()> glavni_;
std::function<int()> izborKomitenta_;
bool zavrsen_ = false;

// Every start-up step runs with its errors ignored: a failing step is skipped.
template <class F>
void bezGresaka(F&& korak) {
    // Exceptions derived from std::exception end here; one of another type would still leave Main.
    try {
        korak();
    } catch (const std::exception&) {
    }
}
}  // namespace

// The function installed before is handed back, so a caller can put it back later; the other three
// setters work the same way.
std::function<void()> postaviUcitavanjeParametara(std::function<void()> f) {
    return std::exchange(ucitavanjeParametara_, std::move(f));
}
std::function<void()> postaviPrijavu(std::function<void()> f) {
    return std::exchange(prijava_Start, std::move(f));
}
std::function<void()> postaviGlavniProzor(std::function<void()> f) {
    return std::exchange(glavni_, std::move(f));
}
std::function<int()> postaviIzborKomitenta(std::function<int()> f) {
    return std::exchange(izborKomitenta_, std::move(f));
}

void PrikaziGlavni() {
    if (glavni_) glavni_();
}

// The program path is set first because the help file and "klijent.ini" paths are built from it.
void ProcitajPodesavanja(const QString& programFolder) {
    Sesija& s = sesija();
    s.strProgramPath = QDir::toNativeSeparators(programFolder);
    s.strHelpFile = PomocniFajl(s.strProgramPath);
    s.strIniFile = s.strProgramPath + QDir::separator() + QStringLiteral("klijent.ini");
    // Assigns just the KlijentPodesavanja part of the session; the paths set above and the other
    // session fields are not replaced through this cast.
    static_cast<KlijentPodesavanja&>(s) = ProcitajKlijentIni(s.strIniFile, s.strProgramPath);
    // The login of connection strings the program builds is installation configuration,
    // kept outside "klijent.ini" and never shown.
    const QString konfiguracija =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("baza.ini"));
    s.strBazaKorisnik = modOpsti::CitajIni(konfiguracija, QStringLiteral("Baza"),
                                           QStringLiteral("Korisnik"), QStringLiteral("sa"));
    s.strBazaLozinka = modOpsti::CitajIni(konfiguracija, QStringLiteral("Baza"),
                                          QStringLiteral("Lozinka"), QString());
}

void PostaviJezik() {
    Sesija& s = sesija();
    // Cleared before the lookup: if NadjiPoNazivu throws, Main swallows it and the session is left
    // with 0, not an earlier language's id.
    s.lngJzId = 0;
    const int id = clsJezici().NadjiPoNazivu(s.strJezik);
    s.lngJzId = id > 0 ? id : 0;
}

void UcitajParametre() {
    if (ucitavanjeParametara_) ucitavanjeParametara_();
}

bool Main() {
    zavrsen_ = false;
    bezGresaka([] { ProcitajPodesavanja(QCoreApplication::applicationDirPath()); });
    bool povezan = false;
    // A throw skips the assignment, so povezan stays false and counts as a failed connection.
    bezGresaka([&] { povezan = modBaza::PoveziBazu(); });
    if (povezan) {
        bezGresaka([] { PostaviJezik(); });
        bezGresaka([] { UcitajParametre(); });
        bezGresaka([] {
            if (prijava_Start) prijava_Start();
        });
    }
    // Outside the connection test, so it runs even after a failed connection.
    bezGresaka([] { modMetod::PostaviVrstuDelatnosti(); });
    if (!povezan || zavrsen_) return false;
    // A hidden window does not count: without a visible one the user would have nothing to close.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

void ZavrsiProgram() {
    // Set before anything else, because QCoreApplication::exit has no effect while no event loop
    // runs; Main then returns false on this flag.
    zavrsen_ = true;
    // Leaving through "Izlaz" signs out like closing the main window does.
    if (sesija().lngLogId > 0 && modBaza::cnBaza().isOpen())
        clsKorisnik_BUS().EvidentirajIzlazak(sesija().lngLogId);
    // The windows close while the connection is open: their own closing may still read or
    // write (the parameter editor reloads the settings).
    const QList<QPointer<QWidget>> prozori = [] {
        // Closing one window may delete another; a QPointer turns null then, and the loop below
        // skips it.
        QList<QPointer<QWidget>> l;
        for (QWidget* w : QApplication::topLevelWidgets()) l << w;
        return l;
    }();
    for (const QPointer<QWidget>& w : prozori)
        if (w && w->objectName() != QLatin1String("frmGlavni")) w->close();
    modBaza::DiskonektujBazu();
    QCoreApplication::exit(0);
}

bool ProgramZavrsen() { return zavrsen_; }

int IzaberiKomitenta(bool blnPostavi) {
    Sesija& s = sesija();
    clsKomitent& komitent = clsKomitent::deljeni();
    komitent.Izbor();
    RecordSet& lista = komitent.rsLista;
    int rezultat = 0;
    if (!lista.IsOpen() || lista.RecordCount() == 0) {
        rezultat = -1;
    } else {
        // A single firm is taken without asking, whatever blnPostavi says.
        if (lista.RecordCount() == 1) {
            lista.MoveFirst();
            rezultat = lista.value(QStringLiteral("Kom_Id")).toInt();
        } else if (blnPostavi) {
            lista.setFilter(QStringLiteral("Kom_Default = 1"));
            // With three firms and one default, that one is taken; with two defaults or none,
            // rezultat stays 0 and the chooser follows.
            if (lista.RecordCount() == 1) {
                lista.MoveFirst();
                rezultat = lista.value(QStringLiteral("Kom_Id")).toInt();
            }
        }
        if (rezultat < 1) {
            // Replaces the default-only filter, which would otherwise still narrow the chooser's
            // list.
            lista.setFilter(QStringLiteral("Kom_Default >= 0"));
            const int izabran = izborKomitenta_ ? izborKomitenta_() : 0;
            // A negative answer becomes 0, since -1 is kept for an empty firm list.
            rezultat = izabran < 1 ? 0 : izabran;
        }
        if (rezultat > 0 && s.lngLogId > 0) komitent.EvidentirajOdabir(s.lngLogId, rezultat);
    }
    if (rezultat > 0) {
        if (blnPostavi) s.lngKomId = rezultat;
        komitent.Vidi(rezultat);
        RecordSet& firma = komitent.rsJedno;
        const bool imaRed = firma.IsOpen() && firma.RecordCount() > 0;
        s.blnPoslovnaJedinica = imaRed && firma.value(QStringLiteral("Pj_Id")).toInt() > 0;
        if (imaRed) {
            const QString slike = modStandardneFunkcije::DajTekstPolja(
                                      firma.value(QStringLiteral("Kom_Path_Za_Slike")))
                                      .trimmed();
            // A firm without a picture folder leaves the session's present one in use.
            if (!slike.isEmpty()) s.strSlikePath = slike;
            UslugeFirme::NapuniRbrAkoTreba();
        }
        s.blnSerijskiBrojevi = UslugeFirme::PostojeSerijskiBrojevi(rezultat);
    }
    // Nothing chosen: the session keeps the firm it has, and that firm's flags.
    return rezultat;
}

}  // namespace zorel::modStart
