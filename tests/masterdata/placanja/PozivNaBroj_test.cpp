/*
 * Checks the model 97 control digits and payment references of clsPravnaLica_BUS against a second
 * calculation written here, so an error in the arithmetic is not repeated in the expectation. The
 * fixture stores four partners that differ in municipality, tax number and old code, and a table
 * of cases picks a partner, a method and the expected outcome. The public-revenue reference also
 * needs two hooks of UslugePozivaNaBroj; they start empty, and the last test fills them halfway
 * through, so the order of its calls matters.
 */
#include "data/Sql.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"

#include <cstdint>
#include <string>

using namespace zorel;

namespace {

QString tPozivNaBroj(const char* s) { return QString::fromUtf8(s); }

// ISO 7064 MOD 97-10 checked the other way round: the two digits c (02..98) for which the body
// followed by c leaves 1 modulo 97, the remainder taken over chunks of seven digits.
std::uint64_t ostatak97(const std::string& cifre) {
    // Bodies here reach 26 digits, too long for 64 bits, so only the remainder is carried on. It
    // stays below 97, and 97 times ten million fits easily.
    std::uint64_t r = 0;
    for (size_t i = 0; i < cifre.size(); i += 7) {
        const std::string deo = cifre.substr(i, 7);
        // The power follows the chunk's real length, because the last chunk may be shorter. For
        // 700921031 the chunk 7009210 leaves 87, then 87 * 100 + 31 = 8731 leaves 1.
        std::uint64_t stepen = 1;
        for (size_t k = 0; k < deo.size(); ++k) stepen *= 10;
        r = (r * stepen + std::stoull(deo)) % 97;
    }
    return r;
}
QString iso7064(const QString& telo) {
    // These 97 consecutive values cover each remainder once, so a body of digits has exactly one
    // match: 7009210 gets 31. Starting at 2 means that 97 and 98 stand where 00 and 01 would also
    // fit.
    for (int c = 2; c <= 98; ++c) {
        const QString cc = QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
        if (ostatak97(QString(telo + cc).toStdString()) == 1) return cc;
    }
    return QStringLiteral("??");
}
// A two-digit suffix after which the body gets the wanted control digits.
QString sufiksZa(const QString& telo, int cilj) {
    const QString cc = QStringLiteral("%1").arg(cilj, 2, 10, QLatin1Char('0'));
    // Suffixes 00 to 96 already run through each remainder once, so any target from 02 to 98 is
    // found; a target outside that range gives an empty string.
    for (int s = 0; s < 100; ++s) {
        const QString suf = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
        if (iso7064(telo + suf) == cc) return suf;
    }
    return QString();
}

enum class ClanPozivNaBroj { Broj, Veliki, Kontrolni };
// The values index id_ in the fixture, so a new partner also needs a larger array and a row in
// SetUp.
enum class PartnerPozivNaBroj { SaOpstinom, OpstinaBezSifre, BezOpstine, PibSaCrtom };

constexpr const char* kPib = "123456789";
constexpr const char* kOpstina = "70092";

// One call and its outcome. With `telo` set, the expected digits are calculated from it; otherwise
// `tekst` is compared as it stands. `sufiks` reaches only DajVelikiBrojModela, and `cilj` counts
// only when `sufiks` is nullptr.
struct Slucaj {
    const char* opis;
    ClanPozivNaBroj clan;
    PartnerPozivNaBroj partner;
    const char* ops;     // passed municipality code
    const char* sufiks;  // DajVelikiBrojModela; nullptr: sufiksZa(cilj)
    int cilj;            // the control digits wanted by a computed suffix
    const char* telo;    // the body the digits cover (nullptr: the result is `tekst`)
    const char* tekst;   // the exact result when `telo` is nullptr
    const char* greska;  // the member named in the error box; nullptr: none
};

// A body is municipality code, tax number and suffix in that order, such as 70092, 123456789 and
// 0042. A passed code replaces the partner's own, and a tax number of 10-123 counts as 10, giving
// 7009210. Targets 02 and 09 check that the leading zero is kept, 98 the upper end. Without a
// municipality DajBrojModela reports an error, while DajKontrolniBroj returns a text and stays
// quiet.
const Slucaj kSlucajevi[] = {
    {"15-digit body", ClanPozivNaBroj::Broj, PartnerPozivNaBroj::SaOpstinom, "654321", "", 0,
     "654321123456789", nullptr, nullptr},
    {"15-digit body, decimal", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom, "654321",
     "", 0, "654321123456789", nullptr, nullptr},
    {"26-digit body, decimal", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom,
     "12345678901234567", "", 0, "12345678901234567123456789", nullptr, nullptr},
    {"own municipality", ClanPozivNaBroj::Broj, PartnerPozivNaBroj::SaOpstinom, "", "", 0,
     "70092123456789", nullptr, nullptr},
    {"own municipality, decimal with suffix", ClanPozivNaBroj::Veliki,
     PartnerPozivNaBroj::SaOpstinom, "", "0042", 0, "700921234567890042", nullptr, nullptr},
    {"municipality without code: tax number alone", ClanPozivNaBroj::Broj,
     PartnerPozivNaBroj::OpstinaBezSifre, "", "", 0, "123456789", nullptr, nullptr},
    {"leading-number reading stops at the dash", ClanPozivNaBroj::Broj,
     PartnerPozivNaBroj::PibSaCrtom, "70092", "", 0, "7009210", nullptr, nullptr},
    {"no municipality: error", ClanPozivNaBroj::Broj, PartnerPozivNaBroj::BezOpstine, "", "", 0,
     nullptr, "", "Vidi"},
    {"suffix with a letter: error", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom, "",
     "12a", 0, nullptr, "", "DajVelikiBrojModela"},
    {"control 02", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom, "", nullptr, 2, nullptr,
     "02", nullptr},
    {"control 09", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom, "", nullptr, 9, nullptr,
     "09", nullptr},
    {"control 10", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom, "", nullptr, 10,
     nullptr, "10", nullptr},
    {"control 98", ClanPozivNaBroj::Veliki, PartnerPozivNaBroj::SaOpstinom, "", nullptr, 98,
     nullptr, "98", nullptr},
    {"reference with passed municipality", ClanPozivNaBroj::Kontrolni,
     PartnerPozivNaBroj::SaOpstinom, "654321", "", 0, "654321123456789", nullptr, nullptr},
    {"reference with own municipality", ClanPozivNaBroj::Kontrolni, PartnerPozivNaBroj::SaOpstinom,
     "", "", 0, "70092123456789", nullptr, nullptr},
    {"reference without municipality", ClanPozivNaBroj::Kontrolni, PartnerPozivNaBroj::BezOpstine,
     "", "", 0, nullptr, "<niste uneli opštinu>", nullptr},
};

class PozivNaBrojDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        const auto opstina = [&](const QVariant& sifra) {
            return Sql::skalar(
                       db(),
                       tPozivNaBroj("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES (:s, 'O') "
                                    "RETURNING Ops_Id"),
                       {{tPozivNaBroj("s"), sifra}})
                .toInt();
        };
        const int sa = opstina(tPozivNaBroj(kOpstina));
        // A municipality with a null code, as opposed to a partner with no municipality at all;
        // the two cases have different outcomes.
        const int bez = opstina(QVariant());
        const auto partner = [&](const QVariant& opsId, const char* pib, const char* staraSifra) {
            return Sql::skalar(db(),
                               tPozivNaBroj("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Ops_Id, "
                                            "Pl_Stara_Sifra, Pl_PDV) "
                                            "VALUES ('P', :p, :o, :s, 0) RETURNING Pl_Id"),
                               {{tPozivNaBroj("p"), tPozivNaBroj(pib)},
                                {tPozivNaBroj("o"), opsId},
                                {tPozivNaBroj("s"), tPozivNaBroj(staraSifra)}})
                .toInt();
        };
        // Only this partner gets an old code, which DajPozivNaBrojZaJP puts at the front of its
        // body.
        id_[int(PartnerPozivNaBroj::SaOpstinom)] = partner(sa, kPib, "12345");
        id_[int(PartnerPozivNaBroj::OpstinaBezSifre)] = partner(bez, kPib, "");
        id_[int(PartnerPozivNaBroj::BezOpstine)] = partner(QVariant(), kPib, "");
        id_[int(PartnerPozivNaBroj::PibSaCrtom)] = partner(sa, "10-123", "");
    }
    void TearDown() override { BazaTest::TearDown(); }
    int id_[4] = {};
    test::TestRukovalac poruke;
    // No scheme and no posting scheme for the test's scope; the start-up's back after it.
    test::ZameniKuku<UslugePozivaNaBroj::ElementSheme> element_{
        &UslugePozivaNaBroj::postaviElementSheme, {}};
    test::ZameniKuku<UslugePozivaNaBroj::StavkeSheme> stavke_{
        &UslugePozivaNaBroj::postaviStavkeSheme, {}};
};

TEST_F(PozivNaBrojDb, KontrolniBrojeviModela97) {
    for (const Slucaj& s : kSlucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        // A new object for each case, so the recordset checked at the end was opened by this call
        // and not by an earlier one.
        clsPravnaLica_BUS pl;
        const int plId = id_[int(s.partner)];
        const QString ops = tPozivNaBroj(s.ops);
        // The computed suffix assumes the partner's own municipality and kPib, so a case with a
        // nullptr suffix must use SaOpstinom and pass no code.
        QString sufiks = s.sufiks ? tPozivNaBroj(s.sufiks)
                                  : sufiksZa(tPozivNaBroj(kOpstina) + tPozivNaBroj(kPib), s.cilj);
        QString r;
        switch (s.clan) {
            case ClanPozivNaBroj::Broj:
                r = pl.DajBrojModela(plId, ops);
                break;
            case ClanPozivNaBroj::Veliki:
                r = pl.DajVelikiBrojModela(plId, ops, sufiks);
                break;
            case ClanPozivNaBroj::Kontrolni:
                r = pl.DajKontrolniBroj(plId, ops);
                break;
        }
        if (s.telo) {
            const QString telo = tPozivNaBroj(s.telo);
            // DajKontrolniBroj returns the digits followed by the body, the other two methods the
            // digits alone.
            EXPECT_EQ(r,
                      s.clan == ClanPozivNaBroj::Kontrolni ? iso7064(telo) + telo : iso7064(telo));
        } else {
            EXPECT_EQ(r, tPozivNaBroj(s.tekst));
        }
        if (s.greska) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_TRUE(poruke.poruke[0].tekst.contains(tPozivNaBroj(s.greska)));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
        // Every member loads the partner.
        ASSERT_TRUE(pl.rsJedno.IsOpen());
        EXPECT_EQ(pl.rsJedno.value(tPozivNaBroj("Pl_Id")).toInt(), plId);
    }
}

// The public-revenue reference: empty until payroll and the ledger are there; then the control
// digits cover the old code, the account part and the fixed digits that follow them.
TEST_F(PozivNaBrojDb, PozivNaBrojZaJP) {
    const int plId = id_[int(PartnerPozivNaBroj::SaOpstinom)];
    clsPravnaLica_BUS pl;
    // Has to come before the hooks are set: without them the result is empty and, as checked
    // below, no message appears.
    EXPECT_EQ(pl.DajPozivNaBrojZaJP(plId, 7), QString());

    // Element 7 maps to POR, which has lines in the scheme below; any other id maps to X, which
    // has none.
    UslugePozivaNaBroj::postaviElementSheme(
        [](int sopId) { return sopId == 7 ? tPozivNaBroj("POR") : tPozivNaBroj("X"); });
    UslugePozivaNaBroj::postaviStavkeSheme(
        [](const QString& dok) -> std::optional<std::vector<UslugePozivaNaBroj::StavkaSheme>> {
            if (dok != tPozivNaBroj("OP")) return std::nullopt;
            // The first POR line is not a debit and must be passed over, and the DOP line belongs
            // to another element. Taking either would change the account part, so only 84071112
            // gives the expected body.
            return std::vector<UslugePozivaNaBroj::StavkaSheme>{
                {tPozivNaBroj("POR"), false, tPozivNaBroj("11111199")},
                {tPozivNaBroj("POR"), true, tPozivNaBroj("84071112")},
                {tPozivNaBroj("DOP"), true, tPozivNaBroj("84071212")}};
        });
    // Old code 12345, the first six digits of account 84071112, then the fixed 00, 04 and 610. The
    // control digits of this body are 16, so the whole reference is 16123458407110004610.
    const QString telo = tPozivNaBroj("12345") + tPozivNaBroj("840711") + tPozivNaBroj("00") +
                         tPozivNaBroj("04") + tPozivNaBroj("610");
    EXPECT_EQ(pl.DajPozivNaBrojZaJP(plId, 7), iso7064(telo) + telo);
    EXPECT_EQ(pl.DajPozivNaBrojZaJP(plId, 8), QString());  // no debit line of that element
    // A missing hook and an element without a debit line both count as nothing to give, not as
    // errors.
    EXPECT_TRUE(poruke.poruke.empty());
    // No old code: the error box and nothing.
    EXPECT_EQ(pl.DajPozivNaBrojZaJP(id_[int(PartnerPozivNaBroj::BezOpstine)], 7), QString());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tPozivNaBroj("DajPozivNaBrojZaJP")));
}

}  // namespace
