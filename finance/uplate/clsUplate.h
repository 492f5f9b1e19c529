// clsUplate: payment links (Uplate), one money line (a statement line or a cash line) paying one
// document of thirteen kinds. Every member but IzlistajDugovanja runs one procedure; "@KomId" is
// the active firm. A failed list leaves a closed, empty set in its place.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel {

// The document a new link pays: one id set, the others 0.
struct DokumentUplate {
    int zurId = 0, zirId = 0, pisId = 0, zuprId = 0, ziprId = 0, pazId = 0, zuaId = 0, ziaId = 0,
        zimId = 0, rataId = 0, kreId = 0, zokId = 0, zatvId = 0;
};

// The documents whose links IzlistajPoRacunu lists, in its own order.
struct RacuniUplate {
    int zurId = 0, pisId = 0, zirId = 0, zuprId = 0, ziprId = 0, zuaId = 0, ziaId = 0, zimId = 0,
        kreId = 0, rataId = 0, zokId = 0, zatvId = 0;
};

class clsUplate {
  public:
    clsUplate();
    ~clsUplate();
    clsUplate(const clsUplate&) = delete;
    clsUplate& operator=(const clsUplate&) = delete;

    RecordSet rsLista, rsJedna, rsIOS, rsIOSIzbor, rsDospeca;

    void IzlistajUplateDobavljacaZaKursneRazlike(int lngZurId);
    void IzlistajUplateKupcaZaKursneRazlike(int lngZirId);
    void IzlistajKursneRazlikeDobavljaca(int lngPlId, const QDateTime& od, const QDateTime& doDat,
                                         const QDateTime& odValute, const QDateTime& doValute);
    void IzlistajKursneRazlikeKupca(int lngPlId, const QDateTime& od, const QDateTime& doDat,
                                    const QDateTime& odValute, const QDateTime& doValute);
    void IzlistajIosDobavljaca(int lngPlId, const QDateTime& datum, bool blnPredracuni);
    void IzlistajIosKupca(int lngPlId, const QDateTime& datum);
    void IzlistajDospecaDobavljaca(int lngKorIdOdgLice);
    void IzlistajDospecaKupca(bool blnPredracuni, int lngPlId, int lngSrId, bool blnStatus);
    void IzlistajDospecaPoValutama(const QDateTime& od, const QDateTime& doDat, int intInterval);
    void IzlistajDospecaInoDobavljaca();
    void IzlistajDospecaInoKupca(bool blnPredracuni);
    void IzlistajIosInoDobavljacaIzbor(int lngPlId, int lngFlId, int lngSizId);
    void IzlistajIosInoKupcaIzbor(int lngPlId, int lngFlId, int lngSizId);
    void IzlistajIosDobavljacaIzbor(int lngPlId, int lngFlId, int lngSizId, int lngSblgId);
    void IzlistajIosKupcaIzbor(int lngPlId, int lngFlId, int lngSizId, int lngSblgId);
    void IzlistajPoIzvodu(int lngSizId);
    void IzlistajPoBlagajni(int lngSblgId);
    void IzlistajPoRacunu(const RacuniUplate& r);
    // In one read, the links of every line of the partner's card (legal person when lngPlId is
    // above 0), each with the columns of both the money-line and the document lists.
    void IzlistajPoKartici(int lngPlId, int lngFlId);
    void Vidi(int lngUplId);
    // The new Upl_Id; 0 after a reported error.
    int Dodaj(int lngSizId, int lngSblgId, const DokumentUplate& d, double dblDuguje,
              double dblPotrazuje, bool blnGlavnica, bool blnKamata);
    // False when the change failed (reported).
    bool Izmeni(int lngUplId, double dblDuguje, double dblPotrazuje);
    // The link now pays that document alone; false when the move failed (reported).
    bool Premesti(int lngUplId, const DokumentUplate& d);
    bool Brisi(int lngUplId);
    // The active firm's outgoing invoices whose linked receipts are more than 0.01 away from
    // their value; an empty date or an ordinal of 0 does not narrow.
    void IzlistajDugovanja(const QDateTime& od, const QDateTime& doDat, int lngRedBrOd,
                           int lngRedBrDo);

  private:
    DBAccess dba_;
};

}  // namespace zorel
