/*
 * Runs the chart of accounts as a register whose rows are copies in a fixed set of fields. Lista
 * fills the whole set through cls_, while procitaj reads one account again after the dialog has
 * closed, so an add or a change does not reload the list. Editing itself happens in F_Konta_Det,
 * which gets a mode and an id and gives an id back. Deleting and copying a chart go straight
 * through cls_.
 */
#include "ledger/konta/F_Konta_List.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ledger/konta/F_Konta_Det.h"
#include "ui/RecordSetModel.h"
#include "ui/firme/F_Komitenti_Izbor.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovKontaList = QStringLiteral("Konto");

// Lista and procitaj both build on this set, so a single row handed to DodajRed or OsveziRed has
// the same fields as the list. Kon_Id has no column, but tekuciId depends on it.
RecordSet noviSkupKontaList() {
    return RecordSet::napravi({{QStringLiteral("Kon_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kon_Konto"), AdoTip::adVarWChar, 8},
                               {QStringLiteral("Kon_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Kon_Aktivan"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Kon_Pasivan"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Kon_PLFL_Analitika"), AdoTip::adBoolean, 1}});
}

// Copies the row on which izvor stands, so the caller must position it first. Fields are read by
// name, and izvor may therefore have more of them or another order. Texts and flags pass through
// the Daj... functions; the id is copied as it is.
void dodaj(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    cilj.setValue(QStringLiteral("Kon_Id"), izvor.value(QStringLiteral("Kon_Id")));
    for (const char* t : {"Kon_Konto", "Kon_Naziv"})
        cilj.setValue(QLatin1String(t), DajTekstPolja(izvor.value(QLatin1String(t))));
    for (const char* l : {"Kon_Aktivan", "Kon_Pasivan", "Kon_PLFL_Analitika"})
        cilj.setValue(QLatin1String(l), DajLogickoPolja(izvor.value(QLatin1String(l))));
    cilj.Update();
}

}  // namespace

F_Konta_List::F_Konta_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Konta_List"),
           .naslov = QStringLiteral("Konta"),
           .kolone = {{"Kon_Konto", "Konto", 1200},
                      {"Kon_Naziv", "Naziv ", 4500},
                      {"Kon_Aktivan", "Aktivan", 900},
                      {"Kon_Pasivan", "Pasivan", 900},
                      {"Kon_PLFL_Analitika", "Pl/FL  analitika", 1300}},
           .filteri = {QStringLiteral("Kon_Konto"), QStringLiteral("Kon_Naziv")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Sort"), QStringLiteral("Selekcija"),
                      QStringLiteral("Filter"), QStringLiteral("Trazi"), QStringLiteral("Stampa"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .izborKolona = false},
          parent) {
    // This sets only the tooltips; no key is bound here. A key without an action of that name is
    // passed over.
    for (const auto& [kljuc, opis] :
         {std::pair{"Dodaj", "Dodaj <F1> ili <INSERT>"}, std::pair{"Izmeni", "Izmeni <F2>"},
          std::pair{"Brisi", "Brisi <F3>"}, std::pair{"Vidi", "Vidi <F4>"},
          std::pair{"Sort", "Sortiranje <F5>"}, std::pair{"Selekcija", "Selekcija <F6>"},
          std::pair{"Filter", "Filter <F7>"}, std::pair{"Trazi", "Trazi <F8>"},
          std::pair{"Stampa", "Stampa <F9>"}})
        if (QAction* a = findChild<QAction*>(QLatin1String(kljuc)))
            a->setToolTip(QLatin1String(opis));

    QMenu* meni = meniRegistra("mnuKonta", "Konta..");
    stavkaMenija(meni, "mnuKopiranje", "Kopiranje");
    krajMenija(meni);
    QMenu* alati = meniNaTraci("mnuProgramskiAlati", "Programski alati ..");
    stavkaMenija(alati, "mnuKopiranjeKontnogPlana", "Kopiranje kontnog plana",
                 [this] { mnuKopiranjeKontnogPlana_Click(); });
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji ..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarticaKonta", "Kartica konta",
                 [this] { mnuKarticaKonta_Click(); });
    izlazNaTraci();

    // Ascending first: the frame's own header sort is replaced.
    QHeaderView* h = grid()->horizontalHeader();
    // The null slot cuts every link from this signal to this window, so it must come before the
    // connect below; the other way round it would remove sortiraj as well.
    disconnect(h, SIGNAL(sectionClicked(int)), this, nullptr);
    connect(h, &QHeaderView::sectionClicked, this, &F_Konta_List::sortiraj);
}

// The field name comes from the header's UlogaPolja role and not from the visible title, which can
// differ, as "Pl/FL  analitika" does from Kon_PLFL_Analitika. A column without a field name, or a
// closed set, is ignored.
void F_Konta_List::sortiraj(int kolona) {
    const QString polje =
        grid()->model()->headerData(kolona, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
    RecordSet& rs = rsZ();
    if (polje.isEmpty() || !rs.IsOpen()) return;
    const QString sada = rs.Sort().trimmed();
    // Only a sort text equal to the bare field name turns the order round. With "Kon_Konto" in
    // force, a click on that column sets "Kon_Konto DESC"; with "Kon_Konto DESC" or another field
    // in force, the texts differ and it sets "Kon_Konto" again.
    const bool opadajuce = sada.compare(polje, Qt::CaseInsensitive) == 0;
    rs.setSort(polje + (opadajuce ? QStringLiteral(" DESC") : QString()));
    // The sort was set on the record set directly, so the model has to be refreshed before the
    // indicator and the current row are set.
    model()->osvezi();
    grid()->horizontalHeader()->setSortIndicator(
        kolona, opadajuce ? Qt::DescendingOrder : Qt::AscendingOrder);
    Prvi();
}

RecordSet F_Konta_List::Lista() {
    RecordSet rs = noviSkupKontaList();
    cls_.Izlistaj();
    RecordSet& izvor = cls_.rsLista;
    // When the read gave no usable set, the list is empty but keeps its fields.
    if (izvor.IsOpen() && izvor.FieldCount() > 0)
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) dodaj(rs, izvor);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Konta_List::procitaj(int konId) {
    // A separate clsKonta keeps this read away from the sets held in cls_.
    clsKonta k;
    if (!k.Vidi(konId) || k.rsJedno.RecordCount() == 0) return RecordSet();
    RecordSet red = noviSkupKontaList();
    k.rsJedno.MoveFirst();
    dodaj(red, k.rsJedno);
    red.MoveFirst();
    return red;
}

// Callers check brojRedova() first, because an empty value would come out as 0, which is no
// account.
int F_Konta_List::tekuciId() const { return vrednost(QStringLiteral("Kon_Id")).toInt(); }

void F_Konta_List::Dodaj() {
    const int id = F_Konta_Det::Prikazi(2, 0, this);
    // The dialog returns only the id, so the row is read from the store; 0 means that nothing was
    // saved and no row is added.
    if (id > 0) DodajRed(procitaj(id));
}

void F_Konta_List::Izmeni() {
    if (brojRedova() == 0) return;
    const int id = F_Konta_Det::Prikazi(1, tekuciId(), this);
    // OsveziRed gets one fresh row, or a closed set when procitaj finds no account under the id
    // that came back.
    OsveziRed(procitaj(id));
}

void F_Konta_List::Vidi() {
    // View mode saves nothing, so the returned id is dropped and the row stays as it is.
    if (brojRedova() > 0) F_Konta_Det::Prikazi(0, tekuciId(), this);
}

// A refused delete keeps the row: the account is still there.
void F_Konta_List::Brisi() {
    if (brojRedova() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKontaList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovKontaList, QStringLiteral("Neuspe{no brisanje"));
    // Only the deleted row is taken out; the list is not read again.
    UkloniRed();
}

// Printing ends on the first row, so the row that was current before is not kept; UExcel does the
// same.
void F_Konta_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Konta_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

void F_Konta_List::mnuKopiranjeKontnogPlana_Click() {
    if (rsZ().IsOpen() && rsZ().RecordCount() > 0) {
        modOpsti::PrikaziPoruku(
            2, 2, QStringLiteral("Kontni plan"),
            QStringLiteral("Kopiranje nije mogu}e ako postoji bar jedan konto!!!"));
        return;
    }
    // The chooser stays alive on the stack after it closes, so that Kom_Id can still be read from
    // it.
    IzborOkvir izbor(F_Komitenti_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // A property that was never set reads as 0, so leaving without a choice ends here, before
    // anything is copied.
    if (izbor.property("Kom_Id").toInt() <= 0) return;
    cls_.Kopiranje(izbor.property("Kom_Id").toInt());
    Ucitaj();
}

void F_Konta_List::mnuKarticaKonta_Click() {
    if (brojRedova() == 0) return;
    // The report is found by name at run time, so this file needs no header of its class; an
    // unregistered name ends in a message.
    QObject* kartica = modMetod::DajObjekat(QStringLiteral("Pre_Kartica_Konta"));
    if (!kartica) return modMetod::MeniNijeDefinisan();
    // The account is passed through the label: its id in the property "Tag", and the text as
    // number and name, for example "2020:Kupci". This has to be done before Osvezi is called.
    if (auto* lbl = kartica->findChild<QLabel*>(QStringLiteral("lblKonto"))) {
        lbl->setProperty("Tag", tekuciId());
        lbl->setText(DajTekstPolja(vrednost(QStringLiteral("Kon_Konto"))).trimmed() +
                     QLatin1Char(':') +
                     DajTekstPolja(vrednost(QStringLiteral("Kon_Naziv"))).trimmed());
    }
    QMetaObject::invokeMethod(kartica, "Osvezi", Q_ARG(bool, true));
    if (auto* w = qobject_cast<QWidget*>(kartica)) modMetod::Prikazi(w);
}

}  // namespace zorel
