// The procedures of the natural persons (s_FL_*) and of their children links.
//
// Ids of 0 or less, empty texts and the zero date are stored as NULL; texts are cut to their
// column's width. A person is domestic when the country of its place is the home country.
// The sales agents are the employed persons. A person still referred to by accounts, phones,
// owners, children links or employments is not deleted.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"

namespace zorel::masterdata::osobe {
namespace {

// One bare name serves both sides: "MesId" is read from the parameter "@MesId" and bound to the
// placeholder ":MesId". The two spellings must therefore agree for every value that goes through
// the helpers below.
QString ime(const char* naziv) { return QLatin1Char('@') + QLatin1String(naziv); }

Sql::Vez idOsobeProcedures(const PozivProcedure& p, const char* naziv) {
    return {QLatin1String(naziv), p.pNull(ime(naziv))};
}
// The cut comes before the empty test and nothing is trimmed, so a text of blanks is stored as
// blanks. With a width of 5, "1234567" is bound as "12345".
Sql::Vez tekstOsobeProcedures(const PozivProcedure& p, const char* naziv, int sirina) {
    const QString t = p.pText(ime(naziv)).left(sirina);
    return {QLatin1String(naziv), t.isEmpty() ? QVariant() : QVariant(t)};
}
// Binds a plain bool, so unlike the other helpers it never binds NULL.
Sql::Vez logickiOsobeProcedures(const PozivProcedure& p, const char* naziv) {
    return {QLatin1String(naziv), p.p(ime(naziv)).toBool()};
}
Sql::Vez datumOsobeProcedures(const PozivProcedure& p, const char* naziv) {
    return {QLatin1String(naziv), p.pNull(ime(naziv))};
}

// A scalar as "@Output": NULL stays none.
QVariant izlaz(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toInt()); }

// The comparison ignores case because table definitions and the names used here differ in it. An
// empty column list gives false, which lets callers ask about tables that may not exist.
bool imaKolonu(const QSqlDatabase& db, const QString& tabela, const QString& kolona) {
    for (const QString& k : Sql::kolone(db, tabela))
        if (k.compare(kolona, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Ends in a blank and has no WHERE or ORDER BY, so each user appends its own tail. The left joins
// keep a person who has no place or no firm.
const QString kLista = QStringLiteral(
    "SELECT f.Fl_Id, f.FL_Sifra, f.FL_PREZIME, f.Fl_Ime_Oca, f.FL_IME, f.Mes_Id, m.MES_NAZIV, "
    "f.Fl_Adresa, f.Fl_JMBG, f.Fl_Broj_LK, f.FL_Zaposlen, f.FL_Datum_Rodjenja, p.Pl_Naziv, "
    "f.Fl_Email "
    "FROM Fizicka_Lica f LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id "
    "LEFT JOIN Pravna_Lica p ON p.Pl_Id = f.Pl_Id_Firma ");

// Mesta is joined three times, for the residence, the birthplace and Mes_Id_SUP. Fl_Naziv survives
// a NULL part: no surname and the name "Ana" give "Ana", as TRIM drops the joining blank. Domaci
// is -1 or 0, and a person without a place or a country gets 0.
const QString kVidi = QStringLiteral(
    "SELECT f.Fl_Id, f.FL_Sifra, f.FL_PREZIME, f.Fl_Ime_Oca, f.FL_IME, f.Fl_Adresa, f.Fl_JMBG, "
    "f.Fl_Broj_LK, f.Fl_LBO, f.FL_Datum_Rodjenja, f.Fl_Telefon, f.Fl_Mobilni, f.Fl_Email, "
    "f.FL_Zaposlen, f.Fl_Pol, f.Fl_Bracno_Stanje, f.Fl_Napomena, f.Mes_Id, f.Ops_Id, f.Mz_Id, "
    "f.Mes_Id_Rodjenja, f.Mes_Id_SUP, f.Pl_Id_Firma, "
    "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) AS Fl_Naziv, "
    "m.MES_NAZIV, m.Mes_Postanski_Broj, o.Ops_NAZIV, r.MES_NAZIV AS MestoRodjenja, "
    "s.MES_NAZIV AS Sup, p.Pl_Naziv, mz.Mz_Naziv AS Mz_NAZIV, "
    "CASE WHEN COALESCE(d.Drz_Maticna, 0) <> 0 THEN -1 ELSE 0 END AS Domaci "
    "FROM Fizicka_Lica f LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id "
    "LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id "
    "LEFT JOIN Mesta r ON r.Mes_Id = f.Mes_Id_Rodjenja LEFT JOIN Mesta s ON s.Mes_Id = "
    "f.Mes_Id_SUP "
    "LEFT JOIN Pravna_Lica p ON p.Pl_Id = f.Pl_Id_Firma "
    "LEFT JOIN Mesne_Zajednice mz ON mz.Mz_Id = f.Mz_Id WHERE f.Fl_Id = :FlId");

// The values of s_FL_Dodaj and s_FL_Izmeni, by column.
Sql::Vezivanja vrednostiOsobeProcedures(const PozivProcedure& p) {
    // These 22 names must match the placeholders of both the INSERT and the UPDATE below. A new
    // column has to be added in all three places. The key FlId is left out because only the update
    // uses it.
    return {idOsobeProcedures(p, "MesId"),
            idOsobeProcedures(p, "OpsId"),
            idOsobeProcedures(p, "MzId"),
            idOsobeProcedures(p, "MesIdRodjenja"),
            idOsobeProcedures(p, "MesIdSUP"),
            idOsobeProcedures(p, "PlIdFirma"),
            tekstOsobeProcedures(p, "Sifra", 5),
            tekstOsobeProcedures(p, "Prezime", 50),
            tekstOsobeProcedures(p, "ImeOca", 30),
            tekstOsobeProcedures(p, "Ime", 30),
            tekstOsobeProcedures(p, "Adresa", 50),
            tekstOsobeProcedures(p, "JMBG", 13),
            tekstOsobeProcedures(p, "BrojLK", 15),
            tekstOsobeProcedures(p, "LBO", 11),
            datumOsobeProcedures(p, "DatumRodjenja"),
            tekstOsobeProcedures(p, "Tel", 30),
            tekstOsobeProcedures(p, "Mobilni", 30),
            tekstOsobeProcedures(p, "Email", 100),
            logickiOsobeProcedures(p, "Zaposlen"),
            logickiOsobeProcedures(p, "Pol"),
            logickiOsobeProcedures(p, "BracnoStanje"),
            tekstOsobeProcedures(p, "Napomena", 255)};
}

// What refers to a person: table and column.
const char* const kReference[][2] = {
    {"Tekuci_Racuni", "Fl_Id"}, {"Telefoni", "Fl_Id"},      {"Telefoni", "Fl_Id_Kontakt_Osoba"},
    {"Vlasnici", "Fl_Id"},      {"Deca", "Fl_Id_Roditelj"}, {"Deca", "Fl_Id_Dete"},
    {"Radi", "Fl_Id"}};

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(QStringLiteral("s_FL_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kLista + QStringLiteral("ORDER BY f.Fl_Id")));
    });
    // COALESCE counts a NULL in FL_Zaposlen as not employed, so such a person is not listed.
    KatalogProcedura::registruj(QStringLiteral("s_FL_Akviziteri_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kLista + QStringLiteral("WHERE COALESCE(f.FL_Zaposlen, 0) <> 0 ORDER BY f.Fl_Id")));
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Vidi"), [](PozivProcedure& p) {
        // The key is matched exactly, so an unknown id gives a set with no rows.
        p.vratiSkup(p.upit(kVidi, {{QStringLiteral("FlId"), p.pInt(QStringLiteral("@FlId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Dodaj"), [](PozivProcedure& p) {
        // RETURNING hands back the new key from the same statement, so no second query has to look
        // for it and another user's insert cannot be mistaken for this one.
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "INSERT INTO Fizicka_Lica (Mes_Id, Ops_Id, Mz_Id, Mes_Id_Rodjenja, Mes_Id_SUP, "
                "Pl_Id_Firma, "
                "FL_Sifra, FL_PREZIME, Fl_Ime_Oca, FL_IME, Fl_Adresa, Fl_JMBG, Fl_Broj_LK, Fl_LBO, "
                "FL_Datum_Rodjenja, Fl_Telefon, Fl_Mobilni, Fl_Email, FL_Zaposlen, Fl_Pol, "
                "Fl_Bracno_Stanje, "
                "Fl_Napomena) VALUES (:MesId, :OpsId, :MzId, :MesIdRodjenja, :MesIdSUP, "
                ":PlIdFirma, :Sifra, "
                ":Prezime, :ImeOca, :Ime, :Adresa, :JMBG, :BrojLK, :LBO, :DatumRodjenja, :Tel, "
                ":Mobilni, "
                ":Email, :Zaposlen, :Pol, :BracnoStanje, :Napomena) RETURNING Fl_Id"),
            vrednostiOsobeProcedures(p)));
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiOsobeProcedures(p);
        // The key is appended to the shared values, since the WHERE clause of the update needs one
        // binding more than the insert.
        v << Sql::Vez{QStringLiteral("FlId"), p.pInt(QStringLiteral("@FlId"))};
        // Each of the 22 columns is overwritten, so a caller must pass the whole person and not
        // only what has changed. An unknown id matches no row and changes nothing.
        p.izvrsi(
            QStringLiteral(
                "UPDATE Fizicka_Lica SET Mes_Id = :MesId, Ops_Id = :OpsId, Mz_Id = :MzId, "
                "Mes_Id_Rodjenja = :MesIdRodjenja, Mes_Id_SUP = :MesIdSUP, Pl_Id_Firma = "
                ":PlIdFirma, "
                "FL_Sifra = :Sifra, FL_PREZIME = :Prezime, Fl_Ime_Oca = :ImeOca, FL_IME = :Ime, "
                "Fl_Adresa = :Adresa, Fl_JMBG = :JMBG, Fl_Broj_LK = :BrojLK, Fl_LBO = :LBO, "
                "FL_Datum_Rodjenja = :DatumRodjenja, Fl_Telefon = :Tel, Fl_Mobilni = :Mobilni, "
                "Fl_Email = :Email, FL_Zaposlen = :Zaposlen, Fl_Pol = :Pol, "
                "Fl_Bracno_Stanje = :BracnoStanje, Fl_Napomena = :Napomena WHERE Fl_Id = :FlId"),
            v);
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Brisi"), [](PozivProcedure& p) {
        const int flId = p.pInt(QStringLiteral("@FlId"));
        // All references are looked up before the DELETE. Deca is checked twice, so a person is
        // held both as a parent and as a child.
        for (const auto& [tabela, kolona] : kReference) {
            // A table or column that this database does not have cannot refer to anyone, and
            // querying it would fail, so the pair is skipped.
            if (!imaKolonu(p.db(), QLatin1String(tabela), QLatin1String(kolona))) continue;
            // Table and column names cannot be bound as values, so they are put into the text.
            // They come only from kReference, while the id stays a bound value.
            const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :FlId")
                                    .arg(QLatin1String(tabela), QLatin1String(kolona));
            // The query selects the constant 1, so a valid value means that at least one row was
            // found. The throw leaves before the DELETE and names the first table hit: a person
            // with both a phone and a child is reported under Telefoni.
            if (p.skalar(sql, {{QStringLiteral("FlId"), flId}}).isValid())
                throw Greska(
                    QStringLiteral("s_FL_Brisi"),
                    QStringLiteral("Fizicko lice se koristi (%1).").arg(QLatin1String(tabela)));
        }
        p.izvrsi(QStringLiteral("DELETE FROM Fizicka_Lica WHERE Fl_Id = :FlId"),
                 {{QStringLiteral("FlId"), flId}});
    });
    // The person's first employment; none while the employees' table is not there.
    KatalogProcedura::registruj(QStringLiteral("s_FL_Daj_ID_Radnika"), [](PozivProcedure& p) {
        // Returning here leaves the output unset, the same result as for a person without
        // employments.
        if (!imaKolonu(p.db(), QStringLiteral("Radi"), QStringLiteral("Fl_Id"))) return;
        // MIN over no rows still yields one row, holding NULL. izlaz keeps that as none, where a
        // bare toInt would turn it into 0 and look like an id.
        p.postaviIzlaz(
            izlaz(p.skalar(QStringLiteral("SELECT MIN(Rad_Id) FROM Radi WHERE Fl_Id = :FlId"),
                           {{QStringLiteral("FlId"), p.pInt(QStringLiteral("@FlId"))}})));
    });
    // The first person with that JMBG; none for an empty JMBG.
    KatalogProcedura::registruj(QStringLiteral("s_FL_Daj_ID_Po_JMBGu"), [](PozivProcedure& p) {
        // Uses the same cut to 13 characters as the add and the change, so the search compares
        // with the form in which the number was stored.
        const Sql::Vez jmbg = tekstOsobeProcedures(p, "JMBG", 13);
        if (jmbg.vrednost.isNull()) return;
        p.postaviIzlaz(izlaz(p.skalar(
            QStringLiteral("SELECT MIN(Fl_Id) FROM Fizicka_Lica WHERE Fl_JMBG = :JMBG"), {jmbg})));
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Dodaj_Dete"), [](PozivProcedure& p) {
        // Both ids go through the helper for NULL ids, and the key of the new link, not of a
        // person, is the output.
        p.postaviIzlaz(
            p.skalar(QStringLiteral("INSERT INTO Deca (Fl_Id_Roditelj, Fl_Id_Dete) "
                                    "VALUES (:FlIdRoditelj, :FlIdDete) RETURNING Dec_Id"),
                     {idOsobeProcedures(p, "FlIdRoditelj"), idOsobeProcedures(p, "FlIdDete")}));
    });
    // Removes the link alone, by its own key; the parent and the child both stay in Fizicka_Lica.
    KatalogProcedura::registruj(QStringLiteral("s_FL_Brisi_Dete"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Deca WHERE Dec_Id = :DecId"),
                 {{QStringLiteral("DecId"), p.pInt(QStringLiteral("@DecId"))}});
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Lista_Dece"), [](PozivProcedure& p) {
        // The inner join leaves out a link whose child is NULL or no longer exists. The names and
        // the birth date are the child's, since the join goes over Fl_Id_Dete.
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT d.Dec_Id, d.Fl_Id_Roditelj, d.Fl_Id_Dete, f.FL_PREZIME, "
                                  "f.FL_IME, f.FL_Datum_Rodjenja FROM Deca d "
                                  "JOIN Fizicka_Lica f ON f.Fl_Id = d.Fl_Id_Dete "
                                  "WHERE d.Fl_Id_Roditelj = :FlId ORDER BY d.Dec_Id"),
                   {{QStringLiteral("FlId"), p.pInt(QStringLiteral("@FlId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Najveci_ID"), [](PozivProcedure& p) {
        // On an empty table MAX gives NULL, and izlaz passes that on as none instead of 0.
        p.postaviIzlaz(izlaz(p.skalar(QStringLiteral("SELECT MAX(Fl_Id) FROM Fizicka_Lica"))));
    });
}

}  // namespace zorel::masterdata::osobe
