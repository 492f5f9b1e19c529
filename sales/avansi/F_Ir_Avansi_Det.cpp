/*
 * Builds and runs a two-tab modal editor whose widgets are filled and read through two column
 * maps, kAvans for the header and kKupacIStopaAvansa for buyer and rate. Opening goes through
 * otvori, which lets EditMod choose between novi and procitaj, then applies the locks and loads
 * the lines. A save moves the typed values into a ZaglavljeAvansa, checks them, and copies them to
 * cls_, which stores them. Line edits take another path: the frame's callbacks go through prihodi_
 * at once, and ukupno carries the sums to the header. Both paths depend on Zia_Id, so it must hold
 * the stored id before lines are listed or added.
 */
#include "sales/avansi/F_Ir_Avansi_Det.h"

#include "sales/avansi/Avans.h"
#include "sales/avansi/Izbor.h"
#include "sales/avansi/Zajednicko.h"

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
#include "ui/forma/DokumentKolone.h"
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
// A macro rather than a function, because QStringLiteral needs a literal at compile time; the
// #undef at the end frees the short name again.
#define S QStringLiteral

// The ~ is the YUSCII code for č, so these titles are not plain display text like the "računa" in
// the row labels below.
const QString kNaslovIrAvansiDet = S("Avansni izlazni ra~un");
const QString kNaslovUnosa = S("Izlazni avansni ra~un");
const char* const kFormatIrAvansiDet = "##,##0.00";
// Follows the order of the addTab calls in the constructor; if the tabs are swapped, this has to
// change with them.
constexpr int kTabPrihodi = 1;

// The rate chosen; 0 when none.
int stopaAvansa(const QWidget& forma) {
    return forma::procitajVrednost(forma, kKupacIStopaAvansa, "Por_Id").toInt();
}

using unosPoVrednosti::ObicanBroj;

}  // namespace

F_Ir_Avansi_Det::F_Ir_Avansi_Det(QWidget* parent)
    : Detalj(S("F_Ir_Avansi_Det"), S(" Izlazni avansni racun"), parent) {
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 15);
    // Starts on the zero day of OLE dates, so an untouched field doesn't pass for today; Snimi
    // refuses a date that avansi::jeNulti reports.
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

    // The callbacks capture this and read Zia_Id when they are called, not now. The frame
    // therefore follows an id set later, by Prikazi or by the first save.
    frmPrihodi = new OkvirPrihoda(
        {.id = "Iap_Id",
         .iznos = "Iap_Iznos",
         .porez = "Iap_Porez",
         .natpisIznosa = S("Iznos sa PDV")},
        {.izlistaj =
             [this] {
                 prihodi_.Izlistaj(Zia_Id);
                 return prihodi_.rsLista;
             },
         .dodaj =
             [this] {
                 // Cancelling a chooser does not stop the add: the missing id goes in as 0. The
                 // line starts with zero amounts, to be filled in the grid.
                 const auto tip = avansi::PrikaziIzbor("F_Tip_Robe_Izbor");
                 const int trId = tip ? tip->property("Tr_Id").toInt() : 0;
                 const auto por = avansi::PrikaziIzbor("F_Porez_Izbor");
                 const int porId = por ? por->property("Por_Id").toInt() : 0;
                 prihodi_.Dodaj(Zia_Id, trId, porId, 0, 0);
                 return true;
             },
         .izmeni = [this](int id, int trId, int porId, double iznos, double porez,
                          double) { prihodi_.Izmeni(id, trId, porId, iznos, porez); },
         .brisi = [this](int id) { prihodi_.Brisi(id); },
         .saberi = [this] { ukupno(true); }});
    grdPrihodi = frmPrihodi->grdPrihodi;
    cmdDodaj = frmPrihodi->cmdDodaj;
    cmdBrisi = frmPrihodi->cmdBrisi;

    SSTab = new QTabWidget;
    SSTab->setObjectName(S("SSTab"));
    SSTab->addTab(frmOsn, S("Osnovni podaci"));
    SSTab->addTab(frmPrihodi, S("Porezi po stopama"));
    postaviTelo(SSTab);
    snimiNaEnter();

    connect(cmdPL, &QPushButton::clicked, this, &F_Ir_Avansi_Det::cmdPL_Click);
    connect(cmdPorez, &QPushButton::clicked, this, &F_Ir_Avansi_Det::cmdPorez_Click);
}

F_Ir_Avansi_Det::~F_Ir_Avansi_Det() = default;

// Mode, id and flag are set before the dialog is shown, because otvori reads them. With mode 2 and
// id 0, leaving without a save returns 0; closing after the first save returns the new id, which
// Snimi has already put in Zia_Id.
int F_Ir_Avansi_Det::Prikazi(int editMod, int ziaId, bool inostrani, QWidget* parent) {
    F_Ir_Avansi_Det d(parent);
    d.EditMod = editMod;
    d.Zia_Id = ziaId;
    d.blnInostrani = inostrani;
    Modalno::PrikaziModalno(&d);
    return d.Zia_Id;
}

void F_Ir_Avansi_Det::Procitaj() { otvori(); }

// Runs on opening and again after the first save of a new advance, so it must set the state anew
// and not rely on what the earlier run left.
void F_Ir_Avansi_Det::otvori() {
    unosPoVrednosti::Otvori(
        SSTab, EditMod, [this] { novi(); }, [this] { procitaj(); });
    const bool pregled = EditMod == 0;
    frmPrihodi->setEnabled(!pregled);
    // The mode is tested first, so a new advance, which has no stored id yet, is never looked up.
    unosPoVrednosti::ZakljucajRobni(EditMod != 2 && cls_.DaLiJeRacunRobni(Zia_Id), txtVrednost,
                                    txtPorez, chkImaPorez, cmdPorez, frmPrihodi);
    if (EditMod != 2) {
        // The lines are loaded before the totals are shown; false means that merely opening the
        // dialog writes nothing to the header.
        frmPrihodi->Napuni();
        ukupno(false);
    }
    // Comes last so that view mode ends with both tabs disabled, whatever state the calls above
    // left them in.
    if (pregled) {
        frmOsn->setEnabled(false);
        frmPrihodi->setEnabled(false);
    }
}

// Takes the starting values from cls_ but ticks the tax box whatever they say. Both maps are
// cleared, so nothing from an earlier fill remains.
void F_Ir_Avansi_Det::novi() {
    cls_.PostaviInicijalneVrednosti(blnInostrani);
    forma::obrisi(*this, kKupacIStopaAvansa);
    ZaglavljeAvansa z = zaglavljeAvansa(cls_);
    z.imaPorez = true;
    // A new advance's amounts stay empty until typed.
    forma::obrisi(*this, kAvans);
    forma::prikazi(*this, kAvans, z, true, true, {"txtVrednost", "txtPorez"});
}

void F_Ir_Avansi_Det::procitaj() {
    // An id of 0 has nothing to load, so change and view mode fall back to the blank entry.
    if (Zia_Id == 0) return novi();
    cls_.PostaviSvojstva(Zia_Id);
    ZaglavljeAvansa z = zaglavljeAvansa(cls_);
    // A legal person's buyer shown rather than a natural person's, as one label holds one.
    z.plId = cls_.lngPlId;
    // With lngPlId 12 and lngFlId 7 the form gets 12 and 0; with lngPlId 0 it gets 0 and 7.
    z.flId = cls_.lngPlId > 0 ? 0 : cls_.lngFlId;
    z.porId = cls_.lngPorId;
    z.kupacPl = cls_.strPL;
    z.kupacFl = cls_.strFl;
    z.stopa = cls_.strPorez;
    forma::obrisi(*this, kKupacIStopaAvansa);
    forma::prikazi(*this, kKupacIStopaAvansa, z);
    forma::prikazi(*this, kAvans, z);
}

// The chooser can return either kind of buyer, and Pl_Id wins when both are positive. Closing it,
// or choosing nothing, leaves the buyer on the form as it was.
void F_Ir_Avansi_Det::cmdPL_Click() {
    const auto f =
        avansi::PrikaziIzbor("F_PLFL_Izbor", [](QObject* o) { o->setProperty("bytIno", 2); });
    if (!f) return;
    const int pl = f->property("Pl_Id").toInt();
    const int fl = f->property("Fl_Id").toInt();
    if (pl <= 0 && fl <= 0) return;
    const QString naziv = f->property("Naziv").toString();
    if (pl > 0)
        forma::prikaziIzbor(*this, kKupacIStopaAvansa, "Pl_Id", pl, naziv);
    else
        forma::prikaziIzbor(*this, kKupacIStopaAvansa, "Fl_Id", fl, naziv);
}

// Works as a toggle: with a rate chosen, a click removes it and empties the tax; the next click
// opens the chooser.
void F_Ir_Avansi_Det::cmdPorez_Click() {
    if (stopaAvansa(*this) > 0) {
        forma::prikaziIzbor(*this, kKupacIStopaAvansa, "Por_Id", 0, QString());
        forma::prikaziVrednost(*this, kAvans, "Zia_Porez", QString());
        return;
    }
    const auto f = avansi::PrikaziIzbor("F_Porez_Izbor");
    if (!f || f->property("Por_Id").toInt() <= 0) return;
    const double stopa = DajBrojPolja(f->property("Por_Stopa"));
    forma::prikaziIzbor(*this, kKupacIStopaAvansa, "Por_Id", f->property("Por_Id").toInt(),
                        ObicanBroj(stopa) + S("%:") + f->property("Por_Opis").toString());
    // A tax box that reads 0 (empty included) receives the tax the value holds.
    const auto iznos = [this](const char* kolona) {
        return forma::procitajVrednost(*this, kAvans, kolona).toDouble();
    };
    // A tax already entered is kept. A rate of -100 would make the divisor below zero.
    if (iznos("Zia_Porez") != 0 || stopa == -100) return;
    // The value includes the tax, so the tax is taken out of it: 1200 at 20% gives 1200 * 20 / 120
    // = 200.
    forma::prikaziVrednost(*this, kAvans, "Zia_Porez",
                           ZaokruziNaParno(iznos("Zia_Vrednost") * stopa / (100 + stopa), 2));
}

// Looks for the same ordinal within the same Kom_Id and calendar year. For 15 March 2023 the range
// runs from 1 January 2023 up to, but not including, 1 January 2024, so any hour of 31 December
// counts. The advance's own row is left out, or changing it would clash with itself.
bool F_Ir_Avansi_Det::proveriRedniBroj(int redBr, const QDate& dan) {
    const RecordSet rs =
        Sql::upit(modBaza::cnBaza(),
                  S("SELECT Zia_Id FROM Zia_Rac WHERE Zia_Red_Br = :RedBr AND Kom_Id = :Kom AND "
                    "Zia_Datum >= :Od AND Zia_Datum < :Do AND Zia_Id <> :Id"),
                  {{S("RedBr"), redBr},
                   {S("Kom"), sesija().lngKomId},
                   {S("Od"), QDateTime(QDate(dan.year(), 1, 1), QTime(0, 0))},
                   {S("Do"), QDateTime(QDate(dan.year() + 1, 1, 1), QTime(0, 0))},
                   {S("Id"), Zia_Id > 0 ? Zia_Id : 0}});
    // Reset on each attempt, because cls_ outlives a refused save and could carry the flag over
    // from the previous one.
    cls_.blnPonovljenRedniBroj = false;
    if (rs.Eof()) return true;
    if (unosPoVrednosti::PitajZaRedniBroj(kNaslovIrAvansiDet, txtRbr, [] {
            return DajSledeciBroj(S("Zia_Rac"), S("Zia_Red_Br"));
        }) == unosPoVrednosti::RedniBrojZauzet::Stani)
        return false;
    cls_.blnPonovljenRedniBroj = true;
    return true;
}

void F_Ir_Avansi_Det::Snimi() {
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovIrAvansiDet, QLatin1String(tekst));
    };
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kAvans, kolona);
    };
    const QString rbr = otkucano("Zia_Red_Br");
    if (rbr.isEmpty()) return greska("Redni broj niste uneli !");
    // An ordinal that is no whole number is refused rather than read as one.
    if (!JeCeoBroj(rbr)) return greska("Redni broj je neispravno une{en!");
    // Values are gathered in a local struct, so a failed check leaves the header fields of cls_
    // untouched.
    ZaglavljeAvansa z;
    forma::procitaj(*this, kKupacIStopaAvansa, z);
    if (z.plId <= 0 && z.flId <= 0) return greska("Kupca niste uneli !");
    forma::procitaj(*this, kAvans, z);
    if (z.brDok.isEmpty()) return greska("Broj dokumenta niste uneli !");
    if (avansi::jeNulti(z.datum) || !JeBroj(otkucano("Zia_Vrednost")) ||
        !JeBroj(otkucano("Zia_Porez")))
        return greska("Datum niste uneli !");
    // Placed after the date check because the year is taken from this date, and last because it
    // may ask the user a question.
    if (!proveriRedniBroj(z.redBr, z.datum.date())) return;

    cls_.lngPlId = z.plId;
    cls_.lngFlId = z.flId;
    cls_.lngPorId = z.porId;
    cls_.lngRedBr = z.redBr;
    cls_.strBrdok = z.brDok;
    cls_.datDatum = z.datum;
    cls_.dblVrednost = z.vrednost;
    cls_.blnImaPorez = z.imaPorez;
    cls_.dblPorez = z.porez;
    cls_.strNapomena = z.napomena;

    if (EditMod == 2) {
        const int id = cls_.Dodaj();
        if (id == 0) return;
        if (id < 0) return modOpsti::PrikaziGresku(kNaslovUnosa, S("Greska pri unosu"));
        // Id and mode must change before otvori runs: with EditMod still 2 it would blank the form
        // that was just saved.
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

void F_Ir_Avansi_Det::ukupno(bool snimi) {
    // Lists into an object of its own, so prihodi_.rsLista is not refilled while summing.
    clsAvansniPrihodi p;
    p.Izlistaj(Zia_Id);
    const unosPoVrednosti::Zbir z = unosPoVrednosti::Saberi(p.rsLista, "Iap_Iznos", "Iap_Porez");
    if (z.broj == 0) return;
    // The stored header is read back first, so the sums are put on top of it and not on values
    // left in cls_ by the form. Lines of 1200 and 550 with taxes 200 and 50 give 1750 and 250.
    if (snimi && cls_.PostaviSvojstva(Zia_Id)) {
        cls_.lngPorId = z.porId;
        cls_.dblVrednost = z.vrednost;
        cls_.dblPorez = z.porez;
        cls_.Izmeni(Zia_Id);
    }
    // Read once more so that strPorez is the text of the rate now stored; without a single rate,
    // the text from Saberi is shown instead.
    cls_.PostaviSvojstva(Zia_Id);
    forma::prikaziNatpis(*this, kKupacIStopaAvansa, "Por_Id",
                         cls_.lngPorId > 0 ? modFont::UnicodeUWin(cls_.strPorez) : z.stope);
    forma::prikaziVrednost(*this, kAvans, "Zia_Vrednost", z.vrednost, kFormatIrAvansiDet);
    forma::prikaziVrednost(*this, kAvans, "Zia_Porez", z.porez, kFormatIrAvansiDet);
    // Once there are lines the rate comes from them, so it can no longer be picked by hand.
    cmdPorez->hide();
}

}  // namespace zorel

#undef S
