#include "sales/pisma/KnjigaPisama.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/pisma/rptKIR.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace zorel::knjigaPisama {
namespace {

using namespace modStandardneFunkcije;

struct LinijaKIR {
    double stopa = 0;
    QString pozicija;
    double duguje = 0, porez = 0;
};

bool istaStopaKIR(double a, double b) { return std::fabs(a - b) < 0.005; }

// The one line of the letter that matches, or none when none or several do.
template <class F>
const LinijaKIR* jedina(const std::vector<LinijaKIR>& linije, F uslov) {
    const LinijaKIR* nadjena = nullptr;
    for (const LinijaKIR& l : linije)
        if (uslov(l)) {
            if (nadjena) return nullptr;
            nadjena = &l;
        }
    return nadjena;
}

}  // namespace

KIR ZaKIR(const RecordSet& lista, const RecordSet& poStopama) {
    QHash<int, std::vector<LinijaKIR>> linije;
    if (poStopama.IsOpen())
        for (RecordSet r = poStopama.Clone(); !r.Eof(); r.MoveNext())
            linije[r.value(s("Pis_Id")).toInt()].push_back(
                {DajBrojPolja(r.value(s("Por_Stopa"))),
                 DajTekstPolja(r.value(s("Por_Pozicija"))).trimmed(),
                 DajBrojPolja(r.value(s("Duguje"))), DajBrojPolja(r.value(s("Porez")))});
    KIR k;
    k.redovi = rptKIR::NoviSkup();
    std::vector<double> stope;
    if (lista.IsOpen())
        for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext())
            if (DajBrojPolja(l.value(s("Pis_Duguje"))) != 0)
                for (const LinijaKIR& x : linije.value(l.value(s("Pis_ID")).toInt()))
                    if (x.stopa > 0) stope.push_back(x.stopa);
    k.stope = report::StopeIzVrednosti(stope);
    if (!lista.IsOpen()) return k;
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
        const double duguje = DajBrojPolja(l.value(s("Pis_Duguje")));
        if (duguje == 0) continue;
        const std::vector<LinijaKIR> ls = linije.value(l.value(s("Pis_ID")).toInt());
        RecordSet& r = k.redovi;
        r.AddNew();
        r.setValue(s("P1"), l.value(s("Pis_Red_Br")));
        r.setValue(s("P2"), l.value(s("Pis_Datum")));
        r.setValue(s("P3"), DajTekstPolja(l.value(s("Pis_Br_Dok"))));
        r.setValue(s("P4"), l.value(s("Pis_Datum")));
        r.setValue(s("P5"), DajTekstPolja(l.value(s("Naziv"))));
        r.setValue(s("P7"), duguje);
        double p17 = 0;
        for (const auto& [polje, pozicija] : {std::pair{"P8", "001"}, std::pair{"P9", "002"}})
            if (const LinijaKIR* x = jedina(ls, [&](const LinijaKIR& y) {
                    return y.stopa == 0 && y.pozicija == QLatin1String(pozicija);
                })) {
                r.setValue(QLatin1String(polje), x->duguje);
                if (qstrcmp(polje, "P8") == 0) p17 += x->duguje;
            }
        for (const auto& [stopa, osnovica, porez] :
             {std::tuple{k.stope.prva, "P12", "P13"}, std::tuple{k.stope.druga, "P14", "P15"}}) {
            if (stopa <= 0) continue;
            const double st = stopa;
            if (const LinijaKIR* x =
                    jedina(ls, [&](const LinijaKIR& y) { return istaStopaKIR(y.stopa, st); })) {
                const double o = ZaokruziNaParno(x->duguje - x->porez, 2);
                r.setValue(QLatin1String(osnovica), o);
                r.setValue(QLatin1String(porez), x->porez);
                p17 += o;
            }
        }
        r.setValue(s("P16"),
                   ZaokruziNaParno(duguje - DajBrojPolja(l.value(s("Pis_Duguje_Porez"))), 2));
        r.setValue(s("P17"), ZaokruziNaParno(p17, 2));
        r.Update();
    }
    if (k.redovi.RecordCount() > 0) k.redovi.MoveFirst();
    return k;
}

QString RazdobljeKIR(const QDateTime& od, const QDateTime& do_) {
    const auto dan = [](const QDateTime& d) {
        return d.isValid() ? d.date().toString(s("dd.MM.yyyy")) : QString();
    };
    return s("Datum knji`enja od: ") + dan(od) + s(", do: ") + dan(do_);
}

}  // namespace zorel::knjigaPisama
