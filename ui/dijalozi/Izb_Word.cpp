/*
 * Shows two pictures that act as buttons and open a form by name. An event filter on both labels
 * turns press and release into a click, closes the dialog and passes the form's name to a callback
 * shared by the whole program. postaviOtvaranje must have installed that callback, or a click
 * merely closes the window.
 */
#include "ui/dijalozi/Izb_Word.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace zorel {
namespace {

Izb_Word::OtvaranjeForme otvaranje_;

QLabel* slika(const char* ime, QStyle::StandardPixmap ikona, QWidget* roditelj) {
    auto* l = new QLabel(roditelj);
    l->setObjectName(QString::fromLatin1(ime));
    l->setPixmap(roditelj->style()->standardIcon(ikona).pixmap(48));
    l->setToolTip(QStringLiteral("Klikni, klikni"));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::NoFrame);
    return l;
}

}  // namespace

// Returns the previous callback, so a caller can put it back later.
Izb_Word::OtvaranjeForme Izb_Word::postaviOtvaranje(OtvaranjeForme f) {
    return std::exchange(otvaranje_, std::move(f));
}

Izb_Word::Izb_Word(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Izb_Word"));
    setWindowTitle(QStringLiteral("MS Word"));
    imgTmpl_ = slika("imgTmpl", QStyle::SP_FileDialogDetailedView, this);
    imgWord_ = slika("imgWord", QStyle::SP_FileIcon, this);
    auto* l = new QGridLayout(this);
    l->addWidget(imgTmpl_, 0, 0);
    l->addWidget(imgWord_, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Word obrasci"), this), 1, 0, Qt::AlignCenter);
    l->addWidget(new QLabel(QStringLiteral("Word dokumenti"), this), 1, 1, Qt::AlignCenter);
    // QLabel has no clicked signal, so the mouse events are caught through the filter.
    imgTmpl_->installEventFilter(this);
    imgWord_->installEventFilter(this);
}

// Pressing gives the picture a thin border, releasing takes it away; a click closes the window
// and opens the register.
bool Izb_Word::eventFilter(QObject* o, QEvent* e) {
    auto* s = qobject_cast<QLabel*>(o);
    if (!s || (s != imgTmpl_ && s != imgWord_)) return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::MouseButtonPress) {
        s->setFrameShape(QFrame::Box);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        s->setFrameShape(QFrame::NoFrame);
        // Releasing outside the picture abandons the click: the border goes, but the window stays
        // open.
        if (!s->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) return true;
        const QString forma =
            s == imgTmpl_ ? QStringLiteral("F_Templates_List") : QStringLiteral("F_Docs_List");
        accept();
        // accept comes first so that the dialog is already closed when the new form opens.
        if (otvaranje_) otvaranje_(forma);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace zorel
