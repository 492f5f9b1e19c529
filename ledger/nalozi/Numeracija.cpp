#include "ledger/nalozi/Numeracija.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel::NumeracijaNaloga {
namespace {

void zakljucaj(const QSqlDatabase& db, int godina) {
    Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_xact_lock(:k)) AS z"),
                {{QStringLiteral("k"), kljuc(sesija().lngKomId, godina)}});
}

}  // namespace

qint64 kljuc(int komId, int godina) {
    return (qint64(0x5A4B) << 48) | (qint64(quint32(komId)) << 16) | qint64(quint16(godina));
}

// Zag_Kn has a Kom_Id (the firm limit) and no column ending in "Datum": the year is the
// caller's condition on Zkn_Dat_Dok.
int SledeciRedniBroj(Opseg opseg) {
    const int godina = Sat::danas().year();
    const QSqlDatabase db = modBaza::cnBaza();
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL && Transakcija::uToku(db)) {
        // Every year's scope takes in the current year's: its lock first, then the year's.
        if (opseg == Opseg::SviNalozi) zakljucaj(db, 0);
        zakljucaj(db, godina);
    }
    if (opseg == Opseg::TekucaGodina) {
        // The year's highest number of the firm, from the (Kom_Id, year, number) index.
        const auto m = Dijalekt::motor(db);
        const QString god = Dijalekt::godina(m, QStringLiteral("Zkn_Dat_Dok"));
        QVariant maks;
        if (m == Dijalekt::Motor::PostgreSQL) {
            // Read from the top of the index, with the numbers in the text so that the server
            // plans it anew: statistics taken while the table was small (within one long
            // transaction they never catch up) make MAX read every voucher of the year, and a
            // kept statement's cached plan scans the whole table.
            maks = Sql::skalar(
                db, QStringLiteral("SELECT Zkn_Red_Br FROM Zag_Kn WHERE Kom_Id = %1 AND %2 = %3 "
                                   "AND Zkn_Red_Br IS NOT NULL ORDER BY Zkn_Red_Br DESC LIMIT 1")
                        .arg(QString::number(sesija().lngKomId), god, QString::number(godina)));
        } else {
            maks = Sql::skalar(
                db,
                QStringLiteral("SELECT MAX(Zkn_Red_Br) FROM Zag_Kn WHERE Kom_Id = :k "
                               "AND ") +
                    god + QStringLiteral(" = :g"),
                {{QStringLiteral("k"), sesija().lngKomId}, {QStringLiteral("g"), godina}});
        }
        return int(modStandardneFunkcije::DajBrojPolja(maks)) + 1;
    }
    return modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Kn"),
                                                 QStringLiteral("Zkn_Red_Br"), {}, true);
}

int Dodaj(Opseg opseg, const std::function<int(int redBr)>& dodaj) {
    Transakcija t;
    const int id = dodaj(SledeciRedniBroj(opseg));
    if (id <= 0) return 0;
    t.Potvrdi();
    return id;
}

}  // namespace zorel::NumeracijaNaloga
