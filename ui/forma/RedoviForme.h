// RedoviForme: the rows of a card's frame: caption, control, then a button or a note; a
// control without one spans both columns.
#pragma once
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace zorel {

class RedoviForme {
  public:
    explicit RedoviForme(QWidget* okvir);
    explicit RedoviForme(QGridLayout* grid) : grid_(grid) {}

    // The caption's label.
    QLabel* red(const QString& natpis, QWidget* kontrola, QWidget* dodatak = nullptr);
    // A note beside the control.
    QLabel* red(const QString& natpis, QWidget* kontrola, const QString& napomena);
    // The captions from here on named `ime`, their row in the "Index" property.
    void imenujNatpise(const char* ime) { imeNatpisa_ = ime; }
    // The rows keep to the top.
    void zavrsi();
    QGridLayout* grid() const { return grid_; }

  private:
    QGridLayout* grid_;
    const char* imeNatpisa_ = nullptr;
};

}  // namespace zorel
