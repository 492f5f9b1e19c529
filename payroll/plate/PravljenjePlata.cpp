#include "payroll/plate/PravljenjePlata.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/plate/clsStavkePlata_BUS.h"

#include <functional>

namespace zorel {
namespace {

using namespace klasifikacija;

// Holds the messages and error reports shown while a transaction is open and gives them to the
// handler it replaced once it ends (a message answers as closed).
class OdlozenePoruke : public Poruke::RukovalacPorukama {
  public:
    OdlozenePoruke() : pre_(Poruke::rukovalacPorukama()) { Poruke::postaviRukovaocaPorukama(this); }
    ~OdlozenePoruke() override { Poruke::postaviRukovaocaPorukama(&pre_); }
    OdlozenePoruke(const OdlozenePoruke&) = delete;
    OdlozenePoruke& operator=(const OdlozenePoruke&) = delete;

    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        zadrzane_.push_back([=, this] { pre_.poruka(tip, ikona, naslov, tekst); });
        return Poruke::IzlazKlikni;
    }
    int porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                         const QString& detalj) override {
        zadrzane_.push_back(
            [=, this] { pre_.porukaSaDetaljem(tip, ikona, naslov, tekst, detalj); });
        return Poruke::IzlazKlikni;
    }
    void obavestenje(const QString& tekst, const QString& naslov) override {
        zadrzane_.push_back([=, this] { pre_.obavestenje(tekst, naslov); });
    }
    void izvestajOGresci(const QString& tekst, const QString& prikaz,
                         const QString& naslov) override {
        zadrzane_.push_back([=, this] { pre_.izvestajOGresci(tekst, prikaz, naslov); });
    }
    // The held messages, in order, to the handler replaced.
    void isporuci() {
        Poruke::postaviRukovaocaPorukama(&pre_);
        for (const auto& p : std::exchange(zadrzane_, {})) p();
        Poruke::postaviRukovaocaPorukama(this);
    }

  private:
    Poruke::RukovalacPorukama& pre_;
    std::vector<std::function<void()>> zadrzane_;
};

// One salary inside its transaction; false when it cannot be made.
bool napraviPlatu(clsStavkePlata_BUS& b, int lngOpId, const BrutoPlate& p) {
    clsPlata_BUS plata;
    plata.Vidi(p.pltId);
    if (!modStandardneFunkcije::ImaTekuciSlog(plata.rsJedno)) return false;
    const RecordSet& r = plata.rsJedno;
    const int radId = ceoPolja(r, "Rad_Id");
    if (plata.Izmeni(p.pltId, radId, ceoPolja(r, "Tr_Id"), brojPolja(r, "Plt_Start"), 0, 0, p.bruto,
                     p.saMR ? -1 : 0, p.prosecnaVrednostCasa) != -1)
        return false;
    b.objObracun.Vidi(lngOpId);
    b.objPlata.Vidi(p.pltId);
    b.objRadnik.Vidi(radId);
    if (b.Formiraj(p.pltId) != -1) return false;
    if (b.Izlistaj(p.pltId) != -1) return false;
    if (!imaRedova(b.rsLista)) return true;
    b.rsLista.MoveFirst();
    if (!b.PostaviInicijalneVrednosti(b.rsLista, true)) return false;
    if (b.Izlistaj(p.pltId) != -1) return false;
    b.rsLista.MoveFirst();
    return b.ObradiIzmenuStavke(b.rsLista, 5, true);
}

}  // namespace

int NapraviPlate(int lngOpId, const std::vector<BrutoPlate>& plate) {
    clsStavkePlata_BUS b;
    OdlozenePoruke poruke;
    int napravljeno = 0;
    for (const BrutoPlate& p : plate) {
        bool uspelo = false;
        try {
            Transakcija t;
            uspelo = napraviPlatu(b, lngOpId, p);
            if (uspelo) t.Potvrdi();
        } catch (const std::exception& e) {
            uspelo = false;
            modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Plate"), QStringLiteral("NapraviPlate"));
        }
        if (!uspelo)
            modOpsti::PrikaziGresku(QStringLiteral("Plate"),
                                    QStringLiteral("Plata nije napravljena: ") + p.naziv);
        poruke.isporuci();
        if (!uspelo) return napravljeno;
        ++napravljeno;
    }
    return napravljeno;
}

}  // namespace zorel
