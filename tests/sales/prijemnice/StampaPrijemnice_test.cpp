// The goods receipt prints of the register: the receiving record sheet (its number among the
// location's receipts of the year, the tax inside the selling value, the supplier, the firm read
// at every layout) and the farmer's purchase receipt (purchaser, owner with e-mail, legal or
// natural-person farmer), read on the page model.
#include "sales/prijemnice/StampaPrijemnice.h"
#include "core/Modalno.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/rptEviList.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QAction>

using namespace zorel;

namespace {

QString naStrani(const report::Stranica& p, const char* ime) {
    const report::Stavka* x = p.prva(s(ime));
    return x ? x->tekst : QString();
}

RecordSet stavkeLista(std::initializer_list<std::array<double, 5>> redovi) {
    using namespace AdoTip;
    RecordSet rs = RecordSet::napravi({{s("Sup_Red_Br"), adInteger, 4},
                                       {s("Rob_Id"), adInteger, 4},
                                       {s("Rob_Sifra"), adVarWChar, 5},
                                       {s("Rob_NAZIV"), adVarWChar, 250},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Sup_Kolicina"), adDouble, 8},
                                       {s("Sup_Neto_Cen"), adDouble, 8},
                                       {s("Sup_Vrednost"), adDouble, 8},
                                       {s("Por_Stopa"), adDouble, 8},
                                       {s("Sup_Prod_Cen"), adDouble, 8},
                                       {s("Sup_Prodajna_Vrednost"), adDouble, 8}});
    int rb = 0;
    for (const auto& r : redovi) {
        ++rb;
        // quantity, net price, rate, selling price; the article id rb
        rs.dodajRed({rb, rb, s("A"), s("Šećer"), s("kg"), r[0], r[1], r[0] * r[1], r[2], r[3],
                     r[0] * r[3] + r[4]});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// The tax inside the selling value and the commission as what is left, by the location and
// the article's margin taxation.
TEST(EvidencioniList, PorezIProvizija) {
    struct {
        const char* opis;
        bool veleprodaja, naRuc;
        double kol, neto, stopa, prod, porez, ruc;
    } const slucajevi[] = {
        {"na razliku", false, true, 1, 100, 20, 220, 20, 100},
        {"na razliku, veleprodaja", true, true, 1, 100, 20, 220, 20, 100},
        {"veleprodaja", true, false, 1, 100, 20, 220, 0, 120},
        {"maloprodaja", false, false, 1, 100, 20, 220, 36.666667, 83.333333},
        // 3.333 × 99.99 = 333.26667 for the supplier, sold at 143.99 with VAT.
        {"centi", false, false, 3.333, 99.99, 20, 143.99, 79.986445, 66.665555},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const RecordSet l =
            stampaZak::LinijeEvidencionogLista(stavkeLista({{c.kol, c.neto, c.stopa, c.prod, 0}}),
                                               c.veleprodaja, [&](int) { return c.naRuc; });
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_NEAR(l.value(s("Porez")).toDouble(), c.porez, 1e-5);
        EXPECT_NEAR(l.value(s("RUC")).toDouble(), c.ruc, 1e-5);
        EXPECT_DOUBLE_EQ(l.value(s("Pros_Cen")).toDouble(), c.neto);
        EXPECT_EQ(l.value(s("Rob_Naziv")).toString(), s("[e}er"));
    }
    // On the page: the selling value without tax is the supplier's value plus the commission.
    const RecordSet l = stampaZak::LinijeEvidencionogLista(
        stavkeLista({{3.333, 99.99, 20, 143.99, 0}}), false, [](int) { return false; });
    const auto p = rptEviList::napravi().slozi(l)->stranica(0);
    ASSERT_TRUE(p);
    EXPECT_EQ(naStrani(*p, "fldNABAVNA_VREDNOST"), s("333,27"));
    EXPECT_EQ(naStrani(*p, "fldPOREZ"), s("79,99"));
    EXPECT_EQ(naStrani(*p, "fldProdVredBezPDV"), s("399,93"));
    EXPECT_EQ(naStrani(*p, "fldROB_NAZIV"), s("Šećer"));
}

TEST(OtkupniList, NadoknadaPDV) {
    // 3.333 kg at 99.99 with 8 % compensation, paid at 107.99.
    const RecordSet l = stampaZak::LinijeOtkupnogLista(stavkeLista({{3.333, 99.99, 8, 107.99, 0}}));
    EXPECT_NEAR(l.value(s("Porez")).toDouble(), 26.661333, 1e-5);
    EXPECT_NEAR(l.value(s("Prodajna_Vrednost")).toDouble(), 359.93067, 1e-5);
    EXPECT_NEAR(l.value(s("RUC")).toDouble(), 359.93067 - 333.26667 - 26.661333, 1e-5);
}

class StampaPrijemniceDb : public test::StampaPrijemnicaDb {
  protected:
    void SetUp() override {
        StampaPrijemnicaDb::SetUp();
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Žitoprodukt', Pl_Adresa = 'Glavna 1', "
                      "Pl_PIB = '100200300', Mes_Id = :m WHERE Pl_Id = :p"),
                    {{s("m"), mesto}, {s("p"), firmaPl}});
    }
    int osoba(const char* ime, const char* prezime, const char* email = "") {
        return id(s("INSERT INTO Fizicka_Lica (FL_IME, FL_PREZIME, Fl_Adresa, Mes_Id, Fl_JMBG, "
                    "Fl_Broj_LK, Fl_Telefon, Fl_Email) VALUES (:i, :p, 'Seoska 5', :m, "
                    "'0101990710011', 'LK-7', '032/111', :e) RETURNING Fl_Id"),
                  {{s("i"), s(ime)}, {s("p"), s(prezime)}, {s("m"), mesto}, {s("e"), s(email)}});
    }
    clsZak ucitaj(int zup) {
        clsZak z;
        EXPECT_TRUE(z.PostaviSvojstva(zup));
        return z;
    }
    // The sheet as the register prints it, from its line list.
    void evidencioniList(int zup) {
        F_Zak_Lista f;
        f.postaviZupId(zup);
        f.Show();
        f.StampajEvidencioniList();
    }
};

// The sheet's number: the receipt's place among its location's receipts of the year, by
// ordinal, both series counted; a later receipt leaves it; another location or year not counted.
TEST_F(StampaPrijemniceDb, BrojEvidencionogLista) {
    const int prva = prijemnica(lager);
    prijemnica(veleprodaja);
    prijemnica(lager, true);  // the foreign series' first: ordinal 1 too
    const int treca = prijemnica(lager);
    id(s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Datum) VALUES (1, :l, 1, "
         "'2025-12-31 00:00:00') RETURNING Zup_Id"),
       {{s("l"), lager}});
    const auto broj = [&](int zup) {
        const clsZak z = ucitaj(zup);
        return stampaZak::BrojEvidencionogLista(z.lngZlgId, z.datDatum.date().year(), z.lngRedBr);
    };
    EXPECT_EQ(broj(prva), 2);  // with the foreign receipt of the same ordinal
    EXPECT_EQ(broj(treca), 3);
    prijemnica(lager);
    EXPECT_EQ(broj(treca), 3);
    EXPECT_EQ(stampaZak::BrojEvidencionogLista(lager, 2024, 9), 0);

    evidencioniList(treca);
    EXPECT_EQ(tekst("txtBroj"), s("3"));
}

TEST_F(StampaPrijemniceDb, EvidencioniListTekstovi) {
    const int zup = prijemnica(lager);
    stavka(zup, roba(s("A1"), 4), 3.333, 99.99, 0, 143.99, 4);
    const int dob = dodajDobavljaca();
    postaviDobavljaca(zup, dob);
    Sql::izvrsi(db(),
                s("UPDATE Pravna_Lica SET Pl_PIB = '555', Pl_Adresa = 'Put 2', Mes_Id = :m WHERE "
                  "Pl_Id = :p"),
                {{s("m"), mesto}, {s("p"), dob}});
    evidencioniList(zup);
    EXPECT_EQ(tekst("txtKomitent"), s("Dobavljac, PIB: 555"));
    EXPECT_EQ(tekst("txtAdresaKomitenta"), s("Put 2, Čačak"));
    EXPECT_EQ(tekst("txtDatumPri"), s("Datum prijema: 10.06.2026"));
    EXPECT_EQ(tekst("txtKepoRedBr"), s("Red.br. u KEPU: _____ "));
    EXPECT_EQ(tekst("txtOsnov"), s("Na osnovu otpremnice br. D-1"));
    EXPECT_EQ(tekst("lblProdCen"), s("Prodajna cena sa PDV"));
    EXPECT_EQ(tekst("fldPOREZ"), s("79,99"));
    // The firm's header, read again when laid out again.
    EXPECT_EQ(tekst("txtNaziv"), s("Žitoprodukt"));
    EXPECT_EQ(tekst("txtAdresa"), s("Glavna 1, 32000 Čačak"));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Naziv = 'Novi naziv' WHERE Pl_Id = :p"),
                {{s("p"), firmaPl}});
    report::Izvestaj r = rptEviList::napravi();
    EXPECT_EQ(naStrani(*r.slozi(RecordSet())->stranica(0), "txtNaziv"), s("Novi naziv"));

    // A natural-person supplier at a wholesale location, with its trade-book ordinal.
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Veleprodaja = -1 WHERE Zlg_Id = :l"),
                {{s("l"), veleprodaja}});
    const int vp = prijemnica(veleprodaja);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Fl_Id = :f, Zup_Kepo_Red_Br = 14 WHERE Zup_Id = :z"),
                {{s("f"), osoba("Petar", "Perić")}, {s("z"), vp}});
    evidencioniList(vp);
    EXPECT_EQ(tekst("txtKomitent"), s("Perić Petar"));
    EXPECT_EQ(tekst("txtAdresaKomitenta"), s("Seoska 5, Čačak"));
    EXPECT_EQ(tekst("txtKepoRedBr"), s("Red.br. u KEPU: 14"));
    EXPECT_EQ(tekst("lblProdCen"), s("Prodajna\rcena"));
}

TEST_F(StampaPrijemniceDb, OtkupniListKupacIProizvodjac) {
    const int zup = prijemnica(lager);
    stavka(zup, roba(s("A1"), 2), 3.333, 99.99, 0, 107.99, 2);
    const int seljak = osoba("Jovan", "Jović");
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Fl_Id = :f WHERE Zup_Id = :z"),
                {{s("f"), seljak}, {s("z"), zup}});
    id(s("INSERT INTO Tekuci_Racuni (Fl_Id, Tr_Broj) VALUES (:f, '160-1-11') RETURNING Tr_Id"),
       {{s("f"), seljak}});

    // A firm without owners: the responsible person's block stays empty.
    stampaZak::OtkupniList(ucitaj(zup));
    EXPECT_EQ(tekst("txtBroj"), s("D-1"));
    EXPECT_EQ(tekst("txtFirmaNaziv"), s("Žitoprodukt"));
    EXPECT_EQ(tekst("txtFirmaMesto"), s("Čačak"));
    EXPECT_EQ(tekst("txtOLImePrezime"), QString());
    EXPECT_EQ(tekst("txtSeljakImePrezime"), s("Jovan Jović"));
    EXPECT_EQ(tekst("txtSeljakTekuciRacun"), s("160-1-11"));
    EXPECT_EQ(tekst("txtSeljakTelefon"), s("032/111"));
    EXPECT_EQ(tekst("txtSeljakJMBG"), s("0101990710011"));
    EXPECT_EQ(tekst("fldPOREZ"), s("26,66"));
    EXPECT_EQ(tekst("fldNabVredSaPDV"), s("359,93"));

    // The firm's first owner, with an e-mail drawn with its at sign; a legal-person farmer
    // with its first owner as the person.
    id(s("INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) VALUES (:p, :f, 1) RETURNING VL_Id"),
       {{s("p"), firmaPl}, {s("f"), osoba("Ana", "Anić", "ana@zito.rs")}});
    const int dob = dodajDobavljaca();
    Sql::izvrsi(db(),
                s("UPDATE Pravna_Lica SET Pl_PIB = '777', Pl_Registarski_Broj = 'RB-9' WHERE "
                  "Pl_Id = :p"),
                {{s("p"), dob}});
    id(s("INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) VALUES (:p, :f, 1) RETURNING VL_Id"),
       {{s("p"), dob}, {s("f"), osoba("Mile", "Milić")}});
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Fl_Id = NULL, Pl_Id = :p WHERE Zup_Id = :z"),
                {{s("p"), dob}, {s("z"), zup}});
    stampaZak::OtkupniList(ucitaj(zup));
    EXPECT_EQ(tekst("txtOLImePrezime"), s("Ana Anić"));
    EXPECT_EQ(tekst("txtOLEmail"), s("ana@zito.rs"));
    EXPECT_EQ(tekst("txtOLAdresa"), s("Čačak, Seoska 5"));
    EXPECT_EQ(tekst("txtSeljakImePrezime"), s("Mile Milić"));
    EXPECT_EQ(tekst("txtSeljakRegBr"), s("RB-9"));
    EXPECT_EQ(tekst("txtSeljakBrojGazdinstva"), s("777"));
    // The legal person has no account marked for print and the person's account is not read.
    EXPECT_EQ(tekst("txtSeljakTekuciRacun"), QString());
    // A legal-person farmer without owners: no person, not the purchaser's owner.
    Sql::izvrsi(db(), s("DELETE FROM Vlasnici WHERE Pl_Id = :p"), {{s("p"), dob}});
    stampaZak::OtkupniList(ucitaj(zup));
    EXPECT_EQ(tekst("txtOLImePrezime"), s("Ana Anić"));
    EXPECT_EQ(tekst("txtSeljakImePrezime"), QString());
    EXPECT_EQ(tekst("txtSeljakBrojGazdinstva"), s("777"));
}

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: both prints show each quantity as
// typed and a line amount a reader recomputes, value + tax = value with tax, nothing cut.
TEST_F(StampaPrijemniceDb, LinijeSeRacunaju) {
    const int zup = prijemnica(lager);
    stavka(zup, roba(s("A1"), 4), 3.333, 99.99, 7.5, 143.99, 4);
    stavka(zup, roba(s("B2"), 5), 2.5, 40.01, 0, 59.99, 5);
    const std::vector<test::StraneIzgleda::Linija> linije = {{3.333, 7.5, 20}, {2.5, 0, 10}};
    evidencioniList(zup);
    ASSERT_FALSE(predato.empty());
    test::StraneIzgleda evidencioni(*predato.back());
    evidencioni.LinijeKaoOtkucane(linije);
    evidencioni.SamoSrpskiBrojevi();
    evidencioni.DatumNezavisanOdJezika(QDate(2026, 6, 10), QLocale());
    evidencioni.BezOdsecanja();
    // The commission's heading wraps within its column, every word kept.
    QStringList provizija;
    for (const char* ime : {"lblNaslov7_1", "lblNaslov7_2", "lblNaslov7_3"})
        if (const report::Stavka* x = predato.back()->stranica(0)->prva(s(ime)))
            provizija << x->tekst;
    EXPECT_EQ(provizija, QStringList({s("Provizija"), s("(dodata"), s("vrednost)")}));
    stampaZak::OtkupniList(ucitaj(zup));
    ASSERT_EQ(predato.size(), 2u);
    test::StraneIzgleda otkupni(*predato.back());
    otkupni.KaoOtkucana(linije, QDate(2026, 6, 10));
    EXPECT_NEAR(otkupni.Broj("fldNABAVNA_VREDNOST") + otkupni.Broj("fldPOREZ"),
                otkupni.Broj("fldNabVredSaPDV"), 0.0001);
}

// The register's menu: nothing on an empty list; each print on the current receipt.
TEST_F(StampaPrijemniceDb, MeniRegistra) {
    Modalno::postaviRukovaoca([](QObject* o) {
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    {
        F_Zak_Lista f;
        f.Show();
        for (const char* ime : {"tlbEviList", "tlbOtkupniList"}) {
            QAction* a = f.findChild<QAction*>(s(ime));
            ASSERT_NE(a, nullptr) << ime;
            a->trigger();
        }
        EXPECT_TRUE(predato.empty());
    }
    const int zup = prijemnica(lager);
    stavka(zup, roba(s("A1"), 4), 3.333, 99.99, 0, 143.99, 4);
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    f.findChild<QAction*>(s("tlbEviList"))->trigger();
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(tekst("txtBroj"), s("1"));
    f.findChild<QAction*>(s("tlbOtkupniList"))->trigger();
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(tekst("txtBroj"), s("D-1"));
    EXPECT_EQ(f.rsStavke().RecordCount(), 1);
    Modalno::postaviRukovaoca({});
}

}  // namespace
