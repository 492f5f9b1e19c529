// The price-list forms and the class, registered by name with the dispatcher.
namespace zorel::masterdata::cenovnici {

void registrujForme() {}

}  // namespace zorel::masterdata::cenovnici
