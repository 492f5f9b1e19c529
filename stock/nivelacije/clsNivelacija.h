// clsNivelacija: price levellings (Zag_Niv, Stv_Niv) of one stock location. Posting moves the
// positions' selling value received by (new - old) x quantity and may set the new selling
// prices; unposting takes both back. Every member runs on cnBaza and joins the caller's
// transaction, so a levelling made for a document stands or falls with that document.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zorel {

class clsSLG;

class clsNivelacija : public DokumentLagera {
  public:
    clsNivelacija();

    // ---- Headers. Dodaj: the new Zniv_Id, -1 when the procedure gave none, 0 after a reported
    // error or a refused number. The ordinal and the number are taken at save under the lock of
    // the firm's year of the levelling's date: a taken ordinal becomes the next free one; a taken
    // number gives way to the next free one when it is a proposal, and is refused
    // (PorukaDuplikataBroja) when typed over the dialog's proposal strPredlozeniBrdok. Without a
    // proposal (a levelling a document, a tool or a copy makes) the given number is one. With
    // "NIV" numbered per location the number is the next one of the location. What was stored
    // is left in lngRedBr and strBrdok.
    bool Brisi(int lngZnivId);
    int Dodaj(int lngZlgId, int lngRedBr, const QString& strBrdok, const QDateTime& dtDatum,
              const QDateTime& dtDatumKnjizenja, const QString& strDokOsnov, int lngIdent);
    // True when the procedure ran (a failure is reported and gives false). An ordinal or number
    // changed, or moved into another year (or location, numbered per location), that another
    // levelling holds is refused and said (blnOdbijenBroj); one kept as it stands stays.
    bool Izmeni(int lngZnivId, int lngZlgId, int lngRedBr, const QString& strBrdok,
                const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja,
                const QString& strDokOsnov, int lngIdent);
    int Izlistaj();
    int IzlistajPoOsnovu(const QString& strDokOsnov, int lngId);
    int Vidi(int lngZnivId);
    int IzlistajZaPrenosNaServerZaPrenos(const QDateTime& dtOd, const QDateTime& dtDo);
    // The ordinal and number of a copy of the levelling, inside the copy's transaction: the next
    // free ones of its date's year, taken under the numbering lock. False when it is missing; a
    // database failure raises Greska.
    bool BrojeviKopije(int lngZnivId, int& lngRedBr, QString& strBrdok);

    // ---- Numbering
    std::optional<QString> strPredlozeniBrdok;  // the dialog's proposal; none: no dialog
    int lngRedBr = 0;                           // what the last Dodaj stored
    QString strBrdok;
    bool blnOdbijenBroj = false;  // the last Dodaj or Izmeni refused a taken number and said so
    // The ordinal's scope: the firm's year of the date; the number's the same, within the
    // location when zlgId is above 0; both under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int znivId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int zlgId, int znivId = 0);
    // The next number ("0001/26") of the firm, within the location when zlgId is above 0.
    static QString SledeciBroj(int zlgId);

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

    // ---- Tools that fill lines; the screen chooses and asks first. The book prices of the
    // publisher lngPlId (none: false); a line for each position of the location (of the article
    // type and group when above 0) at its price changed by dblProcenat percent (0: false); the
    // levelling's lines repriced by dblProcenat percent.
    bool IzracunavanjeCena(int lngZnivId, int lngZlgId, int lngPlId);
    bool ProcentualnaPromenaCenaCelogLagera(int lngZnivId, int lngZlgId, int lngTrId, int lngGrpId,
                                            double dblProcenat);
    bool ProcentualnaPromenaCenaStavki(int lngZnivId, double dblProcenat);
    // One unposted levelling for each consignment location of the active firm, in one
    // transaction; a failure is reported and leaves none of them.
    bool ProcentualnaPromenaCenaZaSveKomisionare();

  private:
    bool odbij(const QString& poruka);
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
