// The purchase calculation layouts: the wholesale calculation rptUlaznaVLPKalkulacija
// (landscape, with the dependent costs and the input tax breakdown), the import
// calculation rptUvoz (portrait, with the dependent costs) and the list of a location's
// calculations grouped by tax rate rptMlpKalkulacije. Each fills the firm's name and address
// itself (napravi reads the active firm).
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKalkulacije {

// The named objects txtBroj, txtDatum, txtNaziv, txtAdresa, txtLager, txtDatDok, txtOsnov;
// the sections secZavisniTroskovi and secPorezi; the sub-layouts Subreport1 (Zur_Red_Br,
// Zur_Br_Dok, Zur_Datum, Pl_Naziv, Tur_Naziv, Vrednost, Por_Stopa, Porez, Tur_Odbija_PDV, Iznos)
// and Subreport2 (Por_Opis, Por_Stopa, Iznos, Osnovica).
report::Izvestaj rptUlaznaVLPKalkulacija();
// Besides the above: txtValuta, txtKurs, txtIznosDin, txtIznosDev; no tax breakdown.
report::Izvestaj rptUvoz();
// txtNaziv, txtAdresa, txtKalkulacije, txtDatum, txtRazdoblje, txtLager; grouped by
// Poreska_Stopa.
report::Izvestaj rptMlpKalkulacije();

// Layouts without the firm (for the registry's render test, which reads no firm).
report::Izvestaj rptUlaznaVLPKalkulacijaIzgled();
report::Izvestaj rptUvozIzgled();
report::Izvestaj rptMlpKalkulacijeIzgled();

void registruj();

}  // namespace zorel::rptKalkulacije
