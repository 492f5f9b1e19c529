// The registries of the ledger side as the program fills them at start-up, on a fresh database:
// every document that exists has its entries (booking values, stock posting journal, stock
// card sources with their reconstruction columns, VAT sources, trade-book sources, the opening
// balance's invoice books), each runs on an empty database; and documents made as the program
// makes them reach the VAT calculation and the trade book.
#include "core/modMetod.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjige/clsTK.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/nalozi/AlatiNaloga.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "ledger/pdv/F_Obracun_PDV_Lista.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/DokumentiIzUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/PopravkeNivelacija.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <map>
#include <numeric>
#include <set>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime dan(int m, int d) { return QDate(2026, m, d).startOfDay(); }

template <class C>
QStringList spisak(const C& c) {
    QStringList r;
    for (const auto& k : c) r << k;
    r.sort();
    return r;
}

class RegistriKnjigaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    bool imaKolonu(const QString& tabela, const QString& kolona) {
        return Sql::kolone(db(), tabela).contains(kolona, Qt::CaseInsensitive);
    }
    // A retail store at selling prices, and an article of goods.
    int prodavnica() {
        return id(
            s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, Zlg_Prod_Cen) VALUES (1, "
              "'Prodavnica', -1, -1) RETURNING Zlg_Id"));
    }
    int artikal() {
        return id(
            s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 'A', 'A') "
              "RETURNING Rob_Id"));
    }
    QString tabelaDokumenta(const QString& kod) {
        return Sql::skalar(db(), s("SELECT Dok_Tabela FROM Dokument WHERE Dok_Oznaka = :k"),
                           {{s("k"), kod}})
            .toString();
    }

    test::TestRukovalac poruke;
};

// Booking values: the codes whose documents the program posts to the ledger, each with its
// document type naming an existing header table and a values procedure that answers.
TEST_F(RegistriKnjigaDb, KnjizneVrednosti) {
    const QStringList ocekivano{s("AIR"),  s("AUR"),  s("B"),    s("I"),    s("INOTP"), s("INPRI"),
                                s("INTR"), s("IR"),   s("KOMP"), s("KRE"),  s("MANJ"),  s("NIV"),
                                s("OKR"),  s("OP"),   s("OTP"),  s("PAZ"),  s("PDV"),   s("PIS"),
                                s("PRED"), s("PREN"), s("PRI"),  s("RASH"), s("REV"),   s("RN"),
                                s("TREB"), s("UR"),   s("VIS"),  s("ZP")};
    EXPECT_EQ(spisak(KnjizneVrednosti::kodovi()), ocekivano);
    for (const QString& kod : ocekivano) {
        SCOPED_TRACE(kod.toStdString());
        const QString tabela = tabelaDokumenta(kod);
        ASSERT_FALSE(tabela.isEmpty());
        EXPECT_FALSE(Sql::kolone(db(), tabela).isEmpty()) << tabela.toStdString();
        clsDokument d;
        ASSERT_TRUE(d.IzlistajVrednostiKnjiznihElemenata(kod, 0));
        EXPECT_GE(d.rsLista.indeksPolja(s("Vrednost")), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The stock posting journal: a class of every code that posts to stock, its header flag
// column in the table of its document type; the card's sources of the same codes with the
// line columns the reconstruction rewrites, and the views made of them.
TEST_F(RegistriKnjigaDb, DnevnikIKartica) {
    const QStringList kodovi{s("INOTP"), s("INPRI"), s("INTR"),  s("IPOV"), s("IR"),   s("ISPR"),
                             s("MANJ"),  s("MPR"),   s("NIV"),   s("OTP"),  s("PIS"),  s("PRED"),
                             s("PREN"),  s("PRI"),   s("PS"),    s("RASH"), s("RAZD"), s("REV"),
                             s("RN"),    s("TREB"),  s("ULPOV"), s("UR"),   s("VIS")};
    EXPECT_EQ(spisak(Knjizenje::kodovi()), kodovi);
    for (const QString& kod : kodovi) {
        SCOPED_TRACE(kod.toStdString());
        const Knjizenje::Klasa* k = Knjizenje::nadji(kod);
        ASSERT_TRUE(k);
        EXPECT_TRUE(k->Proknjizi && k->Rasknjizi);
        EXPECT_EQ(k->zaglavlje.tabela.toLower(), tabelaDokumenta(kod).toLower());
        EXPECT_TRUE(imaKolonu(k->zaglavlje.tabela, k->zaglavlje.kljuc));
        EXPECT_TRUE(imaKolonu(k->zaglavlje.tabela, k->zaglavlje.proknjizenoRob));
    }

    struct Rekonstrukcija {
        const char *tabela, *kljuc, *izlaz, *ulaz, *bezKolicine;
    };
    const std::map<QString, Rekonstrukcija> ocekivano{
        {s("INOTP"), {"Sint_Otp", "Sio_Id", "Sio_Cena", "", ""}},
        {s("INPRI"), {"Sint_Pri", "Sip_Id", "Sip_Cena_Izlaz", "", ""}},
        {s("INTR"), {"Sint_Treb", "Sit_Id", "Sit_Cena", "", ""}},
        {s("IPOV"), {"Si_Pov", "Sip_Id", "Sip_Cena", "", ""}},
        {s("IR"), {"Si_Rac", "Sir_Id", "Sir_Pros_Cen", "", ""}},
        {s("MANJ"), {"Stv_Manjak", "Sma_Id", "Sma_Cena", "", ""}},
        {s("MPR"), {"Sim_Rac", "Sim_Id", "Sim_Pros_Cen", "", ""}},
        {s("RASH"), {"Stv_Rash", "Srh_Id", "Srh_Cena", "", ""}},
        {s("VIS"), {"Stv_Visak", "Svi_Id", "", "Svi_Cena", ""}},
        {s("ISPR"),
         {"Stv_Ispravka", "Sispr_Id", "Sispr_Pros_Cena", "Sispr_Pros_Cena", "Sispr_Pros_Cena"}},
        {s("NIV"), {"", "", "", "", ""}},
        {s("OTP"), {"Si_Otp", "So_Id", "So_Pros_Cena", "", ""}},
        {s("PIS"), {"", "", "", "", ""}},
        {s("PRED"), {"Stv_Pred", "Spr_Id", "", "", ""}},
        {s("PREN"), {"Stv_Pren", "Spren_Id", "Spren_Pros_Cena", "", ""}},
        {s("PRI"), {"Su_Pri", "Sup_Id", "", "", "Sup_Neto_Cen"}},
        {s("PS"), {"", "", "", "", ""}},
        {s("RAZD"), {"Stv_Razduzenje", "Srz_Id", "Srz_Cena", "", ""}},
        {s("REV"), {"Stv_Rev", "Srv_Id", "Srv_Cena", "", ""}},
        {s("RN"), {"Stv_Nal", "Snl_Id", "Snl_Cena", "", ""}},
        {s("TREB"), {"Stv_Treb", "Str_Id", "Str_Cena", "", ""}},
        {s("ULPOV"), {"Su_Pov", "Sup_Id", "", "Sup_Cena", ""}},
        {s("UR"), {"Su_Rac", "Sur_Id", "", "", "Sur_Neto_Cen"}},
    };
    EXPECT_EQ(spisak(IzvoriKartice::kodovi()), kodovi);
    for (const auto& [kod, o] : ocekivano) {
        SCOPED_TRACE(kod.toStdString());
        const IzvoriKartice::Izvor* i = IzvoriKartice::nadji(kod);
        ASSERT_TRUE(i);
        const IzvoriKartice::Rekonstrukcija& r = i->rekonstrukcija;
        EXPECT_EQ(r.tabela, s(o.tabela));
        EXPECT_EQ(r.kljuc, s(o.kljuc));
        EXPECT_EQ(r.cenaIzlaza, s(o.izlaz));
        EXPECT_EQ(r.cenaUlaza, s(o.ulaz));
        EXPECT_EQ(r.cenaBezKolicine, s(o.bezKolicine));
        for (const QString& kolona : {r.kljuc, r.cenaIzlaza, r.cenaUlaza, r.cenaBezKolicine}) {
            if (!kolona.isEmpty()) {
                EXPECT_TRUE(imaKolonu(r.tabela, kolona)) << kolona.toStdString();
            }
        }
    }
    // On a location at selling prices the invoices' levellings are repaired as they replay.
    ASSERT_TRUE(PopravkeNivelacija::nadji(s("IR")));
    EXPECT_EQ(PopravkeNivelacija::nadji(s("IR"))->varijanta, PopravkeNivelacija::Varijanta::Racun);
    ASSERT_TRUE(PopravkeNivelacija::nadji(s("UR")));
    EXPECT_EQ(PopravkeNivelacija::nadji(s("UR"))->varijanta,
              PopravkeNivelacija::Varijanta::UlaznaFaktura);

    IzvoriKartice::obnovi(db());
    for (const char* pogled : {"Q_Kartica", "Q_Kartica_Realna", "Q_Kartica_Magacina"})
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM ") + s(pogled)), 0) << pogled;
}

// The VAT sources of outgoing invoices, advances and the takings (output tax) and incoming
// invoices (input tax); the trade book's sources of every document whose table exists; the two
// invoice books and the statement of the opening balance. Each source runs on an empty database.
TEST_F(RegistriKnjigaDb, PdvKnjigeIPocetnoStanje) {
    using V = clsPorez::VrstaPDV;
    std::map<QString, V> pdv;
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) {
        pdv[kod] = izvor.vrsta;
        ASSERT_TRUE(izvor.poStopama) << kod.toStdString();
        EXPECT_EQ(izvor.poStopama(db(), 1, dan(1, 1), dan(12, 31)).RecordCount(), 0);
    }
    EXPECT_EQ(pdv, (std::map<QString, V>{{s("AIR"), V::Izlazni},
                                         {s("IR"), V::Izlazni},
                                         {s("MANJ"), V::Izlazni},
                                         {s("PAZ"), V::Izlazni},
                                         {s("PIS"), V::Izlazni},
                                         {s("PIS_UR"), V::Ulazni},
                                         {s("RASH"), V::Izlazni},
                                         {s("UR"), V::Ulazni}}));

    // Every source the trade book names: its manual rows, the stock documents that charge or
    // discharge a store, the takings, the retail invoices and the payments.
    std::vector<int> sviIzvori(22);
    std::iota(sviIzvori.begin(), sviIzvori.end(), 1);
    EXPECT_EQ(IzvoriTK::brojevi(), sviIzvori);
    const int zlg =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja) VALUES (1, "
             "'Prodavnica', -1) RETURNING Zlg_Id"));
    clsTK tk;
    tk.NapuniListu(zlg, QDate(2026, 1, 1), QDate(2026, 12, 31), true);
    EXPECT_EQ(tk.rsLista.RecordCount(), 0);

    for (const QString& knjiga : {PrenosPocetnogStanja::kIzlazne, PrenosPocetnogStanja::kUlazne})
        EXPECT_TRUE(PrenosPocetnogStanja::knjige().sadrzi(knjiga)) << knjiga.toStdString();
    EXPECT_TRUE(PrenosPocetnogStanja::izvodi().sadrzi(PrenosPocetnogStanja::kIzvod));
    EXPECT_TRUE(poruke.poruke.empty());
}

// An internal receipt and an internal dispatch of one store each have their row in its trade
// book, the receipt charging +180.00 and the dispatch -240.00, and the receipt's calculation
// finds its row's number.
TEST_F(RegistriKnjigaDb, InterneUTrgovackojKnjizi) {
    const int zlg = prodavnica();
    const int rob = artikal();
    const int zip = id(s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Br_Dok, Zip_Datum) VALUES "
                         "(1, :z, 'IP-1', :d) RETURNING Zip_Id"),
                       {{s("z"), zlg}, {s("d"), dan(3, 2)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Sip_Kolicina, Sip_Cena, Sip_Prod_Cena) "
                  "VALUES (:z, :r, 1.5, 99.99, 120)"),
                {{s("z"), zip}, {s("r"), rob}});
    const int zio = id(s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Br_Dok, Zio_Datum, "
                         "Zio_Datum_Knjizenja) VALUES (1, :z, 'IO-1', :d, :d2) RETURNING Zio_Id"),
                       {{s("z"), zlg}, {s("d"), dan(3, 5)}, {s("d2"), dan(3, 5)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Sio_Kolicina, Sio_Prod_Cena) VALUES (:z, "
                  ":r, 2, 120)"),
                {{s("z"), zio}, {s("r"), rob}});
    clsTK tk;
    tk.NapuniListu(zlg, QDate(2026, 1, 1), QDate(2026, 12, 31), true);
    ASSERT_EQ(tk.rsLista.RecordCount(), 2);
    tk.rsLista.MoveFirst();
    EXPECT_EQ(tk.rsLista.value(s("Opis")).toString(), s("Interna prijemnica br. IP-1"));
    EXPECT_NEAR(tk.rsLista.value(s("Zaduzenje")).toDouble(), 180.00, 1e-9);
    tk.rsLista.MoveNext();
    EXPECT_EQ(tk.rsLista.value(s("Opis")).toString(), s("Interna otpremnica br. IO-1"));
    EXPECT_NEAR(tk.rsLista.value(s("Zaduzenje")).toDouble(), -240.00, 1e-9);
    EXPECT_EQ(clsTK::PolozajReda(zlg, QDate(2026, 3, 2), true, s("Interna prijemnica br. IP-1")),
              1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A posted retail invoice with lines of two stores, 200.00 of its 300.00 in the book's store:
// the store's share of its bank-transfer payment (150.00) is a discharge of 100.00, of the
// advance it closes (60.00) money paid in of 40.00 on the advance's date, and of its payment by
// statement (90.00) money paid in of 60.00 on the statement's date.
TEST_F(RegistriKnjigaDb, MaloprodajniRacuniUTrgovackojKnjizi) {
    const int zlg = prodavnica();
    const int drugi =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv) VALUES (1, 'Drugi') "
             "RETURNING Zlg_Id"));
    const int rob = artikal();
    const int zim = id(s("INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum, "
                         "Zim_Vrednost, Zim_Proknjizeno) VALUES (1, 1, 'R-1', :d, 300, -1) "
                         "RETURNING Zim_Id"),
                       {{s("d"), dan(3, 10)}});
    for (const auto& [lager, kolicina] : {std::pair{zlg, 2.0}, std::pair{drugi, 1.0}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Sim_Rac (Zim_Id, Rob_Id, Zlg_Id, Sim_Kolicina, Sim_Prod_Cen, "
                      "Sim_Vrednost) VALUES (:z, :r, :l, :k, 100, :v)"),
                    {{s("z"), zim},
                     {s("r"), rob},
                     {s("l"), lager},
                     {s("k"), kolicina},
                     {s("v"), kolicina * 100}});
    Sql::izvrsi(db(),
                s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, 1, 150)"),
                {{s("z"), zim}});
    const int zia = id(s("INSERT INTO Zia_Rac (Kom_Id, Zia_Br_Dok, Zia_Datum) VALUES (1, 'A-1', "
                         ":d) RETURNING Zia_Id"),
                       {{s("d"), dan(3, 1)}});
    Sql::izvrsi(db(), s("INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Zima_Iznos) VALUES (:a, :z, 60)"),
                {{s("a"), zia}, {s("z"), zim}});
    const int ziz = id(s("INSERT INTO Zag_Izv (Kom_Id, Ziz_Br_Dok, Ziz_Datum) VALUES (1, '7', "
                         ":d) RETURNING Ziz_Id"),
                       {{s("d"), dan(3, 12)}});
    const int siz = id(s("INSERT INTO Stv_Izv (Ziz_Id, Siz_Napomena) VALUES (:z, 'Kupac') "
                         "RETURNING Siz_Id"),
                       {{s("z"), ziz}});
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Siz_Id, Zim_Id, Upl_Potrazuje) VALUES (:s, :z, 90)"),
                {{s("s"), siz}, {s("z"), zim}});
    clsTK tk;
    tk.NapuniListu(zlg, QDate(2026, 1, 1), QDate(2026, 12, 31), true);
    ASSERT_EQ(tk.rsLista.RecordCount(), 3);
    struct Red {
        const char* opis;
        double razduzenje;
        QDate datumUplate;
        double uplata;
    };
    const Red redovi[] = {
        {"Ra~un br.R-1;  Virman", 100, {}, 0},
        {"Avasni ra~un br.A-1;  Virman", 0, QDate(2026, 3, 1), 40},
        {"Uplata po ra~unu, izvod br. 7 Kupac", 0, QDate(2026, 3, 12), 60},
    };
    tk.rsLista.MoveFirst();
    for (const Red& r : redovi) {
        SCOPED_TRACE(r.opis);
        EXPECT_EQ(tk.rsLista.value(s("Opis")).toString(), s(r.opis));
        EXPECT_NEAR(tk.rsLista.value(s("Razduzenje")).toDouble(), r.razduzenje, 1e-9);
        EXPECT_EQ(tk.rsLista.value(s("Datum_Uplate")).toDate(), r.datumUplate);
        EXPECT_NEAR(tk.rsLista.value(s("Iznos_Uplate")).toDouble(), r.uplata, 1e-9);
        tk.rsLista.MoveNext();
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The opening balance's lines of a partner account as value-only invoices "PS" of the books,
// as the voucher screen's tools make them: a legal or a natural person, every date the day,
// ordinal 0, the value to the cent; a line without a person is refused with its message and
// the rest still made.
TEST_F(RegistriKnjigaDb, KnjigeIzPocetnogStanja) {
    const int pl =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('P1', 'Partner') "
             "RETURNING Pl_Id"));
    const int fl =
        id(s("INSERT INTO Fizicka_Lica (Fl_Prezime, Fl_Ime) VALUES ('Petrovic', "
             "'Ana') RETURNING Fl_Id"));
    const std::vector<PrenosPocetnogStanja::Stavka> stavke{
        {.plId = pl, .duguje = 1234.56, .potrazuje = 0.1},
        {.flId = fl, .duguje = 10.004, .potrazuje = 99.995},
        {.duguje = 5, .potrazuje = 5},
    };
    const QDate pre(2025, 12, 31);
    struct Knjiga {
        QString ime;
        bool izlazne;
        const char *tabela, *upit, *naslov;
        std::vector<double> vrednosti;
    };
    const Knjiga knjige[] = {
        {PrenosPocetnogStanja::kIzlazne,
         true,
         "Zi_Rac",
         "SELECT Kom_Id, COALESCE(Pl_Id, 0), COALESCE(Fl_Id, 0), Zir_Red_Br, Zir_Br_Dok, "
         "Zir_Vrednost, Zir_Datum, Zir_Valuta, Zir_Valuta, Zir_Valuta, Zir_Valuta, Zlg_Id FROM "
         "Zi_Rac ORDER BY Zir_Id",
         "Izlazni ra~un",
         {1234.56, 10.0}},
        {PrenosPocetnogStanja::kUlazne,
         false,
         "Zu_Rac",
         "SELECT Kom_Id, COALESCE(Pl_Id, 0), COALESCE(Fl_Id, 0), Zur_Red_Br, Zur_Br_Dok, "
         "Zur_Vrednost, Zur_Datum, Zur_Datum_Prijema, Zur_Datum_Knjizenja, Zur_Valuta, "
         "Zur_Datum_PDV, Zlg_Id FROM Zu_Rac ORDER BY Zur_Id",
         "Ulazni ra~un",
         {0.1, 100.0}},
    };
    for (const Knjiga& k : knjige) {
        SCOPED_TRACE(k.ime.toStdString());
        poruke.poruke.clear();
        const PrenosPocetnogStanja::UnosKnjige* unos = PrenosPocetnogStanja::knjige().nadji(k.ime);
        ASSERT_TRUE(unos);
        EXPECT_EQ(AlatiNaloga::UKnjigu(stavke, pre, k.izlazne, *unos), 2);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Dobavlja~ je obavezan za unos!"));
        EXPECT_EQ(poruke.poruke[0].naslov, s(k.naslov));
        RecordSet rs = Sql::upit(db(), s(k.upit));
        ASSERT_EQ(rs.RecordCount(), 2);
        for (int i = 0; i < 2; ++i, rs.MoveNext()) {
            EXPECT_EQ(rs.value(0).toInt(), 1);
            EXPECT_EQ(rs.value(1).toInt(), i == 0 ? pl : 0);
            EXPECT_EQ(rs.value(2).toInt(), i == 0 ? 0 : fl);
            EXPECT_EQ(rs.value(3).toInt(), 0);
            EXPECT_EQ(rs.value(4).toString(), s("PS"));
            EXPECT_NEAR(rs.value(5).toDouble(), k.vrednosti[std::size_t(i)], 1e-9);
            for (int d = 6; d <= 10; ++d) EXPECT_EQ(rs.value(d).toDateTime().date(), pre) << d;
            EXPECT_TRUE(rs.value(11).isNull());  // no stock location: a book entry only
        }
    }
    // The partner balances screen changes them through the same books, a natural person's too.
    const int zur = id(s("SELECT Zur_Id FROM Zu_Rac WHERE Fl_Id = :f"), {{s("f"), fl}});
    clsZurKnjiga ur;
    ASSERT_TRUE(ur.PostaviSvojstva(zur));
    EXPECT_EQ(ur.lngFlId, fl);
    ur.dblVrednost = 75.25;
    EXPECT_EQ(ur.Izmeni(zur), zur);
    EXPECT_NEAR(Sql::skalar(db(),
                            s("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :z AND Fl_Id "
                              "= :f AND Pl_Id IS NULL"),
                            {{s("z"), zur}, {s("f"), fl}})
                    .toDouble(),
                75.25, 1e-9);
}

// The output and input tax of a month from the documents as the program makes them: an
// outgoing invoice (lines with cents) posted to stock, advances with and without revenue
// lines and one closed by the invoice, incoming invoices by their VAT month, each counted once.
TEST_F(RegistriKnjigaDb, ObracunPdvIzDokumenata) {
    const int zlg =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
             "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"));
    const int kupac =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
             "RETURNING Pl_Id"));
    const int usluga =
        id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
             "VALUES (1, 4, 1, 'U1', 'Usluga') RETURNING Rob_Id"));
    clsZir z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false));
    z.lngZlgId = zlg;
    z.lngPlId = kupac;
    z.datDatum = dan(6, 10);
    z.blnImaPorez = true;
    const int zir = z.Dodaj();
    ASSERT_GT(zir, 0);
    for (const auto& [kolicina, cena] : {std::pair{10.0, 100.0}, std::pair{3.333, 99.99}}) {
        clsSir st;
        ASSERT_TRUE(st.PostaviInicijalneVrednosti(zir));
        st.lngZirId = zir;
        st.lngRobId = usluga;
        st.lngPorId = 4;  // 20 %
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        ASSERT_GT(st.Dodaj(zir), 0);
    }
    ASSERT_TRUE(clsZir().Proknjizi(zir));

    // Advances: one with a revenue line, one by value at 8 %, one of May that the invoice
    // closes with 120 at 20 %.
    const auto avans = [&](const QDateTime& d, int porId, double vrednost, double porez) {
        return id(
            s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
              "Zia_Datum, Zia_Vrednost, Zia_Porez) VALUES (1, :p, :r, 1, 'A', :d, :v, :z) "
              "RETURNING Zia_Id"),
            {{s("p"), kupac}, {s("r"), porId}, {s("d"), d}, {s("v"), vrednost}, {s("z"), porez}});
    };
    const int saPrihodom = avans(dan(6, 3), 4, 600, 100);
    Sql::izvrsi(db(),
                s("INSERT INTO Ir_Avansni_Prihodi (Zia_Id, Tr_Id, Por_Id, Iap_Iznos, Iap_Porez) "
                  "VALUES (:a, 13, 4, 600, 100)"),
                {{s("a"), saPrihodom}});
    avans(dan(6, 4), 2, 108, 8);
    const int majski = avans(dan(5, 20), 4, 120, 20);
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, :r, 4, "
                  "120)"),
                {{s("a"), majski}, {s("r"), zir}});

    // Incoming invoices by their VAT month: June's with a goods row, a deductible and a
    // non-deductible cost row; one posted in June for the VAT month of July.
    const int odbija =
        id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV) "
             "VALUES ('Usluge', -1) RETURNING Tur_Id"));
    const int neodbija =
        id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV) "
             "VALUES ('Reprezentacija', 0) RETURNING Tur_Id"));
    const auto ulazni = [&](const QDateTime& pdvMesec) {
        return id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                    "Zur_Datum_Knjizenja, Zur_Datum_PDV) VALUES (1, :p, 1, 'U', :d, :d, :m) "
                    "RETURNING Zur_Id"),
                  {{s("p"), kupac}, {s("d"), dan(6, 20)}, {s("m"), pdvMesec}});
    };
    const auto trosak = [&](int zurId, int turId, int trId, double iznos, double porez) {
        Sql::izvrsi(db(),
                    s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) "
                      "VALUES (:z, :t, :r, 4, :i, :p)"),
                    {{s("z"), zurId},
                     {s("t"), turId > 0 ? QVariant(turId) : QVariant()},
                     {s("r"), trId > 0 ? QVariant(trId) : QVariant()},
                     {s("i"), iznos},
                     {s("p"), porez}});
    };
    const int junski = ulazni(dan(6, 15));
    trosak(junski, 0, 13, 240, 40);
    trosak(junski, odbija, 0, 12.34, 2.056);
    trosak(junski, neodbija, 0, 600, 100);
    trosak(ulazni(dan(7, 15)), 0, 13, 1200, 200);

    clsObracunPDV obracun;
    const int zop = obracun.Dodaj(1, s("0001/26"), dan(6, 1), dan(6, 30), dan(7, 10), QString());
    ASSERT_GT(zop, 0);
    F_Obracun_PDV_Lista f;
    f.Show();
    f.PravljenjeStavki();
    EXPECT_TRUE(poruke.poruke.empty());
    RecordSet rs = Sql::upit(db(),
                             s("SELECT Sop_Dokument, Sop_Element, Sop_Osnovica, Sop_Porez FROM "
                               "Stv_Obr_PDV WHERE Zop_Id = :z ORDER BY Sop_Red_Br"),
                             {{s("z"), zop}});
    struct Linija {
        const char *dokument, *element;
        double osnovica, porez;
    };
    const Linija ocekivano[] = {
        {"AIR", "PDV - OBRACUNATI POREZ 8%", 100, 8},
        {"AIR", "PDV - OBRACUNATI POREZ 20%", 400, 80},  // 500 / 100 less 100 / 20 closed
        {"IR", "PDV - OBRACUNATI POREZ 20%", 1333.27, 266.65},
        {"UR", "PDV - PRETHODNI POREZ 20%", 210.28, 42.06},
    };
    ASSERT_EQ(rs.RecordCount(), int(std::size(ocekivano)));
    for (const Linija& l : ocekivano) {
        SCOPED_TRACE(l.element);
        EXPECT_EQ(rs.value(0).toString(), s(l.dokument));
        EXPECT_EQ(rs.value(1).toString(), s(l.element));
        EXPECT_NEAR(rs.value(2).toDouble(), l.osnovica, 0.005);
        EXPECT_NEAR(rs.value(3).toDouble(), l.porez, 0.005);
        rs.MoveNext();
    }
    EXPECT_NEAR(f.vrednost(s("Izlazni_Porez")).toDouble(), 8 + 80 + 266.65, 0.005);
    EXPECT_NEAR(f.vrednost(s("Ulazni_Porez")).toDouble(), 42.06, 0.005);
    EXPECT_NEAR(f.vrednost(s("Porez")).toDouble(), 354.65 - 42.06, 0.005);
}

// The trade book of a retail store from documents made as the program makes them: an incoming
// invoice is its row until a goods receipt is made from it, then the receipt's row stands in
// its place; a transfer charges the receiving store and takes its value off the sending one;
// a transfer inside a summary transfer stays out of both books.
TEST_F(RegistriKnjigaDb, TrgovackaKnjigaIzDokumenata) {
    const auto lager = [&](int redBr, const char* naziv) {
        return id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                    "Zlg_Maloprodaja, Zlg_Aktivan) VALUES (1, :r, :n, -1, -1, -1) RETURNING "
                    "Zlg_Id"),
                  {{s("r"), redBr}, {s("n"), s(naziv)}});
    };
    const int prodavnica = lager(1, "Prodavnica"), druga = lager(2, "Druga");
    const int mesto = id(s("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id"));
    const int dobavljac = id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES "
                               "('D1', 'Dobavljac', :m) RETURNING Pl_Id"),
                             {{s("m"), mesto}});
    const int roba =
        id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
             "(1, 4, 13, 'A1', 'Artikal') RETURNING Rob_Id"));
    clsZur z;
    bool ino = false;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
    z.lngPlId = dobavljac;
    z.lngZlgId = prodavnica;
    z.lngRedBr = 7;
    z.strBrdok = s("F-12");
    z.datDatum = dan(3, 2);
    z.datDatumKnjizenja = dan(3, 5);
    z.blnPDV = true;
    int zur = z.Dodaj();
    ASSERT_GT(zur, 0);
    clsSur st;
    ASSERT_TRUE(st.PostaviInicijalneVrednosti(zur));
    st.lngZurId = zur;
    st.lngRobId = roba;
    st.lngPorId = 4;
    st.dblKolicina = 2.5;
    st.dblNabCen = 80;
    st.dblProdCen = 119.99;
    ASSERT_GT(st.Dodaj(zur, false), 0);

    const auto knjiga = [&](int zlg) {
        clsTK tk;
        tk.NapuniListu(zlg, QDate(2026, 1, 1), QDate(2026, 12, 31), true);
        QStringList r;
        for (RecordSet& l = tk.rsLista; !l.Eof(); l.MoveNext())
            r << QStringLiteral("%1|%2").arg(
                l.value(s("Opis")).toString(),
                QString::number(l.value(s("Zaduzenje")).toDouble(), 'f', 4));
        return r;
    };
    EXPECT_EQ(knjiga(prodavnica),
              QStringList{s("UR br. 7, Br.dok. F-12, br.kalk. 0, Dobavljac, Beograd, Datum "
                            "2.3.2026|299.9750")});
    ASSERT_EQ(dokumentiIzUR::NapraviPrijemnice({zur}), 1);
    const int redBr = id(s("SELECT Zup_Red_Br FROM Zu_Pri WHERE Zur_Id = :z"), {{s("z"), zur}});
    EXPECT_EQ(
        knjiga(prodavnica),
        QStringList{
            QStringLiteral("PRI br. %1, Br.dok. F-12, Dobavljac, Beograd|299.9750").arg(redBr)});

    // Transfers from the store to the other one: one on its own, one in a summary transfer.
    const auto prenosnica = [&](const char* broj, int zpId) {
        const int zpren =
            id(s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                 "Zpren_Red_Br, Zpren_Br_Dok, Zpren_Datum, Zpren_Rbr_Kalk, Zp_Id) "
                 "VALUES (1, :i, :p, (SELECT COUNT(*) + 1 FROM Zag_Pren), :b, :d, 3, :zp) "
                 "RETURNING Zpren_Id"),
               {{s("i"), prodavnica},
                {s("p"), druga},
                {s("b"), s(broj)},
                {s("d"), dan(4, 1)},
                {s("zp"), zpId > 0 ? QVariant(zpId) : QVariant()}});
        EXPECT_GT(clsPrenosnica().DodajStavku(zpren, roba, 4, 1, 1.5, 80, 119.99, 100.5), 0);
    };
    prenosnica("P-1", 0);
    prenosnica("P-2", 9);
    EXPECT_EQ(
        knjiga(prodavnica),
        (QStringList{
            QStringLiteral("PRI br. %1, Br.dok. F-12, Dobavljac, Beograd|299.9750").arg(redBr),
            s("Prenosnica br. P-1|-150.7500")}));
    EXPECT_EQ(knjiga(druga), QStringList{s("Kalkulacija br. 3 (Prenosnica br. P-1)|179.9850")});
    // A summary transfer of the day is the receiving store's row for its transfers.
    clsZbirnaPrenosnica zp;
    ASSERT_TRUE(zp.PostaviInicijalneVrednosti());
    zp.lngZlgIdIzvor = prodavnica;
    zp.lngZlgIdPonor = druga;
    zp.datDatum = dan(4, 2);
    const int zpId = zp.Dodaj();
    ASSERT_GT(zpId, 0);
    prenosnica("P-3", zpId);
    EXPECT_EQ(knjiga(druga),
              (QStringList{s("Kalkulacija br. 3 (Prenosnica br. P-1)|179.9850"),
                           s("Zbirna prenosnica br. 001/26; (Prodavnica): 2.4.2026|179.9850")}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The booking values of a transfer and of a summary transfer: purchase and selling value of the
// lines to the cent at the receiving location, the transfer's margin their difference, so that
// goods at selling value balance against purchase value and margin.
TEST_F(RegistriKnjigaDb, VrednostiPrenosnica) {
    const auto lager = [&](const char* naziv) {
        return id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Prod_Cen) VALUES (1, :n, -1) "
                    "RETURNING Zlg_Id"),
                  {{s("n"), s(naziv)}});
    };
    const int izvor = lager("Veleprodaja"), ponor = lager("Prodavnica");
    const int roba =
        id(s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
             "(1, 4, 13, 'A1', 'Artikal') RETURNING Rob_Id"));
    clsZbirnaPrenosnica zp;
    ASSERT_TRUE(zp.PostaviInicijalneVrednosti());
    zp.lngZlgIdIzvor = izvor;
    zp.lngZlgIdPonor = ponor;
    const int zpId = zp.Dodaj();
    ASSERT_GT(zpId, 0);
    clsPrenosnica p;
    const int a = p.Dodaj(izvor, 0, ponor, 0, 1, s("0001/26"), dan(5, 4), QString(), zpId);
    const int b = p.Dodaj(izvor, 0, ponor, 0, 2, s("0002/26"), dan(5, 4), QString(), zpId);
    ASSERT_GT(p.DodajStavku(a, roba, 4, 1, 3.333, 99.99, 129.99, 0), 0);
    ASSERT_GT(p.DodajStavku(a, roba, 4, 2, 7.5, 12.40, 15.49, 0), 0);
    ASSERT_GT(p.DodajStavku(b, roba, 4, 1, 0.125, 10.01, 12.47, 0), 0);
    const auto vrednosti = [&](const char* kod, int docId) {
        clsDokument d;
        EXPECT_TRUE(d.IzlistajVrednostiKnjiznihElemenata(s(kod), docId));
        std::map<QString, double> v;
        for (RecordSet& r = d.rsLista; !r.Eof(); r.MoveNext()) {
            v[r.value(s("Element")).toString()] += r.value(s("Vrednost")).toDouble();
            EXPECT_EQ(r.value(s("Zlg_Id")).toInt(), ponor);
        }
        return v;
    };
    // 333.26667 + 93 = 426.26667; 433.25667 + 116.175 = 549.43167.
    std::map<QString, double> v = vrednosti("PREN", a);
    EXPECT_NEAR(v[s("ROBA - NABAVNA VREDNOST")], 426.27, 0.005);
    EXPECT_NEAR(v[s("ROBA - PRODAJNA VREDNOST")], 549.43, 0.005);
    EXPECT_NEAR(v[s("RAZLIKA U CENI")], 123.16, 0.005);
    EXPECT_NEAR(v[s("ROBA - PRODAJNA VREDNOST")],
                v[s("ROBA - NABAVNA VREDNOST")] + v[s("RAZLIKA U CENI")], 1e-9);
    // 426.26667 + 1.25125 and 549.43167 + 1.55875; no margin element for a summary.
    v = vrednosti("ZP", zpId);
    EXPECT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[s("ROBA - NABAVNA VREDNOST")], 427.52, 0.005);
    EXPECT_NEAR(v[s("ROBA - PRODAJNA VREDNOST")], 550.99, 0.005);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
