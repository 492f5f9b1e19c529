// The delivery note layouts of the other layout values: rpt_TIP_4_OTP (the plain one),
// rpt_OTP_Brodan (serial numbers), rptOtpremnica_Pekari (the bakery's, one group per note),
// rptOtpremnica_Komision and rptOtpremnica_Kolmar (the tax lines per rate). Each Slozi does what
// the layout's sections do as they print, then lays the pages out.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

#include <QString>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptOtpremnice {

// The pictures folder the layouts load their logo from.
struct Slike {
    QString folder;
};

namespace Tip4 {
report::Izvestaj napravi();
// Logo.jpg, else Logo.bmp: the firm's lines beside it or at the left; lblNapomena hidden for an
// empty note.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Slike& sl);
// So_Red_Br, So_Opis, So_Kolicina, JM_Oznaka, So_Prod_Cena, So_Vrednost.
RecordSet NoviSkup();
RecordSet Primer();
}  // namespace Tip4

namespace Brodan {
report::Izvestaj napravi();
// Logo.jpg: the firm's lines beside it or at the left, the account after its caption.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Slike& sl);
// So_ID, Rob_ID, So_Red_Br, Rob_Sifra, Rob_Naziv, Jm_Oznaka, So_Kolicina, So_Pros_Cena,
// So_Prod_Cena, So_Vrednost.
RecordSet NoviSkup();
RecordSet Primer();
}  // namespace Brodan

namespace Pekari {
// The heights the group end fills up to.
constexpr int kBlok = 8630;
report::Izvestaj napravi();
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije);
// The group end's height for a note of that many lines.
int VisinaKraja(const report::Izvestaj& r, int brojStavki);
// The 20 columns of the bakery print.
RecordSet NoviSkup();
RecordSet Primer();
}  // namespace Pekari

namespace Komision {
report::Izvestaj napravi();
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije);
RecordSet Primer();
}  // namespace Komision

namespace Kolmar {
// The tax lines of the two rated slots (captions with their rates).
report::Izvestaj napravi(const report::Stope& stope = {20, 10, {}});
// Logo.jpg; the total "Ukupna naknada:" and the tax lines' places from the line table; the
// page count line of a one-page print hidden; the note band for a note shorter than 2.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Slike& sl);
RecordSet Primer();
}  // namespace Kolmar

}  // namespace zorel::rptOtpremnice
