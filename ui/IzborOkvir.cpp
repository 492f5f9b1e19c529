#include "ui/IzborOkvir.h"

#include "core/IzgledForme.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/modRs.h"

#include <QAbstractProxyModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

// Whether `tekst` holds the parts of `uzorak` between its wildcards, in order; with `pocetak`
// the first part (unless a wildcard leads) must begin the text.
bool sadrzi(const QString& tekst, const QString& uzorak, bool pocetak) {
    static const QRegularExpression dzoker(QStringLiteral("[*%]"));
    if (pocetak && !uzorak.isEmpty() && !dzoker.match(uzorak.left(1)).hasMatch()) {
        const QString prvi = uzorak.section(dzoker, 0, 0);
        if (!tekst.startsWith(prvi, Qt::CaseInsensitive)) return false;
    }
    qsizetype od = 0;
    for (const QString& deo : uzorak.split(dzoker, Qt::SkipEmptyParts)) {
        const qsizetype i = tekst.indexOf(deo, od, Qt::CaseInsensitive);
        if (i < 0) return false;
        od = i + deo.size();
    }
    return true;
}

QVariant prazno(IzborOkvir::Vrsta v) {
    switch (v) {
        case IzborOkvir::Vrsta::Ceo:
            return 0;
        case IzborOkvir::Vrsta::Broj:
            return 0.0;
        case IzborOkvir::Vrsta::Logicko:
            return false;
        case IzborOkvir::Vrsta::Tekst:
            break;
    }
    return QString();
}

QVariant procitaj(IzborOkvir::Vrsta v, const QVariant& polje) {
    switch (v) {
        case IzborOkvir::Vrsta::Ceo:
            return int(modStandardneFunkcije::DajBrojPolja(polje));
        case IzborOkvir::Vrsta::Broj:
            return modStandardneFunkcije::DajBrojPolja(polje);
        case IzborOkvir::Vrsta::Logicko:
            return modStandardneFunkcije::DajLogickoPolja(polje);
        case IzborOkvir::Vrsta::Tekst:
            break;
    }
    return DajTekstPolja(polje);
}

}  // namespace

// The declared columns of the model, in their order, as the chooser shows them: the field's
// text (no check boxes, no number alignment) under the caption converted for display. A field
// the list lacks shows as an empty column.
class KoloneIzbora : public QAbstractProxyModel {
  public:
    KoloneIzbora(RecordSetModel* izvor, QObject* roditelj)
        : QAbstractProxyModel(roditelj), izvor_(izvor) {
        QAbstractProxyModel::setSourceModel(izvor);
        connect(izvor, &QAbstractItemModel::modelAboutToBeReset, this,
                &KoloneIzbora::beginResetModel);
        connect(izvor, &QAbstractItemModel::modelReset, this, [this] {
            mapiraj();
            endResetModel();
        });
        connect(izvor, &QAbstractItemModel::dataChanged, this, [this] {
            if (rowCount() > 0 && columnCount() > 0)
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        });
    }
    void postavi(std::vector<IzborOkvir::Kolona> kolone) {
        beginResetModel();
        kolone_ = std::move(kolone);
        mapiraj();
        endResetModel();
    }
    const std::vector<IzborOkvir::Kolona>& kolone() const { return kolone_; }

    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : izvor_->rowCount();
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : int(kolone_.size());
    }
    QModelIndex index(int r, int k, const QModelIndex& p = QModelIndex()) const override {
        return hasIndex(r, k, p) ? createIndex(r, k) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    QModelIndex sibling(int r, int k, const QModelIndex&) const override { return index(r, k); }
    bool hasChildren(const QModelIndex& p = QModelIndex()) const override {
        return !p.isValid() && rowCount() > 0 && columnCount() > 0;
    }
    QModelIndex buddy(const QModelIndex& i) const override { return i; }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    QModelIndex mapToSource(const QModelIndex& i) const override {
        if (!i.isValid() || i.model() != this || mapa_[size_t(i.column())] < 0)
            return QModelIndex();
        return izvor_->index(i.row(), mapa_[size_t(i.column())]);
    }
    QModelIndex mapFromSource(const QModelIndex& i) const override {
        for (size_t k = 0; i.isValid() && k < mapa_.size(); ++k)
            if (mapa_[k] == i.column()) return index(i.row(), int(k));
        return QModelIndex();
    }
    QVariant data(const QModelIndex& i, int uloga) const override {
        if (!i.isValid()) return QVariant();
        const QModelIndex izvor = mapToSource(i);
        if (uloga == Qt::DisplayRole) return DajTekstPolja(izvor.data(Qt::EditRole));
        if (uloga == Qt::EditRole) return izvor.data(Qt::EditRole);
        return QVariant();
    }
    QVariant headerData(int k, Qt::Orientation o, int uloga) const override {
        if (o != Qt::Horizontal || k < 0 || k >= columnCount()) return QVariant();
        if (uloga == Qt::DisplayRole) return modFont::ZaPrikaz(kolone_[size_t(k)].naslov);
        if (uloga == RecordSetModel::UlogaPolja) return kolone_[size_t(k)].polje;
        return QVariant();
    }

  private:
    void mapiraj() {
        mapa_.clear();
        const RecordSet& rs = izvor_->recordSet();
        for (const IzborOkvir::Kolona& k : kolone_)
            mapa_.push_back(rs.IsOpen() ? rs.indeksPolja(k.polje) : -1);
    }

    RecordSetModel* izvor_;
    std::vector<IzborOkvir::Kolona> kolone_;
    std::vector<int> mapa_;
};

// The search over the rows; the whole new view in one layout change.
class IzborProxy : public QSortFilterProxyModel {
  public:
    IzborProxy(RecordSetModel* model, QObject* roditelj)
        : QSortFilterProxyModel(roditelj), model_(model) {}
    void trazi(const QString& tekst, int kolona, bool pocetak) {
        tekst_ = tekst;
        kolona_ = kolona;
        pocetak_ = pocetak;
        invalidate();
    }

  protected:
    bool filterAcceptsRow(int red, const QModelIndex&) const override {
        if (tekst_.isEmpty()) return true;
        if (kolona_ < 0) return false;
        return sadrzi(DajTekstPolja(model_->index(red, kolona_).data(Qt::EditRole)), tekst_,
                      pocetak_);
    }

  private:
    RecordSetModel* model_;
    QString tekst_;
    int kolona_ = -1;
    bool pocetak_ = false;
};

IzborOkvir::IzborOkvir(Opis opis, QWidget* parent) : QDialog(parent), opis_(std::move(opis)) {
    setObjectName(opis_.ime);
    setWindowTitle(modFont::ZaPrikaz(opis_.naslov));
    pretrage_ = opis_.pretrage;
    if (pretrage_.empty()) pretrage_.push_back({nullptr, opis_.poljePretrage});
    auto* red = new QHBoxLayout;
    for (size_t i = 0; i < pretrage_.size(); ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(pretrage_[i].ime ? QString::fromLatin1(pretrage_[i].ime)
                                          : opis_.imePretrage);
        if (pretrage_[i].duzina > 0) e->setMaxLength(pretrage_[i].duzina);
        red->addWidget(e, pretrage_[i].udeo);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, i] {
            aktivna_ = i;
            prikazi();
        });
        polja_.push_back(e);
    }
    txtNaziv = polja_.front();
    model_ = new RecordSetModel(this);
    kolone_ = new KoloneIzbora(model_, this);
    proxy_ = new IzborProxy(model_, this);
    proxy_->setSourceModel(kolone_);
    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setModel(proxy_);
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
    l->addLayout(red);
    l->addWidget(Z_Grid);
    l->addLayout(dugmad_);
    resize(opis_.velicina);

    connect(cmdOdaberi, &QPushButton::clicked, this, &IzborOkvir::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &IzborOkvir::reject);
    if (opis_.dvoklik)
        connect(Z_Grid, &QTableView::doubleClicked, this, &IzborOkvir::cmdOdaberi_Click);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &IzborOkvir::sortiraj);
    connect(Z_Grid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The clicked row, also when the click has not made it current.
        if (i.isValid() && i.row() != Z_Grid->currentIndex().row()) Z_Grid->setCurrentIndex(i);
        RecordSet c = tekuci();
        if (c.IsOpen()) KlikNaCeliju(c);
    });
    for (const Dugme& d : opis_.dugmad)
        connect(dodajDugme(d.ime, d.tekst), &QPushButton::clicked, this,
                [this, klik = d.klik] { klik(*this); });
    pocetne();
    if (opis_.odmah) Ucitaj();
}

void IzborOkvir::registruj(Opis (*opis)(), const QStringList& ulazi) {
    modMetod::registruj(opis().ime, {[opis] { return new IzborOkvir(opis()); }, ulazi});
}

// The inputs and results as before any choice.
void IzborOkvir::pocetne() {
    for (const Rezultat& u : opis_.ulazi) setProperty(u.ime, prazno(u.vrsta));
    for (const Rezultat& r : opis_.rezultati) setProperty(r.ime, prazno(r.vrsta));
    if (opis_.pritisnuto) setProperty(opis_.pritisnuto, false);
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

RecordSet IzborOkvir::Lista() { return opis_.lista ? opis_.lista(*this) : RecordSet(); }

void IzborOkvir::Uzmi(RecordSet& red) {
    for (const Rezultat& r : opis_.rezultati) {
        const QString polje = QLatin1String(r.polje ? r.polje : r.ime);
        setProperty(r.ime,
                    procitaj(r.vrsta, red.indeksPolja(polje) >= 0 ? red.value(polje) : QVariant()));
    }
    if (opis_.uzmi) opis_.uzmi(*this, red);
}

void IzborOkvir::Ponisti() {
    for (const Rezultat& r : opis_.rezultati)
        if (r.ponisti) setProperty(r.ime, prazno(r.vrsta));
    if (opis_.pritisnuto) setProperty(opis_.pritisnuto, false);
}

void IzborOkvir::Pritisnuto() {
    if (opis_.pritisnuto) setProperty(opis_.pritisnuto, true);
}

void IzborOkvir::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    Ponisti();
    RecordSet rs = Lista();
    if (rs.IsOpen() && !opis_.sort.isEmpty()) rs.setSort(opis_.sort);
    std::vector<Kolona> kolone = opis_.kolone;
    if (kolone.empty() && rs.IsOpen())
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString ime = rs.definicija(i).ime;
            if (!ime.endsWith(QLatin1String("_Id"), Qt::CaseInsensitive))
                kolone.push_back({ime, ime, 2250});
        }
    kolone_->postavi(std::move(kolone));
    vezi(rs);
    if (opis_.naZadnji && brojRedova() > 0) lista::PostaviRed(Z_Grid, brojRedova() - 1);
    IzgledForme::PodesiFormu(this);
    txtNaziv->setFocus();
}

void IzborOkvir::Osvezi() {
    const RecordSet c = tekuci();
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    vezi(Lista());
    staniNaBookmark(bio);
}

void IzborOkvir::OsveziNa(const QString& polje, int id) {
    const QString sort = model_->recordSet().IsOpen() ? model_->recordSet().Sort() : QString();
    RecordSet rs = Lista();
    if (rs.IsOpen() && !sort.isEmpty()) rs.setSort(sort);
    vezi(rs);
    if (id <= 0 || staniNa(polje, id)) return;
    for (QLineEdit* e : polja_) e->clear();
    staniNa(polje, id);
}

// Binds the list under the preset, lays the columns out and applies the search.
void IzborOkvir::vezi(const RecordSet& rs) {
    model_->postavi(rs.IsOpen() ? rs : RecordSet());
    if (rs.IsOpen() && !opis_.preset.isEmpty()) {
        model_->recordSet().setFilter(opis_.preset);
        model_->osvezi();
    }
    postaviKolone();
    prikazi();
}

void IzborOkvir::postaviKolone() {
    const std::vector<Kolona>& kolone = kolone_->kolone();
    for (int k = 0; k < int(kolone.size()); ++k) {
        Z_Grid->setColumnWidth(k, modRs::uPiksele(kolone[size_t(k)].sirina));
        Z_Grid->setColumnHidden(k, skrivene_.contains(kolone[size_t(k)].polje));
    }
}

RecordSet& IzborOkvir::lista() { return model_->recordSet(); }

void IzborOkvir::prikaziPonovo() {
    const RecordSet c = tekuci();
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    model_->osvezi();
    postaviKolone();
    staniNaBookmark(bio);
}

// Shows the passing rows in the set's order; the current row stays on its bookmark.
void IzborOkvir::prikazi() {
    const RecordSet c = tekuci();
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    const RecordSet& rs = model_->recordSet();
    const Pretraga& p = pretrage_[aktivna_];
    proxy_->trazi(modFont::WinUUnicode(polja_[aktivna_]->text()),
                  rs.IsOpen() ? rs.indeksPolja(p.polje) : -1, p.pocetak);
    staniNaBookmark(bio);
}

void IzborOkvir::staniNaBookmark(int bookmark) {
    const int izvor = bookmark >= 0 ? model_->red(bookmark) : -1;
    const int red = izvor >= 0 ? proxy_->mapFromSource(kolone_->index(izvor, 0)).row() : -1;
    lista::PostaviRed(Z_Grid, std::max(red, 0));
}

bool IzborOkvir::staniNa(const QString& polje, int id) {
    const int k = model_->recordSet().IsOpen() ? model_->recordSet().indeksPolja(polje) : -1;
    for (int r = 0; id > 0 && k >= 0 && r < proxy_->rowCount(); ++r)
        if (model_->index(izvorniRed(r), k).data(Qt::EditRole).toInt() == id) {
            lista::PostaviRed(Z_Grid, r);
            return true;
        }
    lista::PostaviRed(Z_Grid, 0);
    return false;
}

void IzborOkvir::sakrijKolonu(const QString& polje, bool sakrij) {
    skrivene_.removeAll(polje);
    if (sakrij) skrivene_ << polje;
}

int IzborOkvir::brojRedova() const { return proxy_->rowCount(); }

int IzborOkvir::tekuciRed() const { return Z_Grid->currentIndex().row(); }

QString IzborOkvir::tekst(int red, int kolona) const {
    return proxy_->index(red, kolona).data().toString();
}

int IzborOkvir::izvorniRed(int red) const {
    return proxy_->mapToSource(proxy_->index(red, 0)).row();
}

RecordSet IzborOkvir::tekuci() const {
    const int red = Z_Grid->currentIndex().row();
    if (red < 0 || !model_->recordSet().IsOpen()) return RecordSet();
    RecordSet c = model_->recordSet();
    c.setBookmark(model_->bookmark(izvorniRed(red)));
    return c;
}

void IzborOkvir::sortiraj(int kolona) {
    RecordSet& rs = model_->recordSet();
    if (!rs.IsOpen() || kolona < 0 || kolona >= int(kolone_->kolone().size())) return;
    const QString polje = kolone_->kolone()[size_t(kolona)].polje;
    const RecordSet c = tekuci();
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    const QString opadajuce = polje + QStringLiteral(" DESC");
    if (opis_.rastuceNajpre)
        rs.setSort(rs.Sort().compare(polje, Qt::CaseInsensitive) == 0 ? opadajuce : polje);
    else
        rs.setSort(rs.Sort().endsWith(QLatin1String("DESC")) ? polje : opadajuce);
    model_->osvezi();
    postaviKolone();
    staniNaBookmark(bio);
}

void IzborOkvir::cmdOdaberi_Click() {
    Pritisnuto();
    RecordSet c = tekuci();
    if (!c.IsOpen()) return;
    Uzmi(c);
    accept();
}

void IzborOkvir::done(int r) {
    for (const Rezultat& u : opis_.ulazi)
        if (u.ponisti) setProperty(u.ime, prazno(u.vrsta));
    QDialog::done(r);
}

int IzborOkvir::prikaziKarticu(const QString& forma, const char* poljeId, int editMod, int id) {
    const QWidget* otvorena = modMetod::OtvorenaForma(forma);
    QObject* o = modMetod::NapraviFormu(forma);
    if (!o) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    o->setProperty("EditMod", editMod);
    o->setProperty(poljeId, id);
    Modalno::PrikaziModalno(o);
    return o->property(poljeId).toInt();
}

void IzborOkvir::reject() {
    Ponisti();
    QDialog::reject();
}

bool IzborOkvir::pomeri(int kljuc) {
    if (kljuc != Qt::Key_Up && kljuc != Qt::Key_Down) return false;
    if (proxy_->rowCount() > 0)
        lista::PostaviRed(Z_Grid, Z_Grid->currentIndex().row() + (kljuc == Qt::Key_Up ? -1 : 1));
    return true;
}

// In a search box Up and Down move the list; Left at the start and Right at the end go to the
// neighbouring box.
bool IzborOkvir::eventFilter(QObject* o, QEvent* e) {
    const auto it = std::find(polja_.begin(), polja_.end(), o);
    if (it == polja_.end() || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (pomeri(k)) return true;
    QLineEdit* box = *it;
    if (k == Qt::Key_Left && box->cursorPosition() == 0 && it != polja_.begin()) {
        (*(it - 1))->setFocus();
        return true;
    }
    if (k == Qt::Key_Right && box->cursorPosition() == box->text().size() &&
        it + 1 != polja_.end()) {
        (*(it + 1))->setFocus();
        return true;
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
