// clsStavkeMagacina: the warehouse rows of the stock positions (table Stavke_Magacina), one per
// warehouse and position, kept in step with the postings of a location whose Zlg_Magacini is
// set, and the lists of the warehouse levels.
//
// The four posting members run on cnBaza and so belong to the posting's open transaction. A
// missing row answers false and writes nothing. A database error inside a transaction is raised
// to the posting, which then rolls back whole (no posting stands without its warehouse rows);
// outside one it answers false.
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDate>

namespace zorel {

class clsStavkeMagacina {
  public:
    clsStavkeMagacina();
    ~clsStavkeMagacina();
    clsStavkeMagacina(const clsStavkeMagacina&) = delete;
    clsStavkeMagacina& operator=(const clsStavkeMagacina&) = delete;

    RecordSet rsLista;   // lists
    RecordSet rsJedno;   // one row
    RecordSet rsStanje;  // the warehouse levels (IzlistajStanje)

    // Stock-card totals per article of one warehouse (0: every warehouse of the firm's
    // articles) for the movements dated od..doDatuma. False after "Gre{ka pri osve`avanju.".
    bool IzlistajStanjeNaDan(int lngMagId, const QDate& od, const QDate& doDatuma);
    // Kol_Ul, Kol_Izl and Stanje of the warehouse and article in the year of the date, up to it.
    bool IzlistajKolicineNaDan(int lngMagId, int lngRobId, const QDate& doDatuma);
    // Datum, Kol_Ul, Kol_Izl per day, same rows as IzlistajKolicineNaDan.
    bool IzlistajDinamiku(int lngMagId, int lngRobId, const QDate& doDatuma);
    // Zlg_Red_Br, Zlg_Naziv, Kol_Ul, Kol_Izl, Stanje per location, same rows.
    bool IzlistajStanjePoLagerima(int lngMagId, int lngRobId, const QDate& doDatuma);

    // The levels into rsStanje. Each of the first five: 0 not a level, -1 grouped by it (all
    // values), an id only that value (grouped). Kind of goods: 1 own (Zlg_Tudja_Roba = 0),
    // 0 others' (= 1), -1 all. Always the active firm.
    bool IzlistajStanje(int lngZlgId, int lngMagId, int lngTrId, int lngGrpId, int lngRobId,
                        int intVrstaRobe);

    // The rows of a warehouse and position into rsLista; false on an error (nothing shown).
    bool Izlistaj(int lngMagId, int lngSlgId);
    // One row into rsJedno; false on an error or when it is missing (nothing shown).
    bool Vidi(int lngSmagId);
    // The new Smag_Id; 0 after a reported error.
    int Dodaj(int lngMagId, int lngSlgId, double dblKolUl, double dblKolIzl);
    // True when the row was changed; false when missing or after a reported error.
    bool Izmeni(int lngSmagId, double dblKolUl, double dblKolIzl);
    // True when the row was deleted; false when missing or on an error (nothing shown).
    bool Brisi(int lngSmagId);

    // Posting. ProknjiziUlaz creates the row on the first receipt; the other three change the
    // first row of the warehouse and position and answer false when there is none.
    bool ProknjiziUlaz(int lngMagId, int lngSlgId, double dblKolicina);
    bool RasknjiziUlaz(int lngMagId, int lngSlgId, double dblKolicina);
    bool ProknjiziIzlaz(int lngMagId, int lngSlgId, double dblKolicina);
    bool RasknjiziIzlaz(int lngMagId, int lngSlgId, double dblKolicina);

  private:
    bool knjizi(const QString& procedura, int lngMagId, int lngSlgId, double dblKolicina);
    bool lista(const QString& procedura, const modOpsti::ListaParametara& l);
    DBAccess dba_;
};

}  // namespace zorel
