#include "retail/racuni/PorudzbeKupaca.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "masterdata/artikli/clsRoba.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "sales/izlazne/UsloviKupca.h"
#include "sales/porudzbe/UpitiPorudzbe.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <deque>
#include <memory>

namespace zorel::retail::racuni {
namespace {

const QString kIzvorPorudzbeMLP = QStringLiteral("BUS.Porudzbenica");

// A stop: the error report without an error text.
[[noreturn]] void zastojMLP() { throw Greska(kIzvorPorudzbeMLP, QString()); }
// A stop whose message was shown instead of the error report.
struct Prikazano : std::exception {};

int idPorudzbe(const RecordSet& rs, const char* k) {
    return std::max(0, rs.value(QLatin1String(k)).toInt());
}

// The selling price of the article's one position in the location; 0 with none or several.
double prodajnaCena(int zlgId, int robId) {
    clsSLG slg;
    return slg.PostaviSvojstvaPozicije(zlgId, robId) > 0 ? slg.dblProdCen : 0.0;
}

// The first of the firm's retail discount stores, lowest ordinal first; 0 when none.
int prviDiskont() {
    clsZLG zlg;
    UslovZLG u;
    u.delovi = {UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja),
                UslovZLG::jeste(UslovZLG::Kolona::Diskont)};
    if (!zlg.NapuniListu(u)) return 0;
    return UpitiPorudzbe::prviPoRedu(zlg.rsLista, "Zlg_Id", "Zlg_Red_Br");
}

// The order's lines, first row current; Greska when they cannot be read.
RecordSet& stavkePorudzbe(clsPorudzbaKupca& p, int ziporId) {
    p.Vidi(ziporId);
    p.IzlistajStavke(ziporId);
    if (!p.rsZJedno.IsOpen() || p.rsZJedno.RecordCount() == 0 || !p.rsSlista.IsOpen()) zastojMLP();
    p.rsZJedno.MoveFirst();
    if (p.rsSlista.RecordCount() > 0) p.rsSlista.MoveFirst();
    return p.rsSlista;
}

// The invoice's payment row of the method set to the invoice's whole value.
void naplata(int zimId, int nplId) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(zimId)) zastojMLP();
    clsZimPlacanja pl;
    pl.Izlistaj(zimId);
    for (RecordSet& rs = pl.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        if (rs.value(s("Npl_Id")).toInt() == nplId) {
            if (!pl.Izmeni(rs.value(s("Zrp_Id")).toInt(), z.dblVrednost)) zastojMLP();
            return;
        }
}

// The price and location of a new line (goods from the store or its discount store; services
// and every line in catering at the article's price).
void cenaILager(clsStavkeMLPracuna& st, const clsRoba& roba, const clsZLG& prodavnica,
                int zlgPoRednomBroju, double stopa) {
    const bool usluga = roba.strOznakaTipaRobe == QLatin1String("USL");
    if (usluga || sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ")) {
        st.dblProdCen = roba.dblCena;
        st.lngZlgId = zlgPoRednomBroju;
        return;
    }
    if (prodavnica.blnMaloprodaja) {
        st.lngZlgId = prodavnica.lngZlgId;
        st.dblProdCen = prodajnaCena(prodavnica.lngZlgId, st.lngRobId);
        return;
    }
    st.lngZlgIdVele = 0;
    st.lngMagIdVele = 0;
    if (prodavnica.lngZlgIdDiskont <= 0) {
        modOpsti::PrikaziPoruku(
            4, 4, s("Kasa"),
            s("Odabrali ste robu sa veleprodaje za koju nije odre|en diskontni lager!!!"));
        throw Prikazano();
    }
    st.lngZlgId = prodavnica.lngZlgIdDiskont;
    // A repeated position counts as selling price 0.
    clsSLG slg;
    if (const int slgId = slg.PostaviSvojstvaPozicije(st.lngZlgId, st.lngRobId); slgId != 0) {
        st.dblProdCen = slgId > 0 ? slg.dblProdCen : 0.0;
        return;
    }
    // No position in the discount store: the article's price with the line's tax, at a
    // wholesale store rounded to whole units and then to the half unit.
    const double cena = roba.dblCena * (100 + stopa) / 100;
    st.dblProdCen =
        prodavnica.blnVeleprodaja ? modLager::ZaokruziNaPola(ZaokruziNaParno(cena, 0)) : cena;
}

int racunIzPorudzbe(clsPorudzbaKupca& p, int ziporId, int zimId, int korId) {
    const QString clan = s("NapraviRacun");
    try {
        Transakcija t;
        RecordSet& rs = stavkePorudzbe(p, ziporId);
        const RecordSet& zp = p.rsZJedno;
        clsZaglavljeMLPracuna z;
        int id = 0;
        if (zimId > 0) {
            if (!z.PostaviSvojstva(zimId)) zastojMLP();
            id = z.Izmeni(zimId);
            // The header's change keeps the order it was added with: the order set here.
            if (id > 0 && Sql::izvrsi(modBaza::cnBaza(),
                                      s("UPDATE Zim_Rac SET Zipor_Id = :p WHERE Zim_Id = :z"),
                                      {{s("p"), ziporId}, {s("z"), id}}) != 1)
                zastojMLP();
        } else {
            if (!z.PostaviInicijalneVrednosti()) zastojMLP();
            const QDateTime sada = Sat::sada();
            z.datDatum = QDateTime(sada.date(), QTime(0, 0));
            z.datVreme = sada;
            z.lngPlId = 0;
            z.lngFlId = 0;
            z.lngKorOprId = korId != 0 ? korId : idPorudzbe(zp, "Kor_Id");
            z.lngStolId = idPorudzbe(zp, "Stol_Id");
            z.lngZiporId = ziporId;
            id = z.Dodaj();
        }
        if (id < 1) zastojMLP();
        const int zlgRedBr = sesija().lngZlgRedBr;
        clsZLG zlg;
        const int poRednomBroju =
            zlgRedBr >= 1 ? zlg.NadjiZlgIdPoRednomBroju(zlgRedBr, false, 0) : 0;
        const int prodavnica = zlgRedBr >= 1 ? poRednomBroju : prviDiskont();
        if (prodavnica <= 0 || !zlg.PostaviSvojstva(prodavnica)) zastojMLP();
        for (; !rs.Eof(); rs.MoveNext()) {
            const int robId = idPorudzbe(rs, "Rob_Id");
            const double kolicina =
                modStandardneFunkcije::DajBrojPolja(rs.value(s("Sipor_Kolicina")));
            clsStavkeMLPracuna st;
            int simId = st.DajIdPrebaceneRobe(id, robId);
            if (simId > 0) {
                if (!st.PostaviElementarnaSvojstva(simId)) zastojMLP();
                st.dblKolicina += kolicina;
            } else {
                if (!st.PostaviInicijalneVrednosti(id)) zastojMLP();
                st.lngZimId = id;
                st.dblKolicina = kolicina;
                st.lngPorId = idPorudzbe(rs, "Por_Id");
                st.lngRobId = robId;
                clsRoba roba;
                if (!roba.PostaviSvojstva(robId)) zastojMLP();
                cenaILager(st, roba, zlg, poRednomBroju,
                           modStandardneFunkcije::DajBrojPolja(rs.value(s("Por_Stopa"))));
                simId = st.Dodaj(id);
                if (simId <= 0) zastojMLP();
            }
            if (st.Izmeni(simId) != simId) zastojMLP();
        }
        naplata(id, 4);
        clsPorudzbaKupca::OznaciRealizovanu(ziporId);
        t.Potvrdi();
        return id;
    } catch (const Prikazano&) {
        return 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPorudzbeMLP, clan);
        return 0;
    }
}

// The location the bookshop's goods come from: the first of the firm's positions of the article
// with stock, at no consignment store and no natural person's location; 0 when none.
int izvorSaStanjem(int robId) {
    clsSLG slg;
    UslovSLG w;
    w.i(s("Zag_Lag.Zlg_Komision"), 0).i(s("Zag_Lag.Fl_Id"), QVariant());
    slg.NadjiGdjeIma(robId, w);
    if (slg.rsIzbor.IsOpen() && slg.rsIzbor.RecordCount() > 0) {
        slg.rsIzbor.MoveFirst();
        return slg.rsIzbor.value(s("Zlg_Id")).toInt();
    }
    return 0;
}

// The location chooser's answers, asked before the conversion's write: one for each line the
// conversion would ask for (no source settled yet and its article in stock nowhere), in order;
// 0 when left without one.
std::deque<int> izboriKnjizare(clsPorudzbaKupca& p, int ziporId) {
    std::deque<int> izbori;
    for (RecordSet& rs = stavkePorudzbe(p, ziporId); !rs.Eof(); rs.MoveNext()) {
        if (izvorSaStanjem(idPorudzbe(rs, "Rob_Id")) > 0) break;
        std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
        int zlgId = 0;
        if (izbor) {
            Modalno::PrikaziModalno(izbor.get());
            zlgId = std::max(0, izbor->property("Zlg_Id").toInt());
        }
        izbori.push_back(zlgId);
        if (zlgId > 0) break;
    }
    return izbori;
}

// The bookshop's retail invoice: the order's buyer, seller and user, every line (none merged)
// in the first discount store from the source location at the ordered price with the article's
// tax rounded to cents; the bank-transfer row holding the total and the order's instalments
// moved to the invoice.
int zaKnjizareIzPorudzbe(clsPorudzbaKupca& p, int ziporId) {
    try {
        std::deque<int> izbori = izboriKnjizare(p, ziporId);
        Transakcija t;
        RecordSet& rs = stavkePorudzbe(p, ziporId);
        const RecordSet& zp = p.rsZJedno;
        clsZaglavljeMLPracuna z;
        if (!z.PostaviInicijalneVrednosti()) zastojMLP();
        const QDateTime sada = Sat::sada();
        z.datDatum = QDateTime(sada.date(), QTime(0, 0));
        z.datVreme = sada;
        z.lngPlId = idPorudzbe(zp, "Pl_Id");
        // The buyer's unit as the order names it, when it is the buyer's.
        z.lngPjIdKupca =
            usloviKupca::Za(z.lngPlId, idPorudzbe(zp, "Pj_Id"), z.datDatum.date()).pjId;
        z.lngFlId = idPorudzbe(zp, "Fl_Id");
        z.lngFlIdProdavac = idPorudzbe(zp, "Fl_Id_Prodavac");
        z.lngKorOprId = idPorudzbe(zp, "Kor_Id");
        z.lngStolId = 0;
        z.lngZiporId = ziporId;
        const int id = z.Dodaj();
        if (id < 1) zastojMLP();
        const int diskontKnjizare = prviDiskont();
        if (diskontKnjizare <= 0) zastojMLP();
        int izvor = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int robId = idPorudzbe(rs, "Rob_Id");
            if (izvor <= 0) izvor = izvorSaStanjem(robId);
            if (izvor <= 0 && !izbori.empty()) {
                izvor = izbori.front();
                izbori.pop_front();
            }
            clsRoba roba;
            if (!roba.PostaviSvojstva(robId)) zastojMLP();
            clsStavkeMLPracuna st;
            if (!st.PostaviInicijalneVrednosti(id)) zastojMLP();
            st.lngZimId = id;
            st.dblKolicina = modStandardneFunkcije::DajBrojPolja(rs.value(s("Sipor_Kolicina")));
            st.lngPorId = idPorudzbe(rs, "Por_Id");
            st.lngRobId = robId;
            st.lngZlgId = diskontKnjizare;
            st.lngZlgIdVele = izvor;
            const double stopa = roba.dblStopa > 0 ? roba.dblStopa : 0;
            st.dblProdCen = ZaokruziNaParno(
                modStandardneFunkcije::DajBrojPolja(rs.value(s("Sipor_Cena"))) * (1 + stopa / 100),
                2);
            const int simId = st.Dodaj(id);
            if (simId <= 0 || st.Izmeni(simId) != simId) zastojMLP();
        }
        naplata(id, 1);
        const QStringList rate = Sql::kolone(modBaza::cnBaza(), s("Rate"));
        if (rate.contains(s("Zim_Id"), Qt::CaseInsensitive) &&
            rate.contains(s("Zipor_Id"), Qt::CaseInsensitive))
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Rate SET Zim_Id = :zim, Zipor_Id = NULL WHERE Zipor_Id = :p"),
                        {{s("zim"), id}, {s("p"), ziporId}});
        clsPorudzbaKupca::OznaciRealizovanu(ziporId);
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPorudzbeMLP, s("NapraviMaloprodajniRacunZaKnjizare"));
        return 0;
    }
}

}  // namespace

void registrujPorudzbe() {
    PorudzbeUMaloprodaju::postavi({.racun = racunIzPorudzbe, .zaKnjizare = zaKnjizareIzPorudzbe});
}

}  // namespace zorel::retail::racuni
