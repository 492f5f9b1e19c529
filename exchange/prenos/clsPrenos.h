// clsPrenos: distributed processing. It opens the transfer database for the four roles (client
// firm and accounting agency on "ServerZaPrenos", head office on the main server, a business
// unit on a registered computer), keeps the ids under which this side is known there, reads and
// writes the transfer records, and sends a period's documents through each kind's writer
// (VrsteZaPrenos.h). One instance serves one operation; releasing it closes its record sets and
// leaves the transfer connection as it is.
#pragma once
#include "core/Izbori.h"
#include "data/RecordSet.h"
#include "exchange/prenos/ZapisPrenosa.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace zorel {

class DBAccess;
class clsPravnaLica_BUS;

class clsPrenos : public QObject {
    Q_OBJECT
  public:
    explicit clsPrenos(QObject* parent = nullptr);
    ~clsPrenos() override;

    // What the user is asked along the way; installed by the program's start-up, tests install
    // their own. Unset: nothing is chosen and every question is answered "Ne".
    struct Razgovor {
        // The registered computer's connection string; empty when the chooser is cancelled.
        std::function<QString()> izborRacunara;
        // The local Pl_Id of the agency the client picks; 0 when none is picked.
        std::function<int()> izborAgencije;
        // A yes/no question (kind 3): true for "Da".
        std::function<bool(const QString& naslov, const QString& pitanje)> pitanje;
        // Izb_Dana on the period's values (blnIzbor set when confirmed).
        std::function<void(izbori::Dana& d)> izborDana;
        // Izb_Za_Prenos on the kinds (rsZ, its Prenos and Stavke flipped in place), with or
        // without the Stavke column: true when the user confirmed.
        std::function<bool(RecordSet& rsZ, bool blnStavke)> izborZaPrenos;
        // F_Racunari_Izbor: the chosen computer's Rac_Id (0 when none) and Rac_ConnectionString.
        std::function<std::pair<int, QString>()> izborRacunaraSaId;
    };
    // Gives back the one it replaces.
    static Razgovor postaviRazgovor(Razgovor r);

    // The ids on the transfer database.
    int srv_lngAgnId = 0;
    int srv_lngPlIdAgencije = 0;
    int srv_lngPlIdKomitenta = 0;
    int srv_lngPjIdKomitenta = 0;
    int srv_lngKomId = 0;

    RecordSet rsZlista;
    RecordSet rsZJedno;
    RecordSet rsSlista;
    RecordSet rsSJedno;
    RecordSet rsPRLista;
    RecordSet rsPRJedno;
    RecordSet rsRobe;
    RecordSet rsROBA;
    RecordSet rsPrenos;
    RecordSet rsIzborZaPrenos;

    // The menu's entries: the id step, the sending, then the transfer connection closed (when
    // the id step succeeded). The client firm's only with "PRENOS" = "KOMITENT", the business
    // unit's only for a unit.
    Q_INVOKABLE void PrenosOdKomitentaNaServer();
    Q_INVOKABLE void PrenosOdPoslovneJediniceNaServerZaPrenos();
    // The code lists copied into a chosen computer's database: legal persons, natural persons
    // and the firm's articles into a business unit's, legal and natural persons into head
    // office's. Only what is missing there is added, by PIB, JMBG and code; rows without a key
    // are left. The transfer connection and its string are put back afterwards, on every path.
    Q_INVOKABLE void PrenosSifarnikaNaPoslovnuJedinicu();
    Q_INVOKABLE void PrenosSifarnikaUCentralu();
    // rsPrenos: the kinds offered with their counts on the main connection.
    void NapuniListuZaPrenosSifarnikaUPoslovnuJedinicu();
    void NapuniListuZaPrenosSifarnikaUCentralu();
    void NapuniListuZaPrenosDokumenataUCentralu();
    // The sales agent's database brought up to date from head office's (the three questions
    // asked first), then its new orders sent there; always 0. A failed connection ends it.
    Q_INVOKABLE int SinhronizacijaAkvizitera();
    // Asks the period and fills rsIzborZaPrenos (the kinds offered) and rsPrenos (their
    // documents by date); not confirmed: both stay as they were.
    void NapuniListuZaPrenos();
    // The writers of this class, registered under their codes.
    static void registrujPisce();
    // The receivers of this class ("UR", "AUR", "IR", "AIR", "MENJ", "PIS", "PAZ", "I", "MPR"),
    // registered by code.
    static void registrujPrijemnike();
    // The stock writer under its sixteen codes and the nine stock receivers.
    static void registrujRobnePisce();
    static void registrujRobnePrijemnike();

    // The id steps: true when this side's ids are set.
    bool PostavljanjeIDova();
    bool PostavljanjeIDova_Agencija();
    bool PostavljanjeIDova_Centrala_PJ(int lngPjId);
    bool PostavljanjeIDova_PJ_Centrala();

    // Headers. Dodaj numbers the header (Zprn_Red_Br: the agency's highest plus 1) and gives the
    // new Zprn_Id; 0 after a reported error. The changing members give false after one.
    int Dodaj(const prenos::ZaglavljePrenosa& z);
    bool Izmeni(const prenos::ZaglavljePrenosa& z);
    // Lists and views ignore errors: a failed one leaves its record set unset. A delete that
    // failed gives false; Brisi takes the header's rows with it.
    void Izlistaj(int lngAgnId, int lngPlIdKomitenta, int lngPjIdKomitenta);
    void Vidi(int lngZprnId);
    bool Brisi(int lngZprnId);

    int DodajStavku(const prenos::VrednostPrenosa& v);
    bool IzmeniStavku(const prenos::VrednostPrenosa& v);
    void IzlistajStavke(int lngZprnId);
    void VidiStavku(int lngSprnId);
    bool BrisiStavku(int lngSprId);

    // The code is not sent by the change.
    int DodajRobu(const prenos::RobaPrenosa& r);
    bool IzmeniRobu(const prenos::RobaPrenosa& r);
    void IzlistajRobu(int lngZprnId);
    void VidiRobu(int lngStvrId);
    bool BrisiRobu(int lngStvrId);

    int DodajPrihodRashod(const prenos::PrihodRashodPrenosa& p);
    bool IzmeniPrihodRashod(const prenos::PrihodRashodPrenosa& p);
    void IzlistajPrihodRashod(int lngZprnId);
    void VidiPrihodRashod(int lngPrId);
    bool BrisiPrihodRashod(int lngPrId);

    // The list goes into rsSlista, the row into rsSJedno.
    int DodajDodatniPodatak(const prenos::DodatniPodatak& d);
    bool IzmeniDodatniPodatak(const prenos::DodatniPodatak& d);
    void IzlistajDodatnePodatke(int lngZprnId);
    void VidiDodatniPodatak(int lngDpId);
    bool BrisiDodatniPodatak(int lngDpId);
    // "" when the header has no such field.
    QString DajVrednostDodatnogPodatka(int lngZprnId, const QString& strPolje);

    // -1 when none; 0 after a reported error.
    int NadjiAgenciju(int lngPlIdAgencije);
    int DodajAgenciju(int lngPlIdAgencije, const QString& strNaziv);

    // The document type of that code on the transfer database.
    int DajDokIdNaServeru(const QString& strOznaka);

    // Takes a transfer record in as a local document of its kind: -1 when one was made and the
    // record marked taken in (Zprn_Preneto, Zprn_Agn_Ident), 0 otherwise (marked already, no
    // receiver for its code, nothing to take in, failure). The document and the mark go in as
    // one unit: the mark is set under the row's lock just before the local commit, and only on
    // a record carrying neither mark; a failed local commit clears it again.
    Q_INVOKABLE bool PrenosDokumentaUAgenciju(int lngZprnId);
    // Posts a transfer record's values straight into a new local voucher through the code's
    // first scheme: -1 when posted (Zprn_Proknjizeno set the same way), 0 otherwise.
    Q_INVOKABLE bool ProknjizavanjeDokumentaUAgenciju(int lngZprnId, int srv_lngKomId,
                                                      bool blnOtvoriti);
    // The voucher from the values in rsSlista: its id, 0 when nothing was posted (no scheme,
    // every sum 0, a failure: nothing written). With blnKnjizenjeIzPrenosa a scheme line's
    // stock location is matched to the sending firm's location of the same ordinal; lngZknId
    // other than 0 is not supported (0 is returned).
    // With blnOtvoriti the new voucher's offer to open it is left in OdlukaKnjizenja, for the
    // caller (FinansijskoKnjizenje::Odluci).
    int Proknjizi_U_Finansijsko(const QString& strDokOznaka, int lngZprnId, const QString& strBrDok,
                                const QDateTime& datDatum, int lngZknId, bool blnOtvoriti,
                                const QString& strSufiks, const QDateTime& datDatumKnjizenja,
                                bool blnKnjizenjeIzPrenosa, int srv_lngKomId);
    FinansijskoKnjizenje::Odluka OdlukaKnjizenja;

  protected:
    // The openings of the transfer connection; each puts a new connection on cnPrenos (its
    // schema applied) and sets strKonekcijaZaPrenos. False after the failure messages.
    bool KonektujServerZaPrenos(const QString& strKatalog);
    bool KonektujBazuZaPrenos(const QString& strKatalog);
    bool KonektujRacunarZaPrenos(const QString& strKatalog);
    bool DiskonektujServerZaPrenos();

    // The element of that name for the document code (created when missing); -1 when no type
    // has the code, 0 after an error.
    int NadjiKeIdNaServeruZaPrenos(const QString& strDokOznaka, const QString& strElement,
                                   const QString& strOpis);

    // The send driver; protected for tests.
    void PosaljiDokumente();
    // Writers: the new Zprn_Id; 0 when the type is missing on the transfer database or the
    // document was not written; -1 when it was refused (after the messages).
    int PosaljiIzlazniRacun(int lngZirId, bool blnStavke);
    void PosaljiIzlazneRacuneZaPeriod(const QDateTime& dtOd, const QDateTime& dtDo);
    // The writers of the other kinds; the goods-row choice is not used (a retail invoice always
    // sends its lines, the others never). After the header a failure shows the kind's "... nije
    // uspe{no prenet!" and gives -1, nothing of the document written, the document unmarked.
    int PosaljiUlazniRacun(int lngZurId, bool blnStavke);
    int PosaljiAvansniIzlazniRacun(int lngZiaId, bool blnStavke);
    int PosaljiAvansniUlazniRacun(int lngZuaId, bool blnStavke);
    int PosaljiPazar(int lngPazId, bool blnStavke);
    int PosaljiIzvod(int lngZizId, bool blnStavke);
    int PosaljiPismo(int lngPisId, bool blnStavke);
    int PosaljiMaloprodajniRacun(int lngZimId, bool blnStavke);
    // Not called by the driver, which sends these kinds through the stock writer.
    int PosaljiPrenosnicu(int lngZprenId, bool blnStavke);
    int PosaljiTrebovanje(int lngZtrId, bool blnStavke);
    // The stock writer of the sixteen stock kinds: the header by the kind's fixed columns, its
    // values each with its own location, the lines when asked, the kind's additional data; -1
    // when already sent (unless "SELVAR" or "BREM") or refused, after the messages.
    int PosaljiRobniDokument(const QString& kod, int id, bool blnStavke);

    // Receivers: the new local document's id; 0 when there is nothing to take in (after its
    // message); -1 after "Greska prilikom prenosa!!!". Each writes its document in one local
    // transaction that also carries the record's mark.
    int PrenesiUlazniRacun();
    int PrenesiAvansniUlazniRacun();
    int PrenesiIzlazniRacun();
    int PrenesiAvansniIzlazniRacun();
    int PrenesiMenjacnicu();
    int PrenesiPismo();
    int PrenesiPazar();
    int PrenesiIzvod();
    int PrenesiMaloprodajniRacun();
    // The stock receivers: unposted local documents through their areas' adding operations.
    int PrenesiPocetnoStanje();
    int PrenesiTrebovanje();
    int PrenesiPredajnicu();
    int PrenesiInternoTrebovanje();
    int PrenesiPrenosnicu();
    int PrenesiInternuOtpremnicu();
    int PrenesiInternuPrijemnicu();
    int PrenesiOtpremnicu();
    int PrenesiPrijemnicu();

  private:
    // The copiers and the synchronisation's steps; a copier raises Greska on a failure.
    void prenosSifarnika(bool naJedinicu);
    void PrenesiPravnaLicaNaServer();
    void PrenesiFizickaLicaNaServer();
    void PrenesiRobuNaServer();
    void UskladiRobuNaServeru();
    void PrenesiPoslovneJediniceNaServer();
    void PreuzmiPravnaLicaIzCentrale();
    void PreuzmiPoslovneJediniceIzCentrale();
    void PreuzmiRobuIzCentrale();
    void PreuzmiLagerIzCentrale();
    void PosaljiPorudzbineUCentralu();
    // The local articles the goods step found or made, by code, for the stock step.
    QHash<QString, int> robaAkvizitera_;
    struct Kes;
    struct Prijem;
    struct PaketSlanja;
    // One document's records and its mark as one unit: the rows in one transaction on the
    // transfer database, committed just before the local one that marks the document (a failed
    // local commit deletes the header again). The new Zprn_Id; 0 when the header was not written
    // (after "Neuspesno formiranje naloga!"); a later failure is reported, then the package's
    // failure message gives -1, without one 0.
    int posaljiPaket(PaketSlanja& p);
    // The writers' look-ups, kept for the send when found: the document type, a partner, a stock
    // location within the sending firm, a posting element, a cost type (-1 for none or one
    // without a mark).
    int dokumentSlanja(const QString& kod);
    int partnerSlanja(int lngPlId);
    int lagerSlanja(int lngZlgId);
    int elementSlanja(const QString& kod, const QString& element);
    int tipSlanja(int lngTurId);
    // How a kind's booking values carry their cost type, stock location, partner and account.
    struct PravilaVrednosti {
        bool tip = false;      // the row's cost type mapped when above 0, else 0
        int lager = -1;        // this location on rows with one; -1: the row's own mapped
        bool partner = false;  // the row's partner mapped
        bool racun = false;    // Trac_Id as listed
    };
    // The code's booking values of the document into the package, each mapped; false when they
    // cannot be read or one cannot be mapped.
    bool vrednostiSlanja(PaketSlanja& p, const PravilaVrednosti& r);
    // The cost rows of an incoming invoice or advance (columns <prefiks>_Iznos and _Porez), each
    // with its cost type mapped; none: one row from the header. False when a type cannot be had.
    bool troskoviSlanja(PaketSlanja& p, RecordSet& t, const char* prefiks, int turId, int porId,
                        double vrednost, double porez);
    // A transfer or a requisition: header and booking values, its ledger flag.
    int posaljiRobni(const QString& kod, int id, const QString& neuspeh, int redBr,
                     const QString& brDok, const QDateTime& datum, const QString& napomena);
    // The local transaction of one receiver: `pisi` writes the document (its id, raising Greska
    // on any failure) and the mark goes with the commit; -1 after the failure message.
    int uJediniciPrijema(const std::function<int()>& pisi);
    // A receiver's message, shown once its transaction ended (at once outside a taking-in);
    // title "Prenos" unless given.
    void porukaPrijema(const QString& tekst, const QString& naslov = {});
    // A receiver's refusal after its message: its transaction is rolled back, then "Greska
    // prilikom prenosa!!!" and -1, without a report.
    struct PrijemOdbijen {};
    // A stock receiver's refusal: its message, then "Greska prilikom prenosa!!!"; -1.
    int odbijPrijem(const QString& naslov, const QString& tekst);
    // The record's additional datum ("" when absent), the record's data read once; a failed
    // read fails the taking-in.
    QString dodatniPrijema(const QString& polje);
    int dodatniZprn_ = 0;
    QHash<QString, QString> dodatni_;
    // Local articles by code (never made by a taking-in): id (-1 none) and tax rate (-1 not
    // read yet).
    QHash<QString, std::pair<int, int>> robePrijema_;
    // The local stock location of the first value with a Zlg_Id (created when missing), 0 when
    // none.
    int lagerIzVrednosti();
    QString napomenaPrijema() const;
    // The local counterpart of the sending business unit, 0 when a whole firm sent.
    int jedinicaPrijema();
    // The local partner of a transfer partner (0 for none); one that cannot be had fails the
    // taking-in.
    int partnerPrijema(int plIdPrenos);
    Prijem* prijem_ = nullptr;
    int zprnId_ = 0;         // the record being taken in or posted
    QHash<int, int> sheme_;  // the first scheme of each document type, read once
    bool shemeUcitane_ = false;
    QHash<int, RecordSet> linijeSheme_;  // the lines of each scheme used, read once
    QHash<QString, int> dokumentiPrijema_;
    // Transfer ids mapped to local partners and cost types: those of committed units, and those
    // of the unit in progress (kept only once it committed).
    QHash<int, int> partneriPrijema_, tipoviPrijema_, noviPartneri_, noviTipovi_;
    // The same for the values' stock locations (a location may be made by the unit).
    QHash<int, int> lageriVrednosti_, noviLageriVrednosti_;
    void zavrsiJedinicu(bool potvrdjena);
    // The local articles (id, tax rate) by code and stock locations by ordinal a run found: the
    // receivers make none.
    QHash<QString, std::pair<int, int>> artikliPrijema_;
    QHash<int, int> lageriPrijema_;
    // The local cost type: -1 for none; a failed look-up fails the taking-in.
    int tipPrijema(int turIdPrenos);
    static const Razgovor& razgovor();
    bool DokumentSePrenosi(const QString& strOznaka, bool* blnStavke);
    void IzlistajZaPrenosNaServerZaPrenos(const QString& strProcedura, const QDateTime& dtOd,
                                          const QDateTime& dtDo, RecordSet& rs);
    void DodajVrstuSaPartnerom(int vrsta, const QDateTime& dtOd, const QDateTime& dtDo);
    void DodajVrstuBezPartnera(int vrsta, const QDateTime& dtOd, const QDateTime& dtDo);
    void dodajVrstu(int vrsta, const QDateTime& dtOd, const QDateTime& dtDo, bool saPartnerom);
    Kes& kes();
    // The records' writes that raise Greska, for a document's transaction; the public members
    // report instead.
    // The number trimmed unless kakoJeste (the takings' " 12").
    int upisiZaglavlje(const prenos::ZaglavljePrenosa& z, bool kakoJeste = false);
    int upisiStavku(const prenos::VrednostPrenosa& v);
    int upisiRobu(const prenos::RobaPrenosa& r);
    int upisiPrihodRashod(const prenos::PrihodRashodPrenosa& p);
    int upisiDodatniPodatak(const prenos::DodatniPodatak& d);
    // The packet's rows under header zprnId, in the transfer transaction, without waiting for
    // their keys: on PostgreSQL they go with its commit, where a row not written fails it.
    void posaljiRedove(PaketSlanja& p, int zprnId);
    int NadjiPlIdKomitentaNaServeru();
    int NadjiPjIdKomitentaNaServeru();
    int DajPjIdNaServeru(int lngPjId);
    int NadjiPlIdMaticneFirmeNaServeru();
    int NadjiPlIdKomitentaPoPIBu();
    int PostaviAgencijuIKomitenta(int lngPlIdAgencije, int lngPlIdKomitenta, bool blnPJ);
    // The pair of the agency and the client: its Kom_Id, added when missing (0 when it cannot
    // be); sets srv_lngKomId.
    int ParAgencijeIKomitenta(int lngAgnId, int lngPlIdKomitenta);
    bool otvoriPrenos(const QString& konString, const QString& lozinka);
    void zatvoriSkupove();

    DBAccess& dba();
    clsPravnaLica_BUS& pravnaLica();

    std::unique_ptr<DBAccess> dba_;
    std::unique_ptr<clsPravnaLica_BUS> pravnaLica_;
    std::unique_ptr<Kes> kes_;
    int lngPlIdAgencije_ = 0;  // the agency the client picked (local), 0 until then
    int brojac1_ = 0;
    int brojac2_ = 0;
};

}  // namespace zorel
