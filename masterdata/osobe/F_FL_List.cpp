/*
 * Fills the register of persons with its own copy of the rows that clsFizickaLica_BUS lists, and
 * runs its menus, cards and reports. Lista() filters the class's rows by `selekcija` and prepisi()
 * turns each one that passes into a row of the set made by prazna(). After a card closes,
 * procitaj() builds one row in the same shape, so a single row can be added or replaced without
 * loading the whole list. The commands take their person from tekuciFlId(), where 0 means that no
 * row is current. Cards are made by name and driven through properties set before they are shown.
 */
#include "masterdata/osobe/F_FL_List.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/mesta/clsMesta.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral
using namespace modStandardneFunkcije;

const QString kNaslovBrisanja = S("Fizicko lice");

Registar::Opis opisRegistraFLList() {
    Registar::Opis o{.ime = S("F_FL_List"), .naslov = S("Fizi~ka lica")};
    o.kolone = {{S("FL_SIFRA"), S("[ifra"), 700},
                {S("FL_Prezime"), S("Prezime"), 2000},
                {S("FL_Ime_Oca"), S("Ime roditelja"), 1500},
                {S("FL_Ime"), S("Ime"), 1500},
                {S("Mes_Naziv"), S("Mesto"), 1500},
                {S("FL_Adresa"), S("Adresa"), 2000},
                {S("FL_Maticni_Broj"), S("Mati~ni broj"), 1400},
                {S("FL_Datum_Rodjenja"), S("Datum ro|enja"), 1100, true, modRs::Poravnanje::Opste,
                 S("dd.mm.yyyy")},
                {S("FL_Zaposlen"), S("Zaposlen"), 800},
                {S("Pl_Naziv"), S("Firma"), 2000}};
    // Eight of the ten columns can be filtered; the birth date and the employed flag have no
    // filter field.
    o.filteri = {S("FL_Sifra"),  S("FL_Prezime"), S("FL_Ime_Oca"),      S("FL_Ime"),
                 S("Mes_Naziv"), S("FL_Adresa"),  S("FL_Maticni_Broj"), S("Pl_Naziv")};
    o.dugmad = {S("Dodaj"),     S("Izmeni"),  S("Brisi"), S("Vidi"),   S("Sort"),
                S("Selekcija"), S("Filter"),  S("Trazi"), S("Stampa"), S("Prvi"),
                S("Prethodni"), S("Sledeci"), S("Zadnji")};
    o.izborKolona = false;
    return o;
}

// The register's own set: these fields in this order.
RecordSet prazna() {
    // FL_ID and Mes_ID are not among the displayed columns, but tekuciFlId() needs FL_ID to know
    // which person a row stands for.
    return RecordSet::napravi({{S("FL_ID"), AdoTip::adInteger, 4},
                               {S("Mes_ID"), AdoTip::adInteger, 4},
                               {S("FL_Sifra"), AdoTip::adVarWChar, 5},
                               {S("FL_Prezime"), AdoTip::adVarWChar, 50},
                               {S("FL_Ime_Oca"), AdoTip::adVarWChar, 30},
                               {S("FL_Ime"), AdoTip::adVarWChar, 30},
                               {S("Mes_Naziv"), AdoTip::adVarWChar, 50},
                               {S("FL_Adresa"), AdoTip::adVarWChar, 50},
                               {S("FL_Maticni_Broj"), AdoTip::adVarWChar, 13},
                               {S("FL_Zaposlen"), AdoTip::adBoolean, 2},
                               {S("FL_Datum_Rodjenja"), AdoTip::adDate, 8},
                               {S("Pl_Naziv"), AdoTip::adVarWChar, 250}});
}

// One person of the class's set (standing on it) as a new row of `rs`, columns as they come;
// the zero date as Null.
void prepisi(const RecordSet& izvor, RecordSet& rs) {
    // A column that the source lacks gives Null instead of an error, so the same copy works for
    // the list set and for the single-person set even if their columns differ.
    const auto v = [&](const char* ime) {
        const int k = izvor.indeksPolja(QLatin1String(ime));
        return k < 0 ? QVariant() : izvor.value(k);
    };
    QVariant rodjen = v("FL_Datum_Rodjenja");
    // Only the date part is compared, and dates before the zero day become Null as well, so they
    // show as blank.
    if (!rodjen.isNull()) {
        const QDateTime d = DajDatumPolja(rodjen);
        rodjen = d.date() <= NultiDan() ? QVariant() : QVariant(d);
    }
    // Null stays Null here: an unknown employment state is not turned into "no".
    QVariant zaposlen = v("FL_Zaposlen");
    if (!zaposlen.isNull()) zaposlen = DajLogickoPolja(zaposlen);
    rs.AddNew();
    rs.setValue(S("FL_ID"), v("Fl_Id"));
    rs.setValue(S("Mes_ID"), v("Mes_Id"));
    rs.setValue(S("FL_Sifra"), v("FL_Sifra"));
    rs.setValue(S("FL_Prezime"), v("FL_PREZIME"));
    rs.setValue(S("FL_Ime_Oca"), v("Fl_Ime_Oca"));
    rs.setValue(S("FL_Ime"), v("FL_IME"));
    rs.setValue(S("Mes_Naziv"), v("MES_NAZIV"));
    rs.setValue(S("FL_Adresa"), v("Fl_Adresa"));
    // The names differ on the two sides: Fl_JMBG in the source is FL_Maticni_Broj in the register,
    // the name used by the columns and the filters.
    rs.setValue(S("FL_Maticni_Broj"), v("Fl_JMBG"));
    rs.setValue(S("FL_Zaposlen"), zaposlen);
    rs.setValue(S("FL_Datum_Rodjenja"), rodjen);
    rs.setValue(S("Pl_Naziv"), v("Pl_Naziv"));
    rs.Update();
}

}  // namespace

// The menus are made after the base has received its description, because napraviMeni() looks up
// the action "Selekcija" by its object name.
F_FL_List::F_FL_List(QWidget* parent) : Registar(opisRegistraFLList(), parent) {
    setWindowTitle(S(" Fizicka lica"));
    napraviMeni();
}

void F_FL_List::napraviMeni() {
    // The lookup may find nothing, and then the selection is still reachable with F10.
    if (auto* sel = findChild<QAction*>(S("Selekcija")))
        connect(sel, &QAction::triggered, this, &F_FL_List::mnuSelekcija_Click);

    QMenu* fl = meniNaTraci("mnuFL", "Fizicka lica..");
    stavkaMenija(fl, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(fl, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(fl, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(fl, "mnuVidi", "Vidi");
    fl->addSeparator()->setObjectName(S("crta2"));
    QMenu* izvoz = fl->addMenu(S("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    // The submenu and the action that opens it get the same object name, so a search by name finds
    // either type.
    izvoz->setObjectName(S("mnuIzvoz"));
    izvoz->menuAction()->setObjectName(S("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word")->setEnabled(false);
    fl->addSeparator();
    stavkaMenija(fl, "mnuStampa", "Stampa", "Stampa");
    fl->addSeparator()->setObjectName(S("crta3"));
    stavkaMenija(
        fl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati ..");
    stavkaMenija(alati, "mnuPrebacivanjeUZaposlene", "Prebacivanje u evidenciju zaposlenih",
                 [this] { mnuPrebacivanjeUZaposlene_Click(); });
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKartica", "Finansijska kartica", [this] { mnuKartica_Click(); });

    izlazNaTraci();
}

// Gives the register its rows. If the class has no open list, the result is an open set without
// rows, so the fields are there in either case.
RecordSet F_FL_List::Lista() {
    RecordSet rs = prazna();
    fl_.Izlistaj();
    if (!fl_.rsLista.IsOpen()) return rs;
    // The year is read once, before the loop, so every row is measured against the same year even
    // if the load runs over midnight at New Year.
    const int godina = Sat::danas().year();
    RecordSet c = fl_.rsLista.Clone();
    const int mes = c.indeksPolja(S("Mes_Id")), rodjen = c.indeksPolja(S("FL_Datum_Rodjenja"));
    // A missing column is passed on as Null. That matters only when the selection uses it: with
    // place 12 selected and no Mes_Id column, no row passes.
    for (c.MoveFirst(); !c.Eof(); c.MoveNext())
        if (selekcija.prolazi(mes < 0 ? QVariant() : c.value(mes),
                              rodjen < 0 ? QVariant() : c.value(rodjen), godina))
            prepisi(c, rs);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_FL_List::PostaviSelekciju(const SelekcijaFL& s) {
    // The selection is stored before the load, since Lista() reads it from this member.
    selekcija = s;
    Ucitaj();
    Prvi();
}

void F_FL_List::mnuSelekcija_Click() {
    F_Fl_Sel sel;
    // The dialog opens with the selection in force. It is taken back only when blnSelektovati is
    // set; otherwise both the selection and the list stay as they were.
    sel.lngMesId = selekcija.lngMesId;
    sel.dtRodjOd = selekcija.dtRodjOd;
    sel.dtRodjDo = selekcija.dtRodjDo;
    Modalno::PrikaziModalno(&sel);
    if (sel.blnSelektovati) PostaviSelekciju({sel.lngMesId, sel.dtRodjOd, sel.dtRodjDo});
}

// The current row is checked first, so the field is not asked for when there is no row.
int F_FL_List::tekuciFlId() const { return tekuciRed() < 0 ? 0 : vrednost(S("FL_ID")).toInt(); }

// Reads one person without testing the selection, so a changed person who no longer passes it
// keeps a row until the next full load.
RecordSet F_FL_List::procitaj(int flId) {
    if (flId <= 0) return RecordSet();
    fl_.Vidi(flId);
    if (!ImaTekuciSlog(fl_.rsJedno)) return RecordSet();
    RecordSet red = prazna();
    // Going through prepisi() gives the row the same fields and the same Null rules as the rows
    // from Lista().
    prepisi(fl_.rsJedno, red);
    red.MoveFirst();
    return red;
}

int F_FL_List::prikaziKarticu(int editMod, int flId) {
    // The open card is looked up before NapraviFormu() so that the two pointers can be compared
    // afterwards. Asked for later, the lookup could return the card just made.
    const QWidget* otvorena = modMetod::OtvorenaForma(S("F_FL_Det"));
    QObject* o = modMetod::NapraviFormu(S("F_FL_Det"));
    if (!o) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    // Only a card made by this call is deleted on return; one that was already open belongs to
    // someone else. The returned id is read before this owner is destroyed.
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    o->setProperty("EditMod", editMod);
    // The mode and the person are set before the modal call, which does not return until the card
    // closes. Mode 0 is used for viewing, 1 for changing and 2 for adding.
    o->setProperty("Fl_Id", flId);
    Modalno::PrikaziModalno(o);
    return o->property("Fl_Id").toInt();
}

// An added person shows whether or not it passes the selection.
void F_FL_List::Dodaj() {
    const int flId = prikaziKarticu(2, 0);
    // Both -1 (no card) and 0 (no person came out of it) end here without touching the list.
    if (flId <= 0) return;
    const RecordSet red = procitaj(flId);
    if (red.IsOpen()) DodajRed(red);
}

// Read again whether or not anything was saved.
void F_FL_List::Izmeni() {
    const int tekuci = tekuciFlId();
    const int flId = prikaziKarticu(1, tekuci);
    if (flId < 0) return;
    // With person 40 current, a card that returns 40 or 0 leads to 40 being read again, while -1
    // has already left the method. If the person is gone, OsveziRed() receives a closed set.
    OsveziRed(procitaj(flId > 0 ? flId : tekuci));
}

void F_FL_List::Vidi() { prikaziKarticu(0, tekuciFlId()); }

void F_FL_List::Brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovBrisanja, S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The row leaves the list only after the class has reported the deletion as done; on failure
    // the message is shown and the row stays.
    if (!fl_.Brisi(tekuciFlId()))
        return modOpsti::PrikaziGresku(kNaslovBrisanja, S("Neuspe{no brisanje"));
    UkloniRed();
}

// Only the place is described. A selection by birthdays alone gives a set without rows, because
// the test looks at lngMesId and nothing else.
RecordSet F_FL_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    if (selekcija.lngMesId <= 0) return rs;
    clsMesta m;
    m.Vidi(selekcija.lngMesId);
    rs.AddNew();
    rs.setValue(S("Rbr"), 1);
    rs.setValue(S("Labela"), S("Mesto:"));
    // A place that can no longer be read still gets its line, with an empty text.
    rs.setValue(S("Tekst"), ImaTekuciSlog(m.rsJedno)
                                ? DajTekstPolja(m.rsJedno.value(S("MES_NAZIV")))
                                : QString());
    rs.Update();
    rs.MoveFirst();
    return rs;
}

void F_FL_List::Stampaj() {
    Registar::Stampaj();
    // Goes back to the first row after printing, unless the list is empty.
    if (brojRedova() > 0) Prvi();
}

void F_FL_List::UExcel() {
    Registar::UExcel();
    if (brojRedova() > 0) Prvi();
}

void F_FL_List::mnuKartica_Click() {
    const int flId = tekuciFlId();
    if (flId <= 0) return;
    const QWidget* otvorena = modMetod::OtvorenaForma(S("F_PL_Kartica"));
    QObject* o = modMetod::NapraviFormu(S("F_PL_Kartica"));
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) {
        // Reached when nothing was made or when the object is not a widget. Deleting a null
        // pointer does nothing, so one line covers both.
        delete o;
        return modMetod::MeniNijeDefinisan();
    }
    // The partner is cleared explicitly, because a window that was already open may still hold one
    // from an earlier use.
    w->setProperty("lngPlId", 0);
    w->setProperty("strPlNaziv", QString());
    w->setProperty("lngFlId", flId);
    w->setProperty("strFlNaziv", QString(DajTekstPolja(vrednost(S("FL_Prezime"))) +
                                         QLatin1Char(' ') + DajTekstPolja(vrednost(S("FL_Ime")))));
    w->setProperty("strTip", S("zbirno"));
    // This method keeps no owner for the window, so a new one has to delete itself on closing. For
    // a window that was already open the setting is left alone.
    if (w != otvorena) w->setAttribute(Qt::WA_DeleteOnClose);
    modMetod::Prikazi(w);
}

// Takes one of two ways by the employment id: below 1 the employee card is opened, otherwise a
// message says that the person is employed and a move to the active firm may be offered.
void F_FL_List::mnuPrebacivanjeUZaposlene_Click() {
    const int flId = tekuciFlId();
    if (flId <= 0) return;
    const int radId = fl_.DajIDRadnika(flId);
    if (radId < 1) {
        // No employment: the employee card changes the person and creates one.
        const QWidget* otvorena = modMetod::OtvorenaForma(S("F_Radnici_Det"));
        QObject* o = modMetod::NapraviFormu(S("F_Radnici_Det"));
        if (!o) return modMetod::MeniNijeDefinisan();
        std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
        o->setProperty("EditMod", 1);
        // The card gets the person's id along with the employment id that was found, which here is
        // below 1.
        o->setProperty("Fl_Id", flId);
        o->setProperty("Rad_Id", radId);
        Modalno::PrikaziModalno(o);
        return;
    }
    const QString naslov = S("Zaposlenje");
    modOpsti::PrikaziPoruku(2, 2, naslov, S("Ovo fizi~ko lice je ve} zaposleno!"));
    const int komId = fl_.DajFirmuZaposlenja(radId);
    // There is nothing to offer when the firm is unknown or is already the active one. With firm 3
    // active, an employment in firm 3 ends here, while one in firm 5 goes on to the question.
    if (komId < 0 || komId == sesija().lngKomId) return;
    const QString firma = DajTekstPolja(clsKomitent::deljeni().rsJedno.IsOpen() &&
                                                !clsKomitent::deljeni().rsJedno.Eof()
                                            ? clsKomitent::deljeni().rsJedno.value(S("Pl_Naziv"))
                                            : QVariant());
    // The employment is moved only on an explicit yes; any other answer leaves it in its firm.
    if (modOpsti::PrikaziPoruku(3, 3, naslov,
                                S("@elite li da ga zaposlite u firmu ") +
                                    modFont::WinUYu(modFont::UnicodeUWin(firma)) + S(" ?")) !=
        modOpsti::IzlazDa)
        return;
    fl_.PrebaciZaposlenje(radId, sesija().lngKomId);
}

void F_FL_List::keyPressEvent(QKeyEvent* e) {
    // F10 is used up here and does not reach the base class; other keys are passed on to it.
    if (e->key() == Qt::Key_F10) {
        mnuSelekcija_Click();
        e->accept();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel

#undef S
