// Commands of the document registers in the assembled program: a command whose dialog or
// register comes with a later folder says "Meni nije definisan" before it writes anything, and
// the invoicing runs and the copy into another firm are reached from the outgoing invoice
// register's tools menu.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/program/Dokumenti.h"

#include <QAction>
#include <QWidget>
#include <functional>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramKomandeDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        clsKomitent::deljeni().Vidi(1);
        artikal = roba("A");
        Modalno::postaviRukovaoca([this](QObject* o) {
            dijalozi << o->objectName();
            return modalno ? modalno(o) : 0;
        });
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        ProgramDokumentiDb::TearDown();
    }

    // An outgoing invoice with one line.
    int racun() {
        const int z = izlazni();
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                      "Sir_Cena) VALUES (:z, :r, 4, 1, 2.5, 100.1)"),
                    {{s("z"), z}, {s("r"), artikal}});
        return z;
    }
    // A register opened by name on one document, as the program opens it.
    std::unique_ptr<QObject> registar(const char* ime, const char* svojstvo, int dokument) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        if (!f) return f;
        f->setProperty(svojstvo, dokument);
        QMetaObject::invokeMethod(f.get(), "Show");
        return f;
    }
    static void pokreni(QObject& f, const char* akcija) {
        auto* a = f.findChild<QAction*>(s(akcija));
        ASSERT_NE(a, nullptr) << akcija;
        a->trigger();
    }
    int redova(const char* tabela) {
        return id(s("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    }

    int artikal = 0;
    QStringList dijalozi;
    std::function<int(QObject*)> modalno;
};

// Every question answered "Da": the command stops at its first step with one message and the
// database as it was.
TEST_F(ProgramKomandeDb, NijeDefinisanPrePisanja) {
    struct Slucaj {
        const char* opis;
        const char* registar;
        const char* svojstvo;
        std::function<int()> dokument;
        const char* akcija;
        const char* kasnije;  // the later folder's form the command needs
        std::vector<const char*> tabele;
    };
    const Slucaj slucajevi[] = {
        {"handover from an outgoing invoice",
         "F_Ir_Lista",
         "lngZirId",
         [this] { return racun(); },
         "mnuPredajnica",
         "F_Predajnica_Det",
         {"Zag_Nal"}},
        {"handover from a service invoice",
         "F_Ir_Stampa_Lista",
         "lngZirId",
         [this] { return racun(); },
         "mnuPredajnica",
         "F_Predajnica_Det",
         {"Zag_Nal"}},
        {"levelling from a posted incoming invoice",
         "F_Ur_Lista",
         "lngZurId",
         [this] {
             return id(
                 "INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Pl_Id, Zur_Red_Br, Zur_Datum, "
                 "Zur_Proknjizeno) VALUES (1, :l, :p, 1, '2026-03-02 00:00:00', -1) "
                 "RETURNING Zur_Id",
                 {{s("l"), lager}, {s("p"), kupac}});
         },
         "mnuPravljenjeNivelacije",
         "F_Nivelacije_List",
         {"Zag_Niv", "Stv_Niv"}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Once the later form is built the command goes on; its own tests take over.
        if (modMetod::jeRegistrovana(s(c.kasnije))) continue;
        auto f = registar(c.registar, c.svojstvo, c.dokument());
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(qobject_cast<QWidget*>(f.get())->isVisible());
        QStringList tabele;
        for (const char* x : c.tabele) tabele << s(x);
        const QString pre = test::otisakTabela(db(), tabele);
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
        dijalozi.clear();
        pokreni(*f, c.akcija);
        EXPECT_EQ(poruke.poruke.size(), 1u);
        if (!poruke.poruke.empty()) {
            EXPECT_EQ(poruke.poruke.back().tekst, s("Meni nije definisan"));
        }
        EXPECT_TRUE(dijalozi.isEmpty());
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
        for (const char* x : c.tabele) EXPECT_EQ(redova(x), 0) << x;
    }
}

// "Fakturisanje mesecnim duznicima" starts the contract run, or under "BREM" first asks which
// of that edition's runs; a run cancelled at its first dialog writes nothing.
TEST_F(ProgramKomandeDb, FakturisanjeMesecnimDuznicima) {
    const int z = racun();
    struct Slucaj {
        const char* vrsta;
        const char* prviDijalog;
    };
    for (const char* ime : {"F_Ir_Lista", "F_Ir_Stampa_Lista"})
        for (const Slucaj& c : {Slucaj{"", "Izb_Dana"}, Slucaj{"BREM", "Izb_Opcije"}}) {
            SCOPED_TRACE(c.vrsta);
            SCOPED_TRACE(ime);
            sesija().strVrstaDelatnosti = s(c.vrsta);
            auto f = registar(ime, "lngZirId", z);
            ASSERT_NE(f, nullptr);
            dijalozi.clear();
            poruke.poruke.clear();
            pokreni(*f, "mnuFakturisanjeMesecnimDuznicima");
            ASSERT_FALSE(dijalozi.isEmpty());
            EXPECT_EQ(dijalozi.front(), s(c.prviDijalog));
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(redova("Zi_Rac"), 1);
        }
}

// "Kopiranje za drugog komitenta" copies the current invoice into the chosen firm, says so and,
// with the firm change declined, leaves the active firm as it was.
TEST_F(ProgramKomandeDb, KopiranjeZaDrugogKomitenta) {
    test::dodajFirmu(db(), 2);
    id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
       "(2, 1, 'Drugi', -1) RETURNING Zlg_Id");
    const int z = racun();
    modalno = [](QObject* o) {
        if (o->objectName() != QLatin1String("F_Komitenti_Izbor")) return 0;
        o->setProperty("Kom_Id", 2);
        return 1;
    };
    int prethodna = z;
    for (const char* ime : {"F_Ir_Lista", "F_Ir_Stampa_Lista"}) {
        SCOPED_TRACE(ime);
        auto f = registar(ime, "lngZirId", z);
        ASSERT_NE(f, nullptr);
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
        pokreni(*f, "mnuKopiranjeZaDrugogKomitenta");
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Kopiranje je izvr{eno!"));
        EXPECT_EQ(poruke.poruke[1].tekst, s("@elite li promeniti komitenta?"));
        EXPECT_EQ(sesija().lngKomId, 1);
        const int kopija = id("SELECT MAX(Zir_Id) FROM Zi_Rac WHERE Kom_Id = 2");
        ASSERT_GT(kopija, prethodna);
        prethodna = kopija;
        EXPECT_NEAR(Sql::skalar(db(),
                                s("SELECT SUM(Sir_Kolicina * Sir_Cena) FROM Si_Rac WHERE "
                                  "Zir_Id = :z"),
                                {{s("z"), kopija}})
                        .toDouble(),
                    250.25, 0.005);
    }
}

// The transfer register opened by name on one transfer of another year, as the stock card
// opens it: its calculation print is the purchasing folder's, handed over without a message and
// writing nothing; its Access export is the exchange folder's and marks the transfer posted to
// the ledger.
TEST_F(ProgramKomandeDb, PrenosnicaKalkulacijaIAccess) {
    const int ponor =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
             "VALUES (1, 8, 'Ponor', -1) RETURNING Zlg_Id"));
    const int z = id(s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
                       "Zpren_Br_Dok, Zpren_Datum) VALUES (1, :l, :p, 1, '0001/19', "
                       "'2019-03-02 00:00:00') RETURNING Zpren_Id"),
                     {{s("l"), lager}, {s("p"), ponor}});
    auto f = registar("F_Prenosnica_Lista", "lngZprenId", z);
    ASSERT_NE(f, nullptr);
    const QString pre = test::otisakTabela(db(), {s("Zag_Pren")});
    poruke.poruke.clear();
    int predato = 0;
    okvirStampe::postaviPredaju([&](std::shared_ptr<report::StranicaModel>, bool) { ++predato; });
    pokreni(*f, "tlbKalkulacija");
    okvirStampe::postaviPredaju({});
    EXPECT_EQ(predato, 1);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(test::otisakTabela(db(), {s("Zag_Pren")}), pre);
    poruke.poruke.clear();

    const QString staro = sesija().strAccessPath;
    sesija().strAccessPath = folder() + s("/");
    pokreni(*f, "mnuAccess");
    sesija().strAccessPath = staro;
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gotovo."));
    EXPECT_NE(
        id(s("SELECT Zpren_Proknjizeno_Fin FROM Zag_Pren WHERE Zpren_Id = :z"), {{s("z"), z}}), 0);
}

}  // namespace
