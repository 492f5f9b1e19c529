// Shortages, surpluses and write-offs in the assembled program: each header dialog opens by its
// name as the register asks for it, of its kind.
#include "core/modMetod.h"
#include "stock/korekcije/F_Korekcija_Det.h"
#include "tests/program/Dokumenti.h"

#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramKorekcijeDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramKorekcijeDb, DijaloziPoImenu) {
    for (KodKorekcije k : kodoviKorekcija()) {
        const DijalogKorekcije& d = dijalogKorekcije(k);
        SCOPED_TRACE(d.ime);
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(d.ime)));
        auto* f = qobject_cast<DetaljKorekcije*>(o.get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->dijalog().kod, k);
        EXPECT_EQ(f->property(d.idDokumenta).toInt(), 0);
    }
}

}  // namespace
