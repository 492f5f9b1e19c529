#include "masterdata/osobe/F_PLFL_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

// ---- The frame of the combined choosers

PLFLIzborOkvir::PLFLIzborOkvir(const QString& ime, const std::vector<Kolona>& kolone,
                               const std::vector<const char*>& polja, QWidget* parent)
    : PLIzborOkvir(ime, kolone, parent) {
    setWindowTitle(QStringLiteral(" Izbor pravnog/fizickog lica"));
    for (size_t i = 0; i < polja.size(); ++i) {
        auto* e = new QLineEdit(Frame2);
        e->setObjectName(QStringLiteral("txtFilter"));
        e->setProperty("Index", int(i));
        e->setProperty("DataField", QLatin1String(polja[i]));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { traziPonovo(); });
        Frame2->layout()->addWidget(e);
        filteri_.push_back(e);
    }
    // Osveži, the two buttons of natural persons, then those of legal persons.
    auto* dugmad = static_cast<QHBoxLayout*>(Frame1->layout());
    const auto dugme = [&](const char* naziv, const QString& tekst, int mesto) {
        auto* b = new QPushButton(tekst, Frame1);
        b->setObjectName(QLatin1String(naziv));
        b->setAutoDefault(false);
        dugmad->insertWidget(mesto, b);
        return b;
    };
    Command4 = dugme("Command4", QStringLiteral("Unos novog fizičkog lica"), 1);
    Command3 = dugme("Command3", QStringLiteral("Izmena fizičkog lica"), 2);
    cmdIzmeni->setText(QStringLiteral("Izmena pravnog lica"));
    cmdDodaj->setText(QStringLiteral("Unos novog pravnog lica"));
    connect(Command4, &QPushButton::clicked, this, &PLFLIzborOkvir::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &PLFLIzborOkvir::Command3_Click);
}

QLineEdit* PLFLIzborOkvir::txtFilter(int i) const {
    return i >= 0 && i < int(filteri_.size()) ? filteri_[size_t(i)] : nullptr;
}

void PLFLIzborOkvir::Pripremi() {}

// Every box together; with every box empty, no filter.
modRs::Filter PLFLIzborOkvir::Pretraga(const RecordSet& lista, QString& /*samoSaVrednoscu*/) {
    return modRs::NapraviFilter(this, lista.IsOpen() ? &lista : nullptr);
}

void PLFLIzborOkvir::Command4_Click() { kartica(2, 0); }

void PLFLIzborOkvir::Command3_Click() {
    const int flId = tekuciId(QStringLiteral("Fl_Id"));
    if (flId > 0) kartica(1, flId);
}

// The pick list knows only of new legal persons: after a person's card it is read from the
// database, or the person would not show.
void PLFLIzborOkvir::kartica(int editMod, int flId) {
    const int sacuvan =
        IzborOkvir::prikaziKarticu(QStringLiteral("F_FL_Det"), "Fl_Id", editMod, flId);
    if (sacuvan < 0) return;
    ucitajListu(true, sacuvan > 0 ? sacuvan : flId, QStringLiteral("Fl_Id"));
}

// Up and Down move the list; Left at the start and Right at the end go to the next box.
bool PLFLIzborOkvir::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int i = box->property("Index").toInt();
        if (k == Qt::Key_Up || k == Qt::Key_Down) return pomeri(k);
        if (k == Qt::Key_Left && box->cursorPosition() == 0 && txtFilter(i - 1)) {
            txtFilter(i - 1)->setFocus();
            return true;
        }
        if (k == Qt::Key_Right && box->cursorPosition() == box->text().size() && txtFilter(i + 1)) {
            txtFilter(i + 1)->setFocus();
            return true;
        }
    }
    return PLIzborOkvir::eventFilter(o, e);
}

// ---- F_PLFL_Izbor

F_PLFL_Izbor::F_PLFL_Izbor(const Ulaz& u, QWidget* parent)
    : PLFLIzborOkvir(QStringLiteral("F_PLFL_Izbor"),
                     {{"Sifra", "[ifra", 900},
                      {"Stara_Sifra", "Stara {ifra", 1200},
                      {"NAZIV", "Naziv ", 3600},
                      {"Mes_Naziv", "Mesto", 1800},
                      {"Mat_Broj", "PIB/JMBG", 1500}},
                     {"Sifra", "Stara_Sifra", "Naziv", "Mes_Naziv", "Mat_Broj"}, parent),
      ulaz(u) {}

F_PLFL_Izbor::Rezultat F_PLFL_Izbor::Izaberi(const Ulaz& ulaz) {
    F_PLFL_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PLFL_Izbor::Pripremi() {
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
}

RecordSet& F_PLFL_Izbor::Lista(bool izBaze) {
    clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
    switch (ulaz.bytIno) {
        case 0:
            pl.IzborDomacihPLFL(izBaze);
            return pl.rsIzborDomacihPLFL;
        case 1:
            pl.IzborInostranihPLFL(izBaze);
            return pl.rsIzborInostranihPLFL;
        case 2:
            pl.IzborPLFL(izBaze);
            return pl.rsIzborPLFL;
        default:
            return bezListe_;
    }
}

void F_PLFL_Izbor::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Pl_Id = int(modStandardneFunkcije::DajBrojPolja0(polje(red, "Pl_Id")));
    rez.Fl_Id = int(modStandardneFunkcije::DajBrojPolja0(polje(red, "Fl_Id")));
    rez.Sifra = DajTekstPolja(polje(red, "Sifra"));
    rez.Naziv = DajTekstPolja(polje(red, "Naziv"));
    rez.MES_NAZIV = DajTekstPolja(polje(red, "Mes_Naziv"));
    rez.blnPDV = modStandardneFunkcije::DajLogickoPolja(polje(red, "PDV"));
}

void F_PLFL_Izbor::Ponisti() { rez = Rezultat(); }

}  // namespace zorel
