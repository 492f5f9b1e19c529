#include "masterdata/partneri/PravnoLice.h"

namespace zorel {
namespace {

using zapis::Vrsta;
using P = PravnoLice;

constexpr KolonaPL kKolone[] = {
    {"Sifra", "Pl_Sifra", Vrsta::Tekst, 5, &P::strSifra},
    {"StaraSifra", "Pl_Stara_Sifra", Vrsta::Tekst, 100, &P::strStaraSifra},
    {"Naziv", "Pl_Naziv", Vrsta::Tekst, 150, &P::strNaziv},
    {"NazivPun", "Pl_Naziv_Pun", Vrsta::Tekst, 300, &P::strNazivPun},
    {"Adresa", "Pl_Adresa", Vrsta::Tekst, 150, &P::strAdresa},
    {"Ulica", "Pl_Ulica", Vrsta::Tekst, 100, &P::strUlica},
    {"KucniBroj", "Pl_Kucni_Broj", Vrsta::Tekst, 10, &P::strKucniBroj},
    {"Sprat", "Pl_Sprat", Vrsta::Tekst, 5, &P::strSprat},
    {"BrojStana", "Pl_Broj_Stana", Vrsta::Tekst, 10, &P::strBrojStana},
    {"MaticniBroj", "Pl_Maticni_Broj", Vrsta::Tekst, 20, &P::strMaticniBroj},
    {"RegistarskiBroj", "Pl_Registarski_Broj", Vrsta::Tekst, 20, &P::strRegistarskiBroj},
    {"SifraDelatnosti", "Pl_Sifra_Delatnosti", Vrsta::Tekst, 15, &P::strSifraDelatnosti},
    {"PIB", "Pl_PIB", Vrsta::Tekst, 50, &P::strPIB},
    {"PDVBroj", "Pl_PDV_Broj", Vrsta::Tekst, 20, &P::strPDV},
    {"Email", "Pl_EMail", Vrsta::Tekst, 100, &P::strEmail},
    {"Web", "Pl_Web", Vrsta::Tekst, 255, &P::strWeb},
    {"Napomena", "Pl_Napomena", Vrsta::Tekst, 500, &P::strNapomena},
    {"VplId", "Vpl_Id", Vrsta::Id, 0, &P::lngVplId},
    {"VprId", "Vpr_Id", Vrsta::Id, 0, &P::lngVprId},
    {"TplId", "Tpl_Id", Vrsta::Id, 0, &P::lngTplId},
    {"MesId", "Mes_Id", Vrsta::Id, 0, &P::lngMesId},
    {"OpsId", "Ops_Id", Vrsta::Id, 0, &P::lngOpsId},
    {"SplId", "Spl_Id", Vrsta::Id, 0, &P::lngSplId},
    {"PDV", "Pl_PDV", Vrsta::Logicki, 0, &P::blnPDV},
    {"PoslovniPartner", "Pl_Poslovni_Partner", Vrsta::Logicki, 0, &P::blnPoslovniPartner},
    {"KontaktOsoba", "Pl_Kontakt_Osoba", Vrsta::Tekst, 100, &P::strKontaktOsoba},
    {"DatumOsnivanja", "Pl_Datum_Osnivanja", Vrsta::Datum, 0, &P::dtDatumOsnivanja},
    {"DatumRegistracije", "Pl_Datum_Registracije", Vrsta::Datum, 0, &P::dtDatumRegistracije},
    {"BrojRegistracije", "Pl_Broj_Registracije", Vrsta::Tekst, 30, &P::strBrojRegistracije},
    {"OsnivackiUlog", "Pl_Osnivacki_Ulog", Vrsta::Broj, 0, &P::dblOsnivackiUlog},
    {"KorId", "Kor_Id", Vrsta::Id, 0, &P::lngKorId},
    {"PovezanoPL", "Pl_Povezano_PL", Vrsta::Logicki, 0, &P::blnPovezanoPL},
    {"AdrId", "Adr_Id", Vrsta::Id, 0, &P::lngAdrId},
    {"Rabat", "Pl_Rabat", Vrsta::Broj, 0, &P::dblRabat},
    {"Swift", "Pl_Swift", Vrsta::Tekst, 70, &P::strSwift},
    {"RokPlacanja", "Pl_Rok_Placanja", Vrsta::Broj, 0, &P::lngRokPlacanja},
    {"RegBrZdrOs", "Pl_Reg_Br_Zdr_Os", Vrsta::Tekst, 30, &P::strRegBrZdrOs},
};

}  // namespace

const std::span<const KolonaPL> kPravnoLice(kKolone);

PravnoLice PravnoLice::izReda(const RecordSet& rs) { return zapis::izReda(rs, kPravnoLice); }

}  // namespace zorel
