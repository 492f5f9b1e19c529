/*
 * Takes invoice items from the keyboard one after another without closing. The event filter turns
 * the Enter key into a call of Enter with the field's name, which looks up the article or moves to
 * the next field, and in the last field saves. nadjen accepts an article wherever it was found and
 * keeps its id in robId_, which snimi needs. After a save the fields and robId_ are cleared and
 * the invoice list is told to refresh. Zur_Id and Zlg_Id must be set before an article is entered.
 */
#include "purchasing/ulazne/F_UR_Stavka_Det.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "purchasing/ulazne/UlazniRacun.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kStavka = QStringLiteral("Stavka ra~una");
QString S(const char* t) { return QString::fromUtf8(t); }

QLineEdit* polje(const char* ime, int najvise, bool desno) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    if (najvise > 0) e->setMaxLength(najvise);
    if (desno) e->setAlignment(Qt::AlignRight);
    return e;
}

// Blank passes as well as a number, so an untouched rebate or price does not stop the user.
bool brojURStavkaDet(const QLineEdit* e) {
    return e->text().trimmed().isEmpty() || JeBroj(e->text());
}

}  // namespace

F_UR_Stavka_Det::F_UR_Stavka_Det(QWidget* parent) : QDialog(parent) {
    setObjectName(S("F_UR_Stavka_Det"));
    setWindowTitle(S(" Stavka racuna"));
    txtSifra = polje("txtSifra", 6, false);
    txtBarKod = polje("txtBarKod", 15, false);
    cmdRoba = new QPushButton(S("..."));
    cmdRoba->setObjectName(S("cmdRoba"));
    // Buttons in a dialog are auto-default in Qt, so without this Enter could press one of them
    // instead of serving the entry fields.
    cmdRoba->setAutoDefault(false);
    lblRoba = new QLabel;
    lblRoba->setObjectName(S("lblRoba"));
    lblJM = new QLabel;
    lblJM->setObjectName(S("lblJM"));
    txtKolicina = polje("txtKolicina", 0, true);
    txtNabavnaCena = polje("txtNabavnaCena", 0, true);
    txtRabat = polje("txtRabat", 0, true);
    txtProdajnaCena = polje("txtProdajnaCena", 0, true);

    auto* osn = new QWidget;
    RedoviForme r(osn);
    r.red(S("Šifra:"), txtSifra);
    r.red(S("Bar-kod:"), txtBarKod, cmdRoba);
    r.red(S("Naziv robe:"), lblRoba, lblJM);
    r.red(S("Količina:"), txtKolicina);
    r.red(S("Nabavna cena:"), txtNabavnaCena);
    r.red(S("Rabat:"), txtRabat);
    r.red(S("Prodajna cena:"), txtProdajnaCena);
    r.zavrsi();
    auto* cmdIzlaz = new QPushButton(S("Izlaz"));
    cmdIzlaz->setObjectName(S("cmdIzlaz"));
    cmdIzlaz->setAutoDefault(false);
    auto* d = new QHBoxLayout;
    d->addStretch();
    d->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addWidget(osn);
    l->addLayout(d);
    for (QLineEdit* e :
         {txtSifra, txtBarKod, txtKolicina, txtNabavnaCena, txtRabat, txtProdajnaCena})
        e->installEventFilter(this);
    // The button is watched too, so that Up and Down can leave it; Enter on it is passed on to the
    // button.
    cmdRoba->installEventFilter(this);
    connect(cmdRoba, &QPushButton::clicked, this, &F_UR_Stavka_Det::cmdRoba_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_UR_Stavka_Det::setVisible(bool visible) {
    // Loading before the window appears puts the focus in place at once; ucitan_ keeps a later
    // hide and show from running it again.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_UR_Stavka_Det::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    // Barcode entry comes first when both the search setting and the reader flag of the session
    // say so; the focus after a save follows the same choice.
    barKod_ = sesija().strPretragaRobe == QLatin1String("BAR KOD") && sesija().blnBarKodCitac;
    if (barKod_) QWidget::setTabOrder(txtBarKod, txtSifra);
    (barKod_ ? txtBarKod : txtSifra)->setFocus();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_UR_Stavka_Det::nadjen(int robId, QLineEdit* kucano) {
    // An article that was not found empties the typed box and keeps the cursor there for another
    // try.
    if (robId < 1) {
        kucano->clear();
        kucano->setFocus();
        return;
    }
    clsRoba roba;
    if (!roba.PostaviSvojstva(robId, false)) return;
    robId_ = robId;
    txtSifra->setText(roba.strSifra);
    lblRoba->setProperty("Tag", robId);
    lblRoba->setText(modFont::ZaPrikaz(roba.strNaziv));
    clsSLG slg;
    // The selling price offered is that of the article's position at the invoice's location, or 0
    // without a position. It goes into the box, so the user can type over it.
    const int slgId = slg.DajSlgID(Zlg_Id, robId);
    const double cena = slgId > 0 && slg.PostaviSvojstva(slgId) ? slg.dblProdCen : 0;
    forma::prikaziVrednost(*this, kStavkaUlaznogRacuna, "Sur_Prod_Cen", cena > 0 ? cena : 0.0,
                           "##,##0.00");
    txtKolicina->setFocus();
}

void F_UR_Stavka_Det::cmdRoba_Click() {
    const auto r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id < 1) return;
    nadjen(r.Rob_Id, txtSifra);
    lblJM->setText(r.Jm_Oznaka);
}

void F_UR_Stavka_Det::Enter(const QString& ime) {
    if (ime == txtSifra->objectName()) {
        // A short code is padded on the left to 5 characters.
        const QString sifra = DopuniTekst(txtSifra->text().trimmed(), 5, S("0"), false);
        return nadjen(clsRoba().DajRobId(sifra, QString(), QString()), txtSifra);
    }
    if (ime == txtBarKod->objectName()) {
        // Enter on an empty barcode goes on to the quantity if an article is already chosen and
        // otherwise stays, so no lookup runs with an empty code.
        if (txtBarKod->text().trimmed().isEmpty()) {
            if (robId_ > 0) txtKolicina->setFocus();
            return;
        }
        return nadjen(clsRoba().DajRobId(QString(), QString(), txtBarKod->text().trimmed()),
                      txtBarKod);
    }
    if (ime == txtKolicina->objectName()) {
        // A value that is not a number holds the cursor here; the same goes for the two fields
        // below.
        if (brojURStavkaDet(txtKolicina)) txtNabavnaCena->setFocus();
        return;
    }
    if (ime == txtNabavnaCena->objectName()) {
        if (brojURStavkaDet(txtNabavnaCena)) txtRabat->setFocus();
        return;
    }
    if (ime == txtRabat->objectName()) {
        if (brojURStavkaDet(txtRabat)) txtProdajnaCena->setFocus();
        return;
    }
    if (ime == txtProdajnaCena->objectName()) snimi();
}

void F_UR_Stavka_Det::snimi() {
    if (txtSifra->text().trimmed().isEmpty() || !brojURStavkaDet(txtKolicina)) return;
    const auto greska = [](const char* t) { modOpsti::PrikaziGresku(kStavka, S(t)); };
    if (robId_ < 1) return greska("Robu niste uneli !");
    if (!brojURStavkaDet(txtKolicina)) return greska("Koli~inu niste dobro uneli !");
    if (!brojURStavkaDet(txtNabavnaCena)) return greska("Cenu niste dobro uneli !");
    if (!brojURStavkaDet(txtRabat)) return greska("Rabat niste dobro uneli !");
    if (!brojURStavkaDet(txtProdajnaCena)) return greska("Prodajnu cenu niste dobro uneli !");
    clsRoba roba;
    roba.PostaviSvojstva(robId_, false);
    int zur = Zur_Id;
    // Starting values go in first, then the ids and the article's Por_Id, and the typed fields
    // last, so no default is put over what the user entered.
    sur_.PostaviInicijalneVrednosti(zur);
    sur_.lngZurId = Zur_Id;
    sur_.lngRobId = robId_;
    sur_.lngPorId = roba.lngPorId;
    static const std::vector<forma::PoljeForme> polja = forma::poljaForme(kStavkaUlaznogRacuna);
    forma::procitaj(*this, polja, kStavkaUlaznogRacuna, static_cast<StavkaUlaznogRacuna&>(sur_));
    if (sur_.Dodaj(Zur_Id, true) == -1) modOpsti::PrikaziGresku(kStavka, S("Greska pri unosu"));
    forma::obrisi(*this, kStavkaUlaznogRacuna);
    for (QLineEdit* e : {txtSifra, txtBarKod}) e->clear();
    lblRoba->clear();
    lblRoba->setProperty("Tag", QVariant());
    lblJM->clear();
    // With the id back at 0 the next item cannot be saved under the previous article.
    robId_ = 0;
    (barKod_ ? txtBarKod : txtSifra)->setFocus();
    // The opener may hand over its list in the property; otherwise an open F_Ur_Lista is used.
    // With neither, nothing is refreshed.
    QObject* lista = property("lista").value<QObject*>();
    if (!lista) lista = modMetod::OtvorenaForma(S("F_Ur_Lista"));
    if (lista) QMetaObject::invokeMethod(lista, "Pozic");
}

bool F_UR_Stavka_Det::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    const QString ime = o->objectName();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (o == cmdRoba) return QDialog::eventFilter(o, e);
        Enter(ime);
        // Consumed here, so that the dialog does not also act on Enter.
        return true;
    }
    // Up and Down walk the fields in their order.
    const std::vector<QWidget*> red{txtSifra,       txtBarKod, cmdRoba,        txtKolicina,
                                    txtNabavnaCena, txtRabat,  txtProdajnaCena};
    if (k != Qt::Key_Up && k != Qt::Key_Down) return QDialog::eventFilter(o, e);
    for (size_t i = 0; i < red.size(); ++i) {
        if (red[i] != o) continue;
        // At either end of the row the key is swallowed and the focus stays.
        if (k == Qt::Key_Up && i > 0 && red[i] != txtSifra) red[i - 1]->setFocus();
        if (k == Qt::Key_Down && i + 1 < red.size() && red[i] != txtProdajnaCena)
            red[i + 1]->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace zorel
