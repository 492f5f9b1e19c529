/*
 * Shows the daily takings, and one selection, sel, drives the list, its description lines, the VAT
 * print and the location handed to the entry dialog. Show asks for the selection once; later
 * changes of it reload everything through UcitajListu, while a change to a single row rereads just
 * that row. Making another row current refreshes the goods and, through Stavke, the day's sums
 * beside them. The flag blnUcitano holds that refresh back while rows are loaded, replaced or
 * removed, so code that turns it off has to turn it on again and, where the goods may differ, call
 * OsveziStavke. Single and run posting share knjizi.
 */
#include "retail/pazari/F_Pazar.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "retail/pazari/F_Pazar_Det.h"
#include "retail/pazari/F_Pazar_Sel.h"
#include "retail/pazari/clsPazar.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "sales/pisma/rptKIR.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kDnevniPazar = QStringLiteral("Dnevni pazar");
const QString kPazar = QStringLiteral("Pazar");
const QString kFormatPaz = QStringLiteral("##,##0.00");
const QString kDatumPaz = QStringLiteral("dd.mm.yyyy");
// The columns the list totals as a rule. Sume swaps in a set that also has Osnovica and puts this
// one back afterwards, so the two lists are to be kept in step.
const QString kSumeListe = QStringLiteral("Paz_Vrednost,Paz_Porez,Siz_Potrazuje");

// Builds the description afresh on each call; the constructor hands it to the base and
// koloneRegistra takes just the columns from it. The lambda iznos gives the money columns one
// width, right alignment and the two-decimal format.
Registar::Opis opisPazara() {
    const int d = modRs::Poravnanje::Desno;
    const auto iznos = [&](const char* p, const char* n) {
        return modRs::KolonaGrida{s(p), s(n), 1100, true, d, kFormatPaz};
    };
    // Designated initializers have to follow the order in which Registar::Opis declares its
    // members, so a new entry goes in at its declared place. The names Selekcija, Stavke and
    // Stampa among the buttons are also what napraviMenije looks for when it attaches this form's
    // handlers; renaming one here alone leaves its button without them.
    return {
        .ime = s("F_Pazar"),
        .naslov = s("Dnevni pazari"),  // the list print's title; the caption is set apart
        .kolone = {{s("Paz_Red_Br"), s("Rbr"), 600},
                   {s("Paz_Datum"), s("Datum"), 1000, true, modRs::Poravnanje::Opste, kDatumPaz},
                   iznos("Osnovica", "Osnovica"),
                   iznos("Paz_Porez", "Iznos PDV"),
                   iznos("Paz_Vrednost", "Vrednost"),
                   {s("Zlg_Naziv"), s("Lager"), 2000},
                   {s("Pj_Red_Br"), s("PJ"), 500},
                   {s("Tr_Naziv"), s("Tip robe"), 800},
                   {s("Por_Stopa"), s("Stopa PDV"), 700},
                   {s("Npl_Naziv"), s("Na~in pla}anja"), 1200},
                   iznos("Siz_Potrazuje", "Iznos uplate"),
                   {s("Ziz_Datum"), s("Datum uplate"), 1000, true, modRs::Poravnanje::Opste,
                    kDatumPaz},
                   {s("Paz_Proknjizeno_Fin"), s("Knj fin"), 600},
                   {s("Smr_Oznaka"), s("Status"), 600}},
        .filteri = {s("Zlg_Naziv"), s("Pj_Red_Br"), s("Tr_Naziv"), s("Npl_Naziv"), s("Smr_Oznaka")},
        .sume = kSumeListe,
        .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                   s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Stampa"), s("Excel"),
                   s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
        .stavke = true,
        .koloneStavki = {{s("Sim_Red_Br"), s("Rbr"), 500},
                         {s("Rob_Sifra"), s("[ifra"), 800},
                         {s("Rob_Naziv"), s("Roba"), 2500},
                         {s("Rob_Jm"), s("Jm"), 500},
                         {s("Sim_Kolicina"), s("Koli~ina"), 900, true, d, kFormatPaz},
                         {s("Sim_Prod_Cen"), s("Cena"), 900, true, d, kFormatPaz},
                         {s("Sim_Vrednost"), s("Vrednost"), 1000, true, d, kFormatPaz}},
        .izborKolona = false};
}

}  // namespace

// Static, so the columns can be had without creating the form.
modRs::KoloneGrida F_Pazar::koloneRegistra() { return opisPazara().kolone; }

namespace {

// The field names here decide what Stavke copies from the retail lines, since it matches by name.
// Seven of the ten fields have a column in the goods grid; Sim_ID, Rob_ID and Por_ID are carried
// without being shown.
RecordSet skupStavkiPazara() {
    return RecordSet::napravi({{s("Sim_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("Por_ID"), AdoTip::adInteger, 4},
                               {s("Sim_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarChar, 6},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Rob_Jm"), AdoTip::adVarChar, 15},
                               {s("Sim_Kolicina"), AdoTip::adDouble, 8},
                               {s("Sim_Prod_Cen"), AdoTip::adDouble, 8},
                               {s("Sim_Vrednost"), AdoTip::adDouble, 8}});
}

// Created without a parent: the box belongs to frmOpcije_ once the constructor adds it to that
// frame's layout.
QCheckBox* potvrdaPazara(const char* ime, const char* natpis) {
    auto* c = new QCheckBox(QLatin1String(natpis));
    c->setObjectName(QLatin1String(ime));
    return c;
}

}  // namespace

// Relies on the base constructor having made the frame frmStavke, the grid and the toolbar, as
// they are looked up and used at once. The goods start hidden until PrikaziStavke shows them.
F_Pazar::F_Pazar(QWidget* parent) : Registar(opisPazara(), parent) {
    napraviMenije();
    auto* frmStavke = findChild<QFrame*>(s("frmStavke"));
    frmOpcije_ = new QFrame(frmStavke);
    frmOpcije_->setObjectName(s("frmOpcije"));
    chkLager = potvrdaPazara("chkLager", "Po lageru");
    chkTipRobe = potvrdaPazara("chkTipRobe", "Po tipu robe");
    chkPDV = potvrdaPazara("chkPDV", "Po PDV-u");
    chkStatus = potvrdaPazara("chkStatus", "Po statusu");
    auto* l = new QVBoxLayout(frmOpcije_);
    // The order in this list is the order from top to bottom. The signal is clicked, not toggled,
    // so a box set from code does not reload the goods; a user's click does.
    for (QCheckBox* c : {chkStatus, chkPDV, chkTipRobe, chkLager}) {
        l->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { OsveziStavke(); });
    }
    grdSume = new QTableView(frmStavke);
    grdSume->setObjectName(s("grdSume"));
    grdSume->setToolTip(s("Ukupno na dan po lageru"));
    // One model serves for the life of the form; Stavke just gives it another record set.
    modelSuma_ = new RecordSetModel(this);
    grdSume->setModel(modelSuma_);
    frmStavke->hide();
    // The connection hangs on the selection model the grid has now. Giving the grid another model
    // with setModel would make Qt create a new selection model, and row changes would no longer
    // arrive here. Until Show turns blnUcitano on, the handler does nothing.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (blnUcitano) OsveziStavke();
    });
    postaviKomandeStavki({[this] { Selekcija(); }, {}, {}});
}

// With the flag off, a row change signalled while the form is being torn down does not start a
// load of goods.
F_Pazar::~F_Pazar() { blnUcitano = false; }

// Passes the work on together with the register's name and the command's, for example F_Pazar and
// ProknjiziFin, so menu commands run through the one shared entry for user actions.
void F_Pazar::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

void F_Pazar::napraviMenije() {
    QMenu* pazar = meniNaTraci("mnuPazar", "Pazar..");
    stavkaMenija(pazar, "mnuNova", "Nova");
    stavkaMenija(pazar, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(pazar, "mnuBrisanje", "Brisanje", "Brisi");
    stavkaMenija(pazar, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(pazar, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(
        pazar, "mnuIzlaz", "Izlaz", [this] { close(); }, PravoKomande::Vidi);
    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 [this] { radnja("ProknjiziFin", [this] { ProknjiziFin(); }); });
    // Both unposting items are kept as members because Show disables them under one-way posting,
    // and RasknjiziFin and obidji read their enabled state as the permission to go on.
    mnuRasknjiziFin = stavkaMenija(knj, "mnuRasknjiziFin", "Rasknjizi iz finansijskog",
                                   [this] { radnja("RasknjiziFin", [this] { RasknjiziFin(); }); });
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi sve ",
                 [this] { radnja("ProknjiziSve", [this] { ProknjiziSve(); }); });
    mnuRasknjiziSve = stavkaMenija(knj, "mnuRasknjiziSve", "Rasknjizi sve",
                                   [this] { radnja("RasknjiziSve", [this] { RasknjiziSve(); }); });
    stavkaMenija(knj, "mnuOsveziPazar", "Osvezi pazar",
                 [this] { radnja("OsveziPazar", [this] { OsveziPazar(); }); });
    stavkaMenija(knj, "mnuSloziPoDatumu", "Slozi po datumu",
                 [this] { radnja("SloziPoDatumu", [this] { SloziPoDatumu(); }); });
    QMenu* liste = meniNaTraci("mnuListe", "Liste..", PravoKomande::Stampa);
    stavkaMenija(liste, "mnuListeDnevnihPazara", "Liste dnevnih pazara");
    izlazNaTraci();

    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    // The buttons come from the base by way of the description, so they are found by object name
    // and only the three that need something of this form are treated here.
    for (QAction* a : traka->actions()) {
        const QString ime = a->objectName();
        if (ime == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this,
                    [this] { radnja("Selekcija", [this] { Selekcija(); }); });
        else if (ime == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
        else if (ime == QLatin1String("Stampa")) {
            // The print button gets three choices. StampaListe prints the list, StampaPDV the VAT
            // book of the selection, and StampaPojedinacno the current row with its goods.
            auto* meni = new QMenu(this);
            postaviPravo(meni, PravoKomande::Stampa);
            stavkaMenija(meni, "tlbLista", "1. Lista",
                         [this] { radnja("StampaListe", [this] { StampaListe(); }); });
            stavkaMenija(meni, "tlbPDV", "2. Za obracun PDV-a",
                         [this] { radnja("StampaPDV", [this] { StampaPDV(); }); });
            stavkaMenija(meni, "tlbPojedinacno", "3. Pojedinacno",
                         [this] { radnja("StampaPojedinacno", [this] { StampaPojedinacno(); }); });
            a->setMenu(meni);
            // With MenuButtonPopup the arrow opens the menu while the button's face still triggers
            // its own action.
            if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a)))
                b->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

// The first call asks for the selection and settles what may be unposted; a later call keeps the
// selection and only shows the register again.
void F_Pazar::Show() {
    if (!otvoren_) {
        setWindowTitle(kDnevniPazar);
        sel = knjigaPazara::Selekcija::Pocetna();
        // The flag is shared by the whole session and Selekcija only ever raises it. Without
        // clearing it here, a cancel left over from another form would close this register
        // although the user had confirmed.
        sesija().blnOdustao = false;
        Selekcija();
        // A selection cancelled at opening closes the register unseen.
        if (sesija().blnOdustao) return void(close());
        // Set only after the selection is confirmed: Selekcija reloads the list just when otvoren_
        // is on, so no reload happens in the middle of opening.
        otvoren_ = true;
        // Under one-way posting a posted row stays posted, hence both unposting items go grey.
        const bool dvosmerno = !sesija().blnJednosmernoKnjizenje;
        mnuRasknjiziFin->setEnabled(dvosmerno);
        mnuRasknjiziSve->setEnabled(dvosmerno);
    }
    // Off during the base's Show, so that row changes while it runs do not each fetch goods; one
    // OsveziStavke at the end does it for the row that is left current.
    blnUcitano = false;
    Registar::Show();
    // Repeated after the base's Show so the caption is the singular "Dnevni pazar" whatever that
    // call does with the description's plural title.
    setWindowTitle(kDnevniPazar);
    blnUcitano = true;
    OsveziStavke();
}

// When the query gives no open set, an empty one from NoviSkup goes back instead, so the callers
// always get a set they can read.
RecordSet F_Pazar::Lista() {
    RecordSet rs = knjigaPazara::Lista(sel);
    return rs.IsOpen() ? rs : knjigaPazara::NoviSkup();
}

void F_Pazar::UcitajListu() {
    blnUcitano = false;
    Ucitaj();
    blnUcitano = true;
    OsveziStavke();
}

// Gives 0 when no row is current; knjizi, OsveziTekuciRed and StampaPojedinacno stop on that, and
// Stavke then returns no goods.
int F_Pazar::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Paz_ID")).toInt(); }

// Refers to the set inside the model, which the next Stavke replaces; it is not to be held across
// a change of row.
RecordSet& F_Pazar::rsSume() { return modelSuma_->recordSet(); }

// Returns the goods of the current row and, as a side effect, fills the day's sums grid, so any
// caller refreshes both. The four boxes are passed on as they stand at the moment of the call.
RecordSet F_Pazar::Stavke() {
    RecordSet st = skupStavkiPazara();
    // Location 0 and no date give the recapitulation for the case of no current row, so the sums
    // grid never keeps the figures of the row before.
    RecordSet sume = knjigaPazara::Rekapitulacija(0, {});
    const int id = tekuciId();
    if (id > 0) {
        clsStavkeMLPracuna sim;
        sim.NapuniListuZaPazar(id, chkLager->isChecked(), chkTipRobe->isChecked(),
                               chkPDV->isChecked(), chkStatus->isChecked());
        if (sim.rsLista.IsOpen()) {
            const int n = st.FieldCount();
            for (RecordSet r = sim.rsLista; !r.Eof(); r.MoveNext()) {
                QVector<QVariant> red;
                // Copies by field name, not by position. For i = 3 the target is Sim_Red_Br, and k
                // is wherever the source has that field; a field the source lacks becomes null
                // instead of shifting the rest.
                for (int i = 0; i < n; ++i) {
                    const int k = r.indeksPolja(st.definicija(i).ime);
                    red.push_back(k < 0 ? QVariant() : r.value(k));
                }
                st.dodajRed(red);
            }
        }
        // The sums depend on location and day alone, so two takings of the same location and day,
        // say with different tax rates, show the same recapitulation.
        sume = knjigaPazara::Rekapitulacija(int(DajBrojPolja(vrednost(s("Zlg_ID")))),
                                            DajDatumPolja(vrednost(s("Paz_Datum"))).date());
    }
    st.zavrsiUcitavanje();
    modelSuma_->postavi(sume);
    // Columns are laid out after the model has its new set, and again on each call.
    modRs::PostaviKolone(grdSume, {{s("Stavka"), s("Stavka"), 1400},
                                   {s("Vrednost"), s("Vrednost"), 1100, true,
                                    modRs::Poravnanje::Desno, kFormatPaz}});
    return st;
}

void F_Pazar::OsveziStavkeReda() { OsveziStavke(); }

// Rereads one row in place, without reloading the list. A row that can no longer be read leaves
// the displayed one as it was. The goods are not refreshed, as posting changes the row's marks and
// not its lines.
void F_Pazar::OsveziTekuciRed() {
    const int id = tekuciId();
    if (id <= 0) return;
    blnUcitano = false;
    const RecordSet red = knjigaPazara::Red(id);
    if (red.IsOpen()) OsveziRed(red);
    blnUcitano = true;
}

RecordSet F_Pazar::Labele() { return knjigaPazara::Labele(sel); }

// ---- Commands

void F_Pazar::Selekcija() {
    // The dialog works on its own copy of the selection. Cancelling leaves sel untouched and only
    // raises the session flag, which Show reads at opening.
    F_Pazar_Sel d(this);
    d.lngZlgId = sel.zlgId;
    d.strZlg = sel.strZlg;
    d.lngTrId = sel.trId;
    d.strTr = sel.strTr;
    d.lngPorId = sel.porId;
    d.strPor = sel.strPor;
    d.lngNplId = sel.nplId;
    d.strNpl = sel.strNpl;
    d.lngVpkId = sel.vpkId;
    d.strVpk = sel.strVpk;
    d.lngSmrId = sel.smrId;
    d.strSmr = sel.strSmr;
    d.dtOd = sel.dtOd;
    d.dtDo = sel.dtDo;
    d.lngNasLager = sel.lngNasLager;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) {
        sesija().blnOdustao = true;
        return;
    }
    // Filled by position: six ids, six texts, two dates, then lngNasLager. Two ids swapped here
    // would still compile and would filter by the wrong thing, so a field added to Selekcija needs
    // its place in this list too.
    sel = {d.lngZlgId, d.lngTrId, d.lngPorId, d.lngNplId, d.lngVpkId,
           d.lngSmrId, d.strZlg,  d.strTr,    d.strPor,   d.strNpl,
           d.strVpk,   d.strSmr,  d.dtOd,     d.dtDo,     d.lngNasLager};
    if (auto* p = findChild<QLabel*>(s("Panel2"))) p->setText(sel.strZlg);
    if (otvoren_) UcitajListu();
}

void F_Pazar::PrikaziStavke() {
    auto* frmStavke = findChild<QFrame*>(s("frmStavke"));
    // Remembered before the layout changes and put back after it, so showing or hiding the goods
    // keeps the current row.
    const int red = tekuciRed();
    // Toggles by isHidden, which tells the frame's own setting and does not depend on whether the
    // form itself is on screen.
    frmStavke->setVisible(frmStavke->isHidden());
    // Showing the frame does not change the form's size, so Qt sends no resize to the form; one
    // with the same old and new size makes the layout run again.
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    PostaviRed(red);
    OsveziStavke();
}

// The base has to go first. rasporediStavke narrows the goods grid from the width it finds, so run
// twice without a new layout between, it would take the space for the panels off twice.
void F_Pazar::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    rasporediStavke();
}

// The check boxes and the day's sums right of the goods.
void F_Pazar::rasporediStavke() {
    QTableView* s_ = gridStavki();
    // Nothing can be placed until the goods grid and the options frame exist.
    if (!s_ || !frmOpcije_) return;
    const int sirinaOpcija = modRs::uPiksele(1500), sirinaSuma = modRs::uPiksele(2800);
    const int razmak = modRs::uPiksele(100);
    // If the grid is 1000 wide, the options 100, the sums 186 and the gap 6, the goods get 1000 -
    // 100 - 186 - 12 = 702, the options start at 708 and the sums at 814. In a narrow window the
    // goods keep at least 100 and the panels run on to the right.
    const int sirina = std::max(s_->width() - sirinaOpcija - sirinaSuma - 2 * razmak, 100);
    s_->resize(sirina, s_->height());
    frmOpcije_->setGeometry(s_->x() + sirina + razmak, s_->y(), sirinaOpcija, s_->height());
    grdSume->setGeometry(frmOpcije_->x() + sirinaOpcija + razmak, s_->y(), sirinaSuma,
                         s_->height());
}

// Mode 2 with id 0 asks for a new row. The dialog returns 0 when cancelled, and then the list is
// left alone.
void F_Pazar::Dodaj() {
    const int id = F_Pazar_Det::Prikazi(2, 0, sel.zlgId, this);
    if (id <= 0) return;
    UcitajListu();
    Zadnji();
}

// A posted row is refused only when the session locks posted documents completely; otherwise it
// may still be changed. Brisi is stricter and refuses a posted row in either case.
void F_Pazar::Izmeni() {
    if (DajLogickoPolja(vrednost(s("Paz_Proknjizeno_Fin"))) && sesija().blnPotpunoZakljucavanje)
        return modOpsti::PrikaziGresku(kPazar, s("Pazar je proknji`en!"));
    // After a cancel the dialog returns the id it was given, so the row is simply reread with
    // nothing changed.
    const int id = F_Pazar_Det::Prikazi(1, tekuciId(), sel.zlgId, this);
    blnUcitano = false;
    const RecordSet red = knjigaPazara::Red(id);
    if (red.IsOpen()) OsveziRed(red);
    blnUcitano = true;
    OsveziStavke();
}

void F_Pazar::Vidi() { F_Pazar_Det::Prikazi(0, tekuciId(), sel.zlgId, this); }

void F_Pazar::Brisi() {
    if (DajLogickoPolja(vrednost(s("Paz_Proknjizeno_Fin"))))
        return modOpsti::PrikaziGresku(s("Pazari"), s("Pazar je proknji`en!"));
    if (modOpsti::PrikaziPoruku(3, 3, kPazar, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!clsPazar().Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kPazar, s("Neuspe{no brisanje"));
    // The row is taken out of the grid without reloading the list. Its removal makes another row
    // current, whose goods are fetched once, below.
    blnUcitano = false;
    UkloniRed();
    blnUcitano = true;
    OsveziStavke();
}

void F_Pazar::Sume() {
    postaviZbirnaPolja(s("Paz_Vrednost,Osnovica,Paz_Porez,Siz_Potrazuje"));
    // The current row is kept over the summing and restored at the end.
    const int red = tekuciRed();
    Registar::Sume();
    postaviZbirnaPolja(kSumeListe);
    PostaviRed(red);
}

// Posts or unposts the current row, for the single commands and for obidji alike. The direction
// must fit the row's mark: posting a posted row or unposting an unposted one ends with a message
// and changes nothing.
void F_Pazar::knjizi(bool proknjiziti, bool otvoriti) {
    const int id = tekuciId();
    if (id <= 0) return;
    // Read from the displayed row, which is why the row is reread after each posting.
    const bool proknjizen = DajLogickoPolja(vrednost(s("Paz_Proknjizeno_Fin")));
    if (proknjiziti && proknjizen)
        return void(modOpsti::PrikaziPoruku(2, 2, kPazar, s("Dokument je ve} proknji`en")));
    if (!proknjiziti && !proknjizen)
        return void(modOpsti::PrikaziPoruku(2, 2, kDnevniPazar, s("Dokument nije proknji`en")));
    const QString rbr = DajTekstPolja(vrednost(s("Paz_Red_Br")));
    clsDokument d;
    if (proknjiziti)
        d.Proknjizi_U_Finansijsko(s("PAZ"), id, rbr, s("Paz_Id"), s("Paz_Proknjizeno_Fin"),
                                  DajDatumPolja(vrednost(s("Paz_Datum"))), 0, otvoriti);
    else
        d.Rasknjizi_Iz_Finansijskog(s("PAZ"), id, rbr, s("Paz_Id"), s("Paz_Proknjizeno_Fin"));
    OsveziTekuciRed();
    // The follow-up is offered after a single posting and after any unposting. In a posting run
    // (true, false) it is skipped, so the user is not stopped at each voucher.
    if (otvoriti || !proknjiziti) FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
}

void F_Pazar::ProknjiziFin() {
    if (tekuciRed() >= 0) knjizi(true, true);
}

// The method can be called by name as well as from the menu, so the item's enabled state is tested
// again here.
void F_Pazar::RasknjiziFin() {
    if (tekuciRed() >= 0 && mnuRasknjiziFin->isEnabled()) knjizi(false, false);
}

void F_Pazar::obidji(bool proknjiziti) {
    if (brojRedova() == 0) return;
    if (!proknjiziti && !mnuRasknjiziSve->isEnabled()) return;
    blnUcitano = false;
    // Starts at the current row, not at the top: with row 3 current among 10, counted from 0, it
    // offers rows 3 to 9. With no current row, -1 becomes 0 and the run covers the whole list.
    for (int red = std::max(tekuciRed(), 0); red < brojRedova(); ++red) {
        PostaviRed(red);
        const int odgovor =
            modOpsti::PrikaziPoruku(5, 3, s("Knji`enje pazara"),
                                    (proknjiziti ? s("@elite li proknji`iti pazar br. ")
                                                 : s("@elite li rasknji`iti pazar br. ")) +
                                        DajTekstPolja(vrednost(s("Paz_Red_Br"))));
        // Yes handles the row, No passes to the next one, and any other answer ends the run; rows
        // already handled stay as they are.
        if (odgovor == modOpsti::IzlazDa) {
            knjizi(proknjiziti, false);
        } else if (odgovor != modOpsti::IzlazNe) {
            break;
        }
    }
    Prvi();
    blnUcitano = true;
    OsveziStavke();
}

void F_Pazar::ProknjiziSve() { obidji(true); }
void F_Pazar::RasknjiziSve() { obidji(false); }

void F_Pazar::OsveziPazar() {
    // The chooser's data is shared, so blnIzbor is cleared before showing it; otherwise an earlier
    // confirmation would count as this one.
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = Sat::danas().startOfDay();
    d.dtDo = d.dtOd;
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    clsPazar p;
    // Both ends are included: from the 1st to the 3rd rebuilds three days. A start after the end,
    // or an invalid date, rebuilds none.
    for (QDate dan = d.dtOd.date(); dan.isValid() && dan <= d.dtDo.date(); dan = dan.addDays(1))
        p.NapraviPazar(dan);
    UcitajListu();
}

void F_Pazar::SloziPoDatumu() {
    blnUcitano = false;
    // Works on the rows as the grid shows them, so only those are renumbered. Their ids go to
    // Slozi in order of date, and the reload then brings the new ordinals.
    RecordSet prikazani = modRs::PrikazaniRedovi(grid());
    prikazani.setSort(s("Paz_Datum"));
    std::vector<int> ids;
    for (prikazani.MoveFirst(); !prikazani.Eof(); prikazani.MoveNext())
        ids.push_back(prikazani.value(s("Paz_ID")).toInt());
    knjigaPazara::Slozi(ids);
    UcitajListu();
}

void F_Pazar::StampaListe() { Stampaj(); }

// Turned off so that row moves during printing fetch no goods; the first row is then made current
// and its goods loaded once.
void F_Pazar::Stampaj() {
    blnUcitano = false;
    Registar::Stampaj();
    Prvi();
    blnUcitano = true;
    OsveziStavke();
}

void F_Pazar::StampaPojedinacno() {
    const int id = tekuciId();
    if (id <= 0) return;
    RecordSet red = knjigaPazara::Red(id);
    if (!red.IsOpen()) return;
    // The payment method has no check box that would narrow the goods by it, so the print never
    // names one.
    red.setValue(s("Npl_Naziv"), QString());
    // A criterion is printed only if its box narrows the goods. With just chkPDV checked the
    // heading keeps the tax rate, while location, goods type and status are blanked, since the
    // lines were not limited to them.
    const std::pair<QCheckBox*, const char*> kolone[] = {{chkLager, "Zlg_Naziv"},
                                                         {chkTipRobe, "Tr_Naziv"},
                                                         {chkPDV, "Por_Stopa"},
                                                         {chkStatus, "Smr_Oznaka"}};
    for (const auto& [chk, polje] : kolone)
        if (!chk->isChecked()) red.setValue(QLatin1String(polje), QVariant());
    RecordSet st = Stavke();
    modStampa::NapuniLabeleFiltera(
        red, st, modRs::Kolone(grid()), opis().koloneStavki,
        s("Promet robe po dnevnom pazaru br. ") + DajTekstPolja(red.value(s("Paz_Red_Br"))),
        s("Sim_Vrednost"), QString(), true, QString(), s("x"), s("x"), false, s("x"), 2, true,
        s("x"));
    OsveziTekuciRed();
}

void F_Pazar::StampaPDV() {
    if (brojRedova() == 0) return;
    const report::PrijavaIzvestaja* p = report::nadjiIzvestaj(s("rptKIR"));
    if (!p) return modOpsti::PrikaziGresku(kDnevniPazar, s("Meni nije definisan"));
    // Turned off only after the early exits, so that leaving with a message cannot leave the
    // register with its goods refresh switched off.
    blnUcitano = false;
    // Every row of the selection, the quick filter dropped.
    const knjigaPazara::KIR kir = knjigaPazara::ZaKIR(Lista());
    report::Izvestaj r = p->napravi();
    // Sets a text by the object's name; a name the layout lacks is passed over.
    const auto tekst = [&](const char* ime, const QString& t) {
        if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
    };
    // An unset day prints as the zero date.
    const auto dan = [](const QDateTime& d) {
        // Qt wants MM for the month here, unlike the grid's own format, which writes it as mm.
        return (d.isValid() ? d.date() : NultiDan()).toString(s("dd.MM.yyyy"));
    };
    tekst("txtNaslov", s("Knjiga izdatih ra~una - dnevni pazari"));
    // The location is named only if the selection is limited to one.
    tekst("txtInostrani", sel.zlgId > 0 ? sel.strZlg : QString());
    tekst("txtRazdoblje", s("Od: ") + dan(sel.dtOd) + s(", do: ") + dan(sel.dtDo));
    tekst("txtOpis", s("Opis"));
    // The rates and the orientation are set on the report before slozi lays out the rows.
    rptKIR::PostaviStope(r, kir.stope);
    r.strana.orijentacija = report::Orijentacija::Polozeno;
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kir.redovi), modStampa::TrenutniStampac());
    blnUcitano = true;
    Prvi();
    OsveziStavke();
}

}  // namespace zorel
