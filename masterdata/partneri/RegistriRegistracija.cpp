// The partner and person registers.
namespace zorel::masterdata::partneri {

void registrujRegistre() {}

}  // namespace zorel::masterdata::partneri
