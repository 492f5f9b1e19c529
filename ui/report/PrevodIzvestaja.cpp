#include "ui/report/PrevodIzvestaja.h"

#include "core/jezici/clsJezici.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/report/Izvestaj.h"

namespace zorel::modMultiKulti {
namespace {

QString nazivJezika(int jzId) {
    clsJezici j;
    j.Vidi(jzId);
    RecordSet& rs = j.rsJedno;
    if (!rs.IsOpen() || rs.BOF() || rs.Eof()) return QString();
    return modStandardneFunkcije::DajTekstPolja(rs.value(QStringLiteral("Jz_Naziv")));
}

// Fields that hold identifiers rather than words: addresses, bank and account codes, tax and
// registry numbers, codes and marks. Their letters are not the language's, so they print as
// stored ("@", W, Q, X and Y have no Cyrillic letter).
bool poljeIdentifikatora(const QString& izvor) {
    static const char* const delovi[] = {"mail",    "web",   "www",    "url",    "iban",
                                         "swift",   "bic",   "sifra",  "oznaka", "pib",
                                         "maticni", "racun", "tr_broj"};
    const QString p = izvor.toLower();
    for (const char* d : delovi)
        if (p.contains(QLatin1String(d))) return true;
    return false;
}

// A value that is an address whatever its field is called.
bool izgledaKaoAdresa(const QString& v) {
    return v.contains(u'@') || v.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ||
           v.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

// The 7-bit Cyrillic font drew a field's Latin data as Cyrillic letters; with Unicode fonts
// the field shows its value through a formula that transliterates texts.
void poljeUCirilici(report::Izvestaj& izvestaj, report::Objekat& o) {
    // Special values and totals (whose value depends on where they are shown) stay as they are.
    if (o.izvor.isEmpty() || o.izvor.startsWith(u'@') || poljeIdentifikatora(o.izvor)) return;
    for (const report::Zbir& z : izvestaj.zbirovi())
        if (z.ime.compare(o.izvor, Qt::CaseInsensitive) == 0) return;
    const QString izvor = o.izvor;
    const QString ime = QStringLiteral("Cirilica:") + izvor;
    izvestaj.formula(ime, [izvor](const report::Kontekst& k) -> QVariant {
        const QVariant v = k.vrednost(izvor);
        if (v.typeId() != QMetaType::QString || izgledaKaoAdresa(v.toString())) return v;
        return UCirilicu(v.toString());
    });
    o.izvor = ime;
}

}  // namespace

void PrevediIzvestaj(report::Izvestaj& izvestaj, int jzId, bool dvojezicno, const QString& font) {
    const QString naziv = nazivJezika(jzId);
    if (naziv == QLatin1String("Srpski_Cirilica")) {
        const QString ime = font.isEmpty() ? QStringLiteral("Times Roman Cirilica") : font;
        for (report::Sekcija& s : izvestaj.sekcije())
            for (report::Objekat& o : s.objekti) {
                if (o.vrsta == report::VrstaObjekta::Tekst) {
                    if (o.ime.endsWith(QLatin1String("NePrevoditi"))) continue;
                    o.tekst = UCirilicu(o.tekst);
                    o.font.ime = ime;
                    o.font.velicina -= 1;
                } else if (o.vrsta == report::VrstaObjekta::Polje) {
                    o.font.ime = ime;
                    o.font.velicina =
                        o.ime.startsWith(QLatin1String("fld8")) ? 10 : o.font.velicina - 1;
                    poljeUCirilici(izvestaj, o);
                }
            }
        return;
    }
    for (report::Sekcija& s : izvestaj.sekcije())
        for (report::Objekat& o : s.objekti) {
            if (o.vrsta == report::VrstaObjekta::Tekst) {
                if (o.ime.endsWith(QLatin1String("NP"))) continue;
                // Phrases are kept in the Unicode form; the layout's own texts may be YUSCII.
                const QString fraza = izvestaj.tekstoviUYu ? modFont::ZaPrikaz(o.tekst) : o.tekst;
                QString prevod = PrevediNaJezik(fraza, jzId, naziv);
                if (prevod == fraza) prevod = o.tekst;
                if (!dvojezicno)
                    o.tekst = prevod;
                else if (!o.tekst.isEmpty())
                    o.tekst = prevod + QLatin1Char('/') + o.tekst;
                o.font.ime = font.isEmpty() ? QStringLiteral("Arial") : font;
            } else if (o.vrsta == report::VrstaObjekta::Polje && !font.isEmpty()) {
                o.font.ime = font;
            }
        }
}

}  // namespace zorel::modMultiKulti
