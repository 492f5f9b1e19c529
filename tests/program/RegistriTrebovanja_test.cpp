// The five requisition registers in the assembled program: the stock card opens each on the
// document of a line, whatever its year; the requisition register opened from a work order
// proposes that work order in its opening selection and lists only its requisitions; the
// outgoing invoice's handover goes through the real header dialog and production's lines.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/register/PredajnicaRacuna.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/trebovanja/F_Revers_Pregled.h"
#include "stock/trebovanja/F_Trebovanje_Det.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "tests/program/Dokumenti.h"

#include <QPushButton>
#include <QTableView>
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
                      s(") VALUES (1, :l, :r, :b, :d") + (v.nalog ? s(", :n") : QString()) +
                      s(") RETURNING ") + kolonaZaglavlja(v, "_Id"),
                  {{s("l"), lager},
                   {s("r"), ++redni_},
                   {s("b"), QStringLiteral("%1/19").arg(redni_, 3, 10, QLatin1Char('0'))},
                   {s("d"), QLatin1String(datum)},
                   {s("n"), znlId > 0 ? QVariant(znlId) : QVariant()}});
    }
    int redni_ = 0;  // each document its own ordinal and number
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
        // A register left hidden would be the one the next opening by name finds.
        delete f;
    }
    EXPECT_EQ(dijalozi, 0);
}

TEST_F(ProgramTrebovanjaDb, IzRadnogNaloga) {
    const int nalog =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok, Znl_Naslov) VALUES (1, 'RN-1', 'Kapija') "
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

// A new work order, the handover saved by its dialog with the invoice's lager, date and the
// production unit, its line at the invoice line's price (no bill), then the handover register.
TEST_F(ProgramTrebovanjaDb, PredajnicaIzRacuna) {
    const int a = roba("A");
    const int z = izlazni();
    const int sir =
        id("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, Sir_Cena) VALUES "
           "(:z, :r, 4, 1, 3.333, 99.99) RETURNING Sir_Id",
           {{s("z"), z}, {s("r"), a}});
    const int oj =
        id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Proizvodnja') "
           "RETURNING Oj_Id");
    poruke.odgovori = {modOpsti::IzlazDa};
    int zpr = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<DetaljTrebovanja*>(o)) {
            d->findChild<QPushButton*>(s("cmdSnimi"))->click();
            zpr = d->id();
        }
        if (auto* sel = qobject_cast<SelekcijaTrebovanja*>(o)) sel->blnSelektovati = true;
        return 1;
    });
    const QDateTime dan(Sat::danas(), QTime(0, 0));
    PredajnicaRacuna::Napravi({z, kupac, lager, s("Magacin"), QString(), dan}, {sir});
    ASSERT_GT(zpr, 0);
    const RecordSet h = Sql::upit(db(),
                                  s("SELECT p.Zlg_Id, p.Oj_Id, p.Zpr_Datum, n.Znl_Br_Dok "
                                    "FROM Zag_Pred p JOIN Zag_Nal n ON n.Znl_Id = p.Znl_Id "
                                    "WHERE p.Zpr_Id = :z"),
                                  {{s("z"), zpr}});
    ASSERT_FALSE(h.Eof());
    EXPECT_EQ(h.value(s("Zlg_Id")).toInt(), lager);
    EXPECT_EQ(h.value(s("Oj_Id")).toInt(), oj);
    EXPECT_FALSE(h.value(s("Znl_Br_Dok")).toString().isEmpty());
    const RecordSet l =
        Sql::upit(db(), s("SELECT Rob_Id, Spr_Kolicina, Spr_Cena FROM Stv_Pred WHERE Zpr_Id = :z"),
                  {{s("z"), zpr}});
    ASSERT_FALSE(l.Eof());
    EXPECT_EQ(l.value(s("Rob_Id")).toInt(), a);
    EXPECT_DOUBLE_EQ(l.value(s("Spr_Kolicina")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(l.value(s("Spr_Cena")).toDouble(), 99.99);
    auto* f = qobject_cast<RegistarTrebovanja*>(modMetod::OtvorenaForma(s("F_Predajnica_Lista")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->tekuciId(), zpr);
    EXPECT_NEAR(f->vrednost(s("Zpr_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    f->close();
    // A register left hidden would be the one the next opening by name finds.
    delete f;
}

// The goods-on-loan overview opens by name from the stock menu with a posted loan in its goods
// list; it is no longer a name still to come.
TEST_F(ProgramTrebovanjaDb, RobaNaReversu) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Revers_Pregled")));
    const int rob = roba("A");
    const int z = zaglavlje(KodTrebovanja::REV, "2026-05-01 00:00:00");
    Sql::izvrsi(db(), s("UPDATE Zag_Rev SET Zrv_Proknjizeno_Rob = 1 WHERE Zrv_Id = :z"),
                {{s("z"), z}});
    id("INSERT INTO Stv_Rev (Zrv_Id, Rob_Id, Srv_Kolicina, Srv_Cena) VALUES (:z, :r, 3.333, "
       "99.99) RETURNING Srv_Id",
       {{s("z"), z}, {s("r"), rob}});
    modMetod::OtvoriFormu(s("F_Revers_Pregled"), false);
    auto* f = qobject_cast<F_Revers_Pregled*>(modMetod::OtvorenaForma(s("F_Revers_Pregled")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), s("Roba na reversu"));
    ASSERT_EQ(f->grdRoba()->model()->rowCount(), 1);
    EXPECT_EQ(f->grdDokumenti()->model()->rowCount(), 1);
    f->close();
}

}  // namespace
