#include "masterdata/artikli/F_Serijski_Brojevi.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include "data/Tekst.h"

namespace zorel {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

namespace {

const QString kNaslovArtikliSerijskiBrojevi = QStringLiteral("Serijski brojevi");

// The grid's columns: field, caption, format; fields not listed stay hidden.
struct Kolona {
    const char* polje;
    const char* naslov;
    const char* format;
};

void poveziKolone(QTableView* g, RecordSetModel* m, std::initializer_list<Kolona> kolone) {
    const RecordSet& rs = m->recordSet();
    for (int k = 0; k < m->columnCount(); ++k) g->setColumnHidden(k, true);
    for (const Kolona& c : kolone) {
        const int k = rs.indeksPolja(QLatin1String(c.polje));
        if (k < 0) continue;
        m->setNaslov(k, QLatin1String(c.naslov));
        m->setFormat(k, QLatin1String(c.format));
        g->setColumnHidden(k, false);
    }
}

QTableView* napraviGrid(const char* ime, QAbstractItemModel* m) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// The upper list's rows numbered in the order received, with Stanje = Ulaz - Izlaz.
RecordSet lokalnaLista(const RecordSet& izvor, bool saRokom, bool saStanjem) {
    QVector<PoljeDefinicija> d{{s("Sb_Id"), AdoTip::adInteger, 4},
                               {s("Rbr"), AdoTip::adInteger, 4},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 255},
                               {s("Sb_Broj"), AdoTip::adVarWChar, 20}};
    if (saRokom) d.push_back({s("Sb_Rok_Vazenja"), AdoTip::adDBTimeStamp, 8});
    d.push_back({s("Ulaz"), AdoTip::adDouble, 8});
    d.push_back({s("Izlaz"), AdoTip::adDouble, 8});
    d.push_back({saStanjem ? s("Stanje") : s("Pripada"), AdoTip::adDouble, 8});
    RecordSet rs = RecordSet::napravi(d);
    RecordSet u = izvor.IsOpen() ? izvor.Clone() : RecordSet();
    int rbr = 0;
    if (u.IsOpen())
        for (u.MoveFirst(); !u.Eof(); u.MoveNext()) {
            rs.AddNew();
            rs.setValue(s("Sb_Id"), u.value(s("Sb_Id")).toInt());
            rs.setValue(s("Rbr"), ++rbr);
            rs.setValue(s("Rob_Naziv"), DajTekstPolja(u.value(s("Rob_Naziv"))));
            rs.setValue(s("Sb_Broj"), DajTekstPolja(u.value(s("Sb_Broj"))));
            if (saRokom) rs.setValue(s("Sb_Rok_Vazenja"), u.value(s("Sb_Rok_Vazenja")));
            const double ulaz = DajBrojPolja(u.value(s("Ulaz")));
            const double izlaz = DajBrojPolja(u.value(s("Izlaz")));
            rs.setValue(s("Ulaz"), ulaz);
            rs.setValue(s("Izlaz"), izlaz);
            if (saStanjem)
                rs.setValue(s("Stanje"), ulaz - izlaz);
            else
                rs.setValue(s("Pripada"), DajBrojPolja(u.value(s("Pripada"))));
            rs.Update();
        }
    rs.MoveFirst();
    return rs;
}

}  // namespace

// A predicate over the rows of the upper list; none passes every row.
class SbProxy : public QSortFilterProxyModel {
  public:
    explicit SbProxy(RecordSetModel* m, QObject* parent) : QSortFilterProxyModel(parent), m_(m) {
        setSourceModel(m);
    }
    void postavi(std::function<bool(const RecordSet&)> f) {
        f_ = std::move(f);
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int red, const QModelIndex&) const override {
        if (!f_) return true;
        RecordSet r = m_->recordSet();
        r.setBookmark(m_->bookmark(red));
        return f_(r);
    }

  private:
    RecordSetModel* m_;
    std::function<bool(const RecordSet&)> f_;
};

namespace SerijskiBrojevi {

int DokId(const QString& strDok) {
    if (strDok.trimmed().isEmpty()) return 0;
    try {
        DBAccess dba;
        const int id = dba.RunSPReturnInt(
            s("s_Dokument_Nadji"),
            {parametri::tekstBezSecenja("@Oznaka", 5, strDok, AdoTip::adVarChar)});
        return id > 0 ? id : 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("BUS.Dokument"), s("NadjiPoOznaci"));
        return 0;
    }
}

bool Ulazni(const QString& strDok) {
    for (const char* k : {"PRI", "UR", "INPRI", "PRED", "PS"})
        if (strDok == QLatin1String(k)) return true;
    return false;
}

}  // namespace SerijskiBrojevi

// ---- F_Serijski_Brojevi

F_Serijski_Brojevi::F_Serijski_Brojevi(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Serijski_Brojevi"));
    setWindowTitle(s(" Serijski brojevi / opisi elemenata"));
    model_ = new RecordSetModel(this);
    model_->setIzmenljivaPolja({s("Sb_Broj"), s("Sb_Rok_Vazenja")});
    proxy_ = new SbProxy(model_, this);
    modelStavki_ = new RecordSetModel(this);
    modelStavki_->setIzmenljivaPolja({s("Sbp_Ulaz"), s("Sbp_Izlaz")});
    zGrid_ = napraviGrid("Z_Grid", proxy_);
    sGrid_ = napraviGrid("S_Grid", modelStavki_);
    for (QTableView* g : {zGrid_, sGrid_}) {
        g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
        UrednikCelija::postavi(g);
    }
    lblRoba_ = new QLabel;
    lblRoba_->setObjectName(s("lblRoba"));
    lblRoba_->setFrameShape(QFrame::Panel);
    lblRoba_->setFrameShadow(QFrame::Sunken);
    lblRoba_->setMinimumWidth(260);
    cmdRoba_ = new QPushButton(s("..."));
    cmdRoba_->setObjectName(s("cmdRoba"));
    txtRoba_ = new QLineEdit;
    txtRoba_->setObjectName(s("txtRoba"));
    txtBroj_ = new QLineEdit;
    txtBroj_->setObjectName(s("txtBroj"));
    const auto dugme = [this](const char* ime, const char* tekst) {
        auto* b = new QPushButton(modFont::ZaPrikaz(QLatin1String(tekst)), this);
        b->setObjectName(QLatin1String(ime));
        return b;
    };
    cmdDodaj_ = dugme("cmdDodaj", "Dodaj");
    cmdBrisi_ = dugme("cmdBrisi", "Bri{i");
    QPushButton* stampa = dugme("Command1", "[tampa");
    QPushButton* izlaz = dugme("cmdIzlaz", "Izlaz");

    auto* l = new QVBoxLayout(this);
    auto* gore = new QHBoxLayout;
    gore->addWidget(new QLabel(s("Roba:")));
    gore->addWidget(lblRoba_, 1);
    gore->addWidget(cmdRoba_);
    l->addLayout(gore);
    auto* filteri = new QHBoxLayout;
    filteri->addWidget(txtRoba_);
    filteri->addWidget(txtBroj_);
    l->addLayout(filteri);
    l->addWidget(zGrid_, 2);
    l->addWidget(new QLabel(s("Ulazni/izlazni dokumenti")));
    l->addWidget(sGrid_, 1);
    auto* dole = new QHBoxLayout;
    for (QPushButton* b : {cmdDodaj_, cmdBrisi_, stampa}) dole->addWidget(b);
    dole->addStretch();
    dole->addWidget(izlaz);
    l->addLayout(dole);

    connect(cmdDodaj_, &QPushButton::clicked, this, &F_Serijski_Brojevi::cmdDodaj_Click);
    connect(cmdBrisi_, &QPushButton::clicked, this, &F_Serijski_Brojevi::cmdBrisi_Click);
    connect(cmdRoba_, &QPushButton::clicked, this, &F_Serijski_Brojevi::cmdRoba_Click);
    connect(stampa, &QPushButton::clicked, this, &F_Serijski_Brojevi::Command1_Click);
    connect(izlaz, &QPushButton::clicked, this, &F_Serijski_Brojevi::cmdIzlaz_Click);
    // The two boxes set the same filter: the last one typed in wins.
    const auto tekstFilter = [this](const char* polje, const QString& tekst) {
        const QString t = modFont::WinUUnicode(tekst);
        if (t.isEmpty()) return filtriraj({});
        const QString p = QLatin1String(polje);
        filtriraj([p, t](const RecordSet& r) {
            return DajTekstPolja(r.value(p)).contains(t, Qt::CaseInsensitive);
        });
    };
    connect(txtRoba_, &QLineEdit::textEdited, this,
            [tekstFilter](const QString& t) { tekstFilter("Rob_Naziv", t); });
    connect(txtBroj_, &QLineEdit::textEdited, this,
            [tekstFilter](const QString& t) { tekstFilter("Sb_Broj", t); });
    connect(model_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { izmenjenZaglavlje(red); });
    connect(modelStavki_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { izmenjenaStavka(red); });
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        const QString polje = model_->imePolja(k);
        if (polje.isEmpty()) return;
        RecordSet& rs = model_->recordSet();
        const bool opadajuce = !rs.Sort().endsWith(s("DESC"), Qt::CaseInsensitive);
        rs.setSort(polje + (opadajuce ? s(" DESC") : QString()));
        gradi_ = true;
        model_->osvezi();
        gradi_ = false;
        osveziStavke();
    });
    connect(zGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!gradi_) osveziStavke();
    });
}

F_Serijski_Brojevi::~F_Serijski_Brojevi() = default;

void F_Serijski_Brojevi::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Serijski_Brojevi::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    lngDokId = SerijskiBrojevi::DokId(strDok);
    lblRoba_->setText(modFont::UnicodeUWin(strRoba));
    lblRoba_->setProperty("Tag", lngRobId > 0 ? QString::number(lngRobId) : QString());
    NapraviListu();
    const bool naDokumentu = !strDok.isEmpty();
    cmdDodaj_->setVisible(naDokumentu);
    cmdRoba_->setVisible(!naDokumentu);
    modForm::PodesiFormu(this, false);
}

void F_Serijski_Brojevi::filtriraj(std::function<bool(const RecordSet&)> f) {
    gradi_ = true;
    proxy_->postavi(std::move(f));
    gradi_ = false;
    if (brojRedova() > 0 && tekuciRed() < 0) PostaviRed(0);
    osveziStavke();
}

void F_Serijski_Brojevi::NapraviListu() {
    gradi_ = true;
    txtRoba_->clear();
    txtBroj_->clear();
    proxy_->postavi({});
    sb_.Izlistaj(lngRobId, lngDokId, lngIdent);
    model_->postavi(lokalnaLista(sb_.rsZlista, true, true));
    poveziKolone(zGrid_, model_,
                 {{"Rbr", "Rbr", ""},
                  {"Rob_Naziv", "Roba", ""},
                  {"Sb_Broj", "Broj / opis", ""},
                  {"Sb_Rok_Vazenja", "Rok va`enja", "dd.MM.yyyy"},
                  {"Ulaz", "Ulaz", "##,##0"},
                  {"Izlaz", "Izlaz", "##,##0"},
                  {"Stanje", "Stanje", "##,##0"}});
    if (brojRedova() > 0) PostaviRed(0);
    gradi_ = false;
    osveziStavke();
}

int F_Serijski_Brojevi::brojRedova() const { return proxy_->rowCount(); }

int F_Serijski_Brojevi::tekuciRed() const {
    const QModelIndex i = zGrid_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void F_Serijski_Brojevi::PostaviRed(int red) {
    if (red < 0 || red >= brojRedova()) return;
    int k = 0;
    while (k < proxy_->columnCount() && zGrid_->isColumnHidden(k)) ++k;
    zGrid_->setCurrentIndex(proxy_->index(red, k));
}

QVariant F_Serijski_Brojevi::vrednost(const QString& polje) const {
    const int red = tekuciRed();
    if (red < 0) return {};
    const int k = model_->recordSet().indeksPolja(polje);
    if (k < 0) return {};
    return proxy_->index(red, k).data(Qt::EditRole);
}

void F_Serijski_Brojevi::osveziStavke() {
    const int red = tekuciRed();
    QVector<PoljeDefinicija> d{
        {s("Sbp_Id"), AdoTip::adInteger, 4},    {s("Sb_Id"), AdoTip::adInteger, 4},
        {s("Dok_Id"), AdoTip::adInteger, 4},    {s("Sbp_Ident"), AdoTip::adInteger, 4},
        {s("Datum"), AdoTip::adDBTimeStamp, 8}, {s("Dokument"), AdoTip::adVarWChar, 50},
        {s("Sbp_Ulaz"), AdoTip::adDouble, 8},   {s("Sbp_Izlaz"), AdoTip::adDouble, 8}};
    RecordSet rs = RecordSet::napravi(d);
    if (red >= 0 && sb_.IzlistajStavke(vrednost(s("Sb_Id")).toInt())) {
        RecordSet u = sb_.rsSlista.Clone();
        for (u.MoveFirst(); !u.Eof(); u.MoveNext()) {
            rs.AddNew();
            for (const PoljeDefinicija& p : d) rs.setValue(p.ime, u.value(p.ime));
            rs.Update();
        }
    }
    rs.MoveFirst();
    modelStavki_->postavi(rs);
    poveziKolone(sGrid_, modelStavki_,
                 {{"Datum", "Datum", "dd.MM.yy"},
                  {"Dokument", "Opis", ""},
                  {"Sbp_Ulaz", "Ulaz", "##,##0.00"},
                  {"Sbp_Izlaz", "Izlaz", "##,##0.00"}});
    cmdBrisi_->setEnabled(red >= 0 && rs.RecordCount() < 2);
}

void F_Serijski_Brojevi::izmenjenZaglavlje(int red) {
    RecordSet r = model_->recordSet();
    r.setBookmark(model_->bookmark(red));
    const QDateTime rok = r.value(s("Sb_Rok_Vazenja")).toDateTime();
    sb_.Izmeni(r.value(s("Sb_Id")).toInt(), DajTekstPolja(r.value(s("Sb_Broj"))).trimmed(),
               rok.isValid() ? QDateTime(rok.date(), QTime(0, 0)) : QDateTime(), QString(),
               QDateTime());
    NapraviListu();
}

void F_Serijski_Brojevi::izmenjenaStavka(int red) {
    RecordSet r = modelStavki_->recordSet();
    r.setBookmark(modelStavki_->bookmark(red));
    sb_.IzmeniStavku(r.value(s("Sbp_Id")).toInt(), r.value(s("Dok_Id")).toInt(),
                     r.value(s("Sbp_Ident")).toInt(), DajBrojPolja(r.value(s("Sbp_Ulaz"))),
                     DajBrojPolja(r.value(s("Sbp_Izlaz"))));
    osveziRed();
}

void F_Serijski_Brojevi::osveziRed() {
    const int gore = tekuciRed();
    if (gore < 0 || !sb_.Vidi(vrednost(s("Sb_Id")).toInt(), lngDokId, lngIdent)) return;
    RecordSet v = sb_.rsZJedan.Clone();
    if (v.RecordCount() == 0) return;
    v.MoveFirst();
    RecordSet& rs = model_->recordSet();
    rs.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(gore, 0)).row()));
    const double ulaz = DajBrojPolja(v.value(s("Ulaz"))), izlaz = DajBrojPolja(v.value(s("Izlaz")));
    rs.setValue(s("Sb_Rok_Vazenja"), v.value(s("Sb_Rok_Vazenja")));
    rs.setValue(s("Ulaz"), ulaz);
    rs.setValue(s("Izlaz"), izlaz);
    rs.setValue(s("Stanje"), ulaz - izlaz);
    rs.Update();
    gradi_ = true;
    model_->osvezi();
    PostaviRed(gore);
    gradi_ = false;
}

void F_Serijski_Brojevi::cmdDodaj_Click() {
    if (strDok.isEmpty()) return;
    const bool ulaz = SerijskiBrojevi::Ulazni(strDok);
    const double u = ulaz ? 1 : 0, i = ulaz ? 0 : 1;
    bool noviBroj = brojRedova() == 0;
    if (!noviBroj) {
        izbori::Opcije& o = izbori::opcije();
        o.lngBrojOpcija = 2;
        o.strNaziv1 = s("Nova katalo{ka oznaka");
        o.strNaziv2 = s("Nova stavka po dokumentu");
        o.lngOpcija = 0;
        izbori::Prikazi(o);
        if (o.lngOpcija == 0) return;
        noviBroj = o.lngOpcija == 1;
    }
    if (!noviBroj) {
        const int sbId = vrednost(s("Sb_Id")).toInt();
        if (sbId <= 0) return;
        sb_.DodajStavku(sbId, lngDokId, lngIdent, u, i);
        // The row's totals change with the movement.
        osveziRed();
        osveziStavke();
        return;
    }
    // The serial number and its movement stand or fall together.
    try {
        Transakcija t;
        const int sbId = sb_.Dodaj(lngRobId, s("zzz"), 0, QDateTime(), QString(), QDateTime());
        if (sbId <= 0 || sb_.DodajStavku(sbId, lngDokId, lngIdent, u, i) <= 0) {
            t.Odbaci();
        } else {
            t.Potvrdi();
        }
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("Serijski brojevi"), s("cmdDodaj_Click"));
    }
    NapraviListu();
}

void F_Serijski_Brojevi::cmdBrisi_Click() {
    if (brojRedova() == 0 || tekuciRed() < 0 || !cmdBrisi_->isEnabled()) return;
    sb_.Brisi(vrednost(s("Sb_Id")).toInt());
    NapraviListu();
}

void F_Serijski_Brojevi::cmdRoba_Click() {
    if (lblRoba_->property("Tag").toInt() > 0) {
        lblRoba_->setProperty("Tag", QString());
        lblRoba_->clear();
    } else {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Roba_Izbor")));
        if (!f) return modMetod::MeniNijeDefinisan();
        Modalno::PrikaziModalno(f.get());
        const int id = f->property("Rob_Id").toInt();
        if (id > 0) {
            lblRoba_->setProperty("Tag", QString::number(id));
            lblRoba_->setText(modFont::UnicodeUWin(f->property("Rob_NAZIV").toString()));
        }
    }
    lngRobId = lblRoba_->property("Tag").toInt();
    strRoba = lngRobId > 0 ? modFont::WinUUnicode(lblRoba_->text()) : QString();
    NapraviListu();
}

void F_Serijski_Brojevi::Command1_Click() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovArtikliSerijskiBrojevi,
                                s("@elite li {tampati nula koli~ine?")) == 7)
        filtriraj([](const RecordSet& r) { return DajBrojPolja(r.value(s("Stanje"))) > 0; });
    gradi_ = true;
    RecordSet redovi = modRs::PrikazaniRedovi(zGrid_);
    modStampa::ParametriListe p;
    p.naslov = kNaslovArtikliSerijskiBrojevi;
    if (redovi.RecordCount() > 0) modStampa::StampajListu(redovi, modRs::Kolone(zGrid_), p);
    gradi_ = false;
    filtriraj([](const RecordSet& r) { return DajBrojPolja(r.value(s("Stanje"))) >= 0; });
    PostaviRed(0);
}

void F_Serijski_Brojevi::cmdIzlaz_Click() { close(); }

void F_Serijski_Brojevi::done(int r) {
    lngRobId = lngDokId = lngIdent = 0;
    strRoba.clear();
    strDok.clear();
    ucitan_ = false;
    QDialog::done(r);
}

// ---- F_Serijski_Brojevi_Izbor

F_Serijski_Brojevi_Izbor::F_Serijski_Brojevi_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Serijski_Brojevi_Izbor"));
    setWindowTitle(s(" Izbor serijskih brojeva"));
    model_ = new RecordSetModel(this);
    zGrid_ = napraviGrid("Z_Grid", model_);
    zGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblRoba_ = new QLabel;
    lblRoba_->setObjectName(s("lblRoba"));
    auto* odustani = new QPushButton(s("Odustani"));
    odustani->setObjectName(s("cmdOdustani"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblRoba_);
    l->addWidget(zGrid_, 1);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(odustani);
    l->addLayout(dole);
    connect(odustani, &QPushButton::clicked, this, &F_Serijski_Brojevi_Izbor::cmdOdustani_Click);
    connect(zGrid_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& i) { Izaberi(i.row()); });
}

F_Serijski_Brojevi_Izbor::~F_Serijski_Brojevi_Izbor() = default;

void F_Serijski_Brojevi_Izbor::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Serijski_Brojevi_Izbor::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    lngDokId_ = SerijskiBrojevi::DokId(strDok);
    ostatak_ = dblKolicina;
    samoCitanje_ = false;
    for (const char* k : {"PRI", "UR", "INPRI", "PRED"})
        if (strDok == QLatin1String(k)) samoCitanje_ = true;
    lblRoba_->setText(modFont::UnicodeUWin(strRoba));
    sb_.Izlistaj(lngRobId, lngDokId_, lngIdent);
    RecordSet rs = lokalnaLista(sb_.rsZlista, false, false);
    if (!blnVidiNule) {
        // Zero balances only with blnVidiNule; a serial number on the line stays, to be taken off.
        RecordSet sve = rs.Clone();
        RecordSet bez = RecordSet::napravi(rs.definicije());
        for (sve.MoveFirst(); !sve.Eof(); sve.MoveNext()) {
            const double stanje = ZaokruziNaParno(
                DajBrojPolja(sve.value(s("Ulaz"))) - DajBrojPolja(sve.value(s("Izlaz"))), 6);
            if (stanje == 0 && DajBrojPolja(sve.value(s("Pripada"))) <= 0) continue;
            bez.AddNew();
            for (int k = 0; k < sve.FieldCount(); ++k) bez.setValue(k, sve.value(k));
            bez.Update();
        }
        bez.MoveFirst();
        rs = bez;
    }
    model_->postavi(rs);
    poveziKolone(zGrid_, model_,
                 {{"Sb_Broj", "Broj", ""},
                  {"Ulaz", "Ulaz", "##,##0.00"},
                  {"Izlaz", "Izlaz", "##,##0.00"},
                  {"Pripada", "Pripada dokumentu", "##,##0.00"}});
    modForm::PodesiFormu(this, false);
}

int F_Serijski_Brojevi_Izbor::brojRedova() const { return model_->rowCount(); }

QVariant F_Serijski_Brojevi_Izbor::vrednost(int red, const QString& polje) const {
    const int k = model_->recordSet().indeksPolja(polje);
    if (red < 0 || red >= brojRedova() || k < 0) return {};
    return model_->index(red, k).data(Qt::EditRole);
}

void F_Serijski_Brojevi_Izbor::Izaberi(int red) {
    if (red < 0 || red >= brojRedova()) return;
    const int sbId = vrednost(red, s("Sb_Id")).toInt();
    if (blnCistIzbor) {
        lngSbId = sbId;
        accept();
        return;
    }
    if (samoCitanje_) return;
    if (DajBrojPolja(vrednost(red, s("Pripada"))) > 0) {
        const int sbpId = sb_.DajIdStavke(sbId, lngDokId_, lngIdent);
        if (sbpId > 0) sb_.BrisiStavku(sbpId);
        ostatak_ = dblKolicina;
    } else {
        const double stanje =
            DajBrojPolja(vrednost(red, s("Ulaz"))) - DajBrojPolja(vrednost(red, s("Izlaz")));
        const double kolicina = std::min(stanje, ostatak_);
        if (kolicina > 0 && sb_.DodajStavku(sbId, lngDokId_, lngIdent, 0, kolicina) > 0)
            ostatak_ -= kolicina;
    }
    if (!sb_.Vidi(sbId, lngDokId_, lngIdent) || sb_.rsZJedan.RecordCount() == 0) return;
    RecordSet v = sb_.rsZJedan.Clone();
    v.MoveFirst();
    RecordSet& rs = model_->recordSet();
    rs.setBookmark(model_->bookmark(red));
    rs.setValue(s("Ulaz"), DajBrojPolja(v.value(s("Ulaz"))));
    rs.setValue(s("Izlaz"), DajBrojPolja(v.value(s("Izlaz"))));
    rs.setValue(s("Pripada"), DajBrojPolja(v.value(s("Pripada"))));
    rs.Update();
    model_->osvezi();
}

void F_Serijski_Brojevi_Izbor::cmdOdustani_Click() { reject(); }

void F_Serijski_Brojevi_Izbor::done(int r) {
    dblKolicina = 0;
    ostatak_ = 0;
    ucitan_ = false;
    QDialog::done(r);
}

namespace masterdata::artikli {

void registrujSerijskeBrojeve() {
    modMetod::registruj(
        QStringLiteral("F_Serijski_Brojevi"),
        {[] { return static_cast<QObject*>(new F_Serijski_Brojevi); }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Serijski_Brojevi_Izbor"),
                        {[] { return static_cast<QObject*>(new F_Serijski_Brojevi_Izbor); },
                         {QStringLiteral("Show")}});
}

}  // namespace masterdata::artikli

}  // namespace zorel
