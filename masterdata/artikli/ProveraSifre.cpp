#include "masterdata/artikli/ProveraSifre.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

#include <QLineEdit>

namespace zorel::ProveraSifre {

bool SifraRobeSlobodna(QLineEdit* sifra, int robId, const QString& naslovPitanja) {
    using namespace modStandardneFunkcije;
    std::vector<Uslov> u{{QStringLiteral("Rob_Sifra"), sifra->text().trimmed()}};
    if (robId > 0) u.push_back({QStringLiteral("Rob_Id"), robId, false, true});
    if (DajSumu(QStringLiteral("Roba"), QStringLiteral("Rob_Id"), QStringLiteral("Kom_Id"),
                sesija().lngKomId, u) <= 0)
        return true;
    modOpsti::PrikaziGresku(QStringLiteral("Roba"), QStringLiteral("[ifra ve} postoji !"));
    if (modOpsti::PrikaziPoruku(3, 3, naslovPitanja,
                                QStringLiteral("Ho}ete li da program izgeneri{e slede}u {ifru?")) ==
        modOpsti::IzlazDa)
        sifra->setText(DajSledecuSifru(QStringLiteral("Roba"), QStringLiteral("Rob_Sifra"), {}, 5,
                                       QString(), QString(), QStringLiteral("0"), true));
    return false;
}

void NapustenaCena(QLineEdit* cena) {
    const QString t = cena->text().trimmed();
    if (t.isEmpty()) {
        cena->setText(QStringLiteral("0"));
    } else if (!modStandardneFunkcije::JeBroj(t)) {
        cena->setText(QStringLiteral("0"));
        cena->setFocus();
    }
}

}  // namespace zorel::ProveraSifre
