// Delivery notes: the tables and procedures the invoices use, and what unposted notes hold
// back of the stock.
#include "data/Shema.h"
#include "stock/pozicije/Rezervacije.h"

namespace zorel::sales::otpremnice {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("sales.otpremnice"),
                      62,
                      QStringLiteral(":/sales/otpremnice/schema.sql"),
                      {}});
    registrujProcedure();
    // The lines of the notes not posted to stock, from the note's location.
    Rezervacije::registruj(
        {Rezervacije::Vrsta::NeproknjizeneOtpremnice, QStringLiteral("Otpremnice"),
         QStringLiteral("SELECT z.Zlg_Id, s.Rob_Id, z.Zo_Datum AS Datum, NULL AS "
                        "Vazi_Do, s.So_Kolicina AS Kolicina FROM Si_Otp s JOIN "
                        "Zi_Otp z ON z.Zo_Id = s.Zo_Id WHERE z.Zo_Proknjizeno = 0")});
}

}  // namespace zorel::sales::otpremnice
