/*
 * Turns clicks and typed cells into writes of one account or phone at a time. A typed cell arrives
 * through the model's izmenjeno signal, a button or cell click through its handler; changes end in
 * snimiRacun or snimiTelefon, which fetch the stored row, lay the grid's values over it and write
 * the whole row. Fl_Id has to be set before napuni or an add, because it is the owner that both
 * lists and new rows are given.
 */
#include "masterdata/kontakti/KontaktiOsobe.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/RecordSetModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Tr_Broj has to stay at position 3, counted from 0, since napuniRacune puts the cursor there;
// Tel_Broj in the phone fields below likewise.
const forma::PoljeKopije kPoljaRacunaOsobe[] = {
    {"Tr_Id", AdoTip::adInteger, 4},
    {"Bank_Id", AdoTip::adInteger, 4},
    {"Banka", AdoTip::adVarWChar, 70},
    {"Tr_Broj", AdoTip::adVarWChar, 30},
    {"Za_Platu", AdoTip::adBoolean, 1},
    {"Tr_Knjizica", AdoTip::adBoolean, 1},
    {"Rad_Id", AdoTip::adInteger, 4},
    {"Tr_Podracun", AdoTip::adBoolean, 1},
    {"Tr_Posebna_Isplata", AdoTip::adBoolean, 1},
};
const forma::PoljeKopije kPoljaTelefonaOsobe[] = {
    {"Tel_Id", AdoTip::adInteger, 4},         {"Tt_Id", AdoTip::adInteger, 4},
    {"Tt_Naziv", AdoTip::adVarWChar, 30},     {"Tel_Broj", AdoTip::adVarWChar, 30},
    {"Tel_Napomena", AdoTip::adVarWChar, 70},
};

// The grid's current row in the model's set; false when there is none.
bool tekuciRed(const QTableView* g, RecordSetModel* m, RecordSet& red) {
    // The current index can be invalid or point past the last row; red is then left untouched, so
    // callers use it only after true.
    const QModelIndex i = g->currentIndex();
    if (!i.isValid() || i.row() >= m->rowCount()) return false;
    red = m->recordSet();
    red.setBookmark(m->bookmark(i.row()));
    return true;
}

// The row of the model whose key field holds the id; the first row when none does, -1 when
// the model is empty.
int redSaId(RecordSetModel* m, const char* kljuc, int id) {
    int red = m->rowCount() > 0 ? 0 : -1;
    if (id <= 0) return red;
    RecordSet rs = m->recordSet();
    // The loop runs to the end, so the last match wins. With keys 5, 9, 7 an id of 7 gives row 2,
    // while 8 matches nothing and keeps row 0.
    for (int i = 0; i < m->rowCount(); ++i) {
        rs.setBookmark(m->bookmark(i));
        if (rs.value(QLatin1String(kljuc)).toInt() == id) red = i;
    }
    return red;
}

}  // namespace

KontaktiOsobe::KontaktiOsobe(QObject* vlasnik, const Opis& opis) : QObject(vlasnik), opis_(opis) {
    const auto komanda = [this](const char* ime, const char* natpis,
                                void (KontaktiOsobe::*klik)()) {
        auto* b = new QPushButton(QString::fromUtf8(natpis));
        b->setObjectName(QLatin1String(ime));
        // In a dialog Qt would otherwise let Enter press this button while the user is typing in a
        // grid.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    const auto strana = [](const char* ime, QTableView* grid, QPushButton* a, QPushButton* b) {
        // The box gets no parent here; its lifetime is up to the card that places it. The grid and
        // buttons become its children through the layouts.
        auto* okvir = new QGroupBox;
        okvir->setObjectName(QLatin1String(ime));
        auto* l = new QVBoxLayout(okvir);
        l->addWidget(grid);
        auto* d = new QHBoxLayout;
        d->addStretch();
        d->addWidget(a);
        d->addWidget(b);
        l->addLayout(d);
        return okvir;
    };

    racuni_ = new RecordSetModel(this);
    grdRacuni_ =
        forma::napraviGrid("grdRacuni", racuni_, opis_.koloneRacuna, QAbstractItemView::SelectRows);
    // Only yes/no columns act on a click, plus the bank cell on the employee card; a click
    // elsewhere writes nothing.
    connect(grdRacuni_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const QString polje = racuni_->imePolja(i.column());
        if (racuni_->jePrekidac(i.column()) ||
            (opis_.zaposleni && polje.compare(QLatin1String("Banka"), Qt::CaseInsensitive) == 0))
            grdRacuni_ButtonClick(i.row(), polje);
    });
    // Typing keeps the account's own Rad_Id, on the employee card too; only the cell buttons there
    // change it. The change right is not asked again, because napuniRacune makes the model
    // read-only without it.
    connect(racuni_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RecordSet rs = racuni_->recordSet();
        rs.setBookmark(racuni_->bookmark(red));
        snimiRacun(red, int(DajBrojPolja0(rs.value(QStringLiteral("Rad_Id")))));
    });
    connect(racuni_, &RecordSetModel::greskaPodatka, this, &KontaktiOsobe::greskaGrida);
    frmTekuciRacuni_ =
        strana("frmTekuciRacuni", grdRacuni_,
               komanda("cmdDodaj", opis_.dodajRacun, &KontaktiOsobe::cmdDodaj_Click),
               komanda("cmdBrisi", opis_.brisiRacun, &KontaktiOsobe::cmdBrisi_Click));

    telefoni_ = new RecordSetModel(this);
    grdTelefoni_ = forma::napraviGrid("grdTelefoni", telefoni_, opis_.koloneTelefona,
                                      QAbstractItemView::SelectRows);
    connect(telefoni_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { snimiTelefon(red); });
    connect(telefoni_, &RecordSetModel::greskaPodatka, this, &KontaktiOsobe::greskaGrida);
    frmTelefoni_ =
        strana(opis_.okvirTelefona, grdTelefoni_,
               komanda("cmdDodajTelefon", "Dodaj telefon", &KontaktiOsobe::cmdDodajTelefon_Click),
               komanda("cmdBrisiTelefon", "Briši telefon", &KontaktiOsobe::cmdBrisiTelefon_Click));
}

void KontaktiOsobe::napuni() {
    napuniRacune();
    napuniTelefone();
}

void KontaktiOsobe::greskaGrida() {
    modOpsti::PrikaziGresku(QStringLiteral("Greska"), QStringLiteral("Greska"));
}

// On the person card the first test decides and ProveriPravo is not called.
bool KontaktiOsobe::smePisati() const {
    return !opis_.zaposleni || modOpsti::ProveriPravo(PravoKomande::Izmeni);
}

bool KontaktiOsobe::sigurno(const char* naslov) const {
    return modOpsti::PrikaziPoruku(3, 3, QLatin1String(naslov),
                                   QStringLiteral("Jeste li sigurni?")) == modOpsti::IzlazDa;
}

// ---- accounts

void KontaktiOsobe::napuniRacune(int trId) {
    tekuciRacun_.Izlistaj(0, Fl_Id);
    racuni_->postavi(forma::prepisi(tekuciRacun_.rsLista, kPoljaRacunaOsobe));
    // Without the change right the cells take nothing typed.
    racuni_->setSamoCitanje(opis_.zaposleni &&
                            !modOpsti::PravaProcesa().dozvoljeno(PravoKomande::Izmeni));
    // With trId 0, also after a failed add, this is the first row; -1 means an empty list, where
    // no cell can be made current.
    const int red = redSaId(racuni_, "Tr_Id", trId);
    if (red >= 0) grdRacuni_->setCurrentIndex(racuni_->index(red, 3));  // on the number
}

void KontaktiOsobe::cmdDodaj_Click() {
    if (!smePisati()) return;
    F_PL_Izbor::Ulaz ulaz;
    ulaz.blnBanka = true;
    ulaz.dodaj = false;
    const F_PL_Izbor::Rezultat banka = F_PL_Izbor::Izaberi(ulaz);
    if (banka.Pl_Id <= 0) return;
    // The account starts without a number: the user types it into the new row, which then goes
    // through snimiRacun.
    const int trId = tekuciRacun_.Dodaj(banka.Pl_Id, 0, Fl_Id, QString(), Rad_Id);
    napuniRacune(trId);
}

void KontaktiOsobe::snimiRacun(int red, int radId) {
    if (red < 0 || red >= racuni_->rowCount()) return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    tekuciRacun_.Vidi(rs.value(QStringLiteral("Tr_Id")).toInt());
    // An account that is no longer stored is skipped without a message.
    if (!ImaTekuciSlog(tekuciRacun_.rsJedan)) return;
    // Izmeni writes every column it takes, so the copy starts from the stored row; a Racun built
    // from the grid alone would overwrite the ordinal, IBAN, bank code and print flag with
    // defaults.
    clsTekuciRacun::Racun r = clsTekuciRacun::Racun::izReda(tekuciRacun_.rsJedan);
    r.Bank_Id = int(DajBrojPolja0(rs.value(QStringLiteral("Bank_Id"))));
    // Trimming comes before cutting: two leading blanks and 30 digits keep all 30 digits, whereas
    // cutting first would lose the last two. Izmeni does not cut the number itself.
    r.Tr_Broj = DajTekstPolja(rs.value(QStringLiteral("Tr_Broj"))).trimmed().left(30);
    r.Tr_Knjizica = DajLogickoPolja(rs.value(QStringLiteral("Tr_Knjizica")));
    r.Tr_Za_Platu = DajLogickoPolja(rs.value(QStringLiteral("Za_Platu")));
    r.Tr_PodRacun = DajLogickoPolja(rs.value(QStringLiteral("Tr_Podracun")));
    r.Tr_Posebna_Isplata = DajLogickoPolja(rs.value(QStringLiteral("Tr_Posebna_Isplata")));
    r.Rad_Id = radId;
    tekuciRacun_.Izmeni(r);
}

// polje must be Banka or a yes/no field, since whatever is not Banka gets its truth value flipped.
void KontaktiOsobe::grdRacuni_ButtonClick(int red, const QString& polje) {
    if (red < 0 || red >= racuni_->rowCount() || !smePisati()) return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    const int trId = rs.value(QStringLiteral("Tr_Id")).toInt();
    if (polje.compare(QLatin1String("Banka"), Qt::CaseInsensitive) == 0) {
        F_PL_Izbor::Ulaz ulaz;
        ulaz.blnBanka = true;
        const F_PL_Izbor::Rezultat banka = F_PL_Izbor::Izaberi(ulaz);
        if (banka.Pl_Id > 0) rs.setValue(QStringLiteral("Bank_Id"), banka.Pl_Id);
    } else {
        rs.setValue(polje, !DajLogickoPolja(rs.value(polje)));
    }
    // The edit has to be in the local copy first, because snimiRacun reads the row from the model
    // again.
    rs.Update();
    // The employee card's button ties the account to its employment; the person card's keeps
    // the row's.
    snimiRacun(red,
               opis_.zaposleni ? Rad_Id : int(DajBrojPolja0(rs.value(QStringLiteral("Rad_Id")))));
    // Only Bank_Id was set above, not the Banka text, so the list is read again; trId keeps the
    // cursor on the same account.
    napuniRacune(trId);
}

void KontaktiOsobe::cmdBrisi_Click() {
    RecordSet rs;
    if (!tekuciRed(grdRacuni_, racuni_, rs)) return;
    if (opis_.zaposleni) {
        // The right is tested before the question, so a user without it is not asked to confirm.
        if (!smePisati() || !sigurno("Teku}i ra~un")) return;
    } else if (DajLogickoPolja(rs.value(QStringLiteral("Tr_Knjizica"))) ||
               DajLogickoPolja(rs.value(QStringLiteral("Za_Platu")))) {
        return modOpsti::PrikaziGresku(
            QStringLiteral("Teku}i ra~un"),
            QStringLiteral("Ovaj ra~un se mo`e obrisati iz evidencije zaposlenih!"));
    }
    tekuciRacun_.Brisi(rs.value(QStringLiteral("Tr_Id")).toInt());
    napuniRacune();
}

// ---- phones

void KontaktiOsobe::napuniTelefone(int telId) {
    telefon_.Izlistaj(0, Fl_Id);
    telefoni_->postavi(forma::prepisi(telefon_.rsLista, kPoljaTelefonaOsobe));
    telefoni_->setSamoCitanje(opis_.zaposleni &&
                              !modOpsti::PravaProcesa().dozvoljeno(PravoKomande::Izmeni));
    const int red = redSaId(telefoni_, "Tel_Id", telId);
    if (red >= 0) grdTelefoni_->setCurrentIndex(telefoni_->index(red, 3));
}

void KontaktiOsobe::cmdDodajTelefon_Click() {
    if (!smePisati()) return;
    const F_Telefoni_Izbor_Tipa::Rezultat tip = F_Telefoni_Izbor_Tipa::Izaberi();
    if (tip.Tt_Id <= 0) return;
    const int telId = telefon_.Dodaj(tip.Tt_Id, 0, Fl_Id, QString(), QString(), 0);
    napuniTelefone(telId);
}

void KontaktiOsobe::snimiTelefon(int red) {
    if (red < 0 || red >= telefoni_->rowCount()) return;
    RecordSet rs = telefoni_->recordSet();
    rs.setBookmark(telefoni_->bookmark(red));
    const int telId = rs.value(QStringLiteral("Tel_Id")).toInt();
    telefon_.Vidi(telId);
    if (!ImaTekuciSlog(telefon_.rsJedan)) return;
    const RecordSet& s = telefon_.rsJedan;
    // Type, number and note come from the grid row rs, the print flag and contact person from the
    // stored row s; Izmeni takes all of them, so the last two have to be handed back unchanged.
    telefon_.Izmeni(telId, int(DajBrojPolja0(rs.value(QStringLiteral("Tt_Id")))),
                    DajTekstPolja(rs.value(QStringLiteral("Tel_Broj"))).trimmed(),
                    DajTekstPolja(rs.value(QStringLiteral("Tel_Napomena"))).trimmed(),
                    DajLogickoPolja(s.value(QStringLiteral("Tel_Za_Stampu"))),
                    int(DajBrojPolja0(s.value(QStringLiteral("Fl_Id_Kontakt_Osoba")))));
}

void KontaktiOsobe::cmdBrisiTelefon_Click() {
    RecordSet rs;
    if (!tekuciRed(grdTelefoni_, telefoni_, rs)) return;
    if (opis_.zaposleni && (!smePisati() || !sigurno("Telefon"))) return;
    telefon_.Brisi(rs.value(QStringLiteral("Tel_Id")).toInt());
    napuniTelefone();
}

}  // namespace zorel
