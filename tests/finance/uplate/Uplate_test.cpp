#include "core/modStandardneFunkcije.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/uplate/clsUplate.h"
#include "sales/izlazne/RegistracijaUplata.h"
#include "tests/finance/PodaciUplata.h"

using namespace zorel;
using test::dan;

namespace {

class UplateDb : public test::UplateTest {
  protected:
    // An exchange-difference calculation dated `d` that applied `kurs` to the outgoing invoice.
    void obracun(int zirId, const QDateTime& d, double kurs) {
        const int zokr =
            id("INSERT INTO Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Datum, "
               "Zokr_Kurs) VALUES (1, :d, :k) RETURNING Zokr_Id",
               {{QStringLiteral("d"), d}, {QStringLiteral("k"), kurs}});
        id("INSERT INTO Stv_Obracuni_Kursnih_Razlika (Zokr_Id, Zir_Id) VALUES (:z, :i) "
           "RETURNING Sokr_Id",
           {{QStringLiteral("z"), zokr}, {QStringLiteral("i"), zirId}});
    }
};

// The exchange difference of a foreign-currency line: each linked amount in the statement's
// currency valued at the statement's rate less the document's, or less the rate a calculation
// dated up to the statement last applied; a loan repaid from the account counts only in the
// register's column; a statement without a rate gives 0.
TEST_F(UplateDb, KursnaRazlika) {
    struct Slucaj {
        const char* opis;
        double kursIzvoda;
        const char* kolona;  // the document the link pays
        double kursDokumenta;
        double duguje, potrazuje;
        double obracunKurs;  // 0: no calculation
        QDateTime obracunDan;
        double ocekivano, ocekivanoZaPrikaz;
    };
    const QDateTime danIzvoda = dan(2026, 5, 4);
    const Slucaj slucajevi[] = {
        {"izlazni", 118, "Zir_Id", 117, 0, 11800, 0, {}, 100, 100},
        {"posle obracuna", 118, "Zir_Id", 117, 0, 11800, 116, dan(2026, 4, 1), 200, 200},
        {"obracun posle izvoda", 118, "Zir_Id", 117, 0, 11800, 116, dan(2026, 6, 1), 100, 100},
        {"ulazni", 118, "Zur_Id", 119, 11800, 0, 0, {}, -100, -100},
        {"vracen kredit", 118, "Kre_Id", 117, 11800, 0, 0, {}, 0, 100},
        {"primljen kredit", 118, "Kre_Id", 117, 0, 11800, 0, {}, 100, 100},
        {"bez kursa dokumenta", 118, "Zir_Id", 0, 0, 11800, 0, {}, 0, 0},
        {"izvod bez kursa", 0, "Zir_Id", 117, 0, 11800, 0, {}, 0, 0},
    };
    for (const Slucaj& c : slucajevi) {
        const int ziz = izvod(danIzvoda, c.kursIzvoda, true);
        const int siz = stavka(ziz, c.duguje, c.potrazuje);
        const QString kolona = QLatin1String(c.kolona);
        int dok = 0;
        if (kolona == QLatin1String("Zir_Id")) {
            dok = racunIzlazni(11800, c.kursDokumenta);
            if (c.obracunKurs > 0) obracun(dok, c.obracunDan, c.obracunKurs);
        } else {
            dok = dokument(kolona == QLatin1String("Zur_Id") ? "Zur" : "Kre", 1, c.kursDokumenta);
        }
        veza(siz, 0, c.kolona, dok, c.duguje, c.potrazuje);
        clsStavkeIzvoda s;
        EXPECT_NEAR(s.IzracunajKursnuRazliku(siz), c.ocekivano, 1e-9) << c.opis;
        EXPECT_NEAR(s.IzracunajKursnuRazlikuZaPrikaz(siz, ziz, c.kursIzvoda), c.ocekivanoZaPrikaz,
                    1e-9)
            << c.opis;
    }
}

// A customer's unlinked money, statements and cash desk together: a - d + h - r, with a line
// whose person is Null counting as person 0; an invoice's linked sum and last payment date,
// statements before the cash desk.
TEST_F(UplateDb, SumeRacuna) {
    const int kupac = partner(), drugi = partner("Drugi");
    const int zir = racunIzlazni(9000), gotovinski = racunIzlazni(1000);
    const int siz = stavka(izvod(dan(2026, 5, 4)), 0, 5000, kupac);
    veza(siz, 0, "Zir_Id", zir, 0, 3000);
    stavka(izvod(dan(2026, 5, 6)), 0, 700, drugi);
    const int sblg = stavkaBlagajne(blagajna(dan(2026, 5, 10)), 1000, 0, kupac);
    veza(0, sblg, "Zir_Id", gotovinski, 0, 1000);
    const int sblg2 = stavkaBlagajne(blagajna(dan(2026, 5, 12)), 200, 0, kupac);
    veza(0, sblg2, "Zir_Id", zir, 0, 200);

    clsStavkeIzvoda s;
    EXPECT_DOUBLE_EQ(s.DajUkupanNepovezanIznosKupca(kupac, 0), 2000);
    EXPECT_DOUBLE_EQ(s.DajUkupanNepovezanIznosKupca(kupac, -3), 2000);
    EXPECT_DOUBLE_EQ(s.DajUkupanNepovezanIznosKupca(drugi, 0), 700);
    EXPECT_DOUBLE_EQ(s.DajUkupanNepovezanIznosKupca(kupac, 5), 0);
    EXPECT_DOUBLE_EQ(s.DajUkupanNepovezanIznosKupca(0, 0), 0);

    // Offered to the invoice screens.
    EXPECT_DOUBLE_EQ(sales::izlazne::PovezanIznosPoRacunu(zir), 3200);
    EXPECT_DOUBLE_EQ(sales::izlazne::NepovezanIznosKupca(kupac, 0), 2000);
    EXPECT_EQ(sales::izlazne::DatumZadnjeUplatePoRacunu(zir), dan(2026, 5, 4));
    EXPECT_EQ(s.DajDatumZadnjeUplatePoRacunu(gotovinski), dan(2026, 5, 10));
    EXPECT_EQ(s.DajDatumZadnjeUplatePoRacunu(racunIzlazni(5)),
              modStandardneFunkcije::DajDatumPolja(QVariant()));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The links of a document: one id, or an outgoing invoice and one of its instalments together;
// statement and cash payments alike.
TEST_F(UplateDb, ListaPoRacunu) {
    const int zir = racunIzlazni(1000);
    const int rata = dokument("Rata", 1), drugaRata = dokument("Rata", 2);
    const int siz = stavka(izvod(dan(2026, 5, 4)), 0, 900);
    const int sblg = stavkaBlagajne(blagajna(dan(2026, 5, 5)), 100, 0);
    const int naRacun = veza(siz, 0, "Zir_Id", zir, 0, 500);
    const int gotovina = veza(0, sblg, "Zir_Id", zir, 0, 100);
    const int naRatu = veza(siz, 0, "Rata_Id", rata, 0, 300);
    veza(siz, 0, "Rata_Id", drugaRata, 0, 100);

    struct Slucaj {
        RacuniUplate r;
        QList<int> ocekivano;
    };
    const Slucaj slucajevi[] = {
        {{.zirId = zir}, {naRacun, gotovina}},
        {{.zirId = zir, .rataId = rata}, {naRacun, gotovina, naRatu}},
        {{}, {}},
    };
    clsUplate u;
    for (const Slucaj& c : slucajevi) {
        u.IzlistajPoRacunu(c.r);
        QList<int> ids;
        for (u.rsLista.MoveFirst(); !u.rsLista.Eof(); u.rsLista.MoveNext())
            ids << u.rsLista.value(QStringLiteral("Upl_Id")).toInt();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ocekivano);
    }
    u.IzlistajPoRacunu({.zirId = zir});
    ASSERT_TRUE(u.rsLista.Find(QStringLiteral("Upl_Id = ") + QString::number(gotovina)));
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(u.rsLista.value(QStringLiteral("Zblg_Datum"))),
              dan(2026, 5, 5));
    EXPECT_TRUE(u.rsLista.value(QStringLiteral("Ziz_Datum")).isNull());
}

// Adding stores the id columns that are not set as Null; a change and a delete answer what the
// procedure did.
TEST_F(UplateDb, DodajIzmeniBrisi) {
    const int siz = stavka(izvod(dan(2026, 5, 4)), 500, 0);
    const int zur = dokument("Zur", 3);
    clsUplate u;
    DokumentUplate d;
    d.zurId = zur;
    const int upl = u.Dodaj(siz, 0, d, 500, 0, false, true);
    ASSERT_GT(upl, 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate WHERE Sblg_Id IS NULL AND Zir_Id IS NULL AND "
                   "Upl_Kamata <> 0 AND Upl_Glavnica = 0"),
              1);
    EXPECT_TRUE(u.Izmeni(upl, 450, 0));
    u.Vidi(upl);
    EXPECT_DOUBLE_EQ(u.rsJedna.value(QStringLiteral("Upl_Duguje")).toDouble(), 450);

    TestKuka::postavi(1);
    EXPECT_FALSE(u.Brisi(upl));
    TestKuka::resetuj();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 1);
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(u.Brisi(upl));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 0);
}

// The unpaid outgoing invoices are the active firm's only.
TEST_F(UplateDb, DugovanjaAktivneFirme) {
    test::dodajFirmu(db(), 2);
    const int placen = racunIzlazni(1000, 0, 1, 1), delimicno = racunIzlazni(1000, 0, 1, 2);
    racunIzlazni(700, 0, 2, 3);
    const int siz = stavka(izvod(dan(2026, 5, 4)), 0, 1500);
    veza(siz, 0, "Zir_Id", placen, 0, 1000.005);
    veza(siz, 0, "Zir_Id", delimicno, 0, 500);
    clsUplate u;
    u.IzlistajDugovanja({}, {}, 0, 0);
    ASSERT_EQ(u.rsLista.RecordCount(), 1);
    EXPECT_EQ(u.rsLista.value(QStringLiteral("Zir_Id")).toInt(), delimicno);
    EXPECT_DOUBLE_EQ(u.rsLista.value(QStringLiteral("Uplaceno")).toDouble(), 500);
    u.IzlistajDugovanja({}, {}, 2, 0);
    EXPECT_EQ(u.rsLista.RecordCount(), 0);
}

}  // namespace
