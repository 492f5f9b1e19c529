/*
 * Keeps rows in memory and gives a set its own filtered, sorted view of them with a cursor, in the
 * manner of ADO. Copies and clones share the storage, where a delete merely flags the row, so a
 * storage index stays good as a bookmark; the view holds a list of such indices, the position and
 * the pending change. Writes go to a buffer that Update commits, and moving, filtering, sorting,
 * finding or adding commits it first. Loading adds fields, then rows, then calls zavrsiUcitavanje
 * to build the view.
 */
#include "data/RecordSet.h"

#include "data/Greska.h"
#include "data/RecordSetFilter.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>

namespace zorel {

namespace detail {
// The rows and fields that a set and its clones and copies share.
struct PoljaSkupa {
    QVector<PoljeDefinicija> polja;
    QHash<QString, int> poImenu;  // as defined: most lookups hit without lower-casing
    // Lower-case, built on the first look-up that misses poImenu: most sets are read only by
    // the names they were defined with. Built at once for fields that sets share.
    mutable QHash<QString, int> poMalomImenu;
    mutable bool maloIzgradjeno = false;

    void dodaj(const PoljeDefinicija& polje) {
        const int i = int(polja.size());
        polja.push_back(polje);
        // A repeated name (two columns of one name in a query) finds the first.
        if (!poImenu.contains(polje.ime)) poImenu.insert(polje.ime, i);
        // Once the lower-case table exists it must follow new fields; before that, izgradiMalo
        // will read them from `polja`.
        if (maloIzgradjeno) dodajMalo(polje.ime, i);
    }
    void dodajMalo(const QString& ime, int i) const {
        const QString malo = ime.toLower();
        // With fields \"Ime\" and \"IME\" an exact look-up tells the two apart, while \"ime\"
        // finds the one defined first.
        if (!poMalomImenu.contains(malo)) poMalomImenu.insert(malo, i);
    }
    void izgradiMalo() const {
        // Without fields the flag stays unset, so a look-up does not write to the empty instance
        // that sets share.
        if (maloIzgradjeno || polja.isEmpty()) return;
        for (int i = 0; i < int(polja.size()); ++i) dodajMalo(polja[i].ime, i);
        maloIzgradjeno = true;
    }
};

namespace {
// The starting field list of new sets. The static pointer is itself a holder, so zaIzmenu sees
// more than one and copies before the first field is added.
const std::shared_ptr<const PoljaSkupa>& bezPolja() {
    static const std::shared_ptr<const PoljaSkupa> p = std::make_shared<PoljaSkupa>();
    return p;
}
}  // namespace

struct RsPodaci {
    std::shared_ptr<const PoljaSkupa> p = bezPolja();
    const QVector<PoljeDefinicija>& polja() const { return p->polja; }
    // The fields for a change: copied first when other sets share them.
    PoljaSkupa& zaIzmenu() {
        if (p.use_count() > 1) p = std::make_shared<PoljaSkupa>(*p);
        // The cast is allowed because the objects are created non-const; the const pointer makes
        // other code come through here to change fields.
        return const_cast<PoljaSkupa&>(*p);
    }
    // A row keeps its index for as long as the storage lives: rows are appended and flagged but
    // not erased. `obrisan` runs parallel to this vector and must grow with it.
    std::vector<QVector<QVariant>> redovi;
    std::vector<unsigned char> obrisan;
    quint64 brisanja = 0;  // bumped on every Delete, so each view knows to recount
    std::optional<VezaZaIzmenu> veza;
};
}  // namespace detail

// One set's window on the shared rows: the visible rows in order, the cursor and the pending
// change.
struct RecordSet::Pogled {
    std::vector<int> redovi;  // storage indices
    int poz = 0;              // -1 before the first row, redovi.size() after the last
    QString filterTekst;
    std::shared_ptr<const detail::RsFilter> filter;
    QString sortTekst;
    std::vector<detail::SortKljuc> sort;

    int izmena = AdoEdit::adEditNone;
    // While a change is pending this is the whole row as it will be, and `izmenjeno` marks the
    // fields that were written.
    QVector<QVariant> bafer;
    std::vector<bool> izmenjeno;

    // Storage index to view position, built on the first setBookmark after a rebuild.
    mutable std::vector<int> mesto;
    mutable bool mestoVazi = false;
    // Rows of this view deleted since it was built, valid while brojanoPri == d->brisanja.
    mutable int obrisanih = 0;
    mutable quint64 brojanoPri = 0;

    void bezIzmene() {
        izmena = AdoEdit::adEditNone;
        bafer.clear();
        izmenjeno.clear();
    }
};

namespace {
const QString kIzvorRs = QStringLiteral("ADODB.Recordset");
const QString kIzvorPolje = QStringLiteral("ADODB.Field");

[[noreturn]] void nemaTekuceg(const QString& izvor) {
    throw Greska(izvor,
                 QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                "deleted. Requested operation requires a current record."),
                 3021);
}

[[noreturn]] void zatvoren() {
    throw Greska(kIzvorRs, QStringLiteral("Operation is not allowed when the object is closed."),
                 3704);
}

[[noreturn]] void nijeDozvoljeno() {
    throw Greska(kIzvorRs, QStringLiteral("Operation is not allowed in this context."), 3219);
}

// Turns a null that carries a type into an invalid QVariant, the one form in which the set stores
// Null.
QVariant bezTipskogNulla(const QVariant& v) { return v.isNull() ? QVariant() : v; }
}  // namespace

// ---- Polje

QVariant Polje::Value() const { return rs_->value(i_); }
// The value lands in the pending change; the stored row keeps its old one until Update.
Polje& Polje::operator=(const QVariant& v) {
    rs_->setValue(i_, v);
    return *this;
}
QString Polje::Name() const { return rs_->definicija(i_).ime; }
int Polje::Type() const { return rs_->definicija(i_).tip; }
int Polje::DefinedSize() const { return rs_->definicija(i_).velicina; }

// ---- Life cycle

RecordSet::RecordSet() = default;
// Defaulted here because the unique_ptr needs the complete Pogled to destroy it, and Pogled is
// defined in this file.
RecordSet::~RecordSet() = default;
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;

// A copy has no pending change: only one set may commit it.
RecordSet::RecordSet(const RecordSet& o)
    : d_(o.d_), v_(o.v_ ? std::make_unique<Pogled>(*o.v_) : nullptr) {
    if (v_) v_->bezIzmene();
}

RecordSet& RecordSet::operator=(const RecordSet& o) {
    // Copies first and then moves, so a failed copy leaves this set as it was. A change pending in
    // either set does not end up in the result.
    if (this != &o) *this = RecordSet(o);
    return *this;
}

RecordSet RecordSet::napravi(const QVector<PoljeDefinicija>& polja) {
    RecordSet rs;
    rs.d_ = std::make_shared<detail::RsPodaci>();
    rs.v_ = std::make_unique<Pogled>();
    for (const PoljeDefinicija& p : polja) rs.dodajPolje(p);
    return rs;
}

std::shared_ptr<const detail::PoljaSkupa> RecordSet::poljaZaSkupove(
    const QVector<PoljeDefinicija>& polja) {
    auto p = std::make_shared<detail::PoljaSkupa>();
    for (const PoljeDefinicija& d : polja) p->dodaj(d);
    p->izgradiMalo();  // shared fields are never written
    return p;
}

RecordSet RecordSet::naPoljima(std::shared_ptr<const detail::PoljaSkupa> polja) {
    RecordSet rs;
    rs.d_ = std::make_shared<detail::RsPodaci>();
    rs.v_ = std::make_unique<Pogled>();
    // A null pointer leaves the set open with the empty field list.
    if (polja) rs.d_->p = std::move(polja);
    return rs;
}

bool RecordSet::IsOpen() const { return d_ != nullptr; }

std::shared_ptr<const detail::PoljaSkupa> RecordSet::polja() const { return d_ ? d_->p : nullptr; }

// As ADO: a pending change must be updated or cancelled first.
void RecordSet::Close() {
    if (!d_) return;
    if (v_->izmena != AdoEdit::adEditNone) nijeDozvoljeno();
    // Lets go of the storage; rows that a clone or copy still holds live on.
    d_.reset();
    v_.reset();
}

// ---- Fields

int RecordSet::FieldCount() const { return d_ ? int(d_->polja().size()) : 0; }

Polje RecordSet::Fields(const QString& ime) {
    const int i = indeksPolja(ime);
    if (i < 0) detail::nemaPoljaRs();
    return Polje(this, i);
}

Polje RecordSet::Fields(int i) {
    if (i < 0 || i >= FieldCount()) detail::nemaPoljaRs();
    return Polje(this, i);
}

int RecordSet::indeksPolja(const QString& ime) const {
    if (!d_) return -1;
    const detail::PoljaSkupa& p = *d_->p;
    // The name as defined is tried first, so the lower-case table is built only when some look-up
    // misses.
    auto it = p.poImenu.constFind(ime);
    if (it != p.poImenu.constEnd()) return it.value();
    p.izgradiMalo();
    it = p.poMalomImenu.constFind(ime.toLower());
    return it != p.poMalomImenu.constEnd() ? it.value() : -1;
}

const PoljeDefinicija& RecordSet::definicija(int i) const {
    if (i < 0 || i >= FieldCount()) detail::nemaPoljaRs();
    return d_->polja()[i];
}

QVector<PoljeDefinicija> RecordSet::definicije() const {
    return d_ ? d_->polja() : QVector<PoljeDefinicija>();
}

QVariant RecordSet::value(int i) const {
    if (!d_) zatvoren();
    if (i < 0 || i >= FieldCount()) detail::nemaPoljaRs();
    // A pending change is read before the storage, so a written value shows before Update, and a
    // new row can be read although it has no stored row yet.
    if (v_->izmena != AdoEdit::adEditNone) return std::as_const(v_->bafer)[i];
    const int r = tekuciRed();
    if (r < 0) nemaTekuceg(kIzvorPolje);
    return std::as_const(d_->redovi[size_t(r)])[i];  // a read never detaches shared rows
}

// Hands the current row over without copying where it can: the row and the caller's vector are
// swapped, which leaves Nulls in the set. Such a row can be taken once; a pending change or shared
// storage gives a copy instead.
void RecordSet::uzmiRed(QVector<QVariant>& u) {
    if (!d_) zatvoren();
    if (v_->izmena != AdoEdit::adEditNone) {
        u = v_->bafer;
        return;
    }
    const int r = tekuciRed();
    if (r < 0) nemaTekuceg(kIzvorPolje);
    QVector<QVariant>& red = d_->redovi[size_t(r)];
    // Another set on the same storage would see the emptied row, so it gets copied.
    if (d_.use_count() > 1) {
        u = red;
        return;
    }
    // The caller's vector becomes the stored row, so it needs the same number of fields and no
    // values left from the row taken before. Passing the same vector again for the next row saves
    // an allocation.
    if (u.size() != red.size()) u = QVector<QVariant>(red.size());
    for (QVariant& v : u)
        if (v.isValid()) v = QVariant();
    u.swap(red);
}

QVariant RecordSet::value(const QString& ime) const {
    const int i = indeksPolja(ime);
    if (i < 0) detail::nemaPoljaRs();
    return value(i);
}

// The first write to the current row starts the change on a copy of it.
void RecordSet::setValue(int i, const QVariant& v) {
    if (!d_) zatvoren();
    if (i < 0 || i >= FieldCount()) detail::nemaPoljaRs();
    Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditNone) {
        const int r = tekuciRed();
        if (r < 0) nemaTekuceg(kIzvorPolje);
        // The stored row stays untouched: CancelUpdate returns to it, and Update passes it on as
        // the old values.
        p.bafer = d_->redovi[r];
        p.izmenjeno.assign(p.bafer.size(), false);
        p.izmena = AdoEdit::adEditInProgress;
    }
    p.bafer[i] = bezTipskogNulla(v);
    p.izmenjeno[i] = true;
}

void RecordSet::setValue(const QString& ime, const QVariant& v) {
    const int i = indeksPolja(ime);
    if (i < 0) detail::nemaPoljaRs();
    setValue(i, v);
}

// ---- Cursor

namespace {
// Deleted rows stay in a view until it is rebuilt; the cursor steps over them.
int sledeciVidljiv(const std::vector<int>& redovi, const std::vector<unsigned char>& obrisan,
                   int p) {
    const int n = int(redovi.size());
    // From -1 this finds the first visible row. In a view of rows 4, 7 and 9 with 7 deleted,
    // position 0 goes to 2, and 2 goes to 3, the place after the last.
    for (++p; p < n && obrisan[redovi[p]]; ++p) {
    }
    // Asked from the end, p is already n + 1 here and is brought back to n.
    return std::min(p, n);
}

int prethodniVidljiv(const std::vector<int>& redovi, const std::vector<unsigned char>& obrisan,
                     int p) {
    for (--p; p >= 0 && obrisan[redovi[p]]; --p) {
    }
    return std::max(p, -1);
}
}  // namespace

// Storage index of the row under the cursor. -1 stands for a pending new row, a cursor before the
// first or after the last row, and a row deleted while the cursor was on it, by this set or by one
// sharing the storage.
int RecordSet::tekuciRed() const {
    const Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditAdd) return -1;
    if (p.poz < 0 || p.poz >= int(p.redovi.size())) return -1;
    const int r = p.redovi[p.poz];
    return d_->obrisan[r] ? -1 : r;
}

void RecordSet::proveriTekuci() const {
    if (!d_) zatvoren();
    if (tekuciRed() < 0) nemaTekuceg(kIzvorRs);
}

namespace {
// Counts again only when some set on this storage has deleted since the last count, so repeated
// questions between deletes cost nothing.
int obrisanihUPogledu(const std::vector<int>& redovi, const detail::RsPodaci& d, int& obrisanih,
                      quint64& brojanoPri) {
    if (brojanoPri != d.brisanja) {
        obrisanih = int(
            std::count_if(redovi.begin(), redovi.end(), [&](int r) { return d.obrisan[r] != 0; }));
        brojanoPri = d.brisanja;
    }
    return obrisanih;
}
}  // namespace

bool RecordSet::BOF() const {
    if (!d_) zatvoren();
    const Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditAdd) return false;
    // An empty view has its cursor at 0, which is also its end. Answering true here as well as in
    // Eof gives the usual ADO sign of a set without rows.
    return p.poz < 0 || (p.poz >= int(p.redovi.size()) && RecordCount() == 0);
}

bool RecordSet::Eof() const {
    if (!d_) zatvoren();
    const Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditAdd) return false;
    return p.poz >= int(p.redovi.size()) || (p.poz < 0 && RecordCount() == 0);
}

// A pending new row counts, as with a client-side cursor.
int RecordSet::RecordCount() const {
    if (!d_) zatvoren();
    const Pogled& p = *v_;
    const int n =
        int(p.redovi.size()) - obrisanihUPogledu(p.redovi, *d_, p.obrisanih, p.brojanoPri);
    return n + (p.izmena == AdoEdit::adEditAdd ? 1 : 0);
}

int RecordSet::AbsolutePosition() const {
    if (!d_) zatvoren();
    const Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditAdd) return RecordCount();
    if (BOF() || Eof()) return 0;
    // Without deleted rows the position follows directly. Otherwise the visible rows before the
    // cursor are counted: place 3 with one deleted row ahead of it is position 3, not 4.
    if (obrisanihUPogledu(p.redovi, *d_, p.obrisanih, p.brojanoPri) == 0) return p.poz + 1;
    const auto kraj = p.redovi.begin() + p.poz;
    return int(std::count_if(p.redovi.begin(), kraj, [&](int r) { return !d_->obrisan[r]; })) + 1;
}

void RecordSet::MoveFirst() {
    if (!d_) zatvoren();
    // Must come before the cursor moves, since Update finds the row to write through `poz`. If the
    // write throws, the cursor is still on that row.
    Update();
    v_->poz = sledeciVidljiv(v_->redovi, d_->obrisan, -1);
}

void RecordSet::MoveLast() {
    if (!d_) zatvoren();
    Update();
    const int p = prethodniVidljiv(v_->redovi, d_->obrisan, int(v_->redovi.size()));
    // With no visible row the cursor goes to the end, as in MoveFirst, so that BOF and Eof are
    // both true.
    v_->poz = p < 0 ? int(v_->redovi.size()) : p;
}

void RecordSet::MoveNext() { Move(1); }
void RecordSet::MovePrevious() { Move(-1); }

// As ADO: stepping forward from EOF or back from BOF is an error.
void RecordSet::Move(int n) {
    if (!d_) zatvoren();
    // After AddNew this also puts the cursor on the new row, last in the view, and the steps count
    // from there.
    Update();
    Pogled& p = *v_;
    if (n > 0) {
        if (Eof()) nemaTekuceg(kIzvorRs);
        const int kraj = int(p.redovi.size());
        // Running past the end is no error: Move(10) from the first of 5 rows stops at EOF, and
        // the next step forward throws.
        for (int i = 0; i < n && p.poz < kraj; ++i)
            p.poz = sledeciVidljiv(p.redovi, d_->obrisan, p.poz);
    } else if (n < 0) {
        if (BOF()) nemaTekuceg(kIzvorRs);
        for (int i = 0; i > n && p.poz >= 0; --i)
            p.poz = prethodniVidljiv(p.redovi, d_->obrisan, p.poz);
    }
}

// ---- Filter, sort, find

QString RecordSet::Filter() const { return d_ ? v_->filterTekst : QString(); }

void RecordSet::setFilter(const QString& filter) {
    if (!d_) zatvoren();
    std::shared_ptr<const detail::RsFilter> f;
    // Parsed before anything changes, so a bad filter throws with the old filter, the view and the
    // pending change intact. A blank text leaves no filter and lets all undeleted rows through.
    if (!filter.trimmed().isEmpty())
        f = std::make_shared<const detail::RsFilter>(detail::RsFilter::parsiraj(
            filter, [this](const QString& ime) { return indeksPolja(ime); },
            [this](int i) { return d_->polja()[i].tip == AdoTip::adBoolean; }));
    Update();
    v_->filterTekst = filter;
    v_->filter = std::move(f);
    obnoviPogled();
    v_->poz = sledeciVidljiv(v_->redovi, d_->obrisan, -1);
}

QString RecordSet::Sort() const { return d_ ? v_->sortTekst : QString(); }

void RecordSet::setSort(const QString& sort) {
    if (!d_) zatvoren();
    // Parsed first for the same reason as in setFilter.
    auto kljucevi =
        detail::parsirajSort(sort, [this](const QString& ime) { return indeksPolja(ime); });
    Update();
    v_->sortTekst = sort;
    v_->sort = std::move(kljucevi);
    obnoviPogled();
    v_->poz = sledeciVidljiv(v_->redovi, d_->obrisan, -1);
}

bool RecordSet::Find(const QString& kriterijum, int preskoci, bool napred) {
    if (!d_) zatvoren();
    const detail::RsFilter f = detail::RsFilter::parsiraj(
        kriterijum, [this](const QString& ime) { return indeksPolja(ime); },
        [this](int i) { return d_->polja()[i].tip == AdoTip::adBoolean; });
    if (!f.jednoPoredjenje()) detail::losArgumentRs();
    Update();
    Pogled& p = *v_;
    const auto& obrisan = d_->obrisan;
    const int n = int(p.redovi.size());
    // The search includes the current row, so a caller looking for the next match passes a skip of
    // 1. From BOF a forward search starts at the first place, and from EOF a backward one starts
    // at the last.
    int i = napred ? std::max(p.poz, 0) : std::min(p.poz, n - 1);
    for (int k = 0; k < preskoci && i >= 0 && i < n; ++k)
        i = napred ? sledeciVidljiv(p.redovi, obrisan, i) : prethodniVidljiv(p.redovi, obrisan, i);
    for (; i >= 0 && i < n; i += napred ? 1 : -1) {
        const int r = p.redovi[i];
        if (!obrisan[r] && f.prolazi(d_->redovi[r])) {
            p.poz = i;
            return true;
        }
    }
    // Without a match the cursor ends at EOF after a forward search and at BOF after a backward
    // one, so the earlier position is lost unless the caller kept a bookmark.
    p.poz = napred ? n : -1;
    return false;
}

// Rebuilds the list of visible rows from the storage: filter first, then sort what is left.
// Deleted rows drop out and rows added by other sets on the same storage come in. The cursor is
// left to the caller, because the old position means nothing in the new list.
void RecordSet::obnoviPogled() {
    Pogled& p = *v_;
    const detail::RsPodaci& d = *d_;
    const int n = int(d.redovi.size());
    p.redovi.clear();
    p.redovi.reserve(n);
    for (int i = 0; i < n; ++i)
        if (!d.obrisan[i] && (!p.filter || p.filter->prolazi(d.redovi[i]))) p.redovi.push_back(i);
    if (!p.sort.empty()) detail::sortiraj(p.redovi, d.redovi, p.sort);
    // The bookmark map points at places in the old list, so it must be built anew.
    p.mesto.clear();
    p.mestoVazi = false;
    p.obrisanih = 0;
    p.brojanoPri = d.brisanja;
}

// ---- Bookmarks

int RecordSet::redovaURedosledu() const {
    if (!d_) zatvoren();
    return int(v_->redovi.size());
}

// Reads by place in the view without moving the cursor or committing. It gives the stored value,
// so a pending change does not show.
QVariant RecordSet::vrednostNa(int red, int i) const {
    if (!d_) zatvoren();
    if (i < 0 || i >= FieldCount()) detail::nemaPoljaRs();
    if (red < 0 || red >= int(v_->redovi.size())) detail::losArgumentRs();
    return std::as_const(d_->redovi[size_t(v_->redovi[size_t(red)])])[i];
}

// The bookmark is a storage index, so it outlasts a new sort or filter and also fits a clone that
// shares the rows.
RecordSet::Bookmark RecordSet::bookmark() const {
    if (!d_) zatvoren();
    const Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditAdd || p.poz < 0 || p.poz >= int(p.redovi.size()))
        nemaTekuceg(kIzvorRs);
    return p.redovi[p.poz];
}

void RecordSet::setBookmark(Bookmark b) {
    if (!d_) zatvoren();
    Update();
    Pogled& p = *v_;
    if (!p.mestoVazi) {
        // A view of rows 4, 1, 3 gives mesto[4] = 0, mesto[1] = 1 and mesto[3] = 2. The rest stay
        // -1, which is how a row the filter left out is refused.
        p.mesto.assign(d_->redovi.size(), -1);
        for (int i = 0; i < int(p.redovi.size()); ++i) p.mesto[p.redovi[i]] = i;
        p.mestoVazi = true;
    }
    // The size check also catches a row that another set added to the storage after this map was
    // built.
    if (b < 0 || b >= int(p.mesto.size()) || p.mesto[b] < 0 || d_->obrisan[b])
        detail::losArgumentRs();
    p.poz = p.mesto[b];
}

void RecordSet::zameniNa(Bookmark b, int i, const QVariant& v) {
    if (!d_) zatvoren();
    if (i < 0 || i >= FieldCount()) detail::nemaPoljaRs();
    if (b < 0 || b >= int(d_->redovi.size())) detail::losArgumentRs();
    // Goes straight into the shared row: no pending change, no write to the database and no
    // rebuild, so the filter and sort do not react until the next one. Sets sharing the storage
    // see the value.
    d_->redovi[size_t(b)][i] = bezTipskogNulla(v);
}

// ---- Changes

void RecordSet::AddNew() {
    if (!d_) zatvoren();
    Update();
    Pogled& p = *v_;
    // The cursor does not move, so CancelUpdate comes back to the row that was current before.
    p.bafer = QVector<QVariant>(FieldCount());
    p.izmenjeno.assign(p.bafer.size(), false);
    p.izmena = AdoEdit::adEditAdd;
}

// A bound set writes the row first: when that fails, the change stays pending.
void RecordSet::Update() {
    if (!d_) zatvoren();
    Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditNone) return;
    const bool nov = p.izmena == AdoEdit::adEditAdd;
    // Works on a copy, so that a failed write leaves the buffer and its marks whole for another
    // Update or a CancelUpdate.
    QVector<QVariant> novi = p.bafer;
    if (d_->veza) {
        const QVector<QVariant> stari =
            nov ? QVector<QVariant>(FieldCount()) : d_->redovi[p.redovi[p.poz]];
        const QVariant kljuc =
            detail::upisiRed(*d_->veza, d_->polja(), stari, novi, p.izmenjeno, nov);
        const int k = indeksPolja(d_->veza->kljuc);
        // The key returned for a new row is stored in it, since a later Delete reads the key from
        // the stored row.
        if (nov && k >= 0) novi[k] = bezTipskogNulla(kljuc);
    }
    if (nov) {
        const int r = int(d_->redovi.size());
        d_->redovi.push_back(std::move(novi));
        d_->obrisan.push_back(0);
        // The new row goes last in this view whatever the filter and sort say, and finds its
        // proper place at the next rebuild. Other sets on the storage do not see it until theirs
        // are rebuilt.
        p.redovi.push_back(r);
        p.poz = int(p.redovi.size()) - 1;
        if (p.mestoVazi) {
            // The storage may have grown by rows of other sets since the map was built; those are
            // not in this view and get -1.
            p.mesto.resize(r + 1, -1);
            p.mesto[r] = p.poz;
        }
    } else {
        d_->redovi[p.redovi[p.poz]] = std::move(novi);
    }
    p.bezIzmene();
}

void RecordSet::CancelUpdate() {
    if (!d_) zatvoren();
    v_->bezIzmene();
}

// Deleting a pending new row cancels it; a pending change of the row is dropped.
void RecordSet::Delete() {
    if (!d_) zatvoren();
    Pogled& p = *v_;
    if (p.izmena == AdoEdit::adEditAdd) {
        p.bezIzmene();
        return;
    }
    const int r = tekuciRed();
    if (r < 0) nemaTekuceg(kIzvorRs);
    // The database goes first: if it refuses, the row and a pending change both stay. The key
    // comes from the stored row, so an uncommitted change to the key field does not matter.
    if (d_->veza) detail::obrisiRed(*d_->veza, d_->redovi[r][indeksPolja(d_->veza->kljuc)]);
    p.bezIzmene();
    // One can be added to the count only if it was exact before this delete. If a clone deleted a
    // row in the meantime, adding one would hide that row, so the count is left stale and made
    // again when asked for.
    const bool brojTacan = p.brojanoPri == d_->brisanja;
    // The cursor stays on the deleted row; until it is moved, reading a value fails for want of a
    // current row.
    d_->obrisan[r] = 1;
    ++d_->brisanja;
    if (brojTacan) {
        ++p.obrisanih;
        p.brojanoPri = d_->brisanja;
    }
}

int RecordSet::EditMode() const { return d_ ? v_->izmena : AdoEdit::adEditNone; }

// Shares the rows but not the view: the clone starts on the first row without the filter, the sort
// or the pending change of this set.
RecordSet RecordSet::Clone() const {
    if (!d_) zatvoren();
    RecordSet c;
    c.d_ = d_;
    c.v_ = std::make_unique<Pogled>();
    c.obnoviPogled();
    c.v_->poz = sledeciVidljiv(c.v_->redovi, d_->obrisan, -1);
    return c;
}

RecordSet RecordSet::Snimak() const {
    RecordSet c = Clone();
    // The copy keeps the storage indices and the delete counter, so the view that Clone built
    // still fits it. The rows are implicitly shared, and their values are copied when one side
    // writes.
    c.d_ = std::make_shared<detail::RsPodaci>(*d_);
    // Unbound, so changes made in the snapshot stay in memory.
    c.d_->veza.reset();
    return c;
}

// ---- Building and binding

// A closed set becomes an open, empty one with its first field.
void RecordSet::dodajPolje(const PoljeDefinicija& polje) {
    if (!d_) {
        d_ = std::make_shared<detail::RsPodaci>();
        v_ = std::make_unique<Pogled>();
    }
    // Stored rows have one value per field, so a field added after them would leave them too
    // short.
    if (!d_->redovi.empty()) nijeDozvoljeno();
    d_->zaIzmenu().dodaj(polje);
}

// The row goes to the storage alone and stays invisible until zavrsiUcitavanje. With `bezNull` the
// caller vouches that there are no typed nulls, and the check is skipped.
void RecordSet::dodajRed(QVector<QVariant> red, bool bezNull) {
    if (!d_) zatvoren();
    if (red.size() != d_->polja().size()) nijeDozvoljeno();
    // Typed nulls (as QSqlQuery gives them) become plain Null; no detach when there are none.
    if (!bezNull)
        for (qsizetype i = 0; i < red.size(); ++i)
            if (red.at(i).isNull() && red.at(i).isValid()) red[i] = QVariant();
    d_->redovi.push_back(std::move(red));
    d_->obrisan.push_back(0);
}

void RecordSet::rezervisi(int redova) {
    if (!d_) zatvoren();
    // reserve takes an unsigned size, so a negative count would turn into a huge one and throw.
    d_->redovi.reserve(std::max(redova, 0));
    d_->obrisan.reserve(std::max(redova, 0));
}

void RecordSet::zavrsiUcitavanje() {
    if (!d_) zatvoren();
    obnoviPogled();
    v_->poz = sledeciVidljiv(v_->redovi, d_->obrisan, -1);
}

void RecordSet::vezi(const VezaZaIzmenu& veza) {
    if (!d_) zatvoren();
    // Checked once here, because Delete uses the key's index without checking it.
    if (indeksPolja(veza.kljuc) < 0) detail::nemaPoljaRs();
    // The binding lies in the shared storage, so clones and copies made earlier write to the
    // database from now on too.
    d_->veza = veza;
}

bool RecordSet::jeVezan() const { return d_ && d_->veza.has_value(); }

}  // namespace zorel
