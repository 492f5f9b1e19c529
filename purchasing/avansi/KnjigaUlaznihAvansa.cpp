/*
 * Builds the list of incoming advances as a record set with fixed columns, one row per advance,
 * and derives the printed list, the tax check and the KPR report rows from it. NapuniPregled reads
 * the advances and their cost rows, filters with ProveriUslove and lets redPregleda merge each
 * advance with its costs; Red builds the same row for a single advance. The derived sets read the
 * view by column index, so Kolona ties the functions together. KontrolaUnosa and ZaKPR also need
 * the cost rows, which NapuniPregled hands out through its second parameter so that both can work
 * from the same reading.
 */
#include "purchasing/avansi/KnjigaUlaznihAvansa.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "purchasing/knjiga/StampaKnjigeUR.h"
#include "sales/pisma/rptKPR.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "data/Tekst.h"

namespace zorel::knjigaUlaznihAvansa {
namespace {

using namespace modStandardneFunkcije;

// Positions of the view's columns. redPregleda fills its vector by these indexes and NoviPregled
// defines the fields in the same order, so a new column has to be inserted at the same place in
// both. kBrojKolona must stay last because it is the size of the row vector.
enum Kolona {
    kId,
    kRedBr,
    kBrDok,
    kUgo,
    kPl,
    kDatum,
    kVrednost,
    kPdv,
    kStopa,
    kPorez,
    kOdbija,
    kPlaceno,
    kRazlika,
    kZatvoreno,
    kOznaka,
    kKnjizen,
    kOdbOsnovica,
    kOdbPorez,
    kBezPoreza,
    kPlId,
    kBrojTroskova,
    kBrojKolona
};

QString tekstStopeAvansa(double stopa) { return QString::number(stopa); }

double dve(double x) { return ZaokruziOdNule(x, 2); }

// One advance's row of the view while it is built; `poGrupama` writes the rates of the rate
// groups (the refresh), otherwise those of the rows that count.
QVector<QVariant> redPregleda(const RecordSet& a, const QVector<Trosak>& troskovi, int porId,
                              bool poGrupama) {
    const auto v = [&](const char* p) { return a.value(QLatin1String(p)); };
    QVector<QVariant> r(kBrojKolona);
    r[kId] = v("Zua_Id");
    r[kRedBr] = v("Zua_Red_Br");
    r[kBrDok] = v("Zua_Br_Dok");
    r[kUgo] = v("Ugo_Br_Dok");
    r[kPl] = QString(DajTekstPolja(v("PL_NAZIV")) + u'\n' + s("PIB:") + DajTekstPolja(v("Pl_PIB")) +
                     u'\n' + DajTekstPolja(v("Mes_Naziv")));
    // A missing or unreadable date becomes a null cell rather than an invalid QDateTime.
    const QDateTime datum = DajDatumPolja(v("Zua_Datum"));
    r[kDatum] = datum.isValid() ? QVariant(datum) : QVariant();
    // The advance's own total is kept apart because vrednost may be narrowed to one tax rate
    // below, while kRazlika is still the whole advance less what was paid.
    const double stored = DajBrojPolja(v("Zua_Vrednost"));
    double vrednost = stored, porez = DajBrojPolja(v("Zua_Porez"));
    double odbOsn = 0, odbPor = 0, bez = 0;
    QString stope, oznaka = DajTekstPolja(v("Tur_Oznaka")), odbija;
    // Without cost rows the header alone decides. An advance of 120 with tax 20 and a deductible
    // type gives 120 and 20 in the deductible columns; with a type that is not deductible both
    // stay 0, and so does bez, which takes the value only when the tax is 0.
    if (troskovi.isEmpty()) {
        const bool odb = DajLogickoPolja(v("Tur_Odbija_PDV"));
        stope =
            v("Por_Stopa").isNull() ? QString() : tekstStopeAvansa(DajBrojPolja(v("Por_Stopa")));
        odbija = odb ? s("*") : QString();
        if (porez != 0 && odb) {
            odbOsn = vrednost;
            odbPor = porez;
        }
        if (porez == 0) bez = vrednost;
    } else {
        // With a rate filter the totals restart at zero and collect only the rows of that rate.
        // Rows of 120 (tax 20) and 110 (tax 10) at two rates show 120 and 20 when filtered by the
        // first, but keep the header's 230 and 30 without a filter.
        if (porId != 0) vrednost = porez = 0;
        QStringList oznake, delovi;
        for (const Trosak& t : troskovi) {
            // Added before the rate test, so the type column names every cost row even when the
            // amounts cover one rate only.
            oznake << t.oznaka;
            if (porId != 0 && t.porId != porId) continue;
            // Untaxed rows go to bez. Taxed ones count as deductible when their cost type allows
            // it or when they carry a goods type (trId). The amount is added with its tax
            // included, unlike P11a in ZaKPR, which subtracts the tax.
            if (t.porez == 0)
                bez += t.iznos;
            else if (t.porez > 0 && (t.odbija || t.trId > 0)) {
                odbOsn += t.iznos;
                odbPor += t.porez;
            }
            delovi << (t.imaStopu ? tekstStopeAvansa(t.stopa) : s("-"));
            // A lone cost row replaces the header's totals even without a filter. With several
            // rows and no filter the header's totals stand.
            if (porId != 0 || troskovi.size() == 1) {
                vrednost = (porId != 0 ? vrednost : 0) + t.iznos;
                porez = (porId != 0 ? porez : 0) + t.porez;
            }
        }
        oznaka = oznake.join(QLatin1Char(','));
        stope = delovi.join(QLatin1Char(','));
        if (poGrupama) {
            // The rate groups in the order of their first row.
            std::vector<const Trosak*> grupe;
            for (const Trosak& t : troskovi)
                if (std::none_of(grupe.begin(), grupe.end(),
                                 [&](const Trosak* g) { return g->porId == t.porId; }))
                    grupe.push_back(&t);
            // Rows at 20, 20 and 10 read "20,20,10" in the full view but " 20, 10" here, one entry
            // per Por_Id. A single group is written without the leading space, and without a rate
            // it leaves the cell null instead of "-".
            QStringList g;
            for (const Trosak* t : grupe)
                g << (t->imaStopu ? QString(u' ' + tekstStopeAvansa(t->stopa)) : s("-"));
            stope = grupe.size() == 1
                        ? (grupe[0]->imaStopu ? tekstStopeAvansa(grupe[0]->stopa) : QString())
                        : g.join(QLatin1Char(','));
        }
        odbija = OznakaOdbijanja(troskovi);
    }
    r[kVrednost] = vrednost;
    r[kPdv] = DajLogickoPolja(v("Zua_PDV"));
    r[kStopa] = stope.isEmpty() ? QVariant() : QVariant(stope);
    r[kPorez] = porez;
    r[kOdbija] = odbija;
    const double placeno = DajBrojPolja(v("Zua_Placeno"));
    r[kPlaceno] = placeno;
    r[kRazlika] = stored - placeno;
    r[kZatvoreno] = DajBrojPolja(v("Zatvoreno"));
    r[kOznaka] = oznaka.isEmpty() ? QVariant() : QVariant(oznaka);
    r[kKnjizen] = DajLogickoPolja(v("Zua_Proknjizeno_Fin"));
    r[kOdbOsnovica] = odbOsn;
    r[kOdbPorez] = odbPor;
    r[kBezPoreza] = bez;
    r[kPlId] = v("Pl_Id");
    r[kBrojTroskova] = int(troskovi.size());
    return r;
}

}  // namespace

// Groups the cost rows by advance, keeping the order in which they were read; that order decides
// the sequence of marks and rates in the view. NapuniPregled passes 0 to get the rows for its
// whole list in one reading, Red passes a single id. If the list did not open, the result is empty
// and advances are treated as having no cost rows.
Troskovi ProcitajTroskove(int zuaId) {
    clsAvansniTroskovi c;
    c.Izlistaj(zuaId);
    Troskovi h;
    if (!c.rsLista.IsOpen()) return h;
    RecordSet l = c.rsLista.Clone();
    const auto i = [&](const char* p) { return l.indeksPolja(QLatin1String(p)); };
    // Field positions are looked up once, before the loop, instead of by name for each row.
    const int kZua = i("Zua_Id"), kTur = i("Tur_Id"), kTr = i("Tr_Id"), kPor = i("Por_Id"),
              kSt = i("Por_Stopa"), kIz = i("Uat_Iznos"), kPz = i("Uat_Porez"),
              kOd = i("Tur_Odbija_PDV"), kTurOz = i("Tur_Oznaka"), kTrOz = i("Tr_Oznaka");
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        Trosak t;
        // A null id turns into 0, which the other functions read as "no cost type" or "no goods
        // type".
        t.turId = l.value(kTur).toInt();
        t.trId = l.value(kTr).toInt();
        t.porId = l.value(kPor).toInt();
        t.imaStopu = !l.value(kSt).isNull();
        t.stopa = DajBrojPolja(l.value(kSt));
        t.iznos = DajBrojPolja(l.value(kIz));
        t.porez = DajBrojPolja(l.value(kPz));
        t.odbija = DajLogickoPolja(l.value(kOd));
        t.oznaka = DajTekstPolja(l.value(kTurOz)) + DajTekstPolja(l.value(kTrOz));
        h[l.value(kZua).toInt()].push_back(t);
    }
    return h;
}

// Defines the empty view. Rows are added as plain vectors, so the field order here must follow
// Kolona exactly. Por_Stopa is text because one advance can list several rates, and Tur_Odbija_PDV
// holds a one-character mark ("*", "x" or empty), not a boolean.
RecordSet NoviPregled() {
    const auto t = [](const char* ime, int n) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adVarWChar, n};
    };
    const auto c = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adInteger, 4};
    };
    const auto d = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adDouble, 8};
    };
    const auto b = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adBoolean, 1};
    };
    return RecordSet::napravi({c("Zua_ID"),
                               c("Zua_Red_Br"),
                               t("Zua_Br_Dok", 30),
                               t("Ugo_Br_Dok", 30),
                               t("Pl_Naziv", 300),
                               {s("Zua_Datum"), AdoTip::adDate, 8},
                               d("Zua_Vrednost"),
                               b("Zua_PDV"),
                               t("Por_Stopa", 40),
                               d("Zua_Porez"),
                               t("Tur_Odbija_PDV", 1),
                               d("Zua_Placeno"),
                               d("Razlika"),
                               d("Zatvoreno"),
                               t("Tur_Oznaka", 60),
                               b("Zua_Proknjizeno_Fin"),
                               d("Odbitna_Osnovica"),
                               d("Odbitni_Porez"),
                               d("Bez_Poreza"),
                               c("Pl_ID"),
                               c("Broj_Troskova")});
}

// Tests a row of the advances' own list, not of the finished view, since it needs fields such as
// Pod_Id and Por_Id that the view lacks. A zero id, an invalid date or a text other than "sa" and
// "bez" leaves that condition out.
bool ProveriUslove(const SelekcijaKnjigeUR& sel, const RecordSet& red) {
    const auto v = [&](const char* p) { return red.value(QLatin1String(p)); };
    if (sel.lngPlId > 0 && v("Pl_Id").toInt() != sel.lngPlId) return false;
    // Only the calendar days are compared, so an advance entered late on the last day still
    // belongs to the period. An advance without a date passes whatever the period is.
    if (const QDateTime d = DajDatumPolja(v("Zua_Datum")); d.isValid()) {
        if (sel.dtOd.isValid() && d.date() < sel.dtOd.date()) return false;
        if (sel.dtDo.isValid() && d.date() > sel.dtDo.date()) return false;
    }
    if (sel.lngPodId > 0 && v("Pod_Id").toInt() != sel.lngPodId) return false;
    const bool pdv = DajLogickoPolja(v("Zua_PDV"));
    if ((sel.strPDV == QLatin1String("sa") && !pdv) || (sel.strPDV == QLatin1String("bez") && pdv))
        return false;
    const bool imaPorez = DajBrojPolja(v("Zua_Porez")) != 0;
    if ((sel.strPDVIznos == QLatin1String("sa") && !imaPorez) ||
        (sel.strPDVIznos == QLatin1String("bez") && imaPorez))
        return false;
    // The header's rate matters only when there are no cost rows. Otherwise the advance passes
    // here, and NapuniPregled drops it later if none of its rows contribute an amount at the
    // chosen rate.
    if (sel.lngPorId != 0 && DajBrojPolja(v("Broj_Troskova")) == 0 &&
        v("Por_Id").toInt() != sel.lngPorId)
        return false;
    return true;
}

// Condenses the cost rows into one mark: "*" when every group is deductible, "x" when only some
// are, empty when none is. Rows sharing turId and trId form one group, whose flag comes from its
// first row. Two groups of which one is deductible give "x"; two rows of one deductible type are a
// single group and give "*". A single group without a cost type also gives "*".
QString OznakaOdbijanja(const QVector<Trosak>& troskovi) {
    // The groups by cost or goods type: whether each allows deduction or names no cost type.
    std::vector<std::pair<const Trosak*, bool>> grupe;
    for (const Trosak& t : troskovi)
        if (std::none_of(grupe.begin(), grupe.end(), [&](const auto& g) {
                return g.first->turId == t.turId && g.first->trId == t.trId;
            }))
            grupe.emplace_back(&t, t.odbija);
    const auto odbijaju =
        std::count_if(grupe.begin(), grupe.end(), [](const auto& g) { return g.second; });
    if (grupe.empty() || odbijaju == qsizetype(grupe.size())) return s("*");
    if (grupe.size() == 1) return grupe[0].first->turId == 0 ? s("*") : QString();
    return odbijaju == 0 ? QString() : s("x");
}

// Returns the filtered view ordered by number, with the last row current. The cost rows passed out
// through procitani cover everything that was read, including advances the filter left out.
RecordSet NapuniPregled(const SelekcijaKnjigeUR& sel, Troskovi* procitani) {
    clsZurAvansi z;
    z.NapuniListu(sel.lngPorId);
    const Troskovi troskovi = ProcitajTroskove(0);
    std::vector<QVector<QVariant>> redovi;
    if (z.rsLista.IsOpen())
        for (RecordSet a = z.rsLista.Clone(); !a.Eof(); a.MoveNext()) {
            if (!ProveriUslove(sel, a)) continue;
            QVector<QVariant> r =
                redPregleda(a, troskovi.value(a.value(s("Zua_Id")).toInt()), sel.lngPorId, false);
            // Under a rate filter a zero value means that no amount was found at that rate, so the
            // advance is left out. This has to follow redPregleda, which does the narrowing.
            if (sel.lngPorId != 0 && r[kVrednost].toDouble() == 0) continue;
            redovi.push_back(std::move(r));
        }
    // The stable sort keeps advances with equal numbers in the order of the source list; a null
    // number counts as 0 and comes first.
    std::stable_sort(redovi.begin(), redovi.end(), [](const auto& a, const auto& b) {
        return a[kRedBr].toInt() < b[kRedBr].toInt();
    });
    RecordSet rs = NoviPregled();
    for (const auto& r : redovi) rs.dodajRed(r);
    rs.zavrsiUcitavanje();
    if (rs.RecordCount() > 0) rs.MoveLast();
    if (procitani) *procitani = troskovi;
    return rs;
}

// Rebuilds the row of one advance from the database, ignoring the selection: no filter, no rate
// narrowing, and the rates written by group. An unknown id gives a default RecordSet without the
// view's columns, so the caller has to check the result before reading fields from it.
RecordSet Red(int zuaId) {
    clsZurAvansi z;
    z.NapuniListu(0);
    if (!z.rsLista.IsOpen()) return RecordSet();
    for (RecordSet a = z.rsLista.Clone(); !a.Eof(); a.MoveNext()) {
        if (a.value(s("Zua_Id")).toInt() != zuaId) continue;
        RecordSet rs = NoviPregled();
        rs.dodajRed(redPregleda(a, ProcitajTroskove(zuaId).value(zuaId), 0, true));
        rs.zavrsiUcitavanje();
        rs.MoveFirst();
        return rs;
    }
    return RecordSet();
}

// Lists the entries whose stored tax differs from the tax computed from amount and rate. An
// advance with cost rows is checked row by row, so its number can appear several times; one
// without them is checked by its totals.
RecordSet KontrolaUnosa(const RecordSet& pregled, const Troskovi& troskovi) {
    RecordSet rs = RecordSet::napravi(
        {{s("Naziv"), AdoTip::adVarWChar, 70}, {s("Vrednost"), AdoTip::adDouble, 8}});
    const auto proveri = [&](const QVariant& redBr, double iznos, double porez, double stopa) {
        // The amount includes the tax, hence the division by 100 + stopa: 120 at 20 gives 120 * 20
        // / 120 = 20. A stored tax of 19 is then reported as -1. Both sides pass through dve, so
        // the comparison is between values rounded the same way.
        const double racunski = dve(iznos * stopa / (100 + stopa));
        if (dve(porez) != racunski)
            rs.dodajRed({DajTekstPolja(redBr), ZaokruziNaParno(dve(porez) - racunski, 2)});
    };
    for (RecordSet r = pregled.Clone(); !r.Eof(); r.MoveNext()) {
        const QVector<Trosak> t = troskovi.value(r.value(kId).toInt());
        // An empty rate cell parses as 0, so the expected tax is 0 and a stored tax other than
        // zero is reported.
        if (t.isEmpty())
            proveri(r.value(kRedBr), DajBrojPolja(r.value(kVrednost)),
                    DajBrojPolja(r.value(kPorez)),
                    DajTekstPolja(r.value(kStopa)).trimmed().toDouble());
        for (const Trosak& c : t)
            proveri(r.value(kRedBr), c.iznos, c.porez, std::round(c.stopa * 1e5) / 1e5);
    }
    rs.zavrsiUcitavanje();
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Takes over type and width of each column from the view and changes only the name. The same table
// drives the definitions and the row values, so both keep one order.
RecordSet ZaListu(const RecordSet& pregled) {
    // The view under the layout's names, then the book's own copy into its fields.
    static const std::pair<const char*, int> polja[] = {{"ZUR_ID", kId},
                                                        {"ZUR_RED_BR", kRedBr},
                                                        {"ZUR_BR_DOK", kBrDok},
                                                        {"PL_NAZIV", kPl},
                                                        {"ZUR_DATUM", kDatum},
                                                        {"ZUR_VREDNOST", kVrednost},
                                                        {"ZUR_POREZ", kPorez},
                                                        {"POR_STOPA", kStopa},
                                                        {"ZUR_PLACENO", kPlaceno},
                                                        {"RAZLIKA", kRazlika},
                                                        {"Tur_Odbija_PDV", kOdbija},
                                                        {"Odbitna_Osnovica", kOdbOsnovica},
                                                        {"Odbitni_Porez", kOdbPorez},
                                                        {"Bez_Poreza", kBezPoreza}};
    QVector<PoljeDefinicija> def;
    for (const auto& [ime, k] : polja) {
        PoljeDefinicija p = pregled.definicija(k);
        p.ime = QLatin1String(ime);
        def.push_back(p);
    }
    RecordSet kopija = RecordSet::napravi(def);
    for (RecordSet r = pregled.Clone(); !r.Eof(); r.MoveNext()) {
        QVector<QVariant> red;
        for (const auto& [ime, k] : polja) {
            const QVariant x = r.value(k);
            // Only text cells go through the two font conversions; numbers, dates and nulls are
            // copied as they are.
            red.push_back(x.typeId() == QMetaType::QString
                              ? QVariant(modFont::WinUYu(modFont::UnicodeUWin(x.toString())))
                              : x);
        }
        kopija.dodajRed(red);
    }
    kopija.zavrsiUcitavanje();
    return knjigaUlaznih::ZaKnjiguUR(kopija);
}

// Fills one KPR row per advance. Amounts come from the view when there are no cost rows and are
// summed from those rows otherwise. P9, P11a, P17 and P18 start as null variants, so a column that
// does not apply stays empty instead of showing 0.
RecordSet ZaKPR(const RecordSet& pregled, const Troskovi& troskovi) {
    RecordSet rs = rptKPR::NoviSkup();
    const QVariant nista;
    for (RecordSet r = pregled.Clone(); !r.Eof(); r.MoveNext()) {
        const double vrednost = DajBrojPolja(r.value(kVrednost));
        const double porez = DajBrojPolja(r.value(kPorez));
        const bool pdv = DajLogickoPolja(r.value(kPdv));
        const QString odbija = DajTekstPolja(r.value(kOdbija));
        const bool odbitno = odbija == QLatin1String("*") || odbija == QLatin1String("x");
        QVariant p9, p11a, p17, p18;
        double p12 = 0, p13 = 0, p14 = 0;
        // If the view counts cost rows but the map has none for this id, the lookup yields an
        // empty vector and the totals of the view are used.
        const QVector<Trosak> t = DajBrojPolja(r.value(kBrojTroskova)) > 0
                                      ? troskovi.value(r.value(kId).toInt())
                                      : QVector<Trosak>();
        if (t.isEmpty()) {
            if (pdv && porez == 0) p9 = vrednost;
            // The base without tax: 120 with tax 20 gives 100. A deductible advance without tax
            // gets 0, not an empty cell.
            if (odbitno) p11a = porez != 0 ? vrednost - std::round(porez * 1e4) / 1e4 : 0.0;
            p12 = porez;
            p13 = odbija == QLatin1String("*") ? porez : 0;
            p14 = odbija.isEmpty() ? porez : 0;
            if (DajTekstPolja(r.value(kStopa)).trimmed().toDouble() == 5) {
                p17 = vrednost;
                p18 = porez;
            }
        } else {
            double s9 = 0, s11a = 0, s17 = 0, s18 = 0;
            bool ima5 = false;
            for (const Trosak& c : t) {
                if (c.porez == 0) s9 += c.iznos;
                if (c.porez != 0 && (c.trId > 0 || c.odbija)) s11a += c.iznos - c.porez;
                if (c.porez != 0) p12 += c.porez;
                // Each cost row's tax goes to exactly one of P13 and P14, so together they make up
                // P12. A row without a cost type counts with the deductible ones.
                if (c.odbija || c.turId == 0)
                    p13 += c.porez;
                else
                    p14 += c.porez;
                // Rows at a rate of exactly 5 are also shown separately, amount with tax in P17
                // and tax in P18. ima5 tells "no such row" from a sum of 0.
                if (c.imaStopu && c.stopa == 5) {
                    ima5 = true;
                    s17 += c.iznos;
                    s18 += c.porez;
                }
            }
            if (pdv) p9 = s9;
            if (odbitno) p11a = s11a;
            if (ima5) {
                p17 = s17;
                p18 = s18;
            }
        }
        rs.AddNew();
        const auto u = [&](const char* p, const QVariant& x) { rs.setValue(QLatin1String(p), x); };
        u("P1", r.value(kRedBr));
        u("P2", r.value(kDatum));
        u("P4", r.value(kBrDok));
        u("P5", r.value(kDatum));
        u("P6", modFont::WinUYu(modFont::UnicodeUWin(DajTekstPolja(r.value(kPl)))));
        u("P8", vrednost);
        u("P9", p9);
        // P10 takes the value only of advances without the VAT flag; P9 is filled only for those
        // with it, so the two exclude each other.
        u("P10", pdv ? nista : QVariant(vrednost));
        u("P11a", p11a);
        u("P12", p12);
        u("P13", p13);
        u("P14", p14);
        u("P17", p17);
        u("P18", p18);
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Describes the date range of the selection for a heading. With one bound set only its part is
// written, and with neither the text is empty, without the leading label.
QString Razdoblje(const SelekcijaKnjigeUR& sel) {
    if (!sel.dtOd.isValid() && !sel.dtDo.isValid()) return QString();
    QString t = s("Datum dokumenta - ");
    if (sel.dtOd.isValid()) t += s(" od: ") + sel.dtOd.toString(s("dd.MM.yyyy")) + s("  ");
    if (sel.dtDo.isValid()) t += s(" do: ") + sel.dtDo.toString(s("dd.MM.yyyy"));
    return t;
}

}  // namespace zorel::knjigaUlaznihAvansa
