/*
 * Edits one user in a tabbed dialog: the basic data on the first tab, a membership grid on each of
 * the other three. Prikazi sets EditMod and Kor_Id before the dialog is shown, and Procitaj fills
 * the boxes and grids from them. Basic data waits in the boxes until Snimi checks and stores it,
 * while a click in a grid goes through prebaci and upisi straight to storage. Kor_Id ties the two
 * paths together: a membership can be written only once it is above zero, so the first save sets
 * it and runs Procitaj again.
 */
#include "ui/admin/korisnici/F_Korisnici_Det.h"

#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/prijava/clsUloge.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kProvere = QStringLiteral("Korisnici");
const QString kGreske = QStringLiteral("Korisnik");
const QString kPripada = QStringLiteral("Pripada");

// Hands back the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W>
W* imenuj(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

// The ids of a set's field.
QSet<int> idovi(const RecordSet& rs, const QString& polje) {
    // A closed set or a missing field gives an empty result, which the grids show as no
    // memberships. Repeated ids collapse into one.
    QSet<int> s;
    if (!rs.IsOpen() || rs.indeksPolja(polje) < 0) return s;
    // Moving through the rows changes the record set, so the walk needs a copy of the const
    // argument.
    RecordSet c = rs;
    for (c.MoveFirst(); !c.Eof(); c.MoveNext()) s.insert(c.value(polje).toInt());
    return s;
}

}  // namespace

F_Korisnici_Det::F_Korisnici_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Korisnici_Det"), QStringLiteral(" Korisnik"), parent) {
    SSTab1 = imenuj(new QTabWidget, "SSTab1");

    txtSifra = polje("txtSifra", 10);
    txtPrezime = polje("txtPrezime", 50);
    txtIme = polje("txtIme", 30);
    txtKorisnickoIme = polje("txtKorisnickoIme", 15);
    txtLozinka = polje("txtLozinka", 10);
    txtBarKod = polje("txtBarKod", 20);
    for (QLineEdit* t : {txtLozinka, txtBarKod}) t->setEchoMode(QLineEdit::Password);
    chkAktivan = imenuj(new QCheckBox, "chkAktivan");
    lblFL = imenuj(new QLabel, "lblFL");
    lblFL->setFrameShape(QFrame::StyledPanel);
    cmdFL = imenuj(new QPushButton(QStringLiteral("...")), "cmdFL");
    auto* osoba = new QWidget;
    auto* ol = new QHBoxLayout(osoba);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(lblFL, 1);
    ol->addWidget(cmdFL);
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Šifra:"), txtSifra);
    f->addRow(QStringLiteral("Prezime:"), txtPrezime);
    f->addRow(QStringLiteral("Ime:"), txtIme);
    f->addRow(QStringLiteral("Korisničko ime:"), txtKorisnickoIme);
    f->addRow(QStringLiteral("Lozinka:"), txtLozinka);
    f->addRow(QStringLiteral("Bar-kod:"), txtBarKod);
    f->addRow(QStringLiteral("Aktivan:"), chkAktivan);
    f->addRow(QStringLiteral("Fizičko lice:"), osoba);
    auto* osnovni = new QWidget;
    (new QVBoxLayout(osnovni))->addWidget(frmOsn);
    SSTab1->addTab(osnovni, QStringLiteral("Osnovni podaci"));

    // The rows must stay in the order of the enum Vrsta, because the row number is used both as
    // the index into clanstva_ and as the Vrsta of a click. The tabs follow in the same order
    // after the basic one, so row v is tab v + 1: Uloge is row 1 and tab 2.
    const struct {
        const char* okvir;
        const char* grid;
        const char* tab;
        const char* id;
        const char* naziv;
        int sirina;
    } clanstva[] = {{"frmOJ", "grdOJ", "Organizacione jed.", "Oj_Id", "Oj_Naziv", 250},
                    {"frmUloge", "grdUloge", "Uloge", "Ulo_Id", "Ulo_Naziv", 50},
                    {nullptr, "grdKom", "Komitenti", "Kom_Id", "Kom_Naziv", 70}};
    for (int v = 0; v < 3; ++v) {
        const auto& o = clanstva[v];
        Clanstvo& c = clanstva_[v];
        // The positions matter: postaviClanstvo takes the id from polja[0] and the name from
        // polja[1], and prebaci reads the id as value 0.
        c.polja = {{QLatin1String(o.id), AdoTip::adInteger, 4},
                   {QLatin1String(o.naziv), AdoTip::adVarWChar, o.sirina},
                   {kPripada, AdoTip::adBoolean, 1}};
        c.grid = imenuj(new QTableView, o.grid);
        c.model = new RecordSetModel(c.grid);
        c.model->setPrekidaci({kPripada});
        c.grid->setModel(c.model);
        // The cells have no editor; a tick changes only through the clicked signal connected
        // below.
        c.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        c.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        c.grid->setSelectionMode(QAbstractItemView::SingleSelection);
        c.grid->horizontalHeader()->setStretchLastSection(true);
        // v is captured by value, since the loop variable is gone by the time a click arrives.
        connect(c.grid, &QAbstractItemView::clicked, this,
                [this, v](const QModelIndex& i) { prebaci(Vrsta(v), i); });
        QWidget* strana = new QWidget;
        auto* l = new QVBoxLayout(strana);
        // The firms have no frame name, so their grid goes straight onto the page.
        if (o.okvir) {
            auto* okvir = imenuj(new QGroupBox, o.okvir);
            (new QVBoxLayout(okvir))->addWidget(c.grid);
            l->addWidget(okvir);
        } else {
            l->addWidget(c.grid);
        }
        SSTab1->addTab(strana, QLatin1String(o.tab));
    }

    postaviTelo(SSTab1);
    resize(modRs::uPiksele(6600), modRs::uPiksele(5400));
    connect(cmdFL, &QPushButton::clicked, this, [this] { cmdFL_Click(); });
}

// The result is Kor_Id as the dialog leaves it. An add starts with 0 and returns 0 when cancelled
// before a save. If the first save gave 57, the result is 57 even when the dialog is then
// cancelled.
int F_Korisnici_Det::Prikazi(int editMod, int korId, QWidget* parent) {
    F_Korisnici_Det det(parent);
    det.EditMod = editMod;
    det.Kor_Id = korId;
    Modalno::PrikaziModalno(&det);
    return det.Kor_Id;
}

void F_Korisnici_Det::Procitaj() {
    // Enabled first, because novi turns these tabs off and this method runs again after the first
    // save, when they have to open.
    for (int t = 1; t <= 3; ++t) SSTab1->setTabEnabled(t, true);
    if (EditMod == 2)
        novi();
    else
        procitaj();
    napuniClanstva();
}

void F_Korisnici_Det::novi() {
    for (QLineEdit* t : {txtSifra, txtPrezime, txtIme, txtKorisnickoIme, txtLozinka, txtBarKod})
        t->clear();
    QString sifra;
    // A failure to get the next code is reported but does not stop the dialog: the box stays empty
    // and proveri refuses the save until a code is typed.
    try {
        sifra = DajSledecuSifru(QStringLiteral("Korisnici"), QStringLiteral("Kor_Sifra"), {}, 2,
                                QString(), QString(), QStringLiteral("0"));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Korisnici_Det"), QStringLiteral("Form_Load"));
    }
    txtSifra->setText(sifra);
    chkAktivan->setChecked(true);
    // The linked person's id is kept as text in the label's Tag property, and the label itself
    // shows only the name. Both are cleared together so that they never disagree.
    lblFL->setProperty("Tag", QString());
    lblFL->clear();
    // The memberships need the user's id: the first save gives it.
    for (int t = 1; t <= 3; ++t) SSTab1->setTabEnabled(t, false);
}

void F_Korisnici_Det::procitaj() {
    korisnik_.Vidi(Kor_Id);
    RecordSet& rs = korisnik_.rsJedan;
    // When the user is not found the boxes are left as they were.
    if (!rs.IsOpen() || rs.Eof()) return;
    txtSifra->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Kor_Sifra")))));
    txtPrezime->setText(
        modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Kor_Prezime")))));
    txtIme->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Kor_Ime")))));
    txtKorisnickoIme->setText(
        modFont::WinUUnicode(DajTekstPolja(rs.value(QStringLiteral("Kor_Korisnicko_Ime")))));
    // Neither the password nor the card code comes back: the boxes stay empty, and an empty
    // box keeps what is stored.
    txtLozinka->clear();
    txtBarKod->clear();
    chkAktivan->setChecked(DajLogickoPolja(rs.value(QStringLiteral("Kor_Aktivan"))));
    lblFL->setProperty("Tag", DajBrojKaoTekstPolja(rs.value(QStringLiteral("Fl_Id"))));
    lblFL->setText(DajTekstPolja(rs.value(QStringLiteral("Fl_Naziv"))));
}

// Builds a grid's rows anew from the full list, so units, roles or firms the user does not belong
// to appear too, unticked. For OJ and Uloge the tick comes from looking the id up in clan; for
// Komitenti it comes from the list's own Pripada field and clan is ignored. polje is the name
// field as the source spells it, which may differ from the grid's field, as with Ulo_NAZIV and
// Ulo_Naziv.
void F_Korisnici_Det::postaviClanstvo(Vrsta v, const RecordSet& sve, const QString& polje,
                                      const QSet<int>& clan) {
    Clanstvo& c = clanstva_[v];
    RecordSet rs = RecordSet::napravi(c.polja);
    if (sve.IsOpen()) {
        RecordSet izvor = sve;
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const QVariant id = izvor.value(c.polja[0].ime);
            // With no user id yet nothing is ticked, whatever the source says.
            const bool pripada =
                Kor_Id > 0 && (v == Komitenti ? DajLogickoPolja(izvor.value(kPripada))
                                              : clan.contains(id.toInt()));
            rs.dodajRed({id, DajTekstPolja(izvor.value(polje)), pripada});
        }
    }
    rs.zavrsiUcitavanje();
    c.model->postavi(rs);
    // The id is not among the columns set here, but it stays in the record set, where prebaci
    // needs it.
    modRs::PostaviKolone(
        c.grid, {{c.polja[1].ime, QStringLiteral("Naziv"), 3600}, {kPripada, kPripada, 900}});
}

void F_Korisnici_Det::napuniClanstva() {
    postaviClanstvo(OJ, UslugeFirme::OrganizacioneJedinice(), QStringLiteral("Oj_Naziv"),
                    Kor_Id > 0 ? idovi(UslugeFirme::OjKorisnika(Kor_Id), QStringLiteral("Oj_Id"))
                               : QSet<int>());

    // One object supplies both lists: rsLista with all the roles and rsListaPoKorisniku with this
    // user's. The second is asked for only when there is a user.
    clsUloge uloge;
    uloge.Izlistaj();
    QSet<int> moje;
    if (Kor_Id > 0) {
        uloge.IzlistajPoKorisniku(Kor_Id);
        moje = idovi(uloge.rsListaPoKorisniku, QStringLiteral("Ulo_Id"));
    }
    postaviClanstvo(Uloge, uloge.rsLista, QStringLiteral("Ulo_NAZIV"), moje);

    clsPravaPristupa prava;
    // One list carries both the firms and their ticks, so no separate set of ids is passed on.
    prava.IzlistajKomitentePoKorisniku(Kor_Id);
    postaviClanstvo(Komitenti, prava.rsLista, QStringLiteral("Kom_NAZIV"), {});
}

// A click on a "Pripada" cell: the row's membership flips and is written at once; when the
// write fails the tick goes back, so the grid shows what is stored.
void F_Korisnici_Det::prebaci(Vrsta v, const QModelIndex& i) {
    Clanstvo& c = clanstva_[v];
    // Clicks on the name column, on an invalid index or before the user has an id change nothing.
    if (Kor_Id <= 0 || !i.isValid() || !c.model->jePrekidac(i.column())) return;
    RecordSet red = c.model->recordSet();
    // The clicked row is found through the model's bookmark for it, and its id and old state are
    // read from there.
    red.setBookmark(c.model->bookmark(i.row()));
    const int id = red.value(0).toInt();
    // Read before the tick is flipped, because the value to write is the opposite of the old one.
    // For an unticked row clan is false, the grid shows the tick, and upisi gets true; if that
    // fails, the second flip removes the tick.
    const bool clan = DajLogickoPolja(red.value(kPripada));
    c.model->prebaci(i);
    if (!upisi(v, id, !clan)) c.model->prebaci(i);
}

// clan is the wanted state, not the present one: true adds the membership, false removes it. The
// result decides whether prebaci keeps the tick.
bool F_Korisnici_Det::upisi(Vrsta v, int id, bool clan) {
    switch (v) {
        case OJ:
            return clan ? korisnik_.UbaciUOJ(Kor_Id, id) : korisnik_.IzbaciIzOJ(Kor_Id, id);
        case Uloge:
            return clan ? korisnik_.UbaciUUloge(Kor_Id, id) : korisnik_.IzbaciIzUloga(Kor_Id, id);
        case Komitenti: {
            clsPravaPristupa prava;
            // These two calls take the firm's id first and the user's second, the reverse of the
            // korisnik_ calls above. Adding returns a number, and only one above zero counts as
            // success.
            return clan ? prava.DodajKomitentaKorisniku(id, Kor_Id) > 0
                        : prava.BrisiKomitentaKorisniku(id, Kor_Id);
        }
    }
    return false;
}

void F_Korisnici_Det::cmdFL_Click() {
    const QString tag = lblFL->property("Tag").toString();
    // The button works both ways: with a person linked a click only removes the link, and with
    // none it opens the chooser. Replacing a person therefore takes two clicks. An empty Tag and
    // "0" both mean none, and the change is stored only by Snimi.
    if (!tag.isEmpty() && tag != QLatin1String("0")) {
        lblFL->setProperty("Tag", QString());
        lblFL->clear();
        return;
    }
    const UslugeFirme::Izbor fl = UslugeFirme::IzaberiFizickoLice();
    // Without a chosen person the label and its Tag stay as they were.
    if (fl.id <= 0) return;
    lblFL->setProperty("Tag", QString::number(fl.id));
    lblFL->setText(modFont::UnicodeUWin(fl.naziv));
}

// The checks in their order; the first that fails is shown and nothing is saved.
bool F_Korisnici_Det::proveri() {
    // A box holding only spaces counts as empty.
    const auto prazno = [](const QLineEdit* t) { return t->text().trimmed().isEmpty(); };
    const char* poruka = nullptr;
    if (prazno(txtSifra) || prazno(txtPrezime))
        poruka = "Prezime niste uneli !";
    else if (prazno(txtIme))
        poruka = "Ime niste uneli !";
    else if (prazno(txtKorisnickoIme))
        poruka = "Korisni~ko ime niste uneli !";
    if (poruka) modOpsti::PrikaziGresku(kProvere, QLatin1String(poruka));
    return !poruka;
}

void F_Korisnici_Det::Snimi() {
    if (!proveri()) return;
    const QString prezime = modFont::WinUUnicode(txtPrezime->text());
    const QString ime = modFont::WinUUnicode(txtIme->text());
    const QString korisnickoIme = modFont::WinUUnicode(txtKorisnickoIme->text());
    const int flId = TekstUCeoBroj(lblFL->property("Tag").toString());
    // Only modes 2 and 1 write anything; in view mode the method ends after the checks.
    if (EditMod == 2) {
        const int id =
            korisnik_.Dodaj(txtSifra->text(), prezime, ime, korisnickoIme, txtLozinka->text(),
                            txtBarKod->text(), chkAktivan->isChecked(), flId);
        // An id of -1 is reported here. Any other id below 1 ends the save without a message from
        // this method, and either way the dialog stays open with what was typed.
        if (id == -1) return modOpsti::PrikaziGresku(kGreske, QStringLiteral("Greska pri unosu"));
        if (id < 1) return;
        // Stays open in change mode, loaded again, so the memberships can be set at once.
        EditMod = 1;
        // Must be set before Procitaj, which loads the user and the ticks by this id and would
        // otherwise still work with the old one.
        Kor_Id = id;
        Procitaj();
    } else if (EditMod == 1) {
        if (!korisnik_.Izmeni(Kor_Id, txtSifra->text(), prezime, ime, korisnickoIme,
                              txtLozinka->text(), txtBarKod->text(), chkAktivan->isChecked(), flId))
            return modOpsti::PrikaziGresku(kGreske, QStringLiteral("Greska pri unosu"));
        // Reached only when the change succeeded; a failed one leaves the dialog open for another
        // try.
        accept();
    }
}

}  // namespace zorel
