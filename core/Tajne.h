// Secrets that screens, prints, exports and logs must not show: the password inside a
// connection string and the columns that hold hashes or keys.
//
// Connection strings come in three forms, each recognised by its shape:
//   key=value;key=value          (ADO style; keys Password, Pwd, "... Password", any letter case)
//   key=value key='va lue'       (libpq; key password)
//   postgresql://user:pass@host  (URI)
#pragma once
#include <QString>
#include <QVariant>

#include <exception>

namespace zorel::Tajne {

// What stands in for a secret: always the same, so its length tells nothing.
inline const QString kMaska = QStringLiteral("********");

// The string with the value of every password replaced by kMaska.
QString MaskirajLozinku(const QString& konString);

// The cause of a failure as a message shows it after its text (OpisZaPrikaz), with every
// password masked.
QString UzrokZaPrikaz(const std::exception& e);

// The string to store after an edit of a masked one: a password whose value is still kMaska
// gets the stored string's password back; anything else stays as typed.
QString VratiLozinku(const QString& uneto, const QString& sacuvano);

// Passwords of stored connection strings (the sites of Racunari) are kept apart from the
// database, in the configuration folder ("lozinke.ini", for the program's user alone, mode
// 0600): the stored string carries a reference in the password's place.
//
// The string with each password that is not yet a reference moved into that file and replaced
// by its reference. Greska when the file cannot be written.
QString SkloniLozinku(const QString& konString);
// One password moved into that file: its reference (an empty password stays empty).
QString SkloniVrednostLozinke(const QString& lozinka);
// A password value as a connection uses it: a reference gives the password kept for it (empty
// when this workstation has none), anything else is returned as it is.
QString OtkrijLozinku(const QString& vrednost);
bool JeReferencaLozinke(const QString& vrednost);
// The file that keeps them.
QString FajlLozinki();

// A column of a table that holds a hash, a key or a connection string (letter case ignored).
bool JeTajnaKolona(const QString& tabela, const QString& kolona);

// The value as an overview shows it: a hash or key as kMaska (Null stays Null), a connection
// string with its password masked, anything else unchanged.
QVariant Prikaz(const QString& tabela, const QString& kolona, const QVariant& v);

}  // namespace zorel::Tajne
