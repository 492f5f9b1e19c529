#include "ui/forma/PoljaSelekcije.h"

#include "ui/forma/NatpisVeze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zorel::PoljaSelekcije {
namespace {
const char* const kTag = "Tag";
}  // namespace

int idIz(const QLabel* l) {
    const QString t = l->property(kTag).toString().trimmed();
    return t.isEmpty() || t == QLatin1String("0") ? 0 : t.toInt();
}

void postavi(QLabel* l, int id, const QString& naziv) {
    l->setProperty(kTag, id > 0 ? QString::number(id) : QString());
    l->setText(id > 0 ? naziv : QString());
}

QLabel* veza(const char* ime, int minimalnaSirina) {
    auto* l = new NatpisVeze;
    l->setObjectName(QLatin1String(ime));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    if (minimalnaSirina > 0) l->setMinimumWidth(minimalnaSirina);
    l->setProperty(kTag, QString());
    return l;
}

QPushButton* dugme(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

QWidget* red(QLabel* l, QPushButton* b) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(l, 1);
    b->setFixedWidth(28);
    h->addWidget(b);
    return w;
}

}  // namespace zorel::PoljaSelekcije
