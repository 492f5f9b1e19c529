/*
 * Paces the exchange of files with the fiscal device and keeps the reason of its last failure.
 * Sacekaj turns the clock in small steps so that the window keeps repainting, and cekajUredjaj
 * polls a condition on top of it. The folder checks build on one another, isprazni on postoji on
 * postavljen, and the first to fail stores the reason that the next greska() shows and clears.
 */
#include "retail/kasa/Cekanje.h"

#include "data/Poruke.h"
#include "retail/kasa/clsKasa.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <utility>

namespace zorel::kasa {
namespace {

constexpr qint64 kKorakCekanja = 1000;

Cekanje& cekanje() {
    static Cekanje c;
    return c;
}

// The reason the next failure gives: a wait for the device that ran out, a folder not set.
QString& razlog() {
    static QString r;
    return r;
}

qint64 pravoVreme() {
    static QElapsedTimer t = [] {
        QElapsedTimer x;
        x.start();
        return x;
    }();
    return t.nsecsElapsed() / 1000;
}

// User input is held back during the step, so a click cannot start another command in the middle
// of a hand-off; repaints and timers still run.
void pravKorak() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1); }

// A busy window without a button over the active one, while the device is waited for.
void pravaPoruka(const QString& tekst) {
    // A QPointer, because the window is a child of the then active one and is deleted with it; the
    // next message then builds a new one.
    static QPointer<QProgressDialog> d;
    if (tekst.isEmpty()) {
        if (d) d->hide();
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (!d) {
        d = new QProgressDialog(tekst, QString(), 0, 0, QApplication::activeWindow());
        d->setWindowTitle(QStringLiteral("Kasa"));
        d->setCancelButton(nullptr);
        d->setMinimumDuration(0);
        d->setWindowModality(Qt::ApplicationModal);
    }
    d->setLabelText(tekst);
    d->show();
}

void poruka(const QString& tekst) {
    const Cekanje& c = cekanje();
    // A replaced clock or step without its own message stays silent, so no window opens.
    if (c.poruka)
        c.poruka(tekst);
    else if (!c.mikrosekunde && !c.korak)
        pravaPoruka(tekst);
}

}  // namespace

void postaviCekanje(Cekanje c) { cekanje() = std::move(c); }

void Sacekaj(qint64 mikrosekundi) {
    if (mikrosekundi <= 0) return;
    const auto sada = [] {
        return cekanje().mikrosekunde ? cekanje().mikrosekunde() : pravoVreme();
    };
    const qint64 kraj = sada() + mikrosekundi;
    while (sada() < kraj) {
        if (cekanje().korak)
            cekanje().korak();
        else
            pravKorak();
    }
}

// The first look comes before the message, so a device that is already done shows no window.
bool cekajUredjaj(const std::function<bool()>& gotovo, qint64 najduze) {
    razlog().clear();
    if (gotovo()) return true;
    poruka(QString::fromUtf8("Čeka se da fiskalni uređaj preuzme podatke..."));
    bool jeste = false;
    // The condition is checked once more after the last pause. With najduze 2500 it is looked at
    // after 0, 1000, 2000 and 3000 microseconds.
    for (qint64 cekano = 0; !(jeste = gotovo()) && cekano < najduze; cekano += kKorakCekanja)
        Sacekaj(kKorakCekanja);
    poruka(QString());
    if (!jeste) razlog() = QString::fromUtf8("Fiskalni uređaj ne preuzima podatke");
    return jeste;
}

void greska() {
    // Taking the reason out empties it, so a later failure cannot show an old one.
    const QString r = std::exchange(razlog(), QString());
    greska(r.isEmpty() ? QStringLiteral("Greska!") : r);
}

void greska(const QString& tekst) {
    razlog().clear();
    Poruke::PrikaziGresku(QStringLiteral("Kasa"), tekst);
}

void zapamti(const QString& r) { razlog() = r; }

bool jePutanja(const QString& putanja) {
    return !putanja.isEmpty() && putanja != u"?" && !QDir::isRelativePath(putanja);
}

bool postavljen(const QString& putanja, const QString& naziv) {
    if (jePutanja(putanja)) return true;
    zapamti(QString::fromUtf8("Folder '%1' fiskalnog uređaja nije podešen (klijent.ini, [Fiskal])")
                .arg(naziv));
    return false;
}

bool postoji(const QString& putanja, const QString& naziv) {
    if (!postavljen(putanja, naziv)) return false;
    if (QDir(putanja).exists()) return true;
    zapamti(QString::fromUtf8("Folder '%1' fiskalnog uređaja ne postoji: %2")
                .arg(naziv, QDir::toNativeSeparators(putanja)));
    return false;
}

bool isprazni(const QString& putanja, const QString& naziv) {
    if (!postoji(putanja, naziv)) return false;
    if (clsKasa::OcistiFolder(putanja)) return true;
    zapamti(QString::fromUtf8("Folder '%1' fiskalnog uređaja ne može da se isprazni: %2")
                .arg(naziv, QDir::toNativeSeparators(putanja)));
    return false;
}

}  // namespace zorel::kasa
