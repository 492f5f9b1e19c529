// clsOtpremnica: what the invoices need of the delivery notes: the note rows due for invoicing,
// a line added to a note, and the notes tied to the invoice that billed them.
//
// The consignment delivery-note dialog (F_Otpremnica_Komision_Det, made by name) is prefilled
// through its properties "EditMod", "dtpDatum" (QDateTime), "lblLag.Tag" / "lblLag.Caption"
// (issuing location), "lblPL.Tag" / "lblPL.Caption" (buyer), "lblKomision.Tag" /
// "lblKomision.Caption" (consignment store) and "cmdMagacin.Visible", and gives "Zo_Id".
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QString>

namespace zorel {

class clsOtpremnica {
  public:
    RecordSet rsZlista;
    RecordSet rsSlista;

    // The note's lines by ordinal into rsSlista: So_Id, So_Red_Br, Rob_Id, Rob_Naziv,
    // So_Kolicina, Jm_Oznaka, So_Prod_Cena, So_Vrednost (net of the discount), So_Opis,
    // So_Rabat, Znl_Id. False on an error (an empty list).
    bool IzlistajStavke(int lngZoId);
    // The notes an invoice may bill: the firm's notes outside the default stock location,
    // untied ones of the buyer and those tied to the invoice, each with Pripada (-1 tied here,
    // 0 not) and Vrednost (quantity times price, no discount or tax), into rsZlista.
    bool IzlistajPoRacunu(int lngZirId, int lngPlId);

    // The lines of the firm's notes dated od .. doDana (whole days) that no invoice billed yet,
    // one row per line with Zo_Id, Pl_Id, Pj_Id_Kupca, Rob_Id, Kolicina, Vraceno and Pl_Rabat,
    // the rows of one buyer and business unit together. False on an error.
    bool IzlistajZaFakturisanje(const QDate& od, const QDate& doDana);
    // A line of the note; its id, 0 when the note is posted to stock (reported as an error of
    // "BUS.Otpremnica") or on an error.
    int DodajStavku(int lngZoId, int lngRobId, int lngRedBr, const QString& strOpis,
                    double dblKolicina, double dblProsCen, double dblCena, double dblRabat,
                    int lngZnlId);
    // The note billed by the invoice (0: by none); Greska on an error (inside the caller's
    // transaction).
    void PoveziSaRacunom(int lngZoId, int lngZirId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
