/*
 * Builds an invoice layout in code and lays it out over a table of invoice lines. napravi
 * registers per-row formulas by name and places the objects; columns and totals refer to fields
 * and formulas by those names, so the spelling must match exactly. Objects created with an empty
 * text have to be filled by name after napravi and before Slozi, because Slozi judges the note by
 * its final text. The Izvestaj object passed between them carries all the state.
 */
#include "sales/stampa/rpt_IR_Fidra.h"

#include "core/modStandardneFunkcije.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/StranicaModel.h"

#include <cmath>
#include "data/Tekst.h"

namespace zorel::rpt_IR_Fidra {
namespace {

using namespace report;
using modStandardneFunkcije::DajBrojPolja;
using namespace stampaIR::formule;

constexpr int kSirinaRptIRFidra = kA4Sirina - 956;
const QString kIznosRptIRFidra = QStringLiteral("##,##0.00");

// Heading, object name, field or formula, left edge, width, number format. Each column starts
// where the one before it ends (4600 + 900 = 5500), so widening one means moving those to its
// right. CenaSaPDV is a formula from napravi, the others come from the line table.
const Kolona kKoloneRptIRFidra[] = {
    {"R.br.", "fldRbr", "Red_Br", 0, 500, "0"},
    {"Naziv", "fldOpis", "Opis", 500, 3600, ""},
    {"Jm", "fldJm", "Jm", 4100, 500, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 4600, 900, kFormatKolicine},
    {"Cena", "fldCena", "Cena", 5500, 1000, "##,##0.00"},
    {"Rabat %", "fldRabat", "Rabat", 6500, 700, "##,##0.00"},
    {"PDV %", "fldStopa", "Stopa", 7200, 600, "0"},
    {"Cena sa PDV", "fldCenaSaPDV", "CenaSaPDV", 7800, 1300, "##,##0.00"},
    {"Iznos", "fldVrednost", "Vrednost", 9100, 1850, "##,##0.00"},
};

}  // namespace

Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit), as the layout's own
    // Copied out of st because the formulas run later, during the layout, when st (by default a
    // temporary) may be gone.
    const double p = st.prva, d = st.druga;
    const auto f = [&r](const char* ime, std::function<double(const Kontekst&)> fn) {
        dodaj(r, ime, std::move(fn));
    };
    // Quantity 10 at 50 with a 10 % discount gives Sirovo 500, IznRab 50 and Osnovica 450, so the
    // first total less the second equals the third.
    f("Sirovo", [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    f("IznRab", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    f("Osnovica", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * (100 - broj(k, "Rabat")) / 100;
    });
    // The 18 and 8 in the names mark the two slots, not the rates: the rates tested are p and d. A
    // row at neither rate counts in neither sum.
    f("Porez18", [p](const Kontekst& k) { return naStopi(k, p) ? broj(k, "Porez") : 0.0; });
    f("Porez8", [d](const Kontekst& k) { return naStopi(k, d) ? broj(k, "Porez") : 0.0; });
    // Unit price before discount: 100 at rate 18 shows 118. A row without VAT shows the bare
    // price, even if it carries a rate.
    f("CenaSaPDV", [](const Kontekst& k) {
        const double c = broj(k, "Cena");
        return nula(broj(k, "Porez")) ? c : c * (100 + broj(k, "Stopa")) / 100;
    });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3400);
    z.tekst(s("txtAdresaFirme"), 0, 0, 6500, 260, QString(), font(10, true));
    z.tekst(s("txtTelefonFirme"), 0, 270, 6500, 260, QString(), font(9));
    z.tekst(s("txtTR"), 0, 540, 6500, 260, QString(), font(9));
    parovi(z, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Reg. broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPIB"}},
           {7000, 0, 260, 1800, 2100, 250, 9});
    z.okvir(s("boxKupac"), 5600, 1150, 5350, 1500);
    z.tekst(s("txtPlNaziv"), 5700, 1200, 5150, 300, QString(), font(11, true)).mozeRasti = true;
    z.tekst(s("txtAdresa"), 5700, 1550, 5150, 260, QString(), font(10));
    z.tekst(s("txtMesto"), 5700, 1850, 5150, 260, QString(), font(10));
    z.tekst(s("txtPIBKupca"), 5700, 2150, 5150, 260, QString(), font(10));
    z.tekst(s("lblBroj"), 0, 1200, 3100, 360, s("Ra~un br. "), font(14, true));
    z.tekst(s("txtBroj"), 3100, 1200, 2300, 360, QString(), font(14, true));
    parovi(z, "lblRacun",
           {{"Datum:", "txtDatum"},
            {"Valuta:", "txtValuta"},
            {"Datum prometa:", "txtDatumPrometa"},
            {"Mesto izdavanja:", "txtMestoIzdavanja"}},
           {0, 1700, 280, 1700, 3700, 260, 10});
    // Not printed as built, though it can still be found by name and switched on.
    z.tekst(s("txtMestoRacuna"), 0, 2850, 3000, 260, QString(), font(9)).vidljiv = false;

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 330);
    ph.linija(s("linNaslovi1"), 0, 10, kSirinaRptIRFidra, 10);
    ph.linija(s("linNaslovi2"), 0, 320, kSirinaRptIRFidra, 320);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    kolone(ph, det, kKoloneRptIRFidra);

    struct Suma {
        const char* ime;
        const char* izvor;
        const char* natpis;
    };
    const Suma sume[] = {{"fldSirovo", "Sirovo", "Ukupan iznos:"},
                         {"fldRabatUkupno", "IznRab", "Ukupan rabat:"},
                         {"fldOsnovica", "Osnovica", "Ukupan iznos osnovice"},
                         {"fldPorez18", "Porez18", "Iznos PDV-a po 18%:"},
                         {"fldPorez8", "Porez8", "po 8%:"},
                         {"fldZaUplatu", "Vrednost", "Za uplatu:"}};
    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja, 1800);
    u.linija(s("linUkupno"), 6000, 20, kSirinaRptIRFidra, 20);
    int y = 60;
    // mid(3) drops the fld prefix, so fldPorez18 gets the label lblPorez18. PdvRedovi below is
    // given exactly these names, so it has to follow the loop and a renamed row must be renamed
    // there too.
    for (const Suma& x : sume) {
        zbirRed(r, u, s("lbl") + s(x.ime).mid(3), s(x.ime), s(x.izvor), s(x.natpis), st, y,
                {6000, 3000, 9050, 1900, 250}, s(x.ime) == s("fldZaUplatu"));
        y += 280;
    }
    // The VAT lines print only when above 0; the lower rate's line moves up into the first
    // place when the higher rate has no tax.
    stampaIR::izgled::PdvRedovi(u, {"lblPorez18", "fldPorez18"}, {"lblPorez8", "fldPorez8"},
                                s("SumaPorez18"), s("SumaPorez8"));
    // Under the last total (six rows from 60, 280 apart).
    u.visina = 2100;
    // The sixth total starts at 60 + 5 * 280 = 1460 and ends at 1710; the words run from 1800 to
    // 2050, inside the 2100 set above.
    u.tekst(s("lblSlovima"), 0, 1800, 900, 250, s("Slovima:"), font(9));
    u.tekst(s("txtSlovima"), 950, 1800, kSirinaRptIRFidra - 950, 250, QString(), font(9, true));

    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 300);
    n.tekst(s("lblNapomena"), 0, 20, 1100, 260, s("Napomena:"), font(9));
    n.tekst(s("txtNapomena"), 1150, 20, kSirinaRptIRFidra - 1150, 260, QString(), font(9))
        .mozeRasti = true;
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 260);
    doo.tekst(s("txtDOO"), 0, 0, kSirinaRptIRFidra, 240, QString(), font(8));
    Sekcija& pot = r.dodajSekciju(s("secPotpis"), Oblast::PodnozjeIzvestaja, 900);
    pot.tekst(s("txtBroj1"), 0, 20, 4000, 240, QString(), font(8));
    pot.linija(s("linFakturisao"), 0, 700, 3200, 700);
    pot.tekst(s("lblFakturisao"), 0, 720, 3200, 200, s("Fakturisao"), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.linija(s("linPrimio"), 7750, 700, kSirinaRptIRFidra, 700);
    pot.tekst(s("lblPrimio"), 7750, 720, 3200, 200, s("Primio"), font(8)).poravnanje =
        Poravnanje::Centar;
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije) {
    // A note of one character, such as a lone dash, counts as empty after trimming, and its label
    // goes with it.
    if (Objekat* n = r.objekat(s("txtNapomena")); n && n->tekst.trimmed().size() < 2) {
        n->vidljiv = false;
        r.objekat(s("lblNapomena"))->vidljiv = false;
    }
    return r.slozi(linije);
}

RecordSet Primer() {
    stampaIR::TabelaStampe t;
    // One goods row is enough here: no formula of this layout treats advances apart.
    stampaIR::Red a = stampaIR::PrimerRobe();
    t.Dodaj(a);
    return t.skup();
}

}  // namespace zorel::rpt_IR_Fidra
