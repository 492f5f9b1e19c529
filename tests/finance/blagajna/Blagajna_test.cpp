#include "core/modMetod.h"
#include "finance/blagajna/clsBlagajna.h"
#include "finance/blagajna/clsBlagajnaVP.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/finance/PodaciUplata.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>
#include <QTableView>

using namespace zorel;
using test::dan;

namespace {

class BlagajnaDb : public test::UplateTest {
  protected:
    // A header of its own ordinal, the next of the table, as the cash desk's index wants it.
    int blagajna(const QDateTime& d, bool bonova = false, int kom = 1) {
        return id(
            "INSERT INTO Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, Zblg_Red_Br, Zblg_Datum) "
            "VALUES (:k, :b, (SELECT COALESCE(MAX(Zblg_Red_Br), 0) + 1 FROM Zag_Blag), :d) "
            "RETURNING Zblg_Id",
            {{QStringLiteral("k"), kom},
             {QStringLiteral("b"), bonova ? -1 : 0},
             {QStringLiteral("d"), d}});
    }
};

// Each cash desk of a firm is numbered on its own by today's year, whatever the document's
// date; documents list with their line totals.
TEST_F(BlagajnaDb, NumeracijaIZbirovi) {
    test::dodajFirmu(db(), 2);
    clsBlagajna b;
    EXPECT_EQ(clsBlagajna::SledeciRedniBroj(false), 1);
    const int prvi = b.Dodaj(0, 0, 1, QStringLiteral("A"), dan(2026, 1, 2), dan(2026, 1, 2),
                             QStringLiteral("opis"), false);
    ASSERT_GT(prvi, 0);
    // Dated last year: not in this year's series, whatever its ordinal.
    ASSERT_GT(b.Dodaj(0, 0, 7, QString(), dan(2025, 12, 30), {}, QString(), false), 0);
    const int bonovi = b.Dodaj(0, 0, 4, QString(), dan(2026, 2, 1), {}, QString(), true);
    ASSERT_GT(bonovi, 0);
    id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, Zblg_Red_Br, Zblg_Datum) VALUES (2, "
       "0, 30, :d) RETURNING Zblg_Id",
       {{QStringLiteral("d"), dan(2026, 3, 1)}});
    EXPECT_EQ(clsBlagajna::SledeciRedniBroj(false), 2);
    EXPECT_EQ(clsBlagajna::SledeciRedniBroj(true), 5);

    ASSERT_GT(b.DodajStavku(prvi, 0, 0, 0, 1, 100, 0, QStringLiteral("u")), 0);
    const int isplata = b.DodajStavku(prvi, 0, 0, 0, 2, 0, 40, QString());
    ASSERT_GT(isplata, 0);
    ASSERT_TRUE(b.Izlistaj(false));
    ASSERT_EQ(b.rsZlista.RecordCount(), 2);
    ASSERT_TRUE(b.Vidi(prvi));
    EXPECT_DOUBLE_EQ(b.rsZJedno.value(QStringLiteral("Zblg_Uplata")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(b.rsZJedno.value(QStringLiteral("Zblg_Isplata")).toDouble(), 40);
    EXPECT_EQ(b.rsZJedno.value(QStringLiteral("Zblg_Proknjizeno_Fin")).toInt(), 0);
    ASSERT_TRUE(b.Vidi(bonovi));
    EXPECT_DOUBLE_EQ(b.rsZJedno.value(QStringLiteral("Zblg_Uplata")).toDouble(), 0);
    EXPECT_TRUE(b.IzmeniStavku(isplata, 0, 0, 0, 2, 0, 45, QStringLiteral("x")));
    ASSERT_TRUE(b.VidiStavku(isplata));
    EXPECT_DOUBLE_EQ(b.rsSJedno.value(QStringLiteral("Sblg_Isplata")).toDouble(), 45);
}

// The balance up to and including a day (0 before the first document), the day's own totals,
// and the journal of the day; the other cash desk and firm stay apart.
TEST_F(BlagajnaDb, StanjeIDnevnik) {
    test::dodajFirmu(db(), 2);
    stavkaBlagajne(blagajna(dan(2026, 3, 1)), 1000, 0);
    const int drugi = blagajna(dan(2026, 3, 2));
    stavkaBlagajne(drugi, 200, 0);
    stavkaBlagajne(drugi, 0, 300);
    stavkaBlagajne(blagajna(dan(2026, 3, 2), true), 5000, 0);
    stavkaBlagajne(blagajna(dan(2026, 3, 2), false, 2), 7000, 0);

    struct Slucaj {
        QDateTime dan;
        double stanje, uplata, isplata;
        int redova;
    };
    const Slucaj slucajevi[] = {
        {dan(2026, 2, 28), 0, 0, 0, 0},
        {dan(2026, 3, 1), 1000, 1000, 0, 1},
        {QDateTime(QDate(2026, 3, 2), QTime(18, 0)), 900, 200, 300, 2},
        {dan(2026, 3, 9), 900, 0, 0, 0},
    };
    clsBlagajna b;
    for (const Slucaj& c : slucajevi) {
        ASSERT_TRUE(b.Stanje(c.dan, false));
        EXPECT_DOUBLE_EQ(b.rsSJedno.value(QStringLiteral("Stanje")).toDouble(), c.stanje)
            << qPrintable(c.dan.toString());
        EXPECT_DOUBLE_EQ(b.rsSJedno.value(QStringLiteral("Uplata")).toDouble(), c.uplata);
        EXPECT_DOUBLE_EQ(b.rsSJedno.value(QStringLiteral("Isplata")).toDouble(), c.isplata);
        ASSERT_TRUE(b.IzlistajDnevnik(c.dan, false));
        EXPECT_EQ(b.rsSlista.RecordCount(), c.redova);
    }
}

// Deleting a document takes its lines and their payment links; deleting a line its links.
TEST_F(BlagajnaDb, BrisanjeSaVezama) {
    const int zir = racunIzlazni(1000);
    const int zblg = blagajna(dan(2026, 3, 1));
    const int prva = stavkaBlagajne(zblg, 600, 0), druga = stavkaBlagajne(zblg, 400, 0);
    veza(0, prva, "Zir_Id", zir, 0, 600);
    veza(0, druga, "Zir_Id", zir, 0, 400);
    clsBlagajna b;
    ASSERT_TRUE(b.IzlistajStavke(zblg));
    EXPECT_DOUBLE_EQ(b.rsSlista.value(QStringLiteral("Upl_Potrazuje")).toDouble(), 600);
    EXPECT_TRUE(b.BrisiStavku(prva));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 1);
    EXPECT_TRUE(b.Brisi(zblg));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate") + broj("SELECT COUNT(*) FROM Stv_Blag") +
                  broj("SELECT COUNT(*) FROM Zag_Blag"),
              0);
}

// A changed mark keeps to the 5 characters the look-up by mark takes, so the kind is found
// again; a kind that cash lines use cannot be deleted.
TEST_F(BlagajnaDb, VrstaPromeneIzmeniBrisi) {
    clsBlagajnaVP vp;
    const int vbp = vp.Dodaj(QStringLiteral("Uplata"), QStringLiteral("UP"));
    ASSERT_GT(vbp, 0);
    EXPECT_TRUE(vp.Izmeni(vbp, QStringLiteral("Pazar"), QStringLiteral("PAZAR123")));
    EXPECT_EQ(vp.NadjiUAgenciji(QStringLiteral("x"), QStringLiteral("PAZAR123")), vbp);
    ASSERT_TRUE(vp.Vidi(vbp));
    EXPECT_EQ(vp.rsJedan.value(QStringLiteral("Vbp_NAZIV")).toString(), "Pazar");

    clsBlagajna b;
    const int sblg = b.DodajStavku(blagajna(dan(2026, 3, 1)), vbp, 0, 0, 1, 10, 0, QString());
    ASSERT_GT(sblg, 0);
    EXPECT_FALSE(vp.Brisi(vbp));
    EXPECT_TRUE(b.BrisiStavku(sblg));
    EXPECT_TRUE(vp.Brisi(vbp));
    EXPECT_FALSE(vp.Vidi(vbp) && vp.rsJedan.RecordCount() > 0);
}

// The dialog checks the mark before the name; the chooser adds a kind that then still has to
// be picked, and hands over id, name and mark.
TEST_F(BlagajnaDb, DijalogIIzborVrste) {
    using test::deo;
    using test::klikni;
    const auto t = [](const char* x) { return QString::fromUtf8(x); };
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(t("F_Blagajna_Vp_Izbor"));
    ASSERT_TRUE(izbor);
    const struct {
        const char* naziv;
        const char* oznaka;
        const char* poruka;
    } kUnosi[] = {
        {"", "", "Oznaku niste uneli !"},
        {"", "UP", "Naziv niste uneli !"},
        {"Uplata pazara", "UP", nullptr},
    };
    // The chooser opens the dialog (the next step); after the add it still has no choice.
    test::ModalniOdgovori m({[&](QWidget& w) {
                                 klikni(w, "Command1");
                                 auto* g = deo<QTableView>(w, t("Z_Grid"));
                                 ASSERT_EQ(g->model()->rowCount(), 1);
                                 EXPECT_EQ(izbor->property("Vbp_Id").toInt(), 0);
                                 klikni(w, "cmdOdaberi");
                             },
                             [&](QWidget& w) {
                                 for (const auto& u : kUnosi) {
                                     poruke.poruke.clear();
                                     deo<QLineEdit>(w, t("txtNaziv"))->setText(t(u.naziv));
                                     deo<QLineEdit>(w, t("txtOznaka"))->setText(t(u.oznaka));
                                     klikni(w, "cmdSnimi");
                                     if (!u.poruka) break;
                                     ASSERT_EQ(poruke.poruke.size(), 1u);
                                     EXPECT_EQ(poruke.poruke[0].naslov,
                                               t("Vrsta blagajnicke promene"));
                                     EXPECT_EQ(poruke.poruke[0].tekst, t(u.poruka));
                                 }
                                 EXPECT_TRUE(poruke.poruke.empty());
                                 EXPECT_FALSE(w.isVisible());
                             }});
    Modalno::PrikaziModalno(izbor.get());
    EXPECT_GT(izbor->property("Vbp_Id").toInt(), 0);
    EXPECT_EQ(izbor->property("Vbp_NAZIV").toString(), t("Uplata pazara"));
    EXPECT_EQ(izbor->property("Vbp_Oznaka").toString(), t("UP"));
}

}  // namespace
