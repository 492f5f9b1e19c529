// clsPonuda: the offers of the active firm (Zi_Pon) and their lines (Si_Pon); clsSlike: the
// pictures attached to an offer (Slike). Each member runs one procedure and keeps what it read
// in the public record sets. An offer posts nothing.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

struct Ponuda;
struct StavkaPonude;
struct SlikaPonude;

class clsPonuda {
  public:
    RecordSet rsZlista, rsZJedno, rsSlista, rsSJedno;

    // The offer with its lines and pictures (the files stay); false when nothing was deleted.
    bool Brisi(int lngZipnId);
    // A new offer's proposals: the next ordinal and number of the firm in the current year,
    // today's date.
    static Ponuda Predlog();
    // The new Zipn_Id; -1 when the procedure gives none, 0 when refused or after a reported
    // error. The ordinal and the number are taken under one lock of the firm and the year of the
    // date: a taken ordinal, and a proposed number another offer took meanwhile, become the next
    // free ones (z then holds what was stored); a typed number that is taken is refused with
    // "Broj dokumenta ve} postoji !", nothing written.
    int Dodaj(Ponuda& z);
    int Dodaj(const Ponuda& z);
    // 1 when the offer was changed; 0 after a reported error or for no such offer; kOdbijeno
    // when a changed ordinal or number (or one moved into another year) is taken in its scope
    // (told, nothing written). A number kept as it stands stays.
    int Izmeni(const Ponuda& z);
    static constexpr int kOdbijeno = 2;
    // A copy of the offer with its lines in one transaction: the next ordinal of the year of its
    // date and the next free number (its own, as a copy is a new offer). The copy's id; Greska
    // on a failure (nothing written).
    static int Kopiraj(int lngZipnId);

    // The numbering scopes: the firm and the year of the date, the offer lngZipnId left out; the
    // number's (every year with sveGodine: a proposal carries the current year's suffix whatever
    // the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZipnId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZipnId = 0, bool sveGodine = false);
    // The next number with the current year's suffix that no offer of any date has.
    static QString SledeciBroj();
    // The firm's offers; with an article (above 0) only those with a line of it.
    int Izlistaj(int lngRobId);
    int Vidi(int lngZipnId);
    Ponuda Zaglavlje() const;  // rsZJedno's current row

    bool BrisiStavku(int lngSipnId);
    int DodajStavku(const StavkaPonude& s);
    bool IzmeniStavku(const StavkaPonude& s);
    int IzlistajStavke(int lngZipnId);
    int VidiStavku(int lngSipnId);
    StavkaPonude Stavka() const;  // rsSJedno's current row

    // One row per pair of the two flags among the firm's offers dated in [od, do] (whole days;
    // a buyer above 0 only his): the number of offers and their value without VAT.
    int IzlistajRealizaciju(const QDateTime& od, const QDateTime& do_, int lngPlId);

  private:
    // Under the lock, in the change's transaction: the refusal's message when the changed or
    // moved ordinal or number is taken (empty: free); which of them moved.
    static QString proveriIzmenu(const Ponuda& z, bool& pomerenRbr, bool& pomerenBroj);
    DBAccess dba_;
};

class clsSlike {
  public:
    RecordSet rsLista, rsJedno;

    int Izlistaj(int lngZipnId, int lngObjId);
    int Vidi(int lngSlId);
    // The new Sl_Id; -1 when none, 0 after a reported error.
    int Dodaj(const SlikaPonude& s);
    // Name and path; false after a reported error or for no such picture.
    bool Izmeni(int lngSlId, const QString& strNaziv, const QString& strPath);
    // The row only, never the file.
    bool Brisi(int lngSlId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
