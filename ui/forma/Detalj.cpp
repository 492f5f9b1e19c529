#include "ui/forma/Detalj.h"

#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "ui/forma/modForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zorel {

Detalj::Detalj(const QString& ime, const QString& naslov, QWidget* parent) : QDialog(parent) {
    setObjectName(ime);
    setWindowTitle(naslov);
    frmOsn = new QGroupBox;
    frmOsn->setObjectName(QStringLiteral("frmOsn"));
    cmdSnimi = new QPushButton(QStringLiteral("Snimi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"));
    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"));
    cmdSnimi->setObjectName(QStringLiteral("cmdSnimi"));
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    cmdIzlaz->setObjectName(QStringLiteral("cmdIzlaz"));
    connect(cmdSnimi, &QPushButton::clicked, this, [this] { snimi(); });
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void Detalj::postaviTelo(QWidget* telo) {
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSnimi, cmdOdustani, cmdIzlaz}) {
        b->setAutoDefault(false);
        dugmad->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(telo);
    l->addLayout(dugmad);
}

QLineEdit* Detalj::polje(const char* ime, int najvise) {
    auto* t = new QLineEdit;
    t->setObjectName(QLatin1String(ime));
    t->setMaxLength(najvise);
    return t;
}

QDateEdit* Detalj::poljeDatuma(const char* ime) {
    auto* d = new QDateEdit;
    d->setObjectName(QLatin1String(ime));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

void Detalj::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void Detalj::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    Procitaj();
    const bool pregled = EditMod == 0;
    // A dialog may have locked its frame while filling it (a posted document): view mode only
    // adds to that.
    if (pregled) frmOsn->setEnabled(false);
    cmdSnimi->setVisible(!pregled);
    cmdOdustani->setVisible(!pregled);
    cmdIzlaz->setVisible(pregled);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    zapamtiPolja();
}

// The values of the fields a user edits, by name; the editors of grids are left out.
QStringList Detalj::polja() const {
    QStringList r;
    for (QWidget* w : findChildren<QWidget*>()) {
        bool uGridu = false;
        for (QWidget* p = w->parentWidget(); p && p != this && !uGridu; p = p->parentWidget())
            uGridu = qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                     qobject_cast<QComboBox*>(p);
        if (uGridu) continue;
        QString v;
        if (auto* l = qobject_cast<QLineEdit*>(w)) {
            if (l->isReadOnly()) continue;
            v = l->text();
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            v = t->toPlainText();
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            v = t->toPlainText();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->isCheckable()) continue;
            v = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            v = QString::number(c->currentIndex()) + u'|' + c->currentText();
        } else if (auto* n = qobject_cast<QAbstractSpinBox*>(w)) {
            v = n->text();
        } else {
            continue;
        }
        r << w->objectName() + u'=' + v;
    }
    return r;
}

void Detalj::zapamtiPolja() {
    zapamcena_ = polja();
    prati_ = true;
}

void Detalj::keyPressEvent(QKeyEvent* e) {
    if (enterSnima_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EditMod != 0 &&
        (!enterOsim_ || focusWidget() != enterOsim_)) {
        snimi();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Detalj::snimi() {
    const int pre = EditMod;
    Snimi();
    // An add that saved and stays open is now a change of what was saved.
    if (isVisible() && pre == 2 && EditMod == 1) zapamtiPolja();
}

PosleIzmena PitajZaIzmene(const QWidget* dijalog) {
    const int odgovor = modOpsti::PrikaziPoruku(5, 3, dijalog->windowTitle().trimmed(),
                                                QStringLiteral("Sa~uvati izmene?"));
    if (odgovor == modOpsti::IzlazDa) return PosleIzmena::Snimi;
    return odgovor == modOpsti::IzlazNe ? PosleIzmena::Zatvori : PosleIzmena::Ostani;
}

void Detalj::reject() {
    if (prati_ && EditMod != 0 && isVisible() && polja() != zapamcena_) {
        const PosleIzmena p = PitajZaIzmene(this);
        if (p == PosleIzmena::Snimi) return snimi();
        if (p == PosleIzmena::Ostani) return;
    }
    QDialog::reject();
}

}  // namespace zorel
