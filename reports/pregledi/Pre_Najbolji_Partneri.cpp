/*
 * Builds a ranking of partners by turnover and hands it to the shared share-chart window. A
 * refresh queries the card sums for the chosen period, sorts them by the column that fits the
 * chosen side, keeps the first N rows by name and folds the rest into one closing row. The
 * controls feed only the refresh, while the printout takes its title from the side remembered at
 * the last refresh. The date boxes and the frame come from the base class, so the constructor only
 * places them.
 */
#include "reports/pregledi/Pre_Najbolji_Partneri.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "reports/pregledi/GrafikUdela.h"
#include "reports/pregledi/IzvoriPregleda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace zorel {

Pre_Najbolji_Partneri::Pre_Najbolji_Partneri(QWidget* parent)
    : ProzorUdela("Pre_Najbolji_Partneri", " Najbolji poslovni partneri", parent) {
    txtPrvih = new QLineEdit(s("5"));
    txtPrvih->setObjectName(s("txtPrvih"));
    txtPrvih->setMaximumWidth(50);
    connect(txtPrvih, &QLineEdit::editingFinished, this, [this] {
        // The signal comes while focus is still moving, so taking it back at once could be undone;
        // the zero timer waits for the event loop.
        if (!ProveriPrvih()) QTimer::singleShot(0, txtPrvih, [this] { txtPrvih->setFocus(); });
    });
    cmbTip = new QComboBox;
    cmbTip->setObjectName(s("cmbTip"));
    cmbTip->addItems({s("Kupaca"), s("Dobavljaca")});
    const auto labela = [](const char* ime, const char* tekst) {
        auto* l = new QLabel(s(tekst));
        l->setObjectName(s(ime));
        return l;
    };
    auto* h = new QHBoxLayout(Frame1);
    h->addWidget(labela("Label1", "Prikazuje se prvih"));
    h->addWidget(txtPrvih);
    h->addWidget(labela("Label3", "najvećih"));
    h->addWidget(cmbTip);
    h->addWidget(labela("Label2", " po prometu"));
    h->addWidget(labela("Label4", "u vremenskom razdoblju od:"));
    h->addWidget(dtpOd);
    h->addWidget(labela("Label5", "do"));
    h->addWidget(dtpDo);
    // Comes last because the refresh reads the count box and the combo created above.
    Osvezi();
}

// Index 1 is suppliers; anything else, even -1 for no selection, counts as buyers.
bool Pre_Najbolji_Partneri::kupci() const { return cmbTip->currentIndex() != 1; }

bool Pre_Najbolji_Partneri::ProveriPrvih() {
    using namespace modStandardneFunkcije;
    if (!JeCeoBroj(txtPrvih->text())) return false;
    txtPrvih->setText(QString::number(qint64(TekstUBroj(txtPrvih->text()))));
    return true;
}

void Pre_Najbolji_Partneri::Osvezi() {
    using modStandardneFunkcije::DajBrojPolja;
    // Remembered so that Stampa names the side shown, even if the combo changes before printing.
    prikazaniKupci_ = kupci();
    const QString iznos = prikazaniKupci_ ? s("Duguje") : s("Potrazuje");
    RecordSet rs =
        pregledi::NajboljiPartneri(prikazaniKupci_ ? s("kupci") : s("dobavljaci"),
                                   dtpOd->date().startOfDay(), dtpDo->date().startOfDay());
    RecordSet graf = GrafikUdela::NoviSkup("Duguje", "Potrazuje");
    // A text that is no number counts as 0, as the box's number.
    const QString prvih = txtPrvih->text();
    const double n =
        modStandardneFunkcije::JeBroj(prvih) ? modStandardneFunkcije::TekstUBroj(prvih) : 0;
    double imenovani = 0, ostali = 0;
    if (rs.IsOpen() && rs.RecordCount() > 0) {
        // Ranking depends on this order: the loop simply takes rows from the top.
        rs.setSort(prikazaniKupci_ ? s(" DUGUJE DESC ") : s(" POTRAZUJE DESC "));
        int brojac = 1;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const double a = DajBrojPolja(rs.value(iznos));
            // With N = 2 and amounts 50, 30 and 20, the first two are named (80) and 20 goes to
            // the rest; the shares are then taken of 100.
            if (brojac <= n) {
                GrafikUdela::DodajRed(graf, rs.value(s("Pl_Naziv")).toString(),
                                      DajBrojPolja(rs.value(s("Duguje"))),
                                      DajBrojPolja(rs.value(s("Potrazuje"))));
                imenovani += a;
                ++brojac;
            } else {
                ostali += a;
            }
        }
    }
    // The remainder was summed in the ranking column only, and that one sum fills both amount
    // columns.
    GrafikUdela::DodajRed(graf, s("Ostali"), ostali, ostali);
    GrafikUdela::Udeli(graf, iznos, imenovani + ostali);
    Nacrtaj(graf, iznos, imenovani > 0,
            modFont::ZaPrikaz(prikazaniKupci_ ? s("Kupaca") : s("Dobavlja~i")));
}

rptNajboljiPartneri::Podaci Pre_Najbolji_Partneri::Stampa() const {
    rptNajboljiPartneri::Podaci p;
    p.naslov = s("Najbolji ") + (prikazaniKupci_ ? s("kupci") : s("dobavlja~i"));
    return p;
}

}  // namespace zorel
