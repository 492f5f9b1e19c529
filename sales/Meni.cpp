// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::sales {

using namespace zorel::procesi;

// Each row gives Robno, a group text, the item's text and the name of the form to open.
// "Zatvaranje komisiona" is the exception: it carries five values, a class and its method, in
// place of a form. Rows of one group need not stand together, as "Nabavka" is both the first and
// the last row here.
void registrujMeni() {
    // The forms, the class and the method are given as text, so the compiler does not notice when
    // one of them is renamed; the name must then be changed in this table too. The whole table
    // goes over in a single call.
    RegistrujMeni(
        QStringLiteral("sales.meni"), 69,
        {
            Meni{
                {Robno, "Nabavka", "Prijemnica", "F_Zak_Lista"},
                {Robno, "Otpremnice i porudžbine", "Otpremnica", "F_Otpremnica_Lista"},
                {Robno, "Izlazni računi", "Izlazni racun", "F_Ir_Lista"},
                {Robno, "Izlazni računi", "Knjiga izlaznih racuna", "F_Ir_Knjiga"},
                {Robno, "Izlazni računi", "Knjizna pisma", "F_Pisma_Lista"},
                {Robno, "Izlazni računi", "Predracun", "F_Zipr_Lista"},
                {Robno, "Izlazni računi", "Izlazni racun - usluge", "F_Ir_Stampa_Lista"},
                {Robno, "Izlazni računi", "Predracun - devize", "F_Zipr_Stampa_Lista"},
                {Robno, "Otpremnice i porudžbine", "Ponuda", "F_Ponuda_Lista"},
                {Robno, "Izlazni računi", "Knjiga izlaznih avansnih racuna", "F_Ir_Avansi"},
                {Robno, "Izlazni računi", "Avansni Izlazni racun", "F_Ir_Avansi_Lista"},
                {Robno, "Otpremnice i porudžbine", "KR1", "F_KR1_Lista"},
                {Robno, "Otpremnice i porudžbine", "Povratnica kupca", "F_Povratnica_Kupcu_Lista"},
                {Robno, "Otpremnice i porudžbine", "Komisiona otpremnica",
                 "F_Otpremnica_Komision_Lista"},
                {Robno, "Otpremnice i porudžbine", "Porudzbenica", "F_Porudzba_Kupca_Lista"},
                {Robno, "Izlazni računi", "Ugovori", "F_Ugovori_Lista"},
                {Robno, "Izlazni računi", "Kassas konto", "F_Kassas_Konto"},
                {Robno, "Otpremnice i porudžbine", "Zatvaranje komisiona", "clsKomision",
                 "ZatvaranjeKomisiona"},
                {Robno, "Nabavka", "Vrste nabavki", "F_Vrste_Nabavki_Lista"},
            },
        });
}

}  // namespace zorel::sales
