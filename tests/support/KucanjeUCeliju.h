// Typing into a grid's cell as a user does: the cell's editor opened, its text selected, the
// text typed key by key and Enter pressed; the view's queued commit is delivered.
#pragma once
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace zorel::test {

// False when the cell opened no line editor.
inline bool KucajUCeliju(QTableView* grid, const QModelIndex& celija, const QString& tekst) {
    grid->setCurrentIndex(celija);
    grid->edit(celija);
    QLineEdit* e = nullptr;
    for (QLineEdit* l : grid->viewport()->findChildren<QLineEdit*>())
        if (l->isVisible()) e = l;
    if (!e) return false;
    e->selectAll();
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    return true;
}

}  // namespace zorel::test
