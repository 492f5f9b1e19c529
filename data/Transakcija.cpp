#include "data/Transakcija.h"

#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/OdlozeniUpis.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/TehnickaGreska.h"
#include "data/TestKuka.h"
#include "data/Veze.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <utility>
#include <vector>

namespace zorel {
namespace {
struct Stanje {
    int dubina = 0;
    quint64 oznaka = 0;
    bool samoPovratak = false;
    std::vector<std::function<void()>> predPotvrdom, posleOdbacivanja;
};
QHash<QString, Stanje>& stanja() {
    static QHash<QString, Stanje> s;
    return s;
}
Greska greskaTransakcija(const QString& opis) {
    return Greska(QStringLiteral("Transakcija"), opis);
}

// The outermost level was rolled back: the work tied to it is undone. Nothing may escape a
// rollback (it also runs from a destructor).
void odbaceno(QSqlDatabase& db, Stanje& s) {
    Cevovod::odbaci(db);
    auto posle = std::exchange(s.posleOdbacivanja, {});
    s.predPotvrdom.clear();
    for (auto& f : posle) {
        try {
            f();
        } catch (...) {
        }
    }
}

// SQLite: the write lock is taken when the transaction begins, so a second process on the file
// waits for it within the busy time-out. Under a deferred BEGIN it is taken at the first write,
// after the reads; a writer whose snapshot another process has changed meanwhile cannot wait
// then and fails at once ("database is locked"). A read-only database has no write lock to
// take. The driver's COMMIT and ROLLBACK end either kind. PostgreSQL's BEGIN goes to the server
// at once, so that every statement run on the connection, also one run past the data layer, is in
// the transaction; its answer is read with the next statement (Cevovod). saPrvomNaredbom: it
// goes with the first statement of the data layer, in its exchange.
void zapocni(QSqlDatabase& db, bool saPrvomNaredbom) {
    if (Dijalekt::motor(db) == Dijalekt::Motor::SQLite && !sqliteSamoCitanje(sqliteVeza(db))) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw TehnickaGreska(QStringLiteral("Transakcija"), QString(), q.lastError().text());
    } else if (!Cevovod::zapocni(db, saPrvomNaredbom) && !db.transaction()) {
        throw TehnickaGreska(QStringLiteral("Transakcija"), QString(), db.lastError().text());
    }
}
}  // namespace

Transakcija::Transakcija() : Transakcija(Veze::cnBaza()) {}

Transakcija::Transakcija(const QSqlDatabase& db) : Transakcija(db, false) {}

Transakcija::Transakcija(SaPrvomNaredbom) : Transakcija(Veze::cnBaza(), true) {}

Transakcija::Transakcija(const QSqlDatabase& db, bool saPrvomNaredbom) : db_(db) {
    Stanje& s = stanja()[db_.connectionName()];
    try {
        TestKuka::tacka("pocetak transakcije");
    } catch (...) {
        // A level that cannot open fails the transaction it would have joined.
        if (s.dubina > 0) s.samoPovratak = true;
        throw;
    }
    if (s.dubina == 0) {
        zapocni(db_, saPrvomNaredbom);
        s.samoPovratak = false;
        static quint64 poslednja = 0;
        s.oznaka = ++poslednja;
    }
    ++s.dubina;
}

Transakcija::~Transakcija() {
    if (zavrsen_) return;
    auto it = stanja().find(db_.connectionName());
    if (it == stanja().end() || it->dubina == 0) return;
    it->samoPovratak = true;
    if (--it->dubina == 0) odbaceno(db_, *it);
}

void Transakcija::Potvrdi() {
    if (zavrsen_) return;
    Stanje& s = stanja()[db_.connectionName()];
    zavrsen_ = true;
    try {
        TestKuka::tacka("potvrda transakcije");
        // Rows held back go in while the outermost level still holds the transaction.
        if (s.dubina == 1 && !s.samoPovratak) OdlozeniUpis::upisi(db_);
    } catch (...) {
        s.samoPovratak = true;
        if (--s.dubina == 0) odbaceno(db_, s);
        throw;
    }
    if (--s.dubina > 0) {
        if (s.samoPovratak) throw greskaTransakcija(QStringLiteral("Transakcija je ponistena."));
        return;
    }
    if (s.samoPovratak) {
        odbaceno(db_, s);
        throw greskaTransakcija(QStringLiteral("Transakcija je ponistena."));
    }
    try {
        for (auto pred = std::exchange(s.predPotvrdom, {}); auto& f : pred) f();
    } catch (...) {
        odbaceno(db_, s);
        throw;
    }
    QString opis;
    bool potvrdjeno = false;
    try {
        potvrdjeno = Cevovod::potvrdi(db_, &opis);
    } catch (...) {
        odbaceno(db_, s);
        throw;
    }
    if (!potvrdjeno) {
        odbaceno(db_, s);
        throw greskaTransakcija(opis);
    }
    s.posleOdbacivanja.clear();
}

void Transakcija::predPotvrdom(const QSqlDatabase& db, std::function<void()> f) {
    Stanje& s = stanja()[db.connectionName()];
    if (s.dubina == 0) throw greskaTransakcija(QStringLiteral("Transakcija nije u toku."));
    s.predPotvrdom.push_back(std::move(f));
}

void Transakcija::posleOdbacivanja(const QSqlDatabase& db, std::function<void()> f) {
    Stanje& s = stanja()[db.connectionName()];
    if (s.dubina == 0) throw greskaTransakcija(QStringLiteral("Transakcija nije u toku."));
    s.posleOdbacivanja.push_back(std::move(f));
}

void Transakcija::Odbaci() { stanja()[db_.connectionName()].samoPovratak = true; }

void Transakcija::Odbaci(const QSqlDatabase& db) {
    auto it = stanja().find(db.connectionName());
    if (it != stanja().end() && it->dubina > 0) it->samoPovratak = true;
}

bool Transakcija::uToku(const QSqlDatabase& db) { return dubina(db) > 0; }

quint64 Transakcija::oznaka(const QSqlDatabase& db) {
    auto it = stanja().constFind(db.connectionName());
    return it == stanja().constEnd() || it->dubina == 0 ? 0 : it->oznaka;
}

int Transakcija::dubina(const QSqlDatabase& db) {
    auto it = stanja().constFind(db.connectionName());
    return it == stanja().constEnd() ? 0 : it->dubina;
}

namespace {
// Savepoints nest with their guards, so one name serves them all: a statement names the latest.
const QString kTacka = QStringLiteral(" zorel_tacka");
}  // namespace

TackaPovratka::TackaPovratka(const QSqlDatabase& db) : db_(db) {
    Stanje& s = stanja()[db_.connectionName()];
    if (s.dubina == 0) throw greskaTransakcija(QStringLiteral("Transakcija nije u toku."));
    if (s.samoPovratak) throw greskaTransakcija(QStringLiteral("Transakcija je ponistena."));
    pred_ = s.predPotvrdom.size();
    posle_ = s.posleOdbacivanja.size();
    try {
        Sql::izvrsi(db_, QStringLiteral("SAVEPOINT") + kTacka);
    } catch (...) {
        s.samoPovratak = true;
        throw;
    }
}

TackaPovratka::~TackaPovratka() {
    if (!zavrsen_) vrati();
}

void TackaPovratka::Potvrdi() {
    if (zavrsen_) return;
    Stanje& s = stanja()[db_.connectionName()];
    if (s.samoPovratak) {
        vrati();
        throw greskaTransakcija(QStringLiteral("Transakcija je ponistena."));
    }
    zavrsen_ = true;
    try {
        Sql::izvrsi(db_, QStringLiteral("RELEASE SAVEPOINT") + kTacka);
    } catch (...) {
        s.samoPovratak = true;
        throw;
    }
}

// Back to the savepoint: what was sent since (statements still queued go first and are undone
// with it) and the work tied to it are undone, and the transaction is usable again. When that
// cannot be done it stays rollback-only. Nothing escapes (it also runs from the destructor).
void TackaPovratka::vrati() {
    zavrsen_ = true;
    auto it = stanja().find(db_.connectionName());
    if (it == stanja().end() || it->dubina == 0) return;
    Stanje& s = *it;
    if (OdlozeniUpis::drzi(db_)) {
        s.samoPovratak = true;
        return;
    }
    const QString povratak = QStringLiteral("ROLLBACK TO SAVEPOINT") + kTacka;
    bool vraceno = false;
    // A queued statement's failure is raised by the first try, which sends it.
    for (int pokusaj = 0; pokusaj < 2 && !vraceno; ++pokusaj) {
        try {
            Sql::izvrsi(db_, povratak);
            Sql::izvrsi(db_, QStringLiteral("RELEASE SAVEPOINT") + kTacka);
            vraceno = true;
        } catch (...) {
        }
    }
    if (!vraceno) {
        s.samoPovratak = true;
        return;
    }
    s.samoPovratak = false;
    if (s.predPotvrdom.size() > pred_) s.predPotvrdom.resize(pred_);
    std::vector<std::function<void()>> posle;
    if (s.posleOdbacivanja.size() > posle_) {
        posle.assign(std::make_move_iterator(s.posleOdbacivanja.begin() + qsizetype(posle_)),
                     std::make_move_iterator(s.posleOdbacivanja.end()));
        s.posleOdbacivanja.resize(posle_);
    }
    for (auto& f : posle) {
        try {
            f();
        } catch (...) {
        }
    }
}

void Transakcija::zaboravi(const QString& konekcija) {
    OdlozeniUpis::zaboravi(konekcija);
    Cevovod::zaboravi(konekcija);
    stanja().remove(konekcija);
}

}  // namespace zorel
