/*
 * Composes SQL text and runs nothing. One condition picks the instalments that count, and both the
 * sum and the count use it, so the debt and the months are reduced by the same rows.
 */
#include "payroll/krediti/PreostaliDug.h"

namespace zorel::payroll {

PreostaloKredita preostaloKredita(Dijalekt::Motor m, const QString& kredit,
                                  const QString& obracun) {
    QString uslov = QStringLiteral("u.Kr_Id = %1.Kr_Id").arg(kredit);
    // The last comparison is strict, so a run never counts its own instalments. In one month, run
    // 2 counts those of run 1 but not of run 3.
    if (!obracun.isEmpty())
        uslov += QStringLiteral(
                     " AND EXISTS (SELECT 1 FROM Obracuni_Plata o, Obracuni_Plata r "
                     "WHERE o.Op_Id = u.Op_Id AND r.Op_Id = %1 AND (o.Op_Mesec < r.Op_Mesec OR "
                     "(o.Op_Mesec = r.Op_Mesec AND (o.Op_Red_Br < r.Op_Red_Br OR "
                     "(o.Op_Red_Br = r.Op_Red_Br AND o.Op_Id < r.Op_Id)))))")
                     .arg(obracun);
    const QString iz = QStringLiteral(" FROM Uplate_Rata_Kredita u WHERE ") + uslov;
    // SUM over no rows is Null and would make the whole debt Null, hence COALESCE; COUNT gives 0
    // by itself. A debt of 1000 with instalments of 200 and 150 leaves 650, and 10 months leave 8.
    return {Dijalekt::zaokruzi(m,
                               QStringLiteral("%1.Kr_Preostali_Dug - COALESCE((SELECT "
                                              "SUM(u.Urk_Iznos)%2), 0)")
                                   .arg(kredit, iz),
                               2),
            QStringLiteral("(%1.Kr_Preostalo_Meseci - (SELECT COUNT(*)%2))").arg(kredit, iz)};
}

}  // namespace zorel::payroll
