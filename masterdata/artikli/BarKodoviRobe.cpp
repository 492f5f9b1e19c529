/*
 * Shows an article's extra barcodes in an editable grid and passes each addition, deletion and
 * edit straight to clsRoba. napuni copies the rows of clsRoba into the widget's own record set and
 * selects one; dodaj and brisi call it after their write, izmenjen only when its write was
 * refused. Column 0 of the model holds Bk_Id and column 1 Bk_Kod, and the handlers read the id of
 * their row there.
 */
#include "masterdata/artikli/BarKodoviRobe.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izb_Broj.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {

// roba and robId are kept as references, so both must outlive the widget. When the owner changes
// the id, the next napuni or dodaj uses the new one.
BarKodoviRobe::BarKodoviRobe(clsRoba& roba, const int& robId, QWidget* parent)
    : QWidget(parent), roba_(roba), robId_(robId) {
    model_ = new RecordSetModel(this);
    model_->setIzmenljivaPolja({QStringLiteral("Bk_Kod")});
    grdBK = forma::gridListe("grdBK", model_);
    auto* cmdDodajPL = new QPushButton(QStringLiteral("Dodaj bar-kod"));
    cmdDodajPL->setObjectName(QStringLiteral("cmdDodajPL"));
    auto* cmdBrisiPJ = new QPushButton(modFont::ZaPrikaz(QStringLiteral("Bri{i bar-kod")));
    cmdBrisiPJ->setObjectName(QStringLiteral("cmdBrisiPJ"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdBK, 1);
    auto* d = new QHBoxLayout;
    for (QPushButton* b : {cmdDodajPL, cmdBrisiPJ}) {
        b->setAutoDefault(false);
        d->addWidget(b);
    }
    d->addStretch();
    l->addLayout(d);
    connect(cmdDodajPL, &QPushButton::clicked, this, &BarKodoviRobe::dodaj);
    connect(cmdBrisiPJ, &QPushButton::clicked, this, &BarKodoviRobe::brisi);
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int r, int) { izmenjen(r); });
}

void BarKodoviRobe::napuni(int bkId) {
    // While this is set izmenjen returns at once, so change signals raised by the refill are not
    // written back as edits.
    punjenje_ = true;
    rs_ = RecordSet::napravi({{QStringLiteral("Bk_Id"), AdoTip::adInteger, 4},
                              {QStringLiteral("Bk_Kod"), AdoTip::adVarWChar, 15}});
    roba_.IzlistajBarKodove(robId_);
    RecordSet& izvor = roba_.rsBarKodovi;
    // A closed source leaves the grid empty.
    if (izvor.IsOpen()) {
        izvor.setSort(QStringLiteral("Bk_Kod"));
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            rs_.dodajRed(
                {izvor.value(QStringLiteral("Bk_Id")),
                 modStandardneFunkcije::DajTekstPolja(izvor.value(QStringLiteral("Bk_Kod")))});
    }
    rs_.zavrsiUcitavanje();
    model_->postavi(rs_);
    modRs::PostaviKolone(grdBK, {{QStringLiteral("Bk_Kod"), QStringLiteral("Bar-kod"), 3000}});
    // The first row is the fallback, for bkId 0 or an id that is not in the list.
    int red = 0;
    for (int r = 0; bkId > 0 && r < model_->rowCount(); ++r)
        if (model_->index(r, 0).data(Qt::EditRole).toInt() == bkId) red = r;
    lista::PostaviRed(grdBK, red);
    punjenje_ = false;
}

void BarKodoviRobe::dodaj() {
    // Declared before the dialog that works on it, so it outlives the dialog and holds the answer
    // once the modal call returns.
    izbori::Broj stanje;
    stanje.Caption = QStringLiteral("Bar-kod");
    stanje.strNaslov = QStringLiteral("Ovde unesite bar-kod!");
    Izb_Broj dijalog(stanje);
    if (auto* l = dijalog.findChild<QLabel*>(QStringLiteral("lblLabela")))
        l->setText(QStringLiteral("Bar-kod:"));
    if (auto* l = dijalog.findChild<QLabel*>(QStringLiteral("lblPrimer"))) l->hide();
    Modalno::PrikaziModalno(&dijalog);
    if (!stanje.Izbor || stanje.strBroj.isEmpty()) return;
    napuni(roba_.DodajBarKod(robId_, stanje.strBroj));
}

void BarKodoviRobe::brisi() {
    const QModelIndex i = grdBK->currentIndex();
    // With no current row the id is 0, and the call ends before clsRoba is asked to delete.
    const int bkId = i.isValid() ? model_->index(i.row(), 0).data(Qt::EditRole).toInt() : 0;
    if (bkId <= 0) return;
    roba_.BrisiBarKod(bkId);
    napuni();
}

// A refused write shows the stored codes again.
void BarKodoviRobe::izmenjen(int red) {
    if (punjenje_) return;
    const int bkId = model_->index(red, 0).data(Qt::EditRole).toInt();
    const QString kod = model_->index(red, 1).data(Qt::EditRole).toString().trimmed();
    if (!roba_.IzmeniBarKod(bkId, kod)) napuni(bkId);
}

}  // namespace zorel
