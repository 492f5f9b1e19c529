// The monthly payroll parameters: the months of the year added once at the first opening and
// numbered after the last ordinal, amounts typed in the Serbian form saved at once, an emptied
// cell saved as 0, the locked year, month and ordinal, and the month's row found by its date.
#include "core/Sat.h"
#include "data/Sql.h"
#include "payroll/zarade/F_Mesecni_Parametri_Obracuna_Zarada.h"
#include "payroll/zarade/clsMesecniParametriOP.h"
#include "tests/support/BazaTest.h"
#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"

using namespace zorel;

namespace {

#define S QStringLiteral

class MesecniParametriDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2027, 1, 4), QTime(9, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int broj(const QString& sql) { return Sql::skalar(db(), sql).toInt(); }
    double vrednost(const char* kolona, int mesec) {
        return Sql::skalar(db(),
                           S("SELECT %1 FROM Mesecni_Parametri_Obracuna_Zarada WHERE "
                             "Mpoz_Mesec = :m")
                               .arg(QLatin1String(kolona)),
                           {{S("m"), QDate(2027, mesec, 1).startOfDay()}})
            .toDouble();
    }
    // The grid's column of a field, -1 when none.
    static int kolona(const QAbstractItemModel* m, const char* polje) {
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
                QLatin1String(polje))
                return k;
        return -1;
    }
    // The grid's cell of the field in the row of the month's name.
    static QModelIndex celija(const F_Mesecni_Parametri_Obracuna_Zarada& f, const QString& mesec,
                              const char* polje) {
        const QAbstractItemModel* m = f.grid()->model();
        const int k = kolona(m, polje), km = kolona(m, "Mesec");
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, km).data(Qt::EditRole).toString() == mesec) return m->index(r, k);
        return {};
    }
};

TEST_F(MesecniParametriDb, GodinaSeDodajeJednom) {
    // An earlier year's month keeps its figures; the new year numbers on after its ordinal.
    clsMesecniParametriOP c;
    clsMesecniParametriOP::Vrednosti stari;
    stari.brojRadnihSati = 176;
    ASSERT_GT(c.Dodaj(QDate(2026, 12, 1), 7, stari), 0);
    {
        F_Mesecni_Parametri_Obracuna_Zarada f;
        f.Ucitaj();
        EXPECT_EQ(f.brojRedova(), 13);
        f.Ucitaj();  // a reload adds nothing
        EXPECT_EQ(f.brojRedova(), 13);
    }
    F_Mesecni_Parametri_Obracuna_Zarada drugi;
    drugi.Ucitaj();
    EXPECT_EQ(drugi.brojRedova(), 13);
    EXPECT_EQ(broj(S("SELECT COUNT(*) FROM Mesecni_Parametri_Obracuna_Zarada")), 13);
    EXPECT_EQ(broj(S("SELECT MIN(Mpoz_Red_Br) FROM Mesecni_Parametri_Obracuna_Zarada WHERE "
                     "Mpoz_Mesec >= '2027-01-01'")),
              8);
    EXPECT_EQ(broj(S("SELECT MAX(Mpoz_Red_Br) FROM Mesecni_Parametri_Obracuna_Zarada")), 19);
    EXPECT_EQ(broj(S("SELECT Mpoz_Broj_Radnih_Sati FROM Mesecni_Parametri_Obracuna_Zarada "
                     "WHERE Mpoz_Red_Br = 7")),
              176);
    // The list by month: the old December first, then January 2027 by name.
    drugi.Prvi();
    EXPECT_EQ(drugi.vrednost(S("Godina")).toInt(), 2026);
    EXPECT_EQ(drugi.vrednost(S("Mesec")).toString(), S("Decembar"));
    drugi.Sledeci();
    EXPECT_EQ(drugi.vrednost(S("Mesec")).toString(), S("Januar"));
    EXPECT_EQ(drugi.vrednost(S("Red_Br")).toInt(), 8);

    // The month's row by its date, none for a month without one.
    EXPECT_TRUE(c.PostojiProcenat(2027, 3));
    EXPECT_FALSE(c.PostojiProcenat(2028, 3));
    ASSERT_TRUE(c.VidiPoDatumu(2026, 12));
    EXPECT_EQ(c.rsJedno.RecordCount(), 1);
    EXPECT_EQ(c.rsJedno.value(S("Mpoz_Broj_Radnih_Sati")).toInt(), 176);
    ASSERT_TRUE(c.VidiPoDatumu(2028, 1));
    EXPECT_EQ(c.rsJedno.RecordCount(), 0);
}

TEST_F(MesecniParametriDb, KucanjeUCelije) {
    test::SrpskiLokalUTestu lokal;
    F_Mesecni_Parametri_Obracuna_Zarada f;
    f.Show();
    struct Slucaj {
        const char* polje;
        const char* kucano;
        const char* kolonaTabele;
        double sacuvano;
    };
    const Slucaj slucajevi[] = {
        {"Prosecna_Zarada_U_Republici", "87.654,32", "Mpoz_Prosecna_Zarada_U_Republici", 87654.32},
        {"Minimalna_Vrednost_Casa", "123,4567", "Mpoz_Minimalna_Vrednost_Casa", 123.4567},
        {"Broj_Radnih_Sati", "184", "Mpoz_Broj_Radnih_Sati", 184},
        {"Broj_Sati_Praznika", "16", "Mpoz_Broj_Sati_Praznika", 16},
        {"Neoporezivi_PIO", "1.234,56", "Mpoz_Neoporezivi_PIO", 1234.56},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        const QModelIndex i = celija(f, S("Mart"), c.polje);
        ASSERT_TRUE(i.isValid());
        ASSERT_TRUE(test::KucajUCeliju(f.grid(), i, QString::fromUtf8(c.kucano)));
        EXPECT_NEAR(vrednost(c.kolonaTabele, 3), c.sacuvano, 1e-9);
    }
    // Nothing else of the month and no other month changed.
    EXPECT_EQ(vrednost("Mpoz_Broj_Radnih_Dana", 3), 0.0);
    EXPECT_EQ(vrednost("Mpoz_Prosecna_Zarada_U_Republici", 4), 0.0);

    // An emptied cell saves 0.
    {
        const QModelIndex i = celija(f, S("Mart"), "Prosecna_Zarada_U_Republici");
        f.grid()->setCurrentIndex(i);
        f.grid()->edit(i);
        QLineEdit* e = nullptr;
        for (QLineEdit* l : f.grid()->viewport()->findChildren<QLineEdit*>())
            if (l->isVisible()) e = l;
        ASSERT_NE(e, nullptr);
        e->clear();
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(vrednost("Mpoz_Prosecna_Zarada_U_Republici", 3), 0.0);
    EXPECT_NEAR(vrednost("Mpoz_Minimalna_Vrednost_Casa", 3), 123.4567, 1e-9);

    // Year, month and ordinal are locked.
    for (const char* polje : {"Godina", "Mesec", "Red_Br"}) {
        const QModelIndex i = celija(f, S("Mart"), polje);
        ASSERT_TRUE(i.isValid()) << polje;
        EXPECT_FALSE(i.flags() & Qt::ItemIsEditable) << polje;
    }
    f.close();
}

}  // namespace
