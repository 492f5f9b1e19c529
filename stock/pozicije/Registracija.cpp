// Stock positions: receipt and issue at the weighted average, position queries.
namespace zorel::stock::pozicije {

void Registruj() {}

}  // namespace zorel::stock::pozicije
