#include "stock/nivelacije/Registracija.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/ispravke/F_Ispravka_Det.h"
#include "stock/ispravke/F_Ispravka_Lista.h"
#include "stock/ispravke/clsIspravka.h"

namespace zorel::stock::ispravke {

void registrujProcedure();

void registrujKnjizenje() {
    // Posted again from the journal in a transaction of its own, keeping its row's number. A
    // correction made for a document is left out of the journal screen.
    Knjizenje::registruj(QStringLiteral("ISPR"),
                         {.Proknjizi = [](int& id) { return clsIspravka().Proknjizi(id, true, 0); },
                          .Rasknjizi = [](int& id) { return clsIspravka().Rasknjizi(id); },
                          .zaglavlje = {.tabela = QStringLiteral("Zag_Ispravka"),
                                        .kljuc = QStringLiteral("Zispr_Id"),
                                        .proknjizenoRob = QStringLiteral("Zispr_Proknjizeno"),
                                        .oznakaOpisa = QStringLiteral("Ispravka br. "),
                                        .redBr = QStringLiteral("Zispr_Red_Br"),
                                        .izvor = QStringLiteral("Zispr_Ident")}});
}

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.ispravke"), 47, QStringLiteral(":/stock/ispravke/schema.sql"), {}});
    registrujProcedure();
    registrujKnjizenje();
    modMetod::registruj(QStringLiteral("F_Ispravka_Lista"),
                        {[] { return new F_Ispravka_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ispravka_Det"),
                        {[] { return new F_Ispravka_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::stock::ispravke
