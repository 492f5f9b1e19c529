// The year-end closing of a consignment location held by the firm.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/komision/PovratniceKomisiona.h"
#include "sales/komision/clsKomision.h"

#include <memory>

namespace zorel {

namespace {

const QString kIzvorZatvaranja = QStringLiteral("BUS.Zag_Kr1");

// The new year asked with the number dialog; nothing when not confirmed.
std::optional<int> izaberiGodinuZatvaranja() {
    izbori::Broj& b = izbori::broj();
    b.Caption = s("Izbor nove godine");
    b.strNaslov.clear();
    b.strLabela = s("Nova godina:");
    b.strPredlog = QString::number(Sat::danas().year());
    b.Izbor = false;
    izbori::Prikazi(b);
    if (!b.Izbor) return std::nullopt;
    return int(b.dblBroj);
}

// A consignment location held by the firm without an opening stock dated in the year; 0 when
// none was chosen.
int izaberiLagerZatvaranja(DBAccess& dba, int godina) {
    QList<int> izuzeti;
    RecordSet van = dba.RunSPReturnRS(s("s_Zag_Kr1_Lageri_Van_Zatvaranja"),
                                      {parametri::firma(), parametri::ceo("@Godina", godina)});
    if (!van.IsOpen()) return 0;
    for (; !van.Eof(); van.MoveNext()) izuzeti << van.value(0).toInt();
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
    if (!izbor) return 0;
    izbor->setProperty("izuzeti", QVariant::fromValue(izuzeti));
    Modalno::PrikaziModalno(izbor.get());
    return izbor->property("blnIzbor").toBool() ? izbor->property("Zlg_Id").toInt() : 0;
}

}  // namespace

void clsKomision::ZatvaranjeKomisiona() {
    modOpsti::PrikaziPoruku(
        1, 1, s("PS - komision"),
        s("Sada treba da izaberete godinu koju pravite po~etno stanje - prijemnice!"));
    const std::optional<int> izabrana = izaberiGodinuZatvaranja();
    if (!izabrana) return;
    if (*izabrana != Sat::danas().year() &&
        modOpsti::PrikaziPoruku(3, 3, s("PS"),
                                s("Odabrana godina nije teku}a! Jeste li sigurni da `elite da "
                                  "nastavite sa pravljenjem po~etnog stanja?")) !=
            modOpsti::IzlazDa)
        return;
    const int g = *izabrana;
    modOpsti::PrikaziPoruku(
        1, 1, s("PS"),
        s("Sada treba da izaberete lager za koji ho}ete da napravite po~etno stanje - "
          "prijemnice!"));
    const int zlgId = izaberiLagerZatvaranja(dba_, g);
    const PovratniceKomisiona::Usluge& u = PovratniceKomisiona::usluge();
    if (zlgId > 0 && u.napravi && u.uPrijemnicu) {
        // The returns and the receipts made of them stand or fall together.
        try {
            Transakcija t;
            QList<int> povratnice = u.napravi(zlgId, g - 1);
            std::sort(povratnice.begin(), povratnice.end());
            for (const int zupId : povratnice)
                if (u.uPrijemnicu(zupId) <= 0)
                    throw Greska(kIzvorZatvaranja, s("ZatvaranjeKomisiona"));
            t.Potvrdi();
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kIzvorZatvaranja, s("ZatvaranjeKomisiona"));
            return;
        }
    }
    modOpsti::PrikaziPoruku(1, 1, s("PS"), s("Gotovo!"));
}

}  // namespace zorel
