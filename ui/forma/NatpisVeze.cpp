/*
 * Draws a label whose size hint depends on font and frame but not on its text. The same cut text
 * from prikazano is used for painting and for deciding whether a tool tip is needed.
 */
#include "ui/forma/NatpisVeze.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace zorel {

NatpisVeze::NatpisVeze(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

// One line of text, a few letters wide, whatever the text.
QSize NatpisVeze::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // Frame and margin count on both sides: a frame of 1 and a margin of 2 add 6 pixels.
    const int okvir = 2 * (frameWidth() + margin());
    return {fm.averageCharWidth() * 4 + okvir, fm.height() + okvir};
}

QSize NatpisVeze::minimumSizeHint() const { return sizeHint(); }

QRect NatpisVeze::prostor() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString NatpisVeze::prikazano() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, prostor().width());
}

bool NatpisVeze::event(QEvent* e) {
    // A tool tip set by the caller wins; this branch serves labels without one.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (skraceno())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

void NatpisVeze::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, prostor(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), prikazano(), foregroundRole());
}

}  // namespace zorel
