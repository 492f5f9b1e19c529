/*
 * Turns the rows of one query into a table in memory, one entry a salary and one slot an element
 * code, so that sums and counts over many bands need no further read. The constructor fills the
 * table; Zbir and Broj walk it and leave the band test to uPojasu.
 */
#include "payroll/plate/ElementiPoPlatama.h"

#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/plate/clsStavkePlata_DAL.h"

namespace zorel {

ElementiPoPlatama ElementiPoPlatama::Procitaj(int lngOpId, bool blnKumulativno, bool blnBezTekuceg,
                                              const QStringList& elementi) {
    return ElementiPoPlatama(clsStavkePlata_DAL().IzlistajElementePoPlatama(
        lngOpId, blnKumulativno, blnBezTekuceg, elementi));
}

ElementiPoPlatama::ElementiPoPlatama(RecordSet rs) {
    if (!rs.IsOpen()) return;
    const int iPlt = rs.indeksPolja(s("Plt_Id")), iOsn = rs.indeksPolja(s("Rad_Osnivac")),
              iEl = rs.indeksPolja(s("Sop_Element")), iDin = rs.indeksPolja(s("Dinara"));
    int plt = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int id = rs.value(iPlt).toInt();
        // A new salary starts where Plt_Id differs from the row before, so a salary's rows must
        // come together; a split group would become two salaries. The empty() test starts the
        // first one even when its id is 0, the initial plt.
        if (plate_.empty() || id != plt) {
            plt = id;
            const QVariant o = rs.value(iOsn);
            plate_.push_back({o.isNull() ? -1 : (o.toDouble() != 0 ? 1 : 0), {}});
        }
        const QString el = rs.value(iEl).toString();
        auto it = indeksi_.constFind(el);
        // Codes get indexes in order of first sight: the third new code gets 2, the size before
        // the insert.
        if (it == indeksi_.constEnd()) it = indeksi_.insert(el, int(indeksi_.size()));
        std::vector<double>& v = plate_.back().vrednosti;
        if (v.size() <= std::size_t(*it)) v.resize(std::size_t(*it) + 1, 0.0);
        v[std::size_t(*it)] += rs.value(iDin).toDouble();
    }
}

bool ElementiPoPlatama::uPojasu(const Plata& p, int i, double donja, double gornja,
                                bool osnivaci) const {
    if (p.osnivac < 0 || (p.osnivac == 1) != osnivaci) return false;
    const double x = vrednost(p, i);
    // With bounds 100 and 200, a value of 100 is out and 200 is in, so bands that meet at a bound
    // share no salary.
    return x > donja && (gornja <= 0 || x <= gornja);
}

double ElementiPoPlatama::Zbir(const QString& element, const QString& poElementu, double donja,
                               double gornja, bool osnivaci) const {
    const int e = indeks(element), b = indeks(poElementu);
    DecimalniZbir z;
    for (const Plata& p : plate_)
        if (uPojasu(p, b, donja, gornja, osnivaci)) z.dodaj(vrednost(p, e));
    return z.vrednost();
}

int ElementiPoPlatama::Broj(const QString& element, double donja, double gornja,
                            bool osnivaci) const {
    const int e = indeks(element);
    int n = 0;
    for (const Plata& p : plate_) n += uPojasu(p, e, donja, gornja, osnivaci);
    return n;
}

}  // namespace zorel
