// A chooser of the advance dialogs, made by name through the dispatcher, prepared and shown
// modally; nullptr (after "Meni nije definisan") when it cannot be made.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

#include <QObject>

class QLabel;
class QPushButton;
class QRadioButton;
#include <functional>
#include <memory>

namespace zorel {
class DatumPolje;
}

namespace zorel::avansi {

std::unique_ptr<QObject> PrikaziIzbor(const char* ime,
                                      const std::function<void(QObject*)>& pripremi = {});

// A chosen reference in `l` is removed; an empty one opens the chooser `forma` and takes its
// `id` and `naziv` (uWin: the name converted to the code-page form the label keeps).
void IzaberiIliObrisi(QLabel* l, const char* forma, const char* id, const char* naziv,
                      bool uWin = false, const std::function<void(QObject*)>& pripremi = {});
// The VAT option of the selection dialogs (its values below) in the frame "Frame4"; none
// selected at first.
enum { kSaPdvSelekcije = 1, kBezPdvSelekcije = 2, kSviSelekcije = 3 };
PoljeSelekcije pdvSelekcije();
// Foreign (1) or domestic (`domaci`) buyers in the frame "Frame5"; none selected at first.
PoljeSelekcije serijaSelekcije(int domaci);

// The rate of a selection dialog, kept only with "Sa PDV-om": the rate button is shown with that
// option alone, any other option empties the rate.
void PdvSelekcijePromenjen(bool saPdv, QLabel* lblPorez, QPushButton* cmdPorez);
// The rate button: a set rate is emptied (giving 0); an empty one is chosen ("20%:" and the
// description), giving its rate rounded to a whole number (halves to even); `stopa` when the
// chooser is cancelled.
int StopaSelekcije(QLabel* lblPorez, int stopa);

// The controls both selection dialogs show, which their callers reach as members.
struct KontroleSelekcije {
    DatumPolje *dtpOd = nullptr, *dtpDo = nullptr;
    QLabel *lblPL = nullptr, *lblPodrucje = nullptr;
    QPushButton *cmdPL = nullptr, *cmdPodrucje = nullptr;
    QRadioButton *optPDVsa = nullptr, *optPDVbez = nullptr, *optPDVsvi = nullptr,
                 *optInostrani = nullptr, *optDomaci = nullptr;
    // Finds them in the dialog; the references' labels, and that of `treca`, 250 wide at least.
    void pronadji(const OkvirSelekcije& d, const char* treca);
};

}  // namespace zorel::avansi
