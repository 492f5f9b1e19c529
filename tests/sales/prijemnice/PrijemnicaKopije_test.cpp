// The goods receipt register's copies: the receipt copied into its series without what ties it
// to an invoice, a storno or a calculation; its lines into a transfer, internal dispatch,
// internal receipt and requisition at the prices each takes, numbered after the target's lines,
// whole or nothing; the commands that do nothing on an empty list or without lines.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/ZameniKuku.h"

#include <deque>
#include <functional>

using namespace zorel;

namespace {

namespace kp = kopijePrijemnice;

// The forms made by name, in order.
QStringList& napravljeniZak() {
    static QStringList l;
    return l;
}

// A header dialog or register by name; the dialog "saves" the header the test makes.
QObject* lazniDijalog(const char* ime) {
    napravljeniZak() << s(ime);
    auto* o = new QObject;
    o->setObjectName(s(ime));
    return o;
}

class PrijemnicaKopijeDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
        // The documents' forms stand in.
        for (const char* f : {"F_Prenosnica_Det", "F_Interna_Otpremnica_Det", "F_Trebovanje_Det",
                              "F_Prenosnica_Lista", "F_Trebovanje_Lista"})
            dijalozi_.emplace_back(&modMetod::zameni, s(f),
                                   modMetod::Tvorac{[f] { return lazniDijalog(f); }, {}});
        Modalno::postaviRukovaoca([this](QObject* o) {
            dijalozi << o->objectName();
            if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
                sel->blnSelektovati = true;
                sel->sel.od = QDate(2020, 1, 1);
                return 1;
            }
            const QString ime = o->objectName();
            o->setProperty("lag", o->property("lblLag.Tag"));
            lagerTreb = o->property("lblLag.Tag").toInt();
            nazivTreb = o->property("lblLag.Caption").toString();
            if (!sacuvati) return 0;
            if (ime == QLatin1String("F_Prenosnica_Det"))
                o->setProperty("Zpren_Id",
                               cilj = id(s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, "
                                           "Zlg_Id_Ponor, Zpren_Red_Br) VALUES (1, :i, "
                                           ":p, 1) RETURNING Zpren_Id"),
                                         {{s("i"), veleprodaja}, {s("p"), lager}}));
            if (ime == QLatin1String("F_Interna_Otpremnica_Det"))
                o->setProperty("Zio_Id", cilj = id(s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, "
                                                     "Zio_Red_Br) VALUES (1, :i, 1) RETURNING "
                                                     "Zio_Id"),
                                                   {{s("i"), veleprodaja}}));
            if (ime == QLatin1String("F_Trebovanje_Det"))
                o->setProperty("Ztr_Id", cilj = id(s("INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, "
                                                     "Ztr_Red_Br) VALUES (1, :i, 1) RETURNING "
                                                     "Ztr_Id"),
                                                   {{s("i"), veleprodaja}}));
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        PrijemnicaDb::TearDown();
    }
    // A receipt on 2024-05-20 with a line of 2.5 @ 99.99 less 10 % at 20 % of a book at a
    // discount of 10, selling at 149.99, and one of 3.333 @ 1000 at 10 % without a book.
    int saLinijama() {
        const int z = prijemnica(veleprodaja, false, true, QDateTime(QDate(2024, 5, 20), QTime()));
        a = roba(s("K1"), 4);
        b = roba(s("A1"), 5);
        Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Popust) VALUES (:r, 10)"),
                    {{s("r"), a}});
        stavka(z, a, 2.5, 99.99, 10, 149.99, 4);
        stavka(z, b, 3.333, 1000, 0, 1250.5, 5);
        return z;
    }
    QString cilj3() {
        return otisak({s("Zag_Pren"), s("Stv_Pren"), s("Zint_Otp"), s("Sint_Otp"), s("Zint_Pri"),
                       s("Sint_Pri"), s("Zag_Treb"), s("Stv_Treb")});
    }
    RecordSet linije(const char* sql) { return Sql::upit(db(), s(sql), {{s("id"), cilj}}); }

    QStringList dijalozi;
    bool sacuvati = true;
    int cilj = 0, a = 0, b = 0, lagerTreb = 0;
    QString nazivTreb;
    // The program's forms are back afterwards, the last replaced first.
    std::deque<test::ZameniKuku<modMetod::Tvorac>> dijalozi_;
    ~PrijemnicaKopijeDb() override {
        while (!dijalozi_.empty()) dijalozi_.pop_back();
    }
};

// The transfer line's selling price: less the book discount, with VAT, to two decimals.
TEST(ProdajnaCenaPrenosa, Slucajevi) {
    struct {
        double nab, popust, stopa, ocekivano;
    } const slucajevi[] = {{1000, 25, 10, 825.00},
                           {1000, 0, 10, 1100.00},
                           {99.99, 10, 20, 107.99},
                           {99.99, 0, 0, 99.99},
                           {0.05, 0, 10, 0.06}};
    for (const auto& c : slucajevi)
        EXPECT_NEAR(kp::ProdajnaCenaPrenosa(c.nab, c.popust, c.stopa), c.ocekivano, 1e-9)
            << c.nab << " " << c.popust << " " << c.stopa;
}

// A posted, cancelled receipt of an invoice with a calculation number: the copy is unposted,
// next in its series of the receipt's year, without invoice, storno or number, with the same
// lines and value; the change dialog follows on it.
TEST_F(PrijemnicaKopijeDb, KopijaPrijemnice) {
    const int z = saLinijama();
    const int drugi = prijemnica(veleprodaja, false, true, QDateTime(QDate(2024, 2, 1), QTime()));
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = 7 WHERE Zup_Id = :z"), {{s("z"), drugi}});
    // Of another series and another year: not counted.
    const int ino = prijemnica(veleprodaja, true, false, QDateTime(QDate(2024, 3, 1), QTime()));
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = 40 WHERE Zup_Id = :z"), {{s("z"), ino}});
    const int staro = prijemnica(veleprodaja, false, false, QDateTime(QDate(2023, 3, 1), QTime()));
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = 50 WHERE Zup_Id = :z"), {{s("z"), staro}});
    const int zur = id(s("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br) VALUES (1, 3) RETURNING Zur_Id"));
    Sql::izvrsi(db(),
                s("UPDATE Zu_Pri SET Zur_Id = :r, Zup_Proknjizeno = -1, Zup_Proknjizeno_Fin = -1, "
                  "Zup_Storno = -1, Zup_Rbr_Kalk = 12 WHERE Zup_Id = :z"),
                {{s("r"), zur}, {s("z"), z}});
    F_Zak_Lista f;
    f.postaviZupId(z);
    f.Show();
    ASSERT_EQ(f.tekuciId(), z);
    dijalozi.clear();
    f.Kopiranje();
    const int novi = id("SELECT MAX(Zup_Id) FROM Zu_Pri");
    ASSERT_GT(novi, staro);
    EXPECT_EQ(f.tekuciId(), novi);
    EXPECT_EQ(dijalozi, QStringList{s("F_Zak_Det")});
    const RecordSet k =
        Sql::upit(db(),
                  s("SELECT Zup_Red_Br, Zur_Id, Zup_Proknjizeno, Zup_Proknjizeno_Fin, Zup_Storno, "
                    "Zup_Rbr_Kalk, Zup_Datum, Zup_Vrednost, Zup_PDV FROM Zu_Pri WHERE Zup_Id = :z"),
                  {{s("z"), novi}});
    EXPECT_EQ(k.value(s("Zup_Red_Br")).toInt(), 8);
    EXPECT_TRUE(k.value(s("Zur_Id")).isNull());
    for (const char* p : {"Zup_Proknjizeno", "Zup_Proknjizeno_Fin", "Zup_Storno", "Zup_Rbr_Kalk"})
        EXPECT_EQ(k.value(s(p)).toInt(), 0) << p;
    EXPECT_EQ(k.value(s("Zup_Datum")).toDateTime().date(), QDate(2024, 5, 20));
    EXPECT_NEAR(k.value(s("Zup_Vrednost")).toDouble(), zaglavlje(z, "Zup_Vrednost"), 1e-9);
    EXPECT_NEAR(k.value(s("Zup_Vrednost")).toDouble(), ZaokruziNaParno(2.5 * 89.991 + 3333, 2),
                1e-9);
    const auto stavke = [&](int zup) {
        QStringList v;
        for (RecordSet r = Sql::upit(db(),
                                     s("SELECT Sup_Red_Br, Rob_Id, Por_Id, Sup_Kolicina, "
                                       "Sup_Nab_Cen, Sup_Rabat, Sup_Neto_Cen, Sup_Prod_Cen FROM "
                                       "Su_Pri WHERE Zup_Id = :z ORDER BY Sup_Red_Br"),
                                     {{s("z"), zup}});
             !r.Eof(); r.MoveNext())
            for (int i = 0; i < 8; ++i) v << r.value(i).toString();
        return v;
    };
    EXPECT_EQ(stavke(novi), stavke(z));
}

// Each target's lines as one table: the transfer at the net price with the selling price less
// the book discount with VAT and wholesale 0; the dispatch at the price before rebate twice
// with the rebate; the requisition at the net price, no scrap. Each dialog opens by name in
// add mode, the requisition's with the receipt's location; the questions and the registers
// they open follow.
TEST_F(PrijemnicaKopijeDb, StavkeUDokumente) {
    const int z = saLinijama();
    F_Zak_Lista f;
    f.postaviZupId(z);
    f.Show();
    ASSERT_EQ(f.tekuciId(), z);

    poruke.odgovori = {modOpsti::IzlazDa};
    dijalozi.clear();
    f.KopirajUPrenosnicu();
    EXPECT_EQ(dijalozi, QStringList{s("F_Prenosnica_Det")});
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li otvoriti novu prenosnicu ?"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Prijemnica!"));
    EXPECT_EQ(napravljeniZak().back(), s("F_Prenosnica_Lista"));
    RecordSet p = linije(
        "SELECT Spren_Red_Br, Rob_Id, Por_Id, Spren_Kolicina, Spren_Pros_Cena, Spren_Prod_Cena, "
        "Spren_Prod_Cena_VP FROM Stv_Pren WHERE Zpren_Id = :id ORDER BY Spren_Red_Br");
    struct {
        int redBr, rob, por;
        double kolicina, cena, prod;
    } const prenos[] = {{1, a, 4, 2.5, 89.991, 107.99}, {2, b, 5, 3.333, 1000, 1100.00}};
    ASSERT_EQ(p.RecordCount(), 2);
    for (const auto& e : prenos) {
        SCOPED_TRACE(e.redBr);
        EXPECT_EQ(p.value(0).toInt(), e.redBr);
        EXPECT_EQ(p.value(1).toInt(), e.rob);
        EXPECT_EQ(p.value(2).toInt(), e.por);
        EXPECT_NEAR(p.value(3).toDouble(), e.kolicina, 1e-12);
        EXPECT_NEAR(p.value(4).toDouble(), e.cena, 1e-9);
        EXPECT_NEAR(p.value(5).toDouble(), e.prod, 1e-9);
        EXPECT_EQ(p.value(6).toDouble(), 0);
        p.MoveNext();
    }

    poruke.poruke.clear();
    f.KopirajUInternuOtpremnicu();
    EXPECT_TRUE(poruke.poruke.empty());  // no question
    RecordSet o = linije(
        "SELECT Sio_Red_Br, Rob_Id, Sio_Kolicina, Sio_Cena, Sio_Rabat, Sio_Prod_Cena FROM Sint_Otp "
        "WHERE Zio_Id = :id ORDER BY Sio_Red_Br");
    struct {
        int redBr, rob;
        double kolicina, cena, rabat;
    } const otpremnica[] = {{1, a, 2.5, 99.99, 10}, {2, b, 3.333, 1000, 0}};
    ASSERT_EQ(o.RecordCount(), 2);
    for (const auto& e : otpremnica) {
        SCOPED_TRACE(e.redBr);
        EXPECT_EQ(o.value(0).toInt(), e.redBr);
        EXPECT_EQ(o.value(1).toInt(), e.rob);
        EXPECT_NEAR(o.value(2).toDouble(), e.kolicina, 1e-12);
        EXPECT_NEAR(o.value(3).toDouble(), e.cena, 1e-9);
        EXPECT_NEAR(o.value(4).toDouble(), e.rabat, 1e-9);
        EXPECT_NEAR(o.value(5).toDouble(), e.cena, 1e-9);  // the price before rebate
        o.MoveNext();
    }

    poruke.odgovori = {modOpsti::IzlazNe};
    f.KopirajUTrebovanje();
    EXPECT_EQ(lagerTreb, veleprodaja);
    EXPECT_EQ(nazivTreb, s("Veleprodaja"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li otvoriti novo trebovanje ?"));
    EXPECT_EQ(napravljeniZak().back(), s("F_Trebovanje_Det"));
    RecordSet t = linije(
        "SELECT Str_Red_Br, Rob_Id, Str_Kolicina, Str_Cena, Str_Skart FROM Stv_Treb WHERE Ztr_Id "
        "= :id ORDER BY Str_Red_Br");
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_NEAR(t.value(3).toDouble(), 89.991, 1e-9);
    t.MoveNext();
    EXPECT_EQ(t.value(0).toInt(), 2);
    EXPECT_NEAR(t.value(2).toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(t.value(3).toDouble(), 1000, 1e-9);
    EXPECT_EQ(t.value(4).toDouble(), 0);
}

// The internal receipt: the year's next ordinal and number "NNN/24", the receipt's location
// and date, lines at the net and selling prices; no question.
TEST_F(PrijemnicaKopijeDb, InternaPrijemnica) {
    const int z = saLinijama();
    struct {
        int pre;  // internal receipts of this year before
        const char* broj;
    } const slucajevi[] = {{0, "001/24"}, {10, "011/24"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.broj);
        Sql::izvrsi(db(), s("DELETE FROM Zint_Pri"));
        for (int i = 1; i <= c.pre; ++i)
            Sql::izvrsi(
                db(),
                s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) "
                  "VALUES (1, :l, :r, :b, '2024-01-05 00:00:00')"),
                {{s("l"), lager},
                 {s("r"), i},
                 {s("b"), QString::number(i).rightJustified(3, u'0') + s("/24")}});
        poruke.poruke.clear();
        const int zip = kp::UInternuPrijemnicu(z);
        ASSERT_GT(zip, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        const RecordSet h = Sql::upit(
            db(),
            s("SELECT Zip_Red_Br, Zip_Br_Dok, Zlg_Id, Zip_Datum FROM Zint_Pri WHERE Zip_Id = :z"),
            {{s("z"), zip}});
        EXPECT_EQ(h.value(0).toInt(), c.pre + 1);
        EXPECT_EQ(h.value(1).toString(), s(c.broj));
        EXPECT_EQ(h.value(2).toInt(), veleprodaja);
        EXPECT_EQ(h.value(3).toDateTime().date(), QDate(2024, 5, 20));
        RecordSet l = Sql::upit(db(),
                                s("SELECT Sip_Red_Br, Sip_Kolicina, Sip_Cena, Sip_Prod_Cena FROM "
                                  "Sint_Pri WHERE Zip_Id = :z ORDER BY Sip_Red_Br"),
                                {{s("z"), zip}});
        ASSERT_EQ(l.RecordCount(), 2);
        EXPECT_NEAR(l.value(2).toDouble(), 89.991, 1e-9);
        EXPECT_NEAR(l.value(3).toDouble(), 149.99, 1e-9);
        l.MoveNext();
        EXPECT_EQ(l.value(0).toInt(), 2);
        EXPECT_NEAR(l.value(1).toDouble(), 3.333, 1e-12);
        EXPECT_NEAR(l.value(3).toDouble(), 1250.5, 1e-9);
    }
}

// Lines after two the target already has are 3 and 4; a cancelled dialog copies nothing; the
// commands do nothing on an empty list or a receipt without lines.
TEST_F(PrijemnicaKopijeDb, RedniBrojeviIOtkazano) {
    const int z = saLinijama();
    const int zio = id(
        s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br) VALUES (1, :i, 1) RETURNING Zio_Id"),
        {{s("i"), veleprodaja}});
    for (int i = 1; i <= 2; ++i)
        Sql::izvrsi(db(),
                    s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Sio_Red_Br, Sio_Kolicina) VALUES (:z, "
                      ":r, :n, 1)"),
                    {{s("z"), zio}, {s("r"), a}, {s("n"), i}});
    EXPECT_EQ(kp::UInternuOtpremnicu(z, zio), 2);
    RecordSet r = Sql::upit(db(),
                            s("SELECT Sio_Red_Br FROM Sint_Otp WHERE Zio_Id = :z ORDER BY "
                              "Sio_Red_Br"),
                            {{s("z"), zio}});
    std::vector<int> redovi;
    for (; !r.Eof(); r.MoveNext()) redovi.push_back(r.value(0).toInt());
    EXPECT_EQ(redovi, (std::vector<int>{1, 2, 3, 4}));

    F_Zak_Lista f;
    f.postaviZupId(z);
    f.Show();
    sacuvati = false;
    const QString pre = cilj3();
    poruke.poruke.clear();
    f.KopirajUPrenosnicu();
    f.KopirajUInternuOtpremnicu();
    f.KopirajUTrebovanje();
    EXPECT_EQ(cilj3(), pre);
    EXPECT_TRUE(poruke.poruke.empty());

    // Without lines, and with an empty list: no dialog, nothing written.
    sacuvati = true;
    const int prazna = prijemnica(veleprodaja);
    F_Zak_Lista g;
    g.postaviZupId(prazna);
    g.Show();
    ASSERT_EQ(g.tekuciId(), prazna);
    dijalozi.clear();
    g.KopirajUPrenosnicu();
    g.KopirajUInternuOtpremnicu();
    g.KopirajUInternuPrijemnicu();
    g.KopirajUTrebovanje();
    EXPECT_TRUE(dijalozi.isEmpty());
    EXPECT_EQ(cilj3(), pre);
    Sql::izvrsi(db(), s("DELETE FROM Su_Pri"));
    Sql::izvrsi(db(), s("DELETE FROM Zu_Pri"));
    F_Zak_Lista h;
    h.Show();
    ASSERT_EQ(h.brojRedova(), 0);
    const int zupPre = id("SELECT COUNT(*) FROM Zu_Pri");
    dijalozi.clear();
    poruke.poruke.clear();
    h.Kopiranje();
    h.KopirajUPrenosnicu();
    h.KopirajUInternuOtpremnicu();
    h.KopirajUInternuPrijemnicu();
    h.KopirajUTrebovanje();
    h.KopirajUOtpremnicu();
    h.KopirajUKomision();
    h.KopirajUOtpremnicuDrugogKomitenta();
    h.NapraviUlazniRacun();
    h.OtvoriUlazniRacun();
    h.IzvozUAccess();
    h.UvozIzAccessa();
    h.PrenosNaPoslovnuJedinicu();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(dijalozi, QStringList{});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), zupPre);
}

// Whole or nothing: a failure at any data call of each copy leaves the targets and the
// receipts as they were (the header the dialog saved removed again) after "Gre{ka".
TEST_F(PrijemnicaKopijeDb, CeloIliNista) {
    const int z = saLinijama();
    const auto stanje = [&]() -> QString { return cilj3() + sve(); };
    EXPECT_GT(test::uSvakojTacki(stanje, [&] { return kp::UInternuPrijemnicu(z) > 0; }), 0);
    EXPECT_GT(test::uSvakojTacki(stanje, [&] { return kp::Kopiraj(z) > 0; }), 0);

    struct {
        const char* zaglavlje;
        std::function<int(int)> kopija;
    } const ciljevi[] = {
        {"INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br) VALUES (1, :i, "
         ":i, 1) RETURNING Zpren_Id",
         [&](int h) { return kp::UPrenosnicu(z, h); }},
        {"INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br) VALUES (1, :i, 1) RETURNING Zio_Id",
         [&](int h) { return kp::UInternuOtpremnicu(z, h); }},
        {"INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, Ztr_Red_Br) VALUES (1, :i, 1) RETURNING Ztr_Id",
         [&](int h) { return kp::UTrebovanje(z, h); }}};
    for (const auto& c : ciljevi) {
        SCOPED_TRACE(c.zaglavlje);
        const QString pre = stanje();
        int n = 1;
        for (; n < 100; ++n) {
            const int h = id(s(c.zaglavlje), {{s("i"), veleprodaja}});
            poruke.poruke.clear();
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const int dodato = c.kopija(h);
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (!palo) {
                EXPECT_EQ(dodato, 2);
                break;
            }
            EXPECT_EQ(dodato, -1) << n;
            EXPECT_EQ(stanje(), pre) << n;
            ASSERT_FALSE(poruke.poruke.empty());
            EXPECT_EQ(poruke.poruke.back().tekst, s("Gre{ka"));
            EXPECT_EQ(poruke.poruke.back().naslov, s("Prijemnica"));
        }
        EXPECT_GT(n, 2);
        Sql::izvrsi(db(), s("DELETE FROM Stv_Pren"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Pren"));
        Sql::izvrsi(db(), s("DELETE FROM Sint_Otp"));
        Sql::izvrsi(db(), s("DELETE FROM Zint_Otp"));
        Sql::izvrsi(db(), s("DELETE FROM Stv_Treb"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Treb"));
    }
}

}  // namespace
