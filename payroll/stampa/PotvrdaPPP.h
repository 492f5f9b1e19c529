// The yearly certificates of the income recipients (rptPPP_Pojedinacni): one print row per
// recipient with positive taxable income in part II or III of the yearly PPP data, the seven
// income groups with taxable income, tax, contributions and the base for the annual tax, and
// their totals.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <functional>

namespace zorel::ppp {

// The income groups of part III in print order: form (OPJ) and group of the payment types, and
// the suffix of the print row's columns.
struct GrupaPotvrde {
    int opj, grupa;
    const char* sufiks;
};
inline constexpr GrupaPotvrde kGrupePotvrde[] = {{2, 0, "_Neradi_2"},   {3, 0, "_Neradi_3"},
                                                 {4, 0, "_Neradi_4"},   {5, 1, "_Neradi_5_1"},
                                                 {5, 2, "_Neradi_5_2"}, {0, 0, "_Neradi_Ostalo"}};

// The payer's texts as the layout keeps them (YUSCII).
struct IsplatilacPotvrde {
    QString pib, naziv, sediste;
};

// The empty print row set: PIB, Firma, Sediste, Fl_Naziv, Fl_Adresa, JMBG, the four amounts of
// _Radi, the six groups and _Ukupno, Osnovica.
RecordSet NoviRsPotvrda();

// The rows: the recipients (Fl_Id, Fl_JMBG, FL_PREZIME, FL_IME, Fl_Adresa, MES_NAZIV, Osnovica)
// by surname and first name in the Serbian order; part II and III rows found by JMBG (the first
// of each); a recipient with a part III row gets the six groups from `grupa` (form, group),
// which gives every person's amounts of that group (Fl_Id and the five amounts) and is asked
// once per group, when first needed. In Cyrillic the payer's and the recipient's names and
// places are in Cyrillic letters.
RecordSet NapraviPotvrde(const IsplatilacPotvrde& isplatilac, RecordSet& primaoci, RecordSet& deo2,
                         RecordSet& deo3, bool cirilica,
                         const std::function<RecordSet(int opj, int grupa)>& grupa);

}  // namespace zorel::ppp
