/*
 * Works out a buyer's terms by falling through the possible sources of the payment term, reading
 * the database only for the unit and the stored term.
 */
#include "sales/izlazne/UsloviKupca.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"

#include <cmath>

namespace zorel::usloviKupca {

int RokPlacanja(int plId) {
    if (plId <= 0) return 0;
    const double dana = modStandardneFunkcije::DajBrojPolja(
        Sql::skalar(modBaza::cnBaza(),
                    QStringLiteral("SELECT Pl_Rok_Placanja FROM Pravna_Lica WHERE Pl_Id = :Pl"),
                    {{QStringLiteral("Pl"), plId}}));
    // An empty or negative term, or one that rounds to 0, counts as none.
    return dana > 0 ? int(std::lround(dana)) : 0;
}

Uslovi Za(int plId, int pjId, const QDate& datum, const QDateTime& valutaIzvora, int rok) {
    Uslovi u;
    if (plId > 0 && pjId > 0) {
        const RecordSet pj = Sql::upit(
            modBaza::cnBaza(),
            QStringLiteral("SELECT Pj_Id, Pj_Naziv FROM Poslovne_Jedinice WHERE Pj_Id = :Pj AND "
                           "Pl_Id = :Pl"),
            {{QStringLiteral("Pj"), pjId}, {QStringLiteral("Pl"), plId}});
        if (!pj.Eof()) {
            u.pjId = pjId;
            u.pjNaziv = modStandardneFunkcije::DajTekstPolja(pj.value(1));
        }
    }
    const qint64 doIzvora =
        datum.isValid() && valutaIzvora.isValid() ? datum.daysTo(valutaIzvora.date()) : 0;
    // The first positive value wins: a document of 1 March whose source is due 16 March gets 15
    // days. If the source is due the same day or earlier, rok decides, then the stored term.
    const int dana = doIzvora > 0 ? int(doIzvora) : rok > 0 ? rok : RokPlacanja(plId);
    if (dana > 0) {
        u.dana = dana;
        u.odKupca = true;
    }
    if (datum.isValid()) u.valuta = QDateTime(datum.addDays(u.dana), QTime(0, 0));
    return u;
}

}  // namespace zorel::usloviKupca
