/*
 * Builds the article card on five tabs and moves one article between the controls and a single
 * clsRoba object that lives as long as the dialog. Procitaj loads that object and fills the
 * controls; Snimi checks the controls, copies them back into the same object and adds or changes
 * the article. Most controls go through the table kPoljaRobDet, while the producer and the picture
 * are carried by hand in both directions. The two grid tabs work beside this path: their rows are
 * written at once and read again by Rob_Id, so they need an article that is already stored.
 */
#include "masterdata/artikli/F_Rob_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/BarKodoviRobe.h"
#include "masterdata/artikli/ProveraSifre.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izb_Broj.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Caption of the messages this dialog shows, also handed to the code check.
const QString kNaslov = QStringLiteral("Roba");
const char* const kTag = "Tag";
// The picture's longer side: 5775 twips.
const int kStranaSlike = modRs::uPiksele(5775);

// These values are tab positions: Procitaj passes them to setTabVisible, so they must follow the
// order of the addTab calls in the constructor (BarKodovi is 3, VrsteNabavki is 4). A tab inserted
// in one place only would make the wrong page disappear.
enum Tab { Osnovni, Dodatni, Slika, BarKodovi, VrsteNabavki };

using forma::Prikaz;
// The card's controls and the article's columns; the producer ("PL"/"FL" and the id in one tag)
// and the picture are the card's own.
const forma::PoljeForme kPoljaRobDet[] = {
    {"txtSifra", "Rob_Sifra"},
    {"txtNaziv", "Rob_NAZIV", Prikaz::Unicode},
    {"lblTipRobe", "Tr_Id", Prikaz::Kako, "Tr_Naziv"},
    {"lblGrupa", "Grp_Id", Prikaz::Kako, "Grp_Naziv"},
    {"lblPorez", "Por_Id", Prikaz::Kako, "Por_Opis"},
    {"lblJM", "Jm_Id", Prikaz::Kako, "Jm_Naziv"},
    {"txtCena", "Rob_Cena"},
    {"txtCenaEUR", "Rob_Cena_Eur"},
    {"txtPlanskaCena", "Rob_Planska_Cena"},
    {"txtStaraSifra", "Rob_Stara_Sifra"},
    {"txtSifraDob", "Rob_Sifra_Dob"},
    {"txtBarKod", "Rob_Bar_Kod"},
    {"lblDrzavaPorekla", "Drz_Id_Porekla", Prikaz::Kako, "Drz_Naziv"},
    {"chkAktivna", "Rob_Aktivna"},
    {"chkImaPorez", "Rob_Ima_Porez"},
    {"chkFiksan", "Rob_Fiksan"},
    {"txtMinimalnaCena", "Rob_Minimalna_Cena"},
    {"chkPorezNaRuc", "Rob_Porez_Na_Ruc"},
    {"txtRabat", "Rob_Rabat"},
    {"txtCarinskaStopa", "Rob_Carinska_Stopa"},
    {"txtBrojKesaUSetu", "Rob_Broj_Kesa_U_Setu"},
    {"txtPeriod", "Rob_Period"},
    {"chkEkoTaksa", "Rob_Eko_Taksa"},
    {"txtMasa", "Rob_Masa", Prikaz::Kako, nullptr, "##,##0.00000"},
    {"chkLek", "Rob_Lek"},
    {"chkPozitivnaLista", "Rob_Pozitivna_Lista"},
    {"txtJKLOznaka", "Rob_JKL_Oznaka"},
    {"txtHemijskiNaziv", "Rob_Hemijski_Naziv"},
};

// A label whose property was never set gives an empty string, which counts as no producer.
QString tag(const QLabel* l) { return l->property(kTag).toString(); }
// A producer label is set when its tag holds anything but "0" ("PL5", "FL7").
bool proizvodjacPostavljen(const QLabel* l) {
    const QString t = tag(l).trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}
// Kind and id are joined without a separator: "PL" and 5 give "PL5". popuniSvojstva cuts off
// exactly two characters to get the id back, so a kind must stay two letters long.
void postaviProizvodjaca(QLabel* l, const char* vrsta, int id, const QString& naziv) {
    l->setProperty(kTag, QString(QLatin1String(vrsta) + QString::number(id)));
    l->setText(naziv);
}

QPushButton* dugme(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    // Inside a dialog a push button is auto-default, so Enter in a text box could press it and
    // open a chooser; this turns that off.
    b->setAutoDefault(false);
    return b;
}

// The object name has to equal the control name in kPoljaRobDet, which is how the table refers to
// the box.
QCheckBox* kvacica(const char* ime) {
    auto* c = new QCheckBox;
    c->setObjectName(QLatin1String(ime));
    return c;
}

// A chooser by name, shown modally; nullptr (after "Meni nije definisan") when it is missing.
std::unique_ptr<QObject> prikaziIzbor(const QString& ime,
                                      const std::function<void(QObject*)>& pripremi = {}) {
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(ime);
    if (!izbor) {
        modMetod::MeniNijeDefinisan();
        return nullptr;
    }
    // Runs before the chooser is shown, so properties set here are already in place when it opens.
    if (pripremi) pripremi(izbor.get());
    Modalno::PrikaziModalno(izbor.get());
    // The caller owns the closed chooser and reads the choice from its properties; the object must
    // outlive those reads.
    return izbor;
}

// A property that is missing or holds no number gives 0, which the callers treat as nothing
// chosen.
int celo(const QObject* o, const char* ime) { return o->property(ime).toInt(); }
QString tekst(const QObject* o, const char* ime) { return o->property(ime).toString(); }

// The id of the current row of a grid's set; 0 when there is none.
int tekuciId(const QTableView* g, const RecordSetModel* m, const char* kljuc) {
    // The key is looked up by field name in the record set, not among the grid's visible columns,
    // so it can be read although the grid does not list it. A closed set leaves k at -1 and the
    // result is 0.
    const QModelIndex i = g->currentIndex();
    const int k = m->recordSet().IsOpen() ? m->recordSet().indeksPolja(QLatin1String(kljuc)) : -1;
    if (!i.isValid() || k < 0) return 0;
    return m->index(i.row(), k).data(Qt::EditRole).toInt();
}

// Makes the row with the given id current. Without an id, a key field or a match, row 0 is used,
// so after a deletion the grid goes back to its first row.
void staniNa(QTableView* g, RecordSetModel* m, const char* kljuc, int id) {
    const int k = m->recordSet().IsOpen() ? m->recordSet().indeksPolja(QLatin1String(kljuc)) : -1;
    int red = 0;
    for (int r = 0; id > 0 && k >= 0 && r < m->rowCount(); ++r)
        if (m->index(r, k).data(Qt::EditRole).toInt() == id) red = r;
    lista::PostaviRed(g, red);
}

}  // namespace

// Only builds the controls; no article is read here, because the caller sets EditMod and Rob_Id
// after construction and Procitaj does the loading. The two data objects are made in the
// initializer list, before the body hands *roba_ to the barcode tab.
F_Rob_Det::F_Rob_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Rob_Det"), QStringLiteral(" Roba"), parent),
      roba_(std::make_unique<clsRoba>()),
      serijski_(std::make_unique<clsSerijskiBrojevi>()) {
    // "Osnovni podaci": the frame that view mode disables.
    txtSifra = polje("txtSifra", 30);
    txtNaziv = polje("txtNaziv", 250);
    lblTipRobe = new VezaPolje("lblTipRobe", "cmdTipRobe",
                               {QStringLiteral("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV", true},
                               this, &F_Rob_Det::cmdTipRobe_Click);
    lblGrupa = new VezaPolje("lblGrupa", "cmdGrupa",
                             {QStringLiteral("F_Grp_Izbor"), "Grp_Id", "Grp_NAZIV", true}, this,
                             &F_Rob_Det::cmdGrupa_Click);
    lblPorez = new VezaPolje("lblPorez", "cmdPorez",
                             {QStringLiteral("F_Porez_Izbor"), "Por_Id", "Por_Opis", false}, this,
                             &F_Rob_Det::cmdPorez_Click);
    lblJM =
        new VezaPolje("lblJM", "cmdJM", {QStringLiteral("F_JM_Izbor"), "Jm_Id", "Jm_NAZIV", false},
                      this, &F_Rob_Det::cmdJM_Click);
    txtCena = polje("txtCena", 30);
    txtCenaEUR = polje("txtCenaEUR", 30);
    txtPlanskaCena = polje("txtPlanskaCena", 30);
    txtStaraSifra = polje("txtStaraSifra", 30);
    txtSifraDob = polje("txtSifraDob", 30);
    txtBarKod = polje("txtBarKod", 30);
    // The producer's tag holds its kind and id: the card reads and writes it itself.
    auto* proizvodjac = new VezaPolje("lblPL", "cmdPL", {}, this, &F_Rob_Det::cmdPL_Click);
    // The card keeps the bare label, since its tag is not a plain id and the table-driven transfer
    // must not touch it.
    lblPL = proizvodjac->natpis();
    lblDrzavaPorekla =
        new VezaPolje("lblDrzavaPorekla", "cmdDrzavaPorekla",
                      {QStringLiteral("F_Drzave_Izbor"), "Drz_Id", "Drz_NAZIV", false}, this,
                      &F_Rob_Det::cmdDrzavaPorekla_Click);
    chkAktivna = kvacica("chkAktivna");
    chkImaPorez = kvacica("chkImaPorez");
    chkFiksan = kvacica("chkFiksan");
    // Lets eventFilter see when the user leaves the price box.
    txtCena->installEventFilter(this);

    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Šifra:"), txtSifra);
    f.red(QStringLiteral("Naziv:"), txtNaziv);
    f.red(QStringLiteral("Tip robe:"), lblTipRobe);
    f.red(QStringLiteral("Grupa:"), lblGrupa);
    f.red(QStringLiteral("Porez:"), lblPorez);
    f.red(QStringLiteral("Jedinica mere:"), lblJM);
    f.red(QStringLiteral("Prodajna cena:"), txtCena, QStringLiteral("din"));
    f.red(QStringLiteral("Prodajna cena:"), txtCenaEUR, QStringLiteral("evr"));
    f.red(QStringLiteral("Planska cena:"), txtPlanskaCena);
    f.red(QStringLiteral("Pomoćna šifra:"), txtStaraSifra);
    f.red(QStringLiteral("Šifra dobavljača:"), txtSifraDob);
    f.red(QStringLiteral("Bar-kod:"), txtBarKod);
    // The caption label is kept because Procitaj rewords it for one kind of business.
    lblPLNaslov = f.red(QStringLiteral("Dobavljač/proizvođač:"), proizvodjac);
    lblPLNaslov->setObjectName(QStringLiteral("lblPLNaslov"));
    f.red(QStringLiteral("Država porekla:"), lblDrzavaPorekla);
    f.red(QStringLiteral("Aktivna:"), chkAktivna);
    f.red(QStringLiteral("Ima porez ?:"), chkImaPorez);
    f.red(QStringLiteral("Fiksan trošak ?:"), chkFiksan);
    f.zavrsi();

    // "Dodatni podaci"
    txtMinimalnaCena = polje("txtMinimalnaCena", 30);
    chkPorezNaRuc = kvacica("chkPorezNaRuc");
    txtRabat = polje("txtRabat", 30);
    txtCarinskaStopa = polje("txtCarinskaStopa", 30);
    txtBrojKesaUSetu = polje("txtBrojKesaUSetu", 10);
    txtPeriod = polje("txtPeriod", 10);
    chkEkoTaksa = kvacica("chkEkoTaksa");
    txtMasa = polje("txtMasa", 30);
    chkLek = kvacica("chkLek");
    chkPozitivnaLista = kvacica("chkPozitivnaLista");
    txtJKLOznaka = polje("txtJKLOznaka", 30);
    txtHemijskiNaziv = polje("txtHemijskiNaziv", 250);
    auto* dodatni = new QWidget;
    RedoviForme fd(dodatni);
    fd.red(QStringLiteral("Minimalna cena:"), txtMinimalnaCena,
           QStringLiteral("( u slučaju umetničkih dela )"));
    fd.red(QStringLiteral("Porez na RuC ?:"), chkPorezNaRuc);
    fd.red(QStringLiteral("Predefinisan rabat:"), txtRabat);
    fd.red(QStringLiteral("Carinska stopa:"), txtCarinskaStopa);
    fd.red(QStringLiteral("Komada u pakovanju:"), txtBrojKesaUSetu);
    fd.red(QStringLiteral("Period:"), txtPeriod,
           QStringLiteral("(u slučaju servisnih periodičnih usluga)"));
    fd.red(QStringLiteral("Eko taksa:"), chkEkoTaksa);
    fd.red(QStringLiteral("Masa:"), txtMasa, QStringLiteral("kg"));
    fd.red(QStringLiteral("Lek:"), chkLek);
    fd.red(QStringLiteral("Pozitivna lista:"), chkPozitivnaLista);
    fd.red(QStringLiteral("JKL oznaka:"), txtJKLOznaka);
    fd.red(QStringLiteral("Hemijski naziv:"), txtHemijskiNaziv);
    fd.zavrsi();

    // "Slika"
    auto* slika = new QWidget;
    imgSlika = new QLabel;
    imgSlika->setObjectName(QStringLiteral("imgSlika"));
    imgSlika->setMinimumSize(kStranaSlike, kStranaSlike);
    imgSlika->setAlignment(Qt::AlignCenter);
    lblSlika = new QLabel;
    lblSlika->setObjectName(QStringLiteral("lblSlika"));
    QPushButton* cmdSlika = dugme("cmdSlika", QStringLiteral("..."));
    auto* fs = new QVBoxLayout(slika);
    fs->addWidget(imgSlika, 1);
    auto* put = new QHBoxLayout;
    put->addWidget(new QLabel(QStringLiteral("Fajl:")));
    put->addWidget(lblSlika, 1);
    put->addWidget(cmdSlika);
    fs->addLayout(put);

    // "Bar-kodovi"
    barKodovi_ = new BarKodoviRobe(*roba_, Rob_Id);
    auto* bk = barKodovi_;

    // "Vrste nabavki"
    modelSB_ = new RecordSetModel(this);
    // The number is the one field the user can edit in the grid; the kind of procurement is fixed
    // when the row is added.
    modelSB_->setIzmenljivaPolja({QStringLiteral("Sb_Broj")});
    grdSerijskiBrojevi = forma::gridListe("grdSerijskiBrojevi", modelSB_);
    QPushButton* cmdDodajSerBr = dugme("cmdDodajSerBr", QStringLiteral("Dodaj"));
    QPushButton* cmdBrisiSerBr = dugme("cmdBrisiSerBr", modFont::ZaPrikaz(QStringLiteral("Bri{i")));
    auto* sb = new QWidget;
    auto* lsb = new QVBoxLayout(sb);
    lsb->addWidget(grdSerijskiBrojevi, 1);
    auto* dsb = new QHBoxLayout;
    dsb->addWidget(cmdDodajSerBr);
    dsb->addWidget(cmdBrisiSerBr);
    dsb->addStretch();
    lsb->addLayout(dsb);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages must be added in the order of enum Tab.
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(dodatni, QStringLiteral("Dodatni podaci"));
    SSTab1->addTab(slika, QStringLiteral("Slika"));
    SSTab1->addTab(bk, QStringLiteral("Bar-kodovi"));
    SSTab1->addTab(sb, QStringLiteral("Vrste nabavki"));
    postaviTelo(SSTab1);

    connect(cmdSlika, &QPushButton::clicked, this, &F_Rob_Det::cmdSlika_Click);
    connect(cmdDodajSerBr, &QPushButton::clicked, this, &F_Rob_Det::cmdDodajSerBr_Click);
    connect(cmdBrisiSerBr, &QPushButton::clicked, this, &F_Rob_Det::cmdBrisiSerBr_Click);
    // The column is dropped: only Sb_Broj can be edited, so the row alone tells what changed.
    connect(modelSB_, &RecordSetModel::izmenjeno, this,
            [this](int r, int) { izmenjenSerijskiBroj(r); });
}

// Defined here, where clsRoba and clsSerijskiBrojevi are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
F_Rob_Det::~F_Rob_Det() = default;

// ---- Load

void F_Rob_Det::Procitaj() {
    if (sesija().strVrstaDelatnosti == QLatin1String("FARM"))
        lblPLNaslov->setText(modFont::ZaPrikaz(QStringLiteral("Proizvo|a~:")));
    // Add mode wins over an id: with EditMod 2 the card starts empty even if Rob_Id is not 0. An
    // id of 0 counts as a new article in every mode, the same rule that snimi and popuniSvojstva
    // use.
    const bool postoji = EditMod != 2 && Rob_Id != 0;
    if (postoji && !roba_->PostaviSvojstva(Rob_Id)) {
        // What could not be read cannot be saved back without losing it: the dialog only shows.
        EditMod = 0;
        // Resets the object so that nothing half read is displayed. The initial values bring a
        // proposed code, which would look like the code of the unreadable article, so it is
        // blanked before the controls are filled.
        roba_->PostaviInicijalneVrednosti();
        roba_->strSifra.clear();
        postaviPocetno();
        SSTab1->setTabVisible(BarKodovi, false);
        SSTab1->setTabVisible(VrsteNabavki, false);
        return;
    }
    if (!postoji) {
        roba_->PostaviInicijalneVrednosti();
        postaviPocetno();
        SSTab1->setTabVisible(BarKodovi, false);
        SSTab1->setTabVisible(VrsteNabavki, false);
        return;
    }
    postaviIzSvojstava();
    // Shown explicitly, since an earlier load in the same dialog may have hidden them.
    SSTab1->setTabVisible(BarKodovi, true);
    SSTab1->setTabVisible(VrsteNabavki, true);
    barKodovi_->napuni();
    napuniSerijskeBrojeve();
}

// A new article: the proposed code and the initial values; discount and duty rate empty.
void F_Rob_Det::postaviPocetno() {
    // Fills all the controls of the table first; the two boxes cleared below would get their
    // initial values back if the order were reversed.
    forma::prikazi(*this, kPoljaRobDet, kArtikal, static_cast<const Artikal&>(*roba_));
    txtRabat->clear();
    txtCarinskaStopa->clear();
    // The tag must go together with the text: saving reads the tag, so a leftover one would store
    // a producer that is not visible.
    lblPL->setProperty(kTag, QString());
    lblPL->clear();
    postaviSliku(QString());
}

void F_Rob_Det::postaviIzSvojstava() {
    const clsRoba& r = *roba_;
    // A stored article also passes the record set it was read from, which a new one does not have.
    forma::prikazi(*this, kPoljaRobDet, kArtikal, static_cast<const Artikal&>(r), &r.rsJedno);
    // Cleared first because neither branch below runs for an article without a producer. If both
    // ids were set, the "PL" one would be shown.
    lblPL->setProperty(kTag, QString());
    lblPL->clear();
    if (r.lngPlId > 0)
        postaviProizvodjaca(lblPL, "PL", r.lngPlId, r.strProizvodjac);
    else if (r.lngFlId > 0)
        postaviProizvodjaca(lblPL, "FL", r.lngFlId, r.strFLProizvodjac);
    postaviSliku(r.strSlika);
}

// The path is what is saved; the image shows only a file that exists, its longer side fitted.
void F_Rob_Det::postaviSliku(const QString& putanja) {
    // Set before any check on the file, so a path that cannot be reached from this workstation is
    // still displayed and is kept on saving.
    lblSlika->setText(putanja);
    imgSlika->clear();
    if (putanja.trimmed().isEmpty() || !QFileInfo(putanja).isFile()) return;
    const QPixmap p(putanja);
    // A file that exists but is no readable image gives a null pixmap; the picture area then stays
    // blank.
    if (p.isNull() || p.width() <= 0 || p.height() <= 0) return;
    // The longer side becomes kStranaSlike and the other follows in proportion: a picture of 800
    // by 400 gets the full width and half of it as height. Smaller pictures are enlarged the same
    // way, and a square one takes the width branch.
    imgSlika->setPixmap(p.height() > p.width()
                            ? p.scaledToHeight(kStranaSlike, Qt::SmoothTransformation)
                            : p.scaledToWidth(kStranaSlike, Qt::SmoothTransformation));
}

// ---- Save

void F_Rob_Det::Snimi() {
    try {
        // The dialog closes only after a successful save; otherwise it stays open with everything
        // the user typed.
        if (snimi()) accept();
    } catch (const Greska&) {
        // A number box the checks do not cover held no number: nothing was saved.
        modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
    }
}

// Checks, copies the controls into the object, then writes. Rob_Id changes only at the very end,
// so after any failure the caller still finds the value it gave.
bool F_Rob_Det::snimi() {
    if (!proveri()) return false;
    popuniSvojstva();
    // Both calls answer with the article's id on success, -1 for a database error and another
    // value below 1 for a refusal.
    const int rez = EditMod == 2 || Rob_Id == 0 ? roba_->Dodaj(false) : roba_->Izmeni(Rob_Id);
    if (rez == -1) {
        // Another workstation may have saved the same code since the check: the database's
        // unique code refused this one, and the user hears it as a taken code.
        if (!sifraSlobodna()) return false;
        modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
        return false;
    }
    if (rez < 1) return false;  // refused: the class has said why
    Rob_Id = rez;
    return true;
}

// Stops at the first failing check, so the user gets one message at a time. The object is not
// touched before all of them pass.
bool F_Rob_Det::proveri() {
    // Returns false so that a check can show its message and leave in one statement.
    const auto greska = [](const char* poruka) {
        modOpsti::PrikaziGresku(kNaslov, QString::fromLatin1(poruka));
        return false;
    };
    if (txtNaziv->text().trimmed().isEmpty()) return greska("Naziv niste uneli !");
    if (lblTipRobe->id() <= 0) return greska("Tip robe niste uneli !");
    if (lblPorez->id() <= 0) return greska("Porez niste uneli !");
    if (lblJM->id() <= 0) return greska("Jedinicu mere niste uneli !");

    if (!sifraSlobodna()) return false;
    // Only these four boxes are tested for a number here; the others are converted in
    // popuniSvojstva, where a bad one raises the Greska that Snimi catches.
    if (!JeBroj(txtMinimalnaCena->text())) return greska("Minimalna cena nije dobro uneta !");
    if (!JeBroj(txtPlanskaCena->text())) return greska("Planska cena nije dobro uneta !");
    if (!JeBroj(txtCenaEUR->text())) return greska("Cena u EVR nije dobro uneta !");
    if (!JeBroj(txtMasa->text())) return greska("masa nije dobro uneta !");
    return true;
}

bool F_Rob_Det::sifraSlobodna() {
    // A changed article passes its own id so that its unchanged code is not reported as taken; a
    // new one passes 0 because it has no row to leave out.
    return ProveraSifre::SifraRobeSlobodna(txtSifra, EditMod == 2 ? 0 : Rob_Id, kNaslov);
}

// The object still holds the loaded article, so columns without a control keep their values.
void F_Rob_Det::popuniSvojstva() {
    clsRoba& r = *roba_;
    const bool dodavanje = EditMod == 2 || Rob_Id == 0;
    forma::procitaj(*this, kPoljaRobDet, kArtikal, static_cast<Artikal&>(r));
    // For a stored article both ids are dropped before the tag is read, so a producer removed on
    // the card is also removed on saving. When adding, an empty tag leaves the object's initial
    // ids as they are.
    if (!dodavanje) r.lngPlId = r.lngFlId = 0;
    const QString pl = tag(lblPL).trimmed();
    if (pl.startsWith(QLatin1String("PL"))) {
        // With the tag "PL5", mid(2) is "5": lngPlId becomes 5 and lngFlId 0. At most one of the
        // two ids is left set when a producer is chosen.
        r.lngPlId = pl.mid(2).toInt();
        r.lngFlId = 0;
    } else if (pl.startsWith(QLatin1String("FL"))) {
        r.lngFlId = pl.mid(2).toInt();
        r.lngPlId = 0;
    }
    r.strSlika = lblSlika->text();
    // Applies to new articles only; a change keeps the value that was loaded, as this card has no
    // control for it.
    if (dodavanje && sesija().strVrstaDelatnosti != QLatin1String("UGOSTITELJ"))
        r.blnPrikazNaKasi = false;
}

// A blank price becomes 0; one that is no number becomes 0 and keeps the focus.
bool F_Rob_Det::eventFilter(QObject* o, QEvent* e) {
    // The event is watched, not consumed: it still goes on to the base class and the box, which
    // needs it to finish losing focus.
    if (o == txtCena && e->type() == QEvent::FocusOut) ProveraSifre::NapustenaCena(txtCena);
    return Detalj::eventFilter(o, e);
}

// ---- The "..." buttons

void F_Rob_Det::cmdTipRobe_Click() {
    // The old type is remembered so that choosing the same one again, or cancelling, keeps the
    // group.
    const int bio = lblTipRobe->id();
    if (lblTipRobe->izaberi() && lblTipRobe->id() != bio)
        lblGrupa->obrisi();  // groups belong to a type
}

void F_Rob_Det::cmdGrupa_Click() {
    // A group can be chosen only once the type is known, and the type's id is handed to the
    // chooser. With a group already set, the click just clears it, so replacing a group takes two
    // clicks.
    const int trId = lblTipRobe->id();
    if (trId <= 0) return;
    if (lblGrupa->id() > 0) return lblGrupa->obrisi();
    lblGrupa->izaberi("Tr_Id", trId);
}

void F_Rob_Det::cmdPorez_Click() { lblPorez->izaberi(); }
void F_Rob_Det::cmdJM_Click() { lblJM->izaberi(); }
void F_Rob_Det::cmdDrzavaPorekla_Click() { lblDrzavaPorekla->izaberiIliObrisi(); }

void F_Rob_Det::cmdPL_Click() {
    // The button works as a switch: a set producer is removed, tag and text together, and the
    // chooser opens only when there is none.
    if (proizvodjacPostavljen(lblPL)) {
        lblPL->setProperty(kTag, QString());
        return lblPL->clear();
    }
    const auto izbor = prikaziIzbor(QStringLiteral("F_PLFL_Izbor"),
                                    [](QObject* o) { o->setProperty("bytIno", 2); });
    if (!izbor) return;
    // The chooser reports either kind through its own property, and the first one above 0 decides
    // the prefix of the tag. If both are 0, nothing was chosen and the label stays empty.
    const int plId = celo(izbor.get(), "Pl_Id");
    const int flId = celo(izbor.get(), "Fl_Id");
    if (plId > 0)
        postaviProizvodjaca(lblPL, "PL", plId, tekst(izbor.get(), "Naziv"));
    else if (flId > 0)
        postaviProizvodjaca(lblPL, "FL", flId, tekst(izbor.get(), "Naziv"));
}

void F_Rob_Det::cmdSlika_Click() {
    // As with the producer, the first click removes the current path and the next one opens the
    // file dialog.
    if (!lblSlika->text().isEmpty()) return postaviSliku(QString());
    izbori::Fajla f;
    f.IniPath = sesija().strSlikePath;
    f.strNastavak = QStringLiteral("*.*");
    izbori::Prikazi(f);
    // A cancelled choice or a path that is not an existing file changes nothing.
    if (f.blnIzbor && !f.Path.trimmed().isEmpty() && QFileInfo(f.Path).isFile())
        postaviSliku(f.Path);
}

// ---- Extra barcodes

void F_Rob_Det::cmdDodajPL_Click() { barKodovi_->dodaj(); }
void F_Rob_Det::cmdBrisiPJ_Click() { barKodovi_->brisi(); }

// ---- Serial numbers

void F_Rob_Det::napuniSerijskeBrojeve(int sbId) {
    // Filling the model may report cell changes; while this flag is set izmenjenSerijskiBroj
    // ignores them, so loading does not write rows back to the database. It must be lowered again
    // at the end, or the user's own edits would be ignored too.
    punjenje_ = true;
    // The grid works on its own copy in memory. The field order matters: izmenjenSerijskiBroj
    // reads Sb_Id from column 0 and Sb_Broj from column 1.
    rsSB_ = RecordSet::napravi({{QStringLiteral("Sb_Id"), AdoTip::adInteger, 4},
                                {QStringLiteral("Sb_Broj"), AdoTip::adVarWChar, 100},
                                {QStringLiteral("Vn_Naziv"), AdoTip::adVarWChar, 250}});
    serijski_->IzlistajPoRobi(Rob_Id);
    RecordSet& izvor = serijski_->rsZlista;
    // If the list could not be opened, the copy stays without rows and the grid is shown empty.
    if (izvor.IsOpen()) {
        // Sorted before the copy, because the rows are added in the order they are read.
        izvor.setSort(QStringLiteral("Sb_Broj"));
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            rsSB_.dodajRed({izvor.value(QStringLiteral("Sb_Id")),
                            DajTekstPolja(izvor.value(QStringLiteral("Sb_Broj"))),
                            DajTekstPolja(izvor.value(QStringLiteral("Vn_Naziv")))});
    }
    rsSB_.zavrsiUcitavanje();
    modelSB_->postavi(rsSB_);
    // The grid shows the kind before the number and does not list Sb_Id; this is display order
    // only and differs from the field order of the set.
    modRs::PostaviKolone(
        grdSerijskiBrojevi,
        {{QStringLiteral("Vn_Naziv"), QStringLiteral("Vrsta nabavke"), 3000},
         {QStringLiteral("Sb_Broj"),
          modFont::ZaPrikaz(QStringLiteral("Serijski broj / {ifra nabavke")), 3000}});
    // Returns the user to the row just added or edited; without an id the first row becomes
    // current.
    staniNa(grdSerijskiBrojevi, modelSB_, "Sb_Id", sbId);
    punjenje_ = false;
}

void F_Rob_Det::cmdDodajSerBr_Click() {
    const auto izbor = prikaziIzbor(QStringLiteral("F_Vrste_Nabavki_Izbor"));
    if (!izbor) return;
    const int vnId = celo(izbor.get(), "Vn_Id");
    if (vnId <= 0) return;
    // Written to the database at once, with the mark of the chosen kind as the starting text and
    // no dates. The refill then makes the new row current; if no positive id comes back, the first
    // row is.
    const int sbId = serijski_->Dodaj(Rob_Id, tekst(izbor.get(), "Vn_Oznaka"), vnId, QDateTime(),
                                      QString(), QDateTime());
    napuniSerijskeBrojeve(sbId);
}

void F_Rob_Det::cmdBrisiSerBr_Click() {
    const int sbId = tekuciId(grdSerijskiBrojevi, modelSB_, "Sb_Id");
    // An empty grid or one without a current row gives 0, and nothing is deleted.
    if (sbId <= 0) return;
    serijski_->Brisi(sbId);
    napuniSerijskeBrojeve();
}

// Saves an edited number as soon as the grid reports the change.
void F_Rob_Det::izmenjenSerijskiBroj(int red) {
    if (punjenje_) return;
    const int sbId = modelSB_->index(red, 0).data(Qt::EditRole).toInt();
    const QString broj = modelSB_->index(red, 1).data(Qt::EditRole).toString().trimmed();
    // When the change is not accepted, the grid is filled again from the database, so the cell
    // shows the stored number and not the rejected one. After a success there is no refill, so the
    // row keeps its place even if its number now sorts elsewhere.
    if (!serijski_->Izmeni(sbId, broj, QDateTime(), QString(), QDateTime()))
        napuniSerijskeBrojeve(sbId);
}

}  // namespace zorel
