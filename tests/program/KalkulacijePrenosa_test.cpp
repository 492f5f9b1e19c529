// The calculation prints of the transfer, internal dispatch and internal receipt registers in
// the assembled program: each print entry of the three registers hands over its calculation
// (retail or wholesale) of the register's document, and the three codes have tax breakdowns.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/dokumenti/RegistarDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <memory>
#include <vector>

using namespace zorel;

namespace {

// Prints calculations from three stock registers and reads the figures back from the laid-out
// page. The fixture replaces the print handover with one that keeps each page model, so nothing
// reaches a viewer or printer. A test inserts its documents, opens a register by name on one of
// them, triggers the print entry and then examines the last model kept. The models are shared, so
// they outlive the register that made them.
class ProgramKalkulacijePrenosaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        for (QWidget* w : QApplication::topLevelWidgets())
            for (const char* ime : kRegistri)
                if (w->objectName() == s(ime)) delete w;
        // The handover captures this fixture, so it stays valid only until TearDown removes it.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        izvor =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, "
               "2, 'Izvor', -1) RETURNING Zlg_Id");
        rob = roba("A1");
    }
    // The handover is withdrawn before the base class cleans up, so no print can reach a fixture
    // that is being destroyed.
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        ProgramDokumentiDb::TearDown();
    }
    static constexpr const char* kRegistri[] = {"F_Prenosnica_Lista", "F_Interna_Otpremnica_Lista",
                                                "F_Interna_Prijemnica_Lista"};

    // The register opened by name on one document, its print entry triggered.
    void stampaj(const char* forma, const char* svojstvo, int idDok, const char* akcija) {
        // The document's key is set before Show, because the register opens on that document. A
        // failed assertion leaves only this helper, not the test, so the caller must still check
        // that a print arrived.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(forma)));
        ASSERT_TRUE(f) << forma;
        f->setProperty(svojstvo, idDok);
        QMetaObject::invokeMethod(f.get(), "Show");
        auto* a = f->findChild<QAction*>(s(akcija));
        ASSERT_NE(a, nullptr) << akcija;
        a->trigger();
    }
    // False both when nothing was handed over and when the first page of the last print has no
    // such object. That lets the test tell the two kinds of calculation apart.
    bool ima(const char* ime) {
        return !predato.empty() && predato.back()->stranica(0)->prva(s(ime));
    }
    // The text of an object on the last page handed over, and its amount in the Serbian form.
    QString tekstPolja(const char* ime) {
        // A missing print or object gives an empty text, which then fails the comparison instead
        // of crashing.
        const report::Stavka* x =
            predato.empty() ? nullptr : predato.back()->stranica(0)->prva(s(ime));
        return x ? x->tekst : QString();
    }
    // Thousands points go first and the decimal comma becomes a point, so "1.234,56" is read as
    // 1234.56. The reverse order would remove the decimal point as well. A text that is not a
    // number gives 0.
    double broj(const char* ime) {
        return tekstPolja(ime).remove(u'.').replace(u',', u'.').toDouble();
    }

    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    int izvor = 0, rob = 0;
};

TEST_F(ProgramKalkulacijePrenosaDb, StampeRegistara) {
    // The transfer goes from the extra location to the fixture's own one.
    const int zpren =
        id("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
           "Zpren_Br_Dok, Zpren_Datum) VALUES (1, :i, :p, 1, '1/26', "
           "'2026-03-02 00:00:00') RETURNING Zpren_Id",
           {{s("i"), izvor}, {s("p"), lager}});
    // The line carries a selling price of 139.99, yet the print is expected to show 119,99, which
    // is 99.99 with 20 % VAT. The figures therefore show which price the calculation starts from.
    id("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
       "Spren_Pros_Cena, Spren_Prod_Cena) VALUES (:z, :r, 4, 1, 3.333, 99.99, 139.99) RETURNING "
       "Spren_Id",
       {{s("z"), zpren}, {s("r"), rob}});
    const int zio =
        id("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br, Zio_Br_Dok, Zio_Datum, "
           "Zio_Datum_Knjizenja) VALUES (1, :l, 1, 'IO-1', '2026-03-02 00:00:00', "
           "'2026-03-02 00:00:00') RETURNING Zio_Id",
           {{s("l"), izvor}});
    // The purchase value is 1.5 x 80.55 = 120.825, printed as 120,82. The selling value is 1.5 x
    // 119.988 = 179.98, of which 30.00 is VAT, leaving a margin of 29.16.
    id("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, Sio_Cena, "
       "Sio_Prod_Cena) VALUES (:z, :r, 4, 1, 1.5, 80.55, 99.99) RETURNING Sio_Id",
       {{s("z"), zio}, {s("r"), rob}});
    const int zip =
        id("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) "
           "VALUES (1, :l, 1, 'IP-1', '2026-03-02 00:00:00') RETURNING Zip_Id",
           {{s("l"), lager}});
    // The same quantity and prices as on the transfer, so the retail calculation of both documents
    // shares one set of expected figures.
    id("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Por_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
       "Sip_Prod_Cena) VALUES (:z, :r, 4, 1, 3.333, 99.99, 139.99) RETURNING Sip_Id",
       {{s("z"), zip}, {s("r"), rob}});

    struct Slucaj {
        const char *forma, *svojstvo;
        int id;
        const char* akcija;
        bool veleprodajna;
        const char* bezPdv;  // the value less VAT
        std::vector<std::pair<const char*, const char*>> figure;
    };
    // 3.333 at 99.99 (333.27), sold at 99.99 + 20 % (119.99, 399.92, VAT 66.65); 1.5 at
    // 80.55 (120.82) sold at 119.99 (179.98, VAT 30.00, margin 29.16).
    const std::vector<std::pair<const char*, const char*>> prenos = {
        {"fldKOLICINA", "3,333"},
        {"fldNABAVNA_VREDNOST", "333,27"},
        {"fldRUC", "0,00"},
        {"fldPOREZ", "66,65"},
        {"fldPROD_CENA", "119,99"},
        {"fldPRODAJNA_VREDNOST", "399,92"},
        {"fldProdVredBezPDV", "333,27"}};
    // The internal receipt appears twice, since its register has separate entries for the retail
    // and the wholesale calculation.
    const Slucaj slucajevi[] = {
        {"F_Prenosnica_Lista", "lngZprenId", zpren, "tlbKalkulacija", false, "fldProdVredBezPDV",
         prenos},
        {"F_Interna_Otpremnica_Lista",
         "lngZioId",
         zio,
         "tlbKalkulacija",
         false,
         "",
         {{"fldKOLICINA", "1,50"},
          {"fldNABAVNA_VREDNOST", "120,82"},
          {"fldRUC", "29,16"},
          {"fldPOREZ", "30,00"},
          {"fldPROD_CENA", "119,99"},
          {"fldPRODAJNA_VREDNOST", "179,98"}}},
        {"F_Interna_Prijemnica_Lista", "lngZipId", zip, "tlbMLPKalkulacija", false,
         "fldProdVredBezPDV", prenos},
        {"F_Interna_Prijemnica_Lista",
         "lngZipId",
         zip,
         "tlbVeleKalk",
         true,
         "",
         {{"fldKOLICINA", "3,333"},
          {"fldNABAVNA_VREDNOST", "333,27"},
          {"fldNETO_VREDNOST", "333,27"},
          {"fldRUC", "0,00"},
          {"fldPROD_VREDNOST", "333,27"},
          {"fldSuma_NETO_VREDNOST", "333,27"},
          {"fldSuma_PROD_VREDNOST", "333,27"}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.forma) + " " + c.akcija);
        // Emptied for each case, so the single print asserted below and the figures read from it
        // belong to this case.
        predato.clear();
        poruke.poruke.clear();
        stampaj(c.forma, c.svojstvo, c.id, c.akcija);
        ASSERT_EQ(predato.size(), 1u);
        // The net price is found only on the wholesale form and the retail selling value only on
        // the retail one, so these two checks prove which calculation was printed.
        EXPECT_EQ(ima("fldNETO_CENA"), c.veleprodajna);
        EXPECT_EQ(ima("fldPRODAJNA_VREDNOST"), !c.veleprodajna);
        EXPECT_TRUE(ima("fldPROD_CENA"));
        // The figures a reader checks: the line and its footer, value less VAT plus VAT the
        // selling value, purchase value plus margin the value less VAT; the date and the
        // firm's address as printed.
        for (const auto& [polje, tekst] : c.figure) EXPECT_EQ(tekstPolja(polje), s(tekst)) << polje;
        if (!c.veleprodajna) {
            // The sums use the printed, rounded amounts and must agree to the cent: 333.27 + 0.00
            // + 66.65 = 399.92, and 120.82 + 29.16 + 30.00 = 179.98.
            EXPECT_NEAR(broj("fldNABAVNA_VREDNOST") + broj("fldRUC") + broj("fldPOREZ"),
                        broj("fldPRODAJNA_VREDNOST"), 0.005);
            // Testing the first character lets a case that names no such field skip this sum.
            if (*c.bezPdv)
                EXPECT_NEAR(broj(c.bezPdv) + broj("fldPOREZ"), broj("fldPRODAJNA_VREDNOST"), 0.005);
            // Each document has one line, so every footer total must equal the line's own amount.
            for (const char* zbir : {"NABAVNA_VREDNOST", "RUC", "POREZ", "PRODAJNA_VREDNOST"})
                EXPECT_EQ(tekstPolja((std::string("fldSuma_") + zbir).c_str()),
                          tekstPolja((std::string("fld") + zbir).c_str()))
                    << zbir;
        }
        // A date that is missing or in another form does not parse and fails here; the text itself
        // is added to the failure message.
        EXPECT_TRUE(QDate::fromString(tekstPolja("txtDatum"), s("dd.MM.yyyy")).isValid())
            << tekstPolja("txtDatum").toStdString();
        // A leading comma would mean that the part of the address before it came out empty.
        EXPECT_FALSE(tekstPolja("txtAdresa").trimmed().startsWith(u','));
        // The page is also checked as a drawing, for objects that overlap and texts that are cut
        // off.
        test::StraneIzgleda strane(*predato.back());
        strane.BezPreklapanja();
        strane.BezOdsecanja();
    }
    for (const char* kod : {"PREN", "INOTP", "INPRI"})
        EXPECT_TRUE(clsPorez::kodoviSpecifikacija().contains(s(kod))) << kod;
    // Only the presence of a wholesale calculation for the internal receipt is tested; it is not
    // run here.
    EXPECT_TRUE(bool(
        RegistarDokumenta::kalkulacija(s("INPRI"), RegistarDokumenta::kVeleprodajnaKalkulacija)));
}

}  // namespace
