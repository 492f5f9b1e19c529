// One entry of a procedure's parameter list: name, ADO type, size, value.
#pragma once
#include <QList>
#include <QString>
#include <QVariant>

namespace zorel {

struct Parametar {
    QString ime;
    int tip = 0;
    int velicina = 0;
    QVariant vrednost;
};
using ListaParametara = QList<Parametar>;

}  // namespace zorel
