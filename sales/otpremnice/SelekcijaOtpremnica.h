// Which of the class's notes the delivery note register lists: one note, the notes of a
// customer order, or those of the selection's location, warehouse and period.
#pragma once
#include <QDate>
#include <QString>

namespace zorel::sales::otpremnice {

struct SelekcijaOtpremnica {
    int zoId = 0;     // this note alone, whatever its date
    int ziporId = 0;  // the notes of this customer order
    int zlgId = 0, magId = 0;
    QDate od, doDana;  // invalid: no bound
    // Consignment notes only (a consignment store named); a note without a date passes the
    // period.
    bool komisione = false;
};

// A note's row: its ids (0 when missing) and its date (invalid: a note without a date, taken
// as dated 30 December 1899).
struct RedOtpremnice {
    int zoId = 0, ziporId = 0, zlgId = 0, magId = 0;
    QDate datum;
    QString komision;  // the consignment store's name
};

bool ProveriSlog(const SelekcijaOtpremnica& sel, const RedOtpremnice& red);

}  // namespace zorel::sales::otpremnice
