// The typed parameter entries: a text goes cut to its column's width, a date that is not valid
// goes as Null, a day from its midnight.
#include "core/Parametri.h"

#include <gtest/gtest.h>

using namespace zorel;

TEST(Parametri, TekstSeSeceNaSirinuKolone) {
    const struct {
        const char* tekst;
        int sirina;
        const char* ide;
    } slucajevi[] = {
        {"Beograd", 10, "Beograd"},
        {"Novi Sad", 8, "Novi Sad"},
        {"Sremska Mitrovica", 7, "Sremska"},
        {"", 5, ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        const auto p = parametri::tekst("@Naziv", s.sirina, QString::fromUtf8(s.tekst));
        EXPECT_EQ(p.vrednost.toString(), QString::fromUtf8(s.ide));
        EXPECT_EQ(p.velicina, s.sirina);
        EXPECT_EQ(p.tip, AdoTip::adVarWChar);
        // Passed whole where asked, the width unchanged.
        for (const auto& c :
             {parametri::tekstBezSecenja("@Naziv", s.sirina, QString::fromUtf8(s.tekst)),
              parametri::tekst(QStringLiteral("@Naziv"), s.sirina, QString::fromUtf8(s.tekst),
                               AdoTip::adVarWChar, parametri::Secenje::Ne)}) {
            EXPECT_EQ(c.vrednost.toString(), QString::fromUtf8(s.tekst));
            EXPECT_EQ(c.velicina, s.sirina);
            EXPECT_EQ(c.ime, QStringLiteral("@Naziv"));
        }
    }
    EXPECT_EQ(parametri::tekst("@Oznaka", 2, QStringLiteral("ABC"), AdoTip::adVarChar).tip,
              AdoTip::adVarChar);
}

TEST(Parametri, Datumi) {
    const QDateTime podne(QDate(2026, 3, 14), QTime(12, 0));
    EXPECT_EQ(parametri::datum("@Od", podne).vrednost.toDateTime(), podne);
    EXPECT_TRUE(parametri::datum("@Od", QDateTime()).vrednost.isNull());
    EXPECT_FALSE(parametri::datum("@Od", QDateTime()).vrednost.isValid());
    EXPECT_EQ(parametri::datum("@Od", QDate(2026, 3, 14)).vrednost.toDateTime(),
              QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
}
