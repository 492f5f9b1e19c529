// A chooser of the advance dialogs, made by name through the dispatcher, prepared and shown
// modally; nullptr (after "Meni nije definisan") when it cannot be made.
#pragma once
#include <QDateTime>
#include <QObject>
#include <initializer_list>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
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
// A chosen reference in `l` is removed; an empty one opens the chooser `forma` and takes its
// `id` and `naziv` (uWin: the name converted to the code-page form the label keeps).
void IzaberiIliObrisi(QLabel* l, const char* forma, const char* id, const char* naziv,
                      bool uWin = false);
// The selection dialog's layout: the frame, and "Selektuj" and "Izađi" under it ("Izađi"
// rejects); the "Selektuj" button.
QPushButton* RasporedSelekcije(QDialog* d, QWidget* okvir);
// A date picker's date; invalid when it is empty.
QDateTime datum(const DatumPolje* d);

}  // namespace zorel::avansi
