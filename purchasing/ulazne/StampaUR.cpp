/*
 * Builds the numbered label rows that head the register's printed list, leaving out the supplier
 * or period when none is chosen.
 */
#include "purchasing/ulazne/StampaUR.h"

#include "data/Tekst.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaUR {
namespace {
// A null date or one in 1900 or earlier counts as not set.
bool postavljen(const QDateTime& d) { return d.isValid() && d.date().year() > 1900; }
}  // namespace

RecordSet LabeleListe(bool inostrani, int plId, const QString& plNaziv, const QDateTime& knjOd,
                      const QDateTime& knjDo) {
    RecordSet l = modStampa::NoviRsLabele();
    // Numbers rise only with rows added, so without a supplier the period is row 2, not 3.
    int rb = 0;
    l.dodajRed({++rb, s("Tip:"), s(inostrani ? "Inostrani ra~uni" : "Doma}i ra~uni")});
    if (plId >= 1) l.dodajRed({++rb, s("Dobavlja~:"), plNaziv});
    if (postavljen(knjOd) || postavljen(knjDo)) {
        QString t;
        if (postavljen(knjOd)) t += s(" Od: ") + knjOd.toString(s("dd.MM.yyyy"));
        if (postavljen(knjDo)) t += s("  Do: ") + knjDo.toString(s("dd.MM.yyyy"));
        l.dodajRed({++rb, s("Za razdoblje:"), t.trimmed()});
    }
    l.zavrsiUcitavanje();
    return l;
}

}  // namespace zorel::stampaUR
