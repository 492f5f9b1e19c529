// F_FL_Izbor: the chooser " Izbor fizickog lica" of a natural person. The list is read at every
// opening and sorted by surname and first name; the search box typed in last (txtSifra,
// txtNaziv, txtIme) filters its column alone. "Unos novog FL-a" and "Izmena fizičkog lica"
// open the person card and read the list again, the card's person current.
//
// A caller fills the input struct, calls Izaberi() and reads the result it returns. Opened by
// name, the chooser takes the input blnAkviziteri and gives the result as properties.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

struct UlazIzboraFL {
    bool blnAkviziteri = false;  // the sales agents only
};
struct RezultatIzboraFL {
    int Fl_Id = 0;  // 0: nothing chosen
    QString FL_Sifra, FL_PREZIME, FL_IME, Fl_Naziv, Fl_Broj_LK;
    bool FL_Zaposlen = false;
};

struct F_FL_Izbor {
    using Ulaz = UlazIzboraFL;
    using Rezultat = RezultatIzboraFL;
    static IzborOkvir::Opis opis();
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());
};

}  // namespace zorel
