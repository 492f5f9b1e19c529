/*
 * Maps the receipt header and its line to their database tables as data instead of code. Each row
 * ties a column, and where there is one a query parameter, to a member of InternaPrijemnica or
 * StavkaInternePrijemnice. The arrays stay private to this unit; other code reaches them through
 * the two spans and finds the tables and keys through the two Tabela values.
 */
#include "stock/interne/InternaPrijemnica.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaInternePrijemnice = zapis::Vrsta;
using IP = InternaPrijemnica;
using SIP = StavkaInternePrijemnice;

// Rows without a parametar, such as the posting flags, the storno mark and the calculation number,
// are marked Mesto::Tabela: they are columns of the table and not values passed in when a header
// is saved. Designated initialisers must follow the member order of Polje, so a new row keeps the
// order parametar, kolona, vrsta, sirina, clan, mesto.
constexpr dokument::Polje<InternaPrijemnica> kPoljaInternePrijemnice[] = {
    {.parametar = "ZipId",
     .kolona = "Zip_Id",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &IP::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &IP::zlgId},
    {.parametar = "MagId",
     .kolona = "Mag_Id",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &IP::magId},
    {.parametar = "ZlgIdIzlaz",
     .kolona = "Zlg_Id_Izlaz",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &IP::zlgIdIzlaz},
    {.parametar = "FlIdAkviziter",
     .kolona = "Fl_Id_Akviziter",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &IP::flIdAkviziter},
    {.parametar = "RedBr",
     .kolona = "Zip_Red_Br",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &IP::redBr},
    {.parametar = "BrDok",
     .kolona = "Zip_Br_Dok",
     .vrsta = VrstaInternePrijemnice::Tekst,
     .sirina = 20,
     .clan = &IP::brDok},
    {.parametar = "Datum",
     .kolona = "Zip_Datum",
     .vrsta = VrstaInternePrijemnice::Datum,
     .clan = &IP::datum},
    {.parametar = "Napomena",
     .kolona = "Zip_Napomena",
     .vrsta = VrstaInternePrijemnice::Tekst,
     .sirina = 250,
     .clan = &IP::napomena},
    {.parametar = "KepoRedBr",
     .kolona = "Zip_Kepo_Red_Br",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &IP::kepoRedBr},
    {.kolona = "Zip_Proknjizeno_Rob",
     .vrsta = VrstaInternePrijemnice::Logicki,
     .clan = &IP::proknjizenoRob,
     .mesto = Mesto::Tabela},
    {.kolona = "Zip_Proknjizeno_Fin",
     .vrsta = VrstaInternePrijemnice::Logicki,
     .clan = &IP::proknjizenoFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Zip_Storno",
     .vrsta = VrstaInternePrijemnice::Logicki,
     .clan = &IP::storno,
     .mesto = Mesto::Tabela},
    {.kolona = "Zip_Rbr_Kalk",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &IP::rbrKalk,
     .mesto = Mesto::Tabela},
};

// The rows with no mesto are the ordinal, article, quantity, price and selling price, the same
// values IzmeniStavku takes beside the line's id. Zip_Id is marked Mesto::Dodaj because a line
// gets its receipt when it is added and keeps it through later changes.
constexpr dokument::Polje<StavkaInternePrijemnice> kPoljaStavkeInternePrijemnice[] = {
    {.parametar = "SipId",
     .kolona = "Sip_Id",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &SIP::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZipId",
     .kolona = "Zip_Id",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::zipId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RedBr",
     .kolona = "Sip_Red_Br",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::redBr},
    {.parametar = "RobId",
     .kolona = "Rob_Id",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::robId},
    {.kolona = "Por_Id",
     .vrsta = VrstaInternePrijemnice::Id,
     .clan = &SIP::porId,
     .mesto = Mesto::Tabela},
    {.parametar = "Kolicina",
     .kolona = "Sip_Kolicina",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::kolicina},
    {.parametar = "Cena",
     .kolona = "Sip_Cena",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::cena},
    {.parametar = "ProdCena",
     .kolona = "Sip_Prod_Cena",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::prodCena},
    {.kolona = "Sip_Cena_Izlaz",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::cenaIzlaza,
     .mesto = Mesto::Tabela},
    {.kolona = "Sip_Prod_Cena_Izlaz",
     .vrsta = VrstaInternePrijemnice::Broj,
     .clan = &SIP::prodCenaIzlaza,
     .mesto = Mesto::Tabela},
};

}  // namespace

// A span copies nothing. It views the array above, which has static storage and so outlives every
// user of the span.
const std::span<const dokument::Polje<InternaPrijemnica>> kInternaPrijemnica(
    kPoljaInternePrijemnice);
const std::span<const dokument::Polje<StavkaInternePrijemnice>> kStavkaInternePrijemnice(
    kPoljaStavkeInternePrijemnice);
// Table, key column and key parameter. The last two must agree with the first row of the matching
// field array.
const dokument::Tabela kTabelaInternePrijemnice{QStringLiteral("Zint_Pri"),
                                                QStringLiteral("Zip_Id"), QStringLiteral("ZipId")};
const dokument::Tabela kTabelaStavkiInternePrijemnice{
    QStringLiteral("Sint_Pri"), QStringLiteral("Sip_Id"), QStringLiteral("SipId")};

}  // namespace zorel
