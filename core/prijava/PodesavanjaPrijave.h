// The installation settings of the sign-in, from "klijent.ini" section "Prijava": the service
// suffix ("ServisniSufiks", default "5083") and the two prefix letters ("PrviPrefiks", default
// "q": signed in as not present; "DrugiPrefiks", default "x": may see the confidential). They
// only switch modes: the password is always checked.
#pragma once
#include <QChar>
#include <QString>

namespace zorel::prijava {

struct PodesavanjaPrijave {
    QString servisniSufiks;  // empty: no service suffix
    QChar prviPrefiks;       // null: no such prefix
    QChar drugiPrefiks;
};

// Read from the file; a prefix that is not one lower-case letter, or the second equal to the
// first, is switched off.
PodesavanjaPrijave ProcitajPodesavanjaPrijave(const QString& iniFajl);

}  // namespace zorel::prijava
