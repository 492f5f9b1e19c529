// The procedures of the contracts: header, lines, annexes, allocations to units, public
// procurements, the lookups of the transfer and the credit limit; the contract types and the
// procurement kinds and types are plain code lists of the whole database.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "sales/ugovori/IznosiUgovora.h"

namespace zorel::sales::ugovori {
namespace {

using namespace ParametriProcedure;

// Binds a procedure name to its handler in the catalogue. The name has to match, letter for
// letter, what the clsUgovori methods pass to RunSP and its relatives, as no compiler check links
// the two.
void regUgovoriProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// The scalar "@Output" of a lookup: the value, -1 when there is none.
void izlazIliMinus(PozivProcedure& p, const QVariant& v) {
    // MIN and MAX return a row holding NULL when nothing matches, and that becomes -1. A real 0 is
    // passed on as 0, so a limit of zero can still be told from no limit.
    p.postaviIzlaz(v.isNull() ? QVariant(-1) : v);
}

// Describes a text column of a code list by column name, parameter name and greatest length; the
// remaining members of Polje keep their defaults.
sifarnici::Polje poljeTeksta(const char* kolona, const char* parametar, int duzina) {
    return {.kolona = s(kolona), .parametar = s(parametar), .duzina = duzina};
}

// The code in Tugo_Sifra is what links a type across databases: the transfer of a contract
// compares it with the unit's types and adds the type when the code is missing there.
const sifarnici::Sifarnik kTipoviUgovora{
    .tabela = s("Tipovi_Ugovora"),
    .kljuc = s("Tugo_Id"),
    .parametarKljuca = s("@TugoId"),
    .prefiks = s("s_Tipovi_Ugovora"),
    .izvor = s("BUS.Ugovori"),
    .polja = {poljeTeksta("Tugo_Sifra", "@Sifra", 5), poljeTeksta("Tugo_NAZIV", "@Naziv", 500),
              poljeTeksta("Tugo_Oznaka", "@Oznaka", 50)},
    .sema = {.generisi = true},
};
const sifarnici::Sifarnik kVrsteJavnihNabavki{
    .tabela = s("Vrste_Javnih_Nabavki"),
    .kljuc = s("Vjn_Id"),
    .parametarKljuca = s("@VjnId"),
    .prefiks = s("s_Vrste_Javnih_Nabavki"),
    .izvor = s("BUS.Ugovori"),
    .polja = {poljeTeksta("Vjn_Naziv", "@Naziv", 150), poljeTeksta("Vjn_Oznaka", "@Oznaka", 50)},
    .sema = {.generisi = true},
};
const sifarnici::Sifarnik kTipoviJavnihNabavki{
    .tabela = s("Tipovi_Javnih_Nabavki"),
    .kljuc = s("Tjn_Id"),
    .parametarKljuca = s("@TjnId"),
    .prefiks = s("s_Tipovi_Javnih_Nabavki"),
    .izvor = s("BUS.Ugovori"),
    .polja = {poljeTeksta("Tjn_Naziv", "@Naziv", 150), poljeTeksta("Tjn_Oznaka", "@Oznaka", 50)},
    .sema = {.generisi = true},
};

// ---- Contracts

const char* kNazivFl =
    "CASE WHEN f.Fl_Id IS NULL THEN NULL ELSE "
    "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) END";

// The register's columns with the five amounts. The contracted value is the lines' quantity
// times price; the outgoing-invoiced value the invoices' totals; the rest come from the folders
// that own those documents.
QString listaUgovora(const QString& uslov) {
    // The select list and the joins are built side by side, and each amount's alias must appear in
    // both. Amounts are summed per contract before they are joined; joined directly, a contract
    // with 3 lines and 2 invoices would give 6 rows and count its lines twice.
    QString iznosi = s("COALESCE(sv.Iznos, 0) AS Iznos");
    QString spojevi =
        s("LEFT JOIN (SELECT su.Ugo_Id, SUM(su.Sugo_Kolicina * su.Sugo_Cena) AS Iznos "
          "FROM Stavke_Ugovora su JOIN Ugovori x ON x.Ugo_Id = su.Ugo_Id "
          "WHERE x.Kom_Id = :KomId GROUP BY su.Ugo_Id) sv ON sv.Ugo_Id = u.Ugo_Id "
          "LEFT JOIN (SELECT Ugo_Id, SUM(Zir_Vrednost) AS Iznos FROM Zi_Rac "
          "WHERE Kom_Id = :KomId AND Ugo_Id IS NOT NULL GROUP BY Ugo_Id) ir "
          "ON ir.Ugo_Id = u.Ugo_Id ");
    // Counts only the amounts that have a query, so aliases run d1, d2, d3 without gaps. If
    // Iznos_UR has no query, Placeno_UR becomes d1.
    int i = 0;
    const auto dodaj = [&](const QString& kolona) {
        // The returned text is used as a derived table, so it must yield the columns Ugo_Id and
        // Iznos with one row per contract; a second row would double the contract in the register.
        const QString upit = IznosiUgovora::upit(kolona);
        if (upit.isEmpty()) {
            // The column is still listed, as a constant 0, because s_Ugovori_Vidi selects every
            // amount by name and would fail if one were absent.
            iznosi += s(", 0 AS ") + kolona;
            return;
        }
        const QString a = s("d%1").arg(++i);
        iznosi += s(", COALESCE(") + a + s(".Iznos, 0) AS ") + kolona;
        spojevi += s("LEFT JOIN (") + upit + s(") ") + a + s(" ON ") + a + s(".Ugo_Id = u.Ugo_Id ");
    };
    // These calls fix the column order: contracted, Iznos_UR, Iznos_IR, Placeno_UR, Placeno_IR.
    // Iznos_IR is put in by hand between them because its join is already part of the starting
    // text.
    dodaj(s("Iznos_UR"));
    iznosi += s(", COALESCE(ir.Iznos, 0) AS Iznos_IR");
    dodaj(s("Placeno_UR"));
    dodaj(s("Placeno_IR"));
    // uslov is appended as it stands after the firm's condition, so it must be empty or begin with
    // " AND ", and the caller must bind whatever parameters it names. The lookups are left joins,
    // so a contract without a partner, type or unit still appears.
    return s("SELECT u.Ugo_Id, u.Pl_Id, u.Fl_Id, u.Oj_Id, o.Oj_Sifra, u.Tir_Id, u.Ugo_Red_Br, "
             "u.Ugo_Br_Dok, u.Ugo_Datum, u.Ugo_Naziv, j.Jn_Oznaka, j.Jn_Br_Dok, t.Tugo_Oznaka, "
             "tir.Tir_Oznaka, p.Pl_Naziv, ") +
           s(kNazivFl) +
           s(" AS Fl_Naziv, u.Ugo_Aktivan, u.Ugo_Fakturisanje, u.Ugo_Rok_Placanja, ") + iznosi +
           s(" FROM Ugovori u "
             "LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = u.Oj_Id "
             "LEFT JOIN Javne_Nabavke j ON j.Jn_Id = u.Jn_Id "
             "LEFT JOIN Tipovi_Ugovora t ON t.Tugo_Id = u.Tugo_Id "
             "LEFT JOIN Tipovi_Izlaznih_Racuna tir ON tir.Tir_Id = u.Tir_Id "
             "LEFT JOIN Pravna_Lica p ON p.Pl_Id = u.Pl_Id "
             "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = u.Fl_Id ") +
           spojevi + s("WHERE u.Kom_Id = :KomId") + uslov +
           s(" ORDER BY u.Ugo_Datum, u.Ugo_Red_Br, u.Ugo_Id");
}

// The header's values in the order of the add (the change has the key first and no firm).
Sql::Vezivanja zaglavljeUgovoriProcedures(const PozivProcedure& p) {
    // The order must match kKoloneZaglavlja position by position, because the add and the change
    // pair columns and values by place and not by name. A field added here needs its column at the
    // same place there. The active flag is stored as -1 or 0, so queries should test it with <> 0
    // and not with = 1.
    return {id(p, "JnId"),
            id(p, "TugoId"),
            id(p, "PlId"),
            id(p, "FlId"),
            id(p, "PlIdProizvodjac"),
            id(p, "PlIdPodizvodjac"),
            id(p, "OjId"),
            id(p, "TirId"),
            ceo(p, "RedBr"),
            tekst(p, "BrDok", 30),
            datum(p, "Datum"),
            tekst(p, "Naziv", 150),
            tekst(p, "Opis", 500),
            datum(p, "VaziDo"),
            ceo(p, "RokPlacanja"),
            tekst(p, "NacinIsporuke", 250),
            tekst(p, "RokIsporukeOpis", 250),
            ceo(p, "RokIsporuke"),
            tekst(p, "MestoIsporuke", 250),
            ceo(p, "GarantniRok"),
            datum(p, "DatumRaskida"),
            ceo(p, "OtkazniRok"),
            broj(p, "Cena"),
            {s("Aktivan"), p.pInt(s("@Aktivan")) != 0 ? -1 : 0},
            broj(p, "KreditniLimit"),
            ceo(p, "Fakturisanje")};
}

// The change splits this text at a comma followed by one space, so that separator must be kept
// exactly, also where one string literal ends and the next begins. A missing space would join two
// names and shift all later columns against their values.
const char* kKoloneZaglavlja =
    "Jn_Id, Tugo_Id, Pl_Id, Fl_Id, Pl_Id_Proizvodjac, Pl_Id_Podizvodjac, Oj_Id, Tir_Id, "
    "Ugo_Red_Br, Ugo_Br_Dok, Ugo_Datum, Ugo_Naziv, Ugo_Opis, Ugo_Vazi_Do, Ugo_Rok_Placanja, "
    "Ugo_Nacin_Isporuke, Ugo_Rok_Isporuke_Opis, Ugo_Rok_Isporuke, Ugo_Mesto_Isporuke, "
    "Ugo_Garantni_Rok, Ugo_Datum_Raskida, Ugo_Otkazni_Rok, Ugo_Cena, Ugo_Aktivan, "
    "Ugo_Kreditni_Limit, Ugo_Fakturisanje";

void registrujUgovore() {
    // Without an extra condition the list holds all contracts of the firm. One bound KomId serves
    // each place where the composed query names it.
    regUgovoriProcedures("s_Ugovori_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(listaUgovora({}), {ceo(p, "KomId")}));
    });
    // Runs the same query as s_Ugovori_Lista, so a change in listaUgovora reaches the screen list
    // and the report together.
    regUgovoriProcedures("s_Ugovori_Lista_Za_Izvestaj", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(listaUgovora({}), {ceo(p, "KomId")}));
    });
    // Keeps the contracts tied to a procurement; the amounts are computed as in the full list.
    regUgovoriProcedures("s_Ugovori_JN_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(listaUgovora(s(" AND u.Jn_Id IS NOT NULL")), {ceo(p, "KomId")}));
    });
    // A short list for choosing a contract. It avoids listaUgovora, so none of the amounts is
    // summed, and it is ordered by name and not by date.
    regUgovoriProcedures("s_Ugovori_Izbor", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT u.Ugo_Id, u.Ugo_Br_Dok, u.Ugo_Naziv, j.Jn_Br_Dok, p.Pl_Naziv "
                             "FROM Ugovori u LEFT JOIN Javne_Nabavke j ON j.Jn_Id = u.Jn_Id "
                             "LEFT JOIN Pravna_Lica p ON p.Pl_Id = u.Pl_Id "
                             "WHERE u.Kom_Id = :KomId ORDER BY u.Ugo_Naziv, u.Ugo_Id"),
                           {ceo(p, "KomId")}));
    });
    regUgovoriProcedures("s_Ugovori_Vidi", [](PozivProcedure& p) {
        // The caller passes just the contract, while listaUgovora needs the firm as well, so the
        // firm is read from the contract first. For an unknown key 0 is bound and the outer
        // condition then returns no row.
        const QVariant kom =
            p.skalar(s("SELECT Kom_Id FROM Ugovori WHERE Ugo_Id = :UgoId"), {ceo(p, "UgoId")});
        // u.* gives the stored columns, and the derived table l adds the names and amounts of the
        // register. UgoId is applied both inside and outside, so the inner list is narrowed to the
        // one contract.
        p.vratiSkup(p.upit(
            s("SELECT u.*, t.Tugo_Sifra, t.Tugo_NAZIV, o.Oj_Naziv, tir.Tir_Naziv, l.Oj_Sifra, "
              "l.Jn_Oznaka, l.Jn_Br_Dok, l.Tugo_Oznaka, l.Tir_Oznaka, l.Pl_Naziv, l.Fl_Naziv, "
              "l.Iznos, l.Iznos_UR, l.Iznos_IR, l.Placeno_UR, l.Placeno_IR "
              "FROM Ugovori u LEFT JOIN Tipovi_Ugovora t ON t.Tugo_Id = u.Tugo_Id "
              "LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = u.Oj_Id "
              "LEFT JOIN Tipovi_Izlaznih_Racuna tir ON tir.Tir_Id = u.Tir_Id "
              "LEFT JOIN (") +
                listaUgovora(s(" AND u.Ugo_Id = :UgoId")) +
                s(") l ON l.Ugo_Id = u.Ugo_Id WHERE u.Ugo_Id = :UgoId"),
            {ceo(p, "UgoId"), {s("KomId"), kom.isNull() ? 0 : kom.toInt()}}));
    });
    regUgovoriProcedures("s_Ugovori_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = zaglavljeUgovoriProcedures(p);
        // The firm is put in front to match Kom_Id, which stands before the shared columns in the
        // INSERT below.
        v.prepend(ceo(p, "KomId"));
        QString vrednosti = s(":KomId");
        // Starts at 1 because :KomId is already written. The text grows as ":KomId, :JnId,
        // :TugoId" and so on, in the order of the columns.
        for (int i = 1; i < v.size(); ++i) vrednosti += s(", :") + v[i].ime;
        p.postaviIzlaz(p.skalar(s("INSERT INTO Ugovori (Kom_Id, ") + s(kKoloneZaglavlja) +
                                    s(") VALUES (") + vrednosti + s(") RETURNING Ugo_Id"),
                                v));
    });
    regUgovoriProcedures("s_Ugovori_Izmeni", [](PozivProcedure& p) {
        const Sql::Vezivanja v = zaglavljeUgovoriProcedures(p);
        // Splitting the shared column text gives names with the same indexes as the values, so the
        // first pairs come out as "Jn_Id = :JnId, Tugo_Id = :TugoId". The list must have at least
        // as many columns as v has values, or kolone[i] runs past its end.
        const QStringList kolone = s(kKoloneZaglavlja).split(s(", "));
        QString skup;
        for (int i = 0; i < v.size(); ++i)
            skup += (i ? s(", ") : QString()) + kolone[i] + s(" = :") + v[i].ime;
        // The key is bound last and used only in the condition. The firm is not among the changed
        // columns, so a contract stays with the firm it was added to.
        p.izvrsi(s("UPDATE Ugovori SET ") + skup + s(" WHERE Ugo_Id = :UgoId"),
                 Sql::Vezivanja(v) << ceo(p, "UgoId"));
    });
    regUgovoriProcedures("s_Ugovori_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Ugovori WHERE Ugo_Id = :UgoId"), {ceo(p, "UgoId")});
    });
    // The documents listed are outgoing invoices, marked 'IR' in the first column so that a reader
    // of the set can tell the kind. Dok_Id is the invoice key that s_Ugovori_Lista_Stavki expects
    // as ZirId.
    regUgovoriProcedures("s_Ugovori_Lista_Dokumenata", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT 'IR' AS Dokument, z.Zir_Id AS Dok_Id, z.Zir_Br_Dok AS Br_Dok, "
                             "z.Zir_Datum AS Datum, p.Pl_Naziv, z.Zir_Vrednost AS Iznos "
                             "FROM Zi_Rac z LEFT JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id "
                             "WHERE z.Ugo_Id = :UgoId ORDER BY z.Zir_Datum, z.Zir_Id"),
                           {ceo(p, "UgoId")}));
    });
    // Lines of an outgoing invoice; incoming invoices have none here yet.
    regUgovoriProcedures("s_Ugovori_Lista_Stavki", [](PozivProcedure& p) {
        // Takes the key of an invoice, not of a contract. Lines follow their ordinal, and the key
        // decides between equal ordinals so that the order is stable.
        p.vratiSkup(p.upit(s("SELECT s.Sir_Id AS Stavka_Id, r.Rob_Sifra, r.Rob_NAZIV, "
                             "s.Sir_Kolicina AS Kolicina, s.Sir_Cena AS Cena, "
                             "s.Sir_Vrednost AS Vrednost FROM Si_Rac s "
                             "JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                             "WHERE s.Zir_Id = :ZirId ORDER BY s.Sir_Red_Br, s.Sir_Id"),
                           {ceo(p, "ZirId")}));
    });
    regUgovoriProcedures("s_Ugovori_Nadji_Po_Broju", [](PozivProcedure& p) {
        // MIN makes the answer definite when several contracts of the firm carry the same number:
        // the oldest key wins. The transfer reads anything below 1 as "not in the unit yet".
        izlazIliMinus(p, p.skalar(s("SELECT MIN(Ugo_Id) FROM Ugovori "
                                    "WHERE Kom_Id = :KomId AND Ugo_Br_Dok = :BrDok"),
                                  {ceo(p, "KomId"), tekst(p, "BrDok", 30)}));
    });
    // The highest limit among the partner's active contracts of the firm.
    regUgovoriProcedures("s_Ugovori_Daj_Kreditni_Limit", [](PozivProcedure& p) {
        // An inactive contract doesn't count: with 50,000 on an active contract and 80,000 on an
        // inactive one the result is 50,000. With no active contract the result is -1, which
        // ProveriKreditniLimit treats as no limit.
        izlazIliMinus(p, p.skalar(s("SELECT MAX(Ugo_Kreditni_Limit) FROM Ugovori "
                                    "WHERE Kom_Id = :KomId AND Pl_Id = :PlId "
                                    "AND Ugo_Aktivan <> 0"),
                                  {ceo(p, "KomId"), ceo(p, "PlId")}));
    });
}

// ---- Lines, annexes and allocations

const char* kStavke =
    "SELECT s.Sugo_Id, s.Ugo_Id, s.Augo_Id, s.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, "
    "s.Pl_Id_Proizvodjac, p.Pl_Naziv, s.Sugo_Naziv, s.Sugo_Kolicina, "
    "COALESCE((SELECT SUM(o.Supo_Kolicina) FROM Stavke_Ugovora_Po_Objektima o "
    "WHERE o.Sugo_Id = s.Sugo_Id), 0) AS Rasporedjena_Kolicina, s.Sugo_Cena, s.Sugo_Cena_EUR, "
    "pr.Por_Stopa FROM Stavke_Ugovora s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Porezi pr ON pr.Por_Id = r.Por_Id "
    "LEFT JOIN Pravna_Lica p ON p.Pl_Id = s.Pl_Id_Proizvodjac ";

// The values that adding and changing a line share. The contract and the annex are left out
// because only the add binds them, so a change can't move a line to another contract.
Sql::Vezivanja stavkaUgovoriProcedures(const PozivProcedure& p) {
    return {id(p, "RobId"),      id(p, "PlIdProizvodjac"), tekst(p, "Naziv", 150),
            broj(p, "Kolicina"), broj(p, "Cena"),          broj(p, "CenaEUR")};
}

// The parameter called Naziv ends up in the column Augo_Opis, in the add as well as in the change.
Sql::Vezivanja aneksUgovoriProcedures(const PozivProcedure& p) {
    return {ceo(p, "RedBr"), tekst(p, "BrDok", 15), datum(p, "Datum"), tekst(p, "Naziv", 150)};
}

void registrujStavke() {
    regUgovoriProcedures("s_Stavke_Ugovora_Lista", [](PozivProcedure& p) {
        // AugoId 0 gives the lines of the contract itself, since a null annex is read as 0;
        // another value gives that annex's lines alone. The allocated quantity is summed per line:
        // allocations of 4 and 3 on a line of 10 show 7, and a line without allocations shows 0.
        p.vratiSkup(p.upit(s(kStavke) + s("WHERE s.Ugo_Id = :UgoId AND "
                                          "COALESCE(s.Augo_Id, 0) = :AugoId ORDER BY s.Sugo_Id"),
                           {ceo(p, "UgoId"), ceo(p, "AugoId")}));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Vidi", [](PozivProcedure& p) {
        // Uses the same select as the list, so a single line has the same columns, including the
        // allocated quantity and the tax rate.
        p.vratiSkup(p.upit(s(kStavke) + s("WHERE s.Sugo_Id = :SugoId"), {ceo(p, "SugoId")}));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Dodaj", [](PozivProcedure& p) {
        // The shared values come first and the two keys are appended. That order doesn't matter
        // here, because the SQL names its placeholders, unlike the header's add, where the text is
        // built from the positions.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stavke_Ugovora (Ugo_Id, Augo_Id, Rob_Id, Pl_Id_Proizvodjac, "
              "Sugo_Naziv, Sugo_Kolicina, Sugo_Cena, Sugo_Cena_EUR) VALUES (:UgoId, :AugoId, "
              ":RobId, :PlIdProizvodjac, :Naziv, :Kolicina, :Cena, :CenaEUR) RETURNING Sugo_Id"),
            Sql::Vezivanja(stavkaUgovoriProcedures(p)) << id(p, "UgoId") << id(p, "AugoId")));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Izmeni", [](PozivProcedure& p) {
        // Every shared value is written, so the caller has to send the unchanged ones too;
        // otherwise they are overwritten with whatever the missing parameter yields.
        p.izvrsi(s("UPDATE Stavke_Ugovora SET Rob_Id = :RobId, Pl_Id_Proizvodjac = "
                   ":PlIdProizvodjac, Sugo_Naziv = :Naziv, Sugo_Kolicina = :Kolicina, "
                   "Sugo_Cena = :Cena, Sugo_Cena_EUR = :CenaEUR WHERE Sugo_Id = :SugoId"),
                 Sql::Vezivanja(stavkaUgovoriProcedures(p)) << ceo(p, "SugoId"));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stavke_Ugovora WHERE Sugo_Id = :SugoId"), {ceo(p, "SugoId")});
    });
    // The line of the contract whose article has that code (transfer lookups).
    regUgovoriProcedures("s_Stv_Ugo_Nadji_Po_Sifri", [](PozivProcedure& p) {
        // Limited to one contract, so the same article on another contract isn't found. The code
        // is limited to 5 characters, and -1 means that the contract has no such line, on which
        // the transfer goes on to add it.
        izlazIliMinus(p, p.skalar(s("SELECT MIN(s.Sugo_Id) FROM Stavke_Ugovora s "
                                    "JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                                    "WHERE s.Ugo_Id = :UgoId AND r.Rob_Sifra = :Sifra"),
                                  {ceo(p, "UgoId"), tekst(p, "Sifra", 5)}));
    });

    regUgovoriProcedures("s_Aneksi_Ugovora_Lista", [](PozivProcedure& p) {
        // Annexes follow their ordinal, and the key settles equal ordinals.
        p.vratiSkup(p.upit(s("SELECT * FROM Aneksi_Ugovora WHERE Ugo_Id = :UgoId "
                             "ORDER BY Augo_Red_Br, Augo_Id"),
                           {ceo(p, "UgoId")}));
    });
    regUgovoriProcedures("s_Aneksi_Ugovora_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT * FROM Aneksi_Ugovora WHERE Augo_Id = :AugoId"), {ceo(p, "AugoId")}));
    });
    regUgovoriProcedures("s_Aneksi_Ugovora_Dodaj", [](PozivProcedure& p) {
        // The contract is bound here and not in the shared values, so an annex is tied to its
        // contract once, when it is added.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Aneksi_Ugovora (Ugo_Id, Augo_Red_Br, Augo_Br_Dok, Augo_Datum, "
              "Augo_Opis) VALUES (:UgoId, :RedBr, :BrDok, :Datum, :Naziv) RETURNING Augo_Id"),
            Sql::Vezivanja(aneksUgovoriProcedures(p)) << id(p, "UgoId")));
    });
    regUgovoriProcedures("s_Aneksi_Ugovora_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Aneksi_Ugovora SET Augo_Red_Br = :RedBr, Augo_Br_Dok = :BrDok, "
                   "Augo_Datum = :Datum, Augo_Opis = :Naziv WHERE Augo_Id = :AugoId"),
                 Sql::Vezivanja(aneksUgovoriProcedures(p)) << ceo(p, "AugoId"));
    });
    regUgovoriProcedures("s_Aneksi_Ugovora_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Aneksi_Ugovora WHERE Augo_Id = :AugoId"), {ceo(p, "AugoId")});
    });

    regUgovoriProcedures("s_Stavke_Ugovora_Po_Objektima_Lista", [](PozivProcedure& p) {
        // The unit is a left join, so an allocation whose unit isn't found is still listed, with
        // an empty code and name.
        p.vratiSkup(p.upit(s("SELECT s.Supo_Id, s.Sugo_Id, s.Oj_Id, o.Oj_Sifra, o.Oj_Naziv, "
                             "s.Supo_Kolicina FROM Stavke_Ugovora_Po_Objektima s "
                             "LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = s.Oj_Id "
                             "WHERE s.Sugo_Id = :SugoId ORDER BY o.Oj_Naziv, s.Supo_Id"),
                           {ceo(p, "SugoId")}));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Po_Objektima_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT * FROM Stavke_Ugovora_Po_Objektima WHERE Supo_Id = :SupoId"),
                           {ceo(p, "SupoId")}));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Po_Objektima_Dodaj", [](PozivProcedure& p) {
        // Ties a quantity of one contract line to one unit. Nothing in the statement compares the
        // sum of allocations with the line's quantity; kStavke shows the two side by side.
        p.postaviIzlaz(p.skalar(s("INSERT INTO Stavke_Ugovora_Po_Objektima (Sugo_Id, Oj_Id, "
                                  "Supo_Kolicina) VALUES (:SugoId, :OjId, :Kolicina) "
                                  "RETURNING Supo_Id"),
                                {id(p, "SugoId"), id(p, "OjId"), broj(p, "Kolicina")}));
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Po_Objektima_Izmeni", [](PozivProcedure& p) {
        // Only the quantity changes. To give it to another unit, the allocation is deleted and
        // added again.
        p.izvrsi(s("UPDATE Stavke_Ugovora_Po_Objektima SET Supo_Kolicina = :Kolicina "
                   "WHERE Supo_Id = :SupoId"),
                 {ceo(p, "SupoId"), broj(p, "Kolicina")});
    });
    regUgovoriProcedures("s_Stavke_Ugovora_Po_Objektima_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stavke_Ugovora_Po_Objektima WHERE Supo_Id = :SupoId"),
                 {ceo(p, "SupoId")});
    });
}

// ---- Public procurements

Sql::Vezivanja nabavkaUgovoriProcedures(const PozivProcedure& p) {
    // Shared by the add and the change. Both write their placeholders by name, so these entries
    // may be reordered freely, but a renamed one must be renamed in both statements.
    return {id(p, "VjnId"),    id(p, "TjnId"),        ceo(p, "RedBr"),       tekst(p, "BrDok", 15),
            datum(p, "Datum"), tekst(p, "Opis", 500), tekst(p, "Oznaka", 50)};
}

void registrujNabavke() {
    // The common select of the list and the single view. Both lambdas capture it by value because
    // the catalogue keeps them after this function has returned; a captured reference would then
    // point to a destroyed string.
    const QString kolone =
        s("SELECT n.*, v.Vjn_Naziv, v.Vjn_Oznaka, t.Tjn_Naziv, t.Tjn_Oznaka FROM Javne_Nabavke n "
          "LEFT JOIN Vrste_Javnih_Nabavki v ON v.Vjn_Id = n.Vjn_Id "
          "LEFT JOIN Tipovi_Javnih_Nabavki t ON t.Tjn_Id = n.Tjn_Id ");
    regUgovoriProcedures("s_Javne_Nabavke_Lista", [kolone](PozivProcedure& p) {
        // The list is bound to the firm, while the single view below goes by the key alone.
        p.vratiSkup(p.upit(kolone + s("WHERE n.Kom_Id = :KomId ORDER BY n.Jn_Datum, n.Jn_Red_Br"),
                           {ceo(p, "KomId")}));
    });
    regUgovoriProcedures("s_Javne_Nabavke_Vidi", [kolone](PozivProcedure& p) {
        p.vratiSkup(p.upit(kolone + s("WHERE n.Jn_Id = :JnId"), {ceo(p, "JnId")}));
    });
    regUgovoriProcedures("s_Javne_Nabavke_Dodaj", [](PozivProcedure& p) {
        // KomId is bound in addition to the shared values; the change leaves it out, so a
        // procurement keeps its firm.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Javne_Nabavke (Kom_Id, Vjn_Id, Tjn_Id, Jn_Red_Br, Jn_Br_Dok, Jn_Datum, "
              "Jn_Opis, Jn_Oznaka) VALUES (:KomId, :VjnId, :TjnId, :RedBr, :BrDok, :Datum, "
              ":Opis, :Oznaka) RETURNING Jn_Id"),
            Sql::Vezivanja(nabavkaUgovoriProcedures(p)) << ceo(p, "KomId")));
    });
    regUgovoriProcedures("s_Javne_Nabavke_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Javne_Nabavke SET Vjn_Id = :VjnId, Tjn_Id = :TjnId, Jn_Red_Br = :RedBr, "
                   "Jn_Br_Dok = :BrDok, Jn_Datum = :Datum, Jn_Opis = :Opis, Jn_Oznaka = :Oznaka "
                   "WHERE Jn_Id = :JnId"),
                 Sql::Vezivanja(nabavkaUgovoriProcedures(p)) << ceo(p, "JnId"));
    });
    regUgovoriProcedures("s_Javne_Nabavke_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Javne_Nabavke WHERE Jn_Id = :JnId"), {ceo(p, "JnId")});
    });
    // Procurements of a period with their contracts and the outgoing invoices of a period.
    regUgovoriProcedures("s_Javne_Nabavke_Pregled", [](PozivProcedure& p) {
        // One row comes out per combination of procurement, contract and invoice: two contracts
        // with three invoices each give six rows, with the procurement repeated. The invoice
        // period stands in the join condition and not in WHERE, so procurements and contracts
        // without an invoice in that period stay in the result with null invoice columns.
        p.vratiSkup(
            p.upit(s("SELECT n.Jn_Id, n.Jn_Br_Dok, n.Jn_Datum, n.Jn_Oznaka, n.Jn_Opis, u.Ugo_Id, "
                     "u.Ugo_Br_Dok, u.Ugo_Naziv, u.Ugo_Datum, p.Pl_Naziv, z.Zir_Id, z.Zir_Br_Dok, "
                     "z.Zir_Datum, z.Zir_Vrednost FROM Javne_Nabavke n "
                     "LEFT JOIN Ugovori u ON u.Jn_Id = n.Jn_Id "
                     "LEFT JOIN Pravna_Lica p ON p.Pl_Id = u.Pl_Id "
                     "LEFT JOIN Zi_Rac z ON z.Ugo_Id = u.Ugo_Id AND z.Zir_Datum >= :RacunOd "
                     "AND z.Zir_Datum < :RacunDoSutra "
                     "WHERE n.Kom_Id = :KomId AND n.Jn_Datum >= :Od AND n.Jn_Datum < :DoSutra "
                     "ORDER BY n.Jn_Datum, n.Jn_Id, u.Ugo_Id, z.Zir_Datum, z.Zir_Id"),
                   {ceo(p, "KomId"),
                    {s("Od"), QDateTime(p.pDatum(s("@Od")).date(), QTime(0, 0))},
                    {s("DoSutra"), QDateTime(p.pDatum(s("@Do")).date().addDays(1), QTime(0, 0))},
                    {s("RacunOd"), QDateTime(p.pDatum(s("@RacunOd")).date(), QTime(0, 0))},
                    {s("RacunDoSutra"),
                     QDateTime(p.pDatum(s("@RacunDo")).date().addDays(1), QTime(0, 0))}}));
    });
}

}  // namespace

// The code lists' table texts stand in the folder's schema file.
void registrujSifarnike() {
    // The lists are passed by reference to constants of static lifetime, so they remain valid
    // after this call. A new code list has to be added to this array, or its procedures aren't
    // registered.
    for (const sifarnici::Sifarnik* l :
         {&kTipoviUgovora, &kVrsteJavnihNabavki, &kTipoviJavnihNabavki})
        sifarnici::registruj(*l);
}

// Registers the hand-written procedures. The code lists aren't included, so registrujSifarnike has
// to be called as well before the contract types and the procurement kinds and types can be used.
void registrujProcedure() {
    registrujUgovore();
    registrujStavke();
    registrujNabavke();
}

}  // namespace zorel::sales::ugovori
