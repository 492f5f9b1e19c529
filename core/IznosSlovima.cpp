#include "core/modStandardneFunkcije.h"

#include <cmath>
#include <cstdint>

#include "core/Zaokruzi.h"

namespace zorel::modStandardneFunkcije {
namespace {

const char* const stotine[] = {"",       "sto",   "dvesta",   "trista",  "~etiristo",
                               "petsto", "{esto", "sedamsto", "osamsto", "devetsto"};
const char* const desetice[] = {"",        "",         "dvadeset",   "trideset",  "~etrdeset",
                                "pedeset", "{ezdeset", "sedamdeset", "osamdeset", "devedeset"};
const char* const naest[] = {"deset",    "jedanaest", "dvanaest",   "trinaest",  "~etrnaest",
                             "petnaest", "{esnaest",  "sedamnaest", "osamnaest", "devetnaest"};
const char* const jedinice[] = {"",    "jedan", "dva",   "tri",  "~etiri",
                                "pet", "{est",  "sedam", "osam", "devet"};

// A group of three digits and its word; the count of bilions (10^12) is worded recursively.
struct Grupa {
    std::int64_t jedinica;
    bool zenski;
    const char* jednina;  // units digit 1 as the highest digit, the digit then writes nothing
    const char* paukal;   // units digit 2, 3 or 4 (feminine groups only)
    const char* mnozina;
};

const Grupa grupe[] = {
    {1'000'000'000, true, "milijarda", "milijarde", "milijardi"},
    {1'000'000, false, "milion", nullptr, "miliona"},
    {1'000, true, "hiljadu", "hiljade", "hiljada"},
    {1, false, nullptr, nullptr, nullptr},
};

constexpr std::int64_t bilion = 1'000'000'000'000;

void dodaj(QString& s, const char* rec) { s += QLatin1String(rec); }

// Digits 0..999 of one group; bezJedan drops the units digit 1 before the singular group word.
void triCifre(QString& s, int v, bool zenski, bool bezJedan) {
    const int s100 = v / 100, d = v / 10 % 10, j = v % 10;
    dodaj(s, stotine[s100]);
    if (d == 1) {
        dodaj(s, naest[j]);
        return;
    }
    dodaj(s, desetice[d]);
    if (j == 1 && bezJedan) return;
    dodaj(s, (j == 2 && zenski) ? "dve" : jedinice[j]);
}

void slova(QString& s, std::int64_t n) {
    bool najvisa = true;
    if (n >= bilion) {
        const std::int64_t b = n / bilion;
        if (b >= 1000) {
            slova(s, b);
            dodaj(s, "biliona");
        } else {
            triCifre(s, int(b), false, b == 1);
            dodaj(s, b == 1 ? "bilion" : "biliona");
        }
        n %= bilion;
        najvisa = false;
    }
    for (const Grupa& g : grupe) {
        const int v = int(n / g.jedinica % 1000);
        if (v == 0) continue;
        const bool jednina = g.jednina && najvisa && n < 2 * g.jedinica;
        triCifre(s, v, g.zenski, jednina);
        if (!g.mnozina) continue;
        const int j = v % 10;
        dodaj(s, jednina ? g.jednina : (g.paukal && j >= 2 && j <= 4) ? g.paukal : g.mnozina);
    }
}

}  // namespace

QString IznosSlovima(double iznos, const QString& valuta, const QString& /*razlomak*/) {
    double r = ZaokruziNaParno(iznos, 2);
    QString s;
    if (r < 0) {
        s = QStringLiteral("minus");
        r = -r;
    }
    // Past what 64 bits hold (and NaN) there is no amount to word.
    if (!(r < 9e18)) r = 0;
    const auto ceo = std::int64_t(r);
    const auto stotinke = int(std::lround((r - double(ceo)) * 100));
    if (ceo == 0)
        s += QStringLiteral("nula");
    else
        slova(s, ceo);
    s += valuta;
    if (stotinke > 0)
        s += QStringLiteral(" i  ") + QString::number(stotinke) + QStringLiteral("/100");
    else
        s += QLatin1Char(' ');
    return s;
}

}  // namespace zorel::modStandardneFunkcije
