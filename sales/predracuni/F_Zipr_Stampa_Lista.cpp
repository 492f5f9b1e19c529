/*
 * Drives the register window of outgoing pre-invoices, with a switch between dinars and the
 * pre-invoice's own currency. Rows read through zipr_ and sipr_ pass through the PredracunLista
 * functions, which apply the selection and divide amounts, into the recordsets the grids show. The
 * two radio buttons hold the view choice, and devize() hands it to the list, to rewritten rows and
 * to the item dialog alike. Item edits run in a modal dialog, after which header and items are
 * refreshed and the item is made current. Single prints rebuild the items in dinars whichever view
 * is on.
 */
#include "sales/predracuni/F_Zipr_Stampa_Lista.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "sales/predracuni/F_Zipr_Stavka_Det.h"
#include "sales/predracuni/ListaPredracuna.h"
#include "sales/predracuni/StampaPredracuna.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Serves both as the description's title and as the window title that Show sets once more after
// the base has run.
const QString kNaslovZiprStampa = QStringLiteral("Predracun");
const QString kPredracunZiprStampa = QStringLiteral("Predra~un");

}  // namespace

// Starts from the base register's description, so a setting not replaced here keeps its
// F_Zipr_Lista value. It is static because the constructor passes the result to the base
// constructor, when this object does not exist yet.
Registar::Opis F_Zipr_Stampa_Lista::OpisRegistra() {
    Opis o = F_Zipr_Lista::OpisRegistra();
    o.ime = s("F_Zipr_Stampa_Lista");
    o.naslov = kNaslovZiprStampa;
    // An entry is a field, its caption and, where needed, a display format. The names must match
    // the fields of NovaListaDevize; Zir_Br_Dok there holds the invoice's number or, failing that,
    // the retail invoice's.
    o.kolone = forma::izabraneKolone({}, {{"Zipr_Red_Br", "Rbr"},
                                          {"Zipr_Br_Dok", "Broj- oznaka"},
                                          {"Zlg_Naziv", "Izlazni lager"},
                                          {"Zipr_Datum", "Datum", "dd.mm.yyyy"},
                                          {"Zipr_Valuta", "Rok pla}anja", "dd.mm.yyyy"},
                                          {"Kupac", "Kupac"},
                                          {"Zipr_Vrednost", "Vrednost", "##,##0.00"},
                                          {"Val_Oznaka", "Valuta"},
                                          {"Zipr_Ima_Porez", "Por ez"},
                                          {"Zir_Br_Dok", "Broj - ra~una"}});
    // These too are field names of the list, not database columns: Kupac exists only after the
    // list is filled, joined from the two buyer names.
    o.filteri = {s("ZIPR_BR_DOK"), s("ZLG_NAZIV"), s("Kupac"), s("Val_Oznaka"), s("Zir_Br_Dok")};
    // A hidden filter frame shows only pre-invoices with a buyer.
    o.bezPraznog = s("Kupac");
    o.bezPraznogPosleSkrivanja = true;
    // Totals are per currency, each pre-invoice once (the description lines).
    o.sume.clear();
    // The fields come from NoveStavkeDevize. The formats round only what is displayed; the divided
    // amounts keep their full precision in the recordset.
    o.koloneStavki = forma::izabraneKolone({}, {{"Sipr_Red_Br", "Rbr"},
                                                {"Rob_Naziv", "Roba"},
                                                {"Sipr_Opis", "Opis"},
                                                {"Jm_Oznaka", "Jm"},
                                                {"Sipr_Kolicina", "Koli~ina", "##,##0.00"},
                                                {"Sipr_Cena", "Cena", "##,##0.000"},
                                                {"Sipr_Rabat", "Rab   % "},
                                                {"Por_Stopa", "Stopa   %"},
                                                {"Sipr_Porez", "Porez", "##,##0.00"},
                                                {"Sipr_Vrednost", "Vrednost", "##,##0.00"}});
    // The items change only through the item dialog.
    o.celijeStavki.clear();
    return o;
}

// The base builds the window from the description first. Only then can this constructor look up
// the item frame, add the edit button and the currency switch, and build the menus.
F_Zipr_Stampa_Lista::F_Zipr_Stampa_Lista(QWidget* parent)
    : F_Zipr_Lista(OpisRegistra(), false, parent) {
    // Found by object name and used straight away, so the base must have created a frame called
    // frmStavke by this point.
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    cmdIzmeniStavku = StavkeRegistra::dugme(frm, "cmdIzmeniStavku", "Izmeni");
    postaviPravo(cmdIzmeniStavku, PravoKomande::Izmeni);
    std::vector<QPushButton*> dugmad;
    // Collected by object name in the order add, change, delete; a button the frame does not have
    // is left out instead of entering the list as null.
    for (const char* ime : {"cmdDodajStavku", "cmdIzmeniStavku", "cmdBrisiStavku"})
        if (auto* b = frm->findChild<QPushButton*>(s(ime))) dugmad.push_back(b);
    // The callbacks run later, on a finished object, so DodajStavku reaches this class's override
    // and opens the dialog.
    postaviKomandeStavki({[this] { Selekcija(); }, [this] { DodajStavku(); }, dugmad});
    connect(cmdIzmeniStavku, &QPushButton::clicked, this, [this] {
        izvrsi(PravoKomande::Izmeni, s("IzmeniStavku"), [this] { IzmeniStavku(); });
    });

    // The frame belongs to the window but is put into no layout; resizeEvent places it by hand.
    // That handler uses the pointer without a check, so the frame has to exist before the window
    // gets its first resize.
    frmDevize_ = new QFrame(this);
    frmDevize_->setObjectName(s("frmDevize"));
    auto* l = new QHBoxLayout(frmDevize_);
    l->setContentsMargins(4, 0, 4, 0);
    optDinari = new QRadioButton(s("Dinari"), frmDevize_);
    optDinari->setObjectName(s("optDinari"));
    optDinari->setChecked(true);
    optDevize = new QRadioButton(s("Devize"), frmDevize_);
    optDevize->setObjectName(s("optDevize"));
    l->addWidget(optDinari);
    l->addWidget(optDevize);
    // The clicked signal comes from a user's click and not from setChecked. PostaviDevize can
    // therefore set the buttons itself without being called again through these connections.
    connect(optDinari, &QRadioButton::clicked, this,
            [this] { radnja("optDinari_Click", [this] { PostaviDevize(false); }); });
    connect(optDevize, &QRadioButton::clicked, this,
            [this] { radnja("optDevize_Click", [this] { PostaviDevize(true); }); });
    napraviMenijeListe();
}

// The widgets made here have Qt parents, which delete them, so nothing is released by hand.
F_Zipr_Stampa_Lista::~F_Zipr_Stampa_Lista() = default;

void F_Zipr_Stampa_Lista::napraviMenijeListe() {
    using F = F_Zipr_Stampa_Lista;
    // Turns a member function into a menu callback that runs through radnja under the given name.
    // The name is captured as a bare pointer and not copied, so it must outlive the menu; the
    // string literals used below do.
    const auto komanda = [this](const char* ime, void (F::*m)()) {
        return [this, ime, m] { radnja(ime, [this, m] { (this->*m)(); }); };
    };
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista predracuna",
                 komanda("StampajListu", &F::StampajListuPredracuna));
    stavkaMenija(stampa, "tlbPDV", "2. Pojedinacna stampa",
                 komanda("StampajPredracun", &F::StampajPredracun2));
    stavkaMenija(stampa, "tlbIno", "3. Inostrani predracun",
                 komanda("StampajPredracunIno", &F::StampajPredracunIno2));

    // The document menu is made in two calls: meniDokumenta returns it and krajMenijaDokumenta
    // adds the export and print entries to that same menu.
    QMenu* racun = meniDokumenta(
        {"mnuRacun", "Predracun..", "Dodaj", {}, {}, komanda("Kopiranje", &F::Kopiranje)});
    krajMenijaDokumenta(
        racun,
        {"mnuExcelLista", "Lista", "mnuExcelJedan", "Pojedinacno", "mnuLista", "mnuJedan",
         komanda("ExcelLista", &F::ExcelListaPredracuna), komanda("ExcelJedan", &F::ExcelJedan),
         komanda("StampajPojedinacno", &F::StampajPojedinacno)});
    // These actions get their object names from krajMenijaDokumenta, so the new captions can be
    // set only after that call. An action that is not found is skipped.
    if (QAction* a = findChild<QAction*>(s("mnuLista"))) a->setText(s("Lista izlaznih racuna"));
    if (QAction* a = findChild<QAction*>(s("mnuJedan"))) a->setText(s("Pojedinacna stampa"));

    QMenu* veza = meniNaTraci("mnuVeza", "..Povezani dokumenti..");
    stavkaMenija(veza, "mnuRacuniPoPredracunu", "Racun(i) po predracunu");
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuKopiranjeOdjave", "Kopiranje stavki sa odjave");
    stavkaMenija(alati, "mnuFormIntPri", "Formiranje interne prijemnice");
    stavkaMenija(alati, "mnuNapraviRacun", "Pravljenje izlaznog racuna",
                 komanda("NapraviRacun", &F::NapraviRacun));
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", &F::KarticaPartnera));
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", komanda("KarticaRobe", &F::KarticaRobe));
    izlazNaTraci();
}

// A window that is already visible is left to the base. Otherwise the object name is set before
// the base call and the title after it, so this title replaces one the base may have set.
void F_Zipr_Stampa_Lista::Show() {
    if (isVisible()) return Registar::Show();
    setObjectName(opis().ime);
    Registar::Show();
    setWindowTitle(kNaslovZiprStampa);
}

// The flag is cleared before the base sees the event, so it is off even if the base refuses to
// close. A window shown again after closing starts without it.
void F_Zipr_Stampa_Lista::closeEvent(QCloseEvent* e) {
    blnIno = false;
    F_Zipr_Lista::closeEvent(e);
}

// Keeps the switch in the top right corner, 10 pixels from the edge. With a window 1000 wide and a
// frame 150 wide it starts at 840; in a window too narrow for it, at 0 and not at a negative
// position.
void F_Zipr_Stampa_Lista::resizeEvent(QResizeEvent* e) {
    F_Zipr_Lista::resizeEvent(e);
    const int sirina = frmDevize_->sizeHint().width();
    frmDevize_->setGeometry(std::max(0, width() - sirina - 10), 0, sirina,
                            frmDevize_->sizeHint().height());
    // No layout reserves space for the frame, so it may overlap its siblings and has to be stacked
    // above them to stay visible and clickable.
    frmDevize_->raise();
}

// No separate flag is kept, so the view used in calculations cannot differ from the button the
// user sees checked.
bool F_Zipr_Stampa_Lista::devize() const { return optDevize->isChecked(); }

double F_Zipr_Stampa_Lista::kursPrikaza() const {
    // Without a current row there is no Zipr_Kurs to read, and 1 leaves amounts as they are when
    // divided.
    if (!devize() || tekuciRed() < 0) return 1;
    return PredracunLista::KursPrikaza(vrednost(s("Zipr_Kurs")));
}

// ---- The lists

RecordSet F_Zipr_Stampa_Lista::Lista() {
    // Dropped before the read, so that the rows of the previous load are gone whatever the new one
    // brings.
    zipr_.rsLista = RecordSet();
    // The selection is not passed to the query. NapuniZaglavljaDevize applies it row by row, so a
    // changed selection takes effect at the next load.
    zipr_.NapuniListu({});
    return PredracunLista::NapuniZaglavljaDevize(zipr_.rsLista, selekcija, devize());
}

// Amounts are divided by the rate of the current header row, so the list must already stand on the
// right pre-invoice when this runs.
RecordSet F_Zipr_Stampa_Lista::Stavke() {
    sipr_.rsLista = RecordSet();
    sipr_.NapuniListu(tekuciId());
    int prelomi = 0;
    RecordSet rs = PredracunLista::NapuniStavkeDevize(sipr_.rsLista, kursPrikaza(), &prelomi);
    // One value serves the whole grid: the highest break count found among the descriptions.
    StavkeRegistra::visinaRedova(gridStavki(), prelomi);
    return rs;
}

// Uses the same view choice and field set as Lista, so a row rewritten after an edit agrees with
// the rows around it.
RecordSet F_Zipr_Stampa_Lista::redPredracuna(const clsIzlazniPredracun& z) {
    return PredracunLista::RedIzPredracunaDevize(z, devize());
}

// Without rows the options change nothing but themselves; otherwise the list is read again
// and stands on the same pre-invoice (the last row when it is gone).
void F_Zipr_Stampa_Lista::PostaviDevize(bool d) {
    (d ? optDevize : optDinari)->setChecked(true);
    if (brojRedova() == 0) return;
    // Remembered before Ucitaj, which replaces the rows. A pre-invoice linked to several invoices
    // has several rows, and the search below stops at the first of them.
    const int id = tekuciId();
    Ucitaj();
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (tekuciId() == id) return OsveziStavke();
    }
    Zadnji();
    OsveziStavke();
}

// ---- Items through the dialog

void F_Zipr_Stampa_Lista::otvoriStavku(int editMod, int siprId) {
    // In this class editMod is 2 for adding and 1 for changing. The pre-invoice's id is kept here
    // because it is needed again for the refresh after the dialog closes.
    const int id = tekuciId();
    F_Zipr_Stavka_Det d(this);
    d.EditMod = editMod;
    d.Zipr_Id = id;
    d.Sipr_Id = siprId;
    d.lngZlgId = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    d.lngMagId = int(DajBrojPolja(vrednost(s("Mag_ID"))));
    // Rate and currency label are chosen together: the row's own rate with its own label, or 1
    // with din. Mixing them would show a price under the wrong currency.
    d.dblKurs = devize() ? PredracunLista::KursPrikaza(vrednost(s("Zipr_Kurs"))) : 1;
    d.strValOznaka = devize() ? DajTekstPolja(vrednost(s("Val_Oznaka"))) : s("din");
    Modalno::PrikaziModalno(&d);
    // A new item has id 0 until the dialog stores it, so a value below 1 here means nothing was
    // added and there is nothing to refresh. After a change the refresh runs in either case.
    if (editMod == 2 && d.Sipr_Id < 1) return;
    // The header's total as stored, the items again, the item current.
    OsveziPredracun(id);
    naStavku(editMod == 2 ? d.Sipr_Id : siprId);
}

// An item needs a stored pre-invoice to belong to, so without a positive id the command does
// nothing. The 0 tells the dialog that the item does not exist yet.
void F_Zipr_Stampa_Lista::DodajStavku() {
    if (tekuciId() <= 0) return;
    otvoriStavku(2, 0);
}

// tekucaStavka hands back the item's id through its argument; when it returns false the dialog is
// not opened.
void F_Zipr_Stampa_Lista::IzmeniStavku() {
    int siprId = 0;
    if (!tekucaStavka(siprId)) return;
    otvoriStavku(1, siprId);
}

void F_Zipr_Stampa_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka izlaznog ra~una"), s("Greska"));
}

// ---- List print and export

RecordSet F_Zipr_Stampa_Lista::OpisSaSumama() const {
    // The totals continue the numbering of the filter lines: after two filter lines, two
    // currencies get the numbers 3 and 4.
    RecordSet labele = OpisFiltera();
    // Summed from the rows of the grid and not from a new query, so the totals agree with the list
    // they are printed under.
    RecordSet shown = modRs::PrikazaniRedovi(grid());
    int rbr = labele.IsOpen() ? labele.RecordCount() : 0;
    for (const auto& [valuta, suma] : PredracunLista::SumePoValutama(shown)) {
        labele.AddNew();
        labele.setValue(s("Rbr"), ++rbr);
        // A row without a currency label counts as dinars, which gives the line "Ukupno din:".
        labele.setValue(s("Labela"),
                        QString(s("Ukupno ") + (valuta.isEmpty() ? s("din") : valuta) + u':'));
        labele.setValue(s("Tekst"), modRs::Formatiraj(suma, s("##,##0.00")));
        labele.Update();
    }
    return labele;
}

// Prints the grid's rows with the filter description and the currency totals, then returns to the
// first row. An empty list ends the command without a message.
void F_Zipr_Stampa_Lista::StampajListuPredracuna() {
    if (brojRedova() == 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), modFont::ZaPrikaz(s("Lista predra~una")), OpisSaSumama(),
                            QString());
    Prvi();
}

void F_Zipr_Stampa_Lista::ExcelListaPredracuna() {
    if (brojRedova() == 0) return;
    // The export gets the filter description alone; the currency totals belong to the printed
    // list.
    modExcel::IzveziListu(grid(), opis().naslovExcela, OpisFiltera());
    Prvi();
}

// ---- Single prints

RecordSet F_Zipr_Stampa_Lista::dinarskeStavke() {
    // A separate object does the reading, so the recordset in sipr_ stays as the last Stavke call
    // left it. The rate of 1 below keeps the amounts in dinars even in the currency view.
    clsIzlazniPredracunStavke sp;
    sp.NapuniListu(tekuciId());
    RecordSet sve = PredracunLista::NapuniStavkeDevize(sp.rsLista, 1);
    // In the order the grid shows its items.
    RecordSet rs = RecordSet::napravi(sve.definicije());
    RecordSet shown = modRs::PrikazaniRedovi(gridStavki());
    const int k = sve.indeksPolja(s("Sipr_ID"));
    // The outer loop sets the order and the inner one finds the freshly read item with the same
    // Sipr_ID. An item missing from the grid is not printed, and one the database no longer
    // returns is skipped.
    if (shown.IsOpen())
        for (RecordSet g = shown.Clone(); !g.Eof(); g.MoveNext())
            for (RecordSet d = sve.Clone(); !d.Eof(); d.MoveNext())
                if (d.value(k) == g.value(s("Sipr_ID"))) {
                    // Copied field by field by position, which works because rs was made from the
                    // definitions of sve.
                    QVector<QVariant> red;
                    for (int i = 0; i < d.FieldCount(); ++i) red << d.value(i);
                    rs.dodajRed(std::move(red));
                    break;
                }
    rs.zavrsiUcitavanje();
    return rs;
}

// Common path of the three single prints. ulaz carries a stampaZipr::Ulaz value as an int, so the
// class header does not need that enum.
void F_Zipr_Stampa_Lista::stampaj(int ulaz) {
    if (brojRedova() == 0 || tekuciId() <= 0) return;
    stampaZipr::Poziv p;
    p.ziprId = tekuciId();
    p.plId = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    p.flId = int(DajBrojPolja(vrednost(s("Fl_ID"))));
    p.stavke = dinarskeStavke();
    // The callback captures this, so it may be run only while the window exists.
    p.osveziStavke = [this] { OsveziStavke(); };
    p.prazanRedTip4 = true;
    p.rokUDorazu = true;
    stampaZipr::StampajIzListe(stampaZipr::Ulaz(ulaz), p);
    // The item cursor goes back to the first row after the print. The count is checked first
    // because an empty recordset has no row to move to.
    RecordSet& st = rsStavke();
    if (st.IsOpen() && st.RecordCount() > 0) st.MoveFirst();
}

// The three commands differ only in the entry they pass on; guards, ids and items are the same for
// all of them.
void F_Zipr_Stampa_Lista::StampajPredracun2() { stampaj(int(stampaZipr::Ulaz::Traka)); }
void F_Zipr_Stampa_Lista::StampajPojedinacno() { stampaj(int(stampaZipr::Ulaz::Meni)); }
void F_Zipr_Stampa_Lista::StampajPredracunIno2() { stampaj(int(stampaZipr::Ulaz::Ino)); }

}  // namespace zorel
