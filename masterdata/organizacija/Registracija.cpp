// Schema, procedures, forms and services of this topic.
namespace zorel::masterdata::organizacija {

void Registruj() {}

}  // namespace zorel::masterdata::organizacija
