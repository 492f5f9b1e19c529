// Connection strings in the ADO style: key=value pairs separated by ';'.
//   Provider=SQLite;Data Source=<file>
//   Provider=PostgreSQL;Server=<host or socket folder>;Port=<n>;Database=<name>;User
//   ID=<u>;Password=<p>
// The older names (Initial Catalog, Data Source as the server, Provider=SQLOLEDB...) of stored
// site strings name a server database too.
#pragma once
#include <QString>

namespace zorel {

struct KonekcioniString {
    enum class Vrsta { Nepoznata, SQLite, PostgreSQL };
    Vrsta vrsta = Vrsta::Nepoznata;
    QString fajl;  // SQLite: the database file as written
    QString server;
    int port = 0;
    QString baza;
    QString korisnik;
    QString lozinka;

    static KonekcioniString parsiraj(const QString& tekst);
    QString tekst() const;

    // SQLite: the file's full path; a relative name lies in the user's data folder, which is
    // created when missing. ":memory:" stays as it is.
    QString putanjaFajla() const;

    // The text with its database (Database or Initial Catalog) set to `baza`, every other part
    // kept as written (a password's reference too); one that names none gets it. A file
    // database's text comes back as it is; a text of no known kind gives an empty text.
    static QString saBazom(const QString& tekst, const QString& baza);

    // The text with the password part left out, for messages.
    static QString bezLozinke(const QString& tekst);
};

}  // namespace zorel
