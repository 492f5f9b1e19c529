// Stand-in windows of the choosers: installed for the object's life, every kind doing nothing
// unless a test overrides it.
#pragma once
#include "core/Izbori.h"

namespace zorel::test {

class TihiIzbori : public izbori::Prikaz {
  public:
    TihiIzbori() : pre_(izbori::postaviPrikaz(this)) {}
    ~TihiIzbori() override { izbori::postaviPrikaz(pre_); }
    TihiIzbori(const TihiIzbori&) = delete;
    TihiIzbori& operator=(const TihiIzbori&) = delete;

    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

  private:
    izbori::Prikaz* pre_;
};

}  // namespace zorel::test
