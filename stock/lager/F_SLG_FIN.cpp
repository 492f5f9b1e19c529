/*
 * Lists debit and credit figures for the articles of one location, with a modal dialog that picks
 * the location, the conditions and the unit. The screen hands its current choice to the dialog,
 * which loads its controls once, when shown, and sets blnSelektovati only on Selektuj; without
 * that flag the screen keeps its old choice and list. After a confirmed choice UcitajListu builds
 * the condition, fills lista_ and rebinds the columns, and the frame gets the rows through Lista.
 * Cards, totals and exports work from the grid, whose current row decides what vrednost() returns.
 * The maintenance actions ask for the access code first.
 */
#include "stock/lager/F_SLG_FIN.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/kartica/BezCekanjaDiska.h"
#include "stock/lager/F_SLG.h"
#include "stock/lager/F_Slg_Sel.h"
#include "stock/lager/FinansijskoLagera.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/Aplikacija.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace PoljaSelekcije;

const QString kNaslovSLGFIN = QStringLiteral("Lager - finansijsko");
const QDate kBezDatuma(1900, 1, 1);
// Paired by index with kNaslovi: entry 2 here, "PR_Duguje", goes under heading 2, "Duguje promet".
// A new field needs a heading at the same place and a higher bound in the loop of koloneFin.
const char* const kPolja[] = {"PS_Duguje", "PS_Potrazuje", "PR_Duguje",  "PR_Potrazuje",
                              "UP_Duguje", "UP_Potrazuje", "SLD_Duguje", "SLD_Potrazuje"};
const char* const kNaslovi[] = {"Duguje PS",        "Potrazuje PS",   "Duguje promet",
                                "Potrazuje promet", "Duguje  ukupno", "Potra`uje  ukupno",
                                "Duguje Saldo",     "Potrazuje Saldo"};

// Three text columns come first, then the eight number columns. With kolicine the same headings
// are bound to the fields that end in _Kol, so "SLD_Duguje" becomes "SLD_Duguje_Kol". Sume relies
// on the first number column being at index 3.
modRs::KoloneGrida koloneFin(bool kolicine) {
    modRs::KoloneGrida k{{s("ROB_SIFRA"), s("[ifra"), 900},
                         {s("ROB_NAZIV"), s("Naziv"), 2800},
                         {s("Jm_Naziv"), s("Jm"), 450}};
    for (int i = 0; i < 8; ++i)
        k.push_back({QLatin1String(kPolja[i]) + (kolicine ? s("_Kol") : QString()),
                     QLatin1String(kNaslovi[i]), 1150, true, modRs::Poravnanje::Desno,
                     s("##,##0.00")});
    return k;
}

QRadioButton* opcija(const char* ime, const char* tekst) {
    auto* o = new QRadioButton(QString::fromUtf8(tekst));
    o->setObjectName(QLatin1String(ime));
    return o;
}

}  // namespace

// ---- F_Slg_Sel_FIN

F_Slg_Sel_FIN::F_Slg_Sel_FIN(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Slg_Sel_FIN"));
    setWindowTitle(s("Selekcija"));
    auto* f = new QFormLayout;
    // Builds one row of the dialog: a label that carries the chosen id and name, and a "..."
    // button. The label pointer is taken by reference because the row creates the label and stores
    // it in the member. The click runs through RadnjaKorisnika under the button's name plus
    // "_Click", for example "cmdZlg_Click".
    const auto veza = [&](QLabel*& l, const char* ime, const char* dugme, const char* natpis,
                          void (F_Slg_Sel_FIN::*klik)()) {
        l = PoljaSelekcije::veza(ime, 260);
        QPushButton* b = PoljaSelekcije::dugme(dugme, s("..."));
        f->addRow(QString::fromUtf8(natpis), red(l, b));
        const QString clan = QLatin1String(dugme) + s("_Click");
        connect(b, &QPushButton::clicked, this, [this, clan, klik] {
            RadnjaKorisnika(objectName(), clan, [this, klik] { (this->*klik)(); });
        });
    };
    veza(lblLag, "lblLag", "cmdZlg", "Lager:", &F_Slg_Sel_FIN::cmdZlg_Click);
    veza(lblTip, "lblTip", "cmdTip", "Tip:", &F_Slg_Sel_FIN::cmdTip_Click);
    veza(lblGrupa, "lblGrupa", "cmdGrupa", "Grupa:", &F_Slg_Sel_FIN::cmdGrupa_Click);
    veza(lblDob, "lblDob", "cmdDob", "Dobavljač:", &F_Slg_Sel_FIN::cmdDob_Click);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatuma);
    f->addRow(s("Na dan:"), dtpDo);
    const auto grupa = [&](const char* natpis, std::initializer_list<QRadioButton*> dugmad) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        // Each row has its own button group, owned by the row's widget, so choosing a stock state
        // does not uncheck the choice between values and quantities.
        auto* g = new QButtonGroup(w);
        for (QRadioButton* b : dugmad) {
            g->addButton(b);
            h->addWidget(b);
        }
        f->addRow(QString::fromUtf8(natpis), w);
    };
    optVece = opcija("optVece", "> 0");
    optJednako = opcija("optJednako", "= 0");
    optSva = opcija("optSva", "Sva roba");
    optVrednost = opcija("optVrednost", "Vrednosti");
    optKolicina = opcija("optKolicina", "Kolicini");
    grupa("Sa stanjem:", {optVece, optJednako, optSva});
    grupa("Izveštaj po:", {optVrednost, optKolicina});
    QPushButton* cmdSelektuj = PoljaSelekcije::dugme("cmdSelektuj", s("Selektuj"));
    QPushButton* cmdSve = PoljaSelekcije::dugme("cmdSve", QStringLiteral("Poništi uslov"));
    QPushButton* cmdIzlaz = PoljaSelekcije::dugme("cmdIzlaz", s("Izlaz"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSelektuj, cmdSve, cmdIzlaz}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(dugmad);
    connect(cmdSelektuj, &QPushButton::clicked, this, &F_Slg_Sel_FIN::cmdSelektuj_Click);
    connect(cmdSve, &QPushButton::clicked, this, &F_Slg_Sel_FIN::cmdSve_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &F_Slg_Sel_FIN::cmdIzlaz_Click);
}

// Both show() and exec() come through here, so the controls are loaded before the dialog appears.
// The caller must therefore fill the public fields before showing it.
void F_Slg_Sel_FIN::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Slg_Sel_FIN::Ucitaj() {
    // Loads only once per dialog object, so hiding and showing it again keeps what the user has
    // entered.
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    // A location given by the caller wins; with id 0 the dialog proposes the default location of
    // modLager instead.
    if (lngZlgId > 0)
        postavi(lblLag, lngZlgId, modFont::UnicodeUWin(strZlg));
    else
        postavi(lblLag, modLager::DajPodrazumevaniZlgId().toInt(),
                modFont::UnicodeUWin(modLager::DajPodrazumevaniNazivLagera()));
    postavi(lblTip, lngTrId, modFont::UnicodeUWin(strTr));
    postavi(lblGrupa, lngGrpId, modFont::UnicodeUWin(strGrp));
    postavi(lblDob, lngPlId, modFont::UnicodeUWin(strPL));
    dtpDo->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    (bytStanje == 0 ? optVece : bytStanje == 1 ? optJednako : optSva)->setChecked(true);
    (bytVredKol == 1 ? optKolicina : optVrednost)->setChecked(true);
    // Stays false until Selektuj is clicked, so closing the window in another way counts as a
    // cancel.
    blnSelektovati = false;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// The picker is owned by the local pointer and must outlive the modal call, because the chosen id
// and name are read from it afterwards. The cast gives null both when no form was made and when it
// has another type. An id of 0 or less means nothing was picked, and the label keeps its earlier
// location.
void F_Slg_Sel_FIN::cmdZlg_Click() {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
    auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor);
    if (izbor->Zlg_Id <= 0) return;
    postavi(lblLag, izbor->Zlg_Id, modFont::UnicodeUWin(izbor->Zlg_Naziv));
    blnProdCena = izbor->blnProdCen;
}

void F_Slg_Sel_FIN::cmdTip_Click() { IzaberiTip(lblTip, lblGrupa); }
void F_Slg_Sel_FIN::cmdGrupa_Click() { IzaberiGrupu(lblTip, lblGrupa, 0); }

void F_Slg_Sel_FIN::cmdDob_Click() {
    // The button works as a toggle: with a supplier set, the click clears it, and only the next
    // click opens the picker.
    if (idIz(lblDob) > 0) return postavi(lblDob, 0, {});
    QString naziv;
    const int id = IzaberiSifru("F_PL_Izbor", "Pl_Id", "Pl_Naziv", naziv);
    if (id > 0) postavi(lblDob, id, naziv);
}

// Only resets the controls; the dialog stays open and nothing reaches the screen until Selektuj.
// Confirming with the location cleared gives id 0, for which UcitajListu shows an empty list.
void F_Slg_Sel_FIN::cmdSve_Click() {
    postavi(lblLag, 0, {});
    postavi(lblTip, 0, {});
    postavi(lblGrupa, 0, {});
    dtpDo->postavi(QDateTime());
    optSva->setChecked(true);
}

void F_Slg_Sel_FIN::cmdSelektuj_Click() {
    // Labels hold names in the display form that UnicodeUWin produced in Ucitaj, so they are
    // converted back before being stored. A name is kept only with an id above 0, which leaves an
    // empty name beside every cleared id.
    const auto tekst = [](const QLabel* l) { return modFont::WinUUnicode(l->text()); };
    lngZlgId = idIz(lblLag);
    strZlg = lngZlgId > 0 ? tekst(lblLag) : QString();
    lngTrId = idIz(lblTip);
    strTr = lngTrId > 0 ? tekst(lblTip) : QString();
    lngGrpId = idIz(lblGrupa);
    strGrp = lngGrpId > 0 ? tekst(lblGrupa) : QString();
    lngPlId = idIz(lblDob);
    strPL = lngPlId > 0 ? tekst(lblDob) : QString();
    dtDo = dtpDo->vrednost();
    // 0 keeps articles with stock above zero, 1 those at zero, 2 all of them. Ucitaj maps the same
    // numbers back to the buttons, so both places must change together.
    bytStanje = optVece->isChecked() ? 0 : optJednako->isChecked() ? 1 : 2;
    bytVredKol = optKolicina->isChecked() ? 1 : 0;
    blnSelektovati = true;
    accept();
}

void F_Slg_Sel_FIN::cmdIzlaz_Click() {
    blnSelektovati = false;
    reject();
}

// ---- F_SLG_FIN

F_SLG_FIN::F_SLG_FIN(QWidget* parent)
    : Registar({.ime = s("F_SLG_FIN"),
                .naslov = kNaslovSLGFIN,
                .kolone = koloneFin(false),
                .filteri = {s("Rob_Sifra"), s("Rob_Naziv")},
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Kartica")},
                .izborKolona = false},
               parent) {
    // The label and the actions below are made by the frame and found by object name. Each lookup
    // can give null, which is why it is tested before use.
    panel2_ = findChild<QLabel*>(s("Panel2"));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); }); });
    // The toolbar opens the card with the price setting passed on; the menu entry "Kartica robe"
    // calls the same method with false and leaves that property alone.
    if (QAction* a = findChild<QAction*>(s("Kartica")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Kartica"), [this] { Kartica(true); }); });
    napraviMenije();
}

F_SLG_FIN::~F_SLG_FIN() = default;

void F_SLG_FIN::napraviMenije() {
    QMenu* roba = meniNaTraci("mnuRoba", "Roba..");
    stavkaMenija(roba, "mnuDodaj", "Dodaj");
    stavkaMenija(roba, "mnuIzmeni", "Izmena ");
    stavkaMenija(roba, "mnuBrisi", "Brisanje");
    stavkaMenija(
        roba, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    // This submenu is added directly and not through stavkaMenija, so its right and its object
    // name have to be set by hand.
    QMenu* izvoz = roba->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(
        roba, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    stavkaMenija(alati, "mnuOsvezavanje", "Osvezavanje kartice", [this] { OsvezavanjeKartice(); });
    stavkaMenija(alati, "mnuOsvezavanjeSvih", "Osvezavanje svih kartica",
                 [this] { OsvezavanjeSvihKartica(); });
    stavkaMenija(alati, "mnuBrisanje", "Brisanje svih stavki bez prometa",
                 [this] { BrisanjeBezPrometa(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarticaRobe", "Kartica robe", [this] { Kartica(false); });
    // Kept in a member because Show decides, from the session, whether the entry is visible.
    mnuSerijski_ =
        stavkaMenija(izv, "mnuSerijskiBrojevi", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    izlazNaTraci();
}

void F_SLG_FIN::Show() {
    // Has to be worked out before the lines below, which fill lista_ and show the window and so
    // change what it tests. A window that is hidden and shown again keeps its list and does not
    // ask for the selection.
    const bool prvi = !isVisible() && !lista_.IsOpen();
    if (prvi) {
        lista_ = FinansijskoLagera::Redovi(RecordSet());
        bytStanje = 2;
        mnuSerijski_->setVisible(sesija().strTipIR == QLatin1String("NORVO TIM"));
    }
    Registar::Show();
    setWindowTitle(kNaslovSLGFIN);
    // Comes after the frame is shown, so the dialog opens over an empty register. A cancel here
    // leaves the screen open without rows.
    if (prvi) Selekcija();
}

// The dialog works on copies of the fields, and they come back only after a confirmed choice.
// Since it reads them at the moment it is shown, they must all be set before the modal call.
void F_SLG_FIN::Selekcija() {
    F_Slg_Sel_FIN d(this);
    d.lngTrId = lngTrId;
    d.strTr = strTr;
    d.lngZlgId = lngZlgId;
    d.strZlg = strZlg;
    d.lngGrpId = lngGrpId;
    d.strGrp = strGrp;
    d.dtDo = dtDo;
    d.bytStanje = bytStanje;
    d.bytVredKol = bytVredKol;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    lngTrId = d.lngTrId;
    strTr = d.strTr;
    lngZlgId = d.lngZlgId;
    strZlg = d.strZlg;
    lngGrpId = d.lngGrpId;
    strGrp = d.strGrp;
    dtDo = d.dtDo;
    bytStanje = d.bytStanje;
    bytVredKol = d.bytVredKol;
    UcitajListu();
}

void F_SLG_FIN::UcitajListu() {
    clsZLG zlg;
    // The name is read again for the current id and becomes empty when there is no location or the
    // lookup fails.
    strZlg = lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId) ? zlg.strNaziv : QString();
    const FinansijskoLagera::Uslov u =
        FinansijskoLagera::NapraviUslov(lngTrId, lngGrpId, bytStanje, dtDo, Sat::danas());
    // Without a location no query is run; Redovi on an empty set gives the grid a list without
    // rows. With one, the condition goes down in two parts, one for single rows and one for the
    // grouped result.
    if (lngZlgId > 0) {
        slg_.NapuniListuZaFinansijsko(lngZlgId, u.uslov, u.having);
        lista_ = FinansijskoLagera::Redovi(slg_.rsLista);
    } else {
        lista_ = FinansijskoLagera::Redovi(RecordSet());
    }
    // Must follow the assignment of lista_, because the rebinding looks at its record count and
    // then reloads the grid.
    poveziKolone();
    if (panel2_) panel2_->setText(s("LAGER: ") + strZlg);
}

// The number columns on the values or the quantities; an empty list keeps them as bound.
void F_SLG_FIN::poveziKolone() {
    // The article is remembered by id and not by row number, since a new condition can move it to
    // another row. The value stays invalid when there was no current row, and then no row is
    // looked for after the reload.
    const QVariant rob = brojRedova() > 0 && tekuciRed() >= 0 ? vrednost(s("Rob_ID")) : QVariant();
    if (lista_.RecordCount() > 0) postaviKolone(koloneFin(bytVredKol == 1));
    Ucitaj();
    if (!rob.isValid()) return;
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (vrednost(s("Rob_ID")) == rob) return;
    }
    // Reached when the remembered article is no longer in the list.
    Prvi();
}

// Before the first Show lista_ is not open yet, and the frame gets an empty set instead of a
// clone.
RecordSet F_SLG_FIN::Lista() { return lista_.IsOpen() ? lista_.Clone() : RecordSet(); }

void F_SLG_FIN::Kartica(bool cenovniRezim) {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // Asked before NapraviFormu, so that a card created by this call is not mistaken for one that
    // was already open. Only a card created here is deleted at the end; one opened elsewhere is
    // left to its owner.
    const bool otvorena = modMetod::OtvorenaForma(s("F_Kartica")) != nullptr;
    QObject* k = modMetod::NapraviFormu(s("F_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    if (cenovniRezim) k->setProperty("blnProdCena", blnProdCena);
    k->setProperty("lngRobId", vrednost(s("Rob_ID")).toInt());
    k->setProperty("lngZlgId", lngZlgId);
    Modalno::PrikaziModalno(k);
    if (!otvorena) k->deleteLater();
}

void F_SLG_FIN::SerijskiBrojevi() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    F_SLG::OtvoriSerijskeBrojeve(vrednost(s("Rob_ID")).toInt(),
                                 vrednost(s("Rob_NAZIV")).toString());
}

void F_SLG_FIN::OsvezavanjeKartice() {
    if (!modLager::ProveriPristupniKod()) return;
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    QString greska;
    // A named object, so it lives until the method returns; an unnamed temporary would be gone
    // before the refresh starts.
    const BezCekanjaDiska disk;
    if (!FinansijskoLagera::OsveziKarticu(lngZlgId, vrednost(s("Rob_ID")).toInt(),
                                          Sat::danas().year(), &greska))
        modOpsti::PrikaziGresku(s("Lager"), greska);
}

void F_SLG_FIN::OsvezavanjeSvihKartica() {
    if (!modLager::ProveriPristupniKod()) return;
    if (brojRedova() == 0) return;
    // Taken once, so a run that passes midnight at New Year refreshes every card for the same
    // year.
    const int godina = Sat::danas().year();
    int uspelo = 0;
    QStringList greske;
    const BezCekanjaDiska disk;
    for (int r = 0; r < brojRedova(); ++r) {
        // vrednost() reads the current row, so the grid has to be moved before the article id is
        // taken. A failed card is noted and the loop goes on to the next.
        PostaviRed(r);
        QString greska;
        if (FinansijskoLagera::OsveziKarticu(lngZlgId, vrednost(s("Rob_ID")).toInt(), godina,
                                             &greska))
            ++uspelo;
        else
            greske << vrednost(s("Rob_Sifra")).toString() + s(": ") + greska;
    }
    Prvi();
    // Nothing is reported when every card succeeds. Otherwise the message gives both counts and at
    // most 20 reasons: with 30 rows and 25 failures it says 5 and 25, then lists the first 20.
    if (!greske.isEmpty())
        modOpsti::PrikaziPoruku(4, 4, s("Lager"),
                                s("Osve`eno kartica: ") + QString::number(uspelo) +
                                    s(", neuspelo: ") + QString::number(greske.size()) + s("\n") +
                                    greske.mid(0, 20).join(QLatin1Char('\n')));
}

void F_SLG_FIN::BrisanjeBezPrometa() {
    if (!modLager::ProveriPristupniKod()) return;
    if (brojRedova() == 0) return;
    // The candidates are the rows the grid displays, and the outcome is passed straight on to be
    // reported.
    PregledLagera::PrijaviBrisanje(
        FinansijskoLagera::BrisiBezPrometa(lngZlgId, modRs::PrikazaniRedovi(grid())));
}

void F_SLG_FIN::Stampaj() {
    if (brojRedova() == 0) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    modStampa::ParametriListe p;
    p.naslov = kNaslovSLGFIN;
    modStampa::StampajListu(redovi, modRs::Kolone(grid()), p);
    Prvi();
}

void F_SLG_FIN::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(s("Lager")), modStampa::NoviRsLabele());
    Prvi();
}

void F_SLG_FIN::Sume() {
    if (brojRedova() == 0) return;
    const QVariant rob = vrednost(s("Rob_ID"));
    // The bound columns decide here, not bytVredKol. Index 3 is the first number column after
    // code, name and unit: "PS_Duguje" means values, so k stays empty, while "PS_Duguje_Kol" means
    // quantities and each summed field gets the suffix.
    const bool vrednosti = modRs::Kolone(grid()).value(3).polje == QLatin1String("PS_Duguje");
    const QString k = vrednosti ? QString() : s("_Kol");
    QStringList polja;
    for (const char* p : {"PS_Duguje", "PR_Duguje", "PR_Potrazuje", "UP_Duguje", "UP_Potrazuje",
                          "SLD_Duguje", "SLD_Potrazuje"})
        polja << QLatin1String(p) + k;
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), polja.join(s(", ")), false);
    // Returns to the article that was current before the totals, matched by id.
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (vrednost(s("Rob_ID")) == rob) break;
    }
}

// F8 reaches the frame's "Vidi", which this view leaves empty.
void F_SLG_FIN::keyPressEvent(QKeyEvent* e) {
    // The shared key handler of the stock screens goes first; the frame sees only the keys it does
    // not take.
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel
