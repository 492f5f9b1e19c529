/*
 * Shows the stock journal of one chosen year and posts or unposts its documents, singly or in a
 * run. The year in lngGodina drives everything: Show or Selekcija sets it, Lista reads the journal
 * for it through dnevnik_, and closing the form clears it. Commands take their document from the
 * current row or from a snapshot of the shown rows, leave the work to dnevnik_, and then call
 * ucitaj, which reloads the grid and moves to the first unposted row.
 */
#include "stock/dnevnik/F_Dnevnik.h"

#include "core/Pitanja.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "stock/dnevnik/Knjizenje.h"
#include "ui/Aplikacija.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kDnevnik = QStringLiteral("Dnevnik knji`enja");

// What a run needs from one grid row, copied out so that the loop in niz doesn't depend on the
// grid's current row.
struct Red {
    int redBr;
    bool knj;
    QString dok;
    int ident;
};

// The rows the grid shows, in its order.
std::vector<Red> prikazani(const QTableView* grid) {
    std::vector<Red> l;
    RecordSet rs = modRs::PrikazaniRedovi(grid);
    // A set that isn't open counts as no rows, so callers test only for an empty vector.
    if (!rs.IsOpen()) return l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        l.push_back({rs.value(s("Dnev_Red_Br")).toInt(), DajLogickoPolja(rs.value(s("Dnev_Knj"))),
                     DajTekstPolja(rs.value(s("Dnev_Dok"))), rs.value(s("Dnev_Ident")).toInt()});
    return l;
}

}  // namespace

F_Dnevnik::F_Dnevnik(QWidget* parent)
    : Registar({.ime = s("F_Dnevnik"),
                .naslov = s("Dnevnik knjizenja"),
                .kolone = {{s("Dnev_Red_Br"), s("Red.br."), 700},
                           {s("Dnev_Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste,
                            s("dd.mm.yyyy")},
                           {s("Opis"), s("Opis"), 3000},
                           {s("Dnev_Dok"), s("Dokument"), 900},
                           {s("Kor_Korisnicko_Ime"), s("Korisnik"), 1400},
                           {s("Dnev_Datum_Sys"), s("Datum (sys)"), 1000, true,
                            modRs::Poravnanje::Opste, s("dd.mm.yy")},
                           {s("Dnev_Vreme_Sys"), s("Vreme (sys)"), 1000, true,
                            modRs::Poravnanje::Opste, s("hh:mm:ss")},
                           {s("Dnev_Knj"), s("Proknji`eno   - robno -"), 1300}},
                .filteri = {s("Opis"), s("Dnev_Dok")},
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")}},
               parent) {
    // A heading click does not re-sort: the runs follow the journal's order.
    grid()->horizontalHeader()->setSectionsClickable(false);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_Dnevnik::Selekcija);

    QMenu* knj = meniNaTraci("Knjizenje", "Knjizenje");
    // Wraps a method so that it runs through RadnjaKorisnika under the form's name and the given
    // command name. The pointer and the name are captured by value because the menu items call the
    // wrapper long after the constructor has ended.
    const auto komanda = [this](void (F_Dnevnik::*f)(), const char* clan) {
        return [this, f, clan] { RadnjaKorisnika(opis().ime, s(clan), [&] { (this->*f)(); }); };
    };
    stavkaMenija(knj, "Proknjizi", "1. Proknjizi", komanda(&F_Dnevnik::Proknjizi, "Proknjizi"));
    stavkaMenija(knj, "Rasknjizi", "2. Rasknjizi", komanda(&F_Dnevnik::Rasknjizi, "Rasknjizi"));
    knj->addSeparator();
    stavkaMenija(knj, "ProknjiziSVE", "3. Proknjizi SVE unapred do trenutno odabranog",
                 komanda(&F_Dnevnik::ProknjiziSVE, "ProknjiziSVE"));
    stavkaMenija(knj, "RasknjiziSVE", "4. Rasknjizi SVE do trenutno odabranog ",
                 komanda(&F_Dnevnik::RasknjiziSVE, "RasknjiziSVE"));

    QMenu* m = meniNaTraci("mnuDnevnik", "Dnevnik..");
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    m->addSeparator();
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuPreslagivanje", "Preslagivanje po datumu",
                 komanda(&F_Dnevnik::PreslaganjePoDatumu, "PreslaganjePoDatumu"));
    izlazNaTraci();
}

// The chooser object is shared, so Izbor is cleared first; otherwise an earlier choice would pass
// for a new one when the user cancels. Returns 0 when nothing was chosen, which callers catch with
// a test for less than 1.
int F_Dnevnik::izaberiGodinu() {
    izbori::Godine& g = izbori::godine();
    g.Izbor = false;
    izbori::Prikazi(g);
    return g.Izbor ? g.lngGodina : 0;
}

void F_Dnevnik::Show() {
    // Only the first showing asks for a year; later calls just show the form again. The year must
    // be set before the base Show, since Lista gives an empty set without one. On cancel
    // blnOdustao stays true in the session for the caller to see, and otvoren_ stays false, so the
    // next Show asks again.
    if (!otvoren_) {
        sesija().blnOdustao = false;
        lngGodina = izaberiGodinu();
        if (lngGodina < 1) {
            sesija().blnOdustao = true;
            close();
            return;
        }
        otvoren_ = true;
        Registar::Show();
        setWindowTitle(s(" Dnevnik knjizenja"));
        return naPrviNeproknjizen();
    }
    Registar::Show();
}

void F_Dnevnik::Selekcija() {
    const int g = izaberiGodinu();
    // Cancelling keeps the year and the rows already shown.
    if (g < 1) return;
    lngGodina = g;
    ucitaj();
}

RecordSet F_Dnevnik::Lista() {
    if (lngGodina < 1) return RecordSet::napravi({});
    dnevnik_.NapuniListu(lngGodina);
    return dnevnik_.rsLista.Clone();
}

void F_Dnevnik::ucitaj() {
    Ucitaj();
    naPrviNeproknjizen();
}

void F_Dnevnik::naPrviNeproknjizen() {
    const std::vector<Red> redovi = prikazani(grid());
    if (redovi.empty()) return;
    const auto i = std::find_if(redovi.begin(), redovi.end(), [](const Red& r) { return !r.knj; });
    // Row positions count from 0. With two posted rows followed by an unposted one it goes to
    // position 2; with four rows, all posted, it goes to the last, position 3.
    PostaviRed(i == redovi.end() ? int(redovi.size()) - 1 : int(i - redovi.begin()));
}

void F_Dnevnik::Brisi() {
    // A posted entry can't be deleted; it has to be unposted first. The command then ends without
    // a question or a message.
    if (brojRedova() == 0 || DajLogickoPolja(vrednost(s("Dnev_Knj")))) return;
    if (modOpsti::PrikaziPoruku(3, 3, kDnevnik, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!dnevnik_.Brisi(vrednost(s("Dnev_Id")).toInt()))
        return modOpsti::PrikaziGresku(kDnevnik, s("Neuspe{no brisanje"));
    ucitaj();
}

// The document's questions first; a question not answered to go on posts nothing.
bool F_Dnevnik::proknjizi(QString& dok, int& ident) {
    return Potvrdi(Knjizenje::PitanjaPreKnjizenja(dok, ident)) &&
           dnevnik_.ProknjiziDokument(dok, ident);
}

void F_Dnevnik::Proknjizi() {
    if (brojRedova() == 0) return;
    QString dok = DajTekstPolja(vrednost(s("Dnev_Dok")));
    int ident = vrednost(s("Dnev_Ident")).toInt();
    if (proknjizi(dok, ident)) ucitaj();
}

void F_Dnevnik::Rasknjizi() {
    if (brojRedova() == 0) return;
    QString dok = DajTekstPolja(vrednost(s("Dnev_Dok")));
    int ident = vrednost(s("Dnev_Ident")).toInt();
    if (dnevnik_.RasknjiziDokument(dok, ident)) ucitaj();
}

void F_Dnevnik::ProknjiziSVE() { niz(true); }
void F_Dnevnik::RasknjiziSVE() { niz(false); }

// Posts forward or unposts backward up to and including the selected row. With rows 1 to 5, of
// which 1 and 2 are posted, and row 4 selected, posting handles 3 and 4. With 1 to 4 posted and
// row 3 selected, unposting handles 4 and then 3. The limit is the number in Dnev_Red_Br, not the
// position in the grid.
void F_Dnevnik::niz(bool napred) {
    if (brojRedova() == 0) return;
    const int n = vrednost(s("Dnev_Red_Br")).toInt();
    const std::vector<Red> redovi = prikazani(grid());
    const int kraj = int(redovi.size());
    // From the first unposted row forward, or the last posted row backward.
    int i = napred ? 0 : kraj - 1;
    while (i >= 0 && i < kraj && redovi[size_t(i)].knj == napred) i += napred ? 1 : -1;
    int broj = 0;
    while (i >= 0 && i < kraj &&
           (napred ? redovi[size_t(i)].redBr <= n : redovi[size_t(i)].redBr >= n)) {
        QString dok = redovi[size_t(i)].dok;
        int ident = redovi[size_t(i)].ident;
        // The first refusal or failure ends the run, so no later document is handled ahead of one
        // that stopped. Those already done stay done and are counted in broj.
        if (!(napred ? proknjizi(dok, ident) : dnevnik_.RasknjiziDokument(dok, ident))) break;
        ++broj;
        i += napred ? 1 : -1;
    }
    // The index leaves the range when the run or the search passed the last or first row. If
    // anything was done, ucitaj below positions the row again, so this move lasts only when broj
    // is 0.
    if (i >= kraj) Zadnji();
    if (i < 0) Prvi();
    // Nothing changed, so there is neither a message nor a reload.
    if (broj == 0) return;
    modOpsti::PrikaziPoruku(
        1, 1, s("Dnevnik"),
        (napred ? s("Proknji`eno ") : s("Rasknji`eno ")) + QString::number(broj) + s(" dok."));
    ucitaj();
}

// The shown rows by date, within a day the receipts first and otherwise in journal order,
// numbered 1..k in one transaction (clsDnevnik::Preslozi).
void F_Dnevnik::PreslaganjePoDatumu() {
    if (brojRedova() == 0) return;
    // The check below reads the current row, so the form has to be on its first row before it.
    Prvi();
    if (DajLogickoPolja(vrednost(s("Dnev_Knj")))) {
        modOpsti::PrikaziPoruku(2, 2, s("Dnevnik"), s("Imate proknji`enih dokumenata!"));
        return;
    }
    if (modOpsti::PrikaziPoruku(3, 3, kDnevnik, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    struct Stavka {
        QDate datum;
        int ulaz, redBr, id;
    };
    std::vector<Stavka> l;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        l.push_back({DajDatumPolja(rs.value(s("Dnev_Datum"))).date(), rs.value(s("Ulaz")).toInt(),
                     rs.value(s("Dnev_Red_Br")).toInt(), rs.value(s("Dnev_Id")).toInt()});
    // Must be a stable sort: rows equal in date and Ulaz are not compared further and keep the
    // order they were shown in. For one day with ids 11, 12, 13 and Ulaz 0, 1, 0 the result is 12,
    // 11, 13.
    std::stable_sort(l.begin(), l.end(), [](const Stavka& a, const Stavka& b) {
        if (a.datum != b.datum) return a.datum < b.datum;
        return a.ulaz > b.ulaz;
    });
    QList<int> ids;
    // The position in this list decides the new number, so the ids have to be collected after
    // sorting.
    for (const Stavka& x : l) ids << x.id;
    dnevnik_.Preslozi(lngGodina, ids);
    ucitaj();
}

void F_Dnevnik::Stampaj() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Dnevnik knji`enja u robnom"), RecordSet(), QString());
    Prvi();
}

void F_Dnevnik::keyPressEvent(QKeyEvent* e) {
    // F10 does the same as the Selekcija button. The event is accepted here and not passed on, so
    // the base class doesn't handle the key as well.
    if (e->key() == Qt::Key_F10) {
        RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); });
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

void F_Dnevnik::closeEvent(QCloseEvent* e) {
    // Puts the form back to its unopened state, so that showing the same object again asks for a
    // year.
    lngGodina = 0;
    otvoren_ = false;
    Registar::closeEvent(e);
}

}  // namespace zorel
