// modRs: helpers on whole record sets and on the grids that show them: list filters from the
// filter boxes, the print and totals sets of a grid, copies of record sets and documents, item
// renumbering, and small questions about fields and columns.
//
// A grid is a QTableView whose model is a RecordSetModel, directly or under proxy models (the
// register's filter and sort proxy). Its columns are described by KolonaGrida, read with
// KoloneGrida(): that list, in grid (visual) order, is what printing and export consume.
#pragma once
#include "core/KopijaDokumenta.h"
#include "data/Formatiranje.h"
#include "data/RecordSet.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

class QTableView;
class QWidget;
class QLineEdit;

namespace zorel {
class RecordSetModel;
}

namespace zorel::modRs {

// Twips in one pixel: sizes are kept in twips, widgets take pixels (96 dpi).
constexpr int kTwipsUPikselu = 15;
inline int uPiksele(int twips) { return (twips + kTwipsUPikselu / 2) / kTwipsUPikselu; }
inline int uTwipse(int piksela) { return piksela * kTwipsUPikselu; }

// Alignment of a grid column, numbered as the grid numbers it.
namespace Poravnanje {
constexpr int Levo = 0;
constexpr int Desno = 1;
constexpr int Centar = 2;
constexpr int Opste = 3;  // numbers right, everything else left
}  // namespace Poravnanje

// One grid column. `polje` is the bound field (empty: an unbound column, which only a list
// built in code can hold); `sirina` is in twips; `format` is a number or date format in the
// grid's notation ("#,##0.00", "0.0000", "dd.mm.yyyy"; empty: general).
struct KolonaGrida {
    QString polje;
    QString naslov;
    int sirina = 1200;
    bool vidljiva = true;
    int poravnanje = Poravnanje::Opste;
    QString format;
    bool fiksna = false;  // keeps `sirina` whatever its caption and data
};
using KoloneGrida = QVector<KolonaGrida>;

// Under this width (twips) a column is left out by its width, as the old layouts did.
inline constexpr int kSkoroSkrivena = 100;
// The widest a column grows to show its caption and data (a declared width may be more).
inline constexpr int kNajvecaSirinaKolone = 6000;  // twips
// Widens a shown column to its caption and the data it shows, up to kNajvecaSirinaKolone;
// never narrows it.
void PrilagodiKolonu(QTableView* grid, int kolona);

// The grid's columns in grid order: field and caption from the model's header, width and
// visibility from the view, alignment and format from the RecordSetModel.
KoloneGrida Kolone(const QTableView* grid);
// Declares the grid's columns: each declared field's column gets caption, width, visibility,
// alignment and format and takes the declared place; columns of fields not declared are
// hidden and follow. Declared fields the model lacks are skipped. A column not `fiksna` and
// not left out by its width (under kSkoroSkrivena) is widened to its caption and data
// (PrilagodiKolonu) whenever the grid is shown; cells never wrap.
void PostaviKolone(QTableView* grid, const KoloneGrida& kolone);
// Widens again the columns PostaviKolone declared not fixed (after something else sized them:
// shares of the grid's width, a width set by code); nothing on a grid it never set up.
void PrilagodiKolone(QTableView* grid);
// The column of the field at that width (twips), then widened as a declared column is unless
// the width leaves it out; its visibility is left alone.
void PostaviSirinuKolone(QTableView* grid, const QString& polje, int twipsa);

// The RecordSetModel under the grid's proxies; nullptr when there is none.
RecordSetModel* ModelGrida(const QTableView* grid);
// The rows the grid shows, in its order, as a new set with the same fields (rows shared by
// value, not by identity): what printing, export and totals take as "the list's record set".
RecordSet PrikazaniRedovi(const QTableView* grid);

// A value as a column format writes it (the grid's display); Null gives an empty text.
using formatiranje::Formatiraj;

// ---- Filters of a list

// One condition of a filter box: a whole-number field compares for equality, any other field
// looks for the text anywhere in the value, without letter case. The typed text is data only:
// it is never parsed as an expression, so an apostrophe is looked for as it stands.
struct Uslov {
    // Nijedan: no row can pass (not a number); Neprazan: the value is there and not empty;
    // Nenula: the value is there and is a number other than 0.
    enum class Vrsta { Jednako, Sadrzi, Nijedan, Neprazan, Nenula };
    QString polje;
    Vrsta vrsta = Vrsta::Sadrzi;
    qint64 broj = 0;
    QString tekst;
    int indeks = -1;  // the field's index once bound
};

// The filter of a list: conditions joined with AND. Empty: every row passes.
class Filter {
  public:
    QVector<Uslov> uslovi;

    bool prazan() const { return uslovi.isEmpty(); }
    // Binds the fields by name; a field the list lacks passes no row.
    void vezi(const std::function<int(const QString&)>& nadjiPolje);
    void vezi(const RecordSet& rs);
    // After vezi(): the row whose field values `vrednost(index)` gives.
    bool prolazi(const std::function<QVariant(int)>& vrednost) const;
    // After vezi(rs): the current row of a set with the same fields.
    bool prolazi(const RecordSet& rs) const;
    // The rows of `rs` that pass, as a new set (for callers without a grid).
    RecordSet primeni(const RecordSet& rs) const;
};

// A filter box's field and text.
struct FilterPolje {
    QString polje;
    QString tekst;
};

// The conditions of one filter text: empty text, none; one "*" at each end is removed (the
// text comes back without them); the rest splits at every "*" into parts, one condition each.
// `tipPolja` is the ADO type (adInteger: equality; 0 when there is no set to ask).
QVector<Uslov> NapraviUslov(const QString& polje, QString& tekst, int tipPolja);
// The filter of a form's boxes, in index order; each box's text gets "**" replaced by "*".
// Field types come from `rs` when given. With every box empty the filter is empty.
Filter NapraviFilter(std::vector<FilterPolje>& polja, const RecordSet* rs = nullptr);
// The same on a form: the QLineEdits named "txtFilter", ordered by their "Index" property,
// each filtering the field in its "DataField" property; their texts are written back.
Filter NapraviFilter(QWidget* forma, const RecordSet* rs = nullptr);
// The form's filter boxes ordered by "Index".
std::vector<QLineEdit*> FilterPolja(QWidget* forma);

// ---- Fields and columns

// The set has a field of that name, letter case ignored.
bool PostojiPolje(const RecordSet& rs, const QString& ime);
// Position (from 0, grid order) of the last column whose field equals the name exactly; 0
// when none does.
int DajIndeksKolone(const KoloneGrida& kolone, const QString& polje);
int DajIndeksKolone(const QTableView* grid, const QString& polje);
// The text between the first "<tag>" and the first "</tag>"; empty without the opening tag.
QString DajVrednostTaga(const QString& tekst, const QString& tag);

// ---- Copies for printing

// New sets with the same fields and rows, texts trimmed and converted: UnicodeUWin then WinUYu
// (UYu), or UnicodeUWin only (UWin). Every field may be Null.
RecordSet KopirajRsUYu(const RecordSet& rs);
RecordSet KopirajRsUWin(const RecordSet& rs);

// The print set: one text field (width 350) per visible column whose field the set has, named
// like that field, in column order; one row per row of `rs` from its first. Values by the
// source field's type: texts trimmed (kept in Unicode: printing draws Unicode), truth values
// "*" or " ", dates "dd.mm.yy" (a time of day alone "HH.mm.ss"), doubles rounded to 6 places
// and written "-1,234.50" with `decimala` places (0: the whole part cut; "Znl_Prod_Cena"
// always 4, a quantity at least 4, so it prints as typed; trailing zeros dropped, never fewer
// than two), 0 as "" unless `nule`; every other value as its text. Null stays Null.
RecordSet NapraviRsIzGrida(const RecordSet& rs, const KoloneGrida& kolone, bool nule, int decimala);
RecordSet NapraviRsIzGrida(const RecordSet& rs, const QTableView* grid, bool nule, int decimala);
// The print set's fields and the text of each of its cells, written from the source row when
// it is needed (a long list's print reads only the rows it lays out). `kolicine` (fields joined
// by commas) names further quantities, printed like those named "Kolicin".
class StampaGrida {
  public:
    StampaGrida(const RecordSet& rs, const KoloneGrida& kolone, bool nule, int decimala,
                const QString& kolicine = {});
    const QVector<PoljeDefinicija>& polja() const { return polja_; }
    int indeksPolja(const QString& ime) const;  // letter case ignored; -1 when missing
    // Field k of the print set for the row of `rs` at its cursor.
    QVariant vrednost(int k, const RecordSet& rs) const;
    // Field k from the row's source value.
    QVariant tekst(int k, const QVariant& v) const;
    int izvor(int k) const { return izvori_[size_t(k)]; }

  private:
    QVector<PoljeDefinicija> polja_;
    std::vector<int> izvori_, tipovi_, mesta_;
    bool nule_;
};
// A quantity's field: its name holds "Kolicin" (letter case ignored), or it is one of
// `kolicine` (fields joined by commas).
bool JePoljeKolicine(const QString& ime);
bool JePoljeKolicine(const QString& ime, const QString& kolicine);
// One double in the print set's form, the Serbian way: truncated to a whole number without
// decimals, otherwise rounded and written with at least two of its decimals (1.234,5 -> 1.234,50).
QString FormatirajBroj(double vrednost, int decimala, bool nule);

// ---- Totals

// The totals set: "Naziv" (text 70, the field) and "Vrednost" (double, its sum over every row
// of `rs`), one row per column whose field is an item of the comma-separated list (letter case
// ignored), in column order. A list item that no column has gives no row.
// With `grupa` (a field of `rs`) the rows go by its values instead, in the order they first
// appear: each column's total per value, "Naziv" the field, a space and the value ("Zir_Vrednost
// EUR"; the field alone for an empty value), so amounts of two currencies are never added.
RecordSet NapraviSume(const RecordSet& rs, const KoloneGrida& kolone, const QString& lista,
                      const QString& grupa = QString());
RecordSet NapraviSume(const RecordSet& rs, const QTableView* grid, const QString& lista,
                      const QString& grupa = QString());

// The totals window: the list's totals, whether its print hides the total line, and the
// description lines (an empty set when none). Installed by the export topic; until then
// PrikaziSume only builds the totals. Gives back the one it replaces.
using PrikazSuma = std::function<void(const RecordSet& zbir, bool sakritiSumu,
                                      const RecordSet& labele, const QString& naslov)>;
PrikazSuma postaviPrikazSuma(PrikazSuma f);
void PrikaziSume(const RecordSet& rs, const QTableView* grid, const QString& lista,
                 bool sakritiSumu, const RecordSet& labele = RecordSet(),
                 const QString& grupa = QString());
// The totals window over a totals set made elsewhere ("Naziv", "Vrednost"), with its own
// caption when one is given.
void PrikaziZbir(const RecordSet& zbir, bool sakritiSumu = false,
                 const RecordSet& labele = RecordSet(), const QString& naslov = QString());

}  // namespace zorel::modRs
