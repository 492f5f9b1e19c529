/*
 * Checks that a shortcut key does nothing once the toolbar action it stands for is disabled, while
 * the other keys go on working. The register under test serves fixed rows and logs each command it
 * runs, so the test sends key presses and compares the log.
 */
#include "ui/forma/Registar.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QTest>

using namespace zorel;

namespace {

class F_Tasteri_Lista : public Registar {
  public:
    F_Tasteri_Lista()
        : Registar({.ime = QStringLiteral("F_Tasteri_Lista"),
                    .naslov = QStringLiteral("Tasteri"),
                    .kolone = {{"Ta_Naziv", "Naziv", 2000}},
                    .filteri = {QStringLiteral("Ta_Naziv")}}) {}

    QStringList komande;

  protected:
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Ta_Naziv"), AdoTip::adVarWChar, 20}});
        // More than one row, so that End has somewhere to move from the first.
        for (int i = 1; i <= 3; ++i) rs.dodajRed({QStringLiteral("Red %1").arg(i)});
        rs.zavrsiUcitavanje();
        return rs;
    }
    void Dodaj() override { komande << QStringLiteral("Dodaj"); }
    void Izmeni() override { komande << QStringLiteral("Izmeni"); }
    void Brisi() override { komande << QStringLiteral("Brisi"); }
    void Vidi() override { komande << QStringLiteral("Vidi"); }
};

TEST(RegistarTasteri, OnemogucenoDugmeGasiTaster) {
    struct Slucaj {
        Qt::Key taster;
        const char* dugme;
    };
    const Slucaj slucajevi[] = {
        {Qt::Key_F5, "Dodaj"}, {Qt::Key_F6, "Izmeni"}, {Qt::Key_F7, "Brisi"}, {Qt::Key_F8, "Vidi"}};
    for (const Slucaj& s : slucajevi) {
        // A fresh register for each pass: neither the log nor the disabled action carries over.
        F_Tasteri_Lista r;
        r.Show();
        QAction* a = r.findChild<QAction*>(QLatin1String(s.dugme));
        ASSERT_TRUE(a) << s.dugme;
        a->setEnabled(false);  // as the rights leave it
        for (const Slucaj& t : slucajevi) QTest::keyClick(&r, t.taster);
        QStringList ostale;
        // Kept in key order, since the list comparison is ordered: with F6 disabled, the log must
        // read Dodaj, Brisi, Vidi.
        for (const Slucaj& t : slucajevi)
            if (t.taster != s.taster) ostale << QLatin1String(t.dugme);
        EXPECT_EQ(r.komande, ostale) << s.dugme;
    }
    // The filter key and the row keys follow their buttons too.
    F_Tasteri_Lista r;
    r.Show();
    r.findChild<QAction*>(QStringLiteral("Filter"))->setEnabled(false);
    r.findChild<QAction*>(QStringLiteral("Zadnji"))->setEnabled(false);
    QTest::keyClick(&r, Qt::Key_F11);
    QTest::keyClick(&r, Qt::Key_End);
    // Both checks expect an unchanged state: the filter still shown, and row 1 of 3 still current.
    EXPECT_TRUE(r.filterPrikazan());
    EXPECT_EQ(r.tekstStatusa(), QStringLiteral("1-i od 3"));
}

}  // namespace
