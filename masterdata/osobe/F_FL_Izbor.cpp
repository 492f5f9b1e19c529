#include "masterdata/osobe/F_FL_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

namespace {

const char* const kPolja[][2] = {
    {"txtSifra", "FL_Sifra"}, {"txtNaziv", "FL_PREZIME"}, {"txtIme", "FL_IME"}};

}  // namespace

F_FL_Izbor::F_FL_Izbor(const Ulaz& u, QWidget* parent)
    : PLIzborOkvir(
          QStringLiteral("F_FL_Izbor"),
          {{"Fl_Sifra", "[ifra", 900}, {"FL_PREZIME", "Prezime", 2400}, {"FL_IME", "Ime", 2000}},
          parent),
      ulaz(u),
      fl_(std::make_unique<clsFizickaLica_BUS>()) {
    setWindowTitle(QStringLiteral(" Izbor fizickog lica"));
    for (const auto& [ime, kolona] : kPolja) {
        auto* e = new QLineEdit(Frame2);
        e->setObjectName(QLatin1String(ime));
        e->setProperty("DataField", QLatin1String(kolona));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            poslednje_ = e;
            traziPonovo();
        });
        Frame2->layout()->addWidget(e);
        polja_.push_back(e);
    }
    auto* dugmad = static_cast<QHBoxLayout*>(Frame1->layout());
    const auto dugme = [&](const char* ime, const QString& tekst, int mesto) {
        auto* b = new QPushButton(tekst, Frame1);
        b->setObjectName(QLatin1String(ime));
        b->setAutoDefault(false);
        dugmad->insertWidget(mesto, b);
        return b;
    };
    Command3 = dugme("Command3", QStringLiteral("Izmena fizičkog lica"), 0);
    Command1 = dugme("Command1", QStringLiteral("Unos novog FL-a"), 1);
    connect(Command3, &QPushButton::clicked, this, &F_FL_Izbor::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &F_FL_Izbor::Command1_Click);
}

F_FL_Izbor::~F_FL_Izbor() = default;

F_FL_Izbor::Rezultat F_FL_Izbor::Izaberi(const Ulaz& ulaz) {
    F_FL_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

// The partner buttons of the frame have no place here.
void F_FL_Izbor::Pripremi() {
    for (QPushButton* b : {cmdOsvezi, cmdIzmeni, cmdDodaj}) b->setVisible(false);
}

RecordSet& F_FL_Izbor::Lista(bool /*izBaze*/) {
    if (!procitana_) {
        procitana_ = true;
        if (ulaz.blnAkviziteri)
            fl_->IzlistajAkvizitere();
        else
            fl_->Izlistaj();
        if (fl_->rsLista.IsOpen()) fl_->rsLista.setSort(QStringLiteral("Fl_Prezime, Fl_Ime"));
    }
    return fl_->rsLista;
}

// The box typed in last looks in its column; an emptied box filters nothing.
modRs::Filter F_FL_Izbor::Pretraga(const RecordSet& lista, QString& /*samoSaVrednoscu*/) {
    modRs::Filter f;
    if (!poslednje_ || poslednje_->text().isEmpty()) return f;
    modRs::Uslov u;
    u.polje = poslednje_->property("DataField").toString();
    u.vrsta = modRs::Uslov::Vrsta::Sadrzi;
    u.tekst = modFont::WinUUnicode(poslednje_->text());
    f.uslovi << u;
    if (lista.IsOpen()) f.vezi(lista);
    return f;
}

void F_FL_Izbor::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Fl_Id = int(modStandardneFunkcije::DajBrojPolja0(polje(red, "Fl_Id")));
    rez.FL_Sifra = DajTekstPolja(polje(red, "FL_Sifra"));
    rez.FL_PREZIME = DajTekstPolja(polje(red, "FL_PREZIME"));
    rez.FL_IME = DajTekstPolja(polje(red, "FL_IME"));
    rez.Fl_Naziv = rez.FL_PREZIME + QLatin1Char(' ') + rez.FL_IME;
    rez.FL_Zaposlen = modStandardneFunkcije::DajLogickoPolja(polje(red, "FL_Zaposlen"));
    rez.Fl_Broj_LK = DajTekstPolja(polje(red, "Fl_Broj_LK"));
}

void F_FL_Izbor::Ponisti() { rez = Rezultat(); }

void F_FL_Izbor::Command1_Click() { kartica(2, 0); }

void F_FL_Izbor::Command3_Click() {
    const int flId = tekuciId(QStringLiteral("Fl_Id"));
    if (flId > 0) kartica(1, flId);
}

void F_FL_Izbor::kartica(int editMod, int flId) {
    const int sacuvan = prikaziKarticu(QStringLiteral("F_FL_Det"), "Fl_Id", editMod, flId);
    if (sacuvan < 0) return;
    fl_->Izlistaj();
    ucitajListu(false, sacuvan > 0 ? sacuvan : flId, QStringLiteral("Fl_Id"));
}

// Up and Down move the list; Left and Right go to the neighbouring box at once.
bool F_FL_Izbor::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) return pomeri(k);
        const auto it = std::find(polja_.begin(), polja_.end(), box);
        const int i = int(it - polja_.begin());
        if (k == Qt::Key_Left && i > 0) {
            polja_[size_t(i - 1)]->setFocus();
            return true;
        }
        if (k == Qt::Key_Right && i + 1 < int(polja_.size())) {
            polja_[size_t(i + 1)]->setFocus();
            return true;
        }
    }
    return PLIzborOkvir::eventFilter(o, e);
}

}  // namespace zorel
