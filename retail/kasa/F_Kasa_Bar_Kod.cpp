/*
 * Runs the till screen: five entry boxes over a grid of the receipt's lines, with menus, a toolbar
 * and function keys. Zim_Id is the open receipt, and a value under 1 means none. Enter in a box
 * goes to Unos, which adds goods or hands a number to izmenaStavke. Changes are stored through z_
 * and st_, while rsStavke is only the grid's copy, rebuilt by NapuniStavke or patched row by row.
 * Ucitaj must run before use, as Show does; it sets up the display, the scanner port and the
 * rights.
 */
#include "retail/kasa/F_Kasa_Bar_Kod.h"

#include "core/IzgledForme.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/CitacBarKoda.h"
#include "retail/kasa/clsKasa.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSerialPort>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <stdexcept>

namespace zorel {
namespace {

using modRs::uPiksele;
using modRs::uTwipse;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::JeBroj;
using modStandardneFunkcije::TekstUBroj;

const QString kFormatKaseBarKod = QStringLiteral("##,##0.00");
const QString kIzvorKaseBarKod = QStringLiteral("F_Kasa_Bar_Kod");

// The grid's columns: caption (YUSCII), field, number format, design width in twips.
struct KolonaKaseBarKod {
    const char* naslov;
    const char* polje;
    bool broj;
    int sirina;
};
// The widths matter only as proportions. They add up to 14100, so Roba gets 5200 / 14100, about 37
// percent of the room. The fields must exist in noviSkupKaseBarKod, where the constructor looks up
// their indexes.
constexpr KolonaKaseBarKod kKoloneKaseBarKod[] = {
    {"Rbr", "Sim_Red_Br", false, 500},
    {"[ifra", "Rob_Sifra", false, 900},
    {"Bar-kod", "Rob_Bar_Kod", false, 1800},
    {"Roba", "Rob_Naziv", false, 5200},
    {"Jm", "Rob_Jm", false, 600},
    {"Koli~ina", "Sim_Kolicina", true, 1200},
    {"Cena", "Sim_Prod_Cen", true, 1300},
    {"Popust  (%)", "Sim_Popust", true, 1100},
    {"Vrednost", "Sim_Vrednost", true, 1500},
};
// The entry boxes: field, longest text (0: no limit).
constexpr struct {
    const char* polje;
    int duzina;
} kKutijeKaseBarKod[] = {{"Rob_Sifra", 5},
                         {"Rob_Bar_Kod", 20},
                         {"Sim_Kolicina", 0},
                         {"Sim_Prod_Cen", 0},
                         {"Sim_Popust", 0}};
// Indexes into both kKutijeKaseBarKod and txtFilter, so they must follow the order of that table.
// The screen order is price before discount, but the tab order set in Ucitaj visits discount
// before price.
constexpr int kKutijaSifre = 0, kKutijaBarKoda = 1, kKutijaKolicine = 2, kKutijaCene = 3,
              kKutijaPopusta = 4;

// Makes an empty set of rows in memory. NapuniStavke copies the stored lines into it by field
// name, so a field added here is filled only when the list has one of the same name. The id fields
// are never shown, but the commands read them from the current row.
RecordSet noviSkupKaseBarKod() {
    QVector<PoljeDefinicija> p;
    for (const char* ime : {"Sim_ID", "Rob_ID", "Zlg_ID_Vele", "Zlg_ID", "Por_ID", "Sim_Red_Br"})
        p.push_back({QLatin1String(ime), AdoTip::adInteger, 4});
    p.push_back({s("Rob_Sifra"), AdoTip::adVarWChar, 20});
    p.push_back({s("Rob_Bar_Kod"), AdoTip::adVarWChar, 30});
    p.push_back({s("Rob_Stara_Sifra"), AdoTip::adVarWChar, 30});
    p.push_back({s("Rob_Naziv"), AdoTip::adVarWChar, 250});
    p.push_back({s("Rob_Jm"), AdoTip::adVarWChar, 15});
    for (const char* ime : {"Sim_Kolicina", "Por_Stopa", "Sim_Prod_Cen", "Sim_Popust",
                            "Sim_Prod_Cen_Bez_Popusta", "Sim_Vrednost"})
        p.push_back({QLatin1String(ime), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

QString iznosKaseBarKod(double v) { return formatiranje::Formatiraj(v, kFormatKaseBarKod); }

// Upper case, so the comparisons with it must use capitals.
QString tipKaseBarKod() { return sesija().strTipKase.toUpper(); }

QString nazivFirmeKaseBarKod() {
    const RecordSet pl = PravnoLiceAktivneFirme();
    return pl.IsOpen() && !pl.Eof() ? pl.value(s("Pl_Naziv")).toString().trimmed() : QString();
}

// The right is kept on the action as a number. Ucitaj reads it back later to enable or disable the
// action, so the menus can be built before the rights are known.
QAction* akcijaKaseBarKod(QObject* roditelj, const char* ime, const QString& natpis,
                          PravoKomande pravo) {
    auto* a = new QAction(natpis, roditelj);
    a->setObjectName(QLatin1String(ime));
    a->setProperty(kSvojstvoPrava, int(pravo));
    return a;
}

}  // namespace

F_Kasa_Bar_Kod::F_Kasa_Bar_Kod(QWidget* parent)
    : QWidget(parent),
      z_(std::make_unique<clsZaglavljeMLPracuna>()),
      st_(std::make_unique<clsStavkeMLPracuna>()),
      kasa_(std::make_unique<clsKasa>()) {
    setObjectName(kIzvorKaseBarKod);
    setWindowTitle(s(" Kasa"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(uPiksele(13950), uPiksele(9615));

    menuBar_ = new QMenuBar(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(s("Toolbar1"));
    napraviMenije();

    frmFilter = new QFrame(this);
    frmFilter->setObjectName(s("frmFilter"));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    for (int i = 0; i < 5; ++i) {
        auto* t = new QLineEdit(frmFilter);
        t->setObjectName(QStringLiteral("txtFilter(%1)").arg(i));
        t->setProperty("DataField", QLatin1String(kKutijeKaseBarKod[i].polje));
        if (kKutijeKaseBarKod[i].duzina > 0) t->setMaxLength(kKutijeKaseBarKod[i].duzina);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(f);
        t->setStyleSheet(s("background-color: white"));
        txtFilter[i] = t;
    }
    frmFilter->setFixedHeight(txtFilter[0]->sizeHint().height() + 4);

    S_Grid = new QTableView(this);
    S_Grid->setObjectName(s("S_Grid"));
    S_Grid->setFont(QFont(QStringLiteral("DejaVu Sans")));
    S_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    S_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    S_Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    S_Grid->verticalHeader()->setFixedWidth(uPiksele(270));
    S_Grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    S_Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    model_ = new RecordSetModel(this);
    // Typed cells stay in the grid's rows: nothing stored follows them.
    model_->setIzmenljivaPolja({s("Rob_Sifra"), s("Rob_Bar_Kod")});
    rsStavke = noviSkupKaseBarKod();
    model_->postavi(rsStavke);
    S_Grid->setModel(model_);
    // All columns are hidden first and only those of kKoloneKaseBarKod are shown again, so a new
    // field of the set stays invisible until it is listed there.
    for (int k = 0; k < rsStavke.FieldCount(); ++k) {
        S_Grid->setColumnHidden(k, true);
        model_->setNaslov(k, rsStavke.definicija(k).ime);
    }
    for (const KolonaKaseBarKod& k : kKoloneKaseBarKod) {
        const int i = rsStavke.indeksPolja(QLatin1String(k.polje));
        S_Grid->setColumnHidden(i, false);
        model_->setNaslov(i, QLatin1String(k.naslov));
        if (k.broj) model_->setFormat(i, kFormatKaseBarKod);
    }

    frmUkupno = new QFrame(this);
    frmUkupno->setObjectName(s("frmUkupno"));
    lblUkupno = new QLabel(s("Ukupno:"), frmUkupno);
    lblUkupno->setObjectName(s("lblDet(11)"));
    lblVrednost = new QLabel(frmUkupno);
    lblVrednost->setObjectName(s("lblVrednost"));
    QFont fu = lblUkupno->font();
    fu.setPointSize(14);
    fu.setBold(true);
    lblUkupno->setFont(fu);
    lblVrednost->setFont(fu);
    lblVrednost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frmUkupno->setFixedHeight(lblVrednost->sizeHint().height() + 8);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(s("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        panel_[i] = new QLabel(StatusBar1);
        panel_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        StatusBar1->addWidget(panel_[i]);
    }

    // Must come after the widgets are built, since only children that exist now are watched. Cell
    // editors that the grid creates later are not among them.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The measured shares of the shown columns.
    double ukupno = 0;
    for (const KolonaKaseBarKod& k : kKoloneKaseBarKod) ukupno += k.sirina;
    // Kept in the order of kKoloneKaseBarKod, which rasporedi relies on. Until this is filled,
    // rasporedi places no columns.
    for (const KolonaKaseBarKod& k : kKoloneKaseBarKod) udeli_.push_back(k.sirina / ukupno);
}

F_Kasa_Bar_Kod::~F_Kasa_Bar_Kod() = default;

void F_Kasa_Bar_Kod::napraviMenije() {
    // Connects an action to its work through komanda. The name is captured as a bare pointer and
    // used at each click, so it must be a string that lives as long as the program, such as a
    // literal.
    const auto veza = [this](QAction* a, const char* ime, std::function<void()> radnja) {
        connect(a, &QAction::triggered, this, [this, ime, radnja] { komanda(ime, radnja); });
    };
    const auto dodaj = [&](QMenu* m, const char* ime, const char* natpis, PravoKomande pravo,
                           const char* komandaIme, std::function<void()> radnja) {
        QAction* a = akcijaKaseBarKod(m, ime, s(natpis), pravo);
        m->addAction(a);
        veza(a, komandaIme, std::move(radnja));
        return a;
    };
    const auto meni = [&](const char* ime, const char* natpis) {
        QMenu* m = menuBar_->addMenu(s(natpis));
        m->setObjectName(QLatin1String(ime));
        return m;
    };

    QMenu* kasa = meni("mnuKasa", "Kasa..");
    dodaj(kasa, "mnuDodajRacun", "Novi racun", PravoKomande::Dodaj, "NoviRacun",
          [this] { NoviRacun(); });
    dodaj(kasa, "mnuIzmeniRacun", "Otvori zaglavlje racuna", PravoKomande::Izmeni,
          "OtvoriZaglavlje", [this] { OtvoriZaglavlje(); });
    dodaj(kasa, "mnuBrisiRacun", "Obrisi racun", PravoKomande::Brisi, "BrisiRacun",
          [this] { BrisiRacun(); });
    dodaj(kasa, "mnuDodajStavku", "Dodaj stavku", PravoKomande::Dodaj, "DodajStavku",
          [this] { DodajStavku(); });
    dodaj(kasa, "mnuBrisiStavku", "Obrisi stavku", PravoKomande::Brisi, "BrisiStavku",
          [this] { BrisiStavku(); });
    dodaj(kasa, "mnuUvozIzAccessa", "Uvoz - Access", PravoKomande::Dodaj, "UvozIzAccessa",
          [this] { UvozIzAccessa(); });
    dodaj(kasa, "mnuStampa", "Stampa racuna za firme", PravoKomande::Stampa,
          "StampajRacunPoIzgledu", [this] { StampajRacunPoIzgledu(); });

    QMenu* knjizenja = meni("mnuKnjizenja", "..Knjizenje..");
    dodaj(knjizenja, "mnuProknjizi", "Proknjizi racun", PravoKomande::Izmeni, "ProknjiziRacun",
          [this] { ProknjiziRacun(); });
    dodaj(knjizenja, "mnuRasknjizi", "Rasknjizi racun", PravoKomande::Izmeni, "RasknjiziRacun",
          [this] { RasknjiziRacun(); });

    QMenu* alati = meni("mnuAlati", "..Programski alati..");
    dodaj(alati, "mnuIzborAktivnih", "Izbor sa liste aktivnih racuna", PravoKomande::Slobodno,
          "IzborAktivnih", [this] { IzborAktivnih(); });
    dodaj(alati, "mnuOtvoriStariRacun", "Otvaranje starog racuna - po rednom broju",
          PravoKomande::Slobodno, "OtvoriStariRacun", [this] { OtvoriStariRacun(); });
    dodaj(alati, "mnuPrebacivanjePredracuna", "Prebacivanje predracuna", PravoKomande::Dodaj,
          "PrebacivanjePredracuna", [this] { PrebacivanjePredracuna(); });

    QMenu* fiskalni = meni("mnuFiskalniIzvestaji", "..Fiskalni uredjaj..");
    dodaj(fiskalni, "mnuFpFiskalniIsecak", "Izdavanje fiskalnog isecka", PravoKomande::Slobodno,
          "Naplati", [this] { Naplati(); });
    mnuFpAlati = fiskalni->addMenu(s("Alati"));
    mnuFpAlati->setObjectName(s("mnuFpAlati"));
    dodaj(mnuFpAlati, "mnuFpDepozit", "Depozit", PravoKomande::Slobodno, "Depozit",
          [this] { Depozit(); });
    dodaj(mnuFpAlati, "mnuFpZatvaranjeDana", "Zatvaranje dana", PravoKomande::Slobodno,
          "ZatvaranjeDana", [this] { ZatvaranjeDana(); });
    dodaj(mnuFpAlati, "mnuSCPunjenjeKase", "Punjenje Super Cash kase artiklima",
          PravoKomande::Slobodno, "SC_NapraviArtFajl", [this] { kasa_->SC_NapraviArtFajl(0); });
    dodaj(mnuFpAlati, "mnuPracnjenjeSCKase", "Praznjenje Super Cash kase", PravoKomande::Slobodno,
          "SC_BrisiSvuRobu", [this] { kasa_->SC_BrisiSvuRobu(); });
    mnuFpIzvestaji = fiskalni->addMenu(s("Izvestaji"));
    mnuFpIzvestaji->setObjectName(s("mnuFpIzvestaji"));
    dodaj(mnuFpIzvestaji, "mnuFpPresekStanja", "Presek stanja", PravoKomande::Slobodno,
          "PresekStanja", [this] { PresekStanja(); });
    dodaj(mnuFpIzvestaji, "mnuFpDnevniPromet", "Dnevni promet", PravoKomande::Slobodno,
          "DnevniPromet", [this] { DnevniPromet(); });
    dodaj(mnuFpIzvestaji, "mnuFpPeriodicniPregled", "Periodicni pregled", PravoKomande::Slobodno,
          "PeriodicniPregled", [this] { PeriodicniPregled(); });
    // The BMCP32 entries: each asks first.
    const auto velmon = [&](const char* ime, const char* natpis, const char* pitanje,
                            std::function<void()> radnja) {
        // The entries are also collected in velmon_, so that they can be handled as a group. The
        // question comes before the work, and a refusal ends the command with nothing sent.
        velmon_.push_back(dodaj(fiskalni, ime, natpis, PravoKomande::Slobodno, ime,
                                [pitanje, radnja = std::move(radnja)] {
                                    if (pitajVelmon(pitanje)) radnja();
                                }));
    };
    velmon("mnuVelmonOtvaranje", "Otvaranje fiskalnog stampaca", "Zorel }e sada otvoriti kasu?",
           [this] { OtvoriKasu(); });
    velmon("mnuVelmonDepozit", "Depozit (uplata/isplata)", "Zorel }e izvr{iti uplatu / isplatu?",
           [this] { Depozit(); });
    velmon("mnuVelmonResetovanje", "Resetovanje stampaca", "Zorel }e sada resetovati {tampa~?",
           [this] { kasa_->BMCP32_NapraviCmdFajl(s("120"), QString()); });
    velmon("mnuVelmonZatvaranje", "Zatvaranje stampaca", "Zorel }e sada zatvoriti kasu?",
           [this] { ZatvoriKasu(); });
    velmon("mnuVelmonBrisanjeArtikala", "Brisanje svih artikala",
           "Zorel }e sada obrisati sve artikle iz kase?", [this] { kasa_->BMCP32_BrisiArtikle(); });
    velmon("mnuVelmonOdglavljivanje", "Automatsko zatvaranje racuna",
           "Zorel }e sada automatski zatvoriti ra~un?",
           [this] { kasa_->BMCP32_Automatsko_Zatvaranje(); });
    QAction* crta = fiskalni->addSeparator();
    crta->setObjectName(s("mnuVelmonCrta"));
    crta->setProperty(kSvojstvoPrava, int(PravoKomande::Slobodno));
    velmon_.push_back(crta);
    velmon("mnuVelmonPresekStanja", "Presek stanja", "Zorel }e sada izlistati presek stanja?",
           [this] { kasa_->BMCP32_NapraviCmdFajl(s("20"), QString()); });
    velmon("mnuVelmonDnevniIzvestaj", "Dnevni izvestaj", "Zorel }e sada uraditi dnevni izve{taj?",
           [this] { kasa_->BMCP32_NapraviCmdFajl(s("10"), QString()); });
    velmon("mnuVelmonPeriodicniPregled", "Periodicni pregled",
           "Zorel }e sada izlistati periodi~ni pregled?", [this] { PeriodicniPregled(); });
    velmon("mnuVelmonArtikli", "Artikli u kasi",
           "Zorel }e sada izlistati artikle u fiskalnoj kasi?",
           [this] { kasa_->BMCP32_NapraviCmdFajl(s("30"), QString()); });

    mnuKnjigovodstveniIzvestaji =
        meni("mnuKnjigovodstveniIzvestaji", "..Knjigovodstveni izvestaji..");
    // Each name serves twice, as the action's object name and as the command name in an error
    // report.
    const struct {
        const char* ime;
        const char* natpis;
        void (F_Kasa_Bar_Kod::*radnja)();
    } pregledi[] = {{"mnuStanjeZaliha", "Stanje zaliha", &F_Kasa_Bar_Kod::StanjeZaliha},
                    {"mnuStanjeKase", "Stanje kase", &F_Kasa_Bar_Kod::StanjeKase},
                    {"mnuDnevniPromet", "Dnevni promet", &F_Kasa_Bar_Kod::DnevniPrometMaloprodaje},
                    {"mnuKartica", "Kartica robe", &F_Kasa_Bar_Kod::KarticaRobe},
                    {"mnuRobDet", "Roba - maticni podaci", &F_Kasa_Bar_Kod::RobaMaticniPodaci}};
    for (const auto& p : pregledi)
        dodaj(mnuKnjigovodstveniIzvestaji, p.ime, p.natpis, PravoKomande::Slobodno, p.ime,
              [this, r = p.radnja] { (this->*r)(); });

    QMenu* povezani = meni("mnuPovezaniDokumenti", "..Povezani dokumenti..");
    dodaj(povezani, "mnuAvansniRacuni", "Avansni racuni", PravoKomande::Slobodno, "AvansniRacuni",
          [this] { AvansniRacuni(); });

    QAction* izlaz = menuBar_->addAction(s("..Izlaz"));
    izlaz->setObjectName(s("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);

    // The toolbar: caption, key, tool tip.
    const struct {
        const char* kljuc;
        const char* natpis;
        const char* savet;
        PravoKomande pravo;
        std::function<void()> radnja;
    } dugmad[] = {
        {"DodajRacun", "Novi racun (F5)", "Dodaj <F1> ili <INSERT>", PravoKomande::Dodaj,
         [this] { NoviRacun(); }},
        {"IzmeniRacun", "Otvori zaglavlje (F6)", "Izmeni <F2>", PravoKomande::Izmeni,
         [this] { OtvoriZaglavlje(); }},
        {nullptr, nullptr, nullptr, PravoKomande::Slobodno, {}},
        {"DodajStavku", "Dodaj stavku (F7)", "", PravoKomande::Dodaj, [this] { DodajStavku(); }},
        {"BrisiStavku", "Brisi stavku (F8)", "Brisi <F3>", PravoKomande::Brisi,
         [this] { BrisiStavku(); }},
        {nullptr, nullptr, nullptr, PravoKomande::Slobodno, {}},
        {"FP", "Fiskalna stampa (F9)", "", PravoKomande::Slobodno, [this] { Naplati(); }},
        {"Stampa", "Obicna stampa (F10)", "Stampa <F9>", PravoKomande::Stampa,
         [this] { StampajRacunPoIzgledu(); }},
    };
    for (const auto& d : dugmad) {
        // A null key stands for a separator. It must be tested before the captions are used, since
        // they are null as well.
        if (!d.kljuc) {
            Toolbar1->addSeparator()->setProperty(kSvojstvoPrava, int(PravoKomande::Slobodno));
            continue;
        }
        QAction* a = akcijaKaseBarKod(Toolbar1, d.kljuc, s(d.natpis), d.pravo);
        a->setToolTip(s(d.savet));
        Toolbar1->addAction(a);
        veza(a, d.kljuc, d.radnja);
    }
}

// The common way into the commands of menus, toolbar, keys and scanner. An exception ends that
// command at the point where it was thrown and is reported under its name, instead of passing on
// into Qt's event handling, which does not support it. Steps already stored before the throw stay
// stored.
void F_Kasa_Bar_Kod::komanda(const char* ime, const std::function<void()>& radnja) {
    try {
        radnja();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorKaseBarKod, QLatin1String(ime));
    }
}

void F_Kasa_Bar_Kod::Show() {
    Ucitaj();
    if (ucitan_) show();
}

// Runs once for the screen. The flag is set before the steps because some of them wait for the
// device and process events meanwhile; a second call in that time must not start the opening
// again.
void F_Kasa_Bar_Kod::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    IzgledForme::PodesiIzgled(this);
    // Each opening step on its own: a failing one is reported and the next one runs.
    komanda("PodesiKasu", [this] {
        intBrojacKomandi = 1;
        ObrisiZaglavlje();
        NapuniStavke();
    });
    komanda("PodesiKasu", [this] { pozdrav(); });
    komanda("PodesiKasu", [this] { otvoriPort(); });
    komanda("PodesiKasu", [this] {
        // The setting decides which goods box comes first. With "BAR KOD" the order is bar code,
        // code, quantity, discount, price; otherwise the first two change places.
        const bool barKod = sesija().strPretragaRobe == QLatin1String("BAR KOD");
        QWidget* prvi = txtFilter[barKod ? kKutijaBarKoda : kKutijaSifre];
        QWidget* drugi = txtFilter[barKod ? kKutijaSifre : kKutijaBarKoda];
        setTabOrder(prvi, drugi);
        setTabOrder(drugi, txtFilter[kKutijaKolicine]);
        setTabOrder(txtFilter[kKutijaKolicine], txtFilter[kKutijaPopusta]);
        setTabOrder(txtFilter[kKutijaPopusta], txtFilter[kKutijaCene]);
        txtFilter[kKutijaCene]->setVisible(sesija().blnKasaUnosCene);
        mnuKnjigovodstveniIzvestaji->menuAction()->setVisible(sesija().blnPrikazatiKolicineNaKasi);
        prikaziMeniUredjaja();
    });
    komanda("OtvoriKasu", [this] {
        if (sesija().strTipKase == u"BMCP32") OtvoriKasu();
    });
    // The process rights: add for invoices, lines and the boxes, change for the header, delete
    // for deletions.
    prava_ = modOpsti::PrimeniPravaPristupa(this);
    // The actions of menus are added separately so that those of the submenus are reached as well.
    // An action found twice only gets the same state again.
    QList<QAction*> akcije = findChildren<QAction*>();
    for (QMenu* m : findChildren<QMenu*>()) akcije += m->actions();
    for (QAction* a : akcije) {
        const QVariant p = a->property(kSvojstvoPrava);
        // Actions without the property, such as the exit entry, are left as they are.
        if (p.isValid()) a->setEnabled(prava_.dozvoljeno(PravoKomande(p.toInt())));
    }
    // Without the right to add, the boxes are read only. Unos checks the same right again before
    // it acts.
    for (QLineEdit* t : txtFilter) t->setReadOnly(!prava_.dodaj);
    if (!sesija().blnOdustao) IzgledForme::PodesiFormu(this);
    rasporedi();
}

// Greets on the customer display, in the form that the register type takes; other types get
// nothing. WINGS takes both lines in one text, while GALEB and EPSON take two commands, the second
// sent only when the first succeeded. For EPSON the pause between them is 10000 microseconds, that
// is 10 ms.
void F_Kasa_Bar_Kod::pozdrav() {
    const QString tip = tipKaseBarKod();
    if (tip == u"WINGS") {
        kasa_->Wings_Displej(clsKasa::OcistiZaKasu(nazivFirmeKaseBarKod()) + s("\r\n") +
                             s("Dobar dan!"));
    } else if (tip == u"GALEB") {
        // A device that did not take the first line is told once.
        if (NapraviCmdFajl(s("10"), clsKasa::OcistiZaKasu(nazivFirmeKaseBarKod())))
            NapraviCmdFajl(s("20"), s("Dobar dan"));
    } else if (tip == u"KOLIBRI") {
        kasa_->Kolibri_NapraviCmdFajl(s("pdl"), s("Dobar dan"));
    } else if (tip == u"EPSON") {
        if (!kasa_->EPSON_NapraviCmdFajl(s("002"),
                                         clsKasa::OcistiZaKasu(nazivFirmeKaseBarKod()).left(20)))
            return;
        // The device's pause between the two lines.
        kasa::Sacekaj(10000);
        intBrojacKomandi = 1;
        kasa_->EPSON_NapraviCmdFajl(s("003"), s("Dobar dan"));
    }
}

void F_Kasa_Bar_Kod::otvoriPort() {
    const QString ime = sesija().strSkenerPort.trimmed();
    // No port name means that no scanner is used, and a port that is already open is kept.
    if (ime.isEmpty() || port_) return;
    auto* port = new QSerialPort(ime, this);
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    if (!port->open(QIODevice::ReadOnly)) {
        // The error text is copied before the port is deleted. The exception carries it to
        // komanda, which reports it, and the opening goes on without a scanner.
        const QString greska = port->errorString();
        delete port;
        throw std::runtime_error(QString(ime + s(": ") + greska).toStdString());
    }
    // Set only once the port is open, so a port_ that is not null can be read in the handler and
    // closed in closeEvent.
    port_ = port;
    connect(port, &QSerialPort::readyRead, this,
            [this] { komanda("MSComm1_OnComm", [this] { OcitajSkener(*port_); }); });
}

void F_Kasa_Bar_Kod::closeEvent(QCloseEvent* e) {
    if (port_) {
        // The handler is detached first, so that input arriving during the closing cannot add a
        // row to a set that is being closed.
        disconnect(port_, nullptr, this, nullptr);
        port_->close();
    }
    rsStavke.Close();
    model_->postavi(RecordSet());
    QWidget::closeEvent(e);
}

// ---- The command files of the screen

bool F_Kasa_Bar_Kod::NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                                    bool blnDrugiParametarNijeTekst) {
    const QString tip = tipKaseBarKod();
    // These two types get no command file from here. The call still counts as a success, so
    // callers go on.
    if (tip == u"EURO" || tip == u"DORANTEX") return true;
    // The counter is padded to four digits. With counter 7, command 10 and text Dobar dan, the
    // file CMD_0007.csv holds 10,"Dobar dan" and a line end. With blnDrugiParametarNijeTekst set,
    // the text goes without quotes.
    const QString ime =
        s("CMD_") + QStringLiteral("%1").arg(intBrojacKomandi, 4, 10, QChar(u'0')) + s(".csv");
    const QString tekst = blnDrugiParametarNijeTekst ? strTekst : u'"' + strTekst + u'"';
    // A failed hand-off is reported here, so callers need only stop. The counter does not move,
    // and the next command uses the same file name.
    if (!kasa_->PredajKao(ime, strKomanda + u',' + tekst + s("\r\n"))) {
        kasa::greska();
        return false;
    }
    kasa_->SacekajOdgovor();
    ++intBrojacKomandi;
    // After 998 the numbering starts again, so the names run from CMD_0001 to CMD_0998.
    if (intBrojacKomandi > 998) intBrojacKomandi = 1;
    return true;
}

// ---- Header and lines

void F_Kasa_Bar_Kod::NoviRacun() {
    clsZaglavljeMLPracuna& z = *z_;
    z.PostaviInicijalneVrednosti();
    z.lngFlId = 0;
    z.dblVrednost = 0;
    z.strNapomena.clear();
    // Unos comes here with a code still in its box. It has already found the goods by then, so
    // clearing the boxes loses nothing.
    for (QLineEdit* t : txtFilter) t->clear();
    Zim_Id = z.Dodaj();
    // An id under 1 means the receipt was not created. Unos tests Zim_Id again after the call for
    // this reason and adds no line.
    if (Zim_Id < 1) {
        modOpsti::PrikaziPoruku(4, 4, s("Racun"), s("Gre{ka"));
        return;
    }
    PrikaziZaglavlje();
    PostaviFokus();
    NapuniStavke();
}

// Rereads the stored header, so it is called after each change that can alter the total. Without a
// receipt, or when it cannot be read, the number is cleared and the total shows zero.
void F_Kasa_Bar_Kod::PrikaziZaglavlje() {
    if (Zim_Id >= 1 && z_->PostaviSvojstvaZaKasu(Zim_Id)) {
        panel_[0]->setText(s("Redni broj: ") + QString::number(z_->lngRedBr));
        lblVrednost->setText(iznosKaseBarKod(z_->dblVrednost));
        QString kupac;
        if (!z_->strPL.trimmed().isEmpty()) kupac = s("PL: ") + z_->strPL.trimmed();
        // A natural order matters here: when both names are filled, the FL text replaces the PL
        // text.
        if (!z_->strFl.trimmed().isEmpty()) kupac = s("FL: ") + z_->strFl.trimmed();
        panel_[1]->setText(kupac);
        return;
    }
    ObrisiZaglavlje();
}

void F_Kasa_Bar_Kod::ObrisiZaglavlje() {
    panel_[0]->clear();
    lblVrednost->setText(iznosKaseBarKod(0));
}

// Rebuilds the grid's rows from the stored lines. A new set is made each time and has to be given
// to the model again; without a receipt it stays empty. The first row then becomes the current
// one.
void F_Kasa_Bar_Kod::NapuniStavke() {
    rsStavke.Close();
    rsStavke = noviSkupKaseBarKod();
    if (Zim_Id >= 1) {
        st_->NapuniListu(Zim_Id);
        RecordSet& l = st_->rsLista;
        const int n = rsStavke.FieldCount();
        for (l.MoveFirst(); l.IsOpen() && !l.Eof(); l.MoveNext()) {
            QVector<QVariant> red(n);
            for (int k = 0; k < n; ++k) {
                // Matched by name and not by position, so the list may order its fields
                // differently. A field that it lacks stays null.
                const int i = l.indeksPolja(rsStavke.definicija(k).ime);
                if (i >= 0) red[k] = l.value(i);
            }
            rsStavke.dodajRed(red);
        }
        rsStavke.zavrsiUcitavanje();
    }
    model_->postavi(rsStavke);
    postaviTekuciRed(0);
}

// Appends one row to the grid only; nothing is stored here. With a positive simId the row shows
// that stored line. Otherwise it is blank, waiting for the scanner: texts are empty, amounts are 0
// and the ids stay null. The null Sim_ID is what OcitajSkener, izmenaStavke and BrisiStavku use to
// tell a blank row from a stored line.
void F_Kasa_Bar_Kod::DodajRedStavke(int simId) {
    const int n = rsStavke.FieldCount();
    QVector<QVariant> red(n);
    const auto stavi = [&](const char* ime, const QVariant& v) {
        red[rsStavke.indeksPolja(QLatin1String(ime))] = v;
    };
    QString naziv;
    if (simId <= 0) {
        for (const char* t : {"Rob_Sifra", "Rob_Bar_Kod", "Rob_Stara_Sifra", "Rob_Naziv", "Rob_Jm"})
            stavi(t, QString());
        for (const char* b : {"Sim_Kolicina", "Por_Stopa", "Sim_Prod_Cen", "Sim_Popust",
                              "Sim_Prod_Cen_Bez_Popusta", "Sim_Vrednost"})
            stavi(b, 0.0);
        // A provisional number: with three rows in the grid the blank one gets 4.
        stavi("Sim_Red_Br", rsStavke.RecordCount() + 1);
    } else {
        clsStavkeMLPracuna& st = *st_;
        // The values are gathered before AddNew, so a line that cannot be read leaves no
        // half-filled row behind.
        if (!st.PostaviSvojstva(simId)) return;
        stavi("Sim_ID", st.lngSimId);
        stavi("Rob_ID", st.lngRobId);
        stavi("Zlg_ID_Vele", st.lngZlgIdVele);
        stavi("Zlg_ID", st.lngZlgId);
        stavi("Por_ID", st.lngPorId > 0 ? QVariant(st.lngPorId) : QVariant());
        stavi("Sim_Red_Br", st.lngRedBr);
        stavi("Rob_Sifra", st.strSifra);
        stavi("Rob_Stara_Sifra", st.strStaraSifra);
        stavi("Rob_Bar_Kod", st.strBarKod);
        stavi("Rob_Naziv", st.strRoba);
        stavi("Rob_Jm", st.strJm);
        stavi("Sim_Kolicina", st.dblKolicina);
        stavi("Por_Stopa", st.dblStopa);
        stavi("Sim_Prod_Cen", st.dblProdCen);
        stavi("Sim_Popust", st.dblPopust);
        stavi("Sim_Prod_Cen_Bez_Popusta", st.dblProdCenBezPopusta);
        stavi("Sim_Vrednost", st.dblVrednost);
        naziv = st.strRoba;
    }
    rsStavke.AddNew();
    for (int k = 0; k < n; ++k) rsStavke.setValue(k, red[k]);
    rsStavke.Update();
    model_->osvezi();
    postaviTekuciRed(model_->rowCount() - 1);
    if (simId > 0) prikaziNaDispleju(naziv);
}

void F_Kasa_Bar_Kod::prikaziNaDispleju(const QString& naziv) {
    const QString tip = tipKaseBarKod();
    // The name is cut to 20 characters after cleaning, for both displays.
    const QString tekst = clsKasa::OcistiZaKasu(naziv).left(20);
    if (tip == u"WINGS")
        kasa_->Wings_Displej(tekst);
    else if (tip == u"GALEB")
        NapraviCmdFajl(s("10"), tekst);
}

// Falls back to the first row when the grid has rows but none is current, and gives -1 only for an
// empty grid. Callers must test for a negative row.
int F_Kasa_Bar_Kod::tekuciRed() const {
    const QModelIndex i = S_Grid->currentIndex();
    return i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
}

void F_Kasa_Bar_Kod::postaviTekuciRed(int red) {
    const int n = model_->rowCount();
    if (n == 0) return;
    // A row out of range is moved to the nearest one: with three rows, 3 becomes 2 and -1 becomes
    // 0. This lets strelica step up or down without checking the ends.
    red = std::clamp(red, 0, n - 1);
    const int kolona = rsStavke.indeksPolja(s("Rob_Naziv"));
    S_Grid->setCurrentIndex(model_->index(red, kolona));
    S_Grid->selectRow(red);
}

// On an empty grid the value is an invalid QVariant, for which isNull is true, so one null test
// covers both an empty grid and a blank row.
QVariant F_Kasa_Bar_Kod::polje(const char* ime) const {
    const int red = tekuciRed();
    if (red < 0) return {};
    return model_->data(model_->index(red, rsStavke.indeksPolja(QLatin1String(ime))), Qt::EditRole);
}

void F_Kasa_Bar_Kod::upisiURed(const std::vector<std::pair<const char*, QVariant>>& vrednosti) {
    const int red = tekuciRed();
    if (red < 0) return;
    // The set's own position need not be the row selected in the grid. Without this step the
    // values would go into whichever record the set stands on.
    rsStavke.setBookmark(model_->bookmark(red));
    for (const auto& [ime, v] : vrednosti) rsStavke.setValue(QLatin1String(ime), v);
    rsStavke.Update();
    Q_EMIT model_->dataChanged(model_->index(red, 0),
                               model_->index(red, model_->columnCount() - 1));
}

// Tells whether the lines may still be deleted: not once the receipt is posted or printed. No
// receipt, or one that cannot be read, counts as open. A separate header object is used so that
// the values held in z_ are not overwritten.
bool F_Kasa_Bar_Kod::RacunOtvoren() {
    if (Zim_Id < 1) return true;
    clsZaglavljeMLPracuna z;
    if (!z.PostaviSvojstvaZaProveruKnjizenja(Zim_Id)) return true;
    return !z.blnProknjizeno && !z.blnOdstampan;
}

void F_Kasa_Bar_Kod::PostaviFokus() {
    const bool barKod = sesija().strPretragaRobe == QLatin1String("BAR KOD");
    fokusUKutiju(barKod ? kKutijaBarKoda : kKutijaSifre);
}

// The focus change has a side effect: the FocusIn branch of eventFilter empties the other four
// boxes.
void F_Kasa_Bar_Kod::fokusUKutiju(int i) { txtFilter[i]->setFocus(Qt::OtherFocusReason); }

// ---- Entry

void F_Kasa_Bar_Kod::Unos(int k) {
    QLineEdit* t = txtFilter[k];
    // Copied because the box itself may be cleared later, by NoviRacun or by a focus change.
    const QString tekst = t->text();
    if (tekst.trimmed().isEmpty() || !prava_.dodaj) return;
    if (k == kKutijaSifre || k == kKutijaBarKoda) {
        // A typed code is filled with zeros on the left up to five places, so 42 is looked up as
        // 00042. A bar code is looked up exactly as typed.
        const int robId = k == kKutijaSifre ? NadjiRobu(tekst.rightJustified(5, u'0'), {}, {}, 0)
                                            : NadjiRobu({}, {}, tekst, 0);
        if (robId <= 0) {
            // When nothing is found the text stays but is selected, so the next entry replaces it.
            t->selectAll();
            return;
        }
        // The first goods entered open the receipt by themselves. This happens after the search,
        // so a wrong code creates no empty receipt.
        if (Zim_Id < 1) NoviRacun();
        if (Zim_Id < 1) return;
        if (DodajRobuNaRacun(robId, 0, 0)) {
            const QString jm = polje("Rob_Jm").toString().trimmed().toUpper();
            // Goods counted by the piece keep the focus, ready for the next code, and the stock is
            // checked at once. Others, such as those sold by weight, go on to the quantity box,
            // and izmenaStavke checks the stock after the quantity is entered. With the type
            // MARVOK the focus stays for all units.
            const bool komad = jm == u"KOM" || jm == u"PAK" || jm == u"PAR";
            if (sesija().strTipIR != QLatin1String("MARVOK") && !komad) {
                fokusUKutiju(kKutijaKolicine);
            } else {
                t->selectAll();
                ProveriLager();
            }
        }
        PrikaziZaglavlje();
        return;
    }
    if (!JeBroj(tekst) || model_->rowCount() == 0) return;
    izmenaStavke(k, TekstUBroj(tekst));
}

// Changes one value of the current line: reads the line, sets the value, stores it and reads it
// again. The second reading matters, because the grid then shows the amounts as stored and not as
// typed.
void F_Kasa_Bar_Kod::izmenaStavke(int k, double broj) {
    const QVariant sim = polje("Sim_ID");
    // A row not yet a line (a scanned blank row) has nothing to change.
    if (sim.isNull() || DajBrojPolja(sim) < 1) return;
    const int simId = int(DajBrojPolja(sim));
    if (k == kKutijaKolicine) ProveriLagerPreIzmene(broj);
    clsStavkeMLPracuna& st = *st_;
    if (!st.PostaviSvojstva(simId)) return;
    if (k == kKutijaKolicine) {
        st.dblKolicina = broj;
    } else if (k == kKutijaCene) {
        // A typed price replaces the discounted one: the discount goes to 0 and the price without
        // discount becomes the same number. With 80 typed, both prices are 80.
        st.dblProdCen = broj;
        st.dblPopust = 0;
        st.dblProdCenBezPopusta = broj;
    } else {
        st.dblPopust = broj;
    }
    st.Izmeni(simId);
    if (st.PostaviSvojstva(simId)) {
        // A new quantity leaves the prices alone, so only the quantity and the value are written
        // to the row. A price or discount can move all four other amounts.
        if (k == kKutijaKolicine)
            upisiURed({{"Sim_Kolicina", st.dblKolicina}, {"Sim_Vrednost", st.dblVrednost}});
        else
            upisiURed({{"Sim_Popust", st.dblPopust},
                       {"Sim_Prod_Cen", st.dblProdCen},
                       {"Sim_Prod_Cen_Bez_Popusta", st.dblProdCenBezPopusta},
                       {"Sim_Vrednost", st.dblVrednost}});
    }
    PrikaziZaglavlje();
    PostaviFokus();
    txtFilter[k]->clear();
    if (k == kKutijaKolicine) ProveriLager();
}

// ---- Deleting, header, payment

void F_Kasa_Bar_Kod::BrisiStavku() {
    if (Zim_Id < 1 || model_->rowCount() == 0 || tekuciRed() < 0) return;
    const QVariant sim = polje("Sim_ID");
    // A blank row from the scanner has no stored line to delete.
    if (sim.isNull()) return;
    if (!RacunOtvoren()) {
        modOpsti::PrikaziGresku(s("Ra~un"), s("Brisanje nije dozvoljeno"));
        return;
    }
    if (modOpsti::PrikaziPoruku(3, 3, s("Maloprodajni ra~un"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!st_->Brisi(int(DajBrojPolja(sim))))
        modOpsti::PrikaziGresku(s("Maloprodajni ra~un"), s("Neuspe{no brisanje"));
    // Read again even when the deletion failed, so the screen shows what is really stored.
    PrikaziZaglavlje();
    NapuniStavke();
}

void F_Kasa_Bar_Kod::BrisiRacun() {
    if (Zim_Id < 1) return;
    clsZaglavljeMLPracuna z;
    // A posted or printed receipt is left alone without a message. The state is read fresh,
    // because it may have changed since the receipt was shown.
    if (!z.PostaviSvojstva(Zim_Id) || z.blnProknjizeno || z.blnOdstampan) return;
    // Zim_Id is dropped only after a successful deletion; the two calls below then show an empty
    // screen, or else the receipt as it still is.
    if (z.Brisi(Zim_Id)) Zim_Id = 0;
    PrikaziZaglavlje();
    NapuniStavke();
}

void F_Kasa_Bar_Kod::OtvoriZaglavlje() {
    if (Zim_Id < 1) return;
    // The details form works on the stored header, so both the header and the lines are read again
    // once the call returns.
    modMetod::PrikaziIzbor(s("F_MLP_Ir_Det"), {{"EditMod", 1}, {"Zim_Id", Zim_Id}});
    PrikaziZaglavlje();
    NapuniStavke();
}

void F_Kasa_Bar_Kod::Naplati() {
    if (Zim_Id < 1 || model_->rowCount() == 0) return;
    clsZaglavljeMLPracuna z;
    z.PostaviSvojstvaZaProveruKnjizenja(Zim_Id);
    // Only a receipt both posted and printed asks for consent to print again. One that is just
    // posted goes straight on to payment.
    if (z.blnProknjizeno && z.blnOdstampan) {
        modOpsti::PrikaziPoruku(2, 2, s("Ra~un"), s("Ra~un je ve} proknji`en i od{tampan!"));
        if (modOpsti::PrikaziPoruku(3, 3, s("Kasa"),
                                    s("Jeste li sigurni da `elite ponovo da od{tampate ra~un?")) !=
            modOpsti::IzlazDa)
            return;
    }
    // The payment object is kept after its form is done, because stampajPonovo may call it again.
    // It is released when this method ends.
    const std::unique_ptr<QObject> placanje =
        modMetod::PrikaziIzbor(s("F_Kasa_Placanje"), {{"lngZimId", Zim_Id}});
    // The outcome is judged by the stored state and not by the form's result. When the receipt is
    // neither posted nor printed, the payment was given up and the receipt stays open on the
    // screen.
    clsZaglavljeMLPracuna posle;
    if (!posle.PostaviSvojstvaZaProveruKnjizenja(Zim_Id) ||
        !(posle.blnProknjizeno || posle.blnOdstampan))
        return;
    // Posted while the device failed: the receipt stays until it is printed.
    if (placanje && placanje->property("blnNijeFiskalizovan").toBool() &&
        clsZaglavljeMLPracuna::NijeFiskalizovan(posle.blnProknjizeno, posle.blnOdstampan,
                                                posle.lngSmrId) &&
        !stampajPonovo(*placanje))
        return;
    // The finished receipt leaves the screen. With Zim_Id at 0, the next goods entered in Unos
    // start a new one.
    Zim_Id = 0;
    ObrisiZaglavlje();
    PostaviFokus();
    NapuniStavke();
}

// Offers the printing again until it succeeds or the user declines. After a refusal Naplati keeps
// the receipt on the screen, so the payment can be started once more later.
bool F_Kasa_Bar_Kod::stampajPonovo(QObject& placanje) {
    PrikaziZaglavlje();
    while (modOpsti::PrikaziPoruku(3, 3, s("Kasa"),
                                   QString::fromUtf8("Račun je proknjižen, ali nije fiskalizovan.\n"
                                                     "Štampati fiskalni isečak ponovo?")) ==
           modOpsti::IzlazDa) {
        placanje.setProperty("lngZimId", Zim_Id);
        // Starts as false, so a call that does not reach the method counts as not printed and the
        // question comes again.
        bool odstampan = false;
        QMetaObject::invokeMethod(&placanje, "StampajPonovo", Q_RETURN_ARG(bool, odstampan));
        if (odstampan) return true;
    }
    return false;
}

// ---- The scanner

void F_Kasa_Bar_Kod::OcitajSkener(QIODevice& port) {
    const int n = model_->rowCount();
    // True means that a new blank row is needed: the grid is empty, or its last row is already a
    // stored line. A blank row left from an earlier scan is used again and not doubled.
    bool prazan = n == 0;
    if (!prazan) {
        const QModelIndex poslednji = model_->index(n - 1, rsStavke.indeksPolja(s("Sim_ID")));
        prazan = !model_->data(poslednji, Qt::EditRole).isNull();
    }
    if (prazan) {
        DodajRedStavke(0);
        const char* kolona = sesija().blnBarKodCitac ? "Rob_Bar_Kod" : "Rob_Sifra";
        const QModelIndex i =
            model_->index(model_->rowCount() - 1, rsStavke.indeksPolja(QLatin1String(kolona)));
        S_Grid->setCurrentIndex(i);
        S_Grid->edit(i);
    }
    // The row is prepared first, and only then is the port read, which can wait for the carriage
    // return. The code goes into the bar code column, whichever column was opened for editing
    // above.
    const QString kod = kasa::SamoCifre(kasa::ProcitajDoKrajaReda(port));
    const int red = tekuciRed();
    if (red >= 0) model_->setData(model_->index(red, rsStavke.indeksPolja(s("Rob_Bar_Kod"))), kod);
}

// ---- Keys

bool F_Kasa_Bar_Kod::kljuc(int taster, QObject* izvor) {
    // Reached from eventFilter for the child widgets and from keyPressEvent for the form itself. A
    // known key returns true even when the right is missing, so it is not passed on to the widget.
    // Payment on F9 or Page Down is the one command here without a check of rights.
    switch (taster) {
        case Qt::Key_F5:
            if (modOpsti::ProveriPravo(prava_, PravoKomande::Dodaj))
                komanda("NoviRacun", [this] { NoviRacun(); });
            return true;
        case Qt::Key_F6:
            if (modOpsti::ProveriPravo(prava_, PravoKomande::Izmeni))
                komanda("OtvoriZaglavlje", [this] { OtvoriZaglavlje(); });
            return true;
        case Qt::Key_F7:
            if (modOpsti::ProveriPravo(prava_, PravoKomande::Dodaj))
                komanda("DodajStavku", [this] { DodajStavku(); });
            return true;
        case Qt::Key_F8:
            if (modOpsti::ProveriPravo(prava_, PravoKomande::Brisi))
                komanda("BrisiStavku", [this] { BrisiStavku(); });
            return true;
        case Qt::Key_F9:
        case Qt::Key_PageDown:
            komanda("Naplati", [this] { Naplati(); });
            return true;
        case Qt::Key_F10:
            if (modOpsti::ProveriPravo(prava_, PravoKomande::Stampa))
                komanda("StampajRacunPoIzgledu", [this] { StampajRacunPoIzgledu(); });
            return true;
        default:
            break;
    }
    Q_UNUSED(izvor);
    return false;
}

bool F_Kasa_Bar_Kod::strelica(int k, int taster) {
    QLineEdit* t = txtFilter[k];
    // Only the price box can be hidden, so the loops below always find a box to stop at.
    const auto vidljiva = [](int i) { return i != kKutijaCene || sesija().blnKasaUnosCene; };
    if (taster == Qt::Key_Up || taster == Qt::Key_Down) {
        const int n = model_->rowCount();
        // Moving past the first or last row has no effect, as postaviTekuciRed limits the row.
        if (n > 0) postaviTekuciRed(tekuciRed() + (taster == Qt::Key_Up ? -1 : 1));
        return true;
    }
    // The arrows change boxes only at the edge of the text; elsewhere false is returned and the
    // box moves its own cursor.
    if (taster == Qt::Key_Left && t->cursorPosition() == 0) {
        int i = k;
        // Adding 4 modulo 5 is one step back without a negative number: from 0 to 4. With the
        // price hidden, 4 gives 3, which is skipped, and then 2.
        do i = (i + 4) % 5;
        while (!vidljiva(i));
        fokusUKutiju(i);
        return true;
    }
    if (taster == Qt::Key_Right && t->cursorPosition() == t->text().size()) {
        int i = k;
        do i = (i + 1) % 5;
        while (!vidljiva(i));
        fokusUKutiju(i);
        return true;
    }
    return false;
}

bool F_Kasa_Bar_Kod::eventFilter(QObject* o, QEvent* e) {
    // An object that is not one of the boxes gives 5, the array's size, so k < 5 tells the boxes
    // from the other widgets.
    const int k = int(std::find(txtFilter.begin(), txtFilter.end(), o) - txtFilter.begin());
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (kljuc(ke->key(), o)) return true;
        if (k < 5) {
            // Enter is consumed here and does not reach the box; the work goes through komanda so
            // that its errors are reported.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                komanda("txtFilter_KeyPress", [this, k] { Unos(k); });
                return true;
            }
            if (strelica(k, ke->key())) return true;
        }
    } else if (e->type() == QEvent::FocusIn && k < 5) {
        // Only the box with the focus keeps its text and is white; the others are emptied and take
        // the button colour. Text left in a box without Enter is therefore lost when the focus
        // moves to another box.
        for (int i = 0; i < 5; ++i) {
            if (i == k) {
                txtFilter[i]->setStyleSheet(s("background-color: white"));
                continue;
            }
            txtFilter[i]->clear();
            txtFilter[i]->setStyleSheet(s("background-color: ") +
                                        palette().color(QPalette::Button).name());
        }
    }
    return QWidget::eventFilter(o, e);
}

void F_Kasa_Bar_Kod::keyPressEvent(QKeyEvent* e) {
    if (!kljuc(e->key(), this)) QWidget::keyPressEvent(e);
}

// ---- Layout

void F_Kasa_Bar_Kod::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    rasporedi();
}

void F_Kasa_Bar_Kod::rasporedi() {
    const int w = width(), h = height();
    int y = 0;
    const int mb = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, y, w, mb);
    y += mb;
    const int tb = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, y, w, tb);
    y += tb;
    const int sirinaGrida = std::max(w - uPiksele(200), 0);
    const int levo = uPiksele(100);
    frmFilter->setGeometry(levo, y, sirinaGrida, frmFilter->height());
    y += frmFilter->height();
    // The grid takes what remains after the boxes, the totals and 2150 twips for the rest, but
    // never less than 600 twips, so on a very low window it keeps some height.
    const int visinaGrida =
        std::max(h - frmUkupno->height() - frmFilter->height() - uPiksele(2150), uPiksele(600));
    S_Grid->setGeometry(levo, y, sirinaGrida, visinaGrida);
    y += visinaGrida;
    const int sirinaUkupno = std::max(w - uPiksele(300), 0);
    frmUkupno->setGeometry(levo, y, sirinaUkupno, frmUkupno->height());
    const int fh = frmUkupno->height();
    lblUkupno->setGeometry(sirinaUkupno - uPiksele(6100), 0, uPiksele(2800), fh);
    lblVrednost->setGeometry(sirinaUkupno - uPiksele(3200), 0, uPiksele(3000), fh);
    const int sb = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, h - sb, w, sb);
    // Percentages of the width with a sum of 99, which leaves a little room: at 1000 pixels the
    // panels get 200, 500 and 290.
    const int udeliPanela[] = {20, 50, 29};
    for (int i = 0; i < 3; ++i) panel_[i]->setFixedWidth(w * udeliPanela[i] / 100);

    // The columns by their shares; each box above the column of its field.
    const int zaKolone = std::max(uTwipse(sirinaGrida) - 600, 0);
    QHash<QString, std::pair<int, int>> mesta;  // field: left and width in the frame
    // Starts at the width that the constructor gave the row header. The two must stay equal, or
    // the boxes would no longer stand over their columns.
    int x = uPiksele(270);
    for (size_t i = 0; i < udeli_.size(); ++i) {
        const int kolona = rsStavke.indeksPolja(QLatin1String(kKoloneKaseBarKod[i].polje));
        const int sirina = uPiksele(int(udeli_[i] * zaKolone));
        S_Grid->setColumnWidth(kolona, sirina);
        mesta.insert(QLatin1String(kKoloneKaseBarKod[i].polje), {x, sirina});
        x += sirina;
    }
    for (int i = 0; i < 5; ++i) {
        // A box whose field is not among the shown columns would find no place and get width 0, so
        // the fields of the boxes must also be in kKoloneKaseBarKod.
        const auto m = mesta.value(QLatin1String(kKutijeKaseBarKod[i].polje));
        txtFilter[i]->setGeometry(m.first, 2, m.second, frmFilter->height() - 4);
    }
}

}  // namespace zorel
