// What the firm subsystem, the sign-in and the administration forms call in the later folders:
// the firm's detail form (masterdata), the legal person's detail form and chooser, the
// business-unit chooser, the natural-person chooser and the organisational units (partners), the
// serial-number question (articles) and the numbering of purchase calculations (purchasing). Those
// folders install the calls at registration; until then each does nothing and answers "none".
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <functional>

namespace zorel::UslugeFirme {

struct Izbor {
    int id = 0;     // 0 when the user chose nothing
    QString naziv;  // as stored (Unicode letters)
};

struct Usluge {
    // F_Komitenti_Det with EditMod and Kom_Id, shown modally; its Kom_Id afterwards.
    std::function<int(int editMod, int komId)> prikaziKomitenta;
    // F_PL_Det with EditMod and Pl_Id, shown modally.
    std::function<void(int editMod, int plId)> prikaziPravnoLice;
    // F_PL_Izbor without presets: Pl_Id and Pl_Naziv.
    std::function<Izbor()> izaberiPravnoLice;
    // F_PL_Izbor_PJ for one legal person: Pj_Id and Pj_Naziv.
    std::function<Izbor(int plId)> izaberiPoslovnuJedinicu;
    // F_FL_Izbor without presets: Fl_Id and Fl_Naziv.
    std::function<Izbor()> izaberiFizickoLice;
    // clsOJ.Izlistaj: the active firm's organisational units (Oj_Id, Oj_Naziv, ...).
    std::function<RecordSet()> organizacioneJedinice;
    // clsOJ.IzlistajPoKorisniku: the units a user belongs to (Oj_Id, ...).
    std::function<RecordSet(int korId)> ojKorisnika;
    // clsPravnaLica_BUS.Odstampaj_ERP_Obrazac.
    std::function<void(int plId)> odstampajErpObrazac;
    // clsSerijskiBrojevi.PostojeSerijskiBrojevi.
    std::function<bool(int komId)> postojeSerijskiBrojevi;
    // clsUlaznaKalkulacija.NapuniRbrAkoTreba.
    std::function<void()> napuniRbrAkoTreba;
};

// Each folder sets the members it supplies; members left empty keep what was installed.
void postavi(const Usluge& u);
// Every installed call, and all of them replaced at once; the ones replaced.
Usluge trenutne();
Usluge zameni(const Usluge& u);

int PrikaziKomitenta(int editMod, int komId);  // 0 until installed
void PrikaziPravnoLice(int editMod, int plId);
Izbor IzaberiPravnoLice();
Izbor IzaberiPoslovnuJedinicu(int plId);
// "Meni nije definisan" and none until installed.
Izbor IzaberiFizickoLice();
// A closed set until installed.
RecordSet OrganizacioneJedinice();
RecordSet OjKorisnika(int korId);
void OdstampajErpObrazac(int plId);
bool PostojeSerijskiBrojevi(int komId);  // false until installed
void NapuniRbrAkoTreba();

}  // namespace zorel::UslugeFirme
