#include "ledger/konta/F_Konta_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ledger/konta/F_Konta_Det.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The search of one box: numbers that begin with the text, or names that contain it (letter
// case ignored). The text is data, never an expression.
class KontaProxy : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void postavi(int kolona, bool prefiks, const QString& tekst) {
        kolona_ = kolona;
        prefiks_ = prefiks;
        tekst_ = tekst;
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int red, const QModelIndex& roditelj) const override {
        if (tekst_.isEmpty() || kolona_ < 0) return true;
        const QString v =
            sourceModel()->index(red, kolona_, roditelj).data(Qt::EditRole).toString();
        return prefiks_ ? v.startsWith(tekst_, Qt::CaseInsensitive)
                        : v.contains(tekst_, Qt::CaseInsensitive);
    }

  private:
    int kolona_ = -1;
    bool prefiks_ = false;
    QString tekst_;
};

QPushButton* dugme(QWidget* roditelj, const char* ime, const char* tekst) {
    auto* b = new QPushButton(QLatin1String(tekst), roditelj);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

KontaProxy* proxy(const QTableView* g) { return static_cast<KontaProxy*>(g->model()); }

}  // namespace

F_Konta_Izbor::F_Konta_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Konta_Izbor"));
    setWindowTitle(QStringLiteral("  Izbor konta"));
    txtKonto = new QLineEdit(this);
    txtKonto->setObjectName(QStringLiteral("txtKonto"));
    txtKonto->setMaxLength(8);
    txtNaziv = new QLineEdit(this);
    txtNaziv->setObjectName(QStringLiteral("txtNaziv"));
    model_ = new RecordSetModel(this);
    auto* p = new KontaProxy(this);
    p->setSourceModel(model_);
    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setModel(p);
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    cmdDodaj = dugme(this, "cmdDodaj", "Unos novog konta");
    cmdIzmeni = dugme(this, "cmdIzmeni", "Izmena konta");
    cmdOdaberi = dugme(this, "cmdOdaberi", "Odaberi");
    cmdOdustani = dugme(this, "cmdOdustani", "Odustani");

    auto* pretraga = new QHBoxLayout;
    pretraga->addWidget(txtKonto, 1);
    pretraga->addWidget(txtNaziv, 3);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdDodaj, cmdIzmeni}) dugmad->addWidget(b);
    dugmad->addStretch();
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(pretraga);
    l->addWidget(Z_Grid);
    l->addLayout(dugmad);
    resize(480, 400);

    connect(txtKonto, &QLineEdit::textChanged, this, [this] { filtriraj(true); });
    connect(txtNaziv, &QLineEdit::textChanged, this, [this] { filtriraj(false); });
    connect(cmdDodaj, &QPushButton::clicked, this, &F_Konta_Izbor::cmdDodaj_Click);
    connect(cmdIzmeni, &QPushButton::clicked, this, &F_Konta_Izbor::cmdIzmeni_Click);
    connect(cmdOdaberi, &QPushButton::clicked, this, &F_Konta_Izbor::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Konta_Izbor::cmdOdustani_Click);
    connect(Z_Grid, &QAbstractItemView::doubleClicked, this, &F_Konta_Izbor::cmdOdaberi_Click);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &F_Konta_Izbor::Z_Grid_HeadClick);
    txtKonto->installEventFilter(this);
    txtNaziv->installEventFilter(this);
}

F_Konta_Izbor::~F_Konta_Izbor() = default;

void F_Konta_Izbor::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Konta_Izbor::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    Kon_Id = 0;
    ucitajListu(0);
}

void F_Konta_Izbor::ucitajListu(int konId) {
    cls_.Izlistaj();
    rs_ = cls_.rsLista;
    if (!sortPolje_.isEmpty() && rs_.IsOpen() && rs_.indeksPolja(sortPolje_) >= 0)
        rs_.setSort(sortPolje_ + (sortOpadajuce_ ? QStringLiteral(" DESC") : QString()));
    model_->postavi(rs_);
    modRs::PostaviKolone(Z_Grid, {{QStringLiteral("Kon_Konto"), QStringLiteral("Konto"), 1200},
                                  {QStringLiteral("Kon_Naziv"), QStringLiteral("Naziv"), 4000}});
    // The account asked for becomes current; a search that hides it is cleared.
    if (konId > 0) {
        const int k = rs_.indeksPolja(QStringLiteral("Kon_Id"));
        for (int pokusaj = 0; pokusaj < 2 && k >= 0; ++pokusaj) {
            for (int r = 0; r < Z_Grid->model()->rowCount(); ++r)
                if (lista::Vrednost(Z_Grid, r, k).toInt() == konId) return postaviTekuci(r);
            txtKonto->clear();
            txtNaziv->clear();
            proxy(Z_Grid)->postavi(-1, false, QString());
        }
    }
    postaviTekuci(0);
}

void F_Konta_Izbor::postaviTekuci(int red) { lista::PostaviRed(Z_Grid, red); }

// Each box's search replaces the other's.
void F_Konta_Izbor::filtriraj(bool poKontu) {
    QLineEdit* box = poKontu ? txtKonto : txtNaziv;
    const QString tekst = modFont::WinUUnicode(box->text());
    const int kolona = rs_.IsOpen() ? rs_.indeksPolja(poKontu ? QStringLiteral("Kon_Konto")
                                                              : QStringLiteral("Kon_Naziv"))
                                    : -1;
    proxy(Z_Grid)->postavi(kolona, poKontu, tekst);
    postaviTekuci(0);
}

int F_Konta_Izbor::brojRedova() const { return Z_Grid->model()->rowCount(); }

int F_Konta_Izbor::tekuciRed() const {
    const QModelIndex i = Z_Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

RecordSet F_Konta_Izbor::prikazani() const { return modRs::PrikazaniRedovi(Z_Grid); }

int F_Konta_Izbor::tekuciKonId() const {
    const int k = rs_.IsOpen() ? rs_.indeksPolja(QStringLiteral("Kon_Id")) : -1;
    return k < 0 ? 0 : lista::Vrednost(Z_Grid, tekuciRed(), k).toInt();
}

void F_Konta_Izbor::Z_Grid_HeadClick(int kolona) {
    const QString polje =
        Z_Grid->model()->headerData(kolona, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
    if (polje.isEmpty() || !rs_.IsOpen()) return;
    sortOpadajuce_ = polje.compare(sortPolje_, Qt::CaseInsensitive) == 0 && !sortOpadajuce_;
    sortPolje_ = polje;
    model_->recordSet().setSort(polje + (sortOpadajuce_ ? QStringLiteral(" DESC") : QString()));
    model_->osvezi();
    postaviTekuci(0);
}

void F_Konta_Izbor::cmdDodaj_Click() {
    const int id = F_Konta_Det::Prikazi(2, 0, this);
    ucitajListu(id);
}

void F_Konta_Izbor::cmdIzmeni_Click() {
    if (brojRedova() == 0) return;
    const int id = F_Konta_Det::Prikazi(1, tekuciKonId(), this);
    ucitajListu(id);
}

void F_Konta_Izbor::cmdOdaberi_Click() {
    const int red = tekuciRed();
    if (red < 0 || !rs_.IsOpen()) return;
    const auto polje = [&](const char* ime) {
        const int k = rs_.indeksPolja(QLatin1String(ime));
        return k < 0 ? QVariant() : lista::Vrednost(Z_Grid, red, k);
    };
    Kon_Id = polje("Kon_Id").toInt();
    Kon_Konto = DajTekstPolja(polje("Kon_Konto")).trimmed();
    Kon_Naziv = DajTekstPolja(polje("Kon_Naziv")).trimmed();
    blnPLFLAnalitika = DajLogickoPolja(polje("Kon_PLFL_Analitika"));
    accept();
}

void F_Konta_Izbor::ponisti() {
    Kon_Id = 0;
    Kon_Konto.clear();
    Kon_Naziv.clear();
    blnPLFLAnalitika = false;
}

void F_Konta_Izbor::cmdOdustani_Click() { reject(); }

void F_Konta_Izbor::reject() {
    ponisti();
    QDialog::reject();
}

bool F_Konta_Izbor::eventFilter(QObject* o, QEvent* e) {
    if ((o == txtKonto || o == txtNaziv) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        auto* box = static_cast<QLineEdit*>(o);
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && brojRedova() > 0) {
            postaviTekuci(
                std::clamp(tekuciRed() + (k == Qt::Key_Up ? -1 : 1), 0, brojRedova() - 1));
            return true;
        }
        if (k == Qt::Key_Right && box == txtKonto && box->cursorPosition() == box->text().size()) {
            txtNaziv->setFocus();
            return true;
        }
        if (k == Qt::Key_Left && box == txtNaziv && box->cursorPosition() == 0) {
            txtKonto->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void F_Konta_Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

}  // namespace zorel
