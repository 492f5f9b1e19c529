/*
 * Holds the table that ties the shared person controls to record fields, exported as a span for
 * the cards to bind.
 */
#include "masterdata/osobe/PoljaOsobe.h"

namespace zorel::forma {
namespace {

// A Prikaz::Kako row names two fields: the id it stands for and the text it shows, so lblMesto
// belongs to Mes_Id but displays MES_NAZIV.
const PoljeForme kZajednickaPoljaOsobe[] = {
    {"txtSifra", "FL_Sifra"},
    {"txtPrezime", "FL_PREZIME", Prikaz::Unicode},
    {"txtImeOca", "Fl_Ime_Oca", Prikaz::Unicode},
    {"txtIme", "FL_IME", Prikaz::Unicode},
    {"lblMesto", "Mes_Id", Prikaz::Kako, "MES_NAZIV"},
    {"lblOpstina", "Ops_Id", Prikaz::Kako, "Ops_NAZIV"},
    {"txtAdresa", "Fl_Adresa", Prikaz::Unicode},
    {"txtMaticniBroj", "Fl_JMBG"},
    {"txtBrojLK", "Fl_Broj_LK"},
    {"lblSUP", "Mes_Id_SUP", Prikaz::Kako, "Sup"},
    {"dtpDatRodj", "FL_Datum_Rodjenja"},
    {"lblMestoRodjenja", "Mes_Id_Rodjenja", Prikaz::Kako, "MestoRodjenja"},
    {"txtTel", "Fl_Telefon"},
    {"txtMob", "Fl_Mobilni"},
    {"txtNapomena", "Fl_Napomena", Prikaz::Unicode},
};

}  // namespace

const std::span<const PoljeForme> kPoljaOsobe(kZajednickaPoljaOsobe);

}  // namespace zorel::forma
