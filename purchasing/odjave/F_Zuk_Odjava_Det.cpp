/*
 * Shows one consignment sign-off in a modal dialog, for entry or for change, and saves it through
 * cls_. Most fields pass between the form and cls_ through the shared kZukOdjava description. The
 * supplier is handled apart from it: its label carries a tag such as PL12 or FL7, set by the
 * picker or on loading and read again on saving. EditMod decides whether saving adds a record (2)
 * or changes the one in Zuo_Id (1).
 */
#include "purchasing/odjave/F_Zuk_Odjava_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Unos.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {

const QString kNaslovOdjavaDet = QStringLiteral("Odjava");

QString tagPartnera(const QLabel* l) { return l->property("Tag").toString(); }

// The id of a "PL" or "FL" tag of that kind; 0 otherwise.
int idIzTaga(const QString& tag, const char* vrsta) {
    // The kind must be two letters long, as the number is taken from the third character on.
    // "PL125" gives 125 when asked for PL and 0 when asked for FL; an empty tag gives 0 for both.
    return tag.startsWith(QLatin1String(vrsta)) ? tag.mid(2).toInt() : 0;
}

}  // namespace

F_Zuk_Odjava_Det::F_Zuk_Odjava_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Zuk_Odjava_Det"), QStringLiteral(" Odjava"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 30);
    lblLag = new VezaPolje("lblLag", "cmdZlg", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    lblLag->naKlik(VezaPolje::Radnja::Izaberi);
    auto* pl = new QWidget;
    auto* hp = new QHBoxLayout(pl);
    hp->setContentsMargins(0, 0, 0, 0);
    lblPL = new QLabel;
    lblPL->setObjectName(s("lblPL"));
    lblPL->setFrameShape(QFrame::Panel);
    lblPL->setFrameShadow(QFrame::Sunken);
    auto* cmdPL = new QPushButton(s("..."));
    cmdPL->setObjectName(s("cmdPL"));
    connect(cmdPL, &QPushButton::clicked, this, &F_Zuk_Odjava_Det::cmdPL_Click);
    hp->addWidget(lblPL, 1);
    hp->addWidget(cmdPL);
    dtpDatum = new DatumPolje(s("dtpDatum"), QDate(1900, 1, 1));
    txtVrednost = polje("txtVrednost", 20);
    auto* vrednost = new QWidget;
    auto* hv = new QHBoxLayout(vrednost);
    hv->setContentsMargins(0, 0, 0, 0);
    hv->addWidget(txtVrednost);
    hv->addWidget(new QLabel(s("din")));
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    chkRate = new QCheckBox;
    // The object name matters: novo uses it to leave this box out when it clears and refills the
    // form.
    chkRate->setObjectName(s("chkRate"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Lager:"), lblLag);
    f->addRow(QString::fromUtf8("Dobavljač:"), pl);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Vrednost:"), vrednost);
    f->addRow(s("Napomena:"), txtNapomena);
    f->addRow(s("Odjava na rate:"), chkRate);
    postaviTelo(frmOsn);
}

// Mode and id are set before the dialog opens, because Procitaj and Snimi depend on them. The
// result is the saved record's id, or the id passed in when the dialog closes without saving.
int F_Zuk_Odjava_Det::Prikazi(int editMod, int zuoId, QWidget* parent) {
    F_Zuk_Odjava_Det d(parent);
    d.EditMod = editMod;
    d.Zuo_Id = zuoId;
    Modalno::PrikaziModalno(&d);
    return d.Zuo_Id;
}

// The tag holds one supplier, so picking a person replaces a firm and the other way round. If
// nothing is picked, the earlier supplier stays.
void F_Zuk_Odjava_Det::cmdPL_Click() {
    const RezultatIzboraPLFL r = F_PLFL_Izbor::Izaberi({2, QString()});
    if (r.Pl_Id > 0)
        lblPL->setProperty("Tag", QString(s("PL") + QString::number(r.Pl_Id)));
    else if (r.Fl_Id > 0)
        lblPL->setProperty("Tag", QString(s("FL") + QString::number(r.Fl_Id)));
    else
        return;
    lblPL->setText(modFont::ZaPrikaz(r.Naziv));
}

void F_Zuk_Odjava_Det::novo() {
    cls_.PostaviInicijalneVrednosti();
    // The proposed ordinal, number and date; the instalments box stays as it is.
    forma::obrisi(*this, kZukOdjava, {"chkRate"});
    // The supplier has to be cleared by hand; a tag left over from before would be saved with the
    // new record.
    lblPL->setProperty("Tag", QString());
    lblPL->clear();
    forma::prikazi(*this, kZukOdjava, cls_, false, true, {"txtVrednost", "txtNapomena", "chkRate"});
    // The value was kept out of the step above so that a new sign-off starts with a plain 0.
    forma::prikaziVrednost(*this, kZukOdjava, "Zuo_Vrednost", s("0"));
}

void F_Zuk_Odjava_Det::Procitaj() {
    // An id of 0 brings up the empty form in any mode, as there is no record to load.
    if (EditMod == 2 || Zuo_Id == 0) return novo();
    if (!cls_.PostaviSvojstva(Zuo_Id)) return;
    // A firm takes precedence over a person; the id goes into the tag so that saving without a new
    // choice keeps the same supplier.
    if (cls_.lngPlId > 0) {
        lblPL->setProperty("Tag", QString(s("PL") + QString::number(cls_.lngPlId)));
        lblPL->setText(modFont::ZaPrikaz(cls_.strPL));
    } else if (cls_.lngFlId > 0) {
        lblPL->setProperty("Tag", QString(s("FL") + QString::number(cls_.lngFlId)));
        lblPL->setText(modFont::ZaPrikaz(cls_.strFl));
    }
    forma::prikazi(*this, kZukOdjava, cls_);
}

// All checks come before cls_ is filled, and the first one that fails shows its message and leaves
// the dialog open with the typed text intact.
void F_Zuk_Odjava_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovOdjavaDet, QLatin1String(tekst));
    };
    const QString tag = tagPartnera(lblPL);
    if (forma::otkucano(*this, kZukOdjava, "Zuo_Red_Br").isEmpty())
        return greska("Redni broj niste uneli !");
    if (forma::otkucano(*this, kZukOdjava, "Zuo_Br_Dok").isEmpty())
        return greska("Broj dokumenta niste uneli !");
    if (lblLag->id() <= 0) return greska("Lager niste uneli !");
    // Either kind of supplier is enough, so the message appears only when the tag yields neither
    // id.
    if (idIzTaga(tag, "PL") <= 0 && idIzTaga(tag, "FL") <= 0)
        return greska("Dobavlja~a niste uneli !");
    // A value that is no number is refused rather than stored as 0.
    const QString v = forma::otkucano(*this, kZukOdjava, "Zuo_Vrednost");
    if (!v.isEmpty() && !unos::Broj(v)) return greska("Neispravna vrednost !");
    forma::procitaj(*this, kZukOdjava, cls_);
    cls_.strNapomena = modFont::ZaPrikaz(cls_.strNapomena);  // saved with its letters in Unicode
    // One of the two ids always becomes 0: with the tag FL7 the firm is 0 and the person 7, which
    // also drops a firm loaded earlier.
    cls_.lngPlId = idIzTaga(tag, "PL");
    cls_.lngFlId = idIzTaga(tag, "FL");
    int rezultat = 0;
    // Both are copied before saving, since the class may put other numbers into its members during
    // the save.
    const int redBr = cls_.lngRedBr;
    const QString broj = cls_.strBrdok;
    // In any other mode the result stays 0, and the method ends below without saving or closing.
    if (EditMod == 2)
        rezultat = cls_.Dodaj();
    else if (EditMod == 1)
        rezultat = cls_.Izmeni(Zuo_Id);
    if (rezultat == -1) return greska("Greska pri unosu");
    if (rezultat < 1) return;  // refused; the class has said why
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (cls_.strBrdok != broj || cls_.lngRedBr != redBr) {
        // If both have changed, the message mentions the document number only, but both fields are
        // refreshed.
        modOpsti::PrikaziPoruku(2, 2, kNaslovOdjavaDet,
                                cls_.strBrdok != broj
                                    ? RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrdok)
                                    : RedniBroj::PorukaZamenjenogBroja(
                                          QString::number(redBr), QString::number(cls_.lngRedBr)));
        forma::prikaziPolje(*this, kZukOdjava, cls_, "Zuo_Red_Br");
        forma::prikaziPolje(*this, kZukOdjava, cls_, "Zuo_Br_Dok");
    }
    // The id is stored before the dialog closes, because Prikazi returns it to the caller.
    Zuo_Id = rezultat;
    accept();
}

}  // namespace zorel
