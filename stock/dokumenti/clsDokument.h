// clsDokument: the document types (table Dokument, shared by all firms) with the active firm's
// three settings per type, their booking elements and the line checks of a document.
// "@KomId" is always the active firm.
#pragma once
#include "data/RecordSet.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsDokument {
  public:
    clsDokument();
    ~clsDokument();
    clsDokument(const clsDokument&) = delete;
    clsDokument& operator=(const clsDokument&) = delete;

    RecordSet rsLista;   // types, booking elements, booking values or documents by tax rate
    RecordSet rsJedno;   // one type
    RecordSet rsStavke;  // a document's lines

    // The type's booking elements (Ke_Id, Ke_Naziv, Ke_Opis) into rsLista.
    bool IzlistajKnjizneElemente(int lngDokId);
    // A document's booking values through "s_Dokument_<code>_Knjizni_Elementi_Vrednosti_Lista"
    // into rsLista; false when the code has no such procedure.
    bool IzlistajVrednostiKnjiznihElemenata(const QString& strDokOznaka, int lngId);
    // A document's lines (Sifra, Kol_Ul, Kol_Izl, Pros_Cena, Prod_Cena) into rsStavke.
    bool IzlistajStavkeDokumenta(const QString& strDokOznaka, int lngId);

    // Every type with the firm's settings into rsLista.
    bool Izlistaj();
    // One type into rsJedno (with Dok_Opis and Dok_Tabela).
    bool Vidi(int lngDokId);
    // The new Dok_Id; -1 when nothing returns; 0 after a reported error.
    int Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOpis,
              const QString& strOznaka, const QString& strISOOznaka);
    bool Izmeni(int lngDokId, const QString& strSifra, const QString& strNaziv,
                const QString& strOpis, const QString& strOznaka, const QString& strISOOznaka);
    // True once the call is made (a refusal of the database is reported by DBAccess).
    bool Brisi(int lngDokId);
    // The Dok_Id of the type with that code; -1 when none; 0 after a reported error.
    int NadjiPoOznaci(const QString& strOznaka, bool blnServerZaPrenos = false);
    // NadjiPoOznaci and the type's own columns in one read: the code's type into rsJedno (without
    // the firm's settings Vidi adds) and its Dok_Id; 0 when the code has none, or after a
    // reported failure.
    int VidiPoOznaci(const QString& strOznaka);
    // The type's ISO mark; "" when none or after a reported error.
    QString NadjiISOOznaku(const QString& strOznaka, bool blnServerZaPrenos = false);
    // Writes the active firm's three settings of the type.
    void PodesiDokumentKomitenta(int lngDokId, bool blnIskljucitiPrenos,
                                 bool blnIskljucitiPrenosStavki, bool blnBrDokPoLageru);
    // The firm's documents of a code in a stock location and period, per tax rate, into
    // rsLista; the documents of codes that register no such list give no rows.
    bool IzlistajPoStopama(const QString& strDok, int lngZlgId, const QDateTime& dtOd,
                           const QDateTime& dtDo);
    // The check code of a document's lines: hundreds = a line with quantity 0, tens = one with
    // purchase price 0, units = one with selling price 0; 0 when none or after an error.
    int ProveriStavkeDokumenta(const QString& strDokOznaka, int lngId);

    // --- Posting to the ledger: forwarded to the engine the ledger folder installs
    // (FinansijskoKnjizenje.h); without it 0 / false and nothing is written. What the last
    // posting call leaves the user to decide is in OdlukaKnjizenja: the caller asks
    // (FinansijskoKnjizenje::Odluci).
    FinansijskoKnjizenje::Odluka OdlukaKnjizenja;
    // The voucher id posted into (a new one, or lngZknId when given), or 0: the posting is
    // whole or nothing.
    int Proknjizi_U_Finansijsko(const QString& strDokOznaka, int lngId, const QString& strBrDok,
                                const QString& strId, const QString& strProknjizenoPolje,
                                const QDateTime& dtDatum = {}, int lngZknId = 0,
                                bool blnOtvoriti = false, const QString& strSufiks = {},
                                const QDateTime& dtDatumKnjizenja = {},
                                const QString& strOpis = {});
    // Clears the flag and deletes the document's vouchers of the active firm; false (nothing
    // changed) after a reported error.
    bool Rasknjizi_Iz_Finansijskog(const QString& strDokOznaka, int lngId, const QString& strBrDok,
                                   const QString& strId, const QString& strProknjizenoPolje);
    // The simpler posting into a new voucher; true on success.
    bool Proknjizi_U_Finansijsko_Stari(const QString& strDokOznaka, int lngId,
                                       const QString& strBrDok, const QString& strId,
                                       const QString& strProknjizenoPolje,
                                       const QDateTime& dtDatum = {});
    // Has no body: several documents go into one voucher through lngZknId. Always false.
    bool Proknjizi_Vise_U_Finansijsko(const QString& strDokOznaka, const QString& strIds,
                                      const QString& strBrDok, const QString& strId,
                                      const QString& strProknjizenoPolje, const QDateTime& dtDatum,
                                      int lngZknId);
    // --- end of posting to the ledger
};

// The three digits of a check code of ProveriStavkeDokumenta.
struct ProveraStavki {
    bool nultaKolicina = false;
    bool nultaNabavnaCena = false;
    bool nultaProdajnaCena = false;
};
ProveraStavki DekodirajProveruStavki(int kod);

}  // namespace zorel
