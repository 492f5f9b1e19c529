/*
 * Runs the price-list register, with headers in the upper grid and the lines of the current header
 * in the lower one. Commands take the header id from tekuciZcId, where 0 stops them, have c_ do
 * the database work, and mostly refresh just the affected row through osveziTekuci. c_ hands rows
 * back in its public record sets, so Vidi must run before rsZJedno is read, and the next Vidi
 * replaces that set. The selection in lngTrId and lngGrpId is shared by the line listing, the
 * single-list print and the status text. Typed prices go their own way through cenaIzmenjena.
 */
#include "masterdata/cenovnici/F_Cenovnik_Lista.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/cenovnici/F_Cenovnik_Det.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <memory>

namespace zorel {
namespace {

// Takes string literals only; a field or form name held in a char pointer goes through
// QLatin1String instead.
#define S QStringLiteral

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovCenovnikLista = S("Cenovnik");
const QString kNaslovListe = S("Lista cenovnika");

modRs::KoloneGrida koloneListe() {
    return {{S("Zc_Red_Br"), S("Red br"), 700},
            {S("Zc_Datum"), S("Datum"), 1100, true, modRs::Poravnanje::Levo, S("dd.MM.yyyy")},
            {S("Zc_NAZIV"), S("Naziv"), 3000},
            {S("Zlg_Naziv"), S("Lager"), 2000},
            {S("Pl_Naziv"), S("Kupac"), 2500},
            {S("Zc_Aktivan"), S("Aktivan"), 700}};
}

// The command names in dugmad are looked up again elsewhere: napraviMeni finds the action
// "Selekcija" by name and ties menu items to "Dodaj", "Izmeni", "Brisi", "Vidi" and "Stampa".
// Rename one here and its counterpart there must follow.
Registar::Opis opisRegistraCenovnikLista() {
    Registar::Opis o{.ime = S("F_Cenovnik_Lista"), .naslov = kNaslovCenovnikLista};
    o.kolone = koloneListe();
    o.filteri = {S("Zlg_Naziv"), S("Zc_NAZIV")};
    o.dugmad = {S("Dodaj"),     S("Izmeni"),  S("Brisi"), S("Vidi"),   S("Sort"),
                S("Selekcija"), S("Filter"),  S("Trazi"), S("Stampa"), S("Prvi"),
                S("Prethodni"), S("Sledeci"), S("Zadnji")};
    // The constructor and the line commands count on gridStavki() and its model being there, so
    // this register cannot do without its line grid.
    o.stavke = true;
    o.udeoZaglavlja = 3;  // the lists take a third of the height, their lines the rest
    o.koloneStavki = {
        {S("Rob_Sifra"), S("[ifra"), 700},
        {S("Rob_NAZIV"), S("Naziv"), 3000},
        {S("Jm_Oznaka"), S("Jm"), 500},
        {S("Sc_Cena"), S("Cena bez PDV"), 1200, true, modRs::Poravnanje::Desno, S("##,##0.00")},
        {S("Sc_Rabat"), S("Rabat (%)"), 900, true, modRs::Poravnanje::Desno, S("##,##0.00")},
        {S("Por_Stopa"), S("PDV stopa"), 900, true, modRs::Poravnanje::Desno},
        {S("Sc_Cena_Sa_Pdv"), S("Cena sa PDV"), 1200, true, modRs::Poravnanje::Desno,
         S("##,##0.00")}};
    return o;
}

// The chooser by name, shown modally; nullptr when it cannot be made.
std::unique_ptr<QObject> izbor(const char* ime, const std::function<void(QObject*)>& pre = {}) {
    // The caller owns the form and reads the choice from its properties after the dialog has
    // closed, so the object has to outlive the modal call. A non-null result does not mean that
    // something was chosen: callers test the id property, which reads as 0 when it is not set.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(ime)));
    if (!o) {
        modMetod::MeniNijeDefinisan();
        return o;
    }
    // Runs before the form is shown, so that the form already has its parameters when it opens;
    // mnuKartica_Click passes the location and the article this way.
    if (pre) pre(o.get());
    Modalno::PrikaziModalno(o.get());
    return o;
}

}  // namespace

F_Cenovnik_Lista::F_Cenovnik_Lista(QWidget* parent)
    : Registar(opisRegistraCenovnikLista(), parent) {
    napraviMeni();
    // Without a status bar panel2_ stays null, which is why mnuSelekcija_Click tests it before
    // writing the selection text.
    if (auto* status = findChild<QStatusBar*>()) {
        panel2_ = new QLabel(this);
        panel2_->setObjectName(S("Panel2"));
        status->addWidget(panel2_, 1);
    }
    // Prices are typed in the line grid while a list is current.
    QTableView* s = gridStavki();
    auto* m = qobject_cast<RecordSetModel*>(s->model());
    // The three fields that may be typed. Por_Stopa is left out because the conversion between the
    // two prices takes it as given.
    m->setIzmenljivaPolja({S("Sc_Cena"), S("Sc_Rabat"), S("Sc_Cena_Sa_Pdv")});
    s->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    // An edit reports its row and column in the line grid; cenaIzmenjena turns them into a record
    // and a field name.
    connect(m, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        RadnjaKorisnika(S("F_Cenovnik_Lista"), S("S_Grid_AfterColUpdate"),
                        [&] { cenaIzmenjena(red, kolona); });
    });
}

// Items whose last argument is a name are tied to the register command of that name, while the
// others carry their own handler. The right is passed where it differs from the default of
// stavkaMenija: Slobodno for export and exit, Stampa for printing, Vidi for the reports.
void F_Cenovnik_Lista::napraviMeni() {
    if (auto* sel = findChild<QAction*>(S("Selekcija")))
        connect(sel, &QAction::triggered, this, &F_Cenovnik_Lista::mnuSelekcija_Click);
    QMenu* c = meniNaTraci("mnuCenovnik", "Cenovnik..");
    stavkaMenija(c, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(c, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(c, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(c, "mnuVidi", "Vidi", "Vidi");
    c->addSeparator();
    stavkaMenija(c, "mnuDodajStavku", "Dodaj stavku", [this] { mnuDodajStavku_Click(); });
    stavkaMenija(c, "mnuBrisiStavku", "Brisi stavku", [this] { mnuBrisiStavku_Click(); });
    stavkaMenija(c, "mnuKopiranje", "Kopiranje", [this] { mnuKopiranje_Click(); });
    c->addSeparator();
    QMenu* izvoz = c->addMenu(S("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    // A submenu appears in its parent through its menuAction, so the object name goes on that
    // action and not on the QMenu.
    izvoz->menuAction()->setObjectName(S("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(S("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(S("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelJedno", "Jedno", [this] { mnuExcelJedno_Click(); });
    QMenu* stampa = c->addMenu(S("Stampa"));
    postaviPravo(stampa, PravoKomande::Stampa);
    stampa->menuAction()->setObjectName(S("mnuStampaMeni"));
    stavkaMenija(stampa, "mnuStampa", "Lista", "Stampa");
    stavkaMenija(stampa, "mnuStampaJedna", "Pojedinacno", [this] { mnuStampaJedna_Click(); });
    c->addSeparator();
    stavkaMenija(
        c, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati");
    stavkaMenija(alati, "mnuPunjenje", "Punjenje robama", [this] { mnuPunjenje_Click(); });
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKartica", "Kartica robe", [this] { mnuKartica_Click(); });
    izlazNaTraci();
}

void F_Cenovnik_Lista::Show() { Registar::Show(); }

// A failed listing comes back as a set that is not open, an empty one as open with no rows; the
// cursor is moved only when there is a row to stand on.
RecordSet F_Cenovnik_Lista::Lista() {
    c_.Izlistaj();
    RecordSet rs = c_.rsZlista;
    if (rs.IsOpen() && rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// 0 stands for no current row, and the commands treat an id of 0 or less as nothing to work on.
int F_Cenovnik_Lista::tekuciZcId() const {
    return tekuciRed() < 0 ? 0 : vrednost(S("Zc_Id")).toInt();
}

// With rows but no current cell the first line counts as current: in a grid of 5 lines with
// nothing clicked the result is 0, and in an empty grid it is -1. Deleting a line and opening the
// article card both act on this row.
int F_Cenovnik_Lista::tekucaStavka() const {
    const QModelIndex i = gridStavki()->currentIndex();
    return i.isValid() ? i.row() : (gridStavki()->model()->rowCount() > 0 ? 0 : -1);
}

// The lines of the current list that pass the selection.
RecordSet F_Cenovnik_Lista::Stavke() {
    // Without a current header no procedure is called and the line grid gets an unopened set.
    const int zcId = tekuciZcId();
    if (zcId <= 0) return RecordSet();
    c_.IzlistajStavke(zcId);
    RecordSet sve = c_.rsSlista;
    if (!sve.IsOpen()) return RecordSet();
    // Type and group each add a condition when set. With lngTrId 3 and lngGrpId 0 the filter holds
    // one condition; with both at 0 it is empty and the full listing is returned as it is.
    modRs::Filter f;
    if (lngTrId > 0)
        f.uslovi.push_back(
            {.polje = S("Tr_Id"), .vrsta = modRs::Uslov::Vrsta::Jednako, .broj = lngTrId});
    if (lngGrpId > 0)
        f.uslovi.push_back(
            {.polje = S("Grp_Id"), .vrsta = modRs::Uslov::Vrsta::Jednako, .broj = lngGrpId});
    RecordSet rs = f.prazan() ? sve : f.primeni(sve);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Works in a fixed order: find the record, compute the counterpart price, store the line, read it
// back, refresh the grid. Typing Sc_Cena 99.99 at a rate of 20 gives 119.988, so Sc_Cena_Sa_Pdv
// becomes 119.99. Typing 100 as the price with VAT gives 83.333... without it. A change of
// Sc_Rabat matches neither branch and leaves both prices alone.
void F_Cenovnik_Lista::cenaIzmenjena(int red, int kolona) {
    auto* m = qobject_cast<RecordSetModel*>(gridStavki()->model());
    RecordSet rs = m->recordSet();
    // The row number belongs to the grid, so the bookmark is what leads to the matching record;
    // reading without it would take whatever record the set stands on.
    rs.setBookmark(m->bookmark(red));
    const QString polje = m->imePolja(kolona);
    const double stopa = DajBrojPolja(rs.value(S("Por_Stopa")));
    if (polje.compare(S("Sc_Cena"), Qt::CaseInsensitive) == 0)
        rs.setValue(S("Sc_Cena_Sa_Pdv"),
                    clsCenovnik::CenaSaPdv(DajBrojPolja(rs.value(S("Sc_Cena"))), stopa));
    else if (polje.compare(S("Sc_Cena_Sa_Pdv"), Qt::CaseInsensitive) == 0)
        rs.setValue(S("Sc_Cena"),
                    clsCenovnik::CenaBezPdv(DajBrojPolja(rs.value(S("Sc_Cena_Sa_Pdv"))), stopa));
    rs.Update();
    const int scId = rs.value(S("Sc_Id")).toInt();
    // The result is not tested here because the stored line is read next: if the change was
    // refused, the values in the database replace the typed ones in the grid.
    c_.IzmeniStavku(scId, rs.value(S("Rob_Id")).toInt(), rs.value(S("Por_Id")).toInt(),
                    DajBrojPolja(rs.value(S("Sc_Cena"))), DajBrojPolja(rs.value(S("Sc_Rabat"))),
                    DajBrojPolja(rs.value(S("Sc_Cena_Sa_Pdv"))));
    // The row as stored.
    c_.VidiStavku(scId);
    // When the line cannot be read back, the typed and computed values stay in the row.
    RecordSet& j = c_.rsSJedno;
    if (j.IsOpen() && j.RecordCount() > 0) {
        j.MoveFirst();
        for (const char* p : {"Sc_Cena", "Sc_Rabat", "Sc_Cena_Sa_Pdv", "Por_Stopa"})
            rs.setValue(QLatin1String(p), j.value(QLatin1String(p)));
        rs.Update();
    }
    m->osvezi();
}

// OsveziRed writes into the current row, so zcId has to be the list that row shows. If the header
// is not found, the row is left as it was.
void F_Cenovnik_Lista::osveziTekuci(int zcId) {
    c_.Vidi(zcId);
    if (c_.rsZJedno.IsOpen() && c_.rsZJedno.RecordCount() > 0) OsveziRed(c_.rsZJedno);
}

// The first argument of Prikazi is the mode: 2 adds, 1 changes, 0 views. A result of 0 or less
// means that no list was added.
void F_Cenovnik_Lista::Dodaj() {
    const int zcId = F_Cenovnik_Det::Prikazi(2, 0, this);
    if (zcId <= 0) return;
    c_.Vidi(zcId);
    if (!c_.rsZJedno.IsOpen() || c_.rsZJedno.RecordCount() == 0) return;
    DodajRed(c_.rsZJedno);
    // A filter that hides the new list is dropped.
    if (tekuciZcId() != zcId) {
        // With the filter off the register is loaded again, and rows are made current one by one
        // until the new id comes up, since tekuciZcId reads the current row. If the id never turns
        // up, the last row stays current.
        PrikaziFilter(false);
        Ucitaj();
        for (int r = 0; r < brojRedova(); ++r) {
            PostaviRed(r);
            if (tekuciZcId() == zcId) break;
        }
    }
    if (QWidget* f = findChild<QWidget*>(S("frmStavke"))) f->setVisible(true);
}

void F_Cenovnik_Lista::Izmeni() {
    const int zcId = tekuciZcId();
    if (zcId <= 0) return;
    const int id = F_Cenovnik_Det::Prikazi(1, zcId, this);
    // Runs after a cancelled dialog too: Prikazi then gives no id and the old one is read again,
    // so the row shows what the database holds now.
    osveziTekuci(id > 0 ? id : zcId);
}

void F_Cenovnik_Lista::Vidi() {
    const int zcId = tekuciZcId();
    if (zcId > 0) F_Cenovnik_Det::Prikazi(0, zcId, this);
}

void F_Cenovnik_Lista::Brisi() {
    const int zcId = tekuciZcId();
    if (zcId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovCenovnikLista, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the register only after the database has deleted the list; on failure it
    // stays and an error is shown.
    if (!c_.Brisi(zcId))
        return modOpsti::PrikaziGresku(kNaslovCenovnikLista, S("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Cenovnik_Lista::mnuDodajStavku_Click() {
    const int zcId = tekuciZcId();
    if (zcId <= 0) return;
    const auto o = izbor("F_Roba_Izbor");
    if (!o) return;
    const int robId = o->property("Rob_Id").toInt();
    if (robId <= 0) return;
    // The line starts with all prices at 0, to be typed in the grid afterwards. DodajStavku gives
    // 0 when nothing was added, and then there is nothing to refresh.
    if (c_.DodajStavku(zcId, robId, o->property("Por_Id").toInt(), 0, 0, 0) > 0) osveziTekuci(zcId);
}

void F_Cenovnik_Lista::mnuBrisiStavku_Click() {
    const int red = tekucaStavka();
    if (tekuciZcId() <= 0 || red < 0) return;
    auto* m = qobject_cast<RecordSetModel*>(gridStavki()->model());
    RecordSet rs = m->recordSet();
    // The line id is taken before the question is asked, so the answer applies to the line that
    // was current when the command started.
    rs.setBookmark(m->bookmark(red));
    const int scId = rs.value(S("Sc_Id")).toInt();
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovCenovnikLista, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!c_.BrisiStavku(scId))
        return modOpsti::PrikaziGresku(kNaslovCenovnikLista, S("Neuspe{no brisanje"));
    osveziTekuci(tekuciZcId());
}

void F_Cenovnik_Lista::mnuKopiranje_Click() {
    const int zcId = tekuciZcId();
    if (zcId <= 0) return;
    // A taken ordinal comes back as 0 with its text in strOdbijeno and is shown as a plain
    // message. Kopiraj rethrows other errors, and they are reported in the catch below.
    try {
        const int novi = c_.Kopiraj(zcId);
        if (novi > 0) {
            c_.Vidi(novi);
            if (c_.rsZJedno.IsOpen() && c_.rsZJedno.RecordCount() > 0) DodajRed(c_.rsZJedno);
        } else if (!c_.strOdbijeno.isEmpty()) {
            modOpsti::PrikaziGresku(kNaslovCenovnikLista, c_.strOdbijeno);
        }
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, S("F_Cenovnik_Lista"), S("mnuKopiranje_Click"));
    }
    // The copy may be renamed or given another location or buyer at once.
    Izmeni();
}

void F_Cenovnik_Lista::mnuPunjenje_Click() {
    const int zcId = tekuciZcId();
    if (zcId <= 0) return;
    const auto o = izbor("F_Tip_Robe_Izbor");
    if (!o) return;
    // A missing or negative type id is passed on as 0.
    c_.PunjenjeIzSifarnika(zcId, qMax(0, o->property("Tr_Id").toInt()));
    osveziTekuci(zcId);
}

void F_Cenovnik_Lista::mnuKartica_Click() {
    const int red = tekucaStavka();
    if (tekuciZcId() <= 0 || red < 0) return;
    auto* m = qobject_cast<RecordSetModel*>(gridStavki()->model());
    RecordSet rs = m->recordSet();
    rs.setBookmark(m->bookmark(red));
    const int robId = rs.value(S("Rob_Id")).toInt();
    const int zlgId = vrednost(S("Zlg_Id")).toInt();
    // Both ids are read beforehand; the lambda may hold them by reference because izbor calls it
    // before returning.
    izbor("F_Kartica", [&](QObject* k) {
        k->setProperty("lngZlgId", zlgId);
        k->setProperty("lngRobId", robId);
    });
}

// With type "A" and group "B" the text is "Tip: A ; Grupa: B". Without a type it is empty, even if
// a group id is set.
QString F_Cenovnik_Lista::tekstSelekcije() const {
    if (lngTrId <= 0) return QString();
    QString t = S("Tip: ") + strTip;
    if (lngGrpId > 0) t += S(" ; Grupa: ") + strGrupa;
    return t;
}

// Choosing no type clears the whole selection, group included. Otherwise the type is set first and
// the group chooser is opened for that type. The current header is then read again so that the
// lines follow the new selection.
void F_Cenovnik_Lista::mnuSelekcija_Click() {
    if (brojRedova() == 0) return;
    const auto tip = izbor("F_Tip_Robe_Izbor");
    if (!tip) return;
    const int trId = tip->property("Tr_Id").toInt();
    if (trId <= 0) {
        lngTrId = lngGrpId = 0;
        strTip.clear();
        strGrupa.clear();
    } else {
        lngTrId = trId;
        strTip = DajTekstPolja(tip->property("Tr_NAZIV"));
        const auto g = izbor("F_Grp_Izbor", [&](QObject* o) { o->setProperty("Tr_Id", trId); });
        // Cancelling keeps the group chosen before.
        if (g && g->property("Grp_Id").toInt() > 0) {
            lngGrpId = g->property("Grp_Id").toInt();
            strGrupa = DajTekstPolja(g->property("Grp_NAZIV"));
        }
    }
    if (panel2_) panel2_->setText(modFont::ZaPrikaz(tekstSelekcije()));
    osveziTekuci(tekuciZcId());
}

// An empty register is not printed, whereas UExcel has no such test and passes an empty list on to
// the export.
void F_Cenovnik_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    IzlazListe l = zaIzlaz();
    modStampa::StampajListu(l.redovi, l.kolone, kNaslovListe, RecordSet(), QString());
    Prvi();
}

void F_Cenovnik_Lista::UExcel() {
    IzlazListe l = zaIzlaz();
    modExcel::IzveziListu(l.redovi, l.kolone, kNaslovListe);
    Prvi();
}

void F_Cenovnik_Lista::mnuStampaJedna_Click() {
    const int zcId = tekuciZcId();
    // The selection goes along, so the print is narrowed by the same type and group as the lines
    // on screen.
    if (zcId > 0) c_.IzlistajZaStampu(zcId, lngTrId, lngGrpId);
}

void F_Cenovnik_Lista::mnuExcelJedno_Click() {
    const int zcId = tekuciZcId();
    if (zcId <= 0) return;
    c_.Vidi(zcId);
    modRs::KoloneGrida kolone = modRs::Kolone(grid());
    // The ordinal is already in the title, for example "Cenovnik br. 12", so its column is dropped
    // from the header labels. The erase works on a local list and the grid keeps its column.
    kolone.erase(std::remove_if(kolone.begin(), kolone.end(),
                                [](const modRs::KolonaGrida& k) {
                                    return k.polje.compare(S("Zc_Red_Br"), Qt::CaseInsensitive) ==
                                           0;
                                }),
                 kolone.end());
    auto* m = qobject_cast<RecordSetModel*>(gridStavki()->model());
    try {
        // The lines come from the grid's own record set, so the export holds what the grid shows
        // and not a new listing.
        modExcel::NapuniLabeleFiltera(c_.rsZJedno, kolone, m->recordSet(),
                                      modRs::Kolone(gridStavki()),
                                      S("Cenovnik br. ") + vrednost(S("Zc_Red_Br")).toString());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, S("F_Cenovnik_Lista"), S("mnuExcelJedno_Click"));
    }
    // Reached after a failed export as well, because the exception is reported and not passed on.
    osveziTekuci(zcId);
}

void F_Cenovnik_Lista::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        mnuSelekcija_Click();
        return e->accept();
    }
    if (e->key() == Qt::Key_Insert) {
        // The key calls the handler directly and bypasses the menu item, so the right to change is
        // checked here. The key is accepted even when the right is missing, so it does not travel
        // on to the base class.
        if (modOpsti::ProveriPravo(prava(), PravoKomande::Izmeni)) mnuDodajStavku_Click();
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel

#undef S
