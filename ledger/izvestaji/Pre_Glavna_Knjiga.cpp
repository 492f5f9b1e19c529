/*
 * Works in two stages: Ucitaj builds a condition from the dates, the date basis and the voucher
 * type and keeps the result in svi_; Filtriraj then derives the shown rows from svi_ and the eight
 * totals from the shown rows. The level boxes and the account range call Filtriraj alone, so they
 * act without a new load. The voucher type lives in the Tag property of lblTkn, which tknId reads
 * back. Printing, Excel and the account card take what is on the screen, not svi_.
 */
#include "ledger/izvestaji/Pre_Glavna_Knjiga.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ledger/izvestaji/GlavnaKnjiga.h"
#include "ledger/izvestaji/OtvaranjeKartica.h"
#include "ledger/izvestaji/rptGlavna_Knjiga.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/F_Tipovi_Knjiznih_Naloga_Izbor.h"
#include "ledger/nalozi/RedBilansa.h"
#include "ui/forma/ListaProxy.h"
#include "ui/izvoz/modExcel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace zorel {

using namespace ledger::izvestaji;

namespace {
const QString kNaslov = QStringLiteral("Glavna knjiga");
const QString kIznos = QStringLiteral("#,##0.00");

// The caption is decoded as UTF-8 because "Potražuje" holds a letter outside ASCII; QLatin1String,
// which is enough for the field name, would garble it.
modRs::KolonaGrida iznosPreGlavnaKnjiga(const char* polje, const char* naslov) {
    return {QLatin1String(polje),
            QString::fromUtf8(naslov),
            1300,
            true,
            modRs::Poravnanje::Desno,
            kIznos};
}
const modRs::KoloneGrida kKolone = {
    {QStringLiteral("KON_KONTO"), QStringLiteral("Konto"), 900},
    {QStringLiteral("KON_NAZIV"), QStringLiteral("Naziv konta"), 3000},
    iznosPreGlavnaKnjiga("PS_DUGUJE", "Ps           Duguje"),
    iznosPreGlavnaKnjiga("PS_POTRAZUJE", "Ps            Potražuje"),
    iznosPreGlavnaKnjiga("PROM_DUGUJE", "Promet   Duguje"),
    iznosPreGlavnaKnjiga("PROM_POTRAZUJE", "Promet Potražuje"),
    iznosPreGlavnaKnjiga("UKU_DUGUJE", "Ukupno   Duguje"),
    iznosPreGlavnaKnjiga("UKU_POTRAZUJE", "Ukupno Potražuje"),
    iznosPreGlavnaKnjiga("SALDO_DUGUJE", "Saldo  Duguje"),
    iznosPreGlavnaKnjiga("SALDO_POTRAZUJE", "Saldo   Potražuje"),
};
// The locale is fixed to Serbian in Latin script, so the totals look the same whatever the system
// settings are: 1234.5 gives "1.234,50".
QString tekstIznosa(double x) {
    return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia).toString(x, 'f', 2);
}
}  // namespace

Pre_Glavna_Knjiga::Pre_Glavna_Knjiga(QWidget* parent)
    : EkranIzvestaja("Pre_Glavna_Knjiga", " Glavna knjiga", "Z_Grid", parent) {
    dtpOd = datum("dtpOd");
    dtpDo = datum("dtpDo");
    periodTekuceGodine(dtpOd, dtpDo);
    optDatumDokumenta = new QRadioButton(QStringLiteral("Dat.dok"), this);
    optDatumDokumenta->setObjectName(QStringLiteral("optDatumDokumenta"));
    optDatumKnjizenja = new QRadioButton(QStringLiteral("Dat.knj"), this);
    optDatumKnjizenja->setObjectName(QStringLiteral("optDatumKnjizenja"));
    // Both radio buttons have this screen as parent, so Qt makes them exclusive. Ucitaj therefore
    // needs to ask only optDatumKnjizenja: unchecked means the document date.
    optDatumKnjizenja->setChecked(true);
    txtOd = polje("txtOd");
    txtDo = polje("txtDo");
    lblTkn = labela("lblTkn", "");
    // Tag "0" stands for no voucher type chosen; cmdTkn_Click puts the same value back when it
    // clears the choice.
    lblTkn->setProperty("Tag", QStringLiteral("0"));
    QPushButton* cmdTkn = dugme("cmdTkn", "...");
    QPushButton* cmdOsvezi = dugme("cmdOsvezi", "Osve`i");
    QPushButton* cmdKartica = dugme("cmdKartica", "Kartica konta");
    QPushButton* cmdStampa = dugme("cmdStampa", "[tampa");
    QPushButton* command3 = dugme("Command3", "Excel");
    QPushButton* cmdIzlaz = dugme("cmdIzlaz", "Izlaz");

    auto* g = new QGridLayout(this);
    g->addWidget(labela("lblOd", "Od:"), 0, 0);
    g->addWidget(dtpOd, 0, 1);
    g->addWidget(labela("lblDo", "Do:"), 0, 2);
    g->addWidget(dtpDo, 0, 3);
    g->addWidget(optDatumDokumenta, 0, 4);
    g->addWidget(optDatumKnjizenja, 0, 5);
    auto* konto = new QFrame(this);
    konto->setObjectName(QStringLiteral("frmKonto"));
    auto* k = new QHBoxLayout(konto);
    k->addWidget(labela("lblKonto", "Konto"));
    k->addWidget(labela("lblKontoOd", "Od:"));
    k->addWidget(txtOd);
    k->addWidget(labela("lblKontoDo", "Do:"));
    k->addWidget(txtDo);
    g->addWidget(konto, 1, 0, 1, 4);
    auto* nivoi = new QHBoxLayout;
    nivoi->addWidget(labela("lblNivoi", "1    2    3   4    5   6   7   8"));
    for (int i = 0; i < 8; ++i) {
        chkPoz[i] = new QCheckBox(this);
        chkPoz[i]->setObjectName(QStringLiteral("chkPoz%1").arg(i));
        nivoi->addWidget(chkPoz[i]);
        // The signal is clicked, not toggled, so only the user's own click filters. A setChecked
        // in code stays silent, and cmdOsvezi_Click relies on that and calls Filtriraj itself.
        connect(chkPoz[i], &QCheckBox::clicked, this, &Pre_Glavna_Knjiga::Filtriraj);
    }
    g->addLayout(nivoi, 1, 4, 1, 3);
    g->addWidget(labela("lblTip", "Tip:"), 2, 0);
    g->addWidget(cmdTkn, 2, 1);
    g->addWidget(lblTkn, 2, 2, 1, 3);
    g->addWidget(grid(), 3, 0, 1, 7);
    auto* frmSume = new QFrame(this);
    frmSume->setObjectName(QStringLiteral("frmSume"));
    auto* sl = new QHBoxLayout(frmSume);
    sl->addStretch();
    for (int i = 0; i < 8; ++i) {
        lblSum[i] = labela("lblSum", "");
        // Replaces the common name given by labela with a numbered one. These names count from 1
        // (lblSum1 to lblSum8), while those of the level boxes count from 0 (chkPoz0 to chkPoz7).
        lblSum[i]->setObjectName(QStringLiteral("lblSum%1").arg(i + 1));
        // Ties label i to the amount field at place i of kIznosi. Filtriraj fills the labels by
        // the same index, so the order of kIznosi and that of GlavnaKnjiga::Sume must agree.
        lblSum[i]->setProperty("DataField", QLatin1String(RedBilansa::kIznosi[i]));
        lblSum[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sl->addWidget(lblSum[i]);
    }
    g->addWidget(frmSume, 4, 0, 1, 7);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdOsvezi, cmdKartica, cmdStampa, command3}) dugmad->addWidget(b);
    dugmad->addStretch();
    dugmad->addWidget(cmdIzlaz);
    g->addLayout(dugmad, 5, 0, 1, 7);
    g->setRowStretch(3, 1);
    resize(1200, 650);

    connect(txtOd, &QLineEdit::textChanged, this, &Pre_Glavna_Knjiga::Filtriraj);
    connect(txtDo, &QLineEdit::textChanged, this, &Pre_Glavna_Knjiga::Filtriraj);
    connect(cmdTkn, &QPushButton::clicked, this, &Pre_Glavna_Knjiga::cmdTkn_Click);
    connect(cmdOsvezi, &QPushButton::clicked, this, &Pre_Glavna_Knjiga::cmdOsvezi_Click);
    connect(cmdKartica, &QPushButton::clicked, this, &Pre_Glavna_Knjiga::cmdKartica_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &Pre_Glavna_Knjiga::cmdStampa_Click);
    connect(command3, &QPushButton::clicked, this, &Pre_Glavna_Knjiga::Command3_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
    // Must stay last: the load reads the dates, the radio button and the Tag of lblTkn, and the
    // filter it ends with reads the level boxes and the range and writes all eight total labels.
    Ucitaj();
}

// A Tag that is missing or not a number gives 0, the same as no type chosen.
int Pre_Glavna_Knjiga::tknId() const { return lblTkn->property("Tag").toInt(); }

// Ends in Filtriraj on success and on failure alike, so the grid and the totals always follow
// svi_.
void Pre_Glavna_Knjiga::Ucitaj() {
    try {
        GlavnaKnjiga::Uslov u{
            dtpOd->date(), dtpDo->date(), optDatumKnjizenja->isChecked(), tknId(),
            sesija().strVrstaDelatnosti.compare(QLatin1String("BREM"), Qt::CaseInsensitive) == 0};
        svi_ = GlavnaKnjiga::Redovi(GlavnaKnjiga::IzborKonta(u));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("Pre_Glavna_Knjiga"), QStringLiteral("Ucitaj"));
        // After a failed load svi_ becomes an empty set of the same kind of rows, so rows of an
        // earlier period do not stay on the screen under the new dates.
        svi_ = RedBilansa::Novi();
        svi_.zavrsiUcitavanje();
    }
    Filtriraj();
}

void Pre_Glavna_Knjiga::Filtriraj() {
    GlavnaKnjiga::Filter f;
    // Index 0 belongs to the box under the figure 1, so ticking only the third box sets nivoi[2].
    for (int i = 0; i < 8; ++i) f.nivoi[i] = chkPoz[i]->isChecked();
    f.od = txtOd->text();
    f.doKonta = txtDo->text();
    prikazi(GlavnaKnjiga::Filtriraj(svi_, f), kKolone);
    // The totals are taken from redovi(), the rows just handed to prikazi. Computed before that
    // call they would belong to the previous filter.
    const std::array<double, 8> z = GlavnaKnjiga::Sume(redovi());
    for (int i = 0; i < 8; ++i) lblSum[i]->setText(tekstIznosa(z[i]));
}

// Returns the label texts, not numbers, so the printed report carries the same formatted totals as
// the screen.
std::array<QString, 8> Pre_Glavna_Knjiga::sume() const {
    std::array<QString, 8> s;
    for (int i = 0; i < 8; ++i) s[i] = lblSum[i]->text();
    return s;
}

// Loads with all level boxes cleared, then ticks the first one and filters again, so the user ends
// on level 1. The account range and the voucher type stay as they were.
void Pre_Glavna_Knjiga::cmdOsvezi_Click() {
    for (QCheckBox* c : chkPoz) c->setChecked(false);
    Ucitaj();
    // This emits no clicked signal, hence the explicit Filtriraj after it.
    chkPoz[0]->setChecked(true);
    Filtriraj();
    modOpsti::PrikaziPoruku(2, 2, kNaslov, QStringLiteral("Osve`avanje izvr{eno"));
}

void Pre_Glavna_Knjiga::cmdKartica_Click() {
    const QModelIndex i = grid()->currentIndex();
    if (redovi().RecordCount() == 0 || !i.isValid()) return;
    const int iK = redovi().indeksPolja(QStringLiteral("KON_KONTO"));
    const int iN = redovi().indeksPolja(QStringLiteral("KON_NAZIV"));
    // The row number comes from the grid, so the cell is also read through the grid and not from
    // the position of the recordset.
    const QString konto = lista::Vrednost(grid(), i.row(), iK).toString().trimmed();
    clsKonta k;
    const int id = k.DajId(konto);
    if (id == 0) return;  // reported
    // A negative id means that the code of the row is not in the chart of accounts, so there is no
    // card to open and the user only gets a message. An id of 0 has already left above without a
    // second message.
    if (id < 0)
        return void(modOpsti::PrikaziPoruku(
            2, 2, QStringLiteral("Kartica konta"),
            QStringLiteral(
                "Odabrani konto predstavlja subanalitiku i ne postoji u kontnom planu.")));
    OtvaranjeKartica::KarticaKonta(id, konto, lista::Vrednost(grid(), i.row(), iN).toString());
}

// Prints a copy of the shown rows, since the account names have to be converted for the report
// while the rows behind the grid must keep their text.
void Pre_Glavna_Knjiga::cmdStampa_Click() {
    RecordSet rs = redovi().Clone();
    RecordSet kopija = RedBilansa::Novi();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QVector<QVariant> red(rs.FieldCount());
        for (int i = 0; i < red.size(); ++i) red[i] = rs.value(i);
        // Field 1 is taken to be the account name. If the field order of RedBilansa changes, this
        // index has to change with it.
        red[1] = uYu(rs.value(1).toString());
        kopija.dodajRed(std::move(red));
    }
    // Closes the filling of the copy; it comes after the last dodajRed and before the report reads
    // the rows.
    kopija.zavrsiUcitavanje();
    rptGlavna_Knjiga::Postavke p;
    p.sume = sume();
    p.txtRazdoblje = QStringLiteral("Za razdoblje od: ") + datumTekst(dtpOd->date()) +
                     QStringLiteral(" do: ") + datumTekst(dtpDo->date());
    p.firma = DajPodatkeFirme();
    rptGlavna_Knjiga::Prikazi(p, kopija);
    activateWindow();
}

void Pre_Glavna_Knjiga::Command3_Click() {
    try {
        modExcel::IzveziListu(grid(), kNaslov);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("Pre_Glavna_Knjiga"),
                                QStringLiteral("Command3_Click"));
    }
}

// The button works as a switch: with a type chosen, a click only removes it, and the next click
// opens the choice. A choice ended without an id leaves the label untouched.
void Pre_Glavna_Knjiga::cmdTkn_Click() {
    if (tknId() > 0) {
        lblTkn->setProperty("Tag", QStringLiteral("0"));
        lblTkn->clear();
        return;
    }
    const IzabraniTip t = IzaberiTipNaloga(this);
    if (t.id <= 0) return;
    lblTkn->setProperty("Tag", QString::number(t.id));
    lblTkn->setText(modFont::ZaPrikaz(t.naziv));
}

}  // namespace zorel
