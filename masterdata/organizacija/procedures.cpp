// The procedures of organisational units and their types and of building objects. Equipment
// and warehouses are declared code lists (clsOprema.cpp, clsMagacin.cpp).
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "ui/admin/katalog/Katalog.h"

namespace zorel::masterdata::organizacija {
namespace {

const QString kIzvorOrganizacijaProcedures = QStringLiteral("Baza");

// One name serves twice: "KomId" fills the placeholder :KomId and reads the parameter @KomId. A
// placeholder in the SQL must therefore be spelled like the parameter the caller sends, as with
// :OJId in one query and :OjIdSektor in another.
Sql::Vez idOrganizacijaProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pNull(QLatin1Char('@') + QLatin1String(ime))};
}
Sql::Vez brojOrganizacijaProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
// Cuts the text to the column's width and stores an empty one as NULL. With width 5, "ABCDEFG" is
// bound as "ABCDE" and "" as NULL.
Sql::Vez tekstOrganizacijaProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    const QString t = p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina);
    return {QLatin1String(ime), t.isEmpty() ? QVariant() : QVariant(t)};
}

void regOrganizacijaProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A table whose rows refer to that row of `tabela` (by the schema's references); empty when
// none does.
QString uUpotrebi(const QSqlDatabase& db, const QString& tabela, int red) {
    // Goes through the references of the schema, skips those that point to another table, and
    // stops at the first child table with a matching row. A row used from two tables is thus
    // reported with one name only. Letter case is ignored because the schema and the caller may
    // spell a table differently.
    for (const katalog::Referenca& r : katalog::Reference(db)) {
        if (r.nadredjena.compare(tabela, Qt::CaseInsensitive) != 0) continue;
        // Table and column names cannot be bound as values, so they are put into the text through
        // Dijalekt::navedi; only the id is bound.
        const QVariant n = Sql::skalar(
            db,
            QStringLiteral("SELECT COUNT(*) FROM ") + Dijalekt::navedi(r.podredjena) +
                QStringLiteral(" WHERE ") + Dijalekt::navedi(r.kolona) + QStringLiteral(" = :id"),
            {{QStringLiteral("id"), red}});
        if (n.toLongLong() > 0) return r.podredjena;
    }
    return QString();
}

// ---- organisational units ----

const QString kJedinice = QStringLiteral(
    "SELECT o.Oj_Id, o.Kom_Id, COALESCE(o.Toj_Id, 0) AS Toj_Id, "
    "COALESCE(o.OJ_Id_Roditelj, 0) AS OJ_Id_Roditelj, o.Oj_Sifra, o.Oj_Naziv, o.Oj_Opis, "
    "o.Oj_Oznaka ");

// Units that group other units of their firm.
const QString kSektor = QStringLiteral(
    "EXISTS (SELECT 1 FROM Organizacione_Jedinice d WHERE d.OJ_Id_Roditelj = o.Oj_Id)");

void jedinice() {
    // The parent and the type with the columns the users and rights read; ordered by code.
    regOrganizacijaProcedures("s_OJ_Lista", [](PozivProcedure& p) {
        // kJedinice turns a missing type or parent into 0, so readers get a number in both
        // columns. The id as second sort key keeps units with the same code in a steady order.
        p.vratiSkup(p.upit(
            kJedinice + QStringLiteral("FROM Organizacione_Jedinice o WHERE o.Kom_Id = :KomId "
                                       "ORDER BY o.Oj_Sifra, o.Oj_Id"),
            {idOrganizacijaProcedures(p, "KomId")}));
    });
    // "@Sektori" true: only the units that have units under them.
    regOrganizacijaProcedures("s_OJ_Izbor", [](PozivProcedure& p) {
        // kSektor refers to the outer table by the alias o, so a query that adds it must name
        // Organizacione_Jedinice that way. When the flag is false the condition is left out and
        // the firm's units are listed without regard to what is under them.
        const bool sektori = p.p(QStringLiteral("@Sektori")).toBool();
        p.vratiSkup(p.upit(QStringLiteral("SELECT o.Oj_Id, o.Oj_Sifra, o.Oj_Naziv, o.Oj_Oznaka "
                                          "FROM Organizacione_Jedinice o WHERE o.Kom_Id = :KomId") +
                               (sektori ? QStringLiteral(" AND ") + kSektor : QString()) +
                               QStringLiteral(" ORDER BY o.Oj_Sifra, o.Oj_Id"),
                           {idOrganizacijaProcedures(p, "KomId")}));
    });
    // The units directly under a sector. No cost plan is kept, so the year selects nothing more.
    const auto poSektoru = [](PozivProcedure& p) {
        // Only one level is read: if B is under A and C is under B, asking for A gives B and not
        // C. A NULL sector matches nothing, since a comparison with NULL is never true, so units
        // without a parent are not listed this way.
        p.vratiSkup(p.upit(
            kJedinice + QStringLiteral("FROM Organizacione_Jedinice o "
                                       "WHERE o.OJ_Id_Roditelj = :OjIdSektor ORDER BY o.Oj_Id"),
            {idOrganizacijaProcedures(p, "OjIdSektor")}));
    };
    // Both names get their own copy of the same handler, so a change to poSektoru changes both
    // procedures.
    regOrganizacijaProcedures("s_OJ_Lista_Po_Sektoru", poSektoru);
    regOrganizacijaProcedures("s_OJ_Lista_Po_Sektoru_Za_Plan_Troskova", poSektoru);
    regOrganizacijaProcedures("s_OJ_Lista_Sektora_Za_Plan_Troskova", [](PozivProcedure& p) {
        // EXISTS gives a sector once however many units are under it, where a join to those units
        // would repeat it.
        p.vratiSkup(p.upit(kJedinice + QStringLiteral("FROM Organizacione_Jedinice o WHERE ") +
                           kSektor + QStringLiteral(" ORDER BY o.Oj_Sifra, o.Oj_Id")));
    });
    regOrganizacijaProcedures("s_OJ_Vidi", [](PozivProcedure& p) {
        // kJedinice stops before FROM, which lets this query add the type's name to the columns.
        // The LEFT JOIN keeps a unit that has no type; its Toj_NAZIV is then NULL.
        p.vratiSkup(p.upit(
            kJedinice +
                QStringLiteral(", t.Toj_NAZIV FROM Organizacione_Jedinice o "
                               "LEFT JOIN Tipovi_Organizacionih_Jedinica t ON t.Toj_Id = o.Toj_Id "
                               "WHERE o.Oj_Id = :OJId"),
            {idOrganizacijaProcedures(p, "OJId")}));
    });
    regOrganizacijaProcedures("s_OJ_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the new id from the insert itself, so no second query has to look
        // for the row, and postaviIzlaz makes it the procedure's result.
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, Toj_Id, OJ_Id_Roditelj, "
                           "Oj_Sifra, Oj_Naziv, Oj_Opis, Oj_Oznaka) VALUES (:KomId, :TojId, "
                           ":OjIdRoditelj, :Sifra, :Naziv, :Opis, :Oznaka) RETURNING Oj_Id"),
            {idOrganizacijaProcedures(p, "KomId"), idOrganizacijaProcedures(p, "TojId"),
             idOrganizacijaProcedures(p, "OjIdRoditelj"),
             tekstOrganizacijaProcedures(p, "Sifra", 40),
             tekstOrganizacijaProcedures(p, "Naziv", 250),
             tekstOrganizacijaProcedures(p, "Opis", 100),
             tekstOrganizacijaProcedures(p, "Oznaka", 5)}));
    });
    // A change never moves a unit: the parent stays as it was added (and no loop can form).
    regOrganizacijaProcedures("s_OJ_Izmeni", [](PozivProcedure& p) {
        // The firm is not in the SET list either, so a unit stays with the firm it was added to.
        // The widths match those of the insert; change them together.
        p.izvrsi(
            QStringLiteral(
                "UPDATE Organizacione_Jedinice SET Toj_Id = :TojId, Oj_Sifra = :Sifra, "
                "Oj_Naziv = :Naziv, Oj_Opis = :Opis, Oj_Oznaka = :Oznaka WHERE Oj_Id = :OJId"),
            {idOrganizacijaProcedures(p, "TojId"), tekstOrganizacijaProcedures(p, "Sifra", 40),
             tekstOrganizacijaProcedures(p, "Naziv", 250),
             tekstOrganizacijaProcedures(p, "Opis", 100),
             tekstOrganizacijaProcedures(p, "Oznaka", 5), idOrganizacijaProcedures(p, "OJId")});
    });
    // A unit that has units under it or that other rows use stays.
    regOrganizacijaProcedures("s_OJ_Brisi", [](PozivProcedure& p) {
        const Sql::Vez jedinica = idOrganizacijaProcedures(p, "OJId");
        // Units below are looked for first so that this common case gets its own message instead
        // of a table name. The throw leaves the handler before the DELETE is reached.
        if (p.skalar(
                 QStringLiteral(
                     "SELECT COUNT(*) FROM Organizacione_Jedinice WHERE OJ_Id_Roditelj = :OJId"),
                 {jedinica})
                .toLongLong() > 0)
            throw Greska(kIzvorOrganizacijaProcedures,
                         QStringLiteral("Organizaciona jedinica ima podre|ene jedinice."));
        // Covers the tables that refer to units by the schema; the name it finds goes into the
        // message, so the user learns where the unit is used.
        const QString tabela = uUpotrebi(p.db(), QStringLiteral("Organizacione_Jedinice"),
                                         p.pInt(QStringLiteral("@OJId")));
        if (!tabela.isEmpty())
            throw Greska(kIzvorOrganizacijaProcedures,
                         QStringLiteral("Organizaciona jedinica se koristi (") + tabela +
                             QStringLiteral(")."));
        p.izvrsi(QStringLiteral("DELETE FROM Organizacione_Jedinice WHERE Oj_Id = :OJId"),
                 {jedinica});
    });
    regOrganizacijaProcedures("s_OJ_Nadji_Po_Sifri", [](PozivProcedure& p) {
        // MIN gives one value in any case: the lowest id when a code is repeated (7 for units 7
        // and 12) and NULL when no unit has it. The code is cut to 40 characters as on saving, so
        // a longer one still finds the unit stored under its first 40. A unit added without a code
        // holds NULL there and is not found by an empty code.
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT MIN(Oj_Id) FROM Organizacione_Jedinice "
                                    "WHERE Kom_Id = :KomId AND Oj_Sifra = :Sifra"),
                     {idOrganizacijaProcedures(p, "KomId"),
                      {QStringLiteral("Sifra"), p.pText(QStringLiteral("@Sifra")).left(40)}}));
    });
    regOrganizacijaProcedures("s_TOJ_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT Toj_Id, Toj_NAZIV FROM Tipovi_Organizacionih_Jedinica "
                                  "ORDER BY Toj_Id")));
    });
}

// ---- building objects ----

const QString kObjekti = QStringLiteral(
    "SELECT g.Obj_Id, g.Kom_Id, g.Mes_Id, g.Obj_Red_Br, g.Obj_Naziv, g.Obj_Opis, s.MES_NAZIV "
    "FROM Gradjevinski_Objekti g LEFT JOIN Mesta s ON s.Mes_Id = g.Mes_Id ");

void objekti() {
    regOrganizacijaProcedures("s_Gradjevinski_Objekti_Lista", [](PozivProcedure& p) {
        // kObjekti, unlike kJedinice, already ends with its FROM and join, so only the condition
        // is added. An object without a known place stays in the list with a NULL MES_NAZIV.
        // Objects with the same ordinal number follow by id.
        p.vratiSkup(p.upit(
            kObjekti + QStringLiteral("WHERE g.Kom_Id = :KomId ORDER BY g.Obj_Red_Br, g.Obj_Id"),
            {idOrganizacijaProcedures(p, "KomId")}));
    });
    regOrganizacijaProcedures("s_Gradjevinski_Objekti_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kObjekti + QStringLiteral("WHERE g.Obj_Id = :ObjId"),
                           {idOrganizacijaProcedures(p, "ObjId")}));
    });
    regOrganizacijaProcedures("s_Gradjevinski_Objekti_Dodaj", [](PozivProcedure& p) {
        // The id from RETURNING becomes the integer that clsObjekat::Dodaj returns to its caller.
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "INSERT INTO Gradjevinski_Objekti (Kom_Id, Mes_Id, Obj_Red_Br, Obj_Naziv, "
                "Obj_Opis) VALUES (:KomId, :MesId, :RedBr, :Naziv, :Opis) RETURNING Obj_Id"),
            {brojOrganizacijaProcedures(p, "KomId"), idOrganizacijaProcedures(p, "MesId"),
             brojOrganizacijaProcedures(p, "RedBr"), tekstOrganizacijaProcedures(p, "Naziv", 100),
             tekstOrganizacijaProcedures(p, "Opis", 500)}));
    });
    regOrganizacijaProcedures("s_Gradjevinski_Objekti_Izmeni", [](PozivProcedure& p) {
        // Kom_Id is left out on purpose of the key: the object keeps the firm it was added with,
        // and clsObjekat::Izmeni sends no firm.
        p.izvrsi(
            QStringLiteral("UPDATE Gradjevinski_Objekti SET Mes_Id = :MesId, Obj_Red_Br = :RedBr, "
                           "Obj_Naziv = :Naziv, Obj_Opis = :Opis WHERE Obj_Id = :ObjId"),
            {idOrganizacijaProcedures(p, "MesId"), brojOrganizacijaProcedures(p, "RedBr"),
             tekstOrganizacijaProcedures(p, "Naziv", 100),
             tekstOrganizacijaProcedures(p, "Opis", 500), idOrganizacijaProcedures(p, "ObjId")});
    });
    regOrganizacijaProcedures("s_Gradjevinski_Objekti_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Gradjevinski_Objekti WHERE Obj_Id = :ObjId"),
                 {idOrganizacijaProcedures(p, "ObjId")});
    });
}

}  // namespace

// The only name here with external linkage. It has to run before the procedures are called by
// name, as clsObjekat does; a new group of procedures needs its own call here.
void registrujProcedure() {
    jedinice();
    objekti();
}

}  // namespace zorel::masterdata::organizacija
