// PostgreSQL: statements whose results their callers do not wait for (a lock, writes held
// back), queued on the connection and sent together with the next statement
// that is waited for, in one exchange with the server (libpq's pipeline). The server runs them
// in their order, each as it would run alone, with its own snapshot; only the client does not
// wait between them. A queued statement's failure is raised by the call that sends it and leaves
// the transaction rollback-only. Every statement of the data layer sends what is queued before
// it runs, or with it. Nothing is queued on SQLite or outside a transaction.
// Reads known in advance may be announced: they go after the next statement waited for, and
// the same read made right after it takes their result instead of another exchange. Any other
// statement of the data layer drops such results first. In a transaction the data layer's kept
// statements go this way even alone: by their prepared names, their values as parameters.
#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QSqlDriver;
struct pg_conn;
struct pg_result;

namespace zorel::Cevovod {

// The value a queued statement's first column must read, and the Greska raised when it does not.
// With `naServeru` the statement's own text fails it otherwise, with an invalid cast (SQLSTATE
// 22P02): such a statement may go with the COMMIT, and that failure raises the Greska.
struct Ocekivano {
    qlonglong vrednost = 0;
    QString modul, opis;
    bool naServeru = false;
};

// A statement as it goes to the server: a statement prepared there, by its name, with its
// values as text (nullopt: Null), or without a name the text `tekst` as it is.
struct Izvrsenje {
    QByteArray ime;
    std::vector<std::optional<QByteArray>> vrednosti;
    QByteArray tekst;
    bool prazno() const { return ime.isEmpty() && tekst.isEmpty(); }
    bool operator==(const Izvrsenje&) const = default;
};

struct Brisac {
    void operator()(pg_result* r) const;
};
using Ishod = std::unique_ptr<pg_result, Brisac>;

// The libpq connection under a PostgreSQL driver; nullptr for another engine or a closed one.
pg_conn* veza(const QSqlDriver* d);

// PostgreSQL: begins db's transaction: BEGIN is sent, and its answer read with the next
// statement; saPrvomNaredbom: it goes first in the next exchange, which every statement of the
// data layer makes before it runs (one run past the data layer before any is not in the
// transaction). false on another engine, where the caller begins it.
bool zapocni(const QSqlDatabase& db, bool saPrvomNaredbom = false);
// Queues a statement on the transaction in progress; `drzi` keeps the prepared statement it
// names from being dropped before it is sent.
void dodaj(const QSqlDriver* d, Izvrsenje i, std::optional<Ocekivano> o = std::nullopt,
           std::shared_ptr<const void> drzi = {});
// Announces a read on the transaction in progress: it goes to the server after the next
// statement that is waited for, in the same exchange, and its result is kept until anything
// else runs on the connection (a failure of it raises with that exchange).
void najavi(const QSqlDriver* d, Izvrsenje i, std::shared_ptr<const void> drzi = {});
// The kept result of the read `i`, taken (nullptr when there is none; a read announced and not
// sent yet is then no longer announced).
Ishod uzmi(const QSqlDriver* d, const Izvrsenje& i);
// Whether the connection's transaction in progress was begun here (its statements may go to the
// server by their prepared names, alone or with others).
bool uToku(const QSqlDriver* d);
// Whether something waits to be sent on the connection, or results are kept on it.
bool ceka(const QSqlDriver* d);
// Sends what waits and then `i` (nothing more when empty) in one exchange; `i`'s result, or
// TehnickaGreska with the server's text when it failed. With `i` empty and nothing waiting,
// nothing is sent. Kept results are dropped.
Ishod posalji(const QSqlDriver* d, const Izvrsenje& i = {});
// Commits db's transaction: what waits goes with the COMMIT. false with the reason when the commit
// failed; a waiting statement's failure raises.
bool potvrdi(QSqlDatabase& db, QString* razlog);
// Rolls db's transaction back; what waits is dropped.
void odbaci(QSqlDatabase& db);
// Forgets what a connection being closed holds.
void zaboravi(const QString& konekcija);

}  // namespace zorel::Cevovod
