/*
 * Keeps a register of loans in step with the data: it reads loans through krediti_, copies those
 * that pass the selection into a set of its own layout, and runs the commands on the current row.
 * Lista builds the whole set and red builds a set of the same layout for one loan, so a dialog or
 * a posting needs only that row replaced. The conditions live in the public members, which
 * Selekcija exchanges with its dialog and which Lista, Labele and godinaKartice read. Posting goes
 * through knjizi and rasknjizi, called once from the menu or row by row from setnja.
 */
#include "payroll/kreditiplan/F_Krediti_List.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "payroll/kreditiplan/F_Krediti_Det.h"
#include "payroll/kreditiplan/F_Krediti_Sel.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/forma/GridKolone.h"
#include "ui/report/modStampa.h"

#include <QMenu>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovKreditiPlanList = s("Krediti");
const QString kNaslovKredita = s("Kredit");
const QString kKnjizenjeKredita = s("Knji`enje kredita");

// The layout of the register's set. prepisiKreditPlana adds its values by position, so a field
// added, removed or moved here needs the same change in its dodajRed call. The column definitions
// and the row commands find these fields by name.
const forma::PoljeKopije kPoljaKreditiPlanList[] = {
    {"Kre_Id", AdoTip::adInteger, 4},         {"Vkr_Id", AdoTip::adInteger, 4},
    {"Pl_Id_Kreditor", AdoTip::adInteger, 4}, {"Pl_Id_Korisnik", AdoTip::adInteger, 4},
    {"Fl_Id_Korisnik", AdoTip::adInteger, 4}, {"Kre_Red_Br", AdoTip::adInteger, 4},
    {"Kre_Datum", AdoTip::adDate, 8},         {"Kre_Partija", AdoTip::adVarWChar, 50},
    {"Kreditor", AdoTip::adVarWChar, 150},    {"Korisnik", AdoTip::adVarWChar, 150},
    {"Pl_Korisnik", AdoTip::adVarWChar, 150}, {"Fl_Korisnik", AdoTip::adVarWChar, 100},
    {"Kre_Vrednost", AdoTip::adDouble, 8},    {"Vrednost_Dev", AdoTip::adDouble, 8},
    {"Placeno", AdoTip::adDouble, 8},         {"Razlika", AdoTip::adDouble, 8},
    {"Val_Oznaka", AdoTip::adVarWChar, 20},   {"Kre_Kurs", AdoTip::adDouble, 8},
    {"Razlika_Devize", AdoTip::adDouble, 8},  {"Kre_Proknjizeno_Fin", AdoTip::adBoolean, 1},
};

// Gives an empty set with the layout above. Lista and red add their rows to it and then call
// zavrsiUcitavanje before handing it out, also when no row was added.
RecordSet noviSkupKreditaPlana() {
    QVector<PoljeDefinicija> p;
    for (const forma::PoljeKopije& f : kPoljaKreditiPlanList)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// A row of the class's list with the register's fields: the names trimmed, the user's name the
// legal person's followed by the natural person's, the value in currency the dinars over the
// rate (a rate of 0 gives 0), a Null paid amount 0.
void prepisiKreditPlana(const RecordSet& izvor, RecordSet& rs) {
    const auto v = [&](const char* k) { return izvor.value(QLatin1String(k)); };
    const auto ime = [&](const char* k) { return DajTekstPolja(v(k)).trimmed(); };
    const double vrednost = DajBrojPolja(v("Kre_Vrednost"));
    const double kurs = DajBrojPolja(v("Kre_Kurs"));
    const double uDevizi = kurs != 0 ? vrednost / kurs : 0;
    const double placeno = DajBrojPolja(v("Placeno"));
    // The values follow the order of kPoljaKreditiPlanList. With a value of 117000, a rate of 117,
    // 50000 paid and 400 paid in currency, the row gets 1000 in currency, 67000 still owed and 600
    // still owed in currency. The last figure uses the stored currency payment, not the dinar
    // payment divided by the rate. The two user names are joined without a separator, and the cuts
    // at 150 and 100 match the declared field widths.
    rs.dodajRed({v("Kre_Id"),
                 v("Vkr_Id"),
                 v("Pl_Id_Kreditor"),
                 v("Pl_Id_Korisnik"),
                 v("Fl_Id_Korisnik"),
                 v("Kre_Red_Br"),
                 v("Kre_Datum"),
                 v("Kre_Partija"),
                 ime("Kreditor"),
                 QString(ime("Pl_Korisnik") + ime("FL_Korisnik")).left(150),
                 ime("Pl_Korisnik"),
                 ime("FL_Korisnik").left(100),
                 vrednost,
                 uDevizi,
                 placeno,
                 vrednost - placeno,
                 v("Val_Oznaka"),
                 kurs,
                 uDevizi - DajBrojPolja(v("Placeno_Dev")),
                 DajLogickoPolja(v("Kre_Proknjizeno_Fin"))});
}

}  // namespace

modRs::KoloneGrida F_Krediti_List::koloneZaglavljaRegistra() {
    const QString iznos = s("##,##0.00");
    // Shortens the column entries: field, caption, width and an optional format, which stays empty
    // when left out. The first argument must name a field of kPoljaKreditiPlanList, since the grid
    // shows that set.
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, f};
    };
    return {k("Kre_Red_Br", "Rbr", 500),
            k("Kre_Datum", "Datum", 1000),
            k("Kreditor", "Kreditor", 2000),
            k("Korisnik", "Korisnik", 2000),
            k("Kre_Partija", "Partija", 1300),
            k("Kre_Vrednost", "Ukupan  dug ", 1300, iznos),
            k("Placeno", "Pla}eno", 1300, iznos),
            k("Razlika", "Preostali dug", 1300, iznos),
            k("Val_Oznaka", "Valuta", 700),
            k("Kre_Kurs", "Kurs", 1000, s("##,##0.0000")),
            k("Vrednost_Dev", "Ukupan  dug  (dev)", 1300, iznos),
            k("Razlika_Devize", "Preostali dug (dev)", 1300, iznos),
            k("Kre_Proknjizeno_Fin", "Knj", 500)};
}

// The columns come from a static function because the base class is still being constructed here
// and no member of this object may be used yet. The filter names are fields of the register's set.
F_Krediti_List::F_Krediti_List(QWidget* parent)
    : RegistarSelekcije({.ime = s("F_Krediti_List"),
                         .naslov = kNaslovKreditiPlanList,
                         .kolone = koloneZaglavljaRegistra(),
                         .filteri = {s("Kreditor"), s("Korisnik"), s("Kre_Partija")},
                         .bezPraznog = s("Kreditor"),
                         .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"),
                                    s("Filter"), s("Stampa"), s("Prvi"), s("Prethodni"),
                                    s("Sledeci"), s("Zadnji"), s("Sort"), s("Trazi")}},
                        "mnuKrediti", "Krediti..", parent) {
    // The menu entries capture this and call the same invokable methods that are declared in the
    // class, so the row checks sit in those methods and not in the menu.
    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi u finansijsko", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi iz finansijskog", [this] { Rasknjizi(); });
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi sve u finansijsko", [this] { ProknjiziSve(); });
    stavkaMenija(knj, "mnuRasknjiziSve", "Rasknjizi sve iz finansijskog",
                 [this] { RasknjiziSve(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica", [this] { Kartica(); });
}

// Reads the id from the current row, so a row has to be current. The commands check tekuciRed()
// before they get here, and setnja sets the row itself.
int F_Krediti_List::tekuciId() const { return int(DajBrojPolja0(vrednost(s("Kre_Id")))); }

void F_Krediti_List::Selekcija() {
    // The dialog gets copies of the conditions, so whatever is changed in it reaches the register
    // only through the assignments after it closes.
    F_Krediti_Sel sel(this);
    sel.lngPlKreditorId = lngPlKreditorId;
    sel.lngVkrId = lngVkrId;
    sel.lngPlKorisnikId = lngPlKorisnikId;
    sel.lngFlKorisnikId = lngFlKorisnikId;
    sel.strPLKreditor = strPLKreditor;
    sel.strVkr = strVkr;
    sel.strPlKorisnik = strPlKorisnik;
    sel.strFlKorisnik = strFlKorisnik;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    // Without a confirmed selection the old conditions stay and the list is not read again.
    if (!sel.blnSelektovati) return;
    lngPlKreditorId = sel.lngPlKreditorId;
    lngVkrId = sel.lngVkrId;
    lngPlKorisnikId = sel.lngPlKorisnikId;
    lngFlKorisnikId = sel.lngFlKorisnikId;
    strPLKreditor = sel.strPLKreditor;
    strVkr = sel.strVkr;
    strPlKorisnik = sel.strPlKorisnik;
    strFlKorisnik = sel.strFlKorisnik;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    // Comes last, because the list has to be built from the conditions just taken over.
    Ucitaj();
}

RecordSet F_Krediti_List::Lista() {
    RecordSet rs = noviSkupKreditaPlana();
    // Cleared before the call, so that an open set afterwards can only come from this Izlistaj and
    // not from an earlier one.
    krediti_.rsLista = RecordSet();
    krediti_.Izlistaj();
    const auto id = [](const RecordSet& r, const char* polje) {
        return int(DajBrojPolja0(r.value(QLatin1String(polje))));
    };
    if (krediti_.rsLista.IsOpen())
        for (RecordSet r = krediti_.rsLista.Clone(); !r.Eof(); r.MoveNext()) {
            const std::pair<int, const char*> uslovi[] = {{lngPlKreditorId, "Pl_Id_Kreditor"},
                                                          {lngVkrId, "Vkr_Id"},
                                                          {lngPlKorisnikId, "Pl_Id_Korisnik"},
                                                          {lngFlKorisnikId, "Fl_Id_Korisnik"}};
            bool prolazi = true;
            // Only conditions above 0 are compared and all of them must hold. With lngVkrId 3 and
            // the other three at 0, each loan of type 3 passes whatever its creditor or user.
            for (const auto& [izabran, polje] : uslovi)
                if (izabran > 0 && id(r, polje) != izabran) prolazi = false;
            // The time of day is dropped, so both ends of the period are inclusive: a loan of
            // 31.12. at 14:30 still passes an end date of 31.12. An invalid date sorts before
            // valid ones in Qt, so such a row fails a start limit but passes an end limit.
            const QDate dan = DajDatumPolja(r.value(s("Kre_Datum"))).date();
            if (dtOd.isValid() && dan < dtOd.date()) prolazi = false;
            if (dtDo.isValid() && dan > dtDo.date()) prolazi = false;
            if (prolazi) prepisiKreditPlana(r, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet F_Krediti_List::red(int kreId) {
    RecordSet rs = noviSkupKreditaPlana();
    // Cleared for the same reason as in Lista: a loan that is not found must give an empty set,
    // not the one read before it.
    krediti_.rsJedan = RecordSet();
    krediti_.Vidi(kreId);
    if (krediti_.rsJedan.IsOpen() && !krediti_.rsJedan.Eof())
        prepisiKreditPlana(krediti_.rsJedan, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Mode 2 adds, 1 changes and 0 views. The result is the dialog's Kre_Id as it stands after
// closing, which is how Dodaj learns the id of a new loan.
int F_Krediti_List::otvoriDetalj(int editMod, int kreId) {
    F_Krediti_Det d(this);
    d.EditMod = editMod;
    d.Kre_Id = kreId;
    Modalno::PrikaziModalno(&d);
    return d.Kre_Id;
}

void F_Krediti_List::Dodaj() {
    const int kreId = otvoriDetalj(2, 0);
    // The dialog was opened with id 0, so an id that is still not positive means there is no new
    // loan to append.
    if (kreId <= 0) return;
    const RecordSet r = red(kreId);
    if (r.RecordCount() > 0) DodajRed(r);
}

void F_Krediti_List::Izmeni() {
    if (tekuciRed() < 0) return;
    const int kreId = tekuciId();
    otvoriDetalj(1, kreId);
    // The loan is read again however the dialog was closed, since its result is not looked at
    // here. If the loan can no longer be read, the row is left as it was.
    const RecordSet r = red(kreId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Krediti_List::Vidi() {
    if (tekuciRed() < 0) return;
    otvoriDetalj(0, tekuciId());
}

void F_Krediti_List::Brisi() {
    if (tekuciRed() < 0) return;
    // A posted loan keeps its voucher: it is unposted first.
    if (DajLogickoPolja(vrednost(s("Kre_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKredita, s("Dokument je ve} proknji`en")));
    // Only an explicit yes goes on to the delete; any other answer leaves the loan alone.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKreditiPlanList, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the register only after the delete reports success, which keeps the grid in
    // step with the data without a full reload.
    if (krediti_.Brisi(tekuciId()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovKreditiPlanList, s("Neuspe{no brisanje"));
}

// ponuditi is handed to the posting engine and also decides whether its decision is put to the
// user afterwards. obnovi is passed on to OsveziRed; the walk over many rows gives false and
// refreshes the view once at its end.
void F_Krediti_List::knjizi(bool ponuditi, bool obnovi) {
    const int kreId = tekuciId();
    if (DajLogickoPolja(vrednost(s("Kre_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKredita, s("Dokument je ve} proknji`en")));
    clsDokument d;
    d.Proknjizi_U_Finansijsko(
        s("KRE"), kreId, DajCeoBrojKaoTekstPolja(vrednost(s("Kre_Red_Br"))).trimmed(), s("Kre_Id"),
        s("Kre_Proknjizeno_Fin"), DajDatumPolja(vrednost(s("Kre_Datum"))), 0, ponuditi, QString(),
        QDateTime(), QString());
    if (ponuditi) FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    // Posting changes the loan outside the register's set, so the row is read again. The checks in
    // Brisi, knjizi and rasknjizi rely on the flag held in that row.
    const RecordSet r = red(kreId);
    if (r.RecordCount() > 0) OsveziRed(r, obnovi);
}

void F_Krediti_List::rasknjizi(bool obnovi) {
    const int kreId = tekuciId();
    if (!DajLogickoPolja(vrednost(s("Kre_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKredita, s("Dokument nije proknji`en")));
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("KRE"), kreId,
                                DajCeoBrojKaoTekstPolja(vrednost(s("Kre_Red_Br"))).trimmed(),
                                s("Kre_Id"), s("Kre_Proknjizeno_Fin"));
    // Unlike in knjizi, the decision is handled on each call, also when the walk over many loans
    // is running.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    const RecordSet r = red(kreId);
    if (r.RecordCount() > 0) OsveziRed(r, obnovi);
}

void F_Krediti_List::Proknjizi() {
    if (tekuciRed() < 0) return;
    knjizi(true, true);
}

void F_Krediti_List::Rasknjizi() {
    if (tekuciRed() < 0) return;
    rasknjizi(true);
}

// From the current row to the last, each row's question before anything of it is written;
// "Odustajem" ends the walk, which then stands on the first row.
void F_Krediti_List::setnja(const char* pitanje, const std::function<void()>& radnja) {
    if (tekuciRed() < 0) return;
    for (int r = tekuciRed(); r < brojRedova(); ++r) {
        // The row is made current before anything else, because the question, knjizi and rasknjizi
        // all take their values from the current row. With 5 rows and row index 2 current, the
        // walk asks about indexes 2, 3 and 4.
        PostaviRed(r);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, kKnjizenjeKredita,
            QLatin1String(pitanje) + DajCeoBrojKaoTekstPolja(vrednost(s("Kre_Red_Br"))).trimmed());
        if (odgovor == modOpsti::IzlazOdustajem) break;
        // An answer that is neither yes nor cancel skips this loan and goes on to the next.
        if (odgovor == modOpsti::IzlazDa) radnja();
    }
    // Makes up for the per-row refresh that the actions were told to leave out; it also runs after
    // a cancelled walk, where earlier rows may already be changed.
    ObnoviPogled();
    Prvi();
}

void F_Krediti_List::ProknjiziSve() {
    // No offer and no refresh per loan, since setnja has already asked about this one and
    // refreshes at the end.
    setnja("@elite li proknji`iti kredit br. ", [this] { knjizi(false, false); });
}

void F_Krediti_List::RasknjiziSve() {
    setnja("@elite li rasknji`iti kredit br. ", [this] { rasknjizi(false); });
}

int F_Krediti_List::godinaKartice() const { return dtDo.isValid() ? dtDo.date().year() : 0; }

void F_Krediti_List::Kartica() {
    if (tekuciRed() < 0) return;
    // The card is created by its name and owned here, so it is destroyed when the method returns,
    // after the modal dialog has closed.
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(s("F_PL_Devizna_Kartica")));
    if (!k) return modMetod::MeniNijeDefinisan();
    // The card is known only as a QObject, so its inputs go in as properties by name. A misspelled
    // name would not fail to compile: Qt would just store it as a dynamic property that the card
    // does not read.
    k->setProperty("lngPlId", int(DajBrojPolja0(vrednost(s("Pl_Id_Korisnik")))));
    k->setProperty("lngFlId", int(DajBrojPolja0(vrednost(s("Fl_Id_Korisnik")))));
    k->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Pl_Korisnik"))));
    k->setProperty("strFlNaziv", DajTekstPolja(vrednost(s("Fl_Korisnik"))));
    k->setProperty("strTip", s("1"));
    k->setProperty("lngGodina", godinaKartice());
    Modalno::PrikaziModalno(k.get());
}

// One line per condition that is set, numbered from 1; the legal-person user is not printed.
RecordSet F_Krediti_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    // This local red adds one label line and hides the member red(int) inside this method. The
    // counter rises before it is written, so skipped conditions leave no gaps in the numbers.
    const auto red = [&](const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(s("Rbr"), ++rbr);
        rs.setValue(s("Labela"), QLatin1String(labela));
        rs.setValue(s("Tekst"), tekst);
        rs.Update();
    };
    const auto ime = [](const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); };
    if (lngPlKreditorId > 0) red("Kreditor:", ime(strPLKreditor));
    if (lngVkrId > 0) red("Vrsta kredita:", ime(strVkr));
    if (lngFlKorisnikId > 0) red("Radnik:", ime(strFlKorisnik));
    // Both ends share one line, which appears when at least one is set. From 01.01.2024 to
    // 31.12.2024 gives " Od: 01.01.2024  Do: 31.12.2024"; with only an end date the first part is
    // missing.
    if (dtOd.isValid() || dtDo.isValid()) {
        QString period;
        if (dtOd.isValid()) period += s(" Od: ") + dtOd.toString(s("dd.MM.yyyy"));
        if (dtDo.isValid()) period += s("  Do: ") + dtDo.toString(s("dd.MM.yyyy"));
        red("Za razdoblje:", period);
    }
    // Puts the set back on its first line after the adding; an empty set has no line to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Krediti_List::Stampaj() {
    Registar::Stampaj();
    // The register is left on its first row after printing, as after the export below.
    Prvi();
}

void F_Krediti_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel
