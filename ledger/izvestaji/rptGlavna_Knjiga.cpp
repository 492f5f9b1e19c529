/*
 * Lays out the general ledger overview with its eight amount columns and shows it over the rows
 * given. napravi uses one column grid for the headings, the detail fields and the footer totals,
 * and Prikazi lays the result out over a RecordSet and passes it to the viewer. No total is
 * computed here: the footer prints the finished texts of p.sume, so they agree with the rows only
 * if the caller took both from the same data.
 */
#include "ledger/izvestaji/rptGlavna_Knjiga.h"

#include "ledger/nalozi/RedBilansa.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptGlavna_Knjiga {

using namespace report;

namespace {
constexpr int kKontoRptGlavnaKnjiga = 1000, kNaziv = 3700, kIznos = 1390;
// Amount column i starts at 4700 + i * 1390: column 0 at 4700, column 7 at 14430. The grid ends at
// 15820, which is why the page is landscape.
constexpr int kPrviIznosRptGlavnaKnjiga = kKontoRptGlavnaKnjiga + kNaziv;
// These are only object names, but their order must match Postavke::sume, since the footer loop
// pairs kSume[i] with p.sume[i].
const char* const kSume[] = {"txtPsDug",  "txtPsPot",  "txtPromDug",  "txtPromPot",
                             "txtUkuDug", "txtUkuPot", "txtSaldoDug", "txtSaldoPot"};
}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    const Font obican{QStringLiteral("Arial"), 8};
    const Font podebljan{QStringLiteral("Arial"), 8, true};

    Sekcija& zi =
        r.dodajSekciju(QStringLiteral("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1000);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    zi.tekst(QStringLiteral("lblNaslov"), 4500, 400, 6000, 400, QStringLiteral("Glavna knjiga"),
             {QStringLiteral("Arial"), 14, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(QStringLiteral("txtRazdoblje"), 4500, 760, 6000, 240, p.txtRazdoblje, obican)
        .poravnanje = Poravnanje::Centar;
    zi.tekst(QStringLiteral("lblDatumStampe"), 12400, 0, 1500, 240, QStringLiteral("Datum {tampe:"),
             obican);
    zi.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 13900, 0, 1500, 240, obican);

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 560);
    ledger::izvestaji::DodajNasloveIznosa(zs, kKontoRptGlavnaKnjiga, kPrviIznosRptGlavnaKnjiga,
                                          kIznos, podebljan);

    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 250);
    d.polje(QStringLiteral("fldKonto"), QStringLiteral("KON_KONTO"), 0, 0, kKontoRptGlavnaKnjiga,
            240, obican);
    d.polje(QStringLiteral("fldNaziv"), QStringLiteral("KON_NAZIV"), kKontoRptGlavnaKnjiga, 0,
            kNaziv - 60, 240, obican);
    for (int i = 0; i < 8; ++i) {
        // kIznosi names the row's column for place i, so its order has to be that of the headings
        // and of p.sume; otherwise amounts print under the wrong heading.
        Objekat& o =
            d.polje(QStringLiteral("fldIznos%1").arg(i), QLatin1String(RedBilansa::kIznosi[i]),
                    kPrviIznosRptGlavnaKnjiga + i * kIznos, 0, kIznos - 40, 240, obican);
        o.format = QStringLiteral("#,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }

    Sekcija& pi =
        r.dodajSekciju(QStringLiteral("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 340);
    pi.linija(QStringLiteral("linUkupno"), kPrviIznosRptGlavnaKnjiga, 10,
              kPrviIznosRptGlavnaKnjiga + 8 * kIznos, 10);
    // The totals arrive as formatted strings, so unlike the detail fields they get no number
    // format, only the right alignment.
    for (int i = 0; i < 8; ++i)
        pi.tekst(QLatin1String(kSume[i]), kPrviIznosRptGlavnaKnjiga + i * kIznos, 60, kIznos - 40,
                 240, p.sume[i], podebljan)
            .poravnanje = Poravnanje::Desno;

    Sekcija& ps = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(QStringLiteral("lblStr"), 14200, 40, 500, 240, QStringLiteral("Str."), obican);
    ps.polje(QStringLiteral("fldStrana"), Izvor::Strana, 14700, 40, 700, 240, obican);
    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
    return r;
}

void Prikazi(const Postavke& p, const RecordSet& redovi) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(redovi), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptGlavna_Knjiga
