/*
 * Builds the figures of the financial stock view and does its two write jobs. NapraviUslov makes
 * the conditions for the list query, and Redovi turns the list's sums into opening, turnover,
 * total and closing columns, once in values and once in quantities. OsveziKarticu replays one
 * article's card, writing issue prices as it goes, then stores the final sums in the position and
 * confirms its transaction last. BrisiBezPrometa takes rows of articles but decides from the
 * stored position, not from the figures in the rows. The functions keep no state between calls.
 */
#include "stock/lager/FinansijskoLagera.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "stock/pozicije/clsSLG.h"

#include <cmath>

namespace zorel::FinansijskoLagera {
namespace {

double brojFinansijskoLagera(const RecordSet& rs, const QString& polje) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(polje));
}

// Prefixes of the result columns: Redovi joins each with _Duguje or _Potrazuje and then with
// nothing or _Kol, so "PS" gives PS_Duguje and PS_Duguje_Kol. The values are set by literal names
// further down, so a prefix added here needs its own setValue calls there.
const char* const kStrane[] = {"PS", "PR", "UP", "SLD"};

}  // namespace

Uslov NapraviUslov(int trId, int grpId, int bytStanje, const QDateTime& dtDo, const QDate& danas) {
    Uslov u;
    if (trId > 0) u.uslov.i(QStringLiteral("Roba.Tr_Id"), trId);
    if (grpId > 0) u.uslov.i(QStringLiteral("Roba.Grp_Id"), grpId);
    // The value balance, within half a unit of its second decimal.
    const QString nv = QStringLiteral("NabVred");
    // A balance of 0.01 passes as above zero and 0.004 counts as zero. A balance of -0.01 meets
    // neither condition, so it is listed only when bytStanje is something other than 0 and 1,
    // which adds no condition.
    if (bytStanje == 0) u.having.i(nv, UslovSLG::Op::VeceIliJednako, 0.005);
    if (bytStanje == 1)
        u.having.i(nv, UslovSLG::Op::Vece, -0.005).i(nv, UslovSLG::Op::Manje, 0.005);
    const QDate d = dtDo.date();
    // The limit is the start of the next day, so that times within the last day count: for 15
    // March the condition is Datum before 16 March 00:00, and a movement at 18:30 on the 15th is
    // kept. With today's date no limit is set, so later-dated movements stay in too.
    if (d.isValid() && d != danas)
        u.uslov.i(QStringLiteral("Kartica.Datum"), UslovSLG::Op::Manje,
                  QDateTime(d.addDays(1), QTime(0, 0)));
    return u;
}

RecordSet Redovi(const RecordSet& ulaz) {
    QVector<PoljeDefinicija> polja{{QStringLiteral("Rob_ID"), AdoTip::adInteger, 4},
                                   {QStringLiteral("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                   {QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 255},
                                   {QStringLiteral("Jm_Naziv"), AdoTip::adVarWChar, 10}};
    for (const char* kol : {"", "_Kol"})
        for (const char* st : kStrane)
            for (const char* strana : {"_Duguje", "_Potrazuje"})
                polja.push_back({QLatin1String(st) + QLatin1String(strana) + QLatin1String(kol),
                                 AdoTip::adDouble, 8});
    RecordSet rs = RecordSet::napravi(polja);
    // A closed input still gives an open list with its columns, only without rows.
    if (!ulaz.IsOpen()) return rs;
    RecordSet u = ulaz.Clone();
    for (u.MoveFirst(); !u.Eof(); u.MoveNext()) {
        rs.AddNew();
        rs.setValue(QStringLiteral("Rob_ID"), u.value(QStringLiteral("Rob_Id")));
        rs.setValue(QStringLiteral("Rob_Sifra"), u.value(QStringLiteral("Rob_Sifra")));
        rs.setValue(QStringLiteral("Rob_Naziv"), u.value(QStringLiteral("Rob_Naziv")));
        rs.setValue(QStringLiteral("Jm_Naziv"), u.value(QStringLiteral("Jm_Oznaka")));
        for (const bool kolicine : {false, true}) {
            const QString k = kolicine ? QStringLiteral("_Kol") : QString();
            // Quantities in whole units, each after it is computed.
            const auto cel = [&](double x) { return kolicine ? ZaokruziNaParno(x, 0) : x; };
            // The list's UP_Duguje already contains the opening, so the turnover is found by
            // taking it out. With an opening of 100, UP_Duguje 250 and UP_Potrazuje 180, the row
            // shows turnover 150 and 180, totals 250 and 180 and a closing balance of 70.
            const double ps = brojFinansijskoLagera(u, QStringLiteral("PS_Duguje") + k);
            const double dug = brojFinansijskoLagera(u, QStringLiteral("UP_Duguje") + k);
            const double pot = brojFinansijskoLagera(u, QStringLiteral("UP_Potrazuje") + k);
            const double upDug = cel(dug), upPot = cel(pot);
            rs.setValue(QStringLiteral("PS_Duguje") + k, cel(ps));
            rs.setValue(QStringLiteral("PS_Potrazuje") + k, 0.0);
            // In quantities the difference is taken first and rounded after, so the shown columns
            // need not add up: opening 10.4 and total 15.8 show as 10, 5 and 16.
            rs.setValue(QStringLiteral("PR_Duguje") + k, cel(std::abs(dug - ps)));
            rs.setValue(QStringLiteral("PR_Potrazuje") + k, cel(pot));
            rs.setValue(QStringLiteral("UP_Duguje") + k, upDug);
            rs.setValue(QStringLiteral("UP_Potrazuje") + k, upPot);
            // The closing balance comes from the totals as shown, already rounded for quantities,
            // so it agrees with them. It stands on the side of the larger total; equal totals give
            // 0 on both sides.
            rs.setValue(QStringLiteral("SLD_Duguje") + k, upDug > upPot ? upDug - upPot : 0.0);
            rs.setValue(QStringLiteral("SLD_Potrazuje") + k, upDug > upPot ? 0.0 : upPot - upDug);
        }
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

bool OsveziKarticu(int zlgId, int robId, int godina, QString* greska) {
    try {
        // An exception further down leaves this block before Potvrdi, so neither the issue prices
        // already written nor the position is confirmed.
        Transakcija t;
        DBAccess dba;
        RecordSet k =
            dba.RunSPReturnRS(QStringLiteral("s_Kartica_Za_Osvezavanje"),
                              {parametri::ceo("@ZlgId", zlgId), parametri::ceo("@RobId", robId),
                               parametri::ceo("@Godina", godina)});
        if (!k.IsOpen())
            throw Greska(QStringLiteral("Lager"), QStringLiteral("Kartica nije u~itana."));
        double ku = 0, ki = 0, nu = 0, ni = 0, prosek = 0;
        const QString opis = QStringLiteral("Dnev_Opis");
        for (k.MoveFirst(); !k.Eof(); k.MoveNext()) {
            const double vu = brojFinansijskoLagera(k, QStringLiteral("Nab_Vred_Ul"));
            const double vi = brojFinansijskoLagera(k, QStringLiteral("Nab_Vred_Izl"));
            ku += brojFinansijskoLagera(k, QStringLiteral("Kol_Ul"));
            ki += brojFinansijskoLagera(k, QStringLiteral("Kol_Izl"));
            nu += vu;
            ni += vi;
            // Only a line with a received value changes the average. After 10 units for 100 the
            // average is 10; an issue of 4 for 40 leaves it; a receipt of 6 for 90 makes it (190 -
            // 40) / (16 - 4) = 12.5 for the issues that follow. When no quantity is left the
            // average is 0, which avoids the division by zero.
            if (vu != 0) prosek = ku - ki != 0 ? (nu - ni) / (ku - ki) : 0;
            if (vi == 0) continue;
            const QString o = k.value(opis).toString();
            if (!o.startsWith(QLatin1String("Otpremnica")) &&
                !o.startsWith(QLatin1String("Revers")))
                continue;
            // The issue line at the average in force, through the code's registered columns.
            dba.RunSPReturnInt(
                QStringLiteral("s_Kartica_Upisi_Cenu"),
                {parametri::tekst("@Dok", 15, k.value(QStringLiteral("Dnev_Dok")).toString()),
                 parametri::ceo("@Strana", 1),
                 parametri::ceo("@Id", k.value(QStringLiteral("ID")).toInt()),
                 parametri::broj("@Cena", prosek),
                 // No selling price: the position's stays.
                 parametri::vrednost("@ProdCena", QVariant())});
        }
        // The position as the card leaves it; its selling price and values stay. The running
        // average written after each receipt would be overwritten here in the same transaction.
        clsSLG slg;
        const int slgId = slg.DajSlgID(zlgId, robId);
        if (slgId < 0)
            throw Greska(QStringLiteral("Lager"), QStringLiteral("Stavka lagera nije na|ena."));
        // An id of 0 skips the position without an error, and the issue prices written above are
        // still confirmed. Only a negative id ends the refresh as failed.
        if (slgId > 0) {
            // The position is loaded before the assignments, so the fields not set here keep their
            // stored values when Izmeni runs.
            if (!slg.PostaviSvojstva(slgId))
                throw Greska(QStringLiteral("Lager"),
                             QStringLiteral("Stavka lagera nije u~itana."));
            slg.dblKolUl = ku;
            slg.dblKolIzl = ki;
            slg.dblProsCen = prosek;
            slg.dblNabVredUl = nu;
            slg.dblNabVredIzl = ni;
            if (slg.Izmeni(slgId) <= 0)
                throw Greska(QStringLiteral("Lager"),
                             QStringLiteral("Stavka lagera nije upisana."));
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (greska) *greska = QString::fromUtf8(e.what());
        return false;
    }
}

Brisanje BrisiBezPrometa(int zlgId, const RecordSet& redovi) {
    Brisanje b;
    if (!redovi.IsOpen()) return b;
    RecordSet rs = redovi.Clone();
    clsSLG slg;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int id =
            slg.DajSlgID(zlgId, int(brojFinansijskoLagera(rs, QStringLiteral("Rob_ID"))));
        // An article without a position in the location counts neither as deleted nor as failed; a
        // negative id goes on and is counted as failed.
        if (id == 0) continue;
        // The position's own quantities: the view's are whole units.
        const bool procitana = id > 0 && slg.PostaviSvojstva(id);
        // A received quantity of 0.4 would show as 0 in whole units, yet it is turnover and keeps
        // the position. Positions kept for this reason are not counted.
        if (procitana &&
            (ZaokruziNaParno(slg.dblKolUl, 5) != 0 || ZaokruziNaParno(slg.dblKolIzl, 5) != 0))
            continue;
        if (procitana && slg.Brisi(id))
            ++b.obrisano;
        else
            ++b.neuspelo;
    }
    return b;
}

}  // namespace zorel::FinansijskoLagera
