// F_Tekuci_Racun_Izbor: the chooser of one account of a partner or of a person. The caller
// gives the inputs per call (Ulaz: nothing carries over from the previous caller) and reads
// the result after the chooser has closed (Tr_Id 0 when nothing was chosen). The search box
// only narrows the owner's accounts.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

struct F_Tekuci_Racun_Izbor {
    struct Ulaz {
        int Pl_Id = 0;      // the partner whose accounts are offered (0 when a person is meant)
        int Fl_Id = 0;      // the natural person
        QString strNaslov;  // window caption; empty when not given
    };
    struct Rezultat {
        int Tr_Id = 0;
        QString Tr_Broj;
        QString Banka;
    };
    static IzborOkvir::Opis opis(const Ulaz& ulaz);
    // The same chooser by name (the dispatcher): Pl_Id and Fl_Id are set as properties before
    // it is shown.
    static IzborOkvir::Opis opisPoImenu();
    // Shows the chooser modally with these inputs.
    static Rezultat Izaberi(const Ulaz& ulaz);
};

}  // namespace zorel
