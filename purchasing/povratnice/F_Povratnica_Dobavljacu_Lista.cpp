/*
 * Runs the register of returns: the headers in a grid, the current return's items with them, and
 * the commands on both. Rows go from the queries of cls_ into record sets of a fixed layout, which
 * the base register shows. Commands usually take tekuciId(), hand the work to cls_, the detail
 * dialog or the entry, exchange and print helpers, and then reread the touched row or the list.
 * The record sets inside cls_ are shared between these paths, so they are emptied before a query
 * and tested with IsOpen() after it, or an earlier result could pass for the new one.
 */
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Lista.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Det.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/StampaPovratnice.h"
#include "purchasing/povratnice/UnosStavkiPovratnice.h"
#include "sales/pisma/OtvaranjeOdobrenja.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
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

const QString kNaslovPovDob = QStringLiteral("Povratnica dobavljacu");
const QString kIznosPovDob = QStringLiteral("##,##0.00");

// The columns name their fields in NoviSkup's set, so a name changed in one place has to change in
// the other. iznos gives the amounts one shape; the flags made by znak have no format and carry
// the -1 or 0 that DodajUSkup writes.
modRs::KoloneGrida koloneZaglavljaPovDob() {
    using namespace modRs::Poravnanje;
    const auto iznos = [](const char* polje, const char* naslov) {
        return modRs::KolonaGrida{.polje = s(polje),
                                  .naslov = s(naslov),
                                  .sirina = 1110,
                                  .poravnanje = Desno,
                                  .format = kIznosPovDob};
    };
    const auto znak = [](const char* polje, const char* naslov) {
        return modRs::KolonaGrida{
            .polje = s(polje), .naslov = s(naslov), .sirina = 435, .poravnanje = Centar};
    };
    return {
        {.polje = s("Zup_Red_Br"), .naslov = s("Red br"), .sirina = 420, .poravnanje = Centar},
        {.polje = s("Zup_Br_Dok"), .naslov = s("Broj- oznaka"), .sirina = 1035, .poravnanje = Levo},
        {.polje = s("Zup_Datum"),
         .naslov = s("Datum"),
         .sirina = 930,
         .poravnanje = Centar,
         .format = s("dd.mm.yyyy")},
        {.polje = s("Dobavljac"), .naslov = s("Dobavlja~"), .sirina = 1800, .poravnanje = Levo},
        {.polje = s("Zlg_Naziv"), .naslov = s("Lager"), .sirina = 1575, .poravnanje = Levo},
        iznos("Zup_Nabavna_Vrednost", "Nabavna vrednost"),
        iznos("Porez", "Porez"),
        iznos("Zup_Prodajna_Vrednost", "Prodajna vrednost"),
        znak("Zup_Potvrdjeno", "Ptvrd"),
        znak("Zup_Proknjizeno_Rob", "Knj. rob."),
        znak("Zup_Proknjizeno_Fin", "Knj. fin."),
        znak("Zup_Storno", "Stor no")};
}

// The order of these columns is not free: kSerPovDob below holds the position of Sb_Broj. Their
// fields come by name from the set built in Stavke, whose own order differs.
modRs::KoloneGrida koloneStavkiPovDob() {
    using namespace modRs::Poravnanje;
    const auto broj = [](const char* polje, const char* naslov, int sirina,
                         const QString& format = kIznosPovDob) {
        return modRs::KolonaGrida{.polje = s(polje),
                                  .naslov = s(naslov),
                                  .sirina = sirina,
                                  .poravnanje = Desno,
                                  .format = format};
    };
    return {{.polje = s("Sup_Red_Br"), .naslov = s("Rbr"), .sirina = 405, .poravnanje = Centar},
            {.polje = s("Rob_Sifra"), .naslov = s("[ifra"), .sirina = 645, .poravnanje = Levo},
            {.polje = s("Rob_Naziv"), .naslov = s("Roba"), .sirina = 2880, .poravnanje = Levo},
            broj("Sup_Kolicina", "Koli~ina", 780),
            {.polje = s("Jm_Oznaka"), .naslov = s("Jm"), .sirina = 480, .poravnanje = Centar},
            broj("Sup_Cena", "Nabavna cena", 855),
            broj("Sup_Nabavna_Vrednost", "Nabavna vrednost", 1125),
            broj("Sup_Prod_Cena", "Prodajna cena", 945),
            broj("Sup_Prodajna_Vrednost", "Prodajna vrednost", 1140),
            broj("Por_Stopa", "Stopa", 555, s("##,##0")),
            broj("Porez", "Porez", 900),
            {.polje = s("Sb_Broj"), .naslov = s("Ser."), .sirina = 615, .poravnanje = Levo}};
}
// Counted from zero in koloneStavkiPovDob: Sup_Red_Br is 0, Sup_Kolicina 3, Sb_Broj 11.
// DugmeStavke compares the clicked column with it, so a column put in before Sb_Broj means a new
// number here.
enum StavkaPovDob { kSerPovDob = 11 };

// poPrefiksima supplies a description from the document code and the prefixes of header and items;
// the lines after it set what is particular to returns. The base register works by the result, and
// this class reads proknjizenoRob, storno and kljuc through dokument().
RegistarDokumenta::Dokument opisRegistraPovDob() {
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima("ULPOV", "Zu_Pov", "Zup", "Su_Pov", "Sup");
    d.zlgIzvor = s("Zlg_Id");
    d.magIzvor = s("Mag_Id");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    // Returns are not posted to the ledger; posting all goes from the current row on.
    d.finansijsko = false;
    d.sviURobno = RegistarDokumenta::Dokument::SviURobno::BezPitanja;
    d.naslov = kNaslovPovDob;
    d.naslovListe = s("Lista povratnica");
    d.naslovIzvozaListe = s("Lista Povratnica");
    d.meniSvih = "Knjizene SVIH neproknjizenih";
    d.sumeListe = s("Zup_Nabavna_Vrednost,Zup_Prodajna_Vrednost");
    d.poruke = {.vecProknjizen = s("Povratnica je ve} proknji`ena"),
                .nijeProknjizen = s("Povratnica nije proknji`ena"),
                .naslovKnjizenja = s("Povratnica"),
                .naslovStanja = s("Povratnica")};
    return d;
}

// Gives an empty value for a column the query did not return, so that Stavke can build its full
// row from a narrower result.
QVariant poljePovDob(const RecordSet& rs, const char* p) {
    const QString ime = QLatin1String(p);
    return rs.indeksPolja(ime) < 0 ? QVariant() : rs.value(ime);
}

}  // namespace

// KoloneZaglavlja and KoloneStavki are called while the base is still being built, so they must
// not depend on the object's state. In celijeStavki the four cells marked true are for typing and
// lead to StavkaIzmenjena; Sb_Broj, marked false and then true, has a button that leads to
// DugmeStavke.
F_Povratnica_Dobavljacu_Lista::F_Povratnica_Dobavljacu_Lista(QWidget* parent)
    : RegistarPovratnica(
          {.ime = s("F_Povratnica_Dobavljacu_Lista"),
           .naslov = kNaslovPovDob,
           .kolone = KoloneZaglavlja(),
           .filteri = {s("Zup_BR_DOK"), s("Dobavljac"), s("Zlg_NAZIV")},
           .sume = s("Zup_Nabavna_Vrednost,Porez,Zup_Prodajna_Vrednost"),
           .naslovExcela = s("Lista Povratnica"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Sum")},
           .stavke = true,
           .koloneStavki = KoloneStavki(),
           .celijeStavki = {{s("Sup_Red_Br"), true},
                            {s("Sup_Kolicina"), true},
                            {s("Sup_Cena"), true},
                            {s("Sup_Prod_Cena"), true},
                            {s("Sb_Broj"), false, true}}},
          opisRegistraPovDob(), {s("Dobavljac:"), s("Dobavljac:")}, parent) {
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    napraviMenije();
}

F_Povratnica_Dobavljacu_Lista::~F_Povratnica_Dobavljacu_Lista() = default;

modRs::KoloneGrida F_Povratnica_Dobavljacu_Lista::KoloneZaglavlja() {
    return koloneZaglavljaPovDob();
}
modRs::KoloneGrida F_Povratnica_Dobavljacu_Lista::KoloneStavki() { return koloneStavkiPovDob(); }

void F_Povratnica_Dobavljacu_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna povratnica", [this] { StampajJednu(); });
    stavkaMenija(stampa, "tlbFormalno", "3. Pojedinacno - formalno", [this] { StampajFormalno(); });
    stavkaMenija(stampa, "tlbPoStopama", "4. Lista po stopama", [this] { StampajPoStopama(); });

    // The document menu is made in steps: meniDokumenta starts it with the add, delete and copy
    // commands, the two exchange entries are added to the same m, and krajMenijaDokumenta finishes
    // it with the export and print ones.
    QMenu* m = meniDokumenta({"mnuPovratnica", "Povratnica..", "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    stavkaMenija(m, "mnuIzvozAccess", "U Access fajl", [this] { IzvozAccess(); });
    stavkaMenija(m, "mnuUvozAccess", "Iz Access fajla", [this] { UvozAccess(); });
    krajMenijaDokumenta(
        m, {"mnuExcelLista", "Lista", "mnuExcelJedno", "Jedna", "mnuLista", "mnuPojedinacno",
            [this] { IzveziListu(); }, [this] { IzveziJednu(); }, [this] { StampajJednu(); }});
    napraviMeniKnjizenja();
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuPrebacivanjeLagera", "Prebacivanje celog lagera na stavke",
                 [this] { PrebacivanjeLagera(); });
    stavkaMenija(alati, "mnuPravljenjePrijemnice", "Pravljenje komisione prijemnice",
                 [this] { PravljenjePrijemnice(); });
    stavkaMenija(alati, "mnuNapraviSveKomisionePrijemnice", "Pravljenje SVIH komisionih prijemnica",
                 [this] { SveKomisionePrijemnice(); });
    stavkaMenija(alati, "mnuSvePovratnice",
                 "Pravljenje povratnica za povracaj SVE robe SVIM komisionarima",
                 [this] { SvePovratnice(); });
    stavkaMenija(alati, "mnuPravljenjeKnjiznogOdobrenja", "Pravljenje knjiznog odobrenja",
                 [this] { NapraviKnjiznoOdobrenje(); });
    krajMenijaPovratnice([this] { SerijskiBrojevi(); }, true);
}

// A criterion of zero or less, or an invalid date, is not applied. Both ends of the period belong
// to it: with od on 1 March a return of 1 March passes and one of 28 February does not. A row
// without a date fails once either end is set.
bool F_Povratnica_Dobavljacu_Lista::ProlaziSelekciju(const UslovPovratnice& u, int zupId, int plId,
                                                     int zlgId, int magId, const QDate& datum) {
    if (u.zupId > 0 && zupId != u.zupId) return false;
    if (u.plId > 0 && plId != u.plId) return false;
    if (u.zlgId > 0 && zlgId != u.zlgId) return false;
    if (u.magId > 0 && magId != u.magId) return false;
    if (u.od.isValid() && (!datum.isValid() || datum < u.od)) return false;
    if (u.doDana.isValid() && (!datum.isValid() || datum > u.doDana)) return false;
    return true;
}

// One return whatever its date, else the period, through the class's query; then the row test.
RecordSet F_Povratnica_Dobavljacu_Lista::Lista() {
    UslovPovratnice u{.zupId = lngId,
                      .plId = lngPlId,
                      .zlgId = selekcija.zlgIdIzvor,
                      .magId = selekcija.magIdIzvor,
                      .od = selekcija.od,
                      .doDana = selekcija.doDana};
    // The dates are emptied in u and then copied into sel, so the query and the row test work with
    // the same period; sel is a copy, and the user's selekcija keeps its dates.
    if (lngId > 0) u.od = u.doDana = QDate();
    Uslovi sel = selekcija;
    sel.od = u.od;
    sel.doDana = u.doDana;
    RecordSet iz = Izlistaj(sel);
    RecordSet rs = NoviSkup();
    if (iz.IsOpen()) {
        rs.rezervisi(iz.RecordCount());
        for (RecordSet z = iz; !z.Eof(); z.MoveNext()) {
            // The places stand in the order return, supplier, location, warehouse, date. A
            // negative place is a column the query lacks and reads as 0 or as no date: with m[1] =
            // -1 and plId 7 the row is left out, with plId 0 it stays.
            const std::vector<int>& m = mestaSelekcije_.u(z);
            const auto ceo = [&](size_t i) { return m[i] < 0 ? 0 : z.value(m[i]).toInt(); };
            const QDate datum = m[4] < 0 ? QDate() : DajDatumPolja(z.value(m[4])).date();
            if (ProlaziSelekciju(u, ceo(0), ceo(1), ceo(2), ceo(3), datum)) DodajUSkup(z, rs);
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// lngId goes to the query beside the period; the supplier, location and warehouse are left to the
// row test in Lista.
RecordSet F_Povratnica_Dobavljacu_Lista::Izlistaj(const Uslovi& sel) {
    cls_.rsZlista = RecordSet();
    cls_.Izlistaj(sel.od, sel.doDana, lngId);
    return cls_.rsZlista;
}

// The shape shared by Lista and ProcitajJedan, which lets one reread header replace its row in the
// list. Values are put in by position, so these 18 fields and the row built in DodajUSkup must
// change together.
RecordSet F_Povratnica_Dobavljacu_Lista::NoviSkup() const {
    return RecordSet::napravi({{s("Zup_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Zur_ID"), AdoTip::adInteger, 4},
                               {s("Zup_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zup_Br_Dok"), AdoTip::adVarWChar, 30},
                               {s("Dobavljac"), AdoTip::adVarWChar, 250},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zup_Datum"), AdoTip::adDate, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Zup_Nabavna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zup_Prodajna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zup_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zup_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zup_Storno"), AdoTip::adBoolean, 1},
                               {s("Zup_Potvrdjeno"), AdoTip::adBoolean, 1},
                               // The supplier of the selection test, not a column.
                               {s("Pl_ID"), AdoTip::adInteger, 4}});
}

// The class's row by the places of its fields, found once per list.
void F_Povratnica_Dobavljacu_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    // The numbers index the places from mesta_, so they have to follow the order of its fields.
    // There are 19 of them for 18 fields of the set, because FlNaziv and PlNaziv end up in the one
    // Dobavljac.
    enum {
        Zup,
        Zlg,
        Mag,
        Zur,
        RedBr,
        BrDok,
        FlNaziv,
        PlNaziv,
        ZlgNaziv,
        MagNaziv,
        Datum,
        Porez,
        Nabavna,
        Prodajna,
        Rob,
        Fin,
        Storno,
        Potvrdjeno,
        Pl
    };
    const std::vector<int>& m = mesta_.u(z);
    const auto v = [&](int i) { return m[size_t(i)] < 0 ? QVariant() : z.value(m[size_t(i)]); };
    const auto t = [&](int i) { return DajTekstPolja(v(i)); };
    // Logical fields are stored as -1 for true and 0 for false.
    const auto l = [&](int i) { return DajLogickoPolja(v(i)) ? -1 : 0; };
    const QString fl = t(FlNaziv);
    // A natural person's name wins when it is not blank; otherwise the text is "PL:" with the
    // legal person's name, so a row with neither name has a bare "PL:".
    const QString dobavljac = !fl.trimmed().isEmpty() ? s("FL:") + fl : s("PL:") + t(PlNaziv);
    u.dodajRed({v(Zup), v(Zlg), v(Mag), v(Zur), v(RedBr), t(BrDok), dobavljac, t(ZlgNaziv),
                t(MagNaziv), v(Datum), DajBrojPolja(v(Porez)), DajBrojPolja(v(Nabavna)),
                DajBrojPolja(v(Prodajna)), l(Rob), l(Fin), l(Storno), l(Potvrdjeno), v(Pl)});
}

// A return that is not found gives a closed set, which StavkaIzmenjena tests before it refreshes
// the row.
RecordSet F_Povratnica_Dobavljacu_Lista::ProcitajJedan(int id) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

bool F_Povratnica_Dobavljacu_Lista::Proknjizi(int id) { return cls_.Proknjizi(id); }
bool F_Povratnica_Dobavljacu_Lista::Rasknjizi(int id) { return cls_.Rasknjizi(id); }

RecordSet F_Povratnica_Dobavljacu_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{s("Sup_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Sup_ID_Pri"), AdoTip::adInteger, 4},
                                       {s("Sup_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sup_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sup_Cena"), AdoTip::adDouble, 8},
                                       {s("Sup_Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("Sup_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Sup_Prodajna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
    const int id = tekuciId();
    // Item entry is opened for an existing return not posted to stock and closed otherwise; it is
    // set at each load because the current return may have changed.
    unosStavki(id > 0 && !zastavica(id, dokument().proknjizenoRob));
    cls_.rsSlista = RecordSet();
    if (id > 0) cls_.IzlistajStavke(id);
    // A closed result leaves the set empty but with its columns, so the grid gets the same shape
    // for a return without items and for no return at all.
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* p) { return poljePovDob(l, p); };
            const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
            // The values follow the field order above, where Por_Stopa and Porez stand before
            // Sup_Prod_Cena, unlike in the grid.
            rs.dodajRed({v("Sup_Id"), v("Rob_Id"), v("Sup_Id_Pri"), v("Sup_Red_Br"),
                         DajTekstPolja(v("Rob_Sifra")), DajTekstPolja(v("Rob_NAZIV")),
                         DajTekstPolja(v("Jm_Oznaka")), b("Sup_Kolicina"), b("Sup_Cena"),
                         b("Sup_Nabavna_Vrednost"), b("Por_Stopa"), b("Porez"), b("Sup_Prod_Cena"),
                         b("Sup_Prodajna_Vrednost"), DajTekstPolja(v("Sb_Broj"))});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Returns

int F_Povratnica_Dobavljacu_Lista::prikaziDetalj(int editMod, int id) {
    // The dialog's Zup_Id starts as id and is changed by a save, so an add that was given up
    // returns 0.
    F_Povratnica_Dobavljacu_Det f(this);
    f.EditMod = editMod;
    f.Zup_Id = id;
    Modalno::PrikaziModalno(&f);
    return f.Zup_Id;
}

void F_Povratnica_Dobavljacu_Lista::Dodaj() {
    DodajNov(prikaziDetalj(2, 0));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

// A posted return is refused here under blnPotpunoZakljucavanje; without that setting the dialog
// opens and hides the location and warehouse buttons itself. The dialog's result is not needed,
// since the header is reread in either case.
void F_Povratnica_Dobavljacu_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovPovDob, s("Dokument je proknji`en"));
    prikaziDetalj(1, id);
    OsveziZaglavlje();
}

void F_Povratnica_Dobavljacu_Lista::Vidi() {
    if (tekuciId() > 0) prikaziDetalj(0, tekuciId());
}

// Posted: refused; with items while serial numbers are kept (and for "NORVO TIM", "FARM"):
// refused before the question.
void F_Povratnica_Dobavljacu_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovPovDob, s("Dokument je proknji`en"));
    const bool bezBrisanjaStavki = sesija().blnSerijskiBrojevi ||
                                   sesija().strTipIR == QLatin1String("NORVO TIM") ||
                                   sesija().strVrstaDelatnosti == QLatin1String("FARM");
    // The items are counted by a fresh query rather than in the grid, which may not be showing
    // them.
    if (bezBrisanjaStavki) {
        cls_.rsSlista = RecordSet();
        cls_.IzlistajStavke(id);
        if (cls_.rsSlista.IsOpen() && cls_.rsSlista.RecordCount() > 0)
            return modOpsti::PrikaziGresku(kNaslovPovDob,
                                           s("Dokument ima stavke. Obri{ite prvo stavke."));
    }
    const QString naslov = s("Povratnica dobavlja~u");
    if (modOpsti::PrikaziPoruku(3, 3, naslov, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    // Here -1 is success, the reverse of the dialog's save, where -1 is the error. After it the
    // row is taken out without rereading the list, and the items are loaded for the row that
    // became current.
    if (cls_.Brisi(id) != -1) return modOpsti::PrikaziGresku(naslov, s("Neuspe{no brisanje"));
    UkloniRed();
    ucitajStavke();
}

// ---- Tools

void F_Povratnica_Dobavljacu_Lista::PrebacivanjeLagera() {
    if (tekuciId() <= 0) return;
    cls_.PrebacivanjeCelogLageraNaStavke(tekuciId());
    OsveziZaglavlje();
}

void F_Povratnica_Dobavljacu_Lista::Kopiraj() {
    if (tekuciRed() < 0) return;
    // The false asks for a plain copy, where Storniraj passes true. The copy is added to the list
    // first, because Izmeni opens whatever row is current.
    DodajNov(cls_.Kopiraj(tekuciId(), false));
    if (tekuciRed() >= 0) Izmeni();
}

void F_Povratnica_Dobavljacu_Lista::Storniraj() {
    const int id = tekuciId();
    const Dokument& d = dokument();
    if (id <= 0 || !zastavica(id, d.proknjizenoRob) || zastavica(id, d.storno)) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Storniranje"),
                                s("Jeste li sigurni da `elite stornirati dokument?")) !=
        modOpsti::IzlazDa)
        return;
    const int novi = cls_.Kopiraj(id, true);
    if (novi < 1) return;
    // A list of the one return reversed takes the copy in beside it.
    if (lngId > 0) return DodajNov(novi);
    Ucitaj();
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    // Looks for the copy among the rows shown, counting from zero, so a copy in the third row
    // gives red = 2. A selection or filter may keep it out of them: red then stays -1 and the last
    // row is taken.
    int i = 0, red = -1;
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext(), ++i)
            if (z.value(d.kljuc).toInt() == novi) red = i;
    if (red >= 0)
        PostaviRed(red);
    else
        Zadnji();
    ucitajStavke();
}

void F_Povratnica_Dobavljacu_Lista::kopirajUPrijemnicu(int id) {
    cls_.IskopirajPovratnicuUPrijemnicu(id);
    modOpsti::PrikaziPoruku(1, 1, s("Povratnica"), s("Kopiranje je gotovo!"));
}

void F_Povratnica_Dobavljacu_Lista::PravljenjePrijemnice() {
    if (tekuciId() > 0) kopirajUPrijemnicu(tekuciId());
}

// Every listed return from the first: "Da" copies it, "Odustajem" stops, any other answer
// goes on; a walk that reached the end stands on the first row.
void F_Povratnica_Dobavljacu_Lista::SveKomisionePrijemnice() {
    if (brojRedova() == 0) return;
    // The walk takes the rows shown in the grid rather than a new query. Answering "Da", then
    // something else, then "Odustajem" copies the first return, skips the second and stops at the
    // third; doKraja is then false and Prvi() is passed over.
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    bool doKraja = true;
    for (RecordSet z = rs.Clone(); z.IsOpen() && !z.Eof(); z.MoveNext()) {
        const int odgovor =
            modOpsti::PrikaziPoruku(5, 3, s("Pravljenje prijemnice"),
                                    s("@elite li napraviti prijemnicu od povratnice br. ") +
                                        DajTekstPolja(z.value(s("Zup_Red_Br"))));
        if (odgovor == modOpsti::IzlazOdustajem) {
            doKraja = false;
            break;
        }
        if (odgovor == modOpsti::IzlazDa) kopirajUPrijemnicu(z.value(s("Zup_ID")).toInt());
    }
    if (doKraja) Prvi();
    ucitajStavke();
}

// A consignment location and a year: the year-end returns to every consignor, listed at the
// next selection.
void F_Povratnica_Dobavljacu_Lista::SvePovratnice() {
    F_Zlg_Izbor lager(this);
    lager.strWhere = {UslovZLG::jeste(UslovZLG::Kolona::Komision)};
    Modalno::PrikaziModalno(&lager);
    if (!lager.blnIzbor || lager.Zlg_Id <= 0) return;
    // godine() gives a reference to state kept between uses, so Izbor is cleared before the window
    // opens; a confirmation from an earlier use would otherwise count for this one. lngGodina
    // starts as the current year and is read back as the chosen one.
    izbori::Godine& g = izbori::godine();
    g.lngGodina = Sat::danas().year();
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor) return;
    cls_.PravljenjePovratnicaZaSveKomisionare(lager.Zlg_Id, g.lngGodina);
}

void F_Povratnica_Dobavljacu_Lista::NapraviKnjiznoOdobrenje() {
    if (tekuciId() > 0) pisma::PonudiOtvaranjeOdobrenja(cls_.NapraviKnjiznoOdobrenje(tekuciId()));
}

// ---- Exchange

void F_Povratnica_Dobavljacu_Lista::IzvozAccess() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The header is read again from the database, because the list's rows do not carry strPIB.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.Eof()) return;
    const PovratnicaDobavljacu z = cls_.Zaglavlje();
    if (z.lngPlId <= 0)
        return void(modOpsti::PrikaziPoruku(
            2, 2, s("Prenos"), s("Prenos je trenutno obezbe|en samo za pravna lica!")));
    if (z.strPIB.trimmed().isEmpty())
        return void(modOpsti::PrikaziPoruku(2, 2, s("Prenos"), s("Dobavlja~ nema PIB!")));
    // A failed export is shown and the method goes on, so the header is reread after success and
    // failure alike.
    try {
        RazmenaUR::IzveziPovratnicuDobavljacu(id);
    } catch (const std::exception& e) {
        modOpsti::PrikaziOpisGreske(e);
    }
    OsveziZaglavlje();
}

void F_Povratnica_Dobavljacu_Lista::UvozAccess() {
    const QString fajl = izbori::IzaberiAccessFajl();
    if (fajl.isEmpty()) return;
    try {
        RazmenaUR::UveziPovratnicuDobavljacu(fajl);
    } catch (const std::exception& e) {
        // The import wrote nothing; its reason is shown.
        modOpsti::PrikaziOpisGreske(e);
        // Leaving here keeps the list and the current row as they were; after a successful import
        // the list is loaded anew and stands on its last row.
        return;
    }
    Ucitaj();
    Zadnji();
    ucitajStavke();
}

// ---- Items

void F_Povratnica_Dobavljacu_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Zero or less means no item was added. Otherwise the items are reloaded with the new id
    // first, since the quantity cell opened for typing belongs to the row that this load brings
    // in.
    const int nova = UnosStavkiPovratnice::Dodaj(id);
    if (nova <= 0) return;
    ucitajStavke(nova);
    QTableView* g = gridStavki();
    g->setFocus();
    StavkeRegistra::urediPolje(g, "Sup_Kolicina");
}

// Needs an item grid with rows and a current return. The header is reread when the helper returns
// true, so a deletion that did not happen leaves the display as it was.
void F_Povratnica_Dobavljacu_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    if (UnosStavkiPovratnice::Brisi(tekuciId(),
                                    StavkeRegistra::vrednost(gridStavki(), "Sup_ID").toInt()))
        OsveziZaglavlje();
}

namespace {
// Takes the ids, the unit and the typed values from an item row by the names Stavke gave its
// fields; the amounts, rate and tax are left out, so a change does not pass them on.
StavkaPovratniceDobavljacu stavkaIzRedaPovDob(const RecordSet& l) {
    StavkaPovratniceDobavljacu r;
    r.lngSupId = l.value(s("Sup_ID")).toInt();
    r.lngRobId = l.value(s("Rob_ID")).toInt();
    r.lngSupIdPri = l.value(s("Sup_ID_Pri")).toInt();
    // Rounding to a whole number comes before the cast, which by itself would cut 2.7 to 2 instead
    // of giving 3.
    r.lngRedBr = int(ZaokruziNaParno(DajBrojPolja(l.value(s("Sup_Red_Br"))), 0));
    r.dblKolicina = DajBrojPolja(l.value(s("Sup_Kolicina")));
    r.dblCena = DajBrojPolja(l.value(s("Sup_Cena")));
    r.dblProdCena = DajBrojPolja(l.value(s("Sup_Prod_Cena")));
    r.strJm = DajTekstPolja(l.value(s("Jm_Oznaka")));
    return r;
}
}  // namespace

// A typed value is saved with the row's others when the stock covers it; the row and the header
// come back from the database either way.
void F_Povratnica_Dobavljacu_Lista::StavkaIzmenjena(int) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // The row is copied out before anything is reloaded: l refers to the register's own item set,
    // and red.lngSupId is needed afterwards to return to the same item.
    const StavkaPovratniceDobavljacu red = stavkaIzRedaPovDob(l);
    UnosStavkiPovratnice::Izmeni(tekuciId(), red);
    const RecordSet z = ProcitajJedan(tekuciId());
    if (z.IsOpen()) OsveziRed(z);
    ucitajStavke(red.lngSupId);
}

void F_Povratnica_Dobavljacu_Lista::DugmeStavke(int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (kolona != kSerPovDob || tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    RecordSet& l = rsStavke();
    const StavkaPovratniceDobavljacu red = stavkaIzRedaPovDob(l);
    // The items are reloaded, standing on the same item, when the helper returns true.
    if (UnosStavkiPovratnice::SerijskiBrojevi(tekuciId(), red)) ucitajStavke(red.lngSupId);
}

void F_Povratnica_Dobavljacu_Lista::GreskaStavke() { UnosStavkiPovratnice::GreskaGrida(); }

void F_Povratnica_Dobavljacu_Lista::SerijskiBrojevi() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    // Unlike the button in the cell, this command opens the window by its name with named
    // parameters, read from the current item row; nothing is reread afterwards.
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi"), {{"strDok", povratnice::kKod},
                                                     {"lngIdent", vr("Sup_ID").toInt()},
                                                     {"lngRobId", vr("Rob_ID").toInt()},
                                                     {"strRoba", DajTekstPolja(vr("Rob_Naziv"))}});
}

// ---- One return printed and exported

RecordSet F_Povratnica_Dobavljacu_Lista::zaStampu() {
    // The header for paper and Excel, without the ordinal and the posting and reversal flags. It
    // can come back closed, so both callers test it.
    return bezPolja(
        {s("Zup_Red_Br"), s("Zup_Proknjizeno_Rob"), s("Zup_Proknjizeno_Fin"), s("Zup_Storno")});
}

void F_Povratnica_Dobavljacu_Lista::StampajJednu() {
    if (tekuciId() <= 0) return;
    const QString naslov =
        s("Povratnica dobavlja~u br. ") + DajTekstPolja(vrednost(s("Zup_Br_Dok")));
    const RecordSet z = zaStampu();
    if (!z.IsOpen()) return;
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(), QString(),
                                   true, QString(), s("x"), s("Sastavio"), false, s("x"), 2, true,
                                   s("x"));
    OsveziZaglavlje();
}

void F_Povratnica_Dobavljacu_Lista::IzveziJednu() {
    if (tekuciId() <= 0) return;
    const QString naslov =
        s("Povratnica dobavlja~u br. ") + DajTekstPolja(vrednost(s("Zup_Red_Br")));
    const RecordSet z = zaStampu();
    if (!z.IsOpen()) return;
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

void F_Povratnica_Dobavljacu_Lista::StampajFormalno() {
    if (tekuciId() <= 0) return;
    stampaPovratnice::StampajFormalno(tekuciId(), modRs::PrikazaniRedovi(gridStavki()));
    activateWindow();
}

// The location's returns of the period that the filter boxes leave.
void F_Povratnica_Dobavljacu_Lista::StampajPoStopama() {
    if (brojRedova() == 0) return;
    // An empty function means that no filter applies; it is set when the filter boxes are shown
    // and the filter made from them is not empty.
    std::function<bool(const RecordSet&)> prolazi;
    if (filterPrikazan()) {
        // std::function copies what it holds, so the filter and the vezan flag are shared by
        // pointers; the binding made through one copy then counts for the others.
        auto filter = std::make_shared<modRs::Filter>(modRs::NapraviFilter(this));
        auto vezan = std::make_shared<bool>(false);
        if (!filter->prazan())
            prolazi = [filter, vezan](const RecordSet& r) {
                // The filter is bound to the columns of the first row that arrives, as the
                // report's set is passed in by StampajPoStopama and is not known when the function
                // is made.
                if (!*vezan) {
                    filter->vezi(r);
                    *vezan = true;
                }
                return filter->prolazi(r);
            };
    }
    stampaPovratnice::StampajPoStopama(selekcija.zlgIdIzvor, selekcija.od, selekcija.doDana,
                                       prolazi);
    activateWindow();
}

}  // namespace zorel
