// The tool of the asset registers that repeats the current record for the assets of the
// following inventory numbers.
#pragma once
#include <QString>
#include <functional>

namespace zorel::assets {

// The question naming the asset ("Jeste li sigurni da `elite dodati niz inventarnih brojeva za "
// + naziv + " ?", title "OS"; anything but "Da" ends it), the count asked with Izb_Broj (0 or a
// cancel ends it), then for each of that many ordinals from `prviRedBr` the next inventory number
// (the whole-number value of the previous one, from `broj`, plus 1) and the firm's asset that
// carries it: `dodaj(osId, broj, redBr)`, or "Inventarni broj: " + broj + " ne postoji!" (title
// "Aktivnosti") and that ordinal skipped. False when the user gave up.
bool NaredniInventarniBrojevi(const QString& naziv, QString broj, int prviRedBr,
                              const std::function<void(int, const QString&, int)>& dodaj);

}  // namespace zorel::assets
