// modStandardneFunkcije: the sum of a column and the choice of a new Excel file.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TehnickaGreska.h"

#include <QFile>
#include <QFileInfo>

namespace zorel::modStandardneFunkcije {

// Names cannot be bound as values, so the table and each column are checked against the schema and
// quoted before they enter the statement; the id and the compared values are always bound.
double DajSumu(const QString& tabela, const QString& kolona, const QString& kljuc, int id,
               const std::vector<Uslov>& dodatniUslov) {
    const QSqlDatabase db = modBaza::cnBaza();
    const auto m = Dijalekt::motor(db);
    const QString t = Sql::proveriTabelu(db, tabela);
    const auto ime = [&](const QString& k) {
        return Dijalekt::navedi(Sql::proveriKolonu(db, t, k));
    };
    QString sql = QStringLiteral("SELECT Sum(") + ime(kolona) + QStringLiteral(") AS Suma FROM ") +
                  Dijalekt::navedi(t) + QStringLiteral(" WHERE ") + ime(kljuc) +
                  QStringLiteral(" = :id");
    Sql::Vezivanja v{{QStringLiteral(":id"), id}};
    for (const Uslov& u : dodatniUslov) {
        // The list already holds :id, so its size numbers the placeholders without repeats: the
        // first condition gets :u1, the next :u2. The value must be appended after the name is
        // made.
        const QString naziv = QStringLiteral(":u") + QString::number(v.size());
        sql += QStringLiteral(" AND ") +
               (u.godina ? Dijalekt::godina(m, ime(u.kolona)) : ime(u.kolona)) +
               (u.razlicito ? QStringLiteral(" <> ") : QStringLiteral(" = ")) + naziv;
        v.push_back({naziv, u.vrednost});
    }
    // A sum over no rows is Null in SQL, which DajBrojPolja turns into 0; other sums are rounded
    // to 11 decimals.
    return DajBrojPolja(Sql::skalar(db, sql, v));
}

QString IzaberiNoviExcelFajl(const QString& nastavak) {
    const modBaza::IzborFajla izbor = modBaza::izborFajla();
    // With no file chooser installed the path is empty, just as when nothing is chosen.
    const QString putanja = izbor ? izbor(true, sesija().strExcelPath, nastavak) : QString();
    if (putanja.isEmpty() || !QFileInfo::exists(putanja)) return putanja;
    // Any answer other than 6 keeps the existing file and returns an empty text, so the caller
    // must treat an empty text as no file.
    if (modOpsti::PrikaziPoruku(
            3, 3, QStringLiteral("Excel"),
            QStringLiteral("Fajl ve} postoji. @elite li da novi fajl prepi{ete preko njega?")) != 6)
        return QString();
    // The old file is deleted before its path is returned, so on success no file exists there yet;
    // a failed deletion throws instead of returning the path.
    if (!QFile::remove(putanja))
        throw TehnickaGreska(QStringLiteral("modStandardneFunkcije"),
                             QStringLiteral("Fajl nije obrisan: "), putanja);
    return putanja;
}

}  // namespace zorel::modStandardneFunkcije
