// clsZaglavljeMLPracuna: the retail invoice header (Zim_Rac, document "MPR"). It proposes the
// number of a new invoice, adds the row with one payment row per payment method and its
// activity row in one transaction (the ordinal taken under the numbering lock), changes the row,
// and loads it in four degrees of detail. Errors are not reported: -1 or false is the sign.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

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
    bool PostaviSvojstvaZaKasu(int lngZimId);
    bool PostaviElementarnaSvojstva(int lngZimId);
    bool PostaviSvojstvaZaProveruKnjizenja(int lngZimId);

    // The number of an ordinal as proposed: five digits at least, "-M/", the year's two digits.
    static QString BrojRacuna(int redBr, int godina);
    // rsLista := the invoice's lines per article type and tax: Tr_Id, Por_Id, Por_Stopa and
    // Iznos (the sum of Sim_Vrednost). A failing query raises its error.
    void NapuniListuGrupnoPoPorezima(int lngZimId);

  private:
    bool ucitaj(const char* clan, const QString& sql, int zimId, bool zaokruzi);
};

}  // namespace zorel
