#include "ui/glavni/frmGlavni.h"

#include "core/IzgledForme.h"
#include "core/Modalno.h"
#include "core/PromenaKomitenta.h"
#include "core/Sat.h"
#include "core/UdaljenaBaza.h"
#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"
#include "core/glavni/Pratilac.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStart.h"
#include "core/prava/PravoServisa.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "core/procesi/clsProcesi.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/glavni/frmOProgramu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <iterator>

namespace zorel {
namespace {

// Positions are kept in twips, as the window was designed.
constexpr int kTwipsUPikselu = 15;
int px(int twips) { return qRound(double(twips) / kTwipsUPikselu); }
int twips(int piksela) { return piksela * kTwipsUPikselu; }

constexpr int kMinSirina = 11070;
constexpr int kMinVisina = 9500;

const QString kNaslovGlavni = QStringLiteral("Poslovni informacioni sistem");
const QString kProizvodjac = QStringLiteral("Zorel softver");

struct Modul {
    const char* naziv;
    int koren;
};
const Modul kModuli[9] = {
    {"", 0},
    {"Opšti matični podaci", 1},
    {"Robno", 15},
    {"Proizvodnja", 116},
    {"Maloprodaja", 129},
    {"Finansije", 26},
    {"Osnovna sredstva", 22},
    {"Obračun zarada", 23},
    {"Glavna  knjiga", 24},
};

// The left panel and its buttons.
constexpr int kShape2Sirina = 2100;
constexpr int kSlikaModula = 480;
constexpr int kVisinaLabele = 300;
constexpr int kLevoLabele = 660;
constexpr int kSirinaLabele = 1380;
// Module captions wrap onto two lines beside their picture.
constexpr int kVisinaLabeleModula = 480;
constexpr int kPrviModul = 1000;
constexpr int kKorakModula = 825;
// The tree and its captions.
constexpr int kVrhStabla = 420;
constexpr int kSirinaOkvira = 2800;
constexpr int kSlikaPrecice = 360;
constexpr int kBanerSirina = 2500;
constexpr int kBanerVisina = 1800;

const QColor kBojaModula(162, 141, 104);
const QColor kTekstModula(255, 255, 192);

const QString kUdaljenaBaza = QStringLiteral("Povezivanje na udaljenu bazu podataka");
const QString kLokalnaBaza = QStringLiteral("Povezivanje na lokalnu bazu podataka.");

// What a pressable picture or label is.
enum VrstaGlavni { Nista, SlikaModula, LabelaModula, SlikaCeoMeni, SlikaPrecice, LabelaPrecice };
const char* const kVrstaGlavni = "vrstaKontrole";
const char* const kIndeks = "indeks";
const char* const kTagGlavni = "Tag";

void postavi(QWidget* w, int levo, int vrh, int sirina, int visina) {
    w->setGeometry(px(levo), px(vrh), px(sirina), px(visina));
}
int vrh(const QWidget* w) { return twips(w->y()); }
int levo(const QWidget* w) { return twips(w->x()); }
int visina(const QWidget* w) { return twips(w->height()); }
int sirina(const QWidget* w) { return twips(w->width()); }

QVariant polje(RecordSet& rs, const QString& ime) {
    if (!rs.IsOpen() || rs.BOF() || rs.Eof() || rs.indeksPolja(ime) < 0) return {};
    return rs.value(ime);
}
QString tekstPolja(RecordSet& rs, const QString& ime) {
    const QVariant v = polje(rs, ime);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

void boje(QLabel* l, const QColor& pozadina, const QColor& tekst, bool podebljano) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, pozadina);
    p.setColor(QPalette::WindowText, tekst);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    QFont f = l->font();
    f.setBold(podebljano);
    l->setFont(f);
}

QColor bojaDugmeta() { return QApplication::palette().color(QPalette::Button); }

// imlMeni: 3 and 4 a folder closed and open, 5 and 6 a leaf and a chosen leaf; the others
// are spare pictures a top-level process may name.
QIcon slikaMenija(int i) {
    static const QStyle::StandardPixmap slike[] = {
        QStyle::SP_ComputerIcon,
        QStyle::SP_DesktopIcon,
        QStyle::SP_DirClosedIcon,
        QStyle::SP_DirOpenIcon,
        QStyle::SP_FileIcon,
        QStyle::SP_FileLinkIcon,
        QStyle::SP_DriveHDIcon,
        QStyle::SP_DriveNetIcon,
        QStyle::SP_TrashIcon,
        QStyle::SP_DialogHelpButton,
        QStyle::SP_FileDialogDetailedView,
        QStyle::SP_FileDialogInfoView,
    };
    const int n = int(std::size(slike));
    const int k = ((i - 1) % n + n) % n;
    return QApplication::style()->standardIcon(slike[k]);
}

QIcon ikonaCvora(int slikaGlavni, int izabrana) {
    QIcon ikona;
    const QSize v(16, 16);
    ikona.addPixmap(slikaMenija(slikaGlavni).pixmap(v), QIcon::Normal);
    ikona.addPixmap(slikaMenija(izabrana).pixmap(v), QIcon::Selected);
    return ikona;
}

QPixmap slikaGlavni(QStyle::StandardPixmap s, int twipsa) {
    return QApplication::style()->standardIcon(s).pixmap(px(twipsa), px(twipsa));
}

// Runs a handler whose errors are ignored (toolbar, layout).
template <class F>
void bezGresaka(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

}  // namespace

frmGlavni::frmGlavni(QWidget* parent)
    : QMainWindow(parent), procesi_(std::make_unique<clsProcesi>()) {
    setObjectName(QStringLiteral("frmGlavni"));
    setWindowTitle(kNaslovGlavni + QStringLiteral(" - ZOREL"));
    setMinimumSize(px(kMinSirina), px(kMinVisina));
    napraviKontrole();
    napraviMeni();
    napraviToolbar();
}

frmGlavni::~frmGlavni() = default;

// ---- Controls

void frmGlavni::napraviKontrole() {
    auto* c = new QWidget(this);
    c->setObjectName(QStringLiteral("Povrsina"));
    setCentralWidget(c);

    const auto oblik = [&](const char* ime, QWidget* roditelj) {
        auto* f = new QFrame(roditelj);
        f->setObjectName(QString::fromLatin1(ime));
        f->setFrameShape(QFrame::Box);
        return f;
    };
    Shape2 = oblik("Shape2", c);
    Shape2->setAutoFillBackground(true);
    QPalette p = Shape2->palette();
    p.setColor(QPalette::Window, kBojaModula);
    Shape2->setPalette(p);
    shpGlavniMeni = oblik("shpGlavniMeni", c);
    shpCeoMeni = oblik("shpCeoMeni", c);

    const auto labela = [&](const QString& ime, const QString& tekst, QWidget* roditelj) {
        auto* l = new QLabel(tekst, roditelj);
        l->setObjectName(ime);
        return l;
    };
    const auto pritisnuta = [&](QLabel* l, VrstaGlavni v, int indeks) {
        l->setProperty(kVrstaGlavni, int(v));
        l->setProperty(kIndeks, indeks);
        l->installEventFilter(this);
    };
    static const QStyle::StandardPixmap slikeModula[9] = {
        QStyle::SP_DesktopIcon,
        QStyle::SP_FileDialogContentsView,
        QStyle::SP_DriveFDIcon,
        QStyle::SP_DriveHDIcon,
        QStyle::SP_ComputerIcon,
        QStyle::SP_DriveCDIcon,
        QStyle::SP_DriveNetIcon,
        QStyle::SP_FileDialogListView,
        QStyle::SP_FileDialogDetailedView,
    };
    for (int i = 1; i <= 8; ++i) {
        imgCool[i] = labela(QStringLiteral("imgCool_%1").arg(i), QString(), c);
        imgCool[i]->setPixmap(slikaGlavni(slikeModula[i], kSlikaModula));
        imgCool[i]->setAlignment(Qt::AlignCenter);
        imgCool[i]->setProperty(kTagGlavni, kModuli[i].koren);
        pritisnuta(imgCool[i], SlikaModula, i);
        lblCool[i] =
            labela(QStringLiteral("lblCool_%1").arg(i), QString::fromUtf8(kModuli[i].naziv), c);
        lblCool[i]->setAlignment(Qt::AlignCenter);
        lblCool[i]->setWordWrap(true);
        lblCool[i]->setProperty(kTagGlavni, kModuli[i].koren);
        pritisnuta(lblCool[i], LabelaModula, i);
        postavi(imgCool[i], 120, kPrviModul + (i - 1) * kKorakModula, kSlikaModula, kSlikaModula);
        postavi(lblCool[i], kLevoLabele,
                kPrviModul + (i - 1) * kKorakModula + (kSlikaModula - kVisinaLabeleModula) / 2,
                kSirinaLabele, kVisinaLabeleModula);
    }
    imgCeoMeni = labela(QStringLiteral("imgCeoMeni"), QString(), c);
    imgCeoMeni->setPixmap(slikaGlavni(QStyle::SP_DirHomeIcon, kSlikaModula));
    imgCeoMeni->setAlignment(Qt::AlignCenter);
    pritisnuta(imgCeoMeni, SlikaCeoMeni, 0);
    lblCeoMeni = labela(QStringLiteral("lblCeoMeni"), QStringLiteral("Ceo meni"), c);
    lblCeoMeni->setAlignment(Qt::AlignCenter);

    lblGlavniMeni = labela(QStringLiteral("lblGlavniMeni"), QStringLiteral("Glavni meni"), c);
    lblGlavniMeni->setAlignment(Qt::AlignCenter);
    lblMeni = labela(QStringLiteral("lblMeni"), QStringLiteral("Ceo meni"), c);
    lblMeni->setAlignment(Qt::AlignCenter);

    treeMeni = new QTreeWidget(c);
    treeMeni->setObjectName(QStringLiteral("treeMeni"));
    treeMeni->setHeaderHidden(true);
    treeMeni->setColumnCount(1);
    // A click selects a node; a double click or Enter starts its process.
    connect(treeMeni, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it, int) {
        if (it) PokreniCvor(it->data(0, Qt::UserRole).toString());
    });
    treeMeni->installEventFilter(this);

    frmPomocni = new QGroupBox(modFont::ZaPrikaz(QStringLiteral("Pre~ice")), c);
    frmPomocni->setObjectName(QStringLiteral("frmPomocni"));
    frmPomocni->setContextMenuPolicy(Qt::CustomContextMenu);
    mnuDodajPrecicu = new QAction(QStringLiteral("Dodaj precicu"), this);
    mnuDodajPrecicu->setObjectName(QStringLiteral("mnuDodajPrecicu"));
    connect(mnuDodajPrecicu, &QAction::triggered, this, [this] { DodajPrecicu(); });
    popPrecice = new QMenu(this);
    popPrecice->setObjectName(QStringLiteral("popPrecice"));
    popPrecice->addAction(mnuDodajPrecicu);
    connect(frmPomocni, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& t) { popPrecice->popup(frmPomocni->mapToGlobal(t)); });

    auto* slika0 = labela(QStringLiteral("imgPrecice_0"), QString(), frmPomocni);
    slika0->setPixmap(slikaGlavni(QStyle::SP_FileLinkIcon, kSlikaPrecice));
    slika0->hide();
    auto* labela0 = labela(QStringLiteral("lblPrecice_0"), QStringLiteral("Precica"), frmPomocni);
    labela0->hide();
    imgPrecice = {slika0};
    lblPrecice = {labela0};

    imgBanner = labela(QStringLiteral("imgBanner"), QString(), frmPomocni);
    imgBanner->setPixmap(slikaGlavni(QStyle::SP_ComputerIcon, kBanerVisina / 2));
    imgBanner->setAlignment(Qt::AlignCenter);
    lblBanner = labela(QStringLiteral("lblBanner"), kProizvodjac, frmPomocni);
    lblBanner->setAlignment(Qt::AlignCenter);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(status);
    for (int i = 1; i <= 5; ++i) {
        panel_[i] = new QLabel(status);
        panel_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel_[i]->setFrameShape(QFrame::Panel);
        panel_[i]->setFrameShadow(QFrame::Sunken);
        status->addWidget(panel_[i]);
    }
    panel_[1]->setText(QStringLiteral("Korisnik:"));
    panel_[3]->setText(modBaza::StatusServera());
    auto* sat = new QTimer(this);
    const auto otkucaj = [this] {
        const QDateTime t = Sat::sada();
        panel_[4]->setText(t.date().toString(QStringLiteral("dd.MM.yyyy")));
        panel_[5]->setText(t.time().toString(QStringLiteral("HH:mm")));
    };
    connect(sat, &QTimer::timeout, this, otkucaj);
    otkucaj();
    sat->start(1000);
}

// ---- Menu bar

void frmGlavni::napraviMeni() {
    QMenuBar* traka = menuBar();
    const auto meni = [&](const char* ime, const QString& naslov) {
        QMenu* m = traka->addMenu(naslov);
        m->setObjectName(QString::fromLatin1(ime));
        m->menuAction()->setObjectName(QString::fromLatin1(ime));
        return m;
    };
    // A menu entry's failure is reported under the entry's name, and the window goes on.
    const auto stavka = [&](QMenu* m, const char* ime, const QString& naslov, auto&& akcija) {
        QAction* a = m->addAction(naslov);
        a->setObjectName(QString::fromLatin1(ime));
        connect(a, &QAction::triggered, this, [akcija, ime] {
            try {
                akcija();
            } catch (const Greska& g) {
                modOpsti::PrijaviGresku(g, QStringLiteral("frmGlavni"), QString::fromLatin1(ime));
            } catch (const std::exception& g) {
                modOpsti::PrijaviGresku(g, QStringLiteral("frmGlavni"), QString::fromLatin1(ime));
            }
        });
        return a;
    };
    const auto forma = [](const char* klasa, bool modalno = false) {
        return [klasa, modalno] { modMetod::OtvoriFormu(QString::fromLatin1(klasa), modalno); };
    };
    const auto prenos = [](const char* metod) {
        return [metod] {
            modMetod::PokreniMetod(QStringLiteral("clsPrenos"), QString::fromLatin1(metod), 0, 0);
        };
    };

    mnuAdministracija = meni("mnuAdministracija", QStringLiteral(".. Administracija .."));
    stavka(mnuAdministracija, "mnuKorisnici", QStringLiteral("Korisnici"),
           forma("F_Korisnici_Lista"));
    stavka(mnuAdministracija, "mnuUloge", QStringLiteral("Uloge korisnika u sistemu"),
           forma("F_Uloge_List"));
    stavka(mnuAdministracija, "mnuProcesi", QStringLiteral("Programske akcije i prava pristupa"),
           forma("F_Procesi_List"));
    QMenu* aktivnosti = mnuAdministracija->addMenu(QStringLiteral("Aktivnosti korisnika"));
    aktivnosti->setObjectName(QStringLiteral("mnuAktivnosti"));
    stavka(aktivnosti, "mnuAktivnostiDefinicija", QStringLiteral("Definicija"),
           forma("F_Tabele_Lista"));
    stavka(aktivnosti, "mnuAktivnostiHronologija", QStringLiteral("Hronologija"),
           forma("Pre_Korisnicke_Aktivnosti"));
    stavka(mnuAdministracija, "mnuRacunari", QStringLiteral("Racunari"), forma("F_Racunari_Lista"));

    mnuPodesavanje = meni("mnuPodesavanje", QStringLiteral(" .. Podesavanje .."));
    stavka(mnuPodesavanje, "mnuPrinter", QStringLiteral("Promena aktivnog printera"),
           forma("F_Promena_Prinera", true));
    stavka(mnuPodesavanje, "mnuKlase", QStringLiteral("Klase, svojstva"), forma("F_Klase_List"));
    stavka(mnuPodesavanje, "mnuPrevodi", QStringLiteral("Prevodi"), forma("F_Prevodi_Lista"));
    stavka(mnuPodesavanje, "mnuPromenaJezika", QStringLiteral("Promena jezika"),
           [this] { promenaJezika(); });
    stavka(mnuPodesavanje, "mnuParametri", QStringLiteral("Podesavanje parametara sistema"),
           forma("F_Parametri"));

    QMenu* servis = meni("mnuServis", QStringLiteral("..Servis.."));
    stavka(servis, "mnuSkript", QStringLiteral("Izvršavanje skripta"), forma("F_Skript"));
    stavka(servis, "mnuBekap", QStringLiteral("Bekap baze"), [] { modBaza::BekapBaze(); });
    stavka(servis, "mnuSredjivanjeAvansa", QStringLiteral("Sredjivanje avansa"),
           [] { glavni::SredjivanjeAvansa(); });
    stavka(servis, "mnuRestore", QStringLiteral("Rduzeva baze"), [] { modBaza::VratiBazu(); });

    mnuDistribuiranaObrada =
        meni("mnuDistribuiranaObrada", QStringLiteral("..Distribuirana obrada.."));
    QMenu* d = mnuDistribuiranaObrada;
    mnuSlanjeUAgenciju = stavka(d, "mnuSlanjeUAgenciju",
                                QStringLiteral("Slanje podataka u knjigovodstvenu agenciju"),
                                prenos("PrenosOdKomitentaNaServer"));
    mnuPrijemOdKomitenta =
        stavka(d, "mnuPrijemOdKomitenta",
               QStringLiteral("Prijem podataka od komitenta u knjigovodstvenu agenciju"),
               [this] { prijemPrenosa(0); });
    mnuSlanjeIzPJ = stavka(d, "mnuSlanjeIzPJ",
                           QStringLiteral("Slanje podataka iz poslovne jedinice u centralu"),
                           prenos("PrenosOdPoslovneJediniceNaServerZaPrenos"));
    mnuPrijemIzPJ = stavka(
        d, "mnuPrijemIzPJ", QStringLiteral("Prijem podataka iz poslovne jedinice u centralu"),
        [this] {
            const QVariant plId = polje(clsKomitent::deljeni().rsJedno, QStringLiteral("Pl_Id"));
            const UslugeFirme::Izbor pj = UslugeFirme::IzaberiPoslovnuJedinicu(plId.toInt());
            if (pj.id != 0) prijemPrenosa(pj.id);
        });
    mnuSifarnikNaPJ = stavka(d, "mnuSifarnikNaPJ",
                             QStringLiteral("Prenos sifarnika na udaljenu poslovnu jedinicu"),
                             prenos("PrenosSifarnikaNaPoslovnuJedinicu"));
    mnuSifarnikUCentralu =
        stavka(d, "mnuSifarnikUCentralu", QStringLiteral("Prenos sifarnika u centralu"),
               prenos("PrenosSifarnikaUCentralu"));
    mnuPovezivanjeNaServer =
        stavka(d, "mnuPovezivanjeNaServer", kUdaljenaBaza, [this] { povezivanjeNaServer(); });

    QMenu* komitenti = meni("mnuKomitenti", QStringLiteral("..Komitenti.."));
    // The menu bar starts no tree process: the firm register opens under the rights of its
    // own process, not of whatever process the tree started last.
    stavka(komitenti, "mnuEvidencijaKomitenata", QStringLiteral("Evidencija komitenata"), [this] {
        const ZadrziVrednost<int> proces(sesija().lngProcId,
                                         procesi_->DajId(QStringLiteral("F_Komitenti_List"), 0));
        modMetod::OtvoriFormu(QStringLiteral("F_Komitenti_List"), false);
    });
    stavka(komitenti, "mnuPromenaKomitenta", QStringLiteral("Promena aktivnog komitenta"),
           [] { modOpsti::PromeniKomitenta(); });

    QMenu* uputstva = meni("mnuUputstva", QStringLiteral("..Uputstva.."));
    stavka(uputstva, "mnuUputstvo", QStringLiteral("Uputstvo za koriscenje programa"),
           [this] { uputstvo(); });
    stavka(uputstva, "mnuOProgramu", QStringLiteral("O programu.."), [] {
        frmOProgramu f;
        f.Ucitaj();
        Modalno::PrikaziModalno(&f);
    });

    QAction* kraj = traka->addAction(QStringLiteral(" .. Izlaz .."));
    kraj->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(kraj, &QAction::triggered, this, [this] { izlaz(); });
}

// ---- Toolbar

void frmGlavni::napraviToolbar() {
    auto* t = new QToolBar(this);
    t->setObjectName(QStringLiteral("Toolbar1"));
    t->setMovable(false);
    t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, t);
    QStyle* st = QApplication::style();
    const auto dugme = [&](const char* kljuc, const QString& natpis, QStyle::StandardPixmap s,
                           auto&& akcija) {
        QAction* a = t->addAction(st->standardIcon(s), natpis);
        a->setObjectName(QString::fromLatin1(kljuc));
        connect(a, &QAction::triggered, this, [akcija] { bezGresaka(akcija); });
        return a;
    };
    const auto padajuci = [&](QAction* a,
                              std::initializer_list<std::pair<const char*, const char*>> stavke) {
        auto* m = new QMenu(this);
        m->setObjectName(a->objectName() + QStringLiteral("_Meni"));
        for (const auto& [kljuc, natpis] : stavke) {
            if (!kljuc) {
                m->addSeparator();
                continue;
            }
            QAction* s = m->addAction(QString::fromLatin1(natpis));
            s->setObjectName(QString::fromLatin1(kljuc));
        }
        if (auto* b = qobject_cast<QToolButton*>(t->widgetForAction(a))) {
            b->setMenu(m);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        return m;
    };
    const auto forma = [](const char* klasa, bool modalno) {
        return [klasa, modalno] { modMetod::OtvoriFormu(QString::fromLatin1(klasa), modalno); };
    };

    QAction* pregledi = dugme("Pregledi", QStringLiteral("Pregledi"),
                              QStyle::SP_FileDialogContentsView, [this] { PokreniPreglede(); });
    QMenu* mp = padajuci(pregledi, {{"tlbPrihodiRashodi", "1. Prihodi - rashodi"}});
    QAction* office = dugme("MsOffice", QStringLiteral("Ms Office"), QStyle::SP_DirIcon, [] {});
    QMenu* mo = padajuci(office, {{"tlbExcel", "1. Excel dokumenti"},
                                  {nullptr, nullptr},
                                  {"tlbWordObrasci", "2. Word obrasci"},
                                  {"tlbWordDokumenti", "3. Word dokumenti"}});
    // "Ms Office" does nothing of its own: a click opens its menu.
    if (auto* b = qobject_cast<QToolButton*>(t->widgetForAction(office)))
        b->setPopupMode(QToolButton::InstantPopup);
    dugme("Info", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation,
          forma("Pre_Info", true));
    dugme("Upozorenja", QStringLiteral("Kontrola"), QStyle::SP_MessageBoxWarning,
          forma("Pre_Upozorenja", true));
    dugme("Izlaz", QStringLiteral("Izlaz"), QStyle::SP_DialogCloseButton, [this] { izlaz(); });

    // The drop-down entries, by key.
    const auto veza = [&](QMenu* m, const char* kljuc, auto&& akcija) {
        if (QAction* a = m->findChild<QAction*>(QString::fromLatin1(kljuc)))
            connect(a, &QAction::triggered, this, [akcija] { bezGresaka(akcija); });
    };
    veza(mp, "tlbPrihodiRashodi", forma("Pre_Struktura_Prihoda_I_Rashoda", false));
    veza(mo, "tlbExcel", forma("F_Excel_List", false));
    veza(mo, "tlbWordObrasci", forma("F_Templates_List", false));
    veza(mo, "tlbWordDokumenti", forma("F_Docs_List", false));
}

// ---- Loading and the menu

void frmGlavni::Ucitaj() {
    NapuniMeni();
    IzgledForme::PodesiFormu(this);
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ekran) {
        const QSize e = ekran->availableGeometry().size();
        resize(qMax(int(e.width() * 0.7), minimumWidth()),
               qMax(int(e.height() * 0.8), minimumHeight()));
    }
    Rasporedi();
}

void frmGlavni::NapuniMeni() {
    const Sesija& s = sesija();
    procesi_->Izlistaj(s.lngKorId);
    izvor_ = StabloMenija::Procitaj(procesi_->rsLista);
    PrikaziModule();
    const int koren = lngCoolIndeks >= 1 && lngCoolIndeks <= 8
                          ? imgCool[lngCoolIndeks]->property(kTagGlavni).toInt()
                          : 0;
    DodajCvorove(koren);
    PrikaziStatus();
    bezGresaka([] { glavni::PostaviPodnozjeFirme(); });
    PrikaziPrenos();
    NapuniPrecice();
    modMultiKulti::PrevediFormu(this);
}

void frmGlavni::PrikaziModule() {
    const int korId = sesija().lngKorId;
    int pozicija = kPrviModul;
    for (int i = 1; i <= 8; ++i) {
        boje(lblCool[i], kBojaModula, kTekstModula, false);
        if (!procesi_->PravoPristupa(imgCool[i]->property(kTagGlavni).toInt(), korId)) {
            imgCool[i]->hide();
            lblCool[i]->hide();
            continue;
        }
        imgCool[i]->show();
        lblCool[i]->show();
        imgCool[i]->move(imgCool[i]->x(), px(pozicija));
        lblCool[i]->move(lblCool[i]->x(), px(pozicija + (kSlikaModula - kVisinaLabeleModula) / 2));
        lblCool[i]->setFrameShape(QFrame::NoFrame);
        pozicija += kKorakModula;
    }
    if (lngCoolIndeks < 1 || lngCoolIndeks > 8) {
        boje(lblCeoMeni, bojaDugmeta(), Qt::black, lblCeoMeni->font().bold());
        lblMeni->setText(modMultiKulti::PrevediTekst(QStringLiteral("Ceo meni")));
    } else {
        boje(lblCeoMeni, kBojaModula, Qt::white, lblCeoMeni->font().bold());
        lblCeoMeni->setFrameShape(QFrame::NoFrame);
        boje(lblCool[lngCoolIndeks], bojaDugmeta(), Qt::black, true);
        lblMeni->setText(lblCool[lngCoolIndeks]->text());
    }
}

void frmGlavni::DodajCvorove(int koren) {
    treeMeni->clear();
    QHash<QString, QTreeWidgetItem*> cvorovi;
    for (const StabloMenija::Cvor& c : StabloMenija::Napravi(izvor_, koren)) {
        if (cvorovi.contains(c.kljuc)) continue;
        QTreeWidgetItem* roditelj = c.roditelj.isEmpty() ? nullptr : cvorovi.value(c.roditelj);
        auto* it = roditelj ? new QTreeWidgetItem(roditelj) : new QTreeWidgetItem(treeMeni);
        it->setText(0, c.tekst);
        it->setIcon(0, ikonaCvora(c.slika, c.slikaIzabrana));
        it->setData(0, Qt::UserRole, c.kljuc);
        it->setData(0, Qt::UserRole + 1, c.tag);
        it->setData(0, Qt::UserRole + 2, c.slika);
        it->setData(0, Qt::UserRole + 3, c.slikaIzabrana);
        cvorovi.insert(c.kljuc, it);
    }
    PrikaziAdministraciju();
}

void frmGlavni::PrikaziAdministraciju() {
    const StabloMenija::Administracija a = StabloMenija::ProveriAdministraciju(izvor_);
    mnuAdministracija->menuAction()->setVisible(a.administracija);
    mnuPodesavanje->menuAction()->setVisible(a.podesavanje);
    // The service tools are offered only with the administration right; each refuses a call
    // without it on its own as well.
    const bool servis = PravoServisa::Ima();
    for (const char* ime : {"mnuSkript", "mnuBekap", "mnuRestore", "mnuSredjivanjeAvansa"})
        if (QAction* akcija = findChild<QAction*>(QLatin1String(ime))) akcija->setEnabled(servis);
    // The way back from a remote database stays open.
    mnuPovezivanjeNaServer->setEnabled(servis || modBaza::StatusServera() !=
                                                     QLatin1String("Server: lokalni"));
}

void frmGlavni::PrikaziStatus() {
    RecordSet& korisnik = clsKorisnik_BUS::deljeni().rsJedan;
    RecordSet& firma = clsKomitent::deljeni().rsJedno;
    panel_[1]->setText(
        modMultiKulti::PrevediTekst(QStringLiteral("Korisnik")) + QStringLiteral(":") +
        modFont::UnicodeUWin(tekstPolja(korisnik, QStringLiteral("Kor_Korisnicko_Ime"))));
    panel_[2]->setText(modMultiKulti::PrevediTekst(QStringLiteral("Firma")) + QStringLiteral(":") +
                       modFont::UnicodeUWin(tekstPolja(firma, QStringLiteral("Pl_Naziv"))));
    const QString server = modBaza::StatusServera();
    panel_[3]->setText(server);
    if (server != QLatin1String("Server: lokalni"))
        mnuPovezivanjeNaServer->setText(kLokalnaBaza);
    else if (mnuPovezivanjeNaServer->text() == kLokalnaBaza)
        mnuPovezivanjeNaServer->setText(kUdaljenaBaza + QStringLiteral("."));
}

void frmGlavni::PrikaziPrenos() {
    const Sesija& s = sesija();
    mnuDistribuiranaObrada->menuAction()->setVisible(!s.strPrenos.isEmpty());
    if (!s.strPrenos.isEmpty()) {
        const bool komitent = s.strPrenos == QLatin1String("KOMITENT");
        mnuSlanjeUAgenciju->setEnabled(komitent);
        mnuPrijemOdKomitenta->setEnabled(!komitent);
    }
    mnuSlanjeIzPJ->setEnabled(s.blnPoslovnaJedinica);
    mnuSifarnikUCentralu->setEnabled(s.blnPoslovnaJedinica);
    mnuPrijemIzPJ->setEnabled(!s.blnPoslovnaJedinica);
    mnuSifarnikNaPJ->setEnabled(!s.blnPoslovnaJedinica);
}

// ---- Shortcuts

void frmGlavni::NapuniPrecice() {
    procesi_->IzlistajPrecice(sesija().lngKorId);
    for (size_t i = 1; i < imgPrecice.size(); ++i)
        for (QLabel* l : {imgPrecice[i], lblPrecice[i]}) {
            l->hide();
            l->setObjectName(QString());
            l->removeEventFilter(this);
            l->deleteLater();
        }
    imgPrecice.resize(1);
    lblPrecice.resize(1);
    RecordSet& rs = procesi_->rsPrecice;
    if (!rs.IsOpen()) return;
    const int sirinaLabele = qMax(sirina(frmPomocni) - 700, 1200);
    int n = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        ++n;
        const int prcId = polje(rs, QStringLiteral("Prc_Id")).toInt();
        auto* s = new QLabel(frmPomocni);
        s->setObjectName(QStringLiteral("imgPrecice_%1").arg(n));
        s->setPixmap(imgPrecice[0]->pixmap());
        s->setProperty(kTagGlavni, prcId);
        s->setProperty(kVrstaGlavni, int(SlikaPrecice));
        s->installEventFilter(this);
        const int vrhSlike = n * 550 - 250;
        postavi(s, 150, vrhSlike, kSlikaPrecice, kSlikaPrecice);
        s->show();
        auto* l = new QLabel(modFont::UnicodeUWin(modMultiKulti::PrevediTekst(
                                 tekstPolja(rs, QStringLiteral("Proc_Naziv")).trimmed())),
                             frmPomocni);
        l->setObjectName(QStringLiteral("lblPrecice_%1").arg(n));
        l->setProperty(kTagGlavni, prcId);
        l->setProperty(kVrstaGlavni, int(LabelaPrecice));
        l->installEventFilter(this);
        postavi(l, 600, vrhSlike + 135, sirinaLabele, kVisinaLabele);
        l->show();
        imgPrecice.push_back(s);
        lblPrecice.push_back(l);
    }
}

void frmGlavni::PokreniPrecicu(int prcId, bool saSlike) {
    procesi_->VidiPrecicu(prcId);
    const QVariant id = polje(procesi_->rsPrecica, QStringLiteral("Proc_Id"));
    if (!id.isValid() || id.isNull()) return;
    const StabloMenija::Proces* p = izvor_.nadji(id.toInt());
    if (!p || p->metod.isEmpty()) return;
    sesija().lngProcId = p->procId;
    modMetod::PokreniMetod(p->klsIme, p->metod, saSlike ? p->klsIdBUS : 0,
                           saSlike ? p->klsIdBaza : 0);
}

void frmGlavni::UkloniPrecicu(int prcId) {
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Pre~ice"),
                                QStringLiteral("@elite li ukloniti pre~icu?")) != modOpsti::IzlazDa)
        return;
    procesi_->BrisiPrecicu(prcId);
    NapuniPrecice();
}

void frmGlavni::DodajPrecicu() {
    QTreeWidgetItem* it = treeMeni->currentItem();
    if (!it) return;
    procesi_->DodajPrecicu(it->data(0, Qt::UserRole).toString().mid(1).toInt(), 2);
    NapuniPrecice();
}

// ---- Starting processes

void frmGlavni::PokreniCvor(const QString& kljuc) {
    const StabloMenija::Proces* p = izvor_.nadji(kljuc.mid(1).toInt());
    if (!p || p->metod.isEmpty()) return;
    Sesija& s = sesija();
    s.lngProcId = p->procId;
    procesi_->Vidi(s.lngProcId);
    const QVariant pratilac = polje(procesi_->rsJedan, QStringLiteral("Proc_C#"));
    // Copies: the dispatcher may reach code that rebuilds this window's menu source.
    const QString klasa = p->klsIme, metod = p->metod;
    const int bus = p->klsIdBUS, baza = p->klsIdBaza, procId = p->procId;
    if (pratilac.isValid() && !pratilac.isNull() && !pratilac.toBool())
        modMetod::PokreniMetod(klasa, metod, bus, baza);
    else
        glavni::PokreniPratioca(s.lngKomId, procId);
}

void frmGlavni::PokreniPreglede() {
    glavni::PokreniPratioca(sesija().lngKomId, procesi_->DajId(QStringLiteral("procIzvestaji"), 0));
}

void frmGlavni::IzaberiModul(int i) {
    treeMeni->clear();
    lngCoolIndeks = i;
    if (i == 0)
        Ucitaj();
    else
        NapuniMeni();
}

// ---- Menu actions

void frmGlavni::promenaJezika() {
    const QString ime = QStringLiteral("F_Jezici_Izbor");
    const bool biloOtvoreno = modMetod::OtvorenaForma(ime) != nullptr;
    QPointer<QObject> f = modMetod::NapraviFormu(ime);
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return;
    }
    Modalno::PrikaziModalno(f);
    int jzId = 0;
    QString naziv;
    if (f) {
        jzId = f->property("Jz_Id").toInt();
        naziv = f->property("Jz_Naziv").toString();
        if (!biloOtvoreno) delete f.data();
    }
    if (jzId <= 0) return;
    Sesija& s = sesija();
    s.lngJzId = jzId;
    s.strJezik = naziv;
    Ponovo();
}

// The receiving screen of the agency (lngPjId 0) or of a unit, under its own process's rights
// whichever process the tree started last.
void frmGlavni::prijemPrenosa(int lngPjId) {
    const QString ime = QStringLiteral("F_Prenos_Lista");
    const ZadrziVrednost<int> proces(sesija().lngProcId, procesi_->DajId(ime, 0));
    const bool biloOtvoreno = modMetod::OtvorenaForma(ime) != nullptr;
    QObject* f = modMetod::NapraviFormu(ime);
    auto* w = qobject_cast<QWidget*>(f);
    if (!w) {
        delete f;
        modMetod::MeniNijeDefinisan();
        return;
    }
    w->setProperty("lngPjId", lngPjId);
    if (!biloOtvoreno) w->setAttribute(Qt::WA_DeleteOnClose);
    modMetod::Prikazi(w);
}

void frmGlavni::povezivanjeNaServer() {
    if (modBaza::StatusServera() != QLatin1String("Server: lokalni"))
        modBaza::PoveziNaLokalniServer();
    else
        modBaza::PoveziNaUdaljeniServer();
    if (frmGlavni* g = otvoren()) g->IzaberiModul(1);
}

void frmGlavni::uputstvo() {
    const QString fajl = sesija().strHelpFile;
    if (!fajl.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(fajl));
}

void frmGlavni::izlaz() { modStart::ZavrsiProgram(); }

// ---- Unloading

void frmGlavni::Istovari() {
    const Sesija& s = sesija();
    if (s.lngLogId > 0 && modBaza::cnBaza().isOpen())
        clsKorisnik_BUS().EvidentirajIzlazak(s.lngLogId);
    const QList<QPointer<QWidget>> prozori = [] {
        QList<QPointer<QWidget>> l;
        for (QWidget* w : QApplication::topLevelWidgets()) l << w;
        return l;
    }();
    for (const QPointer<QWidget>& w : prozori)
        if (w && w != this && w->isVisible() && w->objectName() != QLatin1String("frmGlavni"))
            w->close();
}

void frmGlavni::closeEvent(QCloseEvent* e) {
    if (!istovaren_) {
        istovaren_ = true;
        Istovari();
    }
    e->accept();
}

void frmGlavni::Ponovo() {
    Istovari();
    treeMeni->clear();
    Ucitaj();
    show();
}

frmGlavni* frmGlavni::otvoren() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmGlavni*>(w); g && g->isVisible() && !g->istovaren_) return g;
    return nullptr;
}

void frmGlavni::Prikazi() {
    if (frmGlavni* g = otvoren()) {
        g->show();
        return;
    }
    auto* g = new frmGlavni;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Ucitaj();
    g->show();
}

void frmGlavni::PonovoOtvori() {
    if (frmGlavni* g = otvoren())
        g->Ponovo();
    else
        Prikazi();
}

// ---- Mouse and layout

bool frmGlavni::eventFilter(QObject* o, QEvent* e) {
    if (o == treeMeni && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (QTreeWidgetItem* it = treeMeni->currentItem())
                PokreniCvor(it->data(0, Qt::UserRole).toString());
            return true;
        }
    }
    const int vrsta = o->property(kVrstaGlavni).toInt();
    auto* l = qobject_cast<QLabel*>(o);
    if (!l || vrsta == Nista) return QMainWindow::eventFilter(o, e);
    const int indeks = o->property(kIndeks).toInt();
    const auto okvir = [&](QFrame::Shape oblik) {
        l->setFrameShape(oblik);
        if (vrsta == LabelaModula) imgCool[indeks]->setFrameShape(oblik);
    };
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            okvir(QFrame::Box);
            return true;
        case QEvent::MouseButtonRelease: {
            okvir(QFrame::NoFrame);
            const auto* m = static_cast<QMouseEvent*>(e);
            if (!l->rect().contains(m->position().toPoint())) return true;
            const int tag = o->property(kTagGlavni).toInt();
            if (m->button() == Qt::LeftButton) {
                switch (vrsta) {
                    case SlikaModula:
                    case LabelaModula:
                        IzaberiModul(indeks);
                        break;
                    case SlikaCeoMeni:
                        IzaberiModul(0);
                        break;
                    case SlikaPrecice:
                        PokreniPrecicu(tag, true);
                        break;
                    case LabelaPrecice:
                        PokreniPrecicu(tag, false);
                        break;
                    default:
                        break;
                }
            } else if (m->button() == Qt::RightButton &&
                       (vrsta == SlikaPrecice || vrsta == LabelaPrecice)) {
                UkloniPrecicu(tag);
            }
            return true;
        }
        case QEvent::ContextMenu:
            // A shortcut's own right button is the delete question, not the frame's menu.
            return vrsta == SlikaPrecice || vrsta == LabelaPrecice;
        default:
            return QMainWindow::eventFilter(o, e);
    }
}

void frmGlavni::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Rasporedi();
}

void frmGlavni::Rasporedi() {
    if (!treeMeni) return;
    if (width() < px(kMinSirina) || height() < px(kMinVisina)) {
        resize(qMax(width(), px(kMinSirina)), qMax(height(), px(kMinVisina)));
        return;
    }
    const int h = twips(height()), w = twips(width());
    // Every step on its own: a failing one leaves the others to run.
    bezGresaka([&] { postavi(Shape2, 0, 0, kShape2Sirina, h - 2250); });
    bezGresaka([&] { postavi(treeMeni, sirina(Shape2), kVrhStabla, w - 5320, h - 2830); });
    bezGresaka([&] {
        postavi(frmPomocni, sirina(Shape2) + sirina(treeMeni) + 150, 0, kSirinaOkvira, h - 2200);
    });
    const int dnoStabla = vrh(treeMeni) + visina(treeMeni);
    bezGresaka([&] { postavi(shpCeoMeni, levo(treeMeni), dnoStabla, sirina(treeMeni), 320); });
    bezGresaka(
        [&] { postavi(shpGlavniMeni, levo(treeMeni) + 25, 40, sirina(treeMeni) - 50, 340); });
    const int sredina = sirina(Shape2) + sirina(shpGlavniMeni) / 2;
    bezGresaka([&] { postavi(lblGlavniMeni, sredina - 570, 80, 1140, 260); });
    bezGresaka([&] { postavi(lblMeni, sredina - 570 - 600, dnoStabla + 20, 2340, 260); });
    bezGresaka([&] {
        postavi(imgBanner, (kSirinaOkvira - kBanerSirina) / 2, h - 4650, kBanerSirina,
                kBanerVisina);
        postavi(lblBanner, 100, vrh(imgBanner) + visina(imgBanner) + 40, kSirinaOkvira - 200,
                kVisinaLabele);
    });
    bezGresaka([&] {
        postavi(imgCeoMeni, 120, h - 2100, kSlikaModula, kSlikaModula);
        postavi(lblCeoMeni, kLevoLabele, h - 2100 + (kSlikaModula - kVisinaLabele) / 2,
                kSirinaLabele, kVisinaLabele);
    });
    bezGresaka([&] {
        static const double udeo[6] = {0, 0.2, 0.3, 0.25, 0.125, 0.125};
        for (int i = 1; i <= 5; ++i) panel_[i]->setFixedWidth(px(int((w - 270) * udeo[i])));
    });
}

}  // namespace zorel
