/*
 * Builds a list of invoices grouped by salesperson, with a sum under each group and one at the
 * end. napravi makes the design: a column table gives the headings and detail fields, and ukupno
 * adds the same total block to the group footer and to the report footer. Slozi takes that design,
 * fills in the firm, translates it when a language is given, sets the period and lays it out over
 * the rows.
 */
#include "reports/pregledi/rptProdavciPoKupcima.h"

#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/TabelaIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptProdavciPoKupcima {
namespace {

using namespace report;

constexpr int kSirinaPK = kA4Sirina - 956;
// Shared by the amount column and by ukupno, so the totals stay under the amounts when the column
// moves: both run from 3200 to 3200 + 1800 = 5000.
constexpr int kLevoIznosa = 3200, kSirinaIznosa = 1800;

struct KolonaPK {
    const char* polje;
    const char* naslov;
    int levo, sirina;
    const char* format;
};
// The format also decides the alignment: one that starts with '#' marks a number and goes to the
// right. For an empty format the first character is the terminator, so text columns keep the
// default alignment.
const KolonaPK kKolonePK[] = {
    {"DATUM", "Datum", 200, 1200, "dd.MM.yyyy"},
    {"DUGUJE", "Iznos", kLevoIznosa, kSirinaIznosa, "##,##0.00"},
    {"Kupac", "Kupac", 5200, 3500, ""},
    {"BR_DOK", "Br. dok.", 8800, 1900, ""},
};

// Adds a rule, a caption and a sum of DUGUJE to a footer. `ime` names the sum and is also what the
// field reads, so it must be unique in the report: "Grupa" gives linGrupa, lblGrupa, fldGrupa and
// the sum Grupa. The caption's width, 3200 - 100 = 3100, leaves a gap before the amount.
void ukupno(Izvestaj& r, Sekcija& sek, const char* natpis, const QString& ime, Opseg opseg,
            int grupa) {
    sek.linija(s("lin") + ime, kLevoIznosa, 10, kLevoIznosa + kSirinaIznosa, 10);
    sek.tekst(s("lbl") + ime, 0, 40, kLevoIznosa - 100, 250, QLatin1String(natpis),
              fontTabele(9, true));
    r.zbir(ime, s("DUGUJE"), Operacija::Suma, opseg, grupa);
    Objekat& o =
        sek.polje(s("fld") + ime, ime, kLevoIznosa, 40, kSirinaIznosa, 250, fontTabele(9, true));
    o.format = s("##,##0.00");
    o.poravnanje = Poravnanje::Desno;
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.ime = s("rptProdavciPoKupcima");
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1700);
    z.tekst(s("txtNaziv"), 0, 0, 6000, 260, QString(), fontTabele(9, true));
    z.tekst(s("txtAdresa"), 0, 260, 6000, 260, QString(), fontTabele(9));
    z.tekst(s("lblDatumStampe"), 7600, 0, 1600, 260, s("Datum {tampe:"), fontTabele(8));
    Objekat& d =
        z.polje(s("fldDatumStampe"), Izvor::DatumStampe, 9250, 0, 1700, 260, fontTabele(8));
    d.format = s("dd.MM.yyyy");
    d.poravnanje = Poravnanje::Desno;
    z.tekst(s("txtNaslov"), 0, 650, kSirinaPK, 400, s("Prodavci po kupcima"), fontTabele(14, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblPeriod"), 0, 1150, 1300, 260, s("Za period:"), fontTabele(9));
    z.tekst(s("txtPeriod"), 1350, 1150, 4000, 260, QString(), fontTabele(9, true));
    z.tekst(s("txtDomaciInostrani"), 5500, 1150, 5000, 260, QString(), fontTabele(9));

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 340);
    for (const KolonaPK& k : kKolonePK) {
        Objekat& o = zs.tekst(s("lbl") + QLatin1String(k.polje), k.levo, 20, k.sirina, 260,
                              QLatin1String(k.naslov), fontTabele(9, true));
        if (k.format[0] == '#') o.poravnanje = Poravnanje::Desno;
    }
    zs.linija(s("linNaslovi"), 0, 320, kSirinaPK, 320);

    // The group's index ties together its header, its footer and the sum with group scope, so the
    // group is added before them.
    const int g = r.dodajGrupu(s("Prodavac"), s("Prodavac"));
    Sekcija& gz = r.dodajSekciju(s("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 300, g);
    gz.tekst(s("lblProdavac"), 0, 30, 1100, 250, s("Prodavac:"), fontTabele(9, true));
    gz.polje(s("fldProdavac"), s("Prodavac"), 1150, 30, kSirinaPK - 1150, 250, fontTabele(9, true));

    Sekcija& dt = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 260);
    for (const KolonaPK& k : kKolonePK) {
        Objekat& o = dt.polje(s("fld") + QLatin1String(k.polje), QLatin1String(k.polje), k.levo, 0,
                              k.sirina, 250, fontTabele(9));
        o.format = QLatin1String(k.format);
        if (k.format[0] == '#') o.poravnanje = Poravnanje::Desno;
    }
    Sekcija& gp = r.dodajSekciju(s("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 340, g);
    ukupno(r, gp, "Ukupno po prodavcu:", s("Grupa"), Opseg::Grupa, g);

    Sekcija& ps = r.dodajSekciju(s("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(s("lblStrana"), kSirinaPK - 1500, 20, 1500, 260, s("Str. {N}"), fontTabele(8))
        .poravnanje = Poravnanje::Desno;
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 380);
    // The sum over the whole report belongs to no group, hence -1.
    ukupno(r, f, "Sve ukupno:", s("Ukupno"), Opseg::Izvestaj, -1);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const QString& period, int jzId) {
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    for (const char* o : {"txtNaziv", "txtAdresa"})
        if (Objekat* x = r.objekat(s(o)))
            x->tekst = modFont::WinUYu(modFont::UnicodeUWin(x->tekst));
    // Translation comes before the period is filled in, so it works on the design's texts and not
    // on the period. Language 0 is translated too; a negative id skips the step.
    if (jzId >= 0) modMultiKulti::PrevediIzvestaj(r, jzId, false, QString());
    r.objekat(s("txtPeriod"))->tekst = period;
    return r.slozi(redovi);
}

}  // namespace zorel::rptProdavciPoKupcima
