/*
 * Keeps one failure countdown and one pending action for the whole process; tacka counts the
 * checkpoint, then runs a matching action, then decides whether to throw.
 */
#include "data/TestKuka.h"

#include "data/Greska.h"

#include <utility>

namespace zorel::TestKuka {
namespace {
int preostalo = 0;
int broj = 0;
QString gdeRadnja;
std::function<void()> radnja;
}  // namespace

void postavi(int n) { preostalo = n > 0 ? n : 0; }

void postaviRadnju(const char* gde, std::function<void()> r) {
    gdeRadnja = QLatin1String(gde);
    radnja = std::move(r);
}

void tacka(const char* gde) {
    ++broj;
    if (radnja && gdeRadnja == QLatin1String(gde)) {
        // Emptied before the call, so that a checkpoint of the same name passed inside the action
        // does not run it again.
        const auto r = std::exchange(radnja, nullptr);
        r();
    }
    // After postavi(2) the first checkpoint lowers 2 to 1 and passes, the second reaches 0 and
    // throws, and later ones pass.
    if (preostalo > 0 && --preostalo == 0)
        throw Greska(QStringLiteral("TestKuka"), QStringLiteral("Namerna greska u tacki ") +
                                                     QString::number(broj) + QStringLiteral(" (") +
                                                     QLatin1String(gde) + QStringLiteral(")"));
}

int brojTacaka() { return broj; }
void resetuj() {
    broj = 0;
    preostalo = 0;
    radnja = nullptr;
}

}  // namespace zorel::TestKuka
