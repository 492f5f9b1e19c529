// A small fixture for the invoice dialogs: a wholesale location, a domestic and a foreign buyer,
// the firm's account for printing, today fixed; the controls reached by object name.
#pragma once
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

namespace zorel::test {

// SetUp stores the ids of the rows that tests refer to. The static helpers report a missing
// control as a non-fatal failure and then do nothing or return an empty value, so a test goes on
// instead of crashing.
class DijaloziRacunaDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        lokal_ = QLocale();
        // Dates proposed from today become predictable: a dialog opened on 20.06.2026 with ten
        // days to pay falls due on 30.06.2026.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        const int srbija = id("SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 1");
        const int mesto = id(QStringLiteral("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES "
                                            "('Beograd', :d) RETURNING Mes_Id"),
                             {{QStringLiteral("d"), srbija}});
        kupac = id(QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES "
                                  "('K1', 'Kupac', :m) RETURNING Pl_Id"),
                   {{QStringLiteral("m"), mesto}});
        // No town is given, so nothing ties this buyer to the home country, while the buyer above
        // has a town there.
        stranac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('S1', 'Stranac') "
               "RETURNING Pl_Id");
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 1, 'Veleprodaja', -1) RETURNING Zlg_Id");
        racun =
            id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) "
               "VALUES (1, '160-1', 1, -1) RETURNING Tr_Id");
        // A second account of the firm that is not marked for printing; a dialog must propose the
        // first one, whose id is in racun.
        id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) "
           "VALUES (1, '160-2', 2, 0) RETURNING Tr_Id");
    }
    void TearDown() override {
        // Handlers set by a test may capture its local variables by reference, so they must not
        // outlive it. The clock, session and locale below are shared by later tests too.
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        sesija().strVrstaDelatnosti.clear();
        sesija().blnPotpunoZakljucavanje = false;
        QLocale::setDefault(lokal_);  // a test may type under the program's locale
        BazaTest::TearDown();
    }

    // Also serves INSERT with RETURNING. A NULL or missing result becomes 0, which the tests read
    // as no id.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(QString::fromLatin1(sql)); }

    template <class T = QWidget>
    static T* deo(QWidget& f, const char* ime) {
        T* t = f.findChild<T*>(QLatin1String(ime));
        if (!t) ADD_FAILURE() << "no " << ime;
        return t;
    }
    static void klik(QWidget& f, const char* ime) {
        if (auto* b = deo<QAbstractButton>(f, ime)) b->click();
    }
    // setText() bypasses any validator on the field; to test what typing lets through, send key
    // clicks instead.
    static void upisi(QWidget& f, const char* ime, const QString& tekst) {
        if (auto* e = deo<QLineEdit>(f, ime)) e->setText(tekst);
    }
    static QString tekst(QWidget& f, const char* ime) {
        auto* e = deo<QLineEdit>(f, ime);
        return e ? e->text() : QString();
    }
    // A reference label: its tag (the id as text) and caption.
    static void veza(QWidget& f, const char* ime, int id,
                     const QString& naziv = QStringLiteral("x")) {
        // Sets the label directly, without the selection dialog, so whatever a real choice would
        // bring along, such as the payment term, does not happen. An id of 0 clears both tag and
        // caption.
        if (auto* l = deo<QLabel>(f, ime)) {
            l->setProperty("Tag", id > 0 ? QString::number(id) : QString());
            l->setText(id > 0 ? naziv : QString());
        }
    }
    static QString tag(QWidget& f, const char* ime) {
        auto* l = deo<QLabel>(f, ime);
        return l ? l->property("Tag").toString() : QString();
    }
    static QDate datum(QWidget& f, const char* ime) {
        auto* d = deo<QDateEdit>(f, ime);
        return d ? d->date() : QDate();
    }
    static void postaviDatum(QWidget& f, const char* ime, const QDate& d) {
        if (auto* e = deo<QDateEdit>(f, ime)) e->setDate(d);
    }
    // The message texts in the order they were shown, for comparing a whole sequence at once.
    std::vector<QString> tekstovi() const {
        std::vector<QString> v;
        for (const auto& p : poruke.poruke) v.push_back(p.tekst);
        return v;
    }

    int kupac = 0, stranac = 0, lager = 0, racun = 0;
    TestRukovalac poruke;

  private:
    QLocale lokal_;
};

}  // namespace zorel::test
