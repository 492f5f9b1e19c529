/*
 * Builds the layout of the general ledger journal and shows it over the rows given. napravi
 * declares the totals, the voucher group and the sections, with the helpers here for column
 * positions and amount fields and TekstPerioda for the two date lines. Prikazi then lays the
 * result out over a RecordSet and hands it to the viewer. Fields find their data by column name,
 * so the rows must carry the ZKN_, SKN_, KON_ and DOK_ names used below.
 */
#include "ledger/izvestaji/rptDnevnik.h"

#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptDnevnik {

using namespace report;
using ledger::izvestaji::datumTekst;

namespace {
const QString kFormatRptDnevnik = QStringLiteral("#,##0.00");
constexpr int kKontoRptDnevnik = 1100, kNaziv = 4200, kIznos = 1500, kNapomena = 2300;
// The left edges follow from the widths: debit at 5300, note at 6800, credit at 9100, and the
// table ends at 10600. Widening one column shifts those to its right, but the captions with
// literal positions, such as those of the voucher header, stay where they are.
constexpr int kDuguje = kKontoRptDnevnik + kNaziv, kNap = kDuguje + kIznos,
              kPotrazuje = kNap + kNapomena;

// Adds one right-aligned amount field, 60 units narrower than its column so that neighbouring
// amounts keep a gap. The top is fixed at 0, which suits the detail row; napravi moves the fields
// of the voucher footer afterwards.
void iznosRptDnevnik(Sekcija& s, const QString& ime, const QString& izvor, int levo,
                     const Font& f) {
    Objekat& o = s.polje(ime, izvor, levo, 0, kIznos - 60, 240, f);
    o.format = kFormatRptDnevnik;
    o.poravnanje = Poravnanje::Desno;
}
}  // namespace

// Either bound may be missing: with only doDana valid the text is the title, " do: " and that
// date. The bounds are not compared, so a reversed pair is printed as given. napravi relies on the
// empty result for two invalid dates to hide the section.
QString TekstPerioda(const QString& naslov, const QDate& od, const QDate& doDana) {
    if (!od.isValid() && !doDana.isValid()) return QString();
    QString t = naslov;
    if (od.isValid()) t += QStringLiteral(" od: ") + datumTekst(od);
    if (doDana.isValid()) t += QStringLiteral(" do: ") + datumTekst(doDana);
    return t;
}

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    const Font obican{QStringLiteral("Arial"), 8};
    const Font podebljan{QStringLiteral("Arial"), 8, true};
    // The same two columns are summed twice: per group for the voucher footer, and with the
    // default scope for the report footer. Index 0 means the Nalog group added below, so a group
    // added ahead of it would change what these totals refer to.
    r.zbir(QStringLiteral("SumaDuguje"), QStringLiteral("SKN_DUGUJE"), Operacija::Suma,
           Opseg::Grupa, 0);
    r.zbir(QStringLiteral("SumaPotrazuje"), QStringLiteral("SKN_POTRAZUJE"), Operacija::Suma,
           Opseg::Grupa, 0);
    r.zbir(QStringLiteral("UkupnoDuguje"), QStringLiteral("SKN_DUGUJE"));
    r.zbir(QStringLiteral("UkupnoPotrazuje"), QStringLiteral("SKN_POTRAZUJE"));
    r.dodajGrupu(QStringLiteral("Nalog"), QStringLiteral("ZKN_ID"));

    Sekcija& zi =
        r.dodajSekciju(QStringLiteral("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 900);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    zi.tekst(QStringLiteral("lblNaslov"), 2500, 400, 6000, 400,
             QStringLiteral("Dnevnik glavne knjige"), {QStringLiteral("Arial"), 14, true})
        .poravnanje = Poravnanje::Centar;
    // The { here, like the ` in other captions, is the 7-bit spelling of a national letter and
    // must stay as typed. p.dokument goes through uYu before it joins such text.
    zi.tekst(QStringLiteral("lblDatumStampe"), 7800, 0, 1400, 240, QStringLiteral("Datum {tampe:"),
             obican);
    zi.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 9200, 0, 1300, 240, obican);

    // Each filter line has a section of its own because visibility is set per section: with only
    // the posting dates given, secDatumKnjizenja shows and the other two are hidden.
    Sekcija& sd = r.dodajSekciju(QStringLiteral("secDokument"), Oblast::ZaglavljeIzvestaja, 260);
    sd.tekst(
        QStringLiteral("txtDokument"), 0, 0, 8000, 240,
        QStringLiteral("Dokument: ") + QStringLiteral(" : ") + ledger::izvestaji::uYu(p.dokument),
        podebljan);
    sd.vidljiva = !p.dokument.isEmpty();
    const QString dok = TekstPerioda(QStringLiteral("Datum dokumenta: "), p.dokOd, p.dokDo);
    Sekcija& sdd =
        r.dodajSekciju(QStringLiteral("secDatumDokumenta"), Oblast::ZaglavljeIzvestaja, 260);
    sdd.tekst(QStringLiteral("txtPeriodDokumenta"), 0, 0, 8000, 240, dok, obican);
    sdd.vidljiva = !dok.isEmpty();
    const QString knj = TekstPerioda(QStringLiteral("Datum knji`enja: "), p.knjOd, p.knjDo);
    Sekcija& sdk =
        r.dodajSekciju(QStringLiteral("secDatumKnjizenja"), Oblast::ZaglavljeIzvestaja, 260);
    sdk.tekst(QStringLiteral("txtPeriodKnjizenja"), 0, 0, 8000, 240, knj, obican);
    sdk.vidljiva = !knj.isEmpty();

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 300);
    zs.tekst(QStringLiteral("lblKonto"), 0, 20, kKontoRptDnevnik, 240, QStringLiteral("Konto"),
             podebljan);
    zs.tekst(QStringLiteral("lblNazivKonta"), kKontoRptDnevnik, 20, kNaziv, 240,
             QStringLiteral("Naziv konta"), podebljan);
    zs.tekst(QStringLiteral("lblDuguje"), kDuguje, 20, kIznos - 60, 240, QStringLiteral("Duguje"),
             podebljan)
        .poravnanje = Poravnanje::Desno;
    zs.tekst(QStringLiteral("lblNapomena"), kNap, 20, kNapomena, 240, QStringLiteral("Napomena"),
             podebljan);
    zs.tekst(QStringLiteral("lblPotrazuje"), kPotrazuje, 20, kIznos - 60, 240,
             QStringLiteral("Potra`uje"), podebljan)
        .poravnanje = Poravnanje::Desno;
    zs.linija(QStringLiteral("linZaglavlje"), 0, 290, kPotrazuje + kIznos, 290);

    // The last argument ties this header to group 0, Nalog. PodnozjeNaloga passes the same index,
    // and the two must change together.
    Sekcija& zg = r.dodajSekciju(QStringLiteral("ZaglavljeNaloga"), Oblast::ZaglavljeGrupe, 300, 0);
    zg.tekst(QStringLiteral("lblBrDok"), 0, 40, 800, 240, QStringLiteral("Br Dok:"), podebljan);
    zg.polje(QStringLiteral("fldBrDok"), QStringLiteral("ZKN_BR_DOK"), 800, 40, 1300, 240, obican);
    zg.tekst(QStringLiteral("lblDatum"), 2150, 40, 650, 240, QStringLiteral("Datum:"), podebljan);
    zg.polje(QStringLiteral("fldDatum"), QStringLiteral("ZKN_DAT_DOK"), 2800, 40, 1000, 240, obican)
        .format = QStringLiteral("dd.MM.yyyy");
    zg.tekst(QStringLiteral("lblNapomenaNaloga"), 3850, 40, 950, 240, QStringLiteral("Napomena:"),
             podebljan);
    zg.polje(QStringLiteral("fldOpis"), QStringLiteral("ZKN_OPIS"), 4800, 40, 2900, 240, obican);
    zg.tekst(QStringLiteral("lblDokument"), 7750, 40, 950, 240, QStringLiteral("Dokument:"),
             podebljan);
    zg.polje(QStringLiteral("fldDokNaziv"), QStringLiteral("DOK_NAZIV"), 8700, 40, 1900, 240,
             obican);

    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 250);
    d.polje(QStringLiteral("fldKonto"), QStringLiteral("KON_KONTO"), 0, 0, kKontoRptDnevnik, 240,
            obican);
    d.polje(QStringLiteral("fldNazivKonta"), QStringLiteral("KON_NAZIV"), kKontoRptDnevnik, 0,
            kNaziv - 60, 240, obican);
    iznosRptDnevnik(d, QStringLiteral("fldDuguje"), QStringLiteral("SKN_DUGUJE"), kDuguje, obican);
    d.polje(QStringLiteral("fldNapomena"), QStringLiteral("SKN_NAPOMENA"), kNap, 0, kNapomena - 60,
            240, obican);
    iznosRptDnevnik(d, QStringLiteral("fldPotrazuje"), QStringLiteral("SKN_POTRAZUJE"), kPotrazuje,
                    obican);

    Sekcija& pg = r.dodajSekciju(QStringLiteral("PodnozjeNaloga"), Oblast::PodnozjeGrupe, 340, 0);
    pg.linija(QStringLiteral("linNalog"), kDuguje, 10, kPotrazuje + kIznos, 10);
    pg.tekst(QStringLiteral("lblRedniBroj"), 0, 40, 1100, 240, QStringLiteral("Redni broj:"),
             podebljan);
    pg.polje(QStringLiteral("fldRedniBroj"), QStringLiteral("ZKN_RED_BR"), 1100, 40, 900, 240,
             podebljan);
    pg.tekst(QStringLiteral("lblUkupnoPoNalogu"), 2600, 40, 2000, 240,
             QStringLiteral("Ukupno po nalogu:"), podebljan);
    iznosRptDnevnik(pg, QStringLiteral("fldSumaDuguje"), QStringLiteral("SumaDuguje"), kDuguje,
                    podebljan);
    iznosRptDnevnik(pg, QStringLiteral("fldSumaPotrazuje"), QStringLiteral("SumaPotrazuje"),
                    kPotrazuje, podebljan);
    // iznosRptDnevnik put the two totals at top 0, while the captions of this footer stand at 40.
    // The loop brings every field to 40 and passes over the line at 10, which is not a Polje. It
    // has to run after the last field is added.
    for (Objekat& o : pg.objekti)
        if (o.vrsta == VrstaObjekta::Polje) o.vrh = 40;

    Sekcija& pi =
        r.dodajSekciju(QStringLiteral("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 340);
    pi.tekst(QStringLiteral("lblSveUkupno"), 2600, 40, 2000, 240, QStringLiteral("Sve ukupno:"),
             podebljan);
    iznosRptDnevnik(pi, QStringLiteral("fldUkupnoDuguje"), QStringLiteral("UkupnoDuguje"), kDuguje,
                    podebljan);
    iznosRptDnevnik(pi, QStringLiteral("fldUkupnoPotrazuje"), QStringLiteral("UkupnoPotrazuje"),
                    kPotrazuje, podebljan);

    Sekcija& ps = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(QStringLiteral("lblStr"), 9400, 40, 400, 240, QStringLiteral("Str."), obican);
    ps.polje(QStringLiteral("fldStrana"), Izvor::Strana, 9800, 40, 600, 240, obican);

    // DodajZaglavljeFirme was given only the header section and no company data; the data comes in
    // here, so this call must follow it.
    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
    return r;
}

void Prikazi(const Postavke& p, const RecordSet& redovi) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(redovi), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptDnevnik
