// The write-back of a bound set's row (RecordSet::Update, Delete) to its table.
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/TestKuka.h"

#include <QSqlDatabase>

namespace zorel::detail {

// Writes one row and returns the key it has afterwards. The four lists run parallel to each other:
// index i means the same field in polja, stari, novi and izmenjeno.
QVariant upisiRed(const VezaZaIzmenu& veza, const QVector<PoljeDefinicija>& polja,
                  const QVector<QVariant>& stari, const QVector<QVariant>& novi,
                  const std::vector<bool>& izmenjeno, bool novRed) {
    TestKuka::tacka("upis reda");
    // With false, Qt does not open a closed connection here.
    QSqlDatabase db = QSqlDatabase::database(veza.konekcija, false);
    const QString t = Dijalekt::navedi(veza.tabela);
    const QString k = Dijalekt::navedi(veza.kljuc);
    Sql::Vezivanja v;
    QStringList kolone;
    for (int i = 0; i < polja.size(); ++i) {
        if (!izmenjeno[size_t(i)]) continue;
        const QString ime = Sql::proveriKolonu(db, veza.tabela, polja[i].ime);
        // A new row without a key value leaves the key column out, so the database assigns it and
        // RETURNING brings it back.
        if (novRed && ime.compare(veza.kljuc, Qt::CaseInsensitive) == 0 && !novi[i].isValid())
            continue;
        kolone << Dijalekt::navedi(ime);
        // Numbered by the values bound so far, not by field: if only fields 0 and 3 changed, they
        // become :p0 and :p1. This keeps v[i] the value of kolone[i], which the UPDATE below
        // relies on.
        v.push_back({QStringLiteral(":p") + QString::number(v.size()), novi[i]});
    }
    if (novRed) {
        QString sql;
        // An INSERT with empty column and value lists is not valid SQL, hence the separate form
        // when no field was set.
        if (kolone.isEmpty()) {
            sql = QStringLiteral("INSERT INTO ") + t +
                  QStringLiteral(" DEFAULT VALUES RETURNING ") + k;
        } else {
            QStringList mesta;
            for (const auto& b : v) mesta << b.ime;
            sql = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") +
                  kolone.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                  mesta.join(QLatin1Char(',')) + QStringLiteral(") RETURNING ") + k;
        }
        return Sql::skalar(db, sql, v);
    }
    int kljucIndeks = -1;
    for (int i = 0; i < polja.size(); ++i)
        if (polja[i].ime.compare(veza.kljuc, Qt::CaseInsensitive) == 0) kljucIndeks = i;
    if (kljucIndeks < 0)
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Skup nema kljuc ") + veza.kljuc);
    // Nothing changed, so no statement is sent and the row's existence is not checked.
    if (kolone.isEmpty()) return stari[kljucIndeks];
    QStringList dodele;
    for (int i = 0; i < kolone.size(); ++i) dodele << kolone[i] + QStringLiteral(" = ") + v[i].ime;
    // The row is found by its old key, because the key itself may be among the changed columns. It
    // is bound last, after the assignments have paired kolone with v by index.
    v.push_back({QStringLiteral(":kljuc"), stari[kljucIndeks]});
    const int n = Sql::izvrsi(db,
                              QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") +
                                  dodele.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") + k +
                                  QStringLiteral(" = :kljuc"),
                              v);
    // No row carries the old key any more, for example because another connection deleted it.
    if (n == 0)
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Red za izmenu nije pronadjen."));
    // A changed key is handed back so that the caller can find the row again; without a new value
    // the old key still holds.
    return novi[kljucIndeks].isValid() ? novi[kljucIndeks] : stari[kljucIndeks];
}

// The number of deleted rows is not examined, so a key that matches no row raises nothing here,
// unlike in upisiRed.
void obrisiRed(const VezaZaIzmenu& veza, const QVariant& kljuc) {
    TestKuka::tacka("brisanje reda");
    QSqlDatabase db = QSqlDatabase::database(veza.konekcija, false);
    Sql::izvrsi(db,
                QStringLiteral("DELETE FROM ") + Dijalekt::navedi(veza.tabela) +
                    QStringLiteral(" WHERE ") + Dijalekt::navedi(veza.kljuc) +
                    QStringLiteral(" = :kljuc"),
                {{QStringLiteral(":kljuc"), kljuc}});
}

}  // namespace zorel::detail
