// The single offer printed in the firm's layout: the routine chosen by the layout value, the
// line table from the register's line list in the order it shows them, the offer's, buyer's and
// firm's texts, Latin or Cyrillic, handed to the viewer.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel::stampaPonude {

// The routines; Nista prints nothing.
enum class Rutina { Nista, Norvo, Kresin, Ramin, DorazoLatinica, DorazoPismo };
// By the layout value in capitals.
Rutina RutinaPonude(const QString& tipIR);

// The line tables from the register's line list (Sipn_*, Rob_Sifra, Rob_NAZIV, Jm_Oznaka,
// Por_Stopa, Sipn_Vrednost): the description, or the article's name (saSifrom: its code, ":"
// and the name) when it is empty; cirilica: the description and unit in Cyrillic.
RecordSet LinijePonude(const RecordSet& stavke, bool saSifrom, bool cirilica = false);
RecordSet LinijeNorvo(const RecordSet& stavke);

// The offer zipnId with the lines given; false when the print ended on a failure (reported).
// Nothing happens without lines or for a layout value without a routine.
bool Stampaj(int zipnId, const RecordSet& stavke);

// The layouts in the registry of layouts.
void RegistrujIzglede();

}  // namespace zorel::stampaPonude
