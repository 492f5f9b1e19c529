// The menu seeds: each folder declares the processes of its own forms and classes, and a new
// database gets them in the folder's seed module. A process sits under one of the main
// window's eight module roots, in a folder process of that module (made on first use); the
// administrators' role gets every right on what the seeds add.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace zorel::procesi {

// Proc_Id of the module roots (the main window's module buttons).
enum Modul : int {
    OpstiMaticniPodaci = 1,
    Robno = 15,
    Proizvodnja = 116,
    Maloprodaja = 129,
    Finansije = 26,
    OsnovnaSredstva = 22,
    ObracunZarada = 23,
    GlavnaKnjiga = 24,
};

// The administrators' role of a new database.
inline constexpr int kUlogaAdministratora = 1;

struct StavkaMenija {
    int modul = 0;                  // the root's Proc_Id; 0: a top-level process
    const char* grupa = "";         // folder process under the root ("": directly under it)
    const char* naziv = "";         // Proc_Naziv (UTF-8)
    const char* klasa = "";         // Kls_Ime of the form or class ("": a folder)
    const char* metod = "Show";     // Proc_Metod
    const char* sistemskoIme = "";  // Proc_Sistemsko_Ime; "" takes the class name
    bool pratilac = false;          // served by the companion program
    bool uMeniju = true;            // false: a permission token (Proc_Meni_Rbr 0)
    const char* klasaBUS = "";      // Kls_Id_BUS by class name
    const char* klasaBaza = "";     // Kls_Id_Baza by class name
};
using Meni = std::vector<StavkaMenija>;

// Every right on the process for the administrators' role (when the role exists).
void DodeliPravaAdministratorima(const QSqlDatabase& db, int procId);

// Adds the entries in order, each after the last sibling; a process already present under the
// same parent with the same class and method is left as it is. Classes missing from Klase are
// added. The class registry must exist (a seed module ordered after it).
void UpisiMeni(const QSqlDatabase& db, const Meni& stavke);

// Registers a folder's seed module: its version N adds verzije[N - 1]. Later versions are
// appended, never changed, so an existing database gets only what is new.
void RegistrujMeni(const QString& modul, int redosled, std::vector<Meni> verzije);

}  // namespace zorel::procesi
