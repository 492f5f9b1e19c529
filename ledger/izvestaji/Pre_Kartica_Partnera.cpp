/*
 * One base screen serves the cards of legal and of natural persons; pravnoLice_ chooses the query,
 * the columns, the captions and the partner dialog. Osvezi loads the whole card of the partner
 * into sve_, and PrimeniPrefiks shows the part of it that matches the account prefix. A change of
 * partner or date loads again, while typing a prefix only filters sve_. The derived screens add
 * the printing, and the one for legal persons also the Excel export.
 */
#include "ledger/izvestaji/Pre_Kartica_Partnera.h"

#include "core/modOpsti.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/izvestaji/rptKartica_Konta.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>

namespace zorel {

using namespace ledger::izvestaji;

namespace {
// The caption is read as Latin-1, so captions passed here have to stay within it; "Potra`uje" is
// written in plain ASCII.
modRs::KolonaGrida iznosPreKarticaPartnera(const char* polje, const char* naslov) {
    return {QLatin1String(polje),     QLatin1String(naslov),      1200, true,
            modRs::Poravnanje::Desno, QStringLiteral("##,##0.00")};
}
// Legal persons get 12 columns: both dates and, at the end, the note. Natural persons get 10, with
// the document date alone, captioned "Datum" and shown with a four-digit year.
modRs::KoloneGrida kolone(bool pravnoLice) {
    modRs::KoloneGrida k{{QStringLiteral("ZKN_RED_BR"), QStringLiteral("Br"), 600},
                         {QStringLiteral("DOK_OZNAKA"), QStringLiteral("Dok"), 600},
                         {QStringLiteral("ZKN_BR_DOK"), QStringLiteral("Br. dok."), 1100}};
    if (pravnoLice) {
        k.push_back({QStringLiteral("ZKN_DAT_DOK"), QStringLiteral("Datum dok."), 900, true,
                     modRs::Poravnanje::Opste, QStringLiteral("dd.mm.yy")});
        k.push_back({QStringLiteral("ZKN_DAT_KNJ"), QStringLiteral("Datum knj."), 900, true,
                     modRs::Poravnanje::Opste, QStringLiteral("dd.mm.yy")});
    } else {
        k.push_back({QStringLiteral("ZKN_DAT_DOK"), QStringLiteral("Datum"), 1000, true,
                     modRs::Poravnanje::Opste, QStringLiteral("dd.mm.yyyy")});
    }
    // Appended after the dates and before the note, because the order in the list is the order in
    // the grid.
    k += {{QStringLiteral("KON_KONTO"), QStringLiteral("Konto"), 900},
          iznosPreKarticaPartnera("SKN_DUGUJE", "Duguje"),
          iznosPreKarticaPartnera("SKN_POTRAZUJE", "Potra`uje"),
          iznosPreKarticaPartnera("DUG_KUM", "Dug (kum)"),
          iznosPreKarticaPartnera("POT_KUM", "Pot (kum)"),
          iznosPreKarticaPartnera("SALDO", "Saldo")};
    if (pravnoLice) k.push_back({QStringLiteral("Skn_Napomena"), QStringLiteral("Napomena"), 3000});
    return k;
}
QString kratakDatumPreKarticaPartnera(const QDate& d) {
    return QLocale::system().toString(d, QLocale::ShortFormat);
}
}  // namespace

KarticaPartneraOkvir::KarticaPartneraOkvir(const char* ime, const char* naslov, bool pravnoLice,
                                           QWidget* parent)
    : EkranIzvestaja(ime, naslov, "S_Grid", parent), pravnoLice_(pravnoLice) {
    dtpOd = datum("dtpOd");
    dtpDo = datum("dtpDo");
    periodTekuceGodine(dtpOd, dtpDo);
    txtKonto = polje("txtKonto");
    lblPar = labela("lblPar", "");
    QPushButton* cmdPar = dugme("cmdPar", "...");
    QPushButton* command1 = dugme("Command1", pravnoLice ? "[tampa" : "");
    QPushButton* command2 = dugme("Command2", pravnoLice ? "Izlaz" : "");

    auto* g = new QGridLayout(this);
    g->addWidget(labela("lblParNaslov", pravnoLice ? "Pravno lice:" : "Fizičko lice:"), 0, 0);
    g->addWidget(cmdPar, 0, 1);
    g->addWidget(lblPar, 0, 2, 1, 3);
    g->addWidget(labela("lblKonto", "Konto:"), 1, 0);
    g->addWidget(txtKonto, 1, 1);
    g->addWidget(labela("lblOd", "Od:"), 1, 2);
    g->addWidget(dtpOd, 1, 3);
    g->addWidget(labela("lblDo", "Do:"), 1, 4);
    g->addWidget(dtpDo, 1, 5);
    g->addWidget(grid(), 2, 0, 1, 7);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(command1);
    // Only the screen for legal persons has this button, so cmdExcel_Click is never reached from
    // the other one.
    if (pravnoLice) {
        QPushButton* cmdExcel = dugme("cmdExcel", "Excel");
        dugmad->addWidget(cmdExcel);
        connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
    }
    dugmad->addStretch();
    dugmad->addWidget(command2);
    g->addLayout(dugmad, 3, 0, 1, 7);
    g->setRowStretch(2, 1);
    resize(1000, 600);
    // Loads partner 0 to give the grid its columns. It calls prikazi directly because
    // PrimeniPrefiks returns early for legal persons without a partner and would leave the grid
    // without columns.
    sve_ = pravnoLice ? KarticaPartnera(0, dtpOd->date(), dtpDo->date())
                      : KarticaFL(0, dtpOd->date(), dtpDo->date());
    prikazi(sve_, kolone(pravnoLice));

    connect(cmdPar, &QPushButton::clicked, this, &KarticaPartneraOkvir::cmdPar_Click);
    // The call is made at the click, when the derived screen is fully built, so it reaches that
    // screen's own Command1_Click.
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2, &QPushButton::clicked, this, &QWidget::close);
    connect(txtKonto, &QLineEdit::textChanged, this, &KarticaPartneraOkvir::PrimeniPrefiks);
    // Connected only after periodTekuceGodine has set the dates, so opening the screen does not
    // load the card once per date. From here on each change of a date loads at once, without a
    // refresh button.
    connect(dtpOd, &QDateEdit::dateChanged, this, &KarticaPartneraOkvir::Osvezi);
    connect(dtpDo, &QDateEdit::dateChanged, this, &KarticaPartneraOkvir::Osvezi);
}

// Returns 0 until a partner is chosen, since the label then has no Tag.
int KarticaPartneraOkvir::partner() const { return lblPar->property("Tag").toInt(); }

void KarticaPartneraOkvir::Osvezi() {
    sve_ = pravnoLice_ ? KarticaPartnera(partner(), dtpOd->date(), dtpDo->date())
                       : KarticaFL(partner(), dtpOd->date(), dtpDo->date());
    // The new rows reach the grid through the filter, so a prefix already typed stays in force
    // after a change of partner or date.
    PrimeniPrefiks();
}

void KarticaPartneraOkvir::PrimeniPrefiks() {
    // For legal persons nothing changes on the screen until a partner is chosen. The natural
    // persons' card goes on with partner 0 as well.
    if (pravnoLice_ && partner() <= 0) return;
    // The full name is needed because the method hides the free function of the same name. It
    // starts from sve_ every time: after "20", deleting the 0 filters the whole card by "2", so
    // rows dropped before can come back.
    prikazi(ledger::izvestaji::PrimeniPrefiks(sve_, txtKonto->text()), kolone(pravnoLice_));
}

// An id below 1 means that nobody was chosen; the label keeps the previous partner and the card is
// loaded again for that one.
void KarticaPartneraOkvir::cmdPar_Click() {
    if (pravnoLice_) {
        const auto r = F_PL_Izbor::Izaberi();
        if (r.Pl_Id >= 1) {
            lblPar->setProperty("Tag", r.Pl_Id);
            lblPar->setText(r.Pl_Sifra + QLatin1Char(' ') + r.Pl_Naziv);
        }
    } else {
        const auto r = F_FL_Izbor::Izaberi();
        if (r.Fl_Id >= 1) {
            lblPar->setProperty("Tag", r.Fl_Id);
            lblPar->setText(r.FL_Sifra + QLatin1Char(' ') + r.Fl_Naziv);
        }
    }
    Osvezi();
}

Pre_Kartica_Partnera::Pre_Kartica_Partnera(QWidget* parent)
    : KarticaPartneraOkvir("Pre_Kartica_Partnera", " Kartica poslovnog partnera", true, parent) {}

void Pre_Kartica_Partnera::Command1_Click() {
    if (redovi().RecordCount() == 0) return;
    // The report of the account card is reused: the partner goes into its title and the prefix
    // into the line for the account, also when the prefix is empty.
    rptKartica_Konta::Postavke p;
    p.txtNaslov = QStringLiteral("Kartica partnera:  ") + uYu(lblPar->text());
    p.txtKonto = QStringLiteral("Prefiks konta: ") + txtKonto->text();
    p.txtOd = kratakDatumPreKarticaPartnera(dtpOd->date());
    p.txtDo = kratakDatumPreKarticaPartnera(dtpDo->date());
    p.firma = DajPodatkeFirme();
    rptKartica_Konta::Prikazi(p, redovi());
    activateWindow();
}

void Pre_Kartica_Partnera::cmdExcel_Click() {
    RecordSet labele = modStampa::NoviRsLabele();
    int rbr = 1;
    if (!lblPar->text().isEmpty())
        labele.dodajRed({rbr++, QStringLiteral("Naziv:"), lblPar->text()});
    dodajPeriod(labele, rbr, dtpOd->date(), dtpDo->date());
    labele.zavrsiUcitavanje();
    try {
        // Exports the filtered rows with the columns read back from the grid, so the sheet follows
        // the grid as it stands and not the list built by kolone.
        modExcel::IzveziListu(redovi(), modRs::Kolone(grid()),
                              QStringLiteral("Kartica poslovnog partnera"), labele);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("Pre_Kartica_Partnera"),
                                QStringLiteral("cmdExcel_Click"));
    }
    // Runs after a failed export too, since the exception is already handled above.
    naPrviRed();
}

Pre_Kartica_FL::Pre_Kartica_FL(QWidget* parent)
    : KarticaPartneraOkvir("Pre_Kartica_FL", "Kartice poslovnih partnera", false, parent) {}

void Pre_Kartica_FL::Command1_Click() {
    // With no rows there is nothing to print, and the click ends without a message.
    if (redovi().RecordCount() == 0) return;
    RecordSet labele = modStampa::NoviRsLabele();
    labele.dodajRed({1, QStringLiteral("Prefiks konta:"), txtKonto->text()});
    // The explicit QString makes the cell hold a finished string even where + yields a string
    // builder instead of a QString.
    labele.dodajRed({2, QStringLiteral("Za razdoblje: "),
                     QString(QStringLiteral("Od :") + datumTekst(dtpOd->date()) +
                             QStringLiteral(" do: ") + datumTekst(dtpDo->date()))});
    labele.zavrsiUcitavanje();
    RecordSet rs = redovi();
    modStampa::StampajListu(rs, grid(),
                            QStringLiteral("Kartica fizi~kog lica:  ") + uYu(lblPar->text()),
                            labele, QString(), true, QString(), QString(), 1);
    naPrviRed();
}

}  // namespace zorel
