/*
 * Turns the rows of the advance book's list into record sets for two print layouts and builds the
 * texts naming the period. Both row builders walk a clone, so the caller's cursor in the list
 * stays where it was. ZaKIR passes over the list twice: the first pass gathers rates to settle the
 * two slots, the second splits each advance among the columns by those slots. ZaKnjiguIR is a
 * plain field copy with one computed difference.
 */
#include "sales/avansi/StampaKnjigeAvansa.h"

#include "core/modStandardneFunkcije.h"
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/knjiga/rptKnjigaIR.h"
#include "sales/pisma/rptKIR.h"
#include "ui/report/modStampa.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace zorel::knjigaAvansa {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

// Rates and slots are doubles, so they are matched within a tolerance: 20 and 20.004 are the same
// rate, 20 and 20.01 are not.
bool ista(double a, double b) { return std::abs(a - b) < 0.005; }

// The list's rate text of an advance without revenue lines ("20", "8.5"; empty: none).
double stopaReda(const RecordSet& l) {
    // The C locale reads the point as the decimal separator whatever the user's settings, so "8.5"
    // gives 8.5. Empty or unreadable text gives 0, which the tests for a positive slot later keep
    // out of P12 to P15.
    return QLocale::c().toDouble(DajTekstPolja(l.value(QStringLiteral("Por_Stopa"))).trimmed());
}

QString datumStampaKnjigeAvansa(const QDateTime& d) {
    return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString();
}

// A sum that stays empty until a row adds to it.
struct Zbir {
    std::optional<double> v;
    void dodaj(double x) { v = v.value_or(0) + x; }
    // A column nothing was added to goes out as Null, while a line with amount 0 makes it a real
    // 0.
    QVariant vrednost() const { return v ? QVariant(*v) : QVariant(); }
};

}  // namespace

RecordSet ZaKnjiguIR(const RecordSet& lista) {
    RecordSet rs = rptKnjigaIR::NoviSkup();
    // The layout's field comes first, the list's field second. Zia_Vrednost and Zia_Porez each
    // feed two layout fields, so a change to either source shows in both.
    const char* const parovi[][2] = {{"ZIR_ID", "Zia_ID"},
                                     {"ZIR_RED_BR", "Zia_Red_Br"},
                                     {"ZIR_BR_DOK", "Zia_Br_Dok"},
                                     {"PL_NAZIV", "Pl_Naziv"},
                                     {"ZIR_DATUM", "Zia_Datum"},
                                     {"ZIR_VALUTA", "Zia_Valuta"},
                                     {"ZIR_VREDNOST", "Zia_Vrednost"},
                                     {"POR_STOPA", "Por_Stopa"},
                                     {"ZIR_POREZ", "Zia_Porez"},
                                     {"ZIR_PLACENO", "Zia_Placeno"},
                                     {"ZIR_RAZLIKA", "Zia_Razlika"},
                                     {"OBRACUNSKA_VREDNOST", "Zia_Vrednost"},
                                     {"OBRACUNSKA_VREDNOST_POREZA", "Zia_Porez"}};
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
        rs.AddNew();
        for (const auto& p : parovi) rs.setValue(QLatin1String(p[0]), l.value(QLatin1String(p[1])));
        // Computed here from Zatvoreno, apart from ZIR_RAZLIKA, which copies the list's own
        // Zia_Razlika: a value of 1200 with 500 closed gives 700.
        rs.setValue(S("RAZLIKA"), DajBrojPolja(l.value(S("Zia_Vrednost"))) -
                                      DajBrojPolja(l.value(S("Zatvoreno"))));
        rs.Update();
    }
    // Adding rows moves the cursor, so the set is handed over on its first row; an empty set has
    // none to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

KIR ZaKIR(const RecordSet& lista, bool inostrani, const Prihodi* procitani) {
    KIR k;
    k.redovi = rptKIR::NoviSkup();
    // The lines are held in a local value, so the caller's set is not touched. Reading them here
    // once avoids a query for each row of the list.
    const Prihodi prihodi = procitani ? *procitani : ProcitajPrihode(0);
    // The rates of the slots over the rows to print.
    RecordSet stope = RecordSet::napravi({{S("Stopa"), AdoTip::adDouble, 8}});
    // Rates go in unfiltered, zeros and repeats included; the choice of the two slots is left to
    // StopeIzTabele.
    const auto stopa = [&](double x) {
        stope.AddNew();
        stope.setValue(0, x);
        stope.Update();
    };
    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
        // This test must stay the same as the one in the second pass. If they differed, a row
        // could be split by a rate that never took part in choosing the slots.
        if (DajBrojPolja(l.value(S("Broj_Prihoda"))) > 0)
            for (const Prihod& p : prihodi.value(l.value(S("Zia_ID")).toInt())) stopa(p.stopa);
        else
            stopa(stopaReda(l));
    }
    // The slots have to be settled before the first row is written, because P12 to P15 carry the
    // same two rates through the whole print.
    k.stope = report::StopeIzTabele(stope);
    const double prva = k.stope.prva, druga = k.stope.druga;

    for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
        const double vrednost = DajBrojPolja(l.value(S("Zia_Vrednost")));
        const double porez = DajBrojPolja(l.value(S("Zia_Porez")));
        Zbir p8, p9, p12, p13, p14, p15;
        if (DajBrojPolja(l.value(S("Broj_Prihoda"))) > 0) {
            for (const Prihod& p : prihodi.value(l.value(S("Zia_ID")).toInt())) {
                // The foreign book leaves P8 empty for revenue lines. The branch for advances
                // without lines has no such condition and goes by the row's own position alone.
                if (p.pozicija == QLatin1String("001") && !inostrani) p8.dodaj(p.iznos);
                if (p.pozicija == QLatin1String("002")) p9.dodaj(p.iznos);
                // The line's amount includes its tax: 120 with tax 20 puts 100 in P12 and 20 in
                // P13. The check for a positive slot keeps zero-rated lines out of a slot that has
                // no rate.
                if (prva > 0 && ista(p.stopa, prva)) {
                    p12.dodaj(p.iznos - p.porez);
                    p13.dodaj(p.porez);
                } else if (druga > 0 && ista(p.stopa, druga)) {
                    p14.dodaj(p.iznos - p.porez);
                    p15.dodaj(p.porez);
                }
            }
        } else {
            const QString pozicija = DajTekstPolja(l.value(S("Por_Pozicija"))).trimmed();
            if (pozicija == QLatin1String("001")) p8.dodaj(vrednost);
            if (pozicija == QLatin1String("002")) p9.dodaj(vrednost);
            // Without revenue lines the whole advance counts as one line, with its own rate, value
            // and tax.
            const double s = stopaReda(l);
            if (prva > 0 && ista(s, prva)) {
                p12.dodaj(vrednost - porez);
                p13.dodaj(porez);
            } else if (druga > 0 && ista(s, druga)) {
                p14.dodaj(vrednost - porez);
                p15.dodaj(porez);
            }
        }
        RecordSet& r = k.redovi;
        r.AddNew();
        r.setValue(S("P1"), l.value(S("Zia_Red_Br")));
        r.setValue(S("P2"), l.value(S("Zia_Datum")));
        r.setValue(S("P3"), l.value(S("Zia_Br_Dok")));
        r.setValue(S("P4"), l.value(S("Zia_Datum")));
        r.setValue(S("P5"), l.value(S("Pl_Naziv")));
        r.setValue(S("P7"), vrednost);
        r.setValue(S("P8"), p8.vrednost());
        r.setValue(S("P9"), p9.vrednost());
        r.setValue(S("P12"), p12.vrednost());
        r.setValue(S("P13"), p13.vrednost());
        r.setValue(S("P14"), p14.vrednost());
        r.setValue(S("P15"), p15.vrednost());
        // P16 is the full value less tax, whatever the rates, while P17 adds only P8, P12 and P14.
        // With bases of 500 and 300 in the slots and 250 at a third rate, P16 is 1050 and P17 is
        // 800.
        r.setValue(S("P16"), vrednost - porez);
        r.setValue(S("P17"), p8.v.value_or(0) + p12.v.value_or(0) + p14.v.value_or(0));
        r.Update();
    }
    if (k.redovi.RecordCount() > 0) k.redovi.MoveFirst();
    return k;
}

QString Razdoblje(const QDateTime& od, const QDateTime& doDatuma) {
    return S("Od: ") + datumStampaKnjigeAvansa(od) + S(", do: ") +
           datumStampaKnjigeAvansa(doDatuma);
}

RecordSet LabeleRazdoblja(const QDateTime& od, const QDateTime& doDatuma) {
    RecordSet rs = modStampa::NoviRsLabele();
    // The caller gets the label set with no rows, not a row with an empty text.
    if (!od.isValid() && !doDatuma.isValid()) return rs;
    QString t;
    if (od.isValid()) t += S(" Od: ") + datumStampaKnjigeAvansa(od);
    if (doDatuma.isValid()) t += S("  Do: ") + datumStampaKnjigeAvansa(doDatuma);
    rs.AddNew();
    rs.setValue(S("Rbr"), 1);
    rs.setValue(S("Labela"), S("Za razdoblje:"));
    // Trimming drops the leading blanks of whichever part comes first, so a period with only an
    // end reads "Do: 31.01.2024".
    rs.setValue(S("Tekst"), t.trimmed());
    rs.Update();
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::knjigaAvansa

#undef S
