// Schema, procedures, forms and services of this topic.
namespace zorel::masterdata::mesta {

void Registruj() {}

}  // namespace zorel::masterdata::mesta
