// What the program's start-up installs, read back by name: each hook as the function or object
// it holds (its type's name; a plain function also by its address), each registry entry as what
// it holds (its SQL, its functions). Two readings taken around a test show what the test left
// replaced.
#pragma once
#include <QString>
#include <map>

namespace zorel::test {

// "hook" or "registry/key" -> what it holds.
using SnimakPrograma = std::map<QString, QString>;

SnimakPrograma snimiProgram();

// One line per name that differs: the name, what it held and what it holds; empty when none.
QString razlike(const SnimakPrograma& pre, const SnimakPrograma& posle);

}  // namespace zorel::test
