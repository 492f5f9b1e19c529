// The rules of the financial stock view (F_SLG_FIN) that need no widget: the condition of its
// list, the rows it shows (opening, turnover, totals and closing balance on one side, in values
// and in whole units of quantity), the average-price refresh of an article from its card and
// the deletion of its positions without turnover.
#pragma once
#include "data/RecordSet.h"
#include "stock/lager/PregledLagera.h"
#include "stock/pozicije/UslovSLG.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zorel::FinansijskoLagera {

struct Uslov {
    UslovSLG uslov;   // on the card's tables
    UslovSLG having;  // on the list's sums
};
// Type and group; the value balance (bytStanje 0 above 0, 1 equal, 2 all; on purchase values
// also when quantities are shown); movements up to the end of dtDo unless it is null or today.
Uslov NapraviUslov(int lngTrId, int lngGrpId, int bytStanje, const QDateTime& dtDo,
                   const QDate& danas);

// The rows shown from clsSLG::NapuniListuZaFinansijsko's list, in its order.
RecordSet Redovi(const RecordSet& ulaz);

// Rewrites the article's position in the location from the card of `lngGodina`: the running
// average after every receipt of value, the issue lines of delivery notes ("Otpremnica") and
// loans ("Revers") at the average then in force, and at the end the quantities, average and
// purchase values. One transaction; false with the reason in `greska` when it failed. A replay
// of the card: callers running many may hold a BezCekanjaDiska around them.
bool OsveziKarticu(int lngZlgId, int lngRobId, int lngGodina, QString* greska = nullptr);

// The rows' articles' positions in the location (clsSLG::DajSlgID) whose received and issued
// quantities, rounded to 5 decimals, are both 0, deleted; what was deleted and what failed.
using Brisanje = PregledLagera::Brisanje;
Brisanje BrisiBezPrometa(int lngZlgId, const RecordSet& redovi);

}  // namespace zorel::FinansijskoLagera
