#include "sales/pisma/KnjigaPisama.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/pisma/rptKIR.h"
#include "sales/pisma/rptKPR.h"

#include <QHash>
#include <cmath>
#include <optional>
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

namespace {

struct LinijaKPR {
    double stopa = 0, potrazuje = 0, porez = 0;
    bool uPdv = false, odbija = false, roba = false;
};

// A sum that stays empty until a line qualifies.
struct ZbirKPR {
    std::optional<double> v;
    void dodaj(double x) { v = v.value_or(0) + x; }
    QVariant vrednost() const { return v ? QVariant(ZaokruziNaParno(*v, 2)) : QVariant(); }
};

bool petoKPR(const LinijaKPR& l) { return istaStopaKIR(l.stopa, 5); }

}  // namespace

RecordSet ZaKPR(const RecordSet& lista, const RecordSet& poStopama) {
    QHash<int, std::vector<LinijaKPR>> linije;
    if (poStopama.IsOpen())
        for (RecordSet r = poStopama.Clone(); !r.Eof(); r.MoveNext())
            linije[r.value(s("Pis_Id")).toInt()].push_back(
                {DajBrojPolja(r.value(s("Por_Stopa"))), DajBrojPolja(r.value(s("Potrazuje"))),
                 DajBrojPolja(r.value(s("Porez"))), DajLogickoPolja(r.value(s("Pis_PDV"))),
                 DajLogickoPolja(r.value(s("Tur_Odbija_PDV"))),
                 DajBrojPolja(r.value(s("Tr_Id"))) > 0});
    RecordSet r = rptKPR::NoviSkup();
    if (lista.IsOpen())
        for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
            const double potrazuje = DajBrojPolja(l.value(s("Pis_Potrazuje")));
            if (potrazuje == 0) continue;
            const std::vector<LinijaKPR> ls = linije.value(l.value(s("Pis_ID")).toInt());
            ZbirKPR p9, p10, p11a, p12, p13, p14, p17, p18;
            for (const LinijaKPR& x : ls) {
                const bool pet = petoKPR(x);
                if (x.uPdv && x.porez == 0 && !pet) p9.dodaj(x.potrazuje);
                if (!x.uPdv) p10.dodaj(x.potrazuje);
                if ((x.roba || x.odbija) && x.porez != 0 && !pet) p11a.dodaj(x.potrazuje - x.porez);
                if (x.porez != 0 && !pet) p12.dodaj(x.porez);
                if ((x.odbija || x.roba) && !pet) p13.dodaj(x.porez);
                if (!x.roba && !x.odbija && !pet) p14.dodaj(x.porez);
                if (!x.odbija && pet) {
                    p17.dodaj(x.potrazuje - x.porez);
                    p18.dodaj(x.porez);
                }
            }
            if (ls.size() == 1) {
                p11a = {};
                p11a.dodaj(ls.front().potrazuje - ZaokruziNaParno(ls.front().porez, 4));
            }
            r.AddNew();
            r.setValue(s("P1"), l.value(s("Pis_Red_Br")));
            r.setValue(s("P2"), l.value(s("Pis_Datum_Knjizenja")));
            r.setValue(s("P4"), DajTekstPolja(l.value(s("Pis_Br_Dok"))));
            r.setValue(s("P5"), l.value(s("Pis_Datum")));
            r.setValue(s("P6"), DajTekstPolja(l.value(s("Naziv"))));
            r.setValue(s("P8"), potrazuje);
            for (const auto& [polje, z] :
                 {std::pair{"P9", &p9}, std::pair{"P10", &p10}, std::pair{"P11a", &p11a},
                  std::pair{"P12", &p12}, std::pair{"P13", &p13}, std::pair{"P14", &p14},
                  std::pair{"P17", &p17}, std::pair{"P18", &p18}})
                r.setValue(QLatin1String(polje), z->vrednost());
            r.Update();
        }
    if (r.RecordCount() == 0) {
        r.AddNew();
        r.setValue(s("P1"), 0);
        r.setValue(s("P6"), s("Nema dokumenata"));
        r.Update();
    }
    r.MoveFirst();
    return r;
}

QString RazdobljeKPR(const QString& naslov, const QDateTime& od, const QDateTime& do_) {
    if (!od.isValid() && !do_.isValid()) return QString();
    QString t = naslov;
    if (od.isValid()) t += s(" od: ") + od.date().toString(s("dd.MM.yyyy")) + s("  ");
    if (do_.isValid()) t += s(" do: ") + do_.date().toString(s("dd.MM.yyyy"));
    return t;
}

}  // namespace zorel::knjigaPisama
