/*
 * Builds the printed cash journal of one day. The page layout is made without data in napravi;
 * Slozi then writes the dates and balances into its text objects by name and lays it out over the
 * rows from Redovi, and Prikazi hands the pages to the viewer. Rows and balances come from two
 * separate clsBlagajna reads made with the same day at midnight and the same bonova flag. Object
 * names are the link between the layout and the filling, so a name changed in one must change in
 * the other.
 */
#include "finance/blagajna/rptDnevnikBlagajne.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "finance/blagajna/RacuniBlagajne.h"
#include "finance/blagajna/clsBlagajna.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptDnevnikBlagajne {
namespace {

using namespace report;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

#define S QStringLiteral

const QString kIznosRptDnevnikBlagajne = S("##,##0.00");

Font font(double velicina, bool podebljan = false) {
    return {.ime = S("Arial"), .velicina = velicina, .podebljan = podebljan};
}

// Columns: number, mark, description, receipt, payout, invoices.
constexpr int kX[] = {0, 700, 2100, 6700, 8000, 9300};
// Each column starts where the one before it ends: 700 + 1400 = 2100, 2100 + 4600 = 6700, and so
// on to 9300 + 1600 = 10900, the width that the title and the rules also use. A changed width
// means moving every later start in kX.
constexpr int kSirina[] = {700, 1400, 4600, 1300, 1300, 1600};

QString datumRptDnevnikBlagajne(const QDate& d) { return d.toString(S("dd.MM.yyyy")); }

}  // namespace

RecordSet Redovi(const QDate& dan, bool bonova) {
    RecordSet rs = RecordSet::napravi({{S("Red_Br"), AdoTip::adInteger, 4},
                                       {S("Br_Dok"), AdoTip::adVarChar, 20},
                                       {S("Opis"), AdoTip::adVarChar, 200},
                                       {S("Ulaz"), AdoTip::adDouble, 8},
                                       {S("Izlaz"), AdoTip::adDouble, 8},
                                       {S("Racun"), AdoTip::adVarChar, 30}});
    clsBlagajna b;
    const QDateTime d(dan, QTime(0, 0));
    int rbr = 0;
    // A failed read and a day without lines take the same path: rbr stays 0 and the empty row
    // below is added.
    if (b.IzlistajDnevnik(d, bonova) && b.rsSlista.RecordCount() > 0) {
        // The linked invoices are read once for the whole day and looked up by Sblg_Id, so the
        // loop makes no read of its own per line. A line without links gets a default Veze from
        // the hash.
        const QHash<int, RacuniBlagajne::Veze> veze = RacuniBlagajne::ZaDan(d, bonova);
        for (RecordSet l = b.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            // Kind and note are trimmed separately and joined by one space, so padding in either
            // field does not widen the gap between them.
            const QString opis = DajTekstPolja(l.value(S("Vbp_NAZIV"))).trimmed() + S(" ") +
                                 DajTekstPolja(l.value(S("Sblg_Napomena"))).trimmed();
            // The texts are cut to the sizes declared for Br_Dok, Opis and Racun above (20, 200
            // and 30); a size changed there must change here too. The values are positional and
            // follow the field order of the declaration.
            rs.dodajRed({++rbr, DajTekstPolja(l.value(S("Zblg_Br_Dok"))).left(20), opis.left(200),
                         DajBrojPolja(l.value(S("Sblg_Uplata"))),
                         DajBrojPolja(l.value(S("Sblg_Isplata"))),
                         veze.value(l.value(S("Sblg_Id")).toInt()).racun.left(30)});
        }
    }
    if (rbr == 0) rs.dodajRed({1, QString(), QString(), 0.0, 0.0, QString()});
    rs.zavrsiUcitavanje();
    return rs;
}

// One balance read: the balance at the end of the day before is the day's balance less the
// day's receipts plus its payouts, the same figure a second read up to the day before gives.
Stanja ProcitajStanja(const QDate& dan, bool bonova) {
    Stanja s;
    // Set before the read, so that the heading of the previous balance has its date even when the
    // function returns early with zero amounts.
    s.prethodniDan = dan.addDays(-1);
    clsBlagajna b;
    if (!b.Stanje(QDateTime(dan, QTime(0, 0)), bonova) || b.rsSJedno.Eof()) return s;
    s.naplaceno = DajBrojPolja(b.rsSJedno.value(S("Uplata")));
    s.isplaceno = DajBrojPolja(b.rsSJedno.value(S("Isplata")));
    s.saldo = DajBrojPolja(b.rsSJedno.value(S("Stanje")));
    // With a balance of 1500, receipts of 800 and payouts of 300 the day before ended at 1500 -
    // 800 + 300 = 1000. Rounding to two decimals drops the binary remainder that adding and
    // subtracting doubles can leave.
    s.prethodniSaldo = ZaokruziNaParno(s.saldo - s.naplaceno + s.isplaceno, 2);
    return s;
}

// Only the layout: texts given as QString() are placeholders that are filled by name later, before
// the report is laid out.
Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = false;
    // The two sums are registered under names that the footer fields below use as their source, so
    // the total fields depend on these exact names.
    r.zbir(S("fldUkupanUlaz"), S("Ulaz"));
    r.zbir(S("fldUkupanIzlaz"), S("Izlaz"));

    Sekcija& z = r.dodajSekciju(S("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 1800);
    z.tekst(S("txtNaziv"), 0, 0, 6500, 260, QString(), font(10, true));
    z.tekst(S("txtAdresa"), 0, 260, 6500, 260, QString(), font(9));
    z.tekst(S("lblDatumStampe"), 7600, 0, 1600, 260, S("Datum {tampe:"), font(9));
    z.polje(S("fldDatumStampe"), Izvor::DatumStampe, 9200, 0, 1700, 260, font(9)).format =
        S("dd.MM.yyyy");
    z.tekst(S("lblNaslov"), 0, 650, 10900, 400, S("Dnevnik blagajne"), font(14, true)).poravnanje =
        Poravnanje::Centar;
    z.tekst(S("txtDatum"), 0, 1050, 10900, 280, QString(), font(10, true)).poravnanje =
        Poravnanje::Centar;
    const char* const naslovi[] = {"Red.br", "Temeljnica", "Opis", "Ulaz", "Izlaz", "Broj ra~una"};
    for (int i = 0; i < 6; ++i) {
        // The frame takes the full column and the caption is inset by 40 on both sides, hence the
        // width less 80: column 0 has its frame from 0 to 700 and its text from 40 to 660. The
        // detail fields use the same inset, which keeps them under their captions.
        z.okvir(S("boxNaslov") + QString::number(i + 1), kX[i], 1450, kSirina[i], 330);
        Objekat& t = z.tekst(S("lblKolona") + QString::number(i + 1), kX[i] + 40, 1500,
                             kSirina[i] - 80, 250, QString::fromLatin1(naslovi[i]), font(9, true));
        t.poravnanje = i == 3 || i == 4 ? Poravnanje::Desno : Poravnanje::Levo;
    }

    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, 280);
    const char* const polja[] = {"Red_Br", "Br_Dok", "Opis", "Ulaz", "Izlaz", "Racun"};
    for (int i = 0; i < 6; ++i) {
        // The row field's name serves both as the object's name and as its source, so the entries
        // of polja must match the fields made in Redovi and keep the order of kX.
        Objekat& o = d.polje(QLatin1String(polja[i]), QLatin1String(polja[i]), kX[i] + 40, 10,
                             kSirina[i] - 80, 250, font(9));
        if (i == 3 || i == 4) {
            o.poravnanje = Poravnanje::Desno;
            o.format = kIznosRptDnevnikBlagajne;
        }
    }
    d.linija(S("linDetalji"), 0, 275, 10900, 275);

    Sekcija& f = r.dodajSekciju(S("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 1700);
    // Adds one footer line: a label in the description column and an amount in the receipt column.
    // With polje true the amount is bound to a source and gets the number format; otherwise it is
    // an empty text that Slozi fills with an already formatted amount. The label starts empty and
    // is found again by its name.
    const auto red = [&](const char* natpis, const char* ime, const char* izvor, int vrh,
                         bool polje) {
        f.tekst(QLatin1String(natpis), kX[2], vrh, 4500, 260, QString(), font(9, true));
        Objekat& o = polje ? f.polje(QLatin1String(ime), QLatin1String(izvor), kX[3] + 40, vrh,
                                     kSirina[3] - 80, 260, font(9, true))
                           : f.tekst(QLatin1String(ime), kX[3] + 40, vrh, kSirina[3] - 80, 260,
                                     QString(), font(9, true));
        o.poravnanje = Poravnanje::Desno;
        if (polje) o.format = kIznosRptDnevnikBlagajne;
    };
    red("lblPromet", "fldUkupanUlaz", "fldUkupanUlaz", 60, true);
    f.objekat(S("lblPromet"))->tekst = S("Promet blagajne:");
    // Placed at the same height (60) as the receipts total but in the payout column, so both sums
    // of the day stand on one line under their columns.
    Objekat& izlaz = f.polje(S("fldUkupanIzlaz"), S("fldUkupanIzlaz"), kX[4] + 40, 60,
                             kSirina[4] - 80, 260, font(9, true));
    izlaz.poravnanje = Poravnanje::Desno;
    izlaz.format = kIznosRptDnevnikBlagajne;
    red("lblPrethodniSaldo", "txtPrethodniSaldo", "", 420, false);
    red("lblUkupnoNaplaceno", "txtUkupnoNaplaceno", "", 720, false);
    f.objekat(S("lblUkupnoNaplaceno"))->tekst = S("Ukupno napla}eno:");
    red("lblUkupnoIsplaceno", "txtUkupnoIsplaceno", "", 1020, false);
    f.objekat(S("lblUkupnoIsplaceno"))->tekst = S("Ukupno ispla}eno:");
    red("lblSaldo", "txtSaldo", "", 1320, false);

    // A second section in the same report footer area, so the signatures follow the balances once
    // at the end and not on each page.
    Sekcija& p = r.dodajSekciju(S("Potpisi"), Oblast::PodnozjeIzvestaja, 900);
    p.tekst(S("lblBlagajnik"), 600, 200, 2500, 260, S("Blagajnik"), font(9)).poravnanje =
        Poravnanje::Centar;
    p.linija(S("linBlagajnik"), 600, 750, 3100, 750);
    p.tekst(S("lblKontrolisao"), 7600, 200, 2500, 260, S("Kontrolisao"), font(9)).poravnanje =
        Poravnanje::Centar;
    p.linija(S("linKontrolisao"), 7600, 750, 10100, 750);

    Sekcija& ps = r.dodajSekciju(S("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(S("lblStr"), 9800, 20, 500, 250, S("str."), font(9));
    ps.polje(S("fldStrana"), Izvor::Strana, 10300, 20, 600, 250, font(9));
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const QDate& dan, bool bonova) {
    Izvestaj r = napravi();
    modStampa::UpisiFirmu(r);
    const Stanja s = ProcitajStanja(dan, bonova);
    // The object found is used at once, so each name passed here must be one that napravi creates.
    const auto tekst = [&](const char* ime, const QString& t) {
        r.objekat(QLatin1String(ime))->tekst = t;
    };
    tekst("txtDatum", S("Za dan: ") + datumRptDnevnikBlagajne(dan) + S(".g."));
    // This label and lblSaldo carry a date, which is why they are written here and not in napravi
    // with the fixed labels.
    tekst("lblPrethodniSaldo",
          S("Saldo blagajne od ") + datumRptDnevnikBlagajne(s.prethodniDan) + S(":"));
    tekst("txtPrethodniSaldo", formatirajBroj(s.prethodniSaldo, kIznosRptDnevnikBlagajne));
    tekst("txtUkupnoNaplaceno", formatirajBroj(s.naplaceno, kIznosRptDnevnikBlagajne));
    tekst("txtUkupnoIsplaceno", formatirajBroj(s.isplaceno, kIznosRptDnevnikBlagajne));
    tekst("lblSaldo", S("Saldo blagajne od ") + datumRptDnevnikBlagajne(dan) + S(":"));
    tekst("txtSaldo", formatirajBroj(s.saldo, kIznosRptDnevnikBlagajne));
    // Laying out comes last: the texts have to be in place before the pages are made from the
    // layout and the rows.
    return r.slozi(Redovi(dan, bonova));
}

void Prikazi(const QDate& dan, bool bonova) {
    Izv_Opsti::PrikaziIzvestaj(Slozi(dan, bonova), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptDnevnikBlagajne

#undef S
