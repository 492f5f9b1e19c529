/*
 * Loads the session's settings from rows of Parametri through modStart::UcitajParametre and checks
 * what each stored text turns into. The table kKljucevi ties a key to a pointer to its setting, a
 * way of reading and two exceptions, so the tests walk the table instead of naming settings.
 * sesija() is shared by the load and the checks. A setting is therefore first given a value the
 * case does not expect, then loaded, then compared, which tells a setting that was written from
 * one left alone. The seeded fixture reuses all this on the rows a new database comes with.
 */
#include "core/parametri/UcitavanjeParametara.h"
#include "core/modStart.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/ZameniKuku.h"

#include <iterator>
#include <variant>

using namespace zorel;

namespace {

using S = SistemskiParametri;
using Polje = std::variant<bool S::*, int S::*, QString S::*>;

// How the stored text becomes a value. Zastavica1 is true only for a leading number 1, Logicko
// takes truth words and numbers, Broj wants the whole text to be a number, and VodeciBroj is
// content with a number at the start.
enum class Kako { Zastavica1, Logicko, Tekst, Broj, VodeciBroj };

// One row of the key table. The last two fields have defaults, so a row may stop after the way of
// reading.
struct Kljuc {
    const char* naziv;
    Polje polje;
    Kako kako;
    // When true, the setting becomes false if the table has rows but none for this key; otherwise
    // a missing row leaves it alone.
    bool bezRedaNetacno = false;
    // When true, a row holding Null leaves the setting as it was, where the other Logicko keys
    // become false.
    bool nullNeMenja = false;
};

// The keys with the setting each fills, how its value is read and what a missing row does.
const Kljuc kKljucevi[] = {
    {"Tip IR", &S::strTipIR, Kako::Tekst},
    {"USLOVNA NIVELACIJA", &S::blnUslovnaNivelacija, Kako::Zastavica1},
    {"OSVEZAVATI PAZARE", &S::blnOsvezavatiPazare, Kako::Zastavica1},
    {"PROVERAVATI LAGER", &S::blnProveravatiLager, Kako::Zastavica1},
    {"PREDRACUNSKE KOLICINE", &S::blnPredracunskeKolicine, Kako::Zastavica1},
    {"PRENOS", &S::strPrenos, Kako::Tekst},
    {"KONTROLA NALOGA", &S::blnKontrolaNaloga, Kako::Zastavica1, true},
    {"IR BAR-KOD", &S::blnIRBarKod, Kako::Zastavica1, true},
    {"IR SIFRA", &S::blnIRSifra, Kako::Zastavica1, true},
    {"IR SIFRA-DOB", &S::blnIRSifraDob, Kako::Zastavica1, true},
    {"RADI XML", &S::blnRadiXML, Kako::Zastavica1, true},
    {"SIRINA FISKALNOG ISECKA", &S::lngSirinaFiskalnogIsecka, Kako::VodeciBroj},
    {"BAR-KOD CITAC", &S::blnBarKodCitac, Kako::Logicko, false, true},
    {"VISINA ZAGLAVLJA", &S::lngVisinaZaglavlja, Kako::Broj},
    {"IR MULTI IZBOR", &S::blnIRMultiIzbor, Kako::Logicko},
    {"IR STARA SIFRA", &S::blnIRStaraSifra, Kako::Logicko},
    {"PRETRAGA ROBE", &S::strPretragaRobe, Kako::Tekst},
    {"KASSA BEZ PDV", &S::blnKassaBezPDV, Kako::Logicko},
    {"KASA - UNOS CENE", &S::blnKasaUnosCene, Kako::Logicko},
    {"FAKTURNO OGRANICENJE", &S::lngFakturnoOgranicenje, Kako::Broj},
    {"DOPRINOSI U PRVOM DELU", &S::blnDoprinosiUPrvomDelu, Kako::Logicko},
    {"KORISNICKE AKTIVNOSTI", &S::blnKorisnickeAktivnosti, Kako::Logicko},
    {"E-BANKING", &S::strEBanking, Kako::Tekst},
    {"UR MULTI IZBOR", &S::blnURMultiIzbor, Kako::Logicko},
    {"UR BRZI IZBOR", &S::blnURBrziIzbor, Kako::Logicko},
    {"JEDNOSMERNO KNJIZENJE", &S::blnJednosmernoKnjizenje, Kako::Logicko},
    {"POTPUNO ZAKLJUCAVANJE", &S::blnPotpunoZakljucavanje, Kako::Logicko},
    {"VISEJEZICNOST", &S::blnVisejezicnost, Kako::Logicko},
    {"KR1 U KEPU", &S::blnKR1UKEPU, Kako::Logicko},
    {"POVEZANI AVANSI U KIR", &S::blnPovezaniAvansiUKIR, Kako::Logicko},
    {"POZICIJA KUPCA NA FAKTURI", &S::strPozicijaKupca, Kako::Tekst},
    {"PAZARI PO NACINIMA PLACANJA", &S::blnPazariPoNacinimaPlacanja, Kako::Logicko},
    {"LOGO POZICIJA", &S::strLogoPozicija, Kako::Tekst},
    {"STRIKTNA FISKALIZACIJA", &S::blnStriktnaFiskalizacija, Kako::Logicko},
    {"VIRMAN SA LINIJAMA", &S::blnVirmanSaLinijama, Kako::Logicko},
    {"PRIKAZATI KOLICINE NA KASI", &S::blnPrikazatiKolicineNaKasi, Kako::Logicko},
    {"KEPU - IR U DVA REDA", &S::blnKEPUIRUDvaReda, Kako::Logicko},
    {"TK - PAZARI PO STATUSIMA", &S::blnTKPazariPoStatusima, Kako::Logicko},
    {"POVECANJE_SMANJENJE_FONTOVA", &S::strPovecanjeFontova, Kako::Tekst},
    {"MALI PRINTER", &S::strMaliPrinter, Kako::Tekst},
};

// A setting's value; monostate: as it was before the load.
using Vrednost = std::variant<std::monostate, bool, int, QString>;

// The visit unpacks whichever pointer type the key holds, so a bool setting comes back as a bool
// and an int as an int. The result is never monostate.
Vrednost procitajUcitavanjeParametara(const S& s, const Polje& p) {
    return std::visit([&](auto clan) -> Vrednost { return s.*clan; }, p);
}
void upisiUcitavanjeParametara(S& s, const Polje& p, const Vrednost& v) {
    std::visit(
        [&](auto clan) {
            using T = std::remove_reference_t<decltype(s.*clan)>;
            // std::get throws if the value's type is not the setting's own, and monostate never
            // fits. A "kept" expectation must be turned into a real value before it is passed
            // here.
            s.*clan = std::get<T>(v);
        },
        p);
}
// A value unlike any a case expects, to see whether the load wrote the setting.
Vrednost drugaciji(const Polje& p, const Vrednost& ocekivano) {
    // A bool has only one other value, so it must be the opposite of what is expected. With
    // nothing expected it is true, which also differs from the false that a missing row gives to
    // five of the keys.
    if (std::holds_alternative<bool S::*>(p))
        return std::holds_alternative<bool>(ocekivano) ? Vrednost(!std::get<bool>(ocekivano))
                                                       : Vrednost(true);
    // No number case expects 5, so finding it after a load means that nothing was written.
    if (std::holds_alternative<int S::*>(p)) return 5;
    return QStringLiteral("pre");
}
// Text for failure messages. Strings are quoted so that blanks around them show, and monostate
// reads as "kept".
std::string opisUcitavanjeParametara(const Vrednost& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const QString* t = std::get_if<QString>(&v)) return '"' + t->toStdString() + '"';
    return "kept";
}

// One stored value and the setting it must give; a monostate expectation means the load must not
// touch the setting.
struct SlucajUcitavanjeParametara {
    QVariant vrednost;  // invalid: Null
    Vrednost ocekivano;
};

// Default-constructed, so isValid() is false; CitanjePoKljucu uses that to recognise the Null
// case.
const QVariant kNullUcitavanjeParametara;

std::vector<SlucajUcitavanjeParametara> slucajeviUcitavanjeParametara(Kako kako) {
    switch (kako) {
        // Only the number at the start decides: "01", " 1x" and "1.0" all read as 1, while "2" and
        // "-1" are numbers but not 1, and "Da" has no number.
        case Kako::Zastavica1:
            return {{QStringLiteral("1"), true},       {QStringLiteral("01"), true},
                    {QStringLiteral(" 1x"), true},     {QStringLiteral("1.0"), true},
                    {QStringLiteral("2"), false},      {QStringLiteral("-1"), false},
                    {QStringLiteral("Da"), false},     {QStringLiteral("0"), false},
                    {kNullUcitavanjeParametara, false}};
        // Any number other than 0 is true, -1 and 2 included. "Da" is neither a truth word nor a
        // number here, so the setting stays as it was, whereas Null does give false.
        case Kako::Logicko:
            return {{QStringLiteral("True"), true},     {QStringLiteral("false"), false},
                    {QStringLiteral("-1"), true},       {QStringLiteral("2"), true},
                    {QStringLiteral("0"), false},       {QStringLiteral(" 1 "), true},
                    {QStringLiteral("Da"), Vrednost()}, {QStringLiteral(""), Vrednost()},
                    {kNullUcitavanjeParametara, false}};
        // Blanks at both ends are cut off, but the text is not taken for a number: "+2" keeps its
        // sign.
        case Kako::Tekst:
            return {{QStringLiteral("  NAZIV  "), QStringLiteral("NAZIV")},
                    {QStringLiteral("+2"), QStringLiteral("+2")},
                    {kNullUcitavanjeParametara, QString()}};
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while -7.6 gives -8.
        // Text with anything after the number, or a number too large for an int, leaves the
        // setting alone.
        case Kako::Broj:
            return {{QStringLiteral("1200"), 1200},
                    {QStringLiteral("2.5"), 2},
                    {QStringLiteral("3.5"), 4},
                    {QStringLiteral("-7.6"), -8},
                    {kNullUcitavanjeParametara, 0},
                    {QStringLiteral("abc"), Vrednost()},
                    {QStringLiteral("12abc"), Vrednost()},
                    {QStringLiteral("99999999999"), Vrednost()}};
        // Text after the number is ignored, so "80 znakova" gives 80. Text without a number gives
        // 0 here, where Broj would keep the old value; a number beyond the int range is still not
        // stored.
        case Kako::VodeciBroj:
            return {{QStringLiteral("40"), 40},     {QStringLiteral("80 znakova"), 80},
                    {QStringLiteral("2.5x"), 2},    {QStringLiteral("abc"), 0},
                    {kNullUcitavanjeParametara, 0}, {QStringLiteral("99999999999"), Vrednost()}};
    }
    // Every enumerator returns inside the switch, so only a value outside the enumeration gets
    // here.
    return {};
}

class ParametriDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // SetUp runs once the whole object is built, so this virtual call reaches the derived
        // answer, and ParametriSemenaDb keeps its rows.
        if (!saSemenima()) Sql::izvrsi(db(), QStringLiteral("DELETE FROM Parametri"));
    }
    virtual bool saSemenima() const { return false; }
    // A plain insert that does not look for an existing key, so a test can store the same key
    // twice.
    void dodaj(const QString& naziv, const QVariant& vrednost) {
        Sql::izvrsi(
            db(), QStringLiteral("INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES (:n, :v)"),
            {{QStringLiteral("n"), naziv}, {QStringLiteral("v"), vrednost}});
    }
    // Every setting away from its first-load value.
    static void sveDrugacije() {
        // With nothing expected, each setting becomes true, 5 or "pre", according to its type.
        for (const Kljuc& k : kKljucevi)
            upisiUcitavanjeParametara(sesija(), k.polje, drugaciji(k.polje, Vrednost()));
    }
    // No default warehouse unless a test sets one; the program's comes back afterwards.
    test::ZameniKuku<core::parametri::NalazacNasegLagera> nalazac_{
        &core::parametri::postaviNalazacNasegLagera, {}};
};

// Each key, with each value its way of reading knows, fills its own setting.
TEST_F(ParametriDb, CitanjePoKljucu) {
    // All keys read in the same way are stored with the same value and checked after a single
    // load, so there is one load for each case.
    for (Kako kako : {Kako::Zastavica1, Kako::Logicko, Kako::Tekst, Kako::Broj, Kako::VodeciBroj}) {
        for (const SlucajUcitavanjeParametara& c : slucajeviUcitavanjeParametara(kako)) {
            // The first row of a key wins, so a row left from the previous case would hide the new
            // value.
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Parametri"));
            for (const Kljuc& k : kKljucevi) {
                if (k.kako != kako) continue;
                dodaj(QLatin1String(k.naziv), c.vrednost);
                // For "1" read as Zastavica1 the expected value is true, so the setting starts as
                // false and only a write can make the check pass.
                upisiUcitavanjeParametara(sesija(), k.polje, drugaciji(k.polje, c.ocekivano));
            }
            modStart::UcitajParametre();
            for (const Kljuc& k : kKljucevi) {
                if (k.kako != kako) continue;
                Vrednost ocekivano = c.ocekivano;
                // This concerns only "BAR-KOD CITAC". Its setting was started as true, the
                // opposite of the general false, and must still be true after the load.
                if (k.nullNeMenja && !c.vrednost.isValid()) ocekivano = Vrednost();
                // "Kept" becomes the value put there before the load. Both calls agree: for a bool
                // that Null must not change, the opposite of false above and the answer for
                // monostate here are both true.
                if (std::holds_alternative<std::monostate>(ocekivano))
                    ocekivano = drugaciji(k.polje, ocekivano);
                EXPECT_EQ(procitajUcitavanjeParametara(sesija(), k.polje), ocekivano)
                    << k.naziv << " = "
                    << (c.vrednost.isValid() ? c.vrednost.toString().toStdString() : "Null") << ": "
                    << opisUcitavanjeParametara(procitajUcitavanjeParametara(sesija(), k.polje))
                    << ", expected " << opisUcitavanjeParametara(ocekivano);
            }
        }
    }
}

// A key without a row keeps its value, except the five that become false; a table without
// rows changes nothing.
TEST_F(ParametriDb, KljucBezReda) {
    sveDrugacije();
    modStart::UcitajParametre();
    // With no rows at all, even the five keys that a missing row makes false keep their value.
    for (const Kljuc& k : kKljucevi)
        EXPECT_EQ(procitajUcitavanjeParametara(sesija(), k.polje), drugaciji(k.polje, Vrednost()))
            << "empty table, " << k.naziv;

    // One unrelated row is enough to make the table count as filled, so the missing-row rule now
    // applies. The settings need no new start, since the first load changed nothing.
    dodaj(QStringLiteral("NEPOZNAT KLJUC"), QStringLiteral("1"));
    modStart::UcitajParametre();
    for (const Kljuc& k : kKljucevi) {
        const Vrednost ocekivano =
            k.bezRedaNetacno ? Vrednost(false) : drugaciji(k.polje, Vrednost());
        EXPECT_EQ(procitajUcitavanjeParametara(sesija(), k.polje), ocekivano) << k.naziv;
    }
}

TEST_F(ParametriDb, PrviRedKljucaVazi) {
    dodaj(QStringLiteral("Tip IR"), QStringLiteral("FIDRA"));
    dodaj(QStringLiteral("Tip IR"), QStringLiteral("ZEMBA"));
    // Both rows are met in one load; the later one must not overwrite what the first gave.
    modStart::UcitajParametre();
    EXPECT_EQ(sesija().strTipIR, QStringLiteral("FIDRA"));
}

// The default warehouse is looked up right after "USLOVNA NIVELACIJA"; without a location it
// keeps its value.
TEST_F(ParametriDb, NasLagerPosleUslovneNivelacije) {
    dodaj(QStringLiteral("USLOVNA NIVELACIJA"), QStringLiteral("1"));
    dodaj(QStringLiteral("OSVEZAVATI PAZARE"), QStringLiteral("1"));
    // The hook below captures this by reference, so resetting it later makes the same hook answer
    // that there is no warehouse.
    std::optional<int> nadjen = 7;
    int pozvan = 0;
    core::parametri::postaviNalazacNasegLagera([&]() -> std::optional<int> {
        ++pozvan;
        // The checks inside the hook prove the order from within the load: the key before it has
        // already been applied and the next one has not.
        EXPECT_TRUE(sesija().blnUslovnaNivelacija);
        EXPECT_FALSE(sesija().blnOsvezavatiPazare);
        return nadjen;
    });
    modStart::UcitajParametre();
    EXPECT_EQ(pozvan, 1);
    EXPECT_EQ(sesija().lngZlgIdNasLager, 7);

    nadjen.reset();
    // The first load made this true, so it is put back by hand; otherwise the hook's check for
    // false would fail on the second load.
    sesija().blnOsvezavatiPazare = false;
    modStart::UcitajParametre();
    EXPECT_EQ(sesija().lngZlgIdNasLager, 7);
}

// A new database holds every key with a value that reads as the setting's starting value.
class ParametriSemenaDb : public ParametriDb {
  protected:
    bool saSemenima() const override { return true; }
};

TEST_F(ParametriSemenaDb, SemenaSvihKljuceva) {
    // Besides the session's keys, parameters that their owners read by name.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Parametri WHERE Par_Naziv "
                                               "<> 'DADEZARI PIB'"))
                  .toInt(),
              int(std::size(kKljucevi)));
    // Without this a key with no seeded row could pass merely because its setting still had the
    // starting value.
    sveDrugacije();
    modStart::UcitajParametre();
    // A freshly constructed object supplies the starting values, so they are not repeated here.
    const S pocetni;
    for (const Kljuc& k : kKljucevi) {
        Vrednost ocekivano = procitajUcitavanjeParametara(pocetni, k.polje);
        // An exception to the rule: the seeded row gives "0" whatever the starting value is.
        if (k.polje == Polje(&S::strPovecanjeFontova)) ocekivano = QStringLiteral("0");
        // A new database prints in the standard layout.
        if (k.polje == Polje(&S::strTipIR)) ocekivano = QStringLiteral("TIP 1");
        EXPECT_EQ(procitajUcitavanjeParametara(sesija(), k.polje), ocekivano) << k.naziv;
    }
}

}  // namespace
