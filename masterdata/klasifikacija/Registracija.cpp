// Schema, procedures, forms and services of this topic.
namespace zorel::masterdata::klasifikacija {

void Registruj() {}

}  // namespace zorel::masterdata::klasifikacija
