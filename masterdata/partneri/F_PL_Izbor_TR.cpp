#include "masterdata/partneri/F_PL_Izbor_TR.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

namespace {

const char* const kPolja[][2] = {{"txtSifra", "Pl_Sifra"},
                                 {"txtStaraSifra", "Pl_Stara_Sifra"},
                                 {"txtNaziv", "Pl_NAZIV"},
                                 {"txtTR", "Tr_Broj"}};

}  // namespace

F_PL_Izbor_TR::F_PL_Izbor_TR(const Ulaz& u, QWidget* parent)
    : PLIzborOkvir(QStringLiteral("F_PL_Izbor_TR"),
                   {{"Pl_Sifra", "[ifra", 900},
                    {"Pl_Stara_Sifra", "Pomo}na {ifra", 1200},
                    {"PL_NAZIV", "Naziv ", 3200},
                    {"Mes_Naziv", "Mesto", 1600},
                    {"Tr_Broj", "Teku}i ra~un", 2000},
                    {"PL_PIB", "PIB", 1400}},
                   parent),
      ulaz(u) {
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
}

F_PL_Izbor_TR::Rezultat F_PL_Izbor_TR::Izaberi(const Ulaz& ulaz) {
    F_PL_Izbor_TR f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PL_Izbor_TR::Pripremi() {
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
    cmdDodaj->setVisible(ulaz.dodaj);
    cmdIzmeni->setVisible(ulaz.izmeni);
}

RecordSet& F_PL_Izbor_TR::Lista(bool izBaze) {
    clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
    if (ulaz.blnBanka) {
        pl.IzborBanakaSaTR(izBaze);
        return pl.rsIzborBanakaSaTR;
    }
    pl.IzborSaTR(izBaze);
    return pl.rsIzborSaTR;
}

// One payee's accounts, and the caller's condition; both together.
QString F_PL_Izbor_TR::Preset() const {
    QString f;
    if (ulaz.Pl_Id_Za_Virmane > 0)
        f = QStringLiteral("Pl_Id = ") + QString::number(ulaz.Pl_Id_Za_Virmane);
    const QString dodatni = ulaz.strFilter.trimmed();
    if (!dodatni.isEmpty())
        f = f.isEmpty() ? dodatni : f + QStringLiteral(" And (") + dodatni + QLatin1Char(')');
    return f;
}

// The box typed in last filters its column; emptied, it keeps the rows with a value there.
modRs::Filter F_PL_Izbor_TR::Pretraga(const RecordSet& lista, QString& samoSaVrednoscu) {
    if (!poslednje_) return {};
    const QString kolona = poslednje_->property("DataField").toString();
    std::vector<modRs::FilterPolje> p{{kolona, poslednje_->text()}};
    if (p[0].tekst.isEmpty()) {
        samoSaVrednoscu = kolona;
        return {};
    }
    modRs::Filter f = modRs::NapraviFilter(p, lista.IsOpen() ? &lista : nullptr);
    if (p[0].tekst != poslednje_->text()) poslednje_->setText(p[0].tekst);
    return f;
}

void F_PL_Izbor_TR::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Pl_Id = red.value(QStringLiteral("Pl_Id")).toInt();
    rez.Tr_Id = int(modStandardneFunkcije::DajBrojPolja(polje(red, "Tr_Id")));
    rez.Tr_Broj = DajTekstPolja(polje(red, "Tr_Broj"));
    clsPravnaLica_BUS pl;
    pl.Vidi(rez.Pl_Id);
    const RecordSet& r = pl.rsJedno;
    rez.Pl_Sifra = DajTekstPolja(polje(r, "Pl_Sifra"));
    rez.Pl_Naziv = DajTekstPolja(polje(r, "Pl_Naziv"));
    rez.Pl_Jana = DajTekstPolja(polje(r, "Pl_Jana_Sifra"));
    rez.Pl_Bar_Kod = DajTekstPolja(polje(r, "Pl_Poc_Bar_Kod"));
    rez.MES_NAZIV = DajTekstPolja(polje(r, "MES_NAZIV"));
    rez.blnPDV = modStandardneFunkcije::DajLogickoPolja(polje(r, "Pl_PDV"));
}

void F_PL_Izbor_TR::Ponisti() { rez = Rezultat(); }

// Up and Down move the list; Left and Right go to the neighbouring box at once.
bool F_PL_Izbor_TR::eventFilter(QObject* o, QEvent* e) {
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
