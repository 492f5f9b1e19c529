// The procedures of the consignment report lists: the location's positions with their
// producers, sales and returns of an article by day, the payments of takings by statement date
// with the retail goods sold before a date, and the collection per consignment held at a
// customer. Later folders' documents come through the consignment sources.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "sales/komision/IzvoriKomisiona.h"
#include "stock/pozicije/OdjavaKomisiona.h"

namespace zorel::sales::komision {

using namespace ParametriProcedure;

namespace {

void regListeKr1(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

Sql::Vez kopijaKr1(const PozivProcedure& p, const char* ime, const char* novo) {
    return {QLatin1String(novo), p.p(QLatin1String(ime))};
}

// :Od .. :Do as days: from the start of :Od to the end of :Do.
Sql::Vezivanja periodKr1(const PozivProcedure& p) {
    const QDateTime od = p.pDatum(s("Od")), doDana = p.pDatum(s("Do"));
    return {{s("Od"), QDateTime(od.date(), QTime(0, 0))},
            {s("Do"), QDateTime(doDana.date().addDays(1), QTime(0, 0))}};
}

}  // namespace

void registrujProcedureListi() {
    // The location's positions by article code, limited to one producer when given (the
    // natural person wins); the producer's name, empty when there is none.
    regListeKr1("s_Kr1_Pozicije", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, CASE WHEN COALESCE(r.Fl_Id_Proizvodjac, "
              "0) > 0 THEN fl.FL_PREZIME || ' ' || fl.FL_IME ELSE TRIM(pl.Pl_Naziv) END AS "
              "Proizvodjac FROM Stv_Lag l JOIN Roba r ON r.Rob_Id = l.Rob_Id LEFT JOIN "
              "Fizicka_Lica fl ON fl.Fl_Id = r.Fl_Id_Proizvodjac LEFT JOIN Pravna_Lica pl ON "
              "pl.Pl_Id = r.Pl_Id_Proizvodjac WHERE l.Zlg_Id = :ZlgId AND ((:FlId > 0 AND "
              "r.Fl_Id_Proizvodjac = :FlId2) OR (:FlId3 <= 0 AND (:PlId <= 0 OR "
              "r.Pl_Id_Proizvodjac = :PlId2))) ORDER BY r.Rob_Sifra, r.Rob_Id"),
            {ceo(p, "ZlgId"), ceo(p, "FlId"), kopijaKr1(p, "FlId", "FlId2"),
             kopijaKr1(p, "FlId", "FlId3"), ceo(p, "PlId"), kopijaKr1(p, "PlId", "PlId2")}));
    });
    // An article's sales in the location by day: retail lines at their selling price for a
    // business unit (@Maloprodaja), else outgoing invoice lines at their price.
    regListeKr1("s_Kr1_Prodaja_Po_Danima", [](PozivProcedure& p) {
        Sql::Vezivanja v = periodKr1(p);
        v << ceo(p, "ZlgId") << ceo(p, "RobId");
        const QString izvor =
            p.pInt(s("Maloprodaja")) != 0
                ? s("SELECT u.Datum, u.Kolicina * u.Prod_Cen AS Vrednost FROM (") +
                      IzvoriKomisiona::upit(IzvoriKomisiona::Vrsta::Maloprodaja) +
                      s(") u WHERE u.Zlg_Id = :ZlgId AND u.Rob_Id = :RobId")
                : s("SELECT z.Zir_Datum AS Datum, s.Sir_Kolicina * s.Sir_Cena AS Vrednost FROM "
                    "Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE z.Zlg_Id = :ZlgId AND "
                    "s.Rob_Id = :RobId");
        p.vratiSkup(p.upit(s("SELECT x.Datum, SUM(x.Vrednost) AS Vrednost FROM (") + izvor +
                               s(") x WHERE x.Datum >= :Od AND x.Datum < :Do GROUP BY x.Datum "
                                 "ORDER BY x.Datum"),
                           v));
    });
    // An article's returns from the location by day: internal dispatch notes for a business
    // unit (@Interne), else returns to suppliers.
    regListeKr1("s_Kr1_Povrati_Po_Danima", [](PozivProcedure& p) {
        Sql::Vezivanja v = periodKr1(p);
        v << ceo(p, "ZlgId") << ceo(p, "RobId");
        const OdjavaKomisiona::Vrsta vrsta = p.pInt(s("Interne")) != 0
                                                 ? OdjavaKomisiona::Vrsta::InterneOtpremnice
                                                 : OdjavaKomisiona::Vrsta::PovratiDobavljacu;
        p.vratiSkup(p.upit(s("SELECT u.Datum, SUM(u.Kolicina) AS Kolicina FROM (") +
                               OdjavaKomisiona::upit(vrsta) +
                               s(") u WHERE u.Zlg_Id = :ZlgId AND u.Rob_Id = :RobId AND u.Datum "
                                 ">= :Od AND u.Datum < :Do GROUP BY u.Datum ORDER BY u.Datum"),
                           v));
    });
    regListeKr1("s_Kr1_Uplate_Pazara", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT u.Datum, SUM(u.Iznos) AS Iznos FROM (") +
                               IzvoriKomisiona::upit(IzvoriKomisiona::Vrsta::UplatePazara) +
                               s(") u WHERE u.Zlg_Id = :ZlgId GROUP BY u.Datum ORDER BY u.Datum"),
                           {ceo(p, "ZlgId")}));
    });
    // The retail goods of the location sold before the day of @Do, by name, at their average
    // purchase price.
    regListeKr1("s_Kr1_Maloprodaja_Pre", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT r.Rob_Naziv, SUM(u.Kolicina * u.Pros_Cen) AS Vrednost FROM (") +
                IzvoriKomisiona::upit(IzvoriKomisiona::Vrsta::Maloprodaja) +
                s(") u JOIN Roba r ON r.Rob_Id = u.Rob_Id WHERE u.Zlg_Id = :ZlgId AND u.Datum < "
                  ":Do GROUP BY r.Rob_Naziv ORDER BY r.Rob_Naziv"),
            {ceo(p, "ZlgId"), {s("Do"), QDateTime(p.pDatum(s("Do")).date(), QTime(0, 0))}}));
    });
    // Per consignment of the firm held at a customer: invoiced, paid and owed, in the period
    // and in all; the partner's statement lines of the firm not linked to a payment.
    regListeKr1("s_Kr1_Naplata", [](PozivProcedure& p) {
        const QString uplate = IzvoriKomisiona::upit(IzvoriKomisiona::Vrsta::UplateRacuna);
        const QString izvodi = IzvoriKomisiona::upit(IzvoriKomisiona::Vrsta::StavkeIzvoda);
        Sql::Vezivanja v = periodKr1(p);
        v << ceo(p, "KomId") << Sql::Vez{s("Od2"), v[0].vrednost}
          << Sql::Vez{s("Do2"), v[1].vrednost} << Sql::Vez{s("Od3"), v[0].vrednost}
          << Sql::Vez{s("Do3"), v[1].vrednost} << Sql::Vez{s("Od4"), v[0].vrednost}
          << Sql::Vez{s("KomId2"), p.pInt(s("KomId"))};
        p.vratiSkup(p.upit(
            s("SELECT l.Zlg_Naziv AS Komision, (SELECT SUM(z.Zir_Vrednost) FROM Zi_Rac z WHERE "
              "z.Zlg_Id = l.Zlg_Id) AS Ukupno_Fakturisano, (SELECT SUM(u.Iznos) FROM (") +
                uplate +
                s(") u JOIN Zi_Rac z ON z.Zir_Id = u.Zir_Id WHERE z.Zlg_Id = l.Zlg_Id) AS "
                  "Ukupno_Placeno, COALESCE((SELECT SUM(z.Zir_Vrednost) FROM Zi_Rac z WHERE "
                  "z.Zlg_Id = l.Zlg_Id), 0) - COALESCE((SELECT SUM(u.Iznos) FROM (") +
                uplate +
                s(") u JOIN Zi_Rac z ON z.Zir_Id = u.Zir_Id WHERE z.Zlg_Id = l.Zlg_Id), 0) AS "
                  "Ukupan_Dug, (SELECT SUM(z.Zir_Vrednost) FROM Zi_Rac z WHERE z.Zlg_Id = "
                  "l.Zlg_Id AND z.Zir_Datum >= :Od AND z.Zir_Datum < :Do) AS Fakturisano, "
                  "(SELECT SUM(u.Iznos) FROM (") +
                uplate +
                s(") u JOIN Zi_Rac z ON z.Zir_Id = u.Zir_Id WHERE z.Zlg_Id = l.Zlg_Id AND "
                  "z.Zir_Datum >= :Od2 AND z.Zir_Datum < :Do2) AS Placeno_Po_Racunima, (SELECT "
                  "SUM(u.Iznos) FROM (") +
                uplate +
                s(") u JOIN Zi_Rac z ON z.Zir_Id = u.Zir_Id WHERE z.Zlg_Id = l.Zlg_Id AND "
                  "u.Datum_Izvoda >= :Od3 AND u.Datum_Izvoda < :Do3 AND z.Zir_Datum < :Od4) AS "
                  "Placeno_U_Periodu, COALESCE((SELECT SUM(i.Iznos) - SUM(i.Povezano) FROM (") +
                izvodi +
                s(") i WHERE i.Kom_Id = l.Kom_Id AND i.Pl_Id = l.Pl_Id), 0) AS "
                  "Nepovezane_Uplate FROM Zag_Lag l WHERE l.Kom_Id = :KomId AND l.Zlg_Nas_Lager "
                  "= 0 AND l.Zlg_Tudja_Roba = 0 AND l.Zlg_Komision <> 0 AND COALESCE(l.Pl_Id, 0) "
                  "> 0 AND :KomId2 = l.Kom_Id ORDER BY l.Zlg_Naziv"),
            v));
    });
}

}  // namespace zorel::sales::komision
