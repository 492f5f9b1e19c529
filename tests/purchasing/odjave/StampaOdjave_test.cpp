// The sign-off printouts: the layout by the layout value (the general one after the preview
// question, to the viewer or the printer), the recipient block of a legal and of a natural
// person, "PRODAJA NA RATE", the note, the missing bank account's warning, and the drawn
// pages' totals in cents in the Serbian form with nothing over anything.
#include "purchasing/odjave/StampaOdjave.h"
#include "purchasing/odjave/F_Zuk_Odjava_Lista.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/purchasing/odjave/OdjaveDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;

namespace {

class StampaOdjaveDb : public test::OdjaveDb {
  protected:
    void SetUp() override {
        OdjaveDb::SetUp();
        const int mesto =
            id(s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES ('Novi "
                 "Sad', '21000') RETURNING Mes_Id"));
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Mes_Id = :m WHERE Pl_Id = :p OR Pl_Id = 1"),
                    {{s("m"), mesto}, {s("p"), pl}});
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Naziv = 'Firma', Pl_Adresa = 'Glavna 1', "
                            "Pl_EMail = 'info@firma.rs' WHERE Pl_Id = 1"));
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra_Dob = 'K-12', Rob_NAZIV = 'Olovka'"));
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            model = std::move(m);
            pregled = p;
        });
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        sesija().strTipIR.clear();
        OdjaveDb::TearDown();
    }
    RecordSet stavkeRegistra() {
        F_Zuk_Odjava_Lista f;
        f.Ucitaj();
        return modRs::PrikazaniRedovi(f.gridStavki());
    }
    QString tekst(const char* ime) {
        const auto st = model ? model->stranica(0) : nullptr;
        const report::Stavka* x = st ? st->prva(s(ime)) : nullptr;
        return x ? model->tekst(*x) : QString();
    }

    std::shared_ptr<report::StranicaModel> model;
    bool pregled = false;
};

// The general layout of a legal person's instalment sign-off with a note over two lines: the
// recipient's PIB, "PRODAJA NA RATE", the totals of purchase and selling values; answering "Ne"
// prints without the viewer, and without a bank account the warning comes first.
TEST_F(StampaOdjaveDb, OpstaPravnoLice) {
    const int zuo = odjava(1, s("0001/26K"));
    Sql::izvrsi(db(), s("UPDATE Zuk_Odjava SET Zuo_Rate = -1, Zuo_Napomena = :n"),
                {{s("n"), s("Prvi red\r\ndrugi red")}});
    ASSERT_GT(stavka(zuo, a, 3.333, 99.99, 10, 120.01), 0);
    ASSERT_GT(stavka(zuo, a, 2.5, 10.99, 0, 13.5), 0);
    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazNe};
    StampaOdjave::Stampaj(zuo, stavkeRegistra());
    ASSERT_TRUE(model);
    EXPECT_FALSE(pregled);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite kako izgleda {tampa pre {tampanja ?"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("Mo`da bi trebalo uneti teku}i ra~un mati~ne firme."));
    ASSERT_EQ(model->brojStrana(), 1);
    EXPECT_EQ(tekst("txtBrDok"), s("0001/26K"));
    EXPECT_EQ(tekst("txtDatum"), s("01.06.2026"));
    EXPECT_EQ(tekst("txtNaziv"), s("Komitent d.o.o."));
    EXPECT_EQ(tekst("txtMesto"), s("21000 Novi Sad"));
    EXPECT_EQ(tekst("txtPIB"), s("PIB: 101202303"));
    EXPECT_EQ(tekst("txtLager"), s("Lager: Prodavnica"));
    EXPECT_EQ(tekst("TXTRate"), s("PRODAJA NA RATE"));
    EXPECT_EQ(tekst("txtEmail"), s("info@firma.rs"));
    EXPECT_EQ(tekst("txtAdresaFirme"), s("Glavna 1, 21000 Novi Sad"));
    EXPECT_TRUE(tekst("txtNapomena").contains(s("Prvi red")));
    EXPECT_FALSE(tekst("txtNapomena").contains(s("\r\n")));
    EXPECT_EQ(tekst("fldOpis"), s("K-12:Olovka"));
    test::StraneIzgleda st(*model);
    EXPECT_EQ(tekst("fldSuma_Suo_Vrednost"), test::StraneIzgleda::Iznos(333.27 + 27.48));
    EXPECT_EQ(tekst("fldSuma_Prodajna_Vrednost"),
              test::StraneIzgleda::Iznos(3.333 * 120.01 + 2.5 * 13.5));
    EXPECT_TRUE(st.Ima(333.27 + 27.48));
    st.SamoSrpskiBrojevi();
    st.BezPreklapanja();
}

// A natural person's sign-off: "JMBG: " and no instalment text; with an account of the firm
// no warning; "Da" shows the viewer.
TEST_F(StampaOdjaveDb, OpstaFizickoLice) {
    const int banka = id(s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"));
    Sql::izvrsi(db(),
                s("INSERT INTO Tekuci_Racuni (Pl_Id, Bank_Id, Tr_Broj) VALUES (1, :b, "
                  "'160-1')"),
                {{s("b"), banka}});
    const int zuo = odjava(1, s("0002/26K"), test::danOdjave(2026, 6, 2), true);
    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazDa};
    StampaOdjave::Stampaj(zuo, stavkeRegistra());
    ASSERT_TRUE(model);
    EXPECT_TRUE(pregled);
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(tekst("txtPIB"), s("JMBG: 0101990710011"));
    EXPECT_EQ(tekst("txtTR"), s("160-1"));
    EXPECT_EQ(tekst("TXTRate"), QString());
    EXPECT_EQ(tekst("lblNapomena"), QString());
}

// "FIDRA": the firm's own layout in the viewer without a question, its selling values and
// total; no consignor's block for a natural person's name is asked of it.
TEST_F(StampaOdjaveDb, Fidra) {
    sesija().strTipIR = s("fidra");
    const int zuo = odjava(3, s("0003/26K"));
    ASSERT_GT(stavka(zuo, a, 3.333, 99.99, 0, 120.01), 0);
    test::TestRukovalac poruke;
    StampaOdjave::Stampaj(zuo, stavkeRegistra());
    ASSERT_TRUE(model);
    EXPECT_TRUE(pregled);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(tekst("txtBroj"), s("0003/26K"));
    EXPECT_EQ(tekst("txtPlNaziv"), s("Komitent d.o.o."));
    EXPECT_EQ(tekst("txtFirma"), s("Firma"));
    EXPECT_EQ(tekst("fldSuma_Prodajna_Vrednost"), test::StraneIzgleda::Iznos(3.333 * 120.01));
    EXPECT_EQ(tekst("fldNaziv"), s("Olovka"));
    EXPECT_EQ(tekst("TXTRate"), QString());
    test::StraneIzgleda(*model).BezPreklapanja();
}

}  // namespace
