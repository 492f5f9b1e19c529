#include "stock/nivelacije/Registracija.h"

#include "data/Shema.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/nivelacije/clsNivelacija.h"

namespace zorel::stock::nivelacije {

void registrujProcedure();

void registrujKnjizenje() {
    // Posted again from the journal as the register posts: new selling prices, the row's own
    // number. A levelling made for a document is left out of the journal screen and passed over
    // by the unposting check.
    Knjizenje::registruj(
        QStringLiteral("NIV"),
        {.Proknjizi = [](int& id) { return clsNivelacija().Proknjizi(id, true, 0); },
         .Rasknjizi = [](int& id) { return clsNivelacija().Rasknjizi(id); },
         .zaglavlje = {.tabela = QStringLiteral("Zag_Niv"),
                       .kljuc = QStringLiteral("Zniv_Id"),
                       .proknjizenoRob = QStringLiteral("Zniv_Proknjizeno_Rob"),
                       .oznakaOpisa = QStringLiteral("Nivelacija br. "),
                       .redBr = QStringLiteral("Zniv_Red_Br"),
                       .izvor = QStringLiteral("Zniv_Ident"),
                       .preskocitiURasknjizavanju = true}});
}

void Registruj() {
    Shema::registruj({QStringLiteral("stock.nivelacije"),
                      46,
                      QStringLiteral(":/stock/nivelacije/schema.sql"),
                      {}});
    registrujProcedure();
    registrujKnjizenje();
}

}  // namespace zorel::stock::nivelacije
