// F_Obracuni_Plata_Det " Obracun plate": a payroll run's header, to add (EditMod 2), change (1)
// or view (0), and the run's minimum wages per degree. The caller sets EditMod and Op_Id, shows
// it modally and reads Op_Id. A new run is proposed (the next ordinal of the firm over all
// years, the previous month, today); the month's statutory figures are taken from the monthly
// parameters whenever the month or the year changes. After an add the dialog stays open in
// change mode on "Minimalne osnovice", whose cells are saved as each is committed.
#pragma once
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/zarade/clsMesecniParametriOP.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableView;

namespace zorel {

class RecordSetModel;
class VezaPolje;
class DatumPolje;

class F_Obracuni_Plata_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Op_Id MEMBER Op_Id)

  public:
    explicit F_Obracuni_Plata_Det(QWidget* parent = nullptr);

    int Op_Id = 0;
    // Shown modally; its Op_Id afterwards.
    static int Prikazi(int editMod, int opId, QWidget* parent = nullptr);

    QTabWidget* tabovi() const { return SSTab1; }
    QTableView* grid() const { return grdZarade; }
    // "Snimi", as the button does.
    void cmdSnimi_Click() { Snimi(); }
    // The month or the year changed by the user: the month's figures.
    void MesecIzmenjen();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlozi();
    void procitajObracun();
    void napuniZarade();
    void zaradaIzmenjena(int red);
    // The first failing check's message; empty when all pass.
    QString proveri() const;
    int godina() const;
    int mesec() const;

    clsObracunPlata_BUS obracun_;
    clsMesecniParametriOP parametri_;
    QTabWidget* SSTab1;
    QLineEdit* txtRedBr;
    VezaPolje* tip_;
    QComboBox* cmbMesec;
    QLineEdit* txtGodina;
    QDateEdit* dtDatum;
    DatumPolje* dtpDatumIsplate;
    QLineEdit* txtVrednostBoda;
    QLineEdit* txtVrednostNetoBoda;
    QLineEdit* txtVrednostCasa;
    QLineEdit* txtNetoOsnovica;
    QLineEdit* txtNajmanjaPlata;
    QLineEdit* txtProsecnaPlataUPrivredi;
    QLineEdit* txtProsecnaPlataUkupna;
    QLineEdit* txtPFC;
    QLineEdit* txtRadnihDana;
    QLineEdit* txtRegres;
    QLineEdit* txtTopliObrok;
    QCheckBox* chkTopliObrokUracunat;
    QLineEdit* txtNeoporeziviIznos;
    QCheckBox* chkBezNeta;
    RecordSetModel* zarade_;
    QTableView* grdZarade;
};

}  // namespace zorel
