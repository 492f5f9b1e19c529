// clsZak and clsSak: the goods receipt header (Zu_Pri) and its lines (Su_Pri), their fields those
// of Prijemnica and StavkaPrijemnice. The header proposes the ordinal of the series, saves, loads,
// lists and deletes receipts, posts them to stock and back, and keeps the procurement kinds;
// a line saves its net price and value and keeps the header's value with the lines. Nothing of a
// posted receipt's lines changes.
#pragma once
#include "core/Pitanja.h"
#include "core/RedniBroj.h"
#include "data/RecordSet.h"
#include "sales/prijemnice/Prijemnica.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zorel {

// The list's criteria, in place of a condition text; each one set narrows the list.
struct UslovZak {
    std::optional<int> zlgId;       // the stock location
    std::optional<int> plId, flId;  // the supplier, legal or natural person
    std::optional<bool> inostrana;  // the series
    QList<int> zupIds;              // these receipts only (empty: any)
    std::optional<int> trId;        // receipts with a line of that goods type
    std::optional<int> redBrOd, redBrDo;
    std::optional<int> godina;  // the year of Zup_Datum
};

class clsZak : public Prijemnica {
  public:
    RecordSet rsLista;
    RecordSet rsVNLista, rsVNJedna;
    // The ordinal the entry form proposed, while the user may type another: at save a taken
    // one left as proposed gives way to the next free one, a typed one that is taken is
    // refused. 0: the ordinal is the caller's (a copy's, an import's) and a taken one gives
    // way as well.
    int lngPredlozeniRedBr = 0;

    // A new receipt of the series: the next ordinal among the firm's receipts of today's year
    // and the series, today's dates, no location, supplier or contract. False on an error.
    bool PostaviInicijalneVrednosti(bool& blnInostrana);
    // The scope of a receipt's ordinal: the firm, the series and the year of its date, the
    // receipt zupId left out.
    static RedniBroj::Opseg OpsegRednogBroja(bool inostrana, const QDateTime& datum, int zupId = 0);
    bool PostaviSvojstva(int lngZupId);
    // PostaviSvojstva's SELECT of one receipt (:Id, :Id2 both its Zup_Id), also its view
    // procedure s_Zu_Pri_Vidi.
    static QString UpitJedne();
    // The active firm's receipts (without the hidden location after a normal sign-in), by year
    // and ordinal; a failure shows "Gre{ka pri osve`avanju.".
    void NapuniListu(const UslovZak& uslov = {});
    // The new id; 0 without a location (after "Lager je obavezan za unos!") or for a refused
    // ordinal (after "Redni broj ve} postoji !", nothing written); -1 on an error. The ordinal
    // is taken under the numbering lock (see lngPredlozeniRedBr); lngRedBr is what was stored.
    int Dodaj();
    // The id; 0 without a location or for an ordinal changed (or moved into another year) to
    // one another receipt has, checked under the lock; -1 on an error. Posting saves through
    // it.
    int Izmeni(int lngZupId);
    // The header, its lines with their serial-number changes and its journal rows, in one
    // transaction; false (nothing removed) on an error.
    bool Brisi(int lngZupId);
    // What the screen asks before posting: one question per line of zero quantity and per line
    // of zero net price, only "Ne" stopping; none for a receipt posted already or not read.
    // Proknjizi asks nothing.
    std::vector<Pitanje> PitanjaPreKnjizenja(int lngZupId);
    // The same questions of the storno of a posted receipt (its lines, the quantities negated).
    std::vector<Pitanje> PitanjaPreStorna(int lngZupId);
    // Post to stock and back; afterwards the object holds the receipt as loaded with the flag
    // and the calculation number as stored.
    bool Proknjizi(int& lngZupId);
    bool Rasknjizi(int& lngZupId);

    // The storno receipt (s_Zu_Pri_Storniranje): a new unposted receipt of today with the
    // trade-book line, its lines' quantities negated; its id, -1 when none was made, 0 on an
    // error (reported).
    int Storniraj(int lngZupId, int lngRedBrKepo);
    // Storniraj, the storno receipt posted and the cancelled one marked, in one transaction:
    // the new id; 0 when none was made; -1 when the posting failed (nothing is left).
    int StornirajIProknjizi(int lngZupId, int lngRedBrKepo);
    // The receipts given the ordinals 1, 2, ... in their order, in one transaction under the
    // numbering locks of their scopes; false (nothing changed) on an error, reported, or when
    // a receipt left out has one of those ordinals ("Redni broj ve} postoji !").
    static bool Renumerisi(const QList<int>& zupIds);
    // Copies into a new delivery note (one transaction; an error leaves no note): its id, 0 for
    // id 0, -1 on an error.
    int IskopirajPrijemnicuUOtpremnicu(int lngZupId);
    // The receipt read for a copy into a consignment note (its location in lngZlgId and
    // strLager): false after the failure's message.
    bool ProcitajZaKopiju(int lngZupId);
    // The receipt's lines into the consignment note lngZoId whose header the screen saved (of
    // the same articles, or of the articles of the same codes in the active firm, a missing one
    // named and skipped), in one transaction; on a failure the note is removed again: its id,
    // -1 on an error.
    int IskopirajPrijemnicuUKomisionuOtpremnicu(int lngZupId, int lngZoId);
    int IskopirajPrijemnicuUKomisionuOtpremnicuDrugogKomitenta(int lngZupId, int lngZoId);

    // The second database and what the copy gives its receipt there: the settings file's
    // section "Prijemnica u drugu bazu" (Konekcija, Kom_Id, Zlg_Id, Pomak_Rednog_Broja), by
    // default the main connection string with "Holmo" replaced by "Brenvik", firm 1, location
    // 31 and the ordinal + 25.
    struct DrugaBaza {
        QString konekcija;
        int komId = 1, zlgId = 31, pomakRednogBroja = 25;
    };
    static DrugaBaza PodesavanjaDrugeBaze();
    // The receipt with its supplier, articles (code "1" + the code from its second character,
    // the code kept as the old one; an article of that code there is reused), book rows and
    // lines copied there in one transaction: the new id; 0 for id 0; -1 on an error or when
    // the setting names this very database (nothing written there).
    int IskopirajPrijemnicuUDruguBazu(int lngZupId);

    // Zup_Vrednost from the lines (the only writer of the stored value), on cnBaza.
    static void ObnoviVrednost(int lngZupId);

    // Procurement kinds.
    void IzlistajVrsteNabavki();
    void VidiVrstuNabavke(int lngVnId);
    // The new id; 0 after the error was reported.
    int DodajVrstuNabavke(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniVrstuNabavke(int lngVnId, const QString& strNaziv, const QString& strOznaka);
    bool BrisiVrstuNabavke(int lngVnId);
    // Ties every line to the serial number of its article and the receipt's procurement kind
    // (made once, "<mark> - <article code>"); false without a kind's mark or on an error.
    bool UpisiSerijskeBrojevePoVrstiNabavke(int lngZupId);
    bool ObrisiPromenePoSerijskimBrojevima(int lngZupId);

    // The waste record lists into rsLista (read-only). The catalogue mark is a line's serial
    // number, the treatment procedure the article's supplier code (Postupak); Stanje is the
    // running balance of the year. A failure shows "Gre{ka pri osve`avanju.".
    void NapuniListuOtpadaPoKataloskojOznaci(const QString& strKataloskaOznaka, int intGodina,
                                             int intMesec);
    void NapuniListuOtpadaPoKataloskimOznakama(const QDate& datOd, const QDate& datDo, int lngTrId);
    void NapuniMesecnuListuOtpadaPoRobi(int lngRobId, int intGodina, int intMesec);
    void NapuniPeriodicnuListuOtpadaPoRobi(int lngRobId, const QDate& datOd, const QDate& datDo);
    void NapuniPeriodicnuListuProizvedenogOtpadaPoRobi(int lngRobId, const QDate& datOd,
                                                       const QDate& datDo);

  private:
    // Under the numbering lock: the ordinal of the receipt being changed is kept as it stands
    // or free in the scope of its (new) date.
    bool RedniBrojSlobodanZaIzmenu(int lngZupId) const;
};

class clsSak : public StavkaPrijemnice {
  public:
    RecordSet rsLista;
    RecordSet rsCena;

    // The next line ordinal of the receipt; quantity and prices 0. False on an error.
    bool PostaviInicijalneVrednosti(int& lngZupId);
    bool PostaviSvojstva(int lngSupId);
    // The receipt's lines in their order; a failure shows "Gre{ka pri osve`avanju.".
    void NapuniListu(int lngZupId);
    void NapuniListuZaKalkulaciju(int lngZupId);
    // The new id; -1 when the receipt is posted. A database error raises.
    int Dodaj(int& lngZupId);
    // Saves the line with its net price and value, and the header's value; the id, -1 when the
    // receipt (lngZupId) is posted or on an error. A line this object added in the transaction
    // in progress is saved without waiting on PostgreSQL: its receipt posted meanwhile fails
    // the transaction instead.
    int Izmeni(int lngSupId);
    // The line, its serial-number changes and the header's value; false when posted or failed.
    bool Brisi(int lngSupId);
    static double SumirajVrednosti(int lngZupId);
    // The supplier's earlier prices of the article within the active firm, newest first, not
    // of the receipt itself.
    void DajPoslednjuCenuDobavljaca(int lngZupId, int lngPlId, int lngRobId);
    // The newest line of the article from the supplier into the location on another receipt;
    // none: the defaults of a new line of lngZupId.
    bool PostaviSvojstvaZadnjegUlaza(int lngZlgId, int lngPlId, int lngRobId, int lngZupId);
    static double KolikoJePrimljeno(int godina, int lngZlgId, int lngRobId);

  private:
    // The line as this object last added, loaded or changed it: its id, receipt, ordinal and
    // stored value, checked again by Izmeni in its own statement; the transaction it was added
    // in (0: loaded).
    struct Poznata {
        int supId = 0, zupId = 0, redBr = 0;
        double vrednost = 0;
        quint64 dodataU = 0;
    };
    Poznata poznata_;
};

}  // namespace zorel
