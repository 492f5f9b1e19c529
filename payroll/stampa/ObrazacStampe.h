// What every payroll print of clsStampa does the same way: the run resolved (0 asks for it,
// none chosen ends silently), the payer's header from the active firm's legal person, a salary
// account, the month of a run, and the viewer, the preview question or the printer at the end.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace zorel::report {
class StranicaModel;
}
namespace zorel {
class clsObracunPlata_BUS;
}

namespace zorel::stampaPlata {

// The run's row current in o.rsJedno (Vidi); a run that cannot be read or is not there ends
// the print.
void UcitajObracun(clsObracunPlata_BUS& o, int lngOpId);
// A date field of the current row; the zero date when empty.
QDateTime DatumPolja(const RecordSet& rs, const char* polje);

// The run chooser F_Obracun_Plata_Izbor shown modally: its Op_Id, 0 when none was chosen.
int IzaberiObracun();
// The run id as given, or the chosen one when it is 0 (written back); false: none.
bool ResiObracun(int& lngOpId);

// The payer's header texts (YUSCII): name, registration and tax numbers, place, activity code
// and "street, postcode place"; plId the legal person. A firm without its legal person ends the
// print (okvirStampe::GreskaStampe).
struct Platilac {
    int plId = 0;
    QString naziv, maticniBroj, pib, sediste, sifraDelatnosti, adresa;
};
Platilac UcitajPlatioca();

// The first account of the legal person or natural person marked for salaries (Tr_Broj and
// Banka); empty texts when there is none.
struct RacunZaPlatu {
    QString broj, banka;
};
RacunZaPlatu RacunZaPlate(int plId, int flId);

// "Mart 2011. godine": the month's name, its year and ". godine".
QString MesecObracuna(const QDateTime& opMesec);
// "Mart 2011": the month's name and its year.
QString MesecIGodina(const QDateTime& opMesec);

// Izb_Opcije with "Latinica" and "]irilica": true when the second was chosen.
bool IzaberiCirilicu();

// The yes/no question (kind 3, icon 3); only "Da" counts as yes.
bool Pitaj(const QString& naslov, const QString& pitanje);
// "@elite li da vidite izgled pre {tampe" under the title: "Da" the viewer, otherwise one copy
// straight to the current printer.
void PredajPoPitanju(std::shared_ptr<report::StranicaModel> model, const QString& naslov);

}  // namespace zorel::stampaPlata
