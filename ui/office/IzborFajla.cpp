/*
 * Builds the row that shows and picks an existing file for the Word and Excel dialogs, and passes
 * on a picked path only when it names a real file.
 */
#include "ui/office/IzborFajla.h"

#include "ui/dijalozi/Izbori.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zorel::office {

QWidget* RedFajla(QLabel*& lbl, QPushButton*& dugme, bool napomena) {
    // The row is created without a parent, so the caller has to place it in a layout or own it.
    // The label and button are its children and are destroyed with it, so the two pointers must
    // not outlive it.
    auto* red = new QWidget;
    red->setObjectName(QStringLiteral("frmFajl"));
    lbl = new QLabel(red);
    lbl->setObjectName(QStringLiteral("lblFajl"));
    lbl->setFrameShape(QFrame::StyledPanel);
    lbl->setMinimumWidth(240);
    dugme = new QPushButton(QStringLiteral("..."), red);
    dugme->setObjectName(QStringLiteral("cmdFajl"));
    // Keeps Enter in the surrounding dialog from pressing this button.
    dugme->setAutoDefault(false);
    auto* l = new QGridLayout(red);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Postojeći fajl:"), red), 0, 0);
    l->addWidget(lbl, 0, 1);
    l->addWidget(dugme, 0, 2);
    if (napomena)
        l->addWidget(
            new QLabel(QStringLiteral("(kopira postojeći fajl u ovaj koji se pravi)"), red), 1, 1);
    l->setColumnStretch(1, 1);
    return red;
}

QString IzaberiPostojeciFajl(const QString& obrazac) {
    const QString put = izbori::IzaberiPostojeciFajl(QString(), obrazac);
    return QFileInfo(put).isFile() ? put : QString();
}

}  // namespace zorel::office
