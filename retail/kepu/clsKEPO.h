// clsKEPO: the trade record book (KEPU) of one stock location, built on request from the
// documents (IzvoriKEPU) and the manual rows of table KEPU, numbered with the ordinals that
// goods receipts, internal receipts and KR1 documents reserved; and the record operations on
// the manual rows.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace zorel {

class clsKEPO : public QObject {
    Q_OBJECT
  public:
    explicit clsKEPO(QObject* parent = nullptr);
    ~clsKEPO() override;

    // The book: Red_Br, Datum, Opis, Zaduzenje, Razduzenje, Datum_Uplate, Iznos_Uplate, Kepu_Id
    // (0 for a document row), by Red_Br; the amounts to the cent.
    RecordSet rsLista;
    // One manual row (s_KEPU_Vidi).
    RecordSet rsJedno;

    // Builds the book of the location for the whole days dtOd .. dtDo and article type lngTrId
    // (0: every type but services). A failure shows "Gre{ka pri osve`avanju.", leaves the book
    // empty and returns false.
    bool NapuniListu(int lngZlgId, int lngTrId, const QDate& dtOd, const QDate& dtDo);
    // The same from 2010, at selling prices: a location not at selling prices has the warning
    // and an empty book; any but a retail location asks whether the amounts carry VAT.
    bool NapuniListu2010(int lngZlgId, int lngTrId, const QDate& dtOd, const QDate& dtDo);
    // The book of a location not at selling prices, at purchase values, sales at their value
    // with VAT and their margin charged ("KEPU - IR U DVA REDA": the margin in a row of its
    // own); a location at selling prices has an empty book.
    bool NapuniListu2010_NabavnaCena(int lngZlgId, int lngTrId, const QDate& dtOd,
                                     const QDate& dtDo);
    // The services sold in retail by the firm (lngPjId 0) or its business unit: the first seven
    // columns of the book.
    bool NapuniListuZaUslugeUMaloprodaji(const QDate& dtOd, const QDate& dtDo, int lngPjId);
    // The stock card's purchase values of the location (lngTrId below 1: every type) for the
    // period, one row per journal entry after one row of the year's movement before it:
    // Red_Br (empty), Datum, Opis, Zaduzenje, Razduzenje. A failure shows "Sravnjivanje".
    bool NapuniListuZaSravnjivanje(int lngZlgId, int lngTrId, const QDate& dtOd, const QDate& dtDo);

    // The next ordinal of the location's book of the year of dtDatum (every type, margin rows
    // counted); 0 when the book could not be built.
    static int SledeciRedniBroj(int lngZlgId, const QDate& dtDatum);

    // The new Kepu_Id; -1 when the procedure gave none, 0 after a reported error.
    int Kepu_Dodaj(int lngZlgId, int lngRedBr, const QDateTime& dtDatum, const QString& strOpis,
                   double dblZaduzenje, double dblRazduzenje, const QDateTime& dtDatumUplate,
                   double dblIznosUplate);
    // True only when the database took the change (or the deletion).
    bool Kepu_Izmeni(int lngKepuId, int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                     const QString& strOpis, double dblZaduzenje, double dblRazduzenje,
                     const QDateTime& dtDatumUplate, double dblIznosUplate);
    bool KEPU_Brisi(int lngKepuId);
    void KEPU_Vidi(int lngKepuId);

    // Whether the location holds goods of more than one article type or has sold more than one
    // service article; a failing query reaches the caller.
    static bool ImaViseTipovaULageru(int lngZlgId);

    // The empty book, with its first `kolona` columns.
    static RecordSet praznaLista(int kolona = 8);
};

namespace kepu {
// The class, the manual rows' procedures, the manual-row book of the row dialog and the next
// ordinal's hook, at start-up.
void Registruj();
}  // namespace kepu

}  // namespace zorel
