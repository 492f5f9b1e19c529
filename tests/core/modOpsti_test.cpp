/*
 * Checks how errors become report texts and how messages reach the user. An exception given to
 * PrijaviGresku is laid out by the rules of TekstGreske and ends up as a notice in the current
 * message handler. A TestRukovalac takes that role for as long as it lives, without being passed
 * to any call, and records every message it gets. A recorded message has two texts: tekst keeps
 * the ASCII signs for letters, prikaz is what the user sees.
 */
#include "core/modOpsti.h"

#include "data/Greska.h"
#include "data/TehnickaGreska.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace zorel::modOpsti {
namespace {

TEST(ModOpsti, NapraviParametar) {
    // Type, size and value are three different numbers, so a swapped pair would show.
    const Parametar p = NapraviParametar(QStringLiteral("@KomId"), 3, 4, 17);
    EXPECT_EQ(p.ime, QStringLiteral("@KomId"));
    EXPECT_EQ(p.tip, 3);
    EXPECT_EQ(p.velicina, 4);
    EXPECT_EQ(p.vrednost, QVariant(17));
}

TEST(ModOpsti, TekstGreske) {
    // The expected order is error source, module in brackets, procedure, computer and, last, the
    // description. The computer name comes from ImeRacunara, so the test does not depend on the
    // machine.
    EXPECT_EQ(TekstGreske(QStringLiteral("DAL"), QStringLiteral("Nema veze"),
                          QStringLiteral("BUS.Sys"), QStringLiteral("Lista")),
              QStringLiteral("DAL\r\n<br>[BUS.Sys]  Lista [on ") + ImeRacunara() +
                  QStringLiteral("\rNema veze"));
}

TEST(ModOpsti, PrijaviGreskuUObavestenju) {
    test::TestRukovalac r;
    PrijaviGresku(Greska(QStringLiteral("DIDuvivaziDI.DBAccess"), QStringLiteral("Pad")),
                  QStringLiteral("BUS.Korisnik"), QStringLiteral("Vidi"));
    try {
        throw std::runtime_error("strana");
    } catch (const std::exception& e) {
        PrijaviGresku(e, QStringLiteral("BUS.Sys"), QStringLiteral("Dodaj"));
    }
    // The error is caught as std::exception, yet its source "Izvor" must appear in the report.
    // PrijaviGresku therefore has to look at the real type behind the reference.
    try {
        throw Greska(QStringLiteral("Izvor"), QStringLiteral("Opis"));
    } catch (const std::exception& e) {
        PrijaviGresku(e, QStringLiteral("BUS.Sys"), QStringLiteral("Brisi"));
    }

    // Stops the test here if a message is absent, because the loop below indexes the list.
    ASSERT_EQ(r.poruke.size(), 3u);
    // The second text has an empty source: a plain std::exception carries a description only.
    const QString tekstovi[] = {
        TekstGreske(QStringLiteral("DIDuvivaziDI.DBAccess"), QStringLiteral("Pad"),
                    QStringLiteral("BUS.Korisnik"), QStringLiteral("Vidi")),
        TekstGreske(QString(), QStringLiteral("strana"), QStringLiteral("BUS.Sys"),
                    QStringLiteral("Dodaj")),
        TekstGreske(QStringLiteral("Izvor"), QStringLiteral("Opis"), QStringLiteral("BUS.Sys"),
                    QStringLiteral("Brisi")),
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(r.poruke[i].obavestenje);
        EXPECT_EQ(r.poruke[i].tekst, tekstovi[i]);
        EXPECT_EQ(r.poruke[i].naslov, QCoreApplication::applicationName());
    }
}

// The report converts the system's own words only; labels, members (procedure names,
// parameters), a technical detail and a foreign exception's text stay as they are.
TEST(ModOpsti, IzvestajPrikazujeTehnickoKakoJeste) {
    // "@" is also the sign for Ž, so converting the finished report as a whole would turn "@KomId"
    // into "ŽKomId". That is why the parts have to be converted separately.
    const QString izvor = QStringLiteral("[DIDuvivaziDI.DBAccess]");
    const QString clan = QStringLiteral("RunSP(s_Komitenti_Lista @KomId, ...)");
    const Greska sistemska(QStringLiteral("DIDuvivaziDI.DBAccess"),
                           QStringLiteral("Gre{ka pri ~uvanju"));
    // The last argument is the technical detail. It is joined to the description but left
    // unconverted, so "}" becomes ć while "@K" stays.
    const TehnickaGreska tehnicka(QStringLiteral("Baza"), QStringLiteral("Nepostoje}a kolona: "),
                                  QStringLiteral("[T].@K"));
    const std::runtime_error strana("near \"@KomId\": syntax error");
    // The errors are held as base pointers, so the functions must tell the three kinds apart
    // themselves. The field opis is the description as the user should see it.
    const struct {
        const std::exception* e;
        QString izvorGreske, opis;
    } slucajevi[] = {
        {&sistemska, QStringLiteral("DIDuvivaziDI.DBAccess"), QStringLiteral("Greška pri čuvanju")},
        {&tehnicka, QStringLiteral("Baza"), QStringLiteral("Nepostojeća kolona: [T].@K")},
        {&strana, QString(), QStringLiteral("near \"@KomId\": syntax error")},
    };
    test::TestRukovalac r;
    // Each round records two messages, the full report and then the description alone. The report
    // of the second case is therefore number 2 in the list, which the check after the loop relies
    // on.
    for (const auto& s : slucajevi) {
        const QString prikaz = TekstGreske(s.izvorGreske, s.opis, izvor, clan);
        EXPECT_EQ(TekstGreskeZaPrikaz(*s.e, izvor, clan), prikaz);
        PrijaviGresku(*s.e, izvor, clan);
        EXPECT_EQ(r.poruke.back().prikaz, prikaz);
        // A plain message box of the description alone keeps the technical part too.
        PrikaziOpisGreske(*s.e);
        EXPECT_TRUE(r.poruke.back().obavestenje);
        EXPECT_EQ(r.poruke.back().prikaz, s.opis);
    }
    // The stored text still has "}" where the displayed one has ć.
    EXPECT_EQ(r.poruke[2].tekst,
              TekstGreske(QStringLiteral("Baza"), QStringLiteral("Nepostoje}a kolona: [T].@K"),
                          izvor, clan));
}

TEST(ModOpsti, PorukeStizuDoRukovaoca) {
    test::TestRukovalac r;
    // Holds a single answer. The first question takes it, and the second, with none left, gets
    // IzlazKlikni.
    r.odgovori = {IzlazNe};
    EXPECT_EQ(PrikaziPoruku(3, 3, QStringLiteral("Brisanje"), QStringLiteral("Gre{ka?")), IzlazNe);
    EXPECT_EQ(PrikaziPoruku(5, 3, QStringLiteral("N"), QStringLiteral("T")), IzlazKlikni);
    PrikaziGresku(QStringLiteral("Kartica"), QStringLiteral("Gre{ka pri osve`avanju."));

    ASSERT_EQ(r.poruke.size(), 3u);
    EXPECT_EQ(r.poruke[0].tip, 3);
    EXPECT_EQ(r.poruke[0].ikona, 3);
    EXPECT_EQ(r.poruke[0].naslov, QStringLiteral("Brisanje"));
    // The message text is handed on with its signs, not converted on the way.
    EXPECT_EQ(r.poruke[0].tekst, QStringLiteral("Gre{ka?"));
    EXPECT_FALSE(r.poruke[0].obavestenje);
    // PrikaziGresku takes no type or icon; it sets both to 4 itself.
    EXPECT_EQ(r.poruke[2].tip, 4);
    EXPECT_EQ(r.poruke[2].ikona, 4);
    EXPECT_EQ(r.poruke[2].tekst, QStringLiteral("Gre{ka pri osve`avanju."));
}

TEST(ModOpsti, BezRukovaocaOdgovaraKlikni) {
    // No handler exists in this test, so the call must return at once with the default answer.
    // This also needs the handlers of earlier tests to be gone once they are destroyed.
    EXPECT_EQ(PrikaziPoruku(3, 3, QStringLiteral("N"), QStringLiteral("T")), IzlazKlikni);
}

}  // namespace
}  // namespace zorel::modOpsti
