// The repair of the closing rows of outgoing advances that carry no tax rate ("Sredjivanje
// avansa", frmGlavni.SrediAvanseIzlaznih).
#pragma once

namespace zorel::avansi {

// Every Zir_Avansi row without a rate gets one, or is split into one row per rate of its
// invoice or advance; each row's repair stands or falls whole. No message.
void SrediAvanseIzlaznih();

}  // namespace zorel::avansi
