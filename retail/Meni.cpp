// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::retail {

using namespace zorel::procesi;

// Called first by Registruj of this folder. The list is registered whole, with no look at the cash
// register type in use, so the entries of the different devices are all handed over together. The
// captions are UTF-8 with real letters, as in "Maloprodajni računi", unlike the report and till
// captions, which use 7-bit text. Entries of one group repeat its text: "Pazari i knjige" stands
// in the rows of KEPU knjiga, Dnevni pazar and KPO knjiga, so a renamed group has to be changed in
// each of its rows.
void registrujMeni() {
    // A row gives the menu, the group, the caption and the target. Rows with four values name a
    // form or another screen, such as F_Kasa_Bar_Kod; rows with five name the class clsKasa and
    // one of its methods. Both are plain strings that the compiler does not check, so renaming a
    // form or a method means changing its row as well. The caption need not match the method's
    // prefix: the GALEB entries call the METALINK_ methods. Some targets, such as SC_BrisiSvuRobu
    // and BMCP32_BrisiArtikle, are also called directly by the till screen, so a change of their
    // behaviour reaches both places.
    RegistrujMeni(
        QStringLiteral("retail.meni"), 109,
        {
            Meni{
                {Maloprodaja, "Pazari i knjige", "KEPU knjiga", "Pre_KEPO"},
                {Maloprodaja, "Pazari i knjige", "Dnevni pazar", "F_Pazar"},
                {Maloprodaja, "Maloprodajni računi", "Maloprodajni racun", "F_MLP_Ir_Lista"},
                {Maloprodaja, "Kasa", "Kasa", "F_Kasa_Bar_Kod"},
                {Maloprodaja, "Izveštaji", "Periodicni izvestaj maloprodaje",
                 "Pre_Dnevni_Promet_Maloprodaje"},
                {Maloprodaja, "Maloprodajni računi", "Knjiga izlaznih maloprodajnih racuna",
                 "F_Mlp_Knjiga"},
                {Maloprodaja, "Izveštaji", "Intenzitet prometa", "Pre_Dnevni_Intenzitet"},
                {Maloprodaja, "Izveštaji", "Promet po danima", "Pre_Dnevni_Pazari"},
                {Maloprodaja, "Pazari i knjige", "KPO knjiga", "Pre_KPO"},
                {Maloprodaja, "Izveštaji", "Dnevni pazari - rekapitulacija",
                 "Pre_Pazari_Rekapitulacija"},
                {Maloprodaja, "Kasa", "GALEB - dnevni promet", "clsKasa", "METALINK_Dnevni_Promet"},
                {Maloprodaja, "Kasa", "GALEB - zatvaranje dana", "clsKasa",
                 "METALINK_Zatvaranje_Dana"},
                {Maloprodaja, "Kasa", "GALEB - periodični pregled", "clsKasa",
                 "METALINK_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "WINGS - presek stanja", "clsKasa", "Wings_PresekStanja"},
                {Maloprodaja, "Kasa", "WINGS - zatvaranje dana", "clsKasa", "Wings_ZatvaranjeDana"},
                {Maloprodaja, "Kasa", "WINGS - periodični pregled", "clsKasa",
                 "Wings_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "EPSON - dnevni promet", "clsKasa", "EPSON_Dnevni_Promet"},
                {Maloprodaja, "Kasa", "EPSON - periodični pregled", "clsKasa",
                 "EPSON_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "EPSON - zatvaranje dana", "clsKasa",
                 "EPSON_Zatvaranje_Dana"},
                {Maloprodaja, "Kasa", "HCP - dnevni izveštaj", "clsKasa", "HCP_Dnevni_Izvestaj"},
                {Maloprodaja, "Kasa", "HCP - presek stanja", "clsKasa", "HCP_Presek_Stanja"},
                {Maloprodaja, "Kasa", "HCP - periodični pregled", "clsKasa",
                 "HCP_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "BMCP32 - dnevni izveštaj", "clsKasa",
                 "BMCP32_Dnevni_Izvestaj"},
                {Maloprodaja, "Kasa", "BMCP32 - presek stanja", "clsKasa", "BMCP32_Presek_Stanja"},
                {Maloprodaja, "Kasa", "BMCP32 - dnevni promet", "clsKasa", "BMCP32_Dnevni_Promet"},
                {Maloprodaja, "Kasa", "BMCP32 - zatvaranje dana", "clsKasa",
                 "BMCP32_Zatvaranje_Dana"},
                {Maloprodaja, "Kasa", "BMCP32 - periodični pregled", "clsKasa",
                 "BMCP32_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "BMCP32 - automatsko zatvaranje", "clsKasa",
                 "BMCP32_Automatsko_Zatvaranje"},
                {Maloprodaja, "Kasa", "BMCP32 - brisanje artikala", "clsKasa",
                 "BMCP32_BrisiArtikle"},
                {Maloprodaja, "Kasa", "SC - presek stanja", "clsKasa", "SC_Presek_Stanja"},
                {Maloprodaja, "Kasa", "SC - zatvaranje dana", "clsKasa", "SC_Zatvaranje_Dana"},
                {Maloprodaja, "Kasa", "SC - brisanje sve robe", "clsKasa", "SC_BrisiSvuRobu"},
                {Maloprodaja, "Kasa", "SC - dnevni pregled", "clsKasa", "SC_DnevniPregled"},
                {Maloprodaja, "Kasa", "SC - periodični pregled", "clsKasa", "SC_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "Kolibri - presek stanja", "clsKasa",
                 "Kolibri_Presek_Stanja"},
                {Maloprodaja, "Kasa", "Kolibri - dnevni izveštaj", "clsKasa",
                 "Kolibri_Dnevni_Izvestaj"},
                {Maloprodaja, "Kasa", "Kolibri - periodični pregled", "clsKasa",
                 "Kolibri_PeriodicniPregled"},
                {Maloprodaja, "Kasa", "EURO - punjenje kase", "clsKasa", "NapuniKasuEuro"},
            },
        });
}

}  // namespace zorel::retail
