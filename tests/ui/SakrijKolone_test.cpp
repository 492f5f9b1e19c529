/*
 * Checks which columns modOpsti::SakrijKoloneVrednosti hides in a header grid and an item grid
 * over the same fields, the first bound directly and the second through a proxy. The two grids are
 * expected to differ only in the price column and in the column hidden beforehand.
 */
#include "ui/SakrijKolone.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "ui/RecordSetModel.h"

#include <gtest/gtest.h>
#include <QSortFilterProxyModel>
#include <QTableView>

using namespace zorel;

TEST(SakrijKolone, ZaglavljeIStavke) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Zir_Br_Dok"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Zir_Vrednost"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Sim_Prod_Cen"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Zir_Iznos_Pdv"), AdoTip::adDouble, 8}});
    // The set has no rows, so the choice of columns must work from the fields alone.
    RecordSetModel model(rs);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QTableView zaglavlje, stavke;
    zaglavlje.setModel(&model);
    stavke.setModel(&proxy);  // through a proxy as the registers bind it
    // Hidden before the call, so a call that set every column's visibility afresh would fail
    // below.
    stavke.setColumnHidden(0, true);
    modOpsti::SakrijKoloneVrednosti(&zaglavlje, &stavke);
    EXPECT_FALSE(zaglavlje.isColumnHidden(0));
    EXPECT_TRUE(zaglavlje.isColumnHidden(1));
    EXPECT_FALSE(zaglavlje.isColumnHidden(2));  // prices only in the item grid
    EXPECT_TRUE(zaglavlje.isColumnHidden(3));
    EXPECT_TRUE(stavke.isColumnHidden(0));  // never shown again
    EXPECT_TRUE(stavke.isColumnHidden(1));
    EXPECT_TRUE(stavke.isColumnHidden(2));
    EXPECT_TRUE(stavke.isColumnHidden(3));
}
