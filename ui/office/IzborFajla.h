// The existing-file row of the Word and Excel dialogs ("Postojeći fajl:", lblFajl, cmdFajl)
// and the choice of that file through Izb_Fajla.
#pragma once
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zorel::office {

// The row, with the note that the file is copied when `napomena`; lbl and dugme are set.
QWidget* RedFajla(QLabel*& lbl, QPushButton*& dugme, bool napomena = true);

// An existing file picked in Izb_Fajla with the pattern ("*.doc"); empty when the user left or
// the path names no file.
QString IzaberiPostojeciFajl(const QString& obrazac);

}  // namespace zorel::office
