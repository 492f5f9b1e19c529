// The persons register: the birthday and place selection, the person added under a selection,
// the place line of the printout, and the move of a person to the employees.
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/osobe/F_FL_List.h"
#include "masterdata/osobe/F_Fl_Sel.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QDateEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;
using test::klikni;

namespace {

#define S QStringLiteral

// The window selects by month and day in the given year; the years of its dates do not count.
TEST(SelekcijaFL, Rodjendani) {
    const QDate nula(1899, 12, 30);
    struct Slucaj {
        const char* opis;
        QDate od, doDatuma;
        int godina;
        QVariant rodjen;
        bool prolazi;
    };
    const QDate mart1(1990, 3, 1), mart31(2011, 3, 31);
    const std::vector<Slucaj> slucajevi = {
        {"mart: sredina", mart1, mart31, 2026, QDate(1985, 3, 15), true},
        {"mart: prvi dan", mart1, mart31, 2026, QDate(2001, 3, 1), true},
        {"mart: poslednji dan", mart1, mart31, 2026, QDate(1970, 3, 31), true},
        {"mart: februar", mart1, mart31, 2026, QDate(1970, 2, 28), false},
        {"mart: april", mart1, mart31, 2026, QDate(1970, 4, 1), false},
        {"mart: bez datuma", mart1, mart31, 2026, QVariant(), false},
        {"mart: nulti datum", mart1, mart31, 2026, nula, false},
        {"mart: vreme uz datum", mart1, mart31, 2026, QDateTime(QDate(1999, 3, 5), QTime(10, 0)),
         true},
        {"decembar-januar: decembar", QDate(2000, 12, 1), QDate(2000, 1, 31), 2026,
         QDate(1980, 12, 15), false},
        {"decembar-januar: januar", QDate(2000, 12, 1), QDate(2000, 1, 31), 2026,
         QDate(1980, 1, 10), false},
        {"od 10. juna: isti dan", QDate(2020, 6, 10), QDate(), 2026, QDate(1990, 6, 10), true},
        {"od 10. juna: dan ranije", QDate(2020, 6, 10), QDate(), 2026, QDate(1990, 6, 9), false},
        {"od 10. juna: kraj godine", QDate(2020, 6, 10), QDate(), 2026, QDate(1990, 12, 31), true},
        {"od 10. juna: bez datuma", QDate(2020, 6, 10), QDate(), 2026, QVariant(), false},
        {"do 28. februara: 29. februar je 1. mart", QDate(), QDate(2021, 2, 28), 2026,
         QDate(1992, 2, 29), false},
        {"do 28. februara, prestupna godina", QDate(), QDate(2021, 2, 28), 2024, QDate(1992, 2, 29),
         false},
        {"do 29. februara u neprestupnoj: 1. mart", QDate(), QDate(2024, 2, 29), 2026,
         QDate(1990, 3, 1), true},
        {"do 29. februara u neprestupnoj: 2. mart", QDate(), QDate(2024, 2, 29), 2026,
         QDate(1990, 3, 2), false},
        {"bez prozora: bez datuma", QDate(), QDate(), 2026, QVariant(), true},
        {"nulti datumi prozora ne ogranicavaju", nula, nula, 2026, QVariant(), true},
    };
    for (const Slucaj& s : slucajevi) {
        const SelekcijaFL sel{0, s.od, s.doDatuma};
        EXPECT_EQ(sel.prolazi(QVariant(), s.rodjen, s.godina), s.prolazi) << s.opis;
    }
    // The place: equal ids only; with a place alone the birth date does not matter.
    const SelekcijaFL mesto{5, QDate(), QDate()};
    EXPECT_TRUE(mesto.prolazi(5, QVariant(), 2026));
    EXPECT_FALSE(mesto.prolazi(6, QDate(1990, 1, 1), 2026));
    EXPECT_FALSE(mesto.prolazi(QVariant(), QDate(1990, 1, 1), 2026));
    EXPECT_FALSE((SelekcijaFL{5, mart1, QDate()}.prolazi(5, QDate(1990, 2, 1), 2026)));
}

class RegistarFLDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); });
        nis_ = id(S("INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id"));
        bor_ = id(S("INSERT INTO Mesta (MES_NAZIV) VALUES ('Bor') RETURNING Mes_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int osoba(const char* prezime, int mes, const QVariant& rodjen) {
        return id(
            S("INSERT INTO Fizicka_Lica (FL_Sifra, FL_PREZIME, FL_IME, Mes_Id, FL_Datum_Rodjenja) "
              "VALUES (:s, :p, 'I', :m, :d) RETURNING Fl_Id"),
            {{S("s"), QString::number(++sifra_)},
             {S("p"), QString::fromUtf8(prezime)},
             {S("m"), mes ? QVariant(mes) : QVariant()},
             {S("d"),
              rodjen.isValid() ? QVariant(QDateTime(rodjen.toDate(), QTime(0, 0))) : QVariant()}});
    }
    static QStringList prikazano(F_FL_List& f) {
        const int k = f.rsZ().indeksPolja(S("FL_Prezime"));
        QStringList r;
        for (int i = 0; i < f.brojRedova(); ++i)
            r << f.grid()->model()->index(i, k).data(Qt::EditRole).toString();
        return r;
    }

    int nis_ = 0, bor_ = 0;
    int sifra_ = 0;
    test::TestRukovalac poruke;
};

// The place and the birthday window through the dialog; a person added under a selection
// shows until the next selection; the printout names the place.
TEST_F(RegistarFLDb, SelekcijaMestaIRodjendana) {
    osoba("Marković", nis_, QDate(1980, 3, 20));
    osoba("Jović", bor_, QDate(1975, 3, 2));
    osoba("Ilić", nis_, QDate(1990, 7, 1));
    osoba("Bez datuma", nis_, QVariant());
    F_FL_List f;
    f.Show();
    EXPECT_EQ(f.brojRedova(), 4);

    test::ModalniOdgovori odgovori({[](QWidget& sel) {
        sel.findChild<QDateEdit*>(S("dtpRodjOd"))->setDate(QDate(2000, 3, 1));
        sel.findChild<QDateEdit*>(S("dtpRodjDo"))->setDate(QDate(2000, 3, 31));
        klikni(sel, "cmdSelektuj");
    }});
    QTest::keyClick(&f, Qt::Key_F10);
    EXPECT_EQ(prikazano(f),
              (QStringList{QString::fromUtf8("Marković"), QString::fromUtf8("Jović")}));

    f.PostaviSelekciju({nis_, f.selekcija.dtRodjOd, f.selekcija.dtRodjDo});
    EXPECT_EQ(prikazano(f), QStringList{QString::fromUtf8("Marković")});
    f.PostaviSelekciju({nis_, QDate(), QDate()});
    EXPECT_EQ(f.brojRedova(), 3);

    // The printout's line names the place.
    RecordSet labele = f.Labele();
    ASSERT_EQ(labele.RecordCount(), 1);
    labele.MoveFirst();
    EXPECT_EQ(labele.value(S("Rbr")).toInt(), 1);
    EXPECT_EQ(labele.value(S("Labela")).toString(), S("Mesto:"));
    EXPECT_EQ(labele.value(S("Tekst")).toString(), QString::fromUtf8("Niš"));

    // Added in Bor while Niš is selected: shown, with its birth date.
    const int novi = osoba("Novaković", bor_, QDate(1999, 9, 9));
    odgovori.koraci = {[novi](QWidget& kartica) { kartica.setProperty("Fl_Id", novi); }};
    f.Komanda(S("Dodaj"));
    EXPECT_EQ(odgovori.prikazane.back(), S("F_FL_Det"));
    EXPECT_EQ(f.brojRedova(), 4);
    EXPECT_EQ(f.vrednost(S("FL_Prezime")).toString(), QString::fromUtf8("Novaković"));
    EXPECT_EQ(f.vrednost(S("FL_Datum_Rodjenja")).toDate(), QDate(1999, 9, 9));

    // "Poni{ti uslov" and "Selektuj": every person again.
    odgovori.koraci = {[](QWidget& sel) {
        klikni(sel, "cmdSve");
        klikni(sel, "cmdSelektuj");
    }};
    f.mnuSelekcija_Click();
    EXPECT_TRUE(f.selekcija.prazna());
    EXPECT_EQ(f.brojRedova(), 5);
    EXPECT_TRUE(f.Labele().RecordCount() == 0);
}

class PrebacivanjeDb : public RegistarFLDb {
  protected:
    // The employees' table as far as the move reads it, when its subsystem has not made it;
    // firm 2 for the employments in another firm (the table's firm is a key).
    void napraviRadi() {
        test::dodajFirmu(db(), 2);
        if (!Sql::kolone(db(), S("Radi")).isEmpty()) return;
        Sql::izvrsi(db(), Dijalekt::ddl(
                              Dijalekt::motor(db()),
                              S("CREATE TABLE Radi (Rad_Id @ID@, Fl_Id INTEGER, Kom_Id INTEGER)")));
    }
    int zaposli(int flId, int komId) {
        return id(S("INSERT INTO Radi (Fl_Id, Kom_Id) VALUES (:f, :k) RETURNING Rad_Id"),
                  {{S("f"), flId}, {S("k"), komId}});
    }
    int firma(int radId) {
        return id(S("SELECT Kom_Id FROM Radi WHERE Rad_Id = :r"), {{S("r"), radId}});
    }
    QStringList tekstovi() const {
        QStringList r;
        for (const auto& p : poruke.poruke) r << p.naslov + QLatin1Char('|') + p.tekst.left(30);
        return r;
    }
};

// Without the employees' subsystem: the card is not there, and the move reports and changes
// nothing.
TEST_F(PrebacivanjeDb, BezEvidencijeZaposlenih) {
    osoba("Perić", nis_, QVariant());
    F_FL_List f;
    f.Show();
    if (!modMetod::jeRegistrovana(S("F_Radnici_Det"))) {
        f.mnuPrebacivanjeUZaposlene_Click();
        EXPECT_EQ(tekstovi(), QStringList{S("Meni|Meni nije definisan")});
    }
    if (Sql::kolone(db(), S("Radi")).isEmpty()) {
        poruke.poruke.clear();
        clsFizickaLica_BUS bus;
        EXPECT_FALSE(bus.PrebaciZaposlenje(1, 2));
        EXPECT_EQ(bus.DajFirmuZaposlenja(1), -1);
        EXPECT_EQ(poruke.poruke.size(), 2u);
        EXPECT_TRUE(Sql::kolone(db(), S("Radi")).isEmpty());
    }
}

// Employed in the active firm: only the warning; in another firm: the offer, and on "Da" the
// employment moves, whole or not at all.
TEST_F(PrebacivanjeDb, PremestajUAktivnuFirmu) {
    napraviRadi();
    const int fl = osoba("Perić", nis_, QVariant());
    F_FL_List f;
    f.Show();
    struct Slucaj {
        int firmaZaposlenja;
        std::deque<int> odgovori;
        int brojPoruka;
        int firmaPosle;
    };
    const std::vector<Slucaj> slucajevi = {
        {1, {}, 1, 1}, {2, {5, 7}, 2, 2}, {2, {5, modOpsti::IzlazDa}, 2, 1}};
    for (const Slucaj& s : slucajevi) {
        Sql::izvrsi(db(), S("DELETE FROM Radi"));
        const int rad = zaposli(fl, s.firmaZaposlenja);
        poruke.poruke.clear();
        poruke.odgovori = s.odgovori;
        f.mnuPrebacivanjeUZaposlene_Click();
        ASSERT_EQ(int(poruke.poruke.size()), s.brojPoruka) << s.firmaZaposlenja;
        EXPECT_EQ(poruke.poruke[0].naslov, S("Zaposlenje"));
        EXPECT_EQ(poruke.poruke[0].tekst, S("Ovo fizi~ko lice je ve} zaposleno!"));
        EXPECT_EQ(poruke.poruke[0].tip, 2);
        if (s.brojPoruka > 1) {
            EXPECT_EQ(poruke.poruke[1].tip, 3);
            EXPECT_TRUE(poruke.poruke[1].tekst.startsWith(S("@elite li da ga zaposlite u firmu ")));
            EXPECT_TRUE(poruke.poruke[1].tekst.endsWith(S(" ?")));
        }
        EXPECT_EQ(firma(rad), s.firmaPosle);
    }

    // A failure at any step leaves the employment where it was.
    Sql::izvrsi(db(), S("DELETE FROM Radi"));
    const int rad = zaposli(fl, 2);
    clsFizickaLica_BUS bus;
    bool premesten = false;
    for (int n = 1; n < 20 && !premesten; ++n) {
        TestKuka::postavi(n);
        premesten = bus.PrebaciZaposlenje(rad, 1);
        TestKuka::postavi(0);
        if (!premesten) {
            EXPECT_EQ(firma(rad), 2) << n;
        }
    }
    EXPECT_TRUE(premesten);
    EXPECT_EQ(firma(rad), 1);
}

}  // namespace

#undef S
