// Izb_Word: the way to the registers of Word templates and stored Word documents.
#pragma once
#include <QDialog>
#include <functional>

class QLabel;

namespace zorel {

class Izb_Word : public QDialog {
    Q_OBJECT
  public:
    explicit Izb_Word(QWidget* parent = nullptr);

    // Opens a form by its name without waiting ("F_Templates_List", "F_Docs_List"); the
    // folder that owns the Word registers installs it.
    using OtvaranjeForme = std::function<void(const QString& ime)>;
    static OtvaranjeForme postaviOtvaranje(OtvaranjeForme f);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QLabel* imgTmpl_;
    QLabel* imgWord_;
};

}  // namespace zorel
