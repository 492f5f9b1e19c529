/*
 * Builds an invoice layout with per-row formulas and a stack of totals, adapts it to the firm and
 * lays it out over the line table. IzSesije collects the firm's settings, napravi places
 * everything for a firm with a logo and in the VAT system, and Pripremi moves or hides objects
 * where that is not so. The totals table drives both: napravi creates the rows from it and
 * Pripremi finds them again by the same names. Texts have to be filled in before Slozi, because
 * Pripremi hides some lines by their length and may overwrite the exemption note.
 */
#include "sales/stampa/rpt_IR_Norvo.h"

#include <algorithm>

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::rpt_IR_Norvo {
namespace {

using namespace report;
using namespace stampaIR::formule;

constexpr int kSirinaRptIRNorvo = kA4Sirina - 956;
const QString kIznosRptIRNorvo = QStringLiteral("##,##0.00");

// The columns join without gaps (6500 + 650 = 7150) and end at 9750 + 1100 = 10850. Osnovica,
// Porez and Vrednost have no formula here; they are read from the line table as they stand.
const Kolona kKoloneRptIRNorvo[] = {
    {"R.br.", "fldRbr", "Red_Br", 0, 450, "0"},
    {"Naziv robe / usluge", "fldOpis", "Opis", 450, 3650, ""},
    {"Jm", "fldJm", "Jm", 4100, 500, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 4600, 900, kFormatKolicine},
    {"Cena", "fldCena", "Cena", 5500, 1000, "##,##0.00"},
    {"Rabat %", "fldRabat", "Rabat", 6500, 650, "##,##0.00"},
    {"Osnovica", "fldOsnovica", "Osnovica", 7150, 1150, "##,##0.00"},
    {"PDV %", "fldStopa", "Stopa", 8300, 550, "0"},
    {"PDV", "fldPorez", "Porez", 8850, 900, "##,##0.00"},
    {"Iznos", "fldVrednost", "Vrednost", 9750, 1100, "##,##0.00"},
};

// The totals: label, object, and the sum it shows (empty: a text the routine writes).
struct SumaRptIRNorvo {
    const char* lbl;
    const char* natpis;
    const char* ime;
    const char* zbir;
    bool pdv;  // a base or VAT line, not printed outside the VAT system
};
// Stacked in this order. The sum name is the field or formula added up and, with Suma before it,
// the name of the total. The pdv flag splits the list: outside the VAT system five rows go and
// three stay.
const SumaRptIRNorvo kSumeRptIRNorvo[] = {
    {"lblSirovo", "Ukupna vrednost bez rabata:", "fldSirovo", "Sirova_Vrednost", false},
    {"lblRabatUkupno", "Ukupan rabat:", "fldRabatUkupno", "IznRab", false},
    {"lblUkupnaOsnovica", "Ukupan iznos osnovice:", "txtOsnovica", "", true},
    {"lblUkupanPorez", "Ukupan iznos PDV-a:", "txtPorez", "", true},
    {"lblPorezAvansi", "Iznos PDV-a iz avansa:", "fldPorezAvansi", "PorezAvansi", true},
    {"lblUkupnoSaPDV", "Ukupan iznos sa PDV:", "txtUkupnoSaPDV", "", true},
    {"lblRazlikaPDV", "Razlika PDV-a:", "fldRazlikaPDV", "Porez", true},
    {"lblZaUplatu", "Ukupno za uplatu:", "fldZaUplatu", "Vrednost", false},
};
constexpr int kKorak = 280;

}  // namespace

// Leaves logo and redoviFirme at their defaults. nazivFirme stays empty when the record set is
// closed, has no rows or lacks the field. k is a reference, so MoveFirst moves the cursor of the
// shared record set itself.
Okruzenje IzSesije() {
    Okruzenje o;
    o.slike = sesija().strSlikePath;
    o.uPDV = stampaIR::FirmaUPDV();
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (k.IsOpen() && k.RecordCount() > 0) {
        k.MoveFirst();
        const int n = k.indeksPolja(s("Pl_Naziv"));
        if (n >= 0) o.nazivFirme = modStandardneFunkcije::DajTekstPolja(k.value(n));
    }
    return o;
}

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit), as the layout's own
    const auto f = [&r](const char* ime, std::function<double(const Kontekst&)> fn) {
        dodaj(r, ime, std::move(fn));
    };
    f("Sirova_Vrednost", [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    f("IznRab", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    // Advance rows carry Kolicina 0.
    f("PorezAvansi", [](const Kontekst& k) {
        // The sign is dropped here, while the row "Razlika PDV-a:" sums Porez with its sign: goods
        // with VAT 180 and an advance with -54 print 54 and 126.
        return nula(broj(k, "Kolicina")) ? std::fabs(broj(k, "Porez")) : 0.0;
    });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3700);
    // The header is placed for a printed logo: 3465 leaves 165 beside the 3300 wide picture.
    // Pripremi shifts the firm lines when there is none.
    z.slika(s("Picture1"), QString(), 0, 0, 3300, 1100);
    z.tekst(s("txtNaziv"), 3465, 0, 7300, 360, QString(), font(14, true));
    z.tekst(s("txtAdresaFirme"), 3465, 380, 7300, 250, QString(), font(9));
    z.tekst(s("txtTelefonFirme"), 3465, 630, 7300, 250, QString(), font(9));
    z.tekst(s("lblTR"), 3465, 880, 1100, 250, s("Teku}i ra~un:"), font(9));
    z.tekst(s("txtTR"), 4615, 880, 6200, 250, QString(), font(9));
    z.tekst(s("txtTR2"), 4615, 1130, 6200, 250, QString(), font(9));
    parovi(z, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Reg. broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPIB"},
            {"PDV broj:", "txtPDV"}},
           {0, 1450, 250, 1600, 2800, 240, 8});
    z.okvir(s("boxKupac"), 5600, 1450, 5250, 1300);
    z.tekst(s("txtPlNaziv"), 5700, 1500, 5050, 300, QString(), font(11, true)).mozeRasti = true;
    z.tekst(s("txtAdresa"), 5700, 1850, 5050, 260, QString(), font(10));
    z.tekst(s("txtMesto"), 5700, 2120, 5050, 260, QString(), font(10));
    z.tekst(s("txtPIBKupca"), 5700, 2390, 5050, 260, QString(), font(10));
    z.tekst(s("lblBroj"), 0, 2850, 3400, 360, s("Ra~un br. "), font(14, true));
    z.tekst(s("txtBroj"), 3400, 2850, 2100, 360, QString(), font(14, true));
    const char* lbl2[] = {"Datum:", "Valuta:", "Datum prometa:", "Mesto izdavanja:"};
    const char* val2[] = {"txtDatum", "txtValuta", "txtDatumPrometa", "txtMestoIzdavanja"};
    // A grid of two by two: i = 3 gives x = 5600 + 2700 = 8300 and y = 2850 + 260 = 3110. The step
    // of 2700 is the label's 1250 plus the value's 1450.
    for (int i = 0; i < 4; ++i) {
        const int x = 5600 + (i % 2) * 2700, y = 2850 + (i / 2) * 260;
        z.tekst(s("lblRacun") + QString::number(i + 1), x, y, 1250, 250, s(lbl2[i]), font(8));
        z.tekst(s(val2[i]), x + 1250, y, 1450, 250, QString(), font(8, true)).mozeRasti = true;
    }
    z.tekst(s("txtMestoFakture"), 0, 3300, 5400, 250, QString(), font(8));

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 330);
    ph.linija(s("linNaslovi1"), 0, 10, kSirinaRptIRNorvo, 10);
    ph.linija(s("linNaslovi2"), 0, 320, kSirinaRptIRNorvo, 320);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    kolone(ph, det, kKoloneRptIRNorvo);

    // The height follows the table: 60 + 8 * 280 + 40 = 2340.
    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja,
                                60 + int(std::size(kSumeRptIRNorvo)) * kKorak + 40);
    u.linija(s("linUkupno"), 5600, 20, kSirinaRptIRNorvo, 20);
    int y = 60;
    for (const SumaRptIRNorvo& x : kSumeRptIRNorvo) {
        const bool zadnji = s(x.ime) == s("fldZaUplatu");
        u.tekst(s(x.lbl), 5600, y, 3300, 250, s(x.natpis), font(9, zadnji));
        // An empty sum name makes a plain text to be filled in by name; otherwise the field is
        // bound to the sum registered below, IznRab becoming SumaIznRab.
        Objekat& o =
            *x.zbir ? u.polje(s(x.ime), s("Suma") + s(x.zbir), 8950, y, 1900, 250, font(9, zadnji))
                    : u.tekst(s(x.ime), 8950, y, 1900, 250, QString(), font(9, zadnji));
        if (*x.zbir) {
            r.zbir(s("Suma") + s(x.zbir), s(x.zbir)).zaFormule = true;
            o.format = kIznosRptIRNorvo;
        }
        o.poravnanje = Poravnanje::Desno;
        y += kKorak;
    }
    // The first label follows the discount.
    Objekat* sirovo = u.objekat(s("lblSirovo"));
    // Two objects share the name and place of lblSirovo under opposite conditions, so exactly one
    // prints: "bez rabata" when there is a discount, "bez PDV" when it is zero. The copy is taken
    // before push_back and sirovo is not used after it, since growing a container can move its
    // elements.
    sirovo->uslov = [](const Kontekst& k) { return !nula(broj(k, "SumaIznRab")); };
    Objekat bezPDV = *sirovo;
    bezPDV.tekst = s("Ukupna vrednost bez PDV:");
    bezPDV.uslov = [](const Kontekst& k) { return nula(broj(k, "SumaIznRab")); };
    u.objekti.push_back(bezPDV);
    u.tekst(s("lblSlovima"), 0, 60, 900, 250, s("Slovima:"), font(9));
    u.tekst(s("txtSlovima"), 0, 330, 5400, 500, QString(), font(9, true)).mozeRasti = true;
    u.tekst(s("txtIznosUDevizama"), 0, 900, 5400, 250, QString(), font(9));

    Sekcija& av = r.dodajSekciju(s("secAvansi"), Oblast::PodnozjeIzvestaja, 300);
    av.tekst(s("lblAvansi"), 0, 20, kSirinaRptIRNorvo, 250,
             s("Iznos PDV-a iz avansa je umanjen za PDV sadr`an u avansnim ra~unima."), font(8));

    // The five small rows set the height: the last starts at 1120 + 4 * 170 = 1800 and ends at
    // 1970.
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 2000);
    n.tekst(s("lblNapomenaOPO"), 0, 20, 3000, 250, s("Napomena o poreskom oslobo|enju:"), font(8));
    n.tekst(s("txtNapomenaOPO"), 3050, 20, kSirinaRptIRNorvo - 3050, 250, QString(), font(8))
        .mozeRasti = true;
    n.tekst(s("lblNapomena"), 0, 300, 1100, 250, s("Napomena:"), font(8));
    n.tekst(s("txtNapomena"), 1150, 300, kSirinaRptIRNorvo - 1150, 250, QString(), font(8))
        .mozeRasti = true;
    n.tekst(s("txtKassa"), 0, 580, kSirinaRptIRNorvo, 250, QString(), font(8)).mozeRasti = true;
    n.tekst(s("lblUValuti"), 0, 860, 3000, 250, s("Iznos za uplatu u roku:"), font(8));
    n.tekst(s("txtUValuti"), 3050, 860, 2000, 250, QString(), font(8, true));
    const char* redovi[] = {"txtNacinIsporuke", "txtMestoIsporuke", "txtOsnov", "txtNacinPlacanja",
                            "txtOL"};
    // A 7-point line needs 170 twips: rows of 150 would run into each other.
    for (int i = 0; i < 5; ++i)
        n.tekst(s(redovi[i]), 0, 1120 + i * 170, kSirinaRptIRNorvo, 170, QString(), font(7))
            .mozeRasti = true;

    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 260);
    doo.tekst(s("txtDOO"), 0, 0, kSirinaRptIRNorvo, 240, QString(), font(7));
    Sekcija& pot = r.dodajSekciju(s("secPotpis"), Oblast::PodnozjeIzvestaja, 1000);
    pot.tekst(s("txtBroj1"), 0, 20, 4000, 240, QString(), font(8));
    // Ends at 700, just above the signature line at 720.
    pot.tekst(s("txtPotpis"), 0, 480, 3200, 220, QString(), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.linija(s("linFakturisao"), 0, 720, 3200, 720);
    pot.tekst(s("lblFakturisao"), 0, 740, 3200, 200, s("Fakturisao"), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.linija(s("linPrimio"), 7650, 720, kSirinaRptIRNorvo, 720);
    pot.tekst(s("txtPrimio"), 7650, 740, 3200, 200, s("Primio"), font(8)).poravnanje =
        Poravnanje::Centar;
    return r;
}

// Runs after the texts are filled and before the layout. A later call with uPDV true does not
// bring back the rows hidden here, so a firm in the VAT system needs a newly built layout.
void Pripremi(Izvestaj& r, const Okruzenje& o) {
    Objekat* logo = r.objekat(s("Picture1"));
    const QString putanja = QDir(o.slike).filePath(o.logo);
    // Without the file the path is cleared and the picture hidden, and the firm lines start at 500
    // instead of 3465.
    logo->putanja = QFileInfo(putanja).isFile() ? putanja : QString();
    logo->vidljiv = !logo->putanja.isEmpty();
    const int levo = logo->vidljiv ? 3465 : 500;
    // The layouts drawn on this one may name these objects otherwise (KreSin's firm rows).
    for (const char* ime : o.redoviFirme)
        if (Objekat* x = r.objekatAkoPostoji(s(ime))) x->levo = levo;
    // redoviFirme must hold at least one name, as back() on an empty vector is undefined. The
    // accounts go 50 past that last label: 3465 + 1100 + 50 = 4615, or 1650 without a logo. If the
    // layout has no such label they stay where they are.
    const Objekat* lbl = r.objekatAkoPostoji(s(o.redoviFirme.back()));
    for (const char* ime : {"txtTR", "txtTR2"})
        if (Objekat* x = r.objekatAkoPostoji(s(ime)); x && lbl) x->levo = levo + lbl->sirina + 50;

    if (!o.uPDV) {
        Sekcija* u = r.sekcija(s("secUkupno"));
        int y = 60;
        for (const SumaRptIRNorvo& x : kSumeRptIRNorvo) {
            // Goes through the whole list instead of looking up one name, because lblSirovo exists
            // twice and both must move.
            for (Objekat& ob : u->objekti)
                if (ob.ime == s(x.lbl) || ob.ime == s(x.ime)) {
                    ob.vidljiv = !x.pdv;
                    ob.vrh = y;
                }
            // Only the rows kept take up space: they land at 60, 340 and 620, y ends at 900 and
            // the height becomes 920.
            if (!x.pdv) y += kKorak;
        }
        // Tall enough for the rows left, so that the next section starts below them.
        u->visina = std::max(400, y + 20);
        // Reaching from 900 to 1150, this line would not fit the shortened section. The words move
        // up beside their label and still end at 950 + 4450 = 5400, left of the totals.
        u->objekat(s("txtIznosUDevizama"))->vidljiv = false;
        u->objekat(s("txtSlovima"))->vrh = 60;
        u->objekat(s("txtSlovima"))->levo = 950;
        u->objekat(s("txtSlovima"))->sirina = 4450;
        // The sentence stands without its label and replaces any text given for the note.
        r.objekat(s("lblNapomenaOPO"))->vidljiv = false;
        r.objekat(s("txtNapomenaOPO"))->tekst = o.nazivFirme + s(" nije obveznik PDV-a!");
    }
    if (Objekat* n = r.objekat(s("txtNapomena")); n->tekst.trimmed().size() < 2) {
        n->vidljiv = false;
        r.objekat(s("lblNapomena"))->vidljiv = false;
    }
    // A currency code alone, such as EUR with 3 characters, is too short to print.
    if (Objekat* d = r.objekat(s("txtIznosUDevizama")); d && d->tekst.trimmed().size() < 5)
        d->vidljiv = false;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const Okruzenje& o) {
    Pripremi(r, o);
    return r.slozi(linije);
}

RecordSet Primer() {
    stampaIR::TabelaStampe t;
    stampaIR::Red a = stampaIR::PrimerRobe();
    // The goods row also carries the advance notice between blank lines, and an advance row
    // follows, so the sample shows both kinds of row.
    a.opis += s("\r\n\r\n") + stampaIR::kAvansnoPlaceno + s("\r\n\r\n");
    t.Dodaj(a);
    t.Dodaj(stampaIR::PrimerAvansa());
    return t.skup();
}

}  // namespace zorel::rpt_IR_Norvo
