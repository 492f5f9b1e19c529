// The book of issued invoices of book letters: a record per letter with a debit amount, the two
// rated slots from the printed letters' rates (20 % and 10 %, highest first), a slot and a 0 %
// position filled only by a single line, the base without VAT and the taxable total in cents;
// through the register, the period line and the printed bases.
#include "sales/pisma/KnjigaPisama.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "sales/pisma/F_Pisma_Lista.h"
#include "tests/sales/pisma/PismaEkranDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StopePdv.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

TEST(KnjigaPisama, KIR) {
    RecordSet lista = RecordSet::napravi({{s("Pis_ID"), AdoTip::adInteger, 4},
                                          {s("Pis_Red_Br"), AdoTip::adInteger, 4},
                                          {s("Pis_Datum"), AdoTip::adDate, 8},
                                          {s("Pis_Br_Dok"), AdoTip::adVarWChar, 15},
                                          {s("Naziv"), AdoTip::adVarWChar, 150},
                                          {s("Pis_Duguje"), AdoTip::adDouble, 8},
                                          {s("Pis_Duguje_Porez"), AdoTip::adDouble, 8}});
    const QDateTime dan(QDate(2026, 6, 1), QTime(0, 0));
    lista.dodajRed({1, 1, dan, s("KP-1"), s("Kupac"), 1234.56, 205.76});
    lista.dodajRed({2, 2, dan, s("KP-2"), s("Kupac"), 333.27, 30.3});  // 3.333 x 99.99 at 10 %
    lista.dodajRed({3, 3, dan, s("KP-3"), s("Kupac"), 200.0, 33.34});  // two lines at 20 %
    lista.dodajRed({4, 4, dan, s("KP-4"), s("Dobavljac"), 0.0, 0.0});  // a credit letter
    lista.dodajRed({5, 5, dan, s("KP-5"), s("Kupac"), 50.0, 0.0});     // 0 %, position 001
    lista.zavrsiUcitavanje();
    RecordSet stope = RecordSet::napravi({{s("Pis_Id"), AdoTip::adInteger, 4},
                                          {s("Por_Stopa"), AdoTip::adDouble, 8},
                                          {s("Por_Pozicija"), AdoTip::adVarWChar, 3},
                                          {s("Duguje"), AdoTip::adDouble, 8},
                                          {s("Porez"), AdoTip::adDouble, 8}});
    stope.dodajRed({1, 20.0, QString(), 1234.56, 205.76});
    stope.dodajRed({2, 10.0, QString(), 333.27, 30.3});
    stope.dodajRed({3, 20.0, QString(), 100.0, 16.67});
    stope.dodajRed({3, 20.0, QString(), 100.0, 16.67});
    stope.dodajRed({4, 8.0, QString(), -99.99, -7.41});  // not printed: no slot of its own
    stope.dodajRed({5, 0.0, s("001"), 50.0, 0.0});
    stope.zavrsiUcitavanje();

    const knjigaPisama::KIR k = knjigaPisama::ZaKIR(lista, stope);
    EXPECT_EQ(k.stope.prva, 20);
    EXPECT_EQ(k.stope.druga, 10);
    using Red = std::map<std::string, std::optional<double>>;
    const std::vector<Red> ocekivano = {
        {{"P7", 1234.56},
         {"P8", {}},
         {"P12", 1028.8},
         {"P13", 205.76},
         {"P14", {}},
         {"P16", 1028.8},
         {"P17", 1028.8}},
        {{"P7", 333.27},
         {"P8", {}},
         {"P12", {}},
         {"P13", {}},
         {"P14", 302.97},
         {"P15", 30.3},
         {"P16", 302.97},
         {"P17", 302.97}},
        {{"P7", 200.0}, {"P12", {}}, {"P13", {}}, {"P16", 166.66}, {"P17", 0.0}},
        {{"P7", 50.0}, {"P8", 50.0}, {"P9", {}}, {"P12", {}}, {"P16", 50.0}, {"P17", 50.0}},
    };
    RecordSet r = k.redovi;
    ASSERT_EQ(r.RecordCount(), int(ocekivano.size()));
    r.MoveFirst();
    for (const Red& o : ocekivano) {
        SCOPED_TRACE(r.value(s("P3")).toString().toStdString());
        EXPECT_TRUE(r.value(s("P6")).toString().isEmpty());
        for (const auto& [polje, v] : o) {
            const QVariant x = r.value(QString::fromStdString(polje));
            if (v) {
                EXPECT_NEAR(x.toDouble(), *v, 1e-9) << polje;
            } else {
                EXPECT_TRUE(x.isNull()) << polje;
            }
        }
        r.MoveNext();
    }
    EXPECT_EQ(knjigaPisama::RazdobljeKIR(dan, QDateTime()),
              s("Datum knji`enja od: 01.06.2026, do: "));
}

class KnjigaPisamaDb : public test::PismaEkranDb {
  protected:
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        PismaEkranDb::TearDown();
    }
};

// Through the register: the procedure's per-rate lines of the booking period, the period line
// and the printed bases with cents.
TEST_F(KnjigaPisamaDb, KIRIzRegistra) {
    test::SrpskiLokalUTestu lokal;
    test::TestRukovalac poruke;
    const auto pismo = [&](double duguje, double porez, int porId) {
        const int p =
            id("INSERT INTO Pisma (Kom_Id, Pl_Id, Por_Id, Pis_Red_Br, Pis_Br_Dok, "
               "Pis_Datum, Pis_Datum_Knjizenja, Pis_Duguje, Pis_Duguje_Porez) VALUES "
               "(1, :p, :r, 1, 'KP', '2026-06-01 00:00:00', '2026-06-02 00:00:00', :d, "
               ":z) RETURNING Pis_Id",
               {{s("p"), kupac}, {s("r"), porId}, {s("d"), duguje}, {s("z"), porez}});
        return p;
    };
    pismo(1234.56, 205.76, 4);
    const int ir = pismo(333.27, 30.3, 5);
    Sql::izvrsi(db(),
                s("INSERT INTO Pisma_Ir (Pis_Id, Por_Id, Pir_Iznos, Pir_Porez) VALUES (:p, 5, "
                  "333.27, 30.3)"),
                {{s("p"), ir}});
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    F_Pisma_Lista f;
    f.Ucitaj();
    f.StampajKIR();
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    QStringList tekstovi;
    for (int i = 0; auto st = model->stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst) tekstovi << model->tekst(x);
    const QString sve = tekstovi.join(u'|');
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Knjižna pisma"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(QString::fromUtf8("Datum knjiženja od: 01.01.2026, do: 31.12.2026")))
        << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("1.028,80"))) << sve.toStdString();
    EXPECT_TRUE(sve.contains(s("302,97"))) << sve.toStdString();
    // The slots' headings with the real rates, the higher first.
    const qsizetype prva = sve.indexOf(report::NaslovStope(20)),
                    druga = sve.indexOf(report::NaslovStope(10));
    EXPECT_GE(prva, 0) << sve.toStdString();
    EXPECT_GT(druga, prva);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
