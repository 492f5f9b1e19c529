// Switching the active firm while the program runs (modOpsti.PromeniKomitenta). The firm
// choice, the sign-in log and the main window belong to the sign-in and main-window forms,
// which install them here.
#pragma once
#include <functional>
#include <utility>

namespace zorel::modOpsti {

struct PromenaKomitenta {
    std::function<int(bool blnPostavi)> izaberiKomitenta;  // the chosen Kom_Id; below 1: none
    std::function<int(int korId)> evidentirajUlazak;       // a new sign-in row; its id
    std::function<void()> prikaziGlavni;                   // the main window, loaded afresh
};

// Gives back the hooks it replaces.
PromenaKomitenta postaviPromenuKomitenta(PromenaKomitenta p);

// Chooses another firm; with one chosen closes every form, writes a new sign-in row and shows
// the main window again. Choosing none changes nothing.
void PromeniKomitenta();

}  // namespace zorel::modOpsti
