/*
 * Builds a report with a chart in its header and rows of a name, two amounts and a share below it.
 * napravi lays out the design as sections of named objects; Slozi then looks those objects up by
 * name, puts in the firm, the title, the chart and the replaced headings or fields, and lays the
 * result out over the rows. One column table drives both the headings and the detail fields, which
 * keeps them aligned.
 */
#include "reports/pregledi/rptNajboljiPartneri.h"

#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/TabelaIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptNajboljiPartneri {
namespace {

using namespace report;

// The title, the chart and the heading rule span this width. The columns carry their own
// positions, the last ending at 9300 + 1650 = 10950, so a change here does not move them.
constexpr int kSirinaNP = kA4Sirina - 956;

struct KolonaNP {
    const char* polje;
    const char* naslov;
    int levo, sirina;
    bool broj;
};
// polje is used three ways: Duguje gives the heading lblDuguje, the detail object fldDuguje and
// the data field Duguje. Slozi finds the amount columns by these names.
const KolonaNP kKoloneNP[] = {
    {"Naziv", "Naziv", 0, 5200, false},
    {"Duguje", "Duguje", 5300, 1900, true},
    {"Potrazuje", "Potra`uje", 7300, 1900, true},
    {"Postotak", "Postotak", 9300, 1650, true},
};

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 7300);
    z.tekst(s("txtNaziv"), 0, 0, 6000, 260, QString(), fontTabele(9, true));
    z.tekst(s("txtAdresa"), 0, 260, 6000, 260, QString(), fontTabele(9));
    z.tekst(s("lblDatumStampe"), 7600, 0, 1600, 260, s("Datum {tampe:"), fontTabele(8));
    Objekat& d =
        z.polje(s("fldDatumStampe"), Izvor::DatumStampe, 9250, 0, 1700, 260, fontTabele(8));
    d.format = s("dd.MM.yyyy");
    d.poravnanje = Poravnanje::Desno;
    z.tekst(s("txtNaslov"), 0, 700, kSirinaNP, 400, s("Najbolji kupci"), fontTabele(14, true))
        .poravnanje = Poravnanje::Centar;
    // The chart ends at 1250 + 5900 = 7150, inside the section's height of 7300.
    z.slika(s("imgGraf"), QImage(), 0, 1250, kSirinaNP, 5900);

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 340);
    for (const KolonaNP& k : kKoloneNP) {
        Objekat& o = zs.tekst(s("lbl") + QLatin1String(k.polje), k.levo, 20, k.sirina, 260,
                              QLatin1String(k.naslov), fontTabele(9, true));
        if (k.broj) o.poravnanje = Poravnanje::Desno;
    }
    zs.linija(s("linNaslovi"), 0, 320, kSirinaNP, 320);

    Sekcija& dt = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 260);
    for (const KolonaNP& k : kKoloneNP) {
        Objekat& o = dt.polje(s("fld") + QLatin1String(k.polje), QLatin1String(k.polje), k.levo, 0,
                              k.sirina, 250, fontTabele(9));
        if (k.broj) {
            o.format = s("##,##0.00");
            o.poravnanje = Poravnanje::Desno;
        }
    }
    Sekcija& ps = r.dodajSekciju(s("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(s("lblStrana"), kSirinaNP - 1500, 20, 1500, 260, s("str. {N}"), fontTabele(8))
        .poravnanje = Poravnanje::Desno;
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p) {
    Izvestaj r = napravi();
    // The design leaves both firm texts empty, so the firm is written before the loop re-encodes
    // them for the 7-bit report.
    modStampa::UpisiFirmu(r);
    for (const char* o : {"txtNaziv", "txtAdresa"})
        if (Objekat* x = r.objekat(s(o)))
            x->tekst = modFont::WinUYu(modFont::UnicodeUWin(x->tekst));
    r.objekat(s("txtNaslov"))->tekst = p.naslov;
    r.objekat(s("imgGraf"))->slika = p.grafik;
    // Only the source of the field changes, not its name: with poljePrvog "X", fldDuguje keeps its
    // place and format but reads X.
    const auto kolona = [&](const char* polje, const QString& naslov, const QString& izvor) {
        if (!naslov.isEmpty()) r.objekat(s("lbl") + QLatin1String(polje))->tekst = naslov;
        if (!izvor.isEmpty()) r.objekat(s("fld") + QLatin1String(polje))->izvor = izvor;
    };
    kolona("Duguje", p.naslovPrvog, p.poljePrvog);
    kolona("Potrazuje", p.naslovDrugog, p.poljeDrugog);
    return r.slozi(redovi);
}

}  // namespace zorel::rptNajboljiPartneri
