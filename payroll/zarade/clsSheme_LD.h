// clsSheme_LD: the payroll scheme (Shema_Obracuna_Plata), one tree of elements shared by all
// firms. A top-level element stands at its order (Sop_Red_Br), one below it at its parent's order
// and its own sub-order (Sop_Pod_Red_Br); the calculation addresses those positions, the forms,
// orders and postings an element's code (Sop_Element). Names go stored as typed and are shown
// through the display conversion.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsSheme_LD {
  public:
    clsSheme_LD();
    ~clsSheme_LD();
    clsSheme_LD(const clsSheme_LD&) = delete;
    clsSheme_LD& operator=(const clsSheme_LD&) = delete;

    RecordSet rsLista;  // every element: Sop_Id, Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, ...
    RecordSet rsJedan;  // one element, every column

    bool Izlistaj();
    bool Vidi(int lngSopId);
    // The new Sop_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(int intRbr, int intPodRbr, const QString& strNaziv, double dblProcenat,
              bool blnAktivan, bool blnUnosiSe, int lngSopIdRoditelj);
    // -1 when saved; 0 after a reported error.
    int Izmeni(int lngSopId, int intRbr, int intPodRbr, const QString& strNaziv, double dblProcenat,
               bool blnAktivan, bool blnUnosiSe);
    // -1 when deleted; 0 when refused (an element with elements below it or with salary rows).
    int Brisi(int lngSopId);
    // The element of the code; 0 when none carries it.
    int DajIdPoElementu(const QString& strElement);

    // The node's text: the number padded to two digits, ". " and the name for display.
    static QString TekstCvora(int broj, const QString& naziv);
};

}  // namespace zorel
