#include "ledger/nalozi/Numeracija.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel::NumeracijaNaloga {
namespace {

bool zakljucava(const QSqlDatabase& db) {
    return Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL && Transakcija::uToku(db);
}

// Held to the transaction's end; it goes to the server with the statement that follows.
void zakljucaj(const QSqlDatabase& db, int godina) {
    Sql::posalji(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_xact_lock(:k)) AS z"),
                 {{QStringLiteral("k"), kljuc(sesija().lngKomId, godina)}});
}

}  // namespace

qint64 kljuc(int komId, int godina) {
    return (qint64(0x5A4B) << 48) | (qint64(quint32(komId)) << 16) | qint64(quint16(godina));
}

void Zakljucaj(Opseg opseg) {
    const QSqlDatabase db = modBaza::cnBaza();
    if (!zakljucava(db)) return;
    const int godina = Sat::danas().year();
    // Every year's scope takes in the current year's: its lock first, then the year's.
    if (opseg == Opseg::SviNalozi) zakljucaj(db, 0);
    zakljucaj(db, godina);
}

int SledeciIdNaloga(const QSqlDatabase& db) {
    if (!zakljucava(db)) return 0;
    const RecordSet rs =
        Sql::upit(db, QStringLiteral("SELECT nextval(pg_get_serial_sequence(:t, :k))"),
                  {{QStringLiteral("t"), QStringLiteral("zag_kn")},
                   {QStringLiteral("k"), QStringLiteral("zkn_id")}});
    return rs.Eof() ? 0 : rs.value(0).toInt();
}

QString ZakljucajGodinuUIzrazu() {
    if (!zakljucava(modBaza::cnBaza())) return {};
    return QStringLiteral("(SELECT COUNT(*) FROM (SELECT pg_advisory_xact_lock(%1)) AS z)")
        .arg(kljuc(sesija().lngKomId, Sat::danas().year()));
}

// Read from the top of the (Kom_Id, year, number) index, with the numbers in the text so that
// the server plans it anew: statistics taken while the table was small (within one long
// transaction they never catch up) make MAX read every voucher of the year, and a kept
// statement's cached plan scans the whole table.
QString SledeciRedniBrojUIzrazu() {
    const QSqlDatabase db = modBaza::cnBaza();
    const auto m = Dijalekt::motor(db);
    if (m != Dijalekt::Motor::PostgreSQL) return {};
    return QStringLiteral(
               "COALESCE((SELECT Zkn_Red_Br FROM Zag_Kn WHERE Kom_Id = %1 AND %2 = %3 "
               "AND Zkn_Red_Br IS NOT NULL ORDER BY Zkn_Red_Br DESC LIMIT 1), 0) + 1")
        .arg(QString::number(sesija().lngKomId), Dijalekt::godina(m, QStringLiteral("Zkn_Dat_Dok")),
             QString::number(Sat::danas().year()));
}

// Zag_Kn has a Kom_Id (the firm limit) and no column ending in "Datum": the year is the
// caller's condition on Zkn_Dat_Dok.
int SledeciRedniBroj(Opseg opseg) {
    Zakljucaj(opseg);
    if (opseg == Opseg::TekucaGodina) {
        const QSqlDatabase db = modBaza::cnBaza();
        const QString izraz = SledeciRedniBrojUIzrazu();
        if (!izraz.isEmpty()) return Sql::skalar(db, QStringLiteral("SELECT ") + izraz).toInt();
        // The year's highest number of the firm, from the (Kom_Id, year, number) index.
        const auto m = Dijalekt::motor(db);
        const QVariant maks = Sql::skalar(
            db,
            QStringLiteral("SELECT MAX(Zkn_Red_Br) FROM Zag_Kn WHERE Kom_Id = :k AND ") +
                Dijalekt::godina(m, QStringLiteral("Zkn_Dat_Dok")) + QStringLiteral(" = :g"),
            {{QStringLiteral("k"), sesija().lngKomId}, {QStringLiteral("g"), Sat::danas().year()}});
        return int(modStandardneFunkcije::DajBrojPolja(maks)) + 1;
    }
    return modStandardneFunkcije::DajSledeciBroj(QStringLiteral("Zag_Kn"),
                                                 QStringLiteral("Zkn_Red_Br"), {}, true);
}

int UzmiRedniBroj(int redBr, const QDateTime& datum) {
    const int godina = datum.date().year();
    return RedniBroj::Uzmi({.tabela = QStringLiteral("Zag_Kn"),
                            .kolona = QStringLiteral("Zkn_Red_Br"),
                            .kolonaDatuma = QStringLiteral("Zkn_Dat_Dok"),
                            .godina = godina,
                            .zakljucaj =
                                [godina] {
                                    const QSqlDatabase db = modBaza::cnBaza();
                                    if (zakljucava(db)) zakljucaj(db, godina);
                                }},
                           redBr);
}

int Dodaj(Opseg opseg, const std::function<int(int redBr)>& dodaj) {
    Transakcija t;
    const int id = dodaj(SledeciRedniBroj(opseg));
    if (id <= 0) return 0;
    t.Potvrdi();
    return id;
}

}  // namespace zorel::NumeracijaNaloga
