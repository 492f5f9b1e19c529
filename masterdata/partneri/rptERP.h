// rptERP: the tax administration's form "Obrazac ERP" (registration of an employer), one page.
// The page header holds the form's static texts, lines and boxes and the value objects that
// clsPravnaLica_BUS.Odstampaj_ERP_Obrazac fills: box groups X1..Xn take one character each,
// box 1 the rightmost, and single texts (names, address, e-mail, activity).
//
// The value objects are fields that read the column of their own name from a one-row set, so
// each value is drawn as given: the texts written in YUSCII are turned into Unicode letters once,
// before drawing, and the e-mail, numbers and date are drawn unchanged.
#pragma once
#include "ui/report/Izvestaj.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptERP {

// Box groups: object name prefix and number of boxes.
struct GrupaKutija {
    const char* prefiks;
    int kutija;
};
extern const GrupaKutija kKutije[];
extern const int kBrojGrupa;

// The layout as designed (portrait).
report::Izvestaj napravi();
// Every value object, in layout order.
QStringList ImenaVrednosti();
// The value objects whose texts are written in YUSCII.
bool UYuSciiju(const QString& objekat);
// The layout laid out over these object texts (missing names stay empty).
std::shared_ptr<report::StranicaModel> Slozi(const QHash<QString, QString>& vrednosti);
// The same on the current printer, portrait, shown modally in the report viewer.
void Prikazi(const QHash<QString, QString>& vrednosti);

}  // namespace zorel::rptERP
