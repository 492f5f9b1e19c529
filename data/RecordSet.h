// RecordSet: the disconnected record set that carries rows between the layers.
//
// Named fields (looked up without letter case), rows of QVariant (an invalid QVariant is SQL
// Null), a cursor with BOF and EOF, a filter in the ADO filter syntax, a sort, Find, bookmarks,
// AddNew / Update / Delete in memory and Clone. Clones share the rows and have their own
// cursor, filter and sort. A set opened for change on one table (Sql::otvoriZaIzmenu) also
// writes each Update and Delete back to that table by its key.
//
// The filter text is parsed into a predicate evaluated on the rows; it never becomes SQL.
#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace zorel {

// ADO data type numbers, as the callers test them.
namespace AdoTip {
constexpr int adEmpty = 0;
constexpr int adSmallInt = 2;
constexpr int adInteger = 3;
constexpr int adDouble = 5;
constexpr int adCurrency = 6;
constexpr int adDate = 7;
constexpr int adBoolean = 11;
constexpr int adTinyInt = 16;
constexpr int adBigInt = 20;
constexpr int adChar = 129;
constexpr int adDBDate = 133;
constexpr int adDBTime = 134;
constexpr int adDBTimeStamp = 135;
constexpr int adVarChar = 200;
constexpr int adLongVarChar = 201;
constexpr int adVarWChar = 202;
constexpr int adLongVarWChar = 203;
constexpr int adLongVarBinary = 205;
constexpr int adArray = 0x2000;  // a list of values, one per row
}  // namespace AdoTip

// EditMode values.
namespace AdoEdit {
constexpr int adEditNone = 0;
constexpr int adEditInProgress = 1;
constexpr int adEditAdd = 2;
}  // namespace AdoEdit

struct PoljeDefinicija {
    QString ime;
    int tip = AdoTip::adVarWChar;  // ADO type number
    int velicina = 0;              // defined size (text width; 4 or 8 for numbers)
};

// Where an updatable set writes its changes.
struct VezaZaIzmenu {
    QString konekcija;  // QSqlDatabase connection name
    QString tabela;     // checked table name
    QString kljuc;      // key column (identity)
};

class RecordSet;
namespace detail {
// The fields of a set with their look-up by name. The sets one statement reads share one; a
// set that adds a field to a shared one copies it first.
struct PoljaSkupa;
struct RsPodaci;
// Write-back of a bound set, done by the data layer (UpisSkupa.cpp). A new row returns its key;
// a change writes only the fields marked changed, by the key's old value. Failures: Greska.
QVariant upisiRed(const VezaZaIzmenu& veza, const QVector<PoljeDefinicija>& polja,
                  const QVector<QVariant>& stari, const QVector<QVariant>& novi,
                  const std::vector<bool>& izmenjeno, bool novRed);
void obrisiRed(const VezaZaIzmenu& veza, const QVariant& kljuc);
}  // namespace detail

// Fields("name"): reads and writes one field of the current row.
class Polje {
  public:
    QVariant Value() const;
    operator QVariant() const { return Value(); }
    Polje& operator=(const QVariant& v);
    Polje& operator=(const Polje& other) { return *this = other.Value(); }
    bool isNull() const { return !Value().isValid() || Value().isNull(); }
    QString Name() const;
    int Type() const;
    int DefinedSize() const;
    int index() const { return i_; }

  private:
    friend class RecordSet;
    Polje(RecordSet* rs, int i) : rs_(rs), i_(i) {}
    RecordSet* rs_;
    int i_;
};

class RecordSet {
  public:
    using Bookmark = int;

    RecordSet();  // a closed set: "no record set"
    ~RecordSet();
    RecordSet(const RecordSet&);  // shares rows; copies cursor, filter and sort
    RecordSet& operator=(const RecordSet&);
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;

    // An open, empty set with these fields (for sets built in code).
    static RecordSet napravi(const QVector<PoljeDefinicija>& polja);
    // Fields built once for many sets (the data layer's reads of one statement), and a set on
    // them.
    static std::shared_ptr<const detail::PoljaSkupa> poljaZaSkupove(
        const QVector<PoljeDefinicija>& polja);
    static RecordSet naPoljima(std::shared_ptr<const detail::PoljaSkupa> polja);
    // The set's fields, shared by the sets read from one statement's text (null when closed).
    // Holding them keeps them as they are: a set that adds a field then takes a copy.
    std::shared_ptr<const detail::PoljaSkupa> polja() const;

    bool IsOpen() const;
    explicit operator bool() const { return IsOpen(); }
    void Close();

    // Fields
    int FieldCount() const;
    Polje Fields(const QString& ime);  // unknown name: Greska
    Polje Fields(int i);
    int indeksPolja(const QString& ime) const;  // -1 when missing
    const PoljeDefinicija& definicija(int i) const;
    QVector<PoljeDefinicija> definicije() const;
    QVariant value(int i) const;
    QVariant value(const QString& ime) const;
    void setValue(int i, const QVariant& v);
    void setValue(const QString& ime, const QVariant& v);
    // The current row's values into `u`, for a reader that reads each row once: from a set
    // that alone holds its rows they are moved and the row keeps Null in every field (a `u`
    // of Nulls, as the last row taken left it, costs no allocation); from shared rows, copied.
    void uzmiRed(QVector<QVariant>& u);

    // Cursor over the visible rows (filtered, sorted, not deleted)
    bool BOF() const;
    bool Eof() const;  // EOF is a C macro
    int RecordCount() const;
    int AbsolutePosition() const;  // 1-based; 0 when BOF or EOF
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int n);

    // Filter in the ADO syntax: "Kom_Default = 1", "Pl_Naziv LIKE 'A*'", AND / OR, parentheses,
    // #d/m/yyyy# dates. An empty text shows every row. A malformed text raises Greska.
    QString Filter() const;
    void setFilter(const QString& filter);
    // "Col DESC, Col2"; empty for the natural order.
    QString Sort() const;
    void setSort(const QString& sort);

    // One criterion ("Field op value"); from the current row (skipping `preskoci` rows first),
    // forward or backward. Found: the cursor stands on the row; else at EOF (BOF backward).
    bool Find(const QString& kriterijum, int preskoci = 0, bool napred = true);

    // Reading without the cursor, for a reader that walks a set of its own: the length of the
    // set's order of rows (deleted ones counted) and field i of the row at place `red` there
    // (0-based); a deleted row reads as it was. Greska out of range.
    int redovaURedosledu() const;
    QVariant vrednostNa(int red, int i) const;

    Bookmark bookmark() const;     // the current row's identity; stable while the set lives
    void setBookmark(Bookmark b);  // Greska when the row is not visible
    // Writes one stored value of row b in place, outside any change and any write-back (a read
    // its owner keeps current); every set sharing the rows sees it. Greska out of range.
    void zameniNa(Bookmark b, int i, const QVariant& v);

    // Changes. AddNew starts a new row; writing a field of the current row starts a change;
    // Update commits (and writes back when the set is bound to a table); CancelUpdate drops it.
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();  // the current row; the cursor stays there until it moves
    int EditMode() const;

    RecordSet Clone() const;  // shares rows; cursor on the first row, no filter, no sort
    // A set of its own rows, equal to these now (each row copied only when either set changes
    // it), not bound for write-back; cursor on the first row, no filter, no sort.
    RecordSet Snimak() const;

    // Building and binding (data layer)
    void dodajPolje(const PoljeDefinicija& p);  // only while the set has no rows
    // Appends without moving the cursor. `bezNull`: the caller already holds Null as an invalid
    // QVariant (the fetch does), so typed Nulls need not be looked for.
    void dodajRed(QVector<QVariant> red, bool bezNull = false);
    void rezervisi(int redova);
    void zavrsiUcitavanje();  // after the rows are appended: cursor on the first row
    void vezi(const VezaZaIzmenu& veza);
    bool jeVezan() const;

  private:
    friend class Polje;
    struct Pogled;
    std::shared_ptr<detail::RsPodaci> d_;
    std::unique_ptr<Pogled> v_;
    void obnoviPogled();
    void proveriTekuci() const;
    int tekuciRed() const;
};

// The places of a fixed list of field names, looked up again only when a set with other fields
// comes: for a row read over and over from sets of one statement.
class MestaPolja {
  public:
    explicit MestaPolja(std::vector<QString> imena)
        : imena_(std::move(imena)), mesta_(imena_.size(), -1) {}
    // The place of each name in rs's fields, in the order given; -1 when it has none.
    const std::vector<int>& u(const RecordSet& rs) {
        std::shared_ptr<const detail::PoljaSkupa> p = rs.polja();
        if (!p || p != polja_) {
            for (size_t k = 0; k < imena_.size(); ++k) mesta_[k] = rs.indeksPolja(imena_[k]);
            polja_ = std::move(p);
        }
        return mesta_;
    }

  private:
    std::vector<QString> imena_;
    std::vector<int> mesta_;
    std::shared_ptr<const detail::PoljaSkupa> polja_;
};

}  // namespace zorel
