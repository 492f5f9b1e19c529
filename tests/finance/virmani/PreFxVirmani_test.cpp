/*
 * Shows Pre_Fx_Virmani over a batch of three orders and checks its columns, its filter and the
 * closing of the batch. The checks run inside the step given to ModalniOdgovori, which must exist
 * before Prikazi opens the window.
 */
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"

#include <QLineEdit>
#include <QTableView>

using namespace zorel;

namespace {

QString tPreFxVirmani(const char* s) { return QString::fromUtf8(s); }

NalogZaPlacanje nalogPreFxVirmani(const char* duznik) {
    NalogZaPlacanje n;
    n.Duznik_Naziv = tPreFxVirmani(duznik);
    n.Iznos = 10;
    return n;
}

// The 22 columns in the import sheet's order; the filter box narrows by the debtor's name;
// closing the screen closes the caller's batch.
TEST(PreFxVirmani, KoloneFilterIZatvaranje) {
    RecordSet rs = NaloziZaPlacanje::Napravi(
        {nalogPreFxVirmani("Moja firma"), nalogPreFxVirmani("Druga firma"), nalogPreFxVirmani("")});
    test::ModalniOdgovori m({[](QWidget& w) {
        // The cast is unchecked and holds only because Prikazi shows this one form, which the name
        // in prikazane confirms afterwards.
        auto& f = static_cast<Pre_Fx_Virmani&>(w);
        const QAbstractItemModel* g = f.grid()->model();
        QStringList polja;
        for (int k = 0; k < g->columnCount(); ++k)
            polja << g->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
        EXPECT_EQ(polja.size(), 22);
        EXPECT_EQ(polja.mid(0, 3), (QStringList{tPreFxVirmani("A"), tPreFxVirmani("B"),
                                                tPreFxVirmani("Datum_Valute")}));
        EXPECT_EQ(polja.mid(18),
                  (QStringList{tPreFxVirmani("Iznos"), tPreFxVirmani("Valuta"),
                               tPreFxVirmani("Opis"), tPreFxVirmani("Sifra_Placanja")}));
        EXPECT_EQ(f.brojRedova(), 2);  // the rows with a debtor name
        // Lower-case "drug" still finds "Druga firma". Clearing the box brings back two rows and
        // not three, as the order without a debtor name stays out.
        f.txtFilter(0)->setText(tPreFxVirmani("drug"));
        EXPECT_EQ(f.brojRedova(), 1);
        f.txtFilter(0)->clear();
        EXPECT_EQ(f.brojRedova(), 2);
    }});
    Pre_Fx_Virmani::Prikazi(rs);
    EXPECT_EQ(m.prikazane, std::vector<QString>{tPreFxVirmani("Pre_Fx_Virmani")});
    EXPECT_FALSE(rs.IsOpen());
}

}  // namespace
