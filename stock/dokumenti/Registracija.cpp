// Document types and their booking elements.
namespace zorel::stock::dokumenti {

void Registruj() {}

}  // namespace zorel::stock::dokumenti
