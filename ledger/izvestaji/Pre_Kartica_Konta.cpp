/*
 * Shows the card of one account from a state kept in two labels: the Tag properties of lblKonto
 * and lblOj hold the ids, their texts the captions that go to print. Choosing an account or a unit
 * changes a label and then calls Osvezi, which reads the ids, the dates and the date basis and
 * hands the rows of KarticaKonta to the grid. Printing one card uses the rows shown. Printing the
 * cards of all units drives the same labels and Osvezi once per unit, so the screen itself steps
 * through the units.
 */
#include "ledger/izvestaji/Pre_Kartica_Konta.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/izvestaji/rptKartica_Konta.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace zorel {

using namespace ledger::izvestaji;

namespace {
// Used for the empty grid at opening and for every rebuild, so the layout does not depend on
// whether an account is chosen.
const modRs::KoloneGrida kKolonePreKarticaKonta = {
    {QStringLiteral("ZKN_RED_BR"), QStringLiteral("Nalog"), 700},
    {QStringLiteral("DOK_OZNAKA"), QStringLiteral("Dok"), 600},
    {QStringLiteral("ZKN_BR_DOK"), QStringLiteral("Br.dok"), 1100},
    {QStringLiteral("ZKN_DAT_DOK"), QStringLiteral("Dat. dok."), 900, true,
     modRs::Poravnanje::Opste, QStringLiteral("dd.mm.yy")},
    {QStringLiteral("ZKN_DAT_KNJ"), QStringLiteral("Dat. knj."), 900, true,
     modRs::Poravnanje::Opste, QStringLiteral("dd.mm.yy")},
    {QStringLiteral("Pl_Stara_Sifra"), QStringLiteral("PL"), 900},
    {QStringLiteral("Oj_Sifra"), QStringLiteral("OJ"), 700},
    {QStringLiteral("Skn_Napomena"), QStringLiteral("Napomena"), 3500},
    {QStringLiteral("SKN_DUGUJE"), QStringLiteral("Duguje"), 1300, true, modRs::Poravnanje::Desno,
     QStringLiteral("##,##0.00")},
    {QStringLiteral("SKN_POTRAZUJE"), QStringLiteral("Potra`uje"), 1300, true,
     modRs::Poravnanje::Desno, QStringLiteral("##,##0.00")},
    {QStringLiteral("SALDO"), QStringLiteral("Saldo"), 1300, true, modRs::Poravnanje::Desno,
     QStringLiteral("##,##0.00")},
};
// Follows the short date format of the system and serves only the report headings; the date
// columns of the grid have their own mask.
QString kratakDatum(const QDate& d) { return QLocale::system().toString(d, QLocale::ShortFormat); }
}  // namespace

Pre_Kartica_Konta::Pre_Kartica_Konta(QWidget* parent)
    : EkranIzvestaja("Pre_Kartica_Konta", " Kartica konta", "Z_Grid", parent) {
    dtpOd = datum("dtpOd");
    dtpDo = datum("dtpDo");
    periodTekuceGodine(dtpOd, dtpDo);
    optDatumDokumenta = new QRadioButton(QStringLiteral("Dat. dok"), this);
    optDatumDokumenta->setObjectName(QStringLiteral("optDatumDokumenta"));
    optDatumKnjizenja = new QRadioButton(QStringLiteral("Dat. knj"), this);
    optDatumKnjizenja->setObjectName(QStringLiteral("optDatumKnjizenja"));
    // The posting date is the default. The queries are passed the state of optDatumDokumenta, so
    // false there means the posting date.
    optDatumKnjizenja->setChecked(true);
    lblKonto = labela("lblKonto", "");
    lblOj = labela("lblOj", "");
    QPushButton* cmdKonto = dugme("cmdKonto", "...");
    QPushButton* cmdOj = dugme("cmdOj", "...");
    QPushButton* cmdOsvezi = dugme("cmdOsvezi", "Osve`i");
    QPushButton* command1 = dugme("Command1", "[tampa");
    QPushButton* cmdExcel = dugme("cmdExcel", "U Excel");
    QPushButton* command2 = dugme("Command2", "Izlaz");

    auto* g = new QGridLayout(this);
    g->addWidget(labela("lblOd", "Od:"), 0, 0);
    g->addWidget(dtpOd, 0, 1);
    g->addWidget(labela("lblDo", "Do:"), 0, 2);
    g->addWidget(dtpDo, 0, 3);
    g->addWidget(optDatumDokumenta, 0, 4);
    g->addWidget(optDatumKnjizenja, 0, 5);
    g->addWidget(labela("lblKontoNaslov", "Konto:"), 1, 0);
    g->addWidget(cmdKonto, 1, 1);
    g->addWidget(lblKonto, 1, 2, 1, 4);
    g->addWidget(labela("lblOjNaslov", "OJ:"), 2, 0);
    g->addWidget(cmdOj, 2, 1);
    g->addWidget(lblOj, 2, 2, 1, 4);
    g->addWidget(grid(), 3, 0, 1, 7);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdOsvezi, command1, cmdExcel}) dugmad->addWidget(b);
    dugmad->addStretch();
    dugmad->addWidget(command2);
    g->addLayout(dugmad, 4, 0, 1, 7);
    g->setRowStretch(3, 1);
    resize(1000, 600);
    // Asks for account 0 so that the grid gets its columns before an account is chosen. The empty
    // function at the end means that no question is asked while the screen opens.
    prikazi(KarticaKonta(0, 0, dtpOd->date(), dtpDo->date(), false, {}), kKolonePreKarticaKonta);

    connect(cmdKonto, &QPushButton::clicked, this, &Pre_Kartica_Konta::cmdKonto_Click);
    connect(cmdOj, &QPushButton::clicked, this, &Pre_Kartica_Konta::cmdOj_Click);
    // The lambda is needed because clicked carries a bool of its own. Connected directly, Osvezi
    // would take that checked state, false for a plain button, as blnPitatiZaDonos and never ask.
    connect(cmdOsvezi, &QPushButton::clicked, this, [this] { Osvezi(true); });
    connect(command1, &QPushButton::clicked, this, &Pre_Kartica_Konta::Command1_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &Pre_Kartica_Konta::cmdExcel_Click);
    connect(command2, &QPushButton::clicked, this, &QWidget::close);
}

// A label without a Tag gives 0, which counts as no account; the same holds for the unit in ojId.
int Pre_Kartica_Konta::konId() const { return lblKonto->property("Tag").toInt(); }
int Pre_Kartica_Konta::ojId() const { return lblOj->property("Tag").toInt(); }

// Without an account it returns before touching the grid, so the rows shown stay. The question
// about the amount brought forward is passed as a function, which leaves it to KarticaKonta
// whether and when to ask.
void Pre_Kartica_Konta::Osvezi(bool blnPitatiZaDonos) {
    if (konId() <= 0) return;
    const auto pitaj = [] {
        return modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Kartica"),
                                       QStringLiteral("@elite li da se prika`e DONOS?")) ==
               modOpsti::IzlazDa;
    };
    // With blnPitatiZaDonos false an empty std::function goes in place of the question. The print
    // loop over the units needs this, or it could stop at a message for each unit.
    prikazi(
        KarticaKonta(konId(), ojId(), dtpOd->date(), dtpDo->date(), optDatumDokumenta->isChecked(),
                     blnPitatiZaDonos ? std::function<bool()>(pitaj) : std::function<bool()>()),
        kKolonePreKarticaKonta);
}

void Pre_Kartica_Konta::cmdKonto_Click() {
    IzborOkvir izbor(F_Konta_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // The choice comes back in properties of the dialog. Closed without a choice, Kon_Id reads as
    // 0, the previous account stays, and the card is still rebuilt below.
    if (const int konId = izbor.property("Kon_Id").toInt(); konId > 0) {
        lblKonto->setProperty("Tag", konId);
        lblKonto->setText(izbor.property("Kon_Konto").toString() + QLatin1Char(':') +
                          izbor.property("Kon_Naziv").toString());
    }
    Osvezi(true);
}

void Pre_Kartica_Konta::postaviOj(int id, const QString& natpis) {
    // An invalid QVariant removes the dynamic property, so ojId() returns 0 again and the card
    // covers all units.
    lblOj->setProperty("Tag", id > 0 ? QVariant(id) : QVariant());
    lblOj->setText(natpis);
}

// Works as a switch: with a unit set, the click removes it; without one, it opens the choice. Both
// ways end in a rebuild of the card.
void Pre_Kartica_Konta::cmdOj_Click() {
    if (ojId() > 0) {
        postaviOj(0, QString());
    } else {
        F_OJ_Izbor izbor(this);
        Modalno::PrikaziModalno(&izbor);
        const int id = izbor.property("Oj_Id").toInt();
        if (id > 0)
            postaviOj(id, izbor.property("Oj_Sifra").toString() + QStringLiteral(" : ") +
                              izbor.property("Oj_Naziv").toString());
    }
    Osvezi(true);
}

// One card to the viewer, or (direktno) to the printer without a dialog.
void Pre_Kartica_Konta::stampaj(bool direktno) {
    rptKartica_Konta::Postavke p;
    p.txtNaslov = QStringLiteral("Kartica konta ");
    p.txtKonto = QStringLiteral("Konto: ") + uYu(lblKonto->text());
    p.txtOd = kratakDatum(dtpOd->date());
    p.txtDo = kratakDatum(dtpDo->date());
    // The unit line is filled only when a unit is set, so a card of the whole account prints
    // without it.
    if (ojId() > 0) p.txtOJ = QStringLiteral("OJ: ") + uYu(lblOj->text());
    p.firma = DajPodatkeFirme();
    if (direktno)
        rptKartica_Konta::Stampaj(p, redovi());
    else
        rptKartica_Konta::Prikazi(p, redovi());
}

void Pre_Kartica_Konta::Command1_Click() {
    // Held by reference because the dialog leaves its answer in the same object: lngOpcija is read
    // from it after Prikazi. Any value other than 1 or 2 prints nothing.
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = QStringLiteral("Kompletna kartica");
    o.strNaziv2 = QStringLiteral("SVE kartice po organizacionim jedinicama");
    izbori::Prikazi(o);
    if (o.lngOpcija == 1) {
        if (redovi().RecordCount() == 0) return;
        stampaj(false);
        activateWindow();
        naPoslednjiRed();
    } else if (o.lngOpcija == 2) {
        if (konId() <= 0) return;
        // Only the end date is passed, so the list of units does not depend on the start of the
        // period. Whether a unit has anything to print is decided below from its own card.
        RecordSet jedinice =
            JediniceKartice(konId(), dtpDo->date(), optDatumDokumenta->isChecked());
        if (jedinice.IsOpen())
            for (jedinice.MoveFirst(); !jedinice.Eof(); jedinice.MoveNext()) {
                // The unit must be set before Osvezi, which reads it from lblOj, and stampaj takes
                // the heading from the same label. For Oj_Id 4 the Tag becomes 4, ojId() returns
                // 4, and both the rows and the heading belong to unit 4.
                postaviOj(jedinice.value(QStringLiteral("Oj_Id")).toInt(),
                          jedinice.value(QStringLiteral("Oj_Sifra")).toString() + QLatin1Char(' ') +
                              jedinice.value(QStringLiteral("Oj_Naziv")).toString());
                Osvezi(false);
                // Units whose card comes out empty are skipped; the others go straight to the
                // printer, without a viewer for each.
                if (redovi().RecordCount() > 0) stampaj(true);
            }
        // The loop leaves the last unit in the label. It is cleared and the card of the whole
        // account is loaded again, so a unit chosen before printing is not restored.
        postaviOj(0, QString());
        Osvezi(true);
    }
}

void Pre_Kartica_Konta::cmdExcel_Click() {
    RecordSet labele = modStampa::NoviRsLabele();
    int rbr = 1;
    // The number moves on only if this row is written: with an account the period starts at 2,
    // without one at 1.
    if (konId() > 0) labele.dodajRed({rbr++, QStringLiteral("Konto:"), lblKonto->text()});
    dodajPeriod(labele, rbr, dtpOd->date(), dtpDo->date());
    labele.zavrsiUcitavanje();
    try {
        modExcel::IzveziListu(grid(), QStringLiteral("Kartica konta"), labele);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("Pre_Kartica_Konta"),
                                QStringLiteral("cmdExcel_Click"));
    }
    // Stands after the catch, so the grid returns to the first row even when the export fails.
    naPrviRed();
}

}  // namespace zorel
