// What the partner card is asked for: the card and its selection dialog each hold it, and the
// card copies it into the dialog and back.
#pragma once
#include <QDateTime>
#include <QString>

namespace zorel {

struct SelekcijaKartice {
    QString strTip;
    QDateTime dtOd, dtDo;
    int lngPlId = 0;
    QString strPlNaziv;
    int lngFlId = 0;
    QString strFlNaziv;
    int lngValId = 0;
    QString strValNaziv, strValOznaka;
    int lngSrId = 0;
    QString strStatusIR;
    bool blnStatusIR = true;
    bool blnPredracuni = false;
    bool blnStandardna = true;
};

}  // namespace zorel
