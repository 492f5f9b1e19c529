// The registry of "open document" targets of the stock card: for a document code, the register
// that shows the document of a movement and how the movement's line leads to the document's
// header. Each document declares it in its descriptor (stock/dokumenti/OpisDokumenta.h, slot
// otvaranje); a code without an entry ("RN", "MPR", "PS", ...) opens nothing.
//
//   .otvaranje = OtvaranjeDokumenta::Otvarac{.forma = "F_Ispravka_Lista",
//                                            .svojstvo = "lngZisprId",
//                                            .zaglavlje = "SELECT Zispr_Id FROM Stv_Ispravka "
//                                                         "WHERE Sispr_Id = :Id"},
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorel::OtvaranjeDokumenta {

struct Otvarac {
    QString forma;      // the register's class, made through the dispatcher
    QString svojstvo;   // its property that takes the document's header id
    QString zaglavlje;  // a fixed SELECT of the header id of the line bound as :Id
    bool modalno = false;
    // Further presets from the header (a series flag and the like), after svojstvo is set.
    std::function<void(QObject* forma, int zaglavljeId)> pripremi;
};

// Registers the code's target, once.
void registruj(const QString& kod, Otvarac o);
void odjavi(const QString& kod);
// Letter case and spaces around the code ignored; nullptr when none.
const Otvarac* nadji(const QString& kod);
QStringList kodovi();

// Opens the register of the document behind line `stavkaId` of code `kod`, preset with the
// document's header id. False (and nothing shown) when the code opens nothing or the line is
// gone; "Meni nije definisan" when the register is not built.
bool Otvori(const QString& kod, int stavkaId);

}  // namespace zorel::OtvaranjeDokumenta
