#include "masterdata/osobe/FizickoLice.h"

namespace zorel {
namespace {

using zapis::Vrsta;
using F = FizickoLice;

constexpr KolonaFL kKolone[] = {
    {"MesId", "Mes_Id", Vrsta::Id, 0, &F::lngMesId},
    {"OpsId", "Ops_Id", Vrsta::Id, 0, &F::lngOpsId},
    {"MzId", "Mz_Id", Vrsta::Id, 0, &F::lngMzId},
    {"MesIdRodjenja", "Mes_Id_Rodjenja", Vrsta::Id, 0, &F::lngMesIdRodjenja},
    {"MesIdSUP", "Mes_Id_SUP", Vrsta::Id, 0, &F::lngMesIdSUP},
    {"PlIdFirma", "Pl_Id_Firma", Vrsta::Id, 0, &F::lngPlIdFirma},
    {"Sifra", "FL_Sifra", Vrsta::Tekst, 5, &F::strSifra},
    {"Prezime", "FL_PREZIME", Vrsta::Tekst, 50, &F::strPrezime},
    {"ImeOca", "Fl_Ime_Oca", Vrsta::Tekst, 30, &F::strImeOca},
    {"Ime", "FL_IME", Vrsta::Tekst, 30, &F::strIme},
    {"Adresa", "Fl_Adresa", Vrsta::Tekst, 50, &F::strAdresa},
    {"JMBG", "Fl_JMBG", Vrsta::Tekst, 13, &F::strJMBG},
    {"BrojLK", "Fl_Broj_LK", Vrsta::Tekst, 15, &F::strBrojLK},
    {"LBO", "Fl_LBO", Vrsta::Tekst, 11, &F::strLBO},
    {"DatumRodjenja", "FL_Datum_Rodjenja", Vrsta::Datum, 0, &F::dtDatumRodjenja},
    {"Tel", "Fl_Telefon", Vrsta::Tekst, 30, &F::strTel},
    {"Mobilni", "Fl_Mobilni", Vrsta::Tekst, 30, &F::strMobilni},
    {"Email", "Fl_Email", Vrsta::Tekst, 100, &F::strEmail},
    {"Zaposlen", "FL_Zaposlen", Vrsta::Logicki, 0, &F::blnZaposlen},
    {"Pol", "Fl_Pol", Vrsta::Logicki, 0, &F::blnPol},
    {"BracnoStanje", "Fl_Bracno_Stanje", Vrsta::Logicki, 0, &F::blnBracnoStanje},
    {"Napomena", "Fl_Napomena", Vrsta::Tekst, 255, &F::strNapomena},
};

}  // namespace

const std::span<const KolonaFL> kFizickoLice(kKolone);

FizickoLice FizickoLice::izReda(const RecordSet& rs) { return zapis::izReda(rs, kFizickoLice); }

}  // namespace zorel
