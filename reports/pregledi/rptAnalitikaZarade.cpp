/*
 * Lays out the margin report by article and fills it from a recordset. napravi builds the layout
 * with its header, captions, two nested groups, detail line and footers, and leaves the variable
 * texts empty. Slozi takes that layout, writes the texts into objects it finds by name, translates
 * it if a language is set, shows or hides the supplier sections and runs the rows through it. One
 * column table places captions, values and sums, so they stay under one another.
 */
#include "reports/pregledi/rptAnalitikaZarade.h"

#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/TabelaIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::rptAnalitikaZarade {
namespace {

using namespace report;

constexpr int kSirinaAZ = kA4Sirina - 956;

// polje is both the field read from the rows and the tail of the object names ("lbl" and "fld"
// before it). A non-empty format also marks a numeric column, whose caption and values are
// right-aligned.
struct KolonaAZ {
    const char* polje;
    const char* naslov;
    int levo, sirina;
    const char* format;
};
// Each column starts 50 after the end of the one before: the name ends at 850 + 2800 = 3650 and
// the unit starts at 3700. Widening a column means moving every column to its right.
const KolonaAZ kKoloneAZ[] = {
    {"ROB_SIFRA", "[ifra", 0, 800, ""},
    {"ROB_NAZIV", "Naziv", 850, 2800, ""},
    {"JM_OZNAKA", "Jm", 3700, 400, ""},
    {"KOLICINA", "Koli~ina", 4150, 900, kFormatKolicine},
    {"NABAVNA_VREDNOST", "Nabavna vrednost", 5100, 1450, "##,##0.00"},
    {"PRODAJNA_VREDNOST", "Prodajna vrednost", 6600, 1450, "##,##0.00"},
    {"ZARADA", "Zarada", 8100, 1200, "##,##0.00"},
    {"UCESCE", "U~e{}e", 9350, 1000, "##,##0.00"},
};
// The spelling must match kKoloneAZ exactly, since kolonaAZ compares case. UCESCE is added up like
// the values, so a group's share is the sum of its rows' shares and is not worked out from the
// group's totals.
const char* const kSume[] = {"NABAVNA_VREDNOST", "PRODAJNA_VREDNOST", "ZARADA", "UCESCE"};

const KolonaAZ& kolonaAZ(const char* polje) {
    for (const KolonaAZ& k : kKoloneAZ)
        if (qstrcmp(k.polje, polje) == 0) return k;
    // An unknown name gets the first column, so a misspelt sum would print at the left edge over
    // the article codes instead of failing.
    return kKoloneAZ[0];
}

// A footer: its caption and the sums of its scope.
void podnozje(Izvestaj& r, Sekcija& sek, const char* tekst, const QString& prefiks, Opseg opseg,
              int grupa) {
    sek.linija(s("lin") + prefiks, kolonaAZ("NABAVNA_VREDNOST").levo, 10, kSirinaAZ, 10);
    sek.tekst(s("lbl") + prefiks, 950, 40, 4800, 250, s(tekst), fontTabele(8, true));
    for (const char* p : kSume) {
        const KolonaAZ& k = kolonaAZ(p);
        // The prefix keeps the footers' sums apart: ZARADA is summed as GrupaZARADA,
        // DobavljacZARADA and UkupnoZARADA, and the field placed below reads its sum by that same
        // name.
        const QString ime = prefiks + QLatin1String(p);
        r.zbir(ime, QLatin1String(p), Operacija::Suma, opseg, grupa);
        Objekat& o = sek.polje(s("fld") + ime, ime, k.levo, 40, k.sirina, 250, fontTabele(8, true));
        o.format = s("##,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }
}

}  // namespace

Izvestaj napravi(bool poGrupama) {
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1700);
    // Objects with an empty text are placeholders. Slozi looks them up by name, so a name changed
    // here must be changed there too.
    z.tekst(s("txtNaziv"), 0, 0, 6000, 260, QString(), fontTabele(9, true));
    z.tekst(s("txtAdresa"), 0, 260, 6000, 260, QString(), fontTabele(9));
    z.tekst(s("lblDatumStampe"), 7600, 0, 1600, 260, s("Datum {tampe:"), fontTabele(8));
    Objekat& d =
        z.polje(s("fldDatumStampe"), Izvor::DatumStampe, 9250, 0, 1700, 260, fontTabele(8));
    d.format = s("dd.MM.yyyy");
    d.poravnanje = Poravnanje::Desno;
    z.tekst(s("lblStrana"), 9250, 260, 1700, 260, s("str. {N}"), fontTabele(8)).poravnanje =
        Poravnanje::Desno;
    z.tekst(s("txtNaslov"), 0, 650, kSirinaAZ, 400, s("Analitika zarade"), fontTabele(14, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("txtLager"), 0, 1100, 6000, 260, QString(), fontTabele(9));
    z.tekst(s("txtRazdoblje"), 0, 1380, 6000, 260, QString(), fontTabele(9));

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 340);
    for (const KolonaAZ& k : kKoloneAZ) {
        Objekat& o = zs.tekst(s("lbl") + QLatin1String(k.polje), k.levo, 20, k.sirina, 260,
                              QLatin1String(k.naslov), fontTabele(8, true));
        if (k.format[0]) o.poravnanje = Poravnanje::Desno;
    }
    zs.linija(s("linNaslovi"), 0, 320, kSirinaAZ, 320);

    // The groups break where the field changes in the rows' order.
    const QString dob = s("DOBAVLJAC"), grp = s("GRP_RED_BR");
    // The first group added is the outer one. The rows must come sorted by the outer field and
    // then the inner: suppliers in the order A, B, A would give A two headers and two partial
    // totals.
    const int prva = r.dodajGrupu(poGrupama ? s("Grupa") : s("Dobavljac"), poGrupama ? grp : dob);
    const int druga = r.dodajGrupu(poGrupama ? s("Dobavljac") : s("Grupa"), poGrupama ? dob : grp);
    // Sections are tied to a field's group, whichever level it has. With poGrupama, GRP_RED_BR is
    // prva and DOBAVLJAC druga, so gGrp = prva and gDob = druga, and the same lambdas serve both
    // orders.
    const int gDob = poGrupama ? druga : prva, gGrp = poGrupama ? prva : druga;
    const auto zaglavljeDobavljaca = [&] {
        Sekcija& zd = r.dodajSekciju(s("ZaglavljeDobavljaca"), Oblast::ZaglavljeGrupe, 300, gDob);
        zd.tekst(s("lblDobKup"), 0, 30, 1300, 250, s("Dobavlja~:"), fontTabele(9, true));
        zd.polje(s("fldDobavljac"), dob, 1350, 30, 9000, 250, fontTabele(9, true));
    };
    const auto zaglavljeGrupe = [&] {
        Sekcija& zg = r.dodajSekciju(s("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 300, gGrp);
        zg.tekst(s("lblGrupa"), 300, 30, 700, 250, s("Grupa:"), fontTabele(8, true));
        zg.polje(s("fldGrpRedBr"), grp, 1000, 30, 500, 250, fontTabele(8, true));
        zg.polje(s("fldGrpNaziv"), s("GRP_NAZIV"), 1550, 30, 6000, 250, fontTabele(8, true));
    };
    if (poGrupama) {
        zaglavljeGrupe();
        zaglavljeDobavljaca();
    } else {
        zaglavljeDobavljaca();
        zaglavljeGrupe();
    }

    Sekcija& dt = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 250);
    for (const KolonaAZ& k : kKoloneAZ) {
        Objekat& o = dt.polje(s("fld") + QLatin1String(k.polje), QLatin1String(k.polje), k.levo, 0,
                              k.sirina, 240, fontTabele(8));
        o.format = QLatin1String(k.format);
        if (k.format[0]) o.poravnanje = Poravnanje::Desno;
    }

    const auto podnozjeGrupe = [&] {
        Sekcija& pg = r.dodajSekciju(s("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 320, gGrp);
        podnozje(r, pg, "Ukupno po grupi:", s("Grupa"), Opseg::Grupa, gGrp);
    };
    const auto podnozjeDobavljaca = [&] {
        Sekcija& pd = r.dodajSekciju(s("PodnozjeDobavljaca"), Oblast::PodnozjeGrupe, 320, gDob);
        podnozje(r, pd, "Ukupno po dobavlja~u:", s("Dobavljac"), Opseg::Grupa, gDob);
    };
    // Footers are added in the reverse order of the headers, the inner group's first, so that a
    // group's total closes before the total that contains it.
    if (poGrupama) {
        podnozjeDobavljaca();
        podnozjeGrupe();
    } else {
        podnozjeGrupe();
        podnozjeDobavljaca();
    }
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 360);
    // The sums run over the whole report, so there is no group to name and -1 is passed.
    podnozje(r, f, "Sve ukupno:", s("Ukupno"), Opseg::Izvestaj, -1);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p) {
    Izvestaj r = napravi(p.poGrupama);
    modStampa::UpisiFirmu(r);
    // Runs after UpisiFirmu, so that the texts it leaves in these two objects are brought into the
    // 7-bit code of the report font.
    for (const char* o : {"txtNaziv", "txtAdresa"})
        if (Objekat* x = r.objekat(s(o)))
            x->tekst = modFont::WinUYu(modFont::UnicodeUWin(x->tekst));
    r.objekat(s("txtNaslov"))->tekst = p.naslov;
    r.objekat(s("lblDobKup"))->tekst = p.dobKup;
    // The order matters: the title and the supplier label are set before the translation, which
    // therefore works on the screen's wording. The period and the location are written after it
    // and print exactly as given.
    if (p.jzId >= 0) modMultiKulti::PrevediIzvestaj(r, p.jzId, false, QString());
    r.objekat(s("txtRazdoblje"))->tekst = p.razdoblje;
    r.objekat(s("txtLager"))->tekst = p.lager;
    // The header and the footer go together. Only the sections are hidden: the DOBAVLJAC group and
    // its sums stay in the layout.
    for (const char* sek : {"ZaglavljeDobavljaca", "PodnozjeDobavljaca"})
        r.sekcija(s(sek))->vidljiva = p.saDobavljacima;
    return r.slozi(redovi);
}

}  // namespace zorel::rptAnalitikaZarade
