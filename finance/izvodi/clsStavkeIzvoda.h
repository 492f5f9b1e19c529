// clsStavkeIzvoda: the lines of a bank statement (Stv_Izv) with what their payment links close,
// and the sums over those links: the exchange difference a foreign-currency line realises, a
// customer's unlinked money, an outgoing invoice's linked sum and last payment date. Every
// linked sum comes from Uplate; the table keeps none.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

namespace zorel {

// The narrowing of the firm's not fully linked lines, in place of a condition text.
struct UslovStavkiIzvoda {
    // Pl_Poslovni_Partner of the line's legal person; a line without one passes neither.
    std::optional<bool> poslovniPartner;
    std::optional<int> plId, flId;
    QDateTime od, doDat;  // the statement's date bounds; invalid: none
};

class clsStavkeIzvoda {
  public:
    clsStavkeIzvoda();
    ~clsStavkeIzvoda();
    clsStavkeIzvoda(const clsStavkeIzvoda&) = delete;
    clsStavkeIzvoda& operator=(const clsStavkeIzvoda&) = delete;

    int lngSizId = 0, lngZizId = 0, lngPlId = 0, lngFlId = 0, lngKonId = 0, lngTupId = 0,
        lngRedBr = 0;
    double dblDuguje = 0, dblPotrazuje = 0;
    double dblUplDuguje = 0, dblUplPotrazuje = 0;  // already linked
    QString strPL, strFl, strKonto, strTupOznaka, strNapomena;
    QString strZatvorenje;  // what the links close
    RecordSet rsLista;

    bool PostaviInicijalneVrednosti(int& lngZizId);
    bool PostaviSvojstva(int lngSizId);
    bool PostaviSvojstvaZaIzmenu(int lngSizId);
    // The lines of one statement; with 0 the firm's lines not fully linked to the cent.
    void NapuniListu(int lngZizId, const UslovStavkiIzvoda& uslov = {});
    void NapuniListuZaPrikaz(int& lngZizId);
    void NapuniListuZaKnjiguUR(int& lngZurId);
    void NapuniListuZaKnjiguIR(int& lngZirId);
    void NapuniListuZaPisma(int& lngPisId);
    // Siz_Id; -1 on an error.
    int Izmeni(int lngSizId);
    // The line with its payment links, in one transaction.
    bool Brisi(int lngSizId);
    // The new Siz_Id; -1 on an error.
    int Dodaj(int& lngZizId);

    // The exchange difference at the statement's rate (0 when that rate is 0 or less).
    double IzracunajKursnuRazliku(int lngSizId);
    // At the given rate, counting also a loan repaid from the account.
    double IzracunajKursnuRazlikuZaPrikaz(int lngSizId, int lngZizId, double dblKurs);
    // The same for every line of the statement (Siz_Id to its difference; a line without links
    // is missing), from one read of the links and one rate per invoice.
    QHash<int, double> IzracunajKursneRazlikeZaPrikaz(int lngZizId, double dblKurs);
    // IzracunajKursnuRazliku of every statement line of the partner in the active firm (a line
    // without links is missing), from one read of the links and one of the applied rates.
    QHash<int, double> IzracunajKursneRazlikePartnera(int lngPlId, int lngFlId);
    void NapuniListuUplataZaStan(int lngZiporId);
    double DajUkupanNepovezanIznosKupca(int lngPlId, int lngFlId);
    double DajUkupanPovezanIznosPoRacunu(int lngZirId);
    QDateTime DajDatumZadnjeUplatePoRacunu(int lngZirId);

  private:
    double KursnaRazlika(int lngSizId, int lngZizId, double K, bool zaPrikaz);
    // Over the links of rs from its first row; `kursevi` keeps the last applied rate per invoice
    // ((Zur_Id, 0) or (0, Zir_Id); -1 none), read as needed unless `sviKursevi` says it holds
    // every one there is.
    static QHash<int, double> KursneRazlike(RecordSet& rs, int lngZizId, double K, bool zaPrikaz,
                                            QHash<QPair<int, int>, double>& kursevi,
                                            bool sviKursevi);
    DBAccess dba_;
};

}  // namespace zorel
