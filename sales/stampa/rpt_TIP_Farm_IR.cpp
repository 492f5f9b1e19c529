/*
 * Builds the pharmacy invoice by taking the layout of rptIR_Dorazo with its own columns and then
 * reworking sections and objects that it finds there by name. Those lookups are mostly used
 * without a null check, so the base layout has to keep the names used here. The payment table is
 * drawn at full width by napravi, and PrilagodiKasu later shortens it, recognising its parts by
 * the names they were given when drawn. Slozi comes last: it lets the base layout prepare the
 * report, settles which sections show and lays the pages out.
 */
#include "sales/stampa/rpt_TIP_Farm_IR.h"

#include "ui/report/StranicaModel.h"

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::rpt_TIP_Farm_IR {
namespace {

using namespace report;

Font fontRptTIPFarmIR(double velicina, bool podebljan = false) {
    Font f;
    f.ime = s("ZurichCond");
    f.velicina = velicina;
    f.podebljan = podebljan;
    return f;
}

constexpr int kSirinaRptTIPFarmIR = kA4Sirina - 956;
// The table's left edge, cell width and right limit are shared by the drawing code and
// DesnaIvicaKasse, so a change here moves both together.
constexpr int kLabela = 1650, kCelija = 1230, kKrajKasse = 11150;

// Each column starts where the one before it ends: "Opis" starts at 350 and is 2500 wide, so
// "Sb_Broj" starts at 2850. Widening one column means shifting all those after it; the last one
// ends at 10950.
const rptIR_Dorazo::Kolona kKoloneRptTIPFarmIR[] = {
    {"Br.", "", "lblRbr", "fldRbr", "Red_Br", 0, 350, "0"},
    {"Roba", "", "lblOpis", "fldOpis", "Opis", 350, 2500, ""},
    {"Serija -", "Certifikat", "lblSbBroj", "fldSbBroj", "Sb_Broj", 2850, 1300, ""},
    {"Rok", "", "lblRok", "fldRok", "Sb_Rok_Vazenja", 4150, 850, "dd.MM.yyyy"},
    {"Jm", "", "lblJm", "fldJM", "Jm", 5000, 400, ""},
    {"Koli~ina ", "", "lblKolicina", "fldKolicina", "Kolicina", 5400, 750, kFormatKolicine},
    {"Cena", "", "lblCena", "fldCena", "Cena", 6150, 800, "##,##0.00"},
    {"Rabat", "", "txtRabatPDVPosto", "fldRabat", "Rabat", 6950, 500, "##,##0.00"},
    {"Cena sa", "rabatom", "txtRabatPDVIznos", "fldNetoCena", "CenaSaRabatom", 7450, 800,
     "##,##0.00"},
    {"Iznos", "bez PDV", "lblIznosBezPDV", "fldIznosBezPDV", "SirovaVrednost", 8250, 850,
     "##,##0.00"},
    {"Stopa", "PDV", "lblStopaPDV", "fldStopaPDV", "Stopa", 9100, 400, "0"},
    {"Iznos", "PDV", "lblIznosPDV", "fldIznosPDV", "Porez", 9500, 700, "##,##0.00"},
    {"Iznos", "sa PDV", "lblIznosSaPDV", "fldIznosSaPDV", "Vrednost", 10200, 750, "##,##0.00"},
};

// The short letterhead with one more account line.
void zaglavljeRptTIPFarmIR(Izvestaj& r) {
    // The four existing lines are stacked anew with a step of 270 from 40, at 40, 310, 580 and
    // 850, which leaves y at 1120 for the added account line.
    Sekcija* s1 = r.sekcija(s("Section1"));
    int y = 40;
    for (const char* ime : {"txtAdresaFirme", "txtTelefoni", "txtEmail", "lblTekRac"}) {
        Objekat* o = s1->objekat(s(ime));
        o->vrh = y;
        o->visina = 260;
        y += 270;
    }
    s1->tekst(s("lblTekRacA"), 4000, y, 3700, 260, QString(), fontRptTIPFarmIR(9));

    // The buyer's business unit under the buyer.
    Sekcija* s7 = r.sekcija(s("Section7"));
    // The section and the frame grow by the same 500, room for the two lines of 250 each placed at
    // 2270 and 2520.
    s7->visina += 500;
    s7->objekat(s("pctOkvir"))->visina += 500;
    int vrh = 2270;
    for (const char* ime : {"txtPJNaziv", "txtPJAdresa"}) {
        Objekat& o = s7->tekst(s(ime), 100, vrh, 4750, 240, QString(), fontRptTIPFarmIR(10));
        o.poravnanje = Poravnanje::Centar;
        vrh += 250;
    }
}

// "Posebni uslovi pla}anja": the dates and the amounts due by them, eight places.
void kasaRptTIPFarmIR(Izvestaj& r) {
    Sekcija* k = r.sekcija(s("secKassa"));
    // The section comes from the base layout with its own objects; they are dropped so that only
    // the table built here prints.
    k->objekti.clear();
    k->visina = 1180;
    k->tekst(s("lblPosebniUslovi"), 0, 20, 4000, 250, s("Posebni uslovi pla}anja"),
             fontRptTIPFarmIR(9, true));
    constexpr int gore = 300, sredina = 580, dole = 860;
    // The separating lines first: one turned white never covers the box.
    for (int i = 1; i <= kMestaKasse; ++i) {
        // The i-th separator stands at the left edge of the i-th cell: the first at 1650, the
        // eighth at 10260. Its number is the last character of its name, and PrilagodiKasu reads
        // it back from there.
        const int x = kLabela + (i - 1) * kCelija;
        k->linija(s("linKassa") + QString::number(i), x, gore, x, dole);
    }
    k->linija(s("linKassa0"), 0, sredina, kKrajKasse, sredina);
    k->okvir(s("boxKassa"), 0, gore, kKrajKasse, dole - gore);
    k->tekst(s("lblZaUplatuDo"), 40, gore + 40, kLabela - 80, 220, s("Za uplatu do"),
             fontRptTIPFarmIR(8));
    k->tekst(s("lblPotrebnaUplata"), 40, sredina + 40, kLabela - 80, 220, s("Potrebna uplata"),
             fontRptTIPFarmIR(8));
    for (int i = 1; i <= kMestaKasse; ++i) {
        const int levo = kLabela + (i - 1) * kCelija + 30;
        // The last cell is cut by the table's right limit. For i = 8 the text starts at 10290 and
        // gets 11150 - 10290 - 30 = 830, while the earlier cells get the full 1170.
        const int sirina = std::min(kCelija - 60, kKrajKasse - levo - 30);
        const QString n = QString::number(i);
        k->tekst(s("txtDatumKasse") + n, levo, gore + 40, sirina, 220, QString(),
                 fontRptTIPFarmIR(8))
            .poravnanje = Poravnanje::Centar;
        k->tekst(s("txtIznosKasse") + n, levo, sredina + 40, sirina, 220, QString(),
                 fontRptTIPFarmIR(8))
            .poravnanje = Poravnanje::Desno;
    }
    // This text belongs to the table's section, so it is hidden along with the table when Slozi
    // finds no first date.
    k->tekst(s("txtBezBoniteta"), 0, dole + 50, 6000, 240, QString(), fontRptTIPFarmIR(8));
}

// The closing clauses and the signature block.
void zavrsetak(Izvestaj& r) {
    Sekcija* z = r.sekcija(s("Section6"));
    z->objekti.clear();
    z->visina = 3150;
    // Each clause takes the full width and may grow when its text needs more than one line; the
    // tops are given by hand, 250 apart.
    const auto red = [z](const char* ime, int vrh, const char* tekst, bool podebljan = false) {
        Objekat& o = z->tekst(s(ime), 0, vrh, kSirinaRptTIPFarmIR, 240, s(tekst),
                              fontRptTIPFarmIR(8, podebljan));
        o.mozeRasti = true;
        return &o;
    };
    red("lblUmanjeniIznos", 20, "UMANJENI IZNOS RA^UNA VA@I SAMO ZA UPLATE U ROKU VALUTE", true);
    red("lblPosleRoka", 270, "POSLE ISTEKA ROKA VALUTE PLA]A SE IZNOS RA^UNA", true);
    red("lblCassaSconto", 520, "Kupcu se odobrava cassa sconto u skladu sa Ugovorom. ");
    red("lblReklamacije", 770,
        "Kupac potpisom potvr|uje prijem robe. Reklamacije se uva`avaju u roku od 2 dana po "
        "prijemu robe.");
    red("lblZateznaKamata", 1020,
        "Za neblagovremeno pla}anje zara~unava se zakonska zatezna kamata.");
    red("lblHvala", 1270, "Hvala na saradnji.");

    // Three columns: a value over its line with its caption under the line.
    const auto potpis = [z](int levo, int vrh, const char* vrednost, const char* lbl,
                            const char* natpis) {
        // An empty name means there is no value to print over the line, so only the line and its
        // caption are made.
        if (*vrednost) z->tekst(s(vrednost), levo, vrh, 3400, 240, QString(), fontRptTIPFarmIR(8));
        // The line's name is the caption's with its three-letter prefix replaced: "lblRobuIzdao"
        // gives "linRobuIzdao", and "txtBrojLK" gives "linBrojLK".
        z->linija(s("lin") + s(lbl).mid(3), levo, vrh + 250, levo + 3400, vrh + 250);
        z->tekst(s(lbl), levo, vrh + 260, 3400, 200, s(natpis), fontRptTIPFarmIR(7)).poravnanje =
            Poravnanje::Centar;
    };
    potpis(0, 1650, "", "lblRobuFakturisao", "(robu fakturisao)");
    potpis(0, 2100, "txtFakturista", "lblImeIPrezime", "(ime i prezime)");
    potpis(0, 2450, "txtAdresaFakturiste", "lblAdresaFakturiste", "(adresa)");
    potpis(0, 2800, "txtTelefoniFakturiste", "lblTelefoniFakturiste", "(telefon/fax)");
    potpis(3750, 1650, "", "lblRobuIzdao", "(robu izdao)");
    potpis(3750, 2100, "txtRobuIzdao", "lblRobuPredao", "(robu predao)");
    potpis(7500, 1650, "", "txtRobuPrimio", "(robu primio)");
    potpis(7500, 2100, "", "txtBrojLK", "(broj li~ne karte)");
}

void sakrijRptTIPFarmIR(Izvestaj& r, const char* sekcija) {
    // A section that the layout does not have is passed over.
    if (Sekcija* x = r.sekcija(s(sekcija))) x->vidljiva = false;
}

}  // namespace

// For 3 dates the edge is 3 * 1230 + 1650 = 5340. For 8 the sum would be 11490, so the limit of
// 11150 applies.
int DesnaIvicaKasse(int n) { return std::min(n * kCelija + kLabela, kKrajKasse); }

Izvestaj napravi(const report::Stope& stope) {
    // The base layout must exist first, since the three steps after it look up its sections and
    // change them in place.
    Izvestaj r = rptIR_Dorazo::napravi(stope, kKoloneRptTIPFarmIR);
    zaglavljeRptTIPFarmIR(r);
    kasaRptTIPFarmIR(r);
    zavrsetak(r);
    return r;
}

// Meant for a layout at its full width: a separator turned white here is not coloured again by a
// later call with a larger n.
void PrilagodiKasu(Izvestaj& r, int n) {
    Sekcija* k = r.sekcija(s("secKassa"));
    if (!k) return;
    const int desno = DesnaIvicaKasse(n);
    for (Objekat& o : k->objekti) {
        // Only the right end moves; the box keeps its left edge, so the width is the difference of
        // the two.
        if (o.vrsta == VrstaObjekta::Okvir &&
            o.ime.compare(s("boxKassa"), Qt::CaseInsensitive) == 0)
            o.sirina = desno - o.levo;
        if (o.vrsta != VrstaObjekta::Linija ||
            o.ime.left(8).compare(s("linKassa"), Qt::CaseInsensitive) != 0)
            continue;
        // One digit is enough for the numbers 0 to 8; more than nine places would need another way
        // of reading the name.
        const int broj = o.ime.right(1).toInt();
        if (broj == 0) {
            // Number 0 is the horizontal middle line, which is shortened just like the box.
            o.sirina = desno - o.levo;
        } else if (broj > n) {
            // With n = 3 the separators 4 to 8 end up here. They are moved as well as whitened, so
            // none is left standing beyond the shortened box.
            o.boja = QColor(0xFF, 0xFF, 0xFF);
            o.levo = 1;
        }
    }
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o) {
    // Runs before the hiding below, so the visibility set here for these sections is the one that
    // counts at layout.
    rptIR_Dorazo::Pripremi(r, linije, o);
    for (const char* sekcija : {"secHederSaSlikom", "secPageFooter", "secAdresaIsporuke"})
        sakrijRptTIPFarmIR(r, sekcija);
    // The first date decides for the whole table: if it is missing or blank, the section stays out
    // even when later places hold a date.
    const Objekat* prvi = r.objekat(s("txtDatumKasse1"));
    r.sekcija(s("secKassa"))->vidljiva = prvi && !prvi->tekst.trimmed().isEmpty();
    return r.slozi(linije);
}

RecordSet Primer() {
    // Sample rows for the layout: a goods line with batch and expiry date, a second one at another
    // VAT rate, and an advance.
    stampaIR::TabelaStampe t(false, true);
    stampaIR::Red a = stampaIR::PrimerRobe();
    a.opis = s("Aspirin 500 : BAY");
    a.sbBroj = s("L2291 - C-9");
    a.sbRok = QDateTime(QDate(2027, 3, 31), QTime(0, 0));
    t.Dodaj(a);
    stampaIR::Red b = stampaIR::PrimerRobe();
    b.redBr = 2;
    b.opis = s("Gaza : ");
    // The amounts fit the rate: 10% of 900 is 90, which gives 990 with VAT.
    b.stopa = 10;
    b.porez = 90;
    b.vrednost = 990;
    t.Dodaj(b);
    t.Dodaj(stampaIR::PrimerAvansa());
    return t.skup();
}

}  // namespace zorel::rpt_TIP_Farm_IR
