// A register that opens on its selection: the first Show clears the program-wide cancel flag and
// runs the selection; when the selection ends with the flag set the register closes unseen.
#pragma once
#include "ui/forma/Registar.h"

#include <functional>

namespace zorel {

// `izabrano` records that the opening selection has run. False when the register closed.
bool OtvoriPoSelekciji(Registar& r, bool& izabrano, const std::function<void()>& selekcija);

}  // namespace zorel
