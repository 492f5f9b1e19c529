/*
 * Leads the user through making the opening stocks of a year and leaves the database work to
 * clsZPS. One method only asks whether the current year needs them; the other asks for the year,
 * then for the locations, and makes one opening stock for each location chosen. A refusal at the
 * year ends the run before anything is written.
 */
#include "stock/pocetno/PocetnaStanja.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pocetno/clsZPS.h"

#include <QStringList>
#include <memory>

namespace zorel {
namespace {
const QString kNaslovPocetnihStanja = QStringLiteral("PS");
}  // namespace

bool PocetnaStanja::TrebaNapravitiPocetnoStanje() {
    const int godina = Sat::danas().year();
    if (!clsZPS().PotrebnoPocetnoStanje(godina)) return false;
    return modOpsti::PrikaziPoruku(
               3, 3, kNaslovPocetnihStanja,
               QStringLiteral("Trebalo bi napraviti po~etno stanje u robnom za ") +
                   QString::number(godina) +
                   QStringLiteral(". g. Ho}ete li da se to uradi sada?")) == modOpsti::IzlazDa;
}

void PocetnaStanja::NapraviSvaPocetnaStanja() {
    const int tekuca = Sat::danas().year();
    modOpsti::PrikaziPoruku(
        1, 1, kNaslovPocetnihStanja,
        QStringLiteral("Sada treba da izaberete godinu za koju pravite po~etno stanje!"));
    izbori::Broj& b = izbori::broj();
    b.strNaslov.clear();
    b.Caption = QStringLiteral("Izbor godine");
    b.strLabela = QStringLiteral("Godina:");
    b.strPredlog = QString::number(tekuca);
    b.strPrimer = QStringLiteral("(npr. %1)").arg(tekuca);
    // Cleared before the prompt, since izbori::broj() is handed out by reference and a true left
    // by an earlier use would pass for an answer.
    b.Izbor = false;
    izbori::Prikazi(b);
    if (!b.Izbor) return;
    // The prompt gives a double, so 2024.6 becomes the year 2025 here.
    const int godina = int(ZaokruziNaParno(b.dblBroj, 0));
    if (godina != tekuca &&
        modOpsti::PrikaziPoruku(3, 3, kNaslovPocetnihStanja,
                                QStringLiteral("Odabrana godina nije teku}a! Jeste li sigurni da "
                                               "`elite da nastavite sa pravljenjem po~etnog "
                                               "stanja?")) != modOpsti::IzlazDa)
        return;
    modOpsti::PrikaziPoruku(
        1, 1, kNaslovPocetnihStanja,
        QStringLiteral(
            "Sada treba da izaberete lagere za koje ho}ete da napravite po~etno stanje!"));

    clsZPS zps;
    QList<int> izuzeti;
    // LageriVanIzbora has already reported its failure, so the run ends without a second message.
    if (!zps.LageriVanIzbora(godina, izuzeti)) return;
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    QStringList neuspeli;
    if (izbor) {
        // The chooser is made by name and spoken to only through properties: the inputs must be
        // set before it is shown, and the answers read before izbor is destroyed.
        izbor->setProperty("blnVisestrukIzbor", true);
        izbor->setProperty("izuzeti", QVariant::fromValue(izuzeti));
        Modalno::PrikaziModalno(izbor.get());
        if (izbor->property("blnIzbor").toBool()) {
            for (const int zlgId : izbor->property("izabrani").value<QList<int>>()) {
                // A location that fails is noted by name and the loop goes on: of three chosen
                // with the second failing, the first and third are still made.
                if (zps.NapraviPocetnoStanje(zlgId, godina)) continue;
                clsZLG zlg;
                zlg.PostaviSvojstva(zlgId);
                neuspeli << zlg.strNaziv.trimmed();
            }
        }
    }
    if (!neuspeli.isEmpty()) {
        modOpsti::PrikaziGresku(kNaslovPocetnihStanja,
                                QStringLiteral("Po~etno stanje nije napravljeno za: ") +
                                    neuspeli.join(QStringLiteral(", ")));
        return;
    }
    modOpsti::PrikaziPoruku(1, 1, kNaslovPocetnihStanja, QStringLiteral("Gotovo!"));
}

}  // namespace zorel
