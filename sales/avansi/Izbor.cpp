/*
 * Backs the selection dialogs of the advances. Two functions describe option groups for the frame,
 * and KontroleSelekcije later finds the controls made from them by object name. The button
 * handlers keep the chosen id and its text in the label itself through PoljaSelekcije, so a
 * nonzero id there decides whether a press clears the field or opens a chooser.
 */
#include "sales/avansi/Izbor.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zorel::avansi {

std::unique_ptr<QObject> PrikaziIzbor(const char* ime,
                                      const std::function<void(QObject*)>& pripremi) {
    return modMetod::PrikaziIzbor(QLatin1String(ime), pripremi);
}

void IzaberiIliObrisi(QLabel* l, const char* forma, const char* id, const char* naziv, bool uWin,
                      const std::function<void(QObject*)>& pripremi) {
    if (PoljaSelekcije::idIz(l) != 0) return PoljaSelekcije::postavi(l, 0, QString());
    const auto f = PrikaziIzbor(forma, pripremi);
    // A chooser that was not made, or that ends with an id of 0 or less, leaves the label as it
    // was.
    if (!f || f->property(id).toInt() <= 0) return;
    const QString n = f->property(naziv).toString();
    PoljaSelekcije::postavi(l, f->property(id).toInt(), uWin ? modFont::UnicodeUWin(n) : n);
}

void PdvSelekcijePromenjen(bool saPdv, QLabel* lblPorez, QPushButton* cmdPorez) {
    if (!saPdv) PoljaSelekcije::postavi(lblPorez, 0, QString());
    cmdPorez->setVisible(saPdv);
}

int StopaSelekcije(QLabel* lblPorez, int dosadasnja) {
    if (PoljaSelekcije::idIz(lblPorez) != 0) {
        PoljaSelekcije::postavi(lblPorez, 0, QString());
        return 0;
    }
    const auto f = PrikaziIzbor("F_Porez_Izbor");
    if (!f || f->property("Por_Id").toInt() <= 0) return dosadasnja;
    const double stopa = modStandardneFunkcije::DajBrojPolja(f->property("Por_Stopa"));
    PoljaSelekcije::postavi(
        lblPorez, f->property("Por_Id").toInt(),
        QString::number(stopa) + QStringLiteral("%:") + f->property("Por_Opis").toString());
    // The label shows the exact rate and the caller gets the whole one: 2.5 is shown as "2.5%:"
    // and returned as 2, while 3.5 returns 4.
    return int(ZaokruziNaParno(stopa, 0));
}

PoljeSelekcije pdvSelekcije() {
    PoljeSelekcije p{VrstaSelekcije::Opcije, "optPDV", "Frame4"};
    p.opcije = {{"optPDVsa", QStringLiteral("Sa PDV-om"), kSaPdvSelekcije},
                {"optPDVbez", QStringLiteral("Bez PDV-a"), kBezPdvSelekcije},
                {"optPDVsvi", QStringLiteral("Svi"), kSviSelekcije}};
    return p;
}

PoljeSelekcije serijaSelekcije(int domaci) {
    PoljeSelekcije p{VrstaSelekcije::Opcije, "optSerija", "Frame5"};
    p.opcije = {{"optInostrani", QStringLiteral("Inostrani racuni"), 1},
                {"optDomaci", QStringLiteral("Domaci racuni"), domaci}};
    p.podrazumevano = -1;
    return p;
}

void KontroleSelekcije::pronadji(const OkvirSelekcije& d, const char* treca) {
    const auto deo = [&d]<class T>(T*& t, const char* ime) {
        // The names must equal those in pdvSelekcije and serijaSelekcije, because findChild gives
        // nullptr for a name it cannot find.
        t = d.findChild<T*>(QLatin1String(ime));
    };
    deo(dtpOd, "dtpOd");
    deo(dtpDo, "dtpDo");
    lblPL = d.veza("lblPL")->natpis();
    lblPodrucje = d.veza("lblPodrucje")->natpis();
    // `treca` must name a reference of this dialog, since its result is used unchecked.
    for (QLabel* l : {lblPL, lblPodrucje, d.veza(treca)->natpis()}) l->setMinimumWidth(250);
    cmdPL = d.dugme("lblPL");
    cmdPodrucje = d.dugme("lblPodrucje");
    deo(optPDVsa, "optPDVsa");
    deo(optPDVbez, "optPDVbez");
    deo(optPDVsvi, "optPDVsvi");
    deo(optInostrani, "optInostrani");
    deo(optDomaci, "optDomaci");
}

}  // namespace zorel::avansi
