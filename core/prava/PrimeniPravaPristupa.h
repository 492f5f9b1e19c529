// Rights applied to a list form.
#pragma once

class QWidget;
class QTableView;

namespace zorel {

// The process right a command of a form needs: none (moving, filtering, columns, closing),
// view, print, add, change or delete.
enum class PravoKomande { Slobodno, Vidi, Stampa, Dodaj, Izmeni, Brisi };
// The property of a command that holds its declared right (an int of PravoKomande).
inline constexpr const char* kSvojstvoPrava = "pravoKomande";

}  // namespace zorel

namespace zorel::modOpsti {

// The rights a form was given; all allowed when no rights row was read.
struct PrimenjenaPrava {
    bool procitana = false;  // a rights row existed and was applied
    bool dodaj = true, izmeni = true, brisi = true, vidi = true, stampa = true;
    bool dozvoljeno(PravoKomande p) const;
};

// The signed-in user's rights on the process last started from the menu (lngProcId), read
// now; all allowed without a rights row.
PrimenjenaPrava PravaProcesa();
// Whether a command needing `p` may run under `prava`; when not, the user is told
// "Nemate pravo na ovu opciju!". Commands outside the register frame (dialog buttons that post,
// line add and delete of detail grids) ask through the overload that reads PravaProcesa().
bool ProveriPravo(const PrimenjenaPrava& prava, PravoKomande p);
bool ProveriPravo(PravoKomande p);

// The signed-in user's rights on the process last started from the menu (lngProcId) applied
// to the form's controls by name: buttons 1-4 of `Toolbar1` and the actions `mnuDodaj`,
// `mnuIzmena` / `mnuIzmeni`, `mnuBrisi` enabled by add / change / delete / view, and for
// "F_Rob_List" column 5 of `Z_Grid` locked without the change right. A toolbar whose buttons
// carry their command names ("Dodaj", "Izmeni", "Brisi", "Vidi") is matched by those names,
// so a register without some of them has nothing else disabled in their place. Without a
// rights row the form stays as it is.
PrimenjenaPrava PrimeniPravaPristupa(QWidget* forma);

// A grid column that takes no edits (its cells open no editor), or that takes them again.
void ZakljucajKolonu(QTableView* grid, int kolona, bool zakljucana);
bool KolonaZakljucana(const QTableView* grid, int kolona);

}  // namespace zorel::modOpsti
