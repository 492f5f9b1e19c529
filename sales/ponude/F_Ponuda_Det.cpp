/*
 * Runs the modal dialog for one offer, from a proposed number through the first save to work on
 * its pictures. EditMod and Zipn_Id steer it: Procitaj shows a stored offer or falls back to novo,
 * and Snimi adds or changes the header and, after an add, changes both fields itself. Header
 * values travel between the controls and a Ponuda through the forma calls. Pictures follow their
 * own path: each add, edit or delete goes to slikeCls_ at once, without waiting for Snimi.
 */
#include "sales/ponude/F_Ponuda_Det.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "sales/ponude/Ponuda.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovPonudaDet = QStringLiteral("Ponuda");

// An empty in-memory picture list. ucitajSlike adds rows by position and postaviTekucuSliku uses a
// column number, so both depend on this order.
RecordSet skupSlika() {
    return RecordSet::napravi({{s("Sl_Id"), AdoTip::adInteger, 4},
                               {s("Zipn_Id"), AdoTip::adInteger, 4},
                               {s("Sl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Sl_Path"), AdoTip::adVarChar, 250}});
}

// A picture file as an image: only a regular file, read through the image reader.
QImage procitajSliku(const QString& put) {
    if (!QFileInfo(put).isFile()) return {};
    return QImageReader(put).read();
}

int idSlike(const RecordSet& r) { return int(DajBrojPolja(r.value(s("Sl_Id")))); }

QPushButton* dugmePonude(const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(QLatin1String(ime));
    // Buttons in a Qt dialog are auto-default unless told otherwise, and Enter typed in a field
    // could then press one of these.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

F_Ponuda_Det::F_Ponuda_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Ponuda_Det"), QStringLiteral(" Ponuda"), parent) {
    txtRbr = polje("txtRbr", 5);
    txtBrDok = polje("txtBrDok", 20);
    dtpDatum = new QDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->setCalendarPopup(true);
    dtpDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    pl_ = forma::veza(kPonuda, "Pl_Id", "cmdPL");
    pl_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    akviziter_ = new VezaPolje("lblAkviziter", "cmdAkviziter",
                               {QStringLiteral("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    akviziter_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(QStringLiteral("lblVrednost"));
    auto* vrednost = new QHBoxLayout;
    vrednost->addWidget(lblVrednost);
    vrednost->addWidget(new QLabel(QStringLiteral("din")));
    vrednost->addStretch();
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(QStringLiteral("txtNapomena"));
    chkOdobrena = new QCheckBox;
    chkOdobrena->setObjectName(QStringLiteral("chkOdobrena"));
    chkOdbijena = new QCheckBox;
    chkOdbijena->setObjectName(QStringLiteral("chkOdbijena"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRbr);
    f->addRow(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    f->addRow(QStringLiteral("Pravno lice:"), pl_);
    f->addRow(QStringLiteral("Prodavac:"), akviziter_);
    f->addRow(QStringLiteral("Vrednost:"), vrednost);
    f->addRow(QStringLiteral("Napomena:"), txtNapomena);
    f->addRow(QStringLiteral("Odobrena:"), chkOdobrena);
    f->addRow(QString::fromUtf8("Nije prihvaćena:"), chkOdbijena);

    // The pictures stand outside frmOsn: view mode does not lock them.
    slikeTab_ = new QWidget;
    grdSlike = new QTableView;
    grdSlike->setObjectName(QStringLiteral("grdSlike"));
    modelSlika_ = new RecordSetModel(this);
    modelSlika_->setIzmenljivaPolja({s("Sl_Naziv"), s("Sl_Path")});
    // setModel gives the view a new selection model, so this has to come before the
    // currentRowChanged connection below.
    grdSlike->setModel(modelSlika_);
    imgSlika = new QLabel;
    imgSlika->setObjectName(QStringLiteral("imgSlika"));
    imgSlika->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* cmdDodajSliku = dugmePonude("cmdDodajSliku", QStringLiteral("Dodaj sliku"));
    auto* cmdBrisiSliku = dugmePonude("cmdBrisiSliku", QString::fromUtf8("Briši sliku"));
    auto* cmdStampa = dugmePonude("cmdStampa", modFont::ZaPrikaz(QStringLiteral("[tampa")));
    connect(cmdDodajSliku, &QPushButton::clicked, this, [this] { cmdDodajSliku_Click(); });
    connect(cmdBrisiSliku, &QPushButton::clicked, this, [this] { cmdBrisiSliku_Click(); });
    connect(cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(modelSlika_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { slikaIzmenjena(red); });
    connect(grdSlike->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { prikaziSliku(); });
    {
        auto* levo = new QVBoxLayout;
        levo->addWidget(grdSlike, 1);
        auto* d = new QHBoxLayout;
        for (QPushButton* b : {cmdDodajSliku, cmdBrisiSliku, cmdStampa}) d->addWidget(b);
        levo->addLayout(d);
        auto* l = new QHBoxLayout(slikeTab_);
        l->addLayout(levo);
        l->addWidget(imgSlika, 1);
    }

    // The order of the tabs matters: novo, Procitaj and Snimi address the pictures tab by its
    // index, 1.
    tabovi_ = new QTabWidget;
    tabovi_->setObjectName(QStringLiteral("SSTab1"));
    tabovi_->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    tabovi_->addTab(slikeTab_, QStringLiteral("Slike"));
    postaviTelo(tabovi_);
}

// The returned key is that of the offer the dialog ended on. A new offer given up before its first
// save returns 0; one saved as 57 returns 57 even if the dialog is then cancelled, since Snimi has
// already put the key in Zipn_Id.
int F_Ponuda_Det::Prikazi(int editMod, int zipnId, QWidget* parent) {
    F_Ponuda_Det f(parent);
    f.EditMod = editMod;
    f.Zipn_Id = zipnId;
    Modalno::PrikaziModalno(&f);
    return f.Zipn_Id;
}

// The next ordinal and number of the firm in the computer's year ("001/26"), today's date.
void F_Ponuda_Det::novo() {
    Ponuda z = clsPonuda::Predlog();
    forma::prikazi(*this, kPonuda, z);
    // The proposal as the save reads it back.
    forma::procitaj(*this, kPonuda, z);
    // Snimi hands this text to clsPonuda::Dodaj beside the number then in the field, so the class
    // gets both.
    predlogBrDok_ = z.brDok;
    lblVrednost->clear();
    // Pictures are stored under the offer's key, which doesn't exist before the first save.
    tabovi_->setTabVisible(1, false);
}

// Shows the offer Zipn_Id names, or a new one when adding, when there is no key, or when the read
// brings no row. In that last case mode 1 turns into 2, so a save then adds an offer, while mode 0
// stays 0 and Snimi stores nothing.
void F_Ponuda_Det::Procitaj() {
    predlogBrDok_.clear();  // a stored number is no proposal
    if (EditMod != 2 && Zipn_Id != 0) {
        cls_.Vidi(Zipn_Id);
        if (cls_.rsZJedno.IsOpen() && cls_.rsZJedno.RecordCount() > 0) {
            cls_.rsZJedno.MoveFirst();
            const Ponuda z = cls_.Zaglavlje();
            forma::prikazi(*this, kPonuda, z);
            lblVrednost->setText(modRs::FormatirajBroj(z.vrednost, 2, true));
            tabovi_->setTabVisible(1, true);
            ucitajSlike();
            return;
        }
    }
    // Without an offer to show: a new one.
    EditMod = EditMod == 0 ? 0 : 2;
    Zipn_Id = 0;
    novo();
}

void F_Ponuda_Det::Snimi() {
    const auto greska = [](const QString& tekst) {
        modOpsti::PrikaziGresku(kNaslovPonudaDet, tekst);
    };
    // The ordinal is tested as typed, before procitaj fills the Ponuda: redBr is a number there,
    // so text such as "12a" could no longer be recognised.
    const QString rbr = forma::otkucano(*this, kPonuda, "Zipn_Red_Br");
    if (rbr.isEmpty()) return greska(forma::poruka(kPonuda, "Zipn_Red_Br"));
    if (!JeCeoBroj(rbr)) return greska(s("Redni broj je neispravno une{en!"));
    Ponuda z;
    z.id = Zipn_Id;
    forma::procitaj(*this, kPonuda, z);
    const QString pravilo = forma::prvoPravilo(z, kPonuda, {"Zipn_Red_Br"});
    if (!pravilo.isEmpty()) return greska(pravilo);
    // Set after the form is read, so they hold whatever procitaj left there: each save passes
    // znlId 0, an empty slika and kurs 1 to the class.
    z.znlId = 0;
    z.slika.clear();
    z.kurs = 1;
    if (EditMod == 2) {
        z.predlogBrDok = predlogBrDok_;
        // Dodaj may write other numbers into z, so both are copied first. If "001/26" went in and
        // "002/26" came out, the message names both; a changed ordinal is reported only when the
        // document number stayed the same.
        const int redBr = z.redBr;
        const QString broj = z.brDok;
        const int id = cls_.Dodaj(z);
        if (id == -1) return greska(s("Greska pri unosu"));
        if (id < 1) return;  // refused; the class has said why
        // A proposal another workstation took meanwhile was replaced by the next free one.
        if (z.brDok != broj || z.redBr != redBr)
            modOpsti::PrikaziPoruku(2, 2, kNaslovPonudaDet,
                                    z.brDok != broj
                                        ? RedniBroj::PorukaZamenjenogBroja(broj, z.brDok)
                                        : RedniBroj::PorukaZamenjenogBroja(
                                              QString::number(redBr), QString::number(z.redBr)));
        // Saved once, the offer stays open on its pictures.
        Zipn_Id = id;
        // Mode and key must change before Procitaj: in mode 2 it would ignore the key and start
        // another new offer. Later saves in this dialog then go through Izmeni.
        EditMod = 1;
        Procitaj();
        tabovi_->setCurrentIndex(1);
        return;
    }
    if (EditMod != 1) return;
    // kOdbijeno is tested before the comparison with 1, or a refusal would bring a second message
    // on top of the class's own.
    const int izmena = cls_.Izmeni(z);
    if (izmena == clsPonuda::kOdbijeno) return;  // the class has said why
    if (izmena != 1) return greska(s("Greska pri unosu"));
    accept();
}

void F_Ponuda_Det::ucitajSlike() {
    RecordSet rs = skupSlika();
    slikeCls_.Izlistaj(Zipn_Id, 0);
    if (slikeCls_.rsLista.IsOpen())
        for (RecordSet r = slikeCls_.rsLista.Clone(); !r.Eof(); r.MoveNext())
            rs.dodajRed({r.value(s("Sl_Id")), r.value(s("Zipn_Id")), r.value(s("Sl_Naziv")),
                         r.value(s("Sl_Path"))});
    rs.zavrsiUcitavanje();
    slike_ = rs;
    modelSlika_->postavi(slike_);
    modRs::PostaviKolone(grdSlike, {{s("Sl_Id"), QString(), 0, false},
                                    {s("Zipn_Id"), QString(), 0, false},
                                    {s("Sl_Naziv"), s("Naziv"), 2000},
                                    {s("Sl_Path"), s("Putanja"), 3000}});
    // The last picture becomes current; with an empty list this is row -1, which clears both the
    // selection and the image.
    postaviTekucuSliku(modelSlika_->rowCount() - 1);
}

// Finds the record by the model's bookmark for the grid row, not by counting records, so the two
// orders need not agree.
RecordSet F_Ponuda_Det::slika(int red) const {
    RecordSet r = slike_;
    r.setBookmark(modelSlika_->bookmark(red));
    return r;
}

int F_Ponuda_Det::tekucaSlika() const {
    const QModelIndex i = grdSlike->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void F_Ponuda_Det::postaviTekucuSliku(int red) {
    // A row out of range means no current picture. Column 2 is Sl_Naziv, the first visible one, as
    // the two keys before it are hidden.
    if (red >= 0 && red < modelSlika_->rowCount())
        grdSlike->setCurrentIndex(modelSlika_->index(red, 2));
    else
        grdSlike->setCurrentIndex({});
    prikaziSliku();
}

void F_Ponuda_Det::prikaziSliku() {
    imgSlika->clear();
    const int red = tekucaSlika();
    if (red < 0) return;
    const RecordSet r = slika(red);
    const QString put = DajTekstPolja(r.value(s("Sl_Path")));
    // A missing file just leaves the area blank; only a file that exists but can't be read as an
    // image brings the message.
    if (!QFileInfo(put).isFile()) return;
    const QImage obraz = procitajSliku(put);
    if (obraz.isNull())
        return modOpsti::PrikaziGresku(kNaslovPonudaDet, s("Gre{ka prilikom u~itavanja slike!"));
    // The free area beside the grid.
    const QSize okvir(slikeTab_->width() - grdSlike->width() - modRs::uPiksele(200),
                      slikeTab_->height() - modRs::uPiksele(270));
    // scaled stretches to exactly mera, so the proportions rest on UklopiSliku. An empty size is
    // kept away from it because QPixmap::scaled would return a null pixmap; the picture then
    // appears at its own size.
    const QSize mera = UklopiSliku(obraz.size(), okvir);
    const QPixmap p = QPixmap::fromImage(obraz);
    imgSlika->setPixmap(mera.isEmpty() ? p : p.scaled(mera));
}

// Writes the name and the path together, whichever was edited, then redraws, since a new path may
// mean a different image.
void F_Ponuda_Det::slikaIzmenjena(int red) {
    const RecordSet r = slika(red);
    slikeCls_.Izmeni(idSlike(r), DajTekstPolja(r.value(s("Sl_Naziv"))),
                     DajTekstPolja(r.value(s("Sl_Path"))));
    prikaziSliku();
}

void F_Ponuda_Det::cmdDodajSliku_Click() {
    if (Zipn_Id <= 0) return;
    const QString put = izbori::IzaberiPostojeciFajl(sesija().strSlikePath, QStringLiteral("*.*"));
    if (put.isEmpty()) return;
    slikeCls_.Dodaj({.zipnId = Zipn_Id, .naziv = QStringLiteral("Naziv slike..."), .putanja = put});
    ucitajSlike();
}

// Deletes without asking. Only the stored record goes; the picture file itself stays on disk.
void F_Ponuda_Det::cmdBrisiSliku_Click() {
    const int red = tekucaSlika();
    if (red < 0) return;
    const RecordSet r = slika(red);
    slikeCls_.Brisi(idSlike(r));
    ucitajSlike();
}

// The current picture in the layout "rptSlika", at the largest size within the printed
// bound, in the report window; then the first picture is current again.
void F_Ponuda_Det::cmdStampa_Click() {
    const int red = tekucaSlika();
    if (red < 0) return;
    const RecordSet r = slika(red);
    const QString put = DajTekstPolja(r.value(s("Sl_Path")));
    if (!QFileInfo(put).isFile()) return;
    const report::PrijavaIzvestaja* izgled = report::nadjiIzvestaj(QStringLiteral("rptSlika"));
    if (!izgled) return modMetod::MeniNijeDefinisan();
    const QImage obraz = procitajSliku(put);
    if (obraz.isNull())
        return modOpsti::PrikaziGresku(kNaslovPonudaDet, s("Gre{ka prilikom u~itavanja slike!"));
    report::Izvestaj rpt = izgled->napravi();
    for (report::Sekcija& sek : rpt.sekcije())
        for (report::Objekat& o : sek.objekti)
            if (o.vrsta == report::VrstaObjekta::Slika) {
                // Each picture object of the layout gets the same file and size. The bound is the
                // one for print, so the size on screen plays no part.
                const QSize mera = UklopiSliku(obraz.size(), kOkvirStampeSlike);
                o.putanja = put;
                o.sirina = mera.width();
                o.visina = mera.height();
            }
    Izv_Opsti::PrikaziIzvestaj(rpt.slozi(RecordSet()));
    raise();
    activateWindow();
    postaviTekucuSliku(0);
}

}  // namespace zorel
