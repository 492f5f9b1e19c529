/*
 * Shows the register of bills of materials with an editable grid of the current bill's lines below
 * it. Rows come from the database through s_ and are copied into local record sets of fixed shape,
 * which the grids display. After most changes only the affected row is reread, by procitaj and
 * OsveziRed or DodajRed, while the lines are loaded anew by prikaziStavke. Two choices live as
 * long as the window: the goods type in trId_, which filters the list, and the period dtOd to
 * dtDo, used by the report on where a material is used.
 */
#include "production/sastavnice/F_Sastavnica_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "production/Redovi.h"
#include "production/sastavnice/F_Sastavnica_Det.h"
#include "production/sastavnice/Sastavnice.h"
#include "production/sifarnici/F_Operacije_Izbor.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QMenu>
#include <QTableView>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovSastavnicaLista = QStringLiteral("Sastavnica");
using P = PoljeDefinicija;

// The shape of a list row. Lista and procitaj share it, so a single reread bill can replace or
// join the rows already loaded.
QVector<PoljeDefinicija> poljaSastavnicaLista() {
    return {P{QStringLiteral("Zs_Id"), AdoTip::adInteger, 4},
            P{QStringLiteral("Rob_Id"), AdoTip::adInteger, 4},
            P{QStringLiteral("Zs_Red_Br"), AdoTip::adInteger, 4},
            P{QStringLiteral("Rob_Sifra"), AdoTip::adVarWChar, 100},
            P{QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 255},
            P{QStringLiteral("Jm_Oznaka"), AdoTip::adVarWChar, 10},
            P{QStringLiteral("Zs_Kolicina"), AdoTip::adDouble, 8},
            P{QStringLiteral("Zs_Naziv"), AdoTip::adVarWChar, 100}};
}

// Ss_Id, Rob_Id and Op_Id have no grid column but must stay here: stavkaIzmenjena reads them back
// from the model to save an edited line.
QVector<PoljeDefinicija> poljaStavki() {
    return {P{QStringLiteral("Ss_Id"), AdoTip::adInteger, 4},
            P{QStringLiteral("Rob_Id"), AdoTip::adInteger, 4},
            P{QStringLiteral("Op_Id"), AdoTip::adInteger, 4},
            P{QStringLiteral("Ss_Red_Br"), AdoTip::adInteger, 4},
            P{QStringLiteral("Rob_Sifra"), AdoTip::adVarWChar, 100},
            P{QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 250},
            P{QStringLiteral("Op_Naziv"), AdoTip::adVarWChar, 100},
            P{QStringLiteral("Ss_Kolicina"), AdoTip::adDouble, 8},
            P{QStringLiteral("Jm_Oznaka"), AdoTip::adVarWChar, 15},
            P{QStringLiteral("Ss_Skart_Procenat"), AdoTip::adDouble, 8}};
}

// Both the constructor and prikaziStavke use this one set, so a reload keeps the same columns. The
// quantity is entered without scrap, to eight decimals, and the scrap has its own percentage
// column.
const modRs::KoloneGrida& koloneStavkiSastavnicaLista() {
    static const modRs::KoloneGrida k{{"Ss_Red_Br", "Rbr", 600},
                                      {"Rob_Naziv", "Materijal", 3000},
                                      {"Op_Naziv", "Operacija", 2500},
                                      {"Jm_Oznaka", "Jm", 600},
                                      {"Ss_Kolicina", "Koli~ina (bez {karta)", 1800, true,
                                       modRs::Poravnanje::Desno, "##,##0.00000000"},
                                      {"Ss_Skart_Procenat", "Procenjen {kart (%)", 1500, true,
                                       modRs::Poravnanje::Desno, "##,##0.00"}};
    return k;
}

// The fields that can be typed straight into the grid. Material and operation are fixed when
// DodajStavku creates the line.
const QStringList& kucani() {
    static const QStringList k{QStringLiteral("Ss_Red_Br"), QStringLiteral("Ss_Kolicina"),
                               QStringLiteral("Ss_Skart_Procenat")};
    return k;
}

}  // namespace

F_Sastavnica_Lista::F_Sastavnica_Lista(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Sastavnica_Lista"),
           .naslov = QStringLiteral(" Sastavnica"),
           .kolone = {{"Zs_Red_Br", "Red br", 700},
                      {"Rob_Sifra", "[ifra", 1200},
                      {"Rob_Naziv", "Proizvod", 3500},
                      {"Jm_Oznaka", "Jm", 600},
                      {"Zs_Kolicina", "Koli~ina", 1200, true, modRs::Poravnanje::Desno,
                       "##,##0.00"},
                      {"Zs_Naziv", "Naziv - oznaka ", 3000}},
           .filteri = {QStringLiteral("Rob_Sifra"), QStringLiteral("Rob_Naziv"),
                       QStringLiteral("Zs_Naziv")},
           .naslovExcela = QStringLiteral("Lista Sastavnica"),
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Sort"), QStringLiteral("Selekcija"),
                      QStringLiteral("Filter"), QStringLiteral("Trazi"), QStringLiteral("Stavke"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiSastavnicaLista()},
          parent) {
    // The report period starts as the whole current year, so in 2024 it runs from 1 January to 31
    // December 2024.
    const int godina = Sat::danas().year();
    dtOd = QDate(godina, 1, 1);
    dtDo = QDate(godina, 12, 31);
    // The handlers go by position: selection, add line, delete line, open lines.
    napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                         [this] { BrisiStavku(); }, [this] { otvoriStavke(); }});
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    m->setIzmenljivaPolja(kucani());
    // A line can be edited by double click, by the edit key or by simply typing; a single click
    // only moves the selection.
    gridStavki()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // Each finished edit is saved at once through this signal; the lines have no separate save
    // command.
    connect(m, &RecordSetModel::izmenjeno, this,
            [this](int red, int k) { stavkaIzmenjena(red, k); });

    QMenu* meni = meniRegistra("mnuSastavnica", "Sastavnica..");
    stavkaMenija(meni, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(meni, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    stavkaMenija(meni, "mnuKopiranje", "Kopiranje Sastavnice", [this] { Kopiraj(); });
    QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->setObjectName(QStringLiteral("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(QStringLiteral("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->setObjectName(QStringLiteral("mnuUExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista ", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelPojedinacno", "Pojedinacno", [this] { UExcelJednu(); });
    stavkaMenija(izvoz, "mnuUWord", "U Word");
    QMenu* stampa = meni->addMenu(QStringLiteral("Stampa"));
    // Printing needs its own right, whereas the export submenus above are marked as free.
    postaviPravo(stampa, PravoKomande::Stampa);
    stampa->setObjectName(QStringLiteral("mnuStampa"));
    stavkaMenija(stampa, "mnuStampaLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "mnuArhiva", "Pojedinacno za arhivu", [this] { StampajJednu(); });
    stavkaMenija(meni, "mnuIzlazSastavnica", "Izlaz");
    QMenu* traka = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(traka, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(traka, "tlbArhiva", "2. Pojedinacno za arhivu", [this] { StampajJednu(); });
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuGdeUcestvuje", "Sastavnice u kojima ucestvuje materijal",
                 [this] { GdeUcestvuje(); });
    izlazNaTraci();
}

// Reads all bills and filters them here. Tr_Id is not among the copied fields, so the test has to
// run on the source row while it is being copied.
RecordSet F_Sastavnica_Lista::Lista() {
    s_.Izlistaj(0);
    const int tr = trId_;
    RecordSet rs =
        production::prepisi(poljaSastavnicaLista(), s_.rsZlista, [tr](const RecordSet& r) {
            // A type of 0 or less means no selection and keeps every row. With type 3 selected, a
            // bill whose Tr_Id is null counts as 0 and drops out.
            return tr <= 0 || r.value(QStringLiteral("Tr_Id")).toInt() == tr;
        });
    rs.setSort(QStringLiteral("Zs_Red_Br"));
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Sastavnica_Lista::Stavke() {
    // With no current bill the lines are requested for id 0, so the grid does not keep those of
    // the bill shown before.
    s_.IzlistajStavke(imaRed() ? tekuciId() : 0);
    return production::prepisi(poljaStavki(), s_.rsSlista);
}

// Reloads the lines of the current bill. Callers pass the id of the line just added or edited, so
// that the grid can return to it after the reload.
void F_Sastavnica_Lista::prikaziStavke(int ssId) {
    StavkeRegistra::prikazi(gridStavki(), Stavke(), koloneStavkiSastavnicaLista(), "Ss_Id", ssId);
}

// Reads one bill in the shape of a list row. osveziTekucu and dodajNovu test IsOpen on the result
// before they use it.
RecordSet F_Sastavnica_Lista::procitaj(int zsId) {
    s_.Vidi(zsId);
    return production::prepisiRed(poljaSastavnicaLista(), s_.rsZJedno);
}

int F_Sastavnica_Lista::tekuciId() const { return vrednost(QStringLiteral("Zs_Id")).toInt(); }

int F_Sastavnica_Lista::tekucaStavka() const {
    return StavkeRegistra::vrednost(gridStavki(), "Ss_Id").toInt();
}

// The guard in front of commands that work on the current bill: the list must have rows and one of
// them must be current.
bool F_Sastavnica_Lista::imaRed() const { return brojRedova() > 0 && tekuciRed() >= 0; }

// Rereads only the current row, which spares a reload of the whole list after an edit.
void F_Sastavnica_Lista::osveziTekucu() {
    if (!imaRed()) return;
    const RecordSet red = procitaj(tekuciId());
    if (red.IsOpen()) OsveziRed(red);
}

void F_Sastavnica_Lista::otvoriStavke() {
    StavkeRegistra::prebaci(this);
    prikaziStavke(tekucaStavka());
}

// Brings a newly stored bill into the list and makes it current. Dodaj and Kopiraj both end here.
void F_Sastavnica_Lista::dodajNovu(int zsId) {
    const RecordSet red = procitaj(zsId);
    if (!red.IsOpen()) return;
    // No visible rows can also mean that the filter hides them all, so the underlying set is
    // checked too. Only a truly empty list is loaded from scratch; otherwise the one row is
    // appended.
    if (brojRedova() == 0 && rsZ().RecordCount() == 0) {
        Ucitaj();
    } else {
        DodajRed(red);
    }
    // If the current row is still another bill, the active filter may be hiding the new one. The
    // filter is then emptied and the list moves to the end, where the row was added.
    if (brojRedova() == 0 || vrednost(QStringLiteral("Zs_Id")).toInt() != zsId) {
        if (auto* proxy = dynamic_cast<ListaProxy*>(grid()->model())) proxy->postavi({});
        Zadnji();
    }
    // The lines are reloaded last, when the current bill is settled.
    prikaziStavke();
}

void F_Sastavnica_Lista::Selekcija() {
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Tip_Robe_Izbor"));
    // The picker is created by name and may not exist; the user is then told and the present
    // selection stays.
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    // A Tr_Id of 0 or less lifts the selection, because Lista then keeps all the bills.
    trId_ = izbor->property("Tr_Id").toInt();
    Ucitaj();
    prikaziStavke();
}

void F_Sastavnica_Lista::Dodaj() {
    const int id = F_Sastavnica_Det::Prikazi(2, 0, this);
    if (id > 0) dodajNovu(id);
    // The test matters because otvoriStavke calls prebaci, which must not run when the lines are
    // already on screen. This step also follows a cancelled dialog.
    if (!StavkeRegistra::prikazane(this)) otvoriStavke();
}

void F_Sastavnica_Lista::Izmeni() {
    if (!imaRed()) return;
    F_Sastavnica_Det::Prikazi(1, tekuciId(), this);
    // The dialog's result is not needed: after a cancel the reread simply brings back the stored
    // values.
    osveziTekucu();
}

void F_Sastavnica_Lista::Vidi() {
    if (imaRed()) F_Sastavnica_Det::Prikazi(0, tekuciId(), this);
}

void F_Sastavnica_Lista::Brisi() {
    if (!imaRed()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovSastavnicaLista,
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!s_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovSastavnicaLista,
                                       QStringLiteral("Neuspe{no brisanje"));
    // The row leaves the list only after the database delete succeeded. The lines are then
    // reloaded for whichever bill has become current.
    UkloniRed();
    prikaziStavke();
}

// A material first; without one, an operation; without either, nothing.
void F_Sastavnica_Lista::DodajStavku() {
    if (!imaRed()) return;
    // The bill's id is taken before the pickers open, so the new line belongs to the bill that was
    // current when the command was given.
    const int zsId = tekuciId();
    int robId = F_Roba_Izbor::Izaberi().Rob_Id;
    int opId = 0;
    if (robId <= 0) {
        // A cancelled material picker may give a negative id; the line stores a plain 0 for "no
        // material". GdeUcestvuje relies on ids of 0 or less to leave out operation lines.
        robId = 0;
        IzborOkvir izbor(F_Operacije_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        opId = izbor.property("Op_Id").toInt();
        if (opId <= 0) return;
    }
    // The condition on Zs_Id numbers the lines within their own bill, independently of other
    // bills.
    const int redBr = DajSledeciBroj(QStringLiteral("Stv_Sast"), QStringLiteral("Ss_Red_Br"),
                                     {{QStringLiteral("Zs_Id"), zsId}});
    // Quantity and scrap start at 0 and are then typed in the grid, where stavkaIzmenjena saves
    // them.
    const int ssId = s_.DodajStavku(zsId, robId, opId, redBr, 0, 0);
    if (ssId > 0) prikaziStavke(ssId);
}

void F_Sastavnica_Lista::BrisiStavku() {
    // Both a current bill and a selected line are required before the question is asked.
    if (!imaRed() || tekucaStavka() <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovSastavnicaLista,
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!s_.BrisiStavku(tekucaStavka()))
        return modOpsti::PrikaziGresku(kNaslovSastavnicaLista,
                                       QStringLiteral("Neuspe{no brisanje"));
    prikaziStavke();
    osveziTekucu();
}

// The typed line saved and read back; a changed quantity or scrap refreshes the bill's row.
void F_Sastavnica_Lista::stavkaIzmenjena(int red, int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet& rs = m->recordSet();
    // Finds a cell by field name in the edited row, so the lookup does not depend on the order of
    // the grid's columns.
    const auto v = [&](const char* polje) {
        return m->index(red, rs.indeksPolja(QLatin1String(polje))).data(Qt::EditRole);
    };
    const int ssId = v("Ss_Id").toInt();
    // The whole line is written even though one cell changed; the other values come from the model
    // as they stand.
    s_.IzmeniStavku(ssId, v("Rob_Id").toInt(), v("Op_Id").toInt(),
                    int(DajBrojPolja0(v("Ss_Red_Br"))), DajBrojPolja(v("Ss_Kolicina")),
                    DajBrojPolja(v("Ss_Skart_Procenat")));
    // Worked out before the reload, because rs refers to the grid's present record set, which
    // prikaziStavke replaces with newly read rows.
    const bool redniBroj = kolona == rs.indeksPolja(QStringLiteral("Ss_Red_Br"));
    prikaziStavke(ssId);
    // A line's ordinal has no effect on the bill's own row, so that edit skips the extra read.
    if (!redniBroj) osveziTekucu();
}

void F_Sastavnica_Lista::Kopiraj() {
    if (!imaRed()) return;
    // Stays 0 if the copy throws, and dodajNovu is then not called.
    int novi = 0;
    try {
        // Names the tables, keys and ordinal fields of the header and its lines, from which the
        // generic copy works.
        novi = modRs::KopirajDokument({.kljuc = QStringLiteral("Zs_Id"),
                                       .kljucStavke = QStringLiteral("Ss_Id"),
                                       .zaglavlje = QStringLiteral("Zag_Sast"),
                                       .stavke = QStringLiteral("Stv_Sast"),
                                       .rbrZaglavlja = QStringLiteral("Zs_Red_Br"),
                                       .rbrStavke = QStringLiteral("Ss_Red_Br")},
                                      tekuciId());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovSastavnicaLista, QStringLiteral("Kopiranje"));
    }
    if (novi > 0) dodajNovu(novi);
    // After a successful copy dodajNovu has made the copy current, so the dialog opens on it and
    // not on the source.
    Izmeni();
}

void F_Sastavnica_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    IzlazListe izlaz = zaIzlaz();
    modStampa::StampajListu(izlaz.redovi, izlaz.grid, QStringLiteral("Lista sastavnica"),
                            RecordSet(), QString());
    // The list returns to its first row once the output is done.
    Prvi();
}

void F_Sastavnica_Lista::UExcel() {
    Registar::UExcel();
    Prvi();
}

// Returns the bill's header as a one-row set and its title through `naslov`. Ordinal 7 gives
// "Sastavnica br. 7", and the field itself is blanked so that the number is not repeated among the
// header's values. The blanking is done on the row read by procitaj, and nothing is written to the
// database here.
RecordSet F_Sastavnica_Lista::zaglavljeJedne(QString& naslov) {
    naslov = QStringLiteral("Sastavnica br. ") +
             DajCeoBrojKaoTekstPolja(vrednost(QStringLiteral("Zs_Red_Br")));
    RecordSet zaglavlje = procitaj(tekuciId());
    zaglavlje.setValue(QStringLiteral("Zs_Red_Br"), QVariant());
    zaglavlje.Update();
    return zaglavlje;
}

void F_Sastavnica_Lista::StampajJednu() {
    if (!imaRed()) return;
    QString naslov;
    RecordSet zaglavlje = zaglavljeJedne(naslov);
    // Takes the lines as the grid shows them, without another query.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(zaglavlje, stavke, grid(), gridStavki(), naslov, QString(),
                                   QString(), true, QString(), QStringLiteral("x"),
                                   QStringLiteral("x"), false, QStringLiteral("x"), 2, true,
                                   QStringLiteral("x"));
    osveziTekucu();
}

void F_Sastavnica_Lista::UExcelJednu() {
    if (!imaRed()) return;
    QString naslov;
    const RecordSet zaglavlje = zaglavljeJedne(naslov);
    modExcel::NapuniLabeleFiltera(zaglavlje, grid(), gridStavki(), naslov);
    osveziTekucu();
}

// The report runs for the period shown, whether or not the user changed it.
void F_Sastavnica_Lista::GdeUcestvuje() {
    if (!imaRed()) return;
    const int materijal = StavkeRegistra::vrednost(gridStavki(), "Rob_Id").toInt();
    // An operation line has no material, and there is nothing to report on.
    if (materijal <= 0) return;
    // The reference leads to the selection object that the dialog works on, so the fields set here
    // are its starting values and the user's dates are read from it afterwards.
    izbori::Dana& d = izbori::dana();
    d.strTip = QStringLiteral("11");
    d.dtOd = QDateTime(dtOd, QTime(0, 0));
    d.dtDo = QDateTime(dtDo, QTime(0, 0));
    // Cleared before the dialog opens, so that a choice left from earlier use does not carry over.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    // Only valid dates are taken over; an emptied one leaves the former limit in force. The new
    // period stays in the window and is proposed the next time.
    if (d.dtOd.isValid()) dtOd = d.dtOd.date();
    if (d.dtDo.isValid()) dtDo = d.dtDo.date();
    RecordSet zbir;
    try {
        // The user's right to see secret bills goes along with the query, so the report can
        // respect it as the dialog does.
        zbir = production::sastavnice::gdeUcestvuje(modBaza::cnBaza(), sesija().lngKomId, materijal,
                                                    dtOd, dtDo, sesija().lngZlgRedBr,
                                                    sesija().blnVidetiTajnovite);
    } catch (const std::exception& e) {
        return modOpsti::PrijaviGresku(e, kNaslovSastavnicaLista, QStringLiteral("GdeUcestvuje"));
    }
    modRs::PrikaziZbir(zbir, false, RecordSet(),
                       QStringLiteral("Sastavnice u kojima ucestvuje materijal"));
}

}  // namespace zorel
