/*
 * Turns the register of letters and their per-rate lines into the rows of two VAT books. Both
 * builders first gather the lines in a hash under the letter's id, then walk the register and
 * write a record for each letter with a non-zero amount on their side, in the register's order.
 * ZaKIR walks the register twice, since the rates of its two slots must be known before the first
 * record is written; ZaKPR sorts lines by fixed conditions and needs one pass. The passed sets are
 * const, so the loops move clones of them.
 */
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

// ZaKIR fills it by position, so the order of the members must stay that of the braces there.
struct LinijaKIR {
    double stopa = 0;
    QString pozicija;
    double duguje = 0, porez = 0;
};

// Rates are doubles, so they are compared with a tolerance: 20 and 20.004 are one rate, 20 and
// 20.01 are two.
bool istaStopaKIR(double a, double b) { return std::fabs(a - b) < 0.005; }

// A set's fields by name, looked up once for the rows read or written over and over.
struct KoloneKnjige {
    // Held by reference, so the set has to outlive this object.
    const RecordSet& rs;
    int operator()(const char* ime) const { return rs.indeksPolja(QLatin1String(ime)); }
};

// The one line of the letter that matches, or none when none or several do.
template <class F>
const LinijaKIR* jedina(const std::vector<LinijaKIR>& linije, F uslov) {
    // The result points into the caller's vector and is valid only as long as that lives; ZaKIR
    // keeps its copy in ls for this reason.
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
    // A letter missing here yields an empty vector from value(), so it still gets its record, with
    // P17 at 0.
    QHash<int, std::vector<LinijaKIR>> linije;
    if (poStopama.IsOpen()) {
        const KoloneKnjige c{poStopama};
        const int id = c("Pis_Id"), st = c("Por_Stopa"), poz = c("Por_Pozicija"), du = c("Duguje"),
                  po = c("Porez");
        for (RecordSet r = poStopama.Clone(); !r.Eof(); r.MoveNext())
            linije[r.value(id).toInt()].push_back(
                {DajBrojPolja(r.value(st)), DajTekstPolja(r.value(poz)).trimmed(),
                 DajBrojPolja(r.value(du)), DajBrojPolja(r.value(po))});
    }
    KIR k;
    k.redovi = rptKIR::NoviSkup();
    if (!lista.IsOpen()) {
        k.stope = report::StopeIzVrednosti(std::vector<double>{});
        return k;
    }
    const KoloneKnjige c{lista};
    const int lDuguje = c("Pis_Duguje"), lId = c("Pis_ID"), lRbr = c("Pis_Red_Br"),
              lDatum = c("Pis_Datum"), lBrDok = c("Pis_Br_Dok"), lNaziv = c("Naziv"),
              lPorez = c("Pis_Duguje_Porez");
    std::vector<double> stope;
    // Uses the same debit test as the writing loop below, so that a letter that is not printed
    // cannot take a slot with its rate.
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext())
        if (DajBrojPolja(l.value(lDuguje)) != 0)
            for (const LinijaKIR& x : linije.value(l.value(lId).toInt()))
                if (x.stopa > 0) stope.push_back(x.stopa);
    k.stope = report::StopeIzVrednosti(stope);
    RecordSet& r = k.redovi;
    const KoloneKnjige p{r};
    const int p1 = p("P1"), p2 = p("P2"), p3 = p("P3"), p4 = p("P4"), p5 = p("P5"), p7 = p("P7"),
              p16 = p("P16"), p17i = p("P17");
    const std::pair<int, const char*> nule[] = {{p("P8"), "001"}, {p("P9"), "002"}};
    // Each slot is a rate, the column of its base and the column of its tax.
    const std::tuple<double, int, int> slotovi[] = {{k.stope.prva, p("P12"), p("P13")},
                                                    {k.stope.druga, p("P14"), p("P15")}};
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
        const double duguje = DajBrojPolja(l.value(lDuguje));
        if (duguje == 0) continue;
        const std::vector<LinijaKIR> ls = linije.value(l.value(lId).toInt());
        r.AddNew();
        r.setValue(p1, l.value(lRbr));
        r.setValue(p2, l.value(lDatum));
        r.setValue(p3, DajTekstPolja(l.value(lBrDok)));
        r.setValue(p4, l.value(lDatum));
        r.setValue(p5, DajTekstPolja(l.value(lNaziv)));
        r.setValue(p7, duguje);
        double p17 = 0;
        for (const auto& [polje, pozicija] : nule)
            if (const LinijaKIR* x = jedina(ls, [&](const LinijaKIR& y) {
                    return y.stopa == 0 && y.pozicija == QLatin1String(pozicija);
                })) {
                r.setValue(polje, x->duguje);
                // Only position "001" counts towards P17. With 50 at "001", 30 at "002" and 120
                // including 20 tax in the first slot, P17 is 50 + 100 = 150.
                if (polje == nule[0].first) p17 += x->duguje;
            }
        for (const auto& [stopa, osnovica, porez] : slotovi) {
            // An unused slot must be skipped: its rate of 0 would match the letter's 0 % lines.
            if (stopa <= 0) continue;
            const double st = stopa;
            if (const LinijaKIR* x =
                    jedina(ls, [&](const LinijaKIR& y) { return istaStopaKIR(y.stopa, st); })) {
                const double o = ZaokruziNaParno(x->duguje - x->porez, 2);
                r.setValue(osnovica, o);
                r.setValue(porez, x->porez);
                p17 += o;
            }
        }
        // Taken from the letter's own amount and tax, not from its lines, so it holds even where
        // no slot was filled: 200 with 20 tax gives 180.
        r.setValue(p16, ZaokruziNaParno(duguje - DajBrojPolja(l.value(lPorez)), 2));
        r.setValue(p17i, ZaokruziNaParno(p17, 2));
        r.Update();
    }
    if (k.redovi.RecordCount() > 0) k.redovi.MoveFirst();
    return k;
}

// Only the dates are printed, without the time. With no lower bound the text reads "Datum
// knji`enja od: , do: 31.12.2026".
QString RazdobljeKIR(const QDateTime& od, const QDateTime& do_) {
    const auto dan = [](const QDateTime& d) {
        return d.isValid() ? d.date().toString(s("dd.MM.yyyy")) : QString();
    };
    return s("Datum knji`enja od: ") + dan(od) + s(", do: ") + dan(do_);
}

namespace {

// Also filled by position in ZaKPR; roba is true when the line's Tr_Id is above 0.
struct LinijaKPR {
    double stopa = 0, potrazuje = 0, porez = 0;
    bool uPdv = false, odbija = false, roba = false;
};

// A sum that stays empty until a line qualifies.
struct ZbirKPR {
    // Terms are added unrounded and only the sum is rounded: 0.004 twice gives 0.01, where
    // rounding each would give 0. A sum of zeros prints 0, not an empty column.
    std::optional<double> v;
    void dodaj(double x) { v = v.value_or(0) + x; }
    QVariant vrednost() const { return v ? QVariant(ZaokruziNaParno(*v, 2)) : QVariant(); }
};

// ZaKPR unpacks this with a structured binding, which goes by position: a new or moved member must
// change the name list there too.
struct ZbiroviKPR {
    ZbirKPR p9, p10, p11a, p12, p13, p14, p17, p18;
};

bool petoKPR(const LinijaKPR& l) { return istaStopaKIR(l.stopa, 5); }

}  // namespace

RecordSet ZaKPR(const RecordSet& lista, const RecordSet& poStopama) {
    QHash<int, std::vector<LinijaKPR>> linije;
    if (poStopama.IsOpen()) {
        const KoloneKnjige c{poStopama};
        const int id = c("Pis_Id"), st = c("Por_Stopa"), pt = c("Potrazuje"), po = c("Porez"),
                  pdv = c("Pis_PDV"), od = c("Tur_Odbija_PDV"), tr = c("Tr_Id");
        for (RecordSet r = poStopama.Clone(); !r.Eof(); r.MoveNext())
            linije[r.value(id).toInt()].push_back(
                {DajBrojPolja(r.value(st)), DajBrojPolja(r.value(pt)), DajBrojPolja(r.value(po)),
                 DajLogickoPolja(r.value(pdv)), DajLogickoPolja(r.value(od)),
                 DajBrojPolja(r.value(tr)) > 0});
    }
    RecordSet r = rptKPR::NoviSkup();
    const KoloneKnjige p{r};
    const int p1 = p("P1"), p2 = p("P2"), p4 = p("P4"), p5 = p("P5"), p6 = p("P6"), p8 = p("P8");
    // Ties each column to its sum by a member pointer, so one loop writes them all; a new sum
    // needs a pair here or it is never printed.
    const std::pair<int, ZbirKPR ZbiroviKPR::*> zbirovi[] = {
        {p("P9"), &ZbiroviKPR::p9},   {p("P10"), &ZbiroviKPR::p10}, {p("P11a"), &ZbiroviKPR::p11a},
        {p("P12"), &ZbiroviKPR::p12}, {p("P13"), &ZbiroviKPR::p13}, {p("P14"), &ZbiroviKPR::p14},
        {p("P17"), &ZbiroviKPR::p17}, {p("P18"), &ZbiroviKPR::p18}};
    if (lista.IsOpen()) {
        const KoloneKnjige c{lista};
        const int lPotrazuje = c("Pis_Potrazuje"), lId = c("Pis_ID"), lRbr = c("Pis_Red_Br"),
                  lKnj = c("Pis_Datum_Knjizenja"), lBrDok = c("Pis_Br_Dok"),
                  lDatum = c("Pis_Datum"), lNaziv = c("Naziv");
        for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
            const double potrazuje = DajBrojPolja(l.value(lPotrazuje));
            if (potrazuje == 0) continue;
            const std::vector<LinijaKPR> ls = linije.value(l.value(lId).toInt());
            ZbiroviKPR z;
            // Bound by reference, so what is added to these names lands in z, which is read when
            // the record is written.
            auto& [p9, p10, p11a, p12, p13, p14, p17, p18] = z;
            for (const LinijaKPR& x : ls) {
                const bool pet = petoKPR(x);
                if (x.uPdv && x.porez == 0 && !pet) p9.dodaj(x.potrazuje);
                if (!x.uPdv) p10.dodaj(x.potrazuje);
                if ((x.roba || x.odbija) && x.porez != 0 && !pet) p11a.dodaj(x.potrazuje - x.porez);
                // P12 is the whole tax of the lines not at 5 %, and P13 and P14 split it by
                // whether the line is goods or deductible. A goods line of 120 with 20 tax at 20 %
                // gives P11a 100, P12 20 and P13 20, and leaves P14 empty.
                if (x.porez != 0 && !pet) p12.dodaj(x.porez);
                if ((x.odbija || x.roba) && !pet) p13.dodaj(x.porez);
                if (!x.roba && !x.odbija && !pet) p14.dodaj(x.porez);
                if (!x.odbija && pet) {
                    p17.dodaj(x.potrazuje - x.porez);
                    p18.dodaj(x.porez);
                }
            }
            if (ls.size() == 1) {
                // Cleared first because the loop may already have added this line: 120 with 20 tax
                // would otherwise come to 200 instead of 100.
                p11a = {};
                p11a.dodaj(ls.front().potrazuje - ZaokruziNaParno(ls.front().porez, 4));
            }
            r.AddNew();
            r.setValue(p1, l.value(lRbr));
            r.setValue(p2, l.value(lKnj));
            r.setValue(p4, DajTekstPolja(l.value(lBrDok)));
            r.setValue(p5, l.value(lDatum));
            r.setValue(p6, DajTekstPolja(l.value(lNaziv)));
            r.setValue(p8, potrazuje);
            for (const auto& [polje, zbir] : zbirovi) r.setValue(polje, (z.*zbir).vrednost());
            r.Update();
        }
    }
    // Reached with a closed register as well as with one holding no credit amounts. The added
    // record also means that MoveFirst below has a row to go to.
    if (r.RecordCount() == 0) {
        r.AddNew();
        r.setValue(s("P1"), 0);
        r.setValue(s("P6"), s("Nema dokumenata"));
        r.Update();
    }
    r.MoveFirst();
    return r;
}

// Both bounds give "X od: 01.01.2026   do: 31.12.2026" for the title X, with three spaces in the
// middle; with neither, the title is dropped too.
QString RazdobljeKPR(const QString& naslov, const QDateTime& od, const QDateTime& do_) {
    if (!od.isValid() && !do_.isValid()) return QString();
    QString t = naslov;
    if (od.isValid()) t += s(" od: ") + od.date().toString(s("dd.MM.yyyy")) + s("  ");
    if (do_.isValid()) t += s(" do: ") + do_.date().toString(s("dd.MM.yyyy"));
    return t;
}

}  // namespace zorel::knjigaPisama
