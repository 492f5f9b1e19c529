// F_Ugovori_Det: one contract with its annexes and lines, to add (EditMod 2), change (1) or
// view (0). The caller sets EditMod and Ugo_Id, shows it modally and reads Ugo_Id afterwards.
// After the first save of a new contract the dialog stays open in change mode on it and shows
// its lines. Annexes and lines are written at once, apart from "Snimi".
#pragma once
#include "data/RecordSet.h"
#include "sales/ugovori/clsUgovori.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;
class VezaPolje;

class F_Ugovori_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Ugo_Id MEMBER Ugo_Id)

  public:
    explicit F_Ugovori_Det(QWidget* parent = nullptr);
    ~F_Ugovori_Det() override;

    int Ugo_Id = 0;

    // Shows the dialog modally with EditMod and Ugo_Id; its Ugo_Id afterwards.
    static int Prikazi(int editMod, int ugoId, QWidget* parent = nullptr);

    void cmdFakturisanje_Click();
    void cmdDodajAneks_Click();
    void cmdBrisiAneks_Click();
    void cmdDodajStavku_Click();
    void cmdBrisiStavku_Click();
    // The article of the current line chosen again.
    void cmdRoba_Click();
    void UcitajStavke();
    void UcitajAnekse();
    RecordSet& rsAneksi() { return rsAneksi_; }
    RecordSet& rsStavke() { return rsStavke_; }
    // Moves the annex grid to that row (the move event of the annexes).
    void PostaviAneks(int red);

    QTabWidget* SSTab;
    QLineEdit *txtRedBr, *txtBrDok, *txtNaziv, *txtOpis;
    DatumPolje *dtpDatum, *dtpVaziDo, *dtpDatumRaskida;
    VezaPolje *tugo_, *pl_, *fl_, *oj_, *tir_;
    QLineEdit *txtRokPlacanja, *txtNacinIsporuke, *txtRokIsporukeOpis, *txtRokIsporuke,
        *txtMestoIsporuke, *txtGarantniRok, *txtOtkazniRok, *txtCena, *txtKreditniLimit;
    QCheckBox* chkAktivan;
    QLabel* lblFakturisanje;
    QTableView *grdAneksi, *grdStavke;
    QRadioButton *optPoUgovoru, *optPoAneksu;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novi();
    void procitaj();
    void postaviFakturisanje(int mod);
    int tekuciAneks() const;
    int tekucaStavka() const;
    void stavkaIzmenjena(int red, int kolona);
    void aneksIzmenjen(int red);

    clsUgovori cls_;
    RecordSet rsAneksi_, rsStavke_;
    RecordSetModel *modelAneksa_, *modelStavki_;
    int fakturisanje_ = 0;
    QString predlogBrDok_;  // the number proposed to a new contract (empty: none)
};

}  // namespace zorel
