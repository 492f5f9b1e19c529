#include "sales/povratnice/PovratnicaKupca.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaPovratniceKupca = zapis::Vrsta;
using PK = PovratnicaKupca;
using SPK = StavkaPovratniceKupca;

constexpr dokument::Polje<PovratnicaKupca> kPoljaPovratniceKupca[] = {
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = VrstaPovratniceKupca::Id, .clan = &PK::plId},
    {.parametar = "PjIdKupca",
     .kolona = "Pj_Id_Kupca",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::pjIdKupca},
    {.parametar = "FlId", .kolona = "Fl_Id", .vrsta = VrstaPovratniceKupca::Id, .clan = &PK::flId},
    {.parametar = "FlIdProdavac",
     .kolona = "Fl_Id_Prodavac",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::flIdProdavac},
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::zlgId},
    {.parametar = "MagId",
     .kolona = "Mag_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::magId},
    {.parametar = "ZirId",
     .kolona = "Zir_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::zirId},
    {.parametar = "RedBr",
     .kolona = "Zip_Red_Br",
     .vrsta = VrstaPovratniceKupca::Broj,
     .clan = &PK::redBr},
    {.parametar = "BrDok",
     .kolona = "Zip_Br_Dok",
     .vrsta = VrstaPovratniceKupca::Tekst,
     .sirina = 20,
     .clan = &PK::brDok},
    {.parametar = "Datum",
     .kolona = "Zip_Datum",
     .vrsta = VrstaPovratniceKupca::Datum,
     .clan = &PK::datum},
    {.parametar = "Napomena",
     .kolona = "Zip_Napomena",
     .vrsta = VrstaPovratniceKupca::Tekst,
     .sirina = 250,
     .clan = &PK::napomena},
};

constexpr dokument::Polje<StavkaPovratniceKupca> kPoljaStavkePovratniceKupca[] = {
    {.parametar = "SipId",
     .kolona = "Sip_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &SPK::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZipId",
     .kolona = "Zip_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &SPK::zipId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RobId",
     .kolona = "Rob_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &SPK::robId},
    {.parametar = "RedBr",
     .kolona = "Sip_Red_Br",
     .vrsta = VrstaPovratniceKupca::Broj,
     .clan = &SPK::redBr},
    {.parametar = "Kolicina",
     .kolona = "Sip_Kolicina",
     .vrsta = VrstaPovratniceKupca::Broj,
     .clan = &SPK::kolicina},
    {.parametar = "Cena",
     .kolona = "Sip_Cena",
     .vrsta = VrstaPovratniceKupca::Broj,
     .clan = &SPK::cena},
    {.parametar = "ProdCena",
     .kolona = "Sip_Prod_Cena",
     .vrsta = VrstaPovratniceKupca::Broj,
     .clan = &SPK::prodCena},
};

}  // namespace

const std::span<const dokument::Polje<PovratnicaKupca>> kPovratnicaKupca(kPoljaPovratniceKupca);
const std::span<const dokument::Polje<StavkaPovratniceKupca>> kStavkaPovratniceKupca(
    kPoljaStavkePovratniceKupca);
const dokument::Tabela kTabelaPovratniceKupca{QStringLiteral("Zi_Pov"), QStringLiteral("Zip_Id"),
                                              QStringLiteral("ZipId")};
const dokument::Tabela kTabelaStavkiPovratniceKupca{
    QStringLiteral("Si_Pov"), QStringLiteral("Sip_Id"), QStringLiteral("SipId")};

}  // namespace zorel
