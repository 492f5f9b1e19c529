/*
 * Ties the fields of the partner record to their database columns through one table, so that
 * reading a row needs no code for each field. An entry joins a short name, a column name, a value
 * kind, a number and a pointer to the member that holds the value. PravnoLice::izReda hands the
 * table to zapis::izReda, and other code reaches the same table through kPravnoLice. The record
 * has no Pl_Id, so whoever loads one must keep the row's id separately.
 */
#include "masterdata/partneri/PravnoLice.h"

namespace zorel {
namespace {

using VrstaZapis = zapis::Vrsta;
using PPravnoLice = PravnoLice;

// The number is set on text entries only and is 0 for ids, flags, dates and amounts. The 5 of
// Sifra agrees with the limit in s_PL_Izmeni_Sifru, which refuses a sixth character, so change
// both together. Two names are easily confused: "PDV" is the flag blnPDV, while the text strPDV
// goes under "PDVBroj". Broj serves both double members and the int lngRokPlacanja.
constexpr KolonaPL kKolonePravnoLice[] = {
    {"Sifra", "Pl_Sifra", VrstaZapis::Tekst, 5, &PPravnoLice::strSifra},
    {"StaraSifra", "Pl_Stara_Sifra", VrstaZapis::Tekst, 100, &PPravnoLice::strStaraSifra},
    {"Naziv", "Pl_Naziv", VrstaZapis::Tekst, 150, &PPravnoLice::strNaziv},
    {"NazivPun", "Pl_Naziv_Pun", VrstaZapis::Tekst, 300, &PPravnoLice::strNazivPun},
    {"Adresa", "Pl_Adresa", VrstaZapis::Tekst, 150, &PPravnoLice::strAdresa},
    {"Ulica", "Pl_Ulica", VrstaZapis::Tekst, 100, &PPravnoLice::strUlica},
    {"KucniBroj", "Pl_Kucni_Broj", VrstaZapis::Tekst, 10, &PPravnoLice::strKucniBroj},
    {"Sprat", "Pl_Sprat", VrstaZapis::Tekst, 5, &PPravnoLice::strSprat},
    {"BrojStana", "Pl_Broj_Stana", VrstaZapis::Tekst, 10, &PPravnoLice::strBrojStana},
    {"MaticniBroj", "Pl_Maticni_Broj", VrstaZapis::Tekst, 20, &PPravnoLice::strMaticniBroj},
    {"RegistarskiBroj", "Pl_Registarski_Broj", VrstaZapis::Tekst, 20,
     &PPravnoLice::strRegistarskiBroj},
    {"SifraDelatnosti", "Pl_Sifra_Delatnosti", VrstaZapis::Tekst, 15,
     &PPravnoLice::strSifraDelatnosti},
    {"PIB", "Pl_PIB", VrstaZapis::Tekst, 50, &PPravnoLice::strPIB},
    {"PDVBroj", "Pl_PDV_Broj", VrstaZapis::Tekst, 20, &PPravnoLice::strPDV},
    {"Email", "Pl_EMail", VrstaZapis::Tekst, 100, &PPravnoLice::strEmail},
    {"Web", "Pl_Web", VrstaZapis::Tekst, 255, &PPravnoLice::strWeb},
    {"Napomena", "Pl_Napomena", VrstaZapis::Tekst, 500, &PPravnoLice::strNapomena},
    {"VplId", "Vpl_Id", VrstaZapis::Id, 0, &PPravnoLice::lngVplId},
    {"VprId", "Vpr_Id", VrstaZapis::Id, 0, &PPravnoLice::lngVprId},
    {"TplId", "Tpl_Id", VrstaZapis::Id, 0, &PPravnoLice::lngTplId},
    {"MesId", "Mes_Id", VrstaZapis::Id, 0, &PPravnoLice::lngMesId},
    {"OpsId", "Ops_Id", VrstaZapis::Id, 0, &PPravnoLice::lngOpsId},
    {"SplId", "Spl_Id", VrstaZapis::Id, 0, &PPravnoLice::lngSplId},
    {"PDV", "Pl_PDV", VrstaZapis::Logicki, 0, &PPravnoLice::blnPDV},
    {"PoslovniPartner", "Pl_Poslovni_Partner", VrstaZapis::Logicki, 0,
     &PPravnoLice::blnPoslovniPartner},
    {"KontaktOsoba", "Pl_Kontakt_Osoba", VrstaZapis::Tekst, 100, &PPravnoLice::strKontaktOsoba},
    {"DatumOsnivanja", "Pl_Datum_Osnivanja", VrstaZapis::Datum, 0, &PPravnoLice::dtDatumOsnivanja},
    {"DatumRegistracije", "Pl_Datum_Registracije", VrstaZapis::Datum, 0,
     &PPravnoLice::dtDatumRegistracije},
    {"BrojRegistracije", "Pl_Broj_Registracije", VrstaZapis::Tekst, 30,
     &PPravnoLice::strBrojRegistracije},
    {"OsnivackiUlog", "Pl_Osnivacki_Ulog", VrstaZapis::Broj, 0, &PPravnoLice::dblOsnivackiUlog},
    {"KorId", "Kor_Id", VrstaZapis::Id, 0, &PPravnoLice::lngKorId},
    {"PovezanoPL", "Pl_Povezano_PL", VrstaZapis::Logicki, 0, &PPravnoLice::blnPovezanoPL},
    {"AdrId", "Adr_Id", VrstaZapis::Id, 0, &PPravnoLice::lngAdrId},
    {"Rabat", "Pl_Rabat", VrstaZapis::Broj, 0, &PPravnoLice::dblRabat},
    {"Swift", "Pl_Swift", VrstaZapis::Tekst, 70, &PPravnoLice::strSwift},
    {"RokPlacanja", "Pl_Rok_Placanja", VrstaZapis::Broj, 0, &PPravnoLice::lngRokPlacanja},
    {"RegBrZdrOs", "Pl_Reg_Br_Zdr_Os", VrstaZapis::Tekst, 30, &PPravnoLice::strRegBrZdrOs},
};

}  // namespace

// The span only points at the array above, which lives as long as the program. The extern
// declaration in the header gives this const object external linkage.
const std::span<const KolonaPL> kPravnoLice(kKolonePravnoLice);

// A new field needs a member and a table entry; this function stays as it is.
PravnoLice PravnoLice::izReda(const RecordSet& rs) { return zapis::izReda(rs, kPravnoLice); }

}  // namespace zorel
