/*
 * Shows legal and natural persons in one list and sends each command to the right card or business
 * object by the kind of the current row. Lista fetches the rows through pl_ and narrows them in
 * memory with filterSelekcije, but only while selekcijaVazi_ is set. FilterSakriven clears that
 * flag; PostaviSelekciju or the next edit in a filter box sets it again. Adds, changes and deletes
 * end in UcitajINadji, which reloads the list and chooses the current row.
 */
#include "masterdata/partneri/Pre_Adresar.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "masterdata/partneri/F_Pl_Sel.h"
#include "ui/IzborOkvir.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovPreAdresar = QStringLiteral("Adresar");

Registar::Opis opisAdresara() {
    Registar::Opis o;
    o.ime = s("Pre_Adresar");
    o.naslov = kNaslovPreAdresar;
    o.kolone = {{s("Naziv"), s("Naziv / prezime i ime"), 4000},
                {s("Mesto"), s("Mesto"), 2000},
                {s("Adresa"), s("Adresa"), 3000},
                {s("Telefon"), s("Telefon"), 2000}};
    o.filteri = {s("Naziv"), s("Mesto"), s("Adresa"), s("Telefon")};
    o.dugmad = {s("Dodaj"),     s("Izmeni"),  s("Brisi"), s("Vidi"),   s("Sort"),
                s("Selekcija"), s("Filter"),  s("Trazi"), s("Stampa"), s("Prvi"),
                s("Prethodni"), s("Sledeci"), s("Zadnji")};
    o.izborKolona = false;
    return o;
}

// Stands in when pl_ delivers no open set. It carries the fields of the grid columns, both person
// ids and the three fields used by filterSelekcije, so later look-ups by name still succeed on an
// empty list.
RecordSet praznaListaPreAdresar() {
    QVector<PoljeDefinicija> polja;
    for (const char* p : {"Pl_Id", "Fl_Id", "Vpl_Id", "Vpr_Id", "Mes_Id"})
        polja.push_back({QLatin1String(p), AdoTip::adInteger, 4});
    for (const char* p : {"Naziv", "Mesto", "Adresa", "Telefon"})
        polja.push_back({QLatin1String(p), AdoTip::adVarWChar, 255});
    return RecordSet::napravi(polja);
}

}  // namespace

Pre_Adresar::Pre_Adresar(QWidget* parent) : Registar(opisAdresara(), parent) {
    napraviMeni();
    for (int i = 0; QLineEdit* box = txtFilter(i); ++i)
        connect(box, &QLineEdit::textChanged, this, [this] {
            // Only the first edit after FilterSakriven gets past this test: typing three letters
            // reloads once, not three times. The flag must be set before Ucitaj because Lista
            // reads it.
            if (selekcijaVazi_) return;
            selekcijaVazi_ = true;
            if (filterSelekcije().prazan()) return;
            Ucitaj();
            Prvi();
        });
}

void Pre_Adresar::napraviMeni() {
    auto* toolbar = findChild<QToolBar*>(s("Toolbar1"));
    if (auto* sel = findChild<QAction*>(s("Selekcija")))
        connect(sel, &QAction::triggered, this, &Pre_Adresar::mnuSelekcija_Click);

    // "Dodaj" carries the two adds; the button itself does nothing.
    if (QAction* dodaj = findChild<QAction*>(s("Dodaj"))) {
        auto* m = new QMenu(this);
        stavkaMenija(m, "tlbDodajPL", "1. Dodaj pravno lice", [this] { mnuDodajPL_Click(); });
        stavkaMenija(m, "tlbDodajFL", "2. Dodaj fizicko lice", [this] { mnuDodajFL_Click(); });
        dodaj->setMenu(m);
        // With MenuButtonPopup the arrow opens the menu, while the main part of the button still
        // triggers the action itself.
        if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(dodaj)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    QMenu* adresar = meniNaTraci("mnuAdresar", "Adresar..");
    stavkaMenija(adresar, "mnuDodajPL", "Dodaj pravno lice", [this] { mnuDodajPL_Click(); });
    stavkaMenija(adresar, "mnuDodajFL", "Dodaj fizicko lice", [this] { mnuDodajFL_Click(); });
    stavkaMenija(adresar, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(adresar, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(adresar, "mnuVidi", "Vidi", "Vidi");
    adresar->addSeparator();
    QMenu* izvoz = adresar->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->setObjectName(s("mnuIzvoz"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word")->setEnabled(false);
    adresar->addSeparator();
    stavkaMenija(adresar, "mnuStampa", "Stampa", "Stampa");
    adresar->addSeparator();
    stavkaMenija(
        adresar, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKartica", "Finansijska kartica partnera",
                 [this] { mnuKartica_Click(); });

    izlazNaTraci();
}

// An id of 0 or less adds no condition. With lngVplId 3, lngVprId 0 and lngMesId 12 the filter
// holds Vpl_Id = 3 and Mes_Id = 12.
modRs::Filter Pre_Adresar::filterSelekcije() const {
    modRs::Filter f;
    const std::pair<const char*, int> kriterijumi[] = {
        {"Vpl_Id", lngVplId}, {"Vpr_Id", lngVprId}, {"Mes_Id", lngMesId}};
    for (const auto& [polje, id] : kriterijumi)
        if (id > 0)
            f.uslovi.push_back(
                {.polje = QLatin1String(polje), .vrsta = modRs::Uslov::Vrsta::Jednako, .broj = id});
    return f;
}

RecordSet Pre_Adresar::Lista() {
    pl_.IzlistajAdresar();
    RecordSet rs = pl_.rsLista.IsOpen() ? pl_.rsLista : praznaListaPreAdresar();
    // This local hides the text helper s(), so s("...") can't be called further down in this
    // method.
    const modRs::Filter s = filterSelekcije();
    if (selekcijaVazi_ && !s.prazan()) rs = s.primeni(rs);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Ids and flag are stored before the reload, since Lista reads them. The empty field name with id
// 0 leaves the first row current.
void Pre_Adresar::PostaviSelekciju(int vplId, int vprId, int mesId) {
    lngVplId = vplId;
    lngVprId = vprId;
    lngMesId = mesId;
    selekcijaVazi_ = true;
    UcitajINadji(QString(), 0);
}

// The first row is made current before the search, so it remains the result when the field is
// unknown or the id is not in the list, for instance because the selection now excludes it. The
// field's index in rsZ() is also used as the model column, so both must keep the same order.
void Pre_Adresar::UcitajINadji(const QString& polje, int id) {
    Ucitaj();
    Prvi();
    if (id <= 0) return;
    const int k = rsZ().indeksPolja(polje);
    if (k < 0) return;
    for (int r = 0; r < brojRedova(); ++r)
        if (grid()->model()->index(r, k).data(Qt::EditRole).toInt() == id) return PostaviRed(r);
}

// A missing value converts to 0 and a negative one is raised to 0, so callers need only test for >
// 0.
int Pre_Adresar::tekuciPlId() const {
    return tekuciRed() < 0 ? 0 : qMax(0, vrednost(s("Pl_Id")).toInt());
}
int Pre_Adresar::tekuciFlId() const {
    return tekuciRed() < 0 ? 0 : qMax(0, vrednost(s("Fl_Id")).toInt());
}

// The third argument is the card's mode: 2 adds, 1 changes, 0 views. Here a result of 0 or less
// leaves the list untouched.
void Pre_Adresar::mnuDodajPL_Click() {
    const int plId = IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 2, 0);
    if (plId > 0) UcitajINadji(s("Pl_Id"), plId);
}

void Pre_Adresar::mnuDodajFL_Click() {
    const int flId = IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 2, 0);
    if (flId > 0) UcitajINadji(s("Fl_Id"), flId);
}

// Pl_Id is tested first, so a row with both ids would count as a legal person. Unlike the adds, a
// result of 0 also reloads, ending on the first row; only a negative one skips the reload.
void Pre_Adresar::Izmeni() {
    if (const int plId = tekuciPlId(); plId > 0) {
        const int id = IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 1, plId);
        if (id >= 0) UcitajINadji(s("Pl_Id"), id);
    } else if (const int flId = tekuciFlId(); flId > 0) {
        const int id = IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 1, flId);
        if (id >= 0) UcitajINadji(s("Fl_Id"), id);
    }
}

void Pre_Adresar::Vidi() {
    if (const int plId = tekuciPlId(); plId > 0)
        IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 0, plId);
    else if (const int flId = tekuciFlId(); flId > 0)
        IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 0, flId);
}

// Uses the same precedence as Izmeni. A failed delete reports the error and keeps the list and
// current row as they were.
void Pre_Adresar::Brisi() {
    const int plId = tekuciPlId();
    const int flId = tekuciFlId();
    if (plId <= 0 && flId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPreAdresar, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    const bool obrisano = plId > 0 ? pl_.Brisi(plId) : fl_.Brisi(flId);
    if (!obrisano) return modOpsti::PrikaziGresku(kNaslovPreAdresar, s("Neuspe{no brisanje"));
    UcitajINadji(QString(), 0);
}

// The dialog starts from the current ids; unless it sets blnSelektovati, the old selection stays
// in force.
void Pre_Adresar::mnuSelekcija_Click() {
    F_Pl_Sel sel;
    sel.lngVplId = lngVplId;
    sel.lngVprId = lngVprId;
    sel.lngMesId = lngMesId;
    Modalno::PrikaziModalno(&sel);
    // The type row of the dialog has no effect here.
    if (sel.blnSelektovati) PostaviSelekciju(sel.lngVplId, sel.lngVprId, sel.lngMesId);
}

RecordSet Pre_Adresar::Labele() { return F_Pl_Sel::OpisSelekcije(lngVplId, lngVprId, 0, lngMesId); }

void Pre_Adresar::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void Pre_Adresar::UExcel() {
    Registar::UExcel();
    Prvi();
}

// The ids are kept, so a later edit in a filter box can restore the selection. A reload is needed
// only if some criterion was narrowing the list.
void Pre_Adresar::FilterSakriven() {
    if (!selekcijaVazi_) return;
    selekcijaVazi_ = false;
    if (!filterSelekcije().prazan()) Ucitaj();
}

void Pre_Adresar::mnuKartica_Click() {
    if (tekuciRed() < 0) return;
    const QWidget* otvorena = modMetod::OtvorenaForma(s("F_PL_Kartica"));
    QObject* o = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!o) return modMetod::MeniNijeDefinisan();
    // Owns the form only if it was not already open; otherwise leaving this method would delete a
    // window still in use.
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    const QString naziv = vrednost(s("Naziv")).toString();
    // Properties are set by name before the form is shown. A misspelt name still compiles, and Qt
    // just adds a dynamic property that the form never reads.
    o->setProperty("lngPlId", tekuciPlId());
    o->setProperty("lngFlId", tekuciFlId());
    o->setProperty("strPlNaziv", naziv);
    o->setProperty("strFlNaziv", naziv);
    o->setProperty("blnPredracuni", false);
    o->setProperty("strTip", s("zbirno"));
    Modalno::PrikaziModalno(o);
}

// Only plain F10 is consumed; with Shift or Ctrl it goes on to the base class.
void Pre_Adresar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
        mnuSelekcija_Click();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
