/*
 * Puts texts and whole forms into the interface language kept in the session. PrevediFormu sends a
 * form's widgets through Prevodilac, whose captions go on to PrevediTekst and from there to
 * PrevediNaJezik. That function transliterates for Serbian Cyrillic and otherwise calls potrazi,
 * which consults a shared cache before asking clsJezici. The cache belongs to one connection
 * string, and PonistiPrevode empties it when phrases change. For the three Serbian settings a form
 * only has its title converted.
 */
#include "core/jezici/modMultiKulti.h"

#include "core/jezici/clsJezici.h"
#include "data/Sesija.h"
#include "data/modFont.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace zorel::modMultiKulti {
namespace {

const QString kLatinica = QStringLiteral("Srpski_Latinica");
const QString kSrpski = QStringLiteral("Srpski");
const QString kCirilica = QStringLiteral("Srpski_Cirilica");
const QString kArial = QStringLiteral("Arial");

// The translations looked up, per language and phrase, for the connection they came from.
struct Prevodi {
    QString konekcija;
    QHash<std::pair<int, QString>, QString> poFrazi;
};
// One cache for the whole program, built at the first look-up.
Prevodi& prevodi() {
    static Prevodi p;
    return p;
}

// Example: "  Robno " has the key "Robno". If the answer is "Goods", that is returned without the
// outer blanks; if there is no translation the answer equals the key, and "  Robno " comes back
// untouched.
QString potrazi(const QString& tekst, int jzId) {
    const QString kljuc = clsJezici::KljucFraze(tekst);
    if (kljuc.isEmpty()) return tekst;
    Prevodi& p = prevodi();
    // Language ids and translations belong to one database, so after a change of connection the
    // old entries could give wrong texts.
    if (p.konekcija != sesija().strKonekcija) {
        p.poFrazi.clear();
        p.konekcija = sesija().strKonekcija;
    }
    const std::pair<int, QString> k{jzId, kljuc};
    auto it = p.poFrazi.constFind(k);
    QString odgovor;
    if (it != p.poFrazi.constEnd()) {
        odgovor = it.value();
    } else {
        // Prevedi applies KljucFraze itself, so the look-up and the cache use the same key.
        odgovor = clsJezici().Prevedi(tekst, jzId);
        // An empty answer is a failed look-up: it is asked again next time.
        if (!odgovor.isEmpty()) p.poFrazi.insert(k, odgovor);
    }
    // Without a translation the answer is the phrase sent: the text keeps its own blanks and
    // length.
    return odgovor == kljuc ? tekst : odgovor;
}

void uArial(QWidget* w) {
    // Works on a copy of the current font, so size and weight survive the change of family.
    QFont f = w->font();
    f.setFamily(kArial);
    w->setFont(f);
}

// Controls whose inner widgets are not controls of the form.
bool zatvorena(const QWidget* w) {
    // Such a control is still collected itself, but not its children. A grid, for instance, is
    // translated through its model, while its header and cell editors are left out.
    return qobject_cast<const QStatusBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

class Prevodilac {
  public:
    void forma(QWidget* f) { obidji(f); }

  private:
    // One action can sit in a menu and on a toolbar. Remembering it keeps the second visit from
    // looking up a text that is already translated. The pointers are not owned and serve for one
    // pass over a form.
    QSet<QAction*> prevedene_;

    static QString prevedi(const QString& t) { return PrevediTekst(t, 0); }

    void tekstAkcije(QAction* a) {
        if (!a || a->isSeparator() || prevedene_.contains(a)) return;
        prevedene_.insert(a);
        const QString t = a->text();
        if (!t.isEmpty()) a->setText(prevedi(t));
    }

    void meni(QMenu* m) {
        if (!m) return;
        // A menu's caption is the text of its menuAction. For a submenu that is the action already
        // handled in the loop below, and the set makes the second call do nothing.
        tekstAkcije(m->menuAction());
        for (QAction* a : m->actions()) {
            tekstAkcije(a);
            if (a->menu()) meni(a->menu());
        }
    }

    void traka(QToolBar* t) {
        for (QAction* a : t->actions()) {
            if (a->isSeparator() || prevedene_.contains(a)) continue;
            // Without a tip of its own, an action returns one made from its caption. Read after
            // tekstAkcije, it would come from the translated text: "Dodaj" would already be "Add",
            // and "Add" would be looked up as a phrase.
            const QString savet = a->toolTip();
            if (!savet.isEmpty()) a->setToolTip(prevedi(savet));
            tekstAkcije(a);
            QMenu* padajuci = a->menu();
            // A drop-down can be attached to the button instead of the action, so both places are
            // tried.
            if (!padajuci)
                if (auto* b = qobject_cast<QToolButton*>(t->widgetForAction(a)))
                    padajuci = b->menu();
            if (padajuci)
                for (QAction* s : padajuci->actions()) tekstAkcije(s);
        }
    }

    static void grid(QTableView* g) {
        uArial(g);
        // The header starts from its own font, so its size and weight are not replaced by those of
        // the grid.
        QFont f = g->horizontalHeader()->font();
        f.setFamily(kArial);
        g->horizontalHeader()->setFont(f);
        QAbstractItemModel* m = g->model();
        // A model attached after this pass keeps its headings untranslated.
        if (!m) return;
        for (int i = 0; i < m->columnCount(); ++i) {
            const QString naslov = m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (naslov.isEmpty()) continue;
            const QString prevod = prevedi(naslov);
            // The heading is written into the model, so other views of that model show it too.
            // Unchanged headings are not written, which spares needless change signals.
            if (prevod != naslov) m->setHeaderData(i, Qt::Horizontal, prevod, Qt::DisplayRole);
        }
    }

    void kontrola(QObject* o) {
        if (auto* l = qobject_cast<QLabel*>(o)) {
            uArial(l);
            // A picture has no caption; setting one would take the picture away.
            if (!l->text().isEmpty()) l->setText(prevedi(modFont::WinUUnicode(l->text())));
        } else if (qobject_cast<QPushButton*>(o) || qobject_cast<QCheckBox*>(o) ||
                   qobject_cast<QRadioButton*>(o)) {
            // The cast holds because all three tested classes derive from QAbstractButton.
            auto* b = static_cast<QAbstractButton*>(o);
            uArial(b);
            if (!b->text().isEmpty()) b->setText(prevedi(modFont::WinUUnicode(b->text())));
        } else if (auto* mb = qobject_cast<QMenuBar*>(o)) {
            for (QAction* a : mb->actions()) {
                tekstAkcije(a);
                if (a->menu()) meni(a->menu());
            }
        } else if (auto* m = qobject_cast<QMenu*>(o)) {
            meni(m);
        } else if (auto* t = qobject_cast<QToolBar*>(o)) {
            traka(t);
        } else if (auto* g = qobject_cast<QTableView*>(o)) {
            grid(g);
        }
    }

    // Toolbars first: a tip that follows its caption is read before the caption changes.
    void obidji(QObject* koren) {
        QList<QObject*> redom;
        sakupi(koren, redom);
        // If a menu came before the toolbar, their shared actions would already be marked and
        // traka would skip them, tips included. The stable variant keeps the other controls in
        // tree order.
        std::stable_partition(redom.begin(), redom.end(),
                              [](QObject* o) { return qobject_cast<QToolBar*>(o); });
        for (QObject* o : redom) kontrola(o);
    }

    static void sakupi(QObject* o, QList<QObject*>& redom) {
        for (QObject* c : o->children()) {
            // Children also include layouts, actions and other objects that are not widgets.
            auto* w = qobject_cast<QWidget*>(c);
            if (!w) continue;
            // Another window is translated when it loads; menus are windows of their own too.
            if (w->isWindow() && !qobject_cast<QMenu*>(w)) continue;
            redom << w;
            // A menu is not entered here because meni walks its actions itself.
            if (!zatvorena(w) && !qobject_cast<QMenu*>(w)) sakupi(w, redom);
        }
    }
};

}  // namespace

void PrevediFormu(QWidget* forma) {
    if (!forma) return;
    const QString& jezik = sesija().strJezik;
    if (jezik == kLatinica || jezik == kSrpski || jezik == kCirilica) {
        // Forms stay in Latin script; there is no 7-bit Cyrillic form font to switch to.
        forma->setWindowTitle(modFont::WinUUnicode(forma->windowTitle()));
        return;
    }
    // Sets the form's own font; kontrola sets it for labels, buttons and grids, whatever the
    // language being translated to.
    if (jezik.toUpper() == QLatin1String("ENGLESKI")) uArial(forma);
    forma->setWindowTitle(
        PrevediTekst(modFont::WinUUnicode(modFont::YuUWin(forma->windowTitle())), 0));
    // A new object for each call, so the set of visited actions starts empty.
    Prevodilac().forma(forma);
}

QString PrevediTekst(const QString& tekst, int jzId) {
    if (tekst.isEmpty()) return tekst;
    const QString t = modFont::WinUUnicode(tekst);
    // Under Srpski_Latinica with jzId 0 the converted text is the answer and the database is not
    // asked. A nonzero jzId is looked up whatever the interface language is.
    if (sesija().strJezik != kLatinica || jzId != 0) return PrevediNaJezik(t, jzId, QString());
    return t;
}

QString PrevediNaJezik(const QString& tekst, int jzId, const QString& naziv) {
    int id = jzId;
    QString ime = naziv;
    // With id 0 the given name is ignored and both values come from the session.
    if (id == 0) {
        id = sesija().lngJzId;
        ime = sesija().strJezik;
    }
    // Cyrillic is recognised by name, not by id. PrevediTekst passes an empty name, so a nonzero
    // id from there leads to a look-up.
    if (ime == kCirilica) return UCirilicu(tekst);
    return potrazi(tekst, id);
}

QString UCirilicu(const QString& tekst) {
    return modFont::LatinicaUCirilicuUnicode(modFont::WinUYu(tekst));
}

int DajIdJezika(const QString& naziv) {
    // Answered without a query. Passed on as jzId, 0 means the interface language.
    if (naziv.isEmpty()) return 0;
    return clsJezici().NadjiPoNazivu(naziv);
}

// The connection string stays, as only the entries are outdated; later look-ups fill the cache
// again one by one.
void PonistiPrevode() { prevodi().poFrazi.clear(); }

}  // namespace zorel::modMultiKulti
