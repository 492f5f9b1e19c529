// Posting a delivery note to stock and unposting it, in the common stock frame: the levelling at
// an issuing location kept at selling prices, the levelling of the consignee's whole stock at
// the note's price, the issue at the position's average written back into the lines, the
// consignee's receipt at that average, the journal row and the posted flag stand or fall
// together, and so do their reversals with the removal of the levellings.
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <optional>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kKodOtpKnj = QStringLiteral("OTP");

struct ZaglavljeOtpKnj {
    int id = 0, redBr = 0, zlgId = 0, magId = 0, zlgIdKomision = 0;
    QDateTime datum;
    bool proknjizeno = false;
    bool komision() const { return zlgIdKomision > 0; }
};

struct StavkaOtpKnj {
    int soId = 0, robId = 0, redBr = 0, znlId = 0;
    QString opis;
    double kolicina = 0, prosCena = 0, prodCena = 0, rabat = 0, gustina = 0;
    double neto() const { return (100 - rabat) * prodCena / 100; }
};

int celoOtp(const QVariant& v) { return v.toInt(); }

std::optional<ZaglavljeOtpKnj> zaglavljeOtp(clsOtpremnica& o, int id) {
    using namespace modStandardneFunkcije;
    o.Vidi(id);
    if (!o.rsZJedno.IsOpen() || o.rsZJedno.Eof()) return std::nullopt;
    const RecordSet& r = o.rsZJedno;
    return ZaglavljeOtpKnj{id,
                           celoOtp(r.value(s("Zo_Red_Br"))),
                           celoOtp(r.value(s("Zlg_Id"))),
                           celoOtp(r.value(s("Mag_Id"))),
                           celoOtp(r.value(s("Zlg_Id_Komision"))),
                           r.value(s("Zo_Datum")).toDateTime(),
                           DajLogickoPolja(r.value(s("Zo_Proknjizeno_Rob")))};
}

// The lines in their order; a failed read raises, so that nothing posts on a partial list.
std::vector<StavkaOtpKnj> stavkeOtp(clsOtpremnica& o, int id) {
    using namespace modStandardneFunkcije;
    if (!o.IzlistajStavke(id)) throw Greska(s("BUS.Otpremnica"), s("IzlistajStavke"));
    std::vector<StavkaOtpKnj> v;
    for (RecordSet rs = o.rsSlista; !rs.Eof(); rs.MoveNext())
        v.push_back(
            {celoOtp(rs.value(s("So_Id"))), celoOtp(rs.value(s("Rob_Id"))),
             celoOtp(rs.value(s("So_Red_Br"))), celoOtp(rs.value(s("Znl_Id"))),
             DajTekstPolja(rs.value(s("So_Opis"))), DajBrojPolja(rs.value(s("So_Kolicina"))),
             DajBrojPolja(rs.value(s("So_Pros_Cena"))), DajBrojPolja(rs.value(s("So_Prod_Cena"))),
             DajBrojPolja(rs.value(s("So_Rabat"))), DajBrojPolja(rs.value(s("So_Gustina")))});
    return v;
}

// The price a line leaves the issuing location at: net on an ordinary note, before the
// discount on a consignment note.
double cenaIzlaza(const ZaglavljeOtpKnj& z, const StavkaOtpKnj& st) {
    return z.komision() ? st.prodCena : st.neto();
}

bool prodajneCene(int zlgId) {
    clsZLG zlg;
    return zlg.PostaviSvojstva(zlgId) && zlg.blnProdCen;
}

// The levelling lines at a selling-price location: at the issuing one the issued quantity of a
// position whose price (to the cent) is not the issue price, the position's price kept; at the
// consignee's the whole balance of a position at another price, the price changed.
bool nivelisiOtp(const ZaglavljeOtpKnj& z, const std::vector<StavkaOtpKnj>& linije, bool prijem) {
    const int zlgId = prijem ? z.zlgIdKomision : z.zlgId;
    if (!prodajneCene(zlgId)) return true;
    std::vector<clsNivelacija::NovaStavka> stavke;
    for (const StavkaOtpKnj& st : linije) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(zlgId, st.robId);
        if (slgId <= 0) continue;
        if (!slg.PostaviSvojstva(slgId)) return false;
        const double nova = cenaIzlaza(z, st);
        if (prijem ? slg.dblProdCen == st.prodCena : ZaokruziNaParno(slg.dblProdCen, 2) == nova)
            continue;
        stavke.push_back({st.robId, prijem ? slg.dblKolUl - slg.dblKolIzl : st.kolicina,
                          slg.dblProdCen, prijem ? st.prodCena : nova, slg.dblProsCen});
    }
    return PromeneZaDokument::nivelisiLinije({kKodOtpKnj, z.id, z.redBr, zlgId, z.datum}, stavke,
                                             prijem);
}

bool knjiziStavkeOtp(clsOtpremnica& o, const ZaglavljeOtpKnj& z) {
    if (z.zlgIdKomision == z.zlgId) {
        modOpsti::PrikaziPoruku(4, 4, s("Knjizenje"), s("Izlazni i ulazni lager su isti!!!"));
        return false;
    }
    const std::vector<StavkaOtpKnj> linije = stavkeOtp(o, z.id);
    const PozicijeZaKnjizenje izvor(z.zlgId, s("Si_Otp"), s("Zo_Id"), z.id);
    std::optional<PozicijeZaKnjizenje> komision;
    if (z.komision()) komision.emplace(z.zlgIdKomision, s("Si_Otp"), s("Zo_Id"), z.id);
    if (!nivelisiOtp(z, linije, false)) return false;
    if (z.komision() && !nivelisiOtp(z, linije, true)) return false;
    for (const StavkaOtpKnj& st : linije) {
        clsSLG slg;
        // A refused issue (-1) and a service article (0) fail the posting alike.
        if (slg.ProknjiziIzlaz(z.zlgId, z.magId, st.robId, st.kolicina, cenaIzlaza(z, st), 0, 0) <
            1)
            return false;
        // Only the average changes: the line's value and serial-number movement stay.
        o.UpisiProsecnuCenu(st.soId, slg.dblProsCen);
    }
    if (!z.komision()) return true;
    for (const StavkaOtpKnj& st : stavkeOtp(o, z.id)) {
        clsSLG slg;
        if (slg.ProknjiziUlaz(z.zlgIdKomision, 0, st.robId, st.kolicina, st.prosCena, st.prodCena,
                              0, true, true, 0) == -1)
            return false;
    }
    return true;
}

bool rasknjiziStavkeOtp(clsOtpremnica& o, const ZaglavljeOtpKnj& z) {
    const std::vector<StavkaOtpKnj> linije = stavkeOtp(o, z.id);
    const PozicijeZaKnjizenje izvor(z.zlgId, s("Si_Otp"), s("Zo_Id"), z.id);
    std::optional<PozicijeZaKnjizenje> komision;
    if (z.komision()) komision.emplace(z.zlgIdKomision, s("Si_Otp"), s("Zo_Id"), z.id);
    for (const StavkaOtpKnj& st : linije) {
        clsSLG slg;
        if (slg.RasknjiziIzlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.prosCena,
                               cenaIzlaza(z, st), 0, 0) == -1)
            return false;
    }
    if (z.komision())
        for (const StavkaOtpKnj& st : linije) {
            clsSLG slg;
            if (slg.RasknjiziUlaz(z.zlgIdKomision, 0, st.robId, st.kolicina, st.prosCena,
                                  st.prodCena, kKodOtpKnj, st.soId, 0, 0) == -1)
                return false;
        }
    // The levellings made for the note go with its unposting, in the same transaction.
    return clsNivelacija().RasknjiziVezanuNivelaciju(kKodOtpKnj, z.id);
}

void proveriKarticuOtp(int id) {
    if (!modLager::ProveriLagerIKarticu(kKodOtpKnj, id))
        modOpsti::PrikaziPoruku(4, 4, kKodOtpKnj, s("Lager i kartica se ne sla~u!!!"));
}

// The levellings whose basis is the note, after a failed posting; they joined its transaction,
// so nothing is normally left.
void obrisiNivelacijeOtp(int id) {
    clsNivelacija niv;
    niv.IzlistajPoOsnovu(kKodOtpKnj, id);
    for (RecordSet rs = niv.rsZlista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        clsNivelacija().Brisi(rs.value(s("Zniv_Id")).toInt());
}

// What the posting (knjizenje) and the unposting read first, in their order, read ahead
// (Knjizenje::Dokument::unapred): the lines, the positions of both locations and, for the
// posting, the issuing location's prices.
void citajUnapredOtp(clsOtpremnica& o, const ZaglavljeOtpKnj& z, bool knjizenje) {
    stavkeOtp(o, z.id);
    { const PozicijeZaKnjizenje izvor(z.zlgId, s("Si_Otp"), s("Zo_Id"), z.id); }
    if (z.komision())
        const PozicijeZaKnjizenje komision(z.zlgIdKomision, s("Si_Otp"), s("Zo_Id"), z.id);
    if (knjizenje) prodajneCene(z.zlgId);
}

Knjizenje::Dokument dokumentOtp(clsOtpremnica& o, const ZaglavljeOtpKnj& z, bool knjizenje) {
    Knjizenje::Dokument d{kKodOtpKnj, z.id, z.redBr, z.datum, z.proknjizeno};
    d.unapred = [&o, &z, knjizenje] { citajUnapredOtp(o, z, knjizenje); };
    return d;
}

}  // namespace

bool clsOtpremnica::Proknjizi(int& lngZoId) {
    const int id = lngZoId;
    const std::optional<ZaglavljeOtpKnj> z = zaglavljeOtp(*this, id);
    if (!z) return false;
    const bool ok = Knjizenje::ProknjiziUOkviru(
        dokumentOtp(*this, *z, true), [&] { return knjiziStavkeOtp(*this, *z); },
        Knjizenje::RedDnevnika::PosleStavki, [id] { proveriKarticuOtp(id); });
    if (!ok && !z->proknjizeno) obrisiNivelacijeOtp(id);
    return ok;
}

bool clsOtpremnica::Rasknjizi(int& lngZoId) {
    const int id = lngZoId;
    const std::optional<ZaglavljeOtpKnj> z = zaglavljeOtp(*this, id);
    if (!z) return false;
    if (!z->proknjizeno) {
        // Not posted: the check still speaks for itself, then false without a word of ours.
        if (!clsDnevnik().ProveraZaRasknjizavanje(kKodOtpKnj, id, z->datum))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    const bool ok = Knjizenje::RasknjiziUOkviru(dokumentOtp(*this, *z, false),
                                                [&] { return rasknjiziStavkeOtp(*this, *z); });
    if (ok) proveriKarticuOtp(id);
    return ok;
}

}  // namespace zorel
