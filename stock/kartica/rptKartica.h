// The printed stock card over the card list (clsKartica::rsLista): rptKarticaPROS at average
// prices (portrait) and rptKarticaPROD with the selling prices and values as well (landscape).
// Both carry the firm's name and address, txtRoba, txtLager and the print date, one detail row
// per movement, "Ukupno:" with the totals over all rows and the page number.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptKartica {

struct Postavke {
    bool prodajne = false;  // rptKarticaPROD
    QString sifra;          // the article's code
    QString naziv;          // its name
    QString staraSifra;     // its old code, may be empty
    QString lager;          // the location's name
};

// "Robna kartica:  " code ":" name for the average-price card, "Robna kartica: " code " " name
// for the selling-price card, each with " (" old code ")" when there is one.
QString tekstRobe(const Postavke& p);

report::Izvestaj napravi(const Postavke& p);
std::shared_ptr<report::StranicaModel> Slozi(const Postavke& p, const RecordSet& kartica);
// In Izv_Opsti, modal.
void Prikazi(const Postavke& p, const RecordSet& kartica);

}  // namespace zorel::rptKartica
