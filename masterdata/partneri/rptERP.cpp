/*
 * Draws a one-page form in code and fills it from a hash of object names to texts. napravi()
 * places labels, lines, frames and value fields from top to bottom, while Slozi() builds a one-row
 * record set whose columns carry the names of those fields and lays the form out over it. Fields
 * and columns meet by name alone, so the tables kKutije and kTekstovi, which ImenaVrednosti()
 * expands into column names, must agree with what napravi() draws. Prikazi() sends the finished
 * pages to the viewer.
 */
#include "masterdata/partneri/rptERP.h"

#include "data/modFont.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <iterator>

namespace zorel::rptERP {

using namespace report;

// n() takes box counts from here for drawing, and ImenaVrednosti() expands the same entries into
// column names. A one-box prefix has to end in "Slovo": that ending makes kutijeRptERP() use the
// bare name, while another one-box prefix would be drawn as "...1" and read a column that Slozi()
// does not create.
const GrupaKutija kKutije[] = {
    {"txtPIB", 9},       {"txtJMBG", 13}, {"txtMatBr", 8},     {"txtKucniBrojSlovo", 1},
    {"txtKucniBroj", 3}, {"txtSprat", 2}, {"txtStanSlovo", 1}, {"txtStan", 3},
    {"txtTelefon", 10},  {"txtFax", 10},  {"txtSifraDel", 5},  {"txtDatumOsnivanja", 8},
};
// The header declares kKutije without a bound, so code outside this unit cannot take its size and
// needs this count.
const int kBrojGrupa = int(std::size(kKutije));

namespace {

// The single texts, one for each vrednostRptERP() call in napravi(). A field drawn there but not
// listed here would have no column to read.
const char* const kTekstovi[] = {"txtNazivPun", "txtNaziv", "txtImeIPrezime", "txtOpstina",
                                 "txtMesto",    "txtUlica", "txtEmail",       "txtNazivDelatnosti"};
// Written in YUSCII (the e-mail is not).
const char* const kYu[] = {"txtNazivPun",  "txtNaziv",    "txtImeIPrezime",     "txtOpstina",
                           "txtMesto",     "txtUlica",    "txtNazivDelatnosti", "txtKucniBrojSlovo",
                           "txtKucniBroj", "txtStanSlovo"};

constexpr int kSirinaKutije = 280;
constexpr int kVisinaKutije = 300;
// Exceeds kVisinaKutije by 100, which is the gap between the frames of two successive rows.
constexpr int kRed = 400;     // one line of the form
constexpr int kPolje = 4200;  // where the values start
constexpr int kSirinaRptERP = 10900;

// A group of single-character boxes whose box 1 is the rightmost, starting at `levo`.
void kutijeRptERP(Sekcija& s, const QString& prefiks, int n, int levo, int vrh) {
    // Box k stands n - k places from the left edge, so the boxes fill from the right. For "txtPIB"
    // with n = 9 and levo = 4200, box 1 is at 4200 + 8 * 280 = 6440 and box 9 at 4200. With n = 0
    // nothing is drawn.
    for (int k = 1; k <= n; ++k) {
        const int x = levo + (n - k) * kSirinaKutije;
        // These names have to equal the ones ImenaVrednosti() produces: "txtStanSlovo" stays bare,
        // "txtStan" becomes "txtStan1" to "txtStan3".
        const QString ime = n == 1 && prefiks.endsWith(QLatin1String("Slovo"))
                                ? prefiks
                                : prefiks + QString::number(k);
        // mid(3) drops the "txt" of the name, so the frame of "txtPIB1" is "okvPIB1". The frame is
        // a separate object from the field, which sits 30 lower and is 40 less tall to keep the
        // character off the border.
        s.okvir(QStringLiteral("okv") + ime.mid(3), x, vrh, kSirinaKutije, kVisinaKutije);
        Objekat& o = s.polje(ime, ime, x, vrh + 30, kSirinaKutije, kVisinaKutije - 40,
                             {QStringLiteral("Arial"), 10});
        o.poravnanje = Poravnanje::Centar;
    }
}

int n(const char* prefiks) {
    for (const GrupaKutija& g : kKutije)
        if (qstrcmp(g.prefiks, prefiks) == 0) return g.kutija;
    // An unknown prefix gives 0, and kutijeRptERP() then draws no boxes and reports nothing, so a
    // misspelt prefix shows up as an empty row.
    return 0;
}

// Text passes through QLatin1String, so labels must stay in YUSCII, where the Serbian letters
// occupy ASCII codes; UTF-8 letters here would come out as wrong characters.
void tekstRptERP(Sekcija& s, const char* ime, int levo, int vrh, int sirina, const char* t,
                 double velicina = 8, bool podebljan = false, Poravnanje p = Poravnanje::Levo) {
    Objekat& o = s.tekst(QLatin1String(ime), levo, vrh, sirina, 260, QLatin1String(t),
                         {QStringLiteral("ZurichCond"), velicina, podebljan});
    o.poravnanje = p;
}

// The name serves as both object name and column name. By default the frame is 10900 - 4200 = 6700
// wide, and the field inside it starts 40 further right and is 80 narrower, leaving 40 free on
// both sides. `ime + 3` skips "txt", so the name must carry a three-letter prefix.
void vrednostRptERP(Sekcija& s, const char* ime, int vrh, int sirina = kSirinaRptERP - kPolje) {
    s.polje(QLatin1String(ime), QLatin1String(ime), kPolje + 40, vrh + 30, sirina - 80,
            kVisinaKutije - 40, {QStringLiteral("Arial"), 9});
    s.okvir(QStringLiteral("okv") + QLatin1String(ime + 3), kPolje, vrh, sirina, kVisinaKutije);
}

}  // namespace

bool UYuSciiju(const QString& objekat) {
    for (const char* y : kYu) {
        const QLatin1String p(y);
        // The whole name is tried first, then prefix plus digit. Requiring a digit keeps a short
        // entry from claiming longer names: "txtKucniBroj" accepts "txtKucniBroj2" but not
        // "txtKucniBrojSlovo", which is why the latter has its own entry in kYu.
        if (objekat == p) return true;
        // Numbered boxes of a YUSCII group ("txtKucniBroj1").
        if (objekat.startsWith(p) && objekat.size() > p.size() && objekat.at(p.size()).isDigit())
            return true;
    }
    return false;
}

QStringList ImenaVrednosti() {
    // Boxes come first in table order, then the single texts: 73 box names and 8 texts, 81 columns
    // in all. Within a group the numbers rise, so box 1, the rightmost, comes first.
    QStringList imena;
    for (const GrupaKutija& g : kKutije) {
        if (g.kutija == 1) {
            imena << QLatin1String(g.prefiks);
            continue;
        }
        for (int k = 1; k <= g.kutija; ++k) imena << QLatin1String(g.prefiks) + QString::number(k);
    }
    for (const char* t : kTekstovi) imena << QLatin1String(t);
    return imena;
}

Izvestaj napravi() {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Uspravno;
    // Labels are written in YUSCII, as in "[ifra" for "Šifra", and are marked for conversion.
    // Field values are not, because Slozi() has already converted those that need it and a second
    // pass would alter finished text.
    r.tekstoviUYu = true;
    r.poljaUYu = false;
    Sekcija& s = r.dodajSekciju(QStringLiteral("Zaglavlje"), Oblast::ZaglavljeStrane, 14600);

    tekstRptERP(s, "lblRepublika", 0, 0, 5000, "REPUBLIKA SRBIJA", 9, true);
    tekstRptERP(s, "lblObrazac", kSirinaRptERP - 2000, 0, 2000, "Obrazac ERP", 10, true,
                Poravnanje::Desno);
    tekstRptERP(s, "lblMinistarstvo", 0, 260, 6000, "MINISTARSTVO FINANSIJA - PORESKA UPRAVA", 9,
                true);
    tekstRptERP(s, "lblOrganizacionaJedinica", 0, 560, 2400, "Organizaciona jedinica");
    s.linija(QStringLiteral("linOrganizacionaJedinica"), 2400, 800, 6000, 800);
    tekstRptERP(s, "lblPrijava", 0, 1000, kSirinaRptERP, "PRIJAVA", 14, true, Poravnanje::Centar);
    tekstRptERP(s, "lblZaEvidentiranje", 0, 1350, kSirinaRptERP, "ZA EVIDENTIRANJE POSLODAVACA", 11,
                true, Poravnanje::Centar);
    tekstRptERP(s, "lblPopunjavaPodnosilac", 0, 1700, kSirinaRptERP, "popunjava podnosilac prijave",
                8, false, Poravnanje::Centar);

    // From here y is the top of the current row and is advanced before the next one, so a changed
    // step moves everything below it.
    int y = 2050;
    tekstRptERP(s, "lblIdentifikacija", 0, y, 6000, "1. PODACI ZA IDENTIFIKACIJU", 9, true);
    y += kRed;
    tekstRptERP(s, "lblPIB", 0, y + 30, kPolje, "Poreski identifikacioni broj (PIB)");
    kutijeRptERP(s, QStringLiteral("txtPIB"), n("txtPIB"), kPolje, y);
    y += kRed;
    tekstRptERP(s, "lblJMBG", 0, y + 30, kPolje, "Jedinstveni mati~ni broj gra|ana (JMBG)");
    kutijeRptERP(s, QStringLiteral("txtJMBG"), n("txtJMBG"), kPolje, y);
    y += kRed;
    // This label is too long for the fixed 260 height of tekstRptERP(), so it is added directly,
    // 400 high and allowed to grow. Its width stops 100 short of the boxes, and the next step adds
    // 100 to the usual row.
    Objekat& mb = s.tekst(
        QStringLiteral("lblMatBr"), 0, y, kPolje - 100, 400,
        QStringLiteral(
            "Mati~ni broj lica (pravnog lica, radnje, stalne poslovne jedinice stranog lica)"),
        {QStringLiteral("ZurichCond"), 8});
    mb.mozeRasti = true;
    kutijeRptERP(s, QStringLiteral("txtMatBr"), n("txtMatBr"), kPolje, y);
    y += kRed + 100;
    tekstRptERP(s, "lblNazivPun", 0, y + 30, kPolje, "Firma (puna oznaka)");
    vrednostRptERP(s, "txtNazivPun", y);
    y += kRed;
    tekstRptERP(s, "lblNaziv", 0, y + 30, kPolje, "Firma (skra}ena oznaka)");
    vrednostRptERP(s, "txtNaziv", y);
    y += kRed;
    tekstRptERP(s, "lblImeIPrezime", 0, y + 30, kPolje, "Ime i prezime");
    vrednostRptERP(s, "txtImeIPrezime", y);
    y += kRed + 50;
    tekstRptERP(s, "lblSediste", 0, y, 6000, "Podaci o sedi{tu, odnosno prebivali{tu", 9, true);
    y += kRed;
    tekstRptERP(s, "lblOpstina", 0, y + 30, kPolje, "Op{tina");
    vrednostRptERP(s, "txtOpstina", y);
    y += kRed;
    tekstRptERP(s, "lblMesto", 0, y + 30, kPolje, "Mesto");
    vrednostRptERP(s, "txtMesto", y);
    y += kRed;
    tekstRptERP(s, "lblUlica", 0, y + 30, kPolje, "Naziv ulice");
    vrednostRptERP(s, "txtUlica", y);
    y += kRed;
    tekstRptERP(s, "lblKucniBroj", 0, y + 30, kPolje, "Ku}ni broj (broj i slovo)");
    kutijeRptERP(s, QStringLiteral("txtKucniBroj"), n("txtKucniBroj"), kPolje, y);
    // The letter box follows the three number boxes, which end at 4200 + 3 * 280 = 5040, after a
    // gap of 140.
    kutijeRptERP(s, QStringLiteral("txtKucniBrojSlovo"), 1, kPolje + 3 * kSirinaKutije + 140, y);
    y += kRed;
    tekstRptERP(s, "lblSpratStan", 0, y + 30, kPolje, "Sprat, broj stana i slovo");
    kutijeRptERP(s, QStringLiteral("txtSprat"), n("txtSprat"), kPolje, y);
    // Three groups share this row, so each offset counts the boxes before it plus the gaps. The
    // floor ends at 4760, the flat number runs from 5040 to 5880 and its letter starts at 6020.
    // Changing a box count in kKutije means changing these offsets too.
    kutijeRptERP(s, QStringLiteral("txtStan"), n("txtStan"), kPolje + 2 * kSirinaKutije + 280, y);
    kutijeRptERP(s, QStringLiteral("txtStanSlovo"), 1, kPolje + 5 * kSirinaKutije + 420, y);
    y += kRed;
    tekstRptERP(s, "lblTelefon", 0, y + 30, kPolje, "Broj telefona");
    kutijeRptERP(s, QStringLiteral("txtTelefon"), n("txtTelefon"), kPolje, y);
    y += kRed;
    tekstRptERP(s, "lblFax", 0, y + 30, kPolje, "Broj fax-a");
    kutijeRptERP(s, QStringLiteral("txtFax"), n("txtFax"), kPolje, y);
    y += kRed;
    tekstRptERP(s, "lblEmail", 0, y + 30, kPolje, "E-mail");
    vrednostRptERP(s, "txtEmail", y);

    y += kRed + 150;
    tekstRptERP(s, "lblDelatnost", 0, y, 6000, "2. PODACI O OBAVLJANJU DELATNOSTI", 9, true);
    y += kRed;
    tekstRptERP(s, "lblPreteznaDelatnost", 0, y, 2000, "Prete`na delatnost :");
    tekstRptERP(s, "lblSifraDel", 2000, y, 1400, "[ifra", 8, false, Poravnanje::Centar);
    tekstRptERP(s, "lblNazivDelatnostiNaslov", kPolje, y, kSirinaRptERP - kPolje,
                "Naziv delatnosti", 8, false, Poravnanje::Centar);
    y += 280;
    // Five boxes of 280 take 1400, exactly the width of the centred heading "lblSifraDel" above
    // them, which also starts at 2000.
    kutijeRptERP(s, QStringLiteral("txtSifraDel"), n("txtSifraDel"), 2000, y);
    tekstRptERP(s, "lblNazivDelatnosti", 0, y + 30, 1900, "Naziv delatnosti");
    vrednostRptERP(s, "txtNazivDelatnosti", y);
    y += kRed + 100;
    tekstRptERP(s, "lblDatumUpisa", 0, y, 4000, "Datum upisa u registar :");
    y += 280;
    kutijeRptERP(s, QStringLiteral("txtDatumOsnivanja"), n("txtDatumOsnivanja"), 0, y);

    y += kRed + 300;
    tekstRptERP(s, "lblSavetnik", 0, y, kSirinaRptERP,
                "Prijavu, odnosno njen deo pripremio poreski savetnik");
    y += 650;
    // Three lines of 3300 with gaps of 400, from 0, 3700 and 7400; the captions below repeat these
    // positions and widths. The 650 added before them leaves room to write above the lines.
    for (int i = 0; i < 3; ++i)
        s.linija(QStringLiteral("linSavetnik%1").arg(i + 1), i * 3700, y, i * 3700 + 3300, y);
    tekstRptERP(s, "lblPotpisSavetnika", 0, y + 40, 3300, "(potpis poreskog savetnika)", 7, false,
                Poravnanje::Centar);
    tekstRptERP(s, "lblPIBSavetnika", 3700, y + 40, 3300, "(PIB poreskog savetnika)", 7, false,
                Poravnanje::Centar);
    tekstRptERP(s, "lblJMBGSavetnika", 7400, y + 40, 3300, "(JMBG poreskog savetnika)", 7, false,
                Poravnanje::Centar);
    y += kRed + 200;
    tekstRptERP(
        s, "lblIzjava", 0, y, kSirinaRptERP,
        "Pod krivi~nom i materijalnom odgovorno{}u izjavljujem da su podaci u prijavi potpuni i "
        "ta~ni");
    y += 750;
    for (int i = 0; i < 3; ++i)
        s.linija(QStringLiteral("linPotpis%1").arg(i + 1), i * 3700, y, i * 3700 + 3300, y);
    tekstRptERP(s, "lblMestoPotpisa", 0, y + 40, 3300, "(Mesto)", 7, false, Poravnanje::Centar);
    tekstRptERP(s, "lblDatumPotpisa", 3700, y + 40, 3300, "(Datum)", 7, false, Poravnanje::Centar);
    tekstRptERP(s, "lblPotpisOdgovornog", 7400, y + 40, 3300, "(Potpis odgovornog lica)", 7, false,
                Poravnanje::Centar);
    y += kRed + 200;
    tekstRptERP(s, "lblPoreskaUprava", 0, y, 5000, "popunjava Poreska uprava:", 8, true);
    y += 300;
    tekstRptERP(s, "lblPotvrda", 0, y, 5000, "Potvrda o prijemu evidencione prijave:");
    s.okvir(QStringLiteral("okvPotvrda"), 0, y + 280, kSirinaRptERP, 900);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const QHash<QString, QString>& vrednosti) {
    const Izvestaj r = napravi();
    const QStringList imena = ImenaVrednosti();
    QVector<PoljeDefinicija> polja;
    // Columns and row are both built by walking `imena`, so value and column share a position
    // without any lookup.
    for (const QString& i : imena) polja.push_back({i, AdoTip::adVarWChar, 300});
    RecordSet podaci = RecordSet::napravi(polja);
    QVector<QVariant> red;
    for (const QString& i : imena) {
        // A name missing from the hash yields an empty string, and a hash entry whose name is not
        // in the list is ignored.
        const QString v = vrednosti.value(i);
        // The choice is made per name because YUSCII reuses ASCII codes for letters: "@" is the
        // code of "Ž", so converting the e-mail would spoil the address.
        red.push_back(UYuSciiju(i) ? modFont::ZaPrikaz(v) : v);
    }
    podaci.dodajRed(red);
    podaci.zavrsiUcitavanje();
    return r.slozi(podaci);
}

void Prikazi(const QHash<QString, QString>& vrednosti) {
    Izv_Opsti::PrikaziIzvestaj(Slozi(vrednosti), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptERP
