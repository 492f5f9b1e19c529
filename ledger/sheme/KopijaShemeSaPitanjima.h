// The copy of a posting scheme from another firm run for the screen that started it: before the
// copy writes, the user maps the source firm's stock locations, is asked for each line whose
// account the active firm lacks whether to choose another one, and chooses an account for each of
// the firm's own bank accounts (bank statements); clsShemeKnjizenja then copies with the answers.
#pragma once

namespace zorel {

class clsShemeKnjizenja;

// The new Zh_Id; 0 when nothing was copied.
int kopirajShemuSaPitanjima(clsShemeKnjizenja& sheme, int lngKomIdIzvor, int lngZhIdIzvor);

}  // namespace zorel
