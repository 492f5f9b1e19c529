/*
 * Edits the procurement kinds in a grid over an in-memory copy, with clsZak doing the reading and
 * writing. Adding, editing and deleting all end in Napuni, which reads the list again and hands a
 * new copy to the model, so the grid shows what is stored and not what was typed. The code
 * addresses columns by number: 0 is the hidden id, 1 the name and 2 the mark. Buttons and keys
 * lead to the same methods.
 */
#include "sales/prijemnice/F_Vrste_Nabavki_Lista.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/prijemnice/clsZak.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kImeVn = QStringLiteral("F_Vrste_Nabavki_Lista");
const QString kNaslovVn = QStringLiteral("Vrste nabavki");

}  // namespace

F_Vrste_Nabavki_Lista::F_Vrste_Nabavki_Lista(QWidget* parent) : QWidget(parent) {
    setObjectName(kImeVn);
    auto* l = new QVBoxLayout(this);
    model_ = new RecordSetModel(this);
    // The id is left out: sacuvaj uses it to find the kind to change.
    model_->setIzmenljivaPolja({s("Vn_Naziv"), s("Vn_Oznaka")});
    grid_ = forma::gridListe("z_Grid", model_);
    UrednikCelija::postavi(grid_);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(grid_, 1);
    auto* dugmad = new QHBoxLayout;
    // The click handler keeps the pointer ime and reads it at each click, so the names passed must
    // be string literals.
    const auto dugme = [&](const char* ime, const char* tekst, auto radnja) {
        auto* b = new QPushButton(modFont::ZaPrikaz(QLatin1String(tekst)), this);
        b->setObjectName(QLatin1String(ime));
        connect(b, &QPushButton::clicked, this, [this, ime, radnja] {
            RadnjaKorisnika(kImeVn, QLatin1String(ime) + s("_Click"), [&] { (this->*radnja)(); });
        });
        dugmad->addWidget(b);
    };
    dugme("cmdDodajVJN", "Dodaj", &F_Vrste_Nabavki_Lista::Dodaj);
    dugme("cmdBrisiVjn", "Bri{i", &F_Vrste_Nabavki_Lista::Brisi);
    dugmad->addStretch(1);
    auto* izlaz = new QPushButton(s("Izlaz"), this);
    izlaz->setObjectName(s("cmdIzlaz"));
    connect(izlaz, &QPushButton::clicked, this, &QWidget::close);
    dugmad->addWidget(izlaz);
    l->addLayout(dugmad);
    // The column is ignored because sacuvaj writes both the name and the mark of the row.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RadnjaKorisnika(kImeVn, s("z_Grid_AfterColUpdate"), [&] { sacuvaj(red); });
    });
}

void F_Vrste_Nabavki_Lista::Show() {
    modForm::PodesiIzgled(this, true);
    setWindowTitle(modFont::ZaPrikaz(s(" Vrste nabavki")));
    Napuni();
    show();
}

void F_Vrste_Nabavki_Lista::Napuni(int vnId) {
    clsZak z;
    z.IzlistajVrsteNabavki();
    // The order of these fields sets the column numbers used in the rest of the code, so a new
    // field belongs at the end.
    lista_ = RecordSet::napravi({{s("Vn_Id"), AdoTip::adInteger, 4},
                                 {s("Vn_Naziv"), AdoTip::adVarWChar, 250},
                                 {s("Vn_Oznaka"), AdoTip::adVarWChar, 25}});
    // A list that is not open skips the loop and leaves the grid empty. The reference points into
    // z, which has to live until the copy is made.
    for (RecordSet& rs = z.rsVNLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
        lista_.AddNew();
        lista_.setValue(s("Vn_Id"), rs.value(s("Vn_Id")));
        lista_.setValue(s("Vn_Naziv"), rs.value(s("Vn_Naziv")));
        lista_.setValue(s("Vn_Oznaka"), rs.value(s("Vn_Oznaka")));
        lista_.Update();
    }
    // Dodaj relies on this order when it looks for the new kind on the last row.
    lista_.setSort(s("Vn_Id"));
    model_->postavi(lista_);
    model_->setNaslov(1, s("Naziv"));
    model_->setNaslov(2, s("Oznaka"));
    grid_->setColumnHidden(0, true);
    // Stays 0, the first row, when no id is given or the id is no longer in the list.
    int red = 0;
    if (vnId > 0)
        for (int i = 0; i < model_->rowCount(); ++i)
            if (model_->data(model_->index(i, 0)).toInt() == vnId) red = i;
    staniNa(red);
}

void F_Vrste_Nabavki_Lista::staniNa(int red) {
    // Without rows the upper bound below would be -1, so an empty list leaves before it.
    if (model_->rowCount() == 0) return;
    // Column 1 is made current because column 0 is hidden. With 5 rows, row 9 becomes 4 and row -1
    // becomes 0.
    grid_->setCurrentIndex(model_->index(qBound(0, red, model_->rowCount() - 1), 1));
}

int F_Vrste_Nabavki_Lista::tekuciId() const {
    const QModelIndex i = grid_->currentIndex();
    if (!i.isValid()) return 0;
    return model_->data(model_->index(i.row(), 0)).toInt();
}

void F_Vrste_Nabavki_Lista::Dodaj() {
    clsZak().DodajVrstuNabavke(s("<Naziv>"), s("<Oznaka>"));
    Napuni();
    staniNa(model_->rowCount() - 1);
}

void F_Vrste_Nabavki_Lista::sacuvaj(int red) {
    if (model_->rowCount() == 0) return;
    const auto polje = [&](int k) {
        return modStandardneFunkcije::DajTekstPolja(
            model_->data(model_->index(red, k), Qt::EditRole));
    };
    // Read before Napuni replaces the rows, as it both names the kind to change and brings the
    // grid back to it.
    const int id = model_->data(model_->index(red, 0)).toInt();
    clsZak().IzmeniVrstuNabavke(id, polje(1), polje(2));
    Napuni(id);
}

void F_Vrste_Nabavki_Lista::Brisi() {
    if (model_->rowCount() == 0) return;
    // Any answer other than yes keeps the kind.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovVn, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!clsZak().BrisiVrstuNabavke(tekuciId()))
        modOpsti::PrikaziGresku(kNaslovVn, s("Neuspe{no brisanje"));
    // Read again after a failed deletion too; the grid then stands on the first row.
    Napuni();
}

// A handled key returns without reaching the base class; the others are passed on to it.
void F_Vrste_Nabavki_Lista::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Insert:
        case Qt::Key_F1:
            RadnjaKorisnika(kImeVn, s("Form_KeyDown"), [this] { Dodaj(); });
            return;
        case Qt::Key_Delete:
        case Qt::Key_F3:
            RadnjaKorisnika(kImeVn, s("Form_KeyDown"), [this] { Brisi(); });
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

}  // namespace zorel
