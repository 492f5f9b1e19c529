/*
 * Turns a retail invoice's lines, and the advances it closes, into the row table that the print
 * layouts read. DodajStavke walks a list handed to it and takes base and VAT by the given rule,
 * while DodajStavkeMarvok loads the lines itself and works back to the price before discount. Both
 * start from the same shared fields and add to the table inside LinijeMLP. DodajAvanse has to
 * follow the items, because it writes its caption into the last row already there.
 */
#include "retail/stampa/LinijeMLP.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/artikli/clsRoba.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/stampa/OkvirStampe.h"

#include <QHash>

namespace zorel::stampaMLP {

using okvirStampe::Broj;
using okvirStampe::Tekst;
using stampaIR::Red;

namespace {

// The margin flag of each article once per print.
bool porezNaRucLinijeMLP(int robId, QHash<int, bool>& poznate) {
    // An article whose load failed is remembered as false too, so it is not loaded again for later
    // lines.
    const auto it = poznate.constFind(robId);
    if (it != poznate.constEnd()) return *it;
    clsRoba roba;
    const bool naRuc = roba.PostaviSvojstva(robId) && roba.blnPorezNaRuc;
    poznate.insert(robId, naRuc);
    return naRuc;
}

// The row's fields that every rule shares.
Red osnovaLinijeMLP(const RecordSet& st) {
    Red r;
    r.redBr = Broj(st, "Sim_Red_Br");
    r.opis = okvirStampe::UYu(Tekst(st, "Rob_NAZIV"));
    r.kolicina = Broj(st, "Sim_Kolicina");
    r.jm = okvirStampe::UYu(Tekst(st, "Rob_Jm"));
    r.stopa = Broj(st, "Por_Stopa");
    r.vrednost = ZaokruziNaParno(Broj(st, "Sim_Vrednost"), 2);
    return r;
}

}  // namespace

void DodajStavke(LinijeMLP& l, RecordSet& stavke, PoreskoPravilo pravilo) {
    if (!stavke.IsOpen()) return;
    QHash<int, bool> naRuc;
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        Red r = osnovaLinijeMLP(stavke);
        const double cena = Broj(stavke, "Sim_Prod_Cen");
        r.cena = cena;
        r.rabat = 0.0;
        // Each line in cents: the tax rounded, the base the rest of the value, so that the
        // breakdown's bases and taxes add up to the amount to pay.
        if (pravilo == PoreskoPravilo::BezPDV) {
            r.osnovica = r.vrednost;
            r.porez = 0;
        } else if (pravilo == PoreskoPravilo::Marza &&
                   porezNaRucLinijeMLP(int(Broj(stavke, "Rob_Id")), naRuc)) {
            // With price 150, average 100, quantity 2 and rate 20 the base is 100.00 and the VAT
            // 20.00, while r.vrednost keeps the full line value.
            r.osnovica = ZaokruziNaParno((cena - Broj(stavke, "Sim_Pros_Cen")) * r.kolicina, 2);
            r.porez = ZaokruziNaParno(r.stopa / 100 * r.osnovica, 2);
        } else {
            r.porez = clsStavkeMLPracuna::PorezUVrednosti(r.vrednost, r.stopa);
            r.osnovica = ZaokruziNaParno(r.vrednost - r.porez, 2);
        }
        l.tabela.Dodaj(r);
    }
    stavke.MoveFirst();
}

void DodajAvanse(LinijeMLP& l, int zimId) {
    clsZirAvansi av;
    av.NapuniListuPoMaloprodajnomRacunuZaStampu(zimId);
    RecordSet& a = av.rsLista;
    if (!a.IsOpen()) okvirStampe::Neuspeh("Avansi");
    // Leaving before the caption is added keeps an invoice without advances free of an empty
    // heading.
    if (a.RecordCount() == 0) return;
    l.tabela.DopuniPoslednji(okvirStampe::kCrLf + okvirStampe::kCrLf + stampaIR::kAvansnoPlaceno +
                             okvirStampe::kCrLf);
    l.avansi = l.tabela.DodajAvanse(a);
    l.brojAvansa = a.RecordCount();
}

void DodajStavkeMarvok(LinijeMLP& l, int zimId) {
    clsStavkeMLPracuna sim;
    sim.NapuniListu(zimId);
    RecordSet& st = sim.rsLista;
    if (!st.IsOpen()) okvirStampe::Neuspeh("Stavke ra~una");
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red r = osnovaLinijeMLP(st);
        const double popust = Broj(st, "Sim_Popust");
        // At 100 % the division has no value: the price before the discount (as stored, else
        // the price) without VAT stands.
        const double pre = Broj(st, "Sim_Prod_Cen_Bez_Popusta");
        // A price of 108 at rate 20 and discount 10 gives 108 * 100 / 120 / 0.9 = 100 before
        // discount and VAT. The small tolerance keeps a discount stored a hair under 100 from
        // dividing by almost zero.
        const double cena =
            popust < 100 - 1e-9
                ? Broj(st, "Sim_Prod_Cen") * 100 / (100 + r.stopa) / ((100 - popust) / 100)
                : (pre > 0 ? pre : Broj(st, "Sim_Prod_Cen")) * 100 / (100 + r.stopa);
        r.cena = cena;
        r.rabat = popust;
        // Continuing that example with quantity 1, the base is 90 and the VAT 18, which together
        // give back the price of 108. At 100 % both are 0.
        r.osnovica = (100 - popust) * (cena * r.kolicina) / 100;
        r.porez = r.stopa * r.osnovica / 100;
        l.tabela.Dodaj(r);
    }
}

}  // namespace zorel::stampaMLP
