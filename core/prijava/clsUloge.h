// clsUloge: the roles of users (Uloge). Which users hold a role is set from the user's side
// (clsKorisnik_BUS::UbaciUUloge / IzbaciIzUloga); rights are granted to roles in Prava_Pristupa.
//
// Adding, changing and deleting are logged by DBAccess under the table name "Uloge". Deleting a
// role takes its memberships and its rights rows with it, in the same procedure, and clears
// the signed-in user's rights kept for the session.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsUloge {
  public:
    clsUloge() = default;
    ~clsUloge();
    clsUloge(const clsUloge&) = delete;
    clsUloge& operator=(const clsUloge&) = delete;

    RecordSet rsLista;             // all roles: Ulo_Id, Ulo_Sifra, Ulo_NAZIV
    RecordSet rsJedna;             // one role
    RecordSet rsListaPoKorisniku;  // the roles of one user: Ulo_Id

    // The list members fill their set (without rows after an error) and return false.
    bool IzlistajPoKorisniku(int korId);
    bool Izlistaj();
    bool Vidi(int uloId);
    // The new Ulo_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const QString& sifra, const QString& naziv);
    // Whether the procedure ran.
    bool Izmeni(int uloId, const QString& sifra, const QString& naziv);
    bool Brisi(int uloId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
