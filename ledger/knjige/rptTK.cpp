/*
 * Lays out the trade book and shows it with the current printer. The header, the title and the
 * detail rows are set here, while the amount columns and the brought-forward, carried and total
 * bands come from the shared helpers of PrenosKnjige.h. One description of the three amount
 * columns is handed to all those helpers, which keeps the figures of the different bands under one
 * another.
 */
#include "ledger/knjige/rptTK.h"

#include "data/RecordSet.h"
#include "ledger/knjige/PrenosKnjige.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptTK {

using namespace report;
using ledger::izvestaji::uYu;

namespace {
constexpr int kKrajRptTK = 10900;

// Field name and left edge of each amount column, with the table's right edge. The edges 6700,
// 8100 and 9500 are repeated in the header captions of napravi, so a column must be moved in both
// places.
knjige::Prenosi prenosiRptTK() {
    return {.kolone = {{QStringLiteral("Zaduzenje"), 6700},
                       {QStringLiteral("Razduzenje"), 8100},
                       {QStringLiteral("Iznos_Uplate"), 9500}},
            .kraj = kKrajRptTK};
}
}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    const Font obican{QStringLiteral("Arial"), 7};
    const Font podebljan{QStringLiteral("Arial"), 8, true};
    const knjige::Prenosi prenosi = prenosiRptTK();
    // The title is chosen in rising order of precedence: the default, then the one by date, then
    // strNaslov. An end date of 31.12.2009 keeps the default and 1.1.2010 changes it; an invalid
    // date also keeps it.
    QString naslov = QStringLiteral("TRGOVA^KA KNJIGA");
    if (p.dtDo.isValid() && p.dtDo.year() >= 2010) naslov = QStringLiteral("KEPU knjiga");
    // Line breaks are removed without a space in their place, so "A\nB" prints as "AB"; the title
    // has a single line of 400 units.
    if (!p.strNaslov.isEmpty()) naslov = uYu(p.strNaslov).remove(QLatin1Char('\n'));

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 1900);
    zs.tekst(QStringLiteral("txtNaslov"), 0, 0, kKrajRptTK, 400, naslov,
             {QStringLiteral("Arial"), 14, true})
        .poravnanje = Poravnanje::Centar;
    zs.tekst(QStringLiteral("lblLager"), 0, 450, 600, 240, QStringLiteral("lager"), obican);
    zs.tekst(QStringLiteral("txtLager"), 650, 450, 4000, 240, uYu(p.txtLager), podebljan);
    zs.tekst(QStringLiteral("txtNazivFirme"), 0, 700, 5000, 240, uYu(p.firma.naziv), podebljan);
    zs.tekst(QStringLiteral("lblTrgovac"), 0, 950, 900, 240, QStringLiteral("Trgovac:"), obican);
    zs.tekst(QStringLiteral("txtTrgovac"), 950, 950, 4000, 240, uYu(p.firma.kontaktOsoba), obican);
    zs.tekst(QStringLiteral("lblMesto"), 0, 1200, 900, 240, QStringLiteral("Mesto:"), obican);
    zs.tekst(QStringLiteral("txtMesto"), 950, 1200, 6000, 240, uYu(p.firma.punaAdresa()), obican);
    zs.tekst(QStringLiteral("lblDatumStampe"), 7600, 450, 1300, 240,
             QStringLiteral("Datum {tampe:"), obican);
    zs.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 8950, 450, 1300, 240, obican);
    zs.polje(QStringLiteral("fldStrana"), Izvor::Strana, 7600, 700, 600, 240, obican).poravnanje =
        Poravnanje::Desno;
    zs.tekst(QStringLiteral("lblStrana"), 8250, 700, 800, 240, QStringLiteral("strana."), obican);
    // Two-line captions are made of two entries, such as "Datum" at 1500 and "knji`enja" at 1700.
    // "Iznos dinara" spans the two columns beneath it: 6700 + 2750 = 9450, which is also 8100 +
    // 1350.
    const struct {
        const char* ime;
        int levo, vrh, sirina;
        const char* tekst;
    } naslovi[] = {
        {"lblRbr", 0, 1500, 500, "Rbr"},
        {"lblDatum", 550, 1500, 900, "Datum"},
        {"lblKnjizenja", 550, 1700, 900, "knji`enja"},
        {"lblOpis", 1500, 1500, 5100, "Opis knji`enja"},
        {"lblIznosDinara", 6700, 1450, 2750, "Iznos dinara"},
        {"lblZaduzenje", 6700, 1650, 1350, "Zadu`enje"},
        {"lblRazduzenje", 8100, 1650, 1350, "Razdu`enje"},
        {"lblUplaceno", 9500, 1450, 1350, "Upla}eno na"},
        {"lblZiro", 9500, 1650, 1350, "`iro-ra~un"},
    };
    for (const auto& n : naslovi)
        zs.tekst(QLatin1String(n.ime), n.levo, n.vrh, n.sirina, 220, QLatin1String(n.tekst),
                 podebljan);
    zs.linija(QStringLiteral("linZaglavlje"), 0, 1890, kKrajRptTK, 1890);

    knjige::dodajDonos(r, prenosi);

    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 230);
    d.polje(QStringLiteral("fldRbr"), QStringLiteral("Red_Br"), 0, 0, 450, 220, obican).poravnanje =
        Poravnanje::Desno;
    d.polje(QStringLiteral("fldDatum"), QStringLiteral("Datum"), 550, 0, 900, 220, obican).format =
        QStringLiteral("dd.MM.yyyy");
    // The description ends at 6600, short of the first amount at 6700, so a long text has to grow
    // downwards.
    d.polje(QStringLiteral("fldOpis"), QStringLiteral("Opis"), 1500, 0, 5100, 220, obican)
        .mozeRasti = true;
    knjige::dodajIznose(d, prenosi, obican);
    knjige::dodajUkupnoIPrenos(r, prenosi);
    // A page footer of its own, added after the helper's bands, for the signature and the page
    // count, such as "2 od 5". Its page number is named fldStrana2 because the header already has
    // a fldStrana.
    Sekcija& potpis =
        r.dodajSekciju(QStringLiteral("PodnozjeStrane2"), Oblast::PodnozjeStrane, 300);
    potpis.tekst(QStringLiteral("lblOdgovorno"), 7600, 40, 2000, 220,
                 QStringLiteral("Odgovorno lice"), obican);
    potpis.polje(QStringLiteral("fldStrana2"), Izvor::Strana, 0, 40, 500, 220, obican);
    potpis.tekst(QStringLiteral("lblOd"), 520, 40, 300, 220, QStringLiteral("od"), obican);
    potpis.polje(QStringLiteral("fldUkupnoStrana"), Izvor::UkupnoStrana, 850, 40, 500, 220, obican);
    return r;
}

// The rows come in as clsTK builds them: Red_Br, Datum, Opis and the amounts are looked up by
// name.
void Prikazi(const Postavke& p, const RecordSet& knjiga) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(knjiga), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptTK
