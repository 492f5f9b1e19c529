// The printouts of a depreciation calculation on 7-bit texts: rptOSObracun, one calculation's
// lines per asset ("Obra~un amortizacije po MRS br." with txtBroj, txtDatum, txtMesec), and
// rptObracunAmortizacijePoKontimaIOJ, a period's depreciation by account and organisational
// unit (the period in txtDatumNabavke). Both carry the firm's name and address.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

#include <map>

namespace zorel::assets {

struct PostavkeObracuna {
    std::map<QString, QString> tekstovi;  // by text object
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj rptOSObracun(const PostavkeObracuna& p);
report::Izvestaj rptObracunAmortizacijePoKontimaIOJ(const PostavkeObracuna& p);
// Both layouts registered by name.
void registrujStampeObracuna();

}  // namespace zorel::assets
