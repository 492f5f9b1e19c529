// What the partner card's and the open-items statement's layouts share: a row of column titles
// over a row of fields, the firm at the top of the first page, the page number at the foot, and
// texts taken from the database in the layouts' 7-bit code.
#pragma once
#include "ui/report/Izvestaj.h"

#include <span>

namespace zorel::StampaKartice {

struct Kolona {
    const char* polje;
    const char* naslov;  // a second line after '\n'
    int sirina;
    const char* format;  // a number's format puts the column on the right
};

report::Font font(double velicina, bool podebljan = false);

// The titles (lbl<polje>) in `zaglavlje` at `vrh`, each framed when `okviri`, and the fields
// (fld<polje>) in `detalji`, side by side from 0; the width of them all.
int Kolone(report::Sekcija& zaglavlje, int vrh, int visina, report::Sekcija& detalji,
           std::span<const Kolona> kolone, bool okviri = false);

// txtNaziv and txtAdresa at the top left, the print date at the top right.
void ZaglavljeFirme(report::Sekcija& s, int desno);
// The page number ("str." and the page) at the right of a page footer.
void BrojStrane(report::Izvestaj& r, int desno);

// A database text as the layouts print it.
QString uYu(const QString& t);

}  // namespace zorel::StampaKartice
