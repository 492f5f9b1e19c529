/*
 * Turns a record set, or a window over a database list, into cells, headings and edits for Qt
 * views. Each binding ends in procitaj(), which takes a reading copy of the set, a bookmark for
 * each shown row and flags for each column. data() then puts the reading copy on a row's bookmark
 * and renders the field by role, while setData() writes through rs_ and announces the change by
 * signals. With a window bound, values come from prozor_ and redovi_ stays empty, so row numbers
 * have no bookmark behind them.
 */
#include "ui/RecordSetModel.h"

#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Imena.h"
#include "data/ProzorRedova.h"
#include "data/modFont.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"

#include <QBrush>
#include <QLocale>
#include <cmath>
#include <optional>

namespace zorel {
namespace {

// Used twice: for the right alignment of a column without one of its own, and to have typed text
// read as a number. adBoolean is not among the types, so such a column aligns left.
bool jeBrojcaniTip(int tip) {
    switch (tip) {
        case AdoTip::adSmallInt:
        case AdoTip::adInteger:
        case AdoTip::adDouble:
        case AdoTip::adCurrency:
        case AdoTip::adTinyInt:
        case AdoTip::adBigInt:
            return true;
        default:
            return false;
    }
}

bool jeCeoTip(int tip) {
    return tip == AdoTip::adInteger || tip == AdoTip::adSmallInt || tip == AdoTip::adBigInt ||
           tip == AdoTip::adTinyInt;
}

bool jeDatumTip(int tip) {
    return tip == AdoTip::adDate || tip == AdoTip::adDBDate || tip == AdoTip::adDBTimeStamp;
}

// Text is left out because it has to be read by unos::Broj instead. A bool is left out too, so one
// given for a number field is refused.
bool jeBrojVrednost(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

// What is given for a field of type `tip` as the value to store: typed text read by the
// field's type (empty text: Null); nothing when it is no value of that type.
std::optional<QVariant> vrednostPolja(int tip, const QVariant& dato) {
    const bool tekst = dato.typeId() == QMetaType::QString;
    const QString t = tekst ? dato.toString().trimmed() : QString();
    if (jeCeoTip(tip) || jeBrojcaniTip(tip)) {
        // This is a filled optional holding a null QVariant: the field is emptied. std::nullopt,
        // by contrast, makes setData() refuse the edit.
        if (!dato.isValid() || dato.isNull() || (tekst && t.isEmpty())) return QVariant();
        std::optional<double> d;
        if (jeBrojVrednost(dato))
            d = dato.toDouble();
        else if (tekst)
            d = unos::Broj(t);
        // Without the finite test a NaN or an infinity given for a field with decimals would pass
        // on to the set.
        if (!d || !std::isfinite(*d)) return std::nullopt;
        if (!jeCeoTip(tip)) return QVariant(*d);
        // 12.0 goes on as 12, while 12.5 differs from its floor of 12 and is refused. The bound
        // lies just under 2^53, up to which a double holds every whole number exactly, so the cast
        // below loses nothing.
        if (*d != std::floor(*d) || std::fabs(*d) > 9.0e15) return std::nullopt;
        return QVariant(qlonglong(*d));
    }
    if (jeDatumTip(tip)) {
        if (!dato.isValid() || dato.isNull() || (tekst && t.isEmpty())) return QVariant();
        if (dato.typeId() == QMetaType::QDateTime) return dato;
        if (dato.typeId() == QMetaType::QDate)
            return QVariant(QDateTime(dato.toDate(), QTime(0, 0)));
        // Unreadable text and a value of some other type both end as an invalid date, refused by
        // the next line. An accepted day is stored as its midnight.
        const QDate d = tekst ? unos::Datum(t) : QDate();
        if (!d.isValid()) return std::nullopt;
        return QVariant(QDateTime(d, QTime(0, 0)));
    }
    return dato;
}

QString zaPrikaz(const QVariant& v) {
    if (v.isNull()) return QString();
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, with the
            // locale's decimal sign. Thousands are not grouped here; a column that wants them
            // needs a format.
            QLocale l;
            l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
            return l.toString(v.toDouble(), 'g', 15);
        }
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        // The time of day is dropped from the text only; Qt::EditRole still gives the full value.
        case QMetaType::QDateTime:
            return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QTime:
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        default:
            return v.toString();
    }
}

}  // namespace

RecordSetModel::RecordSetModel(QObject* parent) : QAbstractTableModel(parent) {}

RecordSetModel::RecordSetModel(const RecordSet& rs, QObject* parent)
    : QAbstractTableModel(parent), rs_(rs) {
    // No reset is announced, since no view can be attached to a model still being constructed.
    procitaj();
}

// Captions, formats and alignments are kept by column number and outlast the binding, so a set
// with its fields in another order would show them over the wrong columns unless they are set
// again.
void RecordSetModel::postavi(const RecordSet& rs) {
    beginResetModel();
    prozor_.reset();
    rs_ = rs;
    procitaj();
    endResetModel();
}

void RecordSetModel::postaviProzor(std::shared_ptr<ProzorRedova> prozor) {
    beginResetModel();
    prozor_ = std::move(prozor);
    // The window must not be null. Its fields go into a set without rows, so names, types and
    // headings work as for a bound set; if they are not open, the model has no columns.
    const RecordSet& polja = prozor_->polja();
    rs_ = polja.IsOpen() ? RecordSet::naPoljima(polja.polja()) : RecordSet();
    procitaj();
    endResetModel();
}

void RecordSetModel::osvezi() {
    beginResetModel();
    if (prozor_) prozor_->osvezi();
    // Setting the filter again rebuilds the view: new rows in, deleted rows out, sorted again.
    if (rs_.IsOpen()) rs_.setFilter(rs_.Filter());
    procitaj();
    endResetModel();
}

// Changes the row and column counts, so callers run it between beginResetModel() and
// endResetModel(). Clearing redZaBookmark_ makes the next red() build it from the new rows.
void RecordSetModel::procitaj() {
    citac_ = rs_;
    redovi_.clear();
    redZaBookmark_.clear();
    brojevi_.clear();
    logicke_.clear();
    // columnCount() is the size of brojevi_, so a closed set leaves a table of no rows and no
    // columns.
    if (!citac_.IsOpen()) return;
    redovi_.reserve(citac_.RecordCount());
    for (citac_.MoveFirst(); !citac_.Eof(); citac_.MoveNext()) redovi_.push_back(citac_.bookmark());
    for (int i = 0; i < citac_.FieldCount(); ++i) {
        const int tip = citac_.definicija(i).tip;
        brojevi_.push_back(jeBrojcaniTip(tip));
        // Truth values are stored as integers: a column the schema declares a truth value is
        // one whatever integer type the set was given.
        logicke_.push_back(tip == AdoTip::adBoolean ||
                           (jeCeoTip(tip) && Imena::jeLogicko(citac_.definicija(i).ime)));
    }
}

void RecordSetModel::setNaslov(int kolona, const QString& naslov) {
    // Compared with a caption already set, not with the field name standing in for one: a caption
    // equal to the field name is still stored the first time.
    if (const auto it = naslovi_.constFind(kolona); it != naslovi_.constEnd() && *it == naslov)
        return;
    naslovi_.insert(kolona, naslov);
    Q_EMIT headerDataChanged(Qt::Horizontal, kolona, kolona);
}

QString RecordSetModel::naslov(int kolona) const {
    const auto it = naslovi_.constFind(kolona);
    return it != naslovi_.constEnd() ? it.value() : imePolja(kolona);
}

int RecordSetModel::tipPolja(int kolona) const {
    if (kolona < 0 || kolona >= columnCount()) return 0;
    return citac_.definicija(kolona).tip;
}

bool RecordSetModel::jeLogicka(int kolona) const {
    if (jePrekidac(kolona)) return true;
    return kolona >= 0 && kolona < int(logicke_.size()) && logicke_[size_t(kolona)];
}

QString RecordSetModel::imePolja(int kolona) const {
    if (kolona < 0 || kolona >= columnCount()) return QString();
    return citac_.definicija(kolona).ime;
}

// A column's look told to the views only when it changes: a column of many rows is
// re-read by every view and proxy over it.
void RecordSetModel::setFormat(int kolona, const QString& format) {
    // A column without a format reads as empty here, so clearing it again tells the views nothing.
    if (formati_.value(kolona) == format) return;
    if (format.isEmpty())
        formati_.remove(kolona);
    else
        formati_.insert(kolona, format);
    // A format may be given before any rows are bound. It is then kept without a signal, as there
    // is no cell to name in it.
    if (kolona >= 0 && kolona < columnCount() && rowCount() > 0)
        Q_EMIT dataChanged(index(0, kolona), index(rowCount() - 1, kolona), {Qt::DisplayRole});
}

QString RecordSetModel::format(int kolona) const { return formati_.value(kolona); }

void RecordSetModel::setPoravnanje(int kolona, int poravnanje) {
    // The parameter hides the method of the same name, hence the qualified call. It has to come
    // before the insert, which would make the two equal.
    const bool isto = RecordSetModel::poravnanje(kolona) == poravnanje;
    poravnanja_.insert(kolona, poravnanje);
    if (isto) return;
    if (kolona >= 0 && kolona < columnCount() && rowCount() > 0)
        Q_EMIT dataChanged(index(0, kolona), index(rowCount() - 1, kolona),
                           {Qt::TextAlignmentRole});
}

int RecordSetModel::poravnanje(int kolona) const {
    return poravnanja_.value(kolona, modRs::Poravnanje::Opste);
}

RecordSet::Bookmark RecordSetModel::bookmark(int red) const {
    return red >= 0 && red < int(redovi_.size()) ? redovi_[red] : -1;
}

int RecordSetModel::red(RecordSet::Bookmark b) const {
    // The reverse of redovi_, built once per reading so that later lookups need no search. Rows
    // with bookmarks 4, 0, 2 give the table 1, -1, 2, -1, 0: bookmark 4 is in row 0, while 3, in a
    // gap, and 9, past the end, give -1.
    if (redZaBookmark_.empty() && !redovi_.empty()) {
        redZaBookmark_.assign(*std::max_element(redovi_.begin(), redovi_.end()) + 1, -1);
        for (int i = 0; i < int(redovi_.size()); ++i) redZaBookmark_[redovi_[i]] = i;
    }
    return b >= 0 && b < int(redZaBookmark_.size()) ? redZaBookmark_[b] : -1;
}

int RecordSetModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    if (parent.isValid()) return 0;
    return prozor_ ? prozor_->brojRedova() : int(redovi_.size());
}

int RecordSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(brojevi_.size());
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // The column's type decides first; only an explicit left, right or centre replaces it.
        Qt::Alignment a = brojevi_[index.column()] ? Qt::AlignRight : Qt::AlignLeft;
        switch (poravnanje(index.column())) {
            case modRs::Poravnanje::Levo:
                a = Qt::AlignLeft;
                break;
            case modRs::Poravnanje::Desno:
                a = Qt::AlignRight;
                break;
            case modRs::Poravnanje::Centar:
                a = Qt::AlignHCenter;
                break;
            default:
                break;
        }
        return QVariant::fromValue(Qt::AlignVCenter | a);
    }
    // The mark is worked out on each request, with the set standing on the row. If the row cannot
    // be read, it simply has no mark.
    if (role == Qt::ToolTipRole || role == Qt::ForegroundRole) {
        if (!oznakaReda_) return QVariant();
        QString oznaka;
        try {
            if (prozor_) {
                oznaka = oznakaReda_(prozor_->red(index.row()));
            } else {
                citac_.setBookmark(redovi_[index.row()]);
                oznaka = oznakaReda_(citac_);
            }
        } catch (const Greska&) {
            return QVariant();
        }
        if (oznaka.isEmpty()) return QVariant();
        return role == Qt::ToolTipRole ? QVariant(oznaka) : QVariant(QBrush(Qt::red));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole)
        return QVariant();
    // A text, number or date column holds no truth value: its cells need no look for one.
    if (role == Qt::CheckStateRole && !jeLogicka(index.column())) {
        // Integer and untyped columns go on, because their value may still prove to be a bool
        // below. The others return here without reading the row.
        const int tip = citac_.definicija(index.column()).tip;
        if (tip != AdoTip::adEmpty && !jeCeoTip(tip)) return QVariant();
    }
    QVariant v;
    try {
        if (prozor_) {
            v = prozor_->vrednost(index.row(), index.column());
        } else {
            // Only the reading copy moves, so painting never shifts the cursor of recordSet()
            // under its caller.
            citac_.setBookmark(redovi_[index.row()]);
            v = citac_.value(index.column());
        }
    } catch (const Greska&) {
        return QVariant();  // deleted through another set since the model read it
    }
    if (role == Qt::EditRole) return v;
    // Truth values are check boxes, never "true", "false" or "-1".
    const bool logicka = jeLogicka(index.column()) || v.typeId() == QMetaType::Bool;
    if (role == Qt::CheckStateRole) {
        if (!logicka) return QVariant();
        // A value that cannot be read as a truth value shows as an unchecked box.
        bool da = false;
        try {
            da = modStandardneFunkcije::DajLogickoPolja(v);
        } catch (const Greska&) {
        }
        return da ? Qt::Checked : Qt::Unchecked;
    }
    // The empty text leaves the check box alone in the cell, even when the column has a format.
    if (logicka) return QString();
    const auto f = formati_.constFind(index.column());
    return f != formati_.constEnd() ? QVariant(modRs::Formatiraj(v, f.value()))
                                    : QVariant(zaPrikaz(v));
}

void RecordSetModel::setOznakaReda(std::function<QString(const RecordSet&)> oznaka) {
    // An empty function takes the marks away, since data() then returns before calling it.
    oznakaReda_ = std::move(oznaka);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::ToolTipRole, Qt::ForegroundRole});
}

// Neither this setter nor the next emits a signal: a view already showing learns of the change
// when it next asks for the cells.
void RecordSetModel::setIzmenljivaPolja(const QStringList& polja) { izmenljiva_ = polja; }
void RecordSetModel::setPrekidaci(const QStringList& polja) { prekidaci_ = polja; }

bool RecordSetModel::jePrekidac(int kolona) const {
    // Matched by field name, so a switch stays one when another set puts the field in a different
    // column.
    return !prekidaci_.isEmpty() && prekidaci_.contains(imePolja(kolona), Qt::CaseInsensitive);
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // A switch is not editable by being one; it needs naming in izmenljiva_ as well for typed
    // values. Read-only overrides both.
    if (index.isValid() && !samoCitanje_ && !izmenljiva_.isEmpty() &&
        izmenljiva_.contains(imePolja(index.column()), Qt::CaseInsensitive))
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordSetModel::prebaci(const QModelIndex& index) {
    if (!index.isValid() || !jePrekidac(index.column())) return false;
    // Flips what the cell shows, so a value that reads as unchecked becomes true.
    const bool ukljucen = data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
    return setData(index, ukljucen ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The row is checked against redovi_ and not rowCount(), which refuses every cell of a window,
    // where no bookmark exists to write to.
    if (!index.isValid() || index.row() >= int(redovi_.size()) || index.column() >= columnCount() ||
        samoCitanje_)
        return false;
    QVariant nova;
    if (role == Qt::CheckStateRole && jePrekidac(index.column())) {
        // A partly checked state counts as false.
        nova = value.toInt() == Qt::Checked;
    } else if (role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable)) {
        const std::optional<QVariant> v = vrednostPolja(rs_.definicija(index.column()).tip, value);
        if (!v) {
            Q_EMIT greskaPodatka(index.row(), index.column());
            return false;
        }
        nova = *v;
    } else {
        return false;
    }
    try {
        // The cursor has to stand on the row before the value is set, and Update() completes the
        // change. An error at any of the three steps ends in greskaPodatka.
        rs_.setBookmark(redovi_[index.row()]);
        rs_.setValue(index.column(), nova);
        rs_.Update();
    } catch (const Greska&) {
        Q_EMIT greskaPodatka(index.row(), index.column());
        return false;
    }
    // The whole row is announced, since its mark may depend on the changed field. The row keeps
    // its place, even if it no longer fits the filter or sort, until osvezi().
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    // One cell is held at a time, the last one changed. The views have been told already; only
    // izmenjeno waits.
    if (zadrzi_)
        zadrzana_ = std::pair(index.row(), index.column());
    else
        Q_EMIT izmenjeno(index.row(), index.column());
    return true;
}

void RecordSetModel::pustiIzmenu() {
    if (!zadrzana_) return;
    const auto [red, kolona] = *zadrzana_;
    // Emptied before the signal, so a listener that calls back here does not announce the change
    // twice, and a new change held meanwhile is not lost.
    zadrzana_.reset();
    Q_EMIT izmenjeno(red, kolona);
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal &&
        (role == Qt::DisplayRole || role == UlogaPolja || role == UlogaFormata ||
         role == UlogaPoravnanja || role == UlogaNaslova)) {
        if (section < 0 || section >= columnCount()) return QVariant();
        switch (role) {
            case UlogaPolja:
                return imePolja(section);
            case UlogaFormata:
                return format(section);
            case UlogaPoravnanja:
                return poravnanje(section);
            case UlogaNaslova:
                return naslov(section);
            default:
                // Only the display role is converted; UlogaNaslova gives the caption as set, so it
                // can be copied on without being converted twice.
                return modFont::ZaPrikaz(naslov(section));
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RecordSetModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                   int role) {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        section < 0 || section >= columnCount())
        return QAbstractTableModel::setHeaderData(section, orientation, value, role);
    // Both accepted roles set the same caption, and the signal comes from setNaslov(), which stays
    // silent when nothing changed.
    setNaslov(section, value.toString());
    return true;
}

}  // namespace zorel
