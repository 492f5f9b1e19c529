/*
 * Adds opening of the current row's file and a command menu to the register frame. The toolbar key
 * and the frame's Excel command both end in Otvori, which takes the file name and folder from the
 * derived class and leaves the folder check to office::Otvori. Menu entries are turned into
 * command names, most of them passed on to the frame's Komanda.
 */
#include "ui/office/RegistarDokumenata.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/office/Fajlovi.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace zorel {

RegistarDokumenata::RegistarDokumenata(Opis opis, const QString& kljuc, QWidget* parent)
    : Registar(std::move(opis), parent), kljuc_(kljuc) {
    // The base constructor must already have built Toolbar1, since the pointer is used unchecked.
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (QAction* a : toolbar->actions()) {
        if (a->objectName() != kljuc_) continue;
        // Connecting the Excel key here as well would open the file twice on one click.
        a->setText(QStringLiteral("Otvori"));
        // "Excel" already reaches UExcel through the frame.
        if (kljuc_ != QLatin1String("Excel"))
            connect(a, &QAction::triggered, this, &RegistarDokumenata::Otvori);
    }
}

void RegistarDokumenata::napraviMeni(const char* natpis, const std::vector<Stavka>& stavke) {
    auto* meni = new QMenu(this);
    for (const Stavka& s : stavke) {
        QAction* a = meni->addAction(QString::fromUtf8(s.tekst));
        a->setObjectName(QLatin1String(s.ime));
        // The handler keeps its own copy of the command, because the entry it came from may be
        // gone by the time the menu is used.
        const QString komanda = QLatin1String(s.komanda);
        connect(a, &QAction::triggered, this, [this, komanda] {
            if (komanda == QLatin1String("Izlaz"))
                close();
            else if (komanda == QLatin1String("Kopiraj")) {
                // Copying is handled here and needs a current row; without one the entry does
                // nothing.
                if (tekuciRed() >= 0) bezGreske([this] { Kopiraj(); });
            } else
                Komanda(komanda);
        });
    }
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QAction* m = toolbar->addAction(QLatin1String(natpis));
    m->setObjectName(QStringLiteral("mnuMeni"));
    m->setMenu(meni);
    QAction* kraj = toolbar->addAction(QStringLiteral("Izlaz.."));
    kraj->setObjectName(QStringLiteral("mnuIzlaz2"));
    connect(kraj, &QAction::triggered, this, &QWidget::close);
}

void RegistarDokumenata::UExcel() {
    // A Word register ignores the frame's Excel command.
    if (kljuc_ == QLatin1String("Excel")) Otvori();
}

void RegistarDokumenata::Otvori() {
    bezGreske([this] {
        // Leaves only the lambda; with no current row nothing is opened and no message appears.
        if (tekuciRed() < 0) return;
        const QString fajl = modStandardneFunkcije::DajTekstPolja(vrednost(poljeFajla())).trimmed();
        if (!office::Otvori(fajl, folder()))
            modOpsti::PrikaziGresku(kljuc_, QStringLiteral("Fajl ne postoji!"));
    });
}

void RegistarDokumenata::greska() { modOpsti::PrikaziGresku(kljuc_, QStringLiteral("Gre{ka!")); }

}  // namespace zorel
