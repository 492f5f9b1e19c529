// The stock posting journal, the posting checks and the posting frame.
namespace zorel::stock::dnevnik {

void Registruj() {}

}  // namespace zorel::stock::dnevnik
