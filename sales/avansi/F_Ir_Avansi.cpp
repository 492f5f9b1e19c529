/*
 * Shows the book of outgoing advances and runs its commands on the current row. The selection sel
 * decides what Lista reads; the commands pass the row's id to the advance dialog, to the class
 * cls_ or to the posting function. Checks such as "already posted" look at the values in the grid,
 * so a command that may change an advance reads its row again afterwards. blnSpremno is turned off
 * around such updates, to keep the panels from following every move of the row.
 */
#include "sales/avansi/F_Ir_Avansi.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "sales/avansi/F_Ir_Avansi_Det.h"
#include "sales/avansi/F_Ir_Avansi_Sel1.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

// Gives opisKnjige what is particular to the outgoing book. The date and the amounts take their
// column format from RegistarAvansa instead of defining one here.
Registar::Opis opisIzlaznihAvansa() {
    return RegistarAvansa::opisKnjige(
        RegistarAvansa::Knjiga::Izlazna,
        {.kolone = {{S("Zia_Red_Br"), S("Rbr"), 600},
                    {S("Zia_Br_Dok"), S("Broj - oznaka"), 1200},
                    {S("Zia_Datum"), S("Datum"), 1000, true, modRs::Poravnanje::Opste,
                     RegistarAvansa::datum()},
                    {S("Pl_Naziv"), S("Kupac"), 2800},
                    RegistarAvansa::kolonaIznosa(S("Zia_Vrednost"), S("Vrednost sa porezom"), 1300),
                    {S("Por_Stopa"), S("Stopa"), 700},
                    RegistarAvansa::kolonaIznosa(S("Zia_Porez"), S("Porez"), 1100)},
         .filteri = {S("Zia_BR_DOK"), S("PL_NAZIV")},
         .bezPraznog = S("Pl_Naziv"),
         .bezPraznogPosleSkrivanja = true,
         .sume = S("Zia_Vrednost,Zia_Porez,Zia_Placeno,Zia_Razlika,Zatvoreno"),
         .naslovExcela = S("Knjiga izlaznih računa")});
}

}  // namespace

F_Ir_Avansi::F_Ir_Avansi(QWidget* parent)
    : RegistarAvansa(opisIzlaznihAvansa(), Knjiga::Izlazna, &avansi::ListaUplata,
                     &racuniPoAvansu<clsZirKnjiga>, parent) {
    QMenu* racun = meniRegistra("mnuRacun", "Racun..", "mnuIzmeni", false);
    stavkaMenija(racun, "mnuVidi", "Vidi");
    krajMenija(racun);
    meniKnjizenja(
        "ProknjiziFin", [this] { ProknjiziFin(); }, "RasknjiziFin", [this] { RasknjiziFin(); });
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 [this] { radnja("KarticaPartnera", [this] { KarticaPartnera(); }); });
    izlazNaTraci();
    // The actions are found by object name, so "Toolbar1" and its buttons must already exist when
    // this loop runs. Renaming an action would leave its button without a handler and without any
    // error.
    for (QAction* a : findChild<QToolBar*>(S("Toolbar1"))->actions()) {
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this,
                    [this] { radnja("Selekcija", [this] { Selekcija(); }); });
        else if (a->objectName() == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
    }
    postaviKomandeStavki({[this] { Selekcija(); }, {}, {}});
    napraviStampu();
}

F_Ir_Avansi::~F_Ir_Avansi() = default;

void F_Ir_Avansi::Show() {
    // The title and the right to reverse a posting are set on the first showing only. Where the
    // session posts one way, the command to reverse is disabled.
    if (!otvoren_) {
        otvoren_ = true;
        setWindowTitle(QLatin1Char(' ') + naslovKnjige());
        blnSpremno = false;
        if (mnuRasknjiziFin) mnuRasknjiziFin->setEnabled(!sesija().blnJednosmernoKnjizenje);
    }
    Registar::Show();
    // Read before posleShow(), so that nothing done there can hide that this is the first showing.
    const bool prvi = !blnSpremno;
    posleShow();
    if (prvi) panelDomacih();
}

RecordSet F_Ir_Avansi::Lista() { return knjigaAvansa::Lista(sel); }

void F_Ir_Avansi::panelDomacih() {
    // The label follows sel and not the rows, so it is right for an empty list too. It must be
    // refreshed whenever sel changes, which UcitajListu does.
    if (auto* p = findChild<QLabel*>(S("Panel2")))
        p->setText(
            modFont::ZaPrikaz(sel.blnInostrani ? S("INOSTRANI RA^UNI") : S("DOMA]I RA^UNI")));
}

void F_Ir_Avansi::UcitajListu() {
    ucitajPonovo();
    panelDomacih();
}

void F_Ir_Avansi::OsveziTekuciRed() {
    const int id = tekuciId();
    // With no current row there is nothing to read again.
    if (id <= 0) return;
    blnSpremno = false;
    const RecordSet red = knjigaAvansa::Red(id);
    // If the row cannot be read, the old values stay in the grid; the flag is turned on again in
    // either case.
    if (red.IsOpen()) OsveziRed(red);
    blnSpremno = true;
}

// ---- Commands

void F_Ir_Avansi::Selekcija() {
    F_Ir_Avansi_Sel1 d(this);
    // The dialog works on its own selection, and sel is replaced only when it reports
    // blnSelektovati. Closing it in any other way leaves the list as it was.
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    if (d.blnSelektovati) {
        sel = d.sel;
        UcitajListu();
    }
}

void F_Ir_Avansi::Dodaj() {
    const int id = F_Ir_Avansi_Det::Prikazi(2, 0, sel.blnInostrani, this);
    if (id <= 0) return;
    blnSpremno = false;
    // The new row is read by its id and not through the selection, so it is added without loading
    // the whole list again.
    DodajRed(knjigaAvansa::Red(id));
    if (brojRedova() == 0) {
        // A text filter hides every row: the list again without it.
        for (int i = 0; txtFilter(i); ++i) txtFilter(i)->clear();
        // Runs with blnSpremno still off, so the reload and the move after it do not fill the
        // panels; that is done once, at the end of the method.
        Ucitaj();
        Zadnji();
    }
    blnSpremno = true;
    OsveziPanele();
}

void F_Ir_Avansi::Izmeni() {
    // A posted advance is closed to changes only under full locking. Without that setting it can
    // still be opened and changed, whereas Brisi refuses every posted one.
    if (DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))) && sesija().blnPotpunoZakljucavanje)
        return modOpsti::PrikaziGresku(naslovKnjige(), S("Dokument je proknji`en"));
    F_Ir_Avansi_Det::Prikazi(1, tekuciId(), sel.blnInostrani, this);
    // Reads the row again whatever the dialog's outcome, since its result is not looked at.
    OsveziTekuciRed();
    OsveziPanele();
}

void F_Ir_Avansi::Vidi() { F_Ir_Avansi_Det::Prikazi(0, tekuciId(), sel.blnInostrani, this); }

void F_Ir_Avansi::Brisi() {
    if (DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))))
        return modOpsti::PrikaziGresku(naslovKnjige(), S("Dokument je proknji`en"));
    brisiTekuci(naslovAvansa(), [this](int id) { return cls_.Brisi(id); });
}

void F_Ir_Avansi::povezi(int id, int racunId, double iznos) {
    cls_.PoveziSaRedovnimRacunom(id, racunId, iznos);
}

bool F_Ir_Avansi::razvezi(const RecordSet& red) {
    // Any answer but yes returns false before the class is called, so the link stays.
    if (modOpsti::PrikaziPoruku(3, 3, naslovAvansa(), S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return false;
    cls_.RazveziSaRedovnimRacunom(red.value(S("Zira_ID")).toInt(), 0, 0);
    return true;
}

// An amount beyond what the advance leaves open is refused: the grid shows the stored one.
void F_Ir_Avansi::zatvori(const RecordSet& red) {
    cls_.ZatvoriAvans(red.value(S("Zira_ID")).toInt(), DajBrojPolja(red.value(S("Zira_Iznos"))));
}

void F_Ir_Avansi::ProknjiziFin() {
    if (tekuciRed() < 0) return;
    // The posted state, number and date come from the grid's current row. The reverse command
    // passes an empty date instead.
    avansi::KnjiziFin(true, tekuciId(), DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))),
                      DajTekstPolja(vrednost(S("Zia_Br_Dok"))),
                      DajDatumPolja(vrednost(S("Zia_Datum"))));
    // Brings the new posted state into the grid, where Izmeni and Brisi look for it.
    OsveziTekuciRed();
}

void F_Ir_Avansi::RasknjiziFin() {
    // The command can also be invoked by name, past the menu, so the one-way setting is tested
    // here through the menu item's state.
    if (tekuciRed() < 0 || !mnuRasknjiziFin->isEnabled()) return;
    avansi::KnjiziFin(false, tekuciId(), DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))),
                      DajTekstPolja(vrednost(S("Zia_Br_Dok"))), QDateTime());
    OsveziTekuciRed();
}

void F_Ir_Avansi::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    // The card is created by its name, so this unit needs no header of it; without such a form the
    // user gets a message.
    QObject* k = modMetod::NapraviFormu(S("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    const int plId = int(DajBrojPolja(vrednost(S("Pl_ID"))));
    const QString naziv = DajTekstPolja(vrednost(S("Pl_Naziv")));
    // A legal person comes first and all four properties are set, so that only one kind of partner
    // is filled. Pl_ID 12 gives lngPlId 12 and lngFlId 0; Pl_ID 0 with Fl_ID 45 gives 0 and 45,
    // and the name, read from Pl_Naziv in both cases, goes into strFlNaziv.
    k->setProperty("lngPlId", plId > 0 ? plId : 0);
    k->setProperty("strPlNaziv", plId > 0 ? naziv : QString());
    k->setProperty("lngFlId", plId > 0 ? 0 : int(DajBrojPolja(vrednost(S("Fl_ID")))));
    k->setProperty("strFlNaziv", plId > 0 ? QString() : naziv);
    // Shown last, when the card already knows its partner.
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

}  // namespace zorel

#undef S
