// The advance and unlinked payments screen's list, the due list, and the agreement of the
// allocation offer, the open-items statement and the due list on one invoice.
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/kartice/F_PL_Dospeca.h"
#include "finance/kartice/F_Pl_Avansne_Uplate.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/ListaDospeca.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/RaspodelaUplate.h"
#include "finance/uplate/clsUplate.h"
#include "tests/finance/PodaciUplata.h"

#include <QLineEdit>
#include "data/Tekst.h"

using namespace zorel;
using test::dan;

namespace {

class AvansneDb : public test::UplateTest {
  protected:
    void SetUp() override {
        UplateTest::SetUp();
        IzvoriPlKartice::obnovi(db());
    }
    // The rows of the screen's list for the condition, as "Siz_Id:Zatvoreno".
    QStringList lista(const UslovStavkiIzvoda& u, int plId = 0, int flId = 0) {
        clsStavkeIzvoda st;
        st.NapuniListu(0, u);
        RecordSet rs = F_Pl_Avansne_Uplate::Napravi(st.rsLista, plId, flId);
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << rs.value(s("Siz_ID")).toString() + s(":") + rs.value(s("Zatvoreno")).toString();
        r.sort();
        return r;
    }
    static QString red(int siz, const char* zatvoreno = "") {
        return QString::number(siz) + s(":") + QLatin1String(zatvoreno);
    }
};

// Lines settled to the cent drop out; a single link names its document only for the kinds
// the screen examines at load; two links give their total; the partner kinds are filters.
TEST_F(AvansneDb, NepovezaneUplate) {
    const int ziz = izvod(dan(2026, 5, 4));
    const int poslovni = partner("Poslovni"), ostali = partner("Ostali");
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Poslovni_Partner = -1 WHERE Pl_Id = :p"),
                {{s("p"), poslovni}});
    const int osoba =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
           "RETURNING Fl_Id");
    const int zir = racunIzlazni(5000, 0, 1, 42);
    const int rata = dokument("Rata", 3);

    const int naCent = stavka(ziz, 0, 100, poslovni);
    veza(naCent, 0, "Zir_Id", zir, 0, 99.996);
    const int fali = stavka(ziz, 0, 100, poslovni);
    veza(fali, 0, "Zir_Id", zir, 0, 99.99);
    const int saRatom = stavka(ziz, 0, 100, ostali);
    veza(saRatom, 0, "Rata_Id", rata, 0, 40);
    const int dve = stavka(ziz, 0, 100, ostali);
    veza(dve, 0, "Zir_Id", zir, 0, 10);
    veza(dve, 0, "Rata_Id", rata, 0, 20.5);
    const int fizicko = stavka(ziz, 0, 50, {}, osoba);
    const int bez = stavka(ziz, 0, 60);

    const QString dveVeze = modRs::Formatiraj(30.5, s("##,##0.00"));
    EXPECT_EQ(lista({}), (QStringList{red(fali, "IR-42"), red(saRatom), red(dve) + dveVeze,
                                      red(fizicko), red(bez)}));
    UslovStavkiIzvoda pp;
    pp.poslovniPartner = true;
    EXPECT_EQ(lista(pp), QStringList{red(fali, "IR-42")});
    UslovStavkiIzvoda ostala;
    ostala.poslovniPartner = false;
    EXPECT_EQ(lista(ostala), (QStringList{red(saRatom), red(dve) + dveVeze}));
    UslovStavkiIzvoda jedan;
    jedan.plId = ostali;
    EXPECT_EQ(lista(jedan, ostali), (QStringList{red(saRatom), red(dve) + dveVeze}));
    UslovStavkiIzvoda osobe;
    osobe.flId = osoba;
    EXPECT_EQ(lista(osobe, 0, osoba), QStringList{red(fizicko)});
    // Date bounds of the statement.
    UslovStavkiIzvoda kasnije;
    kasnije.od = dan(2026, 5, 5);
    EXPECT_TRUE(lista(kasnije).isEmpty());
    kasnije.od = dan(2026, 5, 4);
    kasnije.doDat = dan(2026, 5, 4);
    EXPECT_EQ(lista(kasnije).size(), 5);
    // After an allocation the line's own text names every kind.
    clsStavkeIzvoda st;
    ASSERT_TRUE(st.PostaviSvojstva(saRatom));
    EXPECT_EQ(st.strZatvorenje, s("RATA-3"));
}

// The due list's rows from a source list: the threshold of one unit, negatives, the bounds, the
// due-by date, the days range (totals still count what it hides) and the euro amounts.
TEST(ListaDospeca, Redovi) {
    using namespace AdoTip;
    QVector<PoljeDefinicija> polja;
    for (const char* p : {"Datum", "Valuta"}) polja.push_back({s(p), adDate, 8});
    for (const char* p : {"Dok", "Br_Dok", "Pl_Naziv", "Pl_PIB", "Prodavac"})
        polja.push_back({s(p), adVarWChar, 100});
    for (const char* p : {"Red_Br", "Pl_Id", "Fl_Id", "Zur_Id", "Pis_Id", "Zir_Id", "Zipr_Id"})
        polja.push_back({s(p), adInteger, 4});
    for (const char* p : {"Duguje", "Potrazuje", "Duguje_EUR", "Potrazuje_EUR"})
        polja.push_back({s(p), adDouble, 8});
    struct Dok {
        int rb;
        QDateTime datum, valuta;
        double d, p;
    };
    const QDate danas(2026, 6, 15);
    const Dok dokumenti[] = {
        {1, dan(2026, 3, 1), dan(2026, 6, 1), 100.99, 100},  // open 0.99
        {2, dan(2026, 3, 1), dan(2026, 6, 1), 101, 100},     // open 1.00, 14 days overdue
        {3, dan(2026, 3, 1), dan(2026, 6, 30), -50, 0},      // a negative debit
        {4, dan(2025, 12, 31), dan(2026, 6, 1), 500, 0},     // before the date bound
        {5, dan(2026, 3, 1), dan(2026, 6, 30), 300, 0},      // due after the due-by date
        {6, dan(2026, 3, 1), QDateTime(), 200, 0},           // no due date
        {7, dan(2026, 3, 1), dan(2026, 4, 1), 800, 100},     // 75 days overdue
    };
    RecordSet izvor = RecordSet::napravi(polja);
    for (const Dok& d : dokumenti)
        izvor.dodajRed({d.datum, d.valuta.isValid() ? QVariant(d.valuta) : QVariant(), s("IR"),
                        s("B"), s("Kupac"), s("100"), s(" Pera "), d.rb, 1, 0, 0, 0, d.rb, 0, d.d,
                        d.p, d.d / 100, d.p / 100});
    izvor.zavrsiUcitavanje();

    const auto redovi = [&](const ListaDospeca::Selekcija& sel, ListaDospeca::Zbirovi* z) {
        RecordSet rs = ListaDospeca::Napravi(izvor, sel, danas, {}, z);
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << rs.value(s("Zir_Id")).toString() + s("/") +
                     QString::number(rs.value(s("Dug_U_Valuti")).toDouble()) + s("/") +
                     QString::number(rs.value(s("Ukupan_Dug")).toDouble()) + s("/") +
                     rs.value(s("Rok")).toString();
        return r;
    };
    ListaDospeca::Selekcija sel;
    sel.dtOd = dan(2026, 1, 1);
    sel.dtDo = dan(2026, 12, 31);
    sel.dtValutaDo = dan(2026, 6, 22);
    ListaDospeca::Zbirovi z;
    EXPECT_EQ(redovi(sel, &z), (QStringList{s("2/1/1/-14"), s("5/0/300/15"), s("7/700/700/-75")}));
    // The document without a due date is listed and counted, but the range hides it.
    EXPECT_DOUBLE_EQ(z.ukupanDug, 1201);
    EXPECT_DOUBLE_EQ(z.dugUValuti, 901);

    struct Slucaj {
        const char* opis;
        std::function<void(ListaDospeca::Selekcija&)> izmena;
        QStringList ocekivano;
        double ukupno;
    };
    const Slucaj slucajevi[] = {
        {"minusi",
         [](auto& x) { x.blnPrikazatiMinuse = true; },
         {s("2/1/1/-14"), s("3/0/-50/15"), s("5/0/300/15"), s("7/700/700/-75")},
         1151},
        {"bez granica datuma",
         [](auto& x) {
             x.dtOd = {};
             x.dtDo = {};
         },
         {s("2/1/1/-14"), s("4/500/500/-14"), s("5/0/300/15"), s("7/700/700/-75")},
         1701},
        {"valuta od",
         [](auto& x) { x.dtValutaOd = dan(2026, 5, 1); },
         {s("2/1/1/-14"), s("5/0/300/15")},
         501},
        {"rok -30 do 0",
         [](auto& x) {
             x.lngRokOd = -30;
             x.lngRokDo = 0;
         },
         {s("2/1/1/-14")},
         1201},
        {"evri", [](auto& x) { x.blnDinari = false; }, {s("5/0/3/15"), s("7/7/7/-75")}, 12},
        {"evri inostrani",
         [](auto& x) {
             x.blnDinari = false;
             x.blnIno = true;
         },
         {s("2/1/1/-14"), s("5/0/300/15"), s("7/700/700/-75")},
         1201},
    };
    for (const Slucaj& c : slucajevi) {
        ListaDospeca::Selekcija x = sel;
        c.izmena(x);
        ListaDospeca::Zbirovi zz;
        EXPECT_EQ(redovi(x, &zz), c.ocekivano) << c.opis;
        EXPECT_NEAR(zz.ukupanDug, c.ukupno, 1e-9) << c.opis;
    }
    // Suppliers: the open amount is credit less debit.
    ListaDospeca::Selekcija dob = sel;
    dob.strTip = s("dobavljaci");
    EXPECT_EQ(redovi(dob, nullptr),
              (QStringList{s("2/-1/-1/-14"), s("5/0/-300/15"), s("7/-700/-700/-75")}));
}

// One invoice partly paid: the allocation offer, the open-items statement and the due list
// show the same open amount; the screen's text filter narrows within the days range.
TEST_F(AvansneDb, IsteOtvoreneStavke) {
    const int pl = partner("Kupac d.o.o.");
    const int zir =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, "
           "Zir_Vrednost) VALUES (1, :p, 7, '7/26', :d, :v, 1000) RETURNING Zir_Id",
           {{s("p"), pl}, {s("d"), dan(2026, 5, 1)}, {s("v"), dan(2026, 6, 10)}});
    const int drugi =
        id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, "
           "Zir_Vrednost) VALUES (1, :p, 8, '8/26', :d, :v, 50) RETURNING Zir_Id",
           {{s("p"), pl}, {s("d"), dan(2026, 5, 1)}, {s("v"), dan(2026, 1, 10)}});
    const int siz = stavka(izvod(dan(2026, 5, 20)), 0, 300, pl);
    veza(siz, 0, "Zir_Id", zir, 0, 300);
    const int nova = stavka(izvod(dan(2026, 6, 1)), 0, 100, pl);

    RaspodelaUplate::Ulaz u;
    u.lngPlId = pl;
    u.lngSizId = nova;
    u.dblPotrazuje = 100;
    u.dtDatumIzvoda = dan(2026, 6, 1);
    RaspodelaUplate r(u);
    ASSERT_TRUE(r.Ucitaj());
    double ponuda = 0;
    for (r.rsZ.MoveFirst(); !r.rsZ.Eof(); r.rsZ.MoveNext())
        if (r.rsZ.value(s("Zir_Id")).toInt() == zir) ponuda = r.rsZ.value(s("Saldo")).toDouble();

    clsUplate up;
    up.IzlistajIosKupca(pl, dan(2026, 6, 15));
    RecordSet ios = ListaIOS::Napravi(up.rsIOS, true, QDate(2026, 6, 15), QDate(2026, 6, 22),
                                      QDate(2026, 6, 15));
    double uIos = 0;
    for (ios.MoveFirst(); !ios.Eof(); ios.MoveNext())
        if (ios.value(s("Zir_Id")).toInt() == zir) uIos = ios.value(s("Ukupan_Dug")).toDouble();

    ListaDospeca::Selekcija sel;
    sel.dtOd = dan(2026, 1, 1);
    sel.dtDo = dan(2026, 12, 31);
    sel.dtValutaDo = dan(2026, 6, 22);
    RecordSet dosp = ListaDospeca::Izlistaj(sel, QDate(2026, 6, 15));
    double uDospecima = 0;
    for (dosp.MoveFirst(); !dosp.Eof(); dosp.MoveNext())
        if (dosp.value(s("Zir_Id")).toInt() == zir)
            uDospecima = dosp.value(s("Ukupan_Dug")).toDouble();
    EXPECT_DOUBLE_EQ(ponuda, 700);
    EXPECT_DOUBLE_EQ(uIos, 700);
    EXPECT_DOUBLE_EQ(uDospecima, 700);

    // The screen: the range keeps the invoice overdue by 5 days, not the other (156 days);
    // a text filter matching both still shows only the first; the totals count both.
    F_PL_Dospeca f;
    f.sel = sel;
    f.sel.lngRokOd = -30;
    f.sel.lngRokDo = 0;
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_DOUBLE_EQ(f.zbirovi().ukupanDug, 750);
    f.PrikaziFilter(true);
    f.txtFilter(1)->setText(s("Kupac"));
    f.Filtriraj();
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(s("Zir_Id")).toInt(), zir);
    EXPECT_EQ(f.vrednost(s("Dokument")).toString(), s("IR br.  7"));
    EXPECT_EQ(f.vrednost(s("Pl_Naziv")).toString(), s("Kupac d.o.o. ()"));
    // One line per partner.
    RecordSet z = f.Zbirno();
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(z.value(s("Br_Dok")).toString(), s(" 1"));
    EXPECT_DOUBLE_EQ(z.value(s("Ukupan_Dug")).toDouble(), 700);
    (void)drugi;
}

}  // namespace
