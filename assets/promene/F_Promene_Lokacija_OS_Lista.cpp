/*
 * Fills a grid with location changes, runs commands on its current row and prints the list. Lista
 * reads everything the selection admits and red reads one change by id; both build rows through
 * prepisiPromenu from one field table, so a row read again fits the loaded grid. The selection
 * members are shared: the constructor sets the period, a confirmed Selekcija replaces them all and
 * reloads, and Lista, Labele and ZbirnoPoIzvoru read them. Changes go through promene_ first and
 * the grid follows, by a fresh read of the row, its removal or a reload.
 */
#include "assets/promene/F_Promene_Lokacija_OS_Lista.h"

#include "assets/NaredniInventarniBrojevi.h"
#include "assets/os/clsOS_BUS.h"
#include "assets/promene/F_Promene_Lokacija_OS_Det.h"
#include "assets/promene/F_Promene_Lokacija_OS_Sel.h"
#include "assets/promene/rptPromeneLokacijaOS.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/forma/GridKolone.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

const QString kNaslovPromenaList = S("Promene lokacija OS");
const QString kNaslovPromene = S("Promene lokacije");

// The order here is the order in which prepisiPromenu appends values, and both sides loop over
// this table, so a field is added in this one place. Plos_Id, Os_Id and Oj_Id_Izvor have no grid
// column but must stay: tekuciId, Kartica and UbacivanjeNiza read them from the current row.
const forma::PoljeKopije kPoljaPromenaList[] = {
    {"Plos_Id", AdoTip::adInteger, 4},
    {"Os_Id", AdoTip::adInteger, 4},
    {"Oj_Id_Izvor", AdoTip::adInteger, 4},
    {"Oj_Id_Ponor", AdoTip::adInteger, 4},
    {"Os_Inventarni_Broj", AdoTip::adVarWChar, 30},
    {"Os_Naziv", AdoTip::adVarWChar, 100},
    {"Oj_Izvor", AdoTip::adVarWChar, 100},
    {"Oj_Ponor", AdoTip::adVarWChar, 100},
    {"Lok_Izvor", AdoTip::adVarWChar, 100},
    {"Lok_Ponor", AdoTip::adVarWChar, 100},
    {"Plos_Red_Br", AdoTip::adInteger, 4},
    {"Plos_Br_Dok", AdoTip::adVarWChar, 30},
    {"Plos_Datum", AdoTip::adDate, 8},
    {"Plos_Kolicina", AdoTip::adInteger, 4},
    {"Plos_Proknjizeno", AdoTip::adBoolean, 1},
    {"Plos_Nabavna_Vrednost", AdoTip::adDouble, 8},
    {"Plos_Otpisana_Vrednost", AdoTip::adDouble, 8},
    {"Trenutna_Vrednost", AdoTip::adDouble, 8},
};

// Lista and red both start from this empty set, which gives their rows the same fields in the same
// order.
RecordSet noviSkupPromena() {
    QVector<PoljeDefinicija> p;
    for (const forma::PoljeKopije& f : kPoljaPromenaList)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// A row of the class's list with the register's fields, the current value computed.
void prepisiPromenu(const RecordSet& izvor, RecordSet& rs) {
    // Values are positional: the n-th one appended belongs to the n-th entry of kPoljaPromenaList,
    // so no branch below may skip a field.
    QVariantList red;
    for (const forma::PoljeKopije& f : kPoljaPromenaList) {
        const QLatin1String ime(f.ime);
        // This field is calculated, not read from the source: a purchase value of 1000 with 400
        // written off gives 600.
        if (ime == QLatin1String("Trenutna_Vrednost"))
            red << DajBrojPolja(izvor.value(S("Plos_Nabavna_Vrednost"))) -
                       DajBrojPolja(izvor.value(S("Plos_Otpisana_Vrednost")));
        else if (ime == QLatin1String("Plos_Proknjizeno"))
            red << DajLogickoPolja(izvor.value(ime));
        else
            red << izvor.value(ime);
    }
    rs.dodajRed(red);
}

// The order matters: UnicodeUWin runs first and WinUYu works on its result. Labele and
// UbacivanjeNiza pass their texts through here.
QString uYuPromene(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

}  // namespace

// Static because the constructor needs it before the register exists and opisPromeneLokacije calls
// it without one. The first argument of k must match a name in kPoljaPromenaList; the last, when
// given, is the display format.
modRs::KoloneGrida F_Promene_Lokacija_OS_Lista::koloneZaglavljaRegistra() {
    const QString iznos = S("##,##0.00");
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{QString::fromLatin1(polje),
                                  QString::fromLatin1(naslov),
                                  sirina,
                                  true,
                                  modRs::Poravnanje::Opste,
                                  f};
    };
    return {k("Plos_Red_Br", "Rbr", 500),
            k("Plos_Br_Dok", "Br. dok.", 1000),
            k("Plos_Datum", "Datum", 900, S("dd.MM.yy")),
            k("Os_Inventarni_Broj", "Inv. broj", 1000),
            k("Os_Naziv", "Naziv OS", 2200),
            k("Plos_Kolicina", "Koli~ina", 700),
            k("Oj_Izvor", "OJ - izvor", 1500),
            k("Lok_Izvor", "Lokacija - izvor", 1500),
            k("Oj_Ponor", "OJ - ponor", 1500),
            k("Lok_Ponor", "Lokacija - ponor", 1500),
            k("Plos_Nabavna_Vrednost", "Nabavna vrednost", 1300, iznos),
            k("Plos_Otpisana_Vrednost", "Otpisana vrednost", 1300, iznos),
            k("Trenutna_Vrednost", "Trenutna vrednost", 1300, iznos),
            k("Plos_Proknjizeno", "Knj", 450)};
}

// Stampaj hands these names to the print alone; the grid keeps both location columns.
QString F_Promene_Lokacija_OS_Lista::izostavljeneKolone() {
    return sesija().strVrstaDelatnosti == QLatin1String("BREM") ? S("Lok_Izvor,Lok_Ponor")
                                                                : QString();
}

F_Promene_Lokacija_OS_Lista::F_Promene_Lokacija_OS_Lista(QWidget* parent)
    : Registar({.ime = S("F_Promene_Lokacija_OS_Lista"),
                .naslov = kNaslovPromenaList,
                .kolone = koloneZaglavljaRegistra(),
                .filteri = {S("Plos_Br_Dok"), S("Os_Inventarni_Broj"), S("Os_Naziv"), S("Oj_Izvor"),
                            S("Oj_Ponor"), S("Lok_Izvor"), S("Lok_Ponor")},
                .sume = S("Plos_Nabavna_Vrednost,Plos_Otpisana_Vrednost,Trenutna_Vrednost"),
                .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Prvi"),
                           S("Prethodni"), S("Sledeci"), S("Zadnji"), S("Stampa"), S("Filter"),
                           S("Selekcija"), S("Sum"), S("Trazi"), S("Sort")}},
               parent) {
    // The starting period is the whole current year, for example 1 January to 31 December 2024,
    // both ends at midnight. The units and inventory numbers keep their empty defaults, so they
    // set no condition.
    const int godina = Sat::danas().year();
    dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
    dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    // The toolbar action is looked up by its name in the button list above; if it isn't found, the
    // wiring is skipped and F10 still opens the selection.
    if (auto* a = findChild<QAction*>(S("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] { Selekcija(); });
        });
    }
    // These two just get the free right; no handler is connected to them here.
    for (const char* nista : {"Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista)))
            postaviPravo(a, PravoKomande::Slobodno);
    QMenu* m = meniNaTraci("mnuPromene", "Promene lokacija..");
    // The last argument repeats a name from the button list. The posting items further down have
    // no such button, so they bring their own lambdas.
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(m, "mnuStampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuProknjiziSVE", "Proknjizi SVE", [this] { ProknjiziSve(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });
    QMenu* alati = meniNaTraci("mnuProgramskiAlati", "..Programski alati..");
    // Carries the right to add, because the command stores new changes.
    stavkaMenija(
        alati, "mnuUbacivanjeNiza", "Ubacivanje niza inventarnih brojeva",
        [this] { UbacivanjeNiza(); }, PravoKomande::Dodaj);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuZbironoPoIzvoru", "Zbirno po izvorisnim org. jed.",
                 [this] { ZbirnoPoIzvoru(); });
    stavkaMenija(izv, "mnuKartica", "Kartica", [this] { Kartica(); });
    izlazNaTraci();
}

void F_Promene_Lokacija_OS_Lista::keyPressEvent(QKeyEvent* e) {
    // F10 takes the same route as the "Selekcija" action, through izvrsi with the free right. The
    // event is accepted and not passed on; other keys go to Registar.
    if (e->key() == Qt::Key_F10) {
        izvrsi(PravoKomande::Slobodno, S("Selekcija"), [this] { Selekcija(); });
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

// Reads the current row, so callers first check tekuciRed() or, as ProknjiziSve does, set the row
// themselves.
int F_Promene_Lokacija_OS_Lista::tekuciId() const {
    return int(DajBrojPolja0(vrednost(S("Plos_Id"))));
}

void F_Promene_Lokacija_OS_Lista::Selekcija() {
    F_Promene_Lokacija_OS_Sel sel(this);
    // The dialog works on copies. The unit names travel with the ids because Labele prints the
    // names while the ids do the filtering.
    sel.lngOjIdIzvor = lngOjIdIzvor;
    sel.strOjIzvor = strOjIzvor;
    sel.lngOjIdPonor = lngOjIdPonor;
    sel.strOjPonor = strOjPonor;
    sel.strInvBrojOd = strInvBrojOd;
    sel.strInvBrojDo = strInvBrojDo;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    // Leaving before the copy back keeps the old selection and the loaded rows as they were.
    if (!sel.blnSelektovati) return;
    lngOjIdIzvor = sel.lngOjIdIzvor;
    strOjIzvor = sel.strOjIzvor;
    lngOjIdPonor = sel.lngOjIdPonor;
    strOjPonor = sel.strOjPonor;
    strInvBrojOd = sel.strInvBrojOd;
    strInvBrojDo = sel.strInvBrojDo;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    // The reload comes last so that it sees the complete new selection.
    Ucitaj();
}

RecordSet F_Promene_Lokacija_OS_Lista::Lista() {
    RecordSet rs = noviSkupPromena();
    promene_.Izlistaj(dtOd, dtDo, lngOjIdIzvor, lngOjIdPonor, strInvBrojOd, strInvBrojDo);
    // If the list did not open, the result is an empty set with the right fields. The loop moves
    // through a clone, not through rsLista itself.
    if (promene_.rsLista.IsOpen())
        for (RecordSet r = promene_.rsLista.Clone(); !r.Eof(); r.MoveNext()) prepisiPromenu(r, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Reads by id without applying the selection. A change whose date was moved outside the period
// therefore stays in the grid until the next reload.
RecordSet F_Promene_Lokacija_OS_Lista::red(int plosId) {
    RecordSet rs = noviSkupPromena();
    promene_.Vidi(plosId);
    if (promene_.rsJedno.IsOpen() && !promene_.rsJedno.Eof()) prepisiPromenu(promene_.rsJedno, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Dodaj passes mode 2 with id 0, Izmeni mode 1 and Vidi mode 0. Plos_Id must be read after the
// modal call, while the dialog still exists; Dodaj is the caller that uses the result.
int F_Promene_Lokacija_OS_Lista::otvoriDetalj(int editMod, int plosId) {
    F_Promene_Lokacija_OS_Det d(this);
    d.EditMod = editMod;
    d.Plos_Id = plosId;
    Modalno::PrikaziModalno(&d);
    return d.Plos_Id;
}

void F_Promene_Lokacija_OS_Lista::Dodaj() {
    const int plosId = otvoriDetalj(2, 0);
    // An id still below 1 means that no change was added, so the grid is left alone.
    if (plosId < 1) return;
    const RecordSet r = red(plosId);
    if (r.RecordCount() > 0) DodajRed(r);
}

void F_Promene_Lokacija_OS_Lista::Izmeni() {
    if (tekuciRed() < 0) return;
    const int plosId = tekuciId();
    otvoriDetalj(1, plosId);
    // The row is read again however the dialog was closed, since its outcome is not reported here.
    // If the change can no longer be read, the old row stays.
    const RecordSet r = red(plosId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Promene_Lokacija_OS_Lista::Vidi() {
    if (tekuciRed() < 0) return;
    otvoriDetalj(0, tekuciId());
}

// A posted change is left as it is, silently.
void F_Promene_Lokacija_OS_Lista::Brisi() {
    // The posted flag is taken from the grid row as last loaded, not read again from the table.
    if (tekuciRed() < 0 || DajLogickoPolja(vrednost(S("Plos_Proknjizeno")))) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPromene, S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The row leaves the grid after a successful deletion; on failure the message is shown and the
    // row remains.
    if (!promene_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovPromene, S("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Promene_Lokacija_OS_Lista::Proknjizi() {
    if (tekuciRed() < 0) return;
    const int plosId = tekuciId();
    promene_.Proknjizi(plosId);
    // The posted flag and the values are fetched anew instead of being set by hand, so the row
    // shows what was stored.
    const RecordSet r = red(plosId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

// The unposted rows from the first to the last, which is current afterwards.
void F_Promene_Lokacija_OS_Lista::ProknjiziSve() {
    if (brojRedova() == 0) return;
    for (int i = 0; i < brojRedova(); ++i) {
        // vrednost and tekuciId read the current row, so row i must be made current before its
        // flag is tested. With rows posted, unposted, unposted, Proknjizi is called for the second
        // and third.
        PostaviRed(i);
        if (DajLogickoPolja(vrednost(S("Plos_Proknjizeno")))) continue;
        const int plosId = tekuciId();
        promene_.Proknjizi(plosId);
        const RecordSet r = red(plosId);
        // The false goes with the single ObnoviPogled after the loop.
        if (r.RecordCount() > 0) OsveziRed(r, false);
    }
    ObnoviPogled();
    Zadnji();
}

void F_Promene_Lokacija_OS_Lista::Rasknjizi() {
    if (tekuciRed() < 0) return;
    const int plosId = tekuciId();
    // Called whether or not the row is marked as posted; the fresh read then shows the resulting
    // state.
    promene_.Rasknjizi(plosId);
    const RecordSet r = red(plosId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Promene_Lokacija_OS_Lista::Kartica() {
    if (tekuciRed() < 0) return;
    // The form is made by name, so its class need not be known here and its inputs are set as
    // properties before it is shown. The unique_ptr deletes it when the method ends.
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(S("F_OS_Kartica")));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngOsId", int(DajBrojPolja0(vrednost(S("Os_Id")))));
    k->setProperty("lngOjId", int(DajBrojPolja0(vrednost(S("Oj_Id_Izvor")))));
    Modalno::PrikaziModalno(k.get());
}

RecordSet F_Promene_Lokacija_OS_Lista::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    // This local red hides the method red(int) inside Labele. The number rises with each line
    // added, so skipped conditions leave no gaps: with a target unit and a period alone, they
    // become 1 and 2.
    const auto red = [&](const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(S("Rbr"), ++rbr);
        rs.setValue(S("Labela"), QLatin1String(labela));
        rs.setValue(S("Tekst"), uYuPromene(tekst));
        rs.Update();
    };
    // The id decides whether a unit is a condition; the name is just the printed text.
    if (lngOjIdIzvor > 0) red("OJ - izvor:", strOjIzvor);
    if (lngOjIdPonor > 0) red("OJ - ponor:", strOjPonor);
    // Either end may be missing. An end of 31.12.2024 alone gives "Do: 31.12.2024"; trimming
    // removes the leading spaces.
    if (dtOd.isValid() || dtDo.isValid()) {
        QString period;
        if (dtOd.isValid()) period += S(" Od: ") + dtOd.toString(S("dd.MM.yyyy"));
        if (dtDo.isValid()) period += S("  Do: ") + dtDo.toString(S("dd.MM.yyyy"));
        red("Za razdoblje:", period.trimmed());
    }
    if (!strInvBrojOd.trimmed().isEmpty()) red("Inventarni broj:", strInvBrojOd.trimmed());
    if (!strInvBrojDo.trimmed().isEmpty()) red("Inventarni broj do:", strInvBrojDo.trimmed());
    // Puts the set back on its first line for the reader; an empty set has no line to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Promene_Lokacija_OS_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid instead of a new read through Lista, and the totals use the same
    // columns as the register's own sums.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kNaslovPromenaList, Labele(), opis().sume, true,
                            izostavljeneKolone(), {}, 2, true, S("Primio"), S("Odgovorno lice"));
}

// ---- The range of inventory numbers

void F_Promene_Lokacija_OS_Lista::UbacivanjeNiza() {
    if (tekuciRed() < 0) return;
    clsOS_BUS os;
    os.Vidi(int(DajBrojPolja0(vrednost(S("Os_Id")))), QDateTime(), 0);
    // The pattern is read through a separate object, because promene_ does the adding in the
    // callback below.
    clsPromeneLokacijaOS promene;
    promene.Vidi(tekuciId());
    if (!os.rsJedno.IsOpen() || os.rsJedno.Eof() || !promene.rsJedno.IsOpen() ||
        promene.rsJedno.Eof())
        return;
    // The current change serves as the pattern: its units, locations, document number, date and
    // note carry over to the copies.
    const PromenaLokacije uzor = zapis::izReda(promene.rsJedno, kPromenaLokacije);
    const int prvi = DajSledeciBroj(S("Promene_Lokacija_OS"), S("Plos_Red_Br"));
    const bool radjeno = assets::NaredniInventarniBrojevi(
        uYuPromene(DajTekstPolja(os.rsJedno.value(S("Os_Naziv")))),
        DajTekstPolja(os.rsJedno.value(S("Os_Inventarni_Broj"))), prvi,
        [&](int osId, const QString&, int redBr) {
            // Every call starts from a fresh copy of the pattern, then replaces the asset and
            // ordinal. The quantity becomes 1 whatever the pattern had.
            PromenaLokacije z = uzor;
            z.lngOsId = osId;
            z.lngRedBr = redBr;
            z.lngKolicina = 1;
            // Negative ids become 0 and others stay: -1 gives 0, 7 gives 7. The location fields
            // declare -1 as their nulaId in kPromenaLokacije, so such a value can occur in the
            // pattern.
            for (int PromenaLokacije::*id :
                 {&PromenaLokacije::lngOjIdIzvor, &PromenaLokacije::lngLosIdIzvor,
                  &PromenaLokacije::lngOjIdPonor, &PromenaLokacije::lngLosIdPonor})
                z.*id = std::max(z.*id, 0);
            promene_.Dodaj(z);
        });
    // The new changes appear through a full reload, so those outside the current selection are not
    // listed.
    if (radjeno) Ucitaj();
}

// ---- The transfers by source unit

void F_Promene_Lokacija_OS_Lista::ZbirnoPoIzvoru() {
    // Just the period applies here; the units and inventory numbers of the selection are not
    // passed. The result is read from promene_.rsLista, which the grid does not depend on, because
    // Lista copied its rows into a set of its own.
    promene_.IzlistajGrupno(dtOd, dtDo);
    rptPromeneLokacijaOS::Prikazi(rptPromeneLokacijaOS::period(dtOd.date(), dtDo.date()),
                                  modRs::KopirajRsUYu(promene_.rsLista));
    // Brings the register back to the front once Prikazi has returned.
    raise();
    activateWindow();
}

#undef S

}  // namespace zorel
