// The documents of later folders that the choosers add lines to: the consignment sign-off
// report (clsSukOdjava), the purchase order (clsPorudzbenica) and the incoming invoice (clsSur)
// the book chooser scans into. Each folder registers its side at start-up; without one the
// chooser adds nothing.
#pragma once
#include <QString>
#include <memory>

namespace zorel::DokumentiIzbora {

struct StavkaOdjave {
    int lngZuoId = 0;  // the sign-off report
    int lngRobId = 0;
    double dblKolicina = 0;
    double dblRabat = 0;
    double dblProdCen = 0;
    double dblProsCen = 0;
    int lngSupId = 0;
};

class Odjava {
  public:
    virtual ~Odjava() = default;
    // A new line of the report from `s` (its initial values first); the new id, 0 or less
    // when refused or failed (after the class's own message).
    virtual int Dodaj(const StavkaOdjave& s) = 0;
    // Saves the line again, computing its value and the report's total; false when refused.
    virtual bool Izmeni(int lngSuoId, const StavkaOdjave& s) = 0;
};

struct StavkaPorudzbenice {
    int lngZuporId = 0;  // the purchase order
    int lngRobId = 0;
    int lngRedBr = 0;
    QString strOpis;
    double dblKolicina = 0;
    double dblCena = 0;
};

class Porudzbenica {
  public:
    virtual ~Porudzbenica() = default;
    // The new line's id; 0 or less when refused or failed (after the class's own message).
    virtual int DodajStavku(const StavkaPorudzbenice& s) = 0;
};

struct StavkaUlazneFakture {
    int lngZurId = 0;
    int lngRobId = 0;
    int lngPorId = 0;
    double dblKolicina = 0;
    double dblProdCen = 0;
    double dblNabCen = 0;
    double dblRabat = 0;
};

class UlaznaFaktura {
  public:
    virtual ~UlaznaFaktura() = default;
    // The first line of the invoice with the article; 0 when none.
    virtual int RobaVecPostojiNaRacunu(int lngZurId, int lngRobId) = 0;
    // The line's quantity grows by dblZa and the line is saved with its totals; false refused.
    virtual bool PovecajKolicinu(int lngSurId, double dblZa) = 0;
    // The supplier's last purchase price of the article; 0 when none.
    virtual double DajPoslednjuCenuDobavljaca(int lngZurId, int lngPlId, int lngRobId) = 0;
    // A new line from `s` (its initial values first), its cost group formed; the new id, 0 or
    // less when refused (an invoice posted to stock).
    virtual int Dodaj(const StavkaUlazneFakture& s) = 0;
};

// Installs a side and gives back the one it replaced; nullptr removes it.
std::shared_ptr<Odjava> registrujOdjavu(std::shared_ptr<Odjava> o);
std::shared_ptr<Porudzbenica> registrujPorudzbenicu(std::shared_ptr<Porudzbenica> p);
std::shared_ptr<UlaznaFaktura> registrujUlaznuFakturu(std::shared_ptr<UlaznaFaktura> u);
std::shared_ptr<Odjava> odjava();
std::shared_ptr<Porudzbenica> porudzbenica();
std::shared_ptr<UlaznaFaktura> ulaznaFaktura();

}  // namespace zorel::DokumentiIzbora
