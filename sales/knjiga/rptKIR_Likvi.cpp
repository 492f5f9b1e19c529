/*
 * Builds the layout of a printed invoice book with value, approved, paid and outstanding amounts,
 * and the record set that feeds it. One column table drives the page header, the detail row and
 * the positions of the totals, so a column is moved or widened in one place. Its field names have
 * to match those NoviSkup creates, because the detail fields are bound by name. Primer fills such
 * a set with two sample rows.
 */
#include "sales/knjiga/rptKIR_Likvi.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKIR_Likvi {

using namespace report;

namespace {

const QString kIznosKirLikvi = QStringLiteral("##,##0.00");
// The right edge of the table, equal to the last column's left edge plus its width: 9650 + 1250 =
// 10900. The frame, the row rule and the centred titles use it, so it has to change along with the
// last column.
constexpr int kKrajKirLikvi = 10900;

// The columns: title, second title line, data field, left edge, width, format.
struct KolonaKirLikvi {
    const char* naslov;
    const char* naslov2;
    const char* izvor;
    int levo, sirina;
    const char* format;
};
// Order matters: the totals refer to these rows by zero-based index, and label and field names are
// numbered by position. A column inserted before Vrednost shifts the indexes used in the report
// footer.
constexpr KolonaKirLikvi kKoloneKirLikvi[] = {
    {"Rbr", "", "Red_Br", 0, 450, ""},
    {"Br. dok.", "", "Br_Dok", 480, 1000, ""},
    {"Datum", "", "Datum", 1510, 800, "dd.MM.yy"},
    {"Valuta", "", "Valuta", 2340, 800, "dd.MM.yy"},
    {"Kupac", "", "Kupac", 3170, 2700, ""},
    {"Vrednost", "", "Vrednost", 5900, 1220, "##,##0.00"},
    {"Knji`na", "odobrenja", "Odobreno", 7150, 1220, "##,##0.00"},
    {"Upla}eno", "po ra~unu", "Placeno", 8400, 1220, "##,##0.00"},
    {"Dug po ", "ra~unu", "Saldo", 9650, 1250, "##,##0.00"},
};

// The firm's phones as one text, in the layout's letters.
QString telefoniFirmeKirLikvi() {
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0 || pl.indeksPolja(s("Pl_Id")) < 0) return {};
    pl.MoveFirst();
    const int plId = pl.value(s("Pl_Id")).toInt();
    // Without a valid firm id there is nothing to look phones up by, so the line stays empty, as
    // it does when the firm's record is absent.
    if (plId <= 0) return {};
    return modFont::WinUYu(
        modFont::UnicodeUWin(clsPravnaLica_BUS().DajTelefoneKaoString(plId, 0, 0)));
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    const Font obican{s("Arial"), 7};
    const Font podebljan{s("Arial"), 8, true};
    // Makes the sums Suma_Vrednost, Suma_Odobreno, Suma_Placeno and Suma_Saldo; the footer fields
    // bind to exactly these names.
    for (const char* izvor : {"Vrednost", "Odobreno", "Placeno", "Saldo"})
        r.zbir(s("Suma_") + QLatin1String(izvor), QLatin1String(izvor));

    Sekcija& zi = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1760);
    zi.tekst(s("txtNaziv"), 0, 0, 6000, 240, QString(), podebljan);
    zi.tekst(s("txtAdresa"), 0, 250, 6000, 240, QString(), obican);
    zi.tekst(s("txtTelefoni"), 0, 500, 6000, 240, QString(), obican);
    zi.tekst(s("Text11"), 7600, 0, 1300, 240, s("Datum {tampe:"), obican);
    zi.polje(s("Field12"), Izvor::DatumStampe, 8950, 0, 1300, 240, obican);
    zi.tekst(s("txtNaslov"), 0, 860, kKrajKirLikvi, 360, s("Knjiga izlaznih ra~una"),
             {s("Arial"), 12, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(s("txtInostrani"), 0, 1240, kKrajKirLikvi, 240, s("Dobavlja~"), obican).poravnanje =
        Poravnanje::Centar;
    zi.tekst(s("txtRazdoblje"), 0, 1490, kKrajKirLikvi, 240, s("Razdoblje"), obican).poravnanje =
        Poravnanje::Centar;
    r.dodajSekciju(s("SectionDuznik"), Oblast::ZaglavljeIzvestaja, 300)
        .tekst(s("txtDuznik"), 0, 20, 6000, 260, QString(), obican);
    r.dodajSekciju(s("SectionUvod"), Oblast::ZaglavljeIzvestaja, 300)
        .tekst(s("txtUvodnaNapomena"), 0, 20, kKrajKirLikvi, 260, QString(), obican);

    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 560);
    zs.okvir(s("boxZaglavlje"), 0, 0, kKrajKirLikvi, 540);
    int i = 0;
    for (const KolonaKirLikvi& k : kKoloneKirLikvi) {
        ++i;
        // Titles clear of the ruling lines.
        zs.tekst(s("lblKolona%1").arg(i), k.levo + 40, 40, k.sirina - 60, 220,
                 QLatin1String(k.naslov), podebljan);
        if (*k.naslov2)
            zs.tekst(s("lblKolona%1b").arg(i), k.levo + 40, 260, k.sirina - 60, 220,
                     QLatin1String(k.naslov2), podebljan);
        // The rule stands 15 to the left of its column, and the first column needs none because
        // the frame already closes it. For Br. dok. at 480 the rule is at 465 and the title runs
        // from 520 to 1460, short of the next rule at 1495.
        if (i > 1) zs.linija(s("linKolona%1").arg(i), k.levo - 15, 0, k.levo - 15, 540);
    }

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    i = 0;
    for (const KolonaKirLikvi& k : kKoloneKirLikvi) {
        // The counter is raised before use, so the detail fields are Field1 to Field9. Field12 is
        // the print date above, and the totals take 10, 11, 13 and 14, which keeps the names
        // distinct.
        Objekat& o = d.polje(s("Field%1").arg(++i), QLatin1String(k.izvor), k.levo, 0, k.sirina,
                             220, obican);
        o.format = QLatin1String(k.format);
        // Amount columns are recognised by their format text alone, so a new one has to use
        // exactly this format to be right-aligned.
        if (o.format == kIznosKirLikvi) o.poravnanje = Poravnanje::Desno;
    }
    d.linija(s("linRed"), 0, 235, kKrajKirLikvi, 235);

    Sekcija& pi = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 320);
    pi.tekst(s("Text13"), 3170, 40, 1500, 240, s("Ukupno:"), podebljan);
    const struct {
        const char* ime;
        const char* zbir;
        int kolona;
    } sume[] = {{"Field10", "Suma_Vrednost", 5},
                {"Field11", "Suma_Odobreno", 6},
                {"Field13", "Suma_Placeno", 7},
                {"Field14", "Suma_Saldo", 8}};
    for (const auto& z : sume) {
        // Taking position and width from the column table keeps each total under its own amounts;
        // index 5, for example, is Vrednost at 5900.
        const KolonaKirLikvi& k = kKoloneKirLikvi[z.kolona];
        Objekat& o = pi.polje(QLatin1String(z.ime), QLatin1String(z.zbir), k.levo, 40, k.sirina,
                              240, podebljan);
        o.format = kIznosKirLikvi;
        o.poravnanje = Poravnanje::Desno;
    }
    Sekcija& zz = r.dodajSekciju(s("SectionZaglavlje"), Oblast::PodnozjeIzvestaja, 600);
    zz.tekst(s("txtFirma"), 0, 40, 6000, 240, QString(), obican);
    zz.tekst(s("txtNapomena"), 0, 300, kKrajKirLikvi, 260, QString(), obican);
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    modStampa::UpisiFirmu(r);
    // The text box is found by name and used without a check, so Section1 must already have been
    // built with an object called txtTelefoni.
    r.objekat(s("txtTelefoni"))->tekst = telefoniFirmeKirLikvi();
    return r;
}

// Gives an empty set with one field for each column of the layout; the four amounts are doubles,
// so a caller can add rows straight away.
RecordSet NoviSkup() {
    QVector<PoljeDefinicija> p;
    p.push_back({s("Red_Br"), AdoTip::adInteger, 4});
    p.push_back({s("Br_Dok"), AdoTip::adVarWChar, 100});
    p.push_back({s("Datum"), AdoTip::adDate, 8});
    p.push_back({s("Valuta"), AdoTip::adDate, 8});
    p.push_back({s("Kupac"), AdoTip::adVarWChar, 150});
    for (const char* ime : {"Vrednost", "Odobreno", "Placeno", "Saldo"})
        p.push_back({s(ime), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    const struct {
        int rb;
        const char* kupac;
        double vrednost, odobreno, placeno;
    } redovi[] = {{1, "Kupac", 1234.56, 0, 1000}, {2, "Drugi", 333.27, 33.3, 0}};
    // The row number also serves as the day of the month, so it has to stay a valid day. The
    // balance is worked out here: 1234.56 - 0 - 1000 = 234.56 for the first row and 333.27 - 33.3
    // - 0 = 299.97 for the second.
    for (const auto& x : redovi) {
        rs.AddNew();
        rs.setValue(s("Red_Br"), x.rb);
        rs.setValue(s("Br_Dok"), QString(QString::number(x.rb) + s("/26")));
        rs.setValue(s("Datum"), QDateTime(QDate(2026, 3, x.rb), QTime(0, 0)));
        rs.setValue(s("Valuta"), QDateTime(QDate(2026, 4, x.rb), QTime(0, 0)));
        rs.setValue(s("Kupac"), s(x.kupac));
        rs.setValue(s("Vrednost"), x.vrednost);
        rs.setValue(s("Odobreno"), x.odobreno);
        rs.setValue(s("Placeno"), x.placeno);
        rs.setValue(s("Saldo"), x.vrednost - x.odobreno - x.placeno);
        rs.Update();
    }
    // Adding rows leaves the cursor on the last one, so it is put back for a reader that starts
    // from the current row.
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::rptKIR_Likvi
