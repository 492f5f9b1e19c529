// The translation of a report layout into the language of a printout.
#pragma once
#include <QString>

namespace zorel::report {
class Izvestaj;
}

namespace zorel::modMultiKulti {

// "Srpski_Cirilica": texts (not named ...NePrevoditi) and fields in Cyrillic, in the font given
// or "Times Roman Cirilica", one point smaller (fields named fld8... at 10 points). Any other
// language: texts (not named ...NP) translated, "translation/original" when bilingual, in the
// font given or "Arial"; fields take the font only when one is given.
void PrevediIzvestaj(report::Izvestaj& izvestaj, int jzId, bool dvojezicno, const QString& font);

}  // namespace zorel::modMultiKulti
