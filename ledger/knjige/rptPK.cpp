/*
 * Lays out the PK book as a landscape report and shows it on screen or printer through the shared
 * report window. The layout is built from settings alone, and the rows are joined to it only at
 * the end, through field names made of a prefix and a suffix from knjigaPK::kIznosi. That one list
 * drives the captions, the detail amounts, the brought-forward and carried sums and the totals, so
 * the bands keep the same columns. Positions come from a few width constants, so a changed width
 * moves every band together.
 */
#include "ledger/knjige/rptPK.h"

#include "data/RecordSet.h"
#include "ledger/knjige/KolonePK.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptPK {

using namespace report;
using ledger::izvestaji::uYu;

namespace {
// Widths of the row number, date, description and one amount column. kIznos is a width, while
// knjigaPK::kIznosi is the list of amount suffixes.
constexpr int kRbr = 400, kDatum = 750, kOpis = 1850, kIznos = 600;
constexpr int kPrvi = kRbr + kDatum + kOpis;  // the first amount's left edge
// Right edge of the table: 3000 + 21 * 600 = 15600. The 21 is written out and not read from
// knjigaPK::kIznosi, so a change in the number of amounts has to be made here too.
constexpr int kKraj = kPrvi + 21 * kIznos;
const QString kFormatRptPK = QStringLiteral("##,##0.00");

// Left edge of amount column i, counted from 0: levo(0) is 3000 and levo(20) is 15000.
int levo(std::size_t i) { return kPrvi + int(i) * kIznos; }

// One amount per column: the fields named `vrsta` + suffix ("PK_DONOS_4a").
void iznosiRptPK(Sekcija& s, const char* ime, const QString& vrsta, int vrh, const Font& f) {
    for (std::size_t i = 0; i < knjigaPK::kIznosi.size(); ++i) {
        const QString k = QLatin1String(knjigaPK::kIznosi[i]);
        // The suffix goes into the object's name as well as its field, which keeps the names apart
        // within a band; the caller's prefix keeps the bands apart. The width is 20 short of the
        // column so that right-aligned figures don't touch the next one.
        Objekat& o = s.polje(QLatin1String(ime) + k, vrsta + k, levo(i), vrh, kIznos - 20, 200, f);
        o.format = kFormatRptPK;
        o.poravnanje = Poravnanje::Desno;
    }
}
}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    const Font sitan{QStringLiteral("Arial"), 5};
    const Font obican{QStringLiteral("Arial"), 6};
    const Font podebljan{QStringLiteral("Arial"), 6, true};
    // One total per amount, for instance "Suma_4a" over the field "PK_4a". The report footer reads
    // these totals back by the prefix "Suma_", so both places must use the same spelling.
    for (const char* k : knjigaPK::kIznosi)
        r.zbir(QStringLiteral("Suma_") + QLatin1String(k),
               QStringLiteral("PK_") + QLatin1String(k));

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 2650);
    const struct {
        const char* labela;
        const char* ime;
        QString tekst;
        int vrh;
    } obveznik[] = {{"Obveznik:", "txtObveznik", uYu(p.firma.naziv), 0},
                    {"Adresa:", "txtMesto", uYu(p.firma.punaAdresa()), 220},
                    {"Op{tina:", "txtOpstina", uYu(p.firma.opstina), 440},
                    {"Delatnost:", "txtDelatnost", uYu(p.firma.sifraDelatnosti), 660}};
    for (const auto& o : obveznik) {
        // mid(3) drops "txt", so the caption of "txtObveznik" is named "lblObveznik".
        zs.tekst(QStringLiteral("lbl") + QLatin1String(o.ime).mid(3), 0, o.vrh, 1000, 200,
                 QLatin1String(o.labela), obican);
        zs.tekst(QLatin1String(o.ime), 1050, o.vrh, 5000, 200, o.tekst, podebljan);
    }
    zs.tekst(QStringLiteral("lblSifraObveznika"), 0, 880, 3500, 200,
             QStringLiteral("[ifra obveznika kod poreskog organa:"), obican);
    zs.tekst(QStringLiteral("lblNaslov"), 6500, 0, 6000, 300,
             QStringLiteral("POSLOVNA KNJIGA PRIHODA I RASHODA"),
             {QStringLiteral("Arial"), 11, true})
        .poravnanje = Poravnanje::Centar;
    zs.tekst(QStringLiteral("lblObrazac"), kKraj - 1500, 0, 1500, 200,
             QStringLiteral("Obrazac PK-1"), podebljan);
    zs.tekst(QStringLiteral("lblGodina"), 8500, 350, 800, 200, QStringLiteral("Godina:"), obican);
    // A year of 0, the default in Postavke, leaves the place blank.
    zs.tekst(QStringLiteral("txtGodina"), 9350, 350, 800, 200,
             p.txtGodina > 0 ? QString::number(p.txtGodina) : QString(), podebljan);

    // The group titles over their columns, then each column's caption and number.
    const auto preko = [&](const char* ime, const char* tekst, std::size_t od, std::size_t doK,
                           int vrh) {
        // od and doK are 0-based amount columns, both included, hence doK + 1 for the right edge.
        // Columns 0 to 5 give a left edge of 3000 and a width of 6600 - 3000 = 3600.
        zs.tekst(QLatin1String(ime), levo(od), vrh, levo(doK + 1) - levo(od), 200,
                 QLatin1String(tekst), podebljan)
            .poravnanje = Poravnanje::Centar;
    };
    preko("lblPrihod", "PRIHOD OD DELATNOSTI", 0, 5, 1150);
    preko("lblProdaja", "od prodaje dobara", 0, 2, 1350);
    preko("lblUsluge", "od usluga", 3, 4, 1350);
    preko("lblPDV", "P D V", 7, 9, 1350);
    preko("lblRacun", "Promet preko ra~una", 19, 20, 1350);
    const auto kolona = [&](const QString& ime, const QString& tekst, const QString& broj, int x,
                            int sirina) {
        // The caption box ends at 1570 + 800 = 2370, just above the number row at 2380, which
        // itself ends at 2580, above the rule at 2620.
        Objekat& n = zs.tekst(QStringLiteral("lbl") + ime, x, 1570, sirina - 20, 800, tekst, sitan);
        n.mozeRasti = true;
        zs.tekst(QStringLiteral("lblBroj") + ime, x, 2380, sirina - 20, 200, broj, podebljan)
            .poravnanje = Poravnanje::Centar;
    };
    kolona(QStringLiteral("1"), QStringLiteral("Rbr."), QStringLiteral("1"), 0, kRbr);
    kolona(QStringLiteral("2"), QStringLiteral("Datum"), QStringLiteral("2"), kRbr, kDatum);
    kolona(QStringLiteral("3"), QStringLiteral("Opis"), QStringLiteral("3"), kRbr + kDatum, kOpis);
    // kNatpisi is read with the index of kIznosi, so the two lists must stay in the same order.
    // The suffix serves both as the object's name and as the printed column number.
    for (std::size_t i = 0; i < knjigaPK::kIznosi.size(); ++i)
        kolona(QLatin1String(knjigaPK::kIznosi[i]), QLatin1String(knjigaPK::kNatpisi[i]),
               QLatin1String(knjigaPK::kIznosi[i]), levo(i), kIznos);
    zs.linija(QStringLiteral("linZaglavlje"), 0, 2620, kKraj, 2620);

    Sekcija& donos =
        r.dodajSekciju(QStringLiteral("ZaglavljeStrane2"), Oblast::ZaglavljeStrane, 240);
    // No condition is set on this band's objects, so "DONOS" is asked for on the first page too,
    // unlike "PRENOS" below.
    donos.tekst(QStringLiteral("lblDonos"), kRbr + kDatum, 20, kOpis, 200, QStringLiteral("DONOS"),
                podebljan);
    iznosiRptPK(donos, "fldDonos", QStringLiteral("PK_DONOS_"), 20, podebljan);

    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 220);
    d.polje(QStringLiteral("fldPK1"), QStringLiteral("PK_1"), 0, 0, kRbr - 20, 200, obican)
        .poravnanje = Poravnanje::Desno;
    d.polje(QStringLiteral("fldPK2"), QStringLiteral("PK_2"), kRbr, 0, kDatum - 20, 200, obican)
        .format = QStringLiteral("dd.MM.yyyy");
    d.polje(QStringLiteral("fldPK3"), QStringLiteral("PK_3"), kRbr + kDatum, 0, kOpis - 20, 200,
            obican)
        .mozeRasti = true;
    iznosiRptPK(d, "fldPK", QStringLiteral("PK_"), 0, obican);

    Sekcija& pi =
        r.dodajSekciju(QStringLiteral("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1000);
    pi.linija(QStringLiteral("linUkupno"), 0, 10, kKraj, 10);
    pi.tekst(QStringLiteral("lblSveUkupno"), kRbr + kDatum, 40, kOpis, 200,
             QStringLiteral("Sve ukupno:"), podebljan);
    iznosiRptPK(pi, "fldUkupno", QStringLiteral("Suma_"), 40, podebljan);
    pi.tekst(QStringLiteral("lblSastavio"), 1000, 600, 2000, 200, QStringLiteral("sastavio"),
             obican);
    pi.tekst(QStringLiteral("lblOdgovornoLice"), kKraj - 3000, 600, 2000, 200,
             QStringLiteral("odgovorno lice"), obican);

    Sekcija& ps = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 520);
    ps.tekst(QStringLiteral("lblStr"), kKraj - 1600, 280, 400, 200, QStringLiteral("str."), obican);
    ps.polje(QStringLiteral("fldStrana"), Izvor::Strana, kKraj - 1150, 280, 400, 200, obican);
    ps.tekst(QStringLiteral("lblOd"), kKraj - 700, 280, 200, 200, QStringLiteral("/"), obican);
    ps.polje(QStringLiteral("fldUkupnoStrana"), Izvor::UkupnoStrana, kKraj - 450, 280, 400, 200,
             obican);
    // "PRENOS" is left off on the last page.
    const report::Uslov nijePoslednja = [](const Kontekst& k) {
        // On page 2 of 3 the test holds; on page 3 it fails, and so it does on page 1 of a
        // one-page report.
        return k.strana() < k.vrednost(Izvor::UkupnoStrana).toInt();
    };
    ps.tekst(QStringLiteral("lblPrenos"), kRbr + kDatum, 20, kOpis, 200, QStringLiteral("PRENOS"),
             podebljan)
        .uslov = nijePoslednja;
    iznosiRptPK(ps, "fldPrenos", QStringLiteral("PK_PRENOS_"), 20, podebljan);
    // iznosiRptPK takes no condition, so the carried sums get theirs here, picked by name. The
    // prefix must match the one passed above; the page numbers in the same band don't match it and
    // stay on every page.
    for (Objekat& o : ps.objekti)
        if (o.ime.startsWith(QLatin1String("fldPrenos"))) o.uslov = nijePoslednja;
    return r;
}

// The list has to carry the fields PK_1 to PK_3 and, for each suffix, PK_, PK_DONOS_ and
// PK_PRENOS_, since the layout finds them by these names.
void Prikazi(const Postavke& p, const RecordSet& lista) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(lista), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptPK
