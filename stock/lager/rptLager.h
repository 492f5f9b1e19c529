// The stock list layouts of the stock positions screen: rptLagerPROS (average prices, portrait),
// rptLagerPROD (selling prices too, landscape) and rptLagerSkraceni (the short list). They share
// the report header (the firm, txtNaslov, the print date, txtDo and txtTip in sections of their
// own); each footer totals its columns over every row; the page footer shows the page number.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptLager {

enum class Vrsta { PROS, PROD, Skraceni };

struct Postavke {
    Vrsta vrsta = Vrsta::PROS;
    QString naslov;     // txtNaslov
    QString period;     // txtDo; empty: its section hidden
    QString tip;        // txtTip; empty: its section hidden
    bool brem = false;  // the business kind "BREM": four decimals (PROS and Skraceni)
    // The short list only: which price and code columns print.
    bool prodCena = false;
    bool imaSifreDob = false;
    bool imaStareSifre = false;
};

report::Izvestaj napravi(const Postavke& p);
std::shared_ptr<report::StranicaModel> Slozi(const Postavke& p, const RecordSet& lista);
// In Izv_Opsti, modal.
void Prikazi(const Postavke& p, const RecordSet& lista);

}  // namespace zorel::rptLager
