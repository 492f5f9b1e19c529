// The incoming invoice from its exchange file, through the invoice's own classes.
#include "exchange/clsUvoz.h"

#include "exchange/UvozPomocnici.h"

#include "core/ProveraUvoza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/OdlozenePoruke.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"

#include <QFileInfo>
#include <algorithm>
#include "data/Tekst.h"

namespace zorel {
namespace msf = modStandardneFunkcije;
using namespace uvoz;

int clsUvoz::dodajStavkuUlaznog(clsSur& sur, int zurId, bool odbija) {
    const int surId = sur.Dodaj(zurId, false);
    if (surId <= 0)
        throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    // The add stores deductible VAT: the flag given is saved after it.
    if (sur.blnOdbijaPDV != odbija) {
        sur.blnOdbijaPDV = odbija;
        if (sur.Izmeni(surId, false) != surId)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    return surId;
}

void clsUvoz::ukupnoUlaznog(int zurId) {
    // The VAT from the items; the value their sum with it, less their dependent costs.
    clsZur ukupni;
    if (!ukupni.IzracunajPorez(zurId) || !ukupni.PostaviSvojstva(zurId))
        throw Greska(kIzvorUvoz, s("Porez uvezenog ra~una nije izra~unat."));
    ukupni.dblVrednost =
        ZaokruziNaParno(clsSur().SumirajVrednosti(zurId) + ukupni.dblPorez -
                            msf::DajSumu(s("Su_Rac"), s("Sur_Zav_Tr"), s("Zur_Id"), zurId),
                        2);
    if (ukupni.Izmeni(zurId) != zurId) throw Greska(kIzvorUvoz, s("Ulazni ra~un nije upisan."));
    proveriUlazniRacun(zurId);
}

void clsUvoz::otvoriFajlUvoza(const QString& fajl) {
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    preslikano_.clear();
    procitaneTabele_ = false;
    tabeleFajla_.clear();
    ucitaneRobeOvde_ = false;
}

int clsUvoz::Access_UveziUlazniRacun(const QString& fajl, int lngRbrLagera) {
    if (fajl.isEmpty()) return 0;
    otvoriFajlUvoza(fajl);
    proveriFajlUvoza(conAccess.db(),
                     {{"Zu_Rac", {s("Zur_Id"), s("Zur_Br_Dok"), s("Zur_Datum")}},
                      {"Su_Rac", {s("Zur_Id"), s("Rob_Id"), s("Sur_Kolicina"), s("Sur_Nab_Cen")}},
                      {"Roba", {s("Rob_Id"), s("Rob_Sifra")}}},
                     s("ulazni ra~un"));
    const RecordSet z = izFajla(s("SELECT * FROM Zu_Rac ORDER BY Zur_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema ulaznog ra~una."));
    const int zlg = lagerUvoza(lngRbrLagera);
    if (zlg == 0) return 0;  // no location chosen: nothing is made, nothing said
    using ProveraUvoza::Opseg;
    // One transaction: a refused number or a class's refusal leaves nothing behind; the
    // classes' messages are shown once it has ended.
    Poruke::OdlozenePoruke poruke;
    Transakcija t;
    red_ = 0;
    clsZur zur;
    bool ino = false;
    if (!zur.PostaviInicijalneVrednosti(ino))
        throw Greska(kIzvorUvoz, s("Ulazni ra~un nije pripremljen."));
    zur.lngZlgId = zlg;
    zur.lngPlId = PartnerPoKljucevima(int(msf::DajBrojPolja(polje(z, "Pl_Id"))));
    // A natural-person supplier the file carries instead of a legal person goes with it.
    zur.lngFlId = zur.lngPlId > 0
                      ? 0
                      : fizickoLice(conAccess.db(), int(msf::DajBrojPolja(polje(z, "Fl_Id"))));
    // The sender's ordinal (the next free one when it is taken here) and number.
    zur.lngRedBr = ceoBroj(0, s("redni broj"), polje(z, "Zur_Red_Br"));
    zur.strBrdok = tekst(z, "Zur_Br_Dok");
    // The file's four dates; one the file leaves empty keeps the invoice's own.
    const auto datum = [&](QDateTime& d, const char* p) {
        const QDateTime v = datumIliPrazan(0, p, polje(z, p));
        if (v.isValid()) d = v;
    };
    datum(zur.datDatum, "Zur_Datum");
    datum(zur.datDatumKnjizenja, "Zur_Datum_Knjizenja");
    datum(zur.datValuta, "Zur_Valuta");
    datum(zur.datDatumPDV, "Zur_Datum_PDV");
    zur.blnPDV = msf::DajLogickoPolja(polje(z, "Zur_PDV"));
    zur.strNapomena = tekst(z, "Zur_Napomena");
    // The file's value and VAT stand until the items' totals replace them.
    zur.dblVrednost =
        ProveraUvoza::Broj(0, s("Zur_Vrednost"), polje(z, "Zur_Vrednost"), Opseg::Konacan);
    zur.dblPorez = ProveraUvoza::Broj(0, s("Zur_Porez"), polje(z, "Zur_Porez"), Opseg::Konacan);
    zur.dblKurs = 0;
    const int zurId = zur.Dodaj();
    if (zurId <= 0) throw Greska(kIzvorUvoz, s("Ulazni ra~un nije upisan."));
    RecordSet st = izFajla(s("SELECT * FROM Su_Rac WHERE Zur_Id = :Id ORDER BY Sur_Red_Br, Sur_Id"),
                           z.value(s("Zur_Id")));
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        const BrojeviStavke b =
            brojeviStavke(st, red_, "Sur_Kolicina", {"Sur_Nab_Cen", "Sur_Neto_Cen", "Sur_Prod_Cen"},
                          "Sur_Rabat", ukupno);
        const int robUFajlu = int(msf::DajBrojPolja(st.value(s("Rob_Id"))));
        const RecordSet r = redFajla("Roba", "Rob_Id", robUFajlu);
        if (r.Eof())
            throw Greska(kIzvorUvoz,
                         s("Artikal stavke ") + QString::number(red_) + s(" nije u fajlu."));
        const auto id = [&](const char* kolona) {
            return int(msf::DajBrojPolja(polje(r, kolona)));
        };
        // A book's code lists, publisher and producer, by name, whether its article is new or
        // not (the book row itself stays in the file).
        const RecordSet knj = redAkoIma("Knjige", "Knj_Id", robUFajlu);
        int proizvodjac = -1;
        if (ima(knj)) proizvodjac = sifarniciKnjige(knj, r).proizvodjac;
        const int trId = id("Tr_Id");
        const int grp = grupaPoNazivu(id("Grp_Id"), trId);
        // A plain article's producer is resolved by name as a book's.
        const RobaUvoza roba = robaPoSifri(r, grp, false, [&] {
            return proizvodjac >= 0 ? proizvodjac : PravnoLiceKnjige(id("Pl_Id_Proizvodjac"));
        });
        const int robId = roba.id, porId = roba.por;
        clsSur sur;
        int zz = zurId;
        if (!sur.PostaviInicijalneVrednosti(zz))
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
        sur.lngRobId = robId;
        sur.lngPorId = porId;
        sur.blnOdbijaPDV = msf::DajLogickoPolja(polje(st, "Sur_Odbija_PDV"));
        sur.dblKolicina = b.kolicina;
        sur.dblNabCen = b.cena;
        sur.dblNetoCen =
            ProveraUvoza::Broj(red_, s("cena"), polje(st, "Sur_Neto_Cen"), Opseg::NeNegativan);
        sur.dblProdCen =
            ProveraUvoza::Broj(red_, s("cena"), polje(st, "Sur_Prod_Cen"), Opseg::NeNegativan);
        sur.dblRabat = b.rabat;
        dodajStavkuUlaznog(sur, zurId, sur.blnOdbijaPDV);
    }
    ukupnoUlaznog(zurId);
    t.Potvrdi();
    conAccess.Zatvori();
    return zurId;
}

}  // namespace zorel
