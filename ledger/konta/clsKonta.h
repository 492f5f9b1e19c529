// clsKonta: the chart of accounts of the active firm (Konta), the links of an account
// (Konta_Vezana) and the account values the ledger reads from journal-voucher lines.
// "@KomId" is always the active firm. Balances are debit minus credit.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsKonta {
  public:
    clsKonta();
    ~clsKonta();
    clsKonta(const clsKonta&) = delete;
    clsKonta& operator=(const clsKonta&) = delete;

    RecordSet rsLista;  // the chart, the links of an account or the accounts of a prefix
    RecordSet rsJedno;  // one account
    RecordSet rsPS;     // opening-balance values (Duguje, Potrazuje, Pl_Id, Fl_Id, Oj_Id)
    // Prefix values by posting date (Zkn_Dat_Knj) instead of the document date.
    bool blnPoDatumuKnjizenja = false;

    // The firm's accounts (Kon_Id, Kon_Konto, Kon_Naziv, Kon_Aktivan, Kon_Pasivan,
    // Kon_PLFL_Analitika) into rsLista, by number.
    bool Izlistaj();
    // The account's links (Vk_Id, Kon_Id_Vezan, Kon_Konto, Kon_Naziv, Kon_PLFL_Analitika,
    // Vk_Ista_Strana) into rsLista.
    bool IzlistajVezanaKonta(int lngKonId);
    // One account (every column of Konta) into rsJedno.
    bool Vidi(int lngKonId);
    // The new Kon_Id; -1 when nothing returns; 0 after a reported error.
    int Dodaj(const QString& strKonto, const QString& strNaziv, const QString& strOpis,
              bool blnAktivan, bool blnPasivan, bool blnPLFLAnalitika, bool blnPrenos = false);
    // The new Vk_Id; -1 when nothing returns; 0 after a reported error.
    int DodajVezaniKonto(int lngKonId, int lngKonIdVezan, bool blnIsta);
    bool IzmeniVezaniKonto(int lngVkId, bool blnIsta);
    bool Izmeni(int lngKonId, const QString& strKonto, const QString& strNaziv,
                const QString& strOpis, bool blnAktivan, bool blnPasivan, bool blnPLFLAnalitika);
    // The procedure's result: false when the database refuses (an account that voucher or
    // scheme lines use). The account's links, both ways, and AOP numbers go with it.
    bool Brisi(int lngKonId);
    bool BrisiVezanKonto(int lngVkId);
    // The Kon_Id of the firm's account with that number; -1 when none; 0 after a reported error.
    int DajId(const QString& strKonto, bool blnPrenos = false);
    // Copies the chart of firm lngKomiId (accounts, links re-pointed to the copies, AOP
    // numbers) into the active firm; false, and nothing copied, when the active firm has accounts.
    bool Kopiranje(int lngKomiId);
    // The absolute balance of the firm's accounts whose number begins with strKonto, for the year
    // and the whole days dtOd..dtDo; blnPS: only the opening balance (vouchers of Dok_Id 1), else
    // every voucher, the opening one included; blnBezZG: without the year-closing vouchers ("ZG").
    // 0 after a reported error. blnZaokruziti has no effect.
    double DajVrednostKontaPoPrefiksu(const QString& strKonto, int lngGodina, const QDateTime& dtOd,
                                      const QDateTime& dtDo, bool blnPS, bool blnBezZG,
                                      bool blnZaokruziti = false);
    // The same balance with its sign: debit minus credit.
    double DajSaldoKontaPoPrefiksu(const QString& strKonto, int lngGodina, const QDateTime& dtOd,
                                   const QDateTime& dtDo, bool blnPS, bool blnBezZG);
    // The same balances, with their signs, of every account of the firm with lines in one read
    // (Kon_Konto, Saldo) into rsLista, by number; false after a reported error.
    bool IzlistajSaldaPoKontima(int lngGodina, const QDateTime& dtOd, const QDateTime& dtDo,
                                bool blnPS, bool blnBezZG);
    // The account's balance at the end of the year per analytic into rsPS.
    bool DajVrednostiZaPS(int lngKonId, int lngGodina);
    // The account's balance for the year, debit minus credit (0 without lines); -1 when nothing
    // returns; 0 after a reported error.
    double DajVrednostKontaZaGodinu(int lngKonId, int lngGodina);
    // The firm's accounts whose number begins with the prefix into rsLista.
    bool IzlistajPoPrefiksu(const QString& strPrefiksKonta);

  private:
    // The signed prefix balance; an error reported under the member's name.
    double saldo(const char* clan, const QString& strKonto, int lngGodina, const QDateTime& dtOd,
                 const QDateTime& dtDo, bool blnPS, bool blnBezZG);
};

}  // namespace zorel
