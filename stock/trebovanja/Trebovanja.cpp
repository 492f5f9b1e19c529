/*
 * Describes the five document kinds as data and derives from it the table names, column names and
 * field rows by which they are read and written. A KodTrebovanja value serves directly as the
 * index into the kind table and the field lists, so they all keep the order TREB, PRED, INTR, REV,
 * RAZD. The field lists are built from a kind's flags and prefixes at the first request and then
 * kept. Names assembled from prefixes pass through trajnoIme, because the field rows hold bare
 * pointers to them.
 */
#include "stock/trebovanja/Trebovanja.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaPoljaTreb = zapis::Vrsta;
using K = KretanjeTrebovanja;
using IK = IzvoriKartice::Vrsta;

// A kind's position is its KodTrebovanja value, so entries cannot be reordered on their own. A
// flag not named keeps its member's default, and the designators must follow the order in which
// the struct declares them. kodProvere and naslovProvere cannot be derived from kod: INTR has ZINT
// and INTTREB, and RAZD has null pointers, which a reader must allow for.
const std::array<VrstaTrebovanja, 5> kVrsteTrebovanja{{
    {.kod = "TREB",
     .zaglavlje = "Zag_Treb",
     .z = "Ztr",
     .stavke = "Stv_Treb",
     .s = "Str",
     .izvor = "BUS.Trebovanje",
     .naziv = "Trebovanje",
     .kodProvere = "TREB",
     .naslovProvere = "TREB",
     .sirinaBroja = 7,
     .decimale = 5,
     .kretanje = K::Izlaz,
     .vrstaKartice = IK::Proizvodnja,
     .nalog = true,
     .skart = true,
     .zakljucan = true,
     .serijski = true,
     .zaPrenos = true},
    {.kod = "PRED",
     .zaglavlje = "Zag_Pred",
     .z = "Zpr",
     .stavke = "Stv_Pred",
     .s = "Spr",
     .izvor = "BUS.Predajnica",
     .naziv = "Predajnica",
     .kodProvere = "PRED",
     .naslovProvere = "PRED",
     .sirinaBroja = 7,
     .decimale = 11,
     .kretanje = K::Ulaz,
     .vrstaKartice = IK::Proizvodnja,
     .nalog = true,
     .skart = true,
     .sastavnica = true,
     .zakljucan = true,
     .brisanjeZakljucano = true,
     .serijski = true,
     .serijskiUlaz = true,
     .zaPrenos = true},
    {.kod = "INTR",
     .zaglavlje = "Zint_Treb",
     .z = "Zit",
     .stavke = "Sint_Treb",
     .s = "Sit",
     .izvor = "BUS.InternoTrebovanje",
     .naziv = "Interno trebovanje",
     .kodProvere = "ZINT",
     .naslovProvere = "INTTREB",
     .sirinaBroja = 6,
     .decimale = 0,
     .kretanje = K::Izlaz,
     .vrstaKartice = IK::Izdavanje,
     .naUpotrebu = true,
     .zaPrenos = true},
    {.kod = "REV",
     .zaglavlje = "Zag_Rev",
     .z = "Zrv",
     .stavke = "Stv_Rev",
     .s = "Srv",
     .izvor = "BUS.Revers",
     .naziv = "Revers",
     .kodProvere = "REV",
     .naslovProvere = "REV",
     .sirinaBroja = 6,
     .decimale = 0,
     .kretanje = K::Pozajmica,
     .vrstaKartice = IK::Izdavanje,
     .prodCena = true},
    {.kod = "RAZD",
     .zaglavlje = "Zag_Razduzenje",
     .z = "Zrz",
     .stavke = "Stv_Razduzenje",
     .s = "Srz",
     .izvor = "BUS.Razduzenje",
     .naziv = "Razdu`enje",
     .kodProvere = nullptr,
     .naslovProvere = nullptr,
     .sirinaBroja = 6,
     .decimale = 0,
     .kretanje = K::Povracaj,
     .vrstaKartice = IK::Izdavanje,
     .prodCena = true,
     .stavkaReversa = true},
}};

// Same order as the table above, for callers that go through the kinds. A further kind needs a
// place in the table, here and in both static field lists below, with the array sizes raised.
constexpr std::array<KodTrebovanja, 5> kKodoviTrebovanja{KodTrebovanja::TREB, KodTrebovanja::PRED,
                                                         KodTrebovanja::INTR, KodTrebovanja::REV,
                                                         KodTrebovanja::RAZD};

const char* trajno(const QString& t) { return trajnoIme(t); }

// Each row ties a header column to a member of Trebovanje and, where it has them, to a parameter
// and a dialog control. The kind's flags decide which optional rows are added, so a column that
// only some kinds have stays out of the others' lists.
std::vector<dokument::Polje<Trebovanje>> napraviPoljaTrebovanja(const VrstaTrebovanja& v) {
    using T = Trebovanje;
    // The underscore is part of the argument: for TREB, k("Id") gives the parameter ZtrId and
    // k("_Id") the column Ztr_Id.
    const auto k = [&](const char* r) { return trajno(kolonaZaglavlja(v, r)); };
    std::vector<dokument::Polje<T>> p{
        {.parametar = k("Id"),
         .kolona = k("_Id"),
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &T::id,
         .mesto = Mesto::Tabela},
        {.parametar = "ZlgId",
         .kolona = "Zlg_Id",
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &T::zlgId,
         .kontrola = "lblLag",
         .nazivClan = &T::zlgNaziv},
        {.parametar = "MagId",
         .kolona = "Mag_Id",
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &T::magId,
         .kontrola = "lblMagacin",
         .nazivClan = &T::magNaziv},
        {.parametar = "OjId",
         .kolona = "Oj_Id",
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &T::ojId,
         .kontrola = "lblOJ",
         .nazivClan = &T::ojNaziv},
        {.parametar = "FlId",
         .kolona = "Fl_Id",
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &T::flId,
         .kontrola = "lblFL",
         .nazivClan = &T::radnik},
    };
    if (v.nalog)
        p.push_back({.parametar = "ZnlId",
                     .kolona = "Znl_Id",
                     .vrsta = VrstaPoljaTreb::Id,
                     .clan = &T::znlId,
                     .kontrola = "lblRN"});
    p.push_back({.parametar = "RedBr",
                 .kolona = k("_Red_Br"),
                 .vrsta = VrstaPoljaTreb::Broj,
                 .clan = &T::redBr,
                 .kontrola = "txtRbr"});
    p.push_back({.parametar = "BrDok",
                 .kolona = k("_Br_Dok"),
                 .vrsta = VrstaPoljaTreb::Tekst,
                 .sirina = 20,
                 .clan = &T::brDok,
                 .kontrola = "txtBrDok",
                 .prikaz = dokument::Prikaz::Unicode});
    p.push_back({.parametar = "Datum",
                 .kolona = k("_Datum"),
                 .vrsta = VrstaPoljaTreb::Datum,
                 .clan = &T::datum,
                 .kontrola = "dtpDatum"});
    p.push_back({.parametar = "Napomena",
                 .kolona = k("_Napomena"),
                 .vrsta = VrstaPoljaTreb::Tekst,
                 .sirina = 250,
                 .clan = &T::napomena,
                 .kontrola = "txtNapomena",
                 .prikaz = dokument::Prikaz::Unicode});
    if (v.naUpotrebu)
        p.push_back({.parametar = "NaUpotrebu",
                     .kolona = k("_Na_Upotrebu"),
                     .vrsta = VrstaPoljaTreb::Logicki,
                     .clan = &T::naUpotrebu,
                     .kontrola = "chkNaUpotrebu"});
    // Both tests are needed to single out TREB: INTR is an issue as well but has no work order,
    // and PRED has a work order but is a receipt.
    if (v.kretanje == K::Izlaz && v.nalog)  // the requisition names the handover it was made for
        p.push_back({.parametar = "ZprId",
                     .kolona = "Zpr_Id",
                     .vrsta = VrstaPoljaTreb::Id,
                     .clan = &T::zprId,
                     .mesto = Mesto::Dodaj});
    // The rows name no parameter for the posted and storno flags, so a save has none to pass them
    // through. The braced list deduces a single pair type, so a member of another type cannot join
    // this loop.
    for (auto [r, c] :
         {std::pair{"_Proknjizeno_Rob", &T::proknjizenoRob},
          std::pair{"_Proknjizeno_Fin", &T::proknjizenoFin}, std::pair{"_Storno", &T::storno}})
        p.push_back(
            {.kolona = k(r), .vrsta = VrstaPoljaTreb::Logicki, .clan = c, .mesto = Mesto::Tabela});
    p.push_back({.kolona = k("_Vrednost"),
                 .vrsta = VrstaPoljaTreb::Broj,
                 .clan = &T::vrednost,
                 .mesto = Mesto::Prikaz});
    // These display columns fill the same members that the id rows above name as nazivClan. The
    // column names are literals, which live as long as the program and so need no trajno.
    for (auto [c, m] : {std::pair{"Zlg_Naziv", &T::zlgNaziv}, std::pair{"Mag_Naziv", &T::magNaziv},
                        std::pair{"Oj_Naziv", &T::ojNaziv}, std::pair{"Radnik", &T::radnik}})
        p.push_back(
            {.kolona = c, .vrsta = VrstaPoljaTreb::Tekst, .clan = m, .mesto = Mesto::Prikaz});
    return p;
}

std::vector<dokument::Polje<StavkaTrebovanja>> napraviPoljaStavke(const VrstaTrebovanja& v) {
    using S = StavkaTrebovanja;
    const auto k = [&](const char* r) { return trajno(kolonaStavke(v, r)); };
    // An item uses two prefixes: its own columns take the item's, while the link to its document
    // takes the header's, so a TREB item has both Str_Id and Ztr_Id.
    const auto z = [&](const char* r) { return trajno(kolonaZaglavlja(v, r)); };
    std::vector<dokument::Polje<S>> p{
        {.parametar = k("Id"),
         .kolona = k("_Id"),
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &S::id,
         .mesto = Mesto::Tabela},
        {.parametar = z("Id"),
         .kolona = z("_Id"),
         .vrsta = VrstaPoljaTreb::Id,
         .clan = &S::zId,
         .mesto = Mesto::Dodaj},
        {.parametar = "RedBr",
         .kolona = k("_Red_Br"),
         .vrsta = VrstaPoljaTreb::Broj,
         .clan = &S::redBr},
        {.parametar = "RobId", .kolona = "Rob_Id", .vrsta = VrstaPoljaTreb::Id, .clan = &S::robId},
    };
    if (v.sastavnica)
        p.push_back({.parametar = "ZsId",
                     .kolona = "Zs_Id",
                     .vrsta = VrstaPoljaTreb::Id,
                     .clan = &S::zsId});
    // Srv_Id is the key of a loan's item, Srv being the item prefix of REV, so a discharge line
    // points to the loan line it returns.
    if (v.stavkaReversa)
        p.push_back({.parametar = "SrvId",
                     .kolona = "Srv_Id",
                     .vrsta = VrstaPoljaTreb::Id,
                     .clan = &S::srvId});
    p.push_back({.parametar = "Kolicina",
                 .kolona = k("_Kolicina"),
                 .vrsta = VrstaPoljaTreb::Broj,
                 .clan = &S::kolicina});
    p.push_back({.parametar = "Cena",
                 .kolona = k("_Cena"),
                 .vrsta = VrstaPoljaTreb::Broj,
                 .clan = &S::cena});
    // The handover's add takes no scrap and no ordered quantity; its change writes both.
    if (v.skart)
        p.push_back({.parametar = "Skart",
                     .kolona = k("_Skart"),
                     .vrsta = VrstaPoljaTreb::Broj,
                     .clan = &S::skart,
                     .mesto = v.sastavnica ? Mesto::Izmeni : Mesto::Upis});
    if (v.sastavnica)
        p.push_back({.parametar = "KolicinaPoruceno",
                     .kolona = k("_Kolicina_Poruceno"),
                     .vrsta = VrstaPoljaTreb::Broj,
                     .clan = &S::kolicinaPoruceno,
                     .mesto = Mesto::Izmeni});
    // Set for REV and RAZD. Lines of TREB and INTR have a _Prod_Cena column too, read by the
    // stock-card query, but they get no field row for it.
    if (v.prodCena)
        p.push_back({.parametar = "ProdCena",
                     .kolona = k("_Prod_Cena"),
                     .vrsta = VrstaPoljaTreb::Broj,
                     .clan = &S::prodCena});
    p.push_back({.kolona = k("_Vrednost"),
                 .vrsta = VrstaPoljaTreb::Broj,
                 .clan = &S::vrednost,
                 .mesto = Mesto::Prikaz});
    for (auto [c, m] : {std::pair{"Rob_Sifra", &S::robSifra}, std::pair{"Rob_NAZIV", &S::robNaziv},
                        std::pair{"Jm_Oznaka", &S::jmOznaka}})
        p.push_back(
            {.kolona = c, .vrsta = VrstaPoljaTreb::Tekst, .clan = m, .mesto = Mesto::Prikaz});
    return p;
}

template <class P>
struct PoljaPoVrsti {
    // Indexed by the KodTrebovanja value. The array accepts fewer than five initialisers and
    // leaves the rest as empty vectors, so a kind left out would still compile but have no fields.
    std::array<std::vector<P>, 5> polja;
};

}  // namespace

// The names made from a kind's prefixes live as long as the program: field rows and the posting
// frame keep pointers to them. Each name is kept once.
const char* trajnoIme(const QString& ime) {
    // A std::set never moves its elements, so the returned pointer stays valid however many names
    // follow; in a growing vector, short strings would move with their storage. Inserting a name
    // already there yields the existing one: the header and item rows of TREB both ask for Ztr_Id
    // and get the same pointer.
    static std::set<std::string> imena;
    return imena.insert(ime.toStdString()).first->c_str();
}

// Seven int arguments stand in a row, and the compiler cannot notice two of them swapped. Members
// not listed, among them the handover id, the posted flags and the display names, stay at their
// defaults.
Trebovanje napraviTrebovanje(int id, int zlgId, int magId, int ojId, int flId, int znlId, int redBr,
                             const QString& brDok, const QDateTime& datum, const QString& napomena,
                             bool naUpotrebu) {
    return {.id = id,
            .zlgId = zlgId,
            .magId = magId,
            .ojId = ojId,
            .flId = flId,
            .znlId = znlId,
            .redBr = redBr,
            .brDok = brDok,
            .datum = datum,
            .napomena = napomena,
            .naUpotrebu = naUpotrebu};
}

// The value of k is the index, so it must be one of the five codes.
const VrstaTrebovanja& vrstaTrebovanja(KodTrebovanja k) { return kVrsteTrebovanja[size_t(k)]; }
std::span<const KodTrebovanja> kodoviTrebovanja() { return kKodoviTrebovanja; }

QString kolonaZaglavlja(const VrstaTrebovanja& v, const char* ostatak) {
    return QLatin1String(v.z) + QLatin1String(ostatak);
}
QString kolonaStavke(const VrstaTrebovanja& v, const char* ostatak) {
    return QLatin1String(v.s) + QLatin1String(ostatak);
}

// The first call builds the lists of all five kinds; later calls only pick one. Being static, the
// vectors outlive the returned span. The initialisers go by index, so entry 0 must stay TREB and
// entry 4 RAZD.
std::span<const dokument::Polje<Trebovanje>> poljaTrebovanja(KodTrebovanja k) {
    static const PoljaPoVrsti<dokument::Polje<Trebovanje>> p{
        {napraviPoljaTrebovanja(kVrsteTrebovanja[0]), napraviPoljaTrebovanja(kVrsteTrebovanja[1]),
         napraviPoljaTrebovanja(kVrsteTrebovanja[2]), napraviPoljaTrebovanja(kVrsteTrebovanja[3]),
         napraviPoljaTrebovanja(kVrsteTrebovanja[4])}};
    return p.polja[size_t(k)];
}

std::span<const dokument::Polje<StavkaTrebovanja>> poljaStavkeTrebovanja(KodTrebovanja k) {
    static const PoljaPoVrsti<dokument::Polje<StavkaTrebovanja>> p{
        {napraviPoljaStavke(kVrsteTrebovanja[0]), napraviPoljaStavke(kVrsteTrebovanja[1]),
         napraviPoljaStavke(kVrsteTrebovanja[2]), napraviPoljaStavke(kVrsteTrebovanja[3]),
         napraviPoljaStavke(kVrsteTrebovanja[4])}};
    return p.polja[size_t(k)];
}

// Gives table, key column and key parameter: for TREB Zag_Treb, Ztr_Id and ZtrId. The last two
// repeat the names in the first header field row and must keep matching it.
dokument::Tabela tabelaTrebovanja(KodTrebovanja k) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    return {QLatin1String(v.zaglavlje), kolonaZaglavlja(v, "_Id"), kolonaZaglavlja(v, "Id")};
}

// For TREB this gives Stv_Treb, Str_Id and StrId, matching the first item field row in the same
// way.
dokument::Tabela tabelaStavkiTrebovanja(KodTrebovanja k) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    return {QLatin1String(v.stavke), kolonaStavke(v, "_Id"), kolonaStavke(v, "Id")};
}

}  // namespace zorel
