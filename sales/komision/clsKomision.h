// clsKomision: the consignment book KR1: its documents (Zag_Kr1) and lines (Stv_Kr1), the
// filling of a document from the goods receipts, consignment sign-offs and returns to suppliers
// of its location, the year-end closing of a consignment location, and the consignment report
// lists. Sign-offs and returns are read through the sources their folders register
// (OdjavaKomisiona); the closing's returns go through PovratniceKomisiona.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "sales/komision/DokumentKR1.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace zorel {

class clsKomision : public QObject {
    Q_OBJECT
  public:
    RecordSet rsZlista, rsZJedno, rsSlista, rsSJedno, rsLista;

    // True when the document went with its lines; false (silent) on an error.
    bool Brisi(int lngZkrId);
    // A new document's proposals: the next ordinal and number of the firm in the current year,
    // kept so that Dodaj knows a number still equal to the proposal.
    void PostaviPredlog();
    int lngPredlozeniRedBr = 0;
    QString strPredlozeniBrDok;
    // The ordinal and number the last Dodaj stored.
    int lngRedBr = 0;
    QString strBrDok;
    // Whether the last Izmeni was refused for a taken ordinal or number (told).
    bool blnOdbijeno = false;

    // The new Zkr_Id of the active firm's document; -1 when the procedure gave none, 0 when
    // refused or after a reported error. The ordinal and the number are taken under one lock of
    // the firm and the year of the date: a taken ordinal, and a proposed number another document
    // took meanwhile, become the next free ones (lngRedBr and strBrDok then hold what was
    // stored); a typed number that is taken is refused with "Broj dokumenta ve} postoji !",
    // nothing written.
    int Dodaj(const DokumentKR1& z);
    int Dodaj(int lngPlId, int lngFlId, int lngZlgId, int lngZupId, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, int lngKepoRedBr,
              const QString& strNapomena);
    // False after a reported error, or refused (blnOdbijeno: a changed ordinal or number, or one
    // moved into another year, taken in its scope; told, nothing written). A number kept as it
    // stands stays.
    bool Izmeni(int lngZkrId, const DokumentKR1& z);
    bool Izmeni(int lngZkrId, int lngPlId, int lngFlId, int lngZlgId, int lngZupId, int lngRedBr,
                const QString& strBrDok, const QDateTime& dtDatum, int lngKepoRedBr,
                const QString& strNapomena);
    // The numbering scopes: the firm and the year of the date, the document lngZkrId left out;
    // the number's (every year with sveGodine: a proposal carries the current year's suffix
    // whatever the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZkrId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZkrId = 0, bool sveGodine = false);
    // The next number with the current year's suffix that no document of any date has.
    static QString SledeciBroj();
    // The reads; a failure (silent) leaves no record set.
    void Izlistaj();
    void Vidi(int lngZkrId);
    // The header of rsZJedno's current row.
    DokumentKR1 Zaglavlje() const;
    void IzlistajStavke(int lngZkrId);
    void VidiStavku(int lngSkrId);
    // The line read into rsSJedno, then deleted; false (silent) on an error.
    bool BrisiStavku(int lngSkrId);
    // The new Skr_Id; -1 when the procedure gave none, 0 after a reported error. An invalid
    // date is none.
    int DodajStavku(int lngZkrId, int lngRobId, int lngSupId, int lngRedBr,
                    const QDateTime& dtDatumIsplate, double dblIsplacenaKolicina,
                    double dblIznosIsplate, const QDateTime& dtDatumPovrata,
                    double dblKolicinaPovrata, double dblProdajnaVrednostPovrata);
    // Article and receipt line are not written; false after a reported error.
    bool IzmeniStavku(int lngSkrId, int lngRobId, int lngSupId, int lngRedBr,
                      const QDateTime& dtDatumIsplate, double dblIsplacenaKolicina,
                      double dblIznosIsplate, const QDateTime& dtDatumPovrata,
                      double dblKolicinaPovrata, double dblProdajnaVrednostPovrata);

    // The document's lines computed up to dtDo in its year and added, in one transaction;
    // Greska on a failure (nothing added).
    void NapuniKR1(int lngZkrId, int lngPlId, int lngFlId, int lngZlgId, int lngZupId,
                   const QDateTime& dtDo);
    // "Izracunaj stavke": the stored document's lines deleted and computed again from its
    // header, whole or nothing; false after a reported error (the old lines stay).
    bool IzracunajStavke(int lngZkrId);
    int NapuniListu(int /*lngZlgId*/, int /*lngZupId*/) { return 0; }

    // The report lists into rsLista; a failure reaches the caller (Greska), rsLista holding
    // what was built. Sales and returns of the location's articles by day (a business unit's
    // from retail invoices and internal dispatches, else from outgoing invoices and returns
    // to suppliers), a running number and the description on each article's first row:
    void NapuniListuPoDatumima(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo);
    // the same for one producer's articles (the natural person wins when both are given);
    void NapuniListuPoDobavljacu(int lngZlgId, int lngPlId, int lngFlId, const QDateTime& dtOd,
                                 const QDateTime& dtDo);
    // each statement date's payments of the location's takings spread over the retail goods
    // sold before it, the excess as "Preplaceno";
    void NapuniListu_Stara(int lngZlgId, int lngZupId);
    // per consignment of the firm held at a customer, what was invoiced, paid and is owed.
    void NaplataPoKomisionima(const QDateTime& dtOd, const QDateTime& dtDo);

    // The year-end closing (its screen asks the new year and the location): the locations the
    // chooser leaves out for `godina` (all but the firm's consignment ones without an opening
    // stock dated in it; none when the read failed), and the closing of lngZlgId: its unsold
    // stock returned to the consignors on 31 December of the old year and received back on
    // 1 January of the new one, whole or nothing; false after a reported error.
    std::optional<QList<int>> LageriVanZatvaranja(int godina);
    bool ZatvoriKomision(int lngZlgId, int godina);

  private:
    DBAccess dba_;
};

}  // namespace zorel
