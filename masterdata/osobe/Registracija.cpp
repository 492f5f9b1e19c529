// Schema, procedures, forms and services of this topic.
namespace zorel::masterdata::osobe {

void Registruj() {}

}  // namespace zorel::masterdata::osobe
