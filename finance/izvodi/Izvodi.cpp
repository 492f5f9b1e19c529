/*
 * Holds the SQL that the statement classes share: the header select, the deletion of lines with
 * their payment links, and two lists, the payers behind a line's instalments and the account
 * balances. The select and the deletion are completed by the caller's condition, while the lists
 * come back as sets with the columns Naziv and Vrednost.
 */
#include "finance/izvodi/Izvodi.h"

#include "core/modBaza.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/placanja/CiljeviUplata.h"

namespace zorel::izvodi {

// The sums are subqueries, so a header stays one row however many lines it has, and both are null
// when it has none. The currency is a left join, which keeps headers without one; a header without
// an account or bank drops out.
QString upitZaglavlja() {
    return QStringLiteral(
        "SELECT z.*, (SELECT SUM(s.Siz_Duguje) FROM Stv_Izv s WHERE s.Ziz_Id = z.Ziz_Id) AS "
        "Duguje, (SELECT SUM(s.Siz_Potrazuje) FROM Stv_Izv s WHERE s.Ziz_Id = z.Ziz_Id) AS "
        "Potrazuje, b.Pl_Naziv, t.Tr_Broj, v.Val_Naziv, v.Val_Oznaka FROM Zag_Izv z "
        "INNER JOIN Tekuci_Racuni t ON t.Tr_Id = z.Tr_Id "
        "INNER JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id "
        "LEFT JOIN Valute v ON v.Val_Id = z.Val_Id WHERE ");
}

// Links go first: they are found through the lines, and once the lines were gone the subselect
// would no longer find them. The condition names its value as :Id.
void obrisiStavke(const QSqlDatabase& db, const QString& uslov, int id) {
    const Sql::Vezivanja v{{QStringLiteral("Id"), id}};
    Sql::izvrsi(db,
                QStringLiteral("DELETE FROM Uplate WHERE Siz_Id IN (SELECT si.Siz_Id FROM "
                               "Stv_Izv si WHERE ") +
                    uslov + QStringLiteral(")"),
                v);
    Sql::izvrsi(db,
                QStringLiteral("DELETE FROM Stv_Izv WHERE Siz_Id IN (SELECT si.Siz_Id FROM "
                               "Stv_Izv si WHERE ") +
                    uslov + QStringLiteral(")"),
                v);
}

void aktivnost(const QString& tabela, int vrsta, int id) {
    // An id of 0 or less, as from a failed write, is not logged.
    if (id <= 0) return;
    clsKorisnik_BUS().DodajKorisnickuAktivnost(tabela, vrsta, sesija().lngKorId, id, QString());
}

RecordSet uplatiociRate(int sizId) {
    const CiljeviUplata::Cilj* rata = CiljeviUplata::cilj(QStringLiteral("Rata"));
    // Without an instalment target an empty set with the same two columns is returned, so a reader
    // still finds the fields.
    if (!rata)
        return RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 250},
                                   {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
    const QString tabela = Dijalekt::navedi(rata->tabela), kljuc = Dijalekt::navedi(rata->kljuc);
    const QSqlDatabase db = modBaza::cnBaza();
    // The order's natural person, where the orders carry one.
    const bool osoba = Sql::kolone(db, QStringLiteral("Zi_Por"))
                           .contains(QStringLiteral("Fl_Id"), Qt::CaseInsensitive);
    // COALESCE matters because joining text with a null gives null: a missing partner would
    // otherwise blank the whole name.
    return Sql::upit(
               db,
               QStringLiteral("SELECT COALESCE(p.Pl_Naziv, '') || ';' || ") +
                   (osoba ? QStringLiteral("COALESCE(f.Fl_Prezime, '') || ' ' || "
                                           "COALESCE(f.Fl_Ime, '')")
                          : QStringLiteral("' '")) +
                   QStringLiteral(" AS Naziv, CAST(NULL AS DOUBLE PRECISION) AS Vrednost FROM "
                                  "Uplate u INNER JOIN ") +
                   tabela + QStringLiteral(" r ON r.") + kljuc + QStringLiteral(" = u.") + kljuc +
                   QStringLiteral(" LEFT JOIN Zi_Por z ON z.Zipor_Id = r.Zipor_Id LEFT JOIN "
                                  "Pravna_Lica p ON p.Pl_Id = z.Pl_Id") +
                   (osoba ? QStringLiteral(" LEFT JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id")
                          : QString()) +
                   QStringLiteral(" WHERE u.Siz_Id = :Siz ORDER BY u.Upl_Id"),
               {{QStringLiteral("Siz"), sizId}})
        .Clone();
}

// The limit is the start of the next day, compared with less-than: for 31 March 14:30 it is 1
// April 00:00, so statements of any hour on 31 March count. Received 1000 and paid out 300 give
// 700.
RecordSet stanjaRacuna(const QDateTime& doDana) {
    return Sql::upit(
               modBaza::cnBaza(),
               QStringLiteral(
                   "SELECT b.Pl_Naziv || ':' || t.Tr_Broj AS Naziv, SUM(COALESCE(s.Siz_Potrazuje, "
                   "0) - COALESCE(s.Siz_Duguje, 0)) AS Vrednost FROM Zag_Izv z INNER JOIN Stv_Izv "
                   "s ON s.Ziz_Id = z.Ziz_Id INNER JOIN Tekuci_Racuni t ON t.Tr_Id = z.Tr_Id "
                   "INNER JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id WHERE z.Kom_Id = :Kom AND "
                   "z.Ziz_Red_Br > 0 AND z.Ziz_Datum < :Do GROUP BY b.Pl_Naziv, t.Tr_Broj ORDER "
                   "BY b.Pl_Naziv, t.Tr_Broj"),
               {{QStringLiteral("Kom"), sesija().lngKomId},
                {QStringLiteral("Do"), doDana.date().addDays(1).startOfDay()}})
        .Clone();
}

}  // namespace zorel::izvodi
