// Currencies, exchange rates, exchange-difference data and interest rates.
namespace zorel::masterdata::valute {

void Registruj() {}

}  // namespace zorel::masterdata::valute
