#include "ui/forma/UrednikCelija.h"

#include "data/RecordSet.h"
#include "ui/RecordSetModel.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>
#include <cmath>

namespace zorel {

namespace unos {

std::optional<double> Broj(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    double d = 0;
    if (t.contains(u',')) {
        d = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia).toDouble(t, &ok);
    } else {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        d = c.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

QDate Datum(const QString& tekst) {
    QString t = tekst.trimmed();
    if (t.endsWith(u'.')) t.chop(1);
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return QDate();
}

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
const RecordSetModel* izvor(QModelIndex i, int* kolona) {
    while (auto* p = qobject_cast<const QAbstractProxyModel*>(i.model())) i = p->mapToSource(i);
    const auto* m = qobject_cast<const RecordSetModel*>(i.model());
    if (m) *kolona = i.column();
    return m;
}

Vrsta vrstaKolone(const QModelIndex& index) {
    int k = 0;
    const RecordSetModel* m = izvor(index, &k);
    if (!m) return Vrsta::Tekst;
    return m->jeLogicka(k) ? Vrsta::Logicka : vrstaPolja(m->tipPolja(k));
}

// What may stand in a number box while it is typed: a sign, digits and, for a number that is
// not whole, one decimal comma or point. A lone sign or separator is a number not yet typed.
class BrojValidator : public QValidator {
  public:
    BrojValidator(bool ceo, QObject* parent) : QValidator(parent), ceo_(ceo) {}
    State validate(QString& t, int&) const override {
        const QString s = t.trimmed();
        if (s.isEmpty()) return Acceptable;
        int separatora = 0;
        int cifara = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar z = s.at(i);
            if (z.isDigit() && z.unicode() < 128)
                ++cifara;
            else if ((z == u'-' || z == u'+') && i == 0)
                continue;
            else if ((z == u',' || z == u'.') && !ceo_ && ++separatora == 1)
                continue;
            else
                return Invalid;
        }
        return cifara > 0 ? Acceptable : Intermediate;
    }

  private:
    bool ceo_;
};

// A date box: digits and points as dd.MM.yyyy is typed; empty is an empty date.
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
    if (v == Vrsta::Datum) {
        e->setValidator(new DatumValidator(e));
    } else {
        e->setValidator(new BrojValidator(v == Vrsta::Ceo, e));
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
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || vrstaKolone(index) == Vrsta::Tekst)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // An unfinished number or date leaves the cell as it was; the model refuses it too.
    if (!e->hasAcceptableInput() || !model->setData(index, e->text(), Qt::EditRole))
        Q_EMIT odbijeno(index);
}

}  // namespace zorel
