// The main window's menu tree as data: the nodes that the process list gives under a root, in
// the order they are added. The rows are read once and grouped by parent, so the walk costs
// one pass over the list whatever the depth.
#pragma once
#include <QHash>
#include <QString>
#include <vector>

namespace zorel {
class RecordSet;
}

namespace zorel::StabloMenija {

// One row of the process list (clsProcesi::rsLista), Null read as 0 or empty.
struct Proces {
    int procId = 0;
    int roditeljId = 0;
    QString naziv;
    QString metod;
    int meniRbr = 0;
    bool vidljiv = false;
    int brojVidljiveDece = 0;
    int ikona = 0;
    int ikonaIzabrana = 0;
    QString klsIme;
    int klsIdBUS = 0;
    int klsIdBaza = 0;
};

// The menu source: the rows in list order and the position of each Proc_Id.
struct Izvor {
    std::vector<Proces> redovi;
    QHash<int, int> poId;
    const Proces* nadji(int procId) const;
};

// Reads every row of the set (its filter and cursor are left as they were).
Izvor Procitaj(const RecordSet& rsLista);

// Images of imlMeni.
inline constexpr int kFascikla = 3;
inline constexpr int kFasciklaIzabrana = 4;
inline constexpr int kList = 5;
inline constexpr int kListIzabran = 6;

struct Cvor {
    QString kljuc;     // "K" + Proc_Id
    QString roditelj;  // the parent's key; empty at the top level
    QString tekst;     // "  1. " / "10. " and the name
    int slika = 0;
    int slikaIzabrana = 0;
    QString tag;  // Proc_Metod
    int procId = 0;
};

// The nodes under `koren` (0: the whole menu): per parent the rows with Proc_Meni_Rbr above 0
// in that order, each visible row followed by its own subtree; an invisible row is skipped
// with everything below it and takes no number. The first level may carry its own images.
std::vector<Cvor> Napravi(const Izvor& izvor, int koren);

// The permission tokens of the two fixed menus: rows with Proc_Meni_Rbr 0 named so.
struct Administracija {
    bool administracija = false;  // "Administracija"
    bool podesavanje = false;     // "Podesavanje"
};
Administracija ProveriAdministraciju(const Izvor& izvor);

}  // namespace zorel::StabloMenija
