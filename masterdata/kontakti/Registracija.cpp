// Bank accounts, phones and e-mail addresses: schema, procedures and choosers.
#include "data/Dijalekt.h"
#include "data/Imena.h"
#include "data/Shema.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"

namespace zorel::masterdata::kontakti {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.kontakti"), 32,
                      QStringLiteral(":/masterdata/kontakti/schema.sql"),
                      [](const QSqlDatabase& db, int verzija) {
                          // The phone types are seeded with their ids.
                          if (verzija == 1)
                              Dijalekt::uskladiIdentitet(db, QStringLiteral("Tipovi_Telefona"),
                                                         QStringLiteral("Tt_Id"));
                      }});
    // The account list carries the salary flag also as Za_Platu: a truth value, so that the
    // readers' "Za_Platu = 1" finds -1 as "Tr_Za_Platu = 1" does.
    Imena::registrujIzDdl(QStringLiteral("CREATE TABLE Tekuci_Racuni (Za_Platu LOGICKI)"));
    registrujProcedure();
    IzborOkvir::registruj(&F_Tekuci_Racun_Izbor::opisPoImenu, {QStringLiteral("Show")});
}

}  // namespace zorel::masterdata::kontakti
