#include "finance/kartice/ListaIOS.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"

namespace zorel::ListaIOS {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

QString s(const char* t) { return QString::fromLatin1(t); }

RecordSet prazna() {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    return RecordSet::napravi(
        {t("Datum", adDate, 8), t("Valuta", adDate, 8), t("Dokument", adVarWChar, 150),
         t("Duguje", adDouble, 8), t("Potrazuje", adDouble, 8), t("Dug_U_Valuti", adDouble, 8),
         t("Ukupan_Dug", adDouble, 8), t("Saldo", adDouble, 8), t("Rok", adInteger, 4),
         t("Zur_Id", adInteger, 4), t("Pis_Id", adInteger, 4), t("Zir_Id", adInteger, 4)});
}

QVariant polje(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i < 0 ? QVariant() : rs.value(i);
}

QString dokument(const RecordSet& rs, bool kupac) {
    const QString dok = DajTekstPolja(polje(rs, "Dok"));
    const int redBr = polje(rs, "Red_Br").toInt();
    const QString brDok = DajTekstPolja(polje(rs, "Br_Dok"));
    if (kupac) return redBr != 0 ? QString(dok + s(" br. ") + brDok.trimmed()) : dok + s(" (PS)");
    // A non-negative ordinal prints with a leading blank.
    return dok + s(" br. ") + (redBr >= 0 ? s(" ") : QString()) + QString::number(redBr) +
           s(", br.dok. ") + brDok;
}

}  // namespace

bool Otvorena(bool kupac, double duguje, double potrazuje) {
    const double d = ZaokruziNaParno(duguje, 2), p = ZaokruziNaParno(potrazuje, 2);
    if (!kupac) return d != p;
    return d < 0 || ZaokruziNaParno(d, 1) != ZaokruziNaParno(p, 1);
}

RecordSet Napravi(RecordSet izvor, bool kupac, const QDate& naDan, const QDate& valuta,
                  const QDate& danas, Zbirovi* zbirovi) {
    RecordSet z = prazna();
    Zbirovi zb;
    double saldo = 0;
    bool ima = false;
    const QDate granica = naDan.addDays(1);
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const QDateTime datum = polje(izvor, "Datum").toDateTime();
            if (!datum.isValid() || datum.date() >= granica) continue;
            const double d = DajBrojPolja(polje(izvor, "Duguje"));
            const double p = DajBrojPolja(polje(izvor, "Potrazuje"));
            if (!Otvorena(kupac, d, p)) continue;
            const QVariant rok = polje(izvor, "Valuta");
            const QDate dospece = rok.toDateTime().date();
            const double otvoreno = kupac ? d - p : p - d;
            // A row without a due date counts as due.
            const double dug = dospece.isValid() && dospece > valuta ? 0.0 : otvoreno;
            saldo += d - p;
            const auto id = [&](const char* ime) {
                const QVariant v = polje(izvor, ime);
                return v.isNull() ? QVariant() : QVariant(v.toInt());
            };
            z.dodajRed({datum, rok.isNull() ? QVariant() : QVariant(rok.toDateTime()),
                        dokument(izvor, kupac), d, p, dug, otvoreno, saldo,
                        dospece.isValid() ? QVariant(int(danas.daysTo(dospece))) : QVariant(),
                        id("Zur_Id"), id("Pis_Id"), id("Zir_Id")});
            ima = true;
            zb.duguje += d;
            zb.potrazuje += p;
            zb.dugUValuti += dug;
            zb.ukupanDug += otvoreno;
        }
    if (!ima)
        z.dodajRed({QVariant(), QVariant(), s("-"), QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    z.zavrsiUcitavanje();
    if (zbirovi) *zbirovi = zb;
    return z;
}

}  // namespace zorel::ListaIOS
