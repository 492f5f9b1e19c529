/*
 * Builds the screens that split a period's costs, or its income and expense, into header totals
 * with the documents behind them. One lazily made clsTroskovi serves both levels: a query leaves
 * its result in rsLista, and the screen works on a retyped copy of it, so the next query can reuse
 * rsLista without touching what is displayed. The base class holds the menus, the choice of query,
 * the totals and the partner card, while the two derived screens supply the query, the copying and
 * the names of their fields. PrepisiListu has to follow its query directly, because Stavke
 * overwrites the same rsLista.
 */
#include "purchasing/struktura/Pre_Struktura.h"

#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"

#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using forma::PoljeKopije;
using namespace AdoTip;

// The order matters: PrepisiListu addresses these fields by position, with ids at 0 to 2, names at
// 3 to 5, value and tax at 6 and 7, and the value without tax at 8. A field inserted in the middle
// shifts those indexes.
const PoljeKopije kPoljaRashoda[] = {
    {"Tur_ID", adInteger, 4},           {"Tr_ID", adInteger, 4},
    {"Tup_ID", adInteger, 4},           {"Tur_Naziv", adVarWChar, 250},
    {"Tr_Naziv", adVarWChar, 255},      {"Tup_Naziv", adVarWChar, 255},
    {"Vrednost", adDouble, 8},          {"Porez", adDouble, 8},
    {"VrednostBezPoreza", adDouble, 8},
};
// The five ids must stay first and in this order, since PrepisiListu writes them in a loop as
// red[0] to red[4]. They are also the key that Stavke reads back from the current row.
const PoljeKopije kPoljaPrihodaIRashoda[] = {
    {"Tur_ID", adInteger, 4},        {"Tr_ID", adInteger, 4},  {"Tup_ID", adInteger, 4},
    {"Tr_Id_Prihoda", adInteger, 4}, {"Npl_ID", adInteger, 4}, {"Tip", adVarWChar, 50},
    {"Naziv", adVarWChar, 250},      {"Rashod", adDouble, 8},  {"Prihod", adDouble, 8},
};
// Copied without a row callback, so the positions carry no meaning here. Pl_Id and Pl_Naziv must
// stay in both item tables because KarticaPartnera reads them by name, though no grid column
// displays Pl_Id.
const PoljeKopije kStavkeRashoda[] = {
    {"Zur_ID", adInteger, 4}, {"Ziz_ID", adInteger, 4},   {"Red_Br", adInteger, 4},
    {"Pl_Id", adInteger, 4},  {"Br_Dok", adVarWChar, 30}, {"Pl_Naziv", adVarWChar, 300},
    {"Datum", adDate, 8},     {"Vrednost", adDouble, 8},  {"Por_Stopa", adVarChar, 40},
    {"Porez", adDouble, 8},
};
const PoljeKopije kStavkePrihodaIRashoda[] = {
    {"Red_Br", adInteger, 4},      {"Pl_Id", adInteger, 4}, {"Br_Dok", adVarWChar, 30},
    {"Pl_Naziv", adVarWChar, 300}, {"Datum", adDate, 8},    {"Rashod", adDouble, 8},
    {"Prihod", adDouble, 8},
};

modRs::KolonaGrida tekstKolona(const char* polje, const char* naslov, int sirina,
                               int poravnanje = modRs::Poravnanje::Levo) {
    return {s(polje), QLatin1String(naslov), sirina, true, poravnanje};
}
// Differs from tekstKolona in the default right alignment and the format with two decimals, e.g.
// 1234.5 is displayed with its thousands grouped and as .50.
modRs::KolonaGrida iznosKolona(const char* polje, const char* naslov, int sirina,
                               int poravnanje = modRs::Poravnanje::Desno) {
    return {s(polje), QLatin1String(naslov), sirina, true, poravnanje, s("##,##0.00")};
}
modRs::KolonaGrida datumKolona() {
    return {s("Datum"), s("Datum"), 885, true, modRs::Poravnanje::Centar, s("dd.mm.yy")};
}

// The frame's points the two screens share.
Registar::Opis opisStrukture(Registar::Opis o) {
    // Both screens pass their finished description through here last, so these settings replace
    // whatever the caller had put in the same members.
    o.dugmad = EkranListe::dugmad(true);
    o.stavke = true;
    o.natpisStavki = s("Stavke");
    o.sortZaglavlja = true;
    o.sortStavki = true;
    o.tasteriKomandi = false;
    o.osnovaZaglavlja = 650;
    o.osnovaStavki = 600;
    o.marginaStavki = 1350;
    return o;
}

Registar::Opis opisRashoda() {
    Registar::Opis o{
        .ime = s("Pre_Struktura_Rashoda"),
        .naslov = s("Struktura troskova"),
        .kolone = {tekstKolona("Tur_Naziv", "Tip tro{ka", 3285),
                   tekstKolona("Tr_Naziv", "Tip robe", 1785),
                   tekstKolona("Tup_Naziv", "Tip uplate", 1740),
                   iznosKolona("Vrednost", "Vred. sa porezom", 1545),
                   iznosKolona("Porez", "Porez", 1275),
                   iznosKolona("VrednostBezPoreza", "Vrednost bez poreza", 1320)},
        .filteri = {s("Tur_Naziv")},
        .sume = s("Vrednost,Porez,VrednostBezPoreza"),
        .naslovExcela = s("Ulazni racuni"),
        .naslovStampe = s("STRUKTURA TRO[KOVA"),
        .koloneStavki = {tekstKolona("Red_Br", "Rbr", 465, modRs::Poravnanje::Centar),
                         tekstKolona("BR_DOK", "Broj - oznaka", 1305), datumKolona(),
                         tekstKolona("Pl_NAZIV", "Dobavlja~", 2700, modRs::Poravnanje::Opste),
                         iznosKolona("Vrednost", "Vrednost sa PDV-om", 1875),
                         iznosKolona("Por_Stopa", "Stopa", 585, modRs::Poravnanje::Centar),
                         iznosKolona("Porez", "Porez", 1560)},
    };
    o.sviPrazni = modRs::Uslov{.polje = s("Vrednost"), .vrsta = modRs::Uslov::Vrsta::Nenula};
    // PrepisiListu fills Tur_Naziv only where Tur_ID is above 0, so this condition can hold on
    // cost type rows alone, not on rows of a goods or payment type.
    o.zatvoren = modRs::Uslov{.polje = s("Tur_Naziv"), .vrsta = modRs::Uslov::Vrsta::Neprazan};
    return opisStrukture(std::move(o));
}

Registar::Opis opisPrihodaIRashoda() {
    Registar::Opis o{
        .ime = s("Pre_Struktura_Prihoda_I_Rashoda"),
        .naslov = s("Struktura prihoda i rashoda"),
        .kolone = {tekstKolona("Tip", "Tip dokumenta", 1440), tekstKolona("Naziv", "Opis", 5685),
                   iznosKolona("Rashod", "Rashod", 1440), iznosKolona("Prihod", "Prihod", 1350)},
        .filteri = {s("Tip"), s("Naziv")},
        .sume = s("Rashod,Prihod"),
        .naslovExcela = s("Prihodi i rashodi"),
        .naslovStampe = s("Prihodi i rashodi"),
        .koloneStavki = {tekstKolona("Red_Br", "Rbr", 465, modRs::Poravnanje::Centar),
                         tekstKolona("BR_DOK", "Broj - oznaka", 1305), datumKolona(),
                         tekstKolona("Pl_NAZIV", "Poslovni partner", 4410,
                                     modRs::Poravnanje::Opste),
                         iznosKolona("Rashod", "Rashod", 1455),
                         iznosKolona("Prihod", "Prihod", 1425)},
    };
    return opisStrukture(std::move(o));
}

EkranListe::Porodica porodicaStrukture() {
    using P = EkranListe::Porodica;
    return {.selekcija = P::Selekcija::PeriodDatumi,
            .stampa = {{"tlbLista", "1. Lista", P::Radnja::Lista},
                       {"tlbPojedinacno", "2. Pojedinacno", P::Radnja::Jedan}}};
}

// A column absent from the list gives 0 rather than an error, and 0 is also what the callers treat
// as "not of this kind".
int idStrukture(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? 0 : int(modStandardneFunkcije::DajBrojPolja(rs.value(i)));
}

}  // namespace

StrukturaEkran::StrukturaEkran(Opis opis, const char* meni, const char* natpisMenija,
                               QWidget* parent)
    : EkranListe(std::move(opis), porodicaStrukture(), parent) {
    // The derived screen passes the object name and caption of its own menu, and everything below
    // it is common to both. Export and exit are marked Slobodno, while the print submenu carries
    // the Stampa right.
    QMenu* m = meniNaTraci(meni, natpisMenija);
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(s("Stampa"));
    st->menuAction()->setObjectName(s("mnuStampa"));
    postaviPravo(st, PravoKomande::Stampa);
    stavkaMenija(st, "mnuLista", "Lista", [this] { StampajListu(); });
    stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", [this] { StampajJedan(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Slobodno);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera", [this] { KarticaPartnera(); });
    izlazNaTraci();
}

// Defined here and not in the header, where clsTroskovi is only declared: the unique_ptr needs the
// complete type to delete it.
StrukturaEkran::~StrukturaEkran() = default;

// Created on first use and then kept for the life of the screen, so header and item reads go
// through the same object and the same rsLista.
clsTroskovi& StrukturaEkran::troskovi() {
    if (!troskovi_) troskovi_ = std::make_unique<clsTroskovi>();
    return *troskovi_;
}

RecordSet StrukturaEkran::Lista() {
    // During Osvezi the cost structure is read directly, otherwise the derived screen picks its
    // query. Either way the result is in rsLista when PrepisiListu copies it.
    if (osvezavanje_)
        troskovi().IzlistajStrukturuTroskova(dtOd, dtDo);
    else
        Procitaj();
    return PrepisiListu();
}

void StrukturaEkran::Osvezi() {
    // The flag must be up before Ucitaj, since Lista looks at it while loading, and the items are
    // held for the same span. Both are put back afterwards so that the next ordinary load reads
    // through Procitaj.
    osvezavanje_ = true;
    zadrziStavke(true);
    Ucitaj();
    zadrziStavke(false);
    osvezavanje_ = false;
}

void StrukturaEkran::Sume() {
    // With no rows there is no current Tur_ID to remember and no row to go back to.
    if (brojRedova() == 0) return;
    const QVariant tur = vrednost(s("Tur_ID"));
    // The field list of the print is saved first, as the base Sume works on whichever list is set.
    // The cost screen, for example, totals Vrednost and Porez here, while its print also has
    // VrednostBezPoreza.
    const QString lista = opis().sume;
    postaviZbirnaPolja(ZbirnaPoljaSuma());
    EkranListe::Sume();
    postaviZbirnaPolja(lista);
    // Returns to the first row with the Tur_ID that was current before the totals; when none
    // matches, the list ends on its first row.
    for (int i = 0; i < brojRedova(); ++i) {
        PostaviRed(i);
        if (vrednost(s("Tur_ID")) == tur) return;
    }
    Prvi();
}

QString StrukturaEkran::NaslovJednog() { return s("STRUKTURA TRO[KOVA: ") + NazivReda(); }

void StrukturaEkran::KarticaPartnera() {
    if (brojRedova() == 0) return;
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    const QModelIndex i = gridStavki()->currentIndex();
    // Without a selected item there is nothing to open, and row() of an invalid index would be -1.
    if (!m || !i.isValid()) return;
    RecordSet& rs = m->recordSet();
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    // The grid's selection and the record set's cursor are separate, so the cursor is moved to the
    // selected row before any field is read.
    rs.setBookmark(m->bookmark(i.row()));
    const QVariant pl = rs.value(s("Pl_Id"));
    // An item without a partner, Null or empty text, ends quietly without opening a form.
    if (pl.isNull() || modStandardneFunkcije::DajTekstPolja(pl).isEmpty()) return;
    QObject* k = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    // The form is created by name, so the partner is handed over as properties, and this happens
    // before it is displayed.
    k->setProperty("lngPlId", int(modStandardneFunkcije::DajBrojPolja(pl)));
    k->setProperty("strPlNaziv", rs.value(s("Pl_Naziv")).toString());
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

Pre_Struktura_Rashoda::Pre_Struktura_Rashoda(QWidget* parent)
    : StrukturaEkran(opisRashoda(), "mnuRashodi", "Struktura rashoda..", parent) {
    setWindowTitle(s("Struktura troskova"));  // the frame's caption has a leading blank
}

void Pre_Struktura_Rashoda::Procitaj() { troskovi().IzlistajStrukturuTroskova(dtOd, dtDo); }

RecordSet Pre_Struktura_Rashoda::PrepisiListu() {
    RecordSet& lista = troskovi().rsLista;
    // The cursor is put on the first row before copying, and only when there is one.
    if (lista.IsOpen() && lista.RecordCount() > 0) lista.MoveFirst();
    // The callback completes a row whose same-named fields are already copied: it sets the ids as
    // numbers, spreads the single Naziv over three columns and computes the last one.
    return forma::prepisi(lista, kPoljaRashoda, [](const RecordSet& rs, QVector<QVariant>& red) {
        const int tur = idStrukture(rs, "Tur_Id"), tr = idStrukture(rs, "Tr_Id"),
                  tup = idStrukture(rs, "Tup_Id");
        red[0] = tur;
        red[1] = tr;
        red[2] = tup;
        // The name in the column of its kind.
        const int naziv = rs.indeksPolja(s("Naziv"));
        const QVariant n = naziv < 0 ? QVariant() : rs.value(naziv);
        // With Tur_Id 0, Tr_Id 5 and Tup_Id 0 the name goes into Tr_Naziv alone and the other two
        // name columns are not written.
        if (tur > 0) red[3] = n;
        if (tr > 0) red[4] = n;
        if (tup > 0) red[5] = n;
        const double v = modStandardneFunkcije::DajBrojPolja(red[6]);
        const double p = modStandardneFunkcije::DajBrojPolja(red[7]);
        // Value less tax, e.g. 1200 with a tax of 200 gives 1000.
        red[8] = v - p;
    });
}

RecordSet Pre_Struktura_Rashoda::Stavke() {
    const bool ima = brojRedova() > 0;
    // An empty header list gives 0 for each id, so the item query still runs and replaces the
    // items of the previous row.
    const auto id = [&](const char* polje) {
        return ima ? int(modStandardneFunkcije::DajBrojPolja(vrednost(s(polje)))) : 0;
    };
    troskovi().IzlistajStavkeStruktureTroskova(id("Tur_ID"), id("Tr_ID"), id("Tup_ID"), dtOd, dtDo);
    return forma::prepisi(troskovi().rsLista, kStavkeRashoda);
}

QString Pre_Struktura_Rashoda::ZbirnaPoljaSuma() const { return s("Vrednost,Porez"); }

QString Pre_Struktura_Rashoda::NazivReda() const { return vrednost(s("Tur_Naziv")).toString(); }

Pre_Struktura_Prihoda_I_Rashoda::Pre_Struktura_Prihoda_I_Rashoda(QWidget* parent)
    : StrukturaEkran(opisPrihodaIRashoda(), "mnuPrihodiRashodi", "Prihodi i rashodi..", parent) {}

void Pre_Struktura_Prihoda_I_Rashoda::Procitaj() {
    troskovi().IzlistajStrukturuPrihodaIRashoda(dtOd, dtDo);
}

RecordSet Pre_Struktura_Prihoda_I_Rashoda::PrepisiListu() {
    RecordSet& lista = troskovi().rsLista;
    if (lista.IsOpen() && lista.RecordCount() > 0) lista.MoveFirst();
    return forma::prepisi(
        lista, kPoljaPrihodaIRashoda, [](const RecordSet& rs, QVector<QVariant>& red) {
            // The order of the names has to match the first five entries of kPoljaPrihodaIRashoda,
            // as index i serves both.
            const char* idovi[] = {"Tur_Id", "Tr_Id", "Tup_Id", "Tr_Id_Prihoda", "Npl_Id"};
            for (int i = 0; i < 5; ++i) red[i] = idStrukture(rs, idovi[i]);
        });
}

RecordSet Pre_Struktura_Prihoda_I_Rashoda::Stavke() {
    const bool ima = brojRedova() > 0;
    const auto id = [&](const char* polje) {
        return ima ? int(modStandardneFunkcije::DajBrojPolja(vrednost(s(polje)))) : 0;
    };
    // All five ids of the row are passed, since an income row may be told apart by Tr_Id_Prihoda
    // or Npl_ID and not by the three cost ids.
    troskovi().IzlistajStavkePrihodaIRashoda(id("Tur_ID"), id("Tr_ID"), id("Tup_ID"),
                                             id("Tr_Id_Prihoda"), id("Npl_ID"), dtOd, dtDo);
    return forma::prepisi(troskovi().rsLista, kStavkePrihodaIRashoda);
}

QString Pre_Struktura_Prihoda_I_Rashoda::ZbirnaPoljaSuma() const { return s("Rashod,Prihod"); }

QString Pre_Struktura_Prihoda_I_Rashoda::NazivReda() const {
    return vrednost(s("Naziv")).toString();
}

}  // namespace zorel
