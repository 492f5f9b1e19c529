// clsPLStanje: what the partners owe or are owed in the active firm, summed over the card views
// (IzvoriPlKartice.h), and the partners' opening balances. Every value is bound; the view
// suffix comes from the fixed list of the card kinds; the caller's extra condition is a typed
// filter.
//
// Opening balances are ordinary documents of the firm with ordinal 0 and number "PS", dated the
// day before the firm's start date: a supplier's credit an incoming invoice, a customer's debit
// an outgoing invoice, a supplier's debit or a customer's credit a line of the firm's opening
// bank statement.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The extra condition on the card lines, in place of a condition text.
struct UslovStanja {
    std::optional<int> plId, flId;
};

// NapuniListu's arguments, in the order of the list's callers.
struct ArgumentiStanja {
    QString strTip;        // "kupci", "dobavljaci", "zbirno"
    int lngGodina = 0;     // any other value builds no list
    QDateTime dtOd, dtDo;  // invalid: open
    int lngSplId = 0, lngSrId = 0, lngTirId = 0;
    bool blnStatusIR = true;
    bool blnPredracuni = false;
    int bytPartner = 2;  // 0 business partners, 1 others, 2 all
    int bytDomaci = 0;   // 0 dinar views, 1 foreign-currency views
    int bytPLFL = 0;     // 0 legal persons, 1 natural persons, 2 both
    int lngOdgovorniKorisnik = 0;
    int bytPovezano = 2;  // 0 linked statement lines only, 1 unlinked only, 2 all
    bool blnPoDatKnj = false;
    UslovStanja strUslov;
    int lngKasnjenje = 0;
    bool blnPrikazatiDinare = false;
};

class clsPLStanje {
  public:
    clsPLStanje();
    clsPLStanje(const clsPLStanje&) = delete;
    clsPLStanje& operator=(const clsPLStanje&) = delete;

    RecordSet rsLista;

    int lngPlId = 0;
    int lngMesId = -1;
    QString strSifra, strNaziv, strMesto, strAdresa, strMaticniBroj, strRegistarskiBroj,
        strSifraDelatnosti, strNapomena;
    double dblDuguje = 0, dblPotrazuje = 0;
    QDateTime dtPS;

    // The legal person with its all-time card totals in the active firm; false (every variable
    // cleared) when it is missing or on an error.
    bool PostaviSvojstva(int lngPlId);
    // The balance list: Pl_Id, Fl_Id, Mes_Id, Sifra, Stara_Sifra, Naziv, PIB, Mes_Naziv, Adresa,
    // Val_Oznaka, Donos_Duguje, Donos_Potrazuje, Duguje, Potrazuje, Zadnji_Datum, Broj_Faktura;
    // one row a partner (and currency). A failure empties the list after its message.
    void NapuniListu(const ArgumentiStanja& a);
    // Turnover per legal person that is a business partner: Pl_Id, Mes_Id, Pl_Sifra, Pl_Naziv,
    // Mes_Naziv, Pl_Adresa, Duguje, Potrazuje.
    void NajboljiPartneri(const QString& strTip, const QDateTime& dtOd, const QDateTime& dtDo,
                          bool blnPredracuni, const UslovStanja& strUslov = {});
    // The opening documents of one side: Pl_Id, Fl_Id, Zur_Id, Zir_Id, Siz_Id, Mes_Id, Sifra,
    // Naziv, Mes_Naziv, Adresa, Duguje, Potrazuje.
    void IzlistajPocetnoStanje(bool blnDobavljaci, bool blnKupci);
    // One opening balance, in one transaction; the id written goes to its out-argument, the
    // others become 0. False (nothing written) without a firm account where a statement line is
    // needed, after its message, and on an error, after its message.
    bool Dodaj_PS(int lngPlId, double dblDuguje, double dblPotrazuje, bool blnDobavljac,
                  bool blnKupac, int& lngZurId, int& lngZirId, int& lngSizId);
    // The firm's start date less one day; invalid when the firm has none.
    static QDateTime NadjiDatumPocetnogStanja();
};

}  // namespace zorel
