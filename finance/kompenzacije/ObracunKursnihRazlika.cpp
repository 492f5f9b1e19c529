/*
 * Maps the header of an exchange-difference calculation to its columns, procedure parameters and
 * dialog controls. The rate is the one row with its own converters, kursIzTeksta from the box to
 * the member and tekstKursa back.
 */
#include "finance/kompenzacije/ObracunKursnihRazlika.h"

#include "core/Unos.h"

namespace zorel {
namespace {

using dokument::Mesto;
using zapis::Vrsta;
using O = ObracunKursnihRazlika;

// The rate with its four decimals and without grouping, so that it reads back as shown.
QString tekstKursa(double k) { return QString::number(k, 'f', 4); }
// Text that does not read as a number becomes 0, so an empty box and a typed zero give the same
// rate.
double kursIzTeksta(const QString& t) { return unos::Broj(t).value_or(0); }

// Designated initialisers must follow the order in which Polje declares its members, and those
// left out keep their defaults. Val_NAZIV occurs twice: as the name shown for the currency id and
// as a display row that fills valNaziv.
constexpr dokument::Polje<ObracunKursnihRazlika> kPoljaObracuna[] = {
    {.parametar = "ZokrId",
     .kolona = "Zokr_Id",
     .vrsta = Vrsta::Id,
     .clan = &O::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ValId",
     .kolona = "Val_Id",
     .vrsta = Vrsta::Id,
     .clan = &O::valId,
     .kontrola = "lblValuta",
     .naziv = "Val_NAZIV",
     .izbor = "F_Valute_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Zokr_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &O::redBr,
     .kontrola = "txtRbr"},
    {.parametar = "BrDok",
     .kolona = "Zokr_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 8,
     .clan = &O::brDok,
     .kontrola = "txtBrDok"},
    {.parametar = "Datum",
     .kolona = "Zokr_Datum",
     .vrsta = Vrsta::Datum,
     .clan = &O::datum,
     .kontrola = "dtpDatum"},
    {.parametar = "Kurs",
     .kolona = "Zokr_Kurs",
     .vrsta = Vrsta::Broj,
     .clan = &O::kurs,
     .kontrola = "txtKurs",
     .uBroj = kursIzTeksta,
     .uTekst = tekstKursa},
    {.parametar = "Napomena",
     .kolona = "Zokr_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 150,
     .clan = &O::napomena,
     .kontrola = "txtNapomena"},
    {.kolona = "Zokr_Proknjizeno_Fin",
     .vrsta = Vrsta::Logicki,
     .clan = &O::proknjizenoFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Val_NAZIV", .vrsta = Vrsta::Tekst, .clan = &O::valNaziv, .mesto = Mesto::Prikaz},
};

}  // namespace

// Takes its length from the array, so rows added above are included.
const std::span<const dokument::Polje<ObracunKursnihRazlika>> kObracunKursnihRazlika(
    kPoljaObracuna);

}  // namespace zorel
