// rptVirman: payment orders on the domestic form "NALOG ZA PRENOS", one order per row of the
// print recordset (clsVirman::Formiraj_Rs_Za_Virman), three to a page. Plain (Section3): the
// values alone, in the boxes of the preprinted form, the section 5720, 5740 or 4700 twips high
// by the order's place on the page. Drawn (secDetSaLinijama, with "VIRMAN SA LINIJAMA"): the
// same values in the same places with the form's boxes, lines and Cyrillic captions, the
// orders of a page separated by a line (secLinija). secVisina, on every page, leaves the
// letterhead height ("VISINA ZAGLAVLJA", none below 1). "*" marks an urgent order.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptVirman {

// `brojNaloga`: the rows it will print (no separator after the last).
report::Izvestaj napravi(bool saLinijama, int visinaZaglavlja, int brojNaloga);
// Laid out over the rows with the settings of the session.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& podaci);

}  // namespace zorel::rptVirman
