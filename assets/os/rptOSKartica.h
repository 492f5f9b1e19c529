// rptOSKartica: the printed card of a fixed asset on the field definition "OS_Kartica" (the
// card's rows): the firm's name and address, "Datum {tampe:", the title, the blocks of master
// data, starting data and today's data, one line per card row and the page number. The texts
// are given in the 7-bit letters of the layouts.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

#include <map>

namespace zorel::rptOSKartica {

struct Postavke {
    // By text object: txtNaslov, txtOJZaIzbor, txtInventarniBroj, txtOSNaziv, txtKolicina, ...
    std::map<QString, QString> tekstovi;
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj napravi(const Postavke& p);
// In Izv_Opsti, modal.
void Prikazi(const Postavke& p, const RecordSet& redovi);
// The layout registered by name (with a few rows to draw).
void registruj();

}  // namespace zorel::rptOSKartica
