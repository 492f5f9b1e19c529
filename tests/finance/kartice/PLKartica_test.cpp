// The partner card views over their sources, and the card lists of clsPLKartica.
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "finance/kartice/F_PL_IOS.h"
#include "finance/kartice/F_PL_IOS_Sel.h"
#include "finance/kartice/F_PL_Kartica.h"
#include "finance/kartice/F_PL_Kartica_Sel.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/ListaKartice.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/kartice/rptIOS.h"
#include "finance/kartice/rptPlKartica.h"
#include "finance/uplate/clsUplate.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/NaredbeSqlite.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/DatumPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <cstring>
#include "data/Tekst.h"

using namespace zorel;
using Porodica = IzvoriPlKartice::Porodica;

namespace {

QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class PLKarticaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        IzvoriPlKartice::obnovi(db());
        banka_ = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
        racun_ =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') "
               "RETURNING Tr_Id",
               {{s("b"), banka_}});
        eur_ =
            id("INSERT INTO Valute (Val_Sifra, Val_Oznaka) VALUES ('999', 'XEU') RETURNING "
               "Val_Id");
        status_ = id("INSERT INTO Status_Racuna (Sr_Naziv) VALUES ('Sporno') RETURNING Sr_Id");
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toInt();
    }
    int partner(const char* naziv = "Kupac") {
        return id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                  {{s("n"), QLatin1String(naziv)}});
    }
    int osoba() {
        return id(
            "INSERT INTO Fizicka_Lica (Fl_Ime, Fl_Prezime) VALUES ('Pera', 'Peric') "
            "RETURNING Fl_Id");
    }
    int izlazni(int plId, const QDateTime& d, double vrednost, const QVariant& srId = {},
                const QVariant& valId = {}, double kurs = 0, const QVariant& flId = {}) {
        return id(
            // Every invoice has the ordinal 7 and the number 7/26, as invoices stored before the
            // ordinal and the number were kept unique (each marked apart).
            "INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
            "Zir_Valuta, Zir_Vrednost, Sr_Id, Val_Id, Zir_Kurs, Zir_Red_Br_Ponovljen, "
            "Zir_Br_Dok_Ponovljen) VALUES (1, :p, :f, 7, '7/26', :d, :d, :v, :s, :val, :k, "
            "(SELECT COUNT(*) + 1 FROM Zi_Rac), (SELECT COUNT(*) + 1 FROM Zi_Rac)) "
            "RETURNING Zir_Id",
            {{s("p"), plId > 0 ? QVariant(plId) : QVariant()},
             {s("f"), flId},
             {s("d"), d},
             {s("v"), vrednost},
             {s("s"), srId},
             {s("val"), valId},
             {s("k"), kurs}});
    }
    int ulazni(int plId, const QDateTime& d, double vrednost, const QDateTime& knjizeno = {}) {
        return id(
            "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
            "Zur_Datum_Knjizenja, Zur_Vrednost) VALUES (1, :p, 3, 'U-3', :d, :dk, :v) "
            "RETURNING Zur_Id",
            {{s("p"), plId},
             {s("d"), d},
             {s("dk"), knjizeno.isValid() ? QVariant(knjizeno) : QVariant()},
             {s("v"), vrednost}});
    }
    // A statement line of a partner; a foreign-currency statement when valId is given.
    int izvod(int plId, const QDateTime& d, double duguje, double potrazuje,
              const QVariant& valId = {}, double kurs = 0) {
        const int z =
            id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Val_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, "
               "Ziz_Datum, "
               "Ziz_Kurs, Ziz_Devizni) VALUES (1, :t, :val, 1, (SELECT COALESCE(MAX(Ziz_Id), 0) + "
               "1 FROM Zag_Izv), :d, :k, :dv) RETURNING "
               "Ziz_Id",
               {{s("t"), racun_},
                {s("val"), valId},
                {s("d"), d},
                {s("k"), kurs},
                {s("dv"), valId.isValid() ? -1 : 0}});
        return id(
            "INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, Siz_Potrazuje) "
            "VALUES (:z, :p, 1, :d, :po) RETURNING Siz_Id",
            {{s("z"), z}, {s("p"), plId}, {s("d"), duguje}, {s("po"), potrazuje}});
    }
    int blagajna(int plId, const QDateTime& d, double uplata, double isplata) {
        const int z =
            id("INSERT INTO Zag_Blag (Kom_Id, Zblg_Red_Br, Zblg_Red_Br_Ponovljen, Zblg_Datum) "
               "VALUES (1, 1, (SELECT COALESCE(MAX(Zblg_Id), 0) + 1 FROM Zag_Blag), :d) "
               "RETURNING Zblg_Id",
               {{s("d"), d}});
        return id(
            "INSERT INTO Stv_Blag (Zblg_Id, Pl_Id, Sblg_Red_Br, Sblg_Uplata, "
            "Sblg_Isplata) VALUES (:z, :p, 1, :u, :i) RETURNING Sblg_Id",
            {{s("z"), z}, {s("p"), plId}, {s("u"), uplata}, {s("i"), isplata}});
    }
    void veza(const char* kolona, int id, int zirId, double iznos) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Uplate (%1, Zir_Id, Upl_Potrazuje) VALUES (:i, "
                                   ":z, :p)")
                        .arg(QLatin1String(kolona)),
                    {{s("i"), id}, {s("z"), zirId}, {s("p"), iznos}});
    }

    // A link of a money line (Siz_Id / Sblg_Id) to a document of any kind.
    void vezaDok(const char* novac, int id, const char* dok, int dokId, double duguje,
                 double potrazuje) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Uplate (%1, %2, Upl_Duguje, Upl_Potrazuje) VALUES "
                                   "(:i, :d, :du, :p)")
                        .arg(QLatin1String(novac), QLatin1String(dok)),
                    {{s("i"), id}, {s("d"), dokId}, {s("du"), duguje}, {s("p"), potrazuje}});
    }
    void kurs(const char* oznaka, const QDateTime& d, double srednji) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum, Kurs_Srednji) SELECT Val_Id, "
                      ":d, :k FROM Valute WHERE Val_Oznaka = :o"),
                    {{s("d"), d}, {s("k"), srednji}, {s("o"), QLatin1String(oznaka)}});
    }

    // The extended card of a legal person of the kind ("kupci", "dobavljaci").
    static RecordSet prosirena(int plId, const char* tip) {
        clsPLKartica k;
        ListaKartice::Postavke ps;
        ps.plId = plId;
        ps.tip = QLatin1String(tip);
        ps.standardna = false;
        return ListaKartice::Napravi(k, ps);
    }

    // The list as "Opis D/P" texts in order, amounts rounded to cents, an empty amount "-".
    static QStringList redovi(RecordSet rs, const char* d = "Duguje", const char* p = "Potrazuje") {
        const auto iznos = [](const QVariant& v) {
            return v.isNull() ? s("-") : QString::number(std::round(v.toDouble() * 100) / 100);
        };
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << rs.value(s("Opis")).toString() + s(" ") + iznos(rs.value(QLatin1String(d))) +
                     s("/") + iznos(rs.value(QLatin1String(p)));
        return r;
    }
    // The statement's rows of a side on the day (the due date and today the same day).
    static RecordSet iosLista(int plId, bool kupac, const QDate& naDan,
                              ListaIOS::Zbirovi* zb = nullptr) {
        clsUplate u;
        const QDateTime d(naDan, QTime(0, 0));
        if (kupac)
            u.IzlistajIosKupca(plId, d);
        else
            u.IzlistajIosDobavljaca(plId, d, false);
        return ListaIOS::Napravi(u.rsIOS, kupac, naDan, naDan, naDan, zb);
    }
    static QStringList sortirani(QStringList l) {
        std::sort(l.begin(), l.end());
        return l;
    }

    test::TestRukovalac poruke;
    int banka_ = 0, racun_ = 0, eur_ = 0, status_ = 0;
};

// The view of a card kind: the card queries' suffixes, compared without regard to case, and
// only from the family's own list.
TEST(PLKartica, PogledPoVrsti) {
    struct Slucaj {
        Porodica porodica;
        const char* vrsta;
        bool predracuni, devizna;
        const char* pogled;
    };
    const Slucaj slucajevi[] = {
        {Porodica::PlDinarska, "kupci", false, false, "Q_PL_Kartica_kup"},
        {Porodica::PlDinarska, "kupci", true, false, "Q_PL_Kartica_kup_pred"},
        {Porodica::PlDinarska, "dobavljaci", false, false, "Q_PL_Kartica_dob"},
        {Porodica::PlDinarska, "dobavljaci", true, false, "Q_PL_Kartica_dob_pred"},
        {Porodica::PlDinarska, "zbirno", true, false, "Q_PL_Kartica_sve_pred"},
        {Porodica::PlDinarska, "sve", true, false, "Q_PL_Kartica"},
        {Porodica::FlDinarska, "zbirno", false, false, "Q_FL_Kartica_sve"},
        {Porodica::PlDevizna, "kupci", true, true, "Q_PL_Devizna_Kartica_kup"},
        {Porodica::PlDevizna, "zbirno", false, true, "Q_PL_Devizna_Kartica_sve"},
        {Porodica::FlDevizna, "dobavljaci", false, true, "Q_FL_Devizna_Kartica_dob"},
        {Porodica::FlDevizna, "", false, true, "Q_FL_Devizna_Kartica"},
    };
    for (const Slucaj& c : slucajevi) {
        const QString sufiks = c.devizna ? clsPLKartica::SufiksDevizne(s(c.vrsta))
                                         : clsPLKartica::SufiksDinarske(s(c.vrsta), c.predracuni);
        EXPECT_EQ(IzvoriPlKartice::pogled(c.porodica, sufiks), s(c.pogled)) << c.pogled;
    }
    // Not in the family's list: the plain view.
    EXPECT_EQ(IzvoriPlKartice::pogled(Porodica::FlDevizna, s("_kup_pred")),
              s("Q_FL_Devizna_Kartica"));
    EXPECT_EQ(IzvoriPlKartice::pogled(Porodica::PlDinarska, s("; DROP TABLE x")),
              s("Q_PL_Kartica"));
    EXPECT_EQ(IzvoriPlKartice::pogledi(Porodica::PlDinarska).size(), 12);
    EXPECT_EQ(IzvoriPlKartice::pogledi(Porodica::FlDinarska).size(), 10);
    EXPECT_EQ(IzvoriPlKartice::pogledi(Porodica::PlDevizna).size(), 7);
    EXPECT_EQ(IzvoriPlKartice::pogledi(Porodica::FlDevizna).size(), 4);
}

// The date columns hold dates on both engines (SQLite's "DONOS" row binds its start as a
// value, which gives the union no declared type), so the card's grid shows them as dates.
void datumiSuDatumi(RecordSet rs, const char* gde) {
    for (int i = 0; i < rs.FieldCount(); ++i) {
        if (!rs.definicija(i).ime.startsWith(QLatin1String("Datum"))) continue;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (rs.value(i).isNull()) continue;  // a column of Nulls only has nothing to go by
            EXPECT_EQ(rs.definicija(i).tip, AdoTip::adDBTimeStamp) << gde;
            EXPECT_EQ(rs.value(i).typeId(), QMetaType::QDateTime)
                << gde << " " << rs.definicija(i).ime.toStdString();
        }
    }
}

// Every view of a family has the family's columns in their order.
TEST_F(PLKarticaDb, KolonePogleda) {
    const QString dinPl =
        s("Kom_Id Pl_Id Datum Datum_Knjizenja Datum_Valute Opis Red_Br Br_Dok "
          "Lager Duguje Potrazuje Id Napomena");
    const QString dinFl =
        s("Kom_Id Fl_Id Datum Opis Red_Br Br_Dok Lager Duguje Potrazuje Id Napomena");
    const QString dev =
        s("Kom_Id %1 Datum Opis Red_Br Br_Dok Val_Id Val_Oznaka Duguje_Din "
          "Potrazuje_Din Kurs Duguje_Dev Potrazuje_Dev Id Napomena");
    const std::pair<Porodica, QString> porodice[] = {
        {Porodica::PlDinarska, dinPl},
        {Porodica::FlDinarska, dinFl},
        {Porodica::PlDevizna, dev.arg(s("Pl_Id"))},
        {Porodica::FlDevizna, dev.arg(s("Fl_Id"))},
    };
    for (const auto& [p, kolone] : porodice)
        for (const QString& v : IzvoriPlKartice::pogledi(p)) {
            const RecordSet rs = Sql::upit(db(), s("SELECT * FROM ") + v + s(" WHERE 1 = 0"));
            QStringList imena;
            for (int i = 0; i < rs.FieldCount(); ++i) imena << rs.definicija(i).ime;
            EXPECT_EQ(imena.join(QLatin1Char(' ')), kolone) << v.toStdString();
        }
}

// The lines of each side: a customer's invoices and the money received on the customer card, a
// supplier's invoices and the money paid out on the supplier card, both on the summary card;
// the posting-date views date a supplier invoice by its posting date.
TEST_F(PLKarticaDb, StranePogleda) {
    const int p = partner();
    izlazni(p, dan(2026, 3, 1), 1000);
    ulazni(p, dan(2026, 3, 2), 400, dan(2026, 4, 20));
    izvod(p, dan(2026, 3, 5), 100, 300);
    blagajna(p, dan(2026, 3, 6), 50, 20);
    const int f = osoba();
    izlazni(0, dan(2026, 3, 1), 70, {}, {}, 0, f);

    struct Slucaj {
        const char* pogled;
        const char* redovi;
    };
    const Slucaj slucajevi[] = {
        {"Q_PL_Kartica_kup", "BLG 0/50|IR 1000/0|Izvod 0/300"},
        {"Q_PL_Kartica_dob", "BLG 20/0|Izvod 100/0|UR 0/400"},
        {"Q_PL_Kartica_sve", "BLG 0/50|BLG 20/0|IR 1000/0|Izvod 0/300|Izvod 100/0|UR 0/400"},
        {"Q_PL_Kartica", "BLG 0/50|BLG 20/0|IR 1000/0|Izvod 0/300|Izvod 100/0|UR 0/400"},
        {"Q_PL_Kartica_dob_pred", "BLG 20/0|Izvod 100/0|UR 0/400"},
        {"Q_FL_Kartica_kup", "IR 70/0"},
        {"Q_FL_Kartica_dob", ""},
    };
    for (const Slucaj& c : slucajevi) {
        const RecordSet rs = Sql::upit(
            db(),
            s("SELECT * FROM ") + s(c.pogled) + s(" WHERE Kom_Id = 1 AND ") +
                (QLatin1String(c.pogled).startsWith(QLatin1String("Q_FL")) ? s("Fl_Id = :p")
                                                                           : s("Pl_Id = :p")),
            {{s("p"), QLatin1String(c.pogled).startsWith(QLatin1String("Q_FL")) ? f : p}});
        EXPECT_EQ(sortirani(redovi(rs)).join(QLatin1Char('|')), s(c.redovi)) << c.pogled;
        datumiSuDatumi(rs, c.pogled);
    }
    const QVariant knj =
        Sql::skalar(db(), s("SELECT Datum FROM Q_PL_Kartica_knj_dob WHERE Opis = 'UR'"));
    EXPECT_EQ(knj.toDateTime().date(), QDate(2026, 4, 20));
}

// The dinar card: without a start no "DONOS"; with one a "DONOS" row first whose sums are
// empty when nothing is earlier; the end limits the lines.
TEST_F(PLKarticaDb, DinarskaKartica) {
    const int p = partner();
    izlazni(p, dan(2026, 1, 10), 1000);
    izvod(p, dan(2026, 1, 20), 0, 400);
    izlazni(p, dan(2026, 2, 10), 500);
    izvod(p, dan(2026, 3, 10), 0, 200);

    struct Slucaj {
        const char* opis;
        QDateTime od, doDana;
        const char* redovi;
    };
    const Slucaj slucajevi[] = {
        {"no start, end", {}, dan(2026, 2, 28), "IR 1000/0|Izvod 0/400|IR 500/0"},
        {"no earlier lines",
         dan(2026, 1, 1),
         {},
         "DONOS -/-|IR 1000/0|Izvod 0/400|IR 500/0|"
         "Izvod 0/200"},
        {"start and end", dan(2026, 2, 1), dan(2026, 2, 28), "DONOS 1000/400|IR 500/0"},
        {"after every line", dan(2026, 4, 1), {}, "DONOS 1500/600"},
    };
    for (const Slucaj& c : slucajevi) {
        clsPLKartica k;
        k.NapuniListu(p, 0, s("kupci"), c.od, c.doDana, false);
        EXPECT_EQ(redovi(k.rsLista).join(QLatin1Char('|')), s(c.redovi)) << c.opis;
        datumiSuDatumi(k.rsLista, c.opis);
    }
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// The invoice-status limit: "d" keeps the invoices of the status and the statement and cash
// lines linked to them, "n" the rest; the "DONOS" sums follow the limit.
TEST_F(PLKarticaDb, UslovStatusa) {
    const int p = partner();
    const int sporan = izlazni(p, dan(2026, 1, 5), 1000, status_);
    const int obican = izlazni(p, dan(2026, 1, 6), 600);
    veza("Siz_Id", izvod(p, dan(2026, 1, 10), 0, 300), sporan, 300);
    veza("Siz_Id", izvod(p, dan(2026, 1, 11), 0, 200), obican, 200);
    veza("Sblg_Id", blagajna(p, dan(2026, 1, 12), 50, 0), sporan, 50);
    blagajna(p, dan(2026, 1, 13), 30, 0);
    ulazni(p, dan(2026, 1, 14), 90);

    struct Slucaj {
        bool isti;
        QDateTime od;
        const char* redovi;
    };
    const Slucaj slucajevi[] = {
        {true, {}, "IR 1000/0|Izvod 0/300|BLG 0/50|UR 0/90"},
        {false, {}, "IR 600/0|Izvod 0/200|BLG 0/30|UR 0/90"},
        {true, dan(2026, 1, 11), "DONOS 1000/300|BLG 0/50|UR 0/90"},
        {false, dan(2026, 1, 11), "DONOS 600/0|Izvod 0/200|BLG 0/30|UR 0/90"},
    };
    for (const Slucaj& c : slucajevi) {
        clsPLKartica k;
        k.NapuniListu(p, 0, s("zbirno"), c.od, {}, false, {status_, c.isti});
        EXPECT_EQ(redovi(k.rsLista).join(QLatin1Char('|')), s(c.redovi))
            << (c.isti ? "d " : "n ") << c.od.toString().toStdString();
    }
}

// The foreign-currency card of one year: a "PS" row a currency nets the earlier years, dinars
// and currency apart, and has empty amounts where they balance.
TEST_F(PLKarticaDb, DeviznaKarticaPS) {
    struct Slucaj {
        const char* opis;
        double racun, kursRacuna, uplata, kursUplate;
        const char* redovi;  // Opis Duguje_Din/Potrazuje_Din Duguje_Dev/Potrazuje_Dev
    };
    const Slucaj slucajevi[] = {
        {"D > P", 1000, 100, 400, 100, "PS 600/0 6/0|IR 200/0 2/0"},
        {"D < P", 1000, 100, 1500, 100, "PS 0/500 0/5|IR 200/0 2/0"},
        {"D = P", 1000, 100, 1000, 100, "PS -/- -/-|IR 200/0 2/0"},
        {"mixed signs", 1000, 100, 900, 80, "PS 100/0 0/1.25|IR 200/0 2/0"},
    };
    for (const Slucaj& c : slucajevi) {
        const int p = partner();
        izlazni(p, dan(2025, 5, 1), c.racun, {}, eur_, c.kursRacuna);
        izvod(p, dan(2025, 6, 1), 0, c.uplata, eur_, c.kursUplate);
        izlazni(p, dan(2026, 2, 1), 200, {}, eur_, 100);
        izlazni(p, dan(2026, 2, 2), 300);  // dinars only: not on the foreign-currency card
        clsPLKartica k;
        k.NapuniDeviznuListu(p, 0, s("kupci"), 2026);
        const QStringList din = redovi(k.rsLista, "Duguje_Din", "Potrazuje_Din");
        const QStringList dev = redovi(k.rsLista, "Duguje_Dev", "Potrazuje_Dev");
        QStringList r;
        for (int i = 0; i < din.size(); ++i) r << din[i] + dev[i].mid(dev[i].indexOf(' '));
        EXPECT_EQ(r.join(QLatin1Char('|')), s(c.redovi)) << c.opis;
        k.NapuniDeviznuListu(p, 0, s("kupci"), 0);
        EXPECT_EQ(k.rsLista.RecordCount(), 3) << c.opis;
    }
}

// A failed read shows the error and clears the list of the partner read before.
TEST_F(PLKarticaDb, GreskaBriseListu) {
    const int p = partner();
    izlazni(p, dan(2026, 1, 10), 1000);
    clsPLKartica k;
    k.NapuniListu(p, 0, s("kupci"), {}, {}, false);
    ASSERT_EQ(k.rsLista.RecordCount(), 1);
    Sql::izvrsi(db(), s("DROP VIEW Q_PL_Kartica_kup"));
    k.NapuniListu(p, 0, s("kupci"), {}, {}, false);
    EXPECT_EQ(k.rsLista.RecordCount(), 0);
    EXPECT_EQ(int(poruke.poruke.size()), 1);
}

}  // namespace

namespace {

// The screen's list: the running balance over the lines, the "DONOS" row netted without
// touching it, and the extended card's payment rows under a statement line, a cash line and
// the invoices they pay, outside the balance.
TEST_F(PLKarticaDb, ListaSaStanjemIUplatama) {
    const int p = partner();
    izlazni(p, dan(2026, 1, 10), 1000);
    izvod(p, dan(2026, 1, 20), 0, 1500);
    const int r1 = izlazni(p, dan(2026, 2, 10), 500);
    const int r2 = izlazni(p, dan(2026, 2, 11), 300);
    veza("Siz_Id", izvod(p, dan(2026, 3, 1), 0, 200), r1, 200);
    veza("Siz_Id", izvod(p, dan(2026, 3, 2), 0, 100), r1, 100);
    veza("Sblg_Id", blagajna(p, dan(2026, 3, 3), 50, 0), r2, 50);

    const auto lista = [&](const QDateTime& od, bool standardna) {
        clsPLKartica k;
        ListaKartice::Postavke ps;
        ps.plId = p;
        ps.tip = s("kupci");
        ps.od = od;
        ps.standardna = standardna;
        RecordSet z = ListaKartice::Napravi(k, ps);
        QStringList r;
        for (z.MoveFirst(); !z.Eof(); z.MoveNext()) {
            const auto n = [&](const char* f) {
                const QVariant v = z.value(QLatin1String(f));
                return v.isNull() ? s("-") : QString::number(v.toDouble());
            };
            r << z.value(s("Opis")).toString() + s(" ") + n("Duguje") + s("/") + n("Potrazuje") +
                     s(" =") + n("Stanje") + s(" u") + n("Uplata") + s(" ") +
                     z.value(s("Napomena")).toString();
        }
        return r.join(QLatin1Char('|'));
    };
    EXPECT_EQ(lista(dan(2026, 2, 1), true),
              s("DONOS 0/500 =-500 u- |IR 500/0 =0 u- |IR 300/0 =300 u- |Izvod 0/200 =100 u- "
                "|Izvod 0/100 =0 u- |BLG 0/50 =-50 u- "));
    EXPECT_EQ(lista(dan(2025, 1, 1), true).left(19), s("DONOS 0/- =0 u- |IR"));
    EXPECT_EQ(lista(dan(2026, 2, 1), false), s("DONOS 0/500 =-500 u- |"
                                               "IR 500/0 =0 u- |"
                                               " -/- =- u200 UPLATA:izv br.1, 01.03.2026|"
                                               " -/- =- u100 UPLATA:izv br.1, 02.03.2026|"
                                               "IR 300/0 =300 u- |"
                                               " -/- =- u50 UPLATA:blg br.1, 03.03.2026|"
                                               "Izvod 0/200 =100 u- |"
                                               " -/- =- u200 UPLATA:irbr.7, 10.02.2026|"
                                               "Izvod 0/100 =0 u- |"
                                               " -/- =- u100 UPLATA:irbr.7, 10.02.2026|"
                                               "BLG 0/50 =-50 u- |"
                                               " -/- =- u50 UPLATA:irbr.7, 11.02.2026"));
}

// A card read whole: each row's date, kind, ordinal, amounts, running balance, payment and
// note, one row a line.
QString celaKartica(RecordSet z) {
    const auto n = [&](const char* f) {
        const QVariant v = z.value(QLatin1String(f));
        return v.isNull() ? s("-") : QString::number(v.toDouble(), 'f', 6);
    };
    QStringList r;
    for (z.MoveFirst(); !z.Eof(); z.MoveNext())
        r << z.value(s("Datum")).toDateTime().toString(s("dd.MM")) + s(" ") +
                 z.value(s("Opis")).toString() + s(" ") + z.value(s("Red_Br")).toString() + s(" ") +
                 n("Duguje") + s("/") + n("Potrazuje") + s(" =") + n("Stanje") + s(" u") +
                 n("Uplata") + s(" ") + z.value(s("Napomena")).toString();
    return r.join(QLatin1Char('\n'));
}

// A card's lines, each with its payment rows, in a fixed order and without the balance.
QStringList poBlokovima(const QString& kartica) {
    static const QRegularExpression stanje(s(" =[-0-9.]+ "));
    QStringList r;
    for (const QString& red : kartica.split(QLatin1Char('\n'))) {
        QString bez = red;
        bez.replace(stanje, s(" "));
        if (red.startsWith(QLatin1Char(' ')) && !r.isEmpty())
            r.last() += QLatin1Char('|') + bez;
        else
            r << bez;
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The card's rows, their order (lines of one day in the order of their sources and ids), the
// running balance and the payment rows with their notes, in dinars and at each day's rate of
// a currency: amounts with cents and fractions, invoices paid in part by several lines, a
// cash line, another partner's lines (left out) and its statement paying this partner's
// invoice (a payment row under the invoice), the carried-forward row.
TEST_F(PLKarticaDb, KarticaRedomSaUplatama) {
    const int p = partner(), drugi = partner("Drugi");
    id("INSERT INTO Valute (Val_Sifra, Val_Oznaka) VALUES ('840', 'USD') RETURNING Val_Id");
    const int r1 = izlazni(p, dan(2026, 3, 2), 1234.56);
    const int r2 = izlazni(p, dan(2026, 3, 2), 3.333 * 99.99, status_);
    const int s1 = izvod(p, dan(2026, 3, 2), 0, 1000.01);
    const int r3 = izlazni(p, dan(2026, 3, 5), 0.125 * 99.99);
    const int s2 = izvod(p, dan(2026, 3, 5), 0, 434.55);
    const int b1 = blagajna(p, dan(2026, 3, 5), 12.49, 0);
    blagajna(p, dan(2026, 3, 6), 5.55, 0);
    izlazni(p, dan(2026, 1, 15), 77.77);
    izlazni(drugi, dan(2026, 3, 2), 999.99);
    const int s3 = izvod(drugi, dan(2026, 3, 5), 0, 50.05);
    veza("Siz_Id", izvod(drugi, dan(2026, 3, 2), 0, 11.11), r1, 11.11);
    veza("Siz_Id", s1, r1, 1000.01);
    veza("Siz_Id", s2, r1, 223.44);
    veza("Siz_Id", s2, r2, 211.11);
    veza("Sblg_Id", b1, r3, 12.49);
    veza("Siz_Id", s3, r2, 50.05);
    for (int d = 1; d <= 6; ++d) {
        kurs("EUR", dan(2026, 3, d), 117.1234 + d * 0.0111);
        kurs("USD", dan(2026, 3, d), 100.5 + d);
    }
    kurs("EUR", dan(2026, 1, 15), 117.0001);
    kurs("USD", dan(2026, 1, 15), 99.9);

    struct Slucaj {
        QDateTime od, doDana;
        bool status, standardna, evri;
        QString kartica;
    };
    // The lines of 5 March, on the whole card and on the period's.
    const QString petiMart =
        s("05.03 IR 7 12.498750/0.000000 =658.085420 u- \n"
          "   -/- =- u12.490000 UPLATA:blg br.1, 05.03.2026\n"
          "05.03 BLG 1 0.000000/12.490000 =645.595420 u- \n"
          "   -/- =- u12.490000 UPLATA:irbr.7, 05.03.2026\n"
          "05.03 Izvod 1 0.000000/434.550000 =211.045420 u- \n"
          "   -/- =- u223.440000 UPLATA:irbr.7, 02.03.2026\n"
          "   -/- =- u211.110000 UPLATA:irbr.7, 02.03.2026");
    const Slucaj slucajevi[] = {
        {{},
         {},
         false,
         false,
         false,
         "15.01 IR 7 77.770000/0.000000 =77.770000 u- \n"
         "02.03 IR 7 1234.560000/0.000000 =1312.330000 u- \n"
         "   -/- =- u11.110000 UPLATA:izv br.1, 02.03.2026\n"
         "   -/- =- u1000.010000 UPLATA:izv br.1, 02.03.2026\n"
         "   -/- =- u223.440000 UPLATA:izv br.1, 05.03.2026\n"
         "02.03 IR 7 333.266670/0.000000 =1645.596670 u- \n"
         "   -/- =- u211.110000 UPLATA:izv br.1, 05.03.2026\n"
         "   -/- =- u50.050000 UPLATA:izv br.1, 05.03.2026\n"
         "02.03 Izvod 1 0.000000/1000.010000 =645.586670 u- \n"
         "   -/- =- u1000.010000 UPLATA:irbr.7, 02.03.2026\n" +
             petiMart + s("\n06.03 BLG 1 0.000000/5.550000 =205.495420 u- ")},
        {dan(2026, 3, 3), dan(2026, 3, 5), false, false, false,
         s("03.03 DONOS 0 645.586670/0.000000 =645.586670 u- \n") + petiMart},
        {{},
         {},
         true,
         false,
         false,
         "02.03 IR 7 333.266670/0.000000 =333.266670 u- \n"
         "   -/- =- u211.110000 UPLATA:izv br.1, 05.03.2026\n"
         "   -/- =- u50.050000 UPLATA:izv br.1, 05.03.2026\n"
         "05.03 Izvod 1 0.000000/434.550000 =-101.283330 u- \n"
         "   -/- =- u223.440000 UPLATA:irbr.7, 02.03.2026\n"
         "   -/- =- u211.110000 UPLATA:irbr.7, 02.03.2026"},
        {{},
         {},
         false,
         true,
         true,
         "15.01 IR 7 0.664700/0.000000 =0.664700 u- \n"
         "02.03 IR 7 10.538680/0.000000 =11.203380 u- \n"
         "02.03 IR 7 2.844893/0.000000 =14.048273 u- \n"
         "02.03 Izvod 1 0.000000/8.536471 =5.511802 u- \n"
         "05.03 IR 7 0.106664/0.000000 =5.618466 u- \n"
         "05.03 BLG 1 0.000000/0.106589 =5.511877 u- \n"
         "05.03 Izvod 1 0.000000/3.708432 =1.803445 u- \n"
         "06.03 BLG 1 0.000000/0.047359 =1.756086 u- "},
        {dan(2026, 3, 1),
         {},
         false,
         true,
         true,
         "01.03 DONOS 0 0.663938/0.000000 =0.663938 u- \n"
         "02.03 IR 7 10.538680/0.000000 =11.202618 u- \n"
         "02.03 IR 7 2.844893/0.000000 =14.047510 u- \n"
         "02.03 Izvod 1 0.000000/8.536471 =5.511040 u- \n"
         "05.03 IR 7 0.106664/0.000000 =5.617703 u- \n"
         "05.03 BLG 1 0.000000/0.106589 =5.511114 u- \n"
         "05.03 Izvod 1 0.000000/3.708432 =1.802682 u- \n"
         "06.03 BLG 1 0.000000/0.047359 =1.755323 u- "},
    };
    for (const Slucaj& c : slucajevi) {
        clsPLKartica k;
        ListaKartice::Postavke ps;
        ps.plId = p;
        ps.tip = s("kupci");
        ps.od = c.od;
        ps.doDana = c.doDana;
        if (c.status) ps.srId = status_;
        ps.standardna = c.standardna;
        if (c.evri) {
            ps.valId = 1;
            ps.valOznaka = s("EUR");
        }
        const QString z = celaKartica(ListaKartice::Napravi(k, ps));
        // PostgreSQL orders the lines of one day as it finds them: there the same rows, and
        // the same final balance.
        if (Dijalekt::motor(db()) == Dijalekt::Motor::SQLite) {
            EXPECT_EQ(z, c.kartica);
        } else {
            EXPECT_EQ(poBlokovima(z), poBlokovima(c.kartica));
            const auto saldo = [](const QString& k) {
                return k.section(s(" ="), -1).section(QLatin1Char(' '), 0, 0);
            };
            EXPECT_EQ(saldo(z), saldo(c.kartica));
        }
    }
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// The extended card reads its lines and the ids of their links, two statements, and makes
// the notes of the lines it holds; a link whose other line it does not hold (another
// partner's statement) is read once more in full, for its note and date.
TEST_F(PLKarticaDb, ProsirenaKarticaNaredbe) {
    if (jePostgres()) GTEST_SKIP() << "naredbe broji SQLite";
    const int p = partner(), drugi = partner("Drugi");
    const int r = izlazni(p, dan(2026, 3, 2), 3.333 * 99.99);
    veza("Siz_Id", izvod(p, dan(2026, 3, 4), 0, 100.01), r, 100.01);
    const auto kartica = [&](int* naredbi) {
        if (!naredbi) return celaKartica(prosirena(p, "kupci"));
        QString z;
        *naredbi = test::naredbiSqlite(db(), [&] { z = celaKartica(prosirena(p, "kupci")); });
        return z;
    };
    struct Slucaj {
        bool drugiPlaca;
        int naredbi;
        const char* kartica;
    };
    const Slucaj slucajevi[] = {
        {false, 2,
         "02.03 IR 7 333.266670/0.000000 =333.266670 u- \n"
         "   -/- =- u100.010000 UPLATA:izv br.1, 04.03.2026\n"
         "04.03 Izvod 1 0.000000/100.010000 =233.256670 u- \n"
         "   -/- =- u100.010000 UPLATA:irbr.7, 02.03.2026"},
        {true, 3,
         "02.03 IR 7 333.266670/0.000000 =333.266670 u- \n"
         "   -/- =- u0.125000 UPLATA:izv br.1, 03.03.2026\n"
         "   -/- =- u100.010000 UPLATA:izv br.1, 04.03.2026\n"
         "04.03 Izvod 1 0.000000/100.010000 =233.256670 u- \n"
         "   -/- =- u100.010000 UPLATA:irbr.7, 02.03.2026"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naredbi);
        if (c.drugiPlaca) veza("Siz_Id", izvod(drugi, dan(2026, 3, 3), 0, 0.125), r, 0.125);
        kartica(nullptr);
        int naredbi = 0;
        EXPECT_EQ(kartica(&naredbi), QLatin1String(c.kartica));
        EXPECT_EQ(naredbi, c.naredbi);
    }
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// An interest calculation's card line, whose kind no link target gives: the links of the
// partner's lines of every kind are read, and those of the calculation in full. Another
// partner's statement paying it does not show, as it did not.
TEST_F(PLKarticaDb, ProsirenaKarticaSaKamatom) {
    const int p = partner(), drugi = partner("Drugi");
    const int kam =
        id("INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Pl_Id, Zok_Red_Br, Zok_Datum, "
           "Zok_Interni) VALUES (1, :p, 4, :d, -1) RETURNING Zok_Id",
           {{s("p"), p}, {s("d"), dan(2026, 3, 10)}});
    Sql::izvrsi(db(),
                s("INSERT INTO Stavke_Obracuna_Kamata (Zok_Id, Sok_Red_Br, Sok_Kamata) VALUES (:z, "
                  "1, 12.345)"),
                {{s("z"), kam}});
    vezaDok("Siz_Id", izvod(p, dan(2026, 3, 12), 0, 12.35), "Zok_Id", kam, 0, 12.35);
    vezaDok("Siz_Id", izvod(drugi, dan(2026, 3, 13), 0, 0.01), "Zok_Id", kam, 0, 0.01);
    EXPECT_EQ(celaKartica(prosirena(p, "kupci")),
              QLatin1String("10.03 KAM 4 12.345000/0.000000 =12.345000 u- \n"
                            "   -/- =- u12.350000 UPLATA:izv br.1, 12.03.2026\n"
                            "12.03 Izvod 1 0.000000/12.350000 =-0.005000 u- \n"
                            "   -/- =- u12.350000 UPLATA:kamrbr.4, 10.03.2026"));
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// The supplier's extended card: the money paid out under the incoming invoice, and the
// invoice with its supplier number under the statement line.
TEST_F(PLKarticaDb, ProsirenaKarticaDobavljaca) {
    const int p = partner();
    const int ur = ulazni(p, dan(2026, 3, 2), 400);
    vezaDok("Siz_Id", izvod(p, dan(2026, 3, 5), 100, 0), "Zur_Id", ur, 100, 0);
    RecordSet z = prosirena(p, "dobavljaci");
    QStringList r;
    for (z.MoveFirst(); !z.Eof(); z.MoveNext())
        r << z.value(s("Opis")).toString() + s(" ") + z.value(s("Napomena")).toString();
    EXPECT_EQ(
        r.join(QLatin1Char('|')),
        s("UR | UPLATA:izv br.1, 05.03.2026|Izvod | UPLATA:ur rbr.3, br.dob. U-3, 02.03.2026"));
}

}  // namespace

namespace {

// The card screen opened from another screen with the partner only: the dialog first, for
// that partner, as "zbirno" over the current year; then the lines with their balance, the
// panels, the natural person's hidden date columns, and the filter frame hiding the payment
// rows of the extended card.
TEST_F(PLKarticaDb, F_PL_Kartica) {
    const int p = partner("Kupac A");
    const int r = izlazni(p, dan(2026, 2, 10), 500);
    veza("Siz_Id", izvod(p, dan(2026, 3, 1), 0, 200), r, 200);
    const int f = osoba();
    izlazni(0, dan(2026, 2, 1), 70, {}, {}, 0, f);

    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_PL_Kartica")));
    auto* k = qobject_cast<F_PL_Kartica*>(o.get());
    ASSERT_NE(k, nullptr);
    k->setProperty("lngPlId", p);
    k->setProperty("strPlNaziv", s("Kupac A"));
    QString tip, od;
    test::ModalniOdgovori modalni({[&](QWidget& w) {
        auto& sel = static_cast<F_PL_Kartica_Sel&>(w);
        tip = sel.strTip;
        od = sel.dtOd.toString(s("dd.MM.yyyy"));
        sel.findChild<QRadioButton*>(s("optProsirena"))->setChecked(true);
        test::klikni(w, "cmdOdaberi");
    }});
    k->Show();
    EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_PL_Kartica_Sel")});
    EXPECT_EQ(tip, s("zbirno"));
    EXPECT_EQ(od, QStringLiteral("01.01.%1").arg(Sat::danas().year()));
    // DONOS, the invoice and its payment row, the statement line and its payment row.
    EXPECT_EQ(k->brojRedova(), 5);
    EXPECT_EQ(k->findChild<QLabel*>(s("Panel2"))->text(), s("Firma: Kupac A"));
    EXPECT_EQ(k->findChild<QLabel*>(s("Panel3"))->text(), s("Zbirna kartica"));
    EXPECT_FALSE(k->grid()->isColumnHidden(1));
    EXPECT_FALSE(k->grid()->isColumnHidden(10));
    k->PrikaziFilter(true);
    k->PrikaziFilter(false);
    EXPECT_EQ(k->brojRedova(), 3);

    k->lngPlId = 0;
    k->lngFlId = f;
    k->blnStandardna = true;
    test::ModalniOdgovori drugi({[](QWidget& w) { test::klikni(w, "cmdOdaberi"); }});
    k->Selekcija();
    EXPECT_EQ(k->brojRedova(), 2);
    EXPECT_TRUE(k->grid()->isColumnHidden(1));
    EXPECT_TRUE(k->grid()->isColumnHidden(2));
    EXPECT_TRUE(k->grid()->isColumnHidden(10));
    k->close();
}

}  // namespace

namespace {

// The statement's settling rules, one source row a case: listed or not, the document text,
// what is due by the due-by date, the whole open amount and the days to the due date.
TEST(PLKartica, IOSPravila) {
    const QDate naDan(2026, 3, 15), valuta(2026, 3, 20), danas(2026, 3, 18);
    struct Slucaj {
        const char* opis;
        bool kupac;
        QDateTime datum;
        QDate rok;
        const char* dok;
        int redBr;
        double d, p;
        const char* red;  // "Dokument|Dug_U_Valuti|Ukupan_Dug|Rok", or "-" when settled
    };
    const QDateTime d1 = dan(2026, 3, 1);
    const Slucaj slucajevi[] = {
        {"customer, one decimal", true, d1, QDate(2026, 3, 10), "IR", 7, 100.04, 100, "-"},
        {"supplier, two decimals", false, d1, QDate(2026, 3, 10), "UR", 5, 100.04, 100,
         "UR br.  5, br.dok. B-1|-0.04|-0.04|-8"},
        {"supplier, equal at two", false, d1, QDate(2026, 3, 10), "UR", 5, 100.004, 100, "-"},
        {"customer, differs at one", true, d1, QDate(2026, 3, 10), "IR", 7, 100.06, 100,
         "IR br. B-1|0.06|0.06|-8"},
        {"customer, negative debit", true, d1, QDate(2026, 3, 10), "IR", 7, -50, -50,
         "IR br. B-1|0|0|-8"},
        {"on the statement date", true, QDateTime(naDan, QTime(23, 0)), QDate(2026, 3, 18), "IR", 7,
         10, 0, "IR br. B-1|10|10|0"},
        {"the day after", true, dan(2026, 3, 16), QDate(2026, 3, 18), "IR", 7, 10, 0, "-"},
        {"due after the due-by date", true, d1, QDate(2026, 3, 25), "IR", 7, 10, 0,
         "IR br. B-1|0|10|7"},
        {"no due date", true, d1, QDate(), "IR", 7, 10, 0, "IR br. B-1|10|10|"},
        {"opening balance", true, d1, QDate(2026, 3, 10), "IR", 0, 10, 0, "IR (PS)|10|10|-8"},
        {"supplier, negative ordinal", false, d1, QDate(2026, 3, 10), "UR", -2, 0, 10,
         "UR br. -2, br.dok. B-1|10|10|-8"},
    };
    for (const Slucaj& c : slucajevi) {
        RecordSet izvor = RecordSet::napravi({{s("Datum")},
                                              {s("Valuta")},
                                              {s("Dok")},
                                              {s("Red_Br")},
                                              {s("Br_Dok")},
                                              {s("Duguje")},
                                              {s("Potrazuje")},
                                              {s("Zur_Id")},
                                              {s("Pis_Id")},
                                              {s("Zir_Id")}});
        izvor.dodajRed(
            {c.datum, c.rok.isValid() ? QVariant(QDateTime(c.rok, QTime(0, 0))) : QVariant(),
             s(c.dok), c.redBr, s(" B-1 ").trimmed(), c.d, c.p, QVariant(), QVariant(), 7});
        izvor.zavrsiUcitavanje();
        RecordSet z = ListaIOS::Napravi(izvor, c.kupac, naDan, valuta, danas);
        ASSERT_EQ(z.RecordCount(), 1) << c.opis;
        const auto n = [&](const char* f) {
            const QVariant v = z.value(QLatin1String(f));
            return v.isNull() ? QString() : QString::number(std::round(v.toDouble() * 100) / 100);
        };
        const QString red = z.value(s("Dokument")).toString() == s("-")
                                ? s("-")
                                : z.value(s("Dokument")).toString() + s("|") + n("Dug_U_Valuti") +
                                      s("|") + n("Ukupan_Dug") + s("|") + n("Rok");
        EXPECT_EQ(red, s(c.red)) << c.opis;
    }
}

// A supplier's balance runs as debit less credit (negative), the totals add the rows, and the
// letter words the balance of the last row.
TEST(PLKartica, IOSSaldoIZbirovi) {
    RecordSet izvor = RecordSet::napravi({{s("Datum")},
                                          {s("Valuta")},
                                          {s("Dok")},
                                          {s("Red_Br")},
                                          {s("Br_Dok")},
                                          {s("Duguje")},
                                          {s("Potrazuje")}});
    izvor.dodajRed({dan(2026, 1, 5), dan(2026, 2, 5), s("UR"), 1, s("A"), 0.0, 400.0});
    izvor.dodajRed({dan(2026, 1, 6), dan(2026, 4, 5), s("UR"), 2, s("B"), 100.0, 300.0});
    izvor.zavrsiUcitavanje();
    ListaIOS::Zbirovi zb;
    RecordSet z = ListaIOS::Napravi(izvor, false, QDate(2026, 3, 1), QDate(2026, 3, 1),
                                    QDate(2026, 3, 1), &zb);
    z.MoveLast();
    EXPECT_DOUBLE_EQ(z.value(s("Saldo")).toDouble(), -600);
    EXPECT_DOUBLE_EQ(zb.duguje, 100);
    EXPECT_DOUBLE_EQ(zb.potrazuje, 700);
    EXPECT_DOUBLE_EQ(zb.dugUValuti, 400);
    EXPECT_DOUBLE_EQ(zb.ukupanDug, 600);
    const std::pair<double, const char*> salda[] = {{1234.5, "1.234,50 dinara u na{u korist."},
                                                    {-600, "600,00 dinara u va{u korist."},
                                                    {0, " 0 dinara."}};
    for (const auto& [saldo, tekst] : salda)
        EXPECT_EQ(rptIOS_Likvi_Formalan::SaldoUKorist(saldo), s(tekst));
    // Nothing open: the one row "-" and zero totals.
    RecordSet prazan = ListaIOS::Napravi(RecordSet(), true, QDate(2026, 3, 1), QDate(2026, 3, 1),
                                         QDate(2026, 3, 1), &zb);
    EXPECT_EQ(prazan.RecordCount(), 1);
    EXPECT_EQ(prazan.value(s("Dokument")).toString(), s("-"));
    EXPECT_DOUBLE_EQ(zb.ukupanDug, 0);
}

// The statement's rows from the card's sources: a link counts when both its money line and its
// document are dated up to the statement date, settled rows drop out, and the balance of what is
// listed is the card's balance up to that date, on either side.
TEST_F(PLKarticaDb, IOSSeSlazeSaKarticom) {
    const int p = partner();
    const int ir1 = izlazni(p, dan(2026, 1, 10), 1000);
    const int ir2 = izlazni(p, dan(2026, 2, 10), 500);
    const int ir3 = izlazni(p, dan(2026, 4, 1), 300);
    veza("Siz_Id", izvod(p, dan(2026, 1, 20), 0, 600), ir1, 600);
    const int b = izvod(p, dan(2026, 3, 1), 0, 700);
    veza("Siz_Id", b, ir1, 400);
    veza("Siz_Id", b, ir2, 200);
    veza("Siz_Id", b, ir3, 100);
    const int ur = ulazni(p, dan(2026, 3, 2), 400);
    vezaDok("Siz_Id", izvod(p, dan(2026, 3, 5), 100, 0), "Zur_Id", ur, 100, 0);

    const QDate naDan(2026, 3, 15);
    const auto ios = [&](bool kupac) {
        ListaIOS::Zbirovi zb;
        RecordSet z = iosLista(p, kupac, naDan, &zb);
        QStringList r;
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            r << z.value(s("Dokument")).toString() + s(" ") +
                     QString::number(z.value(s("Ukupan_Dug")).toDouble());
        z.MoveLast();
        return std::pair{r.join(QLatin1Char('|')), z.value(s("Saldo")).toDouble()};
    };
    const auto kartica = [&](const char* tip) {
        clsPLKartica k;
        k.NapuniListu(p, 0, s(tip), {}, dan(2026, 3, 15), false);
        double saldo = 0;
        for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext())
            saldo += k.rsLista.value(s("Duguje")).toDouble() -
                     k.rsLista.value(s("Potrazuje")).toDouble();
        return saldo;
    };
    const auto [kupac, saldoKupca] = ios(true);
    EXPECT_EQ(kupac, s("IR br. 7/26 300|Izvod br.  -100"));
    EXPECT_DOUBLE_EQ(saldoKupca, kartica("kupci"));
    EXPECT_DOUBLE_EQ(saldoKupca, 200);
    const auto [dobavljac, saldoDobavljaca] = ios(false);
    EXPECT_EQ(dobavljac, s("UR br.  3, br.dok. U-3 300"));
    EXPECT_DOUBLE_EQ(saldoDobavljaca, kartica("dobavljaci"));
    EXPECT_DOUBLE_EQ(saldoDobavljaca, -300);
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// The statement over partial payments, a cash line, a currency invoice, posted and unposted
// set-offs, special closings on both sides, a link to another partner's invoice and a payment
// after the date: what stays open, and the running balance over lines that tie on date,
// ordinal and kind (they follow their ids).
TEST_F(PLKarticaDb, IOSNamirenjaIZatvaranja) {
    const int p = partner(), drugi = partner("Drugi");
    const int ir1 = izlazni(p, dan(2026, 1, 10), 1000);
    const int ir2 = izlazni(p, dan(2026, 1, 10), 500, {}, eur_, 117.2);
    veza("Siz_Id", izvod(p, dan(2026, 1, 20), 0, 600), ir1, 600);
    veza("Siz_Id", izvod(p, dan(2026, 1, 20), 0, 80), izlazni(drugi, dan(2026, 1, 5), 80), 80);
    veza("Sblg_Id", blagajna(p, dan(2026, 2, 15), 150, 0), ir2, 150);
    veza("Siz_Id", izvod(p, dan(2026, 4, 1), 0, 300), ir1, 300);
    const int ur = ulazni(p, dan(2026, 3, 2), 400);
    vezaDok("Siz_Id", izvod(p, dan(2026, 3, 5), 100, 0), "Zur_Id", ur, 100, 0);
    const auto kompenzacija = [&](bool proknjizena, const char* kolona, int dok, double iznos) {
        const int z =
            id("INSERT INTO Zag_Komp (Kom_Id, Pl_Id_Dobavljac, Pl_Id_Kupac, Zkp_Red_Br, Zkp_Datum, "
               "Zkp_Proknjizeno) VALUES (1, :p, :p, (SELECT COUNT(*) + 1 FROM Zag_Komp), :d, :k) "
               "RETURNING Zkp_Id",
               {{s("p"), p}, {s("d"), dan(2026, 2, 20)}, {s("k"), proknjizena ? -1 : 0}});
        // Its other side, as large, on another partner's document.
        const bool izlazna = QLatin1String(kolona) == QLatin1String("Zir_Id");
        const int protiv =
            izlazna ? ulazni(drugi, dan(2026, 1, 5), 1000) : izlazni(drugi, dan(2026, 1, 5), 1000);
        for (const auto& [k, d] : {std::pair{QLatin1String(kolona), dok},
                                   std::pair{QLatin1String(izlazna ? "Zur_Id" : "Zir_Id"), protiv}})
            Sql::izvrsi(db(),
                        QStringLiteral("INSERT INTO Stv_Komp (Zkp_Id, %1, Skp_Iznos) VALUES (:z, "
                                       ":i, :s)")
                            .arg(k),
                        {{s("z"), z}, {s("i"), d}, {s("s"), iznos}});
    };
    kompenzacija(true, "Zir_Id", ir2, 50);
    kompenzacija(false, "Zir_Id", ir1, 10);
    kompenzacija(true, "Zur_Id", ur, 60);
    const auto zatvaranje = [&](int rb, const QDateTime& d, double duguje, double potrazuje) {
        return id(
            "INSERT INTO Zatvaranja (Kom_Id, Pl_Id, Zatv_Red_Br, Zatv_Br_Dok, Zatv_Datum, "
            "Zatv_Duguje, Zatv_Potrazuje, Zatv_Kupac, Zatv_Dobavljac) VALUES (1, :p, :r, :b, :d, "
            ":du, :po, :k, :o) RETURNING Zatv_Id",
            {{s("p"), p},
             {s("r"), rb},
             {s("b"), s("PZ-%1").arg(rb)},
             {s("d"), d},
             {s("du"), duguje},
             {s("po"), potrazuje},
             {s("k"), duguje > 0 ? -1 : 0},
             {s("o"), duguje > 0 ? 0 : -1}});
    };
    vezaDok("Siz_Id", izvod(p, dan(2026, 3, 1), 0, 100), "Zatv_Id",
            zatvaranje(1, dan(2026, 1, 10), 250, 0), 0, 100);
    zatvaranje(2, dan(2026, 1, 11), 0, 40);

    const QDate naDan(2026, 3, 15);
    const auto ios = [&](bool kupac) {
        RecordSet z = iosLista(p, kupac, naDan);
        QStringList r;
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            r << s("%1 %2 %3 %4")
                     .arg(z.value(s("Dokument")).toString())
                     .arg(z.value(s("Zir_Id")).toInt() == ir2 ? s("(2)") : s("-"))
                     .arg(z.value(s("Ukupan_Dug")).toDouble())
                     .arg(z.value(s("Saldo")).toDouble());
        return r;
    };
    EXPECT_EQ(ios(true), (QStringList{s("PZR br. PZ-1 - 150 150"), s("IR br. 7/26 - 400 550"),
                                      s("IR br. 7/26 (2) 300 850"), s("Izvod br.  - -80 770")}));
    EXPECT_EQ(ios(false), (QStringList{s("PZR br.  2, br.dok. PZ-2 - 40 -40"),
                                       s("UR br.  3, br.dok. U-3 - 240 -280")}));
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// The partners of the letters for a side: those with an open item on that side only.
TEST_F(PLKarticaDb, ListaZaIOS) {
    const int otvoren = partner("A kupac");
    izlazni(otvoren, dan(2026, 1, 10), 1000);
    const int placen = partner("B placen");
    veza("Siz_Id", izvod(placen, dan(2026, 1, 20), 0, 100), izlazni(placen, dan(2026, 1, 10), 100),
         100);
    const int dobavljac = partner("C dobavljac");
    ulazni(dobavljac, dan(2026, 1, 10), 50);
    for (const auto& [tip, ocekivano] :
         {std::pair{"kupci", "A kupac"}, std::pair{"dobavljaci", "C dobavljac"}}) {
        clsPravnaLica_BUS pl;
        ASSERT_TRUE(pl.IzlistajZaIOS(s(tip)));
        QStringList imena;
        for (pl.rsLista.MoveFirst(); !pl.rsLista.Eof(); pl.rsLista.MoveNext())
            imena << pl.rsLista.value(s("Pl_Naziv")).toString();
        EXPECT_EQ(imena.join(QLatin1Char('|')), s(ocekivano)) << tip;
    }
}

QStringList tekstovi(const std::shared_ptr<report::StranicaModel>& m) {
    QStringList l;
    for (int i = 0; auto p = m->stranica(i); ++i)
        for (const report::Stavka& st : p->stavke)
            if (st.vrsta == report::Stavka::Tekst) l << st.objekat + s("=") + m->tekst(st);
    return l;
}

// The screen: a cancelled first selection closes it unseen; a chosen partner's list with the
// totals in the status bar, the formal letter in the viewer, and the run over every partner
// of the side ("Da" prints at once, "Odustajem" ends it and the partner from before returns).
TEST_F(PLKarticaDb, F_PL_IOS) {
    const int a = partner("A kupac");
    izlazni(a, dan(2026, 1, 10), 1000);
    veza("Siz_Id", izvod(a, dan(2026, 1, 20), 0, 400), izlazni(a, dan(2026, 1, 11), 500), 400);
    for (const char* n : {"B kupac", "C kupac"}) izlazni(partner(n), dan(2026, 1, 10), 10);

    {
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_PL_IOS")));
        test::ModalniOdgovori otkazi({[](QWidget& w) { test::klikni(w, "cmdOdustani"); }});
        static_cast<F_PL_IOS*>(o.get())->Show();
        EXPECT_FALSE(static_cast<F_PL_IOS*>(o.get())->isVisible());
    }
    F_PL_IOS f;
    f.lngPlId = a;
    f.strPlNaziv = s("A kupac");
    test::ModalniOdgovori modalni({[](QWidget& w) {
        auto& sel = static_cast<F_PL_IOS_Sel&>(w);
        EXPECT_EQ(sel.findChild<QLabel*>(s("lblPL"))->text(), s("A kupac"));
        sel.findChild<DatumPolje*>(s("dtpDo"))->postavi(dan(2026, 3, 1));
        test::klikni(w, "cmdOdaberi");
    }});
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), s("IOS"));
    EXPECT_EQ(f.brojRedova(), 2);  // both invoices; the statement line is allocated in full
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s("kupci"));
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel7"))->text(), s("1.100,00"));
    EXPECT_EQ(f.findChild<QLabel*>(s("Panel8"))->text(), s("A kupac"));

    f.Dopis();
    const QStringList l = tekstovi(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(l.contains(s("txtDo=Na dan 01.03.2026")));
    EXPECT_TRUE(l.contains(s("txtTip=kupac")));
    EXPECT_TRUE(l.contains(s("txtPLNaziv=A kupac")));
    EXPECT_TRUE(l.contains(QStringLiteral("txtSaldoUKorist=1.100,00 dinara u našu korist.")));
    EXPECT_TRUE(l.contains(s("fldValuta=11.01.26")));

    int stampano = 0;
    modStampa::postaviStampanje([&](report::StranicaModel&, const QString&) {
        ++stampano;
        return true;
    });
    poruke.odgovori = {5, 6, 8};
    f.StampajSve();
    modStampa::postaviStampanje({});
    ASSERT_GE(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Imate 3 za od{tampati!"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("@elite li od{tampati IOS za A kupac"));
    EXPECT_EQ(poruke.poruke[2].tekst, s("@elite li od{tampati IOS za B kupac"));
    EXPECT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(stampano, 1);
    EXPECT_EQ(f.lngPlId, a);
    EXPECT_EQ(f.brojRedova(), 2);
    f.close();
}

// The card's prints: the standard layout's titles and partner line, the payment column only on
// the extended card; the euro layout at each line's rate, and without a starting rate no euro
// amounts, a warning and no division.
TEST_F(PLKarticaDb, StampaKartice) {
    const int p = partner("Kupac A");
    izlazni(p, dan(2026, 2, 10), 1000);
    izvod(p, dan(2026, 3, 1), 0, 400);
    RecordSet lista = ListaKartice::Napravi(*std::make_unique<clsPLKartica>(), [&] {
        ListaKartice::Postavke ps;
        ps.plId = p;
        ps.tip = s("kupci");
        return ps;
    }());
    for (bool uplate : {false, true}) {
        const QStringList l = tekstovi(rptPlKartica::Slozi(
            lista, {rptPlKartica::Naslov(s("kupci")), s("Kupac A"), s(" ")}, uplate));
        EXPECT_TRUE(l.contains(s("txtNaslov=Finansijska kartica kupca")));
        EXPECT_TRUE(l.contains(s("txtPl=Kupac A")));
        EXPECT_TRUE(l.contains(s("fldSumaDuguje=1.000,00")));
        EXPECT_EQ(l.contains(s("txtUplata=Uplata")), uplate);
    }
    EXPECT_EQ(rptPlKartica::Naslov(s("dobavljaci")), s("Finansijska kartica dobavlja~a"));

    clsPLKartica k;
    k.NapuniListu(partner(), 0, s("kupci"), {}, {}, false);
    bool bezKursa = false;
    EXPECT_EQ(rptPlKarticaEUR::Redovi(k.rsLista, &bezKursa).RecordCount(), 0);
    EXPECT_TRUE(bezKursa);
    // No rate stored for a day: rate 1.
    k.NapuniListu(p, 0, s("kupci"), {}, {}, false);
    RecordSet jedan = rptPlKarticaEUR::Redovi(k.rsLista, &bezKursa);
    EXPECT_FALSE(bezKursa);
    EXPECT_DOUBLE_EQ(jedan.value(s("Duguje_EUR")).toDouble(), 1000);

    kurs("EUR", dan(2026, 2, 10), 100);
    kurs("EUR", dan(2026, 3, 1), 80);
    RecordSet eur = rptPlKarticaEUR::Redovi(k.rsLista, &bezKursa);
    EXPECT_FALSE(bezKursa);
    QStringList r;
    for (eur.MoveFirst(); !eur.Eof(); eur.MoveNext())
        r << QString::number(eur.value(s("Kurs")).toDouble()) + s(" ") +
                 QString::number(eur.value(s("Duguje_EUR")).toDouble()) + s("/") +
                 QString::number(eur.value(s("Potrazuje_EUR")).toDouble()) + s(" ") +
                 eur.value(s("Stanje_EUR")).toString() + s(" ") +
                 QString::number(eur.value(s("Stanje")).toDouble());
    EXPECT_EQ(r.join(QLatin1Char('|')), s("100 10/0 10,00 1000|80 0/5 5,00 600"));
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

// The card in a currency reads the day rates once: a day with a rate divides, a day without
// one keeps the dinars and says nothing.
TEST_F(PLKarticaDb, KarticaUValuti) {
    const int p = partner();
    izlazni(p, dan(2026, 2, 10), 1000);
    izlazni(p, dan(2026, 2, 11), 300);
    kurs("EUR", dan(2026, 2, 10), 100);
    clsPLKartica k;
    ListaKartice::Postavke ps;
    ps.plId = p;
    ps.tip = s("kupci");
    ps.valId = 1;
    ps.valOznaka = s("EUR");
    RecordSet z = ListaKartice::Napravi(k, ps);
    EXPECT_EQ(redovi(z).join(QLatin1Char('|')), s("IR 10/0|IR 300/0"));
    z.MoveLast();
    EXPECT_DOUBLE_EQ(z.value(s("Stanje")).toDouble(), 310);
    EXPECT_EQ(int(poruke.poruke.size()), 0);
}

}  // namespace
