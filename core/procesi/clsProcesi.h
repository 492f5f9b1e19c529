// clsProcesi: the processes (Procesi) and the users' shortcuts (Precice). Every call reads the
// database again; each replaces the record set it fills.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

namespace zorel {

// The arguments of Dodaj and Izmeni, in the procedures' order.
struct PodaciProcesa {
    QString sistemskoIme;
    QString naziv;
    QString metod;
    int rbrMeni = 0;
    int rbrToolBar = 0;
    QString ikona;
    int klsId = 0;
    int klsIdBUS = 0;
    int klsIdBaza = 0;
    int roditeljId = 0;
    bool vidljivUMeniju = true;
    bool cSharp = false;
};

class clsProcesi {
  public:
    // Proc_Id, Proc_Id_Roditelj (0 at the top), Proc_Naziv, Proc_Metod, Proc_Meni_Rbr,
    // Proc_ToolBar_Rbr, Proc_Ikona, Proc_Vidljiv_U_Meniju, Kls_Id, Kls_Ime, Kls_Id_BUS,
    // Kls_Id_Baza, Broj_Vidljive_Dece, Proc_Ikona_Indeks, Proc_Ikona_Sel_Indeks.
    RecordSet rsLista;
    RecordSet rsJedan;    // Vidi: the process with its three classes' names and "Proc_C#"
    RecordSet rsPrecice;  // IzlistajPrecice: Prc_Id, Proc_Naziv in Prc_Red_Br order
    RecordSet rsPrecica;  // VidiPrecicu: Proc_Id, Prc_Red_Br

    // A process list without rows: the columns of rsLista in their order.
    static RecordSet PraznaLista();

    // The processes the user may use, with their ancestors and the permission tokens he
    // holds; 0 lists every process. Errors: silent, no rows.
    void Izlistaj(int korId);
    void Vidi(int procId);
    // The new Proc_Id; 0 after a reported error.
    int Dodaj(const PodaciProcesa& p);
    bool Izmeni(int procId, const PodaciProcesa& p);
    bool Brisi(int procId);
    bool PravoPristupa(int procId, int korId);

    void IzlistajPrecice(int korId);
    void VidiPrecicu(int prcId);
    // A shortcut of the signed-in user; the new Prc_Id, 0 after a reported error.
    int DodajPrecicu(int procId, int redBr);
    bool BrisiPrecicu(int prcId);
    // The signed-in user's shortcut to the process; below 1 when there is none.
    int DajIdPrecice(int procId);
    // The process with the system name under the parent (0: the top level).
    int DajId(const QString& sistemskoIme, int roditeljId);
    bool IzmeniPrecicu(int prcId, int redBr);

  private:
    DBAccess dba_;
};

}  // namespace zorel
