/*
 * Picks one property out of those of the classes, narrowed by two text boxes. The full list is
 * read once into sve_; typing in a box calls Osvezi, and Lista filters the kept set without going
 * to the database again. Uzmi copies the chosen row into the public fields and Ponisti resets
 * them, so a caller finds either a whole choice or none.
 */
#include "ui/klase/F_Svojstva_Izbor.h"

#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zorel {

F_Svojstva_Izbor::F_Svojstva_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Svojstva_Izbor"),
                  .naslov = QStringLiteral("  Izbor svojstva"),
                  .kolone = {{QStringLiteral("Svoj_Ime"), QStringLiteral("Ime svojstva"), 3000},
                             {QStringLiteral("Kls_Ime"), QStringLiteral("Klasa"), 3000}},
                  .velicina = {460, 420}},
                 parent) {
    // The filter boxes stand in for the frame's single search box.
    pretraga()->hide();
    auto* red = new QHBoxLayout;
    const QString polja[] = {QStringLiteral("Svoj_Ime"), QStringLiteral("Kls_Ime")};
    for (int i = 0; i < 2; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtFilter"));
        // Index lets eventFilter find the neighbouring box; DataField ties the box to the column
        // it filters.
        e->setProperty("Index", i);
        e->setProperty("DataField", polja[i]);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, &F_Svojstva_Izbor::Osvezi);
        red->addWidget(e);
        filteri_.push_back(e);
    }
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->insertLayout(1, red);
}

QLineEdit* F_Svojstva_Izbor::txtFilter(int i) const {
    // A null result marks the ends: Left in box 0 asks for box -1, gets null and stays.
    return i >= 0 && i < int(filteri_.size()) ? filteri_[size_t(i)] : nullptr;
}

RecordSet F_Svojstva_Izbor::Lista() {
    // A failed read leaves sve_ closed, so the next call tries again.
    if (!sve_.IsOpen()) {
        clsKlase klase;
        klase.IzlistajSvojstvaZaIzbor(0);
        sve_ = klase.rsSvojstva;
    }
    const modRs::Filter f = modRs::NapraviFilter(this, &sve_);
    return f.prazan() ? sve_ : f.primeni(sve_);
}

void F_Svojstva_Izbor::Uzmi(RecordSet& red) {
    Svoj_Id = red.value(QStringLiteral("Svoj_Id")).toInt();
    Svoj_Ime = red.value(QStringLiteral("Svoj_Ime")).toString();
}

void F_Svojstva_Izbor::Ponisti() {
    Svoj_Id = 0;
    Svoj_Ime.clear();
}

// Up and Down move the list; Left at the start and Right at the end go to the next box.
bool F_Svojstva_Izbor::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && box->objectName() == QLatin1String("txtFilter") && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int i = box->property("Index").toInt();
        if (pomeri(k)) return true;
        if (k == Qt::Key_Left && box->cursorPosition() == 0 && txtFilter(i - 1)) {
            txtFilter(i - 1)->setFocus();
            return true;
        }
        // The box changes only at the edge of the text: with "abc" Right moves on from position 3,
        // and before that it moves the cursor as usual.
        if (k == Qt::Key_Right && box->cursorPosition() == box->text().size() && txtFilter(i + 1)) {
            txtFilter(i + 1)->setFocus();
            return true;
        }
    }
    return IzborOkvir::eventFilter(o, e);
}

}  // namespace zorel
