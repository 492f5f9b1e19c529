/*
 * Moves table rows between the main database and a separate SQLite file, and decides which
 * exchange object does so. napraviRazmenu gives the installed factory's object or, with none
 * installed, a SqliteRazmena. UspostaviVezu must succeed before the other calls on it, since they
 * work on the connection it opens. Export copies one row by its key into the file; import walks a
 * table of the file and updates or inserts each row. Statements on the file quote names with
 * navediTacno, those on the database with navedi.
 */
#include "masterdata/knjige/Razmena.h"

#include "core/ProveraUvoza.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <QFileInfo>
#include <utility>

namespace zorel::knjige {
namespace {

// Holds the installed factory, empty at first. As a local static it is constructed on first use,
// so code that installs a factory during start-up does not depend on the order of initialisation
// between files.
Tvorac& tvorac() {
    static Tvorac t;
    return t;
}

// The destructor closes the connection by this one name, so two SqliteRazmena objects must not be
// alive at the same time.
const QString kVeza = QStringLiteral("knjige_razmena");

// The stand-in for the Access file: a SQLite file with the tables of the rows it receives,
// their columns as in the database. A table's key is its first column.
class SqliteRazmena : public Razmena {
  public:
    ~SqliteRazmena() override {
        // The handle goes first, so the connection is closed with no user left.
        fajl_ = QSqlDatabase();
        modBaza::zatvori(kVeza);
    }

    bool UspostaviVezu(const QString& putanja) override {
        if (putanja.isEmpty() || QFileInfo(putanja).isDir()) return false;
        fajl_ =
            modBaza::otvori(kVeza, QStringLiteral("Provider=SQLite;Data Source=") + putanja, false);
        return fajl_.isOpen();
    }

    void IsprazniBazu() override {
        RecordSet t = Sql::upit(
            fajl_, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                  "name NOT LIKE 'sqlite%'"));
        // The names are gathered before the first DELETE, so the deletes do not run in the middle
        // of the walk. The tables themselves stay, with the columns they were created with.
        QStringList tabele;
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) tabele << t.value(0).toString();
        for (const QString& ime : tabele)
            Sql::izvrsi(fajl_, QStringLiteral("DELETE FROM ") + Dijalekt::navediTacno(ime));
    }

    void IzveziTabelu(const QString& tabela, int id) override {
        const QSqlDatabase db = modBaza::cnBaza();
        const QString t = Sql::proveriTabelu(db, tabela);
        const QStringList kolone = Sql::kolone(db, t);
        // The first column serves as the key below, so a table with no columns found ends the call
        // here.
        if (kolone.isEmpty()) return;
        RecordSet red = Sql::upit(db,
                                  QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(t) +
                                      QStringLiteral(" WHERE ") + Dijalekt::navedi(kolone.first()) +
                                      QStringLiteral(" = :id"),
                                  {{QStringLiteral("id"), id}});
        // An id with no row in the database writes nothing, and does not create the table either.
        if (red.RecordCount() == 0) return;
        red.MoveFirst();
        QStringList imena, mesta;
        Sql::Vezivanja v;
        // Placeholders are numbered by column position, so no column name has to be valid as a
        // parameter name. Columns A and B give the names A, B, the places :k0, :k1 and the
        // bindings k0, k1.
        for (int i = 0; i < kolone.size(); ++i) {
            imena << Dijalekt::navediTacno(kolone[i]);
            mesta << QStringLiteral(":k%1").arg(i);
            v.push_back({QStringLiteral("k%1").arg(i), red.value(kolone[i])});
        }
        // For columns A and B the definitions read "A PRIMARY KEY, B". The key is what lets INSERT
        // OR REPLACE find an earlier copy of the row; without it a row exported twice would be
        // stored twice.
        QStringList definicije = imena;
        definicije.first() += QStringLiteral(" PRIMARY KEY");
        Sql::izvrsi(fajl_,
                    QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                        .arg(Dijalekt::navediTacno(t), definicije.join(QStringLiteral(", "))));
        Sql::izvrsi(fajl_,
                    QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                        .arg(Dijalekt::navediTacno(t), imena.join(QStringLiteral(", ")),
                             mesta.join(QStringLiteral(", "))),
                    v);
    }

    // The second argument is not used here. A table the file does not have is skipped without an
    // error, before any transaction begins.
    void UveziTabele(const QString& tabela, bool) override {
        const QSqlDatabase db = modBaza::cnBaza();
        const QString t = Sql::proveriTabelu(db, tabela);
        const QStringList kolone = Sql::kolone(db, t);
        if (kolone.isEmpty() ||
            !Sql::skalar(
                 fajl_,
                 QStringLiteral(
                     "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :t"),
                 {{QStringLiteral("t"), t}})
                 .toInt())
            return;
        RecordSet redovi =
            Sql::upit(fajl_, QStringLiteral("SELECT * FROM ") + Dijalekt::navediTacno(t));
        const QString kljuc = Dijalekt::navedi(kolone.first());
        // The local columns' kinds, for the check of what the file gives them.
        const RecordSet tipovi =
            Sql::upit(db, QStringLiteral("SELECT * FROM ") + Dijalekt::navedi(t) +
                              QStringLiteral(" WHERE 1 = 0"));
        Transakcija tr;
        // Counted up before use, so the first row of the file is reported as row 1.
        int red = 0;
        for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext()) {
            ++red;
            QStringList imena, mesta, izmene;
            Sql::Vezivanja v;
            // Column 0 is the key and comes first, so when the file has it, v.front() below is its
            // checked value.
            for (int i = 0; i < kolone.size(); ++i) {
                // A local column the file lacks stays out of both statements: an update keeps its
                // present value and an insert leaves it to the column's default.
                if (redovi.indeksPolja(kolone[i]) < 0) continue;
                const QString m = QStringLiteral("k%1").arg(i);
                imena << Dijalekt::navedi(kolone[i]);
                mesta << QLatin1Char(':') + m;
                // The key is left out of the SET list, as it picks the row to change.
                if (i > 0) izmene << Dijalekt::navedi(kolone[i]) + QStringLiteral(" = :") + m;
                // tipovi has no rows, just the column definitions; a column not found in it is
                // checked as adEmpty.
                const int k = tipovi.indeksPolja(kolone[i]);
                v.push_back({m, ProveraUvoza::ZaKolonu(
                                    red, kolone[i], redovi.value(kolone[i]),
                                    k < 0 ? AdoTip::adEmpty : tipovi.definicija(k).tip)});
            }
            // The key as checked when the file has it.
            const QVariant id = redovi.indeksPolja(kolone.first()) >= 0
                                    ? v.front().vrednost
                                    : redovi.value(kolone.first());
            const bool postoji =
                Sql::skalar(db,
                            QStringLiteral("SELECT COUNT(*) FROM ") + Dijalekt::navedi(t) +
                                QStringLiteral(" WHERE ") + kljuc + QStringLiteral(" = :id"),
                            {{QStringLiteral("id"), id}})
                    .toInt() > 0;
            // With columns K, A, B and a file holding K and A, an existing key runs "SET A = :k1
            // WHERE K = :id" and a new one inserts K and A. If the file has nothing besides the
            // key, an existing row is left as it is.
            if (postoji && !izmene.isEmpty()) {
                v.push_back({QStringLiteral("id"), id});
                Sql::izvrsi(db,
                            QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :id")
                                .arg(Dijalekt::navedi(t), izmene.join(QStringLiteral(", ")), kljuc),
                            v);
            } else if (!postoji) {
                Sql::izvrsi(db,
                            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(Dijalekt::navedi(t), imena.join(QStringLiteral(", ")),
                                     mesta.join(QStringLiteral(", "))),
                            v);
            }
        }
        // Rows imported with their keys: the identity goes on after them.
        Dijalekt::uskladiIdentitet(db, t, kolone.first());
        // Reached when every row has been checked and written; an exception from any row leaves
        // the loop before this call.
        tr.Potvrdi();
    }

  private:
    // Not open until UspostaviVezu has returned true; the other methods use it without testing it.
    QSqlDatabase fajl_;
};

}  // namespace

Tvorac postaviRazmenu(Tvorac t) { return std::exchange(tvorac(), std::move(t)); }

// The direction matters to an installed factory alone, as SqliteRazmena both exports and imports.
// A factory may return null, which the callers in clsKnjige test for.
std::unique_ptr<Razmena> napraviRazmenu(bool izvoz) {
    if (tvorac()) return tvorac()(izvoz);
    return std::make_unique<SqliteRazmena>();
}

}  // namespace zorel::knjige
