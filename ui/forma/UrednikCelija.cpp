#include "ui/forma/UrednikCelija.h"

#include "data/Poruke.h"
#include "data/RecordSet.h"
#include "ui/RecordSetModel.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>
#include <cmath>
#include <limits>

namespace zorel {

namespace unos {

QString ZaUredjivanje(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            QLocale l;
            l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
            return l.toString(v.toDouble() + 0.0, 'g', 15);
        }
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        default:
            return v.toString();
    }
}

}  // namespace unos

namespace {

enum class Vrsta { Tekst, Ceo, Broj, Datum, Logicka };
constexpr const char* kVrsta = "zorelVrstaCelije";  // an editor's kind, for its message

Vrsta vrstaPolja(int tip) {
    switch (tip) {
        case AdoTip::adSmallInt:
        case AdoTip::adInteger:
        case AdoTip::adTinyInt:
        case AdoTip::adBigInt:
            return Vrsta::Ceo;
        case AdoTip::adDouble:
        case AdoTip::adCurrency:
            return Vrsta::Broj;
        case AdoTip::adDate:
        case AdoTip::adDBDate:
        case AdoTip::adDBTimeStamp:
            return Vrsta::Datum;
        case AdoTip::adBoolean:
            return Vrsta::Logicka;
        default:
            return Vrsta::Tekst;
    }
}

// The RecordSetModel under the index's proxies and the column there; nullptr without one.
const RecordSetModel* izvorUrednikCelija(QModelIndex i, int* kolona) {
    while (auto* p = qobject_cast<const QAbstractProxyModel*>(i.model())) i = p->mapToSource(i);
    const auto* m = qobject_cast<const RecordSetModel*>(i.model());
    if (m) *kolona = i.column();
    return m;
}

Vrsta vrstaKolone(const QModelIndex& index) {
    int k = 0;
    const RecordSetModel* m = izvorUrednikCelija(index, &k);
    if (!m) return Vrsta::Tekst;
    return m->jeLogicka(k) ? Vrsta::Logicka : vrstaPolja(m->tipPolja(k));
}

// What may stand in a number box while it is typed: a sign, digits and, for a number that is
// not whole, commas and points. In a grid's cell it is acceptable once it reads as a number
// (core/Unos.h) and may be typed on until then (a cell left with it keeps its value with a
// message); a form's box takes every text of those characters and reads it when it is saved.
class BrojValidator : public QValidator {
  public:
    BrojValidator(bool ceo, bool celija, QObject* parent)
        : QValidator(parent), ceo_(ceo), celija_(celija) {}
    State validate(QString& t, int&) const override {
        const QString s = t.trimmed();
        if (s.isEmpty()) return Acceptable;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar z = s.at(i);
            if (!(z.isDigit() && z.unicode() < 128) && !((z == u'-' || z == u'+') && i == 0) &&
                !((z == u',' || z == u'.') && !ceo_))
                return Invalid;
        }
        if (!celija_) return Acceptable;
        const bool broj = ceo_ ? unos::CeoBroj(s).has_value() : unos::Broj(s).has_value();
        return broj ? Acceptable : Intermediate;
    }

  private:
    bool ceo_, celija_;
};

// A date box: digits and points while a date is typed; empty is an empty date.
class DatumValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& t, int&) const override {
        const QString s = t.trimmed();
        if (s.isEmpty() || unos::Datum(s).isValid()) return Acceptable;
        if (s.size() > 11) return Invalid;
        for (const QChar z : s)
            if (!(z == u'.' || (z.isDigit() && z.unicode() < 128))) return Invalid;
        return Intermediate;
    }
};

}  // namespace

UrednikCelija::UrednikCelija(QObject* parent) : QStyledItemDelegate(parent) {}

void UrednikCelija::postavi(QAbstractItemView* view) {
    view->setItemDelegate(new UrednikCelija(view));
}

QWidget* UrednikCelija::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const Vrsta v = vrstaKolone(index);
    switch (v) {
        case Vrsta::Logicka:
            return nullptr;
        case Vrsta::Tekst:
            return QStyledItemDelegate::createEditor(parent, option, index);
        default:
            break;
    }
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    e->setProperty(kVrsta, int(v));
    if (v == Vrsta::Datum) {
        e->setValidator(new DatumValidator(e));
    } else {
        e->setValidator(new BrojValidator(v == Vrsta::Ceo, true, e));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return e;
}

void UrednikCelija::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || vrstaKolone(index) == Vrsta::Tekst)
        return QStyledItemDelegate::setEditorData(editor, index);
    e->setText(unos::ZaUredjivanje(index.data(Qt::EditRole)));
}

void UrednikCelija::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    QAbstractItemModel* izvor = model;
    while (auto* p = qobject_cast<QAbstractProxyModel*>(izvor)) izvor = p->sourceModel();
    auto* m = qobject_cast<RecordSetModel*>(izvor);
    if (!m) return upisi(editor, model, index);
    // The change is told once the view has let go of this editor: a listener that reloads the
    // lines would otherwise reset the model under it.
    m->zadrziIzmenu(true);
    upisi(editor, model, index);
    m->zadrziIzmenu(false);
    if (!m->imaZadrzanu()) return;
    const QPointer<RecordSetModel> cuvan(m);
    const auto pusti = [cuvan] {
        if (cuvan) cuvan->pustiIzmenu();
    };
    // Runs after the view's own closeEditor slot, connected before it; a view that commits and
    // closes the editor without the signal (moving to another cell) gets it queued.
    connect(this, &QAbstractItemDelegate::closeEditor, m, pusti, Qt::SingleShotConnection);
    QMetaObject::invokeMethod(m, pusti, Qt::QueuedConnection);
}

void UrednikCelija::upisi(QWidget* editor, QAbstractItemModel* model,
                          const QModelIndex& index) const {
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || vrstaKolone(index) == Vrsta::Tekst)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // An unfinished number or date leaves the cell as it was; the model refuses it too.
    if (e->hasAcceptableInput() && model->setData(index, e->text(), Qt::EditRole)) return;
    if (isSignalConnected(QMetaMethod::fromSignal(&UrednikCelija::odbijeno))) {
        Q_EMIT odbijeno(index);
        return;
    }
    reciZasto(e);
}

bool UrednikCelija::eventFilter(QObject* o, QEvent* ev) {
    // Enter or Tab on what is no value yet: Qt keeps the editor open without a word.
    if (ev->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        auto* e = qobject_cast<QLineEdit*>(o);
        if (e && e->validator() && !e->hasAcceptableInput() &&
            (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab ||
             k == Qt::Key_Backtab) &&
            !isSignalConnected(QMetaMethod::fromSignal(&UrednikCelija::odbijeno))) {
            reciZasto(e);
            return true;
        }
        // Enter commits the cell and goes no further: the dialog's default button is not
        // pressed (a multi-line editor keeps its new line).
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !qobject_cast<QTextEdit*>(o) &&
            !qobject_cast<QPlainTextEdit*>(o)) {
            QStyledItemDelegate::eventFilter(o, ev);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(o, ev);
}

void UrednikCelija::reciZasto(const QLineEdit* e) const {
    const auto v = Vrsta(e->property(kVrsta).toInt());
    Poruke::PrikaziGresku(QStringLiteral("Gre{ka"),
                          v == Vrsta::Datum ? unos::PorukaDatuma(e->text())
                                            : unos::PorukaBroja(e->text(), v == Vrsta::Ceo));
}

void unos::SamoBroj(QLineEdit* e, bool ceo) { e->setValidator(new BrojValidator(ceo, false, e)); }

void unos::NajviseZnakova(QPlainTextEdit* e, int najvise) {
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, najvise] {
        const QString t = e->toPlainText();
        if (t.size() <= najvise) return;
        e->setPlainText(t.left(najvise));
        e->moveCursor(QTextCursor::End);
    });
}

std::optional<int> unos::CeoBrojPolja(QLineEdit* e, const QString& naslov, int prazno) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return prazno;
    const std::optional<qlonglong> n = unos::CeoBroj(t);
    if (n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max())
        return int(*n);
    Poruke::PrikaziGresku(naslov, unos::PorukaBroja(t, true));
    e->setFocus();
    return std::nullopt;
}

}  // namespace zorel
