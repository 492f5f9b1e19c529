// The cash-register screen as the tests open it: kept after closing, loaded, shown and active.
#pragma once
#include "retail/kasa/F_Kasa_Bar_Kod.h"

#include <QApplication>
#include <memory>

namespace zorel::test {

inline std::unique_ptr<F_Kasa_Bar_Kod> OtvorenaKasa() {
    auto f = std::make_unique<F_Kasa_Bar_Kod>();
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->Ucitaj();
    f->show();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    return f;
}

}  // namespace zorel::test
