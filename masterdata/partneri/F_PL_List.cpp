/*
 * Shows the partners as a register and runs the commands on its current row. Lista supplies the
 * rows: it takes the whole list from pl_ and narrows it by the four selection ids while
 * selekcijaVazi_ is true. Adding, changing, deleting and recoding go on to UcitajINadji, which
 * reloads first and then looks the row up by Pl_Id, since a row number from before the reload may
 * point to another partner. The partner card and the financial card are made by name through
 * modMetod, so this code knows them by their properties alone.
 */
#include "masterdata/partneri/F_PL_List.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/modFont.h"
#include "masterdata/partneri/F_Pl_Sel.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/katalog/clsSys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <memory>

namespace zorel {
namespace {

// QStringLiteral accepts a literal only, so names held in variables go through QLatin1String
// instead. The macro is undefined again at the end to keep it out of other code.
#define S QStringLiteral

const QString kNaslovPLList = S("Pravna lica");
const QString kNaslovBrisanjaPLList = S("Pravno lice");

Registar::Opis opisRegistraPLList() {
    Registar::Opis o{.ime = S("F_PL_List"), .naslov = kNaslovPLList};
    o.kolone = {
        {S("Pl_Sifra"), S("[ifra"), 700},        {S("Pl_Stara_Sifra"), S("Pomo}. {ifra"), 900},
        {S("Pl_Naziv"), S("Naziv"), 3500},       {S("MES_NAZIV"), S("Mesto"), 1500},
        {S("Pl_Adresa"), S("Adresa"), 2500},     {S("Pl_Maticni_Broj"), S("Mati~ni broj"), 1200},
        {S("Tpl_Oznaka"), S("Tip"), 600},        {S("Spl_Oznaka"), S("Status"), 700},
        {S("Pl_PIB"), S("PIB"), 1200},           {S("Pl_PDV"), S("pdv"), 400},
        {S("Pl_Poslovni_Partner"), S("Pp"), 400}};
    o.filteri = {S("Pl_Sifra"),   S("Pl_Stara_Sifra"), S("Pl_Naziv"),
                 S("MES_NAZIV"),  S("Pl_Adresa"),      S("Pl_Maticni_Broj"),
                 S("Tpl_Oznaka"), S("Spl_Oznaka"),     S("Pl_PIB")};
    o.dugmad = {S("Dodaj"),     S("Izmeni"),  S("Brisi"), S("Vidi"),   S("Sort"),
                S("Selekcija"), S("Filter"),  S("Trazi"), S("Stampa"), S("Prvi"),
                S("Prethodni"), S("Sledeci"), S("Zadnji")};
    return o;
}

// The fields of an empty list, for when the list cannot be read.
RecordSet praznaLista() {
    QVector<PoljeDefinicija> polja{{S("Pl_Id"), AdoTip::adInteger, 4}};
    // These ids are not columns of the grid, but filterSelekcije sets conditions on them, so an
    // empty list needs the fields too.
    for (const char* p : {"Vpl_Id", "Vpr_Id", "Tpl_Id", "Mes_Id"})
        polja.push_back({QLatin1String(p), AdoTip::adInteger, 4});
    // Taking the names from the register's own description keeps the two in step: a column added
    // there also exists here, as text.
    for (const modRs::KolonaGrida& k : opisRegistraPLList().kolone)
        polja.push_back({k.polje, AdoTip::adVarWChar, 255});
    return RecordSet::napravi(polja);
}

}  // namespace

F_PL_List::F_PL_List(QWidget* parent) : Registar(opisRegistraPLList(), parent) {
    napraviMeni();
    // A change of a box brings the selection back after the frame was hidden.
    for (int i = 0; QLineEdit* box = txtFilter(i); ++i)
        connect(box, &QLineEdit::textChanged, this, [this] {
            // With the selection already in force nothing is left to do here. Otherwise the flag
            // goes up before Ucitaj, because Lista tests it, and the reload is skipped when all
            // four ids are 0, as the selection would remove no row.
            if (selekcijaVazi_) return;
            selekcijaVazi_ = true;
            if (filterSelekcije().prazan()) return;
            Ucitaj();
            Prvi();
        });
}

void F_PL_List::napraviMeni() {
    // "Kolone" lives in the menu "Postavka".
    if (auto* kolone = findChild<QAction*>(S("Kolone"))) kolone->setVisible(false);
    if (auto* sel = findChild<QAction*>(S("Selekcija")))
        connect(sel, &QAction::triggered, this, &F_PL_List::mnuSelekcija_Click);

    QMenu* pl = meniNaTraci("mnuPL", "Pravna lica..");
    stavkaMenija(pl, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(pl, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(pl, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(pl, "mnuVidi", "Vidi", "Vidi");
    pl->addSeparator();
    QMenu* izvoz = pl->addMenu(S("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->setObjectName(S("mnuIzvoz"));
    izvoz->menuAction()->setObjectName(S("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word")->setEnabled(false);
    pl->addSeparator();
    stavkaMenija(pl, "mnuStampa", "Stampa", "Stampa");
    pl->addSeparator();
    stavkaMenija(
        pl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuResifriranje", "Resifriranje", [this] { mnuResifriranje_Click(); });

    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKartica", "Finansijska kartica partnera",
                 [this] { mnuKartica_Click(); });
    stavkaMenija(izvestaji, "mnuERP", "ERP obrazac", [this] { mnuERP_Click(); });
    stavkaMenija(izvestaji, "mnuPodaciDeca", "Podaci deca", [this] { mnuPodaciDeca_Click(); });

    QMenu* postavka = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    stavkaMenija(postavka, "mnuKolone", "Kolone", "Kolone");

    izlazNaTraci();
}

// The frame applies the rights of the register's process.
void F_PL_List::Show() { Registar::Show(); }

// Only ids above 0 become conditions. With lngVplId 3, lngMesId 12 and the other two 0, the filter
// holds Vpl_Id = 3 and Mes_Id = 12; with all four 0 it is empty and counts as no selection.
modRs::Filter F_PL_List::filterSelekcije() const {
    modRs::Filter f;
    const std::pair<const char*, int> kriterijumi[] = {
        {"Vpl_Id", lngVplId}, {"Vpr_Id", lngVprId}, {"Tpl_Id", lngTplId}, {"Mes_Id", lngMesId}};
    for (const auto& [polje, id] : kriterijumi)
        if (id > 0)
            f.uslovi.push_back(
                {.polje = QLatin1String(polje), .vrsta = modRs::Uslov::Vrsta::Jednako, .broj = id});
    return f;
}

RecordSet F_PL_List::Lista() {
    pl_.Izlistaj(false);
    // If the list did not open, the empty set with the same field names takes its place, so the
    // filter and the row search still find their fields.
    RecordSet rs = pl_.rsLista.IsOpen() ? pl_.rsLista : praznaLista();
    const modRs::Filter s = filterSelekcije();
    if (selekcijaVazi_ && !s.prazan()) rs = s.primeni(rs);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_PL_List::PostaviSelekciju(int vplId, int vprId, int tplId, int mesId) {
    lngVplId = vplId;
    lngVprId = vprId;
    lngTplId = tplId;
    lngMesId = mesId;
    // Set before the reload, so that a new selection works even if hiding the filter frame had
    // switched the old one off.
    selekcijaVazi_ = true;
    UcitajINadji(0);
}

void F_PL_List::UcitajINadji(int plId) {
    Ucitaj();
    // The first row is the fallback: it stays current for plId 0 and for a partner that the
    // selection or the typed filter hides.
    Prvi();
    if (plId <= 0) return;
    const int r = nadjiRed([plId](int id) { return id == plId; });
    if (r >= 0) PostaviRed(r);
}

int F_PL_List::nadjiRed(const std::function<bool(int)>& uslov) {
    // The field's index in the record set is used as the column of the grid's model, so the model
    // has to keep its columns in field order. The rows are those of the grid, which makes the
    // result fit for PostaviRed.
    const int k = rsZ().indeksPolja(S("Pl_Id"));
    if (k < 0) return -1;
    for (int r = 0; r < brojRedova(); ++r)
        if (uslov(grid()->model()->index(r, k).data(Qt::EditRole).toInt())) return r;
    return -1;
}

int F_PL_List::tekuciPlId() const { return tekuciRed() < 0 ? 0 : vrednost(S("Pl_Id")).toInt(); }

int F_PL_List::prikaziKarticu(int editMod, int plId) {
    // Looked up before NapraviFormu, which may hand back this same card. Comparing the two
    // pointers tells whether the card was made by this call.
    const QWidget* otvorena = modMetod::OtvorenaForma(S("F_PL_Det"));
    QObject* o = modMetod::NapraviFormu(S("F_PL_Det"));
    if (!o) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    // Only a card made here is deleted on return. One that was open before belongs to other code,
    // which would be left with a dangling pointer.
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    o->setProperty("EditMod", editMod);
    o->setProperty("Pl_Id", plId);
    Modalno::PrikaziModalno(o);
    // Read back because the card may change it: an add passes 0 in and counts as done when a value
    // above 0 comes out. The card still exists at this point, as vlasnik lets go of it after the
    // return value is formed.
    return o->property("Pl_Id").toInt();
}

void F_PL_List::Dodaj() {
    // The callers of prikaziKarticu use mode 2 to add, 1 to change and 0 to view.
    const int plId = prikaziKarticu(2, 0);
    if (plId > 0) UcitajINadji(plId);
}

void F_PL_List::Izmeni() {
    const int plId = prikaziKarticu(1, tekuciPlId());
    // Unlike after an add, 0 also reloads here; only -1, when no card could be made, leaves the
    // list alone.
    if (plId >= 0) UcitajINadji(plId);
}

void F_PL_List::Vidi() { prikaziKarticu(0, tekuciPlId()); }

void F_PL_List::Brisi() {
    const int plId = tekuciPlId();
    if (plId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovBrisanjaPLList, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!pl_.Brisi(plId))
        return modOpsti::PrikaziGresku(kNaslovBrisanjaPLList, S("Neuspe{no brisanje"));
    UcitajINadji(0);
    // Takes the first greater id in the order shown, not the nearest one: if partner 15 is deleted
    // from rows 22, 15, 18, the row of 22 becomes current, although 18 is closer.
    const int r = nadjiRed([plId](int id) { return id > plId; });
    if (r >= 0)
        PostaviRed(r);
    else
        Zadnji();
}

void F_PL_List::mnuSelekcija_Click() {
    F_Pl_Sel sel;
    // The dialog starts from the selection in force. It works on its own copies, so the fields
    // here stay as they are unless blnSelektovati is true.
    sel.lngVplId = lngVplId;
    sel.lngVprId = lngVprId;
    sel.lngTplId = lngTplId;
    sel.lngMesId = lngMesId;
    Modalno::PrikaziModalno(&sel);
    if (sel.blnSelektovati)
        PostaviSelekciju(sel.lngVplId, sel.lngVprId, sel.lngTplId, sel.lngMesId);
}

RecordSet F_PL_List::Labele() {
    return F_Pl_Sel::OpisSelekcije(lngVplId, lngVprId, lngTplId, lngMesId);
}

void F_PL_List::Stampaj() {
    Registar::Stampaj();
    // The row that was current before printing is not restored; the first one becomes current.
    Prvi();
}

void F_PL_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

// The ids are kept and only the flag goes down, which is what lets the next change of a filter box
// bring the same selection back. A second call returns at once, and without any id set there is
// nothing to reload.
void F_PL_List::FilterSakriven() {
    if (!selekcijaVazi_) return;
    selekcijaVazi_ = false;
    if (!filterSelekcije().prazan()) Ucitaj();
}

void F_PL_List::mnuKartica_Click() {
    const int plId = tekuciPlId();
    if (plId <= 0) return;
    const QWidget* otvorena = modMetod::OtvorenaForma(S("F_PL_Kartica"));
    QObject* o = modMetod::NapraviFormu(S("F_PL_Kartica"));
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) {
        // Covers both failures: deleting null does nothing, and an object that is not a widget
        // would otherwise leak.
        delete o;
        return modMetod::MeniNijeDefinisan();
    }
    // The properties are set before Prikazi, and a card that was already open is moved to the
    // current partner in the same way.
    w->setProperty("lngPlId", plId);
    w->setProperty("strPlNaziv", vrednost(S("Pl_Naziv")).toString());
    w->setProperty("lngFlId", 0);
    w->setProperty("strFlNaziv", QString());
    w->setProperty("strTip", S("zbirno"));
    // Nothing here keeps a new card, so it deletes itself when closed. A card found open keeps the
    // lifetime it already had.
    if (w != otvorena) w->setAttribute(Qt::WA_DeleteOnClose);
    modMetod::Prikazi(w);
}

void F_PL_List::mnuERP_Click() {
    const int plId = tekuciPlId();
    if (plId > 0) pl_.Odstampaj_ERP_Obrazac(plId);
}

void F_PL_List::mnuPodaciDeca_Click() {
    const int plId = tekuciPlId();
    if (plId <= 0) return;
    // Qt does not support exceptions that leave a slot, so an error of the lookup is reported
    // here.
    try {
        clsSys().IzlistajDecu(S("Pravna_Lica"), plId);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, S("F_PL_List"), S("mnuPodaciDeca_Click"));
    }
}

void F_PL_List::mnuResifriranje_Click() {
    if (modOpsti::PrikaziPoruku(3, 3, S("Re{ifriranje"), S("Jeste li sigurni ?")) !=
        modOpsti::IzlazDa)
        return;
    // The rows as shown: the current sort, the selection and the typed filter.
    QVector<int> ids;
    // Without the field k is -1 and the loop does not run, so ids stays empty.
    const int k = rsZ().indeksPolja(S("Pl_Id"));
    for (int r = 0; k >= 0 && r < brojRedova(); ++r)
        ids.push_back(grid()->model()->index(r, k).data(Qt::EditRole).toInt());
    // The place in ids decides the code: for rows shown as 41, 7, 19, partner 41 gets 00001 and
    // partner 7 gets 00002. A new sort before the command therefore gives other codes.
    pl_.Resifriraj(ids);
    UcitajINadji(0);
}

void F_PL_List::keyPressEvent(QKeyEvent* e) {
    // Handled before the frame sees the key; the other keys go on to it.
    if (e->key() == Qt::Key_F10) {
        mnuSelekcija_Click();
        e->accept();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel

#undef S
