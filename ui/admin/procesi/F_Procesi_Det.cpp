#include "ui/admin/procesi/F_Procesi_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/klase/F_Klase_Izbor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovProcesiDet = QStringLiteral("Procesi");

QString tekst(const RecordSet& rs, const char* polje) {
    return DajTekstPolja(rs.value(QLatin1String(polje)));
}
QString broj(const RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(QLatin1String(polje));
    return v.isValid() && !v.isNull() ? QString::number(int(DajBrojPolja(v))) : QString();
}

// A blank box is 0; otherwise the box must hold a whole number.
bool celBroj(const QLineEdit* t, int* vrednost) {
    const QString s = t->text().trimmed();
    bool ok = true;
    *vrednost = s.isEmpty() ? 0 : s.toInt(&ok);
    return ok;
}

}  // namespace

void F_Procesi_Det::Klasa::postavi(int noviId, const QString& ime) {
    id = noviId;
    naziv->setText(id > 0 ? modFont::UnicodeUWin(ime) : QString());
    naziv->setProperty("Kls_Id", id);
    naziv->setToolTip(id > 0 ? QString::number(id) : QString());
}

F_Procesi_Det::F_Procesi_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Procesi_Det"), QStringLiteral(" Proces"), parent) {
    txtNaziv = polje("txtNaziv", 70);
    txtMetod = polje("txtMetod", 100);
    txtRbrMeni = polje("txtRbrMeni", 9);
    txtRbrToolbar = polje("txtRbrToolbar", 9);
    txtIkona = polje("txtIkona", 150);
    txtPrecica = polje("txtPrecica", 9);
    txtSistemskoIme = polje("txtSistemskoIme", 50);
    chkVidljiv = new QCheckBox;
    chkVidljiv->setObjectName(QStringLiteral("chkVidljiv"));
    chkCSharp = new QCheckBox;
    chkCSharp->setObjectName(QStringLiteral("chkCSharp"));

    const auto klasa = [this](Klasa& k, const char* labela, const char* dugme) {
        k.naziv = new QLabel;
        k.naziv->setObjectName(QLatin1String(labela));
        k.naziv->setFrameShape(QFrame::StyledPanel);
        auto* b = new QPushButton(QStringLiteral("..."));
        b->setObjectName(QLatin1String(dugme));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, &k] { izaberiKlasu(k); });
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(k.naziv, 1);
        l->addWidget(b);
        return w;
    };

    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Klasa - forma:"), klasa(klasa_, "lblKlasa", "cmdKlasa"));
    f->addRow(QStringLiteral("Metod:"), txtMetod);
    f->addRow(QStringLiteral("Rbr (meni):"), txtRbrMeni);
    f->addRow(QStringLiteral("Rbr (toolbar):"), txtRbrToolbar);
    f->addRow(QStringLiteral("Ikona (path):"), txtIkona);
    f->addRow(QStringLiteral("Red. br. prečice:"), txtPrecica);
    f->addRow(QStringLiteral("Klasa BUS:"), klasa(klasaBUS_, "lblKlasaBUS", "cmdKlasaBUS"));
    f->addRow(QStringLiteral("Klasa Baza:"), klasa(klasaBaza_, "lblKlasaBaza", "cmdKlasaBaza"));
    f->addRow(QStringLiteral("Vidljiv u meniju:"), chkVidljiv);
    f->addRow(QStringLiteral("Sistemsko ime:"), txtSistemskoIme);
    f->addRow(QStringLiteral("C#:"), chkCSharp);
    postaviTelo(frmOsn);
    resize(460, sizeHint().height());
}

void F_Procesi_Det::Procitaj() {
    if (EditMod == 2 || Proc_Id == 0)
        novi();
    else
        procitaj();
}

void F_Procesi_Det::novi() {
    for (QLineEdit* t :
         {txtNaziv, txtMetod, txtRbrMeni, txtRbrToolbar, txtIkona, txtPrecica, txtSistemskoIme})
        t->clear();
    for (Klasa* k : {&klasa_, &klasaBUS_, &klasaBaza_}) k->postavi(0, QString());
    chkVidljiv->setChecked(true);
    chkCSharp->setChecked(false);
    try {
        txtRbrMeni->setText(QString::number(
            DajSledeciBroj(QStringLiteral("Procesi"), QStringLiteral("Proc_Meni_Rbr"),
                           {{QStringLiteral("Proc_Id_Roditelj"), qMax(0, Proc_Id_Roditelj)}})));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Procesi_Det"), QStringLiteral("Form_Load"));
    }
}

void F_Procesi_Det::procitaj() {
    procesi_.Vidi(Proc_Id);
    const RecordSet& rs = procesi_.rsJedan;
    if (!rs.IsOpen() || rs.Eof()) return novi();
    txtNaziv->setText(modFont::UnicodeUWin(tekst(rs, "Proc_Naziv")));
    txtSistemskoIme->setText(modFont::UnicodeUWin(tekst(rs, "Proc_Sistemsko_Ime")));
    txtMetod->setText(tekst(rs, "Proc_Metod"));
    txtRbrMeni->setText(broj(rs, "Proc_Meni_Rbr"));
    txtRbrToolbar->setText(broj(rs, "Proc_ToolBar_Rbr"));
    txtIkona->setText(tekst(rs, "Proc_Ikona"));
    klasa_.postavi(int(DajBrojPolja(rs.value(QStringLiteral("Kls_Id")))), tekst(rs, "Kls_NAZIV"));
    klasaBUS_.postavi(int(DajBrojPolja(rs.value(QStringLiteral("Kls_Id_BUS")))),
                      tekst(rs, "BUS_NAZIV"));
    klasaBaza_.postavi(int(DajBrojPolja(rs.value(QStringLiteral("Kls_Id_Baza")))),
                       tekst(rs, "Baza_NAZIV"));
    chkVidljiv->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Proc_Vidljiv_U_Meniju"))));
    chkCSharp->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Proc_C#"))));
    txtPrecica->clear();
    const int prcId = procesi_.DajIdPrecice(Proc_Id);
    if (prcId > 0) {
        procesi_.VidiPrecicu(prcId);
        if (procesi_.rsPrecica.IsOpen() && !procesi_.rsPrecica.Eof())
            txtPrecica->setText(broj(procesi_.rsPrecica, "Prc_Red_Br"));
    }
}

// The form's class is always chosen; the business and database classes are cleared when set.
void F_Procesi_Det::izaberiKlasu(Klasa& k) {
    if (&k != &klasa_ && k.id > 0) return k.postavi(0, QString());
    IzborOkvir izbor(F_Klase_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    const int id = izbor.property("Kls_Id").toInt();
    if (id > 0) k.postavi(id, izbor.property("Kls_NAZIV").toString());
}

PodaciProcesa F_Procesi_Det::podaci() const {
    PodaciProcesa p;
    p.sistemskoIme = modFont::WinUUnicode(txtSistemskoIme->text());
    p.naziv = modFont::WinUUnicode(txtNaziv->text());
    p.metod = txtMetod->text();
    celBroj(txtRbrMeni, &p.rbrMeni);
    celBroj(txtRbrToolbar, &p.rbrToolBar);
    p.ikona = txtIkona->text();
    p.klsId = klasa_.id;
    p.klsIdBUS = klasaBUS_.id;
    p.klsIdBaza = klasaBaza_.id;
    p.vidljivUMeniju = chkVidljiv->isChecked();
    p.cSharp = chkCSharp->isChecked();
    return p;
}

void F_Procesi_Det::Snimi() {
    int n = 0;
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovProcesiDet, QStringLiteral("Naziv niste uneli !"));
    if (!celBroj(txtRbrMeni, &n))
        return modOpsti::PrikaziGresku(kNaslovProcesiDet,
                                       QStringLiteral("Redni broj u meniju niste uneli !"));
    if (!celBroj(txtRbrToolbar, &n))
        return modOpsti::PrikaziGresku(kNaslovProcesiDet,
                                       QStringLiteral("Redni broj u toolbar-u niste uneli !"));
    int redBr = 0;
    if (!celBroj(txtPrecica, &redBr)) redBr = 0;

    PodaciProcesa p = podaci();
    if (EditMod == 2 || Proc_Id == 0) {
        p.roditeljId = Proc_Id_Roditelj;
        const int id = procesi_.Dodaj(p);
        if (id == -1)
            return modOpsti::PrikaziGresku(QStringLiteral("Proces"),
                                           QStringLiteral("Greska pri unosu"));
        // 0: the class has reported the failure; the typed data stay for another try.
        if (id <= 0) return;
        if (redBr > 0) procesi_.DodajPrecicu(id, redBr);
        Proc_Id = id;
        accept();
        return;
    }
    p.roditeljId = 0;  // the procedure keeps the stored parent
    if (!procesi_.Izmeni(Proc_Id, p)) return;
    snimiPrecicu(redBr);
    accept();
}

void F_Procesi_Det::snimiPrecicu(int redBr) {
    const int prcId = procesi_.DajIdPrecice(Proc_Id);
    if (prcId < 1) {
        if (redBr > 0) procesi_.DodajPrecicu(Proc_Id, redBr);
    } else if (redBr < 1) {
        procesi_.BrisiPrecicu(prcId);
    } else {
        procesi_.IzmeniPrecicu(prcId, redBr);
    }
}

}  // namespace zorel
