/*
 * Walks one partner's foreign-currency lines once and fills two lists from the same pass: the card
 * itself, and a running sum per currency that becomes the totals list. The lines are loaded into
 * the card object passed in and read through its record set, while the exchange differences come
 * from the statement-line class as one map looked up by line Id. Both result lists take their rows
 * by position, so a row's values must follow the field order declared for that list. With no
 * partner given, both come back without rows but with their columns.
 */
#include "finance/kartice/ListaDevizneKartice.h"

#include "finance/izvodi/clsStavkeIzvoda.h"

#include <vector>
#include "data/Tekst.h"

namespace zorel::ListaDevizneKartice {
namespace {

PoljeDefinicija poljeListaDevizneKartice(const char* ime, int tip, int velicina) {
    return {QLatin1String(ime), tip, velicina};
}

RecordSet praznaKartica() {
    using namespace AdoTip;
    return RecordSet::napravi({poljeListaDevizneKartice("Datum", adDate, 8),
                               poljeListaDevizneKartice("Opis", adVarWChar, 70),
                               poljeListaDevizneKartice("Red_Br", adInteger, 4),
                               poljeListaDevizneKartice("Br_Dok", adVarWChar, 30),
                               poljeListaDevizneKartice("Val_Oznaka", adVarWChar, 10),
                               poljeListaDevizneKartice("Duguje_Dev", adDouble, 8),
                               poljeListaDevizneKartice("Potrazuje_Dev", adDouble, 8),
                               poljeListaDevizneKartice("Kursna_Razlika", adDouble, 8),
                               poljeListaDevizneKartice("Kurs", adDouble, 8),
                               poljeListaDevizneKartice("Duguje_Din", adDouble, 8),
                               poljeListaDevizneKartice("Potrazuje_Din", adDouble, 8)});
}

// Sums of one currency. The dinar balance is not kept here: zbirovi derives it from the two dinar
// sums, so it includes the exchange differences added to them.
struct Zbir {
    QString oznaka;
    double dugujeDev = 0, potrazujeDev = 0, saldoDev = 0, razlika = 0, dugujeDin = 0,
           potrazujeDin = 0;
};

RecordSet zbirovi(const std::vector<Zbir>& z) {
    using namespace AdoTip;
    RecordSet r = RecordSet::napravi({poljeListaDevizneKartice("Val_Oznaka", adVarWChar, 10),
                                      poljeListaDevizneKartice("Duguje_Dev", adDouble, 8),
                                      poljeListaDevizneKartice("Potrazuje_Dev", adDouble, 8),
                                      poljeListaDevizneKartice("Saldo_Dev", adDouble, 8),
                                      poljeListaDevizneKartice("Kursna_Razlika", adDouble, 8),
                                      poljeListaDevizneKartice("Duguje_Din", adDouble, 8),
                                      poljeListaDevizneKartice("Potrazuje_Din", adDouble, 8),
                                      poljeListaDevizneKartice("Saldo_Din", adDouble, 8)});
    for (const Zbir& v : z)
        r.dodajRed({v.oznaka, v.dugujeDev, v.potrazujeDev, v.saldoDev, v.razlika, v.dugujeDin,
                    v.potrazujeDin, v.dugujeDin - v.potrazujeDin});
    r.zavrsiUcitavanje();
    return r;
}

}  // namespace

Liste Napravi(clsPLKartica& k, int plId, int flId, const QString& tip, int godina) {
    Liste l{praznaKartica(), {}};
    std::vector<Zbir> z;
    if (plId != 0 || flId != 0) {
        k.NapuniDeviznuListu(plId, flId, tip, godina);
        // A reference, not a copy: the loop below moves the cursor of the caller's card object and
        // leaves it at the end.
        RecordSet& rs = k.rsLista;
        const QHash<int, double> razlike =
            clsStavkeIzvoda().IzracunajKursneRazlikePartnera(plId, flId);
        const auto i = [&](const char* ime) { return rs.indeksPolja(QLatin1String(ime)); };
        const int kDatum = i("Datum"), kOpis = i("Opis"), kRedBr = i("Red_Br"),
                  kBrDok = i("Br_Dok"), kVal = i("Val_Oznaka"), kDD = i("Duguje_Dev"),
                  kPD = i("Potrazuje_Dev"), kKurs = i("Kurs"), kDDin = i("Duguje_Din"),
                  kPDin = i("Potrazuje_Din"), kId = i("Id");
        const auto v = [&](int c) { return c < 0 ? QVariant() : rs.value(c); };
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString opis = v(kOpis).toString();
            const bool izv = opis == QLatin1String("IZV");
            // A statement line without an entry in the map gets 0.0 and any other line gets null,
            // so the column tells "no difference" from "does not apply".
            const QVariant razlika = izv ? QVariant(razlike.value(v(kId).toInt())) : QVariant();
            l.kartica.dodajRed({v(kDatum), opis, v(kRedBr), v(kBrDok), v(kVal), v(kDD), v(kPD),
                                razlika, v(kKurs), v(kDDin), v(kPDin)});
            const QString oznaka = v(kVal).toString();
            // The linear search keeps the sums in order of first appearance, which a hash would
            // lose; lines with an empty mark share one sum of their own.
            auto it =
                std::find_if(z.begin(), z.end(), [&](const Zbir& x) { return x.oznaka == oznaka; });
            if (it == z.end()) it = z.insert(z.end(), Zbir{oznaka});
            const double dd = v(kDD).toDouble(), pd = v(kPD).toDouble(), ddin = v(kDDin).toDouble(),
                         pdin = v(kPDin).toDouble(), kr = razlika.toDouble();
            it->dugujeDev += dd;
            it->potrazujeDev += pd;
            it->saldoDev += dd - pd;
            it->razlika += kr;
            // A payment received in dinars adds its difference to the debit side, a payment
            // made to the credit side.
            it->dugujeDin += ddin + (izv && pdin > 0 ? kr : 0);
            // With 11700 in the debit column and a difference of 50, the debit sum grows by 11700,
            // the credit sum by 50 and the dinar balance by 11650. A line with neither dinar
            // amount above 0 changes only the difference total.
            it->potrazujeDin += pdin + (izv && ddin > 0 ? kr : 0);
        }
    }
    l.kartica.zavrsiUcitavanje();
    // Only the card is sorted; the order of the currencies was already fixed by the order of the
    // source lines.
    l.kartica.setSort(s("Datum, Potrazuje_Dev"));
    l.zbir = zbirovi(z);
    return l;
}

}  // namespace zorel::ListaDevizneKartice
