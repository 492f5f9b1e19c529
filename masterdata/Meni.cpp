// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::masterdata {

using namespace zorel::procesi;

// Each tree row gives its branch, the group under it, the caption and the form to open; the price
// list print names a class and its method instead, clsRoba and OdstampajCenovnik. These names are
// plain strings that the compiler cannot check, so a form or method that is renamed must be
// renamed here by hand. The second menu names F_Komitenti_List with the method Show, the same pair
// that Registruj of this folder gives to modMetod, and the two have to agree. Group names are
// repeated in each row and must be spelled alike.
void registrujMeni() {
    RegistrujMeni(
        QStringLiteral("masterdata.meni"), 39,
        {
            Meni{
                {OpstiMaticniPodaci, "Šifarnici", "Mesta", "F_Mesta"},
                {OpstiMaticniPodaci, "Partneri", "Pravna lica", "F_PL_List"},
                {OpstiMaticniPodaci, "Partneri", "Fizicka lica", "F_FL_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Struktura preduzeca - organizacione jedinice",
                 "F_Oj_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Opstine", "F_Opstine_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Mesne zajednice", "F_MZ_List"},
                {OpstiMaticniPodaci, "Artikli", "Porezi", "F_Porez_List"},
                {OpstiMaticniPodaci, "Artikli", "Grupe roba", "F_Grp_List"},
                {OpstiMaticniPodaci, "Artikli", "Roba", "F_Rob_List"},
                {OpstiMaticniPodaci, "Artikli", "Jedinice mere", "F_JM_Lista"},
                {OpstiMaticniPodaci, "Artikli", "Tipovi roba", "F_Tip_Robe_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Drzave", "F_Drzave"},
                {OpstiMaticniPodaci, "Šifarnici", "Valute", "F_Valute"},
                {OpstiMaticniPodaci, "Šifarnici", "Kamatne stope", "F_Kamatne_Stope_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Magacini", "F_Magacin_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Status pravnog lica",
                 "F_Status_Pravnog_Lica_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Podrucja", "F_Podrucja_List"},
                {OpstiMaticniPodaci, "Šifarnici", "Tipovi uplata", "F_Tip_Uplate_Lista"},
                {OpstiMaticniPodaci, "Šifarnici", "Delatnosti", "F_Delatnosti_Lista"},
                {OpstiMaticniPodaci, "Partneri", "Adresar", "Pre_Adresar"},
                {OpstiMaticniPodaci, "Artikli", "Štampa cenovnika", "clsRoba", "OdstampajCenovnik"},
                {OpstiMaticniPodaci, "Artikli", "Cenovnik", "F_Cenovnik_Lista"},
                {OpstiMaticniPodaci, "Artikli", "Serijski brojevi / opisi elemenata",
                 "F_Serijski_Brojevi"},
                {OpstiMaticniPodaci, "Šifarnici", "Kursna lista", "F_Kurs_Lista"},
            },
            // The firm register opens from the main window's menu bar, not from the tree: its
            // own process (no menu row) holds the rights it is opened with.
            Meni{
                {0, "", "Evidencija komitenata", "F_Komitenti_List", "Show", "F_Komitenti_List",
                 false, false},
            },
        });
}

}  // namespace zorel::masterdata
