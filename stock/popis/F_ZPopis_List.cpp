/*
 * Lists the stocktakings and starts the work on them: adding, changing and viewing through
 * F_ZPopis_Det, deleting, printing, opening the count sheet and making the surplus and shortage.
 * The whole list and a single reread header are brought to the same row layout, so a row can be
 * added or refreshed without reloading the list. Commands on an existing stocktaking take its id
 * from the current row and do nothing when there is none.
 */
#include "stock/popis/F_ZPopis_List.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/popis/F_ZPopis_Det.h"
#include "stock/popis/Popis.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovZPopisListe = QStringLiteral("Popis");

// Rows are filled by position in dodajZPopis and ProcitajJedan, so a column added or moved here
// must be added or moved in both.
RecordSet noviSkupZPopis() {
    return RecordSet::napravi({{s("Zpop_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_Id"), AdoTip::adInteger, 4},
                               {s("Mag_Id"), AdoTip::adInteger, 4},
                               {s("Zpop_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zpop_Datum"), AdoTip::adDate, 8},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1}});
}

// Drops the time of day, so 14:30 becomes 00:00 of the same day; a null or invalid date stays
// null.
QVariant samoDatum(const QVariant& v) {
    const QDateTime d = v.toDateTime();
    return d.isValid() ? QVariant(QDateTime(d.date(), QTime(0, 0))) : QVariant();
}

// A null converts to 0, so null, 0 and negative ids all end up as null.
QVariant idIliNull(const QVariant& v) { return v.toInt() > 0 ? QVariant(v.toInt()) : QVariant(); }

void dodajZPopis(const RecordSet& z, RecordSet& u) {
    const auto v = [&](const char* p) { return z.value(QLatin1String(p)); };
    // True is stored as -1, as VB and Access do; ProcitajJedan writes the same value.
    u.dodajRed({v("Zpop_Id"), idIliNull(v("Zlg_Id")), idIliNull(v("Mag_Id")), v("Zpop_Red_Br"),
                samoDatum(v("Zpop_Datum")), DajTekstPolja(v("Zlg_Naziv")).trimmed(),
                DajTekstPolja(v("Mag_Naziv")).trimmed(),
                DajLogickoPolja(v("Zlg_Prod_Cen")) ? -1 : 0});
}

}  // namespace

F_ZPopis_List::F_ZPopis_List(QWidget* parent)
    : Registar({.ime = s("F_ZPopis_List"),
                .naslov = kNaslovZPopisListe,
                .kolone = forma::koloneDokumenta(dokument::opisi(kZaglavljePopisa)),
                .filteri = {s("Zlg_Naziv")},
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Stavke"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")}},
               parent) {
    napraviMenije();
    // The action is found by its object name, "Stavke", which must match the entry in the button
    // list above; without it nothing is connected.
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, [this] { OtvoriStavke(); });
}

void F_ZPopis_List::napraviMenije() {
    QMenu* m = meniNaTraci("mnuPopis", "Popis..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuVisak", "Napravi visak", [this] { NapraviVisak(); });
    stavkaMenija(alati, "mnuManjak", "Napravi manjak", [this] { NapraviManjak(); });
    izlazNaTraci();
}

void F_ZPopis_List::Show() {
    // The title is set after the base Show, so this one stays whatever the base puts there.
    Registar::Show();
    setWindowTitle(kNaslovZPopisListe);
}

// Gives 0 when no row is current, which the callers treat as nothing to do.
int F_ZPopis_List::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Zpop_ID")).toInt(); }

RecordSet F_ZPopis_List::Lista() {
    // Emptied before loading, so the IsOpen test below cannot find rows left by an earlier load.
    cls_.rsLista = RecordSet();
    cls_.NapuniListu();
    RecordSet rs = noviSkupZPopis();
    RecordSet& l = cls_.rsLista;
    // When the load opened nothing, the result is still a set with all columns and no rows.
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) dodajZPopis(l, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet F_ZPopis_List::ProcitajJedan(int id) {
    // A separate object is filled here, so rereading one header does not disturb cls_. An id of 0
    // or a failed read gives a closed set, which the callers test with IsOpen.
    clsZPopis z;
    if (id <= 0 || !z.PostaviSvojstva(id)) return RecordSet();
    RecordSet red = noviSkupZPopis();
    red.dodajRed({z.lngZpopId, idIliNull(z.lngZlgId), idIliNull(z.lngMagId), z.lngRbr,
                  samoDatum(z.datDatum), z.ZlgNaziv, z.MagNaziv, z.blnProdCen ? -1 : 0});
    red.zavrsiUcitavanje();
    return red;
}

void F_ZPopis_List::Dodaj() {
    // For a new header the dialog's id starts at 0 and is set only by a save, so giving up leads
    // to a closed set and no row is added.
    const RecordSet red = ProcitajJedan(F_ZPopis_Det::Prikazi(2, 0, this));
    if (red.IsOpen()) DodajRed(red);
}

// The row is rewritten from the header the dialog holds, saved or not.
void F_ZPopis_List::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    const RecordSet red = ProcitajJedan(F_ZPopis_Det::Prikazi(1, id, this));
    if (red.IsOpen()) OsveziRed(red);
}

void F_ZPopis_List::Vidi() {
    if (tekuciId() > 0) F_ZPopis_Det::Prikazi(0, tekuciId(), this);
}

void F_ZPopis_List::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Any answer other than IzlazDa keeps the stocktaking.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovZPopisListe, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovZPopisListe, s("Neuspe{no brisanje"));
    // The row leaves the grid only after the class has reported the deletion as done.
    UkloniRed();
}

void F_ZPopis_List::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid and not from a new Lista call, so the print follows what is
    // displayed.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Lista popisa"), RecordSet(), QString());
    Prvi();
}

void F_ZPopis_List::OtvoriStavke() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A sheet that is already held is reused: it gets the current row's values and Show again, and
    // so switches to this stocktaking.
    if (!stavke_) {
        QObject* f = modMetod::NapraviFormu(s("F_SPopis"));
        if (!f) return modMetod::MeniNijeDefinisan();
        stavke_ = qobject_cast<QWidget*>(f);
        // An object that is not a widget cannot be shown; it is deleted and stavke_ stays null, so
        // the next call tries again.
        if (!stavke_) {
            delete f;
            return;
        }
        stavke_->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QDateTime datum = vrednost(s("Zpop_Datum")).toDateTime();
    // The sheet is reached only through its property names, which must match the Q_PROPERTY names
    // in F_SPopis. With a misspelt name setProperty would just create a dynamic property, and the
    // sheet would keep its old value.
    stavke_->setProperty("lngZpopId", id);
    stavke_->setProperty("lngZlgId", vrednost(s("Zlg_Id")).toInt());
    // A null warehouse, as idIliNull stores it, turns back into 0 here.
    stavke_->setProperty("lngMagId", vrednost(s("Mag_Id")).toInt());
    // Ordinal 12 on 5 March 2024 gives "Popis br. 12, datum:05.03.2024".
    const QString zps = s("Popis br. ") + QString::number(vrednost(s("Zpop_Red_Br")).toInt()) +
                        s(", datum:") + datum.toString(s("dd.MM.yyyy"));
    stavke_->setProperty("strZps", zps);
    stavke_->setProperty("strZlgNaziv", DajTekstPolja(vrednost(s("Zlg_Naziv"))));
    stavke_->setProperty("blnProdCen", DajLogickoPolja(vrednost(s("Zlg_Prod_Cen"))));
    stavke_->setProperty("dtDatum", datum);
    // Called by name and last, because Show loads the sheet for the values set above.
    QMetaObject::invokeMethod(stavke_, "Show");
}

void F_ZPopis_List::NapraviVisak() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The message appears only for a positive result; with 0 or less nothing is shown from here.
    if (cls_.NapraviVisak(id) > 0) modOpsti::PrikaziPoruku(1, 1, s("Vi{ak"), s("Gotovo!"));
}

void F_ZPopis_List::NapraviManjak() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (cls_.NapraviManjak(id) > 0) modOpsti::PrikaziPoruku(1, 1, s("Manjak"), s("Gotovo!"));
}

}  // namespace zorel
