/*
 * Describes the letter and its two kinds of lines as constant tables, one row for each struct
 * member that is tied to a database column. A row names the column, the kind of value, the member
 * and, where a procedure takes the value, its parameter; text parameters also give a width. Rows
 * marked Prikaz have no parameter, as their values come from the view or list. The two posting
 * flags have none either, though they are columns of the table itself. Members of Pismo such as
 * partnerId, partnerNaziv and stopa belong to the dialog and have no row here. The spans and table
 * names at the end are what other code sees.
 */
#include "sales/pisma/Pismo.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaPisma = zapis::Vrsta;
using P = Pismo;
using Ir = StavkaPismaIr;
using Ur = StavkaPismaUr;

// In the order of the add procedure's parameters.
constexpr dokument::Polje<Pismo> kPoljaPisma[] = {
    {.parametar = "PisId", .kolona = "Pis_Id", .vrsta = VrstaPisma::Id, .clan = &P::id,
     .mesto = Mesto::Tabela},
    {.parametar = "KomId", .kolona = "Kom_Id", .vrsta = VrstaPisma::Id, .clan = &P::komId,
     .mesto = Mesto::Dodaj},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = VrstaPisma::Id, .clan = &P::plId},
    {.parametar = "FlId", .kolona = "Fl_Id", .vrsta = VrstaPisma::Id, .clan = &P::flId},
    {.parametar = "ZurId", .kolona = "Zur_Id", .vrsta = VrstaPisma::Id, .clan = &P::zurId},
    {.parametar = "ZirId", .kolona = "Zir_Id", .vrsta = VrstaPisma::Id, .clan = &P::zirId},
    {.parametar = "TurId", .kolona = "Tur_Id", .vrsta = VrstaPisma::Id, .clan = &P::turId},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = VrstaPisma::Id, .clan = &P::trId},
    {.parametar = "PorId", .kolona = "Por_Id", .vrsta = VrstaPisma::Id, .clan = &P::porId},
    {.parametar = "VkpId", .kolona = "Vkp_Id", .vrsta = VrstaPisma::Id, .clan = &P::vkpId},
    {.parametar = "FlIdOdgovornoLice", .kolona = "Fl_Id_Odgovorno_Lice",
     .vrsta = VrstaPisma::Id, .clan = &P::flIdOdgovornoLice},
    {.parametar = "RedBr", .kolona = "Pis_Red_Br", .vrsta = VrstaPisma::Broj, .clan = &P::redBr},
    {.parametar = "BrDok", .kolona = "Pis_Br_Dok", .vrsta = VrstaPisma::Tekst, .sirina = 15,
     .clan = &P::brDok},
    {.parametar = "Datum", .kolona = "Pis_Datum", .vrsta = VrstaPisma::Datum, .clan = &P::datum},
    {.parametar = "DatumKnjizenja", .kolona = "Pis_Datum_Knjizenja", .vrsta = VrstaPisma::Datum,
     .clan = &P::datumKnjizenja},
    {.parametar = "Valuta", .kolona = "Pis_Valuta", .vrsta = VrstaPisma::Datum,
     .clan = &P::valuta},
    {.parametar = "Duguje", .kolona = "Pis_Duguje", .vrsta = VrstaPisma::Broj,
     .clan = &P::duguje},
    {.parametar = "Potrazuje", .kolona = "Pis_Potrazuje", .vrsta = VrstaPisma::Broj,
     .clan = &P::potrazuje},
    {.parametar = "Opis", .kolona = "Pis_Opis", .vrsta = VrstaPisma::Tekst, .sirina = 1000,
     .clan = &P::opis},
    {.parametar = "Napomena", .kolona = "Pis_Napomena", .vrsta = VrstaPisma::Tekst,
     .sirina = 250, .clan = &P::napomena},
    {.parametar = "PotvrdjenPDV", .kolona = "Pis_Potvrdjen_PDV", .vrsta = VrstaPisma::Logicki,
     .clan = &P::potvrdjenPDV},
    {.parametar = "ObracunatPDV", .kolona = "Pis_Obracunat_PDV", .vrsta = VrstaPisma::Logicki,
     .clan = &P::obracunatPDV},
    {.parametar = "DugujePorez", .kolona = "Pis_Duguje_Porez", .vrsta = VrstaPisma::Broj,
     .clan = &P::dugujePorez},
    {.parametar = "PotrazujePorez", .kolona = "Pis_Potrazuje_Porez", .vrsta = VrstaPisma::Broj,
     .clan = &P::potrazujePorez},
    {.kolona = "Pis_Proknjizeno_Rob", .vrsta = VrstaPisma::Logicki, .clan = &P::proknjizenoRob,
     .mesto = Mesto::Tabela},
    {.kolona = "Pis_Proknjizeno_Fin", .vrsta = VrstaPisma::Logicki, .clan = &P::proknjizenoFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Pl_Naziv", .clan = &P::plNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Fl_Naziv", .clan = &P::flNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Vkp_Naziv", .clan = &P::vkpNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Vkp_Oznaka", .clan = &P::vkpOznaka, .mesto = Mesto::Prikaz},
    {.kolona = "Odgovorno_Lice", .clan = &P::odgovornoLice, .mesto = Mesto::Prikaz},
    {.kolona = "Tur_NAZIV", .clan = &P::turNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Tr_NAZIV", .clan = &P::trNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Por_Opis", .clan = &P::porOpis, .mesto = Mesto::Prikaz},
    {.kolona = "Por_Stopa", .vrsta = VrstaPisma::Broj, .clan = &P::porStopa,
     .mesto = Mesto::Prikaz},
    {.kolona = "Upl_Duguje", .vrsta = VrstaPisma::Broj, .clan = &P::uplDuguje,
     .mesto = Mesto::Prikaz},
    {.kolona = "Upl_Potrazuje", .vrsta = VrstaPisma::Broj, .clan = &P::uplPotrazuje,
     .mesto = Mesto::Prikaz},
    {.kolona = "Broj_UR", .vrsta = VrstaPisma::Broj, .clan = &P::brojUR, .mesto = Mesto::Prikaz},
    {.kolona = "Broj_IR", .vrsta = VrstaPisma::Broj, .clan = &P::brojIR, .mesto = Mesto::Prikaz},
    {.kolona = "Vrednost_Kupljene_Robe", .vrsta = VrstaPisma::Broj,
     .clan = &P::vrednostKupljeneRobe, .mesto = Mesto::Prikaz},
};

// The first row is the line's own key and the second the letter it belongs to, the only row marked
// Dodaj. The rate is saved through porId; porStopa is just shown, so setting it alone gives the
// procedures no new rate. Broj serves int members such as kassa as well as double ones such as
// iznos. Designated initializers must follow the declaration order of Polje's members, so a new
// row has to keep the order parametar, kolona, vrsta, sirina, clan, mesto.
constexpr dokument::Polje<StavkaPismaIr> kPoljaPismaIr[] = {
    {.parametar = "PirId", .kolona = "Pir_Id", .vrsta = VrstaPisma::Id, .clan = &Ir::id,
     .mesto = Mesto::Tabela},
    {.parametar = "PisId", .kolona = "Pis_Id", .vrsta = VrstaPisma::Id, .clan = &Ir::pisId,
     .mesto = Mesto::Dodaj},
    {.parametar = "ZirId", .kolona = "Zir_Id", .vrsta = VrstaPisma::Id, .clan = &Ir::zirId},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = VrstaPisma::Id, .clan = &Ir::trId},
    {.parametar = "PorId", .kolona = "Por_Id", .vrsta = VrstaPisma::Id, .clan = &Ir::porId},
    {.parametar = "Iznos", .kolona = "Pir_Iznos", .vrsta = VrstaPisma::Broj, .clan = &Ir::iznos},
    {.parametar = "Porez", .kolona = "Pir_Porez", .vrsta = VrstaPisma::Broj, .clan = &Ir::porez},
    {.parametar = "Kassa", .kolona = "Pir_Kassa", .vrsta = VrstaPisma::Broj, .clan = &Ir::kassa},
    {.kolona = "Zir_Red_Br", .vrsta = VrstaPisma::Broj, .clan = &Ir::zirRedBr,
     .mesto = Mesto::Prikaz},
    {.kolona = "Zir_Br_Dok", .clan = &Ir::zirBrDok, .mesto = Mesto::Prikaz},
    {.kolona = "Tr_NAZIV", .clan = &Ir::trNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Tr_Oznaka", .clan = &Ir::trOznaka, .mesto = Mesto::Prikaz},
    {.kolona = "Por_Stopa", .vrsta = VrstaPisma::Broj, .clan = &Ir::porStopa,
     .mesto = Mesto::Prikaz},
};

// Differs from the outgoing side by the invoice type (turId) and has no kassa. Whether the tax may
// be deducted is not stored on the line: turOdbijaPDV is a shown value that comes with the type.
// The VAT query of the letters counts a line's tax as input tax when Tr_Id is above 0 or its type
// deducts, so trId and turId both decide where the amount ends up.
constexpr dokument::Polje<StavkaPismaUr> kPoljaPismaUr[] = {
    {.parametar = "PurId", .kolona = "Pur_Id", .vrsta = VrstaPisma::Id, .clan = &Ur::id,
     .mesto = Mesto::Tabela},
    {.parametar = "PisId", .kolona = "Pis_Id", .vrsta = VrstaPisma::Id, .clan = &Ur::pisId,
     .mesto = Mesto::Dodaj},
    {.parametar = "ZurId", .kolona = "Zur_Id", .vrsta = VrstaPisma::Id, .clan = &Ur::zurId},
    {.parametar = "TurId", .kolona = "Tur_Id", .vrsta = VrstaPisma::Id, .clan = &Ur::turId},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = VrstaPisma::Id, .clan = &Ur::trId},
    {.parametar = "PorId", .kolona = "Por_Id", .vrsta = VrstaPisma::Id, .clan = &Ur::porId},
    {.parametar = "Iznos", .kolona = "Pur_Iznos", .vrsta = VrstaPisma::Broj, .clan = &Ur::iznos},
    {.parametar = "Porez", .kolona = "Pur_Porez", .vrsta = VrstaPisma::Broj, .clan = &Ur::porez},
    {.kolona = "Zur_Red_Br", .vrsta = VrstaPisma::Broj, .clan = &Ur::zurRedBr,
     .mesto = Mesto::Prikaz},
    {.kolona = "Zur_Br_Dok", .clan = &Ur::zurBrDok, .mesto = Mesto::Prikaz},
    {.kolona = "Tur_NAZIV", .clan = &Ur::turNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Tur_Odbija_PDV", .vrsta = VrstaPisma::Logicki, .clan = &Ur::turOdbijaPDV,
     .mesto = Mesto::Prikaz},
    {.kolona = "Tr_NAZIV", .clan = &Ur::trNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Por_Stopa", .vrsta = VrstaPisma::Broj, .clan = &Ur::porStopa,
     .mesto = Mesto::Prikaz},
};

}  // namespace

// The arrays above are local to this file, and these spans make them reachable from outside. A
// const at namespace scope would be local as well; the extern declarations in Pismo.h give it
// external linkage, so that include must stay. The span takes its length from the array, so a new
// row needs no count changed, and the array is static, so the view stays valid for the whole run.
const std::span<const dokument::Polje<Pismo>> kPismo(kPoljaPisma);
const std::span<const dokument::Polje<StavkaPismaIr>> kStavkaPismaIr(kPoljaPismaIr);
const std::span<const dokument::Polje<StavkaPismaUr>> kStavkaPismaUr(kPoljaPismaUr);
// Table, key column and key parameter, in that order. The last two repeat the first row of
// kPoljaPisma and must be changed together with it.
const dokument::Tabela kTabelaPisma{QStringLiteral("Pisma"), QStringLiteral("Pis_Id"),
                                    QStringLiteral("PisId")};
// The key is the line's own Pir_Id, not the Pis_Id that the table also has: a letter can have
// several lines, so Pis_Id would not single one out.
const dokument::Tabela kTabelaPismaIr{QStringLiteral("Pisma_Ir"), QStringLiteral("Pir_Id"),
                                      QStringLiteral("PirId")};
// Keyed by Pur_Id in the same way; the ids of the two line tables are separate, so an id has
// meaning only together with its table.
const dokument::Tabela kTabelaPismaUr{QStringLiteral("Pisma_Ur"), QStringLiteral("Pur_Id"),
                                      QStringLiteral("PurId")};

}  // namespace zorel
