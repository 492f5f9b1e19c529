// The surplus and shortage documents made from a stocktaking's count.
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/korekcije/clsManjak.h"
#include "stock/popis/clsSPopis.h"
#include "stock/popis/clsZPopis.h"

#include <memory>
#include <optional>
#include <utility>

namespace zorel {
namespace {

// The quantities of a line compared on their sixth decimal.
constexpr int kDecimalaRazlike = 6;

struct VrstaIzPopisa {
    const char* tabela;
    const char* redBr;
    const char* brDok;
    const char* datum;
    const char* kod;
    const char* izvor;
};
constexpr VrstaIzPopisa kVisakIzPopisa{"Zag_Visak", "Zvi_Red_Br", "Zvi_Br_Dok",
                                       "Zvi_Datum", "VIS",        "BUS.Visak"};
constexpr VrstaIzPopisa kManjakIzPopisa{"Zag_Manjak", "Zma_Red_Br", "Zma_Br_Dok",
                                        "Zma_Datum",  "MANJ",       "BUS.Manjak"};

// The ordinal and the number of the new document, taken under the numbering lock of the firm's
// year of its date, inside the caller's transaction: the proposals (the next of the current
// year; the number ending in the stocktaking year's two digits) give way to the next free ones
// of that year when another document has them.
std::pair<int, QString> brojeviIzPopisa(const VrstaIzPopisa& v, const QDateTime& datum) {
    const QString tabela = QLatin1String(v.tabela), brDok = QLatin1String(v.brDok);
    const int godina = datum.isValid() ? datum.date().year() : 0;
    const QString sufiks = QString::number(godina % 100).rightJustified(2, QLatin1Char('0'));
    const RedniBroj::Opseg redni{.tabela = tabela,
                                 .kolona = QLatin1String(v.redBr),
                                 .kolonaDatuma = QLatin1String(v.datum),
                                 .godina = godina};
    RedniBroj::Opseg broj = redni;
    broj.kolona = brDok;
    broj.zakljucaj = [redni] { RedniBroj::Zakljucaj(redni); };
    const int redBr = RedniBroj::Uzmi(
        redni, modStandardneFunkcije::DajSledeciBroj(tabela, QLatin1String(v.redBr)));
    const std::optional<QString> br = RedniBroj::UzmiBroj(
        broj, modStandardneFunkcije::DajSledecuSifru(tabela, brDok, {}, 7, QString(), sufiks), true,
        [&] {
            return modStandardneFunkcije::DajSledecuSifru(
                tabela, brDok, {{QLatin1String(v.datum), godina, true}}, 7, QString(), sufiks,
                QStringLiteral("0"), true);
        });
    return {redBr, br.value_or(QString())};
}

}  // namespace

int clsZPopis::NapraviVisak(int id) { return napravi(id, true); }
int clsZPopis::NapraviManjak(int id) { return napravi(id, false); }

// The header, its items and their serial-number movements stand or fall together: an item that
// cannot be written leaves no document behind (the class has reported why).
int clsZPopis::napravi(int zpopId, bool visak) {
    const VrstaIzPopisa& v = visak ? kVisakIzPopisa : kManjakIzPopisa;
    clsZPopis z;
    if (!z.PostaviSvojstva(zpopId)) return 0;
    clsSPopis stavke;
    stavke.NapuniListu(zpopId);
    RecordSet& rs = stavke.rsLista;
    if (!rs.IsOpen()) return 0;
    std::unique_ptr<DokumentManjkaIliViska> dok;
    if (visak)
        dok = std::make_unique<clsVisak>();
    else
        dok = std::make_unique<clsManjak>();
    int id = 0;
    try {
        Transakcija t;
        const auto [redBr, brDok] = brojeviIzPopisa(v, z.datDatum);
        id = dok->Dodaj(z.lngZlgId, 0, redBr, brDok, z.datDatum, QStringLiteral(" "));
        if (id <= 0) {
            t.Odbaci();
            return 0;
        }
        const int dokId = clsDokument().NadjiPoOznaci(QLatin1String(v.kod));
        clsSerijskiBrojevi serije;
        int rbr = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QVariant lager = rs.value(QStringLiteral("Spop_Stanje_Lager"));
            const QVariant popis = rs.value(QStringLiteral("Spop_Stanje_Popis"));
            if (lager.isNull() || popis.isNull()) continue;
            const double razlika = ZaokruziNaParno(
                visak ? popis.toDouble() - lager.toDouble() : lager.toDouble() - popis.toDouble(),
                kDecimalaRazlike);
            if (!(razlika > 0)) continue;
            const StavkaKorekcije s{
                .zId = id,
                .redBr = ++rbr,
                .robId = rs.value(QStringLiteral("Rob_Id")).toInt(),
                .kolicina = razlika,
                .cena =
                    modStandardneFunkcije::DajBrojPolja(rs.value(QStringLiteral("Spop_Pros_Cen"))),
                .prodCena =
                    modStandardneFunkcije::DajBrojPolja(rs.value(QStringLiteral("Spop_Prod_Cen")))};
            // Only a serial number's movement reads the line's id.
            const int sbId = rs.value(QStringLiteral("Sb_Id")).toInt();
            if (sbId <= 0) {
                if (!dok->PosaljiStavku(s)) {
                    t.Odbaci();
                    return 0;
                }
                continue;
            }
            const int stavka = dok->DodajStavku(s);
            if (stavka <= 0 || serije.DodajStavku(sbId, dokId, stavka, visak ? razlika : 0,
                                                  visak ? 0 : razlika) <= 0) {
                t.Odbaci();
                return 0;
            }
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QLatin1String(v.izvor), QStringLiteral("Dodaj"));
        return 0;
    }
    return id;
}

}  // namespace zorel
