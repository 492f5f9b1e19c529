#include "ui/IzborOkvir.h"

#include "core/IzgledForme.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zorel {
namespace {
constexpr int kUlogaBookmark = Qt::UserRole + 1;

// Column widths are declared in twips; the grid takes pixels (96 dpi: 15 twips a pixel).
int uPiksele(int twipsa) { return (twipsa + 7) / 15; }

// Whether `tekst` holds the parts of `uzorak` between its wildcards, in order.
bool sadrzi(const QString& tekst, const QString& uzorak) {
    qsizetype od = 0;
    for (const QString& deo :
         uzorak.split(QRegularExpression(QStringLiteral("[*%]")), Qt::SkipEmptyParts)) {
        const qsizetype i = tekst.indexOf(deo, od, Qt::CaseInsensitive);
        if (i < 0) return false;
        od = i + deo.size();
    }
    return true;
}
}  // namespace

IzborOkvir::IzborOkvir(Opis opis, QWidget* parent) : QDialog(parent), opis_(std::move(opis)) {
    setObjectName(opis_.ime);
    setWindowTitle(modFont::ZaPrikaz(opis_.naslov));
    txtNaziv = new QLineEdit(this);
    txtNaziv->setObjectName(opis_.imePretrage);
    Z_Grid = new QTableWidget(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->verticalHeader()->hide();
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    cmdOdaberi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    dugmad_ = new QHBoxLayout;
    dugmad_->addStretch();
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) {
        b->setAutoDefault(false);
        dugmad_->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtNaziv);
    l->addWidget(Z_Grid);
    l->addLayout(dugmad_);
    resize(opis_.velicina);

    connect(txtNaziv, &QLineEdit::textChanged, this, &IzborOkvir::prikazi);
    connect(cmdOdaberi, &QPushButton::clicked, this, &IzborOkvir::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &IzborOkvir::reject);
    connect(Z_Grid, &QTableWidget::cellDoubleClicked, this, &IzborOkvir::cmdOdaberi_Click);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &IzborOkvir::sortiraj);
    connect(Z_Grid, &QTableWidget::cellClicked, this, [this](int red, int) {
        const QTableWidgetItem* t = Z_Grid->item(red, 0);
        if (!t || !rs_.IsOpen()) return;
        RecordSet c = rs_;
        c.setBookmark(t->data(kUlogaBookmark).toInt());
        KlikNaCeliju(c);
    });
    txtNaziv->installEventFilter(this);
}

QPushButton* IzborOkvir::dodajDugme(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(modFont::ZaPrikaz(tekst), this);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    dugmad_->insertWidget(dugmad_->indexOf(cmdOdaberi) - 1, b);
    return b;
}

void IzborOkvir::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void IzborOkvir::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    Ponisti();
    rs_ = Lista();
    if (rs_.IsOpen() && !opis_.sort.isEmpty()) rs_.setSort(opis_.sort);
    kolone_ = opis_.kolone;
    if (kolone_.empty() && rs_.IsOpen())
        for (int i = 0; i < rs_.FieldCount(); ++i) {
            const QString ime = rs_.definicija(i).ime;
            if (!ime.endsWith(QLatin1String("_Id"), Qt::CaseInsensitive))
                kolone_.push_back({ime, ime, 2250});
        }
    Z_Grid->setColumnCount(int(kolone_.size()));
    QStringList naslovi;
    for (const Kolona& k : kolone_) naslovi << modFont::ZaPrikaz(k.naslov);
    Z_Grid->setHorizontalHeaderLabels(naslovi);
    for (int i = 0; i < int(kolone_.size()); ++i)
        Z_Grid->setColumnWidth(i, uPiksele(kolone_[size_t(i)].sirina));
    prikazi();
    IzgledForme::PodesiFormu(this);
    txtNaziv->setFocus();
}

void IzborOkvir::Osvezi() {
    rs_ = Lista();
    prikazi();
}

bool IzborOkvir::prolazi(const RecordSet& red) const {
    const QString t = modFont::WinUUnicode(txtNaziv->text());
    if (t.isEmpty()) return true;
    if (red.indeksPolja(opis_.poljePretrage) < 0) return false;
    return sadrzi(modStandardneFunkcije::DajTekstPolja(red.value(opis_.poljePretrage)), t);
}

// Shows the passing rows in the set's order; the current row stays on its bookmark.
void IzborOkvir::prikazi() {
    const QTableWidgetItem* t =
        Z_Grid->currentRow() >= 0 ? Z_Grid->item(Z_Grid->currentRow(), 0) : nullptr;
    const QVariant bio = t ? t->data(kUlogaBookmark) : QVariant();
    Z_Grid->setRowCount(0);
    for (int i = 0; i < int(kolone_.size()); ++i)
        Z_Grid->setColumnHidden(i, skrivene_.contains(kolone_[size_t(i)].polje));
    if (!rs_.IsOpen()) return;
    RecordSet c = rs_;
    int tekuci = -1;
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        if (!prolazi(c)) continue;
        const int red = Z_Grid->rowCount();
        Z_Grid->insertRow(red);
        for (int i = 0; i < int(kolone_.size()); ++i) {
            const QString& polje = kolone_[size_t(i)].polje;
            const QVariant v = c.indeksPolja(polje) >= 0 ? c.value(polje) : QVariant();
            Z_Grid->setItem(red, i, new QTableWidgetItem(modStandardneFunkcije::DajTekstPolja(v)));
        }
        if (Z_Grid->columnCount() == 0) continue;
        Z_Grid->item(red, 0)->setData(kUlogaBookmark, c.bookmark());
        if (bio.isValid() && bio.toInt() == c.bookmark()) tekuci = red;
    }
    if (Z_Grid->rowCount() > 0) Z_Grid->setCurrentCell(tekuci >= 0 ? tekuci : 0, 0);
}

void IzborOkvir::sakrijKolonu(const QString& polje, bool sakrij) {
    skrivene_.removeAll(polje);
    if (sakrij) skrivene_ << polje;
}

int IzborOkvir::brojRedova() const { return Z_Grid->rowCount(); }

void IzborOkvir::sortiraj(int kolona) {
    if (!rs_.IsOpen() || kolona < 0 || kolona >= int(kolone_.size())) return;
    const QString polje = kolone_[size_t(kolona)].polje;
    rs_.setSort(rs_.Sort().endsWith(QLatin1String("DESC")) ? polje
                                                           : polje + QStringLiteral(" DESC"));
    prikazi();
}

void IzborOkvir::cmdOdaberi_Click() {
    Pritisnuto();
    const int red = Z_Grid->currentRow();
    if (red < 0 || !rs_.IsOpen() || !Z_Grid->item(red, 0)) return;
    RecordSet c = rs_;
    c.setBookmark(Z_Grid->item(red, 0)->data(kUlogaBookmark).toInt());
    Uzmi(c);
    accept();
}

void IzborOkvir::reject() {
    Ponisti();
    QDialog::reject();
}

bool IzborOkvir::eventFilter(QObject* o, QEvent* e) {
    if (o == txtNaziv && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && Z_Grid->rowCount() > 0) {
            const int red = std::clamp(Z_Grid->currentRow() + (k == Qt::Key_Up ? -1 : 1), 0,
                                       Z_Grid->rowCount() - 1);
            Z_Grid->setCurrentCell(red, std::max(0, Z_Grid->currentColumn()));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void IzborOkvir::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

}  // namespace zorel
