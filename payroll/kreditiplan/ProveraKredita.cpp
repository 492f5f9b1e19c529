/*
 * Judges the loan dialog's input and completes the loan's two values. ProveriUnos works on the
 * typed texts and stops at the first failed check. A value left at 0 passes its comparison of the
 * two, and IzvediVrednosti can then fill it for a loan that is not in dinars.
 */
#include "payroll/kreditiplan/ProveraKredita.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"

namespace zorel::kreditiplan {
namespace {

using modStandardneFunkcije::JeBroj;
using modStandardneFunkcije::JeCeoBroj;
using modStandardneFunkcije::TekstUBroj;

double brojUnosa(const QString& t) {
    return !t.trimmed().isEmpty() && JeBroj(t) ? TekstUBroj(t) : 0.0;
}

}  // namespace

bool JeDinar(const QString& nazivValute) { return nazivValute.trimmed().toUpper() == s("DINAR"); }

QString ProveriUnos(const UnosKredita& u) {
    if (u.redBr.trimmed().isEmpty()) return s("Redni broj niste uneli !");
    if (!JeCeoBroj(u.redBr)) return s("Redni broj niste dobro uneli !");
    if (!u.vrednost.trimmed().isEmpty() && !JeBroj(u.vrednost))
        return s("Ukupan dug nije dobro une{en !");
    if (u.vkrId <= 0) return s("Vrstu kredita niste uneli !");
    if (u.kreditorId <= 0) return s("Kreditora niste uneli !");
    if (u.plKorisnikId <= 0 && u.flKorisnikId <= 0) return s("Korisnika niste uneli !");
    if (u.valId <= 0) return s("Valutu niste uneli !");
    const double kurs = brojUnosa(u.kurs);
    // An empty or unreadable rate counts as 0 and ends here, before the division below.
    if (kurs == 0) return s("Kurs nije une{en !");
    const double din = brojUnosa(u.vrednost), dev = brojUnosa(u.vrednostUDevizi);
    // Compared in whole currency units: at a rate of 117, 11750 dinars (100.43) agree with 100,
    // 11800 (100.85, so 101) do not.
    if (din > 0 && dev > 0 && ZaokruziNaParno(din / kurs, 0) != ZaokruziNaParno(dev, 0))
        return s("Vrednosti (din i evr) se ne sla`u !");
    return {};
}

void IzvediVrednosti(Kredit& k, bool dinarski) {
    if (dinarski || k.dblKurs == 0) return;
    // With both values at 0 the result stays 0.
    if (k.dblVrednost == 0)
        k.dblVrednost = k.dblVrednostUDevizi * k.dblKurs;
    else if (k.dblVrednostUDevizi == 0)
        k.dblVrednostUDevizi = k.dblVrednost / k.dblKurs;
}

}  // namespace zorel::kreditiplan
