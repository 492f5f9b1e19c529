/*
 * Runs the dialog for one interest calculation, from an empty or stored header to the saved one.
 * Procitaj fills the controls by EditMod, either with proposed numbers and today's dates or from
 * the stored row, and the choosers then bring in the debtor, the dates and the amounts. Snimi
 * checks the typed text before anything is written and hands one argument list to cls_.Dodaj or
 * cls_.Izmeni. The two Mreza grids work apart from Snimi: every edited cell goes out at once
 * through their own callbacks, which need a Zok_Id above 0. For that reason a first save may turn
 * the dialog from adding to editing instead of closing it.
 */
#include "finance/kamate/F_Obracun_Kamata_Det.h"

#include "finance/PrazanDatum.h"
#include "finance/kamate/ObracunKamata.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovObracunKamataDet = QStringLiteral("Obracun kamata");
// Day zero of the OLE date scale, handed to each date field of the dialog.
const QDate kBezDatumaObracunKamataDet(1899, 12, 30);
// The values are page positions in SSTab1, so they must follow the order of the addTab calls in
// the constructor. Procitaj, prikaziTip and Snimi address the pages by them.
enum Tab { Osnovni = 0, Uplate = 1, Stope = 2 };

// Midnight is given so that a date proposed here carries no time of day.
QDateTime danas() { return QDateTime(Sat::danas(), QTime(0, 0)); }

// A typed amount; blank is 0, anything else that is no number gives none.
std::optional<double> procitajIznos(const QString& x) {
    if (x.isEmpty()) return 0.0;
    // An empty optional makes Snimi refuse the save, so text that is no number cannot slip through
    // as 0.
    return unos::Broj(x);
}

// One declared field's control showing a value of the dialog's own.
void prikaziKamatu(QWidget& d, const char* kolona, const QVariant& v) {
    forma::prikaziVrednost(d, kObracunKamata, kolona, v);
}

// Rounds to two decimals, halves away from zero. A difference of doubles needs it: 0.3 - 0.1 is
// held as 0.19999999999999998 and comes out as 0.2.
double naDve(double v) { return std::round(v * 100) / 100; }

}  // namespace

// One grid of rows written as they are typed: its set, its model and its two buttons.
struct F_Obracun_Kamata_Det::Mreza {
    // The page has no parent until SSTab1 takes it in addTab. Its button row and grid then live
    // and die with it, not with this struct.
    QWidget* strana = nullptr;
    QTableView* grid = nullptr;
    QPushButton* dodaj = nullptr;
    QPushButton* brisi = nullptr;
    RecordSetModel* model = nullptr;
    RecordSet rs;
    QStringList polja;  // the key, the date, the amount
    modRs::KoloneGrida kolone;
    // Both callbacks are set by the dialog's constructor after the grid is built. They must be in
    // place before the first napuni and the first edit, since neither is tested for being empty.
    std::function<RecordSet()> citaj;
    std::function<void(const RecordSet&)> sacuvaj;

    Mreza(const char* ime, const char* imeDodaj, const char* imeBrisi, QStringList p,
          modRs::KoloneGrida k)
        : polja(std::move(p)), kolone(std::move(k)) {
        strana = new QWidget;
        grid = new QTableView;
        grid->setObjectName(QLatin1String(ime));
        grid->verticalHeader()->hide();
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        model = new RecordSetModel(grid);
        // Only the date and the amount may be typed over. The key stays fixed because sacuvaj
        // finds the stored row by it.
        model->setIzmenljivaPolja({polja[1], polja[2]});
        grid->setModel(model);
        UrednikCelija::postavi(grid);
        dodaj = new QPushButton(s("Dodaj"));
        dodaj->setObjectName(QLatin1String(imeDodaj));
        brisi = new QPushButton(QStringLiteral("Briši"));
        brisi->setObjectName(QLatin1String(imeBrisi));
        auto* dugmad = new QHBoxLayout;
        for (QPushButton* x : {dodaj, brisi}) {
            // A push button in a dialog is otherwise auto-default, and Enter pressed in another
            // field could add or delete a row.
            x->setAutoDefault(false);
            dugmad->addWidget(x);
        }
        dugmad->addStretch();
        auto* l = new QVBoxLayout(strana);
        l->addLayout(dugmad);
        l->addWidget(grid, 1);
        // The whole row goes to sacuvaj, so date and amount are both written whichever of them was
        // edited. The edited row is reached through its bookmark in the model. The lambda keeps
        // this Mreza's address, so the object must not be moved or freed while its grid can still
        // report an edit.
        QObject::connect(model, &RecordSetModel::izmenjeno, grid, [this](int red, int) {
            RecordSet r = rs;
            r.setBookmark(model->bookmark(red));
            sacuvaj(r);
        });
    }
    // Rereads the rows through citaj into a new set and puts the cursor on a date cell. With kljuc
    // 0 that is the first row, otherwise the row with that key: after an insert that returned 17,
    // napuni(17) lands on the row of key 17, ready for typing. A key that is not in the set moves
    // the cursor nowhere.
    void napuni(int kljuc = 0) {
        RecordSet n = RecordSet::napravi({{polja[0], AdoTip::adInteger, 4},
                                          {polja[1], AdoTip::adDate, 8},
                                          {polja[2], AdoTip::adDouble, 8}});
        RecordSet iz = citaj();
        // With no saved header citaj gives a set that is not open. The loop is skipped and the
        // grid is shown empty, but with its columns defined.
        if (iz.IsOpen())
            for (RecordSet r = iz.Clone(); !r.Eof(); r.MoveNext())
                n.dodajRed({r.value(polja[0]), r.value(polja[1]), r.value(polja[2])});
        n.zavrsiUcitavanje();
        rs = n;
        model->postavi(rs);
        modRs::PostaviKolone(grid, kolone);
        // The key's position is looked up in the set itself, because the model's columns follow
        // the set's fields.
        const int k = rs.indeksPolja(polja[0]);
        for (int i = 0; i < model->rowCount(); ++i)
            if (kljuc == 0 || model->index(i, k).data(Qt::EditRole).toInt() == kljuc)
                return grid->setCurrentIndex(model->index(i, rs.indeksPolja(polja[1])));
    }
    // The current row's key; 0 when the grid is empty.
    int tekuci() const {
        // When there are rows but no current cell, the first row counts as the current one.
        if (model->rowCount() == 0) return 0;
        const QModelIndex i = grid->currentIndex();
        return model->index(i.isValid() ? i.row() : 0, rs.indeksPolja(polja[0]))
            .data(Qt::EditRole)
            .toInt();
    }
};

// Builds the controls, the two grids and the connections, and reads no data; Procitaj does that
// later. SSTab1 is created near the end although prikaziTip uses it, so nothing before that point
// may check an option button.
F_Obracun_Kamata_Det::F_Obracun_Kamata_Det(QWidget* parent)
    : Detalj(s("F_Obracun_Kamata_Det"), s(" Obracun kamata"), parent) {
    auto* f = new QFormLayout(frmOsn);
    txtRbr = polje("txtRbr", 9);
    txtBrDok = polje("txtBrDok", 15);
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaObracunKamataDet);
    racun_ = new VezaPolje("lblRacun", "cmdRacun", {s("F_IR_Izbor"), "Zir_Id", "Zir_Br_Dok"});
    rata_ = new VezaPolje("lblRata", "cmdRata", {s("F_Rate_Izbor"), "Rata_Id", "Kre_Partija"});
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    // A natural person has no chooser of its own here. The field is filled from an instalment in
    // cmdRata_Click or from the stored header, hence the hidden button.
    fl_ = new VezaPolje("lblFl", "cmdFl", {});
    fl_->dugme()->hide();
    dtpRacuna = new DatumPolje(s("dtpRacuna"), kBezDatumaObracunKamataDet);
    dtpValuta = new DatumPolje(s("dtpValuta"), kBezDatumaObracunKamataDet);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatumaObracunKamataDet);
    txtDugovanje = polje("txtDugovanje", 20);
    txtPlaceno = polje("txtPlaceno", 20);
    txtOsnov = polje("txtOsnov", 20);
    txtFiksnaStopa = polje("txtFiksnaStopa", 20);
    txtNapomena = polje("txtNapomena", 150);
    auto* tip = new QWidget;
    auto* th = new QHBoxLayout(tip);
    th->setContentsMargins(0, 0, 0, 0);
    // "Fiksna godisnja" is not offered: no kind of rate computes an annual rate yet.
    const char* const opcije[] = {"Zakonska mesecna", "Fiksna mesecna", "Dogovorna mesecna"};
    // The buttons share the parent widget, which makes them exclude each other. The loop index is
    // the kind of rate that tipStope returns and postaviTip accepts, so the order of the captions
    // must not change.
    for (int i = 0; i < 3; ++i) {
        optStopa[i] = new QRadioButton(QLatin1String(opcije[i]));
        optStopa[i]->setObjectName(QStringLiteral("optStopa(%1)").arg(i));
        th->addWidget(optStopa[i]);
        // A change of option fires toggled twice, for the button going off and for the one going
        // on. Only the second is acted on, so the form is rearranged once and with the final
        // choice.
        connect(optStopa[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) prikaziTip();
        });
    }
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(QStringLiteral("Datum obračuna:"), dtpDatum);
    f->addRow(QStringLiteral("Izlazni račun:"), racun_);
    f->addRow(s("Rata kredita:"), rata_);
    f->addRow(s("Pravno lice:"), pl_);
    f->addRow(QStringLiteral("Fizičko lice:"), fl_);
    f->addRow(QStringLiteral("Datum računa:"), dtpRacuna);
    f->addRow(QStringLiteral("Valuta računa:"), dtpValuta);
    f->addRow(s("Do dana:"), dtpDo);
    f->addRow(QString(), new QLabel(QStringLiteral("(Datum do kojeg se računa kamata)")));
    f->addRow(QStringLiteral("Dug po računu:"), txtDugovanje);
    f->addRow(QStringLiteral("Plaćeno u valuti:"), txtPlaceno);
    f->addRow(QStringLiteral("Osnov za obračun:"), txtOsnov);
    f->addRow(s("Tip kamatne stope:"), tip);
    f->addRow(s("Fiksna stopa:"), txtFiksnaStopa);
    f->addRow(s("Napomena:"), txtNapomena);
    // The base is the debt less what was paid in time, not a typed value. Snimi works it out again
    // from those two.
    txtOsnov->setReadOnly(true);

    uplate_ = new Mreza(
        "grdUplate", "cmdDodajUplatu", "cmdBrisiUplatu",
        {s("Uok_Id"), s("Uok_Datum"), s("Uok_Iznos")},
        {{s("Uok_Id"), s("Uok_Id"), 0, false},
         {s("Uok_Datum"), s("Datum"), 1400, true, modRs::Poravnanje::Opste, s("dd.mm.yyyy")},
         {s("Uok_Iznos"), s("Iznos"), 1600, true, modRs::Poravnanje::Desno, s("##,##0.00")}});
    uplate_->citaj = [this] {
        // The old set is dropped first, so without a saved header the grid gets an empty set and
        // not the payments of an earlier read.
        cls_.rsUplate = RecordSet();
        if (Zok_Id > 0) cls_.IzlistajUplate(Zok_Id);
        return cls_.rsUplate;
    };
    uplate_->sacuvaj = [this](const RecordSet& r) {
        cls_.IzmeniUplatu(r.value(s("Uok_Id")).toInt(), DajDatumPolja(r.value(s("Uok_Datum"))),
                          DajBrojPolja(r.value(s("Uok_Iznos"))));
    };
    // The date column shows only the month and year, while the value in the set and the one passed
    // to stope_ is a full date.
    stopeMreza_ = new Mreza(
        "grdStope", "cmdDodajStopu", "cmdBrisiStopu", {s("Ks_Id"), s("Ks_Datum"), s("Ks_Stopa")},
        {{s("Ks_Id"), s("Ks_Id"), 0, false},
         {s("Ks_Datum"), s("Mesec"), 1400, true, modRs::Poravnanje::Opste, s("mm.yyyy")},
         {s("Ks_Stopa"), s("Iznos"), 1600, true, modRs::Poravnanje::Desno, s("##,##0.00")}});
    stopeMreza_->citaj = [this] {
        stope_.rsLista = RecordSet();
        if (Zok_Id > 0) stope_.Izlistaj(Zok_Id);
        return stope_.rsLista;
    };
    stopeMreza_->sacuvaj = [this](const RecordSet& r) {
        // A rate is written together with its calculation's Zok_Id, whereas a payment is written
        // by its own key alone.
        stope_.Izmeni(r.value(s("Ks_Id")).toInt(), Zok_Id, 0, DajDatumPolja(r.value(s("Ks_Datum"))),
                      DajBrojPolja(r.value(s("Ks_Stopa"))));
    };

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(s("SSTab1"));
    SSTab1->addTab(frmOsn, s("Osnovni podaci"));
    SSTab1->addTab(uplate_->strana, s("Uplate"));
    SSTab1->addTab(stopeMreza_->strana, s("Dogovorne kamatne stope"));

    connect(racun_->dugme(), &QPushButton::clicked, this, &F_Obracun_Kamata_Det::cmdRacun_Click);
    connect(rata_->dugme(), &QPushButton::clicked, this, &F_Obracun_Kamata_Det::cmdRata_Click);
    connect(pl_->dugme(), &QPushButton::clicked, this, &F_Obracun_Kamata_Det::cmdPL_Click);
    connect(uplate_->dodaj, &QPushButton::clicked, this,
            &F_Obracun_Kamata_Det::cmdDodajUplatu_Click);
    connect(uplate_->brisi, &QPushButton::clicked, this,
            &F_Obracun_Kamata_Det::cmdBrisiUplatu_Click);
    connect(stopeMreza_->dodaj, &QPushButton::clicked, this,
            &F_Obracun_Kamata_Det::cmdDodajStopu_Click);
    connect(stopeMreza_->brisi, &QPushButton::clicked, this,
            &F_Obracun_Kamata_Det::cmdBrisiStopu_Click);
    postaviTelo(SSTab1);
}

F_Obracun_Kamata_Det::~F_Obracun_Kamata_Det() {
    // Mreza is a plain struct outside Qt's ownership, so it is freed by hand. It has no destructor
    // of its own, and its widgets are left to their Qt parents, so nothing is deleted twice.
    delete uplate_;
    delete stopeMreza_;
}

// With no option checked the answer is 0, the same as for the first button.
int F_Obracun_Kamata_Det::tipStope() const {
    if (optStopa[2]->isChecked()) return 2;
    return optStopa[1]->isChecked() ? 1 : 0;
}

void F_Obracun_Kamata_Det::postaviTip(int tip) {
    // A kind outside 0 to 2 has no button and falls back to the first: a stored 3 is shown as 0,
    // and that is what a later save would write.
    optStopa[tip >= 0 && tip <= 2 ? tip : 0]->setChecked(true);
    // Needed besides the toggled signal, because checking a button that is already checked emits
    // nothing and the fields would keep their earlier visibility.
    prikaziTip();
}

// Shows only what the chosen kind of rate uses: the page of agreed rates for 2, the fixed rate for
// 1, neither for 0.
void F_Obracun_Kamata_Det::prikaziTip() {
    const int tip = tipStope();
    SSTab1->setTabVisible(Stope, tip == 2);
    txtFiksnaStopa->setVisible(tip == 1);
    if (auto* f = qobject_cast<QFormLayout*>(frmOsn->layout()))
        if (QWidget* l = f->labelForField(txtFiksnaStopa)) l->setVisible(tip == 1);
}

void F_Obracun_Kamata_Det::napuniMreze() {
    uplate_->napuni();
    stopeMreza_->napuni();
}

// Runs when the dialog is filled and again from Snimi after a first save, so every page and button
// state is set in both directions, never only switched off.
void F_Obracun_Kamata_Det::Procitaj() {
    const bool dodavanje = EditMod == 2;
    // Payments and rates hang on the header's id, which does not exist while adding.
    SSTab1->setTabEnabled(Uplate, !dodavanje);
    SSTab1->setTabEnabled(Stope, !dodavanje);
    // An internal calculation starts from an invoice, so it offers the invoice chooser and takes
    // the debtor from it. A service calculation is the reverse: its debtor is chosen directly and
    // its payments are typed in.
    SSTab1->setTabVisible(Uplate, !blnInterni);
    pl_->dugme()->setVisible(!blnInterni);
    racun_->dugme()->setVisible(blnInterni);
    if (dodavanje) {
        ObracunKamata z;
        try {
            // The ordinal is proposed within one family only, internal or service, so the two are
            // numbered apart. A true flag is written as -1 in the condition.
            const std::vector<Uslov> porodica{{s("Zok_Interni"), blnInterni ? -1 : 0}};
            z.redBr = DajSledeciBroj(s("Zaglavlja_Obracuna_Kamata"), s("Zok_Red_Br"), porodica);
            cls_.strPredlozeniBrDok = clsObracunKamata::PredlogBroja(blnInterni);
            z.brDok = cls_.strPredlozeniBrDok;
        } catch (const std::exception& e) {
            // A failed proposal is reported but does not stop the dialog. redBr then stays 0 if
            // the ordinal was what failed, and the user can type the numbers.
            modOpsti::PrijaviGresku(e, s("F_Obracun_Kamata_Det"), s("Form_Load"));
        }
        z.datum = z.datumRacuna = z.datumValute = z.datumDo = danas();
        // What the proposal could not give stays as it was.
        const bool predlozen = z.redBr > 0;
        forma::prikazi(*this, kObracunKamata, z, true, true,
                       predlozen ? std::initializer_list<const char*>{}
                                 : std::initializer_list<const char*>{"txtRbr", "txtBrDok"});
        postaviTip(0);
    } else {
        // Cleared before the read, so a header left from an earlier call cannot be taken for this
        // one. If no row comes back, the controls are left as they are.
        cls_.rsJedno = RecordSet();
        cls_.Vidi(Zok_Id);
        const RecordSet& r = cls_.rsJedno;
        if (r.IsOpen() && !r.Eof()) {
            const ObracunKamata z = obracunKamata(r);
            forma::prikazi(*this, kObracunKamata, z, true, true, {}, &r);
            postaviTip(z.tipStope);
        }
    }
    // True for a stored calculation only; while adding, the grids wait for the first save.
    if (Zok_Id > 0) napuniMreze();
}

// ---- choosers

void F_Obracun_Kamata_Det::cmdRacun_Click() {
    // Clearing the invoice also clears the debtor that came with it. The dates and amounts stay
    // for the user to change.
    if (racun_->id() > 0) {
        racun_->obrisi();
        return pl_->obrisi();
    }
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_IR_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    // The chooser is made by name, so it is reached through properties only: the input is set
    // before it is shown and the choice is read after it closes. An id of 0 or less means nothing
    // was chosen, and the dialog is left untouched.
    f->setProperty("blnZaObracunKamata", true);
    f->setProperty("lngZokId", Zok_Id);
    f->setProperty("lngPlId", pl_->id());
    Modalno::PrikaziModalno(f.get());
    const int zir = f->property("Zir_Id").toInt();
    if (zir <= 0) return;
    racun_->postavi(zir, racun_->zaPrikaz(f->property("Zir_Br_Dok").toString()));
    pl_->postavi(f->property("lngPlId"), pl_->zaPrikaz(f->property("Pl_Naziv").toString()));
    const QDateTime valuta = DajDatumPolja(f->property("Zir_Valuta"));
    prikaziKamatu(*this, "Zok_Datum_Racuna", DajDatumPolja(f->property("Zir_Datum")));
    prikaziKamatu(*this, "Zok_Datum_Valute", valuta);
    const double dug = DajBrojPolja(f->property("Zir_Vrednost"));
    // The amount paid up to the due date is asked from cls_, not from the chooser. With a debt of
    // 12000 and 4500.50 paid by then, the base shown is 7499.50.
    const double placeno = cls_.PlacenoDoValute(zir, 0, valuta);
    prikaziKamatu(*this, "Zok_Dugovanje", dug);
    prikaziKamatu(*this, "Zok_Placeno", placeno);
    prikaziKamatu(*this, "Zok_Osnova", naDve(dug - placeno));
    // A calculation rests on an invoice or on an instalment, so choosing one drops the other.
    rata_->obrisi();
}

void F_Obracun_Kamata_Det::cmdRata_Click() {
    // Clearing an instalment goes further than clearing an invoice: both debtors, the dates and
    // the amounts go too, with the dates set to today and the amounts left blank.
    if (rata_->id() > 0) {
        rata_->obrisi();
        pl_->obrisi();
        fl_->obrisi();
        racun_->obrisi();
        prikaziKamatu(*this, "Zok_Datum_Racuna", danas());
        prikaziKamatu(*this, "Zok_Datum_Valute", danas());
        for (const char* k : {"Zok_Dugovanje", "Zok_Placeno", "Zok_Osnova"})
            prikaziKamatu(*this, k, QString());
        return;
    }
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Rate_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty(
        "dtDatumObracuna",
        datumIliNista(forma::procitajVrednost(*this, kObracunKamata, "Zok_Datum").toDateTime()));
    Modalno::PrikaziModalno(f.get());
    const int rata = f->property("Rata_Id").toInt();
    if (rata <= 0) return;
    rata_->postavi(rata, rata_->zaPrikaz(f->property("Kre_Partija").toString()));
    pl_->postavi(f->property("Pl_Id"), pl_->zaPrikaz(f->property("Pl_Naziv").toString()));
    fl_->postavi(f->property("Fl_Id"), fl_->zaPrikaz(f->property("Fl_Naziv").toString()));
    // An instalment has a single date, which serves both as the invoice date and as the due date.
    const QDateTime datum = DajDatumPolja(f->property("Rata_Datum"));
    prikaziKamatu(*this, "Zok_Datum_Racuna", datum);
    prikaziKamatu(*this, "Zok_Datum_Valute", datum);
    const double dug = DajBrojPolja(f->property("Rata_Iznos"));
    const double placeno = DajBrojPolja(f->property("Rata_Placeno"));
    prikaziKamatu(*this, "Zok_Dugovanje", dug);
    prikaziKamatu(*this, "Zok_Placeno", placeno);
    prikaziKamatu(*this, "Zok_Osnova", dug - placeno);
    racun_->obrisi();
}

void F_Obracun_Kamata_Det::cmdPL_Click() {
    if (pl_->id() > 0) return pl_->obrisi();
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    pl_->postavi(r.Pl_Id, pl_->zaPrikaz(r.Pl_Naziv));
    // The invoice may belong to another debtor, so its link cannot survive a debtor chosen by
    // hand.
    racun_->obrisi();
}

// ---- typed payments and agreed rates

void F_Obracun_Kamata_Det::cmdDodajUplatu_Click() {
    if (Zok_Id <= 0) return;
    // The row is stored at once with today's date and amount 0, then made current so that the user
    // types over both values.
    const int id = cls_.DodajUplatu(Zok_Id, danas(), 0);
    uplate_->napuni(id);
}

void F_Obracun_Kamata_Det::cmdBrisiUplatu_Click() {
    const int id = uplate_->tekuci();
    if (id <= 0) return;
    // The payment is deleted without a question, and the refill puts the cursor on the first
    // remaining row.
    cls_.BrisiUplatu(id);
    uplate_->napuni();
}

void F_Obracun_Kamata_Det::cmdDodajStopu_Click() {
    if (Zok_Id <= 0) return;
    // The rate starts as today's date with rate 0 and is corrected in the grid, like a new
    // payment.
    const int id = stope_.Dodaj(Zok_Id, 0, danas(), 0);
    stopeMreza_->napuni(id);
}

void F_Obracun_Kamata_Det::cmdBrisiStopu_Click() {
    const int id = stopeMreza_->tekuci();
    if (id <= 0) return;
    stope_.Brisi(id);
    stopeMreza_->napuni();
}

// ---- saving

void F_Obracun_Kamata_Det::Snimi() {
    // The checks read the raw text, because only there can a blank or mistyped field be told from
    // a zero.
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kObracunKamata, kolona);
    };
    const QString rbr = otkucano("Zok_Red_Br");
    if (rbr.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovObracunKamataDet, s("Redni broj niste uneli !"));
    if (!JeCeoBroj(rbr))
        return modOpsti::PrikaziGresku(kNaslovObracunKamataDet, s("Neispravan redni broj"));
    if (otkucano("Zok_Br_Dok").isEmpty())
        return modOpsti::PrikaziGresku(kNaslovObracunKamataDet, s("Broj niste uneli !"));
    // An internal calculation must rest on an invoice or an instalment, while a service one may be
    // saved with neither.
    if (blnInterni && racun_->id() <= 0 && rata_->id() <= 0)
        return modOpsti::PrikaziGresku(kNaslovObracunKamataDet, s("Ra~un ili ratu niste uneli !"));
    const std::optional<double> dug = procitajIznos(otkucano("Zok_Dugovanje"));
    const std::optional<double> placeno = procitajIznos(otkucano("Zok_Placeno"));
    const std::optional<double> fiksna = procitajIznos(otkucano("Zok_Fiksna_Stopa"));
    // The tests ask whether a number was read, not whether it is zero, so a blank or 0 amount
    // passes and only unreadable text stops the save.
    if (!dug || !placeno || !fiksna)
        return modOpsti::PrikaziGresku(kNaslovObracunKamataDet, s("Neispravan iznos"));
    const int tip = tipStope();
    ObracunKamata z;
    forma::procitaj(*this, kObracunKamata, z);
    // Holds the one argument list for both adding and changing, so the two cannot drift apart; its
    // order must match the parameters of both calls. The base is taken from the parsed amounts and
    // not from its read-only box: 5000 owed and 1200 paid give 3800.
    const auto sacuvaj = [&](auto&& clan) {
        return clan(z.plId, z.flId, z.zirId, z.rataId, rbr.toInt(), z.brDok, datumIliNista(z.datum),
                    datumIliNista(z.datumRacuna), datumIliNista(z.datumValute),
                    datumIliNista(z.datumDo), *dug, *placeno, *dug - *placeno, z.napomena,
                    blnInterni, tip, *fiksna);
    };
    if (EditMod == 2) {
        const QString broj = z.brDok;
        const int id = sacuvaj([&](auto&&... a) { return cls_.Dodaj(a...); });
        // Nothing was stored, so the dialog stays open with the typed values.
        if (id < 1) return;
        // A proposal another workstation took meanwhile was replaced by the next free one.
        if (cls_.strBrDok != broj || cls_.lngRedBr != rbr.toInt())
            modOpsti::PrikaziPoruku(
                2, 2, kNaslovObracunKamataDet,
                cls_.strBrDok != broj
                    ? RedniBroj::PorukaZamenjenogBroja(broj, cls_.strBrDok)
                    : RedniBroj::PorukaZamenjenogBroja(rbr, QString::number(cls_.lngRedBr)));
        // Set before any return below, because the caller takes the new id from here even if the
        // user later closes the dialog without another save.
        Zok_Id = id;
        // An internal calculation with general or fixed rates has no rows to type, so the dialog
        // can close.
        if (blnInterni && tip != 2) return accept();
        // Its payments or agreed rates are typed next, on the saved calculation.
        EditMod = 1;
        Procitaj();
        // An internal calculation gets this far only with agreed rates, so the page opened for it
        // is visible. A service one opens on its payments, whatever its kind of rate.
        SSTab1->setCurrentIndex(blnInterni ? Stope : Uplate);
        return;
    }
    // In any mode other than adding or changing, Snimi writes no header.
    if (EditMod != 1) return;
    if (sacuvaj([&](auto&&... a) { return cls_.Izmeni(Zok_Id, a...); })) accept();
}

}  // namespace zorel
