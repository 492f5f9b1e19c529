// clsSKN: journal voucher lines (Stv_Kn) and the link records of a line (Povezi). "@KomId" is
// always the active firm. Dodaj, Izmeni, DodajPovez, IzmeniPovez and IzlistajPovezeZaIzbor
// report their errors with the source "Stv_KN"; the other members return without a message.
// The list members fill their recordset and return whether it is open.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

namespace zorel {

class clsSKN {
  public:
    clsSKN();
    ~clsSKN();
    clsSKN(const clsSKN&) = delete;
    clsSKN& operator=(const clsSKN&) = delete;

    RecordSet rsLista;           // lines, synthetic view, link review and link choice
    RecordSet rsJedan;           // one line
    RecordSet rsRekapitulacija;  // recapitulation by accounts and organisational units
    RecordSet rsPovezi;          // link records of a line and the link overviews
    RecordSet rsPovez;           // one link record
    RecordSet rsSumePoveza;      // link sums of a line

    // Lines of a voucher in line order into rsLista.
    bool Izlistaj(int lngZknId);
    // Debits and credits summed per account (and note) into rsLista: Kon_Id, Kon_Konto,
    // Kon_Naziv, Duguje, Potrazuje, Skn_Napomena.
    bool IzlistajSinteticki(int lngZknId);
    // Summed per account and organisational unit into rsRekapitulacija.
    bool IzlistajRekapitulacijuPoKontimaIOJ(int lngZknId);
    // One line into rsJedan.
    bool Vidi(int lngSknId);
    // The new Skn_Id (its Skn_Red_Br is the next within the voucher, or lngRedBr when given by
    // a caller that alone writes the voucher); -1 when the procedure returned nothing; 0 after an
    // error.
    int Dodaj(int lngZknId, int lngKonId, int lngPlId, int lngFlId, int lngOjId, double dblDuguje,
              double dblPotrazuje, const QString& strNapomena, const QString& strVeza,
              int lngSknIdVezan, int lngTknId, int lngRedBr = 0);
    // A posting's new lines of one voucher (no note, link or tax-book reference), numbered as
    // Dodaj numbers them, written together: their Skn_Ids in order; empty after an error.
    struct NovaStavka {
        int konId = 0, plId = 0, flId = 0, ojId = 0;
        double duguje = 0, potrazuje = 0;
        int redBr = 0;
    };
    QList<int> DodajSve(int lngZknId, const std::vector<NovaStavka>& stavke);
    // The same lines written, their ids not read back: on PostgreSQL in a transaction they go
    // with the next statement waited for, which raises their failure. While the activity log is
    // on (it records the ids) it is DodajSve. false after an error.
    bool UpisiSve(int lngZknId, const std::vector<NovaStavka>& stavke);
    // Writes the line except its main-line reference; false after an error.
    bool Izmeni(int lngSknId, int lngKonId, int lngPlId, int lngFlId, int lngOjId, double dblDuguje,
                double dblPotrazuje, const QString& strNapomena, const QString& strVeza,
                int lngTknId);
    // Deletes the line (its linked lines stay); the procedure's result.
    bool Brisi(int lngSknId);
    // The header totals are computed from the lines on every read: nothing to store.
    bool SaberiStavke(int lngZknId);

    // Link records of a line into rsPovezi.
    bool IzlistajPoveze(int lngSknId);
    // Debit and credit sums of a line's link records into rsSumePoveza.
    bool IzlistajSumePoveza(int lngSknId);
    // The firm's link records whose document date lies in the period into rsPovezi.
    bool IzlistajPovezePoStavkama(const QDateTime& dtOd, const QDateTime& dtDo);
    // The same grouped by linked account, limited to an account and a document type (0 = all).
    bool IzlistajPovezePoStavkamaGrupisanoPoVezanimKontima(const QDateTime& dtOd,
                                                           const QDateTime& dtDo, int lngKonId,
                                                           int lngDokId);
    // The same grouped by organisational unit.
    bool IzlistajPovezePoStavkamaGrupisanoPoOJ(const QDateTime& dtOd, const QDateTime& dtDo,
                                               int lngKonId, int lngDokId);
    // One link record into rsPovez.
    bool VidiPovez(int lngPovId);
    // The new link record's id; 0, with nothing written, when the document date's year is
    // before 1950; 0 after an error.
    int DodajPovez(int lngSknId, int lngKonId, int lngKonIdVeza, int lngOjId, int lngPlId,
                   const QDateTime& dtDatDok, const QDateTime& dtDatKnj, double dblDuguje,
                   double dblPotrazuje);
    bool IzmeniPovez(int lngPovId, int lngSknId, int lngKonId, int lngKonIdVeza, int lngOjId,
                     int lngPlId, const QDateTime& dtDatDok, const QDateTime& dtDatKnj,
                     double dblDuguje, double dblPotrazuje);
    bool BrisiPovez(int lngPovId);
    // Link review of the firm's lines that carry link records, by the voucher filters of
    // clsZKN_BUS::Izlistaj (zero dates open), into rsLista.
    bool IzlistajPovezeZaPregled(int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo,
                                 int lngTknId, const QDateTime& dtOdKnj, const QDateTime& dtDoKnj);
    // Link records of a voucher's lines with that link text and partner into rsPovezi.
    bool IzlistajPovezeZaPregledStavke(int lngZknId, const QString& strSknVeza, int lngPlId);
    // Link records of a partner to choose from into rsLista.
    bool IzlistajPovezeZaIzbor(int lngPlId);
    // Moves the link records of one line to a line of another voucher.
    bool PrenosPoveza(int lngSknIdIzvor, int lngZknIdCilj, int lngSknIdCilj);
    // Moves one link record to a line of another voucher.
    bool PrenosStavkePoveza(int lngPovId, int lngZknIdCilj, int lngSknIdCilj);
};

}  // namespace zorel
