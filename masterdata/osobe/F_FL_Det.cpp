#include "masterdata/osobe/F_FL_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const char* const kTag = "Tag";
// The first day of the picker stands for "no date".
const QDate kBezDatuma(1899, 12, 30);

const QVector<PoljeDefinicija> kPoljaRacuna = {
    {QStringLiteral("Tr_Id"), AdoTip::adInteger, 4},
    {QStringLiteral("Bank_Id"), AdoTip::adInteger, 4},
    {QStringLiteral("Banka"), AdoTip::adVarWChar, 70},
    {QStringLiteral("Tr_Broj"), AdoTip::adVarWChar, 30},
    {QStringLiteral("TR_Knjizica"), AdoTip::adBoolean, 1},
    {QStringLiteral("Za_Platu"), AdoTip::adBoolean, 1},
    {QStringLiteral("Tr_Podracun"), AdoTip::adBoolean, 1},
    {QStringLiteral("Rad_Id"), AdoTip::adInteger, 4},
};
const QVector<PoljeDefinicija> kPoljaTelefona = {
    {QStringLiteral("Tel_Id"), AdoTip::adInteger, 4},
    {QStringLiteral("Tt_Id"), AdoTip::adInteger, 4},
    {QStringLiteral("Tt_Naziv"), AdoTip::adVarWChar, 30},
    {QStringLiteral("Tel_Broj"), AdoTip::adVarWChar, 30},
    {QStringLiteral("Tel_Napomena"), AdoTip::adVarWChar, 70},
};

struct KolonaGrida {
    const char* polje;
    const char* naslov;  // 7-bit code
};
const KolonaGrida kKoloneRacuna[] = {{"Banka", "Banka"},
                                     {"Tr_Broj", "Broj"},
                                     {"Tr_Podracun", "Podra~un"},
                                     {"Za_Platu", "Za isplatu"}};
const KolonaGrida kKoloneTelefona[] = {
    {"Tt_Naziv", "Tip"}, {"Tel_Broj", "Broj"}, {"Tel_Napomena", "Napomena"}};

QVariant vrednost(const RecordSet& rs, const QString& ime) {
    return rs.indeksPolja(ime) >= 0 ? rs.value(ime) : QVariant();
}

// The local copy of a list: the given fields, row by row.
RecordSet prepisi(RecordSet& lista, const QVector<PoljeDefinicija>& polja) {
    RecordSet rs = RecordSet::napravi(polja);
    if (lista.IsOpen() && lista.RecordCount() > 0) {
        lista.MoveFirst();
        while (!lista.Eof()) {
            QVector<QVariant> red;
            for (const PoljeDefinicija& p : polja) red.push_back(vrednost(lista, p.ime));
            rs.dodajRed(red);
            lista.MoveNext();
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

QTableView* napraviGrid(const char* ime, RecordSetModel* model, const KolonaGrida* kolone,
                        int brojKolona, const QStringList& izmenljiva,
                        const QStringList& prekidaci) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    model->setIzmenljivaPolja(izmenljiva);
    model->setPrekidaci(prekidaci);
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->horizontalHeader()->setStretchLastSection(true);
    // Only the declared columns are shown, in the declared order.
    QObject::connect(model, &QAbstractItemModel::modelReset, g, [g, model, kolone, brojKolona] {
        for (int k = 0; k < model->columnCount(); ++k) {
            int vidljiva = -1;
            for (int i = 0; i < brojKolona; ++i)
                if (model->imePolja(k).compare(QLatin1String(kolone[i].polje),
                                               Qt::CaseInsensitive) == 0)
                    vidljiva = i;
            g->setColumnHidden(k, vidljiva < 0);
            if (vidljiva >= 0) {
                model->setNaslov(k, modFont::ZaPrikaz(QLatin1String(kolone[vidljiva].naslov)));
                g->horizontalHeader()->moveSection(g->horizontalHeader()->visualIndex(k), vidljiva);
            }
        }
    });
    return g;
}

QLabel* napraviVezu(const char* ime) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(ime));
    l->setFrameShape(QFrame::StyledPanel);
    l->setProperty(kTag, QString());
    return l;
}

// The grid's current row's bookmark in the model's set; false when there is no current row.
bool tekuci(const QTableView* g, const RecordSetModel* m, RecordSet& red) {
    const QModelIndex i = g->currentIndex();
    if (!i.isValid() || i.row() >= m->rowCount()) return false;
    red = m->recordSet();
    red.setBookmark(m->bookmark(i.row()));
    return true;
}

}  // namespace

F_FL_Det::F_FL_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_FL_Det"), QStringLiteral("Fizicko lice"), parent) {
    txtSifra = polje("txtSifra", 5);
    txtPrezime = polje("txtPrezime", 50);
    txtImeOca = polje("txtImeOca", 30);
    txtIme = polje("txtIme", 30);
    lblMesto = napraviVezu("lblMesto");
    lblOpstina = napraviVezu("lblOpstina");
    txtAdresa = polje("txtAdresa", 50);
    txtMaticniBroj = polje("txtMaticniBroj", 13);
    txtBrojLK = polje("txtBrojLK", 15);
    lblSUP = napraviVezu("lblSUP");
    dtpDatRodj = new DatumPolje(QStringLiteral("dtpDatRodj"), kBezDatuma);
    lblMestoRodjenja = napraviVezu("lblMestoRodjenja");
    optMuski = new QRadioButton(QStringLiteral("Muški"));
    optMuski->setObjectName(QStringLiteral("optMuski"));
    optZenski = new QRadioButton(QStringLiteral("Ženski"));
    optZenski->setObjectName(QStringLiteral("optZenski"));
    optUBraku = new QRadioButton(QStringLiteral("Da"));
    optUBraku->setObjectName(QStringLiteral("optUBraku"));
    optVanBraka = new QRadioButton(QStringLiteral("Ne"));
    optVanBraka->setObjectName(QStringLiteral("optVanBraka"));
    for (auto [a, b] : {std::pair{optMuski, optZenski}, std::pair{optUBraku, optVanBraka}}) {
        auto* grupa = new QButtonGroup(this);
        grupa->addButton(a);
        grupa->addButton(b);
    }
    chkZaposlen = new QCheckBox(QStringLiteral("(u bilo kojoj firmi)"));
    chkZaposlen->setObjectName(QStringLiteral("chkZaposlen"));
    lblPL = napraviVezu("lblPL");
    txtTel = polje("txtTel", 30);
    txtMob = polje("txtMob", 30);
    txtEmail = polje("txtEmail", 100);
    txtNapomena = polje("txtNapomena", 255);

    // Tab 0: the person's own data, one label per row.
    auto* g = new QGridLayout(frmOsn);
    int red = 0;
    const auto dodaj = [&](const QString& natpis, QWidget* kontrola, QWidget* dugme = nullptr) {
        auto* l = new QLabel(natpis);
        l->setObjectName(QStringLiteral("lblDet"));
        l->setProperty("Index", red);
        g->addWidget(l, red, 0);
        g->addWidget(kontrola, red, 1, 1, dugme ? 1 : 2);
        if (dugme) g->addWidget(dugme, red, 2);
        ++red;
    };
    const auto dugme = [this](const char* ime, void (F_FL_Det::*klik)()) {
        auto* b = new QPushButton(QStringLiteral("..."));
        b->setObjectName(QLatin1String(ime));
        b->setAutoDefault(false);
        b->setFixedWidth(30);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    const auto par = [](QWidget* a, QWidget* b) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(b);
        l->addStretch();
        return w;
    };
    dodaj(QStringLiteral("Šifra:"), txtSifra);
    dodaj(QStringLiteral("Prezime:"), txtPrezime);
    dodaj(QStringLiteral("Ime roditelja:"), txtImeOca);
    dodaj(QStringLiteral("Ime:"), txtIme);
    dodaj(QStringLiteral("Mesto:"), lblMesto, dugme("cmdMesto", &F_FL_Det::cmdMesto_Click));
    dodaj(QStringLiteral("Opština:"), lblOpstina, dugme("cmdOpstina", &F_FL_Det::cmdOpstina_Click));
    dodaj(QStringLiteral("Adresa:"), txtAdresa);
    dodaj(QStringLiteral("Matični broj:"), txtMaticniBroj);
    dodaj(QStringLiteral("Broj lične karte:"), txtBrojLK);
    dodaj(QStringLiteral("SUP:"), lblSUP, dugme("cmdSUP", &F_FL_Det::cmdSUP_Click));
    dodaj(QStringLiteral("Datum rođenja:"), dtpDatRodj);
    dodaj(QStringLiteral("Mesto rođenja:"), lblMestoRodjenja,
          dugme("cmdMestoRodjenja", &F_FL_Det::cmdMestoRodjenja_Click));
    dodaj(QStringLiteral("Pol:"), par(optMuski, optZenski));
    dodaj(QStringLiteral("Bračno stanje:"), par(optUBraku, optVanBraka));
    dodaj(QStringLiteral("Zaposlen:"), chkZaposlen);
    dodaj(QStringLiteral("Firma:"), lblPL, dugme("cmdPL", &F_FL_Det::cmdPL_Click));
    dodaj(QStringLiteral("Telefon:"), txtTel);
    dodaj(QStringLiteral("Mobilni:"), txtMob);
    dodaj(QStringLiteral("E-mail:"), txtEmail);
    dodaj(QStringLiteral("Napomena:"), txtNapomena);

    const auto komanda = [this](const char* ime, const QString& natpis, void (F_FL_Det::*klik)()) {
        auto* b = new QPushButton(natpis);
        b->setObjectName(QLatin1String(ime));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    const auto strana = [](QGroupBox* okvir, QTableView* grid, QPushButton* a, QPushButton* b) {
        auto* l = new QVBoxLayout(okvir);
        l->addWidget(grid);
        auto* d = new QHBoxLayout;
        d->addStretch();
        d->addWidget(a);
        d->addWidget(b);
        l->addLayout(d);
        return okvir;
    };

    // Tab 1: the accounts. The number is typed in the grid, the two flags are cell buttons.
    racuni_ = new RecordSetModel(this);
    grdRacuni = napraviGrid("grdRacuni", racuni_, kKoloneRacuna, int(std::size(kKoloneRacuna)),
                            {QStringLiteral("Tr_Broj")},
                            {QStringLiteral("Tr_Podracun"), QStringLiteral("Za_Platu")});
    connect(grdRacuni, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (racuni_->jePrekidac(i.column()))
            grdRacuni_ButtonClick(i.row(), racuni_->imePolja(i.column()));
    });
    connect(racuni_, &RecordSetModel::izmenjeno, this, [this](int red, int) { snimiRacun(red); });
    auto* frmTekuciRacuni = new QGroupBox;
    frmTekuciRacuni->setObjectName(QStringLiteral("frmTekuciRacuni"));
    strana(frmTekuciRacuni, grdRacuni,
           komanda("cmdDodaj", QStringLiteral("Dodaj račun"), &F_FL_Det::cmdDodaj_Click),
           komanda("cmdBrisi", QStringLiteral("Briši račun"), &F_FL_Det::cmdBrisi_Click));

    // Tab 2: the phones; number and note are typed in the grid.
    telefoni_ = new RecordSetModel(this);
    grdTelefoni =
        napraviGrid("grdTelefoni", telefoni_, kKoloneTelefona, int(std::size(kKoloneTelefona)),
                    {QStringLiteral("Tel_Broj"), QStringLiteral("Tel_Napomena")}, {});
    connect(telefoni_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { snimiTelefon(red); });
    auto* Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    strana(Frame2, grdTelefoni,
           komanda("cmdDodajTelefon", QStringLiteral("Dodaj telefon"),
                   &F_FL_Det::cmdDodajTelefon_Click),
           komanda("cmdBrisiTelefon", QStringLiteral("Briši telefon"),
                   &F_FL_Det::cmdBrisiTelefon_Click));

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(frmTekuciRacuni, QStringLiteral("Tekući računi"));
    SSTab1->addTab(Frame2, QStringLiteral("Telefoni"));
    postaviTelo(SSTab1);
}

// ---- reading

void F_FL_Det::Procitaj() {
    SSTab1->setTabVisible(1, true);
    SSTab1->setTabVisible(2, true);
    if (EditMod == 2) {
        novaOsoba();
        // Accounts and phones hang off a saved person.
        SSTab1->setTabVisible(1, false);
        SSTab1->setTabVisible(2, false);
        return;
    }
    ucitajOsobu();
    napuniRacune();
    napuniTelefone();
}

void F_FL_Det::novaOsoba() {
    for (QLabel* l : {lblMesto, lblOpstina, lblSUP, lblMestoRodjenja, lblPL})
        postaviVezu(l, QVariant(), QString());
    for (QLineEdit* t : {txtPrezime, txtImeOca, txtIme, txtAdresa, txtMaticniBroj, txtBrojLK,
                         txtTel, txtMob, txtEmail, txtNapomena})
        t->clear();
    txtSifra->setText(DajSledecuSifru(QStringLiteral("Fizicka_Lica"), QStringLiteral("Fl_Sifra"),
                                      {}, 5, QString(), QString(), QStringLiteral("0"), true));
    dtpDatRodj->setDate(kBezDatuma);
    chkZaposlen->setChecked(false);
    optMuski->setChecked(true);
    optUBraku->setChecked(true);
}

void F_FL_Det::ucitajOsobu() {
    clsFizickaLica_BUS fl;
    if (Fl_Id == 0 || !fl.Vidi(Fl_Id) || !ImaTekuciSlog(fl.rsJedno)) {
        novaOsoba();
        return;
    }
    const RecordSet& rs = fl.rsJedno;
    const auto v = [&](const char* ime) { return vrednost(rs, QLatin1String(ime)); };
    const auto naziv = [&](const char* ime) { return modFont::UnicodeUWin(DajTekstPolja(v(ime))); };
    const auto kako = [&](const char* ime) { return DajTekstPolja(v(ime)).trimmed(); };
    postaviVezu(lblMesto, v("Mes_Id"), naziv("MES_NAZIV"));
    postaviVezu(lblOpstina, v("Ops_Id"), naziv("Ops_NAZIV"));
    postaviVezu(lblSUP, v("Mes_Id_SUP"), naziv("Sup"));
    postaviVezu(lblMestoRodjenja, v("Mes_Id_Rodjenja"), naziv("MestoRodjenja"));
    postaviVezu(lblPL, v("Pl_Id_Firma"), naziv("Pl_Naziv"));
    txtSifra->setText(kako("FL_Sifra"));
    txtPrezime->setText(naziv("FL_PREZIME"));
    txtImeOca->setText(naziv("Fl_Ime_Oca"));
    txtIme->setText(naziv("FL_IME"));
    txtAdresa->setText(naziv("Fl_Adresa"));
    txtMaticniBroj->setText(kako("Fl_JMBG"));
    txtBrojLK->setText(kako("Fl_Broj_LK"));
    txtTel->setText(kako("Fl_Telefon"));
    txtMob->setText(kako("Fl_Mobilni"));
    txtEmail->setText(kako("Fl_Email"));
    txtNapomena->setText(naziv("Fl_Napomena"));
    const QDate rodjen =
        v("FL_Datum_Rodjenja").isNull() ? kBezDatuma : DajDatumPolja(v("FL_Datum_Rodjenja")).date();
    dtpDatRodj->setDate(rodjen > kBezDatuma ? rodjen : kBezDatuma);
    chkZaposlen->setChecked(DajLogickoPolja(v("FL_Zaposlen")));
    (DajLogickoPolja(v("Fl_Pol")) ? optMuski : optZenski)->setChecked(true);
    (DajLogickoPolja(v("Fl_Bracno_Stanje")) ? optUBraku : optVanBraka)->setChecked(true);
}

void F_FL_Det::postaviVezu(QLabel* l, const QVariant& id, const QString& naziv) {
    const bool ima = id.isValid() && !id.isNull();
    l->setProperty(kTag, ima ? QString::number(qlonglong(DajBrojPolja0(id))) : QString());
    l->setText(ima ? naziv : QString());
}

int F_FL_Det::idVeze(const QLabel* l) {
    const QString t = l->property(kTag).toString().trimmed();
    bool ok = false;
    const int id = t.toInt(&ok);
    return ok ? id : 0;
}

// ---- references

void F_FL_Det::izaberi(QLabel* l, const QString& izbor, const char* id, const char* naziv) {
    std::unique_ptr<QObject> f = sifarnici::napraviIzbor(izbor);
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    const int izabran = f->property(id).toInt();
    if (izabran > 0) postaviVezu(l, izabran, modFont::UnicodeUWin(f->property(naziv).toString()));
}

void F_FL_Det::izaberiMesto(QLabel* l, bool prazniSe) {
    if (prazniSe && idVeze(l) != 0) return postaviVezu(l, QVariant(), QString());
    izaberi(l, QStringLiteral("F_Mesta_Izbor"), "Mes_Id", "MES_NAZIV");
}

void F_FL_Det::cmdMesto_Click() { izaberiMesto(lblMesto, false); }
void F_FL_Det::cmdSUP_Click() { izaberiMesto(lblSUP, true); }
void F_FL_Det::cmdMestoRodjenja_Click() { izaberiMesto(lblMestoRodjenja, true); }

void F_FL_Det::cmdOpstina_Click() {
    if (idVeze(lblOpstina) != 0) return postaviVezu(lblOpstina, QVariant(), QString());
    izaberi(lblOpstina, QStringLiteral("F_Opstine_Izbor"), "Ops_Id", "Ops_NAZIV");
}

void F_FL_Det::cmdPL_Click() {
    if (idVeze(lblPL) != 0) return postaviVezu(lblPL, QVariant(), QString());
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id > 0) postaviVezu(lblPL, r.Pl_Id, modFont::UnicodeUWin(r.Pl_Naziv));
}

// ---- saving

void F_FL_Det::Snimi() {
    const auto prazno = [](const QLineEdit* t) { return t->text().trimmed().isEmpty(); };
    if (prazno(txtSifra))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko lice"),
                                       QStringLiteral("[ifru niste uneli !"));
    if (idVeze(lblMesto) == 0)
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko"),
                                       QStringLiteral("Mesto niste uneli !"));
    if (prazno(txtPrezime))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko lice"),
                                       QStringLiteral("Prezime niste uneli !"));
    if (prazno(txtIme))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizi~ko lice"),
                                       QStringLiteral("Ime niste uneli !"));

    const auto u = [](const QLineEdit* t) { return modFont::WinUUnicode(t->text()); };
    const QDateTime rodjen =
        dtpDatRodj->date() > kBezDatuma ? QDateTime(dtpDatRodj->date(), QTime(0, 0)) : NultiDatum();
    clsFizickaLica_BUS fl;
    if (EditMod == 2) {
        const int id = fl.Dodaj(
            txtSifra->text(), u(txtPrezime), u(txtImeOca), u(txtIme), u(txtAdresa),
            txtMaticniBroj->text(), txtBrojLK->text(), QString(), rodjen, txtTel->text(),
            txtMob->text(), txtEmail->text(), chkZaposlen->isChecked(), optMuski->isChecked(),
            optUBraku->isChecked(), u(txtNapomena), idVeze(lblMesto), idVeze(lblOpstina), 0,
            idVeze(lblMestoRodjenja), idVeze(lblSUP), idVeze(lblPL));
        if (id == -1)
            return modOpsti::PrikaziGresku(QStringLiteral("Fizicko lice"),
                                           QStringLiteral("Greska pri unosu"));
        Fl_Id = id;
        return id > 0 ? accept() : reject();
    }
    // The local community and the health insurance number are not on the card: they are
    // written back as stored, so a change from here never clears them.
    if (!fl.Vidi(Fl_Id) || !ImaTekuciSlog(fl.rsJedno))
        return modOpsti::PrikaziGresku(QStringLiteral("Fizicko lice"),
                                       QStringLiteral("Greska pri unosu"));
    const int mzId = int(DajBrojPolja0(vrednost(fl.rsJedno, QStringLiteral("Mz_Id"))));
    const QString lbo = DajTekstPolja(vrednost(fl.rsJedno, QStringLiteral("Fl_LBO")));
    const bool ok = fl.Izmeni(
        Fl_Id, txtSifra->text(), u(txtPrezime), u(txtImeOca), u(txtIme), u(txtAdresa),
        txtMaticniBroj->text(), txtBrojLK->text(), lbo, DatumBezVremena(rodjen), txtTel->text(),
        txtMob->text(), txtEmail->text(), chkZaposlen->isChecked(), optMuski->isChecked(),
        optUBraku->isChecked(), u(txtNapomena), idVeze(lblMesto), idVeze(lblOpstina), mzId,
        idVeze(lblMestoRodjenja), idVeze(lblSUP), idVeze(lblPL));
    if (ok) accept();
}

// ---- accounts

void F_FL_Det::napuniRacune(int trId) {
    tekuciRacun_.Izlistaj(0, Fl_Id);
    racuni_->postavi(prepisi(tekuciRacun_.rsLista, kPoljaRacuna));
    int red = racuni_->rowCount() > 0 ? 0 : -1;
    if (trId > 0) {
        RecordSet rs = racuni_->recordSet();
        for (int i = 0; i < racuni_->rowCount(); ++i) {
            rs.setBookmark(racuni_->bookmark(i));
            if (rs.value(QStringLiteral("Tr_Id")).toInt() == trId) red = i;
        }
    }
    if (red >= 0) grdRacuni->setCurrentIndex(racuni_->index(red, 3));  // on the number
}

void F_FL_Det::cmdDodaj_Click() {
    F_PL_Izbor::Ulaz ulaz;
    ulaz.blnBanka = true;
    ulaz.dodaj = false;
    const F_PL_Izbor::Rezultat banka = F_PL_Izbor::Izaberi(ulaz);
    if (banka.Pl_Id <= 0) return;
    const int trId = tekuciRacun_.Dodaj(banka.Pl_Id, 0, Fl_Id, QString(), -1);
    napuniRacune(trId);
}

void F_FL_Det::snimiRacun(int red) {
    if (red < 0 || red >= racuni_->rowCount()) return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    const int trId = rs.value(QStringLiteral("Tr_Id")).toInt();
    // Every value of the account is written; those the card does not show come from the store.
    tekuciRacun_.Vidi(trId);
    if (!ImaTekuciSlog(tekuciRacun_.rsJedan)) return;
    clsTekuciRacun::Racun r = clsTekuciRacun::Racun::izReda(tekuciRacun_.rsJedan);
    r.Bank_Id = int(DajBrojPolja0(rs.value(QStringLiteral("Bank_Id"))));
    r.Tr_Broj = DajTekstPolja(rs.value(QStringLiteral("Tr_Broj"))).trimmed();
    r.Tr_Knjizica = DajLogickoPolja(rs.value(QStringLiteral("TR_Knjizica")));
    r.Tr_Za_Platu = DajLogickoPolja(rs.value(QStringLiteral("Za_Platu")));
    r.Tr_PodRacun = DajLogickoPolja(rs.value(QStringLiteral("Tr_Podracun")));
    tekuciRacun_.Izmeni(r);
}

void F_FL_Det::grdRacuni_ButtonClick(int red, const QString& polje) {
    if (red < 0 || red >= racuni_->rowCount()) return;
    RecordSet rs = racuni_->recordSet();
    rs.setBookmark(racuni_->bookmark(red));
    const int trId = rs.value(QStringLiteral("Tr_Id")).toInt();
    rs.setValue(polje, !DajLogickoPolja(rs.value(polje)));
    rs.Update();
    snimiRacun(red);
    napuniRacune(trId);
}

void F_FL_Det::cmdBrisi_Click() {
    RecordSet rs;
    if (!tekuci(grdRacuni, racuni_, rs)) return;
    if (DajLogickoPolja(rs.value(QStringLiteral("TR_Knjizica"))) ||
        DajLogickoPolja(rs.value(QStringLiteral("Za_Platu"))))
        return modOpsti::PrikaziGresku(
            QStringLiteral("Teku}i ra~un"),
            QStringLiteral("Ovaj ra~un se mo`e obrisati iz evidencije zaposlenih!"));
    tekuciRacun_.Brisi(rs.value(QStringLiteral("Tr_Id")).toInt());
    napuniRacune();
}

// ---- phones

void F_FL_Det::napuniTelefone(int telId) {
    telefon_.Izlistaj(0, Fl_Id);
    telefoni_->postavi(prepisi(telefon_.rsLista, kPoljaTelefona));
    int red = telefoni_->rowCount() > 0 ? 0 : -1;
    if (telId > 0) {
        RecordSet rs = telefoni_->recordSet();
        for (int i = 0; i < telefoni_->rowCount(); ++i) {
            rs.setBookmark(telefoni_->bookmark(i));
            if (rs.value(QStringLiteral("Tel_Id")).toInt() == telId) red = i;
        }
    }
    if (red >= 0) grdTelefoni->setCurrentIndex(telefoni_->index(red, 3));
}

void F_FL_Det::cmdDodajTelefon_Click() {
    const F_Telefoni_Izbor_Tipa::Rezultat tip = F_Telefoni_Izbor_Tipa::Izaberi();
    if (tip.Tt_Id <= 0) return;
    const int telId = telefon_.Dodaj(tip.Tt_Id, 0, Fl_Id, QString(), QString(), 0);
    napuniTelefone(telId);
}

void F_FL_Det::snimiTelefon(int red) {
    if (red < 0 || red >= telefoni_->rowCount()) return;
    RecordSet rs = telefoni_->recordSet();
    rs.setBookmark(telefoni_->bookmark(red));
    const int telId = rs.value(QStringLiteral("Tel_Id")).toInt();
    // The print flag is not on the card: it keeps its stored value.
    telefon_.Vidi(telId);
    if (!ImaTekuciSlog(telefon_.rsJedan)) return;
    telefon_.Izmeni(telId, int(DajBrojPolja0(rs.value(QStringLiteral("Tt_Id")))),
                    DajTekstPolja(rs.value(QStringLiteral("Tel_Broj"))).trimmed(),
                    DajTekstPolja(rs.value(QStringLiteral("Tel_Napomena"))).trimmed(),
                    DajLogickoPolja(telefon_.rsJedan.value(QStringLiteral("Tel_Za_Stampu"))), 0);
}

void F_FL_Det::cmdBrisiTelefon_Click() {
    RecordSet rs;
    if (!tekuci(grdTelefoni, telefoni_, rs)) return;
    telefon_.Brisi(rs.value(QStringLiteral("Tel_Id")).toInt());
    napuniTelefone();
}

}  // namespace zorel

namespace zorel::masterdata::osobe {

void registrujKarticu() {
    modMetod::registruj(QStringLiteral("F_FL_Det"),
                        {[] { return new F_FL_Det; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata::osobe
