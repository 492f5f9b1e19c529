#include "sales/avansi/F_Ir_Avansi_Det.h"

#include "sales/avansi/Izbor.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kNaslovIrAvansiDet = S("Avansni izlazni ra~un");
const QString kNaslovUnosa = S("Izlazni avansni ra~un");
const QString kFormatIrAvansiDet = S("##,##0.00");
const char* const kTag = "Tag";
constexpr int kTabPrihodi = 1;

QString tagIrAvansiDet(const QLabel* l) { return l->property(kTag).toString().trimmed(); }
bool prazanTag(const QLabel* l) {
    return tagIrAvansiDet(l).isEmpty() || tagIrAvansiDet(l) == QLatin1String("0");
}

// A number as typed into a box: no grouping, as few decimals as it needs.
QString obicanBroj(double v) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', QLocale::FloatingPointShortest);
}

double broj(const QLineEdit* e) { return JeBroj(e->text()) ? TekstUBroj(e->text()) : 0; }

RecordSet noviPrihodi() {
    return RecordSet::napravi({{S("Iap_Id"), AdoTip::adInteger, 4},
                               {S("Tr_Id"), AdoTip::adInteger, 4},
                               {S("Por_Id"), AdoTip::adInteger, 4},
                               {S("Tr_Naziv"), AdoTip::adVarWChar, 70},
                               {S("Por_Stopa"), AdoTip::adDouble, 8},
                               {S("Iap_Iznos"), AdoTip::adDouble, 8},
                               {S("Iap_Porez"), AdoTip::adDouble, 8}});
}

QPushButton* dugmeIrAvansiDet(const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

F_Ir_Avansi_Det::F_Ir_Avansi_Det(QWidget* parent)
    : Detalj(S("F_Ir_Avansi_Det"), S(" Izlazni avansni racun"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    dtpDatum = new DatumPolje(S("dtpDatum"), QDate(1899, 12, 30));
    lblPL = PoljaSelekcije::veza("lblPL", 250);
    cmdPL = PoljaSelekcije::dugme("cmdPL", S("..."));
    txtVrednost = polje("txtVrednost", 20);
    txtPorez = polje("txtPorez", 20);
    lblPorez = PoljaSelekcije::veza("lblPorez", 150);
    cmdPorez = PoljaSelekcije::dugme("cmdPorez", S("..."));
    chkImaPorez = new QCheckBox;
    chkImaPorez->setObjectName(S("chkImaPorez"));
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(S("txtNapomena"));

    RedoviForme osn(frmOsn);
    osn.red(S("Redni broj:"), txtRbr);
    osn.red(S("Broj dokumenta:"), txtBrDok);
    osn.red(S("Datum računa:"), dtpDatum);
    osn.red(S("Kupac:"), PoljaSelekcije::red(lblPL, cmdPL));
    osn.red(S("Vrednost:"), txtVrednost, S("din (sa porezom)"));
    osn.red(S("Porez:"), txtPorez, S("din"));
    osn.red(S("Poreska stopa:"), PoljaSelekcije::red(lblPorez, cmdPorez));
    osn.red(S("Ima porez ?:"), chkImaPorez);
    osn.red(S("Napomena:"), txtNapomena);

    frmPrihodi = new QGroupBox;
    frmPrihodi->setObjectName(S("frmPrihodi"));
    grdPrihodi = new QTableView;
    grdPrihodi->setObjectName(S("grdPrihodi"));
    grdPrihodi->verticalHeader()->hide();
    grdPrihodi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPrihodi->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    model_ = new RecordSetModel(this);
    grdPrihodi->setModel(model_);
    UrednikCelija::postavi(grdPrihodi);
    cmdDodaj = dugmeIrAvansiDet("cmdDodaj", S("Dodaj"));
    cmdBrisi = dugmeIrAvansiDet("cmdBrisi", S("Briši"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdDodaj);
    dugmad->addWidget(cmdBrisi);
    auto* pl = new QVBoxLayout(frmPrihodi);
    pl->addWidget(grdPrihodi);
    pl->addLayout(dugmad);

    SSTab = new QTabWidget;
    SSTab->setObjectName(S("SSTab"));
    SSTab->addTab(frmOsn, S("Osnovni podaci"));
    SSTab->addTab(frmPrihodi, S("Porezi po stopama"));
    postaviTelo(SSTab);
    snimiNaEnter();

    connect(cmdPL, &QPushButton::clicked, this, &F_Ir_Avansi_Det::cmdPL_Click);
    connect(cmdPorez, &QPushButton::clicked, this, &F_Ir_Avansi_Det::cmdPorez_Click);
    connect(cmdDodaj, &QPushButton::clicked, this, &F_Ir_Avansi_Det::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_Ir_Avansi_Det::cmdBrisi_Click);
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        rsPrihodi_.setBookmark(model_->bookmark(red));
        PostaviPrihod(red);
        PrihodIzmenjen();
    });
    connect(grdPrihodi, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const QString polje = model_->imePolja(i.column());
        if (polje == QLatin1String("Tr_Naziv") || polje == QLatin1String("Por_Stopa")) {
            PostaviPrihod(i.row());
            polje == QLatin1String("Tr_Naziv") ? TipRobe_Click() : Stopa_Click();
        }
    });
}

F_Ir_Avansi_Det::~F_Ir_Avansi_Det() = default;

int F_Ir_Avansi_Det::Prikazi(int editMod, int ziaId, bool inostrani, QWidget* parent) {
    F_Ir_Avansi_Det d(parent);
    d.EditMod = editMod;
    d.Zia_Id = ziaId;
    d.blnInostrani = inostrani;
    Modalno::PrikaziModalno(&d);
    return d.Zia_Id;
}

void F_Ir_Avansi_Det::Procitaj() { otvori(); }

void F_Ir_Avansi_Det::otvori() {
    SSTab->setTabEnabled(0, true);
    SSTab->setTabEnabled(kTabPrihodi, true);
    SSTab->setCurrentIndex(0);
    if (EditMod == 2) {
        novi();
        SSTab->setTabEnabled(kTabPrihodi, false);
    } else {
        procitaj();
    }
    const bool pregled = EditMod == 0;
    frmPrihodi->setEnabled(!pregled);
    const bool robni = EditMod != 2 && cls_.DaLiJeRacunRobni(Zia_Id);
    txtVrednost->setEnabled(!robni);
    txtPorez->setEnabled(!robni);
    chkImaPorez->setEnabled(!robni);
    cmdPorez->setVisible(!robni);
    if (robni) frmPrihodi->setEnabled(false);
    if (EditMod != 2) {
        napuniPrihode();
        ukupno(false);
    }
    if (pregled) {
        frmOsn->setEnabled(false);
        frmPrihodi->setEnabled(false);
    }
}

void F_Ir_Avansi_Det::novi() {
    cls_.PostaviInicijalneVrednosti(blnInostrani);
    PoljaSelekcije::postavi(lblPL, 0, QString());
    lblPorez->setProperty(kTag, QString());
    lblPorez->clear();
    txtRbr->setText(QString::number(cls_.lngRedBr));
    txtBrDok->setText(cls_.strBrdok);
    dtpDatum->postavi(cls_.datDatum);
    txtVrednost->clear();
    txtPorez->clear();
    txtNapomena->setPlainText(modFont::UnicodeUWin(cls_.strNapomena));
    chkImaPorez->setChecked(true);
}

void F_Ir_Avansi_Det::procitaj() {
    if (Zia_Id == 0) return novi();
    cls_.PostaviSvojstva(Zia_Id);
    lblPL->setProperty(kTag, QString());
    lblPL->clear();
    if (cls_.lngPlId > 0) {
        lblPL->setProperty(kTag, QString(S("PL") + QString::number(cls_.lngPlId)));
        lblPL->setText(modFont::UnicodeUWin(cls_.strPL));
    } else if (cls_.lngFlId > 0) {
        lblPL->setProperty(kTag, QString(S("FL") + QString::number(cls_.lngFlId)));
        lblPL->setText(modFont::UnicodeUWin(cls_.strFl));
    }
    lblPorez->setProperty(kTag, cls_.lngPorId < 1 ? QString() : QString::number(cls_.lngPorId));
    lblPorez->setText(cls_.lngPorId < 1 ? QString() : modFont::UnicodeUWin(cls_.strPorez));
    txtRbr->setText(QString::number(cls_.lngRedBr));
    txtBrDok->setText(cls_.strBrdok);
    dtpDatum->postavi(cls_.datDatum);
    txtVrednost->setText(obicanBroj(cls_.dblVrednost));
    txtPorez->setText(obicanBroj(cls_.dblPorez));
    txtNapomena->setPlainText(modFont::UnicodeUWin(cls_.strNapomena));
    chkImaPorez->setChecked(cls_.blnImaPorez);
}

void F_Ir_Avansi_Det::cmdPL_Click() {
    const auto f =
        avansi::PrikaziIzbor("F_PLFL_Izbor", [](QObject* o) { o->setProperty("bytIno", 2); });
    if (!f) return;
    const int pl = f->property("Pl_Id").toInt();
    const int fl = f->property("Fl_Id").toInt();
    if (pl <= 0 && fl <= 0) return;
    lblPL->setProperty(kTag, pl > 0 ? QString(S("PL") + QString::number(pl))
                                    : QString(S("FL") + QString::number(fl)));
    lblPL->setText(f->property("Naziv").toString());
}

void F_Ir_Avansi_Det::cmdPorez_Click() {
    if (!prazanTag(lblPorez)) {
        lblPorez->setProperty(kTag, QString());
        lblPorez->clear();
        txtPorez->clear();
        return;
    }
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    const double stopa = DajBrojPolja(f->property("Por_Stopa"));
    lblPorez->setProperty(kTag, QString::number(f->property("Por_Id").toInt()));
    lblPorez->setText(obicanBroj(stopa) + S("%:") + f->property("Por_Opis").toString());
    if (broj(txtPorez) == 0 && stopa != -100)
        txtPorez->setText(
            obicanBroj(ZaokruziNaParno(broj(txtVrednost) * stopa / (100 + stopa), 2)));
}

bool F_Ir_Avansi_Det::proveriRedniBroj(int redBr) {
    const QDate dan = dtpDatum->vrednost().date();
    const RecordSet rs =
        Sql::upit(modBaza::cnBaza(),
                  S("SELECT Zia_Id FROM Zia_Rac WHERE Zia_Red_Br = :RedBr AND Kom_Id = :Kom AND "
                    "Zia_Datum >= :Od AND Zia_Datum < :Do AND Zia_Id <> :Id"),
                  {{S("RedBr"), redBr},
                   {S("Kom"), sesija().lngKomId},
                   {S("Od"), QDateTime(QDate(dan.year(), 1, 1), QTime(0, 0))},
                   {S("Do"), QDateTime(QDate(dan.year() + 1, 1, 1), QTime(0, 0))},
                   {S("Id"), Zia_Id > 0 ? Zia_Id : 0}});
    cls_.blnPonovljenRedniBroj = false;
    if (rs.Eof()) return true;
    modOpsti::PrikaziGresku(kNaslovIrAvansiDet, S("Redni broj ve} postoji !"));
    switch (modOpsti::PrikaziPoruku(5, 3, kNaslovIrAvansiDet,
                                    S("Ho}ete li da program izgeneri{e slede}i redni broj?"))) {
        case modOpsti::IzlazDa:
            txtRbr->setText(QString::number(DajSledeciBroj(S("Zia_Rac"), S("Zia_Red_Br"))));
            return false;
        case modOpsti::IzlazNe:
            cls_.blnPonovljenRedniBroj = true;
            return true;
        default:
            return false;
    }
}

void F_Ir_Avansi_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovIrAvansiDet, QLatin1String(tekst));
    };
    if (txtRbr->text().trimmed().isEmpty()) return greska("Redni broj niste uneli !");
    // An ordinal that is no whole number is refused rather than read as one.
    if (!JeCeoBroj(txtRbr->text())) return greska("Redni broj je neispravno une{en!");
    if (prazanTag(lblPL)) return greska("Kupca niste uneli !");
    if (txtBrDok->text().isEmpty()) return greska("Broj dokumenta niste uneli !");
    if (dtpDatum->jePrazan() || !JeBroj(txtVrednost->text()) || !JeBroj(txtPorez->text()))
        return greska("Datum niste uneli !");
    const int redBr = TekstUCeoBroj(txtRbr->text());
    if (!proveriRedniBroj(redBr)) return;

    const QString kupac = tagIrAvansiDet(lblPL);
    cls_.lngPlId = kupac.startsWith(QLatin1String("PL")) ? kupac.mid(2).toInt() : 0;
    cls_.lngFlId = kupac.startsWith(QLatin1String("FL")) ? kupac.mid(2).toInt() : 0;
    cls_.lngPorId = prazanTag(lblPorez) ? 0 : tagIrAvansiDet(lblPorez).toInt();
    cls_.lngRedBr = redBr;
    cls_.strBrdok = txtBrDok->text();
    cls_.datDatum = dtpDatum->vrednost();
    cls_.dblVrednost = broj(txtVrednost);
    cls_.blnImaPorez = chkImaPorez->isChecked();
    cls_.dblPorez = broj(txtPorez);
    cls_.strNapomena = modFont::WinUUnicode(txtNapomena->toPlainText());

    if (EditMod == 2) {
        const int id = cls_.Dodaj();
        if (id == 0) return;
        if (id < 0) return modOpsti::PrikaziGresku(kNaslovUnosa, S("Greska pri unosu"));
        Zia_Id = id;
        EditMod = 1;
        otvori();
        SSTab->setCurrentIndex(kTabPrihodi);
        return;
    }
    const int id = cls_.Izmeni(Zia_Id);
    if (id == 0) return;  // refused after the class's own message
    // A failed change stays open with its message instead of closing as if saved.
    if (id < 0) return modOpsti::PrikaziGresku(kNaslovUnosa, S("Greska pri unosu"));
    accept();
}

// ---- Revenue lines

void F_Ir_Avansi_Det::napuniPrihode() {
    prihodi_.Izlistaj(Zia_Id);
    RecordSet rs = noviPrihodi();
    if (prihodi_.rsLista.IsOpen())
        for (RecordSet l = prihodi_.rsLista.Clone(); !l.Eof(); l.MoveNext()) {
            rs.AddNew();
            for (const char* p :
                 {"Iap_Id", "Tr_Id", "Por_Id", "Por_Stopa", "Iap_Iznos", "Iap_Porez"})
                rs.setValue(QLatin1String(p), l.value(QLatin1String(p)));
            rs.setValue(S("Tr_Naziv"), l.value(S("Tr_NAZIV")));
            rs.Update();
        }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    rsPrihodi_ = rs;
    model_->postavi(rsPrihodi_);
    const int d = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(grdPrihodi,
                         {{S("Tr_Naziv"), S("Tip robe"), 2500},
                          {S("Por_Stopa"), S("Stopa"), 900},
                          {S("Iap_Iznos"), S("Iznos sa PDV"), 1500, true, d, kFormatIrAvansiDet},
                          {S("Iap_Porez"), S("   PDV"), 1500, true, d, kFormatIrAvansiDet}});
    model_->setIzmenljivaPolja({S("Iap_Iznos"), S("Iap_Porez")});
    PostaviPrihod(0);
}

void F_Ir_Avansi_Det::PostaviPrihod(int red) {
    if (red < 0 || red >= model_->rowCount()) return;
    grdPrihodi->setCurrentIndex(model_->index(
        red, grdPrihodi->currentIndex().isValid() ? grdPrihodi->currentIndex().column() : 0));
    rsPrihodi_.setBookmark(model_->bookmark(red));
}

int F_Ir_Avansi_Det::tekuciPrihod() const {
    const QModelIndex i = grdPrihodi->currentIndex();
    return i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
}

void F_Ir_Avansi_Det::ukupno(bool snimi) {
    clsAvansniPrihodi p;
    p.Izlistaj(Zia_Id);
    if (!p.rsLista.IsOpen() || p.rsLista.RecordCount() == 0) return;
    double vrednost = 0, porez = 0;
    bool razlicite = false;
    QStringList stope;
    RecordSet l = p.rsLista.Clone();
    const QVariant prva = l.value(S("Por_Id"));
    for (; !l.Eof(); l.MoveNext()) {
        vrednost += DajBrojPolja(l.value(S("Iap_Iznos")));
        porez += DajBrojPolja(l.value(S("Iap_Porez")));
        if (DajBrojPolja(l.value(S("Por_Id"))) != DajBrojPolja(prva)) razlicite = true;
        stope << QString::number(DajBrojPolja(l.value(S("Por_Stopa"))));
    }
    if (snimi && cls_.PostaviSvojstva(Zia_Id)) {
        cls_.lngPorId = razlicite ? 0 : int(DajBrojPolja(prva));
        cls_.dblVrednost = vrednost;
        cls_.dblPorez = porez;
        cls_.Izmeni(Zia_Id);
    }
    cls_.PostaviSvojstva(Zia_Id);
    lblPorez->setText(cls_.lngPorId > 0 ? modFont::UnicodeUWin(cls_.strPorez) : stope.join(S(",")));
    txtVrednost->setText(modRs::Formatiraj(vrednost, kFormatIrAvansiDet));
    txtPorez->setText(modRs::Formatiraj(porez, kFormatIrAvansiDet));
    cmdPorez->hide();
}

void F_Ir_Avansi_Det::cmdDodaj_Click() {
    const auto tip = avansi::PrikaziIzbor("F_Tip_Robe_Izbor");
    const int trId = tip ? tip->property("Tr_Id").toInt() : 0;
    const auto por = avansi::PrikaziIzbor("F_Porez_Izbor");
    const int porId = por ? por->property("Por_Id").toInt() : 0;
    prihodi_.Dodaj(Zia_Id, trId, porId, 0, 0);
    napuniPrihode();
    ukupno(true);
}

void F_Ir_Avansi_Det::cmdBrisi_Click() {
    const int red = tekuciPrihod();
    if (red < 0) return;
    rsPrihodi_.setBookmark(model_->bookmark(red));
    prihodi_.Brisi(rsPrihodi_.value(S("Iap_Id")).toInt());
    napuniPrihode();
    ukupno(true);
}

void F_Ir_Avansi_Det::sacuvajPrihod(int trId, int porId) {
    const int iapId = rsPrihodi_.value(S("Iap_Id")).toInt();
    prihodi_.Izmeni(iapId, trId, porId, DajBrojPolja(rsPrihodi_.value(S("Iap_Iznos"))),
                    DajBrojPolja(rsPrihodi_.value(S("Iap_Porez"))));
    ukupno(true);
    napuniPrihode();
    for (int r = 0; r < model_->rowCount(); ++r) {
        RecordSet red = rsPrihodi_;
        red.setBookmark(model_->bookmark(r));
        if (red.value(S("Iap_Id")).toInt() == iapId) return PostaviPrihod(r);
    }
}

void F_Ir_Avansi_Det::PrihodIzmenjen() {
    if (tekuciPrihod() < 0) return;
    sacuvajPrihod(rsPrihodi_.value(S("Tr_Id")).toInt(), rsPrihodi_.value(S("Por_Id")).toInt());
}

void F_Ir_Avansi_Det::TipRobe_Click() {
    const int red = tekuciPrihod();
    if (red < 0) return;
    rsPrihodi_.setBookmark(model_->bookmark(red));
    const auto f = avansi::PrikaziIzbor("F_Tip_Robe_Izbor");
    const int trId = f ? f->property("Tr_Id").toInt() : 0;
    if (trId <= 0) return;
    sacuvajPrihod(trId, rsPrihodi_.value(S("Por_Id")).toInt());
}

void F_Ir_Avansi_Det::Stopa_Click() {
    const int red = tekuciPrihod();
    if (red < 0) return;
    rsPrihodi_.setBookmark(model_->bookmark(red));
    const int trId = rsPrihodi_.value(S("Tr_Id")).toInt();
    int porId = rsPrihodi_.value(S("Por_Id")).toInt();
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    if (f && f->property("Por_Id").toInt() > 0) porId = f->property("Por_Id").toInt();
    // A cancelled chooser saves the line as it is.
    sacuvajPrihod(trId, porId);
}

}  // namespace zorel

#undef S
