#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/valute/F_Kurs_Lista.h"
#include "masterdata/valute/clsKurs.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

QDateTime danKurs(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class KursDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        PravaSesije::Ponisti();
    }
    void TearDown() override {
        Sat::postavi({});
        TestKuka::postavi(0);
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }
    int valuta(const char* oznaka) {
        return Sql::skalar(db(), QStringLiteral("SELECT Val_Id FROM Valute WHERE Val_Oznaka = :o"),
                           {{QStringLiteral("o"), QLatin1String(oznaka)}})
            .toInt();
    }
    int novaValuta(const char* sifra, const char* naziv, const char* oznaka) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES (:s, :n, :o) "
                       "RETURNING Val_Id"),
                   {{QStringLiteral("s"), QLatin1String(sifra)},
                    {QStringLiteral("n"), QLatin1String(naziv)},
                    {QStringLiteral("o"), QLatin1String(oznaka)}})
            .toInt();
    }
    void kurs(int valId, const QDateTime& d, const QVariant& srednji, const QVariant& gornji) {
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum, Kurs_Donji, "
                                   "Kurs_Srednji, Kurs_Gornji) "
                                   "VALUES (:v, :d, :dn, :s, :g)"),
                    {{QStringLiteral("v"), valId},
                     {QStringLiteral("d"), d},
                     {QStringLiteral("dn"), srednji},
                     {QStringLiteral("s"), srednji},
                     {QStringLiteral("g"), gornji}});
    }
    int redova(const QDateTime& d) {
        return Sql::skalar(
                   db(), QStringLiteral("SELECT COUNT(*) FROM Kursna_Lista WHERE Kurs_Datum = :d"),
                   {{QStringLiteral("d"), d}})
            .toInt();
    }
    int brojValuta() {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Valute")).toInt();
    }

    test::TestRukovalac poruke;
};

// What callers rely on: the middle rate is 1 for any day without a usable rate, the upper rate
// -1 when nothing is stored (0 and negatives pass through), and both 0 when the call fails.
TEST_F(KursDb, KursPoOznaciVracaDogovoreneVrednosti) {
    const int eur = valuta("EUR");
    kurs(eur, danKurs(2026, 3, 2), 117.25, 117.6);
    kurs(eur, danKurs(2026, 3, 3), QVariant(), QVariant());  // unfilled
    kurs(eur, danKurs(2026, 3, 4), 0.0, 0.0);
    kurs(eur, danKurs(2026, 3, 5), -3.0, -3.0);
    struct Slucaj {
        const char* opis;
        const char* oznaka;
        QDateTime datum;
        double srednji, gornji;
        bool greska = false;
    };
    const std::vector<Slucaj> slucajevi = {
        {"popunjen", "EUR", danKurs(2026, 3, 2), 117.25, 117.6},
        {"sat u danu", "EUR", QDateTime(QDate(2026, 3, 2), QTime(15, 40)), 117.25, 117.6},
        {"nepopunjen", "EUR", danKurs(2026, 3, 3), 1, -1},
        {"nula", "EUR", danKurs(2026, 3, 4), 1, 0},
        {"negativan", "EUR", danKurs(2026, 3, 5), 1, -3},
        {"dan bez reda", "EUR", danKurs(2026, 3, 6), 1, -1},
        {"nepoznata oznaka", "XYZ", danKurs(2026, 3, 2), 1, -1},
        {"neuspeo poziv", "EUR", danKurs(2026, 3, 2), 0, 0, true},
    };
    clsKurs k;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        if (s.greska) TestKuka::postavi(1);
        EXPECT_DOUBLE_EQ(k.DajKursPoOznaci(QLatin1String(s.oznaka), s.datum), s.srednji);
        if (s.greska) TestKuka::postavi(1);
        EXPECT_DOUBLE_EQ(k.DajGornjiKursPoOznaci(QLatin1String(s.oznaka), s.datum), s.gornji);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// Visiting a day makes one row per currency, however often and at whatever hour; rows that
// exist keep their rates; the unique key refuses a second row of a currency and day.
TEST_F(KursDb, UbaciJeIdempotentno) {
    const QDateTime d = danKurs(2026, 4, 10);
    const int eur = valuta("EUR");
    kurs(eur, d, 117.1, 117.4);
    DBAccess dba;
    ASSERT_TRUE(
        dba.RunSP(QStringLiteral("s_Kurs_Ubaci"),
                  {modOpsti::NapraviParametar(QStringLiteral("@Datum"), AdoTip::adDate, 8, d)}));
    ASSERT_TRUE(
        dba.RunSP(QStringLiteral("s_Kurs_Ubaci"),
                  {modOpsti::NapraviParametar(QStringLiteral("@Datum"), AdoTip::adDate, 8, d)}));
    clsKurs k;
    k.Izlistaj(QDateTime(d.date(), QTime(9, 30)));
    EXPECT_EQ(redova(d), brojValuta());
    EXPECT_EQ(k.rsLista.RecordCount(), brojValuta());
    ASSERT_TRUE(k.rsLista.Find(QStringLiteral("Val_NAZIV = 'Evro'")));
    EXPECT_DOUBLE_EQ(k.rsLista.value(QStringLiteral("Kurs_Srednji")).toDouble(), 117.1);
    EXPECT_ANY_THROW(kurs(eur, d, 1.0, 1.0));
    // A currency added later gets its row at the next visit.
    novaValuta("840", "Americki dolar", "USD");
    k.Izlistaj(d);
    EXPECT_EQ(redova(d), brojValuta());
    // The zero date lists nothing and adds nothing.
    const int sve = Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Kursna_Lista")).toInt();
    k.Izlistaj(QDateTime());
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Kursna_Lista")).toInt(), sve);
}

// The days from 1 January to the day given on which a foreign currency lacks its middle rate,
// with the number of such currencies; the dinar needs none.
TEST_F(KursDb, DaniBezKursa) {
    const int eur = valuta("EUR");
    const int usd = novaValuta("840", "Americki dolar", "USD");
    kurs(eur, danKurs(2026, 1, 1), 117.0, 117.3);
    kurs(usd, danKurs(2026, 1, 1), 99.0, 99.5);
    kurs(eur, danKurs(2026, 1, 2), 117.0, 117.3);
    kurs(usd, danKurs(2026, 1, 3), 0.0, 0.0);
    kurs(eur, danKurs(2025, 12, 31), QVariant(), QVariant());  // the year before: not asked for
    clsKurs k;
    k.IzlistajNepopunjeneDane(QDateTime(QDate(2026, 1, 4), QTime(11, 0)));
    QStringList dani;
    for (k.rsLista.MoveFirst(); !k.rsLista.Eof(); k.rsLista.MoveNext())
        dani << k.rsLista.value(QStringLiteral("Kurs_Datum"))
                        .toDateTime()
                        .toString(QStringLiteral("d.M")) +
                    QLatin1Char('=') +
                    QString::number(k.rsLista.value(QStringLiteral("Kurs_Srednji")).toDouble());
    EXPECT_EQ(dani, (QStringList{QStringLiteral("2.1=1"), QStringLiteral("3.1=2"),
                                 QStringLiteral("4.1=2")}));
    // The day itself was visited.
    EXPECT_EQ(redova(danKurs(2026, 1, 4)), brojValuta());
}

// The register lists every day of the year shown, stands on today (or the year's last day)
// and shows that day's rates; "Lista dana bez kursa" opens the totals window only when a day
// lacks a rate.
TEST_F(KursDb, RegistarDanaUGodini) {
    struct Slucaj {
        QDate danas;
        int godina;  // chosen with the year chooser; 0: none
        int dana;
        QString status;
        QString naslov;
    };
    const std::vector<Slucaj> slucajevi = {
        {QDate(2025, 1, 5), 0, 365, QStringLiteral("5-i od 365"),
         QStringLiteral("Kursna lista na dan: 05.01.2025 (Nedelja)")},
        {QDate(2024, 3, 1), 0, 366, QStringLiteral("61-i od 366"),
         QStringLiteral("Kursna lista na dan: 01.03.2024 (Petak)")},
        {QDate(2026, 6, 18), 2024, 366, QStringLiteral("366-i od 366"),
         QString::fromUtf8("Kursna lista na dan: 31.12.2024 (Utorak)")},
        {QDate(2026, 6, 18), 0, 365, QStringLiteral("169-i od 365"),
         QString::fromUtf8("Kursna lista na dan: 18.06.2026 (Četvrtak)")},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.danas.toString().toStdString());
        Sat::postavi([d = s.danas] { return QDateTime(d, QTime(8, 0)); });
        test::ModalniOdgovori odgovori({[&](QWidget&) { izbori::godine().lngGodina = s.godina; }});
        F_Kurs_Lista f;
        f.Ucitaj();
        if (s.godina) f.IzaberiGodinu();
        EXPECT_EQ(f.lngGodina, s.godina ? s.godina : s.danas.year());
        EXPECT_EQ(f.rsZ().RecordCount(), s.dana);
        EXPECT_EQ(f.tekstStatusa(), s.status);
        EXPECT_EQ(test::deo<QGroupBox>(f, QStringLiteral("frmStavke"))->title(), s.naslov);
        EXPECT_EQ(f.rsStavke().RecordCount(), brojValuta());
    }
    Sat::postavi([] { return QDateTime(QDate(2026, 1, 2), QTime(8, 0)); });
    const int eur = valuta("EUR");
    test::ModalniOdgovori odgovori;
    F_Kurs_Lista f;
    f.Ucitaj();
    f.ListaDanaBezKursa();
    EXPECT_EQ(odgovori.prikazane, (std::vector<QString>{QStringLiteral("Pre_Sume")}));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Kursna_Lista"));
    kurs(eur, danKurs(2026, 1, 1), 117.0, 117.3);
    kurs(eur, danKurs(2026, 1, 2), 117.0, 117.3);
    odgovori.prikazane.clear();
    f.ListaDanaBezKursa();
    EXPECT_TRUE(odgovori.prikazane.empty());
}

// Rates are changed in the grid only with the add right on the register's process; a change
// is saved at once (an emptied cell as 0) and the grid shows what was stored.
TEST_F(KursDb, IzmenaKursaSamoSaPravomDodavanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 5, 4), QTime(8, 0)); });
    struct Slucaj {
        const char* opis;
        const char* izmena;
        int korId;
        bool dozvoljeno;
    };
    const std::vector<Slucaj> slucajevi = {
        {"sva prava", "", 1, true},
        {"bez dodavanja", "UPDATE Prava_Pristupa SET Pp_Dodaj = 0", 1, false},
        {"korisnik bez procesa", "", 999, false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Sql::izvrsi(db(), QStringLiteral("UPDATE Kursna_Lista SET Kurs_Srednji = NULL"));
        if (*s.izmena) Sql::izvrsi(db(), QLatin1String(s.izmena));
        PravaSesije::Ponisti();
        sesija().lngKorId = s.korId;
        F_Kurs_Lista f;
        f.Ucitaj();
        EXPECT_EQ(f.izmenljivo(), s.dozvoljeno);
        auto* grid = test::deo<QTableView>(f, QStringLiteral("S_Grid"));
        auto* model = qobject_cast<RecordSetModel*>(grid->model());
        ASSERT_TRUE(model);
        int red = -1;
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->data(model->index(i, 1)).toString() == QLatin1String("Evro")) red = i;
        ASSERT_GE(red, 0);
        const QModelIndex srednji = model->index(red, 3);
        EXPECT_EQ(bool(model->flags(srednji) & Qt::ItemIsEditable), s.dozvoljeno);
        model->setData(srednji, 117.1234);
        const QVariant upisano = Sql::skalar(
            db(),
            QStringLiteral("SELECT Kurs_Srednji FROM Kursna_Lista WHERE Val_Id = :v "
                           "AND Kurs_Datum = :d"),
            {{QStringLiteral("v"), valuta("EUR")}, {QStringLiteral("d"), danKurs(2026, 5, 4)}});
        if (s.dozvoljeno) {
            EXPECT_DOUBLE_EQ(upisano.toDouble(), 117.1234);
            EXPECT_DOUBLE_EQ(model->data(srednji, Qt::EditRole).toDouble(), 117.1234);
            // The lower rate was empty and is stored as 0.
            EXPECT_DOUBLE_EQ(model->data(model->index(red, 2), Qt::EditRole).toDouble(), 0.0);
        } else {
            EXPECT_TRUE(upisano.isNull());
        }
    }
}

// A rate typed into the grid under a desktop that writes a decimal point: the editor takes
// only a number ("12x" leaves no letter), the decimal comma and the point both give the rate,
// and a text reaching the model directly is refused; nothing ends the program.
TEST_F(KursDb, KucanKursBezPadaPodBiloKojimLokalom) {
    Sat::postavi([] { return QDateTime(QDate(2026, 5, 4), QTime(8, 0)); });
    const QLocale stari;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    sesija().lngKorId = 1;
    F_Kurs_Lista f;
    f.Ucitaj();
    f.show();
    auto* grid = test::deo<QTableView>(f, QStringLiteral("S_Grid"));
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_TRUE(model);
    int red = -1;
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->data(model->index(i, 1)).toString() == QLatin1String("Evro")) red = i;
    ASSERT_GE(red, 0);
    const auto upisano = [&] {
        return Sql::skalar(
            db(),
            QStringLiteral(
                "SELECT Kurs_Srednji FROM Kursna_Lista WHERE Val_Id = :v AND Kurs_Datum = :d"),
            {{QStringLiteral("v"), valuta("EUR")}, {QStringLiteral("d"), danKurs(2026, 5, 4)}});
    };
    const struct {
        const char* kucano;
        double kurs;
    } slucajevi[] = {{"117,2345", 117.2345}, {"117.5", 117.5}, {"12x", 12.0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.kucano);
        const QModelIndex srednji = model->index(red, 3);
        grid->setCurrentIndex(srednji);
        grid->edit(srednji);
        QLineEdit* e = nullptr;
        for (QLineEdit* l : grid->viewport()->findChildren<QLineEdit*>())
            if (l->isVisible()) e = l;
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(s.kucano));
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits the closed editor through the
                                            // queue
        EXPECT_DOUBLE_EQ(upisano().toDouble(), s.kurs);
        EXPECT_DOUBLE_EQ(model->data(model->index(red, 3), Qt::EditRole).toDouble(), s.kurs);
    }
    EXPECT_FALSE(model->setData(model->index(red, 3), QStringLiteral("12x")));
    EXPECT_DOUBLE_EQ(upisano().toDouble(), 12.0);
    for (const auto& p : poruke.poruke)
        EXPECT_TRUE(p.prikaz.isEmpty()) << p.tekst.toStdString();  // no error report
    QLocale::setDefault(stari);
}

}  // namespace
