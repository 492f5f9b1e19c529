// The parts the price calculation layouts share (rptPrenosnica here, the purchase calculations
// of the incoming invoices): the header block, the signatures and the tax breakdown.
#pragma once
#include "ui/report/Izvestaj.h"
#include "ui/report/TabelaIzvestaja.h"

#include <initializer_list>

namespace zorel::kalkulacije {

// txtNaziv, txtAdresa, txtLager at the left; "Datum {tampe:" and txtDatum at the right; the
// title (object `imeNaslova`) and txtBroj in the middle.
void Zaglavlje(report::Sekcija& z, int sirina, const char* naslov,
               const char* imeNaslova = "lblNaslov");
// "Odgovorno lice" at the left and "Sastavio" at the right over their lines.
void Potpisi(report::Sekcija& p, int sirina);
// The headings of a calculation by selling value that differ between its layouts.
struct NasloviProdajneTabele {
    const char* nadCenom;  // over the purchase price and value
    const char* ruc[2];
    const char* porez;
    const char* prodCena[2];
    const char* prodVrednost[2];
};
// Sections Section2 (page header), Section3 (lines) and Section4 (totals under "U K U P N O :")
// with the columns of a calculation by selling value, and before the selling price the value
// without tax (formula ProdVredBezPP: quantity × purchase price + margin, with its total) under
// the heading txtProdVred.
void TabelaProdajneVrednosti(report::Izvestaj& r, int sirina, const NasloviProdajneTabele& n);
// The title line and a framed heading row over one line per tax rate.
report::Izvestaj SpecifikacijaPoreza(const char* naslov,
                                     std::initializer_list<report::KolonaTabele> kolone);

}  // namespace zorel::kalkulacije
