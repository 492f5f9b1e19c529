// The ledger posting engine: the fixed map of posting document codes, the registry of booking
// values per code and the posting members of clsDokument; the posting scheme's lines that the
// public-revenue payment references read.
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "ledger/knjizenje/FinansijskiMotor.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

namespace zorel::ledger::knjizenje {

void registrujProcedure();

namespace {

// The lines of the active firm's first posting scheme of the document code; none without one.
std::optional<std::vector<UslugePozivaNaBroj::StavkaSheme>> stavkeShemeZaPoziv(
    const QString& strDokOznaka) {
    using modStandardneFunkcije::DajTekstPolja;
    const QString izvor = QStringLiteral("Sheme knjizenja");
    clsShemeKnjizenja sh;
    if (!sh.Izlistaj()) throw Greska(izvor, QStringLiteral("Neuspe{no ~itanje shema"));
    RecordSet& z = sh.rsZlista;
    int zhId = 0;
    for (z.MoveFirst(); !z.Eof() && zhId == 0; z.MoveNext())
        if (DajTekstPolja(z.value(QStringLiteral("Dok_Oznaka"))) == strDokOznaka)
            zhId = z.value(QStringLiteral("Zh_Id")).toInt();
    if (zhId == 0) return std::nullopt;
    if (!sh.IzlistajStavke(zhId)) throw Greska(izvor, QStringLiteral("Neuspe{no ~itanje shema"));
    std::vector<UslugePozivaNaBroj::StavkaSheme> stavke;
    RecordSet& s = sh.rsSlista;
    for (s.MoveFirst(); !s.Eof(); s.MoveNext())
        stavke.push_back(
            {DajTekstPolja(s.value(QStringLiteral("Ke_Naziv"))),
             modStandardneFunkcije::DajLogickoPolja(s.value(QStringLiteral("Sh_Dugovna"))),
             DajTekstPolja(s.value(QStringLiteral("Kon_Konto")))});
    return stavke;
}

}  // namespace

void Registruj() {
    registrujProcedure();
    FinansijskoKnjizenje::postavi(
        {.Proknjizi = Proknjizi, .Rasknjizi = Rasknjizi, .ProknjiziStari = ProknjiziStari});
    UslugePozivaNaBroj::postaviStavkeSheme(stavkeShemeZaPoziv);
}

}  // namespace zorel::ledger::knjizenje
