// The delivery note header dialogs: F_Otpremnica_Det (" Otpremnica") and its narrower twin
// F_Otpremnica_Komision_Det (" Otpremnica na komisionu prodaju"), one class told apart by
// `komisiona`. The caller sets EditMod (0 view, 1 change, 2 add) and Zo_Id, shows it modally and
// reads Zo_Id back: the saved note, 0 when none was added. Under the layout "SELVAR" a new
// ordinary note takes its lager, warehouse and legal person from lngZlgId / strLager, lngMagId /
// strMagacin and lngPlId / strPL. In add mode an opener may fill fields in before showing, by the
// names "lblLag.Tag"/".Caption", "lblMagacin.Tag"/".Caption", "lblPL.Tag"/".Caption",
// "lblKomision.Tag"/".Caption", "cmdMagacin.Visible" and "dtpDatum": the dialog loads first, then
// takes them.
#pragma once
#include "sales/otpremnice/Otpremnica.h"
#include "sales/otpremnice/PredlogOtpremnice.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;

namespace zorel {

class VezaPolje;

class F_Otpremnica_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zo_Id MEMBER Zo_Id)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngMagId MEMBER lngMagId)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strLager MEMBER strLager)
    Q_PROPERTY(QString strMagacin MEMBER strMagacin)
    Q_PROPERTY(QString strPL MEMBER strPL)
  public:
    explicit F_Otpremnica_Det(bool komisiona = false, QWidget* parent = nullptr);

    int Zo_Id = 0;
    int lngZlgId = 0, lngMagId = 0, lngPlId = 0;
    QString strLager, strMagacin, strPL;

    bool komisiona() const { return komisiona_; }
    // Shown modally; the saved note's id afterwards (0: none was added).
    static int Prikazi(bool komisiona, int editMod, int zoId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdPJKupca_Click();
    Q_INVOKABLE void cmdPorudzbenica_Click();
    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdVozac_Click();
    Q_INVOKABLE void cmdBrojVozila_Click();
    Q_INVOKABLE void cmdMestoIsporuke_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    bool event(QEvent* e) override;

  private:
    void novo();
    void ucitaj();

    // The numbers proposed to a new note and the notes they count over: the save gives a
    // taken ordinal, or a number left as proposed, the next free one, and refuses a typed
    // number that is taken.
    sales::otpremnice::PredlogOtpremnice predlog_;
    void izaberiVrednost(int vrsta, const char* kolona);
    // The declared controls this kind of note lacks.
    std::initializer_list<const char*> bezKontrola() const;
    void unapred(const QByteArray& ime, const QVariant& v);
    Otpremnica zaglavlje() const;

    bool komisiona_;
    int zlgIdKomisionUcitan_ = 0;
    QLineEdit *txtRbr, *txtBrDok, *txtRobuPrimio = nullptr, *txtImeVozaca = nullptr,
                                  *txtBrojLK = nullptr, *txtBrojVozila = nullptr,
                                  *txtMestoIsporuke = nullptr, *txtNapomena;
    QDateEdit* dtpDatum;
    QTimeEdit* dtpVreme = nullptr;
    QLabel* lblVrednost;
    VezaPolje *lager_, *magacin_, *komision_ = nullptr, *pl_, *pjKupca_, *fl_, *primalac_ = nullptr,
                                  *porudzbenica_ = nullptr, *tip_ = nullptr;
};

}  // namespace zorel
