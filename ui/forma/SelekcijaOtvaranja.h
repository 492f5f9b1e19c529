// A register that opens on its selection: the first Show clears the program-wide cancel flag and
// runs the selection; when the selection ends with the flag set the register closes unseen.
#pragma once
#include "ui/forma/Registar.h"

#include <functional>

class QKeyEvent;

namespace zorel {

// The keys of the screens that open on their selection, before the frame's: F5 to F7 do
// nothing, F10 runs `selekcija` as the user's action; true when the key was taken.
bool KljucEkranaLagera(const QString& forma, QKeyEvent* e, const std::function<void()>& selekcija);

// `izabrano` records that the opening selection has run. False when the register closed.
bool OtvoriPoSelekciji(Registar& r, bool& izabrano, const std::function<void()>& selekcija);

}  // namespace zorel
