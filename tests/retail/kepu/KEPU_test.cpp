// The trade record book (KEPU): the book of a location built from its documents, its numbering
// with reserved ordinals and margin rows, the next ordinal, the manual rows and the article-type
// check.
#include "core/modMetod.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "tests/retail/kepu/KEPUDb.h"

using namespace zorel;

namespace testKEPU {

// A location at selling prices: one posted document per source with decoys around it.
TEST_F(KEPUDb, KnjigaProdajnihCena) {
    rucni(prodavnica, dan(3, 1), "  Rucni red ", 10.5);
    rucni(drugi, dan(3, 1), "Tudji rucni", 1);
    const int ps =
        id("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Datum, Zps_Knj) VALUES (1, :z, "
           ":d, -1) RETURNING Zps_Id",
           {{s("z"), prodavnica}, {s("d"), dan(1, 2)}});
    izvrsi(s("INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Sps_Kolicina, Sps_Prod_Cen, Sps_Pros_Cen) "
             "VALUES (:z, :r, 3.333, 99.99, 50)"),
           {{s("z"), ps}, {s("r"), roba}});
    prijemnica(prodavnica, dan(3, 5), 4, 2, 12.35, 10);
    prijemnica(prodavnica, dan(3, 6), 5, 1, 1, 1, false);  // not posted
    prijemnica(drugi, dan(3, 6), 6, 1, 1, 1);              // another location
    const int ir = racun(prodavnica, dan(3, 10), "IR-1", kupac, 1.5, 10, 10, 4);
    racun(prodavnica, dan(3, 10), "IR-2", 0, 1, 1, 0, 0);  // no legal-person customer
    pazar(prodavnica, dan(3, 10), 4, kRobaKEPU, 50.25);
    izvrsi(s("UPDATE Pazar SET Paz_Kontrolni_Broj = 'K9' WHERE Paz_Id = :p"),
           {{s("p"), pazar(prodavnica, dan(3, 11), 3, kRobaKEPU, 7.07)}});
    uplata(izvod(dan(3, 15), 12), "Zir_Id", ir, 13.5);
    const int zma =
        id("INSERT INTO Zag_Manjak (Kom_Id, Zlg_Id, Zma_Br_Dok, Zma_Datum, "
           "Zma_Proknjizeno_Rob) VALUES (1, :z, 'M-1', :d, -1) RETURNING Zma_Id",
           {{s("z"), prodavnica}, {s("d"), dan(3, 20)}});
    izvrsi(s("INSERT INTO Stv_Manjak (Zma_Id, Rob_Id, Sma_Kolicina, Sma_Prod_Cena, Sma_Cena) "
             "VALUES (:z, :r, 1, 5.55, 3)"),
           {{s("z"), zma}, {s("r"), roba}});
    // Outside the period.
    rucni(prodavnica, dan(4, 1), "April", 1);

    EXPECT_EQ(knjiga(prodavnica, 0, QDate(2026, 1, 1), QDate(2026, 3, 31)),
              (QStringList{
                  s("1 | 2.1.2026 | Po~etno stanje | 333.27000 |  |  | "),
                  s("2 | 1.3.2026 | Rucni red | 10.50000 |  |  | "),
                  s("3 | 5.3.2026 | Prijemnica br. 4; Br. dok. D-7, Kupac doo;Novi Sad (5.3.2026) "
                    "| 24.70000 |  |  | "),
                  s("4 | 10.3.2026 | Izlazni racun br. IR-1; Kupac doo |  | 13.50000 |  | "),
                  s("5 | 10.3.2026 | Dnevni pazar (10.3.2026) |  | 50.25000 |  | "),
                  s("6 | 11.3.2026 | Dnevni pazar (11.3.2026) [K9] |  | 7.07000 |  | "),
                  s("7 | 15.3.2026 | Izvod br. 12; Uplata za IR br. IR-1; Kupac doo |  |  | "
                    "15.3.2026 | 13.50000"),
                  s("8 | 20.3.2026 | Manjak br. M-1 | -5.55000 |  |  | "),
              }));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A wholesale location at purchase prices: purchase prices, and an invoice's margin row.
TEST_F(KEPUDb, KnjigaNabavnihCenaSaNivelacijom) {
    prijemnica(veleprodaja, dan(2, 1), 1, 3.333, 120, 99.99);
    racun(veleprodaja, dan(2, 2), "IR-7", kupac, 3.333, 99.99, 0, 50);
    racun(veleprodaja, dan(2, 3), "IR-8", kupac, 1, 10, 0, 10);  // no margin
    racun(veleprodaja, dan(2, 4), "IR-9", kupac, 2, 10, 50, 4);
    EXPECT_EQ(knjiga(veleprodaja, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)),
              (QStringList{
                  s("1 | 1.2.2026 | Prijemnica br. 1; Br. dok. D-7, Kupac doo;Novi Sad (1.2.2026) "
                    "| 333.27000 |  |  | "),
                  s("2 | 2.2.2026 | Izlazni racun br. IR-7; Kupac doo |  | 333.27000 |  | "),
                  s("3 | 2.2.2026 | Nivelacija br. 1 | 166.62000 |  |  | "),
                  s("4 | 3.2.2026 | Izlazni racun br. IR-8; Kupac doo |  | 10.00000 |  | "),
                  s("5 | 4.2.2026 | Izlazni racun br. IR-9; Kupac doo |  | 10.00000 |  | "),
                  s("6 | 4.2.2026 | Nivelacija br. 3 | 2.00000 |  |  | "),
              }));
    // The next ordinal counts the margin rows.
    EXPECT_EQ(clsKEPO::SledeciRedniBroj(veleprodaja, QDate(2026, 5, 5)), 7);
}

// A receipt that reserved 5 keeps it among seven other rows; the next row takes 9. Zero-valued
// invoices keep their rows, a row of no amount has none, and the next ordinal counts the same.
TEST_F(KEPUDb, RezervisaniRedniBroj) {
    for (int d = 1; d <= 6; ++d) rucni(prodavnica, dan(3, d), "Red", d + 0.01);
    racun(prodavnica, dan(3, 7), "IR-0", kupac, 1, 0, 0, 0);
    prijemnica(prodavnica, dan(3, 20), 9, 1, 99.99, 1, true, 5);
    rucni(prodavnica, dan(3, 25), "Posle", 1);
    rucni(prodavnica, dan(3, 26), "Nula", 0);  // no amount: no row
    uplata(izvod(dan(2027, 1, 5), 4), "Zir_Id",
           racun(prodavnica, dan(12, 30), "IR-D", kupac, 0, 0, 0, 0), 1);
    clsKEPO k;
    ASSERT_TRUE(k.NapuniListu(prodavnica, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)));
    QStringList opisi;
    QList<int> redovi;
    for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext()) {
        redovi << k.rsLista.value(s("Red_Br")).toInt();
        opisi << k.rsLista.value(s("Opis")).toString().left(6);
    }
    EXPECT_EQ(redovi, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(opisi, (QStringList{s("Red"), s("Red"), s("Red"), s("Red"), s("Prijem"), s("Red"),
                                  s("Red"), s("Izlazn"), s("Posle"), s("Izlazn")}));
    // The next year's payment of the December invoice is not in the book.
    EXPECT_EQ(clsKEPO::SledeciRedniBroj(prodavnica, QDate(2026, 8, 8)), 11);
    EXPECT_EQ(clsKEPO::SledeciRedniBroj(prodavnica, QDate(2025, 8, 8)), 1);
    EXPECT_EQ(clsKEPO::SledeciRedniBroj(drugi, QDate(2026, 8, 8)), 1);
}

// December to January: manual rows of the year of the start only, ordinals reserved in the
// year of the end; a time of day counts in its day.
TEST_F(KEPUDb, PeriodPrekoGodine) {
    rucni(prodavnica, dan(2025, 12, 10), "Decembar", 1.11);
    rucni(prodavnica, dan(2026, 1, 10), "Januar", 2.22);
    rucni(prodavnica, QDateTime(QDate(2025, 12, 31), QTime(18, 30)), "Kasno", 3.33);
    prijemnica(prodavnica, dan(2026, 2, 2), 1, 1, 1, 1, true, 1);  // reserves 1 in 2026
    prijemnica(prodavnica, dan(2025, 2, 2), 2, 1, 1, 1, true, 2);  // reserves 2 in 2025
    EXPECT_EQ(knjiga(prodavnica, 0, QDate(2025, 12, 1), QDate(2026, 1, 31)),
              (QStringList{s("2 | 10.12.2025 | Decembar | 1.11000 |  |  | "),
                           s("3 | 31.12.2025 | Kasno | 3.33000 |  |  | ")}));
}

// With an article type the takings keep that type and an invoice's payment its share; without
// one the takings keep every type.
TEST_F(KEPUDb, FilterTipa) {
    pazar(prodavnica, dan(5, 5), 4, kRobaKEPU, 10.01);
    pazar(prodavnica, dan(5, 5), 4, kUslugeKEPU, 20.02);
    const int ir = racun(prodavnica, dan(5, 6), "IR-5", kupac, 1, 100, 0, 0);
    izvrsi(s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Ip_Iznos, Ip_Porez) VALUES (:z, :t, 25, 0)"),
           {{s("z"), ir}, {s("t"), kUslugeKEPU}});
    uplata(izvod(dan(5, 7), 3), "Zir_Id", ir, 80);
    const auto iznosi = [&](int trId) {
        QStringList r;
        for (const QString& red : knjiga(prodavnica, trId, QDate(2026, 5, 1), QDate(2026, 5, 31)))
            r << red.section(s(" | "), 2);
        return r;
    };
    EXPECT_EQ(iznosi(0),
              (QStringList{s("Dnevni pazar (5.5.2026) |  | 10.01000 |  | "),
                           s("Dnevni pazar (5.5.2026) |  | 20.02000 |  | "),
                           s("Izlazni racun br. IR-5; Kupac doo |  | 100.00000 |  | "),
                           s("Izvod br. 3; Uplata za IR br. IR-5; Kupac doo |  |  | 7.5.2026 | "
                             "80.00000")}));
    EXPECT_EQ(iznosi(kUslugeKEPU),
              (QStringList{s("Dnevni pazar (5.5.2026) |  | 20.02000 |  | "),
                           s("Izvod br. 3; Uplata za IR br. IR-5; Kupac doo |  |  | 7.5.2026 | "
                             "20.00000")}));
}

// A consignment location with "KR1 U KEPU": no supplier returns and no takings.
TEST_F(KEPUDb, KnjigaKR1) {
    const int kom = lager("Komision", "Zlg_Prod_Cen = -1, Zlg_Komision = -1");
    pazar(kom, dan(6, 1), 4, kRobaKEPU, 9.99);
    const int zup =
        id("INSERT INTO Zu_Pov (Kom_Id, Zlg_Id, Zup_Br_Dok, Zup_Datum, "
           "Zup_Proknjizeno_Rob) VALUES (1, :z, 'P-1', :d, -1) RETURNING Zup_Id",
           {{s("z"), kom}, {s("d"), dan(6, 2)}});
    izvrsi(s("INSERT INTO Su_Pov (Zup_Id, Rob_Id, Sup_Kolicina, Sup_Prod_Cena, Sup_Cena) VALUES "
             "(:z, :r, 3.333, 99.99, 1)"),
           {{s("z"), zup}, {s("r"), roba}});
    prijemnica(kom, dan(6, 3), 4, 1, 2.5, 1);
    const QStringList obicna{
        s("1 | 1.6.2026 | Dnevni pazar (1.6.2026) |  | 9.99000 |  | "),
        s("2 | 2.6.2026 | Povratnica br. P-1 | -333.27000 |  |  | "),
        s("3 | 3.6.2026 | Prij. evi. list br.4, Kupac doo;Novi Sad (3.6.2026) | 2.50000 |  |  | ")};
    EXPECT_EQ(knjiga(kom, 0, QDate(2026, 6, 1), QDate(2026, 6, 30)), obicna);
    sesija().blnKR1UKEPU = true;
    EXPECT_EQ(knjiga(kom, 0, QDate(2026, 6, 1), QDate(2026, 6, 30)),
              QStringList{s("1 | 3.6.2026 | Prij. evi. list br.4, Kupac doo;Novi Sad (3.6.2026) | "
                            "2.50000 |  |  | ")});
}

// A source counts once its owner's tables are there; a failing build shows the error, leaves
// the book empty and gives no next ordinal.
TEST_F(KEPUDb, IzvorBezTabelaIGreska) {
    bezInternihPrijemnica();
    rucni(prodavnica, dan(7, 1), "Rucni", 1);
    ASSERT_TRUE(Sql::kolone(db(), s("Zint_Pri")).isEmpty());
    EXPECT_EQ(knjiga(prodavnica, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)).size(), 1);

    izvrsi(
        s("CREATE TABLE Zint_Pri (Zip_Id INTEGER PRIMARY KEY, Kom_Id INTEGER, Zlg_Id INTEGER, "
          "Zlg_Id_Izlaz INTEGER, Zip_Br_Dok VARCHAR(20), Zip_Datum TIMESTAMP, "
          "Zip_Proknjizeno_Rob INTEGER, Zip_Kepo_Red_Br INTEGER)"));
    izvrsi(
        s("CREATE TABLE Sint_Pri (Sip_Id INTEGER PRIMARY KEY, Zip_Id INTEGER, Rob_Id INTEGER, "
          "Sip_Kolicina DOUBLE PRECISION, Sip_Prod_Cena DOUBLE PRECISION, Sip_Cena DOUBLE "
          "PRECISION)"));
    Sql::zaboraviKatalog();
    izvrsi(s("INSERT INTO Zint_Pri VALUES (1, 1, :z, :d, 'IP-1', :dt, 1, 1)"),
           {{s("z"), prodavnica}, {s("d"), drugi}, {s("dt"), dan(7, 9)}});
    izvrsi(s("INSERT INTO Sint_Pri VALUES (1, 1, :r, 3.333, 99.99, 1)"), {{s("r"), roba}});
    EXPECT_EQ(knjiga(prodavnica, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)),
              (QStringList{s("1 | 9.7.2026 | Interna prijemnica br. IP-1 | 333.27000 |  |  | "),
                           s("2 | 1.7.2026 | Rucni | 1.00000 |  |  | "),
                           s("3 | 9.7.2026 | Interna prijemnica br. IP-1 |  | 333.27000 |  | ")}));
    EXPECT_TRUE(poruke.poruke.empty());

    // The owner's table without a column the source reads: the build fails.
    izvrsi(s("ALTER TABLE Sint_Pri DROP COLUMN Sip_Prod_Cena"));
    Sql::zaboraviKatalog();
    clsKEPO k;
    EXPECT_FALSE(k.NapuniListu(prodavnica, 0, QDate(2026, 1, 1), QDate(2026, 12, 31)));
    neuspelo(k, 8, "KEPO");
    EXPECT_EQ(clsKEPO::SledeciRedniBroj(prodavnica, QDate(2026, 1, 1)), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

// The manual rows: add, read, change, delete; a refused change or delete is reported false.
TEST_F(KEPUDb, RucniRedovi) {
    clsKEPO k;
    const int kepu =
        k.Kepu_Dodaj(prodavnica, 7, dan(8, 8), s("Rucno"), 3.333, 99.99, dan(8, 9), 12.34);
    ASSERT_GT(kepu, 0);
    k.KEPU_Vidi(kepu);
    ASSERT_EQ(k.rsJedno.RecordCount(), 1);
    EXPECT_EQ(k.rsJedno.value(s("Zlg_Naziv")).toString(), s("Prodavnica"));
    EXPECT_EQ(k.rsJedno.value(s("Kepu_Red_Br")).toInt(), 7);
    EXPECT_DOUBLE_EQ(k.rsJedno.value(s("Kepu_Razduzenje")).toDouble(), 99.99);
    EXPECT_TRUE(k.Kepu_Izmeni(kepu, prodavnica, 8, dan(8, 10), s("Izmena"), 1.01, 0, {}, 0));
    EXPECT_EQ(knjiga(prodavnica, 0, QDate(2026, 8, 1), QDate(2026, 8, 31)),
              QStringList{s("1 | 10.8.2026 | Izmena | 1.01000 |  |  | ")});
    // No location: the database refuses it.
    EXPECT_FALSE(k.Kepu_Izmeni(kepu, 0, 8, dan(8, 10), s("X"), 1, 0, {}, 0));
    EXPECT_EQ(k.Kepu_Dodaj(0, 1, dan(8, 8), s("X"), 1, 0, {}, 0), 0);
    EXPECT_TRUE(k.KEPU_Brisi(kepu));
    EXPECT_EQ(id("SELECT COUNT(*) FROM KEPU"), 0);
}

// More than one article type in stock, or more than one service article sold.
TEST_F(KEPUDb, ImaViseTipovaULageru) {
    const int usluga2 = artikal(kUslugeKEPU, "U2"), proizvod = artikal(2, "P1");
    izvrsi(s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id) VALUES (:z, :r)"),
           {{s("z"), prodavnica}, {s("r"), roba}});
    const int ir = racun(prodavnica, dan(1, 5), "IR-U", kupac, 1, 1, 0, 0);
    const auto prodaj = [&](int rob) {
        izvrsi(s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina) VALUES (:z, :r, 1)"),
               {{s("z"), ir}, {s("r"), rob}});
    };
    EXPECT_FALSE(clsKEPO::ImaViseTipovaULageru(prodavnica));
    prodaj(usluga);
    prodaj(usluga);
    EXPECT_FALSE(clsKEPO::ImaViseTipovaULageru(prodavnica));
    prodaj(usluga2);
    EXPECT_TRUE(clsKEPO::ImaViseTipovaULageru(prodavnica));
    izvrsi(s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id) VALUES (:z, :r)"),
           {{s("z"), drugi}, {s("r"), roba}});
    izvrsi(s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id) VALUES (:z, :r)"),
           {{s("z"), drugi}, {s("r"), proizvod}});
    EXPECT_TRUE(clsKEPO::ImaViseTipovaULageru(drugi));
}

}  // namespace testKEPU
