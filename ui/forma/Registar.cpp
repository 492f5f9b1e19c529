#include "ui/forma/Registar.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UdeliKolona.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace zorel {

namespace {

Registar::Kuka& stampa() {
    static Registar::Kuka k;
    return k;
}
Registar::Kuka& excel() {
    static Registar::Kuka k;
    return k;
}
Registar::Kuka& sume() {
    static Registar::Kuka k;
    return k;
}

const QStringList& standardnaDugmad() {
    static const QStringList d{
        QStringLiteral("Dodaj"),     QStringLiteral("Izmeni"),  QStringLiteral("Brisi"),
        QStringLiteral("Vidi"),      QStringLiteral("Filter"),  QStringLiteral("Stampa"),
        QStringLiteral("Excel"),     QStringLiteral("Sum"),     QStringLiteral("Prvi"),
        QStringLiteral("Prethodni"), QStringLiteral("Sledeci"), QStringLiteral("Zadnji")};
    return d;
}

constexpr int kLevo = 60;  // twips from the form's left edge

}  // namespace

void Registar::postaviStampu(Kuka k) { stampa() = std::move(k); }
void Registar::postaviExcel(Kuka k) { excel() = std::move(k); }
void Registar::postaviSume(Kuka k) { sume() = std::move(k); }

Registar::Registar(Opis opis, QWidget* parent) : QWidget(parent), opis_(std::move(opis)) {
    setObjectName(opis_.ime);
    setWindowTitle(QLatin1Char(' ') + modFont::ZaPrikaz(opis_.naslov));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    napravi();
}

Registar::~Registar() = default;

void Registar::napravi() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const QString& kljuc : opis_.dugmad.isEmpty() ? standardnaDugmad() : opis_.dugmad) {
        if (kljuc == QLatin1String("Kolone")) continue;
        QAction* a = toolbar_->addAction(kljuc == QLatin1String("Excel") ? QStringLiteral("U Excel")
                                                                         : kljuc);
        a->setObjectName(kljuc);
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
    }
    if (opis_.izborKolona) napraviIzborKolona();

    frmFilter_ = new QFrame(this);
    frmFilter_->setObjectName(QStringLiteral("frmFilter"));
    frmFilter_->setFrameShape(QFrame::StyledPanel);
    napraviFiltere();

    model_ = new RecordSetModel(this);
    proxy_ = new ListaProxy(this);
    proxy_->setSourceModel(model_);
    zGrid_ = new QTableView(this);
    zGrid_->setObjectName(QStringLiteral("Z_Grid"));
    zGrid_->setModel(proxy_);
    zGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    zGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    zGrid_->setEditTriggers(opis_.izmenljiva.isEmpty() ? QAbstractItemView::NoEditTriggers
                                                       : QAbstractItemView::DoubleClicked |
                                                             QAbstractItemView::EditKeyPressed |
                                                             QAbstractItemView::AnyKeyPressed);
    UrednikCelija::postavi(zGrid_);
    model_->setIzmenljivaPolja(opis_.izmenljiva);
    model_->setPrekidaci(opis_.prekidaci);
    connect(zGrid_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { model_->prebaci(proxy_->mapToSource(i)); });
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        RadnjaKorisnika(opis_.ime, QStringLiteral("RedIzmenjen"), [&] {
            RecordSet rs = model_->recordSet();
            rs.setBookmark(model_->bookmark(red));
            RedIzmenjen(rs, model_->imePolja(kolona));
        });
    });
    zGrid_->verticalHeader()->setFixedWidth(modRs::uPiksele(270));  // the record selectors
    zGrid_->horizontalHeader()->setSectionsClickable(true);
    zGrid_->horizontalHeader()->setSortIndicatorShown(true);
    modForm::PostaviLevo(zGrid_, kLevo);
    modForm::PostaviLevo(frmFilter_, kLevo);
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        Sortiraj(proxy_->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString());
    });
    connect(zGrid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { modForm::PoravnajFiltere(this, zGrid_); });
    connect(zGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        osveziStatus();
        osveziStavke();
    });
    connect(proxy_, &QAbstractItemModel::modelReset, this, &Registar::osveziStatus);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &Registar::osveziStatus);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &Registar::osveziStatus);
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &Registar::osveziStatus);

    if (opis_.stavke) {
        frmStavke_ = new QFrame(this);
        frmStavke_->setObjectName(QStringLiteral("frmStavke"));
        frmStavke_->setFrameShape(QFrame::StyledPanel);
        modForm::PostaviLevo(frmStavke_, kLevo);
        modelStavki_ = new RecordSetModel(this);
        sGrid_ = new QTableView(frmStavke_);
        sGrid_->setObjectName(QStringLiteral("S_Grid"));
        sGrid_->setModel(modelStavki_);
        UrednikCelija::postavi(sGrid_);
        sGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        sGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        if (!opis_.celijeStavki.isEmpty()) poveziCelijeStavki();
        modForm::PostaviLevo(sGrid_, 100);
        modForm::PostaviVrh(sGrid_, 200);
    }

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    panel1_ = new QLabel(status_);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setMinimumWidth(modRs::uPiksele(2400));
    status_->addWidget(panel1_);
    auto* panel2 = new QLabel(status_);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setMinimumWidth(modRs::uPiksele(6000));
    status_->addWidget(panel2, 1);

    resize(modRs::uPiksele(12000), modRs::uPiksele(8000));
}

// The visible columns: one entry, or with items one per grid.
void Registar::napraviIzborKolona() {
    QAction* kolone = toolbar_->addAction(QStringLiteral("Kolone"));
    kolone->setObjectName(QStringLiteral("Kolone"));
    if (opis_.stavke) {
        auto* meni = new QMenu(this);
        for (const auto& [kljuc, natpis] : {std::pair{"KoloneZaglavlja", "Kolone zaglavlja"},
                                            std::pair{"KoloneStavki", "Kolone stavki"}}) {
            QAction* a = meni->addAction(QString::fromLatin1(natpis));
            a->setObjectName(QString::fromLatin1(kljuc));
            connect(a, &QAction::triggered, this, [this, k = a->objectName()] { Komanda(k); });
        }
        kolone->setMenu(meni);
        if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(kolone)))
            b->setPopupMode(QToolButton::InstantPopup);
    } else {
        connect(kolone, &QAction::triggered, this, [this] { Komanda(QStringLiteral("Kolone")); });
    }
}

void Registar::napraviFiltere() {
    for (QLineEdit* e : filteri_) delete e;
    filteri_.clear();
    for (int i = 0; i < opis_.filteri.size(); ++i) {
        auto* e = new QLineEdit(frmFilter_);
        e->setObjectName(QStringLiteral("txtFilter"));
        e->setProperty("Index", i);
        e->setProperty("DataField", opis_.filteri[i]);
        modForm::PostaviVrh(e, 120);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, &Registar::Filtriraj);
        e->show();
        filteri_.push_back(e);
    }
    if (filteri_.empty()) frmFilter_->hide();
}

void Registar::postaviFiltere(const QStringList& polja) {
    opis_.filteri = polja;
    napraviFiltere();
    if (ucitan_) {
        rasporedi();
        Filtriraj();
    }
}

void Registar::postaviKolone(const modRs::KoloneGrida& kolone) {
    opis_.kolone = kolone;
    noveKolone_ = true;
}

void Registar::postaviZbirnaPolja(const QString& polja) { opis_.sume = polja; }

void Registar::Show() {
    if (!ucitan_) {
        modForm::PodesiIzgled(this, true);
        Ucitaj();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    primeniPrava();
    show();
    rasporedi();
}

int Registar::exec() {
    setWindowModality(Qt::ApplicationModal);
    QMetaObject::invokeMethod(this, "Show", Qt::DirectConnection);
    if (!isVisible()) return 0;
    QEventLoop petlja;
    petlja_ = &petlja;
    petlja.exec();
    petlja_ = nullptr;
    return 0;
}

void Registar::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (petlja_ && e->isAccepted()) petlja_->quit();
}

// The rights of the process that opened the register; print follows the print right here, as
// the rights screen sets it.
void Registar::primeniPrava() {
    if (!opis_.pravaPristupa) return;
    prava_ = modOpsti::PrimeniPravaPristupa(this);
    if (!prava_.procitana) return;
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == QLatin1String("mnuStampa")) a->setEnabled(prava_.stampa);
    for (QAction* a : toolbar_->actions())
        if (a->objectName() == QLatin1String("Stampa")) a->setEnabled(prava_.stampa);
}

void Registar::Ucitaj() {
    const int red = tekuciRed();
    model_->postavi(Lista());
    const bool prvi = !ucitan_;
    const bool kolone = prvi || noveKolone_;
    if (kolone) {
        if (!opis_.kolone.isEmpty()) modRs::PostaviKolone(zGrid_, opis_.kolone);
        if (sGrid_ && prvi) modelStavki_->postavi(RecordSet());
    }
    std::vector<bool> skrivene;
    for (int k = 0; k < proxy_->columnCount(); ++k) skrivene.push_back(zGrid_->isColumnHidden(k));
    if (opis_.izborKolona) modForm::PodesiKoloneGrida(opis_.ime, zGrid_);
    bool promena = kolone;
    for (int k = 0; k < proxy_->columnCount() && !promena; ++k)
        promena = size_t(k) >= skrivene.size() || zGrid_->isColumnHidden(k) != skrivene[size_t(k)];
    if (promena) {
        // The shown columns share the width again.
        zapamtiUdele();
        if (!prvi) rasporedi();
    }
    ucitan_ = true;
    noveKolone_ = false;
    stavkeProcitane_ = false;
    sakriven_ = false;
    Filtriraj();
    PostaviRed(red < 0 ? 0 : std::min(red, brojRedova() - 1));
    osveziStatus();
}

RecordSet& Registar::rsZ() { return model_->recordSet(); }

int Registar::tekuciRed() const {
    const QModelIndex i = zGrid_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int Registar::brojRedova() const { return proxy_->rowCount(); }

QVariant Registar::vrednost(const QString& polje) const {
    return lista::Vrednost(zGrid_, tekuciRed(), model_->recordSet().indeksPolja(polje));
}

QString Registar::tekstStatusa() const { return panel1_->text(); }

void Registar::osveziStatus() { panel1_->setText(lista::TekstPozicije(tekuciRed(), brojRedova())); }

void Registar::OsveziStavke() { osveziStavke(); }

int Registar::pozicijaStavke(const QString& polje) const {
    for (int i = 0; i < opis_.koloneStavki.size(); ++i)
        if (opis_.koloneStavki[i].polje.compare(polje, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Registar::unosStavki(bool otvoreno) {
    unosStavki_ = otvoreno;
    if (!sGrid_) return;
    QStringList polja;
    if (otvoreno)
        for (const Opis::CelijaStavke& c : opis_.celijeStavki)
            if (c.unos) polja << c.polje;
    modelStavki_->setIzmenljivaPolja(polja);
    sGrid_->setEditTriggers(otvoreno ? QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

void Registar::poveziCelijeStavki() {
    connect(modelStavki_, &RecordSetModel::izmenjeno, this, [this](int red, int k) {
        const int kolona = pozicijaStavke(modelStavki_->imePolja(k));
        if (kolona < 0) return;
        RadnjaKorisnika(opis_.ime, QStringLiteral("S_Grid_AfterColUpdate"), [&] {
            modelStavki_->recordSet().setBookmark(modelStavki_->bookmark(red));
            StavkaIzmenjena(kolona);
        });
    });
    connect(sGrid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const QString polje = modelStavki_->imePolja(i.column());
        for (const Opis::CelijaStavke& c : opis_.celijeStavki) {
            if (!c.dugme || c.polje.compare(polje, Qt::CaseInsensitive) != 0) continue;
            const int kolona = pozicijaStavke(polje);
            RadnjaKorisnika(opis_.ime, QStringLiteral("S_Grid_ButtonClick"), [&] {
                modelStavki_->recordSet().setBookmark(modelStavki_->bookmark(i.row()));
                DugmeStavke(kolona);
            });
            return;
        }
    });
    if (auto* u = qobject_cast<UrednikCelija*>(sGrid_->itemDelegate()))
        connect(u, &UrednikCelija::odbijeno, this, [this] {
            RadnjaKorisnika(opis_.ime, QStringLiteral("S_Grid_Error"), [this] { GreskaStavke(); });
        });
}

void Registar::osveziStavke() {
    if (!modelStavki_) return;
    modelStavki_->postavi(tekuciRed() < 0 ? RecordSet() : Stavke());
    if (modelStavki_->columnCount() == 0) return;
    if (!opis_.koloneStavki.isEmpty()) modRs::PostaviKolone(sGrid_, opis_.koloneStavki);
    // The stored choice is read once per fill of the list, not at every move of the row.
    if (!stavkeProcitane_ && opis_.izborKolona) {
        modForm::PodesiKoloneGrida(opis_.ime + QStringLiteral("_Stavke"), sGrid_);
        vidljivostStavki_.clear();
        for (const modRs::KolonaGrida& k : modRs::Kolone(sGrid_))
            vidljivostStavki_.insert(k.polje, k.vidljiva);
        stavkeProcitane_ = true;
        return;
    }
    for (int k = 0; k < modelStavki_->columnCount(); ++k) {
        const auto v = vidljivostStavki_.constFind(modelStavki_->imePolja(k));
        if (v != vidljivostStavki_.constEnd()) sGrid_->setColumnHidden(k, !v.value());
    }
}

void Registar::PostaviRed(int red) {
    lista::PostaviRed(zGrid_, red);
    osveziStatus();
}

void Registar::Prvi() { PostaviRed(0); }
void Registar::Zadnji() { PostaviRed(brojRedova() - 1); }
void Registar::Prethodni() {
    if (brojRedova() > 0) PostaviRed(std::max(0, tekuciRed() - 1));
}
void Registar::Sledeci() {
    if (brojRedova() > 0) PostaviRed(tekuciRed() + 1);
}

bool Registar::filterPrikazan() const { return !frmFilter_->isHidden(); }

void Registar::PrikaziFilter(bool prikazi) {
    if (filteri_.empty()) return;
    frmFilter_->setVisible(prikazi);
    frmFilter_->setEnabled(prikazi);
    if (!prikazi) sakriven_ = true;
    rasporedi();
    Filtriraj();
    if (prikazi)
        filteri_.front()->setFocus();
    else
        FilterSakriven();
}

QLabel* Registar::panelStatusa(const char* ime) {
    auto* l = new QLabel(status_);
    l->setObjectName(QLatin1String(ime));
    status_->addWidget(l);
    return l;
}

QLineEdit* Registar::txtFilter(int i) const {
    return i >= 0 && i < int(filteri_.size()) ? filteri_[size_t(i)] : nullptr;
}

void Registar::Filtriraj() {
    // A hidden frame filters nothing; the boxes keep their texts for when it shows again.
    modRs::Filter f;
    const auto bezPraznog = [&] {
        if (opis_.bezPraznog.isEmpty()) return;
        modRs::Uslov u;
        u.polje = opis_.bezPraznog;
        u.vrsta = modRs::Uslov::Vrsta::Neprazan;
        f.uslovi.push_back(u);
    };
    if (filterPrikazan()) {
        f = modRs::NapraviFilter(this, &model_->recordSet());
        if (f.prazan() && (!opis_.bezPraznogPosleSkrivanja || sakriven_)) bezPraznog();
    } else if (opis_.bezPraznogPosleSkrivanja && sakriven_) {
        bezPraznog();
    }
    if (model_->recordSet().IsOpen()) f.vezi(model_->recordSet());
    proxy_->postavi(std::move(f));
    if (tekuciRed() < 0 && brojRedova() > 0) PostaviRed(0);
    osveziStatus();
}

void Registar::Sortiraj(const QString& polje) {
    RecordSet& rs = model_->recordSet();
    if (polje.isEmpty() || !rs.IsOpen()) return;
    const bool opadajuce = StavkeRegistra::prebaciSort(rs, polje);
    model_->osvezi();
    const int k = rs.indeksPolja(polje);
    zGrid_->horizontalHeader()->setSortIndicator(
        k, opadajuce ? Qt::DescendingOrder : Qt::AscendingOrder);
    PostaviRed(0);
}

void Registar::DodajRed(const RecordSet& red) {
    RecordSet& rs = model_->recordSet();
    if (!rs.IsOpen() || !red.IsOpen() || red.Eof() || red.BOF()) return;
    rs.AddNew();
    for (int i = 0; i < red.FieldCount(); ++i) {
        const int k = rs.indeksPolja(red.definicija(i).ime);
        if (k >= 0) rs.setValue(k, red.value(i));
    }
    rs.Update();
    const RecordSet::Bookmark b = rs.bookmark();
    model_->osvezi();
    const int izvor = model_->red(b);
    const QModelIndex i = proxy_->mapFromSource(model_->index(std::max(izvor, 0), 0));
    PostaviRed(i.isValid() ? i.row() : brojRedova() - 1);
}

void Registar::OsveziRed(const RecordSet& red) {
    const int r = tekuciRed();
    if (r < 0 || !red.IsOpen() || red.Eof() || red.BOF()) return;
    RecordSet& rs = model_->recordSet();
    rs.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(r, 0)).row()));
    for (int i = 0; i < red.FieldCount(); ++i) {
        const int k = rs.indeksPolja(red.definicija(i).ime);
        if (k >= 0) rs.setValue(k, red.value(i));
    }
    rs.Update();
    model_->osvezi();
    PostaviRed(r);
}

void Registar::UkloniRed() {
    const int r = tekuciRed();
    if (r < 0) return;
    RecordSet& rs = model_->recordSet();
    rs.setBookmark(model_->bookmark(proxy_->mapToSource(proxy_->index(r, 0)).row()));
    rs.Delete();
    model_->osvezi();
    PostaviRed(std::min(r, brojRedova() - 1));
}

bool Registar::komandaDozvoljena(const QString& kljuc) const {
    const std::pair<const char*, bool> prava[] = {{"Dodaj", prava_.dodaj},
                                                  {"Izmeni", prava_.izmeni},
                                                  {"Brisi", prava_.brisi},
                                                  {"Vidi", prava_.vidi},
                                                  {"Stampa", prava_.stampa}};
    for (const auto& [komanda, dozvoljena] : prava)
        if (kljuc == QLatin1String(komanda) && !dozvoljena) return false;
    for (const QAction* a : toolbar_->actions()) {
        if (a->objectName() == kljuc) return a->isEnabled();
        if (a->menu())
            for (const QAction* m : a->menu()->actions())
                if (m->objectName() == kljuc) return a->isEnabled() && m->isEnabled();
    }
    return true;  // no button of that key: the command is the register's own
}

void Registar::izaberiKolone(bool stavke) {
    if (stavke && !sGrid_) return;
    if (stavke)
        modForm::PrikaziAktivneKolone(opis_.ime + QStringLiteral("_Stavke"), sGrid_);
    else
        modForm::PrikaziAktivneKolone(opis_.ime, zGrid_);
    Ucitaj();
}

void Registar::Komanda(const QString& kljuc) {
    // Keys and menus reach a command only while its button is enabled; a failed command is
    // reported and the register stays open.
    if (!komandaDozvoljena(kljuc)) return;
    RadnjaKorisnika(opis_.ime, kljuc, [&] {
        if (kljuc == QLatin1String("Dodaj"))
            Dodaj();
        else if (kljuc == QLatin1String("Izmeni")) {
            if (tekuciRed() >= 0) Izmeni();
        } else if (kljuc == QLatin1String("Brisi")) {
            if (tekuciRed() >= 0) Brisi();
        } else if (kljuc == QLatin1String("Vidi")) {
            if (tekuciRed() >= 0) Vidi();
        } else if (kljuc == QLatin1String("Filter"))
            PrikaziFilter(!filterPrikazan());
        else if (kljuc == QLatin1String("Stampa"))
            Stampaj();
        else if (kljuc == QLatin1String("Excel"))
            UExcel();
        else if (kljuc == QLatin1String("Sum"))
            Sume();
        else if (kljuc == QLatin1String("Prvi"))
            Prvi();
        else if (kljuc == QLatin1String("Prethodni"))
            Prethodni();
        else if (kljuc == QLatin1String("Sledeci"))
            Sledeci();
        else if (kljuc == QLatin1String("Zadnji"))
            Zadnji();
        else if (kljuc == QLatin1String("Kolone") || kljuc == QLatin1String("KoloneZaglavlja"))
            izaberiKolone(false);
        else if (kljuc == QLatin1String("KoloneStavki"))
            izaberiKolone(true);
    });
}

Registar::IzlazListe Registar::zaIzlaz() {
    return {modRs::PrikazaniRedovi(zGrid_),
            modRs::Kolone(zGrid_),
            zGrid_,
            opis_.naslov,
            opis_.sume,
            Labele()};
}

void Registar::Stampaj() {
    if (stampa() && brojRedova() > 0) stampa()(zaIzlaz());
}
void Registar::UExcel() {
    if (!excel()) return;
    IzlazListe izlaz = zaIzlaz();
    if (!opis_.naslovExcela.isEmpty()) izlaz.naslov = opis_.naslovExcela;
    excel()(izlaz);
}
void Registar::Sume() {
    if (sume()) sume()(zaIzlaz());
}

std::pair<QPushButton*, QPushButton*> Registar::napraviDugmadStavki(RadnjeStavki r) {
    QPushButton* dodaj = StavkeRegistra::dugme(frmStavke_, "cmdDodajStavku", "Dodaj");
    QPushButton* brisi = StavkeRegistra::dugme(frmStavke_, "cmdBrisiStavku", "Bri{i");
    brisi->setText(modFont::ZaPrikaz(brisi->text()));
    postaviKomandeStavki({r.selekcija, r.dodajStavku, {dodaj, brisi}});
    const auto radnja = [this](const char* clan, const std::function<void()>& f) {
        return [this, clan, f] { RadnjaKorisnika(opis_.ime, QLatin1String(clan), f); };
    };
    connect(dodaj, &QPushButton::clicked, this, radnja("DodajStavku", r.dodajStavku));
    connect(brisi, &QPushButton::clicked, this, radnja("BrisiStavku", r.brisiStavku));
    if (QAction* a = findChild<QAction*>(QStringLiteral("Stavke")))
        connect(a, &QAction::triggered, this, r.prikaziStavke);
    if (QAction* a = findChild<QAction*>(QStringLiteral("Selekcija")))
        connect(a, &QAction::triggered, this, radnja("Selekcija", r.selekcija));
    return {dodaj, brisi};
}

void Registar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && komandeStavki_.selekcija) {
        RadnjaKorisnika(opis_.ime, QStringLiteral("Selekcija"), komandeStavki_.selekcija);
        return e->accept();
    }
    if (e->key() == Qt::Key_Insert && komandeStavki_.dodajStavku) {
        RadnjaKorisnika(opis_.ime, QStringLiteral("DodajStavku"), komandeStavki_.dodajStavku);
        return e->accept();
    }
    switch (e->key()) {
        case Qt::Key_F5:
            Komanda(QStringLiteral("Dodaj"));
            break;
        case Qt::Key_F6:
            Komanda(QStringLiteral("Izmeni"));
            break;
        case Qt::Key_F7:
            Komanda(QStringLiteral("Brisi"));
            break;
        case Qt::Key_F8:
            Komanda(QStringLiteral("Vidi"));
            break;
        case Qt::Key_F11:
            Komanda(QStringLiteral("Filter"));
            break;
        case Qt::Key_Home:
            Komanda(QStringLiteral("Prvi"));
            break;
        case Qt::Key_End:
            Komanda(QStringLiteral("Zadnji"));
            break;
        case Qt::Key_Up:
            Komanda(QStringLiteral("Prethodni"));
            break;
        case Qt::Key_Down:
            Komanda(QStringLiteral("Sledeci"));
            break;
        case Qt::Key_Escape:
            if (filterPrikazan())
                PrikaziFilter(false);
            else
                close();
            break;
        default:
            QWidget::keyPressEvent(e);
            return;
    }
    e->accept();
}

bool Registar::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int i = box->property("Index").toInt();
        switch (k->key()) {
            case Qt::Key_Down:
                Komanda(QStringLiteral("Sledeci"));
                return true;
            case Qt::Key_Up:
                Komanda(QStringLiteral("Prethodni"));
                return true;
            case Qt::Key_Left:
                if (box->cursorPosition() == 0 && txtFilter(i - 1)) {
                    txtFilter(i - 1)->setFocus();
                    return true;
                }
                break;
            case Qt::Key_Right:
                if (box->cursorPosition() == box->text().size() && txtFilter(i + 1)) {
                    txtFilter(i + 1)->setFocus();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Registar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    rasporedi();
    if (!komandeStavki_.dugmad.empty()) StavkeRegistra::rasporedi(sGrid_, komandeStavki_.dugmad);
}

void Registar::rasporedi() {
    toolbar_->setGeometry(0, 0, width(), toolbar_->sizeHint().height());
    const int sv = status_->sizeHint().height();
    status_->setGeometry(0, height() - sv, width(), sv);
    modForm::RasporediKontroleListe(this, opis_.stavke ? opis_.udeoZaglavlja : 0);
    rasporediKolone();
    modForm::PoravnajFiltere(this, zGrid_);
}

void Registar::zapamtiUdele() { udeli_ = modForm::UdeliKolona(zGrid_); }

void Registar::rasporediKolone() {
    if (!opis_.stalneKolone) modForm::RasporediPoUdelima(zGrid_, udeli_);
}

QAction* Registar::stavkaMenija(QMenu* m, const char* ime, const char* tekst, const char* komanda) {
    if (!komanda) return stavkaMenija(m, ime, tekst, std::function<void()>());
    const QString k = QLatin1String(komanda);
    return stavkaMenija(m, ime, tekst, [this, k] { Komanda(k); });
}

QAction* Registar::stavkaMenija(QMenu* m, const char* ime, const char* tekst,
                                std::function<void()> f) {
    QAction* a = m->addAction(QLatin1String(tekst));
    a->setObjectName(QLatin1String(ime));
    if (f) connect(a, &QAction::triggered, this, std::move(f));
    return a;
}

QMenu* Registar::meniNaTraci(const char* ime, const char* natpis) {
    auto* m = new QMenu(this);
    QAction* a = findChild<QToolBar*>(QStringLiteral("Toolbar1"))->addAction(QLatin1String(natpis));
    a->setObjectName(QLatin1String(ime));
    a->setMenu(m);
    // The button is only its menu: a click opens it.
    if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
        b->setPopupMode(QToolButton::InstantPopup);
    return m;
}

QAction* Registar::izlazNaTraci() {
    QAction* a =
        findChild<QToolBar*>(QStringLiteral("Toolbar1"))->addAction(QStringLiteral("Izlaz.."));
    a->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(a, &QAction::triggered, this, &QWidget::close);
    return a;
}

QMenu* Registar::meniRegistra(const char* ime, const char* natpis, const char* imeIzmene,
                              bool vidi) {
    QMenu* meni = meniNaTraci(ime, natpis);
    stavkaMenija(meni, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(meni, imeIzmene, "Izmeni", "Izmeni");
    stavkaMenija(meni, "mnuBrisi", "Brisi", "Brisi");
    if (vidi) stavkaMenija(meni, "mnuVidi", "Vidi", "Vidi");
    return meni;
}

void Registar::krajMenija(QMenu* meni, bool word) {
    QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(QStringLiteral("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    if (word) stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(meni, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(meni, "mnuIzlaz1", "Izlaz", [this] { close(); });
}

}  // namespace zorel
