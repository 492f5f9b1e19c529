// Document numbers an upgrade found repeated and kept (posted documents are never renumbered):
// each document kind registers a read of its repeats at start-up, and a user with the service
// right is told of each kind's once ("Dokumenti sa istim brojem: ...").
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace zorel::PonovljeniBrojevi {

// The repeated numbers of the kind as a reader names them ("IR 00001/26"); empty: none.
using Citanje = std::function<QStringList()>;
void registruj(const QString& vrsta, Citanje citanje);
QStringList vrste();
// The kind's repeats as its reader names them; a failing read raises Greska.
QStringList procitaj(const QString& vrsta);
// The common reader: the distinct values of `kolona` in the rows of `tabela` whose `oznaka`
// (the column the upgrade set on each repeat) is not 0, each as "<vrsta> <number>". The names
// are the code's, checked against the schema.
void registruj(const QString& vrsta, const QString& tabela, const QString& kolona,
               const QString& oznaka);
// The tables the common reader's registrations read.
QStringList tabele();

// "Dokumenti sa istim brojem: " and the numbers.
QString Poruka(const QStringList& brojevi);

// Tells a user with the service right the repeats of the kinds he was not told of yet, and
// records those kinds; nothing for another user, nor when a read fails.
void ObavestiJednom();

}  // namespace zorel::PonovljeniBrojevi
