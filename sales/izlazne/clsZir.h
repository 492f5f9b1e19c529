// clsZir: the outgoing invoice header (Zi_Rac). It proposes the ordinal and number of a new
// invoice, checks and saves a header, loads one into its properties, lists invoices, deletes an
// invoice with what hangs on it, posts it to stock and back, keeps its tax totals and revenue
// lines, and its cash-discount rules and payment schedule. A caller reuses one instance for many
// invoices; the properties stay between calls.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace zorel {

// The register's criteria, in place of a WHERE text; each one set narrows the list.
struct UslovZir {
    std::optional<QDateTime> od, doDatuma;  // Zir_Datum, both days included
    std::optional<int> zirId, plId, flId, zlgId, godina;
    std::optional<bool> ino, proknjizeno, proknjizenoFin, storno;
};

class clsZir {
  public:
    clsZir();
    ~clsZir();
    clsZir(const clsZir&) = delete;
    clsZir& operator=(const clsZir&) = delete;

    // ---- Properties
    int lngZirId = 0;
    int lngZlgId = 0, lngMagId = 0, lngPlId = 0, lngFlId = 0, lngPjIdKupca = 0,
        lngPjIdKomitenta = 0, lngOjId = 0, lngFlIdAkviziter = 0, lngFlIdOdgovornoLice = 0,
        lngFlIdFakturisao = 0, lngFlIdVozac = 0, lngFlIdMagacioner = 0, lngNplId = 0, lngTrId = 0,
        lngBankIdPosrednik = 0, lngValId = 0, lngTirId = 0, lngZiprId = 0, lngZiporId = 0,
        lngUgoId = 0;
    int lngRedBr = 0;
    QString strBrdok;
    // The number PostaviInicijalneVrednosti proposed (and whether it counts per stock location):
    // a strBrdok still equal to it at Dodaj is a proposal, taken again under the lock.
    QString strPredlozeniBrdok;
    bool blnBrojPoLageru = false;
    QDateTime datDatum, datValuta, datDPO;
    QString strBrIzjave;
    QDateTime datDatIzj;
    double dblVrednost = 0, dblPorez = 0, dblKurs = 0, dblNabavnaVrednost = 0;
    QString strNacinIsporuke, strMestoIsporuke, strOsnov, strOsoba, strOdgovornoLice, strNapomena,
        strNapomenaOpo, strBrojKontrolnika;
    bool blnImaPorez = true;
    bool blnKnj = false, blnKnjFin = false, blnStorno = false, blnIno = false;
    bool blnPoklon = false, blnZalog = false, blnReeksport = false;
    // Names of what the header points to (PostaviSvojstva).
    QString strPL, strPiBKupca, strFl, strFlAkviziter, strFlOdgovornoLice, strFakturista, strVozac,
        strMagacioner, strLager, strMestoLagera;
    bool blnZlgProdCen = false, blnZlgFinansijski = false;
    QString strMagacin, strNacinPlacanja, strTrBroj, strBanka, strTekuciRacun, strBankaPosrednik,
        strValuta, strValutaOznaka;
    int lngZiprRedBr = 0;
    QString strZiprBrDok;
    int lngZiporRedBr = 0;
    QString strZiporBrDok, strUgo, strOj;
    int lngPjKomitentaRedBr = 0;
    QString strPjKomitenta;
    int lngPjKupcaRedBr = 0;
    QString strPjKupca, strTirNaziv, strTirOznaka;
    int lngOtp = 0, lngBrojStavki = 0;
    // Tax totals (IzracunajPorez).
    double dblIznosBezPoreza = 0, dblIznosPorezaZaUplatu = 0, dblUkupanIznosPoreza = 0,
           dblPorez17 = 0, dblPorez3 = 0;
    // Not stored: a cash invoice (the entry dialog and the prints set and read it).
    bool blnGotovinski = false;

    RecordSet rsLista;  // the last list
    RecordSet rsKasse;  // IzlistajKasse and the FARM lists
    RecordSet rsKassa;  // VidiKassu
    RecordSet rsVOPs;   // IzlistajVremenskeOdrednicePlacanja
    RecordSet rsVop;
    RecordSet rsTir;  // IzlistajTipoveIzlaznihRacuna

    // ---- Header
    // The properties of a new invoice of the series; lngZlgIdZaBroj above 0 narrows the number
    // (not the ordinal) to that stock location. False on an error.
    bool PostaviInicijalneVrednosti(bool blnInostrani, int lngZlgIdZaBroj = 0);
    bool PostaviSvojstva(int lngZirId);
    // The same for a print: without the sums over the lines (lngBrojStavki and
    // dblNabavnaVrednost stay as they were).
    bool PostaviSvojstvaZaStampu(int lngZirId);
    // Whether another invoice of the active firm and series has that ordinal in the year of
    // datDatum (lngZirId above 0: that invoice left out). Errors give false.
    static bool RedniBrojPostoji(int lngRedBr, const QDateTime& datDatum, bool blnIno,
                                 int lngZirId);
    bool PostaviElementarnaSvojstva(int lngZirId);
    // The new Zir_Id; 0 refused by the checks (after the message); -1 on an error. The ordinal
    // lngRedBr and the number strBrdok are taken when the invoice is added, under one lock: an
    // ordinal of the firm, year and series that is taken by then becomes the next free one
    // (lngRedBr then holds it), and so does a proposed number (strBrdok); a number typed or set
    // by the caller that another invoice of its scope has is refused ("Broj dokumenta ve}
    // postoji !").
    int Dodaj();
    // The id; 0 refused (a changed number that another invoice of its scope has among them);
    // -1 on an error or a missing row.
    int Izmeni(int lngZirId);
    // The header with its lines, revenue lines, own cash-discount rules, schedule lines and
    // journal rows in one transaction, its delivery notes untied; false (nothing removed) on a
    // refusal (advance closings or payment links hold it) or an error.
    bool Brisi(int lngZirId);
    // The active firm's invoices that meet the criteria; a failure shows "Gre{ka pri
    // osve`avanju." and keeps the list.
    void NapuniListu(const UslovZir& uslov = {});
    // The list's query on the engine `motor` (Dijalekt::Motor): the rows that meet `gde` (over
    // Zi_Rac z), the lines and delivery notes summed for the ids `izabrani` selects alone; in
    // the list's order (the year of the date, the ordinal, the id).
    static QString UpitListe(int motor, const QString& izabrani, const QString& gde);
    void NapuniListuZaPrenosPodatakaUAgenciju(const QDateTime& dtOd, const QDateTime& dtDo);
    // The driver of the buyer's latest invoice that has one; 0 when none.
    int DajZadnjegVozaca(int lngPlId);
    void IzlistajTipoveIzlaznihRacuna();

    // ---- Invoicing runs. Each invoice, header and lines, is written whole or not at all; an
    // error stops the run with its message and the invoices written before it stay.
    // The answers the screen gathered for a contract run.
    struct UlazFakturisanja {
        int zlgId = 0;
        QDate mesec, datum;
        int trId = 0;
        double kurs = 0;
        int mod = 0;  // the billing mode: 2 or 3; 0 without a choice
        bool brojeviUgovora = false;
    };
    // One invoice per active contract of the billing mode.
    void MesecnoFakturisanje(const UlazFakturisanja& u);
    // The answers of a tenant run: the starting ordinal and, for the contracts' run, the option
    // (1 to 3), the rate and the location chosen per contract without a unit (Ugo_Id, Zlg_Id;
    // lageriIzabrani once the screen asked).
    struct UlazBrem {
        QDate mesec, datum;
        int trId = 0;
        int redBr = 0;
        int opcija = 0;
        double kurs = 0;
        QHash<int, int> lageri;
        bool lageriIzabrani = false;
    };
    // What a tenant run needs before it writes anything; none: it ran or stopped.
    struct PotrebaBrem {
        bool redBr = false;   // another starting ordinal, opening on predlog (the next free)
        bool zauzet = false;  // the typed one's run is taken (not only untyped)
        int predlog = 0;
        struct Ugovor {
            int Ugo_Id = 0;
            QString Ugo_Br_Dok;
        };
        std::vector<Ugovor> bezJedinice;  // contracts without a unit, in their order
    };
    // Tenant billing: one invoice per active tenant from the month's rent items, and one per
    // active contract of the option's mode, numbered from the starting ordinal.
    PotrebaBrem MesecnoFakturisanje_BREM_Stanarine(const UlazBrem& u);
    PotrebaBrem MesecnoFakturisanje_BREM_Po_Ugovorima(const UlazBrem& u);
    struct UlazPekare {
        int zlgId = 0;
        QDate od, doDana, datum;
        int trId = 0;
    };
    // One invoice per buyer and business unit of the period's uninvoiced delivery notes; the
    // notes are tied to their invoice.
    void MesecnoFakturisanjeZaPekare(const UlazPekare& u);
    // The invoice with its lines copied unposted into the firm lngKomId (the register chose
    // it), articles matched by code and created there when missing, all or nothing: the new id;
    // 0 when lngZirId or lngKomId is 0 (the choice cancelled) or the header refused; -1 after
    // an error (reported).
    int KopiranjeRacunaZaDrugogKomitenta(int lngZirId, int lngKomId);

    // ---- Posting to stock
    // A posting refused for want of stock leaves its shortage list in rsManjak ("Naziv",
    // "Vrednost": the balance less the quantity, per line over its position) for the caller to
    // show (sales/izlazne/PrikazManjka.h); every other outcome leaves rsManjak closed.
    bool Proknjizi(int lngZirId);
    RecordSet rsManjak;
    bool Rasknjizi(int lngZirId);

    // ---- Totals, revenue lines, supply date
    // Zir_Ima_Porez of the invoice; Greska when the invoice does not exist.
    static bool ImaPorez(int lngZirId);
    void IzracunajPorez(int lngZirId);
    bool PostaviSvojstvaVrednosti(int lngZirId);
    int IzmeniVrednosti(int lngZirId);
    bool IzracunajPrihode(int lngZirId);
    // The one writer of an invoice's stored totals: Zir_Vrednost the sum of its lines' values
    // rounded to cents, Zir_Porez the sum of their tax as the lines carry it (0 and 0 without
    // lines). Every writer of lines or of the tax flag calls it inside its transaction; Greska
    // on an error.
    static void PreracunajIznose(int lngZirId);
    // The same in its two steps, for a writer that reads before it writes: the sums of the
    // lines as they stand, then the totals written from them (not waited for).
    struct Iznosi {
        double vrednost = 0, porez = 0;
    };
    static Iznosi SaberiIznose(int lngZirId);
    static void UpisiIznose(int lngZirId, const Iznosi& iznosi);
    QString DajDatumPrometa(int lngZirId, bool blnPrikazatiSve);
    // The sales calculation of the invoice in the report viewer; a failed read ends it with a
    // message.
    void StampaKalkulacije(int lngZirId);

    // ---- Cash-discount rules. The rules of the level the ids select, with Grp_NAZIV and
    // Rob_NAZIV; an error leaves rsKasse without rows.
    void IzlistajKasse(int lngKomId, int lngPlId, int lngZirId);
    void VidiKassu(int lngKskId);
    // For the active firm: the new Ksk_Id; -1 when none came back; 0 after a reported error.
    int DodajKassu(int lngPlId, int lngZirId, int lngGrpId, int lngRobId, bool blnZaValutu,
                   int lngRokOd, int lngRokDo, double dblProcenat);
    // False when the change failed (reported).
    bool IzmeniKassu(int lngKskId, bool blnZaValutu, int lngRokOd, int lngRokDo,
                     double dblProcenat);
    // False when the delete failed.
    bool BrisiKassu(int lngKskId);
    // One row per rule of the invoice with Ksk_Rok_Do and Iznos (the discount for paying
    // within the rule's days).
    void IzlistajKassuZaStampu_FARM(int lngZirId);
    // The invoice's rules with Iznos on the share of one tax rate.
    void IzlistajKassuZaObracun_FARM(int lngZirId, int lngPorId);

    // ---- Payment schedule of an invoice or a pre-invoice (the other id 0).
    void IzlistajVremenskeOdrednicePlacanja(int lngZirId, int lngZiprId);
    int DodajVremenskuOdrednicuPlacanja(int lngZirId, int lngZiprId, const QString& strOpis,
                                        double dblProcenat);
    bool IzmeniVremenskuOdrednicuPlacanja(int lngVopId, const QString& strOpis, double dblProcenat);
    bool BrisiVremenskuOdrednicuPlacanja(int lngVopId);

    // The numbering scope of the ordinal: the firm, the year of datDatum and the series, the
    // invoice lngZirId left out.
    RedniBroj::Opseg OpsegRednogBroja(int lngZirId) const;
    // The numbering scope of the number: the ordinal's (with sveGodine every year's: a
    // proposal, which carries the current year's suffix, is free whatever the invoice's date),
    // and the stock location lngZlgId when numbers count per location; under the ordinal's lock.
    RedniBroj::Opseg OpsegBroja(int lngZirId, bool poLageru, bool sveGodine = false) const;
    // The next number of the series (per lngZlgId when poLageru) with the current year's suffix
    // that no invoice of any date has.
    QString SledeciBroj(bool poLageru) const;
    // The same of width `duzina`, of the location lngZlgId (0: all).
    static QString SledeciBroj(bool blnIno, int lngZlgId, int duzina);
    // In a transaction of cnBaza, under the numbering lock: whether invoice lngZirId may be
    // written with this number, date and location: the stored number kept in its scope, or one
    // no other invoice of the new scope has.
    static bool BrojSlobodanZaIzmenu(int lngZirId, const QString& strBrdok,
                                     const QDateTime& datDatum, int lngZlgId, int lngRedBr,
                                     std::optional<bool> blnStorno);
    // Whether the number of an invoice with this ordinal is kept unique: not a storno (it keeps
    // its invoice's number) nor a book entry without an ordinal (opening balances: "PS").
    static bool BrojJedinstven(int lngRedBr, bool blnStorno);

  private:
    bool postaviSvojstva(const char* procedura, int lngZirId);
    bool Proveri();
    int odbijenRedniBroj();
    int odbijenBroj();
    // The posting's part: the loaded header's totals saved after its checks (the rest of the
    // header is as loaded), and the revenue lines rebuilt for an invoice known to have lines.
    int izmeniIznose(int lngZirId);
    bool obnoviPrihode(int lngZirId);
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
