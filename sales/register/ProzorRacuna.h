// The outgoing invoice register read a window at a time: the selection as the database's own
// condition (the rows RacunUSelekciji keeps), the rows counted, read and totalled by the
// database through the catalogue (s_Zi_Rac_Lista_Broj, s_Zi_Rac_Lista_Prozor,
// s_Zi_Rac_Lista_Zbir), each row of the window in the header list's form (NapuniListu).
#pragma once
#include "data/ProzorRedova.h"
#include "sales/register/ListaRacuna.h"

namespace zorel::IrLista {

struct UpitRegistra {
    SelekcijaRacuna sel;
    int lngZirId = 0, lngZiporId = 0;  // as F_Ir_Lista's: either decides alone
    bool devize = false;               // amounts divided by each invoice's rate
};

// The header list of the selection, `velicina` rows held at most.
ProzorRedova Prozor(const UpitRegistra& u, int velicina = 200);

// The selection's totals by the database, a row per currency under `devize` in the foreign
// series (one row otherwise, "Val_Oznaka" empty): "Val_Oznaka", "Broj" (invoices) and the header
// list's summed fields Nabavna_Vrednost, Vrednost_Bez_Poreza, Zir_Vrednost, Zir_Porez and RuC.
RecordSet Zbirovi(const UpitRegistra& u);
// Those totals as the register's totals window takes them (modRs::NapraviSume's set): per
// currency, a row for each column field (`polja`, in their order) that `lista` names ("A,B").
RecordSet ZbirZaPrikaz(const RecordSet& zbirovi, const QStringList& polja, const QString& lista);

void registrujProcedure();

}  // namespace zorel::IrLista
