/*
 * Lays out the flat-rate turnover book and shows it filled with the book's rows. napravi draws a
 * two-line title, the firm and the column headings, has the shared carry-forward body of
 * PrenosKnjige add the rows and sums, and then puts the page numbers into the page footer.
 * prenosiRptKPO gives that body its three income fields, with edges and width that the headings
 * repeat. Prikazi fills the definition from the record set and passes it on with the current
 * printer.
 */
#include "retail/kepu/rptKPO.h"

#include "data/RecordSet.h"
#include "ledger/knjige/PrenosKnjige.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKPO {

using namespace report;
using ledger::izvestaji::uYu;

namespace {
constexpr int kKrajRptKPO = 10900;
// Width shared by the three income columns and their headings. From 5800, 7500 and 9200 they end
// at 7400, 9100 and 10800, which leaves 100 between neighbours and keeps the last one inside
// kKrajRptKPO.
constexpr int kSirinaRptKPO = 1600;

// The left edges here are repeated in the heading table of napravi, so a column is moved in both.
// The width is given explicitly because these columns are set wider than the headings of the trade
// book.
knjige::Prenosi prenosiRptKPO() {
    return {.kolone = {{QStringLiteral("Prihod_Proizvodi"), 5800},
                       {QStringLiteral("Prihod_Usluge"), 7500},
                       {QStringLiteral("Prihod_Ukupno"), 9200}},
            .sirina = kSirinaRptKPO,
            .kraj = kKrajRptKPO,
            .font = {QStringLiteral("ZurichCond"), 8, true}};
}
}  // namespace

Izvestaj napravi(const ledger::izvestaji::PodaciFirme& firma) {
    Izvestaj r;
    const Font obican{QStringLiteral("ZurichCond"), 7};
    const Font podebljan{QStringLiteral("ZurichCond"), 8, true};
    const knjige::Prenosi prenosi = prenosiRptKPO();

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 2100);
    const Font naslov{QStringLiteral("ZurichCond"), 12, true};
    zs.tekst(QStringLiteral("lblNaslov"), 0, 0, kKrajRptKPO, 320,
             QStringLiteral("KNJIGA O OSTVARENOM PROMETU"), naslov)
        .poravnanje = Poravnanje::Centar;
    zs.tekst(QStringLiteral("lblNaslov2"), 0, 330, kKrajRptKPO, 320,
             QStringLiteral(" PAU[ALNO OPOREZOVANIH OBVEZNIKA"), naslov)
        .poravnanje = Poravnanje::Centar;
    zs.tekst(QStringLiteral("txtNaziv"), 0, 750, 7000, 240, uYu(firma.naziv), podebljan);
    zs.tekst(QStringLiteral("txtAdresa"), 0, 1000, 7000, 240, uYu(firma.punaAdresa()), obican);
    zs.tekst(QStringLiteral("lblDatumStampe"), 7600, 750, 1300, 240,
             QStringLiteral("Datum {tampe:"), obican);
    zs.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 8950, 750, 1300, 240, obican);
    // The income headings are stacked: lblPrihod at 1350 is 5000 wide and so spans all three
    // columns, 5800 to 10800, with two caption lines for each column under it at 1600 and 1800.
    const struct {
        const char* ime;
        int levo, vrh, sirina;
        const char* tekst;
    } naslovi[] = {
        {"lblRbr", 0, 1800, 500, "Rbr"},
        {"lblDatum", 550, 1800, 900, "Datum"},
        {"lblOpis", 1500, 1800, 4200, "Opis knji`enja"},
        {"lblPrihod", 5800, 1350, 5000, "Prihod od delatnosti"},
        {"lblProizvodi1", 5800, 1600, kSirinaRptKPO, "Od prodaje"},
        {"lblProizvodi2", 5800, 1800, kSirinaRptKPO, "proizvoda"},
        {"lblUsluge1", 7500, 1600, kSirinaRptKPO, "Od ozvr{enih"},
        {"lblUsluge2", 7500, 1800, kSirinaRptKPO, "usluga"},
        {"lblUkupno1", 9200, 1600, kSirinaRptKPO, "Svega prihodi"},
        {"lblUkupno2", 9200, 1800, kSirinaRptKPO, "delatnosti"},
    };
    // The left edge decides the alignment: lblOpis at 1500 stays left, while lblUsluge1 at 7500 is
    // centred over its amounts.
    for (const auto& n : naslovi)
        zs.tekst(QLatin1String(n.ime), n.levo, n.vrh, n.sirina, 220, QLatin1String(n.tekst),
                 podebljan)
            .poravnanje = n.levo >= 5800 ? Poravnanje::Centar : Poravnanje::Levo;
    zs.linija(QStringLiteral("linZaglavlje"), 0, 2070, kKrajRptKPO, 2070);

    // The description is 4200 wide, from 1500 to 5700, short of the first income column. This call
    // has to precede the footer lookup below, whose result is dereferenced unchecked.
    knjige::dodajTeloKnjige(r, prenosi, 4200, obican);

    Sekcija& prenos = *r.sekcija(QStringLiteral("PodnozjeStrane"));
    prenos.tekst(QStringLiteral("lblStr"), 0, 40, 300, 220, QStringLiteral("str."), obican);
    prenos.polje(QStringLiteral("fldStrana"), Izvor::Strana, 320, 40, 400, 220, obican);
    prenos.tekst(QStringLiteral("lblOd"), 740, 40, 250, 220, QStringLiteral("od"), obican);
    prenos.polje(QStringLiteral("fldUkupnoStrana"), Izvor::UkupnoStrana, 1000, 40, 400, 220,
                 obican);
    return r;
}

void Prikazi(const ledger::izvestaji::PodaciFirme& firma, const RecordSet& knjiga) {
    Izv_Opsti::PrikaziIzvestaj(napravi(firma).slozi(knjiga), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptKPO
