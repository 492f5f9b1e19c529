// The address book, the registration form and the cash-discount rules of the partner card.
namespace zorel::masterdata::partneri {

void registrujAdresar() {}

}  // namespace zorel::masterdata::partneri
