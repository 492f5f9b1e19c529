// Holds the messages and error reports shown while it is installed (a write transaction is
// open) and gives them, in order, to the handler it replaced when asked; a held message answers
// as closed. The destructor restores that handler and delivers what is still held.
#pragma once
#include "data/Poruke.h"

#include <functional>
#include <vector>

namespace zorel::Poruke {

class OdlozenePoruke : public RukovalacPorukama {
  public:
    OdlozenePoruke();
    ~OdlozenePoruke() override;
    OdlozenePoruke(const OdlozenePoruke&) = delete;
    OdlozenePoruke& operator=(const OdlozenePoruke&) = delete;

    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override;
    int porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                         const QString& detalj) override;
    void obavestenje(const QString& tekst, const QString& naslov) override;
    void izvestajOGresci(const QString& tekst, const QString& prikaz,
                         const QString& naslov) override;
    // The held messages, in order, to the handler replaced; holding goes on afterwards.
    void isporuci();

  private:
    RukovalacPorukama& pre_;
    std::vector<std::function<void()>> zadrzane_;
};

}  // namespace zorel::Poruke
