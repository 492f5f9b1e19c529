/*
 * Defines the table that ties each field of an employment to its procedure parameter, its database
 * column and its member of Radi. Reading and writing both go through it: izReda fills a record
 * from a row, and clsRadi builds the parameters of add and change from the same entries. A field
 * entered here therefore takes part in both directions, and one left out takes part in neither.
 */
#include "payroll/zaposleni/Radi.h"

namespace zorel {
namespace {

using VrstaZapis = zapis::Vrsta;
using R = Radi;

// An entry holds the parameter name, the column name, the kind, the text width and the member. The
// width is given for the three texts (20, 30 and 150) and is 0 elsewhere. The order is that of the
// parameters and differs from the order of the members: RedBr is tenth here, while lngRedBr is the
// third member. The binding is by member pointer, so reordering the struct does no harm here.
// VrstaZapis::Broj serves both int and double members, the pointer's type telling them apart.
constexpr KolonaRadi kKoloneRadi[] = {
    {"FlId", "Fl_Id", VrstaZapis::Id, 0, &R::lngFlId},
    {"RmId", "Rm_Id", VrstaZapis::Id, 0, &R::lngRmId},
    {"SrId", "Sr_Id", VrstaZapis::Id, 0, &R::lngSrId},
    {"TrId", "Tr_Id", VrstaZapis::Id, 0, &R::lngTrId},
    {"SsId", "Ss_Id", VrstaZapis::Id, 0, &R::lngSsId},
    {"SssId", "Sss_Id", VrstaZapis::Id, 0, &R::lngSssId},
    {"OjId", "Oj_Id", VrstaZapis::Id, 0, &R::lngOjId},
    {"PjId", "Pj_Id", VrstaZapis::Id, 0, &R::lngPjId},
    {"PlIdPrethodnaFirma", "Pl_Id_Prethodna_Firma", VrstaZapis::Id, 0, &R::lngPlIdPrethodnaFirma},
    {"RedBr", "Rad_Red_Br", VrstaZapis::Broj, 0, &R::lngRedBr},
    {"Od", "Rad_Od", VrstaZapis::Datum, 0, &R::dtOd},
    {"Do", "Rad_Do", VrstaZapis::Datum, 0, &R::dtDo},
    {"StartniOsnov", "Rad_Startni_Osnov", VrstaZapis::Broj, 0, &R::dblStartniOsnov},
    {"RadniStaz", "Rad_Radni_Staz", VrstaZapis::Broj, 0, &R::lngRadniStaz},
    {"RadniStazDani", "Rad_Radni_Staz_Dani", VrstaZapis::Broj, 0, &R::lngRadniStazDani},
    {"DodatakNaZvanje", "Rad_Dodatak_Na_Zvanje", VrstaZapis::Broj, 0, &R::dblDodatakNaZvanje},
    {"DodatakZaUslove", "Rad_Dodatak_Za_Uslove", VrstaZapis::Broj, 0, &R::dblDodatakZaUslove},
    {"AlimentacijaIznos", "Rad_Alimentacija_Iznos", VrstaZapis::Broj, 0, &R::dblAlimentacijaIznos},
    {"AlimentacijaProcenat", "Rad_Alimentacija_Procenat", VrstaZapis::Broj, 0,
     &R::dblAlimentacijaProcenat},
    {"OpstinskiSamodoprinos", "Rad_Opstinski_Samodoprinos", VrstaZapis::Logicki, 0,
     &R::blnOpstinskiSamodoprinos},
    {"MesniSamodoprinos", "Rad_Mesni_Samodoprinos", VrstaZapis::Logicki, 0,
     &R::blnMesniSamodoprinos},
    {"SindikalnaClanarina", "Rad_Sindikalna_Clanarina", VrstaZapis::Broj, 0,
     &R::dblSindikalnaClanarina},
    {"ZivotnoOsiguranje", "Rad_Zivotno_Osiguranje", VrstaZapis::Broj, 0, &R::dblZivotnoOsiguranje},
    {"ProcenatInvalidnosti", "Rad_Procenat_Invalidnosti", VrstaZapis::Broj, 0,
     &R::dblProcenatInvalidnosti},
    {"KUPMesecniUlog", "Rad_KUP_Mesecni_Ulog", VrstaZapis::Broj, 0, &R::dblKUPMesecniUlog},
    {"KUPStanje", "Rad_KUP_Stanje", VrstaZapis::Broj, 0, &R::dblKUPStanje},
    {"Doprinosi80", "Rad_Doprinosi_80", VrstaZapis::Logicki, 0, &R::blnDoprinosi80},
    {"Doprinosi100", "Rad_Doprinosi_100", VrstaZapis::Logicki, 0, &R::blnDoprinosi100},
    {"PripravnikDo30", "Rad_Pripravnik_Do_30", VrstaZapis::Logicki, 0, &R::blnPripravnikDo30},
    {"MladjiOd30", "Rad_Mladji_Od_30", VrstaZapis::Logicki, 0, &R::blnMladjiOd30},
    {"Invalid", "Rad_Invalid", VrstaZapis::Logicki, 0, &R::blnInvalid},
    {"BezPoreza", "Rad_Bez_Poreza", VrstaZapis::Logicki, 0, &R::blnBezPoreza},
    {"Osnivac", "Rad_Osnivac", VrstaZapis::Logicki, 0, &R::blnOsnivac},
    {"PrijavljenoSati", "Rad_Prijavljeno_Sati", VrstaZapis::Broj, 0, &R::lngPrijavljenoSati},
    {"LKV", "Rad_LKV", VrstaZapis::Logicki, 0, &R::blnLKV},
    {"PredefinisaniBrojSati", "Rad_Predefinisani_Broj_Sati", VrstaZapis::Broj, 0,
     &R::lngPredefinisaniBrojSati},
    {"SifKart", "Rad_Sif_Kart", VrstaZapis::Tekst, 20, &R::strSifKart},
    {"RadiUViseFirmi", "Rad_Radi_U_Vise_Firmi", VrstaZapis::Logicki, 0, &R::blnRadiUViseFirmi},
    {"ProcenatStaza", "Rad_Procenat_Staza", VrstaZapis::Broj, 0, &R::dblProcenatStaza},
    {"NetoOsnovica", "Rad_Neto_Osnovica", VrstaZapis::Broj, 0, &R::dblNetoOsnovica},
    {"BrutoOsnovica", "Rad_Bruto_Osnovica", VrstaZapis::Broj, 0, &R::dblBrutoOsnovica},
    {"DatumPrethodnogPrestanka", "Rad_Datum_Prethodnog_Prestanka", VrstaZapis::Datum, 0,
     &R::dtDatumPrethodnogPrestanka},
    {"OdredjenoVreme", "Rad_Odredjeno_Vreme", VrstaZapis::Logicki, 0, &R::blnOdredjenoVreme},
    {"LBR", "Rad_LBR", VrstaZapis::Tekst, 30, &R::strLBR},
    {"GodisnjiOdmor", "Rad_Godisnji_Odmor", VrstaZapis::Broj, 0, &R::lngGodisnjiOdmor},
    {"OsnovPrestanka", "Rad_Osnov_Prestanka", VrstaZapis::Tekst, 150, &R::strOsnovPrestanka},
    {"Penzioner", "Rad_Penzioner", VrstaZapis::Logicki, 0, &R::blnPenzioner},
    {"PrivPovPoslovi", "Rad_Priv_Pov_Poslovi", VrstaZapis::Logicki, 0, &R::blnPrivPovPoslovi},
};

}  // namespace

// The span only points at the table above, which lives as long as the program. Both are
// constant-initialized, so kRadi can be used even while other files' static objects are being set
// up.
const std::span<const KolonaRadi> kRadi(kKoloneRadi);

// Rad_Id is not among the columns, so the record does not know which employment it came from; a
// caller that wants to save it with clsRadi::Izmeni has to keep the key itself.
Radi Radi::izReda(const RecordSet& rs) { return zapis::izReda(rs, kRadi); }

}  // namespace zorel
