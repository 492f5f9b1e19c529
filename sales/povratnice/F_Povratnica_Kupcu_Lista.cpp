/*
 * Shows the customer returns in a register, the headers in one grid and the current return's lines
 * in another, and runs their editing, posting, copying, printing and export. Rows read by cls_ are
 * copied into record sets of a fixed layout, which the grids and the printouts then use. Changes
 * go the other way, from the dialog or a line's cell through cls_ to the database, after which the
 * affected rows are read again. Much of the control sits in the base class, which gets its
 * description from the constructor. The stock posting mark guards the deleting of returns and the
 * changes to lines.
 */
#include "sales/povratnice/F_Povratnica_Kupcu_Lista.h"

#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/pisma/OtvaranjeOdobrenja.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Det.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPovLista = QStringLiteral("Povratnica kupca");
const QString kIznosPov = QStringLiteral("##,##0.00");

// Each polje must be a field of NoviSkup. That set also carries ids and the warehouse name, which
// have no column but are read from the current row, as DodajStavku does.
modRs::KoloneGrida koloneZaglavljaPov() {
    using namespace modRs::Poravnanje;
    return {
        {.polje = s("Zip_Red_Br"), .naslov = s("Red br"), .sirina = 420, .poravnanje = Centar},
        {.polje = s("Zip_Br_Dok"), .naslov = s("Broj- oznaka"), .sirina = 1035, .poravnanje = Levo},
        {.polje = s("Zip_Datum"),
         .naslov = s("Datum"),
         .sirina = 930,
         .poravnanje = Centar,
         .format = s("dd.mm.yyyy")},
        {.polje = s("Kupac"), .naslov = s("Kupac"), .sirina = 1560, .poravnanje = Levo},
        {.polje = s("Pj_Naziv"), .naslov = s("PJ"), .sirina = 1095, .poravnanje = Levo},
        {.polje = s("Zlg_Naziv"), .naslov = s("Lager"), .sirina = 1575, .poravnanje = Levo},
        {.polje = s("Zip_Nabavna_Vrednost"),
         .naslov = s("Nabavna vrednost"),
         .sirina = 1110,
         .poravnanje = Desno,
         .format = kIznosPov},
        {.polje = s("Zip_Prodajna_Vrednost"),
         .naslov = s("Prodajna vrednost"),
         .sirina = 1110,
         .poravnanje = Desno,
         .format = kIznosPov},
        {.polje = s("Zir_Br_Dok"), .naslov = s("Broj IR"), .sirina = 780, .poravnanje = Levo},
        {.polje = s("Zip_Proknjizeno_Rob"),
         .naslov = s("Knj. rob."),
         .sirina = 435,
         .poravnanje = Centar},
        {.polje = s("Zip_Proknjizeno_Fin"),
         .naslov = s("Knj. fin."),
         .sirina = 435,
         .poravnanje = Centar},
        {.polje = s("Zip_Storno"), .naslov = s("Stor no"), .sirina = 435, .poravnanje = Centar}};
}

// The order matters beyond the look: StavkaPov names two of these columns by position, so a column
// inserted before the serial number moves kSerPov.
modRs::KoloneGrida koloneStavkiPov() {
    using namespace modRs::Poravnanje;
    return {{.polje = s("Sip_Red_Br"), .naslov = s("Rbr"), .sirina = 405, .poravnanje = Centar},
            {.polje = s("Rob_Sifra"), .naslov = s("[ifra"), .sirina = 645, .poravnanje = Levo},
            {.polje = s("Rob_Naziv"), .naslov = s("Roba"), .sirina = 2880, .poravnanje = Levo},
            {.polje = s("Sip_Kolicina"),
             .naslov = s("Koli~ina"),
             .sirina = 780,
             .poravnanje = Desno,
             .format = kIznosPov},
            {.polje = s("Jm_Oznaka"), .naslov = s("Jm"), .sirina = 480, .poravnanje = Centar},
            {.polje = s("Sip_Cena"),
             .naslov = s("Nabavna cena"),
             .sirina = 855,
             .poravnanje = Desno,
             .format = kIznosPov},
            {.polje = s("Sip_Nabavna_Vrednost"),
             .naslov = s("Nabavna vrednost"),
             .sirina = 1125,
             .poravnanje = Desno,
             .format = kIznosPov},
            {.polje = s("Sip_Prod_Cena"),
             .naslov = s("Prodajna cena"),
             .sirina = 945,
             .poravnanje = Desno,
             .format = kIznosPov},
            {.polje = s("Sip_Prodajna_Vrednost"),
             .naslov = s("Prodajna vrednost"),
             .sirina = 1140,
             .poravnanje = Desno,
             .format = kIznosPov},
            {.polje = s("Sb_Broj"), .naslov = s("Ser."), .sirina = 615, .poravnanje = Levo}};
}
// Zero-based places in koloneStavkiPov: the ordinal is first, the serial number is the tenth
// column and so 9.
enum StavkaPov { kRbrPov = 0, kSerPov = 9 };

RegistarDokumenta::Dokument opisRegistraPov() {
    // The prefixes name the tables and fields of headers and lines. "IPOV" is also the document
    // mark given to the serial number dialogs below.
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima("IPOV", "Zi_Pov", "Zip", "Si_Pov", "Sip");
    d.zlgIzvor = s("Zlg_Id");
    d.magIzvor = s("Mag_Id");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    // A copy keeps the storno mark as the source has it; returns are not posted to the ledger.
    d.kopijaCistiStorno = false;
    // The grid still has its "Knj. fin." column; this switch concerns the register's posting, not
    // what is displayed.
    d.finansijsko = false;
    d.sviSamoNaDa = true;
    d.naslov = kNaslovPovLista;
    d.naslovListe = s("Lista povratnica");
    d.naslovIzvozaListe = s("Lista Povratnica");
    d.meniSvih = "Knjizenje svih povratnica u robno";
    d.sumeListe = s("Zip_Prodajna_Vrednost");
    d.poruke = {.vecProknjizen = s("Povratnica je ve} proknji`ena"),
                .nijeProknjizen = s("Povratnica nije proknji`ena"),
                .sve = s("ZOREL }e sada proknji`iti SVE povratnice. Jeste li sigurni?"),
                .naslovKnjizenja = s("Povratnica")};
    return d;
}

// Serial numbers are in use by the setting, or by the "FARM" kind of business whatever the setting
// says.
bool serijskiPov() {
    return sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM");
}

// A field the row doesn't have gives an empty value, so Stavke can read rows without some of the
// optional fields.
QVariant poljePov(const RecordSet& rs, const char* p) {
    const QString ime = QLatin1String(p);
    return rs.indeksPolja(ime) < 0 ? QVariant() : rs.value(ime);
}

}  // namespace

// The line cells marked true, ordinal, quantity and the two prices, are the values StavkaIzmenjena
// writes back. A further editable cell would need its value added there as well.
F_Povratnica_Kupcu_Lista::F_Povratnica_Kupcu_Lista(QWidget* parent)
    : RegistarPovratnica(
          {.ime = s("F_Povratnica_Kupcu_Lista"),
           .naslov = kNaslovPovLista,
           .kolone = koloneZaglavljaPov(),
           .filteri = {s("ZIP_BR_DOK"), s("Kupac"), s("Pj_Naziv"), s("Zlg_NAZIV"), s("ZIr_BR_DOK")},
           .sume = s("Zip_Prodajna_Vrednost"),
           .naslovExcela = s("Lista Povratnica"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiPov(),
           .celijeStavki = {{s("Sip_Red_Br"), true},
                            {s("Sip_Kolicina"), true},
                            {s("Sip_Cena"), true},
                            {s("Sip_Prod_Cena"), true},
                            {s("Sb_Broj"), false, true}}},
          opisRegistraPov(), {QString(), s("Kupac:")}, parent) {
    // Buttons and menus call the same methods, so each rule, such as the posting check, stands
    // once in the method and not at its callers.
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    napraviMenije();
}

F_Povratnica_Kupcu_Lista::~F_Povratnica_Kupcu_Lista() = default;

void F_Povratnica_Kupcu_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna povratnica", [this] { StampajJednu(); });
    stavkaMenija(stampa, "tlbZvanicno", "3. Pojedinacno - zvanicno", [this] { StampajZvanicno(); });

    QMenu* m = meniDokumenta({"mnuPovratnica", "Povratnica..", "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    krajMenijaDokumenta(
        m, {"mnuExcelLista", "Lista", "mnuExcelJedno", "Jedna", "mnuLista", "mnuPojedinacno",
            [this] { IzveziListu(); }, [this] { IzveziJednu(); }, [this] { StampajJednu(); }});
    napraviMeniKnjizenja();
    QMenu* alati = meniNaTraci("mnuProgramskiAlati", "Programski alati");
    stavkaMenija(alati, "mnuNapraviKnjiznoOdobrenje", "Pravljenje knjiznog odobrenja",
                 [this] { NapraviKnjiznoOdobrenje(); });
    krajMenijaPovratnice([this] { SerijskiBrojevi(); });
}

// The frame's selection (one return whatever its date, else the location, warehouse and
// period) and the buyer, over the class's rows by the places of their fields.
RecordSet F_Povratnica_Kupcu_Lista::Lista() {
    Uslovi sel = selekcija;
    // sel is a copy: dropping the period here leaves the frame's own selection as it was.
    if (lngId > 0) sel.od = sel.doDana = QDate();
    RecordSet iz = Izlistaj(sel);
    RecordSet rs = NoviSkup();
    if (iz.IsOpen()) {
        rs.rezervisi(iz.RecordCount());
        for (RecordSet z = iz; !z.Eof(); z.MoveNext()) {
            // m gives the place of each tested field in the row, -1 when it is missing: place 3 is
            // the date, place 4 the buyer. A missing number counts as 0 and a missing date as an
            // invalid QDate.
            const std::vector<int>& m = mestaSelekcije_.u(z);
            const auto ceo = [&](size_t i) { return m[i] < 0 ? 0 : z.value(m[i]).toInt(); };
            const QDate datum = m[3] < 0 ? QDate() : DajDatumPolja(z.value(m[3])).date();
            if (!Prolazi(sel, lngId, ceo(0), ceo(1), ceo(2), 0, 0, datum)) continue;
            // The buyer is tested only when no single return was asked for. With lngPlId 12, a row
            // without a buyer reads 0 and is left out.
            if (lngId <= 0 && lngPlId > 0 && ceo(4) != lngPlId) continue;
            DodajUSkup(z, rs);
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet F_Povratnica_Kupcu_Lista::Izlistaj(const Uslovi&) {
    // The previous rows are dropped before the read, so an old list can't be returned as a new
    // one. The conditions are not used here; Lista applies them row by row.
    cls_.rsZlista = RecordSet();
    // In the order of ordinals, as the procedure gives them.
    cls_.Izlistaj();
    return cls_.rsZlista;
}

RecordSet F_Povratnica_Kupcu_Lista::NoviSkup() const {
    // The order of the fields is the order of values in DodajUSkup; a field added here needs its
    // value at the same place there. Both the list and the single row of ProcitajJedan use this
    // layout, so a row read again fits the grid.
    return RecordSet::napravi({{s("Zip_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Zir_ID"), AdoTip::adInteger, 4},
                               {s("Zip_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zip_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Kupac"), AdoTip::adVarWChar, 250},
                               {s("Pj_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zip_Datum"), AdoTip::adDate, 8},
                               {s("Zip_Nabavna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zip_Prodajna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zip_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zip_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zip_Storno"), AdoTip::adBoolean, 1},
                               {s("Zir_Br_Dok"), AdoTip::adVarWChar, 15},
                               // The buyer of the selection test, not a column.
                               {s("Pl_ID"), AdoTip::adInteger, 4}});
}

// The class's row by the places of its fields, found once per list.
void F_Povratnica_Kupcu_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    // Places in the index list of mesta_, not in the set being filled. The two orders differ, as
    // the last three names are joined into the one field Kupac. A new entry has to match the list
    // mesta_ was given.
    enum {
        Zip,
        Zlg,
        Mag,
        Zir,
        RedBr,
        BrDok,
        Pj,
        ZlgNaziv,
        MagNaziv,
        Datum,
        Nabavna,
        Prodajna,
        Rob,
        Fin,
        Storno,
        ZirBrDok,
        Pl,
        FlNaziv,
        PlNaziv,
        StaraSifra
    };
    const std::vector<int>& m = mesta_.u(z);
    // An index of -1 gives an empty value, which the helpers below turn into text, number or flag.
    const auto v = [&](int i) { return m[size_t(i)] < 0 ? QVariant() : z.value(m[size_t(i)]); };
    const auto t = [&](int i) { return DajTekstPolja(v(i)); };
    // Flags are written as -1 for true and 0 for false.
    const auto l = [&](int i) { return DajLogickoPolja(v(i)) ? -1 : 0; };
    // "FL:" and the natural person, else the legal person with its old code in brackets.
    const QString fl = t(FlNaziv), pl = t(PlNaziv), stara = t(StaraSifra);
    // The natural person wins when both names are there. A person "A" gives "FL:A"; a legal person
    // "B" with old code "12" gives "B (12)", and without a code just "B".
    const QString kupac = !fl.trimmed().isEmpty()     ? s("FL:") + fl
                          : stara.trimmed().isEmpty() ? pl
                                                      : pl + s(" (") + stara + s(")");
    u.dodajRed({v(Zip), v(Zlg), v(Mag), v(Zir), v(RedBr), t(BrDok), kupac, t(Pj), t(ZlgNaziv),
                t(MagNaziv), v(Datum), DajBrojPolja(v(Nabavna)), DajBrojPolja(v(Prodajna)), l(Rob),
                l(Fin), l(Storno), t(ZirBrDok), v(Pl)});
}

RecordSet F_Povratnica_Kupcu_Lista::ProcitajJedan(int id) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    // An unopened set means the return was not found; StavkaIzmenjena tests for that before
    // refreshing the header row.
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// The class answers with a number, where 0 means the posting did not succeed; the register wants a
// yes or no.
bool F_Povratnica_Kupcu_Lista::Proknjizi(int id) { return cls_.Proknjizi(id) != 0; }
bool F_Povratnica_Kupcu_Lista::Rasknjizi(int id) { return cls_.Rasknjizi(id) != 0; }

RecordSet F_Povratnica_Kupcu_Lista::Stavke() {
    // The set exists even when no return is current, so the grid keeps its fields and just shows
    // no rows. The values added below follow this order.
    RecordSet rs = RecordSet::napravi({{s("Sip_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Sip_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sip_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sip_Cena"), AdoTip::adDouble, 8},
                                       {s("Sip_Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sip_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Sip_Prodajna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
    const int id = tekuciId();
    // Line entry is switched on every reload: open for a current return not posted to stock,
    // closed otherwise.
    unosStavki(id > 0 && !zastavica(id, dokument().proknjizenoRob));
    cls_.rsSlista = RecordSet();
    if (id > 0) cls_.IzlistajStavke(id);
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* p) { return poljePov(l, p); };
            const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
            QString naziv = DajTekstPolja(v("Rob_NAZIV"));
            const QString stara = DajTekstPolja(v("Rob_Stara_Sifra")).trimmed();
            // The old code is added to the name only for display and only with the setting on, so
            // Rob_Naziv in this set may be longer than the stored name.
            if (sesija().blnIRStaraSifra && !stara.isEmpty()) naziv += s(" (") + stara + s(")");
            rs.dodajRed({v("Sip_Id"), v("Rob_Id"), v("Sip_Red_Br"), DajTekstPolja(v("Rob_Sifra")),
                         naziv, DajTekstPolja(v("Jm_Oznaka")), b("Sip_Kolicina"), b("Sip_Cena"),
                         b("Sip_Nabavna_Vrednost"), b("Sip_Prod_Cena"), b("Sip_Prodajna_Vrednost"),
                         DajTekstPolja(v("Sb_Broj"))});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Returns

void F_Povratnica_Kupcu_Lista::Dodaj() {
    // The dialog gives back the new id, or 0 when nothing was saved, and DodajNov gets either.
    DodajNov(F_Povratnica_Kupcu_Det::Prikazi(2, 0, this));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Povratnica_Kupcu_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Without full locking a posted return may still be opened for change; the dialog then hides
    // its location and warehouse buttons.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovPovLista, s("Dokument je proknji`en"));
    // The answer isn't needed, as the id is already known. The header is refreshed after a
    // cancelled dialog too.
    F_Povratnica_Kupcu_Det::Prikazi(1, id, this);
    OsveziZaglavlje();
}

void F_Povratnica_Kupcu_Lista::Vidi() {
    if (tekuciId() > 0) F_Povratnica_Kupcu_Det::Prikazi(0, tekuciId(), this);
}

// One key would drop a return with its lines: asked first, as for a line.
void F_Povratnica_Kupcu_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovPovLista, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPovLista, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The lines are read for this id and not counted in the grid, so the test below doesn't depend
    // on what the grid shows.
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(id);
    const bool imaStavke = cls_.rsSlista.IsOpen() && cls_.rsSlista.RecordCount() > 0;
    // With serial numbers in use, or for one value of strTipIR, a return with lines is refused and
    // its lines have to be deleted one by one first. Otherwise the class is asked to delete the
    // return as it stands.
    if (imaStavke && (serijskiPov() || sesija().strTipIR == QLatin1String("NORVO TIM")))
        return modOpsti::PrikaziGresku(kNaslovPovLista,
                                       s("Dokument ima stavke. Obri{ite prvo stavke."));
    if (cls_.Brisi(id) == 0)
        return modOpsti::PrikaziGresku(kNaslovPovLista, s("Neuspe{no brisanje"));
    // Once the row is gone another return, or none, is current, so the lines are loaded for it.
    UkloniRed();
    ucitajStavke();
}

void F_Povratnica_Kupcu_Lista::NapraviKnjiznoOdobrenje() {
    if (tekuciId() > 0) pisma::PonudiOtvaranjeOdobrenja(cls_.NapraviKnjiznoOdobrenje(tekuciId()));
}

// ---- Lines

void F_Povratnica_Kupcu_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovPovLista, s("Povratnica je proknji`ena!"));
    // Location, warehouse and invoice come from the current header row, through id fields that are
    // not shown as columns.
    const int zlgId = vrednost(s("Zlg_ID")).toInt();
    clsZLG zlg;
    // The order of the test matters: blnMaloprodaja is looked at only after PostaviSvojstva has
    // succeeded. A location whose properties can't be read is treated as not retail.
    const bool maloprodaja = zlg.PostaviSvojstva(zlgId) && zlg.blnMaloprodaja;
    int robId = 0;
    double prosCen = 0, prodCen = 0;
    if (maloprodaja) {
        F_Slg_Izbor_Za_MLP::Ulaz u;
        u.lngZlgIdFilter = zlgId;
        const F_Slg_Izbor_Za_MLP::Rezultat r = F_Slg_Izbor_Za_MLP::Izaberi(u);
        robId = r.Rob_Id, prosCen = r.Pros_cen, prodCen = r.Prod_Cen;
    } else {
        // Tied to an invoice: its lines at their average and net price; else the location's.
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlgId;
        u.lngMagId = vrednost(s("Mag_ID")).toInt();
        u.lngZirId = vrednost(s("Zir_ID")).toInt();
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        robId = r.Rob_Id, prosCen = r.Pros_cen, prodCen = r.Prod_Cen;
    }
    // robId starts at 0 and is below 1 when the chooser brings no article; nothing has been
    // written up to here.
    if (robId < 1) return;
    // The ordinal is sought among the lines of this return only, so every return has its own
    // numbering.
    const int redBr = DajSledeciBroj(s("Si_Pov"), s("Sip_Red_Br"), {Uslov{s("Zip_Id"), id}}, true);
    // The line is stored with quantity 0. The user types the real one in the cell opened at the
    // end, and StavkaIzmenjena saves it.
    const int novi = cls_.DodajStavku(id, robId, redBr, 0, prosCen, prodCen);
    // The serial number dialog needs the id of a stored line, so it comes after the insert and
    // only when that gave one.
    if (novi > 0 && serijskiPov())
        modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"), {{"strDok", s("IPOV")},
                                                               {"lngIdent", novi},
                                                               {"lngRobId", robId},
                                                               {"blnVidiNule", !maloprodaja}});
    // The reload comes before the focus and the edit, because the new line must be in the grid
    // before its quantity cell can be opened.
    ucitajStavke(novi);
    QTableView* g = gridStavki();
    g->setFocus();
    StavkeRegistra::urediPolje(g, "Sip_Kolicina");
}

void F_Povratnica_Kupcu_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Stops when there is no model, no line or no current return, since Sip_ID is read below from
    // the grid's selected line.
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    if (zastavica(tekuciId(), dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(s("Povratnica"), s("Povratnica je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPovLista, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Sip_ID").toInt()) == 0)
        return modOpsti::PrikaziGresku(kNaslovPovLista, s("Neuspe{no brisanje"));
    // The header is refreshed because it shows the return's values, which the deleted line had a
    // share in.
    OsveziZaglavlje();
}

// A typed value is stored with the row's other values; the row comes back from the database,
// the header row follows unless only the ordinal changed.
void F_Povratnica_Kupcu_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // Taken before the reload, which replaces the rows l refers to; it is used at the end to come
    // back to the same line.
    const int sip = l.value(s("Sip_ID")).toInt();
    // The line is written whole, whichever cell changed. The ordinal is rounded before the cast to
    // int, because a bare cast would cut 2.9 down to 2.
    cls_.IzmeniStavku(sip, l.value(s("Rob_ID")).toInt(),
                      int(ZaokruziNaParno(DajBrojPolja(l.value(s("Sip_Red_Br"))), 0)),
                      DajBrojPolja(l.value(s("Sip_Kolicina"))),
                      DajBrojPolja(l.value(s("Sip_Cena"))),
                      DajBrojPolja(l.value(s("Sip_Prod_Cena"))));
    // The ordinal has no part in the header's values, so a change to it spares the extra read.
    if (kolona != kRbrPov) {
        const RecordSet red = ProcitajJedan(tekuciId());
        if (red.IsOpen()) OsveziRed(red);
    }
    ucitajStavke(sip);
}

void F_Povratnica_Kupcu_Lista::DugmeStavke(int kolona) {
    // Clicks from the other columns are ignored.
    if (kolona == kSerPov) serijskiBrojeviStavke();
}

void F_Povratnica_Kupcu_Lista::serijskiBrojeviStavke() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    // Choosing serial numbers changes the line, so it is refused for a posted return, just as
    // adding or deleting a line is.
    if (zastavica(tekuciId(), dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovPovLista, s("Dokument je proknji`en"));
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const int sip = vr("Sip_ID").toInt();
    // Unlike the call after a new line, this one passes the quantity, as the line already has one.
    // The reload afterwards brings the chosen numbers into the grid.
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                           {{"strDok", s("IPOV")},
                            {"lngIdent", sip},
                            {"lngRobId", vr("Rob_ID").toInt()},
                            {"dblKolicina", DajBrojPolja(vr("Sip_Kolicina"))},
                            {"blnVidiNule", true}});
    ucitajStavke(sip);
}

void F_Povratnica_Kupcu_Lista::SerijskiBrojevi() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // This dialog opens for posted returns as well and gets the article's name as displayed, which
    // may include the old code.
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi"), {{"strDok", s("IPOV")},
                                                     {"lngIdent", vr("Sip_ID").toInt()},
                                                     {"lngRobId", vr("Rob_ID").toInt()},
                                                     {"strRoba", DajTekstPolja(vr("Rob_Naziv"))}});
}

void F_Povratnica_Kupcu_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(kNaslovPovLista, s("Greska"));
}

// ---- Copies

int F_Povratnica_Kupcu_Lista::kopiraj(bool storno) {
    // A failed copy is reported here and becomes 0, so Storniraj needs only to test for an id
    // below 1.
    try {
        return clsPovratnicaKupca::Kopiraj(tekuciId(), storno);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovPovLista, s("Kopiraj"));
        return 0;
    }
}

void F_Povratnica_Kupcu_Lista::Kopiraj() {
    if (tekuciRed() < 0) return;
    DodajNov(kopiraj(false));
    if (tekuciRed() >= 0) Izmeni();
}

void F_Povratnica_Kupcu_Lista::Storniraj() {
    const int id = tekuciId();
    // Only a return posted to stock and not yet marked as storno can be cancelled, so a second
    // attempt on a marked one ends here without a question.
    if (id <= 0 || !zastavica(id, s("Zip_Proknjizeno_Rob")) || zastavica(id, s("Zip_Storno")))
        return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Storniranje"),
                                s("Jeste li sigurni da `elite stornirati dokument?")) !=
        modOpsti::IzlazDa)
        return;
    const int novi = kopiraj(true);
    if (novi < 1) return;
    // A list of the one return takes the copy in beside it.
    if (lngId > 0) return DodajNov(novi);
    Ucitaj();
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    // i counts the displayed rows from 0, so a copy in the third row gives red = 2. -1 remains
    // when the copy is not among them, for instance because of a filter, and the list then goes to
    // its last row.
    int i = 0, red = -1;
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext(), ++i)
            if (z.value(s("Zip_Id")).toInt() == novi) red = i;
    if (red >= 0)
        PostaviRed(red);
    else
        Zadnji();
    ucitajStavke();
}

// ---- One return printed and exported

RecordSet F_Povratnica_Kupcu_Lista::zaStampu(bool nabavna) {
    QStringList prazna{s("Zip_Red_Br"), s("Zip_Proknjizeno_Rob"), s("Zip_Proknjizeno_Fin"),
                       s("Zip_Storno")};
    // nabavna set to true adds the purchase value to the fields passed to bezPolja; it does not
    // ask for that value to be printed. The official printout sets it.
    if (nabavna) prazna << s("Zip_Nabavna_Vrednost");
    return bezPolja(prazna);
}

void F_Povratnica_Kupcu_Lista::stampajJednu(bool zvanicno) {
    if (tekuciId() <= 0) return;
    const QString naslov = s("Povratnica kupca br. ") + DajTekstPolja(vrednost(s("Zip_Br_Dok")));
    // The official form treats purchase amounts alike in both parts: the header's value goes
    // through zaStampu, the lines' price and value through the field list in the call below.
    const RecordSet z = zaStampu(zvanicno);
    if (!z.IsOpen()) return;
    // The lines are taken as the grid shows them, so the printout follows its current rows.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    if (zvanicno)
        modStampa::NapuniLabeleFiltera(
            z, stavke, grid(), gridStavki(), naslov, s("Sip_Prodajna_Vrednost"),
            s("Sip_Cena,Sip_Nabavna_Vrednost"), true, QString(), s("Robu primio"), s("Robu predao"),
            true, s("x"), 2, true, s("x"), true);
    else
        modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(),
                                       QString(), true, QString(), s("Kupac"), s("Sastavio"), false,
                                       s("x"), 2, true, s("x"));
    OsveziZaglavlje();
}

void F_Povratnica_Kupcu_Lista::StampajJednu() { stampajJednu(false); }
void F_Povratnica_Kupcu_Lista::StampajZvanicno() { stampajJednu(true); }

void F_Povratnica_Kupcu_Lista::IzveziJednu() {
    if (tekuciId() <= 0) return;
    // The export is titled by the ordinal, while the printout uses the document number.
    const QString naslov = s("Povratnica kupca br. ") + DajTekstPolja(vrednost(s("Zip_Red_Br")));
    // With false the purchase value is not put among the fields given to bezPolja, the same as for
    // the ordinary printout.
    const RecordSet z = zaStampu(false);
    if (!z.IsOpen()) return;
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

// The base class gets the same column lists the constructor passed to it, so a change in
// koloneZaglavljaPov or koloneStavkiPov reaches both uses.
modRs::KoloneGrida F_Povratnica_Kupcu_Lista::koloneZaglavljaRegistra() {
    return koloneZaglavljaPov();
}
modRs::KoloneGrida F_Povratnica_Kupcu_Lista::koloneStavkiRegistra() { return koloneStavkiPov(); }

}  // namespace zorel
