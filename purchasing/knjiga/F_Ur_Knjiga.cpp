/*
 * Shows the book of incoming invoices as a register whose rows follow the selection in sel. Show
 * asks for that selection before the window appears, and PrikaziSelekciju changes it later; both
 * work on a copy in the dialog and take it over only when it is confirmed. PrikaziTip switches
 * between three column layouts of the same book. While rows are loaded or replaced blnSpreman is
 * false, and the paths that load by a selection set it again before they call OsveziStavke and
 * panelSerije.
 */
#include "purchasing/knjiga/F_Ur_Knjiga.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <utility>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovKnjigeUR = QStringLiteral("Knjiga ulaznih racuna");
// Also serves as the mark of an amount: kolonaKnjige aligns a column to the right when its format
// equals this text.
const QString kIznosKnjigeUR = QStringLiteral("##,##0.00");
const QString kDatumKnjigeUR = QStringLiteral("dd.mm.yy");

modRs::KolonaGrida kolonaUR(const char* polje, const char* naslov, int sirina,
                            const QString& format = {}) {
    return F_Ur_Knjiga::kolonaKnjige(polje, naslov, sirina, format);
}

// Each field named here is also a column of the same layout in F_Ur_Knjiga::kolone, so the two
// have to be changed together. Zupr_Br_Dok, for example, is a filter only in the Likvidatura
// layout, the one that shows it.
QStringList filteriPrikaza(F_Ur_Knjiga::Prikaz p) {
    using P = F_Ur_Knjiga::Prikaz;
    if (p == P::Likvidatura)
        return {s("Zur_Red_Br"), s("Zur_Br_Dok"), s("Pl_Naziv"), s("Zupr_Br_Dok"), s("Tur_Oznaka")};
    if (p == P::Poreski) return {s("Zur_Red_Br"), s("Zur_Br_Dok"), s("Pl_Naziv"), s("Tur_Oznaka")};
    return {s("Zur_Red_Br"), s("Zur_Br_Dok"),     s("Zur_Delovodni_Broj"), s("Oj_Oznaka"),
            s("Pl_Naziv"),   s("Tur_Odbija_PDV"), s("Tur_Oznaka")};
}

Registar::Opis opisKnjigeUR() {
    // The standard layout does not depend on the second argument of kolone, so false is right here
    // even though the selection, and with it the choice of foreign invoices, is not known yet.
    return {.ime = s("F_Ur_Knjiga"),
            .naslov = kNaslovKnjigeUR,
            .kolone = F_Ur_Knjiga::kolone(F_Ur_Knjiga::Prikaz::Standardni, false),
            .filteri = filteriPrikaza(F_Ur_Knjiga::Prikaz::Standardni),
            .bezPraznog = s("Zur_Br_Dok"),
            .sume = s("Zur_Vrednost,Zur_Porez,Zur_Placeno,Razlika"),
            .naslovExcela = QString::fromUtf8("Knjiga ulaznih računa"),
            .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                       s("Filter"), s("Trazi"), s("Stavke"), s("stampa"), s("Sum"), s("Prvi"),
                       s("Prethodni"), s("Sledeci"), s("Zadnji")},
            .stavke = true,
            .izborKolona = false};
}

}  // namespace

modRs::KolonaGrida F_Ur_Knjiga::kolonaKnjige(const char* polje, const char* naslov, int sirina,
                                             const QString& format) {
    // The format text itself is compared, so an amount column given another pattern would get the
    // general alignment.
    const bool broj = format == kIznosKnjigeUR;
    return {QLatin1String(polje),
            QLatin1String(naslov),
            sirina,
            true,
            broj ? int(modRs::Poravnanje::Desno) : int(modRs::Poravnanje::Opste),
            format};
}

modRs::KoloneGrida F_Ur_Knjiga::kolone(Prikaz p, bool inostrani) {
    const QString& f = kIznosKnjigeUR;
    const QString& d = kDatumKnjigeUR;
    if (p == Prikaz::Likvidatura) {
        // For foreign invoices the four amounts come from the _Dev fields under unchanged
        // headings: "Preostalo za uplatu" shows Razlika_Dev instead of Razlika. The other two
        // layouts ignore inostrani.
        const auto dev = [&](const char* dom, const char* ino) { return inostrani ? ino : dom; };
        return {kolonaUR("Zur_Red_Br", "Rbr", 600),
                kolonaUR("Zur_Br_Dok", "Broj - oznaka", 1300),
                kolonaUR("Zur_Datum", "Datum ra~una", 900, d),
                kolonaUR("Zur_Valuta", "Rok pla}anja", 900, d),
                kolonaUR("Pl_Naziv", "Dobavlja~", 2800),
                kolonaUR("Val_Oznaka", "Val", 500),
                kolonaUR(dev("Zur_Vrednost", "Zur_Vrednost_Dev"), "Vrednost sa PDV-om", 1300, f),
                kolonaUR(dev("Zur_Placeno", "Zur_Placeno_Dev"), "Upla}eno po ra~unu", 1300, f),
                kolonaUR(dev("Odobreno", "Odobreno_Dev"), "Iznos knji`nih odobrenja", 1300, f),
                kolonaUR(dev("Razlika", "Razlika_Dev"), "Preostalo za uplatu", 1300, f),
                kolonaUR("Zupr_Br_Dok", "Pred ra~.", 900),
                kolonaUR("Tur_Oznaka", "Tip", 800),
                kolonaUR("Zur_Proknjizeno_Fin", "Knj fin", 500)};
    }
    // The format cuts Zur_Datum_PDV to month and year, so invoices with different days in one
    // month read alike in that column.
    if (p == Prikaz::Poreski)
        return {kolonaUR("Zur_Red_Br", "Rbr", 600),
                kolonaUR("Zur_Br_Dok", "Broj - oznaka", 1300),
                kolonaUR("Zur_Datum", "Datum", 900, d),
                kolonaUR("Zur_Datum_PDV", "Mesec PDV-a", 900, s("MM.yyyy")),
                kolonaUR("Pl_Naziv", "Dobavlja~", 2800),
                kolonaUR("Zur_Vrednost", "Vrednost sa PDV-om", 1300, f),
                kolonaUR("Zur_PDV", "Ima pdv", 500),
                kolonaUR("Por_Stopa", "Stopa", 700),
                kolonaUR("Tur_Odbija_PDV", "o db", 400),
                kolonaUR("Zur_Obracunat_PDV", "o br", 400),
                kolonaUR("Zur_Porez", "Iznos poreza", 1200, f),
                kolonaUR("Iznos_Avansa", "Iznos povezanih avansa", 1200, f),
                kolonaUR("Iznos_Avansnog_Poreza", "Iznos poreza po avansima", 1200, f),
                kolonaUR("Obracunska_Vrednost", "Obra~unska vrednost", 1200, f),
                kolonaUR("Obracunska_Vrednost_Poreza", "Obra~unska vrednost poreza", 1200, f),
                kolonaUR("Tur_Oznaka", "Tip", 800)};
    // The standard layout is what remains when neither test above matched; filteriPrikaza falls
    // through in the same way.
    return {kolonaUR("Zur_Red_Br", "Rbr", 600),
            kolonaUR("Zur_Br_Dok", "Broj - oznaka", 1300),
            kolonaUR("Zur_Delovodni_Broj", "Del. broj", 900),
            kolonaUR("Zur_Datum", "Datum", 900, d),
            kolonaUR("Zur_Datum_Knjizenja", "Datum knji`.", 900, d),
            kolonaUR("Oj_Oznaka", "OJ", 600),
            kolonaUR("Pl_Naziv", "Dobavlja~", 2800),
            kolonaUR("Pj_Red_Br_Komitenta", "PJ", 400),
            kolonaUR("Zur_Vrednost", "Vrednost sa PDV-om", 1300, f),
            kolonaUR("Zur_PDV", "pdv", 400),
            kolonaUR("Por_Stopa", "Stopa", 700),
            kolonaUR("Zur_Porez", "Porez", 1100, f),
            kolonaUR("Tur_Odbija_PDV", "o db", 400),
            kolonaUR("Zur_Obracunat_PDV", "o br", 400),
            kolonaUR("Zur_Placeno", "Upla}eno", 1200, f),
            kolonaUR("Razlika", "Saldo", 1200, f),
            kolonaUR("Tur_Oznaka", "Tip", 800),
            kolonaUR("Zur_Proknjizeno_Fin", "Knj fin", 500)};
}

F_Ur_Knjiga::F_Ur_Knjiga(QWidget* parent) : Registar(opisKnjigeUR(), parent) {
    QMenu* racun = meniRegistra("mnuRacun", "Racun..", "mnuIzmeni", true);
    krajMenija(racun);
    // The export entries are added to the menu that holds mnuWord, found through the action's
    // parent. All three stay visible but disabled.
    if (auto* word = findChild<QAction*>(s("mnuWord"))) {
        word->setEnabled(false);
        if (auto* izvoz = qobject_cast<QMenu*>(word->parent()))
            for (const auto& [ime, tekst] : {std::pair{"mnuHTML", "U HTML"}, {"mnuXML", "U XML"}})
                stavkaMenija(izvoz, ime, tekst)->setEnabled(false);
    }
    // Wraps a command so that it runs through radnja under its name. The name is captured as a
    // bare pointer, so it must outlive the menu; the string literals passed below do.
    const auto komanda = [this](const char* ime, std::function<void()> f) {
        return [this, ime, f = std::move(f)] { radnja(ime, f); };
    };
    QMenu* knjizenja = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knjizenja, "mnuProknjizi", "Proknjizi u finansijsko",
                 komanda("ProknjiziRacun", [this] { ProknjiziRacun(true); }));
    stavkaMenija(knjizenja, "mnuRasknjizi", "Rasknjizi iz finansijskog",
                 komanda("RasknjiziRacun", [this] { RasknjiziRacun(); }));
    knjizenja->addSeparator();
    stavkaMenija(knjizenja, "mnuProknjiziSve", "Proknjizi sve",
                 komanda("ProknjiziSve", [this] { ProknjiziSve(); }));
    stavkaMenija(knjizenja, "mnuRasknjiziSve", "Rasknjizi sve",
                 komanda("RasknjiziSve", [this] { RasknjiziSve(); }));
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuSabiranjeTroskova", "Sabiranje troskova",
                 komanda("SabiranjeTroskova", [this] { SabiranjeTroskova(); }));
    stavkaMenija(alati, "mnuKontrola", "Kontrola unosa",
                 komanda("Kontrola", [this] { Kontrola(); }));
    alati->addSeparator();
    stavkaMenija(alati, "mnuVirmanisanje", "Popunjavanje virmana",
                 komanda("Virmanisanje", [this] { Virmanisanje(); }));
    alati->addSeparator();
    stavkaMenija(alati, "mnuRenumeracija", "Slaganje knjige po datumu (renumeracija)",
                 komanda("Renumeracija", [this] { Renumeracija(); }));
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", [this] { KarticaPartnera(); }));
    stavkaMenija(izvestaji, "mnuKontaPoTroskovima", "Konta po tipovima troskova",
                 komanda("KontaPoTroskovima", [this] { KontaPoTroskovima(); }));
    // Changing the layout is marked Slobodno on the menu and on each entry, while the reports menu
    // above is created with Vidi.
    QMenu* tip = meniNaTraci("Tip", "Tip", PravoKomande::Slobodno);
    stavkaMenija(
        tip, "tlbStandardniPrikaz", "1. Prikaz standardan",
        [this] { PrikaziTip(Prikaz::Standardni); }, PravoKomande::Slobodno);
    stavkaMenija(
        tip, "tlbLikvidaturniPrikaz", "2. Prikaz za likvidaturu",
        [this] { PrikaziTip(Prikaz::Likvidatura); }, PravoKomande::Slobodno);
    stavkaMenija(
        tip, "tlbPoreskiPrikaz", "3. Prikaz za poreski obracun",
        [this] { PrikaziTip(Prikaz::Poreski); }, PravoKomande::Slobodno);
    izlazNaTraci();
    meniStampe();
    // The button named Selekcija comes from the description given to the base class, so it is
    // found by object name and connected here. It opens the same dialog as the first command
    // passed to postaviKomandeStavki.
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this, [this] { PrikaziSelekciju(); });
    postaviKomandeStavki({[this] { PrikaziSelekciju(); }, {}, {}});
    napraviPanel();
}

void F_Ur_Knjiga::podesi() {
    // Fresh dates, supplier, unit, work order and user; the other choices stay.
    const QDate danas = Sat::danas();
    sel.bytPlaceno = sel.bytReeksport = sel.bytVrsta = 2;
    // These four dates are left as null QDateTime values; only dtOdKnj and dtDoKnj get a range.
    sel.dtOd = sel.dtDo = sel.dtOdPDV = sel.dtDoPDV = QDateTime();
    // The activity of the firm sets the start of the range: on 17 May it is 1 May for BREM and 1
    // January for the others.
    sel.dtOdKnj = (sesija().strVrstaDelatnosti == QLatin1String("BREM")
                       ? QDate(danas.year(), danas.month(), 1)
                       : QDate(danas.year(), 1, 1))
                      .startOfDay();
    sel.dtDoKnj = danas.startOfDay();
    sel.lngPlId = sel.lngOjId = sel.lngZnlId = sel.lngKorIdOdgLice = 0;
    sel.strPlNaziv.clear();
    sel.strOjNaziv.clear();
    sel.strZnlBrDok.clear();
    sel.strKorOdgLice.clear();
}

// The selection is asked for only when the window is hidden; a call on a visible window goes
// straight to the base class and keeps the list and the selection.
void F_Ur_Knjiga::Show() {
    if (!isVisible()) {
        blnSpreman = false;
        podesi();
        blnSelekcijaOtkazana = false;
        F_Ur_Knjiga_Sel1 d(this);
        // The dialog gets a copy, so cancelling brings nothing from it into sel. The defaults set
        // by podesi remain.
        d.sel = sel;
        Modalno::PrikaziModalno(&d);
        if (!d.blnSelektovati) {
            blnSelekcijaOtkazana = true;
            // podesi does not reset these two ids and their texts. Without clearing them here and
            // in closeEvent, they would carry over into the next opening.
            sel.lngUgoId = sel.lngNplId = 0;
            sel.strUgo.clear();
            sel.strNpl.clear();
            return void(close());
        }
        sel = d.sel;
        // The rights taken from the session are applied at each opening and not in the
        // constructor, so a window that is shown again follows the session's current values.
        if (auto* a = findChild<QAction*>(s("mnuRenumeracija")))
            a->setVisible(sesija().blnServisniRezim);
        for (const char* ime : {"mnuRasknjizi", "mnuRasknjiziSve"})
            if (auto* a = findChild<QAction*>(QLatin1String(ime)))
                a->setEnabled(!sesija().blnJednosmernoKnjizenje);
        // Tells the first opening from later ones. A later one goes through OsveziListu, which
        // returns to the standard layout, reads by the new selection and handles blnSpreman
        // itself, so the steps after that return belong to the first opening only.
        const bool ponovo = otvaran_;
        otvaran_ = true;
        Registar::Show();
        if (ponovo) return OsveziListu();
        PrikaziFilter(false);  // the frames are hidden at first
        Zadnji();
        // Set only after the move to the last row, so that OsveziStavke runs with the list ready
        // and the final row current.
        blnSpreman = true;
        OsveziStavke();
        panelSerije();
        return;
    }
    Registar::Show();
}

RecordSet F_Ur_Knjiga::Lista() {
    // DodajRacunUListu turns izKnjige_ on just around its own Ucitaj; otherwise the rows are those
    // of the selection.
    return izKnjige_ ? knjigaUlaznih::ListaIzKnjige(sel) : knjigaUlaznih::Lista(sel);
}

void F_Ur_Knjiga::panelSerije() {
    // The label is created on the first call and found by its name afterwards. Its text depends on
    // sel.blnInostrani, so this has to be called after sel has changed.
    QLabel* p = findChild<QLabel*>(s("Panel2"));
    if (!p) p = panelStatusa("Panel2");
    p->setText(modFont::ZaPrikaz(sel.blnInostrani ? s("INOSTRANI RA^UNI") : s("DOMA]I RA^UNI")));
}

void F_Ur_Knjiga::PrikaziSelekciju() {
    F_Ur_Knjiga_Sel1 d(this);
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    // Unlike in Show, cancelling here leaves the window open with its list and selection as they
    // were.
    if (!d.blnSelektovati) {
        blnSelekcijaOtkazana = true;
        return;
    }
    sel = d.sel;
    OsveziListu();
}

void F_Ur_Knjiga::OsveziListu() {
    blnSpreman = false;
    // The layout is reset before the load. This also drops the Likvidatura columns, which were
    // built for the former value of blnInostrani and could name the wrong amount fields after a
    // new selection.
    PrikaziTip(Prikaz::Standardni);
    Ucitaj();
    Zadnji();
    blnSpreman = true;
    OsveziStavke();
    panelSerije();
}

void F_Ur_Knjiga::PrikaziTip(Prikaz p) {
    // Compared before prikaz_ is overwritten. The filter is closed even when the layout stays the
    // same, but the columns are rebuilt only on a change.
    const bool menja = p != prikaz_;
    prikaz_ = p;
    PrikaziFilter(false);
    if (!menja) return;
    // The current row is remembered before the filters and columns are replaced and set again
    // afterwards; a negative index means there was none to restore.
    const int red = tekuciRed();
    postaviFiltere(filteriPrikaza(p));
    prikaziKolone(kolone(p, sel.blnInostrani));
    if (red >= 0) PostaviRed(red);
}

void F_Ur_Knjiga::OsveziRacunUListi(int zurId) {
    if (zurId < 1 || tekuciRed() < 0) return;
    // Inside a walk down the list the panel stays as the walk left it.
    const bool spreman = std::exchange(blnSpreman, false);
    const RecordSet red = knjigaUlaznih::Red(zurId, sel);
    // When the read finds nothing, the row in the list stays as it was.
    if (red.IsOpen() && red.RecordCount() > 0) OsveziRed(red);
    blnSpreman = spreman;
}

void F_Ur_Knjiga::DodajRacunUListu(int zurId) {
    if (zurId < 1) return;
    blnSpreman = false;
    const RecordSet red = knjigaUlaznih::Red(zurId, sel);
    // An invoice that Red does not return is not added, and the list stays unchanged.
    if (red.IsOpen() && red.RecordCount() > 0) {
        DodajRed(red);
        // With no row shown, the whole book is built again at the selection's rate; the
        // filter goes with the list it was set on.
        if (brojRedova() == 0 || tekuciRed() < 0) {
            PrikaziFilter(false);
            // The flag must be on while Ucitaj runs, because it decides which source Lista uses,
            // and off again right after, so that the next load follows the selection.
            izKnjige_ = true;
            Ucitaj();
            izKnjige_ = false;
            Zadnji();
        }
    }
    // Ends as ready whatever the state was before, while OsveziRacunUListi puts back the value it
    // found.
    blnSpreman = true;
}

void F_Ur_Knjiga::Dodaj() {
    F_Ur_Knjiga_Det d(this);
    d.blnInostrani = sel.blnInostrani;
    d.EditMod = 2;
    // Goes in as 0 and is read back after the dialog closes. Only a positive id is added, so
    // leaving without a new invoice does not touch the list.
    d.Zur_Id = 0;
    Modalno::PrikaziModalno(&d);
    if (d.Zur_Id > 0) DodajRacunUListu(d.Zur_Id);
}

void F_Ur_Knjiga::Vidi() {
    if (tekuciRed() < 0) return;
    F_Ur_Knjiga_Det d(this);
    d.blnInostrani = sel.blnInostrani;
    // Vidi passes 0 where Dodaj passes 2, and it reads nothing back, so the list is not refreshed
    // afterwards.
    d.EditMod = 0;
    d.Zur_Id = vrednost(s("Zur_ID")).toInt();
    Modalno::PrikaziModalno(&d);
}

void F_Ur_Knjiga::closeEvent(QCloseEvent* e) {
    // Turned off before the base class handles the close; the next Show sets it again once its
    // list is in place.
    blnSpreman = false;
    sel.lngUgoId = sel.lngNplId = 0;
    sel.strUgo.clear();
    sel.strNpl.clear();
    Registar::closeEvent(e);
}

}  // namespace zorel
