// The lines grid's current line: the set made to stand on it and its id, none on an empty or
// closed set; a line appended to the set made current after the grid is shown again.
#include "ui/forma/StavkeRegistra.h"
#include "data/Tekst.h"
#include "ui/RecordSetModel.h"

#include <gtest/gtest.h>
#include <QTableView>

using namespace zorel;

namespace {

RecordSet linijeStavkiRegistra() {
    RecordSet rs = RecordSet::napravi(
        {{s("Sim_ID"), AdoTip::adInteger, 4}, {s("Naziv"), AdoTip::adVarWChar, 20}});
    rs.dodajRed({7, s("A")});
    rs.dodajRed({9, s("B")});
    rs.zavrsiUcitavanje();
    return rs;
}

TEST(StavkeRegistra, TekucaLinija) {
    QTableView g;
    auto* m = new RecordSetModel(&g);
    g.setModel(m);
    EXPECT_EQ(StavkeRegistra::tekuca(&g, "Sim_ID"), 0);  // closed set
    m->postavi(RecordSet::napravi({{s("Sim_ID"), AdoTip::adInteger, 4}}));
    EXPECT_EQ(StavkeRegistra::tekuca(&g, "Sim_ID"), 0);  // empty set

    m->postavi(linijeStavkiRegistra());
    g.setCurrentIndex(m->index(1, 0));
    EXPECT_EQ(StavkeRegistra::tekuca(&g, "Sim_ID"), 9);
    EXPECT_EQ(m->recordSet().value(s("Naziv")).toString(), s("B"));

    RecordSet& rs = m->recordSet();
    rs.AddNew();
    rs.setValue(s("Sim_ID"), 12);
    rs.setValue(s("Naziv"), s("C"));
    rs.Update();
    StavkeRegistra::naLiniju(&g, "Sim_ID", 12);
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(g.currentIndex().row(), 2);
    EXPECT_EQ(StavkeRegistra::tekuca(&g, "Sim_ID"), 12);
    StavkeRegistra::naLiniju(&g, "Sim_ID", 7);
    EXPECT_EQ(StavkeRegistra::tekuca(&g, "Sim_ID"), 7);
}

}  // namespace
