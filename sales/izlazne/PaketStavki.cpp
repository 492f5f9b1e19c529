/*
 * Collects the recalculations that line saves ask for and runs them once, just before the commit.
 * The outermost batch registers itself in a file-wide pointer, through which the saving code finds
 * it.
 */
#include "sales/izlazne/PaketStavki.h"

#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/clsPrihodi.h"

#include <algorithm>

namespace zorel {
namespace {
PaketStavki* otvoreni = nullptr;
}  // namespace

// tr_ is declared before spoljni_ and so is built first: if the transaction cannot be opened, the
// file-wide pointer has not been touched.
PaketStavki::PaketStavki() : spoljni_(otvoreni) {
    if (!spoljni_) otvoreni = this;
}

PaketStavki::PaketStavki(Transakcija::SaPrvomNaredbom p) : tr_(p), spoljni_(otvoreni) {
    if (!spoljni_) otvoreni = this;
}

PaketStavki::~PaketStavki() {
    // True only for an outermost batch left without Zavrsi; a nested one must not unregister the
    // outer batch.
    if (otvoreni == this) otvoreni = nullptr;
}

void PaketStavki::Zavrsi() {
    // A nested batch skips this block and only confirms its own level. For the outer one the
    // rebuild comes before the commit, so that the recalculated rows belong to the same
    // transaction as the lines.
    if (otvoreni == this) {
        obnovi();
        otvoreni = nullptr;
    }
    tr_.Potvrdi();
}

PaketStavki* PaketStavki::otvoren() { return otvoreni; }

void PaketStavki::dodirni(int zirId, int trId, int porId) {
    if (zirId <= 0 || trId <= 0 || porId <= 0) return;
    // Removing the group before appending it moves a repeated one to the end: saves touching A, B,
    // A leave the order B, A.
    std::erase_if(grupe_, [&](const Grupa& g) {
        return g.zirId == zirId && g.trId == trId && g.porId == porId;
    });
    grupe_.push_back({zirId, trId, porId});
}

void PaketStavki::dodirniIznose(int zirId) {
    if (zirId > 0 && std::find(iznosi_.begin(), iznosi_.end(), zirId) == iznosi_.end())
        iznosi_.push_back(zirId);
}

void PaketStavki::obnovi() {
    // The list is emptied before the work starts, so a second call does not repeat these groups,
    // and a group noted during the rebuild goes into a fresh list instead of the one being walked.
    const std::vector<Grupa> grupe = std::exchange(grupe_, {});
    for (const Grupa& g : grupe) clsPrihodi().FormirajIzRobnog(0, g.zirId, g.trId, g.porId);
    for (int zirId : std::exchange(iznosi_, {})) clsZir::PreracunajIznose(zirId);
}

}  // namespace zorel
