// The procedures of a run's statutory forms: the OPJ return's selections over the run's posted
// salaries (one element's amounts by the person's municipality, the count of salaries, the
// voluntary pension premiums against their cap), the NZ-1 rows per employee and the elements
// that split the OD-1 base.
//
// The return's selections are made from these rows by its builder (each one a kind: amounts,
// counts, premiums), so that a run is read in three statements.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

// The run's posted salaries with their employment and person.
const char* const kPlateObrasca =
    "FROM Plate p JOIN Radi ra ON ra.Rad_Id = p.Rad_Id JOIN Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id ";
const char* const kStavkeObrasca =
    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata e ON e.Sop_Id = "
    "sp.Sop_Id ";

// The employment's selecting flags as 0 or 1, in this order.
const char* const kZastaviceObrasca =
    "CASE WHEN ra.Rad_Bez_Poreza <> 0 THEN 1 ELSE 0 END AS Bez_Poreza, CASE WHEN "
    "ra.Rad_Priv_Pov_Poslovi <> 0 THEN 1 ELSE 0 END AS Priv_Pov, CASE WHEN "
    "ra.Rad_Pripravnik_Do_30 <> 0 THEN 1 ELSE 0 END AS Pripravnik, CASE WHEN ra.Rad_Mladji_Od_30 "
    "<> 0 THEN 1 ELSE 0 END AS Mladji, CASE WHEN ra.Rad_Invalid <> 0 THEN 1 ELSE 0 END AS "
    "Invalid, CASE WHEN ra.Rad_Doprinosi_100 <> 0 THEN 1 ELSE 0 END AS Doprinosi_100, CASE WHEN "
    "ra.Rad_Doprinosi_80 <> 0 THEN 1 ELSE 0 END AS Doprinosi_80 ";
const char* const kGrupeZastavica =
    "q.Bez_Poreza, q.Priv_Pov, q.Pripravnik, q.Mladji, q.Invalid, q.Doprinosi_100, "
    "q.Doprinosi_80";

void procedureOPJ() {
    // The run's posted elements of the return by the person's municipality, element and the
    // selecting flags: the sum, the items above 0, the items.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_OPJ_Iznosi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT q.Ops_Id, q.Sop_Element, ") + QLatin1String(kGrupeZastavica) +
                s(", SUM(COALESCE(q.Splt_Dinara, 0)) AS Iznos, SUM(CASE WHEN q.Splt_Dinara > 0 "
                  "THEN 1 ELSE 0 END) AS Pozitivnih, COUNT(*) AS Stavki FROM (SELECT f.Ops_Id, "
                  "e.Sop_Element, sp.Splt_Dinara, ") +
                QLatin1String(kZastaviceObrasca) + QLatin1String(kPlateObrasca) +
                QLatin1String(kStavkeObrasca) +
                s("WHERE p.Op_Id = :OpId AND p.Plt_Proknjizeno <> 0 AND e.Sop_Element IN "
                  "('UKUPNA_BRUTO_ZARADA', 'NEOPOREZIVI_IZNOS', 'OSNOVICA_POREZ', "
                  "'RADNIK_POREZ')) q GROUP BY q.Ops_Id, q.Sop_Element, ") +
                QLatin1String(kGrupeZastavica) + s(" ORDER BY q.Ops_Id, q.Sop_Element"),
            {ceo(p, "OpId")}));
    });
    // The run's posted salaries by the employment's relief and temporary-work flags.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_OPJ_Broj_Plata"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT q.Bez_Poreza, q.Priv_Pov, COUNT(*) AS Plata FROM (SELECT CASE WHEN "
              "ra.Rad_Bez_Poreza <> 0 THEN 1 ELSE 0 END AS Bez_Poreza, CASE WHEN "
              "ra.Rad_Priv_Pov_Poslovi <> 0 THEN 1 ELSE 0 END AS Priv_Pov FROM Plate p JOIN Radi "
              "ra ON ra.Rad_Id = p.Rad_Id WHERE p.Op_Id = :OpId AND p.Plt_Proknjizeno <> 0) q "
              "GROUP BY q.Bez_Poreza, q.Priv_Pov"),
            {ceo(p, "OpId")}));
    });
    // The voluntary pension premiums of the posted salaries: the sum of those below the cap, the
    // number at or above it, the number above 0.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_OPJ_Premije"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT COALESCE(SUM(CASE WHEN sp.Splt_Dinara < :Granica THEN sp.Splt_Dinara ELSE "
              "0 END), 0) AS Ispod, COALESCE(SUM(CASE WHEN sp.Splt_Dinara >= :Granica2 THEN 1 "
              "ELSE 0 END), 0) AS Na_Granici, COALESCE(SUM(CASE WHEN sp.Splt_Dinara > 0 THEN 1 "
              "ELSE 0 END), 0) AS Pozitivnih ") +
                QLatin1String(kPlateObrasca) + QLatin1String(kStavkeObrasca) +
                s("WHERE p.Op_Id = :OpId AND p.Plt_Proknjizeno <> 0 AND e.Sop_Element = "
                  "'DOBROVOLJNI_PIO'"),
            {ceo(p, "OpId"),
             {s("Granica"), p.pDouble(s("@Granica"))},
             {s("Granica2"), p.pDouble(s("@Granica"))}}));
    });
}

// The share of the month's wage a run pays: the whole month, a half, or the salary's hours over
// the month's working hours (100 when the month has none), to two decimals.
double procenatNZ1(int topId, double casova, double casovaMeseca) {
    if (topId == 4 || topId == 5) return 50;
    if (topId == 2 || topId == 3)
        return casovaMeseca > 0 ? ZaokruziNaParno(100 * casova / casovaMeseca, 2) : 100;
    return 100;
}

void procedureNZ1() {
    // One row per employee of the run with a gross wage, by surname and name.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_NZ1"), [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceo(p, "OpId")};
        RecordSet op =
            p.upit(s("SELECT Top_Id, Op_Mesec FROM Obracuni_Plata WHERE Op_Id = :OpId"), v);
        int topId = 1;
        double casovaMeseca = 0;
        if (op.RecordCount() > 0) {
            op.MoveFirst();
            topId = op.value(0).toInt();
            const QDate m = op.value(1).toDateTime().date();
            const QDate prvi(m.year(), m.month(), 1);
            casovaMeseca =
                p.skalar(
                     s("SELECT MAX(Mpoz_Broj_Radnih_Sati) FROM "
                       "Mesecni_Parametri_Obracuna_Zarada WHERE Mpoz_Mesec >= :Od AND "
                       "Mpoz_Mesec < :Posle"),
                     {{s("Od"), prvi.startOfDay()}, {s("Posle"), prvi.addMonths(1).startOfDay()}})
                    .toDouble();
        }
        const auto zbir = [](const char* elementi) {
            return s("SUM(CASE WHEN e.Sop_Element IN (%1) THEN sp.Splt_Dinara END)")
                .arg(QLatin1String(elementi));
        };
        RecordSet redovi = p.upit(
            s("SELECT f.FL_PREZIME, f.FL_IME, ") + zbir("'UKUPNA_BRUTO_ZARADA'") +
                s(" AS Zarada, SUM(CASE WHEN e.Sop_Element = 'UKUPNI_CASOVI' THEN sp.Splt_Casova "
                  "END) AS Casova, ") +
                zbir("'OSNOVICA_POREZ'") + s(" AS Poreska_Osnovica, ") + zbir("'RADNIK_POREZ'") +
                s(" AS Porez, ") + zbir("'RADNIK_PIO', 'RADNIK_ZDRAVSTVO', 'RADNIK_NEZAPOSLENI'") +
                s(" AS Radnik_Doprinosi, ") + zbir("'POSLODAVAC_IZDACI'") +
                s(" AS Poslodavac_Izdaci FROM Plate p JOIN Radi ra ON ra.Rad_Id = p.Rad_Id JOIN "
                  "Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id ") +
                QLatin1String(kStavkeObrasca) +
                s("WHERE p.Op_Id = :OpId GROUP BY p.Plt_Id, f.FL_PREZIME, f.FL_IME HAVING "
                  "SUM(CASE WHEN e.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara END) > "
                  "0 ORDER BY f.FL_PREZIME, f.FL_IME, p.Plt_Id"),
            v);
        RecordSet nz = RecordSet::napravi({{s("FL_PREZIME"), AdoTip::adVarWChar, 50},
                                           {s("FL_IME"), AdoTip::adVarWChar, 30},
                                           {s("Zarada"), AdoTip::adDouble, 8},
                                           {s("Procenat"), AdoTip::adDouble, 8},
                                           {s("Poreska_Osnovica"), AdoTip::adDouble, 8},
                                           {s("Porez"), AdoTip::adDouble, 8},
                                           {s("Radnik_Doprinosi"), AdoTip::adDouble, 8},
                                           {s("Poslodavac_Izdaci"), AdoTip::adDouble, 8}});
        for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext())
            nz.dodajRed({redovi.value(0), redovi.value(1), redovi.value(2),
                         procenatNZ1(topId, redovi.value(3).toDouble(), casovaMeseca),
                         redovi.value(4), redovi.value(5), redovi.value(6), redovi.value(7)});
        nz.zavrsiUcitavanje();
        p.vratiSkup(nz);
    });
    // The elements that split the run's contribution base between the OD-1 columns, salary by
    // salary in the order of their rows.
    KatalogProcedura::registruj(s("s_Obracuni_Plata_OD1_Elementi"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT p.Plt_Id, e.Sop_Element, sp.Splt_Dinara FROM Plate p ") +
                       QLatin1String(kStavkeObrasca) +
                       s("WHERE p.Op_Id = :OpId AND e.Sop_Element IN ('OSNOVICA_DOPRINOSI', "
                         "'MINULI_RAD', 'BOLOVANJE_PREKO_30', 'BOLOVANJE_PORODILJSKO') ORDER BY "
                         "p.Plt_Id, sp.Splt_Id"),
                   {ceo(p, "OpId")}));
    });
}

}  // namespace

void registrujProcedureObrazacaObracuna() {
    procedureOPJ();
    procedureNZ1();
}

}  // namespace zorel::payroll
