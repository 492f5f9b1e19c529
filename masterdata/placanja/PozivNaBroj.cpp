// clsPravnaLica_BUS: payment references under model 97 (ISO 7064 MOD 97-10), computed exactly
// on the decimal digits of the body.
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/modFont.h"
#include "masterdata/mesta/clsOpstine.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"

namespace zorel {
namespace UslugePozivaNaBroj {
namespace {
// A function-local static, so the hook exists before its first use whatever the initialisation
// order of other files.
ElementSheme& element() {
    static ElementSheme f;
    return f;
}
StavkeSheme& stavkePozivNaBroj() {
    static StavkeSheme f;
    return f;
}
}  // namespace
// Hands back the previous hook, so a caller can install its own for a while and then restore the
// old one.
ElementSheme postaviElementSheme(ElementSheme f) { return std::exchange(element(), std::move(f)); }
StavkeSheme postaviStavkeSheme(StavkeSheme f) {
    return std::exchange(stavkePozivNaBroj(), std::move(f));
}
const ElementSheme& elementSheme() { return element(); }
const StavkeSheme& stavkeSheme() { return stavkePozivNaBroj(); }
}  // namespace UslugePozivaNaBroj

namespace {

using modStandardneFunkcije::DajTekstPolja;
const QString kIzvorPozivNaBroj = QStringLiteral("BUS.PravnaLica");
// The largest body the decimal reading takes.
constexpr int kNajviseCifara = 28;

[[noreturn]] void greska(const char* opis) {
    throw Greska(kIzvorPozivNaBroj, QString::fromUtf8(opis));
}

// Accepts ASCII digits alone, since kontrolneCifre() subtracts '0' from each character. Empty text
// also passes, so a caller for whom that is possible must test for it separately.
bool samoCifre(const QString& t) {
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// 98 - (N * 100 mod 97) for the decimal digits of N, as two digits.
QString kontrolneCifre(const QString& cifre) {
    int r = 0;
    // Reducing at each digit keeps r below 97, so the body may be of any length without overflow.
    // For "123", r goes 1, 12, 26; then 2600 mod 97 = 78 and the result is 98 - 78 = "20".
    for (const QChar c : cifre) r = (r * 10 + (c.unicode() - '0')) % 97;
    r = r * 100 % 97;
    // r lies between 0 and 96, so the result runs from 98 down to 2 and needs the zero padding
    // below 10. An empty body gives 98, the same as a body of 0.
    return QStringLiteral("%1").arg(98 - r, 2, 10, QLatin1Char('0'));
}

// The digits a leading-number parse reads: blanks are skipped, reading stops at the first
// other character; nothing read is 0.
QString vodeceCifre(const QString& t) {
    // "12 34x5" gives "1234": the blank is skipped and the letter ends the reading.
    QString c;
    for (const QChar z : t) {
        if (z == QLatin1Char(' ') || z == QLatin1Char('\t') || z == QLatin1Char('\n') ||
            z == QLatin1Char('\r'))
            continue;
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) break;
        c += z;
    }
    return c;
}

// No current row and no such column both read as empty text, so callers cannot tell them from an
// empty value.
QString poljePozivNaBroj(const RecordSet& rs, const char* ime) {
    return modStandardneFunkcije::ImaTekuciSlog(rs) && rs.indeksPolja(QLatin1String(ime)) >= 0
               ? DajTekstPolja(rs.value(QLatin1String(ime)))
               : QString();
}
int idPoljaPozivNaBroj(const RecordSet& rs, const char* ime) {
    return modStandardneFunkcije::ImaTekuciSlog(rs) && rs.indeksPolja(QLatin1String(ime)) >= 0
               ? int(modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(ime))))
               : 0;
}

// The municipality code: the one passed, else that of the partner's own municipality (empty when
// it has none). A partner without a municipality is an error.
QString sifraOpstine(const RecordSet& partner, const QString& strOpsSifra) {
    // A code passed in wins, and the partner's municipality is then not looked at, so a partner
    // without one causes no error.
    if (!strOpsSifra.isEmpty()) return strOpsSifra;
    const int opsId = idPoljaPozivNaBroj(partner, "Ops_Id");
    if (opsId <= 0) greska("Pravno lice nema op{tinu");
    clsOpstine o;
    o.Vidi(opsId);
    return poljePozivNaBroj(o.rsJedno, "Ops_Sifra");
}

}  // namespace

QString clsPravnaLica_BUS::DajBrojModela(int lngPlId, const QString& strOpsSifra) {
    try {
        Vidi(lngPlId);
        // The body is cut at the first foreign character and not refused, unlike in
        // DajVelikiBrojModela(). Errors, including a missing municipality, are reported and give
        // an empty string.
        const QString telo =
            sifraOpstine(rsJedno, strOpsSifra) + poljePozivNaBroj(rsJedno, "Pl_PIB");
        return kontrolneCifre(vodeceCifre(telo));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPozivNaBroj, QStringLiteral("Vidi"));
        return QString();
    }
}

QString clsPravnaLica_BUS::DajVelikiBrojModela(int lngPlId, const QString& strOpsSifra,
                                               const QString& strSufiks) {
    try {
        Vidi(lngPlId);
        const QString telo = QString(sifraOpstine(rsJedno, strOpsSifra) +
                                     poljePozivNaBroj(rsJedno, "Pl_PIB") + strSufiks)
                                 .trimmed();
        // The emptiness test is needed because samoCifre() accepts empty text.
        if (telo.isEmpty() || !samoCifre(telo)) greska("Poziv na broj nije broj");
        // Leading zeros do not count towards the limit of 28, though one digit is always kept, so
        // "000" counts as one. The control digits are taken over the full body, where leading
        // zeros leave the remainder at 0 and change nothing.
        qsizetype prva = 0;
        while (prva < telo.size() - 1 && telo[prva] == QLatin1Char('0')) ++prva;
        if (telo.size() - prva > kNajviseCifara) greska("Poziv na broj je predugacak");
        return kontrolneCifre(telo);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPozivNaBroj, QStringLiteral("DajVelikiBrojModela"));
        return QString();
    }
}

QString clsPravnaLica_BUS::DajKontrolniBroj(int lngPlId, const QString& strOpsSifra) {
    try {
        Vidi(lngPlId);
        // Here a missing municipality returns a message for display in place of a reference, so a
        // non-empty result is not necessarily a number.
        if (strOpsSifra.isEmpty() && idPoljaPozivNaBroj(rsJedno, "Ops_Id") <= 0)
            return modFont::ZaPrikaz(QStringLiteral("<niste uneli op{tinu>"));
        const QString ops = sifraOpstine(rsJedno, strOpsSifra);
        const QString pib = poljePozivNaBroj(rsJedno, "Pl_PIB");
        // DajBrojModela() runs Vidi() again for the same partner, so both parts of the body are
        // read from rsJedno beforehand. The resolved code is passed on so that both calls use the
        // same one.
        const QString kontrolni = DajBrojModela(lngPlId, ops);
        // Without control digits there is no reference.
        if (kontrolni.isEmpty()) return QString();
        return kontrolni + ops + pib;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPozivNaBroj, QStringLiteral("DajKontrolniBroj"));
        return QString();
    }
}

// Old code, the account part, "00", "04", "610"; the control digits cover that body.
QString clsPravnaLica_BUS::DajPozivNaBrojZaJP(int lngPlId, int lngSopId) {
    try {
        Vidi(lngPlId);
        const auto& element = UslugePozivaNaBroj::elementSheme();
        const auto& stavkePozivNaBroj = UslugePozivaNaBroj::stavkeSheme();
        // A hook that is not installed ends quietly with an empty result, whereas a missing scheme
        // for "OP" below is raised as an error.
        if (!element || !stavkePozivNaBroj) return QString();
        const QString strElement = element(lngSopId);
        const auto linije = stavkePozivNaBroj(QStringLiteral("OP"));
        if (!linije) greska("Firma nema shemu knjizenja za OP");
        QString konto;
        bool ima = false;
        // The first debit line whose Ke_Naziv equals the element decides, so the order of the
        // scheme matters when several match. left(6) takes a shorter account whole. Without a
        // match the result is empty and nothing is reported.
        for (const UslugePozivaNaBroj::StavkaSheme& s : *linije)
            if (s.Ke_Naziv == strElement && s.Sh_Dugovna) {
                konto = s.Kon_Konto.left(6);
                ima = true;
                break;
            }
        if (!ima) return QString();
        const QString staraSifra = poljePozivNaBroj(rsJedno, "Pl_Stara_Sifra");
        if (staraSifra.isEmpty()) greska("Pravno lice nema staru sifru");
        // Old code "123" and account "2040" give "123" + "2040" + "00" + "04" + "610" =
        // "12320400004610". The fixed tail means the body is never empty, so the digit check alone
        // is enough; it stops a letter in the old code or the account.
        const QString telo = staraSifra + konto + QStringLiteral("00") + QStringLiteral("04") +
                             QStringLiteral("610");
        if (!samoCifre(telo)) greska("Poziv na broj nije broj");
        return kontrolneCifre(telo) + telo;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPozivNaBroj, QStringLiteral("DajPozivNaBrojZaJP"));
        return QString();
    }
}

}  // namespace zorel
