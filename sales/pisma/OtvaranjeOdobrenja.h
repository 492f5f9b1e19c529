// After a credit letter is made from a return: the question whether to open it, and the
// letters' register opened on it.
#pragma once

namespace zorel::pisma {

// Asks "@elite li otvoriti novo knji`no odobrenje?" for a letter made (pisId > 0) and on "Da"
// opens F_Pisma_Lista on it; nothing for none.
void PonudiOtvaranjeOdobrenja(int pisId);

}  // namespace zorel::pisma
