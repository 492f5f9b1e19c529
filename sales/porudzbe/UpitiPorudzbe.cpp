/*
 * Composes the SELECT of orders and turns rows of recordsets into the values that conversions
 * need. The text of the SELECT is fixed except for its payment columns, which lista picks by what
 * the database holds, so that the result has the same columns either way. The other two functions
 * work on rows already read and do not touch the database.
 */
#include "sales/porudzbe/UpitiPorudzbe.h"

#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "sales/izlazne/FakturisanjeRacuna.h"

#include <algorithm>

namespace zorel::UpitiPorudzbe {
namespace {

// A line's value without and with tax, after its rebate.
#define ZIPOR_OSNOVICA "s.Sipor_Kolicina * s.Sipor_Cena * (100 - COALESCE(s.Sipor_Rabat, 0)) / 100"

// For 10 pieces at 5 with a rebate of 20 and a tax rate of 18, the value without tax is 10 * 5 *
// 80 / 100 = 40 and with tax 40 * 118 / 100 = 47.2. An order without lines has Null for both, as
// SUM over no rows gives. The joins are LEFT so that an order without a buyer, driver or table
// still appears. The %1 is the place where lista puts the payment columns.
const char* const kListaPorudzbi =
    "SELECT z.*, pl.Pl_Naziv, TRIM(COALESCE(mpl.MES_NAZIV, '') || ' ' || COALESCE(pl.Pl_Adresa, "
    "'')) AS Pl_Adresa, fl.FL_PREZIME || ' ' || fl.FL_IME AS Fl_Naziv, "
    "TRIM(COALESCE(mfl.MES_NAZIV, "
    "'') || ' ' || COALESCE(fl.Fl_Adresa, '')) AS Fl_Adresa, fl.Fl_Telefon, fl.Fl_Mobilni, "
    "pr.FL_PREZIME || ' ' || pr.FL_IME AS Prodavac, "
    "(SELECT SUM(" ZIPOR_OSNOVICA
    ") FROM Si_Por s WHERE s.Zipor_Id = z.Zipor_Id) AS "
    "Vrednost_Bez_PDV, (SELECT SUM(" ZIPOR_OSNOVICA
    " * (100 + COALESCE(p.Por_Stopa, 0)) / 100) FROM Si_Por s LEFT JOIN Porezi p ON p.Por_Id = "
    "s.Por_Id WHERE s.Zipor_Id = z.Zipor_Id) AS Vrednost, %1, mi.MES_NAZIV AS "
    "Mesto_Istovara, vo.FL_PREZIME || ' ' || vo.FL_IME AS Vozac, pj.Pj_Red_Br, pj.Pj_Naziv, "
    "va.Val_Naziv, va.Val_Oznaka, zim.Zim_Red_Br, st.Stol_Oznaka, ko.Kor_Korisnicko_Ime FROM "
    "Zi_Por z LEFT JOIN Pravna_Lica pl ON "
    "pl.Pl_Id = z.Pl_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = z.Pj_Id LEFT JOIN "
    "Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Fizicka_Lica pr ON pr.Fl_Id = "
    "z.Fl_Id_Prodavac LEFT JOIN Mesta mpl ON mpl.Mes_Id = pl.Mes_Id LEFT JOIN Mesta mfl ON "
    "mfl.Mes_Id = fl.Mes_Id LEFT JOIN Mesta mi ON mi.Mes_Id = z.Mes_Id_Istovara LEFT JOIN "
    "Fizicka_Lica vo ON vo.Fl_Id = z.Fl_Id_Vozaca LEFT JOIN Valute va ON va.Val_Id = z.Val_Id "
    "LEFT JOIN Zim_Rac zim ON zim.Zipor_Id = z.Zipor_Id LEFT JOIN Stolovi st ON st.Stol_Id = "
    "z.Stol_Id LEFT JOIN Korisnici ko ON ko.Kor_Id = z.Kor_Id";
#undef ZIPOR_OSNOVICA

// Stands in for kSaRatama and must give the same column names, so that readers of the list need
// not know which was used. The CAST gives the bare Null a numeric type.
const char* const kBezRata =
    "CAST(NULL AS DOUBLE PRECISION) AS Placeno, CAST(NULL AS DOUBLE PRECISION) AS Placeno_EUR, 0 "
    "AS Broj_Rata";
// The payments linked to the order's instalments; in the currency through their statement's
// rate.
const char* const kSaRatama =
    "(SELECT SUM(u.Upl_Potrazuje) FROM Uplate u JOIN Rate ra ON ra.Rata_Id = u.Rata_Id WHERE "
    "ra.Zipor_Id = z.Zipor_Id) AS Placeno, (SELECT SUM(u.Upl_Potrazuje / zi.Ziz_Kurs) FROM Uplate "
    "u JOIN Rate ra ON ra.Rata_Id = u.Rata_Id JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv "
    "zi ON zi.Ziz_Id = si.Ziz_Id WHERE ra.Zipor_Id = z.Zipor_Id AND zi.Ziz_Kurs <> 0) AS "
    "Placeno_EUR, (SELECT COUNT(*) FROM Rate ra WHERE ra.Zipor_Id = z.Zipor_Id) AS Broj_Rata";

}  // namespace

// Both columns are looked for because kSaRatama names both, and a statement naming a column that
// is not there fails as a whole. Case is ignored, since databases differ in the case in which they
// report names.
QString lista(const QSqlDatabase& db) {
    const QStringList rate = Sql::kolone(db, QStringLiteral("Rate"));
    const bool imaRate = rate.contains(QStringLiteral("Zipor_Id"), Qt::CaseInsensitive) &&
                         rate.contains(QStringLiteral("Rata_Id"), Qt::CaseInsensitive);
    return QString::fromLatin1(kListaPorudzbi).arg(QLatin1String(imaRate ? kSaRatama : kBezRata));
}

// A line without a tax gets porId -1, which keeps it apart from an id of 0. The rate is held
// twice: porStopa as it was read, Null included, and stopa as a number not below 0 for
// calculating.
fakturisanje::ArtikalRacuna artikalStavke(const RecordSet& l) {
    fakturisanje::ArtikalRacuna a;
    a.robId = std::max(0, l.value(QStringLiteral("Rob_Id")).toInt());
    a.porId =
        l.value(QStringLiteral("Por_Id")).isNull() ? -1 : l.value(QStringLiteral("Por_Id")).toInt();
    a.porStopa = l.value(QStringLiteral("Por_Stopa"));
    a.stopa = std::max(0.0, modStandardneFunkcije::DajBrojPolja(a.porStopa));
    a.trId = l.value(QStringLiteral("Tr_Id"));
    a.cena = modStandardneFunkcije::DajBrojPolja(l.value(QStringLiteral("Rob_Cena")));
    a.naziv = modStandardneFunkcije::DajTekstPolja(l.value(QStringLiteral("Rob_NAZIV")));
    return a;
}

// Walks the rows once and leaves the cursor past the last one, so a caller that wants to read them
// again must move it back. The 0 in prvi means that nothing is chosen yet, which relies on keys
// not being 0.
int prviPoRedu(RecordSet& rs, const char* kljuc, const char* redBr) {
    int prvi = 0, najmanji = 0;
    if (!rs.IsOpen()) return 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int id = rs.value(QLatin1String(kljuc)).toInt();
        const int rb = rs.value(QLatin1String(redBr)).toInt();
        // With key and ordinal (7, 2), (4, 1), (3, 1) the pick goes from 7 to 4 by the lower
        // ordinal, then to 3 by the lower key, so the result does not depend on the order of the
        // rows. A Null ordinal counts as 0 and so comes before 1.
        if (prvi == 0 || rb < najmanji || (rb == najmanji && id < prvi)) {
            prvi = id;
            najmanji = rb;
        }
    }
    return prvi;
}

}  // namespace zorel::UpitiPorudzbe
