// The price levellings and corrections: schema, procedures and their descriptors. Registruj
// registers the descriptor; the members below register one of its entries alone, over a test's
// stand-in.
#pragma once

namespace zorel::stock::nivelacije {
void Registruj();
// "NIV" in the stock posting registry (the journal's dispatch and checks).
void registrujKnjizenje();
// "NIV" as a stock-card movement source.
void registrujIzvorKartice();
}  // namespace zorel::stock::nivelacije

namespace zorel::stock::ispravke {
void Registruj();
// "ISPR" in the stock posting registry.
void registrujKnjizenje();
// "ISPR" as a stock-card movement source.
void registrujIzvorKartice();
}  // namespace zorel::stock::ispravke
