// RegistarDokumenta: the register frame of the stock documents (transfers, internal dispatches and
// receipts, returns, requisitions, adjustments) over the shared register frame. A document
// declares its table, key, flag columns, code, title and messages (Opis) and supplies its list,
// its row read afresh, its stock posting and its dialogs; the frame carries the commands they
// share:
//
//   the selection by period, locations and warehouses (or one document by id, whatever the
//   period), posting to stock one and all, unposting, posting to the ledger and unposting, one
//   and from the current row on, storno (a copy marked as such, its quantities negated), copy
//   then the change dialog, the forced flags in service mode, the list's print and export with
//   the selection lines, the stock card of the current item, and the calculation print a later
//   folder registers for the code.
//
// A register without an items area (its lines on a screen of their own) reloads no items.
// Every command on the current document does nothing while the list is empty; flags are read
// from the database before each command, so a document posted meanwhile elsewhere is refused.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/Registar.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace zorel {

class RegistarDokumenta : public Registar {
    Q_OBJECT
  public:
    // The selection of the list; 0 or an invalid date: no restriction.
    struct Uslovi {
        QDate od, doDana;
        int zlgIdIzvor = 0, magIdIzvor = 0, zlgIdPonor = 0, magIdPonor = 0;
        int trId = 0;
        QString tr;
    };
    // The declaration of one stock document.
    struct Dokument {
        QString kod;                        // "PREN": the ledger posting's code
        QString tabela, kljuc;              // "Zag_Pren", "Zpren_Id"
        QString tabelaStavki, kljucStavke;  // "Stv_Pren", "Spren_Id"
        QString redBr, redBrStavke;         // ordinal columns of header and item
        QString brDok, datum;               // number and date columns of the header row
        QString proknjizenoRob, proknjizenoFin, storno;  // flag columns
        QString kolicina;                                // the item quantity a storno negates
        QStringList negiranoUStornu;                     // further item columns it negates
        // Location and warehouse columns of the row for the selection test (empty: not tested).
        QString zlgIzvor, magIzvor, zlgPonor, magPonor;
        // The selection lines' labels of the source location and warehouse.
        QString oznakaLagera = QStringLiteral("Izlazni lager:");
        QString oznakaMagacina = QStringLiteral("Izlazni magacin:");
        // Header columns a copy (and a storno) gives a value of its own.
        std::vector<std::pair<QString, QVariant>> kopijaCisti;
        // The ordinal and number of the copy of the document `id` (`storno`: the copy is a
        // storno or stays one), taken inside the copy's transaction under the numbering lock;
        // nullopt: refused, told by the hook. None: the next ordinal of the current year, the
        // number as copied.
        struct BrojeviKopije {
            int redBr = 0;
            std::optional<QString> brDok;  // none: as copied; empty: Null
        };
        std::function<std::optional<BrojeviKopije>(int id, bool storno)> brojeviKopije;
        // A column naming the retail invoice the document was made for: such a document is not
        // unposted nor cancelled (poruke.vezanMlp).
        QString vezaMlp;
        // A column naming the summary that is posted to the ledger for it (poruke.deoZbirne).
        QString zbirna;
        // How "post every listed document" walks: one question, then every unposted listed
        // document; from the current row on with a question per document (poruke.proknjizitiBr,
        // Da / Ne / Odustajem); from the current row on without questions (then the first row
        // with posleSvihPrvi).
        enum class SviURobno { JednoPitanje, PitanjePoDokumentu, BezPitanja };
        SviURobno sviURobno = SviURobno::JednoPitanje;
        bool posleSvihPrvi = false;
        bool sviSamoNaDa = false;  // the one question goes on only on "Da" (else not on "Ne")
        bool storniranjeKnjiziSve = false;  // "Storniranje" posts every document, copies none
        bool finansijsko = true;            // false: the ledger entries do nothing
        bool kopijaCistiStorno = true;      // false: a copy of a reversal stays one
        bool nasilnoBezPrisutnog = false;   // the forced commands also while blnPrisutan is false
        // Under "JEDNOSMERNO KNJIZENJE" a document not posted to stock is refused for the ledger
        // ("Dokument nije proknji`en u robno").
        bool finTekPosleRobnog = false;
        // "Rasknjizi SVE iz finansijskog" without questions, passing over those not posted there.
        bool rasknjiziSveFinTiho = false;
        QString naslov;             // caption and title of the messages: "Prenosnica"
        QString naslovListe;        // "Lista prenosnica"
        QString naslovIzvozaListe;  // the list export's title where it differs
        QByteArray meniSvih;        // the entry posting every listed document
        QString sumeListe;          // totals of the list print
        QString izostaviListe;      // columns the list print leaves out
        struct Poruke {
            QString vecProknjizen;  // "Prenosnica je ve} proknji`ena"
            QString nijeProknjizen;
            QString sve;            // the question before posting every listed document
            QString proknjizitiBr;  // "@elite li proknji`iti prenosnicu br. "
            // Asked first when posting every document to the ledger (empty: not asked): "Da"
            // posts from the current row on without questions, else proknjizitiBr per row.
            QString sveFinBezPotvrde;
            QString rasknjizitiBr;
            QString naslovKnjizenja;  // "Knji`enje prenosnice"
            // The title of "posted already" and "not posted" (empty: naslov).
            QString naslovStanja;
            QString vezanMlp;
            QString deoZbirne;
            // Refuses unposting from stock a document posted to the ledger (empty: no test).
            QString proknjizenFin;
            // Refuses the ledger a document not posted to stock, whatever the posting mode
            // (empty: no test).
            QString nijeURobnom;
        } poruke;
        // The header column whose text describes the ledger posting (empty: none), and no
        // question about the voucher afterwards.
        QString opisFin;
        bool finBezPitanja = false;
    };

    RegistarDokumenta(Registar::Opis opis, Dokument dokument, QWidget* parent = nullptr);

    // A document named by its prefixes: the header's `zp`_Id, _Red_Br, _Br_Dok, _Datum,
    // _Proknjizeno_Rob, _Proknjizeno_Fin and _Storno, the lines' `sp`_Id, _Red_Br, _Kolicina.
    static Dokument poPrefiksima(const char* kod, const char* zaglavlje, const char* zp,
                                 const char* stavke, const char* sp);

    int lngId = 0;  // above 0: the list holds only this document, whatever the period
    Uslovi selekcija;

    // Whether a list row passes: only the document lngId when it is set, else the locations,
    // warehouses and period of the selection.
    static bool Prolazi(const Uslovi& sel, int lngId, int id, int zlgIzvor, int magIzvor,
                        int zlgPonor, int magPonor, const QDate& datum);

    // The calculation print of a code, registered by the folder that owns the prints; a
    // register with more than one calculation names each by its kind (empty: the only one).
    using Kalkulacija = std::function<void(int id)>;
    static void registrujKalkulaciju(const QString& kod, Kalkulacija k, const QString& vrsta = {});
    static void odjaviKalkulaciju(const QString& kod, const QString& vrsta = {});
    // The registered print (empty when none).
    static Kalkulacija kalkulacija(const QString& kod, const QString& vrsta = {});
    // The kind of the wholesale calculation beside a register's retail one.
    static inline const QString kVeleprodajnaKalkulacija = QStringLiteral("VP");

    const Dokument& dokument() const { return dok_; }
    int tekuciId() const;

    Q_INVOKABLE void KnjizenjeURobno();
    Q_INVOKABLE void KnjizenjeSvihURobno();
    // Posts the document to stock, or says it is posted already; true when it was posted.
    bool ProknjiziURobno(int id);
    Q_INVOKABLE void RasknjizavanjeIzRobnog();
    Q_INVOKABLE void ProknjiziUFinansijsko();
    Q_INVOKABLE void ProknjiziSveUFinansijsko();
    Q_INVOKABLE void RasknjiziIzFinansijskog();
    Q_INVOKABLE void RasknjiziSveIzFinansijskog();
    // A document whose storno is its own (not a marked copy) overrides it.
    Q_INVOKABLE virtual void Storniraj();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void NasilnoKnjizenje();
    Q_INVOKABLE void NasilnoRasknjizavanje();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void StampajKalkulaciju();
    // The calculation of that kind; "Meni nije definisan" when none is registered.
    void StampajKalkulaciju(const QString& vrsta);
    Q_INVOKABLE void IzveziListu();
    // The list print with the selection lines (nothing on an empty list).
    void Stampaj() override;
    Q_INVOKABLE void PrikaziStavke();

    // Names of a location and of a warehouse as stored (empty when none).
    static QString NazivLagera(int zlgId);
    static QString NazivMagacina(int magId);
    // The selection lines of prints and exports ("Izlazni lager:", ..., "Za razdoblje:").
    virtual RecordSet LinijeSelekcije() const;

  protected:
    // The class's list for the selection (period bounds already cleared for one document).
    virtual RecordSet Izlistaj(const Uslovi& sel) = 0;
    // The working set's shape, and one class row appended to it.
    virtual RecordSet NoviSkup() const = 0;
    virtual void DodajUSkup(const RecordSet& iz, RecordSet& u) const = 0;
    // The document read afresh (one row of the class's list shape; closed when gone).
    virtual RecordSet ProcitajJedan(int id) = 0;
    virtual bool Proknjizi(int id) = 0;
    virtual bool Rasknjizi(int id) = 0;
    // The change dialog on the current document (after a copy too).
    virtual void Izmeni() override = 0;
    // The article of the current item and the location its card shows.
    virtual int LagerKartice() const;
    // The account suffix of the document's ledger posting (none by default).
    virtual QString SufiksKonta(int id);

    RecordSet Lista() override;
    // Closed: the next opening lists the selection again.
    void closeEvent(QCloseEvent* e) override;

    // The row of `id` rewritten from the database, the items again (keeping the current one).
    void OsveziZaglavlje();
    void ucitajStavke(int stavkaId = 0);
    // A new document appended as the current row (the filter gives way when it hides it).
    void DodajNov(int id);
    // A stored flag of the document; false when it is gone.
    bool zastavica(int id, const QString& kolona);
    int brojKolone(int id, const QString& kolona);

    // A chooser by name with its presets, shown modally; null ("Meni nije definisan") when it
    // is not built.
    static std::unique_ptr<QObject> PrikaziIzbor(
        const char* forma, std::initializer_list<std::pair<const char*, QVariant>> p);
    // Whether the current document is there and not posted to stock; a posted one's row shows
    // what was found.
    bool nijeProknjizen();

    // The frame's menus: "Knjizenja.." with its entries (the service ones shown only in service
    // mode, the unposting ones disabled under "JEDNOSMERNO KNJIZENJE").
    QMenu* napraviMeniKnjizenja();
    void primeniRezim();

  private:
    int kopiraj(bool storno);
    void proknjiziFin(int id, bool pitati);
    void rasknjiziFin(int id);

    Dokument dok_;
    QList<QAction*> nasilne_, rasknjizavanja_;
};

}  // namespace zorel
