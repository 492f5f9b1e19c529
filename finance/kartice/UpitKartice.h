// What the queries over the card views share: the bound values of one query, and the limit to
// one status or type of outgoing invoices over the "IR", statement, cash and letter lines.
#pragma once
#include "data/Dijalekt.h"
#include "data/Sql.h"

#include <QString>
#include <QVariant>

namespace zorel::UpitKartice {

// The query's bound values; each use gets its own name, so no engine sees a name twice.
class Vezani {
  public:
    explicit Vezani(Dijalekt::Motor m) : m_(m) {}
    QString vezi(const QVariant& v, const char* tip = nullptr) {
        const QString ime = QStringLiteral("p%1").arg(v_.size());
        v_.append({ime, v});
        const QString p = QLatin1Char(':') + ime;
        // PostgreSQL cannot type a bare parameter in a SELECT list of a union; SQLite would
        // turn a date text into a number by the cast.
        if (!tip || m_ != Dijalekt::Motor::PostgreSQL) return p;
        return QStringLiteral("CAST(%1 AS %2)").arg(p, Dijalekt::ddl(m_, QLatin1String(tip)));
    }
    const Sql::Vezivanja& vezivanja() const { return v_; }
    Dijalekt::Motor motor() const { return m_; }

  private:
    Dijalekt::Motor m_;
    Sql::Vezivanja v_;
};

// The limit over the lines of alias `k` ("" for bare columns): an "IR" line counts when its
// invoice's `kolona` (Sr_Id, Tir_Id; none counting as 0) is `id` (isti) or is not; a statement
// line (of kind `izvod`), a cash line ("BLG...") or a letter ("PIS...") when it pays such an
// invoice (isti) or does not. Lines of other kinds pass either way. Each clause begins " AND ".
struct UslovRacuna {
    const char* kolona = "Sr_Id";
    int id = 0;
    bool isti = true;
    const char* izvod = "Izvod";
    bool imaPisma = true;  // Pisma_Ir exists
};
inline QString uslovRacuna(Vezani& u, const QString& k, const UslovRacuna& r) {
    const QString kol = QLatin1String(r.kolona);
    const QString opis = k + QStringLiteral("Opis"), id = k + QStringLiteral("Id");
    const auto vezani = [&](const char* kolona, const char* veza) -> QString {
        return QStringLiteral(
                   "SELECT COALESCE(v.%1, 0) FROM Zi_Rac z JOIN %2 v ON v.Zir_Id = z.Zir_Id "
                   "WHERE COALESCE(z.%3, 0) = ")
                   .arg(QLatin1String(kolona), QLatin1String(veza), kol) +
               u.vezi(r.id);
    };
    const QString u_ = r.isti ? QStringLiteral(" IN (") : QStringLiteral(" NOT IN (");
    QString s = QStringLiteral(
                    " AND (%1 <> 'IR' OR %2 IN (SELECT z.Zir_Id FROM Zi_Rac z WHERE "
                    "COALESCE(z.%3, 0) %4 ")
                    .arg(opis, id, kol, r.isti ? QStringLiteral("=") : QStringLiteral("<>")) +
                u.vezi(r.id) + QStringLiteral("))");
    s += QStringLiteral(" AND (%1 <> '%2' OR %3").arg(opis, QLatin1String(r.izvod), id) + u_ +
         vezani("Siz_Id", "Uplate") + QStringLiteral("))");
    s += QStringLiteral(" AND (SUBSTR(%1, 1, 3) <> 'BLG' OR %2").arg(opis, id) + u_ +
         vezani("Sblg_Id", "Uplate") + QStringLiteral("))");
    if (r.imaPisma)
        s += QStringLiteral(" AND (SUBSTR(%1, 1, 3) <> 'PIS' OR %2").arg(opis, id) + u_ +
             vezani("Pis_Id", "Pisma_Ir") + QStringLiteral("))");
    else if (r.isti)  // no letter is linked to any invoice
        s += QStringLiteral(" AND SUBSTR(%1, 1, 3) <> 'PIS'").arg(opis);
    return s;
}

}  // namespace zorel::UpitKartice
