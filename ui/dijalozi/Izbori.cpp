/*
 * Connects the choice functions to their windows and implements the file choice with its memory of
 * folders. Each window is created for one showing, works on a caller's state object and is
 * destroyed afterwards, so results are read from the state. The file functions fill the shared
 * state, show the dialog, read the path and remember its folder by extension for the rest of the
 * run.
 */
#include "ui/dijalozi/Izbori.h"

#include "core/Modalno.h"
#include "ui/dijalozi/Izb_Broj.h"
#include "ui/dijalozi/Izb_Dana.h"
#include "ui/dijalozi/Izb_Fajla.h"
#include "ui/dijalozi/Izb_Godine.h"
#include "ui/dijalozi/Izb_Opcije.h"
#include "ui/dijalozi/Izb_Word.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace zorel::izbori {
namespace {

// The last folder per extension ("pdf", "xlsx"; letter case ignored).
QHash<QString, QString>& folderi() {
    static QHash<QString, QString> f;
    return f;
}

QString bezTacke(const QString& nastavak) {
    QString n = nastavak;
    // "*." has to go before the single dots, or "*.pdf" would become "*pdf". "*.*" is reduced to
    // "*".
    n.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
    return n;
}
QString vrstaFajla(const QString& nastavak) { return bezTacke(nastavak).toLower(); }

bool jeFolder(const QString& put) { return !put.isEmpty() && QFileInfo(put).isDir(); }

template <class Forma, class Stanje>
void prikaziProzor(Stanje& s) {
    // The dialog lives on the stack, so its destructor has run by the time the caller looks at the
    // state.
    Forma f(s, QApplication::activeWindow());
    Modalno::PrikaziModalno(&f);
}

// The dialogs' windows behind core's Prikazi.
class PrikazProzora : public Prikaz {
  public:
    void prikazi(Dana& s) override { prikaziProzor<Izb_Dana>(s); }
    void prikazi(Godine& s) override { prikaziProzor<Izb_Godine>(s); }
    void prikazi(Broj& s) override { prikaziProzor<Izb_Broj>(s); }
    void prikazi(Opcije& s) override { prikaziProzor<Izb_Opcije>(s); }
    void prikazi(OpcijeChk& s) override { prikaziProzor<Izb_Opcije_Chk>(s); }
    void prikazi(Fajla& s) override { prikaziProzor<Izb_Fajla>(s); }
    void prikazi(FajlaNovog& s) override { prikaziProzor<Izb_Fajla_Novog>(s); }
};

}  // namespace

void InstalirajPrikaz() {
    // Static, so the pointer handed over stays valid after this function returns.
    static PrikazProzora p;
    postaviPrikaz(&p);
}

void PrikaziWord() {
    Izb_Word f(QApplication::activeWindow());
    Modalno::PrikaziModalno(&f);
}

QString PoslednjiFolder(const QString& nastavak) {
    // An unknown extension gives an empty string, which jeFolder rejects, as it does a folder
    // deleted in the meantime.
    const QString f = folderi().value(vrstaFajla(nastavak));
    return jeFolder(f) ? f : FolderDokumenata();
}

void ZaboraviFoldere() { folderi().clear(); }

QString FolderDokumenata() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return jeFolder(d) ? d : QDir::homePath();
}

QString PocetniFolder(const QString& folder) {
    return jeFolder(folder) ? folder : FolderDokumenata();
}

namespace {

QString izaberiFajlIzbori(bool novi, const QString& folder, const QString& nastavak,
                          const QString& ime) {
    // The user's files are not kept in the program's own folder.
    const QString program = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    const QString zadati = QDir(folder).absolutePath();
    // The added slash keeps a neighbour apart: "/opt/app2" is not inside "/opt/app", but
    // "/opt/app/data" is.
    const bool uProgramu = zadati == program || zadati.startsWith(program + u'/');
    const QString poslednji = folderi().value(vrstaFajla(nastavak));
    // The remembered folder wins over the one passed in, which counts only if it exists and lies
    // outside the program's folder.
    const QString pocetni = jeFolder(poslednji)              ? poslednji
                            : jeFolder(folder) && !uProgramu ? folder
                                                             : FolderDokumenata();
    QString put;
    if (novi) {
        FajlaNovog& s = fajlaNovog();
        s.strIniPath = pocetni;
        s.strIniIme = ime;
        s.strNastavak = nastavak;
        // The state is shared between calls, so an old path must go first; otherwise closing the
        // window could return it as a new choice.
        s.Path.clear();
        Prikazi(s);
        put = s.Path;
    } else {
        Fajla& s = fajla();
        s.IniPath = pocetni;
        const QString n = bezTacke(nastavak);
        // "pdf", ".pdf" and "*.pdf" all end up as "*.pdf", and an empty extension lists every
        // file.
        s.strNastavak = n.isEmpty() ? QStringLiteral("*.*") : QStringLiteral("*.") + n;
        Prikazi(s);
        put = s.blnIzbor ? s.Path : QString();
    }
    // A cancel yields an empty path and leaves the remembered folder alone.
    if (!put.isEmpty()) folderi().insert(vrstaFajla(nastavak), QFileInfo(put).absolutePath());
    return put;
}

}  // namespace

QString IzaberiFajl(bool novi, const QString& folder, const QString& nastavak) {
    return izaberiFajlIzbori(novi, folder, nastavak, QString());
}

QString IzaberiNoviFajl(const QString& ime, const QString& nastavak) {
    // The empty folder is never accepted as a starting point, so the dialog opens on the
    // remembered folder or the documents folder.
    return izaberiFajlIzbori(true, QString(), nastavak, ime);
}

}  // namespace zorel::izbori
