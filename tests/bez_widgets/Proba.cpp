// Compiled as the data library is: must not compile, since the data library sees no widgets.
#include <QtWidgets/QWidget>

int proba() { return sizeof(QWidget); }
