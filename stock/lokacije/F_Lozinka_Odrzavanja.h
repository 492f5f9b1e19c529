// F_Lozinka_Odrzavanja: the number prompt "Lozinka:" of the stock maintenance commands. The
// box is masked; the typed text is read through the property strKod (blnIzbor: confirmed) and
// is never shown, kept or logged beyond that.
#pragma once
#include "ui/dijalozi/IzbDijalog.h"

class QLineEdit;

namespace zorel {

class F_Lozinka_Odrzavanja : public IzbDijalog {
    Q_OBJECT
    Q_PROPERTY(QString strKod MEMBER strKod)
    Q_PROPERTY(bool blnIzbor MEMBER blnIzbor)
  public:
    explicit F_Lozinka_Odrzavanja(QWidget* parent = nullptr);
    ~F_Lozinka_Odrzavanja() override;

    QString strKod;
    bool blnIzbor = false;

  protected:
    void pripremi() override;

  private:
    QLineEdit* txtBroj_;
};

}  // namespace zorel
