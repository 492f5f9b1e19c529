// The lists of goods on loan ("REV") and in use ("INTR"). Issued are the lines of the firm's
// posted loans (internal requisitions into use); returned the lines of posted discharges and,
// once its table has the loan line, of posted write-offs from loan. Stanje is issued less
// returned, Vrednost Stanje at the loan line's price. A unit, worker or article of 0 means every
// one, -1 none.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::stock::trebovanja {
namespace {

// The movements, one row per line: Oj_Id, Fl_Id, Rob_Id, Zlg_Id, Mag_Id, Srv_Id (the issued
// line), Izdato, Vraceno, Cena, Datum, Red_Br, BR_DOK, Dokument; bound :KomId1..3.
QString kretanjaPozajmica(const QSqlDatabase& db, bool upotreba, Sql::Vezivanja& b, int komId) {
    // KomId1 serves both branches, so it is bound before the choice. KomId2 and KomId3 are bound
    // just where their part of the union is added, which keeps the names in the text and the
    // bindings in step.
    b.push_back({s("KomId1"), komId});
    if (upotreba)
        return s(
            "SELECT z.Oj_Id, z.Fl_Id, s.Rob_Id, z.Zlg_Id, z.Mag_Id, s.Sit_Id AS Srv_Id, "
            "s.Sit_Kolicina AS Izdato, 0 AS Vraceno, s.Sit_Cena AS Cena, z.Zit_Datum AS Datum, "
            "z.Zit_Red_Br AS Red_Br, z.Zit_Br_Dok AS BR_DOK, 'Interno trebovanje' AS Dokument "
            "FROM Sint_Treb s JOIN Zint_Treb z ON z.Zit_Id = s.Zit_Id WHERE z.Kom_Id = :KomId1 "
            "AND z.Zit_Proknjizeno_Rob <> 0 AND z.Zit_Na_Upotrebu <> 0");
    // The union takes its column names from this first SELECT, so the parts below must give their
    // columns in the same order. UNION ALL keeps two equal lines as two rows. A loan of 10 at 5.00
    // with 4 discharged gives the rows (10, 0, 5.00) and (0, 4, 5.00), so Stanje is 6 and Vrednost
    // 30. A discharge brings unit, worker and warehouse from its own header, but the price from
    // the loan line.
    QString sql =
        s("SELECT zr.Oj_Id, zr.Fl_Id, s.Rob_Id, zr.Zlg_Id, zr.Mag_Id, s.Srv_Id, "
          "s.Srv_Kolicina AS Izdato, 0 AS Vraceno, s.Srv_Cena AS Cena, zr.Zrv_Datum AS Datum, "
          "zr.Zrv_Red_Br AS Red_Br, zr.Zrv_Br_Dok AS BR_DOK, 'Revers' AS Dokument FROM Stv_Rev s "
          "JOIN Zag_Rev zr ON zr.Zrv_Id = s.Zrv_Id WHERE zr.Kom_Id = :KomId1 AND "
          "zr.Zrv_Proknjizeno_Rob <> 0 UNION ALL "
          "SELECT z.Oj_Id, z.Fl_Id, s.Rob_Id, z.Zlg_Id, z.Mag_Id, s.Srv_Id, 0, s.Srz_Kolicina, "
          "sr.Srv_Cena, z.Zrz_Datum, z.Zrz_Red_Br, z.Zrz_Br_Dok, 'Razdu`enje' FROM "
          "Stv_Razduzenje s JOIN Zag_Razduzenje z ON z.Zrz_Id = s.Zrz_Id JOIN Stv_Rev sr ON "
          "sr.Srv_Id = s.Srv_Id WHERE z.Kom_Id = :KomId2 AND z.Zrz_Proknjizeno_Rob <> 0");
    b.push_back({s("KomId2"), komId});
    // The columns are looked up first because a SELECT naming a column the table does not have
    // would fail the whole union, loans and discharges included.
    const QStringList rash = Sql::kolone(db, s("Stv_Rash"));
    const QStringList zrash = Sql::kolone(db, s("Zag_Rash"));
    const auto ima = [](const QStringList& l, const char* k) {
        return l.contains(QLatin1String(k), Qt::CaseInsensitive);
    };
    if (ima(rash, "Srv_Id") && ima(rash, "Zrh_Id") && ima(rash, "Srh_Kolicina") &&
        ima(zrash, "Zrh_Proknjizeno_Rob") && ima(zrash, "Zrh_Datum")) {
        // Unlike a discharge, a write-off takes unit, worker, location and warehouse from the
        // header of the loan it closes, reached through the loan line, so it lowers the debt of
        // the one who was issued the goods. Its firm and posted mark are still read from its own
        // header.
        sql +=
            s(" UNION ALL SELECT zr.Oj_Id, zr.Fl_Id, s.Rob_Id, zr.Zlg_Id, zr.Mag_Id, s.Srv_Id, "
              "0, s.Srh_Kolicina, sr.Srv_Cena, z.Zrh_Datum, z.Zrh_Red_Br, z.Zrh_Br_Dok, "
              "'Rashod' FROM Stv_Rash s JOIN Zag_Rash z ON z.Zrh_Id = s.Zrh_Id JOIN Stv_Rev sr "
              "ON sr.Srv_Id = s.Srv_Id JOIN Zag_Rev zr ON zr.Zrv_Id = sr.Zrv_Id WHERE "
              "z.Kom_Id = :KomId3 AND z.Zrh_Proknjizeno_Rob <> 0");
        b.push_back({s("KomId3"), komId});
    }
    return sql;
}

// An id's condition: 0 every one, -1 (or below) none, else that one.
void uslovId(QString& uslov, Sql::Vezivanja& b, const char* kolona, const char* parametar, int v) {
    // Returning with neither text nor binding leaves the list unfiltered. The other two cases also
    // keep the two in step: -1 adds a condition without a parameter, a real id adds both.
    if (v == 0) return;
    if (v < 0) {
        uslov += s(" AND 1 = 0");
        return;
    }
    // The column name goes into the SQL as text, so callers must pass a literal of the code; the
    // id itself is bound.
    uslov += s(" AND ") + QLatin1String(kolona) + s(" = :") + QLatin1String(parametar);
    b.push_back({QLatin1String(parametar), v});
}

// The period on the movements' dates; an empty end is none.
void uslovPerioda(const PozivProcedure& p, QString& uslov, Sql::Vezivanja& b) {
    // Each movement is tested by its own date, not by that of its loan. With Od in February, 10
    // issued in January drop out while 4 returned in March stay, so the sums are Izdato 0, Vraceno
    // 4 and Stanje -4.
    if (!p.pNull(s("Od")).isNull()) {
        uslov += s(" AND m.Datum >= :Od");
        b.push_back(ParametriProcedure::datum(p, "Od"));
    }
    if (!p.pNull(s("Do")).isNull()) {
        uslov += s(" AND m.Datum <= :Do");
        b.push_back(ParametriProcedure::datum(p, "Do"));
    }
}

// The two texts and the bindings they name belong together: kretanja goes inside "FROM (...) m",
// uslov after the joins, and b must be passed with both.
struct UpitPozajmica {
    QString kretanja, uslov;
    Sql::Vezivanja b;
};

// Builds what the three lists share. The flags say which ids narrow the list: duznik the unit and
// the worker, roba the article. The conditions use the aliases m for the movements and r for Roba,
// so a caller has to join Roba as r even when it shows nothing from it.
UpitPozajmica upitPozajmica(const PozivProcedure& p, bool upotreba, bool roba, bool duznik) {
    UpitPozajmica u;
    u.kretanja = kretanjaPozajmica(p.db(), upotreba, u.b, p.pInt(s("KomId")));
    // The condition that is always true lets those that follow start with AND, whichever of them
    // are added.
    u.uslov = s(" WHERE 1 = 1");
    if (duznik) {
        uslovId(u.uslov, u.b, "m.Oj_Id", "OjId", p.pInt(s("OjId")));
        uslovId(u.uslov, u.b, "m.Fl_Id", "FlId", p.pInt(s("FlId")));
    }
    if (roba) uslovId(u.uslov, u.b, "m.Rob_Id", "RobId", p.pInt(s("RobId")));
    // The article type narrows just the lists of goods in use. Here 0 and negative values alike
    // mean no condition, unlike in uslovId, where -1 gives an empty list.
    if (upotreba && p.pInt(s("TrId")) > 0) {
        u.uslov += s(" AND r.Tr_Id = :TrId");
        u.b.push_back({s("TrId"), p.pInt(s("TrId"))});
    }
    uslovPerioda(p, u.uslov, u.b);
    return u;
}

// One row per article, narrowed by debtor. The value is summed line by line at the line's own
// price: 2 pieces at 10 and 3 at 20 give 80, not 5 times some average.
void robaSumarno(PozivProcedure& p, bool upotreba) {
    const UpitPozajmica u = upitPozajmica(p, upotreba, false, true);
    p.vratiSkup(p.upit(
        s("SELECT m.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Naziv, j.Jm_Oznaka, "
          "SUM(m.Izdato) AS Izdato, SUM(m.Vraceno) AS Vraceno, SUM(m.Izdato - m.Vraceno) AS "
          "Stanje, SUM((m.Izdato - m.Vraceno) * m.Cena) AS Vrednost FROM (") +
            u.kretanja +
            s(") m JOIN Roba r ON r.Rob_Id = m.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = "
              "r.Jm_Id") +
            u.uslov +
            s(" GROUP BY m.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Naziv, j.Jm_Oznaka "
              "ORDER BY r.Rob_Naziv, m.Rob_Id"),
        u.b));
}

// One row per pair of unit and worker, narrowed by article. Without a worker the joined name is
// NULL, so COALESCE falls to the unit's name and then to an empty text. ORDER BY 3 sorts by that
// computed name.
void duznici(PozivProcedure& p, bool upotreba) {
    const UpitPozajmica u = upitPozajmica(p, upotreba, true, false);
    p.vratiSkup(p.upit(
        s("SELECT m.Oj_Id, m.Fl_Id, COALESCE(f.FL_PREZIME || ' ' || f.FL_IME, o.Oj_Naziv, '') "
          "AS Duznik, SUM(m.Izdato) AS Izdato, SUM(m.Vraceno) AS Vraceno, SUM(m.Izdato - "
          "m.Vraceno) AS Stanje, SUM((m.Izdato - m.Vraceno) * m.Cena) AS Vrednost FROM (") +
            u.kretanja +
            s(") m JOIN Roba r ON r.Rob_Id = m.Rob_Id LEFT JOIN Organizacione_Jedinice o ON "
              "o.Oj_Id = m.Oj_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = m.Fl_Id") +
            u.uslov +
            s(" GROUP BY m.Oj_Id, m.Fl_Id, f.FL_PREZIME, f.FL_IME, o.Oj_Naziv "
              "ORDER BY 3, m.Oj_Id, m.Fl_Id"),
        u.b));
}

// One row per movement without grouping, so a return appears as a negative quantity: 0 issued less
// 4 returned gives -4, and a negative value with it.
void dokumenti(PozivProcedure& p, bool upotreba) {
    const UpitPozajmica u = upitPozajmica(p, upotreba, true, true);
    p.vratiSkup(p.upit(
        s("SELECT m.Red_Br, m.BR_DOK, m.Datum, m.Dokument, l.Zlg_Naziv AS Lager, g.Mag_Naziv AS "
          "Magacin, m.Izdato - m.Vraceno AS Kolicina, m.Cena, (m.Izdato - m.Vraceno) * m.Cena AS "
          "Vrednost FROM (") +
            u.kretanja +
            s(") m JOIN Roba r ON r.Rob_Id = m.Rob_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = m.Zlg_Id "
              "LEFT JOIN Magacini g ON g.Mag_Id = m.Mag_Id") +
            u.uslov + s(" ORDER BY m.Datum, m.Red_Br"),
        u.b));
}

// The loan lines of the debtor in the location still on loan.
void izborStavkiReversa(PozivProcedure& p) {
    Sql::Vezivanja b;
    const QString kretanja = kretanjaPozajmica(p.db(), false, b, p.pInt(s("KomId")));
    // The outer condition has its own KomIdIzbor because the movements' text already uses KomId1
    // to KomId3.
    QString uslov = s(" WHERE zr.Kom_Id = :KomIdIzbor AND zr.Zrv_Proknjizeno_Rob <> 0");
    b.push_back({s("KomIdIzbor"), p.pInt(s("KomId"))});
    uslovId(uslov, b, "zr.Zlg_Id", "ZlgId", p.pInt(s("ZlgId")));
    uslovId(uslov, b, "zr.Oj_Id", "OjId", p.pInt(s("OjId")));
    uslovId(uslov, b, "zr.Fl_Id", "FlId", p.pInt(s("FlId")));
    // The returns are summed per loan line before the join, so a line returned in two parts still
    // gives one row: 10 less (3 + 4) leaves 3. The LEFT JOIN with COALESCE keeps lines without a
    // return at their full quantity, and the last condition drops those returned in full.
    p.vratiSkup(p.upit(
        s("SELECT sr.Srv_Id, sr.Rob_Id, r.Rob_Sifra AS Rob_SIFRA, r.Rob_NAZIV, sr.Srv_Cena, "
          "sr.Srv_Prod_Cena, sr.Srv_Kolicina - COALESCE(v.Vraceno, 0) AS Stanje, zr.Zrv_Red_Br, "
          "zr.Zrv_Datum, jm.Jm_Oznaka FROM Stv_Rev sr JOIN Zag_Rev zr ON zr.Zrv_Id = sr.Zrv_Id "
          "JOIN Roba r ON r.Rob_Id = sr.Rob_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id "
          "LEFT JOIN "
          "(SELECT m.Srv_Id, SUM(m.Vraceno) AS Vraceno FROM (") +
            kretanja + s(") m GROUP BY m.Srv_Id) v ON v.Srv_Id = sr.Srv_Id") + uslov +
            s(" AND sr.Srv_Kolicina - COALESCE(v.Vraceno, 0) > 0 ORDER BY zr.Zrv_Datum, "
              "sr.Srv_Id"),
        b));
}

void regPozajmica(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

}  // namespace

void registrujProcedurePozajmica() {
    for (const bool upotreba : {false, true}) {
        const char* pref = upotreba ? "s_Upotreba_" : "s_Revers_";
        const auto r = [&](const char* lista, void (*f)(PozivProcedure&, bool)) {
            // The stored procedure outlives this loop and the helper, so f and upotreba are
            // captured by value. The name is prefix plus list, for example
            // "s_Revers_Duznici_Lista".
            KatalogProcedura::registruj(QLatin1String(pref) + QLatin1String(lista),
                                        [f, upotreba](PozivProcedure& p) { f(p, upotreba); });
        };
        r("Roba_Sumarno_Lista", robaSumarno);
        r("Duznici_Lista", duznici);
        r("Dokumenti_Lista", dokumenti);
    }
    regPozajmica("s_Stv_Rev_Izbor", izborStavkiReversa);
    // Goods in use have no return movements in kretanjaPozajmica, so the issued quantity is given
    // as the state.
    regPozajmica("s_Sint_Treb_Izbor", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT s.Sit_Id, s.Rob_Id, r.Rob_Sifra AS Rob_SIFRA, r.Rob_NAZIV, s.Sit_Cena, "
              "s.Sit_Kolicina AS Stanje FROM Sint_Treb s JOIN Zint_Treb z ON z.Zit_Id = s.Zit_Id "
              "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.Kom_Id = :KomId AND "
              "z.Zit_Proknjizeno_Rob <> 0 AND z.Zit_Na_Upotrebu <> 0 AND s.Sit_Kolicina > 0 "
              "ORDER BY z.Zit_Datum, s.Sit_Id"),
            {{s("KomId"), p.pInt(s("KomId"))}}));
    });
}

}  // namespace zorel::stock::trebovanja
