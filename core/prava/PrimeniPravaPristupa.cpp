#include "core/prava/PrimeniPravaPristupa.h"

#include "core/modOpsti.h"
#include "core/prava/PravoServisa.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>

namespace zorel::modOpsti {
namespace {

// The delegate of a locked column: no editor, no check-box toggling; drawing and sizes are
// left to the delegate the column had, which comes back when the column is unlocked.
class ZakljucanaKolona : public QStyledItemDelegate {
  public:
    ZakljucanaKolona(QAbstractItemDelegate* prethodni, QAbstractItemDelegate* opsti,
                     QObject* roditelj)
        : QStyledItemDelegate(roditelj), prethodni_(prethodni), opsti_(opsti) {}

    QAbstractItemDelegate* prethodni() const { return prethodni_; }

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return nullptr;
    }
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        if (QAbstractItemDelegate* d = crtac())
            d->paint(p, o, i);
        else
            QStyledItemDelegate::paint(p, o, i);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        if (QAbstractItemDelegate* d = crtac()) return d->sizeHint(o, i);
        return QStyledItemDelegate::sizeHint(o, i);
    }

  private:
    QAbstractItemDelegate* crtac() const {
        if (prethodni_) return prethodni_;
        return opsti_ && opsti_ != this ? opsti_.data() : nullptr;
    }
    QPointer<QAbstractItemDelegate> prethodni_;
    QPointer<QAbstractItemDelegate> opsti_;
};

// Every action of the form: its descendants and whatever its widgets and menus carry, sub-menus
// included.
QList<QAction*> akcijeForme(QWidget* forma) {
    QList<QAction*> sve;
    QSet<QAction*> vidjene;
    QList<QAction*> naRedu = forma->findChildren<QAction*>();
    naRedu += forma->actions();
    for (QWidget* w : forma->findChildren<QWidget*>()) naRedu += w->actions();
    while (!naRedu.isEmpty()) {
        QAction* a = naRedu.takeFirst();
        if (!a || vidjene.contains(a)) continue;
        vidjene.insert(a);
        sve.push_back(a);
        if (QMenu* m = a->menu()) naRedu += m->actions();
    }
    return sve;
}

const char* const kKomande[] = {"Dodaj", "Izmeni", "Brisi", "Vidi"};

// Whether the toolbar's buttons are named by their commands (the register frame's are).
bool imenovanaDugmad(const QToolBar* traka) {
    if (!traka) return false;
    for (const QAction* a : traka->actions())
        for (const char* k : kKomande)
            if (a->objectName() == QLatin1String(k)) return true;
    return false;
}

// A button that the place rule leaves alone: one with a right of its own (the register frame's
// buttons carry their keys' rights) and a way out, which no right closes.
bool izvanMesta(const QAction* a) {
    return a->isSeparator() || a->property(kSvojstvoPrava).isValid() ||
           a->objectName().startsWith(QLatin1String("mnuIzlaz"));
}

// Button N of the toolbar (the buttons of izvanMesta not counted), or the button of its command
// on a named toolbar, and the menu items of the given names.
void omoguci(QToolBar* traka, int dugme, std::initializer_list<const char*> meniji, bool da,
             const QList<QAction*>& akcije) {
    if (traka) {
        const bool poImenu = imenovanaDugmad(traka);
        int n = 0;
        for (QAction* a : traka->actions()) {
            if (poImenu ? a->isSeparator() : izvanMesta(a)) continue;
            ++n;
            if (poImenu ? a->objectName() == QLatin1String(kKomande[dugme - 1]) : n == dugme) {
                a->setEnabled(da);
                break;
            }
        }
    }
    for (QAction* a : akcije)
        for (const char* ime : meniji)
            if (a->objectName() == QLatin1String(ime)) a->setEnabled(da);
}

bool postavljeno(RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(QLatin1String(polje));
    return v.isValid() && !v.isNull() && v.toBool();
}

}  // namespace

bool PrimenjenaPrava::dozvoljeno(PravoKomande p) const {
    switch (p) {
        case PravoKomande::Slobodno:
            return true;
        case PravoKomande::Vidi:
            return vidi;
        case PravoKomande::Stampa:
            return stampa;
        case PravoKomande::Dodaj:
            return dodaj;
        case PravoKomande::Izmeni:
            return izmeni;
        case PravoKomande::Brisi:
            return brisi;
    }
    return false;
}

PrimenjenaPrava PravaProcesa() {
    PrimenjenaPrava r;
    // No process started yet: there is no rights row to read.
    if (sesija().lngProcId <= 0) return r;
    clsPravaPristupa prava;
    prava.DajPravaPristupa(sesija().lngProcId);
    RecordSet& rs = prava.rsJedno;
    if (rs.RecordCount() == 0) return r;  // no rights row: everything stays as designed
    rs.MoveFirst();
    return {.procitana = true,
            .dodaj = postavljeno(rs, "Pp_Dodaj"),
            .izmeni = postavljeno(rs, "Pp_Izmeni"),
            .brisi = postavljeno(rs, "Pp_Brisi"),
            .vidi = postavljeno(rs, "Pp_Vidi"),
            .stampa = postavljeno(rs, "Pp_Stampa")};
}

bool ProveriPravo(const PrimenjenaPrava& prava, PravoKomande p) {
    if (prava.dozvoljeno(p)) return true;
    PrikaziPoruku(4, 4, QStringLiteral("Zorel"), PravoServisa::kNemaPrava);
    return false;
}

bool ProveriPravo(PravoKomande p) {
    return p == PravoKomande::Slobodno || ProveriPravo(PravaProcesa(), p);
}

PrimenjenaPrava PrimeniPravaPristupa(QWidget* forma) {
    if (!forma) return {};
    const PrimenjenaPrava r = PravaProcesa();
    if (!r.procitana) return r;  // no rights row: the form stays as it was designed

    QToolBar* traka = forma->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    const QList<QAction*> akcije = akcijeForme(forma);
    omoguci(traka, 1, {"mnuDodaj"}, r.dodaj, akcije);
    omoguci(traka, 2, {"mnuIzmena", "mnuIzmeni"}, r.izmeni, akcije);
    omoguci(traka, 3, {"mnuBrisi"}, r.brisi, akcije);
    omoguci(traka, 4, {}, r.vidi, akcije);

    // The articles register: its price column takes edits only with the change right. Column 5
    // is the sixth shown in grid order, whichever column of the list stands there.
    if (forma->objectName() == QLatin1String("F_Rob_List"))
        if (QTableView* grid = forma->findChild<QTableView*>(QStringLiteral("Z_Grid")))
            ZakljucajKolonu(grid, grid->horizontalHeader()->logicalIndex(5), !r.izmeni);
    return r;
}

void ZakljucajKolonu(QTableView* grid, int kolona, bool zakljucana) {
    if (!grid || kolona < 0) return;
    auto* brava = dynamic_cast<ZakljucanaKolona*>(grid->itemDelegateForColumn(kolona));
    if (zakljucana == (brava != nullptr)) return;
    if (zakljucana) {
        grid->setItemDelegateForColumn(
            kolona,
            new ZakljucanaKolona(grid->itemDelegateForColumn(kolona), grid->itemDelegate(), grid));
    } else {
        grid->setItemDelegateForColumn(kolona, brava->prethodni());
        brava->deleteLater();
    }
}

bool KolonaZakljucana(const QTableView* grid, int kolona) {
    return grid && dynamic_cast<ZakljucanaKolona*>(grid->itemDelegateForColumn(kolona)) != nullptr;
}

}  // namespace zorel::modOpsti
