// The year-end closing of a consignment location held by the firm.
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/komision/PovratniceKomisiona.h"
#include "sales/komision/clsKomision.h"

#include <algorithm>

namespace zorel {

namespace {

const QString kIzvorZatvaranja = QStringLiteral("BUS.Zag_Kr1");

}  // namespace

// An empty optional means the read failed, while an empty list means that no location is excluded;
// callers have to tell the two apart.
std::optional<QList<int>> clsKomision::LageriVanZatvaranja(int godina) {
    RecordSet van = dba_.RunSPReturnRS(s("s_Zag_Kr1_Lageri_Van_Zatvaranja"),
                                       {parametri::firma(), parametri::ceo("@Godina", godina)});
    if (!van.IsOpen()) return std::nullopt;
    QList<int> izuzeti;
    for (; !van.Eof(); van.MoveNext()) izuzeti << van.value(0).toInt();
    return izuzeti;
}

bool clsKomision::ZatvoriKomision(int lngZlgId, int godina) {
    const PovratniceKomisiona::Usluge& u = PovratniceKomisiona::usluge();
    // With no valid location or with either handler unset there is nothing to do, and that counts
    // as success.
    if (lngZlgId <= 0 || !u.napravi || !u.uPrijemnicu) return true;
    // The returns and the receipts made of them stand or fall together.
    try {
        Transakcija t;
        // The returns are made for the year before godina: a call with 2026 asks for 2025.
        QList<int> povratnice = u.napravi(lngZlgId, godina - 1);
        std::sort(povratnice.begin(), povratnice.end());
        // One receipt id of 0 or less abandons the whole closing: the throw skips Potvrdi, and the
        // catch below reports it and turns it into false.
        for (const int zupId : povratnice)
            if (u.uPrijemnicu(zupId) <= 0) throw Greska(kIzvorZatvaranja, s("ZatvaranjeKomisiona"));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZatvaranja, s("ZatvaranjeKomisiona"));
        return false;
    }
}

}  // namespace zorel
