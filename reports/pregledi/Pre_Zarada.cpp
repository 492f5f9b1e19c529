/*
 * Shows the margin of a period in two dialogs, first per location and then per article. Pre_Zarada
 * loads its rows into a RecordSetModel and hands the current one to Pre_Zarada_Analitika as
 * properties, set by name before that dialog appears. The analysis loads itself once, when it is
 * first made visible, and asks for its view at every refresh. It keeps a ListaProxy between model
 * and grid, so a grid row has to be mapped back before its record is looked up. Printing and
 * export start from the grid, not from the loaded record set.
 */
#include "reports/pregledi/Pre_Zarada.h"

#include "core/Izbori.h"
#include "core/IzgledForme.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "reports/pregledi/IzvoriPregleda.h"
#include "reports/pregledi/rptAnalitikaZarade.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Detalj.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorel {
namespace {

// Captions are written in the 7-bit Yugoslav letter code, where "[" is Š and "`" is ž, so they
// pass through ZaPrikaz: "[tampa" is shown as "Štampa". The object name is set apart from the
// caption.
QPushButton* dugmeZarade(QWidget* vlasnik, const char* ime, const char* tekst) {
    auto* b = new QPushButton(modFont::ZaPrikaz(s(tekst)), vlasnik);
    b->setObjectName(s(ime));
    return b;
}
// Without a parent at first; the dialog's layout takes the button over. The captions used here
// have no special letters, so no conversion is done.
QRadioButton* opcija(const char* ime, const char* tekst) {
    auto* o = new QRadioButton(s(tekst));
    o->setObjectName(s(ime));
    return o;
}
// Read-only, with one whole row selected at a time, so the current index alone tells which record
// an action is for.
QTableView* gridZarade(QAbstractItemModel* model) {
    auto* g = new QTableView;
    g->setObjectName(s("grd"));
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}
QHBoxLayout* periodZarade(QDateEdit* od, QDateEdit* do_) {
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(s("Od dana:")));
    h->addWidget(od);
    h->addWidget(new QLabel(s("Do dana:")));
    h->addWidget(do_);
    return h;
}
// One of up to three options through Izb_Opcije; 0 when none was chosen.
int izaberi(std::initializer_list<const char*> opcije) {
    // The chooser's state lives outside this function, so the count, the captions and the answer
    // are all written again before each use.
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = int(opcije.size());
    int i = 0;
    for (const char* t : opcije) o.naziv(i++) = s(t);
    // Cleared before the dialog opens; otherwise the answer to an earlier question could be
    // returned when nothing is chosen.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija;
}
// Report text goes from Unicode to the Windows code and from there to the 7-bit one, the same form
// KopirajRsUYu gives the rows.
QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

// Columns that get the two-decimal format, found by name and not by position. A name the list
// lacks simply matches nothing.
const char* const kIznosi[] = {"Nabavna_vrednost", "Prodajna_vrednost", "Zarada",
                               "Ucesce",           "Kolicina",          "Kol_Ul"};

// Amounts and quantities of the list in the screens' number form.
void formati(RecordSetModel* m) {
    // Walks the columns the model has now, so it must run after postavi. Case is ignored:
    // Nabavna_Vrednost and Nabavna_vrednost are the same column.
    for (int k = 0; k < m->columnCount(); ++k)
        for (const char* p : kIznosi)
            if (m->imePolja(k).compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
                m->setFormat(k, s("##,##0.00"));
}

}  // namespace

// ---- Pre_Zarada

Pre_Zarada::Pre_Zarada(QWidget* parent) : QDialog(parent) {
    setObjectName(s("Pre_Zarada"));
    setWindowTitle(s("Zarada"));
    // Closing the window, also through "Izlaz", destroys it; a pointer to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    const QDate danas = Sat::danas();
    dtpOd = Detalj::poljeDatuma("dtpOd");
    dtpOd->setDate(QDate(danas.year(), 1, 1));
    dtpDo = Detalj::poljeDatuma("dtpDo");
    dtpDo->setDate(danas);
    optSve = opcija("optSve", "Sve");
    optProdaja = opcija("optProdaja", "Prodaja");
    optZalihe = opcija("optZalihe", "Zalihe");
    optSve->setChecked(true);
    // clicked and not toggled: a change of option toggles two buttons and would load the list
    // twice. Setting a button from code does not emit clicked either, so it causes no load.
    for (QRadioButton* o : {optSve, optProdaja, optZalihe})
        connect(o, &QRadioButton::clicked, this, &Pre_Zarada::Osvezi);
    auto* cmdOsvezi = dugmeZarade(this, "cmdOsvezi", "Osve`i");
    auto* cmdRobe = dugmeZarade(this, "cmdRobe", "Analitika");
    auto* cmdStampa = dugmeZarade(this, "cmdStampaMasina", "[tampa");
    auto* cmdIzlaz = dugmeZarade(this, "cmdIzlaz", "Izlaz");
    connect(cmdOsvezi, &QPushButton::clicked, this, &Pre_Zarada::Osvezi);
    connect(cmdRobe, &QPushButton::clicked, this, &Pre_Zarada::Analitika);
    connect(cmdStampa, &QPushButton::clicked, this, &Pre_Zarada::Stampaj);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
    model_ = new RecordSetModel(this);
    grd_ = gridZarade(model_);

    auto* vrh = periodZarade(dtpOd, dtpDo);
    for (QRadioButton* o : {optSve, optProdaja, optZalihe}) vrh->addWidget(o);
    vrh->addStretch();
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    for (QPushButton* b : {cmdOsvezi, cmdRobe, cmdStampa, cmdIzlaz}) dole->addWidget(b);
    auto* v = new QVBoxLayout(this);
    // The date boxes, options and grid were created without a parent. Adding their layouts to the
    // one installed on the dialog makes the dialog their owner.
    v->addLayout(vrh);
    v->addWidget(grd_, 1);
    v->addLayout(dole);
    resize(760, 480);
    IzgledForme::PodesiIzgled(this);
    // The first load happens here, so the list is already filled when Show is called.
    Osvezi();
    IzgledForme::PodesiFormu(this);
}

void Pre_Zarada::Show() { show(); }

// Reads the period again and replaces the whole record set, also when only an option was clicked.
// The new set carries no filter from the previous choice, which is why "Sve" needs no branch:
// "Zalihe" keeps the rows with Lager 1 and "Prodaja" those with Lager 0.
void Pre_Zarada::Osvezi() {
    rs_ = pregledi::Zarada(dtpOd->date().startOfDay(), dtpDo->date().startOfDay());
    // A filter is set only on an open set; a closed one goes to the model as it is.
    if (rs_.IsOpen()) {
        if (optZalihe->isChecked())
            rs_.setFilter(s(" Lager = 1 "));
        else if (optProdaja->isChecked())
            rs_.setFilter(s(" Lager = 0 "));
    }
    model_->postavi(rs_);
    formati(model_);
    // Gives the user a current row at once, so "Analitika" and the arrow keys have a starting
    // point.
    if (model_->rowCount() > 0) grd_->setCurrentIndex(model_->index(0, 0));
}

void Pre_Zarada::Analitika() {
    if (model_->rowCount() == 0) return;
    // No valid current index counts as the first row, which exists because of the check above.
    const int red = grd_->currentIndex().isValid() ? grd_->currentIndex().row() : 0;
    RecordSet r = model_->recordSet();
    // The grid shows model_ directly here, so its row number is also the model's and leads
    // straight to the bookmark of the record.
    r.setBookmark(model_->bookmark(red));
    using namespace modStandardneFunkcije;
    const bool lager = DajLogickoPolja(r.value(s("Lager")));
    // The names must match the Q_PROPERTY names of Pre_Zarada_Analitika exactly: with a misspelt
    // one setProperty only adds a dynamic property, and the member keeps its default. The dates
    // come from the boxes as they stand now, even if the list was loaded for another period.
    modMetod::PrikaziIzbor(s("Pre_Zarada_Analitika"), [&](QObject* f) {
        f->setProperty("lngZlgId", int(DajBrojPolja(r.value(s("Zlg_Id")))));
        f->setProperty("strZlg", DajTekstPolja(r.value(s("Zlg_Naziv"))));
        f->setProperty("dtOd", dtpOd->date().startOfDay());
        f->setProperty("dtDo", dtpDo->date().startOfDay());
        f->setProperty("blnLager", lager);
        f->setProperty("blnProdaja", !lager);
        f->setProperty("blnProdCen", DajLogickoPolja(r.value(s("Zlg_Prod_Cen"))));
    });
}

void Pre_Zarada::Stampaj() {
    // Taken from the grid, so the print follows the option chosen at the last refresh. The three
    // named columns are totalled.
    RecordSet rs = modRs::PrikazaniRedovi(grd_);
    modStampa::StampajListu(
        rs, grd_,
        modStampa::ParametriListe{.naslov = s("Zbirne vrednosti"),
                                  .sume = s("Nabavna_Vrednost,Prodajna_Vrednost,Zarada")});
    // The list is left on its first row after printing, whichever row was current before.
    if (model_->rowCount() > 0) grd_->setCurrentIndex(model_->index(0, 0));
}

// ---- Pre_Zarada_Analitika

Pre_Zarada_Analitika::Pre_Zarada_Analitika(QWidget* parent) : QDialog(parent) {
    setObjectName(s("Pre_Zarada_Analitika"));
    setWindowTitle(s("Zarada"));
    dtpOd = Detalj::poljeDatuma("dtpOd");
    dtpDo = Detalj::poljeDatuma("dtpDo");
    optProdaja = opcija("optProdaja", "Prodaja");
    optZalihe = opcija("optZalihe", "Zalihe");
    optProdaja->setChecked(true);
    // The two links differ in what a click may do: the location can only be chosen, while the
    // salesperson can also be cleared again, as the analysis works without one.
    lag_ = new VezaPolje("lblLag", "cmdZlg", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
    lag_->naKlik(VezaPolje::Radnja::Izaberi);
    prodavac_ = new VezaPolje("lblProdavac", "cmdProdavac", {s("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});
    prodavac_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);

    auto* frmFilter = new QGroupBox(s("Filter"));
    frmFilter->setObjectName(s("frmFilter"));
    auto* hf = new QHBoxLayout(frmFilter);
    // The order matters: Osvezi shows and hides box 1 as the one for the supplier or customer
    // column.
    const char* const polja[] = {"Rob_Sifra", "Dobavljac", "Grp_Naziv", "Rob_Naziv"};
    for (int i = 0; i < 4; ++i) {
        txtFilter_[i] = new QLineEdit;
        // All four boxes carry the same object name, which eventFilter tests; Index and DataField
        // tell them apart.
        txtFilter_[i]->setObjectName(s("txtFilter"));
        txtFilter_[i]->setProperty("Index", i);
        txtFilter_[i]->setProperty("DataField", QLatin1String(polja[i]));
        connect(txtFilter_[i], &QLineEdit::textChanged, this, &Pre_Zarada_Analitika::filtriraj);
        txtFilter_[i]->installEventFilter(this);
        hf->addWidget(txtFilter_[i]);
    }

    auto* cmdOsvezi = dugmeZarade(this, "cmdOsvezi", "Osve`i");
    auto* cmdRobe = dugmeZarade(this, "cmdRobe", "Kartica");
    auto* command3 = dugmeZarade(this, "Command3", "Excel");
    auto* cmdStampa = dugmeZarade(this, "cmdStampa", "[tampa");
    auto* cmdIzlaz = dugmeZarade(this, "cmdIzlaz", "Izlaz");
    connect(cmdOsvezi, &QPushButton::clicked, this, &Pre_Zarada_Analitika::Osvezi);
    connect(cmdRobe, &QPushButton::clicked, this, &Pre_Zarada_Analitika::Kartica);
    connect(command3, &QPushButton::clicked, this, &Pre_Zarada_Analitika::Excel);
    connect(cmdStampa, &QPushButton::clicked, this, &Pre_Zarada_Analitika::Stampaj);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);

    model_ = new RecordSetModel(this);
    proxy_ = new ListaProxy(this);
    // The grid sees only the proxy. Row numbers from grd_ are therefore proxy rows, and with a
    // filter on, row 0 of the grid may be row 7 of model_.
    proxy_->setSourceModel(model_);
    grd_ = gridZarade(proxy_);

    auto* vrh = periodZarade(dtpOd, dtpDo);
    vrh->addWidget(optProdaja);
    vrh->addWidget(optZalihe);
    vrh->addStretch();
    auto* veze = new QHBoxLayout;
    veze->addWidget(new QLabel(s("Lager:")));
    veze->addWidget(lag_, 1);
    veze->addWidget(new QLabel(s("Prodavac:")));
    veze->addWidget(prodavac_, 1);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    for (QPushButton* b : {cmdOsvezi, cmdRobe, command3, cmdStampa, cmdIzlaz}) dole->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(vrh);
    v->addLayout(veze);
    v->addWidget(frmFilter);
    v->addWidget(grd_, 1);
    v->addLayout(dole);
    resize(900, 560);
}

// show() and exec() both end up here, so the load runs whichever way the dialog is opened. It
// comes before the base call because the properties are set by then and the list should be ready
// when the window appears.
void Pre_Zarada_Analitika::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void Pre_Zarada_Analitika::Ucitaj() {
    // The flag is raised before the work, so hiding and showing the dialog again, or a second call
    // while the view question is still open, does not load again and overwrite the user's choices.
    if (ucitan_) return;
    ucitan_ = true;
    dtpOd->setDate(dtOd.date());
    dtpDo->setDate(dtDo.date());
    // An id below 1 means no location: the link is emptied, the print then says "Svi lageri" and
    // Kartica does nothing.
    if (lngZlgId < 1)
        lag_->obrisi();
    else
        lag_->postavi(lngZlgId, strZlg);
    // The two options exclude each other, and Lager of the row the dialog was opened from decides:
    // true selects "Zalihe", false "Prodaja".
    optZalihe->setChecked(blnLager);
    optProdaja->setChecked(!blnLager);
    IzgledForme::PodesiIzgled(this);
    Osvezi();
    IzgledForme::PodesiFormu(this);
}

// The answer picks the view: 1 is by supplier, 2 by domestic customer, 3 by foreign customer.
// Closing the question gives 0 and lists by supplier too, so it does not cancel the refresh. With
// 3, for example, poKupcima_ and ino_ both become true. ino_ is set only for the customer views
// and has a meaning only while poKupcima_ is true.
void Pre_Zarada_Analitika::Osvezi() {
    const int v = izaberi({"Po dobavlja~ima", "Po doma}im kupcima", "Po inostranim kupcima"});
    poKupcima_ = false;
    if (v == 2 || v == 3) {
        poKupcima_ = true;
        ino_ = v == 3;
    }
    rs_ = pregledi::AnalitikaZarade(dtpOd->date().startOfDay(), dtpDo->date().startOfDay(),
                                    lag_->id(), optZalihe->isChecked(), optProdaja->isChecked(),
                                    prodavac_->id(), poKupcima_, ino_);
    imaDobavljaca_ = false;
    // Looks for one row with Dob equal to 1 and stops there. The scan moves a clone, so the
    // position of rs_ is left alone.
    if (rs_.IsOpen())
        for (RecordSet r = rs_.Clone(); !r.Eof() && !imaDobavljaca_; r.MoveNext())
            imaDobavljaca_ = modStandardneFunkcije::DajBrojPolja(r.value(s("Dob"))) == 1;
    model_->postavi(rs_);
    const bool druga = imaDobavljaca_ || poKupcima_;
    // Set again at every refresh, because the second column depends on the view: it is headed
    // "Kupac" or "Dobavljač", and it is hidden when the rows are not by customer and none has Dob
    // 1. Its filter box follows the same condition below.
    modRs::PostaviKolone(
        grd_, {{s("Rob_Sifra"), s("[ifra"), 900, true, modRs::Poravnanje::Levo, {}},
               {s("Dobavljac"),
                poKupcima_ ? s("Kupac") : s("Dobavlja~"),
                2200,
                druga,
                modRs::Poravnanje::Levo,
                {}},
               {s("Grp_Naziv"), s("Grupa"), 1500, true, modRs::Poravnanje::Levo, {}},
               {s("Rob_Naziv"), s("Naziv"), 2700, true, modRs::Poravnanje::Levo, {}},
               {s("Jm_Oznaka"), s("Jm"), 450, true, modRs::Poravnanje::Levo, {}},
               {s("Kolicina"), s("Koli~ina"), 1000, true, modRs::Poravnanje::Desno, s("##,##0.00")},
               {s("Nabavna_vrednost"), s("Nabavna vrednost"), 1300, true, modRs::Poravnanje::Desno,
                s("##,##0.00")},
               {s("Prodajna_vrednost"), s("Prodajna vrednost"), 1300, true,
                modRs::Poravnanje::Desno, s("##,##0.00")},
               {s("Zarada"), s("Zarada"), 1200, true, modRs::Poravnanje::Desno, s("##,##0.00")},
               {s("Ucesce"), s("U~e{}e"), 900, true, modRs::Poravnanje::Desno, s("##,##0.00")}});
    txtFilter_[1]->setVisible(druga);
    // The boxes may still hold text from before the refresh, so the filter is built again for the
    // new rows.
    filtriraj();
}

// Runs on every keystroke in a box and after each load. The current row goes back to the first
// match, since the earlier one may have been filtered out.
void Pre_Zarada_Analitika::filtriraj() {
    proxy_->postavi(modRs::NapraviFilter(this, rs_.IsOpen() ? &rs_ : nullptr));
    if (proxy_->rowCount() > 0) grd_->setCurrentIndex(proxy_->index(0, 0));
}

bool Pre_Zarada_Analitika::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o->objectName() == QLatin1String("txtFilter")) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Down || k == Qt::Key_Up) && proxy_->rowCount() > 0) {
            const int red = grd_->currentIndex().isValid() ? grd_->currentIndex().row() : 0;
            // The clamp stops at both ends: with 5 rows, Down on row 4 gives 5 and stays on 4, and
            // Up on row 0 gives -1 and stays on 0.
            const int novi =
                std::clamp(red + (k == Qt::Key_Down ? 1 : -1), 0, proxy_->rowCount() - 1);
            grd_->setCurrentIndex(proxy_->index(novi, 0));
            // The key is consumed, so the focus stays in the box and typing can go on. With an
            // empty list it takes the usual path instead.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

RecordSet Pre_Zarada_Analitika::prikazani() const { return modRs::PrikazaniRedovi(grd_); }

void Pre_Zarada_Analitika::Kartica() {
    if (proxy_->rowCount() == 0 || lag_->id() <= 0) return;
    const QModelIndex i =
        grd_->currentIndex().isValid() ? grd_->currentIndex() : proxy_->index(0, 0);
    RecordSet r = model_->recordSet();
    // The bookmark is looked up by model row, so the proxy index is mapped to the source first;
    // otherwise a filtered list would open the card of another article.
    r.setBookmark(model_->bookmark(proxy_->mapToSource(i).row()));
    const QString ime = s("F_Kartica");
    // Must be asked before NapraviFormu. It decides at the end whether the card is deleted: one
    // that was already open belongs to someone else and is kept.
    const bool otvorena = modMetod::OtvorenaForma(ime) != nullptr;
    QObject* kartica = modMetod::NapraviFormu(ime);
    if (!kartica) return modMetod::MeniNijeDefinisan();
    kartica->setProperty("blnProdCena", blnProdCen);
    kartica->setProperty("lngRobId",
                         int(modStandardneFunkcije::DajBrojPolja(r.value(s("Rob_Id")))));
    kartica->setProperty("lngZlgId", lag_->id());
    // The card covers one year, that of the period's end: a period from November 2023 to February
    // 2024 opens 2024.
    kartica->setProperty("lngGodina", dtpDo->date().year());
    kartica->setProperty("blnZaMagacionera", false);
    Modalno::PrikaziModalno(kartica);
    if (!otvorena) kartica->deleteLater();
}

void Pre_Zarada_Analitika::Excel() {
    modExcel::IzveziListu(grd_, modFont::ZaPrikaz(s("Analitika zarade")));
}

// Builds the page model without showing it. Option 1 groups by supplier or customer first, option
// 2 by article group first; other values, such as 0 from a closed question, give nullptr.
std::shared_ptr<report::StranicaModel> Pre_Zarada_Analitika::Izvestaj(int opcija) const {
    if (opcija != 1 && opcija != 2) return nullptr;
    using modMultiKulti::PrevediTekst;
    rptAnalitikaZarade::Podaci p;
    p.poGrupama = opcija == 2;
    p.naslov = optZalihe->isChecked() ? s("Analitika projektovane zarade")
                                      : s("Analitika ostvarene zarade");
    p.dobKup = poKupcima_ ? s("Kupac") : s("Dobavlja~");
    // The language id is passed only for languages other than Serbian Latin; otherwise p keeps its
    // default.
    if (sesija().strJezik.toUpper() != u"SRPSKI_LATINICA") p.jzId = sesija().lngJzId;
    p.razdoblje = uYu(PrevediTekst(s("Razdoblje"))) + s(": ") +
                  dtpOd->date().toString(s("dd.MM.yyyy")) + s(" - ") +
                  dtpDo->date().toString(s("dd.MM.yyyy"));
    p.lager = lag_->id() > 0 ? uYu(PrevediTekst(s("Lager"))) + s(": ") + uYu(lag_->natpis()->text())
                             : uYu(PrevediTekst(s("Svi lageri")));
    p.saDobavljacima = imaDobavljaca_;
    return rptAnalitikaZarade::Slozi(modRs::KopirajRsUYu(prikazani()), p);
}

void Pre_Zarada_Analitika::Stampaj() {
    // Both questions put the layout that starts with groups second, so 2 means the same to
    // Izvestaj in either view.
    const int v = poKupcima_ ? izaberi({"Kupci, grupe", "Grupe, Kupci"})
                             : izaberi({"Dobavlja~i, grupe", "Grupe, dobavlja~i"});
    const auto model = Izvestaj(v);
    if (!model) return;
    Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
}

}  // namespace zorel
