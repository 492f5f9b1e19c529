#include "ui/admin/korisnici/Meni.h"

#include "ui/forma/Registar.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace zorel::ui::admin::korisnici {

void DodajMeni(Registar* registar, const char* naslov, std::initializer_list<StavkaMenija> stavke) {
    auto* meni = new QMenu(registar);
    for (const StavkaMenija& s : stavke) {
        QAction* a = meni->addAction(QString::fromLatin1(s.tekst));
        a->setObjectName(QLatin1String(s.ime));
        const QString komanda = QLatin1String(s.komanda);
        if (komanda == QLatin1String("Izlaz"))
            QObject::connect(a, &QAction::triggered, registar, &QWidget::close);
        else
            QObject::connect(a, &QAction::triggered, registar,
                             [registar, komanda] { registar->Komanda(komanda); });
    }
    auto* toolbar = registar->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QAction* glavni = toolbar->addAction(QString::fromLatin1(naslov));
    glavni->setObjectName(QStringLiteral("mnuMeni"));
    glavni->setMenu(meni);
    QAction* kraj = toolbar->addAction(QStringLiteral("Izlaz.."));
    kraj->setObjectName(QStringLiteral("mnuIzlaz"));
    QObject::connect(kraj, &QAction::triggered, registar, &QWidget::close);
}

}  // namespace zorel::ui::admin::korisnici
