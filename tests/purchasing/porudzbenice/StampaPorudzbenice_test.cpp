// The purchase order printouts: which one a firm gets by business kind and layout value, the
// printed description, and the drawn pages of rptPorudzbenica_Ramin in both variants (totals in
// cents in the Serbian form, the bookshop's price column by the answer, quantities without
// decimals there, the remark's lines, the e-mail as it is, nothing over anything) and the
// generic print's title, remark lines and signature.
#include "purchasing/porudzbenice/StampaPorudzbenice.h"
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Lista.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QTableView>

using namespace zorel;
using SP = StampaPorudzbenice::Vrsta;

namespace {

class StampaPorudzbeniceDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        const int mesto =
            id("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Novi "
               "Sad', '21000') RETURNING Mes_Id");
        Sql::izvrsi(db(),
                    s("UPDATE Pravna_Lica SET Pl_Naziv = 'Firma', Pl_Adresa = 'Glavna 1', Mes_Id "
                      "= :m, Pl_EMail = 'info@firma.rs', Pl_PIB = '100', Pl_Kontakt_Osoba = "
                      "'Petar', Pl_Maticni_Broj = '0801' WHERE Pl_Id = 1"),
                    {{s("m"), mesto}});
        dobavljac = id(s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Adresa, Pl_PIB, Mes_Id) VALUES "
                         "('Dobavlja~', 'Kej 2', '200', :m) RETURNING Pl_Id"),
                       {{s("m"), mesto}});
        const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
        for (const auto& [broj, zaStampu, rbr] :
             {std::tuple{"160-1", 0, 1}, std::tuple{"160-2", -1, 3}, std::tuple{"160-3", -1, 2}})
            Sql::izvrsi(db(),
                        s("INSERT INTO Tekuci_Racuni (Pl_Id, Bank_Id, Tr_Broj, Tr_Za_Stampu, "
                          "Tr_Red_Br) VALUES (1, :b, :t, :z, :r)"),
                        {{s("b"), banka}, {s("t"), s(broj)}, {s("z"), zaStampu}, {s("r"), rbr}});
        const int a = roba(s("A1"));
        const int b = roba(s("B2"));
        Sql::izvrsi(db(),
                    s("UPDATE Roba SET Rob_Sifra_Dob = 'K-12', Rob_NAZIV = 'Olovka' WHERE "
                      "Rob_Id = :r"),
                    {{s("r"), a}});
        Sql::izvrsi(db(),
                    s("UPDATE Roba SET Rob_Sifra_Dob = 'K-13', Rob_NAZIV = 'Sveska' WHERE "
                      "Rob_Id = :r"),
                    {{s("r"), b}});
        z = cls.Dodaj(lager, dobavljac, 1, s("001/26"), QDateTime(QDate(2026, 6, 5), QTime(0, 0)),
                      s("Prvi red\r\ndrugi red"), false);
        cls.DodajStavku(z, a, 1, QString(), 2.5, 99.99);
        cls.DodajStavku(z, b, 2, s("Sveska A4\r\nkarirana"), 3.333, 99.99);
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        LagerDb::TearDown();
    }
    RecordSet stavkeRegistra() {
        F_Porudzbenica_Lista f;
        f.Ucitaj();
        return modRs::PrikazaniRedovi(f.gridStavki());
    }
    std::shared_ptr<report::StranicaModel> strane(bool knjizara) {
        report::Izvestaj r = StampaPorudzbenice::Ramin(z, knjizara);
        return r.slozi(StampaPorudzbenice::RedoviStampe(stavkeRegistra(), knjizara, false));
    }
    static QString tekst(report::StranicaModel& m, const char* ime) {
        const auto st = m.stranica(0);
        const report::Stavka* x = st ? st->prva(s(ime)) : nullptr;
        return x ? m.tekst(*x) : QString();
    }

    clsPorudzbenica cls;
    int dobavljac = 0, z = 0;
};

// Each test that holds gives its printout, in this order; anything else gives none.
TEST(StampaPorudzbenice, IzborPoDelatnostiITipu) {
    struct Slucaj {
        const char* vrsta;
        const char* tip;
        std::vector<SP> ocekivano;
    } const slucajevi[] = {
        {"AGENCIJA", "", {}},
        {"AGENCIJA", "TIP 2", {}},
        {"BREM", "", {SP::Opsta}},
        {"KNJIZARA", "", {SP::Knjizara}},
        {"AGENCIJA", "ramin", {SP::Klijent}},
        {"FARM", "FARM", {SP::Klijent}},
        {"KNJIZARA", "RAMIN", {SP::Knjizara, SP::Klijent}},
        {"BREM", "Farm", {SP::Opsta, SP::Klijent}},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(StampaPorudzbenice::Izbor(QLatin1String(c.vrsta), QLatin1String(c.tip)),
                  c.ocekivano)
            << c.vrsta << " / " << c.tip;
}

// The printed description by variant, with and without the item's own description.
TEST(StampaPorudzbenice, OpisStavke) {
    RecordSet l = RecordSet::napravi({{s("Supor_Opis"), AdoTip::adVarWChar, 300},
                                      {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                      {s("Rob_Sifra_Dob"), AdoTip::adVarWChar, 100},
                                      {s("Proizvodjac"), AdoTip::adVarWChar, 250}});
    l.dodajRed({QString(), s("Šraf"), s("K-1"), s("Fabrika")});
    l.dodajRed({s("Prvi\rdrugi"), s("Šraf"), s("K-1"), s("Fabrika")});
    l.zavrsiUcitavanje();
    struct Slucaj {
        int red;
        bool knjizara, farm;
        const char* ocekivano;
    } const slucajevi[] = {
        {0, false, false, "K-1:[raf"},      {1, false, false, "K-1:Prvi\rdrugi"},
        {0, false, true, "Fabrika : [raf"}, {1, false, true, "K-1:Prvi\rdrugi"},
        {0, true, false, "K-1:[raf"},       {1, true, false, "K-1:Prvi\rdrugi"},
    };
    for (const Slucaj& c : slucajevi) {
        l.MoveFirst();
        if (c.red) l.MoveNext();
        EXPECT_EQ(StampaPorudzbenice::OpisStavke(l, c.knjizara, c.farm), QLatin1String(c.ocekivano))
            << c.red << c.knjizara << c.farm;
    }
}

// The client variant: supplier and firm blocks, the account marked for print with the lowest
// ordinal, the e-mail's at sign, the remark's lines, the total in cents; nothing overlaps.
TEST_F(StampaPorudzbeniceDb, KlijentskaStrana) {
    sesija().strTipIR = s("RAMIN");
    const auto m = strane(false);
    ASSERT_EQ(m->brojStrana(), 1);
    test::StraneIzgleda st(*m);
    EXPECT_EQ(tekst(*m, "txtBrDok"), s("001/26"));
    EXPECT_EQ(tekst(*m, "txtNaziv"), QString::fromUtf8("Dobavljač"));
    EXPECT_EQ(tekst(*m, "txtMesto"), s("Novi Sad"));
    EXPECT_EQ(tekst(*m, "txtPIB"), s("PIB: 200"));
    EXPECT_EQ(tekst(*m, "txtAdresaFirme"), s("Glavna 1, 21000 Novi Sad"));
    EXPECT_EQ(tekst(*m, "txtEmail"), s("E-mail: info@firma.rs"));
    EXPECT_EQ(tekst(*m, "lblTekRac"), s("Tr: 160-3Banka"));
    EXPECT_EQ(tekst(*m, "txtDirektor"), s("Petar"));
    EXPECT_EQ(tekst(*m, "lblNapomena"), s("Napomena:"));
    EXPECT_TRUE(tekst(*m, "txtNapomena").contains(s("Prvi red\rdrugi red")) ||
                tekst(*m, "txtNapomena").contains(s("Prvi red\ndrugi red")));
    const auto opisi = m->stranica(0)->objekta(s("Field2"));
    ASSERT_EQ(opisi.size(), 2u);
    EXPECT_EQ(m->tekst(*opisi[0]), s("K-12:Olovka"));
    EXPECT_TRUE(m->tekst(*opisi[1]).startsWith(s("K-13:Sveska A4")));
    EXPECT_NEAR(st.Zbir({"Field3"}), 2.5 + 3.333, 1e-9);
    EXPECT_DOUBLE_EQ(st.Zbir({"Field5"}), 249.98 + 333.27);
    EXPECT_DOUBLE_EQ(st.Broj("Field6"), 583.25);
    EXPECT_TRUE(m->stranica(0)->prva(s("fldCena")));
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
}

// 3.333 @ 99.99 and 2.5 @ 40.01 (an order has neither discount nor VAT): the client variant
// prints each quantity as typed and quantity x price = the line's amount, the total their sum.
TEST_F(StampaPorudzbeniceDb, LinijeSeRacunaju) {
    sesija().strTipIR = s("RAMIN");
    RecordSet r = Sql::upit(db(),
                            s("SELECT Supor_Id, Rob_Id, Supor_Red_Br FROM Su_Por WHERE Zupor_Id = "
                              ":z ORDER BY Supor_Red_Br"),
                            {{s("z"), z}});
    r.MoveFirst();
    ASSERT_FALSE(r.Eof());
    ASSERT_TRUE(cls.IzmeniStavku(r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(),
                                 QString(), 2.5, 40.01));
    const auto m = strane(false);
    test::StraneIzgleda st(*m);
    st.KaoOtkucana({{2.5, 0, 0}, {3.333, 0, 0}}, QDate(2026, 6, 5));
    EXPECT_NEAR(st.Broj("Field6"), 2.5 * 40.01 + 3.333 * 99.99, 0.0101);
}

// The bookshop: the account by its own rule, whole quantities, and the price column only when
// the user says "Da"; an empty remark prints neither caption nor text.
TEST_F(StampaPorudzbeniceDb, KnjizaraCene) {
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    cls.Izmeni(z, lager, dobavljac, 1, s("001/26"), QDateTime(QDate(2026, 6, 5), QTime(0, 0)),
               QString(), false);
    for (const int odgovor : {modOpsti::IzlazDa, modOpsti::IzlazNe}) {
        SCOPED_TRACE(odgovor);
        poruke.odgovori = {odgovor};
        const auto m = strane(true);
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li da se prika`u i cene?"));
        const auto st = m->stranica(0);
        EXPECT_EQ(st->prva(s("fldCena")) != nullptr, odgovor == modOpsti::IzlazDa);
        EXPECT_EQ(st->prva(s("lblCena")) != nullptr, odgovor == modOpsti::IzlazDa);
        EXPECT_EQ(tekst(*m, "lblTekRac"), QString::fromUtf8("Tek.rač:160-1 Banka"));
        const auto kolicine = st->objekta(s("Field3"));
        ASSERT_EQ(kolicine.size(), 2u);
        EXPECT_EQ(m->tekst(*kolicine[0]), s("2"));
        EXPECT_EQ(m->tekst(*kolicine[1]), s("3"));
        EXPECT_EQ(st->prva(s("lblNapomena")), nullptr);
        EXPECT_EQ(st->prva(s("txtNapomena")), nullptr);
        test::StraneIzgleda strane(*m);
        EXPECT_DOUBLE_EQ(strane.Broj("Field6"), 583.25);
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        poruke.poruke.clear();
    }
}

// "Pojedinacno" from the register: under "BREM" the generic print with its title, the remark's
// room and the signature; a firm of no listed kind and layout gets nothing.
TEST_F(StampaPorudzbeniceDb, IzRegistra) {
    F_Porudzbenica_Lista f;
    f.Ucitaj();
    {
        sesija().strVrstaDelatnosti = s("AGENCIJA");
        test::ModalniOdgovori modalni;
        f.StampajJednu();
        EXPECT_TRUE(modalni.prikazane.empty());
    }
    sesija().strVrstaDelatnosti = s("BREM");
    test::ModalniOdgovori modalni;
    f.StampajJednu();
    ASSERT_EQ(modalni.prikazane, (std::vector<QString>{s("Izv_Opsti")}));
    auto m = Izv_Opsti::instanca().rptIzvor;
    ASSERT_TRUE(m);
    QString sve;
    for (int i = 0; auto st = m->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke) sve += m->tekst(x) + u'\n';
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Porudžba br. 001/26"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(s(":") + QString(77, u'_')));
    EXPECT_TRUE(sve.contains(s("Potpis")));
    EXPECT_FALSE(sve.contains(s("583,25")));  // neither the value nor the price column
    EXPECT_FALSE(sve.contains(s("99,99")));
    EXPECT_EQ(f.vrednost(s("Zupor_Vrednost")).toDouble(), 583.25);
}

}  // namespace
