/*
 * Lets the user pick open documents in a modal selection dialog, lists them in the register grid
 * and passes them on to print, Excel or other forms. The first Show asks for the selection before
 * the window appears, while a later one reloads the list already on screen. ucitajListu is the
 * shared load step: Lista builds the rows from sel and fills zbirovi_, and the status panels are
 * written from both. The prints take their rows from the grid instead of running a new query, and
 * the row commands open their forms with keys read from the current row.
 */
#include "finance/kartice/F_PL_Dospeca.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "finance/kartice/F_PL_Dospeca_Sel.h"
#include "finance/kartice/StampaKartice.h"
#include "finance/kartice/rptDospecaGrupno.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include "data/Tekst.h"
#include "ui/forma/SelekcijaOtvaranja.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// The amount columns of the grid use the same pattern, so the totals in the status panels read
// like the cells.
const QString kIznosPLDospeca = QStringLiteral("##,##0.00");

// An invalid date and any day up to 30.12.1899 count as not set; 31.12.1899 would be the first
// real one. The selection dialog draws the same line in nulti.
bool postavljen(const QDateTime& d) { return d.isValid() && d.date() > QDate(1899, 12, 30); }
// These are Qt formats, where MM is the month and mm would be minutes. An invalid date gives an
// empty string.
QString danPLDospeca(const QDateTime& d, const char* format = "dd.MM.yy") {
    return d.date().toString(QLatin1String(format));
}

// The field names tie the grid to the recordset from Lista. Zbirno builds its recordset with the
// same names so that it can be printed through this grid, so a renamed field must be changed in
// both places, and in the sums and filters of the constructor too.
modRs::KoloneGrida kolonePLDospeca() {
    namespace P = modRs::Poravnanje;
    const auto k = [](const char* polje, const char* naslov, int sirina, int por = P::Levo,
                      const char* format = "") {
        return modRs::KolonaGrida{s(polje), s(naslov), sirina, true, por, s(format)};
    };
    return {k("Datum", "Datum", 850, P::Levo, "dd.mm.yy"),
            k("Valuta", "Valuta", 850, P::Levo, "dd.mm.yy"),
            k("Dokument", "Dokument", 1800),
            k("Pl_Naziv", "Poslovni partner", 2800),
            k("Br_Dok", "Br. dok.", 1100),
            k("Prodavac", "Prodavac", 1400),
            k("Duguje", "Duguje", 1200, P::Desno, "##,##0.00"),
            k("Potrazuje", "Potražuje", 1200, P::Desno, "##,##0.00"),
            k("Dug_U_Valuti", "Dug  u valuti", 1200, P::Desno, "##,##0.00"),
            k("Ukupan_Dug", "Ukupan  dug", 1200, P::Desno, "##,##0.00"),
            k("Rok", "Rok (dana)", 800)};
}

}  // namespace

// The names under .sume must be fields of the list; the list print and the summary print read the
// same string back through opis().sume.
F_PL_Dospeca::F_PL_Dospeca(QWidget* parent)
    : Registar({.ime = s("F_PL_Dospeca"),
                .naslov = s(" Dospeca na placanje"),
                .kolone = kolonePLDospeca(),
                .filteri = {s("Dokument"), s("Pl_Naziv"), s("Br_Dok")},
                .sume = s("Duguje,Potrazuje,Dug_U_Valuti,Ukupan_Dug"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    // Panel2 is looked up among the existing children, and the loop asks for the other six: i = 1
    // gives Panel3 and i = 6 gives Panel8. The index in paneli_ decides which text of ucitajListu
    // a panel shows.
    paneli_[0] = findChild<QLabel*>(s("Panel2"));
    for (int i = 1; i < 7; ++i)
        paneli_[i] = panelStatusa(QStringLiteral("Panel%1").arg(i + 2).toLatin1().constData());
    // The dialog opens with these values the first time: documents of the whole current year, due
    // within a week. On 10 March the due-by date is 17 March, but for the BREM line of business it
    // is 10 March itself.
    sel.dtOd = QDateTime(QDate(Sat::danas().year(), 1, 1), QTime(0, 0));
    sel.dtDo = QDateTime(QDate(Sat::danas().year(), 12, 31), QTime(0, 0));
    sel.dtValutaDo = QDateTime(
        Sat::danas().addDays(sesija().strVrstaDelatnosti == QLatin1String("BREM") ? 0 : 7),
        QTime(0, 0));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
    if (QAction* a = findChild<QAction*>(s("Stampa"))) {
        auto* m = new QMenu(this);
        stavkaMenija(m, "tlbLista", "1. Lista", [this] { StampajListu(); });
        stavkaMenija(m, "tlbGrupno", "2. Grupno", [this] { StampajGrupno(); });
        stavkaMenija(m, "tlbZbirno", "3. Zbirno", [this] { StampajZbirno(); });
        a->setMenu(m);
        // With MenuButtonPopup the button itself still triggers its action, and the three prints
        // open from the arrow beside it. Without this mode the menu would not get its own arrow
        // part.
        if (auto* b =
                qobject_cast<QToolButton*>(findChild<QToolBar*>(s("Toolbar1"))->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QMenu* m = meniNaTraci("mnuDospeca", "Dospeca..");
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { StampajListu(); }, PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuKartica", "Kartica poslovnog partnera", [this] { Kartica(); }, PravoKomande::Vidi);
    stavkaMenija(
        m, "mnuIOS", "Izvod otvorenih stavki", [this] { IOS(); }, PravoKomande::Vidi);
    stavkaMenija(
        m, "mnuPartner", "Detaljni podaci o kupcu", [this] { Partner(); }, PravoKomande::Vidi);
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

// The first call runs the selection while the window is still hidden, so a cancelled dialog closes
// the screen before anything is drawn. Later calls just show the window and keep the list.
void F_PL_Dospeca::Show() {
    if (!otvorena_) {
        otvorena_ = true;
        // Cleared before the dialog runs, so that a true value afterwards comes from this
        // selection being cancelled and not from an earlier one.
        sesija().blnOdustao = false;
        if (!Selekcija()) return void(close());
        Registar::Show();
        setWindowTitle(s("Dospeca na placanje"));
        // Selekcija does not load while the window is hidden, so the first load has to be made
        // here.
        ucitajListu();
        return;
    }
    Registar::Show();
}

// The dialog works on its own copy of sel. Cancelling may therefore empty strTip there without
// touching the selection behind the current list.
bool F_PL_Dospeca::Selekcija() {
    F_PL_Dospeca_Sel d(this);
    d.sel = sel;
    d.Ucitaj();
    Modalno::PrikaziModalno(&d);
    if (!d.blnIzbor) {
        sesija().blnOdustao = true;
        return false;
    }
    if (d.sel.strTip.isEmpty()) return false;
    sel = d.sel;
    // On the first opening the window is not visible yet and Show does the loading; loading here
    // as well would build the list twice.
    if (isVisible()) ucitajListu();
    return true;
}

// Besides returning the rows, this fills zbirovi_. Code that shows the totals must run after the
// load, or it shows those of the previous selection.
RecordSet F_PL_Dospeca::Lista() { return ListaDospeca::Izlistaj(sel, Sat::danas(), &zbirovi_); }

// Ucitaj has to come first because the amounts below are read from zbirovi_. The date text depends
// on which ends are set: 1 January to 31 December 2024 gives "Od:01.01.24 do:31.12.24", a missing
// end leaves its half out, and with neither set the panel shows "-".
void F_PL_Dospeca::ucitajListu() {
    Ucitaj();
    QString datumi = s("-");
    if (postavljen(sel.dtOd) && postavljen(sel.dtDo))
        datumi = s("Od:") + danPLDospeca(sel.dtOd) + s(" do:") + danPLDospeca(sel.dtDo);
    else if (postavljen(sel.dtOd))
        datumi = s("Od:") + danPLDospeca(sel.dtOd);
    else if (postavljen(sel.dtDo))
        datumi = s("Do:") + danPLDospeca(sel.dtDo);
    // Both branches are wrapped in QString because, with Qt's string builder turned on, the two
    // concatenations would have different types and the conditional would not compile.
    const QString valute = postavljen(sel.dtValutaOd)
                               ? QString(s("Valuta od:") + danPLDospeca(sel.dtValutaOd) +
                                         s(" do:") + danPLDospeca(sel.dtValutaDo))
                               : QString(s("Valuta:") + danPLDospeca(sel.dtValutaDo));
    // The order is fixed by paneli_: the first text goes to Panel2, the last to Panel8. A new
    // panel needs a text here, a larger array and higher limits in both loops.
    const QString tekstovi[] = {
        sel.kupci() ? s("Kupci") : s("Dobavljači"),
        datumi,
        valute,
        report::formatirajBroj(zbirovi_.duguje, kIznosPLDospeca),
        report::formatirajBroj(zbirovi_.potrazuje, kIznosPLDospeca),
        report::formatirajBroj(zbirovi_.dugUValuti, kIznosPLDospeca),
        report::formatirajBroj(zbirovi_.ukupanDug, kIznosPLDospeca),
    };
    for (int i = 0; i < 7; ++i)
        if (paneli_[i]) paneli_[i]->setText(tekstovi[i]);
}

// The start of the document name decides which form opens and which id field is its key, so "UR
// 15" opens F_Ur_Knjiga_Det with the row's Zur_Id. Names with another beginning open nothing.
// These id fields are not grid columns, so Lista has to supply them in the recordset.
void F_PL_Dospeca::Vidi() {
    if (tekuciRed() < 0) return;
    const QString dok = vrednost(s("Dokument")).toString();
    const auto otvori = [&](const char* forma, const char* polje) {
        IzborOkvir::prikaziKarticu(s(forma), polje, 0, vrednost(QLatin1String(polje)).toInt());
    };
    if (dok.startsWith(QLatin1String("UR")))
        otvori("F_Ur_Knjiga_Det", "Zur_Id");
    else if (dok.startsWith(QLatin1String("PISMO")))
        otvori("F_Pisma_Det", "Pis_Id");
    else if (dok.startsWith(QLatin1String("IR")))
        otvori("F_Ir_Knjiga_Det", "Zir_Id");
}

QString F_PL_Dospeca::naslov() const {
    return s("Dospe}a na pla}anje - ") + (sel.kupci() ? s(" kupci") : s(" dobavlja~i"));
}

// One label row with the upper due date, for example "17.03.2024.g.". The list print and the
// summary print share it; the grouped print composes its own line with both ends of the range.
RecordSet F_PL_Dospeca::labele() const {
    RecordSet l = modStampa::NoviRsLabele();
    l.dodajRed({1, s("Valuta: "), QString(danPLDospeca(sel.dtValutaDo, "dd.MM.yyyy") + s(".g."))});
    l.zavrsiUcitavanje();
    return l;
}

void F_PL_Dospeca::StampajListu() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(
        rs, grid(),
        modStampa::ParametriListe{.naslov = naslov(), .labele = labele(), .sume = opis().sume});
    Prvi();
}

// Does nothing for a closed or empty list. The salesperson and days lines are filled in just when
// the selection narrows them, so an unrestricted print carries neither.
void F_PL_Dospeca::StampajGrupno() {
    if (!rsZ().IsOpen() || brojRedova() == 0) return;
    rptDospecaGrupno::Podaci p;
    p.naslov = naslov();
    if (sel.lngPlIdProdavca > 0) p.prodavac = s("Prodavac: ") + StampaKartice::uYu(sel.strProdavac);
    p.valuta = postavljen(sel.dtValutaOd)
                   ? QString(danPLDospeca(sel.dtValutaOd, "dd.MM.yyyy") + s(" - ") +
                             danPLDospeca(sel.dtValutaDo, "dd.MM.yyyy"))
                   : danPLDospeca(sel.dtValutaDo, "dd.MM.yyyy");
    // The range from -1000 to 1000 is treated as no restriction. Changing one end is enough to
    // print both: 0 to 1000 gives "Rok od: 0, do: 1000 dana".
    if (sel.lngRokOd != -1000 || sel.lngRokDo != 1000)
        p.rok = s("Rok od: ") + QString::number(sel.lngRokOd) + s(", do: ") +
                QString::number(sel.lngRokDo) + s(" dana");
    if (sesija().strVrstaDelatnosti == QLatin1String("PEKAR")) p.velicinaFonta = 12;
    const auto model = rptDospecaGrupno::Slozi(modRs::PrikazaniRedovi(grid()), p);
    // The answer chooses between preview and paper and does not cancel: anything other than yes
    // prints straight away without a printer dialog.
    if (Poruke::PrikaziPoruku(3, 3, s("Dospe}a"), s("@elite li da vidite izgled pre {tampe")) ==
        Poruke::IzlazDa)
        Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
    else
        modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
    Prvi();
}

// Adds up neighbouring rows with the same partner name. Rows A 100, A 50 and B 30 under Duguje
// become A 150 with the count 2 and B 30 with the count 1. The sort is made on the screen's own
// list, so calling this changes what the user sees.
RecordSet F_PL_Dospeca::Zbirno() {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    RecordSet z = RecordSet::napravi(
        {t("Datum", adDate, 8), t("Valuta", adDate, 8), t("Pl_Naziv", adVarWChar, 200),
         t("Dokument", adVarWChar, 500), t("Br_Dok", adVarWChar, 50),
         t("Prodavac", adVarWChar, 200), t("Duguje", adDouble, 8), t("Potrazuje", adDouble, 8),
         t("Dug_U_Valuti", adDouble, 8), t("Ukupan_Dug", adDouble, 8), t("Rok", adInteger, 4)});
    // The screen keeps the sort by name.
    Sortiraj(s("Pl_Naziv"));
    // The first call can leave the column descending, in which case a second call on the same
    // column follows. The rows are fetched after this, since the grouping below needs equal names
    // next to each other.
    if (rsZ().Sort().endsWith(s("DESC"), Qt::CaseInsensitive)) Sortiraj(s("Pl_Naziv"));
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    QString naziv;
    double d = 0, p = 0, u = 0, uk = 0;
    int broj = 0;
    // Writes the finished group. The values must follow the field order of z; the document count
    // goes into the text field Br_Dok, and fields with no meaning for a group stay null. With no
    // rows counted it writes nothing, which covers an empty list.
    const auto dodaj = [&] {
        if (broj == 0) return;
        z.dodajRed({sel.dtDo.isValid() ? QVariant(sel.dtDo) : QVariant(), QVariant(), naziv,
                    QVariant(), QString(s(" ") + QString::number(broj)), QVariant(), d, p, u, uk,
                    QVariant()});
    };
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString n = DajTekstPolja(rs.value(s("Pl_Naziv")));
        // The name alone is compared, so two partners with the same name end up in one row.
        if (broj > 0 && n != naziv) {
            dodaj();
            d = p = u = uk = 0;
            broj = 0;
        }
        naziv = n;
        d += DajBrojPolja(rs.value(s("Duguje")));
        p += DajBrojPolja(rs.value(s("Potrazuje")));
        u += DajBrojPolja(rs.value(s("Dug_U_Valuti")));
        uk += DajBrojPolja(rs.value(s("Ukupan_Dug")));
        ++broj;
    }
    // A group is written when the next name appears, so the last one has to be written after the
    // loop.
    dodaj();
    z.zavrsiUcitavanje();
    return z;
}

// The summary borrows the grid's columns and leaves out those that do not suit it. For PEKAR the
// document count in Br_Dok stays and the dates go; otherwise Br_Dok is left out and Datum shows
// the selection's end date.
void F_PL_Dospeca::StampajZbirno() {
    if (!rsZ().IsOpen() || brojRedova() == 0) return;
    RecordSet z = Zbirno();
    const bool pekar = sesija().strVrstaDelatnosti == QLatin1String("PEKAR");
    modStampa::StampajListu(
        z, grid(),
        modStampa::ParametriListe{.naslov = naslov(),
                                  .labele = labele(),
                                  .sume = opis().sume,
                                  .izostavi = pekar ? s("Prodavac,Dokument,Datum,Valuta,Rok")
                                                    : s("Prodavac,Valuta,Br_Dok"),
                                  .velicinaFonta = pekar ? 12 : 0});
    Prvi();
}

// An open recordset is enough here; a list without rows is still handed to the export.
void F_PL_Dospeca::UExcel() {
    if (!rsZ().IsOpen()) return;
    modExcel::IzveziListu(
        grid(), sel.kupci() ? s("Dospeća dugovanja kupaca") : s("Dospeća potraćivanja dobavljača"));
}

// The form is created by name and filled through Qt properties, so these names must match its
// declared ones: setProperty with an unknown name raises no error and the form would not get the
// value. The name goes with whichever id is above zero; Pl_Id 0 and Fl_Id 12 set strFlNaziv. The
// unique_ptr destroys the form once the modal call returns.
void F_PL_Dospeca::Kartica() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(s("F_PL_Kartica")));
    if (!k) return modMetod::MeniNijeDefinisan();
    const int pl = vrednost(s("Pl_Id")).toInt(), fl = vrednost(s("Fl_Id")).toInt();
    const QString naziv = DajTekstPolja(vrednost(s("Pl_Naziv")));
    k->setProperty("blnPredracuni", sel.blnUkljucitiPredracune);
    k->setProperty("lngPlId", pl);
    k->setProperty("lngFlId", fl);
    if (pl > 0) k->setProperty("strPlNaziv", naziv);
    if (fl > 0) k->setProperty("strFlNaziv", naziv);
    Modalno::PrikaziModalno(k.get());
}

// A natural person's row (Pl_Id 0) opens neither the statement nor the partner.
void F_PL_Dospeca::IOS() {
    if (tekuciRed() < 0 || vrednost(s("Pl_Id")).toInt() <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_PL_IOS")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", vrednost(s("Pl_Id")).toInt());
    f->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Pl_Naziv"))));
    Modalno::PrikaziModalno(f.get());
}

void F_PL_Dospeca::Partner() {
    if (brojRedova() == 0 || tekuciRed() < 0 || vrednost(s("Pl_Id")).toInt() <= 0) return;
    IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 0, vrednost(s("Pl_Id")).toInt());
}

// KljucEkranaLagera gets the key first, with Selekcija as its callback; a key it does not take
// goes on to the register frame.
void F_PL_Dospeca::keyPressEvent(QKeyEvent* e) {
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel
