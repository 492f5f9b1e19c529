/*
 * Turns the book's view into the record sets that the two printed books take. ZaKIR makes two
 * passes: the first gathers the invoices, their revenue lines, their advances and the taxed rates,
 * the second spreads the amounts over the columns once the rate slots are known. ZaKnjiguIR only
 * copies fields of the same name. The source sets are walked through clones, so the caller's
 * current row stays where it was.
 */
#include "sales/knjiga/StampaKnjigeIR.h"

#include "core/modStandardneFunkcije.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/knjiga/rptKnjigaIR.h"
#include "sales/pisma/rptKIR.h"
#include "ui/forma/modRs.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace zorel::knjigaIzlaznih {
namespace {

using namespace modStandardneFunkcije;
// Undefined again at the end of the file, so the short name does not leak into other code.
#define S QStringLiteral

// The amount columns P7 ... P17 of one printed row; an untouched column stays Null.
struct KolonePKIR {
    // Index is the column number less 7, so P17 sits at 10. The methods do not check the range:
    // only 7 to 17 may be passed.
    std::array<std::optional<double>, 11> p;  // P7 at 0
    // The first addition turns a Null column into a number and later ones add up, so two revenue
    // lines of 100 and 50 at one rate print 150.
    void dodaj(int kolona, double x) {
        auto& c = p[kolona - 7];
        c = c.value_or(0) + x;
    }
    void postavi(int kolona, double x) { p[kolona - 7] = x; }
    double ili0(int kolona) const { return p[kolona - 7].value_or(0); }
};

// One invoice of the view with what its rows need.
struct RacunKIR {
    // `prihodi` is filled only when `saPrihodima` is set, and `avansi` stays unopened unless the
    // invoice's advances were read; the second pass tests IsOpen for that.
    QVariant redBr, datum, brDok, kupac;
    double vrednost = 0, porez = 0, avans = 0, stopa = 0;
    QString pozicija;
    bool saPrihodima = false, inostrani = false, poklon = false;
    QVector<knjigaAvansa::Prihod> prihodi;
    RecordSet avansi;
};

// The view gives the rate as text with a decimal point, so it is read in the C locale whatever the
// user's settings; text that is no number gives 0.
double stopaIzTeksta(const QVariant& v) {
    return QLocale::c().toDouble(DajTekstPolja(v).trimmed());
}

// Base and VAT into the slot of the rate (P12/P13 or P14/P15); a gift's base stays blank.
void uSlotKIR(KolonePKIR& k, const report::Stope& st, double stopa, double osnovica, double porez,
              bool poklon) {
    // Slot 0 means the rate got neither pair of columns; the amount then shows only in the totals
    // that the caller sets.
    const int slot = report::SlotStope(st, stopa);
    if (slot == 0) return;
    const int kol = slot == 1 ? 12 : 14;
    if (!poklon) k.dodaj(kol, osnovica);
    k.dodaj(kol + 1, porez);
}

// Exempt amounts by position: P8/P9 in the domestic book, P10/P11 for a foreign invoice.
void uOslobodjenKIR(KolonePKIR& k, const QString& pozicija, double iznos, bool inostranaKnjiga,
                    bool inostraniRacun) {
    // Position "001" gives offset 0 (P8 or P10) and "002" gives 1 (P9 or P11); any other position
    // is not an exempt one and adds nothing.
    const int pomak = pozicija == QLatin1String("001")   ? 0
                      : pozicija == QLatin1String("002") ? 1
                                                         : -1;
    if (pomak < 0) return;
    if (!inostranaKnjiga) k.dodaj(8 + pomak, iznos);
    if (inostraniRacun) k.dodaj(10 + pomak, iznos);
}

void upisiRedKIR(RecordSet& rs, const RacunKIR& r, const QVariant& redBr, const QVariant& datum,
                 const QVariant& brDok, KolonePKIR& k) {
    // P17 is set last, since it sums the bases already placed. Untouched columns count as 0 here
    // but are still left Null in the row below.
    k.postavi(17, k.ili0(8) + k.ili0(10) + k.ili0(12) + k.ili0(14));
    rs.AddNew();
    rs.setValue(S("P1"), redBr);
    rs.setValue(S("P2"), datum);
    rs.setValue(S("P3"), brDok);
    rs.setValue(S("P4"), datum);
    rs.setValue(S("P5"), r.kupac);
    for (int i = 7; i <= 17; ++i)
        if (const auto& v = k.p[i - 7]) rs.setValue(QString(S("P") + QString::number(i)), *v);
    rs.Update();
}

}  // namespace

RecordSet AvansiZaStampu(int zirId) {
    clsZirAvansi a;
    a.NapuniListuPoRedovnomRacunuZaStampu(zirId);
    return a.rsLista;
}

KIR ZaKIR(const RecordSet& knjiga, bool inostrani, bool povezaniAvansi,
          const knjigaAvansa::Prihodi& prihodi, const CitanjeAvansa& avansi) {
    // The invoices with their lines and advances, and the taxed rates they print.
    std::vector<RacunKIR> racuni;
    std::vector<double> stope;
    for (RecordSet l = knjiga.Clone(); !l.Eof(); l.MoveNext()) {
        RacunKIR r;
        r.redBr = l.value(S("Zir_Red_Br"));
        r.datum = l.value(S("Zir_Datum"));
        r.brDok = l.value(S("Zir_Br_Dok"));
        r.kupac = l.value(S("Pl_Naziv"));
        r.vrednost = DajBrojPolja(l.value(S("Zir_Vrednost")));
        r.porez = DajBrojPolja(l.value(S("Zir_Porez")));
        r.avans = DajBrojPolja(l.value(S("Iznos_Avansa")));
        r.stopa = stopaIzTeksta(l.value(S("Por_Stopa")));
        r.pozicija = DajTekstPolja(l.value(S("Por_Pozicija"))).trimmed();
        r.saPrihodima = DajBrojPolja(l.value(S("Broj_Prihoda"))) > 0;
        r.inostrani = DajLogickoPolja(l.value(S("Inostrani")));
        r.poklon = DajLogickoPolja(l.value(S("Poklon")));
        if (r.saPrihodima) r.prihodi = prihodi.value(l.value(S("Zir_ID")).toInt());
        // Only taxed invoices offer their rates, so the rate of an untaxed one cannot take a
        // printed slot from a rate in use.
        if (r.porez != 0) {
            if (r.saPrihodima)
                for (const knjigaAvansa::Prihod& p : r.prihodi) stope.push_back(p.stopa);
            else
                stope.push_back(r.stopa);
        }
        // An advance total that rounds to 0, such as 0.40, is treated as none, which also spares
        // the read.
        if (povezaniAvansi && std::lround(r.avans) != 0) {
            r.avansi = avansi(l.value(S("Zir_ID")).toInt());
            if (r.avansi.IsOpen())
                for (RecordSet a = r.avansi.Clone(); !a.Eof(); a.MoveNext())
                    if (DajBrojPolja(a.value(S("Zia_Porez"))) != 0)
                        stope.push_back(DajBrojPolja(a.value(S("Por_Stopa"))));
        }
        racuni.push_back(std::move(r));
    }
    KIR kir;
    // The slots depend on the rates of the whole book, so no row can be written before the first
    // pass has ended.
    kir.stope = report::StopeIzVrednosti(stope);
    kir.redovi = rptKIR::NoviSkup();
    RecordSet& rs = kir.redovi;
    for (const RacunKIR& r : racuni) {
        // The share the book shows: what advances have not already paid.
        double f = 1;
        // With 1200 invoiced and 300 paid in advance the factor is 0.75. A zero value cannot be
        // divided by: the factor is then 1 if there is tax and 0 if not. With linked advances it
        // stays 1, because their own negative rows do the subtracting.
        if (!povezaniAvansi)
            f = r.vrednost == 0 ? (r.porez == 0 ? 0.0 : 1.0) : (r.vrednost - r.avans) / r.vrednost;
        KolonePKIR k;
        // An invoice with tax but no value shows the tax as its total.
        k.postavi(7, r.vrednost == 0 ? r.porez : f * r.vrednost);
        if (r.saPrihodima) {
            for (const knjigaAvansa::Prihod& p : r.prihodi) {
                uOslobodjenKIR(k, p.pozicija, f * p.iznos, inostrani, r.inostrani);
                // A line's amount includes its tax, so the base is the difference: 120 with tax 20
                // gives 100, scaled by the factor.
                if (r.porez != 0)
                    uSlotKIR(k, kir.stope, p.stopa, f * (p.iznos - p.porez), f * p.porez, r.poklon);
            }
        } else {
            uOslobodjenKIR(k, r.pozicija, f * r.vrednost, inostrani, r.inostrani);
            if (r.porez != 0)
                uSlotKIR(k, kir.stope, r.stopa, f * (r.vrednost - r.porez), f * r.porez, r.poklon);
        }
        // The total without tax: value 1200, tax 200 and factor 0.75 give 900 - 150 = 750.
        k.postavi(16, r.vrednost == 0 ? 0.0 : f * r.vrednost - f * r.porez);
        upisiRedKIR(rs, r, r.redBr, r.datum, r.brDok, k);
        if (!r.avansi.IsOpen()) continue;
        for (RecordSet a = r.avansi.Clone(); !a.Eof(); a.MoveNext()) {
            const double iznos = DajBrojPolja(a.value(S("Zira_Iznos")));
            const double porez = DajBrojPolja(a.value(S("Zia_Porez")));
            KolonePKIR ka;
            // Signs are turned so that the rows add up to what is left to pay: an advance of 600
            // with tax 100 gives -600 here and -500 in P16.
            ka.postavi(7, -iznos);
            uOslobodjenKIR(ka, DajTekstPolja(a.value(S("Por_Pozicija"))).trimmed(), -iznos,
                           inostrani, r.inostrani);
            if (porez != 0)
                uSlotKIR(ka, kir.stope, DajBrojPolja(a.value(S("Por_Stopa"))), -(iznos - porez),
                         -porez, r.poklon);
            ka.postavi(16, iznos == 0 ? 0.0 : -(iznos - porez));
            // The row carries no ordinal and shows the advance's own date and number, but keeps
            // the buyer of the invoice.
            upisiRedKIR(rs, r, QVariant(), a.value(S("Zia_Datum")),
                        QString(S("Av.r.:") + DajTekstPolja(a.value(S("Zia_Red_Br"))).trimmed()),
                        ka);
        }
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return kir;
}

RecordSet ZaKnjiguIR(const RecordSet& prikazani) {
    RecordSet rs = rptKnjigaIR::NoviSkup();
    const RecordSet yu = modRs::KopirajRsUYu(prikazani);
    for (RecordSet l = yu.Clone(); !l.Eof(); l.MoveNext()) {
        rs.AddNew();
        for (int i = 0; i < rs.FieldCount(); ++i) {
            // Fields are matched by name, not by position; one that the view lacks stays unset in
            // the report's row.
            const int j = l.indeksPolja(rs.definicija(i).ime);
            if (j >= 0) rs.setValue(i, l.value(j));
        }
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

QString SerijaKIR(int bytPokloni, bool inostrani) {
    // Gifts win over the side of the book; a value of `bytPokloni` other than 1 falls through to
    // the series.
    if (bytPokloni == 1) return S("POKLONI");
    return inostrani ? S("INOSTRANI RA^UNI") : S("DOMA]I RA^UNI");
}

}  // namespace zorel::knjigaIzlaznih

#undef S
