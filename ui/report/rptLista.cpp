/*
 * Builds the generic list layout in code: it adds the sections from the report header down to the
 * page footer, puts named texts, fields, lines and frames in them, then registers the formulas the
 * fields refer to by name. Data runs in one chain for each number n: Polje_n reads a column of the
 * print set by position, Suma_n turns its text into a number and Zbir_Suma_n adds those up for the
 * report footer. The object names and the number form that BrojIzTeksta reads are the contract
 * with the code that fills the layout.
 */
#include "ui/report/rptLista.h"

#include <QRegularExpression>
#include <optional>

namespace zorel::rptLista {

using namespace report;

namespace {
const QString kFont = QStringLiteral("ZurichCond");
Font font(double velicina, bool podebljan = false) { return {kFont, velicina, podebljan, false}; }

// Shared by the detail section, its frame and its column lines, so that they stay equally tall;
// changing one alone would leave gaps between the rows' lines.
constexpr int kVisinaDetalja = 240;
}  // namespace

// Maps a line number to its section; the names skip from Section7 to Section9 because Section8 is
// the second page header. A number outside 1 to 12 gives a null string instead of reading past the
// table.
QString sekcijaOpisa(int n) {
    static const char* const imena[] = {"Section6",  "Section7",  "Section9",  "Section10",
                                        "Section11", "Section12", "Section13", "Section14",
                                        "Section15", "Section16", "Section17", "Section18"};
    return n >= 1 && n <= 12 ? QString::fromLatin1(imena[n - 1]) : QString();
}

// Each call builds a new layout and returns it by value, so a caller can move or hide objects
// without changing the next list.
Izvestaj napravi() {
    Izvestaj r;
    r.strana.levo = 400;
    r.strana.desno = 351;
    // Places measured from p are for portrait only: the print date, for example, ends at p - 900 +
    // 900 = 10950. A landscape list needs these objects moved after the call.
    const int p = kSirinaUspravno;

    Sekcija& zaglavlje =
        r.dodajSekciju(QStringLiteral("Section1"), Oblast::ZaglavljeIzvestaja, 560);
    zaglavlje.tekst(QStringLiteral("txtNaziv"), 150, 0, 7000, 260, QString(), font(10, true));
    zaglavlje.tekst(QStringLiteral("txtAdresa"), 150, 260, 7000, 260, QString(), font(10));
    zaglavlje
        .tekst(QStringLiteral("lblDatumStampe"), p - 2100, 0, 1100, 200,
               QStringLiteral("Datum {tampe:"), font(8))
        .poravnanje = Poravnanje::Desno;
    zaglavlje.polje(QStringLiteral("dtDatumStampe"), Izvor::DatumStampe, p - 900, 0, 900, 200,
                    font(8));

    Sekcija& logo = r.dodajSekciju(QStringLiteral("secLogo"), Oblast::ZaglavljeIzvestaja, 1000);
    logo.slika(QStringLiteral("pctLogo"), QString(), 4500, 50, 2000, 900);

    Sekcija& naslov = r.dodajSekciju(QStringLiteral("Section20"), Oblast::ZaglavljeIzvestaja, 600);
    naslov
        .tekst(QStringLiteral("txtNaslov"), 150, 80, 10800, 480, QStringLiteral("Naslov"),
               font(20, true))
        .poravnanje = Poravnanje::Centar;

    for (int n = 1; n <= 12; ++n) {
        Sekcija& s = r.dodajSekciju(sekcijaOpisa(n), Oblast::ZaglavljeIzvestaja, 290);
        const QString b = QString::number(n);
        s.tekst(QStringLiteral("lblLabela") + b, 150, 0, 3400, 280, QStringLiteral("lbl"),
                font(12, true));
        s.tekst(QStringLiteral("lblTekst") + b, 3600, 20, 7300, 260, QStringLiteral("lbl"),
                font(10));
        // This text starts at 3600 like lblTekst on the same line, so it begins hidden; with both
        // shown they would print over each other.
        Objekat& broj =
            s.tekst(QStringLiteral("lblBroj") + b, 3600, 0, 2500, 280, QString(), font(12));
        broj.vidljiv = false;
    }
    // A little space before the table on the first page.
    r.dodajSekciju(QStringLiteral("Section19"), Oblast::ZaglavljeIzvestaja, 120);

    Sekcija& zaglavljeA = r.dodajSekciju(QStringLiteral("Section2"), Oblast::ZaglavljeStrane, 320);
    zaglavljeA.okvir(QStringLiteral("Box2"), 70, 0, p + 205 - 70, 320).doDnaSekcije = true;
    // Columns stand 400 apart and headings are 380 wide: heading 1 covers 80 to 460, its column
    // line stands at 470 and heading 2 begins at 480.
    for (int n = 1; n <= kPrikazanihPolja; ++n)
        zaglavljeA.tekst(QStringLiteral("txt") + QString::number(n), 80 + (n - 1) * 400, 40, 380,
                         250, QString::number(n), font(10, true));

    Sekcija& zaglavljeB = r.dodajSekciju(QStringLiteral("Section8"), Oblast::ZaglavljeStrane, 0);
    zaglavljeB.linija(QStringLiteral("Line1"), 70, 0, p + 205, 0);

    // The column lines run the height of each row; the frame closes each row at both ends.
    Sekcija& detalji = r.dodajSekciju(QStringLiteral("Section3"), Oblast::Detalji, kVisinaDetalja);
    detalji.okvir(QStringLiteral("Line0"), 70, 0, p + 205 - 70, kVisinaDetalja).doDnaSekcije = true;
    for (int n = 1; n <= kPrikazanihPolja; ++n) {
        // Two of them are written in lower case in the design.
        const QString ime = n == 14   ? QStringLiteral("polje14")
                            : n == 15 ? QStringLiteral("polje15")
                                      : QStringLiteral("Polje") + QString::number(n);
        detalji.polje(ime, QStringLiteral("Polje_") + QString::number(n), 120 + (n - 1) * 400, 30,
                      380, 200, font(8));
    }
    // There is one line fewer than the 26 columns: line n closes column n on the right, and the
    // frame's right side closes the last one.
    for (int n = 1; n <= 25; ++n) {
        // The numbers written in lower case differ by family: 14 and 15 for the fields, 13 and 14
        // for the lines, 14 alone for the totals. One shared naming rule would therefore give
        // wrong names.
        const QString ime = n == 13   ? QStringLiteral("linija13")
                            : n == 14 ? QStringLiteral("linija14")
                                      : QStringLiteral("Linija") + QString::number(n);
        // Linija15 stands in page header b as well; here it draws the column's rows.
        if (n == 15) zaglavljeB.linija(ime, 70 + n * 400, 0, 70 + n * 400, 0);
        Objekat& l = detalji.linija(ime, 70 + n * 400, 0, 70 + n * 400, kVisinaDetalja);
        l.doDnaSekcije = true;
    }
    r.dodajSekciju(QStringLiteral("Section21"), Oblast::Detalji, 0);

    Sekcija& ukupno = r.dodajSekciju(QStringLiteral("Section4"), Oblast::PodnozjeIzvestaja, 380);
    ukupno.linija(QStringLiteral("Line2"), 70, 0, p + 205, 0);
    ukupno.tekst(QStringLiteral("txtUkupno"), 150, 60, 1500, 260, QStringLiteral("Ukupno:"),
                 font(10, true));
    for (int n = 1; n <= kPrikazanihPolja; ++n) {
        const QString ime =
            n == 14 ? QStringLiteral("suma14") : QStringLiteral("Suma") + QString::number(n);
        // The total stands at the same left edge and width as its column's field, so a column that
        // is moved or resized needs both changed.
        Objekat& s = ukupno.polje(ime, QStringLiteral("Zbir_Suma_") + QString::number(n),
                                  120 + (n - 1) * 400, 60, 380, 260, font(10, true));
        s.poravnanje = Poravnanje::Desno;
        s.format = QStringLiteral("##,##0.00");
    }

    Sekcija& napomena =
        r.dodajSekciju(QStringLiteral("secNapomena"), Oblast::PodnozjeIzvestaja, 400);
    napomena.tekst(QStringLiteral("txtNapomena"), 150, 100, p - 150, 260, QString(), font(10))
        .mozeRasti = true;

    Sekcija& potpisi1 =
        r.dodajSekciju(QStringLiteral("secPotpisi1"), Oblast::PodnozjeIzvestaja, 1000);
    potpisi1.tekst(QStringLiteral("tstPotpisLevo1"), 500, 350, 3200, 260, QString(), font(10))
        .poravnanje = Poravnanje::Centar;
    potpisi1.linija(QStringLiteral("crtaPotpisLevo1"), 500, 900, 3700, 900);
    potpisi1.tekst(QStringLiteral("tstPotpisDesno1"), 7000, 350, 3200, 260, QString(), font(10))
        .poravnanje = Poravnanje::Centar;
    potpisi1.linija(QStringLiteral("crtaPotpisDesno1"), 7000, 900, 10200, 900);
    // Signatures 2 and 3 have only a right side, and each has its own section of 1000 below the
    // first, at the same left edge.
    for (int n = 2; n <= 3; ++n) {
        const QString b = QString::number(n);
        Sekcija& s =
            r.dodajSekciju(QStringLiteral("secPotpisi") + b, Oblast::PodnozjeIzvestaja, 1000);
        s.tekst(QStringLiteral("tstPotpisDesno") + b, 7000, 350, 3200, 260, QString(), font(10))
            .poravnanje = Poravnanje::Centar;
        s.linija(QStringLiteral("crtaPotpisDesno") + b, 7000, 900, 10200, 900);
    }

    Sekcija& podnozje = r.dodajSekciju(QStringLiteral("Section5"), Oblast::PodnozjeStrane, 300);
    podnozje.tekst(QStringLiteral("lblStrana"), p - 1300, 60, 300, 200, QStringLiteral("Str."),
                   font(8));
    podnozje.polje(QStringLiteral("fldStrana"), Izvor::Strana, p - 1000, 60, 1000, 200, font(8));

    // Formulas exist for all 30 data fields although only 26 have objects here. The lambdas
    // capture n and the name by value because they run after this loop has ended.
    for (int n = 1; n <= kPoljaPodataka; ++n) {
        const QString b = QString::number(n);
        const QString polje = QStringLiteral("Polje_") + b;
        // Layout numbers start at 1 and set columns at 0, so Polje_1 reads column 0; the order of
        // the set's columns decides what prints where.
        r.formula(polje, [n](const Kontekst& k) { return k.kolona(n - 1); });
        // NumericText / ToNumber of the field with the same number.
        r.formula(QStringLiteral("Suma_") + b, [polje](const Kontekst& k) -> QVariant {
            // Totals are read back from the field's text, so that text must keep the "," decimal
            // form: "1.234,50" adds 1234.5, while "12.5" does not match and adds 0, as do empty
            // cells and words.
            return BrojIzTeksta(k.vrednost(polje).toString()).value_or(0.0);
        });
        r.zbir(QStringLiteral("Zbir_Suma_") + b, QStringLiteral("Suma_") + b);
    }
    return r;
}

// A text that reads as a number in the form the page writes it: digits with an optional sign,
// "." grouping and "," decimals.
std::optional<double> BrojIzTeksta(const QString& tekst) {
    // Grouping must be whole threes, so "1.234" is 1234 and "1.23" is refused; digits without
    // grouping, as in "1234,5", and a bare ",5" are accepted.
    static const QRegularExpression oblik(
        QStringLiteral("^\\s*[-+]?(\\d{1,3}(\\.\\d{3})+|\\d+)?(,\\d+)?\\s*$"));
    const QString t = tekst.trimmed();
    // Every part of the pattern is optional, so it would also match an empty text or a lone sign;
    // these are turned away first.
    if (t.isEmpty() || t == u"-" || t == u"+" || t == u"," || !oblik.match(t).hasMatch())
        return std::nullopt;
    QString bez = t;
    // The grouping points must go before the comma becomes a point, otherwise "1.234,50" would end
    // as "123450" instead of "1234.50".
    bez.remove(u'.');
    bez.replace(u',', u'.');
    bool ok = false;
    const double d = bez.toDouble(&ok);
    // A matching text can still fail here, for example when it has too many digits for a double.
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace zorel::rptLista
