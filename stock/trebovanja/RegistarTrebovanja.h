// RegistarTrebovanja: the one register of the five kinds (F_Trebovanje_Lista "Trebovanje",
// F_Predajnica_Lista, F_Interno_Trebovanje_Lista, F_Revers_Lista, F_Razduzenje_Lista) on the
// stock-document frame; what sets them apart (columns, filter boxes, menus, choosers, the stock
// check, texts) is the data of RegistarVrste, and their columns are the kind's declaration.
//
// An opener may set the one-document id (lngZtrId, lngZprId, lngZitId, lngZrvId, lngZrzId:
// the list then holds only that document, whatever its date), the work order lngZnlId
// (requisitions, handovers: the opening selection proposes it) and blnSakritiCene (internal
// requisitions: the value and price columns hidden). Requisitions and handovers ask the
// selection first (a cancel closes the window unshown) unless the business kind is "TALVE";
// the others open on the current year. Items are added through the kind's chooser, typed in the
// grid (with the stock check of the issuing kinds) and saved at once.
#pragma once
#include "core/Dokument.h"
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/trebovanja/DokumentTrebovanja.h"

#include <memory>

namespace zorel {

// How a kind checks an item's quantity against the lager's balance.
enum class ProveraStanja {
    Nema,       // no check
    Odbija,     // refused unless the balance rounded to 5 decimals covers it
    Upozorava,  // a warning; the change is saved
};

// How a kind chooses an item's article.
enum class IzborStavke {
    SaLagera,      // the position chooser of the header's lager and warehouse
    Roba,          // the article chooser without inventory articles
    LagerIliRoba,  // the position chooser with a lager on the header, else every article
    Revers,        // the debtor's loan lines still on loan
};

struct RegistarVrste {
    KodTrebovanja kod;
    const char* ime;        // "F_Trebovanje_Lista"
    const char* naslov;     // "Trebovanje": caption and the messages' title
    const char* svojstvo;   // "lngZtrId"
    const char* selekcija;  // "F_Trebovanje_Sel"
    const char* meni;       // "mnuTrebovanje"
    const char* natpisMenija;
    const char* natpisNovog;  // "Novi dokument" / "Dodaj"
    bool selekcijaNaOtvaranju;
    bool poRedBr;            // sorted by ordinal, the last row current
    bool sume;               // "Sum"
    const char* meniKolona;  // the column choice's menu ("mnuPostavka", "mnuKolone"); none
    const char* natpisKolona;
    bool nasilne;             // the forced posting entries
    bool stavkeUvekOtvorene;  // the item grid accepts typing even when posted
    double udeo;              // the header grid's share of the height with items
    IzborStavke izbor;
    ProveraStanja stanje;
    const char* proknjizenPreIzmene;    // a posted document refuses the typed change first
    const char* proknjizenPosleStanja;  // "Izmena nije dozvoljena" after the stock check
    bool kursorUKolicinu;               // after adding: the quantity cell
    bool otvoriKolicinu;                // ... opened for input
    bool serijski;                      // serial numbers ("Ser." column, the chooser after adding)
    bool osveziPosleDodavanja;
    const char* dodavanjeProknjizenog;
    const char* brisanjeProknjizenog;
    const char* naslovBrisanja;
    // Stock posting: already posted, not posted, posted to the ledger (nullptr: unposting is
    // not refused for it).
    const char* vecProknjizen;
    const char* nijeProknjizen;
    const char* proknjizenFin;
    const char* naslovListe;
    // Deleting a document that still has items waits for them to go where serial numbers are
    // kept.
    bool brisanjeBezStavki;
    const char* natpisKopije;     // "Kopiranje trebovanja"
    const char* proknjizitiBr;    // the question of the walks, before the row's ordinal
    const char* naslovKnjizenja;  // its title
};

const RegistarVrste& registarVrste(KodTrebovanja k);

// The kind's declaration: header and item fields with the register's columns first, in order.
dokument::Opis deklaracijaTrebovanja(KodTrebovanja k);

class RegistarTrebovanja : public RegistarDokumenta {
    Q_OBJECT
    Q_PROPERTY(int lngZtrId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZprId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZitId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZrvId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZrzId READ jedan WRITE postaviJedan)
    Q_PROPERTY(int lngZnlId READ znlId WRITE postaviZnlId)
    Q_PROPERTY(bool blnSakritiCene MEMBER blnSakritiCene)
  public:
    explicit RegistarTrebovanja(KodTrebovanja kod, QWidget* parent = nullptr);
    ~RegistarTrebovanja() override;

    // The selection: 0 and an invalid date are no restriction.
    struct Selekcija {
        QDate od, doDana;
        int zlgId = 0, magId = 0, ojId = 0, flId = 0, znlId = 0, trId = 0;
        QString tr;
    };
    // A header row as the selection tests it (0: empty).
    struct Red {
        int id = 0, zlgId = 0, magId = 0, ojId = 0, flId = 0, znlId = 0;
        QDate datum;
    };
    // Whether a row passes: the one document when set; each set id that differs from a row's
    // non-empty one rejects; a set work order rejects a row without it (saNalogom kinds); the
    // period.
    static bool RedZadovoljavaSelekciju(const Selekcija& sel, int lngId, bool saNalogom,
                                        const Red& red);
    // Whether the balance covers the quantity as the check asks.
    static bool StanjePokriva(ProveraStanja p, double stanje, double kolicina);

    const RegistarVrste& vrsta() const { return v_; }
    Selekcija sel;
    bool blnSakritiCene = false;

    int jedan() const { return lngId; }
    void postaviJedan(int id) { lngId = id; }
    int znlId() const { return sel.znlId; }
    void postaviZnlId(int id) { sel.znlId = id; }

    Q_INVOKABLE void Show();
    // The selection dialog; false when the user gave up.
    Q_INVOKABLE bool Selektuj();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void PravljenjeStavki();
    Q_INVOKABLE void NapraviTrebovanje();
    // The stock check of the current item against the header's lager and warehouse: false
    // (after the message) when the kind refuses it; a warning still passes.
    bool ProveriStanje(int robId, double kolicina, const QString& jm);

    // The selection lines of the list print and export: "Lager:", "Magacin:", "Ogranizaciona
    // jedinica:", "Radnik:", "Za razdoblje:" and the work order (requisitions after the period,
    // handovers before it).
    RecordSet LinijeSelekcije() const override;

    // The current document's items as the grid shows them.
    RecordSet& rsStavke();

    // The current document printed and exported: the header columns with a value as the
    // description lines (the kind's columns blanked, the note of the kinds that keep one), the
    // items as the table, the kind's signature boxes, logo and decimals; then the row read again.
    Q_INVOKABLE void StampajDokument();
    Q_INVOKABLE void IzveziDokument();

  protected:
    RecordSet Lista() override;
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    int LagerKartice() const override;
    // "KAMBOR": a requisition is posted to the ledger under its work order's number.
    QString SufiksKonta(int id) override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Sume() override;
    void StavkaIzmenjena(int kolona) override;
    void DugmeStavke(int kolona) override;
    void GreskaStavke() override;
    void StavkePrikazane() override;

  private:
    void napraviMenije();
    // The current row as a set of its own, the columns named blanked.
    RecordSet zaglavljeIzlaza(const QStringList& prazne);
    int dijalog(int editMod, int id);
    void dodajRed(const RecordSet& z, RecordSet& u, bool naslovNaloga) const;
    StavkaTrebovanja tekucaStavka();
    bool izmeniStavku(const StavkaTrebovanja& st);
    void promeniRobu(StavkaTrebovanja st);
    // The selection dialog alone; false when the user gave up.
    bool izaberi();
    // After a load: the last row current (by ordinal), the hidden prices, the items.
    void posleUcitavanja();
    struct Nalog {
        QString broj, naslov, kupac;
    };
    // The work orders of the rows: all the firm's at once for a list, one for a row.
    void ucitajNaloge(int znlId);

    const RegistarVrste& v_;
    const VrstaTrebovanja& vt_;
    std::unique_ptr<DokumentTrebovanja> cls_;
    QHash<int, Nalog> nalozi_;
    bool otvoren_ = false;
};

}  // namespace zorel
