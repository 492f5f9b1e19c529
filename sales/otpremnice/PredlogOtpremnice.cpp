/*
 * Proposes the ordinal and number of a new note, checks a header before saving and looks for a
 * number already used. Each proposal carries its kind and location, so PredloziIsto can repeat it
 * when the user changes the location. A proposal only reads and reserves nothing, so
 * BrojOtpremnicePostoji is the separate test of the number finally entered.
 */
#include "sales/otpremnice/PredlogOtpremnice.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace zorel::sales::otpremnice {

namespace {

using modStandardneFunkcije::Uslov;

const QString kTabelaPredloga = QStringLiteral("Zi_Otp");

// Ordinal and number are counted under separate conditions, so they may differ: with 5 the last
// ordinal overall and 2 the last number at the location, the proposal is ordinal 6 and number
// 0000003 with the year's suffix.
PredlogOtpremnice predlog(const std::vector<Uslov>& zaRedBr, const std::vector<Uslov>& zaBroj) {
    PredlogOtpremnice p;
    p.redBr = modStandardneFunkcije::DajSledeciBroj(kTabelaPredloga, QStringLiteral("Zo_Red_Br"),
                                                    zaRedBr);
    p.brDok = modStandardneFunkcije::DajSledecuSifru(
        kTabelaPredloga, QStringLiteral("Zo_Br_Dok"), zaBroj, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), QStringLiteral("0"));
    return p;
}

}  // namespace

PredlogOtpremnice PredloziOtpremnicu(int zlgIdBroja) {
    std::vector<Uslov> van;
    // Without an own location in the session no condition is added and the notes of all locations
    // count.
    if (sesija().lngZlgIdNasLager > 0)
        van.push_back({.kolona = QStringLiteral("Zlg_Id"),
                       .vrednost = sesija().lngZlgIdNasLager,
                       .razlicito = true});
    std::vector<Uslov> zaBroj = van;
    if (zlgIdBroja > 0)
        zaBroj.push_back({.kolona = QStringLiteral("Zlg_Id"), .vrednost = zlgIdBroja});
    PredlogOtpremnice p = predlog(van, zaBroj);
    // Kept as the mark of numbering per location: 0 means one numbering for all, and PredloziIsto
    // reads it back.
    p.zlgId = std::max(0, zlgIdBroja);
    return p;
}

PredlogOtpremnice PredloziOtpremnicuPoLageru(int zlgId) {
    PredlogOtpremnice p;
    p.redBr = modStandardneFunkcije::DajSledeciBroj(
        kTabelaPredloga, QStringLiteral("Zo_Red_Br"),
        {{.kolona = QStringLiteral("Zlg_Id"), .vrednost = zlgId}});
    // The number is built from the ordinal without padding or a second query: ordinal 12 in 2024
    // gives 12/24.
    p.brDok = QString::number(p.redBr) + modStandardneFunkcije::SufiksGodine();
    p.vrsta = VrstaPredloga::PoLageru;
    p.zlgId = zlgId;
    return p;
}

PredlogOtpremnice PredloziKomisionuOtpremnicu() {
    PredlogOtpremnice p = predlog({}, {});
    p.vrsta = VrstaPredloga::Komisiona;
    return p;
}

PredlogOtpremnice PredloziIsto(const PredlogOtpremnice& vrsta, int zlgId) {
    switch (vrsta.vrsta) {
        case VrstaPredloga::PoLageru:
            return PredloziOtpremnicuPoLageru(zlgId);
        case VrstaPredloga::Komisiona:
            return PredloziKomisionuOtpremnicu();
        case VrstaPredloga::Obicna:
            break;
    }
    // The earlier proposal decides whether numbering is per location; the new zlgId only replaces
    // the location. One made with 0 stays common to all locations even when zlgId is 7.
    return PredloziOtpremnicu(vrsta.zlgId > 0 ? zlgId : 0);
}

// The checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time. The ordinal must be a whole number, while the document number is only tested for being
// empty.
QString ProveriZaglavlje(const UnosZaglavlja& u, bool komisiona) {
    const QString rbr = u.redBr.trimmed();
    if (rbr.isEmpty()) return QStringLiteral("Redni broj je obavezan za unos!");
    if (!modStandardneFunkcije::JeCeoBroj(rbr))
        return QStringLiteral("Redni broj je neispravno une{en!");
    if (u.brDok.trimmed().isEmpty()) return QStringLiteral("Broj dokumenta je obavezan za unos!");
    if (u.zlgId <= 0) return QStringLiteral("Lager je obavezan za unos !");
    if (komisiona && u.zlgIdKomision <= 0)
        return QStringLiteral("Komisioni lager je obavezan za unos !");
    if (u.magacinObavezan && u.magId <= 0) return QStringLiteral("Obavezno je uneti magacin!");
    if (komisiona) {
        // This branch stands apart because the either-or test below would also let a natural
        // person alone pass.
        if (u.plId <= 0) return QStringLiteral("Obavezno je uneti pravno lice!");
    } else if ((u.plId > 0) == (u.flId > 0)) {
        return QStringLiteral("Obavezno je uneti ili pravno ili fizi~ko lice!");
    }
    return QString();
}

bool BrojOtpremnicePostoji(const QString& brDok, const QDateTime& datum, int zoId) {
    try {
        const int g = datum.date().year();
        // The year is a half-open range, so a note of 31.12.2024 at 23:59 still counts in 2024 and
        // one of 1.1.2025 at 00:00 does not. For a new note the excluded id is 0.
        return Sql::skalar(modBaza::cnBaza(),
                           QStringLiteral("SELECT COUNT(*) FROM Zi_Otp WHERE Kom_Id = :Kom AND "
                                          "Zo_Br_Dok = :Br AND Zo_Datum >= :Od AND Zo_Datum < :Do "
                                          "AND Zo_Id <> :Id"),
                           {{QStringLiteral("Kom"), sesija().lngKomId},
                            {QStringLiteral("Br"), brDok},
                            {QStringLiteral("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
                            {QStringLiteral("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))},
                            {QStringLiteral("Id"), zoId > 0 ? zoId : 0}})
                   .toInt() > 0;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QStringLiteral("BUS.Otpremnica"),
                                 QStringLiteral("BrojOtpremnicePostoji"));
        return false;
    }
}

}  // namespace zorel::sales::otpremnice
