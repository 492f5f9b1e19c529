/*
 * Edits one incoming invoice: EditMod 0 only shows it, 1 changes it and 2 enters a new one. The
 * preparation step fills the controls from the record or with defaults, loads the cost rows and
 * then locks whatever posting forbids. Header edits stay in the controls until the save reads them
 * back, while a change to a cost row is written at once, followed by a reload of the rows and a
 * fresh total in the header. Cost rows hang on the invoice's id, so a new invoice is saved first
 * and the same dialog then goes on in change mode on the costs tab. The citanje_ flag is raised
 * while code fills the controls, so that their change handlers do not answer as if the user had
 * typed.
 */
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/knjiga/KarticaTroskova.h"
#include "purchasing/predracuni/PrebacivanjeUplata.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/avansi/Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kUlazniRacunKnjige = QStringLiteral("Ulazni ra~un");
const QString kIznosKnjige = QStringLiteral("##,##0.00");
// Both indexes must follow the order of the addTab calls in the constructor; pripremi and Snimi
// address the tabs by them.
constexpr int kTabTroskovi = 1;
constexpr int kTabDevizni = 2;

int idReda(const RecordSet& r, const char* k) {
    return int(DajBrojPolja(r.value(QLatin1String(k))));
}

// Builds the empty in-memory set behind the cost grid. OsveziTroskove fills it by position, so a
// field added or moved here has to be added or moved in its dodajRed call too.
RecordSet skupTroskova() {
    const auto i = [](const char* k) {
        return PoljeDefinicija{QLatin1String(k), AdoTip::adInteger, 4};
    };
    const auto t = [](const char* k, int n) {
        return PoljeDefinicija{QLatin1String(k), AdoTip::adVarWChar, n};
    };
    const auto d = [](const char* k) {
        return PoljeDefinicija{QLatin1String(k), AdoTip::adDouble, 8};
    };
    const auto b = [](const char* k) {
        return PoljeDefinicija{QLatin1String(k), AdoTip::adBoolean, 2};
    };
    return RecordSet::napravi({i("Ut_Id"), i("Tur_Id"), i("Tr_Id"), i("Oj_Id"), i("Por_Id"),
                               i("Zur_Id_Ino"), t("Tur_Naziv", 170), t("Tr_Naziv", 70),
                               d("Por_Stopa"), b("Tur_Odbija_PDV"), d("Iznos_Bez_PDV"),
                               d("Ut_Iznos"), d("Ut_Porez"), i("Zur_Red_Br"), b("Ut_Ino_Porez"),
                               t("Oj_Sifra", 10), t("Oj_Naziv", 100), t("Oj_Oznaka", 15)});
}

// A declared date box's date; none when it is empty.
QDateTime datumKnjige(const QWidget& forma, const char* kolona) {
    // An empty date box stands on 30.12.1899, so that day and anything before it counts as no
    // date.
    const QDateTime d = forma::procitajVrednost(forma, kZurKnjiga, kolona).toDateTime();
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime();
}

// The pre-invoice's payments moved onto the saved entry when the user agrees.
void prebaciUplate(int zuprId, int zurId) {
    if (modOpsti::PrikaziPoruku(3, 3, kUlazniRacunKnjige,
                                s("@elite li prebaciti uplate sa predra~una na ra~un ?")) ==
        modOpsti::IzlazDa)
        purchasing::predracuni::PrebaciUplateSaPredracuna(zuprId, zurId);
}

VezaPolje* vezaKnjige(const char* natpis, const char* dugme, const char* forma, const char* id,
                      const char* naziv, bool pretvori = true) {
    return new VezaPolje(natpis, dugme,
                         {QLatin1String(forma), QByteArray(id), QByteArray(naziv), pretvori});
}

}  // namespace

// Creates the controls, lays them out and connects the change signals last, so that setting up the
// boxes does not run the handlers.
F_Ur_Knjiga_Det::F_Ur_Knjiga_Det(QWidget* parent)
    : Detalj(s("F_Ur_Knjiga_Det"), s(" Ulazni racun"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    lblPL = new QLabel;
    lblPL->setObjectName(s("lblPL"));
    lblPL->setProperty("Tag", QString());
    cmdPL = new QPushButton(s("..."));
    cmdPL->setObjectName(s("cmdPL"));
    cmdPL->setAutoDefault(false);
    auto* dobavljac = new QWidget;
    auto* dl = new QHBoxLayout(dobavljac);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(lblPL, 1);
    dl->addWidget(cmdPL);
    lblPjDobavljaca =
        vezaKnjige("lblPjDobavljaca", "cmdPJDobavljaca", "F_PL_Izbor_PJ", "Pj_Id", "Pj_Naziv");
    lblTR = new QLabel(s("TR:"));
    lblTR->setObjectName(s("lblTR"));
    txtBrDok = polje("txtBrDok", 50);
    txtDelovodniBroj = polje("txtDelovodniBroj", 50);
    // The date that means "empty" for all five boxes. datumKnjige and Snimi test against the same
    // day, so the three places have to change together.
    const QDate bez(1899, 12, 30);
    dtpDatum = new DatumPolje(s("dtpDatum"), bez);
    dtpDatumPrijema = new DatumPolje(s("dtpDatumPrijema"), bez);
    dtpValuta = new DatumPolje(s("dtpValuta"), bez);
    txtDana = polje("txtDana", 6);
    dtpDatumKnjizenja = new DatumPolje(s("dtpDatumKnjizenja"), bez);
    dtpDatumPDV = new DatumPolje(s("dtpDatumPDV"), bez);
    // Only month and year can be seen here, so the day carries no meaning; Snimi sets it to the
    // 15th, and a box showing 03.2024 is stored as 15.3.2024.
    dtpDatumPDV->setDisplayFormat(s("MM.yyyy"));
    lblNacinPlacanja = vezaKnjige("lblNacinPlacanja", "cmdNacinPlacanja", "F_Nacin_Placanja_Izbor",
                                  "Npl_Id", "Npl_NAZIV");
    lblNacinPlacanja->naKlik(VezaPolje::Radnja::Izaberi);
    lblUgovor = vezaKnjige("lblUgovor", "cmdUgovor", "F_Ugovori_Izbor", "Ugo_Id", "Ugo_Naziv");
    lblUgovor->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    lblRN = vezaKnjige("lblRN", "cmdRN", "F_Radni_Nalog_Izbor", "Znl_Id", "Znl_Br_Dok", false);
    lblRN->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    lblOj = vezaKnjige("lblOj", "cmdOj", "F_OJ_Izbor", "Oj_Id", "Oj_Naziv");
    // A click on a unit already chosen clears it; only an empty one opens the choice, with
    // blnSektori switched off on the choice form before it is used.
    lblOj->naKlik(this, [this] {
        if (lblOj->id() != 0) return lblOj->obrisi();
        lblOj->izaberiSa([](QObject* f) { f->setProperty("blnSektori", false); });
    });
    lblUP = vezaKnjige("lblUP", "cmdUP", "F_UP_Izbor", "Zupr_Id", "Zupr_Br_Dok");
    lblUP->naKlik(this, [this] { cmdUP_Click(); });
    chkPDV = new QCheckBox(s(" (da li je dobavlja~ u PDV-u)"));
    chkPDV->setObjectName(s("chkPDV"));
    chkObracunatPDV = new QCheckBox;
    chkObracunatPDV->setObjectName(s("chkObracunatPDV"));
    chkStorno = new QCheckBox(s(" (storno ili stornirani dokument)"));
    chkStorno->setObjectName(s("chkStorno"));
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));
    lblTur = vezaKnjige("lblTur", "cmdTur", "F_Ur_Tip_Izbor", "Tur_Id", "Tur_NAZIV");
    lblTur->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    txtVrednost = polje("txtVrednost", 20);
    lblPorez = vezaKnjige("lblPorez", "cmdPorez", "F_Porez_Izbor", "Por_Id", "Por_Opis");
    lblPorez->naKlik(this, [this] { cmdPorez_Click(); });
    txtPorez = polje("txtPorez", 20);
    lblPjDobavljaca->naKlik(this, [this] { cmdPJDobavljaca_Click(); });

    RedoviForme r(frmOsn);
    r.red(s("Redni broj:"), txtRbr);
    r.red(QString::fromUtf8("Dobavljač:"), dobavljac);
    r.red(s("PJ:"), lblPjDobavljaca);
    r.red(QString(), lblTR);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(s("Delovodni broj:"), txtDelovodniBroj);
    r.red(QString::fromUtf8("Datum računa:"), dtpDatum);
    r.red(s("Datum prijema:"), dtpDatumPrijema);
    r.red(s("Datum valute:"), dtpValuta);
    r.red(s("Dana:"), txtDana);
    r.red(QString::fromUtf8("Datum knjiženja:"), dtpDatumKnjizenja);
    r.red(s("Mesec PDV:"), dtpDatumPDV);
    r.red(QString::fromUtf8("Način plaćanja:"), lblNacinPlacanja);
    r.red(s("Ugovor:"), lblUgovor);
    r.red(s("Radni nalog:"), lblRN);
    r.red(s("Org. jed.:"), lblOj);
    r.red(QString::fromUtf8("Predračun:"), lblUP);
    r.red(s("PDV:"), chkPDV);
    r.red(s("Obra~unat PDV:"), chkObracunatPDV);
    r.red(s("Storno:"), chkStorno);
    r.red(s("Napomena:"), txtNapomena);
    r.red(QString::fromUtf8("Tip troška:"), lblTur);
    r.red(s("Vrednost:"), txtVrednost, s("(sa porezom) din"));
    r.red(s("Poreska stopa:"), lblPorez);
    r.red(s("Iznos poreza:"), txtPorez, s("din"));
    r.zavrsi();

    // kartica_ is the owner of the cost card; the members copied from it below are plain shortcuts
    // to its controls and its model.
    kartica_ = std::make_unique<KarticaTroskova>(this, "frmTroskovi");
    frmTroskovi = kartica_->okvir;
    cmdDodaj = kartica_->cmdDodaj;
    cmdBrisi = kartica_->cmdBrisi;
    grdTroskovi = kartica_->grdTroskovi;
    modelTroskova_ = kartica_->model;
    // Collects pointers to header controls, so it has to run after every one of them has been
    // created. The rules for VAT, totals and locking then go through zaglavlje_.
    zaglavlje_ = {
        txtVrednost, txtPorez, chkPDV, lblTur, lblPorez, this, forma::poljaForme(kZurKnjiga)};

    frmDevizni = new QGroupBox;
    frmDevizni->setObjectName(s("frmDevizni"));
    lblValuta = vezaKnjige("lblValuta", "cmdValuta", "F_Valute_Izbor", "Val_Id", "Val_NAZIV");
    lblValuta->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    txtKurs = polje("txtKurs", 20);
    chkReeksport = new QCheckBox;
    chkReeksport->setObjectName(s("chkReeksport"));
    txtInoOsnovica = polje("txtInoOsnovica", 20);
    RedoviForme dev(frmDevizni);
    dev.red(s("Valuta:"), lblValuta);
    dev.red(s("Kurs:"), txtKurs);
    dev.red(s("Reeksport:"), chkReeksport);
    dev.red(s("Osnovica:"), txtInoOsnovica, s("( osnovica za PDV pri uvozu )"));
    dev.zavrsi();

    SSTab = new QTabWidget;
    SSTab->setObjectName(s("SSTab"));
    SSTab->addTab(frmOsn, s("Osnovni podaci"));
    SSTab->addTab(frmTroskovi, QString::fromUtf8("Troškovi"));
    SSTab->addTab(frmDevizni, s("Devizni deo"));
    postaviTelo(SSTab);
    snimiNaEnter(txtNapomena);

    connect(cmdPL, &QPushButton::clicked, this, &F_Ur_Knjiga_Det::cmdPL_Click);
    connect(cmdDodaj, &QPushButton::clicked, this, &F_Ur_Knjiga_Det::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_Ur_Knjiga_Det::cmdBrisi_Click);
    connect(txtDana, &QLineEdit::textChanged, this, &F_Ur_Knjiga_Det::danaPromenjeno);
    connect(dtpDatum, &QDateEdit::dateChanged, this, &F_Ur_Knjiga_Det::datumPromenjen);
    connect(dtpValuta, &QDateEdit::dateChanged, this, &F_Ur_Knjiga_Det::datumPromenjen);
    connect(chkPDV, &QCheckBox::toggled, this, &F_Ur_Knjiga_Det::pdvPromenjen);
    connect(modelTroskova_, &RecordSetModel::izmenjeno, this, &F_Ur_Knjiga_Det::izmenjenaCelija);
    // Cells of the cost grid act as buttons: the click passes on the field name rather than the
    // column number, so DugmeTroska does not depend on the order of the columns.
    connect(grdTroskovi, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        DugmeTroska(modelTroskova_->imePolja(i.column()), i.row());
    });
}

// Defined here, where KarticaTroskova.h is included, because std::unique_ptr needs the complete
// type to delete the card.
F_Ur_Knjiga_Det::~F_Ur_Knjiga_Det() = default;

RecordSet& F_Ur_Knjiga_Det::rsTroskovi() { return modelTroskova_->recordSet(); }

void F_Ur_Knjiga_Det::Procitaj() { pripremi(); }

// Runs from Procitaj and again from Snimi once a new invoice has its id. It therefore starts by
// enabling all three tabs, which undoes the closed costs tab of the new mode, and it depends on
// EditMod and Zur_Id being set beforehand.
void F_Ur_Knjiga_Det::pripremi() {
    for (int i = 0; i < 3; ++i) SSTab->setTabEnabled(i, true);
    SSTab->setCurrentIndex(0);
    if (EditMod == 2) {
        novi();
        // Cost rows are added under Zur_Id, which a new invoice gets only when it is saved.
        SSTab->setTabEnabled(kTabTroskovi, false);
    } else {
        prikaziRacun();
        // In change mode the supplier of an invoice with blnKnjFin set cannot be exchanged,
        // whichever locking rule applies below.
        cmdPL->setVisible(EditMod != 1 || !blnKnjFin);
    }
    frmTroskovi->setEnabled(EditMod != 0);
    frmDevizni->setEnabled(EditMod != 0);
    if (EditMod != 2) {
        OsveziTroskove();
        // The first argument is false: opening an invoice shows the totals of its rows but writes
        // nothing to the header record.
        SaberiTroskove(false, true, true);
    }
    SSTab->setTabVisible(kTabDevizni, blnInostrani);
    const bool slozeni = EditMod != 2 && zur_.DaLiRacunImaSlozeneTroskove(Zur_Id);
    zaglavlje_.zakljucajSlozene(slozeni);
    if (EditMod == 1) {
        // Two locking rules. Under blnPotpunoZakljucavanje the whole basic tab is frozen, but only
        // by blnKnjRob; otherwise either kind of posting locks the header through
        // zakljucajKnjizene. The costs tab stays enabled in both cases, and its goods rows are
        // guarded one by one by zakljucanaRoba.
        if (sesija().blnPotpunoZakljucavanje) {
            if (blnKnjRob) frmOsn->setEnabled(false);
        } else if (blnKnjRob || blnKnjFin) {
            zaglavlje_.zakljucajKnjizene();
        }
    }
}

void F_Ur_Knjiga_Det::novi() {
    // Held up to the end of the method: the dates and the VAT box filled below would otherwise set
    // off the handlers for days and VAT halfway through.
    citanje_ = true;
    // Has to come before the blank record is built, because the ordinal shown to the user is
    // copied from zur_ afterwards.
    zur_.PostaviInicijalneVrednosti(blnInostrani);
    lblPL->setProperty("Tag", QString());
    lblPL->clear();
    lblTR->setText(s("TR:"));
    // Every date today, payment by transfer, the amounts empty and the rate and base at 0.
    clsZurKnjiga nov;
    nov.lngRedBr = zur_.lngRedBr;
    // The id and the name of the payment method are set as a pair without a lookup, so they must
    // go on naming the same record.
    nov.lngNplId = 1;
    nov.strNpl = s("Virmanski");
    nov.datDatum = nov.datDatumPrijema = nov.datValuta = nov.datDatumKnjizenja = nov.datDatumPDV =
        Sat::danas().startOfDay();
    forma::obrisi(*this, kZurKnjiga);
    forma::prikazi(*this, kZurKnjiga, nov, true, true, {"txtVrednost", "txtPorez", "txtKurs"});
    forma::prikaziVrednost(*this, kZurKnjiga, "Zur_Kurs", 0.0, "##,##0.00");
    txtDana->setText(s("0"));
    // Called by hand because QCheckBox::toggled is emitted only when the state changes, and the
    // box may already stand as the defaults want it.
    pdvPromenjen();
    lngZuprIdPocetni = 0;
    citanje_ = false;
}

void F_Ur_Knjiga_Det::prikaziRacun() {
    // With no id, or when the record cannot be read, the controls get the defaults of a blank
    // invoice instead of the values of the one shown before.
    if (Zur_Id == 0 || !zur_.PostaviSvojstva(Zur_Id)) return novi();
    citanje_ = true;
    const auto p = [](const QString& t) { return modFont::UnicodeUWin(t); };
    // A legal person takes precedence over a natural one. The Tag gets the kind and the id in one
    // text, such as "PL12" or "FL7", which tagDobavljaca takes apart again.
    if (zur_.lngPlId > 0) {
        lblPL->setProperty("Tag", QString(s("PL") + QString::number(zur_.lngPlId)));
        lblPL->setText(p(zur_.strPL));
    } else if (zur_.lngFlId > 0) {
        lblPL->setProperty("Tag", QString(s("FL") + QString::number(zur_.lngFlId)));
        lblPL->setText(p(zur_.strFl));
    } else {
        lblPL->setProperty("Tag", QString());
        lblPL->clear();
    }
    forma::prikazi(*this, kZurKnjiga, zur_);
    // The rate button and the tax amount are offered only when the invoice carries the VAT flag.
    lblPorez->dugme()->setVisible(zur_.blnPDV);
    txtPorez->setEnabled(zur_.blnPDV);
    postaviTR(zur_.lngPlId);
    // Keeps the pre-invoice linked at opening, with 0 for none, so that Snimi can tell a newly
    // linked one from one whose payments were already asked about.
    lngZuprIdPocetni = zur_.lngZuprId > 0 ? zur_.lngZuprId : 0;
    // The flag has to fall before the next call, since datumPromenjen returns at once while it is
    // up and the days box would keep its old number.
    citanje_ = false;
    datumPromenjen();
}

void F_Ur_Knjiga_Det::postaviTR(int plId) {
    lblTR->setText(unosKnjige::TekuciRacunDobavljaca(plId));
}

// Gives the supplier's id only if the Tag is of the kind asked for: "PL12" yields 12 for a legal
// person and 0 for a natural one, and an empty Tag yields 0 for both. At most one of the two ids
// can thus be positive.
int F_Ur_Knjiga_Det::tagDobavljaca(bool pravno) const {
    const QString tag = lblPL->property("Tag").toString();
    if (!tag.startsWith(pravno ? s("PL") : s("FL"))) return 0;
    return tag.mid(2).toInt();
}

// ---- Days to pay, the VAT month, the VAT flag

void F_Ur_Knjiga_Det::danaPromenjeno() {
    if (citanje_) return;
    const QString t = txtDana->text().trimmed();
    if (!t.isEmpty() && !JeCeoBroj(t)) return;
    const QDateTime datum = datumKnjige(*this, "Zur_Datum");
    if (!datum.isValid()) return;
    // Without the flag the new due date would call datumPromenjen, which writes the days box back
    // while the user is still typing in it; an emptied box would at once turn into 0.
    citanje_ = true;
    forma::prikaziVrednost(*this, kZurKnjiga, "Zur_Valuta",
                           datum.addDays(t.isEmpty() ? 0 : TekstUCeoBroj(t)));
    citanje_ = false;
}

// The reverse of danaPromenjeno: a change of either date keeps both dates and recounts the days,
// so 10 March and 25 March give 15. A due date before the invoice date gives a negative number.
void F_Ur_Knjiga_Det::datumPromenjen() {
    if (citanje_) return;
    const QDateTime datum = datumKnjige(*this, "Zur_Datum"),
                    valuta = datumKnjige(*this, "Zur_Valuta");
    if (!datum.isValid() || !valuta.isValid()) return;
    citanje_ = true;
    txtDana->setText(QString::number(datum.date().daysTo(valuta.date())));
    citanje_ = false;
}

void F_Ur_Knjiga_Det::pdvPromenjen() { zaglavlje_.pdvPromenjen(citanje_); }

// ---- Choice buttons

void F_Ur_Knjiga_Det::cmdPL_Click() {
    const RezultatIzboraPLFL r = F_PLFL_Izbor::Izaberi({2, QString()});
    if (r.Pl_Id > 0) {
        // Choosing the same legal person again changes nothing, so the unit already picked and a
        // VAT flag set by hand survive.
        if (tagDobavljaca(true) == r.Pl_Id) return;
        lblPL->setProperty("Tag", QString(s("PL") + QString::number(r.Pl_Id)));
        lblPL->setText(modFont::ZaPrikaz(r.Naziv));
        forma::prikaziVrednost(*this, kZurKnjiga, "Zur_PDV", r.blnPDV);
        postaviTR(r.Pl_Id);
        // The unit was chosen among those of the previous supplier, so it cannot stay with the new
        // one.
        lblPjDobavljaca->obrisi();
    } else if (r.Fl_Id > 0) {
        lblPL->setProperty("Tag", QString(s("FL") + QString::number(r.Fl_Id)));
        lblPL->setText(modFont::ZaPrikaz(r.Naziv));
        lblTR->clear();
        lblPjDobavljaca->obrisi();
    }
}

// The choice is narrowed to the units of the chosen legal person, so the button does nothing for a
// natural person or before a supplier is chosen. With a unit already set, the click clears it.
void F_Ur_Knjiga_Det::cmdPJDobavljaca_Click() {
    if (lblPjDobavljaca->id() != 0) return lblPjDobavljaca->obrisi();
    const int pl = tagDobavljaca(true);
    if (pl <= 0) return;
    lblPjDobavljaca->izaberiSa([pl](QObject* f) { f->setProperty("Pl_Id", pl); });
}

// Pre-invoices have legal-person suppliers only: nothing for a natural person.
void F_Ur_Knjiga_Det::cmdUP_Click() {
    if (lblUP->id() != 0) return lblUP->obrisi();
    const int pl = tagDobavljaca(true);
    if (pl <= 0) return;
    lblUP->izaberi("lngPlId", pl);
}

void F_Ur_Knjiga_Det::cmdPorez_Click() { zaglavlje_.izaberiStopu(QString()); }

// ---- Cost rows

void F_Ur_Knjiga_Det::OsveziTroskove() {
    clsTroskovi t;
    t.Izlistaj(Zur_Id, 0);
    RecordSet r = skupTroskova();
    for (RecordSet& l = t.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        const auto v = [&](const char* k) { return l.value(QLatin1String(k)); };
        // The amount without tax is derived, not read: 1200 at a rate of 20 gives 1200 * 100 / 120
        // = 1000, and with a rate of 0 it equals the full amount.
        const double stopa = DajBrojPolja(v("Por_Stopa")), iznos = DajBrojPolja(v("Ut_Iznos"));
        const bool roba = idReda(l, "Tr_Id") > 0;
        // The values go in by position, in the field order of skupTroskova. A row with a goods
        // type is shown as deducting VAT whatever the flag of the cost type says.
        r.dodajRed({v("Ut_Id"), v("Tur_Id"), v("Tr_Id"), v("Oj_Id"), v("Por_Id"), v("Zur_Id_Ino"),
                    v("Tur_NAZIV"), v("Tr_NAZIV"), v("Por_Stopa"),
                    roba || DajLogickoPolja(v("Tur_Odbija_PDV")), iznos * 100 / (100 + stopa),
                    v("Ut_Iznos"), v("Ut_Porez"), v("Zur_Red_Br"),
                    DajLogickoPolja(v("Ut_Ino_Porez")), v("Oj_Sifra"), v("Oj_Naziv"),
                    v("Oj_Oznaka")});
    }
    r.zavrsiUcitavanje();
    kartica_->prikazi(r);
    const int d = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(grdTroskovi,
                         {{s("Tur_Naziv"), s("Tip tro{ka"), 1800},
                          {s("Tr_Naziv"), s("Tip robe"), 1500},
                          {s("Oj_Sifra"), s("OJ"), 700},
                          {s("Por_Stopa"), s("Stopa"), 700},
                          {s("Tur_Odbija_PDV"), s("Odb. PDV"), 800},
                          {s("Iznos_Bez_PDV"), s("Iznos bez PDV"), 1300, true, d, kIznosKnjige},
                          {s("Ut_Iznos"), s("Iznos sa PDV"), 1300, true, d, kIznosKnjige},
                          {s("Ut_Porez"), s("   PDV"), 1100, true, d, kIznosKnjige},
                          {s("Ut_Ino_Porez"), s("Ino PDV"), 700},
                          {s("Zur_Red_Br"), s("Rbr. ino ra~una"), 1000}});
    // Only the three amounts are typed into the grid; the other changeable columns react to a
    // click in DugmeTroska.
    modelTroskova_->setIzmenljivaPolja({s("Iznos_Bez_PDV"), s("Ut_Iznos"), s("Ut_Porez")});
    if (r.RecordCount() > 0)
        grdTroskovi->setCurrentIndex(modelTroskova_->index(r.RecordCount() - 1, 0));
}

// Totals the cost rows and, as the flags ask, writes the sum to the header record, shows it and
// adjusts the header's buttons.
void F_Ur_Knjiga_Det::SaberiTroskove(bool snimi, bool prikazi, bool dugmad) {
    const unosKnjige::ZbirTroskova z = unosKnjige::SaberiTroskove(Zur_Id);
    // Without cost rows the header is left as it stands, so an invoice entered with just a value
    // and a cost type keeps them.
    if (!z.imaRedova) return;
    if (snimi) unosKnjige::SnimiZbirTroskova(Zur_Id, z);
    if (prikazi) {
        // Reread after the save above, so that zur_ holds the new totals. This overwrites the
        // fields of zur_, but header edits still waiting in the controls are not lost, since Snimi
        // reads them from there.
        zur_.PostaviSvojstva(Zur_Id);
        citanje_ = true;
        zaglavlje_.prikaziZbir(z, zur_.lngTurId, zur_.lngPorId);
        forma::prikaziPolje(*this, kZurKnjiga, zur_, "Zur_PDV");
        citanje_ = false;
    }
    if (dugmad) zaglavlje_.dugmadZbira(z);
}

// Locks goods rows only, and only when goods posting and full locking apply together; rows with a
// cost type can still be changed on the same invoice.
bool F_Ur_Knjiga_Det::zakljucanaRoba(const RecordSet& r) const {
    return idReda(r, "Tr_Id") > 0 && blnKnjRob && sesija().blnPotpunoZakljucavanje;
}

// Writes the whole row under its Ut_Id, whichever field was changed. Iznos_Bez_PDV is not among
// the values, so a change to it must be turned into Ut_Iznos before this call.
void F_Ur_Knjiga_Det::upisiTrosak(RecordSet& r) {
    clsTroskovi().Izmeni(idReda(r, "Ut_Id"), idReda(r, "Tur_Id"), idReda(r, "Tr_Id"),
                         idReda(r, "Oj_Id"), idReda(r, "Por_Id"), idReda(r, "Zur_Id_Ino"),
                         DajBrojPolja(r.value(s("Ut_Iznos"))), DajBrojPolja(r.value(s("Ut_Porez"))),
                         DajLogickoPolja(r.value(s("Ut_Ino_Porez"))));
}

void F_Ur_Knjiga_Det::naTrosak(int utId) { kartica_->naRed("Ut_Id", utId); }

void F_Ur_Knjiga_Det::cmdDodaj_Click() {
    // A row carries either a cost type or a goods type. The cost type is offered first, cancelling
    // it leads to the goods type, and cancelling both adds nothing.
    int tur = IzaberiId("F_Ur_Tip_Izbor", "Tur_Id"), tr = 0;
    if (tur <= 0) {
        // Under full locking an invoice with posted goods takes no further goods rows, so the
        // second choice is not opened.
        if (blnKnjRob && sesija().blnPotpunoZakljucavanje) return;
        tr = IzaberiId("F_Tip_Robe_Izbor", "Tr_Id");
        if (tr <= 0) return;
        tur = 0;
    }
    // The rate is asked for only when the VAT box on screen is ticked, whether or not that state
    // has been saved; otherwise the row goes in with rate id 0.
    const int por = forma::procitajVrednost(*this, kZurKnjiga, "Zur_PDV").toBool()
                        ? IzaberiId("F_Porez_Izbor", "Por_Id")
                        : 0;
    clsTroskovi().Dodaj(Zur_Id, tur, tr, 0, por, 0, 0);
    OsveziTroskove();
    SaberiTroskove(true, true, true);
    grdTroskovi->setFocus();
}

void F_Ur_Knjiga_Det::cmdBrisi_Click() {
    const QModelIndex i = grdTroskovi->currentIndex();
    if (rsTroskovi().RecordCount() == 0 || !i.isValid()) return;
    RecordSet r = rsTroskovi();
    // The grid row is turned into a record through the model's bookmark, because the current
    // record of the set need not be the row the user stands on.
    r.setBookmark(modelTroskova_->bookmark(i.row()));
    if (zakljucanaRoba(r)) return;
    if (modOpsti::PrikaziPoruku(3, 3, kUlazniRacunKnjige,
                                s("Jeste li sigurni da ho}ete da obri{ete ovaj tro{ak?")) ==
        modOpsti::IzlazNe)
        return;
    clsTroskovi().Brisi(idReda(r, "Ut_Id"));
    OsveziTroskove();
    SaberiTroskove(true, true, true);
}

void F_Ur_Knjiga_Det::izmenjenaCelija(int red, int kolona) {
    RecordSet r = rsTroskovi();
    r.setBookmark(modelTroskova_->bookmark(red));
    // Taken before the reload, which replaces the rows; naTrosak uses it to bring the cursor back
    // to the edited row.
    const int utId = idReda(r, "Ut_Id");
    if (!zakljucanaRoba(r)) {
        // A typed net amount is turned into the gross one that is stored: 1000 at a rate of 20
        // gives 120 * 1000 / 100 = 1200. The reload then derives the net amount from it again.
        if (modelTroskova_->imePolja(kolona) == QLatin1String("Iznos_Bez_PDV"))
            r.setValue(s("Ut_Iznos"), (100 + DajBrojPolja(r.value(s("Por_Stopa")))) *
                                          DajBrojPolja(r.value(s("Iznos_Bez_PDV"))) / 100);
        upisiTrosak(r);
    }
    // Runs for a locked row too: nothing was written for it, so the reload puts the stored values
    // back over what was typed.
    OsveziTroskove();
    if (zakljucanaRoba(r)) return;
    naTrosak(utId);
    SaberiTroskove(true, true, true);
}

void F_Ur_Knjiga_Det::DugmeTroska(const QString& polje, int red) {
    static const QStringList dugmad{s("Ut_Ino_Porez"), s("Tur_Naziv"), s("Tr_Naziv"),
                                    s("Oj_Sifra"),     s("Por_Stopa"), s("Zur_Red_Br")};
    // Clicks on the amount columns end here, as those cells are edited in place.
    if (!dugmad.contains(polje) || rsTroskovi().RecordCount() == 0 || EditMod == 0) return;
    RecordSet r = rsTroskovi();
    r.setBookmark(modelTroskova_->bookmark(red));
    if (zakljucanaRoba(r)) return OsveziTroskove();
    const int utId = idReda(r, "Ut_Id");
    // Lets the user choose an id and puts it in the row; a cancelled choice returns false and the
    // row is not written. The field named by `brisi` is emptied along with it, which is how
    // choosing a cost type removes the goods type and the other way round.
    const auto uzmi = [&](const char* forma, const char* id, const char* kolona,
                          const char* brisi = nullptr) {
        const int izabran = IzaberiId(forma, id);
        if (izabran <= 0) return false;
        r.setValue(QLatin1String(kolona), izabran);
        if (brisi) r.setValue(QLatin1String(brisi), QVariant());
        return true;
    };
    // For fields that may stay empty: a click on a filled one empties it without opening a choice,
    // and a click on an empty one opens it.
    const auto prekidac = [&](const char* kolona, const char* forma, const char* id) {
        if (idReda(r, kolona) > 0) {
            r.setValue(QLatin1String(kolona), QVariant());
            return true;
        }
        return uzmi(forma, id, kolona);
    };
    bool izmena = false;
    if (polje == QLatin1String("Ut_Ino_Porez")) {
        r.setValue(s("Ut_Ino_Porez"), !DajLogickoPolja(r.value(s("Ut_Ino_Porez"))));
        izmena = true;
    } else if (polje == QLatin1String("Tur_Naziv")) {
        izmena = uzmi("F_Ur_Tip_Izbor", "Tur_Id", "Tur_Id", "Tr_Id");
    } else if (polje == QLatin1String("Tr_Naziv")) {
        izmena = uzmi("F_Tip_Robe_Izbor", "Tr_Id", "Tr_Id", "Tur_Id");
    } else if (polje == QLatin1String("Oj_Sifra")) {
        izmena = prekidac("Oj_Id", "F_OJ_Izbor", "Oj_Id");
    } else if (polje == QLatin1String("Por_Stopa")) {
        izmena = prekidac("Por_Id", "F_Porez_Izbor", "Por_Id");
    } else {
        izmena = prekidac("Zur_Id_Ino", "F_UR_Izbor", "Zur_Id");
    }
    // The row has to be written before the totals are taken, because they are worked out from the
    // invoice's id and not from the set in the grid.
    if (izmena) upisiTrosak(r);
    SaberiTroskove(true, true, true);
    OsveziTroskove();
    naTrosak(utId);
}

// ---- Checks and save

bool F_Ur_Knjiga_Det::ProveriUnos() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kUlazniRacunKnjige, QLatin1String(t));
        return false;
    };
    const int pl = tagDobavljaca(true), fl = tagDobavljaca(false);
    if (pl <= 0 && fl <= 0) return greska("Dobavlja~a niste uneli !");
    if (forma::otkucano(*this, kZurKnjiga, "Zur_Br_Dok").isEmpty())
        return greska("Broj dokumenta niste uneli !");
    const QDateTime datum = datumKnjige(*this, "Zur_Datum");
    if (!datum.isValid()) return greska("Datum niste uneli !");
    if (!JeBroj(forma::otkucano(*this, kZurKnjiga, "Zur_Vrednost")))
        return greska("Neispravna vrednost !");
    // An existing invoice keeps the series stored with it; only a new one takes that of the
    // dialog.
    const bool ino = EditMod == 2 ? blnInostrani : zur_.blnInostrani;
    // The match between supplier and series is checked for legal persons only, and is skipped when
    // the supplier's record cannot be read.
    if (pl > 0) {
        clsPravnaLica_BUS p;
        if (p.Vidi(pl) && ImaTekuciSlog(p.rsJedno)) {
            const bool domaci = DajLogickoPolja(p.rsJedno.value(s("Domaci")));
            if (domaci && ino) return greska("U|ite u (kroz selekciju) u doma}e ra~une!");
            if (!domaci && !ino) return greska("U|ite u (kroz selekciju) u inostrane ra~une!");
        }
    }
    if (ino) {
        if (lblValuta->id() <= 0) return greska("Niste uneli stranu valutu !");
        if (!JeBroj(forma::otkucano(*this, kZurKnjiga, "Zur_Kurs")))
            return greska("Niste dobro uneli kurs !");
        // A new invoice starts with the rate shown as 0, which passes as a number, so an untouched
        // box is caught only by this test.
        if (forma::procitajVrednost(*this, kZurKnjiga, "Zur_Kurs").toDouble() == 0)
            return greska("Niste uneli kurs !");
    }
    // A new invoice may be saved without a cost type, since its rows can be entered only
    // afterwards. An existing one needs at least one row or a type in the header.
    if (EditMod == 1 && rsTroskovi().RecordCount() == 0 && lblTur->id() <= 0)
        return greska("Tip tro{ka niste uneli !");
    // The year of the invoice date, not of receipt or posting, is the one in which repeated
    // numbers are looked for.
    const int godina = datum.date().year();
    const int redBr = forma::procitajVrednost(*this, kZurKnjiga, "Zur_Red_Br").toInt();
    const int id = EditMod == 2 ? 0 : Zur_Id;
    // zur_ outlives a refused save, so the mark from an earlier attempt is taken off before the
    // ordinal is tested again.
    zur_.blnPonovljenRedniBroj = false;
    if (unosKnjige::RedniBrojZauzet(id, redBr, ino, godina)) {
        // Passed to the question as a variable that may come back changed. A changed ordinal is
        // put in the box even if the save is given up, so the next attempt starts from it.
        int sledeci = redBr;
        const bool snimi = unosKnjige::SnimitiSaZauzetimRednim(
            kUlazniRacunKnjige, sledeci, [&] { return unosKnjige::SledeciRedniBroj(id, ino); });
        if (sledeci != redBr) forma::prikaziVrednost(*this, kZurKnjiga, "Zur_Red_Br", sledeci);
        if (!snimi) return false;
        zur_.blnPonovljenRedniBroj = true;  // "Ne": saved with the repeated ordinal
    }
    // Shows the warning and then asks; only an explicit "no" stops the save.
    const auto pitaj = [](const char* upozorenje) {
        modOpsti::PrikaziPoruku(2, 2, kUlazniRacunKnjige, QLatin1String(upozorenje));
        return modOpsti::PrikaziPoruku(3, 3, kUlazniRacunKnjige,
                                       s("Jeste li sigurni da ho}ete da snimite ovaj ra~un?")) !=
               modOpsti::IzlazNe;
    };
    if (sesija().strVrstaDelatnosti == QLatin1String("BREM") &&
        unosKnjige::PostojiDelovodniBroj(
            id, redBr, forma::procitajVrednost(*this, kZurKnjiga, "Zur_Delovodni_Broj").toString(),
            godina) &&
        !pitaj("Ova kombinacija rednog i delovodnog broja ve} postoji !"))
        return false;
    if (unosKnjige::PostojiBrojDobavljaca(
            id, pl, fl, forma::procitajVrednost(*this, kZurKnjiga, "Zur_Br_Dok").toString(),
            godina) &&
        !pitaj("Ova kombinacija dobavlja~a i broja dokumenta ve} postoji !"))
        return false;
    return true;
}

// Reads the controls into zur_ and adds by hand the supplier, which lives in the Tag of lblPL. A
// new invoice is then inserted and the dialog stays open for its costs, while a changed one is
// updated and the dialog closes.
void F_Ur_Knjiga_Det::Snimi() {
    if (!ProveriUnos()) return;
    forma::procitaj(*this, kZurKnjiga, zur_);
    zur_.lngPlId = tagDobavljaca(true);
    zur_.lngFlId = tagDobavljaca(false);
    // An empty date box is no date; the VAT month is kept on its 15th.
    for (QDateTime* d : {&zur_.datDatum, &zur_.datDatumPrijema, &zur_.datValuta,
                         &zur_.datDatumKnjizenja, &zur_.datDatumPDV})
        if (d->isValid() && d->date() <= QDate(1899, 12, 30)) *d = QDateTime();
    if (const QDateTime m = zur_.datDatumPDV; m.isValid())
        zur_.datDatumPDV = QDate(m.date().year(), m.date().month(), 15).startOfDay();
    if (EditMod == 2) {
        zur_.blnInostrani = blnInostrani;
        const int redBr = zur_.lngRedBr;
        const int id = zur_.Dodaj();
        if (id == -1) return modOpsti::PrikaziGresku(kUlazniRacunKnjige, s("Greska pri unosu"));
        // Other results without an id leave the dialog open in new mode, with the input kept and
        // no message from here.
        if (id <= 0) return;
        // An ordinal another workstation took meanwhile was replaced by the next free one.
        if (zur_.lngRedBr != redBr)
            modOpsti::PrikaziPoruku(2, 2, kUlazniRacunKnjige,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(redBr), QString::number(zur_.lngRedBr)));
        // Payments can be moved only now, because they need the id of the inserted invoice.
        if (zur_.lngZuprId > 0) prebaciUplate(zur_.lngZuprId, id);
        // Both are set before pripremi, which reads them to choose between a blank invoice and the
        // saved one.
        Zur_Id = id;
        EditMod = 1;
        pripremi();
        zapamtiPolja();
        SSTab->setCurrentIndex(kTabTroskovi);
        cmdDodaj->setFocus();
        return;
    }
    const int r = zur_.Izmeni(Zur_Id);
    // A failed change is reported and the dialog stays.
    if (r == -1) return modOpsti::PrikaziGresku(kUlazniRacunKnjige, s("Greska pri unosu"));
    // Asked only when the linked pre-invoice differs from the one at opening. After a new invoice
    // is saved, pripremi records its link as the starting one, so the same question does not come
    // twice.
    if (zur_.lngZuprId > 0 && zur_.lngZuprId != lngZuprIdPocetni)
        prebaciUplate(zur_.lngZuprId, Zur_Id);
    // A result of 0 keeps the dialog open; any other value that gets this far closes it as
    // accepted.
    if (r != 0) accept();
}

}  // namespace zorel
