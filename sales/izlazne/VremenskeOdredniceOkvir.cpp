/*
 * Shows the payment terms of one document in a grid and passes each edit, addition and deletion to
 * clsZir. Napuni copies the rows clsZir lists into a fresh set, which rs_ and the model then
 * share. Adding and deleting write first and call Napuni afterwards, while a cell edit writes the
 * row the model has already changed. The target document is held in zirId_ and ziprId_, so one of
 * the two setters has to run before a row is added.
 */
#include "sales/izlazne/VremenskeOdredniceOkvir.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "sales/izlazne/clsZir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslovVremenskeOdredniceOkvir = S("Uslovi pla}anja");

RecordSet noviSkupVremenskeOdredniceOkvir() {
    return RecordSet::napravi({{S("Vop_Id"), AdoTip::adInteger, 4},
                               {S("Vop_Opis"), AdoTip::adVarWChar, 150},
                               {S("Vop_Procenat"), AdoTip::adDouble, 8}});
}

}  // namespace

VremenskeOdredniceOkvir::VremenskeOdredniceOkvir(QWidget* parent)
    : QGroupBox(S("Vremenske odrednice placanja"), parent) {
    setObjectName(S("Frame2"));
    auto* cmdDodajVOP = new QPushButton(S("Dodaj"));
    cmdDodajVOP->setObjectName(S("cmdDodajVOP"));
    auto* cmdBrisiVOP = new QPushButton(S("Briši"));
    cmdBrisiVOP->setObjectName(S("cmdBrisiVOP"));
    grdVOPs = new QTableView;
    grdVOPs->setObjectName(S("grdVOPs"));
    grdVOPs->verticalHeader()->hide();
    grdVOPs->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new RecordSetModel(this);
    model_->setIzmenljivaPolja({S("Vop_Opis"), S("Vop_Procenat")});
    grdVOPs->setModel(model_);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdDodajVOP, cmdBrisiVOP}) {
        // In a dialog an auto-default button answers the Enter key, so finishing a cell with Enter
        // could add or delete a term.
        b->setAutoDefault(false);
        dugmad->addWidget(b);
    }
    dugmad->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(dugmad);
    l->addWidget(grdVOPs, 1);

    connect(cmdDodajVOP, &QPushButton::clicked, this, &VremenskeOdredniceOkvir::cmdDodajVOP_Click);
    connect(cmdBrisiVOP, &QPushButton::clicked, this, &VremenskeOdredniceOkvir::cmdBrisiVOP_Click);
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        // The copy is moved to the edited row, which leaves the cursor of rs_ alone. Both fields
        // are sent together, whichever of them changed.
        RecordSet r = rs_;
        r.setBookmark(model_->bookmark(red));
        clsZir().IzmeniVremenskuOdrednicuPlacanja(int(DajBrojPolja(r.value(S("Vop_Id")))),
                                                  DajTekstPolja(r.value(S("Vop_Opis"))),
                                                  DajBrojPolja(r.value(S("Vop_Procenat"))));
    });
    // An empty set with the right columns gives the model its fields before a document is chosen.
    rs_ = noviSkupVremenskeOdredniceOkvir();
    rs_.zavrsiUcitavanje();
    model_->postavi(rs_);
}

// Each setter clears the other id, so a term is never listed or added for two documents at once.
void VremenskeOdredniceOkvir::postaviZirId(int zirId) {
    zirId_ = zirId;
    ziprId_ = 0;
    Napuni();
}

void VremenskeOdredniceOkvir::postaviZiprId(int ziprId) {
    zirId_ = 0;
    ziprId_ = ziprId;
    Napuni();
}

void VremenskeOdredniceOkvir::Napuni() {
    RecordSet rs = noviSkupVremenskeOdredniceOkvir();
    clsZir z;
    if (zirId_ > 0 || ziprId_ > 0) z.IzlistajVremenskeOdrednicePlacanja(zirId_, ziprId_);
    if (z.rsVOPs.IsOpen())
        for (RecordSet v = z.rsVOPs.Clone(); !v.Eof(); v.MoveNext())
            rs.dodajRed({v.value(S("Vop_Id")), v.value(S("Vop_Opis")), v.value(S("Vop_Procenat"))});
    rs.zavrsiUcitavanje();
    rs_ = rs;
    model_->postavi(rs_);
    modRs::PostaviKolone(grdVOPs, {{S("Vop_Id"), S("Vop_Id"), 0, false},
                                   {S("Vop_Opis"), S("Opis"), 4000},
                                   {S("Vop_Procenat"), S("Procenat"), 1100, true,
                                    modRs::Poravnanje::Desno, S("##,##0.00")}});
    // Column 1 is the description. Making the first row current gives a delete straight after
    // loading a row to act on.
    if (model_->rowCount() > 0) grdVOPs->setCurrentIndex(model_->index(0, 1));
}

int VremenskeOdredniceOkvir::tekuciVopId() const {
    const QModelIndex i = grdVOPs->currentIndex();
    // 0 means that no row is current. The id is read through the field's own index, whichever
    // column the user stands in.
    if (!i.isValid() || model_->rowCount() == 0) return 0;
    return model_->index(i.row(), rs_.indeksPolja(S("Vop_Id"))).data(Qt::EditRole).toInt();
}

void VremenskeOdredniceOkvir::cmdDodajVOP_Click() {
    clsZir().DodajVremenskuOdrednicuPlacanja(zirId_, ziprId_, S("<Opis>"), 0);
    Napuni();
}

void VremenskeOdredniceOkvir::cmdBrisiVOP_Click() {
    if (model_->rowCount() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovVremenskeOdredniceOkvir, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!clsZir().BrisiVremenskuOdrednicuPlacanja(tekuciVopId()))
        modOpsti::PrikaziGresku(kNaslovVremenskeOdredniceOkvir, S("Neuspe{no brisanje"));
    Napuni();
}

}  // namespace zorel

#undef S
