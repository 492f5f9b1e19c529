// F_Porudzba_Kupca_Det: one customer order header added, changed or viewed (" Porudzba kupca").
// The caller sets EditMod (0 view, 1 change, 2 add) and Zipor_Id, shows it modally and reads
// Zipor_Id back after an add. A new order proposes the next ordinal and number of the year, the
// signed-in user's natural person as salesperson, today's dates, active and reserving goods.
// Every "..." clears a set reference or chooses an empty one; a new buyer clears the unit.
// Enter saves except in the note. A refused or failed save keeps the dialog open.
#pragma once
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Porudzba_Kupca_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zipor_Id MEMBER Zipor_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
  public:
    explicit F_Porudzba_Kupca_Det(QWidget* parent = nullptr);

    int Zipor_Id = 0;
    bool blnInostrani = false;  // not read

    // Shown modally; the order's id afterwards (0: none was added).
    static int Prikazi(int editMod, int ziporId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdPJKupca_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlog();

    clsPorudzbaKupca cls_;
    QString predlozeniBrDok_;  // the number a new order was proposed
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    DatumPolje* dtpValuta;
    VezaPolje* pl_;
    VezaPolje* pj_;
    VezaPolje* prodavac_;
    VezaPolje* mesto_;
    VezaPolje* vozac_;
    QLineEdit* txtOznakaVozila;
    QLabel* lblVrednost;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkAktivna;
    QCheckBox* chkRealizovana;
    QCheckBox* chkRezervacija;
};

}  // namespace zorel
