// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::stock {

using namespace zorel::procesi;

// Called by stock::Registruj, which declares this function itself instead of including a header. A
// changed parameter list would therefore still compile in both places and fail only at linking.
void registrujMeni() {
    // The rows give a group, a caption and the name of the target as text. The compiler can't
    // check those names: "F_Dnevnik", for instance, has to equal the name that form gives itself,
    // and renaming a form means changing its row here as well. The row for "clsZPS" differs from
    // the others in having a fifth text, a method name, because its target is a class and not a
    // form or report. Rows of one group needn't stand together; "Magacin" rows occur between those
    // of other groups.
    RegistrujMeni(
        QStringLiteral("stock.meni"), 49,
        {
            Meni{
                {Robno, "Magacin", "Lageri", "F_Zlg_List"},
                {Robno, "Popis i početno stanje", "Pocetno stanje", "F_ZPS_List"},
                {Robno, "Magacin", "Kartica robe", "F_Kartica"},
                {Robno, "Magacin", "Dnevnik knjizenja", "F_Dnevnik"},
                {Robno, "Magacin", "Roba na lageru", "F_Slg"},
                {Robno, "Magacin", "Stanje zaliha", "F_Stavke_Magacina_Lista"},
                {Robno, "Magacinski dokumenti", "Interno trebovanje", "F_Interno_Trebovanje_Lista"},
                {Robno, "Magacinski dokumenti", "Interna otpremnica", "F_Interna_Otpremnica_Lista"},
                {Robno, "Popis i početno stanje", "Rashod", "F_Rashod_Lista"},
                {Robno, "Magacinski dokumenti", "Interna prijemnica", "F_Interna_Prijemnica_Lista"},
                {Robno, "Magacinski dokumenti", "Prenosnica", "F_Prenosnica_Lista"},
                {Robno, "Magacinski dokumenti", "Revers", "F_Revers_Lista"},
                {Robno, "Magacinski dokumenti", "Razduzenje", "F_Razduzenje_Lista"},
                {Robno, "Magacinski dokumenti", "Trebovanje", "F_Trebovanje_Lista"},
                {Robno, "Magacinski dokumenti", "Predajnica", "F_Predajnica_Lista"},
                {Robno, "Magacinski dokumenti", "Roba na reversu", "F_Revers_Pregled"},
                {Robno, "Popis i početno stanje", "Visak", "F_Visak_Lista"},
                {Robno, "Popis i početno stanje", "Manjak", "F_Manjak_Lista"},
                {Robno, "Popis i početno stanje", "Nivelacija", "F_Nivelacije_List"},
                {Robno, "Magacinski dokumenti", "Zbirna prenosnica - Kalkulacija",
                 "F_ZbirnaPrenosnica"},
                {Robno, "Popis i početno stanje", "Popis", "F_ZPopis_List"},
                {Robno, "Magacin", "Ispravka", "F_Ispravka_Lista"},
                {Robno, "Magacin", "Lager - finansijsko", "F_SLG_FIN"},
                {Robno, "Popis i početno stanje", "Pravljenje početnih stanja", "clsZPS",
                 "NapraviSvaPocetnaStanja"},
                {Robno, "Magacin", "Roba na lageru - optimalne kolicine", "F_SLG_MinMaxKol"},
                {Robno, "Izveštaji", "Prodaja/Lager", "Pre_Prodaja_Lager"},
            },
        });
}

}  // namespace zorel::stock
