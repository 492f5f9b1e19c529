// clsPrenosnica: the transfer notes (Zag_Pren, Stv_Pren) between two stock locations of the
// firm: header and line maintenance through the procedures, the lists the registers and the
// retail posting read, the lines of a summary transfer, copying a transfer into a goods
// receipt, the retail prices from the wholesale ones, and the posting to stock and its reversal.
// Every member runs on cnBaza and joins the caller's transaction.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <exception>
#include <optional>
#include <vector>

namespace zorel {

struct Prenosnica;
struct StavkaPrenosnice;

class clsPrenosnica {
  public:
    // ---- Headers. The ordinal and the number are given at save, in the add's transaction,
    // under the lock of the firm's year of the transfer's date: a taken ordinal (typed or
    // proposed) gives way to the next free one; a taken number left as proposed
    // (predlozeniBrDok) gives way to the next free one, a typed one is refused with "Broj
    // dokumenta ve} postoji !" and nothing is written. Numbers a code passes (this positional
    // form) stand as proposals. Dodaj: the new Zpren_Id, 0 after a reported error or refusal;
    // the struct form leaves the numbers it stored in z.
    int Dodaj(int lngZlgIdIzvor, int lngMagIdIzvor, int lngZlgIdPonor, int lngMagIdPonor,
              int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
              const QString& strNapomena, int lngZpId);
    int Dodaj(Prenosnica& z);
    // A new transfer as the header dialog opens it: the firm's next ordinal and number
    // ("0001/26") of today's year, today's date, the number kept as the proposal.
    static Prenosnica Nova();
    // True when the header was written; false after a reported error or refusal. A changed
    // ordinal or number, or one moved into another year, must be free there (else refused with
    // "Redni broj ve} postoji !" or "Broj dokumenta ve} postoji !"); one kept as it stands stays.
    bool Izmeni(int lngZprenId, int lngZlgIdIzvor, int lngMagIdIzvor, int lngZlgIdPonor,
                int lngMagIdPonor, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                const QString& strNapomena);
    bool Izmeni(const Prenosnica& z);
    // The same: z.id; 0 refused (said why); -1 after a reported error.
    int IzmeniZaglavlje(const Prenosnica& z);
    // The numbers of the register's copy of a transfer (a storno keeps the number it
    // cancels: no number), taken inside the copy's transaction (Greska when none is in
    // progress), whose lock holds them until it ends: the next ordinal of the current year,
    // or the next free one of the year of the transfer's date when that is taken; the
    // transfer's number as a proposal, which gives way to the next free one of that year.
    struct BrojeviKopije {
        int redBr = 0;
        std::optional<QString> brDok;
    };
    static BrojeviKopije UzmiBrojeveKopije(int lngZprenId, bool blnStorno);
    // The numbering scopes: the firm's transfers dated in the year of `datum`, the transfer `id`
    // left out; the number's leaves out the stornos and takes the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(const QDateTime& datum, int id = 0);
    static RedniBroj::Opseg OpsegBroja(const QDateTime& datum, int id = 0);
    // The next number of the firm's transfers dated in the year of `datum`, with this year's
    // suffix (the proposal's form).
    static QString SledeciBroj(const QDateTime& datum);
    // What a unique index of the ordinal or of the number refused, in the dialog's words.
    static QString PorukaDuplikata(const std::exception& e);
    // Deletes the header, its lines and its journal rows together; a transfer posted to stock is
    // refused (its movements would lose their document). False when refused or on an error.
    bool Brisi(int lngZprenId);
    // One header with its locations' names and kinds, its values and its summary's ordinal.
    int Vidi(int lngZprenId);
    // The header row's own columns.
    int VidiElementarno(int lngZprenId);
    // The header of rsZJedno's current row.
    Prenosnica Zaglavlje() const;
    // The firm's transfers of the period (an invalid or zero date: no bound), with an article
    // type above 0 only those carrying such an article.
    int Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngTrId);
    int IzlistajPoMLPRacunu(int lngZimId);
    int IzlistajZaPrenosNaServerZaPrenos(const QDateTime& dtOd, const QDateTime& dtDo);

    // ---- Lines. A transfer posted to stock refuses them: adding and changing report it.
    int DodajStavku(int lngZprenId, int lngRobId, int lngPorId, int lngRedBr, double dblKolicina,
                    double dblProsCena, double dblProdCena, double dblProdCenaVP);
    bool IzmeniStavku(int lngSprenId, int lngRobId, int lngPorId, int lngRedBr, double dblKolicina,
                      double dblProsCena, double dblProdCena, double dblProdCenaVP);
    bool BrisiStavku(int lngSprenId);
    int IzlistajStavke(int lngZprenId);
    int VidiStavku(int lngSprenId);
    // The lines of rsSlista.
    std::vector<StavkaPrenosnice> Stavke();
    // Whether a line of the transfer carries the article; false on an error.
    bool RobaVecPostojiNaPrenosnici(int lngZprenId, int lngRobId);
    // Retail price = wholesale price x (100 + rate) / 100, to the nearest half unit.
    bool PostavljanjeNovihMLPCena(int lngZprenId);
    // Every line of the summary's transfers with article, unit (Rob_Jm), rate, the transfer's
    // ordinal and number, Porez, RuC and Vrednost, transfer by transfer; the condition is not
    // used.
    int NapuniListuZaZbirnuPrenosnicu(int& lngZpId, const QString& strUslov = {});
    // Every line of the transfer as a line of the goods receipt the screen made (its dialog in
    // add mode); false when a line was not added.
    bool IskopirajStavkeUPrijemnicu(int lngZprenId, int lngZupId);

    // ---- Posting to stock. Proknjizi: the journal check (not for a transfer of a retail
    // invoice, which has no journal row of its own and is unposted first when posted), then in
    // one guard (joining the caller's) the levelling at the destination (blnNivelacija), the
    // correction of returned goods, the issues at the source's average, the receipts, the posted
    // flag, the journal row and the calculation number; after it the stock and card check.
    // blnZapocetiTransakciju is accepted: the guard joins a transaction the caller holds.
    bool Proknjizi(int& lngZprenId, bool blnZapocetiTransakciju = true, bool blnNivelacija = true);
    // Reverses it at the stored prices, with the correction and the levellings it made unposted
    // and deleted, in one guard (joining the caller's); the journal row keeps its number.
    bool Rasknjizi(int& lngZprenId, bool blnZapocetiTransakciju = true);

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;

  private:
    // Under the lock: the numbers of a new transfer (false: its typed number is taken).
    static bool uzmiBrojeve(Prenosnica& z);
    // Under the lock: the message that refuses a change's numbers (empty: free).
    static QString proveriIzmenu(const Prenosnica& z);
    bool proknjizi(int id, bool nivelacija);
    bool knjiziStavke(int id, bool nivelacija);
    bool rasknjiziStavke(const Prenosnica& z);
    bool izmeniStavku(const StavkaPrenosnice& st);

    DBAccess dba_;
};

}  // namespace zorel
