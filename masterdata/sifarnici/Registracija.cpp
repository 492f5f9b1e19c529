// The code lists: their shared detail dialog and chooser, and each list's declaration.
namespace zorel::masterdata::sifarnici {

void Registruj() {}

}  // namespace zorel::masterdata::sifarnici
