// Loading the system parameters into the session (modStart::UcitajParametre).
#pragma once
#include <functional>
#include <optional>

namespace zorel::core::parametri {

// Reads Parametri into the settings of SistemskiParametri, key by key. Without rows nothing
// changes. A key without a row keeps its value (five keys become false); a value that cannot
// be read as the key's type keeps the value too.
void UcitajParametre();

// The default warehouse: the Zlg_Id of the first stock location named "Nas lager" of any firm,
// nothing when there is none. The stock folder installs it; until then the value is kept.
using NalazacNasegLagera = std::function<std::optional<int>()>;
NalazacNasegLagera postaviNalazacNasegLagera(NalazacNasegLagera f);
const NalazacNasegLagera& nalazacNasegLagera();

}  // namespace zorel::core::parametri
