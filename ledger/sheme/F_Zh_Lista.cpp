/*
 * Runs the register of posting schemes: a grid of headers and a grid with the lines of the current
 * header. The overrides Lista and Stavke supply the data, both reading through the shared cls_.
 * Changes are made in modal dialogs or by cls_, and the grids are then refilled from what is
 * stored: procitaj re-reads a single header and ucitajStavke the lines. lngZhId is a one-time
 * request for a row, which staniNaZadatom uses up. UvozJedneSeme switches the session's firm for
 * part of its work and must have it back before it copies.
 */
#include "ledger/sheme/F_Zh_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "ledger/sheme/F_Zh_Det.h"
#include "ledger/sheme/F_Zh_Stavka_Det.h"
#include "ledger/sheme/KopijaShemeSaPitanjima.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolBar>
#include <exception>
#include <memory>

namespace zorel {
namespace {

const QString kNaslovZhLista = QStringLiteral("Sheme knjizenja ");
const QString kIme = QStringLiteral("F_Zh_Lista");

// The constructor and ucitajStavke both take their columns from here, so the line grid keeps one
// layout across reloads. The list is built at the first call and then reused.
const modRs::KoloneGrida& koloneStavkiZhLista() {
    static const modRs::KoloneGrida k{
        {QStringLiteral("Kon_Konto"), QStringLiteral("Konto"), 900},
        {QStringLiteral("Ke_Opis"), QStringLiteral("Element"), 2200},
        {QStringLiteral("Tur_Oznaka"), QStringLiteral("Tip tro{ka"), 900},
        {QStringLiteral("Zlg_Naziv"), QStringLiteral("Lager"), 1500},
        {QStringLiteral("Tr_Oznaka"), QStringLiteral("Tip robe"), 900},
        {QStringLiteral("Por_Stopa"), QStringLiteral("Porez"), 700},
        {QStringLiteral("Tr_Broj"), QStringLiteral("Teku}i  ra~un"), 1500},
        {QStringLiteral("Sh_Dugovna"), QStringLiteral("Dug"), 500, true, modRs::Poravnanje::Opste,
         QStringLiteral("##,##0.00")},
        {QStringLiteral("Sh_Potrazna"), QStringLiteral("Pot"), 500, true, modRs::Poravnanje::Opste,
         QStringLiteral("##,##0.00")},
        {QStringLiteral("Sh_PL"), QStringLiteral("PL (FL)"), 600},
        {QStringLiteral("Vbp_Oznaka"), QStringLiteral("Blg"), 600},
        {QStringLiteral("Rob_Naziv"), QStringLiteral("Roba"), 1500},
        {QStringLiteral("Sh_Predznak"), QStringLiteral("+/-"), 400},
    };
    return k;
}

// Lista and procitaj both start from this set, so a header read on its own has the same fields as
// the rows of the list. A field added here must also be added to kopirajRed, or it stays unfilled.
RecordSet praznaListaZhLista() {
    return RecordSet::napravi({{QStringLiteral("Zh_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Dok_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Dok_Naziv"), AdoTip::adVarWChar, 70}});
}

// Copies the current record of iz, so the caller has to check Eof first, as Lista and procitaj do.
void kopirajRed(const RecordSet& iz, RecordSet& u) {
    u.AddNew();
    for (const char* polje : {"Zh_Id", "Dok_Id", "Dok_Naziv"})
        u.setValue(QLatin1String(polje), iz.value(QLatin1String(polje)));
    u.Update();
}

}  // namespace

F_Zh_Lista::F_Zh_Lista(QWidget* parent)
    : Registar(
          {.ime = kIme,
           .naslov = kNaslovZhLista,
           .kolone = {{QStringLiteral("Dok_Naziv"), QStringLiteral("Dokument"), 6000},
                      {QStringLiteral("Zh_Id"), QStringLiteral("Zh_Id"), 0, false},
                      {QStringLiteral("Dok_Id"), QStringLiteral("Dok_Id"), 0, false}},
           .filteri = {QStringLiteral("Dok_Naziv")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Sort"), QStringLiteral("Selekcija"),
                      QStringLiteral("Filter"), QStringLiteral("Trazi"), QStringLiteral("Stavke"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiZhLista()},
          parent) {
    auto* frm = findChild<QFrame*>(QStringLiteral("frmStavke"));
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj stavku");
    cmdIzmeniStavku = StavkeRegistra::dugme(frm, "cmdIzmeniStavku", "Izmeni");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i stavku");
    connect(cmdDodajStavku, &QPushButton::clicked, this, &F_Zh_Lista::cmdDodajStavku_Click);
    connect(cmdIzmeniStavku, &QPushButton::clicked, this, &F_Zh_Lista::cmdIzmeniStavku_Click);
    connect(cmdBrisiStavku, &QPushButton::clicked, this, &F_Zh_Lista::cmdBrisiStavku_Click);
    // The handler is attached to the toolbar action named in the button list above; the name has
    // to match in both places.
    if (auto* a = findChild<QAction*>(QStringLiteral("Stavke")))
        connect(a, &QAction::triggered, this, &F_Zh_Lista::PrikaziStavke);
    napraviMenije();
}

F_Zh_Lista::~F_Zh_Lista() = default;

void F_Zh_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Pojedinacna stampa", [this] { StampajJednu(); });

    QMenu* m = meniRegistra("mnuShema", "Shema..");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku");
    m->addSeparator();
    QMenu* izvoz = m->addMenu(QStringLiteral("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(QStringLiteral("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(QStringLiteral("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(QStringLiteral("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista ", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelJedna", "Pojedinacno", [this] { IzveziJednu(); });
    stavkaMenija(izvoz, "mnuWord", "U Word")->setEnabled(false);
    m->addSeparator();
    QMenu* uvoz = m->addMenu(QStringLiteral("Uvoz podataka"));
    uvoz->menuAction()->setObjectName(QStringLiteral("mnuUvoz"));
    // The same import can be started from mnuKopiranje in the tools menu below; both entries call
    // UvozJedneSeme.
    stavkaMenija(uvoz, "mnuUvozJedne", "Uvoz jedne seme knjizenja od drugog komitenta",
                 [this] { UvozJedneSeme(); });
    stavkaMenija(uvoz, "mnuUvozSvih", "Uvoz svih sema knjizenja od drugog komitenta")
        ->setVisible(false);
    m->addSeparator();
    QMenu* st = m->addMenu(QStringLiteral("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(QStringLiteral("mnuStampa"));
    stavkaMenija(st, "mnuStampaLista", "Liste ", [this] { Stampaj(); });
    stavkaMenija(st, "mnuStampaJedna", "Pojedinacna stampa", [this] { StampajJednu(); });
    m->addSeparator();
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuKopiranje", "Kopiranje sheme knjizenja", [this] { UvozJedneSeme(); });
    izlazNaTraci();
}

int F_Zh_Lista::tekuciZhId() const { return vrednost(QStringLiteral("Zh_Id")).toInt(); }

RecordSet& F_Zh_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

int F_Zh_Lista::tekuciShId() const {
    return StavkeRegistra::vrednost(gridStavki(), "Sh_Id").toInt();
}

QString F_Zh_Lista::nazivDokumenta() const {
    return modStandardneFunkcije::DajTekstPolja(vrednost(QStringLiteral("Dok_Naziv")));
}

// A failed Izlistaj gives an empty list that still has its three fields. The loop walks a clone,
// which leaves the position of rsZlista alone.
RecordSet F_Zh_Lista::Lista() {
    RecordSet rs = praznaListaZhLista();
    if (cls_.Izlistaj())
        for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) kopirajRed(z, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Without a current header, or when the read fails, the result is a set with no fields and no
// rows, and no message is shown from here.
RecordSet F_Zh_Lista::Stavke() {
    const int zh = tekuciZhId();
    if (zh <= 0 || !cls_.IzlistajStavke(zh)) return RecordSet::napravi({});
    return cls_.rsSlista;
}

// The lines of the current header, standing on shId when given.
void F_Zh_Lista::ucitajStavke(int shId) {
    // A negative row means that no header is current, so Stavke is not asked at all and the grid
    // gets an empty set. With shId left at 0 no particular line is requested.
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? RecordSet() : Stavke(),
                            koloneStavkiZhLista(), "Sh_Id", shId);
}

// Reads one header again by its id. If the read fails or the header no longer exists, the result
// is an empty RecordSet, which callers pass on without checking.
RecordSet F_Zh_Lista::procitaj(int zhId) {
    if (!cls_.Vidi(zhId) || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet red = praznaListaZhLista();
    kopirajRed(cls_.rsZJedno, red);
    red.MoveFirst();
    return red;
}

void F_Zh_Lista::osveziZaglavlje() {
    if (tekuciRed() < 0) return;
    // Taken before the row is refreshed, because the line grid may be refilled on the way; the
    // last step then returns to this line.
    const int sh = tekuciShId();
    OsveziRed(procitaj(tekuciZhId()));
    ucitajStavke(sh);
}

void F_Zh_Lista::Dodaj() {
    F_Zh_Det d(this);
    d.EditMod = 2;
    d.Zh_Id = 0;
    Modalno::PrikaziModalno(&d);
    // Zh_Id went in as 0 and the dialog sets it only after a successful insert, so a positive
    // value tells a save from a cancel.
    if (d.Zh_Id > 0) {
        const RecordSet red = procitaj(d.Zh_Id);
        DodajRed(red);
        // If the grid still has no rows after DodajRed, the whole list is loaded instead. With a
        // new id of 15, lngZhId becomes 15 and staniNaZadatom moves to that header and sets it
        // back to 0.
        if (brojRedova() == 0) {
            lngZhId = d.Zh_Id;
            Ucitaj();
            staniNaZadatom();
        }
        ucitajStavke();
    }
    // Reached after a cancelled dialog too; hidden lines are opened, while lines already shown are
    // left alone, since PrikaziStavke would hide them.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Zh_Lista::Izmeni() {
    F_Zh_Det d(this);
    d.EditMod = 1;
    d.Zh_Id = tekuciZhId();
    Modalno::PrikaziModalno(&d);
    // Runs after a cancel as well, where it just shows the stored values again.
    osveziZaglavlje();
}

void F_Zh_Lista::Vidi() {
    F_Zh_Det d(this);
    // Mode 0 is neither of the two that F_Zh_Det::Snimi writes for, so nothing can have changed
    // and no refresh follows.
    d.EditMod = 0;
    d.Zh_Id = tekuciZhId();
    Modalno::PrikaziModalno(&d);
}

void F_Zh_Lista::Brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovZhLista, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(tekuciZhId()))
        return modOpsti::PrikaziGresku(kNaslovZhLista, QStringLiteral("Neuspe{no brisanje"));
    // The row leaves the grid only once cls_ has deleted the header; after a failure the list
    // stays as it was. The lines are then reloaded for whichever row is now current.
    UkloniRed();
    ucitajStavke();
}

// Returns the line id as the dialog leaves it. An add passes 0, so a positive result is the new
// line; the edit ignores the result because it already knows the id.
int F_Zh_Lista::otvoriStavku(int editMod, int shId) {
    F_Zh_Stavka_Det d(this);
    d.lngDokId = vrednost(QStringLiteral("Dok_Id")).toInt();
    d.EditMod = editMod;
    d.lngZshId = tekuciZhId();
    d.lngSshId = shId;
    Modalno::PrikaziModalno(&d);
    return d.lngSshId;
}

void F_Zh_Lista::cmdDodajStavku_Click() {
    if (tekuciRed() < 0) return;
    const int novi = otvoriStavku(2, 0);
    if (novi <= 0) return;
    // The grid stands on the new line before the header is refreshed. If novi is 57,
    // osveziZaglavlje finds 57 as the current line and returns to it after its own reload.
    ucitajStavke(novi);
    osveziZaglavlje();
}

void F_Zh_Lista::cmdIzmeniStavku_Click() {
    const int sh = tekuciShId();
    if (tekuciRed() < 0 || sh <= 0) return;
    otvoriStavku(1, sh);
    ucitajStavke(sh);
    osveziZaglavlje();
}

void F_Zh_Lista::cmdBrisiStavku_Click() {
    const int sh = tekuciShId();
    if (sh <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovZhLista, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(sh))
        return modOpsti::PrikaziGresku(kNaslovZhLista, QStringLiteral("Neuspe{no brisanje"));
    // No id is passed, since the deleted line can no longer be found.
    ucitajStavke();
    osveziZaglavlje();
}

void F_Zh_Lista::PrikaziStavke() {
    // Switches between shown and hidden; the reload follows in both cases, so lines that reappear
    // belong to the current header.
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

// The source firm, then its scheme of the chosen type copied into the active firm. The active
// firm is the source only while the type is chosen and the source's schemes are read; the guard
// gives it back on every path.
void F_Zh_Lista::UvozJedneSeme() {
    try {
        std::unique_ptr<QObject> firme =
            sifarnici::napraviIzbor(QStringLiteral("F_Komitenti_Izbor"));
        if (!firme) return modMetod::MeniNijeDefinisan();
        Modalno::PrikaziModalno(firme.get());
        // The firm id counts only when the chooser reports a choice; otherwise 0 ends the import
        // before anything is switched.
        const int izvor =
            firme->property("blnIzbor").toBool() ? firme->property("Kom_Id").toInt() : 0;
        if (izvor == 0) return;
        int zhIzvor = 0;
        {
            // This block must close before kopirajShemuSaPitanjima is called. Inside it the active
            // firm is the source, so a copy made there would land in the firm it came from.
            ZadrziVrednost<int> firma(sesija().lngKomId, izvor);
            std::unique_ptr<QObject> tipovi =
                sifarnici::napraviIzbor(QStringLiteral("F_Dokument_Izbor"));
            if (!tipovi) return modMetod::MeniNijeDefinisan();
            Modalno::PrikaziModalno(tipovi.get());
            const int dokId = std::max(0, tipovi->property("Dok_Id").toInt());
            // Izlistaj lists the source firm's schemes here because the session's firm is
            // switched. With headers (Zh_Id 4, Dok_Id 2) and (Zh_Id 9, Dok_Id 7), choosing type 7
            // skips the first and sets zhIzvor to 9.
            if (cls_.Izlistaj())
                for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext())
                    if (z.value(QStringLiteral("Dok_Id")).toInt() == dokId) {
                        zhIzvor = z.value(QStringLiteral("Zh_Id")).toInt();
                        break;
                    }
        }
        // zhIzvor is still 0 when the source has no scheme of that type; the import then ends
        // without a message and without a reload.
        if (zhIzvor <= 0) return;
        kopirajShemuSaPitanjima(cls_, izvor, zhIzvor);
        // By now the user's own firm is active again, so this loads its list and not the source's.
        Ucitaj();
        ucitajStavke();
    } catch (const std::exception& e) {
        // The slot is started by menu signals, and Qt does not support exceptions passing out of a
        // slot, so they are reported here.
        modOpsti::PrijaviGresku(e, kIme, QStringLiteral("UvozJedneSeme"));
    }
}

void F_Zh_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid and not from a new Lista call. After printing, the register goes
    // to its first row, as it does after the Excel export.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kNaslovZhLista, RecordSet(), QString());
    Prvi();
}

void F_Zh_Lista::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(grid(), kNaslovZhLista);
    Prvi();
}

void F_Zh_Lista::StampajJednu() {
    if (tekuciRed() < 0) return;
    // The header is read again by its id, whereas the lines are taken from their grid. Both this
    // print and IzveziJednu end by refreshing the header row and its lines.
    const RecordSet zaglavlje = procitaj(tekuciZhId());
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(zaglavlje, stavke, grid(), gridStavki(),
                                   QStringLiteral("Shema knjizenja za: ") + nazivDokumenta(),
                                   QString(), QString(), true, QString(), QStringLiteral("x"),
                                   QStringLiteral("x"), false, QStringLiteral("x"), 2, true,
                                   QStringLiteral("x"));
    osveziZaglavlje();
}

void F_Zh_Lista::IzveziJednu() {
    if (tekuciRed() < 0) return;
    const RecordSet zaglavlje = procitaj(tekuciZhId());
    modExcel::NapuniLabeleFiltera(
        zaglavlje, grid(), gridStavki(),
        QStringLiteral("Shema knjizenja za dokument: ") + nazivDokumenta());
    osveziZaglavlje();
}

void F_Zh_Lista::staniNaZadatom() {
    if (lngZhId <= 0) return;
    const int k = rsZ().indeksPolja(QStringLiteral("Zh_Id"));
    // Starts at the last row and moves only on a match. For ids 4, 9 and 12, a request for 9
    // changes red from 2 to 1, and a request for 20 leaves it at 2.
    int red = brojRedova() - 1;
    for (int r = 0; r < brojRedova(); ++r)
        if (lista::Vrednost(grid(), r, k).toInt() == lngZhId) red = r;
    // Used up here, so showing the window again does not pull the user back to this row.
    lngZhId = 0;
    PostaviRed(red);
}

void F_Zh_Lista::showEvent(QShowEvent* e) {
    Registar::showEvent(e);
    // Called after the base has handled the event; with no request pending it returns at once and
    // the current row stays.
    staniNaZadatom();
}

void F_Zh_Lista::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Insert) {
        e->accept();
        // Insert adds a line to the current header, not a new header. The key skips the button, so
        // the right to edit is checked here, and the event is consumed even when the right is
        // missing.
        if (modOpsti::ProveriPravo(prava(), PravoKomande::Izmeni)) cmdDodajStavku_Click();
        return;
    }
    Registar::keyPressEvent(e);
}

void F_Zh_Lista::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    // The base handles the new size first; the line grid and its three buttons are then arranged
    // to fit.
    StavkeRegistra::rasporedi(gridStavki(), {cmdDodajStavku, cmdIzmeniStavku, cmdBrisiStavku});
}

void F_Zh_Lista::closeEvent(QCloseEvent* e) {
    // Drops a request that was never used, so it cannot move the row when the same window is shown
    // again.
    lngZhId = 0;
    Registar::closeEvent(e);
}

}  // namespace zorel
