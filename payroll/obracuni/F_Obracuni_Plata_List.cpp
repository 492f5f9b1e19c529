/*
 * Lists the payroll runs and starts what can be done with one: its header dialog, the workers'
 * wages, posting, printed forms and payment orders. prepisiObracun copies runs into one fixed set
 * of fields, for the whole list and for a single run alike, so one row can be added or refreshed
 * without reloading the rest. Commands on a run act on the current row and do nothing without one.
 * The posted flag shown in that row decides whether the run may be deleted, posted or unposted, so
 * the row is reread after posting.
 */
#include "payroll/obracuni/F_Obracuni_Plata_List.h"

#include "core/Modalno.h"
#include "core/modDatumi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/F_Obracuni_Plata_Det.h"
#include "payroll/plate/F_Plate_List.h"
#include "stock/dokumenti/clsDokument.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovListeObracuna = s("Obracuni plata");

// Lista and red both start from this set, which lets a row from red join or replace one in the
// list. prepisiObracun fills it by position, so a field added or moved here has to be added or
// moved there too.
RecordSet noviSkupObracuna() {
    struct P {
        const char* ime;
        int tip, velicina;
    };
    static constexpr P polja[] = {
        {"Op_Id", AdoTip::adInteger, 4},
        {"Op_Red_Br", AdoTip::adInteger, 4},
        {"Mesec", AdoTip::adVarWChar, 30},
        {"Op_Datum", AdoTip::adDate, 8},
        {"Op_Datum_Isplate", AdoTip::adDate, 8},
        {"Top_Naziv", AdoTip::adVarWChar, 50},
        {"Op_Vrednost_Boda", AdoTip::adDouble, 8},
        {"Op_Vrednost_Casa", AdoTip::adDouble, 8},
        {"Op_PFC", AdoTip::adInteger, 4},
        {"Top_Oznaka", AdoTip::adVarWChar, 50},
        {"Op_Proknjizen_Fin", AdoTip::adBoolean, 1},
        {"Bruto", AdoTip::adDouble, 8},
        {"Neto", AdoTip::adDouble, 8},
        {"Izdaci_Poslodavca", AdoTip::adDouble, 8},
    };
    QVector<PoljeDefinicija> p;
    for (const P& f : polja) p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// A run of the class's list with the register's fields: the month's name and year, the type's
// name and mark empty when missing.
void prepisiObracun(const RecordSet& izvor, RecordSet& rs) {
    const auto v = [&](const char* k) { return izvor.value(QLatin1String(k)); };
    const QDateTime mesec = DajDatumPolja(v("Op_Mesec"));
    const QString naziv = mesec.isValid()
                              ? modDatumi::NazivMeseca(mesec.date().month()) + QLatin1Char(' ') +
                                    QString::number(mesec.date().year())
                              : QString();
    // The values follow the order of the fields in noviSkupObracuna, and the cut to 30 characters
    // matches the size of "Mesec" there. A run for March 2024 gets the month's name, a space and
    // 2024.
    rs.dodajRed({v("Op_Id"), v("Op_Red_Br"), naziv.left(30), v("Op_Datum"), v("Op_Datum_Isplate"),
                 DajTekstPolja(v("Top_NAZIV")), v("Op_Vrednost_Boda"), v("Op_Vrednost_Casa"),
                 v("Op_PFC"), DajTekstPolja(v("Top_Oznaka")),
                 DajLogickoPolja(v("Op_Proknjizen_Fin")), DajBrojPolja(v("Bruto")),
                 DajBrojPolja(v("Neto")), DajBrojPolja(v("Izdaci_Poslodavca"))});
}

}  // namespace

// Op_Id and Top_Naziv are in the set but have no column: tekuciId still needs the id from the row.
// A column given no format passes an empty one.
modRs::KoloneGrida F_Obracuni_Plata_List::koloneZaglavljaRegistra() {
    const QString iznos = s("##,##0.00");
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, f};
    };
    return {k("Op_Red_Br", "Rbr", 500),
            k("Mesec", "Mesec", 1500, s("mm.yyyy")),
            k("Op_Datum", "Datum obra~una", 1200),
            k("Op_Datum_Isplate", "Datum isplate", 1200),
            k("Top_Oznaka", "Tip obra~una", 1000),
            k("Op_Vrednost_Boda", "Vrednost boda", 1200, iznos),
            k("Op_Vrednost_Casa", "Vrednost ~asa", 1200, iznos),
            k("Op_PFC", "PFC", 600),
            k("Bruto", "Bruto plata", 1300, iznos),
            k("Neto", "Neto plata", 1300, iznos),
            k("Izdaci_Poslodavca", "Izdaci poslodavca", 1300, iznos),
            k("Op_Proknjizen_Fin", "Proknji `eno", 700)};
}

// The base is given the columns, totals and standard buttons; the body then finds those buttons by
// object name, so it depends on the names listed in .dugmad.
F_Obracuni_Plata_List::F_Obracuni_Plata_List(QWidget* parent)
    : Registar({.ime = s("F_Obracuni_Plata_List"),
                .naslov = kNaslovListeObracuna,
                .kolone = koloneZaglavljaRegistra(),
                .filteri = {s("Top_Oznaka")},
                .sume = s("Bruto,Neto,Izdaci_Poslodavca"),
                .naslovExcela = s("Lista obra~una plata"),
                .naslovStampe = s("Lista obra~una plata"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"),
                           s("Filter"), s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"),
                           s("Zadnji"), s("Sort"), s("Trazi")}},
               parent) {
    // A button that is not found is passed over.
    for (const char* nista : {"Selekcija", "Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista)))
            postaviPravo(a, PravoKomande::Slobodno);
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    QAction* plate = traka->addAction(s("Plate"));
    plate->setObjectName(s("Plate"));
    plate->setToolTip(s("Plate radnika"));
    postaviPravo(plate, PravoKomande::Vidi);
    // The right is named both on the action and in izvrsi, so a change to one has to be made to
    // the other.
    connect(plate, &QAction::triggered, this,
            [this] { izvrsi(PravoKomande::Vidi, s("Plate"), [this] { Plate(); }); });

    krajMenija(meniRegistra("mnuObracuniPlata", "..Obracuni plata..", "mnuIzmena"), false);

    QMenu* knj = meniNaTraci("mnuKnjizenje", "..Knjizenje..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });
    stavkaMenija(knj, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 [this] { ProknjiziUFinansijsko(); });

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji i pregledi..", PravoKomande::Stampa);
    stavkaMenija(izv, "mnuZbirni", "Zbirni obracun (listic)", [this] { ZbirniObracun(); });
    QMenu* opj = izv->addMenu(s("OPJ"));
    opj->menuAction()->setObjectName(s("mnuOPJ"));
    // The text names a member of clsStampa that Obrazac looks up at run time. A misspelt name
    // still compiles and shows up as an undefined menu when the item is chosen.
    stavkaMenija(opj, "mnuOPJObrazac", "OPJ obrazac",
                 [this] { Obrazac("Odstampaj_OPJ_Jan_2005"); });
    stavkaMenija(opj, "mnuOPJSpecifikacija", "OPJ specifikacija",
                 [this] { Obrazac("Odstampaj_OPJ_Specifikaciju"); });
    QMenu* od = izv->addMenu(s("OD"));
    od->menuAction()->setObjectName(s("mnuOD"));
    stavkaMenija(od, "mnuODOsnivaci", "OD osnivaci",
                 [this] { Obrazac("Odstampaj_OD_Novi_Osnivaci"); });
    stavkaMenija(od, "mnuODRadnici", "OD radnici",
                 [this] { Obrazac("Odstampaj_OD_Novi_Radnici"); });
    stavkaMenija(od, "mnuOD1", "OD - 1", [this] { Obrazac("Odstampaj_OD_1"); });
    QMenu* vir = izv->addMenu(s("Virmani"));
    vir->menuAction()->setObjectName(s("mnuVirmani"));
    stavkaMenija(vir, "mnuVirmaniZaPlate", "Isplate plata",
                 [this] { Virmani("F_Virmani_Plate", false); });
    stavkaMenija(vir, "mnuVirmaniZaKredite", "Krediti",
                 [this] { Virmani("F_Virmani_Krediti", false); });
    stavkaMenija(vir, "mnuVirmaniZaSamodoprinose", "Samodoprinosi",
                 [this] { Virmani("F_Virmani_Samodoprinosi", false); });
    // The one payment order form opened modally; the other three stay open beside the register.
    stavkaMenija(vir, "mnuDoprinosiPorezi", "Doprinosi i porezi",
                 [this] { Virmani("F_Virmani_Doprinosi", true); });
    izlazNaTraci();
}

RecordSet F_Obracuni_Plata_List::Lista() {
    RecordSet rs = noviSkupObracuna();
    // Emptied first, so that if Izlistaj opens nothing, the register comes out empty instead of
    // repeating the previous rows.
    obracun_.rsLista = RecordSet();
    obracun_.Izlistaj();
    if (obracun_.rsLista.IsOpen())
        for (RecordSet r = obracun_.rsLista.Clone(); !r.Eof(); r.MoveNext()) prepisiObracun(r, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// One run in the register's fields, or no rows when it is not found; callers test RecordCount
// before using it. rsJedno is emptied first so that an earlier run cannot be taken for this one.
RecordSet F_Obracuni_Plata_List::red(int opId) {
    RecordSet rs = noviSkupObracuna();
    obracun_.rsJedno = RecordSet();
    obracun_.Vidi(opId);
    if (obracun_.rsJedno.IsOpen() && !obracun_.rsJedno.Eof()) prepisiObracun(obracun_.rsJedno, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Callers check tekuciRed first, so this is read from an existing row.
int F_Obracuni_Plata_List::tekuciId() const { return int(DajBrojPolja0(vrednost(s("Op_Id")))); }

// Read from the shown row, not from the database, so it is as fresh as the last load or osvezi.
bool F_Obracuni_Plata_List::proknjizen() const {
    return DajLogickoPolja(vrednost(s("Op_Proknjizen_Fin")));
}

// When the run is not found, the row stays as it was shown.
void F_Obracuni_Plata_List::osvezi(int opId) {
    const RecordSet r = red(opId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Obracuni_Plata_List::Dodaj() {
    // Noted before the dialog opens. An empty register is reloaded in full, even after a cancelled
    // add; otherwise just the new row is fetched and appended. An add given up at once returns 0
    // and changes nothing.
    const bool prazna = brojRedova() == 0;
    const int opId = F_Obracuni_Plata_Det::Prikazi(2, 0, this);
    if (prazna) return Ucitaj();
    if (opId <= 0) return;
    const RecordSet r = red(opId);
    if (r.RecordCount() > 0) DodajRed(r);
}

void F_Obracuni_Plata_List::Izmeni() {
    if (tekuciRed() < 0) return;
    // The row is reread even after a cancel, because Prikazi returns the id either way.
    osvezi(F_Obracuni_Plata_Det::Prikazi(1, tekuciId(), this));
}

// No refresh is needed: in view mode the dialog locks its grid and Snimi writes nothing.
void F_Obracuni_Plata_List::Vidi() {
    if (tekuciRed() < 0) return;
    F_Obracuni_Plata_Det::Prikazi(0, tekuciId(), this);
}

void F_Obracuni_Plata_List::Brisi() {
    // A posted run is left alone without a message.
    if (tekuciRed() < 0 || proknjizen()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListeObracuna, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row goes after the delete has succeeded, so a failed one leaves the run on view.
    if (obracun_.Brisi(tekuciId()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovListeObracuna, s("Neuspe{no brisanje"));
}

// The shared register keeps the bank, the payment mode, the workplace kind and the names of the
// unit and the workplace from its last use.
void F_Obracuni_Plata_List::Plate() {
    if (tekuciRed() < 0) return;
    // The cast gives null both when there is no such object and when it is of another type.
    auto* f = qobject_cast<F_Plate_List*>(modMetod::DajObjekat(s("F_Plate_List")));
    if (!f) return modMetod::MeniNijeDefinisan();
    const int opId = tekuciId();
    // The window is shared, so the run and its posted flag have to be set at every opening, before
    // it is shown. The ids and the degree text are cleared so that a choice made for one run does
    // not narrow the next.
    f->blnProknjizen = proknjizen();
    f->lngOpId = opId;
    f->selekcija.lngSssId = 0;
    f->selekcija.strSSS.clear();
    f->selekcija.lngOjId = 0;
    f->selekcija.lngRmId = 0;
    Modalno::PrikaziModalno(f);
    // The wages may have changed while the window was open, and with them the row's totals.
    osvezi(opId);
    show();
}

// The engine sets the flag with the voucher it makes; without one the run stays unposted.
void F_Obracuni_Plata_List::knjizi() {
    // Checks nothing itself: both callers make sure there is a current row and that it is not
    // posted.
    const int opId = tekuciId();
    clsDokument d;
    d.Proknjizi_U_Finansijsko(
        s("OP"), opId, DajCeoBrojKaoTekstPolja(vrednost(s("Op_Red_Br"))).trimmed(), s("Op_Id"),
        s("Op_Proknjizen_Fin"), DajDatumPolja(vrednost(s("Op_Datum"))), 0, true, QString(),
        QDateTime(), QString());
    // The decision is left in d by the posting call, so it is handled after that call and while d
    // still exists.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    // proknjizen reads the shown row, so without this the next command would still see the old
    // flag.
    osvezi(opId);
}

void F_Obracuni_Plata_List::Proknjizi() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return void(
            modOpsti::PrikaziPoruku(2, 2, s("Obra~un plata"), s("Dokument je ve} proknji`en")));
    knjizi();
}

// The reverse of knjizi, identified by the same "OP" mark, run id and flag field, and refused with
// a message when the run is not posted.
void F_Obracuni_Plata_List::Rasknjizi() {
    if (tekuciRed() < 0) return;
    if (!proknjizen())
        return void(
            modOpsti::PrikaziPoruku(2, 2, s("Obra~un zarada"), s("Dokument nije proknji`en")));
    const int opId = tekuciId();
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("OP"), opId,
                                DajCeoBrojKaoTekstPolja(vrednost(s("Op_Red_Br"))).trimmed(),
                                s("Op_Id"), s("Op_Proknjizen_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osvezi(opId);
}

// Unlike Proknjizi, it passes over a posted run without a message, and afterwards opens the header
// for change whether or not the posting made a voucher.
void F_Obracuni_Plata_List::ProknjiziUFinansijsko() {
    if (tekuciRed() < 0 || proknjizen()) return;
    knjizi();
    Izmeni();
}

void F_Obracuni_Plata_List::ZbirniObracun() {
    if (tekuciRed() < 0) return;
    int opId = tekuciId();
    clsStampa().StampaZbirnogObracunaPlata(opId);
}

// Calls a member of clsStampa by name through Qt's meta-object, so the member has to be a slot or
// otherwise invokable and take one int.
void F_Obracuni_Plata_List::Obrazac(const char* clan) {
    if (tekuciRed() < 0) return;
    // Not const, because a member may take it as int&.
    int opId = tekuciId();
    clsStampa stampa;
    const QMetaObject* m = stampa.metaObject();
    const QByteArray ime(clan);
    // The signature is matched as text, for example "Odstampaj_OD_1(int&)", and Q_ARG has to name
    // the same type. Hence the two separate branches, with the reference form tried first.
    if (m->indexOfMethod(QByteArray(ime + "(int&)").constData()) >= 0)
        QMetaObject::invokeMethod(&stampa, clan, Q_ARG(int&, opId));
    else if (m->indexOfMethod(QByteArray(ime + "(int)").constData()) >= 0)
        QMetaObject::invokeMethod(&stampa, clan, Q_ARG(int, opId));
    else
        modMetod::MeniNijeDefinisan();
}

// The month text and the type's mark, used as the run's title in the payment order forms.
QString F_Obracuni_Plata_List::nazivObracuna() const {
    return DajTekstPolja(vrednost(s("Mesec"))) + QLatin1Char(' ') +
           DajTekstPolja(vrednost(s("Top_Oznaka")));
}

void F_Obracuni_Plata_List::Virmani(const char* forma, bool modalno) {
    if (tekuciRed() < 0) return;
    // Asked before NapraviFormu, while the answer still tells whether the form was open
    // beforehand. That decides ownership: a form that was already open is not deleted here.
    const bool otvorena = modMetod::OtvorenaForma(QLatin1String(forma)) != nullptr;
    QObject* f = modMetod::NapraviFormu(QLatin1String(forma));
    if (!f) return modMetod::MeniNijeDefinisan();
    // Properties are set by name before the form is shown; a wrong name gives no compile error.
    f->setProperty("lngOpId", tekuciId());
    f->setProperty("strOpNaziv", nazivObracuna());
    if (modalno) {
        // Holds a newly made form and deletes it once the modal display returns; for a form
        // already open it holds null and deletes nothing.
        const std::unique_ptr<QObject> vlasnik(otvorena ? nullptr : f);
        Modalno::PrikaziModalno(f);
        return;
    }
    if (auto* w = qobject_cast<QWidget*>(f)) {
        // A new window that is not modal outlives this call, so it deletes itself on closing.
        if (!otvorena) w->setAttribute(Qt::WA_DeleteOnClose);
        modMetod::Prikazi(w);
    }
}

// Ends on the first row, so the run that was current before printing is no longer selected.
void F_Obracuni_Plata_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

// Moves to the first row after the export, as Stampaj does after printing.
void F_Obracuni_Plata_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel
