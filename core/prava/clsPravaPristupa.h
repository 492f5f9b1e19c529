// clsPravaPristupa: the rights of roles and organisational units on the processes
// (Prava_Pristupa) and the firms each user may work in (Komitenti_Korisnici).
//
// A user's effective rights on a process are one row: a right holds when any of his roles or
// units grants it (a NULL flag grants nothing). The signed-in user's rows and his process list
// are read once per sign-in and connection and kept in PravaSesije; every write through this
// class, clsProcesi or the users' memberships clears them, so the next question reads them again.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

// The ten flags of a rights row, in the procedures' order.
struct PravaProcesa {
    bool lista = false, dodaj = false, izmeni = false, brisi = false, vidi = false, stampa = false,
         sort = false, sel = false, filter = false, trazi = false;
};

class clsPravaPristupa {
  public:
    RecordSet rsLista;  // rights rows of a process (Pp_Id, Ulo_Id, Oj_Id, the ten flags), or a
                        // user's firms
    RecordSet rsJedno;  // one rights row

    void Izlistaj(int procId);
    void Vidi(int ppId);
    // The new Pp_Id; 0 after a reported error.
    int Dodaj(int procId, int uloId, int ojId);
    bool Izmeni(int ppId, const PravaProcesa& p);
    bool Brisi(int ppId);
    // The signed-in user's effective row for the process into rsJedno (no rows: no rights).
    void DajPravaPristupa(int procId);
    void DajPravaPristupaPoKorisniku(int procId, int korId);
    int DodajKomitentaKorisniku(int komId, int korId);
    bool BrisiKomitentaKorisniku(int komId, int korId);
    // Kom_Id, Kom_NAZIV, Pripada (truth) for every firm of the database.
    void IzlistajKomitentePoKorisniku(int korId);
    // One right ("Lista", "Dodaj", "Izmeni", "Brisi", "Vidi", "Stampa", exact) on the process
    // of the named form; korId 0 is the signed-in user. Errors reach the caller.
    bool ImaPravoPristupaDa(const QString& forma, const QString& pravo, int korId = 0);

  private:
    DBAccess dba_;
};

// The signed-in user's rights and process list, read once per sign-in (lngKorId, lngLogId) on
// the connection in use (strKonekcija and the open connection itself).
namespace PravaSesije {
// The effective row of the signed-in user on the process (a set on its one row, or without
// rows), from the cache.
RecordSet Prava(int procId);
// The signed-in user's process list (the columns of clsProcesi::rsLista), from the cache.
RecordSet Procesi();
// Forgets everything; the next question reads the database again.
void Ponisti();
}  // namespace PravaSesije

}  // namespace zorel
