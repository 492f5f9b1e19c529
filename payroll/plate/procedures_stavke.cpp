// The procedures of salaries' value rows (s_Stavke_Plata_*).
//
// A row's "Sort" is its scheme element's order at the top level, its parent's order below one
// (0 on the third level). s_Stavke_Plata_Formiraj @PltId adds one row per scheme element whose
// place is in the calculation's matrix ("Sort" 1 to 15, sub-order 0 to 20), inactive ones too,
// starting with the element's percent; an element that already has a row gets none.
// s_Stavke_Plata_Lista orders by "Sort", then sub-order.
//
// The sums and counts over a run read each salary's element of the given code as its dinars (0
// without one). A band keeps the values above its lower bound and up to its upper bound (none
// when the upper bound is 0 or below); the founders' flag keeps the founders (Rad_Osnivac) when
// set, the others when not; a degree of 0 keeps every degree.
// - s_Stavke_Plata_Daj_Broj_Radnika_Po_Elementu: the run's employments whose element is not 0.
// - s_Stavke_Plata_Daj_Broj_Radnika: the run's salaries whose element lies in the band, of the
//   degree (Radi.Sss_Id).
// - s_Stavke_Plata_Daj_Vrednost_Po_Struci: the element's sum over those salaries;
//   _Daj_Osnovicu_Po_Struci: their contribution base ("OSNOVICA_DOPRINOSI") instead.
// - s_Stavke_Plata_Daj_Vrednost_Doprinosa: the element's sum over the salaries whose gross
//   ("UKUPNA_BRUTO_ZARADA") lies in the band, with its paras; _Bez_Tekuceg leaves the run out.
// - Cumulative: over the firm's runs from January of the run's year up to its month, else the
//   run alone (without the run: the other runs of its month).
// - s_Stavke_Plata_Elementi_Po_Platama: per salary of the runs (the run, cumulative or the
//   month's others as above, @BezTekuceg leaving the run out) its founders' flag and the sum of
//   each element code it has a row of (of @Elementi, codes joined by commas, when given), so
//   the forms take every band of a run from one read.
// - s_Stavke_Plata_Daj_Broj_Radnika_Po_Tipu: the run's salaries whose employment has every flag
//   asked for (80 % and 100 % contributions, part time as fewer than 8 registered hours, founder,
//   trainee up to 30, younger than 30, disabled). _Broj_Radnika_Po_Tipovima: those counts of
//   each flag alone (of the founders with @Osnivac) in one row.
// - s_Stavke_Plata_Daj_Najmanju_Zaradu: the run's minimum wage of the employment's degree when
//   above 0, else the run's own.
// - s_Stavke_Plata_Broj_Plata_Istog_Tipa @OpId @RadId: the employment's salaries in the other
//   runs of the same type and month as the run.
// - s_Stavke_Plata_Daj_Prethodnu_Osnovicu_Za_Doprinose and _Daj_Prethodni_Bruto: the
//   employment's contribution base, or gross, in the other runs of the same month calculated on
//   or before the date.
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

#include <QDate>
#include <cmath>

namespace zorel::payroll {

namespace {

QLatin1String lat(const char* t) { return QLatin1String(t); }

// The employment's flags of s_Stavke_Plata_Daj_Broj_Radnika_Po_Tipu and their conditions.
constexpr std::pair<const char*, const char*> kTipoviRadnika[] = {
    {"Doprinosi80", "r.Rad_Doprinosi_80 <> 0"},
    {"Doprinosi100", "r.Rad_Doprinosi_100 <> 0"},
    {"NepotpunoRadnoVreme", "r.Rad_Prijavljeno_Sati < 8"},
    {"Osnivac", "r.Rad_Osnivac <> 0"},
    {"PripravniciDo30", "r.Rad_Pripravnik_Do_30 <> 0"},
    {"MladjiOd30", "r.Rad_Mladji_Od_30 <> 0"},
    {"Invalidi", "r.Rad_Invalid <> 0"}};

// "Sort" of the element sh (its parent rod).
const char* const kSortStavke =
    "CASE WHEN sh.Sop_Id_Roditelj = 0 THEN sh.Sop_Red_Br ELSE COALESCE(rod.Sop_Red_Br, 0) END";

QString koloneStavki() {
    return s("SELECT sp.Splt_Id, sp.Plt_Id, sp.Sop_Id, sh.Sop_Red_Br, sh.Sop_Pod_Red_Br, "
             "sh.Sop_Naziv, sh.Sop_Element, sp.Splt_Procenat, sp.Splt_Casova, sp.Splt_Bodova, "
             "sp.Splt_Dinara, sh.Sop_Unosi_Se, %1 AS Sort")
        .arg(lat(kSortStavke));
}
const char* const kElementiStavki =
    " FROM Stavke_Plata sp JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
    "LEFT JOIN Shema_Obracuna_Plata rod ON rod.Sop_Id = sh.Sop_Id_Roditelj ";

// The dinars of the salary p's element of a code (`kod` a fixed code or ":Element").
QString vrednostElementaStavki(const QString& kod) {
    return s("COALESCE((SELECT SUM(x.Splt_Dinara) FROM Stavke_Plata x "
             "JOIN Shema_Obracuna_Plata xs ON xs.Sop_Id = x.Sop_Id "
             "WHERE x.Plt_Id = p.Plt_Id AND xs.Sop_Element = %1), 0)")
        .arg(kod);
}

struct ObracunStavki {
    int komId = 0;
    QDate mesec;  // the first day
};
ObracunStavki obracunStavki(const PozivProcedure& p) {
    RecordSet rs = p.upit(s("SELECT Kom_Id, Op_Mesec FROM Obracuni_Plata WHERE Op_Id = :OpId"),
                          {{s("OpId"), p.pInt(lat("OpId"))}});
    if (rs.Eof()) return {};
    const QDate d = modStandardneFunkcije::DajDatumPolja(rs.value(1)).date();
    return {rs.value(0).toInt(), QDate(d.year(), d.month(), 1)};
}

// Which runs' salaries (p, its run o) a sum takes, with their bindings.
QString obracuniStavki(const PozivProcedure& p, bool bezTekuceg, Sql::Vezivanja& v) {
    const bool kumulativno = p.p(lat("Kumulativno")).toBool();
    if (!kumulativno && !bezTekuceg) {
        v.push_back({s("OpId"), p.pInt(lat("OpId"))});
        return s("p.Op_Id = :OpId");
    }
    const ObracunStavki o = obracunStavki(p);
    QString u = s("o.Kom_Id = :KomId AND o.Op_Mesec >= :Od AND o.Op_Mesec < :Do");
    v.push_back({s("KomId"), o.komId});
    v.push_back({s("Od"), (kumulativno ? QDate(o.mesec.year(), 1, 1) : o.mesec).startOfDay()});
    v.push_back({s("Do"), o.mesec.addMonths(1).startOfDay()});
    if (bezTekuceg) {
        u += s(" AND p.Op_Id <> :OpId");
        v.push_back({s("OpId"), p.pInt(lat("OpId"))});
    }
    return u;
}

// The band's filter of q.<kolona>, the founders' and the degree's.
QString opsegStavki(const PozivProcedure& p, const char* kolona, bool saStepenom,
                    Sql::Vezivanja& v) {
    QString u = s(" WHERE q.%1 > :DonjaGranica").arg(lat(kolona));
    v.push_back({s("DonjaGranica"), p.pDouble(lat("DonjaGranica"))});
    if (p.pDouble(lat("GornjaGranica")) > 0) {
        u += s(" AND q.%1 <= :GornjaGranica").arg(lat(kolona));
        v.push_back({s("GornjaGranica"), p.pDouble(lat("GornjaGranica"))});
    }
    u += p.p(lat("Osnivaci")).toBool() ? s(" AND q.Rad_Osnivac <> 0") : s(" AND q.Rad_Osnivac = 0");
    if (saStepenom && p.pInt(lat("SssId")) > 0) {
        u += s(" AND q.Sss_Id = :SssId");
        v.push_back({s("SssId"), p.pInt(lat("SssId"))});
    }
    return u;
}

// `izraz` over the salaries of the runs, each with its element (v), gross (bruto) and
// contribution base (osnovica), filtered by `uslov`.
QVariant zbirStavki(const PozivProcedure& p, const QString& izraz, const QString& runs,
                    const QString& uslov, Sql::Vezivanja v) {
    v.push_back({s("Element"), p.pText(lat("Element"))});
    return p.skalar(
        s("SELECT %1 FROM (SELECT p.Plt_Id, p.Rad_Id, r.Sss_Id, r.Rad_Osnivac, %2 AS v, "
          "%3 AS bruto, %4 AS osnovica FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id "
          "JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id WHERE %5) q%6")
            .arg(izraz, vrednostElementaStavki(s(":Element")),
                 vrednostElementaStavki(s("'UKUPNA_BRUTO_ZARADA'")),
                 vrednostElementaStavki(s("'OSNOVICA_DOPRINOSI'")), runs, uslov),
        v);
}

double dinaraIz(const QVariant& v) { return modStandardneFunkcije::DajBrojPolja(v); }

void poStruciStavki(PozivProcedure& p, const char* izraz) {
    Sql::Vezivanja v;
    const QString runs = obracuniStavki(p, false, v);
    const QString u = opsegStavki(p, "v", true, v);
    p.postaviIzlaz(dinaraIz(zbirStavki(p, lat(izraz), runs, u, v)));
}

void doprinosaStavki(PozivProcedure& p, bool bezTekuceg) {
    Sql::Vezivanja v;
    const QString runs = obracuniStavki(p, bezTekuceg, v);
    const QString u = opsegStavki(p, "bruto", false, v);
    p.postaviIzlaz(dinaraIz(zbirStavki(p, s("COALESCE(SUM(q.v), 0)"), runs, u, v)));
}

// The employment's element in the other runs of the month calculated on or before the date.
void prethodniStavki(PozivProcedure& p, const char* element) {
    const QDate d = p.pDatum(lat("MesecObracuna")).date();
    const QDate mesec(d.year(), d.month(), 1);
    p.postaviIzlaz(dinaraIz(p.skalar(
        s("SELECT COALESCE(SUM(sp.Splt_Dinara), 0) FROM Plate p "
          "JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
          "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
          "WHERE p.Rad_Id = :RadId AND p.Op_Id <> :OpId AND o.Op_Mesec >= :Od AND o.Op_Mesec < :Do "
          "AND (o.Op_Datum IS NULL OR o.Op_Datum < :Datum) AND sh.Sop_Element = '%1'")
            .arg(lat(element)),
        {{s("RadId"), p.pInt(lat("RadId"))},
         {s("OpId"), p.pInt(lat("OpId"))},
         {s("Od"), mesec.startOfDay()},
         {s("Do"), mesec.addMonths(1).startOfDay()},
         {s("Datum"), p.pDatum(lat("DatumObracuna")).date().addDays(1).startOfDay()}})));
}

}  // namespace

void registrujProcedureStavkiPlata() {
    KatalogProcedura::registruj(s("s_Stavke_Plata_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(koloneStavki() + lat(kElementiStavki) +
                               s("WHERE sp.Plt_Id = :PltId ORDER BY Sort, sh.Sop_Pod_Red_Br, "
                                 "sp.Splt_Id"),
                           {{s("PltId"), p.pInt(lat("PltId"))}}));
    });
    // Every salary's rows of a run: by salary, then as the list of one salary orders them.
    KatalogProcedura::registruj(s("s_Stavke_Plata_Lista_Obracuna"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(koloneStavki() + lat(kElementiStavki) +
                               s("WHERE sp.Plt_Id IN (SELECT Plt_Id FROM Plate WHERE Op_Id = "
                                 ":OpId) ORDER BY sp.Plt_Id, Sort, sh.Sop_Pod_Red_Br, sp.Splt_Id"),
                           {{s("OpId"), p.pInt(lat("OpId"))}}));
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(koloneStavki() + s(", pl.Op_Id") + lat(kElementiStavki) +
                       s("JOIN Plate pl ON pl.Plt_Id = sp.Plt_Id WHERE sp.Splt_Id = :SpltId"),
                   {{s("SpltId"), p.pInt(lat("SpltId"))}}));
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Stavke_Plata SET Splt_Procenat = :Procenat, Splt_Casova = :Casova, "
                   "Splt_Bodova = :Bodova, Splt_Dinara = :Dinara WHERE Splt_Id = :SpltId"),
                 {{s("Procenat"), p.pDouble(lat("Procenat"))},
                  {s("Casova"), p.pDouble(lat("Casova"))},
                  {s("Bodova"), p.pDouble(lat("Bodova"))},
                  {s("Dinara"), p.pDouble(lat("Dinara"))},
                  {s("SpltId"), p.pInt(lat("SpltId"))}});
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stavke_Plata WHERE Splt_Id = :SpltId"),
                 {{s("SpltId"), p.pInt(lat("SpltId"))}});
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Formiraj"), [](PozivProcedure& p) {
        p.izvrsi(s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Procenat) "
                   "SELECT p.Plt_Id, sh.Sop_Id, sh.Sop_Procenat FROM Plate p "
                   "CROSS JOIN Shema_Obracuna_Plata sh "
                   "LEFT JOIN Shema_Obracuna_Plata rod ON rod.Sop_Id = sh.Sop_Id_Roditelj "
                   "WHERE p.Plt_Id = :PltId AND %1 BETWEEN 1 AND 15 "
                   "AND sh.Sop_Pod_Red_Br BETWEEN 0 AND 20 AND NOT EXISTS (SELECT 1 FROM "
                   "Stavke_Plata x WHERE x.Plt_Id = p.Plt_Id AND x.Sop_Id = sh.Sop_Id) "
                   "ORDER BY sh.Sop_Id")
                     .arg(lat(kSortStavke)),
                 {{s("PltId"), p.pInt(lat("PltId"))}});
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Vrednost"), [](PozivProcedure& p) {
        const QVariant v = p.skalar(
            s("SELECT SUM(sp.Splt_Dinara) FROM Stavke_Plata sp JOIN Shema_Obracuna_Plata sh ON "
              "sh.Sop_Id = sp.Sop_Id WHERE sp.Plt_Id = :PltId AND sh.Sop_Element = :Element"),
            {{s("PltId"), p.pInt(lat("PltId"))}, {s("Element"), p.pText(lat("Element"))}});
        if (!v.isNull()) p.postaviIzlaz(dinaraIz(v));
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Upisi_Vrednost"), [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Stavke_Plata SET Splt_Dinara = :Iznos WHERE Plt_Id = :PltId AND "
                   "Sop_Id IN (SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
                   ":Element)"),
                 {{s("Iznos"), p.pDouble(lat("Iznos"))},
                  {s("PltId"), p.pInt(lat("PltId"))},
                  {s("Element"), p.pText(lat("Element"))}});
    });
    KatalogProcedura::registruj(
        s("s_Stavke_Plata_Daj_Vrednost_Po_Obracunu"), [](PozivProcedure& p) {
            p.postaviIzlaz(dinaraIz(p.skalar(
                s("SELECT COALESCE(SUM(sp.Splt_Dinara), 0) FROM Plate p "
                  "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
                  "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
                  "WHERE p.Op_Id = :OpId AND sh.Sop_Element = :Element"),
                {{s("OpId"), p.pInt(lat("OpId"))}, {s("Element"), p.pText(lat("Element"))}})));
        });
    KatalogProcedura::registruj(
        s("s_Stavke_Plata_Daj_Broj_Radnika_Po_Elementu"), [](PozivProcedure& p) {
            Sql::Vezivanja v{{s("OpId"), p.pInt(lat("OpId"))}};
            p.postaviIzlaz(zbirStavki(p, s("COUNT(DISTINCT q.Rad_Id)"), s("p.Op_Id = :OpId"),
                                      s(" WHERE q.v <> 0"), v)
                               .toInt());
        });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Broj_Radnika"), [](PozivProcedure& p) {
        Sql::Vezivanja v{{s("OpId"), p.pInt(lat("OpId"))}};
        const QString u = opsegStavki(p, "v", true, v);
        p.postaviIzlaz(zbirStavki(p, s("COUNT(*)"), s("p.Op_Id = :OpId"), u, v).toInt());
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Vrednost_Po_Struci"), [](PozivProcedure& p) {
        poStruciStavki(p, "COALESCE(SUM(q.v), 0)");
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Osnovicu_Po_Struci"), [](PozivProcedure& p) {
        poStruciStavki(p, "COALESCE(SUM(q.osnovica), 0)");
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Vrednost_Doprinosa"),
                                [](PozivProcedure& p) { doprinosaStavki(p, false); });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Vrednost_Doprinosa_Bez_Tekuceg"),
                                [](PozivProcedure& p) { doprinosaStavki(p, true); });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Elementi_Po_Platama"), [](PozivProcedure& p) {
        Sql::Vezivanja v;
        const QString runs = obracuniStavki(p, p.p(lat("BezTekuceg")).toBool(), v);
        const QString kodovi = ParametriProcedure::listaTekstova(p, "Elementi", v);
        const bool sviKodovi = kodovi == u"(NULL)";
        p.vratiSkup(p.upit(
            s("SELECT p.Plt_Id, r.Rad_Osnivac, sh.Sop_Element, SUM(sp.Splt_Dinara) AS Dinara "
              "FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id JOIN Obracuni_Plata o ON o.Op_Id "
              "= p.Op_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata "
              "sh ON sh.Sop_Id = sp.Sop_Id WHERE %1 AND %2 GROUP BY p.Plt_Id, r.Rad_Osnivac, "
              "sh.Sop_Element ORDER BY p.Plt_Id")
                .arg(runs, sviKodovi ? s("sh.Sop_Element IS NOT NULL")
                                     : s("sh.Sop_Element IN ") + kodovi),
            v));
    });
    KatalogProcedura::registruj(
        s("s_Stavke_Plata_Daj_Broj_Radnika_Po_Tipu"), [](PozivProcedure& p) {
            QString sql =
                s("SELECT COUNT(*) FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id "
                  "WHERE p.Op_Id = :OpId");
            for (const auto& [parametar, uslov] : kTipoviRadnika)
                if (p.p(lat(parametar)).toBool()) sql += s(" AND ") + lat(uslov);
            p.postaviIzlaz(p.skalar(sql, {{s("OpId"), p.pInt(lat("OpId"))}}).toInt());
        });
    KatalogProcedura::registruj(
        s("s_Stavke_Plata_Broj_Radnika_Po_Tipovima"), [](PozivProcedure& p) {
            QString sql = s("SELECT COUNT(*) AS Ukupno");
            for (const auto& [parametar, uslov] : kTipoviRadnika)
                if (QLatin1String(parametar) != u"Osnivac")
                    sql += s(", COALESCE(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0) AS %2")
                               .arg(lat(uslov), lat(parametar));
            sql += s(" FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id WHERE p.Op_Id = :OpId");
            if (p.p(lat("Osnivac")).toBool()) sql += s(" AND r.Rad_Osnivac <> 0");
            p.vratiSkup(p.upit(sql, {{s("OpId"), p.pInt(lat("OpId"))}}));
        });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Najmanju_Zaradu"), [](PozivProcedure& p) {
        p.postaviIzlaz(dinaraIz(p.skalar(
            s("SELECT CASE WHEN COALESCE(nz.Nz_Iznos, 0) > 0 THEN nz.Nz_Iznos "
              "ELSE o.Op_Najmanja_Plata END FROM Stavke_Plata sp "
              "JOIN Plate p ON p.Plt_Id = sp.Plt_Id JOIN Radi r ON r.Rad_Id = p.Rad_Id "
              "JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
              "LEFT JOIN Najmanje_Zarade nz ON nz.Op_Id = p.Op_Id AND nz.Sss_Id = r.Sss_Id "
              "WHERE sp.Splt_Id = :SpltId"),
            {{s("SpltId"), p.pInt(lat("SpltId"))}})));
    });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Broj_Plata_Istog_Tipa"), [](PozivProcedure& p) {
        const QVariant mesec =
            p.skalar(s("SELECT Op_Mesec FROM Obracuni_Plata WHERE Op_Id = :OpId"),
                     {{s("OpId"), p.pInt(lat("OpId"))}});
        if (mesec.isNull()) {
            p.postaviIzlaz(0);
            return;
        }
        const QDate d = modStandardneFunkcije::DajDatumPolja(mesec).date();
        const QDate od(d.year(), d.month(), 1);
        p.postaviIzlaz(
            p.skalar(s("SELECT COUNT(*) FROM Obracuni_Plata o JOIN Plate pl ON pl.Op_Id = o.Op_Id "
                       "JOIN Obracuni_Plata t ON t.Op_Id = :OpId WHERE o.Top_Id = t.Top_Id "
                       "AND o.Op_Id <> t.Op_Id AND pl.Rad_Id = :RadId AND o.Op_Mesec >= :Od "
                       "AND o.Op_Mesec < :Do"),
                     {{s("OpId"), p.pInt(lat("OpId"))},
                      {s("RadId"), p.pInt(lat("RadId"))},
                      {s("Od"), od.startOfDay()},
                      {s("Do"), od.addMonths(1).startOfDay()}})
                .toInt());
    });
    KatalogProcedura::registruj(
        s("s_Stavke_Plata_Daj_Prethodnu_Osnovicu_Za_Doprinose"),
        [](PozivProcedure& p) { prethodniStavki(p, "OSNOVICA_DOPRINOSI"); });
    KatalogProcedura::registruj(s("s_Stavke_Plata_Daj_Prethodni_Bruto"), [](PozivProcedure& p) {
        prethodniStavki(p, "UKUPNA_BRUTO_ZARADA");
    });
}

}  // namespace zorel::payroll
