// Stock locations, warehouses within a location and the location register.
namespace zorel::stock::lokacije {

void Registruj() {}

}  // namespace zorel::stock::lokacije
