/*
 * Shows one article together with its book data on four tabs and writes the changes back. Procitaj
 * either loads an existing record or prepares a blank form. Snimi checks the input, copies the
 * controls into the shared roba_ object and writes the article, then the book row that takes the
 * article's id. Supplier and publisher are kept as text tags on labels, since either can be one of
 * two kinds of person. Co-publishers follow a separate path: their buttons write directly and then
 * reload the grid, so they need a valid Rob_Id.
 */
#include "masterdata/knjige/F_Knjige_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/BarKodoviRobe.h"
#include "masterdata/artikli/ProveraSifre.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "masterdata/knjige/clsKnjige.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using forma::Prikaz;

const QString kNaslovKnjigeDet = QStringLiteral("Roba");
// Name of the dynamic property that holds a person label's kind and id; the visible text is just
// the name and is never used to find the id.
const char* const kTagKnjigeDet = "Tag";
// The values are page indexes in SSTab1, so their order must match the addTab calls in the
// constructor: Koizdavaci is 2 and BarKodovi is 3.
enum TabKnjigeDet { Osnovni, Dodatni, Koizdavaci, BarKodovi };

// The article's controls and columns.
const forma::PoljeForme kPoljaKnjigeDet[] = {
    {"txtSifra", "Rob_Sifra"},
    {"txtStaraSifra", "Rob_Stara_Sifra"},
    {"txtSifraDob", "Rob_Sifra_Dob"},
    {"txtNaziv", "Rob_NAZIV", Prikaz::Unicode},
    {"txtCena", "Rob_Cena"},
    {"txtCenaEUR", "Rob_Cena_Eur"},
    {"chkImaPorez", "Rob_Ima_Porez"},
    {"txtBarKod", "Rob_Bar_Kod"},
    {"lblTipRobe", "Tr_Id", Prikaz::Kako, "Tr_Naziv"},
    {"lblGrupa", "Grp_Id", Prikaz::Kako, "Grp_Naziv"},
    {"lblKategorija", "Grp_Id_Kategorija", Prikaz::Kako, "Kategorija"},
    {"lblPorez", "Por_Id", Prikaz::Kako, "Por_Opis"},
    {"lblJM", "Jm_Id", Prikaz::Kako, "Jm_Naziv"},
};

QString tagKnjigeDet(const QLabel* l) { return l->property(kTagKnjigeDet).toString().trimmed(); }
// Kind and id are joined into one tag: "PL" with 17 gives "PL17". idOsobe takes it apart again, so
// both must keep the same format.
void postaviOsobu(QLabel* l, const char* vrsta, int id, const QString& naziv) {
    l->setProperty(kTagKnjigeDet, QString(QLatin1String(vrsta) + QString::number(id)));
    l->setText(naziv);
}
void obrisiOsobu(QLabel* l) {
    l->setProperty(kTagKnjigeDet, QString());
    l->clear();
}
// The id of the kind ("PL", "FL") a person label holds; 0 for the other kind or none.
int idOsobe(const QLabel* l, const char* vrsta) {
    const QString t = tagKnjigeDet(l);
    // Cutting two characters relies on both kinds having two-letter prefixes. The tag "FL17" gives
    // 17 when asked for "FL" and 0 when asked for "PL".
    return t.startsWith(QLatin1String(vrsta)) ? t.mid(2).toInt() : 0;
}

// A whole number or an empty box (0); false for anything else.
bool ceo(const QLineEdit* e, int& broj) {
    const QString t = e->text().trimmed();
    broj = 0;
    if (t.isEmpty()) return true;
    try {
        // Text that is no whole number makes the conversion throw Greska, which turns into false
        // here. The caller's number has already been set to 0, so it is defined on that path too.
        broj = int(TekstUCeoBroj(t));
        return true;
    } catch (const Greska&) {
        return false;
    }
}
double realan(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    // Blank and unreadable text both end as 0, so a caller can't tell either of them from a typed
    // 0.
    if (t.isEmpty()) return 0;
    try {
        return TekstUBroj(t);
    } catch (const Greska&) {
        return 0;
    }
}
// A null column is shown as "0" rather than as an empty box; ucitaj uses this for the numeric book
// columns.
QString brojUPolje(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QStringLiteral("0")
                                      : modStandardneFunkcije::DajTekstPolja(v);
}

QPushButton* dugmeKnjigeDet(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // could then press one of them.
    b->setAutoDefault(false);
    return b;
}

// A person chosen through F_PLFL_Izbor (a legal or a natural one) into the label.
void izaberiOsobu(QLabel* l) {
    // The button works as a toggle: a click on a filled label empties it and opens nothing, so
    // replacing one person with another takes two clicks.
    if (!tagKnjigeDet(l).isEmpty() && tagKnjigeDet(l) != QLatin1String("0")) return obrisiOsobu(l);
    // If the chooser is already open, no second one is made, and f stays null just as when the
    // form can't be created. Both cases end in the same message.
    const bool otvorena = modMetod::OtvorenaForma(QStringLiteral("F_PLFL_Izbor")) != nullptr;
    std::unique_ptr<QObject> f(otvorena ? nullptr
                                        : modMetod::NapraviFormu(QStringLiteral("F_PLFL_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("bytIno", 2);
    Modalno::PrikaziModalno(f.get());
    // The choice is read from the form's properties after the modal call returns and while f still
    // owns the form. If neither id is positive, the label stays as it was.
    const QString naziv = modFont::UnicodeUWin(f->property("Naziv").toString());
    if (f->property("Pl_Id").toInt() > 0)
        postaviOsobu(l, "PL", f->property("Pl_Id").toInt(), naziv);
    else if (f->property("Fl_Id").toInt() > 0)
        postaviOsobu(l, "FL", f->property("Fl_Id").toInt(), naziv);
}

}  // namespace

F_Knjige_Det::F_Knjige_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Knjige_Det"), QStringLiteral(" Knjiga"), parent),
      roba_(std::make_unique<clsRoba>()) {
    // Builds the fields whose choice depends on no other field, so they need no click handler in
    // this class. Inside the lambda, dugmeKnjigeDet is the button's object name and hides the
    // function of the same name.
    const auto veza = [](const char* natpis, const char* dugmeKnjigeDet, VezaPolje::Izbor izbor) {
        auto* v = new VezaPolje(natpis, dugmeKnjigeDet, std::move(izbor));
        v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
        return v;
    };
    // The names given to these controls are repeated in kPoljaKnjigeDet, which pairs controls with
    // columns for loading and saving. A control listed there must be renamed in both places.
    txtSifra = polje("txtSifra", 30);
    txtStaraSifra = polje("txtStaraSifra", 30);
    txtSifraDob = polje("txtSifraDob", 30);
    txtNaziv = polje("txtNaziv", 150);
    txtCena = polje("txtCena", 30);
    txtCenaEUR = polje("txtCenaEUR", 30);
    chkImaPorez = new QCheckBox;
    chkImaPorez->setObjectName(QStringLiteral("chkImaPorez"));
    txtBarKod = polje("txtBarKod", 30);
    // Type, group and category get handlers of their own because they depend on each other:
    // clearing or changing the type also clears the other two.
    lblTipRobe = new VezaPolje("lblTipRobe", "cmdTipRobe",
                               {QStringLiteral("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV", true},
                               this, &F_Knjige_Det::cmdTipRobe_Click);
    lblGrupa = new VezaPolje("lblGrupa", "cmdGrupa",
                             {QStringLiteral("F_Grp_Izbor"), "Grp_Id", "Grp_NAZIV"}, this,
                             &F_Knjige_Det::cmdGrupa_Click);
    lblKategorija = new VezaPolje("lblKategorija", "cmdKategorija",
                                  {QStringLiteral("F_Grp_Izbor"), "Grp_Id", "Grp_NAZIV"}, this,
                                  &F_Knjige_Det::cmdKategorija_Click);
    lblPorez = veza("lblPorez", "cmdPorez",
                    {QStringLiteral("F_Porez_Izbor"), "Por_Id", "Por_Opis", false});
    lblJM = veza("lblJM", "cmdJM", {QStringLiteral("F_JM_Izbor"), "Jm_Id", "Jm_NAZIV", false});
    // The chooser description is empty because izaberiOsobu does the choosing and writes straight
    // to the inner label. Just that label is kept, and its id must be read with idOsobe. The
    // publisher field below works the same way.
    auto* pl = new VezaPolje("lblPL", "cmdPL", {}, this, &F_Knjige_Det::cmdPL_Click);
    lblPL = pl->natpis();
    // The author's column holds 150 characters: add and change store the same text.
    txtAutor = polje("txtAutor", 150);
    auto* izdavac =
        new VezaPolje("lblIzdavac", "cmdIzdavac", {}, this, &F_Knjige_Det::cmdIzdavac_Click);
    lblIzdavac = izdavac->natpis();
    lblJezik =
        veza("lblJezik", "cmdJezik", {QStringLiteral("F_Jezici_Izbor"), "Jz_Id", "Jz_Naziv"});
    lblPismo = veza("lblPismo", "cmdPismo",
                    {QStringLiteral("F_Knjizevna_Pisma_Izbor"), "Kpis_Id", "Kpis_Naziv"});
    lblOprema =
        veza("lblOprema", "cmdOprema", {QStringLiteral("F_Oprema_Izbor"), "Opr_Id", "Opr_NAZIV"});
    txtGodina = polje("txtGodina", 10);
    txtISBN = polje("txtISBN", 20);
    dtpDatum = new QDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    dtpDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    txtRabat = polje("txtRabat", 30);
    txtPopust = polje("txtPopust", 30);
    // Needed for eventFilter to see the price box lose focus.
    txtCena->installEventFilter(this);

    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Šifra:"), txtSifra);
    f.red(QStringLiteral("Stara šifra:"), txtStaraSifra);
    f.red(QStringLiteral("Šifra dobavljača:"), txtSifraDob);
    f.red(QStringLiteral("Naziv:"), txtNaziv);
    f.red(QStringLiteral("Cena:"), txtCena, QStringLiteral("din"));
    f.red(QStringLiteral("Cena:"), txtCenaEUR, QStringLiteral("eur"));
    f.red(QStringLiteral("Ima porez ?:"), chkImaPorez);
    f.red(QStringLiteral("Bar-kod:"), txtBarKod);
    f.red(QStringLiteral("Tip robe:"), lblTipRobe);
    f.red(QStringLiteral("Grupa:"), lblGrupa);
    f.red(QStringLiteral("Kategorija:"), lblKategorija);
    f.red(QStringLiteral("Porez:"), lblPorez);
    f.red(QStringLiteral("Jedinica mere:"), lblJM);
    f.red(QStringLiteral("Dobavljač:"), pl);
    f.red(QStringLiteral("Autor(i):"), txtAutor);
    f.red(QStringLiteral("Izdavač:"), izdavac);
    f.red(QStringLiteral("Jezik:"), lblJezik);
    f.red(QStringLiteral("Pismo:"), lblPismo);
    f.red(QStringLiteral("Oprema:"), lblOprema);
    f.red(QStringLiteral("Godina izdanja:"), txtGodina);
    f.red(QStringLiteral("ISBN:"), txtISBN);
    f.red(QStringLiteral("Datum unosa:"), dtpDatum);
    f.red(QStringLiteral("Rabat:"), txtRabat);
    f.red(QStringLiteral("Popust:"), txtPopust);
    f.zavrsi();

    txtBrojStrana = polje("txtBrojStrana", 10);
    txtDimenzija = polje("txtDimenzija", 10);
    txtOpis = polje("txtOpis", 3000);
    chkWeb = new QCheckBox;
    chkWeb->setObjectName(QStringLiteral("chkWeb"));
    txtLokacija = polje("txtLokacija", 30);
    txtInternetCena = polje("txtInternetCena", 30);
    auto* dodatni = new QWidget;
    RedoviForme fd(dodatni);
    fd.red(QStringLiteral("Broj strana:"), txtBrojStrana);
    fd.red(QStringLiteral("Dimenzija:"), txtDimenzija);
    fd.red(QStringLiteral("Opis:"), txtOpis);
    fd.red(QStringLiteral("Web:"), chkWeb);
    fd.red(QStringLiteral("Lokacija:"), txtLokacija, QStringLiteral("(na polici)"));
    fd.red(QStringLiteral("Internet cena:"), txtInternetCena);
    fd.zavrsi();

    modelIzdavaci_ = new RecordSetModel(this);
    grdIzdavaci = forma::gridListe("grdIzdavaci", modelIzdavaci_);
    // Rows change through the add and remove buttons, which write to the database; typing in a
    // cell would have no such write behind it.
    grdIzdavaci->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPushButton* cmdDodaj = dugmeKnjigeDet("cmdDodaj", QStringLiteral("Dodaj"));
    QPushButton* cmdBrisi = dugmeKnjigeDet("cmdBrisi", modFont::ZaPrikaz(QStringLiteral("Bri{i")));
    auto* koizdavaci = new QWidget;
    auto* lk = new QVBoxLayout(koizdavaci);
    lk->addWidget(grdIzdavaci, 1);
    auto* dk = new QHBoxLayout;
    dk->addWidget(cmdDodaj);
    dk->addWidget(cmdBrisi);
    dk->addStretch();
    lk->addLayout(dk);
    connect(cmdDodaj, &QPushButton::clicked, this, &F_Knjige_Det::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_Knjige_Det::cmdBrisi_Click);

    // The bar code page is given the same clsRoba object this form loads and saves, so roba_ has
    // to exist before this line and must not be swapped for another object later.
    barKodovi_ = new BarKodoviRobe(*roba_, Rob_Id);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(dodatni, QStringLiteral("Dodatni podaci"));
    SSTab1->addTab(koizdavaci, QStringLiteral("Koizdavači"));
    SSTab1->addTab(barKodovi_, QStringLiteral("Bar-kodovi"));
    postaviTelo(SSTab1);
}

// Defined here because the header just forward-declares clsRoba, and unique_ptr needs the complete
// type to delete it.
F_Knjige_Det::~F_Knjige_Det() = default;

// ---- Load

void F_Knjige_Det::Procitaj() {
    // Add mode wins over any Rob_Id that is set. In the other modes an id of 0, or an article that
    // PostaviSvojstva can't load, also leads to the blank form.
    const bool postoji = EditMod != 2 && Rob_Id > 0;
    // A co-publisher is stored under Rob_Id, which a book being added does not have yet.
    SSTab1->setTabEnabled(Koizdavaci, EditMod != 2);
    if (!postoji || !roba_->PostaviSvojstva(Rob_Id)) {
        postaviNovo();
        SSTab1->setTabVisible(BarKodovi, false);
        return;
    }
    // PostaviSvojstva in the condition above has already filled roba_, and ucitaj reads the
    // article from there.
    ucitaj();
    SSTab1->setTabVisible(BarKodovi, true);
    barKodovi_->napuni();
    napuniIzdavace();
}

void F_Knjige_Det::postaviNovo() {
    clsRoba& r = *roba_;
    // The defaults go into the object first and reach the controls through prikazi. The lines
    // after that call then replace some of what it displayed, so they must stay below it.
    r.PostaviInicijalneVrednosti();
    // "kom" when exactly one unit has that mark.
    clsJM jm;
    jm.Izlistaj();
    // komada counts the matching units, while kom and nazivKom hold the last match. They are used
    // just when the count is 1; with two units marked "kom", no unit is preset here.
    int kom = 0, komada = 0;
    QString nazivKom;
    RecordSet& l = jm.rsLista;
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            if (DajTekstPolja(l.value(QStringLiteral("Jm_Oznaka"))).trimmed() ==
                QLatin1String("kom")) {
                ++komada;
                kom = l.value(QStringLiteral("Jm_Id")).toInt();
                nazivKom = DajTekstPolja(l.value(QStringLiteral("Jm_Naziv")));
            }
    forma::prikazi(*this, kPoljaKnjigeDet, kArtikal, static_cast<const Artikal&>(r));
    // The old code starts as a copy of the code that prikazi has just put in txtSifra, so this
    // can't move above that call.
    txtStaraSifra->setText(txtSifra->text());
    txtSifraDob->clear();
    txtBarKod->clear();
    lblKategorija->obrisi();
    if (komada == 1) lblJM->postavi(kom, nazivKom);
    for (QLabel* l : {lblPL, lblIzdavac}) obrisiOsobu(l);
    for (VezaPolje* v : {lblJezik, lblPismo, lblOprema}) v->obrisi();
    for (QLineEdit* e : {txtAutor, txtGodina, txtISBN, txtRabat, txtPopust, txtBrojStrana,
                         txtDimenzija, txtOpis, txtLokacija, txtInternetCena})
        e->clear();
    chkWeb->setChecked(false);
    dtpDatum->setDate(Sat::sada().date());
}

void F_Knjige_Det::ucitaj() {
    const clsRoba& r = *roba_;
    forma::prikazi(*this, kPoljaKnjigeDet, kArtikal, static_cast<const Artikal&>(r), &r.rsJedno);
    // Cleared first, so an article with no supplier doesn't keep an earlier name. Should both ids
    // be set, the "PL" one is shown.
    obrisiOsobu(lblPL);
    if (r.lngPlId > 0)
        postaviOsobu(lblPL, "PL", r.lngPlId, r.strProizvodjac);
    else if (r.lngFlId > 0)
        postaviOsobu(lblPL, "FL", r.lngFlId, r.strFLProizvodjac);
    clsKnjige k;
    k.Vidi(Rob_Id);
    RecordSet& b = k.rsJedno;
    // Without a book row the article fields are already on screen, and the book controls below are
    // left untouched.
    if (!b.IsOpen() || b.RecordCount() == 0) return;
    b.MoveFirst();
    const auto v = [&](const char* kolona) { return b.value(QLatin1String(kolona)); };
    // Title, author and description are converted here on loading and back with WinUUnicode in
    // snimi. ISBN and shelf location skip the conversion in both directions; a change on one side
    // needs the same change on the other.
    const auto t = [&](const char* kolona) {
        return modFont::UnicodeUWin(DajTekstPolja(v(kolona)));
    };
    txtAutor->setText(t("Knj_Autor"));
    lblPismo->postavi(v("Kpis_Id"), t("Kpis_NAZIV"));
    lblJezik->postavi(v("Jz_Id"), t("Jz_Naziv"));
    lblOprema->postavi(v("Opr_Id"), t("Opr_NAZIV"));
    obrisiOsobu(lblIzdavac);
    // Both kinds share the one name column, Izdavac, so the id columns alone decide which prefix
    // the tag gets.
    if (v("Pl_Id_Izdavac").toInt() > 0)
        postaviOsobu(lblIzdavac, "PL", v("Pl_Id_Izdavac").toInt(), t("Izdavac"));
    else if (v("Fl_Id_Izdavac").toInt() > 0)
        postaviOsobu(lblIzdavac, "FL", v("Fl_Id_Izdavac").toInt(), t("Izdavac"));
    txtGodina->setText(brojUPolje(v("Knj_Godina")));
    // A missing or invalid date becomes today's date, and the next save writes whatever the box
    // shows.
    const QDateTime d = v("Knj_Datum_Promene").toDateTime();
    dtpDatum->setDate(d.isValid() ? d.date() : Sat::sada().date());
    txtRabat->setText(brojUPolje(v("Knj_Rabat")));
    txtPopust->setText(brojUPolje(v("Knj_Popust")));
    txtBrojStrana->setText(brojUPolje(v("Knj_Broj_Strana")));
    txtDimenzija->setText(brojUPolje(v("Knj_Dimenzija")));
    txtOpis->setText(t("Knj_Opis"));
    txtISBN->setText(DajTekstPolja(v("Knj_ISBN")));
    chkWeb->setChecked(DajLogickoPolja(v("Knj_Web")));
    txtLokacija->setText(DajTekstPolja(v("Knj_Lokacija")));
    txtInternetCena->setText(brojUPolje(v("Knj_Internet_Cena")));
}

// ---- Save

void F_Knjige_Det::Snimi() {
    if (!proveri()) return;
    // Only -1 gets a message here. On 0 the form stays open without a further one, as snimi
    // returns 0 after a failure that was reported where it happened, or passes on a 0 from the
    // article write.
    const int rez = snimi();
    if (rez == -1) modOpsti::PrikaziGresku(kNaslovKnjigeDet, QStringLiteral("Greska pri unosu"));
    if (rez < 1) return;
    // Set before accept, because the caller reads the id once the modal call ends. After a failed
    // save Rob_Id keeps its old value.
    Rob_Id = rez;
    accept();
}

bool F_Knjige_Det::proveri() {
    const auto greska = [](const char* poruka) {
        modOpsti::PrikaziGresku(kNaslovKnjigeDet, QString::fromLatin1(poruka));
        return false;
    };
    // The parsed numbers are thrown away; just the success of the parsing counts here, and snimi
    // parses the same boxes again.
    int broj = 0;
    if (txtNaziv->text().trimmed().isEmpty()) return greska("Naziv niste uneli !");
    if (lblPorez->id() <= 0) return greska("Porez niste uneli !");
    if (lblJM->id() <= 0) return greska("Jedinicu mere niste uneli !");
    if (lblTipRobe->id() <= 0) return greska("Tip robe niste uneli !");
    if (!ceo(txtGodina, broj)) return greska("Godinu niste dobro uneli !");
    if (!ceo(txtBrojStrana, broj)) return greska("Broj strana niste dobro uneli !");
    if (!ceo(txtDimenzija, broj)) return greska("Dimenziju niste dobro uneli !");
    // A changed article passes its own id along with the code to be checked. A new one passes 0,
    // since it has no row yet.
    return ProveraSifre::SifraRobeSlobodna(txtSifra, EditMod == 2 ? 0 : Rob_Id,
                                           QStringLiteral("Knjige"));
}

void F_Knjige_Det::popuniRobu() {
    clsRoba& r = *roba_;
    // This must run first: the lines below overwrite the prices and supplier ids in the same
    // object, and their values have to win.
    forma::procitaj(*this, kPoljaKnjigeDet, kArtikal, static_cast<Artikal&>(r));
    r.dblCena = realan(txtCena);
    r.dblCenaEUR = realan(txtCenaEUR);
    // The label holds one tag, so at most one of the two ids is non-zero: "FL8" gives lngPlId 0
    // and lngFlId 8. This also resets the other kind when the supplier has changed.
    r.lngPlId = idOsobe(lblPL, "PL");
    r.lngFlId = idOsobe(lblPL, "FL");
}

int F_Knjige_Det::snimi() {
    // The article write below receives no field values as arguments, so roba_ must hold the
    // current contents of the controls by then.
    popuniRobu();
    // The same test as in Procitaj, turned round: a form without a valid id adds a row even when
    // EditMod isn't 2.
    const bool novi = EditMod == 2 || Rob_Id <= 0;
    int godina = 0, strane = 0, dimenzija = 0;
    // The results can be ignored because proveri has already accepted these three boxes; a blank
    // one gives 0.
    ceo(txtGodina, godina);
    ceo(txtBrojStrana, strane);
    ceo(txtDimenzija, dimenzija);
    // The book row is given the title too, converted to the stored form.
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    try {
        // The article and its book row stand or fall together.
        Transakcija t;
        // Whichever branch runs, rez serves as the article's id: it links the book row and ends up
        // in Rob_Id.
        const int rez = novi ? roba_->Dodaj(false) : roba_->Izmeni(Rob_Id);
        // The code is passed on unchanged after the rollback, so that Snimi can tell 0 from -1.
        if (rez < 1) {
            t.Odbaci();
            return rez;
        }
        clsKnjige k;
        // Holds the single argument list for both adding and changing a book row, so the two can't
        // drift apart. The order must fit clsKnjige::Dodaj and clsKnjige::Izmeni alike.
        const auto pisati = [&](auto&& upis) {
            // A negative id from a field with no choice is passed as 0; for example, -1 becomes 0
            // and 5 stays 5.
            return upis(rez, std::max(lblPismo->id(), 0), std::max(lblJezik->id(), 0),
                        std::max(lblOprema->id(), 0), idOsobe(lblIzdavac, "PL"),
                        idOsobe(lblIzdavac, "FL"), naziv, modFont::WinUUnicode(txtAutor->text()),
                        godina, txtISBN->text(), QDateTime(dtpDatum->date(), QTime(0, 0)),
                        realan(txtRabat), realan(txtPopust), strane, dimenzija,
                        modFont::WinUUnicode(txtOpis->text()), chkWeb->isChecked(),
                        txtLokacija->text(), realan(txtInternetCena));
        };
        // Dodaj reports success as a positive number and Izmeni as a truth value; the two lambdas
        // reduce both to one bool.
        const bool knjiga = novi ? pisati([&](auto... a) { return k.Dodaj(a...) > 0; })
                                 : pisati([&](auto... a) { return k.Izmeni(a...); });
        if (!knjiga) {
            // clsKnjige has reported its error: nothing of the save stays.
            t.Odbaci();
            return 0;
        }
        // Comes only after both writes have succeeded; the earlier exits call Odbaci instead.
        t.Potvrdi();
        return rez;
    } catch (const Greska& g) {
        // The transaction object was local to the try block, so it has already been destroyed when
        // this runs. Returning 0 keeps the form open with the user's input.
        modOpsti::PrijaviGresku(g, QStringLiteral("F_Knjige_Det"), QStringLiteral("Snimi"));
        return 0;
    }
}

// A blank price becomes 0; one that is no number becomes 0 and keeps the focus.
bool F_Knjige_Det::eventFilter(QObject* o, QEvent* e) {
    // The event is still handed to the base class. Returning true here would stop the box from
    // handling its own loss of focus.
    if (o == txtCena && e->type() == QEvent::FocusOut) ProveraSifre::NapustenaCena(txtCena);
    return Detalj::eventFilter(o, e);
}

// ---- The "..." buttons

void F_Knjige_Det::cmdTipRobe_Click() {
    // Groups and categories belong to a type.
    if (lblTipRobe->id() > 0) {
        // A click on a chosen type clears it without opening the chooser. The group and category
        // go with it, as they were picked for that type.
        for (VezaPolje* v : {lblTipRobe, lblGrupa, lblKategorija}) v->obrisi();
        return;
    }
    const int bio = lblTipRobe->id();
    // Group and category are cleared just when a pick went through and gave a different id, so an
    // abandoned choice leaves them alone.
    if (lblTipRobe->izaberi() && lblTipRobe->id() != bio) {
        lblGrupa->obrisi();
        lblKategorija->obrisi();
    }
}

void F_Knjige_Det::cmdGrupa_Click() {
    const int trId = lblTipRobe->id();
    // Without a type there is nothing to narrow the groups by, so the click does nothing.
    if (trId <= 0) return;
    if (lblGrupa->id() > 0) return lblGrupa->obrisi();
    lblGrupa->izaberi("Tr_Id", trId);
}

void F_Knjige_Det::cmdKategorija_Click() {
    const int trId = lblTipRobe->id();
    if (trId <= 0) return;
    if (lblKategorija->id() > 0) return lblKategorija->obrisi();
    // Uses the same chooser form as the group but has to set two properties on it, hence a
    // function instead of one name and value. lngTip is what sets this call apart from the one for
    // groups.
    lblKategorija->izaberiSa([trId](QObject* f) {
        f->setProperty("Tr_Id", trId);
        f->setProperty("lngTip", 1);
    });
}

void F_Knjige_Det::cmdPL_Click() { izaberiOsobu(lblPL); }
void F_Knjige_Det::cmdIzdavac_Click() { izaberiOsobu(lblIzdavac); }

// ---- Co-publishers

void F_Knjige_Det::napuniIzdavace() {
    // Rows are copied into a local set with a fixed column order. cmdBrisi_Click reads the row's
    // id from column 0, so Izd_Id has to stay first.
    rsIzdavaci_ = RecordSet::napravi({{QStringLiteral("Izd_Id"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                                      {QStringLiteral("Mes_Naziv"), AdoTip::adVarWChar, 70},
                                      {QStringLiteral("Pl_Adresa"), AdoTip::adVarWChar, 70}});
    clsIzdavaci izd;
    izd.Izlistaj(Rob_Id);
    RecordSet& l = izd.rsLista;
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            QVector<QVariant> red;
            // Values are added by position, so this list must follow the column order given to
            // napravi above. A column absent from the source list becomes null instead of being
            // looked up.
            for (const char* k : {"Izd_Id", "Pl_Id", "Pl_Naziv", "Mes_Naziv", "Pl_Adresa"})
                red << (l.indeksPolja(QLatin1String(k)) >= 0 ? l.value(QLatin1String(k))
                                                             : QVariant());
            rsIzdavaci_.dodajRed(red);
        }
    rsIzdavaci_.zavrsiUcitavanje();
    modelIzdavaci_->postavi(rsIzdavaci_);
    // Just name and place are set up as visible columns; the ids stay in the model for the code to
    // use.
    modRs::PostaviKolone(grdIzdavaci,
                         {{QStringLiteral("Pl_Naziv"), QStringLiteral("Naziv"), 3000},
                          {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 2000}});
    lista::PostaviRed(grdIzdavaci, 0);
}

void F_Knjige_Det::cmdDodaj_Click() {
    const bool otvorena = modMetod::OtvorenaForma(QStringLiteral("F_PL_Izbor")) != nullptr;
    std::unique_ptr<QObject> f(otvorena ? nullptr
                                        : modMetod::NapraviFormu(QStringLiteral("F_PL_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    // An id of 0 means the chooser was closed without a pick, so nothing is written.
    const int plId = f->property("Pl_Id").toInt();
    if (plId == 0) return;
    clsIzdavaci().Dodaj(Rob_Id, plId);
    // Reading the list again brings in the new row's own Izd_Id, which a later removal needs.
    napuniIzdavace();
}

void F_Knjige_Det::cmdBrisi_Click() {
    const QModelIndex i = grdIzdavaci->currentIndex();
    if (modelIzdavaci_->rowCount() == 0 || !i.isValid()) return;
    // Asked first because the removal is written straight away, and closing the form without
    // saving won't bring the row back.
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Knjige"),
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // Takes Izd_Id from the model, not the publisher's Pl_Id, so one link is removed and the
    // publisher itself is not what gets named for deletion.
    clsIzdavaci().Brisi(modelIzdavaci_->index(i.row(), 0).data(Qt::EditRole).toInt());
    napuniIzdavace();
}

}  // namespace zorel
