/*
 * Adds report objects to sections the caller owns, placed either by a running x from the left or
 * back from the right edge `desno`. Object names are a prefix plus the field name, so a field
 * listed twice in one set of columns gives two objects the same name.
 */
#include "finance/kartice/StampaKartice.h"

#include "data/modFont.h"

namespace zorel::StampaKartice {

using namespace report;

Font font(double velicina, bool podebljan) {
    return {.ime = QStringLiteral("Arial"), .velicina = velicina, .podebljan = podebljan};
}

int Kolone(Sekcija& zaglavlje, int vrh, int visina, Sekcija& detalji,
           std::span<const Kolona> kolone, bool okviri) {
    int x = 0;
    // Widths of 1000 and 500 put the second column at 1000 and return 1500. The frame takes the
    // full width, while title and field are inset by 30 on both sides. `format` must not be null,
    // since its first character is read; an empty one leaves the column on the left.
    for (const Kolona& k : kolone) {
        const QString polje = QLatin1String(k.polje);
        const bool broj = k.format[0] == '#';
        if (okviri) zaglavlje.okvir(QStringLiteral("box") + polje, x, vrh, k.sirina, visina);
        Objekat& n = zaglavlje.tekst(QStringLiteral("lbl") + polje, x + 30, vrh + 20, k.sirina - 60,
                                     visina - 40, QLatin1String(k.naslov), font(8, true));
        n.mozeRasti = true;
        Objekat& f = detalji.polje(QStringLiteral("fld") + polje, polje, x + 30, 10, k.sirina - 60,
                                   220, font(8));
        f.format = QLatin1String(k.format);
        if (broj) n.poravnanje = f.poravnanje = Poravnanje::Desno;
        x += k.sirina;
    }
    return x;
}

// Both texts on the left start empty and run to 6000, and the date label starts at `desno` - 2900,
// so they overlap when `desno` is below 8900.
void ZaglavljeFirme(Sekcija& s, int desno) {
    s.tekst(QStringLiteral("txtNaziv"), 0, 0, 6000, 260, QString(), font(10, true));
    s.tekst(QStringLiteral("txtAdresa"), 0, 260, 6000, 260, QString(), font(9));
    s.tekst(QStringLiteral("lblDatumStampe"), desno - 2900, 0, 1400, 240,
            QStringLiteral("Datum {tampe:"), font(8));
    s.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, desno - 1500, 0, 1500, 240,
            font(8))
        .format = QStringLiteral("dd.MM.yyyy");
}

void BrojStrane(Izvestaj& r, int desno) {
    Sekcija& ps = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(QStringLiteral("lblStr"), desno - 1100, 20, 500, 250, QStringLiteral("str."), font(8));
    ps.polje(QStringLiteral("fldStrana"), Izvor::Strana, desno - 600, 20, 600, 250, font(8));
}

QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

}  // namespace zorel::StampaKartice
