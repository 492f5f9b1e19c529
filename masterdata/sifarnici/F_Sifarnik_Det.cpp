/*
 * Builds an edit dialog for one code list from its declaration: a grid row for each visible field,
 * holding a line edit, a check box, or a label with a button for a reference. Prikazi sets mode
 * and id, runs the dialog modally and returns the id property. Procitaj fills the widgets from one
 * record; Snimi checks them and passes the result of vrednosti to cls_ as an add or a change. Maps
 * keyed by column link fields to widgets, while hidden fields travel in skriveni_.
 */
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/forma/UrednikCelija.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using VrstaSifarnici = sifarnici::Vrsta;

// Property of a reference label that holds the chosen id as text; empty means nothing is chosen.
// The label's own text is just the name.
const char* kTagSifarnikDet = "Tag";

}  // namespace

// Keeps s by reference, and each reference button's lambda refers to a Polje inside it, so the
// declaration must outlive the dialog and keep its polja in place.
F_Sifarnik_Det::F_Sifarnik_Det(const sifarnici::Sifarnik& s, QWidget* parent)
    : Detalj(s.detalj.ime, s.detalj.naslov, parent), s_(s), cls_(s) {
    setProperty(s_.kljuc.toLatin1().constData(), 0);
    auto* g = new QGridLayout(frmOsn);
    int red = 0;
    for (const sifarnici::Polje& p : s_.polja) {
        if (p.skriven) continue;
        auto* natpis = new QLabel(modFont::ZaPrikaz(p.natpis));
        natpis->setObjectName(QStringLiteral("lblDet_%1").arg(red));
        g->addWidget(natpis, red, 0);
        if (p.vrsta == VrstaSifarnici::Veza) {
            auto* lbl = new QLabel;
            lbl->setObjectName(QStringLiteral("lbl") + p.kontrola);
            lbl->setFrameShape(QFrame::StyledPanel);
            lbl->setProperty(kTagSifarnikDet, QString());
            auto* cmd = new QPushButton(QStringLiteral("..."));
            cmd->setObjectName(QStringLiteral("cmd") + p.kontrola);
            // Qt makes push buttons in a dialog auto-default, which would let Enter open the
            // chooser.
            cmd->setAutoDefault(false);
            cmd->setFixedWidth(30);
            connect(cmd, &QPushButton::clicked, this, [this, &p] { izaberi(p); });
            g->addWidget(lbl, red, 1);
            g->addWidget(cmd, red, 2);
            veze_[p.kolona] = lbl;
        } else if (p.vrsta == VrstaSifarnici::Potvrda) {
            auto* chk = new QCheckBox;
            chk->setObjectName(p.kontrola);
            g->addWidget(chk, red, 1, 1, 2);
            potvrde_[p.kolona] = chk;
        } else {
            QLineEdit* t = polje(p.kontrola.toLatin1().constData(), p.duzina);
            for (const sifarnici::Provera& pr : s_.provere)
                if (pr.ceo && pr.kolona == p.kolona) unos::SamoBroj(t, true);
            g->addWidget(t, red, 1, 1, 2);
            tekstovi_[p.kolona] = t;
        }
        ++red;
    }
    postaviTelo(frmOsn);
}

int F_Sifarnik_Det::Id() const { return property(s_.kljuc.toLatin1().constData()).toInt(); }
void F_Sifarnik_Det::postaviId(int id) { setProperty(s_.kljuc.toLatin1().constData(), id); }

// The dialog the dispatcher supplies under the declared name (a list's own dialog), unless one
// is open already (a dialog reached again through a chooser); else the declared one.
int F_Sifarnik_Det::Prikazi(const sifarnici::Sifarnik& s, int editMod, int id, QWidget* parent) {
    std::unique_ptr<F_Sifarnik_Det> f;
    if (!s.detalj.ime.isEmpty() && !modMetod::OtvorenaForma(s.detalj.ime)) {
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s.detalj.ime));
        // Ownership passes from o to f only when the supplied form is of this class; otherwise o
        // deletes it and the generic dialog is built below.
        if (auto* d = qobject_cast<F_Sifarnik_Det*>(o.get())) {
            o.release();
            f.reset(d);
            // The flags are passed along because setParent with a parent alone clears the window
            // flags, making the dialog an embedded child widget.
            if (parent) d->setParent(parent, d->windowFlags());
        }
    }
    if (!f) f = std::make_unique<F_Sifarnik_Det>(s, parent);
    f->EditMod = editMod;
    f->postaviId(id);
    Modalno::PrikaziModalno(f.get());
    return f->Id();
}

namespace {

// The value of a field as the add and the change take it, from the column's value.
QVariant vrednostPolja(const sifarnici::Polje& p, const QVariant& v) {
    switch (p.vrsta) {
        case VrstaSifarnici::Veza:
            return v.toInt();
        case VrstaSifarnici::Broj:
            return DajBrojPolja(v);
        case VrstaSifarnici::Potvrda:
            return DajLogickoPolja(v);
        default:
            return DajTekstPolja(v);
    }
}

}  // namespace

// Runs before each read, so a record that is not found leaves no earlier values behind. Hidden
// fields get the converted form of an invalid value.
void F_Sifarnik_Det::ocisti() {
    for (const sifarnici::Polje& p : s_.polja)
        if (p.skriven) skriveni_[p.kolona] = vrednostPolja(p, QVariant());
    for (auto& [k, c] : potvrde_) c->setChecked(false);
    for (auto& [k, t] : tekstovi_) t->clear();
    for (auto& [k, l] : veze_) {
        l->clear();
        l->setProperty(kTagSifarnikDet, QString());
    }
}

void F_Sifarnik_Det::Procitaj() {
    ocisti();
    // With no record to read, fields start from the declaration's proposals; references and hidden
    // fields stay as ocisti left them.
    if (EditMod == 2 || Id() == 0) {
        for (const sifarnici::Polje& p : s_.polja) {
            if (!p.predlog || p.skriven) continue;
            const QString t = p.predlog();
            if (p.vrsta == VrstaSifarnici::Potvrda)
                potvrde_[p.kolona]->setChecked(!t.isEmpty() && t != QLatin1String("0"));
            else if (p.vrsta != VrstaSifarnici::Veza)
                tekstovi_[p.kolona]->setText(t);
        }
        return;
    }
    cls_.Vidi(Id());
    RecordSet& rs = cls_.rsJedno;
    if (!rs.IsOpen() || rs.Eof()) return;
    for (const sifarnici::Polje& p : s_.polja) {
        const QVariant v = rs.indeksPolja(p.kolona) >= 0 ? rs.value(p.kolona) : QVariant();
        if (p.skriven) {
            skriveni_[p.kolona] = vrednostPolja(p, v);
            continue;
        }
        switch (p.vrsta) {
            case VrstaSifarnici::Potvrda:
                potvrde_[p.kolona]->setChecked(DajLogickoPolja(v));
                break;
            case VrstaSifarnici::Veza: {
                QLabel* l = veze_[p.kolona];
                // The tag is what gets saved, the text what gets shown. Without the name column
                // the label is blank but the id stays, so saving keeps the reference.
                l->setProperty(kTagSifarnikDet, DajBrojKaoTekstPolja(v));
                const QString n = p.veza.kolonaNaziva;
                l->setText(rs.indeksPolja(n) >= 0 ? modFont::UnicodeUWin(DajTekstPolja(rs.value(n)))
                                                  : QString());
                break;
            }
            case VrstaSifarnici::Naziv:
                tekstovi_[p.kolona]->setText(modFont::UnicodeUWin(DajTekstPolja(v)));
                break;
            case VrstaSifarnici::Broj:
                tekstovi_[p.kolona]->setText(DajBrojKaoTekstPolja(v));
                break;
            case VrstaSifarnici::Tekst:
                tekstovi_[p.kolona]->setText(DajTekstPolja(v));
                break;
        }
    }
}

// A reference button: clears a set reference where the list says so, otherwise shows the
// referenced list's chooser; cancelling it keeps the previous choice.
void F_Sifarnik_Det::izaberi(const sifarnici::Polje& p) {
    QLabel* l = veze_[p.kolona];
    // With this flag, replacing a reference takes two clicks: the first empties it, the second
    // finds no tag and opens the chooser.
    if (p.veza.brisiKadJePostavljena && !l->property(kTagSifarnikDet).toString().isEmpty()) {
        l->setProperty(kTagSifarnikDet, QString());
        l->clear();
        return;
    }
    // Happens before the chooser opens, so it holds after a cancel too. A required check then sees
    // an empty tag, where "0" would pass; vrednosti gives 0 either way.
    if (p.veza.nulaJePrazno && l->property(kTagSifarnikDet).toString() == QLatin1String("0"))
        l->setProperty(kTagSifarnikDet, QString());
    int id = 0;
    QString naziv;
    if (!sifarnici::izaberiVezu(p.veza, id, naziv)) return;
    l->setProperty(kTagSifarnikDet, QString::number(id));
    l->setText(modFont::UnicodeUWin(naziv));
}

// Text form used by the checks in Snimi. An unticked box gives empty text, so a required check on
// it fails; a reference gives its id, not its name.
QString F_Sifarnik_Det::tekst(const sifarnici::Polje& p) const {
    if (p.skriven) return skriveni_.value(p.kolona).toString();
    if (p.vrsta == VrstaSifarnici::Potvrda)
        return potvrde_.at(p.kolona)->isChecked() ? QStringLiteral("1") : QString();
    if (p.vrsta == VrstaSifarnici::Veza)
        return veze_.at(p.kolona)->property(kTagSifarnikDet).toString();
    return tekstovi_.at(p.kolona)->text();
}

// Reverse of Procitaj, with an entry for every declared column. Hidden values go back as read, so
// a change does not blank them; an empty reference or number becomes 0.
QVariantMap F_Sifarnik_Det::vrednosti() const {
    QVariantMap v;
    for (const sifarnici::Polje& p : s_.polja) {
        if (p.skriven) {
            v[p.kolona] = skriveni_.value(p.kolona);
            continue;
        }
        const QString t = tekst(p);
        switch (p.vrsta) {
            case VrstaSifarnici::Potvrda:
                v[p.kolona] = potvrde_.at(p.kolona)->isChecked();
                break;
            case VrstaSifarnici::Veza:
                v[p.kolona] = t.trimmed().isEmpty() ? 0 : TekstUCeoBroj(t);
                break;
            case VrstaSifarnici::Broj:
                v[p.kolona] = t.trimmed().isEmpty() ? 0.0 : TekstUBroj(t);
                break;
            case VrstaSifarnici::Naziv:
                // Counterpart of UnicodeUWin in Procitaj; keep the two paired, or a save would
                // store the display form. Tekst fields are converted in neither direction.
                v[p.kolona] = modFont::WinUUnicode(t);
                break;
            case VrstaSifarnici::Tekst:
                v[p.kolona] = t;
                break;
        }
    }
    return v;
}

// Declared checks come first, then Dozvoljeno, then the number test, and only then the write.
// Every early return skips accept(), so the dialog stays open.
void F_Sifarnik_Det::Snimi() {
    for (const sifarnici::Provera& pr : s_.provere) {
        const sifarnici::Polje* p = s_.polje(pr.kolona);
        if (!p) continue;
        const QString t = pr.doslovno ? tekst(*p) : tekst(*p).trimmed();
        // ceo outranks broj, and both let an empty field pass: with ceo, "" is accepted and "12a"
        // is not. A field that must also be filled in needs a second check with neither flag.
        const bool los = pr.ceo    ? !t.isEmpty() && !JeCeoBroj(t)
                         : pr.broj ? !t.isEmpty() && !JeBroj(t)
                                   : t.isEmpty();
        if (los) return modOpsti::PrikaziGresku(s_.detalj.naslovProvere, pr.poruka);
    }
    if (!Dozvoljeno()) return;
    // A number field the declaration does not check still may not hold text.
    for (const sifarnici::Polje& p : s_.polja) {
        const QString t = tekst(p).trimmed();
        if (p.vrsta == VrstaSifarnici::Broj && !p.skriven && !t.isEmpty() && !JeBroj(t)) {
            tekstovi_[p.kolona]->setFocus();
            return;
        }
    }
    const QString greska = QStringLiteral("Greska pri unosu");
    if (EditMod == 2) {
        // -1 is a failed add. 0 is no error but gives no new id: the dialog stays open, or with
        // zatvoriPosleDodavanja closes with id 0, which openers take as nothing added.
        const int id = cls_.Dodaj(vrednosti());
        if (id == -1) return modOpsti::PrikaziGresku(s_.detalj.naslovSnimanja, greska);
        if (id == 0 && !s_.detalj.zatvoriPosleDodavanja) return;
        postaviId(id);
    } else if (!cls_.Izmeni(Id(), vrednosti())) {
        return modOpsti::PrikaziGresku(s_.detalj.naslovSnimanja, greska);
    }
    accept();
}

}  // namespace zorel
