#include "core/TestKuka.h"

#include "core/Greska.h"

namespace zorel::TestKuka {
namespace {
int preostalo = 0;
int broj = 0;
}  // namespace

void postavi(int n) { preostalo = n > 0 ? n : 0; }

void tacka(const char* gde) {
    ++broj;
    if (preostalo > 0 && --preostalo == 0)
        throw Greska(QStringLiteral("TestKuka"),
                     QStringLiteral("Namerna greska u tacki ") + QString::number(broj) +
                         QStringLiteral(" (") + QLatin1String(gde) + QStringLiteral(")"));
}

int brojTacaka() { return broj; }
void resetuj() {
    broj = 0;
    preostalo = 0;
}

}  // namespace zorel::TestKuka
