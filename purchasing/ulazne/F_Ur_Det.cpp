/*
 * Edits one incoming invoice in four tabs: main data, foreign currency, dependent costs and the
 * cost split. Procitaj fills the screen with defaults or a stored invoice; Snimi runs proveri,
 * copies the screen to zur_ through upisi and then adds or changes the record. The main data wait
 * for Snimi, while edits in the two cost tabs are written at once and their grids are read again.
 * The supplier lives in the Tag of lblPL, and the visibility of the warehouse button tells proveri
 * whether a warehouse is required.
 */
#include "purchasing/ulazne/F_Ur_Det.h"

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
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/ulazne/UlazniRacun.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/DatumPolje.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslov = QStringLiteral("Ulazni ra~un");
const QString kIznosUrDet = QStringLiteral("##,##0.00");
// Stands for an empty date in the date boxes: datumUrDet takes only a later date as entered.
const QDate kBezDatumaUrDet(1899, 12, 30);

QString SUrDet(const char* t) { return QString::fromUtf8(t); }

QLineEdit* brojUrDet(const char* ime, int najvise = 20) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    e->setMaxLength(najvise);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QPushButton* dugmeUrDet(const char* ime, const char* tekst) {
    auto* b = new QPushButton(SUrDet(tekst));
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

// The model is a child of its view and is deleted with it. The triggers allow typing straight into
// a cell, but which columns accept it is set per model with setIzmenljivaPolja.
QTableView* grid(const char* ime) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->setModel(new RecordSetModel(g));
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    return g;
}

modRs::KolonaGrida kolonaUrDet(const char* polje, const char* naslov, int sirina,
                               const QString& format = {}) {
    return {QLatin1String(polje),
            QLatin1String(naslov),
            sirina,
            true,
            modRs::Poravnanje::Opste,
            format};
}

// A number typed into a declared field's box: blank is 0; anything else must be a number.
bool uBroj(const QWidget& forma, const char* kolona, double& x) {
    const QString t = forma::otkucano(forma, kUlazniRacun, kolona);
    if (t.isEmpty()) {
        x = 0;
        return true;
    }
    if (!JeBroj(t)) return false;
    x = TekstUBroj(t);
    return true;
}

// A declared date box's date; none when it is empty.
QDateTime datumUrDet(const QWidget& forma, const char* kolona) {
    const QDateTime d = forma::procitajVrednost(forma, kUlazniRacun, kolona).toDateTime();
    return d.isValid() && d.date() > kBezDatumaUrDet ? d : QDateTime();
}

// The year in which proveri looks for duplicates; an invoice without a date falls into today's
// year.
int godinaUrDet(const QDateTime& d) { return d.isValid() ? d.date().year() : Sat::danas().year(); }

// A reference field of the header as declared: its label, chooser and name; `dugme` its button.
// The chooser gives the id under the field's column.
VezaPolje* vezaUrDet(const char* kolona, const char* dugme) {
    return forma::veza(kUlazniRacun, kolona, dugme);
}

QString porukaUrDet(const char* kolona) { return forma::poruka(kUlazniRacun, kolona); }

const std::vector<forma::PoljeForme>& poljaUrDet() {
    static const std::vector<forma::PoljeForme> p = forma::poljaForme(kUlazniRacun);
    return p;
}

// The bound fields that carry a rule: read for the rules before the numbers are checked.
const std::vector<forma::PoljeForme>& poljaPravilaUrDet() {
    static const std::vector<forma::PoljeForme> p = [] {
        std::vector<forma::PoljeForme> v;
        for (const forma::PoljeForme& f : poljaUrDet())
            if (zapis::nadji(kUlazniRacun, QLatin1String(f.kolona))->obavezno) v.push_back(f);
        return v;
    }();
    return p;
}

// Gives the plain record inside the business object. Assigning through it in podrazumevano resets
// the record's fields and leaves the rest of clsZur alone.
UlazniRacun& zapisUrDet(clsZur& z) { return z; }

}  // namespace

F_Ur_Det::F_Ur_Det(QWidget* parent) : Detalj(SUrDet("F_Ur_Det"), SUrDet("Ulazni racun"), parent) {
    txtRbr = polje("txtRbr", 5);
    unos::SamoBroj(txtRbr, true);
    lblPL = new QLabel;
    lblPL->setObjectName(SUrDet("lblPL"));
    // Holds the chosen supplier as kind and id in one string, PL128 or FL7; empty means none.
    // proveri and upisi cut it after the second letter.
    lblPL->setProperty("Tag", QString());
    cmdPL = dugmeUrDet("cmdPL", "...");
    txtBrDok = polje("txtBrDok", 30);
    txtDelovodniBroj = polje("txtDelovodniBroj", 20);
    dtpDatum = new DatumPolje(SUrDet("dtpDatum"), kBezDatumaUrDet);
    dtpValuta = new DatumPolje(SUrDet("dtpValuta"), kBezDatumaUrDet);
    dtpDatumKnjizenja = new DatumPolje(SUrDet("dtpDatumKnjizenja"), kBezDatumaUrDet);
    dtpDatumPDV = new DatumPolje(SUrDet("dtpDatumPDV"), kBezDatumaUrDet);
    dtpDatumPDV->setDisplayFormat(SUrDet("MM.yyyy"));
    lager_ = vezaUrDet("Zlg_Id", "cmdLager");
    magacin_ = vezaUrDet("Mag_Id", "cmdMagacin");
    ugovor_ = vezaUrDet("Ugo_Id", "cmdUgovor");
    valuta_ = vezaUrDet("Val_Id", "cmdValuta");
    txtVrednost = brojUrDet("txtVrednost");
    txtVrednost->setReadOnly(true);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(SUrDet("txtNapomena"));
    chkPDV = new QCheckBox(SUrDet("PDV:"));
    chkPDV->setObjectName(SUrDet("chkPDV"));
    txtRbrKalk = polje("txtRbrKalk", 5);
    unos::SamoBroj(txtRbrKalk, true);
    txtRbrKalk->setAlignment(Qt::AlignCenter);
    txtBrIzjave = polje("txtBrIzjave", 15);
    dtpDatIzj = new DatumPolje(SUrDet("dtpDatIzj"), kBezDatumaUrDet);
    txtRabat = brojUrDet("txtRabat");
    txtZavTr = brojUrDet("txtZavTr");
    txtKurs = brojUrDet("txtKurs");

    auto* pl = new QWidget;
    auto* pll = new QHBoxLayout(pl);
    pll->setContentsMargins(0, 0, 0, 0);
    pll->addWidget(lblPL, 1);
    pll->addWidget(cmdPL);
    RedoviForme r(frmOsn);
    r.red(SUrDet("Redni broj:"), txtRbr);
    r.red(SUrDet("Dobavljač:"), pl);
    r.red(SUrDet("Broj dokumenta:"), txtBrDok);
    r.red(SUrDet("Delovodni broj:"), txtDelovodniBroj);
    r.red(SUrDet("Datum računa:"), dtpDatum);
    r.red(SUrDet("Datum valute:"), dtpValuta);
    r.red(SUrDet("Datum knjiženja:"), dtpDatumKnjizenja);
    r.red(SUrDet("Mesec PDV:"), dtpDatumPDV);
    r.red(SUrDet("Lager (za robu):"), lager_);
    r.red(SUrDet("Magacin:"), magacin_);
    r.red(SUrDet("Ugovor:"), ugovor_);
    r.red(SUrDet("Vrednost:"), txtVrednost, SUrDet("din"));
    r.red(SUrDet("Napomena:"), txtNapomena);
    r.red(QString(), chkPDV);
    r.red(SUrDet("Rbr. kalk.:"), txtRbrKalk);
    // Kept and saved, not shown.
    for (QWidget* w : {static_cast<QWidget*>(txtBrIzjave), static_cast<QWidget*>(dtpDatIzj),
                       static_cast<QWidget*>(txtRabat), static_cast<QWidget*>(txtZavTr)}) {
        // These are in no layout and would otherwise have no parent; under frmOsn they belong to
        // the dialog's widget tree and are deleted with it.
        w->setParent(frmOsn);
        w->hide();
    }
    r.zavrsi();

    frmDevizniDeo = new QWidget;
    frmDevizniDeo->setObjectName(SUrDet("frmDevizniDeo"));
    RedoviForme d(frmDevizniDeo);
    d.red(SUrDet("Valuta:"), valuta_);
    d.red(SUrDet("Kurs:"), txtKurs);
    d.zavrsi();

    frmZavisni = new QWidget;
    frmZavisni->setObjectName(SUrDet("frmZavisni"));
    grdZavisniTroskovi = grid("grdZavisniTroskovi");
    grdZavisniTroskoviCisti = grid("grdZavisniTroskoviCisti");
    cmdUbaciRacun = dugmeUrDet("cmdUbaciRacun", "Ubaci račun");
    cmdSkloniRacun = dugmeUrDet("cmdSkloniRacun", "Skloni račun");
    QPushButton* cmdOtvoriRacun = dugmeUrDet("cmdOtvoriRacun", "Otvori račun");
    QPushButton* cmdUbaciTrosak = dugmeUrDet("cmdUbaciTrosak", "Ubaci trošak");
    QPushButton* cmdBrisiCist = dugmeUrDet("cmdBrisiCistTrosak", "Briši trošak");
    auto* zl = new QVBoxLayout(frmZavisni);
    zl->addWidget(
        new QLabel(SUrDet("Zavisni troškovi po drugim ulaznim računima (carina, špediter, "
                          "prevoznik i sl.):")));
    zl->addWidget(grdZavisniTroskovi);
    auto* zd = new QHBoxLayout;
    for (QPushButton* b : {cmdUbaciRacun, cmdSkloniRacun, cmdOtvoriRacun}) zd->addWidget(b);
    zd->addStretch();
    zl->addLayout(zd);
    zl->addWidget(new QLabel(SUrDet("Zavisni troškovi bez računa (eko taksa i sl.):")));
    zl->addWidget(grdZavisniTroskoviCisti);
    auto* zc = new QHBoxLayout;
    zc->addWidget(cmdUbaciTrosak);
    zc->addWidget(cmdBrisiCist);
    zc->addStretch();
    zl->addLayout(zc);

    frmOstali = new QWidget;
    frmOstali->setObjectName(SUrDet("frmOstali"));
    grdOstaliTroskovi = grid("grdOstaliTroskovi");
    QPushButton* cmdDodajTrosak = dugmeUrDet("cmdDodajTrosak", "Dodaj trošak");
    QPushButton* cmdBrisiTrosak = dugmeUrDet("cmdBrisiTrosak", "Briši trošak");
    auto* ol = new QVBoxLayout(frmOstali);
    ol->addWidget(grdOstaliTroskovi);
    auto* od = new QHBoxLayout;
    od->addWidget(cmdDodajTrosak);
    od->addWidget(cmdBrisiTrosak);
    od->addStretch();
    ol->addLayout(od);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(SUrDet("SSTab1"));
    // The order matters: Procitaj shows and hides tabs 1 to 3 by index, and Snimi jumps to tab 2.
    SSTab1->addTab(frmOsn, SUrDet("Osnovni podaci"));
    SSTab1->addTab(frmDevizniDeo, SUrDet("Devizni deo"));
    SSTab1->addTab(frmZavisni, SUrDet("Zavisni troškovi"));
    SSTab1->addTab(frmOstali, SUrDet("Ostali troškovi"));
    postaviTelo(SSTab1);

    connect(cmdPL, &QPushButton::clicked, this, &F_Ur_Det::cmdPL_Click);
    // The location has its own handler, because choosing one also decides about the warehouse. The
    // other three references need no such follow-up and use the common choose-or-clear step.
    connect(lager_->dugme(), &QPushButton::clicked, this, &F_Ur_Det::cmdLager_Click);
    for (VezaPolje* v : {magacin_, ugovor_, valuta_})
        connect(v->dugme(), &QPushButton::clicked, v, &VezaPolje::izaberiIliObrisi);
    connect(cmdUbaciRacun, &QPushButton::clicked, this, &F_Ur_Det::cmdUbaciRacun_Click);
    connect(cmdSkloniRacun, &QPushButton::clicked, this, &F_Ur_Det::cmdSkloniRacun_Click);
    connect(cmdOtvoriRacun, &QPushButton::clicked, this, &F_Ur_Det::cmdOtvoriRacun_Click);
    connect(cmdUbaciTrosak, &QPushButton::clicked, this, &F_Ur_Det::cmdUbaciTrosak_Click);
    connect(cmdBrisiCist, &QPushButton::clicked, this, &F_Ur_Det::cmdBrisiCistTrosak_Click);
    connect(cmdDodajTrosak, &QPushButton::clicked, this, &F_Ur_Det::cmdDodajTrosak_Click);
    connect(cmdBrisiTrosak, &QPushButton::clicked, this, &F_Ur_Det::cmdBrisiTrosak_Click);

    // The two dependent cost grids take typing only in the amount; their handlers read the new
    // value from the changed row and write it to the database.
    auto* mz = qobject_cast<RecordSetModel*>(grdZavisniTroskovi->model());
    mz->setIzmenljivaPolja({SUrDet("Zt_Iznos")});
    connect(mz, &RecordSetModel::izmenjeno, this, [this](int red, int) { zavisniIzmenjen(red); });
    auto* mc = qobject_cast<RecordSetModel*>(grdZavisniTroskoviCisti->model());
    mc->setIzmenljivaPolja({SUrDet("Zt_Iznos")});
    connect(mc, &RecordSetModel::izmenjeno, this, [this](int red, int) { cistIzmenjen(red); });
    // No editable columns are set here: napuniTroskove sets them at each filling, since they
    // depend on the lock. The column name goes along because the handler must tell an edited net
    // amount from an edited gross one.
    auto* mo = qobject_cast<RecordSetModel*>(grdOstaliTroskovi->model());
    connect(mo, &RecordSetModel::izmenjeno, this,
            [this, mo](int red, int k) { trosakIzmenjen(red, mo->imePolja(k)); });
}

// ---- opening

void F_Ur_Det::Procitaj() {
    // Everything is enabled first, because Procitaj runs a second time on the same dialog after a
    // foreign invoice is added.
    for (QWidget* w : {static_cast<QWidget*>(frmOsn), frmDevizniDeo, frmZavisni})
        w->setEnabled(true);
    // A missing id counts as adding even if EditMod says otherwise.
    const bool dodavanje = EditMod == 2 || Zur_Id == 0;
    if (dodavanje)
        podrazumevano();
    else
        ucitajRacun();
    // The currency tab is for foreign invoices only. The cost tabs need a stored invoice, since
    // their rows are written under its Zur_Id at once.
    SSTab1->setTabVisible(1, blnInostrani);
    SSTab1->setTabVisible(2, !dodavanje);
    SSTab1->setTabVisible(3, !dodavanje);
    if (EditMod == 0)
        for (QWidget* w : {frmDevizniDeo, frmZavisni}) w->setEnabled(false);
}

void F_Ur_Det::podrazumevano() {
    // A local copy goes into the call, so the dialog's own series stays as the caller set it,
    // whatever the call does with its argument.
    bool ino = blnInostrani;
    zapisUrDet(zur_) = UlazniRacun{};
    zur_.PostaviInicijalneVrednosti(ino);
    // A new invoice has no statement date and no rate yet.
    zur_.datDatIzj = QDateTime();
    forma::prikazi(*this, poljaUrDet(), kUlazniRacun, zapisUrDet(zur_));
    txtVrednost->setText(modRs::Formatiraj(zur_.dblVrednost, kIznosUrDet));
    // Must follow prikazi, which fills this box from the record as well.
    forma::prikaziVrednost(*this, kUlazniRacun, "Zur_Kurs", QString());  // no rate yet
    lblPL->clear();
    lblPL->setProperty("Tag", QString());
    lager_->postavi(modLager::DajPodrazumevaniZlgId().toInt(),
                    lager_->zaPrikaz(modLager::DajPodrazumevaniNazivLagera()));
    // A hidden button also drops the warehouse from the required fields in proveri.
    magacin_->dugme()->setVisible(modLager::ImaMagacine());
}

void F_Ur_Det::ucitajRacun() {
    if (!zur_.PostaviSvojstva(Zur_Id)) return;
    forma::prikazi(*this, poljaUrDet(), kUlazniRacun, zapisUrDet(zur_), &zur_.rsJedno);
    // The Tag is rebuilt from the stored ids in the form upisi reads back, so saving without
    // touching the supplier keeps it: id 128 becomes PL128 and returns as 128.
    if (zur_.lngPlId > 0) {
        lblPL->setProperty("Tag", QString(SUrDet("PL") + QString::number(zur_.lngPlId)));
        lblPL->setText(modFont::ZaPrikaz(zur_.strPL));
    } else if (zur_.lngFlId > 0) {
        lblPL->setProperty("Tag", QString(SUrDet("FL") + QString::number(zur_.lngFlId)));
        lblPL->setText(modFont::ZaPrikaz(zur_.strFl));
    }
    txtVrednost->setText(modRs::Formatiraj(zur_.dblVrednost, kIznosUrDet));
    // First as the invoice's blnMagacini asks, then hidden again below if the invoice is posted;
    // the other order would bring the button back for a posted one.
    magacin_->dugme()->setVisible(zur_.blnMagacini);
    // Posting takes away the buttons for location and warehouse and disables the VAT box and the
    // two buttons that put cost invoices in or take them out.
    const bool knj = zur_.blnKnj;
    lager_->dugme()->setVisible(!knj);
    if (knj) magacin_->dugme()->setVisible(false);
    chkPDV->setEnabled(!knj);
    cmdUbaciRacun->setEnabled(!knj);
    cmdSkloniRacun->setEnabled(!knj);
    napuniZavisne();
    napuniTroskove();
}

// ---- choices

void F_Ur_Det::cmdPL_Click() {
    // Choosing a legal person also sets the VAT box from that person's flag; a natural person
    // leaves the box as it is. Closing the chooser without a choice changes nothing.
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({2, QString()});
    if (r.Pl_Id > 0) {
        lblPL->setProperty("Tag", QString(SUrDet("PL") + QString::number(r.Pl_Id)));
        forma::prikaziVrednost(*this, kUlazniRacun, "Zur_PDV", r.blnPDV);
    } else if (r.Fl_Id > 0) {
        lblPL->setProperty("Tag", QString(SUrDet("FL") + QString::number(r.Fl_Id)));
    } else {
        return;
    }
    lblPL->setText(modFont::ZaPrikaz(r.Naziv));
}

void F_Ur_Det::cmdLager_Click() {
    // With a location already chosen the button clears it and opens nothing, so a change takes two
    // presses.
    if (lager_->id() > 0) return lager_->obrisi();
    F_Zlg_Izbor izbor;
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Zlg_Id <= 0) return;
    lager_->postavi(izbor.Zlg_Id, lager_->zaPrikaz(izbor.Zlg_Naziv));
    // At a location without warehouses an earlier choice is dropped, or it would be saved with the
    // new location. Hiding the button then lifts the warehouse rule in proveri.
    if (!izbor.Zlg_Magacini) magacin_->obrisi();
    magacin_->dugme()->setVisible(izbor.Zlg_Magacini);
}

// ---- checks and save

bool F_Ur_Det::proveri() {
    // Shows the message and gives false, so a failed check is one return. The checks on the typed
    // values come before the duplicate queries, and the first failure ends them.
    const auto greska = [](const QString& t) {
        modOpsti::PrikaziGresku(kNaslov, t);
        return false;
    };
    const QString rbr = forma::otkucano(*this, kUlazniRacun, "Zur_Red_Br");
    if (rbr.isEmpty()) return greska(porukaUrDet("Zur_Red_Br"));
    if (!JeCeoBroj(rbr)) return greska(SUrDet("Redni broj je neispravno unesen!"));
    const QString kalk = forma::otkucano(*this, kUlazniRacun, "Zur_Rbr_Kalk");
    if (!kalk.isEmpty() && !JeCeoBroj(kalk))
        return greska(SUrDet("Redni broj kalkulacije je neispravno unesen!"));
    // The declared rules in their order; the warehouse where the location keeps warehouses (its
    // button shown).
    UlazniRacun z;
    // A scratch record takes the values, so a refusal here leaves zur_ untouched.
    forma::procitaj(*this, poljaPravilaUrDet(), kUlazniRacun, z);
    // The names in braces are rules left out: the ordinal was checked above, and the warehouse
    // counts only while its button is shown. isHidden reports an explicit hide; isVisible would
    // also be false when the page is merely not the current tab.
    const QString pravilo = forma::prvoPravilo(
        z, kUlazniRacun, {"Zur_Red_Br", magacin_->dugme()->isHidden() ? "Mag_Id" : ""});
    if (!pravilo.isEmpty()) return greska(pravilo);
    const QString tag = lblPL->property("Tag").toString();
    if (tag.isEmpty()) return greska(SUrDet("Dobavlja~a niste uneli !"));
    const bool pravno = tag.startsWith(QLatin1String("PL"));
    const int partner = tag.mid(2).toInt();
    if (pravno) {
        clsPravnaLica_BUS p;
        // Domaci equal to blnInostrani means a mismatch: a domestic supplier (true) on a foreign
        // invoice (true), or a foreign one (false) on a domestic invoice (false). Natural persons
        // are not tested.
        if (p.Vidi(partner) && ImaTekuciSlog(p.rsJedno) &&
            DajLogickoPolja(p.rsJedno.value(SUrDet("Domaci"))) == blnInostrani)
            return greska(SUrDet(blnInostrani
                                     ? "Trebalo bi da odaberete dobavlja~a iz inostranstva!"
                                     : "Trebalo bi da odaberete dobavlja~a iz Srbije!"));
    }
    double kurs = 0, x = 0;
    // The result is kept and not acted on at once, so that on a foreign invoice with a currency a
    // blank or zero rate is reported as missing and a malformed one as badly entered. A domestic
    // invoice may leave the rate blank.
    const bool kursBroj = uBroj(*this, "Zur_Kurs", kurs);
    if (blnInostrani && (valuta_->id() <= 0 || (kursBroj && kurs == 0)))
        return greska(SUrDet("Kurs niste uneli !"));
    // The numbers the dialog does not check of its own: refused, never read as 0.
    if (!kursBroj) return greska(SUrDet("Kurs niste dobro uneli !"));
    if (!uBroj(*this, "Zur_Rabat", x)) return greska(SUrDet("Rabat niste dobro uneli !"));
    if (!uBroj(*this, "Zur_Zav_Tr", x)) return greska(SUrDet("Zavisni tro{ak niste dobro uneli !"));

    const QSqlDatabase db = modBaza::cnBaza();
    const int god = godinaUrDet(datumUrDet(*this, "Zur_Datum"));
    // The year is half open: for 2024 it runs from 1 January 2024 up to, but not including, 1
    // January 2025, so any time on 31 December still counts. A changed invoice leaves itself out
    // by its id, or it would clash with itself.
    const Sql::Vezivanja vRbr{{SUrDet("Kom"), sesija().lngKomId},
                              {SUrDet("Rbr"), TekstUCeoBroj(rbr)},
                              {SUrDet("Ino"), blnInostrani ? -1 : 0},
                              {SUrDet("Id"), EditMod == 2 ? 0 : Zur_Id},
                              {SUrDet("Od"), QDate(god, 1, 1).startOfDay()},
                              {SUrDet("Do"), QDate(god + 1, 1, 1).startOfDay()}};
    const bool rbrPostoji =
        Sql::skalar(
            db,
            SUrDet("SELECT COUNT(*) FROM Zu_Rac WHERE Kom_Id = :Kom AND Zur_Red_Br = :Rbr AND "
                   "Zur_Ino = :Ino AND Zur_Id <> :Id AND Zur_Datum_Knjizenja >= :Od AND "
                   "Zur_Datum_Knjizenja < :Do"),
            vRbr)
            .toInt() > 0;
    // Cleared at each attempt, since an earlier try may have set it; keeping the repeated number
    // in the question below sets it again.
    zur_.blnPonovljenRedniBroj = false;
    if (rbrPostoji) {
        modOpsti::PrikaziGresku(kNaslov, SUrDet("Redni broj ve} postoji !"));
        const int odg = modOpsti::PrikaziPoruku(
            5, 3, kNaslov, SUrDet("Ho}ete li da program izgeneri{e slede}i redni broj?"));
        if (odg == modOpsti::IzlazDa) {
            // Da only writes the next number into the box and stops the save, so the user sees the
            // number and saves again.
            std::vector<Uslov> u{{SUrDet("Zur_Datum_Knjizenja"), Sat::danas().year(), true},
                                 {SUrDet("Zur_Ino"), blnInostrani ? -1 : 0}};
            if (Zur_Id > 0 && EditMod != 2) u.push_back({SUrDet("Zur_Id"), Zur_Id, false, true});
            forma::prikaziVrednost(*this, kUlazniRacun, "Zur_Red_Br",
                                   DajSledeciBroj(SUrDet("Zu_Rac"), SUrDet("Zur_Red_Br"), u, true));
            return false;
        }
        // Ne goes on with the repeated number and marks the invoice as such; any other answer
        // abandons the save.
        if (odg != modOpsti::IzlazNe) return false;
        zur_.blnPonovljenRedniBroj = true;
    }
    // Over all firms: the same supplier's document number in the invoice date's year.
    const bool dokPostoji =
        Sql::skalar(db,
                    SUrDet("SELECT COUNT(*) FROM Zu_Rac WHERE ") +
                        (pravno ? SUrDet("Pl_Id = :P") : SUrDet("Fl_Id = :P")) +
                        SUrDet(" AND Zur_Br_Dok = :Br AND Zur_Id <> :Id AND Zur_Datum >= :Od AND "
                               "Zur_Datum < :Do"),
                    {{SUrDet("P"), partner},
                     {SUrDet("Br"), forma::procitajVrednost(*this, kUlazniRacun, "Zur_Br_Dok")},
                     {SUrDet("Id"), EditMod == 2 ? 0 : Zur_Id},
                     {SUrDet("Od"), QDate(god, 1, 1).startOfDay()},
                     {SUrDet("Do"), QDate(god + 1, 1, 1).startOfDay()}})
            .toInt() > 0;
    // A repeated document number is only a warning: Da lets the save go on, and any other answer
    // returns to the dialog with the typed data in place.
    if (dokPostoji) {
        modOpsti::PrikaziGresku(kNaslov, SUrDet("Ova kombinacija dobavlja~a i broja dokumenta ve} "
                                                "postoji !"));
        if (modOpsti::PrikaziPoruku(3, 3, kNaslov,
                                    SUrDet("Jeste li sigurni da ho}ete da snimite ovaj ra~un?")) !=
            modOpsti::IzlazDa)
            return false;
    }
    return true;
}

void F_Ur_Det::upisi() {
    forma::procitaj(*this, poljaUrDet(), kUlazniRacun, zapisUrDet(zur_));
    const QString tag = lblPL->property("Tag").toString();
    const int partner = tag.mid(2).toInt();
    if (tag.startsWith(QLatin1String("PL"))) {
        zur_.lngPlId = partner;
        // A changed invoice may go from a legal to a natural person or back. Zeroing the other id
        // keeps one supplier on it; a leftover lngPlId would win over lngFlId in ucitajRacun.
        if (EditMod != 2) zur_.lngFlId = 0;
    } else {
        zur_.lngFlId = partner;
        if (EditMod != 2) zur_.lngPlId = 0;
    }
    // The month of VAT goes as its 15th day.
    const QDateTime pdv = datumUrDet(*this, "Zur_Datum_PDV");
    // The day in the box is thrown away, so 1 March 2024 and 31 March 2024 both become 15 March
    // 2024. An empty box stays an invalid date.
    zur_.datDatumPDV =
        pdv.isValid() ? QDateTime(QDate(pdv.date().year(), pdv.date().month(), 15), QTime(0, 0))
                      : QDateTime();
    // The series is given once, at adding; a changed invoice keeps the one it was read with.
    if (EditMod == 2) zur_.blnInostrani = blnInostrani;
}

void F_Ur_Det::Snimi() {
    if (!proveri()) return;
    upisi();
    if (EditMod == 2) {
        const int id = zur_.Dodaj();
        if (id < 1) return;
        Zur_Id = id;
        if (!blnInostrani) return accept();
        // A foreign invoice goes on in the same dialog: from here it is a stored one being edited,
        // so a second Snimi changes it and does not add another. Procitaj must run before the
        // jump, since it makes the dependent costs tab visible and loads it.
        EditMod = 1;
        Procitaj();
        SSTab1->setCurrentIndex(2);
        return;
    }
    // A changed VAT flag rebuilds the split: its cost types are asked before the write.
    TipoviNeodbitnih tipovi;
    if (zur_.MenjaPDV(Zur_Id)) {
        try {
            // A separate object asks for the types, so zur_, which already holds the typed values,
            // is not disturbed. If the choice throws, the error is shown and the invoice is not
            // written.
            tipovi = clsZur().IzaberiTipoveTroskova(Zur_Id);
        } catch (const std::exception& e) {
            return modOpsti::PrijaviGresku(e, SUrDet("F_Ur_Det"), SUrDet("Snimi"));
        }
    }
    const int id = zur_.Izmeni(Zur_Id, tipovi);
    if (id == -1) return modOpsti::PrikaziGresku(kNaslov, SUrDet("Greska pri unosu"));
    if (id < 1) return;
    zur_.SabiranjeTroskova(id);
    Zur_Id = id;
    accept();
}

// ---- dependent costs

void F_Ur_Det::napuniZavisne() {
    namespace T = AdoTip;
    // The two record sets are copies built in memory, one for each grid. dodajRed fills them by
    // position, so its values must stand in the order of the fields declared here.
    RecordSet r = RecordSet::napravi({{SUrDet("Zt_Id"), T::adInteger, 4},
                                      {SUrDet("Zur_Id"), T::adInteger, 4},
                                      {SUrDet("Zur_Id_Trosak"), T::adInteger, 4},
                                      {SUrDet("Zur_Red_Br"), T::adInteger, 4},
                                      {SUrDet("Zur_Br_Dok"), T::adVarWChar, 70},
                                      {SUrDet("Pl_Naziv"), T::adVarWChar, 150},
                                      {SUrDet("Zur_Vrednost"), T::adDouble, 8},
                                      {SUrDet("Zur_Porez"), T::adDouble, 8},
                                      {SUrDet("Zt_Iznos"), T::adDouble, 8}});
    RecordSet c = RecordSet::napravi({{SUrDet("Zt_Id"), T::adInteger, 4},
                                      {SUrDet("Tur_Id"), T::adInteger, 4},
                                      {SUrDet("Tur_Naziv"), T::adVarWChar, 150},
                                      {SUrDet("Zt_Iznos"), T::adDouble, 8}});
    zavisni_.Izlistaj(Zur_Id);
    for (RecordSet& l = zavisni_.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        // The dialog adds rows with either a cost invoice or a cost type and 0 for the other, and
        // that decides the grid a row goes to.
        if (l.value(SUrDet("Zur_Id_Trosak")).toInt() > 0)
            r.dodajRed({l.value(SUrDet("Zt_Id")), l.value(SUrDet("Zur_Id_Robni")),
                        l.value(SUrDet("Zur_Id_Trosak")), l.value(SUrDet("Zur_Red_Br")),
                        l.value(SUrDet("Zur_Br_Dok")), l.value(SUrDet("Pl_Naziv")),
                        DajBrojPolja(l.value(SUrDet("Zur_Vrednost"))),
                        DajBrojPolja(l.value(SUrDet("Zur_Porez"))),
                        DajBrojPolja(l.value(SUrDet("Zt_Iznos")))});
        if (l.value(SUrDet("Tur_Id")).toInt() > 0)
            c.dodajRed({l.value(SUrDet("Zt_Id")), l.value(SUrDet("Tur_Id")),
                        l.value(SUrDet("Tur_NAZIV")), DajBrojPolja(l.value(SUrDet("Zt_Iznos")))});
    }
    r.zavrsiUcitavanje();
    c.zavrsiUcitavanje();
    StavkeRegistra::prikazi(grdZavisniTroskovi, r,
                            {kolonaUrDet("Zur_Red_Br", "Rbr. ra~.", 700),
                             kolonaUrDet("Zur_Br_Dok", "Br.dok. ra~una", 1300),
                             kolonaUrDet("Pl_Naziv", "Dobavlja~", 2500),
                             kolonaUrDet("Zur_Vrednost", "Iznos sa PDV", 1300, kIznosUrDet),
                             kolonaUrDet("Zur_Porez", "Iznos PDV", 1300, kIznosUrDet),
                             kolonaUrDet("Zt_Iznos", "Zavisni tro{ak (RSD)", 1500, kIznosUrDet)});
    StavkeRegistra::prikazi(grdZavisniTroskoviCisti, c,
                            {kolonaUrDet("Tur_Naziv", "Tip tro{ka", 3000),
                             kolonaUrDet("Zt_Iznos", "Iznos tro{ka (RSD)", 1500, kIznosUrDet)});
}

void F_Ur_Det::zavisniIzmenjen(int red) {
    auto* m = qobject_cast<RecordSetModel*>(grdZavisniTroskovi->model());
    RecordSet l = m->recordSet();
    l.setBookmark(m->bookmark(red));
    // A cost may not exceed the net value of the invoice it comes from: with 1200.00 including
    // 200.00 VAT the limit is 1000.00, so 1000.00 passes and 1000.01 is refused. The 0.005 absorbs
    // the floating-point error of the subtraction.
    const double iznos = ZaokruziNaParno(DajBrojPolja(l.value(SUrDet("Zt_Iznos"))), 2);
    const double granica = ZaokruziNaParno(DajBrojPolja(l.value(SUrDet("Zur_Vrednost"))), 2) -
                           ZaokruziNaParno(DajBrojPolja(l.value(SUrDet("Zur_Porez"))), 2);
    if (iznos > granica + 0.005) {
        modOpsti::PrikaziPoruku(0, 48, SUrDet("Zavisni tro{kovi"), SUrDet("Nemogu} iznos"));
    } else {
        zavisni_.Izmeni(l.value(SUrDet("Zt_Id")).toInt(),
                        DajBrojPolja(l.value(SUrDet("Zt_Iznos"))));
    }
    // Reading again also puts the stored amount back on the screen after a refusal.
    napuniZavisne();
}

void F_Ur_Det::cistIzmenjen(int red) {
    auto* m = qobject_cast<RecordSetModel*>(grdZavisniTroskoviCisti->model());
    RecordSet l = m->recordSet();
    l.setBookmark(m->bookmark(red));
    // No invoice stands behind such a cost, so there is no upper limit to compare with.
    zavisni_.Izmeni(l.value(SUrDet("Zt_Id")).toInt(), DajBrojPolja(l.value(SUrDet("Zt_Iznos"))));
    napuniZavisne();
}

void F_Ur_Det::cmdUbaciRacun_Click() {
    // The chooser is made by its name, and unique_ptr deletes it on each way out. The flag has to
    // be set before it is shown, and the choice is read from its property after it closes.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(SUrDet("F_UR_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("blnZaZavisneTroskove", true);
    Modalno::PrikaziModalno(f.get());
    const int izabran = f->property("Zur_Id").toInt();
    if (izabran <= 0) return;
    zavisni_.Dodaj(Zur_Id, izabran, 0);
    napuniZavisne();
}

void F_Ur_Det::cmdSkloniRacun_Click() {
    const int zt = StavkeRegistra::vrednost(grdZavisniTroskovi, "Zt_Id").toInt();
    if (zt <= 0) return;
    zavisni_.Brisi(zt);
    napuniZavisne();
}

void F_Ur_Det::cmdOtvoriRacun_Click() {
    const int trosak = StavkeRegistra::vrednost(grdZavisniTroskovi, "Zur_Id_Trosak").toInt();
    if (trosak <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(SUrDet("F_Ur_Knjiga_Det")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("EditMod", 1);
    f->setProperty("Zur_Id", trosak);
    Modalno::PrikaziModalno(f.get());
    // The opened invoice may have been changed, and its value and VAT are shown in this grid.
    napuniZavisne();
}

int F_Ur_Det::izaberiTipTroska() {
    // 0 stands both for a missing chooser, after its message, and for no choice; the callers stop
    // at 0 or less.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(SUrDet("F_Ur_Tip_Izbor")));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return 0;
    }
    Modalno::PrikaziModalno(f.get());
    return f->property("Tur_Id").toInt();
}

void F_Ur_Det::cmdUbaciTrosak_Click() {
    const int tur = izaberiTipTroska();
    if (tur <= 0) return;
    zavisni_.Dodaj(Zur_Id, 0, tur);
    napuniZavisne();
}

void F_Ur_Det::cmdBrisiCistTrosak_Click() {
    const int zt = StavkeRegistra::vrednost(grdZavisniTroskoviCisti, "Zt_Id").toInt();
    if (zt <= 0) return;
    zavisni_.Brisi(zt);
    napuniZavisne();
}

// ---- cost split

// Under full locking an invoice posted to the ledger keeps its split.
bool F_Ur_Det::troskoviZakljucani() {
    if (!sesija().blnPotpunoZakljucavanje) return false;
    // A fresh object reads the present state, so a posting made since the dialog was opened is
    // noticed and zur_ keeps its values.
    clsZur z;
    return z.PostaviSvojstva(Zur_Id) && z.blnKnjFin;
}

// Reads the split again, computes the net amounts and selects a row: utId if given, else the last
// one. The edit and add handlers pass the row they worked on, so the user stays on it.
void F_Ur_Det::napuniTroskove(int utId) {
    namespace T = AdoTip;
    RecordSet r = RecordSet::napravi({{SUrDet("Ut_Id"), T::adInteger, 4},
                                      {SUrDet("Tur_Id"), T::adInteger, 4},
                                      {SUrDet("Tr_Id"), T::adInteger, 4},
                                      {SUrDet("Oj_Id"), T::adInteger, 4},
                                      {SUrDet("Por_Id"), T::adInteger, 4},
                                      {SUrDet("Zur_Id_Ino"), T::adInteger, 4},
                                      {SUrDet("Tur_Naziv"), T::adVarWChar, 170},
                                      {SUrDet("Tr_Naziv"), T::adVarWChar, 70},
                                      {SUrDet("Por_Stopa"), T::adDouble, 8},
                                      {SUrDet("Tur_Odbija_PDV"), T::adBoolean, 1},
                                      {SUrDet("Iznos_Bez_PDV"), T::adDouble, 8},
                                      {SUrDet("Ut_Iznos"), T::adDouble, 8},
                                      {SUrDet("Ut_Porez"), T::adDouble, 8},
                                      {SUrDet("Zur_Red_Br"), T::adInteger, 4},
                                      {SUrDet("Ut_Ino_Porez"), T::adBoolean, 1},
                                      {SUrDet("Oj_Sifra"), T::adVarWChar, 10},
                                      {SUrDet("Oj_Naziv"), T::adVarWChar, 100},
                                      {SUrDet("Oj_Oznaka"), T::adVarWChar, 15}});
    troskovi_.Izlistaj(Zur_Id, 0);
    for (RecordSet& l = troskovi_.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        if (l.value(SUrDet("Tur_Id")).toInt() <= 0) continue;
        const QVariant stopa = l.value(SUrDet("Por_Stopa"));
        const double iznos = DajBrojPolja(l.value(SUrDet("Ut_Iznos")));
        const bool odbija = !DajTekstPolja(l.value(SUrDet("Tr_NAZIV"))).isEmpty() ||
                            DajLogickoPolja(l.value(SUrDet("Tur_Odbija_PDV")));
        // The net amount comes from the gross: 1200 at 20 percent gives 1200 * 100 / 120 = 1000. A
        // row without a rate gets an empty net cell and not a copy of the gross, which a rate of 0
        // would give.
        r.dodajRed(
            {l.value(SUrDet("Ut_Id")), l.value(SUrDet("Tur_Id")), l.value(SUrDet("Tr_Id")),
             l.value(SUrDet("Oj_Id")), l.value(SUrDet("Por_Id")), l.value(SUrDet("Zur_Id_Ino")),
             l.value(SUrDet("Tur_NAZIV")), l.value(SUrDet("Tr_NAZIV")), stopa, odbija ? -1 : 0,
             stopa.isNull() ? QVariant() : QVariant(iznos * 100 / (100 + stopa.toDouble())), iznos,
             DajBrojPolja(l.value(SUrDet("Ut_Porez"))), l.value(SUrDet("Zur_Red_Br")),
             DajLogickoPolja(l.value(SUrDet("Ut_Ino_Porez"))) ? -1 : 0, l.value(SUrDet("Oj_Sifra")),
             l.value(SUrDet("Oj_Naziv")), l.value(SUrDet("Oj_Oznaka"))});
    }
    r.zavrsiUcitavanje();
    if (utId <= 0 && r.RecordCount() > 0) {
        r.MoveLast();
        utId = r.value(SUrDet("Ut_Id")).toInt();
    }
    StavkeRegistra::prikazi(grdOstaliTroskovi, r,
                            {kolonaUrDet("Tur_Naziv", "Tip tro{ka", 2500),
                             kolonaUrDet("Por_Stopa", "Stopa", 700, kIznosUrDet),
                             kolonaUrDet("Tur_Odbija_PDV", "Odb. PDV", 600),
                             kolonaUrDet("Iznos_Bez_PDV", "Iznos bez PDV", 1300, kIznosUrDet),
                             kolonaUrDet("Ut_Iznos", "Iznos sa PDV", 1300, kIznosUrDet),
                             kolonaUrDet("Ut_Porez", "   PDV", 1300, kIznosUrDet)},
                            "Ut_Id", utId);
    // Set at each filling, so a split that has become locked turns read-only at the next one.
    qobject_cast<RecordSetModel*>(grdOstaliTroskovi->model())
        ->setIzmenljivaPolja(
            troskoviZakljucani()
                ? QStringList()
                : QStringList{SUrDet("Iznos_Bez_PDV"), SUrDet("Ut_Iznos"), SUrDet("Ut_Porez")});
}

void F_Ur_Det::trosakIzmenjen(int red, const QString& polje) {
    auto* m = qobject_cast<RecordSetModel*>(grdOstaliTroskovi->model());
    RecordSet l = m->recordSet();
    l.setBookmark(m->bookmark(red));
    const int utId = l.value(SUrDet("Ut_Id")).toInt();
    // Asked again, because the invoice may have been posted after the grid was filled; reading
    // again throws the typed value away.
    if (troskoviZakljucani()) return napuniTroskove(utId);
    const double stopa = DajBrojPolja(l.value(SUrDet("Por_Stopa")));
    double iznos = DajBrojPolja(l.value(SUrDet("Ut_Iznos")));
    // A typed net amount is turned back into the gross that Izmeni takes: 1000 at 20 percent gives
    // 120 * 1000 / 100 = 1200. After a change of the gross or the VAT, the gross is taken as it
    // stands.
    if (polje == QLatin1String("Iznos_Bez_PDV"))
        iznos = (100 + stopa) * DajBrojPolja(l.value(SUrDet("Iznos_Bez_PDV"))) / 100;
    const auto id = [&](const char* p) { return l.value(SUrDet(p)).toInt(); };
    troskovi_.Izmeni(utId, id("Tur_Id"), id("Tr_Id"), id("Oj_Id"), id("Por_Id"), id("Zur_Id_Ino"),
                     iznos, DajBrojPolja(l.value(SUrDet("Ut_Porez"))),
                     DajLogickoPolja(l.value(SUrDet("Ut_Ino_Porez"))));
    napuniTroskove(utId);
    zur_.SabiranjeTroskova(Zur_Id);
}

void F_Ur_Det::cmdDodajTrosak_Click() {
    if (troskoviZakljucani()) return;
    const int tur = izaberiTipTroska();
    if (tur <= 0) return;
    int por = 0;
    // The rate is asked for when the VAT box on the screen is ticked, saved or not. Without the
    // tick, or when no rate is chosen, por is 0 and the cost is added all the same.
    if (forma::procitajVrednost(*this, kUlazniRacun, "Zur_PDV").toBool()) {
        IzborOkvir izbor(F_Porez_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        por = izbor.property("Por_Id").toInt();
    }
    const int ut = troskovi_.Dodaj(Zur_Id, tur, 0, 0, por, 0, 0);
    // The new row is selected and the grid gets the focus, so the amount can be typed at once;
    // trosakIzmenjen then stores it.
    napuniTroskove(ut);
    grdOstaliTroskovi->setFocus();
}

void F_Ur_Det::cmdBrisiTrosak_Click() {
    const int ut = StavkeRegistra::vrednost(grdOstaliTroskovi, "Ut_Id").toInt();
    if (ut <= 0 || troskoviZakljucani()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslov,
                                SUrDet("Jeste li sigurni da ho}ete da obri{ete ovaj tro{ak?")) !=
        modOpsti::IzlazDa)
        return;
    troskovi_.Brisi(ut);
    // The deleted id is not passed, so the selection falls to the last remaining row.
    napuniTroskove();
    zur_.SabiranjeTroskova(Zur_Id);
}

}  // namespace zorel
