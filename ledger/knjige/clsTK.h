// clsTK: the trade book of one retail store, built on request from the registered sources
// (IzvoriTK) in one query into rsLista, and the manual rows of table TK. Adding and changing
// report their errors under "BUS.TK"; deleting and reading return without a message.
#pragma once
#include "core/Pitanja.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace zorel {

class clsTK : public QObject {
    Q_OBJECT
  public:
    explicit clsTK(QObject* parent = nullptr);
    ~clsTK() override;

    // The book: Red_Br, Datum, Opis, Zaduzenje, Razduzenje, Datum_Uplate, Iznos_Uplate, the
    // DONOS_ and PRENOS_ sums of the three amounts, Tk_Id (0 for a document row), Saldo.
    RecordSet rsLista;
    // One manual row (s_TK_Vidi).
    RecordSet rsJedno;

    // Builds the book of the store for the period within the year of dtOd (a later dtDo ends
    // on 31 December). A period that starts after 1 January shows the earlier turnover as one
    // "Promet: " row when blnPrethodniPromet (the screen asks, PitanjaPrethodnogPrometa). Any
    // failure shows "Gre{ka pri osve`avanju." and leaves what was built so far.
    void NapuniListu(int lngZlgId, const QDate& dtOd, const QDate& dtDo, bool blnNivelacije,
                     bool blnPrethodniPromet = false);
    // The question whether to show the earlier turnover (only "Da" shows it); none for a period
    // from 1 January.
    static std::vector<Pitanje> PitanjaPrethodnogPrometa(const QDate& dtOd);

    // The 1-based place, in the store's book of the day's year with levellings as asked, of
    // the first row of that day whose description begins with the prefix; 0 when there is none
    // or the book cannot be read. One positioned query: the book is not built.
    static int PolozajReda(int lngZlgId, const QDate& dtDan, bool blnNivelacije,
                           const QString& strPrefiks);

    // The new Tk_Id; -1 when the procedure gave none, 0 after an error.
    int TK_Dodaj(int lngZlgId, int lngRedBr, const QDateTime& dtDatum, const QString& strOpis,
                 double dblZaduzenje, double dblRazduzenje, const QDateTime& dtDatumUplate,
                 double dblIznosUplate);
    // True only when the database took the change (or the deletion).
    bool TK_Izmeni(int lngTkId, int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                   const QString& strOpis, double dblZaduzenje, double dblRazduzenje,
                   const QDateTime& dtDatumUplate, double dblIznosUplate);
    bool TK_Brisi(int lngTkId);
    void Tk_Vidi(int lngTkId);

    // The empty book, with its columns.
    static RecordSet praznaLista();
};

}  // namespace zorel
