#include "production/nalozi/RadniNalog.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaRadnogNaloga = zapis::Vrsta;
using RN = RadniNalog;

constexpr dokument::Polje<RadniNalog> kPoljaRadnogNaloga[] = {
    {.parametar = "ZnlId",
     .kolona = "Znl_Id",
     .vrsta = VrstaRadnogNaloga::Id,
     .clan = &RN::id,
     .mesto = Mesto::Tabela},
    {.parametar = "RedBr",
     .kolona = "Znl_Red_Br",
     .vrsta = VrstaRadnogNaloga::Broj,
     .clan = &RN::redBr},
    {.parametar = "BrDok",
     .kolona = "Znl_Br_Dok",
     .vrsta = VrstaRadnogNaloga::Tekst,
     .sirina = 20,
     .clan = &RN::brDok},
    {.parametar = "Datum",
     .kolona = "Znl_Datum",
     .vrsta = VrstaRadnogNaloga::Datum,
     .clan = &RN::datum},
    {.parametar = "Napomena",
     .kolona = "Znl_Napomena",
     .vrsta = VrstaRadnogNaloga::Tekst,
     .sirina = 250,
     .clan = &RN::napomena},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = VrstaRadnogNaloga::Id, .clan = &RN::plId},
};

}  // namespace

const std::span<const dokument::Polje<RadniNalog>> kRadniNalog(kPoljaRadnogNaloga);
const dokument::Tabela kTabelaRadnogNaloga{QStringLiteral("Zag_Nal"), QStringLiteral("Znl_Id"),
                                           QStringLiteral("ZnlId")};

}  // namespace zorel
