/*
 * Runs a search-and-pick dialog described by an Opis. Rows pass through RecordSetModel, then
 * KoloneIzbora, which picks and formats columns, then IzborProxy, which keeps the rows the search
 * lets through. Ucitaj() reads the list and gives it to vezi(), which applies the preset, starts
 * new search texts and calls prikazi(); a keystroke repeats prikazi() alone. The current row is
 * carried over by bookmark, because sorting and searching change row numbers. Choosing copies the
 * row into named properties through Uzmi() and accepts; cancelling first resets the results marked
 * for it.
 */
#include "ui/IzborOkvir.h"

#include "core/IzgledForme.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Greska.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/TekstPretrage.h"
#include "ui/forma/UdeliKolona.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QAbstractProxyModel>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;

// Whether `tekst` holds `delovi` in order, both case-folded; with `pocetak` the first part must
// begin the text.
bool sadrzi(const QString& tekst, const QStringList& delovi, bool pocetak) {
    if (pocetak && !delovi.isEmpty() && !tekst.startsWith(delovi.front())) return false;
    // Each part is sought after the end of the one before: for "ab" and "c" in "xabyc", "ab" is
    // found at 1, the search goes on from 3 and "c" is found at 4. Without parts the text passes.
    qsizetype od = 0;
    for (const QString& deo : delovi) {
        const qsizetype i = tekst.indexOf(deo, od);
        if (i < 0) return false;
        od = i + deo.size();
    }
    return true;
}

// The text case-folded as QString::toCaseFolded() folds it; ASCII text (the usual list) is
// folded here, where the general fold costs a table look-up a letter, and a text with nothing
// to fold is shared rather than copied.
QString slozeno(const QString& tekst) {
    const QChar* zn = tekst.constData();
    const auto* z = reinterpret_cast<const char16_t*>(zn);
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    // Stops at the first character that is a capital or not ASCII; when there is none, the text is
    // returned as it is.
    for (; i < n && z[i] < 0x80 && !(z[i] >= u'A' && z[i] <= u'Z'); ++i) {
    }
    if (i == n) return tekst;
    // The characters before i are known to be ASCII, so the check starts at i. One letter such as
    // "Š" sends the whole text to Qt's fold.
    for (qsizetype j = i; j < n; ++j)
        if (z[j] >= 0x80) return tekst.toCaseFolded();
    QString r(n, Qt::Uninitialized);
    char16_t* u = reinterpret_cast<char16_t*>(r.data());
    for (qsizetype j = 0; j < n; ++j)
        u[j] = z[j] >= u'A' && z[j] <= u'Z' ? char16_t(z[j] + (u'a' - u'A')) : z[j];
    return r;
}

// The row has a value in the field: its text sorts after a carriage return.
bool imaVrednost(const QString& tekst) { return tekst > QStringLiteral("\r"); }

// The empty value has the type of its kind, so a reader of the property finds 0, 0.0, false or an
// empty string and not an invalid QVariant.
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
// text (no check boxes, no number alignment; with `kaoLista` as the list model shows it) under
// the caption converted for display. A field the list lacks shows as an empty column.
class KoloneIzbora : public QAbstractProxyModel {
  public:
    KoloneIzbora(RecordSetModel* izvor, bool kaoLista, QObject* roditelj)
        : QAbstractProxyModel(roditelj), izvor_(izvor), kaoLista_(kaoLista) {
        QAbstractProxyModel::setSourceModel(izvor);
        connect(izvor, &QAbstractItemModel::modelAboutToBeReset, this,
                &KoloneIzbora::beginResetModel);
        // The map is rebuilt before endResetModel(), because views and IzborProxy read the model
        // as soon as that signal is sent. With the old map a changed field order would show values
        // under the wrong captions.
        connect(izvor, &QAbstractItemModel::modelReset, this, [this] {
            mapiraj();
            endResetModel();
        });
        // A change anywhere in the source is passed on as a change of the whole table, so no
        // column has to be mapped back.
        connect(izvor, &QAbstractItemModel::dataChanged, this, [this] {
            if (rowCount() > 0 && columnCount() > 0)
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        });
    }
    void postavi(std::vector<IzborOkvir::Kolona> kolone) {
        // The columns and their map change inside one reset: data() uses the same column number in
        // both, so they must have equal length whenever a view reads them.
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
        // hasIndex() refuses a row or column out of range, so the column of an index made here can
        // subscript mapa_ and kolone_.
        return hasIndex(r, k, p) ? createIndex(r, k) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    QModelIndex sibling(int r, int k, const QModelIndex&) const override { return index(r, k); }
    bool hasChildren(const QModelIndex& p = QModelIndex()) const override {
        return !p.isValid() && rowCount() > 0 && columnCount() > 0;
    }
    QModelIndex buddy(const QModelIndex& i) const override { return i; }
    // The base class would ask the source, but a column whose field is missing has no source
    // index. Here every cell can be selected and none edited.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    QModelIndex mapToSource(const QModelIndex& i) const override {
        // A negative entry marks a field the list lacks; the invalid index then gives an invalid
        // value, which shows as blank.
        if (!i.isValid() || i.model() != this || mapa_[size_t(i.column())] < 0)
            return QModelIndex();
        return izvor_->index(i.row(), mapa_[size_t(i.column())]);
    }
    QModelIndex mapFromSource(const QModelIndex& i) const override {
        // The first column showing the source field wins: with mapa_ {2, 0, 2}, source column 2
        // maps to column 0. A field that no column shows maps to nothing.
        for (size_t k = 0; i.isValid() && k < mapa_.size(); ++k)
            if (mapa_[k] == i.column()) return index(i.row(), int(k));
        return QModelIndex();
    }
    QVariant data(const QModelIndex& i, int uloga) const override {
        if (!i.isValid()) return QVariant();
        const QModelIndex izvor = mapToSource(i);
        const QString& format = kolone_[size_t(i.column())].format;
        // As a list, an unformatted column passes on the source's own display text and check box;
        // a column with a format goes through the formatting below even then.
        if (kaoLista_ && format.isEmpty() &&
            (uloga == Qt::DisplayRole || uloga == Qt::CheckStateRole))
            return izvor.data(uloga);
        if (uloga == Qt::DisplayRole) {
            // Formatting starts from the raw value of the edit role, since the display role may
            // already hold text.
            const QVariant v = izvor.data(Qt::EditRole);
            // A flag reads as the user says it.
            if (format.isEmpty() && v.typeId() == QMetaType::Bool)
                return v.toBool() ? QStringLiteral("Da") : QStringLiteral("Ne");
            return format.isEmpty() ? QVariant(DajTekstPolja(v))
                                    : QVariant(modRs::Formatiraj(v, format));
        }
        if (uloga == Qt::TextAlignmentRole && !format.isEmpty())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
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
        // Leaves one entry per column, each -1 while no list is open, so the map always matches
        // kolone_ in length.
        mapa_.clear();
        const RecordSet& rs = izvor_->recordSet();
        for (const IzborOkvir::Kolona& k : kolone_)
            mapa_.push_back(rs.IsOpen() ? rs.indeksPolja(k.polje) : -1);
    }

    RecordSetModel* izvor_;
    bool kaoLista_;
    std::vector<IzborOkvir::Kolona> kolone_;
    std::vector<int> mapa_;
};

// The rows the search lets through, in the order of the columns' rows; a new search replaces
// them in one model reset (the view takes a reset in one step, where removed and inserted rows
// would reach it range by range).
class IzborProxy : public QAbstractProxyModel {
  public:
    IzborProxy(QAbstractItemModel* izvor, QObject* roditelj) : QAbstractProxyModel(roditelj) {
        QAbstractProxyModel::setSourceModel(izvor);
        connect(izvor, &QAbstractItemModel::modelAboutToBeReset, this,
                &IzborProxy::beginResetModel);
        // Kept row numbers mean nothing in a changed source, so a reset falls back to showing
        // every row. Whoever resets the model must call prikazi() afterwards to bring the search
        // back.
        connect(izvor, &QAbstractItemModel::modelReset, this, [this] {
            sve_ = true;
            redovi_.clear();
            mesto_.clear();
            endResetModel();
        });
        connect(izvor, &QAbstractItemModel::dataChanged, this, [this] {
            if (rowCount() > 0 && columnCount() > 0)
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        });
    }
    // The source rows shown, in order; every row when `sve`.
    void postavi(std::vector<int> redovi, bool sve) {
        // The numbers must be valid source rows without repeats, since mapToSource() subscripts
        // with them and mapFromSource() gives each source row one place. With `sve` the vector is
        // not read.
        beginResetModel();
        redovi_ = std::move(redovi);
        sve_ = sve;
        mesto_.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        if (p.isValid()) return 0;
        return sve_ ? sourceModel()->rowCount() : int(redovi_.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : sourceModel()->columnCount();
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
    QModelIndex mapToSource(const QModelIndex& i) const override {
        if (!i.isValid() || i.model() != this) return QModelIndex();
        return sourceModel()->index(sve_ ? i.row() : redovi_[size_t(i.row())], i.column());
    }
    QModelIndex mapFromSource(const QModelIndex& i) const override {
        if (!i.isValid()) return QModelIndex();
        if (sve_) return index(i.row(), i.column());
        // The reverse map is built on the first question after a search. With redovi_ {1, 4} over
        // six source rows it becomes {-1, 0, -1, -1, 1, -1}, so source row 4 is shown at row 1 and
        // source row 2 nowhere.
        if (mesto_.empty() && !redovi_.empty()) {
            mesto_.assign(size_t(sourceModel()->rowCount()), -1);
            for (size_t r = 0; r < redovi_.size(); ++r) mesto_[size_t(redovi_[r])] = int(r);
        }
        const int r = size_t(i.row()) < mesto_.size() ? mesto_[size_t(i.row())] : -1;
        return r < 0 ? QModelIndex() : index(r, i.column());
    }
    QVariant headerData(int k, Qt::Orientation o, int uloga) const override {
        // Captions are asked of the source directly: the base class goes through a cell of row 0,
        // which does not exist when no row passes, and the captions would vanish with the rows.
        if (o == Qt::Horizontal) return sourceModel()->headerData(k, o, uloga);
        return QAbstractProxyModel::headerData(k, o, uloga);
    }

  private:
    // Source row of each shown row; not used while sve_ is set.
    std::vector<int> redovi_;
    bool sve_ = true;
    mutable std::vector<int> mesto_;  // proxy row of each source row, made on demand
};

// The searched fields of a list, case-folded, by bookmark: a field's texts are made on its
// first search and kept until the list is read again, so that a later keystroke reads no value
// (and an opening pays for no field it does not search). A field's text is what the chooser's
// search reads (the field's text) or what a filter box reads (modRs::tekstZaPretragu).
class TekstoviPretrage {
  public:
    // The texts are read through a clone, so that the walk in pripremi() moves the clone's cursor.
    explicit TekstoviPretrage(const RecordSet& rs) : rs_(rs.IsOpen() ? rs.Clone() : RecordSet()) {}
    // Makes the texts of these fields (index, for a filter box) in one pass over the rows.
    void pripremi(const std::vector<std::pair<int, bool>>& polja) {
        std::vector<std::pair<std::pair<int, bool>, std::vector<QString>*>> nova;
        for (const auto& p : polja) {
            // A field index out of range also gets its entry, an empty vector that is not tried
            // again; readers compare the bookmark with the size and so find no text. The pointers
            // kept in `nova` stay valid because std::map does not move its values.
            const auto [it, novo] = polja_.try_emplace(kljuc(p.first, p.second));
            if (novo && p.first >= 0 && rs_.IsOpen() && p.first < rs_.FieldCount())
                nova.push_back({p, &it->second});
        }
        if (nova.empty()) return;
        const size_t n = size_t(rs_.RecordCount());
        for (auto& [p, t] : nova) t->reserve(n);
        for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) {
            const size_t b = size_t(rs_.bookmark());
            for (auto& [p, t] : nova) {
                // The texts are placed by bookmark and not by count, so the vector may outgrow the
                // number of rows: bookmarks 1, 2 and 5 give six slots, with 0, 3 and 4 empty.
                if (b >= t->size()) t->resize(b + 1);
                const QVariant v = rs_.value(p.first);
                (*t)[b] = slozeno(p.second ? (v.isNull() ? QString() : modRs::tekstZaPretragu(v))
                                           : DajTekstPolja(v));
            }
        }
    }
    // The reference outlives later calls for other fields, as map values stay in place; prolaze()
    // relies on this when it holds the texts of several fields at once.
    const std::vector<QString>& polje(int k, bool zaFilter) {
        pripremi({{k, zaFilter}});
        return polja_[kljuc(k, zaFilter)];
    }

  private:
    // Two keys per field: field 3 has 6 for the chooser's search and 7 for a filter box. A missing
    // field, -1, gives -2 or -1 and meets no real one.
    static int kljuc(int k, bool zaFilter) { return 2 * k + (zaFilter ? 1 : 0); }

    RecordSet rs_;
    std::map<int, std::vector<QString>> polja_;
};

IzborOkvir::IzborOkvir(Opis opis, QWidget* parent) : QDialog(parent), opis_(std::move(opis)) {
    setObjectName(opis_.ime);
    setWindowTitle(modFont::ZaPrikaz(opis_.naslov));
    // The row and the frame must exist before napraviPretrage(), which puts the boxes into one or
    // the other.
    redPretraga_ = new QHBoxLayout;
    if (opis_.nadKolonama) {
        okvirKolona_ = new QFrame(this);
        okvirKolona_->setObjectName(QLatin1String(opis_.nadKolonama));
        okvirKolona_->setFixedHeight(modRs::uPiksele(420));
    }
    std::vector<Pretraga> pretrage = opis_.pretrage;
    // Without descriptions there is still one box, over poljePretrage, because napraviPretrage()
    // takes the front of the list as txtNaziv.
    if (pretrage.empty()) pretrage.push_back({nullptr, opis_.poljePretrage});
    napraviPretrage(std::move(pretrage));
    model_ = new RecordSetModel(this);
    kolone_ = new KoloneIzbora(model_, opis_.kaoLista, this);
    proxy_ = new IzborProxy(kolone_, this);
    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    Z_Grid->setModel(proxy_);
    Z_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Z_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Z_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Z_Grid->setWordWrap(false);
    if (okvirKolona_)
        Z_Grid->verticalHeader()->setFixedWidth(modRs::uPiksele(270));  // the record selectors
    else
        Z_Grid->verticalHeader()->hide();
    if (opis_.udeli)
        Z_Grid->horizontalHeader()->setMinimumSectionSize(0);  // a share may be 0 wide
    else
        Z_Grid->horizontalHeader()->setStretchLastSection(true);
    cmdOdaberi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    dugmad_ = new QHBoxLayout;
    if (!opis_.dugmadLevo) dugmad_->addStretch();
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) {
        // An auto-default button would take Enter for itself; without it Enter reaches
        // keyPressEvent(), which chooses the current row.
        b->setAutoDefault(false);
        dugmad_->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    // A row alone, or inside a group box of that name.
    const auto dodaj = [&](QHBoxLayout* sadrzaj, const char* okvir) {
        if (!okvir) {
            l->addLayout(sadrzaj);
            return;
        }
        auto* g = new QGroupBox(this);
        g->setObjectName(QLatin1String(okvir));
        g->setLayout(sadrzaj);
        l->addWidget(g);
    };
    if (okvirKolona_)
        l->addWidget(okvirKolona_);
    else
        dodaj(redPretraga_, opis_.okvirPretrage);
    l->addWidget(Z_Grid);
    dodaj(dugmad_, opis_.okvirDugmadi);
    if (opis_.status) {
        auto* status = new QStatusBar(this);
        status->setObjectName(QStringLiteral("StatusBar1"));
        status->setSizeGripEnabled(false);
        panel1_ = new QLabel(status);
        panel1_->setObjectName(QStringLiteral("Panel1"));
        status->addWidget(panel1_, 1);
        l->addWidget(status);
        // Two signals are needed: a model reset drops the current row without currentRowChanged,
        // and it is also what changes the number of rows.
        connect(Z_Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &IzborOkvir::osveziStatus);
        connect(proxy_, &QAbstractItemModel::modelReset, this, &IzborOkvir::osveziStatus);
    }
    if (okvirKolona_)
        connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                &IzborOkvir::poravnajPretrage);
    resize(opis_.velicina);

    connect(cmdOdaberi, &QPushButton::clicked, this, &IzborOkvir::cmdOdaberi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &IzborOkvir::reject);
    connect(Z_Grid, &QTableView::doubleClicked, this, &IzborOkvir::cmdOdaberi_Click);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &IzborOkvir::Z_Grid_HeadClick);
    connect(Z_Grid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The clicked row, also when the click has not made it current.
        if (i.isValid() && i.row() != Z_Grid->currentIndex().row()) Z_Grid->setCurrentIndex(i);
        RecordSet c = tekuci();
        if (c.IsOpen()) KlikNaCeliju(c);
    });
    for (const Dugme& d : opis_.dugmad)
        connect(dodajDugme(d.ime, d.tekst), &QPushButton::clicked, this,
                [this, klik = d.klik] { klik(*this); });
    if (opis_.dugmadLevo) dugmad_->insertStretch(dugmad_->indexOf(cmdOdaberi));
    // Sets the inputs too, so it has to run here, before a caller can give them values.
    pocetne();
    if (opis_.odmah) Ucitaj();
}

IzborOkvir::~IzborOkvir() = default;

// The search boxes of these descriptions in place of the earlier ones.
void IzborOkvir::napraviPretrage(std::vector<Pretraga> pretrage) {
    // Deleting a box also takes it out of its layout and ends its connections, whose captured
    // number would no longer fit the new boxes.
    for (QLineEdit* e : polja_) delete e;
    polja_.clear();
    pretrage_ = std::move(pretrage);
    // No box has been typed in yet, so prolaze() lets every row through until the first change of
    // text.
    aktivna_ = -1;
    pretrazivano_ = false;
    for (size_t i = 0; i < pretrage_.size(); ++i) {
        auto* e = new QLineEdit(okvirKolona_ ? okvirKolona_ : static_cast<QWidget*>(this));
        e->setObjectName(pretrage_[i].ime ? QString::fromLatin1(pretrage_[i].ime)
                                          : opis_.imePretrage);
        if (pretrage_[i].duzina > 0) e->setMaxLength(pretrage_[i].duzina);
        if (opis_.sveZajedno) {
            e->setProperty("Index", int(i));
            e->setProperty("DataField", pretrage_[i].polje);
        }
        if (okvirKolona_)
            modForm::PostaviVrh(e, 60);
        else
            redPretraga_->addWidget(e, pretrage_[i].udeo);
        e->installEventFilter(this);
        // The box changed last becomes the active one. Unless sveZajedno is set it alone searches,
        // and text left in the other boxes has no effect.
        connect(e, &QLineEdit::textChanged, this, [this, i] {
            aktivna_ = int(i);
            pretrazivano_ = true;
            prikazi();
        });
        polja_.push_back(e);
    }
    // The descriptions must not be empty, as front() of an empty vector is undefined. A txtNaziv
    // pointer taken before this call is dead after it.
    txtNaziv = polja_.front();
}

void IzborOkvir::registruj(Opis (*opis)(), const QStringList& ulazi) {
    // The description function runs once here for the name and again for each dialog made, so
    // every dialog owns a fresh Opis.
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
    // The new button goes before the stretch that stands in front of Odaberi: in [stretch,
    // Odaberi, Odustani] the place is 1 - 1 = 0, and for the next button 2 - 1 = 1, which keeps
    // the order of adding. With dugmadLevo the constructor adds the stretch later, so the place is
    // that of Odaberi itself.
    dugmad_->insertWidget(dugmad_->indexOf(cmdOdaberi) - (opis_.dugmadLevo ? 0 : 1), b);
    return b;
}

QLineEdit* IzborOkvir::txtFilter(int i) const {
    return i >= 0 && i < int(polja_.size()) ? polja_[size_t(i)] : nullptr;
}

QLineEdit* IzborOkvir::polje(const QString& ime) const {
    for (QLineEdit* e : polja_)
        if (e->objectName() == ime) return e;
    return nullptr;
}

QPushButton* IzborOkvir::dugme(const QString& ime) const {
    // findChildren() also descends into dialogs that have this one as their parent; a button there
    // has another window() and is passed over.
    for (QPushButton* b : findChildren<QPushButton*>(ime))
        if (b->window() == this) return b;
    return nullptr;
}

RecordSet IzborOkvir::prikazani() const { return modRs::PrikazaniRedovi(Z_Grid); }

void IzborOkvir::setVisible(bool visible) {
    // Loading comes before the window appears, and a repeated show of a visible dialog loads
    // nothing. The columns are fitted after QDialog::setVisible(), since prilagodiKolone() does
    // nothing while the dialog is hidden.
    if (visible && !isVisible()) {
        Ucitaj();
        modForm::ObuhvatiNaslovIDugmad(this);  // its caption (set on load) and buttons whole
    }
    QDialog::setVisible(visible);
    if (visible) {
        prilagodiKolone();
        rasporedi();
    }
}

void IzborOkvir::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    rasporedi();
}

// The columns by their shares of the grid's width, and the boxes over their columns.
void IzborOkvir::rasporedi() {
    if (opis_.udeli) modForm::RasporediPoUdelima(Z_Grid, udeli_);
    poravnajPretrage();
}

// Each box over the column of its field, as wide, shown with it; a box without a shown column
// is hidden.
void IzborOkvir::poravnajPretrage() {
    if (!okvirKolona_) return;
    const QHeaderView* h = Z_Grid->horizontalHeader();
    const std::vector<Kolona>& kolone = kolone_->kolone();
    for (size_t i = 0; i < polja_.size(); ++i) {
        QLineEdit* e = polja_[i];
        bool ima = false;
        for (int k = 0; k < int(kolone.size()) && !ima; ++k) {
            if (Z_Grid->isColumnHidden(k) ||
                kolone[size_t(k)].polje.compare(pretrage_[i].polje, Qt::CaseInsensitive) != 0)
                continue;
            ima = true;
            // The header gives the position within the grid's viewport. Going through the dialog
            // to the frame adds the width of the record selectors and keeps the box on its column
            // when the grid is scrolled.
            const QPoint levo = okvirKolona_->mapFrom(
                this, Z_Grid->viewport()->mapTo(this, QPoint(h->sectionViewportPosition(k), 0)));
            e->setGeometry(levo.x(), e->y(), h->sectionSize(k), e->height());
        }
        e->setVisible(ima);
    }
}

QString IzborOkvir::tekstStatusa() const { return panel1_ ? panel1_->text() : QString(); }

void IzborOkvir::osveziStatus() {
    // Connected only where the constructor has made panel1_, so the pointer is not tested here.
    // Without a current row the row passed on is -1.
    panel1_->setText(lista::TekstPozicije(Z_Grid->currentIndex().row(), brojRedova()));
}

RecordSet IzborOkvir::Lista() { return opis_.lista ? opis_.lista(*this) : RecordSet(); }

void IzborOkvir::Uzmi(RecordSet& red) {
    for (const Rezultat& r : opis_.rezultati) {
        // A result without a field name of its own is read from the field named like the property.
        // A field the row lacks is read as an invalid value, and opis_.uzmi runs last so that it
        // can replace what was set here.
        const QString polje = QLatin1String(r.polje ? r.polje : r.ime);
        setProperty(r.ime,
                    procitaj(r.vrsta, red.indeksPolja(polje) >= 0 ? red.value(polje) : QVariant()));
    }
    if (opis_.uzmi) opis_.uzmi(*this, red);
}

// Results not marked with `ponisti` keep the values of the earlier choice.
void IzborOkvir::Ponisti() {
    for (const Rezultat& r : opis_.rezultati)
        if (r.ponisti) setProperty(r.ime, prazno(r.vrsta));
    if (opis_.pritisnuto) setProperty(opis_.pritisnuto, false);
}

void IzborOkvir::Pritisnuto() {
    if (opis_.pritisnuto) setProperty(opis_.pritisnuto, true);
}

void IzborOkvir::Ucitaj() {
    // Loads once, or at every show with svakiPut; a dialog loaded by the constructor is therefore
    // not read again at its first show unless svakiPut is set.
    if (ucitan_ && !opis_.svakiPut) return;
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    Pripremi();
    Ponisti();
    // New boxes must stand before vezi(), whose call of prikazi() reads them.
    if (opis_.pretrageListe) napraviPretrage(opis_.pretrageListe(*this));
    RecordSet rs = procitajListu(false);
    if (rs.IsOpen() && !opis_.sort.isEmpty()) rs.setSort(opis_.sort);
    // Columns that depend on the list are set in vezi() instead, at each binding.
    if (!opis_.koloneListe) {
        std::vector<Kolona> kolone = opis_.kolone;
        if (kolone.empty() && rs.IsOpen())
            for (int i = 0; i < rs.FieldCount(); ++i) {
                // Without declared columns each field becomes one under its own name, except those
                // ending in "_Id" in any case: of Artikal_Id and Naziv only Naziv is shown.
                const QString ime = rs.definicija(i).ime;
                if (!ime.endsWith(QLatin1String("_Id"), Qt::CaseInsensitive))
                    kolone.push_back({ime, ime, 2250});
            }
        kolone_->postavi(std::move(kolone));
    }
    vezi(rs);
    // Only after vezi(), which ends with the first row current.
    if (opis_.naZadnji && brojRedova() > 0) lista::PostaviRed(Z_Grid, brojRedova() - 1);
    PrimeniPrava();
    IzgledForme::PodesiFormu(this);
    txtNaziv->setFocus();
}

// The list as its owner keeps it, or as Lista() reads it.
RecordSet IzborOkvir::procitajListu(bool izBaze) {
    if (!opis_.deljena) return Lista();
    // deljena_ remembers the owner's list so that Z_Grid_HeadClick() can give it the new sort.
    // izBaze matters only here: Lista() is called without it.
    deljena_ = opis_.deljena(*this, izBaze);
    return deljena_ ? *deljena_ : RecordSet();
}

void IzborOkvir::PrimeniPrava() {
    if (opis_.pravaRegistra.isEmpty()) return;
    for (const Dugme& d : opis_.dugmad) {
        // A button that names no right is left as it is.
        if (!d.pravo) continue;
        bool ima = false;
        try {
            clsPravaPristupa pp;
            ima = pp.ImaPravoPristupaDa(opis_.pravaRegistra, QLatin1String(d.pravo));
        } catch (const Greska&) {
            ima = false;  // rights that cannot be read grant nothing
        }
        dugme(QLatin1String(d.ime))->setEnabled(ima);
    }
}

void IzborOkvir::Osvezi() {
    const RecordSet c = tekuci();
    // The bookmark is noted before vezi(): after the model's reset there is no current row left
    // for prikazi() to keep. A row that is gone, or no row (-1), leads to the first one.
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    vezi(procitajListu(false));
    staniNaBookmark(bio);
}

void IzborOkvir::ProcitajNa(bool izBaze, const QString& polje, int id) {
    vezi(procitajListu(izBaze));
    if (id > 0) staniNa(polje, id);
}

void IzborOkvir::ocistiPretragu() {
    for (QLineEdit* e : polja_) {
        // Signals are blocked so that the boxes do not search one by one while being cleared; a
        // single prikazi() follows for all of them.
        const QSignalBlocker b(e);
        e->clear();
    }
    aktivna_ = -1;
    prikazi();
}

void IzborOkvir::OsveziNa(const QString& polje, int id) {
    // The list comes back in its own order, so the sort in use is carried over to it.
    const QString sort = model_->recordSet().IsOpen() ? model_->recordSet().Sort() : QString();
    RecordSet rs = procitajListu(false);
    if (rs.IsOpen() && !sort.isEmpty()) rs.setSort(sort);
    vezi(rs);
    if (id <= 0 || staniNa(polje, id)) return;
    // The row was not among those shown, perhaps because the search hides it. Clearing the boxes
    // with their signals on searches anew, and the second attempt looks through the wider list.
    for (QLineEdit* e : polja_) e->clear();
    staniNa(polje, id);
}

// Binds the list under the preset, lays the columns out and applies the search.
void IzborOkvir::vezi(const RecordSet& rs) {
    model_->postavi(rs.IsOpen() ? rs : RecordSet());
    bezRedova_ = false;
    const QString preset = Preset();
    if (rs.IsOpen() && !preset.isEmpty()) {
        try {
            model_->recordSet().setFilter(preset);
        } catch (const Greska&) {
            bezRedova_ = true;  // a preset the list cannot take shows no row rather than all
        }
        // The filter is set on the record set behind the model's back, so the model has to be told
        // to take its rows again.
        model_->osvezi();
    }
    // Texts are kept by bookmark and belong to one reading of the list, so a new list starts with
    // none. This must come before prikazi(), which searches through them.
    tekstovi_ = std::make_unique<TekstoviPretrage>(model_->recordSet());
    if (opis_.koloneListe) kolone_->postavi(opis_.koloneListe(*this, model_->recordSet()));
    postaviKolone();
    prikazi();
    prilagodiKolone();
}

// Columns without shares or a fixed width grow to their caption and the rows shown, once the
// chooser is on the screen.
void IzborOkvir::prilagodiKolone() {
    if (opis_.udeli || !isVisible()) return;
    const std::vector<Kolona>& kolone = kolone_->kolone();
    for (int k = 0; k < int(kolone.size()); ++k)
        if (!kolone[size_t(k)].fiksna) modRs::PrilagodiKolonu(Z_Grid, k);
    poravnajPretrage();
}

QString IzborOkvir::Preset() const { return opis_.preset; }

void IzborOkvir::postaviKolone() {
    const std::vector<Kolona>& kolone = kolone_->kolone();
    const QHeaderView* naslovi = Z_Grid->horizontalHeader();
    for (int k = 0; k < int(kolone.size()); ++k) {
        const Kolona& kol = kolone[size_t(k)];
        // A column of a fixed width still shows its caption whole.
        const int sirina = modRs::uPiksele(kol.sirina);
        // A fixed column of 60 pixels whose caption needs 85 becomes 85. With shares the plain
        // width is set, since it serves as a proportion.
        Z_Grid->setColumnWidth(
            k, kol.fiksna && !opis_.udeli ? std::max(sirina, naslovi->sectionSizeHint(k)) : sirina);
        Z_Grid->setColumnHidden(k, kol.skrivena || skrivene_.contains(kol.polje));
    }
    // The shares are taken from the grid, so the widths and the hidden columns must be set first.
    if (opis_.udeli) udeli_ = modForm::UdeliKolona(Z_Grid);
    rasporedi();
}

// This is the model's own set; after changing its sort or filter, call prikaziPonovo() so that the
// grid follows.
RecordSet& IzborOkvir::lista() { return model_->recordSet(); }

void IzborOkvir::prikaziPonovo() {
    const RecordSet c = tekuci();
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    model_->osvezi();
    postaviKolone();
    prikazi();
    prilagodiKolone();
    staniNaBookmark(bio);
}

// Shows the passing rows in the set's order; the current row stays on its bookmark.
void IzborOkvir::prikazi() {
    const RecordSet c = tekuci();
    // Read before the proxy is reset, which loses the current row. With naPrvi, or without a
    // current row, -1 puts the grid on its first row.
    const int bio = c.IsOpen() && !opis_.naPrvi ? c.bookmark() : -1;
    bool sve = false;
    std::vector<int> redovi = prolaze(sve);
    proxy_->postavi(std::move(redovi), sve);
    staniNaBookmark(bio);
}

// The model rows the boxes let through; `sve` when every row passes.
std::vector<int> IzborOkvir::prolaze(bool& sve) {
    sve = false;
    std::vector<int> r;
    const RecordSet& rs = model_->recordSet();
    // An empty result with `sve` false means no row at all: the list is closed or could not take
    // its preset.
    if (!rs.IsOpen() || bezRedova_) return r;
    const int n = model_->rowCount();
    // A row is tested by its bookmark, the same number the search texts are stored under, so a new
    // sort needs no new texts.
    const auto svaki = [&](const auto& prolazi) {
        r.reserve(size_t(n));
        for (int red = 0; red < n; ++red)
            if (prolazi(size_t(model_->bookmark(red)))) r.push_back(red);
        return r;
    };
    const auto saVrednoscu = [&](const QString& polje) {
        // For a field the list lacks the texts are empty, so no row passes.
        const std::vector<QString>& t = tekstovi_->polje(rs.indeksPolja(polje), false);
        return svaki([&](size_t b) { return b < t.size() && imaVrednost(t[b]); });
    };
    const auto poFilteru = [&](modRs::Filter f) {
        struct Deo {
            const modRs::Uslov* uslov;
            const std::vector<QString>* tekst;  // a text condition: the folded field
            QString trazi;
        };
        std::vector<Deo> delovi;
        for (const modRs::Uslov& u : f.uslovi) {
            // One condition on a missing field, or of the kind Nijedan, lets no row through,
            // whatever the others say.
            if (u.indeks < 0 || u.vrsta == modRs::Uslov::Vrsta::Nijedan) return r;
            const bool tekst = u.vrsta == modRs::Uslov::Vrsta::Sadrzi;
            delovi.push_back(
                {&u, tekst ? &tekstovi_->polje(u.indeks, true) : nullptr, u.tekst.toCaseFolded()});
        }
        std::vector<int> redovi;
        for (int red = 0; red < n; ++red) {
            const size_t b = size_t(model_->bookmark(red));
            bool da = true;
            // All conditions must hold, and the first that fails ends the row. Text conditions
            // look in the folded texts made once; the others are put one at a time into a filter
            // of their own that reads the row's values from the model.
            for (const Deo& d : delovi) {
                if (d.tekst) {
                    da = b < d.tekst->size() && (*d.tekst)[b].contains(d.trazi);
                } else {
                    modRs::Filter jedan;
                    jedan.uslovi = {*d.uslov};
                    da = jedan.prolazi(
                        [&](int k) { return model_->index(red, k).data(Qt::EditRole); });
                }
                if (!da) break;
            }
            if (da) redovi.push_back(red);
        }
        return redovi;
    };

    if (opis_.sveZajedno) {
        std::vector<modRs::FilterPolje> p;
        bool prazno = true;
        std::vector<QLineEdit*> vezana;  // the boxes bound to a field
        for (size_t i = 0; i < polja_.size(); ++i) {
            // A box without a field takes no part; p and vezana therefore share their numbering,
            // which may differ from that of polja_.
            if (pretrage_[i].polje.isEmpty()) continue;
            p.push_back({pretrage_[i].polje, polja_[i]->text()});
            vezana.push_back(polja_[i]);
            prazno = prazno && polja_[i]->text().isEmpty();
        }
        modRs::Filter f = modRs::NapraviFilter(p, &rs);
        // NapraviFilter() may change a text in p. The box then shows the changed text, with
        // signals blocked, as textChanged would start another search from inside this one.
        for (size_t i = 0; i < vezana.size(); ++i)
            if (vezana[i]->text() != p[i].tekst) {
                const QSignalBlocker b(vezana[i]);
                vezana[i]->setText(p[i].tekst);
            }
        if (!f.prazan()) return poFilteru(std::move(f));
        // Before any typing every row is shown. Once a box has been typed in and all are empty
        // again, only rows with a value in the field saVrednoscuPosle remain.
        if (prazno && pretrazivano_ && !opis_.saVrednoscuPosle.isEmpty())
            return saVrednoscu(opis_.saVrednoscuPosle);
        sve = true;
        return r;
    }
    if (aktivna_ < 0) {
        sve = true;
        return r;
    }
    const Pretraga& p = pretrage_[size_t(aktivna_)];
    QLineEdit* box = polja_[size_t(aktivna_)];
    if (box->text().isEmpty()) {
        if (!p.saVrednoscu.isEmpty()) return saVrednoscu(p.saVrednoscu);
        sve = true;
        return r;
    }
    const int k = rs.indeksPolja(p.polje);
    if (p.nacin == Nacin::Filter) {
        std::vector<modRs::FilterPolje> jedno{{p.polje, box->text()}};
        modRs::Filter f = modRs::NapraviFilter(jedno, &rs);
        // As above, a text changed by NapraviFilter() goes back into the box without starting a
        // new search.
        if (jedno[0].tekst != box->text()) {
            const QSignalBlocker b(box);
            box->setText(jedno[0].tekst);
        }
        if (f.prazan()) {
            sve = true;
            return r;
        }
        return poFilteru(std::move(f));
    }
    // Folded like the stored texts, because the comparisons below match characters exactly.
    const QString tekst = modFont::WinUUnicode(box->text()).toCaseFolded();
    if (k < 0) return r;
    const std::vector<QString>& t = tekstovi_->polje(k, false);
    if (p.nacin == Nacin::Doslovno)
        return svaki([&](size_t b) { return b < t.size() && t[b].contains(tekst); });
    static const QRegularExpression dzoker(QStringLiteral("[*%]"));
    // "ma*ko" splits into "ma" and "ko", and with p.pocetak the text must begin with "ma". A
    // leading "*" or "%" lifts that demand, so "*ko" finds "ko" anywhere; a lone "*" leaves no
    // parts and passes every row that has a text slot.
    const bool pocetak = p.pocetak && !dzoker.match(tekst.left(1)).hasMatch();
    const QStringList delovi = tekst.split(dzoker, Qt::SkipEmptyParts);
    return svaki([&](size_t b) { return b < t.size() && sadrzi(t[b], delovi, pocetak); });
}

void IzborOkvir::staniNaBookmark(int bookmark) {
    const int izvor = bookmark >= 0 ? model_->red(bookmark) : -1;
    // The index is made on kolone_ in column 0 directly, because its mapFromSource() would need a
    // field that some column shows. A bookmark not found, or hidden by the search, gives -1 and so
    // the first row.
    const int red = izvor >= 0 ? proxy_->mapFromSource(kolone_->index(izvor, 0)).row() : -1;
    lista::PostaviRed(Z_Grid, std::max(red, 0));
}

bool IzborOkvir::staniNa(const QString& polje, int id) {
    const int k = model_->recordSet().IsOpen() ? model_->recordSet().indeksPolja(polje) : -1;
    // Looks through the shown rows only, but reads the value from the model, so the field need not
    // be a column. When the id is not found the first row becomes current and the result is false.
    for (int r = 0; id > 0 && k >= 0 && r < proxy_->rowCount(); ++r)
        if (model_->index(izvorniRed(r), k).data(Qt::EditRole).toInt() == id) {
            lista::PostaviRed(Z_Grid, r);
            return true;
        }
    lista::PostaviRed(Z_Grid, 0);
    return false;
}

void IzborOkvir::sakrijKolonu(const QString& polje, bool sakrij) {
    // Removing first keeps the name in the list once at most. The change shows at the next
    // postaviKolone(), which compares the name with the column's field letter for letter.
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
    // A closed set stands for "no current row"; callers test IsOpen() before they read from it.
    if (red < 0 || !model_->recordSet().IsOpen()) return RecordSet();
    RecordSet c = model_->recordSet();
    c.setBookmark(model_->bookmark(izvorniRed(red)));
    return c;
}

void IzborOkvir::Z_Grid_HeadClick(int kolona) {
    RecordSet& rs = model_->recordSet();
    if (!rs.IsOpen() || kolona < 0 || kolona >= int(kolone_->kolone().size())) return;
    const int i = rs.indeksPolja(kolone_->kolone()[size_t(kolona)].polje);
    if (i < 0) return;
    const QString polje = rs.definicija(i).ime;
    const RecordSet c = tekuci();
    const int bio = c.IsOpen() ? c.bookmark() : -1;
    const QString opadajuce = polje + QStringLiteral(" DESC");
    // With rastuceNajpre the first click on Naziv sorts by "Naziv" and the next by "Naziv DESC".
    // Otherwise only the end of the present sort counts: an unsorted list goes to "Naziv DESC"
    // first, and a list descending on another field goes to "Naziv".
    if (opis_.rastuceNajpre)
        rs.setSort(rs.Sort().compare(polje, Qt::CaseInsensitive) == 0 ? opadajuce : polje);
    else
        rs.setSort(rs.Sort().endsWith(QLatin1String("DESC"), Qt::CaseInsensitive) ? polje
                                                                                  : opadajuce);
    if (deljena_ && deljena_->IsOpen()) deljena_->setSort(rs.Sort());
    // The reset in osvezi() makes the proxy show every row, so prikazi() has to follow; the
    // bookmark noted above then finds the row at its new place.
    model_->osvezi();
    postaviKolone();
    prikazi();
    prilagodiKolone();
    staniNaBookmark(bio);
}

void IzborOkvir::cmdOdaberi_Click() {
    // Set even when no row is current and the dialog stays open.
    Pritisnuto();
    RecordSet c = tekuci();
    if (!c.IsOpen()) return;
    if (opis_.procitajIzabrani) {
        // The description may swap the list's row for a fuller reading of it; when that is closed
        // or at its end, nothing is taken and the dialog stays open.
        c = opis_.procitajIzabrani(*this, c);
        if (!c.IsOpen() || c.Eof()) return;
    }
    Uzmi(c);
    accept();
}

void IzborOkvir::done(int r) {
    // accept() and reject() both end here, so inputs marked with `ponisti` do not reach the next
    // show. Results are left for the caller to read.
    for (const Rezultat& u : opis_.ulazi)
        if (u.ponisti) setProperty(u.ime, prazno(u.vrsta));
    QDialog::done(r);
    // With svakiPut the next show reads the list again, so its rows are let go once the dialog has
    // closed.
    if (opis_.svakiPut) vezi(RecordSet());
}

int IzborOkvir::prikaziKarticu(const QString& forma, const char* poljeId, int editMod, int id) {
    const QWidget* otvorena = modMetod::OtvorenaForma(forma);
    QObject* o = modMetod::NapraviFormu(forma);
    if (!o) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    // A form that was already open belongs to someone else and is not deleted here; one made for
    // this call is deleted on return, after its id has been read.
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    o->setProperty("EditMod", editMod);
    o->setProperty(poljeId, id);
    Modalno::PrikaziModalno(o);
    return o->property(poljeId).toInt();
}

void IzborOkvir::reject() {
    // Reset before closing, so that the caller finds no result from an earlier choice among those
    // marked with `ponisti`.
    Ponisti();
    QDialog::reject();
}

bool IzborOkvir::pomeri(int kljuc) {
    if (kljuc != Qt::Key_Up && kljuc != Qt::Key_Down) return false;
    if (proxy_->rowCount() > 0)
        lista::PostaviRed(Z_Grid, Z_Grid->currentIndex().row() + (kljuc == Qt::Key_Up ? -1 : 1));
    // The key counts as used even when the list is empty, so the search box does not get it.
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
    // With odmah the arrows change boxes from any cursor position; otherwise the cursor must stand
    // at the edge of the text. A hidden neighbour is not entered, and the key then moves within
    // the box.
    const bool odmah = pretrage_[size_t(it - polja_.begin())].odmah;
    if (k == Qt::Key_Left && (odmah || box->cursorPosition() == 0) && it != polja_.begin() &&
        !(*(it - 1))->isHidden()) {
        (*(it - 1))->setFocus();
        return true;
    }
    if (k == Qt::Key_Right && (odmah || box->cursorPosition() == box->text().size()) &&
        it + 1 != polja_.end() && !(*(it + 1))->isHidden()) {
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
