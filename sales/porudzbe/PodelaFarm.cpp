// The pharmacy split of a customer order into wholesale invoices or delivery notes: by the
// buyer's business units of the lines, then by the dimensions the user chooses (domestic goods,
// drugs, the positive list, the tax rates, one producer's goods apart). Every document of one
// split and the order's realised mark are one transaction.
#include "sales/porudzbe/clsPorudzbaKupca.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/FakturisanjeRacuna.h"
#include "sales/izlazne/UsloviKupca.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/porudzbe/UpitiPorudzbe.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

const QString kIzvorPodeleFarm = QStringLiteral("BUS.Porudzbenica");

[[noreturn]] void zastojPodeleFarm(const char* sta) {
    throw Greska(kIzvorPodeleFarm, QLatin1String(sta));
}

int idPodeleFarm(const RecordSet& rs, const char* polje) {
    return std::max(0, int(DajBrojPolja(rs.value(QLatin1String(polje)))));
}

// One combination of the split: an empty value, a unit of 0 with no unit named and a rate below
// 0 let every line through.
struct KombinacijaFarm {
    bool poJedinici = false;
    int pjId = 0;
    QString domaca, lek, pozitivna;
    double stopa = -1;
    int proizvodjac = 0;  // 0: not split by producer
    int prolaz = 1;
};

// What the combinations test of an order's line, read once; the row for the rest.
struct LinijaFarm {
    int pjId = 0, proizvodjac = 0;
    bool domaca = false, lek = false, pozitivna = false;
    double stopa = 0;
    RecordSet red;
};

LinijaFarm linijaFarm(const RecordSet& l) {
    const auto da = [&l](const char* polje) {
        return DajBrojPolja(l.value(QLatin1String(polje))) != 0;
    };
    LinijaFarm x{idPodeleFarm(l, "Pj_Id_Kupac"),
                 idPodeleFarm(l, "Pl_Id_Proizvodjac"),
                 da("Domaca_Roba"),
                 da("Rob_Lek"),
                 da("Rob_Pozitivna_Lista"),
                 DajBrojPolja(l.value(s("Por_Stopa"))),
                 l.Clone()};
    x.red.setBookmark(l.bookmark());
    return x;
}

bool daNeFarm(const QString& vrednost, bool jeste) {
    return vrednost.isEmpty() || jeste == (vrednost == QLatin1String("da"));
}

// Lines without a producer belong to the others (pass 1); lines without a unit to unit 0.
bool prolaziFarm(const KombinacijaFarm& k, const LinijaFarm& l) {
    if (k.poJedinici && l.pjId != k.pjId) return false;
    if (!daNeFarm(k.domaca, l.domaca) || !daNeFarm(k.lek, l.lek) ||
        !daNeFarm(k.pozitivna, l.pozitivna))
        return false;
    if (k.stopa >= 0 && std::abs(l.stopa - k.stopa) > 1e-9) return false;
    if (k.proizvodjac > 0 && (l.proizvodjac == k.proizvodjac) != (k.prolaz == 2)) return false;
    return true;
}

// The order's lines of the combination, from the lines in article-name order.
std::vector<RecordSet> linijeFarm(const std::vector<LinijaFarm>& poImenu,
                                  const KombinacijaFarm& k) {
    std::vector<RecordSet> v;
    for (const LinijaFarm& l : poImenu)
        if (prolaziFarm(k, l)) v.push_back(l.red);
    return v;
}

// The own bank account of the split: the firm's accounts for print by ordinal (the invoices;
// the delivery notes take the first as listed), else the chooser; 0 when none.
int racunPodeleFarm(bool poRedu) {
    const int plId = PlIdAktivneFirme();
    if (plId <= 0) return 0;
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    int izabran = 0, najmanji = 0;
    for (RecordSet rs = tr.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
        if (!modStandardneFunkcije::DajLogickoPolja(rs.value(s("Tr_Za_Stampu")))) continue;
        const int rbr = int(DajBrojPolja(rs.value(s("Tr_Red_Br"))));
        if (izabran > 0 && (!poRedu || rbr >= najmanji)) continue;
        izabran = idPodeleFarm(rs, "Tr_Id");
        najmanji = rbr;
    }
    if (izabran > 0) return izabran;
    auto f = modMetod::PrikaziIzbor(s("F_Tekuci_Racun_Izbor"), {{"Pl_Id", plId}});
    return f ? std::max(0, f->property("Tr_Id").toInt()) : 0;
}

// The producer whose tax number the system parameter names; 0 when none.
int proizvodjacFarm() {
    const QString pib =
        Sql::skalar(modBaza::cnBaza(), s("SELECT Par_Vrednost FROM Parametri WHERE Par_Naziv = :n"),
                    {{s("n"), s("PIB PROIZVODJACA")}})
            .toString()
            .trimmed();
    if (pib.isEmpty()) return 0;
    return std::max(0, clsPravnaLica_BUS().DajIDPoPIBu(pib));
}

// The article's one position at the location; none (both prices 0) when it has none or
// several.
struct PozicijaFarm {
    double prodCen = 0, prosCen = 0;
};

// What the documents of one split read of the location, the articles' positions, the
// buyer (its cash-discount rules) and the invoicing user, each once: nothing
// of it changes while the split runs.
struct ProcitanoFarm {
    int zlgId = 0;
    clsZLG zlg;
    std::vector<LinijaFarm> poImenu;  // the order's lines by article name
    std::map<int, PozicijaFarm> pozicije;
    bool kupacProcitan = false;
    int fakturisao = 0;
    RecordSet kasse;

    ProcitanoFarm(int zlgId_, const RecordSet& stavke) : zlgId(zlgId_) {
        if (!zlg.PostaviSvojstva(zlgId)) zastojPodeleFarm("Lager");
        if (!stavke.IsOpen()) return;
        RecordSet l = stavke.Clone();
        l.setSort(s("Rob_Naziv"));
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) poImenu.push_back(linijaFarm(l));
    }
    const PozicijaFarm& pozicija(int robId) {
        const auto i = pozicije.find(robId);
        if (i != pozicije.end()) return i->second;
        clsSLG slg;
        PozicijaFarm p;
        if (slg.PostaviSvojstvaPozicije(zlgId, robId) > 0) p = {slg.dblProdCen, slg.dblProsCen};
        return pozicije.emplace(robId, p).first->second;
    }
    // A line's selling price at the location: its position's when the location holds goods at
    // selling prices and that price is above 0, else the ordered price; elsewhere the
    // article's.
    double cena(const RecordSet& l) {
        if (!zlg.blnProdCen) return DajBrojPolja(l.value(s("Rob_Cena")));
        const double cenaPorudzbe = DajBrojPolja(l.value(s("Sipor_Cena")));
        const double prodCen = pozicija(idPodeleFarm(l, "Rob_Id")).prodCen;
        return prodCen > 0 ? prodCen : cenaPorudzbe;
    }
    void procitajKupca(int plId) {
        if (kupacProcitan) return;
        fakturisao = std::max(
            0, Sql::skalar(modBaza::cnBaza(), s("SELECT Fl_Id FROM Korisnici WHERE Kor_Id = :k"),
                           {{s("k"), sesija().lngKorId}})
                   .toInt());
        clsZir zir;
        zir.IzlistajKasse(sesija().lngKomId, plId, 0);
        kasse = zir.rsKasse;
        kupacProcitan = true;
    }
};

void serijaFarm(const RecordSet& l, const QString& dok, int ident) {
    const int sbId = idPodeleFarm(l, "Sb_Id");
    if (sbId <= 0) return;
    const int dokId = clsDokument().NadjiPoOznaci(dok);
    if (clsSerijskiBrojevi().DodajStavku(sbId, dokId, ident, 0,
                                         DajBrojPolja(l.value(s("Sipor_Kolicina")))) <= 0)
        zastojPodeleFarm("Serijski broj");
}

// The order's header row; Greska when it cannot be read.
const RecordSet& zaglavljeFarm(clsPorudzbaKupca& p, int ziporId) {
    p.Vidi(ziporId);
    p.IzlistajStavke(ziporId);
    if (!p.rsZJedno.IsOpen() || p.rsZJedno.RecordCount() == 0 || !p.rsSlista.IsOpen())
        zastojPodeleFarm("Porudzba");
    p.rsZJedno.MoveFirst();
    return p.rsZJedno;
}

// The invoice of the combination (the order's header and lines as read) inside the caller's
// transaction; 0 when no line passes.
int racunFarm(const clsPorudzbaKupca& p, int ziporId, ProcitanoFarm& c, int trId,
              const KombinacijaFarm& k) {
    const RecordSet& z = p.rsZJedno;
    const std::vector<RecordSet> linije = linijeFarm(c.poImenu, k);
    if (linije.empty()) return 0;
    const int plId = idPodeleFarm(z, "Pl_Id");
    c.procitajKupca(plId);
    clsZir zir;
    if (!zir.PostaviInicijalneVrednosti(false)) zastojPodeleFarm("Racun");
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    zir.datDatum = zir.datDPO = danas;
    zir.lngPlId = plId;
    // The buyer's unit and terms as a new invoice for the buyer takes them.
    const usloviKupca::Uslovi uslovi =
        usloviKupca::Za(plId, k.pjId > 0 ? k.pjId : idPodeleFarm(z, "Pj_Id"), danas.date());
    zir.lngPjIdKupca = uslovi.pjId;
    zir.lngFlIdAkviziter = idPodeleFarm(z, "Fl_Id_Prodavac");
    zir.lngFlIdFakturisao = c.fakturisao;
    zir.lngZiporId = ziporId;
    zir.lngNplId = 1;
    zir.lngTrId = trId;
    zir.lngZlgId = c.zlgId;
    zir.blnImaPorez = true;
    zir.datValuta = uslovi.valuta;
    // Each line is written once with its final values, numbered from 1; the invoice's revenue
    // lines and stored totals are rebuilt once, before the header and lines are committed.
    const int zirId = fakturisanje::upisiRacun(zir, [&](int id, clsSir& sir) {
        int redBr = 0;
        for (const RecordSet& l : linije) {
            fakturisanje::dodajStavku(sir, id, UpitiPorudzbe::artikalStavke(l), ++redBr, QString(),
                                      DajBrojPolja(l.value(s("Sipor_Kolicina"))), c.cena(l), 0);
            serijaFarm(l, s("IR"), sir.lngSirId);
        }
    });
    if (zirId <= 0) zastojPodeleFarm("Racun");
    // The buyer's cash-discount rules, again for this invoice.
    for (RecordSet r = c.kasse.IsOpen() ? c.kasse.Clone() : RecordSet(); r.IsOpen() && !r.Eof();
         r.MoveNext())
        if (zir.DodajKassu(0, zirId, idPodeleFarm(r, "Grp_Id"), idPodeleFarm(r, "Rob_Id"),
                           modStandardneFunkcije::DajLogickoPolja(r.value(s("Ksk_Za_Valutu"))),
                           int(DajBrojPolja(r.value(s("Ksk_Rok_Od")))),
                           int(DajBrojPolja(r.value(s("Ksk_Rok_Do")))),
                           DajBrojPolja(r.value(s("Ksk_Procenat")))) <= 0)
            zastojPodeleFarm("Kasa skonto");
    return zirId;
}

// The delivery note of the combination inside the caller's transaction; 0 when no line passes.
int otpremnicaFarm(const clsPorudzbaKupca& p, int ziporId, ProcitanoFarm& c, int trId,
                   const KombinacijaFarm& k) {
    const RecordSet& z = p.rsZJedno;
    const std::vector<RecordSet> linije = linijeFarm(c.poImenu, k);
    if (linije.empty()) return 0;
    Otpremnica o;
    o.zlgId = c.zlgId;
    o.plId = idPodeleFarm(z, "Pl_Id");
    o.pjIdKupca = k.pjId > 0 ? k.pjId : idPodeleFarm(z, "Pj_Id");
    o.ziporId = ziporId;
    o.redBr = modStandardneFunkcije::DajSledeciBroj(s("Zi_Otp"), s("Zo_Red_Br"));
    o.brDok = modStandardneFunkcije::DajSledecuSifru(s("Zi_Otp"), s("Zo_Br_Dok"), {}, 7, QString(),
                                                     modStandardneFunkcije::SufiksGodine());
    o.datum = QDateTime(Sat::danas(), QTime(0, 0));
    o.trId = trId;
    o.vreme = Sat::sada();
    clsOtpremnica otp;
    const int zoId = otp.Dodaj(o);
    if (zoId <= 0) zastojPodeleFarm("Otpremnica");
    int redBr = 0;
    for (const RecordSet& l : linije) {
        const int robId = idPodeleFarm(l, "Rob_Id");
        const int soId = otp.DodajStavku(zoId, robId, ++redBr, QString(),
                                         DajBrojPolja(l.value(s("Sipor_Kolicina"))),
                                         c.pozicija(robId).prosCen, c.cena(l), 0, 0);
        if (soId <= 0) zastojPodeleFarm("Stavka otpremnice");
        serijaFarm(l, s("OTP"), soId);
    }
    return zoId;
}

// The values of one dimension: both when chosen, else only "any".
std::vector<QString> daNeVrednostiFarm(bool izabrana) {
    return izabrana ? std::vector<QString>{s("da"), s("ne")} : std::vector<QString>{QString()};
}

// The distinct tax rates of the order's lines, highest first.
std::vector<double> stopeFarm(const RecordSet& stavke) {
    std::set<double, std::greater<>> st;
    for (RecordSet l = stavke.Clone(); l.IsOpen() && !l.Eof(); l.MoveNext())
        st.insert(DajBrojPolja(l.value(s("Por_Stopa"))));
    return {st.begin(), st.end()};
}

}  // namespace

bool clsPorudzbaKupca::NapraviIzlazneRacune_FARM(int ziporId) { return podelaFarm(ziporId, false); }

bool clsPorudzbaKupca::NapraviOtpremnice_FARM(int ziporId) { return podelaFarm(ziporId, true); }

bool clsPorudzbaKupca::podelaFarm(int ziporId, bool otpremnice) {
    const int trId = racunPodeleFarm(!otpremnice);
    if (trId <= 0) return false;
    const int zlgId =
        modLager::DajPodrazumevaniZlgId({UslovZLG::jeste(UslovZLG::Kolona::Aktivan)}, true).toInt();
    if (zlgId <= 0) return false;
    const int proizvodjac = otpremnice ? 0 : proizvodjacFarm();
    izbori::OpcijeChk& o = izbori::opcijeChk();
    o = izbori::OpcijeChk{};
    o.Caption = s("Podela na:");
    o.strNaziv1 = s("Doma}a - inostrana roba");
    o.strNaziv2 = s("Lekovi - nelekovi");
    o.strNaziv3 = s("Pozitivna - negativna lista");
    o.strNaziv4 = s("Poreske stope");
    if (otpremnice) {
        o.lngBrojOpcija = 4;
        o.blnOpcija1 = o.blnOpcija2 = o.blnOpcija3 = true;
    } else {
        o.lngBrojOpcija = proizvodjac > 0 ? 5 : 4;
        o.strNaziv5 = s("Dadezari AD - ostali proizvodjaci");
        o.blnOpcija5 = proizvodjac > 0;
    }
    izbori::Prikazi(o);
    if (o.blnOdustani) return false;
    lngPlIdProizvodjac = !otpremnice && o.blnOpcija5 ? proizvodjac : 0;
    const char* clan = otpremnice ? "NapraviOtpremnice_FARM" : "NapraviIzlazneRacune_FARM";
    try {
        Transakcija t;
        zaglavljeFarm(*this, ziporId);
        ProcitanoFarm c(zlgId, rsSlista);
        IzlistajPoslovneJediniceIzStavki(ziporId);
        std::vector<int> jedinice;
        for (RecordSet r = rsPJ; r.IsOpen() && !r.Eof(); r.MoveNext())
            jedinice.push_back(idPodeleFarm(r, "Pj_Id_Kupac"));
        // Lines without a unit first, then the units by id; with no unit named the whole order
        // is one group.
        std::sort(jedinice.begin(), jedinice.end());
        const bool poJedinici =
            std::any_of(jedinice.begin(), jedinice.end(), [](int j) { return j > 0; });
        if (!poJedinici) jedinice = {0};
        const std::vector<double> stope =
            o.blnOpcija4 ? stopeFarm(rsSlista) : std::vector<double>{-1};
        for (const int pj : jedinice) {
            intProlaz = 1;
            for (int prolaz = 1; prolaz <= (lngPlIdProizvodjac > 0 ? 2 : 1); ++prolaz) {
                intProlaz = prolaz;
                for (const QString& domaca : daNeVrednostiFarm(o.blnOpcija1))
                    for (const QString& lek : daNeVrednostiFarm(o.blnOpcija2))
                        for (const QString& pozitivna : daNeVrednostiFarm(o.blnOpcija3))
                            for (const double stopa : stope) {
                                const KombinacijaFarm k{
                                    poJedinici,         pj,    domaca, lek, pozitivna, stopa,
                                    lngPlIdProizvodjac, prolaz};
                                if (otpremnice)
                                    otpremnicaFarm(*this, ziporId, c, trId, k);
                                else
                                    racunFarm(*this, ziporId, c, trId, k);
                            }
            }
        }
        OznaciRealizovanu(ziporId);
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPodeleFarm, QLatin1String(clan));
        return false;
    }
    if (modOpsti::PrikaziPoruku(3, 3, otpremnice ? s("Otpremnice") : s("Ra~uni"),
                                otpremnice ? s("@elite li da vidite novoformirane otpremnice?")
                                           : s("@elite li da vidite novoformirane ra~une?")) ==
        modOpsti::IzlazDa) {
        // The register shows this order's documents: an open one is closed and shown again.
        const QString ime = otpremnice ? s("F_Otpremnica_Lista") : s("F_Ir_Lista");
        if (QWidget* otvorena = modMetod::OtvorenaForma(ime)) otvorena->close();
        if (QObject* f = modMetod::NapraviFormu(ime)) {
            f->setProperty("lngZiporId", ziporId);
            QMetaObject::invokeMethod(f, "Show");
        } else {
            modMetod::MeniNijeDefinisan();
        }
    }
    return true;
}

int clsPorudzbaKupca::NapraviJedanVeleprodajniRacun_FARM(int ziporId, int zlgId, int trId, int pjId,
                                                         const QString& domaca, const QString& lek,
                                                         const QString& pozitivna, double stopa) {
    try {
        Transakcija t;
        zaglavljeFarm(*this, ziporId);
        ProcitanoFarm c(zlgId, rsSlista);
        const int id = racunFarm(
            *this, ziporId, c, trId,
            {pjId > 0, pjId, domaca, lek, pozitivna, stopa, lngPlIdProizvodjac, intProlaz});
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPodeleFarm, s("NapraviJedanVeleprodajniRacun_FARM"));
        return 0;
    }
}

int clsPorudzbaKupca::NapraviJednuOtpremnicu_FARM(int ziporId, int zlgId, int trId, int pjId,
                                                  const QString& domaca, const QString& lek,
                                                  const QString& pozitivna, double stopa) {
    try {
        Transakcija t;
        zaglavljeFarm(*this, ziporId);
        ProcitanoFarm c(zlgId, rsSlista);
        const int id = otpremnicaFarm(*this, ziporId, c, trId,
                                      {pjId > 0, pjId, domaca, lek, pozitivna, stopa, 0, 1});
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPodeleFarm, s("NapraviJednuOtpremnicu_FARM"));
        return 0;
    }
}

}  // namespace zorel
