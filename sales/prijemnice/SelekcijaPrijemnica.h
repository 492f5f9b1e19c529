// The goods receipt register's selection: the values its selection dialog collects and the rule
// by which a listed receipt is kept. A set restriction keeps only the rows that meet it: a row
// whose field is empty does not meet a set value. The procurement kind is kept and handed back,
// but restricts nothing.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QString>

namespace zorel::sales::prijemnice {

struct SelekcijaPrijemnica {
    QDate od, doDana;  // invalid: no bound
    int zlgId = 0, magId = 0, plId = 0;
    int trId = 0;
    QString tr;
    int vnId = 0;
    QString vn;
    int flIdKomercijalista = 0;
    QString flKomercijalista;
    QString tip = QStringLiteral("svi");  // "svi", "pl", "fl"
    int rbrOd = 0, rbrDo = 0;
    bool inostrana = false;
};

// Whether a row of clsZak's list (its fields Zlg_Id, Mag_Id, Pl_Id, Fl_Id,
// Fl_Id_Komercijalista, Zup_Datum, Zup_Red_Br) stays; with `jedna` set (one receipt) the
// period is not tested.
bool ProveriZaglavlje(const SelekcijaPrijemnica& sel, bool jedna, const RecordSet& red);

}  // namespace zorel::sales::prijemnice
