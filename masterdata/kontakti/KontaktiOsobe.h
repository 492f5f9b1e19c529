// KontaktiOsobe: the accounts and phones tabs of a natural person's cards (the person card and
// the employee card). Each list is a local copy of its class's list shown in a grid and written
// at once, row by row: the add buttons through the bank and the phone-type choosers, the
// deletes, the typed cells when committed and the accounts' cell buttons. A written row keeps
// what the card does not show as stored (an account's ordinal, IBAN, bank code and print flag, a
// phone's print flag and contact person). The lists are rebuilt after every add, delete and cell
// button and stand on their first row, or on the row just added.
#pragma once
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "ui/forma/GridKolone.h"

#include <QObject>
#include <QString>
#include <span>

class QGroupBox;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

class KontaktiOsobe : public QObject {
    Q_OBJECT
  public:
    struct Opis {
        std::span<const forma::KolonaGrida> koloneRacuna;
        std::span<const forma::KolonaGrida> koloneTelefona;
        const char* dodajRacun;  // the captions of the accounts' buttons
        const char* brisiRacun;
        const char* okvirTelefona;  // the phones frame's name
        // The employee card: a delete asks first (titled "Teku}i ra~un", "Telefon"), the bank
        // cell chooses a bank, a cell button ties the account to Rad_Id, and every write needs
        // the change right of the process. Otherwise a salary account or a passbook is refused
        // at delete (it belongs to the employee records) and a delete asks nothing.
        bool zaposleni = false;
    };

    KontaktiOsobe(QObject* vlasnik, const Opis& opis);

    // The person and the employment an added account (and, on the employee card, a cell
    // button) ties to; -1: none.
    int Fl_Id = 0;
    int Rad_Id = -1;

    QGroupBox* okvirRacuna() const { return frmTekuciRacuni_; }
    QGroupBox* okvirTelefona() const { return frmTelefoni_; }
    // Both lists from the store, on their first rows.
    void napuni();

    void cmdDodaj_Click();
    void cmdBrisi_Click();
    // The cell button of an account row's column, by field.
    void grdRacuni_ButtonClick(int red, const QString& polje);
    void cmdDodajTelefon_Click();
    void cmdBrisiTelefon_Click();

  private:
    void napuniRacune(int trId = 0);
    void napuniTelefone(int telId = 0);
    // The account as stored with the card's columns of the grid row laid over it; the number
    // cut to 30 characters.
    void snimiRacun(int red, int radId);
    void snimiTelefon(int red);
    bool smePisati() const;
    // A value a grid cell could not take.
    void greskaGrida();
    bool sigurno(const char* naslov) const;

    Opis opis_;
    QGroupBox* frmTekuciRacuni_;
    QGroupBox* frmTelefoni_;
    QTableView* grdRacuni_;
    QTableView* grdTelefoni_;
    RecordSetModel* racuni_;
    RecordSetModel* telefoni_;
    clsTekuciRacun tekuciRacun_;
    clsTelefoni telefon_;
};

}  // namespace zorel
