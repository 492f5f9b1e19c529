/*
 * Gives the period books their common menu, period choice and row commands. The commands hold the
 * flow and leave the work to the derived book: tekuciRucniId names the row, dijalogReda and
 * brisiRed act on it, and Ucitaj builds the list again. An id of 0 means the current row is not
 * the book's own, and changing, viewing and deleting then do nothing.
 */
#include "ledger/knjige/RegistarKnjige.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/SelekcijaOtvaranja.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

namespace zorel {

// opis is copied to the base, not moved, because naslov_ still reads its title afterwards.
RegistarKnjige::RegistarKnjige(Registar::Opis opis, Knjiga knjiga, QWidget* parent)
    : Registar(opis, parent), naslov_(opis.naslov), naslovPoruka_(std::move(knjiga.naslovPoruka)) {
    if (knjiga.tekucaGodina) {
        const int g = Sat::danas().year();
        dtOd = QDate(g, 1, 1);
        dtDo = QDate(g, 12, 31);
    }
    if (!knjiga.sortiraNaslov) grid()->horizontalHeader()->setSectionsClickable(false);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
    QMenu* m = meniNaTraci(knjiga.meni, knjiga.natpis);
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    if (knjiga.izvoz) {
        QMenu* izvoz = m->addMenu(s("Izvoz"));
        izvoz->setObjectName(s("mnuIzvoz"));
        stavkaMenija(izvoz, "mnuExcel", "U Excel", "Excel");
    }
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

QStringList RegistarKnjige::dugmadKnjige() {
    return {s("Dodaj"),     s("Izmeni"),    s("Brisi"),   s("Vidi"),   s("Sort"),
            s("Selekcija"), s("Filter"),    s("Trazi"),   s("Stampa"), s("Sum"),
            s("Prvi"),      s("Prethodni"), s("Sledeci"), s("Zadnji")};
}

void RegistarKnjige::Show() {
    // The window title is set only when OtvoriPoSelekciji returns true.
    if (!OtvoriPoSelekciji(*this, izabrano_, [this] { Selekcija(); })) return;
    setWindowTitle(naslov_);
}

bool RegistarKnjige::IzaberiPeriod() {
    // izbori::dana() is a shared object, so all its inputs are set anew; blnIzbor is cleared first
    // so that a cancelled dialog leaves it false and dtOd and dtDo unchanged.
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd.isValid() ? dtOd.startOfDay() : QDateTime();
    d.dtDo = dtDo.isValid() ? dtDo.startOfDay() : QDateTime();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return false;
    dtOd = d.dtOd.date();
    dtDo = d.dtDo.date();
    return true;
}

void RegistarKnjige::Dodaj() {
    // The list is built again only when the dialog ends with an id above 0.
    if (dijalogReda(2, 0) > 0) Ucitaj();
}

void RegistarKnjige::Izmeni() {
    const int id = tekuciRucniId();
    if (id == 0) return;
    dijalogReda(1, id);
    // Reloads whatever the dialog returned, unlike Dodaj.
    Ucitaj();
}

void RegistarKnjige::Vidi() {
    if (const int id = tekuciRucniId(); id != 0) dijalogReda(0, id);
}

void RegistarKnjige::Brisi() {
    const int id = tekuciRucniId();
    if (id == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, naslovPoruka_, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (brisiRed(id))
        posleBrisanja();
    else
        modOpsti::PrikaziGresku(naslovPoruka_, s("Neuspe{no brisanje"));
}

void RegistarKnjige::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        Selekcija();
        // F10 is used up here and does not reach Registar.
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
