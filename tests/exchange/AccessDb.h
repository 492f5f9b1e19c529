// The stock fixture with firm 1 active and the Access folder in the test's own folder, both put
// back afterwards.
#pragma once
#include "data/Sesija.h"
#include "tests/stock/nivelacije/Lager.h"

namespace zorel::test {

class AccessDb : public LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        staroAccess_ = sesija().strAccessPath;
        sesija().strAccessPath = folder() + QStringLiteral("/");
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().strAccessPath = staroAccess_;
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }

  private:
    QString staroAccess_;
};

}  // namespace zorel::test
