// An employment's element sums over a year or a period, and the firm's M-4 auxiliary summary,
// for the statutory prints. The lists are text queries on the main connection with bound
// values; months are bound date ranges, so both engines run the same SQL.
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "payroll/plate/M4PomocniZbirni.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "payroll/zarade/clsSheme_LD.h"

#include <QDate>
#include <QSet>

namespace zorel {
namespace {

using klasifikacija::prijavi;

const QString kIzvorListi = QStringLiteral("BUS.Plate");

// "Sort": the order of the top-level group (the parent's order, else the element's own).
const char* const kSortListe = "COALESCE(rod.Sop_Red_Br, sh.Sop_Red_Br)";

// The employment's element rows grouped by element; `deljenje` follows each sum ("" or
// " / :Meseci"), `uslov` picks the salaries (p) and runs (o).
QString upitElemenata(const char* deljenje, const char* uslov) {
    // All three placeholders are filled by a single arg call, so %2 goes behind each of the three
    // sums and inserted text is not searched for further placeholders. The caller must bind :RadId
    // and every name that its own `deljenje` and `uslov` bring in. The LEFT JOIN to the parent
    // keeps top-level elements, which have none, and Sop_Id as the last sort key makes the order
    // of equal numbers fixed.
    return s("SELECT %1 AS Sort, sh.Sop_Id, sh.Sop_Red_Br, sh.Sop_Pod_Red_Br, sh.Sop_Element, "
             "sh.Sop_Naziv, sh.Sop_Procenat, SUM(sp.Splt_Casova)%2 AS Splt_Casova, "
             "SUM(sp.Splt_Bodova)%2 AS Splt_Bodova, SUM(sp.Splt_Dinara)%2 AS Splt_Dinara "
             "FROM Stavke_Plata sp JOIN Plate p ON p.Plt_Id = sp.Plt_Id "
             "JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
             "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
             "LEFT JOIN Shema_Obracuna_Plata rod ON rod.Sop_Id = sh.Sop_Id_Roditelj "
             "WHERE p.Rad_Id = :RadId AND %3 "
             "GROUP BY sh.Sop_Id, sh.Sop_Red_Br, rod.Sop_Red_Br, sh.Sop_Pod_Red_Br, "
             "sh.Sop_Element, sh.Sop_Naziv, sh.Sop_Procenat "
             "ORDER BY Sort, sh.Sop_Pod_Red_Br, sh.Sop_Id")
        .arg(QLatin1String(kSortListe), QLatin1String(deljenje), QLatin1String(uslov));
}

// Midnight on the first of the month, used as the closed start or the open end of a range.
QDateTime pocetakMeseca(const QDate& d) { return QDate(d.year(), d.month(), 1).startOfDay(); }

}  // namespace

// Selects by the run's date Op_Datum, where the two lists below go by Op_Mesec, and sets no
// condition on posting. For 2024 the range runs from 1 January 2024 up to, but without, 1 January
// 2025, so a time of day on 31 December still falls inside.
int clsStavkePlata_BUS::IzlistajGodisnjiListic(int lngRadId, int intGodina) {
    return prijavi(kIzvorListi, "IzlistajGodisnjiListic", 0, [&] {
        modStandardneFunkcije::ZatvoriRs(rsLista);
        rsLista = Sql::upit(modBaza::cnBaza(),
                            upitElemenata("", "o.Op_Datum >= :Od AND o.Op_Datum < :Do"),
                            {{s("RadId"), lngRadId},
                             {s("Od"), QDate(intGodina, 1, 1).startOfDay()},
                             {s("Do"), QDate(intGodina + 1, 1, 1).startOfDay()}});
        return -1;
    });
}

int clsStavkePlata_BUS::IzlistajProsecnuPlatu(int lngRadId, const QDateTime& dtOd,
                                              const QDateTime& dtDo) {
    return prijavi(kIzvorListi, "IzlistajProsecnuPlatu", 0, [&] {
        modStandardneFunkcije::ZatvoriRs(rsLista);
        // Both ends are widened to whole months: 15 March to 10 May becomes 1 March up to, but
        // without, 1 June, so March, April and May count in full.
        const QDateTime od = pocetakMeseca(dtOd.date());
        const QDateTime posle = pocetakMeseca(dtDo.date()).addMonths(1);
        const QSqlDatabase db = modBaza::cnBaza();
        // The months with a posted salary, by the runs' months.
        RecordSet meseci = Sql::upit(
            db,
            s("SELECT DISTINCT o.Op_Mesec FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
              "WHERE p.Rad_Id = :RadId AND p.Plt_Proknjizeno <> 0 AND o.Op_Mesec >= :Od "
              "AND o.Op_Mesec < :Do"),
            {{s("RadId"), lngRadId}, {s("Od"), od}, {s("Do"), posle}});
        // DISTINCT works on the full value of Op_Mesec, so two runs of one month with different
        // days would come back as two rows. The key year * 12 + month folds them into one: any day
        // of March 2024 gives 24291.
        QSet<int> razliciti;
        for (meseci.MoveFirst(); !meseci.Eof(); meseci.MoveNext()) {
            const QDate d = modStandardneFunkcije::DajDatumPolja(meseci.value(0)).date();
            razliciti.insert(d.year() * 12 + d.month());
        }
        // Without a posted salary the list has no rows whatever it is divided by.
        const int broj = std::max<int>(1, int(razliciti.size()));
        // The condition repeats that of the month count, so the sums and their divisor cover the
        // same salaries. An element paid in one month out of three is still divided by three:
        // 30000 gives 10000. The divisor is bound as a double to keep the database from dividing
        // whole numbers as integers.
        rsLista = Sql::upit(
            db,
            upitElemenata(" / :Meseci",
                          "p.Plt_Proknjizeno <> 0 AND o.Op_Mesec >= :Od "
                          "AND o.Op_Mesec < :Do"),
            {{s("Meseci"), double(broj)}, {s("RadId"), lngRadId}, {s("Od"), od}, {s("Do"), posle}});
        return -1;
    });
}

// One row per active element of the scheme, with twelve month columns and the year's total, from
// posted salaries of the session's firm only.
int clsStavkePlata_BUS::IzlistajM4Pomocni(int lngRadId, int intGodina) {
    return prijavi(kIzvorListi, "IzlistajM4Pomocni", 0, [&] {
        modStandardneFunkcije::ZatvoriRs(rsLista);
        // One column per month from the bound first days M0 .. M12.
        QString kolone;
        Sql::Vezivanja v;
        // Each month has its own pair of names, :M with the first day and :N with the first day of
        // the next month. For 2024, m = 11 binds 1 December 2024 and 1 January 2025. The CASE has
        // no ELSE, so a month without rows gives Null and not 0.
        for (int m = 0; m < 12; ++m) {
            kolone += s(", SUM(CASE WHEN q.Op_Mesec >= :M%1 AND q.Op_Mesec < :N%1 THEN "
                        "q.Splt_Dinara END) AS %2")
                          .arg(m)
                          .arg(QLatin1String(payroll::kMeseciM4[std::size_t(m)]));
            v.push_back({s("M%1").arg(m), QDate(intGodina, m + 1, 1).startOfDay()});
            v.push_back({s("N%1").arg(m), QDate(intGodina, m + 1, 1).addMonths(1).startOfDay()});
        }
        v.push_back({s("RadId"), lngRadId});
        v.push_back({s("KomId"), sesija().lngKomId});
        v.push_back({s("Od"), QDate(intGodina, 1, 1).startOfDay()});
        v.push_back({s("Do"), QDate(intGodina + 1, 1, 1).startOfDay()});
        // The conditions on the salary and the run stand inside the subquery q, so an element
        // without any amount keeps its row with Null sums; in the outer WHERE they would drop it.
        // The limit of 10 is applied to the element's own number and to its parent's, a missing
        // number counting as 0.
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT %1 AS Sort, sh.Sop_Red_Br, sh.Sop_Pod_Red_Br, sh.Sop_Naziv%2, "
              "SUM(q.Splt_Dinara) AS Ukupno FROM Shema_Obracuna_Plata sh "
              "LEFT JOIN Shema_Obracuna_Plata rod ON rod.Sop_Id = sh.Sop_Id_Roditelj "
              "LEFT JOIN (SELECT sp.Sop_Id, sp.Splt_Dinara, o.Op_Mesec FROM Stavke_Plata sp "
              "JOIN Plate p ON p.Plt_Id = sp.Plt_Id JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
              "WHERE p.Rad_Id = :RadId AND p.Plt_Proknjizeno <> 0 AND o.Kom_Id = :KomId "
              "AND o.Op_Mesec >= :Od AND o.Op_Mesec < :Do) q ON q.Sop_Id = sh.Sop_Id "
              "WHERE sh.Sop_Aktivan <> 0 AND COALESCE(sh.Sop_Red_Br, 0) <= 10 "
              "AND COALESCE(rod.Sop_Red_Br, 0) <= 10 "
              "GROUP BY sh.Sop_Id, sh.Sop_Red_Br, rod.Sop_Red_Br, sh.Sop_Pod_Red_Br, sh.Sop_Naziv "
              "ORDER BY Sort, sh.Sop_Pod_Red_Br, sh.Sop_Id")
                .arg(QLatin1String(kSortListe), kolone),
            v);
        return -1;
    });
}

// The scheme list has to be loaded first, because the summary is built from it. rsLista is closed
// before that, so a failed load does not leave the previous list on show. Success is true here,
// not -1 as in the lists above.
bool clsStavkePlata_BUS::IzlistajM4PomocniZbirni(int intGodina, bool blnOsnivaci) {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    clsSheme_LD shema;
    if (!shema.Izlistaj()) return false;  // reported by the data access
    return prijavi(kIzvorListi, "IzlistajM4PomocniZbirni", false, [&] {
        rsLista = payroll::M4PomocniZbirni(modBaza::cnBaza(), shema.rsLista, sesija().lngKomId,
                                           intGodina, blnOsnivaci);
        return true;
    });
}

// Takes the same year and founder flag, but leaves the whole list to the data access and loads no
// scheme here.
int clsStavkePlata_BUS::IzlistajM4PomocniZbirni_Novi(int intGodina, bool blnOsnivaci) {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    rsLista = clsStavkePlata_DAL().IzlistajM4PomocniZbirni(intGodina, blnOsnivaci);
    return -1;
}

}  // namespace zorel
