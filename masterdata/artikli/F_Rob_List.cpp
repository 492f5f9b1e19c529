/*
 * Drives a grid of articles by pairing the user's actions with one shared clsRoba object, roba_.
 * Lista() loads the rows through it under the kept selection fields; adding, changing and typing a
 * price load one article into it with PostaviSvojstva() and then either store it or build a
 * one-row record set for the grid. Bulk tools collect ids from the grid in its shown order and
 * hand them to AlatiRobe; those that change articles then read the list again. Since roba_ holds
 * the last article loaded, red() must directly follow a successful load.
 */
#include "masterdata/artikli/F_Rob_List.h"

#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/artikli/AlatiRobe.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/artikli/F_Roba_Sel.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/katalog/clsSys.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovRobList = S("Roba");

// Field names here must match those of the loaded record set, and kKoloneReda must carry every
// column listed, because a row built by red() takes its values from that second list.
Registar::Opis opisRegistra() {
    Registar::Opis o{.ime = S("F_Rob_List"), .naslov = kNaslovRobList};
    o.kolone = {
        {S("Rob_Sifra"), S("[ifra"), 700},
        {S("Rob_Sifra_Dob"), S("[ifra dob."), 900},
        {S("Rob_Stara_Sifra"), S("Pomo}na {ifra"), 900},
        {S("Rob_NAZIV"), S("Naziv"), 3500},
        {S("Jm_Oznaka"), S("Jm"), 500},
        {S("Rob_Cena"), S("Cena  (din)"), 1100, true, modRs::Poravnanje::Desno, S("##,##0.00")},
        {S("Rob_Cena_Eur"), S("Cena  (eur)"), 1100, true, modRs::Poravnanje::Desno, S("##,##0.00")},
        {S("Por_Stopa"), S("PDV"), 500},
        {S("Tr_Oznaka"), S("Tip"), 500},
        {S("Pl_Naziv"), S("Proizvo|a~"), 2000},
        {S("Drz_Naziv"), S("Dr`ava porekla"), 1500},
        {S("Grp_Naziv"), S("Grupa"), 1500},
        {S("Rob_Ima_Porez"), S("Porez"), 500},
        {S("Rob_Bar_Kod"), S("Bar-kod"), 1300},
        {S("Rob_JKL_Oznaka"), S("JKL Oznaka"), 1000},
        {S("Rob_Aktivna"), S("Akt"), 400},
        {S("Rob_Lek"), S("Lek"), 400},
        {S("Rob_Pozitivna_Lista"), S("Poz"), 400}};
    // Eleven of the eighteen columns can be filtered, each of them also shown above. The two
    // prices, the tax columns and the three flag columns are left out.
    o.filteri = {S("Rob_Sifra"), S("Rob_Sifra_Dob"), S("Rob_Stara_Sifra"), S("Rob_NAZIV"),
                 S("Jm_Oznaka"), S("Tr_Oznaka"),     S("Pl_Naziv"),        S("Drz_Naziv"),
                 S("Grp_Naziv"), S("Rob_Bar_Kod"),   S("Rob_JKL_Oznaka")};
    o.bezPraznog = S("Rob_Sifra");
    o.dugmad = {S("Dodaj"),     S("Izmeni"),  S("Brisi"), S("Vidi"),   S("Sort"),
                S("Selekcija"), S("Filter"),  S("Trazi"), S("Stampa"), S("Prvi"),
                S("Prethodni"), S("Sledeci"), S("Zadnji")};
    // RedIzmenjen() ignores a change in a field other than Rob_Cena, so a column added here also
    // needs its own storing code there.
    o.izmenljiva = {S("Rob_Cena")};
    return o;
}

// The register's columns of an article row, by the load's names.
const char* const kKoloneReda[] = {"Jm_Id",          "Tr_Id",
                                   "Grp_Id",         "Rob_Sifra",
                                   "Rob_Sifra_Dob",  "Rob_Stara_Sifra",
                                   "Rob_NAZIV",      "Jm_Oznaka",
                                   "Rob_Cena",       "Rob_Cena_Eur",
                                   "Por_Stopa",      "Pl_Naziv",
                                   "Drz_Naziv",      "Grp_Naziv",
                                   "Rob_Ima_Porez",  "Rob_Fiksan",
                                   "Tr_Oznaka",      "Rob_Bar_Kod",
                                   "Rob_JKL_Oznaka", "Rob_Aktivna",
                                   "Rob_Lek",        "Rob_Pozitivna_Lista"};

}  // namespace

// The base constructor runs first with the description; napraviMeni() then looks up actions by
// name, so it cannot run before the frame exists.
F_Rob_List::F_Rob_List(QWidget* parent) : Registar(opisRegistra(), parent) { napraviMeni(); }

// rootPath() already ends with a slash, so the rest is appended without one: on Windows "C:/"
// gives C:\Zorel\Excel\kordo.txt.
QString F_Rob_List::FajlUvoza() {
    return QDir::toNativeSeparators(QDir::rootPath() + S("Zorel/Excel/kordo.txt"));
}

QString F_Rob_List::FajlFiskalnog() {
    return QDir::toNativeSeparators(QDir::rootPath() + S("Zorel/Artikli.txt"));
}

// An item's last argument is either the name of a frame command, as "Dodaj", or a lambda calling a
// method of this class. The object names matter: Show() finds mnuResifriranje and mnuKopiranje by
// them, and a renamed item would keep its visibility without an error.
void F_Rob_List::napraviMeni() {
    // The command stays reachable through the "Postavka" menu built below. findChild() gives null
    // when there is no such action, hence the tests here and on the next lookup.
    if (auto* kolone = findChild<QAction*>(S("Kolone"))) kolone->setVisible(false);
    if (auto* sel = findChild<QAction*>(S("Selekcija")))
        connect(sel, &QAction::triggered, this, &F_Rob_List::mnuSelekcija_Click);

    QMenu* roba = meniNaTraci("mnuRoba", "Roba..");
    stavkaMenija(roba, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(roba, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(roba, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(roba, "mnuVidi", "Vidi", "Vidi");
    roba->addSeparator();
    QMenu* izvoz = roba->addMenu(S("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    // addMenu() returns a menu without an object name, and the entry seen in the parent menu is
    // its menuAction(), a separate object, so the name is set on that.
    izvoz->menuAction()->setObjectName(S("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(izvoz, "mnuFiskalni", "Za fiskalni stampac Iskra S-29",
                 [this] { mnuFiskalni_Click(); });
    QMenu* uvoz = roba->addMenu(S("Uvoz"));
    uvoz->menuAction()->setObjectName(S("mnuUvoz"));
    stavkaMenija(uvoz, "mnuUvozTeksta", "Iz tekstualnog fajla", [this] { mnuUvozTeksta_Click(); });
    stavkaMenija(uvoz, "mnuUvozExcela", "Iz Excel-a", [this] { mnuUvozExcela_Click(); });
    roba->addSeparator();
    stavkaMenija(roba, "mnuStampa", "Stampa", "Stampa");
    roba->addSeparator();
    stavkaMenija(
        roba, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuCeneIzEvra", "Promena dinarskih cena na osnovu cena u evrima",
                 [this] { mnuCeneIzEvra_Click(); });
    stavkaMenija(alati, "mnuPovecanjeCena", "Procentualno povecanje cene svih roba",
                 [this] { mnuPovecanjeCena_Click(); });
    stavkaMenija(alati, "mnuResifriranje", "Resifriranje roba",
                 [this] { mnuResifriranje_Click(); });
    stavkaMenija(alati, "mnuKopiranje", "Preuzimanje sifarnika drugog komitenta",
                 [this] { mnuKopiranje_Click(); });

    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuEtikete", "Gestra - tip 1", [this] { mnuEtikete_Click(); });
    stavkaMenija(izvestaji, "mnuEtiketa", "Gestra - tip 1 - pojedinacno",
                 [this] { mnuEtiketa_Click(); });

    QMenu* pregledi = meniNaTraci("mnuPregledi", "..Pregledi..", PravoKomande::Vidi);
    stavkaMenija(pregledi, "mnuPodaciDeca", "Podaci deca", [this] { mnuPodaciDeca_Click(); });

    QMenu* postavka = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    stavkaMenija(postavka, "mnuKolone", "Kolone", "Kolone");

    izlazNaTraci();
}

// Both items are settled on every call and before the base shows the form, so a changed service
// mode or number of firms takes effect the next time Show() runs.
void F_Rob_List::Show() {
    // Re-coding in the service mode only; the copy only when the database keeps several firms.
    if (auto* a = findChild<QAction*>(S("mnuResifriranje")))
        a->setVisible(sesija().blnServisniRezim);
    if (auto* a = findChild<QAction*>(S("mnuKopiranje"))) {
        clsKomitent k;
        // The order of the tests matters: the count is asked only of a list that was loaded and is
        // open. With one firm there is no other catalogue to copy, so the item needs at least two
        // rows.
        a->setVisible(k.Izlistaj() && k.rsLista.IsOpen() && k.rsLista.RecordCount() > 1);
    }
    Registar::Show();
}

// Reads the public selection fields at the moment of the call, so whoever changes them has to do
// so before the list is loaded again.
RecordSet F_Rob_List::Lista() {
    UslovRobe u;
    u.trId = lngTrId;
    u.plIdProizvodjac = lngPlId;
    u.grpId = lngGrpId;
    u.bezKnjiga = sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA");
    u.planTroskova = bytUgovori;
    roba_.NapuniListu(u);
    RecordSet rs = roba_.rsLista;
    if (rs.IsOpen() && rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// A row added by red(true) has no Rob_Id field, only its id as text in Temp_Id. For such a row
// Rob_Id reads as 0 and a Temp_Id of "57" gives 57. Callers treat 0 as no article and stop.
int F_Rob_List::tekuciRobId() const {
    if (tekuciRed() < 0) return 0;
    const int id = vrednost(S("Rob_Id")).toInt();
    return id > 0 ? id : int(modStandardneFunkcije::DajBrojPolja(vrednost(S("Temp_Id"))));
}

// A negative `od` counts as 0, so passing tekuciRed() when no row is current covers the whole
// list. With five rows, od = 2 gives the ids of rows 2, 3 and 4.
QVector<int> F_Rob_List::prikazaniIdovi(int od) const {
    QVector<int> ids;
    const QAbstractItemModel* m = grid()->model();
    int kId = -1, kTemp = -1;
    // Columns are found by the field name kept in the header, not by position, and letter case is
    // ignored.
    for (int k = 0; k < m->columnCount(); ++k) {
        const QString p = m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
        if (p.compare(S("Rob_Id"), Qt::CaseInsensitive) == 0) kId = k;
        if (p.compare(S("Temp_Id"), Qt::CaseInsensitive) == 0) kTemp = k;
    }
    if (kId < 0) return ids;
    for (int r = std::max(od, 0); r < brojRedova(); ++r) {
        const int id = m->index(r, kId).data(Qt::EditRole).toInt();
        // One entry is added per row even when no id is found, so the result can contain 0; its
        // length always equals the number of rows walked.
        ids.push_back(id > 0 || kTemp < 0 ? id
                                          : int(modStandardneFunkcije::DajBrojPolja(
                                                m->index(r, kTemp).data(Qt::EditRole))));
    }
    return ids;
}

// Gives back the form's Rob_Id as it stands after closing, which is how Dodaj() learns the id of a
// new article; -1 means the form could not be made. The modes used here are 2 to add, 1 to change
// and 0 to view.
int F_Rob_List::prikaziDetalj(int editMod, int robId) {
    // Must be asked before NapraviFormu(), which may hand back a form that is already open;
    // afterwards the two cases could not be told apart.
    const QWidget* otvorena = modMetod::OtvorenaForma(S("F_Rob_Det"));
    QObject* o = modMetod::NapraviFormu(S("F_Rob_Det"));
    if (!o) {
        modMetod::MeniNijeDefinisan();
        return -1;
    }
    // Deletes the form on return only if it was made by this call; an instance that was already
    // open stays alive. The id is read into the return value before the deletion.
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    o->setProperty("EditMod", editMod);
    o->setProperty("Rob_Id", robId);
    Modalno::PrikaziModalno(o);
    return o->property("Rob_Id").toInt();
}

// Builds a one-row record set from roba_.rsJedno. A new row gets Temp_Id, Jm_Id and Tr_Id as well;
// a row refreshed in place goes without these three, so the grid's own values for them are not
// touched from here.
RecordSet F_Rob_List::red(bool novi) const {
    const RecordSet& j = roba_.rsJedno;
    QVector<PoljeDefinicija> polja;
    if (novi) polja.push_back({S("Temp_Id"), AdoTip::adVarWChar, 30});
    for (const char* k : kKoloneReda) {
        if (!novi && (QLatin1String(k) == QLatin1String("Jm_Id") ||
                      QLatin1String(k) == QLatin1String("Tr_Id")))
            continue;
        // A field that the load does not carry still gets a place, defined as text, so the set of
        // columns does not depend on the load.
        const int i = j.indeksPolja(QLatin1String(k));
        polja.push_back(i >= 0 ? j.definicija(i)
                               : PoljeDefinicija{QLatin1String(k), AdoTip::adVarWChar, 255});
    }
    RecordSet r = RecordSet::napravi(polja);
    r.AddNew();
    for (int i = 0; i < r.FieldCount(); ++i) {
        const QString ime = r.definicija(i).ime;
        if (ime == QLatin1String("Temp_Id")) {
            r.setValue(i, QString::number(roba_.lngRobId));
            continue;
        }
        QVariant v = j.value(ime);
        // In a new row a group of 0 and a tax rate of 0 or less become null, so they count as no
        // value instead of a zero: a rate of 0 is emptied, 20 stays. A refreshed row keeps the
        // stored numbers.
        if (novi && ime == QLatin1String("Grp_Id") && v.toInt() == 0) v = QVariant();
        if (novi && ime == QLatin1String("Por_Stopa") && v.toDouble() <= 0) v = QVariant();
        r.setValue(i, v);
    }
    r.Update();
    r.MoveFirst();
    return r;
}

// Both a dialog closed without a saved article (0) and a form that could not be made (-1) fail the
// first test, so no row is added.
void F_Rob_List::Dodaj() {
    const int robId = prikaziDetalj(2, 0);
    if (robId > 0 && roba_.PostaviSvojstva(robId)) DodajRed(red(true));
}

void F_Rob_List::Izmeni() {
    const int robId = tekuciRobId();
    if (robId <= 0) return;
    prikaziDetalj(1, robId);
    // Saved or not, the row shows what is stored.
    if (roba_.PostaviSvojstva(robId)) OsveziRed(red(false));
}

void F_Rob_List::Vidi() {
    const int robId = tekuciRobId();
    if (robId > 0) prikaziDetalj(0, robId);
}

void F_Rob_List::Brisi() {
    const int robId = tekuciRobId();
    if (robId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRobList, S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The grid row goes only after the stored article is gone; on failure the error is shown and
    // the row stays, matching what is still stored.
    if (!roba_.Brisi(robId))
        return modOpsti::PrikaziGresku(kNaslovRobList, S("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Rob_List::RedIzmenjen(RecordSet& r, const QString& polje) {
    if (polje.compare(S("Rob_Cena"), Qt::CaseInsensitive) != 0) return;
    // The id comes from the edited record itself, not from the grid's current row, which may be
    // another one by the time the change is reported.
    const int robId = AlatiRobe::IdReda(r);
    if (robId <= 0 || !roba_.PostaviSvojstva(robId)) return;
    // Only the price: the other values as stored.
    roba_.dblCena = modStandardneFunkcije::DajBrojPolja(r.value(S("Rob_Cena")));
    // The load above has to come before the new price is set, since it fills dblCena with the old
    // one. Skipping it would write the fields of whichever article roba_ held last.
    roba_.Izmeni(robId);
}

// Lines are numbered as they are added, so there are no gaps: with only a group selected, "Grupa:"
// gets Rbr 1. A selected type or group that cannot be found adds no line, and with no selection
// the set is empty.
RecordSet F_Rob_List::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    auto linija = [&](const QString& labela, const QString& tekst) {
        l.AddNew();
        l.setValue(S("Rbr"), ++rbr);
        l.setValue(S("Labela"), labela);
        l.setValue(S("Tekst"), tekst);
        l.Update();
    };
    if (lngTrId > 0) {
        clsTipRobe tip;
        tip.Vidi(lngTrId);
        if (tip.rsJedno.IsOpen() && tip.rsJedno.RecordCount() > 0) {
            tip.rsJedno.MoveFirst();
            linija(S("Tip:"), DajTekstPolja(tip.rsJedno.value(S("Tr_NAZIV"))));
        }
    }
    if (lngGrpId > 0) {
        clsGrp g;
        if (g.PostaviSvojstva(lngGrpId)) linija(S("Grupa:"), g.strNaziv);
    }
    if (l.RecordCount() > 0) l.MoveFirst();
    return l;
}

// The position before printing is not kept. This matters to the tools that start from the current
// row: run right after printing, they begin at the first row.
void F_Rob_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Rob_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

// The dialog starts from the present selection, and the five fields are copied back only when it
// was confirmed, so closing it otherwise leaves both selection and list as they were. F10 and the
// toolbar action both lead here.
void F_Rob_List::mnuSelekcija_Click() {
    F_Roba_Sel sel;
    sel.lngTrId = lngTrId;
    sel.lngGrpId = lngGrpId;
    sel.lngPlId = lngPlId;
    sel.strProizvodjac = strProizvodjac;
    sel.bytUgovori = bytUgovori;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    lngTrId = sel.lngTrId;
    lngGrpId = sel.lngGrpId;
    lngPlId = sel.lngPlId;
    strProizvodjac = sel.strProizvodjac;
    bytUgovori = sel.bytUgovori;
    Ucitaj();
    Prvi();
}

void F_Rob_List::mnuPodaciDeca_Click() {
    const int robId = tekuciRobId();
    if (robId <= 0) return;
    // Errors are reported here because Qt does not support exceptions leaving a slot and passing
    // through its event loop.
    try {
        clsSys().IzlistajDecu(S("Roba"), robId);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, S("F_Rob_List"), S("mnuPodaciDeca_Click"));
    }
}

// The second argument is the article id: 0 asks for labels without naming one article, while
// mnuEtiketa_Click() passes the current row's id in the same place.
void F_Rob_List::mnuEtikete_Click() {
    modStampa::StampajEtikete(0, 0, 0, 0, 0);
    raise();
    activateWindow();
}

void F_Rob_List::mnuEtiketa_Click() {
    const int robId = tekuciRobId();
    if (robId > 0) modStampa::StampajEtikete(0, robId, 0, 0, 0);
}

void F_Rob_List::mnuFiskalni_Click() {
    QString putanja = modStandardneFunkcije::IzaberiNoviExcelFajl(S(".txt"));
    if (putanja.isEmpty()) putanja = FajlFiskalnog();
    // From the shown current row to the end, in the order shown.
    const QVector<int> ids = prikazaniIdovi(tekuciRed());
    // The rows are built from a fresh load of each article, because the tax rate id Por_Id is not
    // among the register's columns.
    RecordSet prikazani = RecordSet::napravi({{S("Rob_Id"), AdoTip::adInteger, 4},
                                              {S("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                              {S("Rob_NAZIV"), AdoTip::adVarWChar, 250},
                                              {S("Jm_Oznaka"), AdoTip::adVarWChar, 20},
                                              {S("Por_Id"), AdoTip::adInteger, 4}});
    for (int id : ids) {
        // An article that cannot be loaded is skipped, so the export can hold fewer articles than
        // the grid shows.
        if (!roba_.PostaviSvojstvaZaMaloprodaju(id)) continue;
        prikazani.AddNew();
        prikazani.setValue(S("Rob_Id"), id);
        prikazani.setValue(S("Rob_Sifra"), roba_.strSifra);
        prikazani.setValue(S("Rob_NAZIV"), roba_.strNaziv);
        prikazani.setValue(S("Jm_Oznaka"), roba_.strJmOznaka);
        prikazani.setValue(S("Por_Id"), roba_.lngPorId);
        prikazani.Update();
    }
    if (prikazani.RecordCount() > 0) prikazani.MoveFirst();
    AlatiRobe::IzveziZaFiskalni(prikazani, sesija().lngSirinaFiskalnogIsecka, putanja);
    Prvi();
}

void F_Rob_List::mnuUvozTeksta_Click() {
    const AlatiRobe::RezultatUvoza r = AlatiRobe::UveziIzFajla(FajlUvoza());
    if (r.uspeh)
        modOpsti::PrikaziPoruku(1, 4, S("Prenos"), S("Gotovo"));
    else
        modOpsti::PrikaziGresku(S("Prenos"), AlatiRobe::PorukaUvoza(r));
}

// The list is read again before moving, so the last row is looked for among the rows that include
// the import.
void F_Rob_List::mnuUvozExcela_Click() {
    roba_.UvozRobeIzExcela();
    Ucitaj();
    Zadnji();
}

// Any answer but 7 counts as consent, whereas Brisi() goes on only with IzlazDa.
bool F_Rob_List::potvrdi(const QString& naslov, const QString& tekst) {
    return modOpsti::PrikaziPoruku(3, 3, naslov, tekst + S(" ") + S("Jeste li sigurni ?")) != 7;
}

void F_Rob_List::mnuResifriranje_Click() {
    // Hiding the menu item is not enough: the method is invokable by name, so the mode is tested
    // again here.
    if (!sesija().blnServisniRezim) return;
    if (!potvrdi(S("Re{ifriranje"), S("Program }e sada robama dodeliti nove {ifre. "))) return;
    AlatiRobe::Resifriraj(prikazaniIdovi(0));
    Ucitaj();
    Prvi();
}

void F_Rob_List::mnuPovecanjeCena_Click() {
    if (!potvrdi(kNaslovRobList, S("Program }e sada promeniti cene roba. "))) return;
    // broj() gives a reference to an object shared by all callers. Title, text and number are
    // therefore reset before each use; otherwise a dialog closed without input could return the
    // number from an earlier call.
    izbori::Broj& b = izbori::broj();
    b.strNaslov = S("Procenat: ");
    b.strBroj.clear();
    b.dblBroj = 0;
    izbori::Prikazi(b);
    const double p = b.dblBroj;
    if (p == 0) return;
    // Covers the current row and those below it: with ten rows and row 4 current, rows 4 to 9
    // change and 0 to 3 do not. A negative percentage is passed on as it is; only 0 ends the
    // action.
    AlatiRobe::PovecajCene(prikazaniIdovi(tekuciRed()), p);
    Ucitaj();
}

void F_Rob_List::mnuCeneIzEvra_Click() {
    if (!potvrdi(kNaslovRobList, S("Program }e sada promeniti cene roba. "))) return;
    izbori::Broj& b = izbori::broj();
    b.strNaslov = S("Kurs: ");
    b.strBroj = report::formatirajBroj(0, S("##,##0.00"));
    b.dblBroj = 0;
    izbori::Prikazi(b);
    const double kurs = b.dblBroj;
    if (kurs == 0) return;
    // Takes every shown row wherever the current one is, unlike the percentage raise. A rate of 0
    // has already ended the action, so prices are never computed from it.
    AlatiRobe::CeneIzEvra(prikazaniIdovi(0), kurs);
    Prvi();
    Ucitaj();
}

void F_Rob_List::mnuKopiranje_Click() {
    QObject* o = modMetod::NapraviFormu(S("F_Komitenti_Izbor"));
    if (!o) return modMetod::MeniNijeDefinisan();
    const std::unique_ptr<QObject> vlasnik(o);
    Modalno::PrikaziModalno(o);
    // Kom_Id must be read while the form still lives, since vlasnik deletes it on return. A value
    // below 1 means no firm was chosen, and nothing is copied.
    const int komId = o->property("Kom_Id").toInt();
    if (komId < 1) return;
    roba_.KopiranjeSifarnika(komId);
    Ucitaj();
}

// F10 is accepted and not passed on; all other keys keep the frame's handling.
void F_Rob_List::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        mnuSelekcija_Click();
        e->accept();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel

#undef S
