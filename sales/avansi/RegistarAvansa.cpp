/*
 * Drives the list of advances and its two panels for both books, with every difference between
 * them read from one row of kKnjigeAvansa. A change of the current row leads to OsveziPanele,
 * which asks the two functions given to the constructor for the advance's payments and invoices
 * and rebuilds both panel sets. The commands work on the current row or a panel's row, pass the
 * change to the derived class or a dialog, then refresh the row and the panels. blnSpremno is the
 * shared switch: while it is off, row changes leave the panels alone, so code that moves through
 * the list turns it off first and refills once at the end.
 */
#include "sales/avansi/RegistarAvansa.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"

#include <QAction>
#include <QFrame>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <memory>

namespace zorel {

using namespace modStandardneFunkcije;

// A book of advances: its register's name, its title and its messages', whether it sums, its
// advance's prefix ("Zia": Zia_ID, Zia_Vrednost), the closing
// invoices' and their links' ("Zir", "Zira": Zir_Id, Zira_Iznos), the invoices' chooser,
// whether the person goes with the partner, its panels, the payment's amount and the invoice's
// number (its column, type, size, panel width), the captions of the invoice panel's amounts
// and the register's own columns.
struct OpisAvansa {
    const char *ime, *naslovKnjige, *naslovAvansa;
    bool zbir;  // the register's "Sum"
    const char *avans, *racun, *veza, *izborRacuna;
    bool saFizickimLicem;
    sales::izlazne::OpisPanelaAvansa paneli;
    const char *uplata, *naslovUplate;
    const char* brojRacuna;
    int tipBroja, velicinaBroja, sirinaBroja;
    const char *naslovVrednosti, *naslovPlacenog, *naslovZatvorenog;
    // The register's open amount and its caption, the posted flag's caption and width.
    const char *razlika, *naslovRazlike, *naslovKnjizenja;
    int sirinaKnjizenja;
};

// The rows stand in the order of Knjiga's enumerators, because the constructor and opisKnjige
// index the table with int(k): Izlazna is 0 and takes the F_Ir_Avansi row, Ulazna is 1. The values
// are positional, so a new field of OpisAvansa has to be filled in both rows at the same place.
const OpisAvansa kKnjigeAvansa[] = {
    {"F_Ir_Avansi",
     "Knjiga izlaznih avansnih racuna",
     "Izlazni avansni ra~un",
     false,
     "Zia",
     "Zir",
     "Zira",
     "F_IR_Izbor",
     true,
     {"grdRacuni", "Uplate po ra~unu", "frmPisma", "Ra~uni po avansnom ra~unu",
      "Ubaci izlazni racun", "Izbaci izlazni racun", 11, 19},
     "Upl_Potrazuje",
     "Upla}eno",
     "Zir_Br_Dok",
     AdoTip::adVarWChar,
     15,
     1000,
     "Vrednost",
     "Pla}eno",
     "Zatvoreno ra~unom",
     "Zia_Razlika",
     "Razlika",
     "Knj. fin.",
     700},
    {"F_Ur_Avansi",
     "Knjiga ulaznih avansnih racuna",
     "Ulazni avansni ra~un",
     true,
     "Zua",
     "Zur",
     "Zura",
     "F_UR_Izbor",
     false,
     {"grdKonacniRacuni", "Uplate po avansnom racunu", "frmKonacniRacuni",
      "Ulazni racuni po avansnom racunu", "Ubaci ulazni racun", "Izbaci ulazni racun", 4, 6},
     "Upl_Duguje",
     "Iznos uplate",
     "Zur_Red_Br",
     AdoTip::adInteger,
     4,
     800,
     "Vrednost ra~una",
     "Upla}eno po ra~unu",
     "Avansno pla}eno",
     "Razlika",
     "Saldo",
     "Knj fin",
     600},
};

namespace {

// Joins a table prefix and the rest of a column name: "Zia" and "_Placeno" give "Zia_Placeno",
// "Zua" gives "Zua_Placeno".
QString kolonaAvansa(const char* prefiks, const char* ostatak) {
    return QLatin1String(prefiks) + QLatin1String(ostatak);
}

}  // namespace

// The panels and their models are built under this widget from the book's row, and the buttons go
// through radnja so that each click is logged under its method's name. a_ refers straight into the
// static table and is never copied.
RegistarAvansa::RegistarAvansa(Registar::Opis opis, Knjiga k, Redovi uplate, Redovi racuni,
                               QWidget* parent)
    : Registar(std::move(opis), parent),
      a_(kKnjigeAvansa[int(k)]),
      uplate_(std::move(uplate)),
      racuni_(std::move(racuni)) {
    const sales::izlazne::PaneliAvansa p = sales::izlazne::PaneliAvansnogRacuna(this, a_.paneli);
    grdUplate = p.grdUplate;
    grdRacuni = p.grdRacuni;
    modelUplata_ = p.modelUplata;
    modelRacuna_ = p.modelRacuna;
    connect(p.cmdDodajUplatu, &QPushButton::clicked, this,
            [this] { radnja("NepovezaneUplate", [this] { NepovezaneUplate(); }); });
    connect(p.cmdIzmeniUplatu, &QPushButton::clicked, this,
            [this] { radnja("OtvoriUplatu", [this] { OtvoriUplatu(); }); });
    connect(p.cmdDodajRacun, &QPushButton::clicked, this,
            [this] { radnja("UbaciRacun", [this] { UbaciRacun(); }); });
    connect(p.cmdBrisiRacun, &QPushButton::clicked, this,
            [this] { radnja("IzbaciRacun", [this] { IzbaciRacun(); }); });
    // ZatvoriIznos takes the panel's current row, so the edited row is made current first. When
    // izvrsi returns false the panels are read again, and the typed amount gives way to the one
    // racuni_ returns.
    connect(modelRacuna_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        grdRacuni->setCurrentIndex(modelRacuna_->index(red, 0));
        if (!izvrsi(PravoKomande::Izmeni, s("ZatvoriIznos"), [this] { ZatvoriIznos(); }))
            OsveziPanele();
    });
    // Zadnji, Ucitaj and UkloniRed may move the current row several times; the flag keeps those
    // moves from querying the panels.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (blnSpremno) OsveziPanele();
    });
}

RegistarAvansa::~RegistarAvansa() = default;

// Static, so a book can prepare the description before its own base object exists. The columns
// already in `o` stay in front.
Registar::Opis RegistarAvansa::opisKnjige(Knjiga k, Registar::Opis o, modRs::KoloneGrida posle) {
    const OpisAvansa& a = kKnjigeAvansa[int(k)];
    // For the outgoing book this appends Zia_Placeno, Zia_Razlika, Zatvoreno, then the book's own
    // `posle`, and Zia_Proknjizeno_Fin last.
    o.kolone << kolonaIznosa(kolonaAvansa(a.avans, "_Placeno"), s("Upla}eno po ra~unu"), 1300)
             << kolonaIznosa(QLatin1String(a.razlika), QLatin1String(a.naslovRazlike), 1200)
             << kolonaIznosa(s("Zatvoreno"), s("Zatvoreno kona~nim ra~unom"), 1300) << posle
             << modRs::KolonaGrida{kolonaAvansa(a.avans, "_Proknjizeno_Fin"),
                                   QLatin1String(a.naslovKnjizenja), a.sirinaKnjizenja};
    o.ime = QLatin1String(a.ime);
    o.naslov = QLatin1String(a.naslovKnjige);
    o.dugmad = {s("Dodaj"),     s("Izmeni"), s("Brisi"), s("Vidi"),   s("Sort"),
                s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("stampa")};
    // The commands keep the order of this list, so "Sum" has to be added between printing and the
    // navigation commands.
    if (a.zbir) o.dugmad << s("Sum");
    o.dugmad << s("Prvi") << s("Prethodni") << s("Sledeci") << s("Zadnji");
    o.stavke = true;
    o.udeoZaglavlja = 1.9;
    o.izborKolona = false;
    return o;
}

void RegistarAvansa::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

// The lambdas copy the two functions but keep just the pointers to the names, which therefore have
// to outlive the menu, as string literals do.
void RegistarAvansa::meniKnjizenja(const char* proknjizi, const std::function<void()>& knjizi,
                                   const char* rasknjizi, const std::function<void()>& rasknjizi_) {
    QMenu* knjizenja = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knjizenja, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 [this, proknjizi, knjizi] { radnja(proknjizi, knjizi); });
    mnuRasknjiziFin =
        stavkaMenija(knjizenja, "mnuRasknjiziFin", "Rasknjizi iz finansijskog",
                     [this, rasknjizi, rasknjizi_] { radnja(rasknjizi, rasknjizi_); });
}

// The right to edit is applied on each call, the positioning only while blnSpremno is still off.
// Zadnji runs before the flag goes on, so the panels are filled once, by the last call.
void RegistarAvansa::posleShow() {
    if (!prava().izmeni) grdRacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (blnSpremno) return;
    Zadnji();
    blnSpremno = true;
    OsveziPanele();
}

// The flag is off while the rows are replaced, since the current row then changes without the user
// choosing an advance.
void RegistarAvansa::ucitajPonovo() {
    blnSpremno = false;
    Ucitaj();
    Zadnji();
    blnSpremno = true;
    OsveziPanele();
}

QString RegistarAvansa::naslovKnjige() const { return QLatin1String(a_.naslovKnjige); }
QString RegistarAvansa::naslovAvansa() const { return QLatin1String(a_.naslovAvansa); }

// Gives 0 when no row is current, so callers that need an advance test tekuciRed() first.
int RegistarAvansa::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(kolonaAvansa(a_.avans, "_ID")).toInt();
}

int RegistarAvansa::plId() const { return int(DajBrojPolja(vrednost(s("Pl_ID")))); }
// The incoming book has no person beside the partner; it gives 0 without looking for an Fl_ID
// column.
int RegistarAvansa::flId() const {
    return a_.saFizickimLicem ? int(DajBrojPolja(vrednost(s("Fl_ID")))) : 0;
}

RecordSet& RegistarAvansa::rsUplate() { return modelUplata_->recordSet(); }
RecordSet& RegistarAvansa::rsRacuni() { return modelRacuna_->recordSet(); }

// Does nothing until blnSpremno is on and the list has a row. Both panels are rebuilt whole for
// one advance id, so a caller need not know which of them changed.
void RegistarAvansa::OsveziPanele() {
    if (!blnSpremno || brojRedova() == 0) return;
    if (tekuciRed() < 0) Prvi();
    const int id = tekuciId();
    // The locals hide the static functions of the same name, hence the qualified calls; a plain
    // datum() here would mean the variable being declared.
    const QString datum = RegistarAvansa::datum(), iznos = RegistarAvansa::iznos();
    const int d = modRs::Poravnanje::Desno, o = modRs::Poravnanje::Opste;
    RecordSet u = sales::izlazne::SkupUplataPanela();
    sales::izlazne::prepisiRedove(u, uplate_(id));
    modelUplata_->postavi(u);
    modRs::PostaviKolone(grdUplate,
                         {{s("Ziz_Br_Dok"), s("Br.dok."), 1000},
                          {s("Ziz_Datum"), s("Datum"), 1000, true, o, datum},
                          {QLatin1String(a_.uplata), s(a_.naslovUplate), 1200, true, d, iznos}});
    // Integers take 4 bytes, the dates and doubles 8. The invoice's number is described apart,
    // since it is text of 15 in one book and an integer in the other.
    const auto polje = [](const QString& ime, int tip) {
        return PoljeDefinicija{ime, tip, tip == AdoTip::adInteger ? 4 : 8};
    };
    // For the outgoing book these become Zira_ID, Zir_ID, Zir_Datum, Zir_Vrednost, Zir_Placeno and
    // Zira_Iznos; they have to match the fields of the rows that racuni_ returns.
    const QString veza = kolonaAvansa(a_.veza, "_ID"), racun = kolonaAvansa(a_.racun, "_ID"),
                  dan = kolonaAvansa(a_.racun, "_Datum"),
                  vrednostRacuna = kolonaAvansa(a_.racun, "_Vrednost"),
                  placeno = kolonaAvansa(a_.racun, "_Placeno"),
                  zatvoreno = kolonaAvansa(a_.veza, "_Iznos"), stopa = s("Por_Stopa");
    RecordSet r = RecordSet::napravi({polje(veza, AdoTip::adInteger),
                                      polje(racun, AdoTip::adInteger),
                                      {QLatin1String(a_.brojRacuna), a_.tipBroja, a_.velicinaBroja},
                                      polje(dan, AdoTip::adDate),
                                      polje(vrednostRacuna, AdoTip::adDouble),
                                      polje(placeno, AdoTip::adDouble),
                                      polje(zatvoreno, AdoTip::adDouble),
                                      polje(stopa, AdoTip::adDouble)});
    sales::izlazne::prepisiRedove(r, racuni_(id));
    modelRacuna_->postavi(r);
    // The link's and the invoice's ids get no column here but stay in the set, from which
    // redPanela hands the row to razvezi and zatvori.
    modRs::PostaviKolone(grdRacuni, {{QLatin1String(a_.brojRacuna), s("Br.dok."), a_.sirinaBroja},
                                     {dan, s("Datum"), 1000, true, o, datum},
                                     {vrednostRacuna, s(a_.naslovVrednosti), 1200, true, d, iznos},
                                     {placeno, s(a_.naslovPlacenog), 1200, true, d, iznos},
                                     {zatvoreno, s(a_.naslovZatvorenog), 1200, true, d, iznos},
                                     {stopa, s("Stopa"), 700}});
    // Only the closed amount can be typed over; such an edit comes back through izmenjeno to
    // ZatvoriIznos.
    modelRacuna_->setIzmenljivaPolja({zatvoreno});
}

void RegistarAvansa::PrikaziStavke() {
    auto* frmStavke = findChild<QFrame*>(s("frmStavke"));
    const int red = tekuciRed();
    // isHidden tells the frame's own state, even while its parent is not on screen, so this is a
    // true toggle.
    frmStavke->setVisible(frmStavke->isHidden());
    // Qt sends no resize event when the size stays the same, so one is handed to resizeEvent
    // directly to lay the form out with or without the frame. The row remembered above is then
    // made current again.
    resize(size());
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    PostaviRed(red);
    OsveziPanele();
}

// Anything but a yes leaves the advance alone, and a false from `brisi` shows the message and
// keeps the row. After a deletion the row is taken out with blnSpremno off, so the panels are
// filled once, for the row that is then current.
void RegistarAvansa::brisiTekuci(const QString& naslov, const std::function<bool(int id)>& brisi) {
    if (modOpsti::PrikaziPoruku(3, 3, naslov, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!brisi(tekuciId())) return modOpsti::PrikaziGresku(naslov, s("Neuspe{no brisanje"));
    blnSpremno = false;
    UkloniRed();
    blnSpremno = true;
    OsveziPanele();
}

void RegistarAvansa::UbaciRacun() {
    if (tekuciRed() < 0) return;
    // The chooser is owned here and lives past its modal run, because the choice is read from its
    // properties afterwards.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(a_.izborRacuna)));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", plId());
    if (a_.saFizickimLicem) f->setProperty("lngFlId", flId());
    Modalno::PrikaziModalno(f.get());
    // The chooser answers in properties named after the invoice's prefix: Zir_Id and Zir_Vrednost,
    // or Zur_Id and Zur_Vrednost. An id of 0 or less means that nothing was chosen.
    const QByteArray racun = kolonaAvansa(a_.racun, "_").toLatin1();
    const int racunId = f->property(QByteArray(racun + "Id").constData()).toInt();
    if (racunId <= 0) return;
    // The link is offered for the lesser of the two documents' values: an advance of 1000 and an
    // invoice of 600 are linked for 600.
    povezi(tekuciId(), racunId,
           Manji(DajBrojPolja(vrednost(kolonaAvansa(a_.avans, "_Vrednost"))),
                 DajBrojPolja(f->property(QByteArray(racun + "Vrednost").constData()))));
    OsveziTekuciRed();
    OsveziPanele();
}

// Needs both a current advance and a current panel row; on false `r` is left as the caller gave
// it. The model's bookmark ties the grid's row to its record.
bool RegistarAvansa::redPanela(QTableView* g, RecordSetModel* m, RecordSet& r) const {
    const int red = sales::izlazne::tekuciRedPanela(g);
    if (tekuciRed() < 0 || red < 0) return false;
    r = m->recordSet();
    r.setBookmark(m->bookmark(red));
    return true;
}

void RegistarAvansa::IzbaciRacun() {
    RecordSet r;
    // The order matters: razvezi runs only with a positioned row, and its false skips the refresh,
    // as nothing was changed.
    if (!redPanela(grdRacuni, modelRacuna_, r) || !razvezi(r)) return;
    OsveziTekuciRed();
    OsveziPanele();
}

void RegistarAvansa::ZatvoriIznos() {
    RecordSet r;
    if (!redPanela(grdRacuni, modelRacuna_, r)) return;
    // The row already carries the amount typed in the grid. zatvori reports no result, so the row
    // and the panels are read again in either case.
    zatvori(r);
    OsveziTekuciRed();
    OsveziPanele();
}

void RegistarAvansa::NepovezaneUplate() {
    if (tekuciRed() < 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Pl_Avansne_Uplate")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", plId());
    if (a_.saFizickimLicem) f->setProperty("lngFlId", flId());
    // No result is read from the dialog, so the panels and the row are refreshed whatever was done
    // in it.
    Modalno::PrikaziModalno(f.get());
    OsveziPanele();
    OsveziTekuciRed();
}

// Refreshes only when the allocation returns true. The partner and person are those of the current
// advance, not of the payment's row.
void RegistarAvansa::OtvoriUplatu() {
    RecordSet u;
    if (!redPanela(grdUplate, modelUplata_, u)) return;
    // A cash-desk payment has no statement line to allocate.
    if (!sales::izlazne::RaspodeliStavkuIzvoda(u.value(s("Siz_ID")).toInt(), plId(), flId()))
        return;
    OsveziPanele();
    OsveziTekuciRed();
}

// Row changes during the base class's export do not refill the panels; they are filled once when
// it is done.
void RegistarAvansa::UExcel() {
    blnSpremno = false;
    Registar::UExcel();
    blnSpremno = true;
    OsveziPanele();
}

}  // namespace zorel
