/*
 * Lays out the trade record book as a report definition and shows it filled with the book's rows.
 * napravi draws the page header, hands the body to the shared carry-forward code of PrenosKnjige,
 * then completes two footers that it finds by name. prenosiRptKEPO tells that shared code which
 * fields are summed and where they stand. Prikazi joins the definition with the record set and
 * passes the result on with the current printer. Captions and summed columns share hand-set left
 * edges, so a column has to be moved in both places.
 */
#include "retail/kepu/rptKEPO.h"

#include "data/RecordSet.h"
#include "ledger/knjige/PrenosKnjige.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKEPO {

using namespace report;
using ledger::izvestaji::uYu;

namespace {
// Right edge of the layout: the last column starts at 9500 and is 1350 wide, so it ends at 10850,
// just inside.
constexpr int kKrajRptKEPO = 10900;

// The edges 6700, 8100 and 9500 are those of lblZaduzenje, lblRazduzenje and lblIznosDinara in
// napravi; if they differ, the sums no longer stand under their headings.
knjige::Prenosi prenosiRptKEPO() {
    return {.kolone = {{QStringLiteral("Zaduzenje"), 6700},
                       {QStringLiteral("Razduzenje"), 8100},
                       {QStringLiteral("Iznos_Uplate"), 9500}},
            .kraj = kKrajRptKEPO,
            .font = {QStringLiteral("ZurichCond"), 8, true}};
}
}  // namespace

// napravi does not call this: the caller puts the result into Postavke::txtNaslov. For example,
// lngPlId 12 with blnTudjaRoba gives the warehouse title, and blnKomision set as well brings back
// the plain one.
QString Naslov(const clsZLG& zlg) {
    if (zlg.lngPlId > 0 && zlg.blnTudjaRoba && !zlg.blnKomision && !zlg.blnMaloprodaja)
        return QStringLiteral("KEPU SKLADI[TAR");
    return QStringLiteral("KEPU KNJIGA");
}

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    const Font obican{QStringLiteral("ZurichCond"), 7};
    const Font podebljan{QStringLiteral("ZurichCond"), 8, true};
    const knjige::Prenosi prenosi = prenosiRptKEPO();

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 2150);
    // The title goes in without uYu, unlike the data texts below, because Naslov already returns
    // it in the bracket spelling of the captions.
    zs.tekst(QStringLiteral("txtNaslov"), 0, 0, kKrajRptKEPO, 400, p.txtNaslov,
             {QStringLiteral("ZurichCond"), 14, true})
        .poravnanje = Poravnanje::Centar;
    const struct {
        const char* ime;
        int vrh;
        QString tekst;
        const Font& font;
    } redovi[] = {{"txtLager", 450, uYu(p.txtLager), podebljan},
                  {"txtNaziv", 700, uYu(p.firma.naziv), podebljan},
                  {"txtAdresa", 950, uYu(p.firma.punaAdresa()), obican},
                  {"txtOJ", 1200, uYu(p.txtOJ), obican},
                  {"txtAdresaLagera", 1450, uYu(p.txtAdresaLagera), obican}};
    for (const auto& red : redovi)
        zs.tekst(QLatin1String(red.ime), 0, red.vrh, 7000, 240, red.tekst, red.font);
    zs.tekst(QStringLiteral("lblDatumStampe"), 7600, 450, 1300, 240,
             QStringLiteral("Datum {tampe:"), obican);
    zs.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 8950, 450, 1300, 240, obican);
    zs.tekst(QStringLiteral("lblStr"), 7600, 700, 500, 240, QStringLiteral("str."), obican);
    zs.polje(QStringLiteral("fldStr"), Izvor::Strana, 8150, 700, 600, 240, obican);
    const struct {
        const char* ime;
        int levo, vrh, sirina;
        const char* tekst;
    } naslovi[] = {
        {"lblRbr", 0, 1850, 500, "Rbr"},
        {"lblDatum", 550, 1850, 900, "Datum"},
        {"lblOpis", 1500, 1850, 5100, "Opis knji`enja"},
        {"lblZaduzenje", 6700, 1850, 1350, "Zadu`enje"},
        {"lblRazduzenje", 8100, 1850, 1350, "Razdu`enje"},
        {"lblUplaceno", 9500, 1450, 1350, "Upla}eno na "},
        {"lblZiro", 9500, 1650, 1350, "`iro-ra~un"},
        {"lblIznosDinara", 9500, 1850, 1350, "Iznos dinara"},
    };
    for (const auto& n : naslovi)
        zs.tekst(QLatin1String(n.ime), n.levo, n.vrh, n.sirina, 220, QLatin1String(n.tekst),
                 podebljan);
    zs.linija(QStringLiteral("linZaglavlje"), 0, 2120, kKrajRptKEPO, 2120);

    // Must come before the footers are touched: napravi itself adds just the page header, and the
    // lookups below dereference their result unchecked. The 5100 repeats the width of lblOpis.
    knjige::dodajTeloKnjige(r, prenosi, 5100, obican);

    Sekcija& potpis = *r.sekcija(QStringLiteral("PodnozjeIzvestaja"));
    // Leaves room for the signature line drawn at 1050.
    potpis.visina = 1100;
    potpis.tekst(QStringLiteral("lblMP"), 4500, 600, 800, 220, QStringLiteral("M.P."), obican);
    potpis.tekst(QStringLiteral("lblOdgovorno"), 7600, 600, 2000, 220,
                 QStringLiteral("Odgovorno lice"), obican);
    potpis.linija(QStringLiteral("linPotpis"), 7600, 1050, kKrajRptKEPO, 1050);

    Sekcija& prenos = *r.sekcija(QStringLiteral("PodnozjeStrane"));
    prenos.polje(QStringLiteral("fldStrana"), Izvor::Strana, 0, 40, 500, 220, obican);
    prenos.tekst(QStringLiteral("lblOd"), 520, 40, 300, 220, QStringLiteral("od"), obican);
    prenos.polje(QStringLiteral("fldUkupnoStrana"), Izvor::UkupnoStrana, 850, 40, 500, 220, obican);
    return r;
}

void Prikazi(const Postavke& p, const RecordSet& knjiga) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(knjiga), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptKEPO
