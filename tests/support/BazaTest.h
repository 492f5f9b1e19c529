// A fresh database for each test, open as cnBaza with the schema and seeds: SQLite in memory
// (or in a temporary file when the test asks), or, when ZOREL_TEST_PG names a PostgreSQL
// server, a new database copied from a template that holds the schema.
//
// Test suites that use it end their names in "Db": scripts/check runs those a second time
// against PostgreSQL.
#pragma once
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace zorel::test {

class BazaTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // SQLite only: put the database in a file instead of memory.
    virtual bool uFajlu() const { return false; }

    QSqlDatabase db() const;
    bool jePostgres() const { return postgres_; }
    const QString& konString() const { return konString_; }
    // A folder that lives as long as the test.
    QString folder() const { return dir_->path(); }

    // The server's connection string with another database, for tests that need a second one.
    static QString postgresKonString(const QString& baza);

  private:
    bool postgres_ = false;
    QString konString_;
    QString imeBaze_;
    std::unique_ptr<QTemporaryDir> dir_;
};

// Makes sure firm `komId` exists (a row of Komitenti with that id, on the legal person of firm
// 1), for tests that keep rows of several firms; the firm's code is its id.
void dodajFirmu(const QSqlDatabase& db, int komId);

// Drops a PostgreSQL database of the tests (when it exists) on the connection `db`. WITH (FORCE)
// first; when a session of another role holds it (an autovacuum worker on a database just
// written), without FORCE, which waits for such a worker to leave.
void obrisiBazu(const QSqlDatabase& db, const QString& ime);

// "-- digest" of the rows of the given tables, for whole-or-nothing checks.
QString otisakTabela(const QSqlDatabase& db, const QStringList& tabele);

}  // namespace zorel::test
