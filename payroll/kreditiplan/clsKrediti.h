// clsKrediti: the active firm's loans (Krediti). A list or view that fails leaves no rows; the
// failed call is reported by the data access, other errors are dropped. Deleting a loan takes
// its instalments with it and is refused while it is posted or it or one of its instalments has
// payment links or an interest calculation.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "payroll/kreditiplan/Kredit.h"

namespace zorel {

class clsKrediti {
  public:
    clsKrediti();
    ~clsKrediti();
    clsKrediti(const clsKrediti&) = delete;
    clsKrediti& operator=(const clsKrediti&) = delete;

    // Kre_Id, Vkr_Id, Pl_Id_Kreditor, Pl_Id_Korisnik, Fl_Id_Korisnik, Kre_Red_Br, Kre_Datum,
    // Kre_Partija, Kreditor, Pl_Korisnik, FL_Korisnik, Kre_Vrednost, Placeno, Placeno_Dev,
    // Val_Oznaka, Kre_Kurs, Kre_Proknjizeno_Fin, by ordinal. Placeno sums the dinars of the
    // links to the loan and to its instalments, Placeno_Dev the same link by link through each
    // statement's rate.
    RecordSet rsLista;
    // The list's columns and Krpr_Id, Tr_Id, Krpr_Red_Br, Vkr_Naziv, Val_Id, Val_NAZIV,
    // Kre_Vrednost_U_Devizi, Kre_Grejs_Period, Kre_Period_Rate, Kre_Kamatna_Stopa,
    // Kre_Interkalarna_Kamatna_Stopa.
    RecordSet rsJedan;

    void Izlistaj();
    void Vidi(int lngKreId);
    // The new Kre_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const Kredit& k);
    bool Izmeni(int lngKreId, const Kredit& k);
    bool Brisi(int lngKreId);

    // The plan generator: n instalments of the saved loan (its value and both rates) appended
    // to its plan from the date, grace and period as the screen gives them, a dinar loan's
    // amounts in the dinar columns, another's in the currency columns. The instalments written.
    int GenerisiRate(int lngKreId, int n, const QDateTime& dtPocetak, const QString& strGrejs,
                     const QString& strPeriod, bool blnDinarski);

  private:
    DBAccess dba_;
};

}  // namespace zorel
