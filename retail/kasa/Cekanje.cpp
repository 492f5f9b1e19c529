#include "retail/kasa/Cekanje.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace zorel::kasa {
namespace {

Cekanje& cekanje() {
    static Cekanje c;
    return c;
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

}  // namespace zorel::kasa
