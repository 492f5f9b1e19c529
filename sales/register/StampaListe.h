// The register's three list printouts through the common list print: the list of invoices, the
// record of issued invoices (both with the description of the selection) and the warehouse
// dispatch order of one invoice; what each hands to the list print.
#pragma once
#include "sales/register/ListaRacuna.h"
#include "ui/report/modStampa.h"

namespace zorel::StampaListe {

// ListaUsluga: the service-billing register's list, its own description lines and the value
// summed.
enum class Vrsta { ListaRacuna, Evidencija, NalogMagacinu, ListaUsluga };

// Title, description lines, summed and left-out columns, orientation, signatures and font
// size; `brDok` is the current invoice's number (the dispatch order's title).
modStampa::ParametriListe Parametri(Vrsta v, const SelekcijaRacuna& sel, const QString& brDok);

// The description lines of the one-invoice export: each column (shown or hidden, in grid
// order) whose value in the header row is not blank, caption and value; the ordinal, the
// posted flags and the storno flag never.
RecordSet LabeleRacuna(const RecordSet& red, const modRs::KoloneGrida& kolone);

}  // namespace zorel::StampaListe
