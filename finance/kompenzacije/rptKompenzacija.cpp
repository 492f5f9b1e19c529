/*
 * Builds and prints a statement that sets a partner's received invoices against issued ones.
 * Stampaj loads one compensation record, has Redovi pair the two invoice lists into rows, and
 * gathers both parties' details and the ready-made texts into a Podaci. Slozi then takes the empty
 * layout from napravi, fills its labels by name and lays the rows out into pages, which Stampaj
 * hands to the report viewer. Layout and data meet only through strings: object names tie napravi
 * and blok to Slozi, and column names tie the detail fields to Redovi, so a rename on one side has
 * to be repeated on the other.
 */
#include "finance/kompenzacije/rptKompenzacija.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "finance/kartice/StampaKartice.h"
#include "finance/kompenzacije/clsKompenzacija.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::rptKompenzacija {
namespace {

using namespace report;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;
using StampaKartice::font;
using StampaKartice::uYu;

// The detail column table in napravi spells this amount format and the date format below out again
// as literals, so a change here has to be made there too.
const QString kIznosRptKompenzacija = QStringLiteral("##,##0.00");
const QString kDatumRptKompenzacija = QStringLiteral("dd.MM.yyyy");
// Usable width in report units. Every horizontal position in napravi derives from it or from its
// half, where the second (IR) side of the table starts.
constexpr int kSirinaRptKompenzacija = kA4Sirina - 956;
constexpr int kPola = kSirinaRptKompenzacija / 2;

// Reads one column of the current row as text. A closed set, a set with no current row and an
// unknown column name all give an empty string, so callers can ask for a field without checking
// whether the partner was found.
QString tekstRptKompenzacija(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return rs.IsOpen() && !rs.Eof() && i >= 0 ? DajTekstPolja(rs.value(i)) : QString();
}

// An unknown object name is skipped silently: after a misspelling the label just keeps the text
// napravi gave it, and nothing reports the mistake.
void postaviRptKompenzacija(Izvestaj& r, const char* ime, const QString& t) {
    if (Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
}

// Adds one text object with a fixed height of 260, the same step blok uses between its rows. The
// returned reference lets the caller set alignment or growth on the new object.
Objekat& redRptKompenzacija(Sekcija& sek, const char* ime, int levo, int vrh, int sirina,
                            const QString& t, double velicina = 9, bool podebljan = false) {
    return sek.tekst(QLatin1String(ime), levo, vrh, sirina, 260, t, font(velicina, podebljan));
}

// The first of the pictures folder's files that exists; empty (no picture) when none does.
QString slika(const char* ime) {
    // An empty path and a lone "?" both count as no folder configured.
    const QString folder = sesija().strSlikePath;
    if (folder.isEmpty() || folder == QLatin1String("?")) return {};
    // Order matters: when both Logo.bmp and Logo.jpg exist, the .bmp is used.
    for (const char* nastavak : {".bmp", ".jpg"}) {
        const QString p = QDir(folder).filePath(QLatin1String(ime) + QLatin1String(nastavak));
        if (QFileInfo::exists(p)) return p;
    }
    return {};
}

// One side's six labels and fields, from the block's top.
void blok(Sekcija& z, const char* oznaka, const char* naslov, const char* sufiks, int vrh) {
    redRptKompenzacija(z, oznaka, 0, vrh, 3000, QLatin1String(naslov), 10, true);
    const char* const kLabele[][2] = {{"Naziv", "txtNaziv"},   {"Mesto", "txtMesto"},
                                      {"Adresa", "txtAdresa"}, {"Osoba", "txtOsoba"},
                                      {"PIB", "txtPIB"},       {"Telefon", "txtTelefon"}};
    int y = vrh + 300;
    for (const auto& l : kLabele) {
        // The label name comes from the field name: "txtNaziv" loses its first three characters
        // and with suffix "Kupca" becomes "lblNazivKupca". The temporary byte array behind
        // constData() lives only until the end of this statement, so the pointer must not be kept
        // in a variable.
        redRptKompenzacija(
            z,
            (s("lbl") + QLatin1String(l[1]).mid(3) + QLatin1String(sufiks)).toLatin1().constData(),
            300, y, 1200, QLatin1String(l[0]));
        redRptKompenzacija(z, (QLatin1String(l[1]) + QLatin1String(sufiks)).toLatin1().constData(),
                           1600, y, 8000, QString());
        y += 260;
    }
}

// Collects the printed lines for one party. An id of zero or less returns a wholly blank Strana,
// without even the "PIB: " prefix. The firma flag only changes how Racun picks the bank account.
Strana strana(int plId, bool firma) {
    Strana st;
    if (plId <= 0) return st;
    clsPravnaLica_BUS pl;
    pl.Vidi(plId);
    const RecordSet& j = pl.rsJedno;
    st.naziv = uYu(tekstRptKompenzacija(j, "Pl_Naziv"));
    st.mesto = uYu(tekstRptKompenzacija(j, "MES_NAZIV"));
    st.adresa = uYu(tekstRptKompenzacija(j, "Pl_Adresa"));
    st.pib = s("PIB: ") + tekstRptKompenzacija(j, "Pl_PIB");
    st.telefon = uYu(pl.DajTelefoneKaoString(plId, 0, 0));
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    st.racun = uYu(Racun(tr.rsLista, firma));
    return st;
}

}  // namespace

// Places the two invoice lists side by side purely by position; invoices sharing a row have no
// other relation. With three UR and one IR invoice the result has three rows, and the IR half of
// rows two and three is null.
RecordSet Redovi(const RecordSet& urIzvor, const RecordSet& irIzvor) {
    // Own cursors and filters over the caller's rows.
    RecordSet ur = urIzvor.IsOpen() ? urIzvor.Clone() : RecordSet();
    RecordSet ir = irIzvor.IsOpen() ? irIzvor.Clone() : RecordSet();
    using namespace AdoTip;
    RecordSet r = RecordSet::napravi({{s("UR"), adVarWChar, 50},
                                      {s("UR_Datum"), adDate, 8},
                                      {s("UR_Valuta"), adDate, 8},
                                      {s("Iznos_UR"), adDouble, 8},
                                      {s("IR"), adVarWChar, 50},
                                      {s("IR_Datum"), adDate, 8},
                                      {s("IR_Valuta"), adDate, 8},
                                      {s("Iznos_IR"), adDouble, 8}});
    // Only rows with a positive Skp_Id go on the statement, the same test Stampaj uses to decide
    // whether a side has anything to print. The cursor is moved to the start after filtering so
    // that reading begins at the first row that passed.
    const auto naStavci = [](RecordSet& rs) {
        rs.setFilter(s("Skp_Id > 0"));
        if (rs.IsOpen()) rs.MoveFirst();
    };
    naStavci(ur);
    naStavci(ir);
    // Returns the four values of one half and moves that cursor on. An exhausted or closed side
    // still yields four nulls, so each row has exactly the eight values the columns above expect.
    const auto polovina = [](RecordSet& rs, const char* oznaka) -> QVariantList {
        if (!rs.IsOpen() || rs.Eof()) return {QVariant(), QVariant(), QVariant(), QVariant()};
        // A positive Pis_Id marks the document as "PIS br. " in place of the side's own prefix;
        // null converts to 0 and keeps the UR or IR prefix.
        const QString dok =
            (rs.value(s("Pis_Id")).toInt() > 0 ? s("PIS br. ") : QLatin1String(oznaka)) +
            DajTekstPolja(rs.value(s("Br_Dok")));
        // Cut to the 50 characters declared for the column, prefix included: after "UR br. " there
        // is room for 43 characters of the document number.
        QVariantList v{dok.left(50), rs.value(s("Datum")), rs.value(s("Valuta")),
                       DajBrojPolja(rs.value(s("Skp_Iznos")))};
        rs.MoveNext();
        return v;
    };
    // Runs until both sides are used up, so the longer list sets the row count. Each pass advances
    // every side that still has rows, which is what ends the loop.
    while ((ur.IsOpen() && !ur.Eof()) || (ir.IsOpen() && !ir.Eof())) {
        // The UR half has to come first, because values are matched to columns by position.
        QVariantList v = polovina(ur, "UR br. ");
        v += polovina(ir, "IR br. ");
        r.dodajRed(v);
    }
    r.zavrsiUcitavanje();
    return r;
}

// The same partner on both sides makes it a two-party statement; different partners make it a
// multilateral one.
QString Naslov(int dob, int kup, const QString& brDok) {
    return (dob == kup ? s("Izjava o kompenzaciji br. ") : s("Multilateralna kompenzacija br. ")) +
           brDok;
}

// The sign is dropped, so 1000 against 1500 and 1500 against 1000 both give a difference of 500.
// Who owes it is left open in the text, since txtRazlika2 prints both alternatives.
QString Razlika(double ur, double ir) {
    const double d = std::fabs(ur - ir);
    return s("Razliku (saldo) od ") + formatirajBroj(d, kIznosRptKompenzacija) + s(" (") +
           modStandardneFunkcije::IznosSlovima(d, s("dinara"), s("para")) + s(") dinara ");
}

// Gives one account as number and bank, or an empty string when there is none to show. It works on
// a clone, so sorting and filtering leave the caller's list as it was.
QString Racun(const RecordSet& izvor, bool firma) {
    if (!izvor.IsOpen()) return {};
    RecordSet racuni = izvor.Clone();
    if (firma) {
        racuni.setSort(s("Tr_Red_Br"));
        // Tried from strictest to loosest, each filter replacing the one before, and the first
        // with a match wins. If the only account has Tr_Za_Stampu = 0 and Tr_Red_Br = 0, the first
        // two find nothing and the third selects it. If none match, the last filter stays on and
        // the empty check below returns no text.
        for (const char* f : {" Tr_Za_Stampu = 1 ", " Tr_Red_Br > 0 ", " Tr_Za_Stampu >= 0 "}) {
            racuni.setFilter(QLatin1String(f));
            if (racuni.RecordCount() > 0) break;
        }
    }
    if (racuni.RecordCount() == 0) return {};
    // For a partner other than the firm no filter or sort was applied, so this is simply the first
    // account in the order the list was loaded.
    racuni.MoveFirst();
    return s("Tek. ra~. ") + DajTekstPolja(racuni.value(s("Tr_Broj"))) + s(":") +
           DajTekstPolja(racuni.value(s("Banka")));
}

// Creates the layout without data. Literals such as "Du`nik" and "ra~una" write Serbian letters as
// ASCII signs in the YUSCII manner, and new texts here should follow the same spelling.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;
    // The letterheads are kept for their fields and never printed on the statement.
    Sekcija& l1 = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1200);
    l1.vidljiva = false;
    l1.slika(s("Picture1"), slika("Logo"), 0, 0, 2500, 1100);
    Sekcija& l8 = r.dodajSekciju(s("Section8"), Oblast::ZaglavljeIzvestaja, 1600);
    l8.vidljiva = false;
    l8.slika(s("pctVisoka"), slika("LogoVisoki"), 0, 0, kSirinaRptKompenzacija, 1500);

    Sekcija& z = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 5100);
    const QString kvadrat = slika("Kvadrat");
    z.slika(s("Picture3"), kvadrat, 0, 300, 250, 250);
    z.slika(s("Picture4"), kvadrat, 0, 3150, 250, 250);
    // This title is only a placeholder that Slozi overwrites with the full heading and document
    // number.
    redRptKompenzacija(z, "lblRacun", 0, 0, kSirinaRptKompenzacija, s("Kompenzacija"), 14, true)
        .poravnanje = Poravnanje::Centar;
    redRptKompenzacija(z, "lblDatum", 7600, 500, 900, s("Datum:"));
    redRptKompenzacija(z, "txtDatum", 8500, 500, 2000, QString());
    blok(z, "lblDobavljac", "Poverilac", "Dobavljaca", 300);
    Objekat& p1 =
        redRptKompenzacija(z, "lblStav1", 0, 2300, kSirinaRptKompenzacija,
                           s("Na osnovu Zakona o obligacionim odnosima (\"Slu`beni list SRJ\", br. "
                             "29/78, 39/85, 57/89 i 31/93), dajemo izjavu da smo\r"));
    p1.mozeRasti = true;
    redRptKompenzacija(
        z, "lblStav2", 0, 2650, kSirinaRptKompenzacija,
        s("saglasni za prebijanje (kompenzaciju) slede}ih me|usobno dospelih nov~anih "
          "potra`ivanja.\r"))
        .mozeRasti = true;
    blok(z, "txtKupac", "Du`nik", "Kupca", 3150);

    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 1000);
    // The number column takes what the other three leave: 1100 + 1100 + 1300 is 3500, and the
    // remaining 100 of the 3600 separates the UR half from the IR half. The headings here, the
    // detail fields and the totals all use this value, which keeps them aligned.
    const int kSirinaBroja = kPola - 3600;
    for (int i = 0; i < 2; ++i) {
        const int x = i * kPola;
        const char* sf = i == 0 ? "UR" : "IR";
        redRptKompenzacija(zs, i == 0 ? "lblPoverilac" : "lblDuznik", x, 0, kPola - 100,
                           i == 0 ? s("Poverila~ke obaveze prema du`niku")
                                  : s("Du`nikove obaveze prema poveriocu"),
                           9, true);
        redRptKompenzacija(zs, (s("lblBroj1") + QLatin1String(sf)).toLatin1().constData(), x, 300,
                           kSirinaBroja, s("Broj ra~una, "), 8);
        redRptKompenzacija(zs, (s("lblBroj2") + QLatin1String(sf)).toLatin1().constData(), x, 520,
                           kSirinaBroja, s("knji`nog pisma i"), 8);
        redRptKompenzacija(zs, (s("lblBroj3") + QLatin1String(sf)).toLatin1().constData(), x, 740,
                           kSirinaBroja, s("i dr. dokumenta"), 8);
        redRptKompenzacija(zs, (s("lblDatum") + QLatin1String(sf)).toLatin1().constData(),
                           x + kSirinaBroja, 300, 1100, s("Datum"), 8);
        redRptKompenzacija(zs, (s("lblDan1") + QLatin1String(sf)).toLatin1().constData(),
                           x + kSirinaBroja + 1100, 300, 1100, s("Dan"), 8);
        redRptKompenzacija(zs, (s("lblDan2") + QLatin1String(sf)).toLatin1().constData(),
                           x + kSirinaBroja + 1100, 520, 1100, s("dospe}a"), 8);
        redRptKompenzacija(zs, (s("lblDan3") + QLatin1String(sf)).toLatin1().constData(),
                           x + kSirinaBroja + 1100, 740, 1100, s("za pla}anje"), 8);
        redRptKompenzacija(zs, (s("lblIznos") + QLatin1String(sf)).toLatin1().constData(),
                           x + kSirinaBroja + 2200, 300, 1300, s("Iznos"), 8)
            .poravnanje = Poravnanje::Desno;
    }

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 250);
    // Each entry's name serves as both the object name and the bound column, so it must match a
    // column created in Redovi. An empty format is for plain text.
    const struct {
        const char* polje;
        int levo, sirina;
        const char* format;
    } kPolja[] = {{"UR", 0, kSirinaBroja, ""},
                  {"UR_Datum", kSirinaBroja, 1100, "dd.MM.yyyy"},
                  {"UR_Valuta", kSirinaBroja + 1100, 1100, "dd.MM.yyyy"},
                  {"Iznos_UR", kSirinaBroja + 2200, 1300, "##,##0.00"},
                  {"IR", kPola, kSirinaBroja, ""},
                  {"IR_Datum", kPola + kSirinaBroja, 1100, "dd.MM.yyyy"},
                  {"IR_Valuta", kPola + kSirinaBroja + 1100, 1100, "dd.MM.yyyy"},
                  {"Iznos_IR", kPola + kSirinaBroja + 2200, 1300, "##,##0.00"}};
    for (const auto& f : kPolja) {
        Objekat& o = d.polje(QLatin1String(f.polje), QLatin1String(f.polje), f.levo, 0, f.sirina,
                             240, font(8));
        o.format = QLatin1String(f.format);
        // Amounts are recognised by their name prefix, so a new amount column needs a name
        // starting with "Iznos" to be right-aligned.
        if (QLatin1String(f.polje).startsWith(QLatin1String("Iznos")))
            o.poravnanje = Poravnanje::Desno;
    }

    Sekcija& f = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 1900);
    f.linija(s("linSume"), 0, 20, kSirinaRptKompenzacija, 20);
    for (int i = 0; i < 2; ++i) {
        const QString polje = i == 0 ? s("Iznos_UR") : s("Iznos_IR");
        // The total is registered under a name such as "SumaIznos_UR", and the field below shows
        // it by binding to that same name.
        r.zbir(s("Suma") + polje, polje);
        redRptKompenzacija(f, i == 0 ? "lblSvegaUR" : "lblSvegaIR", i * kPola, 60, 1500,
                           s("Svega:"), 9, true);
        // Same left offset and width as the amount column in the details, so each total stands
        // directly under its figures.
        Objekat& o = f.polje(s("fldSuma") + polje, s("Suma") + polje,
                             i * kPola + kSirinaBroja + 2200, 60, 1300, 240, font(9, true));
        o.format = kIznosRptKompenzacija;
        o.poravnanje = Poravnanje::Desno;
    }
    // These three paragraphs are empty until Slozi fills them; they may grow because their texts
    // can run over one line.
    redRptKompenzacija(f, "txtRazlika1", 0, 500, kSirinaRptKompenzacija, QString()).mozeRasti =
        true;
    redRptKompenzacija(f, "txtRazlika2", 0, 900, kSirinaRptKompenzacija, QString()).mozeRasti =
        true;
    redRptKompenzacija(f, "txtRazlika3", 0, 1200, kSirinaRptKompenzacija, QString()).mozeRasti =
        true;

    // The note has a section of its own so that Slozi can hide it whole, without leaving a gap
    // above the signatures.
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 600);
    redRptKompenzacija(n, "lblNapomena", 0, 50, 1200, s("Napomena:"), 9, true);
    redRptKompenzacija(n, "txtNapomena", 1300, 50, kSirinaRptKompenzacija - 1300, QString())
        .mozeRasti = true;

    Sekcija& p = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1300);
    redRptKompenzacija(p, "lblMP1", 4300, 300, 800, s("M.P."));
    redRptKompenzacija(p, "lblMP2", 5900, 300, 800, s("M.P."));
    // The debtor signs on the left and the creditor on the right, the reverse of the table, where
    // the creditor's half is on the left.
    p.linija(s("linDuznik"), 0, 900, 3800, 900);
    p.linija(s("linPoverilac"), kSirinaRptKompenzacija - 3800, 900, kSirinaRptKompenzacija, 900);
    redRptKompenzacija(p, "lblDuznikPotpis", 0, 950, 3800, s("Ogdovorno lice du`nika"), 8)
        .poravnanje = Poravnanje::Centar;
    redRptKompenzacija(p, "lblPoverilacPotpis", kSirinaRptKompenzacija - 3800, 950, 3800,
                       s("Ogdovorno lice poverioca"), 8)
        .poravnanje = Poravnanje::Centar;

    r.dodajSekciju(s("secFuter"), Oblast::PodnozjeStrane, 300);
    return r;
}

// Each call starts from a fresh layout, so no text carries over from an earlier statement. Pages
// are composed last, once all labels and visibility flags are set.
std::shared_ptr<StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p) {
    Izvestaj r = napravi();
    postaviRptKompenzacija(r, "lblRacun", p.naslov);
    postaviRptKompenzacija(r, "txtDatum", p.datum.toString(kDatumRptKompenzacija));
    // The suffixes must equal those passed to blok in napravi; with any other, the lookups would
    // find nothing and that party's block would print empty.
    for (const auto& [st, sufiks] :
         {std::pair{&p.poverilac, "Dobavljaca"}, std::pair{&p.duznik, "Kupca"}}) {
        const QString x = QLatin1String(sufiks);
        postaviRptKompenzacija(r, ("txtNaziv" + x).toLatin1().constData(), st->naziv);
        postaviRptKompenzacija(r, ("txtMesto" + x).toLatin1().constData(), st->mesto);
        postaviRptKompenzacija(r, ("txtAdresa" + x).toLatin1().constData(), st->adresa);
        postaviRptKompenzacija(r, ("txtOsoba" + x).toLatin1().constData(), st->racun);
        postaviRptKompenzacija(r, ("txtPIB" + x).toLatin1().constData(), st->pib);
        postaviRptKompenzacija(r, ("txtTelefon" + x).toLatin1().constData(), st->telefon);
    }
    postaviRptKompenzacija(r, "txtRazlika1", p.razlika);
    postaviRptKompenzacija(r, "txtRazlika2",
                           s("u NA[U - VA[U korist platiti u zakonskom roku, (najkasnije do "
                             "____________________ )."));
    postaviRptKompenzacija(
        r, "txtRazlika3",
        s("Dostavljaju se u ___________ primeraka, overena i potpisana. Izjave o "
          "kompenzaciji, s tim da se povratnom po{tom ________ primeraka, ") +
            s(" overenih i potpisanih, vrate po{iljaocu radi sprovo|enja odgovaraju}ih "
              "knji`enja."));
    // The trimmed copy only decides what is shown; the printed note keeps its own leading and
    // trailing spaces.
    const QString napomena = p.napomena.trimmed();
    if (napomena.isEmpty()) {
        // Dereferenced without a check, so napravi must keep creating a section with exactly this
        // name. The same goes for lblNapomena below.
        r.sekcija(s("secNapomena"))->vidljiva = false;
    } else {
        // Windows line ends are reduced to a single carriage return, the break the fixed
        // paragraphs in napravi also use.
        postaviRptKompenzacija(r, "txtNapomena", QString(p.napomena).replace(s("\r\n"), s("\r")));
        // A note of one to five characters prints without its heading: "abc" stands alone, while
        // "abcdef" gets "Napomena:" beside it.
        if (napomena.size() < 6) r.objekat(s("lblNapomena"))->vidljiv = false;
    }
    return r.slozi(redovi);
}

// Returns without a message when the record is not found or either partner id is missing. The two
// amounts come from the caller and feed only the difference text; the totals under the table are
// summed from the rows independently.
void Stampaj(int zkpId, double vrednostUr, double vrednostIr) {
    clsKompenzacija k;
    k.Vidi(zkpId);
    const RecordSet& z = k.rsZJedno;
    if (!z.IsOpen() || z.Eof()) return;
    const int dob = z.value(s("Pl_Id_Dobavljac")).toInt();
    const int kup = z.value(s("Pl_Id_Kupac")).toInt();
    if (dob <= 0 || kup <= 0) return;
    // UR invoices are listed for the supplier id and IR invoices for the customer id; in a
    // multilateral statement these are two different partners.
    k.IzlistajUlazneRacuneZaObracun(dob, zkpId);
    k.IzlistajIzlazneRacuneZaObracun(kup, zkpId);
    const RecordSet redovi = Redovi(k.rsUR, k.rsIR);
    // Counts on a clone because the filter would otherwise stay on the compensation object's own
    // list.
    const auto bezStavki = [](const RecordSet& rs) {
        if (!rs.IsOpen()) return true;
        RecordSet c = rs.Clone();
        c.setFilter(s("Skp_Id > 0"));
        return c.RecordCount() == 0;
    };
    // One empty side is enough to stop, as there would be nothing to set off against the other.
    if (bezStavki(k.rsUR) || bezStavki(k.rsIR)) {
        modOpsti::PrikaziPoruku(2, 2, s("Kompenzacija"),
                                s("Nemate definisan ulazni ili izlazni dug"));
        return;
    }
    Podaci p;
    p.naslov = Naslov(dob, kup, DajTekstPolja(z.value(s("Zkp_Br_Dok"))));
    p.datum = z.value(s("Zkp_Datum")).toDateTime();
    // The creditor block shows the firm's own record, not the supplier in dob, and passes true so
    // that Racun prefers the account marked for printing. If the firm has no Pl_Id, the text
    // converts to 0 and the block stays blank.
    p.poverilac = strana(tekstRptKompenzacija(modStampa::PravnoLiceFirme(), "Pl_Id").toInt(), true);
    p.duznik = strana(kup, false);
    p.razlika = Razlika(vrednostUr, vrednostIr);
    p.napomena = uYu(DajTekstPolja(z.value(s("Zkp_Napomena"))));
    Izv_Opsti::PrikaziIzvestaj(Slozi(redovi, p), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptKompenzacija
