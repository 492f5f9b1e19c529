#include "core/Transakcija.h"

#include "core/Greska.h"
#include "core/TestKuka.h"
#include "core/modBaza.h"

#include <QHash>
#include <QSqlError>

namespace zorel {
namespace {
struct Stanje {
    int dubina = 0;
    bool samoPovratak = false;
};
QHash<QString, Stanje>& stanja() {
    static QHash<QString, Stanje> s;
    return s;
}
Greska greska(const QString& opis) { return Greska(QStringLiteral("Transakcija"), opis); }
}  // namespace

Transakcija::Transakcija() : Transakcija(modBaza::cnBaza()) {}

Transakcija::Transakcija(const QSqlDatabase& db) : db_(db) {
    TestKuka::tacka("pocetak transakcije");
    Stanje& s = stanja()[db_.connectionName()];
    if (s.dubina == 0) {
        if (!db_.transaction()) throw greska(db_.lastError().text());
        s.samoPovratak = false;
    }
    ++s.dubina;
}

Transakcija::~Transakcija() {
    if (zavrsen_) return;
    auto it = stanja().find(db_.connectionName());
    if (it == stanja().end() || it->dubina == 0) return;
    it->samoPovratak = true;
    if (--it->dubina == 0) db_.rollback();
}

void Transakcija::Potvrdi() {
    if (zavrsen_) return;
    Stanje& s = stanja()[db_.connectionName()];
    zavrsen_ = true;
    try {
        TestKuka::tacka("potvrda transakcije");
    } catch (...) {
        s.samoPovratak = true;
        if (--s.dubina == 0) db_.rollback();
        throw;
    }
    if (--s.dubina > 0) {
        if (s.samoPovratak) throw greska(QStringLiteral("Transakcija je ponistena."));
        return;
    }
    if (s.samoPovratak) {
        db_.rollback();
        throw greska(QStringLiteral("Transakcija je ponistena."));
    }
    if (!db_.commit()) {
        const QString opis = db_.lastError().text();
        db_.rollback();
        throw greska(opis);
    }
}

void Transakcija::Odbaci() { stanja()[db_.connectionName()].samoPovratak = true; }

bool Transakcija::uToku(const QSqlDatabase& db) { return dubina(db) > 0; }

int Transakcija::dubina(const QSqlDatabase& db) {
    auto it = stanja().constFind(db.connectionName());
    return it == stanja().constEnd() ? 0 : it->dubina;
}

void Transakcija::zaboravi(const QString& konekcija) { stanja().remove(konekcija); }

}  // namespace zorel
