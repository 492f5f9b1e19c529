/*
 * Builds and fills the table widgets of the firm forms and ties each grid row to a record of the
 * set. The tie is a bookmark kept under a private item role in column 0: napuniGrid writes it,
 * naTekuci reads it back to place the set's cursor. A grid therefore needs at least one column,
 * and has to be filled before naTekuci can succeed.
 */
#include "core/firme/Grid.h"

#include "core/modFont.h"
#include "core/modStandardneFunkcije.h"

#include <QHeaderView>
#include <QTableWidget>

namespace zorel::firme {
namespace {
constexpr int kUlogaBookmark = Qt::UserRole + 1;
}

QTableWidget* napraviGrid(const std::vector<KolonaGrida>& kolone, QWidget* roditelj) {
    auto* g = new QTableWidget(0, int(kolone.size()), roditelj);
    g->setObjectName(QStringLiteral("Z_Grid"));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    QStringList naslovi;
    for (const auto& k : kolone) naslovi << modFont::ZaPrikaz(k.naslov);
    g->setHorizontalHeaderLabels(naslovi);
    for (int i = 0; i < int(kolone.size()); ++i) g->setColumnWidth(i, kolone[i].sirina);
    return g;
}

void napuniGrid(QTableWidget* g, const RecordSet& rs, const std::vector<KolonaGrida>& kolone) {
    // The bookmark is taken out before setRowCount(0), which deletes the items that t points to.
    const QTableWidgetItem* t = g->currentRow() >= 0 ? g->item(g->currentRow(), 0) : nullptr;
    const QVariant bio = t ? t->data(kUlogaBookmark) : QVariant();
    g->setRowCount(0);
    if (!rs.IsOpen()) return;
    // The loop walks a copy because rs is const here and its own cursor is not to be moved.
    RecordSet c = rs;
    int tekuci = -1;
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        const int red = g->rowCount();
        g->insertRow(red);
        for (int i = 0; i < int(kolone.size()); ++i) {
            // A column whose field is not in the set gets an invalid value instead of a lookup by
            // an unknown name.
            const QVariant v =
                c.indeksPolja(kolone[i].polje) >= 0 ? c.value(kolone[i].polje) : QVariant();
            auto* item = new QTableWidgetItem;
            if (kolone[i].logicka)
                item->setCheckState(modStandardneFunkcije::DajLogickoPolja(v) ? Qt::Checked
                                                                              : Qt::Unchecked);
            else
                item->setText(modStandardneFunkcije::DajTekstPolja(v));
            g->setItem(red, i, item);
        }
        g->item(red, 0)->setData(kUlogaBookmark, c.bookmark());
        if (bio.isValid() && bio.toInt() == c.bookmark()) tekuci = red;
    }
    if (g->rowCount() > 0) g->setCurrentCell(tekuci >= 0 ? tekuci : 0, 0);
}

bool naTekuci(QTableWidget* g, RecordSet& rs) {
    const int red = g->currentRow();
    if (red < 0 || !rs.IsOpen() || !g->item(red, 0)) return false;
    try {
        rs.setBookmark(g->item(red, 0)->data(kUlogaBookmark).toInt());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void pomeriRed(QTableWidget* g, int pomak) {
    if (g->rowCount() == 0) return;
    // With 5 rows and row 3 current, a pomak of 10 gives 13, clamped to 4. Without a current row
    // (-1), a pomak of 1 lands on row 0.
    const int red = std::clamp(g->currentRow() + pomak, 0, g->rowCount() - 1);
    g->setCurrentCell(red, std::max(0, g->currentColumn()));
}

}  // namespace zorel::firme
