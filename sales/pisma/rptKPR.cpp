/*
 * Lays out the landscape VAT book of received invoices and supplies its empty record set and a
 * two-row sample. napravi walks one column table three times, for headings, record fields and
 * footer totals, so a column's edges are set in a single place. The amount fields are listed
 * twice, in kIznosi for the data and by a non-zero redZbira for the layout, and both lists must
 * name the same fields.
 */
#include "sales/pisma/rptKPR.h"

#include "data/Tekst.h"
#include "sales/pisma/IzgledKnjigePDV.h"

namespace zorel::rptKPR {

using namespace report;

namespace {

// A column: its field, left edge, width, printed number and heading lines; a double field
// totals on the first footer line or the second.
struct KolonaRptKPR {
    const char* polje;
    int levo, sirina;
    const char* broj;
    std::initializer_list<const char*> naslov;
    // Stored per column because P11a does not yield a usable number from its name. Neighbouring
    // amounts must take different lines, since their totals are wider than the columns.
    int redZbira;  // 0: no total
};
// Left edge plus width gives the next left edge, as in 5550 + 900 = 6450, and the last column ends
// at 14595 + 630 = 15225. Without P7 the printed number is one behind from P8 on; P11a takes
// number 11 and brings it level again, so P12 prints as 12.
const KolonaRptKPR kKoloneRptKPR[] = {
    {"P1", 270, 405, "1", {"Rbr", "u", "KPR"}, 0},
    {"P2", 675, 720, "2", {"Datum", "knji`enja"}, 0},
    {"P3", 1395, 720, "3", {"Datum", "pla}anja", "pri", "uvozu"}, 0},
    {"P4", 2115, 735, "4", {"Broj", "ra~una"}, 0},
    {"P5", 2850, 735, "5", {"Datum", "izdavanja", "ra~una"}, 0},
    {"P6", 3585, 1965, "6", {"Dobavlja~", "sedi{te", "PIB"}, 0},
    {"P8", 5550, 900, "7", {"Ukupna", "naknada", "sa PDV-om"}, 2},
    {"P9", 6450, 810, "8", {"Oslobo|ene", "nabavke"}, 1},
    {"P10", 7260, 810, "9", {"Nabavke od", "lica koja", "nisu obvez-", "nici PDV-a"}, 2},
    {"P11", 8070, 855, "10", {"Naknada", "za uvezena", "dobra na koja", "se ne pla}a PDV"}, 1},
    {"P11a", 8925, 855, "11", {"Poreska", "osnovica"}, 2},
    {"P12", 9780, 855, "12", {"Ukupan iznos", "prethodnog", "obra~unatog", "PDV-a"}, 1},
    {"P13", 10635, 855, "13", {"Iznos", "prethodnog", "PDV-a koji", "se mo`e", "odbiti"}, 2},
    {"P14", 11490, 855, "14", {"Iznos", "prethodnog", "PDV-a koji", "se ne mo`e", "odbiti"}, 1},
    {"P15", 12345, 810, "15", {"Vrednost", "bez", "PDV-a"}, 2},
    {"P16", 13155, 720, "16", {"Iznos", "PDV-a"}, 1},
    {"P17", 13875, 720, "17", {"Vrednost", "primljenih", "dobara"}, 2},
    {"P18", 14595, 630, "18", {"Iznos", "naknade", "od 5%"}, 1},
};
constexpr int kKrajRptKPR = knjigaPDV::kKraj;
constexpr int kRedKPR = knjigaPDV::kRed;
constexpr int kVrhKolonaKPR = 60;

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    const Font& mali = knjigaPDV::fontovi().mali;
    const Font& obican = knjigaPDV::fontovi().obican;

    knjigaPDV::naslov(r.dodajSekciju(s("ZaglavljeNaslov"), Oblast::ZaglavljeStrane, 1080),
                      s("Knjiga primljenih ra~una"));
    // Each text gets a section to itself, since it may grow to a second line. txtSelekcija starts
    // out empty.
    const struct {
        const char *sekcija, *ime, *tekst;
    } redovi[] = {{"secRazdoblje", "txtRazdoblje", "Razdoblje"},
                  {"secRazdobljeKnjizenja", "txtRazdobljeKnjizenja", "Razdoblje knjizenja"},
                  {"secSelekcija", "txtSelekcija", ""}};
    for (const auto& red : redovi) {
        // A caller's text may take a second line (the booking and the VAT periods).
        Objekat& o = r.dodajSekciju(QLatin1String(red.sekcija), Oblast::ZaglavljeStrane, 240)
                         .tekst(QLatin1String(red.ime), 0, 10, kKrajRptKPR, 220,
                                QLatin1String(red.tekst), obican);
        o.poravnanje = Poravnanje::Centar;
        o.mozeRasti = true;
    }

    Sekcija& zk = r.dodajSekciju(s("ZaglavljeKolona"), Oblast::ZaglavljeStrane, 1260);
    zk.okvir(s("boxKolone"), 0, 0, kKrajRptKPR, 1240);
    zk.tekst(s("lblRbr"), 0, kVrhKolonaKPR, 270, kRedKPR, s("Rbr"), mali);
    // The group headings end on column edges: 12345 + 1530 = 13875 closes P16, and 13875 + 1350 =
    // 15225 closes P18.
    zk.tekst(s("lblUvoz"), 12345, 10, 1530, kRedKPR, s("Uvoz"), mali).poravnanje =
        Poravnanje::Centar;
    zk.tekst(s("lblNaknada"), 13875, 10, 1350, 2 * kRedKPR, s("Naknada\npoljoprivredniku"), mali)
        .poravnanje = Poravnanje::Centar;
    for (const KolonaRptKPR& k : kKoloneRptKPR) {
        // Below the one-line group heading the column text starts at 30 + kRedKPR (P15, P16),
        // below the two-line one at 30 + 2 * kRedKPR (P17, P18), and elsewhere at 60.
        const QString p = QLatin1String(k.polje);
        // The import and farmer columns stand under their group headings.
        const int vrh = k.levo >= 13875   ? 10 + 2 * kRedKPR + 20
                        : k.levo >= 12345 ? 10 + kRedKPR + 20
                                          : kVrhKolonaKPR;
        int i = 0;
        for (const char* red : k.naslov) {
            zk.tekst(s("lbl") + p + QLatin1Char('_') + QString::number(i), k.levo,
                     vrh + kRedKPR * i, k.sirina, kRedKPR, QLatin1String(red), mali)
                .poravnanje = Poravnanje::Centar;
            ++i;
        }
        zk.tekst(s("lblBroj") + p, k.levo, 1080, k.sirina, kRedKPR, QLatin1String(k.broj), mali)
            .poravnanje = Poravnanje::Centar;
    }

    Sekcija& d = knjigaPDV::detalji(r);
    for (const KolonaRptKPR& k : kKoloneRptKPR) {
        const QString p = QLatin1String(k.polje);
        Objekat& o = d.polje(s("fld") + p, p, k.levo, 10, k.sirina, 220, obican);
        if (p == s("P2") || p == s("P3") || p == s("P5")) o.format = s("dd.MM.yyyy");
        // The supplier with its seat and tax number on lines of their own.
        if (p == s("P6")) o.mozeRasti = true;
        // One value decides both things: a column with a footer line is treated as an amount here
        // and totalled below.
        if (k.redZbira > 0) knjigaPDV::iznos(r, o, p);
    }

    Sekcija& pi = knjigaPDV::ukupno(r, 3585);
    for (const KolonaRptKPR& k : kKoloneRptKPR) {
        if (k.redZbira == 0) continue;
        const QString p = QLatin1String(k.polje);
        // Each total under its column, widened to the left over its neighbour's line.
        knjigaPDV::zbir(pi, p, k.levo - 250, k.sirina + 250, k.redZbira);
    }

    knjigaPDV::zavrsi(r);
    return r;
}

RecordSet NoviSkup() {
    QVector<PoljeDefinicija> p{{s("P1"), AdoTip::adInteger, 4},  {s("P2"), AdoTip::adDate, 8},
                               {s("P3"), AdoTip::adDate, 8},     {s("P4"), AdoTip::adVarWChar, 30},
                               {s("P5"), AdoTip::adDate, 8},     {s("P6"), AdoTip::adVarWChar, 200},
                               {s("P7"), AdoTip::adVarWChar, 20}};
    // P11a does not fit a numeric count from 8 to 18, so the names come from the list instead of a
    // counting loop.
    for (const char* i : kIznosi) p.push_back({QLatin1String(i), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    // P8 is P11a plus P12 (100 + 20 = 120), and P13 equals P12. P3, P7 and the remaining amounts
    // are left unset to show empty cells.
    for (int i = 1; i <= 2; ++i) {
        rs.AddNew();
        rs.setValue(s("P1"), i);
        rs.setValue(s("P2"), QDateTime(QDate(2026, 3, i), QTime(0, 0)));
        rs.setValue(s("P4"), QString::number(i));
        rs.setValue(s("P5"), QDateTime(QDate(2026, 3, i), QTime(0, 0)));
        rs.setValue(s("P6"), s("Dobavlja~"));
        rs.setValue(s("P8"), 120.0);
        rs.setValue(s("P11a"), 100.0);
        rs.setValue(s("P12"), 20.0);
        rs.setValue(s("P13"), 20.0);
        rs.Update();
    }
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::rptKPR
