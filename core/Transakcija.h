// The scoped transaction guard on a connection (cnBaza unless told otherwise). Opening it
// inside an open transaction joins that one; only the outermost level commits; a level that
// ends without Potvrdi, or Odbaci, makes the whole transaction rollback-only.
#pragma once
#include <QSqlDatabase>

namespace zorel {

class Transakcija {
public:
    Transakcija();  // on cnBaza
    explicit Transakcija(const QSqlDatabase& db);
    ~Transakcija();
    Transakcija(const Transakcija&) = delete;
    Transakcija& operator=(const Transakcija&) = delete;

    // This level's work is done; at the outermost level commits. Raises Greska when the
    // transaction cannot commit (rollback-only, or the commit failed); it is then rolled back.
    void Potvrdi();
    // Marks the whole transaction rollback-only.
    void Odbaci();

    static bool uToku(const QSqlDatabase& db);
    static int dubina(const QSqlDatabase& db);
    // Forgets the state of a connection that was closed.
    static void zaboravi(const QString& konekcija);

private:
    QSqlDatabase db_;
    bool zavrsen_ = false;
};

}  // namespace zorel
