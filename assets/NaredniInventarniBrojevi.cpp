/*
 * Asks for a confirmation and a count, then walks up from a given inventory number and hands the
 * assets it finds to the caller's callback. It stores nothing itself.
 */
#include "assets/NaredniInventarniBrojevi.h"

#include "assets/os/clsOS_BUS.h"
#include "core/Izbori.h"
#include "core/modOpsti.h"
#include "data/Zaokruzi.h"

namespace zorel::assets {

bool NaredniInventarniBrojevi(const QString& naziv, QString broj, int prviRedBr,
                              const std::function<void(int, const QString&, int)>& dodaj) {
    const QString naslov = QStringLiteral("OS");
    if (modOpsti::PrikaziPoruku(
            3, 3, naslov,
            QStringLiteral("Jeste li sigurni da `elite dodati niz inventarnih brojeva za ") +
                naziv + QStringLiteral(" ?")) != modOpsti::IzlazDa)
        return false;
    modOpsti::PrikaziPoruku(
        1, 1, naslov, QStringLiteral("Sad treba da unesete koliko inventarnih brojeva ubaciti!!!"));
    izbori::Broj& b = izbori::broj();
    b.Caption = naslov;
    b.strLabela = QStringLiteral("Broj novih");
    b.strPrimer = QStringLiteral(" ");  // the example line left blank
    // Reached by reference, the object may still hold an earlier answer, so the mark is cleared
    // before the dialog opens.
    b.Izbor = false;
    izbori::Prikazi(b);
    const int koliko = b.Izbor ? int(ZaokruziNaParno(b.dblBroj, 0)) : 0;
    if (koliko <= 0) return false;
    clsOS_BUS os;
    for (int redBr = prviRedBr; redBr < prviRedBr + koliko; ++redBr) {
        // Number and ordinal advance even when no asset is found: from 120, with ordinal 7 and a
        // count of 3, a missing 122 leaves 121 with 7 and 123 with 9.
        broj = QString::number(broj.trimmed().toLongLong() + 1);
        const int osId = os.NadjiPoInventarnomBroju(broj, false);
        if (osId < 1) {
            modOpsti::PrikaziGresku(
                QStringLiteral("Aktivnosti"),
                QStringLiteral("Inventarni broj: ") + broj + QStringLiteral(" ne postoji!"));
            continue;
        }
        dodaj(osId, broj, redBr);
    }
    return true;
}

}  // namespace zorel::assets
