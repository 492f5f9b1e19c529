/*
 * Leads the user through closing a consignment location: a notice, the new year, a second notice,
 * the location, then the closing by clsKomision. The year comes first because the list of
 * locations to leave out depends on it. Leaving the year dialog, or not confirming a year other
 * than the current one, ends the sequence before anything is read or written.
 */
#include "sales/komision/EkranZatvaranjaKomisiona.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "sales/komision/clsKomision.h"

#include <memory>
#include <optional>

namespace zorel {
namespace {

// The new year asked with the number dialog; nothing when not confirmed.
std::optional<int> izaberiGodinuZatvaranja() {
    izbori::Broj& b = izbori::broj();
    b.Caption = s("Izbor nove godine");
    b.strNaslov.clear();
    b.strLabela = s("Nova godina:");
    b.strPredlog = QString::number(Sat::danas().year());
    b.strPrimer = s("(npr. %1)").arg(Sat::danas().year());
    // The dialog's data object is shared, so an earlier confirmation must be cleared or a
    // cancelled dialog would count as confirmed.
    b.Izbor = false;
    izbori::Prikazi(b);
    if (!b.Izbor) return std::nullopt;
    return int(b.dblBroj);
}

// A location of the chooser that leaves out `izuzeti`; 0 when none was chosen.
int izaberiLagerZatvaranja(const QList<int>& izuzeti) {
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
    if (!izbor) return 0;
    // The form is created by name and its class is not known here, so data passes both ways
    // through properties.
    izbor->setProperty("izuzeti", QVariant::fromValue(izuzeti));
    Modalno::PrikaziModalno(izbor.get());
    return izbor->property("blnIzbor").toBool() ? izbor->property("Zlg_Id").toInt() : 0;
}

}  // namespace

void EkranZatvaranjaKomisiona::ZatvaranjeKomisiona() {
    modOpsti::PrikaziPoruku(
        1, 1, s("PS - komision"),
        s("Sada treba da izaberete godinu koju pravite po~etno stanje - prijemnice!"));
    const std::optional<int> godina = izaberiGodinuZatvaranja();
    if (!godina) return;
    if (*godina != Sat::danas().year() &&
        modOpsti::PrikaziPoruku(3, 3, s("PS"),
                                s("Odabrana godina nije teku}a! Jeste li sigurni da `elite da "
                                  "nastavite sa pravljenjem po~etnog stanja?")) !=
            modOpsti::IzlazDa)
        return;
    modOpsti::PrikaziPoruku(
        1, 1, s("PS"),
        s("Sada treba da izaberete lager za koji ho}ete da napravite po~etno stanje - "
          "prijemnice!"));
    clsKomision k;
    // A failed read offers nothing.
    const std::optional<QList<int>> izuzeti = k.LageriVanZatvaranja(*godina);
    // An empty list differs from a failed read: it excludes no location and the chooser still
    // opens.
    const int zlgId = izuzeti ? izaberiLagerZatvaranja(*izuzeti) : 0;
    // A closing that fails returns here, before the final message.
    if (zlgId > 0 && !k.ZatvoriKomision(zlgId, *godina)) return;
    modOpsti::PrikaziPoruku(1, 1, s("PS"), s("Gotovo!"));
}

}  // namespace zorel
