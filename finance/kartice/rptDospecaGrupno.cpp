/*
 * Builds the due list as a report: napravi lays out the sections and their named objects, and
 * Slozi fills that layout for one print. One column table drives the titles, the separator lines,
 * the detail fields and the place of the sums, so a column moved there moves in each of those. The
 * texts are found by object name, while the source rows are read by position and given the names
 * in kPolja before the layout runs over them. Font size and section visibility are therefore set
 * before the final slozi call.
 */
#include "finance/kartice/rptDospecaGrupno.h"

#include "data/Tekst.h"
#include "finance/kartice/StampaKartice.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptDospecaGrupno {
namespace {

using namespace report;
using StampaKartice::font;

// Right edge for the rules and centred texts below; the column positions are absolute numbers and
// do not follow it.
constexpr int kSirinaRptDospecaGrupno = kA4Sirina - 956;
const QString kIznosRptDospecaGrupno = QStringLiteral("##,##0.00");

// The data fields in the layout's order, each under its title.
struct KolonaRptDospecaGrupno {
    // Serves twice: as the data field's name and as the tail of the object names (lblDUGUJE,
    // linDUGUJE, fldDUGUJE), so it must be unique in the table.
    const char* polje;
    const char* naslov;
    // Each column starts 10 after the previous one ends: Datum runs from 165 to 1115 and Valuta
    // starts at 1125. Widening one means shifting those to its right by hand.
    int levo, sirina;
    // A pattern that begins with # marks an amount and makes napravi align the title and the field
    // to the right; dates and empty patterns keep the default alignment.
    const char* format;
};
const KolonaRptDospecaGrupno kKoloneRptDospecaGrupno[] = {
    {"DATUM", "Datum", 165, 950, "dd.MM.yy"},
    {"VALUTA", "Valuta", 1125, 950, "dd.MM.yy"},
    {"DOKUMENT", "Dokument", 2085, 1190, ""},
    {"Prodavac", "Prodavac", 3285, 1355, ""},
    {"BR_DOK", "Br. dok.", 4650, 1070, ""},
    {"DUGUJE", "Duguje", 5730, 1175, "##,##0.00"},
    {"POTRAZUJE", "Potra`uje", 6915, 1220, "##,##0.00"},
    {"DUG_U_VALUTI", "Dug u valuti", 8145, 1310, "##,##0.00"},
    {"UKUPAN_DUG", "Ukupan dug", 9465, 1325, "##,##0.00"},
    {"ROK", "Rok", 10800, 500, ""},
};
// These names must also stand in the column table, because sume takes the position and width of a
// sum from there.
const char* const kSumeRptDospecaGrupno[] = {"DUGUJE", "POTRAZUJE", "DUG_U_VALUTI", "UKUPAN_DUG"};
// Names by position in the source list, not in print order: BR_DOK is the fourth field here but
// the fifth column printed. PAR_NAZIV has no column, as it is the group key shown in the group
// header.
const char* const kPolja[] = {"DATUM",        "VALUTA",     "DOKUMENT", "BR_DOK",
                              "PAR_NAZIV",    "Prodavac",   "DUGUJE",   "POTRAZUJE",
                              "DUG_U_VALUTI", "UKUPAN_DUG", "ROK"};

// The reference points into the constant table, so callers may keep it. A name that is not found
// yields the first column, DATUM, instead of an error.
const KolonaRptDospecaGrupno& kolonaRptDospecaGrupno(const char* polje) {
    for (const KolonaRptDospecaGrupno& k : kKoloneRptDospecaGrupno)
        if (qstrcmp(k.polje, polje) == 0) return k;
    return kKoloneRptDospecaGrupno[0];
}

// Registers one total per summed column and places its field under that column. The prefix keeps
// the two sets apart: DUGUJE becomes GrupaDUGUJE for a partner and SumaDUGUJE for the report, with
// the fields fldGrupaDUGUJE and fldSumaDUGUJE.
void sume(Izvestaj& r, Sekcija& sek, const QString& prefiks, Opseg opseg, int grupa) {
    for (const char* p : kSumeRptDospecaGrupno) {
        const KolonaRptDospecaGrupno& k = kolonaRptDospecaGrupno(p);
        const QString ime = prefiks + QLatin1String(p);
        r.zbir(ime, QLatin1String(p), Operacija::Suma, opseg, grupa);
        Objekat& o = sek.polje(s("fld") + ime, ime, k.levo, 40, k.sirina, 240, font(8.25, true));
        o.format = kIznosRptDospecaGrupno;
        o.poravnanje = Poravnanje::Desno;
    }
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1300);
    StampaKartice::ZaglavljeFirme(z, kSirinaRptDospecaGrupno);
    z.tekst(s("txtNaslov"), 0, 560, kSirinaRptDospecaGrupno, 320, s("Dospe}a na pla}anje"),
            font(12, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblZaDatumValute"), 120, 960, 1400, 260, s("Za datum valute:"), font(8.25));
    z.tekst(s("txtValuta"), 1545, 960, 3000, 260, s("Datum valute:"), font(8.25, true));
    // The seller and the term have sections of their own so that Slozi can switch off each strip
    // separately.
    Sekcija& zp = r.dodajSekciju(s("ZaglavljeProdavca"), Oblast::ZaglavljeIzvestaja, 280);
    zp.tekst(s("txtProdavac"), 120, 0, kSirinaRptDospecaGrupno, 260, QString(), font(8.25));
    Sekcija& zr = r.dodajSekciju(s("ZaglavljeRoka"), Oblast::ZaglavljeIzvestaja, 280);
    zr.tekst(s("txtRok"), 120, 0, kSirinaRptDospecaGrupno, 260, QString(), font(8.25));

    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 320);
    for (const KolonaRptDospecaGrupno& k : kKoloneRptDospecaGrupno) {
        Objekat& o = zs.tekst(s("lbl") + QLatin1String(k.polje), k.levo, 20, k.sirina, 260,
                              QLatin1String(k.naslov), font(8.25, true));
        if (k.format[0] == '#') o.poravnanje = Poravnanje::Desno;
        // The first column, at 165, gets no line on its left; the others get one 30 before their
        // start, so Valuta's stands at 1095.
        if (k.levo > 165)
            zs.linija(s("lin") + QLatin1String(k.polje), k.levo - 30, 0, k.levo - 30, 300);
    }
    zs.linija(s("linNaslovi"), 0, 300, kSirinaRptDospecaGrupno, 300);

    // The group index comes first because the group's header, footer and sums are tied to it.
    const int g = r.dodajGrupu(s("Partner"), s("PAR_NAZIV"));
    Sekcija& gz = r.dodajSekciju(s("ZaglavljeGrupe"), Oblast::ZaglavljeGrupe, 280, g);
    gz.polje(s("fldPartner"), s("PAR_NAZIV"), 165, 20, kSirinaRptDospecaGrupno - 165, 240,
             font(8.25, true));
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 250);
    for (const KolonaRptDospecaGrupno& k : kKoloneRptDospecaGrupno) {
        Objekat& o = d.polje(s("fld") + QLatin1String(k.polje), QLatin1String(k.polje), k.levo, 0,
                             k.sirina, 240, font(8.25));
        o.format = QLatin1String(k.format);
        if (k.format[0] == '#') o.poravnanje = Poravnanje::Desno;
    }
    Sekcija& gp = r.dodajSekciju(s("PodnozjeGrupe"), Oblast::PodnozjeGrupe, 320, g);
    // Starts at 5730, the left edge of Duguje, so the rule covers the summed columns and not the
    // descriptive ones.
    gp.linija(s("linGrupa"), 5730, 20, kSirinaRptDospecaGrupno, 20);
    sume(r, gp, s("Grupa"), Opseg::Grupa, g);

    StampaKartice::BrojStrane(r, kSirinaRptDospecaGrupno);
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 400);
    f.linija(s("linUkupno"), 0, 20, kSirinaRptDospecaGrupno, 20);
    f.tekst(s("lblUkupno"), 4050, 60, 1500, 260, s("Ukupno:"), font(8.25, true));
    sume(r, f, s("Suma"), Opseg::Izvestaj, -1);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p) {
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    for (const char* o : {"txtNaziv", "txtAdresa"})
        if (Objekat* x = r.objekat(s(o))) x->tekst = StampaKartice::uYu(x->tekst);
    // Writes a text and hides the object when the text is empty; a name that the layout lacks is
    // skipped silently.
    const auto postavi = [&](const char* ime, const QString& t) {
        if (Objekat* o = r.objekat(s(ime))) {
            o->tekst = t;
            o->vidljiv = !t.isEmpty();
        }
    };
    postavi("txtNaslov", p.naslov);
    postavi("txtValuta", p.valuta);
    postavi("txtProdavac", p.prodavac);
    postavi("txtRok", p.rok);
    // Hiding the text leaves its section visible, so the section is switched off as well.
    if (Sekcija* sp = r.sekcija(s("ZaglavljeProdavca"))) sp->vidljiva = !p.prodavac.isEmpty();
    if (Sekcija* sr = r.sekcija(s("ZaglavljeRoka"))) sr->vidljiva = !p.rok.isEmpty();
    if (p.velicinaFonta > 0) modStampa::PromeniVelicinuFonta(r, 8.25, p.velicinaFonta);
    // The layout's fields are the list's first eleven, renamed.
    RecordSet podaci = RecordSet::napravi([&] {
        QVector<PoljeDefinicija> d;
        // The definition of each source field is kept and just its name replaced, so the list must
        // have at least eleven fields in the order of kPolja, whatever they are called there.
        for (int i = 0; i < 11; ++i) {
            PoljeDefinicija x = redovi.definicija(i);
            x.ime = QLatin1String(kPolja[i]);
            d.push_back(x);
        }
        return d;
    }());
    RecordSet izvor = redovi;
    // Starts from the first row wherever the caller's list stands, and copies the rows in the
    // order they come, without sorting them by partner here.
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        QVector<QVariant> red;
        for (int i = 0; i < 11; ++i) red.push_back(izvor.value(i));
        podaci.dodajRed(red);
    }
    podaci.zavrsiUcitavanje();
    return r.slozi(podaci);
}

}  // namespace zorel::rptDospecaGrupno
