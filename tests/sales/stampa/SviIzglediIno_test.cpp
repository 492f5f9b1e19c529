// Every layout value of the foreign-currency print's dispatch on one invoice in euros at a rate
// with cents, two VAT rates, amounts over a thousand and a buyer with a phone: the drawn page shows
// the stored total and tax converted by the rate, numbers only in the Serbian form, KOLMAR the
// total in words in the currency, and no text over another.
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/TestRukovalac.h"

namespace zorel {
namespace {

class SviIzglediInoDb : public StampaIRDb, public ::testing::WithParamInterface<QString> {
  protected:
    static constexpr double kKurs = 117.25;
    // The invoice's stored value and tax in the currency, and the page handed over.
    struct OdstampanoIno {
        double vrednost = 0, porez = 0;
        QString rutina;
        const Predato* p = nullptr;
    };
    OdstampanoIno stampaj() {
        OdstampanoIno o;
        const QString tip = GetParam();
        sesija().strTipIR = tip;
        const int evro =
            id("INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('X78', 'Euro', "
               "'EUR') RETURNING Val_Id");
        // The buyer's phone, which the layouts print in the buyer's box.
        Sql::izvrsi(db(),
                    s("INSERT INTO Telefoni (Tt_Id, Pl_Id, Tel_Broj, Tel_Za_Stampu) VALUES (1, :p, "
                      "'011 123', -1)"),
                    {{s("p"), kupac}});
        const int a = artikal("A1", "Vijak");
        const int b = artikal("B2", "Matica");
        const int z = racun(kupac, 0, kKurs, true);
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Val_Id = :v WHERE Zir_Id = :z"),
                    {{s("v"), evro}, {s("z"), z}});
        stavka(z, a, 300, 1002.5, 4);
        stavka(z, b, 1.5, 804.35, 5);  // 10 %
        RecordSet rs = Sql::upit(
            db(), s("SELECT Zir_Vrednost, Zir_Porez FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}});
        rs.MoveFirst();
        const double vrednost = modStandardneFunkcije::DajBrojPolja(rs.value(0));
        const double porez = modStandardneFunkcije::DajBrojPolja(rs.value(1));
        // Each line to the cent: 300750 + 60150 and 1206.52 + 120.65 (1206.525 half to even).
        EXPECT_NEAR(vrednost, 362227.17, 0.005);
        EXPECT_NEAR(porez, 60270.65, 0.005);
        o.vrednost = vrednost / kKurs;
        o.porez = porez / kKurs;

        const auto izbor = stampaIR::RutinaDeviznog(tip);
        EXPECT_TRUE(izbor.has_value());
        if (!izbor) return o;
        o.rutina = izbor->rutina;
        const stampaIR::Rutina* rutina = stampaIR::nadjiRutinu(izbor->rutina);
        EXPECT_NE(rutina, nullptr) << izbor->rutina.toStdString();
        if (!rutina || !(*rutina)(poziv(z)) || predato.size() != 1) return o;
        for (const auto& m : poruke.poruke) EXPECT_FALSE(m.tekst.contains(s("nije od{tampan")));
        o.p = &predato[0];
        return o;
    }
};

std::vector<QString> vrednostiIno() {
    const QStringList l = stampaIR::VrednostiDeviznog();
    return {l.begin(), l.end()};
}

TEST_P(SviIzglediInoDb, StranaPokazujeIznoseUValuti) {
    const OdstampanoIno o = stampaj();
    ASSERT_NE(o.p, nullptr);
    test::StraneIzgleda strane(*o.p->model);
    strane.SamoSrpskiBrojevi();
    // The total in the currency, and its tax on the layouts that print it (TIP 3's).
    EXPECT_NEAR(strane.Broj("fldZaUplatu"), o.vrednost, 0.005);
    if (o.rutina == s("StampajIR_Tip3Ino")) {
        EXPECT_NEAR(strane.Broj("fldPorez"), o.porez, 0.005);
    }
    strane.BezPreklapanja();
    // Only KOLMAR writes the words, in the currency.
    const QString slovima = (*o.p)["txtSlovima"];
    if (GetParam() == s("KOLMAR")) {
        EXPECT_EQ(slovima, modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(
                               o.vrednost, s("evra"), s("centi"))));
    } else if (slovima != s("-")) {
        EXPECT_TRUE(slovima.trimmed().isEmpty()) << slovima.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Izgledi, SviIzglediInoDb, ::testing::ValuesIn(vrednostiIno()),
                         [](const ::testing::TestParamInfo<QString>& i) {
                             QString ime = i.param;
                             return ime.replace(u' ', u'_').toStdString();
                         });

}  // namespace
}  // namespace zorel
