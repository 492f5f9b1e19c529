// clsZaglavljeMLPracuna: the retail invoice header (Zim_Rac, document "MPR"). It proposes the
// number of a new invoice, adds the row with one payment row per payment method and its
// activity row in one transaction (the ordinal taken under the numbering lock), changes the row,
// and loads it in four degrees of detail. Errors are not reported: -1 or false is the sign.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The criteria of the invoice lists, each bound as a value; an unset one does not narrow.
struct UslovZim {
    std::optional<QDateTime> od, doDatuma;  // Zim_Datum from, up to (both compared as given)
    std::optional<int> zimId, plId, flId, flIdProdavac, kasId, korId;
    std::optional<int> nplId;          // a payment row of that method with an amount above 0
    std::optional<int> robId;          // a line of that article
    std::optional<int> pjIdKomitenta;  // the issuing unit; 0: invoices without one
    std::optional<bool> proknjizeno, odstampan;
};

class clsZaglavljeMLPracuna {
  public:
    clsZaglavljeMLPracuna();
    ~clsZaglavljeMLPracuna();
    clsZaglavljeMLPracuna(const clsZaglavljeMLPracuna&) = delete;
    clsZaglavljeMLPracuna& operator=(const clsZaglavljeMLPracuna&) = delete;

    int lngZimId = 0, lngPazId = 0, lngZuoID = 0, lngZprenId = 0, lngKasId = 0, lngZiporId = 0,
        lngZiprId = 0, lngKorOprId = 0, lngStolId = 0, lngRedBr = 0, lngRedBrKIF = 0;
    QString strBrdok;
    QDateTime datDatum, datVreme, datValuta;
    double dblNabVred = 0, dblVrednost = 0, dblPlaceno = 0;
    QString strNapomena, strFl;
    int lngFlId = 0;
    QString strPL;
    int lngPlId = 0;
    QString strFlProdavac;
    int lngFlIdProdavac = 0;
    bool blnProknjizeno = false, blnOdstampan = false;
    QString strBrFiskIsecka, strStolOznaka, strKasa, strKorisnik;
    int lngPjIdKomitenta = 0, lngPjRbrKomitenta = 0;
    QString strPjKomitenta;
    int lngPjIdKupca = 0;
    QString strPjKupca;
    int lngVpkId = 0;
    QString strPlatnaKartica;
    int lngSmrId = 0;
    QString strSmrNaziv, strSmrOznaka, strOznakaVozila;
    int lngFlIdVozaca = 0;
    QString strVozac;

    RecordSet rsLista, rsNpl, rsStatusi;

    // The next ordinal of the firm in the computer's year and its number; status 1, this
    // workstation's register and the signed-in user. A proposal: nothing is reserved.
    bool PostaviInicijalneVrednosti();
    // The new Zim_Id, -1 with nothing written. The ordinal is taken anew under the numbering
    // lock: one taken meanwhile gives the next free one (its proposed number rebuilt).
    int Dodaj();
    // The id written, -1 when there is no such row or on an error.
    int Izmeni(int lngZimId);
    bool PostaviSvojstva(int lngZimId);
    // The full load's SELECT of one invoice (:Id), also its view procedure s_Zim_Rac_Vidi.
    static QString UpitPunog();
    bool PostaviSvojstvaZaKasu(int lngZimId);
    bool PostaviElementarnaSvojstva(int lngZimId);
    bool PostaviSvojstvaZaProveruKnjizenja(int lngZimId);

    // ---- Lists, each a disconnected set by year of Zim_Datum, then Zim_Red_Br, of the active
    // firm's invoices that meet the criteria. A failing query raises its error.
    // rsLista := Zim_Rac.* with Temp_Id, Kupac ("PL:name;" then "FL:name;"), the names of the
    // buyers, seller and driver, card kind, purchase value, register, user, table, both units
    // and the status.
    void NapuniListu(const UslovZim& uslov = {});
    // rsLista := the computer's year's invoices neither posted nor printed of a value above 0,
    // Kupac the natural person's name when one is set, else the legal person's.
    void NapuniListuZaIzborNaKasi(const UslovZim& uslov = {});
    // rsLista := one row per bank-transfer payment row of an amount other than 0: Zim_Vrednost
    // that amount, Placeno the payment links' sum.
    void NapuniListuZaKnjigu(const UslovZim& uslov = {});
    // One invoice of the book into the properties; false after an error (what was read stays)
    // or when it is not in the book.
    bool PostaviSvojstvaZaKnjigu(int lngZimId);
    // rsStatusi := every status by Smr_Id.
    void NapuniListuStatusa();
    // rsLista := the turnover by article (s_MLP_Promet); rsNpl := by payment method. Errors are
    // reported by the data access and leave the set empty; false in every case.
    bool NapuniListuZaPromet(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo,
                             const QDateTime& dtVremeOd, const QDateTime& dtVremeDo, int lngKorId,
                             int lngSmrId, bool blnUsluge);
    bool NapuniListuZaPrometPoNacinimaPlacanja(int lngZlgId, const QDateTime& dtOd,
                                               const QDateTime& dtDo, const QDateTime& dtVremeOd,
                                               const QDateTime& dtVremeDo, int lngKorId,
                                               int lngSmrId, bool blnUsluge, int lngMod);
    // The value of the active firm's invoices printed on the fiscal device dated that day; 0
    // when none and after an error.
    static double DajVrednostDnevnogPrometa(const QDateTime& dtDatum);
    // Posted but not printed on the fiscal device, its status one that is fiscalised (neither
    // a return, a fiscal block nor a storno; none counts as a sale).
    static bool NijeFiskalizovan(bool blnProknjizeno, bool blnOdstampan, int lngSmrId);
    // The ordinals of the active firm's invoices of that day, of this workstation's register
    // when it has one, that are not fiscalised, in order; empty when none and after an error.
    static QList<int> DajNefiskalizovane(const QDate& dan);

    // The number of an ordinal as proposed: five digits at least, "-M/", the year's two digits.
    static QString BrojRacuna(int redBr, int godina);
    // rsLista := the invoice's lines per article type and tax: Tr_Id, Por_Id, Por_Stopa and
    // Iznos (the sum of Sim_Vrednost). A failing query raises its error.
    void NapuniListuGrupnoPoPorezima(int lngZimId);

    // ---- Posting to stock (document "MPR"), each call one unit of work on cnBaza (joining an
    // open transaction). The line check: "Ista roba, dve cene!!!" and "Nula koli~ina ili
    // cena!!!" (title "Kasa"), both always looked at; false when either was shown.
    bool ProveriStavkePreKnjizenja(int lngZimId);
    // The levellings at selling-price locations, the transfers of wholesale lines (a sale's
    // posted before its issues, a return's after them), the issues at the average, the journal
    // row, the catering work orders and the header saved, whole or nothing; false when refused,
    // already posted or failed. blnZaposniTransakciju: true, the posting commits when it is the
    // outermost; false, it joins the caller's transaction; a catering failure sets it false.
    // blnPromijeniDatum: the invoice moves to today with its number rebuilt.
    bool Proknjizi(int& lngZimId, bool& blnZaposniTransakciju, bool& blnPromijeniDatum);
    // The transfer (of the invoice and pair of locations, in the summary of the day and pair)
    // that took line lngSimId; -1 after an error.
    int NapraviPrenosnicu(int lngZimId, int lngSimId);
    // The reversal: the issues back at the lines' average, the levellings, transfers and work
    // orders unposted and deleted, the flag cleared; the journal row stays. Whole or nothing.
    bool Rasknjizi(int& lngZimId);
    // The invoice with its lines, payments, transfers, work orders, serial movements and journal
    // rows; false (nothing deleted) while it or a transfer or work order of it is posted, or
    // a payment link or an advance closing names it. A missing id gives true.
    bool Brisi(int lngZimId);
    // Catering: a work order per product line (posted unless the value is below 0), the
    // supplying location of goods lines, representation for the firm itself at cost; whole or
    // nothing.
    bool ProknjiziUgostiteljskiRacun(int lngZimId);

    // The catering bill on rptPorudzbaZaUgostitelje, straight to the current printer: true when
    // the printer took it; false for an id below 1 or an invoice that does not load. A failed
    // read of the lines or the firm raises its error.
    bool OdstampajRacunZaMiksa(int lngZimId);

  private:
    bool ucitaj(const char* clan, const QString& sql, int zimId, bool zaokruzi);
    bool sacuvajProknjizen(int zimId, bool promeniDatum, double vrednost);
};

}  // namespace zorel
