// The trade record book's other builders: the layout from 2010 (its VAT choice and the order
// within a day), the book at purchase prices, the retail services book and the stock card
// reconciliation list.
#include "core/Izbori.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "data/Upisnik.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/retail/kepu/KEPUDb.h"

#include <functional>

using namespace zorel;

namespace testKEPU {

// Answers the VAT question with `opcija` and records each question asked.
class OdgovorPdvKEPU : public izbori::Prikaz {
  public:
    explicit OdgovorPdvKEPU(int o) : opcija(o), prethodni(izbori::postaviPrikaz(this)) {}
    ~OdgovorPdvKEPU() override { izbori::postaviPrikaz(prethodni); }
    void prikazi(izbori::Opcije& o) override {
        pitanja << o.Caption + s(": ") + o.strNaziv1 + s(" / ") + o.strNaziv2 + s(" (") +
                       QString::number(o.lngBrojOpcija) + s(")");
        o.lngOpcija = opcija;
    }
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
    int opcija;
    izbori::Prikaz* prethodni;
    QStringList pitanja;
};

class KEPU2010Db : public KEPUDb {
  protected:
    // A surplus ("Visak", "vi") or a shortage ("Manjak", "ma") of one line of the goods.
    int korekcija(const char* vrsta, const char* p, int zlg, const QDateTime& d, const char* br,
                  double kolicina, double prodCena, double cena, bool proknjizena = true) {
        const QString v = QString::fromUtf8(vrsta), z = s("Z") + QString::fromUtf8(p),
                      st = s("S") + QString::fromUtf8(p);
        const int zag =
            Sql::skalar(db(),
                        s("INSERT INTO Zag_") + v + s(" (Kom_Id, Zlg_Id, ") + z + s("_Br_Dok, ") +
                            z + s("_Datum, ") + z +
                            s("_Proknjizeno_Rob) VALUES (1, :z, :b, :d, :k) RETURNING ") + z +
                            s("_Id"),
                        {{s("z"), zlg},
                         {s("b"), QString::fromUtf8(br)},
                         {s("d"), d},
                         {s("k"), proknjizena ? -1 : 0}})
                .toInt();
        izvrsi(s("INSERT INTO Stv_") + v + s(" (") + z + s("_Id, Rob_Id, ") + st +
                   s("_Kolicina, ") + st + s("_Prod_Cena, ") + st +
                   s("_Cena) VALUES (:z, :r, :k, :pc, :c)"),
               {{s("z"), zag},
                {s("r"), roba},
                {s("k"), kolicina},
                {s("pc"), prodCena},
                {s("c"), cena}});
        return zag;
    }
    // An invoice of the customer sold through one delivery note of one line.
    void otpremnicaRacuna(int zlg, const QDateTime& d, const char* brDok, double kolicina,
                          double cena, double rabat, double prosCena) {
        const int ir =
            id("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Br_Dok, Zir_Datum, "
               "Zir_Proknjizeno) VALUES (1, :z, :p, :b, :d, -1) RETURNING Zir_Id",
               {{s("z"), zlg}, {s("p"), kupac}, {s("b"), QString::fromUtf8(brDok)}, {s("d"), d}});
        const int zo =
            id("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zir_Id, Zo_Br_Dok, Zo_Datum, "
               "Zo_Proknjizeno_Rob) VALUES (1, :z, :p, :i, 'O-1', :d, -1) RETURNING Zo_Id",
               {{s("z"), zlg}, {s("p"), kupac}, {s("i"), ir}, {s("d"), d}});
        izvrsi(s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, Por_Id, So_Kolicina, So_Prod_Cena, So_Rabat, "
                 "So_Pros_Cena) VALUES (:z, :r, 4, :k, :c, :ra, :pc)"),
               {{s("z"), zo},
                {s("r"), roba},
                {s("k"), kolicina},
                {s("c"), cena},
                {s("ra"), rabat},
                {s("pc"), prosCena}});
    }
    QStringList knjiga2010(int zlg, QDate od, QDate doDana) {
        clsKEPO k;
        EXPECT_TRUE(k.NapuniListu2010(zlg, 0, od, doDana));
        return knjiga(k);
    }
    QStringList nabavna(int zlg, QDate od, QDate doDana) {
        clsKEPO k;
        EXPECT_TRUE(k.NapuniListu2010_NabavnaCena(zlg, 0, od, doDana));
        return knjiga(k);
    }
};

// A retail location: no question, no factor, no manual rows; within one day the surplus, the
// goods brought in, the other documents by Opis, then the payments.
TEST_F(KEPU2010Db, RedosledUDanu) {
    const QDateTime d = dan(3, 10);
    const int ir = racun(prodavnica, d, "IR-1", kupac, 1.5, 10, 10, 4);
    uplata(izvod(d, 12), "Zir_Id", ir, 13.5);
    korekcija("Manjak", "ma", prodavnica, d, "M-1", 1, 2.22, 1);
    pazar(prodavnica, d, 4, kRobaKEPU, 50.25);
    prijemnica(prodavnica, d, 4, 3.333, 99.99, 50);
    korekcija("Visak", "vi", prodavnica, d, "V-1", 1, 5.55, 1);
    // Decoys: not posted, another location, the next day, a manual row of a retail book.
    korekcija("Visak", "vi", prodavnica, d, "V-2", 1, 1, 1, false);
    korekcija("Visak", "vi", drugi, d, "V-3", 1, 1, 1);
    rucni(prodavnica, d, "Rucni", 1);
    // A time of day counts in its day.
    korekcija("Manjak", "ma", prodavnica, QDateTime(QDate(2026, 3, 31), QTime(18, 30)), "M-2", 1,
              0.01, 0);
    korekcija("Manjak", "ma", prodavnica, dan(4, 1), "M-3", 1, 1, 1);
    OdgovorPdvKEPU pdv(1);
    EXPECT_EQ(knjiga2010(prodavnica, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              (QStringList{
                  s("1 | 10.3.2026 | Vi{ak br. V-1 | 5.55000 |  |  | "),
                  s("2 | 10.3.2026 | Prijemnica br. 4; Br. dok. D-7, Kupac doo;Novi Sad "
                    "(10.3.2026) | 333.27000 |  |  | "),
                  s("3 | 10.3.2026 | Dnevni pazar (10.3.2026) |  | 50.25000 |  | "),
                  s("4 | 10.3.2026 | Izlazni racun br. IR-1; Kupac doo |  | 13.50000 |  | "),
                  s("5 | 10.3.2026 | Manjak br. M-1 | -2.22000 |  |  | "),
                  s("6 | 10.3.2026 | Izvod br. 12; Uplata za IR br. IR-1; Kupac doo |  |  | "
                    "10.3.2026 | 13.50000"),
                  s("7 | 31.3.2026 | Manjak br. M-2 | -0.01000 |  |  | "),
              }));
    EXPECT_TRUE(pdv.pitanja.isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// Every amount of a row to the cent, a half to the even cent: sums of quantities with
// decimals times prices, a shortage's negative charge, a takings and a payment with a
// fraction of a cent; a takings below half a cent has no row and takes no ordinal.
TEST_F(KEPU2010Db, IznosiUCentima) {
    const QDateTime d = dan(3, 10);
    prijemnica(prodavnica, d, 4, 3.333, 99.99, 50);                  // 333.26667
    korekcija("Manjak", "ma", prodavnica, d, "M-1", 1.5, 2.225, 1);  // -3.3375
    pazar(prodavnica, d, 4, kRobaKEPU, 50.255);
    pazar(prodavnica, d, 3, kRobaKEPU, 0.004);
    const int ir = racun(prodavnica, d, "IR-1", kupac, 3.333, 9.99, 0, 4);  // 33.29667
    uplata(izvod(d, 12), "Zir_Id", ir, 7.065);
    EXPECT_EQ(knjiga2010(prodavnica, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              (QStringList{
                  s("1 | 10.3.2026 | Prijemnica br. 4; Br. dok. D-7, Kupac doo;Novi Sad "
                    "(10.3.2026) | 333.27000 |  |  | "),
                  s("2 | 10.3.2026 | Dnevni pazar (10.3.2026) |  | 50.26000 |  | "),
                  s("3 | 10.3.2026 | Izlazni racun br. IR-1; Kupac doo |  | 33.30000 |  | "),
                  s("4 | 10.3.2026 | Manjak br. M-1 | -3.34000 |  |  | "),
                  s("5 | 10.3.2026 | Izvod br. 12; Uplata za IR br. IR-1; Kupac doo |  |  | "
                    "10.3.2026 | 7.06000"),
              }));
    EXPECT_TRUE(poruke.poruke.empty());
}

// An internal dispatch charges the location it brought the goods into at the selling price
// the location took them at (not the sender's), and discharges the store it left; one not
// posted is not in the book.
TEST_F(KEPU2010Db, InternaOtpremnicaUProdavnicu) {
    const auto otpremnica = [&](int iz, int u, const char* br, int dan_, bool proknjizena,
                                double kolicina, double prodCena, double prodCenaUlaza) {
        const int z =
            id("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zlg_Id_Ulaz, Zio_Br_Dok, Zio_Datum, "
               "Zio_Proknjizeno_Rob, Zio_Ulaz_Knjizen) VALUES (1, :i, :u, :b, :d, :k, :uk) "
               "RETURNING Zio_Id",
               {{s("i"), iz},
                {s("u"), u},
                {s("b"), QString::fromUtf8(br)},
                {s("d"), dan(3, dan_)},
                {s("k"), proknjizena ? -1 : 0},
                {s("uk"), proknjizena ? u : 0}});
        izvrsi(s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Sio_Kolicina, Sio_Cena, Sio_Prod_Cena, "
                 "Sio_Prod_Cena_Ulaz) VALUES (:z, :r, :k, 50, :pc, :pu)"),
               {{s("z"), z},
                {s("r"), roba},
                {s("k"), kolicina},
                {s("pc"), prodCena},
                {s("pu"), prodCenaUlaza}});
    };
    OdgovorPdvKEPU pdv(2);  // the other location's book without VAT
    otpremnica(veleprodaja, prodavnica, "IO-1", 3, true, 3.333, 65, 99.99);  // 333.26667
    otpremnica(veleprodaja, prodavnica, "IO-2", 4, false, 1, 65, 99.99);
    otpremnica(prodavnica, drugi, "IO-3", 5, true, 1.5, 99.99, 80);
    EXPECT_EQ(knjiga2010(prodavnica, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              (QStringList{
                  s("1 | 3.3.2026 | Interna otpremnica br. IO-1 | 333.27000 |  |  | "),
                  s("2 | 5.3.2026 | Interna otpremnica br. IO-3 | -149.98000 |  |  | "),
              }));
    EXPECT_EQ(knjiga2010(drugi, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              (QStringList{s("1 | 5.3.2026 | Interna otpremnica br. IO-3 | 120.00000 |  |  | ")}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// An internal requisition and a loan out of the store lower its charge, a loan's discharge
// brings the goods back, each at the selling price its posting wrote; one not posted is not in
// the book.
TEST_F(KEPU2010Db, TrebovanjaIReversi) {
    const struct {
        const char *zaglavlje, *stavke, *z, *st;
        const char* brDok;
        int dan;
        bool proknjizen;
    } dokumenti[] = {
        {"Zint_Treb", "Sint_Treb", "Zit", "Sit", "IT-1", 3, true},
        {"Zint_Treb", "Sint_Treb", "Zit", "Sit", "IT-2", 3, false},
        {"Zag_Rev", "Stv_Rev", "Zrv", "Srv", "R-1", 4, true},
        {"Zag_Razduzenje", "Stv_Razduzenje", "Zrz", "Srz", "RZ-1", 5, true},
    };
    for (const auto& d : dokumenti) {
        const QString z = QLatin1String(d.z), st = QLatin1String(d.st);
        const int zid = id(QStringLiteral("INSERT INTO %1 (Kom_Id, Zlg_Id, %2_Br_Dok, %2_Datum, "
                                          "%2_Proknjizeno_Rob) VALUES (1, :l, :b, :d, :k) "
                                          "RETURNING %2_Id")
                               .arg(QLatin1String(d.zaglavlje), z)
                               .toUtf8()
                               .constData(),
                           {{s("l"), prodavnica},
                            {s("b"), QString::fromUtf8(d.brDok)},
                            {s("d"), dan(3, d.dan)},
                            {s("k"), d.proknjizen ? -1 : 0}});
        izvrsi(QStringLiteral("INSERT INTO %1 (%2_Id, Rob_Id, %3_Kolicina, %3_Cena, "
                              "%3_Prod_Cena) VALUES (:z, :r, 3.333, 50, 99.99)")
                   .arg(QLatin1String(d.stavke), z, st),
               {{s("z"), zid}, {s("r"), roba}});
    }
    EXPECT_EQ(knjiga2010(prodavnica, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              (QStringList{
                  s("1 | 3.3.2026 | Interno trebovanje br. IT-1 | -333.27000 |  |  | "),
                  s("2 | 4.3.2026 | Revers br. R-1 | -333.27000 |  |  | "),
                  s("3 | 5.3.2026 | Razdu`enje br. RZ-1 | 333.27000 |  |  | "),
              }));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Any other location at selling prices is asked; "Sa PDV-om" multiplies by the item's rate and
// takes the manual rows, a cancel leaves the amounts without VAT and the manual rows out.
TEST_F(KEPU2010Db, IzborPdv) {
    prijemnica(drugi, dan(5, 4), 8, 3.333, 99.99, 50);
    racun(drugi, dan(5, 5), "IR-5", kupac, 2.5, 99.99, 0, 80.05);
    rucni(drugi, dan(5, 6), "Rucni", 10.01);
    otpremnicaRacuna(drugi, dan(5, 7), "IR-6", 3.333, 99.99, 10, 1);  // valued less its rebate
    const struct {
        int odgovor;
        QStringList knjiga;
    } slucajevi[] = {
        {1,
         {s("1 | 4.5.2026 | Prijemnica br. 8; Br. dok. D-7, Kupac doo;Novi Sad (4.5.2026) | "
            "399.92000 |  |  | "),
          s("2 | 5.5.2026 | Izlazni racun br. IR-5; Kupac doo |  | 299.97000 |  | "),
          s("3 | 6.5.2026 | Rucni | 10.01000 |  |  | "),
          s("4 | 7.5.2026 | Izlazni racun br. IR-6; Kupac doo |  | 359.93000 |  | ")}},
        {0,
         {s("1 | 4.5.2026 | Prijemnica br. 8; Br. dok. D-7, Kupac doo;Novi Sad (4.5.2026) | "
            "333.27000 |  |  | "),
          s("2 | 5.5.2026 | Izlazni racun br. IR-5; Kupac doo |  | 249.98000 |  | "),
          s("3 | 7.5.2026 | Izlazni racun br. IR-6; Kupac doo |  | 299.94000 |  | ")}},
    };
    for (const auto& c : slucajevi) {
        OdgovorPdvKEPU pdv(c.odgovor);
        EXPECT_EQ(knjiga2010(drugi, QDate(2026, 5, 1), QDate(2026, 5, 31)), c.knjiga) << c.odgovor;
        EXPECT_EQ(pdv.pitanja, QStringList{s("KEPU knjiga: Sa PDV-om / Bez PDV-a (2)")});
    }
}

// A location not at selling prices: asked first, then the warning and an empty book.
TEST_F(KEPU2010Db, LagerBezProdajnihCena) {
    prijemnica(veleprodaja, dan(5, 4), 8, 1, 1, 1);
    OdgovorPdvKEPU pdv(1);
    clsKEPO k;
    EXPECT_TRUE(k.NapuniListu2010(veleprodaja, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)));
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    EXPECT_EQ(k.rsLista.FieldCount(), 8);
    EXPECT_EQ(pdv.pitanja.size(), 1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("KEPU"));
    EXPECT_EQ(poruke.poruke[0].tekst,
              s("KEPU knjiga se mo`e voditi samo za lager koji se vodi po prodajnoj ceni!"));
}

// At purchase prices: charges at cost, a sale discharged with VAT and its margin charged, in
// one row or, with "KEPU - IR U DVA REDA", in a margin row numbered before it.
TEST_F(KEPU2010Db, KnjigaNabavnihCena) {
    prijemnica(veleprodaja, dan(6, 1), 3, 3.333, 120, 99.99);
    const int ir = racun(veleprodaja, dan(6, 2), "IR-A", kupac, 1, 100, 0, 80);
    racun(veleprodaja, dan(6, 3), "IR-B", kupac, 2.5, 99.99, 0, 80.05);
    racun(veleprodaja, dan(6, 3), "IR-C", 0, 1, 1, 0, 0);  // no legal-person customer
    // Sold through a delivery note less its rebate (1 x 50.00 less 10 % at 20 %, cost 30.00):
    // its margin in its own row whatever the parameter says.
    otpremnicaRacuna(veleprodaja, dan(6, 3), "IR-D", 1, 50, 10, 30);
    korekcija("Manjak", "ma", veleprodaja, dan(6, 4), "M-1", 1, 9, 3.33);
    uplata(izvod(dan(6, 5), 7), "Zir_Id", ir, 120);
    rucni(veleprodaja, dan(6, 6), "Nula", 0);
    rucni(veleprodaja, dan(6, 7), " kr1 rucni", 1.5);
    const QString prijem =
        s("1 | 1.6.2026 | Prijemnica br. 3; Br. dok. D-7, Kupac doo;Novi Sad (1.6.2026) | "
          "333.27000 |  |  | ");
    const QStringList kraj{
        s("M | 4.6.2026 | Manjak br. M-1 | -3.33000 |  |  | "),
        s("P | 5.6.2026 | Izvod br. 7; Uplata za IR br. IR-A; Kupac doo |  |  | 5.6.2026 | "
          "120.00000"),
        s("N | 6.6.2026 | Nula |  |  |  | "),
        s("K | 7.6.2026 | kr1 rucni | 1.50000 |  |  | "),
    };
    const auto uz = [&](int prvi, QStringList redovi) {
        for (int i = 0; i < kraj.size(); ++i) redovi << QString::number(prvi + i) + kraj[i].mid(1);
        return redovi;
    };
    EXPECT_EQ(nabavna(veleprodaja, QDate(2026, 6, 1), QDate(2026, 6, 30)),
              uz(5, {prijem,
                     s("2 | 2.6.2026 | Izlazni racun br. IR-A; Kupac doo | 40.00000 | 120.00000 | "
                       " | "),
                     s("3 | 3.6.2026 | Izlazni racun br. IR-D; Kupac doo | 24.00000 | 54.00000 | "
                       " | "),
                     s("4 | 3.6.2026 | Izlazni racun br. IR-B; Kupac doo | 99.84000 | 299.97000 | "
                       " | ")}));
    sesija().blnKEPUIRUDvaReda = true;
    const QStringList dvaReda = nabavna(veleprodaja, QDate(2026, 6, 1), QDate(2026, 6, 30));
    sesija().blnKEPUIRUDvaReda = false;
    EXPECT_EQ(dvaReda,
              uz(7, {prijem,
                     s("2 | 2.6.2026 | Izlazni racun br. IR-A; Kupac doo (RuC) | 40.00000 |  |  "
                       "| "),
                     s("3 | 2.6.2026 | Izlazni racun br. IR-A; Kupac doo |  | 120.00000 |  | "),
                     s("4 | 3.6.2026 | Izlazni racun br. IR-B; Kupac doo (RuC) | 99.84000 |  |  "
                       "| "),
                     s("5 | 3.6.2026 | Izlazni racun br. IR-D; Kupac doo | 24.00000 | 54.00000 | "
                       " | "),
                     s("6 | 3.6.2026 | Izlazni racun br. IR-B; Kupac doo |  | 299.97000 |  | ")}));
    // A location at selling prices: an empty book without a message.
    prijemnica(prodavnica, dan(6, 1), 1, 1, 1, 1);
    EXPECT_TRUE(nabavna(prodavnica, QDate(2026, 1, 1), QDate(2026, 12, 31)).isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// The services sold in retail by one business unit.
TEST_F(KEPU2010Db, UslugeUMaloprodaji) {
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv) VALUES (:p, 'PJ1') RETURNING Pj_Id",
           {{s("p"), kupac}});
    const auto uJedinici = [&](int pazId) {
        izvrsi(s("UPDATE Pazar SET Pj_Id = :j WHERE Paz_Id = :p"), {{s("j"), pj}, {s("p"), pazId}});
        return pazId;
    };
    const auto maloprodajni = [&](const QDateTime& d, const char* br, QVariant pjId) {
        return id(
            "INSERT INTO Zim_Rac (Kom_Id, Zim_Br_Dok, Zim_Datum, Zim_Vrednost, "
            "Zim_Proknjizeno, Pl_Id, Pj_Id_Komitenta) VALUES (1, :b, :d, 1000, -1, :p, :j) "
            "RETURNING Zim_Id",
            {{s("b"), QString::fromUtf8(br)}, {s("d"), d}, {s("p"), kupac}, {s("j"), pjId}});
    };
    const int takings = uJedinici(pazar(prodavnica, dan(4, 2), 4, kUslugeKEPU, 33.33));
    uJedinici(pazar(prodavnica, dan(4, 2), 3, kUslugeKEPU, 0));    // no amount: no ordinal
    uJedinici(pazar(prodavnica, dan(4, 2), 4, kRobaKEPU, 7));      // goods
    pazar(prodavnica, dan(4, 2), 4, kUslugeKEPU, 8);               // the firm without a unit
    uJedinici(pazar(prodavnica, dan(4, 3), 1, kUslugeKEPU, 600));  // the invoice stands for it
    uJedinici(pazar(prodavnica, dan(4, 4), 1, kUslugeKEPU, 12.5));
    maloprodajni(dan(4, 4), "MR-9", QVariant());  // another unit's invoice of that day
    // 1,000.00 of which 400.00 are services, paid 600.00 by transfer.
    const int mr = maloprodajni(dan(4, 3), "MR-1", pj);
    for (const auto& [rob, vrednost] : {std::pair{roba, 600.0}, std::pair{usluga, 400.0}})
        izvrsi(s("INSERT INTO Sim_Rac (Zim_Id, Rob_Id, Zlg_Id, Sim_Vrednost, Sim_Kolicina, "
                 "Sim_Prod_Cen) VALUES (:z, :r, :l, :v, 1, :v)"),
               {{s("z"), mr}, {s("r"), rob}, {s("l"), prodavnica}, {s("v"), vrednost}});
    for (const auto& [npl, iznos] : {std::pair{1, 600.0}, std::pair{4, 400.0}})
        izvrsi(s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, :n, :i)"),
               {{s("z"), mr}, {s("n"), npl}, {s("i"), iznos}});
    uplata(izvod(dan(4, 6), 5), "Paz_Id", takings, 33.33);
    // An advance of 250.00 closed in it: its services share, 100.00.
    const int av =
        id("INSERT INTO Zia_Rac (Kom_Id, Zia_Br_Dok, Zia_Datum) VALUES (1, 'AV-1', "
           ":d) RETURNING Zia_Id",
           {{s("d"), dan(3, 20)}});
    izvrsi(s("INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Zima_Iznos) VALUES (:a, :z, 250)"),
           {{s("a"), av}, {s("z"), mr}});
    // A payment of 150.00 of an invoice of 200.00 to the unit's buyer whose services without a
    // location are 100.00.
    const int mr2 = maloprodajni(dan(4, 5), "MR-2", QVariant());
    izvrsi(s("UPDATE Zim_Rac SET Zim_Vrednost = 200, Pj_Id_Kupca = :j WHERE Zim_Id = :z"),
           {{s("j"), pj}, {s("z"), mr2}});
    izvrsi(s("INSERT INTO Sim_Rac (Zim_Id, Rob_Id, Sim_Vrednost, Sim_Kolicina, Sim_Prod_Cen) "
             "VALUES (:z, :r, 100, 2, 50)"),
           {{s("z"), mr2}, {s("r"), usluga}});
    uplata(izvod(dan(4, 7), 6), "Zim_Id", mr2, 150);

    clsKEPO k;
    ASSERT_TRUE(k.NapuniListuZaUslugeUMaloprodaji(QDate(2026, 4, 1), QDate(2026, 4, 30), pj));
    EXPECT_EQ(k.rsLista.FieldCount(), 7);
    EXPECT_EQ(knjiga(k),
              (QStringList{
                  s("1 | 2.4.2026 | Dnevni pazar (2.4.2026) |  | 33.33000 |  | "),
                  s("2 | 3.4.2026 | Ra~un br.MR-1; Kupac doo, Glavna 1, Novi Sad |  | 240.00000 "
                    "|  | "),
                  s("3 | 3.4.2026 | Avasni ra~un br.AV-1; Kupac doo, Glavna 1, Novi Sad |  |  | "
                    "20.3.2026 | 100.00000"),
                  s("4 | 4.4.2026 | Dnevni pazar (4.4.2026) |  | 12.50000 |  | "),
                  s("5 |  | Uplata pazara od: 2.4.2026.g.; izv.br. I-5, upl |  |  | 6.4.2026 | "
                    "33.33000"),
                  s("6 | 7.4.2026 | Uplata po ra~unu br. MR-2, izvod br. I-6 upl |  |  | "
                    "7.4.2026 | 75.00000"),
              }));
    // The firm without a unit; an advance has no unit test.
    ASSERT_TRUE(k.NapuniListuZaUslugeUMaloprodaji(QDate(2026, 4, 1), QDate(2026, 4, 30), 0));
    EXPECT_EQ(knjiga(k),
              (QStringList{s("1 | 2.4.2026 | Dnevni pazar (2.4.2026) |  | 8.00000 |  | "),
                           s("2 | 3.4.2026 | Avasni ra~un br.AV-1; Kupac doo, Glavna 1, Novi Sad "
                             "|  |  | 20.3.2026 | 100.00000")}));
}

// The stock card of a fixture source: purchase values by journal entry.
class SravnjivanjeKEPUDb : public KEPU2010Db {
  protected:
    void SetUp() override {
        KEPU2010Db::SetUp();
        Shema::izvrsiDdl(
            db(), s("CREATE TABLE Kartica_KEPU (Kk_Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                    "Kk_Dok VARCHAR(10), Kk_Opis VARCHAR(40), Kk_Red_Br INTEGER, Kk_Datum "
                    "DATETIME, Nab_Vred_Ul DOUBLE PRECISION, Nab_Vred_Izl DOUBLE PRECISION);\n"));
        Sql::zaboraviKatalog();
        {
            Zamene zamene;
            IzvoriKartice::registruj(
                s("KEPU_T"),
                {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kk_Id AS ID, Kk_Dok AS "
                           "Dnev_Dok, Kk_Red_Br AS Dnev_Red_Br, Kk_Opis AS Dnev_Opis, NULL AS "
                           "Dok_Id, NULL AS Pl_Id, Kk_Datum AS Datum, '1' AS Br_Dok, 0 AS Kol_Ul, "
                           "0 AS Kol_Izl, 0 AS Pros_cen, Nab_Vred_Ul, Nab_Vred_Izl, 0 AS "
                           "Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Kartica_KEPU")});
        }
        IzvoriKartice::obnovi(db());
    }
    void TearDown() override {
        {
            Zamene zamene;
            IzvoriKartice::odjavi(s("KEPU_T"));
        }
        IzvoriKartice::obnovi(db());
        if (!Sql::kolone(db(), s("Kartica_KEPU")).isEmpty()) izvrsi(s("DROP TABLE Kartica_KEPU"));
        Sql::zaboraviKatalog();
        KEPU2010Db::TearDown();
    }
    void stavka(int zlg, int rob, const char* dok, int redBr, const char* opis, const QDateTime& d,
                double ul, double izl) {
        izvrsi(s("INSERT INTO Kartica_KEPU VALUES (:id, :z, :r, :k, :o, :rb, :d, :u, :i)"),
               {{s("id"), ++brojStavki},
                {s("z"), zlg},
                {s("r"), rob},
                {s("k"), QString::fromUtf8(dok)},
                {s("o"), QString::fromUtf8(opis)},
                {s("rb"), redBr},
                {s("d"), d},
                {s("u"), ul},
                {s("i"), izl}});
    }
    int brojStavki = 0;
};

// From 1 March the months before in one row; from 1 January none; a type given keeps its own.
TEST_F(SravnjivanjeKEPUDb, Sravnjivanje) {
    stavka(drugi, roba, "PRI", 1, "Prijemnica 1", dan(1, 5), 10.01, 0);
    stavka(drugi, roba, "PRI", 1, "Prijemnica 1", dan(1, 5), 333.26667, 0);
    stavka(drugi, usluga, "IR", 2, "Racun 2", dan(2, 10), 0, 50.5);
    stavka(drugi, roba, "IR", 3, "Racun 3", dan(3, 2), 0, 12.34);
    stavka(drugi, roba, "NIV", 4, " Nivelacija 4 ", dan(3, 2), 0, 0);
    stavka(prodavnica, roba, "PRI", 5, "Tudja", dan(3, 3), 1, 0);      // another location
    stavka(drugi, roba, "PRI", 6, "April", dan(4, 1), 1, 0);           // after the period
    stavka(drugi, roba, "PRI", 7, "Prosla", dan(2025, 12, 31), 1, 0);  // the year before
    const struct {
        QDate od;
        int trId;
        QStringList redovi;
    } slucajevi[] = {
        {QDate(2026, 3, 1),
         0,
         {s("0 | 28.2.2026 | Promet: 01.01.2026 - 28.02.2026 | 343.27667 | 50.50000 |  | "),
          s("0 | 2.3.2026 | Racun 3 |  | 12.34000 |  | "),
          s("0 | 2.3.2026 | Nivelacija 4 |  |  |  | ")}},
        {QDate(2026, 1, 1),
         0,
         {s("0 | 5.1.2026 | Prijemnica 1 | 343.27667 |  |  | "),
          s("0 | 10.2.2026 | Racun 2 |  | 50.50000 |  | "),
          s("0 | 2.3.2026 | Racun 3 |  | 12.34000 |  | "),
          s("0 | 2.3.2026 | Nivelacija 4 |  |  |  | ")}},
        {QDate(2026, 3, 1),
         kRobaKEPU,
         {s("0 | 28.2.2026 | Promet: 01.01.2026 - 28.02.2026 | 343.27667 | 0.00000 |  | "),
          s("0 | 2.3.2026 | Racun 3 |  | 12.34000 |  | "),
          s("0 | 2.3.2026 | Nivelacija 4 |  |  |  | ")}},
    };
    for (const auto& c : slucajevi) {
        clsKEPO k;
        ASSERT_TRUE(k.NapuniListuZaSravnjivanje(drugi, c.trId, c.od, QDate(2026, 3, 31)));
        EXPECT_EQ(k.rsLista.FieldCount(), 5);
        QStringList r;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext()) {
            EXPECT_TRUE(k.rsLista.value(s("Red_Br")).isNull());
            const auto iznos = [&](const char* c) {
                const QVariant v = k.rsLista.value(s(c));
                return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 5);
            };
            r << s("0 | ") +
                     k.rsLista.value(s("Datum")).toDateTime().date().toString(s("d.M.yyyy")) +
                     s(" | ") + k.rsLista.value(s("Opis")).toString() + s(" | ") +
                     iznos("Zaduzenje") + s(" | ") + iznos("Razduzenje") + s(" |  | ");
        }
        EXPECT_EQ(r, c.redovi) << c.od.toString().toStdString() << c.trId;
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // A card that cannot be read: the failure under its own title, an empty list.
    izvrsi(s("DROP TABLE Kartica_KEPU") +
           (Dijalekt::motor(db()) == Dijalekt::Motor::PostgreSQL ? s(" CASCADE") : QString()));
    Sql::zaboraviKatalog();
    clsKEPO k;
    EXPECT_FALSE(k.NapuniListuZaSravnjivanje(drugi, 0, QDate(2026, 3, 1), QDate(2026, 3, 31)));
    neuspelo(k, 5, "Sravnjivanje");
}

// A build that fails clears the rows and reports under "KEPO".
TEST_F(KEPU2010Db, NeuspelaGradnja) {
    // Internal receipts whose lines lack both prices, and advance links without their amount.
    bezInternihPrijemnica();
    izvrsi(
        s("CREATE TABLE Zint_Pri (Zip_Id INTEGER PRIMARY KEY, Kom_Id INTEGER, Zlg_Id INTEGER, "
          "Zip_Br_Dok VARCHAR(20), Zip_Datum TIMESTAMP, Zip_Proknjizeno_Rob INTEGER, "
          "Zip_Kepo_Red_Br INTEGER)"));
    izvrsi(
        s("CREATE TABLE Sint_Pri (Sip_Id INTEGER PRIMARY KEY, Zip_Id INTEGER, Rob_Id INTEGER, "
          "Sip_Kolicina DOUBLE PRECISION)"));
    izvrsi(s("ALTER TABLE Zim_Avansi DROP COLUMN Zima_Iznos"));
    Sql::zaboraviKatalog();
    OdgovorPdvKEPU pdv(0);
    const std::function<bool(clsKEPO&)> gradnje[] = {
        [&](clsKEPO& k) {
            return k.NapuniListu2010(drugi, 0, QDate(2026, 7, 1), QDate(2026, 7, 31));
        },
        [&](clsKEPO& k) {
            return k.NapuniListu2010_NabavnaCena(veleprodaja, 0, QDate(2026, 7, 1),
                                                 QDate(2026, 7, 31));
        },
        [&](clsKEPO& k) {
            return k.NapuniListuZaUslugeUMaloprodaji(QDate(2026, 7, 1), QDate(2026, 7, 31), 0);
        },
    };
    for (const auto& [gradi, kolona] :
         {std::pair{gradnje[0], 8}, std::pair{gradnje[1], 8}, std::pair{gradnje[2], 7}}) {
        clsKEPO k;
        EXPECT_FALSE(gradi(k));
        neuspelo(k, kolona, "KEPO");
    }
}

}  // namespace testKEPU
