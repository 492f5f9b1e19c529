// ZasebnaVeza: a named connection of its own on a connection string, for work on another
// database beside cnBaza. The database's schema is its own and is not applied. The connection
// is closed when the guard ends, on every path.
#pragma once
#include <QSqlDatabase>
#include <QString>

namespace zorel {

class ZasebnaVeza {
  public:
    // Greska when the connection cannot be opened; its text carries no password of the string.
    ZasebnaVeza(const QString& ime, const QString& konString);
    ~ZasebnaVeza();
    ZasebnaVeza(const ZasebnaVeza&) = delete;
    ZasebnaVeza& operator=(const ZasebnaVeza&) = delete;

    QSqlDatabase db() const;

    // Opens (or reopens) the named connection the same way, without closing it afterwards.
    static QSqlDatabase otvori(const QString& ime, const QString& konString);

  private:
    QString ime_;
};

}  // namespace zorel
