// Posting a customer return to stock and back in the common stock frame, and its book letter.
// The journal row comes first; then, for a return tied to an invoice into a location kept at
// selling prices (not in hospitality), the levelling of each position selling at another price
// than the return's, posted without a price change under the journal number below the return's;
// then every line goes back onto its position as an issue of minus its quantity and takes the
// position's average (and, without an invoice, its selling price). All of it stands or falls
// together, and so does its reversal with the levellings' unposting.
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/pisma/clsPismo.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kKodPov = QStringLiteral("IPOV");

struct ZaglavljePovKnj {
    int id = 0, redBr = 0, zlgId = 0, magId = 0, zirId = 0;
    QDateTime datum;
    bool proknjizeno = false;
};

struct StavkaPovKnj {
    int sipId = 0, robId = 0, redBr = 0;
    double kolicina = 0, cena = 0, prodCena = 0;
};

std::optional<ZaglavljePovKnj> zaglavljePovKnj(clsPovratnicaKupca& p, int id) {
    p.rsZJedno = RecordSet();
    p.Vidi(id);
    if (!p.rsZJedno.IsOpen() || p.rsZJedno.Eof()) return std::nullopt;
    const RecordSet& r = p.rsZJedno;
    return ZaglavljePovKnj{id,
                           r.value(s("Zip_Red_Br")).toInt(),
                           r.value(s("Zlg_Id")).toInt(),
                           r.value(s("Mag_Id")).toInt(),
                           r.value(s("Zir_Id")).toInt(),
                           DajDatumPolja(r.value(s("Zip_Datum"))),
                           DajLogickoPolja(r.value(s("Zip_Proknjizeno_Rob")))};
}

// The lines in their order; a failed read raises, so that nothing posts on a partial list.
std::vector<StavkaPovKnj> stavkePovKnj(clsPovratnicaKupca& p, int id) {
    p.rsSlista = RecordSet();
    p.IzlistajStavke(id);
    if (!p.rsSlista.IsOpen()) throw Greska(s("BUS.PovratnicaKupca"), s("IzlistajStavke"));
    std::vector<StavkaPovKnj> v;
    for (RecordSet rs = p.rsSlista; !rs.Eof(); rs.MoveNext())
        v.push_back({rs.value(s("Sip_Id")).toInt(), rs.value(s("Rob_Id")).toInt(),
                     rs.value(s("Sip_Red_Br")).toInt(), DajBrojPolja(rs.value(s("Sip_Kolicina"))),
                     DajBrojPolja(rs.value(s("Sip_Cena"))),
                     DajBrojPolja(rs.value(s("Sip_Prod_Cena")))});
    return v;
}

// The levelling of an invoice-linked return: the positions selling at a price (not 0) other
// than the line's, for the returned quantity, their prices kept; one of value 0 is deleted.
bool nivelisiPov(const ZaglavljePovKnj& z, const std::vector<StavkaPovKnj>& linije) {
    if (z.zirId <= 0 || sesija().blnUgostitelj) return true;
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(z.zlgId)) return false;
    if (!zlg.blnProdCen) return true;
    std::vector<PromeneZaDokument::Linija> nivelisati;
    for (const StavkaPovKnj& st : linije) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(z.zlgId, st.robId);
        if (slgId <= 0) continue;
        if (!slg.PostaviSvojstva(slgId)) return false;
        if (slg.dblProdCen == 0) continue;
        nivelisati.push_back(
            {.robId = st.robId, .kolicina = -st.kolicina, .prodCena = st.prodCena});
    }
    return PromeneZaDokument::nivelisi(
        {.kod = kKodPov, .id = z.id, .redBr = z.redBr, .zlgId = z.zlgId, .datum = z.datum},
        nivelisati, PromeneZaDokument::Obuhvat::Izdavanje);
}

class KnjizenjePovratnice {
  public:
    KnjizenjePovratnice(clsPovratnicaKupca& p, const ZaglavljePovKnj& z) : p_(p), z_(z) {}

    bool proknjizi(const std::function<void(const StavkaPovKnj&, double, double)>& upisi) {
        // The positions and the location go to the server with the lines' read.
        Sql::unapred(modBaza::cnBaza(), [&] {
            { const PozicijeZaKnjizenje pozicije(z_.zlgId, s("Si_Pov"), s("Zip_Id"), z_.id); }
            clsZLG().PostaviSvojstva(z_.zlgId);
        });
        const std::vector<StavkaPovKnj> linije = stavkePovKnj(p_, z_.id);
        const PozicijeZaKnjizenje pozicije(z_.zlgId, s("Si_Pov"), s("Zip_Id"), z_.id);
        if (!nivelisiPov(z_, linije)) return false;
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(z_.zlgId)) return false;
        for (const StavkaPovKnj& st : linije) {
            clsSLG slg;
            const int slgId = slg.DajSlgID(z_.zlgId, st.robId);
            double stanje = 0;
            if (slgId > 0) {
                if (!slg.PostaviSvojstva(slgId)) return false;
                stanje = ZaokruziNaParno(slg.dblKolUl - slg.dblKolIzl, 5);
            }
            // Into an empty position the goods come at the line's price, else at its average.
            const double vrednost = stanje == 0 ? st.cena * -st.kolicina : 0;
            const double prodajna = z_.zirId > 0 || slgId <= 0 ? st.prodCena : slg.dblProdCen;
            clsSLG izlaz;
            const int id = izlaz.ProknjiziIzlaz(z_.zlgId, z_.magId, st.robId, -st.kolicina,
                                                prodajna, vrednost, 0);
            if (id == -1) return false;
            if (id == 0) continue;  // a service: nothing on stock, the line as it was
            const double prodLinije = z_.zirId > 0     ? st.prodCena
                                      : zlg.blnProdCen ? izlaz.dblProdCen
                                                       : st.prodCena;
            upisi(st, izlaz.dblProsCen, prodLinije);
        }
        return true;
    }

    bool rasknjizi() {
        const PozicijeZaKnjizenje pozicije(z_.zlgId, s("Si_Pov"), s("Zip_Id"), z_.id);
        for (const StavkaPovKnj& st : stavkePovKnj(p_, z_.id)) {
            clsSLG slg;
            if (slg.RasknjiziIzlaz(z_.zlgId, z_.magId, st.robId, -st.kolicina, st.cena, st.prodCena,
                                   0, 0) == -1)
                return false;
        }
        return clsNivelacija().RasknjiziVezanuNivelaciju(kKodPov, z_.id);
    }

  private:
    clsPovratnicaKupca& p_;
    const ZaglavljePovKnj& z_;
};

void proveriKarticuPov(int id) {
    if (!modLager::ProveriLagerIKarticu(kKodPov, id))
        modOpsti::PrikaziPoruku(4, 4, s("ZIPOV"), s("Lager i kartica se ne sla~u!!!"));
}

Knjizenje::Dokument dokumentPov(const ZaglavljePovKnj& z) {
    return {kKodPov, z.id, z.redBr, z.datum, z.proknjizeno};
}

}  // namespace

int clsPovratnicaKupca::Proknjizi(int& lngZipId) {
    const int id = lngZipId;
    const std::optional<ZaglavljePovKnj> z = zaglavljePovKnj(*this, id);
    if (!z) return 0;
    KnjizenjePovratnice k(*this, *z);
    const bool ok = Knjizenje::ProknjiziUOkviru(
        dokumentPov(*z),
        [&] {
            return k.proknjizi([this](const StavkaPovKnj& st, double cena, double prodCena) {
                upisiStavku(st.sipId, st.robId, st.redBr, st.kolicina, cena, prodCena);
            });
        },
        Knjizenje::RedDnevnika::PreStavki, [id] { proveriKarticuPov(id); });
    return ok ? -1 : 0;
}

int clsPovratnicaKupca::Rasknjizi(int& lngZipId) {
    const int id = lngZipId;
    const std::optional<ZaglavljePovKnj> z = zaglavljePovKnj(*this, id);
    if (!z) return 0;
    if (!z->proknjizeno) {
        // Not posted: the journal's check still speaks for itself, then 0 without a word of ours.
        if (!clsDnevnik().ProveraZaRasknjizavanje(kKodPov, id, z->datum))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return 0;
    }
    KnjizenjePovratnice k(*this, *z);
    return Knjizenje::RasknjiziUOkviru(dokumentPov(*z), [&] { return k.rasknjizi(); }) ? -1 : 0;
}

int clsPovratnicaKupca::NapraviKnjiznoOdobrenje(int lngZipId) {
    const QString izvor = s("BUS.PovratnicaKupca"), clan = s("NapraviKnjiznoOdobrenje");
    int pisId = 0;
    try {
        // Every read counts: a letter is not made from a part of what it needs.
        rsZJedno = RecordSet();
        Vidi(lngZipId);
        if (!rsZJedno.IsOpen() || rsZJedno.Eof()) return 0;
        const int plId = rsZJedno.value(s("Pl_Id")).toInt();
        // The letter names one partner: the legal person, else the natural one.
        const int flId = plId > 0 ? 0 : rsZJedno.value(s("Fl_Id")).toInt();
        const int zirId = std::max(0, rsZJedno.value(s("Zir_Id")).toInt());
        clsPismo pismo;
        const int vkpId = pismo.DajIdVrste(s("POV"));
        if (vkpId == 0) return 0;  // reported
        if (vkpId < 0) throw Greska(izvor, s("Vrsta knji`nog pisma POV ne postoji."));
        rsSlista = RecordSet();
        IzlistajStavkeZaOdobrenje(lngZipId);
        if (!rsSlista.IsOpen()) throw Greska(izvor, clan);
        clsKorisnik_BUS korisnik;
        // A failed read is reported and leaves no set.
        if (!korisnik.Vidi(sesija().lngKorId) || !korisnik.rsJedan.IsOpen()) return 0;
        const int odgovorno =
            korisnik.rsJedan.Eof() ? 0 : korisnik.rsJedan.value(s("Fl_Id")).toInt();
        const int redBr = DajSledeciBroj(s("Pisma"), s("Pis_Red_Br"));
        const QString brDok =
            QString::number(redBr) + QLatin1Char('/') + QString::number(Sat::danas().year());
        const QDateTime danas = Sat::danas().startOfDay();
        Transakcija t;
        pisId = pismo.Dodaj(sesija().lngKomId, plId, flId, 0, 0, 0, 0, 0, vkpId, odgovorno, redBr,
                            brDok, danas, danas, danas, 0, 0, s("Povrat robe"), QString(), true,
                            false, 0, 0);
        if (pisId <= 0) return 0;
        for (RecordSet rs = rsSlista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            // Each row in cents, the amount the sum of its rounded value and tax.
            const double porez = ZaokruziNaParno(DajBrojPolja(rs.value(s("Porez"))), 2);
            const double vrednost = ZaokruziNaParno(DajBrojPolja(rs.value(s("Vrednost"))), 2);
            if (pismo.DodajIr(pisId, zirId, rs.value(s("Tr_Id")).toInt(),
                              rs.value(s("Por_Id")).toInt(), -(vrednost + porez), -porez, 0) <= 0)
                throw Greska(izvor, clan);
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, clan);
        return 0;
    }
    return pisId;
}

}  // namespace zorel
