// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::purchasing {

using namespace zorel::procesi;

// Hands over nine rows, the last text in each being a form name. F_Ulazna_Kalkulacija is spelled
// as in Registracija.cpp, where modMetod gets the form under that name, so a rename has to be made
// in both places. Rows of one group repeat the group text letter for letter.
void registrujMeni() {
    RegistrujMeni(
        QStringLiteral("purchasing.meni"), 79,
        {
            Meni{
                {Robno, "Ulazni računi", "Ulazni racun", "F_Ur_Lista"},
                {Robno, "Ulazni računi", "Knjiga ulaznih racuna", "F_Ur_Knjiga"},
                {Robno, "Nabavka", "Odjava komitentu", "F_Zuk_Odjava_Lista"},
                {Robno, "Nabavka", "Povratnica dobavljacu", "F_Povratnica_Dobavljacu_Lista"},
                {Robno, "Ulazni računi", "Knjiga ulaznih predracuna", "F_UP_Knjiga"},
                {Robno, "Ulazni računi", "Ulazna kalkulacija", "F_Ulazna_Kalkulacija"},
                {Robno, "Ulazni računi", "Tipovi troskova", "F_Ur_Tip_Lista"},
                {Robno, "Ulazni računi", "Knjiga ulaznih avansnih racuna", "F_Ur_Avansi"},
                {Robno, "Nabavka", "Porudzbenica", "F_Porudzbenica_Lista"},
            },
        });
}

}  // namespace zorel::purchasing
