// Answers the choosers a form shows modally in tests: by form name, one answer per showing, in
// order (an empty one cancels); every form shown is recorded. Installs itself for its lifetime.
#pragma once
#include "core/Modalno.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace zorel::test {

class OdgovoriIzbora {
  public:
    OdgovoriIzbora() {
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            const auto i = izbori.find(f->objectName());
            if (i != izbori.end() && !i->second.empty()) {
                const auto odgovor = i->second.front();
                i->second.erase(i->second.begin());
                if (odgovor) odgovor(f);
            }
            return 0;
        });
    }
    ~OdgovoriIzbora() { Modalno::postaviRukovaoca({}); }
    OdgovoriIzbora(const OdgovoriIzbora&) = delete;
    OdgovoriIzbora& operator=(const OdgovoriIzbora&) = delete;

    std::map<QString, std::vector<std::function<void(QObject*)>>> izbori;
    std::vector<QString> prikazane;
};

}  // namespace zorel::test
