// A document's raw writes, a transaction per document, on statements prepared once (`?`
// places): on SQLite on the library's own interface (SirovaNaredba in a SirovaTransakcija), on
// PostgreSQL through libpq's pipeline (CevovodLibpq): the writes, with the BEGIN and the COMMIT,
// sent together and waited for once, a read waited for with what was sent before it.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace zorel::bench {

class CevovodLibpq;
class SirovaNaredba;
class SirovaTransakcija;

class SirovDokument {
  public:
    SirovDokument(const QSqlDatabase& db, const std::vector<QString>& naredbe);
    ~SirovDokument();
    SirovDokument(const SirovDokument&) = delete;
    SirovDokument& operator=(const SirovDokument&) = delete;

    // Begins the document's transaction.
    void pocni();
    // Statement `i` with its values, unwaited on PostgreSQL.
    void izvrsi(size_t i, const std::vector<QVariant>& v);
    // Statement `i`'s rows of `kolona` values (on PostgreSQL each value as text).
    std::vector<std::vector<QVariant>> citaj(size_t i, const std::vector<QVariant>& v, int kolona);
    // Commits the transaction.
    void potvrdi();

  private:
    void grupa();
    QSqlDatabase db_;
    std::vector<std::unique_ptr<SirovaNaredba>> lite_;
    std::unique_ptr<SirovaTransakcija> t_;
    std::unique_ptr<CevovodLibpq> pg_;
    std::vector<QByteArray> imena_;
    bool begin_ = false, uGrupi_ = false;
};

}  // namespace zorel::bench
