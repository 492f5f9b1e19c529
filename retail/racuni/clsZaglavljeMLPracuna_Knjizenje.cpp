// Posting a retail invoice to stock, unposting and deleting it: the levellings at selling-price
// locations, the transfers of lines drawn from wholesale, the issues at the average, the journal
// row, the catering work orders and the header stand or fall together.
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "retail/racuni/PazarMaloprodaje.h"
#include "retail/racuni/StavkeKnjizenja.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kMpr = QStringLiteral("MPR");
const QString kIzvorKnjizenja = QStringLiteral("BUS.Zim_Rac");

bool ugostitelj() { return sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ"); }

// The invoice's transfers as the transfer class lists them: id, ordinal, posted.
struct PrenosnicaRacuna {
    int id = 0, redBr = 0, izvor = 0, ponor = 0;
    bool proknjizena = false;
};

std::vector<PrenosnicaRacuna> prenosniceRacuna(int zimId) {
    clsPrenosnica p;
    p.IzlistajPoMLPRacunu(zimId);
    if (!p.rsZlista.IsOpen()) throw Greska(kIzvorKnjizenja, s("IzlistajPoMLPRacunu"));
    std::vector<PrenosnicaRacuna> v;
    using modStandardneFunkcije::DajBrojPolja;
    for (RecordSet r = p.rsZlista; !r.Eof(); r.MoveNext())
        v.push_back({r.value(s("Zpren_Id")).toInt(), r.value(s("Zpren_Red_Br")).toInt(),
                     r.value(s("Zlg_Id_Izvor")).toInt(), r.value(s("Zlg_Id_Ponor")).toInt(),
                     modStandardneFunkcije::DajLogickoPolja(r.value(s("Zpren_Proknjizeno_Rob")))});
    std::stable_sort(v.begin(), v.end(), [](const PrenosnicaRacuna& a, const PrenosnicaRacuna& b) {
        return a.redBr < b.redBr;
    });
    return v;
}

// Posts every transfer of the invoice not yet posted, in ascending ordinal, without levelling
// of retail prices; false at the first that fails.
bool proknjiziPrenosnice(int zimId) {
    for (const PrenosnicaRacuna& p : prenosniceRacuna(zimId)) {
        if (p.proknjizena) continue;
        int id = p.id;
        if (!clsPrenosnica().Proknjizi(id, true, false)) return false;
    }
    return true;
}

// Unposts (when posted) and deletes each transfer of the invoice, newest first.
bool ukloniPrenosnice(int zimId) {
    std::vector<PrenosnicaRacuna> v = prenosniceRacuna(zimId);
    std::reverse(v.begin(), v.end());
    for (const PrenosnicaRacuna& p : v) {
        int id = p.id;
        if (p.proknjizena && !clsPrenosnica().Rasknjizi(id)) return false;
        if (!clsPrenosnica().Brisi(p.id)) return false;
    }
    return true;
}

// The levellings of the lines sold at another selling price than the card's, one per
// selling-price location, posted under the journal number below the invoice's, without a
// change of the position's price. Lines are taken in ascending location; the location's flag
// and the article's position come with the lines.
bool nivelisiRacun(const clsZaglavljeMLPracuna& z, const std::vector<StavkaKnjizenjaMLP>& linije) {
    std::map<int, std::vector<clsNivelacija::NovaStavka>> poLageru;
    for (const StavkaKnjizenjaMLP& st : linije) {
        if (st.zlgId <= 0 || st.kolicina == 0 || st.zlgIdVele > 0 || !st.zlgProdCen) continue;
        // More than one position of the article: it cannot be told which to level.
        if (st.brojPozicija > 1) return false;
        if (st.brojPozicija == 0 || st.slgProdCen == st.prodCen) continue;
        poLageru[st.zlgId].push_back(
            {st.robId, st.kolicina, st.slgProdCen, st.prodCen, st.slgProsCen});
    }
    for (const auto& [zlgId, stavke] : poLageru) {
        const PromeneZaDokument::Dokument d{kMpr, z.lngZimId, z.lngRedBr, zlgId, z.datDatum};
        if (!PromeneZaDokument::nivelisiLinije(d, stavke, false)) return false;
    }
    return true;
}

// The issues of the lines that name a location, at 5 decimals, each line keeping the average it
// left at and, on a consignment location, the oldest open goods-receipt line of the article. The
// other lines' rows (their averages only) are written after every issue, so that the positions
// the issues hold back go to the server together; a consignment line's goes at once, before the
// next line reads what its receipt lines hold open.
bool izdajStavke(const std::vector<StavkaKnjizenjaMLP>& linije) {
    struct Izdata {
        int simId = 0;
        double prosCen = 0;
    };
    std::vector<Izdata> izdate;
    for (const StavkaKnjizenjaMLP& st : linije) {
        if (st.zlgId <= 0) continue;
        clsSLG slg;
        const int slgId =
            slg.ProknjiziIzlaz(st.zlgId, 0, st.robId, kolicinaIzdavanja(st), st.prodCen, 0, 0);
        if (slgId < 0) return false;
        if (slgId == 0) continue;
        if (!st.zlgKomision) {
            izdate.push_back({st.simId, slg.dblProsCen});
            continue;
        }
        int supId = 0;
        clsSLG otvorene;
        otvorene.NapuniListuOtvorenihStavkiPrijemnice(st.zlgId, st.robId);
        if (otvorene.rsLista.IsOpen() && !otvorene.rsLista.Eof())
            supId = otvorene.rsLista.value(s("Sup_Id")).toInt();
        if (clsStavkeMLPracuna().IzmeniProsecnuCenu(st.simId, slg.dblProsCen, supId) < 0)
            return false;
    }
    for (const Izdata& i : izdate)
        if (clsStavkeMLPracuna().IzmeniProsecnuCenu(i.simId, i.prosCen, 0) < 0) return false;
    return true;
}

// The positions of the lines' articles read at once per location, for the issues or their
// reversals; the reads end in the reverse order of their making, as they nest.
class CitanjePozicija {
  public:
    explicit CitanjePozicija(const std::vector<StavkaKnjizenjaMLP>& linije) {
        std::map<int, QList<int>> robe;
        for (const StavkaKnjizenjaMLP& st : linije)
            if (st.zlgId > 0 && !robe[st.zlgId].contains(st.robId))
                robe[st.zlgId].push_back(st.robId);
        for (const auto& [zlgId, r] : robe)
            citanja_.push_back(std::make_unique<PozicijeZaKnjizenje>(zlgId, r));
    }
    ~CitanjePozicija() {
        while (!citanja_.empty()) citanja_.pop_back();
    }
    CitanjePozicija(const CitanjePozicija&) = delete;
    CitanjePozicija& operator=(const CitanjePozicija&) = delete;

  private:
    std::vector<std::unique_ptr<PozicijeZaKnjizenje>> citanja_;
};

}  // namespace

// The header saved as posted in one statement: its value `vrednost` (the sum of its lines);
// moved to today (whole seconds) with its number rebuilt when asked. The properties take what
// was written.
bool clsZaglavljeMLPracuna::sacuvajProknjizen(int zimId, bool promeniDatum, double vrednost) {
    QString sql = s("UPDATE Zim_Rac SET Zim_Vrednost = :Vrednost, Zim_Proknjizeno = -1");
    vrednost = ZaokruziNaParno(vrednost, 2);
    Sql::Vezivanja v{{s("Id"), zimId}, {s("Vrednost"), vrednost}};
    QDateTime datum = datDatum, vreme = datVreme;
    QString brDok = strBrdok;
    if (promeniDatum) {
        const QDateTime sada = Sat::sada();
        datum = QDateTime(sada.date(), QTime(0, 0));
        vreme = QDateTime(sada.date(),
                          QTime(sada.time().hour(), sada.time().minute(), sada.time().second()));
        brDok = BrojRacuna(lngRedBr, sada.date().year());
        sql += s(", Zim_Datum = :Datum, Zim_Vreme = :Vreme, Zim_Br_Dok = :BrDok");
        v.push_back({s("Datum"), datum});
        v.push_back({s("Vreme"), vreme});
        v.push_back({s("BrDok"), brDok});
    }
    if (!Sql::izmeniJedanRed(modBaza::cnBaza(), sql + s(" WHERE Zim_Id = :Id"), v, kIzvorKnjizenja))
        return false;
    clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Zim_Rac"), 2, sesija().lngKorId, zimId,
                                                        QString());
    dblVrednost = vrednost;
    blnProknjizeno = true;
    datDatum = datum;
    datVreme = vreme;
    strBrdok = brDok;
    return true;
}

namespace {

Knjizenje::Dokument dokumentRacuna(const clsZaglavljeMLPracuna& z) {
    Knjizenje::Dokument d{kMpr, z.lngZimId, z.lngRedBr, z.datDatum, z.blnProknjizeno};
    d.zastavicaUStavkama = true;
    return d;
}

}  // namespace

bool clsZaglavljeMLPracuna::ProveriStavkePreKnjizenja(int zimId) {
    return modOpsti::Tiho(kIzvorKnjizenja, "ProveriStavkePreKnjizenja", false, [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja v{{s("Id"), zimId}};
        const bool dveCene =
            Sql::skalar(db,
                        s("SELECT COUNT(*) FROM Sim_Rac a JOIN Sim_Rac b ON b.Zim_Id = a.Zim_Id "
                          "AND b.Rob_Id = a.Rob_Id AND b.Sim_Prod_Cen <> a.Sim_Prod_Cen "
                          "WHERE a.Zim_Id = :Id"),
                        v)
                .toInt() > 0;
        const bool nula = Sql::skalar(db,
                                      s("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :Id AND "
                                        "(Sim_Kolicina = 0 OR Sim_Prod_Cen = 0)"),
                                      v)
                              .toInt() > 0;
        if (dveCene) modOpsti::PrikaziPoruku(2, 2, s("Kasa"), s("Ista roba, dve cene!!!"));
        if (nula) modOpsti::PrikaziPoruku(2, 2, s("Kasa"), s("Nula koli~ina ili cena!!!"));
        return !dveCene && !nula;
    });
}

bool clsZaglavljeMLPracuna::Proknjizi(int& zimId, bool& zaposniTransakciju, bool& promeniDatum) {
    if (!PostaviElementarnaSvojstva(zimId)) return false;
    const int id = zimId;
    const bool promeni = promeniDatum;
    const bool uUgostiteljstvu = ugostitelj();
    bool sacuvano = false;
    Knjizenje::Dokument d = dokumentRacuna(*this);
    d.unapred = [id] {
        stavkeZaKnjizenje(id);
        prenosniceRacuna(id);
    };
    const bool ok = Knjizenje::ProknjiziUOkviru(
        d,
        [&] {
            std::vector<StavkaKnjizenjaMLP> linije = stavkeZaKnjizenje(id);
            if (!uUgostiteljstvu) {
                std::stable_sort(linije.begin(), linije.end(),
                                 [](const StavkaKnjizenjaMLP& a, const StavkaKnjizenjaMLP& b) {
                                     return a.zlgId < b.zlgId;
                                 });
                if (!nivelisiRacun(*this, linije)) return false;
            }
            // Transfers left unposted by an earlier attempt go; each wholesale line gets its own.
            // Only those are left unposted, so without a wholesale line there is none to post.
            for (const PrenosnicaRacuna& p : prenosniceRacuna(id))
                if (!p.proknjizena && !clsPrenosnica().Brisi(p.id)) return false;
            bool prenosi = false;
            for (const StavkaKnjizenjaMLP& st : linije) {
                if (st.zlgIdVele <= 0) continue;
                if (NapraviPrenosnicu(id, st.simId) <= 0) return false;
                prenosi = true;
            }
            // The goods a sale draws from wholesale reach the retail location before they are
            // issued from it; a return's go back once they came in.
            const bool povrat = dblVrednost < 0;
            if (prenosi && !povrat && !proknjiziPrenosnice(id)) return false;
            {
                const CitanjePozicija citanje(linije);
                if (!izdajStavke(linije)) return false;
            }
            if (prenosi && povrat && !proknjiziPrenosnice(id)) return false;
            if (uUgostiteljstvu) {
                for (const auto& [znlId, proknjizen] : naloziRacuna(id)) {
                    int i = znlId;
                    if (!proknjizen && !clsRadniNalogKratki().Proknjizi(i)) return false;
                }
            }
            double vrednost = 0;
            for (const StavkaKnjizenjaMLP& st : linije) vrednost += st.vrednost;
            sacuvano = sacuvajProknjizen(id, promeni, vrednost);
            return sacuvano;
        },
        Knjizenje::RedDnevnika::PosleStavki,
        [&] {
            if (!modLager::ProveriLagerIKarticu(s("ZIM"), id))
                modOpsti::PrikaziPoruku(4, 4, s("ZIM"), s("Lager i kartica se ne sla`u!!!"));
            if (sesija().blnOsvezavatiPazare) {
                clsZaglavljeMLPracuna z;
                if (z.PostaviElementarnaSvojstva(id)) PazarMaloprodaje::napravi(z.datDatum.date());
            }
        });
    // The saved row is the posted header; a posting undone after it leaves the one read first.
    if (ok) return true;
    if (sacuvano) PostaviElementarnaSvojstva(id);
    if (uUgostiteljstvu) {
        // The work orders the catering preparation committed before go with the failed posting.
        zaposniTransakciju = false;
        jedinicaRada("Proknjizi", [&] { return ukloniNalogeRacuna(id); });
    }
    return false;
}

int clsZaglavljeMLPracuna::NapraviPrenosnicu(int zimId, int simId) {
    return modOpsti::Tiho(kIzvorKnjizenja, "NapraviPrenosnicu", -1, [&] {
        clsZaglavljeMLPracuna z;
        clsStavkeMLPracuna st;
        if (!z.PostaviElementarnaSvojstva(zimId) || !st.PostaviElementarnaSvojstva(simId))
            return -1;
        const QSqlDatabase db = modBaza::cnBaza();
        const int izvor = st.lngZlgIdVele, ponor = st.lngZlgId;
        clsZbirnaPrenosnica zp;
        int zpId = zp.Postoji(z.datDatum.date(), izvor, ponor);
        if (zpId <= 0) {
            if (!zp.PostaviInicijalneVrednosti()) return -1;
            zp.datDatum = z.datDatum;
            zp.lngZlgIdIzvor = izvor;
            zp.lngZlgIdPonor = ponor;
            zpId = zp.Dodaj();
            if (zpId <= 0) return -1;
            const int kalk = BrojKalkulacije::sledeci(ponor, z.datDatum.date().year());
            Sql::izvrsi(db, s("UPDATE Zbirna_Prenosnica SET Zp_Rbr_Kalk = :B WHERE Zp_Id = :Id"),
                        {{s("B"), kalk}, {s("Id"), zpId}});
        }
        int zprenId = 0;
        for (const PrenosnicaRacuna& p : prenosniceRacuna(zimId)) {
            if (p.izvor != izvor || p.ponor != ponor) continue;
            zprenId = p.id;
            int i = p.id;
            if (p.proknjizena && !clsPrenosnica().Rasknjizi(i)) return -1;
            break;
        }
        clsPrenosnica pren;
        if (zprenId == 0) {
            using modStandardneFunkcije::Uslov;
            const std::vector<Uslov> firma{Uslov{s("Kom_Id"), sesija().lngKomId}};
            const int redBr =
                modStandardneFunkcije::DajSledeciBroj(s("Zag_Pren"), s("Zpren_Red_Br"), firma);
            const QString brDok = modStandardneFunkcije::DajSledecuSifru(
                s("Zag_Pren"), s("Zpren_Br_Dok"), firma, 7, QString(),
                modStandardneFunkcije::SufiksGodine());
            zprenId = pren.Dodaj(izvor, st.lngMagIdVele, ponor, 0, redBr, brDok, z.datDatum,
                                 QString(), zpId);
            if (zprenId <= 0) return -1;
            Sql::izvrsi(db,
                        s("UPDATE Zag_Pren SET Zp_Id = :Zp, Zim_Id = :Zim WHERE Zpren_Id = :Id"),
                        {{s("Zp"), zpId}, {s("Zim"), zimId}, {s("Id"), zprenId}});
        }
        const int redBrStavke = modStandardneFunkcije::DajSledeciBroj(
            s("Stv_Pren"), s("Spren_Red_Br"), {{s("Zpren_Id"), zprenId}}, true);
        if (pren.DodajStavku(zprenId, st.lngRobId, st.lngPorId, redBrStavke, st.dblKolicina, 0,
                             st.dblProdCen, 0) <= 0)
            return -1;
        lngZprenId = zprenId;
        return zprenId;
    });
}

bool clsZaglavljeMLPracuna::Rasknjizi(int& zimId) {
    if (!PostaviElementarnaSvojstva(zimId) || !blnProknjizeno) return false;
    const int id = zimId;
    Knjizenje::Dokument d = dokumentRacuna(*this);
    d.zastavicaUStavkama = false;
    // The check looks at the current year's journal.
    d.datum = QDateTime();
    const bool povrat = dblVrednost < 0;
    const bool ok = Knjizenje::RasknjiziUOkviru(d, [&] {
        // A return's transfers took its goods out again after they came in: they go back first.
        if (povrat && !ukloniPrenosnice(id)) return false;
        {
            const std::vector<StavkaKnjizenjaMLP> linije = stavkeZaKnjizenje(id);
            const CitanjePozicija citanje(linije);
            for (const StavkaKnjizenjaMLP& st : linije) {
                if (st.zlgId <= 0 || st.usluga) continue;
                if (clsSLG().RasknjiziIzlaz(st.zlgId, 0, st.robId, kolicinaIzdavanja(st),
                                            st.prosCen, st.prodCen, 0, 0) < 0)
                    return false;
            }
        }
        if (!clsNivelacija().RasknjiziVezanuNivelaciju(kMpr, id)) return false;
        if (!povrat && !ukloniPrenosnice(id)) return false;
        return ukloniNalogeRacuna(id);
    });
    if (ok) PostaviElementarnaSvojstva(id);
    return ok;
}

bool clsZaglavljeMLPracuna::Brisi(int zimId) {
    return modOpsti::Tiho(kIzvorKnjizenja, "Brisi", false, [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t;
        const Sql::Vezivanja v{{s("Id"), zimId}};
        const auto broj = [&](const char* sql) {
            return Sql::skalar(db, QLatin1String(sql), v).toInt();
        };
        if (broj("SELECT COUNT(*) FROM Zim_Rac WHERE Zim_Id = :Id AND Zim_Proknjizeno <> 0") > 0 ||
            broj("SELECT COUNT(*) FROM Zag_Pren WHERE Zim_Id = :Id AND "
                 "Zpren_Proknjizeno_Rob <> 0") > 0 ||
            broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :Id AND "
                 "Znl_Proknjizeno_Rob <> 0") > 0 ||
            broj("SELECT COUNT(*) FROM Uplate WHERE Zim_Id = :Id") > 0 ||
            broj("SELECT COUNT(*) FROM Zim_Avansi WHERE Zim_Id = :Id") > 0)
            return false;
        for (const PrenosnicaRacuna& p : prenosniceRacuna(zimId))
            if (!clsPrenosnica().Brisi(p.id)) return false;
        for (const auto& [znlId, proknjizen] : naloziRacuna(zimId))
            if (!clsRadniNalogKratki().Brisi(znlId)) return false;
        const RecordSet linije =
            Sql::upit(db, s("SELECT Sim_Id FROM Sim_Rac WHERE Zim_Id = :Id"), v);
        for (RecordSet r = linije; !r.Eof(); r.MoveNext())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(kMpr, r.value(0).toInt()))
                throw Greska(kIzvorKnjizenja, s("Brisi"));
        const int ziporId =
            Sql::skalar(db, s("SELECT Zipor_Id FROM Zim_Rac WHERE Zim_Id = :Id"), v).toInt();
        Sql::izvrsi(db, s("DELETE FROM Zim_Rac WHERE Zim_Id = :Id"), v);
        // The order it was made of is open again.
        clsPorudzbaKupca::OtvoriBezRacuna(ziporId);
        Sql::izvrsi(db,
                    s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'MPR' AND Dnev_Ident = :Id AND "
                      "Kom_Id = :KomId"),
                    {{s("Id"), zimId}, {s("KomId"), sesija().lngKomId}});
        if (zimId > 0)
            clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Zim_Rac"), 3, sesija().lngKorId,
                                                                zimId, {});
        t.Potvrdi();
        return true;
    });
}

}  // namespace zorel
