// The controls of the selection dialogs: a sunken label that shows a chosen row's name and keeps
// its id as text in the property "Tag" (empty or "0": nothing chosen), with its "..." button.
// The label is a NatpisVeze: its size does not follow the name.
#pragma once
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zorel::PoljaSelekcije {

// The label's id; 0 when nothing is chosen.
int idIz(const QLabel* l);
// The id and the name; an id of 0 or less clears both.
void postavi(QLabel* l, int id, const QString& naziv);
QLabel* veza(const char* ime, int minimalnaSirina = 0);
QPushButton* dugme(const char* ime, const QString& tekst);
// The label and its button side by side.
QWidget* red(QLabel* l, QPushButton* b);

}  // namespace zorel::PoljaSelekcije
