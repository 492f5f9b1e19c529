/*
 * Builds a report table in one pass over the column descriptions: each column can add a heading, a
 * field in the detail section and a total under it. Heading texts are measured and fitted to their
 * box before they are placed. Positions come from the column itself, so columns do not depend on
 * their neighbours' widths.
 */
#include "ui/report/TabelaIzvestaja.h"

#include "data/modFont.h"
#include "ui/report/Crtac.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <utility>

namespace zorel::report {

namespace {

// The wider of the 7-bit text and its letters as drawn.
double sirinaTeksta(const QString& tekst, double velicina) {
    // Measures with the same fontTabele(..., true) the headings are placed with; another font here
    // would make the fit wrong.
    const QFontMetricsF mere(Crtac::qfont(fontTabele(velicina, true)));
    return std::max(mere.horizontalAdvance(tekst),
                    mere.horizontalAdvance(modFont::ZaPrikaz(tekst)));
}

// The heading's three lines fitted to the box's width, each with its type size: a line too
// wide breaks at its last blank that fits while the bottom line is free (the lines under it
// move down); one still too wide steps its type down by half a point, to 5 at the least.
std::array<std::pair<QString, double>, 3> redoviNaslova(const char* const (&naslov)[3],
                                                        double sirina, double velicina) {
    QStringList redovi;
    for (const char* red : naslov) redovi << QString::fromLatin1(red);
    for (int red = 0; red < 2; ++red) {
        const QString tekst = redovi[red];
        if (!redovi[2].isEmpty() || sirinaTeksta(tekst, velicina) <= sirina) continue;
        // Tries the blanks from the right, so the first part keeps as many words as fit. Stopping
        // at i > 0 rules out an empty first part and a search from -1, which would start again at
        // the end.
        for (qsizetype i = tekst.lastIndexOf(u' '); i > 0; i = tekst.lastIndexOf(u' ', i - 1))
            if (sirinaTeksta(tekst.left(i), velicina) <= sirina) {
                // The empty bottom line goes first, so the list stays at three. With A B, C and an
                // empty line, splitting the first gives A, B, C; with only the first line filled,
                // the second pass can split the remainder once more.
                redovi.removeLast();
                redovi[red] = tekst.left(i);
                redovi.insert(red + 1, tekst.mid(i + 1));
                break;
            }
    }
    std::array<std::pair<QString, double>, 3> r;
    for (int red = 0; red < 3; ++red) {
        // Each line shrinks on its own, so one long word does not make its neighbours smaller. A
        // line still too wide at the lower limit is kept as it is.
        double v = velicina;
        while (v > 5 && sirinaTeksta(redovi[red], v) > sirina) v -= 0.5;
        r[std::size_t(red)] = {redovi[red], v};
    }
    return r;
}

}  // namespace

void DodajTabelu(Izvestaj& r, Sekcija& naslovi, Sekcija& detalji, Sekcija* ukupno,
                 std::initializer_list<KolonaTabele> kolone, const OpcijeTabele& o) {
    const int visinaBroja = 220;
    int i = 0;
    for (const KolonaTabele& k : kolone) {
        const QString polje = QString::fromLatin1(k.polje);
        if (!k.bezNaslova) {
            // Counts only columns that have a heading, so the printed numbers and the object names
            // run without gaps when bezNaslova skips one.
            const QString n = QString::number(++i);
            const int sirina = k.sirinaNaslova > 0 ? k.sirinaNaslova : k.sirina;
            // The height is what is left below vrhNaslova, so the boxes end on one line: with
            // visinaNaslova 720, a box starting at 240 is 480 high.
            naslovi.okvir(QStringLiteral("boxNaslov") + n, k.levo, k.vrhNaslova, sirina,
                          o.visinaNaslova - k.vrhNaslova);
            if (o.brojevi) {
                naslovi.okvir(QStringLiteral("boxBroj") + n, k.levo, o.visinaNaslova, sirina,
                              visinaBroja);
                naslovi
                    .tekst(QStringLiteral("lblBroj") + n, k.levo, o.visinaNaslova + 10, sirina,
                           visinaBroja - 20, n, fontTabele(o.velicinaNaslova))
                    .poravnanje = Poravnanje::Centar;
            }
            const auto redovi = redoviNaslova(k.naslov, sirina - 20, o.velicinaNaslova);
            for (int red = 0; red < 3; ++red)
                if (!redovi[red].first.isEmpty()) {
                    // The fitted size replaces the default one for this line alone. Tops are at
                    // 30, 250 and 470, and an empty line keeps its place.
                    Font font = fontTabele(o.velicinaNaslova, true);
                    font.velicina = redovi[red].second;
                    naslovi
                        .tekst(QStringLiteral("lblNaslov") + n + u'_' + QString::number(red + 1),
                               k.levo + 10, 30 + red * 220, sirina - 20, 220, redovi[red].first,
                               font)
                        .poravnanje = Poravnanje::Centar;
                }
        }
        // A column without a field is a heading only and gets neither detail nor total.
        if (polje.isEmpty()) continue;
        Objekat& f = detalji.polje(QStringLiteral("fld") + polje, polje, k.levo + 20, 0,
                                   k.sirina - 40, o.visinaReda, fontTabele(o.velicinaPolja));
        const bool ceo = polje.compare(QStringLiteral("RED_BR"), Qt::CaseInsensitive) == 0 ||
                         polje.compare(QStringLiteral("REDBR"), Qt::CaseInsensitive) == 0;
        const bool kolicina = polje.compare(QStringLiteral("KOLICINA"), Qt::CaseInsensitive) == 0;
        if (k.tekstualna) {
            f.mozeRasti = true;
        } else {
            f.poravnanje = Poravnanje::Desno;
            // Row numbers take no decimals and quantities their own format; other numbers follow
            // the table's options.
            f.format = ceo        ? QStringLiteral("0")
                       : kolicina ? QString::fromLatin1(kFormatKolicine)
                                  : o.format;
        }
        // Without a totals section the sum is not registered either. Otherwise it is registered
        // under the name the total field then reads, such as Suma_KOLICINA for KOLICINA.
        if (!k.zbir || !ukupno) continue;
        const QString zbir = QStringLiteral("Suma_") + polje;
        r.zbir(zbir, polje);
        Objekat& z =
            ukupno->polje(QStringLiteral("fld") + zbir, zbir, k.levo + 20, o.vrhZbira,
                          k.sirina - 40, o.visinaReda + 30, fontTabele(o.velicinaPolja, true));
        z.poravnanje = Poravnanje::Desno;
        z.format = kolicina ? QString::fromLatin1(kFormatKolicine) : o.format;
    }
}

}  // namespace zorel::report
