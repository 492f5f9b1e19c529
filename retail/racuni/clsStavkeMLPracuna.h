// clsStavkeMLPracuna: the lines of a retail invoice (Sim_Rac). It adds, changes and deletes a
// line (price after discount, tax and value worked out on a change), keeps the invoice's total
// equal to its lines and the line's serial-number movement in step, in one transaction that
// joins the caller's; a line of a posted invoice is refused silently (only the issue price the
// posting records is written). It offers the lists the register, posting, printouts, cash
// register and daily takings read.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <QDateTime>
#include <QString>
#include <span>

namespace zorel {

class clsStavkeMLPracuna {
  public:
    clsStavkeMLPracuna();
    ~clsStavkeMLPracuna();
    clsStavkeMLPracuna(const clsStavkeMLPracuna&) = delete;
    clsStavkeMLPracuna& operator=(const clsStavkeMLPracuna&) = delete;

    int lngSimId = 0, lngZimId = 0, lngZlgId = 0, lngZlgIdVele = 0, lngMagIdVele = 0, lngSupId = 0,
        lngRobId = 0;
    double dblKolicina = 0, dblRabat = 0, dblVrednost = 0;
    int lngRedBr = 0;
    QString strLagerVele, strLager, strSifra, strStaraSifra, strBarKod, strRoba;
    int lngPorId = 0;
    double dblProsCen = 0, dblProdCen = 0, dblPopust = 0, dblProdCenBezPopusta = 0, dblStopa = 0,
           dblPorez = 0;
    QString strJm;
    int lngZupRedBr = 0;
    QString strSerBr;

    RecordSet rsLista;
    RecordSet rsPromenjeneCene;

    bool PostaviInicijalneVrednosti(int lngZimId);
    bool PostaviSvojstva(int lngSimId);
    // The full load's SELECT of one line (:Id), also its view procedure s_Sim_Rac_Vidi.
    static QString UpitStavke();
    bool PostaviElementarnaSvojstva(int lngSimId);
    // The lists keep their previous rows after an error, shown as "Gre{ka pri osve`avanju.".
    void NapuniListu(int lngZimId);  // a line once per serial number
    void NapuniListuZaPrenos(int lngZimId);
    void NapuniListuZaKnjizenje(int lngZimId);
    void NapuniListuPromenjenihCena(int lngZimId);  // into rsPromenjeneCene
    // The posted lines of the firm of takings row lngPazId (Pazar) on its day.
    void NapuniListuZaPazar(int lngPazId, bool blnLager, bool blnTipRobe, bool blnStopaPDV,
                            bool blnStatus);
    int Izmeni(int lngSimId);
    // The line's average (and, above 0, its goods-receipt line); -1 when there is no such line.
    // On PostgreSQL in a transaction the write goes with the next statement that is waited
    // for, and a missing line fails the transaction there.
    int IzmeniProsecnuCenu(int lngSimId, double dblProsecnaCena, int lngSupIdNovi);
    bool Brisi(int lngSimId);
    int Dodaj(int lngZimId);
    // New lines of invoice lngZimId, each set as for Dodaj (lngRedBr given), stored as Dodaj
    // and then Izmeni of each leave them (the change's price, tax and value, both activity rows)
    // in one write each, the invoice's total made once after the last; the members then hold
    // what was written. One read per rate; without activity rows and serial numbers the lines
    // are not waited for (on PostgreSQL in a transaction they go with the next statement that
    // is, lngSimId 0). false on a posted or missing invoice (nothing written) or a failure.
    static bool DodajStavke(int lngZimId, std::span<clsStavkeMLPracuna> stavke);
    // A missing line raises Greska.
    int DajZimID(int lngSimId);
    // The article on a line of another of the firm's invoices of that day with a lower ordinal.
    bool RobaJeVecPrebacena(int lngZimId, int lngRedBr, const QDateTime& dtDatum, int lngRobId);
    bool DaLiJeBiloPromeneCene(int lngRobId, double dblCena);
    bool RobaVecPostojiNaRacunu(int lngZimId, int lngRobId);
    // The lowest Sim_Id of the invoice's lines of the article; 0 when none or on an error.
    int DajIdPrebaceneRobe(int lngZimId, int lngRobId);
    // The invoice's total made the sum of its lines again (for writers of lines outside it).
    static void OsveziUkupno(int lngZimId);
    // The tax contained in a line's value at a rate in per cent, to the cent (half to even):
    // what every screen, print and book shows and sums. The stored Sim_Porez is the rate times
    // the value, not this.
    static double PorezUVrednosti(double dblVrednost, double dblStopa);

  private:
    void napuni(RecordSet& cilj, const QString& sql, const Sql::Vezivanja& v);
    DBAccess dba_;
};

}  // namespace zorel
