// The fixture of the invoicing runs: firm 1 a VAT payer with one stock location and one own
// account, a buyer, and the dialogs of a run answered from queues.
#pragma once
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/dijalozi/Izbori.h"

#include <QDate>
#include <cmath>
#include <deque>
#include <optional>

namespace zorel::test {

// Prepares the database, clock and session for a run and answers its dialogs without a user. A
// test fills the answer queues and ids first, then starts the run; each dialog opened through
// Modalno lands in odgovori, which takes the next answer and records what was shown. The clock and
// the dialog handler are global and point back into the fixture, so TearDown detaches both before
// the fixture goes away.
class FakturisanjeDb : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The clock reads danas at each call, so a test that changes danas moves today's date at
        // once, with the time fixed at 9:00.
        Sat::postavi([this] { return QDateTime(danas, QTime(9, 0)); });
        plFirme = celo("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        Sql::izvrsi(db(), QStringLiteral("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = :p"),
                    {{QStringLiteral("p"), plFirme}});
        trId = celo(
            "INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, '160-1-11') "
            "RETURNING Tr_Id",
            {{QStringLiteral("p"), plFirme}});
        lager = celo(
            "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
            "Zlg_Nas_Lager, Zlg_Veleprodaja) VALUES (1, 1, 'Magacin', -1, -1, -1) "
            "RETURNING Zlg_Id");
        kupac = celo(
            "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', "
            "'Kupac', '101') RETURNING Pl_Id");
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovori(f); });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().lngKomId = 0;
        sesija().strVrstaDelatnosti.clear();
        BazaTest::TearDown();
    }

    // Every invoice from odId on that has lines carries their totals in cents, at once.
    void proveriZbiroveRacuna(int odId = 0) {
        // The inner join drops invoices without lines, so they are not checked here.
        RecordSet rs = Sql::upit(
            db(),
            QStringLiteral("SELECT z.Zir_Id, z.Zir_Vrednost, z.Zir_Porez, SUM(s.Sir_Vrednost) AS "
                           "V, SUM(s.Sir_Porez) AS P FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = "
                           "z.Zir_Id WHERE z.Zir_Id >= :Od GROUP BY z.Zir_Id, z.Zir_Vrednost, "
                           "z.Zir_Porez"),
            {{QStringLiteral("Od"), odId}});
        // Without this an empty result would skip the loop and pass with nothing compared.
        EXPECT_FALSE(rs.Eof()) << "no invoice with lines";
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto d = [&](const char* k) { return rs.value(QLatin1String(k)).toDouble(); };
            // Half a cent of tolerance absorbs floating-point noise only: 100.00 against 100.004
            // passes, against 100.01 fails.
            EXPECT_NEAR(d("Zir_Vrednost"), d("V"), 0.005) << rs.value(0).toInt();
            EXPECT_NEAR(d("Zir_Porez"), d("P"), 0.005) << rs.value(0).toInt();
            // A header and lines that are both zero would agree, so a zero value fails; abs lets
            // negative invoices through.
            EXPECT_GT(std::abs(d("Zir_Vrednost")), 0.005) << rs.value(0).toInt();
        }
    }

    // Dialogs are told apart by object name. The result is 1 for each of them, so a cancel is told
    // through the izbori flags and not through the return value.
    int odgovori(QObject* f) {
        const QString ime = f->objectName();
        prikazane.push_back(ime);
        if (ime == QLatin1String("Izb_Dana")) {
            izbori::Dana& d = izbori::dana();
            // An empty queue means the dialog is cancelled, so a run that asks once more than the
            // test planned gets no period.
            d.blnIzbor = !dani.empty();
            if (d.blnIzbor) {
                d.dtOd = QDateTime(dani.front().first, QTime(0, 0));
                d.dtDo = QDateTime(dani.front().second, QTime(0, 0));
                dani.pop_front();
            }
        } else if (ime == QLatin1String("Izb_Broj")) {
            izbori::Broj& b = izbori::broj();
            // Cancelled by nullopt or by an empty queue, but only a queued entry records the
            // proposal and label. With brojevi {5.0, nullopt}, the first opening answers 5, the
            // second and third cancel, and predlozeni ends with two entries.
            b.Izbor = !brojevi.empty() && brojevi.front().has_value();
            if (!brojevi.empty()) {
                predlozeni.push_back(b.strPredlog);
                labele.push_back(b.strLabela);
                if (brojevi.front()) b.dblBroj = *brojevi.front();
                brojevi.pop_front();
            }
        } else if (ime == QLatin1String("Izb_Opcije")) {
            // Option 0 is given once the queue has run out.
            izbori::opcije().lngOpcija = opcije.empty() ? 0 : opcije.front();
            if (!opcije.empty()) opcije.pop_front();
        } else if (ime == QLatin1String("F_Tekuci_Racun_Izbor")) {
            f->setProperty("Tr_Id", racun);
        } else if (ime == QLatin1String("F_Zlg_Izbor")) {
            f->setProperty("Zlg_Id", izborLagera);
        } else if (ime == QLatin1String("F_Komitenti_Izbor")) {
            // The three pickers return the id held in the fixture at each opening, 0 unless the
            // test sets it; unlike the queues, it is not used up.
            f->setProperty("Kom_Id", izborFirme);
        } else if (naDijalogu) {
            // Only dialogs not named above get here, so a test cannot use naDijalogu to override
            // those answers.
            naDijalogu(f);
        }
        return 1;
    }

    // Also serves INSERT ... RETURNING, where the scalar is the new row's id. A NULL reads as 0.
    int celo(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toInt();
    }
    double iznos(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toDouble();
    }
    QString tekst(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toString();
    }
    // The code doubles as the item's name, so one string finds the item by either.
    int artikal(const char* sifra, int por = 4, double cena = 0, int komId = 1) {
        return celo(
            "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
            "Rob_Aktivna) VALUES (:k, :p, 1, :s, :s, :c, -1) RETURNING Rob_Id",
            {{QStringLiteral("k"), komId},
             {QStringLiteral("p"), por},
             {QStringLiteral("s"), QLatin1String(sifra)},
             {QStringLiteral("c"), cena}});
    }
    // Matches part of a text among the messages collected so far, so an earlier step's message
    // counts too unless the test clears them.
    bool ima(const QString& poruka) const {
        for (const auto& p : poruke.poruke)
            if (p.tekst.contains(poruka)) return true;
        return false;
    }

    QDate danas{2026, 6, 20};
    int plFirme = 0, trId = 0, lager = 0, kupac = 0;
    int racun = 0, izborLagera = 0, izborFirme = 0;
    std::deque<std::pair<QDate, QDate>> dani;
    std::deque<std::optional<double>> brojevi;  // nullopt: the dialog cancelled
    std::deque<int> opcije;
    std::vector<QString> predlozeni, labele;  // what Izb_Broj opened with
    std::vector<QString> prikazane;
    std::function<void(QObject*)> naDijalogu;
    TestRukovalac poruke;
};

}  // namespace zorel::test
