// A row sent without waiting for its key is the row the add procedure of the same fields writes
// (a text cut to its width, an id of 0 stored as Null, an amount with its cents), kept with the
// commit; one the database refuses fails the whole transaction, on PostgreSQL no later than the
// commit, and nothing of it stays.
#include "core/DokumentPosalji.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "tests/support/BazaTest.h"

#include <vector>

using namespace zorel;
using modOpsti::NapraviParametar;

namespace {

std::vector<dokument::OpisPolja> polja() {
    std::vector<dokument::OpisPolja> v(4);
    v[0] = {.parametar = s("Zag"), .kolona = s("Tr_Zag"), .vrsta = zapis::Vrsta::Broj, .ceo = true};
    v[1] = {.parametar = s("Naziv"), .kolona = s("Tr_Naziv"), .sirina = 6};
    v[2] = {.parametar = s("Ref"), .kolona = s("Tr_Ref"), .vrsta = zapis::Vrsta::Id};
    v[3] = {.parametar = s("Iznos"), .kolona = s("Tr_Iznos"), .vrsta = zapis::Vrsta::Broj};
    return v;
}

class DokumentPosaljiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Redovi (Tr_Id @ID@, Tr_Zag INTEGER NOT NULL, "
                                 "Tr_Naziv VARCHAR(6), Tr_Ref INTEGER, Tr_Iznos DOUBLE PRECISION "
                                 "CHECK (Tr_Iznos >= 0));"));
        static const bool registrovane = [] {
            const dokument::Tabela t{s("Test_Redovi"), s("Tr_Id"), s("TrId")};
            const std::vector<dokument::OpisPolja> p = polja();
            dokument::registrujDodaj(s("s_Test_Redovi_Dodaj"), t, p);
            dokument::registrujPosalji(s("s_Test_Redovi_Posalji"), t, p);
            return true;
        }();
        ASSERT_TRUE(registrovane);
    }
    void upisi(const char* procedura, int zag, const QString& naziv, int ref, double iznos) {
        dba.RunSPReturnInteger(
            s(procedura),
            {NapraviParametar(s("@Zag"), 3, 4, zag), NapraviParametar(s("@Naziv"), 202, 50, naziv),
             NapraviParametar(s("@Ref"), 3, 4, ref), NapraviParametar(s("@Iznos"), 5, 8, iznos)});
    }
    // The rows of one header as text, in the order written.
    QStringList redovi(int zag) {
        QStringList r;
        for (RecordSet rs = Sql::upit(db(),
                                      s("SELECT Tr_Naziv, Tr_Ref, Tr_Iznos FROM Test_Redovi "
                                        "WHERE Tr_Zag = :z ORDER BY Tr_Id"),
                                      {{s("z"), zag}});
             !rs.Eof(); rs.MoveNext())
            r << rs.value(0).toString() + u'|' +
                     (rs.value(1).isNull() ? s("null") : rs.value(1).toString()) + u'|' +
                     QString::number(rs.value(2).toDouble(), 'f', 2);
        return r;
    }
    DBAccess dba;
};

// The same rows through both procedures, in a transaction and outside one: alike.
TEST_F(DokumentPosaljiDb, IstiRedKaoDodavanje) {
    const auto red = [&](const char* procedura, int zag) {
        upisi(procedura, zag, s("Artikal predugacak"), 0, 333.27);  // 3.333 x 99.99
        upisi(procedura, zag, s("B"), 5, 0.07);
    };
    red("s_Test_Redovi_Dodaj", 1);
    red("s_Test_Redovi_Posalji", 2);
    {
        Transakcija t(db());
        red("s_Test_Redovi_Posalji", 3);
        t.Potvrdi();
    }
    const QStringList ocekivano{s("Artika|null|333.27"), s("B|5|0.07")};
    EXPECT_EQ(redovi(1), ocekivano);
    EXPECT_EQ(redovi(2), ocekivano);
    EXPECT_EQ(redovi(3), ocekivano);
}

// A refused row (a negative amount) among good ones: the transaction does not commit and keeps
// none of them, whether a statement waited for follows it or only the commit.
TEST_F(DokumentPosaljiDb, OdbijenRedObaraTransakciju) {
    for (const bool citanjePosle : {false, true}) {
        SCOPED_TRACE(citanjePosle);
        bool bacio = false;
        try {
            Transakcija t(db());
            upisi("s_Test_Redovi_Posalji", 7, s("A"), 0, 1.5);
            upisi("s_Test_Redovi_Posalji", 7, s("B"), 0, -2.5);
            upisi("s_Test_Redovi_Posalji", 7, s("C"), 0, 3.5);
            if (citanjePosle) redovi(7);
            t.Potvrdi();
        } catch (const std::exception&) {
            bacio = true;
        }
        EXPECT_TRUE(bacio);
        EXPECT_TRUE(redovi(7).isEmpty());
        EXPECT_FALSE(Transakcija::uToku(db()));
    }
}

}  // namespace
