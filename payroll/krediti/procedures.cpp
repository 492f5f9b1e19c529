// The procedures of the employee loans (s_Krediti_Radnika_*) and of their two code lists.
//
// Ids of 0 or less, empty texts and empty or zero dates are stored as Null, truth values as -1
// and 0. The list gives the open debt and months (PreostaliDug.h): the typed state less every
// recorded instalment; the view gives the state as typed, for the dialog to show and save. A
// delete refuses a loan that instalment rows or any other row refer to.
#include "core/ZapisProcedure.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "payroll/krediti/KreditRadnika.h"
#include "payroll/krediti/PreostaliDug.h"
#include "ui/admin/katalog/Katalog.h"

namespace zorel::payroll {
namespace {

// Used to build the insert and the update, and also to find the tables that refer to a loan, so it
// must stay the real table name.
const QString kTabelaKredita = QStringLiteral("Krediti_Radnika");
const QString kKljucKredita = QStringLiteral("Kr_Id");

// One person's loans, or with `sviRadnici` every loan of the firm.
QString listaKredita(Dijalekt::Motor m, bool sviRadnici) {
    // Both expressions are built for the alias `k`, which has to match the alias in the FROM
    // below. They depend on the engine, so this text is made for each call.
    const PreostaloKredita p = preostaloKredita(m, QStringLiteral("k"));
    // The left joins keep a loan that has no creditor or person. COALESCE stops a Null name part
    // from making the whole name Null, and TRIM drops the blank left when one part is empty. The
    // three texts go into one arg call, so a percent mark inside an expression is not taken for a
    // later placeholder.
    return QStringLiteral(
               "SELECT k.Kr_Id, k.Pl_Id, k.Fl_Id, k.Vkr_Id, k.Gkr_Id, k.Nik_Id, k.Tr_Id, "
               "k.Tr_Id_Radnika, k.Kr_Red_Br, k.Kr_Datum, k.Kr_Partija, p.Pl_Naziv, "
               "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) AS Fl_Naziv, "
               "k.Kr_Ukupan_Dug, %1 AS Kr_Preostali_Dug, k.Kr_Ukupno_Meseci, "
               "%2 AS Kr_Preostalo_Meseci, k.Kr_Prva_Rata, k.Kr_Ostale_Rate, k.Kr_Vazi_Od, "
               "k.Kr_Aktivan FROM Krediti_Radnika k "
               "LEFT JOIN Pravna_Lica p ON p.Pl_Id = k.Pl_Id "
               "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = k.Fl_Id "
               "WHERE k.Kom_Id = :KomId%3 ORDER BY k.Kr_Datum, k.Kr_Red_Br, k.Kr_Id")
        .arg(p.dug, p.meseci, sviRadnici ? QString() : QStringLiteral(" AND k.Fl_Id = :FlId"));
}

QString vidiKredit() {
    QStringList kolone{QStringLiteral("k.Kr_Id"), QStringLiteral("k.Kom_Id")};
    // The columns come from the same table that the insert and the update use, so a field added
    // there is also read back here. The prefix is needed because joined tables have columns of the
    // same names, such as Pl_Id and Vkr_Id.
    for (const KolonaKreditaRadnika& c : kKreditRadnika)
        kolone << QStringLiteral("k.") + QLatin1String(c.kolona);
    // Pravna_Lica is joined three times: `p` for the creditor, `b` for the bank of the loan's
    // account and `br` for the bank of the worker's account. Keep the aliases apart when adding a
    // column. All the joins are left joins, so a loan with empty references still gives its row.
    return QStringLiteral(
               "SELECT %1, p.Pl_Naziv, b.Pl_Naziv AS Banka, t.Tr_Broj, "
               "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) AS Fl_Naziv, "
               "v.Vkr_Naziv, g.Gkr_Naziv, br.Pl_Naziv AS Banka_Radnika, "
               "tr.Tr_Broj AS Tr_Broj_Radnika, n.Nik_Naziv FROM Krediti_Radnika k "
               "LEFT JOIN Pravna_Lica p ON p.Pl_Id = k.Pl_Id "
               "LEFT JOIN Tekuci_Racuni t ON t.Tr_Id = k.Tr_Id "
               "LEFT JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id "
               "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = k.Fl_Id "
               "LEFT JOIN Vrste_Kredita v ON v.Vkr_Id = k.Vkr_Id "
               "LEFT JOIN Grupni_Krediti g ON g.Gkr_Id = k.Gkr_Id "
               "LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = k.Tr_Id_Radnika "
               "LEFT JOIN Pravna_Lica br ON br.Pl_Id = tr.Bank_Id "
               "LEFT JOIN Nacini_Isplata_Kredita n ON n.Nik_Id = k.Nik_Id "
               "WHERE k.Kr_Id = :KrId")
        .arg(kolone.join(QStringLiteral(", ")));
}

// Any row that refers to the loan (its instalments first) refuses the delete.
void proveriUpotrebuKredita(PozivProcedure& p, const QVariant& id) {
    // The referring tables are read from the database's own references, so a new table with a
    // foreign key to the loans is covered without a change here.
    for (const katalog::Referenca& r : katalog::Reference(p.db())) {
        if (r.nadredjena.compare(kTabelaKredita, Qt::CaseInsensitive) != 0) continue;
        // Table and column names cannot be bound as values, so they are quoted into the text; the
        // id is bound.
        const QVariant n =
            p.skalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id")
                         .arg(Dijalekt::navedi(r.podredjena), Dijalekt::navedi(r.kolona)),
                     {{QStringLiteral("id"), id}});
        // The first table with a row ends the search, and its name goes into the message.
        if (n.toLongLong() > 0)
            throw Greska(
                QStringLiteral("s_Krediti_Radnika_Brisi"),
                QStringLiteral("Kredit se koristi (%1), ne moze se obrisati.").arg(r.podredjena));
    }
}

}  // namespace

// Puts each procedure under the name by which it is called. The names are plain texts, so a
// changed one has to be changed at the caller too.
void registrujProcedureKredita() {
    KatalogProcedura::registruj(QStringLiteral("s_Vrste_Kredita_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Vkr_Id, Vkr_Naziv FROM Vrste_Kredita ORDER BY Vkr_Id"), {}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Nacini_Isplata_Kredita"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT Nik_Id, Nik_Naziv FROM Nacini_Isplata_Kredita "
                                          "ORDER BY Nik_Id"),
                           {}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Krediti_Radnika_Lista"), [](PozivProcedure& p) {
        const int flId = p.pInt(QStringLiteral("@FlId"));
        Sql::Vezivanja v{{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}};
        // This test and the one passed to listaKredita must agree: the text holds :FlId exactly
        // when the value is bound. For -1 both are left out, for 12 both are there.
        if (flId != -1) v.push_back({QStringLiteral("FlId"), flId});
        p.vratiSkup(p.upit(listaKredita(Dijalekt::motor(p.db()), flId == -1), v));
    });
    // The text does not depend on the engine or the arguments, so it is built once, at
    // registration, and kept in the lambda.
    KatalogProcedura::registruj(
        QStringLiteral("s_Krediti_Radnika_Vidi"), [sql = vidiKredit()](PozivProcedure& p) {
            p.vratiSkup(p.upit(sql, {{QStringLiteral("KrId"), p.pInt(QStringLiteral("@KrId"))}}));
        });
    // Kom_Id is not among the fields of kKreditRadnika, so it is given as an extra column here and
    // bound separately below.
    KatalogProcedura::registruj(
        QStringLiteral("s_Krediti_Radnika_Dodaj"),
        [sql = zapis::upis(kTabelaKredita, kKreditRadnika, kKljucKredita,
                           {{QStringLiteral("Kom_Id"), QStringLiteral("KomId")}})](
            PozivProcedure& p) {
            Sql::Vezivanja v = zapis::vezivanja(p, kKreditRadnika);
            v.push_back({QStringLiteral("KomId"), p.pNull(QStringLiteral("@KomId"))});
            // The insert is run as a scalar, and the value it yields is set as the procedure's
            // output: the new loan's id.
            p.postaviIzlaz(p.skalar(sql, v));
        });
    // Only the fields of kKreditRadnika and the key go in, so a change leaves the loan's Kom_Id as
    // it was.
    KatalogProcedura::registruj(
        QStringLiteral("s_Krediti_Radnika_Izmeni"),
        [sql = zapis::izmena(kTabelaKredita, kKreditRadnika, kKljucKredita,
                             QStringLiteral("KrId"))](PozivProcedure& p) {
            Sql::Vezivanja v = zapis::vezivanja(p, kKreditRadnika);
            v.push_back({QStringLiteral("KrId"), p.pInt(QStringLiteral("@KrId"))});
            p.izvrsi(sql, v);
        });
    KatalogProcedura::registruj(QStringLiteral("s_Krediti_Radnika_Brisi"), [](PozivProcedure& p) {
        const QVariant id = p.pInt(QStringLiteral("@KrId"));
        // Must come before the delete: it throws when the loan is in use, and the delete is then
        // not reached.
        proveriUpotrebuKredita(p, id);
        p.izvrsi(QStringLiteral("DELETE FROM Krediti_Radnika WHERE Kr_Id = :KrId"),
                 {{QStringLiteral("KrId"), id}});
    });
}

}  // namespace zorel::payroll
