// clsRacunari: the computers the program can reach (table Racunari, one list for every firm):
// business units' servers, head office, the transfer server and the remote site. Each holds
// the complete connection string of its database, password included, as it was given.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace zorel {

class clsRacunari {
  public:
    clsRacunari() = default;
    ~clsRacunari();
    clsRacunari(const clsRacunari&) = delete;
    clsRacunari& operator=(const clsRacunari&) = delete;

    // Rac_Id, Rac_NAZIV, Rac_Server, Rac_ConnectionString, Rac_IP, Pl_Naziv, Pj_Id, Pj_Naziv,
    // Pj_Red_Br; Vidi adds Pl_Id.
    RecordSet rsLista;
    RecordSet rsJedno;

    // Errors are ignored: the set is left without rows.
    void Izlistaj();
    void Vidi(int racId);
    // The new Rac_Id; -1 when the procedure gives none; 0 after a reported error.
    int Dodaj(int plId, int pjId, const QString& naziv, bool server, const QString& konString,
              const QString& ip);
    // Whether the procedure ran; a failure is reported.
    bool Izmeni(int racId, int plId, int pjId, const QString& naziv, bool server,
                const QString& konString, const QString& ip);
    // Whether the procedure ran; errors are ignored.
    bool Brisi(int racId);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
