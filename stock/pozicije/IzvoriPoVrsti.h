// The registry behind the sources that other folders' documents give the position lists
// (what they hold back or take): sources by kind and name in the order of registration, and
// the union of one kind's SELECTs.
#pragma once
#include "data/Upisnik.h"

#include <QStringList>
#include <utility>

namespace zorel {

template <class Izvor, class Vrsta = decltype(Izvor::vrsta)>
class IzvoriPoVrsti {
  public:
    explicit IzvoriPoVrsti(const QString& ime) : r_(ime) {}
    void registruj(const Izvor& i) { r_.registruj({i.vrsta, i.naziv}, i); }
    void odjavi(Vrsta v, const QString& naziv) { r_.odjavi({v, naziv}); }
    // "SELECT izN.<column>, ... FROM (<source>) izN" for each source of the kind, joined by
    // UNION ALL; `prazan` when there is none.
    QString unija(Vrsta v, const QStringList& kolone, const QString& prazan) const {
        QStringList delovi;
        int n = 0;
        for (const auto& [k, izvor] : r_.unosi()) {
            if (k.first != v) continue;
            const QString a = QStringLiteral("iz") + QString::number(n++);
            QStringList c;
            for (const QString& k : kolone) c << a + QLatin1Char('.') + k;
            delovi << QStringLiteral("SELECT ") + c.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM (") + izvor.upit + QStringLiteral(") ") + a;
        }
        return delovi.isEmpty() ? prazan : delovi.join(QStringLiteral(" UNION ALL "));
    }

  private:
    Upisnik<std::pair<Vrsta, QString>, Izvor, kljuc::Tacan, nacin::PoUpisu> r_;
};

}  // namespace zorel
