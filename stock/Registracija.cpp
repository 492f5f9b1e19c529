/*
 * Runs the start-up registration of the stock module: the menu, a report, the schema and the
 * procedures first, then the subfolders one after another. At the end it gives the parameter
 * loader a callback that finds the default warehouse. The subfolder functions declared by hand
 * below have no header included here, so a wrong signature shows up at linking.
 */
#include "stock/Registracija.h"

#include "core/parametri/UcitavanjeParametara.h"
#include "data/Shema.h"
#include "stock/korekcije/Registracija.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/lokacije/procedures.h"
#include "stock/nivelacije/Registracija.h"
#include "stock/prenosnice/rptPrenosnica.h"
#include "stock/trebovanja/Registracija.h"

namespace zorel::stock {

void registrujMeni();

namespace lokacije {
void Registruj();
}
namespace pozicije {
void Registruj();
}
namespace dnevnik {
void Registruj();
}
namespace dokumenti {
void Registruj();
}
namespace izbor {
void Registruj();
}
namespace kartica {
void Registruj();
}
namespace lager {
void Registruj();
}
namespace prenosnice {
void Registruj();
}
namespace pocetno {
void Registruj();
}
namespace popis {
void Registruj();
}
namespace interne {
void Registruj();
}
namespace interneotpremnice {
void Registruj();
}

void Registruj() {
    registrujMeni();
    rptPrenosnica::registruj();
    // The ":/" prefix is a Qt resource path, so the schema script is built into the program and
    // not read from disk.
    Shema::registruj({QStringLiteral("stock"), 40, QStringLiteral(":/stock/schema.sql"), {}});
    lokacije::registrujProcedure();
    lokacije::Registruj();
    dokumenti::Registruj();
    dnevnik::Registruj();
    pozicije::Registruj();
    nivelacije::Registruj();
    ispravke::Registruj();
    prenosnice::Registruj();
    interne::Registruj();
    interneotpremnice::Registruj();
    pocetno::Registruj();
    popis::Registruj();
    trebovanja::Registruj();
    korekcije::Registruj();
    izbor::Registruj();
    kartica::Registruj();
    lager::Registruj();
    // The system parameters take the default warehouse from the locations.
    core::parametri::postaviNalazacNasegLagera([]() -> std::optional<int> {
        // The query runs when the callback is called, not during registration.
        clsZLG zlg;
        zlg.NapuniListu({UslovZLG::Obim::NasLagerSvihFirmi});
        // No warehouse gives nullopt, which the caller can tell from an id; with several, the
        // first row wins.
        if (zlg.rsLista.RecordCount() == 0) return std::nullopt;
        zlg.rsLista.MoveFirst();
        return zlg.rsLista.value(QStringLiteral("Zlg_Id")).toInt();
    });
}

}  // namespace zorel::stock
