// The repair of the closing rows of incoming advances that carry no tax rate (the incoming half
// of "Sredjivanje avansa", frmGlavni.SrediAvanseUlaznih).
#pragma once

namespace zorel::purchasing::avansi {

// Every Zur_Avansi row without a rate gets the rate of its invoice or advance, or is split into
// one row per rate of their cost rows; each row's repair stands or falls whole. No message.
void SrediAvanseUlaznih();

}  // namespace zorel::purchasing::avansi
