// The partner balances screen's own list, headless: the balance list of clsPLStanje filtered by
// the closing state and, with a delay, by the side's sign, with the carried-forward balance,
// the period's debit and credit, the balance and the name with its tax number (and phones).
#pragma once
#include "data/RecordSet.h"
#include "finance/kartice/clsPLStanje.h"

namespace zorel::ListaStanja {

struct Postavke {
    ArgumentiStanja argumenti;
    int bytZatvoreno = 2;  // 0 closed only, 1 open only, 2 all
    bool blnPrikazatiTelefone = false;
};

// Pl_Id, Mes_Id, Sifra, Stara_Sifra, Naziv, Mes_Naziv, Adresa, Val_Oznaka, Donos, Duguje,
// Potrazuje, Stanje, Zadnji_Datum, Broj_Faktura, Fl_Id.
RecordSet Napravi(clsPLStanje& cls, const Postavke& p);

// Status-bar texts: the kind of the list, and the period (empty when neither date is set).
QString VrstaListe(const QString& tip, int bytDomaci);
QString Razdoblje(const QDateTime& od, const QDateTime& doDana);

}  // namespace zorel::ListaStanja
