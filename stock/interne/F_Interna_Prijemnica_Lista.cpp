/*
 * Runs the register of internal receipts on the RegistarInterne frame, supplying the column and
 * document descriptions, the menus and the receipt's own commands. Header rows pass through
 * DodajUSkup into the flat set laid out by NoviSkup, and the lines below belong to the current
 * header, so they are reloaded after it. Commands on one receipt take its id from the grid, and
 * those that need its header call procitaj first and then read cls_.rsZJedno. Import and export go
 * through hooks held in one Razmena shared by every open register.
 */
#include "stock/interne/F_Interna_Prijemnica_Lista.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/clsTrebovanje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QUuid>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// A function-local static is built on first use, so hooks can be installed from another unit's
// start-up code without depending on initialisation order. Until postaviRazmenu is called each
// hook is an empty std::function, which must be tested before it is called.
F_Interna_Prijemnica_Lista::Razmena& razmenaInterne() {
    static F_Interna_Prijemnica_Lista::Razmena r;
    return r;
}

// Used by both the constructor and koloneZaglavljaRegistra, so the register and its outside
// declaration cannot drift apart; koloneStavkiInterne serves the lines in the same way.
modRs::KoloneGrida koloneZaglavljaInterne() {
    using K = KolonaInterne;
    return F_Interna_Prijemnica_Lista::koloneZaglavlja(
        kImenaPrijemnice, {}, {{"Prodajna_Vrednost", "Prodajna vrednost", 1500, K::Iznos}},
        {{"Zio_Br_Dok", "Int. otp.", 1000}});
}

modRs::KoloneGrida koloneStavkiInterne() {
    using K = KolonaInterne;
    return F_Interna_Prijemnica_Lista::koloneStavki(
        kImenaPrijemnice, {{"_Vrednost", "Vrednost", 1400, K::Kolicina, false},
                           {"_Prod_Cena", "Prodajna cena", 1200, K::Iznos, false},
                           {"_Prodajna_Vrednost", "Prodajna vrednost", 1400, K::Iznos, false}});
}

RegistarDokumenta::Dokument opisRegistraInterne() {
    RegistarDokumenta::Dokument d = F_Interna_Prijemnica_Lista::opisDokumenta(kImenaPrijemnice);
    // A copy or a storno has no calculation number until it is posted, and repeats no number.
    d.kopijaCisti = {
        {s("Zip_Rbr_Kalk"), 0}, {s("Zip_Red_Br_Ponovljen"), 0}, {s("Zip_Br_Dok_Ponovljen"), 0}};
    d.naslovListe = s("Lista internih prijemnica");
    d.naslovIzvozaListe = s("Lista internih Prijemnica");
    d.sumeListe = s("Zip_Vrednost,Prodajna_Vrednost");
    d.poruke.nijeURobnom = s("Prijemnica nije proknji`ena u robno");
    return d;
}

// Turns a missing link into null, whether it was stored as null or as 0, and passes other values
// through: 0 becomes null, 7 stays 7.
QVariant id0Interne(const QVariant& v) { return v.isNull() || v.toInt() == 0 ? QVariant() : v; }

}  // namespace

// Returns the hooks that were in force, so a caller can install its own for a while and then put
// the earlier ones back. The whole set is replaced: a hook left empty in r is switched off.
F_Interna_Prijemnica_Lista::Razmena F_Interna_Prijemnica_Lista::postaviRazmenu(Razmena r) {
    return std::exchange(razmenaInterne(), std::move(r));
}

// Opens the file as an SQLite database and judges it by which header and line tables hold rows. A
// missing path, a file that is no database and one with headers but no lines all give Nepoznata.
VrstaUvoza VrstaFajlaZaUvoz(const QString& fajl) {
    if (!QFileInfo(fajl).isFile()) return VrstaUvoza::Nepoznata;
    // Qt keeps connections by name, and adding one under a name in use replaces it; a fresh UUID
    // keeps this probe apart from the program's other connections.
    const QString ime = s("uvoz_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    VrstaUvoza v = VrstaUvoza::Nepoznata;
    {
        // The inner block ends the life of db, and of the queries made on it, before
        // removeDatabase below. Qt requires that: removing a connection still referenced leaves
        // those objects unusable and logs a warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), ime);
        db.setDatabaseName(fajl);
        // Read-only, so probing cannot alter the user's file or create one.
        db.setConnectOptions(s("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // A file made from the whole template holds every table: a table counts with rows.
            const QStringList t = db.tables();
            // True when the table exists under that name in any case and has at least one row. The
            // name is joined into the SQL text, so pass literals only.
            const auto ima = [&](const char* n) {
                if (!t.contains(QLatin1String(n), Qt::CaseInsensitive)) return false;
                QSqlQuery q(db);
                return q.exec(s("SELECT 1 FROM ") + QLatin1String(n) + s(" LIMIT 1")) && q.next();
            };
            // The order decides for a file with rows of several kinds: receipt before dispatch
            // before transfer. Both tables of a pair must have rows for it to count.
            if (ima("Zint_Pri") && ima("Sint_Pri"))
                v = VrstaUvoza::Prijemnica;
            else if (ima("Zint_Otp") && ima("Sint_Otp"))
                v = VrstaUvoza::Otpremnica;
            else if (ima("Zag_Pren") && ima("Stv_Pren"))
                v = VrstaUvoza::Prenosnica;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(ime);
    return v;
}

// Splits each line's selling value into cost, tax and margin (RUC). With a rate of 20, cost 100
// and selling value 180, tax on the full value is 180 * 20 / 120 = 30 and RUC is 180 - 100 - 30 =
// 50. For an article taxed on the margin the base is 80, so tax is 13.33 and RUC 66.67.
RecordSet LinijeEvidencionogListaInterne(const RecordSet& stavke,
                                         const std::function<bool(int robId)>& porezNaRuc) {
    using namespace AdoTip;
    RecordSet t = RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                                      {s("Rob_Sifra"), adVarWChar, 10},
                                      {s("Rob_Naziv"), adVarWChar, 250},
                                      {s("Jm_Oznaka"), adVarWChar, 5},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Pros_Cen"), adDouble, 8},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("RUC"), adDouble, 8},
                                      {s("Por_Stopa"), adDouble, 8},
                                      {s("Porez"), adDouble, 8},
                                      {s("Prod_Cena"), adDouble, 8},
                                      {s("Prodajna_Vrednost"), adDouble, 8}});
    // Walking the lines moves a cursor, which the const argument does not allow, so the walk runs
    // on a clone.
    RecordSet st = stavke.Clone();
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const auto b = [&](const char* p) { return DajBrojPolja(st.value(QLatin1String(p))); };
        const double stopa = b("Por_Stopa"), vrednost = b("Sip_Vrednost"),
                     prodajna = b("Sip_Prodajna_Vrednost");
        const double osnov =
            porezNaRuc(st.value(s("Rob_Id")).toInt()) ? prodajna - vrednost : prodajna;
        // The selling value already contains the tax, hence the division by 100 + stopa rather
        // than by 100. A zero rate gives zero tax.
        const double porez = osnov * stopa / (100 + stopa);
        // Values go in by position, in the order of the columns declared above. Rob_NAZIV is the
        // one text that passes through the font conversion.
        t.dodajRed({st.value(s("Sip_Red_Br")), DajTekstPolja(st.value(s("Rob_Sifra"))),
                    modFont::UnicodeUWin(DajTekstPolja(st.value(s("Rob_NAZIV")))),
                    DajTekstPolja(st.value(s("Jm_Oznaka"))), b("Sip_Kolicina"), b("Sip_Cena"),
                    vrednost, prodajna - vrednost - porez, stopa, porez, b("Sip_Prod_Cena"),
                    prodajna});
    }
    t.zavrsiUcitavanje();
    return t;
}

// The base receives everything it needs as finished descriptions; the menus come last because they
// are hung on the frame the base has built.
F_Interna_Prijemnica_Lista::F_Interna_Prijemnica_Lista(QWidget* parent)
    : RegistarInterne(
          opisRegistra(kImenaPrijemnice, koloneZaglavljaInterne(), koloneStavkiInterne(),
                       s("Zip_Vrednost,Prodajna_Vrednost"), s("Lista internih Prijemnica")),
          opisRegistraInterne(), kImenaPrijemnice, parent) {
    napraviMenije();
}

F_Interna_Prijemnica_Lista::~F_Interna_Prijemnica_Lista() { lngId = 0; }

// The menus appear in the order of these calls. Most entries take a lambda, while the two column
// entries name the slot to invoke as text, so renaming such a slot breaks its entry without a
// compile error.
void F_Interna_Prijemnica_Lista::napraviMenije() {
    QMenu* stampa = meniStampe("2. Jedna prijemnica");
    stavkaMenija(stampa, "tlbEviList", "3. Prijemni evidencioni list",
                 [this] { EvidencioniList(); });
    stavkaMenija(stampa, "tlbVeleKalk", "4. Veleprodajna kalkulacija",
                 [this] { VeleprodajnaKalkulacija(); });
    stavkaMenija(stampa, "tlbMLPKalkulacija", "5. Maloprodajna kalkulacija",
                 [this] { MaloprodajnaKalkulacija(); });

    QMenu* m = meniDokumenta({"mnuInterna", "Interna prijemnica..", "Novi dokument",
                              [this] { DodajStavku(); }, [this] { BrisiStavku(); },
                              [this] { Kopiraj(); }});
    QMenu* uvoz = m->addMenu(s("Uvoz podataka"));
    stavkaMenija(uvoz, "mnuUvozAccess", "Iz Access-a", [this] { UvozAccess(); });
    meniIzvozaIStampe(
        m, "U Access fajl - za prenos", "Lista internih prijemnica", "Jednu internu prijemnicu",
        [this] { IzvozAccess(); }, [this] { StampajJednu(); });
    stavkaMenija(m, "mnuPravljenjeTrebovanja", "Pravljenje trebovanja",
                 [this] { PravljenjeTrebovanja(); });
    stavkaMenija(m, "mnuGestra", "Gestra", [this] { Etikete(); });
    stavkaMenija(m, "mnuIzlaz", "Izlaz..", [this] { close(); });

    napraviMeniKnjizenja();
    // The linked documents' menu is shown for one layout only (Show).
    QMenu* povezani = meniNaTraci("mnuPovezani", "Povezani dokumenti ..", PravoKomande::Vidi);
    stavkaMenija(povezani, "mnuSerBr", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    meniIzvestaja();
    QMenu* kolone = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    stavkaMenija(kolone, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
    stavkaMenija(kolone, "mnuKoloneStavki", "Kolone stavki", "KoloneStavki");
    izlazNaTraci();
}

void F_Interna_Prijemnica_Lista::Show() {
    primeniRezim();
    // The action is looked up by object name, so the name must match the one given in
    // napraviMenije. A missing action is passed over.
    if (QAction* p = findChild<QAction*>(s("mnuPovezani")))
        p->setVisible(sesija().strTipIR == QLatin1String("NORVO TIM"));
    RegistarDokumenta::Show();
    setWindowTitle(naslov());
    ucitajStavke();
}

// A location at purchase prices narrows the selling columns of the lines.
void F_Interna_Prijemnica_Lista::StavkePrikazane() {
    QTableView* g = gridStavki();
    RecordSetModel* m = modRs::ModelGrida(g);
    // The grid may have no such model yet, and then there is nothing to size.
    if (!m) return;
    // The row count is tested first because vrednost reads the current header. An empty register
    // is treated like a location without selling prices.
    const bool prodCen = brojRedova() > 0 && DajLogickoPolja(vrednost(s("Zlg_Prod_Cen")));
    for (int k = 0; k < m->columnCount(); ++k) {
        const QString p = m->imePolja(k);
        // Columns are found by field name and not by position, so a changed column set or order
        // needs no change here. A width of 3 leaves the column in the grid, just too narrow to
        // read.
        if (p.compare(s("Sip_Vrednost"), Qt::CaseInsensitive) == 0)
            g->setColumnWidth(k, prodCen ? 60 : 3);
        else if (p.compare(s("Sip_Prod_Cena"), Qt::CaseInsensitive) == 0)
            g->setColumnWidth(k, prodCen ? 80 : 3);
    }
}

// Fixes the layout of a header row. DodajUSkup fills it by position, so a field added, removed or
// moved here needs the same change at the same place there.
RecordSet F_Interna_Prijemnica_Lista::NoviSkup() const {
    return RecordSet::napravi({{s("Zip_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID_Izlaz"), AdoTip::adInteger, 4},
                               {s("Zip_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zip_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Izlazni_Lager"), AdoTip::adVarWChar, 70},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zip_Datum"), AdoTip::adDate, 8},
                               {s("Zip_Vrednost"), AdoTip::adDouble, 8},
                               {s("Prodajna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zip_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zip_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zip_Storno"), AdoTip::adBoolean, 1},
                               {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1},
                               {s("Zip_Napomena"), AdoTip::adVarWChar, 270},
                               {s("Zio_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Oj_Id"), AdoTip::adInteger, 4},
                               {s("Fl_Id"), AdoTip::adInteger, 4}});
}

void F_Interna_Prijemnica_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    // The selection's unit and person, beside the frame's location, warehouse and period.
    const auto van = [&](int sel, const char* p) {
        // A selection of 0 means any. With lngOjId 3, a receipt of unit 5 is outside and one of
        // unit 3 is inside.
        return sel > 0 && z.value(QLatin1String(p)).toInt() != sel;
    };
    // A register opened on one receipt (lngId above 0) skips this filter, so the named receipt
    // shows whatever its unit or person.
    if (lngId <= 0 && (van(lngOjId, "Oj_Id") || van(lngFlId, "Fl_Id"))) return;
    // Stores truth as -1, the ADO convention for a Boolean field.
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(z.value(QLatin1String(p))) ? -1 : 0;
    };
    const auto tekst = [&](const char* p) { return DajTekstPolja(z.value(QLatin1String(p))); };
    QString napomena = tekst("Zip_Napomena");
    // Line feeds are taken out because the note is shown in a single grid row.
    napomena.remove(QLatin1Char('\n'));
    // Some source names differ from the target's: the query's Vrednost lands in Zip_Vrednost. An
    // absent warehouse or issuing location is stored as null and not as 0.
    u.dodajRed({z.value(s("Zip_Id")),
                z.value(s("Zlg_Id")),
                id0Interne(z.value(s("Mag_Id"))),
                id0Interne(z.value(s("Zlg_Id_Izlaz"))),
                z.value(s("Zip_Red_Br")),
                tekst("Zip_Br_Dok"),
                tekst("Zlg_Naziv"),
                tekst("Mag_NAZIV"),
                tekst("Izlazni_Lager"),
                tekst("Fl_Naziv"),
                z.value(s("Zip_Datum")),
                DajBrojPolja(z.value(s("Vrednost"))),
                DajBrojPolja(z.value(s("Prodajna_Vrednost"))),
                logicko("Zip_Proknjizeno_Rob"),
                logicko("Zip_Proknjizeno_Fin"),
                logicko("Zip_Storno"),
                logicko("Zlg_Prod_Cen"),
                napomena,
                tekst("Zio_Br_Dok"),
                z.value(s("Oj_Id")),
                z.value(s("Fl_Id"))});
}

// Rereads one receipt and returns it as a single row in the grid's layout, or a default RecordSet
// when the receipt cannot be read.
RecordSet F_Interna_Prijemnica_Lista::ProcitajJedan(int id) {
    if (!procitaj(id)) return RecordSet();
    RecordSet red = NoviSkup();
    // The unit and person filters are set to 0 around DodajUSkup and then restored. Otherwise a
    // receipt outside the selection would be dropped and the caller would get a set without its
    // row.
    const int ojId = lngOjId, flId = lngFlId;
    auto* ja = const_cast<F_Interna_Prijemnica_Lista*>(this);
    ja->lngOjId = ja->lngFlId = 0;
    DodajUSkup(cls_.rsZJedno, red);
    ja->lngOjId = ojId;
    ja->lngFlId = flId;
    red.zavrsiUcitavanje();
    return red;
}

// The current receipt's lines of the selection's article type; typed into while unposted.
RecordSet F_Interna_Prijemnica_Lista::Stavke() {
    return stavkeDokumenta({"Sip_Vrednost", "Sip_Prod_Cena", "Sip_Prodajna_Vrednost", "Por_Stopa"});
}

// ---- Header

void F_Interna_Prijemnica_Lista::Selekcija() {
    // Uses the requisition selection dialog under its own name. The current selection is copied
    // in, and copied back only after the user confirms, so cancelling changes nothing.
    SelekcijaTrebovanja d("F_Interno_Trebovanje_Sel", this);
    // The dialog works with date and time while the selection keeps dates, so both ends go in at
    // midnight and the time is dropped on the way back.
    d.dtOd = QDateTime(selekcija.od, QTime(0, 0));
    d.dtDo = QDateTime(selekcija.doDana, QTime(0, 0));
    d.lngZlgId = selekcija.zlgIdIzvor;
    d.lngMagId = selekcija.magIdIzvor;
    d.lngOjId = lngOjId;
    d.lngFlId = lngFlId;
    d.lngTrId = selekcija.trId;
    d.strTr = selekcija.tr;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    selekcija.od = d.dtOd.date();
    selekcija.doDana = d.dtDo.date();
    selekcija.zlgIdIzvor = d.lngZlgId;
    selekcija.magIdIzvor = d.lngMagId;
    selekcija.trId = d.lngTrId;
    selekcija.tr = d.strTr;
    lngOjId = d.lngOjId;
    lngFlId = d.lngFlId;
    // Forgets a receipt the register was opened on; while lngId stays above 0, DodajUSkup ignores
    // the unit and person just chosen.
    lngId = 0;
    // Headers first: the lines are those of whichever header is current after the reload.
    Ucitaj();
    ucitajStavke();
}

// ---- Lines

void F_Interna_Prijemnica_Lista::naKolicinu(int novi) {
    ucitajStavke(novi);
    // Nothing was added (a cancelled chooser or a refused line): the lines have been reloaded, but
    // focus stays where it was.
    if (novi <= 0) return;
    QTableView* g = gridStavki();
    g->setFocus();
    // The field's position in the line set serves as the grid's column number, so the two must
    // keep the same order. With no current row the index is invalid and the cursor is left alone.
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Sip_Kolicina")));
    if (i.isValid()) g->setCurrentIndex(i);
}

// Adds a line with quantity 0 and leaves the cursor on the quantity. The article comes from one of
// four places: the receiving location's stock when serial numbers are kept, the issuing location's
// stock when the receipt names one, the book chooser in a bookshop, and otherwise the article
// chooser. A posted receipt is refused before any chooser opens.
void F_Interna_Prijemnica_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    const RecordSet& z = cls_.rsZJedno;
    const int zlgId = z.value(s("Zlg_Id")).toInt();
    const int izlaz = z.value(s("Zlg_Id_Izlaz")).toInt();
    const bool prodCen = DajLogickoPolja(z.value(s("Zlg_Prod_Cen")));
    // The next ordinal is counted within this receipt alone, through the Zip_Id condition.
    const int redBr =
        DajSledeciBroj(s("Sint_Pri"), s("Sip_Red_Br"), {Uslov{s("Zip_Id"), id}}, true);
    const bool proknjizena = zastavica(id, dokument().proknjizenoRob);
    if (saSerijskim()) {
        if (proknjizena)
            return modOpsti::PrikaziGresku(s("Interna prijemnica"), s("Dokument je proknji`en"));
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlgId;
        u.blnPrikazatiSve = true;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id <= 0) return;
        const int novi = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, r.Pros_cen, r.Prod_Cen);
        naKolicinu(novi);
        // The serial numbers are tied to the line's id, so the line must exist before their
        // chooser opens. The lines are read again afterwards.
        if (novi > 0)
            PrikaziIzbor("F_Serijski_Brojevi_Izbor",
                         {{"strDok", s("INPRI")}, {"lngIdent", novi}, {"lngRobId", r.Rob_Id}});
        return ucitajStavke(novi);
    }
    if (proknjizena) return modOpsti::PrikaziGresku(naslov(), s("Prijemnica je proknji`eno!"));
    // The receiving position's selling price (and average) where it keeps selling prices.
    const auto pozicija = [&](int robId, double& prod, double& pros) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(zlgId, robId);
        if (slgId > 0 && slg.PostaviSvojstva(slgId)) {
            if (prodCen) prod = slg.dblProdCen;
            pros = slg.dblProsCen;
        }
    };
    int novi = 0;
    // The article and its average price come from the issuing location. The selling price goes in
    // as 0, without a look at the receiving position.
    if (izlaz > 0) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = izlaz;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id > 0) novi = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, r.Pros_cen, 0);
    } else if (!delatnost("KNJIZARA")) {
        const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
        double prod = 0, pros = 0;
        if (r.Rob_Id > 0) {
            pozicija(r.Rob_Id, prod, pros);
            // The purchase price starts at 0 here, whereas the bookshop branch below starts it at
            // the position's average.
            novi = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, 0, prod);
        }
    } else {
        // The chooser is opened by name and comes back as a plain QObject owned here, so its
        // result is read as a property. A null object or a missing property gives 0 and no line is
        // added.
        const std::unique_ptr<QObject> f = PrikaziIzbor("F_Knjige_Izbor", {});
        const int robId = f ? f->property("Rob_Id").toInt() : 0;
        double prod = 0, pros = 0;
        if (robId > 0) {
            pozicija(robId, prod, pros);
            novi = cls_.DodajStavku(id, robId, redBr, 0, pros, prod);
        }
    }
    // Also runs with 0 after a cancelled chooser, which just reloads the lines.
    naKolicinu(novi);
}

// A line whose serial numbers have moved stays.
bool F_Interna_Prijemnica_Lista::stavkaSeBrise(int sipId) {
    // The layout is tested first, so under other layouts the serial numbers are not queried at all
    // and the line may go.
    if (sesija().strTipIR != QLatin1String("NORVO TIM") ||
        clsSerijskiBrojevi().ImaPromena(s("INPRI"), sipId) <= 0)
        return true;
    modOpsti::PrikaziPoruku(2, 2, s("Prijemnica"), s("Postoje serijski brojevi po prijemnici."));
    return false;
}

// Writes the whole current line back after an edit in any column, then refreshes the header, whose
// totals depend on the lines, and returns to the same line.
void F_Interna_Prijemnica_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // The id is copied out because l refers to the live set, which is replaced when the lines are
    // reloaded below.
    const int sip = l.value(s("Sip_ID")).toInt();
    cls_.IzmeniStavku(
        sip, l.value(s("Rob_ID")).toInt(), int(DajBrojPolja(l.value(s("Sip_Red_Br")))),
        DajBrojPolja(l.value(s("Sip_Kolicina"))), DajBrojPolja(l.value(s("Sip_Cena"))),
        DajBrojPolja(l.value(s("Sip_Prod_Cena"))));
    osveziZaglavljeReda(kolona);
    ucitajStavke(sip);
}

// Swaps the article of a line but keeps its ordinal and quantity. The price becomes the new
// article's Rob_Cena and the selling price 0, since the old ones belonged to the former article.
void F_Interna_Prijemnica_Lista::zameniRobu(int sip) {
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    // An id below 1 means the chooser was cancelled. Choosing the same article again also stops
    // here, so its prices are not overwritten.
    if (r.Rob_Id < 1 || r.Rob_Id == polje("Rob_ID").toInt()) return;
    cls_.IzmeniStavku(sip, r.Rob_Id, polje("Sip_Red_Br").toInt(), polje("Sip_Kolicina").toDouble(),
                      r.Rob_Cena, 0);
    OsveziZaglavlje();
}

void F_Interna_Prijemnica_Lista::GreskaStavke() { modOpsti::PrikaziGresku(naslov(), s("Greska")); }

// ---- Prints and tools

void F_Interna_Prijemnica_Lista::StampajJednu() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    QString napomena = DajTekstPolja(cls_.rsZJedno.value(s("Zip_Napomena")));
    napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString brDok = DajTekstPolja(cls_.rsZJedno.value(s("Zip_Br_Dok")));
    // A fresh one-row set in the grid's layout, so the print can follow the columns of the header
    // grid.
    RecordSet z = ProcitajJedan(id);
    // These columns are blanked for the print. The set was built in memory by NoviSkup, so the
    // stored receipt is not touched.
    for (const char* p : {"Zip_Red_Br", "Zip_Proknjizeno_Rob", "Zip_Proknjizeno_Fin", "Zip_Storno"})
        z.setValue(QLatin1String(p), QVariant());
    z.Update();
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    // This business kind prints three signature captions; elsewhere the same arguments carry "x".
    const bool b = delatnost("BREM");
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(),
                                   s("Interna Prijemnica br. ") + brDok, QString(), QString(), true,
                                   napomena, b ? s("Primio") : s("x"), b ? s("Predao") : s("x"),
                                   false, b ? s("Odobrio") : s("x"), b ? 4 : 2, true, s("x"));
    OsveziZaglavlje();
}

void F_Interna_Prijemnica_Lista::EvidencioniList() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    // The report is looked up before the lines are read, so an installation without it gets the
    // message and nothing else happens.
    const report::PrijavaIzvestaja* p = report::nadjiIzvestaj(s("rptEviList"));
    if (!p) return modMetod::MeniNijeDefinisan();
    cls_.IzlistajStavke(id);
    // Each line's article is read to learn how it is taxed. One that cannot be read counts as
    // taxed on the full selling value.
    const RecordSet linije = LinijeEvidencionogListaInterne(cls_.rsSlista, [](int robId) {
        clsRoba r;
        return r.PostaviSvojstva(robId, false) && r.blnPorezNaRuc;
    });
    report::Izvestaj r = p->napravi();
    r.strana.orijentacija = report::Orijentacija::Polozeno;
    const QString datum =
        DajDatumPolja(cls_.rsZJedno.value(s("Zip_Datum"))).date().toString(s("dd.MM.yyyy"));
    // The partner's name and address are emptied, because an internal receipt has no outside
    // partner.
    const std::pair<const char*, QString> teksti[] = {
        {"txtBroj", DajTekstPolja(cls_.rsZJedno.value(s("Zip_Red_Br")))},
        {"txtDatumPri", s("Datum: ") + datum},
        {"txtKomitent", QString()},
        {"txtAdresaKomitenta", QString()}};
    for (const auto& [ime, tekst] : teksti)
        if (report::Objekat* o = r.objekatAkoPostoji(QLatin1String(ime))) o->tekst = tekst;
    Izv_Opsti::PrikaziIzvestaj(r.slozi(linije));
    ucitajStavke();
}

void F_Interna_Prijemnica_Lista::VeleprodajnaKalkulacija() {
    StampajKalkulaciju(kVeleprodajnaKalkulacija);
}

void F_Interna_Prijemnica_Lista::MaloprodajnaKalkulacija() { StampajKalkulaciju(QString()); }

void F_Interna_Prijemnica_Lista::Etikete() {
    const int id = tekuciSaStavkama();
    if (id <= 0) return;
    modStampa::StampajEtikete(0, 0, 0, 0, id);
    show();
}

// A requisition in add mode, every line added to it, then the offer to open the register.
void F_Interna_Prijemnica_Lista::PravljenjeTrebovanja() {
    const int id = tekuciSaStavkama();
    if (id <= 0) return;
    const std::unique_ptr<QObject> f =
        PrikaziIzbor("F_Trebovanje_Det", {{"Ztr_Id", 0}, {"EditMod", 2}});
    // Ztr_Id went in as 0, so a value above 0 means the dialog saved a requisition. Anything else
    // ends the command before a line is copied.
    const int ztrId = f ? f->property("Ztr_Id").toInt() : 0;
    if (ztrId <= 0) return;
    clsTrebovanje treb;
    cls_.IzlistajStavke(id);
    for (const StavkaInternePrijemnice& st : cls_.Stavke()) {
        // Asked again for each line, because the line just added raises the number: a new
        // requisition gets 1, 2, 3 and so on.
        const int redBr =
            DajSledeciBroj(s("Stv_Treb"), s("Str_Red_Br"), {Uslov{s("Ztr_Id"), ztrId}}, true);
        // The first refused line stops the copying. Lines already added stay, and the offer to
        // open the register still follows.
        if (treb.DodajStavku(ztrId, st.robId, redBr, st.kolicina, st.cena, 0) <= 0) break;
    }
    if (modOpsti::PrikaziPoruku(3, 3, s("Interna prijemnica!"),
                                s("@elite li otvoriti novo trebovanje ?")) == modOpsti::IzlazDa)
        modMetod::OtvoriFormu(s("F_Trebovanje_Lista"), false);
}

// One import per file, its kind read from its tables.
void F_Interna_Prijemnica_Lista::UvozAccess() {
    const QString fajl = izbori::IzaberiAccessFajl();
    if (fajl.isEmpty()) return;
    const Razmena& r = razmenaInterne();
    Uvoz u;
    switch (VrstaFajlaZaUvoz(fajl)) {
        case VrstaUvoza::Prenosnica:
            // A transfer note has two hooks, and the business kind picks between them.
            u = delatnost("KNJIZARA") ? r.prenosnicaZaKnjizaru : r.prenosnica;
            break;
        case VrstaUvoza::Otpremnica:
            u = r.otpremnica;
            break;
        case VrstaUvoza::Prijemnica:
            u = r.prijemnica;
            break;
        case VrstaUvoza::Nepoznata:
            return void(
                modOpsti::PrikaziPoruku(1, 1, s("Interna prijemnica!"), s("Fajl nije prepoznat.")));
    }
    // The hook for this kind has not been installed; calling an empty std::function would throw
    // std::bad_function_call.
    if (!u) return modMetod::MeniNijeDefinisan();
    try {
        // The new receipt's id is not used: the reload below shows the receipt if it falls within
        // the selection.
        u(fajl);
    } catch (const std::exception& e) {
        // The import wrote nothing; its reason is shown.
        modOpsti::PrikaziOpisGreske(e);
    }
    // Runs after a failed import too, so the grids match the database either way.
    Ucitaj();
    ucitajStavke();
}

void F_Interna_Prijemnica_Lista::IzvozAccess() {
    izveziUAccess(razmenaInterne().izvoz, "Interna_Prijemnica");
}

modRs::KoloneGrida F_Interna_Prijemnica_Lista::koloneZaglavljaRegistra() {
    return koloneZaglavljaInterne();
}
modRs::KoloneGrida F_Interna_Prijemnica_Lista::koloneStavkiRegistra() {
    return koloneStavkiInterne();
}

}  // namespace zorel
