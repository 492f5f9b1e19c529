// clsZukOdjava: the consignment sign-off header (Zuk_Odjava), the firm's report to a consignor
// of the consigned goods sold from a consignment location. It proposes the ordinal and number of
// a new sign-off, loads one with its derived sums, lists the firm's sign-offs and saves and
// deletes one (its items with it). A sign-off posts nothing.
#pragma once
#include "core/Dokument.h"
#include "core/RedniBroj.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsZukOdjava {
  public:
    int lngZuoID = 0;
    int lngZlgId = -1;
    int lngPlId = -1;  // the consignor: a legal person (0 or less: none)
    int lngFlId = -1;  // or a natural person
    QString strLager;  // loaded only
    int lngRedBr = 0;
    QString strBrdok;
    // The number PostaviInicijalneVrednosti proposed (empty for a loaded sign-off): a number
    // left as proposed that another sign-off took meanwhile gives way to the next free one.
    QString strPredlozeniBrdok;
    QString strPL, strFl;  // loaded only
    QDateTime datDatum;    // invalid: none
    double dblVrednost = 0;
    double dblRabat = 0;         // loaded only
    double dblProdVrednost = 0;  // loaded only
    QString strNapomena;
    bool blnRate = false;

    // The firm's sign-offs by the year of their date and ordinal, with Zlg_Naziv, Fl_Naziv,
    // Pl_Naziv, Dobavljac and the three sums (Null without items).
    RecordSet rsLista;

    // The next ordinal and number of the firm in today's year ("0001/26K"); ids -1, today's
    // date, no value, note or instalments. False on an error.
    bool PostaviInicijalneVrednosti();
    // False when the row is missing or on an error (no message).
    bool PostaviSvojstva(int lngZuoID);
    // A failure shows "Gre{ka pri osve`avanju." and keeps the list.
    void NapuniListu();
    // The list's row of one sign-off (with Dobavljac: "PL:" or "FL:" and the name); empty
    // when it is missing or on an error.
    static RecordSet RedListe(int lngZuoID);
    // The new Zuo_Id; 0 refused (no stock location, or a typed number the firm's sign-offs of
    // the date's year have: after its message, nothing written); -1 on an error. The ordinal
    // and number are taken under one lock of the firm and the year: a taken ordinal, and a
    // proposed number another sign-off took meanwhile, become the next free ones (lngRedBr and
    // strBrdok then hold what was stored).
    int Dodaj();
    // The id; 0 refused (also a changed ordinal or number, or one moved into another year, that
    // is taken: told, nothing written; one kept as it stands stays); -1 on an error or a
    // missing row.
    int Izmeni(int lngZuoID);

    // The numbering scopes: the sign-offs of the active firm's locations dated in the year,
    // lngZuoID left out; the number's under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngZuoID = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngZuoID = 0);
    // The next number with today's suffix among the firm's sign-offs dated in the year.
    static QString SledeciBroj(int godina);
    // The sign-off with its items; false on an error.
    bool Brisi(int lngZuoID);

  private:
    bool ProveriPodatke() const;
    // Under the lock, in the change's transaction: the refusal's message when the changed or
    // moved ordinal or number is taken (empty: free); which of them moved.
    QString proveriIzmenu(int zuoId, bool& pomerenRbr, bool& pomerenBroj) const;
};

// The sign-off's header fields: the columns its add and change write and its dialog's controls.
extern const std::span<const dokument::Polje<clsZukOdjava>> kZukOdjava;
extern const dokument::Tabela kTabelaZukOdjave;
// The header's add and change procedures (s_Zuk_Odjava_Dodaj, s_Zuk_Odjava_Izmeni).
void registrujProcedureOdjave();

}  // namespace zorel
