/*
 * Builds three variants of one grouped list from a single routine, with the differences held in a
 * table indexed by Vrsta. napravi lays down the sections, registers the group and report totals
 * through zbiroviOS, sets the caller's texts and finally lets primeniPravilaStanjaOS decide what
 * is visible from the length of those texts. Prikazi converts the list's letters before laying it
 * out, and registruj offers each variant with empty settings under the name that Ime returns.
 */
#include "assets/os/rptOSStanje.h"

#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptOSStanje {

using namespace report;

namespace {

#define S QStringLiteral

// What sets the three layouts apart.
struct OpisIzgledaStanjaOS {
    // Becomes the report's name and, through Ime, the name it is registered under, so the two
    // cannot drift apart.
    const char* ime;
    const char* podnaslov;
    // Used twice: the group is formed on this field and its value is printed in the group header
    // next to naziv.
    const char* sifra;  // the group's code (its source) and name
    const char* naziv;
    const char* labelaGrupe;
    const char* prva;  // the detail's two text columns and their heads
    const char* naslovPrve;
    const char* druga;
    const char* naslovDruge;
    // The name differs between layouts, so creating the object, setting its text and applying its
    // rule all go through this field.
    const char* status;   // the status line's object
    bool sekcijaStatusa;  // the whole secStatus hides (else only the object)
};

// The order must match Vrsta, because the enum value is the index. The first two entries differ
// only in grouping; the third replaces the asset columns with the unit's code and name.
const OpisIzgledaStanjaOS kIzglediOSStanja[] = {
    {"rptOSPoGrupama", "- grupisano po amortizacionim grupama -", "Amgr_Sifra", "Amgr_Naziv",
     "Amortizaciona grupa:", "Os_Inventarni_Broj", "Inventarni broj", "Os_Naziv",
     "Osnovno sredstvo", "lblStatus", false},
    {"rptOSPoKontima", "- grupisano po kontima -", "Kon_Konto", "Kon_Naziv", "Konto:",
     "Os_Inventarni_Broj", "Inventarni broj", "Os_Naziv", "Osnovno sredstvo", "lblStatus", false},
    {"rptOSPoKontimaIOJ", "- grupisano po kontima i OJ -", "Kon_Konto", "Kon_Naziv",
     "Konto:", "Oj_Sifra", "[ifra OJ", "Oj_Naziv", "Naziv OJ", "txtStatus", true},
};

// The index is not range-checked, so a new Vrsta value needs its table entry at the same position.
const OpisIzgledaStanjaOS& opisIzgledaStanjaOS(Vrsta v) { return kIzglediOSStanja[int(v)]; }

// Centred lines, rules and the group name take their width from here, but the value columns and
// the page number have fixed positions and do not move when this changes.
constexpr int kSirinaOSStanja = kA4Sirina - 480 - 476;
// The columns start at 5550, 7350 and 9150, and the last one ends at 10950.
constexpr int kVrednostiOSStanja = 5550;  // the first value column; each is 1800 wide
constexpr int kSirinaVrednostiOSStanja = 1800;
// Runs parallel to kNasloviVrednostiOS. The entries serve as source fields and as parts of object
// and total names, and the loops over them count to a fixed 3, so another value means changing
// those too.
const char* const kVrednostiOS[] = {"Nabavna_Vrednost", "Otpisana_Vrednost", "Trenutna_Vrednost"};
const char* const kNasloviVrednostiOS[] = {"Nabavna vrednost", "Otpisana vrednost",
                                           "Trenutna vrednost"};

// The three values' totals of that scope in `s` at `vrh`, named prefix + field.
void zbiroviOS(Izvestaj& r, Sekcija& s, const QString& prefiks, Opseg opseg, int grupa, int vrh,
               const Font& f) {
    for (int i = 0; i < 3; ++i) {
        const QString polje = QLatin1String(kVrednostiOS[i]);
        // The total's name is also the source of the field below. With the prefix Grupa, the first
        // one is GrupaNabavna_Vrednost, shown by fldGrupaNabavna_Vrednost; the prefix keeps it
        // apart from the report total and from the detail field.
        r.zbir(prefiks + polje, polje, Operacija::Suma, opseg, grupa);
        Objekat& o = s.polje(S("fld") + prefiks + polje, prefiks + polje,
                             kVrednostiOSStanja + i * kSirinaVrednostiOSStanja, vrh,
                             kSirinaVrednostiOSStanja - 40, 240, f);
        o.format = S("##,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }
}

// The section rules as the layouts format: the unit's line and the status line.
void primeniPravilaStanjaOS(Izvestaj& r, const OpisIzgledaStanjaOS& o) {
    // Reads the text already set on the object, so an empty or four-character unit hides the
    // section and five characters show it.
    r.sekcija(S("secOJ"))->vidljiva = r.objekat(S("txtOJ"))->tekst.size() >= 5;
    Objekat* status = r.objekat(QLatin1String(o.status));
    // The limits differ as well as the target: a four-character status prints in the first two
    // layouts but hides secStatus in the third. In the first two, the section itself stays visible
    // even when its text does not.
    if (o.sekcijaStatusa)
        r.sekcija(S("secStatus"))->vidljiva = status->tekst.size() >= 5;
    else
        status->vidljiv = status->tekst.size() >= 3;
}

}  // namespace

QString Ime(Vrsta v) { return QLatin1String(opisIzgledaStanjaOS(v).ime); }

Izvestaj napravi(Vrsta v, const Postavke& p) {
    const OpisIzgledaStanjaOS& o = opisIzgledaStanjaOS(v);
    Izvestaj r;
    r.ime = QLatin1String(o.ime);
    r.poljaUYu = true;
    const Font obican{S("Arial"), 8};
    const Font podebljan{S("Arial"), 8, true};

    Sekcija& zi = r.dodajSekciju(S("Section1"), Oblast::ZaglavljeIzvestaja, 1600);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    zi.tekst(S("lblDatumStampe"), 7900, 0, 1500, 240, S("Datum {tampe:"), obican);
    zi.polje(S("fldDatumStampe"), Izvor::DatumStampe, 9400, 0, 1550, 240, obican);
    // The trailing space is deliberate spacing: naslovDodatak is appended directly to this text
    // further down.
    zi.tekst(S("txtNaslov"), 0, 600, kSirinaOSStanja, 360, S("Stanje osnovnih sredstava "),
             {S("Arial"), 12, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(S("lblPodnaslov"), 0, 960, kSirinaOSStanja, 300, QLatin1String(o.podnaslov),
             {S("Arial"), 10, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(S("txtDatumNabavke"), 0, 1300, kSirinaOSStanja, 260, QString(), {S("Arial"), 9})
        .poravnanje = Poravnanje::Centar;
    // The unit and the status each get a section of their own because visibility can be switched
    // for a section as a whole, leaving the title block untouched.
    r.dodajSekciju(S("secOJ"), Oblast::ZaglavljeIzvestaja, 280)
        .tekst(S("txtOJ"), 0, 0, kSirinaOSStanja, 260, QString(), {S("Arial"), 9, true})
        .poravnanje = Poravnanje::Centar;
    r.dodajSekciju(S("secStatus"), Oblast::ZaglavljeIzvestaja, 280)
        .tekst(QLatin1String(o.status), 0, 0, kSirinaOSStanja, 260, QString(), {S("Arial"), 9})
        .poravnanje = Poravnanje::Centar;

    Sekcija& zs = r.dodajSekciju(S("Section2"), Oblast::ZaglavljeStrane, 320);
    zs.tekst(S("lblPrva"), 0, 20, 1560, 260, QLatin1String(o.naslovPrve), podebljan);
    zs.tekst(S("lblDruga"), 1600, 20, 3900, 260, QLatin1String(o.naslovDruge), podebljan);
    for (int i = 0; i < 3; ++i)
        zs.tekst(S("lbl") + QLatin1String(kVrednostiOS[i]),
                 kVrednostiOSStanja + i * kSirinaVrednostiOSStanja, 20,
                 kSirinaVrednostiOSStanja - 40, 260, QLatin1String(kNasloviVrednostiOS[i]),
                 podebljan)
            .poravnanje = Poravnanje::Desno;
    zs.linija(S("linNaslovi"), 0, 300, kSirinaOSStanja, 300);

    // The returned index ties the group header, the group footer and the group totals together;
    // all three must receive the same g.
    const int g = r.dodajGrupu(S("Grupa"), QLatin1String(o.sifra));
    r.grupa(g).ponoviZaglavlje = true;
    Sekcija& gz = r.dodajSekciju(S("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 320, g);
    gz.tekst(S("lblGrupa"), 0, 40, 1700, 260, QLatin1String(o.labelaGrupe), podebljan);
    gz.polje(S("fldSifraGrupe"), QLatin1String(o.sifra), 1700, 40, 1200, 260, podebljan);
    gz.polje(S("fldNazivGrupe"), QLatin1String(o.naziv), 2900, 40, kSirinaOSStanja - 2900, 260,
             podebljan);

    // Positions and widths repeat those of the heads in Section2 (0, 1600, then the value
    // columns), so a column has to be moved in both places.
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 240);
    d.polje(S("fld") + QLatin1String(o.prva), QLatin1String(o.prva), 0, 0, 1560, 230, obican);
    d.polje(S("fld") + QLatin1String(o.druga), QLatin1String(o.druga), 1600, 0, 3900, 230, obican);
    for (int i = 0; i < 3; ++i) {
        Objekat& f =
            d.polje(S("fld") + QLatin1String(kVrednostiOS[i]), QLatin1String(kVrednostiOS[i]),
                    kVrednostiOSStanja + i * kSirinaVrednostiOSStanja, 0,
                    kSirinaVrednostiOSStanja - 40, 230, obican);
        f.format = S("##,##0.00");
        f.poravnanje = Poravnanje::Desno;
    }

    Sekcija& gp = r.dodajSekciju(S("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 340, g);
    gp.linija(S("linGrupa"), kVrednostiOSStanja, 20, kSirinaOSStanja, 20);
    zbiroviOS(r, gp, S("Grupa"), Opseg::Grupa, g, 60, podebljan);

    Sekcija& pi = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 380);
    pi.linija(S("linUkupno"), 0, 20, kSirinaOSStanja, 20);
    pi.tekst(S("lblUkupno"), 0, 80, 1500, 260, S("Ukupno:"), podebljan);
    // The report-wide totals belong to no group, hence -1 where the group footer passes g.
    zbiroviOS(r, pi, S("Ukupno"), Opseg::Izvestaj, -1, 80, podebljan);

    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(S("lblStr"), 9800, 40, 400, 240, S("Str."), obican);
    ps.polje(S("fldStrana"), Izvor::Strana, 10200, 40, 700, 240, obican);

    // Only the title is appended to, so an empty addition leaves the designed text. The other
    // three objects were created empty and are simply assigned.
    r.objekat(S("txtNaslov"))->tekst += p.naslovDodatak;
    r.objekat(S("txtDatumNabavke"))->tekst = p.datumNabavke;
    r.objekat(S("txtOJ"))->tekst = p.oj;
    r.objekat(QLatin1String(o.status))->tekst = p.status;
    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
    // Has to follow the assignments above: the rules measure the texts, and run earlier they would
    // find them empty and hide the unit and the status every time.
    primeniPravilaStanjaOS(r, o);
    return r;
}

void Prikazi(Vrsta v, const Postavke& p, const RecordSet& lista) {
    Izv_Opsti::PrikaziIzvestaj(napravi(v, p).slozi(modRs::KopirajRsUYu(lista)),
                               modStampa::TrenutniStampac());
}

void registruj() {
    // v is captured by value so that each factory keeps its own variant after the loop has moved
    // on. A new variant must be added to this list to be registered; with empty settings its unit
    // and status lines start hidden.
    for (const Vrsta v : {Vrsta::PoGrupama, Vrsta::PoKontima, Vrsta::PoKontimaIOJ})
        registrujIzvestaj({Ime(v), [v] { return napravi(v, {}); }, {}});
}

#undef S

}  // namespace zorel::rptOSStanje
