/*
 * Turns the Norvo domestic invoice into the Kolmar, Saltena and KreSin layouts. napravi starts
 * from Norvo's report, adds the row formulas, builds the totals from a per-kind table, then
 * renames and adds objects for the kind. Slozi takes that same report, lets Norvo's Pripremi work
 * on it, makes the kind's last adjustments and lays out the pages. Both calls must get the same
 * kind, because Slozi looks up objects by names that napravi gave to that kind alone.
 */
#include "sales/stampa/rptIR_Klijent.h"

#include "sales/stampa/IzgledStampe.h"

#include <vector>

namespace zorel::rptIR_Klijent {
namespace {

using namespace report;
using namespace stampaIR::formule;
using namespace stampaIR::izgled;

// Each entry of sume gives the label text, the stem of the object names and the field to total.
// {"PDV 8%:", "Porez8", "Porez8"} is later found as lblPorez8, fldPorez8 and SumaPorez8, so
// renaming a stem or field here also means changing the lookups in ukupnoRptIRKlijent.
struct VarijantaRptIRKlijent {
    int vrh, korak;  // first row, step
    std::vector<Suma> sume;
};

// The tables are static, so the returned reference stays valid after the call. Any kind other than
// Kolmar or Saltena falls through to KreSin's table, so a new kind needs its own branch here.
const VarijantaRptIRKlijent& varijantaRptIRKlijent(Vrsta v) {
    static const VarijantaRptIRKlijent kolmar{180,
                                              300,
                                              {{"Poreska osnovica", "PoreskaOsnovica", "Osnovica"},
                                               {"PDV 18%:", "Porez18", "Porez18"},
                                               {"PDV 8%:", "Porez8", "Porez8"},
                                               {"Ukupna naknada:", "Naknada", "Vrednost"}}};
    // Stem and field differ for the two bases: the objects are lblOsnovica18 and fldOsnovica18,
    // but the total is SumaOsnovica_18, from the formula that works the base out of quantity,
    // price and discount.
    static const VarijantaRptIRKlijent saltena{60,
                                               280,
                                               {{"Ukupan iznos:", "Sirovo", "Sirovo"},
                                                {"Ukupan rabat:", "IznRab", "IznRab"},
                                                {"Iznos osnovice 18%", "Osnovica18", "Osnovica_18"},
                                                {"Iznos osnovice 8%", "Osnovica8", "Osnovica_8"},
                                                {"Iznos PDV-a po 18%:", "Porez18", "Porez18"},
                                                {"po 8%:", "Porez8", "Porez8"},
                                                {"Za uplatu:", "ZaUplatu", "Vrednost"}}};
    static const VarijantaRptIRKlijent kresin{
        60,
        280,
        {{"Ukupna vrednost bez PDV:", "SirovaVrednost", "SirovaVrednost"},
         {"Ukupan rabat:", "IznRab", "IznRab"},
         {"Poreska osnovica 18%:", "Osnovica18", "Osnovica18"},
         {"Poreska osnovica 8%:", "Osnovica8", "Osnovica8"},
         {"PDV 18%:", "Porez18", "Porez18"},
         {"PDV 8%:", "Porez8", "Porez8"},
         {"Ukupno sa PDV:", "UkupnoSaPDV", ""},
         {"Za uplatu :", "ZaUplatu", "Vrednost"}}};
    return v == Vrsta::Kolmar ? kolmar : v == Vrsta::Saltena ? saltena : kresin;
}

// The 18 and 8 in the formula names are fixed labels, while the rates compared come from st. The
// lambdas capture p, d and neto by value because the report keeps them after this function
// returns.
void formuleVrsteRptIRKlijent(Izvestaj& r, const report::Stope& st) {
    const double p = st.prva, d = st.druga;
    OsnovneFormule(r, st);
    dodaj(r, "SirovaVrednost",
          [](const Kontekst& k) { return broj(k, "Vrednost") - broj(k, "Porez"); });
    // Net value of a row after its discount: quantity 10, price 50 and discount 20 give 10 * 50 *
    // 80 / 100 = 400.
    const auto neto = [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * (100 - broj(k, "Rabat")) / 100;
    };
    dodaj(r, "Osnovica_18", [=](const Kontekst& k) { return naStopi(k, p) ? neto(k) : 0.0; });
    dodaj(r, "Osnovica_8", [=](const Kontekst& k) { return naStopi(k, d) ? neto(k) : 0.0; });
    // The base at the rate, advance rows included.
    dodaj(r, "Osnovica18",
          [=](const Kontekst& k) { return naStopi(k, p) ? broj(k, "Osnovica") : 0.0; });
    dodaj(r, "Osnovica8",
          [=](const Kontekst& k) { return naStopi(k, d) ? broj(k, "Osnovica") : 0.0; });
}

void ukupnoRptIRKlijent(Izvestaj& r, Vrsta vrsta, const report::Stope& st) {
    const VarijantaRptIRKlijent& v = varijantaRptIRKlijent(vrsta);
    Sekcija& u = *r.sekcija(s("secUkupno"));
    RedoviZbira(r, u, v.sume, v.vrh, v.korak, st);
    // For Kolmar the rule is 180 + 600 + 300 - 30 = 1050, just above the fourth row at 1080. The
    // other kinds have it at 20, above their first row at 60.
    const int linija = vrsta == Vrsta::Kolmar ? v.vrh + 2 * v.korak + v.korak - 30 : 20;
    u.linija(s("linUkupno"), 5600, linija, kSirina, linija);
    u.tekst(s("lblSlovima"), 0, 60, 900, 250, s("Slovima:"), font(9));
    u.tekst(s("txtSlovima"), 0, 330, 5400, 500, QString(), font(9, true)).mozeRasti = true;
    u.tekst(s("txtIznosUDevizama"), 0, 900, 5400, 250, QString(), font(9));

    PdvRedovi(u, {"lblPorez18", "fldPorez18"}, {"lblPorez8", "fldPorez8"}, s("SumaPorez18"),
              s("SumaPorez8"));
    switch (vrsta) {
        case Vrsta::Kolmar: {
            // "Ukupna naknada:" under the second VAT line only when both rates have tax.
            const Uslov oba = [p = Nenulti(s("SumaPorez18")), d = Nenulti(s("SumaPorez8"))](
                                  const Kontekst& k) { return p(k) && d(k); };
            // With tax at one rate only, the rule, label and amount rise by one step of 300, the
            // amount's row from 1080 to 780, which closes the gap left by the missing VAT row.
            GoreKad(u, {"linUkupno", "lblNaknada", "fldNaknada"}, v.korak,
                    [oba](const Kontekst& k) { return !oba(k); });
            break;
        }
        case Vrsta::Saltena:
            PdvRedovi(u, {"lblOsnovica18", "fldOsnovica18"}, {"lblOsnovica8", "fldOsnovica8"},
                      s("SumaOsnovica_18"), s("SumaOsnovica_8"));
            break;
        case Vrsta::KreSin: {
            for (const char* o : {"lblSirovaVrednost", "fldSirovaVrednost"})
                u.objekat(s(o))->vidljiv = false;
            // One condition governs the whole lower-rate group: the base's label and amount here,
            // and the VAT row in the loop below. A zero or negative total hides them.
            const Uslov osmica = Pozitivan(s("SumaOsnovica8"));
            for (const char* o : {"lblOsnovica8", "fldOsnovica8"}) u.objekat(s(o))->uslov = osmica;
            for (Objekat& o : u.objekti)
                if (o.ime.compare(s("lblPorez8"), Qt::CaseInsensitive) == 0 ||
                    o.ime.compare(s("fldPorez8"), Qt::CaseInsensitive) == 0) {
                    // The existing condition is copied before being replaced, so the new one can
                    // still call it and the VAT row shows only when both hold. It is called
                    // unchecked, so PdvRedovi has to come before this loop.
                    const Uslov svoj = o.uslov;
                    o.uslov = [svoj, osmica](const Kontekst& k) { return svoj(k) && osmica(k); };
                }
            break;
        }
    }
}

}  // namespace

// Totals are built before the kind's own changes.
Izvestaj napravi(Vrsta vrsta, const report::Stope& st) {
    Izvestaj r = rpt_IR_Norvo::napravi();
    formuleVrsteRptIRKlijent(r, st);
    ukupnoRptIRKlijent(r, vrsta, st);
    // Norvo's line on the advances' VAT is its own.
    r.sekcija(s("secAvansi"))->vidljiva = false;
    Sekcija& z = *r.sekcija(s("Section1"));
    switch (vrsta) {
        case Vrsta::Kolmar: {
            // The firm's VAT number under the name the KOLMAR and SEVRA prints fill.
            Preimenuj(r, {{"txtMestoFakture", "txtMestoRacuna"}, {"txtPDV", "txtPDVbroj"}});
            // This section must exist before Dodaj places objects in it by name. Its rows start at
            // 20, 290 and 560, so a further row needs more than the present height of 820.
            Sekcija& k = r.dodajSekciju(s("secKolmar"), Oblast::PodnozjeIzvestaja, 820);
            k.tekst(s("lblRokPlacanja"), 0, 20, 1500, 240, s("Rok pla}anja:"), font(8));
            Dodaj(r, {{"Section1", "txtEmail", 0, 1150, 3300},
                      {"Section1", "txtTelefoniKupca", 5700, 3450, 5050},
                      {"secKolmar", "txtRokPlacanja", 1550, 20, 3000},
                      {"secKolmar", "txtMestoPrometa", 0, 290, kSirina},
                      {"secKolmar", "txtNijeBiloAvansa", 0, 560, kSirina,
                       "Nije bilo avansnih uplata."},
                      {"secPotpis", "txtPrimioRobu", 4000, 740, 3400, "Robu primio"}});
            Sekcija& f = r.dodajSekciju(s("secPageFooter"), Oblast::PodnozjeStrane, 300);
            f.tekst(s("lblStr"), 9700, 40, 450, 240, s("str."), font(8));
            f.polje(s("fldStrana"), Izvor::Strana, 10150, 40, 700, 240, font(8));
            break;
        }
        case Vrsta::Saltena:
            Preimenuj(r, {{"txtMestoFakture", "txtMestoRacuna"}});
            Dodaj(r, {{"secPotpis", "txtFakturisao", 0, 250, 4000},
                      {"secPotpis", "txtRobuPrimio", 4000, 740, 3400, "Robu primio"}});
            // The base totals for this kind use Osnovica_18 and Osnovica_8, which don't read the
            // Osnovica field.
            UkloniKolonu(r, "Osnovica");
            z.visina += 700;
            z.slika(s("pctIso"), QString(), 9350, 3700, 1500, 650);
            break;
        // The order of the renaming pairs matters: txtNaziv becomes txtNazivFirme before
        // txtPlNaziv takes over txtNaziv, and txtPIB is freed in the same way for txtPIBKupca.
        case Vrsta::KreSin:
            z.visina += 700;
            z.slika(s("Picture2"), QString(), 9350, 3700, 1500, 650);
            // Its names: the buyer's as the common layout's, the firm's by what they hold.
            Preimenuj(r, {{"txtNaziv", "txtNazivFirme"},
                          {"txtPlNaziv", "txtNaziv"},
                          {"txtPIB", "txtPoreskiBroj"},
                          {"txtPIBKupca", "txtPIB"},
                          {"txtBroj", "txtBrDok"},
                          {"lblBroj", "lblRacun"},
                          {"txtDatumPrometa", "txtDPO"},
                          {"txtTelefonFirme", "txtTelefoni"},
                          {"txtPDV", "txtPDVBroj"},
                          {"txtTR", "lblTekRac"},
                          {"txtPrimio", "txtRobuPrimio"},
                          {"txtMestoFakture", "txtMestoRacuna"}});
            // The lookups of lblRacun and txtBrDok below use the new names, so they must stay
            // after the renaming.
            r.objekat(s("lblTR"))->vidljiv = false;
            // The title holds the number: it takes the number's place too.
            r.objekat(s("lblRacun"))->sirina = 5500;
            r.objekat(s("txtBrDok"))->vidljiv = false;
            Dodaj(r, {{"Section1", "txtDelatnost", 0, 1150, 3300},
                      {"Section1", "txtOsoba", 0, 3550, 5400},
                      {"Section1", "txtTelefonKupca", 5700, 3450, 5050}});
            break;
    }
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Vrsta vrsta, Izvestaj& r, const RecordSet& linije,
                                     const rpt_IR_Norvo::Okruzenje& o) {
    // The caller's settings are const, so the overrides go into a copy. The kind's own pictures
    // are still looked up through o.slike.
    rpt_IR_Norvo::Okruzenje norvo = o;
    norvo.uPDV = true;
    if (vrsta == Vrsta::KreSin) norvo.logo = s("Logo.bmp");
    // KreSin's buyer bears the name of Norvo's firm line: it keeps its place.
    report::Objekat* kupac = vrsta == Vrsta::KreSin ? r.objekat(s("txtNaziv")) : nullptr;
    // For the other kinds kupac is null and nothing is saved or restored.
    const int levoKupca = kupac ? kupac->levo : 0;
    rpt_IR_Norvo::Pripremi(r, norvo);
    if (kupac) kupac->levo = levoKupca;
    switch (vrsta) {
        case Vrsta::Kolmar: {
            Objekat* naziv = r.objekat(s("txtNaziv"));
            // A name of up to 15 characters gets size 30, a longer one 17, so the text must be
            // filled in before Slozi is called.
            naziv->font.velicina = naziv->tekst.size() < 16 ? 30 : 17;
            naziv->visina = std::max(naziv->visina, 620);
            SakrijKratko(r, "txtNapomena", 3, {"lblNapomena"});
            // Kolmar returns here because its pages go through SloziStrane, which is given the
            // page number objects; the other kinds reach the plain slozi at the end.
            return SloziStrane(r, linije, {"lblStr", "fldStrana"});
        }
        case Vrsta::Saltena:
            UcitajSliku(r, "pctIso", Slika(o.slike, {"Iso.jpg", "Iso.bmp"}), false);
            SakrijKratko(r, "txtOL", 5, {"txtOL"});
            break;
        case Vrsta::KreSin:
            UcitajSliku(r, "Picture2", Slika(o.slike, {"Iso.jpg", "Iso.bmp"}), false);
            for (const char* ime : {"txtNacinIsporuke", "txtMestoIsporuke"})
                SakrijKratko(r, ime, 5, {ime});
            // The amount in words comes from the rows and replaces whatever text the object held,
            // so it has to be set before the layout below.
            r.objekat(s("txtSlovima"))->tekst = SlovimaIzTabele(linije);
            break;
    }
    return r.slozi(linije);
}

RecordSet Primer() { return PrimerSaAvansom(); }

}  // namespace zorel::rptIR_Klijent
