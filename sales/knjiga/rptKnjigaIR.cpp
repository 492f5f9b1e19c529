/*
 * Lays out the book of outgoing invoices as a report and defines the data table it prints. One
 * column table drives both the page header titles and the row fields, so a heading and its values
 * share a left edge and width. napravi adds a base computed per row, three totals over the rows,
 * and a closing section that shows those totals under their columns. Report and data meet by field
 * name: a field renamed in NoviSkup must also change in the column table, the formula and the
 * totals.
 */
#include "sales/knjiga/rptKnjigaIR.h"

#include "data/Tekst.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKnjigaIR {

using namespace report;

namespace {

// The detail section compares each column's format with this text to decide on right alignment, so
// an amount column must repeat it exactly in the table below.
const QString kIznos = QStringLiteral("##,##0.00");
constexpr int kKraj = 10900;

// The columns: title, second title line, field, left edge, width.
struct KolonaRptKnjigaIR {
    const char* naslov;
    const char* naslov2;
    // Needs a three-letter prefix: the header drops the first three characters to name its label,
    // so fldRbr gives lblRbr.
    const char* ime;
    const char* izvor;
    int levo, sirina;
    const char* format;
};
// Columns are 50 apart: Rbr ends at 500 and Datum starts at 550. The last ends at 9250 + 1400 =
// 10650, inside the frame width of 10900.
constexpr KolonaRptKnjigaIR kKoloneRptKnjigaIR[] = {
    {"Rbr", "", "fldRbr", "ZIR_RED_BR", 0, 500, ""},
    {"Datum", "", "fldDatum", "ZIR_DATUM", 550, 900, "dd.MM.yyyy"},
    {"Valuta", "", "fldValuta", "ZIR_VALUTA", 1500, 900, "dd.MM.yyyy"},
    {"Kupac", "", "fldKupac", "PL_NAZIV", 2450, 3300, ""},
    {"Vrednost", "sa PDV-om", "fldVrednost", "OBRACUNSKA_VREDNOST", 5800, 1300, "##,##0.00"},
    {"Stopa", "", "fldStopa", "POR_STOPA", 7150, 700, ""},
    {"Iznos", "", "fldPorez", "OBRACUNSKA_VREDNOST_POREZA", 7900, 1300, "##,##0.00"},
    {"Poreska ", "osnovica", "fldOsnovica", "Osnovica", 9250, 1400, "##,##0.00"},
};

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    const Font obican{s("Arial"), 7};
    const Font podebljan{s("Arial"), 8, true};
    r.formula(s("Osnovica"), [](const Kontekst& k) -> QVariant {
        const double porez = k.vrednost(s("OBRACUNSKA_VREDNOST_POREZA")).toDouble();
        // 120 with a tax of 20 gives 100, while 50 with a tax of 0 gives 0 and not 50, so an
        // untaxed row adds nothing to the total base.
        return porez > 0 ? k.vrednost(s("OBRACUNSKA_VREDNOST")).toDouble() - porez : 0.0;
    });
    r.zbir(s("Suma_Vrednost"), s("OBRACUNSKA_VREDNOST"));
    r.zbir(s("Suma_Porez"), s("OBRACUNSKA_VREDNOST_POREZA"));
    // Sums the formula above, as the data table has no Osnovica field. The rows of Primer give
    // 170, 20 and 100 for the three totals.
    r.zbir(s("Suma_Osnovica"), s("Osnovica"));

    Sekcija& zi = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1500);
    zi.tekst(s("txtNaziv"), 0, 0, 5000, 240, QString(), podebljan);
    zi.tekst(s("txtAdresa"), 0, 250, 5000, 240, QString(), obican);
    zi.tekst(s("Text11"), 7600, 0, 1300, 240, s("Datum {tampe:"), obican);
    zi.polje(s("Field12"), Izvor::DatumStampe, 8950, 0, 1300, 240, obican);
    zi.tekst(s("txtNaslov"), 0, 600, kKraj, 360, s("Knjiga izlaznih ra~una"),
             {s("Arial"), 12, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(s("txtInostrani"), 0, 980, kKraj, 240, s("Dobavlja~"), obican).poravnanje =
        Poravnanje::Centar;
    zi.tekst(s("txtRazdoblje"), 0, 1230, kKraj, 240, s("Razdoblje"), obican).poravnanje =
        Poravnanje::Centar;

    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 560);
    zs.okvir(s("boxZaglavlje"), 0, 0, kKraj, 540);
    // Spans the rate and the tax amount: 7150 + 2050 = 9200, which is where the tax column (7900 +
    // 1300) ends.
    zs.tekst(s("lblPDV"), 7150, 20, 2050, 220, s("PDV"), podebljan).poravnanje = Poravnanje::Centar;
    for (const KolonaRptKnjigaIR& k : kKoloneRptKnjigaIR) {
        // The two columns under the shared PDV title have their own titles on the second line, at
        // 260 instead of 40.
        const bool podPDV =
            QLatin1String(k.ime) == s("fldStopa") || QLatin1String(k.ime) == s("fldPorez");
        zs.tekst(s("lbl") + QLatin1String(k.ime).mid(3), k.levo, podPDV ? 260 : 40, k.sirina, 220,
                 QLatin1String(k.naslov), podebljan);
        // A second title line is also placed at 260, so a column under the PDV title must leave it
        // empty or the two texts would overlap.
        if (*k.naslov2)
            zs.tekst(s("lbl2") + QLatin1String(k.ime).mid(3), k.levo, 260, k.sirina, 220,
                     QLatin1String(k.naslov2), podebljan);
    }

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    for (const KolonaRptKnjigaIR& k : kKoloneRptKnjigaIR) {
        Objekat& o =
            d.polje(QLatin1String(k.ime), QLatin1String(k.izvor), k.levo, 0, k.sirina, 220, obican);
        o.format = QLatin1String(k.format);
        if (o.format == kIznos) o.poravnanje = Poravnanje::Desno;
    }
    d.linija(s("linRed"), 0, 235, kKraj, 235);

    Sekcija& pi = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 320);
    pi.tekst(s("Text13"), 2450, 40, 1500, 240, s("Ukupno:"), podebljan);
    // Left edges and widths repeat those of the value, tax and base columns; moving a column in
    // the table means moving its total here too.
    const struct {
        const char* ime;
        const char* zbir;
        int levo, sirina;
    } sume[] = {{"Field16", "Suma_Vrednost", 5800, 1300},
                {"Field9", "Suma_Porez", 7900, 1300},
                {"Field10", "Suma_Osnovica", 9250, 1400}};
    for (const auto& z : sume) {
        Objekat& o = pi.polje(QLatin1String(z.ime), QLatin1String(z.zbir), z.levo, 40, z.sirina,
                              240, podebljan);
        o.format = kIznos;
        o.poravnanje = Poravnanje::Desno;
    }
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    // Comes after the sections are built, because txtNaziv and txtAdresa must exist, still empty,
    // before the firm's data can go into them.
    modStampa::UpisiFirmu(r);
    return r;
}

RecordSet NoviSkup() {
    // Osnovica is left out because the report computes it. POR_STOPA is text, which lets an
    // untaxed row carry an empty rate.
    QVector<PoljeDefinicija> p;
    for (const char* ime : {"ZIR_ID", "ZIR_RED_BR"}) p.push_back({s(ime), AdoTip::adInteger, 4});
    p.push_back({s("ZIR_BR_DOK"), AdoTip::adVarWChar, 100});
    p.push_back({s("PL_NAZIV"), AdoTip::adVarWChar, 150});
    p.push_back({s("ZIR_DATUM"), AdoTip::adDate, 8});
    p.push_back({s("ZIR_VALUTA"), AdoTip::adDate, 8});
    p.push_back({s("ZIR_VREDNOST"), AdoTip::adDouble, 8});
    p.push_back({s("POR_STOPA"), AdoTip::adVarWChar, 50});
    for (const char* ime : {"ZIR_POREZ", "ZIR_PLACENO", "ZIR_RAZLIKA", "RAZLIKA",
                            "OBRACUNSKA_VREDNOST", "OBRACUNSKA_VREDNOST_POREZA"})
        p.push_back({s(ime), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    const struct {
        int id;
        const char* kupac;
        double vrednost, porez;
        const char* stopa;
    } redovi[] = {{1, "Kupac", 120, 20, "20"}, {2, "Drugi", 50, 0, ""}};
    for (const auto& x : redovi) {
        rs.AddNew();
        rs.setValue(s("ZIR_ID"), x.id);
        rs.setValue(s("ZIR_RED_BR"), x.id);
        rs.setValue(s("ZIR_BR_DOK"), QString::number(x.id));
        rs.setValue(s("PL_NAZIV"), s(x.kupac));
        // The id doubles as the day of March, so a further sample row needs an id from 1 to 31.
        rs.setValue(s("ZIR_DATUM"), QDateTime(QDate(2026, 3, x.id), QTime(0, 0)));
        rs.setValue(s("POR_STOPA"), s(x.stopa));
        rs.setValue(s("OBRACUNSKA_VREDNOST"), x.vrednost);
        rs.setValue(s("OBRACUNSKA_VREDNOST_POREZA"), x.porez);
        rs.Update();
    }
    // Adding rows leaves the set on the last one; readers are handed it at the first.
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::rptKnjigaIR
