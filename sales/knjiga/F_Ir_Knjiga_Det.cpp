/*
 * Runs the entry dialog for one outgoing invoice, with pages for the basic data, the revenue lines
 * and, in the foreign series, the currency part. Procitaj leads to Inicijalizuj, which fills the
 * controls from cls_ through PrikaziRacun or PostaviNoviRacun; Snimi goes the other way, through
 * ProveriUnos and upisi into cls_ and on to its Dodaj or Izmeni. EditMod steers both directions: 0
 * shows, 2 enters a new invoice, 1 changes the invoice Zir_Id. Revenue lines hang on a stored
 * invoice, so saving a new one keeps the dialog open and turns to their page.
 */
#include "sales/knjiga/F_Ir_Knjiga_Det.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/avansi/Izbor.h"
#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/PoljaKnjigeIR.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/RedoviForme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using unosPoVrednosti::ObicanBroj;
// Takes string literals only, as QStringLiteral does. It is undefined at the end so that the
// one-letter name does not leak into whatever is compiled after it.
#define S QStringLiteral

const QString kNaslovIrKnjigaDet = S("Izlazni ra~un");
const char* const kFormatIrKnjigaDet = "##,##0.00";
// The chosen id lives in this property and the label's text is for display. PoljaSelekcije::idIz
// is used on labels tagged through this name, so the two have to agree.
const char* const kTagKnjige = "Tag";
// Page positions follow the order of the addTab calls in the constructor, counted from 0; a page
// inserted before these shifts both.
constexpr int kTabPrihodiKnjige = 1;
constexpr int kTabDevizni = 2;

QString tagKnjige(const QLabel* l) { return l->property(kTagKnjige).toString().trimmed(); }
void postaviTagKnjige(QLabel* l, const QString& tag, const QString& naziv) {
    l->setProperty(kTagKnjige, tag);
    l->setText(naziv);
}
// An id that is none shows an empty label.
void postaviVezuKnjige(QLabel* l, int id, const QString& naziv) {
    PoljaSelekcije::postavi(l, id, modFont::UnicodeUWin(naziv));
}
QCheckBox* potvrdaKnjige(const char* ime) {
    auto* c = new QCheckBox;
    c->setObjectName(QLatin1String(ime));
    return c;
}
// A typed text that is blank or a number.
bool praznoIliBroj(const QString& t) { return t.isEmpty() || JeBroj(t); }

}  // namespace

// Builds the controls, the pages and the connections but loads no invoice. Zir_Id and EditMod are
// read later, by Inicijalizuj and by the callbacks when they run.
F_Ir_Knjiga_Det::F_Ir_Knjiga_Det(QWidget* parent)
    : Detalj(S("F_Ir_Knjiga_Det"), S(" Izlazni racun"), parent) {
    using PoljaSelekcije::dugme;
    using PoljaSelekcije::veza;
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 30);
    dtpDatum = new DatumPolje(S("dtpDatum"), QDate(1899, 12, 30));
    dtpValuta = new DatumPolje(S("dtpValuta"), QDate(1899, 12, 30));
    txtVrednost = polje("txtVrednost", 20);
    txtPorez = polje("txtPorez", 20);
    chkImaPorez = potvrdaKnjige("chkImaPorez");
    // Fills both members through the references, so each pair has to be made before its button is
    // connected below and before its row is laid out.
    const auto par = [](QLabel*& l, QPushButton*& b, const char* ime, const char* dugmeIme) {
        l = veza(ime, 250);
        b = dugme(dugmeIme, S("..."));
        return PoljaSelekcije::red(l, b);
    };
    QWidget* kupac = par(lblPL, cmdPL, "lblPL", "cmdPL");
    QWidget* porez = par(lblPorez, cmdPorez, "lblPorez", "cmdPorez");
    QWidget* status = par(lblStatus, cmdStatus, "lblStatus", "cmdStatus");
    QWidget* oj = par(lblOJ, cmdOJ, "lblOJ", "cmdOJ");
    QWidget* pj = par(lblPJKomitenta, cmdPJKomitenta, "lblPJKomitenta", "cmdPJKomitenta");
    QWidget* npl = par(lblNacinPlacanja, cmdNacinPlacanja, "lblNacinPlacanja", "cmdNacinPlacanja");
    QWidget* tr = par(lblTR, cmdTR, "lblTR", "cmdTR");
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(S("txtNapomena"));
    chkStorno = potvrdaKnjige("chkStorno");
    chkPoklon = potvrdaKnjige("chkPoklon");
    chkZalog = potvrdaKnjige("chkZalog");
    lblDeponent = veza("lblDeponent", 250);

    RedoviForme osn(frmOsn);
    osn.red(S("Kupac:"), kupac);
    osn.red(S("Redni broj:"), txtRbr);
    osn.red(S("Broj dokumenta:"), txtBrDok);
    osn.red(S("Datum računa:"), dtpDatum);
    osn.red(S("Datum valute:"), dtpValuta);
    osn.red(S("Vrednost:"), txtVrednost, S("din (sa porezom)"));
    osn.red(S("Porez:"), txtPorez, S("din"));
    osn.red(S("Ima porez ?:"), chkImaPorez);
    osn.red(S("Poreska stopa:"), porez);
    osn.red(S("Status računa:"), status);
    osn.red(S("OJ:"), oj);
    osn.red(S("PJ izdavanja:"), pj);
    osn.red(S("Način plaćanja:"), npl);
    osn.red(S("Tekući račun:"), tr);
    osn.red(S("Napomena:"), txtNapomena);
    osn.red(S("Storno ?:"), chkStorno);
    osn.red(S("Poklon ?:"), chkPoklon);
    osn.red(S("Zalog ?:"), chkZalog);
    osn.red(S("Deponent:"), lblDeponent);

    // Typed amounts are kept to cents.
    const auto cent = [](double v) { return ZaokruziNaParno(v, 2); };
    // The frame reaches the revenue lines only through these callbacks. They look up Zir_Id at
    // each call, so the same frame serves an invoice that got its id after the dialog was built.
    // Line changes and the summed totals go through here to prihodi_ and cls_ without waiting for
    // Snimi.
    frmPrihodi = new OkvirPrihoda(
        {.id = "Ip_Id",
         .iznos = "Ip_Iznos",
         .porez = "Ip_Porez",
         .nabavna = "Ip_Nabavna_Vrednost",
         .natpisIznosa = S("Prodajna vrednost sa PDV"),
         .natpisNabavne = S("Nabavna vrednost")},
        {.izlistaj =
             [this] {
                 prihodi_.Izlistaj(Zir_Id);
                 return prihodi_.rsLista;
             },
         .dodaj = [this] { return dodajPrihod(); },
         .izmeni =
             [this, cent](int id, int trId, int porId, double iznos, double porez, double nab) {
                 prihodi_.Izmeni(id, trId, porId, cent(iznos), cent(porez), cent(nab));
             },
         .brisi = [this](int id) { prihodi_.Brisi(id); },
         .saberi = [this] { SumirajPrihode(true, true, true); }});
    grdPrihodi = frmPrihodi->grdPrihodi;
    frmLager = new QGroupBox;
    frmLager->setObjectName(S("frmLager"));
    QWidget* lager = par(lblLager, cmdLager, "lblLager", "cmdLager");
    RedoviForme(frmLager).red(S("Lager (izlazni):"), lager);
    auto* prihodi = new QWidget;
    auto* pl = new QVBoxLayout(prihodi);
    pl->addWidget(frmPrihodi);
    pl->addWidget(frmLager);

    frmDevizniDeo = new QGroupBox;
    frmDevizniDeo->setObjectName(S("frmDevizniDeo"));
    QWidget* valuta = par(lblValuta, cmdValuta, "lblValuta", "cmdValuta");
    txtKurs = polje("txtKurs", 20);
    chkReeksport = potvrdaKnjige("chkReeksport");
    RedoviForme dev(frmDevizniDeo);
    dev.red(S("Valuta:"), valuta);
    dev.red(S("Kurs:"), txtKurs);
    dev.red(S("Reeksport ?:"), chkReeksport);

    SSTab = new QTabWidget;
    SSTab->setObjectName(S("SSTab"));
    SSTab->addTab(frmOsn, S("Osnovni podaci"));
    SSTab->addTab(prihodi, S("Prihodi po računu"));
    SSTab->addTab(frmDevizniDeo, S("Devizni deo"));
    postaviTelo(SSTab);
    snimiNaEnter(txtNapomena);

    const auto klik = [this](QPushButton* b, void (F_Ir_Knjiga_Det::*f)()) {
        connect(b, &QPushButton::clicked, this, f);
    };
    klik(cmdPL, &F_Ir_Knjiga_Det::cmdPL_Click);
    klik(cmdPorez, &F_Ir_Knjiga_Det::cmdPorez_Click);
    klik(cmdStatus, &F_Ir_Knjiga_Det::cmdStatus_Click);
    klik(cmdOJ, &F_Ir_Knjiga_Det::cmdOJ_Click);
    klik(cmdPJKomitenta, &F_Ir_Knjiga_Det::cmdPJKomitenta_Click);
    klik(cmdNacinPlacanja, &F_Ir_Knjiga_Det::cmdNacinPlacanja_Click);
    klik(cmdTR, &F_Ir_Knjiga_Det::cmdTR_Click);
    klik(cmdValuta, &F_Ir_Knjiga_Det::cmdValuta_Click);
    klik(cmdLager, &F_Ir_Knjiga_Det::cmdLager_Click);
}

F_Ir_Knjiga_Det::~F_Ir_Knjiga_Det() = default;

void F_Ir_Knjiga_Det::Procitaj() { Inicijalizuj(); }

// Also run by Snimi after a new invoice is stored, so it must bring the whole dialog in line with
// the current EditMod and Zir_Id, not just fill it the first time.
void F_Ir_Knjiga_Det::Inicijalizuj() {
    unosPoVrednosti::Otvori(
        SSTab, EditMod, [this] { PostaviNoviRacun(); }, [this] { PrikaziRacun(); });
    // The contents of the pages are disabled rather than the tab widget, so a user who only views
    // the invoice can still turn the pages.
    const bool pregled = EditMod == 0;
    for (QWidget* w : {static_cast<QWidget*>(frmOsn), static_cast<QWidget*>(frmPrihodi),
                       static_cast<QWidget*>(frmLager), static_cast<QWidget*>(frmDevizniDeo)})
        w->setEnabled(!pregled);
    // Comes after the loop above because frmPrihodi is in both: enabling it later would undo a
    // lock set here. For a new invoice the stored one is not asked about, since the condition
    // stops at EditMod.
    unosPoVrednosti::ZakljucajRobni(EditMod != 2 && cls_.DaLiJeRacunRobni(Zir_Id), txtVrednost,
                                    txtPorez, chkImaPorez, cmdPorez, frmPrihodi);
    // A new invoice has no id yet and so no lines to list. For a stored one the sums of its lines
    // are shown over the amounts in the header, with nothing written, which suits plain viewing
    // too.
    if (EditMod != 2) {
        frmPrihodi->Napuni();
        SumirajPrihode(false, true, true);
    }
    SSTab->setTabVisible(kTabDevizni, blnInostrani);
}

// Fills cls_ with the proposals for the series of the entry and shows only some of them. ino_ is
// set here as well as in PrikaziRacun, because ProveriUnos relies on it in both modes.
void F_Ir_Knjiga_Det::PostaviNoviRacun() {
    bool ino = blnInostrani;
    cls_.PostaviInicijalneVrednosti(ino);
    ino_ = blnInostrani;
    // These labels are set by hand in PrikaziRacun as well, so they are emptied by hand here. An
    // old tag left behind would be saved with the new invoice.
    for (QLabel* l : {lblPL, lblPorez, lblTR, lblDeponent})
        postaviTagKnjige(l, QString(), QString());
    // The proposals over empty controls: no amounts, the tax flag set, the others not.
    forma::obrisi(*this, kKnjigaIR);
    for (const char* k : {"Zir_Red_Br", "Zir_Br_Dok", "Zir_Datum", "Zir_Valuta"})
        forma::prikaziPolje(*this, kKnjigaIR, cls_, k);
    forma::prikaziVrednost(*this, kKnjigaIR, "Zir_Kurs", 0.0, kFormatIrKnjigaDet);
    forma::prikaziVrednost(*this, kKnjigaIR, "Zir_Ima_Porez", true);
    // PrikaziRacun may have hidden the button for a pledged invoice; a new one must be able to get
    // its buyer.
    cmdPL->show();
}

// Leaves the stored invoice in cls_, which upisi later overwrites with the contents of the
// controls. From here on ino_ is the invoice's own series, which the checks use instead of
// blnInostrani.
void F_Ir_Knjiga_Det::PrikaziRacun() {
    if (Zir_Id == 0) return PostaviNoviRacun();
    cls_.PostaviSvojstva(Zir_Id);
    ino_ = cls_.blnIno;
    const QString kupac = modFont::UnicodeUWin(cls_.strPL);
    // The tag joins the kind of buyer and the id: lngPlId 15 gives PL15, lngFlId 7 gives FL7.
    // ProveriUnos and upisi take it apart again by the first two characters, so the prefix must
    // stay two characters long.
    if (cls_.lngPlId > 0)
        postaviTagKnjige(lblPL, S("PL") + QString::number(cls_.lngPlId), kupac);
    else if (cls_.lngFlId > 0)
        postaviTagKnjige(lblPL, S("FL") + QString::number(cls_.lngFlId), kupac);
    else
        postaviTagKnjige(lblPL, QString(), QString());
    postaviVezuKnjige(lblTR, cls_.lngTrId, cls_.strTrBroj + S(" : ") + cls_.strBanka);
    postaviVezuKnjige(lblPorez, cls_.lngPorId, cls_.strPorez);
    forma::prikazi(*this, kKnjigaIR, cls_);
    lblDeponent->setText(modFont::UnicodeUWin(cls_.strDeponent));
    // A pledged invoice keeps its buyer.
    cmdPL->setVisible(cls_.strDeponent.isEmpty());
}

// ---- Choosers

void F_Ir_Knjiga_Det::cmdPL_Click() {
    const int ino = blnInostrani ? 1 : 0;
    const auto f = modMetod::PrikaziIzbor(S("F_PLFL_Izbor"),
                                          [ino](QObject* o) { o->setProperty("bytIno", ino); });
    if (!f) return;
    const int pl = f->property("Pl_Id").toInt();
    const int fl = f->property("Fl_Id").toInt();
    // The buyer is never emptied: only a choice replaces it.
    if (pl > 0)
        postaviTagKnjige(lblPL, S("PL") + QString::number(pl), f->property("Naziv").toString());
    else if (fl > 0)
        postaviTagKnjige(lblPL, S("FL") + QString::number(fl), f->property("Naziv").toString());
}

// Works as a switch: with a tax on the label, a click removes it and blanks the tax amount, and
// only the next click opens the chooser. A cancelled chooser changes nothing.
void F_Ir_Knjiga_Det::cmdPorez_Click() {
    if (PoljaSelekcije::idIz(lblPorez) != 0) {
        postaviTagKnjige(lblPorez, QString(), QString());
        forma::prikaziVrednost(*this, kKnjigaIR, "Zir_Porez", QString());
        return;
    }
    const auto f = modMetod::PrikaziIzbor(S("F_Porez_Izbor"));
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    const double stopa = DajBrojPolja(f->property("Por_Stopa"));
    // The label is built from the rate and the description, so a rate of 20 reads as 20%: followed
    // by the description. Only the id in the tag is saved.
    postaviTagKnjige(lblPorez, QString::number(f->property("Por_Id").toInt()),
                     ObicanBroj(stopa) + S("%:") + f->property("Por_Opis").toString());
    unosPoVrednosti::PredloziPorez(txtVrednost, txtPorez, stopa);
}

void F_Ir_Knjiga_Det::cmdStatus_Click() {
    avansi::IzaberiIliObrisi(lblStatus, "F_Ir_Izbor_Statusa", "Sr_Id", "Sr_NAZIV");
}

void F_Ir_Knjiga_Det::cmdOJ_Click() {
    avansi::IzaberiIliObrisi(lblOJ, "F_OJ_Izbor", "Oj_Id", "Oj_Naziv");
}

void F_Ir_Knjiga_Det::cmdPJKomitenta_Click() {
    // With a unit already on the label the click empties it and no chooser opens, so the firm's id
    // is not needed and 0 stands in. Otherwise the chooser is limited to the units of the active
    // firm.
    const int pl = PoljaSelekcije::idIz(lblPJKomitenta) != 0 ? 0 : PlIdAktivneFirme();
    avansi::IzaberiIliObrisi(lblPJKomitenta, "F_PL_Izbor_PJ", "Pj_Id", "Pj_Naziv", false,
                             [pl](QObject* o) { o->setProperty("Pl_Id", pl); });
}

void F_Ir_Knjiga_Det::cmdNacinPlacanja_Click() {
    avansi::IzaberiIliObrisi(lblNacinPlacanja, "F_Nacin_Placanja_Izbor", "Npl_Id", "Npl_NAZIV");
}

void F_Ir_Knjiga_Det::cmdTR_Click() {
    // Never emptied: only a choice replaces the account.
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = PlIdAktivneFirme()});
    if (r.Tr_Id > 0)
        postaviTagKnjige(lblTR, QString::number(r.Tr_Id), r.Banka + S(":") + r.Tr_Broj);
}

void F_Ir_Knjiga_Det::cmdValuta_Click() {
    avansi::IzaberiIliObrisi(lblValuta, "F_Valute_Izbor", "Val_Id", "Val_NAZIV");
}

void F_Ir_Knjiga_Det::cmdLager_Click() {
    // A click on a filled label only empties it; choosing another location takes a second click.
    if (PoljaSelekcije::idIz(lblLager) != 0)
        return postaviTagKnjige(lblLager, QString(), QString());
    // Wholesale locations only; whatever comes back is stored.
    F_Zlg_Izbor izbor;
    izbor.strWhere = {UslovZLG::nije(UslovZLG::Kolona::Maloprodaja)};
    Modalno::PrikaziModalno(&izbor);
    postaviTagKnjige(lblLager, QString::number(izbor.Zlg_Id), izbor.Zlg_Naziv);
}

// ---- Revenue lines

bool F_Ir_Knjiga_Det::dodajPrihod() {
    // The kind of goods comes first, then the tax. Leaving the first chooser gives up silently,
    // while leaving the second shows a message, because a line cannot do without a tax.
    const auto tip = modMetod::PrikaziIzbor(S("F_Tip_Robe_Izbor"));
    const int trId = tip ? tip->property("Tr_Id").toInt() : 0;
    if (trId <= 0) return false;
    const auto por = modMetod::PrikaziIzbor(S("F_Porez_Izbor"));
    const int porId = por ? por->property("Por_Id").toInt() : 0;
    if (porId <= 0) {
        modOpsti::PrikaziGresku(S("IR"), S("Morate odabrati porez!"));
        return false;
    }
    // The line starts with zero amounts, which are typed in the grid afterwards and come back
    // through the izmeni callback, rounded there to two decimals.
    prihodi_.Dodaj(Zir_Id, trId, porId, 0, 0, 0);
    return true;
}

// Adds up the invoice's lines. The first flag writes the totals to the stored invoice, the second
// shows them in the header, the third hides the tax button, as the tax then comes from the lines.
void F_Ir_Knjiga_Det::SumirajPrihode(bool snimi, bool prikazi, bool sakrij) {
    // A list of its own, so that prihodi_.rsLista, which the grid was given, is not read again
    // underneath it.
    clsPrihodi p;
    p.Izlistaj(Zir_Id);
    const unosPoVrednosti::Zbir z = unosPoVrednosti::Saberi(p.rsLista, "Ip_Iznos", "Ip_Porez");
    // With no lines the header keeps its typed amounts; zeros would otherwise replace them on an
    // invoice entered without lines.
    if (z.broj == 0) return;
    // cls_ is read from the store again before the three totals are replaced. Whatever is typed in
    // the header but not yet saved therefore stays out of this write.
    if (snimi && cls_.PostaviSvojstva(Zir_Id)) {
        cls_.lngPorId = z.porId;
        cls_.dblVrednost = z.vrednost;
        cls_.dblPorez = z.porez;
        cls_.Izmeni(Zir_Id);
    }
    if (prikazi) {
        // The second read fetches the tax name that belongs to the id just written.
        cls_.PostaviSvojstva(Zir_Id);
        // With one tax for the invoice the label carries its id and name. Without an id the tag is
        // empty and the text lists the rates found on the lines.
        postaviTagKnjige(lblPorez, cls_.lngPorId > 0 ? QString::number(cls_.lngPorId) : QString(),
                         cls_.lngPorId > 0 ? modFont::UnicodeUWin(cls_.strPorez) : z.stope);
        forma::prikaziVrednost(*this, kKnjigaIR, "Zir_Vrednost", z.vrednost, kFormatIrKnjigaDet);
        forma::prikaziVrednost(*this, kKnjigaIR, "Zir_Porez", z.porez, kFormatIrKnjigaDet);
    }
    if (sakrij) cmdPorez->hide();
}

// ---- Saving

bool F_Ir_Knjiga_Det::ProveriUnos() {
    const auto odbij = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovIrKnjigaDet, QLatin1String(t));
        return false;
    };
    const QString kupac = tagKnjige(lblPL);
    // An empty tag leaves nothing after the first two characters, which reads as 0 and is refused
    // like any missing buyer.
    if (kupac.mid(2).toInt() <= 0) return odbij("Kupca niste uneli !");
    if (forma::procitajVrednost(*this, kKnjigaIR, "Zir_Br_Dok").toString().isEmpty())
        return odbij("Broj dokumenta niste uneli !");
    const QDateTime datum = forma::procitajVrednost(*this, kKnjigaIR, "Zir_Datum").toDateTime();
    if (knjiga::JeNultiDatum(datum)) return odbij("Datum niste uneli !");
    // The typed text is tested, not the value read from it, so that letters are refused instead of
    // passing as some number. Blank amounts are allowed.
    if (!praznoIliBroj(forma::otkucano(*this, kKnjigaIR, "Zir_Vrednost")) ||
        !praznoIliBroj(forma::otkucano(*this, kKnjigaIR, "Zir_Porez")))
        return odbij("Neispravna vrednost !");
    // An ordinal that is no whole number is refused rather than read as another one.
    const QString rbr = forma::otkucano(*this, kKnjigaIR, "Zir_Red_Br");
    if (!rbr.isEmpty() && !JeCeoBroj(rbr)) return odbij("Redni broj je neispravno une{en!");
    // The buyer's kind matches the entry's series (the invoice's own when it is changed).
    const int id = kupac.mid(2).toInt();
    // Stays false when the buyer's record cannot be read; the comparison of kinds below is then
    // left out, as there is nothing to compare.
    bool citan = false, domaci = false;
    if (kupac.startsWith(QLatin1String("PL"))) {
        clsPravnaLica_BUS p;
        citan = p.Vidi(id) && ImaTekuciSlog(p.rsJedno);
        if (citan) domaci = DajLogickoPolja(p.rsJedno.value(S("Domaci")));
    } else {
        clsFizickaLica_BUS f;
        citan = f.Vidi(id) && ImaTekuciSlog(f.rsJedno);
        if (citan) domaci = DajLogickoPolja(f.rsJedno.value(S("Domaci")));
    }
    // Equal values mean a mismatch, since one flag says domestic and the other foreign. A domestic
    // buyer (true) in the foreign series (true) is refused, and so is a foreign buyer (false) in
    // the domestic one (false).
    if (citan && domaci == ino_)
        return odbij(ino_ ? "U|ite u (kroz selekciju) u doma}e ra~une!"
                          : "U|ite u (kroz selekciju) u inostrane ra~une!");
    // Only the foreign series needs a currency and a rate other than 0; in the domestic one the
    // page with both is not shown.
    if (ino_ && (forma::procitajVrednost(*this, kKnjigaIR, "Zir_Kurs").toDouble() == 0 ||
                 forma::procitajVrednost(*this, kKnjigaIR, "Val_Id").toInt() <= 0))
        return odbij("Niste uneli kurs !");
    // Cleared on every attempt, so that consent to a repeated ordinal given earlier does not carry
    // over to another number.
    cls_.blnPonovljenRedniBroj = false;
    const int redBr = TekstUCeoBroj(rbr);
    // The invoice being changed is passed along so that its own ordinal does not count as taken; a
    // new one has no id and passes 0.
    const int ovaj = EditMod == 2 ? 0 : Zir_Id;
    // Ordinal 0 stands on every opening-balance entry.
    if (redBr <= 0 || !clsZir::RedniBrojPostoji(redBr, datum, ino_, ovaj)) return true;
    // The function passed in works out the next ordinal within the same series, where Zir_Ino is
    // -1 for foreign and 0 for domestic. Unless the answer is to stop, the repeated number is
    // accepted and the flag below tells cls_ so.
    if (unosPoVrednosti::PitajZaRedniBroj(kNaslovIrKnjigaDet, txtRbr, [&] {
            return DajSledeciBroj(
                S("Zi_Rac"), S("Zir_Red_Br"),
                {{S("Zir_Id"), ovaj, false, true}, {S("Zir_Ino"), ino_ ? -1 : 0}});
        }) == unosPoVrednosti::RedniBrojZauzet::Stani)
        return false;
    cls_.blnPonovljenRedniBroj = true;
    return true;
}

// Expects entries that ProveriUnos has accepted.
void F_Ir_Knjiga_Det::upisi() {
    const QString kupac = tagKnjige(lblPL);
    // Both ids are set each time, one of them to 0. With PL15 the result is lngPlId 15 and lngFlId
    // 0, so a buyer changed from one kind to the other leaves no trace of the old id in cls_.
    cls_.lngPlId = kupac.startsWith(QLatin1String("PL")) ? kupac.mid(2).toInt() : 0;
    cls_.lngFlId = kupac.startsWith(QLatin1String("FL")) ? kupac.mid(2).toInt() : 0;
    cls_.lngPorId = PoljaSelekcije::idIz(lblPorez);
    cls_.lngTrId = PoljaSelekcije::idIz(lblTR);
    forma::procitaj(*this, kKnjigaIR, cls_);
}

// A new invoice is stored and the dialog goes on in change mode; a changed one is stored and the
// dialog closes. After any refusal or failure the dialog stays open with the entries in place.
void F_Ir_Knjiga_Det::Snimi() {
    if (!ProveriUnos()) return;
    upisi();
    if (EditMod == 2) {
        // Set for a new invoice only; a changed one keeps the series that PrikaziRacun read into
        // cls_.
        cls_.blnIno = blnInostrani;
        // Kept aside because Dodaj may put another number into cls_.strBrdok. If 15 was typed and
        // 16 was stored, the message below names both.
        const QString broj = cls_.strBrdok;
        const int id = cls_.Dodaj();
        if (id == 0) return;  // refused after the class's own message
        if (id < 0) return modOpsti::PrikaziGresku(kNaslovIrKnjigaDet, S("Greska pri unosu"));
        // The proposal another workstation took meanwhile was replaced by the next free number.
        if (cls_.strBrdok != broj)
            modOpsti::PrikaziPoruku(2, 2, kNaslovIrKnjigaDet,
                                    RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrdok));
        // The id and the mode change before Inicijalizuj, which then reads the stored invoice
        // back. The next Snimi takes the change branch, so the same invoice is not added twice.
        Zir_Id = id;
        EditMod = 1;
        Inicijalizuj();
        SSTab->setCurrentIndex(kTabPrihodiKnjige);
        // Comes last, so that what is remembered is the state of the fields after the reload, not
        // the one typed before it.
        zapamtiPolja();
        return;
    }
    // The result is read as in the branch above: 0 is a refusal, a negative number a failure, and
    // only a positive one closes the dialog.
    const int id = cls_.Izmeni(Zir_Id);
    if (id == 0) return;
    // A failed change stays open with its message instead of closing as if saved.
    if (id < 0) return modOpsti::PrikaziGresku(kNaslovIrKnjigaDet, S("Greska pri unosu"));
    accept();
}

}  // namespace zorel

#undef S
