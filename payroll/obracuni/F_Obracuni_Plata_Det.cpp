/*
 * Shows one payroll run in a modal dialog, checks what was typed and saves it. Procitaj fills the
 * controls, either with a proposed new run or with the stored one and its minimum wages; Snimi
 * goes the other way through proveri and a look at the month's parameters. EditMod and Op_Id steer
 * both paths and have to be set before the dialog is shown; a successful add rewrites them, so the
 * same dialog carries on as a change. The month and the year are two controls joined by hand into
 * one date, while the fields described by kObracunPlata are moved by the forma functions.
 */
#include "payroll/obracuni/F_Obracuni_Plata_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovObracuna = QStringLiteral("Obracun plata");
// The zero day of OLE dates, given to the payment date control; Snimi turns an invalid value of
// that control into a null date.
const QDate kBezDatumaIsplate(1899, 12, 30);

// The dialog's own set of the run's minimum wages.
const forma::PoljeKopije kPoljaZarada[] = {
    {"Nz_Id", AdoTip::adInteger, 4},
    {"Sss_Naziv", AdoTip::adVarWChar, 50, "Sss_NAZIV"},
    {"Sss_Oznaka", AdoTip::adVarWChar, 10},
    {"Nz_Iznos", AdoTip::adDouble, 8},
};

// A blank box counts as a number (it is saved as 0).
bool jeBroj(const QString& t) { return t.isEmpty() || JeBroj(t); }
// A blank passes here as well, so a mandatory field needs its own isEmpty check in proveri.
bool jeCeo(const QString& t) { return t.isEmpty() || JeCeoBroj(t); }
// Called in proveri after the text has passed jeBroj or jeCeo, so TekstUBroj is not handed
// something like "abc".
double broj(const QString& t) { return t.isEmpty() ? 0 : TekstUBroj(t); }

QLineEdit* tekst(const char* ime) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    e->setMaxLength(30);
    return e;
}

QCheckBox* kvadrat(const char* ime, const QString& natpis) {
    auto* c = new QCheckBox(natpis);
    c->setObjectName(QLatin1String(ime));
    return c;
}

// A control and what follows it in one row.
QWidget* uReduObracun(std::initializer_list<QWidget*> kontrole) {
    // The layout makes this widget the parent of the controls, so they are destroyed with it.
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* k : kontrole) l->addWidget(k);
    // The stretch takes the spare width and keeps the controls together on the left.
    l->addStretch();
    return w;
}

}  // namespace

// Creates the controls, lays them out and connects them, in that order. Prikazi sets EditMod and
// Op_Id after construction, so nothing here may depend on them.
F_Obracuni_Plata_Det::F_Obracuni_Plata_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Obracuni_Plata_Det"), QStringLiteral(" Obracun plate"), parent) {
    txtRedBr = polje("txtRedBr", 10);
    tip_ = forma::veza(kObracunPlata, "Top_Id", "cmdTip");
    tip_->naKlik(VezaPolje::Radnja::Izaberi);
    cmbMesec = new QComboBox;
    cmbMesec->setObjectName(QStringLiteral("cmbMesec"));
    // The names go in calendar order, so the index is the month less one: March is at index 2.
    // predlozi and procitajObracun select by that index.
    for (int m = 1; m <= 12; ++m) cmbMesec->addItem(modDatumi::NazivMeseca(m));
    txtGodina = polje("txtGodina", 4);
    dtDatum = poljeDatuma("dtDatum");
    dtpDatumIsplate = new DatumPolje(QStringLiteral("dtpDatumIsplate"), kBezDatumaIsplate);
    txtVrednostBoda = tekst("txtVrednostBoda");
    txtVrednostNetoBoda = tekst("txtVrednostNetoBoda");
    txtVrednostCasa = tekst("txtVrednostCasa");
    txtNetoOsnovica = tekst("txtNetoOsnovica");
    txtNajmanjaPlata = tekst("txtNajmanjaPlata");
    txtProsecnaPlataUPrivredi = tekst("txtProsecnaPlataUPrivredi");
    txtProsecnaPlataUkupna = tekst("txtProsecnaPlataUkupna");
    txtPFC = tekst("txtPFC");
    txtRadnihDana = tekst("txtRadnihDana");
    txtRegres = tekst("txtRegres");
    txtTopliObrok = tekst("txtTopliObrok");
    chkTopliObrokUracunat =
        kvadrat("chkTopliObrokUracunat", QStringLiteral("Uracunat u bruto osnovicu"));
    txtNeoporeziviIznos = tekst("txtNeoporeziviIznos");
    chkBezNeta = kvadrat("chkBezNeta", QStringLiteral("(samo doprinosi)"));

    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Redni broj:"), txtRedBr);
    f.red(QString::fromUtf8("Tip obračuna:"), tip_);
    f.red(QStringLiteral("Mesec:"),
          uReduObracun({cmbMesec, txtGodina, new QLabel(QStringLiteral("g."))}));
    f.red(QString::fromUtf8("Datum obračuna:"), dtDatum);
    f.red(QStringLiteral("Datum isplate:"), dtpDatumIsplate);
    f.red(QStringLiteral("Vrednost bruto boda:"), txtVrednostBoda);
    f.red(QStringLiteral("Vrednost neto boda:"), txtVrednostNetoBoda);
    f.red(QString::fromUtf8("Vrednost časa:"), txtVrednostCasa,
          QString::fromUtf8("(množi se sa koef. radnog mesta)"));
    f.red(QStringLiteral("Neto osnovica:"), txtNetoOsnovica);
    f.red(QStringLiteral("Najmanja plata:"), txtNajmanjaPlata);
    f.red(QString::fromUtf8("Prosečna plata u privredi:"), txtProsecnaPlataUPrivredi);
    f.red(QString::fromUtf8("Prosečna plata ukupno:"), txtProsecnaPlataUkupna);
    f.red(QString::fromUtf8("Pun fond časova:"), txtPFC);
    f.red(QStringLiteral("Broj radnih dana:"), txtRadnihDana);
    f.red(QStringLiteral("Regres:"), txtRegres);
    f.red(QStringLiteral("Topli obrok (iznos u din):"),
          uReduObracun({txtTopliObrok, chkTopliObrokUracunat}));
    f.red(QStringLiteral("Neoporezivi iznos:"), txtNeoporeziviIznos);
    f.red(QStringLiteral("Isplata bez neta:"), chkBezNeta);
    f.zavrsi();

    zarade_ = new RecordSetModel(this);
    grdZarade = forma::gridListe("grdZarade", zarade_);
    // Single cells are selected, not whole rows, because the amounts are edited cell by cell.
    grdZarade->setSelectionBehavior(QAbstractItemView::SelectItems);
    auto* frame2 = new QGroupBox;
    frame2->setObjectName(QStringLiteral("Frame2"));
    (new QVBoxLayout(frame2))->addWidget(grdZarade);

    auto* osnovni = new QWidget;
    (new QVBoxLayout(osnovni))->addWidget(frmOsn);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the tabs matters: Procitaj hides and Snimi opens the minimum wages by index 1.
    SSTab1->addTab(osnovni, QStringLiteral("Osnovni podaci"));
    SSTab1->addTab(frame2, QStringLiteral("Minimalne osnovice"));
    postaviTelo(SSTab1);

    // activated and textEdited fire for the user's own changes, not for setCurrentIndex or
    // setText. Loading a stored run therefore does not replace its figures with the month's, and
    // predlozi has to call MesecIzmenjen itself.
    connect(cmbMesec, &QComboBox::activated, this, [this] { MesecIzmenjen(); });
    connect(txtGodina, &QLineEdit::textEdited, this, [this] { MesecIzmenjen(); });
    // The column is ignored because Nz_Iznos is the one field napuniZarade makes editable.
    connect(zarade_, &RecordSetModel::izmenjeno, this,
            [this](int red, int) { zaradaIzmenjena(red); });
}

// The id comes back however the dialog was closed. An add given up at once returns the opId passed
// in, but a run that was added and then left by cancelling still returns its new id, so the caller
// can show it.
int F_Obracuni_Plata_Det::Prikazi(int editMod, int opId, QWidget* parent) {
    F_Obracuni_Plata_Det det(parent);
    det.EditMod = editMod;
    det.Op_Id = opId;
    Modalno::PrikaziModalno(&det);
    return det.Op_Id;
}

// Blank or non-integer text gives 0. This also runs at each keystroke: typing 2024 into an empty
// box looks up the years 2, 20, 202 and 2024 in turn.
int F_Obracuni_Plata_Det::godina() const {
    const QString t = txtGodina->text().trimmed();
    return JeCeoBroj(t) ? TekstUCeoBroj(t) : 0;
}

// Goes from the shown name back to the number, so BrojMeseca has to recognise the names
// NazivMeseca put in the list; toInt gives 0 for text that is not a number.
int F_Obracuni_Plata_Det::mesec() const {
    return modDatumi::BrojMeseca(cmbMesec->currentText()).toInt();
}

// Runs again from Snimi after an add, with EditMod already 1, which brings the hidden tab back.
// The tab is hidden during an add because the wages are read by Op_Id, which a new run does not
// have yet.
void F_Obracuni_Plata_Det::Procitaj() {
    const bool dodaje = EditMod == 2;
    SSTab1->setTabVisible(1, !dodaje);
    // Cells of this grid are saved without going through Snimi, so view mode has to lock the grid
    // itself.
    zarade_->setSamoCitanje(EditMod == 0);
    if (dodaje || Op_Id == 0) {
        predlozi();
        zarade_->postavi(RecordSet());
        return;
    }
    napuniZarade();
    procitajObracun();
}

// The next ordinal over all years, the previous month, today, no payment date, the month's
// figures; the allowances 0, the meal allowance in the gross base.
void F_Obracuni_Plata_Det::predlozi() {
    // Comes first, since clearing later would wipe the proposed values.
    forma::obrisi(*this, kObracunPlata);
    txtRedBr->setText(QString::number(
        DajSledeciBroj(QStringLiteral("Obracuni_Plata"), QStringLiteral("Op_Red_Br"), {}, true)));
    const QDate danas = Sat::danas();
    // The year is taken from the same shifted date: 15 January 2024 proposes December 2023. QDate
    // shortens the day where needed, so 31 March still gives February.
    const QDate prethodni = danas.addMonths(-1);
    cmbMesec->setCurrentIndex(prethodni.month() - 1);
    txtGodina->setText(QString::number(prethodni.year()));
    dtDatum->setDate(danas);
    // Needs the month and the year already in their controls, because it reads them from there.
    MesecIzmenjen();
    txtRegres->setText(QStringLiteral("0"));
    txtTopliObrok->setText(QStringLiteral("0"));
    chkTopliObrokUracunat->setChecked(true);
    chkBezNeta->setChecked(false);
}

// The stored values after the month and the year, so they win over the month's figures.
void F_Obracuni_Plata_Det::procitajObracun() {
    obracun_.Vidi(Op_Id);
    const RecordSet& rs = obracun_.rsJedno;
    // A run that is not found leaves the controls as they were.
    if (!rs.IsOpen() || rs.Eof()) return;
    const ObracunPlata z = zapis::izReda(rs, kObracunPlata);
    const QDate m = z.mesec.date();
    // Without a valid stored month the list falls back to January and the year stays blank, which
    // proveri then refuses until a year is typed.
    cmbMesec->setCurrentIndex(m.isValid() ? m.month() - 1 : 0);
    txtGodina->setText(m.isValid() ? QString::number(m.year()) : QString());
    forma::prikazi(*this, kObracunPlata, z);
}

// Five fields of the month's row; a month without one empties four and keeps the non-taxable
// amount.
void F_Obracuni_Plata_Det::MesecIzmenjen() {
    parametri_.VidiPoDatumu(godina(), mesec());
    const RecordSet& rs = parametri_.rsJedno;
    const bool ima = rs.IsOpen() && !rs.Eof();
    // kolona is the run's field to show and izvor the monthly column that supplies it. The box e
    // is used just for clearing, so it has to be the box that belongs to kolona.
    const auto postavi = [&](QLineEdit* e, const char* kolona, const char* izvor) {
        if (!ima) return e->clear();
        forma::prikaziVrednost(*this, kObracunPlata, kolona,
                               DajBrojPolja(rs.value(QLatin1String(izvor))));
    };
    postavi(txtProsecnaPlataUPrivredi, "Op_Prosecna_Plata_U_Privredi",
            "Mpoz_Prosecna_Zarada_U_Privredi");
    postavi(txtProsecnaPlataUkupna, "Op_Prosecna_Plata_Ukupna", "Mpoz_Prosecna_Zarada_U_Republici");
    postavi(txtPFC, "Op_PFC", "Mpoz_Broj_Radnih_Sati");
    postavi(txtRadnihDana, "Op_Radnih_Dana", "Mpoz_Broj_Radnih_Dana");
    if (ima) postavi(txtNeoporeziviIznos, "Op_Neoporezivi_Iznos", "Mpoz_Neoporezivi_Iznos");
}

// The grid works on a copy of rsNZ, so a typed amount reaches the database through zaradaIzmenjena
// and not through the set itself.
void F_Obracuni_Plata_Det::napuniZarade() {
    obracun_.IzlistajNajmanjeZarade(Op_Id);
    zarade_->postavi(forma::prepisi(obracun_.rsNZ, kPoljaZarada));
    zarade_->setIzmenljivaPolja({QStringLiteral("Nz_Iznos")});
    modRs::PostaviKolone(grdZarade, forma::koloneDokumenta(dokument::opisi(kNajmanjaZarada)));
}

// A committed cell saved at once, an emptied amount as 0.
void F_Obracuni_Plata_Det::zaradaIzmenjena(int red) {
    RecordSet r = zarade_->recordSet();
    // The changed row need not be the current one, so the local set is first moved to it by
    // bookmark.
    r.setBookmark(zarade_->bookmark(red));
    obracun_.IzmeniNajmanjuZarade(r.value(QStringLiteral("Nz_Id")).toInt(),
                                  DajBrojPolja(r.value(QStringLiteral("Nz_Iznos"))));
}

// Works through two tables and returns the first message whose condition holds, so the order of
// the entries decides what the user sees first. The second table converts text to numbers and is
// built after the first has passed.
QString F_Obracuni_Plata_Det::proveri() const {
    const auto t = [this](const QLineEdit* e) { return e->text().trimmed(); };
    const QString redBr = t(txtRedBr), dana = t(txtRadnihDana), pfc = t(txtPFC), god = t(txtGodina),
                  privreda = t(txtProsecnaPlataUPrivredi), ukupno = t(txtProsecnaPlataUkupna),
                  bod = t(txtVrednostBoda), netoBod = t(txtVrednostNetoBoda);
    const struct {
        bool pada;
        const char* poruka;
    } provere[] = {
        {!forma::izabrano(*this, kObracunPlata, "Top_Id"), "Tip niste uneli !"},
        {redBr.isEmpty(), "Redni broj niste uneli !"},
        {dana.isEmpty(), "Broj radnih dana niste uneli !"},
        {pfc.isEmpty(), "PFC niste uneli !"},
        {!jeCeo(redBr), "Redni broj niste dobro uneli !"},
        {!jeBroj(bod), "Vrednost boda nije dobro une{en !"},
        {!jeBroj(t(txtNeoporeziviIznos)), "Neoporezivi iznos nije dobro une{en !"},
        {!jeBroj(t(txtVrednostCasa)), "Vrednost ~asa nije dobro une{en !"},
        {!jeBroj(t(txtNetoOsnovica)), "Neto osnovica nije dobro une{ena !"},
        {!jeBroj(t(txtRegres)), "Regres nije dobro une{en !"},
        {!jeCeo(dana), "Broj radnih dana niste dobro uneli !"},
        {!jeCeo(pfc), "PFC niste dobro uneli !"},
        {!jeBroj(privreda) || !jeBroj(ukupno), "Prose~nu platu niste dobro uneli !"},
        {god.isEmpty(), "Godinu niste uneli !"},
        {!jeCeo(god), "Godina nije dobro une{ena !"},
        // Saved as numbers too, so refused as the others are.
        {!jeBroj(t(txtNajmanjaPlata)), "Najmanja plata nije dobro une{ena !"},
        {!jeBroj(t(txtTopliObrok)), "Topli obrok nije dobro une{en !"},
        {!jeBroj(netoBod), "Vrednost neto boda nije dobro une{en !"},
    };
    for (const auto& p : provere)
        if (p.pada) return QLatin1String(p.poruka);
    // Blanks count as 0 here: a gross value of 12.5 with a blank net value passes, 12.5 with 3 is
    // refused, and both blank pass. The averages, working days and hours must not be 0.
    const struct {
        bool pada;
        const char* poruka;
    } vrednosti[] = {
        {broj(bod) > 0 && broj(netoBod) > 0, "Vrednost boda je ili bruto ili neto !"},
        {broj(privreda) == 0, "Prose~nu platu niste uneli !"},
        {broj(ukupno) == 0, "Prose~nu platu niste uneli !"},
        {broj(dana) == 0, "Broj radnih dana niste uneli !"},
        {broj(pfc) == 0, "Pun fond ~asova niste uneli !"},
    };
    for (const auto& p : vrednosti)
        if (p.pada) return QLatin1String(p.poruka);
    return {};
}

void F_Obracuni_Plata_Det::Snimi() {
    const QString greska = proveri();
    if (!greska.isEmpty()) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovObracuna, greska);
        return;
    }
    // Looked up again because a stored run whose month was not touched has had no lookup in this
    // dialog.
    parametri_.VidiPoDatumu(godina(), mesec());
    const RecordSet& mp = parametri_.rsJedno;
    if (!mp.IsOpen() || mp.Eof() ||
        DajBrojPolja(mp.value(QStringLiteral("Mpoz_Minimalna_Osnovica"))) == 0) {
        modOpsti::PrikaziPoruku(
            4, 4, QStringLiteral("Obra~un plata"),
            QStringLiteral("Minimalna osnovica nije uneta u mese~ne parametre!") +
                QStringLiteral(" Bilo bi dobro da sada odustanete i unesete mese~ne parametre!"));
        // The missing base is a warning, not a bar. "Da" means giving up the save: the dialog
        // stays open with everything typed, and another answer goes on to save.
        if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Obra~un"),
                                    QStringLiteral("@elite li da odustanete?")) ==
            modOpsti::IzlazDa)
            return;
    }
    ObracunPlata z;
    forma::procitaj(*this, kObracunPlata, z);
    // The run's month is stored as its first day at midnight, so May 2024 becomes 1 May 2024
    // 00:00. It is set after procitaj so that the two controls decide it.
    z.mesec = QDate(godina(), mesec(), 1).startOfDay();
    if (!dtpDatumIsplate->vrednost().isValid()) z.datumIsplate = QDateTime();
    // View mode matches neither branch, so nothing is written. A failed save returns with the
    // dialog open and the input kept.
    if (EditMod == 2) {
        const int id = obracun_.Dodaj(z);
        if (id <= 0)
            return modOpsti::PrikaziGresku(kNaslovObracuna, QStringLiteral("Greska pri unosu"));
        // Both are set before Procitaj, which chooses its branch by them. Procitaj in turn has to
        // make the wages tab visible before it is selected below.
        Op_Id = id;
        EditMod = 1;
        Procitaj();
        zapamtiPolja();
        SSTab1->setCurrentIndex(1);
    } else if (EditMod == 1) {
        if (!obracun_.Izmeni(Op_Id, z))
            return modOpsti::PrikaziGresku(kNaslovObracuna, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel
