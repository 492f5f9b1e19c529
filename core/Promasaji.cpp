#include "core/Promasaji.h"

#include <QMutex>
#include <QStringList>

namespace zorel::promasaji {
namespace {

struct StanjePromasaja {
    QMutex mutex;
    std::vector<Promasaj> promasaji;
    QStringList opsezi;
    int ocekivanih = 0;
};

StanjePromasaja& stanjePromasaja() {
    static StanjePromasaja s;
    return s;
}

}  // namespace

void zabelezi(const QString& gde, const QString& sta, const QString& ime) {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    if (s.ocekivanih > 0) return;
    const QString kod = gde.isEmpty() && !s.opsezi.isEmpty() ? s.opsezi.back() : gde;
    for (const Promasaj& p : s.promasaji)
        if (p.gde == kod && p.sta == sta && p.ime.compare(ime, Qt::CaseInsensitive) == 0) return;
    s.promasaji.push_back({kod, sta, ime});
}

std::vector<Promasaj> svi() {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    return s.promasaji;
}

void ocisti() {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    s.promasaji.clear();
}

QString opis() {
    QStringList l;
    for (const Promasaj& p : svi()) l << p.gde + QStringLiteral(": ") + p.sta + u' ' + p.ime;
    return l.join(u'\n');
}

Opseg::Opseg(const QString& ime) {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    s.opsezi << ime;
}

Opseg::~Opseg() {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    s.opsezi.removeLast();
}

QString tekuciOpseg() {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    return s.opsezi.isEmpty() ? QString() : s.opsezi.back();
}

Ocekivani::Ocekivani() {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    ++s.ocekivanih;
}

Ocekivani::~Ocekivani() {
    StanjePromasaja& s = stanjePromasaja();
    const QMutexLocker zakljucano(&s.mutex);
    --s.ocekivanih;
}

}  // namespace zorel::promasaji
