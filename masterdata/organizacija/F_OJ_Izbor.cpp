/*
 * Offers the units in a list with two searches that work at different levels. The name box is the
 * search box of the base frame, while the code box filters the rows that Lista hands to that
 * frame. Each box clears the other with signals blocked, so that one keystroke does not set off
 * both handlers. Uzmi stores the picked row in rez and Izaberi returns it.
 */
#include "masterdata/organizacija/F_OJ_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
}  // namespace

F_OJ_Izbor::F_OJ_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_OJ_Izbor"),
                  .naslov = QStringLiteral(" Izbor organizacione jedinice"),
                  .kolone = {{QStringLiteral("Oj_Sifra"), QStringLiteral("[ifra"), 1500},
                             {QStringLiteral("Oj_Naziv"), QStringLiteral("Naziv"), 4500}},
                  .poljePretrage = QStringLiteral("Oj_Naziv")},
                 parent) {
    txtNaziv = pretraga();
    txtSifra = new QLineEdit(this);
    txtSifra->setObjectName(QStringLiteral("txtSifra"));
    // The frame's search box is taken out of its place and put in one row with the code box, at a
    // width ratio of 3 to 1. With another kind of layout the move is skipped.
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) {
        l->removeWidget(txtNaziv);
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(txtSifra, 1);
        boxes->addWidget(txtNaziv, 3);
        l->insertLayout(0, boxes);
    }
    txtSifra->installEventFilter(this);
    connect(txtSifra, &QLineEdit::textChanged, this, [this] { traziSifru(); });
    // A name search replaces the code search.
    connect(txtNaziv, &QLineEdit::textChanged, this, [this] {
        if (txtSifra->text().isEmpty()) return;
        // Unblocked, the clear would run traziSifru and refresh the list a second time.
        const QSignalBlocker b(txtSifra);
        txtSifra->clear();
        Osvezi();
    });
}

F_OJ_Izbor::Rezultat F_OJ_Izbor::Izaberi(bool sektori) {
    F_OJ_Izbor f;
    f.blnSektori = sektori;
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

// The list is read once; the code box narrows it in memory.
RecordSet F_OJ_Izbor::Lista() {
    if (!procitano_) {
        // Set before the read, so a failed read is not repeated on each keystroke. A later change
        // of blnSektori has no effect on this object's list.
        procitano_ = true;
        oj_.IzlistajZaIzbor(blnSektori);
        sve_ = oj_.rsLista;
    }
    const QString t = modFont::WinUUnicode(txtSifra->text());
    if (t.isEmpty() || !sve_.IsOpen()) return sve_;
    RecordSet rs = RecordSet::napravi(sve_.definicije());
    RecordSet c = sve_.Clone();
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
        // The text may stand anywhere in the code, in either case: "a1" lets through "A10" and
        // "BA1", but not "A-1".
        if (!DajTekstPolja(c.value(QStringLiteral("Oj_Sifra"))).contains(t, Qt::CaseInsensitive))
            continue;
        QVector<QVariant> red(c.FieldCount());
        for (int i = 0; i < c.FieldCount(); ++i) red[i] = c.value(i);
        rs.dodajRed(red);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

void F_OJ_Izbor::traziSifru() {
    if (!txtSifra->text().isEmpty() && !txtNaziv->text().isEmpty()) {
        // Unblocked, the clear would run the name handler, which would find the code box filled
        // and empty it while the user types.
        const QSignalBlocker b(txtNaziv);
        txtNaziv->clear();
    }
    Osvezi();
}

void F_OJ_Izbor::Uzmi(RecordSet& red) {
    rez.Oj_Id = int(DajBrojPolja0(red.value(QStringLiteral("Oj_Id"))));
    rez.Oj_Sifra = DajTekstPolja(red.value(QStringLiteral("Oj_Sifra")));
    rez.Oj_Naziv = DajTekstPolja(red.value(QStringLiteral("Oj_Naziv")));
}

// Back to id 0, which callers read as no choice.
void F_OJ_Izbor::Ponisti() { rez = {}; }

bool F_OJ_Izbor::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == txtSifra || o == txtNaziv)) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == txtSifra && k == Qt::Key_Right) {
            txtNaziv->setFocus();
            return true;
        }
        if (o == txtNaziv && k == Qt::Key_Left) {
            txtSifra->setFocus();
            return true;
        }
        // Keys that pomeri does not take go on to the base filter.
        if (o == txtSifra && pomeri(k)) return true;
    }
    return IzborOkvir::eventFilter(o, e);
}

}  // namespace zorel
