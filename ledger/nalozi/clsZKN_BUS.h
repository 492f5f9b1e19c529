// clsZKN_BUS: journal voucher headers (Zag_Kn) over clsZKN_DAL. A run-time error is reported
// with the source "BUS.Zag_Kn" and the member's name; the member then returns 0 or false.
// The header totals Zkn_Duguje, Zkn_Potrazuje and Saldo are computed from the lines on every
// read, so they agree with the lines at once.
#pragma once
#include "data/RecordSet.h"
#include "ledger/nalozi/clsZKN_DAL.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZKN_BUS {
  public:
    clsZKN_BUS();
    ~clsZKN_BUS();
    clsZKN_BUS(const clsZKN_BUS&) = delete;
    clsZKN_BUS& operator=(const clsZKN_BUS&) = delete;

    RecordSet rsLista;     // voucher list
    RecordSet rsJedan;     // one voucher
    RecordSet rsKontrola;  // vouchers that are not closed

    // A voucher id of 1 or more lists that voucher alone and ignores every other filter;
    // otherwise the firm's vouchers by document type, dates and voucher type (0 = every type;
    // zero dates leave that bound open). Into rsLista; false after an error.
    bool Izlistaj(int lngZknId, int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo,
                  int lngTknId, const QDateTime& dtOdKnj, const QDateTime& dtDoKnj);
    // One voucher into rsJedan.
    bool Vidi(int lngZknId);
    // The new Zkn_Id; -1 when the procedure returned nothing; 0 after an error.
    int Dodaj(int lngDokId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
              const QDateTime& dtDatumKnjizenja, const QString& strOpis, int lngIdent,
              int lngTknId);
    // Dodaj numbered with the current year's next ordinal in the same statement (see
    // clsZKN_DAL::DodajSledeci).
    int DodajSledeci(int lngDokId, const QString& strBrDok, const QDateTime& dtDatum,
                     const QDateTime& dtDatumKnjizenja, const QString& strOpis, int lngIdent,
                     int lngTknId, bool blnZakljucano);
    // Writes every column given; false after an error.
    bool Izmeni(int lngZknId, int lngDokId, int lngRedBr, const QString& strBrDok,
                const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja, const QString& strOpis,
                bool blnProknjizeno, int lngTknId);
    // Deletes the voucher with its lines; the procedure's result (false when refused).
    bool Brisi(int lngZknId);
    // Copies the voucher with its lines in one transaction: the next ordinal over every year of
    // the firm, lines numbered 1, 2, ..., every other column as stored (the posted flag too),
    // linked lines pointing at the copies of their main lines. The copy stands on its own: no
    // document ident, and no line that a document's unposting would take back. The new Zkn_Id;
    // 0, with nothing written, after an error.
    int Kopiraj(int lngZknId);
    // The firm's vouchers of the current calendar year that are not closed into rsKontrola;
    // the caller counts the rows.
    bool KontrolaNaloga();

    // The year-end closing: one unposted "ZG" voucher of 31 December that closes the expense
    // (50 to 58) and revenue (60 to 68) accounts through 5990 and 6990 into 7100 and carries
    // the result through 7120 and 7200 to 3410 (profit) or 3510 (loss). The document type and
    // every account are found before anything is written, and the header and lines are written
    // in one transaction: a stop leaves nothing. The new Zkn_Id; 0 when it stopped.
    int ZatvoriGodinu(int lngGodina);
    // The older closing with three result groups (7100, 7110, 7120) and 7230; no menu runs it.
    int ZatvoriGodinuStara(int lngGodina);

  private:
    clsZKN_DAL dal_;
};

}  // namespace zorel
