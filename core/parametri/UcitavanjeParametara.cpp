/*
 * Loads the system parameters into the session from a table of keys, each naming a database row, a
 * destination member and a way of reading. UcitajParametre walks that table: it finds the row,
 * procitajUcitavanjeParametara turns its value into a typed variant, and postavi writes that to
 * the member. An empty variant means "leave the setting alone". The default warehouse is the
 * exception: it comes from a function another folder installs. Each key is handled in its own try
 * block, so one bad value does not stop the keys after it.
 */
#include "core/parametri/UcitavanjeParametara.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "core/parametri/clsParametri.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"

#include <cmath>
#include <limits>
#include <variant>

namespace zorel::core::parametri {
namespace {

namespace msf = modStandardneFunkcije;

NalazacNasegLagera nalazac_;

// The reading fixes the type produced: bool for Zastavica1 and Logicko, QString for Tekst, int for
// Broj and VodeciBroj. It has to match the member the key points to.
enum class Citanje {
    Zastavica1,  // true exactly when the leading number equals 1
    Logicko,     // Null false; 0 false, other numbers true, the words True and False
    Tekst,       // trimmed; Null empty
    Broj,        // the value as a number (Null 0), rounded to a whole number
    VodeciBroj,  // the leading number, rounded to a whole number
    NasLager,    // not a key: the default warehouse
};

using Polje = std::variant<bool SistemskiParametri::*, int SistemskiParametri::*,
                           QString SistemskiParametri::*>;

// One row of the loading table. A reading whose type differs from that of polje compiles but
// writes nothing, because postavi skips a mismatch. bezRedaNetacno writes a bool, so it works only
// with a bool member, and nullNeMenja is consulted only under Logicko.
struct Kljuc {
    const char* naziv;
    Polje polje;
    Citanje citanje;
    bool bezRedaNetacno = false;  // a missing row sets false instead of keeping the value
    bool nullNeMenja = false;     // a Null keeps the value
};

using S = SistemskiParametri;

// In the order of loading.
const Kljuc kKljucevi[] = {
    {"Tip IR", &S::strTipIR, Citanje::Tekst},
    {"USLOVNA NIVELACIJA", &S::blnUslovnaNivelacija, Citanje::Zastavica1},
    {"", &S::lngZlgIdNasLager, Citanje::NasLager},
    {"OSVEZAVATI PAZARE", &S::blnOsvezavatiPazare, Citanje::Zastavica1},
    {"PROVERAVATI LAGER", &S::blnProveravatiLager, Citanje::Zastavica1},
    {"PREDRACUNSKE KOLICINE", &S::blnPredracunskeKolicine, Citanje::Zastavica1},
    {"PRENOS", &S::strPrenos, Citanje::Tekst},
    {"KONTROLA NALOGA", &S::blnKontrolaNaloga, Citanje::Zastavica1, true},
    {"IR BAR-KOD", &S::blnIRBarKod, Citanje::Zastavica1, true},
    {"IR SIFRA", &S::blnIRSifra, Citanje::Zastavica1, true},
    {"IR SIFRA-DOB", &S::blnIRSifraDob, Citanje::Zastavica1, true},
    {"RADI XML", &S::blnRadiXML, Citanje::Zastavica1, true},
    {"SIRINA FISKALNOG ISECKA", &S::lngSirinaFiskalnogIsecka, Citanje::VodeciBroj},
    {"BAR-KOD CITAC", &S::blnBarKodCitac, Citanje::Logicko, false, true},
    {"VISINA ZAGLAVLJA", &S::lngVisinaZaglavlja, Citanje::Broj},
    {"IR MULTI IZBOR", &S::blnIRMultiIzbor, Citanje::Logicko},
    {"IR STARA SIFRA", &S::blnIRStaraSifra, Citanje::Logicko},
    {"PRETRAGA ROBE", &S::strPretragaRobe, Citanje::Tekst},
    {"KASSA BEZ PDV", &S::blnKassaBezPDV, Citanje::Logicko},
    {"KASA - UNOS CENE", &S::blnKasaUnosCene, Citanje::Logicko},
    {"FAKTURNO OGRANICENJE", &S::lngFakturnoOgranicenje, Citanje::Broj},
    {"DOPRINOSI U PRVOM DELU", &S::blnDoprinosiUPrvomDelu, Citanje::Logicko},
    {"KORISNICKE AKTIVNOSTI", &S::blnKorisnickeAktivnosti, Citanje::Logicko},
    {"E-BANKING", &S::strEBanking, Citanje::Tekst},
    {"UR MULTI IZBOR", &S::blnURMultiIzbor, Citanje::Logicko},
    {"UR BRZI IZBOR", &S::blnURBrziIzbor, Citanje::Logicko},
    {"JEDNOSMERNO KNJIZENJE", &S::blnJednosmernoKnjizenje, Citanje::Logicko},
    {"POTPUNO ZAKLJUCAVANJE", &S::blnPotpunoZakljucavanje, Citanje::Logicko},
    {"VISEJEZICNOST", &S::blnVisejezicnost, Citanje::Logicko},
    {"KR1 U KEPU", &S::blnKR1UKEPU, Citanje::Logicko},
    {"POVEZANI AVANSI U KIR", &S::blnPovezaniAvansiUKIR, Citanje::Logicko},
    {"POZICIJA KUPCA NA FAKTURI", &S::strPozicijaKupca, Citanje::Tekst},
    {"PAZARI PO NACINIMA PLACANJA", &S::blnPazariPoNacinimaPlacanja, Citanje::Logicko},
    {"LOGO POZICIJA", &S::strLogoPozicija, Citanje::Tekst},
    {"STRIKTNA FISKALIZACIJA", &S::blnStriktnaFiskalizacija, Citanje::Logicko},
    {"VIRMAN SA LINIJAMA", &S::blnVirmanSaLinijama, Citanje::Logicko},
    {"PRIKAZATI KOLICINE NA KASI", &S::blnPrikazatiKolicineNaKasi, Citanje::Logicko},
    {"KEPU - IR U DVA REDA", &S::blnKEPUIRUDvaReda, Citanje::Logicko},
    {"TK - PAZARI PO STATUSIMA", &S::blnTKPazariPoStatusima, Citanje::Logicko},
    {"POVECANJE_SMANJENJE_FONTOVA", &S::strPovecanjeFontova, Citanje::Tekst},
    {"MALI PRINTER", &S::strMaliPrinter, Citanje::Tekst},
};

bool jeNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A whole 32-bit number, a half to the even one; Greska when it does not fit.
int ceoBrojUcitavanjeParametara(double d) {
    const double r = ZaokruziNaParno(d, 0);
    // The test comes after rounding: 2147483647.4 becomes 2147483647 and fits, while 2147483647.5
    // becomes 2147483648 and throws. NaN needs the isfinite test, as both comparisons are false
    // for it, and casting a double outside the range of int is undefined.
    if (!std::isfinite(r) || r < std::numeric_limits<int>::min() ||
        r > std::numeric_limits<int>::max())
        throw Greska(QStringLiteral("BUS.Parametri"), QStringLiteral("Overflow"), 6);
    return static_cast<int>(r);
}

double vodeciBroj(const QVariant& v) { return msf::Val(msf::DajTekstPolja(v)); }

// The value read as the key says, or nothing when it cannot be read that way.
using Vrednost = std::variant<std::monostate, bool, int, QString>;

// The result is empty in two cases: a Null under nullNeMenja, and NasLager. A failed conversion
// throws instead, before postavi can touch the setting.
Vrednost procitajUcitavanjeParametara(const Kljuc& k, const QVariant& v) {
    switch (k.citanje) {
        case Citanje::Zastavica1:
            // An exact comparison: a leading number of 2 or 1.5 gives false, just as 0 does.
            return vodeciBroj(v) == 1.0;
        case Citanje::Logicko:
            // Null is settled here, before the conversion, because the key decides whether it
            // means false or no change.
            if (jeNull(v)) return k.nullNeMenja ? Vrednost() : Vrednost(false);
            return msf::DajLogickoPolja(v);
        case Citanje::Tekst:
            return msf::DajTekstPolja(v);
        case Citanje::Broj:
            // A Null overwrites the setting with 0, unlike a missing row, which keeps it.
            return ceoBrojUcitavanjeParametara(jeNull(v) ? 0.0 : msf::DajBrojPolja(v));
        case Citanje::VodeciBroj:
            return ceoBrojUcitavanjeParametara(vodeciBroj(v));
        // UcitajParametre handles this reading before it would call here; the case falls to the
        // empty result.
        case Citanje::NasLager:
            break;
    }
    return {};
}

void postavi(SistemskiParametri& s, const Polje& polje, const Vrednost& v) {
    if (std::holds_alternative<std::monostate>(v)) return;
    std::visit(
        [&](auto clan) {
            using T = std::remove_reference_t<decltype(s.*clan)>;
            // T is the member's own type, so get_if gives null when the variant holds another one,
            // and the member keeps its value.
            if (const T* x = std::get_if<T>(&v)) s.*clan = *x;
        },
        polje);
}

void ucitajNasLager(SistemskiParametri& s) {
    if (!nalazac_) return;
    // Tests whether an id was returned, not its value: a returned 0 would be stored, while an
    // empty optional keeps the present warehouse.
    if (const std::optional<int> id = nalazac_()) s.lngZlgIdNasLager = *id;
}

}  // namespace

NalazacNasegLagera postaviNalazacNasegLagera(NalazacNasegLagera f) {
    return std::exchange(nalazac_, std::move(f));
}
// Refers to the stored function itself, so a reference kept by the caller shows later installs
// too. It may be empty; test it before calling.
const NalazacNasegLagera& nalazacNasegLagera() { return nalazac_; }

void UcitajParametre() {
    RecordSet rs = clsParametri().UcitajParametre();
    // Leaves before the loop, so with no rows even the bezRedaNetacno keys keep their values and
    // the warehouse is not looked up.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    // Binds to the session's own settings, so each key takes effect as soon as it is read.
    SistemskiParametri& s = sesija();
    for (const Kljuc& k : kKljucevi) {
        try {
            // Must come before the search, since this entry has no row name to look for.
            if (k.citanje == Citanje::NasLager) {
                ucitajNasLager(s);
                continue;
            }
            // The keys stand in loading order, not row order, so each search restarts at the top.
            // With rows sorted by Par_Id, the lowest Par_Id wins when a name occurs twice.
            rs.MoveFirst();
            if (rs.Find(QStringLiteral("Par_Naziv = '%1'").arg(QLatin1String(k.naziv)))) {
                postavi(s, k.polje,
                        procitajUcitavanjeParametara(k, rs.value(QStringLiteral("Par_Vrednost"))));
            } else if (k.bezRedaNetacno) {
                // With no row for "RADI XML", a true blnRadiXML becomes false; with none for
                // "PROVERAVATI LAGER", blnProveravatiLager stays as it was.
                postavi(s, k.polje, false);
            }
        } catch (const std::exception&) {
            // A value that is not of the key's type leaves the setting as it was; the stock list
            // reports its own failure.
        }
    }
}

}  // namespace zorel::core::parametri
