// clsPorudzbaKupca: the customer order (Zi_Por) and its lines (Si_Por). It proposes the ordinal
// and number of a new order, adds and changes an order and its lines on the main database or
// the transfer database, deletes a line, reads and lists orders and lines, and turns an order
// into a wholesale invoice or (through the retail folder) a retail invoice, each whole or not at
// all. Each call reports its own result: a refused or failed data call is never taken for
// success.
#pragma once
#include "core/RedniBroj.h"
#include "data/RecordSet.h"
#include "sales/porudzbe/Porudzba.h"

#include <QDateTime>
#include <functional>
#include <utility>
#include <vector>

namespace zorel {

class clsPorudzbaKupca;

// The retail conversions, written by the retail folder and installed at its registration; until
// then both give 0.
namespace PorudzbeUMaloprodaju {
struct Konverzije {
    // NapraviRacun: the order into the retail invoice zimId (0: a new one), the operator korId
    // (0: the order's user); the Zim_Id, 0 when nothing was made.
    std::function<int(clsPorudzbaKupca&, int ziporId, int zimId, int korId)> racun;
    // NapraviMaloprodajniRacunZaKnjizare: the new Zim_Id, 0 when nothing was made.
    std::function<int(clsPorudzbaKupca&, int ziporId)> zaKnjizare;
};
void postavi(Konverzije k);
const Konverzije& konverzije();
}  // namespace PorudzbeUMaloprodaju

class clsPorudzbaKupca {
  public:
    RecordSet rsZlista;  // the last list of orders (or of lines due for delivery)
    RecordSet rsZJedno;  // Vidi
    RecordSet rsSlista;  // IzlistajStavke
    RecordSet rsSJedno;  // VidiStavku

    // The firm's orders with the names they point to, Vrednost_Bez_PDV and Vrednost (both
    // after the line's rebate, Vrednost with tax; Null without lines), Placeno, Placeno_EUR
    // (Null) and Broj_Rata (0) while there are no instalments, and the Zim_Red_Br of the retail
    // invoice made from it. An article above 0 keeps the orders with a line of it, a buyer
    // above 0 that buyer's, valid dates the orders dated between them. A failed call leaves
    // rsZlista empty.
    void Izlistaj(int lngRobId, int lngPlId, const QDateTime& od = {},
                  const QDateTime& doDatuma = {});
    // The next ordinal of the firm in today's year and the number "0001/26" of the same scope
    // (also kept as the proposal); the rest as a new order has it (active, not realised,
    // reserving goods, today's dates).
    static void PostaviInicijalneVrednosti(ZaglavljePorudzbe& z);
    // The new Zipor_Id, on the transfer database when naPrenosu; 0 on an error (reported) or a
    // refusal. On the main database the ordinal and number are taken at save under the
    // numbering lock of the firm and the year of the order's date: a taken ordinal becomes the
    // next free one, a taken number left as proposed the next free number (both written back
    // to z); a taken number typed is refused with "Broj dokumenta ve} postoji !", nothing
    // written.
    int Dodaj(ZaglavljePorudzbe& z, bool naPrenosu = false);
    // Whether the order's row was changed. An ordinal or number changed, or moved into another
    // year, must be free there ("Redni broj ve} postoji !", "Broj dokumenta ve} postoji !"); one
    // kept as it stands stays.
    bool Izmeni(int lngZiporId, const ZaglavljePorudzbe& z);
    // The next number among the firm's orders dated in the year, "0001/26" with this year's
    // suffix.
    static QString SledeciBroj(int intGodina);
    // The numbering scopes of an order dated `datum`, the order lngZiporId left out; both share
    // one lock.
    static RedniBroj::Opseg OpsegRednogBroja(const QDateTime& datum, int lngZiporId);
    static RedniBroj::Opseg OpsegBroja(const QDateTime& datum, int lngZiporId);
    // The new Sipor_Id (on the transfer database for ...NaServer); 0 on an error (reported).
    int DodajStavku(const StavkaPorudzbe& st);
    int DodajStavkuNaServer(const StavkaPorudzbe& st);
    // The order with its lines in one transaction; false (nothing removed, "Neuspe{no brisanje"
    // shown) while an invoice, a retail invoice, a delivery note or an instalment names it.
    bool Brisi(int lngZiporId);
    // Whether the line's row was changed or removed.
    bool IzmeniStavku(int lngSiporId, const StavkaPorudzbe& st);
    bool BrisiStavku(int lngSiporId);
    // The lines' discounts (Sipor_Id, discount), all in one transaction; false, nothing
    // changed, on an error.
    bool IzmeniRabateStavki(const std::vector<std::pair<int, double>>& rabati);
    // One order as the list gives it, with Stol_Oznaka and Kor_Korisnicko_Ime.
    void Vidi(int lngZiporId);
    // The order's lines by line number with their names, tax, values (after the rebate),
    // the quantity delivered on delivery notes of the order and the article's classification.
    void IzlistajStavke(int lngZiporId);
    void VidiStavku(int lngSiporId);
    // The firm's active orders not yet realised, for the transfer.
    void IzlistajZaPrenos();
    // The lines of the firm's active unrealised orders not yet delivered in full; the article
    // and buyer are accepted and not used.
    void IzlistajZaIsporuku(int lngRobId, int lngPlId);
    // The distinct customer business units of the order's lines (rsPJ) and their count.
    void IzlistajPoslovneJediniceIzStavki(int lngZiporId);
    int DajBrojPoslovnihJedinicaIzStavki(int lngZiporId);
    // The firm's lines of orders dated in the period (the stock location is accepted and not
    // used; an article above 0 narrows them), with their order's realised mark.
    void Morik_RealizacijaPorudzbi(const QDateTime& datOd, const QDateTime& datDo, int lngZlgId,
                                   int lngRobId);
    // The buyer and the order of the firm's latest active order with a line of the article; 0
    // when none.
    int NadjiKupcaStana(int lngRobId);
    int NadjiPoRobi(int lngRobId);
    // The article's quantity on the lines of active unrealised orders; the bill-of-materials
    // flag is accepted and not used.
    double DajPorucenuKolicinu(int lngRobId, bool blnStavkaSastavnice);

    // ---- Documents made of an order, each whole or not at all: a refused header or line
    // makes nothing, the order stays unrealised and the error report says so (0).
    // The retail invoice (the retail folder's conversion) with the order realised.
    int NapraviRacun(int lngZiporId, int lngZimId, int lngKorId);
    int NapraviMaloprodajniRacunZaKnjizare(int lngZiporId);
    // A domestic invoice from the firm's first stock location and first own bank account, by
    // transfer, with the buyer's unit and due date as a new invoice for the buyer takes them
    // (the order's due date when still ahead), each line priced by the location, the rebate
    // carried; the order realised with it. The texts and number are accepted and not read.
    int NapraviVeleprodajniRacun(int lngZiporId, const QString& strA = {}, const QString& strB = {},
                                 int intC = 0);
    // The mark "realised" on the order, inside the caller's transaction; Greska on an error.
    static void OznaciRealizovanu(int lngZiporId);
    // The order open again (it reserves and can be invoiced) once no invoice and no retail
    // invoice is made of it any more, inside the caller's transaction; Greska on an error.
    static void OtvoriBezRacuna(int lngZiporId);

    // ---- The pharmacy split (PodelaFarm.cpp). The options are asked ("Podela na:"), then every
    // document of the split and the realised mark are made in one transaction: a document that
    // fails makes nothing of the split and leaves the order unrealised (reported, false). Then
    // the question whether to see the documents, asked even when none was made. False too when
    // no own bank account or active stock location is found or the options are cancelled.
    // Option 5 (the producer) is offered only when the system parameter "PIB PROIZVODJACA"
    // names one.
    bool NapraviIzlazneRacune_FARM(int lngZiporId);
    bool NapraviOtpremnice_FARM(int lngZiporId);
    // One document of the order's lines that pass the values ("da", "ne" or empty: any), the
    // unit (0: the lines without a unit, when the order names units) and the tax rate (below 0:
    // any); in its own transaction. The new id; 0 when no line passes or on a reported error.
    int NapraviJedanVeleprodajniRacun_FARM(int lngZiporId, int lngZlgId, int lngTrId, int lngPjId,
                                           const QString& strDomaca, const QString& strLek,
                                           const QString& strPozitivna, double dblStopa);
    int NapraviJednuOtpremnicu_FARM(int lngZiporId, int lngZlgId, int lngTrId, int lngPjId,
                                    const QString& strDomaca, const QString& strLek,
                                    const QString& strPozitivna, double dblStopa);

    // ---- Catering (UgostiteljskePorudzbe.cpp).
    // The order's lines (only those of the article type when strTrOznaka is set) on the ticket
    // rptPorudzbaZaUgostitelje, straight to the printer "MALI PRINTER" (the current one when
    // empty), then the order marked printed. Nothing without a line; a print failure is
    // raised to the caller and leaves the order unmarked.
    void OdstampajJednuPorudzbu(int lngZiporId, const QString& strTrOznaka = {});
    // Izlistaj's orders with Stol_Oznaka and Kor_Korisnicko_Ime, read-only.
    void IzlistajZaUgostitelje(int lngRobId, int lngPlId);
    // The table's and the waiter's active orders (0: any) without an invoice / not realised.
    void IzlistajNefakturisane(int lngStolId, int lngKorId);
    void IzlistajNerealizovane(int lngStolId, int lngKorId);

    // The producer of split option 5 and the pass (1 others, 2 the producer's), as the split
    // left them.
    int lngPlIdProizvodjac = 0;
    int intProlaz = 1;

    // The highest line number of the order plus one.
    static int SledeciRedBrStavke(int lngZiporId);
    // The next ordinal of the firm in the year on the transfer database; 0 on an error.
    int SledeciRbrNaServeruZaPrenos(int intGodina);

  private:
    bool podelaFarm(int lngZiporId, bool otpremnice);

    RecordSet rsPJ;
};

}  // namespace zorel
