/*
 * Describes what is registered in the running program as a map of texts, and compares two such
 * maps. snimiProgram passes one Snimak through six functions, which fill its map under the name of
 * a hook or under a registry and a code. The values come from the ime and imena overloads, which
 * write type names and addresses, and from plain fields such as tables and queries. Some hooks are
 * read through a getter and others by replacing them for a moment in procitaj, so taking a
 * snapshot touches global state. razlike walks two maps in key order and lists what was added,
 * removed or changed.
 */
#include "tests/support/SnimakPrograma.h"

#include "core/Izbori.h"
#include "core/PromenaKomitenta.h"
#include "core/UdaljenaBaza.h"
#include "core/firme/UslugeFirme.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modMetod.h"
#include "core/modStart.h"
#include "core/parametri/UcitavanjeParametara.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "data/Veze.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjige/KnjigaKEPU.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/knjizenje/MapaKnjizenja.h"
#include "masterdata/artikli/EkoKolicine.h"
#include "masterdata/knjige/Razmena.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"
#include "purchasing/RazmenaUR.h"
#include "retail/racuni/PazarMaloprodaje.h"
#include "retail/racuni/RateRacuna.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "sales/izlazne/VezeUplata.h"
#include "sales/komision/IzvoriKomisiona.h"
#include "sales/komision/PovratniceKomisiona.h"
#include "sales/pisma/IzvodiPisma.h"
#include "sales/pisma/UlazniRacunPisma.h"
#include "sales/ponude/CenaKostanja.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/register/PredajnicaRacuna.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/ugovori/IznosiUgovora.h"
#include "sales/ugovori/StanjePartnera.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "stock/interne/F_Interna_Prijemnica_Lista.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Lista.h"
#include "stock/interneotpremnice/PrijemnicaIzOtpremnice.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/modLager.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"
#include "tests/support/ZameniKuku.h"
#include "ui/dijalozi/Izb_Word.h"
#include "ui/forma/Registar.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

#include <cxxabi.h>
#include <QStringList>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

namespace zorel::test {
namespace {

// __cxa_demangle allocates its text with malloc, so it is released with free, which also accepts
// the null of a failed call. When demangling fails, the mangled name is used.
QString tip(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    const QString ime = QString::fromUtf8(status == 0 && d ? d : t.name());
    std::free(d);
    return ime;
}

// The same function can have another address in another run of the program, so snapshots are
// comparable within one process and not across runs.
QString adresa(const void* p) { return s(" @") + QString::number(quintptr(p), 16); }

template <class R, class... A>
QString ime(const std::function<R(A...)>& f) {
    if (!f) return s("-");
    // A plain function names its type only: its address tells two apart.
    if (auto* p = f.template target<R (*)(A...)>())
        return tip(f.target_type()) + adresa(reinterpret_cast<const void*>(*p));
    // A lambda or functor is told by its type alone: two std::function objects made from the same
    // lambda with different captures read the same.
    return tip(f.target_type());
}

template <class T>
QString ime(const T* p) {
    // For a polymorphic T, typeid of the dereferenced pointer gives the dynamic type, so the text
    // names the derived class behind a base pointer. The address tells apart two objects of one
    // class.
    return p ? tip(typeid(*p)) + adresa(p) : s("-");
}

template <class T>
QString ime(const std::shared_ptr<T>& p) {
    return ime(p.get());
}

// Keeps the order of the arguments and writes "-" for an empty one, so the place in the list tells
// which function it is: with the second of three unset, the middle entry is "-".
template <class... F>
QString imena(const F&... f) {
    return QStringList{ime(f)...}.join(s(", "));
}

// A hook read through its setter, which gives back the value it replaces: it goes straight back.
template <class R, class A>
R procitaj(R (*postavi)(A)) {
    // The hook holds R{} while k lives, so nothing may depend on it during that time, in this
    // thread or another. The returned value is built before the destructor of k runs.
    const ZameniKuku<R> k(postavi, R{});
    return k.prethodna();
}

// Collects the entries while a snapshot is taken. Both methods assign by key, so a second entry
// under the same key replaces the first without notice.
class Snimak {
  public:
    void kuka(const char* ime, QString opis) { snimak[s(ime)] = std::move(opis); }
    // Registry "EkoKolicine" with the key "upit" becomes "EkoKolicine/upit"; the prefix keeps
    // equal codes of different registries apart.
    void unos(const char* registar, const QString& kljuc, QString opis) {
        snimak[s(registar) + QLatin1Char('/') + kljuc] = std::move(opis);
    }

    SnimakPrograma snimak;
};

void kukeJezgra(Snimak& n) {
    // Read once and kept, because each procitaj call takes the hook out and puts it back; the
    // members are then described from this one value.
    const modOpsti::PromenaKomitenta p = procitaj(&modOpsti::postaviPromenuKomitenta);
    n.kuka("modOpsti::PromenaKomitenta",
           imena(p.izaberiKomitenta, p.evidentirajUlazak, p.prikaziGlavni));
    n.kuka("modBaza::IzborLokacije", ime(procitaj(&modBaza::postaviIzborLokacije)));
    n.kuka("modBaza::PrijavaNaUdaljenuBazu", ime(procitaj(&modBaza::postaviPrijavuNaUdaljenuBazu)));
    n.kuka("modBaza::PonovnoOtvaranjeGlavnog",
           ime(procitaj(&modBaza::postaviPonovnoOtvaranjeGlavnog)));
    const UslugeFirme::Usluge f = UslugeFirme::trenutne();
    n.kuka("UslugeFirme", imena(f.prikaziKomitenta, f.prikaziPravnoLice, f.izaberiPravnoLice,
                                f.izaberiPoslovnuJedinicu, f.izaberiFizickoLice,
                                f.organizacioneJedinice, f.ojKorisnika, f.odstampajErpObrazac,
                                f.postojeSerijskiBrojevi, f.napuniRbrAkoTreba));
    n.kuka("glavni::PodnozjeFirme", ime(procitaj(&glavni::postaviPodnozjeFirme)));
    n.kuka("glavni::OsvezavanjeStatusa", ime(procitaj(&glavni::postaviOsvezavanjeStatusa)));
    n.kuka("glavni::SredjivanjeAvansa", ime(procitaj(&glavni::postaviSredjivanjeAvansa)));
    n.kuka("modStart::UcitavanjeParametara", ime(procitaj(&modStart::postaviUcitavanjeParametara)));
    n.kuka("modStart::Prijava", ime(procitaj(&modStart::postaviPrijavu)));
    n.kuka("modStart::GlavniProzor", ime(procitaj(&modStart::postaviGlavniProzor)));
    n.kuka("modStart::IzborKomitenta", ime(procitaj(&modStart::postaviIzborKomitenta)));
    n.kuka("parametri::NalazacNasegLagera", ime(core::parametri::nalazacNasegLagera()));
    n.kuka("Aktivnosti::Kuka", ime(procitaj(&Aktivnosti::postaviKuku)));
    n.kuka("Veze::ZaPrenos", ime(procitaj(&Veze::postaviVezuZaPrenos)));
}

void kukeEkrana(Snimak& n) {
    n.kuka("modForm::PrevodForme", ime(procitaj(&modForm::postaviPrevodForme)));
    n.kuka("modForm::PrevodTeksta", ime(procitaj(&modForm::postaviPrevodTeksta)));
    n.kuka("modForm::Tocak", ime(procitaj(&modForm::postaviTocak)));
    n.kuka("modRs::PrikazSuma", ime(procitaj(&modRs::postaviPrikazSuma)));
    n.kuka("Registar::Stampa", ime(procitaj(&Registar::postaviStampu)));
    n.kuka("Registar::Excel", ime(procitaj(&Registar::postaviExcel)));
    n.kuka("Registar::Sume", ime(procitaj(&Registar::postaviSume)));
    n.kuka("modStampa::IzborStampaca", ime(procitaj(&modStampa::postaviIzborStampaca)));
    n.kuka("modStampa::PrevodIzvestaja", ime(procitaj(&modStampa::postaviPrevodIzvestaja)));
    // This hook has a getter, so unlike its neighbours it is read without being replaced for a
    // moment.
    n.kuka("izbori::Prikaz", ime(izbori::trenutniPrikaz()));
    n.kuka("Izb_Word::Otvaranje", ime(procitaj(&Izb_Word::postaviOtvaranje)));
}

// The names given to kuka must differ from each other and from those of the other functions, or an
// entry is lost. A group of functions registered together makes one entry, so a change to one
// member shows as a single line with the whole group on both sides.
void kukeDokumenata(Snimak& n) {
    n.kuka("UslugePozivaNaBroj::ElementSheme", ime(UslugePozivaNaBroj::elementSheme()));
    n.kuka("UslugePozivaNaBroj::StavkeSheme", ime(UslugePozivaNaBroj::stavkeSheme()));
    n.kuka("KursneRazlike::DatumIzvoda", ime(procitaj(&KursneRazlike::postaviDatumIzvoda)));
    n.kuka("knjige::Razmena", ime(procitaj(&knjige::postaviRazmenu)));
    n.kuka("modLager::ListaKasa", ime(procitaj(&modLager::postaviListuKasa)));
    const FinansijskoKnjizenje::Motor& m = FinansijskoKnjizenje::motor();
    n.kuka("FinansijskoKnjizenje", imena(m.Proknjizi, m.Rasknjizi, m.ProknjiziStari));
    n.kuka("PrijemnicaIzOtpremnice", ime(PrijemnicaIzOtpremnice::nova()));
    const PrijemnicaIzPrenosnice::Prijemnica& pp = PrijemnicaIzPrenosnice::prijemnica();
    n.kuka("PrijemnicaIzPrenosnice", imena(pp.nova, pp.dodajStavku, pp.otvori));
    n.kuka("BrojKalkulacije", ime(procitaj(&BrojKalkulacije::postavi)));
    const SastavniceTrebovanja::Usluge& st = SastavniceTrebovanja::usluge();
    n.kuka("SastavniceTrebovanja", imena(st.sastavnice, st.prva));
    n.kuka("dokumenti::SledeciRedBrKEPU", ime(procitaj(&dokumenti::registrujSledeciRedBrKEPU)));
    n.kuka("DokumentiIzbora", imena(DokumentiIzbora::odjava(), DokumentiIzbora::porudzbenica(),
                                    DokumentiIzbora::ulaznaFaktura()));
    n.kuka("VisestrukiIzbor", imena(VisestrukiIzbor::izlazniRacun(), VisestrukiIzbor::prenosnica(),
                                    VisestrukiIzbor::maloprodajniRacun()));
    const F_Interna_Prijemnica_Lista::Razmena ri =
        procitaj(&F_Interna_Prijemnica_Lista::postaviRazmenu);
    n.kuka("F_Interna_Prijemnica_Lista::Razmena",
           imena(ri.izvoz, ri.prenosnica, ri.prenosnicaZaKnjizaru, ri.otpremnica, ri.prijemnica));
    n.kuka("F_Interna_Otpremnica_Lista::Izvoz",
           ime(procitaj(&F_Interna_Otpremnica_Lista::postaviIzvoz)));
    const F_Prenosnica_Lista::Izvozi ip = procitaj(&F_Prenosnica_Lista::postaviIzvoz);
    n.kuka("F_Prenosnica_Lista::Izvoz", imena(ip.zaAccess, ip.zaKnjizare));
    // The book may be unregistered; a null pointer then reads as "-", the same as an empty
    // function.
    const knjigaKEPU::Knjiga* k = knjigaKEPU::knjiga();
    n.kuka("knjigaKEPU", k ? imena(k->Vidi, k->Dodaj, k->Izmeni) : s("-"));
    const MaloprodajniRacuni::Usluge mr = procitaj(&MaloprodajniRacuni::postavi);
    n.kuka("MaloprodajniRacuni", imena(mr.vrednost, mr.grupnoPoPorezima));
    const MaloprodajniRacuni::Predracuni& mp = MaloprodajniRacuni::predracuni();
    n.kuka("MaloprodajniRacuni::Predracuni", imena(mp.zaglavlje, mp.stavka, mp.naplataVirmanom));
    const sales::izlazne::UslugeVeza& uv = sales::izlazne::uslugeVeza();
    n.kuka("izlazne::UslugeVeza", imena(uv.veze, uv.premesti, uv.izmeni, uv.dodaj));
    n.kuka("pisma::Izvodi", ime(procitaj(&sales::pisma::postaviIzvode)));
    n.kuka("pisma::UlazniRacun", ime(procitaj(&sales::pisma::postaviCitanjeUlaznog)));
    const PovratniceKomisiona::Usluge& pk = PovratniceKomisiona::usluge();
    n.kuka("PovratniceKomisiona", imena(pk.napravi, pk.uPrijemnicu));
    n.kuka("ponude::CenaKostanja", ime(procitaj(&ponude::postaviCenuKostanja)));
    const kopijePrijemnice::Usluge& kp = kopijePrijemnice::usluge();
    n.kuka("kopijePrijemnice", imena(kp.izvezi, kp.uvezi, kp.ulazniRacun));
    const PredajnicaRacuna::Usluge& pr = PredajnicaRacuna::usluge();
    n.kuka("PredajnicaRacuna",
           imena(pr.dodajRadniNalog, pr.brojRadnogNaloga, pr.sastavnica, pr.dodajStavku));
    n.kuka("ugovori::StanjePartnera", ime(procitaj(&sales::ugovori::StanjePartnera::postavi)));
    const RazmenaUR::Usluge& ur = RazmenaUR::usluge();
    n.kuka("RazmenaUR", imena(ur.izveziUlazniRacun, ur.uveziUlazniRacun, ur.uveziIzlazniRacun,
                              ur.izveziPovratnicuDobavljacu, ur.uveziPovratnicuDobavljacu));
    n.kuka("PazarMaloprodaje", ime(procitaj(&PazarMaloprodaje::postavi)));
    const RateRacuna::Usluge rr = procitaj(&RateRacuna::postavi);
    n.kuka("RateRacuna", imena(rr.izlistaj, rr.dodaj, rr.izmeni, rr.brisi));
}

// The functions come first, then a space and the header's fields joined with dots. An empty field
// leaves two dots side by side, so the place of the others does not move.
QString opisKlase(const Knjizenje::Klasa& k) {
    const Knjizenje::Zaglavlje& z = k.zaglavlje;
    return imena(k.Proknjizi, k.Rasknjizi, k.ProknjiziUgostiteljskiRacun) + QLatin1Char(' ') +
           QStringList{z.tabela, z.kljuc, z.proknjizenoRob, z.oznakaOpisa, z.redBr, z.izvor}.join(
               QLatin1Char('.'));
}

// The whole query text is part of the entry, so two sources that differ just in their SQL are told
// apart.
QString opisKartice(const IzvoriKartice::Izvor& i) {
    return QString::number(int(i.vrsta)) + (i.eksterni ? s(" eksterni ") : s(" ")) +
           i.rekonstrukcija.tabela + QLatin1Char(' ') + i.upit;
}

// The document registries by code: the descriptors and the registries they feed.
void registriDokumenata(Snimak& n) {
    for (const QString& kod : dokumenti::kodovi()) {
        // Relies on nadji finding every code that kodovi lists; the loops below that dereference
        // its result rely on the same agreement in their registries.
        const dokumenti::OpisDokumenta& o = *dokumenti::nadji(kod);
        // Ten fields, with "-" for a part the descriptor lacks, so a field keeps its place
        // whatever the others hold. A descriptor with no function and no optional part reads as
        // ten dashes.
        n.unos("dokumenti", kod,
               QStringList{o.knjizenje ? opisKlase(*o.knjizenje) : s("-"), ime(o.knjizneVrednosti),
                           o.kartica ? opisKartice(*o.kartica) : s("-"),
                           o.popravka ? o.popravka->dokument : s("-"),
                           o.stavke ? imena(o.stavke->stavke, o.stavke->poStopama) : s("-"),
                           ime(o.specifikacijaPDV), o.pdv ? ime(o.pdv->poStopama) : s("-"),
                           o.ciljUplate ? o.ciljUplate->tabela : s("-"),
                           o.otvaranje ? o.otvaranje->forma : s("-"),
                           o.deklaracija ? s("deklaracija") : s("-")}
                   .join(s(" | ")));
    }
    // The registries are listed by their own codes as well as through the descriptors: a code that
    // is registered here but has no descriptor would otherwise not show.
    for (const QString& kod : Knjizenje::kodovi())
        n.unos("Knjizenje", kod, opisKlase(*Knjizenje::nadji(kod)));
    // The "+" records presence alone: razlike shows a code added or removed here, but not a change
    // in what stands behind the same code.
    for (const QString& kod : KnjizneVrednosti::kodovi()) n.unos("KnjizneVrednosti", kod, s("+"));
    for (const QString& kod : IzvoriKartice::kodovi())
        n.unos("IzvoriKartice", kod, opisKartice(*IzvoriKartice::nadji(kod)));
    for (const QString& kod : PopravkeNivelacija::kodovi()) {
        const PopravkeNivelacija::Popravka& p = *PopravkeNivelacija::nadji(kod);
        n.unos(
            "PopravkeNivelacija", kod,
            QStringList{QString::number(int(p.varijanta)), p.dokument, p.bezRacuna, p.izjednaciCene}
                .join(s(" | ")));
    }
    for (const QString& kod : StavkeDokumenta::kodovi()) {
        const StavkeDokumenta::Izvor& i = *StavkeDokumenta::nadji(kod);
        n.unos("StavkeDokumenta", kod, imena(i.stavke, i.poStopama));
    }
    for (const QString& kod : OtvaranjeDokumenta::kodovi()) {
        const OtvaranjeDokumenta::Otvarac& o = *OtvaranjeDokumenta::nadji(kod);
        n.unos("OtvaranjeDokumenta", kod,
               QStringList{o.forma, o.svojstvo, o.zaglavlje, ime(o.pripremi)}.join(s(" | ")));
    }
    for (const QString& kod : clsPorez::kodoviSpecifikacija())
        n.unos("clsPorez::Specifikacija", kod, s("+"));
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV())
        n.unos("clsPorez::PDV", kod,
               QString::number(int(izvor.vrsta)) + QLatin1Char(' ') + ime(izvor.poStopama));
    for (const QString& oznaka : CiljeviUplata::registrovani()) {
        const CiljeviUplata::Cilj& c = *CiljeviUplata::cilj(oznaka);
        n.unos("CiljeviUplata", oznaka,
               QStringList{c.tabela, c.kljuc, c.kartica.opis, c.kartica.iznos}.join(s(" | ")));
    }
    QStringList mapa = MapaKnjizenja::fiksniKodovi() + dokumenti::kodovi();
    // The two lists can share a code, and one lookup for it is enough.
    mapa.removeDuplicates();
    // A code for which nadji gives nothing gets no entry at all, so one that becomes known later
    // shows in razlike with (none) on its left side.
    for (const QString& kod : mapa)
        if (const std::optional<MapaKnjizenja::Zaglavlje> z = MapaKnjizenja::nadji(kod))
            n.unos("MapaKnjizenja", kod,
                   QStringList{z->tabela, z->kljuc, z->proknjizeno}.join(QLatin1Char('.')));
}

// The sources other folders register by kind.
void registriIzvora(Snimak& n) {
    using R = Rezervacije::Vrsta;
    // The kinds are listed by hand, here and in the other loops over enum values: a new kind must
    // be added to its list, or its sources stay out of the snapshot. Within one kind naziv must
    // differ between sources, as it ends the key.
    for (const R v : {R::Predracuni, R::Porudzbine, R::NeproknjizeniRacuni, R::RacuniBezOtpremnice,
                      R::NeproknjizeneOtpremnice})
        for (const Rezervacije::Izvor& i : Rezervacije::izvori(v))
            n.unos("Rezervacije", QString::number(int(v)) + QLatin1Char('/') + i.naziv, i.upit);
    using O = OdjavaKomisiona::Vrsta;
    for (const O v :
         {O::InterneOtpremnice, O::Pozajmice, O::Odjave, O::Maloprodaja, O::PovratiDobavljacu})
        n.unos("OdjavaKomisiona", QString::number(int(v)), OdjavaKomisiona::upit(v));
    using K = IzvoriKomisiona::Vrsta;
    for (const K v : {K::Maloprodaja, K::UplateRacuna, K::StavkeIzvoda, K::UplatePazara})
        n.unos("IzvoriKomisiona", QString::number(int(v)), IzvoriKomisiona::upit(v));
    n.unos("EkoKolicine", s("upit"), EkoKolicine::upit());
    for (const int broj : IzvoriTK::brojevi())
        n.unos("IzvoriTK", QString::number(broj), ime(IzvoriTK::nadji(broj)));
    // KPO is not a number, so this key cannot meet one of the numbered sources above.
    n.unos("IzvoriTK", s("KPO"), IzvoriTK::unijaKPO({}));
    for (const QString& naziv : IzvoriPlKartice::imena()) n.unos("IzvoriPlKartice", naziv, s("+"));
    for (const KursneRazlike::Vrsta v :
         {KursneRazlike::Vrsta::Ulazni, KursneRazlike::Vrsta::Izlazni}) {
        // A kind with no source gives a null pointer and reads as "-". The key is therefore there
        // before and after a registration, and razlike shows one value replacing the other instead
        // of (none).
        const KursneRazlike::Izvor* i = KursneRazlike::izvor(v);
        n.unos("KursneRazlike", QString::number(int(v)),
               i ? imena(i->otvorene, i->redniBroj) : s("-"));
    }
    for (const QString& kolona : sales::ugovori::IznosiUgovora::kolone())
        n.unos("IznosiUgovora", kolona, sales::ugovori::IznosiUgovora::upit(kolona));
}

// The registries every folder fills by name: procedures, classes, layouts, print routines,
// code lists and the schema.
void registriImena(Snimak& n) {
    for (const QString& naziv : KatalogProcedura::imena())
        n.unos("KatalogProcedura", naziv, ime(KatalogProcedura::procedura(naziv)));
    for (const QString& klasa : modMetod::RegistrovaneKlase()) {
        // The inputs are part of the entry, so a class registered again with the same creator but
        // other ulazi still shows as changed.
        const modMetod::Tvorac& t = *modMetod::tvorac(klasa);
        n.unos("modMetod", klasa,
               ime(t.napravi) + QLatin1Char(' ') + t.ulazi.join(QLatin1Char(',')));
    }
    for (const report::PrijavaIzvestaja& p : report::izvestaji())
        n.unos("izvestaji", p.ime, imena(p.napravi, p.primer));
    for (const QString& rutina : stampaIR::imenaRutina())
        n.unos("stampaIR", rutina, ime(*stampaIR::nadjiRutinu(rutina)));
    // The tables go into a single entry in the order registrovani gives them, so a change of order
    // alone also reads as a difference.
    QStringList tabele;
    for (const sifarnici::Sifarnik* sf : sifarnici::registrovani()) tabele << sf->tabela;
    n.unos("sifarnici", s("tabele"), tabele.join(QLatin1Char(',')));
    // The bytes are written as hex, two digits each, so that the value is printable text like the
    // others.
    n.unos("Shema", s("otisak"), QString::fromLatin1(Shema::otisak().toHex()));
}

}  // namespace

// The calls can stand in any order as long as they write different keys. Nothing may register or
// replace a hook meanwhile, because the entries are read one after another and would then mix two
// states.
SnimakPrograma snimiProgram() {
    Snimak n;
    kukeJezgra(n);
    kukeEkrana(n);
    kukeDokumenata(n);
    registriDokumenata(n);
    registriIzvora(n);
    registriImena(n);
    // A member of a local object is not moved by a plain return; without std::move the whole map
    // would be copied.
    return std::move(n.snimak);
}

// Walks both maps in step, which needs their entries in ascending key order: the smaller of two
// keys is missing from the other side. With keys a, c before and a, b after, a is compared, b is
// listed as added and then c as removed.
QString razlike(const SnimakPrograma& pre, const SnimakPrograma& posle) {
    QStringList r;
    auto i = pre.begin();
    auto j = posle.begin();
    const QString nema = s("(none)");
    while (i != pre.end() || j != posle.end()) {
        // The end tests come before the comparison of keys, because an end iterator may not be
        // dereferenced.
        if (j == posle.end() || (i != pre.end() && i->first < j->first)) {
            r << i->first + s(": ") + i->second + s(" -> ") + nema;
            ++i;
        } else if (i == pre.end() || j->first < i->first) {
            r << j->first + s(": ") + nema + s(" -> ") + j->second;
            ++j;
        } else {
            // Equal values add no line, so two equal snapshots give an empty text.
            if (i->second != j->second) r << i->first + s(": ") + i->second + s(" -> ") + j->second;
            ++i;
            ++j;
        }
    }
    return r.join(QLatin1Char('\n'));
}

}  // namespace zorel::test
