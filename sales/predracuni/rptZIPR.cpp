/*
 * Builds the pre-invoice layouts out of the invoice layouts, so a change in an invoice layout
 * reaches its twin too. The table in prijave() ties a name to a builder and to sample data; Imena,
 * Napravi and Registruj all read that one table. Most of the work on a twin is its title, while
 * rptZIPR_Dorazo also swaps objects and adds a section. That layout has a second stage: Dorazo
 * builds it, and SloziDorazo later applies the rules that depend on the printed texts and composes
 * the pages.
 */
#include "sales/predracuni/rptZIPR.h"

#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "sales/stampa/rptIR_Ino.h"
#include "sales/stampa/rptIR_Klijent.h"
#include "sales/stampa/rptIR_PDV.h"
#include "sales/stampa/rptIR_PDV_Marvok.h"
#include "sales/stampa/rpt_IR_Fidra.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "sales/stampa/rpt_TIP_4_IR.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <functional>

namespace zorel::rptZIPR {
namespace {

using namespace report;

// A Section7 row of the invoice layout taken over under the pre-invoice's name: the invoice's
// object hidden, the pre-invoice's in its place.
void zamenaReda(Izvestaj& r, const char* staro, const char* novo, const char* tekst) {
    // The pointer is used at once, so the invoice layout must hold an object of this name;
    // renaming it there means changing the name here. For objects a layout may lack,
    // objekatAkoPostoji is used instead.
    Objekat* o = r.objekat(s(staro));
    Sekcija* s7 = r.sekcija(s("Section7"));
    // Copied before the original is hidden, so the new object keeps the original's place, font and
    // visibility. The hidden original can still be found by its name.
    Objekat n = *o;
    o->vidljiv = false;
    n.ime = s(novo);
    // An empty text means that the copy keeps the text of the original.
    if (*tekst) n.tekst = s(tekst);
    s7->objekti.push_back(std::move(n));
}

// A short text hides its section below `granica` characters, and shows it otherwise.
void kratkoSakriva(Izvestaj& r, const char* sekcija, const char* tekst, int granica) {
    // With a limit of 5, a text of 4 characters hides the section and one of 5 shows it. A missing
    // text object counts as short, and a missing section is passed over.
    const Objekat* t = r.objekatAkoPostoji(s(tekst));
    if (Sekcija* x = r.sekcijaAkoPostoji(s(sekcija))) x->vidljiva = t && t->tekst.size() >= granica;
}

// One row of the table: the layout's name, the builder that takes the VAT slots, and the source of
// its sample lines.
struct Prijava {
    const char* ime;
    std::function<Izvestaj(const Stope&)> napravi;
    std::function<RecordSet()> primer;
};

// A twin of an invoice layout under the pre-invoice's title.
Izvestaj predracun(Izvestaj r) {
    NaslovPredracuna(r);
    return r;
}

// TIP 4's twin: the amount due under lblZaUplatu (the foreign print adds its currency) and the
// VAT-free note, hidden until a print without VAT shows it.
Izvestaj tip4Predracuna(const Stope& st) {
    Izvestaj r = predracun(rpt_TIP_4_IR::napravi(st));
    stampaIR::izgled::Preimenuj(r, {{"lblVrednost", "lblZaUplatu"}});
    Objekat* opo = r.objekat(s("txtNapomenaOPO"));
    // The text is put in now, so a print without VAT only has to make the object visible.
    opo->tekst = rptIR_Ino::kOslobodjenje;
    opo->vidljiv = false;
    return r;
}

// KOLMAR's twin: the firm's business unit and place below the place of issue.
Izvestaj kolmarPredracuna(const Stope& st) {
    Izvestaj r = predracun(rptIR_Klijent::napravi(rptIR_Klijent::Vrsta::Kolmar, st));
    // The section grows by 250 to make room for the two fields added below.
    r.sekcija(s("Section1"))->visina += 250;
    stampaIR::izgled::Dodaj(r, {{"Section1", "txtPjNaziv", 0, 3560, 2650},
                                {"Section1", "txtMestoFirme", 2700, 3560, 2700}});
    return r;
}

// The table is built on the first call and kept for the life of the program, so the reference
// returned stays valid.
const std::vector<Prijava>& prijave() {
    using I = rptIR_Ino::Vrsta;
    using K = rptIR_Klijent::Vrsta;
    // The kind is captured by value, because the builders live on in the static table after this
    // call's locals are gone.
    const auto ino = [](I v) {
        return [v](const Stope& st) { return predracun(rptIR_Ino::napravi(v, st)); };
    };
    const auto inoPrimer = [](I v) { return [v] { return rptIR_Ino::Primer(v); }; };
    const auto klijent = [](K v) {
        return [v](const Stope& st) { return predracun(rptIR_Klijent::napravi(v, st)); };
    };
    // Shared by two names of the table; Napravi tells the two results apart by setting the name.
    const auto pdv = [](const Stope& st) {
        return predracun(rptIR_PDV::napravi(rptIR_PDV::Vrsta::PDV, st));
    };
    static const std::vector<Prijava> p = {
        {"rptZIPR_Dorazo", &Dorazo, &rptIR_Dorazo::Primer},
        {"rptZipr_PDV", pdv, &rptIR_PDV::Primer},
        {"rptZipr_Palmet_Ino", ino(I::Palmet), inoPrimer(I::Palmet)},
        {"rpt_TIP_4_ZIPR", &tip4Predracuna, &rpt_TIP_4_IR::Primer},
        {"rptZIPR_KreSin", klijent(K::KreSin), &rptIR_Klijent::Primer},
        {"rptZIPR_KreSin_Ino", ino(I::KreSin), inoPrimer(I::KreSin)},
        {"rptZIPR_QZ_Ino", ino(I::QZ), inoPrimer(I::QZ)},
        {"rptZIPR_PDV_Abrel", pdv, &rptIR_PDV::Primer},
        {"rptZIPR_PDV_Marvok",
         [](const Stope& st) { return predracun(rptIR_PDV_Marvok::napravi(st)); },
         &rptIR_PDV_Marvok::Primer},
        {"rpt_TIP_3_ZIPR_Ino", ino(I::Norvo), inoPrimer(I::Norvo)},
        {"rpt_ZIPR_Norvo", [](const Stope&) { return predracun(rpt_IR_Norvo::napravi()); },
         &rpt_IR_Norvo::Primer},
        {"rpt_ZIPR_Kolmar", &kolmarPredracuna, &rptIR_Klijent::Primer},
        {"rpt_ZIPR_Fidra", [](const Stope& st) { return predracun(rpt_IR_Fidra::napravi(st)); },
         &rpt_IR_Fidra::Primer},
        {"rpt_ZIPR_Saltena", klijent(K::Saltena), &rptIR_Klijent::Primer},
    };
    return p;
}

}  // namespace

QStringList Imena() {
    QStringList l;
    for (const Prijava& p : prijave()) l << s(p.ime);
    return l;
}

void NaslovPredracuna(Izvestaj& r) {
    // The test is on capitals: a title in capitals gets the capital form, any other text the
    // ordinary one. A layout with neither object is left unchanged.
    if (Objekat* o = r.objekatAkoPostoji(s("lblRacun")))
        o->tekst = o->tekst.startsWith(s("RA^UN")) ? s("PREDRA^UN BR:") : s("Predra~un br. ");
    if (Objekat* o = r.objekatAkoPostoji(s("lblBroj"))) o->tekst = s("Predra~un br. ");
}

Izvestaj Dorazo(const Stope& stope) {
    Izvestaj r = rptIR_Dorazo::napravi(stope);
    NaslovPredracuna(r);
    // The number beside the title.
    Objekat* naslov = r.objekat(s("lblRacun"));
    // Set before the number is placed, since the number's position is worked out from it: a title
    // at 0 puts the number at 0 + 3000 + 100 = 3100.
    naslov->sirina = 3000;
    Objekat* broj = r.objekat(s("txtBrDok"));
    *broj = Objekat(*naslov);
    // The assignment copied the title's name and text as well. The name is put back so that the
    // number can still be found, and the text emptied so that the title is not printed twice.
    broj->ime = s("txtBrDok");
    broj->tekst.clear();
    broj->levo = naslov->levo + naslov->sirina + 100;
    broj->sirina = 2000;
    zamenaReda(r, "lblRokPlacanja", "lblValuta", "Valuta:");
    zamenaReda(r, "lblDPO", "lblRokVazenja", "Rok va`enja:");
    zamenaReda(r, "txtDPO", "txtRokVazenja", "");
    // Both captions start hidden, so a print without these dates shows no caption standing alone.
    r.objekat(s("lblRokVazenja"))->vidljiv = false;
    r.objekat(s("lblValuta"))->vidljiv = false;
    for (const char* o : {"lblMestoPrometaDobara", "txtMestoPrometaDobara"})
        r.objekat(s(o))->vidljiv = false;
    // The seller's general conditions of sale, shown only when the print asks for them.
    Sekcija& u = r.dodajSekciju(s("secUsloviPoslovanjaZaMorik"), Oblast::PodnozjeIzvestaja, 300);
    u.vidljiva = false;
    u.tekst(s("txtUsloviPoslovanja"), 0, 20, stampaIR::izgled::kSirina, 250,
            s("Op{ti uslovi poslovanja prodavca va`e za ovaj predra~un."),
            stampaIR::formule::font(8))
        .mozeRasti = true;
    return r;
}

std::shared_ptr<StranicaModel> SloziDorazo(Izvestaj& r, const RecordSet& linije,
                                           const rptIR_Dorazo::Okruzenje& o) {
    // Runs first, so that the rules below see the prepared texts and have the last word on what
    // they change.
    rptIR_Dorazo::Pripremi(r, linije, o);
    for (const auto& [sek, obj] : {std::pair{"secNacinPlacanja", "txtNacinPlacanja"},
                                   std::pair{"secNacinIsporuke", "txtNacinIsporuke"},
                                   std::pair{"secMestoIsporuke", "txtMestoIsporuke"}})
        kratkoSakriva(r, sek, obj, 5);
    if (r.objekat(s("txtValuta"))->tekst.isEmpty()) r.objekat(s("lblValuta"))->vidljiv = false;
    // The buyer's position is compared in capitals, so "desno" counts as well.
    if (o.pozicijaKupca.toUpper() == s("DESNO")) {
        for (const char* ime : {"lblMesto", "lblDatumIzdavanja", "lblValuta", "lblRokVazenja"}) {
            Objekat* x = r.objekat(s(ime));
            // Captions reach from 180 to 2380 and the values start at 2400, so the two columns do
            // not overlap.
            x->levo = 180;
            x->sirina = 2200;
        }
        for (const char* ime : {"txtMestoRacuna", "txtDatum", "txtValuta", "txtRokVazenja"}) {
            Objekat* x = r.objekat(s(ime));
            x->levo = 2400;
            // Only narrows: a field 4500 wide is cut to 3000 and ends at 5400, one 1200 wide stays
            // as it is.
            x->sirina = std::min(x->sirina, 5400 - 2400);
        }
        Objekat* racun = r.objekat(s("lblRacun"));
        racun->levo = 180;
        Objekat* broj = r.objekat(s("txtBrDok"));
        // Follows the title's new place; with the width of 3000 given in Dorazo the number starts
        // at 180 + 3000 + 100 = 3280.
        broj->levo = racun->levo + racun->sirina + 100;
    }
    // Composed last, after visibility and positions are settled.
    return r.slozi(linije);
}

Izvestaj Napravi(const QString& ime, const Stope& stope) {
    // Letter case counts in the comparison, and the table holds both "rptZIPR_" and "rptZipr_"
    // names.
    for (const Prijava& p : prijave())
        if (ime == QLatin1String(p.ime)) {
            Izvestaj r = p.napravi(stope);
            r.ime = ime;
            return r;
        }
    // An unknown name gives a default layout, not an error.
    return Izvestaj();
}

void Registruj() {
    // Each entry holds its own copy of the name. The registry's builder takes no rates, so it
    // builds with 18 and 8; other rates need a direct call of Napravi.
    for (const Prijava& p : prijave())
        registrujIzvestaj({s(p.ime), [n = s(p.ime)] { return Napravi(n, {18, 8, {}}); }, p.primer});
}

}  // namespace zorel::rptZIPR
