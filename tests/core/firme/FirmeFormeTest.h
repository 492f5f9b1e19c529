// The fixture of the firm forms' tests (the chooser in core, the register and the detail form
// in masterdata): modal forms answered by `odgovor`, firms added for the signed-in user.
#pragma once
#include "core/Modalno.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <functional>
#include <vector>

namespace zorel::test {

// `odgovor` and `prikazane` are shared between a test and the handler set in SetUp, and both last
// for one test.
class FirmeFormeTest : public BazaTest {
  protected:
    // The name is recorded before `odgovor` runs, so a form shown while another is being answered
    // comes later in the list.
    void SetUp() override {
        BazaTest::SetUp();
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            return odgovor ? odgovor(f) : 0;
        });
    }
    // The handler captures `this`, so it is taken away before the fixture is destroyed.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    // The link row is for user 1, whoever the session names.
    void firma(const QString& sifra, const QString& naziv) {
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV, Kom_Aktivan) "
                           "VALUES (1, :s, :n, -1)"),
            {{QStringLiteral("s"), sifra}, {QStringLiteral("n"), naziv}});
        // Max picks the row just inserted as long as ids grow.
        const int id =
            Sql::skalar(db(), QStringLiteral("SELECT Max(Kom_Id) FROM Komitenti")).toInt();
        Sql::izvrsi(
            db(), QStringLiteral("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:k, 1)"),
            {{QStringLiteral("k"), id}});
    }
    int brojFirmi() {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Komitenti")).toInt();
    }
    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        // EXPECT_TRUE does not stop the test, so a wrong name comes back as null and klikni would
        // then dereference it.
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void klikni(QObject* f, const char* ime) { deo<QPushButton>(f, ime)->click(); }

    // While this is empty, each modal form is answered with 0.
    std::function<int(QObject*)> odgovor;
    std::vector<QString> prikazane;
    TestRukovalac poruke;
};

}  // namespace zorel::test
