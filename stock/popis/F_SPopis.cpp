/*
 * Drives the grid of one stock count's lines: it lists them with computed values and differences,
 * saves typed quantities and serial numbers, refills the count from other sources, and prints or
 * exports it. Lista turns the rows of clsSPopis into the set laid out by noviSkupSPopis, with
 * Izracunaj supplying the computed columns. An edit goes to the stored line first, and
 * osveziRedPopisa then rebuilds the grid row from what was stored. The three take-overs share
 * zameniStavke, which deletes and inserts in one transaction and reloads the grid. lngZpopId has
 * to be set before anything is loaded or added, and lngZlgId and lngMagId before a take-over.
 */
#include "stock/popis/F_SPopis.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/popis/F_SPopis_Sel.h"
#include "stock/popis/clsSPopis.h"
#include "stock/popis/clsZPopis.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovSPopis = QStringLiteral("Popis");
const QString kNaslovStavkePopisa = QStringLiteral("Stavka popisa");
constexpr const char* kIznosSPopis = "##,##0.00";
// The quantity columns: printed as typed.
constexpr const char* kKolicineSPopis =
    "Spop_Stanje_Lager,Spop_Stanje_Popis,Stanje_Visak,Stanje_Manjak";

// The field names here must match those in noviSkupSPopis, since the grid finds its values by
// them. The last three columns are hidden but still carry data; Spop_ID, Rob_ID and Sb_ID have no
// column at all and are read from the set by name.
modRs::KoloneGrida koloneSPopis() {
    const auto k = [](const char* polje, const char* naslov, int sirina, bool iznos = false,
                      bool vidljiva = true) {
        modRs::KolonaGrida c;
        c.polje = QLatin1String(polje);
        c.naslov = QLatin1String(naslov);
        c.sirina = sirina;
        c.vidljiva = vidljiva;
        if (iznos) c.format = QLatin1String(kIznosSPopis);
        return c;
    };
    return {k("Rbr", "Rbr", 500),
            k("Rob_Sifra", "[ifra", 800),
            k("Rob_Stara_Sifra", "Stara {ifra", 1000),
            k("Rob_Naziv", "Naziv", 3000),
            k("Jm_Oznaka", "Jm", 500),
            k("Cena", "Cena", 1000, true),
            k("Spop_Stanje_Lager", "Stanje - lager", 1100, true),
            k("Vrednost_Lager", "Vrednost lagera", 1200, true),
            k("Spop_Stanje_Popis", "Stanje - popis", 1100, true),
            k("Vrednost_Popis", "Vrednost popisa", 1200, true),
            k("Stanje_Visak", "Koli~ina vi{ka", 1100, true),
            k("Vrednost_Visak", "Vrednost vi{ka", 1200, true),
            k("Stanje_Manjak", "Koli~ina manjka", 1100, true),
            k("Vrednost_Manjak", "Vrednost manjka", 1200, true),
            k("Sb_Broj", "Ser.", 1000),
            k("Spop_Pros_Cen", "Nabavna cena", 1000, true, false),
            k("Spop_Prod_Cen", "Prodajna cena", 1000, true, false),
            k("Izdavac", "Izdava~", 2000, false, false)};
}

// The order of these fields is a contract: Lista and Dodaj both fill rows by position with 21
// values. A field added, removed or moved here needs the same change in both dodajRed calls, or
// values land under the wrong names.
RecordSet noviSkupSPopis() {
    const auto d = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adDouble, 8};
    };
    return RecordSet::napravi({{s("Spop_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("Sb_ID"), AdoTip::adInteger, 4},
                               {s("Rbr"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                               {s("Rob_Stara_Sifra"), AdoTip::adVarWChar, 30},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 255},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               d("Spop_Stanje_Lager"),
                               d("Spop_Stanje_Popis"),
                               d("Cena"),
                               d("Vrednost_Lager"),
                               d("Vrednost_Popis"),
                               d("Stanje_Visak"),
                               d("Vrednost_Visak"),
                               d("Stanje_Manjak"),
                               d("Vrednost_Manjak"),
                               d("Spop_Pros_Cen"),
                               d("Spop_Prod_Cen"),
                               {s("Izdavac"), AdoTip::adVarWChar, 200},
                               {s("Sb_Broj"), AdoTip::adVarWChar, 50}});
}

// No value becomes Null, so a line without a price shows an empty cell instead of 0.00.
QVariant izOpcije(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
// An id of 0 or less means that the line has no serial number, and it is kept in the set as Null.
QVariant idSPopis(int v) { return v > 0 ? QVariant(v) : QVariant(); }

// Case is ignored because the same field is spelled differently in places, such as Spop_ID in the
// grid's set and Spop_Id in the list of clsSPopis.
bool istoPoljeSPopis(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The computed columns written into the row the set stands on.
void upisiIzracun(RecordSet& red, const F_SPopis::RedPopisa& r, bool razlike) {
    red.setValue(s("Cena"), izOpcije(r.cena));
    red.setValue(s("Vrednost_Lager"), izOpcije(r.vrednostLager));
    red.setValue(s("Vrednost_Popis"), izOpcije(r.vrednostPopis));
    // Without razlike the four difference columns keep what they held.
    if (!razlike) return;
    red.setValue(s("Stanje_Visak"), r.stanjeVisak);
    red.setValue(s("Vrednost_Visak"), r.vrednostVisak);
    red.setValue(s("Stanje_Manjak"), r.stanjeManjak);
    red.setValue(s("Vrednost_Manjak"), r.vrednostManjak);
}

// The balances of the location's articles (of its warehouse when set), read once.
QHash<int, double> stanjaLagera(int zlgId, int magId) {
    // Keyed by the article id in the first column, with the balance from the second.
    // PrebaciSifarnik looks articles up here instead of running a query for each one; an article
    // missing from the table counts as balance 0 there.
    QHash<int, double> h;
    RecordSet rs = DBAccess().RunSPReturnRS(
        s("s_Stv_Popis_Stanja_Lagera"),
        {klasifikacija::ceo("@ZlgId", zlgId), klasifikacija::ceo("@MagId", magId)});
    if (!rs.IsOpen()) return h;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        h.insert(rs.value(0).toInt(), DajBrojPolja(rs.value(1)));
    return h;
}

}  // namespace

// Cena is computed from Spop_Pros_Cen or Spop_Prod_Cen and has no stored field of its own. It
// accepts typing like the other editable columns, but RedIzmenjen puts the computed price back.
F_SPopis::F_SPopis(QWidget* parent)
    : Registar({.ime = s("F_SPopis"),
                .naslov = kNaslovSPopis,
                .kolone = koloneSPopis(),
                .filteri = {s("Rob_Sifra"), s("Rob_Stara_Sifra"), s("Rob_Naziv"), s("Sb_Broj")},
                .sume = s("Vrednost_Lager,Vrednost_Popis"),
                .dugmad = {s("Dodaj"), s("Brisi"), s("Selekcija"), s("Filter"), s("Stampa"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izmenljiva = {s("Spop_Stanje_Lager"), s("Spop_Stanje_Popis"), s("Cena"),
                               s("Spop_Pros_Cen")}},
               parent) {
    napraviMenije();
    // findChild gives null when there is no action of that name, so the connection is made only
    // when one is found.
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selektuj(); });
    postaviKomandeStavki({.selekcija = [this] { Selektuj(); }});
    // The serial-number cell's button: a double click on "Ser.".
    connect(grid(), &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // The column is recognised by its field name from the header, not by caption or position,
        // so renaming "Ser." or reordering koloneSPopis does not break the double click.
        const QString polje =
            i.model()
                ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString();
        // The ids and the quantity come from the current row, not from the index i; the press that
        // begins a double click has already made the clicked row current.
        if (istoPoljeSPopis(polje, "Sb_Broj"))
            izaberiSerijski(vrednost(s("Spop_ID")).toInt(), vrednost(s("Rob_ID")).toInt(),
                            DajBrojPolja(vrednost(s("Spop_Stanje_Popis"))));
    });
}

void F_SPopis::napraviMenije() {
    QMenu* m = meniNaTraci("mnuPopis", "Popis..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    // StampajPopis can be reached from two menus, and both carry the print right: here on the
    // entry itself, under "Stampanje" on the whole menu. The export submenu and the exit are
    // marked Slobodno instead.
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { StampajPopis(); }, PravoKomande::Stampa);
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { IzveziPopis(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* stampa = meniNaTraci("mnuStampanje", "Stampanje", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbPrazan", "1. Prazan formular", [this] { StampajPrazanFormular(); });
    stavkaMenija(stampa, "tlbKompletan", "2. Kompletan popis", [this] { StampajPopis(); });

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati");
    stavkaMenija(alati, "mnuPrebaciLager", "Prebacivanje stanja sa lagera",
                 [this] { PrebaciLager(); });
    stavkaMenija(alati, "mnuPrebacSifarnika", "Prebacivanje sifarnika",
                 [this] { PrebaciSifarnik(); });
    stavkaMenija(alati, "mnuPrebacivanjePoSerijama", "Prebacivanje stanja lagera po serijama",
                 [this] { PrebaciPoSerijama(); });
    izlazNaTraci();
}

// Works out one line from its two quantities and the price chosen by prodCen. With lager 10, popis
// 8 and price 2.5 the values are 25 and 20, the shortage is 2 worth 5, and the surplus is 0 in
// both quantity and value.
F_SPopis::RedPopisa F_SPopis::Izracunaj(const QVariant& lager, const QVariant& popis,
                                        const QVariant& pros, const QVariant& prod, bool prodCen) {
    RedPopisa r;
    const QVariant& c = prodCen ? prod : pros;
    if (!c.isNull()) r.cena = c.toDouble();
    // A value exists only when both the price and the quantity do; otherwise it stays empty, which
    // is different from 0. The differences below need numbers and take an empty value as 0: with
    // lager 10, no counted quantity and price 2.5, vrednostPopis stays empty while vrednostManjak
    // is 25.
    if (r.cena && !lager.isNull()) r.vrednostLager = *r.cena * lager.toDouble();
    if (r.cena && !popis.isNull()) r.vrednostPopis = *r.cena * popis.toDouble();
    const double l = DajBrojPolja(lager), p = DajBrojPolja(popis);
    const double vl = r.vrednostLager.value_or(0), vp = r.vrednostPopis.value_or(0);
    // Cutting off at 0 splits one signed difference into two columns, so a line cannot have both a
    // surplus and a shortage of quantity, and equal quantities give 0 in both.
    r.stanjeVisak = std::max(0.0, p - l);
    r.vrednostVisak = std::max(0.0, vp - vl);
    r.stanjeManjak = std::max(0.0, l - p);
    r.vrednostManjak = std::max(0.0, vl - vp);
    return r;
}

void F_SPopis::Show() {
    // A form shown again keeps its whole selection and reloads the rows, as the count may have
    // changed meanwhile. The first showing clears just the article type; lngGrpId and lngPlId keep
    // whatever was set before it.
    if (prikazan_) {
        Ucitaj();
    } else {
        lngTrId = 0;
        strTrNaziv.clear();
    }
    Registar::Show();
    prikazan_ = true;
    setWindowTitle(kNaslovSPopis);
    // Written at every showing, so a form opened again carries the current strZlgNaziv.
    if (QLabel* p = findChild<QLabel*>(s("Panel2"))) p->setText(strZlgNaziv.trimmed());
}

// The lines in article-code order (as the class lists them) that pass the selection, numbered
// as shown.
RecordSet F_SPopis::Lista() {
    // rs below refers to a member of st, so st has to live until the loop ends. If the source set
    // is not open, the result is an empty set that still has all its fields.
    clsSPopis st;
    st.NapuniListu(lngZpopId);
    RecordSet u = noviSkupSPopis();
    RecordSet& rs = st.rsLista;
    if (rs.IsOpen()) {
        // The fields by position, found once.
        enum : int {
            SpopId,
            RobId,
            SbId,
            Sifra,
            Stara,
            Naziv,
            Bar,
            Jm,
            Lager,
            Popis,
            Pros,
            Prod,
            PlIzd,
            FlIzd,
            SbBroj,
            TrId,
            GrpId,
            PlId,
            Broj
        };
        // The names stand in the order of the enum above, and Broj must stay its last entry
        // because it sizes both arrays. For example Jm is 7 and picks the eighth name,
        // "Jm_Oznaka". An entry inserted in one list but not the other shifts all the later
        // fields.
        static constexpr const char* kPoljaSPopis[Broj] = {"Spop_Id",
                                                           "Rob_Id",
                                                           "Sb_Id",
                                                           "Rob_Sifra",
                                                           "Rob_Stara_Sifra",
                                                           "Rob_Naziv",
                                                           "Rob_Bar_Kod",
                                                           "Jm_Oznaka",
                                                           "Spop_Stanje_Lager",
                                                           "Spop_Stanje_Popis",
                                                           "Spop_Pros_Cen",
                                                           "Spop_Prod_Cen",
                                                           "Pl_Izdavac",
                                                           "Fl_Izdavac",
                                                           "Sb_Broj",
                                                           "Tr_Id",
                                                           "Grp_Id",
                                                           "Pl_Id_Proizvodjac"};
        int k[Broj];
        for (int i = 0; i < Broj; ++i) k[i] = rs.indeksPolja(QLatin1String(kPoljaSPopis[i]));
        // A field the source does not have reads as Null instead of being fetched at a negative
        // position.
        const auto v = [&](int i) { return k[i] < 0 ? QVariant() : rs.value(k[i]); };
        int rbr = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // A selection id of 0 or less does not limit anything, and the conditions that are set
            // must all hold. A line with no type, group or supplier reads as 0 and so drops out as
            // soon as that condition is set.
            if (lngTrId > 0 && v(TrId).toInt() != lngTrId) continue;
            if (lngGrpId > 0 && v(GrpId).toInt() != lngGrpId) continue;
            if (lngPlId > 0 && v(PlId).toInt() != lngPlId) continue;
            const QString bar = DajTekstPolja(v(Bar)).trimmed();
            QString naziv = DajTekstPolja(v(Naziv));
            // The bar code is shown as part of the name: "Vijak" with bar code 123 becomes "Vijak
            // (123)". Without a bar code the name stays as it is.
            if (!bar.isEmpty()) naziv += s(" (") + bar + s(")");
            // Pl_Izdavac has priority; Fl_Izdavac is used when it is blank or holds nothing but
            // spaces.
            const QString plIzdavac = DajTekstPolja(v(PlIzd));
            const QVariant lager = v(Lager), popis = v(Popis), pros = v(Pros), prod = v(Prod);
            const RedPopisa r = Izracunaj(lager, popis, pros, prod, blnProdCen);
            // The values follow the field order of noviSkupSPopis. The running number grows only
            // for lines that passed the selection, so if the second and fifth lines remain they
            // are numbered 1 and 2.
            u.dodajRed({v(SpopId),
                        v(RobId),
                        idSPopis(v(SbId).toInt()),
                        ++rbr,
                        v(Sifra),
                        DajTekstPolja(v(Stara)).trimmed(),
                        naziv,
                        v(Jm),
                        lager,
                        popis,
                        izOpcije(r.cena),
                        izOpcije(r.vrednostLager),
                        izOpcije(r.vrednostPopis),
                        r.stanjeVisak,
                        r.vrednostVisak,
                        r.stanjeManjak,
                        r.vrednostManjak,
                        pros,
                        prod,
                        plIzdavac.trimmed().isEmpty() ? DajTekstPolja(v(FlIzd)) : plIzdavac,
                        DajTekstPolja(v(SbBroj)).trimmed()});
        }
    }
    u.zavrsiUcitavanje();
    return u;
}

// The current row rewritten from the stored line; it keeps its running number.
void F_SPopis::osveziRedPopisa(RecordSet& red, int id) {
    clsSPopis st;
    // When the stored line cannot be read, the grid row is left as it stands.
    if (!st.PostaviSvojstva(id)) return;
    red.setValue(s("Spop_ID"), st.lngSpopId);
    red.setValue(s("Rob_ID"), st.lngRobId);
    red.setValue(s("Sb_ID"), idSPopis(st.lngSbId));
    red.setValue(s("Rob_Sifra"), st.strRobSifra);
    red.setValue(s("Rob_Stara_Sifra"), st.strRobStaraSifra);
    red.setValue(s("Rob_Naziv"), st.strRobNaziv);
    red.setValue(s("Jm_Oznaka"), st.strRobJm);
    red.setValue(s("Spop_Stanje_Lager"), st.dblStanjeLager);
    red.setValue(s("Spop_Stanje_Popis"), st.dblStanjePopis);
    red.setValue(s("Spop_Pros_Cen"), st.dblProsCen);
    red.setValue(s("Spop_Prod_Cen"), st.dblProdCen);
    red.setValue(s("Sb_Broj"), st.strSerBr);
    // The computed columns are derived again from the stored quantities and prices, so values and
    // differences agree with what was saved, at the price kind blnProdCen selects now.
    upisiIzracun(
        red,
        Izracunaj(st.dblStanjeLager, st.dblStanjePopis, st.dblProsCen, st.dblProdCen, blnProdCen),
        true);
    red.Update();
    OsveziRed(red);
}

// The line read afresh and the typed quantity (or average) saved; another column saves nothing.
// The row then shows what is stored.
void F_SPopis::RedIzmenjen(RecordSet& red, const QString& polje) {
    const int id = red.value(s("Spop_ID")).toInt();
    clsSPopis st;
    // The whole line is loaded before one field is changed, so that Izmeni receives the other
    // fields as they are stored and not as the defaults of a new object.
    if (id <= 0 || !st.PostaviSvojstva(id)) return;
    // The typed value has to be taken before osveziRedPopisa, which overwrites this cell with the
    // stored one.
    const double v = DajBrojPolja(red.value(polje));
    bool menja = true;
    if (istoPoljeSPopis(polje, "Spop_Stanje_Lager"))
        st.dblStanjeLager = v;
    else if (istoPoljeSPopis(polje, "Spop_Stanje_Popis"))
        st.dblStanjePopis = v;
    else if (istoPoljeSPopis(polje, "Spop_Pros_Cen"))
        st.dblProsCen = v;
    else
        menja = false;
    // The refresh after this runs whether or not anything was saved. That is how a price typed
    // into Cena gives way to the computed one.
    if (menja) st.Izmeni(id);
    osveziRedPopisa(red, id);
}

void F_SPopis::izaberiSerijski(int spopId, int robId, double kolicina) {
    if (spopId <= 0) return;
    // The picker's inputs are set as properties by name. lngSbId starts at 0, so closing the
    // picker without a choice leaves 0 and nothing is saved below.
    std::unique_ptr<QObject> izbor =
        modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"), [&](QObject* f) {
            f->setProperty("blnCistIzbor", true);
            f->setProperty("blnVidiNule", true);
            f->setProperty("strDok", s("POP"));
            f->setProperty("lngIdent", spopId);
            f->setProperty("lngRobId", robId);
            f->setProperty("dblKolicina", kolicina);
            f->setProperty("lngSbId", 0);
        });
    // The chosen number is read while izbor still owns the picker. No picker at all counts as no
    // choice.
    const int sbId = izbor ? izbor->property("lngSbId").toInt() : 0;
    clsSPopis st;
    if (sbId > 0 && st.PostaviSvojstva(spopId)) {
        st.lngSbId = sbId;
        st.Izmeni(spopId);
    }
    // osveziRedPopisa writes into the row the set stands on. If that is no longer the line the
    // number was chosen for, refreshing would put this line's data over another one.
    if (tekuciRed() >= 0 && vrednost(s("Spop_ID")).toInt() == spopId)
        osveziRedPopisa(rsZ(), spopId);
}

void F_SPopis::Dodaj() {
    if (lngZpopId <= 0) return;
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = lngZlgId;
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    if (r.Rob_Id <= 0) return;
    clsSLG slg;
    // The location may hold no position for the chosen article. The quantities and prices are then
    // zeroed, so the new line starts with balance 0 and price 0.
    const int slgId = slg.DajSlgID(lngZlgId, r.Rob_Id);
    if (slgId <= 0 || !slg.PostaviSvojstva(slgId))
        slg.dblKolUl = slg.dblKolIzl = slg.dblProsCen = slg.dblProdCen = 0;
    clsSPopis st;
    st.PostaviInicijalneVrednosti(lngZpopId);
    int sbId = 0;
    // A serial number is asked for only when the session works with serial numbers or its activity
    // is "FARM"; elsewhere the line is added without one.
    if (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == s("FARM")) {
        // The new line has no id until st.Dodaj below, so the picker gets the id of the line now
        // current, or 0 when there is none.
        const int tekuci = tekuciRed() >= 0 ? vrednost(s("Spop_ID")).toInt() : 0;
        std::unique_ptr<QObject> izbor =
            modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"), [&](QObject* f) {
                f->setProperty("blnCistIzbor", true);
                f->setProperty("lngSbId", 0);
                f->setProperty("strDok", s("POP"));
                f->setProperty("lngIdent", tekuci);
                f->setProperty("lngRobId", r.Rob_Id);
            });
        // Leaving the picker without a number does not cancel the addition: the line is saved with
        // serial number 0.
        if (izbor) sbId = std::max(0, izbor->property("lngSbId").toInt());
    }
    st.lngZpopId = lngZpopId;
    st.lngRobId = r.Rob_Id;
    st.lngSbId = sbId;
    // The balance is received less issued: 120 in and 45 out give 75. The counted quantity is not
    // set here and stays as PostaviInicijalneVrednosti left it.
    st.dblStanjeLager = slg.dblKolUl - slg.dblKolIzl;
    st.dblProsCen = slg.dblProsCen;
    st.dblProdCen = slg.dblProdCen;
    const int novi = st.Dodaj(lngZpopId);
    if (novi <= 0) return;
    // The saved line is read back into a fresh object to get the article's code, name and unit,
    // which were not filled in on st.
    clsSPopis nova;
    if (!nova.PostaviSvojstva(novi)) return;
    RecordSet red = noviSkupSPopis();
    const RedPopisa x = Izracunaj(nova.dblStanjeLager, nova.dblStanjePopis, nova.dblProsCen,
                                  nova.dblProdCen, blnProdCen);
    // The one-row set has the layout of Lista, so the grid can take it over. The running number
    // and the four differences are left Null: osveziRedPopisa fills the differences when the line
    // is next edited, and Lista fills both on a reload.
    red.dodajRed({novi,
                  nova.lngRobId,
                  idSPopis(nova.lngSbId),
                  QVariant(),
                  nova.strRobSifra,
                  nova.strRobStaraSifra,
                  nova.strRobNaziv,
                  nova.strRobJm,
                  nova.dblStanjeLager,
                  nova.dblStanjePopis,
                  izOpcije(x.cena),
                  izOpcije(x.vrednostLager),
                  izOpcije(x.vrednostPopis),
                  QVariant(),
                  QVariant(),
                  QVariant(),
                  QVariant(),
                  nova.dblProsCen,
                  nova.dblProdCen,
                  QString(),
                  nova.strSerBr});
    red.zavrsiUcitavanje();
    DodajRed(red);
}

void F_SPopis::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovStavkePopisa, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the stored line is deleted; on a failure it stays visible
    // and the message is shown.
    if (!clsSPopis().Brisi(vrednost(s("Spop_ID")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovStavkePopisa, s("Neuspe{no brisanje"));
    UkloniRed();
}

void F_SPopis::Selektuj() {
    F_SPopis_Sel sel(this);
    // The dialog starts from the selection in force, so changing one condition does not lose the
    // others.
    sel.lngTrId = lngTrId;
    sel.strTr = strTrNaziv;
    sel.lngGrpId = lngGrpId;
    sel.strGrp = strGrp;
    sel.lngPlId = lngPlId;
    sel.strPL = strPL;
    Modalno::PrikaziModalno(&sel);
    // The ids and their names are taken over together, because NapuniLabele prints the names
    // whenever the ids are set. A cancelled dialog changes none of them, yet the rows are still
    // reloaded.
    if (sel.blnSelektovati) {
        lngTrId = sel.lngTrId;
        strTrNaziv = sel.strTr;
        lngGrpId = sel.lngGrpId;
        strGrp = sel.strGrp;
        lngPlId = sel.lngPlId;
        strPL = sel.strPL;
    }
    Ucitaj();
}

// ---- Take-overs

bool F_SPopis::potvrdiPrebacivanje() {
    // With no count loaded the answer is no and the question is not asked.
    return lngZpopId > 0 &&
           modOpsti::PrikaziPoruku(3, 2, kNaslovSPopis,
                                   s("Program }e obrisati stare stavke. Jeste li sigurni?")) ==
               modOpsti::IzlazDa;
}

// The old lines replaced by those `dodaj` adds, whole or nothing; then the grid refilled. A
// line sent ahead that fails is raised by the commit, which rolls everything back.
void F_SPopis::zameniStavke(const std::function<bool(clsSPopis&)>& dodaj) {
    try {
        // The transaction lives inside the try block, so it has ended before the grid is read
        // again.
        Transakcija t;
        clsSPopis st;
        // Deletion comes first and takes no selection, so lines the grid currently hides are
        // replaced as well. A false from either step rolls back both, and the old lines remain.
        if (st.BrisiSveStavke(lngZpopId) && dodaj(st))
            t.Potvrdi();
        else
            t.Odbaci();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_SPopis"), s("zameniStavke"));
    }
    // Placed after the try block so that the grid is refilled after a commit, a rollback or an
    // exception alike.
    Ucitaj();
}

namespace {

bool dodajLinijuPopisa(clsSPopis& st, int zpopId, int robId, int sbId, double lager, double popis,
                       double pros, double prod) {
    // One st serves the whole take-over, so the initial values are set again for each line;
    // otherwise something left from the previous line could be carried into this one.
    st.PostaviInicijalneVrednosti(zpopId);
    st.lngZpopId = zpopId;
    st.lngRobId = robId;
    st.lngSbId = sbId;
    st.dblStanjeLager = lager;
    st.dblStanjePopis = popis;
    st.dblProsCen = pros;
    st.dblProdCen = prod;
    // True here does not yet mean that the line is stored: it is sent ahead, and a late failure
    // comes out at t.Potvrdi in zameniStavke.
    return st.Posalji(zpopId);
}

}  // namespace

// The positions that ever received goods, the articles with serial numbers on the opening
// stock left out.
void F_SPopis::PrebaciLager() {
    if (!potvrdiPrebacivanje()) return;
    zameniStavke([this](clsSPopis& st) {
        // Gathered once before the loop, so each position is checked in memory and not by a query
        // of its own.
        QSet<int> saSerijama;
        RecordSet b = DBAccess().RunSPReturnRS(s("s_Stv_Popis_Robe_Sa_Serijama_PS"));
        if (b.IsOpen())
            for (b.MoveFirst(); !b.Eof(); b.MoveNext()) saSerijama.insert(b.value(0).toInt());
        clsSLG lista;
        lista.NapuniListuZaIzbor(lngZlgId, lngMagId);
        RecordSet& rs = lista.rsLista;
        if (!rs.IsOpen()) return true;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const auto v = [&](const char* p) { return rs.value(QLatin1String(p)); };
            // The list also holds articles without a position, recognised by a Null Slg_Id. The
            // test is on the quantity received, not on the balance: a position with 50 in and 50
            // out still gets a line, at 0.
            if (v("Slg_Id").isNull() || !(DajBrojPolja(v("Slg_Kol_Ul")) > 0)) continue;
            const int rob = v("Rob_Id").toInt();
            if (saSerijama.contains(rob)) continue;
            const double stanje = DajBrojPolja(v("Slg_Kol_Ul")) - DajBrojPolja(v("Slg_Kol_Izl"));
            // The balance is entered as the counted quantity too, so a fresh count shows no
            // differences: 50 in and 20 out give 30 and 30. The user then corrects just the lines
            // that turn out otherwise.
            if (!dodajLinijuPopisa(st, lngZpopId, rob, 0, stanje, stanje,
                                   DajBrojPolja(v("Slg_Pros_Cen")),
                                   DajBrojPolja(v("Slg_Prod_Cen"))))
                return false;
        }
        return true;
    });
}

// Every position: one line per serial number of its article at that number's balance, or one
// line at the position's balance.
void F_SPopis::PrebaciPoSerijama() {
    if (!potvrdiPrebacivanje()) return;
    zameniStavke([this](clsSPopis& st) {
        clsSLG lista;
        lista.NapuniListuZaIzbor(lngZlgId, lngMagId);
        RecordSet& rs = lista.rsLista;
        if (!rs.IsOpen()) return true;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const auto v = [&](const char* p) { return rs.value(QLatin1String(p)); };
            // Unlike PrebaciLager, this take-over does not test the quantity received, so a
            // position with nothing received gets a line as well.
            if (v("Slg_Id").isNull()) continue;
            const int rob = v("Rob_Id").toInt();
            const double pros = DajBrojPolja(v("Slg_Pros_Cen"));
            const double prod = DajBrojPolja(v("Slg_Prod_Cen"));
            clsSerijskiBrojevi sb;
            // The order of the conditions matters: the records are counted only once the list has
            // been read and is open.
            const bool ima =
                sb.IzlistajPoRobi(rob) && sb.rsZlista.IsOpen() && sb.rsZlista.RecordCount() > 0;
            if (ima) {
                RecordSet& z = sb.rsZlista;
                for (z.MoveFirst(); !z.Eof(); z.MoveNext()) {
                    // A serial number with balance 0 gets a line too. An article with two numbers
                    // at 1 and 0 gives two lines, both at the position's prices.
                    const double stanje = DajBrojPolja(z.value(s("Stanje")));
                    if (!dodajLinijuPopisa(st, lngZpopId, rob, z.value(s("Sb_Id")).toInt(), stanje,
                                           stanje, pros, prod))
                        return false;
                }
                // Without this the article would also get the line for the whole position below,
                // and its quantity would be counted twice.
                continue;
            }
            const double stanje = DajBrojPolja(v("Slg_Kol_Ul")) - DajBrojPolja(v("Slg_Kol_Izl"));
            if (!dodajLinijuPopisa(st, lngZpopId, rob, 0, stanje, stanje, pros, prod)) return false;
        }
        return true;
    });
}

void F_SPopis::PrebaciSifarnik() {
    if (!potvrdiPrebacivanje()) return;
    zameniStavke([this](clsSPopis& st) {
        // Read before the articles, because articles without a position on the location are listed
        // too and take 0 from here.
        const QHash<int, double> stanja = stanjaLagera(lngZlgId, lngMagId);
        clsRoba roba;
        roba.NapuniListuZaPopis();
        RecordSet& rs = roba.rsLista;
        if (!rs.IsOpen()) return true;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // Articles whose type is marked "USL" are left out of the count.
            if (DajTekstPolja(rs.value(s("Tr_Oznaka"))).trimmed() == s("USL")) continue;
            const int rob = rs.value(s("Rob_Id")).toInt();
            const double cena = DajBrojPolja2(rs.value(s("Rob_Cena")));
            // The counted quantity starts at 0, so the entire balance shows as a shortage until it
            // is typed in: balance 12 at price 100 gives a shortage of 12 worth 1200. The
            // article's one price fills both price fields, so blnProdCen makes no difference to
            // these lines.
            if (!dodajLinijuPopisa(st, lngZpopId, rob, 0, stanja.value(rob, 0), 0, cena, cena))
                return false;
        }
        return true;
    });
}

// ---- Prints

RecordSet F_SPopis::NapuniLabele() {
    RecordSet l = modStampa::NoviRsLabele();
    clsZPopis z;
    // The ordinal, date and location are read from the stored header, not from the form's own
    // fields.
    z.PostaviSvojstva(lngZpopId);
    const auto red = [&](int rbr, const char* labela, const QString& tekst) {
        l.dodajRed({rbr, QLatin1String(labela), tekst});
    };
    red(1, "Redni broj popisa:", s("= ") + QString::number(z.lngRbr));
    red(2, "Datum:", z.datDatum.toString(s("dd.MM.yyyy")) + s(".g."));
    if (!z.ZlgNaziv.trimmed().isEmpty()) red(3, "Lager:", z.ZlgNaziv.trimmed());
    // The selection is printed only where it is in force, so a partial list states which part of
    // the count it covers.
    if (lngTrId > 0) red(5, "Tip robe:", strTrNaziv);
    if (lngGrpId > 0) red(6, "Grupa robe:", strGrp);
    if (lngPlId >= 1) red(7, "Dobavlja~:", strPL);
    l.zavrsiUcitavanje();
    return l;
}

void F_SPopis::StampajPopis() {
    modStampa::ParametriListe p;
    p.labele = NapuniLabele();
    p.kolicine = QLatin1String(kKolicineSPopis);
    const bool razlike =
        modOpsti::PrikaziPoruku(3, 3, kNaslovSPopis, s("@elite li da se vide vi{ak i manjak?")) ==
        modOpsti::IzlazDa;
    p.naslov = s("Popisna lista na dan: ") + dtDatum.toString(s("dd.MM.yyyy"));
    // The answer decides the columns and the totals together: the difference columns are either
    // shown and summed, or left out and not summed. The signature texts are set only for the list
    // without differences.
    if (razlike) {
        p.sume = s("Vrednost_Lager,Vrednost_Popis,Vrednost_Visak,Vrednost_Manjak");
        p.orijentacija = 2;
        p.nule = false;
    } else {
        p.izostavi = s("Stanje_Visak,Vrednost_Visak,Stanje_Manjak,Vrednost_Manjak");
        p.sume = s("Vrednost_Lager,Vrednost_Popis");
        p.potpisLevo1 = s("Ovla{}eno lice");
        p.potpisDesno1 = QString();
        p.potpisDesno2 = QString();
        p.potpisDesno3 = s("Popis izvr{ili");
    }
    // The rows come from the grid and not from a new call to Lista, so the print follows what the
    // user has on screen.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), p);
}

void F_SPopis::StampajPrazanFormular() {
    modStampa::ParametriListe p;
    p.labele = NapuniLabele();
    p.kolicine = QLatin1String(kKolicineSPopis);
    const bool kolicine =
        modOpsti::PrikaziPoruku(3, 3, s("Stavke popisa"), s("@lite li da se vide koli~ine?")) ==
        modOpsti::IzlazDa;
    p.naslov = s("Popisna lista");
    // The counted quantity keeps its column but is printed empty, to be filled in by hand during
    // the count.
    p.prazne = s("Spop_Stanje_Popis");
    // Both answers leave out the values and the differences, which would mean nothing before
    // counting. A yes keeps the location's balance and the price on the form; a no removes these
    // two as well, so the counters do not see the expected quantity.
    p.izostavi = kolicine ? s("Spop_Pros_Cen,Vrednost_lager,Vrednost_Popis,Stanje_Visak,"
                              "Vrednost_Visak,Stanje_Manjak,Vrednost_Manjak")
                          : s("Spop_Stanje_Lager,Cena,Spop_Pros_Cen,Vrednost_lager,Vrednost_Popis,"
                              "Stanje_Visak,Vrednost_Visak,Stanje_Manjak,Vrednost_Manjak");
    p.potpisLevo1 = s("Odgovorno lice");
    p.potpisDesno1 = s("1. ~lan komisije");
    p.potpisDesno2 = s("2. ~lan komisije");
    p.potpisDesno3 = s("3. ~lan komisije");
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), p);
}

void F_SPopis::IzveziPopis() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(kNaslovSPopis));
    // After the export the grid goes back to its first row, provided it has rows.
    if (brojRedova() > 0) Prvi();
}

}  // namespace zorel
