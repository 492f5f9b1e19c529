// Multiple choice of the stock choosers: with "IR MULTI IZBOR" on, each article chosen with its
// quantity becomes at once a line of the open outgoing invoice, transfer or retail invoice. The
// documents belong to later folders; each registers its side here at start-up. Without a
// registered side the chooser adds nothing.
//
// The add steps are headless: they read the positions and locations, ask and report through
// the message handler and write through the registered side, a line's add and its recompute in
// one transaction.
#pragma once
#include <QString>
#include <memory>

namespace zorel::VisestrukiIzbor {

// ---- What the later folders register

struct StavkaRacuna {  // a new outgoing invoice line
    int lngZirId = 0;
    int lngRobId = 0;
    int lngPorId = 0;
    double dblCena = 0;
    double dblKolicina = 0;
    double dblProsCen = 0;
    double dblRabat = 0;
};

class IzlazniRacun {
  public:
    virtual ~IzlazniRacun() = default;
    virtual bool RobaVecPostojiNaRacunu(int lngZirId, int lngRobId) = 0;
    // The discount of the article on the latest delivery note into the consignment location.
    virtual double DajRabatSaKomisioneOtpremnice(int lngZlgId, int lngRobId) = 0;
    // A new line of the invoice from `s` (its initial values first); the new Sir_Id, -1 refused.
    virtual int Dodaj(const StavkaRacuna& s) = 0;
    // Saves the line again, computing its tax and value; false when refused.
    virtual bool Izmeni(int lngSirId, const StavkaRacuna& s) = 0;
    // Reloads the invoice register's lines.
    virtual void JavniPozic() = 0;
};

struct ZaglavljePrenosnice {
    int lngZlgIdPonor = 0;    // the receiving location
    bool blnProdCen = false;  // Zlg_Prod_Cen of the transfer
};

struct StavkaPrenosnice {
    int lngZprenId = 0;
    int lngRobId = 0;
    int lngPorId = 0;
    int lngRedBr = 0;
    double dblKolicina = 0;
    double dblProsCen = 0;
    double dblProdCen = 0;
    double dblProdCenVP = 0;
};

class Prenosnica {
  public:
    virtual ~Prenosnica() = default;
    // The transfer's header; false when it cannot be read.
    virtual bool Vidi(int lngZprenId, ZaglavljePrenosnice& z) = 0;
    virtual bool RobaVecPostojiNaPrenosnici(int lngZprenId, int lngRobId) = 0;
    // The next Spren_Red_Br of the transfer.
    virtual int SledeciRedniBroj(int lngZprenId) = 0;
    // The new line's id; 0 or less when refused (a posted transfer).
    virtual int DodajStavku(const StavkaPrenosnice& s) = 0;
};

struct StavkaMLP {  // a new retail invoice line
    int lngZimId = 0;
    int lngRobId = 0;
    int lngPorId = 0;
    int lngZlgId = 0;
    int lngZlgIdVele = 0;
    int lngMagIdVele = 0;
    int lngSupId = 0;
    double dblKolicina = 0;
    double dblProdCen = 0;
};

class MaloprodajniRacun {
  public:
    virtual ~MaloprodajniRacun() = default;
    virtual bool RobaVecPostojiNaRacunu(int lngZimId, int lngRobId) = 0;
    // The new Sim_Id; 0 or less when refused (a posted invoice).
    virtual int Dodaj(const StavkaMLP& s) = 0;
    // Saves the line computing its price, tax and value and the invoice's total; false refused.
    virtual bool Izmeni(int lngSimId, const StavkaMLP& s) = 0;
};

// Installs a side and gives back the one it replaced; nullptr removes it.
std::shared_ptr<IzlazniRacun> registrujIzlazniRacun(std::shared_ptr<IzlazniRacun> r);
std::shared_ptr<Prenosnica> registrujPrenosnicu(std::shared_ptr<Prenosnica> p);
std::shared_ptr<MaloprodajniRacun> registrujMaloprodajniRacun(std::shared_ptr<MaloprodajniRacun> m);
std::shared_ptr<IzlazniRacun> izlazniRacun();
std::shared_ptr<Prenosnica> prenosnica();
std::shared_ptr<MaloprodajniRacun> maloprodajniRacun();

// ---- The add steps of the choosers

// What the chosen row of a stock list gives.
struct Red {
    int lngRobId = 0;
    int lngPorId = 0;  // 0 when the row has none
    int lngZlgId = 0;  // the row's location (retail list)
    double dblSlgProsCen = 0;
    double dblSlgProdCen = 0;
    double dblRobCena = 0;
    double dblPorStopa = 0;
    QString strJmOznaka;
};

// Each gives the new line's id, 0 when nothing was added.
// The invoice line: asks "IR" when the article is there already; price by lngZlgId's rules.
int DodajNaRacun(int lngZirId, int lngZlgId, const Red& red, double dblKolicina);
// The transfer line: refuses an article already there; price from the receiving position or
// the transfer's selling-price rule.
int DodajNaPrenosnicu(int lngZprenId, const ZaglavljePrenosnice& z, const Red& red,
                      double dblKolicina);
// The retail line: nothing for an article already there; the location and price by the row's
// location; "Roba uba~ena! " once the line is in.
int DodajNaMaloprodajniRacun(int lngZimId, const Red& red, double dblKolicina);

// The transfer's selling price when the receiving location has no position: a whole number
// (half to even), or the nearest half when the layout is "KRESIN".
double CenaSaPorezom(double dblRobCena, double dblPorStopa, bool blnNaPola);

}  // namespace zorel::VisestrukiIzbor
