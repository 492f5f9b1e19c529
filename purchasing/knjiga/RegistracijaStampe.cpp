// The book of incoming invoices' layouts and the cost rows' read of its statutory book.
#include "purchasing/knjiga/StampaKnjigeUR.h"
#include "purchasing/knjiga/rptKPR_Likvi.h"
#include "purchasing/knjiga/rptKnjigaUR.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::purchasing::knjiga {

void registrujStampu() {
    knjigaUlaznih::registrujTroskoveZaKPR();
    report::registrujIzvestaj(
        {QStringLiteral("rptKnjigaUR"), &rptKnjigaUR::napravi, &rptKnjigaUR::Primer});
    report::registrujIzvestaj(
        {QStringLiteral("rptKPR_Likvi"), &rptKPR_Likvi::napravi, &rptKPR_Likvi::Primer});
}

}  // namespace zorel::purchasing::knjiga
