// Goods receipts as the program registers them at start-up: the header dialog, chooser,
// selection and register by name (no longer names still to come); the menu entry asking the
// selection first; the warehouse keeper's entry with prices hidden; the stock card opening the
// register on the receipt of a line in its series; the header dialog's invoice chooser offering
// the supplier's invoices without goods lines; the register's document prints; the copy and
// transfer commands with the forms and services they reach.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "sales/prijemnice/F_Zak_Det.h"
#include "sales/prijemnice/F_Zak_Izbor.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/prijemnice/clsZak.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modRs.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include "tests/sales/stampa/StraneIzgleda.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QTableView>
#include <memory>
#include <tuple>

using namespace zorel;

namespace {

class ProgramPrijemniceDb : public test::ProgramDokumentiDb {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        ProgramDokumentiDb::TearDown();
    }
    int prijemnica(bool inostrana, const char* datum) {
        return id(s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Pl_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
                    "Zup_Inostrana) VALUES (1, :l, :p, 1, 'P-1', :d, :i) RETURNING Zup_Id"),
                  {{s("l"), lager},
                   {s("p"), kupac},
                   {s("d"), QLatin1String(datum)},
                   {s("i"), inostrana ? -1 : 0}});
    }
    // A line of 3.333 of a new article at 99.99, selling at 150, saved as the entry does; its id.
    int stavkaZak(int z, int porId) {
        clsSak sak;
        int zz = z;
        if (!sak.PostaviInicijalneVrednosti(zz)) return 0;
        sak.lngRobId = roba("A");
        sak.lngPorId = porId;
        sak.dblKolicina = 3.333;
        sak.dblNabCen = 99.99;
        sak.dblProdCen = 150;
        const int sup = sak.Dodaj(zz);
        return sak.Izmeni(sup) == sup ? sup : 0;
    }
    // The register on the receipt, the selection of its year.
    static void naPrijemnici(F_Zak_Lista& f, int z) {
        f.sel.od = QDate(2026, 1, 1);
        f.sel.doDana = QDate(2026, 12, 31);
        f.postaviZupId(z);
        f.Show();
    }
    static std::vector<F_Zak_Lista*> prozori() {
        std::vector<F_Zak_Lista*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<F_Zak_Lista*>(w); r && r->isVisible()) v.push_back(r);
        return v;
    }
};

TEST_F(ProgramPrijemniceDb, ImenaIMeni) {
    const std::pair<const char*, bool (*)(QObject*)> imena[] = {
        {"F_Zak_Det", [](QObject* o) { return qobject_cast<F_Zak_Det*>(o) != nullptr; }},
        {"F_Zak_Izbor", [](QObject* o) { return qobject_cast<F_Zak_Izbor*>(o) != nullptr; }},
        {"F_Zak_Sel", [](QObject* o) { return qobject_cast<F_Zak_Sel*>(o) != nullptr; }},
        {"F_Zak_Lista", [](QObject* o) { return qobject_cast<F_Zak_Lista*>(o) != nullptr; }}};
    for (const auto& [ime, jeste] : imena) {
        SCOPED_TRACE(ime);
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(jeste(f.get()));
        EXPECT_EQ(f->objectName(), s(ime));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
    }
    EXPECT_FALSE(
        modMetod::NajavljenaImena().contains(s("clsStampa.PrikaziPrijemnicuZaMagacionera")));

    const int z = prijemnica(false, "2026-03-02 00:00:00");
    // The menu entry: the selection first, cancelled, no register left open.
    QStringList dijalozi;
    Modalno::postaviRukovaoca([&](QObject* o) {
        dijalozi << o->objectName();
        return 0;
    });
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("Prijemnica")));
    EXPECT_EQ(dijalozi, QStringList{s("F_Zak_Sel")});
    EXPECT_TRUE(prozori().empty());
    // The warehouse keeper's entry, the selection confirmed: the list without prices.
    Modalno::postaviRukovaoca([&](QObject* o) {
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    modMetod::PokreniMetod(s("clsStampa"), s("PrikaziPrijemnicuZaMagacionera"), 0, 0);
    ASSERT_EQ(prozori().size(), 1u);
    F_Zak_Lista* f = prozori()[0];
    EXPECT_TRUE(f->blnSakritiCene);
    EXPECT_EQ(f->tekuciId(), z);
    for (const modRs::KolonaGrida& k : modRs::Kolone(f->grid()))
        if (k.polje == s("Zup_Vrednost")) EXPECT_FALSE(k.vidljiva);
}

// The stock card's "Otvori dokument" on a line of a foreign receipt of another year: the
// register on that receipt in the foreign series, not modal, no selection asked.
TEST_F(ProgramPrijemniceDb, KarticaOtvaraPrijemnicu) {
    const int z = prijemnica(true, "2019-03-02 00:00:00");
    const int sup = id(s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina) VALUES "
                         "(:z, :r, 1, 1) RETURNING Sup_Id"),
                       {{s("z"), z}, {s("r"), roba("A")}});
    int dijalozi = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++dijalozi, 0; });
    EXPECT_TRUE(OtvaranjeDokumenta::Otvori(s("PRI"), sup));
    ASSERT_EQ(prozori().size(), 1u);
    F_Zak_Lista* f = prozori()[0];
    EXPECT_EQ(f->zupId(), z);
    EXPECT_TRUE(f->inostrana());
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_EQ(f->tekuciId(), z);
    EXPECT_EQ(dijalozi, 0);
}

// The invoice chooser of the header dialog, as the program builds it: the supplier's invoices
// without goods lines only.
TEST_F(ProgramPrijemniceDb, RacunBezStavki) {
    const auto racun = [&](int redBr) {
        return id(
            s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, "
              "Zur_Datum) VALUES (1, :l, :p, :r, :b, '2026-03-02 00:00:00') RETURNING "
              "Zur_Id"),
            {{s("l"), lager}, {s("p"), kupac}, {s("r"), redBr}, {s("b"), s("F-%1").arg(redBr)}});
    };
    const int prazan = racun(1);
    const int saRobom = racun(2);
    id(s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Red_Br) VALUES (:z, :r, 1) RETURNING Sur_Id"),
       {{s("z"), saRobom}, {s("r"), roba("A")}});
    QStringList ponudjeni;
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* izbor = qobject_cast<IzborOkvir*>(o);
        if (!izbor) return 0;
        izbor->Ucitaj();
        for (int r = 0; r < izbor->brojRedova(); ++r) ponudjeni << izbor->tekst(r, 1);
        izbor->cmdOdaberi_Click();
        return 1;
    });
    F_Zak_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    d.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString::number(kupac));
    d.findChild<QAbstractButton*>(s("cmdRacun"))->click();
    EXPECT_EQ(ponudjeni, QStringList{s("F-1")});
    EXPECT_EQ(d.findChild<QLabel*>(s("lblRacun"))->property("Tag").toString(),
              QString::number(prazan));
    EXPECT_EQ(d.findChild<QLabel*>(s("lblRacun"))->text(), s("Rbr. 1, br. dok. F-1"));
}

}  // namespace

// The posting menu as the program builds it: "Knjizenje u robno" posts the receipt of cents and
// a fractional quantity, "Storniraj" makes the storno receipt through the procedure registered
// at start-up, and no entry of the lines or postings answers "Meni nije definisan".
TEST_F(ProgramPrijemniceDb, KnjizenjeIStornoIzMenija) {
    EXPECT_TRUE(KatalogProcedura::postoji(s("s_Zu_Pri_Storniranje")));
    const int z = prijemnica(false, "2026-03-02 00:00:00");
    id(s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, Sup_Nab_Cen, "
         "Sup_Neto_Cen, Sup_Vrednost, Sup_Prod_Cen) VALUES (:z, :r, 4, 1, 3.333, 99.99, 99.99, "
         "333.26667, 150) RETURNING Sup_Id"),
       {{s("z"), z}, {s("r"), roba("A")}});
    Modalno::postaviRukovaoca([&](QObject* o) {
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    F_Zak_Lista f;
    naPrijemnici(f, z);
    ASSERT_EQ(f.tekuciId(), z);
    const auto okidac = [&](const char* ime) {
        QAction* a = f.findChild<QAction*>(s(ime));
        EXPECT_NE(a, nullptr) << ime;
        if (a) a->trigger();
    };
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    okidac("mnuKnjizenje");
    EXPECT_NE(
        Sql::skalar(db(), s("SELECT Zup_Proknjizeno FROM Zu_Pri WHERE Zup_Id = :z"), {{s("z"), z}})
            .toInt(),
        0);
    okidac("mnuStorniranje");
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri WHERE Zup_Proknjizeno <> 0"), 2);
    EXPECT_NEAR(Sql::skalar(db(), s("SELECT SUM(Sup_Kolicina) FROM Su_Pri")).toDouble(), 0, 1e-12);
    for (const char* ime : {"mnuProknjiziSVE", "mnuRasknjizi", "mnuKnjizenjeUFinansijsko",
                            "mnuPromenaRabata", "mnuIskopirajUOtp"})
        okidac(ime);
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
}

// The ledger posting through the engine the program installs: a scheme for "PRI" over the
// receipt's booking values (cents and a fractional quantity, VAT deducted) gives a voucher that
// balances, the receipt flagged; the ordinal is the voucher's document number.
TEST_F(ProgramPrijemniceDb, NalogSaCentimaJeUravnotezen) {
    clsKonta konta;
    const int roba1320 = konta.Dodaj(s("1320"), s("Roba"), {}, false, false, false);
    const int pdv2700 = konta.Dodaj(s("2700"), s("PDV"), {}, false, false, false);
    const int dob4350 = konta.Dodaj(s("4350"), s("Dobavljaci"), {}, false, false, false);
    const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'");
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    const std::tuple<const char*, int, bool> linije[] = {
        {"ROBA - NABAVNA VREDNOST", roba1320, true},
        {"PDV", pdv2700, true},
        {"DOBAVLJAC", dob4350, false}};
    for (const auto& [element, konto, dug] : linije) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = konto;
        st.Sh_Dugovna = dug;
        st.Sh_Potrazna = !dug;
        st.Ke_Id = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
                      {{s("d"), dokId}, {s("n"), QLatin1String(element)}});
        ASSERT_GT(st.Ke_Id, 0) << element;
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    const int z = prijemnica(false, "2026-03-02 00:00:00");
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_PDV = -1, Zup_Red_Br = 7 WHERE Zup_Id = :z"),
                {{s("z"), z}});
    ASSERT_GT(stavkaZak(z, 3), 0);
    int zz = z;
    ASSERT_TRUE(clsZak().Proknjizi(zz));
    Modalno::postaviRukovaoca([&](QObject* o) {
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    F_Zak_Lista f;
    f.postaviZupId(z);
    f.Show();
    f.ProknjiziUFinansijsko(false);
    EXPECT_NE(Sql::skalar(db(), s("SELECT Zup_Proknjizeno_Fin FROM Zu_Pri WHERE Zup_Id = :z"),
                          {{s("z"), z}})
                  .toInt(),
              0);
    const RecordSet n =
        Sql::upit(db(), s("SELECT SUM(Skn_Duguje), SUM(Skn_Potrazuje), COUNT(*) FROM Stv_Kn"));
    ASSERT_FALSE(n.Eof());
    EXPECT_EQ(n.value(2).toInt(), 3);
    EXPECT_NEAR(n.value(0).toDouble(), 393.26, 1e-9);
    EXPECT_NEAR(n.value(1).toDouble(), 393.26, 1e-9);
}

// The register's document prints as the program registers them: the record sheet and the
// purchase receipt by name in the report registry, the calculation of a receipt at a wholesale
// location and at a store through "4. Ulazna kalkulacija", the waste overview's procedure.
TEST_F(ProgramPrijemniceDb, StampeRegistra) {
    for (const char* ime :
         {"rptEviList", "rptOtkupniList", "rptPrenosnica", "rptUlaznaVLPKalkulacija"})
        EXPECT_NE(report::nadjiIzvestaj(s(ime)), nullptr) << ime;
    EXPECT_TRUE(KatalogProcedura::postoji(s("s_Serijski_Brojevi_Pregled_Po_Kataloskim_Oznakama")));

    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { predato.push_back(std::move(m)); });
    const int z = prijemnica(false, "2026-03-02 00:00:00");
    ASSERT_GT(stavkaZak(z, 4), 0);
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    const auto tekst = [&](const char* ime) {
        const report::Stavka* x = predato.back()->stranica(0)->prva(s(ime));
        return x ? x->tekst : QString();
    };
    for (const bool veleprodaja : {true, false}) {
        SCOPED_TRACE(veleprodaja);
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Veleprodaja = :v WHERE Zlg_Id = :l"),
                    {{s("v"), veleprodaja ? -1 : 0}, {s("l"), lager}});
        F_Zak_Lista f;
        f.postaviZupId(z);
        f.Show();
        const std::size_t pre = predato.size();
        for (const char* ime : {"tlbEviList", "tlbUlKalk", "tlbOtkupniList"}) {
            QAction* a = f.findChild<QAction*>(s(ime));
            ASSERT_NE(a, nullptr) << ime;
            a->trigger();
        }
        ASSERT_EQ(predato.size(), pre + 3);
        // The calculation is the wholesale one only at a wholesale location.
        const report::Stavka* neto = predato[pre + 1]->stranica(0)->prva(s("fldNETO_CENA"));
        EXPECT_EQ(neto != nullptr, veleprodaja);
        EXPECT_EQ(tekst("txtBroj"), s("P-1"));
        // The calculation's figures as a reader checks them: 3.333 at 99.99 is 333.27; at the
        // wholesale location no discount or cost, sold at cost; at the store 3.333 at 119.99
        // (399.92) with no VAT charged; the footer the sum of its line; the date dd.MM.yyyy.
        const auto polje = [&](const char* ime) {
            const report::Stavka* x = predato[pre + 1]->stranica(0)->prva(s(ime));
            return x ? x->tekst : QString();
        };
        const auto broj = [&](const char* ime) {
            return polje(ime).remove(u'.').replace(u',', u'.').toDouble();
        };
        const std::vector<std::pair<const char*, const char*>> figure =
            veleprodaja
                ? std::vector<std::pair<const char*, const char*>>{{"fldKOLICINA", "3,333"},
                                                                   {"fldNAB_CENA", "99,99"},
                                                                   {"fldNABAVNA_VREDNOST",
                                                                    "333,27"},
                                                                   {"fldRABAT", "0,00"},
                                                                   {"fldZAV_TR", "0,00"},
                                                                   {"fldNETO_VREDNOST", "333,27"},
                                                                   {"fldRUC", "0,00"},
                                                                   {"fldPROD_VREDNOST", "333,27"},
                                                                   {"fldSuma_NETO_VREDNOST",
                                                                    "333,27"},
                                                                   {"fldSuma_PROD_VREDNOST",
                                                                    "333,27"}}
                : std::vector<std::pair<const char*, const char*>>{
                      {"fldKOLICINA", "3,333"},
                      {"fldNABAVNA_VREDNOST", "399,92"},
                      {"fldRUC", "0,00"},
                      {"fldPOREZ", "0,00"},
                      {"fldPROD_CENA", "119,99"},
                      {"fldPRODAJNA_VREDNOST", "399,92"},
                      {"fldSuma_PRODAJNA_VREDNOST", "399,92"}};
        for (const auto& [ime, tekst] : figure) EXPECT_EQ(polje(ime), s(tekst)) << ime;
        if (veleprodaja)
            EXPECT_NEAR(broj("fldNETO_VREDNOST") + broj("fldRUC"), broj("fldPROD_VREDNOST_BEZ_PDV"),
                        0.005);
        else
            EXPECT_NEAR(broj("fldProdVredBezPDV") + broj("fldPOREZ"), broj("fldPRODAJNA_VREDNOST"),
                        0.005);
        EXPECT_TRUE(QDate::fromString(polje("txtDatum"), s("dd.MM.yyyy")).isValid())
            << polje("txtDatum").toStdString();
        EXPECT_FALSE(polje("txtAdresa").trimmed().startsWith(u','));
        test::StraneIzgleda strane(*predato[pre + 1]);
        strane.BezPreklapanja();
        strane.BezOdsecanja();
    }
    okvirStampe::postaviPredaju({});
}

namespace {

// The copy and transfer commands as the program builds them: each of the fourteen entries
// under its caption; the target dialogs, registers and exchange services supplied at start-up,
// so with a line every copy opens its real dialog by name (cancelled here: nothing written) and
// none answers "Meni nije definisan"; the invoice made from the receipt and linked to it.
TEST_F(ProgramPrijemniceDb, KopijeIzMenija) {
    const kopijePrijemnice::Usluge& u = kopijePrijemnice::usluge();
    EXPECT_TRUE(u.izvezi && u.uvezi && u.ulazniRacun);
    for (const char* ime :
         {"F_Prenosnica_Det", "F_Prenosnica_Lista", "F_Interna_Otpremnica_Det", "F_Trebovanje_Det",
          "F_Trebovanje_Lista", "F_Otpremnica_Komision_Lista", "F_Ur_Knjiga_Det"}) {
        EXPECT_TRUE(modMetod::jeRegistrovana(s(ime))) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime))) << ime;
    }
    const int z = prijemnica(false, "2026-03-02 00:00:00");
    ASSERT_GT(stavkaZak(z, 4), 0);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Pl_Id = :p WHERE Zup_Id = :z"),
                {{s("p"), kupac}, {s("z"), z}});
    QStringList dijalozi;
    Modalno::postaviRukovaoca([&](QObject* o) {
        dijalozi << o->objectName();
        o->setProperty("blnSelektovati", true);
        return 0;
    });
    F_Zak_Lista f;
    naPrijemnici(f, z);
    ASSERT_EQ(f.tekuciId(), z);
    const std::pair<const char*, const char*> komande[] = {
        {"mnuKopiranje", "Kopiranje prijemnice"},
        {"mnuKopiPriUPren", "Iskopiraj prijemnicu u prenosnicu"},
        {"mnuInternaOtpremnica", "Iskopiraj prijemnicu u internu otpremnicu"},
        {"mnuKopiPruuIntPri", "Iskopiraj prijemnicu u internu prijemnicu"},
        {"mnuKopirajUTrebovanje", "Iskopiraj prijemnicu u trebovanje"},
        {"mnuIskopirajUOtp", "Iskopiraj prijemnicu u otpremnicu"},
        {"mnuKopirajUKomision", "Iskopiraj prijemnicu u komisionu otpremnicu"},
        {"mnuKopirajUOtpremnicuDrugogKomitenta",
         "Iskopiraj prijemnicu u komisionu otpremnicu drugog komitenta"},
        {"mnuNapraviRacun", "Napravi ulazni racun"},
        {"mnuOtvoriUR", "Otvori ulazni racun"},
        {"mnuIzvozAccess", "U Access - za prenos"},
        {"mnuUvozAccess", "Iz Access fajla"},
        {"mnuPrenosNaPJ", "Prenos prijemnice na poslovnu jedinicu"},
        {"mnuKopiUDruguBazu", "Iskopiraj prijemnicu u drugu bazu"}};
    for (const auto& [ime, natpis] : komande) {
        QAction* a = f.findChild<QAction*>(s(ime));
        ASSERT_NE(a, nullptr) << ime;
        EXPECT_EQ(a->text(), s(natpis)) << ime;
    }
    const auto okidac = [&](const char* ime) {
        dijalozi.clear();
        f.findChild<QAction*>(s(ime))->trigger();
        return dijalozi;
    };
    poruke.poruke.clear();
    EXPECT_EQ(okidac("mnuKopiPriUPren"), QStringList{s("F_Prenosnica_Det")});
    EXPECT_EQ(okidac("mnuInternaOtpremnica"), QStringList{s("F_Interna_Otpremnica_Det")});
    EXPECT_EQ(okidac("mnuKopirajUTrebovanje"), QStringList{s("F_Trebovanje_Det")});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Pren") + id("SELECT COUNT(*) FROM Sint_Otp") +
                  id("SELECT COUNT(*) FROM Stv_Treb"),
              0);
    okidac("mnuKopiPruuIntPri");
    EXPECT_EQ(id("SELECT COUNT(*) FROM Sint_Pri"), 1);
    poruke.odgovori = {modOpsti::IzlazNe};
    okidac("mnuNapraviRacun");
    const int zur = id("SELECT Zur_Id FROM Zu_Pri WHERE Zup_Id = :z", {{s("z"), z}});
    EXPECT_GT(zur, 0);
    EXPECT_EQ(okidac("mnuOtvoriUR"), QStringList{s("F_Ur_Knjiga_Det")});
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
}

}  // namespace
