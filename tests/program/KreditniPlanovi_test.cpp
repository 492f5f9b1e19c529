// The assembled program and the firm's loans: the loans' and unpaid instalments' procedures are
// in the catalogue, the table is there, the interest calculation's instalment chooser and the
// loans' register, dialog and selection are made by name; a loan and its instalments are open
// items of the partners' cards.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/uplate/clsUplate.h"
#include "payroll/clsRata.h"
#include "payroll/kreditiplan/clsKrediti.h"
#include "tests/support/BazaTest.h"
#include "ui/IzborOkvir.h"

#include <map>
#include <memory>

using namespace zorel;

namespace {

class ProgramKreditniPlanoviDb : public test::BazaTest {};

TEST_F(ProgramKreditniPlanoviDb, PoImenuIUKatalogu) {
    for (const char* p : {"s_Rate_Lista_Neplacenih", "s_Krediti_Lista", "s_Krediti_Vidi",
                          "s_Krediti_Dodaj", "s_Krediti_Izmeni", "s_Krediti_Brisi", "s_Rate_Vidi"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    EXPECT_FALSE(Sql::kolone(db(), s("Krediti")).isEmpty());
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Rate_Izbor")));
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Rate_Izbor")));
    auto* izbor = qobject_cast<IzborOkvir*>(f.get());
    ASSERT_TRUE(izbor);
    EXPECT_EQ(izbor->objectName(), s("F_Rate_Izbor"));
    EXPECT_EQ(izbor->windowTitle(), s(" Izbor neplacenih rata"));
    EXPECT_TRUE(izbor->polje(s("txtPartija")));
    EXPECT_TRUE(izbor->polje(s("txtDobavljac")));
    const struct {
        const char* ime;
        const char* naslov;
    } forme[] = {{"F_Krediti_List", "Krediti"},
                 {"F_Krediti_Det", " Kredit"},
                 {"F_Krediti_Sel", "Selekcija"}};
    for (const auto& f : forme) {
        SCOPED_TRACE(f.ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(f.ime)));
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s(f.ime)));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->objectName(), s(f.ime));
    }
}

// A dinar loan of 1,234.56 on its creditor's card and its two instalments of 617.28 on its
// user's, 400.00 of the loan and 217.28 of the first instalment paid by statement lines linked
// to them: each side's due list and the allocation list of the paying line hold them with what
// is paid, and each side's statement of open items holds them once, its balance the card's.
TEST_F(ProgramKreditniPlanoviDb, KreditIRateSuOtvoreneStavke) {
    sesija().lngKomId = 1;
    const auto pl = [&](const char* naziv) {
        return Sql::skalar(db(),
                           s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id"),
                           {{s("n"), QLatin1String(naziv)}})
            .toInt();
    };
    const int banka = pl("Banka"), korisnik = pl("Korisnik");
    Kredit k;
    k.lngVkrId = Sql::skalar(db(), s("SELECT MIN(Vkr_Id) FROM Vrste_Kredita")).toInt();
    k.lngPlIdKreditor = banka;
    k.lngPlIdKorisnik = korisnik;
    k.lngValId =
        Sql::skalar(db(), s("SELECT Val_Id FROM Valute WHERE UPPER(Val_Naziv) = 'DINAR'")).toInt();
    k.lngRedBr = 1;
    k.dtDatum = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    k.strPartija = s("K-1");
    k.dblVrednost = 1234.56;
    k.dblKurs = 1;
    const int kre = clsKrediti().Dodaj(k);
    ASSERT_GT(kre, 0);
    std::vector<int> rate;
    for (int r = 1; r <= 2; ++r)
        rate.push_back(
            clsRata().Dodaj(0, 0, 0, kre, r, k.dtDatum.addMonths(r), 617.28, 0, 0, 0, {}));
    ASSERT_GT(rate.back(), 0);

    clsZaglavljeIzvoda z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false, false));
    z.lngTrId = Sql::skalar(db(),
                            s("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, "
                              "'160-1') RETURNING Tr_Id"),
                            {{s("b"), banka}})
                    .toInt();
    z.lngValId = 0;
    z.dblKurs = 0;
    z.datDatum = k.dtDatum.addDays(10);
    int ziz = z.Dodaj();
    ASSERT_GT(ziz, 0);
    // The loan paid back to the bank, the instalment received from its user.
    const auto placanje = [&](int plId, double duguje, double potrazuje, DokumentUplate d) {
        clsStavkeIzvoda st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(ziz));
        st.lngPlId = plId;
        st.dblDuguje = duguje;
        st.dblPotrazuje = potrazuje;
        const int siz = st.Dodaj(ziz);
        EXPECT_GT(clsUplate().Dodaj(siz, 0, d, duguje, potrazuje, true, false), 0);
        return siz;
    };
    const int isplata = placanje(banka, 400, 0, {.kreId = kre});
    placanje(korisnik, 0, 217.28, {.rataId = rate[0]});

    // Per side, by partner and document: debit and credit of the due list.
    std::map<std::tuple<bool, int, QString, int>, std::pair<double, double>> dospeca;
    for (const bool kupac : {true, false}) {
        clsUplate u;
        kupac ? u.IzlistajDospecaKupca(false, 0, 0, false) : u.IzlistajDospecaDobavljaca(0);
        for (RecordSet& r = u.rsDospeca; r.IsOpen() && !r.Eof(); r.MoveNext())
            dospeca[{kupac, r.value(s("Pl_Id")).toInt(), r.value(s("Dok")).toString().trimmed(),
                     r.value(s("Red_Br")).toInt()}] = {r.value(s("Duguje")).toDouble(),
                                                       r.value(s("Potrazuje")).toDouble()};
    }
    using D = std::pair<double, double>;
    EXPECT_EQ(dospeca, (std::map<std::tuple<bool, int, QString, int>, D>{
                           {{true, korisnik, s("RATA"), 1}, D{617.28, 217.28}},
                           {{true, korisnik, s("RATA"), 2}, D{617.28, 0}},
                           {{false, banka, s("KRE"), 1}, D{400, 1234.56}}}));

    clsUplate izbor;
    izbor.IzlistajIosDobavljacaIzbor(banka, 0, isplata, 0);
    ASSERT_TRUE(izbor.rsIOSIzbor.IsOpen());
    int redova = 0;
    for (RecordSet& r = izbor.rsIOSIzbor; !r.Eof(); r.MoveNext(), ++redova) {
        EXPECT_EQ(r.value(s("Kre_Id")).toInt(), kre);
        EXPECT_DOUBLE_EQ(r.value(s("Duguje")).toDouble(), 400);
        EXPECT_GT(r.value(s("Upl_Id")).toInt(), 0);
    }
    EXPECT_EQ(redova, 1);

    for (const auto& [kupac, plId, saldo] :
         {std::tuple{true, korisnik, 1017.28}, std::tuple{false, banka, -834.56}}) {
        clsPLKartica kartica;
        kartica.NapuniListu(plId, 0, kupac ? s("kupci") : s("dobavljaci"), QDateTime(),
                            QDateTime(QDate(2026, 12, 31), QTime(23, 59)), false);
        double naKartici = 0;
        for (RecordSet& r = kartica.rsLista; r.IsOpen() && !r.Eof(); r.MoveNext())
            naKartici += r.value(s("Duguje")).toDouble() - r.value(s("Potrazuje")).toDouble();
        EXPECT_NEAR(naKartici, saldo, 1e-6) << plId;
        clsUplate u;
        const QDateTime kraj(QDate(2026, 12, 31), QTime(0, 0));
        if (kupac)
            u.IzlistajIosKupca(plId, kraj);
        else
            u.IzlistajIosDobavljaca(plId, kraj, false);
        ListaIOS::Zbirovi zb;
        ListaIOS::Napravi(u.rsIOS, kupac, kraj.date(), kraj.date(), kraj.date(), &zb);
        EXPECT_NEAR(zb.duguje - zb.potrazuje, saldo, 1e-6) << plId;
    }
}

}  // namespace
