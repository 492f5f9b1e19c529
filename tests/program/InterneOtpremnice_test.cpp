// The internal dispatch register in the assembled program: opened by name on one dispatch of
// another year and from the stock card; posted from its menu, refused for unposting while in
// the ledger; the delete rule; the internal receipt, the goods receipt and the whole location
// made of a dispatch; the discount change; the Access export read back by the receipt import;
// the one-document prints of a dispatch and of a receipt and the evidence list read back.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

class ProgramInterneOtpremniceDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == s("F_Interna_Otpremnica_Lista") ||
                w->objectName() == s("F_Interna_Prijemnica_Lista"))
                delete w;
        // A header dialog opened by a command is saved as proposed (the only location).
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (qobject_cast<F_Interna_Otpremnica_Det*>(o) ||
                qobject_cast<F_Interna_Prijemnica_Det*>(o)) {
                auto* d = static_cast<Detalj*>(o);
                d->Ucitaj();
                if (snimiti) d->findChild<QPushButton*>(s("cmdSnimi"))->click();
            } else if (o->objectName() == QLatin1String("Izb_Broj")) {
                izbori::broj().dblBroj = razlika;
                izbori::broj().Izbor = true;
            }
            return 1;
        });
    }
    void TearDown() override {
        sesija().blnSerijskiBrojevi = false;
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        ProgramDokumentiDb::TearDown();
    }
    // Each dispatch its own ordinal and number: 1 and "0001/19" first.
    int otpremnica(const char* datum = "2026-03-02 00:00:00") {
        ++otpremnica_;
        return id(s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br, Zio_Br_Dok, Zio_Datum, "
                    "Zio_Datum_Knjizenja) VALUES (1, :l, :r, :b, :d, :d) RETURNING Zio_Id"),
                  {{s("l"), lager},
                   {s("r"), otpremnica_},
                   {s("b"), QString::number(otpremnica_).rightJustified(4, u'0') + s("/19")},
                   {s("d"), QLatin1String(datum)}});
    }
    int otpremnica_ = 0;
    int stavka(int z, int rob, int redBr, double kolicina = 1.75, double cena = 49.99) {
        return id(
            s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, "
              "Sio_Cena, Sio_Rabat, Sio_Prod_Cena) VALUES (:z, :r, 4, :b, :q, :c, 1.25, "
              "59.99) RETURNING Sio_Id"),
            {{s("z"), z}, {s("r"), rob}, {s("b"), redBr}, {s("q"), kolicina}, {s("c"), cena}});
    }
    int pozicija(int rob, double kolicina, double pros, double prod) {
        return id(s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                    "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                    "Slg_Prod_Vred_Izl) VALUES (:z, :r, :q, 0, :pc, :pp, :nv, 0, :pv, 0) "
                    "RETURNING Slg_Id"),
                  {{s("z"), lager},
                   {s("r"), rob},
                   {s("q"), kolicina},
                   {s("pc"), pros},
                   {s("pp"), prod},
                   {s("nv"), kolicina * pros},
                   {s("pv"), kolicina * prod}});
    }
    std::unique_ptr<QObject> registar(int z) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Interna_Otpremnica_Lista")));
        if (!f) return f;
        f->setProperty("lngZioId", z);
        QMetaObject::invokeMethod(f.get(), "Show");
        return f;
    }
    static void pokreni(QObject& f, const char* akcija) {
        auto* a = f.findChild<QAction*>(s(akcija));
        ASSERT_NE(a, nullptr) << akcija;
        a->trigger();
    }
    double broj(const QString& sql, const Sql::Vezivanja& v) {
        return Sql::skalar(db(), sql, v).toDouble();
    }
    int zastavica(const char* kolona, int z) {
        return id(s("SELECT ") + QLatin1String(kolona) + s(" FROM Zint_Otp WHERE Zio_Id = :z"),
                  {{s("z"), z}});
    }
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }

    bool snimiti = true;
    double razlika = 0;
};

// Opened on a dispatch of another year it lists that one; the stock card opens it by a line.
TEST_F(ProgramInterneOtpremniceDb, OtvaranjePoIdu) {
    const int z = otpremnica("2019-03-02 00:00:00");
    const int st = stavka(z, roba("A"), 1);
    otpremnica();
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    auto* grid = f->findChild<QTableView*>(s("Z_Grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(f->findChild<QTableView*>(s("S_Grid"))->model()->rowCount(), 1);
    EXPECT_TRUE(OtvaranjeDokumenta::Otvori(s("INOTP"), st));
}

TEST_F(ProgramInterneOtpremniceDb, KnjizenjaIzMenija) {
    const int rob = roba("A");
    const int slg = pozicija(rob, 10, 41.37, 55.55);
    const int z = otpremnica();
    stavka(z, rob, 1);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    pokreni(*f, "mnuKnjizenje");
    EXPECT_NE(zastavica("Zio_Proknjizeno_Rob", z), 0) << poslednja().toStdString();
    EXPECT_NEAR(broj(s("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Slg_Id = :s"), {{s("s"), slg}}), 1.75,
                1e-9);
    pokreni(*f, "mnuKnjizenje");
    EXPECT_EQ(poslednja(), s("Otpremnica je ve} proknji`ena"));
    Sql::izvrsi(db(), s("UPDATE Zint_Otp SET Zio_Proknjizeno_Fin = -1 WHERE Zio_Id = :z"),
                {{s("z"), z}});
    pokreni(*f, "mnuRasknjizi");
    EXPECT_EQ(poslednja(), s("Otpremnica je proknji`ena u finansijsko"));
    EXPECT_NE(zastavica("Zio_Proknjizeno_Rob", z), 0);
    // Nothing posts every listed dispatch to stock.
    auto* svi = f->findChild<QAction*>(s("mnuProknjiziSveURobno"));
    EXPECT_TRUE(!svi || !svi->isVisible());
}

// A dispatch with lines is deleted after the question unless serial numbers, "NORVO TIM" or
// "FARM" apply; one without lines always.
TEST_F(ProgramInterneOtpremniceDb, BrisanjeDokumenta) {
    struct Slucaj {
        const char* opis;
        bool stavke, serijski;
        const char *tipIR, *vrsta;
        bool obrisan;
    };
    const Slucaj slucajevi[] = {
        {"sa stavkama", true, false, "", "", true},
        {"serijski brojevi", true, true, "", "", false},
        {"NORVO TIM", true, false, "NORVO TIM", "", false},
        {"FARM", true, false, "", "FARM", false},
        {"FARM bez stavki", false, false, "", "FARM", true},
    };
    const int rob = roba("A");
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().blnSerijskiBrojevi = c.serijski;
        sesija().strTipIR = QLatin1String(c.tipIR);
        sesija().strVrstaDelatnosti = QLatin1String(c.vrsta);
        const int z = otpremnica();
        if (c.stavke) stavka(z, rob, 1);
        auto f = registar(z);
        ASSERT_NE(f, nullptr);
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        pokreni(*f, "mnuBrisi");
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zint_Otp WHERE Zio_Id = :z"), {{s("z"), z}}),
                  c.obrisan ? 0 : 1);
        if (!c.obrisan) {
            EXPECT_EQ(poslednja(), s("Dokument ima stavke. Obri{ite prvo stavke."));
        }
        poruke.odgovori.clear();
    }
}

// The receipt's lines at the selling prices of the receiving positions (0 without one), the
// dispatch linked to it; the whole location's positive balances into a new dispatch; the
// discount of every line moved by the difference.
TEST_F(ProgramInterneOtpremniceDb, AlatiIzDokumenta) {
    const int a = roba("A"), b = roba("B"), c = roba("C");
    pozicija(a, 2.5, 41.37, 77.77);
    pozicija(c, -1, 3, 4);
    const int z = otpremnica();
    stavka(z, a, 1);
    stavka(z, b, 2, 0.5, 3.33);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);

    poruke.odgovori = {modOpsti::IzlazNe};
    pokreni(*f, "mnuNapraviIntPri");
    const int zip = zastavica("Zip_Id", z);
    ASSERT_GT(zip, 0) << poslednja().toStdString();
    RecordSet st = Sql::upit(db(),
                             s("SELECT Rob_Id, Sip_Kolicina, Sip_Cena, Sip_Prod_Cena FROM Sint_Pri "
                               "WHERE Zip_Id = :z ORDER BY Sip_Red_Br"),
                             {{s("z"), zip}});
    ASSERT_EQ(st.RecordCount(), 2);
    st.MoveFirst();
    EXPECT_NEAR(st.value(3).toDouble(), 77.77, 1e-9);
    EXPECT_NEAR(st.value(1).toDouble(), 1.75, 1e-9);
    EXPECT_NEAR(st.value(2).toDouble(), 49.99, 1e-9);
    st.MoveNext();
    EXPECT_NEAR(st.value(3).toDouble(), 0, 1e-9);
    // The receipt shows the dispatch it was made of.
    clsInternaPrijemnica prijemnica;
    prijemnica.Vidi(zip);
    ASSERT_EQ(prijemnica.rsZJedno.RecordCount(), 1);
    prijemnica.rsZJedno.MoveFirst();
    EXPECT_EQ(prijemnica.rsZJedno.value(s("Zio_Br_Dok")).toString(), s("0001/19"));

    const int pre = id(s("SELECT MAX(Zio_Id) FROM Zint_Otp"));
    pokreni(*f, "mnuPrebacivanjeLagera");
    const int novi = id(s("SELECT MAX(Zio_Id) FROM Zint_Otp"));
    ASSERT_GT(novi, pre) << poslednja().toStdString();
    RecordSet nove = Sql::upit(db(),
                               s("SELECT Rob_Id, Sio_Kolicina, Sio_Cena, Sio_Prod_Cena FROM "
                                 "Sint_Otp WHERE Zio_Id = :z"),
                               {{s("z"), novi}});
    ASSERT_EQ(nove.RecordCount(), 1);
    nove.MoveFirst();
    EXPECT_EQ(nove.value(0).toInt(), a);
    EXPECT_NEAR(nove.value(1).toDouble(), 2.5, 1e-9);
    EXPECT_NEAR(nove.value(2).toDouble(), 41.37, 1e-9);
    EXPECT_NEAR(nove.value(3).toDouble(), 77.77, 1e-9);

    razlika = 2.5;
    poruke.odgovori = {modOpsti::IzlazDa};
    pokreni(*f, "mnuRabati");
    EXPECT_NEAR(broj(s("SELECT SUM(Sio_Rabat) FROM Sint_Otp WHERE Zio_Id = :z"), {{s("z"), z}}),
                2 * 3.75, 1e-9);
}

// The whole stock of a consignment location: "Da" takes the articles of natural-person
// consignors who are no goods receipt's person this year, any other answer those the firm
// itself consigns.
TEST_F(ProgramInterneOtpremniceDb, CeoKomisioniLager) {
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Komision = -1 WHERE Zlg_Id = :z"),
                {{s("z"), lager}});
    const int plFirme = id(s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1"));
    const auto osoba = [this](const char* ime) {
        return id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:i, 'X') RETURNING "
                    "Fl_Id"),
                  {{s("i"), QLatin1String(ime)}});
    };
    const int stara = osoba("Stara"), nova = osoba("Nova");
    id(s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Fl_Id, Zup_Red_Br, Zup_Datum, Zup_Datum_Prijema) "
         "VALUES (1, :l, :f, 1, '2026-02-01 00:00:00', '2026-02-01 00:00:00') RETURNING Zup_Id"),
       {{s("l"), lager}, {s("f"), nova}});
    const auto artikal = [&](const char* sifra, const char* kolona, int vlasnik, double stanje) {
        const int r = roba(sifra);
        Sql::izvrsi(db(),
                    s("UPDATE Roba SET ") + QLatin1String(kolona) + s(" = :v WHERE Rob_Id = :r"),
                    {{s("v"), vlasnik}, {s("r"), r}});
        pozicija(r, stanje, 10.01, 12.5);
        return r;
    };
    const int firme = artikal("F", "Pl_Id_Proizvodjac", plFirme, 2.5);
    artikal("P", "Pl_Id_Proizvodjac", kupac, 3);
    const int staraRoba = artikal("S", "Fl_Id_Proizvodjac", stara, 1.5);
    artikal("N", "Fl_Id_Proizvodjac", nova, 1);
    const int z = otpremnica();
    stavka(z, firme, 1);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    struct Slucaj {
        const char* opis;
        int odgovor, roba;
        double kolicina;
    };
    for (const Slucaj& c : {Slucaj{"Ne", modOpsti::IzlazNe, firme, 2.5},
                            Slucaj{"Da", modOpsti::IzlazDa, staraRoba, 1.5}}) {
        SCOPED_TRACE(c.opis);
        poruke.odgovori = {c.odgovor};
        const int pre = id(s("SELECT MAX(Zio_Id) FROM Zint_Otp"));
        pokreni(*f, "mnuPrebacivanjeLagera");
        const int novi = id(s("SELECT MAX(Zio_Id) FROM Zint_Otp"));
        ASSERT_GT(novi, pre) << poslednja().toStdString();
        RecordSet l =
            Sql::upit(db(), s("SELECT Rob_Id, Sio_Kolicina FROM Sint_Otp WHERE Zio_Id = :z"),
                      {{s("z"), novi}});
        ASSERT_EQ(l.RecordCount(), 1);
        l.MoveFirst();
        EXPECT_EQ(l.value(0).toInt(), c.roba);
        EXPECT_NEAR(l.value(1).toDouble(), c.kolicina, 1e-9);
    }
}

// A reversal copies the posted dispatch with negated quantities at the selling price without
// VAT of the lines it reverses; a copy points at no internal receipt.
TEST_F(ProgramInterneOtpremniceDb, StornoIKopija) {
    const int rob = roba("A");
    pozicija(rob, 10, 41.37, 55.55);
    const int z = otpremnica();
    stavka(z, rob, 1);
    const int zip = id(s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) "
                         "VALUES (1, :l, 1, '0001/26', '2026-03-02 00:00:00') RETURNING Zip_Id"),
                       {{s("l"), lager}});
    Sql::izvrsi(db(), s("UPDATE Zint_Otp SET Zip_Id = :p WHERE Zio_Id = :z"),
                {{s("p"), zip}, {s("z"), z}});
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    pokreni(*f, "mnuKnjizenje");
    ASSERT_NE(zastavica("Zio_Proknjizeno_Rob", z), 0) << poslednja().toStdString();
    poruke.odgovori = {modOpsti::IzlazDa};
    pokreni(*f, "mnuStorniranje");
    const int storno = id(s("SELECT MAX(Zio_Id) FROM Zint_Otp"));
    ASSERT_GT(storno, z);
    EXPECT_NE(zastavica("Zio_Storno", storno), 0);
    EXPECT_EQ(zastavica("Zip_Id", storno), 0);
    RecordSet l =
        Sql::upit(db(), s("SELECT Sio_Kolicina, Sio_Prod_Cena FROM Sint_Otp WHERE Zio_Id = :z"),
                  {{s("z"), storno}});
    ASSERT_EQ(l.RecordCount(), 1);
    l.MoveFirst();
    EXPECT_NEAR(l.value(0).toDouble(), -1.75, 1e-9);
    // Posted at the sending position's 55.55, less the line's discount of 1.25 %.
    EXPECT_NEAR(l.value(1).toDouble(), 55.55 * (1 - 0.0125), 1e-9);
}

// "Napravi prijemnicu": an unposted goods receipt into the sending location, a line per line.
TEST_F(ProgramInterneOtpremniceDb, PrijemnicaIzOtpremnice) {
    const int z = otpremnica();
    stavka(z, roba("A"), 1);
    stavka(z, roba("B"), 2, 0.5, 3.33);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    pokreni(*f, "mnuNapraviPrijemnicu");
    const int zup = id(s("SELECT MAX(Zup_Id) FROM Zu_Pri"));
    ASSERT_GT(zup, 0) << poslednja().toStdString();
    EXPECT_EQ(id(s("SELECT Zlg_Id FROM Zu_Pri WHERE Zup_Id = :z"), {{s("z"), zup}}), lager);
    EXPECT_EQ(id(s("SELECT Zup_Proknjizeno FROM Zu_Pri WHERE Zup_Id = :z"), {{s("z"), zup}}), 0);
    EXPECT_NEAR(broj(s("SELECT SUM(Sup_Kolicina * Sup_Nab_Cen) FROM Su_Pri WHERE Zup_Id = :z"),
                     {{s("z"), zup}}),
                1.75 * 49.99 + 0.5 * 3.33, 1e-9);
}

// The one-document prints of a dispatch of 3.333 @ 99.99 and 7.5 @ 12.40, sold at 59.99 less
// 1.25 % at 20 %, and of the internal receipt of the same lines, read back from the drawn page
// in each business kind: each quantity as typed, quantity x price = the line's value (the
// external one without the purchase columns), the selling values less the discount with and
// without VAT, the Serbian form, the day, nothing cut; the lists' totals and the receipt's
// evidence list.
TEST_F(ProgramInterneOtpremniceDb, StampeKaoOtkucane) {
    test::SrpskiLokalUTestu lokal;
    const int z = otpremnica();
    stavka(z, roba("A1"), 1, 3.333, 99.99);
    stavka(z, roba("B1"), 2, 7.5, 12.40);
    const int zip =
        id("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) "
           "VALUES (1, :l, 1, 'IP-1', '2026-03-02 00:00:00') RETURNING Zip_Id",
           {{s("l"), lager}});
    for (const auto& [rob, kolicina, cena] :
         {std::tuple{"A2", 3.333, 99.99}, std::tuple{"B2", 7.5, 12.40}})
        id("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Por_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
           "Sip_Prod_Cena) VALUES (:z, :r, 4, 1, :q, :c, 59.99) RETURNING Sip_Id",
           {{s("z"), zip}, {s("r"), roba(rob)}, {s("q"), kolicina}, {s("c"), cena}});
    std::shared_ptr<report::StranicaModel> m;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
        return 1;
    });
    for (const char* delatnost : {"", "BREM"}) {
        sesija().strVrstaDelatnosti = QLatin1String(delatnost);
        const auto f = registar(z);
        ASSERT_TRUE(f);
        std::unique_ptr<QObject> p(modMetod::NapraviFormu(s("F_Interna_Prijemnica_Lista")));
        ASSERT_TRUE(p);
        p->setProperty("lngZipId", zip);
        QMetaObject::invokeMethod(p.get(), "Show");
        const struct {
            QObject* registar;
            const char* akcija;
            bool otpremnica;
        } stampe[] = {
            {f.get(), "Jedna", true}, {f.get(), "tlbEksterno", true}, {p.get(), "Jedna", false}};
        for (const auto& c : stampe) {
            SCOPED_TRACE(std::string(delatnost) + " " + c.registar->objectName().toStdString() +
                         " " + c.akcija);
            m.reset();
            pokreni(*c.registar, c.akcija);
            ASSERT_NE(m, nullptr);
            const test::StraneIzgleda strane(*m);
            strane.KaoOtkucana({{3.333, 0, 20}, {7.5, 0, 20}}, QDate(2026, 3, 2));
            if (!c.otpremnica) continue;
            // The dispatch prints its selling price less the discount (59.99 less 1.25 % =
            // 59.24): quantity x that price = the value without VAT, that value + 20 % = the
            // value with VAT, each within a cent.
            EXPECT_EQ(strane.Brojevi("Polje7"), (std::vector<double>{1.25, 1.25}));
            strane.LinijeSeRacunaju("Polje4", "Polje9", "", "Polje10");
            const std::vector<double> bez = strane.Brojevi("Polje10"),
                                      sa = strane.Brojevi("Polje13");
            ASSERT_EQ(bez.size(), 2u);
            ASSERT_EQ(sa.size(), 2u);
            for (std::size_t i = 0; i < bez.size(); ++i)
                EXPECT_NEAR(bez[i] + bez[i] * 0.2, sa[i], 0.0101) << i;
            EXPECT_NEAR(bez[0], 197.45, 0.005);
        }
        // The lists: each total the sum of its printed rows.
        for (QObject* r : {f.get(), p.get()}) {
            SCOPED_TRACE(r->objectName().toStdString());
            m.reset();
            pokreni(*r, "Lista");
            ASSERT_NE(m, nullptr);
            const test::StraneIzgleda lista(*m);
            EXPECT_FALSE(lista.ZbiroviKolona().empty());
            lista.SamoSrpskiBrojevi();
            lista.BezOdsecanja();
        }
        // The receipt's evidence list: its lines as typed, the VAT out of the selling value,
        // the selling price printed.
        m.reset();
        pokreni(*p, "tlbEviList");
        ASSERT_NE(m, nullptr);
        test::StraneIzgleda strane(*m);
        strane.LinijeKaoOtkucane({{3.333, 0, 20}, {7.5, 0, 20}});
        EXPECT_TRUE(strane.Ima(59.99));
        strane.SamoSrpskiBrojevi();
        strane.BezOdsecanja();
    }
}

}  // namespace

// "U Access" writes the dispatch to its file ("Gotovo."), which the internal receipt register's
// import reads back as a receipt of the same lines; the bookshop kind exports nothing.
TEST_F(ProgramInterneOtpremniceDb, IzvozUAccess) {
    const QString staro = sesija().strAccessPath;
    sesija().strAccessPath = folder() + s("/");
    const int z = otpremnica();
    stavka(z, roba("A"), 1, 3.333, 99.99);
    auto f = registar(z);
    ASSERT_NE(f, nullptr);
    const QString fajl = folder() + s("/Interna_Otpremnica_1.mdb");
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    poruke.poruke.clear();
    pokreni(*f, "mnuIzvozAccess");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_FALSE(QFileInfo::exists(fajl));
    sesija().strVrstaDelatnosti.clear();
    pokreni(*f, "mnuIzvozAccess");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Gotovo."));
    EXPECT_EQ(poruke.poruke[0].naslov, s("Interna_Otpremnica"));
    ASSERT_TRUE(QFileInfo::exists(fajl));

    std::unique_ptr<QObject> p(modMetod::NapraviFormu(s("F_Interna_Prijemnica_Lista")));
    ASSERT_NE(p, nullptr);
    QMetaObject::invokeMethod(p.get(), "Show");
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == s("Izb_Fajla")) izbori::fajla().Path = fajl;
        return 0;
    });
    const int pre = id(s("SELECT COALESCE(MAX(Zip_Id), 0) FROM Zint_Pri"));
    pokreni(*p, "mnuUvozAccess");
    const int novi = id(s("SELECT COALESCE(MAX(Zip_Id), 0) FROM Zint_Pri"));
    ASSERT_GT(novi, pre);
    EXPECT_NEAR(broj(s("SELECT SUM(Sip_Kolicina * Sip_Cena) FROM Sint_Pri WHERE Zip_Id = :z"),
                     {{s("z"), novi}}),
                3.333 * 99.99, 1e-9);
    EXPECT_DOUBLE_EQ(
        broj(s("SELECT Sip_Prod_Cena FROM Sint_Pri WHERE Zip_Id = :z"), {{s("z"), novi}}), 59.99);
    sesija().strAccessPath = staro;
}
