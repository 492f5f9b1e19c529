/*
 * Runs the register of outgoing invoices: it asks for a selection, loads the book, switches
 * between three column layouts and prints five documents. Show and IzvrsiSelekciju fill `sel`
 * through the dialog; Lista then reads the period into lista_ once and derives the shown rows from
 * it, so lista_ has to be emptied before a new period is loaded. blnUcitano is held false while
 * code moves through the rows and is set again before the lines panel is refreshed. Prints take
 * their data either from the rows as displayed or from the freshly loaded book.
 */
#include "sales/knjiga/F_Ir_Knjiga.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/avansi/StampaKnjigeAvansa.h"
#include "sales/knjiga/AlatiKnjigeIR.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga_Det.h"
#include "sales/knjiga/StampaKnjigeIR.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "sales/knjiga/rptKIR_Likvi.h"
#include "sales/knjiga/rptKnjigaIR.h"
#include "sales/pisma/rptKIR.h"
#include "ui/Aplikacija.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovKnjigeIR = S("Knjiga izlaznih racuna");
// Unlike the window title above, this one is written in the letter codes of the print layouts,
// where ~ stands for a letter. The two are not interchangeable.
const QString kNaslovStampeIR = S("Knjiga izlaznih ra~una");
const QString kIznosKnjigeIR = S("##,##0.00");
const QString kDatumKnjigeIR = S("dd.mm.yy");

// A column: field, caption, width; `iznos` a right-aligned amount, `datum` a short date.
enum class VrstaKoloneIR { Tekst, Iznos, Datum };
// Amounts get right alignment and the number format, dates just the format, and text columns keep
// the defaults of KolonaGrida.
modRs::KolonaGrida kolonaIR(const char* polje, const char* naslov, int sirina,
                            VrstaKoloneIR v = VrstaKoloneIR::Tekst) {
    modRs::KolonaGrida k{QLatin1String(polje), QLatin1String(naslov), sirina};
    if (v == VrstaKoloneIR::Iznos) {
        k.poravnanje = modRs::Poravnanje::Desno;
        k.format = kIznosKnjigeIR;
    } else if (v == VrstaKoloneIR::Datum) {
        k.format = kDatumKnjigeIR;
    }
    return k;
}

// The selection's fields between the screen and its dialog, which name them alike.
template <class Iz, class U>
void prenesiSelekcijuIR(const Iz& iz, U& u) {
    // Used in both directions, so a new selection field needs the same name in the screen's
    // selection and in the dialog, and a line here. dblStopa is left out on purpose of direction:
    // the dialog returns it but takes no preset, so selekcija copies it separately.
    u.dtOd = iz.dtOd;
    u.dtDo = iz.dtDo;
    u.lngPlId = iz.lngPlId;
    u.lngOjId = iz.lngOjId;
    u.lngSrId = iz.lngSrId;
    u.lngUgoId = iz.lngUgoId;
    u.lngTirId = iz.lngTirId;
    u.lngPodId = iz.lngPodId;
    u.lngFlIdProdavca = iz.lngFlIdProdavca;
    u.lngNplId = iz.lngNplId;
    u.lngPorId = iz.lngPorId;
    u.lngPjKomitentaId = iz.lngPjKomitentaId;
    u.strPlNaziv = iz.strPlNaziv;
    u.strOjNaziv = iz.strOjNaziv;
    u.strSrNaziv = iz.strSrNaziv;
    u.strUgo = iz.strUgo;
    u.strTir = iz.strTir;
    u.strPodrucje = iz.strPodrucje;
    u.strProdavac = iz.strProdavac;
    u.strNpl = iz.strNpl;
    u.strPorez = iz.strPorez;
    u.strPjKomitentaNaziv = iz.strPjKomitentaNaziv;
    u.blnStatus = iz.blnStatus;
    u.strPDV = iz.strPDV;
    u.bytKomisionaRoba = iz.bytKomisionaRoba;
    u.bytPokloni = iz.bytPokloni;
    u.bytPlaceno = iz.bytPlaceno;
    u.bytReeksport = iz.bytReeksport;
    u.bytZalog = iz.bytZalog;
    u.blnInostrani = iz.blnInostrani;
}

// A layout without an object of that name is left alone, so one helper serves several layouts.
void tekstStampeIR(report::Izvestaj& r, const char* ime, const QString& t) {
    if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
}

// The register starts with the standard columns and filters. The list of totals also names fields
// that appear in the tax layout alone, such as Obracunska_Vrednost_Poreza, so it need not change
// with the layout.
Registar::Opis opisKnjigeIR() {
    return {.ime = S("F_Ir_Knjiga"),
            .naslov = kNaslovKnjigeIR,
            .kolone = F_Ir_Knjiga::kolone(F_Ir_Knjiga::Prikaz::Standardni, false),
            .filteri = F_Ir_Knjiga::filteri(F_Ir_Knjiga::Prikaz::Standardni),
            .sume = S("Zir_Vrednost,Zir_Porez,Zir_Placeno,Razlika,Iznos_Avansnog_Poreza,"
                      "Obracunska_Vrednost_Poreza"),
            .naslovExcela = QString::fromUtf8("Knjiga izlaznih računa"),
            .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Sort"), S("Selekcija"),
                       S("Filter"), S("Trazi"), S("Stavke"), S("stampa"), S("Sum"), S("Prvi"),
                       S("Prethodni"), S("Sledeci"), S("Zadnji")},
            .stavke = true,
            .izborKolona = false};
}

}  // namespace

// Only the Likvidatura layout depends on `inostrani`; the other two return the same columns for
// both series.
modRs::KoloneGrida F_Ir_Knjiga::kolone(Prikaz p, bool inostrani) {
    using V = VrstaKoloneIR;
    const V i = V::Iznos, d = V::Datum;
    if (p == Prikaz::Likvidatura) {
        // Picks the field name for the series while the caption stays the same, so "Zir_Placeno"
        // becomes "Zir_Placeno_Dev" under an unchanged heading.
        const auto dev = [&](const char* dom, const char* ino) { return inostrani ? ino : dom; };
        return {kolonaIR("Zir_Red_Br", "Rbr", 600),
                kolonaIR("Zir_BR_DOK", "Broj - oznaka", 1300),
                kolonaIR("Zir_DATum", "Datum", 900, d),
                kolonaIR("Zir_Valuta", "Valuta", 900, d),
                kolonaIR("Pl_NAZIV", "Kupac", 2800),
                kolonaIR("Val_Oznaka", "Val", 500),
                kolonaIR(dev("Vrednost_Bez_Poreza", "Zir_Vrednost_Dev"), "Vrednost bez poreza",
                         1300, i),
                kolonaIR(dev("Zir_Vrednost", "Zir_Vrednost_Dev"), "Vrednost sa porezom", 1300, i),
                kolonaIR(dev("Zir_Placeno", "Zir_Placeno_Dev"), "Upla}eno po ra~unu", 1300, i),
                kolonaIR(dev("Odobreno", "Odobreno_Dev"), "Iznos knji`nih odobrenja", 1300, i),
                kolonaIR(dev("Razlika", "Razlika_Dev"), "Preostalo za uplatu", 1300, i),
                kolonaIR("Oj_Oznaka", "OJ", 600),
                kolonaIR("Sr_Oznaka", "Status", 600),
                kolonaIR("Zir_Proknjizeno_Fin", "Knj. fin", 600)};
    }
    if (p == Prikaz::Poreski)
        return {kolonaIR("Zir_Red_Br", "Rbr", 600),
                kolonaIR("Zir_BR_DOK", "Broj - oznaka", 1300),
                kolonaIR("Zir_DATum", "Datum", 900, d),
                kolonaIR("Pl_NAZIV", "Kupac", 2800),
                kolonaIR("Zir_Vrednost", "Vrednost sa porezom", 1300, i),
                kolonaIR("Por_Stopa", "PDV stopa", 800),
                kolonaIR("Zir_Porez", "Iznos PDV-a", 1200, i),
                kolonaIR("Iznos_Avansa", "Iznos povezanih avansa", 1300, i),
                kolonaIR("Iznos_Avansnog_Poreza", "Iznos  poreza po avansima", 1300, i),
                kolonaIR("Obracunska_Vrednost", "Obra~unska vrednost bez avansa", 1300, i),
                kolonaIR("Obracunska_Vrednost_Poreza", "Obra~unska vrednost poreza", 1300, i),
                kolonaIR("Zir_Proknjizeno_Fin", "Knj. fin", 600)};
    return {kolonaIR("Zir_Red_Br", "Rbr", 600),
            kolonaIR("Zir_BR_DOK", "Broj - oznaka", 1300),
            kolonaIR("Zir_DATum", "Datum", 900, d),
            kolonaIR("Pl_NAZIV", "Kupac", 2800),
            kolonaIR("Vrednost_Bez_Poreza", "Vrednost bez poreza", 1300, i),
            kolonaIR("Por_Stopa", "PDV stopa", 800),
            kolonaIR("Zir_Porez", "PDV", 1100, i),
            kolonaIR("Zir_Vrednost", "Vrednost sa porezom", 1300, i),
            kolonaIR("Zir_Placeno", "Upla}eno po ra~unu", 1300, i),
            kolonaIR("Razlika", "Saldo", 1200, i),
            kolonaIR("Oj_Oznaka", "OJ", 600),
            kolonaIR("Pj_Red_Br", "PJ", 400),
            kolonaIR("Sr_Oznaka", "Sts", 500),
            kolonaIR("Zir_Proknjizeno_Fin", "Knj. fin", 600),
            kolonaIR("Tir_Oznaka", "Tip", 700),
            kolonaIR("Deponent", "Zalog", 1500)};
}

// Each filter field is also a column of the same layout, letter case aside, so users filter by
// what they can see. A column removed from kolone should leave this list too.
QStringList F_Ir_Knjiga::filteri(Prikaz p) {
    if (p == Prikaz::Likvidatura)
        return {S("Zir_Red_Br"), S("ZIR_BR_DOK"), S("PL_NAZIV"), S("OJ_OZNAKA"), S("SR_OZNAKA")};
    if (p == Prikaz::Poreski) return {S("Zir_Red_Br"), S("ZIR_BR_DOK"), S("PL_NAZIV")};
    return {S("Zir_Red_Br"), S("ZIR_BR_DOK"), S("PL_NAZIV"),   S("OJ_OZNAKA"),
            S("Pj_Red_Br"),  S("SR_OZNAKA"),  S("Tir_Oznaka"), S("Deponent")};
}

F_Ir_Knjiga::F_Ir_Knjiga(QWidget* parent) : Registar(opisKnjigeIR(), parent) {
    napraviMenije();
    napraviPanel();
}

void F_Ir_Knjiga::napraviMenije() {
    // Wraps an action so that it runs through RadnjaKorisnika under the name of the screen and of
    // the command. `ime` is kept as a bare pointer inside the returned function, so it has to be a
    // literal or something else that outlives the menu.
    const auto komanda = [this](const char* ime, std::function<void()> f) {
        return
            [this, ime, f = std::move(f)] { RadnjaKorisnika(opis().ime, QLatin1String(ime), f); };
    };
    QMenu* racun = meniRegistra("mnuRacun", "..Racun..", "mnuIzmeni", true);
    racun->addSeparator();
    krajMenija(racun);
    QMenu* knjizenja = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knjizenja, "mnuKnjizi", "Knjizenje u finansijsko",
                 komanda("ProknjiziRed", [this] { ProknjiziRed(true); }));
    stavkaMenija(knjizenja, "mnuRasknjizavanje", "Rasknjizavanje iz finansijskog",
                 komanda("RasknjiziRed", [this] { RasknjiziRed(); }));
    knjizenja->addSeparator();
    stavkaMenija(knjizenja, "mnuProknjiziSve", "Proknjizi sve",
                 komanda("ProknjiziSve", [this] { ProknjiziSve(); }));
    stavkaMenija(knjizenja, "mnuRasknjiziSve", "Rasknjizi sve",
                 komanda("RasknjiziSve", [this] { RasknjiziSve(); }));
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuSabiranjePrihoda", "Sabiranje prihoda",
                 komanda("SabiranjePrihoda", [this] { SabiranjePrihoda(); }));
    alati->addSeparator();
    stavkaMenija(alati, "mnuProvera", "Provera unosa",
                 komanda("ProveraUnosa", [this] { ProveraUnosa(); }));
    alati->addSeparator();
    stavkaMenija(alati, "mnuRenumeracija", "Renumeracija",
                 komanda("Renumeracija", [this] { Renumeracija(); }));
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", [this] { KarticaPartnera(); }));
    stavkaMenija(izvestaji, "mnuIOS", "IOS", komanda("IOS", [this] { IOS(); }));
    izvestaji->addSeparator();
    stavkaMenija(izvestaji, "mnuPoslovnaKorespodencija", "Poslovna korespodencija",
                 komanda("PoslovnaKorespodencija", [this] { PoslovnaKorespodencija(); }));
    izlazNaTraci();

    QToolBar* traka = findChild<QToolBar*>(S("Toolbar1"));
    // The tooltips name the keys F1 to F8 as the screen always did.
    Saveti saveti = sacuvaniSaveti(S("Dodaj"));
    saveti.push_back({S("stampa"), S("Stampa")});
    saveti.push_back({S("Sum"), S("Sum")});
    saveti.push_back({S("Pregled"), S("Vrsta prikaza")});
    postaviSavete(std::move(saveti));
    // The toolbar buttons already exist at this point; the loop finds two of them by object name
    // and adds what the general register does not know about: the selection and the print menu.
    for (QAction* a : traka->actions()) {
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this, [this] {
                RadnjaKorisnika(opis().ime, S("Selekcija"), [this] { IzvrsiSelekciju(); });
            });
        else if (a->objectName() == QLatin1String("stampa")) {
            // The menu gets the print right as a whole, and its entries are the five documents,
            // two of which are letters to the buyer.
            auto* meni = new QMenu(this);
            meni->setObjectName(S("mnuStampaKnjige"));
            postaviPravo(meni, PravoKomande::Stampa);
            stavkaMenija(meni, "tlbLikvi", "1. KIR - za likvidaturu",
                         komanda("StampajKIRLikvidatura", [this] { StampajKIRLikvidatura(); }));
            stavkaMenija(meni, "tlbStandard", "2. KIR za poreski obracun",
                         komanda("StampajKIRPoreski", [this] { StampajKIRPoreski(); }));
            stavkaMenija(meni, "tlbProsireni",
                         "3. KIR - za poreski obracun - po Privrednom savetniku",
                         komanda("StampajKIRProsirenu", [this] { StampajKIRProsirenu(); }));
            meni->addSeparator();
            stavkaMenija(meni, "tlbOpomena", "4. Opomena",
                         komanda("StampajOpomenu", [this] { StampajOpomenu(); }));
            stavkaMenija(meni, "tlbObavestenje", "5. Obavestenje",
                         komanda("StampajObavestenje", [this] { StampajObavestenje(); }));
            a->setMenu(meni);
            // Splits the button: the arrow opens the menu, and a press on the button itself
            // triggers the action connected below.
            if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a)))
                b->setPopupMode(QToolButton::MenuButtonPopup);
            connect(a, &QAction::triggered, this, [this] { Komanda(S("Stampa")); });
        }
    }
    // Changing the layout alters no data, so these entries carry the right Slobodno and call
    // PrikaziTip directly, without the wrapper used for the other commands.
    QMenu* pregled = meniNaTraci("Pregled", "Tip", PravoKomande::Slobodno);
    stavkaMenija(
        pregled, "tlbStandardniPrikaz", "1. Standardan prikaz",
        [this] { PrikaziTip(Prikaz::Standardni); }, PravoKomande::Slobodno);
    stavkaMenija(
        pregled, "tlbLikvidaturniPrikaz", "2. Prikaz za likvidaturu",
        [this] { PrikaziTip(Prikaz::Likvidatura); }, PravoKomande::Slobodno);
    stavkaMenija(
        pregled, "tlbPoreskiPrikaz", "3. Prikaz za obracun poreza",
        [this] { PrikaziTip(Prikaz::Poreski); }, PravoKomande::Slobodno);
    postaviKomandeStavki({[this] { IzvrsiSelekciju(); }, {}, {}});
}

// Asks for the selection before anything is read. When the dialog is cancelled, blnOtkazano tells
// the caller so and the window closes without loading the book.
void F_Ir_Knjiga::Show() {
    // A book already on screen keeps its rows and its selection; the base class handles the call.
    if (isVisible()) return Registar::Show();
    setWindowTitle(kNaslovKnjigeIR);
    blnUcitano = false;
    blnOtkazano = false;
    // Opening starts from the initial selection for today, so the dialog does not offer the period
    // used last time.
    sel.postaviPocetne(Sat::danas());
    if (!selekcija()) {
        blnOtkazano = true;
        return void(close());
    }
    // Renumbering is offered in service mode alone; the entry is set at each opening, because the
    // window can be reused.
    if (auto* a = findChild<QAction*>(S("mnuRenumeracija")))
        a->setVisible(sesija().blnServisniRezim);
    // Remembers whether this window was opened before. A reopened one still holds the previous
    // rows and layout, so it goes through the full reload in UcitajKnjigu, while a first opening
    // continues below.
    const bool ponovo = otvoren_;
    otvoren_ = true;
    // Emptied so that Lista reads the newly chosen period instead of handing out the old one.
    lista_ = RecordSet();
    Registar::Show();
    if (ponovo) return UcitajKnjigu();
    PrikaziFilter(false);
    // Moves to the last invoice while blnUcitano is still false; the lines are then shown once,
    // for the row the book ends up on.
    Zadnji();
    blnUcitano = true;
    PrikaziStavke();
    panelSerije();
}

// The dialog works on its own copy, so a cancelled dialog leaves `sel` untouched and the shown
// book still matches it.
bool F_Ir_Knjiga::selekcija() {
    F_IR_Knjiga_Sel d(this);
    prenesiSelekcijuIR(sel, d);
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return false;
    prenesiSelekcijuIR(d, sel);
    sel.dblStopa = d.dblStopa;
    return true;
}

void F_Ir_Knjiga::IzvrsiSelekciju() {
    // Cancelling keeps the present rows, without a reload.
    if (selekcija()) UcitajKnjigu();
}

// Only the period reaches the database query here; the other conditions are applied by
// NapuniKnjigu to the cached list. A repeated call reuses lista_ while it is open, so changing the
// dates in `sel` has no effect until lista_ is emptied.
RecordSet F_Ir_Knjiga::Lista() {
    if (!lista_.IsOpen()) {
        clsZirKnjiga k;
        k.Izlistaj(sel.dtOd, sel.dtDo);
        lista_ = k.rsLista;
    }
    return knjigaIzlaznih::NapuniKnjigu(lista_, sel);
}

// Emptying lista_ has to come before Ucitaj, or the rows of the previous period would be used
// again. The return to the standard layout matters after a change of series: PrikaziTip skips a
// layout already shown, so currency columns built for the other series could otherwise stay.
void F_Ir_Knjiga::UcitajKnjigu() {
    blnUcitano = false;
    lista_ = RecordSet();
    PrikaziTip(Prikaz::Standardni);
    Ucitaj();
    Zadnji();
    blnUcitano = true;
    PrikaziStavke();
    panelSerije();
}

void F_Ir_Knjiga::panelSerije() {
    QLabel* p = findChild<QLabel*>(S("Panel2"));
    // The status panel is created on first use and found by its name afterwards.
    if (!p) p = panelStatusa("Panel2");
    p->setText(modFont::ZaPrikaz(sel.blnInostrani ? S("INOSTRANI RA^UNI") : S("DOMA]I RA^UNI")));
}

// Changes columns and filter fields over the rows already loaded; nothing is read from the
// database.
void F_Ir_Knjiga::PrikaziTip(Prikaz p) {
    PrikaziFilter(false);  // the filter in force stays
    if (p == prikaz_) return;
    prikaz_ = p;
    // Noted before the grid is rebuilt, so that the same row can be selected again; a negative
    // number means no row was selected.
    const int red = tekuciRed();
    postaviFiltere(filteri(p));
    prikaziKolone(kolone(p, sel.blnInostrani));
    if (red >= 0) PostaviRed(red);
}

// Returns 0 when no row is selected, which the callers treat as nothing to do.
int F_Ir_Knjiga::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(S("Zir_ID")).toInt(); }

// While odlozeniRedovi_ is set, the refresh is only noted as a pair of row and invoice id, so a
// longer run can handle the rows together. Otherwise the row is refreshed at once.
void F_Ir_Knjiga::OsveziRed(int zirId) {
    if (zirId < 1 || tekuciRed() < 0) return;
    if (odlozeniRedovi_) return void(odlozeniRedovi_->emplace_back(tekuciRed(), zirId));
    osveziRedKnjige(zirId, true);
}

void F_Ir_Knjiga::osveziRedKnjige(int zirId, bool obnoviPogled,
                                  const knjigaIzlaznih::RedoviKnjige* procitani,
                                  const QHash<int, RecordSet::Bookmark>* mesta) {
    // Inside a walk down the view the panel stays as the walk left it.
    const bool ucitano = std::exchange(blnUcitano, false);
    // A clone has its own position, so searching for the old row does not move the book. The row
    // found is passed on with the request for the new one, which lets existing values be kept.
    RecordSet stari = rsZ().Clone();
    if (!mesta) {
        // Without prepared bookmarks the old row is searched for by id, which costs a search for
        // each refresh. A caller refreshing many rows passes `mesta` and gets there directly.
        stari.Find(S("Zir_ID = ") + QString::number(tekuciId()));
    } else if (const auto m = mesta->constFind(tekuciId()); m != mesta->cend()) {
        stari.setBookmark(*m);
    } else {
        stari = RecordSet();  // not in the view: nothing kept
    }
    // Uses rows that were already read for a whole batch when there are any; otherwise this one
    // invoice is read by itself.
    const RecordSet red = procitani ? procitani->red(zirId, stari)
                                    : knjigaIzlaznih::Red(zirId, sel.blnInostrani, stari);
    // When the invoice no longer comes back, the row stays as it was instead of being blanked.
    if (red.IsOpen() && red.RecordCount() > 0) Registar::OsveziRed(red, obnoviPogled);
    // Puts back the earlier value, not simply true: inside a longer walk the flag was false and
    // has to remain so.
    blnUcitano = ucitano;
}

// The counterpart of osveziRedKnjige for a new invoice: there is no old row to pass on, and the
// flag is saved and restored in the same way.
void F_Ir_Knjiga::DodajRed(int zirId) {
    if (zirId < 1) return;
    const bool ucitano = std::exchange(blnUcitano, false);
    const RecordSet red = knjigaIzlaznih::Red(zirId, sel.blnInostrani);
    if (red.IsOpen() && red.RecordCount() > 0) Registar::DodajRed(red);
    blnUcitano = ucitano;
}

void F_Ir_Knjiga::SabiranjePrihoda() {
    const int id = tekuciId();
    if (id < 1) return;
    clsZirKnjiga k;
    // The sums are changed through clsZirKnjiga, so the shown row is out of date until the refresh
    // that follows.
    k.SabiranjePrihoda(id);
    OsveziRed(id);
}

// The dialog has to know the series before it opens, so it is set along with the id. The row is
// not refreshed afterwards.
void F_Ir_Knjiga::Vidi() {
    const int id = tekuciId();
    if (id < 1) return;
    F_Ir_Knjiga_Det d(this);
    d.blnInostrani = sel.blnInostrani;
    d.EditMod = 0;
    d.Zir_Id = id;
    Modalno::PrikaziModalno(&d);
}

void F_Ir_Knjiga::closeEvent(QCloseEvent* e) {
    // The contract a caller preset holds for that opening only.
    blnUcitano = false;
    // The selection outlives the closed window, as the object may be shown again; without this,
    // the next opening would still carry the contract.
    sel.lngUgoId = 0;
    sel.strUgo.clear();
    Registar::closeEvent(e);
}

void F_Ir_Knjiga::Sume() {
    // The currency view has no totals; every view returns to the invoice it stood on.
    const int id = tekuciId();
    blnUcitano = false;
    // The columns of that view hold amounts in the invoices' own currencies, and adding those up
    // would mix them.
    if (!(prikaz_ == Prikaz::Likvidatura && sel.blnInostrani)) Registar::Sume();
    blnUcitano = true;
    if (id < 1) return;
    // Counts through the rows as displayed, because the grid position follows the current sort and
    // filter. If the id sits in the third row, `red` is 2 when it is found; if it is no longer
    // shown, the position is left alone.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    int red = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++red)
        if (rs.value(S("Zir_ID")).toInt() == id) return PostaviRed(red);
}

// Reloads the book first, which returns it to the standard layout and refreshes lista_, from which
// the revenue amounts are taken. The print then uses rsZ(), while StampajKIRPoreski prints the
// rows as displayed.
void F_Ir_Knjiga::StampajKIRProsirenu() {
    if (brojRedova() == 0) return;
    UcitajKnjigu();
    // The reload ended by setting the flag, so it is cleared again for the walk through the rows.
    blnUcitano = false;
    const knjigaIzlaznih::KIR kir =
        knjigaIzlaznih::ZaKIR(rsZ(), sel.blnInostrani, sesija().blnPovezaniAvansiUKIR,
                              knjigaIzlaznih::PrihodiIzListe(lista_));
    report::Izvestaj r = rptKIR::napravi();
    tekstStampeIR(r, "txtNaslov", kNaslovStampeIR);
    tekstStampeIR(r, "txtInostrani", knjigaIzlaznih::SerijaKIR(sel.bytPokloni, sel.blnInostrani));
    tekstStampeIR(r, "txtRazdoblje", knjigaAvansa::Razdoblje(sel.dtOd, sel.dtDo));
    // The rate headings come from the same result as the rows, and have to be in the layout before
    // slozi composes the pages.
    rptKIR::PostaviStope(r, kir.stope);
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kir.redovi), modStampa::TrenutniStampac());
    blnUcitano = true;
    Prvi();
}

// Prints without a reload, so the paper shows what the user sees. Afterwards the book goes to its
// first row, as after the other prints.
void F_Ir_Knjiga::StampajKIRPoreski() {
    if (brojRedova() == 0) return;
    blnUcitano = false;
    report::Izvestaj r = rptKnjigaIR::napravi();
    tekstStampeIR(r, "txtNaslov", kNaslovStampeIR);
    tekstStampeIR(r, "txtRazdoblje", knjigaAvansa::Razdoblje(sel.dtOd, sel.dtDo));
    tekstStampeIR(r, "txtInostrani", sel.blnInostrani ? S("Inostrani ra~uni") : S("Doma}i ra~uni"));
    // The view as shown: its sort and filter.
    Izv_Opsti::PrikaziIzvestaj(r.slozi(knjigaIzlaznih::ZaKnjiguIR(modRs::PrikazaniRedovi(grid()))),
                               modStampa::TrenutniStampac());
    blnUcitano = true;
    Prvi();
}

// The plain print command gives the receivables list; the reminder and the notice use the same
// routine with a different kind.
void F_Ir_Knjiga::Stampaj() { StampajKIRLikvidatura(); }
void F_Ir_Knjiga::StampajKIRLikvidatura() { stampajLikvidaturu(Likvidatura::Knjiga); }
void F_Ir_Knjiga::StampajOpomenu() { stampajLikvidaturu(Likvidatura::Opomena); }
void F_Ir_Knjiga::StampajObavestenje() { stampajLikvidaturu(Likvidatura::Obavestenje); }

// All three documents share the layout rptKIR_Likvi and the same rows. The plain list needs title,
// period and series; the two letters also switch on the introduction, the debtor, the firm's name
// and a closing note.
void F_Ir_Knjiga::stampajLikvidaturu(Likvidatura v) {
    if (brojRedova() == 0) return;
    blnUcitano = false;
    // Every row of the view in its order.
    const RecordSet podaci = alatiKnjigeIR::PodaciLikvidature(
        modRs::PrikazaniRedovi(grid()), sel.blnInostrani, v != Likvidatura::Knjiga);
    report::Izvestaj r = rptKIR_Likvi::napravi();
    tekstStampeIR(r, "txtNaslov",
                  v == Likvidatura::Knjiga ? kNaslovStampeIR
                  : v == Likvidatura::Opomena
                      ? S("Opomena pred tu`bu. Datum: ") + Sat::danas().toString(S("dd.MM.yyyy"))
                      : S("Obave{tenje"));
    // An open bound is an invalid date, which toString turns into an empty text, so its place in
    // the line stays blank.
    tekstStampeIR(r, "txtRazdoblje",
                  S("Od: ") + sel.dtOd.toString(S("dd.MM.yyyy")) + S(", do: ") +
                      sel.dtDo.toString(S("dd.MM.yyyy")));
    tekstStampeIR(r, "txtInostrani", sel.blnInostrani ? S("Inostrani ra~uni") : S("Doma}i ra~uni"));
    if (v != Likvidatura::Knjiga) {
        // A section the layout does not have is skipped, as tekstStampeIR does with objects.
        const auto sekcija = [&r](const char* ime, bool vidljiva) {
            if (report::Sekcija* x = r.sekcija(QLatin1String(ime))) x->vidljiva = vidljiva;
        };
        sekcija("SectionUvod", true);
        tekstStampeIR(r, "txtUvodnaNapomena",
                      S("Na osnovu knjigovodstvenih isprava utvrdili smo da va{a firma ima "
                        "neizmirene obaveze prema dole navedenim ra~unima:"));
        // The debtor can be named just when the selection was made for one buyer. Without one, the
        // section is hidden and its text emptied, and the letter lists the invoices of whichever
        // buyers are in view.
        const bool duznik = !sel.strPlNaziv.isEmpty();
        sekcija("SectionDuznik", duznik);
        if (report::Objekat* o = r.objekat(S("txtDuznik"))) {
            o->vidljiv = duznik;
            o->tekst = duznik ? S("Du`nik: ") + sel.strPlNaziv : QString();
        }
        sekcija("SectionZaglavlje", true);
        clsPravnaLica_BUS firma;
        RecordSet pl = modStampa::PravnoLiceFirme();
        // Zero stands for no legal entity found; the lookups of name and phones below are then
        // skipped.
        const int plId = pl.IsOpen() && !pl.Eof() ? pl.value(S("Pl_Id")).toInt() : 0;
        QString naziv, kontakt;
        // The order of the tests matters: the record is read only for a valid id, and its row is
        // touched only after a successful read. On failure both texts stay empty and the letter is
        // still printed.
        if (plId > 0 && firma.Vidi(plId) && !firma.rsJedno.Eof()) {
            // The same two conversions as for the buyers in the rows, so that all names suit the
            // layout's font.
            naziv = modFont::WinUYu(modFont::UnicodeUWin(
                modStandardneFunkcije::DajTekstPolja(firma.rsJedno.value(S("Pl_Naziv")))));
            kontakt = modFont::WinUYu(modFont::UnicodeUWin(
                modStandardneFunkcije::DajTekstPolja(firma.rsJedno.value(S("Pl_Kontakt_Osoba")))));
        }
        // The reminder closes with a fixed warning, while the notice closes with a request that
        // needs the firm's phones and contact person.
        if (v == Likvidatura::Opomena) {
            tekstStampeIR(
                r, "txtNapomena",
                S("Ukoliko ne izvr{ite placanje u roku od 10 dana od datuma navedenog na ovoj "
                  "opomeni, ") +
                    S("ili ne pru`ite dokaze da ste regulisali va{e neizmirene obaveze preme "
                      "na{oj ") +
                    S(" firmi, podnecemo tu`bu,  nadle`nom sudu za prinudnu naplatu. "));
        } else {
            // The phones not marked for printing, as the notice always named them.
            QStringList telefoni;
            // The phones are collected in the order of the list, and TekstObavestenja uses the
            // first two. With no firm id nothing is read, and the notice is printed without a
            // number.
            clsTelefoni tel;
            if (plId > 0) tel.Izlistaj(plId, 0);
            if (tel.rsLista.IsOpen())
                for (RecordSet t = tel.rsLista.Clone(); !t.Eof(); t.MoveNext())
                    if (modStandardneFunkcije::DajBrojPolja(t.value(S("Tel_Za_Stampu"))) == 0)
                        telefoni << modStandardneFunkcije::DajTekstPolja(t.value(S("Tel_Broj")));
            tekstStampeIR(r, "txtNapomena",
                          alatiKnjigeIR::TekstObavestenja(telefoni, naziv, kontakt));
        }
        // The firm's name is made visible for the letters; for the plain list the object keeps the
        // setting of the layout.
        if (report::Objekat* o = r.objekat(S("txtFirma"))) {
            o->vidljiv = true;
            o->tekst = naziv;
        }
    }
    // Composed last, when the texts and the visible sections are settled.
    Izv_Opsti::PrikaziIzvestaj(r.slozi(podaci), modStampa::TrenutniStampac());
    blnUcitano = true;
    Prvi();
}

}  // namespace zorel

#undef S
