/*
 * Serves invoice entry by value: a frame that edits the revenue lines in a grid, and helpers for
 * the dialog around it. The frame does not reach the database itself; it reads and writes through
 * the callbacks in `r_` and takes its field names from `k_`. After a change it refills the grid
 * and calls `saberi`, so that the owner can renew its totals. The current row of the grid and the
 * position of `rs_` must agree, because the values to save are read from `rs_`.
 */
#include "sales/knjiga/UnosPoVrednosti.h"

#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

const QString kFormatPrihoda = QStringLiteral("##,##0.00");

QPushButton* dugmePrihoda(const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis);
    b->setObjectName(QLatin1String(ime));
    // Inside a dialog Qt makes push buttons auto-default; switched off, Enter in another field
    // does not press "Dodaj" or "Briši".
    b->setAutoDefault(false);
    return b;
}

}  // namespace

OkvirPrihoda::OkvirPrihoda(Kolone k, Radnje r, QWidget* parent)
    : QGroupBox(parent), k_(std::move(k)), r_(std::move(r)) {
    setObjectName(QStringLiteral("frmPrihodi"));
    grdPrihodi = new QTableView;
    grdPrihodi->setObjectName(QStringLiteral("grdPrihodi"));
    grdPrihodi->verticalHeader()->hide();
    grdPrihodi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPrihodi->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    model_ = new RecordSetModel(this);
    grdPrihodi->setModel(model_);
    UrednikCelija::postavi(grdPrihodi);
    cmdDodaj = dugmePrihoda("cmdDodaj", QStringLiteral("Dodaj"));
    cmdBrisi = dugmePrihoda("cmdBrisi", QString::fromUtf8("Briši"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdDodaj);
    dugmad->addWidget(cmdBrisi);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdPrihodi);
    l->addLayout(dugmad);

    connect(cmdDodaj, &QPushButton::clicked, this, &OkvirPrihoda::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &OkvirPrihoda::cmdBrisi_Click);
    // The edited row is made current first, because PrihodIzmenjen saves whatever line `rs_`
    // stands on.
    connect(model_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        PostaviPrihod(red);
        PrihodIzmenjen();
    });
    connect(grdPrihodi, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const QString polje = model_->imePolja(i.column());
        // The goods type and the rate are not typed but chosen, so a click on either opens its
        // chooser; clicks on the amount columns are left to the cell editor.
        if (polje != QLatin1String("Tr_Naziv") && polje != QLatin1String("Por_Stopa")) return;
        PostaviPrihod(i.row());
        polje == QLatin1String("Tr_Naziv") ? TipRobe_Click() : Stopa_Click();
    });
}

// Rebuilds the grid from `izlistaj` in a record set of its own, so edits stay local until sacuvaj
// passes them on. Ends on the first row, so a caller that needs another line must move there
// afterwards.
void OkvirPrihoda::Napuni() {
    QVector<PoljeDefinicija> polja{{QLatin1String(k_.id), AdoTip::adInteger, 4},
                                   {QStringLiteral("Tr_Id"), AdoTip::adInteger, 4},
                                   {QStringLiteral("Por_Id"), AdoTip::adInteger, 4},
                                   {QStringLiteral("Tr_Naziv"), AdoTip::adVarWChar, 70},
                                   {QStringLiteral("Por_Stopa"), AdoTip::adDouble, 8},
                                   {QLatin1String(k_.iznos), AdoTip::adDouble, 8},
                                   {QLatin1String(k_.porez), AdoTip::adDouble, 8}};
    // `nabavna` may be null; the field, its column and its editing are then left out.
    if (k_.nabavna) polja.push_back({QLatin1String(k_.nabavna), AdoTip::adDouble, 8});
    RecordSet rs = RecordSet::napravi(polja);
    const RecordSet lista = r_.izlistaj();
    if (lista.IsOpen())
        for (RecordSet l = lista.Clone(); !l.Eof(); l.MoveNext()) {
            rs.AddNew();
            // The list names this field "Tr_NAZIV", so it is skipped here and copied by its own
            // name after the loop.
            for (const PoljeDefinicija& p : polja)
                if (p.ime != QLatin1String("Tr_Naziv")) rs.setValue(p.ime, l.value(p.ime));
            rs.setValue(QStringLiteral("Tr_Naziv"), l.value(QStringLiteral("Tr_NAZIV")));
            rs.Update();
        }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    rs_ = rs;
    model_->postavi(rs_);
    const int d = modRs::Poravnanje::Desno;
    modRs::KoloneGrida kolone{{QStringLiteral("Tr_Naziv"), QStringLiteral("Tip robe"), 2500},
                              {QStringLiteral("Por_Stopa"), QStringLiteral("Stopa"), 900}};
    QStringList izmenljiva;
    if (k_.nabavna) {
        kolone.push_back(
            {QLatin1String(k_.nabavna), k_.natpisNabavne, 1500, true, d, kFormatPrihoda});
        izmenljiva << QLatin1String(k_.nabavna);
    }
    kolone.push_back({QLatin1String(k_.iznos), k_.natpisIznosa, 1500, true, d, kFormatPrihoda});
    kolone.push_back(
        {QLatin1String(k_.porez), QStringLiteral("   PDV"), 1500, true, d, kFormatPrihoda});
    modRs::PostaviKolone(grdPrihodi, kolone);
    izmenljiva << QLatin1String(k_.iznos) << QLatin1String(k_.porez);
    model_->setIzmenljivaPolja(izmenljiva);
    PostaviPrihod(0);
}

// Moves grid and `rs_` to the same line, keeping the grid's column so that the user stays in the
// cell's column. A row out of range, such as 0 in an empty grid, changes nothing.
void OkvirPrihoda::PostaviPrihod(int red) {
    if (red < 0 || red >= model_->rowCount()) return;
    grdPrihodi->setCurrentIndex(model_->index(
        red, grdPrihodi->currentIndex().isValid() ? grdPrihodi->currentIndex().column() : 0));
    rs_.setBookmark(model_->bookmark(red));
}

int OkvirPrihoda::tekuci() const {
    const QModelIndex i = grdPrihodi->currentIndex();
    // Without a selection the first row counts as current; -1 means that there are no lines.
    return i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
}

double OkvirPrihoda::iznos(const char* polje) const {
    // A null field name, as with an unset `nabavna`, reads as 0.
    return polje ? DajBrojPolja(rs_.value(QLatin1String(polje))) : 0;
}

void OkvirPrihoda::cmdDodaj_Click() {
    if (!r_.dodaj()) return;
    Napuni();
    r_.saberi();
}

void OkvirPrihoda::cmdBrisi_Click() {
    const int red = tekuci();
    if (red < 0) return;
    // The grid's selection may have moved without `rs_`, so the position is set again before the
    // key is read.
    rs_.setBookmark(model_->bookmark(red));
    r_.brisi(rs_.value(QLatin1String(k_.id)).toInt());
    Napuni();
    r_.saberi();
}

// Saves the current line with the given type and rate and the amounts in `rs_`. The key is kept
// aside because Napuni replaces `rs_` and returns to the first row; the loop then finds the line
// by key, as its place may have changed. If it is gone, the first row stays current.
void OkvirPrihoda::sacuvaj(int trId, int porId) {
    const int id = rs_.value(QLatin1String(k_.id)).toInt();
    r_.izmeni(id, trId, porId, iznos(k_.iznos), iznos(k_.porez), iznos(k_.nabavna));
    r_.saberi();
    Napuni();
    for (int red = 0; red < model_->rowCount(); ++red) {
        RecordSet r = rs_;
        r.setBookmark(model_->bookmark(red));
        if (r.value(QLatin1String(k_.id)).toInt() == id) return PostaviPrihod(red);
    }
}

void OkvirPrihoda::PrihodIzmenjen() {
    if (tekuci() < 0) return;
    sacuvaj(rs_.value(QStringLiteral("Tr_Id")).toInt(),
            rs_.value(QStringLiteral("Por_Id")).toInt());
}

void OkvirPrihoda::TipRobe_Click() {
    const int red = tekuci();
    if (red < 0) return;
    rs_.setBookmark(model_->bookmark(red));
    const auto f = modMetod::PrikaziIzbor(QStringLiteral("F_Tip_Robe_Izbor"));
    // A cancelled chooser gives 0, and the line is left unsaved.
    const int trId = f ? f->property("Tr_Id").toInt() : 0;
    if (trId <= 0) return;
    sacuvaj(trId, rs_.value(QStringLiteral("Por_Id")).toInt());
}

void OkvirPrihoda::Stopa_Click() {
    const int red = tekuci();
    if (red < 0) return;
    rs_.setBookmark(model_->bookmark(red));
    const int trId = rs_.value(QStringLiteral("Tr_Id")).toInt();
    // Starts from the line's present rate, which stays unless the chooser returns a key above 0.
    int porId = rs_.value(QStringLiteral("Por_Id")).toInt();
    const auto f = modMetod::PrikaziIzbor(QStringLiteral("F_Porez_Izbor"));
    if (f && f->property("Por_Id").toInt() > 0) porId = f->property("Por_Id").toInt();
    // A cancelled chooser saves the line as it is.
    sacuvaj(trId, porId);
}

namespace unosPoVrednosti {

// Adds up the lines and finds their common rate. Two lines with the same Por_Id keep that key;
// differing ones give 0. Rates are listed per line, repeats included, so 20, 20 and 10 give
// "20,20,10". An unopened set returns the empty Zbir.
Zbir Saberi(const RecordSet& linije, const char* iznos, const char* porez) {
    Zbir z;
    if (!linije.IsOpen()) return z;
    QStringList stope;
    bool razlicite = false;
    for (RecordSet l = linije.Clone(); !l.Eof(); l.MoveNext()) {
        const int porId = int(DajBrojPolja(l.value(QStringLiteral("Por_Id"))));
        // The count is still 0 on the first line only, which sets the key that later lines are
        // compared with.
        if (z.broj == 0)
            z.porId = porId;
        else if (porId != z.porId)
            razlicite = true;
        ++z.broj;
        z.vrednost += DajBrojPolja(l.value(QLatin1String(iznos)));
        z.porez += DajBrojPolja(l.value(QLatin1String(porez)));
        stope << QString::number(DajBrojPolja(l.value(QStringLiteral("Por_Stopa"))));
    }
    if (razlicite) z.porId = 0;
    z.stope = stope.join(QLatin1Char(','));
    return z;
}

void Otvori(QTabWidget* tabovi, int editMod, const std::function<void()>& novi,
            const std::function<void()>& prikazi) {
    // Both tabs are enabled first, since an earlier opening for a new entry may have disabled the
    // second.
    tabovi->setTabEnabled(0, true);
    tabovi->setTabEnabled(1, true);
    tabovi->setCurrentIndex(0);
    // Mode 2 is a new entry: `novi` runs and the second tab is closed. Any other mode shows the
    // existing one.
    if (editMod == 2) {
        novi();
        tabovi->setTabEnabled(1, false);
    } else {
        prikazi();
    }
}

void ZakljucajRobni(bool robni, QLineEdit* vrednost, QLineEdit* porez, QCheckBox* imaPorez,
                    QPushButton* cmdPorez, QWidget* frmPrihodi) {
    vrednost->setEnabled(!robni);
    porez->setEnabled(!robni);
    imaPorez->setEnabled(!robni);
    cmdPorez->setVisible(!robni);
    // The frame is only ever disabled here; with `robni` false its state is left to the caller.
    if (robni) frmPrihodi->setEnabled(false);
}

QString ObicanBroj(double v) {
    QLocale l;
    // No group separators and no exponent, so 1234.5 shows as 1234,5 in a locale with a decimal
    // comma, plain enough to edit.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', QLocale::FloatingPointShortest);
}

double Broj(const QLineEdit* e) {
    using namespace modStandardneFunkcije;
    return JeBroj(e->text()) ? TekstUBroj(e->text()) : 0;
}

void PredloziPorez(const QLineEdit* vrednost, QLineEdit* porez, double stopa) {
    // A tax already entered is kept. A rate of -100 would make the divisor below zero-valued, so
    // it is turned away.
    if (Broj(porez) != 0 || stopa == -100) return;
    // The value includes the tax, so the tax is taken out of it: 1200 at 20 gives 1200 * 20 / 120
    // = 200.
    porez->setText(ObicanBroj(ZaokruziNaParno(Broj(vrednost) * stopa / (100 + stopa), 2)));
}

// Reports the taken ordinal, then offers a new one. "Da" writes the number from `sledeci` into the
// field yet still returns Stani; "Ne" returns Ponovljen, and any other answer returns Stani with
// the field unchanged.
RedniBrojZauzet PitajZaRedniBroj(const QString& naslov, QLineEdit* txtRbr,
                                 const std::function<int()>& sledeci) {
    modOpsti::PrikaziGresku(naslov, QStringLiteral("Redni broj ve} postoji !"));
    switch (modOpsti::PrikaziPoruku(
        5, 3, naslov, QStringLiteral("Ho}ete li da program izgeneri{e slede}i redni broj?"))) {
        case modOpsti::IzlazDa:
            txtRbr->setText(QString::number(sledeci()));
            return RedniBrojZauzet::Stani;
        case modOpsti::IzlazNe:
            return RedniBrojZauzet::Ponovljen;
        default:
            return RedniBrojZauzet::Stani;
    }
}

}  // namespace unosPoVrednosti
}  // namespace zorel
