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
// The tax form OA of groups II to V: one row per pooled line (Soos_Red_br, Soos_Pocetni_Saldo,
// Soos_Pribavljena_Sredstva, Soos_Otudjena_Sredstva, Soos_Neotpisana_Vrednost, Soos_Stopa,
// Soos_Amortizacija, Soos_Sadasnja_Vrednost); the year in txtGodina, "Datum: " in txtDatum.
report::Izvestaj rptOSObracunPoreski(const PostavkeObracuna& p);
// The layouts registered by name.
void registrujStampeObracuna();

}  // namespace zorel::assets
