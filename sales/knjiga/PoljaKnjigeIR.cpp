/*
 * Ties the entry's columns, the members of clsZirKnjiga and the dialog's control names together in
 * one constant table. The table and its amount converter are local to this file; other code
 * reaches the rows through the span kKnjigaIR at the end. Members are named by pointer, so a
 * renamed member stops the build, while the column and control names are plain texts that the
 * compiler cannot check.
 */
#include "sales/knjiga/PoljaKnjigeIR.h"

#include "core/modStandardneFunkcije.h"

namespace zorel {
namespace {

using VrstaKnjigeIR = zapis::Vrsta;
using K = clsZirKnjiga;

// An amount as typed: a text that is no number reads 0.
double iznosKnjigeIR(const QString& t) {
    using namespace modStandardneFunkcije;
    // JeBroj is asked first, so TekstUBroj gets only text that it has accepted; "abc" typed as a
    // rate gives 0 and raises nothing here.
    return JeBroj(t) ? TekstUBroj(t) : 0;
}

// Rows with `uBroj` read typed text through iznosKnjigeIR; Zir_Red_Br leaves it out and keeps the
// default of Polje. An Id row names a second, text member in `nazivClan`, such as strStatus beside
// lngSrId, so key and label must be changed together. Zir_Kurs alone sets its own control format,
// with four decimals.
constexpr dokument::Polje<clsZirKnjiga> kPoljaUnosaKnjigeIR[] = {
    {.kolona = "Zir_Red_Br",
     .vrsta = VrstaKnjigeIR::Broj,
     .clan = &K::lngRedBr,
     .kontrola = "txtRbr"},
    {.kolona = "Zir_Br_Dok",
     .vrsta = VrstaKnjigeIR::Tekst,
     .clan = &K::strBrdok,
     .kontrola = "txtBrDok"},
    {.kolona = "Zir_Datum",
     .vrsta = VrstaKnjigeIR::Datum,
     .clan = &K::datDatum,
     .kontrola = "dtpDatum"},
    {.kolona = "Zir_Valuta",
     .vrsta = VrstaKnjigeIR::Datum,
     .clan = &K::datValuta,
     .kontrola = "dtpValuta"},
    {.kolona = "Zir_Vrednost",
     .vrsta = VrstaKnjigeIR::Broj,
     .clan = &K::dblVrednost,
     .kontrola = "txtVrednost",
     .uBroj = &iznosKnjigeIR},
    {.kolona = "Zir_Porez",
     .vrsta = VrstaKnjigeIR::Broj,
     .clan = &K::dblPorez,
     .kontrola = "txtPorez",
     .uBroj = &iznosKnjigeIR},
    {.kolona = "Zir_Ima_Porez",
     .vrsta = VrstaKnjigeIR::Logicki,
     .clan = &K::blnImaPorez,
     .kontrola = "chkImaPorez"},
    {.kolona = "Sr_Id",
     .vrsta = VrstaKnjigeIR::Id,
     .clan = &K::lngSrId,
     .kontrola = "lblStatus",
     .nazivClan = &K::strStatus},
    {.kolona = "Oj_Id",
     .vrsta = VrstaKnjigeIR::Id,
     .clan = &K::lngOjId,
     .kontrola = "lblOJ",
     .nazivClan = &K::strOj},
    {.kolona = "Pj_Id_Komitenta",
     .vrsta = VrstaKnjigeIR::Id,
     .clan = &K::lngPjIdKomitenta,
     .kontrola = "lblPJKomitenta",
     .nazivClan = &K::strPjKomitenta},
    {.kolona = "Npl_Id",
     .vrsta = VrstaKnjigeIR::Id,
     .clan = &K::lngNplId,
     .kontrola = "lblNacinPlacanja",
     .nazivClan = &K::strNacinPlacanja},
    {.kolona = "Zir_Napomena",
     .vrsta = VrstaKnjigeIR::Tekst,
     .clan = &K::strNapomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Zir_Storno",
     .vrsta = VrstaKnjigeIR::Logicki,
     .clan = &K::blnStorno,
     .kontrola = "chkStorno"},
    {.kolona = "Zir_Poklon",
     .vrsta = VrstaKnjigeIR::Logicki,
     .clan = &K::blnPoklon,
     .kontrola = "chkPoklon"},
    {.kolona = "Zir_Zalog",
     .vrsta = VrstaKnjigeIR::Logicki,
     .clan = &K::blnZalog,
     .kontrola = "chkZalog"},
    {.kolona = "Zlg_Id",
     .vrsta = VrstaKnjigeIR::Id,
     .clan = &K::lngZlgId,
     .kontrola = "lblLager",
     .nazivClan = &K::strLager},
    {.kolona = "Val_Id",
     .vrsta = VrstaKnjigeIR::Id,
     .clan = &K::lngValId,
     .kontrola = "lblValuta",
     .nazivClan = &K::strValuta},
    {.kolona = "Zir_Kurs",
     .vrsta = VrstaKnjigeIR::Broj,
     .clan = &K::dblKurs,
     .kontrola = "txtKurs",
     .uBroj = &iznosKnjigeIR,
     .formatKontrole = "##,##0.0000"},
    {.kolona = "Zir_Reeksport",
     .vrsta = VrstaKnjigeIR::Logicki,
     .clan = &K::blnReeksport,
     .kontrola = "chkReeksport"},
};

}  // namespace

// The `extern` declaration in the header gives this const external linkage; without that include
// the name would be local to this file. The span owns nothing: it views the static array above,
// which lives as long as the program.
const std::span<const dokument::Polje<clsZirKnjiga>> kKnjigaIR(kPoljaUnosaKnjigeIR);

}  // namespace zorel
