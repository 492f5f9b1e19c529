#include "core/ProveraUvoza.h"

#include "core/FiksniZapis.h"

#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/RecordSet.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace zorel::ProveraUvoza {
namespace {

[[noreturn]] void odbij(int red, const QString& polje, const QString& vrednost,
                        const char* zasto = nullptr, const char* sta = "broj") {
    QString t =
        (red > 0 ? QStringLiteral("Red ") + QString::number(red) : QStringLiteral("Zaglavlje")) +
        QStringLiteral(": neispravan ") + QLatin1String(sta) + QStringLiteral(" u polju ") + polje +
        QStringLiteral(": ") + vrednost;
    if (zasto) t += QStringLiteral(" (") + QLatin1String(zasto) + QLatin1Char(')');
    throw Greska(kIzvor, t);
}

constexpr const char* kVanOpsega = "van dozvoljenog opsega";

double uOpsegu(int red, const QString& polje, double v, Opseg opseg, const QString& prikaz) {
    if (!std::isfinite(v)) odbij(red, polje, prikaz);
    const bool kolicina = opseg == Opseg::Kolicina || opseg == Opseg::NeNegativnaKolicina;
    if (std::fabs(v) >= (kolicina ? kNajvecaKolicina : kNajveciIznos))
        odbij(red, polje, prikaz, kVanOpsega);
    switch (opseg) {
        case Opseg::Konacan:
        case Opseg::Kolicina:
            break;
        case Opseg::NeNegativan:
        case Opseg::NeNegativnaKolicina:
            if (v < 0) odbij(red, polje, prikaz, "ne sme biti negativan");
            break;
        case Opseg::Procenat:
            if (v < 0 || v > 100) odbij(red, polje, prikaz, "mora biti od 0 do 100");
            break;
    }
    // The unrounded reader's precision.
    return ZaokruziNaParno(v, 11);
}

QDateTime datumIzTeksta(const QString& tekst) {
    QDateTime d = QDateTime::fromString(tekst, Qt::ISODateWithMs);
    if (d.isValid()) return d;
    const QDate dan = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
    if (dan.isValid()) return dan.startOfDay();
    QString t = tekst;
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return QDate::fromString(t, QStringLiteral("d.M.yyyy")).startOfDay();
}

}  // namespace

double Broj(int red, const QString& polje, double vrednost, Opseg opseg) {
    return uOpsegu(red, polje, vrednost, opseg, QString::number(vrednost, 'g', 15));
}

double Broj(int red, const QString& polje, const QString& tekst, Opseg opseg) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return uOpsegu(red, polje, 0, opseg, QStringLiteral("0"));
    bool ok = false;
    const double v =
        QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok) odbij(red, polje, t);
    return uOpsegu(red, polje, v, opseg, t);
}

double Broj(int red, const QString& polje, const QVariant& vrednost, Opseg opseg) {
    if (vrednost.isNull()) return Broj(red, polje, 0.0, opseg);
    if (vrednost.typeId() == QMetaType::QString)
        return Broj(red, polje, vrednost.toString(), opseg);
    bool ok = false;
    const double v = vrednost.toDouble(&ok);
    if (!ok) odbij(red, polje, vrednost.toString());
    return Broj(red, polje, v, opseg);
}

void Odbij(int red, const QString& polje, const QString& vrednost) { odbij(red, polje, vrednost); }

double Iznos(int red, const QString& polje, double vrednost) {
    if (!std::isfinite(vrednost) || std::fabs(vrednost) >= kNajveciIznos)
        odbij(red, polje, QString::number(vrednost, 'g', 15),
              std::isfinite(vrednost) ? kVanOpsega : nullptr, "iznos");
    return vrednost;
}

QDateTime Datum(int red, const QString& polje, const QVariant& vrednost) {
    QDateTime d;
    QString prikaz = QStringLiteral("(prazno)");
    if (!vrednost.isNull()) {
        switch (vrednost.typeId()) {
            case QMetaType::QDateTime:
                d = vrednost.toDateTime();
                break;
            case QMetaType::QDate:
                d = vrednost.toDate().startOfDay();
                break;
            case QMetaType::QString:
                d = datumIzTeksta(vrednost.toString().trimmed());
                break;
            default:
                break;
        }
        if (vrednost.typeId() == QMetaType::QDateTime || vrednost.typeId() == QMetaType::QDate)
            prikaz = !d.isValid()                            ? QStringLiteral("(neispravan)")
                     : vrednost.typeId() == QMetaType::QDate ? d.date().toString(Qt::ISODate)
                                                             : d.toString(Qt::ISODate);
        else if (!vrednost.toString().trimmed().isEmpty())
            prikaz = vrednost.toString().trimmed();
    }
    if (!d.isValid() || d.date().year() < kPrvaGodina || d.date().year() > kPoslednjaGodina)
        odbij(red, polje, prikaz, nullptr, "datum");
    return d;
}

QString Tekst(const QString& tekst) { return FiksniZapis::bezKontrolnih(tekst); }

QVariant Tekst(const QVariant& vrednost) {
    if (vrednost.typeId() != QMetaType::QString || vrednost.isNull()) return vrednost;
    return Tekst(vrednost.toString());
}

QVariant ZaKolonu(int red, const QString& kolona, const QVariant& v, int tip) {
    if (v.isNull()) return v;
    switch (tip) {
        case AdoTip::adDouble:
        case AdoTip::adCurrency:
            return Broj(red, kolona, v, Opseg::Konacan);
        case AdoTip::adInteger:
        case AdoTip::adBigInt:
        case AdoTip::adBoolean: {
            if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
            const double d = Broj(red, kolona, v, Opseg::Konacan);
            // A 64-bit column holds what a double counts exactly (2^53).
            const double najvise =
                tip == AdoTip::adBigInt ? 9007199254740992.0 : std::numeric_limits<int>::max();
            if (d != std::floor(d) || std::fabs(d) > najvise) odbij(red, kolona, v.toString());
            return tip == AdoTip::adBigInt ? QVariant(qint64(d)) : QVariant(int(d));
        }
        case AdoTip::adDate:
        case AdoTip::adDBDate:
        case AdoTip::adDBTimeStamp:
            return Datum(red, kolona, v);
        default:
            if (v.typeId() == QMetaType::Double) Broj(red, kolona, v.toDouble(), Opseg::Konacan);
            return Tekst(v);
    }
}

}  // namespace zorel::ProveraUvoza
