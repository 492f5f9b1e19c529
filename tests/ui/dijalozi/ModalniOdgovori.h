// Answers modal forms in tests: every form shown through Modalno is shown (without an event
// loop), handed to the next step in order, and closed; its objectName is recorded.
#pragma once
#include "core/Modalno.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace zorel::test {

class ModalniOdgovori {
  public:
    using Korak = std::function<void(QWidget& forma)>;

    explicit ModalniOdgovori(std::deque<Korak> k = {}) : koraci(std::move(k)) {
        Modalno::postaviRukovaoca([this](QObject* o) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) return 0;
            prikazane.push_back(o->objectName());
            w->show();
            if (!koraci.empty()) {
                Korak k = std::move(koraci.front());
                koraci.pop_front();
                if (k) k(*w);
            }
            auto* d = qobject_cast<QDialog*>(w);
            if (w->isVisible()) w->close();  // the close box
            return d ? d->result() : 0;
        });
    }
    ~ModalniOdgovori() { Modalno::postaviRukovaoca({}); }
    ModalniOdgovori(const ModalniOdgovori&) = delete;
    ModalniOdgovori& operator=(const ModalniOdgovori&) = delete;

    std::deque<Korak> koraci;
    std::vector<QString> prikazane;
};

// The child of that name and type; fails the test when it is missing.
template <class T>
T* deo(QWidget& forma, const QString& ime) {
    T* t = forma.findChild<T*>(ime);
    if (!t)
        ADD_FAILURE() << "no " << ime.toStdString() << " in " << forma.objectName().toStdString();
    return t;
}

inline void klikni(QWidget& forma, const char* dugme) {
    if (auto* b = deo<QAbstractButton>(forma, QString::fromLatin1(dugme))) b->click();
}

}  // namespace zorel::test
