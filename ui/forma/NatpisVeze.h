// NatpisVeze: the label that shows a chosen value's name. Its size does not follow the text, so
// a dialog keeps its size as its choices are made: a name too long for the box is cut with an
// ellipsis and shown whole as the label's tool tip.
#pragma once
#include <QLabel>

namespace zorel {

class NatpisVeze : public QLabel {
    Q_OBJECT
  public:
    explicit NatpisVeze(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as the box shows it, cut to its width.
    QString prikazano() const;
    bool skraceno() const { return prikazano() != text(); }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    QRect prostor() const;
};

}  // namespace zorel
