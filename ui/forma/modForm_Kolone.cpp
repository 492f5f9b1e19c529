#include "core/Modalno.h"
#include "core/modBaza.h"
#include "ui/forma/F_Aktivne_Kolone.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include <QHeaderView>
#include <QTableView>

namespace zorel::modForm {

void PodesiKoloneGrida(const QString& imeKlase, QTableView* grid) {
    // Without a database (a form shown on its own) the grid keeps its designed columns.
    if (!grid || !grid->model() || imeKlase.isEmpty() || !modBaza::cnBaza().isOpen()) return;
    modRs::KoloneGrida kolone = modRs::Kolone(grid);
    clsKlase klase;
    // Opening a register reads the stored choice and writes nothing (a user who may only view
    // opens it too); the class and its view are registered when columns are chosen.
    klase.PodesiVidljivostKolonaUGridu(imeKlase, kolone, false);
    // Kolone() lists the columns in visual order.
    const QHeaderView* h = grid->horizontalHeader();
    for (int v = 0; v < kolone.size(); ++v) {
        const int k = h->logicalIndex(v);
        if (grid->isColumnHidden(k) == kolone[v].vidljiva)
            grid->setColumnHidden(k, !kolone[v].vidljiva);
    }
}

void PrikaziAktivneKolone(const QString& imeKlase, QTableView* grid) {
    F_Aktivne_Kolone forma(grid ? grid->window() : nullptr);
    forma.strfrm = imeKlase;
    forma.grid = grid;
    Modalno::PrikaziModalno(&forma);
}

}  // namespace zorel::modForm
