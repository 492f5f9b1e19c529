#include "core/ProveraUvoza.h"

#include "core/FiksniZapis.h"

#include "core/Zaokruzi.h"
#include "data/Greska.h"

#include <QLocale>
#include <cmath>

namespace zorel::ProveraUvoza {
namespace {

[[noreturn]] void odbij(int red, const QString& polje, const QString& vrednost,
                        const char* zasto = nullptr) {
    QString t =
        (red > 0 ? QStringLiteral("Red ") + QString::number(red) : QStringLiteral("Zaglavlje")) +
        QStringLiteral(": neispravan broj u polju ") + polje + QStringLiteral(": ") + vrednost;
    if (zasto) t += QStringLiteral(" (") + QLatin1String(zasto) + QLatin1Char(')');
    throw Greska(kIzvor, t);
}

double uOpsegu(int red, const QString& polje, double v, Opseg opseg, const QString& prikaz) {
    if (!std::isfinite(v)) odbij(red, polje, prikaz);
    switch (opseg) {
        case Opseg::Konacan:
            break;
        case Opseg::NeNegativan:
            if (v < 0) odbij(red, polje, prikaz, "ne sme biti negativan");
            break;
        case Opseg::Procenat:
            if (v < 0 || v > 100) odbij(red, polje, prikaz, "mora biti od 0 do 100");
            break;
    }
    // The unrounded reader's precision.
    return ZaokruziNaParno(v, 11);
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

QString Tekst(const QString& tekst) { return FiksniZapis::bezKontrolnih(tekst); }

QVariant Tekst(const QVariant& vrednost) {
    if (vrednost.typeId() != QMetaType::QString || vrednost.isNull()) return vrednost;
    return Tekst(vrednost.toString());
}

}  // namespace zorel::ProveraUvoza
