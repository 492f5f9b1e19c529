/*
 * Fills, checks and saves the dialog for one article group. Procitaj loads the stored group, or
 * prepares a blank form through pripremiNovu, and Snimi checks the fields and writes them through
 * clsGrp. The chosen article type has no member of its own: its id sits as text in a property of
 * lblTipRobe, which loading, the type button and saving share. In the same way the text of
 * lblSlika is the picture path that gets stored. Grp_Id brings the outcome back to the caller.
 */
#include "masterdata/klasifikacija/F_Grp_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/UrednikCelija.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovGrpDet = QStringLiteral("Grupa robe");
// Name of the property on lblTipRobe that holds the type's id, for example "5"; empty means no
// type. The label's text is for display only, so the two have to be set and cleared together.
const char* kTagGrpDet = "Tag";
// 4935 twips at 15 twips a pixel.
constexpr int kStranaSlikeGrpDet = 329;

QPushButton* dugmeGrpDet(const char* ime) {
    auto* b = new QPushButton(QStringLiteral("..."));
    b->setObjectName(QLatin1String(ime));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field could
    // then press a "..." button.
    b->setAutoDefault(false);
    b->setFixedWidth(30);
    return b;
}

QLabel* oznaka(const char* ime) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(ime));
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

}  // namespace

F_Grp_Det::F_Grp_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Grp_Det"), QStringLiteral(" Grupa robe"), parent) {
    txtNaziv = polje("txtNaziv", 100);
    txtOpis = polje("txtOpis", 250);
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtOznaka = polje("txtOznaka", 30);
    lblTipRobe = oznaka("lblTipRobe");
    lblTipRobe->setProperty(kTagGrpDet, QString());
    cmdTipRobe = dugmeGrpDet("cmdTipRobe");
    auto* g = new QGridLayout(frmOsn);
    g->addWidget(new QLabel(QStringLiteral("Naziv:")), 0, 0);
    g->addWidget(txtNaziv, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Opis:")), 1, 0);
    g->addWidget(txtOpis, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Redni broj:")), 2, 0);
    g->addWidget(txtRbr, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Oznaka:")), 3, 0);
    g->addWidget(txtOznaka, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Tip robe:")), 4, 0);
    g->addWidget(lblTipRobe, 4, 1);
    g->addWidget(cmdTipRobe, 4, 2);

    auto* frame2 = new QGroupBox;
    frame2->setObjectName(QStringLiteral("Frame2"));
    lblSlika = oznaka("lblSlika");
    imgSlika = new QLabel;
    imgSlika->setObjectName(QStringLiteral("imgSlika"));
    cmdSlika = dugmeGrpDet("cmdSlika");
    auto* s = new QGridLayout(frame2);
    s->addWidget(new QLabel(QStringLiteral("Fajl:")), 0, 0);
    s->addWidget(lblSlika, 0, 1);
    s->addWidget(cmdSlika, 0, 2);
    s->addWidget(imgSlika, 1, 0, 1, 3);
    connect(cmdTipRobe, &QPushButton::clicked, this, &F_Grp_Det::cmdTipRobe_Click);
    connect(cmdSlika, &QPushButton::clicked, this, &F_Grp_Det::cmdSlika_Click);

    auto* strana = new QWidget;
    auto* v = new QVBoxLayout(strana);
    v->addWidget(frmOsn);
    v->addWidget(frame2);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(strana, QStringLiteral("Grupa"));
    postaviTelo(SSTab1);
}

// The members are set before the dialog is shown, because Procitaj depends on them. If nothing is
// saved, the id passed in comes back: 0 after an abandoned add, but the unchanged id after a
// change, so only for an add does the result tell whether something was saved.
int F_Grp_Det::Prikazi(int editMod, int grpId, int roditelj, int trId, int tip, QWidget* parent) {
    F_Grp_Det f(parent);
    f.EditMod = editMod;
    f.Grp_Id = grpId;
    f.Grp_Id_Roditelj = roditelj;
    f.Tr_Id = trId;
    f.lngTip = tip;
    Modalno::PrikaziModalno(&f);
    return f.Grp_Id;
}

void F_Grp_Det::postaviTip(int trId, const QString& naziv) {
    lblTipRobe->setProperty(kTagGrpDet, QString::number(trId));
    lblTipRobe->setText(modFont::UnicodeUWin(naziv));
}

void F_Grp_Det::prikaziSliku(const QString& put) {
    // The path is shown even when the file is missing or unreadable. Snimi stores this text, so
    // saving a group on a computer that can't reach the picture does not lose its path.
    lblSlika->setText(put);
    QPixmap p;
    if (put.trimmed().isEmpty() || !QFileInfo::exists(put) || !p.load(put) || p.isNull()) {
        imgSlika->clear();
        return;
    }
    // The longer side becomes 329 pixels, so the picture fits a square of that size: 800 x 600
    // becomes about 329 x 247, and 600 x 800 about 247 x 329. Smaller pictures are enlarged by the
    // same rule.
    imgSlika->setPixmap(p.height() > p.width()
                            ? p.scaledToHeight(kStranaSlikeGrpDet, Qt::SmoothTransformation)
                            : p.scaledToWidth(kStranaSlikeGrpDet, Qt::SmoothTransformation));
}

// A new group takes the given type, or the parent's, and the next ordinal within that type.
void F_Grp_Det::pripremiNovu() {
    int tip = Tr_Id;
    // With Tr_Id 0 and a parent of type 3, the new group starts with type 3. With neither a type
    // nor a parent the type stays empty, and Snimi insists on one being chosen.
    if (tip == 0 && Grp_Id_Roditelj > 0) {
        clsGrp roditelj;
        if (roditelj.PostaviSvojstva(Grp_Id_Roditelj)) tip = roditelj.lngTrId;
    }
    lblTipRobe->setProperty(kTagGrpDet, QString());
    lblTipRobe->clear();
    txtRbr->clear();
    if (tip > 0) {
        clsTipRobe t;
        t.Vidi(tip);
        QString naziv;
        if (t.rsJedno.IsOpen() && t.rsJedno.RecordCount() > 0) {
            t.rsJedno.MoveFirst();
            naziv = DajTekstPolja(t.rsJedno.value(QStringLiteral("Tr_Naziv")));
        }
        postaviTip(tip, naziv);
        // Failing to get the next ordinal does not stop the dialog: the error is reported, the
        // field stays empty and the user can type a number.
        try {
            txtRbr->setText(QString::number(
                DajSledeciBroj(QStringLiteral("Grupe_Roba"), QStringLiteral("Grp_Red_Br"),
                               {{QStringLiteral("Tr_Id"), tip}}, true)));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Grp_Det"), QStringLiteral("Form_Load"));
        }
    }
    txtNaziv->clear();
    txtOpis->clear();
    txtOznaka->clear();
    prikaziSliku(QString());
}

void F_Grp_Det::Procitaj() {
    // Without an id there is nothing to load, so a blank form is prepared even when EditMod is not
    // 2.
    if (EditMod == 2 || Grp_Id == 0) return pripremiNovu();
    clsGrp g;
    g.PostaviSvojstva(Grp_Id);
    postaviTip(g.lngTrId, g.strTip);
    txtRbr->setText(QString::number(g.lngRbr));
    txtNaziv->setText(modFont::UnicodeUWin(g.strNaziv));
    txtOpis->setText(modFont::UnicodeUWin(g.strOpis));
    txtOznaka->setText(modFont::UnicodeUWin(g.strOznaka));
    // Unlike the texts above, the path is not passed through UnicodeUWin, since it has to match a
    // file name exactly.
    prikaziSliku(g.strSlika);
}

// Works in two steps: while a type is set, a click only removes it, and the next click opens the
// chooser. A tag of "0" counts as no type here, so the chooser opens at once.
void F_Grp_Det::cmdTipRobe_Click() {
    const QString tag = lblTipRobe->property(kTagGrpDet).toString();
    if (!tag.isEmpty() && tag != QLatin1String("0")) {
        lblTipRobe->setProperty(kTagGrpDet, QString());
        lblTipRobe->clear();
        return;
    }
    // The chooser is made by name and known only as a QObject, which is why its result is read
    // through properties. Null means that no chooser could be made under that name.
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Tip_Robe_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Tr_Id").toInt();
    if (id > 0) postaviTip(id, izbor->property("Tr_NAZIV").toString());
}

void F_Grp_Det::cmdSlika_Click() {
    // The same two steps as for the type: the first click drops the current picture, the next one
    // asks for a file.
    if (!lblSlika->text().isEmpty()) return prikaziSliku(QString());
    const QString put = izbori::IzaberiPostojeciFajl(sesija().strSlikePath, QStringLiteral("*.*"));
    if (!put.isEmpty() && QFileInfo::exists(put)) prikaziSliku(put);
}

void F_Grp_Det::Snimi() {
    // Returns nothing, so "return greska(...)" shows the message and leaves Snimi with the dialog
    // still open for correction.
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovGrpDet, QLatin1String(tekst));
    };
    const QString rbr = txtRbr->text().trimmed();
    // The checks stop at the first failure, so one message appears at a time. The whole-number
    // test also guards the conversion of rbr in uzmi.
    if (rbr.isEmpty() || !JeCeoBroj(rbr)) return greska("Redni broj niste uneli !");
    const QString tag = lblTipRobe->property(kTagGrpDet).toString();
    if (tag.isEmpty()) return greska("Tip robe niste uneli !");
    if (txtNaziv->text().trimmed().isEmpty()) return greska("Naziv niste uneli !");

    clsGrp g;
    int id = 0;
    // Copies the fields into g for both add and change. For a change it must run after
    // PostaviSvojstva, which loads the stored values and would otherwise overwrite what the user
    // typed.
    const auto uzmi = [&] {
        g.lngTrId = TekstUCeoBroj(tag);
        g.lngRbr = TekstUCeoBroj(rbr);
        g.strNaziv = txtNaziv->text();
        g.strOpis = txtOpis->text();
        g.strOznaka = txtOznaka->text();
        g.strSlika = lblSlika->text();
    };
    if (EditMod == 2) {
        g.lngTip = lngTip;
        g.lngGrpIdRoditelj = Grp_Id_Roditelj;
        uzmi();
        id = g.Dodaj(false);
    } else {
        // Kind and parent stay as stored.
        if (!g.PostaviSvojstva(Grp_Id)) return greska("Greska pri unosu");
        uzmi();
        id = g.Izmeni(Grp_Id);
    }
    // -1 brings up the error message; another result below 1 adds no message here. In both cases
    // the dialog stays open and Grp_Id keeps its old value.
    if (id == -1) return greska("Greska pri unosu");
    if (id < 1) return;
    // Set before the dialog closes, because Prikazi returns this member.
    Grp_Id = id;
    accept();
}

}  // namespace zorel
