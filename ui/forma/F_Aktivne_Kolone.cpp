/*
 * Lets the user switch grid columns on and off and stores each switch at once. On the first show,
 * Ucitaj finds or adds the class named by strfrm and its list view, brings the stored properties
 * in line with the caller's grid, and napuni copies them into the local rs_. The model shows rs_,
 * and a proxy over it draws the active column as a check. A click goes through PrebaciAktivnu,
 * which changes the local row, redraws it and then stores it through klase_. Both strfrm and grid
 * must be set before that first show.
 */
#include "ui/forma/F_Aktivne_Kolone.h"

#include "core/modStandardneFunkcije.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

constexpr int kLista = 1;  // the list view kind
const QString kAktivno = QStringLiteral("Psv_Aktivno");

}  // namespace

// "Aktivna" drawn as a check instead of -1 / 0; a row outside the view greys its check.
class AktivnaProxy : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Looked up on each call, since napuni gives the model a new record set. While the set is
    // closed the result is -1, which no valid index has as its column, so no cell is treated as
    // the check.
    int kolonaAktivno() const {
        const auto* m = static_cast<const RecordSetModel*>(sourceModel());
        return m->recordSet().IsOpen() ? m->recordSet().indeksPolja(kAktivno) : -1;
    }
    // A row belongs to the view when its Psv_Id is not 0. Null reads as 0, and a missing field
    // gives false as well.
    bool uPrikazu(int red) const {
        const auto* m = static_cast<const RecordSetModel*>(sourceModel());
        const int k =
            m->recordSet().IsOpen() ? m->recordSet().indeksPolja(QStringLiteral("Psv_Id")) : -1;
        return k >= 0 && m->index(red, k).data(Qt::EditRole).toInt() != 0;
    }
    // PrebaciAktivnu writes to the record set directly and not through the model's setData, so the
    // view is told here which check to redraw.
    void promenjen(int red) {
        const QModelIndex i = index(red, kolonaAktivno());
        Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
    }

    QVariant data(const QModelIndex& i, int uloga) const override {
        if (i.isValid() && i.column() == kolonaAktivno()) {
            if (uloga == Qt::CheckStateRole)
                return modStandardneFunkcije::DajLogickoPolja(
                           QIdentityProxyModel::data(i, Qt::EditRole))
                           ? Qt::Checked
                           : Qt::Unchecked;
            // Empty text leaves the check alone in the cell; the stored number would otherwise
            // stand beside it.
            if (uloga == Qt::DisplayRole) return QString();
        }
        return QIdentityProxyModel::data(i, uloga);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QIdentityProxyModel::flags(i);
        // Only the check cell loses its enabled flag; the caption in the same row stays readable
        // as usual.
        if (i.isValid() && i.column() == kolonaAktivno() && !uPrikazu(i.row()))
            f &= ~Qt::ItemIsEnabled;
        return f;
    }
};

F_Aktivne_Kolone::F_Aktivne_Kolone(QWidget* parent)
    : QDialog(parent),
      klase_(std::make_unique<clsKlase>()),
      model_(new RecordSetModel(this)),
      proxy_(new AktivnaProxy(this)),
      grdZ_(new QTableView(this)) {
    setObjectName(QStringLiteral("F_Aktivne_Kolone"));
    setWindowTitle(QStringLiteral("Aktivne kolone"));
    // The proxy casts its source to RecordSetModel without testing it, so the source is set before
    // the grid can ask for cells.
    proxy_->setSourceModel(model_);
    grdZ_->setObjectName(QStringLiteral("grdZ"));
    grdZ_->setModel(proxy_);
    grdZ_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZ_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZ_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdZ_->horizontalHeader()->setStretchLastSection(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdZ_);
    resize(modRs::uPiksele(4800), modRs::uPiksele(5400));

    // The clicked index is the proxy's, but an identity proxy keeps row numbers, so the row can be
    // used on the model unchanged.
    connect(grdZ_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == proxy_->kolonaAktivno()) PrebaciAktivnu(i.row());
    });
}

// Defined here because destroying the unique_ptr needs the complete clsKlase, which the header
// only declares.
F_Aktivne_Kolone::~F_Aktivne_Kolone() = default;

// Loads before the base class shows the window, so the rows are there when it appears; hiding
// loads nothing.
void F_Aktivne_Kolone::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Aktivne_Kolone::Ucitaj() {
    // One load per dialog object: showing it again, or changing strfrm or grid afterwards, keeps
    // the ids and rows already read.
    if (ucitan_) return;
    ucitan_ = true;

    klsId_ = klase_->DajId(strfrm);
    if (klsId_ < 1) klsId_ = klase_->Dodaj(0, strfrm, strfrm, QString(), 1);

    // The first list view found is the one edited; when the class has none, one is added and its
    // id used.
    klase_->IzlistajPrikaze(klsId_, kLista);
    if (klase_->rsPrikazi.IsOpen() && !klase_->rsPrikazi.Eof())
        priId_ = klase_->rsPrikazi.value(QStringLiteral("Pri_Id")).toInt();
    else
        priId_ = klase_->DodajPrikaz(klsId_, kLista, QStringLiteral("Prikaz br. 1"), QString(),
                                     QString());

    if (grid) {
        // The columns the grid shows, and hidden ones the class already knows as properties
        // (switched off, or outside the view); columns the form itself keeps hidden (keys,
        // fields it does not list) are not the user's to choose.
        QSet<QString> svojstva;
        // The known names are read before NapuniSvojstvaIzGrida is called, because they decide
        // which hidden columns it is given.
        klase_->IzlistajSvojstva(klsId_, kLista, priId_);
        RecordSet& s = klase_->rsSvojstva;
        if (s.IsOpen())
            for (s.MoveFirst(); !s.Eof(); s.MoveNext())
                svojstva.insert(s.value(QStringLiteral("Svoj_Ime")).toString());
        modRs::KoloneGrida kolone;
        for (const modRs::KolonaGrida& k : modRs::Kolone(grid))
            if (k.vidljiva || svojstva.contains(k.polje)) kolone.push_back(k);
        klase_->NapuniSvojstvaIzGrida(strfrm, kolone, modForm::Sirina(grid));
    }
    napuni();
}

// Reads the properties anew, after Ucitaj has passed the grid's columns on, and rebuilds the local
// copy from them.
void F_Aktivne_Kolone::napuni() {
    klase_->IzlistajSvojstva(klsId_, kLista, priId_);
    rs_ = RecordSet::napravi({{QStringLiteral("Svoj_Id"), AdoTip::adInteger, 4},
                              {QStringLiteral("Psv_Id"), AdoTip::adInteger, 4},
                              {QStringLiteral("Psv_Red_Br"), AdoTip::adInteger, 4},
                              {QStringLiteral("Svoj_Ime"), AdoTip::adVarWChar, 30},
                              {QStringLiteral("Svoj_Naziv"), AdoTip::adVarWChar, 70},
                              {QStringLiteral("Svoj_Polje"), AdoTip::adVarWChar, 70},
                              {QStringLiteral("Psv_Labela"), AdoTip::adVarWChar, 70},
                              {QStringLiteral("Psv_Sirina"), AdoTip::adInteger, 4},
                              {QStringLiteral("Psv_Zbirno"), AdoTip::adBoolean, 1},
                              {QStringLiteral("Psv_Grupisati"), AdoTip::adBoolean, 1},
                              {kAktivno, AdoTip::adBoolean, 1}});
    // Texts are kept whole, longer than the widths above or not.
    RecordSet& s = klase_->rsSvojstva;
    if (s.IsOpen()) {
        for (s.MoveFirst(); !s.Eof(); s.MoveNext()) {
            QVector<QVariant> red(rs_.FieldCount());
            for (int i = 0; i < rs_.FieldCount(); ++i) {
                // Fields are matched by name, not position. One that the list lacks stays Null in
                // the row, so the row still has a value for each field of rs_.
                const int k = s.indeksPolja(rs_.definicija(i).ime);
                if (k >= 0) red[i] = s.value(k);
            }
            rs_.dodajRed(std::move(red));
        }
    }
    rs_.zavrsiUcitavanje();
    rs_.setSort(QStringLiteral("Psv_Red_Br"));
    if (rs_.RecordCount() > 0) rs_.MoveFirst();
    model_->postavi(rs_);
    modRs::PostaviKolone(
        grdZ_, {{QStringLiteral("Svoj_Naziv"), QStringLiteral("Kolona"), 3000},
                {kAktivno, QStringLiteral("Aktivna"), 900, true, modRs::Poravnanje::Centar}});
    // An empty list has no row to make current.
    if (model_->rowCount() > 0) grdZ_->setCurrentIndex(proxy_->index(0, 0));
}

// The row number is checked here again, along with uPrikazu, since the method is public and can be
// called without a click.
void F_Aktivne_Kolone::PrebaciAktivnu(int red) {
    if (red < 0 || red >= model_->rowCount() || !proxy_->uPrikazu(red)) return;
    grdZ_->setCurrentIndex(proxy_->index(red, 0));
    RecordSet& rs = model_->recordSet();
    // The record set must stand on the clicked row before its values are read or written; the
    // bookmark takes it there.
    rs.setBookmark(model_->bookmark(red));
    const bool aktivno = !modStandardneFunkcije::DajLogickoPolja(rs.value(kAktivno));
    // True is written as -1: a row holding -1 gives aktivno false and becomes 0, and the next
    // click turns it back to -1.
    rs.setValue(kAktivno, aktivno ? -1 : 0);
    rs.Update();
    proxy_->promenjen(red);
    // The call takes the property's whole set of view values, so order, caption, width and the two
    // flags go back as read and only aktivno is new.
    klase_->IzmeniPrikazSvojstva(
        rs.value(QStringLiteral("Psv_Id")).toInt(), rs.value(QStringLiteral("Psv_Red_Br")).toInt(),
        rs.value(QStringLiteral("Psv_Labela")).toString(),
        rs.value(QStringLiteral("Psv_Sirina")).toInt(),
        modStandardneFunkcije::DajLogickoPolja(rs.value(QStringLiteral("Psv_Zbirno"))),
        modStandardneFunkcije::DajLogickoPolja(rs.value(QStringLiteral("Psv_Grupisati"))), aktivno);
}

}  // namespace zorel
