#include "ui/forma/PoveziKontrole.h"

#include "core/Promasaji.h"
#include "data/modFont.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <type_traits>

namespace zorel::forma {
namespace {

using namespace modStandardneFunkcije;

QWidget* kontrola(const QWidget& forma, const PoljeForme& p) {
    auto* w = forma.findChild<QWidget*>(QLatin1String(p.kontrola));
    if (!w) {
        promasaji::zabelezi(forma.objectName(), QStringLiteral("kontrola"),
                            QLatin1String(p.kontrola));
        return nullptr;
    }
    // A reference field is found by its label.
    if (auto* veza = qobject_cast<VezaPolje*>(w->parentWidget()); veza && qobject_cast<QLabel*>(w))
        return veza;
    return w;
}

// A selection label (ui/forma/PoljaSelekcije.h): a label that keeps its id in "Tag".
template <class W>
auto* labelaSelekcije(W* w) {
    using L = std::conditional_t<std::is_const_v<W>, const QLabel, QLabel>;
    auto* l = qobject_cast<L*>(w);
    return l && l->property("Tag").isValid() ? l : nullptr;
}

QString tekstPoveziKontrole(const PoljeForme& p, const QVariant& v) {
    const QString t = DajTekstPolja(v).trimmed();
    if (p.prikaz == Prikaz::SamoPrikaz) return modFont::ZaPrikaz(t);
    return p.prikaz == Prikaz::Unicode ? modFont::UnicodeUWin(t) : t;
}

// A number as it is typed: the program's decimal sign, no grouping, up to 15 digits.
QString tekstBroja(double d) {
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(d + 0.0, 'g', 15);  // + 0.0 turns -0 into 0
}

// A number shown through a grouping mask reads back through the program's locale, so that
// "1.500" is what was shown; otherwise, and when the locale cannot read it, as typed.
double brojPoveziKontrole(const PoljeForme& p, const QString& t) {
    if (p.uBroj) return p.uBroj(t);
    if (p.format && QLatin1String(p.format).contains(QLatin1Char(','))) {
        bool ok = false;
        const double d = QLocale().toDouble(t.trimmed(), &ok);
        if (ok) return d;
    }
    return TekstUBroj(t);
}

// A label that only shows a value (one keeping an id in "Tag" is a selection's).
QLabel* oznaka(QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    return l && !l->property("Tag").isValid() ? l : nullptr;
}

// What a text box (or a label) shows of a value.
QString tekstKontrole(const PoljeForme& p, const QVariant& v) {
    if (v.metaType().id() == QMetaType::QString) return tekstPoveziKontrole(p, v);
    if (p.praznaNula && DajBrojPolja(v) == 0) return {};
    if (p.jedinica > 0) {
        const qint64 n = qint64(DajBrojPolja(v)) / p.jedinica;
        return QString::number(p.opseg > 0 ? n % p.opseg : n);
    }
    if (p.uTekst) return p.uTekst(DajBrojPolja(v));
    if (p.format) return modRs::Formatiraj(DajBrojPolja(v), QLatin1String(p.format));
    return tekstBroja(DajBrojPolja(v));
}

// One control; a reference field takes its name from `naziv`.
template <class N>
void prikaziKontrolu(QWidget& forma, const PoljeForme& p, const QVariant& v, N naziv) {
    QWidget* w = kontrola(forma, p);
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(tekstPoveziKontrole(p, v));
    } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
        t->setText(tekstKontrole(p, v));
    } else if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) {
        pt->setPlainText(tekstPoveziKontrole(p, v));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(DajLogickoPolja(v));
    } else if (auto* vr = qobject_cast<QTimeEdit*>(w)) {
        // A time of day, kept on the zero date.
        vr->setTime(DajDatumPolja(v).time());
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        // A record's invalid date is no date, as Null is.
        const bool nema = v.metaType().id() == QMetaType::QDateTime && !v.toDateTime().isValid();
        const QDate dan = nema ? QDate() : DajDatumPolja(v).date();
        d->setDate(dan > d->minimumDate() ? dan : d->minimumDate());
    } else if (auto* veza = qobject_cast<VezaPolje*>(w)) {
        veza->postavi(v, veza->zaPrikaz(naziv()));
        // A stored row's missing reference shown as chosen.
        if (p.nulaIzabrana && v.isValid() && !v.isNull() && DajBrojPolja(v) == 0) {
            veza->natpis()->setProperty("Tag", QStringLiteral("0"));
            veza->natpis()->setText(veza->zaPrikaz(naziv()));
        }
    } else if (QLabel* sel = labelaSelekcije(w); sel && p.oznakaTaga) {
        // A label shared by two kinds: an id shown with its mark; none clears only its own kind.
        const int id = int(DajBrojPolja(v));
        if (id > 0) {
            sel->setProperty("Tag", QString(QLatin1String(p.oznakaTaga) + QString::number(id)));
            sel->setText(modFont::UnicodeUWin(naziv()));
        } else if (sel->property("Tag").toString().startsWith(QLatin1String(p.oznakaTaga))) {
            PoljaSelekcije::postavi(sel, 0, QString());
        }
    } else if (sel) {
        PoljaSelekcije::postavi(sel, int(DajBrojPolja(v)), modFont::UnicodeUWin(naziv()));
    } else if (auto* l = oznaka(w)) {
        // What the dialog shows and the user does not type (a total).
        l->setText(tekstKontrole(p, v));
    }
}

}  // namespace

void prikazi(QWidget& forma, const PoljeForme& p, const QVariant& v, const RecordSet* red) {
    prikaziKontrolu(forma, p, v, [&] {
        const QString ime = QLatin1String(p.naziv);
        const QVariant naziv = red && red->indeksPolja(ime) >= 0 ? red->value(ime) : QVariant();
        return DajTekstPolja(naziv).trimmed();
    });
}

void prikazi(QWidget& forma, const PoljeForme& p, const QVariant& v, const QString& naziv) {
    prikaziKontrolu(forma, p, v, [&] { return naziv; });
}

void prikaziNatpis(QWidget& forma, const PoljeForme& p, const QString& natpis) {
    QWidget* w = kontrola(forma, p);
    if (auto* veza = qobject_cast<VezaPolje*>(w))
        veza->natpis()->setText(natpis);
    else if (QLabel* l = labelaSelekcije(w))
        l->setText(natpis);
}

void obrisi(QWidget& forma, const PoljeForme& p) {
    QWidget* w = kontrola(forma, p);
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->clear();
    else if (auto* t = qobject_cast<QLineEdit*>(w))
        t->clear();
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(false);
    else if (auto* vr = qobject_cast<QTimeEdit*>(w))
        vr->setTime(QTime(0, 0));
    else if (auto* d = qobject_cast<QDateEdit*>(w))
        d->setDate(d->minimumDate());
    else if (auto* veza = qobject_cast<VezaPolje*>(w))
        veza->obrisi();
    else if (QLabel* l = labelaSelekcije(w))
        PoljaSelekcije::postavi(l, 0, QString());
    else if (auto* l = oznaka(w))
        l->clear();
}

QString otkucano(const QWidget& forma, const PoljeForme& p) {
    const QWidget* w = kontrola(forma, p);
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText().trimmed();
    if (const auto* t = qobject_cast<const QLineEdit*>(w)) return t->text().trimmed();
    return {};
}

bool izabrano(const QWidget& forma, const PoljeForme& p) {
    const QWidget* w = kontrola(forma, p);
    const QLabel* l = labelaSelekcije(w);
    if (const auto* veza = qobject_cast<const VezaPolje*>(w)) l = veza->natpis();
    return l && !l->property("Tag").toString().trimmed().isEmpty();
}

bool imaRanijiDeo(std::span<const PoljeForme> polja, size_t i) {
    for (size_t j = 0; j < i; ++j)
        if (polja[j].jedinica > 0 &&
            QLatin1String(polja[j].kolona)
                    .compare(QLatin1String(polja[i].kolona), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariant deo(const PoljeForme& p, const QVariant& procitano, const QVariant& ranije, bool prvi) {
    const double d = DajBrojPolja(procitano) * p.jedinica + (prvi ? 0.0 : DajBrojPolja(ranije));
    return ranije.metaType().id() == QMetaType::Int ? QVariant(int(d)) : QVariant(d);
}

QVariant procitaj(const QWidget& forma, const PoljeForme& p, QMetaType tip) {
    const QWidget* w = kontrola(forma, p);
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return p.prikaz == Prikaz::Unicode ? modFont::WinUUnicode(e->toPlainText())
                                           : e->toPlainText();
    if (const auto* t = qobject_cast<const QLineEdit*>(w)) {
        switch (tip.id()) {
            case QMetaType::Int:
                // Rounded and range-checked as typed whole numbers are.
                return TekstUCeoBroj(tekstBroja(brojPoveziKontrole(p, t->text())));
            case QMetaType::Double:
                return brojPoveziKontrole(p, t->text());
            default:
                return p.prikaz == Prikaz::Unicode ? modFont::WinUUnicode(t->text()) : t->text();
        }
    }
    if (const auto* pt = qobject_cast<const QPlainTextEdit*>(w)) {
        const QString t = pt->toPlainText();
        return p.prikaz == Prikaz::Unicode ? modFont::WinUUnicode(t) : t;
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked();
    if (const auto* vr = qobject_cast<const QTimeEdit*>(w))
        return QDateTime(QDate(1899, 12, 30), vr->time());
    if (const auto* d = qobject_cast<const QDateEdit*>(w))
        return d->date() > d->minimumDate() ? QDateTime(d->date(), QTime(0, 0)) : NultiDatum();
    if (const auto* veza = qobject_cast<const VezaPolje*>(w)) return veza->id();
    if (const QLabel* l = labelaSelekcije(w)) {
        if (!p.oznakaTaga) return PoljaSelekcije::idIz(l);
        const QString tag = l->property("Tag").toString().trimmed();
        const QLatin1String znak(p.oznakaTaga);
        return tag.startsWith(znak) ? tag.mid(znak.size()).toInt() : 0;
    }
    return QVariant();
}

}  // namespace zorel::forma
