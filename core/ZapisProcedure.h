// ZapisProcedure: the add and change procedures of a record, from its column table (core/Zapis.h):
// the statements name every column of the table, and the values bound follow the table's rule
// for each: ids of 0 or less, empty texts and empty or zero dates as Null, texts cut to their
// width, truth values as -1 and 0, numbers as given (Null as 0).
#pragma once
#include "core/Zapis.h"
#include "data/KatalogProcedura.h"

#include <QStringList>
#include <span>

namespace zorel::zapis {

template <class K>
QVariant vrednostProcedure(const PozivProcedure& p, const K& k) {
    const QString ime = QLatin1Char('@') + QLatin1String(k.parametar);
    switch (k.vrsta) {
        case Vrsta::Logicki:
            return p.p(ime).toBool() ? -1 : 0;
        case Vrsta::Broj:
            return p.p(ime).isNull() ? QVariant(0) : p.p(ime);
        case Vrsta::Tekst: {
            const QVariant v = p.pNull(ime);
            return v.isNull() ? v : QVariant(v.toString().left(k.sirina));
        }
        default:
            return p.pNull(ime);
    }
}

// The bound values of every column, each under its parameter's name (without the '@').
template <class K>
Sql::Vezivanja vezivanja(const PozivProcedure& p, std::span<const K> kolone) {
    Sql::Vezivanja v;
    for (const K& k : kolone) v.push_back({QLatin1String(k.parametar), vrednostProcedure(p, k)});
    return v;
}

// "INSERT INTO tabela (the columns, then `dodatne`) VALUES (:parameters, then :dodatne's own
// parameter names) RETURNING kljuc": `dodatne` pairs a column with its parameter's name.
template <class K>
QString upis(const QString& tabela, std::span<const K> kolone, const QString& kljuc,
             const std::vector<std::pair<QString, QString>>& dodatne = {}) {
    QStringList imena, mesta;
    for (const K& k : kolone) {
        imena << QLatin1String(k.kolona);
        mesta << QLatin1Char(':') + QLatin1String(k.parametar);
    }
    for (const auto& [kolona, parametar] : dodatne) {
        imena << kolona;
        mesta << QLatin1Char(':') + parametar;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
        .arg(tabela, imena.join(QStringLiteral(", ")), mesta.join(QStringLiteral(", ")), kljuc);
}

// "UPDATE tabela SET column = :parameter, ... WHERE kljuc = :parametarKljuca".
template <class K>
QString izmena(const QString& tabela, std::span<const K> kolone, const QString& kljuc,
               const QString& parametarKljuca) {
    QStringList dodele;
    for (const K& k : kolone)
        dodele << QLatin1String(k.kolona) + QStringLiteral(" = :") + QLatin1String(k.parametar);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :%4")
        .arg(tabela, dodele.join(QStringLiteral(", ")), kljuc, parametarKljuca);
}

}  // namespace zorel::zapis
