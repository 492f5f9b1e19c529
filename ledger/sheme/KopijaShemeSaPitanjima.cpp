/*
 * Gathers the answers a scheme copy needs and then runs it. PripremiKopiju tells whether the copy
 * can go on and what to ask; the answers are keyed by line id and by bank-account id. The location
 * targets are not among them: the dialog writes them into sheme.rsMapLag, so both steps must use
 * the same sheme object.
 */
#include "ledger/sheme/KopijaShemeSaPitanjima.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "ledger/sheme/MapiranjeLagera.h"
#include "ledger/sheme/clsShemeKnjizenja.h"

#include <QObject>
#include <memory>

namespace zorel {
namespace {

// The account chooser under the caption; the chosen Kon_Id, 0 when none.
int izaberiKonto(const QString& naslov) {
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Konta_Izbor")));
    if (!izbor) return 0;
    if (!naslov.isEmpty()) izbor->setProperty("windowTitle", naslov);
    Modalno::PrikaziModalno(izbor.get());
    return izbor->property("Kon_Id").toInt();
}

}  // namespace

int kopirajShemuSaPitanjima(clsShemeKnjizenja& sheme, int lngKomIdIzvor, int lngZhIdIzvor) {
    const clsShemeKnjizenja::PripremaKopije p = sheme.PripremiKopiju(lngKomIdIzvor, lngZhIdIzvor);
    if (!p.moze) return 0;
    // The user maps the source locations; the copy goes on after either button.
    if (p.mapiranje) {
        RecordSet mapa = sheme.rsMapLag;
        mapa.setFilter(QStringLiteral("Zlg_Id_Izvor > 0"));
        std::unique_ptr<QObject> dijalog(
            modMetod::NapraviFormu(QStringLiteral("Izb_Mapiranje_Lagera")));
        // A null form or one without this interface gives null here; the mapping is then skipped
        // and the copy still runs.
        if (auto* m = dynamic_cast<MapiranjeLagera*>(dijalog.get())) {
            m->postaviMapu(mapa);
            Modalno::PrikaziModalno(dijalog.get());
        }
    }
    clsShemeKnjizenja::OdgovoriKopije o;
    for (const auto& k : p.konta) {
        // Any answer but yes stores nothing for the line, and the copy then leaves that line out.
        if (modOpsti::PrikaziPoruku(
                3, 3, QStringLiteral("Konta"),
                QStringLiteral("Konto ") + k.Kon_Konto +
                    QStringLiteral(" ne postoji! @elite li da odaberete neki drugi?")) !=
            modOpsti::IzlazDa)
            continue;
        if (const int konId = izaberiKonto(QString()); konId > 0) o.konta.insert(k.Sh_Id, konId);
    }
    // Opens the chooser without asking first; a cancelled one means no lines for that bank
    // account.
    for (const auto& r : p.racuni)
        if (const int konId = izaberiKonto(QStringLiteral("Odaberite konto za TR: ") + r.Tr_Broj);
            konId > 0)
            o.racuni.insert(r.Tr_Id, konId);
    return sheme.KopiranjeSemeKnjizenja(lngKomIdIzvor, lngZhIdIzvor, o);
}

}  // namespace zorel
