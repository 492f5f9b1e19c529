// The goods receipt register's posting commands: every listed receipt numbered and posted, the
// renumbering of a filtered list, unposting held back by the invoice in the ledger, the ledger
// posting under the ordinal with the voucher question, storno whole or nothing, the copies into
// delivery notes whole or nothing.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/KopijaUKomisionu.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/ZameniKuku.h"

#include <QLineEdit>

using namespace zorel;

namespace {

class PrijemnicaKomandeDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        motor_ = FinansijskoKnjizenje::motor();
        Modalno::postaviRukovaoca([this](QObject* o) {
            dijalozi << o->objectName();
            if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
                sel->blnSelektovati = true;
                return 1;
            }
            if (o->objectName() == QLatin1String("F_Komitenti_Izbor"))
                o->setProperty("Kom_Id", firma);
            if (o->objectName() == QLatin1String("F_Otpremnica_Komision_Det"))
                o->setProperty("Zo_Id", komisiona);
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        FinansijskoKnjizenje::postavi(motor_);
        sesija().blnServisniRezim = false;
        sesija().lngKomId = 1;
        PrijemnicaDb::TearDown();
    }
    // A receipt with one line of cents and a fractional quantity.
    int sLinijom(int rob, const char* brDok = "D-1") {
        const int z = prijemnica(veleprodaja);
        Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Br_Dok = :b WHERE Zup_Id = :z"),
                    {{s("b"), QLatin1String(brDok)}, {s("z"), z}});
        stavka(z, rob, 3.333, 99.99, 10, 0, 4);
        return z;
    }
    int rbr(int zup) { return int(zaglavlje(zup, "Zup_Red_Br")); }
    bool proknjizena(int zup) { return zaglavlje(zup, "Zup_Proknjizeno") != 0; }
    QString sveSaNotama() { return otisak({s("Zu_Pri"), s("Su_Pri"), s("Zi_Otp"), s("Si_Otp")}); }

    FinansijskoKnjizenje::Motor motor_;
    QStringList dijalozi;
    int firma = 0, komisiona = 0;
};

// Three listed receipts, the second posted: all take 1, 2, 3; the first and third are posted,
// the second says so once.
TEST_F(PrijemnicaKomandeDb, ProknjiziSveUzRedneBrojeve) {
    const int rob = roba(s("A1"), 4);
    const int a = sLinijom(rob), b = sLinijom(rob), c = sLinijom(rob);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = Zup_Red_Br + 40"));
    ASSERT_TRUE(clsZak().Proknjizi(const_cast<int&>(b)));
    F_Zak_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    poruke.poruke.clear();
    f.ProknjiziSveURobno();
    EXPECT_EQ(std::vector<int>({rbr(a), rbr(b), rbr(c)}), std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(proknjizena(a));
    EXPECT_TRUE(proknjizena(c));
    int upozorenja = 0;
    for (const auto& p : poruke.poruke)
        if (p.tekst == s("Prijemnica je ve} proknji`ena")) ++upozorenja;
    EXPECT_EQ(upozorenja, 1);
}

// "Renumeracija" in service mode gives the filtered receipts 1 and 2; the others keep theirs.
TEST_F(PrijemnicaKomandeDb, RenumeracijaFiltriraneListe) {
    const int rob = roba(s("A1"), 4);
    const int a = sLinijom(rob, "X-1"), b = sLinijom(rob, "Y-1"), c = sLinijom(rob, "X-2");
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = Zup_Red_Br + 40"));
    sesija().blnServisniRezim = true;
    F_Zak_Lista f;
    f.Show();
    f.PrikaziFilter(true);
    f.txtFilter(0)->setText(s("X"));
    f.Filtriraj();
    ASSERT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Renumeracija();
    EXPECT_EQ(poruke.poruke.back().tekst,
              s("Program }e sada prijemnicama dodeliti nove redne brojeve.  Jeste li sigurni ?"));
    EXPECT_EQ(rbr(a), 1);
    EXPECT_EQ(rbr(c), 2);
    EXPECT_EQ(rbr(b), 42);
}

// Stock unposting does nothing while the linked invoice is in the ledger; the ledger posting
// needs the stock posting, passes the ordinal and offers the voucher under "PRI".
TEST_F(PrijemnicaKomandeDb, RobnoIFinansijsko) {
    const int rob = roba(s("A1"), 4);
    const int z = sLinijom(rob);
    F_Zak_Lista f;
    f.Show();
    poruke.poruke.clear();
    f.ProknjiziUFinansijsko(true);
    EXPECT_EQ(poslednja(), s("Dokument nije proknji`en u robno!"));
    f.KnjizenjeURobno();
    ASSERT_TRUE(proknjizena(z));
    f.KnjizenjeURobno();
    EXPECT_EQ(poslednja(), s("Prijemnica je ve} proknji`ena"));

    QString broj;
    FinansijskoKnjizenje::postavi(
        {.Proknjizi = [&](const FinansijskoKnjizenje::Zahtev& r, FinansijskoKnjizenje::Odluka&) {
            broj = r.strBrDok;
            EXPECT_EQ(r.strDokOznaka, s("PRI"));
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Zu_Pri SET Zup_Proknjizeno_Fin = -1 WHERE Zup_Id = :z"),
                        {{s("z"), r.lngId}});
            return 77;
        }});
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    f.ProknjiziUFinansijsko(true);
    EXPECT_EQ(broj, QString::number(rbr(z)));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("@elite li otvoriti novi knji`ni nalog ?"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("PRI"));
    EXPECT_EQ(f.vrednost(s("Zup_Proknjizeno_Fin")).toInt(), -1);
    f.ProknjiziUFinansijsko(true);
    EXPECT_EQ(poslednja(), s("Dokument je ve} proknji`en"));

    // The linked invoice in the ledger holds the stock posting.
    const int zur =
        id(s("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br, Zur_Proknjizeno_Fin) VALUES "
             "(1, 1, -1) RETURNING Zur_Id"));
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zur_Id = :r"), {{s("r"), zur}});
    poruke.poruke.clear();
    f.RasknjiziIzRobnog();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_TRUE(proknjizena(z));
}

// Storno: the trade-book line (none: 0; else the year's rows plus one), the storno receipt
// posted with the quantities negated, the cancelled one marked and not cancelled again.
TEST_F(PrijemnicaKomandeDb, StornoIRedKnjige) {
    const int rob = roba(s("A1"), 4);
    const int z = sLinijom(rob);
    int zz = z;
    ASSERT_TRUE(clsZak().Proknjizi(zz));
    F_Zak_Lista f;
    f.Show();
    f.Storniraj();
    const int novi = id("SELECT MAX(Zup_Id) FROM Zu_Pri");
    ASSERT_NE(novi, z);
    EXPECT_NE(zaglavlje(z, "Zup_Storno"), 0);
    EXPECT_TRUE(proknjizena(novi));
    EXPECT_EQ(zaglavlje(novi, "Zup_Kepo_Red_Br"), 0);
    EXPECT_NEAR(zaglavlje(novi, "Zup_Vrednost"), -zaglavlje(z, "Zup_Vrednost"), 1e-9);
    EXPECT_NEAR(broj(s("SELECT Sup_Kolicina FROM Su_Pri WHERE Zup_Id = :z"), {{s("z"), novi}}),
                -3.333, 1e-12);
    EXPECT_EQ(f.brojRedova(), 2);
    // Cancelled already: nothing.
    f.PostaviRed(0);
    ASSERT_EQ(f.tekuciId(), z);
    f.Storniraj();
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), 2);

    // With a KEPU ordinal: the next one of the location's book of the receipt's year; none
    // when the book cannot be read, and then no storno either.
    const int k = sLinijom(rob);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Kepo_Red_Br = 5 WHERE Zup_Id = :z"), {{s("z"), k}});
    int kk = k;
    ASSERT_TRUE(clsZak().Proknjizi(kk));
    std::vector<std::pair<int, int>> pitanja;
    int sledeci = 0;
    {
        const test::ZameniKuku kepu{&dokumenti::registrujSledeciRedBrKEPU,
                                    [&](int zlgId, const QDate& d) {
                                        pitanja.push_back({zlgId, d.year()});
                                        return sledeci;
                                    }};
        F_Zak_Lista g;
        g.postaviZupId(k);
        g.Show();
        const int pre = id("SELECT COUNT(*) FROM Zu_Pri");
        g.Storniraj();
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), pre);
        sledeci = 12;
        g.Storniraj();
    }
    EXPECT_EQ(zaglavlje(id("SELECT MAX(Zup_Id) FROM Zu_Pri"), "Zup_Kepo_Red_Br"), 12);
    EXPECT_EQ(pitanja,
              (std::vector<std::pair<int, int>>{{veleprodaja, 2026}, {veleprodaja, 2026}}));
}

// A storno whose posting or mark fails at any data call leaves no storno receipt.
TEST_F(PrijemnicaKomandeDb, StornoCeloIliNista) {
    const int rob = roba(s("A1"), 4);
    const int z = sLinijom(rob);
    int zz = z;
    ASSERT_TRUE(clsZak().Proknjizi(zz));
    uSvakojTacki([&] { return clsZak().StornirajIProknjizi(z, 0) > 0; },
                 {s("Zu_Pri"), s("Su_Pri")});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), 2);
}

// The note's line: the supplier's price before rebate and the rebate; the note's ordinal and
// "0001/yy" number; whole or nothing at every data call.
TEST_F(PrijemnicaKomandeDb, KopijaUOtpremnicu) {
    const int rob = roba(s("A1"), 4);
    const int z = prijemnica(veleprodaja);
    stavka(z, rob, 3.333, 100, 10, 0, 4);
    stavka(z, rob, 2.5, 99.99, 0, 0, 4);
    uSvakojTacki([&] { return clsZak().IskopirajPrijemnicuUOtpremnicu(z) > 0; },
                 {s("Zi_Otp"), s("Si_Otp")});
    EXPECT_EQ(poslednja(), s("Prijemnica je uspe{no iskopirana."));
    const int zo = id("SELECT MAX(Zo_Id) FROM Zi_Otp");
    EXPECT_EQ(id("SELECT Zo_Red_Br FROM Zi_Otp WHERE Zo_Id = " + QString::number(zo)), 1);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zo_Br_Dok FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), zo}})
                  .toString(),
              s("0001/") + QDate::currentDate().toString(s("yy")));
    const RecordSet l = Sql::upit(
        db(),
        s("SELECT So_Kolicina, So_Prod_Cena, So_Rabat FROM Si_Otp WHERE Zo_Id = :z ORDER BY "
          "So_Red_Br"),
        {{s("z"), zo}});
    ASSERT_EQ(l.RecordCount(), 2);
    RecordSet r = l.Clone();
    EXPECT_NEAR(r.value(0).toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(r.value(1).toDouble(), 100, 1e-12);
    EXPECT_NEAR(r.value(2).toDouble(), 10, 1e-12);
    r.MoveNext();
    EXPECT_NEAR(r.value(1).toDouble(), 99.99, 1e-12);
}

// Into another firm's consignment note: the article looked up by code there, a missing one
// named and skipped; the firm comes back.
TEST_F(PrijemnicaKomandeDb, KomisionaDrugogKomitenta) {
    const int a = roba(s("A1"), 4), b = roba(s("B1"), 4);
    const int z = prijemnica(veleprodaja);
    stavka(z, a, 3.333, 99.99, 10, 0, 4);
    stavka(z, b, 1, 5, 0, 0, 4);
    const int pl =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('F2', 'Druga') "
             "RETURNING Pl_Id"));
    firma = id(s("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', 'Druga') "
                 "RETURNING Kom_Id"),
               {{s("p"), pl}});
    const int a2 = id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                        "(:k, 4, 13, 'A1', 'A1 druga') RETURNING Rob_Id"),
                      {{s("k"), firma}});
    komisiona = id(s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Zo_Red_Br, Zo_Datum) VALUES (:k, :l, 1, "
                     "'2026-06-10 00:00:00') RETURNING Zo_Id"),
                   {{s("k"), firma}, {s("l"), veleprodaja}});
    const RecordSet firmaPre = clsKomitent::deljeni().rsJedno;
    // The header form stands in by name: the handler gives the note it "saved".
    const test::ZameniKuku dijalog{&modMetod::zameni,
                                   s("F_Otpremnica_Komision_Det"),
                                   {[] {
                                        auto* o = new QObject;
                                        o->setObjectName(s("F_Otpremnica_Komision_Det"));
                                        return o;
                                    },
                                    {s("Show")}}};
    EXPECT_EQ(prijemnice::KopirajUKomisionuDrugogKomitenta(z), komisiona);
    EXPECT_EQ(sesija().lngKomId, 1);
    bool nema = false;
    for (const auto& p : poruke.poruke)
        if (p.tekst == s("Roba B1 : B1 ne postoji !") && p.naslov == s("Roba")) nema = true;
    EXPECT_TRUE(nema);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Si_Otp WHERE Zo_Id = :z"), {{s("z"), komisiona}}), 1);
    EXPECT_EQ(id(s("SELECT Rob_Id FROM Si_Otp WHERE Zo_Id = :z"), {{s("z"), komisiona}}), a2);
    // Cancelled header: nothing.
    komisiona = 0;
    EXPECT_EQ(prijemnice::KopirajUKomisionu(z), 0);
    // The shared firm record as the other tests found it.
    clsKomitent::deljeni().rsJedno = firmaPre;
}

}  // namespace

namespace {

// "Kopiranje rabata u sifarnik knjiga" renumbers the listed receipts by date after its
// question; the forced flags in service mode set the flag alone and the lines follow it.
TEST_F(PrijemnicaKomandeDb, KopiranjeRabataINasilnoKnjizenje) {
    const int rob = roba(s("A1"), 4);
    const int kasnija = prijemnica(veleprodaja, false, false, dan(6, 20));
    const int ranija = prijemnica(veleprodaja, false, false, dan(6, 2));
    stavka(kasnija, rob, 3.333, 99.99, 0, 0, 4);
    F_Zak_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazNe};
    f.KopiranjeRabata();
    EXPECT_EQ(poruke.poruke.back().naslov, s("Pocetno stanje"));
    EXPECT_EQ(rbr(kasnija), 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.KopiranjeRabata();
    EXPECT_EQ(rbr(ranija), 1);
    EXPECT_EQ(rbr(kasnija), 2);

    sesija().blnServisniRezim = true;
    f.PostaviRed(1);
    ASSERT_EQ(f.tekuciId(), kasnija);
    const QString stanje = otisak({s("Stv_Lag"), s("Dnevnik")});
    f.NasilnoKnjizenje();
    EXPECT_TRUE(proknjizena(kasnija));
    EXPECT_FALSE(f.MozeIzmena());
    EXPECT_EQ(otisak({s("Stv_Lag"), s("Dnevnik")}), stanje);
    f.NasilnoRasknjizavanje();
    EXPECT_FALSE(proknjizena(kasnija));
    EXPECT_TRUE(f.MozeIzmena());
}

}  // namespace
