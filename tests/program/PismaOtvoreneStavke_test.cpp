// The assembled program and the book letters as open items: a customer's letters (a debit and
// a credit one) are on its card, in the due list and in the allocation list of a paying line
// with what is paid of them, and the statement of open items holds them once, its balance the
// card's.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/uplate/clsUplate.h"
#include "sales/pisma/clsPismo.h"
#include "tests/support/BazaTest.h"

#include <map>
#include <tuple>

using namespace zorel;

namespace {

class ProgramPismaOtvoreneStavkeDb : public test::BazaTest {};

TEST_F(ProgramPismaOtvoreneStavkeDb, PismaSuOtvoreneStavke) {
    sesija().lngKomId = 1;
    const int kupac =
        Sql::skalar(db(), s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id"))
            .toInt();
    const QDateTime dan(QDate(2026, 3, 2), QTime(0, 0));
    // A debit letter of 120.35 and a cash discount of 54.87 granted.
    const auto pismo = [&](int redBr, double duguje) {
        return clsPismo().Dodaj(1, kupac, 0, 0, 0, 0, 0, 0, 0, 0, redBr, s("P-%1").arg(redBr), dan,
                                dan, dan, duguje, 0, s("Pismo"), QString(), false, false, 0, 0);
    };
    const int zaduzenje = pismo(1, 120.35);
    ASSERT_GT(zaduzenje, 0);
    ASSERT_GT(pismo(2, -54.87), 0);

    clsZaglavljeIzvoda z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false, false));
    z.lngTrId = Sql::skalar(db(), s("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('160-1') "
                                    "RETURNING Tr_Id"))
                    .toInt();
    z.lngValId = 0;
    z.dblKurs = 0;
    z.datDatum = dan.addDays(5);
    int ziz = z.Dodaj();
    ASSERT_GT(ziz, 0);
    clsStavkeIzvoda st;
    ASSERT_TRUE(st.PostaviInicijalneVrednosti(ziz));
    st.lngPlId = kupac;
    st.dblDuguje = 0;
    st.dblPotrazuje = 20.35;
    const int siz = st.Dodaj(ziz);
    ASSERT_GT(clsUplate().Dodaj(siz, 0, {.pisId = zaduzenje}, 0, 20.35, true, false), 0);

    using D = std::pair<double, double>;
    std::map<std::pair<QString, int>, D> dospeca;
    clsUplate u;
    u.IzlistajDospecaKupca(false, 0, 0, false);
    ASSERT_TRUE(u.rsDospeca.IsOpen());
    for (RecordSet& r = u.rsDospeca; !r.Eof(); r.MoveNext())
        dospeca[{r.value(s("Dok")).toString().trimmed(), r.value(s("Red_Br")).toInt()}] = {
            r.value(s("Duguje")).toDouble(), r.value(s("Potrazuje")).toDouble()};
    EXPECT_EQ(dospeca, (std::map<std::pair<QString, int>, D>{{{s("PIS"), 1}, D{120.35, 20.35}},
                                                             {{s("PIS"), 2}, D{-54.87, 0}}}));

    clsUplate izbor;
    izbor.IzlistajIosKupcaIzbor(kupac, 0, siz, 0);
    ASSERT_TRUE(izbor.rsIOSIzbor.IsOpen());
    std::map<int, int> linija;  // the letter, this line's link to it
    for (RecordSet& r = izbor.rsIOSIzbor; !r.Eof(); r.MoveNext())
        linija[r.value(s("Pis_Id")).toInt()] = r.value(s("Upl_Id")).toInt();
    ASSERT_EQ(linija.size(), 2u);
    EXPECT_GT(linija[zaduzenje], 0);

    clsPLKartica kartica;
    kartica.NapuniListu(kupac, 0, s("kupci"), QDateTime(),
                        QDateTime(QDate(2026, 12, 31), QTime(23, 59)), false);
    double naKartici = 0;
    for (RecordSet& r = kartica.rsLista; r.IsOpen() && !r.Eof(); r.MoveNext())
        naKartici += r.value(s("Duguje")).toDouble() - r.value(s("Potrazuje")).toDouble();
    EXPECT_NEAR(naKartici, 120.35 - 54.87 - 20.35, 1e-6);
    const QDateTime kraj(QDate(2026, 12, 31), QTime(0, 0));
    u.IzlistajIosKupca(kupac, kraj);
    ListaIOS::Zbirovi zb;
    ListaIOS::Napravi(u.rsIOS, true, kraj.date(), kraj.date(), kraj.date(), &zb);
    EXPECT_NEAR(zb.duguje - zb.potrazuje, naKartici, 1e-6);
}

}  // namespace
