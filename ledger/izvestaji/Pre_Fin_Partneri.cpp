/*
 * Shows partner balances in one frame shared by three screens: legal persons, natural persons and
 * a short form. Ucitaj reads the period into sve_, Check1_Click picks the columns and optionally
 * narrows the rows, and prikazi puts them in the grid; sums, print, Excel and the partner's card
 * then work on the rows shown. The frame's constructor loads nothing: each derived constructor
 * calls Ucitaj when its own set-up allows it. The short form also filters sve_ in memory as the
 * user types.
 */
#include "ledger/izvestaji/Pre_Fin_Partneri.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/modFont.h"
#include "ledger/izvestaji/Kartice.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UdeliKolona.h"
#include "ui/izvoz/modExcel.h"
#include "ui/prijava/F_Korisnici_Izbor.h"
#include "ui/report/modStampa.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zorel {

using namespace ledger::izvestaji;

namespace {
// All amount columns come from here, so width, alignment and number format stay the same across
// the three screens.
modRs::KolonaGrida iznos(const char* polje, const char* naslov) {
    return {QLatin1String(polje),     QLatin1String(naslov),      1300, true,
            modRs::Poravnanje::Desno, QStringLiteral("##,##0.00")};
}
modRs::KoloneGrida osamIznosa() {
    return {iznos("Duguje_PS", "Duguje PS"),         iznos("Potrazuje_PS", "Potra`uje PS"),
            iznos("Duguje_Promet", "Duguje Promet"), iznos("Potrazuje_Promet", "Potra`uje Promet "),
            iznos("Duguje_Ukupno", "Duguje Ukupno"), iznos("Potrazuje_Ukupno", "Potra`uje Ukupno "),
            iznos("Duguje_Saldo", "Duguje Saldo"),   iznos("Potrazuje_Saldo", "Potra`uje Saldo")};
}
// Comma-separated field names to be summed. They must match the fields in osamIznosa, so a renamed
// column has to be changed in both.
const QString kSumePunog = QStringLiteral(
    "Duguje_PS,Potrazuje_PS,Duguje_Promet,Potrazuje_Promet,Duguje_Ukupno,Potrazuje_Ukupno,Duguje_"
    "Saldo,Potrazuje_Saldo");
const QString kSumeKratkog = QStringLiteral("Donos,Duguje,Potrazuje,Saldo");
}  // namespace

FinStanjeOkvir::FinStanjeOkvir(const char* ime, const char* naslov, Vrsta vrsta, QWidget* parent)
    : EkranIzvestaja(ime, naslov, "Z_Grid", parent), vrsta_(vrsta) {
    dtpOd = datum("dtpOd");
    dtpDo = datum("dtpDo");
    // The dates are set before any signal is connected and before the derived constructor loads,
    // so the first load already has a period.
    periodTekuceGodine(dtpOd, dtpDo);
    txtKonto = polje("txtKonto");
    Check1 = new QCheckBox(QStringLiteral("Izdvoji samo partnere sa saldom"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    QPushButton* cmdOsvezi = dugme("cmdOsvezi", "Osve`i");
    QPushButton* cmdSuma = dugme("cmdSuma", "Suma");
    QPushButton* cmdStampa = dugme("cmdStampa", "[tampa");
    QPushButton* cmdExcel = dugme("cmdExcel", "Excel");
    QPushButton* cmdKartica = dugme("cmdKartica", "Kartica ");
    QPushButton* cmdIzlaz = dugme("cmdIzlaz", "Izlaz");

    auto* g = new QGridLayout(this);
    g->addWidget(labela("lblOd", "Od:"), 0, 0);
    g->addWidget(dtpOd, 0, 1);
    g->addWidget(labela("lblDo", "Do:"), 0, 2);
    g->addWidget(dtpDo, 0, 3);
    g->addWidget(labela("lblKonto", vrsta == Vrsta::Kratki ? "Konto:" : "Prefiks konta:"), 1, 0);
    g->addWidget(txtKonto, 1, 1);
    // These widgets exist just in the short form. They are created here so that they stand in the
    // shared layout, and Pre_Fin_Partneri_Kratki takes them over in its initializer list, which
    // runs after this constructor.
    if (vrsta == Vrsta::Kratki) {
        txtPl_ = polje("txtPl");
        lblKorisnik_ = labela("lblKorisnik", "");
        QPushButton* cmdKorisnik = dugme("cmdKorisnik", "...");
        g->addWidget(labela("lblPl", "Naziv:"), 1, 2);
        g->addWidget(txtPl_, 1, 3);
        g->addWidget(labela("lblOdgLice", "Odg. lice:"), 2, 0);
        g->addWidget(cmdKorisnik, 2, 1);
        g->addWidget(lblKorisnik_, 2, 2, 1, 2);
        // The cast relies on Vrsta::Kratki being passed by Pre_Fin_Partneri_Kratki alone; another
        // class using that kind would break it. It is evaluated on a click, when the derived
        // object is complete.
        connect(cmdKorisnik, &QPushButton::clicked, this,
                [this] { static_cast<Pre_Fin_Partneri_Kratki*>(this)->cmdKorisnik_Click(); });
    }
    g->addWidget(Check1, 3, 0, 1, 4);
    g->addWidget(grid(), 4, 0, 1, 6);
    auto* dugmad = new QHBoxLayout;
    for (QPushButton* b : {cmdOsvezi, cmdSuma, cmdStampa, cmdExcel, cmdKartica})
        dugmad->addWidget(b);
    dugmad->addStretch();
    dugmad->addWidget(cmdIzlaz);
    g->addLayout(dugmad, 5, 0, 1, 6);
    g->setRowStretch(4, 1);
    resize(1100, 600);
    sortirajKlikom();

    connect(cmdOsvezi, &QPushButton::clicked, this, &FinStanjeOkvir::Ucitaj);
    connect(cmdSuma, &QPushButton::clicked, this, &FinStanjeOkvir::cmdSuma_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &FinStanjeOkvir::cmdStampa_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &FinStanjeOkvir::cmdExcel_Click);
    connect(cmdKartica, &QPushButton::clicked, this, &FinStanjeOkvir::cmdKartica_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QCheckBox::toggled, this, &FinStanjeOkvir::Check1_Click);
    // In the two full forms the prefix is a parameter of the procedure, so each change of the text
    // reads the data again. The short form's procedure does not take the account, and its class
    // connects this box to the search in memory instead.
    if (vrsta != Vrsta::Kratki)
        connect(txtKonto, &QLineEdit::textChanged, this, &FinStanjeOkvir::Ucitaj);
}

// sve_ keeps the whole result and is not narrowed, so unticking Check1 or shortening the search
// text brings rows back without another call. Ending in Check1_Click makes a fresh load follow the
// state of the box.
void FinStanjeOkvir::Ucitaj() {
    const QDate od = dtpOd->date(), doDana = dtpDo->date();
    switch (vrsta_) {
        case Vrsta::PravnaLica:
            sve_ = FinPartneri(od, doDana, txtKonto->text());
            break;
        case Vrsta::FizickaLica:
            sve_ = FinFL(od, doDana, txtKonto->text());
            break;
        case Vrsta::Kratki:
            // While no user is chosen the label has no valid Tag, which toInt turns into 0, the
            // value for all users.
            sve_ = FinPartneriKratki(od, doDana, lblKorisnik_->property("Tag").toInt());
            break;
    }
    Check1_Click();
}

// Also called directly by Ucitaj, so it must work from the state of the box and not from a toggle.
void FinStanjeOkvir::Check1_Click() {
    // The short form has one signed balance; the full forms keep debit and credit balances in two
    // fields, and a row stays when either is not 0. A partner with 0 debit and 250 credit is kept.
    const QStringList salda =
        vrsta_ == Vrsta::Kratki
            ? QStringList{QStringLiteral("Saldo")}
            : QStringList{QStringLiteral("Duguje_Saldo"), QStringLiteral("Potrazuje_Saldo")};
    modRs::KoloneGrida k;
    if (vrsta_ == Vrsta::FizickaLica)
        k = {{QStringLiteral("FL_SIFRA"), QStringLiteral("[ifra"), 900},
             {QStringLiteral("FL_NAZIV"), QStringLiteral("Naziv"), 3000}};
    else
        k = {{QStringLiteral("PL_SIFRA"), QStringLiteral("[ifra"), 900},
             {QStringLiteral("PL_NAZIV"), QStringLiteral("Naziv"), 3000}};
    if (vrsta_ == Vrsta::Kratki)
        k += {{QStringLiteral("Kon_Konto"), QStringLiteral("Konto"), 900},
              iznos("Donos", "Donos"),
              iznos("Duguje", "Duguje"),
              iznos("Potrazuje", "Potra`uje"),
              iznos("Saldo", "Saldo")};
    else
        k += osamIznosa();
    prikazi(Check1->isChecked() ? SaSaldom(sve_, salda) : sve_, k);
    // Kept for the short form's Pretrazi, which shows its rows under the same columns.
    kolone_ = k;
}

void FinStanjeOkvir::cmdSuma_Click() {
    if (redovi().RecordCount() == 0) return;
    modRs::PrikaziSume(redovi(), grid(), vrsta_ == Vrsta::Kratki ? kSumeKratkog : kSumePunog,
                       false);
    naPrviRed();
}

// Heading lines for print and Excel, numbered by rbr. With "204" typed the first line is "Prefiks
// konta:" with "204_" (plain "204" for natural persons) and the period gets number 2; with no text
// the period gets number 1.
RecordSet FinStanjeOkvir::labele() const {
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 1;
    if (!txtKonto->text().isEmpty())
        l.dodajRed({rbr++, QStringLiteral("Prefiks konta:"),
                    QString(txtKonto->text() +
                            (vrsta_ == Vrsta::FizickaLica ? QString() : QStringLiteral("_")))});
    dodajPeriod(l, rbr, dtpOd->date(), dtpDo->date());
    l.zavrsiUcitavanje();
    return l;
}

void FinStanjeOkvir::cmdStampa_Click() {
    if (redovi().RecordCount() == 0) return;
    RecordSet rs = redovi();
    const bool kratki = vrsta_ == Vrsta::Kratki;
    // The printed full forms total six of the eight amounts: the two "Ukupno" columns are left out
    // of this list, although the Suma button does add them up.
    modStampa::StampajListu(rs, grid(),
                            vrsta_ == Vrsta::FizickaLica ? QStringLiteral("Stanje fizicka lica")
                                                         : QStringLiteral("Stanje pravnih lica"),
                            labele(),
                            kratki
                                ? kSumeKratkog
                                : QStringLiteral("Duguje_PS,Potrazuje_PS,Duguje_Promet,Potrazuje_"
                                                 "Promet,Duguje_Saldo,Potrazuje_Saldo"),
                            true, QString(), QString(), kratki ? 1 : 2);
    naPrviRed();
}

void FinStanjeOkvir::cmdExcel_Click() {
    // Qt does not support exceptions leaving a slot, so a failed export is reported here;
    // naPrviRed runs in either case.
    try {
        modExcel::IzveziListu(redovi(), modRs::Kolone(grid()),
                              QStringLiteral("Finansijsko stanje poslovnih partnera"), labele());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, objectName(), QStringLiteral("cmdExcel_Click"));
    }
    naPrviRed();
}

// Opens the card of the partner in the current row. It needs a valid current index, because the
// id, code and name are all read from that row.
void FinStanjeOkvir::cmdKartica_Click() {
    const QModelIndex i = grid()->currentIndex();
    if (redovi().RecordCount() == 0 || !i.isValid()) return;
    const bool fl = vrsta_ == Vrsta::FizickaLica;
    // Finds a column of the grid's model by its field name and reads the current row's value. Case
    // is ignored because the columns are defined as "PL_NAZIV" and asked for as "Pl_Naziv". A name
    // that is not found gives an invalid QVariant, which becomes an empty text in the caption.
    const auto polje = [&](const QString& ime) {
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            if (grid()
                    ->model()
                    ->headerData(c, Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString()
                    .compare(ime, Qt::CaseInsensitive) == 0)
                return grid()->model()->index(i.row(), c).data(Qt::EditRole);
        return QVariant();
    };
    // A natural person's card is fetched once and then reused, so choosing another row refreshes
    // the same window. A legal person's card is requested from DajObjekat on every click.
    QObject* kartica = fl && karticaFL_
                           ? karticaFL_.data()
                           : modMetod::DajObjekat(fl ? QStringLiteral("Pre_Kartica_FL")
                                                     : QStringLiteral("Pre_Kartica_Partnera"));
    if (!kartica) return modMetod::MeniNijeDefinisan();
    if (fl && !karticaFL_) {
        // The dispatcher makes a new card each time: this screen keeps one and owns it.
        karticaFL_ = qobject_cast<QWidget*>(kartica);
        // The parent makes this screen delete the card along with itself; Qt::Window keeps it a
        // separate window, since a plain child would be drawn inside the screen.
        if (karticaFL_) karticaFL_->setParent(this, Qt::Window);
    }
    // The label is filled before Osvezi, as the refresh has to run for the partner just chosen.
    // The caption is code, space and name, for example "17 Kupac".
    if (auto* lbl = kartica->findChild<QLabel*>(QStringLiteral("lblPar"))) {
        lbl->setProperty("Tag", polje(fl ? QStringLiteral("Fl_Id") : QStringLiteral("Pl_Id")));
        lbl->setText(polje(fl ? QStringLiteral("Fl_Sifra") : QStringLiteral("Pl_Sifra"))
                         .toString()
                         .trimmed() +
                     QLatin1Char(' ') +
                     polje(fl ? QStringLiteral("Fl_Naziv") : QStringLiteral("Pl_Naziv"))
                         .toString()
                         .trimmed());
    }
    QMetaObject::invokeMethod(kartica, "Osvezi");
    if (auto* w = qobject_cast<QWidget*>(kartica)) modMetod::Prikazi(w);
}

Pre_Fin_Partneri::Pre_Fin_Partneri(QWidget* parent)
    : FinStanjeOkvir("Pre_Fin_Partneri", "Finansijsko stanje poslovnih partnera", Vrsta::PravnaLica,
                     parent) {
    // The order matters: Ucitaj gives the grid its columns, the shares are taken from those
    // columns, and the filter that uses udeli_ is installed last.
    Ucitaj();
    udeli_ = modForm::UdeliKolona(grid());
    grid()->installEventFilter(this);
}

// Spreads the columns again by the stored shares whenever the grid changes size. The event is
// passed on, so the grid still handles its own resize.
bool Pre_Fin_Partneri::eventFilter(QObject* o, QEvent* e) {
    if (o == grid() && e->type() == QEvent::Resize) modForm::RasporediPoUdelima(grid(), udeli_);
    return FinStanjeOkvir::eventFilter(o, e);
}

Pre_Fin_FL::Pre_Fin_FL(QWidget* parent)
    : FinStanjeOkvir("Pre_Fin_FL", "Finansijsko stanje fizickih lica", Vrsta::FizickaLica, parent) {
    Ucitaj();
}

Pre_Fin_Partneri_Kratki::Pre_Fin_Partneri_Kratki(QWidget* parent)
    : FinStanjeOkvir("Pre_Fin_Partneri_Kratki", "Finansijsko stanje poslovnih partnera",
                     Vrsta::Kratki, parent),
      txtPl(txtPl_),
      lblKorisnik(lblKorisnik_) {
    // Either box starts the same search, so the two conditions always apply together.
    connect(txtPl, &QLineEdit::textChanged, this, &Pre_Fin_Partneri_Kratki::Pretrazi);
    connect(txtKonto, &QLineEdit::textChanged, this, &Pre_Fin_Partneri_Kratki::Pretrazi);
    txtPl->installEventFilter(this);
    txtKonto->installEventFilter(this);
    Ucitaj();
}

// Lets the user move through the grid and between the two boxes without leaving the keyboard.
// Returning true keeps the key from the line edit; other keys go on to the base class.
bool Pre_Fin_Partneri_Kratki::eventFilter(QObject* o, QEvent* e) {
    if ((o == txtPl || o == txtKonto) && e->type() == QEvent::KeyPress) {
        const int taster = static_cast<QKeyEvent*>(e)->key();
        if (taster == Qt::Key_Up || taster == Qt::Key_Down) {
            const int n = grid()->model()->rowCount();
            // An empty grid is left out because std::clamp needs an upper bound not below the
            // lower one, and n - 1 would be -1. The key is swallowed all the same.
            if (n > 0) {
                const QModelIndex i = grid()->currentIndex();
                // The row stays within the grid: with 5 rows, Down on row 4 gives 5 and is held at
                // 4, and Up on row 0 stays at 0. With no current row the count starts from 0, so
                // Down selects row 1.
                const int red = std::clamp(
                    (i.isValid() ? i.row() : 0) + (taster == Qt::Key_Down ? 1 : -1), 0, n - 1);
                grid()->setCurrentIndex(grid()->model()->index(red, i.isValid() ? i.column() : 0));
            }
            return true;
        }
        // Right leaves the name box wherever the caret stands, and Left below does the same in the
        // account box.
        if (taster == Qt::Key_Right && o == txtPl) {
            txtKonto->setFocus();
            return true;
        }
        if (taster == Qt::Key_Left && o == txtKonto) {
            txtPl->setFocus();
            return true;
        }
    }
    return FinStanjeOkvir::eventFilter(o, e);
}

// Each search starts from sve_ and not from the rows shown, so deleting a letter widens the result
// again. The typed texts are converted by WinUUnicode before the comparison. The qualified name is
// needed because this method hides the free function Pretrazi.
void Pre_Fin_Partneri_Kratki::Pretrazi() {
    prikazi(ledger::izvestaji::Pretrazi(sve_, modFont::WinUUnicode(txtPl->text()),
                                        modFont::WinUUnicode(txtKonto->text())),
            kolone_);
}

// The button works as a switch: with a user chosen, a click clears the choice and opens nothing;
// otherwise it opens the list of users. The new Tag is read at the next Ucitaj.
void Pre_Fin_Partneri_Kratki::cmdKorisnik_Click() {
    if (lblKorisnik->property("Tag").toInt() > 0) {
        lblKorisnik->setProperty("Tag", QVariant());
        lblKorisnik->setText(QString());
        return;
    }
    IzborOkvir izbor(F_Korisnici_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // Without a chosen user the property converts to 0, and the label stays empty.
    if (izbor.property("Kor_Id").toInt() > 0) {
        lblKorisnik->setProperty("Tag", izbor.property("Kor_Id").toInt());
        lblKorisnik->setText(izbor.property("Kor_Korisnicko_Ime").toString());
    }
}

}  // namespace zorel
