/*
 * Runs the register of pre-invoices: Show fits columns and menus to blnMlp, Lista and Stavke fill
 * the header and item grids, and the commands work on the current header row through tekuciId. An
 * edit goes to the database first and the row is then rewritten from the stored record, so the
 * grid shows what was kept and not what was typed. zipr_ and sipr_ are working objects shared by
 * the methods, and an item edit loads sipr_ afresh before changing it. blnMlp decides the columns,
 * the query and the item chooser, so it must be set before Show.
 */
#include "sales/predracuni/F_Zipr_Lista.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "sales/izlazne/F_IR_Sel.h"
#include "sales/predracuni/F_Zipr_Det.h"
#include "sales/predracuni/KopijaPredracuna.h"
#include "sales/predracuni/ListaPredracuna.h"
#include "sales/predracuni/Predracun.h"
#include "sales/predracuni/StampaPredracuna.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovZiprLista = QStringLiteral("Predracun");
const QString kPredracunZiprLista = QStringLiteral("Predra~un");
// The retail window answers to a name of its own, so that the menu's entry by name finds only
// a wholesale one.
const QString kImeMaloprodajne = QStringLiteral("F_Zipr_Lista_MLP");

// Literals in this file write some letters with marks, as in predra~una. Titles for Excel and
// print pass through both conversions here to become Unicode.
QString unicodeZiprLista(const char* t) {
    return modFont::WinUUnicode(modFont::YuUWin(QLatin1String(t)));
}

// The declared columns with the one of `polje` shown or hidden.
modRs::KoloneGrida sKolonom(modRs::KoloneGrida k, const char* polje, bool vidljiva) {
    // The columns came in by value, so the caller's list stays as declared. The name is matched
    // without regard to case, and a field that is not found changes nothing.
    for (modRs::KolonaGrida& c : k)
        if (c.polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) c.vidljiva = vidljiva;
    return k;
}

// A form of another folder by name, shown modally with its properties; "Meni nije definisan"
// when it is not supplied.
void modalnaFormaZipr(const char* ime, const std::function<void(QObject*)>& pripremi) {
    modMetod::PrikaziIzbor(s(ime), pripremi);
}

}  // namespace

// In celijeStavki the first flag marks the cells typed in place, whose edits IzmenaCelije stores,
// and the second the cells with a button, which DugmeCelije serves. Both methods choose by field
// name, so a field added here also needs a branch there; without one the edit is dropped or the
// button does nothing.
Registar::Opis F_Zipr_Lista::OpisRegistra() {
    return {.ime = s("F_Zipr_Lista"),
            .naslov = kNaslovZiprLista,
            .kolone = forma::koloneDokumenta(dokument::opisi(kZipr)),
            .filteri = {s("ZIPR_BR_DOK"), s("ZLG_NAZIV"), s("Kupac"), s("ZIR_BR_DOK"),
                        s("Zim_Br_Dok"), s("Zipr_Napomena")},
            .bezPraznog = s("Zipr_Br_Dok"),
            .sume = s("Zipr_Vrednost"),
            .naslovExcela = unicodeZiprLista("Lista predra~una"),
            .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                       s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"), s("Prethodni"),
                       s("Sledeci"), s("Zadnji")},
            .stavke = true,
            .koloneStavki = forma::koloneDokumenta(dokument::opisi(kSipr)),
            .udeoZaglavlja = 2,
            .celijeStavki = {{s("Sipr_Red_Br"), true},
                             {s("Sipr_Kolicina"), true},
                             {s("Sipr_Cena"), true},
                             {s("Sipr_Rabat"), true},
                             {s("Sipr_Cena_PDV"), true},
                             {s("Rob_Naziv"), false, true},
                             {s("Por_Stopa"), false, true}}};
}

F_Zipr_Lista::F_Zipr_Lista(QWidget* parent) : F_Zipr_Lista(OpisRegistra(), true, parent) {}

// The selection gets its starting value here, before the first list is read with it. The menus are
// optional because a second register can be built over the same commands; napraviMenije also
// creates the two invoice actions that Show switches on and off, so Show of this class counts on
// meniji having been true.
F_Zipr_Lista::F_Zipr_Lista(Opis opis, bool meniji, QWidget* parent)
    : Registar(std::move(opis), parent) {
    const std::pair<const char*, const char*> savetnici[] = {
        {"Dodaj", "Dodaj (F1)"},   {"Izmeni", "Izmeni (F2)"},   {"Brisi", "Brisi (F3)"},
        {"Vidi", "Vidi (F4)"},     {"Sort", "Sortiranje (F5)"}, {"Selekcija", "Selekcija (F6)"},
        {"Filter", "Filter (F7)"}, {"Trazi", "Trazi (F8)"}};
    for (const auto& [kljuc, savet] : savetnici)
        if (QAction* a = findChild<QAction*>(s(kljuc))) a->setToolTip(s(savet));
    napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                         [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    selekcija = PredracunLista::PocetnaSelekcija();
    if (meniji) napraviMenije();
}

F_Zipr_Lista::~F_Zipr_Lista() = default;

// The form name comes from opis(), so a register built with its own declaration runs its commands
// under its own name.
void F_Zipr_Lista::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, s(ime), f);
}

void F_Zipr_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista izlaznih racuna", [this] { StampajListu(); });
    // StampajPredracun and StampajPredracunIno wrap their printing in radnja themselves, so the
    // menu entries call them directly and do not go through komanda.
    stavkaMenija(stampa, "Jedan", "2. Pojedinacna stampa", [this] { StampajPredracun(); });
    stavkaMenija(stampa, "tlbINO", "3. INO predracun", [this] { StampajPredracunIno(); });

    // Turns a method into a menu handler that runs through radnja. The name and the method pointer
    // are captured by value because the handler is called long after this function has returned.
    const auto komanda = [this](const char* ime, void (F_Zipr_Lista::*m)()) {
        return [this, ime, m] { radnja(ime, [this, m] { (this->*m)(); }); };
    };
    QMenu* racun =
        meniDokumenta({"mnuRacun", "Racun..", "Dodaj", [this] { DodajStavku(); },
                       [this] { BrisiStavku(); }, komanda("Kopiranje", &F_Zipr_Lista::Kopiranje)});
    krajMenijaDokumenta(
        racun, {"mnuExcelLista", "Lista", "mnuExcelJedan", "Pojedinacno", "mnuLista", "mnuJedan",
                komanda("ExcelLista", &F_Zipr_Lista::ExcelLista),
                komanda("ExcelJedan", &F_Zipr_Lista::ExcelJedan), [this] { StampajPredracun(); }});
    // The two captions are replaced after krajMenijaDokumenta because findChild looks the actions
    // up by object name and they have to exist by then.
    if (QAction* a = findChild<QAction*>(s("mnuLista"))) a->setText(s("Lista izlaznih racuna"));
    if (QAction* a = findChild<QAction*>(s("mnuJedan"))) a->setText(s("Pojedinacna stampa"));

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    mnuNapraviRacun_ = stavkaMenija(alati, "mnuNapraviRacun", "Pravljenje izlaznog racuna",
                                    komanda("NapraviRacun", &F_Zipr_Lista::NapraviRacun));
    mnuNapraviMLP_ =
        stavkaMenija(alati, "mnuNapraviMLP", "Pravljenje maloprodajnog racuna",
                     komanda("NapraviMaloprodajniRacun", &F_Zipr_Lista::NapraviMaloprodajniRacun));
    stavkaMenija(alati, "mnuPovSmanjRabata", "Povecanje/smanjenje rabata",
                 komanda("PromenaRabata", &F_Zipr_Lista::PromenaRabata));

    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuDetaljnoKupac", "Detaljni podaci o kupcu",
                 komanda("KupacDetaljno", &F_Zipr_Lista::KupacDetaljno));
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", &F_Zipr_Lista::KarticaPartnera));
    stavkaMenija(izv, "mnuKarRob", "Kartica robe",
                 komanda("KarticaRobe", &F_Zipr_Lista::KarticaRobe));
    izlazNaTraci();
}

// Reuses a window only if it is visible, in the same mode and exactly of this class; comparing the
// meta-object leaves out derived registers, which qobject_cast alone would accept. A new window
// deletes itself on closing, and its mode is set before it is shown because Show reads it.
F_Zipr_Lista* F_Zipr_Lista::Otvori(bool mlp) {
    F_Zipr_Lista* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* r = qobject_cast<F_Zipr_Lista*>(w);
        if (r && r->metaObject() == &staticMetaObject && r->isVisible() && r->blnMlp == mlp) f = r;
    }
    if (!f) {
        f = new F_Zipr_Lista;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->blnMlp = mlp;
    }
    modMetod::Prikazi(f);
    return f;
}

// ---- Opening and the list

void F_Zipr_Lista::Show() {
    // A window that is already visible keeps its columns and menu states; the setup below is for
    // opening.
    if (isVisible()) return Registar::Show();
    setObjectName(blnMlp ? kImeMaloprodajne : opis().ime);
    // "Lager": in the header in wholesale, in the items in retail.
    postaviKolone(sKolonom(forma::koloneDokumenta(dokument::opisi(kZipr)), "Zlg_Naziv", !blnMlp));
    postaviKoloneStavki(
        sKolonom(forma::koloneDokumenta(dokument::opisi(kSipr)), "Zlg_Naziv", blnMlp));
    // The mode is applied twice. Registar::Show may change the actions' state in between, so
    // afterwards each keeps the state it was left in only if the mode also allows it. In retail
    // NapraviRacun ends up disabled whatever the base did, while NapraviMaloprodajniRacun stays as
    // the base left it.
    mnuNapraviRacun_->setEnabled(!blnMlp);
    mnuNapraviMLP_->setEnabled(blnMlp);
    Registar::Show();
    mnuNapraviRacun_->setEnabled(mnuNapraviRacun_->isEnabled() && !blnMlp);
    mnuNapraviMLP_->setEnabled(mnuNapraviMLP_->isEnabled() && blnMlp);
    setWindowTitle(kNaslovZiprLista);
}

void F_Zipr_Lista::closeEvent(QCloseEvent* e) {
    // The mode falls back to wholesale, so a window object that outlives its closing needs blnMlp
    // set again before it is shown as retail.
    blnMlp = false;
    Registar::closeEvent(e);
}

// The old rows are dropped before the query. The query takes just the mode; the user's selection
// comes in with the second step, NapuniZaglavlja.
RecordSet F_Zipr_Lista::Lista() {
    zipr_.rsLista = RecordSet();
    zipr_.NapuniListu({.maloprodajni = blnMlp});
    return PredracunLista::NapuniZaglavlja(zipr_.rsLista, selekcija);
}

RecordSet F_Zipr_Lista::Stavke() {
    sipr_.rsLista = RecordSet();
    sipr_.NapuniListu(tekuciId());
    return PredracunLista::NapuniStavke(sipr_.rsLista);
}

// Without a header row an item has nothing to belong to, so item entry is switched off while the
// list is empty.
void F_Zipr_Lista::StavkePrikazane() { unosStavki(brojRedova() > 0); }

void F_Zipr_Lista::OsveziListu() { Ucitaj(); }

// Gives 0 when no row is current; the commands treat 0 or less as nothing to do.
int F_Zipr_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zipr_ID"))));
}

// This is the record set behind the item grid, not a copy: moving or writing in it acts on what
// the grid holds. The item grid must already have its model, which pozivStampe checks before
// calling.
RecordSet& F_Zipr_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// OsveziRed writes into the current row, so ziprId must be the pre-invoice that row shows. A local
// object does the loading, which leaves zipr_ untouched, and a pre-invoice that cannot be loaded
// leaves the row as it was.
void F_Zipr_Lista::OsveziPredracun(int ziprId) {
    clsIzlazniPredracun z;
    if (!z.PostaviSvojstva(ziprId)) return;
    OsveziRed(redPredracuna(z));
}

RecordSet F_Zipr_Lista::redPredracuna(const clsIzlazniPredracun& z) {
    return PredracunLista::RedIzPredracuna(z);
}

void F_Zipr_Lista::DodajPredracunUListu(int ziprId) {
    if (ziprId < 1) return;
    clsIzlazniPredracun z;
    if (!z.PostaviSvojstva(ziprId)) return;
    DodajRed(redPredracuna(z));
    // A text filter that hides it gives way; it is the last row.
    if (tekuciId() != ziprId) {
        if (filterPrikazan()) PrikaziFilter(false);
        Zadnji();
    }
}

// tekuciId reads the current row, so the search makes one row after another current until the id
// matches. If none does, the first row is chosen; an empty list is left alone.
void F_Zipr_Lista::idiNaPredracun(int ziprId) {
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (tekuciId() == ziprId) return;
    }
    if (brojRedova() > 0) Prvi();
}

void F_Zipr_Lista::Selekcija() {
    F_IR_Sel d(this);
    d.dtOd = selekcija.dtOd;
    d.dtDo = selekcija.dtDo;
    d.lngPlId = selekcija.lngPlId;
    d.strPL = selekcija.strPL;
    d.lngZlgId = selekcija.lngZlgId;
    d.strZlg = selekcija.strZlg;
    d.lngNplId = selekcija.lngNplId;
    d.strNpl = selekcija.strNpl;
    d.bytPorez = selekcija.bytPorez;
    Modalno::PrikaziModalno(&d);
    // Whichever way it closed; the names stay as they were.
    selekcija.dtOd = d.dtOd;
    selekcija.dtDo = d.dtDo;
    selekcija.lngPlId = d.lngPlId;
    selekcija.lngZlgId = d.lngZlgId;
    selekcija.lngNplId = d.lngNplId;
    selekcija.bytPorez = d.bytPorez;
    OsveziListu();
}

void F_Zipr_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// The invoice lists' description routine is reused on a copy of the selection. Two of its fields
// are overwritten in that copy, so whatever selekcija holds in them neither shows up in the
// description nor gets changed.
RecordSet F_Zipr_Lista::OpisFiltera() const {
    RecordSet labele = modStampa::NoviRsLabele();
    SelekcijaRacuna sel = selekcija;
    sel.lngFlIdAkv = 0;
    sel.bytProknjizeno = 3;
    IrLista::OpisFiltera(sel, labele, s("Pravno lice:"));
    return labele;
}

// ---- The pre-invoice commands

void F_Zipr_Lista::Dodaj() {
    DodajPredracunUListu(F_Zipr_Det::Prikazi(2, 0, blnMlp, this));
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// The id is taken before the dialog opens, and the row is reread however the dialog was closed.
void F_Zipr_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Zipr_Det::Prikazi(1, id, blnMlp, this);
    OsveziPredracun(id);
}

void F_Zipr_Lista::Vidi() {
    if (tekuciId() > 0) F_Zipr_Det::Prikazi(0, tekuciId(), false, this);
}

void F_Zipr_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kPredracunZiprLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the database delete succeeded. Another row may then be
    // current, so the items are read again for it.
    if (!zipr_.Brisi(id))
        return modOpsti::PrikaziGresku(kPredracunZiprLista, s("Neuspe{no brisanje"));
    UkloniRed();
    OsveziStavke();
}

// A copy keeps every column (date, buyer, note) with the next ordinal and number of its year
// and kind; the change dialog then opens on it, or on the original when the copy failed.
void F_Zipr_Lista::Kopiranje() {
    if (tekuciId() <= 0) return;
    int novi = 0;
    try {
        novi = kopijaPredracuna::Kopiraj(tekuciId());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("Kopiranje"));
    }
    // Izmeni works on the current row, so the copy has to be in the list and current before it is
    // called. When Kopiraj throws, novi stays 0 and the original remains current.
    if (novi > 0) {
        DodajPredracunUListu(novi);
        OsveziStavke();
    }
    Izmeni();
}

void F_Zipr_Lista::NapraviRacun() {
    const int id = tekuciId();
    if (id <= 0 || blnMlp) return;
    // Tested before anything is created, so a pre-invoice that already has an invoice stops here
    // with a message and gets no second one.
    if (clsIzlazniPredracun::ImaRacun(id))
        return void(modOpsti::PrikaziPoruku(2, 2, s("Fakturisanje"),
                                            s("Ovaj predra~un je ve} fakturisan!")));
    const int zirId = zipr_.NapraviRacun(id);
    if (zirId < 1) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Racun"), s("Hocete li da otvorite novi ra~un?")) ==
        modOpsti::IzlazDa) {
        QObject* f = modMetod::NapraviFormu(registarRacuna());
        if (!f) {
            modMetod::MeniNijeDefinisan();
        } else {
            // The invoice's id is set before the window is shown, so the register already has it
            // while opening. The form is made by the name from registarRacuna, which a derived
            // register can replace.
            f->setProperty("lngZirId", zirId);
            if (auto* w = qobject_cast<QWidget*>(f)) {
                w->setAttribute(Qt::WA_DeleteOnClose);
                modMetod::Prikazi(w);
            }
        }
    }
    // Reached whether or not the user opened the invoice, because the invoice exists by now and
    // the row has to be reread.
    OsveziPredracun(id);
}

void F_Zipr_Lista::NapraviMaloprodajniRacun() {
    const int id = tekuciId();
    if (id <= 0 || !blnMlp) return;
    QObject* mlp = nullptr;
    try {
        mlp = modMetod::DajObjekat(s("F_MLP_Ir_Lista"));
    } catch (...) {
    }
    auto* prozor = qobject_cast<QWidget*>(mlp);
    // Remembers whether the retail register was hidden when it was fetched. Such a window is
    // deleted below if it ends up not being shown, as when the invoice fails or the user answers
    // no; one that was already visible is never deleted here.
    const bool nov = prozor && !prozor->isVisible();
    const int zimId = zipr_.NapraviMaloprodajniRacun(id);
    bool prikazan = false;
    if (zimId >= 1 &&
        modOpsti::PrikaziPoruku(3, 3, s("Racun"), s("Hocete li da otvorite novi racun?")) ==
            modOpsti::IzlazDa) {
        if (!prozor) {
            modMetod::MeniNijeDefinisan();
        } else {
            prozor->setAttribute(Qt::WA_DeleteOnClose);
            modMetod::Prikazi(prozor);
            prikazan = true;
        }
    }
    if (nov && !prikazan) delete prozor;
    if (zimId < 1) return;
    // The whole list is read again, which can move the current row, so the pre-invoice is looked
    // up by id afterwards.
    OsveziListu();
    idiNaPredracun(id);
}

// Every item's discount shifted by the typed difference, all saved or none; a shift that takes
// one above 100 % is refused whole.
void F_Zipr_Lista::PromenaRabata() {
    const int id = tekuciId();
    RecordSet& st = rsStavke();
    if (id <= 0 || !st.IsOpen() || st.RecordCount() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Ra~un"), s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    const double razlika = izbori::Razlika();
    // Ids and discounts are gathered first in two parallel vectors, so all new discounts can be
    // computed and checked before the first write. With discounts of 10 and 95 and a shift of 10,
    // the second would reach 105, and neither item is saved.
    std::vector<int> stavke;
    std::vector<double> rabati;
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        stavke.push_back(int(DajBrojPolja(st.value(s("Sipr_ID")))));
        rabati.push_back(DajBrojPolja(st.value(s("Sipr_Rabat"))));
    }
    const auto novi = PredracunLista::PomereniRabati(rabati, razlika);
    if (!novi)
        return modOpsti::PrikaziGresku(kPredracunZiprLista,
                                       s("Popust ne mo`e biti ve}i od 100 %!"));
    try {
        // Potvrdi is reached only after every item was loaded and saved. Failures reported by a
        // return value are turned into exceptions, so one bad item leaves the block before the
        // confirmation.
        Transakcija t;
        for (std::size_t i = 0; i < stavke.size(); ++i) {
            clsIzlazniPredracunStavke sp;
            if (!sp.PostaviSvojstva(stavke[i])) throw Greska(opis().ime, s("PromenaRabata"));
            sp.dblRabat = (*novi)[i];
            if (sp.Izmeni(stavke[i]) != stavke[i]) throw Greska(opis().ime, s("PromenaRabata"));
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("PromenaRabata"));
    }
    // Runs after an error too, so header and items show the stored discounts in both outcomes.
    OsveziPredracun(id);
    OsveziStavke();
}

void F_Zipr_Lista::KupacDetaljno() {
    if (tekuciRed() < 0) return;
    const int pl = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    const int fl = int(DajBrojPolja(vrednost(s("Fl_ID"))));
    // The two ids are tested separately and the forms are modal, so a row carrying both would show
    // them one after the other. EditMod 0 opens them for viewing.
    if (pl > 0)
        modalnaFormaZipr("F_PL_Det", [pl](QObject* f) {
            f->setProperty("EditMod", 0);
            f->setProperty("Pl_Id", pl);
        });
    if (fl > 0)
        modalnaFormaZipr("F_FL_Det", [fl](QObject* f) {
            f->setProperty("EditMod", 0);
            f->setProperty("Fl_Id", fl);
        });
}

// A pre-invoice to a natural person opens no card.
void F_Zipr_Lista::KarticaPartnera() {
    if (tekuciRed() < 0 || vrednost(s("Pl_ID")).isNull()) return;
    StavkeRegistra::KarticaPartnera(int(DajBrojPolja(vrednost(s("Pl_ID")))),
                                    DajTekstPolja(vrednost(s("Kupac"))));
}

void F_Zipr_Lista::KarticaRobe() {
    RecordSet& st = rsStavke();
    // The location comes from the header row and not from the item; without one above 0 no stock
    // card opens.
    const int zlg = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    if (tekuciRed() < 0 || !st.IsOpen() || st.RecordCount() == 0 || zlg <= 0) return;
    StavkeRegistra::KarticaRobe(gridStavki(), "Rob_ID", zlg);
}

void F_Zipr_Lista::ExcelLista() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(grid(), opis().naslovExcela, OpisFiltera());
    Prvi();
}

// Builds a separate record set with the list's field definitions and one row, so blanking the two
// fields does not touch the grid. Values are copied by field name from the current row, which must
// exist; ExcelJedan makes sure of that through the id.
RecordSet F_Zipr_Lista::ZaglavljeZaIzvoz() const {
    RecordSet jedan = RecordSet::napravi(model()->recordSet().definicije());
    jedan.AddNew();
    for (int i = 0; i < jedan.FieldCount(); ++i)
        jedan.setValue(i, vrednost(jedan.definicija(i).ime));
    jedan.setValue(s("Zipr_Red_Br"), QVariant());
    jedan.setValue(s("Zipr_Ima_Porez"), QVariant());
    jedan.Update();
    jedan.MoveFirst();
    return jedan;
}

void F_Zipr_Lista::ExcelJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    modExcel::NapuniLabeleFiltera(
        ZaglavljeZaIzvoz(), grid(), gridStavki(),
        unicodeZiprLista("Predra~un br. ") + DajTekstPolja(vrednost(s("Zipr_Br_Dok"))));
    OsveziPredracun(id);
}

// For an empty list the call goes back unfilled, and both print methods stop when ziprId is not
// above 0. The callback lets the printing code have the items reread; it holds this register, so
// it must not be kept longer than the window lives.
stampaZipr::Poziv F_Zipr_Lista::pozivStampe() {
    stampaZipr::Poziv p;
    if (brojRedova() == 0) return p;
    p.ziprId = tekuciId();
    p.plId = int(DajBrojPolja(vrednost(s("Pl_Id"))));
    p.flId = int(DajBrojPolja(vrednost(s("Fl_Id"))));
    if (modRs::ModelGrida(gridStavki())) p.stavke = rsStavke();
    p.osveziStavke = [this] { OsveziStavke(); };
    return p;
}

void F_Zipr_Lista::StampajPredracun() {
    const stampaZipr::Poziv p = pozivStampe();
    if (p.ziprId <= 0) return;
    // The lambda refers to the local p, so radnja has to run it before returning. Printing may
    // leave the shared item record set on another row, hence the move back to the first one below.
    radnja("StampajPredracun", [&] { stampaZipr::StampajPredracun(p); });
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0) rsStavke().MoveFirst();
}

void F_Zipr_Lista::StampajPredracunIno() {
    const stampaZipr::Poziv p = pozivStampe();
    if (p.ziprId <= 0) return;
    radnja("StampajPredracunIno", [&] { stampaZipr::StampajPredracunIno(p); });
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0) rsStavke().MoveFirst();
}

void F_Zipr_Lista::StampajListu() {
    if (brojRedova() == 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), unicodeZiprLista("Lista predra~una"), OpisFiltera(),
                            opis().sume);
    Prvi();
}

// ---- Items

bool F_Zipr_Lista::tekucaStavka(int& siprId) {
    siprId = tekuciRed() < 0 ? 0 : StavkeRegistra::tekuca(gridStavki(), "Sipr_ID");
    return siprId > 0;
}

// The current item's row from the stored item (`ucitati` false: sipr_ holds it as stored),
// then the header row with its total.
void F_Zipr_Lista::osveziStavku(int siprId, bool ucitati) {
    // An item that can no longer be loaded cannot be written into the row, so the whole item list
    // is read again instead.
    if (ucitati && !sipr_.PostaviSvojstva(siprId)) return OsveziStavke();
    RecordSet& rs = rsStavke();
    const RecordSet red = PredracunLista::RedStavke(sipr_);
    // Fields are matched by name, and those that RedStavke does not supply keep their values. The
    // write goes to the record set's current row, which therefore has to be the edited item.
    for (int i = 0; i < red.FieldCount(); ++i) rs.setValue(red.definicija(i).ime, red.value(i));
    rs.Update();
    OsveziPredracun(tekuciId());
    naStavku(siprId);
}

// Rereading the items can lose the position, so the item is found again by its id. No row is
// selected here when the id is absent, as with the -1 of a failed add, or when the field itself is
// missing and k is negative.
void F_Zipr_Lista::naStavku(int siprId) {
    OsveziStavke();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m) return;
    const int k = m->recordSet().indeksPolja(s("Sipr_ID"));
    for (int r = 0; k >= 0 && r < m->rowCount(); ++r)
        if (int(DajBrojPolja(m->data(m->index(r, k), Qt::EditRole))) == siprId)
            return gridStavki()->setCurrentIndex(m->index(r, 0));
}

void F_Zipr_Lista::kursorUKolicinu() {
    QTableView* g = gridStavki();
    const QModelIndex i = g->currentIndex();
    if (!i.isValid()) return;
    g->setFocus();
    StavkeRegistra::urediPolje(g, "Sipr_Kolicina");
}

void F_Zipr_Lista::IzmenaCelije(int kolona) {
    int siprId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(siprId)) return;
    // The stored item is loaded first and one field is then replaced by the typed value, so saving
    // writes the other fields as they are in the database.
    if (!sipr_.PostaviSvojstva(siprId)) return;
    RecordSet& rs = rsStavke();
    const QString polje = opis().koloneStavki[kolona].polje.toUpper();
    const double x = DajBrojPolja(rs.value(opis().koloneStavki[kolona].polje));
    bool sacuvati = true;
    if (polje == QLatin1String("SIPR_RED_BR")) {
        sipr_.lngRedBr = int(x);
    } else if (polje == QLatin1String("SIPR_KOLICINA")) {
        sipr_.dblKolicina = x;
    } else if (polje == QLatin1String("SIPR_CENA")) {
        sipr_.dblCena = x;
    } else if (polje == QLatin1String("SIPR_RABAT")) {
        sipr_.dblRabat = x;
    } else if (polje == QLatin1String("SIPR_CENA_PDV")) {
        // The typed price includes VAT, while the item stores the price without it, so that price
        // is worked back using the item's stored discount and rate. At a discount of 100 % no
        // price can be derived, and the entry is not saved.
        const auto cena = PredracunLista::CenaIzCeneSaPDV(x, sipr_.dblRabat, sipr_.dblStopa);
        if (!cena) {
            modOpsti::PrikaziPoruku(2, 2, s("Stavka predra~una"),
                                    s("Uz rabat od 100 % cena sa PDV-om ne odre|uje cenu."));
            sacuvati = false;
        } else {
            sipr_.dblCena = *cena;
        }
    } else {
        sacuvati = false;
    }
    // Izmeni returns the item's id on success and is skipped when sacuvati is false. A discount
    // typed as 15 and saved leaves sipr_ as the stored state, so the row is filled from it;
    // otherwise the item is loaded again and the stored value replaces what was typed.
    const bool sacuvano = sacuvati && sipr_.Izmeni(siprId) == siprId;
    osveziStavku(siprId, !sacuvano);
}

void F_Zipr_Lista::GreskaStavke() { modOpsti::PrikaziGresku(s("Stavka predra~una"), s("Greska")); }

void F_Zipr_Lista::DugmeCelije(int kolona) {
    int siprId = 0;
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || !tekucaStavka(siprId)) return;
    RecordSet& rs = rsStavke();
    const QString polje = opis().koloneStavki[kolona].polje;
    if (polje.compare(QLatin1String("Rob_Naziv"), Qt::CaseInsensitive) == 0) {
        const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
        // A cancelled choice or the same goods changes nothing. The item is loaded only after the
        // chooser has closed; new goods bring their own price, while discount and tax rate stay as
        // stored.
        if (r.Rob_Id <= 0 || r.Rob_Id == int(DajBrojPolja(rs.value(s("Rob_ID"))))) return;
        if (!sipr_.PostaviSvojstva(siprId)) return;
        sipr_.lngRobId = r.Rob_Id;
        sipr_.dblCena = r.Rob_Cena;
    } else if (polje.compare(QLatin1String("Por_Stopa"), Qt::CaseInsensitive) == 0) {
        IzborOkvir izbor(F_Porez_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        const int por = izbor.property("Por_Id").toInt();
        if (por <= 0 || por == int(DajBrojPolja(rs.value(s("Por_ID"))))) return;
        if (!sipr_.PostaviSvojstva(siprId)) return;
        sipr_.lngPorId = por;
    } else {
        return;
    }
    const bool sacuvano = sipr_.Izmeni(siprId) == siprId;
    osveziStavku(siprId, !sacuvano);
}

// The chooser of the business kind and mode, the item at its proposed price, then the cursor
// in its quantity.
void F_Zipr_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    const int zlgPredracuna = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    int robId = 0, porId = 0, zlgStavke = 0;
    double cena = 0, rabat = 0;
    if (sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA")) {
        F_Slg_Izbor_Za_Knjizaru::Ulaz u;
        // In retail the header has no location, so the chooser gets 0 and the item takes the
        // location that comes back with the chosen goods.
        u.lngZlgId = blnMlp ? 0 : zlgPredracuna;
        const F_Slg_Izbor_Za_Knjizaru::Rezultat r = F_Slg_Izbor_Za_Knjizaru::Izaberi(u);
        if (r.Rob_Id <= 0) return;
        robId = r.Rob_Id;
        porId = r.Por_Id;
        zlgStavke = r.lngZlgId;
        cena = r.Rob_Cena;
        rabat = r.Popust;
    } else if (blnMlp) {
        const F_Slg_Izbor_Za_MLP::Rezultat r = F_Slg_Izbor_Za_MLP::Izaberi({});
        if (r.Rob_Id <= 0) return;
        robId = r.Rob_Id;
        porId = r.Por_Id;
        zlgStavke = r.lngZlgId;
        // The proposed price is based on the location of the chosen goods here, but on the
        // header's location in the wholesale branch below.
        cena = PredracunLista::PredlozenaCena(r.lngZlgId, r.Rob_Id, r.Rob_Cena, r.Por_Stopa);
    } else {
        F_Slg_Izbor::Ulaz u;
        u.blnZaPredracun = true;
        u.lngZlgId = zlgPredracuna;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id <= 0) return;
        robId = r.Rob_Id;
        porId = r.Por_Id;
        cena = PredracunLista::PredlozenaCena(zlgPredracuna, r.Rob_Id, r.Rob_Cena, r.Por_Stopa);
    }
    clsIzlazniPredracunStavke st;
    int novi = -1;
    if (st.PostaviInicijalneVrednosti(id)) {
        st.lngRobId = robId;
        // A rate or location that was not supplied is passed on as -1. The general wholesale
        // chooser sets no location for the item, so there zlgStavke is still 0 and becomes -1.
        st.lngPorId = porId > 0 ? porId : -1;
        st.lngZlgId = zlgStavke > 0 ? zlgStavke : -1;
        st.dblCena = cena;
        st.dblRabat = rabat;
        novi = st.Dodaj(id);
    }
    OsveziPredracun(id);
    // If the add failed, novi is -1 or another id that matches no row, and the lists are simply
    // refreshed; kursorUKolicinu does nothing when no cell is current.
    naStavku(novi);
    kursorUKolicinu();
}

void F_Zipr_Lista::BrisiStavku() {
    int siprId = 0;
    if (!tekucaStavka(siprId)) return;
    if (modOpsti::PrikaziPoruku(3, 3, kPredracunZiprLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!sipr_.Brisi(siprId)) modOpsti::PrikaziGresku(kPredracunZiprLista, s("Neuspe{no brisanje"));
    // Runs after a failed delete as well: the header is reread for its total and the items for
    // what is still stored.
    OsveziPredracun(tekuciId());
    OsveziStavke();
}

}  // namespace zorel
