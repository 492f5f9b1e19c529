// Hiding the value columns of a document list for users who may not see prices.
#pragma once

class QTableView;

namespace zorel::modOpsti {

// In the header grid hides every column whose field contains "VRED", "PDV" or "POREZ"; in the
// item grid also "CEN". Columns are only hidden, never shown again.
void SakrijKoloneVrednosti(QTableView* zaglavlje, QTableView* stavke);

}  // namespace zorel::modOpsti
