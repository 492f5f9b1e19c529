/*
 * Lays out and fills the M-4 form for one person and the M-4K list, splitting values into
 * one-character boxes. On the single form PripremiM4 stores whole values in named texts, then
 * Section1_Format cuts them into boxes. On the list each box is a formula that derives its
 * character from the current row through VrednostiRedaM4K, and ProveriM4K runs the same rules
 * beforehand to collect warnings. Both forms share the payer's header and firma(), which must run
 * after the registration number is set because it splits that number once and then hides it.
 * RedoviM4K supplies the list's rows and its blank lines.
 */
#include "payroll/stampa/rptM4.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/plate/M4Lista.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QLocale>

namespace zorel::rptM4 {
namespace {

using namespace report;
using modStandardneFunkcije::CifraSDesna;
using modStandardneFunkcije::CifraSDesnaIliNula;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// The single form chooses between these two texts by the person's own row, the list by the
// register's flag.
const QString kZaposleni = QStringLiteral("za osiguranike zaposlene");
const QString kOsnivaci =
    QStringLiteral("za osiguranike samostalnih delatnosti i poljoprivrednike");
// Box width on the single form and in the payer's header of both forms; the boxes in the list's
// rows are 180 wide.
constexpr int kKutijaM4 = 230;
constexpr int kRedovaStrane = 20;

// Sets only size and weight, leaving the typeface and the rest at the defaults of Font.
Font fontM4K(double v, bool b = false) {
    Font x;
    x.velicina = v;
    x.podebljan = b;
    return x;
}

// Boxes prefix1..prefixN in a row, box 1 the rightmost; their texts set by the caller.
void kutijeM4(Sekcija& sec, const QString& prefiks, int n, int desno, int vrh) {
    // Numbering runs from right to left to match the character rule: nine boxes with the right
    // edge at 4570 put box 1 at 4340 and box 9 at 2500. popuniKutije relies on these names.
    for (int k = 1; k <= n; ++k) {
        Objekat& o = sec.tekst(prefiks + QString::number(k), desno - k * kKutijaM4, vrh, kKutijaM4,
                               240, QString(), fontM4K(9));
        o.poravnanje = Poravnanje::Centar;
        sec.okvir(s("box") + prefiks + QString::number(k), desno - k * kKutijaM4, vrh, kKutijaM4,
                  240);
    }
}

// The same boxes as fields of a formula per box over the row's whole value (digit rule).
void kutijeReda(Izvestaj& r, Sekcija& sec, const QString& prefiks, int n, int desno,
                std::function<QString(const Kontekst&)> tekst) {
    for (int k = 1; k <= n; ++k) {
        const QString ime = prefiks + QString::number(k);
        // The formula outlives this call, so it keeps its own copies of tekst and k; a captured
        // reference would dangle. Each box calls tekst again for its row.
        r.formula(s("f") + ime,
                  [tekst, k](const Kontekst& c) -> QVariant { return KutijaCifre(tekst(c), k); });
        Objekat& o = sec.polje(ime, s("f") + ime, desno - k * 180, 60, 180, 220, fontM4K(8));
        o.poravnanje = Poravnanje::Centar;
    }
}

// A row of boxes on the form: its whole value, the number of boxes, the digit or the character
// rule, the field named when it does not fit and whether the value is the firm's.
struct KutijeM4 {
    // Names the text object that holds the whole value and is also the prefix of its boxes: txtPIB
    // gives txtPIB1 to txtPIB9.
    const char* vrednost;
    int kutija;
    bool cifre;
    // Printed in the warning and also used by PripremiM4 to find the entry again, so it must be
    // unique in the table.
    const char* polje;
    bool firme;
};
// The box counts must equal those drawn by rptM4 and zaglavljeFirme. A smaller count would leave
// drawn boxes unfilled, a larger one would address boxes that do not exist.
constexpr KutijeM4 kKutijeM4[] = {{"txtJMBG", 13, true, "JMBG", false},
                                  {"txtPIB", 9, true, "PIB", true},
                                  {"txtSifraDelatnosti", 6, false, "Sifra delatnosti", true},
                                  {"txtPrezime", 20, false, "Prezime", false},
                                  {"txtIme", 15, false, "Ime", false},
                                  {"txtStaz", 4, false, "Staz", false},
                                  {"txtZarada", 10, true, "Zarada", false},
                                  {"txtDoprinos", 9, true, "Doprinos", false},
                                  {"txtZaradaBolovanje", 10, true, "Zarada_Bolovanje", false},
                                  {"txtDoprinosBolovanje", 9, true, "Doprinos_Bolovanje", false}};
// Kept out of the table because it is split under a condition of its own in firma().
constexpr KutijeM4 kRegistarskiBroj{"txtRegistarskiBroj", 10, true, "Registarski broj", true};

// An object that the layout lacks reads as an empty text, which then gives empty boxes.
QString tekstObjekta(Izvestaj& r, const char* ime) {
    const Objekat* o = r.objekatAkoPostoji(s(ime));
    return o ? o->tekst : QString();
}

// The boxes of one whole value (trimmed): box k the k-th character from the right; a value
// wider than its boxes leaves them empty and is named.
void popuniKutije(Izvestaj& r, const KutijeM4& k, QStringList& neStaje) {
    QString v = tekstObjekta(r, k.vrednost).trimmed();
    // Boxes count from the right, so a surname of 21 characters in 20 boxes would lose its first
    // letter; the row is left blank instead of showing a cut value.
    if (v.size() > k.kutija) {
        neStaje << s(k.polje);
        v.clear();
    }
    // Every box is written, including those beyond the value, so no text from an earlier filling
    // remains. "Ana" in 15 boxes gives "a", "n", "A" in boxes 1 to 3 and nothing in the others.
    for (int n = 1; n <= k.kutija; ++n)
        Postavi(r, qPrintable(s(k.vrednost) + QString::number(n)),
                k.cifre ? KutijaCifre(v, n) : KutijaZnaka(v, n));
}

// The payer's whole values, its boxes and the registration number's boxes once, that value
// suppressed then.
void firma(Izvestaj& r, const RecordSet& pl, QStringList& neStaje) {
    // With a closed or empty set the payer's texts stay as they are, empty in a new layout, and so
    // do their boxes.
    if (pl.IsOpen() && pl.RecordCount() > 0) {
        Postavi(r, "txtNaziv", UYu(Tekst(pl, "Pl_Naziv")));
        Postavi(r, "txtAdresa",
                UYu(Tekst(pl, "Pl_Adresa") + s(", ") + Tekst(pl, "Mes_Postanski_Broj") + u' ' +
                    Tekst(pl, "MES_NAZIV")));
        Postavi(r, "txtPIB", UYu(Tekst(pl, "Pl_PIB")));
        Postavi(r, "txtSifraDelatnosti", UYu(Tekst(pl, "Pl_Sifra_Delatnosti")));
    }
    // Must follow the assignments above, since the boxes are cut from the texts just stored.
    for (const KutijeM4& k : kKutijeM4)
        if (k.firme) popuniKutije(r, k, neStaje);
    Objekat* reg = r.objekatAkoPostoji(s(kRegistarskiBroj.vrednost));
    // The visible flag doubles as the mark that the number is still to be split. A second call
    // skips it, which keeps the boxes and does not repeat its warning.
    if (reg && reg->vidljiv) {
        popuniKutije(r, kRegistarskiBroj, neStaje);
        reg->vidljiv = false;
    }
}

// Shared by both forms at different heights: vrh is 1500 on the single form and 400 on the list.
void zaglavljeFirme(Sekcija& z, int vrh) {
    z.tekst(s("lblNaziv"), 0, vrh, 2500, 240, s("Naziv obveznika:"), fontM4K(8));
    z.tekst(s("txtNaziv"), 2500, vrh, 6000, 240, QString(), fontM4K(9, true));
    z.tekst(s("lblAdresa"), 0, vrh + 300, 2500, 240, s("Adresa:"), fontM4K(8));
    z.tekst(s("txtAdresa"), 2500, vrh + 300, 6000, 240, QString(), fontM4K(9));
    z.tekst(s("lblPIB"), 0, vrh + 600, 2500, 240, s("PIB:"), fontM4K(8));
    // Zero width: this object only stores the whole value that firma() later reads back and
    // spreads over the boxes beside it.
    z.tekst(s("txtPIB"), 2500, vrh + 600, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtPIB"), 9, 2500 + 9 * kKutijaM4, vrh + 600);
    z.tekst(s("lblSifraDelatnosti"), 5200, vrh + 600, 1800, 240, s("[ifra delatnosti:"),
            fontM4K(8));
    z.tekst(s("txtSifraDelatnosti"), 7000, vrh + 600, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtSifraDelatnosti"), 6, 7000 + 6 * kKutijaM4, vrh + 600);
    z.tekst(s("lblRegistarskiBroj"), 0, vrh + 900, 2500, 240, s("Registarski broj:"), fontM4K(8));
    z.tekst(s("txtRegistarskiBroj"), 2500, vrh + 900, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtRegistarskiBroj"), 10, 2500 + 10 * kKutijaM4, vrh + 900);
}

// Pads without cutting: 5 gives "05" and null gives "00", while 123 stays three digits. Together
// with two digits of days that makes five characters for the four service boxes, so it is reported
// as not fitting.
QString dveCifre(const QVariant& v) { return QString::number(v.toInt()).rightJustified(2, u'0'); }

RecordSet primerM4() {
    RecordSet rs = payroll::NoviRsM4();
    // The values must follow the column order of NoviRsM4. Its 12 months and 0 days print as
    // "1200" in the service boxes of the single form.
    rs.dodajRed({1, s("0101990710011"), s("Perić Ana"), 12, 0, 480000.5, 105600.25, QVariant(),
                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), s("Perić"),
                 s("Ana"), false});
    rs.zavrsiUcitavanje();
    return rs;
}

// Passes the single sample row through the real padding, so the sample list shows one filled line
// and 19 blank ones.
RecordSet primerM4K() {
    RecordSet rs = primerM4();
    return RedoviM4K(rs);
}

}  // namespace

QString IznosM4(const QVariant& v, int cifara) {
    // A missing amount stays blank on the form, while a zero is printed: 0 with 8 places gives
    // eight zeros, the decimal sign and "00".
    if (v.isNull() || v.toString().trimmed().isEmpty()) return QString();
    // Works in whole paras, so the two parts come from one rounded number; the outer rounding
    // removes the binary error left by multiplying by 100. 105600.25 gives 10560025.
    const qint64 pare = qRound64(ZaokruziNaParno(v.toDouble(), 2) * 100);
    const QString znak = pare < 0 ? s("-") : QString();
    const qint64 a = pare < 0 ? -pare : pare;
    // Padding never cuts, so a value too large keeps all its digits and fails the width test
    // later. A minus sign has the same effect: with 8 places it makes 11 characters for 10 boxes
    // once the decimal sign is removed.
    return znak + QString::number(a / 100).rightJustified(cifara, u'0') + QLocale().decimalPoint() +
           QString::number(a % 100).rightJustified(2, u'0');
}

Izvestaj rptM4() {
    Izvestaj r;
    r.ime = s("rptM4");
    // The entire form is a single page header section; there is no detail section, as the values
    // are set by name and not read from rows.
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeStrane, 9000);
    z.tekst(s("txtOznakaObrasca"), 0, 0, 3000, 260, s("Obrazac M-4"), fontM4K(10, true));
    z.tekst(s("lblPrijava"), 3000, 300, 5000, 320, s("PRIJAVA PODATAKA"), fontM4K(12, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblZa"), 3000, 650, 2500, 260, s("ZA"), fontM4K(10, true)).poravnanje =
        Poravnanje::Desno;
    z.tekst(s("txtGodina"), 5600, 650, 900, 260, QString(), fontM4K(10, true));
    z.tekst(s("lblGodinu"), 6500, 650, 1500, 260, s("GODINU"), fontM4K(10, true));
    z.tekst(s("txtTipZaposlenog"), 1500, 1000, 8000, 260, QString(), fontM4K(9)).poravnanje =
        Poravnanje::Centar;
    zaglavljeFirme(z, 1500);
    // A caption, its whole value (no width: the boxes print it) and its boxes from `levo`.
    const auto red = [&](const char* lbl, const char* natpis, const char* txt, int n, int vrh,
                         int levo = 4000) {
        z.tekst(s(lbl), 0, vrh, levo - 100, 240, s(natpis), fontM4K(8));
        z.tekst(s(txt), levo, vrh, 0, 240, QString(), fontM4K(9));
        kutijeM4(z, s(txt), n, levo + n * kKutijaM4, vrh);
    };
    // Personal data start at 2500, leaving room for 20 surname boxes that end at 7100; the rows
    // below use the default 4000 because their captions are longer.
    red("lblJMBG", "JMBG:", "txtJMBG", 13, 3000, 2500);
    red("lblPrezime", "Prezime:", "txtPrezime", 20, 3300, 2500);
    red("lblIme", "Ime:", "txtIme", 15, 3600, 2500);
    red("lblStaz", "Sta` osiguranja (meseci, dani):", "txtStaz", 4, 4100);
    // Months and days are also kept apart here; with zero width and no boxes of their own, they do
    // not show beside the joined service value.
    z.tekst(s("txtStazMeseci"), 6600, 4100, 0, 240, QString(), fontM4K(9));
    z.tekst(s("txtStazDani"), 7200, 4100, 0, 240, QString(), fontM4K(9));
    red("lblZarada", "Zarada - osnovica:", "txtZarada", 10, 4500);
    red("lblDoprinos", "Upla}eni doprinos:", "txtDoprinos", 9, 4800);
    red("lblZaradaBolovanje", "Iznos naknade (bolovanje, porodiljsko):", "txtZaradaBolovanje", 10,
        5200);
    red("lblDoprinosBolovanje", "Upla}eni doprinos na naknadu:", "txtDoprinosBolovanje", 9, 5500);
    z.tekst(s("lblPodnosilac"), 6500, 7000, 3500, 240, s("Podnosilac prijave"), fontM4K(8))
        .poravnanje = Poravnanje::Centar;
    z.linija(s("linPotpis"), 6500, 7600, 10000, 7600);
    z.tekst(s("lblPotpis"), 6500, 7620, 3500, 240, s("(potpis ovla{}enog lica)"), fontM4K(7))
        .poravnanje = Poravnanje::Centar;
    return r;
}

QStringList Section1_Format(Izvestaj& r, const RecordSet& pravnoLice) {
    QStringList neStaje;
    firma(r, pravnoLice, neStaje);
    // PripremiM4 joins the service with two blanks: "12  00" becomes "1200", one character for
    // each of the four boxes.
    Postavi(r, "txtStaz", tekstObjekta(r, "txtStaz").remove(u' '));
    // Both separators are removed because the decimal sign comes from the locale. 480000.5 arrives
    // as "00480000,50" and becomes "0048000050", exactly 10 boxes; with the separator left in, it
    // would be too wide and the row would stay blank.
    for (const char* iznos :
         {"txtZarada", "txtDoprinos", "txtZaradaBolovanje", "txtDoprinosBolovanje"})
        Postavi(r, iznos, tekstObjekta(r, iznos).remove(u',').remove(u'.'));
    // Comes after the stripping above, since the width test counts every character. The payer's
    // rows were already split in firma().
    for (const KutijeM4& k : kKutijeM4)
        if (!k.firme) popuniKutije(r, k, neStaje);
    return neStaje;
}

Izvestaj rptM4K() {
    Izvestaj r;
    r.ime = s("rptM4K");
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 2800);
    z.tekst(s("txtOznakaObrasca"), 0, 0, 3000, 260, s("Obrazac M-4K"), fontM4K(10, true));
    z.tekst(s("lblGodina"), 9000, 0, 2000, 260, s("Godina:"), fontM4K(9));
    z.tekst(s("txtGodina"), 11000, 0, 1000, 260, QString(), fontM4K(10, true));
    z.tekst(s("txtTipZaposlenih"), 3000, 0, 6000, 260, QString(), fontM4K(9));
    z.tekst(s("lblBrojPrijave"), 11000, 400, 3000, 240, s("Broj i datum prijave:"), fontM4K(8));
    zaglavljeFirme(z, 400);
    // Captions may grow because some texts are wider than the boxes they stand over.
    const auto naslov = [&](const char* ime, const char* tekst, int levo, int sirina) {
        Objekat& o = z.tekst(s(ime), levo, 2300, sirina, 480, s(tekst), fontM4K(7, true));
        o.poravnanje = Poravnanje::Centar;
        o.mozeRasti = true;
    };
    naslov("lblRbr", "Red. br.", 0, 500);
    // Widths are written as boxes times 180 to match the detail row below; a change in a box count
    // has to be made in both places.
    naslov("lblJMBG", "Jedinstveni mati~ni broj", 500, 13 * 180);
    naslov("lblNazivOsobe", "Prezime i ime", 2900, 3000);
    naslov("lblStaz", "Meseci  dani", 5900, 720);
    naslov("lblZarada", "Zarada", 6700, 10 * 180);
    naslov("lblDoprinos", "Upla}eni doprinos", 8700, 9 * 180);
    naslov("lblZaradaBolovanje", "Iznos naknade zarade (bolovanje)", 10500, 10 * 180);
    naslov("lblDoprinosBolovanje", "Upla}eni doprinos", 12500, 9 * 180);

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 350);
    d.polje(s("fldRedBr"), s("Red_Br"), 0, 60, 450, 220, fontM4K(8)).format = s("0");
    // Every box of the row from its whole value of this row (empty: every box empty).
    const auto vrednost = [](QString RedM4K::*clan) {
        // The member pointer selects one text from the fully computed row, so all the boxes follow
        // the same rules that ProveriM4K checks.
        return [clan](const Kontekst& c) { return VrednostiRedaM4K(c).*clan; };
    };
    kutijeReda(r, d, s("txtJMBG"), 13, 500 + 13 * 180, vrednost(&RedM4K::jmbg));
    d.polje(s("fldNaziv"), s("Fl_Naziv"), 2900, 60, 3000, 220, fontM4K(8));
    // The right edge of the months, 6260, is the left edge of the days, so the four boxes stand
    // together under one caption 720 wide.
    kutijeReda(r, d, s("txtStazMeseci"), 2, 5900 + 360, vrednost(&RedM4K::meseci));
    kutijeReda(r, d, s("txtStazDani"), 2, 5900 + 720, vrednost(&RedM4K::dani));
    kutijeReda(r, d, s("txtZarada"), 10, 6700 + 10 * 180, vrednost(&RedM4K::zarada));
    kutijeReda(r, d, s("txtDoprinos"), 9, 8700 + 9 * 180, vrednost(&RedM4K::doprinos));
    kutijeReda(r, d, s("txtZaradaBolovanje"), 10, 10500 + 10 * 180,
               vrednost(&RedM4K::zaradaBolovanje));
    kutijeReda(r, d, s("txtDoprinosBolovanje"), 9, 12500 + 9 * 180,
               vrednost(&RedM4K::doprinosBolovanje));
    d.linija(s("linRed"), 0, 340, kA4Visina - 956, 340);

    Sekcija& p = r.dodajSekciju(s("PageFooter"), Oblast::PodnozjeStrane, 900);
    p.tekst(s("lblPodnosilac"), 11000, 100, 3500, 240, s("Podnosilac prijave"), fontM4K(8))
        .poravnanje = Poravnanje::Centar;
    p.linija(s("linPotpis"), 11000, 600, 14500, 600);
    p.tekst(s("lblPotpis"), 11000, 620, 3500, 240, s("(potpis ovla{}enog lica)"), fontM4K(7))
        .poravnanje = Poravnanje::Centar;
    return r;
}

// The test for an empty value is needed because the digit rule would otherwise print "0" in every
// box of a missing answer.
QString KutijaCifre(const QString& vrednost, int k) {
    return vrednost.isEmpty() ? QString() : CifraSDesnaIliNula(vrednost, k);
}

QString KutijaZnaka(const QString& vrednost, int k) {
    return vrednost.isEmpty() ? QString() : CifraSDesna(vrednost, k);
}

// naziv is the insured person or the firm, depending on whose value did not fit.
QString PorukaNeStaje(const QString& naziv, const QString& polje) {
    return s("Vrednost ne staje u polja obrasca: ") + naziv + s(", ") + polje;
}

RedM4K VrednostiRedaM4K(const QVariant& jmbg, const QVariant& meseci, const QVariant& dani,
                        const QVariant& zarada, const QVariant& doprinos,
                        const QVariant& zaradaBolovanje, const QVariant& doprinosBolovanje) {
    RedM4K r;
    // A whole number zero-filled to its boxes; a negative one or one wider than the boxes
    // leaves them empty and is named.
    const auto uKutije = [&r](qint64 broj, int kutija, const char* polje) -> QString {
        // The sign is tested apart from the width, since "-5" is two characters and would pass for
        // two boxes. 100 months gives "100", too wide for two, and is named.
        const QString v = QString::number(broj).rightJustified(kutija, u'0');
        if (broj >= 0 && v.size() <= kutija) return v;
        r.neStaje << s(polje);
        return QString();
    };
    // Service: both texts when either is above 0.
    if (meseci.toInt() > 0 || dani.toInt() > 0) {
        // One positive part is enough to print both, so 12 months and 0 days give "12" and "00".
        // The blank lines carry -1 in both and never get here, so they print nothing and raise no
        // warning.
        r.meseci = uKutije(meseci.toInt(), 2, "Staz_Meseci");
        r.dani = uKutije(dani.toInt(), 2, "Staz_Dani");
    }
    // Amounts in whole paras: the pair's when its first amount is above 0, else both empty.
    const auto pare = [](const QVariant& v) {
        // 480000.5 gives 48000050, which uKutije fills to "0048000050".
        return qRound64(ZaokruziNaParno(v.toDouble(), 2) * 100);
    };
    // The contribution depends on the earnings: without positive earnings it is neither printed
    // nor checked, whatever its own value.
    if (zarada.toDouble() > 0) {
        r.zarada = uKutije(pare(zarada), 10, "Zarada");
        r.doprinos = uKutije(pare(doprinos), 9, "Doprinos");
    }
    if (zaradaBolovanje.toDouble() > 0) {
        r.zaradaBolovanje = uKutije(pare(zaradaBolovanje), 10, "Zarada_Bolovanje");
        r.doprinosBolovanje = uKutije(pare(doprinosBolovanje), 9, "Doprinos_Bolovanje");
    }
    r.jmbg = jmbg.toString().trimmed();
    // Only a longer value is reported. A shorter one passes, and the digit rule puts "0" in the
    // boxes to its left.
    if (r.jmbg.size() > 13) {
        r.neStaje << s("JMBG");
        r.jmbg.clear();
    }
    return r;
}

// Reads the current row of the report by field name, so the formulas and the check share one
// calculation.
RedM4K VrednostiRedaM4K(const Kontekst& c) {
    return VrednostiRedaM4K(c.vrednost(s("JMBG")), c.vrednost(s("Staz_Meseci")),
                            c.vrednost(s("Staz_Dani")), c.vrednost(s("Zarada")),
                            c.vrednost(s("Doprinos")), c.vrednost(s("Zarada_Bolovanje")),
                            c.vrednost(s("Doprinos_Bolovanje")));
}

QStringList ProveriM4K(RecordSet& redovi) {
    QStringList poruke;
    // A closed set counts as nothing to report.
    if (!redovi.IsOpen()) return poruke;
    // Walks the caller's own set and leaves it past the last row, so a caller that needs a current
    // row must position it again.
    for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext()) {
        const RedM4K r = VrednostiRedaM4K(
            redovi.value(s("JMBG")), redovi.value(s("Staz_Meseci")), redovi.value(s("Staz_Dani")),
            redovi.value(s("Zarada")), redovi.value(s("Doprinos")),
            redovi.value(s("Zarada_Bolovanje")), redovi.value(s("Doprinos_Bolovanje")));
        // One row can give several warnings, one for each field left blank.
        for (const QString& polje : r.neStaje)
            poruke << PorukaNeStaje(UYu(redovi.value(s("Fl_Naziv")).toString()), polje);
    }
    return poruke;
}

Izvestaj PripremiM4(const RecordSet& red, int godina, bool osnivaci, const QString& registarskiBroj,
                    const RecordSet& pravnoLice, QStringList* neStaje) {
    // Starts from a new layout, where the registration number is still visible and will therefore
    // be split.
    Izvestaj r = rptM4();
    const bool osnivac = red.value(s("Rad_Osnivac")).toBool();
    Postavi(r, "txtGodina", QString::number(godina));
    Postavi(r, "txtJMBG", red.value(s("JMBG")).toString().trimmed());
    const QString prezime = UYu(red.value(s("Fl_Prezime")).toString());
    const QString ime = UYu(red.value(s("Fl_Ime")).toString());
    Postavi(r, "txtPrezime", prezime);
    Postavi(r, "txtIme", ime);
    const QString meseci = dveCifre(red.value(s("Staz_Meseci")));
    const QString dani = dveCifre(red.value(s("Staz_Dani")));
    // The two blanks only separate the parts in the stored text; Section1_Format removes them
    // before the boxes are filled.
    Postavi(r, "txtStaz", meseci + s("  ") + dani);
    Postavi(r, "txtStazMeseci", meseci);
    Postavi(r, "txtStazDani", dani);
    // Ten boxes for earnings and compensation (8 dinar places), nine for contributions (7).
    Postavi(r, "txtZarada", IznosM4(red.value(s("Zarada")), 8));
    Postavi(r, "txtZaradaBolovanje", IznosM4(red.value(s("Zarada_Bolovanje")), 8));
    Postavi(r, "txtDoprinos", IznosM4(red.value(s("Doprinos")), 7));
    Postavi(r, "txtDoprinosBolovanje", IznosM4(red.value(s("Doprinos_Bolovanje")), 7));
    Postavi(r, "txtTipZaposlenog", osnivac ? kOsnivaci : kZaposleni);
    if (osnivaci) Postavi(r, "txtOznakaObrasca", s("Obrazac M-4/SP"));
    // Has to be set before Section1_Format, which reads this number and then hides it.
    Postavi(r, "txtRegistarskiBroj", UYu(registarskiBroj));
    // Runs after all the whole values are in place, because the boxes are cut from the stored
    // texts and not from the row.
    const QStringList polja = Section1_Format(r, pravnoLice);
    // Without a list to write to, the form is built the same way and the warnings are dropped.
    if (neStaje) {
        // Read back from the form after Section1_Format has stored it; empty when there is no
        // payer row.
        const QString firma = tekstObjekta(r, "txtNaziv");
        for (const QString& polje : polja) {
            // Decides whom the warning names: an overlong PIB is reported under the firm, an
            // overlong surname under the person.
            bool firme = false;
            for (const KutijeM4& k : kKutijeM4)
                if (polje == s(k.polje)) firme = k.firme;
            // The registration number is not in the table, so without this line its warning would
            // carry the person's name.
            if (polje == s(kRegistarskiBroj.polje)) firme = true;
            *neStaje << PorukaNeStaje(firme ? firma : prezime + u' ' + ime, polje);
        }
    }
    return r;
}

// Fills only the header. The rows come from RedoviM4K and their warnings from ProveriM4K, so the
// warnings added here concern the payer's values alone.
Izvestaj PripremiM4K(int godina, bool osnivaci, const QString& registarskiBroj,
                     const RecordSet& pravnoLice, QStringList* neStaje) {
    Izvestaj r = rptM4K();
    Postavi(r, "txtGodina", QString::number(godina));
    Postavi(r, "txtTipZaposlenih", osnivaci ? kOsnivaci : kZaposleni);
    Postavi(r, "txtRegistarskiBroj", UYu(registarskiBroj));
    if (osnivaci) Postavi(r, "txtOznakaObrasca", s("Obrazac M-4K/SP"));
    QStringList polja;
    // After the registration number is set, since this call splits it into its boxes.
    firma(r, pravnoLice, polja);
    // Everything firma() reports belongs to the payer, so no lookup of the owner is needed.
    if (neStaje)
        for (const QString& polje : polja)
            *neStaje << PorukaNeStaje(tekstObjekta(r, "txtNaziv"), polje);
    return r;
}

RecordSet RedoviM4K(RecordSet& redovi) {
    // A new set is filled and the source is only read, though its current row moves to the end.
    RecordSet rs = payroll::NoviRsM4();
    const int n = rs.FieldCount();
    const QVector<PoljeDefinicija> polja = rs.definicije();
    int broj = 0;
    if (redovi.IsOpen())
        for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext()) {
            QVector<QVariant> red(n);
            // Copies by field name, so the source may order its columns differently.
            for (int i = 0; i < n; ++i) red[i] = redovi.value(polja[i].ime);
            rs.dodajRed(std::move(red));
            ++broj;
        }
    // Completes the last page: 23 rows get 17 blank lines and reach 40, while a closed or empty
    // register gives one page of 20.
    const int praznih = kRedovaStrane - broj % kRedovaStrane;
    for (int i = 1; i <= praznih; ++i) {
        QVector<QVariant> red(n);
        // Continues the numbering after the copied rows: with 23 of them the first blank line is
        // 24. The positions 0, 3 and 4 depend on the column order of NoviRsM4.
        red[0] = broj + i;
        // Not above 0, so VrednostiRedaM4K leaves the service boxes empty; the columns not set
        // here stay null and leave the other boxes empty too.
        red[3] = -1;
        red[4] = -1;
        rs.dodajRed(std::move(red));
    }
    // Called once the register's rows and the blank ones are all in.
    rs.zavrsiUcitavanje();
    return rs;
}

void registruj() {
    // Registers the bare layouts and not the Pripremi functions, so the payer's data are not part
    // of what is built here.
    registrujIzvestaj({s("rptM4"), &rptM4, &primerM4});
    registrujIzvestaj({s("rptM4K"), &rptM4K, &primerM4K});
}

}  // namespace zorel::rptM4
