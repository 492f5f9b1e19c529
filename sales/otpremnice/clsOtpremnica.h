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
#include "sales/otpremnice/Otpremnica.h"
#include "sales/otpremnice/PredlogOtpremnice.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

namespace zorel {

class clsOtpremnica {
  public:
    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

    // The note, its lines, their serial-number movements and its journal rows in one
    // transaction; false (nothing removed) on an error.
    bool Brisi(int lngZoId);
    // The last Dodaj or Izmeni refused an ordinal or a number (and said so).
    bool blnOdbijenBroj = false;

    // The new Zo_Id of the active firm's note; -1 when the procedure gave none, 0 after a
    // reported error or a refused number. Its ordinal and number are taken in the adding
    // transaction under the numbering lock, in the scope the proposal's kind counts over: an
    // ordinal another note has becomes the next free one, and so does a number left as
    // proposed; a typed number that is taken is refused ("Broj dokumenta ve} postoji !",
    // nothing written). z gets the numbers stored.
    int Dodaj(Otpremnica& z, const sales::otpremnice::PredlogOtpremnice& predlog);
    // The same with the caller's numbers as the proposal of the note's kind (a made note's).
    int Dodaj(const Otpremnica& z);
    // False (reported) when the note was not changed: also when its ordinal or number was
    // changed, or moved into another year or location, to one another note of its scope has
    // ("Redni broj ve} postoji !", "Broj dokumenta ve} postoji !").
    bool Izmeni(int lngZoId, const Otpremnica& z);
    // The firm's notes, without those of its own stock location, into rsZlista; dated od ..
    // doDana (whole days) where those are valid.
    void Izlistaj(const QDate& od = {}, const QDate& doDana = {});
    // The firm's notes dated od .. doDatuma (as given) from the location (0: any) with a line
    // of the article, into rsZlista.
    void Morik_Izlistaj_Otpreme(const QDateTime& od, const QDateTime& doDatuma, int lngZlgId,
                                int lngRobId);
    void Vidi(int lngZoId);
    // The line and its serial-number movements; false when the note is posted or on an error.
    bool BrisiStavku(int lngSoId);
    // False (reported) when the line was not changed; the serial-number movement follows the
    // quantity where serial numbers are kept.
    bool IzmeniStavku(int lngSoId, int lngRobId, int lngRedBr, const QString& strOpis,
                      double dblKolicina, double dblProsCen, double dblCena, double dblRabat,
                      int lngZnlId, double dblGustina);
    bool IzmeniStavku(const StavkaOtpremnice& s);
    void VidiStavku(int lngSoId);
    // The average a posting issued the line at, alone, posted or not; Greska on an error
    // (inside the caller's transaction: on PostgreSQL sent with the next statement waited for,
    // a missing line raising there).
    void UpisiProsecnuCenu(int lngSoId, double dblProsCena);
    // The invoice's lines from the note's and, when povezati, the note linked, in one
    // transaction; on a failure (reported) the invoice is deleted and false. The register makes
    // the invoice (RacunIzOtpremnice.h).
    bool UpisiStavkeRacuna(int lngZoId, int lngZirId, bool povezati);
    // A goods receipt at the note's location with its lines at negated quantities, in one
    // transaction; its id, 0 for note 0 or after a reported error (nothing written).
    int IskopirajOtpremnicuUStornoPrijemnicu(int lngZoId);
    // The storno copy dated today in one transaction (next ordinal, the source's number, the
    // quantities negated, unposted); its id, 0 after a reported error.
    int Storniraj(int lngZoId);
    // The storno copy made, posted to stock and the note marked cancelled, in one transaction:
    // the storno note's id; 0 when no copy was made (reported), -1 when its posting or the mark
    // failed (nothing kept).
    int StornirajIProknjizi(int lngZoId);
    // Whether a storno copy of the note exists (Zo_Id_Storniran names it).
    bool ImaStorno(int lngZoId);
    // Zo_Vrednost as the sum of the lines' values; Greska on an error (inside the caller's
    // transaction).
    void ObnoviVrednost(int lngZoId) { obnoviVrednost(lngZoId); }
    // Posts to stock and back in the common stock frame (see clsOtpremnica_Knjizenje.cpp).
    bool Proknjizi(int& lngZoId);
    bool Rasknjizi(int& lngZoId);

    // The note's lines by ordinal into rsSlista: So_Id, So_Red_Br, Rob_Id, Rob_Naziv,
    // So_Kolicina, Jm_Oznaka, So_Pros_Cena, So_Prod_Cena, So_Vrednost (net of the discount),
    // So_Opis, So_Rabat, So_Gustina, Znl_Id, Por_Id, Por_Stopa. False on an error (an empty
    // list).
    bool IzlistajStavke(int lngZoId);
    // The notes an invoice may bill: the firm's notes outside the default stock location,
    // untied ones of the buyer and those tied to the invoice, each with Pripada (-1 tied here,
    // 0 not) and Vrednost (quantity times price, no discount or tax), into rsZlista.
    bool IzlistajPoRacunu(int lngZirId, int lngPlId);

    // The firm's notes dated od .. doDana (whole days) that no invoice billed yet, one row per
    // buyer, business unit (none: 0) and article with Pl_Id, Pj_Id_Kupca, Rob_Id, Kolicina,
    // Vraceno, Pl_Rabat and Zo_Id_Do (the last note counted), the rows of one buyer and unit
    // together. False on an error.
    bool IzlistajZaFakturisanje(const QDate& od, const QDate& doDana);
    // A line of the note; its id, 0 when the note is posted to stock (reported as an error of
    // "BUS.Otpremnica") or on an error.
    int DodajStavku(int lngZoId, int lngRobId, int lngRedBr, const QString& strOpis,
                    double dblKolicina, double dblProsCen, double dblCena, double dblRabat,
                    int lngZnlId);
    int DodajStavku(const StavkaOtpremnice& s);
    // The lines of one note in their order, each as DodajStavku adds it (zoId of each is
    // lngZoId): the note's posted flag and the articles' rates read once, its value saved once
    // after them, all in one transaction level. The new ids in order; empty, with nothing of
    // them kept, when the note is posted or on an error (reported as DodajStavku reports them).
    QList<int> DodajStavke(int lngZoId, const std::vector<StavkaOtpremnice>& stavke);
    // The notes IzlistajZaFakturisanje(od, doDana) counted for the buyer and unit, up to the
    // note lngZoIdDo, billed by the invoice; Greska on an error (inside the caller's
    // transaction).
    void PoveziFakturisane(const QDate& od, const QDate& doDana, int lngPlId, int lngPjId,
                           int lngZoIdDo, int lngZirId);
    // The note billed by the invoice (0: by none); Greska on an error (inside the caller's
    // transaction).
    void PoveziSaRacunom(int lngZoId, int lngZirId);

    // The chooser of earlier values: the distinct vehicle registrations (not empty, not made
    // inactive with a leading ".") or places of delivery (not empty) of the legal person's
    // notes as "Naziv", into rsZlista; none without a legal person. False on an error.
    bool IzlistajVozila(int lngPlId);
    bool IzlistajMestaIsporuke(int lngPlId);
    // Every note's registration strBroj (every firm's) becomes "." + strBroj; false on an
    // error.
    bool PonistiVozilo(const QString& strBroj);

  private:
    // Zo_Vrednost as the sum of the lines' values (inside the caller's transaction).
    void obnoviVrednost(int lngZoId);
    DBAccess dba_;
};

}  // namespace zorel
