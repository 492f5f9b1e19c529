// clsFin: the voucher types (Tipovi_Knjiznih_Naloga, shared by all firms) and the data of the
// ledger's printed reports: the gross trial balance and the journal of the general ledger.
// Adding and changing types and the two reports report their errors with the source "BUS.PK";
// the other members return without a message. A menu process reaches it by name
// ("BrutoBilans").
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <array>

namespace zorel {

class clsFin : public QObject {
    Q_OBJECT
  public:
    explicit clsFin(QObject* parent = nullptr);
    ~clsFin() override;

    RecordSet rsLista;  // voucher types; the last report rows
    RecordSet rsJedno;  // one voucher type

    // The new Tkn_Id; 0 after an error.
    int DodajTipKnjiznogNaloga(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniTipKnjiznogNaloga(int lngTknId, const QString& strNaziv, const QString& strOznaka);
    // The procedure's result (false when refused).
    bool BrisiTipKnjiznogNaloga(int lngTknId);
    bool VidiTipKnjiznogNaloga(int lngTknId);
    // Tkn_Id, Tkn_NAZIV, Tkn_Oznaka into rsLista.
    bool IzlistajTipoveKnjiznihNaloga();

    // One production phase (s_Faze_Vidi) into rsJedno; false when it could not be read.
    bool Vidi(int lngFzId);
    // The card of a goods type into rsLista: the firm's voucher lines of the whole days
    // datOd..datDo on the accounts its posting schemes book that goods type to, by date and
    // line. False when it could not be read.
    bool IzlistajKarticuTipaRobe(int lngTrId, const QDateTime& datOd, const QDateTime& datDo);

    // The whole gross trial balance: Izb_Datum, the rows, the layout Bruto_Bilans in the viewer.
    // Nothing without a choice or without rows.
    Q_INVOKABLE void BrutoBilans();
    // The journal print of the firm's voucher lines (a zero date: no bound; an id of 0 or less:
    // every document type) in the layout Dnevnik; nothing without lines.
    void DnevnikGlavneKnjige(int lngDokId, const QDateTime& dtDokOd, const QDateTime& dtDokDo,
                             const QDateTime& dtKnjOd, const QDateTime& dtKnjDo);

    // The trial-balance rows of the firm for the whole days od..doDana by the posting date
    // (or the document date): the account rows in number order, then the class rows ("aaa" +
    // class); a zero amount is Null. The names of the chart by number go to `konta` when given.
    // Greska on a database failure.
    static RecordSet RedoviBrutoBilansa(const QDate& od, const QDate& doDana, bool blnDatKnj,
                                        QHash<QString, QString>* konta = nullptr);
    // The journal rows (a zero date or id: no bound), voucher by voucher. Greska on a failure.
    // The PK book (its rows are the firm's, by the date Pk_2): the rows of the whole days
    // datOd..datDo into rsLista, one row into rsJedno.
    struct RedPK {
        int pk1 = 0;
        QDateTime pk2;
        QString pk3;
        std::array<double, 21> iznosi{};  // Pk_4a .. Pk_21b
    };
    bool Izlistaj_PK(const QDateTime& datOd, const QDateTime& datDo);
    bool Pk_Vidi(int lngPkId);
    // The new PK_Id; -1 when the procedure gave none, 0 after an error.
    int PK_Dodaj(const RedPK& red);
    // True only when the database took the change (or the deletion).
    bool PK_Izmeni(int lngPkId, const RedPK& red);
    bool PK_Brisi(int lngPkId);
    // The flat-rate turnover book (s_KPO_Lista) of the whole days datOd..datDo into rsLista.
    bool Izlistaj_KPO(const QDateTime& datOd, const QDateTime& datDo);

    static RecordSet RedoviDnevnika(int lngDokId, const QDateTime& dtDokOd,
                                    const QDateTime& dtDokDo, const QDateTime& dtKnjOd,
                                    const QDateTime& dtKnjDo);
};

}  // namespace zorel
