// Schema, procedures, forms and services of the articles.
namespace zorel::masterdata::artikli {

void registrujProcedure();

void Registruj() { registrujProcedure(); }

}  // namespace zorel::masterdata::artikli
