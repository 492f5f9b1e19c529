// Rows written as fast as the engine takes them, to generate data (never measured): COPY on
// PostgreSQL, one prepared single-row INSERT on SQLite. The caller holds the transaction.
#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace zorel::bench {

class BrziUpis {
  public:
    BrziUpis(const QSqlDatabase& db, const QString& tabela, const QStringList& kolone);
    ~BrziUpis();
    BrziUpis(const BrziUpis&) = delete;
    BrziUpis& operator=(const BrziUpis&) = delete;

    // One row, a value per column in their order; a null QVariant is SQL Null.
    void dodaj(const std::vector<QVariant>& red);
    // Sends what is left; Greska when the engine refused a row.
    void zavrsi();

  private:
    void posalji();
    QSqlDatabase db_;
    QString tabela_;
    int kolona_;
    bool pg_;
    bool zavrsen_ = false;
    QSqlQuery q_;       // SQLite
    QByteArray bafer_;  // PostgreSQL: COPY text not sent yet
};

}  // namespace zorel::bench
