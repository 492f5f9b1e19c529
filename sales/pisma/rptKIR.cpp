/*
 * Builds the landscape layout of the issued-invoice VAT book, an empty record set with matching
 * fields and a two-row sample. One column table drives the headings, the record fields and the
 * footer totals, so the three line up. Field names tie layout to data: napravi binds each column
 * to a field that NoviSkup must define under the same name. PostaviStope changes a finished
 * layout, so it comes after napravi.
 */
#include "sales/pisma/rptKIR.h"

#include "data/Tekst.h"
#include "sales/pisma/IzgledKnjigePDV.h"

namespace zorel::rptKIR {

using namespace report;

namespace {

// A column: its field, left edge, width, printed number and heading lines.
struct KolonaRptKIR {
    const char* polje;
    int levo, sirina;
    const char* broj;
    std::initializer_list<const char*> naslov;
};
// Each column starts where the one before it ends: 270 + 405 = 675, the left edge of P2, and so on
// to 14385 + 840 = 15225. A changed width therefore also moves the later edges, the group headings
// and the limits tested in napravi. With P6 not printed, the printed number is one behind the
// field number from P7 on.
const KolonaRptKIR kKoloneRptKIR[] = {
    {"P1", 270, 405, "1", {"Rbr", "u", "KIR"}},
    {"P2", 675, 720, "2", {"Datum", "knji`enja"}},
    {"P3", 1395, 735, "3", {"Broj", "ra~una"}},
    {"P4", 2130, 735, "4", {"Datum", "izdavanja", "ra~una"}},
    {"P5", 2865, 2715, "5", {}},
    {"P7", 5580, 930, "6", {"Ukupna", "naknada", "sa PDV-om"}},
    {"P8", 6510, 855, "7", {"Oslobo|en", "promet", "sa pravom", "na odbitak", "preth. por."}},
    {"P9", 7365, 855, "8", {"Oslobo|en", "promet", "bez prava", "na odbitak", "preth. por."}},
    {"P10", 8220, 855, "9", {"Sa pravom", "na odbitak", "preth. por."}},
    {"P11", 9075, 855, "10", {"Bez prava", "na odbitak", "preth. por."}},
    {"P12", 9930, 900, "11", {"Osnovica"}},
    {"P13", 10830, 900, "12", {"Iznos PDV"}},
    {"P14", 11730, 900, "13", {"Osnovica"}},
    {"P15", 12630, 900, "14", {"Iznos PDV"}},
    {"P16", 13530, 855, "15", {"Ukupan", "promet", "bez PDV"}},
    {"P17",
     14385,
     840,
     "16",
     {"Ukupan", "promet", "sa pravom", "na odbitak", "prethodnog", "poreza bez", "PDV"}},
};
constexpr int kKrajRptKIR = knjigaPDV::kKraj;
constexpr int kRed = knjigaPDV::kRed;
constexpr int kVrhKolona = 1500;

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    const Font& mali = knjigaPDV::fontovi().mali;
    const Font& obican = knjigaPDV::fontovi().obican;

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 2750);
    knjigaPDV::naslov(zs, s("Knjiga izdatih ra~una"));
    zs.tekst(s("txtRazdoblje"), 0, 1080, kKrajRptKIR, 220, s("Razdoblje"), obican).poravnanje =
        Poravnanje::Centar;
    zs.okvir(s("boxKolone"), 0, 1350, kKrajRptKIR, 1380);
    zs.tekst(s("lblRbr"), 0, kVrhKolona, 270, kRed, s("Rbr"), mali);
    // Each group spans whole columns: lblOslobodjen covers P8 to P11 (6510 + 3420 = 9930),
    // lblIzvoz P10 and P11, txtStopa1 P12 and P13, txtStopa2 P14 and P15.
    const struct {
        const char* ime;
        int levo, sirina, vrh;
        const char* tekst;
    } grupe[] = {{"lblOslobodjen", 6510, 3420, 1360, "Oslobo|en promet"},
                 {"lblIzvoz", 8220, 1710, 1510, "Izvoz"},
                 {"lblOporezivi", 9930, 3600, 1360, "Oporezivi promet"},
                 {"txtStopa1", 9930, 1800, 1510, "Po stopi od 18%"},
                 {"txtStopa2", 11730, 1800, 1510, "Po stopi od 8%"}};
    for (const auto& g : grupe)
        zs.tekst(QLatin1String(g.ime), g.levo, g.vrh, g.sirina, kRed, QLatin1String(g.tekst), mali)
            .poravnanje = Poravnanje::Centar;
    for (const KolonaRptKIR& k : kKoloneRptKIR) {
        // Under one group heading a column's text starts at 1510 (P8), under two at 1660 (P10,
        // P12); P16 at 13530 is past the groups and uses kVrhKolona.
        const QString p = QLatin1String(k.polje);
        // The rated, export and exempt columns stand under their group headings.
        const int vrh = k.levo >= 8220 && k.levo < 13530  ? 1660
                        : k.levo >= 6510 && k.levo < 8220 ? 1510
                                                          : kVrhKolona;
        int i = 0;
        // P5 has no heading lines in the table, so without this branch its column would show only
        // the printed number.
        if (p == s("P5")) {
            zs.tekst(s("txtOpis"), k.levo, vrh, k.sirina, 3 * kRed, s("Kupac\nsedi{te\nPIB"), mali)
                .mozeRasti = true;
        } else {
            for (const char* red : k.naslov) {
                zs.tekst(s("lbl") + p + QLatin1Char('_') + QString::number(i), k.levo,
                         vrh + kRed * i, k.sirina, kRed, QLatin1String(red), mali)
                    .poravnanje = Poravnanje::Centar;
                ++i;
            }
        }
        zs.tekst(s("lblBroj") + p, k.levo, 2570, k.sirina, kRed, QLatin1String(k.broj), mali)
            .poravnanje = Poravnanje::Centar;
    }

    Sekcija& d = knjigaPDV::detalji(r);
    for (const KolonaRptKIR& k : kKoloneRptKIR) {
        const QString p = QLatin1String(k.polje);
        Objekat& o = d.polje(s("fld") + p, p, k.levo, 10, k.sirina, 220, obican);
        if (p == s("P2") || p == s("P4")) o.format = s("dd.MM.yyyy");
        // The digits after the P decide what is an amount: P17 gives 17, P5 gives 5. A name such
        // as P11a would give 0 and be left out both here and in the totals.
        if (p.mid(1).toInt() >= 7) knjigaPDV::iznos(r, o, p);
    }

    Sekcija& pi = knjigaPDV::ukupno(r, 2865);
    for (const KolonaRptKIR& k : kKoloneRptKIR) {
        const QString p = QLatin1String(k.polje);
        const int n = p.mid(1).toInt();
        // A total is widened by 200 to the left and keeps its right edge: P8's runs from 6310 to
        // 7365. P7's ends at 6510, so the two overlap and need separate lines.
        if (n < 7) continue;
        // P8, P10, ... on the first line, P7, P9, ... on the second, each under its column.
        knjigaPDV::zbir(pi, p, k.levo - 200, k.sirina + 200, n % 2 == 0 ? 1 : 2);
    }

    knjigaPDV::zavrsi(r);
    return r;
}

RecordSet NoviSkup() {
    QVector<PoljeDefinicija> p{
        {s("P1"), AdoTip::adInteger, 4},    {s("P2"), AdoTip::adDate, 8},
        {s("P3"), AdoTip::adVarWChar, 20},  {s("P4"), AdoTip::adDate, 8},
        {s("P5"), AdoTip::adVarWChar, 200}, {s("P6"), AdoTip::adVarWChar, 20}};
    for (int i = 7; i <= 17; ++i) p.push_back({s("P") + QString::number(i), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    // In both rows P7 is P12 plus P13 (100 + 20 = 120). P6, P8 to P11, P14 and P15 stay unset, so
    // the sample also shows empty cells.
    for (int i = 1; i <= 2; ++i) {
        rs.AddNew();
        rs.setValue(s("P1"), i);
        rs.setValue(s("P2"), QDateTime(QDate(2026, 3, i), QTime(0, 0)));
        rs.setValue(s("P3"), QString::number(i));
        rs.setValue(s("P4"), QDateTime(QDate(2026, 3, i), QTime(0, 0)));
        rs.setValue(s("P5"), s("Kupac"));
        rs.setValue(s("P7"), 120.0);
        rs.setValue(s("P12"), 100.0);
        rs.setValue(s("P13"), 20.0);
        rs.setValue(s("P16"), 100.0);
        rs.setValue(s("P17"), 100.0);
        rs.Update();
    }
    rs.MoveFirst();
    return rs;
}

// Both headings are looked up by name, so r must be a layout from napravi. With rates 20 and 0 the
// first heading is rewritten and the second keeps its text.
void PostaviStope(Izvestaj& r, const report::Stope& st) {
    if (st.prva > 0) r.objekat(s("txtStopa1"))->tekst = report::NaslovStope(st.prva);
    if (st.druga > 0) r.objekat(s("txtStopa2"))->tekst = report::NaslovStope(st.druga);
}

}  // namespace zorel::rptKIR
