#include "sales/ponude/F_Ponuda_Stavka_Det.h"

#include "core/Modalno.h"
#include "core/Unos.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/ponude/CenaKostanja.h"
#include "sales/ponude/Ponuda.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovStavkePonude = QStringLiteral("Stavka ponude");

// The firm's first wholesale location kept at selling prices; 0 when none.
int veleprodajniLager() {
    clsZLG z;
    UslovZLG u;
    u.delovi = {UslovZLG::jeste(UslovZLG::Kolona::Veleprodaja),
                UslovZLG::jeste(UslovZLG::Kolona::ProdCen)};
    if (!z.NapuniListu(u) || !z.rsLista.IsOpen() || z.rsLista.RecordCount() == 0) return 0;
    z.rsLista.MoveFirst();
    return int(DajBrojPolja(z.rsLista.value(QStringLiteral("Zlg_Id"))));
}

}  // namespace

F_Ponuda_Stavka_Det::F_Ponuda_Stavka_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Ponuda_Stavka_Det"), QStringLiteral("Stavka ponude"), parent) {
    txtRedBr = polje("txtRedBr", 5);
    unos::SamoBroj(txtRedBr, true);
    roba_ = forma::veza(kStavkaPonude, "Rob_Id", "cmdRoba");
    roba_->naKlik(this, [this] { cmdRoba_Click(); });
    lblJM = new QLabel;
    lblJM->setObjectName(QStringLiteral("lblJM"));
    txtOpis = new QPlainTextEdit;
    txtOpis->setObjectName(QStringLiteral("txtOpis"));
    txtOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtKolicina = polje("txtKolicina", 20);
    txtCena = polje("txtCena", 20);
    txtRabat = polje("txtRabat", 20);
    txtVrednost = polje("txtVrednost", 20);
    txtVrednost->setEnabled(false);
    stopa_ = new VezaPolje("lblStopa", "cmdStopa", {});
    stopa_->naKlik(this, [] {});  // the rate comes with the article
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRedBr);
    f->addRow(QStringLiteral("Proizvod/usluga:"), roba_);
    f->addRow(QString(), lblJM);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QString::fromUtf8("Količina:"), txtKolicina);
    f->addRow(QStringLiteral("Cena:"), txtCena);
    f->addRow(QStringLiteral("Rabat:"), txtRabat);
    f->addRow(QStringLiteral("Stopa poreza:"), stopa_);
    f->addRow(QStringLiteral("Vrednost:"), txtVrednost);
    postaviTelo(frmOsn);
    snimiNaEnter(txtOpis);
}

int F_Ponuda_Stavka_Det::Prikazi(int editMod, int zipnId, int sipnId, QWidget* parent) {
    F_Ponuda_Stavka_Det f(parent);
    f.EditMod = editMod;
    f.Zipn_Id = zipnId;
    f.Sipn_Id = sipnId;
    Modalno::PrikaziModalno(&f);
    return f.Sipn_Id;
}

void F_Ponuda_Stavka_Det::postaviStopu(int porId, double stopa) {
    porId_ = porId > 0 ? porId : 0;
    stopa_->postavi(porId_, porId_ > 0 ? QString::number(std::lround(stopa)) : QString());
}

void F_Ponuda_Stavka_Det::novo() {
    postaviStopu(0, 0);
    lblJM->clear();
    forma::obrisi(*this, kStavkaPonude);
    forma::prikaziVrednost(*this, kStavkaPonude, "Sipn_Red_Br",
                           DajSledeciBroj(QStringLiteral("Si_Pon"), QStringLiteral("Sipn_Red_Br"),
                                          {Uslov{QStringLiteral("Zipn_Id"), Zipn_Id}}, true));
}

void F_Ponuda_Stavka_Det::Procitaj() {
    if (EditMod == 2 || Sipn_Id == 0) return novo();
    cls_.VidiStavku(Sipn_Id);
    if (!cls_.rsSJedno.IsOpen() || cls_.rsSJedno.RecordCount() == 0) return novo();
    cls_.rsSJedno.MoveFirst();
    const StavkaPonude l = cls_.Stavka();
    forma::prikazi(*this, kStavkaPonude, l);
    postaviStopu(l.porId, l.porStopa);
    lblJM->setText(modFont::ZaPrikaz(l.jmOznaka));
}

// From the first wholesale selling-price location's stock (the layout "TOLV" and the trade
// "RAMIN" excepted), else from the article list; the name overwrites the description.
void F_Ponuda_Stavka_Det::cmdRoba_Click() {
    const QString izgled = sesija().strTipIR.toUpper();
    const bool ramin = sesija().strVrstaDelatnosti.toUpper() == QLatin1String("RAMIN");
    const bool tolv = izgled == QLatin1String("TOLV");
    const int lager = veleprodajniLager();
    int robId = 0, porId = 0;
    double cena = 0, stopa = 0;
    QString naziv, jm;
    if (lager > 0 && !tolv && !ramin) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = lager;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id <= 0) return;
        robId = r.Rob_Id;
        naziv = r.Rob_NAZIV;
        jm = r.Jm_Oznaka;
        cena = r.Prod_Cen > 0 ? r.Prod_Cen : r.Rob_Cena;
        porId = r.Por_Id;
        stopa = r.Por_Stopa;
    } else {
        const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
        if (r.Rob_Id <= 0) return;
        robId = r.Rob_Id;
        naziv = r.Rob_NAZIV;
        jm = r.Jm_Oznaka;
        cena = r.Rob_Cena;
        if (ramin) {
            const double kostanje = ponude::CenaKostanja(robId, 1);
            if (kostanje > 0) cena = kostanje;
        }
        if (tolv) cena = 100 * r.Rob_Cena / (r.Por_Stopa + 100);
        porId = r.Por_Id;
        stopa = r.Por_Stopa;
    }
    roba_->postavi(robId, roba_->zaPrikaz(naziv));
    forma::prikaziVrednost(*this, kStavkaPonude, "Sipn_Opis", naziv);
    lblJM->setText(modFont::ZaPrikaz(jm));
    forma::prikaziVrednost(*this, kStavkaPonude, "Sipn_Cena", cena);
    postaviStopu(porId, stopa);
}

void F_Ponuda_Stavka_Det::Snimi() {
    const auto greska = [](const QString& tekst) {
        modOpsti::PrikaziGresku(kNaslovStavkePonude, tekst);
    };
    // An empty box reads as 0; a text that is no number refuses the save with its message.
    const auto broj = [this](const char* kolona, double& v) {
        const QString t = forma::otkucano(*this, kStavkaPonude, kolona);
        v = 0;
        if (t.isEmpty()) return true;
        const std::optional<double> b = unos::Broj(t);
        if (!b) return false;
        v = *b;
        return true;
    };
    const QString rbr = forma::otkucano(*this, kStavkaPonude, "Sipn_Red_Br");
    if (rbr.isEmpty()) return greska(forma::poruka(kStavkaPonude, "Sipn_Red_Br"));
    if (!JeCeoBroj(rbr)) return greska(s("Redni broj niste dobro uneli !"));
    if (roba_->id() <= 0) return greska(forma::poruka(kStavkaPonude, "Rob_Id"));
    StavkaPonude l;
    double vrednost = 0;
    if (!broj("Sipn_Kolicina", l.kolicina)) return greska(s("Koli~inu niste dobro uneli !"));
    if (!broj("Sipn_Cena", l.cena)) return greska(s("Cenu niste dobro uneli !"));
    if (!broj("Sipn_Rabat", l.rabat)) return greska(s("Rabat niste dobro uneli !"));
    if (!broj("Sipn_Vrednost", vrednost)) return greska(s("Vrednost niste dobro uneli !"));
    // The numbers as the checks read them, the rest from the declared controls.
    forma::procitaj(*this, kStavkaPonude, l, {"txtKolicina", "txtCena", "txtRabat", "txtVrednost"});
    l.id = Sipn_Id;
    l.zipnId = Zipn_Id;
    l.porId = porId_;
    if (EditMod == 2) {
        const int id = cls_.DodajStavku(l);
        if (id == -1) return greska(s("Greska pri unosu"));
        if (id < 1) return;
        Sipn_Id = id;
        accept();
        return;
    }
    if (EditMod != 1) return;
    if (!cls_.IzmeniStavku(l)) return greska(s("Greska pri unosu"));
    accept();
}

}  // namespace zorel
