// The offer to a buyer declared once: its header (Zi_Pon with what the view and list
// procedures add), its lines (Si_Pon) and its pictures (Slike), the records the classes load
// and save.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QSize>
#include <QString>

namespace zorel {

struct Ponuda {
    int id = 0, plId = 0, flIdAkviziter = 0, znlId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena, slika;
    bool odobrena = false, odbijena = false;
    double kurs = 1;
    QString plNaziv, plAdresa, akviziter;
    // The sums of the lines: without VAT, the VAT, with VAT.
    double vrednost = 0, porez = 0, vrednostSaPdv = 0;
    // The number the dialog proposed when it opened (empty: none): a number still equal to it
    // at the add is a proposal, taken again under the numbering lock.
    QString predlogBrDok;
};

struct StavkaPonude {
    int id = 0, zipnId = 0, redBr = 0, robId = 0, porId = 0;
    QString opis;
    double kolicina = 0, cena = 0, rabat = 0;
    QString robSifra, robNaziv, robStaraSifra, robSifraDob, jmOznaka;
    double porStopa = 0, porez = 0, vrednost = 0;
};

struct SlikaPonude {
    int id = 0, zipnId = 0, objId = 0;
    QString naziv, putanja;
    bool skica = false, slika = false;
};

extern const std::span<const dokument::Polje<Ponuda>> kPonuda;
extern const std::span<const dokument::Polje<StavkaPonude>> kStavkaPonude;
extern const std::span<const dokument::Polje<SlikaPonude>> kSlikaPonude;
extern const dokument::Tabela kTabelaPonude, kTabelaStavkiPonude, kTabelaSlika;
// "PON": header and lines with their dialogs and the register.
dokument::Opis opisPonude();

// The size a picture of `slika` takes in the area `okvir`, its proportions kept: a picture
// wider (relative to its height) than the area takes the area's width, else its height; the
// other side is the integer part of the picture's side divided by the scale. Empty when either
// is empty.
QSize UklopiSliku(QSize slika, QSize okvir);
// The printed picture's bound in twips (width × height): 10545 × 10545 · 99 / 70.
inline constexpr QSize kOkvirStampeSlike{10545, 14914};

}  // namespace zorel
