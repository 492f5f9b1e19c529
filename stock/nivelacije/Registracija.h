// The price levellings: schema, procedures and their place in the stock posting registry.
#pragma once

namespace zorel::stock::nivelacije {
void Registruj();
// Registers "NIV" with the stock posting registry (the journal's dispatch and checks).
void registrujKnjizenje();
// Registers "NIV" as a stock-card movement source.
void registrujIzvorKartice();
}  // namespace zorel::stock::nivelacije

namespace zorel::stock::ispravke {
void Registruj();
// Registers "ISPR" with the stock posting registry.
void registrujKnjizenje();
// Registers "ISPR" as a stock-card movement source.
void registrujIzvorKartice();
}  // namespace zorel::stock::ispravke
