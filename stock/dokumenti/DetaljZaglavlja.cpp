#include "stock/dokumenti/DetaljZaglavlja.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {

using namespace modStandardneFunkcije;

DetaljZaglavlja::DetaljZaglavlja(const char* ime, const char* natpis, const char* idDokumenta,
                                 QWidget* parent)
    : Detalj(QLatin1String(ime), QLatin1String(natpis), parent), idDokumenta_(idDokumenta) {
    setProperty(idDokumenta_, 0);
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    txtNapomena = polje("txtNapomena", 250);
    dtpDatum = poljeDatuma("dtpDatum");
    lblVrednost = new QLabel;
    lblVrednost->setObjectName(s("lblVrednost"));
    const PoljaLagera p = NapraviPoljaLagera(this, [this] { izaberiLager(); });
    lager_ = p.lager;
    magacin_ = p.magacin;
}

int DetaljZaglavlja::id() const { return property(idDokumenta_).toInt(); }
void DetaljZaglavlja::postaviId(int id) { setProperty(idDokumenta_, id); }

void DetaljZaglavlja::dodajVrednostINapomenu(QFormLayout* f) {
    auto* vrednost = new QWidget;
    auto* h = new QHBoxLayout(vrednost);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblVrednost);
    h->addWidget(new QLabel(s("din")));
    f->addRow(s("Vrednost:"), vrednost);
    f->addRow(s("Napomena:"), txtNapomena);
}

int DetaljZaglavlja::predloziPoLageru(const QString& kod, const QString& tabela,
                                      const QString& kolonaRbr, const QString& kolonaBroja) {
    std::vector<Uslov> izvan{
        Uslov{.kolona = s("Zlg_Id"), .vrednost = sesija().lngZlgIdNasLager, .razlicito = true}};
    std::vector<Uslov> poLageru;
    int zlgId = 0;
    if (modLager::BrDokPoLageru(kod)) {
        VezaPolje lager("lblLagPredlog", "cmdZlgPredlog",
                        {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"});
        if (lager.izaberi()) {
            zlgId = lager.id();
            poLageru.push_back(Uslov{s("Zlg_Id"), zlgId});
        }
    } else {
        zlgId = modLager::DajPodrazumevaniZlgId().toInt();
    }
    predlozi(tabela, kolonaRbr, kolonaBroja, 7, izvan, poLageru);
    if (zlgId > 0) lager_->postavi(zlgId, lager_->zaPrikaz(modLager::DajNazivLagera(zlgId)));
    return zlgId;
}

void DetaljZaglavlja::predlozi(const QString& tabela, const QString& kolonaRbr,
                               const QString& kolonaBroja, int sirinaBroja,
                               const std::vector<Uslov>& uslov,
                               const std::vector<Uslov>& uslovBroja) {
    lager_->obrisi();
    magacin_->obrisi();
    lblVrednost->clear();
    txtNapomena->clear();
    std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
    firma.insert(firma.end(), uslov.begin(), uslov.end());
    txtRbr->setText(QString::number(DajSledeciBroj(tabela, kolonaRbr, firma)));
    firma.insert(firma.end(), uslovBroja.begin(), uslovBroja.end());
    txtBrDok->setText(modFont::WinUUnicode(DajSledecuSifru(tabela, kolonaBroja, firma, sirinaBroja,
                                                           QString(), SufiksGodine(), s("0"))));
    dtpDatum->setDate(Sat::danas());
    magacin_->dugme()->setVisible(true);
}

void DetaljZaglavlja::prikazi(const Zaglavlje& z) {
    lager_->postavi(z.zlgId, lager_->zaPrikaz(z.zlgNaziv));
    magacin_->postavi(z.magId, magacin_->zaPrikaz(z.magNaziv));
    txtRbr->setText(QString::number(z.redBr));
    txtBrDok->setText(modFont::UnicodeUWin(z.brDok));
    dtpDatum->setDate(z.datum.date());
    txtNapomena->setText(modFont::UnicodeUWin(z.napomena));
    if (z.magId <= 0) magacin_->dugme()->hide();
    if (z.proknjizeno) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
    }
}

QString DetaljZaglavlja::proveriRedniIBroj(bool broj) const {
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr)) return s("Redni broj je neispravno une{en!");
    if (broj && txtBrDok->text().trimmed().isEmpty())
        return s("Broj dokumenta je obavezan za unos!");
    return {};
}

void DetaljZaglavlja::snimiZaglavlje(const QString& naslov, const std::function<int()>& dodaj,
                                     const std::function<bool()>& izmeni) {
    int rezultat = 0;
    if (EditMod == 2)
        rezultat = dodaj();
    else if (EditMod == 1)
        rezultat = izmeni() ? id() : -1;
    else
        return;
    if (rezultat == -1) return modOpsti::PrikaziGresku(naslov, s("Greska pri unosu"));
    if (rezultat < 1) return;
    postaviId(rezultat);
    accept();
}

}  // namespace zorel
