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
#include <vector>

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
    // A line of a levelling that a document makes, from its position of the moment.
    struct NovaStavka {
        int robId = 0;
        double kolicina = 0, staraCena = 0, novaCena = 0, nabCena = 0;
    };
    // Adds the lines to an unposted levelling at once, numbered 1, 2, ... in their order, each
    // as DodajStavku adds it; false after a reported error (the caller's transaction is then
    // rollback-only).
    bool DodajNoveStavke(int lngZnivId, const std::vector<NovaStavka>& stavke);

    // ---- Posting. Proknjizi: the journal check, then (in the caller's transaction, or one of
    // its own) every line at the position's selling price of the moment, the posted flag and the
    // journal row (lngDnevRedBr when above 0 and the row is new). False when refused, already
    // posted or failed; a failure leaves nothing written.
    bool Proknjizi(int lngZnivId, bool blnPromeniCenu, int lngDnevRedBr);
    // The same for a levelling whose lines are `stavke` as DodajNoveStavke numbered them: they
    // are not read back (only a line that needs its row, a rewrite or a message, is read).
    bool Proknjizi(int lngZnivId, bool blnPromeniCenu, int lngDnevRedBr,
                   const std::vector<NovaStavka>& stavke);
    // Takes a posted levelling back; a levelling made for a document passes the journal's
    // unposting check first. Outside service mode it is refused, naming the later posting, while
    // a later levelling or movement at a selling price of one of its articles in its location is
    // posted (journal order; a document's levelling counts after the document's own row). False
    // when refused, not posted, without a journal row or failed (nothing changed then).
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
    struct Linija;
    bool proknjizi(int lngZnivId, bool blnPromeniCenu, int lngDnevRedBr,
                   const std::vector<NovaStavka>* nove);
    bool knjiziStavke(int lngZnivId, int lngZlgId, bool blnPromeniCenu,
                      const std::vector<NovaStavka>* nove);
    bool dopuni(int lngZnivId, std::vector<Linija>& linije);
    int zaglavljeStavke(int lngSnivId);
    bool dodajStavke(int lngZnivId, int lngZlgId, RecordSet& rs, const char* kolona,
                     const std::function<double(const clsSLG&, const RecordSet&)>& nova);

    DBAccess dba_;
};

}  // namespace zorel
