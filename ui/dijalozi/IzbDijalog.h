// The frame the generic dialogs share: the standard opening on the first show (look, the
// dialog's own preparation, form set-up) and buttons with captions in the 7-bit form.
#pragma once
#include <QDialog>

class QPushButton;

namespace zorel {

class IzbDijalog : public QDialog {
    Q_OBJECT
  public:
    // The opening; runs once, on the first show at the latest.
    void Ucitaj();
    void setVisible(bool visible) override;

  protected:
    IzbDijalog(const QString& ime, const QString& naslov, QWidget* parent);
    virtual void pripremi() = 0;
    QPushButton* dugme(const QString& ime, const QString& tekst);

  private:
    bool ucitan_ = false;
};

}  // namespace zorel
