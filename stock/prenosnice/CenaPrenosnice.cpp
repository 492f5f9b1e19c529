/*
 * Chooses a selling price in two stages. PredloziCenu reads the transfer header and the stored
 * positions into an UlazCene, and ProdajnaCena then applies the rules to those plain values
 * without touching the database. Optional fields carry "not known" apart from zero or false, and
 * the order of the tests in ProdajnaCena is the order of precedence.
 */
#include "stock/prenosnice/CenaPrenosnice.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel::prenosnice {

double ProdajnaCena(const UlazCene& u) {
    if (u.cenaPonora > 0) return u.cenaPonora;
    if (!u.ponorProdCen) return 0;
    if (u.izvorProdCen) {
        // An unknown source price or an empty kind on either side gives 0; the article's own price
        // is not used as a substitute.
        if (!u.cenaIzvora || !u.izvorVeleprodaja || !u.ponorVeleprodaja) return 0;
        const double c = *u.cenaIzvora;
        if (*u.izvorVeleprodaja == *u.ponorVeleprodaja) return c;
        // From wholesale to retail the tax is added: 200 at 18% gives 236 before rounding. The
        // opposite direction below takes it out, so 236 / 1.18 gives 200.00.
        if (*u.izvorVeleprodaja) return modLager::ZaokruziNaPola(c * (100 + u.porStopa) / 100);
        return ZaokruziNaParno(c / (1 + u.porStopa / 100), 2);
    }
    const double c = u.robCena * (100 + u.porStopa) / 100;
    // With robCena 99.90 and a rate of 18 the taxed price is 117.882, which the whole-unit branch
    // returns as 118.
    return u.kresin ? modLager::ZaokruziNaPola(c) : ZaokruziNaParno(c, 0);
}

namespace {
// A position's selling price: none without exactly one position.
std::optional<double> cenaPozicije(int zlgId, int robId) {
    clsSLG slg;
    const int id = slg.DajSlgID(zlgId, robId);
    if (id <= 0 || !slg.PostaviSvojstva(id)) return std::nullopt;
    return slg.dblProdCen;
}

// An empty flag must stay distinct from false, because false means a known kind and takes part in
// the comparison of the two locations.
std::optional<bool> vrsta(const RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(QLatin1String(polje));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return modStandardneFunkcije::DajLogickoPolja(v);
}
}  // namespace

double PredloziCenu(const RecordSet& z, int robId, double porStopa, double robCena) {
    using modStandardneFunkcije::DajLogickoPolja;
    UlazCene u;
    // A missing position becomes 0, which ProdajnaCena reads as "no price here" and moves on to
    // the next rule.
    u.cenaPonora = cenaPozicije(z.value(s("Zlg_Id_Ponor")).toInt(), robId).value_or(0);
    u.ponorProdCen = DajLogickoPolja(z.value(s("Zlg_Prod_Cen")));
    u.izvorProdCen = DajLogickoPolja(z.value(s("Izvor_Prod_Cen")));
    // The source position is looked up only when the earlier rules leave the price open and the
    // source rule will be used.
    if (u.cenaPonora <= 0 && u.ponorProdCen && u.izvorProdCen)
        u.cenaIzvora = cenaPozicije(z.value(s("Zlg_Id_Izvor")).toInt(), robId);
    u.izvorVeleprodaja = vrsta(z, "Izvor_Veleprodaja");
    u.ponorVeleprodaja = vrsta(z, "Ponor_Veleprodaja");
    u.porStopa = porStopa;
    u.robCena = robCena;
    u.kresin = sesija().strTipIR == QLatin1String("KRESIN");
    return ProdajnaCena(u);
}

}  // namespace zorel::prenosnice
