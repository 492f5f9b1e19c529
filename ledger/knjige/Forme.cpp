// The screens of the books by name.
namespace zorel::ledger::knjige {

void registrujForme() {}

}  // namespace zorel::ledger::knjige
