// F_Sifarnik_Izbor: the chooser of a declared code list (objectName and caption from the
// declaration, e.g. F_Drzave_Izbor " Izbor drzave"). Shown modally; afterwards the caller
// reads the id property the declaration names ("Drz_Id"; above 0: an entry was chosen) and,
// when it is, the name ("Drz_NAZIV") and any further values. Opening sets the id to 0;
// "Odustani" and Esc set it to 0 and clear the name; the close box leaves the name as it was.
// Where the declaration offers it, Command1 adds an entry through the list's detail dialog.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Sifarnik_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    explicit F_Sifarnik_Izbor(const sifarnici::Sifarnik& s, QWidget* parent = nullptr);

    int Id() const;
    QString Naziv() const;

  public Q_SLOTS:
    void reject() override;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Command1_Click();
    void izmeni_Click();

    const sifarnici::Sifarnik& s_;
    clsSifarnik cls_;
    bool zatvaranje_ = false;
    bool otkazano_ = false;
};

}  // namespace zorel
