/*
 * Covers currencies from two sides: look-up by mark and deletion through clsValuta, and entry
 * through the dialog that modMetod creates by name. The dialog test depends on its order, because
 * its last case saves the GBP currency that the deletion steps then use beside EUR. Outcomes are
 * judged by the number of currencies, the ids returned and the messages collected in poruke.
 */
#include "core/modMetod.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/valute/Sifarnici.h"
#include "masterdata/valute/clsValuta.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>
#include <memory>

using namespace zorel;
using test::deo;

namespace {

class ValuteDb : public test::BazaTest {
  protected:
    int brojValuta() {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Valute")).toInt();
    }
    test::TestRukovalac poruke;
};

// The dinar is found by "din"; a mark no currency has gives -1; the look-ups match by mark
// only and add what is missing.
TEST_F(ValuteDb, PoOznaci) {
    clsValuta v;
    const int din = v.DajPoOznaci(QStringLiteral("din"));
    ASSERT_GT(din, 0);
    v.Vidi(din);
    EXPECT_EQ(v.rsJedno.value(QStringLiteral("Val_Oznaka")).toString(), QStringLiteral("din"));
    EXPECT_EQ(v.DajPoOznaci(QStringLiteral("XYZ")), -1);
    const int pre = brojValuta();
    EXPECT_EQ(v.NadjiUAgenciji(QStringLiteral("999"), QStringLiteral("Drugi naziv"),
                               QStringLiteral("din")),
              din);
    EXPECT_EQ(brojValuta(), pre);
    // No currency has this mark yet, so a row is added; its id is higher than the dinar's because
    // it was inserted later.
    const int chf = v.NadjiUAgenciji(QStringLiteral("756"), QStringLiteral("Svajcarski franak"),
                                     QStringLiteral("CHF"));
    EXPECT_GT(chf, din);
    EXPECT_EQ(v.DajPoOznaci(QStringLiteral("CHF")), chf);
    // A mark that is not found is told by -1 alone, without a message to the user.
    EXPECT_TRUE(poruke.poruke.empty());
}

// The dialog's three checks compare with the empty text as typed; a currency with filled rates
// cannot be deleted, one without can.
TEST_F(ValuteDb, DijalogIBrisanje) {
    struct Slucaj {
        const char *sifra, *naziv, *oznaka, *poruka;
    };
    // A text in poruka is the message that must stop the save; an empty one means the save
    // succeeds. In the last case the name is a single space, which passes because the check
    // compares without trimming.
    const std::vector<Slucaj> slucajevi = {
        {"", "Funta", "GBP", "[ifru niste uneli !"},
        {"826", "", "GBP", "Naziv niste uneli !"},
        {"826", "Funta", "", "Oznaku niste uneli !"},
        {"826", " ", "GBP", ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        // Messages pile up in the fixture, so without this the check for exactly one would fail
        // from the second case on.
        poruke.poruke.clear();
        // The form comes back as a QObject owned by this pointer; f below only borrows it and is
        // valid within this turn of the loop.
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Valute_Det")));
        auto* f = qobject_cast<F_Sifarnik_Det*>(o.get());
        ASSERT_TRUE(f);
        // In this mode a save adds a currency: the count rises by one and Id() becomes positive.
        f->EditMod = 2;
        f->Ucitaj();
        deo<QLineEdit>(*f, QStringLiteral("txtSifra"))->setText(QLatin1String(s.sifra));
        deo<QLineEdit>(*f, QStringLiteral("txtNaziv"))->setText(QLatin1String(s.naziv));
        deo<QLineEdit>(*f, QStringLiteral("txtOznaka"))->setText(QLatin1String(s.oznaka));
        const int pre = brojValuta();
        test::klikni(*f, "cmdSnimi");
        if (*s.poruka) {
            // Exactly one message means that the first failed check ends the save; the assertion
            // also guards the indexing below.
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Valute"));
            EXPECT_EQ(brojValuta(), pre);
        } else {
            EXPECT_EQ(brojValuta(), pre + 1);
            EXPECT_GT(f->Id(), 0);
        }
    }
    clsValuta v;
    const int eur = v.DajPoOznaci(QStringLiteral("EUR"));
    const int gbp = v.DajPoOznaci(QStringLiteral("GBP"));
    // EUR gets a row with a middle rate of 117.2, which is what blocks its deletion.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum, Kurs_Srednji) VALUES (:v, :d, 117.2)"),
        {{QStringLiteral("v"), eur},
         {QStringLiteral("d"), QDateTime(QDate(2026, 2, 2), QTime(0, 0))}});
    // GBP gets a row for the same day with no rates, so a row in Kursna_Lista alone must not block
    // deletion.
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum) VALUES (:v, :d)"),
                {{QStringLiteral("v"), gbp},
                 {QStringLiteral("d"), QDateTime(QDate(2026, 2, 2), QTime(0, 0))}});
    EXPECT_FALSE(v.Brisi(eur));
    EXPECT_GT(v.DajPoOznaci(QStringLiteral("EUR")), 0);
    EXPECT_TRUE(v.Brisi(gbp));
    EXPECT_EQ(v.DajPoOznaci(QStringLiteral("GBP")), -1);
    // The unfilled row must go together with its currency.
    EXPECT_EQ(
        Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Kursna_Lista WHERE Val_Id = :v"),
                    {{QStringLiteral("v"), gbp}})
            .toInt(),
        0);
}

}  // namespace
