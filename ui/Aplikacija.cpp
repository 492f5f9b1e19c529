/*
 * Turns exceptions into error reports so that the program can go on, and sets the default locale
 * with Qt's translator. notify() and RadnjaKorisnika() both catch around the work, hand the error
 * to modOpsti::PrijaviGresku with a source and a member name, and return false. notify() finds the
 * source from the receiver and also catches what is no std::exception; RadnjaKorisnika() takes
 * both names from its caller and lets such an exception through.
 */
#include "ui/Aplikacija.h"

#include "core/modOpsti.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <exception>

namespace zorel {
namespace {

// The form the receiver belongs to, as the report's source.
QString izvorDogadjaja(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o))
        if (QWidget* prozor = w->window(); prozor && !prozor->objectName().isEmpty())
            return prozor->objectName();
    // Reached when the receiver is no widget or its window has no name; a null receiver gives a
    // null string.
    return o ? QString::fromLatin1(o->metaObject()->className()) : QString();
}

}  // namespace

Aplikacija::Aplikacija(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplikacija::notify(QObject* primalac, QEvent* dogadjaj) {
    const auto prijavi = [&](const std::exception* e) {
        // The report itself must not throw out of the event loop.
        try {
            const QString izvor = izvorDogadjaja(primalac);
            const QString clan = QStringLiteral("Dogadjaj %1").arg(int(dogadjaj->type()));
            if (e)
                modOpsti::PrijaviGresku(*e, izvor, clan);
            else
                modOpsti::PrijaviGresku(std::runtime_error("Nepoznata greska"), izvor, clan);
        } catch (...) {
        }
    };
    try {
        return QApplication::notify(primalac, dogadjaj);
    } catch (const std::exception& e) {
        prijavi(&e);
    } catch (...) {
        prijavi(nullptr);
    }
    return false;
}

QLocale SrpskiLokal() { return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia); }

void PostaviLokal() {
    QLocale::setDefault(SrpskiLokal());
    // Debian ships no Serbian translation of Qt's own dialogs; where one is installed it is used.
    static QTranslator qt;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* ime : {"qtbase_sr@latin", "qtbase_sr_Latn", "qt_sr@latin", "qt_sr_Latn"}) {
        if (qt.load(QLatin1String(ime), folder)) {
            // Qt keeps the pointer without owning the translator, so it is static and outlives
            // this call.
            QCoreApplication::installTranslator(&qt);
            break;
        }
    }
}

bool RadnjaKorisnika(const QString& izvor, const QString& clan,
                     const std::function<void()>& radnja) {
    try {
        radnja();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, clan);
    }
    return false;
}

}  // namespace zorel
