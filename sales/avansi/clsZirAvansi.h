// clsZirAvansi: the header of an outgoing advance invoice (Zia_Rac), of either kind, and the
// closing of advances by regular invoices (Zir_Avansi) and retail invoices (Zim_Avansi). It
// proposes the number of a value advance, loads one advance with its paid and closed amounts,
// saves and deletes headers, fills the lists of the book, the chooser, the linking dialog, the
// invoice prints and the invoice book, links and unlinks advances and sets a closing row's
// amount. An advance is never closed beyond its value: linking and the amount of a row take
// at most what the closing rows of both kinds leave open.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The book's criteria, in place of a condition text; each one set narrows the list.
struct UslovZia {
    std::optional<QDateTime> od, doDatuma;  // Zia_Datum, both days included
    std::optional<int> plId, flId;
    std::optional<int> robId;  // one of the goods lines has this article
};

class clsZirAvansi {
  public:
    clsZirAvansi() = default;
    ~clsZirAvansi();
    clsZirAvansi(const clsZirAvansi&) = delete;
    clsZirAvansi& operator=(const clsZirAvansi&) = delete;

    int lngZiaId = 0;
    int lngPlId = 0, lngFlId = 0;
    int lngPorId = 0;
    int lngRedBr = 0;
    // The user chose to keep an ordinal the check found taken: Dodaj stores it as it is; else
    // a taken ordinal becomes the next free one of the firm and year when the advance is added.
    bool blnPonovljenRedniBroj = false;
    QString strBrdok;
    QDateTime datDatum;
    double dblVrednost = 0, dblPorez = 0;
    QString strNapomena;
    bool blnImaPorez = true;
    bool blnProknjizenoFin = false;
    QString strPL, strFl;
    double dblStopa = 0;
    QString strPorez, strPozicija;
    double dblZiaPlaceno = 0, dblZatvoreno = 0;
    int lngBrojPrihoda = 0, lngBrojStavki = 0;

    RecordSet rsLista;

    // ---- Header
    bool PostaviInicijalneVrednosti(bool blnInostrani);
    bool PostaviSvojstva(int lngZiaId);
    // The firm's advances; lngPorId not 0: those of that rate or of none.
    void NapuniListu(int lngPorId, const UslovZia& uslov = {});
    // The id; 0 refused by the check; -1 on an error or a missing row.
    int Izmeni(int lngZiaId);
    // The header with its goods lines and revenue lines, in one transaction; refused (false,
    // nothing removed) while payment links or closing rows name the advance, or on an error.
    bool Brisi(int lngZiaId);
    // The new Zia_Id; 0 refused by the check; -1 on an error.
    int Dodaj();
    bool DaLiJeRacunRobni(int lngZiaId);

    // ---- Closing
    bool RazveziSaRedovnimRacunom(int lngZiraId, int lngZirId, int lngZiaId);
    bool RazveziSaMaloprodajnimRacunom(int lngZimaId, int lngZimId, int lngZiaId);
    // One transaction: a pair already linked is left as it is (true); otherwise one row per
    // rate, of the invoice's revenue when what the advance leaves open covers the invoice, else
    // of the advance's revenue scaled to what it leaves open. dblIznos is the caller's proposal.
    bool PoveziSaRedovnimRacunom(int lngZiaId, int lngZirId, double dblIznos);
    bool PoveziSaMaloprodajnimRacunom(int lngZiaId, int lngZimId, double dblIznos);
    // The row's amount; refused (false) when it would take more than the advance's value less
    // its other closing rows of both kinds. True also when no row matched.
    bool ZatvoriAvans(int lngZiraId, double dblIznos);
    bool ZatvoriMaloprodajniAvans(int lngZimaId, double dblIznos);

    // ---- Lists
    void NapuniListuPoRedovnomRacunu(int lngZirId);
    void NapuniListuPoRedovnomRacunuZaKIR(int lngZirId);
    void NapuniListuPoRedovnomRacunuZaPovezivanje(int lngZirId);
    void NapuniListuPoRedovnomRacunuZaStampu(int lngZirId);
    void NapuniListuPoRedovnomRacunuZaStampuStari(int lngZirId);
    void NapuniListuPoMaloprodajnomRacunuZaPovezivanje(int lngZimId);
    void NapuniListuPoMaloprodajnomRacunuZaStampu(int lngZimId);
    void NapuniListuZaIzbor(int lngPlId, int lngFlId);

  private:
    bool Proveri();
};

namespace avansi {

// Zia_Vrednost of the advance less every closing row of both kinds, rows of the pair (advance,
// regular invoice zirId) or (advance, retail invoice zimId) and the single rows ziraId, zimaId
// left out.
double Otvoreno(int ziaId, int zirId = 0, int zimId = 0, int ziraId = 0, int zimaId = 0);
// The header of either kind with its lines and revenue lines (clsZirAvansi::Brisi).
bool BrisiZaglavlje(int ziaId);

}  // namespace avansi
}  // namespace zorel
