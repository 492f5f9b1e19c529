/*
 * Shows and edits one legal person on a card of seven tabs. Procitaj opens it by EditMod: 0 views,
 * 1 changes, 2 adds. The general fields are written together by Snimi, while a list row is written
 * as soon as its cell is committed or its button is used, so closing the card does not undo list
 * changes. The lists show local copies: after a button, an add or a delete the list is read again
 * and nadji puts the cursor back. The lists hang on Pl_Id, so a new partner has to be saved before
 * they appear.
 */
#include "masterdata/partneri/F_PL_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/KassaSkontoOkvir.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/modStampa.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Message texts and grid captions write the Serbian letters with 7-bit signs, such as "Mati~na"
// for "Matična", while the form's labels use the real letters. A new text should follow the texts
// that go through the same call.
const QString kNaslovPLDet = QStringLiteral("Pravno lice");
const QString kMaticna = QStringLiteral("Mati~na firma");
// The first day of the picker stands for "no date".
const QDate kBezDatumaPLDet(1899, 12, 30);
// Limits the code box and is also the width handed to the code proposal, so the two cannot drift
// apart.
constexpr int kDuzinaSifrePLDet = 5;  // Pl_Sifra

using forma::Celija;
using forma::KolonaGrida;
using forma::PoljeKopije;
using forma::Prikaz;

using AdoTip::adBoolean;
using AdoTip::adInteger;
using AdoTip::adVarWChar;

// Describes the local copy, not the grid: ids that no column shows are kept here for the later
// writes. The fourth value gives the source's spelling where it differs. Fl_Naziv is put together
// in napuniVlasnike.
const std::vector<PoljeKopije> kPoljaVlasnika = {
    {"Vl_Id", adInteger, 4, "VL_Id"}, {"Pl_Id", adInteger, 4},       {"Fl_Id", adInteger, 4},
    {"Vl_Red_Br", adInteger, 4},      {"Fl_Naziv", adVarWChar, 150},
};
const std::vector<KolonaGrida> kKoloneVlasnika = {
    {"Vl_Red_Br", "Red.br.", Celija::Zakljucana},
    {"Fl_Naziv", "Prezime i ime", Celija::Zakljucana},
};

// Tr_Swift belongs here although the grid hides it, because snimiRacun sends the whole row.
// Without it, changing an account's number would lose its SWIFT.
const std::vector<PoljeKopije> kPoljaRacunaPLDet = {
    {"Tr_Id", adInteger, 4},     {"Bank_Id", adInteger, 4},    {"Tr_Red_Br", adInteger, 4},
    {"Banka", adVarWChar, 70},   {"Tr_Broj", adVarWChar, 30},  {"Tr_Za_Platu", adBoolean, 1},
    {"Tr_Iban", adVarWChar, 70}, {"Tr_Swift", adVarWChar, 70}, {"Tr_Za_Stampu", adBoolean, 1},
};
// The cell kind decides how a click is handled: Izmena cells are typed into, while Dugme and
// Prekidac cells end up in grdRacuni_ButtonClick.
const std::vector<KolonaGrida> kKoloneRacunaPLDet = {
    {"Tr_Red_Br", "Rbr", Celija::Izmena, true},
    {"Banka", "Banka", Celija::Dugme},
    {"Tr_Broj", "Broj", Celija::Izmena},
    {"Tr_Za_Platu", "Za platu", Celija::Prekidac, true},
    {"Tr_Iban", "IBAN", Celija::Izmena},
    {"Tr_Swift", "SWIFT", Celija::Skrivena},
    {"Tr_Za_Stampu", "Za {tampu", Celija::Prekidac, true},
};

// Fl_Id_Kontakt_Osoba is what gets saved; Fl_Naziv beside it is only the shown text and is built
// again on each read.
const std::vector<PoljeKopije> kPoljaTelefonaPLDet = {
    {"Tel_Id", adInteger, 4},
    {"Tt_Id", adInteger, 4},
    {"Fl_Id_Kontakt_Osoba", adInteger, 4},
    {"Tt_Naziv", adVarWChar, 30, "Tt_NAZIV"},
    {"Tel_Broj", adVarWChar, 30},
    {"Fl_Naziv", adVarWChar, 150},
    {"Tel_Napomena", adVarWChar, 70},
    {"Tel_Za_Stampu", adBoolean, 1},
};
// The type is locked because it is chosen once, when the phone is added.
const std::vector<KolonaGrida> kKoloneTelefonaPLDet = {
    {"Tt_Naziv", "Tip", Celija::Zakljucana},
    {"Tel_Broj", "Broj", Celija::Izmena},
    {"Fl_Naziv", "Kontakt osoba", Celija::Dugme},
    {"Tel_Napomena", "Napomena", Celija::Izmena},
    {"Tel_Za_Stampu", "Za {tampu", Celija::Prekidac, true},
};

// Oj_Id is the stored link and Oj_Naziv its shown text, so a change of unit has to set the id.
const std::vector<PoljeKopije> kPoljaEPoste = {
    {"Ep_Id", adInteger, 4},       {"Oj_Id", adInteger, 4},          {"Ep_Adresa", adVarWChar, 250},
    {"Oj_Naziv", adVarWChar, 250}, {"Ep_Napomena", adVarWChar, 250}, {"Ep_Za_Stampu", adBoolean, 1},
};
const std::vector<KolonaGrida> kKoloneEPoste = {
    {"Ep_Adresa", "Adresa", Celija::Izmena},
    {"Oj_Naziv", "Org. jed", Celija::Dugme},
    {"Ep_Napomena", "Napomena", Celija::Izmena},
    {"Ep_Za_Stampu", "Za {tampu", Celija::Prekidac, true},
};

// Mes_Id is kept beside the place's name because the name is display only; snimiPJ writes the id.
const std::vector<PoljeKopije> kPoljaPJ = {
    {"Pj_Id", adInteger, 4},        {"Mes_Id", adInteger, 4},
    {"Pj_Red_Br", adInteger, 4},    {"Mes_Naziv", adVarWChar, 150, "MES_NAZIV"},
    {"Pj_Adresa", adVarWChar, 150}, {"Pj_Naziv", adVarWChar, 250},
    {"Pj_Telefon", adVarWChar, 50}, {"Pj_Kontakt_Osoba", adVarWChar, 150},
};
const std::vector<KolonaGrida> kKolonePJ = {
    {"Pj_Red_Br", "Red br", Celija::Izmena, true},
    {"Mes_Naziv", "Mesto", Celija::Dugme},
    {"Pj_Adresa", "Adresa", Celija::Izmena},
    {"Pj_Naziv", "Naziv", Celija::Izmena},
    {"Pj_Telefon", "Telefon", Celija::Izmena},
    {"Pj_Kontakt_Osoba", "Kontakt osoba ", Celija::Izmena},
};

// The card's controls and the partner's fields.
const forma::PoljeForme kPoljaPLDet[] = {
    {"txtSifra", "Pl_Sifra"},
    {"txtStaraSifra", "Pl_Stara_Sifra"},
    {"txtNaziv", "Pl_Naziv", Prikaz::Unicode},
    {"txtNazivPun", "Pl_Naziv_Pun", Prikaz::Unicode},
    {"lblMesto", "Mes_Id", Prikaz::Kako, "MES_NAZIV"},
    {"lblOpstina", "Ops_Id", Prikaz::Kako, "Ops_NAZIV"},
    {"txtAdresa", "Pl_Adresa", Prikaz::Unicode},
    {"txtMaticniBroj", "Pl_Maticni_Broj"},
    {"txtRegBroj", "Pl_Registarski_Broj"},
    {"txtSifraDel", "Pl_Sifra_Delatnosti"},
    {"txtPIB", "Pl_PIB"},
    {"chkPDV", "Pl_PDV"},
    {"txtPDV", "Pl_PDV_Broj"},
    {"txtKontakt", "Pl_Kontakt_Osoba", Prikaz::Unicode},
    {"chkPoslovniPartner", "Pl_Poslovni_Partner"},
    {"lblVpl", "Vpl_Id", Prikaz::Kako, "Vpl_NAZIV"},
    {"lblVpr", "Vpr_Id", Prikaz::Kako, "Vpr_NAZIV"},
    {"lblTpl", "Tpl_Id", Prikaz::Kako, "Tpl_NAZIV"},
    {"lblStatus", "Spl_Id", Prikaz::Kako, "Spl_NAZIV"},
    {"txtemail", "Pl_EMail"},
    {"txtWeb", "Pl_Web"},
    {"txtSwift", "Pl_Swift"},
    {"txtUlica", "Pl_Ulica", Prikaz::Unicode},
    {"txtKucniBroj", "Pl_Kucni_Broj", Prikaz::Unicode},
    {"txtBrojStana", "Pl_Broj_Stana", Prikaz::Unicode},
    {"txtSprat", "Pl_Sprat", Prikaz::Unicode},
    {"txtNapomena", "Pl_Napomena", Prikaz::Unicode},
    {"dtpDatumOsnivanja", "Pl_Datum_Osnivanja"},
    {"dtpDatumRegistracije", "Pl_Datum_Registracije"},
    {"txtBrojRegistracije", "Pl_Broj_Registracije"},
    {"txtOsnivackiUlog", "Pl_Osnivacki_Ulog"},
    {"lblKorisnik", "Kor_Id", Prikaz::Kako, "Kor_Korisnicko_Ime"},
    {"chkPovezanoPL", "Pl_Povezano_PL"},
    {"txtRegBrZdrOs", "Pl_Reg_Br_Zdr_Os"},
    {"txtRokPlacanja", "Pl_Rok_Placanja", Prikaz::Kako, nullptr, "##,##0"},
    {"txtRabat", "Pl_Rabat", Prikaz::Kako, nullptr, "##,##0.00"},
};

// Gives an empty value for a field that the record set does not have, so callers can read optional
// columns without checking first.
QVariant vrednostPLDet(const RecordSet& rs, const QString& ime) {
    return rs.indeksPolja(ime) >= 0 ? rs.value(ime) : QVariant();
}

QDateEdit* napraviDatum(const char* ime) {
    return new DatumPolje(QLatin1String(ime), kBezDatumaPLDet);
}

// Trims what goes to the database from typed cells, so blanks around a number or an address are
// not stored.
QString tekstCeo(const QVariant& v) { return DajTekstPolja(v).trimmed(); }

// A whole number of a cell; empty or Null give 0.
int ceoPLDet(const QVariant& v) { return int(DajBrojPolja0(v)); }

}  // namespace

// Builds the controls, the tabs and the signal links but reads no data; Procitaj does that once
// Pl_Id and EditMod are set. Controls are created first because the rows, frames and tabs further
// down take the finished pointers.
F_PL_Det::F_PL_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_PL_Det"), QStringLiteral(" Pravno lice - detaljan pregled"),
             parent) {
    // Every box takes what the add and the change store.
    txtSifra = polje("txtSifra", kDuzinaSifrePLDet);
    txtStaraSifra = polje("txtStaraSifra", 100);
    txtNaziv = polje("txtNaziv", 150);
    txtNazivPun = polje("txtNazivPun", 300);
    // Each coded field names its chooser, the id property and the text field, and takes the
    // handler for its button. The id is what gets saved, the text is what is shown.
    lblMesto = new VezaPolje("lblMesto", "cmdMesto",
                             {QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV"}, this,
                             &F_PL_Det::cmdMesto_Click);
    lblOpstina = new VezaPolje("lblOpstina", "cmdOpstina",
                               {QStringLiteral("F_Opstine_Izbor"), "Ops_Id", "Ops_NAZIV"}, this,
                               &F_PL_Det::cmdOpstina_Click);
    txtAdresa = polje("txtAdresa", 150);
    txtMaticniBroj = polje("txtMaticniBroj", 20);
    txtRegBroj = polje("txtRegBroj", 20);
    txtSifraDel = polje("txtSifraDel", 15);
    txtPIB = polje("txtPIB", 50);
    chkPDV = new QCheckBox(QStringLiteral("(da li je pravno lice u sistemu PDV-a )"));
    chkPDV->setObjectName(QStringLiteral("chkPDV"));
    txtPDV = polje("txtPDV", 20);
    txtKontakt = polje("txtKontakt", 100);
    chkPoslovniPartner =
        new QCheckBox(QStringLiteral("(ukoliko je pravno lice kupac ili dobavljač )"));
    chkPoslovniPartner->setObjectName(QStringLiteral("chkPoslovniPartner"));
    lblVpl = new VezaPolje("lblVpl", "cmdVpl",
                           {QStringLiteral("F_PL_Izbor_Vrste"), "Vpl_Id", "Vpl_NAZIV"}, this,
                           &F_PL_Det::cmdVpl_Click);
    lblVpr = new VezaPolje("lblVpr", "cmdVpr",
                           {QStringLiteral("F_PL_Izbor_PodVrste"), "Vpr_Id", "Vpr_NAZIV"}, this,
                           &F_PL_Det::cmdVpr_Click);
    lblTpl = new VezaPolje("lblTpl", "cmdTpl",
                           {QStringLiteral("F_PL_Tipovi_Izbor"), "Tpl_Id", "Tpl_NAZIV"}, this,
                           &F_PL_Det::cmdTpl_Click);
    lblStatus =
        new VezaPolje("lblStatus", "cmdStatus",
                      {QStringLiteral("F_Status_Pravnog_Lica_Izbor"), "Spl_Id", "Spl_NAZIV"}, this,
                      &F_PL_Det::cmdStatus_Click);
    txtemail = polje("txtemail", 100);
    txtWeb = polje("txtWeb", 255);
    txtSwift = polje("txtSwift", 70);

    txtUlica = polje("txtUlica", 100);
    txtKucniBroj = polje("txtKucniBroj", 10);
    txtBrojStana = polje("txtBrojStana", 10);
    txtSprat = polje("txtSprat", 5);
    txtNapomena = polje("txtNapomena", 500);
    dtpDatumOsnivanja = napraviDatum("dtpDatumOsnivanja");
    dtpDatumRegistracije = napraviDatum("dtpDatumRegistracije");
    txtBrojRegistracije = polje("txtBrojRegistracije", 30);
    txtOsnivackiUlog = polje("txtOsnivackiUlog", 30);
    lblKorisnik =
        new VezaPolje("lblKorisnik", "cmdKorisnik",
                      {QStringLiteral("F_Korisnici_Izbor"), "Kor_Id", "Kor_Korisnicko_Ime"}, this,
                      &F_PL_Det::cmdKorisnik_Click);
    chkPovezanoPL = new QCheckBox;
    chkPovezanoPL->setObjectName(QStringLiteral("chkPovezanoPL"));
    txtRegBrZdrOs = polje("txtRegBrZdrOs", 30);
    txtRokPlacanja = polje("txtRokPlacanja", 10);
    txtRabat = polje("txtRabat", 20);

    const auto komanda = [this](const char* ime, const QString& natpis, void (F_PL_Det::*klik)()) {
        auto* b = new QPushButton(natpis);
        b->setObjectName(QLatin1String(ime));
        // Without this, Enter in a text box of the dialog could press one of these buttons and
        // start an add or a delete.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    // Tab 0: the general data.
    RedoviForme g(frmOsn);
    g.red(QStringLiteral("Šifra:"), txtSifra);
    g.red(QStringLiteral("Pomoćna šifra:"), txtStaraSifra);
    g.red(QStringLiteral("Naziv:"), txtNaziv);
    g.red(QStringLiteral("Naziv - pun:"), txtNazivPun);
    g.red(QStringLiteral("Mesto:"), lblMesto);
    g.red(QStringLiteral("Opština:"), lblOpstina);
    g.red(QStringLiteral("Puna adresa:"), txtAdresa);
    g.red(QStringLiteral("Matični broj:"), txtMaticniBroj);
    g.red(QStringLiteral("Registarski broj:"), txtRegBroj);
    g.red(QStringLiteral("Šifra delatnosti:"), txtSifraDel);
    g.red(QStringLiteral("PIB:"), txtPIB);
    g.red(QStringLiteral("PDV:"), chkPDV);
    g.red(QStringLiteral("PDV broj:"), txtPDV);
    g.red(QStringLiteral("Kontakt osoba:"), txtKontakt);
    g.red(QStringLiteral("Poslovni partner:"), chkPoslovniPartner);
    g.red(QStringLiteral("Vrsta pravnog lica:"), lblVpl);
    g.red(QStringLiteral("Vrsta preduzeća:"), lblVpr);
    g.red(QStringLiteral("Tip preduzeća:"), lblTpl);
    g.red(QStringLiteral("Status pravnog lica:"), lblStatus);
    g.red(QStringLiteral("E-mail:"), txtemail);
    g.red(QStringLiteral("Web:"), txtWeb);
    // The label is kept because prikaziSwift has to hide it together with its box.
    lblSwift = g.red(QStringLiteral("SWIFT:"), txtSwift);
    lblSwift->setObjectName(QStringLiteral("lblSwift"));

    // Tab 1: the additional data.
    frmDodatniPodaci = new QGroupBox;
    frmDodatniPodaci->setObjectName(QStringLiteral("frmDodatniPodaci"));
    RedoviForme d(frmDodatniPodaci);
    d.red(QStringLiteral("Ulica:"), txtUlica);
    d.red(QStringLiteral("Kućni broj:"), txtKucniBroj);
    d.red(QStringLiteral("Broj stana:"), txtBrojStana);
    d.red(QStringLiteral("Sprat:"), txtSprat);
    d.red(QStringLiteral("Napomena:"), txtNapomena);
    d.red(QStringLiteral("Datum osnivanja:"), dtpDatumOsnivanja);
    d.red(QStringLiteral("Datum registracije:"), dtpDatumRegistracije);
    d.red(QStringLiteral("Broj registracije:"), txtBrojRegistracije);
    d.red(QStringLiteral("Osnivački ulog:"), txtOsnivackiUlog);
    d.red(QStringLiteral("Odgovorni radnik:"), lblKorisnik);
    d.red(QStringLiteral("Povezano PL:"), chkPovezanoPL);
    d.red(QStringLiteral("Reg. broj zdr. os.:"), txtRegBrZdrOs,
          QStringLiteral("( za zdravstveno osiguranje )"));
    d.zavrsi();

    // The list tabs: a grid over a local copy, add and delete below it.
    const auto lista = [this](Lista& l, const char* grid, const std::vector<KolonaGrida>& kolone,
                              const char* kljuc) {
        // The model belongs to the form, and the key's name is stored in the list, so nadji and
        // the save handler can work on any list without knowing its table.
        l.model = new RecordSetModel(this);
        l.grid = forma::napraviGrid(grid, l.model, kolone);
        l.kljuc = QLatin1String(kljuc);
    };
    const auto strana = [](QVBoxLayout* v, QTableView* grid, QPushButton* a, QPushButton* b) {
        v->addWidget(grid);
        auto* d = new QHBoxLayout;
        d->addStretch();
        d->addWidget(a);
        d->addWidget(b);
        v->addLayout(d);
    };
    const auto okvir = [](const char* ime) {
        auto* o = new QGroupBox;
        o->setObjectName(QLatin1String(ime));
        return o;
    };

    lista(vlasnici_, "grdVlasnici", kKoloneVlasnika, "Vl_Id");
    // Owners are only added and deleted, so this list has neither a save handler nor a button
    // handler below.
    vlasnici_.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frmVlasnici = okvir("frmVlasnici");
    strana(new QVBoxLayout(frmVlasnici), vlasnici_.grid,
           komanda("cmdDodajVlasnika", QStringLiteral("Dodaj vlasnika"),
                   &F_PL_Det::cmdDodajVlasnika_Click),
           komanda("cmdBrisiVlasnika", QStringLiteral("Briši vlasnika"),
                   &F_PL_Det::cmdBrisiVlasnika_Click));

    lista(racuni_, "grdRacuni", kKoloneRacunaPLDet, "Tr_Id");
    frmTekuciRacuni = okvir("frmTekuciRacuni");
    strana(new QVBoxLayout(frmTekuciRacuni), racuni_.grid,
           komanda("cmdDodaj", QStringLiteral("Dodaj tekući račun"), &F_PL_Det::cmdDodaj_Click),
           komanda("cmdBrisi", QStringLiteral("Briši tekući račun"), &F_PL_Det::cmdBrisi_Click));

    // Phones and e-mails share one tab but remain two lists, each with its own model, key and
    // handlers.
    lista(telefoni_, "grdTelefoni", kKoloneTelefonaPLDet, "Tel_Id");
    lista(eposte_, "grdEPosta", kKoloneEPoste, "Ep_Id");
    frmTelefoni = okvir("frmTelefoni");
    auto* v = new QVBoxLayout(frmTelefoni);
    // These four buttons are kept as members because Procitaj disables them one by one, leaving
    // their frame enabled.
    cmdDodajTelefon = komanda("cmdDodajTelefon", QStringLiteral("Dodaj telefon"),
                              &F_PL_Det::cmdDodajTelefon_Click);
    cmdBrisiTelefon = komanda("cmdBrisiTelefon", QStringLiteral("Briši telefon"),
                              &F_PL_Det::cmdBrisiTelefon_Click);
    cmdDodajEmail =
        komanda("cmdDodajEmail", QStringLiteral("Dodaj e-poštu"), &F_PL_Det::cmdDodajEmail_Click);
    cmdBrisiEmail =
        komanda("cmdBrisiEmail", QStringLiteral("Briši e-poštu"), &F_PL_Det::cmdBrisiEmail_Click);
    strana(v, telefoni_.grid, cmdDodajTelefon, cmdBrisiTelefon);
    strana(v, eposte_.grid, cmdDodajEmail, cmdBrisiEmail);

    lista(pj_, "grdPJ", kKolonePJ, "Pj_Id");
    frmPJ = okvir("frmPJ");
    strana(new QVBoxLayout(frmPJ), pj_.grid,
           komanda("cmdDodajPL", QStringLiteral("Dodaj PJ-u"), &F_PL_Det::cmdDodajPL_Click),
           komanda("cmdBrisiPJ", QStringLiteral("Briši PJ-u"), &F_PL_Det::cmdBrisiPJ_Click));

    // A committed cell writes its row; a row the database refuses is read again.
    const auto izmene = [this](Lista& l, bool (F_PL_Det::*snimi)(int),
                               void (F_PL_Det::*napuni)(int)) {
        // The list is captured by reference, which holds because the lists are members of the form
        // and the connection ends with it.
        connect(l.model, &RecordSetModel::izmenjeno, this, [this, &l, snimi, napuni](int r, int) {
            RecordSet rs;
            if (!F_PL_Det::red(l, r, rs)) return;
            // The key is taken before the save, since the reload replaces the rows and needs it to
            // find the same one again.
            const int id = ceoPLDet(rs.value(l.kljuc));
            // Only a refused save reloads, which puts the stored values back in the cells. After a
            // successful one the grid already shows what was written, and the cursor is left
            // alone.
            if (!(this->*snimi)(r)) (this->*napuni)(id);
        });
    };
    izmene(racuni_, &F_PL_Det::snimiRacun, &F_PL_Det::napuniRacune);
    izmene(telefoni_, &F_PL_Det::snimiTelefon, &F_PL_Det::napuniTelefone);
    izmene(eposte_, &F_PL_Det::snimiEPostu, &F_PL_Det::napuniEPoste);
    izmene(pj_, &F_PL_Det::snimiPJ, &F_PL_Det::napuniPJ);
    // A click on a button cell is its cell button.
    const auto dugmad = [this](Lista& l, void (F_PL_Det::*klik)(int, const QString&)) {
        connect(l.grid, &QAbstractItemView::clicked, this, [this, &l, klik](const QModelIndex& i) {
            const QString polje = l.model->imePolja(i.column());
            // Toggles and cells that cannot be typed into count as buttons; a click on a text cell
            // does nothing here. Locked cells get through too, so the handlers must ignore fields
            // they do not know.
            if (l.model->jePrekidac(i.column()) || !(l.model->flags(i) & Qt::ItemIsEditable))
                (this->*klik)(i.row(), polje);
        });
    };
    dugmad(racuni_, &F_PL_Det::grdRacuni_ButtonClick);
    dugmad(telefoni_, &F_PL_Det::grdTelefoni_ButtonClick);
    dugmad(eposte_, &F_PL_Det::grdEPosta_ButtonClick);
    dugmad(pj_, &F_PL_Det::grdPJ_ButtonClick);

    // Tab 6: days to pay and the default rebate, then the cash-discount rules.
    frmUsloviPlacanja = okvir("frmUsloviPlacanja");
    auto* u = new QVBoxLayout(frmUsloviPlacanja);
    // The rows go into a layout without a parent widget, which is then placed in the frame's
    // column above the cash-discount rules.
    RedoviForme uslovi(new QGridLayout);
    uslovi.red(QStringLiteral("Rok plaćanja:"), txtRokPlacanja, QStringLiteral("(u danima)"));
    uslovi.red(QStringLiteral("Predefinisani rabat:"), txtRabat);
    u->addLayout(uslovi.grid());
    frmKassaSkonto = new KassaSkontoOkvir;
    // The name is read when the frame asks for it, so a name typed but not yet saved is used as
    // well.
    frmKassaSkonto->postaviNazivPartnera([this] { return txtNaziv->text(); });
    u->addWidget(frmKassaSkonto, 1);

    // The order of the tabs is part of the logic: Procitaj hides tabs 2 to 5, the four list tabs,
    // and posleIzmene jumps to tab 3, the accounts. Inserting or moving a tab means changing those
    // numbers.
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(frmDodatniPodaci, QStringLiteral("Dodatni podaci"));
    SSTab1->addTab(frmVlasnici, QStringLiteral("Vlasnici"));
    SSTab1->addTab(frmTekuciRacuni, QStringLiteral("Tekući računi"));
    SSTab1->addTab(frmTelefoni, QStringLiteral("Telefoni/E-pošta"));
    SSTab1->addTab(frmPJ, QStringLiteral("PJ-e"));
    SSTab1->addTab(frmUsloviPlacanja, QStringLiteral("Uslovi plaćanja"));
    postaviTelo(SSTab1);
}

F_PL_Det::~F_PL_Det() = default;

// ---- opening

void F_PL_Det::Procitaj() {
    // Shown again first because the same form can pass from add to change: Snimi calls this method
    // after a successful add, when these tabs are still hidden.
    for (int i = 2; i <= 5; ++i) SSTab1->setTabVisible(i, true);
    if (EditMod == 2) {
        ocisti();
        // The lists hang off a saved partner.
        for (int i = 2; i <= 5; ++i) SSTab1->setTabVisible(i, false);
    } else {
        // The general data come first; each list is then read by Pl_Id with no wanted id, so its
        // cursor starts on the first row.
        ucitaj();
        napuniVlasnike();
        napuniRacune();
        napuniTelefone();
        napuniEPoste();
        napuniPJ();
    }
    // EditMod 0 is view only. Disabling a whole frame also blocks its grid and buttons, which is
    // why the account and business unit handlers need no check of their own.
    const bool pregled = EditMod == 0;
    for (QWidget* w : {static_cast<QWidget*>(frmDodatniPodaci), static_cast<QWidget*>(frmVlasnici),
                       static_cast<QWidget*>(frmTekuciRacuni),
                       static_cast<QWidget*>(frmUsloviPlacanja), static_cast<QWidget*>(frmPJ)})
        w->setEnabled(!pregled);
    // Phones and e-mails stay browsable in view mode.
    for (QPushButton* b : {cmdDodajTelefon, cmdBrisiTelefon, cmdDodajEmail, cmdBrisiEmail})
        b->setEnabled(!pregled);
    // This stops typing only; clicks still arrive, so the two button handlers test EditMod
    // themselves.
    for (QTableView* t : {telefoni_.grid, eposte_.grid})
        t->setEditTriggers(pregled ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
    // Has to follow the filling of the card, because it depends on the kind of partner just shown.
    prikaziSwift();
    // The rules belong to a saved partner: the frame waits for the id.
    frmKassaSkonto->postaviPlId(Pl_Id);
}

// Serves a new partner and also ucitaj when there is no row to show. In both cases the card gets
// the defaults and a proposed code.
void F_PL_Det::ocisti() {
    PravnoLice novo;
    novo.blnPoslovniPartner = true;
    novo.dtDatumRegistracije = QDateTime(Sat::danas(), QTime(0, 0));
    // Must run before the two boxes are cleared, as it writes every field of the table, those two
    // included.
    forma::prikazi(*this, kPoljaPLDet, kPravnoLice, novo);
    // A new partner's capital and days to pay start empty.
    txtOsnivackiUlog->clear();
    txtRokPlacanja->clear();
    predloziSifru();
}

// Only works out the next code and reserves nothing, so two workstations can be offered the same
// one. Snimi calls it again after a failed add to find out whether that happened.
QString F_PL_Det::sledecaSifra() const {
    return DajSledecuSifru(QStringLiteral("Pravna_Lica"), QStringLiteral("Pl_Sifra"), {},
                           kDuzinaSifrePLDet, QString(), QString(), QStringLiteral("0"), true);
}

void F_PL_Det::predloziSifru() {
    const QString sifra = sledecaSifra();
    // Past the last five-digit code the proposal no longer fits the column.
    if (sifra.size() > kDuzinaSifrePLDet) {
        txtSifra->clear();
        return modOpsti::PrikaziGresku(kNaslovPLDet,
                                       QStringLiteral("Predlo`ena {ifra je du`a od 5 znakova !"));
    }
    txtSifra->setText(sifra);
    // Remembered so that Snimi can tell a proposed code from one the user typed.
    predlozenaSifra_ = sifra;
}

void F_PL_Det::ucitaj() {
    // An id of 0, a failed read and an empty result all end in the blank card. The tests run in
    // this order so that nothing is read for id 0 and no row is touched before the read.
    if (Pl_Id == 0 || !pl_.Vidi(Pl_Id) || !ImaTekuciSlog(pl_.rsJedno)) return ocisti();
    // The row itself is passed along with the structure because the coded fields also show a text,
    // such as MES_NAZIV, beside their id.
    forma::prikazi(*this, kPoljaPLDet, kPravnoLice, PravnoLice::izReda(pl_.rsJedno), &pl_.rsJedno);
}

void F_PL_Det::prikaziSwift() {
    // The kind with id 3 is treated as a bank. Hiding the box does not empty it, so a SWIFT
    // entered earlier is still there when the kind is changed back.
    const bool banka = lblVpl->id() == 3;
    lblSwift->setVisible(banka);
    txtSwift->setVisible(banka);
}

// Tells whether the card shows the user's own firm. The test for Pl_Id above 0 matters: a firm row
// without a Pl_Id reads as 0 and would otherwise match an unsaved partner.
bool F_PL_Det::sopstvena() const {
    const RecordSet& firma = clsKomitent::deljeni().rsJedno;
    return Pl_Id > 0 && ImaTekuciSlog(firma) &&
           ceoPLDet(vrednostPLDet(firma, QStringLiteral("Pl_Id"))) == Pl_Id;
}

// ---- coded fields

void F_PL_Det::cmdMesto_Click() { lblMesto->izaberi(); }

// The optional links use one call to choose or to clear. The place has only the choosing call,
// because proveri refuses a card without a place.
void F_PL_Det::cmdOpstina_Click() { lblOpstina->izaberiIliObrisi(); }

void F_PL_Det::cmdVpl_Click() {
    // Clearing the kind keeps the subkind.
    lblVpl->izaberiIliObrisi();
    // The SWIFT row depends on the kind, so it is shown or hidden again after each choice.
    prikaziSwift();
}

void F_PL_Det::cmdVpr_Click() {
    // A filled field is cleared by the click and no chooser opens; choosing another subkind takes
    // a second click.
    if (lblVpr->id() != 0) return lblVpr->obrisi();
    const int vrsta = lblVpl->id();
    // Subkinds are offered within a kind, so with no kind chosen the click does nothing.
    if (vrsta == 0) return;
    lblVpr->izaberi("Vpl_Id", vrsta);
}

void F_PL_Det::cmdTpl_Click() { lblTpl->izaberiIliObrisi(); }

void F_PL_Det::cmdStatus_Click() { lblStatus->izaberiIliObrisi(); }

void F_PL_Det::cmdKorisnik_Click() { lblKorisnik->izaberiIliObrisi(); }

// ---- saving

bool F_PL_Det::proveri() {
    // Shows the text and returns false, so each check below is a single line and the user sees
    // only the first problem found.
    const auto greska = [](const char* tekst) {
        modOpsti::PrikaziGresku(kNaslovPLDet, QLatin1String(tekst));
        return false;
    };
    if (txtSifra->text().isEmpty()) return greska("[ifru niste uneli !");
    if (lblMesto->id() == 0) return greska("Mesto niste uneli !");
    if (txtNaziv->text().isEmpty()) return greska("Naziv niste uneli !");
    if (!JeBroj(txtOsnivackiUlog->text())) return greska("Osniva~ki ulog niste dobro uneli !");
    // Days to pay are whole days, none or more; the rebate any number.
    const QString rok = txtRokPlacanja->text();
    // "30" and "0" pass; "-5" is whole but below zero and is refused.
    if (!JeCeoBroj(rok) || TekstUBroj(rok) < 0) return greska("Rok pla}anja niste dobro uneli !");
    if (!JeBroj(txtRabat->text())) return greska("Rabat niste dobro uneli !");
    return true;
}

void F_PL_Det::Snimi() {
    // Nothing is read from the card or written before all checks pass.
    if (!proveri()) return;
    if (!txtPIB->text().trimmed().isEmpty()) {
        // A tax number held by another partner is only reported and the save goes on. Comparing
        // with Pl_Id keeps a partner from being reported against itself.
        const int drugi = pl_.DajIDPoPIBu(txtPIB->text(), false);
        if (drugi > 0 && drugi != Pl_Id)
            modOpsti::PrikaziGresku(kNaslovPLDet, QStringLiteral("PIB ve} postoji !!!"));
    }

    PravnoLice z;
    // Reads through the same table that prikazi uses, so a field added to kPoljaPLDet is both
    // shown and saved.
    forma::procitaj(*this, kPoljaPLDet, kPravnoLice, z);
    if (EditMod == 2) {
        const int id = pl_.Dodaj(z);
        // Below 1 nothing was saved (0: the class has reported it): the add goes on.
        if (id < 1) {
            // Another workstation may have taken the proposed code first (the code is unique):
            // the next free code is then another one, and the card proposes it.
            const bool zauzeta = !predlozenaSifra_.isEmpty() && z.strSifra == predlozenaSifra_ &&
                                 sledecaSifra() != z.strSifra;
            // Suppose the card proposed 00124 and another workstation saved it first: the next
            // code is now 00125, so the code counts as taken. If the next code is still 00124, the
            // add failed for another reason and the code stays.
            if (id == -1 || zauzeta)
                modOpsti::PrikaziGresku(kNaslovPLDet, QStringLiteral("Greska pri unosu"));
            // Puts the new proposal in the box but does not save by itself; the user has to
            // confirm once more.
            if (zauzeta) predloziSifru();
            return;
        }
        // The id and the mode must change before Procitaj, which reads both: with the id set it
        // can load the lists, and in mode 1 it leaves their tabs visible.
        Pl_Id = id;
        EditMod = 1;
        // The reload changes which tabs are visible, so the user's tab is remembered and restored.
        // The card stays open after an add so that owners, accounts and phones can be entered.
        const int kartica = SSTab1->currentIndex();
        Procitaj();
        SSTab1->setCurrentIndex(kartica);
        return;
    }

    const bool ok = pl_.Izmeni(Pl_Id, z);
    modStampa::PostaviPodnozjeFirme();
    // A refused change keeps the card open with the typed values.
    if (!ok) return;
    // When the own firm was changed, the main part of the program must take over its new data, and
    // this comes before the card may close.
    if (sopstvena()) glavni::OsveziFirmu();
    posleIzmene();
}

// Closes the card after a change, with one exception: the own firm without any account gets a
// reminder, and a Yes keeps the card open on the accounts tab. The row count comes from the list
// on the card, so an account added a moment ago counts.
void F_PL_Det::posleIzmene() {
    if (sopstvena() && racuni_.model->rowCount() == 0) {
        modOpsti::PrikaziPoruku(2, 2, kMaticna,
                                QStringLiteral("Trebalo bi uneti i teku}i ra~un!!!"));
        if (modOpsti::PrikaziPoruku(3, 3, kMaticna, QStringLiteral("@elite li to sada uraditi?")) ==
            modOpsti::IzlazDa) {
            // Index 3 is the accounts tab, given by the order of the addTab calls.
            SSTab1->setCurrentIndex(3);
            return;
        }
    }
    accept();
}

// ---- lists

bool F_PL_Det::red(const Lista& l, int r, RecordSet& rs) {
    // Refuses -1, which tekuciRed returns for an empty list, so callers can pass its result
    // straight in.
    if (r < 0 || r >= l.model->rowCount()) return false;
    rs = l.model->recordSet();
    // The grid's row is turned into a record through its bookmark, because a sorted list does not
    // keep the records in their stored order. Button handlers change the row through this rs, and
    // the save methods then fetch it again by the same way.
    rs.setBookmark(l.model->bookmark(r));
    return true;
}

int F_PL_Det::tekuciRed(const Lista& l) {
    // With no current cell the first row counts as the current one, and an empty list gives -1.
    // Delete buttons therefore work without a selection, but only after the question in potvrdi.
    const QModelIndex i = l.grid->currentIndex();
    return i.isValid() && i.row() < l.model->rowCount() ? i.row()
                                                        : (l.model->rowCount() > 0 ? 0 : -1);
}

void F_PL_Det::nadji(Lista& l, int id, const QString& kolona) {
    // Starts from the first row, so an id that is 0 or no longer in the list still leaves the
    // cursor on a row.
    int r = l.model->rowCount() > 0 ? 0 : -1;
    if (id > 0) {
        RecordSet rs;
        for (int i = 0; i < l.model->rowCount(); ++i)
            if (red(l, i, rs) && ceoPLDet(rs.value(l.kljuc)) == id) r = i;
    }
    if (r < 0) return;
    int k = -1;
    for (int i = 0; i < l.model->columnCount() && !kolona.isEmpty(); ++i)
        if (l.model->imePolja(i).compare(kolona, Qt::CaseInsensitive) == 0) k = i;
    // When no column was asked for, or its name is unknown, the first visible one is taken; a
    // hidden cell could not be seen as current.
    if (k < 0)
        for (int i = 0; i < l.model->columnCount() && k < 0; ++i)
            if (!l.grid->isColumnHidden(i)) k = i;
    l.grid->setCurrentIndex(l.model->index(r, std::max(k, 0)));
}

// Works in the current row, so the caller must have placed the cursor with nadji first. The cell
// is made current before it is opened.
void F_PL_Det::urediCeliju(Lista& l, const QString& polje) {
    const QModelIndex i = l.grid->currentIndex();
    if (!i.isValid()) return;
    for (int k = 0; k < l.model->columnCount(); ++k)
        if (l.model->imePolja(k).compare(polje, Qt::CaseInsensitive) == 0) {
            l.grid->setFocus();
            l.grid->setCurrentIndex(l.model->index(i.row(), k));
            l.grid->edit(l.grid->currentIndex());
        }
}

// Callers test for a row before asking, so the user is not asked about deleting from an empty
// list.
bool F_PL_Det::potvrdi() {
    return modOpsti::PrikaziPoruku(3, 3, kNaslovPLDet, QStringLiteral("Jeste li sigurni?")) ==
           modOpsti::IzlazDa;
}

// -- owners

void F_PL_Det::napuniVlasnike(int id) {
    pl_.IzlistajVlasnike(Pl_Id);
    vlasnici_.model->postavi(forma::prepisi(
        pl_.rsVlasnici, kPoljaVlasnika, [](const RecordSet& rs, QVector<QVariant>& r) {
            const QVariant prezime = vrednostPLDet(rs, QStringLiteral("FL_PREZIME"));
            const QVariant ime = vrednostPLDet(rs, QStringLiteral("FL_IME"));
            // The shown name needs both parts; if either is NULL the cell stays empty instead of
            // showing half a name. Otherwise the two are joined with a blank and converted for
            // display.
            r[forma::indeks(kPoljaVlasnika, "Fl_Naziv")] =
                prezime.isNull() || ime.isNull()
                    ? QVariant()
                    : QVariant(modFont::UnicodeUWin(prezime.toString() + QLatin1Char(' ') +
                                                    ime.toString()));
        }));
    nadji(vlasnici_, id);
}

void F_PL_Det::cmdDodajVlasnika_Click() {
    const F_FL_Izbor::Rezultat osoba = F_FL_Izbor::Izaberi();
    // An id of 0 or less means that no person was chosen, and nothing is written.
    if (osoba.Fl_Id <= 0) return;
    // The ordinal is counted within this partner, by the Pl_Id condition, so each partner has its
    // own numbering.
    const int redBr = DajSledeciBroj(QStringLiteral("Vlasnici"), QStringLiteral("Vl_Red_Br"),
                                     {{QStringLiteral("Pl_Id"), Pl_Id}}, true);
    const int vlId = pl_.DodajVlasnika(Pl_Id, osoba.Fl_Id, redBr);
    // The new key puts the cursor on the added owner.
    napuniVlasnike(vlId);
}

void F_PL_Det::cmdBrisiVlasnika_Click() {
    RecordSet rs;
    // The order matters: rs is filled by red, and only then is the question asked and the key read
    // from it.
    if (!red(vlasnici_, tekuciRed(vlasnici_), rs) || !potvrdi()) return;
    pl_.BrisiVlasnika(ceoPLDet(rs.value(QStringLiteral("Vl_Id"))));
    napuniVlasnike();
}

// -- accounts

void F_PL_Det::napuniRacune(int id) {
    tekuciRacun_.Izlistaj(Pl_Id, 0);
    // The fields are copied as they come; unlike for owners and phones, no text has to be built.
    racuni_.model->postavi(forma::prepisi(tekuciRacun_.rsLista, kPoljaRacunaPLDet));
    nadji(racuni_, id);
}

namespace {
// Shared by the add and by the bank cell, so both offer banks only and without the chooser's own
// add and change.
F_PL_Izbor::Ulaz izborBanke() {
    F_PL_Izbor::Ulaz ulaz;
    ulaz.blnBanka = true;
    ulaz.dodaj = false;
    ulaz.izmeni = false;
    ulaz.naslov = QStringLiteral("Izbor banke");
    return ulaz;
}
}  // namespace

void F_PL_Det::cmdDodaj_Click() {
    const F_PL_Izbor::Rezultat banka = F_PL_Izbor::Izaberi(izborBanke());
    if (banka.Pl_Id <= 0) return;
    // The account is stored right away with an empty number, so it already has a key when the user
    // types the number; the committed cell then writes it through snimiRacun.
    const int trId = tekuciRacun_.Dodaj(banka.Pl_Id, Pl_Id, 0, QString(), 0);
    napuniRacune(trId);
    nadji(racuni_, trId, QStringLiteral("Banka"));
    // Moves from the bank to the number cell and opens it, so the user can type at once.
    urediCeliju(racuni_, QStringLiteral("Tr_Broj"));
}

bool F_PL_Det::snimiRacun(int r) {
    RecordSet rs;
    if (!red(racuni_, r, rs)) return false;
    const auto v = [&](const char* ime) { return rs.value(QLatin1String(ime)); };
    // The whole row is sent, not just the changed cell, so the columns not touched must still be
    // in the copy. Texts are trimmed and empty numbers go as 0.
    return tekuciRacun_.Izmeni(ceoPLDet(v("Tr_Id")), ceoPLDet(v("Bank_Id")), tekstCeo(v("Tr_Broj")),
                               false, 0, DajLogickoPolja(v("Tr_Za_Platu")), false, false,
                               ceoPLDet(v("Tr_Red_Br")), tekstCeo(v("Tr_Iban")),
                               tekstCeo(v("Tr_Swift")), DajLogickoPolja(v("Tr_Za_Stampu")));
}

void F_PL_Det::grdRacuni_ButtonClick(int r, const QString& polje) {
    RecordSet rs;
    if (!red(racuni_, r, rs)) return;
    // Read before anything is changed, as the reload at the end needs it to return to this
    // account.
    const int trId = ceoPLDet(rs.value(QStringLiteral("Tr_Id")));
    if (polje.compare(QLatin1String("Banka"), Qt::CaseInsensitive) == 0) {
        const F_PL_Izbor::Rezultat banka = F_PL_Izbor::Izaberi(izborBanke());
        if (banka.Pl_Id <= 0) return;
        // Only the id is set here; the bank's name arrives with the reload.
        rs.setValue(QStringLiteral("Bank_Id"), banka.Pl_Id);
        rs.Update();
        snimiRacun(r);
        // The list is read again whether or not the save went through, so the grid ends up showing
        // what the database holds.
        return napuniRacune(trId);
    }
    // This relies on the model's columns following the fields of the copy, so a field's index is
    // also its column. Any field that is not a toggle ends here without a write.
    if (!racuni_.model->jePrekidac(rs.indeksPolja(polje))) return;
    rs.setValue(polje, !DajLogickoPolja(rs.value(polje)));
    rs.Update();
    snimiRacun(r);
    napuniRacune(trId);
}

void F_PL_Det::cmdBrisi_Click() {
    RecordSet rs;
    if (!red(racuni_, tekuciRed(racuni_), rs) || !potvrdi()) return;
    tekuciRacun_.Brisi(ceoPLDet(rs.value(QStringLiteral("Tr_Id"))));
    napuniRacune();
}

// -- phones

void F_PL_Det::napuniTelefone(int id) {
    telefon_.Izlistaj(Pl_Id, 0);
    telefoni_.model->postavi(forma::prepisi(
        telefon_.rsLista, kPoljaTelefonaPLDet, [](const RecordSet& rs, QVector<QVariant>& r) {
            const int i = forma::indeks(kPoljaTelefonaPLDet, "Fl_Naziv");
            // Without a contact person the name is cleared whatever the source delivered, so the
            // cell never shows a name with no id behind it.
            if (ceoPLDet(vrednostPLDet(rs, QStringLiteral("Fl_Id_Kontakt_Osoba"))) <= 0)
                r[i] = QVariant();
            else
                r[i] = modFont::UnicodeUWin(DajTekstPolja(r[i]));
        }));
    nadji(telefoni_, id);
}

void F_PL_Det::cmdDodajTelefon_Click() {
    const F_Telefoni_Izbor_Tipa::Rezultat tip = F_Telefoni_Izbor_Tipa::Izaberi();
    if (tip.Tt_Id <= 0) return;
    // The phone is stored with only its type, then the list is read again and the cursor set on
    // it, so the number and the note are typed in the grid.
    napuniTelefone(telefon_.Dodaj(tip.Tt_Id, Pl_Id, 0, QString(), QString(), 0));
}

bool F_PL_Det::snimiTelefon(int r) {
    RecordSet rs;
    if (!red(telefoni_, r, rs)) return false;
    const auto v = [&](const char* ime) { return rs.value(QLatin1String(ime)); };
    // Fl_Naziv is not sent; the contact person goes as an id, and an empty one becomes 0.
    return telefon_.Izmeni(ceoPLDet(v("Tel_Id")), ceoPLDet(v("Tt_Id")), tekstCeo(v("Tel_Broj")),
                           tekstCeo(v("Tel_Napomena")), DajLogickoPolja(v("Tel_Za_Stampu")),
                           ceoPLDet(v("Fl_Id_Kontakt_Osoba")));
}

void F_PL_Det::grdTelefoni_ButtonClick(int r, const QString& polje) {
    RecordSet rs;
    // The grid stays enabled in view mode for browsing, so a click can arrive here and must not
    // write.
    if (EditMod == 0 || !red(telefoni_, r, rs)) return;
    const int telId = ceoPLDet(rs.value(QStringLiteral("Tel_Id")));
    if (polje.compare(QLatin1String("Fl_Naziv"), Qt::CaseInsensitive) == 0) {
        // The cell works as a switch: a click on a filled contact removes it, a click on an empty
        // one opens the person chooser. Replacing a contact takes two clicks.
        if (ceoPLDet(rs.value(QStringLiteral("Fl_Id_Kontakt_Osoba"))) > 0) {
            rs.setValue(QStringLiteral("Fl_Id_Kontakt_Osoba"), QVariant());
            rs.setValue(QStringLiteral("Fl_Naziv"), QVariant());
        } else {
            const F_FL_Izbor::Rezultat osoba = F_FL_Izbor::Izaberi();
            if (osoba.Fl_Id <= 0) return;
            rs.setValue(QStringLiteral("Fl_Id_Kontakt_Osoba"), osoba.Fl_Id);
            rs.setValue(QStringLiteral("Fl_Naziv"),
                        modFont::WinUUnicode(osoba.FL_PREZIME + QLatin1Char(' ') + osoba.FL_IME));
        }
    } else if (polje.compare(QLatin1String("Tel_Za_Stampu"), Qt::CaseInsensitive) == 0) {
        rs.setValue(polje, !DajLogickoPolja(rs.value(polje)));
    } else {
        // A click on the locked type cell gets here too and must leave the row unwritten.
        return;
    }
    // The change has to be in the row before snimiTelefon, which fetches the row from the model
    // again by its number.
    rs.Update();
    snimiTelefon(r);
    napuniTelefone(telId);
}

void F_PL_Det::cmdBrisiTelefon_Click() {
    RecordSet rs;
    if (!red(telefoni_, tekuciRed(telefoni_), rs) || !potvrdi()) return;
    telefon_.Brisi(ceoPLDet(rs.value(QStringLiteral("Tel_Id"))));
    napuniTelefone();
}

// -- e-mail addresses

void F_PL_Det::napuniEPoste(int id) {
    telefon_.IzlistajEPoste(Pl_Id);
    eposte_.model->postavi(forma::prepisi(telefon_.rsEPoste, kPoljaEPoste));
    nadji(eposte_, id);
}

void F_PL_Det::cmdDodajEmail_Click() {
    // The address is stored at once with "<adresa>" as its text, so the row has a key and a
    // visible cell to type over.
    const int epId = telefon_.DodajEPostu(Pl_Id, 0, QStringLiteral("<adresa>"), QString(), false);
    napuniEPoste(epId);
    eposte_.grid->setFocus();
    // The cursor lands on the address without opening it. Typing starts the edit, because Procitaj
    // allows any key to do so outside view mode.
    nadji(eposte_, epId, QStringLiteral("Ep_Adresa"));
}

bool F_PL_Det::snimiEPostu(int r) {
    RecordSet rs;
    if (!red(eposte_, r, rs)) return false;
    const auto v = [&](const char* ime) { return rs.value(QLatin1String(ime)); };
    // The unit goes as its id, with 0 for none; its name is only for display and is not sent.
    return telefon_.IzmeniEPostu(ceoPLDet(v("Ep_Id")), ceoPLDet(v("Oj_Id")),
                                 tekstCeo(v("Ep_Adresa")), tekstCeo(v("Ep_Napomena")),
                                 DajLogickoPolja(v("Ep_Za_Stampu")));
}

void F_PL_Det::grdEPosta_ButtonClick(int r, const QString& polje) {
    RecordSet rs;
    // As for phones, this grid takes clicks in view mode, so the mode is checked before the row.
    if (EditMod == 0 || !red(eposte_, r, rs)) return;
    const int epId = ceoPLDet(rs.value(QStringLiteral("Ep_Id")));
    if (polje.compare(QLatin1String("Oj_Naziv"), Qt::CaseInsensitive) == 0) {
        // Only the firm's own addresses belong to its organisational units.
        if (!sopstvena()) return;
        // A unit already set is removed by the click; only an empty cell opens the chooser.
        if (ceoPLDet(rs.value(QStringLiteral("Oj_Id"))) > 0) {
            rs.setValue(QStringLiteral("Oj_Id"), QVariant());
            rs.setValue(QStringLiteral("Oj_Naziv"), QVariant());
        } else {
            const F_OJ_Izbor::Rezultat oj = F_OJ_Izbor::Izaberi();
            if (oj.Oj_Id <= 0) return;
            rs.setValue(QStringLiteral("Oj_Id"), oj.Oj_Id);
            rs.setValue(QStringLiteral("Oj_Naziv"), oj.Oj_Naziv);
        }
    } else if (polje.compare(QLatin1String("Ep_Za_Stampu"), Qt::CaseInsensitive) == 0) {
        rs.setValue(polje, !DajLogickoPolja(rs.value(polje)));
    } else {
        return;
    }
    // Both branches that change something meet here: finish the row, write it, then read the list
    // again and return to the same address.
    rs.Update();
    snimiEPostu(r);
    napuniEPoste(epId);
}

void F_PL_Det::cmdBrisiEmail_Click() {
    RecordSet rs;
    if (!red(eposte_, tekuciRed(eposte_), rs) || !potvrdi()) return;
    telefon_.BrisiEPostu(ceoPLDet(rs.value(QStringLiteral("Ep_Id"))));
    napuniEPoste();
}

// -- business units

void F_PL_Det::napuniPJ(int id) {
    pl_.IzlistajPoslovneJedinice(Pl_Id, false);
    RecordSet rs = forma::prepisi(pl_.rsPJLista, kPoljaPJ);
    // Sorts the copy by the ordinal, whatever order the source came in. This is a list where the
    // grid's row and the record can differ, so red must go through the bookmark.
    rs.setSort(QStringLiteral("Pj_Red_Br"));
    pj_.model->postavi(rs);
    nadji(pj_, id);
}

namespace {
// The place chooser by name; 0 when none was chosen.
int izaberiMesto() {
    // The chooser is created by name, and when there is none the user gets a message and the
    // caller gets 0, the same as for no choice.
    std::unique_ptr<QObject> f = sifarnici::napraviIzbor(QStringLiteral("F_Mesta_Izbor"));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return 0;
    }
    Modalno::PrikaziModalno(f.get());
    // Read after the modal call returns and while f still owns the form. A property that was never
    // set reads as 0.
    return f->property("Mes_Id").toInt();
}
}  // namespace

void F_PL_Det::cmdDodajPL_Click() {
    const int mesId = izaberiMesto();
    if (mesId <= 0) return;
    // The next ordinal among this partner's units, so a new unit is sorted after the others.
    const int redBr =
        DajSledeciBroj(QStringLiteral("Poslovne_Jedinice"), QStringLiteral("Pj_Red_Br"),
                       {{QStringLiteral("Pl_Id"), Pl_Id}}, true);
    const int pjId = pl_.DodajPoslovnuJedinicu(Pl_Id, mesId, redBr, QString(), QString(), QString(),
                                               QString(), false);
    // Read first, because the new row must be in the grid before the cursor can be set on it and
    // its address opened.
    napuniPJ(pjId);
    nadji(pj_, pjId, QStringLiteral("Mes_Naziv"));
    urediCeliju(pj_, QStringLiteral("Pj_Adresa"));
}

bool F_PL_Det::snimiPJ(int r) {
    RecordSet rs;
    if (!red(pj_, r, rs)) return false;
    const auto v = [&](const char* ime) { return rs.value(QLatin1String(ime)); };
    // The name of the unit is sent as typed, while the address, phone and contact are trimmed.
    return pl_.IzmeniPoslovnuJedinicu(ceoPLDet(v("Pj_Id")), ceoPLDet(v("Mes_Id")),
                                      ceoPLDet(v("Pj_Red_Br")), DajTekstPolja(v("Pj_Naziv")),
                                      tekstCeo(v("Pj_Adresa")), tekstCeo(v("Pj_Telefon")),
                                      tekstCeo(v("Pj_Kontakt_Osoba")));
}

void F_PL_Det::grdPJ_ButtonClick(int r, const QString& polje) {
    RecordSet rs;
    // The place is the only button in this list. The name is compared first, so for other cells no
    // row is fetched.
    if (polje.compare(QLatin1String("Mes_Naziv"), Qt::CaseInsensitive) != 0 || !red(pj_, r, rs))
        return;
    const int pjId = ceoPLDet(rs.value(QStringLiteral("Pj_Id")));
    const int mesId = izaberiMesto();
    if (mesId <= 0) return;
    // Only the id of the place is changed; its name follows from the reload, which also brings the
    // cursor back to this unit.
    rs.setValue(QStringLiteral("Mes_Id"), mesId);
    rs.Update();
    snimiPJ(r);
    napuniPJ(pjId);
}

void F_PL_Det::cmdBrisiPJ_Click() {
    RecordSet rs;
    if (!red(pj_, tekuciRed(pj_), rs) || !potvrdi()) return;
    pl_.BrisiPoslovnuJedinicu(ceoPLDet(rs.value(QStringLiteral("Pj_Id"))));
    // With no id given, the cursor goes to the first remaining unit, or nowhere when the list is
    // empty.
    napuniPJ();
}

}  // namespace zorel
