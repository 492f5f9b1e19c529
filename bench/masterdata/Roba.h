// The articles of the masterdata benchmarks: 50,000 rows of firm 1 (--artikala=N for another
// count) written once per run, on the database the folder's benchmark main opens.
#pragma once
#include "bench/Velicina.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"

#include <benchmark/benchmark.h>
#include <QSqlQuery>

#include <random>

namespace zorel::bench {

inline int kArtikala = velicina(50000, 200);  // set by --artikala=N before the run

inline QString dodatniBarKod(int r) {
    return QStringLiteral("99%1").arg(r, 11, 10, QLatin1Char('0'));
}
inline QString barKod(int r) {
    return QStringLiteral("86%1").arg(r * 7919 % 100000000, 11, 10, QLatin1Char('0'));
}

// The articles of firm 1: codes 00001.., four in five with a barcode, one in ten with an
// extra barcode. Once per run.
inline bool pripremi(benchmark::State& state) {
    static int stanje = 0;  // 0 not yet, 1 ready, -1 failed
    sesija().lngKomId = 1;
    if (stanje != 0) {
        if (stanje < 0) state.SkipWithError("artikli nisu upisani");
        return stanje > 0;
    }
    static const char* const reci[] = {"Sok", "Voda",  "Hleb", "Mleko",  "Sir",  "Kafa",
                                       "Caj", "Secer", "Ulje", "Brasno", "Keks", "Pivo"};
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        std::mt19937 g(20261216u);
        Transakcija t(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_Sifra_Dob, "
            "Rob_Stara_Sifra, Rob_NAZIV, Rob_Bar_Kod, Rob_Cena, Rob_Aktivna) "
            "VALUES (1, 13, 4, 750, :s, :d, :ss, :n, :b, :c, -1)"));
        for (int r = 1; r <= kArtikala; ++r) {
            q.bindValue(QStringLiteral(":s"), QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0')));
            q.bindValue(QStringLiteral(":d"), QStringLiteral("D%1").arg(g() % 100000));
            q.bindValue(QStringLiteral(":ss"), QString::number(g() % 10000));
            q.bindValue(QStringLiteral(":n"),
                        QString(QString::fromLatin1(reci[g() % 12]) + QLatin1Char(' ') +
                                QString::fromLatin1(reci[g() % 12]) + QLatin1Char(' ') +
                                QString::number(r)));
            q.bindValue(QStringLiteral(":b"), r % 5 == 0 ? QVariant() : QVariant(barKod(r)));
            q.bindValue(QStringLiteral(":c"), double(g() % 100000) / 100.0);
            if (!q.exec())
                throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT robe nije uspeo"));
        }
        QSqlQuery bk(db);
        bk.prepare(
            QStringLiteral("INSERT INTO Bar_Kodovi (Rob_Id, Bk_Kod) "
                           "SELECT Rob_Id, :k FROM Roba WHERE Kom_Id = 1 AND Rob_Sifra = :s"));
        for (int r = 10; r <= kArtikala; r += 10) {
            bk.bindValue(QStringLiteral(":k"), dodatniBarKod(r));
            bk.bindValue(QStringLiteral(":s"),
                         QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0')));
            if (!bk.exec())
                throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT bar-koda nije uspeo"));
        }
        t.Potvrdi();
        stanje = 1;
    } catch (const std::exception& e) {
        stanje = -1;
        state.SkipWithError(e.what());
    }
    return stanje > 0;
}

// Another workstation's change of one price: the chooser's kept list is stale after it.
inline bool izmeniCenu(const QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(
        QStringLiteral("UPDATE Roba SET Rob_Cena = Rob_Cena + 0.01 WHERE Rob_Id = "
                       "(SELECT MIN(Rob_Id) FROM Roba)"));
}

}  // namespace zorel::bench
