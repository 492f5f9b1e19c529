#include "ui/forma/SelekcijaOtvaranja.h"

#include "data/Sesija.h"
#include "ui/Aplikacija.h"

#include <QKeyEvent>

namespace zorel {

bool KljucEkranaLagera(const QString& forma, QKeyEvent* e, const std::function<void()>& selekcija) {
    switch (e->key()) {
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
            break;
        case Qt::Key_F10:
            RadnjaKorisnika(forma, QStringLiteral("Selekcija"), selekcija);
            break;
        default:
            return false;
    }
    e->accept();
    return true;
}

bool OtvoriPoSelekciji(Registar& r, bool& izabrano, const std::function<void()>& selekcija) {
    if (!izabrano) {
        izabrano = true;
        sesija().blnOdustao = false;
        selekcija();
        if (sesija().blnOdustao) {
            r.close();
            return false;
        }
    }
    r.Registar::Show();
    return true;
}

}  // namespace zorel
