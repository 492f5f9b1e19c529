/*
 * Lists open documents up to a given day, with a running balance, the part already due and the
 * days left. Napravi walks the source in the order it arrives, drops rows that have no date, fall
 * after the day or are settled by the rule in Otvorena, and adds each remaining one to the list
 * and the totals. The balance depends on that order, since it carries over from one kept row to
 * the next. Rounding serves the open test alone; the amounts are shown and summed as read.
 */
#include "finance/kartice/ListaIOS.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "finance/kartice/RedSkupa.h"

#include <QStringBuilder>
#include "data/Tekst.h"

namespace zorel::ListaIOS {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

RecordSet praznaListaIOS() {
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

// The source's columns by position, found once; -1 for a column it lacks.
struct KoloneListaIOS {
    int datum, valuta, dok, redBr, brDok, duguje, potrazuje, zurId, pisId, zirId;
    explicit KoloneListaIOS(const RecordSet& rs) {
        const auto i = [&](const char* ime) { return rs.indeksPolja(QLatin1String(ime)); };
        datum = i("Datum");
        valuta = i("Valuta");
        dok = i("Dok");
        redBr = i("Red_Br");
        brDok = i("Br_Dok");
        duguje = i("Duguje");
        potrazuje = i("Potrazuje");
        zurId = i("Zur_Id");
        pisId = i("Pis_Id");
        zirId = i("Zir_Id");
    }
};

QVariant poljeListaIOS(const RecordSet& rs, int i) { return i < 0 ? QVariant() : rs.value(i); }

// A customer document shows its Br_Dok, and Red_Br only decides the form: 0 gives the " (PS)"
// ending. A supplier document shows both, so Red_Br 7 and Br_Dok 55 end in " br.  7, br.dok. 55".
QString dokument(const RecordSet& rs, const KoloneListaIOS& k, bool kupac) {
    const QString dok = DajTekstPolja(poljeListaIOS(rs, k.dok));
    const int redBr = poljeListaIOS(rs, k.redBr).toInt();
    const QString brDok = DajTekstPolja(poljeListaIOS(rs, k.brDok));
    if (kupac)
        return redBr != 0 ? QString(dok % QLatin1String(" br. ") % brDok.trimmed())
                          : QString(dok % QLatin1String(" (PS)"));
    // A non-negative ordinal prints with a leading blank.
    return dok % QLatin1String(redBr >= 0 ? " br.  " : " br. ") % QString::number(redBr) %
           QLatin1String(", br.dok. ") % brDok;
}

}  // namespace

// A supplier row is open at a difference of a single cent. A customer row is compared at one
// decimal: 100.04 against 100.00 is settled, 100.06 is open. A negative customer debit stays open
// even when the credit equals it.
bool Otvorena(bool kupac, double duguje, double potrazuje) {
    const double d = ZaokruziNaParno(duguje, 2), p = ZaokruziNaParno(potrazuje, 2);
    if (!kupac) return d != p;
    return d < 0 || ZaokruziNaParno(d, 1) != ZaokruziNaParno(p, 1);
}

RecordSet Napravi(RecordSet izvor, bool kupac, const QDate& naDan, const QDate& valuta,
                  const QDate& danas, Zbirovi* zbirovi) {
    RecordSet z = praznaListaIOS();
    Zbirovi zb;
    double saldo = 0;
    bool ima = false;
    // The day after naDan, so documents dated on naDan itself are kept at whatever hour.
    const QDate granica = naDan.addDays(1);
    // A source that is not open is not searched for columns; the empty list merely gives k a
    // value, and the loop is skipped.
    const KoloneListaIOS k =
        izvor.IsOpen() ? KoloneListaIOS(izvor) : KoloneListaIOS(praznaListaIOS());
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const QDateTime datum = poljeListaIOS(izvor, k.datum).toDateTime();
            if (!datum.isValid() || datum.date() >= granica) continue;
            const double d = DajBrojPolja(poljeListaIOS(izvor, k.duguje));
            const double p = DajBrojPolja(poljeListaIOS(izvor, k.potrazuje));
            if (!Otvorena(kupac, d, p)) continue;
            const QVariant rok = poljeListaIOS(izvor, k.valuta);
            const QDate dospece = rok.toDateTime().date();
            const double otvoreno = kupac ? d - p : p - d;
            // A row without a due date counts as due.
            const double dug = dospece.isValid() && dospece > valuta ? 0.0 : otvoreno;
            // Debit less credit for both kinds, unlike otvoreno: a supplier credit of 300 gives
            // 300 there but moves the balance by -300.
            saldo += d - p;
            // Keeps a null id null, where toInt alone would turn it into 0.
            const auto id = [&](int i) {
                const QVariant v = poljeListaIOS(izvor, i);
                return v.isNull() ? QVariant() : QVariant(v.toInt());
            };
            z.dodajRed(
                redSkupa(datum, rok.isNull() ? QVariant() : QVariant(rok.toDateTime()),
                         dokument(izvor, k, kupac), d, p, dug, otvoreno, saldo,
                         dospece.isValid() ? QVariant(int(danas.daysTo(dospece))) : QVariant(),
                         id(k.zurId), id(k.pisId), id(k.zirId)));
            ima = true;
            zb.duguje += d;
            zb.potrazuje += p;
            zb.dugUValuti += dug;
            zb.ukupanDug += otvoreno;
        }
    // With nothing open the list still gets one row, a dash in Dokument, while the totals stay 0.
    if (!ima)
        z.dodajRed({QVariant(), QVariant(), s("-"), QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    z.zavrsiUcitavanje();
    if (zbirovi) *zbirovi = zb;
    return z;
}

}  // namespace zorel::ListaIOS
