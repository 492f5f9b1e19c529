// clsZirAvansniRob: the header of a goods advance (Zia_Rac with Sia_Rac lines): the proposal
// of a new number, load, save, delete, the register's list, the advance's VAT flag and the
// rebuild of its revenue lines from its goods lines.
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/clsZirAvansi.h"

#include <QDateTime>
#include <QString>
#include <utility>

namespace zorel {

class clsZirAvansniRob {
  public:
    clsZirAvansniRob() = default;
    ~clsZirAvansniRob();
    clsZirAvansniRob(const clsZirAvansniRob&) = delete;
    clsZirAvansniRob& operator=(const clsZirAvansniRob&) = delete;

    int lngZiaId = 0;
    int lngPlId = -1, lngFlId = -1;
    int lngTrId = -1;
    int lngRedBr = 0;
    QString strBrdok;
    QDateTime datDatum;
    double dblVrednost = 0, dblPorez = 0;
    bool blnImaPorez = true;
    bool blnProknjizenoFin = false;
    QString strNapomena;
    QString strPL, strFl, strPiBKupca;
    QString strTrBroj, strBanka, strTekuciRacun;
    int lngBrojStavki = 0;
    bool blnIno = false;

    RecordSet rsLista;

    bool PostaviInicijalneVrednosti(bool blnInostrani);
    bool PostaviSvojstva(int lngZiaId);
    void NapuniListu(const UslovZia& uslov = {});
    // The id; 0 refused by the check; -1 on an error or a missing row.
    int Izmeni(int lngZiaId);
    // As clsZirAvansi::Brisi.
    bool Brisi(int lngZiaId);
    int Dodaj();
    static bool ImaPorez(int lngZiaId);
    // Rebuilds the revenue lines from the goods lines (an advance without lines keeps its
    // own), in one transaction; Greska when it fails.
    bool IzracunajPrihode(int lngZiaId);
    // A revenue line's amount and tax from its group's stored lines (IznosPrihodaGrupe).
    static std::pair<double, double> IznosPrihoda(double vrednost, double porez, double stopa,
                                                  bool imaPorez);

  private:
    bool Proveri();
};

}  // namespace zorel
