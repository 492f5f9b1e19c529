/*
 * Writes rows into one table in bulk: on PostgreSQL through COPY on the driver's own libpq
 * connection, on SQLite through one prepared INSERT executed for each row. The constructor starts
 * the copy, dodaj gathers rows as text in a buffer that posalji sends, and zavrsi ends the copy
 * and collects its errors. From the constructor to zavrsi a PostgreSQL connection can run no other
 * command.
 */
#include "bench/agency/BrziUpis.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"

#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

Greska greska(const QString& tabela, const QString& opis) {
    return Greska(s("Bench"), s("Upis u ") + tabela + s(": ") + opis);
}

PGconn* veza(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() ||
        (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The variant holds the pointer itself, so its data is the address of a PGconn*.
    return *static_cast<PGconn* const*>(h.constData());
}

QString poruka(PGconn* c) { return QString::fromUtf8(PQerrorMessage(c)).trimmed(); }

// One value in COPY's text form: \N for Null, the separators and the backslash escaped.
void upisi(QByteArray& b, const QVariant& vrednost) {
    const QVariant v = Dijalekt::zaVezivanje(Dijalekt::Motor::PostgreSQL, vrednost);
    if (!v.isValid() || v.isNull()) {
        b += "\\N";
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            b += QByteArray::number(v.toLongLong());
            return;
        case QMetaType::Double:
            // Seventeen significant digits bring a double back exactly: 0.1 goes out as
            // 0.10000000000000001.
            b += QByteArray::number(v.toDouble(), 'g', 17);
            return;
        default:
            break;
    }
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none is taken for a
    // separator. A text that reads \N leaves as \\N and does not turn into Null.
    for (char c : v.toString().toUtf8()) {
        switch (c) {
            case '\\':
                b += "\\\\";
                break;
            case '\t':
                b += "\\t";
                break;
            case '\n':
                b += "\\n";
                break;
            case '\r':
                b += "\\r";
                break;
            default:
                b += c;
        }
    }
}

constexpr qsizetype kBafer = 1 << 20;

}  // namespace

BrziUpis::BrziUpis(const QSqlDatabase& db, const QString& tabela, const QStringList& kolone)
    : db_(db),
      tabela_(tabela),
      kolona_(int(kolone.size())),
      pg_(Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL),
      q_(db) {
    QStringList imena;
    for (const QString& k : kolone) imena << Dijalekt::navedi(k);
    const QString lista = imena.join(QLatin1Char(','));
    if (pg_) {
        PGconn* c = veza(db_);
        if (!c) throw greska(tabela_, s("nema veze"));
        const QByteArray sql =
            (s("COPY ") + Dijalekt::navedi(tabela) + s(" (") + lista + s(") FROM STDIN")).toUtf8();
        PGresult* r = PQexec(c, sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_COPY_IN;
        PQclear(r);
        if (!ok) throw greska(tabela_, poruka(c));
        return;
    }
    QStringList mesta;
    for (int i = 0; i < kolona_; ++i) mesta << s("?");
    if (!q_.prepare(s("INSERT INTO ") + Dijalekt::navedi(tabela) + s(" (") + lista +
                    s(") VALUES (") + mesta.join(QLatin1Char(',')) + s(")")))
        throw greska(tabela_, q_.lastError().text());
}

BrziUpis::~BrziUpis() {
    if (pg_ && !zavrsen_) {
        // An unfinished copy is abandoned, so the connection is usable again.
        if (PGconn* c = veza(db_)) {
            // The text makes the server fail the copy, so none of its rows are kept.
            PQputCopyEnd(c, "prekinuto");
            while (PGresult* r = PQgetResult(c)) PQclear(r);
        }
    }
}

void BrziUpis::dodaj(const std::vector<QVariant>& red) {
    // Checked before anything is buffered, so a row of the wrong length leaves no partial line
    // behind.
    if (int(red.size()) != kolona_) throw greska(tabela_, s("broj vrednosti se ne slaze"));
    if (!pg_) {
        for (int i = 0; i < kolona_; ++i)
            q_.bindValue(i, Dijalekt::zaVezivanje(Dijalekt::Motor::SQLite, red[size_t(i)]));
        if (!q_.exec()) throw greska(tabela_, q_.lastError().text());
        return;
    }
    for (int i = 0; i < kolona_; ++i) {
        if (i) bafer_ += '\t';
        upisi(bafer_, red[size_t(i)]);
    }
    bafer_ += '\n';
    if (bafer_.size() >= kBafer) posalji();
}

void BrziUpis::posalji() {
    PGconn* c = veza(db_);
    if (!bafer_.isEmpty() && PQputCopyData(c, bafer_.constData(), int(bafer_.size())) != 1)
        throw greska(tabela_, poruka(c));
    bafer_.clear();
}

void BrziUpis::zavrsi() {
    if (!pg_ || zavrsen_) return;
    posalji();
    PGconn* c = veza(db_);
    // Set before the copy is ended: if that throws, the destructor must not end it a second time.
    zavrsen_ = true;
    if (PQputCopyEnd(c, nullptr) != 1) throw greska(tabela_, poruka(c));
    QString greskaKopije;
    // Errors in the rows, such as a duplicate key, come to light here and not in dodaj. The
    // results are read up to the null before throwing, or the connection would stay busy.
    while (PGresult* r = PQgetResult(c)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            greskaKopije = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
    }
    if (!greskaKopije.isEmpty()) throw greska(tabela_, greskaKopije);
}

}  // namespace zorel::bench
