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
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QApplication>
#include <memory>
#include <vector>

using namespace zorel;

namespace {

class ProgramKalkulacijePrenosaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        for (QWidget* w : QApplication::topLevelWidgets())
            for (const char* ime : kRegistri)
                if (w->objectName() == s(ime)) delete w;
        stampaIR::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        izvor =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, "
               "2, 'Izvor', -1) RETURNING Zlg_Id");
        rob = roba("A1");
    }
    void TearDown() override {
        stampaIR::postaviPredaju({});
        ProgramDokumentiDb::TearDown();
    }
    static constexpr const char* kRegistri[] = {"F_Prenosnica_Lista", "F_Interna_Otpremnica_Lista",
                                                "F_Interna_Prijemnica_Lista"};

    // The register opened by name on one document, its print entry triggered.
    void stampaj(const char* forma, const char* svojstvo, int idDok, const char* akcija) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(forma)));
        ASSERT_TRUE(f) << forma;
        f->setProperty(svojstvo, idDok);
        QMetaObject::invokeMethod(f.get(), "Show");
        auto* a = f->findChild<QAction*>(s(akcija));
        ASSERT_NE(a, nullptr) << akcija;
        a->trigger();
    }
    bool ima(const char* ime) {
        return !predato.empty() && predato.back()->stranica(0)->prva(s(ime));
    }

    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    int izvor = 0, rob = 0;
};

TEST_F(ProgramKalkulacijePrenosaDb, StampeRegistara) {
    const int zpren =
        id("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
           "Zpren_Br_Dok, Zpren_Datum) VALUES (1, :i, :p, 1, '1/26', "
           "'2026-03-02 00:00:00') RETURNING Zpren_Id",
           {{s("i"), izvor}, {s("p"), lager}});
    id("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
       "Spren_Pros_Cena, Spren_Prod_Cena) VALUES (:z, :r, 4, 1, 3.333, 99.99, 139.99) RETURNING "
       "Spren_Id",
       {{s("z"), zpren}, {s("r"), rob}});
    const int zio =
        id("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br, Zio_Br_Dok, Zio_Datum, "
           "Zio_Datum_Knjizenja) VALUES (1, :l, 1, 'IO-1', '2026-03-02 00:00:00', "
           "'2026-03-02 00:00:00') RETURNING Zio_Id",
           {{s("l"), izvor}});
    id("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, Sio_Cena, "
       "Sio_Prod_Cena) VALUES (:z, :r, 4, 1, 1.5, 80.55, 99.99) RETURNING Sio_Id",
       {{s("z"), zio}, {s("r"), rob}});
    const int zip =
        id("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) "
           "VALUES (1, :l, 1, 'IP-1', '2026-03-02 00:00:00') RETURNING Zip_Id",
           {{s("l"), lager}});
    id("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Por_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
       "Sip_Prod_Cena) VALUES (:z, :r, 4, 1, 3.333, 99.99, 139.99) RETURNING Sip_Id",
       {{s("z"), zip}, {s("r"), rob}});

    struct Slucaj {
        const char *forma, *svojstvo;
        int id;
        const char* akcija;
        bool veleprodajna;
    };
    const Slucaj slucajevi[] = {
        {"F_Prenosnica_Lista", "lngZprenId", zpren, "tlbKalkulacija", false},
        {"F_Interna_Otpremnica_Lista", "lngZioId", zio, "tlbKalkulacija", false},
        {"F_Interna_Prijemnica_Lista", "lngZipId", zip, "tlbMLPKalkulacija", false},
        {"F_Interna_Prijemnica_Lista", "lngZipId", zip, "tlbVeleKalk", true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.forma) + " " + c.akcija);
        predato.clear();
        poruke.poruke.clear();
        stampaj(c.forma, c.svojstvo, c.id, c.akcija);
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(ima("fldNETO_CENA"), c.veleprodajna);
        EXPECT_EQ(ima("fldPRODAJNA_VREDNOST"), !c.veleprodajna);
        EXPECT_TRUE(ima("fldPROD_CENA"));
    }
    for (const char* kod : {"PREN", "INOTP", "INPRI"})
        EXPECT_TRUE(clsPorez::kodoviSpecifikacija().contains(s(kod))) << kod;
    EXPECT_TRUE(bool(
        RegistarDokumenta::kalkulacija(s("INPRI"), RegistarDokumenta::kVeleprodajnaKalkulacija)));
}

}  // namespace
