#include "sales/izlazne/F_IR_Sel.h"

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/placanja/clsNacinPlacanja.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QDate kBezDatuma(1899, 12, 30);

QRadioButton* opcija(const char* ime, const QString& tekst, int indeks = -1) {
    auto* o = new QRadioButton(tekst);
    o->setObjectName(QLatin1String(ime));
    if (indeks >= 0) o->setProperty("Index", indeks);
    return o;
}

QPushButton* dugmeIRSel(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

// A frame of options, one group so that each frame keeps its own choice.
QGroupBox* okvir(const QString& naslov, std::initializer_list<QRadioButton*> opcije) {
    auto* g = new QGroupBox(naslov);
    auto* l = new QHBoxLayout(g);
    auto* grupa = new QButtonGroup(g);
    for (QRadioButton* o : opcije) {
        l->addWidget(o);
        grupa->addButton(o);
    }
    return g;
}

// A whole number typed into the box, else 0 (the box is emptied).
int redniBroj(QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (!t.isEmpty() && !JeCeoBroj(t)) e->clear();
    return e->text().trimmed().isEmpty() ? 0 : TekstUCeoBroj(e->text());
}

int plIdFirmeIRSel() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !ImaTekuciSlog(firma.rsJedno)) return 0;
    return firma.rsJedno.value(QStringLiteral("Pl_Id")).toInt();
}

}  // namespace

F_IR_Sel::F_IR_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_IR_Sel"));
    setWindowTitle(QStringLiteral("Selekcija"));
    dtpOd = new DatumPolje(QStringLiteral("dtpOd"), kBezDatuma);
    dtpDo = new DatumPolje(QStringLiteral("dtpDo"), kBezDatuma);
    lager_ = new VezaPolje("lblLager", "cmdLager",
                           {QStringLiteral("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    pl_ =
        new VezaPolje("lblPL", "cmdPL", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv", false});
    nacinPlacanja_ =
        new VezaPolje("lblNacinPlacanja", "cmdNacinPlacanja",
                      {QStringLiteral("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"});
    prodavac_ = new VezaPolje("lblProdavac", "cmdProdavac",
                              {QStringLiteral("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    ugovor_ = new VezaPolje("lblUgovor", "cmdUgovor",
                            {QStringLiteral("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"});
    tir_ = new VezaPolje("lblTir", "cmdTir",
                         {QStringLiteral("F_Tipovi_Izlaznih_Racuna_Izbor"), "Tir_Id", "Tir_Naziv"});
    pjKomitenta_ = new VezaPolje("lblPJKomitenta", "cmdPJKomitenta",
                                 {QStringLiteral("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"});

    const char* porez[] = {"Sa porezom", "Bez poreza", "Sve"};
    const char* knj[] = {"Proknjiženo", "Neproknjiženo", "Sve"};
    for (int i = 0; i < 3; ++i) {
        optPorez[i] = opcija("optPorez", QString::fromUtf8(porez[i]), i);
        optProknjizeno[i] = opcija("optProknjizeno", QString::fromUtf8(knj[i]), i);
    }
    optKomisionaRobaDa = opcija("optKomisionaRobaDa", QStringLiteral("Da"));
    optKomisionaRobaNe = opcija("optKomisionaRobaNe", QStringLiteral("Ne"));
    optKomisionaRobaNebitno = opcija("optKomisionaRobaNebitno", QStringLiteral("Nebitno"));
    optPoklonDa = opcija("optPoklonDa", QStringLiteral("Da"));
    optPoklonNe = opcija("optPoklonNe", QStringLiteral("Ne"));
    optPoklonNebitno = opcija("optPoklonNebitno", QStringLiteral("Nebitno"));
    optDomaci = opcija("optDomaci", QStringLiteral("Domaci racuni"));
    optInostrani = opcija("optInostrani", QStringLiteral("Inostrani racuni"));
    chkPrikazatiAdrese = new QCheckBox;
    chkPrikazatiAdrese->setObjectName(QStringLiteral("chkPrikazatiAdrese"));
    txtRbrOd = new QLineEdit;
    txtRbrOd->setObjectName(QStringLiteral("txtRbrOd"));
    txtRbrDo = new QLineEdit;
    txtRbrDo->setObjectName(QStringLiteral("txtRbrDo"));

    auto* osn = new QWidget;
    RedoviForme r(osn);
    auto* datumi = new QWidget;
    auto* d = new QHBoxLayout(datumi);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(dtpOd);
    d->addWidget(new QLabel(QStringLiteral("Do:")));
    d->addWidget(dtpDo);
    r.red(QStringLiteral("Od dana:"), datumi);
    r.red(QStringLiteral("Lager:"), lager_);
    r.red(QStringLiteral("Kupac:"), pl_);
    r.red(QStringLiteral("Plaćanje:"), nacinPlacanja_);
    r.red(QStringLiteral("Prodavac:"), prodavac_);
    r.red(QStringLiteral("Ugovor:"), ugovor_);
    r.red(QStringLiteral("Tip računa:"), tir_);
    r.red(QStringLiteral("PJ izdavanja:"), pjKomitenta_);
    auto* brojevi = new QWidget;
    auto* b = new QHBoxLayout(brojevi);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(txtRbrOd);
    b->addWidget(new QLabel(QStringLiteral(" do")));
    b->addWidget(txtRbrDo);
    r.red(QStringLiteral("Od broja:"), brojevi);
    r.red(QStringLiteral("Prikazati adrese:"), chkPrikazatiAdrese);
    r.zavrsi();

    QPushButton* cmdSelektuj = dugmeIRSel("cmdSelektuj", QStringLiteral("Selektuj"));
    QPushButton* cmdSve = dugmeIRSel("cmdSve", QStringLiteral("Osveži sve"));
    QPushButton* cmdIzlaz = dugmeIRSel("cmdIzlaz", QStringLiteral("Izlaz"));
    cmdSelektuj->setDefault(true);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* x : {cmdSelektuj, cmdSve, cmdIzlaz}) dugmad->addWidget(x);

    auto* l = new QVBoxLayout(this);
    l->addWidget(osn);
    l->addWidget(okvir({}, {optPorez[0], optPorez[1], optPorez[2]}));
    l->addWidget(okvir({}, {optProknjizeno[0], optProknjizeno[1], optProknjizeno[2]}));
    l->addWidget(okvir(QStringLiteral("Komisiona roba:"),
                       {optKomisionaRobaDa, optKomisionaRobaNe, optKomisionaRobaNebitno}));
    l->addWidget(okvir(QStringLiteral("Pokloni:"), {optPoklonDa, optPoklonNe, optPoklonNebitno}));
    l->addWidget(okvir({}, {optDomaci, optInostrani}));
    l->addLayout(dugmad);

    for (VezaPolje* v : {lager_, pl_, nacinPlacanja_, prodavac_, ugovor_, tir_})
        connect(v->dugme(), &QPushButton::clicked, v, &VezaPolje::izaberiIliObrisi);
    connect(pjKomitenta_->dugme(), &QPushButton::clicked, this, [this] {
        if (pjKomitenta_->id() != 0) return pjKomitenta_->obrisi();
        // The chooser reads its partner before it is shown.
        pjKomitenta_->izaberi("Pl_Id", plIdFirmeIRSel());
    });
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_IR_Sel::cmdSelektuj_Click);
    connect(cmdSve, &QPushButton::clicked, this, &F_IR_Sel::cmdSve_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &F_IR_Sel::cmdIzlaz_Click);
}

void F_IR_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_IR_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    QString zlg, pl, npl;
    if (lngZlgId > 0) {
        clsZLG z;
        if (z.PostaviSvojstva(lngZlgId)) zlg = z.strNaziv;
    }
    if (lngPlId > 0) {
        clsPravnaLica_BUS p;
        if (p.Vidi(lngPlId) && ImaTekuciSlog(p.rsJedno))
            pl = DajTekstPolja(p.rsJedno.value(QStringLiteral("Pl_Naziv")));
    }
    if (lngNplId > 0) {
        clsNacinPlacanja n;
        if (n.Vidi(lngNplId) && ImaTekuciSlog(n.rsJedno))
            npl = DajTekstPolja(n.rsJedno.value(QStringLiteral("Npl_NAZIV")));
    }
    lager_->postavi(lngZlgId, lager_->zaPrikaz(zlg));
    pl_->postavi(lngPlId, pl);
    nacinPlacanja_->postavi(lngNplId, nacinPlacanja_->zaPrikaz(npl));
    dtpOd->postavi(dtOd);
    dtpDo->postavi(dtDo);
    ugovor_->postavi(lngUgoId, strUgo);
    tir_->postavi(lngTirId, strTir);
    pjKomitenta_->postavi(lngPjKomitentaId, strPjKomitentaNaziv);
    prodavac_->postavi(lngFlIdAkv, strFl);

    // A tax value outside 1 to 3 selects "Sve".
    optPorez[bytPorez >= 1 && bytPorez <= 3 ? bytPorez - 1 : 2]->setChecked(true);
    if (bytProknjizeno >= 1 && bytProknjizeno <= 3)
        optProknjizeno[bytProknjizeno - 1]->setChecked(true);
    (blnInostrani ? optInostrani : optDomaci)->setChecked(true);
    const auto troje = [](int v, QRadioButton* da, QRadioButton* ne, QRadioButton* nebitno) {
        (v == 1 ? da : v == 0 ? ne : nebitno)->setChecked(true);
    };
    troje(bytKomisionaRoba, optKomisionaRobaDa, optKomisionaRobaNe, optKomisionaRobaNebitno);
    troje(bytPokloni, optPoklonDa, optPoklonNe, optPoklonNebitno);
    chkPrikazatiAdrese->setChecked(blnPrikazatiAdrese);
    txtRbrOd->setText(QString::number(lngRbrOd));
    txtRbrDo->setText(QString::number(lngRbrDo));
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_IR_Sel::prikupi() {
    lngZlgId = lager_->id();
    lngPlId = pl_->id();
    lngNplId = nacinPlacanja_->id();
    lngFlIdAkv = prodavac_->id();
    lngUgoId = ugovor_->id();
    lngTirId = tir_->id();
    lngPjKomitentaId = pjKomitenta_->id();
    strFl = prodavac_->natpis()->text();
    strUgo = ugovor_->natpis()->text();
    strTir = tir_->natpis()->text();
    strPjKomitentaNaziv = pjKomitenta_->natpis()->text();
    dtOd = dtpOd->vrednost();
    dtDo = dtpDo->vrednost();
    for (int i = 0; i < 3; ++i) {
        if (optPorez[i]->isChecked()) bytPorez = i + 1;
        if (optProknjizeno[i]->isChecked()) bytProknjizeno = i + 1;
    }
    const auto troje = [](QRadioButton* da, QRadioButton* ne) {
        return da->isChecked() ? 1 : ne->isChecked() ? 0 : 2;
    };
    bytKomisionaRoba = troje(optKomisionaRobaDa, optKomisionaRobaNe);
    bytPokloni = troje(optPoklonDa, optPoklonNe);
    blnInostrani = !optDomaci->isChecked();
    blnPrikazatiAdrese = chkPrikazatiAdrese->isChecked();
    lngRbrOd = redniBroj(txtRbrOd);
    lngRbrDo = redniBroj(txtRbrDo);
}

void F_IR_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    prikupi();
    accept();
}

void F_IR_Sel::cmdSve_Click() {
    for (VezaPolje* v : {lager_, pl_, pjKomitenta_, prodavac_, nacinPlacanja_}) v->obrisi();
    dtpOd->postavi(QDateTime());
    dtpDo->postavi(QDateTime());
    optPorez[2]->setChecked(true);
    optProknjizeno[2]->setChecked(true);
    optDomaci->setChecked(true);
    txtRbrOd->clear();
    txtRbrDo->clear();
    cmdSelektuj_Click();
}

void F_IR_Sel::cmdIzlaz_Click() {
    blnSelektovati = false;
    reject();
}

}  // namespace zorel
