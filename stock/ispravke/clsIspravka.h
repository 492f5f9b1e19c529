// clsIspravka: stock value corrections (Zag_Ispravka, Stv_Ispravka) of one stock location and
// warehouse. A line carries up to three parts (an issue, a receipt, selling values) that
// posting applies to the article's position at its average price, recording on the line what
// it posted; unposting takes back exactly that. Every member runs on cnBaza and joins the
// caller's transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "stock/dnevnik/DokumentLagera.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zorel {

struct Ispravka;
struct StavkaIspravke;

class clsIspravka : public DokumentLagera {
  public:
    clsIspravka();

    bool Brisi(int lngZisprId);
    // The new Zispr_Id; 0 after a reported error or a refused number. The ordinal and the
    // number are taken at save under the lock of the firm's year of the correction's date: a
    // taken ordinal becomes the next free one; a taken number gives way to the next free one
    // when it is a proposal, and is refused (PorukaDuplikataBroja) when typed over the dialog's
    // proposal strPredlozeniBrdok. Without a proposal (a correction a document or a copy makes)
    // the given number is one. What was stored is left in lngRedBr and strBrdok.
    int Dodaj(int lngZlgId, int lngMagId, int lngRedBr, const QString& strBrdok,
              const QDateTime& dtDatum, const QString& strNapomena, const QString& strDokOznaka,
              int lngIdent);
    int Dodaj(const Ispravka& z, const QString& strDokOznaka, int lngIdent);
    // True when the procedure ran; the source document stays. An ordinal or number changed, or
    // moved into another year, that another correction holds is refused and said
    // (blnOdbijenBroj); one kept as it stands stays.
    bool Izmeni(int lngZisprId, int lngZlgId, int lngMagId, int lngRedBr, const QString& strBrdok,
                const QDateTime& dtDatum, const QString& strNapomena);
    bool Izmeni(const Ispravka& z);
    int Izlistaj();
    int Vidi(int lngZisprId);
    // The ordinal and number of a copy of the correction, inside the copy's transaction: the
    // next free ones of its date's year, taken under the numbering lock. False when it is
    // missing; a database failure raises Greska.
    bool BrojeviKopije(int lngZisprId, int& lngRedBr, QString& strBrdok);

    // ---- Numbering
    std::optional<QString> strPredlozeniBrdok;  // the dialog's proposal; none: no dialog
    int lngRedBr = 0;                           // what the last Dodaj stored
    QString strBrdok;
    bool blnOdbijenBroj = false;  // the last Dodaj or Izmeni refused a taken number and said so
    // The ordinal's scope (the firm's year of the date); the number's the same, under its lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int zisprId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int zisprId = 0);
    // The next number ("001/26") of the firm.
    static QString SledeciBroj();
    // The header of rsZJedno's current row.
    Ispravka Zaglavlje() const;
    bool BrisiStavku(int lngSisprId);
    int DodajStavku(int lngZisprId, int lngRobId, int lngRedBr, double dblKolUl, double dblKolIzl,
                    double dblProsCena, double dblVredUl, double dblVredIzl, double dblProdVredUl,
                    double dblProdVredIzl);
    bool IzmeniStavku(int lngSisprId, int lngRobId, int lngRedBr, double dblKolUl, double dblKolIzl,
                      double dblProsCena, double dblVredUl, double dblVredIzl, double dblProdVredUl,
                      double dblProdVredIzl);
    int DodajStavku(const StavkaIspravke& s);
    bool IzmeniStavku(const StavkaIspravke& s);
    int IzlistajStavke(int lngZisprId);
    int VidiStavku(int lngSisprId);

    // Posts the correction: the journal check, the journal row first (lngDnevRedBr when above 0
    // and the row is new), then every line's parts, the posted flag. With
    // blnZapocetiTransakciju false it runs in the caller's transaction. False when refused,
    // already posted, a line was refused, or on a failure; nothing stays written then.
    bool Proknjizi(int lngZisprId, bool blnZapocetiTransakciju, int lngDnevRedBr);
    // Takes the posting back at the amounts the lines recorded, lines in ascending
    // Sispr_Vred_Ul; whole or nothing.
    bool Rasknjizi(int lngZisprId);
    // The first correction made for the document (code and id); 0 when none.
    int NadjiIdPoPolaznomDokumentu(const QString& strDokOznaka, int lngIdent);

  private:
    bool odbij(const QString& poruka);
    bool ucitajStavke(int lngZisprId, int& zlgId, int& magId);
    bool knjiziStavke(int lngZisprId);
    bool rasknjiziStavke(int lngZisprId);

    DBAccess dba_;
};

}  // namespace zorel
