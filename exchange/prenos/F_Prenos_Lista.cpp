/*
 * Shows the list of transferred documents and runs their transfer to the agency, their posting and
 * their deletion through one clsPrenos object. The first Show sets the ids and fetches the headers
 * into rsZlista; each load then filters that set in memory by the period and the
 * not-yet-transferred answer, and the items are fetched for the current header. An action works on
 * the current row, so a batch moves the row first and then acts. After it, the header is read
 * again and written both to the row on screen and to rsZlista. Without that second write, the next
 * selection would filter on old flags.
 */
#include "exchange/prenos/F_Prenos_Lista.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "exchange/prenos/ZapisPrenosa.h"
#include "exchange/prenos/clsPrenos.h"
#include "ui/Aplikacija.h"
#include "ui/forma/DokumentKolone.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

namespace zorel {
namespace {

const QString kNaslovEkranaPrenosa = QStringLiteral("Prenos");
const QString kNaslovBrisanjaPrenosa = QStringLiteral("Prenos ");

// The header list's fields, in their order, as the transfer list gives them.
const QVector<PoljeDefinicija>& poljaZaglavljaEkrana() {
    // Fields are matched by name with rsZlista in prepisiZaEkran and with the reread header in
    // osveziTekuci; a name that differs there leaves its column empty or not refreshed.
    static const QVector<PoljeDefinicija> p{{s("Zprn_ID"), AdoTip::adInteger, 4},
                                            {s("Dok_Id"), AdoTip::adInteger, 4},
                                            {s("Zprn_Red_Br"), AdoTip::adInteger, 4},
                                            {s("Dok_Naziv"), AdoTip::adVarWChar, 70},
                                            {s("Dok_Oznaka"), AdoTip::adVarWChar, 15},
                                            {s("Zprn_Datum_Prenosa"), AdoTip::adDate, 8},
                                            {s("Zprn_Vreme_Prenosa"), AdoTip::adDate, 8},
                                            {s("Zprn_Dok_Red_Br"), AdoTip::adInteger, 4},
                                            {s("Zprn_Dok_Br_Dok"), AdoTip::adVarWChar, 30},
                                            {s("Zprn_Dok_Datum"), AdoTip::adDate, 8},
                                            {s("Zprn_Dok_Datum_Knjizenja"), AdoTip::adDate, 8},
                                            {s("Partner"), AdoTip::adVarWChar, 150},
                                            {s("Zprn_Preneto"), AdoTip::adBoolean, 1},
                                            {s("Zprn_Proknjizeno"), AdoTip::adBoolean, 1}};
    return p;
}

const QVector<PoljeDefinicija>& poljaStavkiEkrana() {
    static const QVector<PoljeDefinicija> p{
        {s("Sprn_ID"), AdoTip::adInteger, 4},    {s("Zprn_Id"), AdoTip::adInteger, 4},
        {s("Ke_Id"), AdoTip::adInteger, 4},      {s("Ke_Naziv"), AdoTip::adVarWChar, 100},
        {s("Ke_Opis"), AdoTip::adVarWChar, 100}, {s("Sprn_Vrednost"), AdoTip::adDouble, 8}};
    return p;
}

// The rows of `izvor` that `uzmi` accepts, copied field by field into a set of `polja`.
template <class F>
RecordSet prepisiZaEkran(const RecordSet& izvor, const QVector<PoljeDefinicija>& polja, F uzmi) {
    // Made before the source is looked at, so a closed source still gives a set with all its
    // columns and no rows.
    RecordSet r = RecordSet::napravi(polja);
    if (izvor.IsOpen()) {
        QVector<int> k;
        // Positions are looked up once rather than for each row; a field the source lacks gets a
        // negative one.
        for (const PoljeDefinicija& p : polja) k << izvor.indeksPolja(p.ime);
        // The source is const and walking moves the position, so a copy is walked; uzmi sees it
        // standing on the row in question.
        RecordSet rs = izvor;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (!uzmi(rs)) continue;
            QVector<QVariant> red(polja.size());
            // A field without a position keeps the null QVariant the row was created with.
            for (int i = 0; i < red.size(); ++i)
                if (k[i] >= 0) red[i] = rs.value(k[i]);
            r.dodajRed(std::move(red));
        }
    }
    r.zavrsiUcitavanje();
    return r;
}

// Describes the screen to the base class: which fields become columns, which are filters, and the
// titles. Zprn_ID gets no column here though it stays in the record set, where tekuciId reads it.
Registar::Opis opisEkrana() {
    using forma::izabraneKolone;
    const modRs::KoloneGrida zaglavlje = forma::koloneDokumenta(dokument::opisi(
        std::span<const dokument::Polje<prenos::ZaglavljePrenosa>>(prenos::kPoljaZaglavlja)));
    const modRs::KoloneGrida vrednosti = forma::koloneDokumenta(dokument::opisi(
        std::span<const dokument::Polje<prenos::VrednostPrenosa>>(prenos::kPoljaVrednosti)));
    const modRs::Uslov saOznakom{.polje = s("Dok_Oznaka"), .vrsta = modRs::Uslov::Vrsta::Neprazan};
    Registar::Opis o{
        .ime = s("F_Prenos_Lista"),
        .naslov = s("Prenos podataka."),
        .kolone = izabraneKolone(zaglavlje,
                                 {{"Zprn_Red_Br", "Red br"},
                                  {"Zprn_Datum_Prenosa", "Datum prenosa", "dd.mm.yyyy"},
                                  {"Zprn_Vreme_Prenosa", "Vreme prenosa", "hh:mm:ss"},
                                  {"Dok_Oznaka", "Dokument"},
                                  {"Zprn_Dok_Red_Br", "Red br dok."},
                                  {"Zprn_Dok_Br_Dok", "Broj-oznaka dokumenta"},
                                  {"Zprn_Dok_Datum", "Datum dokumenta", "dd.mm.yyyy"},
                                  {"Zprn_Dok_Datum_Knjizenja", "Datum knji`enja", "dd.mm.yyyy"},
                                  {"Partner", "Poslovni partner"},
                                  {"Zprn_Preneto", "Pren."},
                                  {"Zprn_Proknjizeno", "Knj. "}}),
        .filteri = {s("Dok_Oznaka"), s("Zprn_Dok_Br_Dok"), s("Partner")},
        .naslovExcela = s("Lista prenetih dokumenata."),
        .naslovStampe = s("Lista prenetih dokumenata."),
        .dugmad = EkranListe::dugmad(false),
        .stavke = true,
        .koloneStavki = izabraneKolone(
            vrednosti, {{"Ke_Opis", "Element"}, {"Sprn_Vrednost", "Vrednost", "##,##0.00"}}),
    };
    o.sviPrazni = saOznakom;
    o.zatvoren = saOznakom;
    o.sortStavki = true;
    o.stavkeSkrivene = true;
    o.osnovaZaglavlja = 650;
    o.osnovaStavki = 600;
    o.marginaStavki = 450;
    return o;
}

EkranListe::Porodica porodicaEkrana() {
    using P = EkranListe::Porodica;
    // The period selection goes with Lista, which reads its two ends from dtOd and dtDo.
    return {.selekcija = P::Selekcija::Period,
            .ucitajPosleOdustajanja = true,
            .stampa = {{"Lista", "1. Lista ", P::Radnja::Lista},
                       {"Jedna", "2. Pojedinacna stampa", P::Radnja::Jedan}}};
}

// The comparison is exact and case-sensitive: "UR" matches "UR" but not "AUR" or "ur".
bool oznakaUListi(const QString& oznaka, std::initializer_list<const char*> oznake) {
    for (const char* o : oznake)
        if (oznaka == QLatin1String(o)) return true;
    return false;
}

}  // namespace

F_Prenos_Lista::F_Prenos_Lista(QWidget* parent)
    : EkranListe(opisEkrana(), porodicaEkrana(), parent), prenos_(std::make_unique<clsPrenos>()) {
    napraviMenije();
}

// Defined here, where clsPrenos is a complete type, as unique_ptr needs to delete it.
F_Prenos_Lista::~F_Prenos_Lista() = default;

// Builds two menus: one for the list itself, with export and print, and one for transfer and
// posting. Show looks the second up by the object name mnuPrenosi, so the name must stay the same
// in both places.
void F_Prenos_Lista::napraviMenije() {
    const auto nijeDefinisan = [] { modMetod::MeniNijeDefinisan(); };
    QMenu* m = meniNaTraci("mnuPrenos", "Prenos..");
    stavkaMenija(m, "mnuNovi", "Novi dokument", nijeDefinisan, PravoKomande::Dodaj);
    stavkaMenija(m, "mnuIzmeni", "Izmeni", nijeDefinisan, PravoKomande::Izmeni);
    stavkaMenija(m, "mnuBrisi", "Brisi", nijeDefinisan, PravoKomande::Brisi);
    stavkaMenija(m, "mnuVidi", "Vidi", nijeDefinisan, PravoKomande::Vidi);
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    excel->menuAction()->setObjectName(s("mnuExcel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    stavkaMenija(excel, "mnuExcelLista", "Lista ", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelJedan", "Pojedinacno", [this] {
        // With no rows there is no current document to name in the export.
        if (brojRedova() == 0) return;
        UExcelJedan(modFont::WinUUnicode(s("Preneti dokument ")) +
                    vrednost(s("Dok_Oznaka")).toString());
        osveziTekuci();
    });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(s("Stampa"));
    st->menuAction()->setObjectName(s("mnuStampa"));
    postaviPravo(st, PravoKomande::Stampa);
    stavkaMenija(st, "mnuLista", "Liste ", [this] { StampajListu(); });
    stavkaMenija(st, "mnuJedan", "Pojedinacna stampa", [this] { StampajJedan(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* p = meniNaTraci("mnuPrenosi", "..Prenosi i knjizenja..");
    // Turns a member function into a menu action that runs through RadnjaKorisnika under the
    // screen's and the action's name. clan is captured as a bare pointer and read when the action
    // is triggered, so it must outlive the menu; the string literals passed below do.
    const auto radnja = [this](const char* clan, void (F_Prenos_Lista::*f)()) {
        return
            [this, clan, f] { RadnjaKorisnika(opis().ime, s(clan), [this, f] { (this->*f)(); }); };
    };
    stavkaMenija(p, "mnuPrenesi", "Prenesi jedan dokument",
                 radnja("Prenesi", &F_Prenos_Lista::Prenesi));
    stavkaMenija(p, "mnuPrenesiSve", "Prenesi sve",
                 radnja("PrenesiSve", &F_Prenos_Lista::PrenesiSve));
    stavkaMenija(p, "mnuProknjizi", "Proknjizi jedan dokument",
                 radnja("Proknjizi", &F_Prenos_Lista::Proknjizi));
    stavkaMenija(p, "mnuProknjiziSve", "Proknjizi sve",
                 radnja("ProknjiziSve", &F_Prenos_Lista::ProknjiziSve));
    stavkaMenija(p, "mnuPrenesiIProknjiziSve", "Prenesi i proknjizi sve", nijeDefinisan);
    izlazNaTraci();
}

// A nonzero lngPjId takes the ids for that unit, zero those for the agency. It has to be set
// before the first Show, which calls this once.
bool F_Prenos_Lista::PostaviIdove() {
    return lngPjId != 0 ? prenos_->PostavljanjeIDova_Centrala_PJ(lngPjId)
                        : prenos_->PostavljanjeIDova_Agencija();
}

// The ids and the list are fetched on the first call alone; later calls go straight to the base
// class.
void F_Prenos_Lista::Show() {
    if (!postavljen_) {
        // Set before the id step, so a step that failed is not tried again on the next Show.
        postavljen_ = true;
        if (PostaviIdove())
            prenos_->Izlistaj(prenos_->srv_lngAgnId, prenos_->srv_lngPlIdKomitenta,
                              lngPjId != 0 ? prenos_->srv_lngPjIdKomitenta : 0);
        else
            preskociSelekciju();  // an empty list, after the id step's message
        // The agency takes in and posts only where it is configured as one.
        const bool prenosi = lngPjId != 0 || sesija().strPrenos == QLatin1String("AGENCIJA");
        if (QAction* a = findChild<QAction*>(s("mnuPrenosi"))) a->setVisible(prenosi);
    }
    EkranListe::Show();
}

// Asked after the period is chosen and before Lista uses the answer; any reply but Yes shows
// transferred documents too.
void F_Prenos_Lista::PosleSelekcije(bool) {
    blnSamoNepreneseni =
        modOpsti::PrikaziPoruku(3, 3, kNaslovEkranaPrenosa,
                                s("@elite li da vidite SAMO NEPRENE[ENE ?")) == modOpsti::IzlazDa;
}

// Filters the set already fetched, with no new query. Both ends count and the time of day is
// dropped: for 1 to 31 March a row of 31 March 18:00 stays and one of 1 April goes. An invalid end
// sets no limit on its side.
RecordSet F_Prenos_Lista::Lista() {
    const QDate od = dtOd.date(), doDana = dtDo.date();
    const int datum =
        prenos_->rsZlista.IsOpen() ? prenos_->rsZlista.indeksPolja(s("Zprn_Datum_Prenosa")) : -1;
    const int preneto =
        prenos_->rsZlista.IsOpen() ? prenos_->rsZlista.indeksPolja(s("Zprn_Preneto")) : -1;
    return prepisiZaEkran(prenos_->rsZlista, poljaZaglavljaEkrana(), [&](const RecordSet& rs) {
        // A row without a date gives an invalid QDate, which sorts before every valid one: it
        // drops out when the period has a start and stays when it has just an end.
        const QDate d = datum >= 0 ? rs.value(datum).toDateTime().date() : QDate();
        if (od.isValid() && d < od) return false;
        if (doDana.isValid() && d > doDana) return false;
        // If the set has no such field, the flag can't be judged and the row is kept.
        return !blnSamoNepreneseni || preneto < 0 || rs.value(preneto).toInt() == 0;
    });
}

// Puts the cursor on the document whose id was left in lngSprnId, compared with the header id. If
// it is not in the list, the last row is taken: with 5 rows, row 4.
void F_Prenos_Lista::PosleUcitavanja() {
    if (lngSprnId <= 0) return;
    int red = brojRedova() - 1;
    for (int r = 0; r < brojRedova(); ++r) {
        // tekuciId reads the current row, so each row has to be made current to be compared.
        PostaviRed(r);
        if (tekuciId() == lngSprnId) {
            red = r;
            break;
        }
    }
    PostaviRed(red);
    // Used once; otherwise each later load would jump back to this document.
    lngSprnId = 0;
}

RecordSet F_Prenos_Lista::Stavke() {
    // With no header the items of header 0: none.
    prenos_->IzlistajStavke(brojRedova() > 0 ? tekuciId() : 0);
    return prepisiZaEkran(prenos_->rsSlista, poljaStavkiEkrana(),
                          [](const RecordSet&) { return true; });
}

// An empty value converts to 0, which osveziTekuci takes as no document.
int F_Prenos_Lista::tekuciId() const { return vrednost(s("Zprn_ID")).toInt(); }

// Reads the current header again through Vidi and leaves everything as it was if none comes back.
// The transfer and posting steps pass false for obnovi and their callers refresh the view
// themselves, a batch once at its end.
void F_Prenos_Lista::osveziTekuci(bool obnovi) {
    const int id = tekuciId();
    if (id <= 0) return;
    prenos_->Vidi(id);
    RecordSet& red = prenos_->rsZJedno;
    if (!red.IsOpen() || red.RecordCount() == 0) return;
    red.MoveFirst();
    OsveziRed(red, obnovi);
    // The list fetched at load keeps what was seen, for the next selection.
    RecordSet& lista = prenos_->rsZlista;
    if (!lista.IsOpen()) return;
    const int k = lista.indeksPolja(s("Zprn_Id"));
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        if (lista.value(k).toInt() != id) continue;
        for (const PoljeDefinicija& p : poljaZaglavljaEkrana()) {
            // Matched by name because the two sets may order their fields differently; a field
            // either one lacks is left alone.
            const int i = lista.indeksPolja(p.ime), j = red.indeksPolja(p.ime);
            if (i >= 0 && j >= 0) lista.setValue(i, red.value(j));
        }
        lista.Update();
        break;
    }
}

// Transfers the current document unless it is already transferred or posted, or its mark is not in
// the list. Such rows are passed over without a message, so PrenesiSve can run through a mixed
// list unbroken.
void F_Prenos_Lista::prenesiJedan() {
    if (brojRedova() == 0) return;
    if (vrednost(s("Zprn_Proknjizeno")).toInt() != 0 || vrednost(s("Zprn_Preneto")).toInt() != 0)
        return;
    const QString oznaka = vrednost(s("Dok_Oznaka")).toString();
    if (!oznakaUListi(oznaka,
                      {"PS", "UR", "PIS", "IR", "IZV", "AUR", "AIR", "PAZ", "OTP", "INTR", "PREN",
                       "INOTP", "INPRI", "TREB", "PRED", "MENJ", "PRI", "I", "MPR"}))
        return;
    prenos_->PrenosDokumentaUAgenciju(tekuciId());
    // The flags come from the reread header, not from an assumption that the transfer went
    // through.
    osveziTekuci(false);
}

// Posts the current document unless it is already transferred or posted. The six marks refused
// here are all accepted by prenesiJedan: an UR can be transferred but gets a message here.
void F_Prenos_Lista::proknjiziJedan() {
    if (brojRedova() == 0) return;
    if (vrednost(s("Zprn_Proknjizeno")).toInt() != 0 || vrednost(s("Zprn_Preneto")).toInt() != 0)
        return;
    const QString oznaka = vrednost(s("Dok_Oznaka")).toString();
    if (oznakaUListi(oznaka, {"UR", "PIS", "IR", "IZV", "AUR", "AIR"})) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovEkranaPrenosa, oznaka + s(" nije za knji`enje!!!"));
        return;
    }
    prenos_->ProknjizavanjeDokumentaUAgenciju(tekuciId(), prenos_->srv_lngKomId, false);
    osveziTekuci(false);
}

void F_Prenos_Lista::Prenesi() {
    prenesiJedan();
    ObnoviPogled();
}

void F_Prenos_Lista::Proknjizi() {
    proknjiziJedan();
    ObnoviPogled();
}

// Works from the current row down and leaves the rows above alone: with 10 rows and row 6 current,
// it takes rows 6 to 9 and ends on the last.
void F_Prenos_Lista::PrenesiSve() {
    if (brojRedova() == 0) return;
    // The items are held while the rows change and fetched once after the loop by OsveziStavke,
    // for the row it ended on. Each hold must be paired with the release below.
    zadrziStavke(true);
    for (int r = tekuciRed(); r >= 0 && r < brojRedova(); ++r) {
        PostaviRed(r);
        prenesiJedan();
    }
    zadrziStavke(false);
    ObnoviPogled();
    OsveziStavke();
}

// Goes down from the current row like PrenesiSve, but asks about each document: Yes posts it, No
// moves on to the next, Cancel ends the run. What was posted before a Cancel stays posted.
void F_Prenos_Lista::ProknjiziSve() {
    if (brojRedova() == 0) return;
    zadrziStavke(true);
    for (int r = tekuciRed(); r >= 0 && r < brojRedova(); ++r) {
        PostaviRed(r);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, s("Knji`enje dokumenta"),
            s("@elite li proknji`iti dokument br. ") + vrednost(s("Zprn_Red_Br")).toString());
        // Leaves the loop and not the method, so the items are still released and the view
        // refreshed.
        if (odgovor == modOpsti::IzlazOdustajem) break;
        if (odgovor == modOpsti::IzlazDa) proknjiziJedan();
    }
    zadrziStavke(false);
    ObnoviPogled();
    OsveziStavke();
}

void F_Prenos_Lista::Brisi() {
    if (brojRedova() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovBrisanjaPrenosa, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // Taken before UkloniRed, after which the current row is no longer the deleted one; the search
    // in rsZlista below needs it.
    const int id = tekuciId();
    if (!prenos_->Brisi(id)) {
        modOpsti::PrikaziGresku(kNaslovBrisanjaPrenosa, s("Neuspe{no brisanje"));
        return;
    }
    UkloniRed();
    // Gone from the list fetched at load too.
    RecordSet& lista = prenos_->rsZlista;
    if (!lista.IsOpen()) return;
    const int k = lista.indeksPolja(s("Zprn_Id"));
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext())
        if (lista.value(k).toInt() == id) {
            // Left in the set, the document would come back on screen at the next selection, since
            // Lista reads from here. The loop ends at once, so it does not step on from a deleted
            // row.
            lista.Delete();
            break;
        }
}

void F_Prenos_Lista::Dodaj() { modMetod::MeniNijeDefinisan(); }
void F_Prenos_Lista::Izmeni() { modMetod::MeniNijeDefinisan(); }
void F_Prenos_Lista::Vidi() { modMetod::MeniNijeDefinisan(); }

void F_Prenos_Lista::GreskaStavke() { modOpsti::PrikaziGresku(s("Greska"), s("Stavka prenosa")); }

QString F_Prenos_Lista::NaslovJednog() {
    return s("Prenet dokument: ") + vrednost(s("Dok_Oznaka")).toString();
}

// The base class decides first and may refuse the close; then the unit and the document to find
// are kept for the screen still open. An accepted close clears both, so neither carries over.
void F_Prenos_Lista::closeEvent(QCloseEvent* e) {
    EkranListe::closeEvent(e);
    if (!e->isAccepted()) return;
    lngPjId = 0;
    lngSprnId = 0;
}

}  // namespace zorel
