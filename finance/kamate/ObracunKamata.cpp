/*
 * Ties the columns of an interest calculation's header to the members of its record, so that
 * reading and editing follow one table. obracunKamata fills a record from a row through that table
 * and then composes the one text no column holds, that of the instalment. The amount columns share
 * one pair of conversions and so are read and shown alike.
 */
#include "finance/kamate/ObracunKamata.h"

#include "core/Unos.h"
#include "ui/forma/UrednikCelija.h"

namespace zorel {
namespace {

using dokument::Mesto;
using zapis::Vrsta;
using Ok = ObracunKamata;

// An amount shown in full for editing; typed with a decimal comma or point, blank 0.
QString iznosKamate(double v) { return unos::ZaUredjivanje(v); }
// Text that yields no number becomes 0 as well, so the caller cannot tell it from a blank field.
double iznosKamateIzTeksta(const QString& t) { return unos::Broj(t).value_or(0); }

// A row ties a column to a member and, where it has one, to a control. Rows with Mesto::Prikaz are
// the names and texts the view adds. The text widths must agree with the parameter sizes in
// clsObracunKamata.cpp: 15 for the number, 150 for the note. Rata_Id displays the member rata,
// which no row here fills.
constexpr dokument::Polje<ObracunKamata> kPoljaObracunaKamata[] = {
    {.kolona = "Zok_Id", .vrsta = Vrsta::Id, .clan = &Ok::id, .mesto = Mesto::Tabela},
    {.kolona = "Pl_Id",
     .vrsta = Vrsta::Id,
     .clan = &Ok::plId,
     .kontrola = "lblPL",
     .naziv = "Pl_Naziv",
     .izbor = "F_PL_Izbor"},
    // Only an instalment brings a natural person.
    {.kolona = "Fl_Id",
     .vrsta = Vrsta::Id,
     .clan = &Ok::flId,
     .kontrola = "lblFl",
     .naziv = "Fl_Naziv"},
    {.kolona = "Zir_Id",
     .vrsta = Vrsta::Id,
     .clan = &Ok::zirId,
     .kontrola = "lblRacun",
     .naziv = "Zir_Br_Dok",
     .izbor = "F_IR_Izbor"},
    {.kolona = "Rata_Id",
     .vrsta = Vrsta::Id,
     .clan = &Ok::rataId,
     .kontrola = "lblRata",
     .izbor = "F_Rate_Izbor",
     .nazivClan = &Ok::rata},
    {.kolona = "Zok_Red_Br", .vrsta = Vrsta::Broj, .clan = &Ok::redBr, .kontrola = "txtRbr"},
    {.kolona = "Zok_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 15,
     .clan = &Ok::brDok,
     .kontrola = "txtBrDok"},
    {.kolona = "Zok_Datum", .vrsta = Vrsta::Datum, .clan = &Ok::datum, .kontrola = "dtpDatum"},
    {.kolona = "Zok_Datum_Racuna",
     .vrsta = Vrsta::Datum,
     .clan = &Ok::datumRacuna,
     .kontrola = "dtpRacuna"},
    {.kolona = "Zok_Datum_Valute",
     .vrsta = Vrsta::Datum,
     .clan = &Ok::datumValute,
     .kontrola = "dtpValuta"},
    {.kolona = "Zok_Datum_Do", .vrsta = Vrsta::Datum, .clan = &Ok::datumDo, .kontrola = "dtpDo"},
    {.kolona = "Zok_Dugovanje",
     .vrsta = Vrsta::Broj,
     .clan = &Ok::dugovanje,
     .kontrola = "txtDugovanje",
     .uBroj = iznosKamateIzTeksta,
     .uTekst = iznosKamate},
    {.kolona = "Zok_Placeno",
     .vrsta = Vrsta::Broj,
     .clan = &Ok::placeno,
     .kontrola = "txtPlaceno",
     .uBroj = iznosKamateIzTeksta,
     .uTekst = iznosKamate},
    // The debt less what was paid: shown, never typed.
    {.kolona = "Zok_Osnova",
     .vrsta = Vrsta::Broj,
     .clan = &Ok::osnova,
     .kontrola = "txtOsnov",
     .uBroj = iznosKamateIzTeksta,
     .uTekst = iznosKamate},
    {.kolona = "Zok_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 150,
     .clan = &Ok::napomena,
     .kontrola = "txtNapomena"},
    {.kolona = "Zok_Interni", .vrsta = Vrsta::Logicki, .clan = &Ok::interni},
    // The dialog's options: 0 the general rates, 1 the fixed rate, 2 the agreed rates.
    {.kolona = "Zok_Tip_Stope", .vrsta = Vrsta::Broj, .clan = &Ok::tipStope},
    {.kolona = "Zok_Fiksna_Stopa",
     .vrsta = Vrsta::Broj,
     .clan = &Ok::fiksnaStopa,
     .kontrola = "txtFiksnaStopa",
     .uBroj = iznosKamateIzTeksta,
     .uTekst = iznosKamate},
    {.kolona = "Pl_Naziv", .vrsta = Vrsta::Tekst, .clan = &Ok::plNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Fl_Naziv", .vrsta = Vrsta::Tekst, .clan = &Ok::flNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Zir_Br_Dok", .vrsta = Vrsta::Tekst, .clan = &Ok::zirBrDok, .mesto = Mesto::Prikaz},
    {.kolona = "Kre_Partija",
     .vrsta = Vrsta::Tekst,
     .clan = &Ok::krePartija,
     .mesto = Mesto::Prikaz},
    {.kolona = "Rata_Datum", .vrsta = Vrsta::Datum, .clan = &Ok::rataDatum, .mesto = Mesto::Prikaz},
};

}  // namespace

const std::span<const dokument::Polje<ObracunKamata>> kObracunKamata(kPoljaObracunaKamata);

ObracunKamata obracunKamata(const RecordSet& r) {
    ObracunKamata z = zapis::izReda(r, kObracunKamata);
    // 30 December 1899 is day zero of OLE dates and stands for no date, so only a later day is
    // shown.
    const bool danRate = z.rataDatum.isValid() && z.rataDatum.date() > QDate(1899, 12, 30);
    // Account 55 with an instalment of 5 March 2024 gives 55:05.03.2024. Without a date the text
    // ends at the colon, and with an empty account too only the colon is left.
    z.rata = z.krePartija + QStringLiteral(":") +
             (danRate ? z.rataDatum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    return z;
}

}  // namespace zorel
