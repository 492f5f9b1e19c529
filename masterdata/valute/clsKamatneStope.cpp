/*
 * Reads, saves and looks up interest rates through stored procedures run on the object's own
 * DBAccess. Each call is wrapped in Tiho or Prijavljeno, whose third argument is the result for a
 * failed call. Listing and viewing leave their rows in the public record sets, while the look-ups
 * return plain numbers. Saving takes its parameters from the KamatneStope() declaration, so the
 * fields and their types are kept in one place.
 */
#include "masterdata/valute/clsKamatneStope.h"

#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/valute/Parametri.h"
#include "masterdata/valute/Sifarnici.h"

namespace zorel {
namespace {

using namespace valute;
using modOpsti::Prijavljeno;
using modOpsti::Tiho;

const QString kIzvorKamatneStope = QStringLiteral("BUS.Kamatne_Stope");

// Shared by the add and the change; the key isn't included, so Izmeni puts it in front itself.
modOpsti::ListaParametara snimanje(const KamatnaStopa& k) {
    return sifarnici::parametriSnimanja(KamatneStope(), k.vrednosti());
}

}  // namespace

// The keys must match the columns of the code-list declaration, Zok_Id included, which is declared
// there as a frame and not as a field.
QVariantMap KamatnaStopa::vrednosti() const {
    return {{QStringLiteral("Zok_Id"), lngZokId},
            {QStringLiteral("Ks_Red_Br"), lngRedBr},
            {QStringLiteral("Ks_Datum"), dtDatum},
            {QStringLiteral("Ks_Stopa"), dblStopa}};
}

clsKamatneStope::~clsKamatneStope() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

QDate clsKamatneStope::Datum(int godina, int mesec, int dan) {
    // The month first (a month outside 1..12 carries into the year), then the day.
    const QDate prvi = QDate(godina, 1, 1).addMonths(mesec - 1);
    // Counting from the first of the month keeps every step a valid date, where QDate(2023, 2, 30)
    // would be invalid. Datum(2023, 2, 30) gives 2 March 2023, and Datum(2024, 14, 0) goes to 1
    // February 2025 and back one day to 31 January 2025.
    return prvi.addDays(dan - 1);
}

void clsKamatneStope::Izlistaj(int lngZokId) {
    Tiho(kIzvorKamatneStope, "Izlistaj", 0, [&] {
        rsLista =
            dba_.RunSPReturnRS(QStringLiteral("s_Kamatne_Stope_Lista"), {ceo("@ZokId", lngZokId)});
        return 0;
    });
}

void clsKamatneStope::Vidi(int lngKsId) {
    Tiho(kIzvorKamatneStope, "Vidi", 0, [&] {
        rsJedno =
            dba_.RunSPReturnRS(QStringLiteral("s_Kamatne_Stope_Vidi"), {ceo("@KsId", lngKsId)});
        return 0;
    });
}

int clsKamatneStope::Dodaj(const KamatnaStopa& k) {
    return Prijavljeno(kIzvorKamatneStope, "Dodaj", 0, [&] {
        const int id =
            dba_.RunSPReturnInteger(QStringLiteral("s_Kamatne_Stope_Dodaj"), snimanje(k));
        // Any id not above 0 becomes -1, which keeps it apart from the 0 of a reported error.
        return id > 0 ? id : -1;
    });
}

bool clsKamatneStope::Izmeni(int lngKsId, const KamatnaStopa& k) {
    return Prijavljeno(kIzvorKamatneStope, "Izmeni", false, [&] {
        modOpsti::ListaParametara l = snimanje(k);
        l.prepend(ceo("@KsId", lngKsId));
        return dba_.RunSP(QStringLiteral("s_Kamatne_Stope_Izmeni"), l);
    });
}

bool clsKamatneStope::Brisi(int lngKsId) {
    return Tiho(kIzvorKamatneStope, "Brisi", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Kamatne_Stope_Brisi"), {ceo("@KsId", lngKsId)});
    });
}

double clsKamatneStope::DajStopu(int lngGodina, int lngMesec, int lngZokId) {
    return Prijavljeno(kIzvorKamatneStope, "DajStopu", 0.0, [&] {
        return dba_.RunSPReturnDouble(
            QStringLiteral("s_Kamatne_Stope_Daj_Stopu"),
            {ceo("@Godina", lngGodina), ceo("@Mesec", lngMesec), ceo("@ZokId", lngZokId)});
    });
}

double clsKamatneStope::DajStopuPoNovom(int lngGodina, int lngMesec, int lngDan, int lngZokId) {
    return Prijavljeno(kIzvorKamatneStope, "DajStopuPoNovom", 0.0, [&] {
        // The procedure gets the day as typed and also the carried date at midnight: for 2024, 3,
        // 0 it receives @Dan 0 and @Dtum 29 February 2024.
        const QDateTime dtum(Datum(lngGodina, lngMesec, lngDan), QTime(0, 0));
        return dba_.RunSPReturnDouble(
            QStringLiteral("s_Kamatne_Stope_Daj_Stopu_Po_Novom"),
            {ceo("@Godina", lngGodina), ceo("@Mesec", lngMesec), ceo("@Dan", lngDan),
             datum("@Dtum", dtum), ceo("@ZokId", lngZokId)});
    });
}

double clsKamatneStope::DajDanPromeneStope(int lngGodina, int lngMesec, int lngDanOd, int lngDanDo,
                                           int lngZokId) {
    return Prijavljeno(kIzvorKamatneStope, "DajDanPromeneStope", 0.0, [&] {
        const double d = dba_.RunSPReturnDouble(
            QStringLiteral("s_Kamatne_Stope_Daj_Dan_Promene_Stope"),
            {ceo("@Godina", lngGodina), ceo("@Mesec", lngMesec), ceo("@DanOd", lngDanOd),
             ceo("@DanDo", lngDanDo), ceo("@ZokId", lngZokId)});
        // A negative answer, such as the -1 for no change of rate, is passed on untouched; only a
        // real day goes through the rounding.
        return d < 0 ? d : ZaokruziNaParno(d, 0);
    });
}

}  // namespace zorel
