// clsNivelacija: price levellings (Zag_Niv, Stv_Niv) of one stock location. Posting moves the
// positions' selling value received by (new - old) x quantity and may set the new selling
// prices; unposting takes both back. Every member runs on cnBaza and joins the caller's
// transaction, so a levelling made for a document stands or falls with that document.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel {

class clsSLG;

class clsNivelacija : public DokumentLagera {
  public:
    clsNivelacija();

    // ---- Headers. Dodaj: the new Zniv_Id, -1 when the procedure gave none, 0 after a reported
    // error; with "NIV" numbered per location the number is the next one of the location.
    bool Brisi(int lngZnivId);
    int Dodaj(int lngZlgId, int lngRedBr, const QString& strBrdok, const QDateTime& dtDatum,
              const QDateTime& dtDatumKnjizenja, const QString& strDokOsnov, int lngIdent);
    // True when the procedure ran (a failure is reported and gives false).
    bool Izmeni(int lngZnivId, int lngZlgId, int lngRedBr, const QString& strBrdok,
                const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja,
                const QString& strDokOsnov, int lngIdent);
    int Izlistaj();
    int IzlistajPoOsnovu(const QString& strDokOsnov, int lngId);
    int Vidi(int lngZnivId);
    int IzlistajZaPrenosNaServerZaPrenos(const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Lines. A line of a levelling posted to stock is touched only with blnSilovanje.
    bool BrisiStavku(int lngSnivId, bool blnSilovanje);
    int DodajStavku(int lngZnivId, int lngRobId, int lngRedBr, double dblKolicina,
                    double dblStaraCena, double dblNovaCena, double dblNabCena, bool blnSilovanje);
    bool IzmeniStavku(int lngSnivId, int lngRobId, int lngRedBr, double dblKolicina,
                      double dblStaraCena, double dblNovaCenaBezPDV, double dblNovaCena,
                      double dblNabCena, bool blnSilovanje);
    int IzlistajStavke(int lngZnivId);
    int VidiStavku(int lngSnivId);

    // ---- Posting. Proknjizi: the journal check, then (in the caller's transaction, or one of
    // its own) every line at the position's selling price of the moment, the posted flag and the
    // journal row (lngDnevRedBr when above 0 and the row is new). False when refused, already
    // posted or failed; a failure leaves nothing written.
    bool Proknjizi(int lngZnivId, bool blnPromeniCenu, int lngDnevRedBr);
    // Takes a posted levelling back; a levelling made for a document passes the journal's
    // unposting check first. False when refused, not posted, without a journal row or failed
    // (nothing changed then).
    bool Rasknjizi(int lngZnivId);
    // Unposts (and from the ledger, when posted there) and deletes the posted levellings made
    // for a document, newest first, inside the document's unposting; false on the first that
    // fails, which fails the whole unposting. What the ledger unposting leaves the user is in
    // OdlukaKnjizenja, for the caller (FinansijskoKnjizenje::Odluci).
    bool RasknjiziVezanuNivelaciju(const QString& strDok, int lngId);
    FinansijskoKnjizenje::Odluka OdlukaKnjizenja;

    // ---- Tools that fill lines.
    bool IzracunavanjeCena(int lngZnivId, int lngZlgId);
    bool ProcentualnaPromenaCenaCelogLagera(int lngZnivId, int lngZlgId);
    bool ProcentualnaPromenaCenaStavki(int lngZnivId);
    // One unposted levelling for each consignment location of the active firm, in one
    // transaction; a failure is reported and leaves none of them.
    bool ProcentualnaPromenaCenaZaSveKomisionare();

  private:
    bool jeProknjizena(int lngZnivId);
    bool knjiziStavke(int lngZnivId, bool blnPromeniCenu);
    int zaglavljeStavke(int lngSnivId);
    bool dodajStavke(int lngZnivId, int lngZlgId, RecordSet& rs, const char* kolona,
                     const std::function<double(const clsSLG&, const RecordSet&)>& nova);

    DBAccess dba_;
};

}  // namespace zorel
