#include "retail/kasa/Cekanje.h"

#include "data/Poruke.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>

namespace zorel::kasa {
namespace {

constexpr qint64 kKorakCekanja = 1000;

Cekanje& cekanje() {
    static Cekanje c;
    return c;
}

// The reason of the next failure, when a wait for the device ran out.
bool& nePreuzima() {
    static bool n = false;
    return n;
}

qint64 pravoVreme() {
    static QElapsedTimer t = [] {
        QElapsedTimer x;
        x.start();
        return x;
    }();
    return t.nsecsElapsed() / 1000;
}

void pravKorak() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1); }

// A busy window without a button over the active one, while the device is waited for.
void pravaPoruka(const QString& tekst) {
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

bool cekajUredjaj(const std::function<bool()>& gotovo, qint64 najduze) {
    nePreuzima() = false;
    if (gotovo()) return true;
    poruka(QString::fromUtf8("Čeka se da fiskalni uređaj preuzme podatke..."));
    bool jeste = false;
    for (qint64 cekano = 0; !(jeste = gotovo()) && cekano < najduze; cekano += kKorakCekanja)
        Sacekaj(kKorakCekanja);
    poruka(QString());
    nePreuzima() = !jeste;
    return jeste;
}

void greska() {
    greska(nePreuzima() ? QString::fromUtf8("Fiskalni uređaj ne preuzima podatke")
                        : QStringLiteral("Greska!"));
}

void greska(const QString& tekst) {
    nePreuzima() = false;
    Poruke::PrikaziGresku(QStringLiteral("Kasa"), tekst);
}

}  // namespace zorel::kasa
