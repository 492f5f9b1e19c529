// The consignment report lists over fixture sources: sales and returns by day (a business
// unit's and not), one producer's articles, payments of takings spread over the goods sold,
// and the collection per consignment held at a customer.
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/komision/IzvoriKomisiona.h"
#include "sales/komision/clsKomision.h"
#include "tests/sales/komision/KomisionTest.h"

using namespace zorel;

namespace {

using VrstaListeKr1 = IzvoriKomisiona::Vrsta;

// Adds what the report lists read to the consignment fixture: one table for retail sales, invoice
// payments, statement lines and payments of takings, each kind reached through its own registered
// source, and internal dispatches as one more kind in the base fixture's table. The tests write
// sales and payments through the helpers, let clsKomision fill rsLista and compare it as text
// through redovi. Articles a and b differ in their producer, so that a list's choice of articles
// shows in its rows.
class ListeKomisionaDb : public test::KomisionDb {
  protected:
    void SetUp() override {
        test::KomisionDb::SetUp();
        // The four kinds share these columns and each fills only the ones its own SELECT below
        // names; the rest stay NULL. Vrsta keeps the kinds apart.
        Shema::izvrsiDdl(
            db(), s("CREATE TABLE Test_Kr1_Liste (Vrsta INTEGER, Zlg_Id INTEGER, Rob_Id "
                    "INTEGER, Zir_Id INTEGER, Kom_Id INTEGER, Pl_Id INTEGER, Datum DATETIME, "
                    "Kolicina DOUBLE PRECISION, Prod_Cen DOUBLE PRECISION, Pros_Cen DOUBLE "
                    "PRECISION, Iznos DOUBLE PRECISION, Povezano DOUBLE PRECISION);\n"));
        Sql::zaboraviKatalog();
        // The tail of every source query on this table. Without the condition on the kind, a
        // payment of takings would also come out as a retail sale with no article.
        const auto uslov = [](VrstaListeKr1 v) {
            return s(" FROM Test_Kr1_Liste WHERE Vrsta = ") + QString::number(int(v));
        };
        IzvoriKomisiona::registruj({VrstaListeKr1::Maloprodaja, s("test"),
                                    s("SELECT Zlg_Id, Rob_Id, Datum, Kolicina, Prod_Cen, "
                                      "Pros_Cen") +
                                        uslov(VrstaListeKr1::Maloprodaja)});
        IzvoriKomisiona::registruj({VrstaListeKr1::UplateRacuna, s("test"),
                                    s("SELECT Zir_Id, Iznos, Datum AS Datum_Izvoda") +
                                        uslov(VrstaListeKr1::UplateRacuna)});
        IzvoriKomisiona::registruj(
            {VrstaListeKr1::StavkeIzvoda, s("test"),
             s("SELECT Kom_Id, Pl_Id, Iznos, Povezano") + uslov(VrstaListeKr1::StavkeIzvoda)});
        IzvoriKomisiona::registruj(
            {VrstaListeKr1::UplatePazara, s("test"),
             s("SELECT Zlg_Id, Datum, Iznos") + uslov(VrstaListeKr1::UplatePazara)});
        // This source reads the base fixture's Test_Kr1_Izvor, not the table above, so dispatches
        // are written with izvor() and not with izvorListe().
        OdjavaKomisiona::registruj(
            {OdjavaKomisiona::Vrsta::InterneOtpremnice, s("test"),
             s("SELECT Zlg_Id, Rob_Id, Kolicina, 0 AS Rate, Datum FROM Test_Kr1_Izvor WHERE "
               "Vrsta = ") +
                 QString::number(int(OdjavaKomisiona::Vrsta::InterneOtpremnice))});
        fizicko =
            id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', "
                 "'Ana') RETURNING Fl_Id"));
        a = roba(s("A"), 3, 0, komitent);
        b = roba(s("B"));
        // Article b gets a natural person as its producer, while a was created with the consignor.
        // The lists by day and by producer expect "Petrovic Ana" for one and "Dobavljac" for the
        // other.
        Sql::izvrsi(db(), s("UPDATE Roba SET Fl_Id_Proizvodjac = :f WHERE Rob_Id = :r"),
                    {{s("f"), fizicko}, {s("r"), b}});
        c = roba(s("C"));
        // Article c has a position here as well, although its only invoice is written to another
        // location. Its absence from the lists is therefore decided by the invoice's location.
        for (int r : {a, b, c}) pozicija(r, 10, 1, 1, komision);
    }
    // The sources are withdrawn before the table they select from is dropped, and the base fixture
    // drops its own table last. The session flag is put back because a test leaves it true after
    // its last case, and the session outlives the fixture.
    void TearDown() override {
        for (VrstaListeKr1 v : {VrstaListeKr1::Maloprodaja, VrstaListeKr1::UplateRacuna,
                                VrstaListeKr1::StavkeIzvoda, VrstaListeKr1::UplatePazara})
            IzvoriKomisiona::odjavi(v, s("test"));
        OdjavaKomisiona::odjavi(OdjavaKomisiona::Vrsta::InterneOtpremnice, s("test"));
        sesija().blnPoslovnaJedinica = false;
        Sql::izvrsi(db(), s("DROP TABLE Test_Kr1_Liste"));
        Sql::zaboraviKatalog();
        test::KomisionDb::TearDown();
    }
    // The names of the bindings become both the columns and the placeholders of the INSERT, so
    // each name must be a column of Test_Kr1_Liste. The kind is added here and must not be among
    // the values passed; a column left out is stored as NULL.
    void izvorListe(VrstaListeKr1 v, const Sql::Vezivanja& vrednosti) {
        QStringList kolone{s("Vrsta")}, mesta{s(":Vrsta")};
        Sql::Vezivanja vez = {{s("Vrsta"), int(v)}};
        for (const Sql::Vez& x : vrednosti) {
            kolone << x.ime;
            mesta << s(":") + x.ime;
            vez << x;
        }
        Sql::izvrsi(db(),
                    s("INSERT INTO Test_Kr1_Liste (") + kolone.join(s(", ")) + s(") VALUES (") +
                        mesta.join(s(", ")) + s(")"),
                    vez);
    }
    // The header's value defaults to 0. The lists by day and by producer still expect amounts,
    // which come from quantity times price on the lines; only the collection test passes a value.
    int racun(int zlg, const QDateTime& d, double vrednost = 0) {
        return id(s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Datum, Zir_Vrednost) VALUES (1, :z, "
                    ":d, :v) RETURNING Zir_Id"),
                  {{s("z"), zlg}, {s("d"), d}, {s("v"), vrednost}});
    }
    void linijaRacuna(int zir, int rob, double kolicina, double cena) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina, Sir_Cena) VALUES "
                      "(:z, :r, :k, :c)"),
                    {{s("z"), zir}, {s("r"), rob}, {s("k"), kolicina}, {s("c"), cena}});
    }
    // The list's rows as "Red_Br|Opis|Datum_Isplate|Iznos_Isplate|Datum_Povrata|Kolicina".
    static QStringList redovi(const RecordSet& rs) {
        QStringList l;
        // The walk moves a clone's cursor, since the record set passed in is const. A closed set
        // gives an empty list, so a list that was not filled fails the comparison instead of
        // stopping the test.
        for (RecordSet r = rs.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext()) {
            QStringList p;
            for (int i = 0; i < r.FieldCount(); ++i) {
                const QVariant v = r.value(i);
                // NULL becomes an empty field, which keeps it distinct from a zero, printed as
                // "0.0000". Dates lose their year, and doubles are rounded to four places: 3.333 *
                // 99.99 = 333.26667 reads "333.2667". All fields of the row are taken, so wider
                // lists can use this too.
                p << (v.isNull()                           ? QString()
                      : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(s("dd.MM"))
                      : v.typeId() == QMetaType::Double    ? QString::number(v.toDouble(), 'f', 4)
                                                           : v.toString());
            }
            l << p.join(u'|');
        }
        return l;
    }
    // Turnover for both kinds of seller in June 2026: invoices and a supplier return for a, retail
    // and an internal dispatch for b. The August invoice and the one in the other location must
    // not reach any list.
    void dodajPrometListe() {
        const int z1 = racun(komision, dan(2026, 6, 1));
        linijaRacuna(z1, a, 3.333, 99.99);
        linijaRacuna(racun(komision, dan(2026, 6, 2)), a, 2, 10.01);
        linijaRacuna(racun(komision, dan(2026, 8, 2)), a, 1, 1);     // after the period
        linijaRacuna(racun(veleprodaja, dan(2026, 6, 2)), c, 1, 1);  // another location
        povrat(a, 1.5, dan(2026, 6, 3));
        // The two prices differ so that the list shows which one it took: 0.75 * 120.5 = 90.375
        // from Prod_Cen, where Pros_Cen would give 60.
        izvorListe(VrstaListeKr1::Maloprodaja, {{s("Zlg_Id"), komision},
                                                {s("Rob_Id"), b},
                                                {s("Datum"), dan(2026, 6, 5)},
                                                {s("Kolicina"), 0.75},
                                                {s("Prod_Cen"), 120.5},
                                                {s("Pros_Cen"), 80}});
        izvor(OdjavaKomisiona::Vrsta::InterneOtpremnice, b, 2, dan(2026, 6, 6));
    }

    int fizicko = 0, a = 0, b = 0, c = 0;
};

// The same turnover is listed twice, and only the session flag decides which half appears. The
// number and the description stand on an article's first row only, and returned or dispatched
// quantities follow the sales in columns of their own.
TEST_F(ListeKomisionaDb, PoDatumima) {
    dodajPrometListe();
    struct Slucaj {
        const char* naziv;
        bool poslovnaJedinica;
        QStringList redovi;
    } const slucajevi[] = {
        {"invoices and supplier returns",
         false,
         {s("1|Dobavljac:A:A|01.06|333.2667||"), s("||02.06|20.0200||"), s("||||03.06|1.5000")}},
        {"a business unit: retail and internal dispatches",
         true,
         {s("1|Petrovic Ana:B:B|05.06|90.3750||"), s("||||06.06|2.0000")}},
    };
    for (const Slucaj& sl : slucajevi) {
        SCOPED_TRACE(sl.naziv);
        // The flag has to be set before the list is filled, as it is not passed to the call.
        sesija().blnPoslovnaJedinica = sl.poslovnaJedinica;
        clsKomision k;
        k.NapuniListuPoDatumima(komision, dan(2026, 6, 1), dan(2026, 6, 30));
        EXPECT_EQ(redovi(k.rsLista), sl.redovi);
    }
}

TEST_F(ListeKomisionaDb, PoDobavljacu) {
    dodajPrometListe();
    // A sale of b in the same period and location, which the consignor's list must leave out and
    // the natural person's list must show: 1.25 * 8.88 = 11.10.
    linijaRacuna(racun(komision, dan(2026, 6, 4)), b, 1.25, 8.88);
    clsKomision k;
    k.NapuniListuPoDobavljacu(komision, komitent, 0, dan(2026, 6, 1), dan(2026, 6, 30));
    EXPECT_EQ(redovi(k.rsLista), (QStringList{s("1|A:A|01.06|333.2667||"), s("||02.06|20.0200||"),
                                              s("||||03.06|1.5000")}));
    // The natural person wins over the legal one.
    k.NapuniListuPoDobavljacu(komision, komitent, fizicko, dan(2026, 6, 1), dan(2026, 6, 30));
    // Both ids are passed, yet only b is listed. Its retail sale and internal dispatch stay out,
    // because here the list is made for a location that is not a business unit.
    EXPECT_EQ(redovi(k.rsLista), QStringList{s("1|B:B|04.06|11.1000||")});
}

// Each statement date from the first article again; the excess as "Preplaceno", whose number
// the next date's first row takes again.
TEST_F(ListeKomisionaDb, UplatePazara) {
    // Prod_Cen is 1 throughout, so an amount worked out from it would stand out: a would come to
    // 3.333 instead of 333.2667.
    const auto prodato = [&](int rob, const QDateTime& d, double kolicina, double pros) {
        izvorListe(VrstaListeKr1::Maloprodaja, {{s("Zlg_Id"), komision},
                                                {s("Rob_Id"), rob},
                                                {s("Datum"), d},
                                                {s("Kolicina"), kolicina},
                                                {s("Prod_Cen"), 1},
                                                {s("Pros_Cen"), pros}});
    };
    prodato(a, dan(2026, 6, 1), 3.333, 99.99);
    prodato(b, dan(2026, 6, 1), 2, 10.01);
    prodato(b, dan(2026, 6, 10), 1, 5);  // sold on the second date: not before it
    // The later payment is inserted first, while the expected rows run by date.
    for (const auto& [d, iznos] :
         {std::pair{dan(2026, 6, 10), 400.0}, std::pair{dan(2026, 6, 2), 100.5}})
        izvorListe(VrstaListeKr1::UplatePazara,
                   {{s("Zlg_Id"), komision}, {s("Datum"), d}, {s("Iznos"), iznos}});
    clsKomision k;
    k.NapuniListu_Stara(komision, 0);
    // On 2 June the 100.5 does not cover a's 333.2667, so a takes it all. On 10 June the 400
    // starts again from a's full value, not from what was left of it: 333.2667 for a, 20.02 for b,
    // and 400 - 333.26667 - 20.02 = 46.7133 in excess. The sale of 10 June itself would have taken
    // 5 more.
    EXPECT_EQ(redovi(k.rsLista),
              (QStringList{s("0|A|02.06|100.5000||"), s("1|A|10.06|333.2667||"),
                           s("2|B|10.06|20.0200||"), s("3|Preplaceno|10.06|46.7133||")}));
}

// One row per consignment held at a customer; a location with invoices and no payments owes
// them all; only the firm's own statement lines count as unlinked.
TEST_F(ListeKomisionaDb, NaplataPoKomisionima) {
    const int kupac = dodajDobavljaca("KUP");
    const int kodKupca = id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
                              "Zlg_Nas_Lager, Zlg_Aktivan, Pl_Id) VALUES (1, 5, 'B kod kupca', -1, "
                              "0, -1, :p) RETURNING Zlg_Id"),
                            {{s("p"), kupac}});
    // This location has the higher Zlg_Red_Br and is created later but is expected first, so the
    // rows follow the name.
    const int bezUplata = id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                               "Zlg_Komision, Zlg_Nas_Lager, Zlg_Aktivan, Pl_Id) VALUES (1, 6, "
                               "'A bez uplata', -1, 0, -1, :p) RETURNING Zlg_Id"),
                             {{s("p"), kupac}});
    // One invoice before the period and one inside it: both count in the total of 1333.34, only
    // the second in the period's 333.33.
    const int staro = racun(kodKupca, dan(2026, 5, 1), 1000.01);
    const int novo = racun(kodKupca, dan(2026, 6, 10), 333.33);
    racun(bezUplata, dan(2026, 6, 11), 99.99);
    // The date is a QVariant so that a payment without a date can be written as NULL.
    const auto uplata = [&](int zir, double iznos, const QVariant& d) {
        izvorListe(VrstaListeKr1::UplateRacuna,
                   {{s("Zir_Id"), zir}, {s("Iznos"), iznos}, {s("Datum"), d}});
    };
    uplata(staro, 500.5, dan(2026, 6, 5));
    uplata(staro, 100, dan(2026, 4, 5));
    uplata(novo, 33.33, QVariant());
    // The customer's unlinked money is 700 - 600.5 = 99.5. The line of firm 2 would add 9999 if
    // the firm were not checked.
    for (const auto& [kom, iznos, povezano] :
         {std::tuple{1, 700.0, 600.5}, std::tuple{2, 9999.0, 0.0}})
        izvorListe(VrstaListeKr1::StavkeIzvoda, {{s("Kom_Id"), kom},
                                                 {s("Pl_Id"), kupac},
                                                 {s("Iznos"), iznos},
                                                 {s("Povezano"), povezano}});
    clsKomision k;
    k.NaplataPoKomisionima(dan(2026, 6, 1), dan(2026, 6, 30));
    // All three payments make 633.83, the undated one included, which leaves 1333.34 - 633.83 =
    // 699.51 owed. The 33.33 was paid on the period's invoice, and the 500.5 is the June payment
    // on the older one; the 100 from April counts in the total only. The 99.5 belongs to the
    // customer, so it repeats on both locations.
    EXPECT_EQ(redovi(k.rsLista),
              (QStringList{s("A bez uplata|99.9900||99.9900|99.9900|||99.5000"),
                           s("B kod kupca|1333.3400|633.8300|699.5100|333.3300|33.3300|500.5000|"
                             "99.5000")}));
}

}  // namespace
