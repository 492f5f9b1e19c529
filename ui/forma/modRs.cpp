/*
 * Lays out a grid from a list of column descriptions and reads that list back, fits column widths
 * to their cells, filters rows by typed text, and makes copies of rows and totals for printing.
 * Columns are matched by field name, not by position, and ModelGrida() finds the RecordSetModel
 * beneath the proxies. PostaviKolone() applies a list and leaves helper objects as children of the
 * grid; they cache measured widths and fit the columns again when the grid is shown. Filter texts
 * become conditions that must be bound to field indexes before rows are tested. Print copies and
 * totals start from the list that Kolone() returns.
 */
#include "ui/forma/modRs.h"
#include "ui/forma/TekstPretrage.h"

#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/report/Izvestaj.h"

#include <QAbstractProxyModel>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zorel::modRs {
namespace {

namespace msf = modStandardneFunkcije;

bool jeTekst(int tip) {
    return tip == AdoTip::adVarChar || tip == AdoTip::adVarWChar || tip == AdoTip::adLongVarWChar;
}
bool jeDatum(int tip) {
    return tip == AdoTip::adDate || tip == AdoTip::adDBTimeStamp || tip == AdoTip::adDBDate;
}

}  // namespace

// The form in which a field's value is searched by the Sadrzi condition. Dates are written with
// day, month and year, so typing "03.2024" finds the days of that month. Numbers use a decimal
// point and at most 15 significant digits, so 0.1 is searched as "0.1" without binary noise.
QString tekstZaPretragu(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(v.toDouble(), 'g', 15);
        default:
            return v.toString();
    }
}

namespace {

// Copies every row of the set (from its first, in its view order) converting its fields.
RecordSet kopiraj(const RecordSet& izvor, const QVector<PoljeDefinicija>& polja,
                  const std::function<QVariant(int, const RecordSet&)>& pretvori) {
    RecordSet rez = RecordSet::napravi(polja);
    // The walk needs a set it can move, and the source is const.
    RecordSet rs = izvor;
    rez.rezervisi(rs.RecordCount());
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QVector<QVariant> red(polja.size());
        for (int i = 0; i < polja.size(); ++i) red[i] = pretvori(i, rs);
        rez.dodajRed(std::move(red));
    }
    // The sets built in this file are closed with this call after their last row, also when no row
    // was added.
    rez.zavrsiUcitavanje();
    return rez;
}

// Same fields and types as the source, with only the text fields changed. Text is trimmed and put
// through UnicodeUWin first; WinUYu then works on that result, so the two steps can't be swapped.
// Nulls stay null, and a set that is not open gives a default RecordSet.
RecordSet kopirajTekstove(const RecordSet& rs, bool uYu) {
    if (!rs.IsOpen()) return RecordSet();
    const QVector<PoljeDefinicija> polja = rs.definicije();
    return kopiraj(rs, polja, [&](int i, const RecordSet& red) -> QVariant {
        const QVariant v = red.value(i);
        if (!jeTekst(polja[i].tip) || v.isNull() || !v.isValid()) return v;
        const QString t = modFont::UnicodeUWin(v.toString().trimmed());
        return uYu ? modFont::WinUYu(t) : t;
    });
}

// "dd.MM.yy", or "HH.mm.ss" for a time of day; written directly, as this runs for every date
// cell of a list print.
QString datumZaStampu(const QVariant& v) {
    const QDateTime d = msf::DajDatumPolja(v);
    const QDate dan = d.date();
    const QTime t = d.time();
    // A year before 1900 marks a value that holds only a time of day. 5 March 2024 gives
    // "05.03.24", while 30 December 1899 14:05:09 gives "14.05.09".
    const bool vreme = dan.year() < 1900;
    const int delovi[3] = {vreme ? t.hour() : dan.day(), vreme ? t.minute() : dan.month(),
                           vreme ? t.second() : dan.year() % 100};
    // Three pairs of digits with a dot after the first two: digits at 0-1, 3-4 and 6-7, dots at 2
    // and 5. Each part must lie between 0 and 99, which is why the year is cut to two digits
    // above.
    QChar z[8];
    for (int i = 0; i < 3; ++i) {
        z[i * 3] = QChar(u'0' + delovi[i] / 10);
        z[i * 3 + 1] = QChar(u'0' + delovi[i] % 10);
        if (i < 2) z[i * 3 + 2] = QChar(u'.');
    }
    return QString(z, 8);
}

// The grid's date notation ("dd.mm.yyyy hh:nn") in Qt's.
}  // namespace

// ---- Grids

RecordSetModel* ModelGrida(const QTableView* grid) {
    // Walks down through the proxies (sorting, filtering) to the model that holds the record set.
    // The result is null when there is no grid, no model, or another kind of model at the bottom,
    // and callers here test for that.
    if (!grid) return nullptr;
    QAbstractItemModel* m = grid->model();
    while (auto* p = qobject_cast<QAbstractProxyModel*>(m)) m = p->sourceModel();
    return qobject_cast<RecordSetModel*>(m);
}

// The list is in visual order and includes hidden columns, so a position in it is a visual index,
// not the model's column number; h->logicalIndex() makes the change between the two. Field,
// caption, format and alignment come from the model's header roles, width and visibility from the
// grid.
KoloneGrida Kolone(const QTableView* grid) {
    KoloneGrida r;
    if (!grid || !grid->model()) return r;
    const QAbstractItemModel* m = grid->model();
    const QHeaderView* h = grid->horizontalHeader();
    for (int v = 0; v < m->columnCount(); ++v) {
        const int k = h->logicalIndex(v);
        KolonaGrida kol;
        kol.polje = m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
        // The caption as declared; print and export convert it themselves.
        const QVariant naslov = m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaNaslova);
        kol.naslov = (naslov.isValid() ? naslov : m->headerData(k, Qt::Horizontal, Qt::DisplayRole))
                         .toString();
        kol.vidljiva = !grid->isColumnHidden(k);
        // In twips, as PostaviKolone() expects; a hidden column reports 0.
        kol.sirina = kol.vidljiva ? uTwipse(grid->columnWidth(k)) : 0;
        const QVariant p = m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPoravnanja);
        kol.poravnanje = p.isValid() ? p.toInt() : Poravnanje::Opste;
        kol.format = m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaFormata).toString();
        r.push_back(kol);
    }
    return r;
}

namespace {

// What each column's cells ask for (the table's own hint), kept while the grid shows the same
// rows of the same model in the same way: a fit again over cells that did not change (a shown
// grid laid out again, in the same turn of the event loop) reads them no more. Whatever change
// the model tells, another model, or new columns set forget it; wrapping cells and a grid with
// an editor open are measured every time.
class MereKolona : public QObject {
  public:
    // A child of the grid, so it is deleted with it. The class declares no meta-object of its own,
    // so the object name is what mereKolona() recognises it by.
    explicit MereKolona(QTableView* grid) : QObject(grid), grid_(grid) {
        setObjectName(QStringLiteral("zorelMereKolona"));
    }
    // Returns the cell width for a column, from the cache when the stored key still equals the
    // current one. prati() must come first: it notices a changed model and sets model_, from which
    // kljuc() counts the rows. A key that is not valid goes straight to the table and is never
    // stored.
    int sirina(int kolona) {
        prati();
        const Kljuc k = kljuc(kolona);
        const auto m = mere_.constFind(kolona);
        if (k.vazi && m != mere_.constEnd() && m->kljuc == k) return m->sirina;
        const int sirina = k.vazi ? izmeri(kolona, k) : hintTabele(kolona);
        if (!k.vazi) return sirina;
        // The key is taken again after measuring, because ensurePolished() in izmeri() can change
        // the grid's font or style. Stored with the earlier key, the entry would not match at the
        // next call.
        mere_.insert(kolona, {kljuc(kolona), sirina});
        // Kept no longer than the work at hand: the next turn of the event loop forgets it.
        if (!zakazano_) {
            // One clearing is queued at a time, however many columns are measured in this turn.
            // With `this` as the context, the call is dropped if the grid and this object are
            // deleted first.
            zakazano_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    zakazano_ = false;
                    mere_.clear();
                },
                Qt::QueuedConnection);
        }
        return sirina;
    }
    void zaboravi() { mere_.clear(); }

  private:
    // Opens the protected initViewItemOption() so that a pointer to it can be taken. No Pogled is
    // ever created; the pointer is applied to the real grid.
    struct Pogled : QTableView {
        using QTableView::initViewItemOption;
    };
    int hintTabele(int kolona) const {
        const QAbstractItemView* pogled = grid_;  // the table's own hint, public through the base
        return pogled->sizeHintForColumn(kolona);
    }

    // What the hint reads besides the cells: the rows it measures and how they are drawn.
    struct Kljuc {
        // `gore` and `dole` are the first and last visual rows in view, filled in only where the
        // result depends on scrolling. `vazi` false means the width must not be cached.
        int gore = 0, dole = 0, redova = 0, preciznost = 0;
        bool vidljiv = false, mreza = false, vazi = false;
        const QObject *delegat = nullptr, *delegatKolone = nullptr, *stil = nullptr;
        QString font;
        bool operator==(const Kljuc&) const = default;
    };
    // The table's hint where it reads every row (no more rows than its precision), or the first
    // rows up to it from the top, through the plain delegate: cells of the same text, check and
    // alignment ask for the same width, so each such cell is measured once. Anything else is
    // left to the table.
    int izmeri(int kolona, const Kljuc& k) const;
    struct Mera {
        Kljuc kljuc;
        int sirina = 0;
    };
    // Describes everything besides cell contents that can alter the width, so that equal keys mean
    // the same result. Cell contents are watched through the model's signals in prati().
    Kljuc kljuc(int kolona) const {
        Kljuc k;
        k.redova = model_ ? model_->rowCount(grid_->rootIndex()) : 0;
        k.preciznost = grid_->horizontalHeader()->resizeContentsPrecision();
        // Rows beyond the precision: the ones measured follow those in view. From the first
        // row they are the first rows up to the precision, wherever the view ends and whether
        // the grid is shown or not.
        bool odVidljivih = false;
        // A precision of 0 measures only rows in view, a negative one all rows. With precision
        // 1000 and 5000 rows, a grid at its first row keeps `dole` at 0, so resizing it does not
        // spoil the cache; scrolled to row 40, it stores 40 and the last row in view.
        if (k.preciznost == 0 || (k.preciznost > 0 && k.redova > k.preciznost)) {
            const QHeaderView* v = grid_->verticalHeader();
            // visualIndexAt() gives -1 where there is no row, which counts here as the top.
            k.gore = std::max(0, v->visualIndexAt(0));
            odVidljivih = k.preciznost == 0 || k.gore > 0;
            if (odVidljivih) k.dole = v->visualIndexAt(grid_->viewport()->height());
        }
        // Being shown matters only where the rows in view decide what is measured.
        k.vidljiv = odVidljivih && grid_->isVisible();
        k.mreza = grid_->showGrid();
        // An editor or widget in a cell adds its own size.
        k.vazi = !grid_->wordWrap() &&
                 grid_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        k.delegat = grid_->itemDelegate();
        k.delegatKolone = grid_->itemDelegateForColumn(kolona);
        k.stil = grid_->style();
        k.font = grid_->font().key();
        return k;
    }
    // Follows the grid's current model. The QPointer becomes null when a model is deleted, so
    // disconnect() is not called on a dead object.
    void prati() {
        QAbstractItemModel* m = grid_->model();
        if (m == model_) return;
        if (model_) disconnect(model_, nullptr, this, nullptr);
        mere_.clear();
        model_ = m;
        if (!m) return;
        // One changed cell can alter the width of its column, and moved columns change what a
        // column number means, so the whole cache goes. Header captions need no signal here:
        // PrilagodiKolonu() asks the header for its width every time.
        const auto z = [this] { mere_.clear(); };
        connect(m, &QAbstractItemModel::dataChanged, this, z);
        connect(m, &QAbstractItemModel::layoutChanged, this, z);
        connect(m, &QAbstractItemModel::modelReset, this, z);
        connect(m, &QAbstractItemModel::rowsInserted, this, z);
        connect(m, &QAbstractItemModel::rowsRemoved, this, z);
        connect(m, &QAbstractItemModel::rowsMoved, this, z);
        connect(m, &QAbstractItemModel::columnsInserted, this, z);
        connect(m, &QAbstractItemModel::columnsRemoved, this, z);
        connect(m, &QAbstractItemModel::columnsMoved, this, z);
    }

    QTableView* grid_;
    QPointer<QAbstractItemModel> model_;
    QHash<int, Mera> mere_;
    bool zakazano_ = false;
};

// Gives the same width as the table's hint but calls sizeHint() once for equal cells: 1000 rows
// with three different texts cost three calls. Whenever a cell or setting falls outside the cases
// handled here, the whole column is handed to hintTabele() and the partial result is dropped.
int MereKolona::izmeri(int kolona, const Kljuc& k) const {
    // More rows than the precision: a grid at its first row reads the first rows not hidden up
    // to the precision, in the order shown (a shown one its rows in view, then the ones below).
    const bool prvih = k.preciznost > 0 && k.redova > k.preciznost && k.gore == 0;
    if (!model_ || k.redova == 0 || (k.preciznost > 0 && k.redova > k.preciznost && !prvih) ||
        k.preciznost == 0)
        return hintTabele(kolona);
    // The exact class is compared. A qobject_cast would also accept derived delegates, whose size
    // may depend on more than text, check state and alignment.
    const auto obican = [](const QAbstractItemDelegate* d) {
        const QMetaObject* m = d ? d->metaObject() : nullptr;
        return m == &QStyledItemDelegate::staticMetaObject || m == &UrednikCelija::staticMetaObject;
    };
    // Polishing comes before the option is filled, so that the option carries the final font and
    // style.
    grid_->ensurePolished();
    QStyleOptionViewItem opcija;
    (grid_->*(&Pogled::initViewItemOption))(&opcija);
    const QHeaderView* v = grid_->verticalHeader();
    const QModelIndex koren = grid_->rootIndex();
    // For each text, the pairs of check state and alignment already measured, with their width.
    QHash<QString, QList<std::pair<std::pair<QVariant, int>, int>>> izmereno;
    int hint = 0;
    // `mesto` is the visual position and `mereno` counts only rows that are not hidden, so hidden
    // rows do not use up the precision.
    for (int mesto = 0, mereno = 0; mesto < k.redova && (!prvih || mereno < k.preciznost);
         ++mesto) {
        const int red = v->logicalIndex(mesto);
        if (v->isSectionHidden(red)) continue;
        ++mereno;
        const QModelIndex i = model_->index(red, kolona, koren);
        const QAbstractItemDelegate* d = grid_->itemDelegateForIndex(i);
        if (!obican(d)) return hintTabele(kolona);
        // A cell with its own size, font or picture is measured by itself: two such cells with the
        // same text may differ in width.
        if (i.data(Qt::SizeHintRole).isValid() || i.data(Qt::FontRole).isValid() ||
            i.data(Qt::DecorationRole).isValid()) {
            hint = std::max(hint, d->sizeHint(opcija, i).width());
            continue;
        }
        const QVariant tekst = i.data(Qt::DisplayRole);
        // A number or date is turned into text by the delegate, so its string form here would not
        // be a reliable key. An invalid value is allowed and counts as empty text.
        if (tekst.isValid() && tekst.typeId() != QMetaType::QString) return hintTabele(kolona);
        const std::pair<QVariant, int> ostalo{i.data(Qt::CheckStateRole),
                                              i.data(Qt::TextAlignmentRole).toInt()};
        auto& mere = izmereno[tekst.toString()];
        const auto m = std::find_if(mere.cbegin(), mere.cend(),
                                    [&](const auto& x) { return x.first == ostalo; });
        if (m != mere.cend()) continue;
        const int sirina = d->sizeHint(opcija, i).width();
        mere.push_back({ostalo, sirina});
        hint = std::max(hint, sirina);
    }
    // The table adds one pixel for the grid line, and the result must match it.
    return k.mreza ? hint + 1 : hint;
}

// With `napravi` false it returns null when nothing has been measured on this grid yet, so a
// caller that only wants to clear the cache creates nothing.
MereKolona* mereKolona(QTableView* grid, bool napravi) {
    auto* m =
        grid->findChild<MereKolona*>(QStringLiteral("zorelMereKolona"), Qt::FindDirectChildrenOnly);
    return m || !napravi ? m : new MereKolona(grid);
}

}  // namespace

// Widens a column to the larger of its header's and its cells' need, up to kNajvecaSirinaKolone.
// With 100 pixels now, a header asking for 90 and cells asking for 120, the column gets 120, if
// the limit allows it. A column that already has enough room keeps its width, and a hidden one is
// not measured.
void PrilagodiKolonu(QTableView* grid, int kolona) {
    if (grid->isColumnHidden(kolona)) return;
    const int sada = grid->columnWidth(kolona);
    const int treba = std::max(grid->horizontalHeader()->sectionSizeHint(kolona),
                               mereKolona(grid, true)->sirina(kolona));
    if (treba > sada) grid->setColumnWidth(kolona, std::min(treba, uPiksele(kNajvecaSirinaKolone)));
}

namespace {

// Widens the grid's columns that are not fixed each time the grid is shown, when its rows are
// in.
class PrilagodjavanjeKolona : public QObject {
  public:
    explicit PrilagodjavanjeKolona(QTableView* grid) : QObject(grid), grid_(grid) {
        setObjectName(QStringLiteral("zorelPrilagodjavanjeKolona"));
        grid->installEventFilter(this);
    }
    // Model column numbers, replaced as a whole by each PostaviKolone().
    QList<int> kolone;

  protected:
    // Returns false so that the grid still handles its own show event.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == grid_ && e->type() == QEvent::Show)
            for (int k : kolone) PrilagodiKolonu(grid_, k);
        return false;
    }

  private:
    QTableView* grid_;
};

}  // namespace

// Applies the list to the grid: caption, format, alignment, width, visibility and order. Entries
// whose field is missing from the view or the record set are skipped, as is a repeated field, so
// the first entry wins. View columns that the list does not name are hidden at the end.
void PostaviKolone(QTableView* grid, const KoloneGrida& kolone) {
    RecordSetModel* rsm = ModelGrida(grid);
    if (!rsm) return;
    // Formats set below can change the cells' text, so widths measured earlier no longer hold.
    if (MereKolona* m = mereKolona(grid, false)) m->zaboravi();
    const QAbstractItemModel* m = grid->model();
    QHeaderView* h = grid->horizontalHeader();
    // The view's columns by field, read once: the first of a field's name in any case.
    QHash<QString, int> poPolju;
    // Runs backwards because insert() replaces an existing entry: with fields A, B, a the key "a"
    // ends up pointing to column 0.
    for (int k = m->columnCount() - 1; k >= 0; --k)
        poPolju.insert(
            m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString().toCaseFolded(),
            k);
    auto kolonaPogleda = [&](const QString& polje) {
        return poPolju.value(polje.toCaseFolded(), -1);
    };
    std::vector<bool> navedena(size_t(m->columnCount()), false);
    QList<int> prilagoditi;
    int mesto = 0;
    // The table lays itself out once after the columns are in place, not after every move.
    bool premesteno = false;
    const auto premesti = [&](int k) {
        const int sa = h->visualIndex(k);
        if (sa == mesto) return;
        // With the header silent, the table does not react to each move; it therefore has to be
        // told once afterwards, through doItemsLayout() below.
        const QSignalBlocker tiho(h);
        h->moveSection(sa, mesto);
        premesteno = true;
    };
    for (const KolonaGrida& kol : kolone) {
        const int k = kolonaPogleda(kol.polje);
        // Two indexes are needed: `k` is the column in the view, for widths and visibility, while
        // `izvor` is the field in the record set, which the model's setters take.
        const int izvor = rsm->recordSet().indeksPolja(kol.polje);
        if (k < 0 || izvor < 0 || navedena[size_t(k)]) continue;
        navedena[size_t(k)] = true;
        rsm->setNaslov(izvor, kol.naslov.isEmpty() ? kol.polje : kol.naslov);
        rsm->setFormat(izvor, kol.format);
        rsm->setPoravnanje(izvor, kol.poravnanje);
        grid->setColumnWidth(k, uPiksele(kol.sirina));
        grid->setColumnHidden(k, !kol.vidljiva);
        // Fixed columns and those narrower than kSkoroSkrivena keep exactly the given width.
        // Fitting would open up a column meant to be almost invisible.
        if (!kol.fiksna && kol.sirina >= kSkoroSkrivena) prilagoditi << k;
        premesti(k);
        // Counts accepted entries only, so a skipped one leaves no gap: for A, an unknown field
        // and B, column A goes to place 0 and B to place 1.
        ++mesto;
    }
    if (premesteno) grid->doItemsLayout();
    // Without wrapping, the cell width does not depend on the row height, and MereKolona can cache
    // it.
    grid->setWordWrap(false);
    auto* p = grid->findChild<PrilagodjavanjeKolona*>(QStringLiteral("zorelPrilagodjavanjeKolona"),
                                                      Qt::FindDirectChildrenOnly);
    // One helper per grid; a later call only replaces its list, so event filters do not pile up.
    if (!p) p = new PrilagodjavanjeKolona(grid);
    p->kolone = prilagoditi;
    // A grid already on screen gets no show event now, so its columns are fitted here; a hidden
    // one waits for the event.
    if (grid->isVisible())
        for (int k : prilagoditi) PrilagodiKolonu(grid, k);
    for (int k = 0; k < m->columnCount(); ++k)
        if (!navedena[size_t(k)]) grid->setColumnHidden(k, true);
}

// Fits the columns chosen by the last PostaviKolone() again, for instance after new rows arrive.
// Before such a call there is no helper and nothing happens.
void PrilagodiKolone(QTableView* grid) {
    const auto* p = grid->findChild<PrilagodjavanjeKolona*>(
        QStringLiteral("zorelPrilagodjavanjeKolona"), Qt::FindDirectChildrenOnly);
    if (!p) return;
    for (int k : p->kolone) PrilagodiKolonu(grid, k);
}

// Sets the first column bound to the field, in any letter case. The given width is a lower bound:
// from kSkoroSkrivena up, the column may then be widened to its contents, while a narrower one
// stays as given.
void PostaviSirinuKolone(QTableView* grid, const QString& polje, int twipsa) {
    RecordSetModel* rsm = ModelGrida(grid);
    if (!rsm) return;
    const QAbstractItemModel* m = grid->model();
    for (int k = 0; k < m->columnCount(); ++k) {
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString()
                .compare(polje, Qt::CaseInsensitive) != 0)
            continue;
        grid->setColumnWidth(k, uPiksele(twipsa));
        if (twipsa >= kSkoroSkrivena) PrilagodiKolonu(grid, k);
        return;
    }
}

// Copies the rows as the grid's model presents them, so filtering and sorting by proxies are kept.
// Fields come from the record set, so those in hidden columns are included too.
RecordSet PrikazaniRedovi(const QTableView* grid) {
    RecordSetModel* rsm = ModelGrida(grid);
    if (!rsm || !rsm->recordSet().IsOpen()) return RecordSet();
    RecordSet citac = rsm->recordSet();
    RecordSet rez = RecordSet::napravi(citac.definicije());
    const QAbstractItemModel* m = grid->model();
    const int polja = citac.FieldCount();
    rez.rezervisi(m->rowCount());
    for (int r = 0; r < m->rowCount() && polja > 0; ++r) {
        // Column 0 serves only to carry the row through the proxies. The row number in the source
        // model is then turned into a bookmark, because the reader is positioned by bookmark and
        // not by the row shown.
        QModelIndex i = m->index(r, 0);
        while (auto* p = qobject_cast<const QAbstractProxyModel*>(i.model())) i = p->mapToSource(i);
        citac.setBookmark(rsm->bookmark(i.row()));
        QVector<QVariant> red(polja);
        for (int k = 0; k < polja; ++k) red[k] = citac.value(k);
        rez.dodajRed(std::move(red));
    }
    rez.zavrsiUcitavanje();
    return rez;
}

// ---- Filters

void Filter::vezi(const std::function<int(const QString&)>& nadjiPolje) {
    // A field that is not found leaves a negative index, and prolazi() then rejects every row
    // rather than ignoring the condition.
    for (Uslov& u : uslovi) u.indeks = nadjiPolje(u.polje);
}

void Filter::vezi(const RecordSet& rs) {
    vezi([&](const QString& ime) { return rs.indeksPolja(ime); });
}

// All conditions must hold, so a filter without conditions passes every row. A null value fails
// whatever the kind of condition, and so does a value that is not a number under Nenula and
// Jednako.
bool Filter::prolazi(const std::function<QVariant(int)>& vrednost) const {
    for (const Uslov& u : uslovi) {
        if (u.indeks < 0 || u.vrsta == Uslov::Vrsta::Nijedan) return false;
        const QVariant v = vrednost(u.indeks);
        if (!v.isValid() || v.isNull()) return false;
        if (u.vrsta == Uslov::Vrsta::Neprazan) {
            if (v.toString().isEmpty()) return false;
        } else if (u.vrsta == Uslov::Vrsta::Nenula) {
            bool ok = false;
            if (v.toDouble(&ok) == 0 || !ok) return false;
        } else if (u.vrsta == Uslov::Vrsta::Jednako) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // Compared as doubles, so 12.5 does not equal 12; cutting the value to a whole number
            // first would let it through.
            if (!ok || d != double(u.broj)) return false;
        } else if (!tekstZaPretragu(v).contains(u.tekst, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

bool Filter::prolazi(const RecordSet& rs) const {
    return prolazi([&](int i) { return rs.value(i); });
}

// Binds a copy, so the filter itself keeps its own indexes and can be applied to sets with another
// field order.
RecordSet Filter::primeni(const RecordSet& izvor) const {
    if (!izvor.IsOpen()) return RecordSet();
    Filter f = *this;
    f.vezi(izvor);
    RecordSet rez = RecordSet::napravi(izvor.definicije());
    RecordSet rs = izvor;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (!f.prolazi(rs)) continue;
        QVector<QVariant> red(rs.FieldCount());
        for (int i = 0; i < red.size(); ++i) red[i] = rs.value(i);
        rez.dodajRed(std::move(red));
    }
    rez.zavrsiUcitavanje();
    return rez;
}

// Splits typed text at the stars into conditions that must all hold. "*ab*cd*" gives "ab" and
// "cd", found in any order in the field; a single "*" gives none. The caller's text loses its
// outer stars. For an adInteger field each part asks for equality, so "12" does not find 312 as it
// would elsewhere.
QVector<Uslov> NapraviUslov(const QString& polje, QString& tekst, int tipPolja) {
    QVector<Uslov> r;
    if (tekst.isEmpty()) return r;
    if (tekst.startsWith(u'*')) tekst.remove(0, 1);
    if (tekst.endsWith(u'*')) tekst.chop(1);
    for (const QString& deo : tekst.split(u'*', Qt::SkipEmptyParts)) {
        Uslov u;
        u.polje = polje;
        if (tipPolja == AdoTip::adInteger) {
            u.vrsta = Uslov::Vrsta::Jednako;
            try {
                u.broj = msf::TekstUCeoBroj(deo);
            } catch (const Greska&) {
                u.vrsta = Uslov::Vrsta::Nijedan;  // not a whole number: no row equals it
            }
        } else {
            u.vrsta = Uslov::Vrsta::Sadrzi;
            u.tekst = modFont::WinUUnicode(deo);
        }
        r.push_back(u);
    }
    return r;
}

Filter NapraviFilter(std::vector<FilterPolje>& polja, const RecordSet* rs) {
    Filter f;
    for (FilterPolje& p : polja) {
        p.tekst.replace(QStringLiteral("**"), QStringLiteral("*"));
        // Type 0 stands for an unknown field or no open set, and the text is then searched by
        // containment.
        int tip = 0;
        if (rs && rs->IsOpen()) {
            const int i = rs->indeksPolja(p.polje);
            if (i >= 0) tip = rs->definicija(i).tip;
        }
        // NapraviUslov() cuts the outer stars from what it is given. Working on a copy keeps them
        // in p.tekst, which the form's version writes back to the box.
        QString tekst = p.tekst;
        f.uslovi += NapraviUslov(p.polje, tekst, tip);
    }
    // Without an open set the conditions are left unbound, and vezi() must run before prolazi();
    // primeni() does that by itself.
    if (rs && rs->IsOpen()) f.vezi(*rs);
    return f;
}

// The boxes share one name and are told apart by the "Index" property; one without it counts as 0.
// The stable sort keeps boxes with equal indexes in child order.
std::vector<QLineEdit*> FilterPolja(QWidget* forma) {
    std::vector<QLineEdit*> r;
    if (!forma) return r;
    for (QLineEdit* e : forma->findChildren<QLineEdit*>(QStringLiteral("txtFilter")))
        r.push_back(e);
    std::stable_sort(r.begin(), r.end(), [](QLineEdit* a, QLineEdit* b) {
        return a->property("Index").toInt() < b->property("Index").toInt();
    });
    return r;
}

Filter NapraviFilter(QWidget* forma, const RecordSet* rs) {
    const std::vector<QLineEdit*> polja = FilterPolja(forma);
    std::vector<FilterPolje> p;
    for (QLineEdit* e : polja) p.push_back({e->property("DataField").toString(), e->text()});
    Filter f = NapraviFilter(p, rs);
    // p[i] belongs to polja[i], as both were filled in the same order. Only boxes whose text
    // changed are written, since setText() moves the cursor and drops the selection.
    for (size_t i = 0; i < polja.size(); ++i)
        if (polja[i]->text() != p[i].tekst) polja[i]->setText(p[i].tekst);
    return f;
}

// ---- Fields and columns

bool PostojiPolje(const RecordSet& rs, const QString& ime) {
    return rs.IsOpen() && rs.indeksPolja(ime) >= 0;
}

// The last match wins, with exact letter case. The result 0 means either the first column or no
// match, so a caller that must know the difference has to check the name.
int DajIndeksKolone(const KoloneGrida& kolone, const QString& polje) {
    int r = 0;
    for (int i = 0; i < kolone.size(); ++i)
        if (kolone[i].polje == polje) r = i;
    return r;
}

// The position is a visual one and counts hidden columns, as Kolone() lists them.
int DajIndeksKolone(const QTableView* grid, const QString& polje) {
    return DajIndeksKolone(Kolone(grid), polje);
}

// Text between the first opening and the first closing tag. For "<a>12</a>" and tag "a", `od` is 3
// and `z` is 5, which gives "12". A missing closing tag (-1) or one standing before the opening
// tag makes `z` smaller than `od` and gives an empty string.
QString DajVrednostTaga(const QString& tekst, const QString& tag) {
    const QString otvori = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype p = tekst.indexOf(otvori);
    if (p < 0) return QString();
    const qsizetype od = p + otvori.size();
    const qsizetype z = tekst.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'));
    if (z < od) return QString();
    return tekst.mid(od, z - od);
}

// ---- Copies for printing

RecordSet KopirajRsUYu(const RecordSet& rs) { return kopirajTekstove(rs, true); }
RecordSet KopirajRsUWin(const RecordSet& rs) { return kopirajTekstove(rs, false); }

QString FormatirajBroj(double vrednost, int decimala, bool nule) {
    // The zero test uses the value after DajBrojPolja6, not the raw one, and without `nule` a zero
    // prints as nothing.
    const double v = msf::DajBrojPolja6(vrednost);
    if (v == 0.0 && !nule) return QString();
    const double a = std::fabs(v);
    const QString r = v < 0 ? QStringLiteral("-") : QString();
    // Without decimals the amount is cut, not rounded: 12.9 gives "12" and -12.9 gives "-12". The
    // sign is kept apart so that floor() works on the absolute value.
    if (decimala <= 0) return r + report::formatirajBroj(std::floor(a), QStringLiteral("#,##0"));
    // With four decimals 12.5 starts as "12,5000" and loses zeros down to "12,50"; with one
    // decimal "12,5" is filled up to "12,50".
    QString t = report::formatirajBroj(a, QStringLiteral("#,##0.") + QString(decimala, u'0'));
    // Trailing zeros dropped, two decimals kept.
    const qsizetype zarez = t.indexOf(u',');
    while (t.size() - zarez > 3 && t.endsWith(u'0')) t.chop(1);
    while (t.size() - zarez < 3) t += u'0';
    return r + t;
}

StampaGrida::StampaGrida(const RecordSet& rs, const KoloneGrida& kolone, bool nule, int decimala,
                         const QString& kolicine)
    : nule_(nule) {
    // polja_, izvori_, tipovi_ and mesta_ are filled together and share one index, the print
    // column. Hidden columns and those without a field in the set get no place in any of them.
    if (!rs.IsOpen()) return;
    for (const KolonaGrida& k : kolone) {
        if (!k.vidljiva || k.polje.isEmpty()) continue;
        const int i = rs.indeksPolja(k.polje);
        if (i < 0) continue;
        // Every print column is text, whatever its source type, because the values are formatted
        // before they are stored.
        polja_.push_back({k.polje, AdoTip::adVarWChar, 350});
        izvori_.push_back(i);
    }
    for (int i : izvori_) {
        tipovi_.push_back(rs.definicija(i).tip);
        const QString& ime = rs.definicija(i).ime;
        const bool cena = ime.compare(QLatin1String("Znl_Prod_Cena"), Qt::CaseInsensitive) == 0;
        // With 2 decimals the price and quantities get 4 and other fields 2; with 6 the price
        // stays at 4 and the rest get 6. Below 1 the given number holds for all, quantities
        // included.
        mesta_.push_back(decimala < 1                     ? decimala
                         : cena                           ? 4
                         : JePoljeKolicine(ime, kolicine) ? std::max(decimala, 4)
                                                          : decimala);
    }
}

bool JePoljeKolicine(const QString& ime) {
    return ime.contains(QLatin1String("kolicin"), Qt::CaseInsensitive);
}

// `kolicine` is a comma-separated list of further field names; spaces around a name and letter
// case do not matter.
bool JePoljeKolicine(const QString& ime, const QString& kolicine) {
    if (JePoljeKolicine(ime)) return true;
    for (QStringView p : QStringView(kolicine).split(u','))
        if (p.trimmed().compare(ime, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int StampaGrida::indeksPolja(const QString& ime) const {
    for (int i = 0; i < polja_.size(); ++i)
        if (polja_[i].ime.compare(ime, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// `k` is a print column, so the source field has to be looked up in izvori_.
QVariant StampaGrida::vrednost(int k, const RecordSet& rs) const {
    return tekst(k, rs.value(izvori_[size_t(k)]));
}

QVariant StampaGrida::tekst(int k, const QVariant& v) const {
    const int tip = tipovi_[size_t(k)];
    // Booleans come before the null test, so a null one still goes through DajLogickoPolja and
    // prints as a star or a space, not as a null.
    if (tip == AdoTip::adBoolean)
        return msf::DajLogickoPolja(v) ? QStringLiteral("*") : QStringLiteral(" ");
    if (!v.isValid() || v.isNull()) return QVariant();
    if (jeTekst(tip)) return v.toString().trimmed();
    if (jeDatum(tip)) return datumZaStampu(v);
    // Only adDouble gets the number format; other numeric types are printed as their plain text.
    if (tip == AdoTip::adDouble) return FormatirajBroj(v.toDouble(), mesta_[size_t(k)], nule_);
    return v.toString();
}

// Values are turned into print text row by row through StampaGrida, so the copy contains just the
// visible columns, in the order of the list.
RecordSet NapraviRsIzGrida(const RecordSet& rs, const KoloneGrida& kolone, bool nule,
                           int decimala) {
    if (!rs.IsOpen()) return RecordSet();
    const StampaGrida stampa(rs, kolone, nule, decimala);
    return kopiraj(rs, stampa.polja(),
                   [&](int k, const RecordSet& red) { return stampa.vrednost(k, red); });
}

RecordSet NapraviRsIzGrida(const RecordSet& rs, const QTableView* grid, bool nule, int decimala) {
    return NapraviRsIzGrida(rs, Kolone(grid), nule, decimala);
}

// ---- Totals

RecordSet NapraviSume(const RecordSet& izvor, const KoloneGrida& kolone, const QString& lista,
                      const QString& grupa) {
    // One row per field and group, named by the field, not by the caption. With fields Iznos and
    // Porez and groups A and B the rows are "Iznos A", "Porez A", "Iznos B", "Porez B". Fields
    // follow the order of the grid's columns, not of `lista`, and hidden columns are summed too.
    RecordSet zbir = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 70},
                                         {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
    QStringList stavke;
    for (const QString& s : lista.split(u',', Qt::SkipEmptyParts)) stavke << s.trimmed();
    QStringList polja;
    std::vector<int> indeksi;
    for (const KolonaGrida& k : kolone) {
        if (k.polje.isEmpty() || !stavke.contains(k.polje, Qt::CaseInsensitive)) continue;
        polja << k.polje;
        // A column whose field is not in the set keeps index -1 and still gets its row, with a
        // total of 0.
        indeksi.push_back(izvor.IsOpen() ? izvor.indeksPolja(k.polje) : -1);
    }
    // A group field that the set does not have is treated as no group at all.
    const int poGrupi = grupa.isEmpty() || !izvor.IsOpen() ? -1 : izvor.indeksPolja(grupa);
    // The groups in the order they first appear; without a group, one.
    QStringList grupe;
    std::vector<std::vector<double>> sume;
    // Created before the rows are read, so an empty set without a group still gives totals of 0.
    // With a group, an empty set gives no rows.
    if (poGrupi < 0) sume.emplace_back(indeksi.size(), 0.0);
    if (izvor.IsOpen()) {
        RecordSet rs = izvor;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            qsizetype g = 0;
            if (poGrupi >= 0) {
                const QString vrednost = msf::DajTekstPolja(rs.value(poGrupi));
                g = grupe.indexOf(vrednost);
                if (g < 0) {
                    // `grupe` and `sume` grow together, so `g` is valid in both.
                    g = grupe.size();
                    grupe << vrednost;
                    sume.emplace_back(indeksi.size(), 0.0);
                }
            }
            for (size_t i = 0; i < indeksi.size(); ++i)
                if (indeksi[i] >= 0) sume[size_t(g)][i] += msf::DajBrojPolja(rs.value(indeksi[i]));
        }
    }
    // Rows whose group text is empty form a group of their own, shown under the bare field name.
    // Without a group, `grupe` is empty and must not be indexed, which is why poGrupi is tested
    // first.
    for (size_t g = 0; g < sume.size(); ++g)
        for (int i = 0; i < polja.size(); ++i)
            zbir.dodajRed({poGrupi < 0 || grupe[qsizetype(g)].isEmpty()
                               ? polja[i]
                               : polja[i] + u' ' + grupe[qsizetype(g)],
                           sume[g][size_t(i)]});
    zbir.zavrsiUcitavanje();
    return zbir;
}

RecordSet NapraviSume(const RecordSet& rs, const QTableView* grid, const QString& lista,
                      const QString& grupa) {
    return NapraviSume(rs, Kolone(grid), lista, grupa);
}

namespace {
// Kept inside a function so that it exists at first use, even if another file's static set-up
// installs the display.
PrikazSuma& prikazSuma() {
    static PrikazSuma f;
    return f;
}
}  // namespace

// Returns the previous display, so a caller can put it back later.
PrikazSuma postaviPrikazSuma(PrikazSuma f) { return std::exchange(prikazSuma(), std::move(f)); }

void PrikaziSume(const RecordSet& rs, const QTableView* grid, const QString& lista,
                 bool sakritiSumu, const RecordSet& labele, const QString& grupa) {
    PrikaziZbir(NapraviSume(rs, grid, lista, grupa), sakritiSumu, labele);
}

void PrikaziZbir(const RecordSet& zbir, bool sakritiSumu, const RecordSet& labele,
                 const QString& naslov) {
    // Until a display is installed the totals are dropped silently.
    if (prikazSuma()) prikazSuma()(zbir, sakritiSumu, labele, naslov);
}

}  // namespace zorel::modRs
