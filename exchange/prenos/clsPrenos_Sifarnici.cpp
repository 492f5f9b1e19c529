// Code lists copied between head office and its business units, and the sales agent's
// synchronisation with head office.
#include "core/Dokument.h"
#include "core/Parametri.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/porudzbe/Porudzba.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <QSet>

#include <optional>
#include <vector>

namespace zorel {
namespace {

using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovSifarnika = QStringLiteral("Prenos");
const QString kIzvorSifarnika = QStringLiteral("BUS.Prenos");

int ceo(const RecordSet& rs, const char* polje) { return rs.value(s(polje)).toInt(); }
double broj(const RecordSet& rs, const char* polje) { return rs.value(s(polje)).toDouble(); }
QString tekstSifarnika(const RecordSet& rs, const char* polje) {
    return DajTekstPolja(rs.value(s(polje))).trimmed();
}

// The rows of a list as id and key, read whole before the look-ups reuse their objects.
struct Kljuc {
    int id;
    QString kljuc;
};
std::vector<Kljuc> kljucevi(RecordSet rs, const char* id, const char* kljuc) {
    std::vector<Kljuc> v;
    if (!rs.IsOpen()) return v;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (const QString k = tekstSifarnika(rs, kljuc); !k.isEmpty())
            v.push_back({ceo(rs, id), k});
    return v;
}

// A copier's look-up: -1 is its failure, which ends the copy.
void mapirano(int id, const char* clan, const QString& kljuc) {
    if (id < 0) throw Greska(kIzvorSifarnika, s(clan) + s(": ") + kljuc);
}

// The keys the transfer database holds, read once: a row whose key is there as it stands is
// found there by its look-up, which a copy then skips (any other still goes through it).
QSet<QString> kljuceviNaPrenosu(const char* sql) {
    QSet<QString> v;
    RecordSet rs = Sql::upit(modBaza::vezaZaPrenos(false), s(sql));
    for (; !rs.Eof(); rs.MoveNext()) v.insert(DajTekstPolja(rs.value(0)));
    return v;
}

int brojRedova(const QString& sql) { return Sql::skalar(modBaza::cnBaza(), sql).toInt(); }

}  // namespace

// ---- The lists of kinds

namespace {
struct Vrsta {
    const char* dokument;
    const char* oznaka;
    QString upit;
};

RecordSet spisak(std::initializer_list<Vrsta> vrste) {
    RecordSet rs = prenos::noviIzbor();
    for (const Vrsta& v : vrste)
        rs.dodajRed({1, s(v.dokument), s(v.oznaka), brojRedova(v.upit), true, false});
    rs.zavrsiUcitavanje();
    return rs;
}

Vrsta pravna() { return {"PL", "PL", s("Select Count(*) As Broj From Pravna_Lica ")}; }
Vrsta fizicka() { return {"FL", "FL", s("Select Count(*) As Broj From Fizicka_Lica ")}; }
Vrsta roba() {
    return {"ROBA", "ROB",
            s("Select Count(*) As Broj From Roba Where Kom_Id = ") +
                QString::number(sesija().lngKomId)};
}
}  // namespace

void clsPrenos::NapuniListuZaPrenosSifarnikaUPoslovnuJedinicu() {
    rsPrenos = spisak({pravna(), fizicka(), roba()});
}

void clsPrenos::NapuniListuZaPrenosSifarnikaUCentralu() {
    rsPrenos = spisak({pravna(), fizicka()});
}

void clsPrenos::NapuniListuZaPrenosDokumenataUCentralu() { rsPrenos = spisak({pravna()}); }

// ---- Copying code lists

void clsPrenos::PrenosSifarnikaNaPoslovnuJedinicu() { prenosSifarnika(true); }

void clsPrenos::PrenosSifarnikaUCentralu() { prenosSifarnika(false); }

void clsPrenos::prenosSifarnika(bool naJedinicu) {
    modOpsti::PrikaziPoruku(
        1, 1, s("Prenos podataka."),
        naJedinicu ? s("Odaberite Va{u poslovnu jedinicu!!!") : s("Odaberite ra~unar centrale!!!"));
    const auto [racId, konString] = razgovor().izborRacunaraSaId
                                        ? razgovor().izborRacunaraSaId()
                                        : std::pair<int, QString>{0, QString()};
    if (racId == 0) return;
    try {
        // Every ...ZaPrenos call goes to the chosen database while the guard lives.
        const modBaza::VezaPrenosa veza(konString);
        try {
            if (naJedinicu)
                NapuniListuZaPrenosSifarnikaUPoslovnuJedinicu();
            else
                NapuniListuZaPrenosSifarnikaUCentralu();
        } catch (const std::exception&) {
            rsPrenos = RecordSet();
        }
        if (!rsPrenos.IsOpen()) return;
        rsPrenos.setSort(s("Red_Br"));
        if (!razgovor().izborZaPrenos || !razgovor().izborZaPrenos(rsPrenos, false)) return;
        std::vector<QString> oznake;
        for (rsPrenos.MoveFirst(); !rsPrenos.Eof(); rsPrenos.MoveNext())
            if (DajLogickoPolja(rsPrenos.value(s("Prenos"))))
                oznake.push_back(tekstSifarnika(rsPrenos, "Oznaka"));
        for (const QString& o : oznake) {
            if (o == QLatin1String("PL"))
                PrenesiPravnaLicaNaServer();
            else if (o == QLatin1String("FL"))
                PrenesiFizickaLicaNaServer();
            else if (o == QLatin1String("ROB"))
                PrenesiRobuNaServer();
        }
    } catch (const std::exception& e) {
        modOpsti::PrikaziGresku(kNaslovSifarnika, s("Greska prilikom prenosa fizi~kih lica"));
        modOpsti::PrikaziObavestenje(Tajne::UzrokZaPrikaz(e));
        return;
    }
    modOpsti::PrikaziPoruku(1, 1, kNaslovSifarnika, s("Prenos izvr{en!!!"));
}

void clsPrenos::PrenesiPravnaLicaNaServer() {
    clsPravnaLica_BUS pl;
    pl.Izlistaj(false);
    pl.PamtiMestaNaServeruZaPrenos();
    QSet<QString> tamo = kljuceviNaPrenosu("SELECT DISTINCT Pl_PIB FROM Pravna_Lica");
    for (const Kljuc& k : kljucevi(pl.rsLista, "Pl_Id", "Pl_PIB")) {
        if (tamo.contains(k.kljuc)) continue;
        const int id = pl.NadjiPlIdNaServeruZaPrenos(k.id);
        mapirano(id, "NadjiPlIdNaServeruZaPrenos", k.kljuc);
        if (id > 0) tamo.insert(k.kljuc);
    }
}

void clsPrenos::PrenesiFizickaLicaNaServer() {
    clsFizickaLica_BUS fl;
    fl.Izlistaj();
    for (const Kljuc& k : kljucevi(fl.rsLista, "Fl_Id", "Fl_JMBG"))
        mapirano(fl.NadjiFlIdNaServeruZaPrenos(k.id), "NadjiFlIdNaServeruZaPrenos", k.kljuc);
}

void clsPrenos::PrenesiRobuNaServer() {
    clsRoba r;
    r.NapuniListu({}, false);
    QSet<QString> tamo = kljuceviNaPrenosu("SELECT DISTINCT Rob_Sifra FROM Roba");
    for (const Kljuc& k : kljucevi(r.rsLista, "Rob_Id", "Rob_Sifra")) {
        if (tamo.contains(k.kljuc)) continue;
        const int id = r.NadjiRobIdUPoslovnojJedinici(k.id, k.kljuc);
        mapirano(id, "NadjiRobIdUPoslovnojJedinici", k.kljuc);
        if (id > 0) tamo.insert(k.kljuc);
    }
}

// The remote database's own articles looked up there by code.
void clsPrenos::UskladiRobuNaServeru() {
    clsRoba r;
    r.NapuniListu({}, true);
    for (const Kljuc& k : kljucevi(r.rsLista, "Rob_Id", "Rob_Sifra"))
        mapirano(r.NadjiRobIdUPoslovnojJedinici(k.id, k.kljuc), "NadjiRobIdUPoslovnojJedinici",
                 k.kljuc);
}

namespace {
// Every business unit of the database with an ordinal (the unit list by partner has none for
// partner 0).
std::vector<int> jediniceSaRednimBrojem(const QSqlDatabase& db) {
    std::vector<int> v;
    RecordSet rs = Sql::upit(db, s("SELECT Pj_Id FROM Poslovne_Jedinice WHERE COALESCE(Pj_Red_Br, "
                                   "0) <> 0 ORDER BY Pl_Id, Pj_Red_Br, Pj_Id"));
    for (; !rs.Eof(); rs.MoveNext()) v.push_back(ceo(rs, "Pj_Id"));
    return v;
}
}  // namespace

void clsPrenos::PrenesiPoslovneJediniceNaServer() {
    clsPravnaLica_BUS pl;
    for (const int pj : jediniceSaRednimBrojem(modBaza::cnBaza()))
        mapirano(pl.NadjiPjIdNaServeru(pj), "NadjiPjIdNaServeru", QString::number(pj));
}

// ---- The sales agent's synchronisation

int clsPrenos::SinhronizacijaAkvizitera() {
    const QString katalog =
        sesija().strImeZaPrenos.isEmpty() ? s("Sodrava") : sesija().strImeZaPrenos;
    if (!KonektujServerZaPrenos(katalog)) return 0;
    robaAkvizitera_.clear();
    const auto pitaj = [](const char* pitanje) {
        return razgovor().pitanje && razgovor().pitanje(kNaslovSifarnika, s(pitanje));
    };
    const bool pravnaLica = pitaj("@elite li preneti pravna lica iz centrale?");
    const bool jedinice = pitaj("@elite li preneti poslovne jedinice iz centrale?");
    const bool robaILager = pitaj("@elite li preneti robu i lager iz centrale?");
    if (pravnaLica) PreuzmiPravnaLicaIzCentrale();
    if (jedinice) PreuzmiPoslovneJediniceIzCentrale();
    if (robaILager) {
        PreuzmiRobuIzCentrale();
        PreuzmiLagerIzCentrale();
        // Every article's price: the highest selling price of its positions, 0 without any.
        try {
            Sql::izvrsi(modBaza::cnBaza(),
                        s("UPDATE Roba SET Rob_Cena = COALESCE((SELECT MAX(Stv_Lag.Slg_Prod_Cen) "
                          "FROM Stv_Lag WHERE Stv_Lag.Rob_Id = Roba.Rob_Id), 0)"));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kIzvorSifarnika, s("SinhronizacijaAkvizitera"));
        }
    }
    PosaljiPorudzbineUCentralu();
    modOpsti::PrikaziPoruku(1, 1, kNaslovSifarnika, s("Prenos je gotov!"));
    return 0;
}

void clsPrenos::PreuzmiPravnaLicaIzCentrale() {
    clsPravnaLica_BUS pl;
    pl.IzlistajNaServeruZaPrenos(false);
    for (const Kljuc& k : kljucevi(pl.rsLista, "Pl_Id", "Pl_PIB")) pl.NadjiPlIdUAgenciji(k.id);
}

void clsPrenos::PreuzmiPoslovneJediniceIzCentrale() {
    std::vector<int> jedinice;
    try {
        jedinice = jediniceSaRednimBrojem(modBaza::vezaZaPrenos(true));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorSifarnika, s("PreuzmiPoslovneJediniceIzCentrale"));
        return;
    }
    clsPravnaLica_BUS pl;
    for (const int pj : jedinice) pl.NadjiPjIdKodProdavca(pj);
}

void clsPrenos::PreuzmiRobuIzCentrale() {
    struct Artikal {
        QString sifra;
        bool aktivna;
        int kesa;
    };
    std::vector<Artikal> artikli;
    clsRoba r;
    r.NapuniListu({}, true);
    for (RecordSet rs = r.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        if (const QString sifra = tekstSifarnika(rs, "Rob_Sifra"); !sifra.isEmpty())
            artikli.push_back({sifra, DajLogickoPolja(rs.value(s("Rob_Aktivna"))),
                               ceo(rs, "Rob_Broj_Kesa_U_Setu")});
    for (const Artikal& a : artikli) {
        if (a.aktivna) {
            if (const int id = r.NadjiRobIdKodAkvizitera(a.sifra, a.kesa); id > 0)
                robaAkvizitera_.insert(a.sifra, id);
            continue;
        }
        const int lokalni = r.DajRobIdPoSifri(a.sifra, false, 0);
        if (lokalni <= 0) continue;
        try {
            Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Roba SET Rob_Aktivna = 0 WHERE Rob_Id = :r"),
                        {{s("r"), lokalni}});
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kIzvorSifarnika, s("PreuzmiRobuIzCentrale"));
        }
    }
}

// Head office's positions are read and their articles found (or made) here first; the local
// location is then cleared and written in one transaction, so a failure leaves it as it was.
void clsPrenos::PreuzmiLagerIzCentrale() {
    const int zlgCentrale = modLager::DajPodrazumevaniZlgIdNaServeruZaPrenos(true).toInt();
    if (zlgCentrale <= 0) return;
    const int zlg = modLager::DajPodrazumevaniZlgId({}, true).toInt();
    if (zlg <= 0) return;
    struct Pozicija {
        int robId;
        double ulaz, cena;
    };
    std::vector<Pozicija> pozicije;
    {
        clsSLG centrala;
        centrala.NapuniListuNaServeruZaPrenos(zlgCentrale);
        std::vector<std::pair<Kljuc, Pozicija>> procitane;
        for (RecordSet rs = centrala.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
            procitane.push_back(
                {{ceo(rs, "Rob_Id"), tekstSifarnika(rs, "Rob_Sifra")},
                 {0, broj(rs, "Slg_Kol_Ul") - broj(rs, "Slg_Kol_Izl") - broj(rs, "Kol_Izl_Zir"),
                  broj(rs, "Slg_Prod_Cen")}});
        clsRoba r;
        for (auto& [k, p] : procitane) {
            const auto nadjen = robaAkvizitera_.constFind(k.kljuc);
            p.robId = nadjen != robaAkvizitera_.constEnd() ? *nadjen
                                                           : r.NadjiRobIdUAgenciji(k.id, k.kljuc);
            if (p.robId > 0) pozicije.push_back(p);
        }
    }
    try {
        Transakcija t;
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Stv_Lag SET Slg_Kol_Ul = 0, Slg_Prod_Cen = 0, Slg_Prod_Vred_Ul = 0 "
                      "WHERE Zlg_Id = :z"),
                    {{s("z"), zlg}});
        clsSLG slg;
        for (const Pozicija& p : pozicije) {
            const int slgId = slg.DajSlgID(zlg, p.robId);
            slg.PostaviInicijalneNabVredi(zlg);
            slg.lngRobId = p.robId;
            slg.dblKolUl = ZaokruziNaParno(p.ulaz, 6);
            slg.dblProdCen = p.cena;
            slg.dblProdVredUl = ZaokruziNaParno(slg.dblKolUl * p.cena, 2);
            const int id = slgId > 0 ? slg.Izmeni(slgId) : slg.Dodaj(zlg);
            if (id <= 0) throw Greska(kIzvorSifarnika, s("Stv_Lag: ") + QString::number(p.robId));
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorSifarnika, s("PreuzmiLagerIzCentrale"));
    }
}

// An order goes to head office with its lines in one transaction there; an unknown code sends
// none of it. The local order is marked only after head office committed, so a refused one is
// offered again next time.
void clsPrenos::PosaljiPorudzbineUCentralu() {
    struct Porudzbina {
        int id, plId, pjId, flId;
        QDateTime datum, valuta;
        QString brDok, napomena;
    };
    std::vector<Porudzbina> porudzbine;
    clsPorudzbaKupca por;
    por.IzlistajZaPrenos();
    for (RecordSet rs = por.rsZlista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        porudzbine.push_back(
            {ceo(rs, "Zipor_Id"), ceo(rs, "Pl_Id"), ceo(rs, "Pj_Id"), ceo(rs, "Fl_Id_Prodavac"),
             rs.value(s("Zipor_Datum")).toDateTime(), rs.value(s("Zipor_Valuta")).toDateTime(),
             DajTekstPolja(rs.value(s("Zipor_Br_Dok"))), tekstSifarnika(rs, "Zipor_Napomena")});
    clsPravnaLica_BUS pl;
    clsFizickaLica_BUS fl;
    clsRoba roba;
    for (const Porudzbina& p : porudzbine) {
        // The lines with head office's articles; an unknown code stops the order.
        std::vector<StavkaPorudzbe> stavke;
        std::optional<QString> nepoznata;
        por.IzlistajStavke(p.id);
        for (RecordSet rs = por.rsSlista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            const QString sifra = DajTekstPolja(rs.value(s("Rob_Sifra")));
            StavkaPorudzbe st;
            st.robId = roba.DajRobIdPoSifri(sifra, true, -1);
            if (st.robId <= 0) {
                nepoznata = sifra;
                break;
            }
            st.porId = ceo(rs, "Por_Id");
            st.redBr = ceo(rs, "Sipor_Red_Br");
            st.kolicina = broj(rs, "Sipor_Kolicina");
            st.cena = broj(rs, "Sipor_Cena");
            st.rabat = broj(rs, "Sipor_Rabat");
            stavke.push_back(st);
        }
        if (nepoznata) {
            modOpsti::PrikaziPoruku(4, 4, s("Prenos porud`bi"),
                                    s("Nepostoje}a {ifra: ") + *nepoznata);
            continue;
        }
        ZaglavljePorudzbe z;
        z.plId = pl.NadjiPlIdNaServeruZaPrenos(p.plId);
        z.pjId = pl.NadjiPjIdNaServeru(p.pjId);
        z.flIdProdavac = fl.NadjiFlIdNaServeruZaPrenos(p.flId);
        z.redBr = por.SledeciRbrNaServeruZaPrenos(p.datum.date().year());
        z.brDok = p.brDok;
        z.datum = p.datum;
        z.valuta = p.valuta;
        z.napomena = p.napomena;
        z.aktivna = true;
        z.realizovana = false;
        z.rezervisatiRobu = true;
        z.kurs = -1;
        bool poslata = false;
        try {
            Transakcija t(modBaza::cnPrenos());
            DBAccess dba;
            const int ziporId = dba.RunSPReturnIntegerZaPrenos(
                s("s_Zi_Por_Dodaj"), dokument::parametri(z, kZipor, true) << parametri::firma());
            if (ziporId < 1) throw Greska(kIzvorSifarnika, s("s_Zi_Por_Dodaj"));
            for (StavkaPorudzbe& st : stavke) {
                st.ziporId = ziporId;
                if (dba.RunSPReturnIntegerZaPrenos(s("s_Si_Por_Dodaj"),
                                                   dokument::parametri(st, kSipor, true)) < 1)
                    throw Greska(kIzvorSifarnika, s("s_Si_Por_Dodaj"));
            }
            t.Potvrdi();
            poslata = true;
        } catch (const std::exception&) {
        }
        if (!poslata) {
            modOpsti::PrikaziGresku(kNaslovSifarnika,
                                    s("Porud`benica br. ") + p.brDok + s(" nije uspe{no preneta!"));
            continue;
        }
        try {
            Transakcija t;
            clsPorudzbaKupca::OznaciRealizovanu(p.id);
            t.Potvrdi();
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kIzvorSifarnika, s("PosaljiPorudzbineUCentralu"));
        }
    }
}

}  // namespace zorel
