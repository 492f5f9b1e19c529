#include "production/nalozi/KratkiNalozi.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "production/nalozi/BrojeviNaloga.h"
#include "stock/modLager.h"
#include "ui/forma/modRs.h"

namespace zorel::production::nalozi {
namespace {

const QString kIzvor = QStringLiteral("BUS.Radni nalog");

// Four digits, "/" and the year.
constexpr int kDuzinaBrojaKopije = 7;

// In the copy's transaction: the copy keeps the date and takes the next ordinal of its year,
// under the lock; no kept repeat.
modRs::KopijaDokumenta kopija(int znlId) {
    modRs::KopijaDokumenta k{.kljuc = s("Znl_Id"),
                             .kljucStavke = s("Snl_Id"),
                             .zaglavlje = s("Zag_Nal"),
                             .stavke = s("Stv_Nal"),
                             .rbrZaglavlja = s("Znl_Red_Br"),
                             .rbrStavke = s("Snl_Red_Br"),
                             .proknjizeno = s("Znl_Proknjizeno_Rob")};
    const QVariant datum = Sql::skalar(
        modBaza::cnBaza(), s("SELECT Znl_Datum FROM Zag_Nal WHERE Znl_Id = :z"), {{s("z"), znlId}});
    const int godina = datum.isNull() ? Sat::danas().year() : datum.toDateTime().date().year();
    // Locked before the copy's numbers are read (inside the copy's transaction).
    const RedniBroj::Opseg o = BrojeviNaloga::OpsegRednogBroja(godina);
    RedniBroj::Zakljucaj(o);
    k.sledeciRbr = [o] { return RedniBroj::Sledeci(o); };
    k.ocisti = {{s("Znl_Red_Br_Ponovljen"), 0}, {s("Znl_Br_Dok_Ponovljen"), 0}};
    return k;
}

template <class F>
int uTransakciji(const char* clan, F f) {
    try {
        Transakcija tr;
        const int id = f();
        if (id <= 0) return 0;
        tr.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QLatin1String(clan));
        return 0;
    }
}

}  // namespace

bool JeStorniran(int znlId) {
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT COUNT(*) FROM Zag_Nal WHERE Znl_Id_Storniranog = :z"),
                       {{s("z"), znlId}})
               .toInt() > 0;
}

bool NasilnoPostavi(int znlId, bool proknjizeno) {
    if (!sesija().blnServisniRezim || znlId <= 0) return false;
    const auto f = proknjizeno ? modLager::NasilnoProknjizi : modLager::NasilnoRasknjizi;
    f(s("Radni nalog"), s("Zag_Nal"), s("Znl_Proknjizeno_Rob"), s("Znl_Id"), znlId);
    return true;
}

double Stanje(int zlgId, int robId) {
    DBAccess dba;
    RecordSet rs = dba.RunSPReturnRS(
        s("s_Stv_Lag_Stanje"), {parametri::ceo("@ZlgId", zlgId), parametri::ceo("@RobId", robId)});
    if (!rs.IsOpen() || rs.RecordCount() == 0) return 0;
    rs.MoveFirst();
    return modStandardneFunkcije::DajBrojPolja(rs.value(s("Stanje")));
}

int KopirajNalog(int znlId) {
    return uTransakciji("Kopiraj", [&] {
        // Not a storno: a new order, with the next free number.
        modRs::KopijaDokumenta k = kopija(znlId);
        const QString sledeci = BrojeviNaloga::Sledeci(kDuzinaBrojaKopije);
        k.ocisti.emplace_back(s("Znl_Br_Dok"), sledeci);
        const int novi = modRs::KopirajDokument(k, znlId);
        if (novi > 0)
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Zag_Nal SET Znl_Storno = 0, Znl_Proknjizeno_Rob = 0, "
                          "Znl_Id_Storniranog = NULL WHERE Znl_Id = :z"),
                        {{s("z"), novi}});
        return novi;
    });
}

// The product's quantity is negated with the lines: the copy's posting takes back the product
// received and returns the materials.
int StornirajNalog(int znlId) {
    return uTransakciji("Storniraj", [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        const QVariant storno = Sql::skalar(
            db, s("SELECT Znl_Storno FROM Zag_Nal WHERE Znl_Id = :z"), {{s("z"), znlId}});
        if (storno.isNull() || storno.toInt() != 0 || JeStorniran(znlId)) return 0;
        // It keeps the order's number, outside the number's scope.
        modRs::KopijaDokumenta k = kopija(znlId);
        k.oznaka = s("Znl_Storno");
        k.negiranaStavka = s("Snl_Kolicina");
        const int novi = modRs::KopirajDokument(k, znlId);
        if (novi <= 0) return 0;
        Sql::izvrsi(db,
                    s("UPDATE Zag_Nal SET Znl_Kolicina = -Znl_Kolicina, Znl_Id_Storniranog = :s "
                      "WHERE Znl_Id = :z"),
                    {{s("s"), znlId}, {s("z"), novi}});
        Sql::izvrsi(db,
                    s("UPDATE Stv_Nal SET Snl_Skart_Procenat = 0, Snl_Prod_Cena = 0 "
                      "WHERE Znl_Id = :z"),
                    {{s("z"), novi}});
        return novi;
    });
}

}  // namespace zorel::production::nalozi
