#include "sales/ugovori/IznosiUgovora.h"

#include "data/Greska.h"
#include "data/Upisnik.h"

namespace zorel::sales::ugovori::IznosiUgovora {
namespace {
// Created on the first call, so registration works whatever order the static objects of other
// units are built in.
Upisnik<QString, QString>& izvori() {
    static Upisnik<QString, QString> u(QStringLiteral("Iznosi ugovora"));
    return u;
}
}  // namespace

const QStringList& kolone() {
    static const QStringList k{QStringLiteral("Iznos_UR"), QStringLiteral("Placeno_UR"),
                               QStringLiteral("Placeno_IR")};
    return k;
}

void registruj(const QString& kolona, const QString& upit) {
    // Refuses a misspelt column at registration; otherwise its query would sit in the register and
    // the list would go on showing 0.
    if (!kolone().contains(kolona))
        throw Greska(QStringLiteral("Iznosi ugovora"),
                     QStringLiteral("Nepoznata kolona ") + kolona);
    izvori().registruj(kolona, upit);
}

void odjavi(const QString& kolona) { izvori().odjavi(kolona); }

// A miss becomes an empty string, so callers test isEmpty.
QString upit(const QString& kolona) {
    const QString* u = izvori().nadji(kolona);
    return u ? *u : QString();
}

}  // namespace zorel::sales::ugovori::IznosiUgovora
