/*
 * Lays out a notice to a partner: letterhead, buyer box, a table of invoices with base, rate, tax
 * and total, closing texts, and a part to sign and return. napravi creates the sections and
 * objects; Popuni and Slike then find them by name, so both need a layout that napravi has built.
 * Popuni writes the texts, hides sections with nothing to show and returns the rows to print,
 * while Slike sets the picture paths from a folder.
 */
#include "sales/pisma/rptPIS_Kassa.h"

#include "data/Tekst.h"
#include "sales/stampa/rptIR_Dorazo.h"

#include <QDir>
#include <QFileInfo>

namespace zorel::rptPIS_Kassa {

using namespace report;

namespace {

constexpr int kSirinaKasse = 10800;
constexpr int kRedKasse = 250;
// The table's columns: field, left edge, width, heading.
const struct {
    // Serves both as the record field and as the name of the object that prints it. The columns
    // fill the whole width: the last one ends at 8400 + 2400 = 10800, which is kSirinaKasse.
    const char* polje;
    int levo, sirina;
    const char* naslov;
} kKoloneKasse[] = {{"Racun", 0, 3000, "Ra~un"},
                    {"Osnovica", 3000, 2100, "Osnovica"},
                    {"Stopa", 5100, 1200, "Stopa"},
                    {"Porez", 6300, 2100, "Porez"},
                    {"Ukupno", 8400, 2400, "Ukupno"}};

// Passing false shows the section again, so a later fill can switch it either way. A section the
// layout lacks is skipped.
void sakrijKasse(Izvestaj& r, const char* sekcija, bool da) {
    if (Sekcija* x = r.sekcija(s(sekcija))) x->vidljiva = !da;
}

// A line of the partner's part, centred over the width.
Objekat& redDelaKasse(Sekcija& sek, const char* ime, int vrh, const char* tekst, const Font& f) {
    Objekat& o = sek.tekst(s(ime), 0, vrh, kSirinaKasse, kRedKasse + 30, s(tekst), f);
    o.poravnanje = Poravnanje::Centar;
    return o;
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.ime = s("rptPIS_Kassa");
    Font obican;
    Font naslov{.velicina = 14, .podebljan = true};

    // The letterheads: the header picture, the small-logo and the tall-logo firm blocks.
    rptIR_Dorazo::Memorandum(r);
    // Section8 comes from Memorandum, so this has to stay after that call.
    r.sekcija(s("Section8"))->vidljiva = false;
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 300);
    doo.tekst(s("txtDOO"), 0, 30, kSirinaKasse, kRedKasse, QString(), Font{.velicina = 8});

    Sekcija& s7 = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2100);
    // Picture and frame share one rectangle. The path stays empty until Slike sets it.
    s7.slika(s("Picture3"), QString(), 0, 100, 5000, 1900);
    s7.okvir(s("boxKupac"), 0, 100, 5000, 1900);
    s7.tekst(s("lblKupac"), 100, 150, 4800, kRedKasse, s("Kupac:"), obican);
    const char* kupac[][2] = {{"txtNaziv", "Naziv"}, {"txtAdresa", "Adresa"},
                              {"txtMesto", "Mesto"}, {"txtTelefonKupca", "Telefon"},
                              {"txtOsoba", "Osoba"}, {"txtPIB", "PIB"}};
    // Six rows of 250 start at 400, 650 and so on to 1650. The last ends at 1900, inside the box
    // that closes at 2000; a seventh would reach 2150 and cross the edge.
    int vrh = 150 + kRedKasse;
    for (const auto& k : kupac) {
        s7.tekst(QLatin1String(k[0]), 100, vrh, 4800, kRedKasse, QLatin1String(k[1]), obican);
        vrh += kRedKasse;
    }
    s7.tekst(s("lblRacun"), 5400, 150, 5400, 400, s("RA^UN BR:"), naslov);
    s7.tekst(s("lblDatum"), 5400, 650, 900, kRedKasse, s("Datum:"), obican);
    s7.tekst(s("txtDatum"), 6300, 650, 2000, kRedKasse, QString(), obican);
    s7.tekst(s("txtOsnov"), 5400, 1000, 5400, kRedKasse, QString(), obican).mozeRasti = true;

    Sekcija& s2 = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeIzvestaja, 350);
    s2.tekst(s("txtOpis"), 0, 50, kSirinaKasse, kRedKasse, QString(), obican).mozeRasti = true;

    Sekcija& z = r.dodajSekciju(s("secZaglavlje"), Oblast::ZaglavljeIzvestaja, 320);
    z.okvir(s("boxZaglavlje"), 0, 0, kSirinaKasse, 300);
    for (const auto& k : kKoloneKasse)
        z.tekst(s("lbl") + QLatin1String(k.polje), k.levo + 50, 30, k.sirina - 100, kRedKasse,
                QLatin1String(k.naslov), obican)
            .poravnanje = Poravnanje::Centar;
    r.dodajSekciju(s("secHeder"), Oblast::ZaglavljeStrane, 0);

    Sekcija& d = r.dodajSekciju(s("secStavkaRacun"), Oblast::Detalji, 300);
    d.linija(s("linStavka"), 0, 0, kSirinaKasse, 0).debljina = 5;
    for (const auto& k : kKoloneKasse) {
        const QString p = QLatin1String(k.polje);
        Objekat& o = d.polje(p, p, k.levo + 50, 30, k.sirina - 100, kRedKasse, obican);
        if (p != s("Racun")) {
            o.format = s("##,##0.00");
            o.poravnanje = Poravnanje::Desno;
        }
    }

    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja, 350);
    u.linija(s("linUkupno"), 0, 0, kSirinaKasse, 0);
    for (const auto& k : kKoloneKasse) {
        const QString p = QLatin1String(k.polje);
        // Invoice numbers cannot be added and a sum of rates means nothing, so the other three
        // columns get totals. r.zbir defines the sum under a name such as ZbirPorez and the field
        // prints it by that name; for the Primer rows that is 205.76 + 30.3 = 236.06.
        if (p == s("Racun") || p == s("Stopa")) continue;
        r.zbir(s("Zbir") + p, p);
        Objekat& o = u.polje(s("fldZbir") + p, s("Zbir") + p, k.levo + 50, 50, k.sirina - 100,
                             kRedKasse, Font{.podebljan = true});
        o.format = s("##,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }
    Sekcija& ut = r.dodajSekciju(s("secUkupnoTekstualno"), Oblast::PodnozjeIzvestaja, 350);
    ut.tekst(s("txtUkupno"), 0, 50, kSirinaKasse, kRedKasse, QString(), obican).mozeRasti = true;
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 450);
    // Default wording, which Tekstovi replaces with k.napomena.
    n.tekst(s("txtNapomenaZaPDV"), 0, 100, kSirinaKasse, kRedKasse, kassaPisma::NapomenaZaPDV(),
            obican)
        .mozeRasti = true;
    Sekcija& s4 = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 350);
    s4.tekst(s("lblNapomena"), 0, 50, 1200, kRedKasse, s("Napomena:"), obican);
    s4.tekst(s("txtNapomena"), 1200, 50, kSirinaKasse - 1200, kRedKasse, QString(), obican)
        .mozeRasti = true;
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900);
    s6.tekst(s("txtFirma"), 6300, 100, 4500, kRedKasse, QString(), obican).poravnanje =
        Poravnanje::Centar;
    s6.tekst(s("txtDirektor"), 6300, 550, 4500, kRedKasse, s("Odgovorno lice"), obican).poravnanje =
        Poravnanje::Centar;

    // The part the partner signs and returns.
    Sekcija& deo = r.dodajSekciju(s("secDeoZaPartnera"), Oblast::PodnozjeIzvestaja, 2900);
    deo.linija(s("linDeoZaPartnera"), 0, 100, kSirinaKasse, 0).debljina = 5;
    const Font podebljan{.velicina = 11, .podebljan = true};
    redDelaKasse(deo, "lblObavestenje1", 250, "O B A V E [ T E N J E  O", podebljan);
    redDelaKasse(deo, "lblObavestenje2", 550, "KOREKCIJI ODBITKA PRETHODNOG PDV-a", podebljan);
    redDelaKasse(deo, "lblObavestenje3", 900,
                 "(u skladu sa ~l. 21. i 31. Zakona o PDV \"Sl. glasnik RS\" 84 i 86/04)", obican);
    // Room for five lines of the text before the signatures.
    deo.tekst(s("txtZaKupca"), 0, 1300, kSirinaKasse, kRedKasse, QString(), obican).mozeRasti =
        true;
    // The text above starts at 1300, which leaves 1250 units, or five lines of 250, before this
    // row.
    deo.tekst(s("lblDatumPoreskiPeriod"), 0, 2550, 4000, kRedKasse, s("Datum - poreski period"),
              obican);
    deo.tekst(s("txtNazivPartnera"), 6300, 2550, 4500, kRedKasse, QString(), obican).poravnanje =
        Poravnanje::Centar;

    Sekcija& futer = r.dodajSekciju(s("secFuterStranice"), Oblast::PodnozjeStrane, 1000);
    futer.slika(s("pctFuter"), QString(), 0, 0, kSirinaKasse, 975);
    return r;
}

RecordSet NoviSkup() {
    // The field order matters: Primer and Popuni add rows by position, so a moved field would
    // receive another one's value.
    return RecordSet::napravi({{s("Racun"), AdoTip::adVarWChar, 30},
                               {s("Osnovica"), AdoTip::adDouble, 8},
                               {s("Stopa"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Ukupno"), AdoTip::adDouble, 8}});
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    // The figures agree with their rates: 1028.8 at 20% gives 205.76 tax and 1234.56 in all, and
    // 302.97 at 10% gives 30.297, rounded to 30.3.
    rs.dodajRed({s("IR-1"), 1028.8, 20.0, 205.76, 1234.56});
    rs.dodajRed({s("IR-2"), 302.97, 10.0, 30.3, 333.27});
    rs.zavrsiUcitavanje();
    return rs;
}

void Tekstovi(Izvestaj& r, const kassaPisma::Kassa& k, const QString& napomena) {
    const auto tekst = [&r](const char* ime, const QString& t) {
        r.objekat(QLatin1String(ime))->tekst = t;
    };
    tekst("lblRacun", k.naslov);
    tekst("txtNapomenaZaPDV", k.napomena);
    tekst("txtOsnov", k.osnov);
    tekst("lblKupac", k.lblKupac);
    tekst("txtDatum", k.datum);
    tekst("txtOpis", k.opis);
    tekst("txtUkupno", k.ukupno);
    tekst("txtNapomena", napomena);
    // A text shorter than six characters counts as absent: five characters hide the section, six
    // show it. The text itself is set in either case.
    sakrijKasse(r, "Section2", k.opis.size() < 6);
    sakrijKasse(r, "secUkupnoTekstualno", k.ukupno.size() < 6);
    sakrijKasse(r, "Section4", napomena.size() < 6);
    r.objekat(s("lblNapomena"))->vidljiv = napomena.size() >= 6;
}

// Removes the table but leaves the letterhead and the texts. It only hides, so it must come after
// calls that may show the same sections.
void BezTabele(Izvestaj& r) {
    for (const char* ime : {"secZaglavlje", "secHeder", "secStavkaRacun", "secUkupno"})
        sakrijKasse(r, ime, true);
}

RecordSet Popuni(Izvestaj& r, const kassaPisma::Kassa& k, const QString& napomena) {
    Tekstovi(r, k, napomena);
    sakrijKasse(r, "secZaglavlje", !k.zaglavlje);
    // The column totals need just a non-empty k.ukupno, while the section with its text needs six
    // characters. A three-character value therefore prints the totals without the text.
    sakrijKasse(r, "secUkupno", k.ukupno.isEmpty());
    RecordSet rs = NoviSkup();
    for (const kassaPisma::Red& x : k.redovi)
        rs.dodajRed({x.racun, x.osnovica, x.stopa, x.porez, x.ukupno});
    // Without invoices a single blank record keeps the set from being empty while the table
    // sections are hidden. Run before the two sakrijKasse calls above, BezTabele could be undone
    // for secZaglavlje and secUkupno.
    if (k.redovi.empty()) {
        rs.dodajRed({QString(), QVariant(), QVariant(), QVariant(), QVariant()});
        BezTabele(r);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

namespace {

// The first of the two files in the folder; empty when neither is there.
QString slikaKasse(const QString& folder, const char* bmp, const char* jpg) {
    // The order gives the bmp name precedence when both files exist. isFile also rejects a folder
    // that bears the name.
    for (const char* ime : {bmp, jpg}) {
        const QString p = QDir(folder).filePath(s(ime));
        if (QFileInfo(p).isFile()) return p;
    }
    return {};
}

}  // namespace

void Slike(Izvestaj& r, const QString& folder) {
    rptIR_Dorazo::Okruzenje o;
    o.slike = folder;
    rptIR_Dorazo::PripremiMemorandum(r, o);
    // Without a picture the path is empty, but Section7 stays visible because it also carries the
    // buyer's details.
    r.objekat(s("Picture3"))->putanja = slikaKasse(folder, "Kvadrat.bmp", "Kvadrat.jpg");
    const QString futer = slikaKasse(folder, "Futer.bmp", "Futer.jpg");
    r.objekat(s("pctFuter"))->putanja = futer;
    // The footer section holds nothing but this picture, so it is hidden when no file is found and
    // shown again when a later call finds one.
    sakrijKasse(r, "secFuterStranice", futer.isEmpty());
}

}  // namespace zorel::rptPIS_Kassa
