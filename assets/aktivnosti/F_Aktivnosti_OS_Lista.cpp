/*
 * Lists the asset activities of a period and lets the user add, change, delete, post and unpost
 * them. Lista copies the rows that aktivnosti_ finds into a set with the register's own fields;
 * after a change, red fetches the one activity the same way, so that only its grid row is
 * refreshed. The actions work on the grid's current row, which is why the batch walks move that
 * row before each step. Selekcija sets the filter members that both Lista and Labele read, so the
 * printed heading names the filters of the list.
 */
#include "assets/aktivnosti/F_Aktivnosti_OS_Lista.h"

#include "assets/NaredniInventarniBrojevi.h"
#include "assets/aktivnosti/F_Aktivnosti_OS_Det.h"
#include "assets/aktivnosti/F_Aktivnosti_OS_Sel.h"
#include "assets/os/clsOS_BUS.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/OdlozenePoruke.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "ui/forma/GridKolone.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

const QString kNaslovAktivnostiOS = S("Aktivnosti OS");
const QString kNaslovKnjizenja = S("Knji`enje");

// The order here is the order in which prepisiAktivnost fills a row. Aos_Id, Os_Id and Oj_Id have
// no grid column; they are carried for the actions on the current row. Inventarni_Broj has room
// for two joined numbers: 20 characters, a dash and 20 more make 41 of its 50.
const forma::PoljeKopije kPoljaAktivnostiList[] = {
    {"Aos_Id", AdoTip::adInteger, 4},
    {"Os_Id", AdoTip::adInteger, 4},
    {"Oj_Id", AdoTip::adInteger, 4},
    {"Taos_Naziv", AdoTip::adVarWChar, 70},
    {"Os_Naziv", AdoTip::adVarWChar, 70},
    {"Aos_Red_Br", AdoTip::adInteger, 4},
    {"Aos_Datum", AdoTip::adDate, 8},
    {"Aos_Kolicina", AdoTip::adInteger, 4},
    {"Aos_Vrednost", AdoTip::adDouble, 8},
    {"Inventarni_Broj", AdoTip::adVarWChar, 50},
    {"Oj_Sifra", AdoTip::adVarWChar, 20},
    {"Aos_Proknjizeno", AdoTip::adBoolean, 1},
    {"Aos_Nabavna_Vrednost", AdoTip::adDouble, 8},
    {"Aos_Otpisana_Vrednost", AdoTip::adDouble, 8},
    {"Trenutna_Vrednost", AdoTip::adDouble, 8},
};

// Gives an empty set; its callers add rows with prepisiAktivnost and then close the loading with
// zavrsiUcitavanje, also when no row was added.
RecordSet noviSkupAktivnosti() {
    QVector<PoljeDefinicija> p;
    for (const forma::PoljeKopije& f : kPoljaAktivnostiList)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// A row of the class's set with the register's fields: the inventory numbers joined, the
// current value computed (`vrednosti`: the three values copied, else left empty).
void prepisiAktivnost(const RecordSet& izvor, RecordSet& rs, bool vrednosti) {
    QVariantList red;
    // Every branch must append exactly one value, because dodajRed gets a bare list and matches it
    // to the fields by position.
    for (const forma::PoljeKopije& f : kPoljaAktivnostiList) {
        const QLatin1String ime(f.ime);
        if (ime == QLatin1String("Inventarni_Broj")) {
            const QString od = DajTekstPolja(izvor.value(S("Aos_Inventarni_Broj")));
            const QString do_ = DajTekstPolja(izvor.value(S("Aos_Inventarni_Broj_Do")));
            // 100 and 105 give "100-105"; without an upper number the result is just "100".
            red << (do_.isEmpty() ? od : od + S("-") + do_);
        } else if (ime == QLatin1String("Trenutna_Vrednost")) {
            // Purchase value less written-off value: 1000 and 400 give 600.
            red << (vrednosti ? QVariant(DajBrojPolja(izvor.value(S("Aos_Nabavna_Vrednost"))) -
                                         DajBrojPolja(izvor.value(S("Aos_Otpisana_Vrednost"))))
                              : QVariant());
        } else if (ime == QLatin1String("Aos_Proknjizeno")) {
            red << DajLogickoPolja(izvor.value(ime));
        } else if (!vrednosti && ime.startsWith(QLatin1String("Aos_")) &&
                   ime.endsWith(QLatin1String("_Vrednost")) &&
                   ime != QLatin1String("Aos_Vrednost")) {
            // Reached by the purchase and written-off values. Aos_Vrednost has the same beginning
            // and ending, but it is the activity's own amount, so the condition lets it through to
            // be copied.
            red << QVariant();
        } else {
            red << izvor.value(ime);
        }
    }
    rs.dodajRed(red);
}

QString uYuAktivnosti(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

}  // namespace

// Needs no window, so opisAktivnostiOS can call it too; the constructor gives the same list to the
// base class. The field names must occur in kPoljaAktivnostiList, the set that the grid shows.
modRs::KoloneGrida F_Aktivnosti_OS_Lista::koloneZaglavljaRegistra() {
    const QString iznos = S("##,##0.00");
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{QString::fromLatin1(polje),
                                  QString::fromLatin1(naslov),
                                  sirina,
                                  true,
                                  modRs::Poravnanje::Opste,
                                  f};
    };
    return {k("Taos_Naziv", "Tip aktivnosti", 1800),
            k("Os_Naziv", "Naziv OS", 2200),
            k("Aos_Red_Br", "Rbr", 500),
            k("Aos_Datum", "Datum", 900, S("dd.MM.yy")),
            k("Aos_Kolicina", "Koli~ina", 700),
            k("Aos_Vrednost", "Vrednost", 1200, iznos),
            k("Inventarni_Broj", "Inv. broj", 1300),
            k("Oj_Sifra", "OJ", 700),
            k("Aos_Proknjizeno", "Knj", 450),
            k("Aos_Nabavna_Vrednost", "Nabavna vrednost", 1300, iznos),
            k("Aos_Otpisana_Vrednost", "Otpisana vrednost", 1300, iznos),
            k("Trenutna_Vrednost", "Trenutna vrednost", 1300, iznos)};
}

F_Aktivnosti_OS_Lista::F_Aktivnosti_OS_Lista(QWidget* parent)
    : Registar({.ime = S("F_Aktivnosti_OS_Lista"),
                .naslov = kNaslovAktivnostiOS,
                .kolone = koloneZaglavljaRegistra(),
                .filteri = {S("Oj_Sifra"), S("Inventarni_Broj"), S("Os_Naziv"), S("Taos_Naziv")},
                .sume = S("Aos_Vrednost,Aos_Nabavna_Vrednost,Aos_Otpisana_Vrednost,"
                          "Trenutna_Vrednost"),
                .naslovStampe = S("Aktivnosti u toku godine"),
                .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Prvi"),
                           S("Prethodni"), S("Sledeci"), S("Zadnji"), S("Stampa"), S("Filter"),
                           S("Selekcija"), S("Sum")}},
               parent) {
    // The list opens on the whole current year, from 1 January to 31 December, until Selekcija
    // changes the period.
    const int godina = Sat::danas().year();
    dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
    dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    // The walks of posting follow the ordinals: the grid keeps that order.
    grid()->horizontalHeader()->setSectionsClickable(false);
    grid()->horizontalHeader()->setSortIndicatorShown(false);
    // The free right is given here, in the handler below and again in keyPressEvent; a change must
    // cover all three for the button and F10 to behave alike.
    if (auto* a = findChild<QAction*>(S("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] { Selekcija(); });
        });
    }
    QMenu* m = meniNaTraci("mnuAktivnosti", "Aktivnosti..");
    // The last text of this and the next two entries is the name of a button from the
    // constructor's list.
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(m, "mnuStampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* knj = meniNaTraci("mnuKnjizenje", "..Knjizenje..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi SVE", [this] { ProknjiziSve(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });
    stavkaMenija(knj, "mnuRasknjiziSve", "Rasknjizi SVE", [this] { RasknjiziSve(); });
    QMenu* alati = meniNaTraci("mnuProgramskiAlati", "..Programski alati..");
    // The tool adds activities, so it asks for the right to add.
    stavkaMenija(
        alati, "mnuUbacivanjeInvBrojeva", "Ubacivanje narednih inventarnih brojeva",
        [this] { UbacivanjeInvBrojeva(); }, PravoKomande::Dodaj);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica osnovnog sredstva", [this] { Kartica(); });
    izlazNaTraci();
}

void F_Aktivnosti_OS_Lista::keyPressEvent(QKeyEvent* e) {
    // F10 is used up here; the return keeps the base class from handling it a second time.
    if (e->key() == Qt::Key_F10) {
        izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] { Selekcija(); });
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

// This and the next two methods read the current grid row, not the database, so their answers
// change with PostaviRed. Methods that need the id after a dialog or a posting keep it in a local
// first.
int F_Aktivnosti_OS_Lista::tekuciId() const { return int(DajBrojPolja0(vrednost(S("Aos_Id")))); }
int F_Aktivnosti_OS_Lista::tekuceSredstvo() const {
    return int(DajBrojPolja0(vrednost(S("Os_Id"))));
}
bool F_Aktivnosti_OS_Lista::tekuciProknjizen() const {
    return DajLogickoPolja(vrednost(S("Aos_Proknjizeno")));
}

// The dialog works on copies of the filters, which come back only when the user confirmed, so a
// cancel leaves filters and list as they were. A new filter needs a line in both blocks, and its
// place in Lista and Labele.
void F_Aktivnosti_OS_Lista::Selekcija() {
    F_Aktivnosti_OS_Sel sel(this);
    sel.lngTaosId = lngTaosId;
    sel.strTaos = strTaos;
    sel.lngOjId = lngOjId;
    sel.strOj = strOj;
    sel.lngKonId = lngKonId;
    sel.strKon = strKon;
    sel.strInvBrojOd = strInvBrojOd;
    sel.strInvBrojDo = strInvBrojDo;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    lngTaosId = sel.lngTaosId;
    strTaos = sel.strTaos;
    lngOjId = sel.lngOjId;
    strOj = sel.strOj;
    lngKonId = sel.lngKonId;
    strKon = sel.strKon;
    strInvBrojOd = sel.strInvBrojOd;
    strInvBrojDo = sel.strInvBrojDo;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    Ucitaj();
}

RecordSet F_Aktivnosti_OS_Lista::Lista() {
    RecordSet rs = noviSkupAktivnosti();
    aktivnosti_.Izlistaj(dtOd, dtDo, lngTaosId, lngOjId, lngKonId, strInvBrojOd, strInvBrojDo);
    if (aktivnosti_.rsLista.IsOpen()) {
        // The sort and the walk run on a clone and not on the class's own set. The order by
        // ordinal is what lets ProknjiziSve go from the first activity to the last.
        RecordSet r = aktivnosti_.rsLista.Clone();
        r.setSort(S("Aos_Red_Br"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) prepisiAktivnost(r, rs, true);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Gives one row or none. Callers test RecordCount before OsveziRed, so an activity that is no
// longer found leaves its grid row unchanged.
RecordSet F_Aktivnosti_OS_Lista::red(int aosId) {
    RecordSet rs = noviSkupAktivnosti();
    aktivnosti_.Vidi(aosId);
    if (aktivnosti_.rsJedno.IsOpen() && !aktivnosti_.rsJedno.Eof())
        prepisiAktivnost(aktivnosti_.rsJedno, rs, true);
    rs.zavrsiUcitavanje();
    return rs;
}

// Returns the id that the dialog holds once closed: the new one after an add, or 0 if an add was
// cancelled, since Dodaj passes 0 in. For a change or a view it is the id given.
int F_Aktivnosti_OS_Lista::otvoriDetalj(int editMod, int aosId) {
    F_Aktivnosti_OS_Det d(this);
    d.EditMod = editMod;
    d.Aos_Id = aosId;
    Modalno::PrikaziModalno(&d);
    return d.Aos_Id;
}

void F_Aktivnosti_OS_Lista::Dodaj() {
    // Asked before the dialog opens, so that nobody fills in an activity that would then be turned
    // away.
    if (!aktivnosti_.MozeDodavanje())
        return void(
            modOpsti::PrikaziPoruku(4, 4, kNaslovAktivnostiOS, S("Imate neproknji`enu aktivnost")));
    const int aosId = otvoriDetalj(2, 0);
    if (aosId < 1) return;
    // A new row takes the columns up to the posted mark; the values stay empty.
    RecordSet rs = noviSkupAktivnosti();
    aktivnosti_.Vidi(aosId);
    if (aktivnosti_.rsJedno.IsOpen() && !aktivnosti_.rsJedno.Eof())
        prepisiAktivnost(aktivnosti_.rsJedno, rs, false);
    rs.zavrsiUcitavanje();
    if (rs.RecordCount() > 0) DodajRed(rs);
}

void F_Aktivnosti_OS_Lista::Izmeni() {
    if (tekuciRed() < 0) return;
    const int aosId = tekuciId();
    otvoriDetalj(1, aosId);
    // The row is read again whether or not the dialog saved, because otvoriDetalj does not tell
    // the two apart.
    const RecordSet r = red(aosId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Aktivnosti_OS_Lista::Vidi() {
    if (tekuciRed() < 0) return;
    otvoriDetalj(0, tekuciId());
}

// A posted activity, or one that may not be changed, stays, silently.
void F_Aktivnosti_OS_Lista::Brisi() {
    // The mark in the grid is tested first, then the class is asked, and the user last. The row
    // leaves the grid only after the deletion has succeeded.
    if (tekuciRed() < 0 || tekuciProknjizen()) return;
    if (!aktivnosti_.MozeIzmena(tekuciId(), tekuceSredstvo())) return;
    if (modOpsti::PrikaziPoruku(3, 3, S("Aktivnost"), S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!aktivnosti_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(S("Aktivnost"), S("Neuspe{no brisanje"));
    UkloniRed();
}

// obnovi is handed on to OsveziRed: a single posting passes true, while the batch passes false and
// calls ObnoviPogled once after its last row.
void F_Aktivnosti_OS_Lista::proknjiziTekuci(bool obnovi) {
    const int aosId = tekuciId();
    if (!aktivnosti_.Proknjizi(aosId)) return;
    // Read back from the class, because posting may change more of the row than its mark.
    const RecordSet r = red(aosId);
    if (r.RecordCount() > 0) OsveziRed(r, obnovi);
}

void F_Aktivnosti_OS_Lista::Proknjizi() {
    if (tekuciRed() < 0) return;
    // When strVrstaDelatnosti is "BREM" an already posted activity is not turned away here but
    // goes to Proknjizi again.
    if (sesija().strVrstaDelatnosti != QLatin1String("BREM") && tekuciProknjizen())
        return void(
            modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenja, S("Aktivnost je ve} proknji`ena")));
    proknjiziTekuci(true);
}

// A walk over the rows in one transaction, each activity a savepoint of it (one that fails is
// undone alone), its messages shown once it has ended; a failed commit is reported and the
// list read again.
void F_Aktivnosti_OS_Lista::uJednomProlazu(const char* clan, const std::function<void()>& prolaz) {
    bool potvrdjeno = false;
    {
        // The inner block fixes the order of endings: the transaction ends inside the try, a
        // failure is reported next, and poruke goes out of scope before the list is read again.
        Poruke::OdlozenePoruke poruke;
        try {
            Transakcija t;
            // An exception from the walk skips Potvrdi, so the transaction ends unconfirmed and
            // potvrdjeno stays false.
            prolaz();
            t.Potvrdi();
            potvrdjeno = true;
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, objectName(), QLatin1String(clan));
        }
    }
    // Rows refreshed during the walk may show marks that were not kept, so the whole grid has to
    // be loaded anew.
    if (!potvrdjeno) Ucitaj();
}

// The unposted rows from the first to the last, which is current afterwards.
void F_Aktivnosti_OS_Lista::ProknjiziSve() {
    if (brojRedova() == 0) return;
    uJednomProlazu("ProknjiziSve", [this] {
        for (int i = 0; i < brojRedova(); ++i) {
            // The next line reads the current row, so the row must be set before it. Posted rows
            // are skipped without a message.
            PostaviRed(i);
            if (!tekuciProknjizen()) proknjiziTekuci(false);
        }
        ObnoviPogled();
    });
    Zadnji();
}

void F_Aktivnosti_OS_Lista::rasknjiziTekuci(bool obnovi) {
    // The batch brings only posted rows here, so this message belongs to the single command.
    if (!tekuciProknjizen())
        return void(
            modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenja, S("Aktivnost nije proknji`ena")));
    const int aosId = tekuciId();
    // The asset is passed along with the activity; a refusal is told to the user as the activity
    // not being the last one.
    if (!aktivnosti_.MozeIzmena(aosId, tekuceSredstvo()))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenja,
                                            S("Aktivnost nije poslednja i ne mo`e se "
                                              "rasknji`iti")));
    if (!aktivnosti_.Rasknjizi(aosId)) return;
    const RecordSet r = red(aosId);
    if (r.RecordCount() > 0) OsveziRed(r, obnovi);
}

void F_Aktivnosti_OS_Lista::Rasknjizi() {
    if (tekuciRed() < 0) return;
    rasknjiziTekuci(true);
}

// The posted rows from the last back to the first, which is current afterwards: an asset's
// later activities go first.
void F_Aktivnosti_OS_Lista::RasknjiziSve() {
    if (brojRedova() == 0) return;
    uJednomProlazu("RasknjiziSve", [this] {
        // Ordinals 4, 5 and 6 of one asset are taken as 6, 5, 4. The other way round, MozeIzmena
        // could refuse 4 while 5 and 6 are still posted.
        for (int i = brojRedova() - 1; i >= 0; --i) {
            PostaviRed(i);
            if (tekuciProknjizen()) rasknjiziTekuci(false);
        }
        ObnoviPogled();
    });
    Prvi();
}

void F_Aktivnosti_OS_Lista::Kartica() {
    // Without an asset there is no card to show.
    if (tekuciRed() < 0 || tekuceSredstvo() == 0) return;
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(S("F_OS_Kartica")));
    if (!k) return modMetod::MeniNijeDefinisan();
    // The form is made by name, so its inputs travel as properties and must be set before it is
    // shown. setProperty accepts an unknown name without complaint, so these names have to match
    // the form's exactly.
    k->setProperty("lngOsId", tekuceSredstvo());
    k->setProperty("lngOjId", int(DajBrojPolja0(vrednost(S("Oj_Id")))));
    Modalno::PrikaziModalno(k.get());
}

// Builds the heading lines of the print, one for each filter in use. Rbr counts only the lines
// written: with just a period and an account set, they are numbered 1 and 2.
RecordSet F_Aktivnosti_OS_Lista::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    // Inside this method the local red hides the member function of the same name.
    const auto red = [&](const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(S("Rbr"), ++rbr);
        rs.setValue(S("Labela"), QLatin1String(labela));
        rs.setValue(S("Tekst"), uYuAktivnosti(tekst));
        rs.Update();
    };
    const auto dan = [](const QDateTime& d) {
        // A date on this day or before it means that side of the period is open, so it is left out
        // of the heading.
        return d.isValid() && d.date() > QDate(1899, 12, 30);
    };
    if (lngTaosId >= 1) red("Tip aktivnosti:", strTaos);
    if (dan(dtOd) || dan(dtDo)) {
        QString period;
        if (dan(dtOd)) period += S(" Od: ") + dtOd.toString(S("dd.MM.yyyy"));
        if (dan(dtDo)) period += S("  Do: ") + dtDo.toString(S("dd.MM.yyyy"));
        // The parts begin with blanks to keep them apart when both are present; trimming removes
        // the one in front, also when only "Do:" is there.
        red("Za razdoblje:", period.trimmed());
    }
    if (!strInvBrojOd.isEmpty()) red("Inventarni broj:", strInvBrojOd + S(";"));
    if (!strInvBrojDo.isEmpty()) red("Inventarni broj do:", strInvBrojDo + S(";"));
    if (lngOjId > 0) red("Organizaciona jedinica:", strOj);
    if (lngKonId > 0) red("Konto:", strKon);
    // Back to the first line, since adding left the set at the last one.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Landscape, "Odgovorno lice" in the second of the four signature places.
void F_Aktivnosti_OS_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows are taken from the grid and not queried again, so the print follows what is on the
    // screen.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), opis().naslovStampe, Labele(), opis().sume, true, {}, {}, 2,
                            true, S("x"), S("Odgovorno lice"));
}

// ---- The following inventory numbers

void F_Aktivnosti_OS_Lista::UbacivanjeInvBrojeva() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    clsOS_BUS os;
    os.Vidi(tekuceSredstvo(), QDateTime(), 0);
    // An object of its own holds the pattern activity, apart from aktivnosti_, which adds the new
    // ones below.
    clsAktivnosti_OS akt;
    akt.Vidi(tekuciId());
    // Both the asset and the activity must be found: one gives the starting number, the other the
    // values to repeat.
    if (!os.rsJedno.IsOpen() || os.rsJedno.Eof() || !akt.rsJedno.IsOpen() || akt.rsJedno.Eof())
        return;
    const AktivnostOS uzor = zapis::izReda(akt.rsJedno, kAktivnostOS);
    // This year's highest ordinal of every firm (the table has no firm column) plus 1.
    const int prvi = DajSledeciBroj(S("Aktivnosti_OS"), S("Aos_Red_Br"));
    // Counting starts from the asset's own inventory number, not from the one on the activity.
    // With 120 there, prvi 58 and a count of 2, asset 121 gets ordinal 58 and asset 122 gets 59.
    const bool radjeno = assets::NaredniInventarniBrojevi(
        uYuAktivnosti(DajTekstPolja(akt.rsJedno.value(S("Os_Naziv")))),
        DajTekstPolja(os.rsJedno.value(S("Os_Inventarni_Broj"))), prvi,
        [&](int osId, const QString& broj, int redBr) {
            // Each new activity starts as a full copy of the pattern, so its type, date, amounts
            // and note are repeated; the lines below replace what belongs to the single asset.
            AktivnostOS z = uzor;
            z.lngOsId = osId;
            z.lngRedBr = redBr;
            z.strInventarniBroj = broj;
            // The copy stands for one inventory number, so an upper number of the pattern must not
            // be carried over.
            z.strInventarniBrojDo.clear();
            aktivnosti_.Dodaj(z);
        });
    // False means the user gave up before the first add, so the list needs no reading.
    if (radjeno) Ucitaj();
}

#undef S

}  // namespace zorel
