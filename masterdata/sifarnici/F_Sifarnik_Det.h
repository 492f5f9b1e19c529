// F_Sifarnik_Det: the detail dialog of a declared code list (objectName and caption from the
// declaration, e.g. F_Drzave_Det " Drzava"). The opener sets EditMod (0 view, 1 change, 2 add)
// and the id property the declaration names (e.g. "Drz_Id"; 0 for an add), shows it modally
// and reads the id back: above 0 after an add means a new entry exists.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"
#include "ui/forma/Detalj.h"

#include <map>

class QCheckBox;
class QLabel;

namespace zorel {

class F_Sifarnik_Det : public Detalj {
    Q_OBJECT
  public:
    explicit F_Sifarnik_Det(const sifarnici::Sifarnik& s, QWidget* parent = nullptr);

    // The entry's id (the property named by the declaration's key).
    int Id() const;
    void postaviId(int id);

    // Shows the dialog modally with that mode and id (the one the dispatcher supplies under the
    // declared name, so a list's own dialog, unless one is open already); the id afterwards.
    static int Prikazi(const sifarnici::Sifarnik& s, int editMod, int id,
                       QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;
    // A check of the list's own after the declared ones; false keeps the dialog open (it has
    // said why).
    virtual bool Dozvoljeno() { return true; }

  private:
    void ocisti();
    void izaberi(const sifarnici::Polje& p);
    QString tekst(const sifarnici::Polje& p) const;
    QVariantMap vrednosti() const;

    const sifarnici::Sifarnik& s_;
    clsSifarnik cls_;
    std::map<QString, QLineEdit*> tekstovi_;  // by column
    std::map<QString, QLabel*> veze_;
    std::map<QString, QCheckBox*> potvrde_;
    QVariantMap skriveni_;  // the hidden fields' values, by column
};

}  // namespace zorel
