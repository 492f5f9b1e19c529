// clsSLG: the stock positions (table Stv_Lag), one article in one stock location with its
// running totals. It posts receipts and issues at the weighted average purchase price, reverses
// them, looks positions up and fills the position lists. Postings run inside the caller's
// transaction on cnBaza and open none of their own.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "stock/pozicije/UslovSLG.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

namespace zorel {

class clsSLG {
  public:
    clsSLG();
    ~clsSLG();
    clsSLG(const clsSLG&) = delete;
    clsSLG& operator=(const clsSLG&) = delete;

    // ---- The loaded position
    int lngSlgId = 0;
    int lngZlgId = 0;
    int lngRobId = 0;
    double dblKolUl = 0;
    double dblProsCen = 0;
    double dblProdCen = 0;
    QString strRobSifra;
    QString strRobNaziv;
    QString strRobJm;
    double dblKolIzl = 0;
    double dblNabVredUl = 0;
    double dblNabVredIzl = 0;
    double dblNabVred = 0;  // purchase value of the balance
    double dblProdVredUl = 0;
    double dblProdVredIzl = 0;
    double dblProdVred = 0;  // selling value of the balance
    double dblStanje = 0;
    double dblMinimalnaKolicina = 0;
    double dblMaksimalnaKolicina = 0;
    double dblOptimalnaKolicina = 0;
    QString strOznaka;

    RecordSet rsLista;  // the last list; an empty set when the object is created
    RecordSet rsJedan;  // NapuniListuZaProveruKolicina_FARM
    RecordSet rsIzbor;  // the look-up lists

    // ---- Record members
    // Zeroes the quantity, price, value and planning properties and empties the label; true.
    bool PostaviInicijalneNabVredi(int lngZlgId = 0);
    // Loads one position with its article's code, name and unit; false when it is missing or
    // a read fails.
    bool PostaviSvojstva(int lngSlgId);
    // DajSlgID and PostaviSvojstva in one read: the article's one position in the location
    // loaded and its Slg_Id; 0 when it has none, -1 with several or on an error (nothing
    // loaded then).
    int PostaviSvojstvaPozicije(int lngZlgId, int lngRobId);
    // Accepts every record.
    bool ProveraUnosa();
    // The new Slg_Id for the location and lngRobId with the eight totals of the properties,
    // planning quantities 0 and an empty label; 0 refused by the check, -1 on an error.
    int Dodaj(int lngZlgId);
    // Writes the eight totals to the row; its Slg_Id, 0 refused, -1 on an error or no row.
    int Izmeni(int lngSlgId);
    // Writes the planning quantities and the label; the Slg_Id, -1 on an error or no row.
    int IzmeniMinMaxKolicine(int lngSlgId);
    // Deletes the row; false on an error, without a message.
    bool Brisi(int lngSlgId);

    // ---- Look-ups (they see what the caller's open transaction wrote)
    // 0 when the article has no position in the location, -1 for several rows or an error.
    int DajSlgID(int lngZlgId, int lngRobId);
    // The article of the location whose code, old code or barcode (the one text given) equals
    // the text; -1 when none. A database error reaches the caller.
    int DajRobId(const QString& strSifra, const QString& strStaraSifra, const QString& strBarKod,
                 int lngZlgId);
    // The balance rounded to 3 decimals; -1 when there is no position or on an error. The
    // warehouse is accepted and not used.
    double DajStanje(int lngZlgId, int lngMagId, int lngRobId);
    // DajStanje of each article of a document's lines in one read: `tabela` and `kljuc` name
    // the lines' table and its header key, fixed in code ("Si_Rac", "Zir_Id"), `id` the header;
    // -1 for an article without a position. Empty on an error.
    QHash<int, double> DajStanjaDokumenta(int lngZlgId, const QString& tabela, const QString& kljuc,
                                          int id);
    // The quantity reserved on valid pre-invoices of the location (validity date today or
    // later, or none) from which no invoice was made, rounded to 3; -1 on an error.
    double DajKolicinuPoPredracunima(int lngZlgId, int lngRobId);

    // ---- Postings. Each returns the position's Slg_Id, or -1 when refused (the message, if
    // any, already shown); the caller then rolls its whole document back. After a success the
    // properties hold the position as written. Each movement is rounded to the decimals of its
    // total before it is added (quantities 6, purchase values and a line's selling value 10, a
    // selling value given with a line 2),
    // so that its reversal takes back exactly what it added.
    // Receipt at dblNabavnaCena (dblVrednost for a value-only line of quantity 0). A negative
    // quantity leaving at the average (blnPromenitiCenu) inside a posting frame keeps the value
    // it took out with the frame's document (Stv_Lag_Po_Proseku). A database failure is raised
    // to the caller.
    int ProknjiziUlaz(int lngZlgId, int lngMagId, int lngRobId, double dblKolicina,
                      double dblNabavnaCena, double dblProdajnaCena, double dblVrednost,
                      bool blnUraditiNivelaciju, bool blnPromenitiCenu, double dblProdajnaVrednost);
    // Issue at the position's average price; 0 for a service (nothing posted).
    int ProknjiziIzlaz(int lngZlgId, int lngMagId, int lngRobId, double dblKolicina,
                       double dblProdajnaCena, double dblVrednostIzlaza,
                       double dblProdajnaVrednost);
    // Reversal of a receipt with the receipt's own arguments; refused when it would leave the
    // balance below zero. A negative quantity that its posting sent out at the average takes
    // back the value kept with the frame's document, not quantity x dblNabavnaCena. strDok and
    // lngId take no part.
    int RasknjiziUlaz(int lngZlgId, int lngMagId, int lngRobId, double dblKolicina,
                      double dblNabavnaCena, double dblProdajnaCena, const QString& strDok,
                      int lngId, double dblVrednost, double dblProdajnaVrednost);
    // Reversal of an issue at the price the line recorded; -1 when there is no position.
    int RasknjiziIzlaz(int lngZlgId, int lngMagId, int lngRobId, double dblKolicina,
                       double dblProsecnaCena, double dblProdajnaCena, double dblVrednostIzlaza,
                       double dblProdajnaVrednost);
    // The location from which the cash register sells the article: -1 when it has no position
    // in a local retail or discount-supplied location (only the one numbered lngZlgRedBr when
    // that is set) or on any error; the one location; 0 when there are several, for the screen
    // to choose (F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu).
    int LagerRobeZaKasu(int lngRobId);

    // The check that follows a posting step: true, it checks nothing.
    bool ProveraStanja(int lngRobId);

    // ---- Lists (rsLista unless noted). Each returns 0; a failure shows "Gre{ka pri
    // osve`avanju." and keeps the previous list.
    // The stored positions: one location, every location's (lngZlgId 0) or one row per
    // article summed over them (blnZbirno); blnPorudzbe adds Poruceno and Raspolozivo.
    int NapuniListu(int lngZlgId, const UslovSLG& strUslov = {}, bool blnZbirno = false,
                    bool blnPorudzbe = false);
    // The positions as of the period dtOd..dtDo (both days) from the card: one location, every
    // position of the firm's active locations (lngZlgId 0) or one row per article (blnZbirno);
    // blnDonos the year's balance and what came before dtOd, blnPlanskaCena the planned price,
    // blnRacuni with unposted invoices, blnEksterniDokumenti the external documents' card. The
    // document type filter comes in strUslov ("Kartica.Dok_Id"); lngDokId is not used. A
    // failure reaches the caller (Greska).
    int NapuniListuNaDan(int lngZlgId, int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo,
                         const UslovSLG& strUslov = {}, const UslovSLG& strHaving = {},
                         bool blnZbirno = false, bool blnPorudzbe = false, bool blnRacuni = false,
                         bool blnDonos = false, bool blnPlanskaCena = false,
                         bool blnEksterniDokumenti = false);
    // The storekeeper's quantities of a location from dtOd to dtDo (both days included), with
    // the balance before dtOd as Donos; strHaving filters the list's own columns. A failure
    // reaches the caller (Greska).
    int NapuniListuZaMagacin(int lngZlgId, const QDateTime& dtOd, const QDateTime& dtDo,
                             const UslovSLG& strUslov = {}, const UslovSLG& strHaving = {});
    // The position chooser's list (lngMagId above 0: that warehouse of the location).
    int NapuniListuZaIzbor(int lngZlgId, int lngMagId, const UslovSLG& strUslov = {},
                           int lngZlgIdMlp = 0);
    int NapuniListuZaPredracun(int lngZlgId, const UslovSLG& strWhere = {});
    int NapuniListuZaPorudzbu_Realnu();
    int NapuniListuZaPovratnice(int lngZlgId, int lngZurId, int lngZirId);
    int NapuniListuZaMaloprodaju(const UslovSLG& strWhere = {});
    int NapuniListuZaMaloprodajuBREM(int lngZlgId);
    int NapuniListuLageraPoRobiZaMaloprodaju(int lngRobId);  // rsIzbor
    int NapuniListuZaRadniNalog();
    int NapuniListuSaSvimLagerima();
    int NapuniListuZaOdjavu(int lngZlgId, int lngPlId, int lngFlId, const QDateTime& dtDo,
                            const UslovSLG& strUslov = {}, const QString& strSta = {});
    int NapuniListuZaMinMaxKolicine(int lngZlgId);
    int NapuniListuZaNivelaciju(int lngZlgId, int lngTrId = 0, int lngGrpId = 0);
    int NapuniListuZaKnjizaru(int lngZlgId, const UslovSLG& strWhere = {});
    int NapuniListuZaPorudzbenicu(int lngPlId);
    int NadjiGdjeIma(int lngRobId, const UslovSLG& strWhere = {});  // rsIzbor
    int NadjiPoIDuZaKafic(int lngRobId);                            // rsIzbor
    int NapuniListuOtvorenihStavkiPrijemnice(int lngZlgId, int lngRobId);
    // The same for every article of a document's lines, by article: `tabela` and `kljuc` name
    // the lines' table and its header key, fixed in code ("Su_Pov", "Zup_Id"), `id` the header.
    int NapuniListuOtvorenihStavkiPrijemniceDokumenta(int lngZlgId, const QString& tabela,
                                                      const QString& kljuc, int id);
    int NapuniListuZaProveruKolicina_FARM(int lngRobId);  // rsJedan
    // The same for every article on the lines of a customer order, by article; without
    // `kolicine` only the positions' Rob_Id, with Raspolozivo 0 (no reservations read).
    int NapuniListuZaProveruKolicinaPorudzbe(int lngZiporId, bool kolicine);  // rsJedan
    int NapuniListuNaServeruZaPrenos(int lngZlgId);  // on the transfer database
    // Lists of other business kinds that no screen calls. The look-ups by code and barcode
    // fill rsIzbor; by code, without retail stock, the firm's other positions of the article.
    int NadjiPoSifri(const QString& strSifra);
    int NadjiPoBarKodu(const QString& strBarKod);
    int NapuniListuZaKafic();
    int NapuniListuZaIzborRobeNaKasiKafica();
    int NapuniListuZaSveju(int lngZlgIdKol, int lngZlgId, const UslovSLG& strUslov = {});
    int NapuniListuZaPrenosZaTambera();
    int NapuniListuZaCenovnik(int lngZlgId, const UslovSLG& strUslov = {});  // "Cenovnik"
    // The pharmacy's lists: balances with what orders, invoices and delivery notes hold back;
    // the lines of an invoice to return against; for ordering, what was sold dtOd..dtDo.
    int NapuniListuZaIzbor_FARM(int lngZlgId);
    int NapuniListuZaIzborZaPovratnicuKupca_FARM(int lngZirId);
    int NapuniListuZaIzborZaPovratnicuDobavljacu_FARM(int lngZurId);
    int NapuniListuZaNarucivanje_FARM(const QDateTime& dtOd, const QDateTime& dtDo);
    // The older retail and bookshop lists: a consignment location's stock per goods-receipt
    // line with what is left of it.
    int NapuniListuZaMaloprodajuStara();
    int NapuniListuZaKnjizaruStara();
    // A customer's invoice lines of a location with what sign-offs have not yet taken.
    int NapuniListuZaOdjavuKupca(int lngZlgId, int lngPlId);
    // The positions of a location that disagree with the year's card (quantities, purchase or
    // selling values; a missing card sum is 0) or with their own prices (selling value against
    // balance x selling price, purchase value against balance x average); the last flag given
    // chooses the check.
    int NapuniListuZaKontrolu(int lngZlgId, int lngGodina, bool blnKolicina, bool blnNabVred,
                              bool blnProdVred, bool blnNivelacija, bool blnProsCen);
    // The control of the location's opening stocks of the year after lngGodina: with the
    // quantity option the articles (Rob_Id, Rob_Sifra, Rob_Naziv, Stanje, Kolicina_PS) whose
    // summed opening quantity differs from their card balance of lngGodina; the other options
    // list nothing.
    int NapuniListuZaKontroluPS(int lngZlgId, int lngGodina, bool blnKolicina, bool blnNabVred,
                                bool blnProdVred, bool blnNivelacija);
    // Re-sums every position of the location from the year's card (s_Slg_Sumiranje), as
    // clsKartica::sumiranje does one.
    void SumiranjeLagera(int lngZlgId, int lngGodina);

    // ---- Balances and summaries from the card. The balances and lists show "Gre{ka pri
    // osve`avanju." ("Stavke lagera") on a failure and give 0, keeping rsLista.
    // The article's balance in the location up to the end of dtDo; 0 without movements.
    double DajStanjeRobeNaDan(int lngZlgId, int lngRobId, const QDateTime& dtDo);
    // The balance over the movements before that journal ordinal (just before that posting).
    double DajStanjeRobePreOtpreme(int lngZlgId, int lngRobId, int lngDnevRedBr);
    // Per day (Godina, Mesec, Dan) of the year of dtDo up to it: Kol_Ul and Kol_Izl.
    int NapuniDinamikuLagera(int lngZlgId, int lngRobId, const QDateTime& dtDo);
    // Per location of the firm holding a position of the article: Zlg_Id, Zlg_Naziv and the
    // balance of the year of dtDo up to it (Null without movements).
    int NapuniListuPoSvimLagerima(int lngRobId, const QDateTime& dtDo);
    // The movement per document kind from dtOd to dtDo, the set the caller shows in the totals
    // window; none after an error, which is ignored.
    std::optional<RecordSet> IzlistajPoDokumentima(int lngZlgId, int lngRobId,
                                                   const QDateTime& dtOd, const QDateTime& dtDo);
    // The current year's purchase values and quantities per article of the location with the
    // year's opening stock; strUslov on the card's tables, strUslovHaving on the sums.
    int NapuniListuZaFinansijsko(int lngZlgId, const UslovSLG& strUslov = {},
                                 const UslovSLG& strUslovHaving = {});
    // rsSume: the card's totals per location and article (one location with strUslov, or
    // every location of the firm); a failure reaches the caller.
    int Postavi_rsSume(int lngZlgId, const UslovSLG& strUslov = {});
    int Unisti_rsSume();
    // rsProdCene: every movement's selling price of the location (the firm's below 1), asked
    // by DajProdajnuCenu (0 when no movement matches or its price is Null); failures reach
    // the caller.
    int Postavi_rsProdCene(int lngZlgId);
    double DajProdajnuCenu(int lngZlgId, int lngRobId, int lngDnevRedBr);
    int Unisti_rsProdCene();
    // Reports through the procedures of the sales folders; a failure is reported, the list
    // kept.
    void IzlistajProdajuLager(const QDateTime& dtOd, const QDateTime& dtDo);
    void IzlistajProdajuZaZelvicu(int lngPlId, int lngTirId, const QDateTime& dtOd,
                                  const QDateTime& dtDo, quint8 bytDomacaRoba, quint8 bytLek,
                                  quint8 bytPozitivnaLista, int lngValuta);
    // 0 after a reported failure.
    int DajStanjeAkvizitera(int lngFlId, int lngRobId);

  private:
    RecordSet rsSume;
    RecordSet rsProdCene;

    // What the one read of a posting step brings besides the position.
    struct PodaciKnjizenja {
        bool imaRobe = false;
        bool imaLagera = false;
        bool prodCen = false;  // the location carries its goods at selling price
        bool usluga = false;   // the article's type is a service
        QString staraSifra;
    };
    // Reads the article, the location's flags and the article's position in it into the
    // properties (a missing position as zeros with lngSlgId 0). Raises on a database failure.
    PodaciKnjizenja UcitajZaKnjizenje(int lngZlgId, int lngRobId);
    // Writes the position: a new one is added with its final totals, so a refused line never
    // leaves a position behind. The Slg_Id, or -1 when the write failed.
    int Upisi(int lngZlgId);
    // Fills the properties from a row read by the position procedures.
    void CitajRed(const RecordSet& rs);
    // A list procedure's record set on cnBaza (an empty one when it returns none); failures
    // reach the caller.
    static RecordSet SkupBezObrade(const QString& procedura, const DBAccess::Lista& lista);
    // Runs a list procedure into `cilj`; a failure shows the error with `naslov`.
    int Napuni(RecordSet& cilj, const QString& procedura, const DBAccess::Lista& lista,
               const QString& naslov, bool naPrenosu = false);

    DBAccess dba_;
};

}  // namespace zorel
