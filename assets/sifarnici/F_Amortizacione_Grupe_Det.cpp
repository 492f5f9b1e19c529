/*
 * Adapts the dialog that the base class builds from a declaration: widgets are found by object
 * name, the account buttons get a handler of their own, and the rate is reformatted once the base
 * has loaded it.
 */
#include "assets/sifarnici/F_Amortizacione_Grupe_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/forma/modRs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {

F_Amortizacione_Grupe_Det::F_Amortizacione_Grupe_Det(const sifarnici::Sifarnik& s, QWidget* parent)
    : F_Sifarnik_Det(s, parent) {
    for (const char* ime : {"Konto", "Ispravka"}) {
        auto* cmd = findChild<QPushButton*>(QStringLiteral("cmd") + QLatin1String(ime));
        auto* lbl = findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(ime));
        // The tax groups declare no account fields, so a missing button or label is simply passed
        // over.
        if (!cmd || !lbl) continue;
        // A slot of this dialog left connected would run beside konto on the same click.
        cmd->disconnect(this);
        connect(cmd, &QPushButton::clicked, this, [this, lbl] { konto(lbl); });
    }
}

void F_Amortizacione_Grupe_Det::Procitaj() {
    F_Sifarnik_Det::Procitaj();
    auto* stopa = findChild<QLineEdit*>(QStringLiteral("txtStopa"));
    if (!stopa || EditMod == 2 || Id() == 0 || stopa->text().trimmed().isEmpty()) return;
    stopa->setText(modRs::Formatiraj(modStandardneFunkcije::TekstUBroj(stopa->text()),
                                     QStringLiteral("##,##0.00")));
}

void F_Amortizacione_Grupe_Det::konto(QLabel* lbl) {
    const QString tag = lbl->property("Tag").toString();
    // Empty and "0" both mean no account; a click on a set one only clears it, and the next click
    // opens the chooser.
    if (!tag.isEmpty() && tag != QLatin1String("0")) {
        lbl->setProperty("Tag", QString());
        lbl->clear();
        return;
    }
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Konta_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Kon_Id").toInt();
    if (id <= 0) return;
    lbl->setProperty("Tag", QString::number(id));
    lbl->setText(modFont::UnicodeUWin(izbor->property("Kon_Konto").toString() + QLatin1Char(':') +
                                      izbor->property("Kon_Naziv").toString()));
}

}  // namespace zorel
