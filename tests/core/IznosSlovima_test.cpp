/*
 * Checks amounts spelled out in words against a table of exact results. The words, and the
 * currency after them, run together without blanks, and a blank closes the whole part. Cents that
 * are not zero follow as " i  NN/100". Characters such as { and ~ are part of the expected text
 * and are compared as they stand.
 */
#include "core/modStandardneFunkcije.h"

#include <gtest/gtest.h>

using zorel::modStandardneFunkcije::IznosSlovima;

namespace {

// The defaults let a row give just the amount and the text. The row with "centi" still expects
// "50/100", so the name of the fraction does not show in the result.
struct Slucaj {
    double iznos;
    const char* ocekivano;
    const char* valuta = "dinara";
    const char* razlomak = "para";
};

// Cents round half to even: 12.5 gives 12 and 37.5 gives 38. In 0.999 they round up to a whole
// unit, giving one, and -0.001 rounds to zero and loses its minus.
const Slucaj slucajevi[] = {
    {0, "nuladinara "},
    {0.05, "nuladinara i  5/100"},
    {0.125, "nuladinara i  12/100"},
    {0.375, "nuladinara i  38/100"},
    {0.999, "jedandinara "},
    {1, "jedandinara "},
    {10, "desetdinara "},
    {11, "jedanaestdinara "},
    {15, "petnaestdinara "},
    {100, "stodinara "},
    {120.50, "stodvadesetdinara i  50/100"},
    {120.50, "stodvadesetEUR i  50/100", "EUR", "centi"},
    {200, "dvestadinara "},
    {300, "tristadinara "},
    {600, "{estodinara "},
    {1000, "hiljadudinara "},
    {2014, "dvehiljade~etrnaestdinara "},
    {10000, "desethiljadadinara "},
    {12000, "dvanaesthiljadedinara "},
    {21300, "dvadesetjedanhiljadatristadinara "},
    {100000, "stohiljadadinara "},
    {101000, "stojedanhiljadadinara "},
    {1000000, "miliondinara "},
    {1001000, "milionjedanhiljadadinara "},
    {2500000, "dvamilionapetstohiljadadinara "},
    {11000000, "jedanaestmilionadinara "},
    {40000000, "~etrdesetmilionadinara "},
    {1e9, "milijardadinara "},
    {1000000001, "milijardajedandinara "},
    {1001000000, "milijardajedanmilionadinara "},
    {2000001000, "dvemilijardejedanhiljadadinara "},
    {5e9, "petmilijardidinara "},
    {12e9, "dvanaestmilijardedinara "},
    {21e9, "dvadesetjedanmilijardidinara "},
    {1e12, "biliondinara "},
    {2e12, "dvabilionadinara "},
    {1001000000000, "bilionjedanmilijardidinara "},
    {999999999999999,
     "devetstodevedesetdevetbilionadevetstodevedesetdevetmilijardidevetstodevedesetdevetmiliona"
     "devetstodevedesetdevethiljadadevetstodevedesetdevetdinara "},
    {2e15, "dvehiljadebilionadinara "},
    {-1500.25, "minushiljadupetstodinara i  25/100"},
    {-0.001, "nuladinara "},
};

}  // namespace

TEST(IznosSlovima, Primeri) {
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(
            IznosSlovima(s.iznos, QString::fromLatin1(s.valuta), QString::fromLatin1(s.razlomak)),
            QString::fromLatin1(s.ocekivano))
            << s.iznos;
}
