// The screens of consignment sign-offs, opened by name.
namespace zorel::purchasing::odjave {

void registrujEkrane() {}

}  // namespace zorel::purchasing::odjave
