/*
 * Describes the customer return and its lines as two constant field tables, which tie a procedure
 * parameter and a column to a struct member and, for the header, to a control of the form. The
 * tables stay private to this unit; other code reaches them through the two spans, together with
 * the names of the database table, its key column and the key parameter.
 */
#include "sales/povratnice/PovratnicaKupca.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaPovratniceKupca = zapis::Vrsta;
using PK = PovratnicaKupca;
using SPK = StavkaPovratniceKupca;

// Designated initialisers must keep the member order of dokument::Polje, or the table doesn't
// compile; members left out take their defaults. An obavezno text is given for the location, the
// ordinal and the document number, while the other fields have none. Fl_Id and Fl_Id_Prodavac
// share the chooser F_FL_Izbor but take their names from different columns, Fl_Naziv and Prodavac,
// so one row can carry both. The header's own key isn't listed here: it is named in
// kTabelaPovratniceKupca.
constexpr dokument::Polje<PovratnicaKupca> kPoljaPovratniceKupca[] = {
    {.parametar = "PlId",
     .kolona = "Pl_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::plId,
     .kontrola = "lblPL",
     .naziv = "Pl_Naziv",
     .izbor = "F_PL_Izbor"},
    {.parametar = "PjIdKupca",
     .kolona = "Pj_Id_Kupca",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::pjIdKupca,
     .kontrola = "lblPjKupca",
     .naziv = "Pj_Naziv",
     .izbor = "F_PL_Izbor_PJ"},
    {.parametar = "FlId",
     .kolona = "Fl_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::flId,
     .kontrola = "lblFL",
     .naziv = "Fl_Naziv",
     .izbor = "F_FL_Izbor"},
    {.parametar = "FlIdProdavac",
     .kolona = "Fl_Id_Prodavac",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::flIdProdavac,
     .kontrola = "lblProdavac",
     .naziv = "Prodavac",
     .izbor = "F_FL_Izbor"},
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::zlgId,
     .kontrola = "lblLag",
     .naziv = "Zlg_Naziv",
     .izbor = "F_Zlg_Izbor",
     .obavezno = "Lager je obavezan za unos !"},
    {.parametar = "MagId",
     .kolona = "Mag_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::magId,
     .kontrola = "lblMagacin",
     .naziv = "Mag_NAZIV",
     .izbor = "F_Magacin_Izbor"},
    {.parametar = "ZirId",
     .kolona = "Zir_Id",
     .vrsta = VrstaPovratniceKupca::Id,
     .clan = &PK::zirId,
     .kontrola = "lblIR",
     .naziv = "Zir_Br_Dok",
     .izbor = "F_IR_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Zip_Red_Br",
     .vrsta = VrstaPovratniceKupca::Broj,
     .clan = &PK::redBr,
     .kontrola = "txtRbr",
     .obavezno = "Redni broj je obavezan za unos!"},
    {.parametar = "BrDok",
     .kolona = "Zip_Br_Dok",
     .vrsta = VrstaPovratniceKupca::Tekst,
     .sirina = 20,
     .clan = &PK::brDok,
     .kontrola = "txtBrDok",
     .prikaz = dokument::Prikaz::Unicode,
     .obavezno = "Broj dokumenta je obavezan za unos!"},
    {.parametar = "Datum",
     .kolona = "Zip_Datum",
     .vrsta = VrstaPovratniceKupca::Datum,
     .clan = &PK::datum,
     .kontrola = "dtpDatum"},
    {.parametar = "Napomena",
     .kolona = "Zip_Napomena",
     .vrsta = VrstaPovratniceKupca::Tekst,
     .sirina = 250,
     .clan = &PK::napomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
};

// The line's own key and its link to the header carry an explicit mesto; the other five fields
// keep the default one. No control is named, since these fields have no kontrola of their own.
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

// A span owns nothing: it views the static arrays above, which live as long as the program. The
// extern declarations in the header give these constants external linkage; without that include a
// const at namespace scope would be local to this unit.
const std::span<const dokument::Polje<PovratnicaKupca>> kPovratnicaKupca(kPoljaPovratniceKupca);
const std::span<const dokument::Polje<StavkaPovratniceKupca>> kStavkaPovratniceKupca(
    kPoljaStavkePovratniceKupca);
const dokument::Tabela kTabelaPovratniceKupca{QStringLiteral("Zi_Pov"), QStringLiteral("Zip_Id"),
                                              QStringLiteral("ZipId")};
// The key column and key parameter repeat the SipId entry of the line table, so a rename must be
// made in both places.
const dokument::Tabela kTabelaStavkiPovratniceKupca{
    QStringLiteral("Si_Pov"), QStringLiteral("Sip_Id"), QStringLiteral("SipId")};

}  // namespace zorel
