// clsKartica: the stock card of one article in one stock location, read from the card views
// (stock/kartica/IzvoriKartice.h) with its running columns, the re-summing of a position from its
// card, the price look-ups and the reconstruction of a year's average prices.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsKartica {
  public:
    clsKartica();
    ~clsKartica();
    clsKartica(const clsKartica&) = delete;
    clsKartica& operator=(const clsKartica&) = delete;

    int lngZlgId = 0;
    int lngRobId = 0;
    QString strRobSifra;
    QString strRobNaziv;
    QString strRobJm;

    RecordSet rsLista;       // the card, rebuilt by every list
    RecordSet rsListaRekon;  // one year of the card in posting order

    // ---- Record members: no card row is written through them.
    bool PostaviInicijalneVrednosti(int lngZlgId);
    bool PostaviSvojstva(int lngSlgId);
    int Izmeni(int lngSlgId);
    bool Brisi(int lngSlgId);
    int Dodaj(int lngZlgId);
    bool ProveraUnosa();

    // ---- The card lists. A failure shows "Gre{ka pri osve`avanju." (title "Kartica");
    // rsLista keeps the rows added before it.
    // lngGodina 0: every year, with only the first year's opening stock; blnPoDatumu orders the
    // movements by date and the running columns follow that order. Zero cells are Null.
    void NapuniListu(int lngZlgId, int lngRobId, int lngGodina, bool blnPoDatumu);
    // Quantities only (the warehouse keeper's card); lngGodina 0: the current year.
    void NapuniListuZaMagacionera(int lngZlgId, int lngRobId, int lngGodina);
    // The card within one warehouse; lngGodina 0: the current year.
    void NapuniMagacinskuKarticu(int lngMagId, int lngRobId, int lngGodina);
    // The consignment card over all years.
    void NapuniListuZaKomision(int lngZlgId, int lngRobId);
    // rsListaRekon: the year's movements (0: the current year) by journal ordinal, with the
    // columns the reconstruction reads (Zlg_Id, Rob_Id, ID, Dnev_Dok, Dnev_Red_Br, Datum, the
    // quantities, purchase values, Prod_Cen and the selling values); 0.
    int NapuniListuZaRekonstrukciju(int lngZlgId, int lngRobId, int lngGodina);

    // ---- Look-ups
    // The average price before the article's last movement in the location; 0 on an error.
    double DajZadnjuProsecnuCenu(int lngZlgId, int lngRobId);
    // The selling price of the last movement over all years other than the given line; 0 when
    // none.
    double DajZadnjuProdajnuCenu(int lngZlgId, int lngRobId, const QString& strDok, int lngId);
    // The price of the movement with the highest journal ordinal below the last one; 0 when none.
    double DajZadnjuProsecnuCenuStara(int lngZlgId, int lngRobId);

    // Rewrites the position's totals from the year's card (0: the current year); the average
    // is 0 when the balance rounds to 0 at 2 decimals.
    void sumiranje(int lngZlgId, int lngRobId, int lngGodina);

    // ---- Reconstruction of one article's year (0: the current year), in one transaction. A
    // failure rolls the run back; it is reported (location, article, year) through `greska`
    // when given, else as an error message. True when the run was written.
    bool Rekonstrukcija(int lngZlgId, int lngRobId, int lngGodina, QString* greska = nullptr);
    bool RekonstrukcijaProdajnihCena(int lngZlgId, int lngRobId, int lngGodina,
                                     QString* greska = nullptr);

  private:
    bool ucitajRobu(int lngRobId);
    void greska();

    DBAccess dba_;
};

}  // namespace zorel
