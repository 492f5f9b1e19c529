// The salaries' procedures (s_Plate_*) and the two average hour values of an employment in a run.
//
// s_Plate_Formiraj @OpId makes, for every employment (Radi) of the run's firm that is current in
// the run's month (its Rad_Od on or before the month's last day, its Rad_Do empty or on or after
// the month's first day) and has no salary in the run yet, one salary: its account the one the
// employment names (Radi.Tr_Id), else the lowest of its own accounts (Tekuci_Racuni.Rad_Id)
// marked for pay; its start points and two allowances the employment's Rad_Startni_Osnov,
// Rad_Dodatak_Na_Zvanje and Rad_Dodatak_Za_Uslove; no gross base (0, without seniority), as the
// salary dialog starts a new one; the average hour value -1 (none) until the making renews it.
//
// s_Plate_Lista @OpId and s_Plate_Vidi @PltId give each salary its element sums in one grouped
// read: Broj_Casova the hours of "UKUPNI_CASOVI", Bruto "UKUPNA_BRUTO_ZARADA", Radnik_PIO,
// Radnik_Zdravstvo, Radnik_Nezaposleni the employee's contributions, Porez "RADNIK_POREZ", Neto
// "UKUPNA_NETO_ZARADA", Ostatak and Za_Isplatu "OSTATAK", Poslodavac_PIO, Poslodavac_Zdravstvo,
// Poslodavac_Nezaposleni the employer's (dinars; a salary without the element 0). The payment
// mode follows the salary's account: Tekuci_Racun its id, KNJIZICA a savings book, BLAGAJNA none.
//
// s_Obracuni_Plata_Prosecna_Vrednost_Casa @OpId @RadId: the employment's posted salaries of the
// three months before the run's month, their "UKUPNA_BRUTO_ZARADA" dinars over their
// "UKUPNI_CASOVI" hours; ..._Za_Drzavu the same over the twelve months before it. No value (-1
// to the caller) when there are no such hours.
#include "core/Dokument.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "payroll/Registracija.h"
#include "payroll/plate/M4Lista.h"
#include "payroll/plate/M4PomocniZbirni.h"
#include "payroll/plate/Plata.h"

#include <QDate>
#include <QStringList>

namespace zorel::payroll {

void registrujProcedureStavkiPlata();

namespace {

// The summed columns of a salary: its name, the element's code and the value column read.
struct ZbirPlate {
    const char *kolona, *element, *vrednost;
};
constexpr ZbirPlate kZbiroviPlate[] = {
    {"Broj_Casova", "UKUPNI_CASOVI", "Splt_Casova"},
    {"Bruto", "UKUPNA_BRUTO_ZARADA", "Splt_Dinara"},
    {"Radnik_PIO", "RADNIK_PIO", "Splt_Dinara"},
    {"Radnik_Zdravstvo", "RADNIK_ZDRAVSTVO", "Splt_Dinara"},
    {"Radnik_Nezaposleni", "RADNIK_NEZAPOSLENI", "Splt_Dinara"},
    {"Porez", "RADNIK_POREZ", "Splt_Dinara"},
    {"Neto", "UKUPNA_NETO_ZARADA", "Splt_Dinara"},
    {"Ostatak", "OSTATAK", "Splt_Dinara"},
    {"Poslodavac_PIO", "POSLODAVAC_PIO", "Splt_Dinara"},
    {"Poslodavac_Zdravstvo", "POSLODAVAC_ZDRAVSTVO", "Splt_Dinara"},
    {"Poslodavac_Nezaposleni", "POSLODAVAC_NEZAPOSLENI", "Splt_Dinara"},
};

// "SUM(CASE ...) AS Bruto, ..." over sp (Stavke_Plata) and sh (its scheme element); and the
// codes they read, for the rows' filter.
QString sumeElemenataPlate() {
    QStringList l;
    for (const ZbirPlate& z : kZbiroviPlate)
        l << s("SUM(CASE WHEN sh.Sop_Element = '%1' THEN sp.%2 END) AS %3")
                 .arg(QLatin1String(z.element), QLatin1String(z.vrednost), QLatin1String(z.kolona));
    return l.join(s(", "));
}
QString kodoviElemenataPlate() {
    QStringList l;
    for (const ZbirPlate& z : kZbiroviPlate) l << s("'%1'").arg(QLatin1String(z.element));
    l.removeDuplicates();
    return l.join(s(", "));
}
QString zbiroviIzPlate(const char* alias) {
    QStringList l;
    for (const ZbirPlate& z : kZbiroviPlate)
        l << s("COALESCE(%1.%2, 0) AS %2").arg(QLatin1String(alias), QLatin1String(z.kolona));
    return l.join(s(", "));
}

// The salaries with their sums; `uslov` filters the salaries as pp (inside) and p (outside).
QString plateSaZbirovima(const QString& uslov) {
    QString u = uslov;
    const QString spolja = u.replace(s("pp."), s("p."));
    return s("SELECT p.Plt_Id, p.Op_Id, p.Rad_Id, r.Fl_Id, r.Rad_Red_Br, f.FL_PREZIME, f.FL_IME, "
             "f.Fl_JMBG, f.Fl_Adresa, COALESCE(p.Tr_Id, 0) AS Tr_Id, tr.Tr_Broj, p.Plt_Start, "
             "p.Plt_Zvanje, p.Plt_Uslovi, p.Plt_Bruto_Osnovica, p.Plt_Bruto_Sa_MR, "
             "p.Plt_Prosecna_Vrednost_Casa, p.Plt_Proknjizeno, %1, COALESCE(z.Ostatak, 0) AS "
             "Za_Isplatu, r.Oj_Id, r.Rm_Id, r.Sss_Id, tr.Bank_Id, rm.Rm_Proizvodnja, "
             "COALESCE(tr.Tr_Id, 0) AS Tekuci_Racun, "
             "CASE WHEN COALESCE(tr.Tr_Knjizica, 0) <> 0 THEN -1 ELSE 0 END AS KNJIZICA, "
             "CASE WHEN tr.Tr_Id IS NULL THEN -1 ELSE 0 END AS BLAGAJNA, r.Rad_Neto_Osnovica, "
             "r.Rad_Radni_Staz, rm.Rm_Koeficijent_Slozenosti "
             "FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id "
             "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
             "LEFT JOIN Radna_Mesta rm ON rm.Rm_Id = r.Rm_Id "
             "LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = p.Tr_Id "
             "LEFT JOIN (SELECT sp.Plt_Id, %2 FROM Plate pp "
             "JOIN Stavke_Plata sp ON sp.Plt_Id = pp.Plt_Id "
             "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
             "WHERE %3 AND sh.Sop_Element IN (%4) GROUP BY sp.Plt_Id) z ON z.Plt_Id = p.Plt_Id "
             "WHERE %5 ORDER BY r.Rad_Red_Br, p.Plt_Id")
        .arg(zbiroviIzPlate("z"), sumeElemenataPlate(), uslov, kodoviElemenataPlate(), spolja);
}

// The first day of the run's month; invalid when there is no such run.
QDate mesecObracunaPlate(const PozivProcedure& p) {
    const QVariant v = p.skalar(s("SELECT Op_Mesec FROM Obracuni_Plata WHERE Op_Id = :OpId"),
                                {{s("OpId"), p.pInt(QLatin1String("OpId"))}});
    if (v.isNull()) return {};
    const QDate d = modStandardneFunkcije::DajDatumPolja(v).date();
    return QDate(d.year(), d.month(), 1);
}

// The average hour value of the employment's posted salaries in the `meseci` months before the
// run's month.
void prosecnaVrednostCasaPlate(PozivProcedure& p, int meseci) {
    const QDate mesec = mesecObracunaPlate(p);
    if (!mesec.isValid()) return;
    RecordSet rs = p.upit(
        s("SELECT SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara END), "
          "SUM(CASE WHEN sh.Sop_Element = 'UKUPNI_CASOVI' THEN sp.Splt_Casova END) "
          "FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
          "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
          "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
          "WHERE p.Rad_Id = :RadId AND p.Plt_Proknjizeno <> 0 AND o.Op_Mesec >= :Od "
          "AND o.Op_Mesec < :Do AND sh.Sop_Element IN ('UKUPNA_BRUTO_ZARADA', 'UKUPNI_CASOVI')"),
        {{s("RadId"), p.pInt(QLatin1String("RadId"))},
         {s("Od"), mesec.addMonths(-meseci).startOfDay()},
         {s("Do"), mesec.startOfDay()}});
    if (rs.Eof()) return;
    const double casova = modStandardneFunkcije::DajBrojPolja(rs.value(1));
    if (casova > 0) p.postaviIzlaz(modStandardneFunkcije::DajBrojPolja(rs.value(0)) / casova);
}

// Which date of a run places it in a period: 1 its month, 2 its calculation date, 3 its payment.
QString datumPeriodaPlate(int izbor) {
    switch (izbor) {
        case 2:
            return s("o.Op_Datum");
        case 3:
            return s("o.Op_Datum_Isplate");
        default:
            return s("o.Op_Mesec");
    }
}
// The founders' selector: 0 the employees, 1 the founders, 2 all.
QString osnivaciPlate(int izbor) {
    switch (izbor) {
        case 0:
            return s(" AND r.Rad_Osnivac = 0");
        case 1:
            return s(" AND r.Rad_Osnivac <> 0");
        default:
            return {};
    }
}

void registrujProcedurePlata() {
    dokument::registrujDodaj(s("s_Plate_Dodaj"), kTabelaPlata, dokument::opisi(kPlata));
    dokument::registrujIzmeni(s("s_Plate_Izmeni"), kTabelaPlata, dokument::opisi(kPlata));
    KatalogProcedura::registruj(s("s_Plate_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(plateSaZbirovima(s("pp.Op_Id = :OpId")),
                           {{s("OpId"), p.pInt(QLatin1String("OpId"))}}));
    });
    // The accounts the salary account of each person of the run is chosen from, as the
    // person's account list gives them (legal person 0 or the person), by Tr_Id.
    KatalogProcedura::registruj(s("s_Plate_Racuni_Obracuna"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT t.Tr_Id, t.Pl_Id, t.Fl_Id, t.Tr_Broj, t.Tr_Za_Platu, b.Pl_Naziv AS Banka "
              "FROM Tekuci_Racuni t LEFT JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id WHERE "
              "t.Pl_Id = 0 OR t.Fl_Id IN (SELECT r.Fl_Id FROM Plate pp JOIN Radi r ON r.Rad_Id "
              "= pp.Rad_Id WHERE pp.Op_Id = :OpId) ORDER BY t.Tr_Id"),
            {{s("OpId"), p.pInt(QLatin1String("OpId"))}}));
    });
    KatalogProcedura::registruj(s("s_Plate_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(plateSaZbirovima(s("pp.Plt_Id = :PltId")),
                           {{s("PltId"), p.pInt(QLatin1String("PltId"))}}));
    });
    // The salary and its value rows, together (the procedure runs in one transaction).
    KatalogProcedura::registruj(s("s_Plate_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("PltId"), p.pInt(QLatin1String("PltId"))}};
        p.izvrsi(s("DELETE FROM Stavke_Plata WHERE Plt_Id = :PltId"), v);
        p.izvrsi(s("DELETE FROM Plate WHERE Plt_Id = :PltId"), v);
    });
    KatalogProcedura::registruj(s("s_Plate_Formiraj"), [](PozivProcedure& p) {
        const QDate mesec = mesecObracunaPlate(p);
        if (!mesec.isValid()) return;
        p.izvrsi(
            s("INSERT INTO Plate (Op_Id, Rad_Id, Tr_Id, Plt_Start, Plt_Zvanje, Plt_Uslovi, "
              "Plt_Bruto_Osnovica, Plt_Bruto_Sa_MR, Plt_Prosecna_Vrednost_Casa, Plt_Proknjizeno) "
              "SELECT o.Op_Id, r.Rad_Id, COALESCE(r.Tr_Id, (SELECT MIN(t.Tr_Id) FROM "
              "Tekuci_Racuni t WHERE t.Rad_Id = r.Rad_Id AND COALESCE(t.Tr_Za_Platu, 0) <> 0)), "
              "r.Rad_Startni_Osnov, r.Rad_Dodatak_Na_Zvanje, r.Rad_Dodatak_Za_Uslove, 0, 0, -1, 0 "
              "FROM Obracuni_Plata o JOIN Radi r ON r.Kom_Id = o.Kom_Id "
              "WHERE o.Op_Id = :OpId AND r.Rad_Od < :Sledeci "
              "AND (r.Rad_Do IS NULL OR r.Rad_Do >= :Prvi) "
              "AND NOT EXISTS (SELECT 1 FROM Plate x WHERE x.Op_Id = o.Op_Id "
              "AND x.Rad_Id = r.Rad_Id) ORDER BY r.Rad_Red_Br, r.Rad_Id"),
            {{s("OpId"), p.pInt(QLatin1String("OpId"))},
             {s("Prvi"), mesec.startOfDay()},
             {s("Sledeci"), mesec.addMonths(1).startOfDay()}});
    });
    for (const auto& [ime, vrednost] :
         {std::pair{"s_Plate_Proknjizi", -1}, std::pair{"s_Plate_Rasknjizi", 0}})
        KatalogProcedura::registruj(s(ime), [v = vrednost](PozivProcedure& p) {
            p.izvrsi(s("UPDATE Plate SET Plt_Proknjizeno = :v WHERE Plt_Id = :PltId"),
                     {{s("v"), v}, {s("PltId"), p.pInt(QLatin1String("PltId"))}});
        });
    KatalogProcedura::registruj(s("s_Plate_Daj_Id"), [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(s("SELECT Plt_Id FROM Plate WHERE Op_Id = :OpId AND Rad_Id = :RadId"),
                     {{s("OpId"), p.pInt(QLatin1String("OpId"))},
                      {s("RadId"), p.pInt(QLatin1String("RadId"))}}));
    });
    // One row per employment of the firm with the sums of its salaries of the runs whose chosen
    // date lies in the period (both ends included).
    KatalogProcedura::registruj(s("s_Plate_Lista_Zbirno_Po_Periodu"), [](PozivProcedure& p) {
        const QString datum = datumPeriodaPlate(p.pInt(QLatin1String("Mesec")));
        p.vratiSkup(p.upit(
            s("SELECT r.Rad_Id, r.Fl_Id, r.Rad_Red_Br, f.FL_PREZIME, f.FL_IME, f.Fl_JMBG, "
              "%1 FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
              "JOIN Radi r ON r.Rad_Id = p.Rad_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
              "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
              "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
              "WHERE o.Kom_Id = :KomId AND %2 >= :Od AND %2 < :Do AND sh.Sop_Element IN (%3)%4 "
              "GROUP BY r.Rad_Id, r.Fl_Id, r.Rad_Red_Br, f.FL_PREZIME, f.FL_IME, f.Fl_JMBG "
              "ORDER BY r.Rad_Red_Br, r.Rad_Id")
                .arg(sumeElemenataPlate(), datum, kodoviElemenataPlate(),
                     osnivaciPlate(p.pInt(QLatin1String("Osnivaci")))),
            {{s("KomId"), p.pInt(QLatin1String("KomId"))},
             {s("Od"), p.pDatum(QLatin1String("Od")).date().startOfDay()},
             {s("Do"), p.pDatum(QLatin1String("Do")).date().addDays(1).startOfDay()}}));
    });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Prosecna_Vrednost_Casa"),
                                [](PozivProcedure& p) { prosecnaVrednostCasaPlate(p, 3); });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_Prosecna_Vrednost_Casa_Za_Drzavu"),
                                [](PozivProcedure& p) { prosecnaVrednostCasaPlate(p, 12); });
}

}  // namespace

void registrujPlate() {
    registrujProcedurePlata();
    registrujProcedureStavkiPlata();
    registrujProcedureM4PomocneZbirne();
    registrujProceduruM4();
    dokument::prijavi(opisPlate());
}

}  // namespace zorel::payroll
