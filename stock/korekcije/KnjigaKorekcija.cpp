/*
 * Turns a period's list of corrections and their amounts by tax rate into the rows P1 to P17 of
 * the output VAT book. The amounts are first grouped by document id, then the positive rates of
 * the listed documents settle which two rates get columns, and only then are the rows built, since
 * all rows share those rates. A missing total can stay null instead of becoming zero, and the row
 * total is added up from amounts already rounded.
 */
#include "stock/korekcije/KnjigaKorekcija.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace zorel::knjigaKorekcija {
namespace {

using namespace modStandardneFunkcije;

// One rate and tax position of one document. Duguje includes the tax: the base is taken later as
// duguje less porez.
struct StopaKorekcije {
    double stopa = 0;
    QString pozicija;
    double duguje = 0, porez = 0;
};

// The kind's values of a listed row: at purchase prices, at selling prices, the tax.
struct VrednostiReda {
    QVariant nabavna, prodajna, porez;
};

VrednostiReda vrednostiReda(const VrstaKorekcije& v, const RecordSet& l) {
    // A column the list does not have reads as null, the same as an empty value.
    const auto x = [&](const QString& p) { return l.indeksPolja(p) < 0 ? QVariant() : l.value(p); };
    if (v.stavkeRashoda)
        return {x(kolonaKorekcije(v, "_Vrednost")), x(s("Prodajna_Vrednost")), x(s("Porez"))};
    const QVariant p18 = x(s("Porez_18")), p8 = x(s("Porez_8"));
    // The tax is null only when both parts are; with one of them present the sum is a number.
    return {
        x(kolonaKorekcije(v, "_Nabavna_Vrednost")), x(kolonaKorekcije(v, "_Prodajna_Vrednost")),
        p18.isNull() && p8.isNull() ? QVariant() : QVariant(DajBrojPolja(p18) + DajBrojPolja(p8))};
}

// The one line of the document that matches, or none when none or several do.
template <class F>
std::optional<StopaKorekcije> jedinaStopa(const std::vector<StopaKorekcije>& linije, F uslov) {
    // Counting goes on after the first match, because a second one has to cancel the result.
    std::optional<StopaKorekcije> r;
    int n = 0;
    for (const StopaKorekcije& l : linije)
        if (uslov(l) && ++n == 1) r = l;
    return n == 1 ? r : std::nullopt;
}

// Null passes through, so the cell stays empty and does not show 0.00.
QVariant iznosKIR(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(ZaokruziNaParno(DajBrojPolja(v), 2));
}

}  // namespace

KIR ZaKIR(KodKorekcije k, const RecordSet& lista, const RecordSet& poStopama) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    const QString kljuc = kolonaKorekcije(v, "_Id");
    QHash<int, std::vector<StopaKorekcije>> linije;
    // The sets come in as const, so the walk moves the cursor of a clone.
    if (poStopama.IsOpen())
        for (RecordSet r = poStopama.Clone(); !r.Eof(); r.MoveNext())
            linije[r.value(kljuc).toInt()].push_back(
                {DajBrojPolja(r.value(s("Por_Stopa"))),
                 DajTekstPolja(r.value(s("Por_Pozicija"))).trimmed(),
                 DajBrojPolja(r.value(s("Duguje"))), DajBrojPolja(r.value(s("Porez")))});
    KIR kir;
    QVector<PoljeDefinicija> polja{
        {s("P1"), AdoTip::adInteger, 4},    {s("P2"), AdoTip::adDate, 8},
        {s("P3"), AdoTip::adVarWChar, 20},  {s("P4"), AdoTip::adDate, 8},
        {s("P5"), AdoTip::adVarWChar, 200}, {s("P6"), AdoTip::adVarWChar, 20}};
    for (int i = 7; i <= 17; ++i)
        polja.push_back({s("P") + QString::number(i), AdoTip::adDouble, 8});
    kir.redovi = RecordSet::napravi(polja);
    // With no open list the caller still gets a record set with all the columns and no rows.
    if (!lista.IsOpen()) return kir;
    std::vector<double> stope;
    // Only documents on the list count here; rates of others in poStopama do not influence the
    // columns.
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext())
        for (const StopaKorekcije& x : linije.value(l.value(kljuc).toInt()))
            if (x.stopa > 0) stope.push_back(x.stopa);
    kir.stope = report::StopeIzVrednosti(stope);
    RecordSet& r = kir.redovi;
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
        const std::vector<StopaKorekcije> ls = linije.value(l.value(kljuc).toInt());
        const VrednostiReda vr = vrednostiReda(v, l);
        const bool prodCen = DajLogickoPolja(l.value(s("Zlg_Prod_Cen")));
        const bool maloprodaja = DajLogickoPolja(l.value(s("Zlg_Maloprodaja")));
        r.AddNew();
        r.setValue(s("P1"), l.value(kolonaKorekcije(v, "_Red_Br")));
        r.setValue(s("P2"), l.value(kolonaKorekcije(v, "_Datum")));
        r.setValue(s("P3"), DajTekstPolja(l.value(kolonaKorekcije(v, "_Br_Dok"))));
        r.setValue(s("P4"), l.value(kolonaKorekcije(v, "_Datum")));
        r.setValue(s("P5"), QString());
        if (prodCen && maloprodaja) {
            // Here the selling value already contains the tax: 120 with 20 of tax gives P7 120 and
            // P16 100. P16 is left empty when either value is null.
            r.setValue(s("P7"), iznosKIR(vr.prodajna));
            if (!vr.prodajna.isNull() && !vr.porez.isNull())
                r.setValue(s("P16"),
                           ZaokruziNaParno(DajBrojPolja(vr.prodajna) - DajBrojPolja(vr.porez), 2));
        } else {
            // Here the value is without tax and the tax is added: 100 with 20 of tax gives P7 120
            // and P16 100.
            const QVariant osnovica = prodCen ? vr.prodajna : vr.nabavna;
            r.setValue(s("P7"),
                       ZaokruziNaParno(DajBrojPolja(osnovica) + DajBrojPolja(vr.porez), 2));
            r.setValue(s("P16"), iznosKIR(osnovica));
        }
        // Collects P8 and the two bases; P9 and the taxes in P13 and P15 stay out. P8 50, P9 30,
        // P12 100 and P14 40 give 190.
        double p17 = 0;
        for (const auto& [polje, pozicija] : {std::pair{"P8", "001"}, std::pair{"P9", "002"}})
            if (const auto x = jedinaStopa(ls, [&](const StopaKorekcije& y) {
                    return y.stopa == 0 && y.pozicija == QLatin1String(pozicija);
                })) {
                // Rounded before it is added, so that P17 agrees with the amounts shown in the
                // row.
                const double d = ZaokruziNaParno(x->duguje, 2);
                r.setValue(QLatin1String(polje), d);
                if (pozicija == std::string_view("001")) p17 += d;
            }
        for (const auto& [stopa, osnovica, porez] : {std::tuple{kir.stope.prva, "P12", "P13"},
                                                     std::tuple{kir.stope.druga, "P14", "P15"}}) {
            // Without this skip an absent rate of 0 would match the document's zero-rate lines and
            // put them into the taxed columns as well.
            if (stopa <= 0) continue;
            const double st = stopa;
            if (const auto x = jedinaStopa(
                    ls, [&](const StopaKorekcije& y) { return std::fabs(y.stopa - st) < 0.005; })) {
                // For duguje 120 and porez 20 the base column gets 100 and the tax column 20.
                const double o = ZaokruziNaParno(x->duguje - x->porez, 2);
                r.setValue(QLatin1String(osnovica), o);
                r.setValue(QLatin1String(porez), ZaokruziNaParno(x->porez, 2));
                p17 += o;
            }
        }
        // Rounded once more to drop the binary residue of adding doubles.
        r.setValue(s("P17"), ZaokruziNaParno(p17, 2));
        r.Update();
    }
    // Adding leaves the cursor at the end of the work, so the reader is given the first row; an
    // empty set has none to move to.
    if (r.RecordCount() > 0) r.MoveFirst();
    return kir;
}

QString Razdoblje(const QDate& od, const QDate& do_) {
    // An unset date prints as the day before the calendar's first, as the book always did.
    const auto dan = [](const QDate& d) {
        return (d.isValid() ? d : QDate(1899, 12, 30)).toString(s("dd.MM.yyyy"));
    };
    // With od 1 January 2026 and do_ unset the text is "Od: 01.01.2026, do: 30.12.1899".
    return s("Od: ") + dan(od) + s(", do: ") + dan(do_);
}

}  // namespace zorel::knjigaKorekcija
