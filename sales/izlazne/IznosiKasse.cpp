/*
 * Builds the text of one grouped query around the caller's condition; running it and binding its
 * parameters is left to the caller.
 */
#include "sales/izlazne/IznosiKasse.h"

#include "data/Tekst.h"

namespace zorel::sales::izlazne {

QString IznosiKasse(const QString& uslov) {
    // The conditions on lines stand in the join, not in WHERE, so a rule that covers no line still
    // gives its row, with Iznos 0. Covered lines of 1000 and 500 at 2 percent give 1500 * 2 / 100
    // = 30. uslov is pasted in right after WHERE, so it must be a complete condition.
    return s("SELECT k.Zir_Id, k.Ksk_Id, k.Ksk_Rok_Od, k.Ksk_Rok_Do, "
             "COALESCE(SUM(s.Sir_Vrednost), 0) * MAX(k.Ksk_Procenat) / 100 AS Iznos "
             "FROM Kassas_Konto k LEFT JOIN Si_Rac s ON s.Zir_Id = k.Zir_Id "
             "AND (:SvePoreze <> 0 OR s.Por_Id = :PorId) "
             "AND (k.Rob_Id IS NULL OR s.Rob_Id = k.Rob_Id) "
             "AND (k.Grp_Id IS NULL OR s.Rob_Id IN (SELECT r.Rob_Id FROM Roba r WHERE r.Grp_Id = "
             "k.Grp_Id)) WHERE ") +
           uslov + s(" GROUP BY k.Zir_Id, k.Ksk_Id, k.Ksk_Rok_Od, k.Ksk_Rok_Do");
}

}  // namespace zorel::sales::izlazne
