/*
 * Binds the columns of Zint_Otp and Sint_Otp to the members of the two structures, with the
 * parameter name, kind and text width of each. clsInternaOtpremnica builds the parameters of its
 * add and change procedures from these tables and reads rows back through zapis::izReda, so one
 * entry serves both directions. The arrays stay private to this unit and are reached through the
 * spans at the end.
 */
#include "stock/interneotpremnice/InternaOtpremnica.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaInterneOtpremnice = zapis::Vrsta;
using IO = InternaOtpremnica;
using SIO = StavkaInterneOtpremnice;

// The posting and reversal flags have no parameter name and stand as Mesto::Tabela: the class
// reads them with the row but does not set them through a header change. The key is Mesto::Tabela
// as well, and Izmeni passes it separately as @ZioId.
constexpr dokument::Polje<InternaOtpremnica> kPoljaInterneOtpremnice[] = {
    {.parametar = "ZioId",
     .kolona = "Zio_Id",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &IO::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &IO::zlgId},
    {.parametar = "MagId",
     .kolona = "Mag_Id",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &IO::magId},
    {.parametar = "ZlgIdUlaz",
     .kolona = "Zlg_Id_Ulaz",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &IO::zlgIdUlaz},
    {.parametar = "FlIdAkviziter",
     .kolona = "Fl_Id_Akviziter",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &IO::flIdAkviziter},
    {.parametar = "ZipId",
     .kolona = "Zip_Id",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &IO::zipId},
    {.parametar = "RedBr",
     .kolona = "Zio_Red_Br",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &IO::redBr},
    {.parametar = "BrDok",
     .kolona = "Zio_Br_Dok",
     .vrsta = VrstaInterneOtpremnice::Tekst,
     .sirina = 20,
     .clan = &IO::brDok},
    {.parametar = "Datum",
     .kolona = "Zio_Datum",
     .vrsta = VrstaInterneOtpremnice::Datum,
     .clan = &IO::datum},
    {.parametar = "DatumKnjizenja",
     .kolona = "Zio_Datum_Knjizenja",
     .vrsta = VrstaInterneOtpremnice::Datum,
     .clan = &IO::datumKnjizenja},
    {.parametar = "Napomena",
     .kolona = "Zio_Napomena",
     .vrsta = VrstaInterneOtpremnice::Tekst,
     .sirina = 250,
     .clan = &IO::napomena},
    {.kolona = "Zio_Proknjizeno_Rob",
     .vrsta = VrstaInterneOtpremnice::Logicki,
     .clan = &IO::proknjizenoRob,
     .mesto = Mesto::Tabela},
    {.kolona = "Zio_Proknjizeno_Fin",
     .vrsta = VrstaInterneOtpremnice::Logicki,
     .clan = &IO::proknjizenoFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Zio_Storno",
     .vrsta = VrstaInterneOtpremnice::Logicki,
     .clan = &IO::storno,
     .mesto = Mesto::Tabela},
};

// Zio_Id is marked Mesto::Dodaj because a line gets its dispatch when it is added. IzmeniStavku
// leaves zioId at 0 in its structure, so a wider place here would send that 0 as the line's
// dispatch.
constexpr dokument::Polje<StavkaInterneOtpremnice> kPoljaStavkeInterneOtpremnice[] = {
    {.parametar = "SioId",
     .kolona = "Sio_Id",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &SIO::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZioId",
     .kolona = "Zio_Id",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::zioId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RobId",
     .kolona = "Rob_Id",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::robId},
    {.parametar = "RedBr",
     .kolona = "Sio_Red_Br",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::redBr},
    {.kolona = "Por_Id",
     .vrsta = VrstaInterneOtpremnice::Id,
     .clan = &SIO::porId,
     .mesto = Mesto::Tabela},
    {.parametar = "Kolicina",
     .kolona = "Sio_Kolicina",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::kolicina},
    {.parametar = "Cena",
     .kolona = "Sio_Cena",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::cena},
    {.parametar = "Rabat",
     .kolona = "Sio_Rabat",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::rabat},
    {.parametar = "ProdCena",
     .kolona = "Sio_Prod_Cena",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::prodCena},
    {.kolona = "Sio_Prod_Cena_Izlaz",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::prodCenaIzlaza,
     .mesto = Mesto::Tabela},
    {.kolona = "Sio_Prod_Cena_Ulaz",
     .vrsta = VrstaInterneOtpremnice::Broj,
     .clan = &SIO::prodCenaUlaza,
     .mesto = Mesto::Tabela},
};

}  // namespace

// The spans own nothing; they stay valid because the arrays live as long as the program. A const
// at namespace scope is private to its unit unless declared extern first, so these definitions
// need their header included above.
const std::span<const dokument::Polje<InternaOtpremnica>> kInternaOtpremnica(
    kPoljaInterneOtpremnice);
const std::span<const dokument::Polje<StavkaInterneOtpremnice>> kStavkaInterneOtpremnice(
    kPoljaStavkeInterneOtpremnice);
// The key column and key parameter repeat the first entry of the matching array and must change
// together with it.
const dokument::Tabela kTabelaInterneOtpremnice{QStringLiteral("Zint_Otp"),
                                                QStringLiteral("Zio_Id"), QStringLiteral("ZioId")};
const dokument::Tabela kTabelaStavkiInterneOtpremnice{
    QStringLiteral("Sint_Otp"), QStringLiteral("Sio_Id"), QStringLiteral("SioId")};

}  // namespace zorel
