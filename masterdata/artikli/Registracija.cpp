// Schema, procedures, forms and services of the articles.
#include "data/Shema.h"
#include "masterdata/artikli/IzvoriPrometa.h"
#include "masterdata/artikli/clsRoba.h"

namespace zorel::masterdata::artikli {

void registrujProcedure();
void registrujForme();
void registrujSerijskeBrojeve();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.artikli"),
                      38,
                      QStringLiteral(":/masterdata/artikli/schema.sql"),
                      {}});
    // This step makes the stamp that NapuniListuZaIzborRobe compares before it reuses its kept
    // list. Without a stamp that list is read from the database on each call.
    Shema::registrujKorakVeze(QStringLiteral("masterdata.artikli"), napraviOznakuIzbora);
    // Registered under a name of its own, apart from the step above.
    Shema::registrujKorakVeze(QStringLiteral("masterdata.artikli.promet"), IzvoriPrometa::obnovi);
    registrujProcedure();
    registrujForme();
    registrujSerijskeBrojeve();
}

}  // namespace zorel::masterdata::artikli
