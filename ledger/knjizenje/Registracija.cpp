// The ledger posting engine: the fixed map of posting document codes, the registry of booking
// values per code and the posting members of clsDokument.
namespace zorel::ledger::knjizenje {

void Registruj() {}

}  // namespace zorel::ledger::knjizenje
