/*
 * Lists the salaries of the run lngOpId and carries the commands on them. Lista reads the run
 * through plata_, and listaPlata::Napuni makes the grid's rows from it with komore_ and the
 * selection. Commands on one salary work on the current row, and osvezi then reads that salary
 * again and replaces its row; commands on many either reload the list or walk it row by row.
 * Posted salaries are kept from change and deletion here until they are unposted.
 */
#include "payroll/plate/F_Plate_List.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/F_Plate_Det.h"
#include "payroll/plate/F_Plate_Pravljenje.h"
#include "payroll/plate/F_Plate_Sel.h"
#include "payroll/plate/F_Stavke_Plata_List.h"
#include "payroll/plate/PravljenjePlata.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovRegistraPlata = s("Plate");
const QString kNaslovJednePlate = s("Plata");

// An answer other than IzlazDa counts as a no.
bool da(int odgovor) { return odgovor == modOpsti::IzlazDa; }

}  // namespace

// Uses no state of the object, because the constructor calls it for the argument of the base
// class, before the object's own members exist.
modRs::KoloneGrida F_Plate_List::koloneZaglavljaRegistra() {
    const QString iznos = s("##,##0.00");
    // The last argument is the number format; columns given none, such as the name and the
    // ordinals, get an empty one.
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, f};
    };
    return {k("Rbr", "Rbr", 500),
            k("Rad_Red_Br", "Evi rbr", 700),
            k("Fl_Puno_Ime", "Prezime i ime", 2500),
            k("Plt_Start", "Broj bod", 900, iznos),
            k("Broj_Casova", "Sati", 800, iznos),
            k("Bruto", "Bruto plata", 1300, iznos),
            k("Radnik_PIO", "Radnik PIO", 1200, iznos),
            k("Radnik_Zdravstvo", "Radnik zdravstvo", 1200, iznos),
            k("Radnik_Nezaposleni", "Radnik nezaposleni", 1200, iznos),
            k("Porez", "Porez", 1200, iznos),
            k("Neto", "Neto plata", 1300, iznos),
            k("Poslodavac_PIO", "Firma PIO", 1200, iznos),
            k("Poslodavac_Zdravstvo", "Firma zdravstvo", 1200, iznos),
            k("Poslodavac_Nezaposleni", "Firma nezaposleni", 1200, iznos),
            k("Komore", "Komore", 1100, iznos),
            k("Veliki_Bruto", "Veliki bruto", 1300, iznos),
            k("Plt_Proknjizeno", "Knj", 500)};
}

F_Plate_List::F_Plate_List(QWidget* parent)
    : Registar(
          {.ime = s("F_Plate_List"),
           .naslov = kNaslovRegistraPlata,
           .kolone = koloneZaglavljaRegistra(),
           .filteri = {s("Fl_Puno_Ime")},
           .naslovExcela = s("Lista plata"),
           .dugmad = {s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"), s("Stampa"),
                      s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Sort"), s("Trazi")}},
          parent) {
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    for (const char* nista : {"Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista)))
            postaviPravo(a, PravoKomande::Slobodno);
    if (auto* a = findChild<QAction*>(s("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        // F10 in keyPressEvent runs the same command with the same right, so a change here belongs
        // there too.
        connect(a, &QAction::triggered, this, [this] {
            radnja(
                "Selekcija", [this] { Selekcija(); }, PravoKomande::Slobodno);
        });
    }
    // "Dodaj" is only its menu.
    QMenu* dodaj = meniNaTraci("Dodaj", "Dodaj", PravoKomande::Dodaj);
    stavkaMenija(dodaj, "tlbDodajJedan", "Dodaj jednog radnika", "Dodaj");
    stavkaMenija(dodaj, "tlbDodajSve", "Dodaj sve radnike", [this] { DodajSve(); });
    QAction* stavke = traka->addAction(s("Stavke"));
    stavke->setObjectName(s("Stavke"));
    stavke->setToolTip(s("Stavke plate"));
    // The right is stated twice: for the action here, and for the command at the moment it runs.
    postaviPravo(stavke, PravoKomande::Vidi);
    connect(stavke, &QAction::triggered, this, [this] {
        radnja(
            "Stavke", [this] { StavkePlate(); }, PravoKomande::Vidi);
    });
    if (QAction* a = findChild<QAction*>(s("Stampa"))) {
        auto* meni = new QMenu(this);
        postaviPravo(meni, PravoKomande::Stampa);
        stavkaMenija(meni, "tlbLista", "1. Lista", [this] { Rekapitulacija(); });
        stavkaMenija(meni, "tblListaZaPotpise", "2. Lista za potpise", "Stampa");
        stavkaMenija(meni, "tlbListic", "3. Listic - plata", [this] { Listic(); });
        stavkaMenija(meni, "tlbSviListici", "4. Stampa svih listica", [this] { SviListici(); });
        a->setMenu(meni);
        // MenuButtonPopup splits the button: a click triggers the action itself, and the arrow
        // beside it opens the menu.
        if (auto* b = qobject_cast<QToolButton*>(traka->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    krajMenija(meniRegistra("mnuiPlate", "Plate..", "mnuIzmena"), false);

    QMenu* knj = meniNaTraci("mnuKnjizenje", "..Knjizenje..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi sve", [this] { ProknjiziSve(); });
    stavkaMenija(knj, "mnuRasknjiziSve", "Rasknjizi sve", [this] { RasknjiziSve(); });
    QMenu* alati = meniNaTraci("mnuProgramskiAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuBrutoOsnovice", "Unos bruto osnovica i pravljenje plata",
                 [this] { BrutoOsnovice(); });
    stavkaMenija(alati, "mnuPravljenjeBodovi", "Pravljenje plata - bodovi ili bruto/neto osnovice",
                 [this] { PravljenjePlata(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji i pregledi..", PravoKomande::Stampa);
    stavkaMenija(izv, "mnuListic", "Listic - plata", [this] { Listic(); });
    stavkaMenija(izv, "mnuIzvozListicaUHTML", "Izvoz listica u HTML",
                 [this] { IzvozListicaUHTML(); });
    QAction* izlaz = izlazNaTraci();
    izlaz->setText(s("..Izlaz"));
}

void F_Plate_List::radnja(const char* clan, const std::function<void()>& f, PravoKomande pravo) {
    izvrsi(pravo, QLatin1String(clan), f);
}

void F_Plate_List::Show() {
    // Read before the rows are loaded, because Lista passes it on; in the other order the rows
    // would be made with the earlier value.
    komore_ = clsObracunPlata_BUS().UkupanProcenatDoprinosa();
    // Skipped before the first load, which the base class makes in its own Show; a later Show
    // brings the list up to date here.
    if (ucitan()) Ucitaj();
    Registar::Show();
    // An empty list brings the offer to fill the run with employees. The reload follows when
    // Formiraj answers with something other than 0; a refusal or a 0 leaves the list as it is.
    if (brojRedova() > 0) return;
    if (da(modOpsti::PrikaziPoruku(
            3, 3, s("Obra~un zarada"),
            s("@elite li napraviti listu radnika (ubaciti radnike u obra~un)?"))) &&
        plata_.Formiraj(lngOpId) != 0)
        Ucitaj();
}

int F_Plate_List::exec() {
    const int r = Registar::exec();
    // Once the modal run is over the window is set back to non-modal, so that a later show of the
    // same object does not block the other windows.
    setWindowModality(Qt::NonModal);
    return r;
}

RecordSet F_Plate_List::Lista() {
    // Emptied first, so that the rows of an earlier read cannot pass for those of this one.
    plata_.rsLista = RecordSet();
    plata_.Izlistaj(lngOpId);
    // The read gets the run alone; the selection comes in here, as the rows for the grid are made.
    return listaPlata::Napuni(plata_.rsLista, komore_, &selekcija);
}

int F_Plate_List::tekuciId() const { return int(DajBrojPolja0(vrednost(s("Plt_Id")))); }

bool F_Plate_List::proknjizena() const { return DajLogickoPolja(vrednost(s("Plt_Proknjizeno"))); }

// The row number is taken from the current row and handed on, since a salary read by itself does
// not know its place in the list. The current row must therefore still be the one of pltId. When
// the salary does not come back from the read, the row stays as it was. The walks over the list
// pass false for obnovi and refresh the view themselves at their end.
void F_Plate_List::osvezi(int pltId, bool obnovi) {
    plata_.rsJedno = RecordSet();
    plata_.Vidi(pltId);
    const RecordSet r = listaPlata::Jedan(plata_.rsJedno, komore_, vrednost(s("Rbr")));
    if (r.RecordCount() > 0) OsveziRed(r, obnovi);
}

// An add goes in with 0 and comes back with 0 when the form is cancelled, because F_Plate_Det sets
// Plt_Id after a successful insert. In the other modes the id comes back unchanged.
int F_Plate_List::otvoriDetalj(int editMod, int pltId) {
    F_Plate_Det d(this);
    d.EditMod = editMod;
    d.Op_Id = lngOpId;
    d.Plt_Id = pltId;
    Modalno::PrikaziModalno(&d);
    return d.Plt_Id;
}

void F_Plate_List::Dodaj() {
    const int pltId = otvoriDetalj(2, 0);
    if (pltId <= 0) return;
    plata_.rsJedno = RecordSet();
    plata_.Vidi(pltId);
    // The empty QVariant stands where osvezi passes the row's number: a new salary has no row yet
    // to take one from.
    const RecordSet r = listaPlata::Jedan(plata_.rsJedno, komore_, QVariant());
    if (r.RecordCount() > 0) DodajRed(r);
}

void F_Plate_List::DodajSve() {
    if (plata_.Formiraj(lngOpId) != 0) Ucitaj();
}

void F_Plate_List::Izmeni() {
    // A posted salary is left alone without a message; Vidi still opens it.
    if (tekuciRed() < 0 || proknjizena()) return;
    // The id is the same after a cancelled form, so the row is read again in that case too.
    osvezi(otvoriDetalj(1, tekuciId()));
}

void F_Plate_List::Vidi() {
    if (tekuciRed() < 0) return;
    otvoriDetalj(0, tekuciId());
}

void F_Plate_List::Brisi() {
    if (tekuciRed() < 0 || proknjizena()) return;
    if (!da(modOpsti::PrikaziPoruku(3, 3, kNaslovRegistraPlata, s("Jeste li sigurni?")))) return;
    // Here 0 means failure. The row leaves the grid once the deletion has succeeded, without a
    // reload of the list.
    if (plata_.Brisi(tekuciId()) != 0)
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovRegistraPlata, s("Neuspe{no brisanje"));
}

void F_Plate_List::StavkePlate() {
    if (tekuciRed() < 0) return;
    const int pltId = tekuciId();
    F_Stavke_Plata_List st;
    // The items form is told whether the salary is posted, since it opens for posted salaries as
    // well.
    st.blnProknjizeno = proknjizena();
    st.lngPltId = pltId;
    Modalno::PrikaziModalno(&st);
    // The items may have changed, and with them the amounts in the row, so the salary is read
    // again after the form closes.
    osvezi(pltId);
}

void F_Plate_List::Selekcija() {
    F_Plate_Sel sel(this);
    // The dialog works on a copy. The register's selection changes after blnSelektovati confirms
    // it, so a cancel has nothing to undo and causes no reload.
    sel.selekcija = selekcija;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    selekcija = sel.selekcija;
    Ucitaj();
}

// Works on the current row, for the single command and for the walk alike; obnovi is passed
// through to osvezi. The cast to void drops the message's answer, so that the call can stand in a
// return of a void method.
void F_Plate_List::knjizi(bool obnovi) {
    if (proknjizena())
        return void(
            modOpsti::PrikaziPoruku(2, 2, kNaslovJednePlate, s("Plata je ve} proknji`ena")));
    const int pltId = tekuciId();
    if (plata_.Proknjizi(pltId) != 0) osvezi(pltId, obnovi);
}

// Looks at the salary's own posting and not at the run's: Rasknjizi and RasknjiziSve test
// blnProknjizen before they come here, and a new caller has to do the same.
void F_Plate_List::rasknjizi(bool obnovi) {
    if (!proknjizena())
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovJednePlate, s("Plata nije proknji`ena")));
    const int pltId = tekuciId();
    if (plata_.Rasknjizi(pltId) != 0) osvezi(pltId, obnovi);
}

void F_Plate_List::Proknjizi() {
    if (tekuciRed() < 0) return;
    knjizi(true);
}

// While the run is posted to the ledger its salaries stay posted.
void F_Plate_List::Rasknjizi() {
    if (blnProknjizen)
        return void(
            modOpsti::PrikaziPoruku(4, 4, kNaslovJednePlate, s("Obra~un je ve} proknji`en")));
    if (tekuciRed() < 0) return;
    rasknjizi(true);
}

// Asks once and then makes each row current before f runs, because knjizi and rasknjizi take their
// salary from the current row. The loop counts by position, so f must neither add nor remove rows.
void F_Plate_List::setnja(const std::function<void()>& f) {
    if (tekuciRed() < 0) return;
    if (!da(modOpsti::PrikaziPoruku(3, 3, s("Knji`enje"), s("Jeste li sigurni?")))) return;
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        f();
    }
    // The view is refreshed once here, as the steps were told not to do it; with 200 salaries that
    // is one refresh instead of up to 200.
    ObnoviPogled();
    Prvi();
}

void F_Plate_List::ProknjiziSve() {
    setnja([this] { knjizi(false); });
}

void F_Plate_List::RasknjiziSve() {
    setnja([this] {
        if (blnProknjizen)
            return void(
                modOpsti::PrikaziPoruku(4, 4, kNaslovJednePlate, s("Obra~un je ve} proknji`en")));
        rasknjizi(false);
    });
}

void F_Plate_List::BrutoOsnovice() {
    F_Plate_Pravljenje p(this);
    p.lngOpId = lngOpId;
    Modalno::PrikaziModalno(&p);
    // Reloads however the dialog was closed, since no result is read from it.
    Ucitaj();
}

// Each salary shown is made again in its own transaction; the first that cannot be made ends
// the command with the list as it stands.
void F_Plate_List::PravljenjePlata() {
    if (tekuciRed() < 0) return;
    if (!da(modOpsti::PrikaziPoruku(3, 3, s("Pravljenje plata"), s("Jeste li sigurni?")))) return;
    // The ids and names are copied out of the grid before the work begins, so the making does not
    // lean on the current row.
    std::vector<BrutoPlate> plate;
    for (RecordSet r = modRs::PrikazaniRedovi(grid()); !r.Eof(); r.MoveNext())
        plate.push_back({.pltId = int(DajBrojPolja0(r.value(s("Plt_Id")))),
                         .naziv = DajTekstPolja(r.value(s("Fl_Puno_Ime")))});
    if (PonoviPlate(lngOpId, plate)) Ucitaj();
}

// Joins the way of payment and the unit. For BLAGAJNA and a unit A the text ends in "gotovina,
// Org. jed. A"; with the unit alone it starts at "Org. jed. " without the comma. Another code of
// payment adds nothing, and with neither part the text is empty.
QString F_Plate_List::opisListeZaPotpise() const {
    QString opis;
    const QString& i = selekcija.strIsplata;
    if (i == QLatin1String("TR"))
        opis = s("Na~in isplate: teku}i ra~un");
    else if (i == QLatin1String("KNJIZICA"))
        opis = s("Na~in isplate: }tedna knji`ica");
    else if (i == QLatin1String("BLAGAJNA"))
        opis = s("Na~in isplate: gotovina");
    if (selekcija.lngOjId != 0)
        opis += (opis.isEmpty() ? s("Org. jed. ") : s(", Org. jed. ")) + selekcija.strOj;
    return opis;
}

void F_Plate_List::Stampaj() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    clsStampa().OdstampajListuPlata(lngOpId, &rs, opisListeZaPotpise());
    Prvi();
}

modStampa::ParametriListe F_Plate_List::parametriRekapitulacije() {
    modStampa::ParametriListe p;
    p.naslov = s("Rekapitulacija obra~una zarada - po zaposlenima");
    p.labele = Labele();
    p.sume = listaPlata::Sume();
    // Without a positive komore_ the column and its sum go together, or the report would add up a
    // column it does not print. The key of the sum ends in a comma, unlike the column's name.
    // Written as a negation, the test also catches a NaN.
    if (!(komore_ > 0)) {
        p.sume.remove(s("Komore,"));
        p.izostavi = s("Komore");
    }
    return p;
}

void F_Plate_List::Rekapitulacija() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    // An empty list prints nothing.
    if (rs.RecordCount() > 0) modStampa::StampajListu(rs, grid(), parametriRekapitulacije());
    Prvi();
}

void F_Plate_List::Listic() {
    if (tekuciRed() < 0) return;
    int pltId = tekuciId();
    bool pregled = true, html = false;
    // A "no" still gives the slip, with poslodavac false.
    bool poslodavac = da(modOpsti::PrikaziPoruku(
        3, 3, s("Listi}"), s("@elite li da se prika`u i doprinosi na teret poslodavca?")));
    clsStampa().StampaListica(pltId, pregled, poslodavac, html);
}

void F_Plate_List::SviListici() {
    if (tekuciRed() < 0) return;
    // Asked once before the loop, so the answer holds for the whole series of slips.
    bool poslodavac = da(modOpsti::PrikaziPoruku(
        3, 3, s("Listi}"), s("@elite li da se prika`u i doprinosi na teret poslodavca?")));
    clsStampa stampa;
    for (int r = 0; r < brojRedova(); ++r) {
        // tekuciId reads the current row, so the loop has to move it for each slip; Prvi then ends
        // the walk on the first row.
        PostaviRed(r);
        int pltId = tekuciId();
        // False here and true in Listic, which handles a single slip.
        bool pregled = false, html = false;
        stampa.StampaListica(pltId, pregled, poslodavac, html);
    }
    Prvi();
}

void F_Plate_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

// The selection's lines, numbered as their kinds.
RecordSet F_Plate_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    const auto red = [&](int rbr, const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(s("Rbr"), rbr);
        rs.setValue(s("Labela"), QLatin1String(labela));
        rs.setValue(s("Tekst"), tekst);
        rs.Update();
    };
    const auto ime = [](const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); };
    // From here on s is the selection and hides the text function s(), which is why the literals
    // below use QStringLiteral. The lambda red stands above this line and still reaches the
    // function.
    const SelekcijaPlata& s = selekcija;
    if (s.lngOjId > 0) red(1, "Organizaciona jedinica:", ime(s.strOj));
    if (s.lngRmId > 0) red(2, "Radno mesto:", ime(s.strRm));
    if (s.lngSssId > 0) red(3, "Stepen stru~ne spreme:", ime(s.strSSS));
    if (s.lngBankId > 0) red(4, "Banka:", ime(s.strBank));
    if (s.strPro == QLatin1String("proizvodna"))
        red(5, "Tip radnog mesta:", QStringLiteral("PROIZVODNA"));
    if (s.strPro == QLatin1String("neproizvodna"))
        red(5, "Tip radnog mesta:", QStringLiteral("NEPROIZVODNA"));
    if (s.strIsplata == QLatin1String("BLAGAJNA"))
        red(5, "Na~in isplate:", QStringLiteral(" gotovina "));
    if (s.strIsplata == QLatin1String("KNJIZICA"))
        red(5, "Na~in isplate:", QStringLiteral(" knjizica "));
    if (s.strIsplata == QLatin1String("TR"))
        red(5, "Na~in isplate:", QStringLiteral(" tekuci racun "));
    // An empty selection gives an empty set, which has no first row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Plate_List::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        radnja(
            "Selekcija", [this] { Selekcija(); }, PravoKomande::Slobodno);
        return e->accept();
    }
    if (e->key() == Qt::Key_F9) {
        // F9 passes on the command's name instead of calling a print method. Accepting the event
        // keeps the key from travelling on to a parent widget.
        Komanda(s("Stampa"));
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
