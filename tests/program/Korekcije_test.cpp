// Shortages, surpluses and write-offs in the assembled program: each header dialog and register
// opens by its name as the menu and the stock card ask for it, of its kind; the stock card opens
// the register on the document of a line, whatever its year; the book of issued invoices prints
// through the layout registered above stock.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/korekcije/F_Korekcija_Det.h"
#include "stock/korekcije/RegistarKorekcije.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramKorekcijeDb : public test::ProgramDokumentiDb {
  protected:
    int zaglavlje(KodKorekcije k, const char* datum) {
        return id(sqlKorekcije(vrstaKorekcije(k),
                               s("INSERT INTO {H} (Kom_Id, Zlg_Id, {Z}_Red_Br, {Z}_Br_Dok, "
                                 "{Z}_Datum) VALUES (1, :l, 1, '001/19', :d) RETURNING {Z}_Id")),
                  {{s("l"), lager}, {s("d"), QLatin1String(datum)}});
    }
    int stavka(KodKorekcije k, int z, int rob, double kolicina, double prodCena) {
        return id(sqlKorekcije(vrstaKorekcije(k),
                               s("INSERT INTO {S} ({Z}_Id, Rob_Id, {P}_Kolicina, {P}_Cena, "
                                 "{P}_Prod_Cena) VALUES (:z, :r, :k, 80, :p) RETURNING {P}_Id")),
                  {{s("z"), z}, {s("r"), rob}, {s("k"), kolicina}, {s("p"), prodCena}});
    }
};

TEST_F(ProgramKorekcijeDb, DijaloziPoImenu) {
    for (KodKorekcije k : kodoviKorekcija()) {
        const DijalogKorekcije& d = dijalogKorekcije(k);
        SCOPED_TRACE(d.ime);
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(d.ime)));
        auto* f = qobject_cast<DetaljKorekcije*>(o.get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->dijalog().kod, k);
        EXPECT_EQ(f->property(d.idDokumenta).toInt(), 0);
    }
}

// The write-off's opening selection is not asked for one document.
TEST_F(ProgramKorekcijeDb, KarticaOtvaraDokument) {
    const int rob = roba("A");
    int dijalozi = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++dijalozi, 0; });
    for (KodKorekcije k : kodoviKorekcija()) {
        const RegistarVrsteKorekcije& r = registarVrsteKorekcije(k);
        SCOPED_TRACE(r.ime);
        zaglavlje(k, "2026-05-01 00:00:00");
        const int z = zaglavlje(k, "2019-03-02 00:00:00");
        const int st = stavka(k, z, rob, 3.333, 99.99);
        ASSERT_TRUE(OtvaranjeDokumenta::Otvori(QLatin1String(vrstaKorekcije(k).kod), st));
        auto* f = qobject_cast<RegistarKorekcije*>(modMetod::OtvorenaForma(QLatin1String(r.ime)));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->vrsta().kod, k);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->brojRedova(), 1);
        EXPECT_EQ(f->tekuciId(), z);
        EXPECT_EQ(f->property(r.svojstvo).toInt(), z);
        f->close();
    }
    EXPECT_EQ(dijalozi, 0);
}

// The shortages' book over every date: its titles, the real rate's caption, one row of 3.333 @
// 99.99 and 7.5 @ 12.40 at 20 % on a lager at purchase prices (the value with tax, the base and
// tax, the value without tax); the surplus has no book.
TEST_F(ProgramKorekcijeDb, KnjigaIzdatihRacuna) {
    const int a = roba("A"), b = roba("B");
    const int z = zaglavlje(KodKorekcije::MANJ, "2026-05-01 00:00:00");
    stavka(KodKorekcije::MANJ, z, a, 3.333, 99.99);
    stavka(KodKorekcije::MANJ, z, b, 7.5, 12.40);
    QStringList tekst;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o))
            for (const auto& st : v->rptIzvor->stranica(0)->stavke) tekst << st.tekst;
        return 0;
    });
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Manjak_Lista")));
    auto* f = qobject_cast<RegistarKorekcije*>(o.get());
    ASSERT_NE(f, nullptr);
    f->Show();
    ASSERT_EQ(f->brojRedova(), 1);
    f->StampajKIR();
    const QString t = tekst.join(QLatin1Char('|'));
    for (const char* ocekivano : {"Manjkovi", "Od: 30.12.1899, do: 30.12.1899", "Po stopi od 20%",
                                  "937,68", "866,64", "355,22", "71,04"})
        EXPECT_TRUE(t.contains(QLatin1String(ocekivano))) << ocekivano << " " << t.toStdString();
    EXPECT_TRUE(t.contains(s("Knjiga izdatih ra~una")) ||
                t.contains(s("Knjiga izdatih ra\u010Duna")))
        << t.toStdString();
    std::unique_ptr<QObject> v(modMetod::NapraviFormu(s("F_Visak_Lista")));
    EXPECT_EQ(v->findChild<QAction*>(s("tlbKIR")), nullptr);
    EXPECT_NE(f->findChild<QAction*>(s("tlbKIR")), nullptr);
}

}  // namespace
