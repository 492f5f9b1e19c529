/*
 * Runs the register of incoming advances: a selection dialog fills sel, Lista reads the rows for
 * it and has troskovi_ filled with the cost data by advance id, and the control check and the KPR
 * print combine both. A command that adds or refreshes a row therefore renews its troskovi_ entry
 * as well. Posting and unposting go through clsDokument, followed by a decision step in
 * FinansijskoKnjizenje. blnSpremno is switched off while a row is replaced or a print is built,
 * and has to be switched on again at the end.
 */
#include "purchasing/avansi/F_Ur_Avansi.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "purchasing/avansi/F_Ur_Avansi_Det.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/knjiga/rptKnjigaUR.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/pisma/rptKPR.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace kua = knjigaUlaznihAvansa;

// Zua_Placeno, Razlika and Zatvoreno are summed but are not among the columns listed here, so a
// query that drops them affects the totals rather than a column of this list.
Registar::Opis opisUrAvansa() {
    return RegistarAvansa::opisKnjige(
        RegistarAvansa::Knjiga::Ulazna,
        {.kolone = {{s("Zua_Red_Br"), s("Rbr"), 600},
                    {s("Zua_Br_Dok"), s("Broj - oznaka"), 1200},
                    {s("Ugo_Br_Dok"), s("Broj ugovora"), 1200},
                    {s("Pl_Naziv"), s("Dobavlja~"), 2800},
                    {s("Zua_Datum"), s("Datum"), 1000, true, modRs::Poravnanje::Opste,
                     RegistarAvansa::datum()},
                    RegistarAvansa::kolonaIznosa(s("Zua_Vrednost"), s("Vrednost sa PDV-om"), 1300),
                    {s("Zua_PDV"), s("pdv"), 500},
                    {s("Por_Stopa"), s("Stopa"), 700},
                    RegistarAvansa::kolonaIznosa(s("Zua_Porez"), s("Porez"), 1100),
                    {s("Tur_Odbija_PDV"), s("Mo`e se odbiti"), 600}},
         .filteri = {s("Zua_Red_Br"), s("Zua_Br_Dok"), s("Ugo_Br_Dok"), s("PL_NAZIV"),
                     s("Tur_Oznaka")},
         .bezPraznog = s("Pl_Naziv"),
         .sume = s("Zua_Vrednost,Zua_Porez,Zua_Placeno,Razlika,Zatvoreno"),
         .naslovExcela = modFont::WinUUnicode(s("Knjiga ulaznih avansnih računa"))},
        {{s("Tur_Oznaka"), s("Tip"), 800}});
}

// A name the report lacks is skipped. With an empty text and the default flag the object stays
// visible but blank; hiding it takes false.
void tekstUrAvansa(report::Izvestaj& r, const char* ime, const QString& t, bool vidljiv = true) {
    if (report::Objekat* o = r.objekat(QLatin1String(ime))) {
        o->tekst = t;
        o->vidljiv = vidljiv;
    }
}

// The advance dialog shown modally; the Zua_Id it ends on.
int otvoriDetUr(int editMod, int zuaId, bool knjizen, QWidget* roditelj) {
    // Modes: 2 adds, 1 changes, 0 views. A new advance starts from id 0 and keeps it unless the
    // dialog saved, which Dodaj takes as nothing to show.
    F_Ur_Avansi_Det d(roditelj);
    d.EditMod = editMod;
    d.Zua_Id = zuaId;
    d.blnKnjFin = knjizen;
    Modalno::PrikaziModalno(&d);
    return d.Zua_Id;
}

}  // namespace

F_Ur_Avansi::F_Ur_Avansi(QWidget* parent)
    : RegistarAvansa(
          opisUrAvansa(), Knjiga::Ulazna,
          [](int id) { return avansi::ListaUplataPo("@ZuaId", id); }, &racuniPoAvansu<clsZurKnjiga>,
          parent) {
    QMenu* racun = meniRegistra("mnuRacun", "Racun..", "mnuIzmeni", false);
    stavkaMenija(racun, "mnuVidi", "Vidi");  // no action here: the button and F8 view
    krajMenija(racun);
    meniKnjizenja(
        "ProknjiziAvans", [this] { ProknjiziAvans(); }, "RasknjiziAvans",
        [this] { RasknjiziAvans(); });
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuSabiranje", "Sabiranje troskova")->setEnabled(false);
    stavkaMenija(
        alati, "mnuKontrola", "Kontrola unosa",
        [this] { radnja("KontrolaUnosa", [this] { KontrolaUnosa(); }); }, PravoKomande::Vidi);
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 [this] { radnja("KarticaPartnera", [this] { KarticaPartnera(); }); });
    izlazNaTraci();
    // The base class has to have built Toolbar1 already, since its actions are walked right away.
    // They are matched by object name, and one that matches none of the three names keeps what the
    // base gave it.
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    for (QAction* a : traka->actions()) {
        const QString k = a->objectName();
        if (k == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this,
                    [this] { radnja("OtvoriSelekciju", [this] { OtvoriSelekciju(); }); });
        else if (k == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
        else if (k == QLatin1String("stampa")) {
            auto* meni = new QMenu(this);
            stavkaMenija(
                meni, "tlbLikvi", "1. Lista",
                [this] { radnja("StampaListe", [this] { StampaListe(); }); }, PravoKomande::Stampa);
            stavkaMenija(
                meni, "tlbProsireno", "3. KPR - za poreski obracun - po privrednom savetniku",
                [this] { radnja("StampaKPR", [this] { StampaKPR(); }); }, PravoKomande::Stampa);
            a->setMenu(meni);
            if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a)))
                b->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

F_Ur_Avansi::~F_Ur_Avansi() = default;

void F_Ur_Avansi::Show() {
    // Later calls skip the selection and keep sel. On the first one the period is the whole
    // current year, for example 1 January to 31 December 2024, with no supplier set.
    if (!otvoren_) {
        otvoren_ = true;
        setWindowTitle(naslovKnjige());
        const int godina = Sat::danas().year();
        sel.dtOd = QDate(godina, 1, 1).startOfDay();
        sel.dtDo = QDate(godina, 12, 31).startOfDay();
        sel.lngPlId = 0;
        sel.strPlNaziv.clear();
        OtvoriSelekciju();
        if (blnOdustao) return void(close());
        // One-way posting takes unposting out of the menu; RasknjiziAvans reads the same enabled
        // state.
        if (mnuRasknjiziFin) mnuRasknjiziFin->setEnabled(!sesija().blnJednosmernoKnjizenje);
    }
    Registar::Show();
    posleShow();
}

RecordSet F_Ur_Avansi::Lista() { return kua::NapuniPregled(sel, &troskovi_); }

void F_Ur_Avansi::OtvoriSelekciju() {
    F_Ur_Knjiga_Sel1 d(this);
    // The dialog works on a copy, so cancelling leaves the current selection as it was.
    d.sel = sel;
    for (const char* ime : {"frmIno", "frmObracunat", "frmObracunatPDV", "lblKnj", "lblKnjDo",
                            "lblObracunat", "dtpOdKnj", "dtpDoKnj"})
        if (auto* w = d.findChild<QWidget*>(QLatin1String(ime))) w->hide();
    Modalno::PrikaziModalno(&d);
    blnOdustao = !d.blnSelektovati;
    if (blnOdustao) return;
    sel = d.sel;
    // On the first opening nothing is loaded yet, so the read is left to Registar::Show.
    if (otvoren_ && ucitan()) NapuniPregled();
}

void F_Ur_Avansi::NapuniPregled() { ucitajPonovo(); }

void F_Ur_Avansi::OsveziTekuciRed() {
    const int id = tekuciId();
    if (id <= 0) return;
    blnSpremno = false;
    RecordSet red = kua::Red(id);
    // An advance that can no longer be read leaves its old row in the grid.
    if (red.IsOpen()) {
        // The deductible amounts keep what the view computed.
        for (const char* p : {"Odbitna_Osnovica", "Odbitni_Porez", "Bez_Poreza"})
            red.setValue(QLatin1String(p), vrednost(QLatin1String(p)));
        red.Update();
        OsveziRed(red);
    }
    // value(id) gives an empty entry when the advance has no costs, which clears what was held
    // before.
    troskovi_[id] = kua::ProcitajTroskove(id).value(id);
    blnSpremno = true;
}

// ---- Commands

void F_Ur_Avansi::Dodaj() {
    const int id = otvoriDetUr(2, 0, false, this);
    if (id <= 0) return;
    blnSpremno = false;
    // The row is added by id without consulting sel, so an advance dated outside the chosen period
    // is shown too.
    DodajRed(kua::Red(id));
    troskovi_[id] = kua::ProcitajTroskove(id).value(id);
    blnSpremno = true;
    OsveziPanele();
}

void F_Ur_Avansi::Izmeni() {
    if (tekuciRed() < 0) return;
    const bool knjizen = DajLogickoPolja(vrednost(s("Zua_Proknjizeno_Fin")));
    // Under full locking a posted advance is not opened at all; otherwise it opens with knjizen
    // set and the dialog locks the posted fields.
    if (knjizen && sesija().blnPotpunoZakljucavanje)
        return void(modOpsti::PrikaziPoruku(4, 4, s("UR"), s("Ra~un je proknji`en!")));
    otvoriDetUr(1, tekuciId(), knjizen, this);
    OsveziTekuciRed();
    OsveziPanele();
}

void F_Ur_Avansi::Vidi() {
    if (tekuciRed() < 0) return;
    // The posted flag matters to the dialog in mode 1 alone, so false does here.
    otvoriDetUr(0, tekuciId(), false, this);
}

void F_Ur_Avansi::Brisi() {
    if (tekuciRed() < 0) return;
    // The flag is loaded anew instead of taken from the grid, whose row may be older than the
    // posting.
    clsZurAvansi a;
    // A posted advance is left as it is, without a word.
    if (a.PostaviSvojstva(tekuciId()) && a.blnProknjizenoFin) return;
    brisiTekuci(naslovAvansa(), [this](int id) { return cls_.Brisi(id); });
}

void F_Ur_Avansi::povezi(int id, int racunId, double iznos) {
    cls_.PoveziSaRedovnimRacunom(id, racunId, iznos);
}

bool F_Ur_Avansi::razvezi(const RecordSet& red) {
    // The link is found by the pair of advance and invoice ids, while zatvori uses the link's own
    // Zura_ID.
    cls_.RazveziSaRedovnimRacunom(tekuciId(), red.value(s("Zur_ID")).toInt());
    return true;
}

// Beyond what the advance or the invoice leave open the amount is refused: said, and the grid
// shows the stored one again.
void F_Ur_Avansi::zatvori(const RecordSet& red) {
    if (!cls_.ZatvoriAvans(red.value(s("Zura_ID")).toInt(),
                           DajBrojPolja(red.value(s("Zura_Iznos")))))
        modOpsti::PrikaziPoruku(2, 2, naslovAvansa(), s("Iznos nije prihva}en."));
}

void F_Ur_Avansi::ProknjiziAvans() {
    if (tekuciRed() < 0) return;
    if (DajLogickoPolja(vrednost(s("Zua_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, naslovAvansa(), s("Dokument je ve} proknji`en")));
    clsDokument d;
    const int zkn = d.Proknjizi_U_Finansijsko(
        s("AUR"), tekuciId(), DajTekstPolja(vrednost(s("Zua_Red_Br"))), s("Zua_Id"),
        s("Zua_Proknjizeno_Fin"), DajDatumPolja(vrednost(s("Zua_Datum"))), 0, false, QString(),
        QDateTime(), QString());
    // Done whatever the result, so the posted flag in the grid follows the stored one before the
    // decision step opens.
    OsveziTekuciRed();
    if (zkn > 0)
        FinansijskoKnjizenje::Odluci({.naslov = s("UAR"), .zknId = zkn, .zatvoriOtvoreni = true});
}

void F_Ur_Avansi::RasknjiziAvans() {
    // Goes by the menu item's state, so a call by name obeys the one-way rule set in Show too.
    if (tekuciRed() < 0 || !mnuRasknjiziFin->isEnabled()) return;
    if (!DajLogickoPolja(vrednost(s("Zua_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, naslovAvansa(), s("Dokument nije proknji`en")));
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("AUR"), tekuciId(), DajTekstPolja(vrednost(s("Zua_Br_Dok"))),
                                s("Zua_Id"), s("Zua_Proknjizeno_Fin"));
    // d is still needed here: the unposting left its decision in OdlukaKnjizenja.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    OsveziTekuciRed();
}

void F_Ur_Avansi::KontrolaUnosa() {
    if (brojRedova() == 0) return;
    rsKontrola = kua::KontrolaUnosa(rsZ(), troskovi_);
    Prvi();
    modRs::PrikaziZbir(rsKontrola);
}

void F_Ur_Avansi::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    // The form is created by name and filled through properties, so this file does not depend on
    // its class. setProperty on a misspelled name raises no error, which makes the texts here part
    // of the contract.
    QObject* k = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_ID")))));
    k->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Pl_Naziv"))));
    k->setProperty("lngFlId", 0);
    k->setProperty("strFlNaziv", DajTekstPolja(vrednost(s("Pl_Naziv"))));
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_Ur_Avansi::StampaListe() {
    if (brojRedova() == 0) return;
    blnSpremno = false;
    report::Izvestaj r = rptKnjigaUR::napravi();
    tekstUrAvansa(r, "txtNaslov", s("Knjiga ulaznih avansnih ra~una"));
    tekstUrAvansa(r, "txtInostrani", QString());
    // The rows come from the grid and not from a new read, so the print follows what is on the
    // screen.
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kua::ZaListu(modRs::PrikazaniRedovi(grid()))),
                               modStampa::TrenutniStampac());
    blnSpremno = true;
    Prvi();
}

void F_Ur_Avansi::StampaKPR() {
    if (brojRedova() == 0) return;
    // The rate and both VAT options go for good; the view is rebuilt without them.
    sel.lngPorId = 0;
    sel.strPDV.clear();
    sel.strPDVIznos.clear();
    // Has to run before the print is built, since ZaKPR takes its rows from the grid and its costs
    // from troskovi_.
    NapuniPregled();
    blnSpremno = false;
    report::Izvestaj r = rptKPR::napravi();
    tekstUrAvansa(r, "txtInostrani", QString());
    const QString razdoblje = kua::Razdoblje(sel);
    // Without a period the object is hidden instead of printed blank.
    tekstUrAvansa(r, "txtRazdoblje", razdoblje, !razdoblje.isEmpty());
    tekstUrAvansa(r, "txtNaslov", s("Knjiga primljenih avansnih ra~una"));
    tekstUrAvansa(r, "txtRazdobljeKnjizenja", QString(), false);
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kua::ZaKPR(modRs::PrikazaniRedovi(grid()), troskovi_)),
                               modStampa::TrenutniStampac());
    blnSpremno = true;
    Prvi();
}

}  // namespace zorel
