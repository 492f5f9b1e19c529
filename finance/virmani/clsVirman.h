// clsVirman: the payment-order kinds and templates (common to every firm), the print recordset
// of payment orders, printing one or two orders through F_Virman and rptVirman, finding the
// template of a payment to natural persons, and the e-banking payment-order file.
//
// The listing members fill rsLista or rsJedno (a closed set after a failure, which DBAccess
// reported). The class is reached from the menu by name: StampaJednogVirmana is its entry.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QObject>
#include <QString>

namespace zorel {

class clsVirman : public QObject {
    Q_OBJECT
  public:
    explicit clsVirman(QObject* parent = nullptr);
    ~clsVirman() override;

    RecordSet rsLista;  // the last list
    RecordSet rsJedno;  // the last single template

    int IzlistajVrste();
    int Izlistaj();
    int Vidi(int lngVId);
    // The new V_Id; -1 when the procedure gave none; 0 after a reported failure.
    int Dodaj(int lngVvId, int lngPlId, int lngTrId, int lngOpsId, int lngGkrId, int lngViflId,
              const QString& strSifraPlacanja, const QString& strBrojModela,
              const QString& strPozivNaBroj, bool blnPoGrupama);
    // -1 when written, 0 when not (the failure was reported).
    int Izmeni(int lngVId, int lngVvId, int lngPlId, int lngTrId, int lngOpsId, int lngGkrId,
               int lngViflId, const QString& strSifraPlacanja, const QString& strBrojModela,
               const QString& strPozivNaBroj, bool blnPoGrupama);
    // -1 when deleted, 0 when not.
    int Brisi(int lngVId);

    // One payment order typed in F_Virman, printed; nothing when the form is cancelled.
    Q_INVOKABLE void StampaJednogVirmana();
    // The same with the recipient's accounts offered, and "Dva virmana ?" for a second copy.
    void StampaDvaVirmana(int& lngPlIdPrimaoca);

    // A new, empty print recordset: one row per payment order of rptVirman.
    static RecordSet Formiraj_Rs_Za_Virman();

    // The template of that kind name and kind of payment to natural persons into rsJedno.
    int NadjiVirmanZaVOIIsplatu(const QString& strNaziv, int lngVifld);

    // The e-banking payment-order file of the batch (NalogZaPlacanje fields, by name): the
    // firm's account chosen, the path asked when `strFajlPar` is empty. Closes rsHalkom.
    void NapuniFajlZaNalogZaPlacanjeZaHalkom(RecordSet& rsHalkom, const QString& strFajlPar);

  private:
    void stampaj(int lngPlIdPrimaoca, bool dva);
    DBAccess dba_;
};

}  // namespace zorel
