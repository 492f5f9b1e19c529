/*
 * Ties the transfer note, its lines and the summary transfer to their database columns, one array
 * of rows per record. A row joins a column to a struct member and, where the value goes to a
 * procedure, names the parameter; clsPrenosnica builds its parameters from these lists and reads
 * records back through the same rows. A struct member without a row, such as predlozeniBrDok, is
 * neither loaded nor saved through them. The arrays stay private to this unit, and other code
 * reaches them through the spans and table names at the end.
 */
#include "stock/prenosnice/Prenosnica.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaPrenosnice = zapis::Vrsta;
using P = Prenosnica;
using SP = StavkaPrenosnice;
using ZP = ZbirnaPrenosnica;

// Shared by the three values of the summary list so that they look alike: grouped thousands and
// two decimals, with 0 shown as 0.00 and 1234.5 as 1,234.50.
constexpr const char* kIznosPrenosnice = "##,##0.00";

// The rows without a parametar (invoice, posting flags, storno, calculation number) are only read
// here; a save has no name to send them under. ZpId is marked for adding, in line with the Izmeni
// overload that takes separate values and leaves zpId at 0. Designated initializers must follow
// the member order of Polje, so a new attribute goes in its declared place. Several of these
// column names are also written out in the SQL of clsPrenosnica.cpp and have to change together
// with it.
constexpr dokument::Polje<Prenosnica> kPoljaPrenosnice[] = {
    {.parametar = "ZprenId", .kolona = "Zpren_Id", .vrsta = VrstaPrenosnice::Id, .clan = &P::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZlgIdIzvor", .kolona = "Zlg_Id_Izvor", .vrsta = VrstaPrenosnice::Id,
     .clan = &P::zlgIdIzvor},
    {.parametar = "MagIdIzvor", .kolona = "Mag_Id_Izvor", .vrsta = VrstaPrenosnice::Id,
     .clan = &P::magIdIzvor},
    {.parametar = "ZlgIdPonor", .kolona = "Zlg_Id_Ponor", .vrsta = VrstaPrenosnice::Id,
     .clan = &P::zlgIdPonor},
    {.parametar = "MagIdPonor", .kolona = "Mag_Id_Ponor", .vrsta = VrstaPrenosnice::Id,
     .clan = &P::magIdPonor},
    {.parametar = "RedBr", .kolona = "Zpren_Red_Br", .vrsta = VrstaPrenosnice::Broj,
     .clan = &P::redBr},
    {.parametar = "BrDok", .kolona = "Zpren_Br_Dok", .vrsta = VrstaPrenosnice::Tekst,
     .sirina = 20, .clan = &P::brDok},
    {.parametar = "Datum", .kolona = "Zpren_Datum", .vrsta = VrstaPrenosnice::Datum,
     .clan = &P::datum},
    {.parametar = "Napomena", .kolona = "Zpren_Napomena", .vrsta = VrstaPrenosnice::Tekst,
     .sirina = 250, .clan = &P::napomena},
    {.parametar = "ZpId", .kolona = "Zp_Id", .vrsta = VrstaPrenosnice::Id, .clan = &P::zpId,
     .mesto = Mesto::Dodaj},
    {.kolona = "Zim_Id", .vrsta = VrstaPrenosnice::Id, .clan = &P::zimId, .mesto = Mesto::Tabela},
    {.kolona = "Zpren_Proknjizeno_Rob", .vrsta = VrstaPrenosnice::Logicki,
     .clan = &P::proknjizenoRob, .mesto = Mesto::Tabela},
    {.kolona = "Zpren_Proknjizeno_Fin", .vrsta = VrstaPrenosnice::Logicki,
     .clan = &P::proknjizenoFin, .mesto = Mesto::Tabela},
    {.kolona = "Zpren_Storno", .vrsta = VrstaPrenosnice::Logicki, .clan = &P::storno,
     .mesto = Mesto::Tabela},
    {.kolona = "Zpren_Rbr_Kalk", .vrsta = VrstaPrenosnice::Broj, .clan = &P::rbrKalk,
     .mesto = Mesto::Tabela},
};

// ZprenId is marked for adding because a line does not move to another transfer: IzmeniStavku
// builds its record without zprenId, which is then 0. The goods name has no parameter, since it
// belongs to Roba and is carried for display only.
constexpr dokument::Polje<StavkaPrenosnice> kPoljaStavkePrenosnice[] = {
    {.parametar = "SprenId", .kolona = "Spren_Id", .vrsta = VrstaPrenosnice::Id, .clan = &SP::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZprenId", .kolona = "Zpren_Id", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::zprenId, .mesto = Mesto::Dodaj},
    {.parametar = "RedBr", .kolona = "Spren_Red_Br", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::redBr},
    {.parametar = "RobId", .kolona = "Rob_Id", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::robId},
    {.parametar = "PorId", .kolona = "Por_Id", .vrsta = VrstaPrenosnice::Id, .clan = &SP::porId},
    {.parametar = "Kolicina", .kolona = "Spren_Kolicina", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::kolicina},
    {.parametar = "ProsCena", .kolona = "Spren_Pros_Cena", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::prosCena},
    {.parametar = "ProdCena", .kolona = "Spren_Prod_Cena", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::prodCena},
    {.parametar = "ProdCenaVP", .kolona = "Spren_Prod_Cena_VP", .vrsta = VrstaPrenosnice::Broj,
     .clan = &SP::prodCenaVP},
    {.kolona = "Rob_NAZIV", .vrsta = VrstaPrenosnice::Tekst, .clan = &SP::robNaziv,
     .mesto = Mesto::Prikaz},
};

// The summary's list columns, as its screen shows them.
constexpr dokument::Polje<ZbirnaPrenosnica> kPoljaZbirnePrenosnice[] = {
    {.kolona = "Zp_Id", .vrsta = VrstaPrenosnice::Id, .clan = &ZP::id, .mesto = Mesto::Tabela},
    {.kolona = "Zlg_Id_Izvor", .vrsta = VrstaPrenosnice::Id, .clan = &ZP::zlgIdIzvor},
    {.kolona = "Zlg_Id_Ponor", .vrsta = VrstaPrenosnice::Id, .clan = &ZP::zlgIdPonor},
    {.kolona = "Zp_Red_Br", .vrsta = VrstaPrenosnice::Broj, .clan = &ZP::redBr,
     .naslov = "Rbr", .sirinaKolone = 600},
    {.kolona = "Zp_Br_Dok", .vrsta = VrstaPrenosnice::Tekst, .sirina = 20, .clan = &ZP::brDok,
     .naslov = "Broj- oznaka", .sirinaKolone = 1200},
    {.kolona = "Zp_Datum", .vrsta = VrstaPrenosnice::Datum, .clan = &ZP::datum,
     .naslov = "Datum", .sirinaKolone = 1100, .format = "dd.mm.yyyy"},
    {.kolona = "LagerIzvor", .vrsta = VrstaPrenosnice::Tekst, .clan = &ZP::lagerIzvor,
     .mesto = Mesto::Prikaz, .naslov = "Lager izvor", .sirinaKolone = 2200},
    {.kolona = "LagerPonor", .vrsta = VrstaPrenosnice::Tekst, .clan = &ZP::lagerPonor,
     .mesto = Mesto::Prikaz, .naslov = "Lager ponor", .sirinaKolone = 2200},
    {.kolona = "Nabavna_Vrednost", .vrsta = VrstaPrenosnice::Broj, .clan = &ZP::nabavna,
     .mesto = Mesto::Prikaz, .naslov = "Nabavna vrednost", .sirinaKolone = 1500,
     .format = kIznosPrenosnice},
    {.kolona = "Veleprodajna_Vrednost", .vrsta = VrstaPrenosnice::Broj,
     .clan = &ZP::veleprodajna, .mesto = Mesto::Prikaz, .naslov = "Veleprodajna vrednost",
     .sirinaKolone = 1500, .format = kIznosPrenosnice},
    {.kolona = "Prodajna_Vrednost", .vrsta = VrstaPrenosnice::Broj, .clan = &ZP::prodajna,
     .mesto = Mesto::Prikaz, .naslov = "Maloprodajna vrednost", .sirinaKolone = 1500,
     .format = kIznosPrenosnice},
    {.kolona = "Zp_Proknjizeno_Fin", .vrsta = VrstaPrenosnice::Logicki,
     .clan = &ZP::proknjizenoFin, .mesto = Mesto::Tabela, .naslov = "Knj. fin.",
     .sirinaKolone = 700},
    {.kolona = "Zp_Rbr_Kalk", .vrsta = VrstaPrenosnice::Broj, .clan = &ZP::rbrKalk,
     .mesto = Mesto::Tabela},
};

}  // namespace

// The extern declarations in the header give these const objects external linkage; without that
// include they would be visible in this unit only. A span owns nothing, which is fine here because
// the arrays live as long as the program.
const std::span<const dokument::Polje<Prenosnica>> kPrenosnica(kPoljaPrenosnice);
// DodajStavku and izmeniStavku send a line through this list and Stavke reads it back, so a
// changed row affects both directions.
const std::span<const dokument::Polje<StavkaPrenosnice>> kStavkaPrenosnice(
    kPoljaStavkePrenosnice);
// No row of the summary names a parameter: this list serves reading and display, not saving.
const std::span<const dokument::Polje<ZbirnaPrenosnica>> kZbirnaPrenosnica(
    kPoljaZbirnePrenosnice);
// Table, key column and the key's parameter name, the last without the @ that clsPrenosnica puts
// in front when it passes the key itself.
const dokument::Tabela kTabelaPrenosnice{QStringLiteral("Zag_Pren"), QStringLiteral("Zpren_Id"),
                                         QStringLiteral("ZprenId")};
// The key is the line's own Spren_Id; the link to the header is the ZprenId row of the line list.
const dokument::Tabela kTabelaStavkiPrenosnice{
    QStringLiteral("Stv_Pren"), QStringLiteral("Spren_Id"), QStringLiteral("SprenId")};
const dokument::Tabela kTabelaZbirnePrenosnice{QStringLiteral("Zbirna_Prenosnica"),
                                               QStringLiteral("Zp_Id"), QStringLiteral("ZpId")};

}  // namespace zorel
