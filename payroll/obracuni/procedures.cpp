// The procedures of the payroll runs (s_Obracuni_Plata_*), their types (s_TOP_Lista) and their
// minimum wages (s_Najmanje_Zarade_*).
//
// The list and the view give the run's columns, its type's name and mark, the month as Mesec
// and the run's totals Bruto, Neto and Izdaci_Poslodavca: the amounts (Splt_Dinara) of the
// salaries' rows of the elements UKUPNA_BRUTO_ZARADA, UKUPNA_NETO_ZARADA and POSLODAVAC_IZDACI,
// summed per run in one grouped query (0 for a run without salaries). A new run gets one
// minimum wage of 0 per degree of professional qualification. A delete takes the run's salary
// rows, salaries, loan instalment rows (where that table exists) and minimum wages with it, in
// the procedure's one transaction, and refuses a run posted to the ledger.
#include "core/Dokument.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "payroll/obracuni/ObracunPlata.h"

namespace zorel::payroll {
namespace {

const char* const kKoloneObracuna =
    "SELECT o.Op_Id, o.Kom_Id, o.Top_Id, o.Op_Red_Br, o.Op_Mesec, o.Op_Datum, o.Op_Datum_Isplate, "
    "o.Op_Vrednost_Boda, o.Op_Vrednost_Neto_Boda, o.Op_Vrednost_Casa, o.Op_Neto_Osnovica, "
    "o.Op_Najmanja_Plata, o.Op_Prosecna_Plata_U_Privredi, o.Op_Prosecna_Plata_Ukupna, o.Op_PFC, "
    "o.Op_Radnih_Dana, o.Op_Regres, o.Op_Topli_Obrok, o.Op_Topli_Obrok_Uracunat, "
    "o.Op_Neoporezivi_Iznos, o.Op_Bez_Neta, o.Op_Proknjizen_Fin, t.Top_NAZIV, t.Top_Oznaka, "
    "o.Op_Mesec AS Mesec, COALESCE(z.Bruto, 0) AS Bruto, COALESCE(z.Neto, 0) AS Neto, "
    "COALESCE(z.Izdaci_Poslodavca, 0) AS Izdaci_Poslodavca "
    "FROM Obracuni_Plata o LEFT JOIN Tipovi_Obracuna_Plata t ON t.Top_Id = o.Top_Id "
    "LEFT JOIN (SELECT p.Op_Id, "
    "SUM(CASE WHEN e.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara ELSE 0 END) AS Bruto, "
    "SUM(CASE WHEN e.Sop_Element = 'UKUPNA_NETO_ZARADA' THEN sp.Splt_Dinara ELSE 0 END) AS Neto, "
    "SUM(CASE WHEN e.Sop_Element = 'POSLODAVAC_IZDACI' THEN sp.Splt_Dinara ELSE 0 END) "
    "AS Izdaci_Poslodavca "
    // The three elements' rows of each salary looked up by salary and element.
    "FROM Plate p JOIN Shema_Obracuna_Plata e ON e.Sop_Element IN ('UKUPNA_BRUTO_ZARADA', "
    "'UKUPNA_NETO_ZARADA', 'POSLODAVAC_IZDACI') "
    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id AND sp.Sop_Id = e.Sop_Id "
    "WHERE p.Op_Id IN (SELECT Op_Id FROM Obracuni_Plata WHERE %1) GROUP BY p.Op_Id) z "
    "ON z.Op_Id = o.Op_Id WHERE o.%1";

const char* const kNajmanjeZarade =
    "SELECT n.Nz_Id, n.Op_Id, n.Sss_Id, s.Sss_Naziv AS Sss_NAZIV, s.Sss_Oznaka, n.Nz_Iznos "
    "FROM Najmanje_Zarade n LEFT JOIN Stepen_Skolske_Spreme s ON s.Sss_Id = n.Sss_Id WHERE ";

QString obracuni(const char* uslov) {
    return QLatin1String(kKoloneObracuna).arg(QLatin1String(uslov));
}

void brisiObracun(PozivProcedure& p) {
    const Sql::Vezivanja id{{QStringLiteral("OpId"), p.pInt(QStringLiteral("@OpId"))}};
    if (p.skalar(QStringLiteral("SELECT COUNT(*) FROM Obracuni_Plata WHERE Op_Id = :OpId AND "
                                "Op_Proknjizen_Fin <> 0"),
                 id)
            .toLongLong() > 0)
        throw Greska(QStringLiteral("s_Obracuni_Plata_Brisi"),
                     QStringLiteral("Obra~un plata je proknji`en u glavnu knjigu, ne mo`e se "
                                    "obrisati."));
    const QString plate = QStringLiteral("(SELECT Plt_Id FROM Plate WHERE Op_Id = :OpId)");
    p.izvrsi(QStringLiteral("DELETE FROM Uplate_Rata_Kredita WHERE Op_Id = :OpId"), id);
    p.izvrsi(QStringLiteral("DELETE FROM Stavke_Plata WHERE Plt_Id IN ") + plate, id);
    p.izvrsi(QStringLiteral("DELETE FROM Plate WHERE Op_Id = :OpId"), id);
    p.izvrsi(QStringLiteral("DELETE FROM Najmanje_Zarade WHERE Op_Id = :OpId"), id);
    p.izvrsi(QStringLiteral("DELETE FROM Obracuni_Plata WHERE Op_Id = :OpId"), id);
}

}  // namespace

void registrujProcedureObracuna() {
    KatalogProcedura::registruj(
        QStringLiteral("s_Obracuni_Plata_Lista"),
        [sql = QString(obracuni("Kom_Id = :KomId") +
                       QStringLiteral(" ORDER BY o.Op_Mesec, o.Op_Red_Br, o.Op_Id"))](
            PozivProcedure& p) {
            p.vratiSkup(p.upit(sql, {{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Obracuni_Plata_Vidi"),
        [sql = obracuni("Op_Id = :OpId")](PozivProcedure& p) {
            p.vratiSkup(p.upit(sql, {{QStringLiteral("OpId"), p.pInt(QStringLiteral("@OpId"))}}));
        });
    // The active firm's newest run: the latest month, then the highest ordinal.
    KatalogProcedura::registruj(
        QStringLiteral("s_Obracuni_Plata_Vidi_Najnoviju"),
        [sql = obracuni("Op_Id = (SELECT x.Op_Id FROM Obracuni_Plata x WHERE x.Kom_Id = :KomId "
                        "ORDER BY x.Op_Mesec DESC, x.Op_Red_Br DESC, x.Op_Id DESC LIMIT 1)")](
            PozivProcedure& p) {
            p.vratiSkup(p.upit(sql, {{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}}));
        });
    dokument::registrujDodaj(
        QStringLiteral("s_Obracuni_Plata_Dodaj"), kTabelaObracuna, dokument::opisi(kObracunPlata),
        {}, [](PozivProcedure& p, const QVariant& id) {
            p.izvrsi(QStringLiteral("INSERT INTO Najmanje_Zarade (Op_Id, Sss_Id, Nz_Iznos) SELECT "
                                    ":OpId, Sss_Id, 0 FROM Stepen_Skolske_Spreme ORDER BY Sss_Id"),
                     {{QStringLiteral("OpId"), id}});
        });
    dokument::registrujIzmeni(QStringLiteral("s_Obracuni_Plata_Izmeni"), kTabelaObracuna,
                              dokument::opisi(kObracunPlata));
    KatalogProcedura::registruj(QStringLiteral("s_Obracuni_Plata_Brisi"), brisiObracun);
    KatalogProcedura::registruj(QStringLiteral("s_TOP_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT Top_Id, Top_NAZIV, Top_Oznaka FROM "
                                  "Tipovi_Obracuna_Plata ORDER BY Top_Id")));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Najmanje_Zarade_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kNajmanjeZarade) +
                               QStringLiteral("n.Op_Id = :OpId ORDER BY n.Sss_Id, n.Nz_Id"),
                           {{QStringLiteral("OpId"), p.pInt(QStringLiteral("@OpId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Najmanje_Zarade_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kNajmanjeZarade) + QStringLiteral("n.Nz_Id = :NzId"),
                           {{QStringLiteral("NzId"), p.pInt(QStringLiteral("@NzId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Najmanje_Zarade_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("UPDATE Najmanje_Zarade SET Nz_Iznos = :Iznos WHERE Nz_Id = :NzId"),
                 {{QStringLiteral("Iznos"), p.pDouble(QStringLiteral("@Iznos"))},
                  {QStringLiteral("NzId"), p.pInt(QStringLiteral("@NzId"))}});
    });
}

}  // namespace zorel::payroll
