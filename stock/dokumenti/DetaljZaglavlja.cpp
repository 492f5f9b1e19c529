#include "stock/dokumenti/DetaljZaglavlja.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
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

DetaljZaglavlja::Predlog DetaljZaglavlja::predlogPoLageru(const QString& kod, const QString& tabela,
                                                          const QString& kolonaRbr,
                                                          const QString& kolonaBroja) {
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
    Predlog p = predlog(tabela, kolonaRbr, kolonaBroja, 7, izvan, poLageru);
    if (zlgId > 0) {
        p.zlgId = zlgId;
        p.zlgNaziv = modLager::DajNazivLagera(zlgId);
    }
    return p;
}

DetaljZaglavlja::Predlog DetaljZaglavlja::predlog(const QString& tabela, const QString& kolonaRbr,
                                                  const QString& kolonaBroja, int sirinaBroja,
                                                  const std::vector<Uslov>& uslov,
                                                  const std::vector<Uslov>& uslovBroja) {
    std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
    firma.insert(firma.end(), uslov.begin(), uslov.end());
    Predlog p;
    p.redBr = DajSledeciBroj(tabela, kolonaRbr, firma);
    firma.insert(firma.end(), uslovBroja.begin(), uslovBroja.end());
    p.brDok =
        DajSledecuSifru(tabela, kolonaBroja, firma, sirinaBroja, QString(), SufiksGodine(), s("0"));
    p.datum = QDateTime(Sat::danas(), QTime(0, 0));
    return p;
}

void DetaljZaglavlja::novoZaglavlje() {
    lblVrednost->clear();
    magacin_->dugme()->setVisible(true);
}

void DetaljZaglavlja::ucitanoZaglavlje(int magId, bool proknjizeno) {
    if (magId <= 0) magacin_->dugme()->hide();
    if (proknjizeno) {
        lager_->dugme()->hide();
        magacin_->dugme()->hide();
    }
}

QString DetaljZaglavlja::proveriRedniIBroj(const QString& rbr, const QString& brDok,
                                           bool broj) const {
    if (rbr.trimmed().isEmpty()) return s("Redni broj je obavezan za unos!");
    if (!JeCeoBroj(rbr.trimmed())) return s("Redni broj je neispravno une{en!");
    if (broj && brDok.trimmed().isEmpty()) return s("Broj dokumenta je obavezan za unos!");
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
