/*
 * Describes the person record once, as a table of parameter name, column name, kind, text length
 * and member pointer. FizickoLice::izReda walks the table to fill a record from the current row,
 * and the data layer walks it through kFizickoLice to build parameter lists, so reading and
 * writing use one mapping.
 */
#include "masterdata/osobe/FizickoLice.h"

namespace zorel {
namespace {

using VrstaZapis = zapis::Vrsta;
using F = FizickoLice;

// The first name turns into the parameter name with @ in front: "PlIdFirma" gives "@PlIdFirma".
// The data layer picks out that one and "@DatumRodjenja" by text, so renaming either row here also
// means changing the comparisons there.
constexpr KolonaFL kKoloneFizickoLice[] = {
    {"MesId", "Mes_Id", VrstaZapis::Id, 0, &F::lngMesId},
    {"OpsId", "Ops_Id", VrstaZapis::Id, 0, &F::lngOpsId},
    {"MzId", "Mz_Id", VrstaZapis::Id, 0, &F::lngMzId},
    {"MesIdRodjenja", "Mes_Id_Rodjenja", VrstaZapis::Id, 0, &F::lngMesIdRodjenja},
    {"MesIdSUP", "Mes_Id_SUP", VrstaZapis::Id, 0, &F::lngMesIdSUP},
    {"PlIdFirma", "Pl_Id_Firma", VrstaZapis::Id, 0, &F::lngPlIdFirma},
    {"Sifra", "FL_Sifra", VrstaZapis::Tekst, 5, &F::strSifra},
    {"Prezime", "FL_PREZIME", VrstaZapis::Tekst, 50, &F::strPrezime},
    {"ImeOca", "Fl_Ime_Oca", VrstaZapis::Tekst, 30, &F::strImeOca},
    {"Ime", "FL_IME", VrstaZapis::Tekst, 30, &F::strIme},
    {"Adresa", "Fl_Adresa", VrstaZapis::Tekst, 50, &F::strAdresa},
    {"JMBG", "Fl_JMBG", VrstaZapis::Tekst, 13, &F::strJMBG},
    {"BrojLK", "Fl_Broj_LK", VrstaZapis::Tekst, 15, &F::strBrojLK},
    {"LBO", "Fl_LBO", VrstaZapis::Tekst, 11, &F::strLBO},
    {"DatumRodjenja", "FL_Datum_Rodjenja", VrstaZapis::Datum, 0, &F::dtDatumRodjenja},
    {"Tel", "Fl_Telefon", VrstaZapis::Tekst, 30, &F::strTel},
    {"Mobilni", "Fl_Mobilni", VrstaZapis::Tekst, 30, &F::strMobilni},
    {"Email", "Fl_Email", VrstaZapis::Tekst, 100, &F::strEmail},
    {"Zaposlen", "FL_Zaposlen", VrstaZapis::Logicki, 0, &F::blnZaposlen},
    {"Pol", "Fl_Pol", VrstaZapis::Logicki, 0, &F::blnPol},
    {"BracnoStanje", "Fl_Bracno_Stanje", VrstaZapis::Logicki, 0, &F::blnBracnoStanje},
    {"Napomena", "Fl_Napomena", VrstaZapis::Tekst, 255, &F::strNapomena},
};

}  // namespace

// The extern declaration in the included header is what makes this const visible to other sources.
const std::span<const KolonaFL> kFizickoLice(kKoloneFizickoLice);

FizickoLice FizickoLice::izReda(const RecordSet& rs) { return zapis::izReda(rs, kFizickoLice); }

}  // namespace zorel
