/*
 * Registers proveri as Modalno's observer from SetUp to TearDown, so a form reported there is
 * checked by its object name against the open transaction depth.
 */
#include "tests/support/ModalUTransakciji.h"

#include "core/Modalno.h"
#include "data/Transakcija.h"
#include "data/Veze.h"

#include <QObject>
#include <algorithm>

namespace zorel::test {

ModalUTransakciji::ModalUTransakciji(std::map<QString, QString> izuzeci)
    : izuzeci_(std::move(izuzeci)) {}

void ModalUTransakciji::SetUp() {
    Modalno::postaviPosmatraca([this](QObject* forma) { proveri(forma->objectName()); });
}

void ModalUTransakciji::TearDown() { Modalno::postaviPosmatraca({}); }

bool ModalUTransakciji::proveri(const QString& forma) const {
    // The main connection's own transaction counts also while another connection stands in.
    const int dubina =
        std::max(Transakcija::dubina(Veze::cnBaza()),
                 Transakcija::dubina(QSqlDatabase::database(QLatin1String(Veze::kCnBaza), false)));
    // At depth 0 nothing is being written and the form passes; at depth 1 or more it passes only
    // if its exact name is a key of izuzeci.
    if (dubina == 0 || izuzeci_.contains(forma)) return true;
    ADD_FAILURE() << "modal form \"" << forma.toStdString()
                  << "\" shown inside a write transaction (depth " << dubina << ")";
    return false;
}

}  // namespace zorel::test
