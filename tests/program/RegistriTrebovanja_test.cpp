// The five requisition registers in the assembled program: the stock card opens each on the
// document of a line, whatever its year; the requisition register opened from a work order
// proposes that work order in its opening selection and lists only its requisitions.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "tests/program/Dokumenti.h"

#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramTrebovanjaDb : public test::ProgramDokumentiDb {
  protected:
    int zaglavlje(KodTrebovanja k, const char* datum, int znlId = 0) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        return id(s("INSERT INTO ") + QLatin1String(v.zaglavlje) + s(" (Kom_Id, Zlg_Id, ") +
                      kolonaZaglavlja(v, "_Red_Br, ") + kolonaZaglavlja(v, "_Br_Dok, ") +
                      kolonaZaglavlja(v, "_Datum") + (v.nalog ? s(", Znl_Id") : QString()) +
                      s(") VALUES (1, :l, 1, '001/19', :d") +
                      (v.nalog ? s(", :n") : QString()) + s(") RETURNING ") +
                      kolonaZaglavlja(v, "_Id"),
                  {{s("l"), lager},
                   {s("d"), QLatin1String(datum)},
                   {s("n"), znlId > 0 ? QVariant(znlId) : QVariant()}});
    }
};

TEST_F(ProgramTrebovanjaDb, KarticaOtvaraDokument) {
    const int rob = roba("A");
    // The opening selection of requisitions and handovers is not asked for one document.
    int dijalozi = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++dijalozi, 0; });
    for (KodTrebovanja k : kodoviTrebovanja()) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        const RegistarVrste& r = registarVrste(k);
        SCOPED_TRACE(r.ime);
        zaglavlje(k, "2026-05-01 00:00:00");
        const int z = zaglavlje(k, "2019-03-02 00:00:00");
        const int st = id(s("INSERT INTO ") + QLatin1String(v.stavke) + s(" (") +
                              kolonaZaglavlja(v, "_Id, Rob_Id, ") + kolonaStavke(v, "_Kolicina) ") +
                              s("VALUES (:z, :r, 3.333) RETURNING ") + kolonaStavke(v, "_Id"),
                          {{s("z"), z}, {s("r"), rob}});
        ASSERT_TRUE(OtvaranjeDokumenta::Otvori(QLatin1String(v.kod), st));
        auto* f = qobject_cast<RegistarTrebovanja*>(modMetod::OtvorenaForma(QLatin1String(r.ime)));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->brojRedova(), 1);
        EXPECT_EQ(f->tekuciId(), z);
        EXPECT_EQ(f->property(r.svojstvo).toInt(), z);
        f->close();
    }
    EXPECT_EQ(dijalozi, 0);
}

TEST_F(ProgramTrebovanjaDb, IzRadnogNaloga) {
    const int nalog = id(
        "INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok, Znl_Naslov) VALUES (1, 'RN-1', 'Kapija') "
        "RETURNING Znl_Id");
    const int sa = zaglavlje(KodTrebovanja::TREB, "2026-05-01 00:00:00", nalog);
    zaglavlje(KodTrebovanja::TREB, "2026-05-02 00:00:00");
    int predlog = -1;
    Modalno::postaviRukovaoca([&](QObject* o) {
        predlog = o->property("lngZnlId").toInt();
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Trebovanje_Lista")));
    ASSERT_NE(f, nullptr);
    f->setProperty("lngZnlId", nalog);
    QMetaObject::invokeMethod(f.get(), "Show");
    EXPECT_EQ(predlog, nalog);
    auto* r = qobject_cast<RegistarTrebovanja*>(f.get());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->brojRedova(), 1);
    EXPECT_EQ(r->tekuciId(), sa);
    EXPECT_EQ(r->vrednost(s("Znl_Br_Dok")).toString(), s("RN-1 Kapija"));
}

}  // namespace
