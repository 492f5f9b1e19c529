/*
 * Builds the cost-row tab and keeps the invoice header in step with its rows. KarticaTroskova puts
 * up the buttons, grid and model; ZaglavljeTroskova clears, fills and locks the header controls.
 * Header texts are written through the declared fields in `polja`, found by control name. The lock
 * and button methods set visible and enabled states outright, so where they overlap the last call
 * decides.
 */
#include "purchasing/knjiga/KarticaTroskova.h"

#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/modFont.h"
#include "sales/avansi/Izbor.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {

using namespace modStandardneFunkcije;

// The text is tested before conversion, so a box without a number and a typed 0 look the same to
// callers such as izaberiStopu.
double IznosPolja(const QLineEdit* t) {
    const QString v = t->text().trimmed();
    return JeBroj(v) ? TekstUBroj(v) : 0;
}

// A property the chooser lacks reads as an invalid QVariant, which also gives 0.
int IzaberiId(const char* forma, const char* id) {
    const auto f = avansi::PrikaziIzbor(forma);
    return f ? f->property(id).toInt() : 0;
}

QString TekstIznosa(double v) { return formatiranje::Formatiraj(v, s("##,##0.00")); }

// The frame is created without a parent: the caller places it in its dialog, and the layout makes
// the buttons and the grid its children.
KarticaTroskova::KarticaTroskova(QObject* vlasnik, const char* imeOkvira) {
    okvir = new QGroupBox;
    okvir->setObjectName(QLatin1String(imeOkvira));
    cmdDodaj = new QPushButton(QString::fromUtf8("Dodaj trošak"));
    cmdDodaj->setObjectName(s("cmdDodaj"));
    cmdBrisi = new QPushButton(QString::fromUtf8("Briši trošak"));
    cmdBrisi->setObjectName(s("cmdBrisi"));
    // In a QDialog an auto-default button can take the Enter key, which would add or delete a row
    // while the user is typing.
    for (QPushButton* b : {cmdDodaj, cmdBrisi}) b->setAutoDefault(false);
    grdTroskovi = new QTableView;
    grdTroskovi->setObjectName(s("grdTroskovi"));
    grdTroskovi->verticalHeader()->hide();
    grdTroskovi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTroskovi->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    model = new RecordSetModel(vlasnik);
    grdTroskovi->setModel(model);
    UrednikCelija::postavi(grdTroskovi);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(cmdDodaj);
    dugmad->addWidget(cmdBrisi);
    dugmad->addStretch();
    auto* tl = new QVBoxLayout(okvir);
    tl->addLayout(dugmad);
    tl->addWidget(grdTroskovi, 1);
}

void KarticaTroskova::prikazi(const RecordSet& rs) {
    RecordSet r = rs;
    // An empty set has no last row to move to and goes to the model as it is.
    if (r.RecordCount() > 0) r.MoveLast();
    model->postavi(r);
}

RecordSet KarticaTroskova::red(int i) const {
    RecordSet r = model->recordSet();
    r.setBookmark(model->bookmark(i));
    return r;
}

void KarticaTroskova::naRed(const char* polje, int id) {
    RecordSet n = model->recordSet();
    // The scan runs to the end: of several rows with the id the last stays current, and without a
    // match the selection is left alone.
    for (n.MoveFirst(); !n.Eof(); n.MoveNext())
        if (int(DajBrojPolja(n.value(QLatin1String(polje)))) == id)
            grdTroskovi->setCurrentIndex(model->index(model->red(n.bookmark()), 0));
}

namespace {

// The declared field of a header control.
forma::PoljeForme poljeZaglavlja(const std::vector<forma::PoljeForme>& polja,
                                 const char* kontrola) {
    for (const forma::PoljeForme& p : polja)
        if (qstrcmp(p.kontrola, kontrola) == 0) return p;
    // An undeclared control still gets a field with its name, but without a column.
    return {kontrola, nullptr};
}

// An amount shown in a declared box: through `format`, or none as typed numbers are.
void prikaziIznos(QWidget& dijalog, const std::vector<forma::PoljeForme>& polja,
                  const char* kontrola, double iznos, const char* format) {
    // Only this copy is changed, so the dialog's declaration keeps its own format, conversion and
    // zero setting.
    forma::PoljeForme p = poljeZaglavlja(polja, kontrola);
    p.format = format;
    p.uTekst = nullptr;
    p.praznaNula = false;
    forma::prikazi(dijalog, p, iznos, static_cast<const RecordSet*>(nullptr));
}

constexpr const char* kFormatIznosa = "##,##0.00";

}  // namespace

// The rate button and the tax box need both an entry without a split and a set VAT flag. Unlocking
// does not bring back the cost type that locking cleared.
void ZaglavljeTroskova::zakljucajSlozene(bool slozeni) const {
    lblTur->dugme()->setVisible(!slozeni);
    lblPorez->dugme()->setVisible(!slozeni && chkPDV->isChecked());
    txtVrednost->setEnabled(!slozeni);
    txtPorez->setEnabled(!slozeni && chkPDV->isChecked());
    chkPDV->setEnabled(!slozeni);
    if (slozeni) forma::obrisi(*dijalog, poljeZaglavlja(polja, "lblTur"));
}

// Only takes away, so it belongs after zakljucajSlozene and pdvPromenjen, which could enable the
// same controls again.
void ZaglavljeTroskova::zakljucajKnjizene() const {
    for (QWidget* w : {static_cast<QWidget*>(txtVrednost), static_cast<QWidget*>(chkPDV),
                       static_cast<QWidget*>(txtPorez)})
        w->setEnabled(false);
    lblPorez->dugme()->hide();
    lblTur->dugme()->hide();
}

void ZaglavljeTroskova::pdvPromenjen(bool citanje) const {
    const bool pdv = chkPDV->isChecked();
    lblPorez->dugme()->setVisible(pdv);
    txtPorez->setEnabled(pdv);
    // While a record is being read its rate and tax must survive; only a change by the user clears
    // them.
    if (pdv || citanje) return;
    forma::obrisi(*dijalog, poljeZaglavlja(polja, "lblPorez"));
    prikaziIznos(*dijalog, polja, "txtPorez", 0, nullptr);
}

void ZaglavljeTroskova::izaberiStopu(const QString& predznak) const {
    const forma::PoljeForme stopaPolje = poljeZaglavlja(polja, "lblPorez");
    // The button is a toggle: with a rate set, this click only removes it, and the next one opens
    // the chooser.
    if (forma::procitaj(*dijalog, stopaPolje, QMetaType::fromType<int>()).toInt() != 0) {
        forma::obrisi(*dijalog, stopaPolje);
        forma::obrisi(*dijalog, poljeZaglavlja(polja, "txtPorez"));
        return;
    }
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    // A cancelled chooser or one without an id leaves rate and tax untouched.
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    const double stopa = DajBrojPolja(f->property("Por_Stopa"));
    // With an empty `predznak` and a rate of 7.5 the caption starts "7.5%:".
    forma::prikazi(*dijalog, stopaPolje, f->property("Por_Id").toInt(),
                   predznak + QString::number(stopa) + s("%:") +
                       modFont::UnicodeUWin(f->property("Por_Opis").toString()));
    // The tax contained in the value, when none is typed.
    if (IznosPolja(txtPorez) == 0)
        prikaziIznos(*dijalog, polja, "txtPorez",
                     unosKnjige::PorezUVrednosti(IznosPolja(txtVrednost), stopa), kFormatIznosa);
}

void ZaglavljeTroskova::prikaziZbir(const unosKnjige::ZbirTroskova& z, int turId, int porId) const {
    // The header's own type is cleared first, so the marks of the rows stand as a caption with no
    // type id behind them.
    if (turId <= 0) {
        const forma::PoljeForme tip = poljeZaglavlja(polja, "lblTur");
        forma::obrisi(*dijalog, tip);
        forma::prikaziNatpis(*dijalog, tip, z.oznake);
    }
    prikaziIznos(*dijalog, polja, "txtVrednost", z.vrednost, kFormatIznosa);
    prikaziIznos(*dijalog, polja, "txtPorez", z.porez, kFormatIznosa);
    const forma::PoljeForme stopaPolje = poljeZaglavlja(polja, "lblPorez");
    // The id goes in with an empty text and the caption follows, since the rows may carry several
    // rates while the header keeps one id.
    forma::prikazi(*dijalog, stopaPolje, porId, QString());
    forma::prikaziNatpis(*dijalog, stopaPolje, z.stope);
}

void ZaglavljeTroskova::dugmadZbira(const unosKnjige::ZbirTroskova& z) const {
    lblPorez->dugme()->setVisible(z.dugmeStope());
    lblTur->dugme()->setVisible(z.dugmeTipa());
}

}  // namespace zorel
