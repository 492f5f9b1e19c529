// clsTekuciRacun: bank accounts of legal persons, natural persons and employments, and the
// payee accounts of payroll contributions. Listing, viewing and deleting members swallow their
// errors; the others report them under "DAL.Tekuci_Racuni". Both then return 0.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace zorel {

class clsTekuciRacun {
  public:
    // The twelve values a change writes, as a row of the list or view carries them.
    struct Racun {
        int Tr_Id = 0;
        int Bank_Id = 0;
        QString Tr_Broj;
        bool Tr_Knjizica = false;
        int Rad_Id = 0;
        bool Tr_Za_Platu = false;
        bool Tr_PodRacun = false;
        bool Tr_Posebna_Isplata = false;
        int Tr_Red_Br = 0;
        QString Tr_Iban;
        QString Tr_Swift;
        bool Tr_Za_Stampu = false;

        // The current row's values, so that a caller changing one column keeps the others.
        static Racun izReda(const RecordSet& red);
    };

    RecordSet rsLista;
    RecordSet rsJedan;

    ~clsTekuciRacun();

    // The accounts of a partner or of a person (0 for the other).
    void Izlistaj(int plId, int flId);
    void Vidi(int trId);
    // The new Tr_Id; -1 when none came back; 0 after a reported error.
    int Dodaj(int bankId, int plId, int flId, const QString& broj, int radId);
    bool Izmeni(int trId, int bankId, const QString& broj, bool knjizica, int radId, bool zaPlatu,
                bool podracun, bool posebnaIsplata, int redBr, const QString& iban,
                const QString& swift, bool zaStampu);
    bool Izmeni(const Racun& r);
    bool Brisi(int trId);
    // The payee account of the contribution element for the subkind and flags; -1 when none.
    int DajId(const QString& element, int vprId, bool osnivac, bool radnik, bool trudnica,
              bool bolovanje);
    void IzlistajPoBroju(const QString& broj);
    void IzlistajUplatneRacune(int sopId);
    void VidiUplatniRacun(int utrId);
    int DodajUplatniRacun(int sopId, int vprId, int trId);
    bool IzmeniUplatniRacun(int utrId, int sopId, int vprId, int trId, bool osnivac, bool radnik,
                            bool trudnica, bool bolovanje);
    bool BrisiUplatniRacun(int utrId);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
