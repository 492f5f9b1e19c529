#include "ui/forma/modMis.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace zorel::modMis {
namespace {

constexpr int kRedova = 3;

// Wheel events go to the control under the pointer, so the hook watches the application's
// events and takes those whose receiver lies in its form's window.
class Tocak : public QObject {
  public:
    explicit Tocak(QWidget* forma) : QObject(forma), forma_(forma) {
        setObjectName(QStringLiteral("modMisTocak"));
        qApp->installEventFilter(this);
    }
    ~Tocak() override {
        if (qApp) qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Wheel || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w != forma_ && !forma_->isAncestorOf(w)) return false;
        const auto* t = static_cast<QWheelEvent*>(e);
        const int delta = t->angleDelta().y();
        if (delta == 0) return false;  // a horizontal turn or a touchpad phase: not a wheel turn
        const QPoint tacka = t->globalPosition().toPoint();
        if (!UnutarProzora(forma_, tacka)) return false;
        return modForm::PrenesiTocakGridu(forma_, int(t->buttons()), delta, tacka);
    }

  private:
    QWidget* forma_;
};

}  // namespace

void PrikaciTocak(QWidget* forma) {
    if (!forma || JePrikacen(forma)) return;
    new Tocak(forma);
}

bool JePrikacen(const QWidget* forma) {
    return forma &&
           forma->findChild<QObject*>(QStringLiteral("modMisTocak"), Qt::FindDirectChildrenOnly);
}

bool UnutarProzora(const QWidget* w, const QPoint& tacka) {
    if (!w) return false;
    const QPoint levoGore = w->mapToGlobal(QPoint(0, 0));
    return tacka.x() >= levoGore.x() && tacka.x() <= levoGore.x() + w->width() &&
           tacka.y() >= levoGore.y() && tacka.y() <= levoGore.y() + w->height();
}

void SkrolujGrid(QTableView* grid, int, int delta, const QPoint&) {
    if (!grid) return;
    QScrollBar* s = grid->verticalScrollBar();
    // Scrolling by rows (the grid's default), one step is one row; the bar keeps its range.
    s->setValue(s->value() + (delta < 0 ? kRedova : -kRedova) * s->singleStep());
}

}  // namespace zorel::modMis

namespace zorel::modForm {

bool PrenesiTocakGridu(QWidget* forma, int tasteri, int delta, const QPoint& tacka) {
    if (!forma) return false;
    for (QTableView* g : forma->findChildren<QTableView*>()) {
        if (!g->isVisible() || !modMis::UnutarProzora(g, tacka)) continue;
        modMis::SkrolujGrid(g, tasteri, delta, tacka);
        return true;
    }
    return false;
}

}  // namespace zorel::modForm
