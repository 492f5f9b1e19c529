#include "core/modStart.h"

#include "core/KlijentIni.h"
#include "core/Sesija.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>

namespace zorel::modStart {
namespace {
std::function<int(const QString&)> nalazacJezika_;
std::function<void()> ucitavanjeParametara_;
std::function<void()> prijava_;

// Every start-up step runs with its errors ignored: a failing step is skipped.
template <class F>
void bezGresaka(F&& korak) {
    try {
        korak();
    } catch (const std::exception&) {
    }
}
}  // namespace

void postaviNalazacJezika(std::function<int(const QString&)> f) { nalazacJezika_ = std::move(f); }
void postaviUcitavanjeParametara(std::function<void()> f) { ucitavanjeParametara_ = std::move(f); }
void postaviPrijavu(std::function<void()> f) { prijava_ = std::move(f); }

void ProcitajPodesavanja(const QString& programFolder) {
    Sesija& s = sesija();
    s.strProgramPath = QDir::toNativeSeparators(programFolder);
    s.strHelpFile = PomocniFajl(s.strProgramPath);
    s.strIniFile = s.strProgramPath + QDir::separator() + QStringLiteral("klijent.ini");
    static_cast<KlijentPodesavanja&>(s) = ProcitajKlijentIni(s.strIniFile, s.strProgramPath);
    // The login of connection strings the program builds is installation configuration,
    // kept outside "klijent.ini" and never shown.
    const QString konfiguracija = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                      .filePath(QStringLiteral("baza.ini"));
    s.strBazaKorisnik = modOpsti::CitajIni(konfiguracija, QStringLiteral("Baza"), QStringLiteral("Korisnik"),
                                           QStringLiteral("sa"));
    s.strBazaLozinka = modOpsti::CitajIni(konfiguracija, QStringLiteral("Baza"), QStringLiteral("Lozinka"), QString());
}

void PostaviJezik() {
    Sesija& s = sesija();
    s.lngJzId = 0;
    if (nalazacJezika_) {
        const int id = nalazacJezika_(s.strJezik);
        s.lngJzId = id > 0 ? id : 0;
    }
}

void UcitajParametre() {
    if (ucitavanjeParametara_) ucitavanjeParametara_();
}

bool Main() {
    bezGresaka([] { ProcitajPodesavanja(QCoreApplication::applicationDirPath()); });
    bool povezan = false;
    bezGresaka([&] { povezan = modBaza::PoveziBazu(); });
    if (povezan) {
        bezGresaka([] { PostaviJezik(); });
        bezGresaka([] { UcitajParametre(); });
        bezGresaka([] {
            if (prijava_) prijava_();
        });
    }
    bezGresaka([] { modMetod::PostaviVrstuDelatnosti(); });
    return povezan;
}

void ZavrsiProgram() {
    modBaza::DiskonektujBazu();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() != QLatin1String("frmGlavni")) w->close();
    QCoreApplication::exit(0);
}

}  // namespace zorel::modStart

namespace zorel::modMetod {
void PostaviVrstuDelatnosti() {
    sesija().strVrstaDelatnosti = QStringLiteral("AGENCIJA");
    sesija().blnUgostitelj = sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ");
}
}  // namespace zorel::modMetod
