// A chooser of the advance dialogs, made by name through the dispatcher, prepared and shown
// modally; nullptr (after "Meni nije definisan") when it cannot be made.
#pragma once
#include <QDateTime>
#include <QObject>
#include <initializer_list>

class QGroupBox;
class QRadioButton;
#include <functional>
#include <memory>

namespace zorel {
class DatumPolje;
}

namespace zorel::avansi {

std::unique_ptr<QObject> PrikaziIzbor(const char* ime,
                                      const std::function<void(QObject*)>& pripremi = {});

// The option buttons of the selection dialogs, and their frame of one group.
QRadioButton* opcija(const char* ime, const char* tekst);
QGroupBox* okvir(const char* ime, std::initializer_list<QRadioButton*> opcije);
// A date picker's date; invalid when it is empty.
QDateTime datum(const DatumPolje* d);

}  // namespace zorel::avansi
