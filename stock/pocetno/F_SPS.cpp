/*
 * Edits the lines of one opening stock in a register grid. The opener sets lngZpsId and calls
 * Show, which loads the header into zps_, asks for an article type and group where the lager has
 * several types, and locks the commands by the posted flag. Lista supplies the lines, narrowed by
 * that selection unless svi_ asks for one load without it. A typed cell arrives in RedIzmenjen, is
 * saved through clsSPS and comes back as the stored values. The two transfers and the price
 * increase run through uJednomKoraku as one transaction followed by a reload, while prints and the
 * export take the rows shown in the grid.
 */
#include "stock/pocetno/F_SPS.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "stock/lager/F_Slg_Sel.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTableView>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovSPS = QStringLiteral("Stavka po~etnog stanja");
// The ~ belongs to the text as kept here: the messages and the list print pass it on as it is, the
// Excel export sends it through modFont::ZaPrikaz first.
const QString kNaslovEkranaPS = QStringLiteral("Po~etno stanje");
// postaviKoloneSPS looks column names up here with an exact, case-sensitive match, so the spelling
// must equal that of the column description.
const QStringList kProdajneKoloneSPS{QStringLiteral("Sps_Prod_Cen"),
                                     QStringLiteral("Prodajna_Vrednost")};

// Case is ignored, so a column that reaches the grid as "SPS_KOLICINA" still matches
// "Sps_Kolicina".
bool istoPoljeSPS(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The chooser of that name shown modally with the properties given; nullptr when the program
// has none (the message shown).
std::unique_ptr<QObject> prikaziIzborSPS(const char* ime, const QVariantMap& ulaz = {}) {
    // ulaz is captured by reference, so the callback may run only while this function is still
    // active.
    return modMetod::PrikaziIzbor(QLatin1String(ime), [&ulaz](QObject* f) {
        // Qt accepts a name the chooser does not declare as a dynamic property, so a misspelled
        // key raises no error and simply has no effect.
        for (auto it = ulaz.begin(); it != ulaz.end(); ++it)
            f->setProperty(it.key().toUtf8().constData(), it.value());
    });
}

}  // namespace

// The four names in izmenljiva are the ones SnimiIzmenuCelije has a branch for; a further editable
// column needs a branch there too, or the typed value is dropped when the row is rewritten.
F_SPS::F_SPS(QWidget* parent)
    : Registar(
          {.ime = s("F_SPS"),
           .naslov = s("Stavke pocetnog stanja"),
           .kolone = forma::koloneDokumenta(dokument::opisi(kStavkaPocetnogStanja)),
           .filteri = {s("Rob_Sifra"), s("Rob_Stara_Sifra"), s("Rob_Naziv")},
           .naslovExcela = kNaslovEkranaPS,
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"),
                      s("Zadnji")},
           .izmenljiva = {s("Sps_Kolicina"), s("Sps_Pros_Cen"), s("Sps_Prod_Cen"), s("Vrednost")}},
          parent) {
    // Must run before the first Show: it sets alati_ and svodjenje_, which primeniZakljucavanje
    // uses without a null test.
    napraviMenije();
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
    postaviKomandeStavki({.selekcija = [this] { Selekcija(); }});
    // The serial-number cell's button: a double click on "Ser.".
    connect(grid(), &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // The field name comes from the header's own role, not from the column number, so the test
        // holds whatever the order of the columns.
        const QString polje =
            i.model()
                ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString();
        if (istoPoljeSPS(polje, "Sb_Broj"))
            izaberiSerijske(vrednost(s("Sps_Id")).toInt(), vrednost(s("Rob_Id")).toInt(),
                            DajBrojPolja(vrednost(s("Sps_Kolicina"))), true);
    });
}

// A last argument given as text ties the entry to the register command of that name, a lambda runs
// a method of this screen. The object names matter: primeniZakljucavanje finds mnuDodaj, mnuIzmena
// and mnuBrisi by them, and a renamed entry would silently stay enabled on a posted opening stock.
void F_SPS::napraviMenije() {
    QMenu* m = meniNaTraci("mnuRoba1", "Roba..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { IzveziPocetnoStanje(); });
    QMenu* stampa = m->addMenu(s("Stampa"));
    stampa->menuAction()->setObjectName(s("mnuStampa"));
    postaviPravo(stampa, PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Pocetno stanje - lista",
                 [this] { StampajPocetnoStanje(); });
    stavkaMenija(stampa, "tlbPopis", "2. Popisna lista", [this] { StampajPopis(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    alati_ = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati_, "mnuRoba", "Prebacivanje sifarnika roba u pocetno stanje",
                 [this] { PrebaciSifarnik(); });
    stavkaMenija(alati_, "mnuLager", "Prebacivanje LAGERA u pocetno stanje",
                 [this] { PrebaciLager(); });
    stavkaMenija(alati_, "mnuPromenacene", "Procentualno povecanje cena",
                 [this] { PovecajCene(); });
    stavkaMenija(alati_, "mnuBrisiNule", "Brisanje svih stavki sa NULA kolicinama",
                 [this] { BrisiNule(); });
    svodjenje_ =
        stavkaMenija(alati_, "mnuSvodjenje", "Svodjenje stanja svih stavki na lageru na nulu",
                     [this] { SvediLagerNaNulu(); });

    QMenu* veze = meniNaTraci("mnuPovezani", "Povezani dokumenti", PravoKomande::Slobodno);
    stavkaMenija(veze, "mnuSerijski", "Kataloske oznake (serijski brojevi)",
                 [this] { SerijskiBrojevi(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Slobodno);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

// The quantity and the two prices are stored as typed, so a new quantity leaves the average alone
// and moves the purchase value. A typed value works backwards: 100 at quantity 4 gives an average
// of 25. The zero test avoids a division by zero.
void F_SPS::SnimiIzmenuCelije(StavkaPocetnogStanja& l, const QString& polje, double v) {
    if (istoPoljeSPS(polje, "Sps_Kolicina"))
        l.kolicina = v;
    else if (istoPoljeSPS(polje, "Sps_Pros_Cen"))
        l.prosCen = v;
    else if (istoPoljeSPS(polje, "Sps_Prod_Cen"))
        l.prodCen = v;
    else if (istoPoljeSPS(polje, "Vrednost"))
        l.prosCen = l.kolicina != 0 ? v / l.kolicina : 0;
}

// 10 gives 10.80, 80 hundredths, so 11; 7 gives 7.56, so 7.5; 15 gives 16.20, so 16. Hundredths
// are cut, not rounded: a fraction of .759 counts as 75 and still ends at .5.
double F_SPS::PovecanaCena(double cena) {
    // Rounding to seven decimals clears the noise of the multiplication before the whole part is
    // split off.
    const double nova = std::round((cena + cena * 0.08) * 1e7) / 1e7;
    const double cela = std::floor(nova);
    // The small addend keeps an exact hundredth from falling one lower: .26 held as .2599999999
    // would otherwise read as 25 and go down instead of to .5.
    const int h = int(std::floor((nova - cela) * 100 + 1e-6));
    if (h <= 25) return cela;
    if (h <= 75) return cela + 0.5;
    return cela + 1;
}

// Goes by the header loaded in Show; the guards in this class do not read the flag from the
// database again.
bool F_SPS::proknjizeno() const { return zps_.blnKnj; }

void F_SPS::primeniZakljucavanje() {
    const bool slobodno = !proknjizeno();
    // An action that is not found is skipped, so the list may name buttons and menu entries alike.
    for (const char* k : {"Dodaj", "Brisi", "mnuDodaj", "mnuIzmena", "mnuBrisi"})
        if (QAction* a = findChild<QAction*>(QLatin1String(k))) a->setEnabled(slobodno);
    // Disabling the menu's own action leaves its entries enabled as actions, so they are switched
    // one by one as well.
    alati_->menuAction()->setEnabled(slobodno);
    for (QAction* a : alati_->actions()) a->setEnabled(slobodno);
    svodjenje_->setVisible(sesija().blnServisniRezim);
}

// The selling-price columns only for a lager at selling prices.
void F_SPS::postaviKoloneSPS() {
    clsZLG zlg;
    // A lager that cannot be loaded counts as one without selling prices, so both columns are
    // hidden.
    const bool prodajne = zlg.PostaviSvojstva(zps_.lngZlgId) && zlg.blnProdCen;
    // Starts from a fresh description each time, so the visibility set for an earlier header is
    // not carried over.
    modRs::KoloneGrida k = forma::koloneDokumenta(dokument::opisi(kStavkaPocetnogStanja));
    for (modRs::KolonaGrida& c : k)
        if (kProdajneKoloneSPS.contains(c.polje)) c.vidljiva = prodajne;
    postaviKolone(k);
}

void F_SPS::Show() {
    // The header comes first: the title, the columns, the question about types and the lock below
    // all read zps_.
    zps_.PostaviSvojstva(lngZpsId);
    strZps = s("Po~etno stanje br. ") + QString::number(zps_.lngRbr) + s(", datum:") +
             zps_.datDatum.toString(s("dd.MM.yyyy"));
    lngTrId = lngGrpId = 0;
    strTrNaziv.clear();
    strGrpNaziv.clear();
    postaviKoloneSPS();
    clsZLG zlg;
    if (zps_.lngZlgId > 0 && zlg.ImaViseTipovaULageru(zps_.lngZlgId)) {
        lngTrId = IzaberiSifru("F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV", strTrNaziv);
        // The group chooser is given the type, so it is opened only after one is chosen. A
        // negative answer becomes 0, which means no group.
        if (lngTrId > 0)
            lngGrpId = std::max(0, IzaberiSifru("F_Grp_Izbor", "Grp_Id", "Grp_NAZIV", strGrpNaziv,
                                                {{s("Tr_Id"), lngTrId}}));
    }
    // Called once the selection is settled, so a load made by the base already has the type and
    // group. The lock follows it and so has the last word on the commands.
    Registar::Show();
    setWindowTitle(s("Stavke pocetnog stanja"));
    if (QLabel* p = findChild<QLabel*>(s("Panel2"))) p->setText(zps_.ZlgNaziv.trimmed());
    primeniZakljucavanje();
}

// Asks again under the same condition as Show. For a lager with a single type there is nothing to
// ask and the lines are just loaded again.
void F_SPS::Selekcija() {
    clsZLG zlg;
    if (zps_.lngZlgId > 0 && zlg.ImaViseTipovaULageru(zps_.lngZlgId)) {
        strTrNaziv.clear();
        strGrpNaziv.clear();
        lngGrpId = 0;
        lngTrId = IzaberiSifru("F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV", strTrNaziv);
        if (lngTrId > 0)
            lngGrpId = std::max(0, IzaberiSifru("F_Grp_Izbor", "Grp_Id", "Grp_NAZIV", strGrpNaziv,
                                                {{s("Tr_Id"), lngTrId}}));
        // Without a group its name must go too, so that no text is left beside an id of 0.
        if (lngGrpId <= 0) strGrpNaziv.clear();
    }
    Ucitaj();
}

// The lines of the selection; once without it after a delete or a transfer (the selection
// stays chosen).
RecordSet F_SPS::Lista() {
    clsSPS st;
    // The flag is read and cleared in one move. With type 3 and group 5 chosen, the load after a
    // delete passes 0 and 0, and the next one passes 3 and 5 again.
    const bool svi = std::exchange(svi_, false);
    // A group is passed only together with a type.
    st.NapuniListu(lngZpsId, svi ? 0 : lngTrId, !svi && lngTrId > 0 ? lngGrpId : 0);
    return st.rsLista;
}

// Opens one of two windows for the same line: with izbor the chooser, which gets the quantity,
// otherwise the list of numbers, which gets the article's name.
void F_SPS::izaberiSerijske(int spsId, int robId, double kolicina, bool izbor) {
    if (spsId <= 0) return;
    QVariantMap ulaz{{s("strDok"), s("PS")}, {s("lngIdent"), spsId}, {s("lngRobId"), robId}};
    if (izbor)
        ulaz.insert(s("dblKolicina"), kolicina);
    else
        ulaz.insert(s("strRoba"), DajTekstPolja(vrednost(s("Rob_Naziv"))));
    prikaziIzborSPS(izbor ? "F_Serijski_Brojevi_Izbor" : "F_Serijski_Brojevi", ulaz);
    // The row is rewritten only if it is still the current one. A line just added by Dodaj is not
    // in the grid yet, so it is skipped here and appears with the reload there.
    if (tekuciRed() >= 0 && vrednost(s("Sps_Id")).toInt() == spsId) {
        RecordSet& rs = rsZ();
        osveziRedSPS(rs, spsId);
    }
}

void F_SPS::Dodaj() {
    if (proknjizeno() || lngZpsId <= 0) return;
    const bool knjizara = sesija().strVrstaDelatnosti == s("KNJIZARA");
    // A bookshop gets no serial-number step, even when the session has serial numbers on.
    const bool serijski =
        !knjizara && (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == s("FARM"));
    std::unique_ptr<QObject> izbor =
        prikaziIzborSPS(knjizara ? "F_Knjige_Izbor" : "F_Roba_Izbor",
                        knjizara ? QVariantMap{{s("Zlg_Id"), zps_.lngZlgId}} : QVariantMap{});
    if (!izbor) return;
    // The chooser object outlives its window, so the answer is read from its properties; a Rob_Id
    // of 0 means nothing was picked.
    const int rob = izbor->property("Rob_Id").toInt();
    if (rob <= 0) return;
    clsSPS st;
    // Initial values go in before the article, so that they cannot replace the ids set below.
    st.PostaviInicijalneVrednosti(lngZpsId);
    st.lngRobId = rob;
    st.lngPorId = izbor->property("Por_Id").toInt();
    const int novi = st.Dodaj(lngZpsId);
    if (novi <= 0) return;
    // The line has to be stored first, because the serial numbers are attached to its id. The
    // reload waits until that window closes and so shows what it saved.
    if (serijski) izaberiSerijske(novi, rob, 0, true);
    Ucitaj();
}

void F_SPS::Brisi() {
    if (proknjizeno() || tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovSPS, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // On failure the list is neither reloaded nor changed.
    if (!clsSPS().Brisi(vrednost(s("Sps_Id")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovSPS, s("Neuspe{no brisanje"));
    svi_ = true;
    Ucitaj();
}

// Rewrites a grid row from the stored line. Both values are worked out here: quantity 4 at an
// average of 25 shows 100. A line no longer found leaves the row as it is.
void F_SPS::osveziRedSPS(RecordSet& red, int id) {
    clsSPS st;
    if (!st.PostaviSvojstva(id)) return;
    red.setValue(s("Sps_Kolicina"), st.dblKolicina);
    red.setValue(s("Sps_Pros_Cen"), st.dblProsCen);
    red.setValue(s("Sps_Prod_Cen"), st.dblProdCen);
    red.setValue(s("Vrednost"), st.dblKolicina * st.dblProsCen);
    // These two fields are written only if the record set has them.
    if (red.indeksPolja(s("Prodajna_Vrednost")) >= 0)
        red.setValue(s("Prodajna_Vrednost"), st.dblKolicina * st.dblProdCen);
    if (red.indeksPolja(s("Sb_Broj")) >= 0) red.setValue(s("Sb_Broj"), st.strSerBr);
    red.Update();
    OsveziRed(red);
}

// The line read afresh, the cell applied and saved (nothing saved when posted), the row
// rewritten with what is stored.
void F_SPS::RedIzmenjen(RecordSet& red, const QString& polje) {
    const int id = red.value(s("Sps_Id")).toInt();
    clsSPS st;
    if (id <= 0 || !st.PostaviSvojstva(id)) return;
    if (!proknjizeno()) {
        // The three numbers come from the database and only the typed cell from the grid, so older
        // figures in the row's other cells are not saved back. With 4 at 20 stored, a typed value
        // of 100 saves an average of 25.
        StavkaPocetnogStanja l;
        l.kolicina = st.dblKolicina;
        l.prosCen = st.dblProsCen;
        l.prodCen = st.dblProdCen;
        SnimiIzmenuCelije(l, polje, DajBrojPolja(red.value(polje)));
        st.dblKolicina = l.kolicina;
        st.dblProsCen = l.prosCen;
        st.dblProdCen = l.prodCen;
        st.Izmeni(id);
    }
    // Runs for a posted opening stock too, where it puts the stored figure back over the typed
    // one.
    osveziRedSPS(red, id);
}

// ---- Tools

// `f` in one guard, kept when it succeeds; then the lines loaded again, without the selection
// unless `selekcija`.
void F_SPS::uJednomKoraku(const std::function<bool()>& f, bool selekcija) {
    // The transaction is closed before the reload, so the grid shows the final state, whether the
    // changes were kept or withdrawn.
    Transakcija t;
    if (f())
        t.Potvrdi();
    else
        t.Odbaci();
    svi_ = !selekcija;
    Ucitaj();
}

// Stores one line and tells whether it got an id. Both transfers return false on its failure,
// which withdraws their whole step.
bool F_SPS::dodajLiniju(int robId, int porId, double kolicina, double prosCen, double prodCen) {
    clsSPS st;
    st.PostaviInicijalneVrednosti(lngZpsId);
    st.lngRobId = robId;
    st.lngPorId = porId;
    st.dblKolicina = kolicina;
    st.dblProsCen = prosCen;
    st.dblProdCen = prodCen;
    return st.Dodaj(lngZpsId) > 0;
}

void F_SPS::PrebaciSifarnik() {
    if (proknjizeno() || lngZpsId <= 0) return;
    QString naziv;
    clsRoba roba;
    UslovRobe u;
    // No choice gives 0, which lists the articles of all types.
    u.trId = std::max(0, IzaberiSifru("F_Tip_Robe_Izbor", "Tr_Id", "Tr_NAZIV", naziv));
    roba.NapuniListu(u);
    RecordSet& rs = roba.rsLista;
    // Checked before the transaction starts, so without a catalogue nothing is touched or
    // reloaded.
    if (!rs.IsOpen()) return;
    uJednomKoraku([&] {
        // The articles already on the opening stock, read once.
        QSet<int> ima;
        clsSPS postojece;
        // Read without type and group, so that articles hidden by the current selection also count
        // as present.
        postojece.NapuniListu(lngZpsId);
        RecordSet& p = postojece.rsLista;
        if (!p.IsOpen()) return false;
        for (p.MoveFirst(); !p.Eof(); p.MoveNext()) ima.insert(p.value(s("Rob_Id")).toInt());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString oznaka = DajTekstPolja(rs.value(s("Tr_Oznaka"))).trimmed();
            const int rob = rs.value(s("Rob_Id")).toInt();
            if (oznaka.isEmpty() || oznaka == s("USL") || rob <= 0 || ima.contains(rob)) continue;
            // These lines start at quantity 0, so BrisiNule removes the ones that never got a
            // quantity.
            if (!dodajLiniju(rob, rs.value(s("Por_Id")).toInt(), 0, 0, 0)) return false;
            // Remembered at once, so an article listed twice still gets one line.
            ima.insert(rob);
        }
        return true;
    });
}

void F_SPS::PrebaciLager() {
    if (proknjizeno() || lngZpsId <= 0) return;
    uJednomKoraku([&] {
        // The delete shares the transaction with the inserts: if one insert fails, the old lines
        // come back.
        if (!clsSPS().BrisiSveStavke(lngZpsId)) return false;
        clsSLG lista;
        lista.NapuniListuZaIzbor(zps_.lngZlgId, std::max(0, zps_.lngMagId));
        RecordSet& rs = lista.rsLista;
        if (!rs.IsOpen()) return true;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (DajTekstPolja(rs.value(s("Tr_Oznaka"))).trimmed() == s("USL")) continue;
            const int slgId = rs.value(s("Slg_Id")).toInt();
            clsSLG slg;
            // The balance and prices come from the position itself, read by its id, and Por_Id
            // from the list. A position that cannot be read is passed over without stopping the
            // transfer.
            if (slgId <= 0 || !slg.PostaviSvojstva(slgId)) continue;
            if (!dodajLiniju(slg.lngRobId, rs.value(s("Por_Id")).toInt(), slg.dblStanje,
                             slg.dblProsCen, slg.dblProdCen))
                return false;
        }
        return true;
    });
}

// Saved line by line in one guard, so that the prints and the posting take what is shown.
void F_SPS::PovecajCene() {
    if (proknjizeno() || tekuciRed() < 0) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    QList<int> ids;
    // k counts the rows in display order: with five rows and the current one at index 2, rows 2, 3
    // and 4 are taken. The ids are gathered before any price changes.
    int k = 0;
    const int od = tekuciRed();
    for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext(), ++k)
        if (k >= od) ids << redovi.value(s("Sps_Id")).toInt();
    uJednomKoraku(
        [&] {
            for (const int id : ids) {
                clsSPS st;
                if (id <= 0 || !st.PostaviSvojstva(id)) continue;
                // Works on the stored price, so a second run raises it again: 100 becomes 108,
                // then 116.64 is brought to 116.5.
                st.dblProdCen = PovecanaCena(st.dblProdCen);
                if (st.Izmeni(id) < 0) return false;
            }
            return true;
        },
        true);
}

void F_SPS::BrisiNule() {
    if (proknjizeno() || lngZpsId <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Pocetno stanje"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // Deletes across the whole opening stock, not just the selected type, which is why the reload
    // drops the selection. The comparison is exact: a quantity of 0.001 stays.
    Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Stv_Ps WHERE Zps_Id = :z AND Sps_Kolicina = 0"),
                {{s("z"), lngZpsId}});
    svi_ = true;
    Ucitaj();
}

void F_SPS::SvediLagerNaNulu() {
    if (!sesija().blnServisniRezim || proknjizeno() || zps_.lngZlgId <= 0) return;
    // The first answer other than "Da" ends it with nothing changed.
    for (const char* p :
         {"Jeste li sigurni?", "Jeste li stvarno sigurni?", "Jeste li STVARNO sigurni?"})
        if (modOpsti::PrikaziPoruku(3, 3, kNaslovEkranaPS, QLatin1String(p)) != modOpsti::IzlazDa)
            return;
    Transakcija t;
    // Writes to the lager's positions, not to the lines of this opening stock, so the grid needs
    // no reload.
    Sql::izvrsi(modBaza::cnBaza(),
                s("UPDATE Stv_Lag SET Slg_Kol_Ul = 0, Slg_Kol_Izl = 0, Slg_Nab_Vred_Ul = 0, "
                  "Slg_Nab_Vred_Izl = 0, Slg_Prod_Vred_Ul = 0, Slg_Prod_Vred_Izl = 0 WHERE "
                  "Zlg_Id = :z"),
                {{s("z"), zps_.lngZlgId}});
    t.Potvrdi();
}

// ---- Prints

RecordSet F_SPS::NapuniLabele() {
    RecordSet l = modStampa::NoviRsLabele();
    clsZPS z;
    // A separate header object is loaded with the selection, so zps_ keeps the figures from Show.
    z.PostaviSvojstva(lngZpsId, lngTrId, lngTrId > 0 ? lngGrpId : 0);
    int rbr = 0;
    // Numbers follow the rows really added, so a left-out label makes no gap: the purchase value
    // is number 4 without a selection and 6 with a type and group.
    const auto red = [&](const char* labela, const QString& tekst) {
        l.dodajRed({++rbr, QLatin1String(labela), tekst});
    };
    red("Broj dokumenta:", s(".") + QString::number(z.lngRbr) + s("."));
    red("Datum:", z.datDatum.toString(s("dd.MM.yyyy")) + s(".g."));
    red("Lager:", z.ZlgNaziv.trimmed());
    if (lngTrId >= 1) red("Tip robe:", strTrNaziv);
    if (lngTrId >= 1 && lngGrpId >= 1) red("Grupa robe:", strGrpNaziv);
    red("Nabavna vrednost:", formatiranje::Formatiraj(z.dblNabavnaVrednost, s("##,##0.00")));
    if (z.dblProdajnaVrednost > 0)
        red("Prodajna vrednost:", formatiranje::Formatiraj(z.dblProdajnaVrednost, s("##,##0.00")));
    l.zavrsiUcitavanje();
    return l;
}

void F_SPS::StampajPocetnoStanje() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    // The empty last argument names no columns to total; the header block carries the values
    // instead.
    modStampa::StampajListu(rs, grid(), kNaslovEkranaPS, NapuniLabele(), QString());
}

// Without "Da" the zero lines are left out of the print; the grid stays as it was.
void F_SPS::StampajPopis() {
    const bool nule = modOpsti::PrikaziPoruku(
                          3, 3, s("PS"), s("@elite li od{tampati i stavke sa 0 koli~inama?")) ==
                      modOpsti::IzlazDa;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    // The condition is set on the record set made for this print.
    if (!nule) rs.setFilter(s("Sps_Kolicina > 0"));
    modStampa::ParametriListe p;
    p.naslov = s("Popisna lista");
    p.labele = NapuniLabele();
    p.orijentacija = 1;
    p.potpisLevo1 = s("Ovla{}eno lice");
    p.potpisDesno1 = QString();
    p.potpisDesno2 = QString();
    p.potpisDesno3 = s("Popis izvr{ili");
    modStampa::StampajListu(rs, grid(), p);
}

void F_SPS::IzveziPocetnoStanje() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(kNaslovEkranaPS));
}

void F_SPS::KarticaRobe() { StavkeRegistra::KarticaRobe(grid(), "Rob_Id", zps_.lngZlgId); }

void F_SPS::SerijskiBrojevi() {
    if (tekuciRed() < 0) return;
    // The quantity is 0 because this mode does not pass it on.
    izaberiSerijske(vrednost(s("Sps_Id")).toInt(), vrednost(s("Rob_Id")).toInt(), 0, false);
}

}  // namespace zorel
