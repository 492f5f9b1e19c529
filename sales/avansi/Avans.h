// The outgoing advance invoice's dialogs declared once: the header of a value advance and of a
// goods advance (Zia_Rac) and a goods advance's line (Sia_Rac), as their dialogs show them.
// The classes keep their own reads and writes; the dialogs move their fields through these.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct ZaglavljeAvansa {
    int redBr = 0;
    QString brDok;
    QDateTime datum;
    double vrednost = 0, porez = 0;
    bool imaPorez = true;
    QString napomena;
    // The value advance's buyer (a legal or a natural person) and rate, with the names shown.
    int plId = 0, flId = 0, porId = 0;
    QString kupacPl, kupacFl, stopa;
};

// The header as an advance class holds it (clsZirAvansi, clsZirAvansniRob).
template <class C>
ZaglavljeAvansa zaglavljeAvansa(const C& c) {
    return {.redBr = c.lngRedBr,
            .brDok = c.strBrdok,
            .datum = c.datDatum,
            .vrednost = c.dblVrednost,
            .porez = c.dblPorez,
            .imaPorez = c.blnImaPorez,
            .napomena = c.strNapomena};
}

struct StavkaAvansa {
    int redBr = 0, robId = 0, porId = 0;
    QString opis;
    double kolicina = 0, cena = 0, rabat = 0;
    // What the line shows of the article and its rate.
    QString robNaziv, stopa;
};

// The header, its note converted for display; the goods advance binds it but the tax box and
// the note, which it binds through kNapomenaRobnogAvansa: as stored.
extern const std::span<const dokument::Polje<ZaglavljeAvansa>> kAvans;
extern const std::span<const dokument::Polje<ZaglavljeAvansa>> kNapomenaRobnogAvansa;
extern const std::span<const dokument::Polje<StavkaAvansa>> kStavkaAvansa;
// The value advance's buyer, one label for either kind ("PL12", "FL45"), and its rate.
extern const std::span<const dokument::Polje<ZaglavljeAvansa>> kKupacIStopaAvansa;

}  // namespace zorel
