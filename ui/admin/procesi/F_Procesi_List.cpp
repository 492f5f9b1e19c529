#include "ui/admin/procesi/F_Procesi_List.h"

#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsUloge.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/procesi/F_Procesi_Det.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <set>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovProcesiList = QStringLiteral("Proces");

// The ten flags in the order of clsPravaPristupa::Izmeni.
const char* const kZastaviceProcesiList[] = {"Pp_Lista",  "Pp_Dodaj",  "Pp_Izmeni", "Pp_Brisi",
                                             "Pp_Vidi",   "Pp_Stampa", "Pp_Sort",   "Pp_Sel",
                                             "Pp_Filter", "Pp_Trazi"};

bool jeZastavica(const QString& polje) {
    return std::any_of(
        std::begin(kZastaviceProcesiList), std::end(kZastaviceProcesiList),
        [&](const char* z) { return polje.compare(QLatin1String(z), Qt::CaseInsensitive) == 0; });
}

PravaProcesa izReda(const RecordSet& rs) {
    bool v[10];
    for (int i = 0; i < 10; ++i)
        v[i] = DajLogickoPolja(rs.value(QLatin1String(kZastaviceProcesiList[i])));
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

PravaProcesa sve(bool v) { return {v, v, v, v, v, v, v, v, v, v}; }

int ceo(const QVariant& v) { return int(DajBrojPolja(v)); }

// The flags shown as check boxes; a click switches one (handled by the form).
class ModelPrava : public RecordSetModel {
  public:
    using RecordSetModel::RecordSetModel;

    void osveziRed(int red) {
        if (red >= 0 && red < rowCount())
            Q_EMIT dataChanged(index(red, 0), index(red, columnCount() - 1));
    }

    QVariant data(const QModelIndex& i, int role) const override {
        if (i.isValid() && jeZastavica(imePolja(i.column()))) {
            if (role == Qt::CheckStateRole)
                return DajLogickoPolja(RecordSetModel::data(i, Qt::EditRole)) ? Qt::Checked
                                                                              : Qt::Unchecked;
            if (role == Qt::DisplayRole) return QVariant();
        }
        return RecordSetModel::data(i, role);
    }
};

RecordSet ucitajUloge() {
    clsUloge uloge;
    uloge.Izlistaj();
    return uloge.rsLista;
}

}  // namespace

struct F_Procesi_List::Grid {
    bool uloge = false;
    QString kljuc;  // Oj_Id or Ulo_Id
    QString naziv;  // Oj_Naziv or Ulo_Naziv
    QTableView* view = nullptr;
    ModelPrava* model = nullptr;

    RecordSet prazan() const {
        QVector<PoljeDefinicija> p{{QStringLiteral("Pp_Id"), AdoTip::adInteger, 4},
                                   {QStringLiteral("Proc_Id"), AdoTip::adInteger, 4},
                                   {kljuc, AdoTip::adInteger, 4},
                                   {naziv, AdoTip::adVarWChar, uloge ? 50 : 250}};
        for (const char* z : kZastaviceProcesiList)
            p.push_back({QLatin1String(z), AdoTip::adBoolean, 1});
        return RecordSet::napravi(p);
    }
};

QString BezRednogBroja(const QString& naziv) {
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString s = naziv.trimmed();
    if (s.isEmpty() || !cifra(s.front())) return naziv;
    do {
        s = s.mid(1).trimmed();
    } while (!s.isEmpty() && (cifra(s.front()) || s.front() == u'.'));
    return s;
}

F_Procesi_List::F_Procesi_List(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_Procesi_List"));
    setWindowTitle(QStringLiteral("Procesi"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    napraviMeni();
    l->setMenuBar(findChild<QMenuBar*>(QStringLiteral("mnuTraka")));
    l->addWidget(findChild<QToolBar*>(QStringLiteral("Toolbar1")));

    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->installEventFilter(this);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] {
        if (ucitan_) prikaziPrava();
    });

    const auto grid = [this](std::unique_ptr<Grid>& g, bool uloge, const char* ime,
                             const char* okvir, const QString& naslov) {
        g = std::make_unique<Grid>();
        g->uloge = uloge;
        g->kljuc = QLatin1String(uloge ? "Ulo_Id" : "Oj_Id");
        g->naziv = QLatin1String(uloge ? "Ulo_Naziv" : "Oj_Naziv");
        g->view = new QTableView;
        g->view->setObjectName(QLatin1String(ime));
        g->model = new ModelPrava(g->view);
        g->view->setModel(g->model);
        g->view->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->view->setSelectionMode(QAbstractItemView::SingleSelection);
        g->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->view->verticalHeader()->setDefaultSectionSize(20);
        g->model->postavi(g->prazan());
        modRs::PostaviKolone(g->view, {{g->naziv, "Naziv", 2400},
                                       {"Pp_Lista", "Lista", 600},
                                       {"Pp_Dodaj", "Dodaj", 600},
                                       {"Pp_Izmeni", "Izmeni", 600},
                                       {"Pp_Brisi", "Brisi", 600},
                                       {"Pp_Vidi", "Vidi", 600},
                                       {"Pp_Stampa", "Stampa", 650},
                                       {"Pp_Sel", "Sort", 600},
                                       {"Pp_Filter", "Filter", 600},
                                       {"Pp_Trazi", "Trazi", 600}});
        Grid* gp = g.get();
        connect(g->view, &QTableView::clicked, this, [this, gp](const QModelIndex& i) {
            const QString polje = gp->model->imePolja(i.column());
            if (jeZastavica(polje)) prebaci(*gp, i.row(), polje);
        });
        auto* frm = new QGroupBox(naslov);
        frm->setObjectName(QLatin1String(okvir));
        (new QVBoxLayout(frm))->addWidget(g->view);
        return frm;
    };
    auto* desno = new QSplitter(Qt::Vertical);
    desno->addWidget(
        grid(grdOJ_, false, "grdOJ", "frmOJ", QStringLiteral("Organizacione jedinice")));
    desno->addWidget(
        grid(grdUloge_, true, "grdUloge", "frmUloge", QStringLiteral("Uloge korisnika u sistemu")));
    auto* podela = new QSplitter(Qt::Horizontal);
    podela->addWidget(TreeView1);
    podela->addWidget(desno);
    podela->setStretchFactor(0, 2);
    podela->setStretchFactor(1, 3);
    l->addWidget(podela, 1);
    resize(modRs::uPiksele(13000), modRs::uPiksele(8500));
}

F_Procesi_List::~F_Procesi_List() = default;

void F_Procesi_List::napraviMeni() {
    const auto akcija = [this](QMenu* m, const char* ime, const char* tekst, const QString& kljuc) {
        QAction* a = m->addAction(QLatin1String(tekst));
        a->setObjectName(QLatin1String(ime));
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
        return a;
    };
    auto* traka = new QMenuBar(this);
    traka->setObjectName(QStringLiteral("mnuTraka"));
    QMenu* procesi = traka->addMenu(QStringLiteral("Procesi.."));
    procesi->setObjectName(QStringLiteral("mnuProcesi"));
    QMenu* dodaj = procesi->addMenu(QStringLiteral("Dodaj"));
    dodaj->setObjectName(QStringLiteral("mnuDodaj"));
    akcija(dodaj, "mnuIstiNivo", "Dodaj u isti nivo", QStringLiteral("IstiNivo"));
    akcija(dodaj, "mnuNiziNivo", "Dodaj u nizi nivo", QStringLiteral("NiziNivo"));
    akcija(procesi, "mnuIzmeni", "Izmeni", QStringLiteral("Izmeni"));
    akcija(procesi, "mnuBrisi", "Brisi", QStringLiteral("Brisi"));
    QAction* izlaz1 = procesi->addAction(QStringLiteral("Izlaz"));
    izlaz1->setObjectName(QStringLiteral("mnuIzlaz1"));
    connect(izlaz1, &QAction::triggered, this, &QWidget::close);
    mnuAlati = traka->addMenu(QStringLiteral("..Programski alati.."));
    mnuAlati->setObjectName(QStringLiteral("mnuAlati"));
    akcija(mnuAlati, "mnuSkidanje", "Skidanje rednih brojeva", QStringLiteral("Skidanje"));
    QAction* izlaz = traka->addAction(QStringLiteral("Izlaz.."));
    izlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction* d = toolbar->addAction(QStringLiteral("Dodaj"));
    d->setObjectName(QStringLiteral("Dodaj"));
    auto* padajuci = new QMenu(this);
    akcija(padajuci, "IstiNivo", "Dodaj u isti nivo", QStringLiteral("IstiNivo"));
    akcija(padajuci, "NiziNivo", "Dodaj u nizi nivo", QStringLiteral("NiziNivo"));
    d->setMenu(padajuci);
    if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(d)))
        b->setPopupMode(QToolButton::InstantPopup);
    for (const char* k : {"Izmeni", "Brisi", "Vidi", "Sledeci"}) {
        const QString kljuc = QLatin1String(k);
        QAction* a = toolbar->addAction(kljuc);
        a->setObjectName(kljuc);
        connect(a, &QAction::triggered, this, [this, kljuc] { Komanda(kljuc); });
    }
}

void F_Procesi_List::Show() {
    if (!ucitan_) {
        modForm::PodesiIzgled(this, true);
        setWindowTitle(QStringLiteral("Procesi"));
        Ucitaj();
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    show();
}

void F_Procesi_List::Ucitaj() {
    ucitan_ = false;
    procesi_.Izlistaj(0);
    napraviStablo();
    ojs_ = UslugeFirme::OrganizacioneJedinice();
    uloge_ = ucitajUloge();
    ucitan_ = true;
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    prikaziPrava();
    mnuAlati->menuAction()->setVisible(sesija().blnServisniRezim);
}

// Depth first from the top level, siblings by their menu ordinal. For TALVE outside the
// service mode only the processes visible in the menu.
void F_Procesi_List::napraviStablo() {
    struct Proces {
        int id, roditelj, rbr;
        QString naziv;
    };
    TreeView1->clear();
    RecordSet rs = procesi_.rsLista;
    if (!rs.IsOpen()) return;
    const bool samoVidljivi =
        sesija().strVrstaDelatnosti == QLatin1String("TALVE") && !sesija().blnServisniRezim;
    std::vector<Proces> svi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (samoVidljivi && !DajLogickoPolja(rs.value(QStringLiteral("Proc_Vidljiv_U_Meniju"))))
            continue;
        svi.push_back({ceo(rs.value(QStringLiteral("Proc_Id"))),
                       ceo(rs.value(QStringLiteral("Proc_Id_Roditelj"))),
                       ceo(rs.value(QStringLiteral("Proc_Meni_Rbr"))),
                       DajTekstPolja(rs.value(QStringLiteral("Proc_Naziv")))});
    }
    std::stable_sort(svi.begin(), svi.end(),
                     [](const Proces& a, const Proces& b) { return a.rbr < b.rbr; });
    std::set<int> dodati;  // a broken parent link never loops
    const std::function<void(int, QTreeWidgetItem*)> grana = [&](int roditelj,
                                                                 QTreeWidgetItem* cvor) {
        for (const Proces& p : svi) {
            if (p.roditelj != roditelj || !dodati.insert(p.id).second) continue;
            grana(p.id, noviCvor(p.id, p.naziv, cvor));
        }
    };
    grana(0, nullptr);
}

QTreeWidgetItem* F_Procesi_List::noviCvor(int procId, const QString& naziv,
                                          QTreeWidgetItem* roditelj) {
    auto* c = roditelj ? new QTreeWidgetItem(roditelj) : new QTreeWidgetItem(TreeView1);
    c->setData(0, Qt::UserRole, QString(QStringLiteral("K") + QString::number(procId)));
    c->setText(0, modFont::UnicodeUWin(naziv));
    QIcon slika;
    slika.addPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16), QIcon::Normal);
    slika.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);
    c->setIcon(0, slika);
    return c;
}

QTreeWidgetItem* F_Procesi_List::cvor(int procId) const {
    const QString kljuc = QStringLiteral("K") + QString::number(procId);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == kljuc) return *it;
    return nullptr;
}

int F_Procesi_List::izabraniProces() const {
    const QTreeWidgetItem* c = TreeView1->currentItem();
    return c ? c->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
}

void F_Procesi_List::izaberi(int procId) {
    if (QTreeWidgetItem* c = cvor(procId)) TreeView1->setCurrentItem(c);
}

// Each unit (role) in the order listed, with its rights row of the process when it has one.
void F_Procesi_List::prikaziPrava() {
    const int procId = izabraniProces();
    prava_.Izlistaj(procId);
    popuni(*grdOJ_, ojs_, prava_.rsLista);
    popuni(*grdUloge_, uloge_, prava_.rsLista);
}

void F_Procesi_List::popuni(Grid& g, const RecordSet& redovi, const RecordSet& prava) {
    RecordSet rs = g.prazan();
    const int procId = izabraniProces();
    RecordSet izvor = redovi;
    if (procId > 0 && izvor.IsOpen()) {
        const QString drugi = g.uloge ? QStringLiteral("Oj_Id") : QStringLiteral("Ulo_Id");
        RecordSet pp = prava;
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const int id = ceo(izvor.value(g.kljuc));
            rs.AddNew();
            rs.setValue(QStringLiteral("Proc_Id"), procId);
            rs.setValue(g.kljuc, id);
            rs.setValue(g.naziv, izvor.value(g.uloge ? QStringLiteral("Ulo_NAZIV")
                                                     : QStringLiteral("Oj_Naziv")));
            if (pp.IsOpen())
                for (pp.MoveFirst(); !pp.Eof(); pp.MoveNext()) {
                    if (ceo(pp.value(g.kljuc)) != id || ceo(pp.value(drugi)) != 0) continue;
                    rs.setValue(QStringLiteral("Pp_Id"), pp.value(QStringLiteral("Pp_Id")));
                    for (const char* z : kZastaviceProcesiList)
                        rs.setValue(QLatin1String(z), pp.value(QLatin1String(z)));
                    break;
                }
            rs.Update();
        }
        if (rs.RecordCount() > 0) rs.MoveFirst();
    }
    g.model->postavi(rs);
}

// Units: each right alone. Roles: "Lista" sets all ten, and the row is read back.
void F_Procesi_List::prebaci(Grid& g, int red, const QString& polje) {
    const int procId = izabraniProces();
    if (procId <= 0 || red < 0) return;
    RecordSet& rs = g.model->recordSet();
    rs.setBookmark(g.model->bookmark(red));
    const bool staro = DajLogickoPolja(rs.value(polje));
    const auto vrati = [&] {
        rs.setValue(polje, staro ? -1 : 0);
        rs.Update();
        g.model->osveziRed(red);
    };
    rs.setValue(polje, staro ? 0 : -1);
    rs.Update();
    int ppId = ceo(rs.value(QStringLiteral("Pp_Id")));
    if (ppId <= 0) {
        const int id = ceo(rs.value(g.kljuc));
        ppId = prava_.Dodaj(procId, g.uloge ? id : 0, g.uloge ? 0 : id);
        // The class has reported the failure; the grid keeps showing what is stored.
        if (ppId <= 0) return vrati();
        rs.setValue(QStringLiteral("Pp_Id"), ppId);
        rs.Update();
    }
    const bool lista =
        g.uloge && polje.compare(QLatin1String("Pp_Lista"), Qt::CaseInsensitive) == 0;
    const bool snimljeno = prava_.Izmeni(ppId, lista ? sve(!staro) : izReda(rs));
    if (!g.uloge) {
        if (!snimljeno) return vrati();
        g.model->osveziRed(red);
        return;
    }
    osveziTekst(TreeView1->currentItem());
    prava_.Vidi(ppId);
    rs.setBookmark(g.model->bookmark(red));
    if (prava_.rsJedno.IsOpen() && !prava_.rsJedno.Eof()) {
        for (const char* z : kZastaviceProcesiList)
            rs.setValue(QLatin1String(z), prava_.rsJedno.value(QLatin1String(z)));
        rs.Update();
    } else if (!snimljeno) {
        return vrati();
    }
    g.model->osveziRed(red);
}

void F_Procesi_List::osveziTekst(QTreeWidgetItem* c) {
    if (!c) return;
    procesi_.Vidi(c->data(0, Qt::UserRole).toString().mid(1).toInt());
    if (procesi_.rsJedan.IsOpen() && !procesi_.rsJedan.Eof())
        c->setText(0, modFont::UnicodeUWin(
                          DajTekstPolja(procesi_.rsJedan.value(QStringLiteral("Proc_Naziv")))));
}

void F_Procesi_List::Komanda(const QString& kljuc) {
    if (kljuc == QLatin1String("IstiNivo"))
        dodaj(false);
    else if (kljuc == QLatin1String("NiziNivo"))
        dodaj(true);
    else if (kljuc == QLatin1String("Izmeni"))
        prikaziDetalj(1);
    else if (kljuc == QLatin1String("Vidi"))
        prikaziDetalj(0);
    else if (kljuc == QLatin1String("Brisi"))
        brisi();
    else if (kljuc == QLatin1String("Sledeci"))
        sledeci();
    else if (kljuc == QLatin1String("Skidanje"))
        skiniRedneBrojeve();
}

// The new node goes last among its siblings; the tree is not sorted again.
void F_Procesi_List::dodaj(bool niziNivo) {
    QTreeWidgetItem* izabran = TreeView1->currentItem();
    QTreeWidgetItem* roditelj = niziNivo ? izabran : (izabran ? izabran->parent() : nullptr);
    const int roditeljId = roditelj ? roditelj->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
    F_Procesi_Det det(this);
    det.EditMod = 2;
    det.Proc_Id = 0;
    det.Proc_Id_Roditelj = roditeljId;
    Modalno::PrikaziModalno(&det);
    if (det.Proc_Id <= 0) return;
    procesi_.Vidi(det.Proc_Id);
    const RecordSet& rs = procesi_.rsJedan;
    if (!rs.IsOpen() || rs.Eof()) return;
    noviCvor(det.Proc_Id, DajTekstPolja(rs.value(QStringLiteral("Proc_Naziv"))), roditelj);
}

void F_Procesi_List::prikaziDetalj(int editMod) {
    QTreeWidgetItem* c = TreeView1->currentItem();
    if (!c) return;
    F_Procesi_Det det(this);
    det.EditMod = editMod;
    det.Proc_Id = izabraniProces();
    Modalno::PrikaziModalno(&det);
    if (editMod == 1) osveziTekst(c);
}

void F_Procesi_List::brisi() {
    QTreeWidgetItem* c = TreeView1->currentItem();
    if (!c) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovProcesiList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!procesi_.Brisi(izabraniProces()))
        return modOpsti::PrikaziGresku(kNaslovProcesiList, QStringLiteral("Neuspe{no brisanje"));
    delete c;  // with the nodes under it
    prikaziPrava();
}

// The first child of the selected node; a leaf keeps the selection.
void F_Procesi_List::sledeci() {
    QTreeWidgetItem* c = TreeView1->currentItem();
    if (c && c->childCount() > 0) {
        c->setExpanded(true);
        TreeView1->setCurrentItem(c->child(0));
    }
}

// The main window numbers its menu entries itself. A name that would be left empty stays.
void F_Procesi_List::skiniRedneBrojeve() {
    clsProcesi procesi;
    procesi.Izlistaj(0);
    RecordSet rs = procesi.rsLista;
    if (!rs.IsOpen()) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString naziv = DajTekstPolja(rs.value(QStringLiteral("Proc_Naziv")));
        const QString nov = BezRednogBroja(naziv);
        if (nov == naziv || nov.isEmpty()) continue;
        const int id = ceo(rs.value(QStringLiteral("Proc_Id")));
        procesi.Vidi(id);
        const RecordSet& j = procesi.rsJedan;
        if (!j.IsOpen() || j.Eof()) continue;
        PodaciProcesa p;
        p.sistemskoIme = DajTekstPolja(j.value(QStringLiteral("Proc_Sistemsko_Ime")));
        p.naziv = modFont::WinUUnicode(nov);
        p.metod = DajTekstPolja(j.value(QStringLiteral("Proc_Metod")));
        p.rbrMeni = ceo(j.value(QStringLiteral("Proc_Meni_Rbr")));
        p.rbrToolBar = ceo(j.value(QStringLiteral("Proc_ToolBar_Rbr")));
        p.ikona = DajTekstPolja(j.value(QStringLiteral("Proc_Ikona")));
        p.klsId = ceo(j.value(QStringLiteral("Kls_Id")));
        p.klsIdBUS = ceo(j.value(QStringLiteral("Kls_Id_BUS")));
        p.klsIdBaza = ceo(j.value(QStringLiteral("Kls_Id_Baza")));
        p.roditeljId = 0;  // kept by the procedure
        p.vidljivUMeniju = DajLogickoPolja(j.value(QStringLiteral("Proc_Vidljiv_U_Meniju")));
        p.cSharp = DajLogickoPolja(j.value(QStringLiteral("Proc_C#")));
        if (procesi.Izmeni(id, p))
            if (QTreeWidgetItem* c = cvor(id)) c->setText(0, modFont::UnicodeUWin(p.naziv));
    }
}

void F_Procesi_List::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F6:
            Komanda(QStringLiteral("Izmeni"));
            break;
        case Qt::Key_F7:
            Komanda(QStringLiteral("Brisi"));
            break;
        case Qt::Key_F8:
            Komanda(QStringLiteral("Vidi"));
            break;
        case Qt::Key_Down:
            Komanda(QStringLiteral("Sledeci"));
            break;
        default:
            QWidget::keyPressEvent(e);
            return;
    }
    e->accept();
}

// Down in the tree goes to the first child, as the toolbar's "Sledeci".
bool F_Procesi_List::eventFilter(QObject* o, QEvent* e) {
    if (o == TreeView1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier) {
            Komanda(QStringLiteral("Sledeci"));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void F_Procesi_List::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == QLatin1String("frmGlavni") && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
}

}  // namespace zorel
