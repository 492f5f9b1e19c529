// F_Aktivnosti_OS_Det " Aktivnosti OS": one asset activity. The register sets EditMod (0 view,
// 1 change, 2 add) and Aos_Id, shows it modally and reads Aos_Id back (the new activity's after
// an add). A new one gets the firm's next ordinal of all years and today. The asset ("...",
// hidden when changing) sets the quantity, the inventory numbers (open only above quantity 1),
// its current unit and the three information lines; the type is chosen only after an asset and
// opens the quantity box only for a type that lowers the quantity. A posted activity, or one
// that may not be changed, keeps its type, asset and unit (their buttons hidden).
#pragma once
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "ui/forma/Detalj.h"

#include <QDate>

namespace zorel {

class VezaPolje;

class F_Aktivnosti_OS_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Aos_Id MEMBER Aos_Id)
  public:
    explicit F_Aktivnosti_OS_Det(QWidget* parent = nullptr);

    int Aos_Id = 0;

    // What the checks before saving read of the dialog and of the asset.
    struct Unos {
        bool tip = false, os = false;
        QString redBr;
        QDate datum;
        QDate zadnjiObracun;  // the asset's last calculation; invalid: none
        bool oj = false, sredstvoImaOj = false;
    };
    // The first check that fails, in the dialog's order (title "Aktivnosti"); empty: accepted.
    static QString ProveriUnos(const Unos& u);

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdOS_Click();
    Q_INVOKABLE void cmdTipAktivnosti_Click();
    Q_INVOKABLE void cmdOJ_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    Unos unos() const;
    void informacije(const QVariant& kolicina, const QVariant& nabavna, const QVariant& trenutna);
    void omoguci(const char* kontrola, bool da);

    clsAktivnosti_OS aktivnosti_;
    VezaPolje* tip_ = nullptr;
    VezaPolje* os_ = nullptr;
    VezaPolje* oj_ = nullptr;
};

}  // namespace zorel
