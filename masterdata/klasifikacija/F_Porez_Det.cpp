#include "masterdata/klasifikacija/F_Porez_Det.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Porez");

QString broj(double d) { return QString::number(d, 'g', 15); }
}  // namespace

F_Porez_Det::F_Porez_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Porez_Det"), QStringLiteral(" Porez"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtSifra = polje("txtSifra", 2);
    txtStopa = polje("txtStopa", 20);
    txtOpis = polje("txtOpis", 150);
    chkPDV = new QCheckBox;
    chkPDV->setObjectName(QStringLiteral("chkPDV"));
    txtPozicija = polje("txtPozicija", 3);
    txtFiskalnaOznaka = polje("txtFiskalnaOznaka", 1);
    f->addRow(modFont::ZaPrikaz(QStringLiteral("[ifra:")), txtSifra);
    f->addRow(QStringLiteral("Stopa:"), txtStopa);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QStringLiteral("PDV:"), chkPDV);
    f->addRow(QStringLiteral("Pozicija:"), txtPozicija);
    f->addRow(QStringLiteral("Fiskalna oznaka:"), txtFiskalnaOznaka);
    connect(txtStopa, &QLineEdit::editingFinished, this, &F_Porez_Det::txtStopa_Validate);
    postaviTelo(frmOsn);
}

int F_Porez_Det::Prikazi(int editMod, int porId, QWidget* parent) {
    F_Porez_Det f(parent);
    f.EditMod = editMod;
    f.Por_Id = porId;
    Modalno::PrikaziModalno(&f);
    return f.Por_Id;
}

void F_Porez_Det::Procitaj() {
    if (EditMod == 2 || Por_Id == 0) {
        cls_.PostaviInicijalneVrednosti();
        txtSifra->setText(cls_.strSifra);
        txtStopa->setText(QStringLiteral("0"));
        txtOpis->clear();
        txtPozicija->clear();
        txtFiskalnaOznaka->clear();
        chkPDV->setChecked(true);
        return;
    }
    // A row that cannot be read shows what the properties hold.
    cls_.PostaviSvojstva(Por_Id);
    txtSifra->setText(cls_.strSifra);
    txtStopa->setText(broj(cls_.dblStopa));
    txtOpis->setText(modFont::UnicodeUWin(cls_.strOpis));
    chkPDV->setChecked(cls_.blnPDV);
    txtPozicija->setText(cls_.strPozicija);
    txtFiskalnaOznaka->setText(cls_.strFiskalnaOznaka);
}

void F_Porez_Det::txtStopa_Validate() {
    const QString t = txtStopa->text().trimmed();
    if (t.isEmpty()) {
        txtStopa->setText(QStringLiteral("0"));
    } else if (!JeBroj(t)) {
        txtStopa->setText(QStringLiteral("0"));
        txtStopa->setFocus();
    }
}

void F_Porez_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslov, QLatin1String(tekst));
    };
    if (txtSifra->text().trimmed().isEmpty()) return greska("[ifru niste uneli !");
    if (txtStopa->text().trimmed().isEmpty()) return greska("Stopu niste uneli !");
    if (txtOpis->text().trimmed().isEmpty()) return greska("Opis niste uneli !");
    if (!JeCeoBroj(txtStopa->text().trimmed())) return greska("Stopu niste ispravno uneli !");

    cls_.strSifra = txtSifra->text();
    cls_.dblStopa = TekstUBroj(txtStopa->text().trimmed());
    cls_.strOpis = modFont::WinUUnicode(txtOpis->text());
    cls_.blnPDV = chkPDV->isChecked();
    cls_.strPozicija = txtPozicija->text();
    cls_.strFiskalnaOznaka = txtFiskalnaOznaka->text();
    const int id = EditMod == 2 ? cls_.Dodaj() : cls_.Izmeni(Por_Id);
    if (id == -1) return greska("Greska pri unosu");
    if (id < 1) return;
    Por_Id = id;
    accept();
}

}  // namespace zorel
