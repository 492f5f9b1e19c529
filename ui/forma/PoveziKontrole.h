// PoveziKontrole: a card's controls bound to its entity's record, one row per field: the
// control by object name and the record's column. Text boxes (of one line or several), check
// boxes, date boxes (their lowest date is "no date"), time boxes (a time of day on the zero
// date), reference fields (VezaPolje) and selection labels (ui/forma/PoljaSelekcije.h, the id in
// "Tag") are bound, other labels shown (a total, read as nothing); a control the form does not
// have is recorded as a miss (core/Promasaji.h).
#pragma once
#include "core/Zapis.h"

#include <span>

class QWidget;

namespace zorel::forma {

// How a text box shows a text: as stored (trimmed), or converted for display and back on save,
// or converted for display and saved as typed (SamoPrikaz).
enum class Prikaz { Kako, Unicode, SamoPrikaz };

struct PoljeForme {
    const char* kontrola;  // object name
    const char* kolona;    // the record's column
    Prikaz prikaz = Prikaz::Kako;
    // A reference field: the row's column of the name (shown as the field shows names). A number
    // in a text box: its mask; none: as many digits as it has.
    const char* naziv = nullptr;
    const char* format = nullptr;
    // A number: how its text reads (none: as typed numbers are), and 0 shown empty.
    double (*uBroj)(const QString&) = nullptr;
    bool praznaNula = false;
    // A reference field: an id of 0 shown as chosen ("Tag" "0"), not as none.
    bool nulaIzabrana = false;
    // A number shown as this gives it (none: through the mask).
    QString (*uTekst)(double) = nullptr;
    // A selection label shared by references of two kinds: the mark before the id in its "Tag".
    const char* oznakaTaga = nullptr;
    // A whole number kept over several boxes (months as years and months): this box shows how
    // many `jedinica` it holds, below `opseg` of them when given (years 12 and none, months 1
    // and 12); read back, the boxes of one column add up.
    int jedinica = 0;
    int opseg = 0;
};

// One control from a value (and, for a reference field, the name from the row).
void prikazi(QWidget& forma, const PoljeForme& p, const QVariant& v, const RecordSet* red);
// ... a reference field with the name given (as it is).
void prikazi(QWidget& forma, const PoljeForme& p, const QVariant& v, const QString& naziv);
// A reference field's or selection label's text alone, its choice kept (the rates its rows
// sum up to).
void prikaziNatpis(QWidget& forma, const PoljeForme& p, const QString& natpis);
// One control emptied: no text, unchecked, no date, midnight, no reference.
void obrisi(QWidget& forma, const PoljeForme& p);
// What is typed into one text box, trimmed (empty for another kind of control), for the checks a
// dialog makes before it reads the record.
QString otkucano(const QWidget& forma, const PoljeForme& p);
// Whether a reference field or selection label holds a choice: an id, or a 0 shown as chosen.
bool izabrano(const QWidget& forma, const PoljeForme& p);
// The value of one control, of the member's type `tip`.
QVariant procitaj(const QWidget& forma, const PoljeForme& p, QMetaType tip);

// The controls from the record; `red` the row it was read from, for the names.
template <class K>
void prikazi(QWidget& forma, std::span<const PoljeForme> polja, std::span<const K> kolone,
             const zapis::ZapisOd<K>& z, const RecordSet* red = nullptr) {
    for (const PoljeForme& p : polja)
        if (const auto* k = zapis::nadji(kolone, QLatin1String(p.kolona)))
            prikazi(forma, p, zapis::vrednost(z, *k), red);
}

// Whether a box before polja[i] holds another part of its column.
bool imaRanijiDeo(std::span<const PoljeForme> polja, size_t i);
// A part's value: the box's count in its units, added to what the earlier parts gave.
QVariant deo(const PoljeForme& p, const QVariant& procitano, const QVariant& ranije, bool prvi);

// The record's bound fields from the controls; the others stay as they are.
template <class K>
void procitaj(const QWidget& forma, std::span<const PoljeForme> polja, std::span<const K> kolone,
              zapis::ZapisOd<K>& z) {
    for (size_t i = 0; i < polja.size(); ++i) {
        const PoljeForme& p = polja[i];
        const auto* k = zapis::nadji(kolone, QLatin1String(p.kolona));
        if (!k) continue;
        const QVariant sada = zapis::vrednost(z, *k);
        const QVariant v = procitaj(forma, p, sada.metaType());
        zapis::postavi(z, *k, p.jedinica > 0 ? deo(p, v, sada, !imaRanijiDeo(polja, i)) : v);
    }
}

}  // namespace zorel::forma
