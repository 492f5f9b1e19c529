// Payment methods, card kinds, invoice statuses, payment types and payment references.
namespace zorel::masterdata::placanja {

void Registruj() {}

}  // namespace zorel::masterdata::placanja
