/*
 * Shows the lines of one stocktaking in an editable grid and prints or exports what that grid
 * shows. Lista fills the grid through one fixed row layout; an added or edited line is read back
 * from storage and passes through the same layout, so fields that were not typed are refreshed
 * too. lngZposId, lngOjId, lngLosId and strZps must be set before the form is shown, because
 * loading, the status panel, the takeover of book quantities and the prints draw on them. Both
 * prints get their rows from redoviZaStampu, which matches the stored print list with the grid's
 * rows, while the export reads the grid alone.
 */
#include "assets/popis/F_SPopis_OS.h"

#include "assets/popis/PopisOS.h"
#include "assets/popis/rptOSPopis.h"
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovPopisaOS = S("Popis");
const QString kNaslovStavkePopisaOS = S("Stavka popisa");

// Spos_ID and Os_ID are left out of this choice although the row set carries them; code looks them
// up by name and the user has no need of them.
modRs::KoloneGrida koloneSPopisaOS() {
    return forma::izabraneKolone(forma::koloneDokumenta(dokument::opisi(kSPopisOS)),
                                 {{"Os_Red_Br", "Rbr"},
                                  {"Os_Inventarni_Broj", "Inv. broj"},
                                  {"Os_Naziv", "Naziv"},
                                  {"Spos_Stanje_Knj", "Knjigovodstveno stanje"},
                                  {"Spos_Stanje_Popis", "Stanje po popisu"},
                                  {"Vrednost_Knj", "Knjigovodstvena vrednost"},
                                  {"Vrednost_Popis", "Vrednost po popisu"},
                                  {"Kon_Konto", "Konto"}});
}

// Rows are filled by position, so this column order and the value order in redSPopisaOS must
// change together. Spos_ID is carried in each row because deleting, saving a cell and matching
// rows for print find the stored line by it.
RecordSet noviSkupSPopisaOS() {
    const auto d = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adDouble, 8};
    };
    return RecordSet::napravi({{S("Os_Red_Br"), AdoTip::adInteger, 4},
                               {S("Os_Inventarni_Broj"), AdoTip::adVarWChar, 60},
                               {S("Os_Naziv"), AdoTip::adVarWChar, 100},
                               d("Spos_Stanje_Knj"),
                               d("Spos_Stanje_Popis"),
                               d("Vrednost_Knj"),
                               d("Vrednost_Popis"),
                               {S("Spos_ID"), AdoTip::adInteger, 4},
                               {S("Os_ID"), AdoTip::adInteger, 4},
                               {S("Kon_Konto"), AdoTip::adVarWChar, 12}});
}

// The grid's columns of one line as the class holds it (no account: the list reads it).
QVariantList redSPopisaOS(const clsSPopisOS& st, const QVariant& konto = {}) {
    // Ten values in the order of noviSkupSPopisaOS: index 3 is Spos_Stanje_Knj, index 7 is Spos_ID
    // and index 9 is Kon_Konto. Without the second argument the account is an empty variant.
    return {
        st.lngOsRbr,       st.strInvBroj,       st.strOsNaziv, st.dblStanjeKnj, st.dblStanjePopis,
        st.dblVrednostKnj, st.dblVrednostPopis, st.lngSposId,  st.lngOsId,      konto};
}

// Letter case is ignored since field names are spelled in more than one way, as with Spos_ID and
// Spos_Id.
bool istoPoljeSPopisaOS(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The names under izmenljiva are the two fields that RedIzmenjen knows how to store; another
// editable column needs a branch there as well.
F_SPopis_OS::F_SPopis_OS(QWidget* parent)
    : Registar({.ime = S("F_SPopis_OS"),
                .naslov = S("Stavke popisa"),
                .kolone = koloneSPopisaOS(),
                .filteri = {S("Os_Inventarni_Broj"), S("Os_Naziv"), S("Kon_Konto")},
                .naslovExcela = kNaslovPopisaOS,
                .dugmad = {S("Dodaj"), S("Brisi"), S("Filter"), S("Prvi"), S("Prethodni"),
                           S("Sledeci"), S("Zadnji")},
                .izmenljiva = {S("Spos_Stanje_Knj"), S("Spos_Stanje_Popis")}},
               parent) {
    napraviMenije();
}

void F_SPopis_OS::napraviMenije() {
    QMenu* m = meniNaTraci("mnuPopis", "Popis..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi");
    QMenu* izvoz = m->addMenu(S("Izvoz podataka"));
    // addMenu with a title creates a menu without an object name, so the name is given to its
    // action by hand.
    izvoz->menuAction()->setObjectName(S("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { IzveziPopis(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        m, "mnuTerenska", "Terenska lista", [this] { StampajTerenskuListu(); },
        PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuArhiva", "Stampa za arhivu", [this] { StampajZaArhivu(); }, PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    // The print right is given once to this whole menu, while in "Popis.." the print entries name
    // it one by one, because that menu also holds entries that do not print.
    QMenu* stampa = meniNaTraci("mnuStampanje", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbPrazan", "Terenska lista", [this] { StampajTerenskuListu(); });
    stavkaMenija(stampa, "tlbKompletan", "Stampa za arhivu", [this] { StampajZaArhivu(); });

    // Lines are not posted: its entries do nothing.
    QMenu* knj = meniNaTraci("mnuKnjizenje", "Knjizenje");
    stavkaMenija(knj, "mnuKnjizi", "Knjizi");
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi");

    QMenu* alati = meniNaTraci("mnuAlati", "Alati");
    stavkaMenija(alati, "mnuPrebaciLager", "Prebacivanje knjigovodstvenog stanja",
                 [this] { PrebaciKnjigovodstvenoStanje(); });
    izlazNaTraci();
}

void F_SPopis_OS::Show() {
    Registar::Show();
    setWindowTitle(modFont::ZaPrikaz(S("Stavke popisa")));
    // strZps is read at this moment, so a value set after Show does not reach the panel. A missing
    // Panel2 is passed over.
    if (QLabel* p = findChild<QLabel*>(S("Panel2"))) p->setText(strZps);
}

void F_SPopis_OS::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F9:
            // The key goes through izvrsi with the print right, as the menu entries for printing
            // are bound to that right too.
            izvrsi(PravoKomande::Stampa, S("StampajZaArhivu"), [this] { StampajZaArhivu(); });
            return e->accept();
        // These keys are accepted without action, which keeps them from the handling in Registar.
        case Qt::Key_F6:
        case Qt::Key_F8:
        case Qt::Key_F10:
            return e->accept();
        default:
            Registar::keyPressEvent(e);
    }
}

void F_SPopis_OS::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    // The base class decides first. If it refuses to close, lngOjId must stay, since
    // PrebaciKnjigovodstvenoStanje still needs it in the open form.
    if (e->isAccepted()) lngOjId = 0;
}

// A failed read or a closed list still returns a set with all its columns and no rows, so the grid
// comes up empty.
RecordSet F_SPopis_OS::Lista() {
    RecordSet u = noviSkupSPopisaOS();
    clsSPopisOS st;
    if (st.NapuniListu(lngZposId) && st.rsLista.IsOpen()) {
        RecordSet& l = st.rsLista;
        // Kon_Konto is not among the fields of kSPopisOS, so uZapis cannot put it in the class. It
        // is read straight from the list, with its index looked up once before the loop.
        const int konto = l.indeksPolja(S("Kon_Konto"));
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            clsSPopisOS red;
            zapis::uZapis(red, l, kSPopisOS);
            u.dodajRed(redSPopisaOS(red, l.value(konto)));
        }
    }
    u.zavrsiUcitavanje();
    return u;
}

void F_SPopis_OS::Dodaj() {
    if (lngZposId <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    // The picker hands its choice back in a property that is read after the dialog closes. An
    // absent property converts to 0, so it counts as nothing chosen.
    const int osId = f->property("Os_Id").toInt();
    if (osId <= 0) return;
    clsSPopisOS st;
    st.PostaviInicijalneVrednosti(lngZposId);
    // Set after the initial values, so that whatever those put in lngOsId gives way to the chosen
    // asset.
    st.lngOsId = osId;
    const int id = st.Dodaj(lngZposId);
    if (id <= 0) return;
    // The new line is read back into a fresh object because st was given just the id of the asset,
    // while the row also shows its number, name and values.
    clsSPopisOS nova;
    if (!nova.PostaviSvojstva(id)) return;
    RecordSet red = noviSkupSPopisaOS();
    red.dodajRed(redSPopisaOS(nova));
    red.zavrsiUcitavanje();
    DodajRed(red);
}

void F_SPopis_OS::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovStavkePopisaOS, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // Storage comes first and the grid row goes only when that succeeded, so a failed delete
    // leaves the line on the screen.
    if (!clsSPopisOS().Brisi(vrednost(S("Spos_ID")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovStavkePopisaOS, S("Neuspe{no brisanje"));
    UkloniRed();
}

// Only the two quantities are taken from the grid; the row then shows what is stored.
void F_SPopis_OS::RedIzmenjen(RecordSet& red, const QString& polje) {
    // The stored line is loaded before the edited value is put in, so Izmeni writes the other
    // fields as they were. A row without a valid id, or one whose line cannot be read, is left
    // alone.
    const int id = red.value(S("Spos_ID")).toInt();
    clsSPopisOS st;
    if (id <= 0 || !st.PostaviSvojstva(id)) return;
    const double v = modStandardneFunkcije::DajBrojPolja(red.value(polje));
    if (istoPoljeSPopisaOS(polje, "Spos_Stanje_Knj"))
        st.dblStanjeKnj = v;
    else if (istoPoljeSPopisaOS(polje, "Spos_Stanje_Popis"))
        st.dblStanjePopis = v;
    st.Izmeni(id);
    // The line is read again whatever the save returned: if 5 typed over a stored 3 was not saved,
    // the cell goes back to 3.
    clsSPopisOS procitana;
    if (!procitana.PostaviSvojstva(id)) return;
    // The account is taken from the present row, because the class does not hold it and the loop
    // below would otherwise blank column 9.
    const QVariantList vrednosti = redSPopisaOS(procitana, red.value(S("Kon_Konto")));
    for (int i = 0; i < vrednosti.size(); ++i) red.setValue(i, vrednosti[i]);
    red.Update();
    OsveziRed(red);
}

void F_SPopis_OS::PrebaciKnjigovodstvenoStanje() {
    if (lngZposId <= 0) return;
    bool do5god = false;
    if (sesija().strVrstaDelatnosti == QLatin1String("BREM")) {
        izbori::Opcije& o = izbori::opcije();
        // Captions are indexed from 0 but the choice is counted from 1, so the second caption,
        // naziv(1), answers to lngOpcija 2. Values 0 and 1 both leave do5god false.
        o.lngBrojOpcija = 2;
        o.naziv(0) = S("Osnovna sredstva");
        o.naziv(1) = S("Sitan inventar do 5 god.");
        o.lngOpcija = 0;
        izbori::Prikazi(o);
        do5god = o.lngOpcija == 2;
    }
    clsSPopisOS().PrebaciKnjigovodstvenoStanje(lngZposId, lngOjId, lngLosId, do5god);
    // The takeover changes the set of lines and not one row, so the whole grid is loaded again.
    Ucitaj();
}

// Returns the print list cut down to the lines in the grid. With a list of 11, 12, 13 and a grid
// showing 13, 11, true gives 13, 11 and false gives 11, 13. A print list that did not open gives a
// closed set.
RecordSet F_SPopis_OS::redoviZaStampu(bool redosledGrida) {
    clsSPopisOS st;
    st.NapuniListuZaStampu(lngZposId);
    RecordSet& l = st.rsLista;
    if (!l.IsOpen()) return RecordSet();
    RecordSet u = RecordSet::napravi(l.definicije());
    const int kljuc = l.indeksPolja(S("Spos_Id"));
    // Full rows by Spos_Id, so either order below can fetch a row without searching the list
    // again.
    QHash<int, QVariantList> redovi;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        QVariantList r;
        for (int i = 0; i < l.FieldCount(); ++i) r << l.value(i);
        redovi.insert(l.value(kljuc).toInt(), r);
    }
    RecordSet prikazani = modRs::PrikazaniRedovi(grid());
    QList<int> ids;
    if (prikazani.IsOpen())
        for (prikazani.MoveFirst(); !prikazani.Eof(); prikazani.MoveNext())
            ids << prikazani.value(S("Spos_ID")).toInt();
    if (redosledGrida) {
        for (const int id : ids)
            if (redovi.contains(id)) u.dodajRed(redovi.value(id));
    } else {
        const QSet<int> vidljivi(ids.begin(), ids.end());
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            if (vidljivi.contains(l.value(kljuc).toInt()))
                u.dodajRed(redovi.value(l.value(kljuc).toInt()));
    }
    u.zavrsiUcitavanje();
    return modRs::KopirajRsUYu(u);
}

namespace {

// The kolicine switch is not filled in here, because only the field list asks the user about it.
rptOSPopis::Postavke postavkePopisaOS(int zposId) {
    clsZPopisOS z;
    z.PostaviSvojstva(zposId);
    const auto yu = [](const QString& t) { return ledger::izvestaji::uYu(t); };
    return {.datum = rptOSPopis::TekstDatuma(z.datDatum.date()),
            .oj = yu(rptOSPopis::MestoPopisa(z.strOjSifra, z.strOjNaziv, z.strLosNaziv)),
            .firma = ledger::izvestaji::DajPodatkeFirme()};
}

}  // namespace

// Each step goes on after a failing one.
void F_SPopis_OS::StampajTerenskuListu() {
    // Both are declared outside the try blocks, so a failed step leaves an empty value for the
    // next one: if the header cannot be read, the rows still go to print.
    RecordSet redovi;
    rptOSPopis::Postavke p;
    try {
        redovi = redoviZaStampu(true);
    } catch (const std::exception&) {
    }
    try {
        p = postavkePopisaOS(lngZposId);
    } catch (const std::exception&) {
    }
    // Asked after the settings are built, since assigning p above would overwrite the answer.
    p.kolicine = modOpsti::PrikaziPoruku(3, 3, kNaslovPopisaOS,
                                         S("@elite li da vide i koli~ine?")) == modOpsti::IzlazDa;
    try {
        Izv_Opsti::PrikaziIzvestaj(rptOSPopis::Teren(p).slozi(redovi),
                                   modStampa::TrenutniStampac());
    } catch (const std::exception&) {
    }
}

// Nothing is caught here, so an exception from either read ends the print before a report appears,
// unlike in StampajTerenskuListu.
void F_SPopis_OS::StampajZaArhivu() {
    const RecordSet redovi = redoviZaStampu(false);
    Izv_Opsti::PrikaziIzvestaj(rptOSPopis::Arhiva(postavkePopisaOS(lngZposId)).slozi(redovi),
                               modStampa::TrenutniStampac());
}

// Rows and columns both come from the grid, so the sheet follows what is on the screen without
// another read of the stored lines.
void F_SPopis_OS::IzveziPopis() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(kNaslovPopisaOS));
}

#undef S

}  // namespace zorel
