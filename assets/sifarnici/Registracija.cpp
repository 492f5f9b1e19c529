// The code lists of the fixed assets: the declarations (their tables' texts before the schema
// file that names them), the procedures and the forms of their own by name.
#include "assets/sifarnici/F_Aktivnosti_OS_Tip_Det.h"
#include "assets/sifarnici/F_Aktivnosti_OS_Tip_List.h"
#include "assets/sifarnici/F_Amortizacione_Grupe_List.h"
#include "assets/sifarnici/Sifarnici.h"
#include "core/modMetod.h"
#include "data/Shema.h"

namespace zorel::assets {

namespace {
template <class F>
void formaOS(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void registrujSifarnike() {
    for (const sifarnici::Sifarnik* s :
         {&kKategorijeOS, &kStatusOS, &kLokacijeOS, &kAmortizacioneGrupe,
          &kAmortizacionePoreskeGrupe, &kTipoviAktivnostiOS})
        sifarnici::registruj(*s);
    Shema::registruj({QStringLiteral("assets.sifarnici"),
                      97,
                      QStringLiteral(":/assets/sifarnici/schema.sql"),
                      {}});
    registrujProcedure();
    IzborOkvir::registruj(F_Amortizacione_Grupe_Izbor, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Vrste_Amortizacija_Izbor, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Aktivnosti_OS_Tip_Izbor, {QStringLiteral("Show")});
    formaOS<F_Amortizacione_Grupe_List>("F_Amortizacione_Grupe_List");
    formaOS<F_Aktivnosti_OS_Tip_List>("F_Aktivnosti_OS_Tip_List");
    formaOS<F_Aktivnosti_OS_Tip_Det>("F_Aktivnosti_OS_Tip_Det");
}

}  // namespace zorel::assets
