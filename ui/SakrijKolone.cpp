/*
 * Hides price columns by the field name the model reports for each column, not by the caption the
 * user sees.
 */
#include "ui/SakrijKolone.h"

#include "ui/RecordSetModel.h"

#include <QTableView>

namespace zorel::modOpsti {
namespace {

void sakrij(QTableView* grid, const QStringList& reci) {
    // A grid without a model is left as it is, so the model and its columns must be in place
    // before the call.
    if (!grid || !grid->model()) return;
    for (int k = 0; k < grid->model()->columnCount(); ++k) {
        // Upper-cased because contains() minds case: a field Vrednost becomes VREDNOST and matches
        // VRED.
        const QString polje = grid->model()
                                  ->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja)
                                  .toString()
                                  .toUpper();
        for (const QString& r : reci)
            if (polje.contains(r)) {
                grid->setColumnHidden(k, true);
                break;
            }
    }
}

}  // namespace

void SakrijKoloneVrednosti(QTableView* zaglavlje, QTableView* stavke) {
    sakrij(zaglavlje, {QStringLiteral("VRED"), QStringLiteral("PDV"), QStringLiteral("POREZ")});
    sakrij(stavke, {QStringLiteral("VRED"), QStringLiteral("PDV"), QStringLiteral("CEN"),
                    QStringLiteral("POREZ")});
}

}  // namespace zorel::modOpsti
