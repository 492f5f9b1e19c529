/*
 * Lays out the PP OD contribution return: a heading with the payer's data, a table with one line
 * per row, and a footer with signatures, notes and the numbered choices. Helpers place the fixed
 * wording, while DodajTabelu creates the heads and detail fields of the table from a column list,
 * after which the builder changes the fonts of those fields. Texts created empty are for the
 * caller to fill by name. Positions are absolute, so section heights, column edges and the width
 * of the form have to be changed together.
 */
#include "payroll/stampa/rptODNovi.h"

#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptODNovi {
namespace {

using namespace report;

// Right edge of the form. The table's columns reach it exactly: 600 + 3700 + 500 + 4 * 1200 + 1300
// = 10900.
constexpr int kSirinaOD = 10900;

Font zcOD(double v, bool b = false) { return {s("ZurichCond"), v, b, false}; }
Font taOD(double v, bool b = false) { return {s("Tahoma"), v, b, false}; }

// Returns the object it was given, so the call can wrap the expression that creates it; centarOD
// works the same way.
Objekat& desnoOD(Objekat& o) {
    o.poravnanje = Poravnanje::Desno;
    return o;
}
Objekat& centarOD(Objekat& o) {
    o.poravnanje = Poravnanje::Centar;
    return o;
}

// For fixed wording that needs no further settings: nothing is returned, so texts to be aligned or
// allowed to grow are created through tekst directly.
void natpisOD(Sekcija& sc, const char* ime, int levo, int vrh, int sirina, const char* t, Font f) {
    sc.tekst(s(ime), levo, vrh, sirina, 220, s(t), f);
}

// A label and the text object the print fills beside it.
void podatakOD(Sekcija& sc, const char* lbl, const char* natpis, const char* txt, int levo, int vrh,
               int sirinaNatpisa, int sirina) {
    // The value starts where the label's width ends: txtPIB, with 6200 and 1200, begins at 7400
    // and its 3500 reach the right edge at 10900. A wider label pushes the value and needs a
    // narrower sirina.
    sc.tekst(s(lbl), levo, vrh, sirinaNatpisa, 240, s(natpis), taOD(8));
    sc.tekst(s(txt), levo + sirinaNatpisa, vrh, sirina, 240, QString(), taOD(8, true));
}

// Fills the 2900 high report header down to 2840, where the last note ends. A further line needs a
// greater height in rptODNovi.
void glavaOD(Sekcija& z) {
    natpisOD(z, "lblRepublika", 0, 0, 4000, "REPUBLIKA SRBIJA", taOD(8, true));
    natpisOD(z, "lblMinistarstvo", 0, 220, 4000, "MINISTARSTVO FINANSIJA", taOD(8, true));
    natpisOD(z, "lblUprava", 0, 440, 4000, "PORESKA UPRAVA", taOD(8, true));
    desnoOD(z.tekst(s("lblObrazac"), 8400, 0, 2500, 300, s("PP OD"), taOD(12, true)));
    centarOD(z.tekst(s("lblNaslov1"), 0, 720, kSirinaOD, 260,
                     s("PORESKA PRIJAVA O OBRA^UNATOM I PLA]ENIM DOPRINOSIMA"), taOD(10, true)));
    centarOD(z.tekst(s("lblNaslov2"), 0, 980, kSirinaOD, 260,
                     s("ZA OBAVEZNO SOCIJALNO OSIGURANJE NA ZARADE/NAKNADE"), taOD(10, true)));
    natpisOD(z, "lblZaMesec", 0, 1320, 1200, "Za mesec", taOD(8));
    z.tekst(s("txtZaMesec"), 1200, 1320, 4800, 240, QString(), taOD(8, true));
    podatakOD(z, "lblPIB", "PIB", "txtPIB", 6200, 1320, 1200, 3500);
    podatakOD(z, "lblFirma", "Isplatilac", "txtFirma", 0, 1580, 2600, 8300);
    podatakOD(z, "lblSediste", "Sedi{te isplatioca", "txtSediste", 0, 1840, 2600, 3400);
    podatakOD(z, "lblMaticniBroj", "Mati~ni broj", "txtMaticniBroj", 6200, 1840, 1200, 3500);
    podatakOD(z, "lblSifraDelatnosti", "[ifra delatnosti isplatioca", "txtSifraDelatnosti", 0, 2100,
              2600, 3400);
    podatakOD(z, "lblDatumIsplate", "Datum isplate", "txtDatumIsplate", 6200, 2100, 1200, 3500);
    natpisOD(z, "lblVrstaIsplate", 0, 2360, 2600, "Vrsta isplate", taOD(8));
    z.tekst(s("txtVrstaIsplate"), 2600, 2360, 3400, 240, QString(), taOD(8, true));
    natpisOD(z, "lblDeo", 6000, 2360, 4900, "(konačna isplata / deo* __ )", taOD(8));
    natpisOD(z, "lblBezPara", 0, 2620, kSirinaOD, "nov~ani iznosi unose se u dinarima, bez para",
             taOD(7));
}

void podnozjeOD(Sekcija& u) {
    natpisOD(u, "lblTvrdi", 0, 100, kSirinaOD,
             "Da su iskazani podaci u poreskoj prijavi PP OD tačni, tvrdi i overava:", taOD(8));
    centarOD(
        u.tekst(s("lblPopunio"), 0, 400, 4500, 220, s("PORESKU PRIJAVU POPUNIO"), taOD(8, true)));
    centarOD(u.tekst(s("lblOdgovorno"), 6400, 400, 4500, 220, s("ODGOVORNO LICE ISPLATIOCA"),
                     taOD(8, true)));
    u.linija(s("linPopunio"), 300, 900, 4200, 900);
    u.linija(s("linOdgovorno"), 6700, 900, 10600, 900);
    natpisOD(u, "lblDana", 3000, 1000, 600, "Dana ", taOD(8));
    natpisOD(u, "lblGodine", 5400, 1000, 900, "godine", taOD(8));
    natpisOD(u, "lblKontrola1", 0, 1300, 5000, "Poresku prijavu u Poreskoj upravi", taOD(8));
    natpisOD(u, "lblKontrola2", 0, 1520, 5000, "kontrolisali: ", taOD(8));
    natpisOD(u, "lblPotvrda", 6400, 1300, 4500, "Potvrda o prijemu:", taOD(8, true));
    natpisOD(u, "lblOrgJedinica", 6400, 1520, 4500, "Organizaciona jedinica", taOD(8));
    // The sentence goes on in lblFusnota2, which starts at 2340, exactly where this 440 high box
    // ends. The two have to stay together and in this order.
    Objekat& f = u.tekst(
        s("lblFusnota1"), 0, 1900, kSirinaOD, 440,
        s("*)  Ako se zarada/naknada isplačuje u delovima, unosi se broj dela isplate zarade "
          "koji se isplaćuje za mesec; Ako je deo zarade koji  se isplaćuje i konačan obračun "
          "za mesec, "),
        taOD(7));
    f.mozeRasti = true;
    natpisOD(u, "lblFusnota2", 0, 2340, kSirinaOD, "treba podvući i reč konačna isplata.", taOD(7));
    natpisOD(u, "lblKonacan", 0, 2560, kSirinaOD,
             "KONAČAN OBRAČUN ZA ISPLATU ZARADE MOŽE DA SE IZVRŠI SAMO JEDNOM ZA MESEC.",
             taOD(7, true));
    // The payer and payment kinds.
    natpisOD(u, "lblIsplatilacJe", 0, 2900, 5300, "Isplatilac je:", taOD(8, true));
    natpisOD(u, "lblZaokruzi1", 0, 3120, 5300,
             "(zaokru`iti samo jedan od ponu|enih rednih brojeva):", taOD(7));
    const char* const isplatioci[] = {"1. Pravno lice koje se ne finansira iz bud`eta",
                                      "2. Pravno lice koje se finansira iz bud`eta",
                                      "3. Strano predstavni{tvo", "4. Preduzetnik",
                                      "5. Fizi~ko lice"};
    // i numbers the object names and has to follow the numbers written in the texts: "4.
    // Preduzetnik" is lblIsplatilac4. An entry put in the middle renames those after it.
    int vrh = 3340;
    int i = 0;
    for (const char* t : isplatioci) {
        u.tekst(s("lblIsplatilac") + QString::number(++i), 0, vrh, 5300, 220, s(t), taOD(7));
        vrh += 220;
    }
    natpisOD(u, "lblNaIsplatu", 5600, 2900, 5300,
             "Obra~un i pla}anje doprinosa vr{i se na isplatu:", taOD(8, true));
    natpisOD(u, "lblZaokruzi2", 5600, 3120, 5300,
             "(zaokru`iti samo jedan od ponu|enih brojeva):", taOD(7));
    const char* const isplate[] = {
        "1. Zarada zaposlenih",
        "2. Zarada osniva~a i ~lanova preduze}a zaposlenih u svom preduze}u",
        "3. Razlika zarade izabranih, imenovanih i postavljenih lica",
        "4. Naknada za privremene i povremene poslove",
        "5. Naknada za privremene i povremene poslove ~lanu zadruge"};
    // Both counters start over, since the second list stands beside the first; otherwise it would
    // begin at 4440 under the name lblIsplata6.
    vrh = 3340;
    i = 0;
    for (const char* t : isplate) {
        u.tekst(s("lblIsplata") + QString::number(++i), 5600, vrh, 5300, 220, s(t), taOD(7));
        vrh += 220;
    }
    // Placed by where the second list ended: 3340 + 5 * 220 + 100 = 4540, so the label ends at
    // 4760. A sixth entry would move its end to 4980, past the 4900 the section gets in rptODNovi.
    natpisOD(u, "lblDatumIsplate2", 5600, vrh + 100, 1500, "Datum isplate", taOD(8));
    natpisOD(u, "lblGodine2", 9000, vrh + 100, 900, "godine", taOD(8));
}

// Numbers such as "11.1.1" and "01" are text columns, which keeps the inner points and the leading
// zero. The first row has no account and the second has one, so both cases of Racun appear.
RecordSet primerODNovi() {
    RecordSet rs = RecordSet::napravi({{s("RedBr"), AdoTip::adVarChar, 10},
                                       {s("Opis"), AdoTip::adVarWChar, 200},
                                       {s("AOP"), AdoTip::adVarChar, 2},
                                       {s("Ukupno"), AdoTip::adDouble, 8},
                                       {s("S_01"), AdoTip::adDouble, 8},
                                       {s("S_02"), AdoTip::adDouble, 8},
                                       {s("S_03"), AdoTip::adDouble, 8},
                                       {s("Racun"), AdoTip::adVarWChar, 30}});
    rs.dodajRed({s("1."), s("Obra~unate zarade"), s("01"), 98765.0, 98765.0, 0.0, 0.0, QVariant()});
    rs.dodajRed({s("11.1.1"), s("Za PIO (red.br. 4.1.1 minus red.br.8.1.1)"), s("36"), 10370.0,
                 10370.0, 0.0, 0.0, s("840-4848-37")});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

Izvestaj rptODNovi() {
    Izvestaj r;
    r.poljaUYu = true;  // the lines' texts are the program's own 7-bit texts
    glavaOD(r.dodajSekciju(s("ReportHeader"), Oblast::ZaglavljeIzvestaja, 2900));
    // This height and that of Detail are given again as visinaNaslova and visinaReda below; the
    // pairs 1000 and 240 must be kept equal.
    Sekcija& h = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 1000);
    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 240);
    OpcijeTabele o;
    o.brojevi = false;
    o.visinaNaslova = 1000;
    o.visinaReda = 240;
    o.velicinaNaslova = 6.5;
    o.velicinaPolja = 7;
    // No decimals, in line with the note in the heading that amounts are entered in dinars without
    // para.
    o.format = QStringLiteral("##,##0");
    // The entry "OBRA^UN DOPRINOSA" is a shared head from 4800 to 9600, just the four 1200 wide
    // amount columns listed after it. Changing one of their widths means changing the span, the
    // left edges that follow and the account column at 9600.
    DodajTabelu(
        r, h, d, nullptr,
        {{{"Red.", "br.", ""}, "RedBr", 0, 600, false, true},
         {{"O P I S", "", ""}, "Opis", 600, 3700, false, true},
         {{"Oznaka", "AOP", ""}, "AOP", 4300, 500, false, true},
         {{"OBRA^UN DOPRINOSA", "", ""}, "", 4800, 4800, false, false, 4800},
         {{"", "UKUPNO", ""}, "Ukupno", 4800, 1200, false, false, 0, false, 230},
         {{"", "na ispla}enu zaradu/naknadu", ""}, "S_01", 6000, 1200, false, false, 0, false, 230},
         {{"", "na najni`u", "osnovicu"}, "S_02", 7200, 1200, false, false, 0, false, 230},
         {{"", "na najvi{u osnovicu", ""}, "S_03", 8400, 1200, false, false, 0, false, 230},
         {{"Uplatni ra~un javnih prihoda", "", ""}, "Racun", 9600, 1300, false, true}},
        o);
    // Has to come after DodajTabelu, which creates these objects. They are found as "fld" plus the
    // field name and used without a test, so a field renamed in the column list must be renamed
    // here and in the next loop.
    for (const char* p : {"fldRedBr", "fldOpis", "fldAOP", "fldRacun"})
        d.objekat(s(p))->font = zcOD(7);
    for (const char* p : {"fldUkupno", "fldS_01", "fldS_02", "fldS_03"})
        d.objekat(s(p))->font = zcOD(7);
    podnozjeOD(r.dodajSekciju(s("ReportFooter"), Oblast::PodnozjeIzvestaja, 4900));
    return r;
}

// Ties the report's name to its builder and to the sample rows, which are local to this file and
// reached through this entry.
void registruj() { registrujIzvestaj({s("rptODNovi"), &rptODNovi, &primerODNovi}); }

}  // namespace zorel::rptODNovi
