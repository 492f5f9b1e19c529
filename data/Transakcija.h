// The scoped transaction guard on a connection (cnBaza unless told otherwise). Opening it
// inside an open transaction joins that one; only the outermost level commits; a level that
// ends without Potvrdi, or Odbaci, makes the whole transaction rollback-only.
#pragma once
#include <QSqlDatabase>
#include <functional>

namespace zorel {

class Transakcija {
  public:
    Transakcija();  // on cnBaza
    explicit Transakcija(const QSqlDatabase& db);
    // On cnBaza, for work that runs only through the data layer: when this level opens the
    // transaction, PostgreSQL's BEGIN goes with its first statement, in one exchange (a
    // statement run past the data layer before any other would not be in the transaction).
    struct SaPrvomNaredbom {};
    explicit Transakcija(SaPrvomNaredbom);
    ~Transakcija();
    Transakcija(const Transakcija&) = delete;
    Transakcija& operator=(const Transakcija&) = delete;

    // This level's work is done; at the outermost level commits. Raises Greska when the
    // transaction cannot commit (rollback-only, or the commit failed); it is then rolled back.
    void Potvrdi();
    // Marks the whole transaction rollback-only.
    void Odbaci();
    // The same for db's transaction in progress, from outside its guards; nothing when none is.
    static void Odbaci(const QSqlDatabase& db);

    // Work on another database that stands or falls with db's transaction in progress: `f` of
    // predPotvrdom runs just before its outermost commit (an exception rolls it back and
    // Potvrdi raises it); `f` of posleOdbacivanja runs once it was rolled back, whichever way.
    // Greska when db has no transaction in progress.
    static void predPotvrdom(const QSqlDatabase& db, std::function<void()> f);
    static void posleOdbacivanja(const QSqlDatabase& db, std::function<void()> f);

    static bool uToku(const QSqlDatabase& db);
    static int dubina(const QSqlDatabase& db);
    // The transaction in progress on db, different for each one the program opens; 0 when none
    // is in progress.
    static quint64 oznaka(const QSqlDatabase& db);
    // Forgets the state of a connection that was closed.
    static void zaboravi(const QString& konekcija);

  private:
    Transakcija(const QSqlDatabase& db, bool saPrvomNaredbom);
    QSqlDatabase db_;
    bool zavrsen_ = false;
};

// A savepoint in db's transaction in progress: what runs while it lives is undone alone when it
// ends without Potvrdi, and the transaction goes on, also when a failure inside marked it
// rollback-only; the work tied to the transaction meanwhile (predPotvrdom, posleOdbacivanja)
// goes with it. Writes still held back then (OdlozeniUpis) cannot be undone alone: the whole
// transaction is rollback-only. Greska when db has no transaction in progress or it is
// rollback-only already.
class TackaPovratka {
  public:
    explicit TackaPovratka(const QSqlDatabase& db);
    ~TackaPovratka();
    TackaPovratka(const TackaPovratka&) = delete;
    TackaPovratka& operator=(const TackaPovratka&) = delete;
    // Keeps the work; Greska (after undoing it) when a failure inside marked it rollback-only.
    void Potvrdi();

  private:
    void vrati();
    QSqlDatabase db_;
    QString ime_;
    size_t pred_ = 0, posle_ = 0;
    bool zavrsen_ = false;
};

}  // namespace zorel
