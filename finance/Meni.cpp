// The menu processes of this folder's forms and classes.
#include "core/procesi/Meni.h"

namespace zorel::finance {

using namespace zorel::procesi;

// Hands the folder's entries to the menu registry in one call. A row gives the main group, the
// subgroup, the caption and the name of the form it opens, all as text, so a misspelt form name is
// not caught when compiling.
void registrujMeni() {
    // Rows of one subgroup do not stand together ("Kartice partnera" and "Banka i blagajna"
    // alternate), so the text alone ties them: a row that spells its subgroup differently names
    // another one. The "Štampa virmana" row names a class, clsVirman, and so carries a fifth
    // value, the method StampaJednogVirmana; the rows that name a form stop at four.
    RegistrujMeni(
        QStringLiteral("finance.meni"), 89,
        {
            Meni{
                {Finansije, "Banka i blagajna", "Izvod", "F_Izvod_Lista"},
                {Finansije, "Kartice partnera", "Pravna lica - finansijsko stanje", "F_PL_Stanje"},
                {Finansije, "Kartice partnera", "Pravna lica - finansijska kartica",
                 "F_PL_Kartica"},
                {Finansije, "Kartice partnera", "Dospeca na placanje", "F_PL_Dospeca"},
                {Finansije, "Kartice partnera", "Izvod otvorenih stavki", "F_PL_IOS"},
                {Finansije, "Obračuni", "Obracun kamata", "F_Obracun_Kamata_Lista"},
                {Finansije, "Obračuni", "Posebna zatvaranja", "F_Zatvaranja_Lista"},
                {Finansije, "Kartice partnera", "Avansne i nepovezane uplate",
                 "F_Pl_Avansne_Uplate"},
                {Finansije, "Banka i blagajna", "Virmani", "F_Virmani_Lista"},
                {Finansije, "Banka i blagajna", "Devizni izvodi", "F_Izvod_Devizni_Lista"},
                {Finansije, "Kartice partnera", "Pravna lica - devizna kartica",
                 "F_PL_Devizna_Kartica"},
                {Finansije, "Banka i blagajna", "Blagajnicke promene", "F_Blagajna_Vp_Lista"},
                {Finansije, "Banka i blagajna", "Blagajna", "F_Blagajna_Lista"},
                {Finansije, "Obračuni", "Obracuni kursnih razlika",
                 "F_Obracun_Kursnih_Razlika_Lista"},
                {Finansije, "Obračuni", "Kompenzacije", "F_Kompenzacija_Lista"},
                {Finansije, "Banka i blagajna", "Štampa virmana", "clsVirman",
                 "StampaJednogVirmana"},
                {Finansije, "Kartice partnera", "Pravna lica - pocetno stanje", "F_PL_PS"},
            },
        });
}

}  // namespace zorel::finance
