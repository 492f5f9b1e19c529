// Outgoing invoices: the cash-discount rules.
namespace zorel::sales::izlazne {

void Registruj() {}

}  // namespace zorel::sales::izlazne
