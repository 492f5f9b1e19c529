// The members of the persons register: the firm of an employment and moving it to a firm.
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Transakcija.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"

namespace zorel {
namespace {

using parametri::ceo;

const QString kIzvorFizickaLicaBUSRegistar = QStringLiteral("BUS.FizickaLica");

}  // namespace

int clsFizickaLica_BUS::DajFirmuZaposlenja(int lngRadId) {
    try {
        // The procedure puts out 0 for an employment without a firm, which is why an error needs
        // the different value -1.
        return DBAccess().RunSPReturnInt(QStringLiteral("s_FL_Firma_Zaposlenja"),
                                         {ceo("@RadId", lngRadId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFizickaLicaBUSRegistar,
                                QStringLiteral("DajFirmuZaposlenja"));
        return -1;
    }
}

bool clsFizickaLica_BUS::PrebaciZaposlenje(int lngRadId, int lngKomId) {
    try {
        // Declared inside the try block, so the transaction object is already destroyed when the
        // handler reports the error.
        Transakcija t;
        // A failure can arrive as false or as an exception. The false result is rolled back
        // explicitly here, and the move is confirmed only after RunSP has returned true.
        if (!DBAccess().RunSP(QStringLiteral("s_FL_Prebaci_Zaposlenje"),
                              {ceo("@RadId", lngRadId), ceo("@KomId", lngKomId)})) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFizickaLicaBUSRegistar,
                                QStringLiteral("PrebaciZaposlenje"));
        return false;
    }
}

}  // namespace zorel
