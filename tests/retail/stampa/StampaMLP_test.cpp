// The retail printouts on their layouts: the texts of each, its totals and words, the accounts
// by each printout's rule with its messages, the screens' differences, the printouts that
// print nothing, and the drawn pages (Serbian numbers, no text over another).
#include "tests/retail/stampa/StampaMLP.h"
#include "tests/support/ZameniKuku.h"

#include <QFile>
#include <QTemporaryDir>
#include "core/modStandardneFunkcije.h"
#include "retail/racuni/RateRacuna.h"

using namespace zorel;
using stampaMLP::Ekran;
using stampaMLP::Racun;
using test::naPapiru;
using test::tMlp;

namespace {

class StampaMLPRacunaDb : public test::StampaMLPDb {
  protected:
    // The program's instalments come back for the tests that follow.
    test::ZameniKuku<RateRacuna::Usluge> rate_{&RateRacuna::postavi};
    static QString slovima(double x) {
        return naPapiru(modStandardneFunkcije::IznosSlovima(x, tMlp("dinara"), tMlp("para")));
    }
    static void cistaStrana(const test::PredatoMLP p) {
        p.strane().SamoSrpskiBrojevi();
        p.strane().BezPreklapanja();
    }
    void vanPDV() {
        Sql::izvrsi(db(), tMlp("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = :p"),
                    {{tMlp("p"), plFirme}});
        clsKomitent::deljeni().Vidi(1);
    }
};

// 1,000.00 closing an advance of 400.00: the advance at −400, "Ukupno:" 1.000,00, the amount to
// pay and the words for 600; the one numbered account, no second.
TEST_F(StampaMLPRacunaDb, StandardniSaAvansom) {
    racunFirme("160-1", 1);
    racunFirme("170-2", 0);
    const int z = racunSa(kupac, 0, {{roba("A"), 4, 10, 100, 0, 1000}});
    avans(z, "A-1/26", 4, 400);
    const test::PredatoMLP p = stampaj(Racun::Standardni, z);
    EXPECT_TRUE(p.pregled);
    EXPECT_DOUBLE_EQ(p.strane().Broj("txtUkupnaVrednost"), 1000);
    EXPECT_DOUBLE_EQ(p.strane().Broj("fldZaUplatu"), 600);
    EXPECT_TRUE(p.strane().Ima(-400));
    EXPECT_EQ(p["txtSlovima"], slovima(600));
    EXPECT_EQ(p["txtTR"], tMlp("160-1, Banka"));
    EXPECT_EQ(p["txtTR2"], QString());
    EXPECT_EQ(p["txtPlNaziv"], tMlp("Kupac Đurić"));
    EXPECT_EQ(p["txtPIBKupca"], tMlp("PIB: 101"));
    EXPECT_EQ(p["txtBrFiskIsecka"], tMlp("Broj fiskalnog isečka: F-9"));
    EXPECT_EQ(p["txtPJKupca"], s("-"));  // a legal buyer without a unit
    EXPECT_TRUE(poruka(4).empty());
    cistaStrana(p);
}

// The VAT lines take the rows' own rates: 20 % and 10 % print both, with their captions; no
// advances, no "Ukupno:", the words of the value. No numbered account: the error, no account.
TEST_F(StampaMLPRacunaDb, StandardniDveStopeBezRacuna) {
    racunFirme("160-1", 0);
    // The lines as stored, to the cent (3.333 x 99.99 = 333.26667 as 333.27).
    const int z = racunSa(
        kupac, 0, {{roba("A"), 4, 3.333, 99.99, 0, 333.27}, {roba("B"), 5, 7.5, 12.40, 0, 93}});
    const test::PredatoMLP p = stampaj(Racun::Standardni, z);
    EXPECT_EQ(p["lbl18"], tMlp("Iznos poreza 20%:"));
    EXPECT_EQ(p["lbl8"], tMlp("Iznos poreza 10%:"));
    EXPECT_NEAR(p.strane().Broj("fldPorez18"), 55.54, 0.006);
    EXPECT_NEAR(p.strane().Broj("fldPorez8"), 8.45, 0.006);
    EXPECT_EQ(p["lblUkupno"], s("-"));
    EXPECT_NEAR(p.strane().Broj("fldZaUplatu"), 426.27, 0.006);
    EXPECT_EQ(p["txtSlovima"], slovima(426.27));
    EXPECT_EQ(poruka(4), std::vector<QString>{tMlp("MLP: Teku}i ra~uni nisu dobro definisani!")});
    EXPECT_EQ(p["txtTR"], QString());
    cistaStrana(p);
}

// The tax breakdown adds up to the amount to pay: 3.333 x 99.99 at 20 % (333.27, VAT 55.54,
// base 277.73) and 2.5 x 12.40 at 10 % (31.00, VAT 2.82, base 28.18).
TEST_F(StampaMLPRacunaDb, OsnovicaIPorezDajuZaUplatu) {
    racunFirme("160-1", 1);
    const int z = racunSa(
        kupac, 0, {{roba("A"), 4, 3.333, 99.99, 0, 333.27}, {roba("B"), 5, 2.5, 12.40, 0, 31}});
    const test::PredatoMLP p = stampaj(Racun::Standardni, z);
    const double osnovica = p.strane().Broj("fldPoreskaOsnovica"),
                 porez = p.strane().Broj("fldPorez18") + p.strane().Broj("fldPorez8"),
                 zaUplatu = p.strane().Broj("fldZaUplatu");
    EXPECT_NEAR(osnovica, 305.91, 1e-9);
    EXPECT_NEAR(p.strane().Broj("fldPorez18"), 55.54, 1e-9);
    EXPECT_NEAR(p.strane().Broj("fldPorez8"), 2.82, 1e-9);
    EXPECT_NEAR(zaUplatu, 364.27, 1e-9);
    EXPECT_NEAR(osnovica + porez, zaUplatu, 1e-9);
    cistaStrana(p);
}

// A natural person: surname and name, "JMBG: ", the mobile before the phone under the buyer;
// no buyer: nothing printed.
TEST_F(StampaMLPRacunaDb, StandardniFizickoLiceIBezKupca) {
    const int a = roba("A");
    const test::PredatoMLP p =
        stampaj(Racun::Standardni, racunSa(0, fizicko, {{a, 4, 1, 12, 0, 12}}));
    EXPECT_EQ(p["txtPlNaziv"], tMlp("Petrović Ana"));
    EXPECT_EQ(p["txtPIBKupca"], tMlp("JMBG: 0101"));
    EXPECT_EQ(p["txtPJKupca"], tMlp("Mobilni: 064-333"));
    predato.clear();
    EXPECT_TRUE(
        stampaMLP::Stampaj(Racun::Standardni, {.zimId = racunSa(0, 0, {{a, 4, 1, 12, 0, 12}})}));
    EXPECT_TRUE(predato.empty());
}

// A firm outside VAT: no rate and no VAT on the item lines, base price × quantity, no base line.
TEST_F(StampaMLPRacunaDb, StandardniVanPDV) {
    vanPDV();
    const int z = racunSa(kupac, 0, {{roba("A"), 4, 3.333, 99.99, 0, 333.26667}});
    const test::PredatoMLP p = stampaj(Racun::Standardni, z);
    for (const char* o : {"fldPoreskaOsnovica", "fldPorez18", "fldStopa", "fldPorez"})
        EXPECT_EQ(p[o], s("-")) << o;
    EXPECT_NEAR(p.strane().Broj("fldOsnovica"), 333.27, 0.006);
}

// 1,180.00 at 18 % closing 590.00 at 18 %: the bases and VAT of items and advances, the
// difference, 590 to pay in words; TAMBERA of the same: no advance, 1,180.00.
TEST_F(StampaMLPRacunaDb, SaPorezimaITambera) {
    racunFirme("160-1", 1);
    const int z = racunSa(kupac, 0, {{roba("A"), 3, 10, 118, 0, 1180}});
    avans(z, "A-1/26", 3, 590);
    const test::PredatoMLP p = stampaj(Racun::SaPorezima, z);
    const struct {
        const char* fld;
        double iznos;
    } zbirovi[] = {{"fldUkupnaOsnovica18", 1000}, {"fldUkupanPorez18", 180},
                   {"fldAvansnaOsnovica18", 500}, {"fldAvansniPorez18", 90},
                   {"fldRazlikaPoreza18", 90},    {"fldZaUplatu", 590}};
    for (const auto& x : zbirovi) EXPECT_NEAR(p.strane().Broj(x.fld), x.iznos, 1e-9) << x.fld;
    EXPECT_EQ(p["lblUkupnaOsnovica18"], tMlp("Poreska osnovica 18%:"));
    EXPECT_EQ(p["fldUkupnaOsnovica8"], s("-"));
    EXPECT_EQ(p["txtSlovima"], slovima(590));
    EXPECT_EQ(p["lblRacun"], tMlp("Maloprodajni račun br. 00007-M/26"));
    EXPECT_EQ(p["lblTekRac1"], tMlp("160-1, Banka"));
    EXPECT_EQ(izbora, 0);  // one account: no chooser
    cistaStrana(p);

    const test::PredatoMLP t = stampaj(Racun::Tambera, z);
    EXPECT_NEAR(t.strane().Broj("fldZaUplatu"), 1180, 1e-9);
    EXPECT_EQ(t["fldAvansniPorez18"], s("-"));
    EXPECT_EQ(t["fldRazlikaPoreza18"], s("-"));
    EXPECT_EQ(t["lblTekRac"], tMlp("160-1, Banka"));
    EXPECT_EQ(t["txtNazivFirme1"], s("-"));  // the small letterhead
    cistaStrana(t);
}

// The register: two accounts offer the chooser (none chosen: the first), the instalments under
// "Rate: "; the cash-register screen: the first account, no chooser, no instalments.
TEST_F(StampaMLPRacunaDb, SaPorezimaPoEkranu) {
    racunFirme("160-1", 1);
    racunFirme("170-2", 2);
    RateRacuna::Usluge u;
    u.izlistaj = [](int) {
        RecordSet r = RecordSet::napravi({{tMlp("Rata_Red_Br"), QMetaType::Int},
                                          {tMlp("Rata_Datum"), QMetaType::QDateTime},
                                          {tMlp("Rata_Iznos"), QMetaType::Double}});
        r.dodajRed({1, QDateTime(QDate(2026, 7, 1), QTime()), 1234.5});
        r.dodajRed({2, QDateTime(QDate(2026, 8, 1), QTime()), 99.99});
        r.zavrsiUcitavanje();
        return r;
    };
    RateRacuna::postavi(u);
    const int z = racunSa(kupac, 0, {{roba("A"), 4, 3.333, 99.99, 0, 333.26667}});
    const test::PredatoMLP lista = stampaj(Racun::SaPorezima, z);
    EXPECT_EQ(izbora, 1);
    EXPECT_EQ(lista["lblTekRac1"], tMlp("160-1, Banka"));
    EXPECT_EQ(lista["txtRate"],
              tMlp("Rate: \r  1.\t01.07.2026\t1.234,50\r  2.\t01.08.2026\t99,99\r"));
    izabran = Izbor{99, tMlp("999-9"), tMlp("Druga")};
    EXPECT_EQ(stampaj(Racun::SaPorezima, z)["lblTekRac1"], tMlp("999-9, Druga"));
    const test::PredatoMLP kasa = stampaj(Racun::SaPorezima, z, Ekran::Kasa);
    EXPECT_EQ(izbora, 2);
    EXPECT_EQ(kasa["lblTekRac1"], tMlp("160-1, Banka"));
    EXPECT_EQ(kasa["txtRate"], s("-"));
}

// ABREL outside VAT: base = value, no VAT totals, the firm's note; a bank name of 29
// characters moves the account line 550 twips left; "Ne" prints without the viewer.
TEST_F(StampaMLPRacunaDb, AbrelVanPDV) {
    vanPDV();
    const int dugaBanka =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B2', "
           "'Banka sa veoma dugim imenom 29') RETURNING Pl_Id");
    racunFirme("160-1", 0, dugaBanka);
    const int z = racunSa(kupac, 0, {{roba("A"), 4, 3.333, 99.99, 0, 333.26667}});
    const test::PredatoMLP p = stampaj(Racun::Abrel, z);
    EXPECT_FALSE(p.pregled);
    EXPECT_EQ(osvezeno, 1);
    EXPECT_NEAR(p.strane().Broj("fldOsnovicaReda"), 333.27, 0.006);
    EXPECT_NEAR(p.strane().Broj("fldPorez"), 0, 1e-9);
    for (const char* o : {"fldOsnovica", "fldOpstaStopa", "lblPorezPosebnaStopa"})
        EXPECT_EQ(p[o], s("-")) << o;
    EXPECT_EQ(p["txtNapomenaOPO"], naPapiru(tMlp("Moja firma nije obveznik PDV-a")));
    EXPECT_EQ(p["txtBanka"], tMlp("Banka sa veoma dugim imenom 29"));
    const report::Stavka* lbl = p.model->stranica(0)->prva(tMlp("lblTekRac"));
    ASSERT_NE(lbl, nullptr);
    EXPECT_EQ(p.model->stranica(0)->prva(tMlp("txtTR"))->mesto.left() - lbl->mesto.left(), 1550);
    poruke.odgovori = {6};
    EXPECT_TRUE(stampaj(Racun::Abrel, z).pregled);
    cistaStrana(p);
}

// ABREL in the VAT system; the register prints only with rows, the cash-register screen only
// with an invoice; no account: the warning.
TEST_F(StampaMLPRacunaDb, AbrelUslovi) {
    const int z = racunSa(kupac, 0, {{roba("A"), 4, 7.5, 12.40, 0, 93}});
    const test::PredatoMLP p = stampaj(Racun::Abrel, z, Ekran::Kasa);
    EXPECT_NEAR(p.strane().Broj("fldOpstaStopa"), 15.5, 1e-9);
    EXPECT_EQ(p["txtNapomenaOPO"], tMlp("nema"));
    EXPECT_EQ(poruka(2), std::vector<QString>{tMlp("MLP: Teku}i ra~un nije pode{en!")});
    predato.clear();
    EXPECT_TRUE(stampaMLP::Stampaj(Racun::Abrel, {.zimId = z, .imaRedova = false}));
    EXPECT_TRUE(stampaMLP::Stampaj(Racun::Abrel, {.ekran = Ekran::Kasa}));
    EXPECT_TRUE(predato.empty());
}

// MARVOK: the buyer's phone line by its fallbacks, "RA^UN BR:", " V-Prodaja", the chooser
// closed without a choice: the first two accounts; at the register "TIP 5" hides the shop label.
TEST_F(StampaMLPRacunaDb, Marvok) {
    racunFirme("160-1", 0);
    racunFirme("170-2", 0);
    tipIR = tMlp("MARVOK");
    const int a = roba("A");
    const int bezTelefona =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Bez', 'Broja') RETURNING Fl_Id");
    Sql::izvrsi(db(), tMlp("INSERT INTO Telefoni (Tt_Id, Fl_Id, Tel_Broj) VALUES (2, :f, '011-9')"),
                {{tMlp("f"), bezTelefona}});
    Sql::izvrsi(db(), tMlp("INSERT INTO Telefoni (Tt_Id, Pl_Id, Tel_Broj) VALUES (1, :p, '021-5')"),
                {{tMlp("p"), kupac}});
    const int samoMobilni =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_Mobilni) VALUES ('M', 'N', '065-1') "
           "RETURNING Fl_Id");
    const struct {
        int pl, fl;
        const char* telefon;
    } slucajevi[] = {{0, fizicko, "Telefon: 011-222"},
                     {0, samoMobilni, "Mobilni: 065-1"},
                     {0, bezTelefona, "Fax:011-9"},
                     {kupac, 0, "Telefon:021-5"},
                     {0, 0, ""}};
    for (const auto& c : slucajevi) {
        const test::PredatoMLP p =
            stampaj(Racun::Marvok, racunSa(c.pl, c.fl, {{a, 3, 1, 118, 0, 118, 10}}));
        EXPECT_EQ(p["txtOsoba"], tMlp(c.telefon)) << c.telefon;
    }
    const test::PredatoMLP p = predato.back();
    EXPECT_EQ(p["lblRacun"], tMlp("RAČUN BR:"));
    EXPECT_TRUE(p["txtFirma2"].endsWith(tMlp(" V-Prodaja")));
    EXPECT_EQ(p["txtTR"], tMlp("160-1"));
    EXPECT_EQ(p["txtTR2"], tMlp("170-2"));
    EXPECT_NEAR(p.strane().Broj("fldVrednost"), 118, 1e-9);
    EXPECT_EQ(izbora, 5);
    EXPECT_NE(p["lblProdavnica"], s("-"));
    tipIR = tMlp("TIP 5");
    EXPECT_EQ(
        stampaj(Racun::Marvok, racunSa(kupac, 0, {{a, 3, 1, 118, 0, 118, 10}}))["lblProdavnica"],
        s("-"));
    EXPECT_NE(stampaj(Racun::Marvok, racunSa(kupac, 0, {{a, 3, 1, 118, 0, 118, 10}}),
                      Ekran::Kasa)["lblProdavnica"],
              s("-"));
    cistaStrana(p);
}

// The consignment invoice: legal buyers only, the name as stored, the dates as dd.mm.yyyy,
// the words of the amount to pay; no numbered account: the warning and an empty account.
TEST_F(StampaMLPRacunaDb, Komisioni) {
    racunFirme("160-1", 0);
    const int a = roba("A");
    const int z = racunSa(kupac, 0, {{a, 4, 3.333, 99.99, 0, 333.26667}});
    avans(z, "A-1/26", 4, 100);
    const test::PredatoMLP p = stampaj(Racun::Komisioni, z);
    EXPECT_EQ(p["txtPlNaziv"], tMlp("Kupac Đurić"));
    EXPECT_EQ(p["txtDatum"], s("20.06.2026"));  // whatever the desktop's language
    EXPECT_EQ(p["txtSlovima"], slovima(233.26667));
    EXPECT_NEAR(p.strane().Broj("fldZaUplatu"), 233.27, 0.006);
    EXPECT_EQ(p["txtTR"], QString());
    EXPECT_EQ(poruka(2), std::vector<QString>{tMlp(
                             "MLP ra~un: Teku}i ra~uni (redni brojevi) Vam nisu dobro pode{eni!")});
    cistaStrana(p);
    predato.clear();
    EXPECT_TRUE(
        stampaMLP::Stampaj(Racun::Komisioni, {.zimId = racunSa(0, fizicko, {{a, 4, 1, 1, 0, 1}})}));
    EXPECT_TRUE(predato.empty());
}

// Every printout on 3.333 @ 99.99 less 7.5 % at 20 % (92.49 after the discount, 308.27) and
// 2.5 @ 40.01 at 10 % (100.03): each quantity as typed, a line amount a reader recomputes,
// base + VAT = total where a line prints them, nothing cut.
TEST_F(StampaMLPRacunaDb, SviRacuniLinijeSeRacunaju) {
    racunFirme("160-1", 1);
    const int a = roba("A"), b = roba("B");
    for (const Racun racun : stampaMLP::kRacuni) {
        SCOPED_TRACE(int(racun));
        const int z = racunSa(
            kupac, 0, {{a, 4, 3.333, 92.49, 0, 308.27, 7.5, 99.99}, {b, 5, 2.5, 40.01, 0, 100.03}});
        predato.clear();
        const test::PredatoMLP p = stampaj(racun, z);
        if (!p.model) continue;
        p.strane().LinijeKaoOtkucane({{3.333, 7.5, 20}, {2.5, 0, 10}});
        p.strane().BezOdsecanja();
    }
}

// Every printout with VAT shows a line's tax as the tax contained in its value, to the cent,
// and sums those: 2 x 180 and 3.333 x 99.99 at 20 % (60,00 and 55,54: 115,54), 3 x 88 at 10 %
// (24,00); never the stored column (the rate times the value: 72,00, 66,65 and 26,40).
TEST_F(StampaMLPRacunaDb, SviRacuniPorezUVrednosti) {
    racunFirme("160-1", 1);
    const int a = roba("A"), b = roba("B"), c = roba("C");
    for (const Racun racun : stampaMLP::kRacuni)
        for (const Ekran ekran : {Ekran::Lista, Ekran::Kasa}) {
            SCOPED_TRACE(int(racun));
            SCOPED_TRACE(int(ekran));
            const int z = racunSa(
                kupac, 0,
                {{a, 4, 2, 180, 0, 360}, {b, 5, 3, 88, 0, 264}, {c, 4, 3.333, 99.99, 0, 333.27}});
            Sql::izvrsi(
                db(),
                tMlp("UPDATE Sim_Rac SET Sim_Porez = Sim_Vrednost * (SELECT p.Por_Stopa FROM "
                     "Porezi p WHERE p.Por_Id = Sim_Rac.Por_Id) / 100 WHERE Zim_Id = :z"),
                {{tMlp("z"), z}});
            predato.clear();
            const test::PredatoMLP p = stampaj(racun, z, ekran);
            if (!p.model) continue;
            const test::StraneIzgleda strane = p.strane();
            for (const double x : {72.0, 66.65, 26.4}) EXPECT_FALSE(strane.Ima(x)) << x;
            // The consignment invoice prints no tax.
            for (const double x : {60.0, 24.0, 55.54, 115.54})
                EXPECT_EQ(strane.Ima(x), racun != Racun::Komisioni) << x;
        }
}

TEST(IzborRacunaMLP, PoTipu) {
    const struct {
        const char* tip;
        bool komision;
        const char* delatnost;
        Ekran ekran;
        Racun racun;
    } slucajevi[] = {
        {"TIP 3", false, "", Ekran::Lista, Racun::Standardni},
        {"NEPOZNAT", false, "", Ekran::Kasa, Racun::Standardni},
        {"KLIV", false, "", Ekran::Lista, Racun::SaPorezima},
        {"kliv", false, "", Ekran::Lista, Racun::Standardni},
        {"tip 2", false, "", Ekran::Lista, Racun::Abrel},
        {"Abrel", false, "", Ekran::Lista, Racun::Standardni},
        {"tip 5", false, "", Ekran::Lista, Racun::Marvok},
        {"marvok", true, "", Ekran::Kasa, Racun::Marvok},
        {"TIP 5", true, "", Ekran::Lista, Racun::Marvok},
        {"TIP 5", true, "", Ekran::Kasa, Racun::Komisioni},
        {"TIP 1", false, "", Ekran::Kasa, Racun::SaPorezima},
        {"TAMBERA", false, "", Ekran::Lista, Racun::Tambera},
        {"HOLMI", false, "", Ekran::Lista, Racun::Abrel},
        {"TIP 2", false, "", Ekran::Kasa, Racun::Abrel},
        {"MARVOK", false, "", Ekran::Kasa, Racun::Marvok},
        {"TIP 5", false, "", Ekran::Lista, Racun::Marvok},
        {"TIP 5", false, "", Ekran::Kasa, Racun::Standardni},
        {"TIP 1", true, "", Ekran::Lista, Racun::Komisioni},
        {"TIP 1", true, "KNJIZARA", Ekran::Lista, Racun::SaPorezima},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(stampaMLP::IzborRacuna(tMlp(c.tip), c.komision, tMlp(c.delatnost), c.ekran),
                  c.racun)
            << c.tip << " " << c.komision;
}

}  // namespace

namespace {

// "Logo.jpg" in the pictures folder puts the letterhead at 3465 twips, without it at 500, the
// account 50 twips after its label; the remark on two lines (CR LF as CR), an empty one hidden;
// the tax breakdown hides a remark under 6 characters.
TEST_F(StampaMLPRacunaDb, LogoINapomena) {
    racunFirme("160-1", 1);
    const int z = racunSa(kupac, 0, {{roba("A"), 4, 3.333, 99.99, 0, 333.26667}});
    QTemporaryDir slike;
    const QString staro = sesija().strSlikePath;
    sesija().strSlikePath = slike.path();
    const auto levo = [](const test::PredatoMLP& p, const char* ime) {
        const report::Stavka* x = p.model->stranica(0)->prva(tMlp(ime));
        return x ? x->mesto.left() : -1;
    };
    const test::PredatoMLP bez = stampaj(Racun::Standardni, z);
    QFile(slike.filePath(tMlp("Logo.jpg"))).open(QIODevice::WriteOnly);
    const test::PredatoMLP sa = stampaj(Racun::Komisioni, z);
    sesija().strSlikePath = staro;
    EXPECT_EQ(levo(sa, "lblTr") - levo(bez, "lblTr"), 3465 - 500);
    for (const test::PredatoMLP* p : {&bez, &sa}) {
        EXPECT_EQ(levo(*p, "txtTR") - levo(*p, "lblTr"), 1250 + 50);
        EXPECT_EQ(levo(*p, "txtNaziv"), levo(*p, "lblTr"));
    }
    EXPECT_EQ(bez["lblNapomena"], s("-"));

    const struct {
        const char* napomena;
        Racun racun;
        const char* tekst;
    } slucajevi[] = {{"Prvi\r\nDrugi", Racun::Standardni, "Prvi\rDrugi"},
                     {"Kratk", Racun::SaPorezima, "-"},
                     {"Dovoljno", Racun::SaPorezima, "Dovoljno"}};
    for (const auto& c : slucajevi) {
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Napomena = :n WHERE Zim_Id = :z"),
                    {{tMlp("n"), tMlp(c.napomena)}, {tMlp("z"), z}});
        const test::PredatoMLP p = stampaj(c.racun, z);
        EXPECT_EQ(p["txtNapomena"], tMlp(c.tekst)) << c.napomena;
        EXPECT_EQ(p["lblNapomena"] != s("-"), c.tekst[0] != '-') << c.napomena;
    }
}

}  // namespace
