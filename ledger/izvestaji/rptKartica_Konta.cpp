/*
 * Builds the account card from a table of columns and either shows it or prints it directly.
 * napravi turns each entry of the table into a caption in the page header and a field in the
 * detail, then places the footer totals by counting back from the right edge that loop reached.
 * Prikazi and Stampaj both start from napravi and slozi, so the screen and the paper get the same
 * layout.
 */
#include "ledger/izvestaji/rptKartica_Konta.h"

#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptKartica_Konta {

using namespace report;

namespace {
struct Kolona {
    const char* polje;
    const char* naslov;
    int sirina;
    const char* format;
};
// One entry per printed column, in print order from left to right. The field name also forms the
// object names ("lblSaldo", "fldSaldo"), and the format also decides the alignment. The widths add
// up to 10950.
const Kolona kKoloneRptKarticaKonta[] = {
    {"Zkn_Red_Br", "Rbr. nal.", 600, ""},
    {"Zkn_Br_Dok", "Br. dok.", 1100, ""},
    {"Zkn_Dat_Dok", "Dat. dok.", 850, "dd.MM.yy"},
    {"Zkn_Dat_Knj", "Dat. knj.", 850, "dd.MM.yy"},
    {"Dok_Oznaka", "Dok", 500, ""},
    {"Pl_Stara_Sifra", "PL", 900, ""},
    {"Oj_Sifra", "OJ", 600, ""},
    {"Skn_Napomena", "Napomena", 2100, ""},
    {"Skn_Duguje", "Duguje", 1150, "#,##0.00"},
    {"Skn_Potrazuje", "Potra`uje", 1150, "#,##0.00"},
    {"Saldo", "Saldo", 1150, "#,##0.00"},
};
}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    const Font obican{QStringLiteral("Arial"), 7};
    const Font podebljan{QStringLiteral("Arial"), 8, true};
    r.zbir(QStringLiteral("SumaDuguje"), QStringLiteral("Skn_Duguje"));
    r.zbir(QStringLiteral("SumaPotrazuje"), QStringLiteral("Skn_Potrazuje"));

    Sekcija& zi =
        r.dodajSekciju(QStringLiteral("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1700);
    ledger::izvestaji::DodajZaglavljeFirme(zi, 0);
    zi.tekst(QStringLiteral("lblDatumStampe"), 8200, 0, 1400, 240, QStringLiteral("Datum {tampe:"),
             obican);
    zi.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 9600, 0, 1300, 240, obican);
    zi.tekst(QStringLiteral("txtNaslov"), 0, 600, 10900, 360, p.txtNaslov,
             {QStringLiteral("Arial"), 12, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(QStringLiteral("txtKonto"), 0, 1000, 7000, 240, p.txtKonto, podebljan);
    zi.tekst(QStringLiteral("lblOd"), 7200, 1000, 400, 240, QStringLiteral("Od:"), obican);
    zi.tekst(QStringLiteral("txtOd"), 7600, 1000, 1300, 240, p.txtOd, podebljan);
    zi.tekst(QStringLiteral("lblDo"), 9000, 1000, 400, 240, QStringLiteral("Do:"), obican);
    zi.tekst(QStringLiteral("txtDo"), 9400, 1000, 1300, 240, p.txtDo, podebljan);
    zi.tekst(QStringLiteral("txtOJ"), 0, 1300, 7000, 240, p.txtOJ, podebljan);

    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 300);
    // zs is still written to in the loop below, after this call, so dodajSekciju has to leave
    // references to earlier sections valid.
    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 230);
    int x = 0;
    for (const Kolona& k : kKoloneRptKarticaKonta) {
        // A format that starts with # marks an amount, whose caption and field are both right
        // aligned. "dd.MM.yy" and the empty format do not match and keep the default alignment.
        const bool iznos = QLatin1String(k.format).startsWith(u'#');
        Objekat& n = zs.tekst(QStringLiteral("lbl") + QLatin1String(k.polje), x, 20, k.sirina - 40,
                              240, QLatin1String(k.naslov), podebljan);
        Objekat& f = d.polje(QStringLiteral("fld") + QLatin1String(k.polje), QLatin1String(k.polje),
                             x, 0, k.sirina - 40, 220, obican);
        f.format = QLatin1String(k.format);
        if (iznos) n.poravnanje = f.poravnanje = Poravnanje::Desno;
        x += k.sirina;
    }
    zs.linija(QStringLiteral("linZaglavlje"), 0, 290, x, 290);

    Sekcija& pi =
        r.dodajSekciju(QStringLiteral("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 340);
    pi.linija(QStringLiteral("linUkupno"), 0, 10, x, 10);
    // Counts back over the last three columns, each 1150 wide: 10950 - 3450 = 7500 for debit and
    // 8650 for credit, while Saldo at 9800 gets no total. Another column at the end, or a new
    // amount width in the table, needs the literals here and below changed too.
    const int duguje = x - 3 * 1150;
    pi.tekst(QStringLiteral("lblUkupno"), duguje - 1500, 40, 1400, 240, QStringLiteral("Ukupno:"),
             podebljan);
    // Deduction for std::pair turns both literals into const char*, so the two elements share one
    // type although the names differ in length.
    for (const auto& [ime, levo] :
         {std::pair{"SumaDuguje", duguje}, std::pair{"SumaPotrazuje", duguje + 1150}}) {
        Objekat& o = pi.polje(QStringLiteral("fld") + QLatin1String(ime), QLatin1String(ime), levo,
                              40, 1110, 240, podebljan);
        o.format = QStringLiteral("#,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }

    Sekcija& ps = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(QStringLiteral("lblStr"), 9800, 40, 400, 240, QStringLiteral("Str."), obican);
    ps.polje(QStringLiteral("fldStrana"), Izvor::Strana, 10200, 40, 600, 240, obican);

    ledger::izvestaji::PopuniZaglavljeFirme(r, p.firma);
    return r;
}

void Prikazi(const Postavke& p, const RecordSet& redovi) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(redovi), modStampa::TrenutniStampac());
}

bool Stampaj(const Postavke& p, const RecordSet& redovi) {
    // The local keeps the model alive until the print call, which receives *model, has returned
    // its result.
    const auto model = napravi(p).slozi(redovi);
    return modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
}

}  // namespace zorel::rptKartica_Konta
