// rptCenovnik: the printed price list, one group per GRUP_RBR in the order the rows arrive (its
// header "Grupa:" with number and name, hidden for a name shorter than 3 characters), the firm's
// name and address, the title txtNaslov (design "Cenovnik veleprodaje"), the print date and the
// page number. The data: Rob_Id, Rob_Sifra, Rob_Naziv, Jm_Oznaka, Grp_Red_Br, Grp_Naziv,
// Cena_Bez_Pdv, Por_Stopa, Cena_Sa_Pdv, read by position.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptCenovnik {

report::Izvestaj napravi();
// Laid out over the rows with the title.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& podaci, const QString& naslov);
// "@elite li da vidite izgled pre {tampe" (title `naslovPoruke`): the viewer, or one copy
// straight to the current printer.
void Prikazi(const RecordSet& podaci, const QString& naslov, const QString& naslovPoruke);

}  // namespace zorel::rptCenovnik
