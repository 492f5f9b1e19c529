// clsSPopisOS: the lines of an asset stocktaking (Stv_Popis_OS): the book and the counted
// quantity and the book value of one asset. As read, Vrednost_Knj is the value and
// Vrednost_Popis the counted quantity / the book quantity (1 when it is 0) x the value. The
// writers of one line log the user's activity ("Stv_Popis_OS", 1 add, 2 change, 3 delete).
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsSPopisOS {
  public:
    int lngSposId = 0;
    int lngZposId = 0;
    int lngOsId = 0;
    int lngOsRbr = 0;  // Os_Red_Br as read
    QString strInvBroj, strOsNaziv;
    double dblStanjeKnj = 0, dblStanjePopis = 0;
    double dblVrednost = 0;                           // the book value as written
    double dblVrednostKnj = 0, dblVrednostPopis = 0;  // as read
    RecordSet rsLista;

    // A new line of the header: both quantities, the value and the counted value 0.
    bool PostaviInicijalneVrednosti(int lngZposId);
    // One line with its asset; false when there is none or on a failure.
    bool PostaviSvojstva(int lngSposId);
    // The header's lines of assets with an account (Kon_Konto), by Os_Red_Br; "Gre{ka pri
    // osve`avanju." (title "Popis") on a failure.
    bool NapuniListu(int lngZposId);
    // The print list: Os_Red_Br, Os_Inventarni_Broj, Kaos_Naziv, Os_Naziv, Jm_Oznaka,
    // Spos_Stanje_Knj, Spos_Stanje_Popis, Spos_Vrednost, Kon_Konto (and Spos_Id), by
    // Os_Inventarni_Broj.
    bool NapuniListuZaStampu(int lngZposId);
    // The id; -1 on a failure. Writes lngZposId, the asset, both quantities and the value.
    int Izmeni(int lngSposId);
    bool Brisi(int lngSposId);
    // Every line of the header, logged as nothing.
    bool BrisiSveStavke(int lngZposId);
    // The new id; -1 on a failure.
    int Dodaj(int lngZposId);

    // The book state taken over: every line of the header replaced by one line per asset of
    // status 1 of the unit and the location (0: all), ordinary or small inventory, whose
    // quantity today is above 0, both quantities that quantity and the value its present value
    // (to the cent); all in one transaction. The lines added, or -1 after a failure (the old
    // lines kept).
    int PrebaciKnjigovodstvenoStanje(int lngZposId, int lngOjId, int lngLosId, bool blnDo5god);

  private:
    int upisi(int lngZposId);
};

}  // namespace zorel
