/*
 * Edits one worker on a tabbed card: the person, the employment, the payroll values, the children,
 * the accounts and the phones. Tables pair control names with columns, and the same tables clear,
 * show and read the fields. Procitaj first fills in proposals and then loads what is stored for
 * Fl_Id and Rad_Id; Snimi checks the fields and writes the person and the employment in one
 * transaction. Children are written at once by their own buttons, so they need a person that is
 * already saved.
 */
#include "payroll/zaposleni/F_Radnici_Det.h"

#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/KontaktiOsobe.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/osobe/PoljaOsobe.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>
#include <tuple>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using forma::Prikaz;

const QString kNaslovRadnika = QStringLiteral("Radnik");
// The first day of the pickers stands for "no date".
const QDate kBezDatumaRadnika(1899, 12, 30);

// The card's own controls of the person beside the shared ones; sex and marital status are
// option pairs.
const forma::PoljeForme kPoljaOsobeRadnika[] = {
    {"lblMZ", "Mz_Id", Prikaz::Kako, "Mz_NAZIV"},
    {"txtemail", "Fl_Email"},
};

// The employment's controls and columns; the initial seniority in months shows as years and
// months.
const forma::PoljeForme kPoljaKarticeRadnika[] = {
    {"txtRedBr", "Rad_Red_Br"},
    {"dtZaposlenja", "Rad_Od"},
    {"dtpDo", "Rad_Do"},
    {"txtOsnovPrestanka", "Rad_Osnov_Prestanka"},
    {.kontrola = "txtRadniStazG", .kolona = "Rad_Radni_Staz", .jedinica = 12},
    {.kontrola = "txtRadniStazM", .kolona = "Rad_Radni_Staz", .jedinica = 1, .opseg = 12},
    {"txtRadniStazD", "Rad_Radni_Staz_Dani"},
    {"txtRadniStazProcenat", "Rad_Procenat_Staza"},
    {"lblRadnoMesto", "Rm_Id", Prikaz::Kako, "Rm_NAZIV"},
    {"lblStatusRadnika", "Sr_Id", Prikaz::Kako, "Sr_NAZIV"},
    {"lblSS", "Ss_Id", Prikaz::Kako, "Ss_NAZIV"},
    {"lblSSS", "Sss_Id", Prikaz::Kako, "Sss_NAZIV"},
    {"lblOrgJed", "Oj_Id", Prikaz::Kako, "Oj_Naziv"},
    {"lblPJKomitenta", "Pj_Id", Prikaz::Kako, "Pj_Naziv"},
    {"chkOsnivac", "Rad_Osnivac"},
    {"txtPrijavljenoSati", "Rad_Prijavljeno_Sati"},
    {"txtPredefinisaniBrojSati", "Rad_Predefinisani_Broj_Sati"},
    {"chkRadiUViseFirmi", "Rad_Radi_U_Vise_Firmi"},
    {"lblPrethodnaFirma", "Pl_Id_Prethodna_Firma", Prikaz::Kako, "PrethodnaFirma"},
    {"dtpDatumPrethodnogPrestanka", "Rad_Datum_Prethodnog_Prestanka"},
    {"chkOdredjenoVreme", "Rad_Odredjeno_Vreme"},
    {"txtLBR", "Rad_LBR"},
    {"txtGodisnjiOdmor", "Rad_Godisnji_Odmor"},
    {"txtSifKart", "Rad_Sif_Kart"},
    {"chkLKV", "Rad_LKV"},
    {"txtProcenatInvalidnosti", "Rad_Procenat_Invalidnosti"},
    {"txtDodatakNaZvanje", "Rad_Dodatak_Na_Zvanje"},
    {"txtDodatakZaUslove", "Rad_Dodatak_Za_Uslove"},
    {"txtKUPMesecniUlog", "Rad_KUP_Mesecni_Ulog"},
    {"txtKUPStanje", "Rad_KUP_Stanje"},
    {"txtZivotnoOsiguranje", "Rad_Zivotno_Osiguranje"},
    {"txtStartniOsnov", "Rad_Startni_Osnov"},
    {"txtNetoOsnovica", "Rad_Neto_Osnovica"},
    {"txtBrutoOsnovica", "Rad_Bruto_Osnovica"},
    {"txtAlimentacijaIznos", "Rad_Alimentacija_Iznos"},
    {"txtAlimentacijaProcenat", "Rad_Alimentacija_Procenat"},
    {"chkOpstinskiSamodoprinos", "Rad_Opstinski_Samodoprinos"},
    {"chkMesniSamodoprinos", "Rad_Mesni_Samodoprinos"},
    {"txtSindikalnaClanarina", "Rad_Sindikalna_Clanarina"},
    {"chkDoprinosi80", "Rad_Doprinosi_80"},
    {"chkDoprinosi100", "Rad_Doprinosi_100"},
    {"chkMladjiOd30", "Rad_Mladji_Od_30"},
    {"chkPripravniciDo30", "Rad_Pripravnik_Do_30"},
    {"chkInvalidi", "Rad_Invalid"},
    {"chkBezPoreza", "Rad_Bez_Poreza"},
    {"chkPenzioner", "Rad_Penzioner"},
    {"chkPrivPovPoslovi", "Rad_Priv_Pov_Poslovi"},
};

// The three ids lead the copy and are absent from the grid's columns below. Dec_Id must stay in
// it, because deleting a child reads it from the current row. The column order matters too:
// napuniDecu addresses Fl_Prezime as column 3.
const forma::PoljeKopije kPoljaDece[] = {
    {"Dec_Id", AdoTip::adInteger, 4},
    {"Fl_Id_Roditelj", AdoTip::adInteger, 4},
    {"Fl_Id_Dete", AdoTip::adInteger, 4},
    {"Fl_Prezime", AdoTip::adVarWChar, 100, "FL_PREZIME"},
    {"Fl_Ime", AdoTip::adVarWChar, 100, "FL_IME"},
    {"Fl_Datum_Rodjenja", AdoTip::adDate, 8, "FL_Datum_Rodjenja"},
};
const forma::KolonaGrida kKoloneDece[] = {
    {"Fl_Prezime", "Prezime"}, {"Fl_Ime", "Ime"}, {"Fl_Datum_Rodjenja", "Datum ro|enja"}};

using forma::Celija;
// The bank is a button cell, the number is edited in place and the other four are switches.
// KontaktiOsobe receives this table together with the one for phones.
const forma::KolonaGrida kKoloneRacunaRadnika[] = {
    {"Banka", "Banka", Celija::Dugme},
    {"Tr_Broj", "Broj", Celija::Izmena},
    {"Za_Platu", "Za platu", Celija::Prekidac},
    {"Tr_Knjizica", "Knji`ica", Celija::Prekidac},
    {"Tr_Podracun", "Podra~un", Celija::Prekidac},
    {"Tr_Posebna_Isplata", "Posebna isplata", Celija::Prekidac}};
// Only the number and the note are marked for editing; the type of phone keeps the default kind of
// cell.
const forma::KolonaGrida kKoloneTelefonaRadnika[] = {{"Tt_Naziv", "Tip telefona"},
                                                     {"Tel_Broj", "Broj", Celija::Izmena},
                                                     {"Tel_Napomena", "Napomena", Celija::Izmena}};

// The object name is what ties the box to its row in the field tables, so it must match the name
// there exactly. The box has no parent until a layout takes it over.
QCheckBox* potvrda(const char* ime, const char* natpis = "") {
    auto* c = new QCheckBox(QString::fromUtf8(natpis));
    c->setObjectName(QLatin1String(ime));
    return c;
}

// Option buttons are not in the field tables, so podrazumevano, ucitaj and upisi handle them
// through their members.
QRadioButton* opcija(const char* ime, const char* natpis) {
    auto* o = new QRadioButton(QString::fromUtf8(natpis));
    o->setObjectName(QLatin1String(ime));
    return o;
}

// Controls side by side, each followed by its note.
QWidget* uRedu(std::initializer_list<std::pair<QWidget*, const char*>> delovi) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // A null control or an empty note is skipped, so a part may consist of either one alone. The
    // option pairs, for instance, pass empty notes.
    for (const auto& [kontrola, napomena] : delovi) {
        if (kontrola) l->addWidget(kontrola);
        if (napomena && *napomena) l->addWidget(new QLabel(QString::fromUtf8(napomena)));
    }
    // The stretch takes up the spare width and keeps the controls together at the left.
    l->addStretch();
    return w;
}

VezaPolje::Izbor izborMesta() { return {QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV"}; }

}  // namespace

// Builds the controls without reading any data; Procitaj fills them. The names given here must
// agree with the field tables and with the lookups in podrazumevano and proveri, which use the
// found control without testing it for null.
F_Radnici_Det::F_Radnici_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Radnici_Det"), QStringLiteral(" Fizicko lice - radnik"), parent) {
    // A reference field whose "..." clears a choice and chooses for an empty one; `uvek`: it
    // always chooses.
    const auto veza = [this](const char* natpis, const char* dugme, VezaPolje::Izbor izbor,
                             bool uvek = false) {
        auto* v = new VezaPolje(natpis, dugme, std::move(izbor), this);
        v->naKlik(uvek ? VezaPolje::Radnja::Izaberi : VezaPolje::Radnja::IzaberiIliObrisi);
        return v;
    };
    // All date fields share one empty value, so an untouched date means the same thing in each of
    // them.
    const auto datum = [](const char* ime) {
        return new DatumPolje(QLatin1String(ime), kBezDatumaRadnika);
    };

    // Tab 0: the person.
    optMuski = opcija("optMuski", "Muški");
    optZenski = opcija("optZenski", "Ženski");
    optUBraku = opcija("optUBraku", "Da");
    optVanBraka = opcija("optVanBraka", "Ne");
    // Each group is exclusive, so one button of a pair tells the state of both. The first one
    // stands for true: upisi reads only optMuski and optUBraku, and ucitaj checks the other button
    // for false.
    for (auto [a, b] : {std::pair{optMuski, optZenski}, std::pair{optUBraku, optVanBraka}}) {
        auto* grupa = new QButtonGroup(this);
        grupa->addButton(a);
        grupa->addButton(b);
    }
    // Rows appear in the order of the calls, and zavrsi closes the form after the last one. The
    // two other row builders below follow the same pattern.
    RedoviForme o(frmOsn);
    o.red(QStringLiteral("Šifra:"), polje("txtSifra", 5));
    o.red(QStringLiteral("Prezime:"), polje("txtPrezime", 50));
    o.red(QStringLiteral("Ime roditelja:"), polje("txtImeOca", 30));
    o.red(QStringLiteral("Ime:"), polje("txtIme", 30));
    o.red(QStringLiteral("Mesto stanovanja:"), veza("lblMesto", "cmdMesto", izborMesta()));
    // With `true` the button goes straight to choosing, so a municipality once set can be replaced
    // but not emptied by it. The place of residence is required by proveri as well, but its button
    // can clear it; the save then stops until a new one is chosen.
    o.red(QStringLiteral("Opština:"),
          veza("lblOpstina", "cmdOpstina",
               {QStringLiteral("F_Opstine_Izbor"), "Ops_Id", "Ops_NAZIV"}, true));
    o.red(QStringLiteral("Mesna zajednica:"),
          veza("lblMZ", "cmdMZ", {QStringLiteral("F_MZ_Izbor"), "Mz_Id", "Mz_NAZIV"}));
    o.red(QStringLiteral("Adresa:"), polje("txtAdresa", 50));
    o.red(QStringLiteral("Datum rođenja:"), datum("dtpDatRodj"));
    o.red(QStringLiteral("Mesto rođenja:"),
          veza("lblMestoRodjenja", "cmdMestoRodjenja", izborMesta()));
    o.red(QStringLiteral("Matični broj:"), polje("txtMaticniBroj", 13));
    o.red(QStringLiteral("Broj lične karte:"), polje("txtBrojLK", 15));
    o.red(QStringLiteral("SUP:"), veza("lblSUP", "cmdSUP", izborMesta()));
    o.red(QStringLiteral("Telefon:"), polje("txtTel", 30));
    o.red(QStringLiteral("Mobilni:"), polje("txtMob", 30));
    o.red(QStringLiteral("E-mail:"), polje("txtemail", 100));
    o.red(QStringLiteral("Pol:"), uRedu({{optMuski, ""}, {optZenski, ""}}));
    o.red(QStringLiteral("Bračno stanje:"), uRedu({{optUBraku, ""}, {optVanBraka, ""}}));
    o.red(QStringLiteral("Napomena:"), polje("txtNapomena", 255));
    o.zavrsi();

    // Tab 1: the personnel data.
    auto* Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    RedoviForme r(Frame2);
    r.red(QStringLiteral("Evidencioni redni broj:"), polje("txtRedBr", 10));
    r.red(QStringLiteral("Datum zaposlenja:"), datum("dtZaposlenja"));
    r.red(QStringLiteral("Datum prestanka rada:"), datum("dtpDo"));
    r.red(QStringLiteral("Osnov prestanka rada:"), polje("txtOsnovPrestanka", 150));
    // The row's label is kept because ucitaj rewrites its text with the starting date of the
    // active firm. The three fields beside it hold years, months and days; years and months share
    // one column, days have their own.
    lblRadniStaz = r.red(QStringLiteral("Radni staž - početni:"),
                         uRedu({{polje("txtRadniStazG", 3), "god, "},
                                {polje("txtRadniStazM", 3), "mes. i"},
                                {polje("txtRadniStazD", 5), "dan,"}}));
    lblRadniStaz->setObjectName(QStringLiteral("lblRadniStaz"));
    // This label has no row in the field tables: it shows a computed result and is never read back
    // on saving.
    lblTrenutniStaz = new QLabel;
    lblTrenutniStaz->setObjectName(QStringLiteral("lblTrenutniStaz"));
    r.red(QString(), lblTrenutniStaz);
    r.red(QStringLiteral("Procenat priznavanja r. staža:"),
          uRedu({{polje("txtRadniStazProcenat", 10), "%"}}));
    r.red(QStringLiteral("Radno mesto:"),
          veza("lblRadnoMesto", "cmdRadnoMesto",
               {QStringLiteral("F_Radna_Mesta_Izbor"), "Rm_Id", "Rm_NAZIV"}));
    r.red(QStringLiteral("Status radnika:"),
          veza("lblStatusRadnika", "cmdStatusRadnika",
               {QStringLiteral("F_Status_Radnika_Izbor"), "Sr_Id", "Sr_NAZIV"}));
    r.red(QStringLiteral("Obrazovni profil:"),
          veza("lblSS", "cmdSS", {QStringLiteral("F_Skolska_Sprema_Izbor"), "Ss_Id", "Ss_NAZIV"}));
    // F__Izbor is told through its inputs which class to list and which column is the key. The
    // final `true` makes this field choose on every click, like the municipality.
    r.red(
        QStringLiteral("Stepen školske spreme:"),
        veza("lblSSS", "cmdSSS",
             {.forma = QStringLiteral("F__Izbor"),
              .id = "lngId",
              .naziv = "Sss_NAZIV",
              .ulazi = {{QStringLiteral("strImeKlase"), QStringLiteral("clsStepeniSkolskihSprema")},
                        {QStringLiteral("strPK"), QStringLiteral("Sss_Id")}},
              .nazivIzReda = true},
             true));
    r.red(QStringLiteral("Organizaciona jedinica:"),
          veza("lblOrgJed", "cmdOrgJed", {QStringLiteral("F_OJ_Izbor"), "Oj_Id", "Oj_Naziv"}));
    // The business units of the active firm's own legal person.
    auto* pj = new VezaPolje("lblPJKomitenta", "cmdPJKomitenta",
                             {QStringLiteral("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"}, this);
    // Handled by hand because the picker needs an input. The firm is looked up inside the handler,
    // at the click, and not once when the card is built. A field already set is only cleared; a
    // second click then chooses.
    pj->naKlik(this, [pj] {
        if (pj->id() != 0) return pj->obrisi();
        pj->izaberi("Pl_Id", PlIdAktivneFirme());
    });
    r.red(QStringLiteral("Poslovna jedinica:"), pj);
    r.red(QStringLiteral("Osnivač:"),
          uRedu({{potvrda("chkOsnivac"), "( Da li je radnik i osnivač preduzeća? ):"}}));
    r.red(QStringLiteral("Prijavljen na"),
          uRedu({{polje("txtPrijavljenoSati", 2),
                  "sati dnevno. (Za puno radno vreme unosi se 8 sati)"}}));
    r.red(QStringLiteral("Predefinisani broj sati mesečno:"), polje("txtPredefinisaniBrojSati", 5));
    r.red(QStringLiteral("Radi u više firmi?"), potvrda("chkRadiUViseFirmi"));
    auto* prethodna = new VezaPolje("lblPrethodnaFirma", "cmdPrethodnaFirma",
                                    {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"}, this);
    // This picker is called directly and returns its result, so the handler stores it itself. A
    // result without a positive id leaves the field empty, and the name passes through zaPrikaz
    // before it is shown.
    prethodna->naKlik(this, [prethodna] {
        if (prethodna->id() != 0) return prethodna->obrisi();
        const F_PL_Izbor::Rezultat firma = F_PL_Izbor::Izaberi();
        if (firma.Pl_Id > 0) prethodna->postavi(firma.Pl_Id, prethodna->zaPrikaz(firma.Pl_Naziv));
    });
    r.red(QStringLiteral("Prethodna firma:"), prethodna);
    r.red(QStringLiteral("Datum prestanka rada:"), datum("dtpDatumPrethodnogPrestanka"));
    r.red(QStringLiteral("Rad na određeno vreme:"), potvrda("chkOdredjenoVreme"));
    r.red(QStringLiteral("Lični broj radnika:"), polje("txtLBR", 30));
    r.red(QStringLiteral("Godišnji odmor:"), uRedu({{polje("txtGodisnjiOdmor", 5), "dana"}}));
    r.red(QStringLiteral("Šifra tač kartice:"), polje("txtSifKart", 20));
    r.red(QStringLiteral("LKV:"), potvrda("chkLKV"));
    r.red(QStringLiteral("Procenat invalidnosti:"), polje("txtProcenatInvalidnosti", 15));
    r.red(QStringLiteral("Dodatak na zvanje:"), polje("txtDodatakNaZvanje", 15));
    r.red(QStringLiteral("Dodatak za uslove:"), polje("txtDodatakZaUslove", 15));
    r.red(QStringLiteral("KUP - mesečni ulog:"), polje("txtKUPMesecniUlog", 15));
    r.red(QStringLiteral("KUP - stanje:"), polje("txtKUPStanje", 15));
    r.red(QStringLiteral("Životno osiguranje:"), polje("txtZivotnoOsiguranje", 15));
    r.zavrsi();

    // Tab 2: the payroll data.
    auto* Frame4 = new QGroupBox;
    Frame4->setObjectName(QStringLiteral("Frame4"));
    RedoviForme b(Frame4);
    b.red(QStringLiteral("Broj bodova:"), polje("txtStartniOsnov", 15));
    b.red(QStringLiteral("Neto osnovica:"), polje("txtNetoOsnovica", 15));
    b.red(QStringLiteral("Bruto osnovica:"), polje("txtBrutoOsnovica", 15));
    b.red(QStringLiteral("Alimentacija (iznos):"), polje("txtAlimentacijaIznos", 15));
    b.red(QStringLiteral("Alimentacija (procenat):"), polje("txtAlimentacijaProcenat", 15));
    b.red(QStringLiteral("Opštinski samodoprinos:"), potvrda("chkOpstinskiSamodoprinos"));
    b.red(QStringLiteral("Mesni samodoprinos:"), potvrda("chkMesniSamodoprinos"));
    b.red(QStringLiteral("Sindikalna članarina:"), polje("txtSindikalnaClanarina", 15));
    b.red(QStringLiteral("Doprinosi poslodavca na 80%:"),
          uRedu({{potvrda("chkDoprinosi80"), "( Za lica starija od 45 g. )"}}));
    b.red(QStringLiteral("Bez doprinosa poslodavca:"),
          potvrda("chkDoprinosi100", " Lica starija od 50 g."));
    b.red(QString(), potvrda("chkMladjiOd30", " Mladji od 30 g."));
    b.red(QString(), potvrda("chkPripravniciDo30", " Pripravnici do 30 g."));
    b.red(QString(), potvrda("chkInvalidi", " Invalidi"));
    b.red(QStringLiteral("Bez poreza:"), potvrda("chkBezPoreza"));
    b.red(QStringLiteral("Penzioner:"), potvrda("chkPenzioner"));
    b.red(QStringLiteral("Priv-pov poslovi:"), potvrda("chkPrivPovPoslovi"));
    b.zavrsi();

    // Tab 3: the children, each a person of its own linked to this one.
    deca_ = new RecordSetModel(this);
    // Whole rows are selected, since the delete button acts on a child and not on a single cell.
    grdDeca = forma::napraviGrid("grdDeca", deca_, kKoloneDece, QAbstractItemView::SelectRows);
    auto* Frame6 = new QGroupBox;
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* d = new QVBoxLayout(Frame6);
    d->addWidget(grdDeca);
    auto* dugmadDece = new QHBoxLayout;
    dugmadDece->addStretch();
    for (auto [ime, natpis, klik] :
         {std::tuple{"cmdDodajDete", "Dodaj ", &F_Radnici_Det::cmdDodajDete_Click},
          std::tuple{"cmdBrisiDete", "Briši", &F_Radnici_Det::cmdBrisiDete_Click}}) {
        auto* dugme = new QPushButton(QString::fromUtf8(natpis));
        dugme->setObjectName(QLatin1String(ime));
        // In a dialog an auto-default button can be pressed by Enter. Switching that off keeps
        // Enter in a field from adding or deleting a child.
        dugme->setAutoDefault(false);
        connect(dugme, &QPushButton::clicked, this, klik);
        dugmadDece->addWidget(dugme);
    }
    d->addLayout(dugmadDece);

    // Tabs 4 and 5: the accounts and the phones.
    kontakti_ = new KontaktiOsobe(this, {.koloneRacuna = kKoloneRacunaRadnika,
                                         .koloneTelefona = kKoloneTelefonaRadnika,
                                         .dodajRacun = "Dodaj tekući račun",
                                         .brisiRacun = "Briši tekući račun",
                                         .okvirTelefona = "Frame3",
                                         .zaposleni = true});

    // The order of the tabs is part of the logic: Procitaj hides and shows tabs 3 to 5 by index,
    // and Snimi opens tab 3, the children. A tab inserted before them requires both places to
    // change.
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(Frame2, QStringLiteral(" Podaci o radniku"));
    SSTab1->addTab(Frame4, QStringLiteral("Obračunski podaci"));
    SSTab1->addTab(Frame6, QStringLiteral("Podaci o deci"));
    SSTab1->addTab(kontakti_->okvirRacuna(), QStringLiteral("Tekući računi"));
    SSTab1->addTab(kontakti_->okvirTelefona(), QStringLiteral("Telefoni"));
    postaviTelo(SSTab1);
}

// ---- reading

void F_Radnici_Det::Procitaj() {
    // The tabs are shown again first, because the same card passes from adding to changing after a
    // successful save. Tab 0 is left out of the loop, as it is never hidden.
    for (int i = 1; i <= 5; ++i) SSTab1->setTabVisible(i, true);
    // This must come before ucitaj, which overwrites only what it finds. When there is no
    // employment yet, the proposals for it therefore remain on the card.
    podrazumevano();
    if (EditMod == 2) {
        // Children, accounts and phones hang off a saved person.
        for (int i = 3; i <= 5; ++i) SSTab1->setTabVisible(i, false);
        return;
    }
    ucitaj();
    napuniDecu();
    // Both ids are set before napuni is called. A person without an employment is passed on as -1,
    // whatever non-positive value Rad_Id holds.
    kontakti_->Fl_Id = Fl_Id;
    kontakti_->Rad_Id = Rad_Id > 0 ? Rad_Id : -1;
    kontakti_->napuni();
}

// Every field empty, then what a new person and a new employment propose.
void F_Radnici_Det::podrazumevano() {
    // Clearing covers all three tables, so nothing of an earlier reading stays behind when a
    // stored row is absent. The option pairs and the two seniority labels are outside the tables
    // and are reset at the end.
    for (const forma::PoljeForme& p : forma::kPoljaOsobe) forma::obrisi(*this, p);
    for (const forma::PoljeForme& p : kPoljaOsobeRadnika) forma::obrisi(*this, p);
    for (const forma::PoljeForme& p : kPoljaKarticeRadnika) forma::obrisi(*this, p);
    const auto tekst = [this](const char* ime, const QString& t) {
        findChild<QLineEdit*>(QLatin1String(ime))->setText(t);
    };
    // The next code and the next record number are only proposals in ordinary fields. What is
    // saved is the text found there when upisi reads the card.
    tekst("txtSifra", DajSledecuSifru(QStringLiteral("Fizicka_Lica"), QStringLiteral("Fl_Sifra"),
                                      {}, 5, QString(), QString(), QStringLiteral("0"), true));
    tekst("txtRedBr", QString::number(DajSledeciBroj(QStringLiteral("Radi"),
                                                     QStringLiteral("Rad_Red_Br"), {}, true)));
    findChild<DatumPolje*>(QStringLiteral("dtZaposlenja"))
        ->postavi(QDateTime(Sat::danas(), QTime(0, 0)));
    // These proposals already pass the checks in proveri: 100 lies within 0 to 100 percent, 8
    // within 1 to 8 hours and 0 within 0 to 744. The hours need a proposal, since an empty field
    // counts as 0 and would be refused.
    tekst("txtRadniStazProcenat", QStringLiteral("100"));
    tekst("txtPrijavljenoSati", QStringLiteral("8"));
    tekst("txtPredefinisaniBrojSati", QStringLiteral("0"));
    optMuski->setChecked(true);
    optUBraku->setChecked(true);
    // Takes away the firm's date that an earlier ucitaj may have put into this label.
    lblRadniStaz->setText(QStringLiteral("Radni staž - početni:"));
    lblTrenutniStaz->clear();
}

// Loads in two steps, the person by Fl_Id and then the employment by Rad_Id. Each step leaves the
// proposals in place when it has no row to show.
void F_Radnici_Det::ucitaj() {
    if (Rad_Id == 0 && Fl_Id == 0) return;
    fl_.Vidi(Fl_Id);
    if (ImaTekuciSlog(fl_.rsJedno)) {
        const FizickoLice z = FizickoLice::izReda(fl_.rsJedno);
        for (auto polja :
             {forma::kPoljaOsobe, std::span<const forma::PoljeForme>(kPoljaOsobeRadnika)})
            forma::prikazi(*this, polja, kFizickoLice, z, &fl_.rsJedno);
        (z.blnPol ? optMuski : optZenski)->setChecked(true);
        (z.blnBracnoStanje ? optUBraku : optVanBraka)->setChecked(true);
    }
    // A person from the register may have no employment yet. The card then shows the stored person
    // beside a proposed employment, and upisi will add the latter.
    if (Rad_Id < 1) return;
    radi_.Vidi(Rad_Id);
    if (!ImaTekuciSlog(radi_.rsJedno)) return;
    // Each field takes its value from the Radi object, while the row itself is passed along for
    // the names of the referenced records, such as Rm_NAZIV, which the table lists beside the ids.
    forma::prikazi(*this, kPoljaKarticeRadnika, kRadi, Radi::izReda(radi_.rsJedno), &radi_.rsJedno);

    clsKomitent firma;
    firma.Vidi(sesija().lngKomId);
    const QDateTime pocetak =
        ImaTekuciSlog(firma.rsJedno)
            ? DajDatumPolja(firma.rsJedno.value(QStringLiteral("Kom_Datum_Pocetka")))
            : QDateTime();
    // A firm that started on 1 April 2004 gives "Radni staž - početni:01.04.04.g.", which tells
    // the user the day to which the entered seniority refers.
    lblRadniStaz->setText(QStringLiteral("Radni staž - početni:") +
                          pocetak.date().toString(QStringLiteral("dd.MM.yy")) +
                          QStringLiteral(".g."));
    // The seniority is computed up to today at midnight from the stored employment. Edits on the
    // card do not change this text until the card is read again.
    lblTrenutniStaz->setText(
        clsRadi::TekstStaza(radi_.DajStaz(Rad_Id, QDateTime(Sat::danas(), QTime(0, 0)))));
}

// ---- checks and saving

QString F_Radnici_Det::proveri() const {
    // Trimming makes a field that holds only spaces count as empty in the required checks.
    const auto t = [this](const char* ime) {
        return findChild<QLineEdit*>(QLatin1String(ime))->text().trimmed();
    };
    // A reference field keeps the chosen id in the label's Tag property. A missing, empty or
    // non-numeric Tag converts to 0 and counts as not chosen, so the visible name plays no part in
    // the check.
    const auto izabran = [this](const char* ime) {
        return findChild<QLabel*>(QLatin1String(ime))
                   ->property("Tag")
                   .toString()
                   .trimmed()
                   .toInt() != 0;
    };
    // A whole number (empty counts as 0) from `od` to `do_`.
    const auto ceo = [&](const char* ime, double od = std::numeric_limits<int>::min(),
                         double do_ = std::numeric_limits<int>::max()) {
        // The form of the text is tested before it is converted, so letters fail here and never
        // reach the comparison. Both limits are inclusive, and without given limits the value must
        // still fit an int.
        if (!JeCeoBroj(t(ime))) return false;
        const double v = TekstUBroj(t(ime));
        return v >= od && v <= do_;
    };
    // The same test for numbers that may have decimals. The default limits are wide and include
    // negative values, so only a row with its own limits, such as 0 to 100, narrows them.
    const auto broj = [&](const char* ime, double od = -1e15, double do_ = 1e15) {
        if (!JeBroj(t(ime))) return false;
        const double v = TekstUBroj(t(ime));
        return v >= od && v <= do_;
    };
    // The array evaluates every check when it is built, and the loop below reports only the first
    // one that failed, so the order of the rows decides which message the user sees. Months stop
    // at 11 because twelve are a year: both fields go into one column of months, where 2 years and
    // 7 months make 31, and the largest accepted entry, 60 years and 11 months, makes 731.
    const std::pair<bool, const char*> provere[] = {
        {!t("txtSifra").isEmpty(), "[ifru niste uneli !"},
        {!t("txtPrezime").isEmpty(), "Prezime niste uneli !"},
        {!t("txtIme").isEmpty(), "Ime niste uneli !"},
        {izabran("lblRadnoMesto"), "Radno mesto niste uneli !"},
        {izabran("lblSSS"), "Stepen {kolske spreme niste uneli !"},
        {izabran("lblMesto"), "Mesto niste uneli !"},
        {izabran("lblOpstina"), "Op{tinu niste uneli !"},
        {!t("txtMaticniBroj").isEmpty(), "Mati~ni broj niste uneli !"},
        {ceo("txtRadniStazG"), "Godine radnog sta`a niste dobro uneli !"},
        {ceo("txtRadniStazM"), "Mesece radnog sta`a niste dobro uneli !"},
        {ceo("txtRadniStazG", 0, 60), "Godine radnog sta`a niste dobro uneli !"},
        {ceo("txtRadniStazM", 0, 11), "Mesece radnog sta`a niste dobro uneli !"},
        {ceo("txtStartniOsnov"), "Startni osnov niste dobro uneli !"},
        {ceo("txtDodatakNaZvanje"), "Dodatak na zvanje niste dobro uneli !"},
        {ceo("txtDodatakZaUslove"), "Dodatak na uslove niste dobro uneli !"},
        {ceo("txtPrijavljenoSati", 1, 8), "Prijavljeno sati niste dobro uneli !"},
        {broj("txtAlimentacijaIznos"), "Iznos alimentacije niste dobro uneli !"},
        {broj("txtAlimentacijaProcenat"), "Procenat alimentacije niste dobro uneli !"},
        {broj("txtSindikalnaClanarina"), "Sindikalnu ~lanarinu niste dobro uneli !"},
        {broj("txtZivotnoOsiguranje"), "@ivotno osiguranje niste dobro uneli !"},
        {broj("txtProcenatInvalidnosti"), "Procenat invalidnosti niste dobro uneli !"},
        {broj("txtKUPMesecniUlog"), "Ulog u KUP niste dobro uneli !"},
        {broj("txtKUPStanje"), "Stanje KUP niste dobro uneli !"},
        {!findChild<DatumPolje*>(QStringLiteral("dtZaposlenja"))->jePrazan(),
         "Datum zaposlenja niste dobro uneli !"},
        // The values the procedures take only as whole numbers, or as numbers, in their ranges.
        {ceo("txtRadniStazD", 0), "Dane radnog sta`a niste dobro uneli !"},
        {broj("txtRadniStazProcenat", 0, 100),
         "Procenat priznavanja radnog sta`a niste dobro uneli !"},
        {ceo("txtGodisnjiOdmor", 0), "Godi{nji odmor niste dobro uneli !"},
        {ceo("txtRedBr", 0), "Evidencioni redni broj niste dobro uneli !"},
        {ceo("txtPredefinisaniBrojSati", 0, 744), "Predefinisani broj sati niste dobro uneli !"},
        {broj("txtNetoOsnovica"), "Neto osnovicu niste dobro uneli !"},
        {broj("txtBrutoOsnovica"), "Bruto osnovicu niste dobro uneli !"},
    };
    for (const auto& [prolazi, poruka] : provere)
        if (!prolazi) return QLatin1String(poruka);
    // An empty text means that every check passed; Snimi treats any other text as the message to
    // show.
    return {};
}

// Checks, writes, and then either closes the card or continues with it. Nothing is written while a
// check fails, and the card stays open with the entries as typed.
void F_Radnici_Det::Snimi() {
    if (const QString greska = proveri(); !greska.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovRadnika, greska);
    // Remembered before saving, because EditMod is set to 1 further down for a person just added.
    const bool dodaje = EditMod == 2;
    if (!upisi()) {
        if (dodaje)
            modOpsti::PrikaziGresku(QStringLiteral("Fizicko lice"),
                                    QStringLiteral("Greska pri unosu"));
        return;
    }
    // A change, and an employment given to a person of the persons register, close the card.
    if (!dodaje) return accept();
    // upisi has set both ids by now, so the new worker can be reopened as a change. Procitaj then
    // loads the stored rows and shows the tabs that were hidden, and the card moves on to the
    // children. The mode must change first, or Procitaj would propose a new worker again.
    EditMod = 1;
    Procitaj();
    SSTab1->setCurrentIndex(3);
}

// Collects the card into two new objects and stores them together. Returns true only after the
// commit; every other way out leaves Fl_Id and Rad_Id as they were, so another attempt takes the
// same path.
bool F_Radnici_Det::upisi() {
    FizickoLice osoba;
    for (auto polja : {forma::kPoljaOsobe, std::span<const forma::PoljeForme>(kPoljaOsobeRadnika)})
        forma::procitaj(*this, polja, kFizickoLice, osoba);
    osoba.blnPol = optMuski->isChecked();
    osoba.blnBracnoStanje = optUBraku->isChecked();
    // Saving through this card marks the person as employed, including one taken from the persons
    // register.
    osoba.blnZaposlen = true;
    // A birth date is stored as a day alone, without a time of day.
    osoba.dtDatumRodjenja = DatumBezVremena(osoba.dtDatumRodjenja);
    if (osoba.lngMesId == 0) osoba.lngMesId = -1;
    // This value stays for a new person. For a change it is replaced below by the stored employer.
    osoba.lngPlIdFirma = -1;
    Radi rad;
    // The two seniority fields are added up into the single column of months here, the reverse of
    // how they are shown.
    forma::procitaj(*this, kPoljaKarticeRadnika, kRadi, rad);
    rad.lngTrId = -1;
    try {
        // The person and the employment belong to one transaction: without it, a failure at the
        // second step would leave a new person without the employment.
        Transakcija t;
        // 0 means not saved. It remains if the person's row is no longer found or if the change is
        // refused, and the test below then rejects everything.
        int flId = 0;
        if (EditMod == 2) {
            flId = fl_.Dodaj(osoba);
        } else {
            // The health insurance number and the employer are not on the card: a change keeps
            // them as stored.
            fl_.Vidi(Fl_Id);
            // The object starts empty, so whatever the card does not show must be copied from the
            // stored row before Izmeni. A new column without a control needs a line here too, or a
            // change would replace its value with the default.
            if (ImaTekuciSlog(fl_.rsJedno)) {
                const FizickoLice sacuvano = FizickoLice::izReda(fl_.rsJedno);
                osoba.strLBO = sacuvano.strLBO;
                osoba.lngPlIdFirma = sacuvano.lngPlIdFirma;
                if (fl_.Izmeni(Fl_Id, osoba)) flId = Fl_Id;
            }
        }
        if (flId < 1) {
            t.Odbaci();
            return false;
        }
        // The employment can be linked only now, because a new person gets an id from Dodaj.
        rad.lngFlId = flId;
        // Three outcomes: without an employment one is added and its new id is used; a successful
        // change keeps Rad_Id; a refused change gives 0 and leads to the rejection below.
        const int radId = Rad_Id < 1 ? radi_.Dodaj(rad) : (radi_.Izmeni(Rad_Id, rad) ? Rad_Id : 0);
        if (radId < 1) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        // The card takes over the ids only after the commit, so it never holds the id of a row
        // that was rejected.
        Fl_Id = flId;
        Rad_Id = radId;
        return true;
    } catch (const Greska& g) {
        // The transaction object is declared inside the try block and is already destroyed when
        // this message appears, so it does not stay open while the user reads.
        modOpsti::PrijaviGresku(g, QStringLiteral("F_Radnici_Det"), QStringLiteral("Snimi"));
        return false;
    }
}

// ---- children

void F_Radnici_Det::napuniDecu() {
    // Reads the children again from the database and replaces the grid's copy, so the list shows
    // what is stored after each addition or deletion.
    fl_.IzlistajDecu(Fl_Id);
    deca_->postavi(forma::prepisi(fl_.rsDeca, kPoljaDece));
    // Column 3 is Fl_Prezime, the first one shown after the three ids. Making a cell of row 0
    // current gives the delete button a row to act on; an empty list is left without one.
    if (deca_->rowCount() > 0) grdDeca->setCurrentIndex(deca_->index(0, 3));
}

// Links an existing person as a child and stores the link at once, independently of Snimi: closing
// the card without saving does not undo it. The tab is hidden for a new worker, so Fl_Id is
// already set here.
void F_Radnici_Det::cmdDodajDete_Click() {
    if (!modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    const int dete = F_FL_Izbor::Izaberi().Fl_Id;
    // No positive id means that nobody was chosen, and the list stays as it is.
    if (dete <= 0) return;
    fl_.DodajDete(Fl_Id, dete);
    napuniDecu();
}

// Like adding, this takes effect at once. The row is tested first, so without a current child
// there is neither a check of rights nor a question.
void F_Radnici_Det::cmdBrisiDete_Click() {
    const QModelIndex i = grdDeca->currentIndex();
    if (!i.isValid() || i.row() >= deca_->rowCount()) return;
    if (!modOpsti::ProveriPravo(PravoKomande::Izmeni)) return;
    // Only an explicit yes continues; any other result of the question keeps the child.
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Dete"),
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    RecordSet rs = deca_->recordSet();
    // The bookmark ties the grid's row to its record, so the values read next belong to the child
    // the user sees selected.
    rs.setBookmark(deca_->bookmark(i.row()));
    // Dec_Id identifies the link between parent and child. Fl_Id_Dete, the id of the child as a
    // person, is a different number and must not be passed here.
    fl_.BrisiDete(rs.value(QStringLiteral("Dec_Id")).toInt());
    napuniDecu();
}

}  // namespace zorel
