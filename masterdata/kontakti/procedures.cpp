// The procedures of bank accounts, payee accounts, phones, phone types and e-mail addresses.
#include "data/KatalogProcedura.h"
#include "masterdata/kontakti/ElementiSeme.h"

#include <utility>

namespace zorel {
namespace ElementiSeme {
namespace {
// A static inside the function is built at the first call, so the provider can be set or asked for
// even while other globals are still being initialised. It starts empty.
Stavke& tekuce() {
    static Stavke s;
    return s;
}
}  // namespace

// Installs the provider of scheme lines and hands back the previous one, so a caller can put that
// one back later.
Stavke postavi(Stavke s) { return std::exchange(tekuce(), std::move(s)); }

// Without a provider the list is empty, and s_Uplatni_Tekuci_Racuni_Daj_Id then finds no account
// for any element.
QList<int> stavke(const QSqlDatabase& db, const QString& element) {
    return tekuce() ? tekuce()(db, element) : QList<int>{};
}
}  // namespace ElementiSeme

namespace masterdata::kontakti {
namespace {

// One name serves both sides: "PlId" reads the parameter @PlId and binds :PlId in the SQL, so the
// name must match the caller's parameter and the placeholder. This variant reads through pNull and
// is used for the keys that inserts and updates write; keys that select rows go through broj.
Sql::Vez idKontaktiProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pNull(QLatin1Char('@') + QLatin1String(ime))};
}
// toBool makes every non-zero number true, so -1 and 1 bind alike.
Sql::Vez logicki(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime)).toBool()};
}
// Cuts the text to the given width and writes an empty one as Null. With width 30, a text of 35
// characters keeps its first 30, and "" becomes Null, so clearing a field in a form clears the
// column.
Sql::Vez tekstKontaktiProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    const QString t = p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina);
    return {QLatin1String(ime), t.isEmpty() ? QVariant() : QVariant(t)};
}
// Binds a plain integer, for the keys in WHERE clauses and for the ordinal number.
Sql::Vez broj(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}

// Shared head of the account queries; each procedure appends its WHERE directly, so the trailing
// space must stay. The bank is itself a row of Pravna_Lica, and the LEFT JOIN keeps an account
// without a matching bank, with Banka as Null. Tr_Za_Platu comes out under two names, so a reader
// of either column finds it.
const QString kRacun = QStringLiteral(
    "SELECT t.Tr_Id, t.Bank_Id, t.Pl_Id, t.Fl_Id, t.Rad_Id, t.Tr_Broj, t.Tr_Knjizica, "
    "t.Tr_Za_Platu, t.Tr_Za_Platu AS Za_Platu, t.Tr_PodRacun, t.Tr_Posebna_Isplata, t.Tr_Red_Br, "
    "t.Tr_Iban, t.Tr_Swift, t.Tr_Za_Stampu, b.Pl_Naziv AS Banka "
    "FROM Tekuci_Racuni t LEFT JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id ");

// Payee accounts with the account number and the name of the subkind beside their ids. Both joins
// are LEFT, so a row whose account or subkind is missing is still listed and can be corrected or
// deleted.
const QString kUplatni = QStringLiteral(
    "SELECT u.Utr_Id, u.Sop_Id, u.Vpr_Id, u.Tr_Id, u.Utr_Osnivac, u.Utr_Radnik, u.Utr_Trudnica, "
    "u.Utr_Bolovanje, t.Tr_Broj, v.Vpr_NAZIV FROM Uplatni_Tekuci_Racuni u "
    "LEFT JOIN Tekuci_Racuni t ON t.Tr_Id = u.Tr_Id LEFT JOIN Podvrste_Pravnih_Lica v ON v.Vpr_Id "
    "= u.Vpr_Id ");

// Fl_Naziv is the name of the contact person, not of the phone's owner. COALESCE is needed because
// joining text with Null gives Null: a surname without a first name would otherwise vanish. TRIM
// then removes the space left over, so "Ana" with no surname gives "Ana", and no contact person
// gives an empty text.
const QString kTelefon = QStringLiteral(
    "SELECT t.Tel_Id, t.Tt_Id, t.Pl_Id, t.Fl_Id, t.Fl_Id_Kontakt_Osoba, t.Tel_Broj, "
    "t.Tel_Napomena, t.Tel_Za_Stampu, tt.Tt_NAZIV, "
    "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) AS Fl_Naziv "
    "FROM Telefoni t LEFT JOIN Tipovi_Telefona tt ON tt.Tt_Id = t.Tt_Id "
    "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = t.Fl_Id_Kontakt_Osoba ");

// The LEFT JOIN keeps an address tied to no organisational unit, with Oj_Naziv as Null.
const QString kEPosta = QStringLiteral(
    "SELECT e.Ep_Id, e.Pl_Id, e.Oj_Id, e.Ep_Adresa, e.Ep_Napomena, e.Ep_Za_Stampu, o.Oj_Naziv "
    "FROM E_Posta e LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = e.Oj_Id ");

// Each lambda is the body of one procedure and is found by its name, so a renamed procedure must
// be renamed at its callers as well.
void racuni() {
    KatalogProcedura::registruj(QStringLiteral("s_Tekuci_Racuni_Lista"), [](PozivProcedure& p) {
        // The caller gives one owner and 0 for the other. A Null owner column equals nothing, not
        // even 0, so the OR does not bring in rows merely because their other owner is Null.
        p.vratiSkup(p.upit(
            kRacun + QStringLiteral("WHERE t.Pl_Id = :PlId OR t.Fl_Id = :FlId ORDER BY t.Tr_Id"),
            {broj(p, "PlId"), broj(p, "FlId")}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Tekuci_Racuni_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kRacun + QStringLiteral("WHERE t.Tr_Id = :TrId"), {broj(p, "TrId")}));
    });
    // The number as typed or without its dashes: a statement file gives the 18 digits of an
    // account stored as 3-13-2.
    KatalogProcedura::registruj(
        QStringLiteral("s_Tekuci_Racuni_Lista_Po_Broju"), [](PozivProcedure& p) {
            // The stored number is compared as it stands and also without dashes, against the
            // typed text treated the same way. Stored 1-23-4 is found by 1-23-4, by 1234 and also
            // by 12-34. Several accounts may match, and the lowest Tr_Id comes first.
            p.vratiSkup(p.upit(
                kRacun + QStringLiteral("WHERE t.Tr_Broj = :Broj OR REPLACE(t.Tr_Broj, '-', '') = "
                                        ":Bez ORDER BY t.Tr_Id"),
                {{QStringLiteral("Broj"), p.pText(QStringLiteral("@Broj"))},
                 {QStringLiteral("Bez"),
                  p.pText(QStringLiteral("@Broj")).remove(QLatin1Char('-'))}}));
        });
    // A new account is neither a savings book nor flagged for anything.
    KatalogProcedura::registruj(QStringLiteral("s_Tekuci_Racuni_Dodaj"), [](PozivProcedure& p) {
        // RETURNING hands the new key to skalar, and postaviIzlaz passes it on as the procedure's
        // result. Iban and Swift are not among the inserted columns; they are written by
        // s_Tekuci_Racuni_Izmeni.
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Fl_Id, Rad_Id, Tr_Broj, Tr_Knjizica, "
                "Tr_Za_Platu, Tr_PodRacun, Tr_Posebna_Isplata, Tr_Red_Br, Tr_Za_Stampu) "
                "VALUES (:BankId, :PlId, :FlId, :RadId, :Broj, 0, 0, 0, 0, 0, 0) RETURNING Tr_Id"),
            {idKontaktiProcedures(p, "BankId"), idKontaktiProcedures(p, "PlId"),
             idKontaktiProcedures(p, "FlId"), idKontaktiProcedures(p, "RadId"),
             tekstKontaktiProcedures(p, "Broj", 30)}));
    });
    // Every value of the account is written: a caller sends the current ones it keeps.
    KatalogProcedura::registruj(QStringLiteral("s_Tekuci_Racuni_Izmeni"), [](PozivProcedure& p) {
        // Pl_Id and Fl_Id are not in the SET list, so a change cannot move an account to another
        // owner. An empty Iban, Swift or number is written as Null and so erases the stored one.
        p.izvrsi(QStringLiteral("UPDATE Tekuci_Racuni SET Bank_Id = :BankId, Tr_Broj = :Broj, "
                                "Tr_Knjizica = :Knjizica, Rad_Id = :RadId, Tr_Za_Platu = :ZaPlatu, "
                                "Tr_PodRacun = :Podracun, Tr_Posebna_Isplata = :PosebnaIsplata, "
                                "Tr_Red_Br = :RedBr, Tr_Iban = :Iban, Tr_Swift = :Swift, "
                                "Tr_Za_Stampu = :ZaStampu WHERE Tr_Id = :TrId"),
                 {idKontaktiProcedures(p, "BankId"), tekstKontaktiProcedures(p, "Broj", 30),
                  logicki(p, "Knjizica"), idKontaktiProcedures(p, "RadId"), logicki(p, "ZaPlatu"),
                  logicki(p, "Podracun"), logicki(p, "PosebnaIsplata"), broj(p, "RedBr"),
                  tekstKontaktiProcedures(p, "Iban", 70), tekstKontaktiProcedures(p, "Swift", 70),
                  logicki(p, "ZaStampu"), broj(p, "TrId")});
    });
    // The payee accounts that name the account go with it.
    KatalogProcedura::registruj(QStringLiteral("s_Tekuci_Racuni_Brisi"), [](PozivProcedure& p) {
        // The referring rows go first: in the other order they would for a moment name an account
        // that is gone, which a foreign key would refuse.
        p.izvrsi(QStringLiteral("DELETE FROM Uplatni_Tekuci_Racuni WHERE Tr_Id = :TrId"),
                 {broj(p, "TrId")});
        p.izvrsi(QStringLiteral("DELETE FROM Tekuci_Racuni WHERE Tr_Id = :TrId"),
                 {broj(p, "TrId")});
    });
}

void uplatniRacuni() {
    KatalogProcedura::registruj(
        QStringLiteral("s_Uplatni_Tekuci_Racuni_Lista"), [](PozivProcedure& p) {
            // Lists the payee accounts of one scheme line, in the order of their keys.
            p.vratiSkup(
                p.upit(kUplatni + QStringLiteral("WHERE u.Sop_Id = :SopId ORDER BY u.Utr_Id"),
                       {broj(p, "SopId")}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Uplatni_Tekuci_Racuni_Vidi"), [](PozivProcedure& p) {
            p.vratiSkup(
                p.upit(kUplatni + QStringLiteral("WHERE u.Utr_Id = :UtrId"), {broj(p, "UtrId")}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Uplatni_Tekuci_Racuni_Dodaj"), [](PozivProcedure& p) {
            // A new row starts with all four flags at 0, since the caller gives none. Until
            // s_Uplatni_Tekuci_Racuni_Izmeni sets them, the search by flags finds it only when all
            // four are asked for as false.
            p.postaviIzlaz(p.skalar(
                QStringLiteral(
                    "INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id, Utr_Osnivac, "
                    "Utr_Radnik, "
                    "Utr_Trudnica, Utr_Bolovanje) VALUES (:SopId, :VprId, :TrId, 0, 0, 0, 0) "
                    "RETURNING Utr_Id"),
                {idKontaktiProcedures(p, "SopId"), idKontaktiProcedures(p, "VprId"),
                 idKontaktiProcedures(p, "TrId")}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Uplatni_Tekuci_Racuni_Izmeni"), [](PozivProcedure& p) {
            // The whole row is written, flags included, so the caller sends the current values of
            // those it does not change.
            p.izvrsi(
                QStringLiteral(
                    "UPDATE Uplatni_Tekuci_Racuni SET Sop_Id = :SopId, Vpr_Id = :VprId, "
                    "Tr_Id = :TrId, Utr_Osnivac = :Osnivac, Utr_Radnik = :Radnik, "
                    "Utr_Trudnica = :Trudnica, Utr_Bolovanje = :Bolovanje WHERE Utr_Id = :UtrId"),
                {idKontaktiProcedures(p, "SopId"), idKontaktiProcedures(p, "VprId"),
                 idKontaktiProcedures(p, "TrId"), logicki(p, "Osnivac"), logicki(p, "Radnik"),
                 logicki(p, "Trudnica"), logicki(p, "Bolovanje"), broj(p, "UtrId")});
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Uplatni_Tekuci_Racuni_Brisi"), [](PozivProcedure& p) {
            // Removes only the link between the scheme line and the account; the row in
            // Tekuci_Racuni stays.
            p.izvrsi(QStringLiteral("DELETE FROM Uplatni_Tekuci_Racuni WHERE Utr_Id = :UtrId"),
                     {broj(p, "UtrId")});
        });
    // The payee account of an element's scheme lines for the subkind and the four flags; Null
    // when there is none.
    KatalogProcedura::registruj(
        QStringLiteral("s_Uplatni_Tekuci_Racuni_Daj_Id"), [](PozivProcedure& p) {
            // These five values are the same for every scheme line, so they are bound once and
            // copied in the loop, where only SopId is added.
            const Sql::Vezivanja v = {broj(p, "VprId"), logicki(p, "Osnivac"), logicki(p, "Radnik"),
                                      logicki(p, "Trudnica"), logicki(p, "Bolovanje")};
            // Stays invalid when the element has no scheme lines, since the loop then does not run
            // at all.
            QVariant nadjen;
            // The order of the lines given by the provider counts: the first line with a matching
            // row wins, even if a later line has a row with a smaller key.
            for (int sopId : ElementiSeme::stavke(p.db(), p.pText(QStringLiteral("@Element")))) {
                Sql::Vezivanja vs = v;
                vs.push_back({QStringLiteral("SopId"), sopId});
                // The flags must agree exactly: a row flagged for Radnik is not found when Radnik
                // is asked for as false. COALESCE lets a Null flag count as 0. MIN settles
                // duplicates, so of matching rows 7 and 9 the result is 7; with no match it still
                // returns one row, holding Null.
                nadjen = p.skalar(
                    QStringLiteral(
                        "SELECT MIN(Utr_Id) FROM Uplatni_Tekuci_Racuni WHERE Sop_Id = :SopId "
                        "AND Vpr_Id = :VprId AND COALESCE(Utr_Osnivac, 0) = :Osnivac "
                        "AND COALESCE(Utr_Radnik, 0) = :Radnik "
                        "AND COALESCE(Utr_Trudnica, 0) = :Trudnica "
                        "AND COALESCE(Utr_Bolovanje, 0) = :Bolovanje"),
                    vs);
                // Because MIN over no rows gives Null and not an empty result, the test for Null
                // is what sends the search on to the next scheme line.
                if (nadjen.isValid() && !nadjen.isNull()) break;
            }
            // The result is the key of the payee row (Utr_Id), not of the bank account;
            // s_Uplatni_Tekuci_Racuni_Vidi gives the account for it.
            p.postaviIzlaz(nadjen);
        });
}

void telefoni() {
    KatalogProcedura::registruj(QStringLiteral("s_Telefoni_Lista"), [](PozivProcedure& p) {
        // Works as the listing of accounts does: one owner is given and the other is 0, and a Null
        // owner column does not match that 0.
        p.vratiSkup(p.upit(
            kTelefon + QStringLiteral("WHERE t.Pl_Id = :PlId OR t.Fl_Id = :FlId ORDER BY t.Tel_Id"),
            {broj(p, "PlId"), broj(p, "FlId")}));
    });
    // The phones of every legal person (and those of the person 0, which each one lists).
    KatalogProcedura::registruj(
        QStringLiteral("s_Telefoni_Lista_Pravnih_Lica"), [](PozivProcedure& p) {
            // Comparing Null with 0 is not true, so a phone with neither owner stored is left out
            // of this list.
            p.vratiSkup(p.upit(kTelefon + QStringLiteral("WHERE t.Pl_Id > 0 OR "
                                                         "t.Fl_Id = 0 ORDER BY "
                                                         "t.Tel_Id")));
        });
    KatalogProcedura::registruj(QStringLiteral("s_Telefoni_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kTelefon + QStringLiteral("WHERE t.Tel_Id = :TelId"), {broj(p, "TelId")}));
    });
    // A new phone is printed on documents until the user says otherwise.
    KatalogProcedura::registruj(QStringLiteral("s_Telefoni_Dodaj"), [](PozivProcedure& p) {
        // The print flag is inserted as -1, while s_Telefoni_Izmeni binds a bool; code that reads
        // the column should test for non-zero, not for one fixed value.
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "INSERT INTO Telefoni (Tt_Id, Pl_Id, Fl_Id, Fl_Id_Kontakt_Osoba, Tel_Broj, "
                "Tel_Napomena, Tel_Za_Stampu) VALUES (:TtId, :PlId, :FlId, :FlIdKontaktOsoba, "
                ":Broj, :Napomena, -1) RETURNING Tel_Id"),
            {idKontaktiProcedures(p, "TtId"), idKontaktiProcedures(p, "PlId"),
             idKontaktiProcedures(p, "FlId"), idKontaktiProcedures(p, "FlIdKontaktOsoba"),
             tekstKontaktiProcedures(p, "Broj", 50), tekstKontaktiProcedures(p, "Napomena", 70)}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Telefoni_Izmeni"), [](PozivProcedure& p) {
        // Changes everything but the owner. An empty number or note is stored as Null, and a text
        // beyond 50 or 70 characters is cut, as when adding.
        p.izvrsi(
            QStringLiteral(
                "UPDATE Telefoni SET Tt_Id = :TtId, Fl_Id_Kontakt_Osoba = :FlIdKontaktOsoba, "
                "Tel_Broj = :Broj, Tel_Napomena = :Napomena, Tel_Za_Stampu = :ZaStampu "
                "WHERE Tel_Id = :TelId"),
            {idKontaktiProcedures(p, "TtId"), idKontaktiProcedures(p, "FlIdKontaktOsoba"),
             tekstKontaktiProcedures(p, "Broj", 50), tekstKontaktiProcedures(p, "Napomena", 70),
             logicki(p, "ZaStampu"), broj(p, "TelId")});
    });
    KatalogProcedura::registruj(QStringLiteral("s_Telefoni_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Telefoni WHERE Tel_Id = :TelId"), {broj(p, "TelId")});
    });
}

void ePosta() {
    KatalogProcedura::registruj(QStringLiteral("s_E_Posta_Lista"), [](PozivProcedure& p) {
        // Addresses are looked up by partner alone; the organisational unit is only shown beside
        // them.
        p.vratiSkup(p.upit(kEPosta + QStringLiteral("WHERE e.Pl_Id = :PlId ORDER BY e.Ep_Id"),
                           {broj(p, "PlId")}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_E_Posta_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kEPosta + QStringLiteral("WHERE e.Ep_Id = :EpId"), {broj(p, "EpId")}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_E_Posta_Dodaj"), [](PozivProcedure& p) {
        // Both texts are cut to 250 characters and stored as Null when empty; the new Ep_Id is the
        // procedure's result.
        p.postaviIzlaz(
            p.skalar(QStringLiteral(
                         "INSERT INTO E_Posta (Pl_Id, Oj_Id, Ep_Adresa, Ep_Napomena, Ep_Za_Stampu) "
                         "VALUES (:PlId, :OjId, :Adresa, :Napomena, :ZaStampu) RETURNING Ep_Id"),
                     {idKontaktiProcedures(p, "PlId"), idKontaktiProcedures(p, "OjId"),
                      tekstKontaktiProcedures(p, "Adresa", 250),
                      tekstKontaktiProcedures(p, "Napomena", 250), logicki(p, "ZaStampu")}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_E_Posta_Izmeni"), [](PozivProcedure& p) {
        // Pl_Id is not written, so an address stays with its partner, though it can move to
        // another organisational unit.
        p.izvrsi(
            QStringLiteral(
                "UPDATE E_Posta SET Oj_Id = :OjId, Ep_Adresa = :Adresa, Ep_Napomena = :Napomena, "
                "Ep_Za_Stampu = :ZaStampu WHERE Ep_Id = :EpId"),
            {idKontaktiProcedures(p, "OjId"), tekstKontaktiProcedures(p, "Adresa", 250),
             tekstKontaktiProcedures(p, "Napomena", 250), logicki(p, "ZaStampu"), broj(p, "EpId")});
    });
    KatalogProcedura::registruj(QStringLiteral("s_E_Posta_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM E_Posta WHERE Ep_Id = :EpId"), {broj(p, "EpId")});
    });
}

}  // namespace

// Puts all the procedures of this group into the catalogue. A new group needs its call here, or
// its procedures are not registered.
void registrujProcedure() {
    racuni();
    uplatniRacuni();
    telefoni();
    ePosta();
}

}  // namespace masterdata::kontakti
}  // namespace zorel
