#include "masterdata/artikli/IzborRobeZaKasu.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "masterdata/artikli/clsRoba.h"

#include <memory>

namespace zorel {

int IzaberiRobuZaKasu(const QString& sifra, const QString& staraSifra, const QString& barKod) {
    const int robId = clsRoba().DajRobIdZaKasu(sifra, staraSifra, barKod);
    if (robId != clsRoba::kViseRoba) return robId;
    const bool knjizara = sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA");
    const QString ime =
        knjizara ? QStringLiteral("F_Slg_Izbor_Za_Knjizaru") : QStringLiteral("F_Slg_Izbor_Za_MLP");
    const bool otvorena = modMetod::OtvorenaForma(ime) != nullptr;
    QObject* f = modMetod::NapraviFormu(ime);
    if (!f) return -1;
    const std::unique_ptr<QObject> vlasnik(otvorena ? nullptr : f);
    f->setProperty("lngZlgId", 0);
    f->setProperty("lngMagId", 0);
    if (!barKod.isEmpty() && (knjizara || sesija().strTipKase.toUpper() == QLatin1String("HCP")))
        f->setProperty("strBarKod", barKod);
    Modalno::PrikaziModalno(f);
    const int izabran = f->property("Rob_Id").toInt();
    return izabran >= 1 ? izabran : -1;
}

}  // namespace zorel
