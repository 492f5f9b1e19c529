// The procedures of posting-scheme headers (Zag_Sh) and lines (Stv_Sh).
#include "ledger/sheme/procedures.h"

#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

namespace zorel::ledger::sheme {
namespace {

const QString kIzvorShemeProcedures = QStringLiteral("Baza");

// Callers reach a procedure through the string given here, so a misspelled name still compiles and
// shows up when the procedure is called.
void regShemeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// Reads the parameter @ime as an integer and binds it as :ime, or as :vez when the statement uses
// another name. With ("ShId", "ZhId") the value of @ShId goes to :ZhId.
Sql::Vez ceoShemeProcedures(const PozivProcedure& p, const char* ime, const char* vez = nullptr) {
    return {QLatin1String(vez ? vez : ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
// Ids of 0 or less are stored as Null.
Sql::Vez idShemeProcedures(const PozivProcedure& p, const char* ime) {
    // One name serves the parameter and the placeholder: "KonId" reads @KonId and binds :KonId, so
    // a name changed here must also change in the statements and in the callers.
    return {QLatin1String(ime), p.pNull(QLatin1Char('@') + QLatin1String(ime))};
}
// True is stored as -1 and false as 0, so a query over these columns must test for nonzero, not
// for 1.
Sql::Vez logickiShemeProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime)).toBool() ? -1 : 0};
}

// The LEFT JOIN keeps a header whose Dok_Id finds no document type; its name and mark are then
// Null. The text ends in a space because the callers append their WHERE to it.
const QString kZaglavljeShemeProcedures = QStringLiteral(
    "SELECT z.Zh_Id, z.Kom_Id, z.Dok_Id, d.Dok_Naziv, d.Dok_Oznaka "
    "FROM Zag_Sh z LEFT JOIN Dokument d ON d.Dok_Id = z.Dok_Id ");

// A line with the names of what it names. Cost types and cash-desk kinds belong to later
// subsystems: without their table their columns are Null.
QString stavkaShemeProcedures(const PozivProcedure& p, bool jedna) {
    const bool tur = !Sql::kolone(p.db(), QStringLiteral("Tipovi_Ulaznih_Racuna")).isEmpty();
    const bool vbp = !Sql::kolone(p.db(), QStringLiteral("Vrste_Blagajnickih_Promena")).isEmpty();
    // The select list has the same column names with or without the optional tables, so a reader
    // of the set need not know which case holds.
    QString sql =
        QStringLiteral(
            "SELECT s.Sh_Id, s.Zh_Id, s.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Ke_Id, ke.Ke_Naziv, "
            "ke.Ke_Opis, "
            "s.Tur_Id, %1, s.Tr_Id, tr.Tr_Oznaka, s.Zlg_Id, zl.Zlg_Naziv, s.Por_Id, po.Por_Stopa, "
            "s.Trac_Id, tk.Tr_Broj, s.Vbp_Id, %2, s.Rob_Id, ro.Rob_NAZIV, "
            "s.Sh_Dugovna, s.Sh_Potrazna, s.Sh_Pl, s.Sh_Povezano_PL, s.Sh_Predznak")
            .arg(tur ? QStringLiteral("tu.Tur_NAZIV, tu.Tur_Oznaka")
                     : QStringLiteral("NULL AS Tur_NAZIV, NULL AS Tur_Oznaka"),
                 vbp ? QStringLiteral("vb.Vbp_Oznaka") : QStringLiteral("NULL AS Vbp_Oznaka"));
    // These columns are for the view of one line. They read the alias kp, whose join is added
    // below under the same flag; without that join the statement would fail.
    if (jedna)
        sql += QStringLiteral(
                   ", s.Kon_Id_Povez, kp.Kon_Konto AS Povez_Kon_Konto, kp.Kon_Naziv AS "
                   "Povez_Kon_Naziv, "
                   "tr.Tr_Naziv AS Tr_NAZIV, po.Por_Opis, %1")
                   .arg(vbp ? QStringLiteral("vb.Vbp_NAZIV") : QStringLiteral("NULL AS Vbp_NAZIV"));
    // Two different keys are called Tr_Id here: s.Tr_Id is an article type in Tipovi_Roba, while
    // s.Trac_Id points to the Tr_Id of Tekuci_Racuni. The joins are LEFT JOINs, since a filter
    // stored as Null must not drop the line.
    sql += QStringLiteral(
        " FROM Stv_Sh s "
        "LEFT JOIN Konta k ON k.Kon_Id = s.Kon_Id "
        "LEFT JOIN Knjizni_Elementi ke ON ke.Ke_Id = s.Ke_Id "
        "LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = s.Tr_Id "
        "LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = s.Zlg_Id "
        "LEFT JOIN Porezi po ON po.Por_Id = s.Por_Id "
        "LEFT JOIN Tekuci_Racuni tk ON tk.Tr_Id = s.Trac_Id "
        "LEFT JOIN Roba ro ON ro.Rob_Id = s.Rob_Id ");
    // Each optional join follows the flag that chose its columns, as a join to a missing table
    // would fail the whole listing.
    if (tur) sql += QStringLiteral("LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = s.Tur_Id ");
    if (vbp)
        sql += QStringLiteral("LEFT JOIN Vrste_Blagajnickih_Promena vb ON vb.Vbp_Id = s.Vbp_Id ");
    if (jedna) sql += QStringLiteral("LEFT JOIN Konta kp ON kp.Kon_Id = s.Kon_Id_Povez ");
    return sql;
}

// The fifteen line values in their order.
Sql::Vezivanja vrednostiShemeProcedures(const PozivProcedure& p) {
    // Shared by the insert and the update, so each name here must occur in both statements. The
    // sign is cut to its first character, and anything but a minus becomes plus: "-x" gives "-",
    // an empty text gives "+".
    return {
        idShemeProcedures(p, "KonId"),
        idShemeProcedures(p, "KonIdPovez"),
        idShemeProcedures(p, "KeId"),
        idShemeProcedures(p, "TurId"),
        idShemeProcedures(p, "TrId"),
        idShemeProcedures(p, "ZlgId"),
        idShemeProcedures(p, "PorId"),
        idShemeProcedures(p, "TracId"),
        idShemeProcedures(p, "RobId"),
        logickiShemeProcedures(p, "Dugovna"),
        logickiShemeProcedures(p, "Potrazna"),
        logickiShemeProcedures(p, "PL"),
        logickiShemeProcedures(p, "PovezanoPL"),
        idShemeProcedures(p, "VbpId"),
        {QStringLiteral("Predznak"),
         p.pText(QStringLiteral("@Predznak")).left(1) == QLatin1String("-") ? QStringLiteral("-")
                                                                            : QStringLiteral("+")}};
}

}  // namespace

void registrujProcedure() {
    // Headers whose document type is missing have a Null Dok_Sifra and sort where the engine puts
    // Nulls; Zh_Id settles equal codes.
    regShemeProcedures("s_Zag_Sh_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kZaglavljeShemeProcedures +
                       QStringLiteral("WHERE z.Kom_Id = :KomId ORDER BY d.Dok_Sifra, z.Zh_Id"),
                   {ceoShemeProcedures(p, "KomId")}));
    });
    regShemeProcedures("s_Zag_Sh_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kZaglavljeShemeProcedures + QStringLiteral("WHERE z.Zh_Id = :ZhId"),
                           {ceoShemeProcedures(p, "ZhId")}));
    });
    // A firm has one scheme per document type: a second header is refused before the insert, so
    // that no failed statement spoils an open transaction.
    regShemeProcedures("s_Zag_Sh_Dodaj", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoShemeProcedures(p, "KomId"), ceoShemeProcedures(p, "DokId")};
        if (p.skalar(QStringLiteral(
                         "SELECT COUNT(*) FROM Zag_Sh WHERE Kom_Id = :KomId AND Dok_Id = :DokId"),
                     v)
                .toLongLong() > 0)
            throw Greska(kIzvorShemeProcedures, QStringLiteral("[ema knji`enja ve} postoji!!!"));
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "INSERT INTO Zag_Sh (Kom_Id, Dok_Id) VALUES (:KomId, :DokId) RETURNING Zh_Id"),
            v));
    });
    regShemeProcedures("s_Zag_Sh_Izmeni", [](PozivProcedure& p) {
        // The header's id arrives as @ShId, although it is a Zh_Id; a caller must use that name.
        const Sql::Vezivanja v{ceoShemeProcedures(p, "ShId", "ZhId"),
                               ceoShemeProcedures(p, "DokId")};
        // The join pairs the header with the firm's other headers and leaves out the header
        // itself, so saving an unchanged type passes. With header 12 of type 3 and header 15 of
        // type 5, setting 12 to 5 finds 15 and is refused; setting it to 3 counts none.
        if (p.skalar(QStringLiteral(
                         "SELECT COUNT(*) FROM Zag_Sh a JOIN Zag_Sh b ON b.Kom_Id = a.Kom_Id "
                         "AND b.Zh_Id <> a.Zh_Id WHERE a.Zh_Id = :ZhId AND b.Dok_Id = :DokId"),
                     v)
                .toLongLong() > 0)
            throw Greska(kIzvorShemeProcedures, QStringLiteral("[ema knji`enja ve} postoji!!!"));
        // The lines refer to Zh_Id, which stays, so they follow the header to its new type.
        p.izvrsi(QStringLiteral("UPDATE Zag_Sh SET Dok_Id = :DokId WHERE Zh_Id = :ZhId"), v);
    });
    // The header goes with its lines.
    regShemeProcedures("s_Zag_Sh_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoShemeProcedures(p, "ZhId")};
        // Lines go first, so that none refers to a header already deleted.
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Sh WHERE Zh_Id = :ZhId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Zag_Sh WHERE Zh_Id = :ZhId"), v);
    });
    // In Sh_Id order, the order the lines were added: the posting engine walks them so.
    regShemeProcedures("s_Stv_Sh_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkaShemeProcedures(p, false) +
                               QStringLiteral("WHERE s.Zh_Id = :ZhId ORDER BY s.Sh_Id"),
                           {ceoShemeProcedures(p, "ZhId")}));
    });
    regShemeProcedures("s_Stv_Sh_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkaShemeProcedures(p, true) + QStringLiteral("WHERE s.Sh_Id = :ShId"),
                           {ceoShemeProcedures(p, "ShId")}));
    });
    regShemeProcedures("s_Stv_Sh_Dodaj", [](PozivProcedure& p) {
        // The header's id is added to the shared values; the update below adds the line's own id
        // instead.
        Sql::Vezivanja v = vrednostiShemeProcedures(p);
        v.prepend(ceoShemeProcedures(p, "ZhId"));
        p.postaviIzlaz(p.skalar(QStringLiteral("INSERT INTO Stv_Sh (Zh_Id, Kon_Id, Kon_Id_Povez, "
                                               "Ke_Id, Tur_Id, Tr_Id, Zlg_Id, Por_Id, "
                                               "Trac_Id, Rob_Id, Sh_Dugovna, Sh_Potrazna, Sh_Pl, "
                                               "Sh_Povezano_PL, Vbp_Id, Sh_Predznak) "
                                               "VALUES (:ZhId, :KonId, :KonIdPovez, :KeId, :TurId, "
                                               ":TrId, :ZlgId, :PorId, :TracId, "
                                               ":RobId, :Dugovna, :Potrazna, :PL, :PovezanoPL, "
                                               ":VbpId, :Predznak) RETURNING Sh_Id"),
                                v));
    });
    // Writes all the values, so the caller passes the whole line and not just what changed. Zh_Id
    // and Sh_Id are not touched, hence the line stays in its scheme and at its place in the order.
    regShemeProcedures("s_Stv_Sh_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiShemeProcedures(p);
        v.prepend(ceoShemeProcedures(p, "ShId"));
        p.izvrsi(
            QStringLiteral(
                "UPDATE Stv_Sh SET Kon_Id = :KonId, Kon_Id_Povez = :KonIdPovez, Ke_Id = :KeId, "
                "Tur_Id = :TurId, Tr_Id = :TrId, Zlg_Id = :ZlgId, Por_Id = :PorId, "
                "Trac_Id = :TracId, Rob_Id = :RobId, Sh_Dugovna = :Dugovna, "
                "Sh_Potrazna = :Potrazna, Sh_Pl = :PL, Sh_Povezano_PL = :PovezanoPL, "
                "Vbp_Id = :VbpId, Sh_Predznak = :Predznak WHERE Sh_Id = :ShId"),
            v);
    });
    regShemeProcedures("s_Stv_Sh_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Sh WHERE Sh_Id = :ShId"),
                 {ceoShemeProcedures(p, "ShId")});
    });
}

}  // namespace zorel::ledger::sheme
